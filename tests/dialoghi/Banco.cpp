/*
 * Drives the emission-data dialogs under test. The constructor wires a `DatiEmissione` request to
 * the fixture's case and environment through callbacks that read the current separator, count
 * calculations and record requested help topics. The helpers find widgets by object name and
 * operate them through QTest. Every recorded event must be claimed through `nuoviEventi`, and
 * TearDown fails the test for any left over. `VerificaConferma` presses the confirming button and
 * checks the events, the calculation count, whether the dialog closed, and which labels turned
 * orange. `VerificaRiga` feeds it one row of a parameterised table.
 */
#include "Banco.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ColoriEtichetta.h"
#include "Esegui.h"
#include "Stato.h"
#include "Stato_liq_ne.h"

namespace zepa::test {

Risposta AmbienteGuastabile::messaggio(const std::string& testo, Icona icona, Pulsanti pulsanti) {
    // The base records the message first, so the event is still there to be claimed when guasto
    // then throws.
    const Risposta r = AmbienteRegistrato::messaggio(testo, icona, pulsanti);
    if (guasto) throw std::runtime_error("finestra di messaggio non disponibile");
    return r;
}

BancoDialoghi::BancoDialoghi() {
    // The separator is read at each call, so a test may change it after construction.
    DipendenzeDatiEmissione d{caso, ambiente, [this] { return separatore; },
                              [this] {
                                  ++calcoli;
                                  if (alCalcolo) alCalcolo();
                              },
                              [this](const std::string& a, const std::string& c) { argomenti.emplace_back(a, c); }};
    // Built last in the constructor body, after the members its callbacks capture through this.
    richiesta = std::make_unique<DatiEmissione>(std::move(d), nullptr);
}

void BancoDialoghi::TearDown() {
    // Events from visti_ onward were never claimed; each is reported as its own failure.
    for (std::size_t i = visti_; i < ambiente.eventi.size(); ++i) {
        const Evento& e = ambiente.eventi[i];
        ADD_FAILURE() << "evento inatteso: " << ::testing::PrintToString(e);
    }
    // Destroyed before the deferred deletions are delivered, so deletions posted while it is
    // destroyed are flushed as well.
    richiesta.reset();
    // Dialogs closed during the test are deleted by the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Stato* BancoDialoghi::apriGas(const std::string& tipo, const std::string& area, const std::string& coefficiente) {
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
    EXPECT_TRUE(richiesta->Richiedi(statoGas, tipo, area, coefficiente));
    return richiesta->dialogoGas();
}

Stato_liq_ne* BancoDialoghi::apriLiquido(const std::string& tipo, const std::string& area,
                                         const std::string& coefficiente) {
    EXPECT_TRUE(richiesta->Richiedi(statoLiquido, tipo, area, coefficiente));
    return richiesta->dialogoLiquido();
}

std::vector<Evento> BancoDialoghi::nuoviEventi() {
    // With five events recorded and three already claimed, this returns the last two and moves
    // visti_ to five.
    std::vector<Evento> v(ambiente.eventi.begin() + static_cast<std::ptrdiff_t>(visti_), ambiente.eventi.end());
    visti_ = ambiente.eventi.size();
    return v;
}

void BancoDialoghi::VerificaConferma(QWidget* dialogo, const char* pulsante, const std::function<QWidget*()>& aperto,
                                     const bool& errore, const std::vector<Evento>& attesi, bool accettato,
                                     const std::vector<const char*>& etichette,
                                     const std::vector<const char*>& arancioni) {
    clic(dialogo, pulsante);
    EXPECT_EQ(nuoviEventi(), attesi);
    // calcoli counts from construction, so an accepted confirmation must have started exactly one
    // calculation.
    EXPECT_EQ(calcoli, accettato ? 1 : 0);
    EXPECT_EQ(aperto() == nullptr, accettato);
    // An accepted dialog is on its way out: nothing more of it is read.
    if (accettato) return;
    EXPECT_TRUE(dialogo->isVisible());
    // errore is a reference read after the click, so it shows the flag the dialog set on refusing.
    EXPECT_TRUE(errore);
    VerificaArancioni(dialogo, etichette, arancioni);
}

void ControlliConferma::VerificaRiga(QWidget* dialogo, const std::vector<const char*>& campi, const char* pulsante,
                                     const std::function<QWidget*()>& aperto, const bool& errore,
                                     const std::vector<const char*>& etichette) {
    const CasoConferma& c = GetParam();
    // One text per field, otherwise the row is malformed and the test stops.
    ASSERT_EQ(c.testi.size(), campi.size()) << "un testo per campo";
    for (std::size_t i = 0; i < campi.size(); ++i) scrivi(campo(dialogo, campi[i]), c.testi[i]);
    VerificaConferma(dialogo, pulsante, aperto, errore, c.attesi, c.accettato, etichette, c.arancioni);
}

std::string NomeCaso(const ::testing::TestParamInfo<CasoConferma>& p) { return p.param.nome; }

QLineEdit* BancoDialoghi::campo(const QWidget* dialogo, const char* nome) {
    auto* c = dialogo->findChild<QLineEdit*>(QString::fromLatin1(nome));
    // Throws rather than returning null, so a misspelt object name stops the test with that name.
    if (!c) throw std::logic_error(std::string("campo assente: ") + nome);
    return c;
}

QLabel* BancoDialoghi::etichetta(const QWidget* dialogo, const char* nome) {
    auto* l = dialogo->findChild<QLabel*>(QString::fromLatin1(nome));
    if (!l) throw std::logic_error(std::string("etichetta assente: ") + nome);
    return l;
}

void BancoDialoghi::scrivi(QLineEdit* c, const QString& testo) {
    c->clear();
    // Each character arrives as key events, so the field's validator or filter acts as it would
    // for a user.
    QTest::keyClicks(c, testo);
}

void BancoDialoghi::scrivi(const QWidget* dialogo, const std::vector<std::pair<const char*, QString>>& valori) {
    for (const auto& [nome, testo] : valori) scrivi(campo(dialogo, nome), testo);
}

void BancoDialoghi::clic(const QWidget* dialogo, const char* pulsante) {
    auto* b = dialogo->findChild<QPushButton*>(QString::fromLatin1(pulsante));
    if (!b) throw std::logic_error(std::string("pulsante assente: ") + pulsante);
    QTest::mouseClick(b, Qt::LeftButton);
}

bool BancoDialoghi::arancione(const QLabel* l) { return ColoreAttuale(l) == ColoreRGB(ColoreEtichetta::Mancante); }

void BancoDialoghi::VerificaArancioni(const QWidget* d, const std::vector<const char*>& etichette,
                                      const std::vector<const char*>& arancioni) {
    for (const char* nome : etichette) {
        // Compared by content, since equal literals need not share an address.
        const bool atteso = std::find_if(arancioni.begin(), arancioni.end(),
                                         [&](const char* a) { return std::string_view(a) == nome; }) != arancioni.end();
        EXPECT_EQ(arancione(etichetta(d, nome)), atteso) << nome;
    }
}

Evento Messaggio(const std::string& testo, Icona icona) {
    return {Evento::Tipo::Messaggio, testo, icona, Pulsanti::Ok};
}

Evento Codice(const std::string& codice) { return {Evento::Tipo::Errore, codice, Icona::Nessuna, Pulsanti::Ok}; }

std::vector<Evento> CampoMancante(const std::string& riga) {
    // The whole text is compared exactly, line breaks included, and it is followed by its error
    // code.
    return {Messaggio("Attenzione!\n" + riga +
                          "\nIl campo sarà evidenziato in arancione per facilitarne "
                          "l'individuazione",
                      Icona::Avviso),
            Codice("008-01-000")};
}

// Takes the left side by value and appends to it, so event lists can be chained with +.
std::vector<Evento> operator+(std::vector<Evento> a, const std::vector<Evento>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void PrintTo(const Evento& e, std::ostream* os) {
    switch (e.tipo) {
    case Evento::Tipo::Messaggio:
        *os << "messaggio(icona " << static_cast<int>(e.icona) << ") \"" << e.testo << '"';
        break;
    case Evento::Tipo::Beep: *os << "beep"; break;
    case Evento::Tipo::Errore: *os << "codice " << e.testo; break;
    }
}

void PrintTo(const CasoConferma& c, std::ostream* os) { *os << c.nome; }

}  // namespace zepa::test
