#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

#include <QTemporaryFile>

#include "FileUscita.h"
#include "Azzeramenti.h"
#include "CopiaSicura.h"
#include "ProgettoProva.h"

using namespace zepa;
using namespace zepa::test;

namespace {

const std::string messaggioGrave =
    "Attenzione, grave errore nell'apertura di un nuovo progetto\n"
    "L'operazione non potrà essere eseguita e il programma terminerà";

// ---------------------------------------------------------------- new project

using NuovoProgettoTest = ProgettoProva;

TEST_F(NuovoProgettoTest, SuCartellaNuovaElencaLeSorgentiETieneIlCasoIniziale) {
    progetto().NuovoProgetto();

    EXPECT_TRUE(ambiente.eventi.empty());
    EXPECT_EQ(finestra.elenco, (std::vector<std::string>{"Flangia gas", "Drenaggio liquido"}));
    EXPECT_EQ(progetto().elencoSorgenti(), finestra.elenco);
    EXPECT_EQ(progetto().T_FileDiProgetto(), inst.CopiaDiLavoro());
    EXPECT_EQ(Contenuto(inst.CopiaDiLavoro()), Contenuto(inst.Modello()));

    // Nothing loaded: every input and option keeps its initial text; only the
    // fields bound to the cursors and the header copies have changed.
    const CasoCalcolo iniziale;
    const std::vector<std::string_view> cambiati{"T_sostanzaaaa",
                                                 "t_MassaMolecolare",
                                                 "T_CpCv",
                                                 "T_LEL",
                                                 "T_LELp",
                                                 "T_densità",
                                                 "T_DensAsso",
                                                 "T_TensioneVapore",
                                                 "T_Tebollizione",
                                                 "T_Tinfiammabilità",
                                                 "T_Taccensione",
                                                 "T_Gruppo",
                                                 "T_composizione",
                                                 "T_statoooo",
                                                 "T_sorgenteeee",
                                                 "T_sorgenteeeeee",
                                                 "T_sorgenteeeeeeeeee",
                                                 "T_DescrizioneTipoSorgente",
                                                 "T_gradoEmissioneeee",
                                                 "T_FattoreSicurezza",
                                                 "T_fattoreefficaciadescrizioneeee",
                                                 "T_FattoreEfficacia",
                                                 "T_Sostanza",
                                                 "t_stato",
                                                 "t_sorgente",
                                                 "t_GradoEmissione",
                                                 "t_fattoreEfficaciaDescrizione",
                                                 "T_società",
                                                 "T_Impianto",
                                                 "T_Data",
                                                 "T_Revisione",
                                                 "T_Esecutore",
                                                 "T_DensAsso"};
    for (std::string_view nome : CasoCalcolo::nomi()) {
        if (std::find(cambiati.begin(), cambiati.end(), nome) == cambiati.end()) {
            EXPECT_EQ(caso.valore(nome), iniziale.valore(nome)) << nome;
        }
    }
    EXPECT_EQ(caso.T_TemperaturaAmbiente, "313");
    EXPECT_EQ(caso.T_Sostanza, "metano");
    EXPECT_EQ(caso.t_GradoEmissione, "continuo");

    EXPECT_EQ(finestra.intestazione,
              (Intestazione{"Raffineria Nord S.p.A.", "Topping 2", "12/03/2024", "A", "ing. Rossi"}));
    EXPECT_EQ(caso.T_societa, "Raffineria Nord S.p.A.");
    EXPECT_EQ(caso.T_Esecutore, "ing. Rossi");

    EXPECT_EQ(finestra.titolo,
              "ZEPA - il programma per la classificazione delle aree pericolose"
              "                              < Progetto: nuovo progetto>");
    EXPECT_EQ(finestra.fuoco, "T_area");
    EXPECT_EQ(finestra.eventi,
              (std::vector<std::string>{"MostraAttendi(...preparazione del nuovo progetto...)",
                                        "MostraSezioniDati(true)", "ChiudiAttendi", "AbilitaSalvaCalcolo(false)"}));
    EXPECT_FALSE(progetto().terminazioneInCorso());
    // The cursors hold no connection: the working copy can be replaced at once.
    EXPECT_TRUE(QFile::rename(inst.CopiaDiLavoro(), inst.CopiaDiLavoro() + ".x"));
}

TEST_F(NuovoProgettoTest, UnaDescrizioneGiaScrittaVieneCaricataOppureAzzeraGliInput) {
    progetto().NuovoProgetto();

    caso.T_DescrizioneSorgente = "Drenaggio liquido";
    progetto().NuovoProgetto();
    EXPECT_EQ(caso.T_area, "Sala pompe");
    EXPECT_EQ(caso.T_Sostanza, "toluene");

    caso.T_DescrizioneSorgente = "Sorgente non memorizzata";
    progetto().NuovoProgetto();
    EXPECT_EQ(caso.T_DescrizioneSorgente, "");
    EXPECT_EQ(caso.T_area, "");
    EXPECT_EQ(caso.cmb_Sostanza, "");
    EXPECT_EQ(caso.T_TemperaturaAmbiente, "");
    EXPECT_TRUE(ambiente.eventi.empty());
}

TEST_F(NuovoProgettoTest, UnModelloSenzaIntestazioneSvuotaIlDialogoETieneLeCopie) {
    progetto().NuovoProgetto();
    EseguiSql(inst.Modello(), "DELETE FROM \"GENERALE\"");
    progetto().NuovoProgetto();

    EXPECT_EQ(finestra.intestazione, Intestazione{});
    EXPECT_EQ(caso.T_societa, "Raffineria Nord S.p.A.");
    EXPECT_TRUE(ambiente.eventi.empty());
}

TEST_F(NuovoProgettoTest, UnValoreVuotoDellIntestazioneLasciaVuotoIlSuoCampo) {
    EseguiSql(inst.Modello(), "UPDATE \"GENERALE\" SET \"Data\" = NULL, \"Revisione\" = ''");
    caso.T_Data = "data di prima";
    progetto().NuovoProgetto();

    EXPECT_EQ(finestra.intestazione, (Intestazione{"Raffineria Nord S.p.A.", "Topping 2", "", "", "ing. Rossi"}));
    EXPECT_EQ(caso.T_Data, "");
    EXPECT_EQ(caso.T_Revisione, "");
}

struct ModelloDifettoso {
    const char* nome;
    std::function<void(const Installazione&)> guasta;
    std::vector<std::string> codici;
    bool messaggio;
    bool termina;
    // What the message says is wrong with the template; nullptr: the message,
    // if any, is the plain one.
    const char* difetto = nullptr;
};

void PrintTo(const ModelloDifettoso& m, std::ostream* os) { *os << m.nome; }

class ModelloDifettosoTest : public ProgettoProva, public ::testing::WithParamInterface<ModelloDifettoso> {};

TEST_P(ModelloDifettosoTest, SegueLaSuaStradaSenzaPerdereFile) {
    const ModelloDifettoso& p = GetParam();
    p.guasta(inst);
    // A working copy left behind by an interrupted run must never reach the
    // template.
    ScriviContenuto(inst.CopiaDiLavoro(), "copia lasciata da un'esecuzione interrotta");
    const bool cera = QFile::exists(inst.Modello());
    const QByteArray prima = Contenuto(inst.Modello());

    progetto().NuovoProgetto();

    EXPECT_EQ(ambiente.codici(), p.codici);
    if (p.messaggio && p.difetto) {
        // Before the program ends the user learns which file is damaged, how,
        // and that deleting it brings the shipped template back.
        ASSERT_EQ(ambiente.messaggi().size(), 1u);
        const std::string m = ambiente.messaggi().front();
        EXPECT_EQ(m.rfind(messaggioGrave + "\n\n", 0), 0u) << m;
        EXPECT_NE(
            m.find("Il modello di progetto " + inst.Modello().toStdString() + " è danneggiato: " + p.difetto + "."),
            std::string::npos)
            << m;
        EXPECT_NE(m.find("Eliminando questo file, al prossimo avvio ZEPA ripristinerà il modello distribuito"),
                  std::string::npos)
            << m;
        EXPECT_EQ(ambiente.eventi.front().tipo, AmbienteRegistrato::Evento::Tipo::Errore);
        EXPECT_EQ(ambiente.eventi.back().icona, Icona::Errore);
    } else if (p.messaggio) {
        ASSERT_EQ(ambiente.messaggi(), std::vector<std::string>{messaggioGrave});
        // The code is on file before the box waits for the user: a program
        // killed while the box is up still leaves its trace.
        ASSERT_EQ(ambiente.eventi.size(), 2u);
        EXPECT_EQ(ambiente.eventi[0].tipo, AmbienteRegistrato::Evento::Tipo::Errore);
        EXPECT_EQ(ambiente.eventi[1].icona, Icona::Errore);
        EXPECT_EQ(ambiente.eventi[1].pulsanti, Pulsanti::Ok);
    } else {
        EXPECT_TRUE(ambiente.messaggi().empty());
    }
    EXPECT_EQ(progetto().terminazioneInCorso(), p.termina);
    EXPECT_EQ(finestra.terminazioni, p.termina ? 1 : 0);
    EXPECT_EQ(QFile::exists(inst.CopiaDiLavoro()), !p.termina);
    // The template is neither lost nor truncated nor made up.
    EXPECT_EQ(QFile::exists(inst.Modello()), cera);
    EXPECT_EQ(Contenuto(inst.Modello()), prima);
    // Nor is any temporary file left behind.
    for (const QString& f : QDir(inst.cartella()).entryList(QDir::Files)) {
        EXPECT_TRUE(QStringList({"ZEPA.ZPR", "TMP.ZPR", "TEMPORANEO.ZPR"}).contains(f)) << f.toStdString();
    }
}

void Rimuovi(const QString& f) { ASSERT_TRUE(QFile::remove(f)); }
void Sostituisci(const QString& f, const QByteArray& dati) {
    QFile::remove(f);
    ScriviContenuto(f, dati);
}
void ModelloCon(const QString& f, const SchemaProva& schema) {
    QFile::remove(f);
    CreaDatabase(f, schema);
    // Fill only the tables and columns the schema has.
    for (const TabellaProva& t : schema) {
        if (t.nome == "SOSTANZE" && t.colonne.front().first == "Sostanza")
            Inserisci(f, t.nome, {{"Sostanza", "metano"}});
        if (t.nome == "TIPO SORGENTE") Inserisci(f, t.nome, {{"Tipo", "flangia"}});
    }
}

const ModelloDifettoso modelliDifettosi[] = {
    {"ModelloMancante", [](const Installazione& i) { Rimuovi(i.Modello()); }, {"135-00-000"}, true, true},
    {"ModelloVuoto",
     [](const Installazione& i) { Sostituisci(i.Modello(), ""); },
     {"135-00-000"},
     true,
     true,
     "il file è vuoto"},
    {"ModelloNonDatabase",
     [](const Installazione& i) { Sostituisci(i.Modello(), QByteArray("PK\3\4 non un database").repeated(300)); },
     {"135-00-000"},
     true,
     true,
     "il file non è un database"},
    {"SenzaSostanze",
     [](const Installazione& i) { EseguiSql(i.Modello(), "DROP TABLE \"SOSTANZE\""); },
     {"135-00-000"},
     true,
     true,
     "manca la tabella SOSTANZE"},
    {"SenzaColonnaLegata",
     [](const Installazione& i) { ModelloCon(i.Modello(), SenzaColonna(SchemaCompleto(), "SOSTANZE", "LEL")); },
     {"135-00-000"},
     true,
     true,
     "nella tabella SOSTANZE manca la colonna \"LEL\""},
    {"SostanzeSenzaRighe",
     [](const Installazione& i) { EseguiSql(i.Modello(), "DELETE FROM \"SOSTANZE\""); },
     {"135-00-000"},
     true,
     true,
     "la tabella SOSTANZE è vuota"},
    {"TipiSorgenteSenzaRighe",
     [](const Installazione& i) { EseguiSql(i.Modello(), "DELETE FROM \"TIPO SORGENTE\""); },
     {"135-00-000"},
     true,
     true,
     "la tabella TIPO SORGENTE è vuota"},
    {"GradiSenzaRighe",
     [](const Installazione& i) { EseguiSql(i.Modello(), "DELETE FROM \"GRADO EMISSIONE\""); },
     {"135-00-000"},
     true,
     true,
     "la tabella GRADO EMISSIONE è vuota"},
    {"SenzaGenerale",
     [](const Installazione& i) { EseguiSql(i.Modello(), "DROP TABLE \"GENERALE\""); },
     {"135-00-000"},
     true,
     true,
     "manca la tabella GENERALE"},
    {"GeneraleSenzaColonna",
     [](const Installazione& i) { EseguiSql(i.Modello(), "ALTER TABLE \"GENERALE\" DROP COLUMN \"Data\""); },
     {"135-00-000"},
     true,
     true},
    {"GeneraleSenzaRighe",
     [](const Installazione& i) { EseguiSql(i.Modello(), "DELETE FROM \"GENERALE\""); },
     {},
     false,
     false},
    // The window and the tool judge a project file by one check: a template
    // the tool would refuse never opens a new project either.
    {"SenzaProgetto",
     [](const Installazione& i) { EseguiSql(i.Modello(), "DROP TABLE \"PROGETTO\""); },
     {"135-00-000"},
     true,
     true,
     "manca la tabella PROGETTO"},
    {"ProgettoSenzaColonna",
     [](const Installazione& i) { EseguiSql(i.Modello(), "ALTER TABLE \"PROGETTO\" DROP COLUMN \"Luogo\""); },
     {"135-00-000"},
     true,
     true,
     "nella tabella PROGETTO manca la colonna \"Luogo\""},
    {"SegnapostoMancante",
     [](const Installazione& i) { Rimuovi(i.Segnaposto()); },
     {"026-00-000", "026-00-000"},
     false,
     true},
    {"SegnapostoNonDatabase",
     [](const Installazione& i) { Sostituisci(i.Segnaposto(), QByteArray("segnaposto rovinato").repeated(100)); },
     {"026-00-000", "026-00-000"},
     false,
     true},
};

INSTANTIATE_TEST_SUITE_P(Progetto, ModelloDifettosoTest, ::testing::ValuesIn(modelliDifettosi),
                         [](const auto& nomeCaso) { return std::string(nomeCaso.param.nome); });

TEST_F(NuovoProgettoTest, UnaDescrizioneNullaInterrompeLElencoETieneLeVociLette) {
    Inserisci(inst.Modello(), "PROGETTO", {{"Area", "senza descrizione"}});
    Inserisci(inst.Modello(), "PROGETTO", SorgenteGas("Dopo la riga nulla"));
    caso.T_DescrizioneSorgente = "Flangia gas";

    progetto().NuovoProgetto();

    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"030-04-000"});
    EXPECT_EQ(finestra.elenco, (std::vector<std::string>{"Flangia gas", "Drenaggio liquido"}));
    // The description is not put back, so nothing is loaded.
    EXPECT_EQ(caso.T_DescrizioneSorgente, "");
    EXPECT_EQ(caso.T_area, "");
    EXPECT_FALSE(progetto().terminazioneInCorso());
}

