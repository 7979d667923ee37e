// Start-up of the desktop program against a bare Qt window, measured in one
// run on the same display: each figure is the median of separate process
// starts, from the launch to the window exposed.
//   bare   a window with one label (finestra_nuda)
//   warm   ZEPA on an installation folder it has already prepared
//   first  ZEPA on a new, empty data folder (HOME and XDG_DATA_HOME in a
//          fresh temporary folder), copying the shipped files
// ZEPA's time is split by the marks it prints with ZEPA_TEMPI_AVVIO; beside
// each time, the page faults of the start (on a virtual machine a large part
// of it, and a count that barely varies from run to run). The run
// is made offscreen and, when xvfb-run is there, again under Xvfb. Goals:
// warm within 15 % of bare, first within 2x warm, warm peak memory at most
// 40 MB; a goal missed makes the exit status 1.
//
//   bench_avvio [--avvii N] [--zepa PROGRAM]
//
// --zepa measures another build of the program (an earlier one, to compare)
// beside the same bare window.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

long long Adesso() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The marks of one start: name -> nanoseconds since launch (picco_kb in kB,
// errori_pagina a count).
using Segni = std::map<std::string, long long>;

bool Avvia(const QString& programma, const QStringList& argomenti, const QString& piattaforma, const QString& dati,
           Segni& segni) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), piattaforma);
    env.insert(QStringLiteral("HOME"), dati);
    env.insert(QStringLiteral("XDG_DATA_HOME"), dati + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dati + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dati);
    env.insert(QStringLiteral("ZEPA_TEMPI_AVVIO"), QString::number(Adesso()));
    p.setProcessEnvironment(env);
    p.start(programma, argomenti);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s: avvio non riuscito\n%s\n", qPrintable(programma), p.readAllStandardError().data());
        return false;
    }
    segni.clear();
    for (const QByteArray& riga : p.readAllStandardError().split('\n')) {
        const QList<QByteArray> c = riga.trimmed().split(' ');
        if (c.size() == 3 && c[0] == "avvio:") segni[c[1].toStdString()] = c[2].toLongLong();
    }
    return segni.count("esposta") == 1;
}

double Mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

struct Serie {
    std::map<std::string, std::vector<double>> ms;  // per mark, milliseconds
    std::vector<double> piccoMb;
    std::vector<double> errori;         // page faults up to the window exposed and its queued work
    std::vector<double> erroriEsposta;  // page faults up to the window exposed only
    void aggiungi(const Segni& s) {
        for (const auto& [nome, v] : s) {
            if (nome == "picco_kb")
                piccoMb.push_back(static_cast<double>(v) / 1024.0);
            else if (nome == "errori_pagina")
                errori.push_back(static_cast<double>(v));
            else if (nome == "errori_esposta")
                erroriEsposta.push_back(static_cast<double>(v));
            else
                ms[nome].push_back(static_cast<double>(v) / 1e6);
        }
    }
    double mediana(const std::string& segno) const {
        const auto it = ms.find(segno);
        return it == ms.end() ? 0 : Mediana(it->second);
    }
};

// A count's median as text; "n.d." when the program did not print it (an
// earlier build measured with --zepa).
std::string Conteggio(const std::vector<double>& v) {
    return v.empty() ? std::string("n.d.") : std::to_string(static_cast<long long>(Mediana(v)));
}

// The marks of ZEPA's start, in order, with what the slice before each is.
const std::vector<std::pair<std::string, const char*>> fasi{
    {"main", "caricamento (librerie, inizializzazioni statiche)"},
    {"qt", "avvio di Qt (QApplication)"},
    {"traduzioni", "nome, traduzioni dei dialoghi di Qt"},
    {"cartella", "cartella di installazione (controlli, copie)"},
    {"blocco", "blocco della cartella"},
    {"file_errori_e_recupero", "file errori, copia di lavoro rimasta"},
    {"finestra", "costruzione e show della finestra"},
    {"esposta", "fino alla finestra esposta"},
};

void StampaFasi(const char* nome, const Serie& s) {
    std::printf("  %s, mediane per fase:\n", nome);
    double prima = 0;
    for (const auto& [segno, descrizione] : fasi) {
        const double t = s.mediana(segno);
        std::printf("    %-24s %8.1f ms (+%6.1f) %s\n", segno.c_str(), t, t - prima, descrizione);
        prima = t;
    }
}

