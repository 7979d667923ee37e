#include "Guida.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

#include "Argomenti.h"
#include "Convertitore.h"
#include "DecodificaTesto.h"
#include "Revisione.h"
#include "TabellaArgomenti.h"
#include "TestoAiuto.h"
#include "h_InLinea.h"

namespace zepa {

namespace {

QString Testo(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Brings a window that is already open to the front, as it is.
void Davanti(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace

Guida::Guida(Ambiente& ambiente, Installazione installazione, const ImpostazioniInternazionali& impostazioni,
             QWidget* finestra)
    : QObject(nullptr),
      ambiente_(ambiente),
      installazione_(std::move(installazione)),
      impostazioni_(impostazioni),
      finestra_(finestra) {}

Guida::~Guida() {
    // A caption clicked after this Guida is gone must find nothing rather
    // than a dangling viewer.
    if (collegata_) ImpostaGestoreArgomenti({});
    delete visore_.data();
    delete revisione_.data();
    delete convertitore_.data();
}

h_InLinea* Guida::visore() const { return visore_; }
Revisione* Guida::revisione() const { return revisione_; }
Convertitore* Guida::convertitore() const { return convertitore_; }

void Guida::Collega() {
    ImpostaGestoreArgomenti(
        [this](const std::string& argomento, const std::string& codice) { MostraArgomento(argomento, codice); });
    collegata_ = true;
}

h_InLinea* Guida::apriVisore() {
    if (!visore_) visore_ = new h_InLinea(ambiente_, installazione_.CorsoIstruzioni(), finestra_);
    Davanti(visore_);
    return visore_;
}

QString Guida::IndirizzoSito() const {
    QFile file(PercorsoSenzaMaiuscole(installazione_.FileImpostazioni()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString testo = DecodificaTesto(file.readAll());
    for (const QString& riga : testo.split(QLatin1Char('\n'))) {
        const QString r = riga.trimmed();
        if (r.startsWith(QLatin1String("sito="), Qt::CaseInsensitive)) return r.mid(5).trimmed();
    }
    return {};
}

bool Guida::CorsoDisponibile() const {
    // Only looked at, never run here: it opens for reading or it does not.
    QFile corso(installazione_.CorsoIstruzioni());
    return !QFileInfo(corso).isDir() && corso.open(QIODevice::ReadOnly);
}

void Guida::MostraArgomento(const std::string& argomento, const std::string& codiceErrore) {
    const Argomento* a = CercaArgomento(argomento);
    const QString principale = installazione_.FileArgomento(QString::fromStdString(argomento));
    const std::optional<QString> testo = a ? LeggiTestoAiuto(principale) : std::nullopt;
    if (!testo) {
        // The viewer is not opened for a topic it cannot show; an open one
        // keeps what it shows.
        ambiente_.messaggio(messaggioArgomentoNonVisibile, Icona::Avviso);
        ambiente_.ScriviErrore(codiceErrore);
        return;
    }
    const bool corso = a->nome == argomentoIstruzioni && CorsoDisponibile();

    h_InLinea* v = apriVisore();
    if (a->nome == argomentoGenerali) {
        const QString sito = IndirizzoSito();
        if (!sito.isEmpty()) v->MostraSito(sito);
    }
    if (corso) v->MostraCorso();
    v->MostraTesto(Testo(a->titolo), *testo);
    if (!a->secondo.empty())
        v->ImpostaSecondoFile(principale, Testo(a->titolo), installazione_.FileArgomento(Testo(a->secondo)),
                              Testo(a->titoloSecondo));
}

void Guida::ApriRevisione() {
    if (!revisione_) {
        revisione_ = new Revisione(finestra_);
        connect(revisione_, &Revisione::revisioniRichieste, this,
                [this] { MostraArgomento(std::string(argomentoRevisioni), "100-04-000"); });
    }
    Davanti(revisione_);
}

void Guida::ApriConvertitore() {
    if (!convertitore_) convertitore_ = new Convertitore(impostazioni_, ambiente_, finestra_);
    Davanti(convertitore_);
}

}  // namespace zepa
