#pragma once
// Tool bar pictures drawn in code, and the strokes they are made of, shared
// by every program's tool bars.
#include <QColor>
#include <QIcon>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace platform {

// Draws one tool picture into a 20 x 20 square.
using TGlyph = std::function<void(QPainter&)>;

// The glyph drawn, antialiased, on a transparent 20 x 20 icon; an empty
// glyph gives an empty picture.
QIcon GlyphIcon(const TGlyph& glyph);

// The folder of the "Открыть" buttons.
void DrawFolderGlyph(QPainter& p, const QColor& colour = QColor(230, 180, 60));
// A stopwatch: the drawing period buttons.
void DrawStopwatchGlyph(QPainter& p, const QColor& colour = QColor(40, 40, 40));

namespace glyph {

// The inks of the pictures: dark for lines and marks, and the colours.
inline const QColor kInk(40, 40, 40);
inline const QColor kBlue(50, 100, 200);
inline const QColor kRed(200, 50, 40);
inline const QColor kGreen(30, 150, 60);
inline const QColor kYellow(235, 185, 60);
inline const QColor kGrey(150, 150, 150);

// A round-capped pen.
void Pen(QPainter& p, const QColor& c, qreal width = 1.5);
// A line from a to b with a small head at b.
void Arrow(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal width = 1.5);
// A framed, filled rectangle; leaves no brush behind.
void Box(QPainter& p, const QRectF& r, const QColor& border, const QColor& fill);
// A solid rectangle without an outline.
void Block(QPainter& p, const QRectF& r, const QColor& c);
// A triangle pointing right (or left) in the box, outlined a little darker.
void Triangle(QPainter& p, qreal left, qreal right, qreal top, qreal bottom, bool pointsRight, const QColor& c);
// Text centred in r, `size` pixels high.
void Text(QPainter& p, const QRectF& r, const QString& text, const QColor& c, int size = 8, bool bold = true);

}  // namespace glyph

}  // namespace platform
