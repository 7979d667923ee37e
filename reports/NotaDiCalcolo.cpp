/*
 * Lays out the calculation note of one case on A4 pages. Disegna runs the sections in a fixed
 * order over one PagineA4, which keeps the current line and starts new pages: header and method,
 * inputs and substance data, the step-by-step record, the failure section, the results, and the
 * zone's drawing. Each section reads the case as the run left it and that run's Traccia; the
 * record's entries drive the steps section. FormulaSimbolica, FormulaNumerica and ValoreVoce turn
 * one entry into the lines printed there and in the failure section. Scrivi draws into an
 * in-memory PDF and passes its bytes to ScriviDocumento only once the writer and painter are gone.
 */
#include "NotaDiCalcolo.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>

#include "Caratteri.h"
#include "ClassificaZona.h"
#include "FileUscita.h"
#include "PagineA4.h"
#include "DisegnoZona.h"
#include "Versione.h"

namespace zepa {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
// Takes the view's pointer and length together, so the view need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString q(const TestoCampo& s) { return q(s.testo()); }
// Every number in the note goes through TestoNumero with the note's separator, so decimals match
// the separator the case was read with.
QString numero(double v, char sep) { return QString::fromStdString(TestoNumero(v, sep)); }

// The operands' symbols of a quantity, in the order of its placeholders.
QStringList simboli(const DefGrandezza& d) {
    // An empty operand list gives no symbols at all, because splitting an empty string would yield
    // one empty symbol.
    return d.operandi.empty() ? QStringList{} : q(d.operandi).split(QLatin1Char('|'));
}

// The formula template with each {i} replaced; decimals in the template follow
// the note's separator.
QString sostituisci(const DefGrandezza& d, char sep, const std::function<QString(int)>& operando) {
    QString f = q(d.formula);
    // Every comma in the template becomes the separator, so a template written as "0,5·{0}" reads
    // "0.5·{0}" when the separator is '.'.
    if (sep != ',') f.replace(QLatin1Char(','), QLatin1Char(sep));
    QString r;
    // Copies the template character by character; at each '{' the digits up to the next '}' become
    // the index handed to operando.
    for (qsizetype i = 0; i < f.size(); ++i) {
        if (f[i] == QLatin1Char('{')) {
            const qsizetype fine = f.indexOf(QLatin1Char('}'), i);
            // With the template "{0}·{1}" and an operando giving "a" and "b", this builds "a·b".
            r += operando(f.mid(i + 1, fine - i - 1).toInt());
            // Jumps to the closing brace, so the loop's increment resumes just after it and the
            // index digits are never copied.
            i = fine;
        } else {
            r += f[i];
        }
    }
    return r;
}

using Impaginazione = PagineA4;
// The millimetre unit and text column come from PagineA4, so the drawing sits in the same column
// as the text.
constexpr double u = PagineA4::u;
constexpr double sinistra = PagineA4::sinistra, larghezza = PagineA4::larghezza;

// A caption and the field of the case it shows. The note is for the engineer
// who checks and signs it: captions only, never the program's field names.
// A numeric result is a TestoRisultato member.
struct Riga {
    // Each constructor sets only one of campo and risultato; the other stays null, and testo reads
    // whichever is set.
    Riga(const char* e, TestoCampo CasoCalcolo::*c) : etichetta(e), campo(c) {}
    Riga(const char* e, TestoRisultato CasoCalcolo::*r) : etichetta(e), risultato(r) {}
    const std::string& testo(const CasoCalcolo& c) const { return campo ? c.*campo : (c.*risultato).testo(); }

