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
    TestoRisultato(const TestoRisultato&) = default;
    TestoRisultato(TestoRisultato&&) = default;
    TestoRisultato& operator=(TestoRisultato&&) = default;
    // A text still to be written is written from what the state keeps (the
    // value, the constant, or nothing): the stale bytes beside it are not
    // copied, which a run that copies a result (a sphere's height) would
    // otherwise pay for at every run.
    TestoRisultato& operator=(const TestoRisultato& altro) {
        if (altro.stato_ < Stato::Vuoto) testo_ = altro.testo_;
        stato_ = altro.stato_;
        formato_ = altro.formato_;
        separatore_ = altro.separatore_;
        fisso_ = altro.fisso_;
        valore_ = altro.valore_;
        return *this;
    }

    TestoRisultato& operator=(std::string testo) {
        stato_ = Stato::Testo;
        testo_ = std::move(testo);
        return *this;
    }
    TestoRisultato& operator=(const char* testo) {
        stato_ = Stato::Testo;
        testo_ = testo;
        return *this;
    }
    // Empty from now on: the old text goes when the text is next read or
    // written, so that emptying every result at the start of a run costs a
    // store each.
    void clear() { stato_ = Stato::Vuoto; }

    // The text, written now if a run left only its value.
    const std::string& testo() const {
        if (stato_ >= Stato::Vuoto) scrivi();
        return testo_;
    }
    // For the layers that write by name (CasoCalcolo::campo): the text, which
    // from now on is theirs.
    std::string& testoModificabile() {
        if (stato_ >= Stato::Vuoto) scrivi();
        stato_ = Stato::Testo;
        return testo_;
    }

    operator const std::string&() const { return testo(); }
    operator std::string_view() const { return testo(); }
    // A value a run left always shows as some text.
    bool empty() const { return stato_ == Stato::Vuoto || (stato_ < Stato::Vuoto && testo_.empty()); }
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
        valore_ = valore;
        formato_ = formato;
        separatore_ = separatore;
        stato_ = Stato::Valore;
    }
    // A run's constant text: a literal or an entry of a constant table, which
    // outlives every case (the text is copied only when read).
    void rinvia(std::string_view fisso) {
        fisso_ = fisso;
        stato_ = fisso.empty() ? Stato::Vuoto : Stato::Fisso;
    }
    // The value a run left, as long as nobody has replaced it: what the text
    // reads back as, without writing or reading the text.
    std::optional<double> valoreCalcolato() const {
        return stato_ == Stato::Valore || stato_ == Stato::Scritto ? std::optional(valore_) : std::nullopt;
    }

    friend bool operator==(const TestoRisultato& a, const TestoRisultato& b) { return a.testo() == b.testo(); }
    friend bool operator==(const TestoRisultato& a, std::string_view b) { return a.testo() == b; }
    template <class Flusso>
    friend Flusso& operator<<(Flusso& flusso, const TestoRisultato& t) {
        flusso << t.testo();
        return flusso;
    }

private:
    void scrivi() const;

    // Where the text stands. Below Vuoto the text is written: the case's
    // own, or (Scritto) the one of valore_, which is still what it reads back
    // as. From Vuoto up it is still to be written: empty, fisso_, or valore_
    // by formato_ and separatore_.
    enum class Stato : unsigned char { Testo, Scritto, Vuoto, Fisso, Valore };

    mutable std::string testo_;
    mutable Stato stato_ = Stato::Testo;
    Formato formato_ = Formato::Pieno;
    char separatore_ = ',';
    std::string_view fisso_;  // the constant text to write, in state Fisso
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
