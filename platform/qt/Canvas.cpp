/*
 * Draws lines, rectangles, ellipses, polygons, text and images into a QImage and saves one as a
 * BMP file. A drawing call takes the origin off its coordinates, gets the pixels from Open and
 * cuts its rows and columns to the image; LineTo goes through RasterLine, which sets single pixels
 * for a thin pen and calls Stamp for a wide one. While recording, LineTo and FillRect append to
 * the caller's list instead, and ReplayColumns later puts that list through the same RasterLine,
 * limited to a range of columns. Text is measured and drawn with one font, so the sizes given out
 * match the box filled.
 */
#include "platform/qt/Canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/Errors.h"
#include "platform/TextFile.h"

namespace platform {

TCanvas::Surface TCanvas::OpenImage() {
    Surface s;
    // No image or an empty one gives a surface that tests false, and the callers then draw
    // nothing.
    if (!image_ || image_->isNull()) return s;
    // Pixels are written as whole 32-bit words, so an image of another depth is converted in
    // place: the caller's own image changes its format.
    if (image_->depth() != 32) *image_ = image_->convertToFormat(QImage::Format_RGB32);
    // bits() first detaches the image from copies sharing its data. The pointer holds until the
    // image is shared or replaced, which is why a batch that keeps it forbids both.
    s.bits = image_->bits();
    s.stride = image_->bytesPerLine();
    s.width = image_->width();
    s.height = image_->height();
    if (batch_ > 0) held_ = s;
    return s;
}

void TCanvas::Stamp(const Surface& s, int x, int y, QRgb c, int width) {
    // A round pen tip of `width` pixels centred on (x, y).
    const int lo = -(width - 1) / 2;
    // An even width has no middle pixel and reaches one further right and down: width 4 covers -1
    // to 2 about the point, its centre at 0.5.
    const int hi = width / 2;
    const double centre = (width - 1) / 2.0 + lo;
    // The extra quarter keeps small tips full. Width 3 gives 2.5, so the corners at distance
    // squared 2 stay and the tip is a 3 x 3 square; width 4 gives 4.25, so the corners at 4.5 go
    // and 12 pixels are left.
    const double r2 = width * width / 4.0 + 0.25;
    for (int dy = lo; dy <= hi; ++dy)
        for (int dx = lo; dx <= hi; ++dx) {
            const double ex = dx - centre, ey = dy - centre;
            if (width <= 2 || ex * ex + ey * ey <= r2) s.Plot(x + dx, y + dy, c);
        }
}

void TCanvas::RasterLine(const Surface& s, long long x0, long long y0, long long x1, long long y1, QRgb c, int width) {
    const bool thin = width <= 1;
    // Lines far longer than the image are cut to it first; shorter ones are
    // walked whole, so their pixels do not depend on the image's size.
    const long long margin = width + 2;
    // The cut line spans at most the image and both margins, which stays
    // within reach, so a wide pen is cut once.
    const long long reach = 2LL * (s.width + s.height) + 4 * margin + 64;
    // For a thin pen in a 100 x 100 image the margin is 3 and the reach 476.
    if (std::llabs(x1 - x0) > reach || std::llabs(y1 - y0) > reach) {
        // Cut to the whole image, not to the columns left to right: each range of ReplayColumns
        // then walks the same cut line, and the pieces fit together.
        const long double xmin = -margin, ymin = -margin;
        const long double xmax = s.width + margin, ymax = s.height + margin;
        const long double dx = static_cast<long double>(x1 - x0), dy = static_cast<long double>(y1 - y0);
        long double t0 = 0, t1 = 1;
        // The line is x0 + t dx, y0 + t dy with t from 0 to 1. A border with p < 0 is crossed
        // inwards and raises t0, one with p > 0 outwards and lowers t1. From x = -1000 to 1000 in
        // an image 100 wide with margin 3, t0 = 997 / 2000 and t1 = 1103 / 2000, so the cut line
        // runs from -3 to 103.
        const long double p[4] = {-dx, dx, -dy, dy};
        const long double q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
        for (int k = 0; k < 4; ++k) {
            if (p[k] == 0) {
                // Parallel to this border and beyond it: no part of the line can show.
                if (q[k] < 0) return;
                continue;
            }
            const long double t = q[k] / p[k];
            if (p[k] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
        if (t0 > t1) return;
        const long long nx0 = std::llround(x0 + t0 * dx), ny0 = std::llround(y0 + t0 * dy);
        const long long nx1 = std::llround(x0 + t1 * dx), ny1 = std::llround(y0 + t1 * dy);
        RasterLine(s, nx0, ny0, nx1, ny1, c, width);
        // A cut far end lies outside the image and may as well be drawn; the
        // line's own end is left out as always.
        if (thin && t1 < 1) s.Plot(static_cast<int>(nx1), static_cast<int>(ny1), c);
        return;
    }
    // Bresenham's walk, with dy kept negative: err gains dy for a step in x and dx for a step in
    // y, and one pass may do both. From (0, 0) to (4, 2) err starts at 2 and a thin pen sets (0,
    // 0), (1, 1), (2, 1) and (3, 2).
    const long long dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    long long err = dx + dy;
    long long x = x0, y = y0;
    const long long left = std::max(0, s.left), right = std::min(s.width, s.right);
    if (thin && x0 >= left && x1 >= left && y0 >= 0 && y1 >= 0 && x0 < right && x1 < right && y0 < s.height &&
        y1 < s.height) {
        // Wholly inside the image, as most lines of a picture are: the same
        // walk without a test per pixel.
        QRgb* p = reinterpret_cast<QRgb*>(s.bits + y * s.stride) + x;
        // Counted in pixels, as p points to QRgb, and negative for a line going up.
        const qsizetype rowStep = sy * (s.stride / static_cast<qsizetype>(sizeof(QRgb)));
        // One pass per step, which is one fewer than the pixels: the last pixel stays out, and a
        // line of no length draws nothing.
        for (long long n = std::max(dx, -dy); n > 0; --n) {
            *p = c;
            const long long e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                p += sx;
            }
            if (e2 <= dx) {
                err += dx;
                p += rowStep;
            }
        }
        return;
    }
    // Drawn in some columns only (ReplayColumns): the walk starts where the
    // line comes within the pen's reach of them and ends where it leaves, so
    // that a long line costs a range of columns its pixels there only. Along
    // the major axis every step moves one pixel; after n steps the minor axis
    // has moved floor((2 n minor + major) / (2 major)) pixels, and `err`
    // follows from both.
    const long long steps = std::max(dx, -dy);
    long long end = steps;
    if ((left > 0 || right < s.width) && steps > 0) {
        const long long ady = -dy;
        const bool xMajor = dx >= ady;
        const long long major = xMajor ? dx : ady, minor = xMajor ? ady : dx;
        // The column steps from x0 that the pen's tip, x + lo to x + hi,
        // brings within [left, right).
        const long long lo = thin ? 0 : -(width - 1) / 2, hi = thin ? 0 : width / 2;
        // For a thin line going right from x0 = 0 and columns [50, 100), from is 50 and to is 99.
        // Going left, the right edge of the range is met first, so the two edges change places.
        const long long from = sx > 0 ? left - hi - x0 : x0 - (right - 1 - lo);
        const long long to = sx > 0 ? right - 1 - lo - x0 : x0 - (left - hi);
        if (to < 0 || from > dx) return;
        long long first = 0;
        if (xMajor) {
            first = std::max(from, 0LL);
            end = std::min(to, steps);
        } else if (minor > 0) {
            // Rounds up for either sign, as C++ division cuts towards zero: 7 / 2 gives 4 and -7 /
            // 2 gives -3.
            const auto ceilDiv = [](long long p, long long q) { return p >= 0 ? (p + q - 1) / q : -(-p / q); };
            // The formula for the minor axis solved for n: the first step that has moved `from`
            // columns and the last before it moves to + 1. With major 10, minor 4 and both bounds
            // 2, steps 4 to 6 remain; step 3 is still in column 1 and step 7 already in column 3.
            first = std::max(ceilDiv((2 * from - 1) * major, 2 * minor), 0LL);
            end = std::min(ceilDiv((2 * to + 1) * major, 2 * minor) - 1, steps);
        }
        if (first > end) return;
        const long long moved = (2 * first * minor + major) / (2 * major);
        if (xMajor) {
            x = x0 + sx * first;
            y = y0 + sy * moved;
            // The same sums the walk would have made: -ady for each column passed and dx for each
            // row. Any other start value would shift the later pixels against a line drawn whole.
            err += moved * dx - first * ady;
        } else {
            x = x0 + sx * moved;
            y = y0 + sy * first;
            err += first * dx - moved * ady;
        }
        // The loop below counts from 0, so end becomes the number of steps still to go.
        end -= first;
    }
    for (long long n = 0;; ++n) {
        const bool last = x == x1 && y == y1;
        // A thin pen leaves out the last pixel; a wide one ends in a round cap.
        if (last && thin) break;
        if (thin)
            s.Plot(static_cast<int>(x), static_cast<int>(y), c);
        else
            Stamp(s, static_cast<int>(x), static_cast<int>(y), c, width);
        // Tested after drawing, so the pixel at step `end` is set too, and a wide pen leaves one
        // round dot for a line of no length.
        if (last || n == end) break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void TCanvas::LineTo(int x, int y) {
    // Colour and width are taken now, so a later change of the pen leaves recorded lines as they
    // are. Coordinates are widened before the origin comes off, which keeps extreme values from
    // overflowing int.
    if (record_) {
        record_->push_back({static_cast<long long>(penX_) - originX_, static_cast<long long>(penY_) - originY_,
                            static_cast<long long>(x) - originX_, static_cast<long long>(y) - originY_, ToRgb(PenColor),
                            PenWidth});
        MoveTo(x, y);
        return;
    }
    const Surface s = Open();
    if (s)
        RasterLine(s, static_cast<long long>(penX_) - originX_, static_cast<long long>(penY_) - originY_,
                   static_cast<long long>(x) - originX_, static_cast<long long>(y) - originY_, ToRgb(PenColor),
                   PenWidth);
    MoveTo(x, y);
}

void TCanvas::ReplayColumns(const Pixels& pixels, const std::vector<LineRecord>& lines, int from, int to) {
    Surface s;
    s.bits = pixels.bits;
    s.stride = pixels.stride;
    s.width = pixels.width;
    s.height = pixels.height;
    s.left = from;
    s.right = to;
    if (!s) return;
    // List order decides what covers what, as in direct drawing. Threads sharing the pixels need
    // column ranges that do not overlap; each then writes its own columns without a lock.
    for (const LineRecord& l : lines) {
        if (l.fill) {
            // The same half-open bounds as in FillRect, cut to the column range as well; corners
            // may come in any order.
            const long long left = std::max<long long>({std::min(l.x1, l.x2), from, 0});
            const long long right = std::min<long long>({std::max(l.x1, l.x2), to, s.width});
            const long long top = std::max<long long>(std::min(l.y1, l.y2), 0);
            const long long bottom = std::min<long long>(std::max(l.y1, l.y2), s.height);
            for (long long y = top; y < bottom && left < right; ++y) {
                QRgb* row = reinterpret_cast<QRgb*>(s.bits + y * s.stride);
                std::fill(row + left, row + right, l.colour);
            }
            continue;
        }
        // A wide pen's tip reaches its width beside the line at most.
        const long long margin = std::max(l.width, 1);
        // A quick test on the line's extent. The margin is the whole pen width, more than the tip
        // reaches, so no line with pixels in the range is skipped.
        if (std::max(l.x1, l.x2) + margin < from || std::min(l.x1, l.x2) - margin >= to) continue;
        RasterLine(s, l.x1, l.y1, l.x2, l.y2, l.colour, l.width);
    }
}

// With a thin pen each piece leaves out its end, which the next piece sets as its start. A closed
// path is thus complete, while an open one lacks its last point.
void TCanvas::Polyline(std::initializer_list<std::pair<int, int>> points) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            MoveTo(x, y);
        else
            LineTo(x, y);
        first = false;
    }
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2, TColor color) {
    if (record_) {
        record_->push_back({static_cast<long long>(x1) - originX_, static_cast<long long>(y1) - originY_,
                            static_cast<long long>(x2) - originX_, static_cast<long long>(y2) - originY_, ToRgb(color),
                            0, true});
        return;
    }
    const Surface s = Open();
    if (!s) return;
    // Half-open on both axes: corners (2, 2) and (5, 4) fill columns 2 to 4 of rows 2 and 3. A
    // rectangle without width or height, or wholly outside, ends at the test below.
    const long long l = std::max<long long>(0, std::min<long long>(x1, x2) - static_cast<long long>(originX_));
    const long long r = std::min<long long>(s.width, std::max<long long>(x1, x2) - static_cast<long long>(originX_));
    const long long t = std::max<long long>(0, std::min<long long>(y1, y2) - static_cast<long long>(originY_));
    const long long b = std::min<long long>(s.height, std::max<long long>(y1, y2) - static_cast<long long>(originY_));
    if (l >= r || t >= b) return;
    const QRgb c = ToRgb(color);
    for (long long y = t; y < b; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(s.bits + y * s.stride);
        std::fill(row + l, row + r, c);
    }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    FillRect(x1, y1, x2, y2, BrushColor);
    // A thin outline lies on pixels just filled with the same colour. A wide pen reaches beyond
    // them, so it is drawn even then.
    if (PenWidth <= 1 && PenColor == BrushColor) return;
    // The outline moves the pen; putting it back lets a rectangle stand between two LineTo calls
    // of one path.
    const int px = penX_, py = penY_;
    Polyline({{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}, {x1, y1}});
    // A one-pixel outline of a one-pixel rectangle is that pixel.
    if (x2 - x1 == 1 || y2 - y1 == 1) FillRect(x1, y1, x2, y2, PenColor);
    MoveTo(px, py);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    const Surface s = Open();
    if (!s) return;
    const double cx = (static_cast<double>(x1) + x2) / 2, cy = (static_cast<double>(y1) + y2) / 2;
    const double a = (static_cast<double>(x2) - x1) / 2, b = (static_cast<double>(y2) - y1) / 2;
    // The ring of the pen: outside the ellipse shrunk by the pen's width.
    const double w = std::max(1, PenWidth);
    // With a pen as wide as a semi-axis or wider these drop to zero or below, span finds no inner
    // part and the whole ellipse takes the pen.
    const double ia = a - w, ib = b - w;
    const QRgb fill = ToRgb(BrushColor), pen = ToRgb(PenColor);
    const long long first = std::max<long long>(static_cast<long long>(y1) - originY_, 0);
    const long long last = std::min<long long>(static_cast<long long>(y2) - originY_, s.height);
    // Pixels of one row of an ellipse (semi-axes ea, eb) as [from, to).
    const auto span = [&](double ea, double eb, double dy, long long& from, long long& to) {
        from = to = 0;
        if (ea <= 0 || eb <= 0) return false;
        const double t = 1 - (dy * dy) / (eb * eb);
        if (t < 0) return false;
        const double half = ea * std::sqrt(t);
        // A pixel belongs to the row when its centre, x + 0.5, lies inside. For corners (0, 0) and
        // (10, 10) the top row has dy = -4.5 and half about 2.18, which gives pixels 3 to 6.
        from = static_cast<long long>(std::ceil(cx - half - 0.5));
        to = static_cast<long long>(std::floor(cx + half - 0.5)) + 1;
        return from < to;
    };
    for (long long row = first; row < last; ++row) {
        const double dy = static_cast<double>(row + originY_) + 0.5 - cy;
        long long from, to;
        if (!span(a, b, dy, from, to)) continue;
        long long inFrom, inTo;
        // In row 4 of that circle with a thin pen the outer span is 0 to 9 and the inner one 1 to
        // 8, so just the two end pixels take the pen.
        const bool inner = span(ia, ib, dy, inFrom, inTo);
        QRgb* line = reinterpret_cast<QRgb*>(s.bits + row * s.stride);
        for (long long x = std::max<long long>(from - originX_, 0); x < std::min<long long>(to - originX_, s.width);
             ++x) {
            const long long px = x + originX_;
            line[x] = inner && px >= inFrom && px < inTo ? fill : pen;
        }
    }
}

void TCanvas::Polygon4(const int x[4], const int y[4]) {
    const Surface s = Open();
    if (!s) return;
    long long top = y[0], bottom = y[0];
    for (int n = 1; n < 4; ++n) {
        top = std::min<long long>(top, y[n]);
        bottom = std::max<long long>(bottom, y[n]);
    }
    const long long first = std::max<long long>(top - originY_, 0);
    const long long last = std::min<long long>(bottom - originY_, s.height - 1);
    const QRgb fill = ToRgb(BrushColor);
    for (long long row = first; row <= last; ++row) {
        const double cy = static_cast<double>(row + originY_) + 0.5;
        double xs[4];
        int m = 0;
        for (int n = 0; n < 4; ++n) {
            const double ax = x[n], ay = y[n], bx = x[(n + 1) % 4], by = y[(n + 1) % 4];
            // An edge counts when exactly one of its ends lies above the row's centre. Level edges
            // drop out, so the division below is never by zero, and a corner shared by two edges
            // is not counted twice.
            if ((ay <= cy) == (by <= cy)) continue;
            xs[m++] = ax + (cy - ay) * (bx - ax) / (by - ay);
        }
        // The crossings must stand from left to right, since the inside lies between the first and
        // second and, when there are four, between the third and fourth.
        for (int a = 1; a < m; ++a)
            for (int c = a; c > 0 && xs[c] < xs[c - 1]; --c) std::swap(xs[c], xs[c - 1]);
        QRgb* line = reinterpret_cast<QRgb*>(s.bits + row * s.stride);
        for (int n = 0; n + 1 < m; n += 2) {
            // Rounding both ends alike takes the centres in [left, right): crossings at 2.0 and
            // 5.0 give pixels 2 to 4. Two polygons meeting along an edge therefore do not both
            // fill its pixels.
            const double from = std::ceil(xs[n] - 0.5) - originX_, to = std::ceil(xs[n + 1] - 0.5) - originX_;
            const long long a = std::max<long long>(static_cast<long long>(std::max(from, -1.0)), 0);
            const long long b = std::min<long long>(static_cast<long long>(std::min(to, 1e9)), s.width);
            for (long long c = a; c < b; ++c) line[c] = fill;
        }
    }
    const int px = penX_, py = penY_;
    Polyline({{x[0], y[0]}, {x[1], y[1]}, {x[2], y[2]}, {x[3], y[3]}, {x[0], y[0]}});
    MoveTo(px, py);
}

void TCanvas::Clear(TColor color) {
    // Open is needed for its conversion: fill takes a raw pixel value, which is a colour in this
    // form for a 32-bit image.
    const Surface s = Open();
    if (!s) return;
    image_->fill(ToRgb(color));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    if (record_) {
        // Recorded as a rectangle of one pixel, from which FillRect takes the origin off; the
        // direct way below does that itself.
        FillRect(x, y, x + 1, y + 1, color);
        return;
    }
    const Surface s = Open();
    if (s) s.Plot(x - originX_, y - originY_, ToRgb(color));
}

TColor TCanvas::Pixel(int x, int y) const {
    // Reads through QImage and not through Open, so looking at a pixel converts nothing and works
    // at any depth.
    if (!image_ || image_->isNull()) return clBlack;
    x -= originX_;
    y -= originY_;
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return clBlack;
    const QRgb c = image_->pixel(x, y);
    return RGBToColor(qRed(c), qGreen(c), qBlue(c));
}

namespace {

QFont CanvasFont(int fontSize) {
    QFont font;
    // Set in pixels, so the size does not follow the screen's resolution: 8 points are 10.67,
    // rounded to 11 pixels. Sizes of zero or less become 1 pixel.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize * 96.0 / 72.0))));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QString FromUtf8(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

int TCanvas::TextWidth(const std::string& utf8) const {
    if (utf8.empty()) return 0;
    return QFontMetrics(CanvasFont(FontSize)).horizontalAdvance(FromUtf8(utf8));
}

int TCanvas::TextHeight() const { return QFontMetrics(CanvasFont(FontSize)).height(); }

int LabelCharWidth(int fontSize) {
    // This width is not stored, so a call made once the application exists still measures the
    // font.
    if (!QGuiApplication::instance()) return 7;
    // Asked at every point of a growing graph: measured once per size.
    thread_local std::array<int, 64> known{};
    // Sizes outside 0 to 63 share an end slot with another size, so for them the table is neither
    // read nor written: 100 falls on slot 63 and is measured at every call.
    const std::size_t slot = static_cast<std::size_t>(std::clamp(fontSize, 0, 63));
    if (known[slot] > 0 && slot == static_cast<std::size_t>(fontSize)) return known[slot];
    const QFontMetrics metrics(CanvasFont(fontSize));
    // Starting at 1 keeps a measured width above 0, the mark of a slot not filled yet.
    int widest = 1;
    for (const QChar c : QStringLiteral("0123456789-.,")) widest = std::max(widest, metrics.horizontalAdvance(c));
    if (slot == static_cast<std::size_t>(fontSize)) known[slot] = widest;
    return widest;
}

void TCanvas::TextOut(int x, int y, const std::string& utf8) {
    if (!image_ || image_->isNull() || utf8.empty()) return;
    // Once a batch holds the pixels the image is 32 bits deep already, so this does not replace
    // the data under them.
    if (image_->depth() != 32) *image_ = image_->convertToFormat(QImage::Format_RGB32);
    const QString text = FromUtf8(utf8);
    const QFont font = CanvasFont(FontSize);
    const QFontMetrics metrics(font);
    // The same measures as TextWidth and TextHeight, so a caller can lay out around the text
    // beforehand.
    const QRect box(x - originX_, y - originY_, metrics.horizontalAdvance(text), metrics.height());
    QPainter p(image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    p.fillRect(box, QColor(ToRgb(BrushColor)));
    p.setPen(QColor(ToRgb(FontColor)));
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void TCanvas::Draw(int x, int y, const QImage& source) {
    const Surface s = Open();
    if (!s || source.isNull()) return;
    // Whole pixel words are copied, with no blending: a transparent source pixel replaces what was
    // there.
    const QImage src = source.depth() == 32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const long long left = static_cast<long long>(x) - originX_;
    const long long top = static_cast<long long>(y) - originY_;
    const long long l = std::max<long long>(0, left);
    // A source 10 wide drawn at x = -3 gives left -3, l 0 and r 7, so its columns 3 to 9 are
    // copied.
    const long long r = std::min<long long>(s.width, left + src.width());
    if (l >= r) return;
    for (long long row = std::max<long long>(0, top); row < std::min<long long>(s.height, top + src.height()); ++row) {
        const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(static_cast<int>(row - top)));
        QRgb* to = reinterpret_cast<QRgb*>(s.bits + row * s.stride);
        std::copy(from + (l - left), from + (r - left), to + l);
    }
}

void SaveBitmapFile(const QImage& image, const std::filesystem::path& path) {
    // The picture is encoded in memory first, so a failure there raises the error before the file
    // is touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "BMP"))
        throw IOError("Не удалось сохранить рисунок в файл «" + path.string() + "»: рисунка нет");
    SaveFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace platform
