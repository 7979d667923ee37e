#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Azzeramenti.h"
#include "BancaDati.h"
#include "LetturaProgetto.h"
#include "MemoriaSorgente.h"
#include "ProgettoProva.h"

using namespace zepa;
using namespace zepa::test;

namespace {

// The shipped example project, used as the template: the shipped tables with
// six stored sources to start from.
const QString modelloDistribuito = QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr");
const QString segnapostoDistribuito = QStringLiteral(ZEPA_SHARE_DIR "/TMP.ZPR");

std::string Differenze(const CasoCalcolo& a, const CasoCalcolo& b) {
    std::string d;
    for (std::string_view nome : CasoCalcolo::nomi()) {
        if (a.valore(nome) != b.valore(nome))
            d += std::string(nome) + ": \"" + a.valore(nome) + "\" / \"" + b.valore(nome) + "\"\n";
    }
    return d;
}

// The rows of PROGETTO with that description, letter case ignored.
std::vector<std::vector<Valore>> Righe(const QString& file, const QString& descrizione) {
    const auto r =
        Interroga(file, "SELECT * FROM PROGETTO WHERE \"Sorgente\" = ? COLLATE ZEPA_NOCASE", {descrizione}, ',');
    EXPECT_TRUE(r);
    return r ? r->righe : std::vector<std::vector<Valore>>{};
}

// The window's round trip: pick a stored source, store it under another
// description, empty every input, pick the new description. The case must
// come back field by field, as the engineer left it.
class SalvaCalcolo : public ProgettoProva {
protected:
    void Ricarica(const std::string& descrizione) {
        AzzeraInserimento(caso);
        Scegli(descrizione);
    }
    void VerificaAndataERitorno() {
        const std::vector<std::string> prima = progetto().elencoSorgenti();
        ASSERT_FALSE(prima.empty());
        for (const std::string& d : prima) {
            SCOPED_TRACE(d);
            Scegli(d);
            caso.T_DescrizioneSorgente = "Copia di " + d;
            const CasoCalcolo salvato = caso;
            ambiente.eventi.clear();
            ASSERT_TRUE(progetto().SalvaCalcolo());
            EXPECT_TRUE(ambiente.eventi.empty()) << ambiente.messaggi().front();
            // The list holds it and the description stays.
            EXPECT_EQ(finestra.elenco.back(), salvato.T_DescrizioneSorgente);
            EXPECT_EQ(caso.T_DescrizioneSorgente, salvato.T_DescrizioneSorgente);
            Ricarica(salvato.T_DescrizioneSorgente);
            EXPECT_TRUE(ambiente.eventi.empty());
            EXPECT_TRUE(caso == salvato) << Differenze(caso, salvato);
        }
        EXPECT_EQ(progetto().elencoSorgenti().size(), 2 * prima.size());
    }
};

TEST_F(SalvaCalcolo, OgniSorgenteDiEsempioTornaUgualeDopoSalvataggioERicarica) {
    if (!QFile::exists(modelloDistribuito)) GTEST_SKIP() << "template not built";
    QFile::remove(inst.Modello());
    QFile::remove(inst.Segnaposto());
    ASSERT_TRUE(QFile::copy(modelloDistribuito, inst.Modello()));
    ASSERT_TRUE(QFile::copy(segnapostoDistribuito, inst.Segnaposto()));
    progetto().NuovoProgetto();
    VerificaAndataERitorno();
}

TEST_F(SalvaCalcolo, VirgoleEsponentiEApostrofiTornanoComeScritti) {
    progetto().NuovoProgetto();
    // Texts as the window shows them with a decimal comma, exponents in both
    // spellings, an apostrophe and blanks in the description, and the fields
    // the user left empty.
    Scegli("Drenaggio liquido");
    caso.T_DescrizioneSorgente = "Valvola dell'ingresso, lato 'B'";
    caso.T_stato_lne_1 = "1,5E-03";
    caso.T_stato_lne_2 = "2,75";
    caso.T_stato_lne_3 = "0,5e+1";
    caso.T_stato_lne_4 = "1E5";
    caso.T_stato_lne_6 = "5e-3";
    // Air changes typed (alternative 1): no flow and volume beside them.
    caso.T_ricambi = "0,002";
    caso.T_PortataAria = "";
    caso.T_volume = "";
    caso.T_TemperaturaAmbiente = "298,15";
    caso.T_Xo = "";
    caso.T_Disegno = "";
    const CasoCalcolo salvato = caso;
    ASSERT_TRUE(progetto().SalvaCalcolo());
    Ricarica(salvato.T_DescrizioneSorgente);
    // Nothing stored for the initial concentration: the reset's empty field stays.
    EXPECT_TRUE(caso == salvato) << Differenze(caso, salvato);
    const auto righe = Righe(progetto().T_FileDiProgetto(), "valvola dell'ingresso, lato 'b'");
    ASSERT_EQ(righe.size(), 1u);

    // Every source stored so far also classifies in the whole-project reading.
    LetturaProgetto lettura(progetto().T_FileDiProgetto(), ',');
    ASSERT_TRUE(lettura.pronta()) << lettura.errore();
    const auto riga = lettura.TrovaSorgente(salvato.T_DescrizioneSorgente);
    ASSERT_TRUE(riga);
    CasoCalcolo letto;
    lettura.Caso(*riga, letto);
    EXPECT_EQ(letto.T_stato_lne_1, "1,5E-03");
    EXPECT_EQ(letto.T_TemperaturaAmbiente, "298,15");
}

// The hole the release dialog was confirmed with is stored with the source:
// it comes back on reload and stays when the source type's row changes; an
// older file without the two columns reads as it always did.
TEST_F(SalvaCalcolo, IlForoConfermatoSiMemorizzaConLaSorgente) {
    progetto().NuovoProgetto();
    const QString file = progetto().T_FileDiProgetto();
    Scegli("Flangia gas");
    // Stored without the columns: the source type proposes its hole.
    EXPECT_EQ(caso.T_area_1, "");
    EXPECT_EQ(caso.T_area_0, "");
    CasoCalcolo proposto = caso;
    ConfermaDatiProposti(proposto);
    EXPECT_EQ(proposto.T_area_1, caso.T_sorgenteeeeee);

    caso.T_DescrizioneSorgente = "Flangia con foro maggiore";
    caso.T_area_1 = "9E-06";
    caso.T_area_0 = "0,65";
    ASSERT_TRUE(progetto().SalvaCalcolo());
    const auto righe = Righe(file, "Flangia con foro maggiore");
    ASSERT_EQ(righe.size(), 1u);

    struct Passo {
        const char* nome;
        const char* sql;
    };
    const Passo passi[] = {
        {"ricaricata", nullptr},
        {"dopo un cambio della riga del tipo di sorgente",
         "UPDATE \"TIPO SORGENTE\" SET AreaForo = 3e-6, CoefficienteFlusso = 0.9 WHERE Tipo = 'flangia'"},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.nome);
        if (p.sql) EseguiSql(file, QString::fromUtf8(p.sql));
        Ricarica("Flangia con foro maggiore");
        EXPECT_EQ(caso.T_area_1, "9E-06");
        EXPECT_EQ(caso.T_area_0, "0,65");
        // The whole-project reading uses the same hole.
        LetturaProgetto lettura(file, ',');
        ASSERT_TRUE(lettura.pronta()) << lettura.errore();
        CasoCalcolo letto;
        lettura.Caso(*lettura.TrovaSorgente("Flangia con foro maggiore"), letto);
        EXPECT_EQ(letto.T_area_1, "9E-06");
        EXPECT_EQ(letto.T_area_0, "0,65");
    }
    // The source stored without them follows its type, as before.
    Ricarica("Flangia gas");
    CasoCalcolo tipo = caso;
    ConfermaDatiProposti(tipo);
    EXPECT_EQ(tipo.T_area_1, caso.T_sorgenteeeeee);
}

