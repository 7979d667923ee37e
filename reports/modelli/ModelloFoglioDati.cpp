// The data sheet "zepa.xlsx" after the CEI 31-35 forms: the list of the
// flammable substances and the list of the sources of release.
#include <initializer_list>
#include <string>

#include "Modello.h"

namespace modelli {
namespace {

// Where a data sheet's header keeps date, revision, author and signature:
// the columns right of the drawing differ in width between the two sheets.
struct PosizioniFoglioDati {
    int ultima;     // last column of the sheet's layout
    int etichetta;  // first column of the captions "Data:", "Esecutore:", "Firma:"
    int data;       // date (row 2), author (row 3) and signature (row 4) from here
    int revisione;  // revision (row 2) from here; its caption just before
};

// Header of both sheets: company (B1), title, plant (I2), area (Q2), drawing
// (I3), date, revision and author, the signature's blank and the standards.
void IntestazioneFoglioDati(Foglio& s, const char* titolo, const char* foglio, const PosizioniFoglioDati& p) {
    const int u = p.ultima;
    s.altezza(1, 22);
    s.unisci(1, 2, 1, 14, "", Formato::societa);  // B1: the company
    s.unisci(1, 15, 1, u, titolo, Formato::titolo);
    s.altezza(2, 16);
    s.altezza(3, 16);
    s.altezza(4, 30);
    s.unisci(2, 2, 2, 8, "Impianto:", Formato::didascaliaIntestazione);
    s.unisci(2, 9, 2, 14, "", Formato::valoreIntestazione);
    s.unisci(2, 15, 2, 16, "Area:", Formato::didascaliaIntestazione);
    s.unisci(2, 17, 2, p.etichetta - 1, "", Formato::valoreIntestazione);
    s.unisci(2, p.etichetta, 2, p.data - 1, "Data:", Formato::didascaliaIntestazione);
    s.unisci(2, p.data, 2, p.revisione - 3, "", Formato::valoreIntestazione);
    s.unisci(2, p.revisione - 2, 2, p.revisione - 1, "Revisione:", Formato::didascaliaIntestazione);
    s.unisci(2, p.revisione, 2, u, "", Formato::valoreIntestazione);
    s.unisci(3, 2, 3, 8, "Disegno di riferimento:", Formato::didascaliaIntestazione);
    s.unisci(3, 9, 3, p.etichetta - 1, "", Formato::valoreIntestazione);
    s.unisci(3, p.etichetta, 3, p.data - 1, "Esecutore:", Formato::didascaliaIntestazione);
    s.unisci(3, p.data, 3, u, "", Formato::valoreIntestazione);
    // Row 4: the standards, and the place where the author signs by hand.
    s.unisci(4, 2, 4, p.etichetta - 1, norme, Formato::norma);
    s.unisci(4, p.etichetta, 4, p.data - 1, "Firma:", Formato::didascaliaFirma);
    s.unisci(4, p.data, 4, u, "", Formato::spazioFirma);
    s.unisci(5, 2, 5, 14, foglio, Formato::sottotitoloSinistra);
}

struct Colonna {
    int da, a;
    const char* titolo;  // row 7 (or rows 6-7 when gruppo is null)
    const char* unita;   // row 8
    const char* gruppo;  // row 6, shared with the following columns of the same group
    Formato dato;
};

void TabellaFoglioDati(Foglio& s, std::initializer_list<Colonna> colonne, int righeDati) {
    s.altezza(6, 26);
    s.altezza(7, 38);
    s.altezza(8, 13);
    s.altezza(9, 11);
    int numero = 1;
    const Colonna* inizioGruppo = nullptr;
    for (const Colonna* c = colonne.begin(); c != colonne.end(); ++c) {
        if (c->gruppo) {
            // A group heading spans every following column of the same group.
            if (!inizioGruppo || inizioGruppo->gruppo != c->gruppo) {
                inizioGruppo = c;
                int fine = c->a;
                for (const Colonna* d = c; d != colonne.end() && d->gruppo == c->gruppo; ++d) fine = d->a;
                s.unisci(6, c->da, 6, fine, c->gruppo, Formato::colonnaGruppo);
            }
            s.unisci(7, c->da, 7, c->a, c->titolo, Formato::colonnaTitolo);
        } else {
            inizioGruppo = nullptr;
            s.unisci(6, c->da, 7, c->a, c->titolo, Formato::colonnaTitolo);
        }
        s.unisci(8, c->da, 8, c->a, c->unita, Formato::colonnaUnita);
        const std::string n = std::to_string(numero++);
        s.unisci(9, c->da, 9, c->a, n.c_str(), Formato::colonnaNumero);
        for (int r = 10; r < 10 + righeDati; ++r) s.unisci(r, c->da, r, c->a, "", c->dato);
    }
    for (int r = 10; r < 10 + righeDati; ++r) s.altezza(r, 26);
}

constexpr int righeFoglioDati = 16;

Foglio Sostanze() {
    Foglio s("Sostanze");
    s.larghezza(1, 1, 1.5);
    s.larghezza(2, 9, 3.2);    // B:I  name
    s.larghezza(10, 11, 11);   // J:K  composition
    s.larghezza(12, 13, 5.5);  // L:M  flash point
    s.larghezza(14, 15, 5.5);  // N:O  LEL kg/m3
    s.larghezza(16, 17, 5);    // P:Q  LEL % vol
    s.larghezza(18, 20, 4);    // R:T  vapour pressure
    s.larghezza(21, 23, 3.7);  // U:W  boiling temperature
    s.larghezza(24, 25, 5);    // X:Y  relative density
    s.larghezza(26, 27, 5.5);  // Z:AA ignition temperature
    s.larghezza(28, 29, 6);    // AB:AC group and class
    s.larghezza(30, 32, 6);    // AD:AF notes
    IntestazioneFoglioDati(s, "ELENCO DELLE SOSTANZE INFIAMMABILI E LORO CARATTERISTICHE",
                           "Foglio dati - foglio 1 di 2", {32, 24, 26, 30});
    TabellaFoglioDati(s,
                      {{2, 9, "Nome", "", "Sostanza infiammabile", Formato::datoTesto},
                       {10, 11, "Composizione", "", "Sostanza infiammabile", Formato::datoNumero},
                       {12, 13, "Temperatura di infiammabilità", "[°C]", nullptr, Formato::datoNumero},
                       {14, 15, "in massa", "[kg/m³]", "Limite inferiore di esplodibilità LEL", Formato::datoNumero},
                       {16, 17, "in volume", "[% vol]", "Limite inferiore di esplodibilità LEL", Formato::datoNumero},
                       {18, 20, "Tensione di vapore a 20 °C", "[Pa]", nullptr, Formato::datoNumero},
                       {21, 23, "Temperatura di ebollizione", "[°C]", nullptr, Formato::datoNumero},
                       {24, 25, "Densità relativa all'aria del gas o vapore", "[-]", nullptr, Formato::datoNumero},
                       {26, 27, "Temperatura di accensione", "[°C]", nullptr, Formato::datoNumero},
                       {28, 29, "Gruppo e classe di temperatura", "", nullptr, Formato::datoNumero},
                       {30, 32, "Note", "", nullptr, Formato::datoTesto}},
                      righeFoglioDati);
    s.stampa(9, "&L&8ZEPA - foglio dati&R&8Pagina &P di &N");
    return s;
}

Foglio Sorgenti() {
    Foglio s("Sorgenti");
    s.larghezza(1, 1, 1.5);
    s.larghezza(2, 9, 3);      // B:I  source of release
    s.larghezza(10, 11, 4.5);  // J:K  grade
    s.larghezza(12, 13, 4.8);  // L:M  release rate
    s.larghezza(14, 15, 3.5);  // N:O  at ground level
    s.larghezza(16, 17, 6);    // P:Q  substance
    s.larghezza(18, 19, 8);    // R, S temperatures
    s.larghezza(20, 24, 2.2);  // T:X  pressure
    s.larghezza(25, 27, 3.8);  // Y:AA degree of ventilation
    s.larghezza(28, 30, 3.5);  // AB:AD availability
    s.larghezza(31, 32, 5);    // AE:AF type of zone
    s.larghezza(33, 34, 4.5);  // AG:AH vertical extent
    s.larghezza(35, 36, 4.5);  // AI:AJ horizontal extent
    s.larghezza(37, 39, 6.5);  // AK:AM notes
    IntestazioneFoglioDati(s, "ELENCO DELLE SORGENTI DI EMISSIONE", "Foglio dati - foglio 2 di 2", {39, 25, 28, 33});
    TabellaFoglioDati(s,
                      {{2, 9, "Descrizione", "", "Sorgente di emissione", Formato::datoTesto},
                       {10, 11, "Grado di emissione", "", nullptr, Formato::datoNumero},
                       {12, 13, "Portata di emissione", "[kg/s]", nullptr, Formato::datoPortata},
                       {14, 15, "Emissione a livello del suolo", "", nullptr, Formato::datoNumero},
                       {16, 17, "Sostanza infiammabile", "", nullptr, Formato::datoNumero},
                       {18, 18, "Temperatura di efflusso", "[K]", "Condizioni operative", Formato::datoNumero},
                       {19, 19, "Temperatura operativa", "[K]", "Condizioni operative", Formato::datoNumero},
                       {20, 24, "Pressione assoluta", "[Pa]", "Condizioni operative", Formato::datoNumero},
                       {25, 27, "Grado", "", "Ventilazione", Formato::datoNumero},
                       {28, 30, "Disponibilità", "", "Ventilazione", Formato::datoNumero},
                       {31, 32, "Tipo di zona", "", "Zona pericolosa", Formato::datoNumero},
                       {33, 34, "Estensione verticale", "[m]", "Zona pericolosa", Formato::datoDecimali},
                       {35, 36, "Estensione orizzontale", "[m]", "Zona pericolosa", Formato::datoDecimali},
                       {37, 39, "Note", "", nullptr, Formato::datoTesto}},
                      righeFoglioDati);
    // A formula of the template's own: the count follows the rows filled.
    s.unisci(5, 31, 5, 36, "Sorgenti elencate:", Formato::didascaliaIntestazione);
    s.formula(5, 37, "=COUNTA(B10:B5000)", Formato::valoreIntestazione);
    s.stampa(9, "&L&8ZEPA - foglio dati&R&8Pagina &P di &N");
    return s;
}

}  // namespace

Cartella FoglioDati() {
    return {"Foglio dati - classificazione dei luoghi con pericolo di esplosione", {Sostanze(), Sorgenti()}};
}

}  // namespace modelli
