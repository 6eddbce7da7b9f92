#pragma once
#include "platform/qt/ToolGlyphs.h"

namespace solver {

// The picture of the main window's tool button `ToolButton<number>`, drawn
// in code; an empty picture for a number without one.
platform::TGlyph SolverToolGlyph(int number);

}  // namespace solver
