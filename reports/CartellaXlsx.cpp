#include "CartellaXlsx.h"

#include <zip.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "FileUscita.h"
#include "Numeri.h"
#include "ValoreCella.h"

namespace zepa {

namespace {

// The sheet size limits of the format.
constexpr int righeMassime = 1048576;
constexpr int colonneMassime = 16384;
// The largest part read, uncompressed: far beyond any sheet a template or its
// filling holds, and a bound on what a damaged or hostile file can make the
// program allocate.
constexpr zip_uint64_t parteMassima = zip_uint64_t{256} << 20;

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

struct ScritturaStringa : pugi::xml_writer {
    std::string testo;
    void write(const void* dati, std::size_t n) override { testo.append(static_cast<const char*>(dati), n); }
};

constexpr unsigned opzioniLettura = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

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

}  // namespace

struct CartellaXlsx::Archivio {
    zip_t* zip = nullptr;
    ~Archivio() {
        if (zip) zip_discard(zip);
    }
};

struct CartellaXlsx::Foglio {
    pugi::xml_document doc;
    std::string px;  // the prefix of the sheet's element names, "" or "x:"
    pugi::xml_node radice;
    pugi::xml_node dati;  // sheetData
    std::map<int, pugi::xml_node> righe;
    struct StileColonne {
        int da, a, stile;
    };
    std::vector<StileColonne> stiliColonne;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;  // the used range the dimension element states
    bool modificato = false;
    std::map<int, std::vector<std::pair<int, int>>> fusioniRiga;  // single-row merged ranges: columns
    bool fusioniIndicizzate = false;
    std::size_t fusioniAggiunte = 0;

    std::string nome(const char* locale) const { return px + locale; }
    // The names looked up for every cell, made once.
    std::string nR, nC, nF, nV, nIs;

    bool carica(const std::string& xml) {
        if (!doc.load_buffer(xml.data(), xml.size(), opzioniLettura, pugi::encoding_utf8)) return false;
        radice = doc.document_element();
        if (NomeLocale(radice) != "worksheet") return false;
        const std::string_view n = radice.name();
        px = std::string(n.substr(0, n.size() - std::string_view("worksheet").size()));
        nR = nome("row");
        nC = nome("c");
        nF = nome("f");
        nV = nome("v");
        nIs = nome("is");
        dati = radice.child(nome("sheetData").c_str());
        if (!dati) return false;
        // Rows and cells may leave their position implied; give each its
        // explicit reference so that later insertions can rely on it.
        int ultimaRiga = 0;
        for (pugi::xml_node r = dati.child(nR.c_str()); r; r = r.next_sibling(nR.c_str())) {
            int ir = Intero(r.attribute("r"), ultimaRiga + 1);
            if (ir <= ultimaRiga || ir > righeMassime) return false;
            if (!r.attribute("r")) r.append_attribute("r") = ir;
            ultimaRiga = ir;
            righe.emplace(ir, r);
            int ultimaColonna = 0;
            for (pugi::xml_node c = r.child(nC.c_str()); c; c = c.next_sibling(nC.c_str())) {
                int rr = 0, cc = 0;
                if (c.attribute("r")) {
                    if (!LeggiNomeCella(c.attribute("r").value(), rr, cc) || rr != ir) return false;
                } else {
                    // A position implied past the last column has no name
                    // to write back: the sheet is not one the format allows.
                    cc = ultimaColonna + 1;
                    if (cc > colonneMassime) return false;
                    c.append_attribute("r") = NomeCella(ir, cc).c_str();
                }
                ultimaColonna = cc;
            }
        }
        if (pugi::xml_node cols = radice.child(nome("cols").c_str()))
            for (pugi::xml_node c = cols.child(nome("col").c_str()); c; c = c.next_sibling(nome("col").c_str()))
                if (c.attribute("style"))
                    stiliColonne.push_back({Intero(c.attribute("min"), 0), Intero(c.attribute("max"), 0),
                                            Intero(c.attribute("style"), 0)});
        if (pugi::xml_node d = radice.child(nome("dimension").c_str()))
            if (!LeggiIntervallo(d.attribute("ref").value(), r1, c1, r2, c2)) r1 = c1 = r2 = c2 = 0;
        return true;
    }

