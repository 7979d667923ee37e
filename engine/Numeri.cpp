#include "Numeri.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace zepa {

namespace {

// A finite number as the engineer reads it: its decimal value to 15
// significant digits. value = (negativo ? -1 : 1) * 0.cifre * 10^esp;
// cifre carries no trailing zeros and none at all for zero.
struct Decimale {
    bool negativo = false;
    std::array<char, 24> cifre;
    int n = 0;
    int esp = 0;

    bool zero() const { return n == 0; }
    void togliZeriFinali() {
        while (n > 0 && cifre[static_cast<std::size_t>(n - 1)] == '0') --n;
    }
};

// Rounds to `decimali` places after the decimal point (negative: to tens,
// thousands ...), halves away from zero.
void arrotonda(Decimale& d, int decimali) {
    if (d.zero()) return;
    const int tieni = d.esp + decimali;
    if (tieni >= d.n) return;
    if (tieni < 0) {
        d.n = 0;
        return;
    }
    const bool su = d.cifre[static_cast<std::size_t>(tieni)] >= '5';
    d.n = tieni;
    if (su) {
        int i = tieni - 1;
        while (i >= 0 && d.cifre[static_cast<std::size_t>(i)] == '9') {
            d.cifre[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            // 0,999.. rounded up: one digit 1, a place higher.
            d.cifre[0] = '1';
            d.n = 1;
            ++d.esp;
        } else {
            ++d.cifre[static_cast<std::size_t>(i)];
        }
    }
    d.togliZeriFinali();
}

// A text built on the stack, with room for the longest any pattern writes:
// the fixed-point rendering of the largest double.
class Testo {
public:
    void metti(char c) { b_[n_++] = c; }
    void metti(std::string_view s) {
        std::memcpy(b_.data() + n_, s.data(), s.size());
        n_ += s.size();
    }
    void zeri(int quanti) {
        for (int i = 0; i < quanti; ++i) metti('0');
    }
    char* fine() { return b_.data() + n_; }
    char* limite() { return b_.data() + b_.size(); }
    void avanza(char* nuovaFine) { n_ = static_cast<std::size_t>(nuovaFine - b_.data()); }
    std::string_view vista() const { return {b_.data(), n_}; }

private:
    std::array<char, 400> b_;
    std::size_t n_ = 0;
};

// The 15 significant digits as the library rounds them, by asking for them.
Decimale quindiciCifre(double v) {
    Decimale d;
    d.negativo = std::signbit(v);
    std::array<char, 40> buf;
    // to_chars, not printf: the C locale of a Qt program follows the user's
    // and would put a comma here.
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific, 14);
    const std::string_view s(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));  // d.dddddddddddddde+XX
    const auto e = s.find('e');
    d.cifre[0] = s[0];
    d.n = 1;
    for (std::size_t i = 2; i < e; ++i) d.cifre[static_cast<std::size_t>(d.n++)] = s[i];
    int esponente = 0;
    std::string_view es = s.substr(e + 1);
    if (!es.empty() && es.front() == '+') es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), esponente);
    d.esp = esponente + 1;
    d.togliZeriFinali();
    return d;
}

// The same 15 digits from a text that reads back as v (to_chars' shortest,
// fixed or scientific, without sign), when that text decides them.
//
// Why the text decides: it lies within half a unit in the last place of v,
// which is less than 0,112 units of the 15th significant digit (2^-53 against
// 10^-15 of the value). So a text of up to 15 digits is itself the nearest
// 15-digit decimal, and a longer one rounds as v does unless what lies past
// its 15th digit is within 0,112 units of the half. Below the normal range
// the unit in the last place is larger and the text decides nothing.
// False, with d spoilt, when the text does not decide.
bool quindiciCifreDalTesto(double v, std::string_view s, Decimale& d) {
    if (!(std::fabs(v) >= std::numeric_limits<double>::min())) return false;
    d.negativo = std::signbit(v);
    d.n = 0;
    int intere = 0;         // significant digits before the point
    int zeriDopoPunto = 0;  // zeros between the point and the first significant digit
    bool punto = false, visto = false;
    const char* c = s.data();
    const char* const fine = c + s.size();
    for (; c != fine && *c != 'e'; ++c) {
        if (*c == '.') {
            punto = true;
        } else if (!visto && *c == '0') {
            zeriDopoPunto += punto;
        } else {
            visto = true;
            if (d.n == static_cast<int>(d.cifre.size())) return false;
            d.cifre[static_cast<std::size_t>(d.n++)] = *c;
            intere += !punto;
        }
    }
    if (!visto) return false;
    int esponente = 0;
    if (c != fine) {
        ++c;
        const bool negativo = c != fine && *c == '-';
        if (c != fine && (*c == '-' || *c == '+')) ++c;
        for (; c != fine; ++c) esponente = esponente * 10 + (*c - '0');
        if (negativo) esponente = -esponente;
    }
    d.esp = (intere > 0 ? intere : -zeriDopoPunto) + esponente;
    d.togliZeriFinali();
    if (d.n <= 15) return true;
    if (d.n > 17) return false;
    // What lies past the 15th digit, in hundredths of its unit.
    const int oltre = (d.cifre[15] - '0') * 10 + (d.n > 16 ? d.cifre[16] - '0' : 0);
    if (oltre >= 38 && oltre <= 62) return false;
    arrotonda(d, 15 - d.esp);  // to 15 significant digits
    return true;
}

