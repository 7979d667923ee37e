// The end of the program: the changes carried back into the template, the
// folder cleaned, and a failed or interrupted copy that leaves it intact.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "CopiaSicura.h"
#include "FileUscita.h"
#include "ProgettoProva.h"

using namespace zepa;
using namespace zepa::test;

namespace {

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
    const QStringList altri{
        inst.percorso(QStringLiteral("ZEPA.ZPR.bak")),    inst.percorso(QStringLiteral("ZEPA.ZPR.1234567")),
        inst.percorso(QStringLiteral("TMP.ZPR.aB3xY9")),  inst.percorso(QStringLiteral("zepa.zpr.aB3xY9")),
        inst.percorso(QStringLiteral("ZEPA.ZPR.ab-cd1")), inst.percorso(QStringLiteral("ZEPA.ZPR.\u00e0bcdeF")),
        inst.percorso(QStringLiteral("XZEPA.ZPR.aB3xY9"))};
    for (const QString& f : altri) ScriviContenuto(f, "da tenere");
    // A folder named like a leftover is no file of a copy.
    const QString cartellaSimile = inst.percorso(QStringLiteral("ZEPA.ZPR.Ab12Cd"));
    ASSERT_TRUE(QDir().mkdir(cartellaSimile));
    const QByteArray modello = Contenuto(inst.Modello());

    EXPECT_EQ(RimuoviCopieInterrotte(inst.Modello()), 1);
    EXPECT_EQ(RimuoviCopieInterrotte(inst.CopiaDiLavoro()), 1);
    for (const QString& f : avanzi) EXPECT_FALSE(QFile::exists(f)) << f.toStdString();

    // The same leftovers, looked for in one pass as the start does.
    avanzi.clear();
    for (const QString& destinazione : {inst.Modello(), inst.CopiaDiLavoro()}) {
        QTemporaryFile interrotta(destinazione + QStringLiteral(".XXXXXX"));
        interrotta.setAutoRemove(false);
        ASSERT_TRUE(interrotta.open());
        avanzi << interrotta.fileName();
    }
    EXPECT_EQ(RimuoviCopieInterrotte(QStringList{inst.Modello(), inst.CopiaDiLavoro(), inst.ImmagineAvvio()}), 2);

    for (const QString& f : avanzi) EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    for (const QString& f : altri) EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
    EXPECT_TRUE(QFileInfo(cartellaSimile).isDir());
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
