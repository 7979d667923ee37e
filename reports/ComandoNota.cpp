#include "ComandoNota.h"

#include <array>
#include <string_view>

#include "ApriDocumento.h"
#include "ElencoSorgenti.h"
#include "Esegui.h"
#include "NotaDiCalcolo.h"
#include "Traccia.h"

namespace zepa {

namespace {

// The results a run writes; equal in both cases means the same calculation.
// (By name: a numeric result is no std::string member.)
constexpr std::array<std::string_view, 10> risultati{
    "T_portata", "T_RegimeEmissione", "T_PortataLiquido",         "T_Vz",     "T_T", "T_zona",
    "T_desc0",   "T_estensione",      "T_estensione_lne_altezza", "t_desc00",
};

}  // namespace

bool MostraNotaDiCalcolo(const CasoCalcolo& caso, Ambiente& ambiente, char separatore, const QString& percorso,
                         const AperturaDocumento& apri, const std::function<void()>& finito) {
    struct Fine {
        const std::function<void()>& f;
        bool fatto = false;
        void operator()() {
            if (!fatto && f) f();
            fatto = true;
        }
    } fine{finito};
    CasoCalcolo copia = caso;
    Traccia traccia;
    AmbienteMuto muto;
    Contesto ctx{copia, muto, separatore, &traccia};
    const EsitoCalcolo esito = Esegui_Click(ctx);

    bool uguali = true;
    const CasoCalcolo& calcolato = copia;
    for (std::string_view campo : risultati) uguali = uguali && *calcolato.campo(campo) == *caso.campo(campo);
    bool vuoti = true;
    for (std::string_view campo : risultati) vuoti = vuoti && caso.campo(campo)->empty();
    if (!uguali || (vuoti && esito == EsitoCalcolo::Completato)) {
        fine();
        ambiente.messaggio("Non c'è un calcolo corrente: eseguire il calcolo, poi chiedere la nota di calcolo.",
                           Icona::Informazione);
        return false;
    }

    QString errore;
    const bool scritta = NotaDiCalcolo{copia, traccia, esito, separatore}.Scrivi(percorso, &errore);
    fine();
    if (!scritta) {
        ambiente.messaggio("Attenzione, non è stato possibile scrivere la nota di calcolo:\n" + percorso.toStdString() +
                               "\n" + errore.toStdString(),
                           Icona::Avviso);
        ambiente.ScriviErrore(codiceNotaNonScritta);
        return false;
    }
    // Saved under a name the user chose: nothing to open.
    if (!apri) return true;
    if (!apri(percorso)) {
        // Written but not shown: the user is told where it is.
        ambiente.messaggio(ScrittoNonAperto(FormatoDocumento::Pdf, GenereDocumento::Femminile, "La nota di calcolo",
                                            percorso, "Salva nota di calcolo con nome"),
                           Icona::Avviso);
        ambiente.ScriviErrore(codiceNotaNonAperta);
        return false;
    }
    return true;
}

}  // namespace zepa
