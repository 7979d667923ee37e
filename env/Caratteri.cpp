#include "Caratteri.h"

#include <QFontDatabase>
#include <QStringList>

#include "CaratteriInAnticipo.h"

namespace zepa {

QString FamigliaProgramma() {
    // Asked once: the font database does not change while the program runs and
    // every window asks for many captions.
    static const QString famiglia = [] {
        // The first font of the program's windows: the configuration read
        // ahead at the start is waited for, not read a second time.
        AttendiCaratteri();
        const QStringList installate = QFontDatabase::families();
        for (const char* nome : {"Comic Sans MS", "Comic Neue"})
            if (installate.contains(QLatin1String(nome), Qt::CaseInsensitive)) return QString::fromLatin1(nome);
        return QStringLiteral("Comic Sans MS");
    }();
    return famiglia;
}

QFont CarattereProgramma(double punti) {
    QFont f(FamigliaProgramma());
    f.setPointSizeF(punti);
    return f;
}

}  // namespace zepa
