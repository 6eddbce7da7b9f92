#pragma once
// The pictures of the 3-D views' tool bars.
#include "platform/qt/ToolGlyphs.h"

class QToolButton;

namespace common {

enum class TDvigGlyph {
    FixCurrentSection,
    FixLineSection,
    Rotate,
    Pan,
    VectorLength,
    VectorThinning,
    LengthAndThinning,
    Phase,
    OutlineOn,
    OutlineOff,
    WhiteBackground,
    BlackBackground,
    PerspectiveOn,
    PerspectiveOff,
    Axes,
    Box,
    Save,
    ShowVectors,
    HideVectors,
};

platform::TGlyph DvigGlyph(TDvigGlyph glyph);
// Puts the picture on the button (20 x 20 in a 25 x 24 button).
void SetDvigGlyph(QToolButton* button, TDvigGlyph glyph);

}  // namespace common