// A closed place given by flow and volume loads with their quotient as air
// changes, whatever rounded text an older file kept.
TEST_F(SalvaCalcolo, IRicambiDiUnLocaleChiusoSonoIlQuozienteDiPortataEVolume) {
    progetto().NuovoProgetto();
    EseguiSql(progetto().T_FileDiProgetto(),
              "UPDATE PROGETTO SET \"Portata d'aria\" = '3', \"Volume d'aria\" = '2000', \"Ricambi d'aria\" = "
              "'2E-03' WHERE Sorgente = 'Drenaggio liquido'");
    Ricarica("Drenaggio liquido");
    EXPECT_EQ(caso.T_ricambi, "0,0015");
}

TEST_F(SalvaCalcolo, UnaDescrizioneGiaMemorizzataSiSostituisceSoloSeLUtenteLoDice) {
    progetto().NuovoProgetto();
    Scegli("Flangia gas");
    caso.T_DescrizioneSorgente = "FLANGIA GAS";
    caso.T_area = "Area nuova";
    const QString file = progetto().T_FileDiProgetto();
    const QByteArray prima = Contenuto(file);

    ambiente.risposte = {Risposta::No};
    EXPECT_FALSE(progetto().SalvaCalcolo());
    ASSERT_EQ(ambiente.eventi.size(), 1u);
    EXPECT_EQ(ambiente.eventi[0].testo, "La sorgente è già memorizzata nel progetto. Sostituirla?");
    EXPECT_EQ(ambiente.eventi[0].icona, Icona::Domanda);
    EXPECT_EQ(ambiente.eventi[0].pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(Contenuto(file), prima);

    ambiente.eventi.clear();
    ambiente.risposte = {Risposta::Si};
    EXPECT_TRUE(progetto().SalvaCalcolo());
    EXPECT_EQ(ambiente.messaggi().size(), 1u);
    // One row, in its place in the list, with the description as now written.
    const auto righe = Righe(file, "flangia gas");
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0][0].testo, "FLANGIA GAS");
    EXPECT_EQ(righe[0][1].testo, "Area nuova");
    EXPECT_EQ(progetto().elencoSorgenti(), (std::vector<std::string>{"FLANGIA GAS", "Drenaggio liquido"}));
    EXPECT_EQ(caso.T_DescrizioneSorgente, "FLANGIA GAS");
}

