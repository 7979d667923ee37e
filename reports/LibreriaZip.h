// libzip, loaded on first use instead of with the program. It brings
// libcrypto and libbz2 with it, and binding their symbols at every start cost
// more than a bare Qt window's whole margin, for workbooks most sessions never
// open. The functions are resolved once, by the names <zip.h> declares and
// with the types it gives them, so a mismatch is a compile error.
#pragma once

#include <zip.h>

#include <string>

namespace zepa {

// Every libzip function the program and its tests call.
// clang-format off
#define ZEPA_FUNZIONI_ZIP(X) \
    X(zip_close) \
    X(zip_delete) \
    X(zip_discard) \
    X(zip_error_fini) \
    X(zip_error_init) \
    X(zip_fclose) \
    X(zip_file_add) \
    X(zip_file_replace) \
    X(zip_fopen) \
    X(zip_fread) \
    X(zip_name_locate) \
    X(zip_open) \
    X(zip_open_from_source) \
    X(zip_set_file_compression) \
    X(zip_source_buffer) \
    X(zip_source_buffer_create) \
    X(zip_source_close) \
    X(zip_source_free) \
    X(zip_source_keep) \
    X(zip_source_open) \
    X(zip_source_read) \
    X(zip_stat) \
    X(zip_stat_init) \
    X(zip_strerror)
// clang-format on

struct LibreriaZip {
#define ZEPA_PUNTATORE_ZIP(f) decltype(&::f) f = nullptr;
    ZEPA_FUNZIONI_ZIP(ZEPA_PUNTATORE_ZIP)
#undef ZEPA_PUNTATORE_ZIP

    // The library, loaded by the first call from whichever thread and kept
    // to the end; nullptr, with the reason in errore, when it cannot be
    // loaded or lacks a function (every later call says the same).
    static const LibreriaZip* Carica(std::string& errore);
};

}  // namespace zepa