// The shortest texts written last, each by its value's bits. A result's shown
// text and its full text are both written from that text, mostly one soon
// after the other, whatever order they are read in: the second takes it from
// here. A pure function of the value, so nothing here can go stale. One
// memory per thread.
struct Corto {
    std::uint64_t bit;
    std::array<char, 32> testo;
    std::uint8_t n;  // 0: an empty place
};
constexpr unsigned bitCorti = 4;
thread_local std::array<Corto, std::size_t{1} << bitCorti> corti;

// to_chars' shortest text of v: the digits that read back as the very same
// double, fixed or scientific, whichever is shorter (at most 24 characters).
// Returns its end.
char* piuCorto(char* inizio, char* fine, double v) {
    std::uint64_t bit;
    std::memcpy(&bit, &v, sizeof bit);
    Corto& c = corti[(bit * 0x9E3779B97F4A7C15u) >> (64 - bitCorti)];
    if (c.n != 0 && c.bit == bit && c.n <= fine - inizio) {
        std::memcpy(inizio, c.testo.data(), c.n);
        return inizio + c.n;
    }
    const auto [f, errore] = std::to_chars(inizio, fine, v);
    const auto n = static_cast<std::size_t>(f - inizio);
    if (errore == std::errc{} && n <= c.testo.size()) {
        c.bit = bit;
        std::memcpy(c.testo.data(), inizio, n);
        c.n = static_cast<std::uint8_t>(n);
    }
    return f;
}

// The separator and the exponent's E of the display patterns, in place.
void adatta(char* inizio, char* fine, char separatore) {
    for (char* c = inizio; c != fine; ++c) {
        if (*c == '.') *c = separatore;
        if (*c == 'e') *c = 'E';
    }
}

// The 15 digits of a finite v, from its shortest text when that decides them.
Decimale decimale(double v, std::string_view corto) {
    if (!corto.empty() && corto.front() == '-') corto.remove_prefix(1);
    Decimale d;
    if (quindiciCifreDalTesto(v, corto, d)) return d;
    return quindiciCifre(v);
}

Decimale scomponi(double v) {
    std::array<char, 40> buf;
    char* const f = piuCorto(buf.data(), buf.data() + buf.size(), v);
    return decimale(v, std::string_view(buf.data(), static_cast<std::size_t>(f - buf.data())));
}

char cifra(const Decimale& d, int indice) {
    if (indice < 0 || indice >= d.n) return '0';
    return d.cifre[static_cast<std::size_t>(indice)];
}

// Integer part (at least `minimo` digits) and `decimali` decimals.
void fisso(Testo& s, const Decimale& d, int minimo, int decimali, char separatore) {
    if (d.negativo && !d.zero()) s.metti('-');
    s.zeri(minimo - std::max(d.esp, 0));
    for (int j = 0; j < d.esp; ++j) s.metti(cifra(d, j));
    if (decimali > 0) {
        s.metti(separatore);
        for (int p = 1; p <= decimali; ++p) s.metti(cifra(d, d.esp - 1 + p));
    }
}

// E, the sign and at least two digits.
void esponente(Testo& s, int e) {
    s.metti('E');
    s.metti(e < 0 ? '-' : '+');
    const int a = e < 0 ? -e : e;
    if (a < 10) s.metti('0');
    s.avanza(std::to_chars(s.fine(), s.limite(), a).ptr);
}

