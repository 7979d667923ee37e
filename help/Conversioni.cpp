#include "Conversioni.h"

#include <cmath>

namespace zepa {

// The offset between degrees Celsius and kelvin is 273, as everywhere in the
// program's temperatures, and the operations run in the order written.
const std::vector<Conversione>& TabellaConversioni() {
    static const std::vector<Conversione> tabella{
        {"Area", "mm2 a m2", "mm2", "m2", [](double x) { return x / 1000000; }},
        {"Area", "cm2 a m2", "cm2", "m2", [](double x) { return x / 10000; }},
        {"Area", "dm2 a m2", "dm2", "m2", [](double x) { return x / 100; }},
        {"Densità", "da g/cm3 a Kg/m3", "g/cm3", "Kg/m3", [](double x) { return x * 1000; }},
        {"Densità", "da Kg/m3 a g/cm3", "Kg/m3", "g/cm3", [](double x) { return x / 1000; }},
        {"Pressione", "da bar a Pa", "bar", "Pa", [](double x) { return x * 100000; }},
        {"Pressione", "da Pa a bar", "Pa", "bar", [](double x) { return x / 100000; }},
        {"Temperatura", "da °C a K", "°C", "K", [](double x) { return x + 273; }},
        {"Temperatura", "da °F a K", "°F", "K", [](double x) { return (x - 32) / 9 * 5 + 273; }},
        {"Temperatura", "da K a °C", "K", "°C", [](double x) { return x - 273; }},
        {"Temperatura", "da K a °F", "K", "°F", [](double x) { return (x - 273) / 5 * 9 + 32; }},
    };
    return tabella;
}

const std::vector<std::string_view>& Grandezze() {
    static const std::vector<std::string_view> grandezze{"Area", "Densità", "Pressione", "Temperatura"};
    return grandezze;
}

std::vector<const Conversione*> ConversioniDi(std::string_view grandezza) {
    std::vector<const Conversione*> elenco;
    for (const Conversione& c : TabellaConversioni())
        if (c.grandezza == grandezza) elenco.push_back(&c);
    return elenco;
}

std::optional<double> Converti(const Conversione& conversione, double valore) {
    const double risultato = conversione.calcola(valore);
    if (!std::isfinite(risultato)) return std::nullopt;
    return risultato;
}

}  // namespace zepa
