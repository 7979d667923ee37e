#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "AmbienteRegistrato.h"
#include "ApriDocumento.h"
#include "Installazione.h"
#include "Presentazione.h"

namespace zepa::test {

// Stands where the desktop's viewer would: keeps the files it was asked to
// open, in order, so that nothing opens on the machine running the tests;
// answers as a viewer that could not start when told to.
class AperturaRegistrata : public ApriDocumento {
public:
    bool Apri(const QString& percorso) override {
        aperti.push_back(percorso);
        return riesce;
    }
    std::vector<QString> aperti;
    bool riesce = true;
};

// The main window on a fresh installation folder made from the shipped files,
// every deliverable it would show (workbooks, data sheet, note) handed to
// the recorder instead.
class BancoFinestra : public ::testing::Test {
protected:
    void SetUp() override;

    QTemporaryDir dir;
    Installazione inst{dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR)};
    AmbienteRegistrato ambiente;
    AperturaRegistrata apertura;
    std::unique_ptr<Presentazione> finestra;
};

}  // namespace zepa::test
