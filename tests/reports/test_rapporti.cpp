// The window's workbook commands without widgets: please-wait steps, messages,
// codes, the copies in the installation folder and what is opened.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "FileProva.h"
#include "AmbienteRegistrato.h"
#include "BancoFinestra.h"
#include "CasiReport.h"
#include "Esegui.h"
#include "LetturaXlsx.h"
#include "ApriDocumento.h"
#include "Rapporti.h"

namespace zepa::test {
namespace {

using Evento = AmbienteRegistrato::Evento;

// Stands in for the window and records each please-wait step in order; closing adds "<chiusa>", so
// a test can check that the window was closed and that closing came last.
class FinestraRegistrata : public FinestraAssente {
public:
    void MostraAttendi(const std::string& passo) override { passi.push_back(passo); }
    void ChiudiAttendi() override { passi.push_back("<chiusa>"); }
    std::vector<std::string> passi;
};

// Every message about a failed write starts with this text; the tests check it with rfind(…, 0),
// which only matches at position 0.
const std::string nonScritto = "Attenzione, non è stato possibile scrivere il file Excel:\n";
// Every such message ends with this text; the tests compare it against the message's tail.
const std::string nonEseguita = "\nL'operazione non potrà essere eseguita";

// Each test gets a fresh temporary folder, with an installation inside it whose templates come
// from the shared data folder, so copies written by one test never reach another.
class ComandiRapporti : public ::testing::Test {
protected:
    // If the installation folder cannot be prepared or the gas template is absent, the test stops
    // here instead of failing later for an unrelated reason.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        inst = Installazione(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
        ASSERT_TRUE(inst.PreparaCartella());
        ASSERT_TRUE(QFileInfo::exists(inst.ModelloReportGas()));
    }
    // A new Rapporti is built on every call from the current `caso`, so a case changed between
    // calls is the one the next command uses. Every instance shares the same recorders and
    // installation.
    Rapporti rapporti() { return Rapporti(caso, ambiente, finestra, inst, ',', apertura); }
    // Clears only what was recorded. Files written by earlier productions stay, which the failure
    // tests rely on.
    void azzera() {
        ambiente.eventi.clear();
        finestra.passi.clear();
        apertura.aperti.clear();
    }

