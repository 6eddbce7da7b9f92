/*
 * Draws the tool-bar pictures of the 3-D views as vector shapes instead of loading image files. A
 * caller names a glyph; DvigGlyph wraps it in a painting function, and SetDvigGlyph turns that
 * function into a button's icon. The painting itself is one switch built from a few shared shapes,
 * with coordinates laid out for a 20 x 20 field. On and off variants of a command mostly share a
 * shape and differ in colour, width or an added mark.
 */
#include "common/qt/DvigGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QToolButton>

namespace common {

namespace {

using namespace platform::glyph;

// A wire cube, the 3-D views' region.
void Cube(QPainter& p, const QColor& c, qreal width = 1.2) {
    // The front face is a 9 x 9 square, and the back face is the same square moved by (4, -4):
    // corner (12.5, 7.5) goes to (16.5, 3.5). Only the edges seen from the upper right are drawn;
    // the three hidden ones are left out.
    Pen(p, c, width);
    p.drawRect(QRectF(3.5, 7.5, 9, 9));
    p.drawLine(QPointF(3.5, 7.5), QPointF(7.5, 3.5));
    p.drawLine(QPointF(12.5, 7.5), QPointF(16.5, 3.5));
    p.drawLine(QPointF(12.5, 16.5), QPointF(16.5, 12.5));
    p.drawLine(QPointF(7.5, 3.5), QPointF(16.5, 3.5));
    p.drawLine(QPointF(16.5, 3.5), QPointF(16.5, 12.5));
}

// A slanted plane of arrows (a section in space).
void Plane(QPainter& p, const QColor& fill) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(fill);
    p.drawPolygon(QPolygonF{{2.5, 15.5}, {7.5, 9.5}, {17.5, 9.5}, {12.5, 15.5}});
    // The brush stays set on the painter, so without this reset later outlines, such as a
    // rectangle, would come out filled.
    p.setBrush(Qt::NoBrush);
}

// The switch has no default, so a new enumerator without a case here gives an empty picture.
// Within a case later shapes cover earlier ones, which makes the order of calls matter.
void Draw(QPainter& p, TDvigGlyph g) {
    switch (g) {
        case TDvigGlyph::FixCurrentSection:
            Plane(p, kBlue.lighter(160));
            Text(p, QRectF(2, 0, 16, 9), QStringLiteral("C"), kBlue, 8);
            break;
        case TDvigGlyph::FixLineSection:
            Plane(p, kBlue.lighter(160));
            Pen(p, kRed, 1.5);
            p.drawLine(QPointF(3, 4), QPointF(17, 4));
            break;
        case TDvigGlyph::Rotate:
            Pen(p, kBlue, 1.8);
            // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
            // The arc starts at 200 degrees and spans 280, ending at 120, which leaves a gap at
            // the upper left; the arrow head sits at the starting end.
            p.drawArc(QRectF(3, 4, 14, 12), 200 * 16, 280 * 16);
            Arrow(p, QPointF(5, 13), QPointF(3.5, 10), kBlue, 1.8);
            break;
        case TDvigGlyph::Pan:
            // Four arrows run from the centre (10, 10) outward by 7, so the upward one ends at
            // (10, 3).
            for (QPointF d : {QPointF(0, -7), QPointF(0, 7), QPointF(-7, 0), QPointF(7, 0)})
                Arrow(p, QPointF(10, 10), QPointF(10, 10) + d, kInk, 1.3);
            break;
        case TDvigGlyph::VectorLength:
            Arrow(p, QPointF(3, 14), QPointF(17, 14), kInk, 1.5);
            Arrow(p, QPointF(3, 7), QPointF(10, 7), kInk, 1.5);
            break;
        case TDvigGlyph::VectorThinning:
            // Three rows of two short arrows: the last one, r = 2 and c = 1, runs from (11, 15.5)
            // to (17, 15.5).
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 2; ++c)
                    Arrow(p, QPointF(3 + 8 * c, 4.5 + 5.5 * r), QPointF(9 + 8 * c, 4.5 + 5.5 * r), kInk, 1.1);
            break;
        case TDvigGlyph::LengthAndThinning:
            Arrow(p, QPointF(2, 5), QPointF(17, 5), kInk, 1.3);
            for (int c = 0; c < 2; ++c) Arrow(p, QPointF(3 + 8 * c, 14), QPointF(9 + 8 * c, 14), kInk, 1.1);
            break;
        case TDvigGlyph::Phase:
            for (int c = 0; c < 2; ++c) Arrow(p, QPointF(2 + 8 * c, 6), QPointF(8 + 8 * c, 6), kGrey, 1.1);
            // The dark row starts 3 units to the right of the grey one, at 5 and 13 against 2 and
            // 10, which shows the shift.
            for (int c = 0; c < 2; ++c) Arrow(p, QPointF(5 + 8 * c, 14), QPointF(11 + 8 * c, 14), kInk, 1.1);
            break;
        case TDvigGlyph::OutlineOn:
            Cube(p, kInk, 1.6);
            break;
        case TDvigGlyph::OutlineOff:
            Cube(p, kGrey, 1);
            break;
        case TDvigGlyph::WhiteBackground:
            // The plate comes first, since its fill would otherwise cover the cube.
            Box(p, QRectF(2.5, 2.5, 15, 15), kInk, Qt::white);
            Cube(p, kInk, 1);
            break;
        case TDvigGlyph::BlackBackground:
            Box(p, QRectF(2.5, 2.5, 15, 15), kInk, Qt::black);
            Cube(p, Qt::white, 1);
            break;
        case TDvigGlyph::PerspectiveOn:
            Pen(p, kInk, 1.2);
            p.drawPolygon(QPolygonF{{3.5, 16.5}, {16.5, 16.5}, {13.5, 4.5}, {6.5, 4.5}});
            p.drawLine(QPointF(6.5, 4.5), QPointF(3.5, 16.5));
            break;
        case TDvigGlyph::PerspectiveOff:
            Pen(p, kGrey, 1.2);
            p.drawRect(QRectF(4.5, 4.5, 11, 12));
            break;
        case TDvigGlyph::Axes:
            Arrow(p, QPointF(5, 15), QPointF(17, 15), kRed, 1.3);
            Arrow(p, QPointF(5, 15), QPointF(5, 3), kGreen, 1.3);
            Arrow(p, QPointF(5, 15), QPointF(12, 8), kBlue, 1.3);
            break;
        case TDvigGlyph::Box:
            // The dashed pen serves the outer square only; Cube sets a pen of its own.
            p.setPen(QPen(kInk, 1, Qt::DashLine));
            p.drawRect(QRectF(2.5, 2.5, 15, 15));
            Cube(p, kBlue, 1);
            break;
        case TDvigGlyph::Save:
            Box(p, QRectF(3.5, 3.5, 13, 13), kBlue.darker(150), kBlue);
            Box(p, QRectF(6.5, 3.5, 7, 5), kInk, Qt::white);
            Box(p, QRectF(6.5, 11.5, 7, 5), kInk, QColor(220, 220, 220));
            break;
        case TDvigGlyph::ShowVectors:
            Cube(p, kGrey, 1);
            Arrow(p, QPointF(4, 12), QPointF(16, 8), kRed, 1.6);
            break;
        case TDvigGlyph::HideVectors:
            Cube(p, kGrey, 1);
            Pen(p, kRed, 1.8);
            p.drawLine(QPointF(4, 4), QPointF(16, 16));
            p.drawLine(QPointF(16, 4), QPointF(4, 16));
            break;
    }
}

}  // namespace

// The glyph is captured by value, so the returned function can be kept and called after this call
// has ended.
platform::TGlyph DvigGlyph(TDvigGlyph glyph) {
    return [glyph](QPainter& p) { Draw(p, glyph); };
}

// The icon size equals the field the shapes are laid out in, so a change here would rescale them
// or blur their half-pixel lines.
void SetDvigGlyph(QToolButton* button, TDvigGlyph glyph) {
    button->setIcon(platform::GlyphIcon(DvigGlyph(glyph)));
    button->setIconSize(QSize(20, 20));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

}  // namespace common
