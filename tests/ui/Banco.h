#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QLocale>
#include <QModelIndex>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <limits>
#include <memory>

#include "AmbienteRegistrato.h"
#include "Installazione.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

namespace zepa {
class FinestraElencoSorgenti;
class Presentazione;
}  // namespace zepa

namespace zepa::test {

// Records like its base, and fails the test on any message box that the test
// did not announce with consenti(): a stray box is a fault of its own.
class AmbienteVigilato : public AmbienteRegistrato {
public:
    static constexpr std::size_t sempre = std::numeric_limits<std::size_t>::max();

    Risposta messaggio(const std::string& testo, Icona icona, Pulsanti pulsanti) override;
    void consenti(std::size_t quanti = sempre) { consentiti_ = quanti; }

private:
    std::size_t consentiti_ = 0;
};

QLocale Italiano();  // decimal comma
QLocale Inglese();   // decimal point

// The main window on a fresh installation folder made from the shipped
// template, with a recording environment.
class BancoPresentazione : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Presentazione& finestra(const QLocale& locale = Italiano());
    // "Apri &nuovo progetto", as the user chooses it from the menu.
    void ApriNuovoProgetto();
    // "Apri progetto &esistente" on a copy of the shipped example project
    // (six stored sources, a header), as the user opens it.
    void ApriProgettoDiEsempio();
    // "E&lenco sorgenti" over the example project, as the user opens it from a
    // new one; null, with a failure, when the window did not open.
    FinestraElencoSorgenti* ApriElencoDiEsempio();
    // The cell in `colonna` of the row the list's grid shows for a
    // description, whatever the order or the filter; invalid when none.
    static QModelIndex RigaDellElenco(const FinestraElencoSorgenti* e, const QString& descrizione, int colonna);
    // The user picks an entry of a list (by its text); fails the test when
    // the list does not hold it.
    void scegli(const char* lista, const QString& voce);
    // Fills every input so that the checks pass, with a gas and an open place.
    void CompilaTutto();

    QLineEdit* campo(const char* nome);
    QComboBox* lista(const char* nome);
    QLabel* etichetta(const char* nome);
    QColor colore(const char* etichetta);
    QAction* azione(const char* nome);

    QTemporaryDir dir;
    Installazione inst{QString(), QString()};
    AmbienteVigilato ambiente;

private:
    std::unique_ptr<Presentazione> finestra_;
};

}  // namespace zepa::test
