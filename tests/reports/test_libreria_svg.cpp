// Qt SVG is loaded, through the program's own module, when an SVG is first
// drawn or written, never at start. With the module missing or broken the
// programs still start and calculate; every SVG file they are asked for fails
// with the reason and a failure status, the earlier file untouched; the start
// picture, which could not be drawn, is not kept for the next start.
// Each program runs as a copy in a folder laid out as an installation, with
// the broken module where the real one would be.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "AvvioProva.h"
#include "FileProva.h"

namespace zepa::test {
namespace {

const QString condivisa = QStringLiteral(ZEPA_SHARE_DIR);
const QString caso = QStringLiteral(ZEPA_ESEMPI "/gas-propano.caso");

// An installation with the programs copied into bin/, the shipped files
// beside them, and in the module's place whatever `modulo` names (nothing
// when empty).
struct Installazione {
    QString radice;
    QString calcola() const { return radice + QStringLiteral("/bin/zepa-calcola"); }
    QString programma() const { return radice + QStringLiteral("/bin/zepa"); }

    Installazione(const QString& r, const QString& modulo) : radice(r) {
        QDir().mkpath(radice + QStringLiteral("/bin"));
        QDir().mkpath(radice + QStringLiteral("/share"));
        const QString moduli = QDir::cleanPath(radice + QStringLiteral("/bin/" ZEPA_MODULI_DA_BIN));
        QDir().mkpath(moduli);
        if (!QFile::link(condivisa, radice + QStringLiteral("/share/zepa")) ||
            !QFile::copy(QStringLiteral(ZEPA_CALCOLA), calcola()))
            throw std::runtime_error("installazione di prova non preparata");
#ifdef ZEPA_PROGRAMMA
        if (!QFile::copy(QStringLiteral(ZEPA_PROGRAMMA), programma()))
            throw std::runtime_error("installazione di prova non preparata");
#endif
        if (!modulo.isEmpty() && !QFile::copy(modulo, moduli + QStringLiteral("/zepa_svg.so")))
            throw std::runtime_error("modulo di prova non copiato");
    }
};

// The ways the module can be unusable, each with the start of its reason.
struct Guasto {
    const char* nome;
    QString modulo;
    const char* motivo;
};

std::vector<Guasto> Guasti(const QTemporaryDir& dir) {
    const QString nonElf = dir.filePath(QStringLiteral("non-elf.so"));
    ScriviContenuto(nonElf, "non una libreria\n");
    return {
        {"mancante", QString(), "impossibile caricare il modulo "},
        {"file non ELF", nonElf, "impossibile caricare il modulo "},
        {"senza funzione", QStringLiteral(ZEPA_SVG_SENZA_FUNZIONE), "manca la funzione zepa_funzioni_svg"},
        {"altra versione", QStringLiteral(ZEPA_SVG_ALTRA_VERSIONE), "non è di questa versione del programma"},
    };
}

class LibreriaSvg : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Installazione installa(const Guasto& g) {
        return Installazione(dir.filePath(QStringLiteral("inst-") + QLatin1String(g.nome)), g.modulo);
    }
};

// The tool calculates a case; the program starts, says once why it could
// not draw, and keeps no start picture without its drawing: the next start
// with a sound module draws and keeps it.
TEST_F(LibreriaSvg, AvvioECalcoloSenzaModulo) {
    for (const Guasto& g : Guasti(dir)) {
        const Installazione inst = installa(g);
        const EsitoAvvio calcolo =
            AvviaProgramma(inst.calcola(), {QStringLiteral("--separatore"), QStringLiteral("."), caso}, dir.path());
        EXPECT_EQ(calcolo.codice, 0) << g.nome << calcolo.err.toStdString();
#ifdef ZEPA_PROGRAMMA
        const QString casa = dir.filePath(QStringLiteral("casa-") + QLatin1String(g.nome));
        const QString salvata = casa + QStringLiteral("/.local/share/zepa/AVVIO.IMG");
        QDir().mkpath(casa);
        const EsitoAvvio avvio = AvviaProgramma(inst.programma(), {QStringLiteral("--prova-avvio")}, casa);
        EXPECT_EQ(avvio.codice, 0) << g.nome << avvio.err.toStdString();
        EXPECT_EQ(avvio.err.count(QString::fromUtf8(g.motivo)), 1) << g.nome << avvio.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(salvata)) << g.nome;
        const EsitoAvvio sano = AvviaProgramma(QStringLiteral(ZEPA_PROGRAMMA), {QStringLiteral("--prova-avvio")}, casa);
        EXPECT_EQ(sano.codice, 0) << g.nome << sano.err.toStdString();
        EXPECT_TRUE(QFileInfo::exists(salvata)) << g.nome;
#endif
    }
}

// Each command that writes an SVG, with each unusable module: the reason on
// standard error, a failure status, the earlier file untouched, nothing new
// beside it.
TEST_F(LibreriaSvg, ComandiCheLoUsanoFalliscono) {
    const QString uscite = dir.filePath(QStringLiteral("uscite"));
    const QString uscita = uscite + QStringLiteral("/uscita.svg");
    const QString progetto = dir.filePath(QStringLiteral("progetto.zpr"));
    ASSERT_TRUE(QDir().mkpath(uscite));
    ASSERT_TRUE(QFile::copy(condivisa + QStringLiteral("/esempio.zpr"), progetto));
    QFile::setPermissions(progetto, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray progettoPrima = Contenuto(progetto);
    const QString sep = QStringLiteral("--separatore");
    const struct {
        const char* nome;
        QStringList argomenti;
    } comandi[] = {
        {"schema della zona", {sep, ".", "--schema", uscita, caso}},
        {"planimetria", {sep, ",", "--progetto", progetto, "--planimetria", uscita}},
    };
    // With the build's own module each command writes its SVG.
    for (const auto& c : comandi) {
        QFile::remove(uscita);
        const EsitoAvvio e = AvviaProgramma(QStringLiteral(ZEPA_CALCOLA), c.argomenti, dir.path());
        EXPECT_TRUE(e.codice == 0 || e.codice == 1) << c.nome << ": " << e.err.toStdString();
        EXPECT_TRUE(Contenuto(uscita).contains("<svg")) << c.nome;
    }
    for (const Guasto& g : Guasti(dir)) {
        const Installazione inst = installa(g);
        for (const auto& c : comandi) {
            ScriviContenuto(uscita, copiaPrecedente);
            const std::string dove = std::string(g.nome) + " / " + c.nome;
            VerificaRifiuto(AvviaProgramma(inst.calcola(), c.argomenti, dir.path()), 3, g.motivo, uscita, dove);
            EXPECT_EQ(Contenuto(progetto), progettoPrima) << dove;
        }
    }
}

}  // namespace
}  // namespace zepa::test
