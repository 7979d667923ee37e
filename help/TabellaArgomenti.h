#pragma once

#include <string_view>
#include <vector>

namespace zepa {

// A help topic: the base name of its text file (the name the windows pass to
// MostraArgomento), the title shown above the text and, for the two topics
// that have one, the second file the viewer's "&Ancora..." shows.
struct Argomento {
    std::string_view nome;
    std::string_view titolo;
    std::string_view secondo = {};
    std::string_view titoloSecondo = {};
};

inline constexpr std::string_view argomentoGenerali = "h_generale";
inline constexpr std::string_view argomentoIstruzioni = "h_istruzioni";
inline constexpr std::string_view argomentoRevisioni = "h_Revisioni";

// Every topic of the program, once each (a topic opened by several captions
// is listed once; each caption keeps its own error code).
const std::vector<Argomento>& TabellaArgomenti();

// The topic of that base name, nullptr when there is none.
const Argomento* CercaArgomento(std::string_view nome);

}  // namespace zepa
