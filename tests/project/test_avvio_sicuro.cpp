// What the start does before the main window: the folder's lock, and a
// working copy left by a run that did not end.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <fcntl.h>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BloccoInstallazione.h"
#include "CopiaDiLavoroRimasta.h"
#include "ProgettoProva.h"

using namespace zepa;
using namespace zepa::test;

namespace {

// ------------------------------------------------------------------ the lock

using BloccoTest = ProgettoProva;

TEST_F(BloccoTest, UnSecondoAvvioTrovaLaCartellaOccupataFinoAlRilascio) {
    auto primo = std::make_unique<BloccoInstallazione>(inst);
    ASSERT_EQ(primo->Prendi(), BloccoInstallazione::Esito::Preso);
    EXPECT_TRUE(QFile::exists(inst.FileBlocco()));

    BloccoInstallazione secondo(inst);
    EXPECT_EQ(secondo.Prendi(), BloccoInstallazione::Esito::GiaInUso);
    EXPECT_FALSE(secondo.preso());

    primo.reset();
    EXPECT_EQ(secondo.Prendi(), BloccoInstallazione::Esito::Preso);
}

TEST_F(BloccoTest, IlBloccoDiUnProgrammaMortoVienePreso) {
    // A lock file as a killed program leaves it: written by QLockFile itself,
    // then given the pid of a process that has ended.
    QByteArray contenuto;
    {
        QLockFile modello(inst.FileBlocco());
        ASSERT_TRUE(modello.tryLock(0));
        contenuto = Contenuto(inst.FileBlocco());
        modello.unlock();
    }
    const qsizetype finePid = contenuto.indexOf('\n');
    ASSERT_GT(finePid, 0);
    contenuto.replace(0, finePid, QByteArray::number(PidMorto()));
    ScriviContenuto(inst.FileBlocco(), contenuto);

    BloccoInstallazione blocco(inst);
    EXPECT_EQ(blocco.Prendi(), BloccoInstallazione::Esito::Preso);
}

TEST_F(BloccoTest, UnBloccoVivoNonInvecchia) {
    BloccoInstallazione primo(inst);
    ASSERT_EQ(primo.Prendi(), BloccoInstallazione::Esito::Preso);
    // A program that has run for a day still holds its folder.
    QFile f(inst.FileBlocco());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    f.close();

    BloccoInstallazione secondo(inst);
    EXPECT_EQ(secondo.Prendi(), BloccoInstallazione::Esito::GiaInUso);
}

// An earlier release of the program locks the folder with QLockFile: the two
// exclude each other both ways.
TEST_F(BloccoTest, UnaVersionePrecedenteELAttualeSiEscludono) {
    {
        QLockFile precedente(inst.FileBlocco());
        ASSERT_TRUE(precedente.tryLock(0));
        BloccoInstallazione attuale(inst);
        EXPECT_EQ(attuale.Prendi(), BloccoInstallazione::Esito::GiaInUso);
    }
    {
        BloccoInstallazione attuale(inst);
        ASSERT_EQ(attuale.Prendi(), BloccoInstallazione::Esito::Preso);
        QLockFile precedente(inst.FileBlocco());
        precedente.setStaleLockTime(0);
        EXPECT_FALSE(precedente.tryLock(0));
    }
    // Released: the earlier release finds the folder free.
    QLockFile precedente(inst.FileBlocco());
    precedente.setStaleLockTime(0);
    EXPECT_TRUE(precedente.tryLock(0));
}

// Another program, in a process of its own, that takes the folder's lock,
// may start a viewer (a plain fork and exec, which closes no descriptor) and
// runs until killed.
struct AltroProgramma {
    pid_t pid = 0;
    bool preso = false;
    pid_t visore = 0;

