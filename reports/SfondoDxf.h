#pragma once

// The plant layout under the classification drawing: a DXF the engineer
// already has, read with libdxflib. Lines, polylines (straight segments),
// arcs, circles and texts of the model space are kept; blocks, hatches and
// the rest are left out.

#include <QString>
#include <optional>

#include "Planimetria.h"

namespace zepa {

// Nothing, with the reason, when the file does not read as a DXF.
std::optional<SfondoPianta> LeggiSfondoDxf(const QString& percorso, QString* errore = nullptr);

}  // namespace zepa
