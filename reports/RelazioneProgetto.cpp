/*
 * Writes the calculation report as one PDF in two passes, each laid out in memory by `Stesura` in
 * the same order. The order is cover and table of contents, the list of sources and zones, the
 * unclassified sources, the plan sheets, then one calculation note per classified source with a
 * calculation. The first pass, given an empty index, records the page where each section starts.
 * The second pass prints those numbers in the table of contents and in the page footers.
 * `ScriviRelazione` accepts the result only when both passes measure the same index, and then
 * writes it atomically. `RaccogliRelazione` fills `dati.calcoli` with one entry per source handed
 * back by the plan collection, so index i in the calculations matches the i-th source.
 */
#include "RelazioneProgetto.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>

#include "Caratteri.h"
#include "FileUscita.h"
#include "NotaDiCalcolo.h"
#include "PagineA4.h"
#include "PlanimetriaFoglio.h"

namespace zepa {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr double u = PagineA4::u;
constexpr double larghezza = PagineA4::larghezza;

// Shared by the table of contents and the note pages, so a note's title and its index row are
// always the same string.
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
        : w_(w), p_(p), d_(d), sep_(sep), noto_(noto), prodotta_(prodotta) {}

    // The page header carries the plant's name when one is given.
    IndiceRelazione Scrivi() {
        QString testata = QStringLiteral("Relazione di calcolo");
        if (!d_.pianta.testata.impianto.isEmpty()) testata += QStringLiteral(" - ") + d_.pianta.testata.impianto;
        {
            PagineA4 im(p_, w_, testata,
                        QStringLiteral("ZEPA ") + VersioneProgramma() +
                            QStringLiteral(" - relazione di calcolo secondo ") + EdizioneMetodo(),
                        {1, noto_.pagine});
            copertina(im);
            im.nuovaPagina();
            elenco(im);
            pagina_ = im.pagina();
        }
        planimetria();
        // Sources and calculations are walked by the same index; `conNota` checks that the
        // calculation entry exists.
        for (std::size_t i = 0; i < d_.pianta.sorgenti.size(); ++i) {
            if (!conNota(i)) continue;
            const CalcoloInRelazione& c = *d_.calcoli[i];
            PagineA4::NuovaPagina(w_);
            // The counter is advanced by hand to stay in step with the writer's new page.
            ++pagina_;
            inizia(titoloNota(d_.pianta.sorgenti[i]));
            const NotaDiCalcolo nota{c.caso, c.traccia, c.esito, sep_, prodotta_};
            // `Disegna` returns the pages it used, including the one already counted. A note of 3
            // pages starting at page 7 leaves `pagina_` at 9.
            pagina_ += nota.Disegna(p_, w_, {pagina_, noto_.pagine}) - 1;
        }
        // The last page reached is the total, which the second pass prints as "di N".
        misurato_.pagine = pagina_;
        return misurato_;
    }

private:
    // The section begins on this page; the table of contents gives it.
    void inizia(const QString& titolo) { misurato_.voci.push_back({titolo, pagina_}); }

    void sezione(PagineA4& im, const QString& t) {
        // The heading with a few lines under it, on the page it is counted on.
        im.assicura(24);
        // The page is read after `assicura`, which may have started a new page, so the index gives
        // the page the heading is actually on.
        pagina_ = im.pagina();
        inizia(t);
        im.sezione(t);
    }

    // A row of cells, each wrapped in its column; the row as tall as its
    // tallest cell.
    // numeri: the last cell at the right of its column (the contents' pages).
    static void riga(PagineA4& im, const QStringList& celle, const std::vector<double>& colonne, const QFont& f,
                     bool filetto, bool numeri = false) {
        double h = 0;
        for (qsizetype i = 0; i < celle.size(); ++i)
            h = std::max(h, im.altezza(celle[i], f, colonne[static_cast<std::size_t>(i)] - 1.5));
        // Room for the whole row is ensured before drawing, so a row is never split across two
        // pages.
        im.assicura(h + 1);
        QPainter& p = im.painter();
        p.setFont(f);
        p.setPen(Qt::black);
        double x = PagineA4::sinistra;
        for (qsizetype i = 0; i < celle.size(); ++i) {
            const double w = colonne[static_cast<std::size_t>(i)];
            const bool aDestra = numeri && i + 1 == celle.size();
            p.drawText(im.carta().rett(x, im.y(), w - 1.5, h + 1),
                       aDestra ? int{Qt::AlignRight | Qt::AlignTop} : int{Qt::TextWordWrap}, celle[i]);
            x += w;
        }
        im.spazio(h + 0.6);
        if (filetto) {
            im.filetto(QColor(190, 190, 190), 0.15);
            im.spazio(0.6);
        }
    }

