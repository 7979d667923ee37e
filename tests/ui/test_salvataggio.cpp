#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "Banco.h"
#include "BancaDati.h"
#include "ColoriEtichetta.h"
#include "FileProva.h"
#include "Presentazione.h"
#include "Progetto.h"

namespace zepa::test {
namespace {

// Keeping the work: a calculation stored in the project, the project saved to
// a file, opened again, and the question about unsaved changes at the end.
class SalvataggioTest : public BancoPresentazione {
protected:
    // The file dialogs answer with these paths and count how often they
    // were asked.
    void RispondiAiDialoghi(QString apri, QString salva) {
        dialoghi = 0;
        finestra().sceltaFileProgetto() = [this, apri, salva](DialogoFileProgetto d) {
            ++dialoghi;
            return d == DialogoFileProgetto::Apri ? apri : salva;
        };
    }
    void Descrizione(const QString& testo) { lista("T_DescrizioneSorgente")->setEditText(testo); }
    bool Memorizzata(const QString& file, const QString& descrizione) {
        const auto r =
            Interroga(file, QStringLiteral("SELECT 1 FROM PROGETTO WHERE \"Sorgente\" = ?"), {descrizione}, ',');
        return r && !r->righe.empty();
    }
    int dialoghi = 0;
};

TEST_F(SalvataggioTest, SalvaCalcoloVuoleLaDescrizionePoiMemorizzaLaSorgente) {
    Presentazione& f = finestra();
    ApriNuovoProgetto();
    CompilaTutto();
    const int prima = lista("T_DescrizioneSorgente")->count();
    f.AbilitaSalvaCalcolo(true);  // as a completed calculation leaves it
    Descrizione(QString());

    ambiente.consenti(1);
    azione("C_menu_CalcSalva")->trigger();
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_NE(ambiente.messaggi()[0].find("SORGENTE DI EMISSIONE"), std::string::npos);
    EXPECT_EQ(ambiente.eventi[0].icona, Icona::Avviso);
    EXPECT_EQ(colore("L_DescrizioneSorgente"), ColoreRGB(ColoreEtichetta::Mancante));
    EXPECT_EQ(lista("T_DescrizioneSorgente")->count(), prima);

    ambiente.eventi.clear();
    Descrizione(QStringLiteral("Flangia della pompa P-7"));
    azione("CalcSalva")->trigger();
    EXPECT_TRUE(ambiente.eventi.empty());
    EXPECT_EQ(lista("T_DescrizioneSorgente")->count(), prima + 1);
    EXPECT_EQ(lista("T_DescrizioneSorgente")->itemText(prima), QStringLiteral("Flangia della pompa P-7"));
    EXPECT_EQ(lista("T_DescrizioneSorgente")->currentText(), QStringLiteral("Flangia della pompa P-7"));
    EXPECT_TRUE(Memorizzata(f.progetto().T_FileDiProgetto(), QStringLiteral("Flangia della pompa P-7")));
}

TEST_F(SalvataggioTest, ProgettoSalvatoConNomeERiapertoInUnAltraEsecuzione) {
    const QString file = dir.filePath(QStringLiteral("impianto"));  // typed without extension
    RispondiAiDialoghi(file + QStringLiteral(".zpr"), file);
    Presentazione& f = finestra();
    ApriNuovoProgetto();
    CompilaTutto();
    Descrizione(QStringLiteral("Sfiato S-1"));
    f.SalvaCalcolo_Click();
    azione("C_menu_PrgSalva")->trigger();
    EXPECT_EQ(dialoghi, 1);
    ASSERT_TRUE(QFile::exists(file + QStringLiteral(".zpr")));
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral("< Progetto: ") + QDir::toNativeSeparators(file) +
                                         QStringLiteral(".zpr>")));
    // Saved once, the project is that file: no dialog the second time.
    azione("PrgSalva")->trigger();
    EXPECT_EQ(dialoghi, 1);
    azione("Fine")->trigger();
    EXPECT_TRUE(f.terminato());

