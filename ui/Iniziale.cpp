#include "Iniziale.h"

#include <QApplication>
#include <exception>

#include "AmbienteQt.h"
#include "CopiaSicura.h"
#include "Presentazione.h"

namespace zepa {

std::unique_ptr<Presentazione> iniziale(AmbienteQt& ambiente, const Installazione& installazione,
                                        const QLocale& locale) {
    try {
        const bool cartellaPronta = installazione.PreparaCartella();
        // A replacement of the template or of the working copy cut short
        // (program killed, power cut) leaves its temporary file behind.
        RimuoviCopieInterrotte(installazione.Modello());
        RimuoviCopieInterrotte(installazione.CopiaDiLavoro());
        ambiente.usaFileErrori(installazione.FileErrori());
        ambiente.fileErrori()->CreaFileErrori();
        if (!cartellaPronta) throw std::runtime_error("cartella di installazione non pronta");

        auto finestra = std::make_unique<Presentazione>(ambiente, installazione, locale);
        QObject::connect(finestra.get(), &Presentazione::programmaTerminato, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        finestra->show();
        return finestra;
    } catch (const std::exception&) {
        ambiente.ScriviErrore("063-03-000");
        ambiente.messaggio("Attenzione, non è stato possibile avviare ZEPA.\nIl programma verrà terminato.",
                           Icona::Errore);
        return nullptr;
    }
}

}  // namespace zepa
