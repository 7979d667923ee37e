#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <cstdint>

namespace zepa {

// A huge page of x86-64: only a whole 2 MB range that begins on its
// boundary can be backed by one.
inline constexpr std::size_t paginaGrande = std::size_t{2} << 20;
// `byte` rounded up to whole huge pages.
constexpr std::size_t PagineGrandiPer(std::size_t byte) {
    return (byte + paginaGrande - 1) / paginaGrande * paginaGrande;
}
// The first huge-page boundary at or after `indirizzo`.
constexpr std::uintptr_t InizioPaginaGrande(std::uintptr_t indirizzo) {
    return (indirizzo + paginaGrande - 1) & ~(std::uintptr_t{paginaGrande} - 1);
}

// A picture whose pixels lie in memory the system may back with 2 MB pages.
//
// A large picture filled at once (copied from a file, drawn whole) otherwise
// touches hundreds of fresh 4 kB pages, each a page fault; on a virtual
// machine a fault costs tens of microseconds, so the faults, not the copy,
// are what such a picture costs at start. Here its memory is laid on 2 MB
// boundaries and marked for huge pages, so one fault maps 2 MB.
//
// Only a hint: where the system has no huge page to give, the memory is
// ordinary and the picture the same. A picture under 1 MB, which would
// leave most of a 2 MB page resident for nothing, and any failure to map
// give an ordinary QImage. The pixels are uninitialised, as QImage's own;
// the memory is released when the last copy of the picture goes.
QImage ImmagineSuPagineGrandi(QSize lato, QImage::Format formato);

}  // namespace zepa