    const char* etichetta;
    TestoCampo CasoCalcolo::*campo = nullptr;
    TestoRisultato CasoCalcolo::*risultato = nullptr;
};

// Prints each caption and its value as one row through coppia; with ancheVuote false, rows whose
// text is empty are left out, while otherwise coppia prints a dash for them.
void righe(Impaginazione& im, const CasoCalcolo& c, std::initializer_list<Riga> elenco, bool ancheVuote = true) {
    for (const Riga& r : elenco)
        if (ancheVuote || !r.testo(c).empty()) im.coppia(QString::fromUtf8(r.etichetta), q(r.testo(c)));
}

// The note's opening: title, source, the project header of the case, program version, the moment
// the note was made as an Italian long date, then the method and the constants the calculation
// uses.
void intestazione(Impaginazione& im, const NotaDiCalcolo& n) {
    const CasoCalcolo& c = n.caso;
    im.titolo(QStringLiteral("Nota di calcolo della classificazione"));
    im.testo(QStringLiteral("Sorgente di emissione: ") + q(c.T_DescrizioneSorgente), im.grassetto());
    im.spazio(2);
    righe(im, c,
          {{"Società", &CasoCalcolo::T_societa},
           {"Impianto", &CasoCalcolo::T_Impianto},
           {"Area", &CasoCalcolo::T_area},
           {"Disegno di riferimento", &CasoCalcolo::T_Disegno},
           {"Data", &CasoCalcolo::T_Data},
           {"Revisione", &CasoCalcolo::T_Revisione},
           {"Esecutore", &CasoCalcolo::T_Esecutore}});
    // The version comes from VersioneProgramma, the same text the footer and the PDF's creator
    // carry.
    im.coppia(QStringLiteral("Programma"), QStringLiteral("ZEPA, versione ") + VersioneProgramma());
    im.coppia(QStringLiteral("Nota prodotta il"),
              QLocale(QLocale::Italian).toString(n.prodotta, QStringLiteral("d MMMM yyyy, HH:mm")));

    im.sezione(QStringLiteral("Metodo"));
    im.testo(QStringLiteral("Classificazione dei luoghi con pericolo di esplosione per la presenza di gas secondo la "
                            "norma CEI EN 60079-10 (CEI 31-30) e la guida CEI 31-35:1999. Ogni risultato è scritto "
                            "come la finestra lo mostra e i passi successivi partono da quel testo arrotondato."),
             im.normale());
    im.spazio(2);
    im.testo(QStringLiteral("Costanti usate dal calcolo"), im.grassetto());
    const char sep = n.separatore;
    // Fills %1 of the caption with the constant written in the note's separator, as every other
    // number in the note.
    const auto k = [&](const char* s, double v) { return QString::fromUtf8(s).arg(numero(v, sep)); };
    for (const QString& t :
         {k("R = %1 J/(kmol·K), costante universale dei gas", 8314), k("pa = %1 Pa, pressione ambiente", 101300),
          k("Tr = %1 K, temperatura di riferimento", 293), k("g = %1 m/s², accelerazione di gravità", 9.81),
          k("π = %1 in ogni formula", 3.14), k("base = %1, base dei logaritmi (non e)", 2.7172),
          k("w = %1 m/s, velocità dell'aria sulla pozza", 0.5),
          QStringLiteral("1/3 = ") + QString::fromStdString(TestoNumero(0.3333333432674408, sep, 8)) +
              QStringLiteral(" (un terzo in singola precisione) nelle estensioni sferiche")})
        im.testo(QStringLiteral("•  ") + t, im.normale(), 4);
}

// The input rows depend on the substance's state and on which inputs the case gave, so only the
// data the run could have used are printed.
void ingressi(Impaginazione& im, const CasoCalcolo& c) {
    im.sezione(QStringLiteral("Dati d'ingresso"));
    righe(im, c,
          {{"Stato della sostanza", &CasoCalcolo::t_stato},
           {"Tipo di sorgente di emissione", &CasoCalcolo::t_sorgente},
           {"Grado di emissione", &CasoCalcolo::t_GradoEmissione},
           {"Fattore di sicurezza k", &CasoCalcolo::T_FattoreSicurezza},
           {"Emissione a livello del suolo", &CasoCalcolo::C_livelloSuolo},
           {"Luogo", &CasoCalcolo::c_luogo}});
    // Room volume and air flow appear only when filled in.
    righe(
        im, c,
        {{"Volume del locale V0 [m³]", &CasoCalcolo::T_volume}, {"Portata d'aria [m³/s]", &CasoCalcolo::T_PortataAria}},
        false);
    righe(im, c,
          {{"Ventilazione", &CasoCalcolo::t_fattoreEfficaciaDescrizione},
           {"Fattore di efficacia f", &CasoCalcolo::T_FattoreEfficacia},
           {"Disponibilità della ventilazione", &CasoCalcolo::C_DispVent},
           {"Ricambi d'aria C [1/s]", &CasoCalcolo::T_ricambi},
           {"Temperatura ambiente Ta [K]", &CasoCalcolo::T_TemperaturaAmbiente},
           {"Concentrazione media iniziale X0 [%]", &CasoCalcolo::T_Xo}});
    // For a gas, a given release rate in T_stato_1 replaces the orifice inputs; the pressure is
    // then printed only when it is filled in.
    if (c.t_stato == statoGas) {
        im.coppia(QStringLiteral("Metodo dell'estensione"), q(c.T_ConfiguraEstensione));
        if (!c.T_stato_1.empty()) {
            righe(im, c, {{"Portata di emissione data dG/dt [kg/s]", &CasoCalcolo::T_stato_1}});
            righe(im, c, {{"Pressione assoluta p [Pa]", &CasoCalcolo::T_stato_2}}, false);
        } else {
            righe(im, c,
                  {{"Pressione assoluta nel sistema p [Pa]", &CasoCalcolo::T_stato_2},
                   {"Temperatura d'efflusso T [K]", &CasoCalcolo::T_stato_3},
                   {"Area del foro A [m²]", &CasoCalcolo::T_area_1},
                   {"Coefficiente di efflusso c", &CasoCalcolo::T_area_0}});
        }
    } else {
        // For a liquid, a given liquid rate replaces the heights, pressure, hole area and
        // coefficient; time, pool depth and temperature are printed in both cases.
        if (!c.T_stato_lne_1.empty()) {
            righe(im, c, {{"Portata del liquido data Qliq [kg/s]", &CasoCalcolo::T_stato_lne_1}});
        } else {
            righe(im, c,
                  {{"Altezza del liquido hl [m]", &CasoCalcolo::T_stato_lne_2},
                   {"Altezza del foro hf [m]", &CasoCalcolo::T_stato_lne_3},
                   {"Pressione sul liquido pl [Pa]", &CasoCalcolo::T_stato_lne_4},
                   {"Area del foro A [m²]", &CasoCalcolo::T_area_1},
                   {"Coefficiente di efflusso c", &CasoCalcolo::T_area_0}});
        }
        righe(im, c,
              {{"Tempo di emissione ti [s]", &CasoCalcolo::T_stato_lne_5},
               {"Profondità della pozza hm [m]", &CasoCalcolo::T_stato_lne_6},
               {"Temperatura d'efflusso T [K]", &CasoCalcolo::T_stato_lne_7}});
    }

    im.sezione(QStringLiteral("Dati della sostanza"));
    // The row named is T_sostanzaaaa, or T_Sostanza when that is empty.
    im.testo(QStringLiteral("Fonte: tabella delle sostanze infiammabili del progetto (SOSTANZE), riga «") +
                 q(c.T_sostanzaaaa.empty() ? c.T_Sostanza : c.T_sostanzaaaa) + QStringLiteral("»."),
             im.normale());
    im.spazio(1.5);
    righe(
        im, c,
        {{"Sostanza", &CasoCalcolo::T_sostanzaaaa}, {"Massa molecolare M [kg/kmol]", &CasoCalcolo::t_MassaMolecolare}});
    // γ only for a gas; density and vapour pressure only for a liquid.
    if (c.t_stato == statoGas) righe(im, c, {{"Rapporto Cp/Cv γ", &CasoCalcolo::T_CpCv}});
    righe(im, c,
          {{"LEL [kg/m³]", &CasoCalcolo::T_LEL},
           {"LEL% [% in volume]", &CasoCalcolo::T_LELp},
           {"Densità relativa all'aria", &CasoCalcolo::T_densita}});
    if (c.t_stato != statoGas)
        righe(im, c,
              {{"Densità assoluta ρ [kg/m³]", &CasoCalcolo::T_DensAsso},
               {"Tensione di vapore pv [Pa]", &CasoCalcolo::T_TensioneVapore}});
    // The descriptive properties are skipped when empty rather than shown as dashes.
    righe(im, c,
          {{"Temperatura di ebollizione", &CasoCalcolo::T_Tebollizione},
           {"Temperatura di infiammabilità", &CasoCalcolo::T_Tinfiammabilita},
           {"Temperatura di accensione", &CasoCalcolo::T_Taccensione},
           {"Gruppo e classe", &CasoCalcolo::T_Gruppo},
           {"Composizione", &CasoCalcolo::T_composizione}},
          false);
}

// Walks the record's entries in the order the run wrote them; each kind gets its own layout,
// indent and colour.
void passi(Impaginazione& im, const NotaDiCalcolo& n) {
    const char sep = n.separatore;
    im.sezione(QStringLiteral("Calcolo, passo per passo"));
    im.testo(QStringLiteral("Per ogni grandezza: la formula, la stessa con i numeri, il risultato (6 cifre "
                            "significative; il calcolo usa la doppia precisione). Le grandezze sono nell'ordine in "
                            "cui il programma le ha calcolate."),
             im.piccolo(), 0, QColor(80, 80, 80));
    im.spazio(1.5);
    for (const Voce& v : n.traccia.voci()) {
        switch (v.tipo) {
        case TipoVoce::Modello:
            im.spazio(1.5);
            im.testo(QStringLiteral("▸ ") + q(v.testo), im.grassetto(), 0, QColor(0, 70, 140));
            im.spazio(0.8);
            break;
        case TipoVoce::Dato:
            // A datum reads "symbol = value unit   (description: «text»)", the text in quotes
            // being the field as it was entered.
            im.testo(q(v.def->simbolo) + QStringLiteral(" = ") + numero(v.valore, sep) +
                         (v.def->unita.empty() ? QString() : QStringLiteral(" ") + q(v.def->unita)) +
                         QStringLiteral("   (") + q(v.def->descrizione) + QStringLiteral(": «") + q(v.testo) +
                         QStringLiteral("»)"),
                     im.normale(), 4, QColor(60, 60, 60));
            break;
        case TipoVoce::Grandezza: {
            // Asks for 14 mm before the heading, so a quantity's heading is not left at the foot
            // of a page away from its formula lines.
            im.assicura(14);
            im.spazio(0.8);
            im.testo(q(v.def->simbolo) + QStringLiteral(" - ") + q(v.def->descrizione), im.grassetto(), 4);
            // With no operands and a value there is nothing to substitute, so the symbolic and
            // numeric lines are replaced by one.
            if (v.nOperandi == 0 && v.conValore) {
                // A constant of the method (Y = 1, Vmax = 6000): one line says it all.
                im.testo(q(v.def->simbolo) + QStringLiteral(" = ") + ValoreVoce(v, sep), im.normale(), 10);
                break;
            }
            im.testo(FormulaSimbolica(v, sep), im.normale(), 10);
            if (v.conValore) {
                QString numeri = FormulaNumerica(v, sep);
                // If the numbers come out empty, only "= value" is printed; otherwise "= numbers
                // = value".
                im.testo((numeri.isEmpty() ? QString() : QStringLiteral("= ") + numeri + QStringLiteral("  ")) +
                             QStringLiteral("= ") + ValoreVoce(v, sep),
                         im.normale(), 10);
            } else {
                // No value: the step could not be computed, and the substituted numbers show in
                // red what it was given.
                im.testo(QStringLiteral("= ") + FormulaNumerica(v, sep) + QStringLiteral("  → non calcolabile"),
                         im.grassetto(), 10, Qt::red);
            }
            break;
        }
        case TipoVoce::Visualizzato:
            // A shown result prints the window's rounded text, then, if the record holds a value,
            // the value the following steps start from.
            im.testo(QStringLiteral("risultato visualizzato ") + q(v.def->simbolo) + QStringLiteral(" = «") +
                         q(v.testo) + QStringLiteral("»") +
                         (v.conValore ? QStringLiteral(": i passi successivi usano il valore calcolato ") +
                                            q(v.def->simbolo) + QStringLiteral(" = ") + numero(v.valore, sep) +
                                            (v.def->unita.empty() ? QString() : QStringLiteral(" ") + q(v.def->unita))
                                      : QStringLiteral(" (vuoto: il passo che lo calcola non si è concluso)")),
                     im.normale(), 4, QColor(120, 0, 120));
            break;
        case TipoVoce::Regola:
            im.testo(QStringLiteral("regola: ") + q(v.testo), im.normale(), 4, QColor(0, 100, 40));
            break;
        case TipoVoce::Nota: im.testo(q(v.testo), im.normale(), 4); break;
        case TipoVoce::Errore: im.testo(QStringLiteral("errore: ") + q(v.testo), im.grassetto(), 4, Qt::red); break;
        }
    }
}

// Prints the result fields in the window's order, leaving out those a run keeps from earlier runs
// unless this run's record shows it wrote them.
void risultati(Impaginazione& im, const NotaDiCalcolo& n) {
    const CasoCalcolo& c = n.caso;
    im.sezione(QStringLiteral("Risultati, come li mostra la finestra"));
    // The fields a run keeps from earlier runs (Y, the degree, the sentences)
    // are printed only when this run wrote them.
    const bool conY = n.traccia.trova("gas.Y") != nullptr;
    const bool zonaCalcolata = n.traccia.trova("zona.Vmax") != nullptr;
    righe(im, c, {{"Portata [Kg/s]", &CasoCalcolo::T_portata}});
    // The emission regime is printed only for a gas whose rate was computed, not given.
    if (c.t_stato == statoGas && c.T_stato_1.empty())
        righe(im, c, {{"Regime emissione", &CasoCalcolo::T_RegimeEmissione}});
    if (conY) righe(im, c, {{"Fattore di espansione Y", &CasoCalcolo::T_y}});
    if (c.t_stato != statoGas) righe(im, c, {{"Portata del liquido [kg/s]", &CasoCalcolo::T_PortataLiquido}});
    righe(im, c, {{"Vz [m3]", &CasoCalcolo::T_Vz}, {"t [s]", &CasoCalcolo::T_T}});
    if (zonaCalcolata) righe(im, c, {{"Grado di ventilazione", &CasoCalcolo::T_GradoVentilazione}});
    righe(im, c, {{"Classificazione", &CasoCalcolo::T_zona}});
    // Horizontal and vertical extents joined as "h  /  v".
    const QString estensione =
        q(c.T_estensione.testo()) + QStringLiteral("  /  ") + q(c.T_estensione_lne_altezza.testo());
    // The extent computed after a zone that fills its closed place does not
    // bound the zone: the note says what does, and keeps the figure for the
    // check.
    im.coppia(QStringLiteral("Estensione orizz./vert. [m]"),
              ZonaEstesaATuttoIlLocale(c) ? QStringLiteral("zona estesa a tutto il locale (estensione calcolata ") +
                                                estensione + QStringLiteral(")")
                                          : estensione);
    QStringList frasi;
    // The five sentence fields in print order; only T_desc0 and t_desc00 are printed when the zone
    // step did not run.
    for (const std::string* frase :
         {&c.T_desc1.testo(), &c.T_desc2.testo(), &c.T_desc3.testo(), &c.T_desc0.testo(), &c.t_desc00.testo()}) {
        if (!zonaCalcolata && frase != &c.t_desc00.testo() && frase != &c.T_desc0.testo()) continue;
        // Sentences blank after trimming are dropped; with none left the heading below is not
        // printed either.
        if (const QString t = q(*frase).trimmed(); !t.isEmpty()) frasi << t;
    }
    if (frasi.isEmpty()) return;
    im.spazio(1.5);
    im.testo(QStringLiteral("La zona e le sue motivazioni"), im.grassetto());
    for (const QString& t : frasi) im.testo(QStringLiteral("•  ") + t, im.normale(), 4);
}

// Adds a section only when the run did not finish, and always ends it by listing every error entry
// of the record.
void fallimento(Impaginazione& im, const NotaDiCalcolo& n) {
    if (n.esito == EsitoCalcolo::Completato) return;
    im.sezione(QStringLiteral("Calcolo non concluso"));
    // A substance that failed its check means no step ran, so no formula is shown.
    if (n.esito == EsitoCalcolo::SostanzaIncompleta) {
        im.testo(QStringLiteral("Il calcolo non è partito: la verifica dei dati della sostanza non è passata. "
                                "Completare la tabella delle sostanze infiammabili."),
                 im.normale());
    } else if (const Voce* v = n.traccia.passoFallito()) {
        im.testo(QStringLiteral("Il calcolo si è fermato al passo «") + q(v->def->simbolo) + QStringLiteral(" - ") +
                     q(v->def->descrizione) + QStringLiteral("»:"),
                 im.normale());
        im.testo(FormulaSimbolica(*v, n.separatore), im.normale(), 10);
        im.testo(QStringLiteral("= ") + FormulaNumerica(*v, n.separatore), im.grassetto(), 10, Qt::red);
    } else {
        im.testo(QStringLiteral("Il calcolo si è fermato leggendo un dato o un risultato:"), im.normale());
    }
    for (const Voce& v : n.traccia.voci())
        if (v.tipo == TipoVoce::Errore) im.testo(QStringLiteral("•  ") + q(v.testo), im.normale(), 4, Qt::red);
    im.testo(QStringLiteral("I risultati scritti prima dell'errore restano come sopra; gli altri sono vuoti."),
             im.normale());
}

// The zone's drawing, 120 mm high across the text column, or one sentence when GeometriaDellaZona
// gives no geometry.
void disegno(Impaginazione& im, const NotaDiCalcolo& n) {
    const auto g = GeometriaDellaZona(n.caso, n.traccia, n.separatore);
    constexpr double h = 120;
    // The heading goes with its drawing onto one page.
    if (g) im.assicura(h + 28);
    im.sezione(QStringLiteral("Disegno della zona"));
    if (!g) {
        im.testo(QStringLiteral("Nessuna estensione calcolata: nessun disegno."), im.normale());
        return;
    }
    im.testo(g->localeIntero ? QStringLiteral("La zona è estesa a tutto il locale chiuso: pianta e prospetto "
                                              "schematici del locale, con la sorgente al suo interno.")
                             : QStringLiteral("Pianta e prospetto nella stessa scala; la sorgente al centro; quote in "
                                              "metri."),
             im.piccolo(), 0, QColor(80, 80, 80));
    im.spazio(2);
    // The drawing's rectangle starts at the current line; the spacing after it moves the line past
    // the drawing.
    DisegnaZona(im.painter(), QRectF(sinistra, im.y(), larghezza, h), u, *g, n.separatore);
    im.spazio(h);
}

}  // namespace

