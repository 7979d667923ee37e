// Reading the package: the zip, its content types and relationships, the
// workbook part, the shared texts and styles it names and its sheets.
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>

#include "CartellaXlsxInterno.h"

namespace zepa {

using namespace xlsx;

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
    const LibreriaZip& lz = *archivio_->lz;
    zip_stat_t st;
    lz.zip_stat_init(&st);
    if (lz.zip_stat(archivio_->zip, nome.c_str(), 0, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0 ||
        st.size > parteMassima)
        return false;
    zip_file_t* f = lz.zip_fopen(archivio_->zip, nome.c_str(), 0);
    if (!f) return false;
    contenuto.clear();
    char blocco[1 << 16];
    zip_int64_t n = 0;
    while ((n = lz.zip_fread(f, blocco, sizeof blocco)) > 0 &&
           contenuto.size() + static_cast<std::size_t>(n) <= st.size)
        contenuto.append(blocco, static_cast<std::size_t>(n));
    lz.zip_fclose(f);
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
    std::string motivo;
    const LibreriaZip* lz = LibreriaZip::Carica(motivo);
    if (!lz) {
        errore = nomeFile + ": " + motivo;
        return nullptr;
    }
    std::unique_ptr<CartellaXlsx> c(new CartellaXlsx);
    c->dati_ = std::move(dati);
    c->archivio_ = std::make_unique<Archivio>();
    c->archivio_->lz = lz;
    zip_error_t ze;
    lz->zip_error_init(&ze);
    zip_source_t* s =
        lz->zip_source_buffer_create(c->dati_.constData(), static_cast<zip_uint64_t>(c->dati_.size()), 0, &ze);
    if (s) {
        c->archivio_->zip = lz->zip_open_from_source(s, ZIP_RDONLY, &ze);
        if (!c->archivio_->zip) lz->zip_source_free(s);
    }
    lz->zip_error_fini(&ze);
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

}  // namespace zepa