TEST_F(SalvaCalcolo, UnProgettoSenzaUnaColonnaNonCambiaEDiceQualeManca) {
    progetto().NuovoProgetto();
    const QString file = progetto().T_FileDiProgetto();
    EseguiSql(file, "ALTER TABLE PROGETTO DROP COLUMN \"Temperatura lne\"");
    const QByteArray prima = Contenuto(file);
    caso.T_DescrizioneSorgente = "Nuova sorgente";
    EXPECT_FALSE(progetto().SalvaCalcolo());
    EXPECT_EQ(Contenuto(file), prima);
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_NE(ambiente.messaggi()[0].find("\"Temperatura lne\""), std::string::npos) << ambiente.messaggi()[0];
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"160-04-000"});
}

TEST(MemoriaSorgente, SenzaDescrizioneOSuUnFileCheNonEUnDatabaseNonScriveNulla) {
    QTemporaryDir dir;
    const QString testo = dir.filePath("testo.zpr");
    ScriviContenuto(testo, "non sono un database\n");
    CasoCalcolo caso;
    caso.T_DescrizioneSorgente = "Sorgente";
    QString errore;
    EXPECT_EQ(MemorizzaSorgente(testo, caso, true, ',', &errore), EsitoMemoria::Fallita);
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_EQ(Contenuto(testo), "non sono un database\n");
    EXPECT_EQ(MemorizzaSorgente(dir.filePath("manca.zpr"), caso, true, ',', &errore), EsitoMemoria::Fallita);
    EXPECT_FALSE(QFile::exists(dir.filePath("manca.zpr")));

    const QString buono = dir.filePath("buono.zpr");
    CreaModello(buono);
    caso.T_DescrizioneSorgente.clear();
    EXPECT_EQ(MemorizzaSorgente(buono, caso, true, ',', &errore), EsitoMemoria::Fallita);
    EXPECT_FALSE(SorgenteMemorizzata(buono, "", ','));
    EXPECT_TRUE(SorgenteMemorizzata(buono, "flangia GAS", ','));
}

// The project file: open, save, the changes since the last save.
class FileProgetto : public ProgettoProva {
protected:
    QString ProgettoSuDisco(const QString& nome) {
        const QString f = dir.filePath(nome);
        CreaModello(f);
        Inserisci(f, "PROGETTO", SorgenteGas("Sfiato del progetto"));
        return f;
    }
};

TEST_F(FileProgetto, UnFileCheNonEUnProgettoVieneRifiutatoENullaCambia) {
    progetto().NuovoProgetto();
    const QString copia = progetto().T_FileDiProgetto();
    const QByteArray prima = Contenuto(copia);
    const std::string titolo = finestra.titolo;
    const QString testo = dir.filePath("appunti.zpr");
    ScriviContenuto(testo, "non sono un database\n");
    const QString senzaColonna = ProgettoSuDisco("vecchio.zpr");
    EseguiSql(senzaColonna, "ALTER TABLE PROGETTO DROP COLUMN \"Portata sf\"");

    for (const auto& [file, problema] : std::vector<std::pair<QString, std::string>>{
             {testo, "non si apre"}, {senzaColonna, "colonna \"Portata sf\""}, {inst.Modello(), "file di lavoro"}}) {
        SCOPED_TRACE(file.toStdString());
        ambiente.eventi.clear();
        EXPECT_FALSE(progetto().ApriProgettoEsistente(file));
        ASSERT_EQ(ambiente.messaggi().size(), 1u);
        const std::string m = ambiente.messaggi()[0];
        EXPECT_NE(m.find(QDir::toNativeSeparators(file).toStdString()), std::string::npos) << m;
        EXPECT_NE(m.find(problema), std::string::npos) << m;
        EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"161-00-000"});
        EXPECT_EQ(Contenuto(copia), prima);
        EXPECT_EQ(finestra.titolo, titolo);
        EXPECT_TRUE(progetto().fileProgettoAperto().isEmpty());
        EXPECT_EQ(finestra.terminazioni, 0);
        EXPECT_FALSE(finestra.attendiAperto);
    }
}

