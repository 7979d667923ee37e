// libzip is loaded when a workbook is first read or written, never at start:
// the programs start and calculate without it, and every command that needs
// it fails with its reason and a failure status, no file written or changed.
// The programs run as processes with a broken library first on the search
// path, as a damaged installation would have it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "AvvioProva.h"
#include "FileProva.h"

namespace zepa::test {
namespace {

const QString soname = QStringLiteral(ZEPA_LIBZIP_SONAME);
const QString modelli = QStringLiteral(ZEPA_SHARE_DIR);
const QString caso = QStringLiteral(ZEPA_ESEMPI "/gas-propano.caso");

// The two ways the library can be unusable: a file that is no library, and
// a library without the functions.
struct Guasto {
    const char* nome;
    QString cartella;  // put first on the search path
    const char* motivo;
};

std::vector<Guasto> Guasti(const QTemporaryDir& dir) {
    const QString nonElf = dir.filePath(QStringLiteral("non-elf"));
    QDir().mkpath(nonElf);
    ScriviContenuto(nonElf + QLatin1Char('/') + soname, "non una libreria\n");
    return {
        {"file non ELF", nonElf, "impossibile caricare la libreria " ZEPA_LIBZIP_SONAME},
        {"senza funzioni", QStringLiteral(ZEPA_ZIP_SENZA_FUNZIONI),
         "la libreria " ZEPA_LIBZIP_SONAME " non è utilizzabile: manca la funzione zip_"},
    };
}

// The program and the tool start, and calculate a case, with no usable
// libzip: linked at start, the loader would stop them before main.
TEST(LibreriaZip, AvvioECalcoloSenzaLibreria) {
    QTemporaryDir dir;
    for (const Guasto& g : Guasti(dir)) {
        const EsitoAvvio calcolo =
            AvviaProgramma(QStringLiteral(ZEPA_CALCOLA), {QStringLiteral("--separatore"), QStringLiteral("."), caso},
                           dir.path(), g.cartella);
        EXPECT_EQ(calcolo.codice, 0) << g.nome << calcolo.err.toStdString();
#ifdef ZEPA_PROGRAMMA
        const QString casa = dir.filePath(QStringLiteral("casa-") + QLatin1String(g.nome));
        QDir().mkpath(casa);
        const EsitoAvvio avvio =
            AvviaProgramma(QStringLiteral(ZEPA_PROGRAMMA), {QStringLiteral("--prova-avvio")}, casa, g.cartella);
        EXPECT_EQ(avvio.codice, 0) << g.nome << avvio.err.toStdString();
#endif
    }
}

// Each command that reads or writes a workbook, with each unusable library:
// the reason on standard error, a failure status, the earlier output and the project
// untouched, nothing new beside them.
TEST(LibreriaZip, ComandiCheLaUsanoFalliscono) {
    QTemporaryDir dir;
    const QString uscite = dir.filePath(QStringLiteral("uscite"));
    const QString progetto = dir.filePath(QStringLiteral("progetto.zpr"));
    const QString tabella = dir.filePath(QStringLiteral("tabella.xlsx"));
    const QString uscita = uscite + QStringLiteral("/uscita.xlsx");
    ASSERT_TRUE(QDir().mkpath(uscite));
    ASSERT_TRUE(QFile::copy(modelli + QStringLiteral("/esempio.zpr"), progetto));
    QFile::setPermissions(progetto, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A real workbook to import: it is refused before any of it is read.
    ASSERT_TRUE(QFile::copy(modelli + QStringLiteral("/zepa.xlsx"), tabella));
    const QByteArray progettoPrima = Contenuto(progetto);

    const QString sep = QStringLiteral("--separatore");
    const struct {
        const char* nome;
        QStringList argomenti;
        int codice;  // the tool's status for this command's input or output refused
    } comandi[] = {
        {"foglio dati", {sep, ".", "--modelli", modelli, "--foglio-dati", uscita, caso}, 1},
        {"report", {sep, ".", "--modelli", modelli, "--report", uscita, caso}, 1},
        {"esporta", {sep, ",", "--progetto", progetto, "--esporta", uscita}, 1},
        {"importa", {sep, ",", "--progetto", progetto, "--importa", tabella}, 2},
    };
    for (const Guasto& g : Guasti(dir)) {
        for (const auto& c : comandi) {
            ScriviContenuto(uscita, copiaPrecedente);
            const std::string dove = std::string(g.nome) + " / " + c.nome;
            VerificaRifiuto(AvviaProgramma(QStringLiteral(ZEPA_CALCOLA), c.argomenti, dir.path(), g.cartella), c.codice,
                            g.motivo, uscita, dove);
            EXPECT_EQ(Contenuto(progetto), progettoPrima) << dove;
        }
    }
}

}  // namespace
}  // namespace zepa::test
