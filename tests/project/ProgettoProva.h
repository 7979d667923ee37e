#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "AmbienteRegistrato.h"
#include "Azzeramenti.h"
#include "CasoCalcolo.h"
#include "DatabaseProva.h"
#include "FinestraRegistrata.h"
#include "Installazione.h"
#include "Progetto.h"

namespace zepa::test {

// An installation folder in a temporary directory with a test template and a
// placeholder, and one lifecycle on it with recorded windows and messages.
class ProgettoProva : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        inst = Installazione(dir.filePath("zepa"), QString());
        ASSERT_TRUE(QDir().mkpath(inst.cartella()));
        CreaModello(inst.Modello());
        CreaDatabase(inst.Segnaposto(), SchemaCompleto());
    }

    Progetto& progetto() {
        if (!progetto_) progetto_ = std::make_unique<Progetto>(caso, ambiente, finestra, inst, ',');
        return *progetto_;
    }
    // The engineer's pick of a stored source in the main window: the
    // source's inputs emptied, then the stored ones loaded.
    void Scegli(const std::string& descrizione) {
        AzzeraDatiSorgente(caso);
        progetto().CaricaSorgente(descrizione);
    }
    // A later run of the program on the same folder.
    void NuovaEsecuzione() {
        progetto_.reset();
        caso = CasoCalcolo{};
        ambiente = AmbienteRegistrato{};
        finestra = FinestraRegistrata{};
    }

    QTemporaryDir dir;
    Installazione inst{QString(), QString()};
    CasoCalcolo caso;
    AmbienteRegistrato ambiente;
    FinestraRegistrata finestra;

private:
    std::unique_ptr<Progetto> progetto_;
};

// A project file made as the test template (DatabaseProva's CreaModello) in a
// temporary folder, with its bytes as made: a run that must leave the project
// alone is compared against them.
class ProgettoSuFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        progetto = dir.filePath(QStringLiteral("impianto.zpr"));
        CreaModello(progetto);
        prima = Contenuto(progetto);
    }

    QTemporaryDir dir;
    QString progetto;
    QByteArray prima;
};

}  // namespace zepa::test
