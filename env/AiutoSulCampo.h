#pragma once

class QWidget;

namespace zepa {

class EtichettaCliccabile;

// The caption that opens the help topic of an entry field: a clickable
// caption whose buddy is the field, or else the nearest clickable caption (or
// "i" sign) at the field's left on the same row, with no other entry control
// between the two. nullptr when the field's caption has no topic. An editable
// list's own line edit stands for the list.
EtichettaCliccabile* DidascaliaDelCampo(const QWidget* campo);

// F1: opens the help topic of the field's caption, exactly as a click on the
// caption does (same topic, same error code). False when there is none.
bool MostraAiutoDelCampo(const QWidget* campo);

}  // namespace zepa