    QTemporaryDir dir;
    // Empty until SetUp replaces it with the installation inside the temporary folder.
    Installazione inst{QString(), QString()};
    CasoCalcolo caso;
    AmbienteRegistrato ambiente;
    FinestraRegistrata finestra;
    AperturaRegistrata apertura;
};

// With no computed case, each of the four commands only shows an information message with an OK
// button: no please-wait window, nothing opened and no file written.
TEST_F(ComandiRapporti, SenzaCalcoloSoloIlMessaggio) {
    rapporti().CompilaFoglioDati();
    rapporti().ProduciReportCalcolo();
    const QString altrove = dir.filePath(QStringLiteral("altrove.xlsx"));
    EXPECT_FALSE(rapporti().SalvaFoglioDatiCome(altrove));
    EXPECT_FALSE(rapporti().SalvaReportCome(altrove));
    const auto messaggio = [](const char* testo) {
        return Evento{Evento::Tipo::Messaggio, testo, Icona::Informazione, Pulsanti::Ok};
    };
    EXPECT_EQ(ambiente.eventi,
              (std::vector<Evento>{
                  messaggio("Attenzione!\nper visualizzare il foglio dati è necessario eseguire il calcolo. "
                            "Scegliere il comando CALCOLO -> ESEGUI."),
                  messaggio("Attenzione!\nper visualizzare il report di calcolo è necessario eseguire il calcolo. "
                            "Scegliere il comando CALCOLO -> ESEGUI."),
                  messaggio("Attenzione!\nper salvare il foglio dati è necessario eseguire il calcolo. Scegliere "
                            "il comando CALCOLO -> ESEGUI."),
                  messaggio("Attenzione!\nper salvare il report di calcolo è necessario eseguire il calcolo. "
                            "Scegliere il comando CALCOLO -> ESEGUI.")}));
    EXPECT_TRUE(finestra.passi.empty());
    EXPECT_TRUE(apertura.aperti.empty());
    // Covers the three installation copies and the file chosen for "save as".
    for (const QString& f : {inst.FoglioDatiSalvato(), inst.ReportGasSalvato(), inst.ReportLiquidoSalvato(), altrove})
        EXPECT_FALSE(QFileInfo::exists(f));
}

// The expected steps are compared exactly, including the wording that differs between the gas
// report and the liquid report.
TEST_F(ComandiRapporti, ProduconoEApronoLeCopie) {
    caso = GasCalcolato(',');
    rapporti().CompilaFoglioDati();
    EXPECT_EQ(finestra.passi,
              (std::vector<std::string>{"...scrittura dei dati...", "...visualizzazione dei dati...", "<chiusa>"}));
    EXPECT_EQ(apertura.aperti, std::vector<QString>{inst.FoglioDatiSalvato()});

    azzera();
    rapporti().ProduciReportCalcolo();
    EXPECT_EQ(finestra.passi, (std::vector<std::string>{"...scrittura del report di calcolo...",
                                                        "...visualizzazione della report di calcolo...",
                                                        "...visualizza i dati...", "<chiusa>"}));
    EXPECT_EQ(apertura.aperti, std::vector<QString>{inst.ReportGasSalvato()});

    azzera();
    // Switching to a liquid case picks the liquid template and the liquid copy.
    caso = Liquido(',');
    rapporti().ProduciReportCalcolo();
    EXPECT_EQ(finestra.passi, (std::vector<std::string>{"...scrittura del report di calcolo...",
                                                        "...visualizzazione del report di calcolo...",
                                                        "...visualizza i dati...", "<chiusa>"}));
    EXPECT_EQ(apertura.aperti, std::vector<QString>{inst.ReportLiquidoSalvato()});
    EXPECT_TRUE(ambiente.eventi.empty());
    // The gas copy stays beside the liquid one.
    EXPECT_TRUE(QFileInfo::exists(inst.ReportGasSalvato()));
    // Sheet 3, cell B26 of the liquid copy holds the case's zone, which shows the copy was filled
    // from this case.
    const CartellaLetta l = LeggiXlsx(inst.ReportLiquidoSalvato());
    ASSERT_NE(l.cella(3, "B26"), nullptr) << l.errore;
    EXPECT_EQ(l.cella(3, "B26")->valore.toString().toStdString(), caso.T_zona);
}

// A state the reports do not know: the please-wait window opens and closes.
TEST_F(ComandiRapporti, StatoSconosciutoNonProduceNulla) {
    caso = GasCalcolato(',');
    // A state that neither the gas report nor the liquid report handles.
    caso.t_stato = "miscela";
    rapporti().ProduciReportCalcolo();
    // Only the writing step appears before the close; no message is shown and nothing is opened.
    EXPECT_EQ(finestra.passi, (std::vector<std::string>{"...scrittura del report di calcolo...", "<chiusa>"}));
    EXPECT_TRUE(ambiente.eventi.empty());
    EXPECT_TRUE(apertura.aperti.empty());
}

// A fill or save that fails tells the user, records the code and opens
// nothing: not even the copy an earlier production left, which stays whole.
TEST_F(ComandiRapporti, ProduzioneFallitaNonApreLaCopiaVecchia) {
    // Each helper returns a fault to apply after a first production has succeeded. This one
    // deletes the given file, for example a template.
    const auto rimuovi = [](const QString& f) { return [f] { QFile::remove(f); }; };
    // Replaces a template with the shared workbook, which has only two sheets, so a report that
    // needs sheet 3 cannot be filled.
    const auto unFoglio = [this](const QString& f) {
        return [f, this] {
            QFile::remove(f);
            QFile::copy(QStringLiteral(ZEPA_SHARE_DIR "/zepa.xlsx"), f);  // two sheets only
        };
    };
    // Puts a non-empty folder where the copy was, so the copy cannot be replaced.
    const auto cartellaAlPosto = [](const QString& f) {
        return [f] {
            QFile::remove(f);
            QDir().mkpath(f + QStringLiteral("/dentro"));
        };
    };
    // `copiaPrecedente` is false when the copy's path has become a folder, because then there is
    // no earlier content to compare.
    const struct {
        const char* nome;
        bool liquido;
        bool foglioDati;
        std::function<void()> guasto;
        QString copia;
        const char* codice;
        bool copiaPrecedente;
        const char* motivo;  // the reason the message gives
    } casi[] = {
        {"foglio dati senza modello", false, true, rimuovi(inst.ModelloFoglioDati()), inst.FoglioDatiSalvato(),
         "083-00-000", true, "modello illeggibile: "},
        {"foglio dati non sostituibile", false, true, cartellaAlPosto(inst.FoglioDatiSalvato()),
         inst.FoglioDatiSalvato(), "083-00-000", false, "è una cartella, non un file"},
        {"report gas senza modello", false, false, rimuovi(inst.ModelloReportGas()), inst.ReportGasSalvato(),
         "001-00-000", true, "file non trovato"},
        {"report liquido senza terzo foglio", true, false, unFoglio(inst.ModelloReportLiquido()),
         inst.ReportLiquidoSalvato(), "002-00-000", true, "manca il foglio 3"},
        {"report gas non sostituibile", false, false, cartellaAlPosto(inst.ReportGasSalvato()), inst.ReportGasSalvato(),
         "082-00-000", false, "è una cartella, non un file"},
    };
    // Each case: a first production that must raise no events, a reading of its copy, the fault, a
    // new description so that a second write would change the file, then a second production.
    for (const auto& k : casi) {
        azzera();
        caso = k.liquido ? Liquido(',') : GasCalcolato(',');
        Rapporti r = rapporti();
        const auto produci = [&] { k.foglioDati ? r.CompilaFoglioDati() : r.ProduciReportCalcolo(); };
        produci();  // an earlier production of the run
        ASSERT_TRUE(ambiente.eventi.empty()) << k.nome;
        const QByteArray vecchia = Contenuto(k.copia);
        ASSERT_FALSE(vecchia.isEmpty()) << k.nome;
        k.guasto();
        azzera();
        caso.T_DescrizioneSorgente = "un'altra sorgente";
        produci();
        // The failure must yield exactly one message, starting and ending with the fixed texts and
        // giving the case's reason, plus exactly one recorded code.
        ASSERT_EQ(ambiente.messaggi().size(), 1u) << k.nome;
        const std::string m = ambiente.messaggi()[0];
        EXPECT_EQ(m.rfind(nonScritto, 0), 0u) << k.nome << m;
        EXPECT_NE(m.find(k.motivo), std::string::npos) << k.nome << m;
        EXPECT_EQ(m.substr(m.size() - nonEseguita.size()), nonEseguita) << k.nome;
        EXPECT_EQ(ambiente.codici(), std::vector<std::string>{k.codice}) << k.nome;
        ASSERT_FALSE(ambiente.eventi.empty());
        // The first event carries the error icon.
        EXPECT_EQ(ambiente.eventi.front().icona, Icona::Errore) << k.nome;
        EXPECT_TRUE(apertura.aperti.empty()) << k.nome;
        ASSERT_FALSE(finestra.passi.empty());
        EXPECT_EQ(finestra.passi.back(), "<chiusa>") << k.nome;
        // When a template was broken, the copy from the first production must be byte-for-byte
        // unchanged.
        if (k.copiaPrecedente) {
            EXPECT_EQ(Contenuto(k.copia), vecchia) << k.nome;
        }
        // Restores the templates, and removes whatever stands at the copy's path, so that nothing
        // left by this case carries into the next one.
        ASSERT_TRUE(inst.PreparaCartella());  // the templates back for the next case
        QDir(k.copia).removeRecursively();
    }
}

// With the opener reporting failure, each document is still written. Two events are recorded: a
// warning giving the copy's path and one code per document.
TEST_F(ComandiRapporti, CopiaCheNonSiApre) {
    // Written but no program took it: the message says where the file is
    // and why it did not open, never that it could not be read.
    apertura.riesce = false;
    const struct {
        CasoCalcolo caso;
        bool foglioDati;
        QString copia;
        const char* codice;
    } casi[] = {
        {GasCalcolato(','), true, inst.FoglioDatiSalvato(), "095-04-000"},
        {GasCalcolato(','), false, inst.ReportGasSalvato(), "096-04-000"},
        {Liquido(','), false, inst.ReportLiquidoSalvato(), "097-04-000"},
    };
    for (const auto& k : casi) {
        azzera();
        caso = k.caso;
        k.foglioDati ? rapporti().CompilaFoglioDati() : rapporti().ProduciReportCalcolo();
        ASSERT_EQ(ambiente.eventi.size(), 2u);
        const std::string& m = ambiente.eventi[0].testo;
        EXPECT_EQ(m.rfind("Il file Excel è stato scritto in:\n" + k.copia.toStdString() + "\n", 0), 0u) << m;
        EXPECT_NE(m.find("nessun programma per i fogli di calcolo"), std::string::npos) << m;
        // The message must not suggest the file was unreadable, since it was written.
        EXPECT_EQ(m.find("leggere"), std::string::npos) << m;
        EXPECT_EQ(ambiente.eventi[0].icona, Icona::Avviso);
        EXPECT_EQ(ambiente.codici(), std::vector<std::string>{k.codice});
        // The copy exists as a regular file even though nothing opened it.
        EXPECT_TRUE(QFileInfo(k.copia).isFile());
        EXPECT_EQ(finestra.passi.back(), "<chiusa>");
    }
    // A copy that is gone cannot be shown either, whatever the opener says.
    apertura.riesce = true;
    azzera();
    QFile::remove(inst.FoglioDatiSalvato());
    EXPECT_FALSE(rapporti().MostraFoglioDati());
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"095-04-000"});
    EXPECT_TRUE(apertura.aperti.empty());
}