    pugi::xml_node riga(int ir) {
        if (auto it = righe.find(ir); it != righe.end()) return it->second;
        auto dopo = righe.upper_bound(ir);
        pugi::xml_node r =
            dopo == righe.end() ? dati.append_child(nR.c_str()) : dati.insert_child_before(nR.c_str(), dopo->second);
        r.append_attribute("r") = ir;
        righe.emplace(ir, r);
        return r;
    }

    int stileNuovaCella(const pugi::xml_node& r, int colonna) const {
        if (r.attribute("customFormat").as_bool()) return Intero(r.attribute("s"), 0);
        for (const auto& s : stiliColonne)
            if (colonna >= s.da && colonna <= s.a) return s.stile;
        return 0;
    }

    pugi::xml_node cella(int ir, int colonna) {
        pugi::xml_node r = riga(ir);
        pugi::xml_node prima;
        for (pugi::xml_node c = r.child(nC.c_str()); c; c = c.next_sibling(nC.c_str())) {
            int rr = 0, cc = 0;
            LeggiNomeCella(c.attribute("r").value(), rr, cc);
            if (cc == colonna) return c;
            if (cc > colonna) {
                prima = c;
                break;
            }
        }
        // A cell placed past the row's stated span would contradict it; the
        // span is only a hint, so it goes.
        r.remove_attribute("spans");
        pugi::xml_node c = prima ? r.insert_child_before(nC.c_str(), prima) : r.append_child(nC.c_str());
        c.append_attribute("r") = NomeCella(ir, colonna).c_str();
        if (const int s = stileNuovaCella(r, colonna); s != 0) c.append_attribute("s") = s;
        allarga(ir, colonna);
        return c;
    }

    void allarga(int ir, int colonna) {
        if (r1 == 0) {
            r1 = r2 = ir;
            c1 = c2 = colonna;
        } else {
            r1 = std::min(r1, ir);
            r2 = std::max(r2, ir);
            c1 = std::min(c1, colonna);
            c2 = std::max(c2, colonna);
        }
    }

    // Empties the cell's value and formula; the style stays.
    void svuota(pugi::xml_node c) {
        c.remove_attribute("t");
        for (const std::string* n : {&nF, &nV, &nIs})
            while (pugi::xml_node f = c.child(n->c_str())) c.remove_child(f);
        modificato = true;
    }

    pugi::xml_node figlioValore(pugi::xml_node c, const char* locale) {
        // The value elements precede a possible extension list.
        if (pugi::xml_node ext = c.child(nome("extLst").c_str()))
            return c.insert_child_before(nome(locale).c_str(), ext);
        return c.append_child(nome(locale).c_str());
    }

    std::string serializza() {
        // Cached results of formulas would show the template's figures until
        // a program recalculates; without them every reader must compute.
        for (auto& [ir, r] : righe)
            for (pugi::xml_node c = r.child(nC.c_str()); c; c = c.next_sibling(nC.c_str()))
                if (c.child(nF.c_str())) {
                    while (pugi::xml_node v = c.child(nV.c_str())) c.remove_child(v);
                    c.remove_attribute("t");
                }
        if (fusioniAggiunte > 0) {
            if (pugi::xml_node fusioni = radice.child(nome("mergeCells").c_str())) {
                std::size_t quante = 0;
                for (pugi::xml_node m = fusioni.first_child(); m; m = m.next_sibling()) ++quante;
                fusioni.remove_attribute("count");
                fusioni.prepend_attribute("count") = static_cast<unsigned long long>(quante);
            }
        }
        if (r1 != 0) {
            pugi::xml_node d = radice.child(nome("dimension").c_str());
            if (d) {
                const std::string ref = NomeCella(r1, c1) + ":" + NomeCella(r2, c2);
                if (d.attribute("ref"))
                    d.attribute("ref") = ref.c_str();
                else
                    d.append_attribute("ref") = ref.c_str();
            }
        }
        return Serializza(doc);
    }
};

CartellaXlsx::~CartellaXlsx() = default;

std::string CartellaXlsx::NomeCella(int riga, int colonna) {
    if (riga < 1 || riga > righeMassime || colonna < 1 || colonna > colonneMassime) return {};
    std::string lettere;
    for (int c = colonna; c > 0; c = (c - 1) / 26)
        lettere.insert(lettere.begin(), static_cast<char>('A' + (c - 1) % 26));
    return lettere + std::to_string(riga);
}

bool CartellaXlsx::leggiParte(const std::string& nome, std::string& contenuto) const {
    // The size a zip states for a part is the file's word, not a fact: the
    // part is read as it comes and holds no more than the data it yields
    // (a damaged header once made a 14 KB file ask for 3.5 GB).
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(archivio_->zip, nome.c_str(), 0, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0 ||
        st.size > parteMassima)
        return false;
    zip_file_t* f = zip_fopen(archivio_->zip, nome.c_str(), 0);
    if (!f) return false;
    contenuto.clear();
    char blocco[1 << 16];
    zip_int64_t n = 0;
    while ((n = zip_fread(f, blocco, sizeof blocco)) > 0 && contenuto.size() + static_cast<std::size_t>(n) <= st.size)
        contenuto.append(blocco, static_cast<std::size_t>(n));
    zip_fclose(f);
    return n == 0 && contenuto.size() == st.size;
}

std::unique_ptr<CartellaXlsx> CartellaXlsx::Apri(const QString& percorso, std::string& errore) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        const QFileInfo fi(percorso);
        errore = percorso.toStdString() + (fi.isDir()     ? " è una cartella, non un file"
                                           : !fi.exists() ? ": file non trovato"
                                                          : ": impossibile aprirlo in lettura");
        return nullptr;
    }
    return ApriDati(file.readAll(), percorso.toStdString(), errore);
}

