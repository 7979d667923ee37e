/*
 * Adds entries to a calculation's record, looks them up, and formats numbers for its sentences. A
 * step adds a Grandezza entry with inizia, and concludi fills in its value, so an entry left
 * without a value marks the step that threw. dato and visualizzato record values as they were read
 * and shown, and the plain text entries go through aggiungi.
 */
#include "Traccia.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zepa {

const Voce* Traccia::trova(std::string_view chiave) const {
    for (const Voce& v : voci_)
        if (v.def && v.tipo == TipoVoce::Grandezza && v.def->chiave == chiave) return &v;
    return nullptr;
}

// Only concludi sets conValore on a Grandezza entry, so the first such entry without it is the
// step that threw.
const Voce* Traccia::passoFallito() const {
    for (const Voce& v : voci_)
        if (v.tipo == TipoVoce::Grandezza && !v.conValore) return &v;
    return nullptr;
}

void Traccia::aggiungi(TipoVoce tipo, std::string testo) {
    Voce& v = voci_.emplace_back();
    v.tipo = tipo;
    v.testo = std::move(testo);
}

void Traccia::dato(const DefGrandezza& def, std::string_view testo, double valore) {
    // Several steps read the same datum, and later steps the value of a
    // result the record already shows: the record lists each once.
    for (const Voce& v : voci_)
        if (v.def == &def && ((v.tipo == TipoVoce::Dato && v.testo == testo) || v.tipo == TipoVoce::Visualizzato))
            return;
    Voce& v = voci_.emplace_back();
    v.tipo = TipoVoce::Dato;
    v.def = &def;
    v.testo = testo;
    v.campo = def.campo;
    v.valore = valore;
    v.conValore = true;
}

void Traccia::visualizzato(const DefGrandezza& def, std::string_view campo, std::string_view testo,
                           std::optional<double> valore) {
    Voce& v = voci_.emplace_back();
    v.tipo = TipoVoce::Visualizzato;
    v.def = &def;
    v.campo = campo;
    v.testo = testo;
    // A result with no value is recorded as 0 with conValore false; it is not a Grandezza entry,
    // so passoFallito never returns it.
    v.valore = valore.value_or(0.0);
    v.conValore = valore.has_value();
}

void Traccia::inizia(const DefGrandezza& def, std::initializer_list<double> operandi) {
    Voce& v = voci_.emplace_back();
    v.tipo = TipoVoce::Grandezza;
    v.def = &def;
    // At most ten operands are kept: a step with more records only the first ten.
    v.nOperandi = std::min(operandi.size(), v.operandi.size());
    std::copy_n(operandi.begin(), v.nOperandi, v.operandi.begin());
}

void Traccia::concludi(double valore) {
    // Completes the last entry, so nothing may be added between inizia and concludi.
    Voce& v = voci_.back();
    v.valore = valore;
    v.conValore = true;
}

}  // namespace zepa

namespace zepa {

std::string TestoNumero(double valore, char separatore, int cifre) {
    if (!std::isfinite(valore)) return "?";
    char buf[64];
    const double a = std::fabs(valore);
    // Zero never takes exponent form: it is written in fixed form with cifre - 1 decimals, and the
    // trimming below reduces it to 0.
    const bool esponenziale = a != 0.0 && (a < 1e-4 || a >= 1e9);
    // Fixed precision is cifre - 1 - floor(log10 |v|): with 6 digits, 0.0312 gets 7 decimals
    // (0.0312000), trimmed to 0,0312; 123456789 gets max(0, -3) = 0 decimals, so integer digits
    // beyond cifre are kept.
    const auto r = std::to_chars(
        buf, buf + sizeof buf, valore, esponenziale ? std::chars_format::scientific : std::chars_format::fixed,
        esponenziale ? cifre - 1
                     : std::max(0, cifre - 1 - (a == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(a))))));
    std::string s(buf, r.ptr);
    std::string mantissa = s, esponente;
    if (const auto e = s.find('e'); e != std::string::npos) {
        mantissa = s.substr(0, e);
        esponente = s.substr(e);
    }
    // No trailing zeros after the separator: 0,03 and not 0,0300000.
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    for (char& ch : mantissa)
        if (ch == '.') ch = separatore;
    if (!esponente.empty()) {
        // e-05 -> E-05, as the display patterns write exponents.
        esponente[0] = 'E';
    }
    return mantissa + esponente;
}

}  // namespace zepa