    void copertina(PagineA4& im) {
        // Counted on page 1, since `pagina_` starts there.
        inizia(QStringLiteral("Copertina e indice"));
        const TestataPianta& t = d_.pianta.testata;
        im.vai(45);
        im.titolo(QStringLiteral("Relazione di calcolo della classificazione dei luoghi"));
        im.testo(QStringLiteral("Luoghi con pericolo di esplosione per la presenza di gas secondo ") + EdizioneMetodo(),
                 im.normale());
        im.spazio(8);
        im.coppia(QStringLiteral("Società"), t.societa);
        im.coppia(QStringLiteral("Impianto"), t.impianto);
        im.coppia(QStringLiteral("Disegno di riferimento"), t.disegno);
        im.coppia(QStringLiteral("Data"), t.data);
        im.coppia(QStringLiteral("Revisione"), t.revisione);
        im.coppia(QStringLiteral("Esecutore"), t.esecutore);
        im.coppia(QStringLiteral("Programma"), QStringLiteral("ZEPA, versione ") + VersioneProgramma());
        im.coppia(QStringLiteral("Relazione prodotta il"),
                  QLocale(QLocale::Italian).toString(prodotta_, QStringLiteral("d MMMM yyyy, HH:mm")));
        // Classified sources are counted separately from the total, for the cover's summary line.
        const auto classificate = std::count_if(d_.pianta.sorgenti.begin(), d_.pianta.sorgenti.end(),
                                                [](const SorgenteInPianta& s) { return s.classificata; });
        im.coppia(QStringLiteral("Sorgenti di emissione"),
                  QStringLiteral("%1, di cui classificate %2").arg(d_.pianta.sorgenti.size()).arg(classificate));

        im.spazio(5);
        im.sezione(QStringLiteral("Indice"));
        // The titles are known before the pages: both passes lay out the
        // same rows, only the numbers of the second are filled in.
        const QStringList titoli = titoliIndice();
        for (qsizetype i = 0; i < titoli.size(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            // When the index holds no entry for this row, as on the first pass, the number is 0
            // and the cell is left empty.
            const int numero = k < noto_.voci.size() ? noto_.voci[k].pagina : 0;
            riga(im, {titoli[i], numero > 0 ? QString::number(numero) : QString()}, {larghezza - 20, 20}, im.normale(),
                 false, true);
        }
    }

    // The sections in the order the report draws them.
    QStringList titoliIndice() const {
        // The order must match the order of the `inizia` calls in `Scrivi`, because row k is
        // paired with entry k of the measured index by position.
        QStringList t{QStringLiteral("Copertina e indice"), QStringLiteral("Elenco delle sorgenti e delle zone"),
                      QStringLiteral("Sorgenti non classificate"), QStringLiteral("Planimetria di classificazione")};
        for (std::size_t i = 0; i < d_.pianta.sorgenti.size(); ++i)
            if (conNota(i)) t << titoloNota(d_.pianta.sorgenti[i]);
        return t;
    }

    bool conNota(std::size_t i) const {
        // `classificata` is tested first, then the length, so `calcoli` is never indexed past its
        // end.
        return d_.pianta.sorgenti[i].classificata && i < d_.calcoli.size() && d_.calcoli[i].has_value();
    }

    void elenco(PagineA4& im) {
        sezione(im, QStringLiteral("Elenco delle sorgenti e delle zone"));
        // The seven column widths in millimetres total 170.
        const std::vector<double> colonne{11, 47, 27, 17, 20, 24, 24};
        QFont intestazione = im.piccolo();
        intestazione.setBold(true);
        riga(im,
             {QStringLiteral("Sigla"), QStringLiteral("Descrizione"), QStringLiteral("Sostanza"),
              QStringLiteral("Grado"), QStringLiteral("Zona"), QStringLiteral("Estensione orizz. [m]"),
              QStringLiteral("Estensione vert. [m]")},
             colonne, intestazione, true);
        for (const SorgenteInPianta& s : d_.pianta.sorgenti) {
            const QString zona = s.classificata ? s.zona : QStringLiteral("non classificata");
            // Unclassified sources show no extents. A source covering the whole room shows "tutto
            // il locale" instead of a measured extent.
            const QString orizzontale = !s.classificata   ? QString()
                                        : s.tuttoIlLocale ? QStringLiteral("tutto il locale")
                                                          : s.estensione;
            riga(im,
                 {s.sigla, s.descrizione, s.sostanza, s.grado, zona, orizzontale,
                  s.classificata ? s.altezza : QString()},
                 colonne, im.piccolo(), true);
        }
        im.spazio(4);
        sezione(im, QStringLiteral("Sorgenti non classificate"));
        bool nessuna = true;
        for (std::size_t i = 0; i < d_.pianta.sorgenti.size(); ++i) {
            const SorgenteInPianta& s = d_.pianta.sorgenti[i];
            if (s.classificata) continue;
            nessuna = false;
            // The bullet is indented by 4 mm, and the reason includes any distinct calculation
            // errors.
            im.testo(QStringLiteral("•  %1 «%2»: %3").arg(s.sigla, s.descrizione, MotivoNonClassificata(d_, i)),
                     im.normale(), 4);
            im.spazio(0.8);
        }
        // With no unclassified source, the section still appears with a sentence saying so, so its
        // index row always has a page.
        if (nessuna) im.testo(QStringLiteral("Ogni sorgente del progetto è classificata."), im.normale());
    }

    void planimetria() {
        const OpzioniPlanimetria opzioni;
        QString errore;
        const auto imp = ImpaginaPlanimetria(d_.pianta, opzioni, &errore);
        // When the layout fails, the reason is printed in red under the section's heading on a
        // page of its own, so the section still takes a page.
        if (!imp) {
            // Said on a page of its own rather than left out.
            PagineA4::NuovaPagina(w_);
            ++pagina_;
            // This page's header is the bare report title, without the plant's name.
            PagineA4 im(p_, w_, QStringLiteral("Relazione di calcolo"), QString(), {pagina_, noto_.pagine});
            sezione(im, QStringLiteral("Planimetria di classificazione"));
            im.testo(QStringLiteral("La planimetria non è stata disegnata: ") + errore, im.grassetto(), 0, Qt::red);
            return;
        }
        const QPageSize foglio(imp->foglio, QPageSize::Millimeter);
        QFont piccolo = CarattereProgramma(7.5);
        for (std::size_t i = 0; i < imp->fogli.size(); ++i) {
            // The sheet's size and zero margins are set before `newPage`, so that each plan page
            // takes the plan's sheet format.
            w_.setPageLayout(QPageLayout(foglio, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            w_.newPage();
            ++pagina_;
            if (i == 0) inizia(QStringLiteral("Planimetria di classificazione"));
            DisegnaFoglioPianta(p_, u, d_.pianta, *imp, i);
            // The sheet's own margin carries the report's page number.
            p_.setPen(QColor(90, 90, 90));
            p_.setFont(piccolo);
            // The number goes in a 7 mm band 2 mm from the top, inset 10 mm on each side, and is
            // aligned right.
            p_.drawText(QRectF(10 * u, 2 * u, (imp->foglio.width() - 20) * u, 7 * u), Qt::AlignRight | Qt::AlignVCenter,
                        QStringLiteral("Relazione di calcolo - pagina %1 di %2").arg(pagina_).arg(noto_.pagine));
        }
    }

    QPdfWriter& w_;
    QPainter& p_;
    const DatiRelazione& d_;
    char sep_;
    const IndiceRelazione& noto_;
    QDateTime prodotta_;
    // The cover is page 1; every later page increments this counter.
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
    // A painter that fails to start on the writer ends the pass with no index.
    if (!p.isActive()) return std::nullopt;
    return Stesura(w, p, dati, separatore, noto, prodotta).Scrivi();
}

}  // namespace

QString MotivoNonClassificata(const DatiRelazione& dati, std::size_t indice) {
    // `at` throws when the index is out of range rather than reading past the sources.
    const SorgenteInPianta& s = dati.pianta.sorgenti.at(indice);
    QString motivo = s.motivo.isEmpty() ? QStringLiteral("non classificata") : s.motivo;
    // Without a calculation entry, only the stored reason is given, or "non classificata" when it
    // is empty.
    if (indice >= dati.calcoli.size() || !dati.calcoli[indice]) return motivo;
    QStringList errori;
    for (const Voce& v : dati.calcoli[indice]->traccia.voci())
        if (v.tipo == TipoVoce::Errore && !errori.contains(q(v.testo))) errori << q(v.testo);
    if (!errori.isEmpty()) motivo += QStringLiteral(": ") + errori.join(QStringLiteral("; "));
    return motivo;
}

int RaccogliRelazione(const QString& file, Ambiente& ambiente, char separatore, std::ostream& err, DatiRelazione& dati,
                      const AvanzamentoClassifica& avanzamento) {
    // Cleared first so the entries appended below line up, from zero, with the sources the
    // collection reports.
    dati.calcoli.clear();
    return RaccogliPlanimetria(
        file, ambiente, separatore, err, dati.pianta, avanzamento, [&dati](const SorgenteClassificata& s) {
            if (s.esito == SorgenteClassificata::Esito::NonCaricata) {
                // A source that could not be loaded gets an empty entry, which keeps the later
                // indexes aligned; `conNota` then gives it no note.
                dati.calcoli.emplace_back();
                return;
            }
            // A classified source counts as a completed calculation; any other loaded outcome
            // counts as failed, with its case and trace kept for the reasons.
            dati.calcoli.push_back(CalcoloInRelazione{s.caso, s.traccia,
                                                      s.esito == SorgenteClassificata::Esito::Classificata
                                                          ? EsitoCalcolo::Completato
                                                          : EsitoCalcolo::Fallito});
        });
}

bool ScriviRelazione(const QString& percorso, const DatiRelazione& dati, char separatore, QString* errore,
                     IndiceRelazione* indice, const QDateTime& prodotta) {
    // Every failure path sets the optional reason and returns false through this helper.
    const auto fallito = [errore](const QString& perche) {
        if (errore) *errore = perche;
        return false;
    };
    // The first pass measures where each section starts; the second prints
    // those pages. The layout never depends on the numbers, so both passes
    // agree; if they ever did not, no wrong contents leave the program.
    QBuffer prova;
    prova.open(QIODevice::WriteOnly);
    // The first pass's bytes stay in `prova` and are never written; only its index is used.
    const auto misurato = Stendi(prova, dati, separatore, {}, prodotta);
    if (!misurato) return fallito(QStringLiteral("impossibile preparare il PDF"));
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    const auto stampato = Stendi(memoria, dati, separatore, *misurato, prodotta);
    if (!stampato) return fallito(QStringLiteral("impossibile preparare il PDF"));
    // Differing indexes would mean the printed page numbers are wrong, so nothing is written.
    if (!(*stampato == *misurato)) return fallito(QStringLiteral("l'impaginazione della relazione non è stabile"));
    std::string motivo;
    // Only the second pass's bytes are written, through the atomic writer, so a failed write
    // leaves no partial file under that name.
    if (!ScriviFileAtomico(percorso, memoria.data(), motivo)) return fallito(QString::fromStdString(motivo));
    // The index is handed back only after the file has been written.
    if (indice) *indice = *stampato;
    return true;
}

}  // namespace zepa
