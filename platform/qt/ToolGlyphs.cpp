/*
 * Paints small pictures with QPainter and turns them into icons. GlyphIcon supplies a transparent
 * pixmap and a painter, then calls the glyph, which draws in pixel coordinates from the top left
 * corner. The helpers set the pen, brush or font they need without restoring what was there
 * before, so what one leaves on the painter holds for the next stroke.
 */
#include "platform/qt/ToolGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace platform {

namespace {
constexpr int kGlyphSize = 20;
}  // namespace

QIcon GlyphIcon(const TGlyph& glyph) {
    QPixmap pixmap(kGlyphSize, kGlyphSize);
    pixmap.fill(Qt::transparent);
    {
        // The painter has a block of its own because it must be finished with the pixmap before
        // the icon is made from it.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        if (glyph) glyph(painter);
    }
    return QIcon(pixmap);
}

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

void DrawStopwatchGlyph(QPainter& p, const QColor& colour) {
    p.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 11.5), 6.5, 6.5);
    p.drawLine(QPointF(8, 2.5), QPointF(12, 2.5));
    p.drawLine(QPointF(10, 2.5), QPointF(10, 5));
    p.drawLine(QPointF(15.5, 5), QPointF(16.8, 3.7));
    p.drawLine(QPointF(10, 11.5), QPointF(10, 7.5));
    p.drawLine(QPointF(10, 11.5), QPointF(13, 13));
}

namespace glyph {

void Pen(QPainter& p, const QColor& c, qreal width) { p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap)); }

void Arrow(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal width) {
    Pen(p, c, width);
    p.drawLine(a, b);
    // Turned round to start at the tip, so that both head strokes run back from b. For an arrow
    // from (0, 10) to (10, 10) its angle is 180 degrees, and the strokes leave the tip at 205 and
    // 155.
    const QLineF line(b, a);
    for (qreal turn : {25.0, -25.0}) {
        QLineF head(line);
        head.setLength(4);
        head.setAngle(line.angle() + turn);
        p.drawLine(head);
    }
}

void Box(QPainter& p, const QRectF& r, const QColor& border, const QColor& fill) {
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRect(r);
    // Otherwise an ellipse or rectangle outlined next would be filled with this colour.
    p.setBrush(Qt::NoBrush);
}

void Block(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(r);
}

void Triangle(QPainter& p, qreal left, qreal right, qreal top, qreal bottom, bool pointsRight, const QColor& c) {
    const qreal mid = (top + bottom) / 2;
    const QPolygonF shape = pointsRight ? QPolygonF{{left, top}, {right, mid}, {left, bottom}}
                                        : QPolygonF{{right, top}, {left, mid}, {right, bottom}};
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(c);
    p.drawPolygon(shape);
}

void Text(QPainter& p, const QRectF& r, const QString& text, const QColor& c, int size, bool bold) {
    QFont f = p.font();
    f.setPixelSize(size);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

}  // namespace glyph

}  // namespace platform
