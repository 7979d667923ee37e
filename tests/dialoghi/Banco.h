#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "AmbienteRegistrato.h"
#include "CasoCalcolo.h"
#include "DatiEmissione.h"
#include "Esegui.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace zepa::test {

using Evento = AmbienteRegistrato::Evento;

// A recorder whose message boxes can be made to fail, as a run-time failure
// inside a check would.
class AmbienteGuastabile : public AmbienteRegistrato {
public:
    Risposta messaggio(const std::string& testo, Icona icona, Pulsanti pulsanti) override;
    bool guasto = false;
};

// Stands where the main window will: owns the case, the environment and the
// release-data request, counts the calculations the dialogs start and the help
// topics they ask for. Every message, beep and code must be claimed by the
// test through nuoviEventi(); anything left over fails it.
class BancoDialoghi : public ::testing::Test {
protected:
    BancoDialoghi();
    void TearDown() override;

    Stato* apriGas(const std::string& tipo = "flangia", const std::string& area = "1E-05",
                   const std::string& coefficiente = "0,61");
    Stato_liq_ne* apriLiquido(const std::string& tipo = "pompa", const std::string& area = "1E-05",
                              const std::string& coefficiente = "0,61");

    // Events since the last call; claims them.
    std::vector<Evento> nuoviEventi();

    // Presses the dialog's confirming button and checks what follows: the
    // events `attesi`; accepted, one calculation and the request without its
    // dialog (aperto() is null); refused, no calculation, the dialog still on
    // screen with its error flag set and, among `etichette`, exactly
    // `arancioni` orange.
    void VerificaConferma(QWidget* dialogo, const char* pulsante, const std::function<QWidget*()>& aperto,
                          const bool& errore, const std::vector<Evento>& attesi, bool accettato,
                          const std::vector<const char*>& etichette, const std::vector<const char*>& arancioni);

public:
    // Widget helpers, also for tests that drive the dialogs from elsewhere.
    static QLineEdit* campo(const QWidget* dialogo, const char* nome);
    static QLabel* etichetta(const QWidget* dialogo, const char* nome);
    // Empties the field and types the text key by key, through the filter.
    static void scrivi(QLineEdit* campo, const QString& testo);
    static void scrivi(const QWidget* dialogo, const std::vector<std::pair<const char*, QString>>& valori);
    static void clic(const QWidget* dialogo, const char* pulsante);
    static bool arancione(const QLabel* etichetta);
    // Each of the labels is orange exactly when it is one of `arancioni`: a
    // refused confirmation marks the fields at fault and no other.
    static void VerificaArancioni(const QWidget* dialogo, const std::vector<const char*>& etichette,
                                  const std::vector<const char*>& arancioni);

protected:
    CasoCalcolo caso;
    AmbienteGuastabile ambiente;
    char separatore = ',';
    int calcoli = 0;
    std::function<void()> alCalcolo;  // runs inside the calculation callback
    std::vector<std::pair<std::string, std::string>> argomenti;
    std::unique_ptr<DatiEmissione> richiesta;

private:
    std::size_t visti_ = 0;
};

// One row of a dialog's table of checks: the texts typed into its fields, in
// the order the test names them, and what the confirmation then gives (as
// VerificaConferma checks it).
struct CasoConferma {
    const char* nome;
    std::vector<QString> testi;
    std::vector<Evento> attesi;
    std::vector<const char*> arancioni;
    bool accettato;
};

// A dialog's table of checks, one row a test.
class ControlliConferma : public BancoDialoghi, public ::testing::WithParamInterface<CasoConferma> {
protected:
    // Types the row's texts into `campi` (one each, or the test fails) and
    // checks the confirmation; the other arguments as VerificaConferma's.
    void VerificaRiga(QWidget* dialogo, const std::vector<const char*>& campi, const char* pulsante,
                      const std::function<QWidget*()>& aperto, const bool& errore,
                      const std::vector<const char*>& etichette);
};

// The row's name, for the test's name.
std::string NomeCaso(const ::testing::TestParamInfo<CasoConferma>& p);

Evento Messaggio(const std::string& testo, Icona icona);
Evento Codice(const std::string& codice);
// The two events of a failed required-field check.
std::vector<Evento> CampoMancante(const std::string& riga);
std::vector<Evento> operator+(std::vector<Evento> a, const std::vector<Evento>& b);

}  // namespace zepa::test

// Readable failures: an event prints as its kind and text.
namespace zepa::test {
void PrintTo(const Evento& e, std::ostream* os);
void PrintTo(const CasoConferma& c, std::ostream* os);
}  // namespace zepa::test
