#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

#include "AmbienteRegistrato.h"
#include "Azzeramenti.h"
#include "CalcoloProgetto.h"
#include "DatabaseProva.h"
#include "FinestraRegistrata.h"
#include "Installazione.h"
#include "LetturaProgetto.h"
#include "Progetto.h"

using namespace zepa;
using namespace zepa::test;

namespace {

// The shipped example project: the shipped tables with six stored sources.
const QString modelloDistribuito = QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr");
const QString segnapostoDistribuito = QStringLiteral(ZEPA_SHARE_DIR "/TMP.ZPR");

// What the window holds after a fresh start, "Apri nuovo progetto" on an
// installation whose template is the file, and the pick of one description;
// the proposed hole data confirmed as the release-data dialog does when the
// source loaded.
CasoCalcolo CasoDallaFinestra(const QString& file, const QString& segnaposto, const std::string& descrizione,
                              char separatore, bool& caricata) {
    QTemporaryDir dir;
    Installazione inst(dir.filePath("zepa"), QString());
    EXPECT_TRUE(QDir().mkpath(inst.cartella()));
    EXPECT_TRUE(QFile::copy(file, inst.Modello()));
    EXPECT_TRUE(QFile::copy(segnaposto, inst.Segnaposto()));
    CasoCalcolo caso;
    AmbienteRegistrato ambiente;
    FinestraRegistrata finestra;
    Progetto progetto(caso, ambiente, finestra, inst, separatore);
    progetto.NuovoProgetto();
    EXPECT_TRUE(ambiente.eventi.empty());
    AzzeraDatiSorgente(caso);
    progetto.CaricaSorgente(descrizione);
    caricata = ambiente.eventi.empty();
    if (caricata) ConfermaDatiProposti(caso);
    return caso;
}

std::string Differenze(const CasoCalcolo& a, const CasoCalcolo& b) {
    std::string d;
    for (std::string_view nome : CasoCalcolo::nomi()) {
        if (a.valore(nome) != b.valore(nome)) {
            d += std::string(nome) + ": \"" + a.valore(nome) + "\" / \"" + b.valore(nome) + "\"\n";
        }
    }
    return d;
}

// Rows that test the loading rules where window and batch could part: names
// a table does not hold (letter case counts), empty values, blanks around a
// place, a plain-list value that stops the load halfway, repeated and
// differently written descriptions.
void AggiungiRigheDifficili(const QString& file) {
    Riga vecchi = SorgenteGas("Sorgente con nomi vecchi");
    Riga vuoti = SorgenteLiquidoChiuso("Valori vuoti e luogo con spazi");
    Riga fermata = SorgenteGas("Livello del suolo sbagliato");
    for (auto& [colonna, valore] : vecchi) {
        if (colonna == "Sostanza") valore = "propano commerciale";
        if (colonna == "Grado d'emissione") valore = "Secondo";
    }
    for (auto& [colonna, valore] : vuoti) {
        if (colonna == "Temperatura ambiente" || colonna == "Ventilazione fattore efficacia") valore = QString("");
        if (colonna == "Sostanza" || colonna == "Concentrazione media") valore = QVariant();
        if (colonna == "Luogo") valore = "  chiuso ";
    }
    for (auto& [colonna, valore] : fermata) {
        if (colonna == "Livello Suolo") valore = "forse";
    }
    Inserisci(file, "PROGETTO", vecchi);
    Inserisci(file, "PROGETTO", vuoti);
    Inserisci(file, "PROGETTO", fermata);
    Inserisci(file, "PROGETTO", SorgenteLiquidoChiuso("FLANGIA GAS"));
    Inserisci(file, "PROGETTO", SorgenteGas("Valvola dell'ingresso"));
}

TEST(LetturaProgetto, LaFinestraEIlLottoCaricanoLoStessoCasoDaOgniSorgente) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Modello {
        QString file, segnaposto;
    };
    std::vector<Modello> modelli;
    const QString prova = dir.filePath("prova.zpr");
    CreaModello(prova);
    AggiungiRigheDifficili(prova);
    const QString segnapostoProva = dir.filePath("segnaposto.zpr");
    CreaDatabase(segnapostoProva, SchemaCompleto());
    modelli.push_back({prova, segnapostoProva});
    if (QFile::exists(modelloDistribuito)) modelli.push_back({modelloDistribuito, segnapostoDistribuito});

