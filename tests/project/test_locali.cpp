// The places' outlines (table LOCALI): what the editor takes as a polygon,
// kept exactly through the working copy, the saving and a later opening;
// files without the table open and pass the check as before; a file that
// cannot be written is refused unchanged; the template never takes them.
#include <QFile>
#include <unistd.h>
#include <gtest/gtest.h>

#include "BancaDati.h"
#include "IntegritaProgetto.h"
#include "LocaliProgetto.h"
#include "ProgettoProva.h"
#include "RiportoNelModello.h"

using namespace zepa;
using namespace zepa::test;

namespace {

TEST(LetturaLocale, PoligoniERettangoliAccettatiIlRestoRifiutatoConIlMotivo) {
    // A polygon: pairs by line or by blank, blanks around ';' allowed, the
    // first vertex repeated at the end dropped.
    auto l = LeggiLocale(" Locale K-701 ", "1;24\n10,5 ; 24   10,5;30\n1;30\n1;24", false, "4,2", ',');
    ASSERT_TRUE(l);
    EXPECT_EQ(l->area, "Locale K-701");
    EXPECT_EQ(l->contorno, (std::vector<Vertice>{{1, 24}, {10.5, 24}, {10.5, 30}, {1, 30}}));
    EXPECT_DOUBLE_EQ(l->altezza, 4.2);
    // A rectangle from two opposite corners.
    l = LeggiLocale("Cabina", "-2;3 4;-1", true, "3", ',');
    ASSERT_TRUE(l);
    EXPECT_EQ(l->contorno, (std::vector<Vertice>{{-2, 3}, {4, 3}, {4, -1}, {-2, -1}}));
    // A concave room, and one with three vertices in a row, in either turn.
    for (const char* v : {"0;0 4;0 4;2 2;2 2;4 0;4", "0;4 2;4 2;2 4;2 4;0 0;0", "0;0 2;0 4;0 4;3"}) {
        SCOPED_TRACE(v);
        EXPECT_TRUE(LeggiLocale("L", v, false, "3", ','));
    }

    const struct {
        const char* area;
        const char* vertici;
        bool rettangolo;
        const char* altezza;
        const char* motivo;  // a part of the message
    } rifiutati[] = {
        {"A", "0;0 1;0", false, "3", "almeno tre vertici"},
        {"A", "0;0 1;0 1;0 0;0", false, "3", "almeno tre vertici"},
        {"A", "0;0 1;0 x;1", false, "3", "«x;1»"},
        {"A", "0;0 1;0 1", false, "3", "«1»"},
        {"A", "0;0 1;0 1;1;2", false, "3", "«1;1;2»"},
        {"A", "0;0 1.5;0 1;1", false, "3", "«1.5;0»"},
        {"A", "0;0 1;1 2;2", false, "3", "su una linea"},
        {"A", "0;0 1;0 1;1", false, "0", "altezza"},
        {"A", "0;0 1;0 1;1", false, "-2", "altezza"},
        {"A", "0;0 1;0 1;1", false, "alta", "altezza"},
        {"A", "0;0 1;0 1;1", false, "", "altezza"},
        {"  ", "0;0 1;0 1;1", false, "3", "area"},
        {"A", "0;0 1;1 2;2", true, "3", "due vertici opposti"},
        {"A", "0;0 0;5", true, "3", "larghezza o lunghezza nulla"},
        {"A", "", false, "3", "almeno tre vertici"},
        // Sides that cross (a bow tie, whose net area is nil too), a vertex
        // on a side that is not its own, a side that runs back over the one
        // before, a spur, a last side back over the first.
        {"A", "0;0 2;2 2;0 0;2", false, "3", "lati 1 e 3"},
        {"A", "0;0 4;0 4;4 2;0 0;4", false, "3", "lati 1 e 3"},
        {"A", "0;0 2;0 1;0 1;1", false, "3", "lati 1 e 2"},
        {"A", "0;0 4;0 4;4 0;4 0;6", false, "3", "lati 3 e 5"},
        {"A", "2;0 4;0 4;4 0;4 0;0 3;0", false, "3", "lati 1 e 5"},
    };
    for (const auto& r : rifiutati) {
        SCOPED_TRACE(std::string(r.vertici) + " / " + r.altezza);
        QString errore;
        EXPECT_FALSE(LeggiLocale(r.area, r.vertici, r.rettangolo, r.altezza, ',', &errore));
        EXPECT_TRUE(errore.contains(QString::fromUtf8(r.motivo))) << errore.toStdString();
    }
}

class Locali : public ProgettoProva {
protected:
    QString FileProgetto() const { return dir.filePath("impianto.zpr"); }
    static LocaleProgetto Locale(const QString& area, double scarto = 0) {
        // Figures a decimal text would round: they must come back unchanged.
        return {area, {{0.1 + scarto, 1.0 / 3}, {12.345678901234567, -7e-7}, {12.3, 9.87654321e3}}, 2.75};
    }
};

TEST_F(Locali, UnFileSenzaTabellaSiApreEIContorniViaggianoColProgetto) {
    CreaModello(FileProgetto());
    const QByteArray originale = Contenuto(FileProgetto());
    EXPECT_EQ(DifettoDelProgetto(FileProgetto()), "");
    const auto nessuno = LeggiLocali(FileProgetto());
    ASSERT_TRUE(nessuno);
    EXPECT_TRUE(nessuno->empty());
    // Removing from a file without the table writes nothing.
    ASSERT_TRUE(EliminaLocale(FileProgetto(), "Cabina"));
    EXPECT_EQ(Contenuto(FileProgetto()), originale);

    ASSERT_TRUE(progetto().ApriProgettoEsistente(FileProgetto()));
    EXPECT_FALSE(progetto().ModificheDaSalvare());
    const QString copia = progetto().T_FileDiProgetto();
    ASSERT_TRUE(ScriviLocale(copia, Locale("Cabina")));
    ASSERT_TRUE(ScriviLocale(copia, Locale("Sala pompe")));
    // The same area again, in other letters: replaced, not doubled.
    ASSERT_TRUE(ScriviLocale(copia, Locale("CABINA", 1)));
    EXPECT_EQ(DifettoDelProgetto(copia), "");
    EXPECT_TRUE(progetto().ModificheDaSalvare());
    ASSERT_TRUE(progetto().SalvaProgetto(FileProgetto()));

    NuovaEsecuzione();
    ASSERT_TRUE(progetto().ApriProgettoEsistente(FileProgetto()));
    const auto letti = LeggiLocali(progetto().T_FileDiProgetto());
    ASSERT_TRUE(letti);
    ASSERT_EQ(letti->size(), 2u);
    EXPECT_EQ((*letti)[0].area, "Sala pompe");
    EXPECT_EQ((*letti)[0].contorno, Locale("x").contorno);
    EXPECT_EQ((*letti)[1].area, "CABINA");
    EXPECT_EQ((*letti)[1].contorno, Locale("x", 1).contorno);
    EXPECT_EQ((*letti)[1].altezza, 2.75);

    ASSERT_TRUE(EliminaLocale(progetto().T_FileDiProgetto(), "cabina"));
    const auto dopo = LeggiLocali(progetto().T_FileDiProgetto());
    ASSERT_TRUE(dopo);
    ASSERT_EQ(dopo->size(), 1u);
    EXPECT_EQ((*dopo)[0].area, "Sala pompe");
}

TEST_F(Locali, UnaTabellaGuastaVieneSegnalataEUnaRigaIlleggibileScartata) {
    CreaModello(FileProgetto());
    ASSERT_TRUE(ScriviLocale(FileProgetto(), Locale("Cabina")));
    // A row another program wrote that is no polygon: left out and named.
    EseguiSql(FileProgetto(), "INSERT INTO LOCALI (Area, Contorno, Altezza) VALUES (?, ?, ?)",
              {"Guasto", "0;0 1;1", 3.0});
    QStringList scartati;
    const auto letti = LeggiLocali(FileProgetto(), nullptr, &scartati);
    ASSERT_TRUE(letti);
    EXPECT_EQ(letti->size(), 1u);
    EXPECT_EQ(scartati, QStringList{"Guasto"});
    EXPECT_EQ(DifettoDelProgetto(FileProgetto()), "");

    EseguiSql(FileProgetto(), "DROP TABLE LOCALI");
    EseguiSql(FileProgetto(), "CREATE TABLE LOCALI (Area TEXT, Altezza REAL)");
    EXPECT_EQ(DifettoDelProgetto(FileProgetto()), "nella tabella LOCALI manca la colonna \"Contorno\"");
}

// A table without one of its columns, holding a row: its outlines are not
// read at all, with the column named. Read as they came, the missing name
// would be a text in every row: the outline "Contorno" no polygon, the area
// "Area" the name of every place, the height "Altezza" no number.
TEST_F(Locali, UnaTabellaSenzaUnaColonnaNonSiLegge) {
    const struct {
        const char* colonne;
        const char* riga;
        const char* manca;
    } casi[] = {
        {"Area TEXT, Altezza REAL", "'Cabina', 3", "Contorno"},
        {"Contorno TEXT, Altezza REAL", "'0;0 4;0 4;4', 3", "Area"},
        {"Area TEXT, Contorno TEXT", "'Cabina', '0;0 4;0 4;4'", "Altezza"},
    };
    CreaModello(FileProgetto());
    for (const auto& c : casi) {
        SCOPED_TRACE(c.manca);
        EseguiSql(FileProgetto(), "DROP TABLE IF EXISTS LOCALI");
        EseguiSql(FileProgetto(), QStringLiteral("CREATE TABLE LOCALI (%1)").arg(QString::fromLatin1(c.colonne)));
        EseguiSql(FileProgetto(), QStringLiteral("INSERT INTO LOCALI VALUES (%1)").arg(QString::fromLatin1(c.riga)));
        const QString atteso = QStringLiteral("nella tabella LOCALI manca la colonna \"%1\"").arg(c.manca);
        QString errore;
        QStringList scartati;
        EXPECT_FALSE(LeggiLocali(FileProgetto(), &errore, &scartati));
        EXPECT_EQ(errore, atteso);
        EXPECT_EQ(scartati, QStringList{});
        EXPECT_EQ(DifettoDelProgetto(FileProgetto()), atteso);
    }
}

TEST_F(Locali, UnFileTenutoDaUnAltroScrittoreVieneRifiutatoSenzaCambiare) {
    CreaModello(FileProgetto());
    ASSERT_TRUE(ScriviLocale(FileProgetto(), Locale("Cabina")));
    const QByteArray prima = Contenuto(FileProgetto());
    {
        // Another writer holds the file: refused after the wait, nothing changed.
        ScritturaBancaDati altro(FileProgetto(), ',');
        ASSERT_TRUE(altro.aperta());
        QString errore;
        EXPECT_FALSE(ScriviLocale(FileProgetto(), Locale("Sala pompe"), &errore));
        EXPECT_FALSE(errore.isEmpty());
        EXPECT_FALSE(EliminaLocale(FileProgetto(), "Cabina"));
    }
    EXPECT_EQ(Contenuto(FileProgetto()), prima);
    EXPECT_FALSE(ScriviLocale(dir.filePath("manca.zpr"), Locale("Cabina")));
    EXPECT_FALSE(QFile::exists(dir.filePath("manca.zpr")));
}

TEST_F(Locali, UnFileInSolaLetturaVieneRifiutatoSenzaCambiare) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only files";
    CreaModello(FileProgetto());
    ASSERT_TRUE(ScriviLocale(FileProgetto(), Locale("Cabina")));
    const QByteArray prima = Contenuto(FileProgetto());
    QFile::setPermissions(FileProgetto(), QFileDevice::ReadOwner);
    QString errore;
    EXPECT_FALSE(ScriviLocale(FileProgetto(), Locale("Sala pompe"), &errore));
    EXPECT_FALSE(errore.isEmpty());
    QFile::setPermissions(FileProgetto(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Contenuto(FileProgetto()), prima);
}

TEST_F(Locali, UnNuovoProgettoConSoloContorniVaSalvato) {
    progetto().NuovoProgetto();
    ASSERT_FALSE(progetto().T_FileDiProgetto().isEmpty());
    EXPECT_FALSE(progetto().ModificheDaSalvare());
    ASSERT_TRUE(ScriviLocale(progetto().T_FileDiProgetto(), Locale("Cabina")));
    EXPECT_TRUE(progetto().ModificheDaSalvare());
}

TEST_F(Locali, IlModelloNonRiceveMaiIContorni) {
    const QString copia = dir.filePath("copia.zpr"), appoggio = dir.filePath("appoggio.zpr");
    // Only outlines differ: the copy would otherwise simply become the template.
    ASSERT_TRUE(QFile::copy(inst.Modello(), copia));
    EXPECT_FALSE(SorgentiNuove(copia, inst.Modello()));
    ASSERT_TRUE(ScriviLocale(copia, Locale("Cabina")));
    // Held by the copy alone: a new project with only outlines asks to be saved.
    EXPECT_TRUE(SorgentiNuove(copia, inst.Modello()));
    QString motivo;
    ASSERT_TRUE(RiportaNelModello(copia, inst.Modello(), appoggio, &motivo)) << motivo.toStdString();
    EXPECT_TRUE(LeggiLocali(inst.Modello())->empty());
    EXPECT_FALSE(Interroga(inst.Modello(), "SELECT 1 FROM LOCALI", {}, ','));

    // With a reference table changed too: the table goes, the change stays.
    EseguiSql(copia, "INSERT INTO SOSTANZE (Sostanza) VALUES ('gas di prova')");
    ASSERT_TRUE(RiportaNelModello(copia, inst.Modello(), appoggio, &motivo)) << motivo.toStdString();
    EXPECT_FALSE(Interroga(inst.Modello(), "SELECT 1 FROM LOCALI", {}, ','));
    const auto s = Interroga(inst.Modello(), "SELECT 1 FROM SOSTANZE WHERE Sostanza = 'gas di prova'", {}, ',');
    ASSERT_TRUE(s);
    EXPECT_EQ(s->righe.size(), 1u);
    EXPECT_EQ(DifettoDelProgetto(inst.Modello()), "");
}

}  // namespace