// ------------------------------------------------------------ stored sources

class CaricaSorgenteTest : public ProgettoProva {
protected:
    void Carica(const std::string& descrizione) {
        AzzeraDatiSorgente(caso);
        progetto().CaricaSorgente(descrizione);
    }
    void Apri() {
        progetto().NuovoProgetto();
        ASSERT_TRUE(ambiente.eventi.empty());
    }
};

TEST_F(CaricaSorgenteTest, RendeCorrentiLeRigheDeiNomiETieneIFattoriMemorizzati) {
    Apri();
    Carica("Flangia gas");
    const std::vector<std::pair<const char*, const char*>> gas{
        {"T_DescrizioneSorgente", "Flangia gas"},
        {"T_area", "Area A"},
        {"T_Disegno", "DIS-1"},
        {"cmb_Sostanza", "propano"},
        {"T_Sostanza", "propano"},
        {"t_MassaMolecolare", "44,1"},
        {"T_LEL", "0,038"},
        {"cmb_Stato", "gas o vapore in singola fase"},
        {"t_stato", "gas o vapore in singola fase"},
        {"cmb_Sorgente", "flangia"},
        {"t_sorgente", "flangia"},
        {"T_sorgenteeeeee", "2,5E-06"},
        {"C_livelloSuolo", "No"},
        {"cmb_GradoEmissione", "secondo"},
        {"t_GradoEmissione", "secondo"},
        // stored factors stand over those of the rows made current
        {"T_FattoreSicurezza", "0,7"},
        {"cmb_Ventilazione", "buona"},
        {"t_fattoreEfficaciaDescrizione", "buona"},
        {"T_FattoreEfficacia", "2,5"},
        {"T_ricambi", "0,03"},
        {"T_PortataAria", ""},
        {"c_luogo", "aperto"},
        {"C_DispVent", "buona"},
        {"T_TemperaturaAmbiente", "303"},
        {"T_Xo", "100"},
        {"T_stato_1", ""},
        {"T_stato_2", "500000"},
        {"T_stato_3", "293"},
        {"T_flagTeffTa", "Sì"},
        {"T_ConfiguraEstensione", "forma sferica"},
        {"T_stato_lne_5", ""}};
    for (const auto& [campo, valore] : gas) EXPECT_EQ(caso.valore(campo), valore) << campo;

    caso.T_zona = "zona 2";
    Carica("Drenaggio liquido");
    const std::vector<std::pair<const char*, const char*>> liquido{
        {"T_Sostanza", "toluene"},
        {"T_DensAsso", "867"},
        {"t_sorgente", "drenaggio"},
        {"t_stato", "liquido o gas liquefatto refrigerato che non evapora nell'emissione"},
        {"t_GradoEmissione", "primo"},
        {"T_FattoreSicurezza", "0,25"},
        {"t_fattoreEfficaciaDescrizione", "media"},
        {"c_luogo", "chiuso"},
        {"T_PortataAria", "2"},
        {"T_volume", "2000"},
        {"C_livelloSuolo", "Sì"},
        {"C_DispVent", "adeguata"},
        {"T_stato_2", ""},
        {"T_stato_lne_1", "0,05"},
        {"T_stato_lne_6", "0,005"},
        {"T_zona", ""}};
    for (const auto& [campo, valore] : liquido) EXPECT_EQ(caso.valore(campo), valore) << campo;
    EXPECT_TRUE(ambiente.eventi.empty());
}

