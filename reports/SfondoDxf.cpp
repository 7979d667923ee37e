#include "SfondoDxf.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cmath>
#include <numbers>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

namespace zepa {

namespace {

constexpr double gradi = 180 / std::numbers::pi;

// Text as DXF files hold it: UTF-8 from AutoCAD 2007 on, a code page before
// (taken as Windows-1252), with \U+XXXX for any other character.
QString Testo(const std::string& grezzo) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString t = utf8(QByteArray::fromStdString(grezzo));
    if (utf8.hasError()) t = QStringDecoder(QStringDecoder::Latin1)(QByteArray::fromStdString(grezzo));
    static const QRegularExpression codice(QStringLiteral("\\\\U\\+([0-9A-Fa-f]{4})"));
    QString r;
    qsizetype da = 0;
    for (auto it = codice.globalMatch(t); it.hasNext();) {
        const auto m = it.next();
        r += t.mid(da, m.capturedStart() - da);
        r += QChar(static_cast<char16_t>(m.captured(1).toUShort(nullptr, 16)));
        da = m.capturedEnd();
    }
    r += t.mid(da);
    // MTEXT formatting codes a plain drawing does not need.
    r.replace(QStringLiteral("\\P"), QStringLiteral(" "));
    return r;
}

class Lettore : public DL_CreationAdapter {
public:
    SfondoPianta sfondo;

    void addBlock(const DL_BlockData&) override { ++blocchi_; }
    void endBlock() override {
        if (blocchi_ > 0) --blocchi_;
    }
    void addLine(const DL_LineData& d) override {
        if (inModello()) sfondo.linee.push_back({{d.x1, d.y1}, {d.x2, d.y2}});
    }
    void addArc(const DL_ArcData& d) override {
        if (inModello()) sfondo.archi.push_back({{d.cx, d.cy}, d.radius, d.angle1, d.angle2});
    }
    void addCircle(const DL_CircleData& d) override {
        if (inModello()) sfondo.archi.push_back({{d.cx, d.cy}, d.radius, 0, 360});
    }
    void addPolyline(const DL_PolylineData& d) override {
        chiudi();
        if (!inModello()) return;
        polilinea_ = QPolygonF();
        chiusa_ = (d.flags & 1) != 0;
        aperta_ = true;
    }
    void addVertex(const DL_VertexData& d) override {
        if (aperta_) polilinea_ << QPointF(d.x, d.y);
    }
    void endSequence() override { chiudi(); }
    void endEntity() override {
        // A light polyline ends with its entity, not with a sequence end.
        chiudi();
    }
    void addText(const DL_TextData& d) override {
        if (!inModello()) return;
        // Aligned texts stand at their alignment point.
        const bool allineato = d.hJustification != 0 || d.vJustification != 0;
        sfondo.testi.push_back(
            {allineato ? QPointF(d.apx, d.apy) : QPointF(d.ipx, d.ipy), d.height, d.angle * gradi, Testo(d.text)});
    }
    void addMText(const DL_MTextData& d) override {
        if (!inModello()) return;
        sfondo.testi.push_back({{d.ipx, d.ipy}, d.height, d.angle * gradi, Testo(d.text)});
    }

    void chiudi() {
        if (!aperta_) return;
        aperta_ = false;
        if (polilinea_.size() >= 2) {
            if (chiusa_) polilinea_ << polilinea_.first();
            sfondo.polilinee.push_back(polilinea_);
        }
    }

private:
    bool inModello() { return blocchi_ == 0 && !getAttributes().isInPaperSpace(); }
    int blocchi_ = 0;
    QPolygonF polilinea_;
    bool chiusa_ = false;
    bool aperta_ = false;
};

}  // namespace

std::optional<SfondoPianta> LeggiSfondoDxf(const QString& percorso, QString* errore) {
    if (!QFileInfo(percorso).isFile()) {
        if (errore) *errore = QStringLiteral("il file ") + percorso + QStringLiteral(" non esiste");
        return std::nullopt;
    }
    Lettore lettore;
    DL_Dxf dxf;
    bool letto = false;
    try {
        letto = dxf.in(QFile::encodeName(percorso).toStdString(), &lettore);
    } catch (const std::exception& e) {
        if (errore)
            *errore = QStringLiteral("il file ") + percorso + QStringLiteral(" non si legge come DXF: ") +
                      QString::fromLocal8Bit(e.what());
        return std::nullopt;
    }
    lettore.chiudi();
    if (!letto) {
        if (errore) *errore = QStringLiteral("il file ") + percorso + QStringLiteral(" non si apre");
        return std::nullopt;
    }
    // Whatever came in with a coordinate that is no number is left out.
    SfondoPianta& s = lettore.sfondo;
    const auto finito = [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    std::erase_if(s.linee, [&](const auto& l) { return !finito(l.a) || !finito(l.b); });
    std::erase_if(s.archi,
                  [&](const auto& a) { return !finito(a.centro) || !std::isfinite(a.raggio) || a.raggio <= 0; });
    std::erase_if(s.testi, [&](const auto& t) { return !finito(t.punto) || !std::isfinite(t.altezza); });
    std::erase_if(s.polilinee, [&](const QPolygonF& p) {
        for (const QPointF& q : p)
            if (!finito(q)) return true;
        return false;
    });
    if (s.vuoto()) {
        if (errore)
            *errore = QStringLiteral("il file ") + percorso + QStringLiteral(" non contiene linee, archi o testi");
        return std::nullopt;
    }
    return s;
}

}  // namespace zepa
