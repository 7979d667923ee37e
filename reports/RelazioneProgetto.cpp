#include "RelazioneProgetto.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>

#include "Caratteri.h"
#include "FileUscita.h"
#include "NotaDiCalcolo.h"
#include "PlanimetriaFoglio.h"

namespace zepa {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr double u = NotaDiCalcolo::risoluzione / 25.4;  // device units per millimetre
// The A4 page's frame, mm: the note's, so that the report reads as one.
constexpr double sinistra = 20, larghezza = 170, alto = 27, basso = 280;
const QColor coloreSezione(0, 90, 110);

QString titoloNota(const SorgenteInPianta& s) {
    return QStringLiteral("Nota di calcolo %1 «%2»").arg(s.sigla, s.descrizione);
}

// Draws the report once, page after page, with the page numbers of `noto`
// (none on the first pass) and measures where each section starts: the second
// pass prints what the first one measured.
class Stesura {
public:
    Stesura(QPdfWriter& w, QPainter& p, const DatiRelazione& d, char sep, const IndiceRelazione& noto,
            const QDateTime& prodotta)
        : w_(w), p_(p), d_(d), sep_(sep), noto_(noto), prodotta_(prodotta) {
        normale_ = CarattereProgramma(9);
        piccolo_ = CarattereProgramma(7.5);
        grassetto_ = normale_;
        grassetto_.setBold(true);
        sezione_ = CarattereProgramma(11.5);
        sezione_.setBold(true);
        titolo_ = CarattereProgramma(18);
        titolo_.setBold(true);
    }

    IndiceRelazione Scrivi() {
        cornice();
        copertina();
        nuovaPagina();
        elenco();
        planimetria();
        for (std::size_t i = 0; i < d_.pianta.sorgenti.size(); ++i) {
            if (!conNota(i)) continue;
            const SorgenteInPianta& s = d_.pianta.sorgenti[i];
            const CalcoloInRelazione& c = *d_.calcoli[i];
            formatoA4();
            w_.newPage();
            ++pagina_;
            inizia(titoloNota(s));
            const NotaDiCalcolo nota{c.caso, c.traccia, c.esito, sep_, prodotta_};
            pagina_ += nota.Disegna(p_, w_, {pagina_, noto_.pagine}) - 1;
        }
        misurato_.pagine = pagina_;
        return misurato_;
    }

private:
    // The section begins here; the table of contents gives this page.
    void inizia(const QString& titolo) { misurato_.voci.push_back({titolo, pagina_}); }

    QString numeroPagina(int n) const {
        return noto_.pagine > 0 ? QStringLiteral("pagina %1 di %2").arg(n).arg(noto_.pagine)
                                : QStringLiteral("pagina %1").arg(n);
    }

    void formatoA4() {
        w_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    }

    void nuovaPagina() {
        formatoA4();
        w_.newPage();
        ++pagina_;
        cornice();
    }

    void cornice() {
        y_ = alto;
        QString testata = QStringLiteral("Relazione di calcolo");
        if (!d_.pianta.testata.impianto.isEmpty()) testata += QStringLiteral(" - ") + d_.pianta.testata.impianto;
        p_.setPen(QColor(90, 90, 90));
        p_.setFont(piccolo_);
        p_.drawText(QRectF(sinistra * u, 12 * u, larghezza * u, 6 * u), Qt::AlignLeft | Qt::AlignBottom, testata);
        p_.drawText(QRectF(sinistra * u, 12 * u, larghezza * u, 6 * u), Qt::AlignRight | Qt::AlignBottom,
                    numeroPagina(pagina_));
        p_.setPen(QPen(QColor(150, 150, 150), 0.2 * u));
        p_.drawLine(QPointF(sinistra * u, 19 * u), QPointF((sinistra + larghezza) * u, 19 * u));
        p_.drawLine(QPointF(sinistra * u, 286 * u), QPointF((sinistra + larghezza) * u, 286 * u));
        p_.drawText(QRectF(sinistra * u, 287 * u, larghezza * u, 5 * u), Qt::AlignLeft | Qt::AlignTop,
                    QStringLiteral("ZEPA ") + VersioneProgramma() + QStringLiteral(" - relazione di calcolo secondo ") +
                        EdizioneMetodo());
    }