int floorDiv3(int n) { return n >= 0 ? n / 3 : -((-n + 2) / 3); }

// The exponent, a multiple of 3, of the engineering notation after rounding
// the mantissa to two decimals; d comes back rounded.
int esponenteIngegneristico(Decimale& d) {
    int x = floorDiv3(d.esp - 1) * 3;
    arrotonda(d, 2 - x);
    if (d.esp - 1 - x >= 3) x += 3;  // a mantissa rounded up to 1000,00
    return x;
}

void scientifico(Testo& s, Decimale d, char separatore) {
    if (d.zero()) {
        s.metti('0');
        s.metti(separatore);
        s.metti("00E+00");
        return;
    }
    const int x = esponenteIngegneristico(d);
    d.esp -= x;
    fisso(s, d, 1, 2, separatore);
    esponente(s, x);
}

void semplice(Testo& s, const Decimale& d, char separatore) {
    if (d.zero()) {
        s.metti('0');
        return;
    }
    const int e10 = d.esp - 1;
    if (e10 < -4 || e10 >= 15) {
        if (d.negativo) s.metti('-');
        s.metti(d.cifre[0]);
        if (d.n > 1) {
            s.metti(separatore);
            s.metti(std::string_view(d.cifre.data() + 1, static_cast<std::size_t>(d.n - 1)));
        }
        esponente(s, e10);
        return;
    }
    fisso(s, d, 1, std::max(0, d.n - d.esp), separatore);
}

// The shown text of a finite value by a display pattern.
void mostra(Testo& s, Decimale d, Formato formato, char separatore) {
    switch (formato) {
    case Formato::Scientifico: scientifico(s, d, separatore); return;
    case Formato::DueDecimali:
        arrotonda(d, 2);
        fisso(s, d, 1, 2, separatore);
        return;
    case Formato::Intero:
        arrotonda(d, 0);
        fisso(s, d, 2, 0, separatore);
        return;
    case Formato::Semplice: semplice(s, d, separatore); return;
    case Formato::Pieno: return;  // written from the double, not from its digits
    }
}

bool entra(double valore, const Decimale& d, Formato formato) {
    switch (formato) {
    case Formato::Scientifico: {
        if (d.zero()) return true;
        Decimale arrotondato = d;
        const int x = esponenteIngegneristico(arrotondato);
        return x >= -99 && x <= 99;
    }
    case Formato::DueDecimali: return std::fabs(valore) < 1e13;
    case Formato::Intero: return std::fabs(valore) < 1e15;
    case Formato::Semplice:
    case Formato::Pieno: return true;
    }
    return false;
}

// The shortest text of a finite value, in the display patterns' form.
void pieno(Testo& s, double v, char separatore) {
    char* const inizio = s.fine();
    char* const f = piuCorto(inizio, s.limite(), v);
    adatta(inizio, f, separatore);
    s.avanza(f);
}

