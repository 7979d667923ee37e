// Importing sources from a table and exporting the list: every kind of bad
// row refused with its reason while the good ones are stored, and a project's
// export imported into a fresh project classifies the same.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

#include "BancaDati.h"
#include "BloccoProgetto.h"
#include "DatabaseProva.h"
#include "ProgettoProva.h"
#include "ElencoSorgenti.h"
#include "StrumentoProva.h"

using namespace zepa;
using namespace zepa::test;

namespace {

// Each test below uses the fixture's `dir` and `progetto`; `prima` is compared with the project's
// bytes to show whether a run wrote to it.
class Importazione : public ProgettoSuFile {};

// The third test copies this template, empties its PROGETTO table, and imports an export into it.
const QString modelloDistribuito = QStringLiteral(ZEPA_SHARE_DIR "/ZEPA.ZPR");
// The six example sources; the template holds none.
const QString esempioDistribuito = QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr");

// The bytes go to the file unchanged, with no re-encoding, so a Windows-1252 byte stays one byte.
// A failed open ends only this function, not the calling test.
void Scrivi(const QString& file, const QByteArray& dati) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// Each source's description with its classification (or why it has none).
std::map<std::string, std::string> Classificazioni(const QString& file) {
    ElencoSorgenti e;
    // EXPECT rather than ASSERT, so a failed classification still returns whatever map was built.
    EXPECT_TRUE(ClassificaElenco(file, ',', e));
    std::map<std::string, std::string> m;
    for (const VoceElenco& v : e.voci) {
        const RisultatiSorgente& r = v.risultati;
        // Keyed by description, so a repeated description keeps only its last entry. The joined
        // fields and the last value let two maps be compared with one equality.
        m[v.descrizione] = v.classificata ? r.portata + "|" + r.vz + "|" + r.t + "|" + r.gradoVentilazione + "|" +
                                                r.zona + "|" + r.estensione + "|" + r.altezza + "|" + v.valori.back()
                                          : "non classificata: " + v.motivo;
    }
    return m;
}

TEST_F(Importazione, OgniRigaCattivaRifiutataConIlSuoMotivoLeBuoneMemorizzate) {
    const QString csv = dir.filePath("sorgenti.csv");
    // The columns of the test template's gas source, with accents and letter
    // case other than the table's, and one column the import does not know.
    const QByteArray testa =
        "SORGENTE;area;Sostanza;Stato;Sorgente tipo;Livello suolo;Grado d\x92"
        "emissione;Ricambi d'aria;Luogo;"
        "Ventilazione descrizione;Ventilazione disponibilita;Temperatura ambiente;Concentrazione media;Pressione;"
        "Temperatura d'efflusso;FlagTeffTa;Estensione tipo;X;Y;Quota;Commento\r\n";
    // Fields follow the header's column order; only description, substance, source type, place,
    // ambient temperature and X vary between rows. The fixed fields use decimal commas ("0,03",
    // "0,5"), read with the "," separator.
    auto riga = [](const char* descrizione, const char* sostanza, const char* tipo, const char* luogo,
                   const char* temperatura, const char* x) {
        return QByteArray(descrizione) + ";U-1;" + sostanza + ";gas o vapore in singola fase;" + tipo +
               ";No;secondo;0,03;" + luogo + ";buona;buona;" + temperatura + ";100;500000;293;S\xEC;forma sferica;" +
               x + ";2;0,5;nota\r\n";
    };
    // The header is row 1, so the rows below are rows 2 to 10 in the expected messages: nine rows,
    // of which only "Nuova buona" is valid.
    QByteArray dati = testa;
    dati += riga("Nuova buona", "propano", "flangia", "aperto", "303", "12,5");
    dati += riga("Sostanza ignota", "unobtanio", "flangia", "aperto", "303", "1");
    dati += riga("Tipo ignoto", "propano", "tubo rotto", "aperto", "303", "1");
    dati += riga("Numero cattivo", "propano", "flangia", "aperto", "303", "12.5.1");
    dati += riga("Temperatura cattiva", "propano", "flangia", "aperto", "tre", "1");
    dati += riga("Non si classifica", "propano", "flangia", "forse", "303", "1");
    dati += riga("", "propano", "flangia", "aperto", "303", "1");
    // This differs from row 2 only in letter case, so it is refused as a repeat of row 2.
    dati += riga("nuova BUONA", "propano", "flangia", "aperto", "303", "1");
    // An otherwise valid row whose description the project already holds; without --sostituisci it
    // is refused.
    dati += riga("Flangia gas", "propano", "flangia", "aperto", "303", "99");
    Scrivi(csv, dati);  // Windows-1252: the "ì" of "Sì" is one byte

    // Exit status 1 means some rows were stored and some refused; the counts go to standard output
    // and the reasons to standard error.
    const EsitoStrumento e = Esegui({"--separatore", ",", "--progetto", progetto, "--importa", csv});
    EXPECT_EQ(e.codice, 1) << e.err;
    EXPECT_EQ(e.out, "memorizzate=1\nrifiutate=8\n") << e.err;
    for (const char* atteso :
         {"colonna ignorata: Commento", "riga 3 (\"Sostanza ignota\") rifiutata: sostanza sconosciuta «unobtanio»",
          "riga 4 (\"Tipo ignoto\") rifiutata: tipo di sorgente sconosciuto «tubo rotto»",
          "riga 5 (\"Numero cattivo\") rifiutata: «12.5.1» non è un numero (colonna «X»",
          "riga 6 (\"Temperatura cattiva\") rifiutata: «tre» non è un numero (colonna «Temperatura ambiente»",
          "riga 7 (\"Non si classifica\") rifiutata: non si classifica: valore non ammesso nella colonna \"Luogo\"",
          "riga 8 (\"\") rifiutata: manca la descrizione",
          "riga 9 (\"nuova BUONA\") rifiutata: la descrizione ripete quella della riga 2 del file",
          "riga 10 (\"Flangia gas\") rifiutata: la sorgente è già memorizzata nel progetto; per sostituirla: "
          "--sostituisci"})
        EXPECT_NE(e.err.find(atteso), std::string::npos) << atteso << "\n" << e.err;
    // The project has changed, because the one good row was written.
    EXPECT_NE(Contenuto(progetto), prima);

    const auto c = Classificazioni(progetto);
    // Three descriptions: the new source plus those already in the project. The refused rows added
    // none.
    ASSERT_EQ(c.size(), 3u);
    // `rfind(..., 0)` tests for the prefix only, so this asserts that the new source classifies.
    EXPECT_EQ(c.at("Nuova buona").rfind("non classificata", 0), std::string::npos) << c.at("Nuova buona");
    const auto r =
        Interroga(progetto, "SELECT X, Y, Quota, Area FROM PROGETTO WHERE Sorgente = 'Nuova buona'", {}, ',');
    ASSERT_TRUE(r && r->righe.size() == 1);
    EXPECT_EQ(r->righe[0][0].testo, "12,5");
    EXPECT_EQ(r->righe[0][2].testo, "0,5");
    EXPECT_EQ(r->righe[0][3].testo, "U-1");

    // Again with --sostituisci: the stored source takes the table's values
    // and keeps its own in the columns the table does not name.
    const EsitoStrumento s = Esegui({"--separatore", ",", "--progetto", progetto, "--importa", csv, "--sostituisci"});
    // Now rows 2 and 10 are both stored, as replacements; row 9 is still a repeat within the file,
    // so 2 stored and 7 refused, still status 1.
    EXPECT_EQ(s.codice, 1);
    EXPECT_EQ(s.out, "memorizzate=2\nrifiutate=7\n") << s.err;
    const auto f = Interroga(progetto, "SELECT X, Disegno FROM PROGETTO WHERE Sorgente = 'Flangia gas'", {}, ',');
    ASSERT_TRUE(f && f->righe.size() == 1);
    EXPECT_EQ(f->righe[0][0].testo, "99");
    // Disegno is not a column of the table, so the stored source keeps its earlier value.
    EXPECT_EQ(f->righe[0][1].testo, "DIS-1");
}

TEST_F(Importazione, UnaTabellaSenzaDescrizioniOIlluggibileNonCambiaNulla) {
    const QString csv = dir.filePath("t.csv");
    // In order: no description column; X and x, which match one column letter case aside; a quote
    // never closed; an empty file. Each must end with status 2.
    for (const QByteArray& dati : {QByteArray("Area;X\nU-1;1\n"), QByteArray("Sorgente;X;x\nA;1;2\n"),
                                   QByteArray("Sorgente\n\"aperta\n"), QByteArray()}) {
        Scrivi(csv, dati);
        const EsitoStrumento e = Esegui({"--separatore", ",", "--progetto", progetto, "--importa", csv});
        EXPECT_EQ(e.codice, 2) << dati.toStdString();
        EXPECT_NE(e.err.find("nessuna sorgente importata"), std::string::npos) << e.err;
    }
    // A missing table also gives status 2, even without --separatore.
    const EsitoStrumento manca = Esegui({"--progetto", progetto, "--importa", dir.filePath("assente.csv")});
    EXPECT_EQ(manca.codice, 2);
    EXPECT_EQ(Contenuto(progetto), prima);
}

TEST_F(Importazione, LEsportazioneRiimportataInUnProgettoNuovoClassificaUguale) {
    // The example project is built separately; without it the round trip cannot run.
    if (!QFile::exists(esempioDistribuito)) GTEST_SKIP() << "example project not built";
    for (const char* estensione : {"csv", "xlsx"}) {
        SCOPED_TRACE(estensione);
        // A fresh folder for each format, so the csv run leaves nothing for the xlsx run.
        QTemporaryDir cartella;
        const QString esempio = cartella.filePath("impianto.zpr");
        ASSERT_TRUE(QFile::copy(esempioDistribuito, esempio));
        // The copy may keep the shipped file's read-only mode; the owner needs write access for
        // --sostituisci.
        QFile::setPermissions(esempio, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Positions, one with a decimal comma, so that they travel too.
        const QString posizioni = cartella.filePath("posizioni.csv");
        // Two of the six example sources get positions, one with a negative Y and decimal commas,
        // so that the positions must survive export and import.
        Scrivi(posizioni,
               "Sorgente;X;Y;Quota\nTenuta pompa di carica P-102;10,5;-4;0,3\nSfiato serbatoio di metanolo TK-501;"
               "120;80;12\n");
        const EsitoStrumento p =
            Esegui({"--separatore", ",", "--progetto", esempio, "--importa", posizioni, "--sostituisci"});
        // Every row matches a stored source and is replaced, so nothing is refused and the status
        // is 0.
        ASSERT_EQ(p.codice, 0) << p.err;
        const auto attese = Classificazioni(esempio);
        ASSERT_EQ(attese.size(), 6u);

        // The file's extension chooses the format of the export.
        const QString tabella = cartella.filePath(QStringLiteral("sorgenti.%1").arg(estensione));
        const EsitoStrumento x = Esegui({"--separatore", ",", "--progetto", esempio, "--esporta", tabella});
        ASSERT_EQ(x.codice, 0) << x.err;
        EXPECT_EQ(x.out, "esportate=6\n");

        const QString nuovo = cartella.filePath("nuovo.zpr");
        ASSERT_TRUE(QFile::copy(modelloDistribuito, nuovo));
        QFile::setPermissions(nuovo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Emptied, so all six exported rows arrive as new sources, with none refused as already
        // stored.
        EseguiSql(nuovo, "DELETE FROM PROGETTO");
        const EsitoStrumento i = Esegui({"--separatore", ",", "--progetto", nuovo, "--importa", tabella});
        ASSERT_EQ(i.codice, 0) << i.err;
        EXPECT_EQ(i.out, "memorizzate=6\nrifiutate=0\n");
        // Same description, results and last value for every source.
        EXPECT_EQ(Classificazioni(nuovo), attese);
        const auto r = Interroga(nuovo, "SELECT X, Y, Quota FROM PROGETTO WHERE Sorgente LIKE 'Tenuta%'", {}, ',');
        ASSERT_TRUE(r && r->righe.size() == 1);
        EXPECT_EQ(r->righe[0][0].testo, "10,5");
        EXPECT_EQ(r->righe[0][1].testo, "-4");
        EXPECT_EQ(r->righe[0][2].testo, "0,3");
    }
}

}  // namespace

// An import is a writer like any other: while another holds the project (the
// window, or a second run), it gives up after its wait and changes nothing.
TEST_F(Importazione, UnProgettoInUsoNonVieneToccato) {
    const QString csv = dir.filePath("sorgenti.csv");
    Scrivi(csv, "Sorgente;X\r\nFlangia gas;3\r\n");
    // Holding the project's lock as another writer would; the import must wait, give up with
    // status 1, print no counts and leave the file as it was.
    BloccoProgetto altroScrittore(progetto);
    ASSERT_TRUE(altroScrittore.Prendi());
    const EsitoStrumento e = Esegui({"--separatore", ",", "--progetto", progetto, "--importa", csv});
    EXPECT_EQ(e.codice, 1);
    EXPECT_EQ(e.out, "");
    EXPECT_NE(e.err.find("in uso"), std::string::npos) << e.err;
    EXPECT_EQ(Contenuto(progetto), prima);
}
