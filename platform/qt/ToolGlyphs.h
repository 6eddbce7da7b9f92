#pragma once
#include <QColor>

class QPainter;

namespace platform {

// Pictures that several programs' tool bars share, drawn into a 20 x 20
// icon.
// The folder of the "Открыть" buttons.
void DrawFolderGlyph(QPainter& p, const QColor& colour = QColor(230, 180, 60));

}  // namespace platform
