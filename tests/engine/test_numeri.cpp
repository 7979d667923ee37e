#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Numeri.h"
#include "NumeriDiRiferimento.h"

using zepa::Formato;
using zepa::Formatta;
using zepa::LeggiNumero;

namespace {

struct CasoFormato {
    double valore;
    Formato formato;
    const char* virgola;  // rendered with ','
};

class Formati : public testing::TestWithParam<CasoFormato> {};

TEST_P(Formati, RendeIlTestoAtteso) {
    const auto& c = GetParam();
    EXPECT_EQ(Formatta(c.valore, c.formato, ','), c.virgola);
    // The point locale differs only in the separator.
    std::string punto = c.virgola;
    for (char& ch : punto)
        if (ch == ',') ch = '.';
    EXPECT_EQ(Formatta(c.valore, c.formato, '.'), punto);
}

INSTANTIATE_TEST_SUITE_P(
    Scientifico, Formati,
    testing::Values(
        // "##0.00E+00": two decimals, so a typed 1,4E-03 shows as typed
        CasoFormato{0.0014, Formato::Scientifico, "1,40E-03"}, CasoFormato{0.0525, Formato::Scientifico, "52,50E-03"},
        CasoFormato{0.0520, Formato::Scientifico, "52,00E-03"}, CasoFormato{0.005, Formato::Scientifico, "5,00E-03"},
        CasoFormato{0.00123, Formato::Scientifico, "1,23E-03"}, CasoFormato{300000, Formato::Scientifico, "300,00E+03"},
        CasoFormato{0, Formato::Scientifico, "0,00E+00"}, CasoFormato{0.0015, Formato::Scientifico, "1,50E-03"},
        CasoFormato{0.001666, Formato::Scientifico, "1,67E-03"},
        CasoFormato{0.000714285, Formato::Scientifico, "714,29E-06"},
        // a mantissa that rounds to 1000,00 moves to the next exponent
        CasoFormato{0.000999996, Formato::Scientifico, "1,00E-03"},
        CasoFormato{999.996, Formato::Scientifico, "1,00E+03"},
        CasoFormato{999.994, Formato::Scientifico, "999,99E+00"}, CasoFormato{1.0, Formato::Scientifico, "1,00E+00"},
        CasoFormato{12.4, Formato::Scientifico, "12,40E+00"}, CasoFormato{-0.0520, Formato::Scientifico, "-52,00E-03"},
        CasoFormato{0.161, Formato::Scientifico, "161,00E-03"},
        CasoFormato{1.5e-120, Formato::Scientifico, "1,50E-120"},
        CasoFormato{2.5e20, Formato::Scientifico, "250,00E+18"}));

INSTANTIATE_TEST_SUITE_P(Pieno, Formati,
                         testing::Values(CasoFormato{0.0014, Formato::Pieno, "0,0014"},
                                         CasoFormato{3.0 / 2000.0, Formato::Pieno, "0,0015"},
                                         CasoFormato{0.1 + 0.2, Formato::Pieno, "0,30000000000000004"},
                                         CasoFormato{1e-20, Formato::Pieno, "1E-20"},
                                         CasoFormato{530.66, Formato::Pieno, "530,66"}));

// The value as computed survives its text: what later steps read is the very
// double, whatever the pattern showed.
TEST(Numeri, IlTestoPienoRileggeLoStessoNumero) {
    for (double v : {0.0014, 1.0 / 3.0, 0.1 + 0.2, 185.70123456789, 5e-324, 1.7976931348623157e308, -2.5e-7}) {
        for (char sep : {',', '.'}) {
            const auto r = LeggiNumero(Formatta(v, Formato::Pieno, sep), sep);
            ASSERT_TRUE(r) << v;
            EXPECT_EQ(*r, v);
        }
    }
}

// A result the pattern cannot show is no result: the run refuses it.
TEST(Numeri, EntraNelFormato) {
    struct Caso {
        double v;
        Formato f;
        bool entra;
    };
    const Caso casi[] = {
        {530.66, Formato::DueDecimali, true},
        {9.99e12, Formato::DueDecimali, true},
        {1e13, Formato::DueDecimali, false},
        {3e299, Formato::DueDecimali, false},
        {-1e14, Formato::DueDecimali, false},
        {1e14, Formato::Intero, true},
        {1e15, Formato::Intero, false},
        {std::nan(""), Formato::Intero, false},
        {INFINITY, Formato::Scientifico, false},
        {0.0, Formato::Scientifico, true},
        {1.5e-99, Formato::Scientifico, true},
        {1e-101, Formato::Scientifico, false},
        {999.996e99, Formato::Scientifico, false},
        {1e300, Formato::Semplice, true},
    };
    for (const Caso& c : casi) EXPECT_EQ(EntraNelFormato(c.v, c.f), c.entra) << c.v;
}

INSTANTIATE_TEST_SUITE_P(
    DueDecimali, Formati,
    testing::Values(CasoFormato{2.675, Formato::DueDecimali, "2,68"}, CasoFormato{3.75, Formato::DueDecimali, "3,75"},
                    CasoFormato{0.004, Formato::DueDecimali, "0,00"}, CasoFormato{-0.004, Formato::DueDecimali, "0,00"},
                    CasoFormato{0.005, Formato::DueDecimali, "0,01"},
                    CasoFormato{-1.005, Formato::DueDecimali, "-1,01"},
                    CasoFormato{9.999, Formato::DueDecimali, "10,00"}, CasoFormato{0.5, Formato::DueDecimali, "0,50"},
                    CasoFormato{6000, Formato::DueDecimali, "6000,00"}, CasoFormato{0, Formato::DueDecimali, "0,00"},
                    CasoFormato{1234567.891, Formato::DueDecimali, "1234567,89"}));

INSTANTIATE_TEST_SUITE_P(
    Intero, Formati,
    testing::Values(CasoFormato{4.6, Formato::Intero, "05"}, CasoFormato{175.4, Formato::Intero, "175"},
                    CasoFormato{-3, Formato::Intero, "-03"}, CasoFormato{0.4, Formato::Intero, "00"},
                    CasoFormato{-0.4, Formato::Intero, "00"}, CasoFormato{0.5, Formato::Intero, "01"},
                    CasoFormato{599.5, Formato::Intero, "600"}));

INSTANTIATE_TEST_SUITE_P(
    Semplice, Formati,
    testing::Values(CasoFormato{0.03, Formato::Semplice, "0,03"}, CasoFormato{1, Formato::Semplice, "1"},
                    CasoFormato{0.951, Formato::Semplice, "0,951"}, CasoFormato{1e-5, Formato::Semplice, "1E-05"},
                    CasoFormato{1e-4, Formato::Semplice, "0,0001"}, CasoFormato{1.5e16, Formato::Semplice, "1,5E+16"},
                    CasoFormato{1e15, Formato::Semplice, "1E+15"},
                    CasoFormato{999999999999999.0, Formato::Semplice, "999999999999999"},
                    CasoFormato{1.0 / 3.0, Formato::Semplice, "0,333333333333333"},
                    CasoFormato{-2.5, Formato::Semplice, "-2,5"}, CasoFormato{-0.0, Formato::Semplice, "0"},
                    CasoFormato{0.1 + 0.2, Formato::Semplice, "0,3"}));

TEST(Formati, NonFinitoDiventaTestoVuoto) {
    for (Formato f : {Formato::Scientifico, Formato::DueDecimali, Formato::Intero, Formato::Semplice}) {
        EXPECT_EQ(Formatta(std::numeric_limits<double>::infinity(), f, ','), "");
        EXPECT_EQ(Formatta(std::numeric_limits<double>::quiet_NaN(), f, ','), "");
    }
}

TEST(Formati, IlTestoRilettoConservaIlValoreMostrato) {
    // Later steps parse the displayed text: what they read must be the number shown.
    for (double v : {0.0520, 0.00123, 2.675, 4.6, 175.4, 3.0e-7, 12345.678}) {
        for (Formato f : {Formato::Scientifico, Formato::DueDecimali, Formato::Intero, Formato::Semplice}) {
            const std::string t = Formatta(v, f, ',');
            const auto letto = LeggiNumero(t, ',');
            ASSERT_TRUE(letto) << t;
            EXPECT_EQ(Formatta(*letto, f, ','), t);
        }
    }
}

struct CasoLettura {
    const char* testo;
    char separatore;
    std::optional<double> atteso;
};

class Lettura : public testing::TestWithParam<CasoLettura> {};

TEST_P(Lettura, LeggeSoloINumeri) {
    const auto& c = GetParam();
    const auto v = LeggiNumero(c.testo, c.separatore);
    ASSERT_EQ(v.has_value(), c.atteso.has_value()) << '"' << c.testo << '"';
    if (v) {
        EXPECT_DOUBLE_EQ(*v, *c.atteso) << c.testo;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Lettura,
    testing::Values(CasoLettura{"0,5", ',', 0.5}, CasoLettura{"0.5", '.', 0.5}, CasoLettura{"1.5", ',', std::nullopt},
                    CasoLettura{"1,5", '.', std::nullopt}, CasoLettura{"  313 ", ',', 313.0},
                    CasoLettura{"5e-3", ',', 0.005}, CasoLettura{"52E-03", ',', 0.052}, CasoLettura{"3E+05", '.', 3e5},
                    CasoLettura{"-0", ',', 0.0}, CasoLettura{"+7", ',', 7.0}, CasoLettura{",5", ',', 0.5},
                    CasoLettura{"5,", ',', 5.0}, CasoLettura{"", ',', std::nullopt},
                    CasoLettura{"  ", ',', std::nullopt}, CasoLettura{",", ',', std::nullopt},
                    CasoLettura{"-", ',', std::nullopt}, CasoLettura{"1,2,3", ',', std::nullopt},
                    CasoLettura{"1.000,5", ',', std::nullopt}, CasoLettura{"1e", ',', std::nullopt},
                    CasoLettura{"1e+", ',', std::nullopt}, CasoLettura{"e5", ',', std::nullopt},
                    CasoLettura{"abc", ',', std::nullopt}, CasoLettura{"12abc", ',', std::nullopt},
                    CasoLettura{"NaN", ',', std::nullopt}, CasoLettura{"inf", ',', std::nullopt},
                    CasoLettura{"-inf", '.', std::nullopt}, CasoLettura{"1e999", ',', std::nullopt},
                    CasoLettura{"0x10", '.', std::nullopt}, CasoLettura{"1 000", ',', std::nullopt},
                    CasoLettura{"--1", ',', std::nullopt}));

// Short texts take an exact shortcut, the others the library's reading: on
// both sides of every limit of the shortcut (53 bits of digits, 19 digits,
// powers of ten up to 22, buffer length) the double is the very one the
// library reads, sign of zero included.
TEST(Lettura, OgniTestoDaLoStessoDoubleDellaLibreria) {
    const std::string lungo = "0." + std::string(70, '0') + "123";
    for (const char* t : {"9007199254740992",
                          "9007199254740993",
                          "9007199254740991e-3",
                          "1234567890123456789",
                          "12345678901234567890",
                          "0.1",
                          "0.3",
                          "2.2250738585072014e-308",
                          "1e22",
                          "1e23",
                          "1e-22",
                          "1e-23",
                          "3.14159265358979323846",
                          "123456789012345678e-5",
                          "-0",
                          "-0.0",
                          "0.000",
                          "44.1",
                          "5e-3",
                          "1.7976931348623157e308",
                          "4.9e-324",
                          "0.00000000000000000000000000000001",
                          "8.5e-05",
                          "100000000000000000000000",
                          lungo.c_str()}) {
        double atteso = 0;
        const auto r = std::from_chars(t, t + std::strlen(t), atteso);
        ASSERT_EQ(r.ec, std::errc{}) << t;
        const auto v = LeggiNumero(t, '.');
        ASSERT_TRUE(v) << t;
        EXPECT_EQ(std::memcmp(&*v, &atteso, sizeof atteso), 0) << t;
    }
}

TEST(Lettura, TestoLunghissimoNonFallisce) {
    EXPECT_FALSE(LeggiNumero(std::string(10000, 'x'), ','));
    const auto v = LeggiNumero(std::string(10000, '9'), ',');
    EXPECT_FALSE(v);  // 1E+10000 does not fit a double
    const auto uno = LeggiNumero("0," + std::string(9990, '0') + "1", ',');
    if (uno) {
        EXPECT_EQ(*uno, 0.0);  // an underflow may be refused, never misread
    }
}

// The texts of every pattern, both separators, against the reference (the
// plain writer that always asks the library for the 15 digits): the shown
// and full-precision texts, whether a value fits, and the writers into an
// existing text. Empty when all agree, else what differs.
namespace riferimento = zepa::riferimento;

std::string differenza(double v) {
    const auto dove = [v](Formato f, char sep) {
        char numero[80];
        std::snprintf(numero, sizeof numero, "%.17g formato %d '%c': ", v, static_cast<int>(f), sep);
        return std::string(numero);
    };
    std::string in, mostrato, completo;
    for (char sep : {',', '.'}) {
        const std::string pieno = riferimento::Formatta(v, Formato::Pieno, sep);
        for (Formato f :
             {Formato::Scientifico, Formato::DueDecimali, Formato::Intero, Formato::Semplice, Formato::Pieno}) {
            const std::string atteso = f == Formato::Pieno ? pieno : riferimento::Formatta(v, f, sep);
            if (Formatta(v, f, sep) != atteso)
                return dove(f, sep) + "«" + Formatta(v, f, sep) + "» invece di «" + atteso + "»";
            in = "testo di prima, più lungo di ogni numero";
            zepa::FormattaIn(in, v, f, sep);
            if (in != atteso) return dove(f, sep) + "FormattaIn «" + in + "»";
            const bool entra = riferimento::EntraNelFormato(v, f);
            if (zepa::EntraNelFormato(v, f) != entra) return dove(f, sep) + "EntraNelFormato";
            mostrato = completo = "prima";
            const bool scritto = zepa::ScriviRisultato(v, f, sep, mostrato, completo);
            if (scritto != entra)
                return dove(f, sep) + "ScriviRisultato " + (scritto ? "ha scritto" : "non ha scritto");
            if (!scritto && (mostrato != "prima" || completo != "prima")) return dove(f, sep) + "scritto senza entrare";
            if (scritto && (mostrato != atteso || completo != pieno))
                return dove(f, sep) + "ScriviRisultato «" + mostrato + "» «" + completo + "»";
        }
    }
    return {};
}

double daTesto(const std::string& t) {
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

// Where each pattern decides: halves at the last shown digit, mantissas that
// round up to the next power, the limits of what a pattern can show, ties at
// the 15th digit, the ends of the double's range, signs and zeros.
TEST(Formati, ConfiniDeiFormatiComeIlRiferimento) {
    // clang-format off
    const double casi[] = {
        0.005, 0.015, 0.025, 2.675, 1.005, -1.005, 9.995, 99.995, 0.125, 0.5, 1.5, 2.5, -2.5, -0.5,
        0.49999999999999994, 999.995, 999.994999999, 999999.995, 0.0009999995, 0.000999995, 1e-5, 1e-4,
        0.000099999999999999995, 9.99999999999999e14, 999999999999999.0, 999999999999999.5, 1e15, 1e15 - 1,
        9999999999999.99, 9999999999999.995, 1e13, 1e13 - 0.01, -9999999999999.99, 1.5e-99, 9.99995e-100,
        9.99994e-100, 999.995e96, 999.994e96, 1e99, 1e100, 1e101, 1e-100, 1e-101, 1e-102, 0.0, -0.0, 5e-324,
        2.2250738585072014e-308, 2.225073858507201e-308, 1.7976931348623157e308, -1.7976931348623157e308, 1e300,
        1e22, 1e23, 9007199254740992.0, 1000000000000005.0, 100000000000000.5, 0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0,
        123456789012345680000.0, 1.2345678901234567e21, 4.35, 4.345, 1.0000000000000002, 0.9999999999999999,
        999.9999999999999, 0.000714285, -0.0520, 530.66, 0.0014, 3.0 / 2000.0, 185.70123456789,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        // the shortest text rounded at its 15th digit gives one digit more than the value does
        7.4193195664294245e-08, 0.047407037013123147, 529.90175988501949, 0.70100359061281547,
        0.094400432155454947, 348947981126450.5, 577654474649942.5};
    // clang-format on
    for (double v : casi) EXPECT_EQ(differenza(v), "");
    for (double v : casi) {
        if (!std::isfinite(v)) continue;
        EXPECT_EQ(differenza(std::nextafter(v, INFINITY)), "");
        EXPECT_EQ(differenza(std::nextafter(v, -INFINITY)), "");
    }
}

// The shortest texts written last are kept by the value's bits, whatever the
// order of writing: values a few units in the last place apart, written one
// after the other and then again, each keep their own text.
TEST(Formati, ValoriVicinissimiConIlLoroTesto) {
    for (double base : {0.1, 1.0 / 3.0, 185.70123456789, 1e-7, 52.0e-3}) {
        std::vector<double> vicini;
        for (double x = base; vicini.size() < 64; x = std::nextafter(x, INFINITY)) vicini.push_back(x);
        for (int giro = 0; giro < 2; ++giro) {
            for (double v : vicini) {
                for (Formato f : {Formato::Pieno, Formato::Scientifico, Formato::DueDecimali}) {
                    ASSERT_EQ(Formatta(v, f, ','), riferimento::Formatta(v, f, ',')) << base << " " << giro;
                }
            }
        }
    }
}

// Values drawn over the whole range and over the engineering range, and
// values whose shortest text lies at or near a half past the 15th digit, or
// at a half of the last digit a pattern shows: there a writer that rounds
// the shortest text instead of the value would be one digit off.
TEST(Formati, ValoriCasualiComeIlRiferimento) {
    std::mt19937_64 g(20261217);
    // Drawn values alone; the built ones with their neighbours.
    std::vector<double> valori, conVicini;
    for (int i = 0; i < 1500; ++i) {
        const std::uint64_t bit = g();
        double v = 0;
        std::memcpy(&v, &bit, sizeof v);
        valori.push_back(v);
    }
    std::uniform_real_distribution<double> esponente(-20.0, 20.0);
    for (int i = 0; i < 4000; ++i) valori.push_back((g() & 1 ? -1 : 1) * std::pow(10.0, esponente(g)));
    std::uniform_int_distribution<std::uint64_t> quindici(100000000000000, 999999999999999);
    std::uniform_int_distribution<int> dieci(-30, 30);
    for (int i = 0; i < 300; ++i) {
        const std::string m = std::to_string(quindici(g));
        const std::string e = "e" + std::to_string(dieci(g));
        for (const char* coda : {"", "5", "50", "49", "51", "38", "39", "61", "62", "4999", "5001", "37", "63"})
            conVicini.push_back(daTesto(m + coda + e));
    }
    std::uniform_int_distribution<std::uint64_t> intera(0, 99999999999);
    for (int i = 0; i < 250; ++i) {
        const std::string n = std::to_string(intera(g));
        const std::string d = std::to_string(10 + g() % 90);
        for (const char* coda : {"5", "49999999", "50000001", "4999999999999", "5000000000001"}) {
            conVicini.push_back(daTesto(n + "." + d + coda));  // the second decimal
            conVicini.push_back(daTesto(n + "." + coda));      // the units
            conVicini.push_back(daTesto("0.000" + n + coda));  // a mantissa of engineering notation
        }
    }
    std::size_t diversi = 0;
    for (double v : conVicini) {
        valori.push_back(std::nextafter(v, INFINITY));
        valori.push_back(std::nextafter(v, -INFINITY));
        valori.push_back(v);
    }
    for (double v : valori) {
        const std::string d = differenza(v);
        if (!d.empty() && ++diversi <= 10) ADD_FAILURE() << d;
    }
    EXPECT_EQ(diversi, 0u);
}

// The reader against the reference (syntax checked, then the library reads
// the text in its own form): texts drawn from the characters that matter, and
// numbers of every length, the long ones past the reader's buffer.
TEST(Lettura, TestiCasualiComeIlRiferimento) {
    std::mt19937_64 g(17122026);
    const std::string_view alfabeto = "0123456789,.eE+- \tx";
    std::vector<std::string> testi;
    for (int i = 0; i < 60000; ++i) {
        std::string t(g() % 14, ' ');
        for (char& c : t) c = alfabeto[g() % alfabeto.size()];
        testi.push_back(t);
    }
    for (int i = 0; i < 20000; ++i) {
        std::string t = g() % 4 == 0 ? "-" : (g() % 8 == 0 ? "+" : "");
        const std::size_t cifre = 1 + g() % (g() % 10 == 0 ? 90 : 20);
        const std::size_t punto = g() % (cifre + 1);
        for (std::size_t j = 0; j < cifre; ++j) {
            if (j == punto) t += ',';
            t += static_cast<char>('0' + (j == 0 && g() % 3 ? 0 : g() % 10));
        }
        if (g() % 2) t += (g() % 2 ? "E" : "e") + std::string(g() % 2 ? "-" : "") + std::to_string(g() % 400);
        testi.push_back(t);
    }
    std::size_t diversi = 0;
    for (const std::string& t : testi) {
        for (char sep : {',', '.'}) {
            const auto v = LeggiNumero(t, sep);
            const auto atteso = riferimento::LeggiNumero(t, sep);
            const bool uguale =
                v.has_value() == atteso.has_value() && (!v || std::memcmp(&*v, &*atteso, sizeof(double)) == 0);
            if (!uguale && ++diversi <= 10) ADD_FAILURE() << "«" << t << "» '" << sep << "'";
        }
    }
    EXPECT_EQ(diversi, 0u);
}

}  // namespace