std::unique_ptr<CartellaXlsx> CartellaXlsx::ApriDati(QByteArray dati, const std::string& nomeFile,
                                                     std::string& errore) {
    std::unique_ptr<CartellaXlsx> c(new CartellaXlsx);
    c->dati_ = std::move(dati);
    c->archivio_ = std::make_unique<Archivio>();
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* s =
        zip_source_buffer_create(c->dati_.constData(), static_cast<zip_uint64_t>(c->dati_.size()), 0, &ze);
    if (s) {
        c->archivio_->zip = zip_open_from_source(s, ZIP_RDONLY, &ze);
        if (!c->archivio_->zip) zip_source_free(s);
    }
    zip_error_fini(&ze);
    if (!c->archivio_->zip) {
        errore = nomeFile + " non è una cartella di lavoro xlsx";
        return nullptr;
    }

    // Every reader starts from the content types: without them no
    // spreadsheet program opens the file, whatever else it holds.
    std::string xml;
    pugi::xml_document doc;
    if (!c->leggiParte("[Content_Types].xml", xml)) {
        errore = nomeFile + ": manca la parte [Content_Types].xml";
        return nullptr;
    }
    if (!doc.load_buffer(xml.data(), xml.size()) || NomeLocale(doc.document_element()) != "Types") {
        errore = nomeFile + ": la parte [Content_Types].xml non è leggibile";
        return nullptr;
    }
    // The package's relationships name the workbook part, the workbook's own
    // relationships its worksheets.
    c->parteCartella_ = "xl/workbook.xml";
    if (c->leggiParte("_rels/.rels", xml) && doc.load_buffer(xml.data(), xml.size())) {
        for (pugi::xml_node r : doc.document_element().children()) {
            const std::string_view tipo = r.attribute("Type").value();
            if (tipo.size() >= 15 && tipo.substr(tipo.size() - 15) == "/officeDocument")
                c->parteCartella_ = RisolviDestinazione("", r.attribute("Target").value());
        }
    }
    pugi::xml_document cartella;
    if (!c->leggiParte(c->parteCartella_, xml) || !cartella.load_buffer(xml.data(), xml.size())) {
        errore = nomeFile + " non contiene una cartella di lavoro leggibile (parte " + c->parteCartella_ + ")";
        return nullptr;
    }
    const std::string cartellaParte = CartellaDi(c->parteCartella_);
    const std::string relazioni = cartellaParte + "_rels/" + c->parteCartella_.substr(cartellaParte.size()) + ".rels";
    std::map<std::string, std::string> destinazioni;
    pugi::xml_document rel;
    if (!c->leggiParte(relazioni, xml)) {
        errore = nomeFile + ": manca la parte " + relazioni;
        return nullptr;
    }
    if (!rel.load_buffer(xml.data(), xml.size())) {
        errore = nomeFile + ": la parte " + relazioni + " non è leggibile";
        return nullptr;
    }
    for (pugi::xml_node r : rel.document_element().children()) {
        const std::string destinazione = RisolviDestinazione(cartellaParte, r.attribute("Target").value());
        destinazioni[r.attribute("Id").value()] = destinazione;
        // The shared texts hold the template's captions, the styles its
        // look: a part named but missing or damaged gives a workbook no
        // reader opens, or one with every caption empty.
        const std::string_view tipo = r.attribute("Type").value();
        const auto finisce = [&tipo](std::string_view coda) {
            return tipo.size() >= coda.size() && tipo.substr(tipo.size() - coda.size()) == coda;
        };
        const bool testi = finisce("/sharedStrings");
        if (!testi && !finisce("/styles")) continue;
        pugi::xml_document parte;
        if (!c->leggiParte(destinazione, xml)) {
            errore = nomeFile + ": manca la parte " + destinazione;
            return nullptr;
        }
        if (!parte.load_buffer(xml.data(), xml.size()) ||
            NomeLocale(parte.document_element()) != (testi ? "sst" : "styleSheet")) {
            errore = nomeFile + ": la parte " + destinazione + " non è leggibile";
            return nullptr;
        }
        if (testi) {
            c->parteTesti_ = destinazione;
            c->testiCondivisi_ = 0;
            for (pugi::xml_node si : parte.document_element().children())
                if (NomeLocale(si) == "si") ++c->testiCondivisi_;
        }
    }
    // A part is one sheet: a second sheet on a part already taken, or on the
    // workbook part, is unreadable, since saving would keep the edits of only
    // one of them and lose the others without a word.
    if (pugi::xml_node fogli = FiglioLocale(cartella.document_element(), "sheets"))
        for (pugi::xml_node f : fogli.children()) {
            if (NomeLocale(f) != "sheet") continue;
            const auto it = destinazioni.find(AttributoId(f).value());
            std::string parte = it == destinazioni.end() ? std::string() : it->second;
            if (parte == c->parteCartella_ || std::find(c->fogli_.begin(), c->fogli_.end(), parte) != c->fogli_.end())
                parte.clear();
            c->fogli_.push_back(std::move(parte));
        }
    return c;
}

