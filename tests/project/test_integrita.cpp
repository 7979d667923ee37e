// Project files under faults: two writers at once, a lock left by a dead
// program, SQLite's log or journal left beside a file, a damaged page, cases
// that do not classify, and the template kept apart from every project.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "CartellaDiLavoro.h"
#include "CopiaDiLavoroRimasta.h"
#include "DatabaseProva.h"
#include "LetturaProgetto.h"
#include "ProgettoProva.h"
#include "StrumentoProva.h"

namespace zepa::test {
namespace {

// A gas source the test template's tables classify; numbers without a decimal
// separator, so that the case reads the same with either.
const std::vector<std::pair<std::string, std::string>> casoBase{
    {"T_DescrizioneSorgente", "Flangia FL-1"},
    {"T_area", "Area 1"},
    {"T_Sostanza", "propano"},
    {"t_stato", "gas o vapore in singola fase"},
    {"t_sorgente", "flangia"},
    {"t_GradoEmissione", "secondo"},
    {"T_FattoreSicurezza", "5E-01"},
    {"t_fattoreEfficaciaDescrizione", "buona"},
    {"T_FattoreEfficacia", "2"},
    {"C_livelloSuolo", "No"},
    {"c_luogo", "aperto"},
    {"C_DispVent", "buona"},
    {"T_ricambi", "3E-02"},
    {"T_TemperaturaAmbiente", "298"},
    {"T_Xo", "100"},
    {"T_stato_2", "25E+04"},
    {"T_stato_3", "293"},
    {"T_flagTeffTa", "Sì"},
    {"T_ConfiguraEstensione", "forma sferica"},
};

// The base case with some fields replaced, written to a file.
QString ScriviCaso(const QString& file, const std::vector<std::pair<std::string, std::string>>& cambi = {}) {
    std::ofstream f(file.toStdString());
    for (auto [nome, valore] : casoBase) {
        for (const auto& [n, v] : cambi)
            if (n == nome) valore = v;
        f << nome << '=' << valore << '\n';
    }
    return file;
}

std::vector<std::string> Descrizioni(const QString& file) {
    std::vector<std::string> d;
    LetturaProgetto lettura(file, ',');
    for (std::size_t i = 0; lettura.pronta() && i < lettura.righe(); ++i) d.push_back(lettura.descrizione(i).testo);
    return d;
}

bool Contiene(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Runs an SQL statement on a connection of its own that the caller keeps
// open while it copies the files, as another program in the middle of its work.
class Connessione {
public:
    explicit Connessione(const QString& file) : nome_(QStringLiteral("prova_%1").arg(++contatore_)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome_);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
    }
    ~Connessione() {
        QSqlDatabase::database(nome_, false).close();
        QSqlDatabase::removeDatabase(nome_);
    }
    void sql(const QString& testo, const QVariantList& valori = {}) {
        QSqlQuery q(QSqlDatabase::database(nome_, false));
        ASSERT_TRUE(q.prepare(testo)) << testo.toStdString();
        for (const QVariant& v : valori) q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << testo.toStdString();
        while (q.next()) {
        }
    }

private:
    QString nome_;
    static inline int contatore_ = 0;
};

bool Copia(const QString& da, const QString& a) {
    QFile::remove(a);
    return QFile::copy(da, a);
}

// ------------------------------------------------------ SQLite's log and journal

class GiornaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        CreaModello(originale);
    }
    // No file of SQLite beside the project, and the project in rollback mode.
    void NienteAccanto(const QString& file) {
        for (const char* coda : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(QFileInfo::exists(file + QLatin1String(coda))) << coda;
        const QByteArray h = Contenuto(file).left(20);
        ASSERT_EQ(h.size(), 20);
        EXPECT_EQ(h.at(18), 1);
        EXPECT_EQ(h.at(19), 1);
    }
    QTemporaryDir dir;
    const QString originale = dir.filePath("originale.zpr");
    const QString progetto = dir.filePath("impianto.zpr");
};

// A project another program left in WAL mode, a stored source still in its
// log: the source is read, a new one stored beside it, and the log folded in
// rather than replayed over the new file.
TEST_F(GiornaleTest, RegistroWalCompletatoPrimaDiCopiare) {
    {
        Connessione c(originale);
        c.sql(QStringLiteral("PRAGMA journal_mode=WAL"));
        c.sql(QStringLiteral("INSERT INTO PROGETTO (Sorgente) VALUES ('Solo nel registro')"));
        ASSERT_TRUE(QFileInfo(originale + "-wal").size() > 0);
        ASSERT_TRUE(Copia(originale, progetto));
        ASSERT_TRUE(Copia(originale + "-wal", progetto + "-wal"));
    }
    const EsitoStrumento e =
        Esegui({"--separatore", ",", "--progetto", progetto, "--salva-sorgente", ScriviCaso(dir.filePath("a.caso"))});
    EXPECT_EQ(e.codice, 0) << e.err;
    NienteAccanto(progetto);
    const auto d = Descrizioni(progetto);
    EXPECT_TRUE(Contiene(d, "Solo nel registro"));
    EXPECT_TRUE(Contiene(d, "Flangia FL-1"));
}

// A writer killed in the middle of a transaction leaves a hot journal and a
// half-written file: the journal is rolled back before anything is read, so
// that no uncommitted row is ever classified; a read-only such file is refused.
TEST_F(GiornaleTest, GiornaleCaldoAnnullatoORifiutato) {
    {
        Connessione c(originale);
        c.sql(QStringLiteral("PRAGMA cache_size=5"));
        c.sql(QStringLiteral("BEGIN"));
        for (int i = 0; i < 200; ++i)
            c.sql(QStringLiteral("INSERT INTO PROGETTO (Sorgente, Area) VALUES (?, ?)"),
                  {QStringLiteral("Mai confermata %1").arg(i), QString(1000, QLatin1Char('x'))});
        ASSERT_TRUE(QFileInfo(originale + "-journal").size() > 0);
        ASSERT_TRUE(Copia(originale, progetto));
        ASSERT_TRUE(Copia(originale + "-journal", progetto + "-journal"));
        c.sql(QStringLiteral("ROLLBACK"));
    }
    const QString solaLettura = dir.filePath("sola.zpr");
    ASSERT_TRUE(Copia(progetto, solaLettura));
    ASSERT_TRUE(Copia(progetto + "-journal", solaLettura + "-journal"));

    const EsitoStrumento tutte = Esegui({"--separatore", ",", "--progetto", progetto, "--tutte"});
    EXPECT_EQ(tutte.codice, 0) << tutte.err;
    EXPECT_EQ(tutte.out.find("Mai confermata"), std::string::npos);
    EXPECT_NE(tutte.out.find("Flangia gas"), std::string::npos) << tutte.out;
    NienteAccanto(progetto);

    // Nobody may finish it: refused, the file named, nothing read.
    QFile::setPermissions(solaLettura, QFile::ReadOwner);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const EsitoStrumento rifiutato = Esegui({"--separatore", ",", "--progetto", solaLettura, "--tutte"});
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    EXPECT_NE(rifiutato.codice, 0);
    EXPECT_NE(rifiutato.err.find(solaLettura.toStdString()), std::string::npos) << rifiutato.err;
    EXPECT_EQ(rifiutato.out.find("Mai confermata"), std::string::npos);
}

// ------------------------------------------------------------- a damaged page

TEST(PaginaDanneggiata, RifiutataOgniVoltaSenzaScrivereNulla) {
    QTemporaryDir dir;
    const QString file = dir.filePath("danneggiato.zpr");
    CreaModello(file);
    for (int i = 0; i < 150; ++i) Inserisci(file, "PROGETTO", SorgenteGas(QStringLiteral("Sorgente %1").arg(i)));
    // A page near the end, in the middle of the stored sources.
    QByteArray dati = Contenuto(file);
    const int pagina = 4096;
    const qsizetype inizio = (dati.size() / pagina - 3) * pagina;
    ASSERT_GT(inizio, pagina);
    for (qsizetype i = inizio + 8; i < inizio + pagina; i += 7) dati[i] = static_cast<char>(0xA5);
    QFile::remove(file);
    ScriviContenuto(file, dati);

    const QString foglio = dir.filePath("foglio.xlsx");
    for (int volta = 0; volta < 50; ++volta) {
        SCOPED_TRACE(volta);
        const EsitoStrumento e = Esegui({"--separatore", ",", "--progetto", file, "--tutte", "--foglio-dati", foglio});
        ASSERT_NE(e.codice, 0);
        ASSERT_FALSE(QFileInfo::exists(foglio));
        ASSERT_NE(e.err.find(file.toStdString()), std::string::npos) << e.err;
        ASSERT_NE(e.err.find("danneggiato"), std::string::npos) << e.err;
    }
    EXPECT_EQ(Contenuto(file), dati);
}

// ------------------------------------------------------------- two writers

// Two zepa-calcola processes on one file at the same time: each source is
// either kept or refused with an exit status that says so; never reported
// stored and then lost.
TEST(DueScrittori, NessunaSorgenteDichiarataMemorizzataVaPersa) {
    QTemporaryDir dir;
    for (int giro = 0; giro < 4; ++giro) {
        SCOPED_TRACE(giro);
        const QString file = dir.filePath(QStringLiteral("impianto%1.zpr").arg(giro));
        CreaModello(file);
        std::vector<std::unique_ptr<QProcess>> processi;
        for (int i = 0; i < 3; ++i) {
            const QString descrizione = QStringLiteral("Flangia %1-%2").arg(giro).arg(i);
            const QString caso = ScriviCaso(dir.filePath(QStringLiteral("caso%1-%2.caso").arg(giro).arg(i)),
                                            {{"T_DescrizioneSorgente", descrizione.toStdString()}});
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral(ZEPA_CALCOLA), {"--separatore", ",", "--progetto", file, "--salva-sorgente", caso});
            processi.push_back(std::move(p));
        }
        const auto d = [&] {
            for (auto& p : processi) EXPECT_TRUE(p->waitForFinished(60000));
            return Descrizioni(file);
        }();
        for (std::size_t i = 0; i < processi.size(); ++i) {
            const std::string descrizione = "Flangia " + std::to_string(giro) + "-" + std::to_string(i);
            const std::string out = processi[i]->readAllStandardOutput().toStdString();
            const std::string err = processi[i]->readAllStandardError().toStdString();
            if (processi[i]->exitCode() == 0) {
                EXPECT_EQ(out, "memorizzata=" + descrizione + "\n");
                EXPECT_TRUE(Contiene(d, descrizione)) << descrizione << " reported stored, then lost";
            } else {
                EXPECT_EQ(out, "");
                EXPECT_NE(err.find("in uso"), std::string::npos) << err;
                EXPECT_FALSE(Contiene(d, descrizione));
            }
        }
        EXPECT_FALSE(QFileInfo::exists(file + ".lck"));
    }
}