// One platform; returns whether every goal is met.
bool Misura(const QString& piattaforma, int avvii, const QString& zepa) {
    QTemporaryDir radice;
    if (!radice.isValid()) return false;
    const QString calda = radice.filePath(QStringLiteral("calda"));
    QDir().mkpath(calda);
    Segni segni;
    const QStringList prova{QStringLiteral("--prova-avvio")};
    // The warm folder prepared once, and one untimed start of each program so
    // that the system's file cache holds the libraries.
    if (!Avvia(zepa, prova, piattaforma, calda, segni)) return false;
    if (!Avvia(QStringLiteral(ZEPA_FINESTRA_NUDA), {}, piattaforma, calda, segni)) return false;

    Serie nuda, caldo, primo;
    // Interleaved, so that a change of the machine's load weighs on all three.
    for (int i = 0; i < avvii; ++i) {
        if (!Avvia(QStringLiteral(ZEPA_FINESTRA_NUDA), {}, piattaforma, calda, segni)) return false;
        nuda.aggiungi(segni);
        if (!Avvia(zepa, prova, piattaforma, calda, segni)) return false;
        caldo.aggiungi(segni);
        const QString nuova = radice.filePath(QStringLiteral("nuova%1").arg(i));
        QDir().mkpath(nuova);
        if (!Avvia(zepa, prova, piattaforma, nuova, segni)) return false;
        primo.aggiungi(segni);
    }

    const double tNuda = nuda.mediana("esposta");
    const double tCaldo = caldo.mediana("esposta");
    const double tPrimo = primo.mediana("esposta");
    const double picco = Mediana(caldo.piccoMb);
    std::printf("piattaforma %s, mediana di %d avvii per caso\n", qPrintable(piattaforma), avvii);
    std::printf(
        "  finestra nuda        %8.1f ms  (main a %.1f ms, Qt pronto a %.1f ms)  picco %.1f MB  %.0f page fault\n",
        tNuda, nuda.mediana("main"), nuda.mediana("qt"), Mediana(nuda.piccoMb), Mediana(nuda.errori));
    // ZEPA's faults in all, and (in brackets) those up to the window exposed,
    // the part its time pays: the rest is the work queued behind the first
    // paint.
    std::printf("  ZEPA avvio caldo     %8.1f ms  picco %.1f MB  %.0f page fault (%s alla finestra esposta)\n", tCaldo,
                picco, Mediana(caldo.errori), Conteggio(caldo.erroriEsposta).c_str());
    std::printf("  ZEPA primo avvio     %8.1f ms  picco %.1f MB  %.0f page fault (%s alla finestra esposta)\n", tPrimo,
                Mediana(primo.piccoMb), Mediana(primo.errori), Conteggio(primo.erroriEsposta).c_str());
    StampaFasi("avvio caldo", caldo);
    StampaFasi("primo avvio", primo);
    const double rCaldo = tCaldo / tNuda;
    const double rPrimo = tPrimo / tCaldo;
    const bool okCaldo = rCaldo <= 1.15;
    const bool okPrimo = rPrimo <= 2.0;
    const bool okPicco = picco <= 40.0;
    std::printf("  caldo / nuda  = %.2f (obiettivo <= 1,15) %s\n", rCaldo, okCaldo ? "ok" : "MANCATO");
    std::printf("  primo / caldo = %.2f (obiettivo <= 2)    %s\n", rPrimo, okPrimo ? "ok" : "MANCATO");
    std::printf("  picco caldo   = %.1f MB (obiettivo <= 40) %s\n", picco, okPicco ? "ok" : "MANCATO");
    std::fflush(stdout);
    return okCaldo && okPrimo && okPicco;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int avvii = 11;
    QString soloPiattaforma;
    QString zepa = QStringLiteral(ZEPA_PROGRAMMA);
    const QStringList a = QCoreApplication::arguments();
    for (int i = 1; i + 1 < a.size(); ++i) {
        if (a[i] == QLatin1String("--avvii")) avvii = std::max(1, a[i + 1].toInt());
        if (a[i] == QLatin1String("--piattaforma")) soloPiattaforma = a[i + 1];
        if (a[i] == QLatin1String("--zepa")) zepa = a[i + 1];
    }
    std::printf("programma: %s\n", qPrintable(zepa));
    if (!soloPiattaforma.isEmpty()) return Misura(soloPiattaforma, avvii, zepa) ? 0 : 1;

    bool ok = Misura(QStringLiteral("offscreen"), avvii, zepa);
    // Under Xvfb: this program again, inside xvfb-run, on the xcb platform.
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty()) {
        std::printf("xvfb-run assente: nessuna misura sotto Xvfb\n");
    } else {
        QProcess figlio;
        figlio.setProcessChannelMode(QProcess::ForwardedChannels);
        figlio.start(xvfb, {QStringLiteral("-a"), QCoreApplication::applicationFilePath(), QStringLiteral("--avvii"),
                            QString::number(avvii), QStringLiteral("--piattaforma"), QStringLiteral("xcb"),
                            QStringLiteral("--zepa"), zepa});
        const bool finito = figlio.waitForFinished(-1);
        ok = ok && finito && figlio.exitStatus() == QProcess::NormalExit && figlio.exitCode() == 0;
    }
    return ok ? 0 : 1;
}
