// Writes the test plant's classification drawing as PDF, SVG and DXF into a
// folder, with what each outside reader must find in them (attesi.json), for
// verifica_planimetria.py and to look at.
//   scrivi_planimetria_prova CARTELLA [--sfondo PIANTA.dxf] [--scala N] [--foglio A1] [--sezione X1;Y1;X2;Y2]
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <iostream>

#include "DisegnoZona.h"
#include "PlanimetriaFoglio.h"
#include "PlanimetriaProva.h"
#include "SezionePlanimetria.h"
#include "SfondoDxf.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2) {
        std::cerr << "uso: scrivi_planimetria_prova CARTELLA [--sfondo PIANTA.dxf] [--scala N] [--foglio A1]\n";
        return 2;
    }
    const QDir cartella(a[1]);
    zepa::DatiPlanimetria dati = zepa::test::ImpiantoDiProva(QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr"));
    zepa::OpzioniPlanimetria opzioni;
    for (qsizetype i = 2; i + 1 < a.size(); i += 2) {
        if (a[i] == QLatin1String("--sfondo")) {
            QString errore;
            auto s = zepa::LeggiSfondoDxf(a[i + 1], &errore);
            if (!s) {
                std::cerr << errore.toStdString() << '\n';
                return 1;
            }
            dati.sfondo = *s;
        } else if (a[i] == QLatin1String("--scala")) {
            opzioni.scala = a[i + 1].toInt();
        } else if (a[i] == QLatin1String("--sezione")) {
            QString errore;
            opzioni.sezione = zepa::LeggiLineaSezione(a[i + 1], &errore);
            if (!opzioni.sezione) {
                std::cerr << errore.toStdString() << '\n';
                return 1;
            }
        } else if (a[i] == QLatin1String("--foglio")) {
            opzioni.foglio = a[i + 1] == QLatin1String("A1") ? zepa::FormatoFoglio::A1 : zepa::FormatoFoglio::A3;
        }
    }
    for (const char* formato : {"pdf", "svg", "dxf"}) {
        QString errore;
        if (!zepa::ScriviPlanimetria(cartella.filePath(QStringLiteral("planimetria.") + QLatin1String(formato)), dati,
                                     opzioni, &errore)) {
            std::cerr << formato << ": " << errore.toStdString() << '\n';
            return 1;
        }
    }
    QJsonArray sorgenti;
    for (const zepa::SorgenteInPianta& s : dati.sorgenti) {
        QJsonObject o{{"sigla", s.sigla},   {"descrizione", s.descrizione},     {"zona", s.zona},
                      {"raggio", s.raggio}, {"tuttoIlLocale", s.tuttoIlLocale}, {"classificata", s.classificata}};
        if (const auto livello = zepa::LivelloZona(s.zona)) o.insert("livello", *livello);
        if (s.posizione) {
            o.insert("x", s.posizione->x);
            o.insert("y", s.posizione->y);
        }
        if (const zepa::LocaleInPianta* l = zepa::LocaleDellaSorgente(dati, s)) o.insert("locale", l->area);
        sorgenti.append(o);
    }
    QJsonArray locali;
    for (const zepa::LocaleInPianta& l : dati.locali) {
        QJsonArray vertici;
        for (const QPointF& v : l.contorno) vertici.append(QJsonArray{v.x(), v.y()});
        locali.append(QJsonObject{{"area", l.area}, {"vertici", vertici}});
    }
    const auto imp = zepa::ImpaginaPlanimetria(dati, opzioni, nullptr);
    QJsonObject attesi{{"sorgenti", sorgenti},
                       {"note", QJsonArray::fromStringList(zepa::NotePlanimetria(dati))},
                       {"scala", imp ? imp->scala : 0},
                       {"fogli", imp ? static_cast<int>(imp->fogli.size()) : 0},
                       {"locali", locali}};
    if (imp) {
        // Plant to SVG user units (0.1 mm) on the first sheet.
        const QPointF origine = imp->carta(0, 0) * 10;
        attesi.insert("carta",
                      QJsonObject{{"x0", origine.x()}, {"y0", origine.y()}, {"passo", imp->mmPerMetro() * 10}});
    }
    QFile f(cartella.filePath(QStringLiteral("attesi.json")));
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(attesi).toJson()) < 0) return 1;
    return 0;
}
