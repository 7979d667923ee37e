// A new project: the sources listed, the initial case, and each kind of
// damaged template taking its own way without losing a file.
#include <QDir>
#include <QFile>
#include <functional>

#include "Azzeramenti.h"
#include "CampiAttesi.h"
#include "FileUscita.h"
#include "ProgettoProva.h"

using namespace zepa;
using namespace zepa::test;

namespace {

// The fixed text of the fatal box; for a template with a named defect, the message starts with
// this text, then a blank line, then the details.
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
    // The open project is the working copy, which NuovoProgetto makes as an exact copy of the
    // template.
    EXPECT_EQ(progetto().T_FileDiProgetto(), inst.CopiaDiLavoro());
    EXPECT_EQ(Contenuto(inst.CopiaDiLavoro()), Contenuto(inst.Modello()));

    // Nothing loaded: every input and option keeps its initial text; only the
    // fields bound to the cursors and the header copies have changed.
    const CasoCalcolo iniziale;
    // Names as CasoCalcolo::nomi() spells them; only the fields listed here may differ from a
    // default-constructed case.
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
    // Comparing through valore() by name checks every field of the case without naming each one.
    for (std::string_view nome : CasoCalcolo::nomi()) {
        if (std::find(cambiati.begin(), cambiati.end(), nome) == cambiati.end()) {
            EXPECT_EQ(caso.valore(nome), iniziale.valore(nome)) << nome;
        }
    }
    // T_TemperaturaAmbiente is not in the changed list, so "313" is its initial value; T_Sostanza
    // and t_GradoEmissione are in the list, set through the cursors.
    EXPECT_EQ(caso.T_TemperaturaAmbiente, "313");
    EXPECT_EQ(caso.T_Sostanza, "metano");
    EXPECT_EQ(caso.t_GradoEmissione, "continuo");

    // The header dialog is filled from the template's GENERALE row, and the case takes copies of
    // its texts.
    EXPECT_EQ(finestra.intestazione,
              (Intestazione{"Raffineria Nord S.p.A.", "Topping 2", "12/03/2024", "A", "ing. Rossi"}));
    EXPECT_EQ(caso.T_societa, "Raffineria Nord S.p.A.");
    EXPECT_EQ(caso.T_Esecutore, "ing. Rossi");

    // The padding spaces before "< Progetto" are part of the expected title.
    EXPECT_EQ(finestra.titolo,
              "ZEPA - il programma per la classificazione delle aree pericolose"
              "                              < Progetto: nuovo progetto>");
    EXPECT_EQ(finestra.fuoco, "T_area");
    // The wait box is shown before the data sections and closed before Salva calcolo is disabled;
    // the order is checked as well as the content.
    EXPECT_EQ(finestra.eventi,
              (std::vector<std::string>{"MostraAttendi(...preparazione del nuovo progetto...)",
                                        "MostraSezioniDati(true)", "ChiudiAttendi", "AbilitaSalvaCalcolo(false)"}));
    EXPECT_FALSE(progetto().terminazioneInCorso());
    // The cursors hold no connection: the working copy can be replaced at once.
    EXPECT_TRUE(QFile::rename(inst.CopiaDiLavoro(), inst.CopiaDiLavoro() + ".x"));
}

// A second NuovoProgetto loads the source named by the current description; an unknown name
// empties the inputs, even T_TemperaturaAmbiente, which started at "313".
TEST_F(NuovoProgettoTest, UnaDescrizioneGiaScrittaVieneCaricataOppureAzzeraGliInput) {
    progetto().NuovoProgetto();

    caso.T_DescrizioneSorgente = "Drenaggio liquido";
    progetto().NuovoProgetto();
    VerificaCampi(caso, {{"T_area", "Sala pompe"}, {"T_Sostanza", "toluene"}});

    caso.T_DescrizioneSorgente = "Sorgente non memorizzata";
    progetto().NuovoProgetto();
    VerificaCampi(caso,
                  {{"T_DescrizioneSorgente", ""}, {"T_area", ""}, {"cmb_Sostanza", ""}, {"T_TemperaturaAmbiente", ""}});
    EXPECT_TRUE(ambiente.eventi.empty());
}

// With GENERALE emptied, the dialog header becomes empty, but the case keeps the copies taken on
// the previous call, and no error is recorded.
TEST_F(NuovoProgettoTest, UnModelloSenzaIntestazioneSvuotaIlDialogoETieneLeCopie) {
    progetto().NuovoProgetto();
    EseguiSql(inst.Modello(), "DELETE FROM \"GENERALE\"");
    progetto().NuovoProgetto();

    EXPECT_EQ(finestra.intestazione, Intestazione{});
    EXPECT_EQ(caso.T_societa, "Raffineria Nord S.p.A.");
    EXPECT_TRUE(ambiente.eventi.empty());
}