    double altezza(const QString& t, const QFont& f, double w) const {
        const QFontMetricsF m(f, &w_);
        return m.boundingRect(QRectF(0, 0, w * u, 1e6), Qt::TextWordWrap, t).height() / u;
    }

    void assicura(double mm) {
        if (y_ + mm > basso) nuovaPagina();
    }

    void testo(const QString& t, const QFont& f, double rientro = 0, const QColor& colore = Qt::black) {
        const double w = larghezza - rientro;
        const double h = altezza(t, f, w);
        assicura(h);
        p_.setFont(f);
        p_.setPen(colore);
        p_.drawText(QRectF((sinistra + rientro) * u, y_ * u, w * u, (h + 1) * u), Qt::TextWordWrap, t);
        y_ += h;
    }

    void sezione(const QString& t) {
        assicura(22);
        y_ += 3;
        inizia(t);
        testo(t, sezione_, 0, coloreSezione);
        p_.setPen(QPen(coloreSezione, 0.3 * u));
        p_.drawLine(QPointF(sinistra * u, (y_ + 0.5) * u), QPointF((sinistra + larghezza) * u, (y_ + 0.5) * u));
        y_ += 2.5;
    }

    // A row of cells, each wrapped in its column; the row as tall as its
    // tallest cell.
    void riga(const QStringList& celle, const std::vector<double>& colonne, const QFont& f, bool filetto) {
        double h = 0;
        for (qsizetype i = 0; i < celle.size(); ++i)
            h = std::max(h, altezza(celle[i], f, colonne[static_cast<std::size_t>(i)] - 1.5));
        assicura(h + 1);
        p_.setFont(f);
        p_.setPen(Qt::black);
        double x = sinistra;
        for (qsizetype i = 0; i < celle.size(); ++i) {
            const double w = colonne[static_cast<std::size_t>(i)];
            p_.drawText(QRectF(x * u, y_ * u, (w - 1.5) * u, (h + 1) * u), Qt::TextWordWrap, celle[i]);
            x += w;
        }
        y_ += h + 0.6;
        if (filetto) {
            p_.setPen(QPen(QColor(190, 190, 190), 0.15 * u));
            p_.drawLine(QPointF(sinistra * u, y_ * u), QPointF((sinistra + larghezza) * u, y_ * u));
            y_ += 0.6;
        }
    }

    void copertina() {
        inizia(QStringLiteral("Copertina e indice"));
        const TestataPianta& t = d_.pianta.testata;
        y_ = 45;
        testo(QStringLiteral("Relazione di calcolo della classificazione dei luoghi"), titolo_);
        y_ += 2;
        testo(QStringLiteral("Luoghi con pericolo di esplosione per la presenza di gas secondo ") + EdizioneMetodo(),
              normale_);
        y_ += 8;
        const std::vector<double> colonne{60, larghezza - 60};
        const auto coppia = [&](const QString& etichetta, const QString& valore) {
            riga({etichetta, valore.isEmpty() ? QStringLiteral("—") : valore}, colonne, normale_, false);
        };
        coppia(QStringLiteral("Società"), t.societa);
        coppia(QStringLiteral("Impianto"), t.impianto);
        coppia(QStringLiteral("Disegno di riferimento"), t.disegno);
        coppia(QStringLiteral("Data"), t.data);
        coppia(QStringLiteral("Revisione"), t.revisione);
        coppia(QStringLiteral("Esecutore"), t.esecutore);
        coppia(QStringLiteral("Programma"), QStringLiteral("ZEPA, versione ") + VersioneProgramma());
        coppia(QStringLiteral("Relazione prodotta il"),
               QLocale(QLocale::Italian).toString(prodotta_, QStringLiteral("d MMMM yyyy, HH:mm")));
        const auto classificate = std::count_if(d_.pianta.sorgenti.begin(), d_.pianta.sorgenti.end(),
                                                [](const SorgenteInPianta& s) { return s.classificata; });
        coppia(QStringLiteral("Sorgenti di emissione"),
               QStringLiteral("%1, di cui classificate %2").arg(d_.pianta.sorgenti.size()).arg(classificate));

        y_ += 8;
        testo(QStringLiteral("Indice"), sezione_, 0, coloreSezione);
        y_ += 2;
        // The titles are known before the pages: both passes lay out the
        // same rows, only the numbers of the second are filled in.
        const QStringList titoli = titoliIndice();
        for (qsizetype i = 0; i < titoli.size(); ++i) {
            const int numero =
                i < static_cast<qsizetype>(noto_.voci.size()) ? noto_.voci[static_cast<std::size_t>(i)].pagina : 0;
            const double h = altezza(titoli[i], normale_, larghezza - 20);
            assicura(h + 0.8);
            p_.setFont(normale_);
            p_.setPen(Qt::black);
            p_.drawText(QRectF(sinistra * u, y_ * u, (larghezza - 20) * u, (h + 1) * u), Qt::TextWordWrap, titoli[i]);
            if (numero > 0)
                p_.drawText(QRectF((sinistra + larghezza - 20) * u, y_ * u, 20 * u, (h + 1) * u),
                            Qt::AlignRight | Qt::AlignTop, QString::number(numero));
            y_ += h + 0.8;
        }
    }

