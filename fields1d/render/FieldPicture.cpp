/*
 * Draws a field as a curve in a labelled grid, and its saved history as a colour map, into an
 * image the caller owns. `SetMargins` turns the picture size and the label width into the geometry
 * that `DrawFieldPicture` reads, so it has to run first and again after a resize. Both pictures
 * place values between the model's MinValue and MaxValue without working that range out anew; only
 * the curve picture may change it, when it has collapsed.
 */
#include "fields1d/render/FieldPicture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Functions.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace fields1d {

using platform::Round;

// Short texts are padded on the left, so "5" becomes " 5".
std::string FixedLabel(Extended v, int decimals) {
    std::string s = platform::FormatFixed(v, decimals);
    if (s.size() < 2) s.insert(0, 2 - s.size(), ' ');
    return s;
}

void SetMargins(TPictureGeometry& g, const TFieldModel& m, int w, int h) {
    // The left margin follows the widest part of the scale: a label width of 40 in a picture 500
    // wide gives LeftBond 45 and leaves Xmax = 450.
    g.LeftBond = m.CalcLabelWidth(platform::LabelCharWidth(), g.KolvoZnakovY, m.MaxValue, m.MinValue) + 5;
    g.UpBond = 5;
    g.RightBond = 5;
    g.DownBond = 20;
    g.Xmax = w - g.LeftBond - g.RightBond;
    g.Ymax = h - g.UpBond - g.DownBond;
    g.NumberLinesAxisX = 4;
    g.NumberLinesAxisY = 4;
    g.LineTol = 2;
}

void DrawFieldPicture(QImage& b, TFieldModel& m, TPictureGeometry& g, platform::TColor curve) {
    const int W = b.width(), H = b.height();
    // The curve and the markers index the field by node, so an array shorter than the node count
    // is not drawn at all.
    if (W <= 0 || H <= 0 || m.Pole.size() < static_cast<std::size_t>(m.NumberX) + 2) return;
    platform::TCanvas cv(&b);
    platform::TCanvas::Batch batch(cv);
    cv.SetColors(platform::clBlack, platform::clWhite);
    cv.PenWidth = 1;
    // The curve's scale divides by this range, so a collapsed one is opened first. A value of 500
    // gives 495 .. 505, a value of 3 gives 0 .. 8 because the bottom is cut at zero, and a value
    // of 0 gives 0 .. 10.
    if (std::fabs(m.MaxValue - m.MinValue) < 1e-12L) {
        if (m.MinValue < 1e-8L) {
            m.MaxValue = m.MinValue + 10;
        } else {
            m.MinValue -= 5;
            m.MaxValue += 5;
            if (m.MinValue < 0) m.MinValue = 0;
        }
    }
    cv.Rectangle(0, 0, W, H);
    const int nx = g.NumberLinesAxisX + 1, ny = g.NumberLinesAxisY + 1;
    const Extended rangeX = g.MaxValueX - g.MinValueX;
    // Length labels at every second line.
    const Extended sx = static_cast<Extended>(g.Xmax) / nx;
    for (int k = 0; k <= nx; k += 2) {
        const std::string text = platform::FloatToStr(g.MinValueX + k * rangeX / nx);
        const int width = cv.TextWidth(text);
        const int x = static_cast<int>(Round(Round(k * sx) + g.LeftBond - width / 2.0L));
        // Centred on its line, but whole inside the picture.
        cv.TextOut(std::clamp(x, 1, std::max(1, W - 1 - width)), g.UpBond + g.Ymax + 2, text);
    }
    // Value labels, each with the decimals of its own magnitude.
    if (g.Ymax > 0) {
        // Skips labels when the grid lines lie closer than about 10 pixels. With ny = 5 a height
        // of 375 gives stride 1, while a height of 40 gives 50 / 40, cut to 1, and so stride 2.
        const int stride = static_cast<int>(platform::Trunc(10.0L * ny / g.Ymax)) + 1;
        const Extended sy = static_cast<Extended>(g.Ymax) / ny;
        for (int k = 0; k <= ny; k += stride) {
            const Extended v = m.MinValue + k * (m.MaxValue - m.MinValue) / ny;
            // Overwrites the decimals found by `SetMargins`; after the loop the geometry holds
            // those of the last label drawn.
            g.KolvoZnakovY = common::DecimalsForMagnitude(v);
            cv.TextOut(2, H - g.DownBond - static_cast<int>(Round(k * sy)), FixedLabel(v, g.KolvoZnakovY));
        }
    }
    cv.Rectangle(g.LeftBond, g.UpBond, W - g.RightBond, H - g.DownBond);
    // The dashed grid: three pixels on, three off.
    const platform::TColor grey = 0x808080;
    for (int k = 1; k <= g.NumberLinesAxisX; ++k) {
        const int x = static_cast<int>(Round(static_cast<Extended>(k) * g.Xmax / nx)) + g.LeftBond;
        for (int j = 1; j <= g.Ymax; ++j)
            if (j % 6 >= 1 && j % 6 <= 3) cv.SetPixel(x, g.UpBond + j, grey);
    }
    for (int k = 1; k <= g.NumberLinesAxisY; ++k) {
        const int y = static_cast<int>(Round(static_cast<Extended>(k) * g.Ymax / ny)) + g.UpBond;
        for (int j = 1; j <= g.Xmax; ++j)
            if (j % 6 >= 1 && j % 6 <= 3) cv.SetPixel(g.LeftBond + j, y, grey);
    }
    // An empty length range would make `X` divide by zero, so the picture ends with its frame,
    // labels and grid.
    if (!(rangeX != 0)) return;
    // Node 1 lies at length 0. With dx 0.005, a range of 0 .. 1 and Xmax 450, node 101 lies at 0.5
    // and lands 225 pixels right of LeftBond.
    const auto X = [&](int i) {
        return static_cast<int>(Round(((i - 1) * m.dx - g.MinValueX) * g.Xmax / rangeX)) + g.LeftBond;
    };
    // Markers are numbered from 1 and drawn before the curve, which therefore stays on top.
    for (int k = 1; k <= m.NumberGraficPoints; ++k) {
        cv.PenColor = m.GraficColors[k];
        cv.PenWidth = 1;
        const int x = X(m.CoordinatesGraficPoints[k]);
        cv.Line(x, g.UpBond + 1, x, H - g.DownBond - 1);
    }
    cv.PenColor = curve;
    cv.PenWidth = g.LineTol;
    const Extended scale = g.Ymax / (m.MaxValue - m.MinValue);
    const auto Y = [&](int i) {
        // Rows count downwards, so MaxValue falls on UpBond and MinValue on UpBond + Ymax. The
        // negated test below also catches NaN, which has no valid conversion to int.
        const Extended y = (m.MaxValue - m.Pole[i]) * scale;
        // Far outside the picture a value is drawn at a far edge.
        if (!(std::fabs(y) < 1e8L)) return y > 0 ? 100000000 + g.UpBond : -100000000;
        return static_cast<int>(Round(y)) + g.UpBond;
    };
    cv.MoveTo(X(1), Y(1));
    for (int i = 2; i <= m.NumberX; ++i) cv.LineTo(X(i), Y(i));
}

