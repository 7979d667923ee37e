#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zepa {

// An input of the case as text, with a mark that changes with every write:
// two texts with the same mark hold the same content. The engine keeps the
// number it last read from each field beside the field's mark (LeggiCampo),
// so an input nobody wrote since is taken at once, without comparing its
// text again.
//
// Marks come from one counter for the whole process, so a mark means one
// content whatever case, copy or thread holds it. A copy or a move carries
// the mark with the text; the text a move leaves behind takes a new one.
// A write the type cannot see (through the reference modificabile() hands
// out, which CasoCalcolo::campo() gives the layers that write by name)
// leaves the text without a mark for as long as the object lives: its
// every reading compares the text itself, as it would without marks, so no
// edit is ever missed. Comparisons look at the text only, never at marks.
class TestoCampo {
public:
    // The mark of a text that may be written where the type cannot see.
    static constexpr std::uint64_t senzaMarca = ~std::uint64_t{0};

    TestoCampo() : marca_(nuovaMarca()) {}
    explicit TestoCampo(const char* testo) : testo_(testo), marca_(nuovaMarca()) {}
    explicit TestoCampo(std::string testo) : testo_(std::move(testo)), marca_(nuovaMarca()) {}

    TestoCampo(const TestoCampo& altro) : testo_(altro.testo_), marca_(altro.marcaDaCopiare()) {}
    TestoCampo(TestoCampo&& altro) noexcept : testo_(std::move(altro.testo_)), marca_(altro.marcaDaCopiare()) {
        altro.rinnova();
    }
    TestoCampo& operator=(const TestoCampo& altro) {
        if (this != &altro) {
            testo_ = altro.testo_;
            prendi(altro.marcaDaCopiare());
        }
        return *this;
    }
    TestoCampo& operator=(TestoCampo&& altro) noexcept {
        if (this != &altro) {
            testo_ = std::move(altro.testo_);
            prendi(altro.marcaDaCopiare());
            altro.rinnova();
        }
        return *this;
    }
    TestoCampo& operator=(std::string testo) {
        testo_ = std::move(testo);
        rinnova();
        return *this;
    }
    TestoCampo& operator=(const char* testo) {
        testo_ = testo;
        rinnova();
        return *this;
    }
    void clear() {
        testo_.clear();
        rinnova();
    }

    const std::string& testo() const { return testo_; }
    operator const std::string&() const { return testo_; }
    operator std::string_view() const { return testo_; }
    bool empty() const { return testo_.empty(); }
    std::size_t size() const { return testo_.size(); }
    const char* c_str() const { return testo_.c_str(); }
    const char* data() const { return testo_.data(); }
    std::size_t find(std::string_view parte, std::size_t da = 0) const { return testo_.find(parte, da); }

    // The text, to be written by the caller: from now on it has no mark.
    std::string& modificabile() {
        marca_ = senzaMarca;
        return testo_;
    }
    // The current mark: senzaMarca, or a mark no other content has.
    std::uint64_t marca() const { return marca_; }

    friend bool operator==(const TestoCampo& a, const TestoCampo& b) { return a.testo_ == b.testo_; }
    friend bool operator==(const TestoCampo& a, std::string_view b) { return a.testo_ == b; }
    friend bool operator==(const TestoCampo& a, const char* b) { return a.testo_ == b; }
    friend std::string operator+(const TestoCampo& a, std::string_view b) { return std::string(a.testo_).append(b); }
    friend std::string operator+(std::string_view a, const TestoCampo& b) { return std::string(a).append(b.testo_); }
    friend std::string operator+(const TestoCampo& a, const TestoCampo& b) { return a.testo_ + b.testo_; }
    template <class Flusso>
    friend Flusso& operator<<(Flusso& flusso, const TestoCampo& t) {
        flusso << t.testo_;
        return flusso;
    }

private:
    static std::uint64_t nuovaMarca();
    // A text with no mark may still be written through a reference handed
    // out; its copy is a new object nobody holds a reference to.
    std::uint64_t marcaDaCopiare() const { return marca_ == senzaMarca ? nuovaMarca() : marca_; }
    void rinnova() {
        if (marca_ != senzaMarca) marca_ = nuovaMarca();
    }
    void prendi(std::uint64_t marca) {
        if (marca_ != senzaMarca) marca_ = marca;
    }

    std::string testo_;
    std::uint64_t marca_;
};

}  // namespace zepa
