#pragma once

#include <span>
#include <string>
#include <string_view>

#include "TestoCampo.h"
#include "TestoRisultato.h"

namespace zepa {

// The one calculation case: every input, reference value, option and result,
// held as text exactly as the windows show it. Code that knows a field uses the
// member; the layers that work by name (database load, reports, windows) use
// campo()/imposta() with the field's own name, accents included. The results a
// run leaves as a number or a constant text are TestoRisultato: their texts are
// written when first read. The inputs are TestoCampo: each write marks them,
// so that a run takes an input nobody wrote since without reading it again.
class CasoCalcolo {
public:
#define ZEPA_CAMPO(membro, nome, iniziale) TestoCampo membro{iniziale};
#define ZEPA_RISULTATO(membro, nome, iniziale) TestoRisultato membro{iniziale};
#include "CasoCalcolo.def.inc"
#undef ZEPA_RISULTATO
#undef ZEPA_CAMPO

    // Names of all fields, in declaration order.
    static std::span<const std::string_view> nomi();
    // Names of the results, which only a calculation writes, in declaration order.
    static std::span<const std::string_view> nomiRisultati();

    // Access by name; nullptr for a name the case does not hold. A result's
    // text is written first, so that a write through the pointer stays; an
    // input written through the pointer loses its mark for good (TestoCampo),
    // so a layer that writes many fields of a case it runs again uses imposta().
    std::string* campo(std::string_view nome);
    const std::string* campo(std::string_view nome) const;

    // Text of a field by name; empty text for an unknown name.
    std::string valore(std::string_view nome) const;
    // Sets a field by name; false (and nothing changed) for an unknown name.
    bool imposta(std::string_view nome, std::string testo);

    // Empties the results that every edit of an input invalidates. The other
    // results keep their texts on purpose: the reports print them as they stand.
    // (With each shown result goes the value behind it.)
    void AzzeraRisultati();
    // Empties every result, the ones AzzeraRisultati keeps too: a run starts
    // with it, so that no text of an earlier or failed run stays beside the
    // new results.
    void SvuotaRisultati();

    bool operator==(const CasoCalcolo&) const = default;
};

}  // namespace zepa
