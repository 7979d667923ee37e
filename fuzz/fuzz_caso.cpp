// A case file as zepa-calcola reads it, with the whole calculation behind it,
// once with each decimal separator. Besides the sanitizers' findings it
// checks what the tool promises: a known exit status, numeric results that
// are numbers (never a NaN or an infinity), and no zone from a case whose
// quantities the method needs above zero are not all above zero.

#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "CasoCalcolo.h"
#include "LetturaCaso.h"
#include "Numeri.h"
#include "StrumentoCalcola.h"

namespace {

void verifica(bool condizione) {
    if (!condizione) std::abort();
}

std::string risultato(const std::string& uscita, std::string_view nome) {
    std::istringstream s(uscita);
    const std::string prefisso = std::string(nome) + '=';
    for (std::string r; std::getline(s, r);)
        if (r.rfind(prefisso, 0) == 0) return r.substr(prefisso.size());
    return {};
}

constexpr std::string_view numerici[] = {
    "T_portata", "T_y", "T_PortataLiquido", "T_Vz", "T_T", "T_estensione", "T_estensione_lne_altezza",
};

// Read by every run before its zone is written, in either state.
constexpr std::string_view sempreLetti[] = {
    "T_TemperaturaAmbiente",
    "T_FattoreEfficacia",
    "T_FattoreSicurezza",
    "T_LEL",
    "T_LELp",
    "t_MassaMolecolare",
    "T_ricambi",
    "T_Xo",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string testo(reinterpret_cast<const char*>(dati), n);
    for (const char sep : {',', '.'}) {
        std::istringstream in(testo);
        std::ostringstream out, err;
        const int stato = zepa::ZepaCalcola({QStringLiteral("--separatore"), QString(QChar(sep))}, in, out, err);
        verifica(stato == 0 || stato == 1 || stato == 2);
        const std::string uscita = out.str();
        for (std::string_view numerico : numerici) {
            const std::string v = risultato(uscita, numerico);
            verifica(v.empty() || (numerico == "T_y" && v == "Y") || zepa::LeggiNumero(v, sep).has_value());
        }

        if (risultato(uscita, "T_zona").empty()) continue;
        std::istringstream di(testo);
        zepa::CasoCalcolo caso;
        verifica(zepa::LeggiCaso(di, caso).ok);
        for (std::string_view campo : sempreLetti)
            verifica(zepa::LeggiNumero(caso.valore(campo), sep, zepa::Dominio::Positivo).has_value());
        verifica(zepa::LeggiNumero(risultato(uscita, "T_portata"), sep, zepa::Dominio::Positivo).has_value());
    }
    return 0;
}
