// Helpers of the workbook module over cell names, relationship targets and
// XML nodes, whatever namespace prefix a writer chose.
#include <charconv>
#include <sstream>

#include "CartellaXlsxInterno.h"

namespace zepa::xlsx {

// Reads "AB10" into column and row; false for anything else.
bool LeggiNomeCella(std::string_view nome, int& riga, int& colonna) {
    std::size_t i = 0;
    long c = 0;
    while (i < nome.size() && nome[i] >= 'A' && nome[i] <= 'Z' && c <= colonneMassime) {
        c = c * 26 + (nome[i] - 'A' + 1);
        ++i;
    }
    if (i == 0 || i == nome.size() || c > colonneMassime) return false;
    long r = 0;
    for (; i < nome.size(); ++i) {
        if (nome[i] < '0' || nome[i] > '9' || r > righeMassime) return false;
        r = r * 10 + (nome[i] - '0');
    }
    if (r < 1 || r > righeMassime) return false;
    riga = static_cast<int>(r);
    colonna = static_cast<int>(c);
    return true;
}

// "A1:C3" or "A1" into its corners.
bool LeggiIntervallo(std::string_view ref, int& r1, int& c1, int& r2, int& c2) {
    const auto due = ref.find(':');
    if (!LeggiNomeCella(ref.substr(0, due), r1, c1)) return false;
    if (due == std::string_view::npos) {
        r2 = r1;
        c2 = c1;
        return true;
    }
    return LeggiNomeCella(ref.substr(due + 1), r2, c2);
}

int Intero(const pugi::xml_attribute& a, int altrimenti) {
    if (!a) return altrimenti;
    int v = 0;
    const char* s = a.value();
    const char* fine = s + std::char_traits<char>::length(s);
    const auto [p, ec] = std::from_chars(s, fine, v);
    return ec == std::errc() && p == fine ? v : altrimenti;
}

// An attribute in the relationships namespace, whatever its prefix ("r:id").
pugi::xml_attribute AttributoId(const pugi::xml_node& n) {
    for (pugi::xml_attribute a : n.attributes()) {
        const std::string_view nome = a.name();
        if (nome.size() > 3 && nome.substr(nome.size() - 3) == ":id") return a;
    }
    return {};
}

std::string_view NomeLocale(const pugi::xml_node& n) {
    std::string_view s = n.name();
    const auto p = s.find(':');
    return p == std::string_view::npos ? s : s.substr(p + 1);
}

pugi::xml_node FiglioLocale(const pugi::xml_node& n, std::string_view locale) {
    for (pugi::xml_node f : n.children())
        if (f.type() == pugi::node_element && NomeLocale(f) == locale) return f;
    return {};
}

// Joins a relationship target to the folder of the part that owns it.
std::string RisolviDestinazione(const std::string& cartella, std::string_view destinazione) {
    std::string completo = !destinazione.empty() && destinazione.front() == '/' ? std::string(destinazione.substr(1))
                                                                                : cartella + std::string(destinazione);
    std::vector<std::string> pezzi;
    std::stringstream s(completo);
    for (std::string p; std::getline(s, p, '/');) {
        if (p.empty() || p == ".") continue;
        if (p == "..") {
            if (!pezzi.empty()) pezzi.pop_back();
            continue;
        }
        pezzi.push_back(p);
    }
    std::string r;
    for (const auto& p : pezzi) r += (r.empty() ? "" : "/") + p;
    return r;
}

std::string CartellaDi(const std::string& parte) {
    const auto p = parte.rfind('/');
    return p == std::string::npos ? std::string() : parte.substr(0, p + 1);
}

namespace {

struct ScritturaStringa : pugi::xml_writer {
    std::string testo;
    void write(const void* dati, std::size_t n) override { testo.append(static_cast<const char*>(dati), n); }
};

}  // namespace

std::string Serializza(const pugi::xml_document& doc) {
    ScritturaStringa w;
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return w.testo;
}

// Characters XML 1.0 cannot carry; a typed text never holds them on purpose.
std::string SoloCaratteriXml(std::string_view testo) {
    std::string s;
    s.reserve(testo.size());
    for (char c : testo) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
        s += c;
    }
    return s;
}

std::string TestoNumero(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The text of an element holding runs of text (a shared string, an inline
// string): every <t> inside it, phonetic runs aside.
std::string TestoRuns(const pugi::xml_node& n) {
    std::string s;
    for (pugi::xml_node f : n.children()) {
        const std::string_view nome = NomeLocale(f);
        if (nome == "t") {
            s += f.text().get();
        } else if (nome == "r") {
            for (pugi::xml_node t : f.children())
                if (NomeLocale(t) == "t") s += t.text().get();
        }
    }
    return s;
}

}  // namespace zepa::xlsx