QString VersioneProgramma() { return QString::fromLatin1(versioneProgramma); }

// Replaces each {i} with the i-th operand symbol, "?" past the list: with symbols "a|b" and
// template "{0}+{1}", a quantity X reads "X = a+b".
QString FormulaSimbolica(const Voce& v, char sep) {
    const QStringList s = simboli(*v.def);
    return q(v.def->simbolo) + QStringLiteral(" = ") +
           sostituisci(*v.def, sep, [&](int i) { return i < s.size() ? s[i] : QStringLiteral("?"); });
}

// Replaces each {i} with the i-th operand value; an index outside [0, nOperandi) prints "?".
QString FormulaNumerica(const Voce& v, char sep) {
    if (v.nOperandi == 0) return {};
    return sostituisci(*v.def, sep, [&](int i) {
        if (i < 0 || static_cast<std::size_t>(i) >= v.nOperandi) return QStringLiteral("?");
        const double x = v.operandi[static_cast<std::size_t>(i)];
        const QString t = numero(x, sep);
        // Negative operands are bracketed, so "{0}-{1}" with 2 and -3 reads "2-(-3)".
        return x < 0 ? QStringLiteral("(") + t + QStringLiteral(")") : t;
    });
}

QString ValoreVoce(const Voce& v, char sep) {
    // A missing definition or an empty unit leaves the bare number.
    return numero(v.valore, sep) + (v.def && !v.def->unita.empty() ? QStringLiteral(" ") + q(v.def->unita) : QString());
}