    // The sections in the order the report draws them.
    QStringList titoliIndice() const {
        QStringList t{QStringLiteral("Copertina e indice"), QStringLiteral("Elenco delle sorgenti e delle zone"),
                      QStringLiteral("Sorgenti non classificate"), QStringLiteral("Planimetria di classificazione")};
        for (std::size_t i = 0; i < d_.pianta.sorgenti.size(); ++i)
            if (conNota(i)) t << titoloNota(d_.pianta.sorgenti[i]);
        return t;
    }

    bool conNota(std::size_t i) const {
        return d_.pianta.sorgenti[i].classificata && i < d_.calcoli.size() && d_.calcoli[i].has_value();
    }

    void elenco() {
        sezione(QStringLiteral("Elenco delle sorgenti e delle zone"));
        const std::vector<double> colonne{11, 47, 27, 17, 20, 24, 24};
        QFont intestazione = piccolo_;
        intestazione.setBold(true);
        riga({QStringLiteral("Sigla"), QStringLiteral("Descrizione"), QStringLiteral("Sostanza"),
              QStringLiteral("Grado"), QStringLiteral("Zona"), QStringLiteral("Estensione orizz. [m]"),
              QStringLiteral("Estensione vert. [m]")},
             colonne, intestazione, true);
        for (const SorgenteInPianta& s : d_.pianta.sorgenti) {
            const QString zona = s.classificata ? s.zona : QStringLiteral("non classificata");
            const QString orizzontale = !s.classificata   ? QString()
                                        : s.tuttoIlLocale ? QStringLiteral("tutto il locale")
                                                          : s.estensione;
            riga({s.sigla, s.descrizione, s.sostanza, s.grado, zona, orizzontale,
                  s.classificata ? s.altezza : QString()},
                 colonne, piccolo_, true);
        }
        y_ += 4;
        sezione(QStringLiteral("Sorgenti non classificate"));
        bool nessuna = true;
        for (std::size_t i = 0; i < d_.pianta.sorgenti.size(); ++i) {
            const SorgenteInPianta& s = d_.pianta.sorgenti[i];
            if (s.classificata) continue;
            nessuna = false;
            testo(QStringLiteral("•  %1 «%2»: %3").arg(s.sigla, s.descrizione, MotivoNonClassificata(d_, i)), normale_,
                  4);
            y_ += 0.8;
        }
        if (nessuna) testo(QStringLiteral("Ogni sorgente del progetto è classificata."), normale_);
    }

