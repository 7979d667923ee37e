#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <unistd.h>

#include "FileProva.h"
#include "AmbienteRegistrato.h"
#include "FileErrori.h"

using zepa::FileErrori;
using zepa::test::AmbienteRegistrato;
using zepa::test::Contenuto;
using Tipo = AmbienteRegistrato::Evento::Tipo;

namespace {

const QByteArray intestazione =
    QByteArray(88, '*') + "\r\n" +
    "*          ZEPA - FILE DI SPECIFICA DEGLI ERRORI   (C:\\PROGRAMMI\\ZEPA\\ZEPA.ERR         *\r\n" +
    QByteArray(88, '*') + "\r\n\r\n";

const std::string avviso = "Attenzione! non è possibile scrivere il file errori.\nL'operazione non può essere eseguita";

// Each test records into a folder of its own, with the messages and beeps
// kept by the recording environment.
class FileErroriTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    const QString p = dir.filePath("ZEPA.ERR");
    AmbienteRegistrato amb;
};

TEST_F(FileErroriTest, IntestazioneERigheNelFormatoAtteso) {
    FileErrori f(p, amb);
    f.CreaFileErrori();
    EXPECT_EQ(Contenuto(p), intestazione);
    EXPECT_EQ(intestazione.split('\n').at(1).size(), 89);  // 88 characters and the CR
    EXPECT_TRUE(amb.eventi.empty());                       // creating the file is silent

    f.ScriviErrore("098-01-000");
    f.ScriviErrore("003-01-000");
    const QByteArray contenuto = Contenuto(p);
    ASSERT_TRUE(contenuto.startsWith(intestazione));
    const QList<QByteArray> righe = contenuto.mid(intestazione.size()).split('\n');
    ASSERT_EQ(righe.size(), 3);  // two entries and what follows the last line feed
    EXPECT_TRUE(righe[2].isEmpty());
    const QRegularExpression forma(QStringLiteral("^\\d{3}-\\d{2}-000 {10}\\[[^#\\]]+#[^\\]]*\\S\\]\\r$"));
    EXPECT_TRUE(forma.match(QString::fromUtf8(righe[0])).hasMatch()) << righe[0].toStdString();
    EXPECT_TRUE(righe[0].startsWith("098-01-000          ["));
    EXPECT_TRUE(righe[1].startsWith("003-01-000          ["));
    EXPECT_TRUE(righe[0].contains(zepa::DataBreve().toUtf8()));

    // Each recorded failure is heard as two beeps and shows nothing.
    EXPECT_EQ(amb.eventi.size(), 4u);
    for (const auto& e : amb.eventi) EXPECT_EQ(e.tipo, Tipo::Beep);
}

TEST_F(FileErroriTest, UnNuovoAvvioCancellaLeRighePrecedenti) {
    FileErrori f(p, amb);
    f.CreaFileErrori();
    f.ScriviErrore("012-01-000");
    f.CreaFileErrori();
    EXPECT_EQ(Contenuto(p), intestazione);
}

TEST_F(FileErroriTest, UnFileDellaStessaLunghezzaVieneRiscritto) {
    {
        QFile altro(p);
        ASSERT_TRUE(altro.open(QIODevice::WriteOnly));
        ASSERT_EQ(altro.write(QByteArray(intestazione.size(), 'x')), intestazione.size());
    }
    FileErrori f(p, amb);
    f.CreaFileErrori();
    EXPECT_EQ(Contenuto(p), intestazione);
}

// A file holding the heading alone is kept as it is, but one that can no
// longer be written is still told at the start.
TEST_F(FileErroriTest, UnFileNonScrivibileEDettoAncheSeHaSoloLIntestazione) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only files";
    FileErrori f(p, amb);
    f.CreaFileErrori();
    ASSERT_EQ(Contenuto(p), intestazione);
    ASSERT_TRUE(QFile::setPermissions(p, QFileDevice::ReadOwner));
    f.CreaFileErrori();
    EXPECT_EQ(amb.messaggi().size(), 3u);  // header, its own code, the further attempt
    QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(FileErroriTest, CartellaMancanteAvvisaAlPiuDueVolteENonFallisce) {
    const QString manca = dir.filePath("manca/ZEPA.ERR");
    FileErrori f(manca, amb);

    f.ScriviErrore("098-01-000");
    EXPECT_EQ(amb.messaggi(), (std::vector<std::string>{avviso, avviso}));
    ASSERT_EQ(amb.eventi.size(), 3u);
    EXPECT_EQ(amb.eventi[0].tipo, Tipo::Beep);  // one beep, then the warnings
    EXPECT_EQ(amb.eventi[1].icona, zepa::Icona::Avviso);
    EXPECT_TRUE(amb.codici().empty());  // the recorder's own ScriviErrore is never called back

    amb.eventi.clear();
    f.CreaFileErrori();  // header, its own code, the further attempt
    EXPECT_EQ(amb.messaggi().size(), 3u);
    EXPECT_FALSE(QFile::exists(manca));
}

TEST_F(FileErroriTest, UnPercorsoCheEUnaCartellaNonVieneScritto) {
    FileErrori f(dir.path(), amb);
    f.ScriviErrore("098-01-000");
    EXPECT_EQ(amb.messaggi().size(), 2u);
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

}  // namespace
