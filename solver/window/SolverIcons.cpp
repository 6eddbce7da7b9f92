/*
 * Draws the pictures of the main window's tool buttons with QPainter calls instead of image files.
 * SolverToolGlyph wraps a button number in a callable; when that is called with a painter, Draw
 * picks the case for the number and paints it from the small helpers here and the shared glyph
 * primitives. Coordinates fit a canvas of about 20 by 20 units with y growing downwards, so a
 * smaller y is higher up. Shapes are painted back to front, and the pen and brush stay set on the
 * painter between calls, so the order of calls inside a case matters.
 */
#include "solver/window/SolverIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace solver {

namespace {

using namespace platform::glyph;

// A colour scale bar standing at the left.
void ScaleBar(QPainter& p, qreal x = 3) {
    // The gradient is given in canvas coordinates, not relative to the bar: it runs straight down
    // from y 3 to y 17, so moving the bar with x leaves its colours unchanged. Red ends up at the
    // top and blue at the bottom.
    QLinearGradient g(0, 3, 0, 17);
    g.setColorAt(0, kRed);
    g.setColorAt(0.5, kGreen);
    g.setColorAt(1, kBlue);
    p.setPen(QPen(kInk, 1));
    p.setBrush(g);
    // The half-unit offsets centre a pen of width 1 on whole pixels at unit scale, which keeps the
    // outline crisp; the other frames use the same trick.
    p.drawRect(QRectF(x + 0.5, 2.5, 5, 15));
    // Without this reset the gradient would also fill shapes drawn afterwards, such as the dashed
    // frame of case 12, which sets only its own pen.
    p.setBrush(Qt::NoBrush);
}

void Disk(QPainter& p) {
    Box(p, QRectF(3.5, 3.5, 13, 13), kBlue.darker(150), kBlue);
    Box(p, QRectF(6.5, 3.5, 7, 5), kInk, Qt::white);
    Box(p, QRectF(6.5, 11.5, 7, 5), kInk, QColor(220, 220, 220));
}

// A small picture of a section: a grid of cells.
void Grid(QPainter& p, const QRectF& r, int n) {
    p.setPen(QPen(kGrey, 1));
    // A grid of n cells needs n + 1 lines each way, hence the <=. Width is a qreal, so nothing is
    // truncated: left 3, width 14 and n 3 give lines at 3, 7.67, 12.33 and 17. n must not be zero;
    // the callers pass 3 or 4.
    for (int i = 0; i <= n; ++i) {
        const qreal x = r.left() + r.width() * i / n;
        const qreal y = r.top() + r.height() * i / n;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

void Magnifier(QPainter& p, const QString& sign) {
    Pen(p, kInk, 1.5);
    // The lens has its centre at (8, 8) and radius 5. The handle starts at (12, 12), about 5.7
    // from that centre, so it begins just outside the rim.
    p.drawEllipse(QRectF(3, 3, 10, 10));
    Pen(p, kInk, 2.5);
    p.drawLine(QPointF(12, 12), QPointF(17, 17));
    // An empty sign leaves the lens blank, which lets a caller put its own text there in another
    // colour, as case 4 does.
    if (!sign.isEmpty()) Text(p, QRectF(3, 3, 10, 10), sign, kInk, 9);
}

void Cube(QPainter& p, const QColor& c) {
    Pen(p, c, 1.2);
    // The front face is a 9 by 9 square, and the back face is the same square moved by (4, -4).
    // Only the visible edges are drawn; the three that meet at the hidden back corner (7.5, 12.5)
    // are left out.
    p.drawRect(QRectF(3.5, 7.5, 9, 9));
    p.drawLine(QPointF(3.5, 7.5), QPointF(7.5, 3.5));
    p.drawLine(QPointF(12.5, 7.5), QPointF(16.5, 3.5));
    p.drawLine(QPointF(12.5, 16.5), QPointF(16.5, 12.5));
    p.drawLine(QPointF(7.5, 3.5), QPointF(16.5, 3.5));
    p.drawLine(QPointF(16.5, 3.5), QPointF(16.5, 12.5));
}

void Curve(QPainter& p, const QColor& c, qreal shift = 0) {
    Pen(p, c, 1.5);
    QPainterPath path;
    // A positive shift raises the whole curve because it is subtracted from y. With shift 3 the
    // ends move from (3, 14) and (17, 6) to (3, 11) and (17, 3); a negative shift lowers it. The
    // start at x 3 lies on the vertical line of Axes, so Axes and Curve have to be changed
    // together.
    path.moveTo(3, 14 - shift);
    path.cubicTo(7, 2 - shift, 11, 18 - shift, 17, 6 - shift);
    p.drawPath(path);
}

void Axes(QPainter& p) {
    Pen(p, kInk, 1);
    p.drawLine(QPointF(3, 2), QPointF(3, 17));
    p.drawLine(QPointF(3, 17), QPointF(18, 17));
}

// Graph windows laid out in a box (arrangement buttons).
void Windows(QPainter& p, const std::initializer_list<QRectF>& rects) {
    // The white background goes first, since it would cover the windows if drawn later. An empty
    // list leaves just this frame, which case 64 uses as the base for its cross.
    Box(p, QRectF(2.5, 2.5, 15, 15), kInk, Qt::white);
    for (const QRectF& r : rects) Box(p, r, kBlue.darker(130), kBlue.lighter(150));
}

void Draw(QPainter& p, int number) {
    // The cases are not in numeric order, so search for a number before adding one. Several cases
    // (8, 31, 34 and 69 among them) call drawRect without setting a brush, so their frames stay
    // hollow only if the painter arrives without one.
    switch (number) {
        case 1:
            platform::DrawFolderGlyph(p, kYellow);
            break;
        case 2:
            Disk(p);
            break;
        case 27:  // back to the initial state
            Pen(p, kBlue, 1.8);
            // Qt measures arc angles in sixteenths of a degree, counterclockwise from three
            // o'clock. This arc starts at 60 degrees and spans 270, ending at 330, which leaves
            // the gap at the right where the arrow goes.
            p.drawArc(QRectF(4, 4, 12, 12), 60 * 16, 270 * 16);
            Arrow(p, QPointF(14, 3), QPointF(14.5, 7), kBlue, 1.8);
            break;
        case 28:  // save the picture
            Box(p, QRectF(2.5, 4.5, 15, 11), kInk, QColor(120, 190, 240));
            // The pen is switched off so that the green hills get no outline; drawPolygon would
            // otherwise use whatever pen Box left behind.
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            p.drawPolygon(QPolygonF{{3, 15}, {8, 9}, {12, 13}, {14, 11}, {17, 15}});
            break;
        case 4:
            Magnifier(p, QString());
            Text(p, QRectF(3, 3, 10, 10), QStringLiteral("i"), kBlue, 9);
            break;
        case 5:  // drag
            for (QPointF d : {QPointF(0, -7), QPointF(0, 7), QPointF(-7, 0), QPointF(7, 0)})
                Arrow(p, QPointF(10, 10), QPointF(10, 10) + d, kInk, 1.3);
            break;
        case 6:
            Magnifier(p, QStringLiteral("±"));
            break;
        case 7:  // page through sections
            // Each sheet sits 3 units right of and above the one before and covers part of it, so
            // the last one is in front. The lightening factor falls from 170 to 130, which makes
            // the front sheet the darkest.
            for (int i = 0; i < 3; ++i)
                Box(p, QRectF(3.5 + 3 * i, 9.5 - 3 * i, 10, 8), kInk, kBlue.lighter(170 - 20 * i));
            break;
        case 8:  // zoom to a frame
            p.setPen(QPen(kInk, 1, Qt::DashLine));
            p.drawRect(QRectF(2.5, 2.5, 15, 15));
            Text(p, QRectF(2, 2, 16, 16), QStringLiteral("+"), kInk, 12);
            break;
        case 9:
            Grid(p, QRectF(3, 3, 14, 14), 3);
            Pen(p, kRed, 2);
            // Drawn after the grid so that it lies on top. At x 10 it passes through the middle of
            // the centre column, between the grid lines at 7.67 and 12.33, and sticks out one unit
            // beyond the grid at both ends.
            p.drawLine(QPointF(10, 2), QPointF(10, 18));
            break;
        case 10:
            Grid(p, QRectF(3, 3, 14, 14), 3);
            Pen(p, kRed, 2);
            p.drawLine(QPointF(2, 10), QPointF(18, 10));
            break;
        case 11:
            Grid(p, QRectF(3, 3, 14, 14), 3);
            Pen(p, kRed, 2);
            p.drawPolyline(QPolygonF{{3, 16}, {8, 7}, {12, 12}, {17, 4}});
            break;
        case 15:  // start
            p.setPen(QPen(kGreen.darker(140), 1));
            p.setBrush(kGreen);
            p.drawPolygon(QPolygonF{{5, 3}, {17, 10}, {5, 17}});
            break;
        case 16:
            Box(p, QRectF(4.5, 4.5, 11, 11), kRed.darker(140), kRed);
            break;
        case 17:  // one step
            p.setPen(QPen(kGreen.darker(140), 1));
            p.setBrush(kGreen);
            p.drawPolygon(QPolygonF{{3, 4}, {12, 10}, {3, 16}});
            Box(p, QRectF(13.5, 4.5, 3, 11), kInk, kInk);
            break;
        case 19:
            Arrow(p, QPointF(3, 15), QPointF(17, 5), kInk);
            Text(p, QRectF(10, 10, 10, 10), "↔", kBlue, 8);
            break;
        case 20:
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    Arrow(p, QPointF(3 + 6 * i, 6 + 6 * j), QPointF(7 + 6 * i, 4 + 6 * j), kInk, 1);
            break;
        case 29:
            Arrow(p, QPointF(3, 8), QPointF(12, 3), kInk);
            Arrow(p, QPointF(3, 16), QPointF(17, 9), kInk);
            break;
        case 30:
            Pen(p, kBlue, 1);
            p.drawLine(QPointF(2, 17), QPointF(18, 3));
            // The arrows start at (4, 15), (9, 10.5) and (14, 6). The slanted line passes those x
            // values at about y 15.3, 10.9 and 6.5, so each arrow starts almost on it; changing
            // the line means changing these steps too.
            for (int i = 0; i < 3; ++i)
                Arrow(p, QPointF(4 + 5 * i, 15 - 4.5 * i), QPointF(8 + 5 * i, 15 - 4.5 * i), kInk, 1.2);
            break;
        case 31:
            p.setPen(QPen(kBlue, 1));
            p.drawRect(QRectF(2.5, 2.5, 15, 15));
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j)
                    Arrow(p, QPointF(5 + 7 * i, 7 + 7 * j), QPointF(10 + 7 * i, 5 + 7 * j), kInk, 1.2);
            break;
        case 32:
            for (int i = 0; i < 2; ++i) Arrow(p, QPointF(3 + 8 * i, 8), QPointF(8 + 8 * i, 5), kInk, 1.2);
            Arrow(p, QPointF(4, 15), QPointF(16, 15), kRed, 1.2);
            break;
        case 34:
            p.setPen(QPen(kBlue, 1, Qt::DashLine));
            p.drawRect(QRectF(2.5, 2.5, 9, 9));
            Arrow(p, QPointF(8, 8), QPointF(17, 17), kInk, 1.3);
            break;
        case 21:
            ScaleBar(p);
            Arrow(p, QPointF(14, 10), QPointF(14, 2), kInk, 1.2);
            Arrow(p, QPointF(14, 10), QPointF(14, 18), kInk, 1.2);
            break;
        case 22:
            ScaleBar(p);
            Pen(p, kInk, 1);
            for (int i = 0; i < 4; ++i) p.drawLine(QPointF(11, 4 + 4 * i), QPointF(17, 4 + 4 * i));
            break;
        case 23:
            Axes(p);
            Curve(p, kRed);
            break;
        case 24:  // surface graph
            Pen(p, kBlue, 1);
            // Two crossing families of lines suggest a surface in perspective. The first runs from
            // (2, 16)-(10, 12) to (11, 10)-(19, 3); the second, in the next loop, shares the
            // corner (2, 16).
            for (int i = 0; i < 4; ++i) p.drawLine(QPointF(2 + 3 * i, 16 - 2 * i), QPointF(10 + 3 * i, 12 - 3 * i));
            for (int i = 0; i < 3; ++i) p.drawLine(QPointF(2 + 4 * i, 16 - 2 * i), QPointF(11 + 3 * i, 3 + i));
            break;
        case 12:
            ScaleBar(p);
            p.setPen(QPen(kInk, 1, Qt::DashLine));
            p.drawRect(QRectF(10.5, 5.5, 7, 9));
            break;
        case 25:
            Axes(p);
            Curve(p, kRed, 2);
            Arrow(p, QPointF(12, 14), QPointF(17, 14), kInk, 1.2);
            break;
        case 33:
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    Arrow(p, QPointF(3 + 6 * i, 6 + 6 * j), QPointF(7 + 6 * i, 6 + 6 * j), kBlue, 1);
            break;
        case 39:
            Pen(p, kRed, 1);
            p.drawLine(QPointF(10, 2), QPointF(10, 18));
            p.drawLine(QPointF(2, 10), QPointF(18, 10));
            Box(p, QRectF(8, 8, 4, 4), kInk, Qt::white);
            break;
        case 40:
            Grid(p, QRectF(2, 2, 16, 16), 4);
            break;
        case 56:
            // With x 7 the bar spans 7.5 to 12.5 and so stands in the middle of the canvas, not at
            // the left.
            ScaleBar(p, 7);
            break;
        case 41:
            Arrow(p, QPointF(17, 10), QPointF(3, 10), kBlue, 2);
            break;
        case 42:  // whole region
            Box(p, QRectF(5.5, 5.5, 9, 9), kInk, kBlue.lighter(160));
            // Each arrow begins 40 percent of the way from the centre to its corner: for (3, 3)
            // that is (7.2, 7.2), inside the box. It therefore crosses the box edge and must be
            // drawn after the box.
            for (QPointF c : {QPointF(3, 3), QPointF(17, 3), QPointF(3, 17), QPointF(17, 17)})
                Arrow(p, QPointF(10, 10) + (c - QPointF(10, 10)) * 0.4, c, kInk, 1.1);
            break;
        case 43:
            Text(p, QRectF(0, 0, 20, 20), QStringLiteral("1:N"), kInk, 8);
            break;
        case 44:
            Cube(p, kInk);
            break;
        case 37:
            Cube(p, kGrey);
            Arrow(p, QPointF(5, 12), QPointF(12, 9), kRed, 1.3);
            break;
        case 38:
            Cube(p, kInk);
            Arrow(p, QPointF(5, 14), QPointF(11, 11), kRed, 1.3);
            break;
        case 45:
            ScaleBar(p);
            Box(p, QRectF(10.5, 5.5, 7, 9), kInk, Qt::white);
            break;
        case 46:
            ScaleBar(p);
            Pen(p, kRed, 1.5);
            p.drawLine(QPointF(10, 10), QPointF(18, 10));
            break;
        case 47:
            ScaleBar(p);
            Pen(p, kInk, 1);
            p.drawRect(QRectF(10.5, 7.5, 6, 6));
            p.drawLine(QPointF(10.5, 7.5), QPointF(13, 5));
            break;
        case 52:
            Axes(p);
            Curve(p, kBlue);
            Curve(p, kRed, 3);
            break;
        case 53:
            Axes(p);
            Pen(p, kGreen, 1.5);
            p.drawPolyline(QPolygonF{{3, 4}, {7, 12}, {11, 14}, {18, 15}});
            break;
        case 54:
            Grid(p, QRectF(2, 2, 16, 16), 4);
            Box(p, QRectF(9, 5, 3, 3), kRed, kRed);
            Box(p, QRectF(5, 12, 3, 3), kRed, kRed);
            break;
        case 55:
            Pen(p, kGreen, 1.8);
            // Starts at twelve o'clock and spans 300 degrees, so the gap lies between 30 and 90
            // degrees, at the upper right.
            p.drawArc(QRectF(4, 4, 12, 12), 90 * 16, 300 * 16);
            Arrow(p, QPointF(9, 4), QPointF(12, 4), kGreen, 1.8);
            break;
        case 35:
            Axes(p);
            Curve(p, kRed);
            break;
        case 57:
            Axes(p);
            Curve(p, kRed);
            Curve(p, kBlue, 3);
            Curve(p, kGreen, -2);
            break;
        case 58:
            Axes(p);
            Curve(p, kRed);
            Curve(p, kBlue, 3);
            Curve(p, kGreen, -2);
            Curve(p, kInk, 5);
            break;
        case 59:
            Axes(p);
            Pen(p, kRed, 1.3);
            p.drawEllipse(QRectF(6, 4, 10, 9));
            break;
        case 36:
            Axes(p);
            // The heights 3 + 3 * (i % 3) come out as 3, 6, 9 and 3. The top is 16 minus the
            // height, so every bar stands on y 16, just above the horizontal axis at 17.
            for (int i = 0; i < 4; ++i)
                Box(p, QRectF(5 + 3.2 * i, 16 - (3 + 3 * (i % 3)), 2.4, 3 + 3 * (i % 3)), kBlue, kBlue);
            break;
        case 60:
            Windows(p, {QRectF(4.5, 4.5, 6, 5), QRectF(9.5, 9.5, 6, 5)});
            break;
        case 61:
            Windows(p, {QRectF(11.5, 3.5, 5, 4), QRectF(11.5, 8.5, 5, 4), QRectF(11.5, 13.5, 5, 3)});
            break;
        case 62:
            Windows(p, {QRectF(3.5, 12.5, 4, 4), QRectF(8.5, 12.5, 4, 4), QRectF(13.5, 12.5, 3, 4)});
            break;
        case 63:
            Windows(p, {QRectF(3.5, 9.5, 13, 3), QRectF(3.5, 13.5, 13, 3)});
            break;
        case 64:
            Windows(p, {});
            Pen(p, kRed, 2);
            p.drawLine(QPointF(5, 5), QPointF(15, 15));
            p.drawLine(QPointF(15, 5), QPointF(5, 15));
            break;
        case 65:
            Windows(p, {QRectF(3.5, 3.5, 6, 6), QRectF(10.5, 3.5, 6, 6), QRectF(3.5, 10.5, 6, 6),
                        QRectF(10.5, 10.5, 6, 6)});
            break;
        case 66:
            Axes(p);
            Curve(p, kRed);
            Text(p, QRectF(10, 1, 10, 10), QStringLiteral("+"), kInk, 10);
            break;
        case 67:
            Cube(p, kBlue);
            Text(p, QRectF(10, 9, 10, 10), QStringLiteral("+"), kInk, 10);
            break;
        case 69:
            p.setPen(QPen(kRed, 1.5, Qt::DashLine));
            p.drawRect(QRectF(3.5, 3.5, 13, 13));
            break;
        case 70:
            p.setPen(QPen(kGrey, 1.5, Qt::DashLine));
            p.drawRect(QRectF(3.5, 3.5, 13, 13));
            Pen(p, kRed, 2);
            p.drawLine(QPointF(5, 5), QPointF(15, 15));
            break;
        // Numbers without a case, such as 3 or 13, end here silently, so a missing picture shows
        // up only as a blank button.
        default:
            break;
    }
}

}  // namespace

platform::TGlyph SolverToolGlyph(int number) {
    // The number is captured by value, so the callable stays valid after this function returns.
    // Nothing is painted until it is called.
    return [number](QPainter& p) { Draw(p, number); };
}

}  // namespace solver
