#pragma once

// The quantities of the method as the calculation note writes them: symbol,
// meaning, formula in the order the code evaluates it, unit. Each step of the
// models records itself with one of these, so the note and the code share one
// text of each formula.

#include "Traccia.h"

namespace zepa::grandezze {

// clang-format off

// The data, as read from the case.
inline constexpr DefGrandezza M     {"dato.M",    "M",    "massa molecolare",                                   "", "", "kg/kmol", "t_MassaMolecolare"};
inline constexpr DefGrandezza gamma {"dato.gamma","γ",    "rapporto Cp/Cv",                                     "", "", "",        "T_CpCv"};
inline constexpr DefGrandezza LEL   {"dato.LEL",  "LEL",  "limite inferiore di esplodibilità",                  "", "", "kg/m³",   "T_LEL"};
inline constexpr DefGrandezza LELp  {"dato.LELp", "LEL%", "limite inferiore di esplodibilità in volume",        "", "", "%",       "T_LELp"};
inline constexpr DefGrandezza rho   {"dato.rho",  "ρ",    "densità del liquido",                                "", "", "kg/m³",   "T_DensAsso"};
inline constexpr DefGrandezza pv    {"dato.pv",   "pv",   "tensione di vapore",                                 "", "", "Pa",      "T_TensioneVapore"};
inline constexpr DefGrandezza Gdig  {"dato.G",    "dG/dt","portata di emissione data dall'utente",              "", "", "kg/s",    "T_stato_1"};
inline constexpr DefGrandezza p     {"dato.p",    "p",    "pressione assoluta nel sistema di contenimento",     "", "", "Pa",      "T_stato_2"};
inline constexpr DefGrandezza T     {"dato.T",    "T",    "temperatura assoluta d'efflusso",                    "", "", "K",       "T_stato_3"};
inline constexpr DefGrandezza A     {"dato.A",    "A",    "area del foro di emissione",                         "", "", "m²",      "T_area_1"};
inline constexpr DefGrandezza c     {"dato.c",    "c",    "coefficiente di efflusso",                           "", "", "",        "T_area_0"};
inline constexpr DefGrandezza Qdig  {"dato.Qliq", "Qliq", "portata del liquido data dall'utente",               "", "", "kg/s",    "T_stato_lne_1"};
inline constexpr DefGrandezza hl    {"dato.hl",   "hl",   "altezza del liquido sul fondo del contenitore",      "", "", "m",       "T_stato_lne_2"};
inline constexpr DefGrandezza hf    {"dato.hf",   "hf",   "altezza del foro sul fondo del contenitore",         "", "", "m",       "T_stato_lne_3"};
inline constexpr DefGrandezza pl    {"dato.pl",   "pl",   "pressione assoluta sulla superficie del liquido",    "", "", "Pa",      "T_stato_lne_4"};
inline constexpr DefGrandezza ti    {"dato.ti",   "ti",   "tempo di emissione (alimentazione della pozza)",     "", "", "s",       "T_stato_lne_5"};
inline constexpr DefGrandezza hm    {"dato.hm",   "hm",   "profondità della pozza",                             "", "", "m",       "T_stato_lne_6"};
inline constexpr DefGrandezza Tl    {"dato.Tl",   "T",    "temperatura assoluta d'efflusso del liquido",        "", "", "K",       "T_stato_lne_7"};
inline constexpr DefGrandezza k     {"dato.k",    "k",    "fattore di sicurezza del grado di emissione",        "", "", "",        "T_FattoreSicurezza"};
inline constexpr DefGrandezza f     {"dato.f",    "f",    "fattore di efficacia della ventilazione",            "", "", "",        "T_FattoreEfficacia"};
inline constexpr DefGrandezza Ta    {"dato.Ta",   "Ta",   "temperatura ambiente",                               "", "", "K",       "T_TemperaturaAmbiente"};
inline constexpr DefGrandezza C     {"dato.C",    "C",    "ricambi d'aria",                                     "", "", "1/s",     "T_ricambi"};
inline constexpr DefGrandezza X0    {"dato.X0",   "X0",   "concentrazione media iniziale",                      "", "", "%",       "T_Xo"};
inline constexpr DefGrandezza Qaria {"dato.Qaria","Qa",   "portata d'aria del locale chiuso",                   "", "", "m³/s",    "T_PortataAria"};
inline constexpr DefGrandezza V0    {"dato.V0",   "V0",   "volume del locale chiuso",                           "", "", "m³",      "T_volume"};

// The results as displayed: later steps read these texts back.
inline constexpr DefGrandezza Gvis  {"vis.G",     "dG/dt","portata di emissione in atmosfera",                  "", "", "kg/s",    "T_portata"};
inline constexpr DefGrandezza Qvis  {"vis.Qliq",  "Qliq", "portata del liquido",                                "", "", "kg/s",    "T_PortataLiquido"};
inline constexpr DefGrandezza Vzvis {"vis.Vz",    "Vz",   "volume ipotetico",                                   "", "", "m³",      "T_Vz"};
inline constexpr DefGrandezza tvis  {"vis.t",     "t",    "tempo di persistenza",                               "", "", "s",       "T_T"};
inline constexpr DefGrandezza Ovis  {"vis.r",     "r",    "estensione orizzontale",                             "", "", "m",       "T_estensione"};
inline constexpr DefGrandezza Hvis  {"vis.h",     "h",    "estensione verticale",                               "", "", "m",       "T_estensione_lne_altezza"};

// Gas or vapour out of a hole.
inline constexpr DefGrandezza gas_rc  {"gas.rc",  "rc",   "rapporto critico delle pressioni",   "(2 / ({0} + 1)) ^ ({0} / ({0} − 1))", "γ", ""};
inline constexpr DefGrandezza gas_e   {"gas.e",   "e",    "esponente",                          "({0} + 1) / ({0} − 1)", "γ", ""};
inline constexpr DefGrandezza gas_pap {"gas.pap", "pa/p", "rapporto tra pressione ambiente e pressione interna", "{0} / {1}", "pa|p", ""};
inline constexpr DefGrandezza gas_F1  {"gas.F1",  "F1",   "primo fattore di espansione",        "(((({0} + 1) / 2) ^ {1}) × (2 / ({0} − 1))) ^ 0,5", "γ|e", ""};
inline constexpr DefGrandezza gas_F2  {"gas.F2",  "F2",   "secondo fattore di espansione",      "(1 − {0} ^ (({1} − 1) / {1})) ^ 0,5", "pa/p|γ", ""};
inline constexpr DefGrandezza gas_F3  {"gas.F3",  "F3",   "terzo fattore di espansione",        "{0} ^ (1 / {1})", "pa/p|γ", ""};
inline constexpr DefGrandezza gas_Ysub{"gas.Y",   "Y",    "fattore di espansione (flusso sub-sonico)", "{0} × ({1} × {2})", "F1|F2|F3", ""};
inline constexpr DefGrandezza gas_Yson{"gas.Y",   "Y",    "fattore di espansione (flusso sonico)", "1", "", ""};
inline constexpr DefGrandezza gas_psi {"gas.psi", "ψ",    "funzione di efflusso",               "({0} × (2 / ({0} + 1)) ^ {1}) ^ 0,5", "γ|e", ""};
inline constexpr DefGrandezza gas_q   {"gas.q",   "q",    "portata per unità di area e di coefficiente", "{0} / ({1} × {2} / {3}) ^ 0,5", "p|T|R|M", "kg/(m²·s)"};
inline constexpr DefGrandezza gas_G   {"gas.G",   "dG/dt","portata di emissione",               "{0} × ({1} × ({2} × ({3} × {4})))", "q|ψ|A|c|Y", "kg/s"};

// Liquid out of a hole.
inline constexpr DefGrandezza liq_ph  {"liq.ph",  "ph",   "pressione idrostatica",              "{0} × ({1} × ({2} − {3}))", "g|ρ|hl|hf", "Pa"};
inline constexpr DefGrandezza liq_pt  {"liq.pt",  "pt",   "pressione totale al foro",           "{0} + {1}", "ph|pl", "Pa"};
inline constexpr DefGrandezza liq_Q   {"liq.Q",   "Qliq", "portata del liquido",                "(({0} − {1}) × ({2} × 2)) ^ 0,5 × ({3} × {4})", "pt|pa|ρ|A|c", "kg/s"};

// Evaporation from the pool.
inline constexpr DefGrandezza poz_Qv  {"poz.Qv",  "Qv",   "portata in volume del liquido",      "{0} / {1}", "Qliq|ρ", "m³/s"};
inline constexpr DefGrandezza poz_Ap  {"poz.Ap",  "Ap",   "area della pozza",                   "{0} × {1} / {2}", "ti|Qv|hm", "m²"};
inline constexpr DefGrandezza poz_r   {"poz.r",   "r",    "raggio della pozza",                 "({0} / {1}) ^ 0,5", "Ap|π", "m"};
inline constexpr DefGrandezza poz_a   {"poz.a",   "a",    "primo fattore",                      "2 × {0} / 1000", "Ap", ""};
inline constexpr DefGrandezza poz_b   {"poz.b",   "b",    "velocità dell'aria elevata a 0,78",  "{0} ^ 0,78", "w", ""};
inline constexpr DefGrandezza poz_c   {"poz.c",   "c",    "raggio della pozza elevato a −0,11", "{0} ^ (−0,11)", "r", ""};
inline constexpr DefGrandezza poz_d   {"poz.d",   "d",    "densità del vapore a pressione ambiente", "({0} × {1} / {2}) / {3}", "pa|M|R|T", "kg/m³"};
inline constexpr DefGrandezza poz_e   {"poz.e",   "e",    "argomento del logaritmo",            "1 + {0} / ({1} − {0})", "pv|pa", ""};
inline constexpr DefGrandezza poz_L   {"poz.L",   "L",    "logaritmo in base 2,7172",           "ln({0}) / ln({1})", "e|base", ""};
inline constexpr DefGrandezza poz_G   {"poz.G",   "dG/dt","portata di vapore dalla pozza",      "{0} × {1} × {2} × {3} × {4}", "a|b|c|d|L", "kg/s"};

// Hypothetical volume and persistence time.
inline constexpr DefGrandezza vol_a   {"vol.a",   "a",    "portata divisa per il fattore di sicurezza", "{0} / {1}", "dG/dt|k", "kg/s"};
inline constexpr DefGrandezza vol_b   {"vol.b",   "b",    "portata in volume al LEL",           "{0} / {1}", "a|LEL", "m³/s"};
inline constexpr DefGrandezza vol_q   {"vol.q",   "q",    "portata in volume alla temperatura ambiente", "({0} × {1}) / {2}", "Ta|b|Tr", "m³/s"};
inline constexpr DefGrandezza vol_Vz  {"vol.Vz",  "Vz",   "volume ipotetico",                   "({0} × {1}) / {2}", "q|f|C", "m³"};
inline constexpr DefGrandezza vol_s   {"vol.s",   "s",    "rapporto tra k·LEL% e X0",           "({0} × {1}) / {2}", "k|LEL%|X0", ""};
inline constexpr DefGrandezza vol_t   {"vol.t",   "t",    "tempo di persistenza",               "(ln({0}) / ln({1})) × (−{2} / {3})", "s|base|f|C", "s"};

// Zone.
inline constexpr DefGrandezza zona_Vmax_aperto{"zona.Vmax", "Vmax", "limite superiore di Vz", "6000", "", "m³"};
inline constexpr DefGrandezza zona_Vmax_chiuso{"zona.Vmax", "Vmax", "limite superiore di Vz nel locale chiuso", "0,7 × {0}", "V0", "m³"};
inline constexpr DefGrandezza zona_V08{"zona.V08", "V0/8", "un ottavo del volume del locale", "{0} / 8", "V0", "m³"};

// Extent: spheres.
inline constexpr DefGrandezza sfg_r   {"sfg.r",   "r",    "raggio della semisfera o sfera",     "(3 × {0} / {1} / {2}) ^ {3}", "Vz|π|d|1/3", "m"};
inline constexpr DefGrandezza sfg_V   {"sfg.V",   "Vs",   "volume della sfera di raggio r",     "(4/3 × {0}) × {1} ^ 3", "π|r", "m³"};
inline constexpr DefGrandezza sfg_rc  {"sfg.rc",  "r",    "raggio corretto: sfera di volume Vz", "({0} × 3 / 4 / {1}) ^ {2}", "Vz|π|1/3", "m"};
inline constexpr DefGrandezza bgt_r   {"bgt.r",   "r",    "raggio secondo BGT SHA1",            "45,6 × {0} ^ 0,55", "dG/dt", "m"};
inline constexpr DefGrandezza bgt_V   {"bgt.V",   "Vs",   "volume della sfera di raggio r",     "(4/3 × {0}) × {1} ^ 3", "π|r", "m³"};
inline constexpr DefGrandezza bgt_rc  {"bgt.rc",  "r",    "raggio corretto: sfera di volume Vz", "({0} × 3 / 4 / {1}) ^ {2}", "Vz|π|1/3", "m"};

// Extent: cylinders.
inline constexpr DefGrandezza son_h   {"son.h",   "h",    "altezza del cilindro (flusso sonico)", "16,5 × ({0} / 100000) ^ 0,5 × {1} ^ (−0,4) × (({2} × {3}) / 100) ^ (−1) × {4} ^ 0,5", "p|M|LEL%|k|A", "m"};
inline constexpr DefGrandezza cil_r   {"cil.r",   "r",    "raggio del cilindro di volume Vz",   "(({0} / {1}) / {2}) ^ 0,5", "Vz|π|h", "m"};
inline constexpr DefGrandezza sub_r   {"sub.r",   "r",    "raggio del cilindro (flusso sub-sonico)", "({0} × 86400 / {1} / {2} / {3} / 0,5) ^ 0,55", "dG/dt|M|k|LEL%", "m"};
inline constexpr DefGrandezza sub_su  {"sub.su",  "hs",   "estensione verso l'alto",            "0,5 × {0}", "r", "m"};
inline constexpr DefGrandezza sub_giu {"sub.giu", "hg",   "estensione verso il basso",          "1,2 × {0}", "r", "m"};

// Extent: liquid pool.
inline constexpr DefGrandezza lne_Ap  {"lne.Ap",  "Ap",   "area della pozza",                   "{0} × ({1} / {2}) / {3}", "ti|Qliq|ρ|hm", "m²"};
inline constexpr DefGrandezza lne_rp  {"lne.rp",  "rp",   "raggio della pozza",                 "({0} / {1}) ^ 0,5", "Ap|π", "m"};
inline constexpr DefGrandezza lne_R   {"lne.R",   "R",    "raggio della zona",                  "({0} / 100000) ^ {1} × {2} ^ {3} × ({4} × {5}) ^ {6} × {7} ^ {8} × (4 − 0,5)", "pv|α|M|β|LEL%|k|γe|Ap|δ", "m"};
inline constexpr DefGrandezza lne_h   {"lne.h",   "h",    "altezza della zona",                 "{0} × 0,4", "R", "m"};
inline constexpr DefGrandezza lne_V   {"lne.V",   "Vc",   "volume del cilindro R, h",           "{0} × ({1} ^ 2 × {2})", "h|R|π", "m³"};
inline constexpr DefGrandezza lne_hc  {"lne.hc",  "h",    "altezza corretta: metà del raggio",  "{0} / 2", "R", "m"};
inline constexpr DefGrandezza lne_Rc  {"lne.Rc",  "R",    "raggio corretto: cilindro che contiene Vz oltre quello sulla pozza", "((({0} + {1} × ({2} ^ 2 × {3})) / {3}) / {1}) ^ 0,5", "Vz|h|rp|π", "m"};

// clang-format on

}  // namespace zepa::grandezze
