// The project's calculation report, read back as a checking engineer's tools
// would (pdftotext): the cover's header, a table of contents whose pages hold
// what it names, every classified source's note, the reason of one that does
// not classify; from the command line and from the window's command.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sstream>

#include "AmbienteRegistrato.h"
#include "ApriDocumento.h"
#include "EsempioSuFile.h"
#include "FileProva.h"
#include "Presentazione.h"
#include "StrumentoCalcola.h"
#include "StrumentoProva.h"

namespace zepa::test {
namespace {

// One string per page, as pdftotext lays them out.
QStringList pagineDelPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral(ZEPA_PDFTOTEXT),
            {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    QStringList pagine = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed, the last one too.
    if (!pagine.isEmpty() && pagine.constLast().trimmed().isEmpty()) pagine.removeLast();
    return pagine;
}

struct VoceLetta {
    QString titolo;
    int pagina;
};

// The table of contents of the cover: each line after "Indice", the title
// then its page at the right margin.
std::vector<VoceLetta> indiceLetto(const QString& copertina) {
    std::vector<VoceLetta> voci;
    const qsizetype inizio = copertina.indexOf(QStringLiteral("Indice"));
    if (inizio < 0) return voci;
    static const QRegularExpression riga(QStringLiteral("^\\s*(\\S.*\\S)\\s{2,}(\\d+)\\s*$"));
    for (const QString& r : copertina.mid(inizio).split(QLatin1Char('\n'))) {
        const auto m = riga.match(r);
        if (m.hasMatch()) voci.push_back({m.captured(1), m.captured(2).toInt()});
    }
    return voci;
}

// The shipped project with its second source made unloadable: a substance
// its table does not hold.
QString ProgettoConUnaSorgenteRotta(const QTemporaryDir& dir) {
    const QString progetto = dir.filePath(QStringLiteral("impianto.zpr"));
    EXPECT_TRUE(CopiaDellEsempio(progetto));
    QString errore;
    EXPECT_EQ(EseguiSulFile(progetto, QStringLiteral("UPDATE PROGETTO SET Sostanza = ? WHERE Sorgente = ?"),
                            {QStringLiteral("sostanza che non esiste"), QStringLiteral("Tenuta pompa di carica P-102")},
                            &errore),
              1)
        << errore.toStdString();
    return progetto;
}

// zepa-calcola in this process (the shared runner of the tests).
EsitoStrumento calcola(const QStringList& args) { return Esegui(args); }

TEST(Relazione, IndiceCopertinaNoteEMotivoDellaNonClassificata) {
    QTemporaryDir dir;
    const QString progetto = ProgettoConUnaSorgenteRotta(dir);
    // The report only reads the project: a read-only file is enough.
    QFile::setPermissions(progetto, QFile::ReadOwner);
    const QString pdf = dir.filePath(QStringLiteral("relazione.pdf"));
    const EsitoStrumento u = calcola({"--separatore", ",", "--progetto", progetto, "--relazione", pdf});
    // Written, with one source not classified.
    ASSERT_EQ(u.codice, 1) << u.err;
    EXPECT_NE(u.err.find("S2 \"Tenuta pompa di carica P-102\" non classificata: non si carica"), std::string::npos)
        << u.err;

    const QStringList pagine = pagineDelPdf(pdf);
    const qsizetype totale = pagine.size();
    ASSERT_GT(totale, 8);
    EXPECT_NE(u.out.find("pagine=" + std::to_string(totale) + "\n"), std::string::npos) << u.out;
    EXPECT_NE(u.out.find("classificate=5\n"), std::string::npos) << u.out;
    // Every page says where it stands in the whole.
    for (qsizetype i = 0; i < totale; ++i)
        EXPECT_TRUE(pagine[i].contains(QStringLiteral("pagina %1 di %2").arg(i + 1).arg(totale))) << i + 1;

    const QString& copertina = pagine[0];
    for (const char* t : {"Relazione di calcolo della classificazione dei luoghi", "Raffineria Esempio S.p.A.",
                          "Unità di distillazione U-100", "Ing. Mario Rossi", "15/01/2025", "di cui classificate 5"})
        EXPECT_TRUE(copertina.contains(QString::fromUtf8(t))) << t;

    // Each entry's page holds what the entry names; the entries in the order
    // of their pages, the last one running to the end of the document.
    const std::vector<VoceLetta> indice = indiceLetto(copertina);
    const struct {
        const char* titolo;
        const char* sullaPagina;
    } attese[] = {
        {"Copertina e indice", "Indice"},
        {"Elenco delle sorgenti e delle zone", "Estensione orizz."},
        {"Sorgenti non classificate", "S2 «Tenuta pompa di carica P-102»: non si carica"},
        {"Planimetria di classificazione", "LEGENDA"},
        {"Nota di calcolo S1 «Flangia dell'aspirazione compressore K-101»",
         "Sorgente di emissione: Flangia dell'aspirazione compressore K-101"},
        {"Nota di calcolo S3 «Drenaggio serbatoio di servizio S-201»",
         "Sorgente di emissione: Drenaggio serbatoio di servizio S-201"},
        {"Nota di calcolo S4 «Stelo valvola XV-301 in cabina compressori idrogeno»",
         "Sorgente di emissione: Stelo valvola XV-301 in cabina compressori idrogeno"},
        {"Nota di calcolo S5 «Punto di campionamento SC-401 linea propano»",
         "Sorgente di emissione: Punto di campionamento SC-401 linea propano"},
        {"Nota di calcolo S6 «Sfiato serbatoio di metanolo TK-501»",
         "Sorgente di emissione: Sfiato serbatoio di metanolo TK-501"},
    };
    ASSERT_EQ(indice.size(), std::size(attese)) << copertina.toStdString();
    for (std::size_t i = 0; i < indice.size(); ++i) {
        const VoceLetta& v = indice[i];
        EXPECT_EQ(v.titolo, QString::fromUtf8(attese[i].titolo));
        ASSERT_GE(v.pagina, 1);
        ASSERT_LE(v.pagina, totale);
        if (i > 0) {
            EXPECT_GE(v.pagina, indice[i - 1].pagina);
        }
        EXPECT_TRUE(pagine[v.pagina - 1].contains(QString::fromUtf8(attese[i].sullaPagina)))
            << attese[i].titolo << " a pagina " << v.pagina;
    }
    // Each note fills the pages up to the next entry: its own pages, its
    // calculation step by step and its zone.
    for (std::size_t i = 4; i < indice.size(); ++i) {
        const int fine = i + 1 < indice.size() ? indice[i + 1].pagina - 1 : static_cast<int>(totale);
        QString nota;
        for (int p = indice[i].pagina; p <= fine; ++p) nota += pagine[p - 1];
        for (const char* t : {"Calcolo, passo per passo", "Classificazione", "Disegno della zona"})
            EXPECT_TRUE(nota.contains(QString::fromUtf8(t))) << indice[i].titolo.toStdString() << ": " << t;
        EXPECT_FALSE(nota.contains(QStringLiteral("Calcolo non concluso"))) << indice[i].titolo.toStdString();
    }
    // The unloadable source has no note, and the list shows it unclassified.
    EXPECT_FALSE(pagine.join(QString()).contains(QStringLiteral("Sorgente di emissione: Tenuta pompa")));
    EXPECT_TRUE(pagine[indice[1].pagina - 1].contains(QStringLiteral("non classificata")));
}

TEST(Relazione, RifiutiENienteScritto) {
    QTemporaryDir dir;
    const QString progetto = ProgettoConUnaSorgenteRotta(dir);
    const QByteArray prima = Contenuto(progetto);
    ASSERT_FALSE(prima.isEmpty());
    // Onto the project itself, named as a PDF through a link or as is: refused
    // before anything is read or written.
    const QString collegamento = dir.filePath(QStringLiteral("progetto.pdf"));
    ASSERT_TRUE(QFile::link(progetto, collegamento));
    const struct {
        QStringList args;
        int stato;
        const char* messaggio;
    } casi[] = {
        {{"--progetto", collegamento, "--relazione", collegamento}, 2, "non verrebbe letto ma sostituito"},
        {{"--progetto", progetto, "--relazione", progetto}, 2, "si scrive come .pdf"},
        {{"--progetto", progetto, "--relazione", dir.filePath(QStringLiteral("r.pdf")), "--tutte"}, 2, "una sola"},
        {{"--progetto", progetto, "--relazione", dir.filePath(QStringLiteral("r.pdf")), "--nota", "n.pdf"},
         2,
         "--relazione non scrive"},
        {{"--progetto", dir.filePath(QStringLiteral("manca.zpr")), "--relazione",
          dir.filePath(QStringLiteral("r.pdf"))},
         3,
         "non scritta"},
        {{"--progetto", progetto, "--relazione", dir.filePath(QStringLiteral("manca/r.pdf"))}, 2, "--relazione"},
    };
    for (const auto& k : casi) {
        const EsitoStrumento u = calcola(k.args);
        EXPECT_EQ(u.codice, k.stato) << k.args.join(' ').toStdString() << '\n' << u.err;
        EXPECT_NE(u.err.find(k.messaggio), std::string::npos) << u.err;
        EXPECT_EQ(Contenuto(progetto), prima) << k.args.join(' ').toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("r.pdf"))));
    // Named in the usage text.
    EXPECT_NE(calcola({"--aiuto"}).out.find("--relazione FILE.pdf"), std::string::npos);
}

