/*
 * Paints toolbar pictures with QPainter on a canvas about 20 units wide. ToolGlyph wraps an enum
 * value in a callable; when that runs with a painter, Draw picks the matching case and composes
 * the picture from the folder, triangle, block and grid helpers or from direct strokes. Cases that
 * stroke directly set their own pen and brush and do not restore them, so a new case must not
 * count on the state it finds.
 */
#include "clipvue/ToolIcons.h"

#include <QPainter>
#include <QPolygonF>

namespace clipvue {

namespace {

using platform::glyph::kInk;
const QColor kPlay(30, 140, 50);
const QColor kFolder(230, 180, 60);
const QColor kFrame(70, 110, 180);

using platform::glyph::Triangle;

// A solid dark block (bars of pause and the frame steps, the stop square).
void Block(QPainter& p, const QRectF& r) { platform::glyph::Block(p, r, kInk); }

void Folder(QPainter& p) { platform::DrawFolderGlyph(p, kFolder); }

// Clip frames in `columns` × `rows` cells.
void Grid(QPainter& p, int columns, int rows) {
    // The pitch divides a 16-unit square that starts at 2.5, and each cell gives up 2 units of its
    // pitch as a gap. Three columns give a pitch of 5.33 and cells 3.33 wide, the last one ending
    // at 16.5.
    const qreal cellW = 16.0 / columns;
    const qreal cellH = 16.0 / rows;
    p.setPen(QPen(kFrame.darker(150), 1));
    p.setBrush(kFrame.lighter(150));
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) p.drawRect(QRectF(2.5 + c * cellW, 2.5 + r * cellH, cellW - 2, cellH - 2));
}

void Draw(QPainter& p, TToolGlyph glyph) {
    switch (glyph) {
        case TToolGlyph::Open:
            Folder(p);
            break;
        case TToolGlyph::OpenAdditional:
            Folder(p);
            p.setPen(QPen(kPlay, 2.5));
            p.drawLine(QPointF(14.5, 9), QPointF(14.5, 18));
            p.drawLine(QPointF(10, 13.5), QPointF(19, 13.5));
            break;
        case TToolGlyph::Column:
            Grid(p, 1, 2);
            break;
        case TToolGlyph::Row:
            Grid(p, 2, 1);
            break;
        case TToolGlyph::Grid2x2:
            Grid(p, 2, 2);
            break;
        case TToolGlyph::Grid3x2:
            Grid(p, 3, 2);
            break;
        case TToolGlyph::Grid2x3:
            Grid(p, 2, 3);
            break;
        case TToolGlyph::Parameters:
            // Three sliders.
            for (int i = 0; i < 3; ++i) {
                const qreal y = 4.5 + 5.5 * i;
                const qreal knob = (i == 1) ? 12 : (i == 0 ? 6 : 9);
                // Set again on each pass, because the knob below switches to a thinner pen.
                p.setPen(QPen(kInk, 1.5));
                p.drawLine(QPointF(2, y), QPointF(18, y));
                p.setPen(QPen(kInk, 1));
                p.setBrush(kFrame.lighter(140));
                p.drawRect(QRectF(knob - 2, y - 2.5, 4, 5));
            }
            break;
        case TToolGlyph::Play:
            Triangle(p, 5, 16, 3, 17, true, kPlay);
            break;
        case TToolGlyph::PlayBackward:
            Triangle(p, 4, 15, 3, 17, false, kPlay);
            break;
        case TToolGlyph::Pause:
            Block(p, QRectF(5, 4, 3.5, 12));
            Block(p, QRectF(11.5, 4, 3.5, 12));
            break;
        case TToolGlyph::Stop:
            Block(p, QRectF(5, 5, 10, 10));
            break;
        case TToolGlyph::PreviousFrame:
            Block(p, QRectF(4, 4, 2.5, 12));
            Triangle(p, 7, 16, 4, 16, false, kInk);
            break;
        case TToolGlyph::NextFrame:
            Block(p, QRectF(13.5, 4, 2.5, 12));
            Triangle(p, 4, 13, 4, 16, true, kInk);
            break;
        case TToolGlyph::Repeat: {
            p.setPen(QPen(kFrame.darker(120), 2));
            p.setBrush(Qt::NoBrush);
            // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: the arc
            // runs from 100 to 390 degrees, and the arrow head sits on its start, pointing into
            // the gap.
            p.drawArc(QRectF(3.5, 4.5, 13, 11), 100 * 16, 290 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(kFrame.darker(120));
            p.drawPolygon(QPolygonF{{8.5, 1.5}, {13, 4.8}, {8.5, 8}});
            break;
        }
    }
}

}  // namespace

platform::TGlyph ToolGlyph(TToolGlyph glyph) {
    // Captured by value, so the callable stays usable after this function returns.
    return [glyph](QPainter& p) { Draw(p, glyph); };
}

}  // namespace clipvue