std::string CartellaXlsx::MotivoFoglio(int n) {
    if (n < 1 || n > NumeroFogli()) return "manca il foglio " + std::to_string(n);
    if (foglio(n)) return {};
    const std::string& parte = fogli_[static_cast<std::size_t>(n - 1)];
    if (parte.empty()) return "il foglio " + std::to_string(n) + " non ha una parte propria";
    return "la parte " + parte + " (foglio " + std::to_string(n) + ") non è leggibile" +
           (testiMancanti_.count(n) ? ": rimanda a testi condivisi che mancano" : "");
}

bool CartellaXlsx::Verifica(const QByteArray& dati, std::string& errore) {
    const std::unique_ptr<CartellaXlsx> c = ApriDati(dati, "la cartella scritta", errore);
    if (!c) return false;
    for (int n = 1; n <= c->NumeroFogli(); ++n) {
        if (std::string motivo = c->MotivoFoglio(n); !motivo.empty()) {
            errore = "la cartella scritta non si rilegge: " + motivo;
            return false;
        }
    }
    return true;
}

CartellaXlsx::Foglio* CartellaXlsx::foglio(int n) {
    if (n < 1 || n > NumeroFogli()) return nullptr;
    if (auto it = caricati_.find(n); it != caricati_.end()) return it->second.get();
    std::string xml;
    auto f = std::make_unique<Foglio>();
    if (fogli_[static_cast<std::size_t>(n - 1)].empty() || !leggiParte(fogli_[static_cast<std::size_t>(n - 1)], xml) ||
        !f->carica(xml))
        return nullptr;
    // A cell that names a shared text the workbook lacks shows empty in
    // every reader: the caption of the template is gone.
    for (const auto& [ir, r] : f->righe)
        for (pugi::xml_node c = r.child(f->nC.c_str()); c; c = c.next_sibling(f->nC.c_str()))
            if (std::string_view(c.attribute("t").value()) == "s") {
                const std::string_view v = c.child(f->nV.c_str()).text().get();
                int i = -1;
                const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), i);
                if (ec != std::errc() || p != v.data() + v.size() || i < 0 || i >= testiCondivisi_) {
                    testiMancanti_.insert(n);
                    return nullptr;
                }
            }
    return caricati_.emplace(n, std::move(f)).first->second.get();
}