// A lock whose program is gone is taken over; a live one (here the window's,
// holding the project open) makes the tool give up, naming the holder.
class BloccoDelProgettoTest : public ProgettoProva {};

TEST_F(BloccoDelProgettoTest, BloccoMortoRipresoBloccoVivoNominato) {
    const QString file = dir.filePath("impianto.zpr");
    CreaModello(file);
    const QString primo = ScriviCaso(dir.filePath("a.caso"));
    {
        // What QLockFile writes: pid, program, host; that process is long gone.
        QFile blocco(file + ".lck");
        ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
        blocco.write(QByteArray("2147483600\nzepa-calcola\n") + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    const EsitoStrumento ripreso = Esegui({"--separatore", ",", "--progetto", file, "--salva-sorgente", primo});
    EXPECT_EQ(ripreso.codice, 0) << ripreso.err;
    EXPECT_FALSE(QFileInfo::exists(file + ".lck"));

    ASSERT_TRUE(progetto().ApriProgettoEsistente(file));
    const QByteArray prima = Contenuto(file);
    const QString altro = ScriviCaso(dir.filePath("b.caso"), {{"T_DescrizioneSorgente", "Flangia FL-2"}});
    const EsitoStrumento rifiutato = Esegui({"--separatore", ",", "--progetto", file, "--salva-sorgente", altro});
    EXPECT_EQ(rifiutato.codice, 1);
    EXPECT_EQ(rifiutato.out, "");
    EXPECT_NE(rifiutato.err.find("in uso"), std::string::npos) << rifiutato.err;
    EXPECT_NE(rifiutato.err.find(std::to_string(QCoreApplication::applicationPid())), std::string::npos)
        << rifiutato.err;
    EXPECT_EQ(Contenuto(file), prima);

    // Ended, the window lets the file go.
    progetto().ChiudiProgramma();
    EXPECT_FALSE(QFileInfo::exists(file + ".lck"));
    EXPECT_EQ(Esegui({"--separatore", ",", "--progetto", file, "--salva-sorgente", altro}).codice, 0);
}

// ------------------------------------------------------ cases that do not classify

TEST(SalvaSorgenteNonClassificabile, RifiutataEIlProgettoNonCambia) {
    QTemporaryDir dir;
    const QString file = dir.filePath("impianto.zpr");
    CreaModello(file);
    const QByteArray prima = Contenuto(file);
    struct Caso {
        const char* nome;
        const char* separatore;
        std::vector<std::pair<std::string, std::string>> cambi;
    };
    const Caso casi[] = {
        {"ricambi nan", ",", {{"T_ricambi", "nan"}}},           {"ricambi zero", ",", {{"T_ricambi", "0"}}},
        {"ricambi negativi", ",", {{"T_ricambi", "-3E-02"}}},   {"ricambi infiniti", ",", {{"T_ricambi", "1e999"}}},
        {"virgola con il punto", ".", {{"T_ricambi", "0,03"}}}, {"concentrazione zero", ",", {{"T_Xo", "0"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString caso = ScriviCaso(dir.filePath("caso.caso"), c.cambi);
        const EsitoStrumento e = Esegui({"--separatore", c.separatore, "--progetto", file, "--salva-sorgente", caso});
        EXPECT_NE(e.codice, 0) << e.out;
        EXPECT_EQ(e.out, "");
        EXPECT_NE(e.err.find("non memorizzata"), std::string::npos) << e.err;
        EXPECT_EQ(Contenuto(file), prima);
    }
    // The same case, classifiable, is stored; the names as typed, letter
    // case aside, are stored as the tables write them.
    const QString buono =
        ScriviCaso(dir.filePath("buono.caso"), {{"t_sorgente", "FLANGIA"}, {"T_Sostanza", "Propano"}});
    const EsitoStrumento e = Esegui({"--separatore", ",", "--progetto", file, "--salva-sorgente", buono});
    EXPECT_EQ(e.codice, 0) << e.err;
    LetturaProgetto lettura(file, ',');
    CasoCalcolo letto;
    ASSERT_TRUE(lettura.Caso(*lettura.TrovaSorgente("Flangia FL-1"), letto));
    EXPECT_EQ(letto.cmb_Sorgente, "flangia");
    EXPECT_EQ(letto.cmb_Sostanza, "propano");
}

// ------------------------------------------------------ leftovers of killed runs

TEST(AvanziDiEsecuzioniInterrotte, RimossiSeIlLoroScrittoreNonCePiu) {
    QTemporaryDir dir;
    const QString file = dir.filePath("impianto.zpr");
    CreaModello(file);
    // A killed run's temporary folder, its lock left by a dead process; and a
    // temporary file beside the project from an interrupted replacement.
    const QString rimasta = QDir::temp().filePath(CartellaDiLavoro::Prefisso() + "Zz9Yy8");
    ASSERT_TRUE(QDir().mkpath(rimasta));
    ScriviContenuto(rimasta + "/prova.zpr", Contenuto(file));
    ScriviContenuto(rimasta + "/esecuzione.lck",
                    QByteArray("2147483600\nzepa-calcola\n") + QSysInfo::machineHostName().toUtf8() + "\n");
    ScriviContenuto(file + ".aB3xY9", Contenuto(file));

    const EsitoStrumento e =
        Esegui({"--separatore", ",", "--progetto", file, "--salva-sorgente", ScriviCaso(dir.filePath("a.caso"))});
    EXPECT_EQ(e.codice, 0) << e.err;
    EXPECT_FALSE(QFileInfo::exists(rimasta));
    EXPECT_FALSE(QFileInfo::exists(file + ".aB3xY9"));
    // Nothing of this run stays behind either.
    EXPECT_TRUE(QDir::temp()
                    .entryList({CartellaDiLavoro::Prefisso() + "*"}, QDir::Dirs | QDir::NoDotAndDotDot)
                    .filter(QStringLiteral("Zz9Yy8"))
                    .isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList({"impianto.zpr*"}, QDir::Files), QStringList{"impianto.zpr"});
}

// ------------------------------------------------------ the shipped examples

// The README's own use: the shipped example cases stored into a project made
// from the shipped template, then classified from it to the very results the
// case files give.
TEST(EsempiDistribuiti, SiMemorizzanoESiRiclassificanoUguali) {
    const QString modello = QStringLiteral(ZEPA_SHARE_DIR "/ZEPA.ZPR");
    if (!QFile::exists(modello)) GTEST_SKIP() << "template not built";
    QTemporaryDir dir;
    const QString file = dir.filePath("impianto.zpr");
    ASSERT_TRUE(QFile::copy(modello, file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    for (const char* esempio : {"gas-propano.caso", "liquido-toluene.caso"}) {
        SCOPED_TRACE(esempio);
        const QString caso = QStringLiteral(ZEPA_ESEMPI "/") + QLatin1String(esempio);
        const EsitoStrumento salvato = Esegui({"--separatore", ".", "--progetto", file, "--salva-sorgente", caso});
        ASSERT_EQ(salvato.codice, 0) << salvato.err;
        ASSERT_EQ(salvato.out.rfind("memorizzata=", 0), 0u);
        const std::string descrizione = salvato.out.substr(12, salvato.out.size() - 13);
        const EsitoStrumento diretto = Esegui({"--separatore", ".", caso});
        const EsitoStrumento riletto =
            Esegui({"--separatore", ".", "--progetto", file, "--sorgente", QString::fromStdString(descrizione)});
        EXPECT_EQ(diretto.codice, 0) << diretto.err;
        EXPECT_EQ(riletto.codice, 0) << riletto.err;
        EXPECT_EQ(riletto.out, diretto.out);
    }
}

// ------------------------------------------------------ the template kept apart

class ModelloSeparatoTest : public ProgettoProva {
protected:
    void SetUp() override {
        ProgettoProva::SetUp();
        file = dir.filePath("impianto.zpr");
        CreaModello(file);
        Inserisci(file, "PROGETTO", SorgenteGas("Sorgente dell'impianto"));
        modello = Contenuto(inst.Modello());
    }
    // The user's work on the open project: a substance and a source.
    void Lavora() {
        Inserisci(inst.CopiaDiLavoro(), "SOSTANZE", {{"Sostanza", "butano"}, {"Massa molecolare", 58.12}});
        Inserisci(inst.CopiaDiLavoro(), "PROGETTO", SorgenteGas("Aggiunta nel progetto"));
    }
    QString file;
    QByteArray modello;
};

TEST_F(ModelloSeparatoTest, ApertoEFineLascianoIlModelloComE) {
    ASSERT_TRUE(progetto().ApriProgettoEsistente(file));
    Lavora();
    EXPECT_TRUE(progetto().ModificheDaSalvare());
    progetto().ChiudiProgramma();
    EXPECT_EQ(Contenuto(inst.Modello()), modello);
    EXPECT_FALSE(QFileInfo::exists(inst.CopiaDiLavoro()));
    EXPECT_FALSE(QFileInfo::exists(inst.OrigineCopiaDiLavoro()));
}

TEST_F(ModelloSeparatoTest, UnNuovoProgettoNonPortaLeSueSorgentiNelModello) {
    progetto().NuovoProgetto();
    EXPECT_FALSE(progetto().ModificheDaSalvare());
    Lavora();
    // Its sources would be lost: the window asks to save them to a file.
    EXPECT_TRUE(progetto().ModificheDaSalvare());
    progetto().ChiudiProgramma();
    // The substance carries over, the source does not.
    NuovaEsecuzione();
    progetto().NuovoProgetto();
    const auto chiavi = progetto().cursori().T_Sostanza.chiavi();
    EXPECT_NE(std::find(chiavi.begin(), chiavi.end(), "butano"), chiavi.end());
    EXPECT_EQ(progetto().elencoSorgenti(), (std::vector<std::string>{"Flangia gas", "Drenaggio liquido"}));
    EXPECT_EQ(Contenuto(inst.Modello()).indexOf("Aggiunta nel progetto"), -1);
}

// Killed with a project file open: the next start names that file and saves
// the work there (yes) or keeps it aside (no); the template never changes.
TEST_F(ModelloSeparatoTest, IlRecuperoSalvaNelFileDelProgettoMaiNelModello) {
    for (const Risposta risposta : {Risposta::Si, Risposta::No}) {
        SCOPED_TRACE(risposta == Risposta::Si ? "Sì" : "No");
        NuovaEsecuzione();
        const QByteArray primaDelFile = Contenuto(file);
        ASSERT_TRUE(progetto().ApriProgettoEsistente(file));
        Lavora();
        const QByteArray lavoro = Contenuto(inst.CopiaDiLavoro());
        NuovaEsecuzione();  // killed: no "&Fine"

        ambiente.risposte = {risposta};
        RecuperaCopiaDiLavoro(inst, ambiente);
        ASSERT_EQ(ambiente.messaggi().size(), 1u);
        EXPECT_NE(ambiente.messaggi()[0].find(QDir::toNativeSeparators(file).toStdString()), std::string::npos);
        EXPECT_EQ(Contenuto(inst.Modello()), modello);
        EXPECT_FALSE(QFileInfo::exists(inst.CopiaDiLavoro()));
        EXPECT_FALSE(QFileInfo::exists(inst.OrigineCopiaDiLavoro()));
        const QStringList aParte = QDir(inst.cartella()).entryList({"TEMPORANEO-*.ZPR"}, QDir::Files);
        if (risposta == Risposta::Si) {
            EXPECT_EQ(Contenuto(file), lavoro);
            EXPECT_TRUE(aParte.isEmpty());
        } else {
            EXPECT_EQ(Contenuto(file), primaDelFile);
            ASSERT_EQ(aParte.size(), 1);
            EXPECT_EQ(Contenuto(inst.percorso(aParte.front())), lavoro);
            QFile::remove(inst.percorso(aParte.front()));
        }
    }
}

// A source stored into the file by another program after the killed run
// opened it is not overwritten by the recovery.
TEST_F(ModelloSeparatoTest, IlRecuperoNonSovrascriveUnFileCambiato) {
    ASSERT_TRUE(progetto().ApriProgettoEsistente(file));
    Lavora();
    NuovaEsecuzione();
    Inserisci(file, "PROGETTO", SorgenteGas("Memorizzata da un altro programma"));
    const QByteArray cambiato = Contenuto(file);

    ambiente.risposte = {Risposta::Si};
    RecuperaCopiaDiLavoro(inst, ambiente);
    EXPECT_EQ(Contenuto(file), cambiato);
    EXPECT_EQ(Contenuto(inst.Modello()), modello);
    EXPECT_EQ(QDir(inst.cartella()).entryList({"TEMPORANEO-*.ZPR"}, QDir::Files).size(), 1);
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"180-03-000"});
}

// "Sal&va progetto" over a file someone changed since it was opened: the user
// chooses; cancel keeps the file, another name saves there.
TEST_F(ModelloSeparatoTest, SalvaSuUnFileCambiatoChiede) {
    ASSERT_TRUE(progetto().ApriProgettoEsistente(file));
    Lavora();
    Inserisci(file, "PROGETTO", SorgenteGas("Memorizzata da un altro programma"));
    const QByteArray cambiato = Contenuto(file);

    ambiente.risposte = {Risposta::Annulla};
    EXPECT_FALSE(progetto().SalvaProgetto(file));
    ASSERT_EQ(ambiente.eventi.size(), 1u);
    EXPECT_EQ(ambiente.eventi[0].pulsanti, Pulsanti::SiNoAnnulla);
    EXPECT_EQ(Contenuto(file), cambiato);

    finestra.altroNome = dir.filePath("altro.zpr");
    ambiente.risposte = {Risposta::No};
    EXPECT_TRUE(progetto().SalvaProgetto(file));
    EXPECT_EQ(Contenuto(file), cambiato);
    EXPECT_EQ(Contenuto(finestra.altroNome), Contenuto(inst.CopiaDiLavoro()));
    EXPECT_EQ(progetto().fileProgettoAperto(), QFileInfo(finestra.altroNome).absoluteFilePath());
    // The old file's lock went with it; the new one's is held.
    EXPECT_FALSE(QFileInfo::exists(file + ".lck"));
    EXPECT_TRUE(QFileInfo::exists(finestra.altroNome + ".lck"));

    // Unchanged since: saved without a question.
    ambiente = AmbienteRegistrato{};
    EXPECT_TRUE(progetto().SalvaProgetto(finestra.altroNome));
    EXPECT_TRUE(ambiente.eventi.empty());
}

}  // namespace
}  // namespace zepa::test
