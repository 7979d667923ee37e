#include "VerificaModello.h"

#include <QFile>
#include <QFileInfo>
#include <string>

#include "BancaDati.h"
#include "CursoriProgetto.h"

namespace zepa {

QString DifettoDelModello(const QString& file, const CursoriProgetto& cursori) {
    const QFileInfo info(file);
    if (!info.exists()) return {};
    if (info.size() == 0) return QStringLiteral("il file è vuoto");

    // Every SQLite database starts with these 16 bytes.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("il file non si può aprire (%1)").arg(f.errorString());
    static constexpr char intestazione[] = "SQLite format 3";  // with its closing NUL
    constexpr qsizetype lunghezza = static_cast<qsizetype>(sizeof intestazione);
    if (f.read(lunghezza) != QByteArray(intestazione, lunghezza)) return QStringLiteral("il file non è un database");
    f.close();

    if (QString difetto = cursori.DifettoDelleTabelle(file); !difetto.isEmpty()) return difetto;
    // The header is read at every new project, and a project cannot open
    // without it. (Without PROGETTO only the list of stored sources stays
    // empty: the program goes on, so that table is not required here.)
    QString errore;
    if (!LeggiTabella(file, QStringLiteral("GENERALE"), ',', &errore)) {
        if (errore.contains(QStringLiteral("no such table"), Qt::CaseInsensitive))
            return QStringLiteral("manca la tabella GENERALE");
        return QStringLiteral("la tabella GENERALE non si può leggere (%1)").arg(errore);
    }
    return {};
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
