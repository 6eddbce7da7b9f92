#include "platform/qt/ToolGlyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace platform {

void DrawFolderGlyph(QPainter& p, const QColor& colour) {
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    QPainterPath path;
    path.moveTo(2.5, 5.5);
    path.lineTo(7.5, 5.5);
    path.lineTo(9.5, 7.5);
    path.lineTo(16.5, 7.5);
    path.lineTo(16.5, 16.5);
    path.lineTo(2.5, 16.5);
    path.closeSubpath();
    p.drawPath(path);
}

}  // namespace platform
