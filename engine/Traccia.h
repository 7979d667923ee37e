#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zepa {

// One quantity of the method: how the calculation note names it and writes its
// formula. The definitions are constants next to the code that computes the
// quantity, so the note shows the formula of the very step that ran.
struct DefGrandezza {
    std::string_view chiave;       // stable name ("gas.rc"); the validation table uses it
    std::string_view simbolo;      // "rc"
    std::string_view descrizione;  // "rapporto critico delle pressioni"
    std::string_view formula;      // right-hand side with {0}, {1} ... for the operands; empty for a datum
    std::string_view operandi;     // the operands' symbols, in the order of the placeholders, separated by '|'
    std::string_view unita;        // "Pa", "kg/s"; empty for a pure number
    std::string_view campo = {};   // the field of the case a datum is read from
};

enum class TipoVoce {
    Modello,       // testo: the model or method chosen, and why
    Dato,          // def, testo (the field's text), valore (as read)
    Grandezza,     // def, operandi, valore; without a value: the step that failed
    Visualizzato,  // def, campo, testo (the displayed result), valore (as computed: what later steps use)
    Regola,        // testo: a rule applied (which row of which table, and why)
    Nota,          // testo: a sentence written into the case
    Errore,        // testo: the failure and its code
};

struct Voce {
    TipoVoce tipo = TipoVoce::Nota;
    const DefGrandezza* def = nullptr;
    std::array<double, 10> operandi{};
    std::size_t nOperandi = 0;
    double valore = 0;
    bool conValore = false;
    std::string testo;
    std::string_view campo;
};

// The record of one calculation, filled by the steps as they run. A context
// without a record (the usual case) costs each step one test of a null
// pointer; the record never computes anything itself, so it cannot drift from
// the results.
class Traccia {
public:
    Traccia() { voci_.reserve(64); }

    const std::vector<Voce>& voci() const { return voci_; }
    void svuota() { voci_.clear(); }

    // The first recorded quantity with this key, or nullptr.
    const Voce* trova(std::string_view chiave) const;
    // The step that was under way when the calculation failed, or nullptr.
    const Voce* passoFallito() const;

    void modello(std::string testo) { aggiungi(TipoVoce::Modello, std::move(testo)); }
    void regola(std::string testo) { aggiungi(TipoVoce::Regola, std::move(testo)); }
    void nota(std::string testo) { aggiungi(TipoVoce::Nota, std::move(testo)); }
    void errore(std::string testo) { aggiungi(TipoVoce::Errore, std::move(testo)); }

    void dato(const DefGrandezza& def, std::string_view testo, double valore);
    // valore: the result as computed, which later steps use; none for a
    // result a failed step left empty.
    void visualizzato(const DefGrandezza& def, std::string_view campo, std::string_view testo,
                      std::optional<double> valore);

    // A step starts with its operands; it ends with its value. A step that
    // throws stays without a value: the note names it as the one that failed.
    void inizia(const DefGrandezza& def, std::initializer_list<double> operandi);
    void concludi(double valore);

private:
    void aggiungi(TipoVoce tipo, std::string testo);
    std::vector<Voce> voci_;
};

// A number for the record's sentences and the note: `cifre` significant
// digits, the given decimal separator, exponent form only for very large or
// very small values.
std::string TestoNumero(double valore, char separatore, int cifre = 6);

}  // namespace zepa