bool CartellaXlsx::HaFoglio(int n) { return foglio(n) != nullptr; }

int CartellaXlsx::UltimaRiga(int n) {
    Foglio* f = foglio(n);
    if (!f) return -1;
    return f->righe.empty() ? 0 : f->righe.rbegin()->first;
}

bool CartellaXlsx::Imposta(int n, int riga, int colonna, std::string_view testo, char separatore) {
    const ValoreCella v = InterpretaTesto(testo, separatore);
    switch (v.tipo) {
    case ValoreCella::Tipo::Vuoto: return Svuota(n, riga, colonna);
    case ValoreCella::Tipo::Numero: return ImpostaNumero(n, riga, colonna, v.numero);
    case ValoreCella::Tipo::Testo: break;
    }
    return ImpostaTesto(n, riga, colonna, testo);
}

bool CartellaXlsx::Svuota(int n, int riga, int colonna) {
    Foglio* f = foglio(n);
    if (!f || NomeCella(riga, colonna).empty()) return false;
    f->svuota(f->cella(riga, colonna));
    return true;
}

bool CartellaXlsx::ImpostaNumero(int n, int riga, int colonna, double valore) {
    Foglio* f = foglio(n);
    if (!f || NomeCella(riga, colonna).empty() || !std::isfinite(valore)) return false;
    pugi::xml_node c = f->cella(riga, colonna);
    f->svuota(c);
    f->figlioValore(c, "v").text() = TestoNumero(valore).c_str();
    return true;
}

bool CartellaXlsx::ImpostaTesto(int n, int riga, int colonna, std::string_view testo) {
    Foglio* f = foglio(n);
    if (!f || NomeCella(riga, colonna).empty()) return false;
    pugi::xml_node c = f->cella(riga, colonna);
    f->svuota(c);
    const std::string pulito = SoloCaratteriXml(testo);
    if (pulito.empty()) return true;
    c.append_attribute("t") = "inlineStr";
    pugi::xml_node t = f->figlioValore(c, "is").append_child(f->nome("t").c_str());
    if (pulito.front() == ' ' || pulito.back() == ' ' || pulito.find_first_of("\t\n\r") != std::string::npos)
        t.append_attribute("xml:space") = "preserve";
    t.text() = pulito.c_str();
    return true;
}

namespace {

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

}  // namespace

std::vector<std::vector<std::string>> CartellaXlsx::Valori(int n, char separatore, std::string* errore) {
    std::vector<std::vector<std::string>> righe;
    Foglio* f = foglio(n);
    if (!f) {
        if (errore != nullptr) *errore = "il foglio " + std::to_string(n) + " non c'è o non si legge";
        return righe;
    }
    std::vector<std::string> stringhe;
    if (!parteTesti_.empty()) {
        std::string xml;
        pugi::xml_document doc;
        if (leggiParte(parteTesti_, xml) && doc.load_buffer(xml.data(), xml.size()))
            for (pugi::xml_node si : doc.document_element().children())
                if (NomeLocale(si) == "si") stringhe.push_back(TestoRuns(si));
    }
    for (const auto& [ir, r] : f->righe) {
        std::vector<std::string> riga;
        for (pugi::xml_node c = r.child(f->nC.c_str()); c; c = c.next_sibling(f->nC.c_str())) {
            int rr = 0, cc = 0;
            if (!LeggiNomeCella(c.attribute("r").value(), rr, cc)) continue;
            const std::string_view tipo = c.attribute("t").value();
            const pugi::xml_node v = c.child(f->nV.c_str());
            std::string testo;
            if (tipo == "inlineStr") {
                testo = TestoRuns(c.child(f->nIs.c_str()));
            } else if (tipo == "s") {
                const long k = std::strtol(v.text().get(), nullptr, 10);
                if (k >= 0 && static_cast<std::size_t>(k) < stringhe.size())
                    testo = stringhe[static_cast<std::size_t>(k)];
            } else if (tipo == "str" || tipo == "e") {
                testo = v.text().get();
            } else if (tipo == "b") {
                testo = std::string_view(v.text().get()) == "1" ? "VERO" : "FALSO";
            } else if (v) {
                // A number, in the regional form the program reads numbers in.
                // Read as the format writes it, whatever the C locale says.
                const std::string_view t = v.text().get();
                double x = 0;
                const auto esito = std::from_chars(t.data(), t.data() + t.size(), x);
                testo = (esito.ec == std::errc() && std::isfinite(x)) ? TestoSemplice(x, separatore) : std::string(t);
            }
            if (riga.size() < static_cast<std::size_t>(cc)) riga.resize(static_cast<std::size_t>(cc));
            riga[static_cast<std::size_t>(cc - 1)] = std::move(testo);
        }
        if (righe.size() < static_cast<std::size_t>(ir)) righe.resize(static_cast<std::size_t>(ir));
        righe[static_cast<std::size_t>(ir - 1)] = std::move(riga);
    }
    return righe;
}

