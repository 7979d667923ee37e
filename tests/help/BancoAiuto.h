#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "AmbienteRegistrato.h"
#include "Guida.h"
#include "ImpostazioniInternazionali.h"
#include "Installazione.h"

namespace zepa::test {

// The help on its own: a Guida over a small installation folder of the test's
// own, with a recording environment. Files are written into the folder as
// each test needs them.
class BancoAiuto : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Guida& guida();
    // Writes a file of the installation folder (subfolders made as needed).
    void scrivi(const QString& nome, const QByteArray& contenuto);
    // A course program: a script that leaves a mark file when it runs.
    QString scriviCorso();
    void premi(QWidget* pulsante);

    QTemporaryDir dir;
    Installazione inst{QString(), QString()};
    AmbienteRegistrato ambiente;
    ImpostazioniInternazionali impostazioni{"Italian", "Virgola", "44"};

private:
    std::unique_ptr<Guida> guida_;
};

}  // namespace zepa::test
