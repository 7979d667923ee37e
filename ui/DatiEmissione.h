#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QPointer>

#include "Ambiente.h"
#include "CasoCalcolo.h"

class QWidget;

namespace zepa {

class Stato;
class Stato_liq_ne;

// What the release-data dialogs work with. They never see the main window:
// the case they read and write belongs to it, and the calculation they start
// is its own, so that the window decides what a run changes on screen.
struct DipendenzeDatiEmissione {
    CasoCalcolo& caso;
    Ambiente& ambiente;
    // Read at every use: the main window learns the separator only while it loads.
    std::function<char()> separatore;
    // The main window's Esegui_Click, run after a confirmation has filled the case.
    std::function<void()> Esegui_Click;
    // Shows a help topic by its file's base name; the code is what a topic
    // that cannot be shown records for the caption that asked. May be empty.
    std::function<void(const std::string& argomento, const std::string& codiceErrore)> MostraArgomento;
};

// The gas and liquid branches of the release-data request: keeps at most one
// release-data dialog open, builds it when none is open and prepares it again
// from the case at every request.
class DatiEmissione {
public:
    // finestra: the window the dialogs stay in front of (the main window).
    DatiEmissione(DipendenzeDatiEmissione dipendenze, QWidget* finestra);
    ~DatiEmissione();
    DatiEmissione(const DatiEmissione&) = delete;
    DatiEmissione& operator=(const DatiEmissione&) = delete;

    // Opens, without blocking, the dialog that the state needs, prepared with
    // the source type and the hole data of its table row. False, and nothing
    // opened, for a state that has no dialog: the caller says so to the user.
    bool Richiedi(std::string_view stato, const std::string& tipoSorgente, const std::string& areaForo,
                  const std::string& coefficienteFlusso);

    // The open dialogs, or nullptr.
    Stato* dialogoGas() const;
    Stato_liq_ne* dialogoLiquido() const;

private:
    DipendenzeDatiEmissione dipendenze_;
    QPointer<QWidget> finestra_;
    QPointer<Stato> gas_;
    QPointer<Stato_liq_ne> liquido_;
};

}  // namespace zepa
