#include "Iniziale.h"

#include <QApplication>
#include <exception>

#include "AmbienteQt.h"
#include "BloccoInstallazione.h"
#include "CopiaDiLavoroRimasta.h"
#include "CopiaSicura.h"
#include "Presentazione.h"
#include "TempiAvvio.h"

namespace zepa {

std::unique_ptr<Presentazione> iniziale(AmbienteQt& ambiente, const Installazione& installazione,
                                        const QLocale& locale) {
    try {
        const bool cartellaPronta = installazione.PreparaCartella();
        SegnaTempoAvvio("cartella");
        // Before the error file: a second start must not wipe the running
        // program's file, nor touch its working copy.
        auto blocco = std::make_unique<BloccoInstallazione>(installazione);
        if (blocco->Prendi() == BloccoInstallazione::Esito::GiaInUso) {
            ambiente.messaggio(BloccoInstallazione::MessaggioGiaInUso(installazione), Icona::Informazione);
            return nullptr;
        }
        SegnaTempoAvvio("blocco");
        if (blocco->preso()) {
            // A replacement of the template or of the working copy cut short
            // (program killed, power cut) leaves its temporary file behind;
            // with the lock held it is surely no running program's.
            RimuoviCopieInterrotte(
                QStringList{installazione.Modello(), installazione.CopiaDiLavoro(), installazione.ImmagineAvvio()});
        }
        ambiente.usaFileErrori(installazione.FileErrori());
        ambiente.fileErrori()->CreaFileErrori();
        if (!cartellaPronta) throw std::runtime_error("cartella di installazione non pronta");
        // Only now is a working copy in the folder surely no running program's.
        if (blocco->preso()) RecuperaCopiaDiLavoro(installazione, ambiente);

        SegnaTempoAvvio("file_errori_e_recupero");
        auto finestra = std::make_unique<Presentazione>(ambiente, installazione, locale);
        // Written into the folder: only by the program that holds it.
        if (blocco->preso()) finestra->UsaImmagineAvvioSalvata(installazione.ImmagineAvvio());
        // The lock lives as long as the window, which outlives the termination.
        blocco.release()->setParent(finestra.get());
        QObject::connect(finestra.get(), &Presentazione::programmaTerminato, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        finestra->show();
        SegnaTempoAvvio("finestra");
        return finestra;
    } catch (const std::exception&) {
        ambiente.ScriviErrore("063-03-000");
        ambiente.messaggio("Attenzione, non è stato possibile avviare ZEPA.\nIl programma verrà terminato.",
                           Icona::Errore);
        return nullptr;
    }
}

}  // namespace zepa