TEST_F(CaricaSorgenteTest, UnNomeCheLaTabellaNonHaNonVieneMostrato) {
    Riga r = SorgenteGas("Sorgente con nomi vecchi");
    for (auto& [colonna, valore] : r) {
        if (colonna == "Sostanza") valore = "propano commerciale";
        if (colonna == "Grado d'emissione") valore = "secondario";
    }
    Inserisci(inst.Modello(), "PROGETTO", r);
    Apri();
    Carica("Flangia gas");
    Carica("Sorgente con nomi vecchi");

    EXPECT_EQ(caso.cmb_Sostanza, "");
    EXPECT_EQ(caso.T_Sostanza, "metano");
    EXPECT_EQ(caso.t_MassaMolecolare, "16,04");
    EXPECT_EQ(caso.cmb_GradoEmissione, "");
    EXPECT_EQ(caso.t_GradoEmissione, "continuo");
    // The stored factor is still loaded; the check of the inputs asks for the grade.
    EXPECT_EQ(caso.T_FattoreSicurezza, "0,7");
    EXPECT_EQ(caso.cmb_Sorgente, "flangia");
    EXPECT_TRUE(ambiente.eventi.empty());
}

TEST_F(CaricaSorgenteTest, OgniDescrizioneTrovaLaPropriaRigaESoloQuella) {
    const std::vector<QString> descrizioni{
        "Valvola dell'ingresso", "Pompa \"P-1\"", "100% carico", "%",        "a -- b",
        "x' OR '1'='1",          "насос подачи",  "泵 P-3",      "Valvola_", "Doppia",
    };
    for (std::size_t i = 0; i < descrizioni.size(); ++i) {
        Riga r = SorgenteGas(descrizioni[i]);
        r[1].second = QString("area %1").arg(i);
        Inserisci(inst.Modello(), "PROGETTO", r);
    }
    Riga seconda = SorgenteLiquidoChiuso("Doppia");
    seconda[1].second = "area della seconda";
    Inserisci(inst.Modello(), "PROGETTO", seconda);
    Apri();

    EXPECT_EQ(std::count(finestra.elenco.begin(), finestra.elenco.end(), "Doppia"), 2);
    for (std::size_t i = 0; i < descrizioni.size(); ++i) {
        SCOPED_TRACE(descrizioni[i].toStdString());
        Carica(descrizioni[i].toStdString());
        EXPECT_EQ(caso.T_DescrizioneSorgente, descrizioni[i].toStdString());
        // Of two rows with one description, the first is loaded.
        EXPECT_EQ(caso.T_area, "area " + std::to_string(i));
    }
    // The lookup ignores letter case; the stored spelling is shown.
    Carica("FLANGIA GAS");
    EXPECT_EQ(caso.T_DescrizioneSorgente, "Flangia gas");
    EXPECT_TRUE(ambiente.eventi.empty());
}

