#include "AvanzamentoTerminale.h"

namespace zepa {

AvanzamentoTerminale::AvanzamentoTerminale(std::ostream& terminale, std::chrono::milliseconds attesa,
                                           std::chrono::milliseconds intervallo)
    : terminale_(terminale),
      attesa_(attesa),
      intervallo_(intervallo),
      inizio_(std::chrono::steady_clock::now()),
      ultima_(inizio_) {}

AvanzamentoTerminale::~AvanzamentoTerminale() { cancella(); }

void AvanzamentoTerminale::cancella() {
    if (!mostrata_) return;
    mostrata_ = false;
    // Back to the start of the line and wipe it.
    terminale_ << "\r\x1b[K" << std::flush;
}

void AvanzamentoTerminale::operator()(std::size_t fatte, std::size_t totale) {
    if (fatte >= totale) {
        cancella();
        return;
    }
    const auto adesso = std::chrono::steady_clock::now();
    if (adesso - inizio_ < attesa_ || (mostrata_ && adesso - ultima_ < intervallo_)) return;
    ultima_ = adesso;
    mostrata_ = true;
    terminale_ << "\rzepa-calcola: " << fatte << " sorgenti classificate su " << totale << "\x1b[K" << std::flush;
}

int AvanzamentoTerminale::Filtro::overflow(int c) {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    a_.cancella();
    a_.terminale_.put(traits_type::to_char_type(c));
    return c;
}

std::streamsize AvanzamentoTerminale::Filtro::xsputn(const char* s, std::streamsize n) {
    a_.cancella();
    a_.terminale_.write(s, n);
    return n;
}

int AvanzamentoTerminale::Filtro::sync() {
    a_.terminale_.flush();
    return 0;
}

}  // namespace zepa
