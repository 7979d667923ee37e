#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Numeri.h"
#include "TestoCampo.h"

namespace zepa {

// A result of the case as text. A run leaves here the value it computed, with
// the pattern and separator it is shown by, or one of the engine's constant
// texts (a zone, a sentence of the rules); the text is written the first time
// anyone reads it, byte for byte what writing it at once would give. Most runs
// (a project's sources recalculated, a list refreshed) read few of their
// results' texts or none, and writing every one of them would cost the run
// more than its arithmetic.
//
// To its readers it is the text: it converts to const std::string& and
// std::string_view, compares as its text, and every write (an assignment,
// clear(), a write through testoModificabile()) replaces the value a run left,
// which is then never written over it.
//
// A case is used by one thread at a time; reading a case from two threads at
// once is a race here, as writing it would be.
class TestoRisultato {
public:
    TestoRisultato() = default;
    explicit TestoRisultato(const char* iniziale) : testo_(iniziale) {}

    TestoRisultato& operator=(std::string testo) {
        rinviato_ = calcolato_ = false;
        testo_ = std::move(testo);
        return *this;
    }
    TestoRisultato& operator=(const char* testo) {
        rinviato_ = calcolato_ = false;
        testo_ = testo;
        return *this;
    }
    void clear() {
        rinviato_ = calcolato_ = false;
        testo_.clear();
    }

    // The text, written now if a run left only its value.
    const std::string& testo() const {
        if (rinviato_) scrivi();
        return testo_;
    }
    // For the layers that write by name (CasoCalcolo::campo): the text, which
    // from now on is theirs.
    std::string& testoModificabile() {
        if (rinviato_) scrivi();
        calcolato_ = false;
        return testo_;
    }

    operator const std::string&() const { return testo(); }
    operator std::string_view() const { return testo(); }
    // A value a run left always shows as some text.
    bool empty() const { return !rinviato_ && testo_.empty(); }
    std::size_t size() const { return testo().size(); }
    const char* c_str() const { return testo().c_str(); }
    const char* data() const { return testo().data(); }

    // A run's result: shown by `formato` with `separatore` when read. A value
    // that is not finite shows as empty text, as Formatta writes it.
    void rinvia(double valore, Formato formato, char separatore) {
        if (!std::isfinite(valore)) {
            clear();
            return;
        }
        rinviato_ = calcolato_ = true;
        fisso_ = {};
        valore_ = valore;
        formato_ = formato;
        separatore_ = separatore;
    }
    // A run's constant text: a literal or an entry of a constant table, which
    // outlives every case (the text is copied only when read).
    void rinvia(std::string_view fisso) {
        calcolato_ = false;
        rinviato_ = !fisso.empty();
        fisso_ = fisso;
        if (!rinviato_) testo_.clear();
    }
    // The value a run left, as long as nobody has replaced it: what the text
    // reads back as, without writing or reading the text.
    std::optional<double> valoreCalcolato() const { return calcolato_ ? std::optional(valore_) : std::nullopt; }

    friend bool operator==(const TestoRisultato& a, const TestoRisultato& b) { return a.testo() == b.testo(); }
    friend bool operator==(const TestoRisultato& a, std::string_view b) { return a.testo() == b; }
    template <class Flusso>
    friend Flusso& operator<<(Flusso& flusso, const TestoRisultato& t) {
        flusso << t.testo();
        return flusso;
    }

private:
    void scrivi() const;

    mutable std::string testo_;
    mutable bool rinviato_ = false;  // the text is still to be written, from fisso_ or valore_
    bool calcolato_ = false;         // the text is (or will be) valore_'s
    std::string_view fisso_;         // the constant text to write; none for a value
    Formato formato_ = Formato::Pieno;
    char separatore_ = ',';
    double valore_ = 0;
};

// What a step reads: a text of the case, or a result of this run, whose value
// it takes as computed (the text would read back as that very double).
class Ingresso {
public:
    Ingresso(std::string_view testo) : testo_(testo) {}
    Ingresso(const char* testo) : testo_(testo) {}
    Ingresso(const std::string& testo) : testo_(testo) {}
    Ingresso(const TestoCampo& testo) : testo_(testo.testo()) {}
    Ingresso(const TestoRisultato& risultato) : risultato_(&risultato) {}

    const TestoRisultato* risultato() const { return risultato_; }
    std::string_view testo() const { return risultato_ ? std::string_view(risultato_->testo()) : testo_; }

private:
    std::string_view testo_;
    const TestoRisultato* risultato_ = nullptr;
};

}  // namespace zepa
