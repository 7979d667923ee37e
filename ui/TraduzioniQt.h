#pragma once

namespace zepa {

// Installs Qt's own Italian translations (Debian's qt6-translations-l10n,
// qtbase_it.qm in Qt's translations folder) into the running application,
// so that the file chooser and the standard buttons ("Sì", "No",
// "Annulla") speak the program's language whatever the user's locale. False
// when they are not installed: Qt's dialogs then stay in English.
bool InstallaTraduzioniQt();

}  // namespace zepa