TEST_F(CaricaSorgenteTest, LeMaiuscoleNonContanoInNessunAlfabeto) {
    struct Caso {
        const char* memorizzata;
        const char* scritta;
        bool trovata;
    };
    const Caso casi[] = {
        {"Pompa di carico", "POMPA DI CARICO", true},
        {"Valvola è aperta", "VALVOLA È APERTA", true},
        {"Überlauf", "überlauf", true},
        {"насос подачи", "НАСОС ПОДАЧИ", true},
        {"Σφράγιση αντλίας", "ΣΦΡΆΓΙΣΗ ΑΝΤΛΊΑΣ", true},
        // Only the letter case is ignored: an accent is a different letter.
        {"Sfiato è", "Sfiato e", false},
    };
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        Riga r = SorgenteGas(QString::fromUtf8(casi[i].memorizzata));
        r[1].second = QString("area %1").arg(i);
        Inserisci(inst.Modello(), "PROGETTO", r);
    }
    Apri();
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const Caso& c = casi[i];
        SCOPED_TRACE(c.scritta);
        Carica("Flangia gas");
        Carica(c.scritta);
        // The stored spelling is shown; an unknown description empties the inputs.
        EXPECT_EQ(caso.T_DescrizioneSorgente, c.trovata ? c.memorizzata : "");
        EXPECT_EQ(caso.T_area, c.trovata ? "area " + std::to_string(i) : "");
    }
    EXPECT_TRUE(ambiente.eventi.empty());
}