void DrawColorHistory(QImage& b, const TFieldModel& m, int typePalitra) {
    b.fill(Qt::black);
    // The rows are written as 32-bit pixels, so an image of another format is left black.
    if (b.format() != QImage::Format_RGB32 && b.format() != QImage::Format_ARGB32) return;
    const int nodes = std::min(m.NumberX, m.History.Nodes());
    const int count = m.NumberSavedInHistory();
    const Extended lo = m.MinValue, hi = m.MaxValue;
    const int W = b.width(), H = b.height();
    if (count == 0 || nodes <= 0) {
        // History is saved from the moment a history window opens: nothing
        // to show until the run goes on.
        QPainter p(&b);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, W, H), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(kEmptyHistory));
        return;
    }
    // Each moment two rows down; the nodes spread over the whole width.
    std::vector<int> column(static_cast<std::size_t>(W));
    // The node of each column is worked out once for all rows. With 200 nodes on 600 columns,
    // column 599 gives 119800 / 600, cut to 199, so the index stays below `nodes`; the wide
    // product cannot overflow.
    for (int x = 0; x < W; ++x)
        column[static_cast<std::size_t>(x)] = static_cast<int>(static_cast<long long>(x) * nodes / W);
    for (int t = 1; t <= count && 2 * (t - 1) < H; ++t) {
        const Extended* row = m.History.Moment(t);
        QRgb* r0 = reinterpret_cast<QRgb*>(b.scanLine(2 * (t - 1)));
        // With an odd height the last moment may have one row only: for H = 5, t = 3 fills row 4
        // and has no row 5.
        QRgb* r1 = 2 * t - 1 < H ? reinterpret_cast<QRgb*>(b.scanLine(2 * t - 1)) : nullptr;
        int last = -1;
        QRgb rgb = 0;
        for (int x = 0; x < W; ++x) {
            const int i = column[static_cast<std::size_t>(x)];
            // Neighbouring columns often share a node, so the palette is asked only when the node
            // changes.
            if (i != last) {
                const Extended v = row[i];
                // Values off the scale take the end colours. When lo equals hi, one of the first
                // two tests catches every number, so the division by zero is not reached.
                const Extended a = v <= lo ? 0 : v >= hi ? 1 : (v - lo) / (hi - lo);
                common::PaletteColor c;
                common::ValueToPaletteColor(typePalitra, c, a);
                rgb = qRgb(c.r, c.g, c.b);
                last = i;
            }
            r0[x] = rgb;
            if (r1) r1[x] = rgb;
        }
    }
}

}  // namespace fields1d