// Draws the whole note from the painter's current page and returns how many pages it used.
int NotaDiCalcolo::Disegna(QPainter& p, QPagedPaintDevice& w, PagineNota pagine) const {
    QStringList testata{QStringLiteral("Nota di calcolo")};
    // The running header joins "Nota di calcolo" with the plant, area and source that are filled
    // in, separated by " - ".
    for (const TestoCampo* parte : {&caso.T_Impianto, &caso.T_area, &caso.T_DescrizioneSorgente})
        if (!parte->empty()) testata << q(*parte);
    Impaginazione im(p, w, testata.join(QStringLiteral(" - ")),
                     QStringLiteral("ZEPA ") + VersioneProgramma() +
                         QStringLiteral(" - nota di calcolo secondo CEI EN 60079-10 / CEI 31-35:1999"),
                     pagine);
    intestazione(im, *this);
    ingressi(im, caso);
    passi(im, *this);
    fallimento(im, *this);
    // The results are skipped when the substance check failed, since the run never started.
    if (esito != EsitoCalcolo::SostanzaIncompleta) risultati(im, *this);
    disegno(im, *this);
    // Pages used from the first to the current one: starting at page 5 and ending on page 7 gives
    // 3.
    return im.pagina() - pagine.prima + 1;
}

// The resolution must equal PagineA4's, since its millimetre-to-unit factor u is derived from it;
// zero margins let PagineA4 place every line itself.
void PreparaPdfNota(QPdfWriter& w) {
    w.setResolution(static_cast<int>(NotaDiCalcolo::risoluzione));
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    w.setCreator(QStringLiteral("ZEPA ") + VersioneProgramma());
}

// Draws into a memory buffer first, so the file is written only with a complete document.
bool NotaDiCalcolo::Scrivi(const QString& percorso, QString* errore) const {
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&memoria);
        PreparaPdfNota(w);
        w.setTitle(QStringLiteral("Nota di calcolo - ") + q(caso.T_DescrizioneSorgente));
        QPainter p(&w);
        if (!p.isActive()) {
            if (errore) *errore = QStringLiteral("impossibile preparare il PDF");
            return false;
        }
        // Default PagineNota: pages numbered from 1, no total.
        Disegna(p, w, {});
    }
    return ScriviDocumento(percorso, memoria.data(), errore);
}

}  // namespace zepa
