#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zepa {

// One conversion of the unit converter: the quantity it belongs to, the text
// of its line in the list, the two units and the arithmetic.
struct Conversione {
    std::string_view grandezza;
    std::string_view testo;
    std::string_view udmDa;
    std::string_view udmA;
    double (*calcola)(double);
};

// The quantities in the order of the converter's list.
const std::vector<std::string_view>& Grandezze();
// Every conversion, grouped by quantity in the order of the lists.
const std::vector<Conversione>& TabellaConversioni();
// The conversions of one quantity, in list order.
std::vector<const Conversione*> ConversioniDi(std::string_view grandezza);

// The result of a conversion, or no value when it is not finite (overflow).
std::optional<double> Converti(const Conversione& conversione, double valore);

}  // namespace zepa