    // Another day: a new run opens the file.
    TearDown();
    RispondiAiDialoghi(file + QStringLiteral(".zpr"), QString());
    Presentazione& g = finestra();
    azione("C_menu_PrgApriEsistente")->trigger();
    EXPECT_EQ(dialoghi, 1);
    EXPECT_TRUE(g.controllo("Frame1")->isVisible());
    EXPECT_GE(lista("T_DescrizioneSorgente")->findText(QStringLiteral("Sfiato S-1")), 0);
    EXPECT_TRUE(g.windowTitle().contains(QDir::toNativeSeparators(file)));
    EXPECT_TRUE(azione("PrgSalva")->isEnabled());
}

// "&Fine" and the window manager's close with unsaved changes: Cancel keeps
// the program running, No ends it without saving, Yes saves and ends it.
TEST_F(SalvataggioTest, FineConModificheNonSalvateChiede) {
    struct Caso {
        Risposta risposta;
        bool daMenu;
        bool termina;
        bool salvato;
    };
    for (const Caso& c : {Caso{Risposta::Annulla, true, false, false}, Caso{Risposta::Annulla, false, false, false},
                          Caso{Risposta::No, true, true, false}, Caso{Risposta::Si, false, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.risposta) * 10 + c.daMenu);
        TearDown();
        const QString file = dir.filePath(QStringLiteral("progetto.zpr"));
        QFile::remove(file);
        RispondiAiDialoghi(QString(), file);
        Presentazione& f = finestra();
        ApriNuovoProgetto();
        f.SalvaProgetto_Click();
        const QByteArray salvato = Contenuto(file);
        // Without changes nobody is asked; this run ends later.
        EXPECT_FALSE(f.progetto().ModificheDaSalvare());
        CompilaTutto();
        // The template keeps the sources of the earlier runs: a new description each time.
        const QString descrizione = QStringLiteral("Valvola V-%1").arg(static_cast<int>(c.risposta) * 10 + c.daMenu);
        Descrizione(descrizione);
        f.SalvaCalcolo_Click();
        ASSERT_TRUE(f.progetto().ModificheDaSalvare());

        ambiente.eventi.clear();
        ambiente.consenti(1);
        ambiente.risposte = {c.risposta};
        if (c.daMenu)
            azione("Fine")->trigger();
        else
            f.close();
        ASSERT_EQ(ambiente.messaggi(), std::vector<std::string>{"Salvare le modifiche al progetto?"});
        EXPECT_EQ(ambiente.eventi[0].pulsanti, Pulsanti::SiNoAnnulla);
        EXPECT_EQ(ambiente.eventi[0].icona, Icona::Domanda);
        EXPECT_EQ(f.terminato(), c.termina);
        EXPECT_EQ(f.isVisible(), !c.termina);
        EXPECT_EQ(Memorizzata(file, descrizione), c.salvato);
        if (!c.salvato) {
            EXPECT_EQ(Contenuto(file), salvato);
        }
        if (!c.termina) {
            // Still running, still asking: this time No.
            ambiente.consenti(1);
            ambiente.risposte = {Risposta::No};
            azione("Fine")->trigger();
            EXPECT_TRUE(f.terminato());
        }
    }
}

TEST_F(SalvataggioTest, UnFileCheNonEUnProgettoNonCambiaLaFinestra) {
    const QString file = dir.filePath(QStringLiteral("appunti.ZPR"));
    ASSERT_NO_THROW(ScriviContenuto(file, "appunti, non un progetto"));
    RispondiAiDialoghi(file, QString());
    Presentazione& f = finestra();
    const QString titolo = f.windowTitle();
    ambiente.consenti(1);
    azione("PrgEsistente")->trigger();
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_NE(ambiente.messaggi()[0].find(QDir::toNativeSeparators(file).toStdString()), std::string::npos);
    EXPECT_EQ(f.windowTitle(), titolo);
    EXPECT_FALSE(f.controllo("Frame1")->isVisible());
    EXPECT_FALSE(azione("PrgSalva")->isEnabled());

    // A cancelled dialog does nothing at all.
    ambiente.eventi.clear();
    RispondiAiDialoghi(QString(), QString());
    azione("PrgEsistente")->trigger();
    EXPECT_TRUE(ambiente.eventi.empty());
}

}  // namespace
}  // namespace zepa::test