TEST_F(CaricaSorgenteTest, ValoriVuotiLascianoICampiComeSono) {
    Inserisci(inst.Modello(), "PROGETTO", {{"Sorgente", "Tutta vuota"}, {"Area", ""}, {"Luogo", ""}});
    Apri();
    Carica("Flangia gas");
    const CasoCalcolo prima = caso;
    Carica("Tutta vuota");

    EXPECT_EQ(caso.T_DescrizioneSorgente, "Tutta vuota");
    // What AzzeraDatiSorgente empties stays empty, the rest keeps its value.
    EXPECT_EQ(caso.T_area, "");
    EXPECT_EQ(caso.T_ConfiguraEstensione, "");
    EXPECT_EQ(caso.T_TemperaturaAmbiente, prima.T_TemperaturaAmbiente);
    EXPECT_EQ(caso.cmb_Sostanza, "propano");
    EXPECT_EQ(caso.T_Sostanza, "propano");
    EXPECT_EQ(caso.T_FattoreSicurezza, "0,7");
    EXPECT_EQ(caso.c_luogo, "aperto");
    EXPECT_TRUE(ambiente.eventi.empty());
}

TEST_F(CaricaSorgenteTest, LeListeFisseAccettanoSoloLeLoroVoci) {
    Riga spazi = SorgenteLiquidoChiuso("Luogo con spazi");
    Riga errata = SorgenteGas("Disponibilità errata");
    for (auto& [colonna, valore] : spazi) {
        if (colonna == "Luogo") valore = "  chiuso ";
    }
    for (auto& [colonna, valore] : errata) {
        if (colonna == "Ventilazione disponibilità") valore = "ottima";
        if (colonna == "Ventilazione fattore efficacia") valore = "4";
        if (colonna == "Temperatura ambiente") valore = "280";
    }
    Inserisci(inst.Modello(), "PROGETTO", spazi);
    Inserisci(inst.Modello(), "PROGETTO", errata);
    Apri();

    Carica("Luogo con spazi");
    EXPECT_EQ(caso.c_luogo, "chiuso");
    EXPECT_TRUE(ambiente.eventi.empty());

    Carica("Disponibilità errata");
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"029-04-000"});
    // Loaded up to the failing column, not after it.
    EXPECT_EQ(caso.T_FattoreEfficacia, "4");
    EXPECT_EQ(caso.C_DispVent, "adeguata");
    EXPECT_EQ(caso.T_TemperaturaAmbiente, "298");
    EXPECT_EQ(caso.T_stato_2, "");
}

