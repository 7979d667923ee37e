#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace zepa {

// A picture kept in a file between runs, so that a drawing that costs much
// (text laid out, shapes filled) is copied instead of drawn again.
//
// The file holds a fixed header (a mark, the key the picture was drawn for,
// its width, height and row length) and then the rows of an opaque 32-bit
// picture, uncompressed: reading it is one copy, with no decoding. The file
// is a cache and is never trusted: one that is missing, short or long,
// damaged, written by another program or for another key gives no picture,
// and the caller draws again.
//
// The key is whatever decides the pixels (what is drawn, at which size, on
// which background, with which fonts); the caller makes it with
// ChiaveImmagine from those parts.
QByteArray ChiaveImmagine(const QList<QByteArray>& parti);

// The picture of `file` when it was drawn for `chiave` at `lato` pixels;
// otherwise a null picture.
QImage LeggiImmagineSalvata(const QString& file, const QByteArray& chiave, QSize lato);

// Writes the picture whole or not at all (a temporary file flushed, then
// renamed over `file`). The picture is converted to the stored format if it
// is not in it. False when it cannot be written; the old file then stays.
bool SalvaImmagine(const QString& file, const QByteArray& chiave, const QImage& immagine);

}  // namespace zepa