// A NULL and an empty string both give an empty field, and the old T_Data text is overwritten
// rather than kept.
TEST_F(NuovoProgettoTest, UnValoreVuotoDellIntestazioneLasciaVuotoIlSuoCampo) {
    EseguiSql(inst.Modello(), "UPDATE \"GENERALE\" SET \"Data\" = NULL, \"Revisione\" = ''");
    caso.T_Data = "data di prima";
    progetto().NuovoProgetto();

    EXPECT_EQ(finestra.intestazione, (Intestazione{"Raffineria Nord S.p.A.", "Topping 2", "", "", "ing. Rossi"}));
    EXPECT_EQ(caso.T_Data, "");
    EXPECT_EQ(caso.T_Revisione, "");
}

// One damaged-installation case: guasta breaks files through the Installazione; codici are the
// expected recorded codes in order; messaggio and termina say whether a box appears and whether
// the program ends.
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

// gtest prints the case by its name instead of dumping the struct's bytes.
void PrintTo(const ModelloDifettoso& m, std::ostream* os) { *os << m.nome; }

class ModelloDifettosoTest : public ProgettoProva, public ::testing::WithParamInterface<ModelloDifettoso> {};

TEST_P(ModelloDifettosoTest, SegueLaSuaStradaSenzaPerdereFile) {
    const ModelloDifettoso& p = GetParam();
    p.guasta(inst);
    // A working copy left behind by an interrupted run must never reach the
    // template.
    ScriviContenuto(inst.CopiaDiLavoro(), "copia lasciata da un'esecuzione interrotta");
    // Existence and bytes are taken after the damage, so the checks below require NuovoProgetto
    // itself to leave the template alone.
    const bool cera = QFile::exists(inst.Modello());
    const QByteArray prima = Contenuto(inst.Modello());

    progetto().NuovoProgetto();

    EXPECT_EQ(ambiente.codici(), p.codici);
    if (p.messaggio && p.difetto) {
        // Before the program ends the user learns which file is damaged, how,
        // and that deleting it brings the shipped template back.
        ASSERT_EQ(ambiente.messaggi().size(), 1u);
        const std::string m = ambiente.messaggi().front();
        // rfind with position 0 returns 0 only when m begins with the fatal text followed by a
        // blank line.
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
        // The plain form is used when the case gives no defect text: the message is exactly
        // messaggioGrave, recorded first as an error and then shown with an error icon and only
        // OK.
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
    // The stale working copy is gone exactly when the program terminates; when it continues, a
    // working copy exists.
    EXPECT_EQ(QFile::exists(inst.CopiaDiLavoro()), !p.termina);
    // The template is neither lost nor truncated nor made up.
    EXPECT_EQ(QFile::exists(inst.Modello()), cera);
    EXPECT_EQ(Contenuto(inst.Modello()), prima);
    // Nor is any temporary file left behind.
    for (const QString& f : QDir(inst.cartella()).entryList(QDir::Files)) {
        EXPECT_TRUE(QStringList({"ZEPA.ZPR", "TMP.ZPR", "TEMPORANEO.ZPR"}).contains(f)) << f.toStdString();
    }
}

// The ASSERT ends only this helper, but it still marks the test failed if the file could not be
// removed.
void Rimuovi(const QString& f) { ASSERT_TRUE(QFile::remove(f)); }
// The result of remove is ignored, so the helper also works when the file does not yet exist.
void Sostituisci(const QString& f, const QByteArray& dati) {
    QFile::remove(f);
    ScriviContenuto(f, dati);
}
// The database is rebuilt from the given schema; one row is added to SOSTANZE, when its first
// column is Sostanza, and one to TIPO SORGENTE, so only the removed column makes the template
// fail.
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

// Template faults record 135-00-000 once; placeholder faults record 026-00-000 twice and end
// without a box; GeneraleSenzaRighe is the only case that records nothing and goes on.
// ModelloMancante and GeneraleSenzaColonna give no defect text, so they expect the plain message.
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

// Each instance is named after its nome, for example Progetto/ModelloDifettosoTest.SenzaSostanze/0
// shown as SenzaSostanze.
INSTANTIATE_TEST_SUITE_P(Progetto, ModelloDifettosoTest, ::testing::ValuesIn(modelliDifettosi),
                         [](const auto& nomeCaso) { return std::string(nomeCaso.param.nome); });

// A PROGETTO row without a description stops the listing with code 030-04-000: the two sources
// before it stay listed, and the row inserted after it never appears.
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

}  // namespace