    void planimetria() {
        OpzioniPlanimetria opzioni;
        QString errore;
        auto imp = ImpaginaPlanimetria(d_.pianta, opzioni, &errore);
        if (!imp) {
            nuovaPagina();
            sezione(QStringLiteral("Planimetria di classificazione"));
            testo(QStringLiteral("La planimetria non è stata disegnata: ") + errore, grassetto_, 0, Qt::red);
            return;
        }
        const QPageSize foglio(imp->foglio, QPageSize::Millimeter);
        for (std::size_t i = 0; i < imp->fogli.size(); ++i) {
            w_.setPageLayout(QPageLayout(foglio, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            w_.newPage();
            ++pagina_;
            if (i == 0) inizia(QStringLiteral("Planimetria di classificazione"));
            DisegnaFoglioPianta(p_, u, d_.pianta, *imp, i);
            // The sheet's own margin carries the report's page number.
            p_.setPen(QColor(90, 90, 90));
            p_.setFont(piccolo_);
            p_.drawText(QRectF(10 * u, 2 * u, (imp->foglio.width() - 20) * u, 7 * u), Qt::AlignRight | Qt::AlignVCenter,
                        QStringLiteral("Relazione di calcolo - ") + numeroPagina(pagina_));
        }
    }

    QPdfWriter& w_;
    QPainter& p_;
    const DatiRelazione& d_;
    char sep_;
    const IndiceRelazione& noto_;
    QDateTime prodotta_;
    QFont normale_, piccolo_, grassetto_, sezione_, titolo_;
    double y_ = alto;
    int pagina_ = 1;
    IndiceRelazione misurato_;
};

// One pass of the whole report into memory.
std::optional<IndiceRelazione> Stendi(QBuffer& memoria, const DatiRelazione& dati, char separatore,
                                      const IndiceRelazione& noto, const QDateTime& prodotta) {
    QPdfWriter w(&memoria);
    PreparaPdfNota(w);
    QString titolo = QStringLiteral("Relazione di calcolo");
    if (!dati.pianta.testata.impianto.isEmpty()) titolo += QStringLiteral(" - ") + dati.pianta.testata.impianto;
    w.setTitle(titolo);
    QPainter p(&w);
    if (!p.isActive()) return std::nullopt;
    return Stesura(w, p, dati, separatore, noto, prodotta).Scrivi();
}

}  // namespace

QString MotivoNonClassificata(const DatiRelazione& dati, std::size_t indice) {
    const SorgenteInPianta& s = dati.pianta.sorgenti.at(indice);
    QString motivo = s.motivo.isEmpty() ? QStringLiteral("non classificata") : s.motivo;
    if (indice >= dati.calcoli.size() || !dati.calcoli[indice]) return motivo;
    QStringList errori;
    for (const Voce& v : dati.calcoli[indice]->traccia.voci())
        if (v.tipo == TipoVoce::Errore && !errori.contains(q(v.testo))) errori << q(v.testo);
    if (!errori.isEmpty()) motivo += QStringLiteral(": ") + errori.join(QStringLiteral("; "));
    return motivo;
}

int RaccogliRelazione(const QString& file, Ambiente& ambiente, char separatore, std::ostream& err, DatiRelazione& dati,
                      const AvanzamentoClassifica& avanzamento) {
    dati.calcoli.clear();
    return RaccogliPlanimetria(
        file, ambiente, separatore, err, dati.pianta, avanzamento, [&dati](const SorgenteClassificata& s) {
            if (s.esito == SorgenteClassificata::Esito::NonCaricata) {
                dati.calcoli.emplace_back();
                return;
            }
            dati.calcoli.push_back(CalcoloInRelazione{s.caso, s.traccia,
                                                      s.esito == SorgenteClassificata::Esito::Classificata
                                                          ? EsitoCalcolo::Completato
                                                          : EsitoCalcolo::Fallito});
        });
}

bool ScriviRelazione(const QString& percorso, const DatiRelazione& dati, char separatore, QString* errore,
                     IndiceRelazione* indice, const QDateTime& prodotta) {
    const auto fallito = [errore](const QString& perche) {
        if (errore) *errore = perche;
        return false;
    };
    // The first pass measures where each section starts; the second prints
    // those pages. The layout never depends on the numbers, so both passes
    // agree; if they ever did not, no wrong contents leave the program.
    QBuffer prova;
    prova.open(QIODevice::WriteOnly);
    const auto misurato = Stendi(prova, dati, separatore, {}, prodotta);
    if (!misurato) return fallito(QStringLiteral("impossibile preparare il PDF"));
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    const auto stampato = Stendi(memoria, dati, separatore, *misurato, prodotta);
    if (!stampato) return fallito(QStringLiteral("impossibile preparare il PDF"));
    if (!(*stampato == *misurato)) return fallito(QStringLiteral("l'impaginazione della relazione non è stabile"));
    std::string motivo;
    if (!ScriviFileAtomico(percorso, memoria.data(), motivo)) return fallito(QString::fromStdString(motivo));
    if (indice) *indice = *stampato;
    return true;
}

}  // namespace zepa