TEST_F(CaricaSorgenteTest, UnaColonnaMancanteFermaIlCaricamento) {
    // A template without it never opens (the check of every project file);
    // the working copy can still lose it behind the program's back.
    Apri();
    EseguiSql(inst.CopiaDiLavoro(), "ALTER TABLE \"PROGETTO\" DROP COLUMN \"Pressione\"");
    Carica("Flangia gas");
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"029-04-000"});
    EXPECT_EQ(caso.T_Xo, "100");
    EXPECT_EQ(caso.T_area, "Area A");
    EXPECT_EQ(caso.T_stato_3, "");
}

TEST_F(CaricaSorgenteTest, DescrizioneSconosciutaAzzeraGliInputEVuotaNonFaNulla) {
    Apri();
    Carica("Flangia gas");
    const CasoCalcolo caricato = caso;
    progetto().CaricaSorgente("");
    EXPECT_EQ(caso, caricato);

    progetto().CaricaSorgente("Flangia");
    CasoCalcolo atteso = caricato;
    AzzeraInserimento(atteso);
    EXPECT_EQ(caso, atteso);
    // The cursors keep their rows.
    EXPECT_EQ(caso.T_Sostanza, "propano");
    EXPECT_TRUE(ambiente.eventi.empty());
}

TEST_F(CaricaSorgenteTest, SenzaCopiaDiLavoroRegistraIlCodiceESiFerma) {
    Apri();
    ASSERT_TRUE(QFile::remove(inst.CopiaDiLavoro()));
    const CasoCalcolo prima = caso;
    progetto().CaricaSorgente("Flangia gas");
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"029-04-000"});
    EXPECT_EQ(caso, prima);
    EXPECT_FALSE(QFile::exists(inst.CopiaDiLavoro()));
}

// ------------------------------------------------------- attaching the cursors

// After re-attaching (an editor's "&Fine"), every cursor stands on the row
// its list shows: the calculation reads the cursors, the user reads the lists.
TEST_F(CaricaSorgenteTest, RicollegareRimetteOgniCursoreSullaRigaCheLaSuaListaMostra) {
    Apri();
    Carica("Drenaggio liquido");
    ASSERT_EQ(caso.cmb_GradoEmissione, "primo");
    ASSERT_EQ(caso.cmb_Ventilazione, "media");

    EXPECT_TRUE(progetto().CollegaDatiProgetto(progetto().T_FileDiProgetto(), true));

    const struct {
        const char* lista;
        const char* didascalia;
        const char* nome;
    } casi[] = {
        {"cmb_Sostanza", "T_Sostanza", "toluene"},
        {"cmb_Stato", "t_stato", "liquido o gas liquefatto refrigerato che non evapora nell'emissione"},
        {"cmb_Sorgente", "t_sorgente", "drenaggio"},
        {"cmb_GradoEmissione", "t_GradoEmissione", "primo"},
        {"cmb_Ventilazione", "t_fattoreEfficaciaDescrizione", "media"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(caso.valore(c.lista), c.nome) << c.lista;
        EXPECT_EQ(caso.valore(c.didascalia), c.nome) << c.lista;
    }
    // The bound fields are those of the shown rows, not of the first rows.
    EXPECT_EQ(caso.T_DensAsso, "867");
    EXPECT_EQ(caso.T_FattoreEfficacia, "3");
    EXPECT_EQ(caso.T_sorgenteeeeee, "5E-06");
    EXPECT_TRUE(ambiente.eventi.empty());
}

// A shown name its table no longer holds: first row, and the list empties,
// so the check of the inputs asks for a choice instead of computing with
// another row.
TEST_F(CaricaSorgenteTest, RicollegareSvuotaLaListaDiUnNomeScomparso) {
    const struct {
        const char* tabella;
        const char* colonna;
        const char* lista;
        const char* didascalia;
        const char* primo;
    } casi[] = {
        {"SOSTANZE", "Sostanza", "cmb_Sostanza", "T_Sostanza", "metano"},
        {"STATO SOSTANZA", "Stato", "cmb_Stato", "t_stato", "gas o vapore in singola fase"},
        {"TIPO SORGENTE", "Tipo", "cmb_Sorgente", "t_sorgente", "flangia"},
        {"GRADO EMISSIONE", "Grado di emissione", "cmb_GradoEmissione", "t_GradoEmissione", "continuo"},
        {"FATTORE EFFICACIA", "Descrizione", "cmb_Ventilazione", "t_fattoreEfficaciaDescrizione", "ottima"},
    };
    Apri();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tabella);
        progetto().NuovoProgetto();
        Carica("Drenaggio liquido");
        const std::string scomparso = caso.valore(c.lista);
        EseguiSql(inst.CopiaDiLavoro(), QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = ?").arg(c.tabella, c.colonna),
                  {QString::fromStdString(scomparso)});

        EXPECT_TRUE(progetto().CollegaDatiProgetto(progetto().T_FileDiProgetto(), true));

        EXPECT_EQ(caso.valore(c.lista), "");
        EXPECT_EQ(caso.valore(c.didascalia), c.primo);
        // The other lists keep their names and their rows.
        for (const auto& altro : casi) {
            if (&altro == &c) continue;
            EXPECT_NE(caso.valore(altro.lista), "") << altro.lista;
            EXPECT_EQ(caso.valore(altro.didascalia), caso.valore(altro.lista)) << altro.lista;
        }
    }
    EXPECT_TRUE(ambiente.eventi.empty());
}