bool spazio(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<double> LeggiNumero(std::string_view t, char separatore) {
    const char* p = t.data();
    const char* fine = p + t.size();
    while (p != fine && spazio(*p)) ++p;
    while (fine != p && spazio(fine[-1])) --fine;
    const char* const inizio = p;

    // The significant digits as an integer and the power of ten they are
    // scaled by, for the exact shortcut below.
    std::uint64_t mantissa = 0;
    int cifreSignificative = 0;
    int scala = 0;
    bool negativo = false;

    if (p != fine && (*p == '+' || *p == '-')) {
        negativo = *p == '-';
        ++p;
    }
    // The digits before the separator, then those after it, each run in a
    // loop of its own: a datum is read several times a run.
    const auto valoreCifra = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; };
    const auto leggiCifre = [&](const char* q) {
        for (; q != fine; ++q) {
            const unsigned c = valoreCifra(*q);
            if (c > 9) break;
            if (cifreSignificative < 19) {
                mantissa = mantissa * 10 + c;
                cifreSignificative += mantissa != 0;  // leading zeros do not count
            } else {
                ++cifreSignificative;
            }
        }
        return q;
    };
    const char* const primaCifra = p;
    p = leggiCifre(p);
    std::size_t cifre = static_cast<std::size_t>(p - primaCifra);
    if (p != fine && *p == separatore) {
        const char* const primoDecimale = p + 1;
        p = leggiCifre(primoDecimale);
        scala = -static_cast<int>(p - primoDecimale);
        cifre += static_cast<std::size_t>(p - primoDecimale);
    }
    if (cifre == 0) return std::nullopt;
    int esponente = 0;
    bool esponenteGrande = false;
    if (p != fine && (*p == 'e' || *p == 'E')) {
        ++p;
        bool esponenteNegativo = false;
        if (p != fine && (*p == '+' || *p == '-')) esponenteNegativo = *p++ == '-';
        std::size_t cifreEsp = 0;
        for (; p != fine && *p >= '0' && *p <= '9'; ++p, ++cifreEsp) {
            if (esponente < 100000)
                esponente = esponente * 10 + (*p - '0');
            else
                esponenteGrande = true;
        }
        if (cifreEsp == 0) return std::nullopt;
        if (esponenteNegativo) esponente = -esponente;
    }
    if (p != fine) return std::nullopt;

    // Exact shortcut: digits that fit a double's 53 bits, scaled by a power of
    // ten that a double holds exactly (up to 1E+22), give the correctly rounded
    // value in one multiplication or division, the very double from_chars
    // reads.
    static constexpr double potenze[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const int e10 = scala + esponente;
    if (!esponenteGrande && cifreSignificative <= 19 && mantissa <= (std::uint64_t{1} << 53) && e10 >= -22 &&
        e10 <= 22) {
        double v = static_cast<double>(mantissa);
        v = e10 >= 0 ? v * potenze[e10] : v / potenze[-e10];
        return negativo ? -v : v;
    }

    // The library's reading, of the same text in its form: the point for the
    // separator, no plus sign in front. The syntax is already checked.
    std::array<char, 64> breve;
    std::string lunga;  // only a text longer than the buffer
    const std::size_t lunghezza = static_cast<std::size_t>(fine - inizio);
    char* const norma = lunghezza <= breve.size() ? breve.data() : (lunga.resize(lunghezza), lunga.data());
    std::size_t n = 0;
    const char* q = inizio;
    if (*q == '+') ++q;
    for (; q != fine; ++q) norma[n++] = *q == separatore ? '.' : (*q == 'E' ? 'e' : *q);
    double v = 0;
    const auto r = std::from_chars(norma, norma + n, v);
    if (r.ec != std::errc{} || r.ptr != norma + n || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> LeggiNumero(std::string_view testo, char separatore, Dominio dominio) {
    const auto v = LeggiNumero(testo, separatore);
    if (!v) return v;
    return NelDominio(*v, dominio);
}

std::string Formatta(double valore, Formato formato, char separatore) {
    if (!std::isfinite(valore)) return {};
    Testo s;
    if (formato == Formato::Pieno)
        pieno(s, valore, separatore);
    else
        mostra(s, scomponi(valore), formato, separatore);
    return std::string(s.vista());
}

void FormattaIn(std::string& testo, double valore, Formato formato, char separatore) {
    if (!std::isfinite(valore)) {
        testo.clear();
        return;
    }
    Testo s;
    if (formato == Formato::Pieno)
        pieno(s, valore, separatore);
    else
        mostra(s, scomponi(valore), formato, separatore);
    testo.assign(s.vista());
}

bool ScriviRisultato(double valore, Formato formato, char separatore, std::string& mostrato, std::string& completo) {
    if (!std::isfinite(valore)) return false;
    // One shortest text serves both: it is the full-precision text, and
    // mostly it decides the 15 digits the pattern rounds.
    std::array<char, 40> buf;
    char* const f = piuCorto(buf.data(), buf.data() + buf.size(), valore);
    const std::string_view corto(buf.data(), static_cast<std::size_t>(f - buf.data()));
    const Decimale d = decimale(valore, corto);
    if (!entra(valore, d, formato)) return false;
    if (formato != Formato::Pieno) {
        Testo m;
        mostra(m, d, formato, separatore);
        mostrato.assign(m.vista());
    }
    adatta(buf.data(), f, separatore);
    completo.assign(buf.data(), f);
    if (formato == Formato::Pieno) mostrato.assign(completo);
    return true;
}

bool EntraNelFormatoScientifico(double valore) {
    if (!std::isfinite(valore)) return false;
    return entra(valore, scomponi(valore), Formato::Scientifico);
}

}  // namespace zepa