    // Ended as kill -9 or a crash ends it: nothing released by the program.
    void Uccidi() const {
        int stato = 0;
        kill(pid, SIGKILL);
        waitpid(pid, &stato, 0);
    }
};

AltroProgramma AvviaAltroProgramma(const Installazione& inst, bool conVisore) {
    struct Esito {
        bool preso;
        pid_t visore;
    };
    int tubo[2];
    if (pipe(tubo) != 0) return {};
    const pid_t figlio = fork();
    if (figlio == 0) {
        BloccoInstallazione blocco(inst);
        Esito e{blocco.Prendi() == BloccoInstallazione::Esito::Preso, 0};
        if (e.preso && conVisore) {
            char programma[] = "sleep";
            char durata[] = "30";
            char* argomenti[] = {programma, durata, nullptr};
            if (posix_spawnp(&e.visore, programma, nullptr, nullptr, argomenti, environ) != 0) e.visore = 0;
        }
        [[maybe_unused]] const ssize_t n = write(tubo[1], &e, sizeof e);
        for (;;) pause();
    }
    Esito e{false, 0};
    const bool letto = read(tubo[0], &e, sizeof e) == static_cast<ssize_t>(sizeof e);
    close(tubo[0]);
    close(tubo[1]);
    return {figlio, letto && e.preso, e.visore};
}

// A program killed while it holds the folder: the next start takes it, though
// the killed one's file is still there.
TEST_F(BloccoTest, IlBloccoDiUnProgrammaUccisoVienePreso) {
    const AltroProgramma altro = AvviaAltroProgramma(inst, false);
    ASSERT_TRUE(altro.preso);
    {
        BloccoInstallazione mentreVive(inst);
        EXPECT_EQ(mentreVive.Prendi(), BloccoInstallazione::Esito::GiaInUso);
    }
    altro.Uccidi();
    EXPECT_TRUE(Contenuto(inst.FileBlocco()).startsWith(QByteArray::number(altro.pid) + '\n'));

    BloccoInstallazione dopo(inst);
    EXPECT_EQ(dopo.Prendi(), BloccoInstallazione::Esito::Preso);
}

// A program started while ZEPA runs (a viewer for a report, started by
// whatever library) does not inherit the lock: when ZEPA is killed, the folder
// is free though the viewer runs on.
TEST_F(BloccoTest, UnProgrammaAvviatoNonTieneLaCartella) {
    const AltroProgramma altro = AvviaAltroProgramma(inst, true);
    ASSERT_TRUE(altro.preso);
    altro.Uccidi();
    ASSERT_GT(altro.visore, 0);

    BloccoInstallazione dopo(inst);
    EXPECT_EQ(dopo.Prendi(), BloccoInstallazione::Esito::Preso);
    int stato = 0;
    kill(altro.visore, SIGKILL);
    waitpid(altro.visore, &stato, 0);
}

// Starts and ends at once, in several processes: never two holders, however
// a release falls between another's opening of the file and its lock. Each
// holder makes a mark only one can have (a file created exclusively) and
// removes it before it releases.
TEST_F(BloccoTest, MaiDueTitolariInsieme) {
    const QByteArray marca = QFile::encodeName(inst.percorso(QStringLiteral("titolare")));
    constexpr int processi = 4;
    constexpr int giri = 150;
    std::vector<pid_t> figli;
    for (int p = 0; p < processi; ++p) {
        const pid_t figlio = fork();
        if (figlio == 0) {
            int prese = 0;
            while (prese < giri) {
                BloccoInstallazione blocco(inst);
                const auto esito = blocco.Prendi();
                if (esito == BloccoInstallazione::Esito::Impossibile) _exit(2);
                if (esito != BloccoInstallazione::Esito::Preso) continue;
                const int fd = open(marca.constData(), O_CREAT | O_EXCL | O_WRONLY, 0600);
                if (fd < 0) _exit(1);
                close(fd);
                unlink(marca.constData());
                ++prese;
            }
            _exit(0);
        }
        figli.push_back(figlio);
    }
    for (const pid_t figlio : figli) {
        int stato = -1;
        waitpid(figlio, &stato, 0);
        EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "exit " << WEXITSTATUS(stato);
    }
}

// ------------------------------------------------- the left-over working copy

class CopiaRimastaTest : public ProgettoProva {
protected:
    // A run that added a substance and was then killed.
    void EsecuzioneInterrotta() {
        progetto().NuovoProgetto();
        ASSERT_TRUE(ambiente.eventi.empty());
        Inserisci(inst.CopiaDiLavoro(), "SOSTANZE", {{"Sostanza", "butano"}, {"Massa molecolare", 58.12}});
        copia = Contenuto(inst.CopiaDiLavoro());
        modello = Contenuto(inst.Modello());
        NuovaEsecuzione();
    }
    QStringList accantonate() const {
        return QDir(inst.cartella()).entryList({QStringLiteral("TEMPORANEO-*.ZPR")}, QDir::Files);
    }
    bool haButano() {
        progetto().NuovoProgetto();
        const auto chiavi = progetto().cursori().T_Sostanza.chiavi();
        return std::find(chiavi.begin(), chiavi.end(), "butano") != chiavi.end();
    }