bool CartellaXlsx::CopiaFormatoRiga(int n, int da, int a) {
    Foglio* f = foglio(n);
    if (!f || NomeCella(da, 1).empty() || NomeCella(a, 1).empty()) return false;
    if (da == a) return true;
    const pugi::xml_node origine = f->riga(da);
    pugi::xml_node destinazione = f->riga(a);
    for (const char* attr : {"ht", "customHeight", "s", "customFormat"}) {
        destinazione.remove_attribute(attr);
        if (pugi::xml_attribute x = origine.attribute(attr)) destinazione.append_attribute(attr) = x.value();
    }
    for (pugi::xml_node c = origine.child(f->nC.c_str()); c; c = c.next_sibling(f->nC.c_str())) {
        int rr = 0, cc = 0;
        LeggiNomeCella(c.attribute("r").value(), rr, cc);
        pugi::xml_node nuova = f->cella(a, cc);
        nuova.remove_attribute("s");
        if (pugi::xml_attribute s = c.attribute("s")) nuova.append_attribute("s") = s.value();
    }
    if (pugi::xml_node fusioni = f->radice.child(f->nome("mergeCells").c_str())) {
        const std::string mergeCell = f->nome("mergeCell");
        if (!f->fusioniIndicizzate) {
            // The merged ranges that lie within one row, by row: a table of a
            // thousand rows would otherwise scan every range for every row.
            for (pugi::xml_node m : fusioni.children(mergeCell.c_str())) {
                int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
                if (LeggiIntervallo(m.attribute("ref").value(), r1, c1, r2, c2) && r1 == r2)
                    f->fusioniRiga[r1].emplace_back(c1, c2);
            }
            f->fusioniIndicizzate = true;
        }
        const std::vector<std::pair<int, int>> daCopiare = f->fusioniRiga[da];
        std::vector<std::pair<int, int>>& esistenti = f->fusioniRiga[a];
        for (const auto& [c1, c2] : daCopiare) {
            // A range already there would make the sheet invalid twice over.
            if (std::find(esistenti.begin(), esistenti.end(), std::pair{c1, c2}) != esistenti.end()) continue;
            esistenti.emplace_back(c1, c2);
            const std::string ref = NomeCella(a, c1) + ":" + NomeCella(a, c2);
            fusioni.append_child(mergeCell.c_str()).append_attribute("ref") = ref.c_str();
            f->fusioniAggiunte += 1;
        }
        if (f->fusioniAggiunte > 0) {
            // The count is recomputed when the sheet is written.
            fusioni.remove_attribute("count");
        }
    }
    f->modificato = true;
    return true;
}