TEST_F(CaricaSorgenteTest, RicollegareSenzaSostanzeTerminaEPortaLaTabellaVuotaNelModello) {
    Apri();
    EseguiSql(inst.CopiaDiLavoro(), "DELETE FROM \"SOSTANZE\"");

    EXPECT_FALSE(progetto().CollegaDatiProgetto(progetto().T_FileDiProgetto(), true));

    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"026-00-000"});
    EXPECT_EQ(finestra.terminazioni, 1);
    EXPECT_FALSE(QFile::exists(inst.CopiaDiLavoro()));
    const auto righe = Contenuto(inst.Modello());
    EXPECT_FALSE(righe.isEmpty());
    // The next new project finds the emptied table in the template and says so
    // before the program ends.
    NuovaEsecuzione();
    progetto().NuovoProgetto();
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"135-00-000"});
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_NE(ambiente.messaggi().front().find("la tabella SOSTANZE è vuota"), std::string::npos);
    EXPECT_EQ(finestra.terminazioni, 1);
}

// --------------------------------------------------------------- termination

using ChiudiProgrammaTest = ProgettoProva;

TEST_F(ChiudiProgrammaTest, RiportaNelModelloLeModificheEPulisceLaCartella) {
    progetto().NuovoProgetto();
    Inserisci(inst.CopiaDiLavoro(), "SOSTANZE", {{"Sostanza", "butano"}, {"Massa molecolare", 58.12}});
    for (const QString& f :
         {inst.FileTemp(), inst.FoglioDatiSalvato(), inst.ReportGasSalvato(), inst.ReportLiquidoSalvato()}) {
        ScriviContenuto(f, "da cancellare");
        // As the workbook commands note the copies they wrote this run.
        AnnotaCopiaScritta(f);
    }
    const QByteArray copia = Contenuto(inst.CopiaDiLavoro());

    progetto().ChiudiProgramma();
    progetto().ChiudiProgramma();

    EXPECT_EQ(finestra.terminazioni, 1);
    EXPECT_EQ(progetto().cursori().T_Sostanza.file(), inst.Segnaposto());
    EXPECT_EQ(Contenuto(inst.Modello()), copia);
    EXPECT_EQ(QDir(inst.cartella()).entryList(QDir::Files), (QStringList{"TMP.ZPR", "ZEPA.ZPR"}));
    EXPECT_TRUE(ambiente.eventi.empty());

    NuovaEsecuzione();
    progetto().NuovoProgetto();
    const auto chiavi = progetto().cursori().T_Sostanza.chiavi();
    EXPECT_NE(std::find(chiavi.begin(), chiavi.end(), "butano"), chiavi.end());
}

TEST_F(ChiudiProgrammaTest, SenzaProgettoIlModelloNonCambia) {
    // A working copy left behind by an earlier run is nobody's project.
    ScriviContenuto(inst.CopiaDiLavoro(), "copia di lavoro di un'esecuzione interrotta");
    const QByteArray modello = Contenuto(inst.Modello());

    progetto().ChiudiProgramma();

    EXPECT_EQ(Contenuto(inst.Modello()), modello);
    EXPECT_FALSE(QFile::exists(inst.CopiaDiLavoro()));
    EXPECT_EQ(finestra.terminazioni, 1);
}

