#pragma once
#include <QIcon>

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
QIcon ToolIcon(TToolGlyph glyph);

}  // namespace clipvue
