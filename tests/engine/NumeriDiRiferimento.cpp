// The number texts as the engine wrote and read them before they were built
// on the stack: plain strings, the 15 digits always asked of the library, a
// normalised copy of every text read. Slow and plain, kept as the reference
// the engine's own reading and writing must match digit for digit.
#include "NumeriDiRiferimento.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace zepa::riferimento {

namespace {

// A finite number as the engineer reads it: its decimal value to 15
// significant digits. value = (negativo ? -1 : 1) * 0.cifre * 10^esp;
// cifre carries no trailing zeros and is empty for zero.
struct Decimale {
    bool negativo = false;
    std::string cifre;
    int esp = 0;

    bool zero() const { return cifre.empty(); }
};

void togliZeriFinali(std::string& s) {
    while (!s.empty() && s.back() == '0') s.pop_back();
}

Decimale scomponi(double v) {
    Decimale d;
    d.negativo = std::signbit(v);
    char buf[40];
    // to_chars, not printf: the C locale of a Qt program follows the user's
    // and would put a comma here.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));  // d.dddddddddddddde+XX
    const auto e = s.find('e');
    d.cifre.push_back(s[0]);
    d.cifre.append(s.substr(2, e - 2));
    int esponente = 0;
    std::string_view es = s.substr(e + 1);
    if (!es.empty() && es.front() == '+') es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), esponente);
    d.esp = esponente + 1;
    togliZeriFinali(d.cifre);
    return d;
}

// Rounds to `decimali` places after the decimal point (negative: to tens,
// thousands ...), halves away from zero.
void arrotonda(Decimale& d, int decimali) {
    if (d.zero()) return;
    const int tieni = d.esp + decimali;
    if (tieni >= static_cast<int>(d.cifre.size())) return;
    if (tieni < 0) {
        d.cifre.clear();
        return;
    }
    const bool su = d.cifre[static_cast<std::size_t>(tieni)] >= '5';
    d.cifre.resize(static_cast<std::size_t>(tieni));
    if (su) {
        // One added at the last digit kept, as on paper; the 0 in front
        // takes a carry out of the first digit.
        d.cifre.insert(0, "0");
        ++d.esp;
        std::size_t i = d.cifre.size();
        while (d.cifre[--i] == '9') d.cifre[i] = '0';
        ++d.cifre[i];
        if (d.cifre[0] == '0') {
            d.cifre.erase(0, 1);
            --d.esp;
        }
    }
    togliZeriFinali(d.cifre);
}

char cifra(const Decimale& d, int indice) {
    if (indice < 0 || indice >= static_cast<int>(d.cifre.size())) return '0';
    return d.cifre[static_cast<std::size_t>(indice)];
}

// Integer part (at least `minimo` digits) and `decimali` decimals.
std::string fisso(const Decimale& d, int minimo, int decimali, char separatore) {
    std::string s;
    if (d.negativo && !d.zero()) s.push_back('-');
    std::string intera;
    for (int j = 0; j < d.esp; ++j) intera.push_back(cifra(d, j));
    if (static_cast<int>(intera.size()) < minimo)
        intera.insert(0, static_cast<std::size_t>(minimo) - intera.size(), '0');
    s += intera;
    if (decimali > 0) {
        s.push_back(separatore);
        for (int p = 1; p <= decimali; ++p) s.push_back(cifra(d, d.esp - 1 + p));
    }
    return s;
}

std::string esponente(int e) {
    std::string s(1, e < 0 ? '-' : '+');
    std::string n = std::to_string(e < 0 ? -e : e);
    if (n.size() < 2) n.insert(0, 1, '0');
    return s + n;
}

// The exponent of the engineering notation: the multiple of 3 that leaves 1
// to 3 integer digits, the next one up when rounding to two decimals carried
// into a fourth; d comes back rounded for it.
int esponenteIngegneristico(Decimale& d) {
    int x = d.esp - 1;
    while (x % 3 != 0) --x;
    const Decimale originale = d;
    arrotonda(d, 2 - x);
    if (d.esp - x > 3) {
        x += 3;
        d = originale;
        arrotonda(d, 2 - x);
    }
    return x;
}

