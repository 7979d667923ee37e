#include "VerificaModello.h"

#include <QFileInfo>
#include <string>

#include "IntegritaProgetto.h"

namespace zepa {

QString DifettoDelModello(const QString& file) {
    // A missing file is not judged here: the copy that needs it reports it.
    if (!QFileInfo::exists(file)) return {};
    // The same check as every project file's, so that a template the tool
    // would refuse never opens in the window either.
    return DifettoDelProgetto(file);
}

std::string SpiegazioneModelloDanneggiato(const QString& file, const QString& difetto) {
    return QStringLiteral(
               "Il modello di progetto %1 è danneggiato: %2.\n"
               "Eliminando questo file, al prossimo avvio ZEPA ripristinerà il modello distribuito "
               "(le modifiche fatte alle tabelle di riferimento andranno perse).")
        .arg(file, difetto)
        .toStdString();
}

}  // namespace zepa