// Checks the whole text for each combination of format and grammatical gender. When the "save as"
// command name is empty, the closing advice drops the "conservarlo" clause and ends after "a
// mano".
TEST(ScrittoNonAperto, IlTestoConcordaConIlDocumentoEDiceDoveTrovarlo) {
    // The whole message of each document: the endings agree with its name,
    // the programs and the extension follow its format, and the command that
    // keeps it is named only for a document written where the user did not
    // choose.
    const QString percorso = QStringLiteral("/tmp/cartella con spazi/documento");
    // `cosa` is the subject that starts the message. `salvaConNome` is the quoted command name, or
    // empty when the document was written where the user chose.
    const struct {
        FormatoDocumento formato;
        GenereDocumento genere;
        const char* cosa;
        const char* salvaConNome;
        const char* atteso;
    } casi[] = {
        {FormatoDocumento::Xlsx, GenereDocumento::Maschile, "Il file Excel", "Salva con nome",
         "Il file Excel è stato scritto in:\n/tmp/cartella con spazi/documento\nma nessun programma per i fogli di "
         "calcolo lo ha aperto (nessuno è installato o associato ai file .xlsx). Aprirlo a mano, oppure conservarlo "
         "con \"Salva con nome\"."},
        {FormatoDocumento::Pdf, GenereDocumento::Femminile, "La nota di calcolo", "Salva nota di calcolo con nome",
         "La nota di calcolo è stata scritta in:\n/tmp/cartella con spazi/documento\nma nessun programma per i "
         "documenti PDF l'ha aperta (nessuno è installato o associato ai file .pdf). Aprirla a mano, oppure "
         "conservarla con \"Salva nota di calcolo con nome\"."},
        {FormatoDocumento::Pdf, GenereDocumento::Femminile, "La relazione di calcolo del progetto", "",
         "La relazione di calcolo del progetto è stata scritta in:\n/tmp/cartella con spazi/documento\nma nessun "
         "programma per i documenti PDF l'ha aperta (nessuno è installato o associato ai file .pdf). Aprirla a "
         "mano."},
    };
    for (const auto& k : casi)
        EXPECT_EQ(ScrittoNonAperto(k.formato, k.genere, k.cosa, percorso, k.salvaConNome), k.atteso) << k.cosa;
}

// Two productions in a row leave a single data-sheet copy in the installation folder. The filter
// on "zepa_." over every "*.xlsx*" name finds only zepa_.xlsx, so no temporary or leftover copy
// remains beside it.
TEST_F(ComandiRapporti, DueProduzioniUnaCopia) {
    caso = GasCalcolato(',');
    rapporti().CompilaFoglioDati();
    caso.T_DescrizioneSorgente = "seconda sorgente";
    rapporti().CompilaFoglioDati();
    EXPECT_TRUE(ambiente.eventi.empty());
    const QStringList copie = QDir(inst.cartella()).entryList({QStringLiteral("*.xlsx*")}, QDir::Files);
    EXPECT_EQ(copie.filter(QStringLiteral("zepa_.")), QStringList{QStringLiteral("zepa_.xlsx")});
    const CartellaLetta l = LeggiXlsx(inst.FoglioDatiSalvato());
    ASSERT_NE(l.cella(2, "B10"), nullptr) << l.errore;
    // Sheet 2, cell B10 holds the second description, so the second write replaced the first
    // copy's content.
    EXPECT_EQ(l.cella(2, "B10")->valore.toString(), QStringLiteral("seconda sorgente"));
}

}  // namespace
}  // namespace zepa::test