TEST_F(FileProgetto, ApertoSalvatoERiapertoConLeModificheContate) {
    const QString file = ProgettoSuDisco("impianto.zpr");
    // Opened before any new project: it is the working copy, as a new
    // project makes it from the template.
    ASSERT_TRUE(progetto().ApriProgettoEsistente(file));
    EXPECT_TRUE(ambiente.eventi.empty());
    EXPECT_EQ(progetto().T_FileDiProgetto(), inst.CopiaDiLavoro());
    EXPECT_EQ(Contenuto(inst.CopiaDiLavoro()), Contenuto(file));
    EXPECT_EQ(finestra.titolo, TitoloConProgetto(QDir::toNativeSeparators(file).toStdString()));
    EXPECT_EQ(progetto().elencoSorgenti(),
              (std::vector<std::string>{"Flangia gas", "Drenaggio liquido", "Sfiato del progetto"}));
    EXPECT_TRUE(finestra.sezioniVisibili);
    EXPECT_FALSE(progetto().ModificheDaSalvare());

    caso.T_DescrizioneSorgente = "Sfiato del progetto";
    progetto().CaricaSorgente("Sfiato del progetto");
    caso.T_DescrizioneSorgente = "Seconda flangia";
    ASSERT_TRUE(progetto().SalvaCalcolo());
    EXPECT_TRUE(progetto().ModificheDaSalvare());
    EXPECT_NE(Contenuto(file), Contenuto(inst.CopiaDiLavoro()));

    ASSERT_TRUE(progetto().SalvaProgetto(file));
    EXPECT_FALSE(progetto().ModificheDaSalvare());
    EXPECT_EQ(Contenuto(file), Contenuto(inst.CopiaDiLavoro()));
    EXPECT_TRUE(SorgenteMemorizzata(file, "seconda flangia", ','));

    // Saved under another name, the project is that file from then on.
    const QString altro = dir.filePath("altro.ZPR");
    ASSERT_TRUE(progetto().SalvaProgetto(altro));
    EXPECT_EQ(progetto().fileProgettoAperto(), altro);
    EXPECT_EQ(finestra.titolo, TitoloConProgetto(QDir::toNativeSeparators(altro).toStdString()));

    // A new project is no project file until it is saved.
    progetto().NuovoProgetto();
    EXPECT_TRUE(progetto().fileProgettoAperto().isEmpty());
    EXPECT_EQ(finestra.titolo, TitoloConProgetto());
    EXPECT_FALSE(progetto().ModificheDaSalvare());
}

TEST_F(FileProgetto, UnSalvataggioNonRiuscitoLoDiceELasciaIlFileComEra) {
    progetto().NuovoProgetto();
    caso.T_DescrizioneSorgente = "Nuova";
    ASSERT_TRUE(progetto().SalvaCalcolo());

    // A folder where no file can be made: the target there stays as it was.
    const QString cartella = dir.filePath("sola_lettura");
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString bersaglio = cartella + "/progetto.zpr";
    ScriviContenuto(bersaglio, "versione di ieri");
    ASSERT_TRUE(QFile::setPermissions(cartella, QFile::ReadOwner | QFile::ExeOwner));
    std::vector<QString> bersagli;
    // Root writes into any folder whatever its permissions; a folder that is
    // a file cannot take a file for anybody.
    if (geteuid() != 0) bersagli.push_back(bersaglio);
    ScriviContenuto(dir.filePath("non_cartella"), "un file");
    bersagli.push_back(dir.filePath("non_cartella/progetto.zpr"));

    for (const QString& b : bersagli) {
        SCOPED_TRACE(b.toStdString());
        ambiente.eventi.clear();
        EXPECT_FALSE(progetto().SalvaProgetto(b));
        ASSERT_EQ(ambiente.messaggi().size(), 1u);
        EXPECT_NE(ambiente.messaggi()[0].find("Non è stato possibile salvare il progetto"), std::string::npos);
        EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"162-00-000"});
        EXPECT_TRUE(progetto().fileProgettoAperto().isEmpty());
    }
    QFile::setPermissions(cartella, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Contenuto(bersaglio), "versione di ieri");
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList{"progetto.zpr"});
}

}  // namespace
