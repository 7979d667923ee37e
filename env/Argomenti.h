#pragma once

#include <functional>
#include <string>

namespace zepa {

// The help topics are shown by the help viewer, which lives above the windows
// that open topics; the program connects the two once at start. Until then a
// topic request does nothing.
using GestoreArgomenti = std::function<void(const std::string& argomento, const std::string& codiceErrore)>;

void ImpostaGestoreArgomenti(GestoreArgomenti gestore);

// Shows a topic by its file's base name ("h_Sorgente"); codiceErrore is what
// the viewer records when the topic cannot be shown.
void MostraArgomento(const std::string& argomento, const std::string& codiceErrore);

}  // namespace zepa
