#pragma once

// Progress of a long run on a terminal's standard error: one line, rewritten
// in place, that any other text written through flusso() first wipes, so that
// messages never mix with it.

#include <chrono>
#include <cstddef>
#include <ostream>
#include <streambuf>

namespace zepa {

class AvanzamentoTerminale {
public:
    // terminale: the stream shown on a terminal (standard error). A run
    // quicker than attesa shows no progress at all; a longer one is redrawn
    // every intervallo at most.
    explicit AvanzamentoTerminale(std::ostream& terminale,
                                  std::chrono::milliseconds attesa = std::chrono::milliseconds(500),
                                  std::chrono::milliseconds intervallo = std::chrono::milliseconds(200));
    ~AvanzamentoTerminale();
    AvanzamentoTerminale(const AvanzamentoTerminale&) = delete;
    AvanzamentoTerminale& operator=(const AvanzamentoTerminale&) = delete;

    // Where the run writes its messages instead of the terminal stream.
    std::ostream& flusso() { return flusso_; }

    // fatte of totale done; the line is wiped when all are done.
    void operator()(std::size_t fatte, std::size_t totale);

private:
    class Filtro : public std::streambuf {
    public:
        explicit Filtro(AvanzamentoTerminale& a) : a_(a) {}

    protected:
        int overflow(int c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
        int sync() override;

    private:
        AvanzamentoTerminale& a_;
    };

    void cancella();

    std::ostream& terminale_;
    std::chrono::milliseconds attesa_;
    std::chrono::milliseconds intervallo_;
    Filtro filtro_{*this};
    std::ostream flusso_{&filtro_};
    std::chrono::steady_clock::time_point inizio_;
    std::chrono::steady_clock::time_point ultima_;
    bool mostrata_ = false;
};

}  // namespace zepa