std::string scientifico(Decimale d, char separatore) {
    if (d.zero()) return std::string("0") + separatore + "00E+00";
    const int x = esponenteIngegneristico(d);
    Decimale mantissa = d;
    mantissa.esp -= x;
    return fisso(mantissa, 1, 2, separatore) + "E" + esponente(x);
}

std::string pieno(double v, char separatore) {
    char buf[40];
    // Without a precision to_chars writes the shortest text that reads back
    // as the same double.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    for (char& c : s) {
        if (c == '.') c = separatore;
        if (c == 'e') c = 'E';
    }
    return s;
}

std::string semplice(const Decimale& d, char separatore) {
    if (d.zero()) return "0";
    const int e10 = d.esp - 1;
    std::string s;
    if (d.negativo) s.push_back('-');
    if (e10 < -4 || e10 >= 15) {
        s.push_back(d.cifre[0]);
        if (d.cifre.size() > 1) {
            s.push_back(separatore);
            s.append(d.cifre, 1);
        }
        return s + "E" + esponente(e10);
    }
    const int decimali = std::max(0, static_cast<int>(d.cifre.size()) - d.esp);
    return fisso(d, 1, decimali, separatore);
}

bool spazio(char c) { return c == ' ' || c == '\t'; }
bool numerica(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> LeggiNumero(std::string_view t, char separatore) {
    while (!t.empty() && spazio(t.front())) t.remove_prefix(1);
    while (!t.empty() && spazio(t.back())) t.remove_suffix(1);
    // The form from_chars reads: the point for the separator, no plus sign in
    // front; what from_chars would accept beyond the syntax here is refused.
    std::string norma;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') norma.push_back('-');
        ++i;
    }
    std::size_t cifre = 0;
    bool separato = false;
    for (; i < t.size(); ++i) {
        if (numerica(t[i])) {
            norma.push_back(t[i]);
            ++cifre;
        } else if (t[i] == separatore && !separato) {
            norma.push_back('.');
            separato = true;
        } else {
            break;
        }
    }
    if (cifre == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        norma.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) norma.push_back(t[i++]);
        std::size_t cifreEsp = 0;
        for (; i < t.size() && numerica(t[i]); ++i, ++cifreEsp) norma.push_back(t[i]);
        if (cifreEsp == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    double v = 0;
    const char* fine = norma.data() + norma.size();
    const auto r = std::from_chars(norma.data(), fine, v);
    if (r.ec != std::errc{} || r.ptr != fine || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string Formatta(double valore, Formato formato, char separatore) {
    if (!std::isfinite(valore)) return {};
    // The shortest text needs no decimal digits worked out first.
    if (formato == Formato::Pieno) return pieno(valore, separatore);
    Decimale d = scomponi(valore);
    switch (formato) {
    case Formato::Scientifico: return scientifico(std::move(d), separatore);
    case Formato::DueDecimali: arrotonda(d, 2); return fisso(d, 1, 2, separatore);
    case Formato::Intero: arrotonda(d, 0); return fisso(d, 2, 0, separatore);
    case Formato::Semplice: return semplice(d, separatore);
    case Formato::Pieno: return pieno(valore, separatore);
    }
    return {};
}

// A value fits when its text is the pattern's: in engineering notation an
// exponent of two digits.
bool EntraNelFormato(double valore, Formato formato) {
    if (!std::isfinite(valore)) return false;
    if (formato == Formato::Scientifico) {
        const std::string t = riferimento::Formatta(valore, formato, '.');
        return t.size() - t.find('E') == 4;
    }
    if (formato == Formato::DueDecimali) return std::fabs(valore) < 1e13;
    if (formato == Formato::Intero) return std::fabs(valore) < 1e15;
    return true;
}

}  // namespace zepa::riferimento
