#include "RiferimentiSostanze.h"

#include <QFile>
#include <QStringList>

#include <array>

namespace zepa::test {

using namespace Qt::StringLiterals;

namespace {

QStringList LeggiRighe(const QString& percorso, QString& errore) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errore = percorso + u": "_s + f.errorString();
        return {};
    }
    return QString::fromUtf8(f.readAll()).split(u'\n');
}

std::optional<double> NumeroNorma(const QString& testo) {
    if (testo.trimmed().isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = testo.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

}  // namespace

std::optional<double> NumeroFonti(const QString& testo) {
    const QString t = testo.trimmed();
    if (t.isEmpty() || t == u"—"_s) return std::nullopt;
    bool ok = false;
    const double v = QString(t).replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::vector<RigaFonti> LeggiFonti(const QString& percorso, QString& errore) {
    std::vector<RigaFonti> righe;
    bool inTabella = false;
    for (const QString& r : LeggiRighe(percorso, errore)) {
        if (r.startsWith(u"#"_s)) {
            inTabella = r == u"### Tabella"_s;
            continue;
        }
        if (!inTabella || !r.startsWith(u"| "_s) || r.startsWith(u"| Sostanza |"_s)) continue;
        QStringList celle = r.split(u'|');
        // A row "| a | b |" splits into an empty text, the cells, an empty text.
        celle = celle.mid(1, celle.size() - 2);
        if (celle.size() != 10) {
            errore = u"riga delle fonti senza dieci colonne: "_s + r;
            return {};
        }
        for (QString& c : celle) c = c.trimmed();
        RigaFonti f;
        f.sostanza = celle[0];
        f.cas = celle[1] == u"—"_s ? QString{} : celle[1];
        f.lel = NumeroFonti(celle[2]);
        f.infiammabilita = NumeroFonti(celle[3]);
        f.accensione = NumeroFonti(celle[4]);
        f.gruppoClasse = celle[5];
        f.fonteLel = celle[6];
        f.fonteAccensione = celle[7];
        f.fisiche = celle[8];
        righe.push_back(f);
    }
    return righe;
}

std::map<QString, RigaNorma> LeggiNorma(const QString& percorso, QString& errore) {
    std::map<QString, RigaNorma> norma;
    const QStringList righe = LeggiRighe(percorso, errore);
    if (righe.isEmpty()) return norma;
    const QStringList intestazione = righe.front().split(u'\t');
    const auto colonna = [&](const QString& nome) { return intestazione.indexOf(nome); };
    const qsizetype cas = colonna(u"CAS"_s), infiammabilita = colonna(u"T_infiammabilita_C"_s),
                    accensione = colonna(u"T_accensione_C"_s), lel = colonna(u"LEL_%vol"_s),
                    avvertenza = colonna(u"avvertenza"_s);
    if (cas < 0 || infiammabilita < 0 || accensione < 0 || lel < 0 || avvertenza < 0) {
        errore = percorso + u": intestazione inattesa"_s;
        return {};
    }
    for (const QString& r : righe.mid(1)) {
        if (r.isEmpty()) continue;
        const QStringList c = r.split(u'\t');
        if (c.size() != intestazione.size()) {
            errore = percorso + u": riga con un numero di colonne diverso dall'intestazione: "_s + r;
            return {};
        }
        norma[c[cas]] = {NumeroNorma(c[infiammabilita]), NumeroNorma(c[accensione]), NumeroNorma(c[lel]),
                         c[avvertenza].trimmed()};
    }
    return norma;
}

int ClasseDiTemperatura(double accensione) {
    // Highest surface temperature of T1 ... T6, C.
    constexpr std::array<double, 6> limite{450, 300, 200, 135, 100, 85};
    for (std::size_t i = 0; i < limite.size(); ++i)
        if (accensione > limite[i]) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace zepa::test