TEST_F(ChiudiProgrammaTest, UnaCopiaNonRiuscitaLasciaIlModelloIntatto) {
    progetto().NuovoProgetto();
    // The working copy grows past what the disk will take.
    for (int i = 0; i < 200; ++i) {
        Inserisci(inst.CopiaDiLavoro(), "SOSTANZE",
                  {{"Sostanza", QString("sostanza %1").arg(i)}, {"Composizione", QString(500, 'x')}});
    }
    const QByteArray modello = Contenuto(inst.Modello());
    const QByteArray copia = Contenuto(inst.CopiaDiLavoro());
    ASSERT_GT(copia.size(), modello.size() + 4096);

    rlimit vecchio{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vecchio), 0);
    const auto vecchioSegnale = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limitato = vecchio;
    limitato.rlim_cur = static_cast<rlim_t>(modello.size());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limitato), 0);
    progetto().ChiudiProgramma();
    setrlimit(RLIMIT_FSIZE, &vecchio);
    std::signal(SIGXFSZ, vecchioSegnale);

    EXPECT_EQ(Contenuto(inst.Modello()), modello);
    // The edits are not lost: the working copy stays, and the user is told
    // where, after the code is on file.
    EXPECT_EQ(Contenuto(inst.CopiaDiLavoro()), copia);
    // No half-written temporary file is left behind either.
    EXPECT_EQ(QDir(inst.cartella()).entryList(QDir::Files), (QStringList{"TEMPORANEO.ZPR", "TMP.ZPR", "ZEPA.ZPR"}));
    EXPECT_EQ(finestra.terminazioni, 1);
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"136-00-000"});
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_EQ(ambiente.eventi.front().tipo, AmbienteRegistrato::Evento::Tipo::Errore);
    EXPECT_EQ(ambiente.eventi.back().icona, Icona::Avviso);
    EXPECT_NE(ambiente.messaggi().front().find(inst.CopiaDiLavoro().toStdString()), std::string::npos);
}

TEST_F(ChiudiProgrammaTest, UnaCopiaDiLavoroIlleggibileLasciaIlModelloIntatto) {
    progetto().NuovoProgetto();
    ASSERT_TRUE(QFile::remove(inst.CopiaDiLavoro()));
    ASSERT_TRUE(QDir().mkdir(inst.CopiaDiLavoro()));
    const QByteArray modello = Contenuto(inst.Modello());

    progetto().ChiudiProgramma();

    EXPECT_EQ(Contenuto(inst.Modello()), modello);
    EXPECT_EQ(finestra.terminazioni, 1);
    // Said as it is: there is no working copy to keep.
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"136-00-000"});
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_NE(ambiente.messaggi().front().find("non esiste più"), std::string::npos);
    QDir().rmdir(inst.CopiaDiLavoro());
}

TEST_F(ChiudiProgrammaTest, UnaCartellaNonScrivibileLasciaIlModelloIntatto) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    progetto().NuovoProgetto();
    Inserisci(inst.CopiaDiLavoro(), "SOSTANZE", {{"Sostanza", "butano"}});
    const QByteArray modello = Contenuto(inst.Modello());
    QFile::setPermissions(inst.cartella(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    progetto().ChiudiProgramma();

    QFile::setPermissions(inst.cartella(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Contenuto(inst.Modello()), modello);
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"136-00-000"});
    EXPECT_TRUE(QFile::exists(inst.CopiaDiLavoro()));
}

// ------------------------------------------------------- safe replacement

// What a replacement killed before its rename leaves: a temporary file named
// as Qt names them beside the destination. It goes, with its sibling of the
// working copy; the template, its backups and other files stay.
TEST_F(ChiudiProgrammaTest, LeCopieInterrotteVengonoRimosseESoloEsse) {
    QStringList avanzi;
    for (const QString& destinazione : {inst.Modello(), inst.CopiaDiLavoro()}) {
        QTemporaryFile interrotta(destinazione + QStringLiteral(".XXXXXX"));
        interrotta.setAutoRemove(false);
        ASSERT_TRUE(interrotta.open());
        interrotta.write("metà di una copia");
        avanzi << interrotta.fileName();
    }
    const QStringList altri{inst.percorso(QStringLiteral("ZEPA.ZPR.bak")),
                            inst.percorso(QStringLiteral("ZEPA.ZPR.1234567")),
                            inst.percorso(QStringLiteral("TMP.ZPR.aB3xY9"))};
    for (const QString& f : altri) ScriviContenuto(f, "da tenere");
    const QByteArray modello = Contenuto(inst.Modello());

    EXPECT_EQ(RimuoviCopieInterrotte(inst.Modello()), 1);
    EXPECT_EQ(RimuoviCopieInterrotte(inst.CopiaDiLavoro()), 1);

    for (const QString& f : avanzi) EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    for (const QString& f : altri) EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
    EXPECT_EQ(Contenuto(inst.Modello()), modello);
    EXPECT_EQ(RimuoviCopieInterrotte(inst.Modello()), 0);
}

TEST(CopiaSicura, SincronizzaSoloUnaCartellaCheEsiste) {
    QTemporaryDir dir;
    EXPECT_TRUE(SincronizzaCartella(dir.path()));
    EXPECT_FALSE(SincronizzaCartella(dir.filePath(QStringLiteral("mancante"))));
    // A file is not a folder.
    ScriviContenuto(dir.filePath(QStringLiteral("file")), "x");
    EXPECT_FALSE(SincronizzaCartella(dir.filePath(QStringLiteral("file"))));
}

}  // namespace
