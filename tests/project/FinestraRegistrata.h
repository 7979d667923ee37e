#pragma once

#include <string>
#include <vector>

#include "FinestraProgetto.h"

namespace zepa::test {

// Keeps, in order, what the lifecycle asked of the windows, and the latest
// state of what it set.
class FinestraRegistrata : public FinestraProgetto {
public:
    void MostraSezioniDati(bool visibili) override {
        sezioniVisibili = visibili;
        eventi.push_back(visibili ? "MostraSezioniDati(true)" : "MostraSezioniDati(false)");
    }
    void MostraAttendi(const std::string& passo) override {
        attendiAperto = true;
        eventi.push_back("MostraAttendi(" + passo + ")");
    }
    void ChiudiAttendi() override {
        attendiAperto = false;
        eventi.push_back("ChiudiAttendi");
    }
    void ImpostaTitolo(const std::string& t) override { titolo = t; }
    void SpostaFuoco(const std::string& controllo) override { fuoco = controllo; }
    void AbilitaSalvaCalcolo(bool abilitato) override {
        salvaCalcolo = abilitato;
        eventi.push_back(abilitato ? "AbilitaSalvaCalcolo(true)" : "AbilitaSalvaCalcolo(false)");
    }
    void ImpostaIntestazioneOpzioni(const Intestazione& i) override { intestazione = i; }
    void MostraElencoSorgenti(const std::vector<std::string>& d) override { elenco = d; }
    void AggiornaCampi() override { ++aggiornamenti; }
    void TerminaProgramma() override {
        ++terminazioni;
        eventi.push_back("TerminaProgramma");
    }
    QString AltroNomeProgetto() override {
        ++richiesteAltroNome;
        return altroNome;
    }

    std::vector<std::string> eventi;
    bool sezioniVisibili = false;
    bool attendiAperto = false;
    bool salvaCalcolo = true;
    std::string titolo;
    std::string fuoco;
    Intestazione intestazione;
    std::vector<std::string> elenco;
    int aggiornamenti = 0;
    int terminazioni = 0;
    // What the save-as question answers, and how often it was asked.
    QString altroNome;
    int richiesteAltroNome = 0;
};

}  // namespace zepa::test
