// A library opened on first need: the reason it does not serve, as the user
// reads it, and whether it is still loaded once its opening has ended.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QFile>
#include <QTemporaryDir>

#include "LibreriaFacoltativa.h"

namespace zepa::test {
namespace {

const QString prova = QStringLiteral(ZEPA_LIBRERIA_PROVA);

bool Caricata(const QString& file) {
    void* m = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (m) dlclose(m);
    return m != nullptr;
}

TEST(LibreriaFacoltativa, MotivoDiChiNonServeELaSuaChiusura) {
    QTemporaryDir dir;
    const QString nonElf = dir.filePath(QStringLiteral("non-elf.so"));
    {
        QFile f(nonElf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("non una libreria\n");
    }
    const QString assente = dir.filePath(QStringLiteral("assente.so"));
    // A copy of its own, so that no other test's loading shows here.
    const QString copia = dir.filePath(QStringLiteral("prova.so"));
    ASSERT_TRUE(QFile::copy(prova, copia));
    const struct {
        const char* caso;
        QString file;
        std::vector<const char*> simboli;  // looked up in this order
        QString rifiuto;                   // a reason the user finds, when not empty
        QString motivo;                    // the whole reason, or its start before the system's words
        bool intero;
    } casi[] = {
        {"mancante",
         assente,
         {"zepa_prova_presente"},
         {},
         QStringLiteral("impossibile caricare la libreria di prova, che serve alle prove: ") + assente,
         false},
        {"file non ELF",
         nonElf,
         {"zepa_prova_presente"},
         {},
         QStringLiteral("impossibile caricare la libreria di prova, che serve alle prove: ") + nonElf,
         false},
        // The first missing function is named, not the last one looked up.
        {"senza funzione",
         copia,
         {"zepa_prova_presente", "zepa_prova_assente", "zepa_prova_altra"},
         {},
         QStringLiteral("la libreria di prova non è utilizzabile: manca la funzione zepa_prova_assente"),
         true},
        // The first reason stays, even when its user refuses it afterwards.
        {"senza funzione poi rifiutata",
         copia,
         {"zepa_prova_assente"},
         QStringLiteral("la libreria di prova è di un'altra versione"),
         QStringLiteral("la libreria di prova non è utilizzabile: manca la funzione zepa_prova_assente"),
         true},
        {"rifiutata da chi la usa",
         copia,
         {"zepa_prova_presente"},
         QStringLiteral("la libreria di prova è di un'altra versione"),
         QStringLiteral("la libreria di prova è di un'altra versione"),
         true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        {
            LibreriaFacoltativa libreria(c.file, QStringLiteral("la libreria di prova"),
                                         QStringLiteral("che serve alle prove"));
            for (const char* s : c.simboli) libreria.cerca(s);
            if (!c.rifiuto.isEmpty()) libreria.rifiuta(c.rifiuto);
            EXPECT_FALSE(libreria.serve());
            if (c.intero)
                EXPECT_EQ(libreria.motivo().toStdString(), c.motivo.toStdString());
            else
                EXPECT_TRUE(libreria.motivo().startsWith(c.motivo) && libreria.motivo().size() > c.motivo.size())
                    << libreria.motivo().toStdString();
            // Once it does not serve, nothing more is looked up in it.
            EXPECT_EQ(libreria.cerca("zepa_prova_presente"), nullptr);
        }
        EXPECT_FALSE(Caricata(copia)) << "a library that does not serve is closed";
    }
}

// A library that serves gives its functions, and stays loaded after its
// opening ends: its functions are called until the process ends.
TEST(LibreriaFacoltativa, QuellaCheServeRestaCaricata) {
    using Funzione = int (*)();
    Funzione f = nullptr;
    {
        LibreriaFacoltativa libreria(prova, QStringLiteral("la libreria di prova"),
                                     QStringLiteral("che serve alle prove"));
        f = libreria.funzione<Funzione>("zepa_prova_presente");
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(libreria.serve());
        EXPECT_TRUE(libreria.motivo().isEmpty());
    }
    EXPECT_TRUE(Caricata(prova));
    EXPECT_EQ(f(), 42);
}

}  // namespace
}  // namespace zepa::test