// The window's command: enabled with stored sources, asks where, writes and
// opens; an opener that fails is said, with the file left written.
TEST(Relazione, ComandoDellaFinestra) {
    QTemporaryDir dir;
    const Installazione inst(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
    ASSERT_TRUE(inst.PreparaCartella());
    AmbienteRegistrato ambiente;
    Presentazione finestra(ambiente, inst, QLocale(QLocale::Italian, QLocale::Italy));
    finestra.show();
    // The window's opener, recorded; `apre` false plays a desktop with no PDF viewer.
    struct Apertura : ApriDocumento {
        std::vector<QString> aperti;
        bool apre = true;
        bool Apri(const QString& p) override {
            aperti.push_back(p);
            return apre;
        }
    } apertura;
    finestra.ImpostaApertura(apertura);
    std::vector<QString>& aperti = apertura.aperti;
    bool& apre = apertura.apre;
    QString risposta;
    std::vector<QString> proposti;
    finestra.sceltaFileUscita() = [&](const QString&, const QString&, const QString& proposto) {
        proposti.push_back(proposto);
        return risposta;
    };
    const ComandiPresentazione& c = finestra.comandi();
    EXPECT_FALSE(c.C_menu_PrgRelCalc->isEnabled());
    finestra.NuovoProgetto();
    EXPECT_FALSE(c.Stampa_RelazioneCalcoloCompleto->isEnabled());

    const QString progetto = ProgettoConUnaSorgenteRotta(dir);
    finestra.sceltaFileProgetto() = [progetto](DialogoFileProgetto) { return progetto; };
    c.PrgEsistente->trigger();
    ASSERT_TRUE(c.Stampa_RelazioneCalcoloCompleto->isEnabled());
    ASSERT_TRUE(c.C_menu_PrgRelCalc->isEnabled());
    ambiente.eventi.clear();

    // Cancelled: nothing written, nothing opened.
    c.C_menu_PrgRelCalc->trigger();
    ASSERT_EQ(proposti.size(), 1u);
    EXPECT_EQ(QFileInfo(proposti[0]).fileName(), QStringLiteral("impianto-relazione.pdf"));
    EXPECT_TRUE(aperti.empty());

    risposta = dir.filePath(QStringLiteral("consegna"));  // no extension typed
    const QString scritta = risposta + QStringLiteral(".pdf");
    c.Stampa_RelazioneCalcoloCompleto->trigger();
    ASSERT_EQ(aperti, std::vector<QString>{scritta});
    EXPECT_TRUE(Contenuto(scritta).startsWith("%PDF"));
    // The one source that did not classify is named afterwards, with its reason.
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_NE(ambiente.messaggi()[0].find("Tenuta pompa di carica P-102\": non si carica"), std::string::npos)
        << ambiente.messaggi()[0];
    EXPECT_TRUE(ambiente.codici().empty());
    EXPECT_TRUE(pagineDelPdf(scritta).constFirst().contains(QStringLiteral("Nota di calcolo S6")));

    // No viewer: the user is told where the file is.
    ambiente.eventi.clear();
    apre = false;
    QFile::remove(scritta);
    c.C_menu_PrgRelCalc->trigger();
    EXPECT_TRUE(Contenuto(scritta).startsWith("%PDF"));
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_NE(ambiente.messaggi()[0].find("è stata scritta in"), std::string::npos) << ambiente.messaggi()[0];
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"164-00-000"});

    // The project is no place for it.
    ambiente.eventi.clear();
    aperti.clear();
    const QByteArray prima = Contenuto(progetto);
    risposta = progetto;
    c.C_menu_PrgRelCalc->trigger();
    EXPECT_TRUE(aperti.empty());
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"170-00-000"});
    EXPECT_EQ(Contenuto(progetto), prima);
}

}  // namespace
}  // namespace zepa::test
