#include "ApriDocumento.h"

#include <QDesktopServices>
#include <QUrl>

namespace zepa {

bool ApriConProgrammaPredefinito::Apri(const QString& percorso) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(percorso));
}

}  // namespace zepa
