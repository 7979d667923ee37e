#include "LocaliProgetto.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "BancaDati.h"
#include "Numeri.h"

namespace zepa {

namespace {

void Imposta(QString* destinazione, const QString& testo) {
    if (destinazione != nullptr) *destinazione = testo;
}

QString Tabella() { return Identificatore(QString::fromLatin1(tabellaLocali)); }

// The row of an area, letter case aside, as the stored outline is found.
QString TogliArea() {
    return QStringLiteral("DELETE FROM %1 WHERE %2 = ? COLLATE %3")
        .arg(Tabella(), Identificatore(QStringLiteral("Area")), QString::fromLatin1(collazioneSenzaMaiuscole));
}

// The fault of the table LOCALI of an open file, in words for the user;
// empty when it is sound. Asked before any row is read: SQLite takes a
// double-quoted name that is no column for a text, so a SELECT naming a
// missing "Contorno" would read that word as every row's outline.
QString Difetto(LetturaBancaDati& db) {
    QString errore;
    const auto r = db.Interroga(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(Tabella()), {}, &errore);
    if (!r) return QStringLiteral("la tabella LOCALI non si può leggere (%1)").arg(errore);
    for (const char* colonna : {"Area", "Contorno", "Altezza"})
        if (r->indiceColonna(QString::fromLatin1(colonna)) < 0)
            return QStringLiteral("nella tabella LOCALI manca la colonna \"%1\"").arg(QString::fromLatin1(colonna));
    return {};
}

// A writing connection, or false with the reason.
bool Aperta(const ScritturaBancaDati& db, QString* errore) {
    if (!db.aperta()) Imposta(errore, db.errore());
    return db.aperta();
}

// The stored outline: "x;y" pairs separated by a blank, with a decimal point
// and every digit, so that what is read back is the very vertex stored
// whatever the regional settings.
QString TestoMemorizzato(const std::vector<Vertice>& contorno) {
    QStringList coppie;
    for (const Vertice& v : contorno)
        coppie << QString::number(v.x, 'g', 17) + QLatin1Char(';') + QString::number(v.y, 'g', 17);
    return coppie.join(QLatin1Char(' '));
}

std::optional<double> Numero(const QString& testo, char separatore) {
    const auto v = LeggiNumero(testo.trimmed().toStdString(), separatore);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// The pairs of a text; the first pair that does not read is named.
std::optional<std::vector<Vertice>> Coppie(const QString& testo, char separatore, QString* errore) {
    static const QRegularExpression attornoAlPuntoEVirgola(QStringLiteral("\\s*;\\s*"));
    static const QRegularExpression spazi(QStringLiteral("\\s+"));
    QString t = testo;
    t.replace(attornoAlPuntoEVirgola, QStringLiteral(";"));
    std::vector<Vertice> vertici;
    for (const QString& coppia : t.split(spazi, Qt::SkipEmptyParts)) {
        const QStringList xy = coppia.split(QLatin1Char(';'));
        const auto x = xy.size() == 2 ? Numero(xy[0], separatore) : std::nullopt;
        const auto y = xy.size() == 2 ? Numero(xy[1], separatore) : std::nullopt;
        if (!x || !y) {
            Imposta(errore, QStringLiteral("«%1» non è una coppia X;Y di numeri").arg(coppia));
            return std::nullopt;
        }
        vertici.push_back({*x, *y});
    }
    return vertici;
}

// Twice the signed area of the polygon.
double DoppiaArea(const std::vector<Vertice>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vertice& u = p[i];
        const Vertice& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

// On which side of the line a→b the point c lies: 1 left, -1 right, 0 on it.
int Verso(const Vertice& a, const Vertice& b, const Vertice& c) {
    const double v = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return (v > 0) - (v < 0);
}

// Whether c, on the line a→b, lies within the segment.
bool NelSegmento(const Vertice& a, const Vertice& b, const Vertice& c) {
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
}

// Whether the segments a-b and c-d cross or touch.
bool SiToccano(const Vertice& a, const Vertice& b, const Vertice& c, const Vertice& d) {
    const int o1 = Verso(a, b, c), o2 = Verso(a, b, d), o3 = Verso(c, d, a), o4 = Verso(c, d, b);
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && NelSegmento(a, b, c)) || (o2 == 0 && NelSegmento(a, b, d)) ||
           (o3 == 0 && NelSegmento(c, d, a)) || (o4 == 0 && NelSegmento(c, d, b));
}

// The first two sides (numbered from 1) that cross, touch, or, one after the
// other, turn back over each other; nothing for a simple polygon. An outline
// that crosses itself has no inside the drawing and the zone can agree on:
// its area would count a part twice or with the wrong sign.
std::optional<std::pair<std::size_t, std::size_t>> LatiChesIncrociano(const std::vector<Vertice>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vertice& a = p[i];
        const Vertice& b = p[(i + 1) % n];
        // The next side starts where this one ends: it may only go on or
        // turn, not run back along it.
        const Vertice& c = p[(i + 2) % n];
        if (Verso(a, b, c) == 0 && (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y) > 0)
            return std::pair{i + 1, (i + 1) % n + 1};
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the last side ends where the first starts
            if (SiToccano(a, b, p[j], p[(j + 1) % n])) return std::pair{i + 1, j + 1};
        }
    }
    return std::nullopt;
}

// The vertices without repeats one after the other and without the first
// repeated at the end; nothing when they do not enclose a surface or the
// outline crosses itself.
std::optional<std::vector<Vertice>> Poligono(std::vector<Vertice> v, QString* errore) {
    std::vector<Vertice> p;
    for (const Vertice& x : v)
        if (p.empty() || !(p.back() == x)) p.push_back(x);
    while (p.size() > 1 && p.back() == p.front()) p.pop_back();
    if (p.size() < 3) {
        Imposta(errore,
                QStringLiteral("il contorno deve avere almeno tre vertici distinti (%1 indicati)").arg(p.size()));
        return std::nullopt;
    }
    double lato = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        lato = std::max(lato, std::hypot(p[i].x - p[(i + 1) % p.size()].x, p[i].y - p[(i + 1) % p.size()].y));
    const auto lati = LatiChesIncrociano(p);
    // A bow tie encloses no net area either, but its vertices are not on a
    // line: the user must hear which sides to put in order. Only an outline
    // without area is asked whether it lies on one line.
    const auto inLinea = [&p] {
        return std::all_of(p.begin(), p.end(), [&p](const Vertice& q) { return Verso(p[0], p[1], q) == 0; });
    };
    if (!(std::fabs(DoppiaArea(p)) > 1e-9 * lato * lato) && (!lati || inLinea())) {
        Imposta(errore, QStringLiteral("i vertici stanno su una linea: il contorno non racchiude alcuna superficie"));
        return std::nullopt;
    }
    if (lati) {
        Imposta(errore, QStringLiteral("il contorno incrocia o tocca sé stesso (lati %1 e %2): indicare i vertici "
                                       "in ordine lungo il perimetro")
                            .arg(lati->first)
                            .arg(lati->second));
        return std::nullopt;
    }
    return p;
}

}  // namespace

