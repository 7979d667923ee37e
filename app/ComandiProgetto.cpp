#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <fstream>

#include "BloccoProgetto.h"
#include "CalcoloProgetto.h"
#include "CartellaDiLavoro.h"
#include "ComandiProgetto.h"
#include "CopiaSicura.h"
#include "ElencoSorgenti.h"
#include "ImportazioneSorgenti.h"
#include "LetturaCaso.h"
#include "LetturaProgetto.h"
#include "SalvataggioSorgente.h"
#include "Separatore.h"
#include "TabellaSorgenti.h"

namespace zepa::calcola {

int salvaSorgente(const Argomenti& a, std::ostream& out, std::ostream& err) {
    CasoCalcolo caso;
    std::ifstream f(a.salvaSorgente.toStdString());
    if (!f || QFileInfo(a.salvaSorgente).isDir()) {
        err << "zepa-calcola: " << MotivoIngresso(a.salvaSorgente) << "; nessuna sorgente memorizzata\n";
        return 2;
    }
    const EsitoLettura lettura = LeggiCaso(f, caso);
    if (!lettura.ok) {
        err << "zepa-calcola: " << lettura.errore << "; nessuna sorgente memorizzata\n";
        return 2;
    }
    if (caso.T_DescrizioneSorgente.empty()) {
        err << "zepa-calcola: il caso non ha T_DescrizioneSorgente; nessuna sorgente memorizzata\n";
        return 2;
    }
    const char separatore = a.separatore.value_or(SeparatoreDecimale(QLocale::system()));
    return SalvaSorgenteNelProgetto(a.progetto, caso, a.sostituisci, separatore, out, err);
}

int importaSorgenti(const Argomenti& a, std::ostream& out, std::ostream& err) {
    const char separatore = a.separatore.value_or(SeparatoreDecimale(QLocale::system()));
    QString motivo;
    const std::optional<std::vector<QStringList>> tabella = LeggiTabellaSorgenti(a.importa, separatore, &motivo);
    if (!tabella) {
        err << "zepa-calcola: " << motivo.toStdString() << "; nessuna sorgente importata\n";
        return 2;
    }
    // As for a stored source: never a read-only project, and one writer at a
    // time, so that two imports (or an import and the window) cannot each
    // keep only their own rows.
    if (QFileInfo(a.progetto).isFile() && !QFileInfo(a.progetto).isWritable()) {
        err << "zepa-calcola: nessuna sorgente importata: il progetto " << a.progetto.toStdString()
            << " è in sola lettura\n";
        return 1;
    }
    BloccoProgetto blocco(a.progetto);
    if (!blocco.Prendi()) {
        err << "zepa-calcola: nessuna sorgente importata: " << blocco.errore().toStdString() << '\n';
        return 1;
    }
    {
        const LetturaProgetto progetto(a.progetto, separatore);
        if (!progetto.pronta()) {
            err << "zepa-calcola: " << progetto.errore() << "; nessuna sorgente importata\n";
            return 2;
        }
    }
    CartellaDiLavoro lavoro;
    const QString prova = lavoro.percorso(QStringLiteral("prova.zpr"));
    if (!lavoro.valida() || !QFile::copy(a.progetto, prova)) {
        err << "zepa-calcola: nessuna sorgente importata: impossibile copiare " << a.progetto.toStdString()
            << " in una cartella temporanea\n";
        return 1;
    }
    QFile::setPermissions(prova, QFile::permissions(prova) | QFileDevice::WriteOwner);
    AnteprimaImportazione anteprima;
    {
        LetturaProgetto progetto(prova, separatore);
        anteprima = PreparaImportazione(progetto, prova, *tabella, separatore);
    }
    if (!anteprima.valida()) {
        err << "zepa-calcola: " << a.importa.toStdString() << ": " << anteprima.errore.toStdString()
            << "; nessuna sorgente importata\n";
        return 2;
    }
    for (const QString& c : anteprima.colonneIgnorate)
        err << "zepa-calcola: avviso: colonna ignorata: " << c.toStdString() << '\n';
    bool tutte = true;
    for (const RigaImportazione& r : anteprima.righe) {
        if (r.esito == RigaImportazione::Esito::Rifiutata) {
            err << "zepa-calcola: riga " << r.riga << " (\"" << r.descrizione.toStdString()
                << "\") rifiutata: " << r.motivo.toStdString() << '\n';
            tutte = false;
        } else if (r.esito == RigaImportazione::Esito::Sostituisce && !a.sostituisci) {
            err << "zepa-calcola: riga " << r.riga << " (\"" << r.descrizione.toStdString()
                << "\") rifiutata: la sorgente è già memorizzata nel progetto; per sostituirla: --sostituisci\n";
            tutte = false;
        }
    }
    std::size_t memorizzate = 0;
    if (!MemorizzaImportazione(prova, anteprima, a.sostituisci, separatore, &memorizzate, &motivo) ||
        (memorizzate > 0 && !SostituisciFile(prova, a.progetto, &motivo))) {
        err << "zepa-calcola: nessuna sorgente importata: " << a.progetto.toStdString() << " non si può scrivere ("
            << motivo.toStdString() << ")\n";
        return 1;
    }
    out << "memorizzate=" << memorizzate << '\n';
    out << "rifiutate=" << anteprima.righe.size() - memorizzate << '\n';
    return tutte ? 0 : 1;
}

int esportaSorgenti(const Argomenti& a, std::ostream& out, std::ostream& err) {
    const char separatore = a.separatore.value_or(SeparatoreDecimale(QLocale::system()));
    ElencoSorgenti elenco;
    QString motivo;
    if (!ClassificaElenco(a.progetto, separatore, elenco, &motivo)) {
        err << "zepa-calcola: " << motivo.toStdString() << "; nulla esportato\n";
        return 2;
    }
    std::vector<bool> numeriche;
    const std::vector<QStringList> tabella = TabellaEsportazione(elenco, &numeriche);
    if (!ScriviTabellaSorgenti(a.esporta, tabella, numeriche, separatore, &motivo)) {
        err << "zepa-calcola: " << a.esporta.toStdString() << " non scritto: " << motivo.toStdString() << '\n';
        return 1;
    }
    out << "esportate=" << elenco.voci.size() << '\n';
    return 0;
}

}  // namespace zepa::calcola
