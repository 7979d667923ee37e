#include "TestoAiuto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DecodificaTesto.h"

namespace zepa {

QString PercorsoSenzaMaiuscole(const QString& percorso) {
    const QFileInfo info(percorso);
    if (info.exists()) return percorso;
    const QDir cartella = info.absoluteDir();
    const QStringList nomi = cartella.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& n : nomi)
        if (n.compare(info.fileName(), Qt::CaseInsensitive) == 0) return cartella.filePath(n);
    return percorso;
}

std::optional<QString> LeggiTestoAiuto(const QString& percorso) {
    QFile file(PercorsoSenzaMaiuscole(percorso));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // A folder opens on some systems but reads nothing useful.
    if (QFileInfo(file).isDir()) return std::nullopt;
    const QByteArray byte = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    // CR LF line ends become plain line feeds, so the text shows as it was
    // written.
    return DecodificaTesto(byte).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace zepa
