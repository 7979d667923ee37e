#pragma once

#include <QObject>
#include <QPointer>
#include <string>

#include "Ambiente.h"
#include "ImpostazioniInternazionali.h"
#include "Installazione.h"

class QWidget;

namespace zepa {

class Convertitore;
class Revisione;
class h_InLinea;

// The help of the program and its small utility windows: the help viewer
// with its topics, the about window and the unit converter. Each window is
// opened without blocking, one at a time: asked for again while open, it
// comes to the front as it is. The main window owns one Guida and connects it
// to MostraArgomento, so every caption of every window reaches the viewer;
// destroying it closes the windows it opened.
class Guida : public QObject {
    Q_OBJECT
public:
    // finestra: the main window, over which the windows are centred; they
    // close with it. impostazioni: the regional fields the converter reads
    // its separator from; they must outlive the Guida.
    Guida(Ambiente& ambiente, Installazione installazione, const ImpostazioniInternazionali& impostazioni,
          QWidget* finestra);
    ~Guida() override;

    // Shows a topic by its file's base name; codiceErrore is what a failure
    // records. "h_generale" also shows the web-site labels, "h_istruzioni"
    // first looks for the instruction course.
    void MostraArgomento(const std::string& argomento, const std::string& codiceErrore);
    // Makes this Guida the one every MostraArgomento of the program reaches,
    // until it is destroyed.
    void Collega();

    void ApriRevisione();
    void ApriConvertitore();

    // The open windows, nullptr when closed.
    h_InLinea* visore() const;
    Revisione* revisione() const;
    Convertitore* convertitore() const;

    // The address of the program's web site, from the installation's settings
    // file; empty when it has none.
    QString IndirizzoSito() const;
    // True when the course program exists and opens for reading.
    bool CorsoDisponibile() const;

private:
    h_InLinea* apriVisore();

    Ambiente& ambiente_;
    Installazione installazione_;
    const ImpostazioniInternazionali& impostazioni_;
    QWidget* finestra_;
    QPointer<h_InLinea> visore_;
    QPointer<Revisione> revisione_;
    QPointer<Convertitore> convertitore_;
    bool collegata_ = false;
};

}  // namespace zepa