    QByteArray copia;
    QByteArray modello;
};

TEST_F(CopiaRimastaTest, SiRiportaLeModificheNelModello) {
    EsecuzioneInterrotta();
    ambiente.risposte = {Risposta::Si};

    RecuperaCopiaDiLavoro(inst, ambiente);

    ASSERT_EQ(ambiente.eventi.size(), 1u);
    EXPECT_EQ(ambiente.eventi[0].icona, Icona::Domanda);
    EXPECT_EQ(ambiente.eventi[0].pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(Contenuto(inst.Modello()), copia);
    EXPECT_FALSE(QFile::exists(inst.CopiaDiLavoro()));
    EXPECT_TRUE(accantonate().isEmpty());
    EXPECT_TRUE(haButano());
}

TEST_F(CopiaRimastaTest, NoLasciaIlModelloEConservaLaCopiaConLaData) {
    EsecuzioneInterrotta();
    const QDateTime scritta = QFileInfo(inst.CopiaDiLavoro()).lastModified();
    ambiente.risposte = {Risposta::No};

    RecuperaCopiaDiLavoro(inst, ambiente);

    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_EQ(Contenuto(inst.Modello()), modello);
    EXPECT_FALSE(QFile::exists(inst.CopiaDiLavoro()));
    const QString aParte =
        QStringLiteral("TEMPORANEO-") + scritta.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".ZPR");
    ASSERT_EQ(accantonate(), QStringList{aParte});
    EXPECT_EQ(Contenuto(inst.percorso(aParte)), copia);
    // The question told the user where it would be.
    EXPECT_NE(ambiente.messaggi()[0].find(inst.percorso(aParte).toStdString()), std::string::npos);
    EXPECT_FALSE(haButano());
}

TEST_F(CopiaRimastaTest, UnNomeGiaPresoNonVieneSovrascritto) {
    const QDateTime quando(QDate(2026, 3, 1), QTime(8, 30, 5));
    const QString primo = NomeCopiaAccantonata(inst, quando);
    EXPECT_EQ(QFileInfo(primo).fileName(), QStringLiteral("TEMPORANEO-20260301-083005.ZPR"));
    ScriviContenuto(primo, "una copia di prima");
    const QString secondo = NomeCopiaAccantonata(inst, quando);
    EXPECT_EQ(QFileInfo(secondo).fileName(), QStringLiteral("TEMPORANEO-20260301-083005-2.ZPR"));
}

TEST_F(CopiaRimastaTest, SenzaCopiaOCopiaUgualeAlModelloNonChiedeNulla) {
    RecuperaCopiaDiLavoro(inst, ambiente);
    EXPECT_TRUE(ambiente.eventi.empty());

    // Killed before any edit: nothing is lost by letting it go.
    progetto().NuovoProgetto();
    NuovaEsecuzione();
    RecuperaCopiaDiLavoro(inst, ambiente);
    EXPECT_TRUE(ambiente.eventi.empty());
    EXPECT_FALSE(QFile::exists(inst.CopiaDiLavoro()));
    EXPECT_TRUE(accantonate().isEmpty());
}

TEST_F(CopiaRimastaTest, UnaCopiaRovinataNonRaggiungeIlModello) {
    const struct {
        const char* nome;
        QByteArray contenuto;
    } casi[] = {
        {"non un database", QByteArray("SQLite format 3 ma tagliato").repeated(20)},
        {"vuota", QByteArray()},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ambiente = AmbienteRegistrato{};
        const QByteArray prima = Contenuto(inst.Modello());
        ScriviContenuto(inst.CopiaDiLavoro(), c.contenuto);

        RecuperaCopiaDiLavoro(inst, ambiente);

        EXPECT_EQ(Contenuto(inst.Modello()), prima);
        ASSERT_EQ(ambiente.messaggi().size(), 1u);
        EXPECT_EQ(ambiente.eventi[0].pulsanti, Pulsanti::Ok);
        EXPECT_FALSE(QFile::exists(inst.CopiaDiLavoro()));
        ASSERT_FALSE(accantonate().isEmpty());
        for (const QString& f : accantonate()) QFile::remove(inst.percorso(f));
    }
    // A copy whose substances were all deleted is no usable template either.
    progetto().NuovoProgetto();
    EseguiSql(inst.CopiaDiLavoro(), "DELETE FROM \"SOSTANZE\"");
    NuovaEsecuzione();
    RecuperaCopiaDiLavoro(inst, ambiente);
    EXPECT_EQ(ambiente.messaggi().size(), 1u);
    // The template still opens.
    progetto().NuovoProgetto();
    EXPECT_EQ(finestra.terminazioni, 0);
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{});
}

}  // namespace
