#include "ImprontaFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace zepa {

ImprontaFile ImprontaDi(const QString& file) {
    ImprontaFile i;
    const QFileInfo info(file);
    if (!info.isFile()) return i;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return i;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f)) return i;
    i.dimensione = info.size();
    i.modificato = info.lastModified().toMSecsSinceEpoch();
    i.contenuto = hash.result();
    return i;
}

bool ScriviOrigine(const QString& registro, const OrigineCopia& origine) {
    QSaveFile f(registro);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    const QString testo =
        QStringLiteral("progetto=%1\ndimensione=%2\nmodificato=%3\ncontenuto=%4\n")
            .arg(origine.progetto, QString::number(origine.impronta.dimensione),
                 QString::number(origine.impronta.modificato), QString::fromLatin1(origine.impronta.contenuto.toHex()));
    f.write(testo.toUtf8());
    return f.commit();
}

std::optional<OrigineCopia> LeggiOrigine(const QString& registro) {
    QFile f(registro);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    OrigineCopia o;
    bool numeri = true;
    for (const QString& riga : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype uguale = riga.indexOf(QLatin1Char('='));
        if (uguale < 0) continue;
        const QString nome = riga.left(uguale);
        const QString valore = riga.mid(uguale + 1);
        bool ok = true;
        if (nome == QLatin1String("progetto")) o.progetto = valore;
        if (nome == QLatin1String("dimensione")) o.impronta.dimensione = valore.toLongLong(&ok);
        if (nome == QLatin1String("modificato")) o.impronta.modificato = valore.toLongLong(&ok);
        if (nome == QLatin1String("contenuto")) o.impronta.contenuto = QByteArray::fromHex(valore.toLatin1());
        numeri = numeri && ok;
    }
    if (o.progetto.isEmpty() || !numeri) return std::nullopt;
    return o;
}

}  // namespace zepa
