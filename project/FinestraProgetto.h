#pragma once

// What the project lifecycle needs from the windows.
//
// Window side: the main window implements this interface and passes itself to
// `zepa::Progetto`. Every call comes on the user-interface thread, in the
// middle of a lifecycle operation; implementations only update widgets (and,
// for `TerminaProgramma`, close the windows and quit the event loop) and never
// call back into `Progetto`. The command-line tool uses `FinestraAssente`.

#include <QString>
#include <string>
#include <vector>

namespace zepa {

// The project header: the five fields of the options dialog's project tab
// (`T_Società`, `T_Impianto`, `T_Data`, `T_Revisione`, `T_Esecutore`).
struct Intestazione {
    std::string societa;
    std::string impianto;
    std::string data;
    std::string revisione;
    std::string esecutore;
    bool operator==(const Intestazione&) const = default;
};

class FinestraProgetto {
public:
    virtual ~FinestraProgetto() = default;

    // Shows (true) or hides the input sections and the result frame, enables
    // the commands that need a project, shows the start picture when hidden.
    virtual void MostraSezioniDati(bool visibili) = 0;

    // The please-wait window `Attendi`: show it without blocking with the step
    // text in `Messaggio` and repaint it at once; close it.
    virtual void MostraAttendi(const std::string& passo) = 0;
    virtual void ChiudiAttendi() = 0;

    virtual void ImpostaTitolo(const std::string& titolo) = 0;
    // Puts the focus into the control of that name ("T_area").
    virtual void SpostaFuoco(const std::string& controllo) = 0;
    // "&Salva calcolo" (`CalcSalva`) and its toolbar button `C_menu_CalcSalva`.
    virtual void AbilitaSalvaCalcolo(bool abilitato) = 0;

    // The five header fields of the options dialog get these texts (the case's
    // hidden copies are written by the lifecycle itself).
    virtual void ImpostaIntestazioneOpzioni(const Intestazione& intestazione) = 0;

    // The items of the editable list `T_DescrizioneSorgente` are now these, in
    // this order (duplicates included); its shown text is the case's
    // `T_DescrizioneSorgente`.
    virtual void MostraElencoSorgenti(const std::vector<std::string>& descrizioni) = 0;

    // Many fields of the case changed at once (a stored source loaded, the
    // inputs reset, the header read): show the case again. Changes of a
    // cursor's row are announced by the cursor itself.
    virtual void AggiornaCampi() = 0;

    // The last step of the termination: close the gas release-data dialog
    // `Stato` and the main window and end the program.
    virtual void TerminaProgramma() = 0;

    // The name of another project file, asked of the user when the open one
    // changed on disk behind the window's back and is not to be overwritten;
    // empty: no name given. Without a window there is nobody to ask.
    virtual QString AltroNomeProgetto() { return {}; }
};

// For the callers without windows: every call does nothing.
class FinestraAssente : public FinestraProgetto {
public:
    void MostraSezioniDati(bool) override {}
    void MostraAttendi(const std::string&) override {}
    void ChiudiAttendi() override {}
    void ImpostaTitolo(const std::string&) override {}
    void SpostaFuoco(const std::string&) override {}
    void AbilitaSalvaCalcolo(bool) override {}
    void ImpostaIntestazioneOpzioni(const Intestazione&) override {}
    void MostraElencoSorgenti(const std::vector<std::string>&) override {}
    void AggiornaCampi() override {}
    void TerminaProgramma() override {}
};

}  // namespace zepa
