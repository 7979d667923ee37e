// Saving: the touched sheets and the workbook part rewritten into a copy of
// the package, read back, then put in place atomically.
#include <cstdlib>
#include <cstring>

#include "CartellaXlsxInterno.h"
#include "FileUscita.h"

namespace zepa {

using namespace xlsx;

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

    const LibreriaZip& lz = *archivio_->lz;
    zip_error_t ze;
    lz.zip_error_init(&ze);
    // The archive is rewritten in a buffer libzip owns, a copy of the file.
    // When the first rewritten part lies past the middle of the archive,
    // libzip 1.7 keeps the head of the old buffer for the new one and later
    // frees that head as its own: on a buffer it does not own (the file as
    // read) that is a free of foreign memory, a crash when such a workbook is
    // saved.
    const auto bytes = static_cast<std::size_t>(dati_.size());
    void* copia = std::malloc(bytes);
    if (copia) std::memcpy(copia, dati_.constData(), bytes);
    zip_source_t* s = copia ? lz.zip_source_buffer_create(copia, bytes, 1, &ze) : nullptr;
    if (!s) std::free(copia);
    zip_t* z = s ? lz.zip_open_from_source(s, 0, &ze) : nullptr;
    if (!z) {
        if (s) lz.zip_source_free(s);
        lz.zip_error_fini(&ze);
        errore = "cartella di lavoro illeggibile";
        return false;
    }
    lz.zip_error_fini(&ze);
    lz.zip_source_keep(s);
    bool ok = true;
    for (const auto& [nome, contenuto] : parti) {
        const zip_int64_t i = lz.zip_name_locate(z, nome.c_str(), 0);
        zip_source_t* nuovo = lz.zip_source_buffer(z, contenuto.data(), contenuto.size(), 0);
        if (i < 0 || !nuovo || lz.zip_file_replace(z, static_cast<zip_uint64_t>(i), nuovo, 0) != 0) {
            if (nuovo) lz.zip_source_free(nuovo);
            ok = false;
            break;
        }
        // The fastest deflate level: repetitive sheet XML shrinks almost as
        // much. (Compression is most of the time a large sheet takes.)
        lz.zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 1);
    }
    if (!ok || lz.zip_close(z) != 0) {
        if (ok)
            errore = lz.zip_strerror(z);
        else
            errore = "parte della cartella di lavoro non sostituibile";
        lz.zip_discard(z);
        lz.zip_source_free(s);
        return false;
    }
    // The archive now lives in the buffer source.
    QByteArray uscita;
    if (lz.zip_source_open(s) == 0) {
        char blocco[1 << 16];
        zip_int64_t n = 0;
        while ((n = lz.zip_source_read(s, blocco, sizeof blocco)) > 0) uscita.append(blocco, static_cast<qsizetype>(n));
        lz.zip_source_close(s);
        ok = n == 0;
    } else {
        ok = false;
    }
    lz.zip_source_free(s);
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