bool CartellaXlsx::Salva(const QString& percorso, std::string& errore) {
    // The new contents of the parts that change: the touched sheets and the
    // workbook part, which asks for a full recalculation on load.
    std::vector<std::pair<std::string, std::string>> parti;
    for (int n = 1; n <= NumeroFogli(); ++n) {
        // Every sheet loses its cached formula results, touched or not: a
        // formula on an untouched sheet may read a touched one.
        Foglio* f = foglio(n);
        if (f) parti.emplace_back(fogli_[static_cast<std::size_t>(n - 1)], f->serializza());
    }
    {
        std::string xml;
        pugi::xml_document doc;
        if (!leggiParte(parteCartella_, xml) || !doc.load_buffer(xml.data(), xml.size(), opzioniLettura)) {
            errore = "cartella di lavoro illeggibile";
            return false;
        }
        pugi::xml_node radice = doc.document_element();
        const std::string_view nomeRadice = radice.name();
        const std::string px(nomeRadice.substr(0, nomeRadice.size() - std::string_view("workbook").size()));
        pugi::xml_node calc = FiglioLocale(radice, "calcPr");
        if (!calc) {
            // calcPr follows these elements in the workbook's fixed order.
            pugi::xml_node dopo;
            for (const char* locale : {"sheets", "functionGroups", "externalReferences", "definedNames"})
                if (pugi::xml_node x = FiglioLocale(radice, locale)) dopo = x;
            calc = dopo ? radice.insert_child_after((px + "calcPr").c_str(), dopo)
                        : radice.append_child((px + "calcPr").c_str());
        }
        calc.remove_attribute("fullCalcOnLoad");
        calc.append_attribute("fullCalcOnLoad") = "1";
        parti.emplace_back(parteCartella_, Serializza(doc));
    }

    zip_error_t ze;
    zip_error_init(&ze);
    // The archive is rewritten in a buffer libzip owns, a copy of the file.
    // When the first rewritten part lies past the middle of the archive,
    // libzip 1.7 keeps the head of the old buffer for the new one and later
    // frees that head as its own: on a buffer it does not own (the file as
    // read) that is a free of foreign memory, a crash when such a workbook is
    // saved.
    const auto bytes = static_cast<std::size_t>(dati_.size());
    void* copia = std::malloc(bytes);
    if (copia) std::memcpy(copia, dati_.constData(), bytes);
    zip_source_t* s = copia ? zip_source_buffer_create(copia, bytes, 1, &ze) : nullptr;
    if (!s) std::free(copia);
    zip_t* z = s ? zip_open_from_source(s, 0, &ze) : nullptr;
    if (!z) {
        if (s) zip_source_free(s);
        zip_error_fini(&ze);
        errore = "cartella di lavoro illeggibile";
        return false;
    }
    zip_error_fini(&ze);
    zip_source_keep(s);
    bool ok = true;
    for (const auto& [nome, contenuto] : parti) {
        const zip_int64_t i = zip_name_locate(z, nome.c_str(), 0);
        zip_source_t* nuovo = zip_source_buffer(z, contenuto.data(), contenuto.size(), 0);
        if (i < 0 || !nuovo || zip_file_replace(z, static_cast<zip_uint64_t>(i), nuovo, 0) != 0) {
            if (nuovo) zip_source_free(nuovo);
            ok = false;
            break;
        }
        // The fastest deflate level: repetitive sheet XML shrinks almost as
        // much. (Compression is most of the time a large sheet takes.)
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 1);
    }
    if (!ok || zip_close(z) != 0) {
        if (ok)
            errore = zip_strerror(z);
        else
            errore = "parte della cartella di lavoro non sostituibile";
        zip_discard(z);
        zip_source_free(s);
        return false;
    }
    // The archive now lives in the buffer source.
    QByteArray uscita;
    if (zip_source_open(s) == 0) {
        char blocco[1 << 16];
        zip_int64_t n = 0;
        while ((n = zip_source_read(s, blocco, sizeof blocco)) > 0) uscita.append(blocco, static_cast<qsizetype>(n));
        zip_source_close(s);
        ok = n == 0;
    } else {
        ok = false;
    }
    zip_source_free(s);
    if (!ok) {
        errore = "scrittura della cartella di lavoro non riuscita";
        return false;
    }

    // Read back before it replaces anything: a workbook that our own reader
    // cannot open again is no deliverable, and the earlier file stays.
    if (!Verifica(uscita, errore)) return false;
    // Temporary file beside the destination and a rename, a link's target
    // replaced and the link kept: the rules of every deliverable.
    return ScriviFileAtomico(percorso, uscita, errore);
}

}  // namespace zepa
