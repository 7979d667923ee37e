#include "ApriDocumento.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace zepa {

bool ApriConProgrammaPredefinito::Apri(const QString& percorso) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(percorso));
}

std::string ScrittoNonAperto(FormatoDocumento formato, GenereDocumento genere, std::string_view cosa,
                             const QString& percorso, std::string_view salvaConNome) {
    const bool xlsx = formato == FormatoDocumento::Xlsx;
    const bool femminile = genere == GenereDocumento::Femminile;
    const std::string o = femminile ? "a" : "o";  // the ending that agrees with cosa
    std::string testo = std::string(cosa) + " è stat" + o + " scritt" + o + " in:\n" +
                        QDir::toNativeSeparators(percorso).toStdString() + "\nma nessun programma per " +
                        (xlsx ? "i fogli di calcolo" : "i documenti PDF") +
                        (femminile ? " l'ha aperta" : " lo ha aperto") + " (nessuno è installato o associato ai file " +
                        (xlsx ? ".xlsx" : ".pdf") + "). Aprirl" + o + " a mano";
    if (!salvaConNome.empty()) testo += ", oppure conservarl" + o + " con \"" + std::string(salvaConNome) + "\"";
    return testo + ".";
}

}  // namespace zepa