    for (const Modello& m : modelli) {
        for (const char sep : {',', '.'}) {
            SCOPED_TRACE(m.file.toStdString() + " " + sep);
            LetturaProgetto lettura(m.file, sep);
            ASSERT_TRUE(lettura.pronta()) << lettura.errore();
            std::set<std::size_t> righe;
            for (std::size_t i = 0; i < lettura.righe(); ++i) {
                const std::string d = lettura.descrizione(i).testo;
                SCOPED_TRACE(d);
                // The window loads the first row of a description for each of its writings.
                const std::optional<std::size_t> riga = lettura.TrovaSorgente(d);
                ASSERT_TRUE(riga);
                EXPECT_LE(*riga, i);
                righe.insert(*riga);

                bool caricataDallaFinestra = false;
                const CasoCalcolo finestra = CasoDallaFinestra(m.file, m.segnaposto, d, sep, caricataDallaFinestra);
                CasoCalcolo lotto;
                std::string motivo;
                const bool pronto = lettura.Caso(*riga, lotto, &motivo);
                EXPECT_TRUE(lotto == finestra) << Differenze(lotto, finestra);
                // The batch refuses what the window would not calculate: a
                // row that does not load, or one whose stored names are gone.
                if (!caricataDallaFinestra || finestra.cmb_Sostanza.empty() || finestra.cmb_GradoEmissione.empty()) {
                    EXPECT_FALSE(pronto);
                    EXPECT_FALSE(motivo.empty());
                } else {
                    EXPECT_TRUE(pronto) << motivo;
                }
            }
            EXPECT_EQ(righe.size(), lettura.righe() - (m.file == prova ? 1 : 0));
        }
    }
}

TEST(LetturaProgetto, FileCheNonSonoProgettiDiconoPerche) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString buono = dir.filePath("buono.zpr");
    CreaModello(buono);
    auto copia = [&](const QString& nome, const QString& sql) {
        const QString f = dir.filePath(nome);
        QFile::copy(buono, f);
        EseguiSql(f, sql);
        return f;
    };
    const QString testo = dir.filePath("testo.zpr");
    ScriviContenuto(testo, "non sono un database\n");
    const QString troncato = dir.filePath("troncato.zpr");
    ScriviContenuto(troncato, Contenuto(buono).left(1500));

    const std::vector<std::pair<QString, std::string>> casi{
        {dir.filePath("manca.zpr"), "manca.zpr"},
        {dir.path(), "non si apre"},
        {testo, "non si apre"},
        {troncato, ""},
        {copia("senza_progetto.zpr", "DROP TABLE PROGETTO"), "tabella PROGETTO"},
        {copia("senza_grado.zpr", "DROP TABLE \"GRADO EMISSIONE\""), "tabella GRADO EMISSIONE"},
        {copia("senza_generale.zpr", "DROP TABLE GENERALE"), "tabella GENERALE"},
        {copia("senza_colonna.zpr", "ALTER TABLE PROGETTO DROP COLUMN \"Pressione\""), "colonna \"Pressione\""},
        {copia("senza_sostanze.zpr", "DELETE FROM SOSTANZE"), "SOSTANZE"},
        {copia("senza_cp_cv.zpr", "ALTER TABLE SOSTANZE DROP COLUMN \"Rapporto Cp/Cv\""), "Rapporto Cp/Cv"},
    };
    for (const auto& [file, atteso] : casi) {
        SCOPED_TRACE(file.toStdString());
        const LetturaProgetto lettura(file, ',');
        EXPECT_FALSE(lettura.pronta());
        EXPECT_NE(lettura.errore().find(atteso), std::string::npos) << lettura.errore();
    }
    EXPECT_TRUE(LetturaProgetto(buono, ',').pronta());
}

// A project of a plant: the rows go out while the later sources are still to
// come, and the reading leaves the file as it was, also when it may not be
// written at all.
TEST(LetturaProgetto, LeRigheEsconoMentreSiClassificaEIlFileNonCambia) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("impianto.zpr");
    CreaModello(file);
    for (int i = 0; i < 20; ++i) Inserisci(file, "PROGETTO", SorgenteGas(QString("Flangia %1").arg(i)));
    const QByteArray prima = Contenuto(file);
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner));

    AmbienteRegistrato ambiente;
    std::ostringstream out, err;
    std::vector<std::size_t> righeScritte;
    const int esito = ClassificaProgetto(file, ambiente, ',', out, err, [&](std::size_t fatte, std::size_t totale) {
        EXPECT_EQ(totale, 22u);
        const std::string scritto = out.str();
        righeScritte.push_back(static_cast<std::size_t>(std::count(scritto.begin(), scritto.end(), '\n')));
        EXPECT_LE(fatte, totale);
    });
    EXPECT_EQ(esito, 0) << err.str();
    ASSERT_EQ(righeScritte.size(), 23u);
    // Before the source i: the header and the i rows before it.
    for (std::size_t i = 1; i < righeScritte.size(); ++i) EXPECT_EQ(righeScritte[i], i + 1) << i;
    EXPECT_EQ(Contenuto(file), prima);
    EXPECT_TRUE(err.str().empty()) << err.str();
}

}  // namespace
