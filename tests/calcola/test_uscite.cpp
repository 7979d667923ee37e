// zepa-calcola's outputs under faults: an output that is an input, a link, a
// read-only file or folder, a full device; and case files that are not
// plain text lines.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "FileProva.h"
#include "StrumentoProva.h"

namespace {

using Uscita = zepa::test::EsitoStrumento;
using zepa::test::Contenuto;
using zepa::test::Esegui;
using zepa::test::ScriviContenuto;

const QString esempio = QStringLiteral(ZEPA_ESEMPI "/gas-propano.caso");
const QString modelli = QStringLiteral(ZEPA_SHARE_DIR);

// Every output option pointed at an input of the run, or at another output:
// refused before anything is computed (no result printed), status 2, and
// the input left byte for byte.
TEST(UsciteCalcola, UscitaCheEUnIngressoRifiutata) {
    QTemporaryDir dir;
    const QString caso = dir.filePath(QStringLiteral("caso.caso"));
    ASSERT_TRUE(QFile::copy(esempio, caso));
    const QString cartellaModelli = dir.filePath(QStringLiteral("modelli"));
    ASSERT_TRUE(QDir().mkpath(cartellaModelli));
    for (const char* m : {"zepa.xlsx", "zepa_SC.xlsx", "ZEPA_LIQ_NE.xlsx"})
        ASSERT_TRUE(QFile::copy(modelli + QLatin1Char('/') + QLatin1String(m),
                                cartellaModelli + QLatin1Char('/') + QLatin1String(m)));
    // Another name for the case: "..", and a link.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("sotto"))));
    const QString tramiteSu = dir.filePath(QStringLiteral("sotto/../caso.caso"));
    const QString collegamento = dir.filePath(QStringLiteral("collegato.caso"));
    ASSERT_TRUE(QFile::link(caso, collegamento));
    const QString altro = dir.filePath(QStringLiteral("altro.xlsx"));

    const struct {
        const char* nome;
        QStringList opzioni;
        QString protetto;  // the input that must stay as it was
    } casi[] = {
        {"--foglio-dati = caso", {QStringLiteral("--foglio-dati"), caso}, caso},
        {"--report = caso", {QStringLiteral("--report"), caso}, caso},
        {"--nota = caso", {QStringLiteral("--nota"), caso}, caso},
        {"--schema = caso", {QStringLiteral("--schema"), caso}, caso},
        {"--errori = caso", {QStringLiteral("--errori"), caso}, caso},
        {"--nota = caso per ..", {QStringLiteral("--nota"), tramiteSu}, caso},
        {"--schema = collegamento al caso", {QStringLiteral("--schema"), collegamento}, caso},
        {"--foglio-dati = modello di --modelli",
         {QStringLiteral("--modelli"), cartellaModelli, QStringLiteral("--foglio-dati"),
          cartellaModelli + QStringLiteral("/zepa.xlsx")},
         cartellaModelli + QStringLiteral("/zepa.xlsx")},
        {"--report = modello del report liquido",
         {QStringLiteral("--modelli"), cartellaModelli, QStringLiteral("--report"),
          cartellaModelli + QStringLiteral("/sotto/../ZEPA_LIQ_NE.xlsx")},
         cartellaModelli + QStringLiteral("/ZEPA_LIQ_NE.xlsx")},
        {"--report = --foglio-dati", {QStringLiteral("--report"), altro, QStringLiteral("--foglio-dati"), altro}, caso},
        {"--nota = --schema", {QStringLiteral("--nota"), altro, QStringLiteral("--schema"), altro}, caso},
    };
    for (const auto& k : casi) {
        const QByteArray prima = Contenuto(k.protetto);
        ASSERT_FALSE(prima.isEmpty()) << k.nome;
        QStringList args{QStringLiteral("--separatore"), QStringLiteral(".")};
        args << k.opzioni << caso;
        const Uscita u = Esegui(args);
        EXPECT_EQ(u.codice, 2) << k.nome << u.err;
        EXPECT_EQ(u.out, "") << k.nome;
        EXPECT_NE(u.err.find("nessun calcolo eseguito"), std::string::npos) << k.nome << u.err;
        EXPECT_EQ(Contenuto(k.protetto), prima) << k.nome;
        EXPECT_FALSE(QFileInfo::exists(altro)) << k.nome;
        EXPECT_TRUE(QFileInfo(collegamento).isSymLink()) << k.nome;
    }

    // A project given as its own output, by --salva-sorgente's case or by a
    // data sheet of all its sources.
    const QString progetto = dir.filePath(QStringLiteral("impianto.zpr"));
    ASSERT_TRUE(QFile::copy(modelli + QStringLiteral("/ZEPA.ZPR"), progetto));
    const QByteArray progettoPrima = Contenuto(progetto);
    for (const QStringList& args :
         {QStringList{QStringLiteral("--progetto"), progetto, QStringLiteral("--tutte"),
                      QStringLiteral("--foglio-dati"), progetto},
          QStringList{QStringLiteral("--progetto"), progetto, QStringLiteral("--sorgente"), QStringLiteral("x"),
                      QStringLiteral("--nota"), progetto},
          QStringList{QStringLiteral("--progetto"), progetto, QStringLiteral("--salva-sorgente"), caso,
                      QStringLiteral("--errori"), progetto}}) {
        const Uscita u = Esegui(args);
        EXPECT_EQ(u.codice, 2) << args.join(QLatin1Char(' ')).toStdString() << u.err;
        EXPECT_NE(u.err.find("il progetto"), std::string::npos) << u.err;
        EXPECT_EQ(Contenuto(progetto), progettoPrima);
    }
}

// An output that is a symbolic link: the link stays a link and its target
// receives the new file, for every writer.
TEST(UsciteCalcola, CollegamentoSimbolicoRestaEIlBersaglioCambia) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("consegne"))));
    const struct {
        const char* opzione;
        const char* nome;
        QByteArray inizio;  // what the new file starts with
    } casi[] = {
        {"--foglio-dati", "foglio.xlsx", "PK"},
        {"--report", "report.xlsx", "PK"},
        {"--nota", "nota.pdf", "%PDF"},
        {"--schema", "zona.svg", "<?xml"},
    };
    QStringList args{QStringLiteral("--separatore"), QStringLiteral("."), QStringLiteral("--modelli"), modelli};
    for (const auto& k : casi) {
        const QString bersaglio = dir.filePath(QStringLiteral("consegne/") + QLatin1String(k.nome));
        ASSERT_NO_THROW(ScriviContenuto(bersaglio, "vecchio"));
        ASSERT_TRUE(QFile::setPermissions(bersaglio, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ReadGroup | QFileDevice::WriteGroup));
        // A relative link, resolved from the link's own folder.
        const QString link = dir.filePath(QLatin1String(k.nome));
        ASSERT_EQ(::symlink((QStringLiteral("consegne/") + QLatin1String(k.nome)).toLocal8Bit().constData(),
                            link.toLocal8Bit().constData()),
                  0);
        args << QLatin1String(k.opzione) << link;
    }
    args << esempio;
    // What a run killed while writing the note left beside it, and the file
    // of a run still writing (this process): the first goes, the second stays.
    const QString avanzo = dir.filePath(QStringLiteral("consegne/.nota.pdf.zepa-999999999-k1"));
    const QString inCorso =
        dir.filePath(QStringLiteral("consegne/.nota.pdf.zepa-%1-k2").arg(QCoreApplication::applicationPid()));
    ASSERT_NO_THROW(ScriviContenuto(avanzo, "%PDF-1.4 a met"));
    ASSERT_NO_THROW(ScriviContenuto(inCorso, "%PDF-1.4 in corso"));
    const Uscita u = Esegui(args);
    ASSERT_EQ(u.codice, 0) << u.err;
    EXPECT_FALSE(QFileInfo::exists(avanzo));
    EXPECT_TRUE(QFileInfo::exists(inCorso));
    QFile::remove(inCorso);
    for (const auto& k : casi) {
        const QString link = dir.filePath(QLatin1String(k.nome));
        const QString bersaglio = dir.filePath(QStringLiteral("consegne/") + QLatin1String(k.nome));
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << k.nome;
        EXPECT_TRUE(Contenuto(bersaglio).startsWith(k.inizio)) << k.nome;
        // The target keeps the permissions it had (group-writable here).
        EXPECT_EQ(QFileInfo(bersaglio).permissions() & (QFileDevice::WriteGroup | QFileDevice::ReadOther),
                  QFileDevice::WriteGroup)
            << k.nome;
    }
    // Nothing else left beside them (no temporary file).
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("consegne"))).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

