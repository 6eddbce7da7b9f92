#pragma once
#include "platform/qt/ToolGlyphs.h"

namespace clipvue {

enum class TToolGlyph {
    Open,
    OpenAdditional,
    Column,
    Row,
    Grid2x2,
    Grid3x2,
    Grid2x3,
    Parameters,
    Play,
    Pause,
    Stop,
    PreviousFrame,
    NextFrame,
    PlayBackward,
    Repeat,
};

// The toolbar pictures, drawn in code.
platform::TGlyph ToolGlyph(TToolGlyph glyph);

}  // namespace clipvue