std::optional<LocaleProgetto> LeggiLocale(const QString& area, const QString& vertici, bool rettangolo,
                                          const QString& altezza, char separatore, QString* errore) {
    LocaleProgetto l;
    l.area = area.trimmed();
    if (l.area.isEmpty()) {
        Imposta(errore, QStringLiteral("indicare l'area del locale"));
        return std::nullopt;
    }
    const auto h = Numero(altezza, separatore);
    if (!h || *h <= 0) {
        Imposta(errore, QStringLiteral("l'altezza del locale deve essere un numero maggiore di zero [m]"));
        return std::nullopt;
    }
    l.altezza = *h;
    QString motivo;
    auto coppie = Coppie(vertici, separatore, &motivo);
    if (coppie && rettangolo) {
        if (coppie->size() != 2) {
            Imposta(errore, QStringLiteral("il rettangolo si indica con due vertici opposti X;Y (%1 indicati)")
                                .arg(coppie->size()));
            return std::nullopt;
        }
        const Vertice a = (*coppie)[0], b = (*coppie)[1];
        if (a.x == b.x || a.y == b.y) {
            Imposta(errore, QStringLiteral("il rettangolo ha larghezza o lunghezza nulla"));
            return std::nullopt;
        }
        coppie = std::vector<Vertice>{{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
    }
    std::optional<std::vector<Vertice>> poligono;
    if (coppie) poligono = Poligono(std::move(*coppie), &motivo);
    if (!poligono) {
        Imposta(errore, motivo);
        return std::nullopt;
    }
    l.contorno = std::move(*poligono);
    return l;
}

QString TestoVertici(const std::vector<Vertice>& contorno, char separatore) {
    QStringList righe;
    for (const Vertice& v : contorno)
        righe << QString::fromStdString(TestoPieno(v.x, separatore)) + QLatin1Char(';') +
                     QString::fromStdString(TestoPieno(v.y, separatore));
    return righe.join(QLatin1Char('\n'));
}

std::optional<std::vector<LocaleProgetto>> LeggiLocali(const QString& file, QString* errore, QStringList* scartati) {
    LetturaBancaDati db(file, '.');
    if (!db.aperta()) {
        Imposta(errore, db.errore());
        return std::nullopt;
    }
    std::vector<LocaleProgetto> locali;
    if (!db.haTabella(QString::fromLatin1(tabellaLocali))) return locali;
    if (const QString difetto = Difetto(db); !difetto.isEmpty()) {
        Imposta(errore, difetto);
        return std::nullopt;
    }
    const auto righe =
        db.Interroga(QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY rowid")
                         .arg(Identificatore(QStringLiteral("Area")), Identificatore(QStringLiteral("Contorno")),
                              Identificatore(QStringLiteral("Altezza")), Tabella()),
                     {}, errore);
    if (!righe) return std::nullopt;
    for (const auto& r : righe->righe) {
        const QString area = QString::fromStdString(r[0].testo);
        // Stored by this program with a decimal point; read as the editor
        // reads, so that no stored row is taken that the editor would refuse.
        const auto l =
            LeggiLocale(area, QString::fromStdString(r[1].testo), false, QString::fromStdString(r[2].testo), '.');
        if (l)
            locali.push_back(*l);
        else if (scartati)
            *scartati << area;
    }
    return locali;
}

bool ScriviLocale(const QString& file, const LocaleProgetto& locale, QString* errore) {
    ScritturaBancaDati db(file, '.');
    if (!Aperta(db, errore)) return false;
    const QString crea =
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 TEXT NOT NULL, %3 TEXT NOT NULL, %4 REAL NOT NULL)")
            .arg(Tabella(), Identificatore(QStringLiteral("Area")), Identificatore(QStringLiteral("Contorno")),
                 Identificatore(QStringLiteral("Altezza")));
    const QString metti =
        QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?)")
            .arg(Tabella(), Identificatore(QStringLiteral("Area")), Identificatore(QStringLiteral("Contorno")),
                 Identificatore(QStringLiteral("Altezza")));
    return db.Interroga(crea, {}, errore) && db.Interroga(TogliArea(), {locale.area.trimmed()}, errore) &&
           db.Interroga(metti, {locale.area.trimmed(), TestoMemorizzato(locale.contorno), locale.altezza}, errore) &&
           db.Conferma(errore);
}

bool EliminaLocale(const QString& file, const QString& area, QString* errore) {
    ScritturaBancaDati db(file, '.');
    if (!Aperta(db, errore)) return false;
    const auto c =
        db.Interroga(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                     {QString::fromLatin1(tabellaLocali)}, errore);
    if (!c) return false;
    if (c->righe.empty()) return true;
    return db.Interroga(TogliArea(), {area.trimmed()}, errore) && db.Conferma(errore);
}

QString DifettoDeiLocali(const QString& file) {
    LetturaBancaDati db(file, '.');
    if (!db.aperta() || !db.haTabella(QString::fromLatin1(tabellaLocali))) return {};
    return Difetto(db);
}

}  // namespace zepa