// A read-only output file, or one in a read-only folder, is refused before
// anything is computed and left as it was (also under root, which could
// write it); a folder in the output's place is called a folder.
TEST(UsciteCalcola, UscitaNonScrivibileRifiutata) {
    QTemporaryDir dir;
    const QString soloLettura = dir.filePath(QStringLiteral("sola-lettura.pdf"));
    ASSERT_NO_THROW(ScriviContenuto(soloLettura, "da conservare"));
    ASSERT_TRUE(QFile::setPermissions(soloLettura, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QString cartellaChiusa = dir.filePath(QStringLiteral("chiusa"));
    ASSERT_TRUE(QDir().mkpath(cartellaChiusa));
    ASSERT_NO_THROW(ScriviContenuto(cartellaChiusa + QStringLiteral("/foglio.xlsx"), "da conservare"));
    ASSERT_TRUE(QFile::setPermissions(cartellaChiusa, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString cartella = dir.filePath(QStringLiteral("una-cartella.svg"));
    ASSERT_TRUE(QDir().mkpath(cartella));

    const struct {
        const char* opzione;
        QString percorso;
        const char* motivo;
    } casi[] = {
        {"--nota", soloLettura, "sola lettura"},
        {"--foglio-dati", cartellaChiusa + QStringLiteral("/foglio.xlsx"), "sola lettura"},
        {"--report", cartellaChiusa + QStringLiteral("/nuovo.xlsx"), "sola lettura"},
        {"--schema", cartella, "è una cartella"},
        {"--nota", dir.filePath(QStringLiteral("manca/nota.pdf")), "non esiste"},
    };
    for (const auto& k : casi) {
        const Uscita u = Esegui(
            {QStringLiteral("--separatore"), QStringLiteral("."), QLatin1String(k.opzione), k.percorso, esempio});
        EXPECT_EQ(u.codice, 2) << k.opzione << u.err;
        EXPECT_EQ(u.out, "") << k.opzione;
        EXPECT_NE(u.err.find(k.motivo), std::string::npos) << k.opzione << u.err;
    }
    EXPECT_EQ(Contenuto(soloLettura), "da conservare");
    // Still read-only (WriteUser would say what root may do, not the bits).
    EXPECT_EQ(QFileInfo(soloLettura).permissions() &
                  (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              0);
    EXPECT_EQ(Contenuto(cartellaChiusa + QStringLiteral("/foglio.xlsx")), "da conservare");
    EXPECT_FALSE(QFileInfo::exists(cartellaChiusa + QStringLiteral("/nuovo.xlsx")));
    QFile::setPermissions(cartellaChiusa, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A full disk: the system's reason in Italian, never Qt's "(Unknown error)".
TEST(UsciteCalcola, DiscoPienoDettoInItaliano) {
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "/dev/full assente";
    for (const char* opzione : {"--nota", "--schema", "--foglio-dati"}) {
        const Uscita u = Esegui({QStringLiteral("--separatore"), QStringLiteral("."), QStringLiteral("--modelli"),
                                 modelli, QLatin1String(opzione), QStringLiteral("/dev/full"), esempio});
        EXPECT_NE(u.codice, 0) << opzione;
        EXPECT_NE(u.err.find("spazio esaurito sul disco"), std::string::npos) << opzione << u.err;
        EXPECT_EQ(u.err.find("Unknown"), std::string::npos) << u.err;
    }
}

// Case files: a byte-order mark is no part of the first name; a file with
// no line feed, or one huge line, is refused after a few kilobytes; a
// folder is said to be a folder.
TEST(UsciteCalcola, FileDiCasoConBomRigheLungheECartelle) {
    std::ifstream f(esempio.toStdString());
    std::ostringstream testo;
    testo << f.rdbuf();
    const std::string senzaCommento = testo.str().substr(testo.str().find("T_area="));
    const Uscita conBom = Esegui({QStringLiteral("--separatore"), QStringLiteral(".")}, "\xEF\xBB\xBF" + senzaCommento);
    EXPECT_EQ(conBom.codice, 0) << conBom.err;
    const Uscita senza = Esegui({QStringLiteral("--separatore"), QStringLiteral(".")}, senzaCommento);
    EXPECT_EQ(conBom.out, senza.out);

    const Uscita lunga =
        Esegui({QStringLiteral("--separatore"), QStringLiteral(".")}, "T_area=" + std::string(1 << 20, 'x') + "\n");
    EXPECT_EQ(lunga.codice, 2);
    EXPECT_NE(lunga.err.find("riga 1: più lunga di 4096 caratteri"), std::string::npos) << lunga.err;

    if (QFileInfo::exists(QStringLiteral("/dev/zero"))) {
        // Endless, with no line feed: refused at once, not read to the
        // memory's end.
        const Uscita zeri = Esegui({QStringLiteral("--separatore"), QStringLiteral("."), QStringLiteral("/dev/zero")});
        EXPECT_EQ(zeri.codice, 2);
        EXPECT_NE(zeri.err.find("più lunga di"), std::string::npos) << zeri.err;
    }
    QTemporaryDir dir;
    const Uscita cartella = Esegui({dir.path()});
    EXPECT_EQ(cartella.codice, 2);
    EXPECT_NE(cartella.err.find("è una cartella"), std::string::npos) << cartella.err;
    EXPECT_EQ(cartella.err.find("non trovato"), std::string::npos) << cartella.err;
    const Uscita manca = Esegui({dir.filePath(QStringLiteral("nessuno.caso"))});
    EXPECT_NE(manca.err.find("file non trovato"), std::string::npos) << manca.err;
}

}  // namespace
