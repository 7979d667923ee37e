#pragma once

#include <optional>
#include <string_view>

#include "Contesto.h"
#include "Numeri.h"

namespace zepa {

inline constexpr std::string_view statoGas = "gas o vapore in singola fase";
inline constexpr std::string_view statoLiquido = "liquido o gas liquefatto refrigerato che non evapora nell'emissione";

// How a run ended, and so which commands the caller enables: after Completato
// and SostanzaIncompleta "&Salva calcolo" is enabled; after Fallito both
// "&Salva calcolo" and the toolbar's calculate button are disabled.
enum class EsitoCalcolo { Completato, SostanzaIncompleta, Fallito };

// One whole calculation on the case: substance check, release rate, Vz and t,
// zone, extent, each result written as displayed text as soon as it is known.
EsitoCalcolo Esegui_Click(Contesto& ctx);

// Whether the substance has every value the state in t_stato needs; one
// message per missing value. No value for a state the engine does not know.
std::optional<bool> VerificaDatiSostanza(Contesto& ctx);
// A value is defined when it reads as a number within the domain: a zero, a
// negative LEL or a ratio Cp/Cv of 1 is as undefined as an empty cell.
bool VerificaDatoSostanza(Contesto& ctx, std::string_view valore, std::string_view messaggio,
                          Dominio dominio = Dominio::Positivo);

}  // namespace zepa
