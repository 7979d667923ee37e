// A stored source made current: the rows of its names, its stored factors,
// and the cursors re-attached after an editor.
#include <QFile>

#include "Azzeramenti.h"
#include "CampiAttesi.h"
#include "ProgettoProva.h"

using namespace zepa;
using namespace zepa::test;

namespace {

// ------------------------------------------------------------ stored sources

class CaricaSorgenteTest : public ProgettoProva {
protected:
    void Apri() {
        progetto().NuovoProgetto();
        ASSERT_TRUE(ambiente.eventi.empty());
    }
};

TEST_F(CaricaSorgenteTest, RendeCorrentiLeRigheDeiNomiETieneIFattoriMemorizzati) {
    Apri();
    Scegli("Flangia gas");
    VerificaCampi(caso, {{"T_DescrizioneSorgente", "Flangia gas"},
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
                         {"T_stato_lne_5", ""}});

    caso.T_zona = "zona 2";
    Scegli("Drenaggio liquido");
    VerificaCampi(caso, {{"T_Sostanza", "toluene"},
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
                         {"T_zona", ""}});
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
    Scegli("Flangia gas");
    Scegli("Sorgente con nomi vecchi");

    VerificaCampi(caso, {{"cmb_Sostanza", ""},
                         {"T_Sostanza", "metano"},
                         {"t_MassaMolecolare", "16,04"},
                         {"cmb_GradoEmissione", ""},
                         {"t_GradoEmissione", "continuo"},
                         // The stored factor is still loaded; the check of the
                         // inputs asks for the grade.
                         {"T_FattoreSicurezza", "0,7"},
                         {"cmb_Sorgente", "flangia"}});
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
        Scegli(descrizioni[i].toStdString());
        EXPECT_EQ(caso.T_DescrizioneSorgente, descrizioni[i].toStdString());
        // Of two rows with one description, the first is loaded.
        EXPECT_EQ(caso.T_area, "area " + std::to_string(i));
    }
    // The lookup ignores letter case; the stored spelling is shown.
    Scegli("FLANGIA GAS");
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
        Scegli("Flangia gas");
        Scegli(c.scritta);
        // The stored spelling is shown; an unknown description empties the inputs.
        EXPECT_EQ(caso.T_DescrizioneSorgente, c.trovata ? c.memorizzata : "");
        EXPECT_EQ(caso.T_area, c.trovata ? "area " + std::to_string(i) : "");
    }
    EXPECT_TRUE(ambiente.eventi.empty());
}

TEST_F(CaricaSorgenteTest, ValoriVuotiLascianoICampiComeSono) {
    Inserisci(inst.Modello(), "PROGETTO", {{"Sorgente", "Tutta vuota"}, {"Area", ""}, {"Luogo", ""}});
    Apri();
    Scegli("Flangia gas");
    const CasoCalcolo prima = caso;
    Scegli("Tutta vuota");

    // What AzzeraDatiSorgente empties stays empty, the rest keeps its value.
    VerificaCampi(caso, {{"T_DescrizioneSorgente", "Tutta vuota"},
                         {"T_area", ""},
                         {"T_ConfiguraEstensione", ""},
                         {"cmb_Sostanza", "propano"},
                         {"T_Sostanza", "propano"},
                         {"T_FattoreSicurezza", "0,7"},
                         {"c_luogo", "aperto"}});
    EXPECT_EQ(caso.T_TemperaturaAmbiente, prima.T_TemperaturaAmbiente);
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

    Scegli("Luogo con spazi");
    EXPECT_EQ(caso.c_luogo, "chiuso");
    EXPECT_TRUE(ambiente.eventi.empty());

    Scegli("Disponibilità errata");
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
    Scegli("Flangia gas");
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"029-04-000"});
    EXPECT_EQ(caso.T_Xo, "100");
    EXPECT_EQ(caso.T_area, "Area A");
    EXPECT_EQ(caso.T_stato_3, "");
}

TEST_F(CaricaSorgenteTest, DescrizioneSconosciutaAzzeraGliInputEVuotaNonFaNulla) {
    Apri();
    Scegli("Flangia gas");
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
    Scegli("Drenaggio liquido");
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
        Scegli("Drenaggio liquido");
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

}  // namespace
