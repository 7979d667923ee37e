#include "AmbienteTerminale.h"

#include <QFileInfo>
#include <ostream>

namespace zepa {

void AmbienteTerminale::usaFileErrori(const QString& percorso) {
    file_ = std::make_unique<FileErrori>(percorso, *this);
    if (!QFileInfo::exists(percorso)) file_->CreaFileErrori();
}

Risposta AmbienteTerminale::messaggio(const std::string& testo, Icona icona, Pulsanti pulsanti) {
    const char* tipo = "messaggio";
    switch (icona) {
    case Icona::Avviso: tipo = "avviso"; break;
    case Icona::Informazione: tipo = "informazione"; break;
    case Icona::Errore: tipo = "errore"; break;
    case Icona::Domanda: tipo = "domanda"; break;
    case Icona::Nessuna: break;
    }
    err_ << tipo << ": ";
    for (char c : testo) {
        err_ << c;
        if (c == '\n') err_ << "  ";  // continuation lines stay visibly part of one message
    }
    err_ << '\n';
    // Nobody answers: a question takes its cautious answer.
    return pulsanti == Pulsanti::Ok ? Risposta::Ok : pulsanti == Pulsanti::SiNo ? Risposta::No : Risposta::Annulla;
}

void AmbienteTerminale::ScriviErrore(const std::string& codice) {
    if (file_) file_->ScriviErrore(codice);
}

}  // namespace zepa
