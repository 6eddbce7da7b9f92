/*
 * Collects the points of several curves and paints them with axis labels, a dashed grid and a
 * colour key into a bitmap. Adding a point stores it, widens the ranges shared by the curves and
 * updates its curve's run extremes; nothing is drawn then. A redraw derives margins from the
 * ranges, picks round axis marks, draws frame and grid, and then walks the curves one pixel column
 * at a time. Margins must be set before the picture, because drawing starts from their plot size
 * and may still correct the left margin; the window keeps that order.
 */
#include "common/qt/PointGrafic2.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "common/Functions.h"
#include "common/qt/PointGrafic.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace common {

using platform::Round;

// Slot 0 is unused and slots 6 to 20 keep one and the same zero-initialised colour, so an owner
// showing more than five curves sets the others itself.
TPlot2Settings::TPlot2Settings() {
    GraficColors[1] = 0x0000FF;
    GraficColors[2] = 0xFF0000;
    GraficColors[3] = 0x008000;
    GraficColors[4] = 0xFFFF00;
    GraficColors[5] = 0x787878;
}

void TPointGrafic2Data::AddGraficPoint(Extended x, Extended y, int n) {
    if (n < 1 || n > MaxGrafics2) return;
    if (y < MinValue) MinValue = y;
    if (y > MaxValue) MaxValue = y;
    if (x < MinValueX) MinValueX = x;
    if (x > MaxValueX) MaxValueX = x;
    auto& c = Curves[n];
    // Compared with the previous point only; equal x still counts as sorted. Once set, the flag
    // stays until the curve is disposed of, since one step back already rules out the column
    // search in DrawPicture.
    if (!c.empty() && x < c.back().ValueX) Unsorted[n] = true;
    const std::size_t k = c.size();
    c.push_back({x, y});
    auto& runs = Runs[n];
    // Run r covers points 16r to 16r + 15, so point 32 opens run 2. Curves and Runs must grow
    // together: DrawPicture finds a run by dividing a point's index by kRun.
    if (k % kRun == 0) {
        runs.push_back({k, k});
    } else {
        TRunBounds& r = runs.back();
        if (y < c[r.Lowest].ValueY) r.Lowest = k;
        if (y > c[r.Highest].ValueY) r.Highest = k;
    }
}

// Handles curves 1 to NumberGrafics, a count the owner sets, as adding points does not change it.
// The ranges keep their values, so later points can only widen them.
void TPointGrafic2Data::DisposeGraficData() {
    for (int n = 1; n <= std::min(NumberGrafics, MaxGrafics2); ++n) {
        Curves[n].clear();
        Curves[n].shrink_to_fit();
        Unsorted[n] = false;
        Runs[n].clear();
    }
}

namespace {
// Label width of the phase-plot window: decimals from the range.
int RangeLabelWidth(int w, int& decimals, Extended a, Extended b) {
    // Such a range has no usable decade: the width is 0 and the caller's decimals stay as they
    // were.
    if (std::fabs(b - a) <= 1e-8L) return 0;
    const Extended d = std::log10(std::fabs(b - a));
    // A wider range needs fewer decimals: a range of 50 has d of about 1.7 and gets 2, a range of
    // 4 has d of about 0.6 and gets 3.
    if (d > 3)
        decimals = 0;
    else if (d > 2)
        decimals = 1;
    else if (d > 1)
        decimals = 2;
    else if (d > 0)
        decimals = 3;
    else if (d > -1)
        decimals = 4;
    else if (d > -2)
        decimals = 5;
    else if (d > -3)
        decimals = 6;
    else if (d > -4)
        decimals = 7;
    else if (d > -5)
        decimals = 8;
    const auto len = [decimals](Extended x) {
        return std::max<std::size_t>(2, platform::FormatFixed(x, decimals).size());
    };
    return w * static_cast<int>(std::max(len(a), len(b)));
}

std::string Fixed2(Extended v, int decimals) {
    std::string s = platform::FormatFixed(v, decimals);
    if (s.size() < 2) s.insert(0, 2 - s.size(), ' ');
    return s;
}
}  // namespace

void TPointGrafic2Data::SetMargins(int width, int height) {
    // A constant curve gets a range around its value: 4 becomes 2 .. 6. A constant 0 stays 0 .. 0
    // here and is opened to 0 .. 10 by DrawPicture. The new bounds are stored, not just used for
    // this picture.
    if (std::fabs(MaxValue - MinValue) < 1e-8L) {
        const Extended m = (MaxValue + MinValue) / 2;
        MaxValue = 1.5L * m;
        MinValue = 0.5L * m;
    }
    // Provisional, at 6 pixels a character; DrawPicture replaces it, and Xmax with it, once it has
    // measured the real value labels.
    LeftBond = RangeLabelWidth(6, KolvoZnakovY, MinValue, MaxValue) + 5;
    UpBond = 5;
    RightBond = Settings.Key ? Settings.KeyBond : 5;
    DownBond = 20;
    Xmax = width - LeftBond - RightBond;
    Ymax = height - UpBond - DownBond;
}

void TPointGrafic2Data::DrawPicture(QImage& b) {
    const int W = b.width(), H = b.height();
    if (W <= 0 || H <= 0) return;
    platform::TCanvas cv(&b);
    platform::TCanvas::Batch batch(cv);
    cv.SetColors(platform::clBlack, platform::clWhite);
    cv.PenWidth = 1;
    if (std::fabs(MaxValue - MinValue) < 1e-12L) {
        if (MinValue < 1e-8L) {
            MaxValue = MinValue + 10;
        } else {
            MinValue -= 5;
            MaxValue += 5;
            if (MinValue < 0) MinValue = 0;
        }
    }
    cv.Rectangle(0, 0, W, H);
    // Marked at round values, as many as their labels leave room for whole
    // and apart; the curves drawn over a range with a margin, so that a
    // constant one lies inside the frame.
    QFont font;
    // Points to pixels at 96 dpi, so 9 points give 12 pixels. The lower limit of 1 is there
    // because Qt accepts only positive pixel sizes.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(cv.FontSize * 96.0 / 72.0))));
    const QFontMetrics metrics(font);
    const auto textWidth = [&](const std::string& t) { return metrics.horizontalAdvance(QString::fromStdString(t)); };
    const int labelHeight = metrics.height();
    // Before the first point the start bounds are inverted, maximum below minimum; then there are
    // no value marks and row() is not called.
    const bool haveY = Ymax > 0 && MaxValue >= MinValue;
    const auto [lo, hi] = haveY ? ShownRange(MinValue, MaxValue) : std::pair<Extended, Extended>(MinValue, MaxValue);
    // One mark per label height plus 4 pixels: with Ymax 295 and labels 14 high, at most 295 / 18
    // + 1 = 17.
    const TAxisMarks values = haveY ? RoundMarks(lo, hi, Ymax / (labelHeight + 4) + 1) : TAxisMarks{};
    const auto valueText = [&](Extended v) { return Fixed2(v, values.Decimals); };
    int widest = 0;
    for (const Extended v : values.Values) widest = std::max(widest, textWidth(valueText(v)));
    // Must come before the time marks and column(), which both depend on the final LeftBond and
    // Xmax.
    if (!values.Values.empty()) {
        LeftBond = widest + 6;
        Xmax = W - LeftBond - RightBond;
    }
    const auto timeText = [&](Extended t, int decimals) {
        return Settings.LabelX ? Settings.LabelX(t) : platform::FormatFixed(t, decimals);
    };
    TAxisMarks times;
    // Labels are measured at a fine step first, because their length depends on the decimals; the
    // longest then limits the final count. With Xmax 494, longest 30 and gap 12 that is 494 / 42 +
    // 1 = 12 marks.
    if (MaxValueX > MinValueX && Xmax > 0) {
        const int gap = textWidth("00");
        const TAxisMarks fine = RoundMarks(MinValueX, MaxValueX, Xmax / (gap * 2) + 1);
        int longest = 0;
        for (const Extended t : fine.Values) longest = std::max(longest, textWidth(timeText(t, fine.Decimals)));
        times = RoundMarks(MinValueX, MaxValueX, Xmax / (longest + gap) + 1);
    }
    // Divides by the time range, so it is called only for marks in times, which exist only when
    // that range is positive.
    const auto column = [&](Extended t) {
        return LeftBond + static_cast<int>(Round((t - MinValueX) * Xmax / (MaxValueX - MinValueX)));
    };
    const auto row = [&](Extended v) { return UpBond + static_cast<int>(Round((hi - v) * Ymax / (hi - lo))); };
    // Left edge still free for a label. A label pushed inwards at the border may meet its
    // neighbour; the later one is then left out, while its grid line is still drawn.
    int freeFrom = std::max(1, LeftBond - 2);
    for (const Extended t : times.Values) {
        const std::string text = timeText(t, times.Decimals);
        const int width = textWidth(text);
        const int left = std::clamp(column(t) - width / 2, std::max(1, LeftBond - 2), std::max(1, W - 1 - width));
        if (left < freeFrom) continue;
        cv.TextOut(left, UpBond + Ymax + 2, text);
        freeFrom = left + width + labelHeight / 2;
    }
    for (const Extended v : values.Values)
        cv.TextOut(2, std::clamp(row(v) - labelHeight / 2, 1, std::max(1, H - 1 - labelHeight)), valueText(v));
    cv.Rectangle(LeftBond, UpBond, W - RightBond, H - DownBond);
    if (Settings.Key)
        for (int n = 1; n <= std::min(NumberGrafics, MaxGrafics2); ++n) {
            cv.SetColors(Settings.GraficColors[n], Settings.GraficColors[n]);
            cv.Rectangle(W - RightBond + 5, 20 * n, W - RightBond + 12, 20 * n + 7);
            // Back to white before the number, or the brush would keep the swatch's colour.
            cv.BrushColor = platform::clWhite;
            cv.TextOut(W - RightBond + 17, 20 * n - 3, platform::IntToStr(n));
        }
    cv.SetColors(platform::clBlack, platform::clWhite);
    const platform::TColor grey = 0x808080;
    for (const Extended t : times.Values) {
        const int x = column(t);
        if (x <= LeftBond || x >= LeftBond + Xmax) continue;
        // Three pixels on, three off: j = 1 to 3, 7 to 9 and so on. Marks on the frame itself were
        // skipped above.
        for (int j = 1; j <= Ymax; ++j)
            if (j % 6 >= 1 && j % 6 <= 3) cv.SetPixel(x, UpBond + j, grey);
    }
    for (const Extended v : values.Values) {
        const int y = row(v);
        if (y <= UpBond || y >= UpBond + Ymax) continue;
        for (int j = 1; j <= Xmax; ++j)
            if (j % 6 >= 1 && j % 6 <= 3) cv.SetPixel(LeftBond + j, y, grey);
    }
    const Extended rx = MaxValueX - MinValueX, ry = hi - lo;
    // With no points, or all at one x, the picture ends here with frame and labels; the scales
    // below would divide by zero. Written negated so that a NaN range stops here too.
    if (!(rx > 0) || !(ry > 0)) return;
    const Extended kx = Xmax / rx, ky = Ymax / ry;
    for (int n = 1; n <= std::min(NumberGrafics, MaxGrafics2); ++n) {
        const auto& c = Curves[n];
        if (c.size() < 2) continue;
        cv.PenColor = Settings.GraficColors[n];
        cv.PenWidth = 1;
        // Points falling into one pixel column are joined by one vertical
        // stroke from their lowest to their highest: the same pixels as the
        // line through all of them, in a few strokes per column.
        const auto px = [&](const TPoint& p) {
            return static_cast<int>(Round((p.ValueX - MinValueX) * kx)) + LeftBond;
        };
        const auto py = [&](const TPoint& p) {
            const Extended y = (hi - p.ValueY) * ky;
            // Limits the value before it is converted to int, where a huge one would overflow; NaN
            // also takes this branch.
            if (!(std::fabs(y) < 1e8L)) return y > 0 ? 100000000 : -100000000;
            return static_cast<int>(Round(y)) + UpBond;
        };
        // The pixel row falls as the value rises, so a column's highest and
        // lowest pixels are those of its smallest and largest values.
        const bool sorted = !Unsorted[n];
        std::size_t i = 0;
        cv.MoveTo(px(c[0]), py(c[0]));
        bool first = true;
        while (i < c.size()) {
            const int x = px(c[i]);
            std::size_t lo = i, hi = i;
            std::size_t j = i + 1;
            if (sorted) {
                // The column's end by galloping and halving: the pixel
                // column grows with x, so it is found in a few mappings.
                std::size_t in = i, out = i + 1, step = 1;
                // Point `in` lies in the column; `out` runs over i + 1, i + 2, i + 4 and so on
                // until it is past it or at the curve's end. For 100 points in a long curve the
                // search stops between i + 64 and i + 128, and halving finds i + 100.
                while (out < c.size() && px(c[out]) == x) {
                    in = out;
                    step *= 2;
                    out = std::min(c.size(), i + step);
                }
                while (out - in > 1) {
                    const std::size_t mid = in + (out - in) / 2;
                    (px(c[mid]) == x ? in : out) = mid;
                }
                j = out;
                Extended vmin = c[i].ValueY, vmax = vmin;
                const auto take = [&](std::size_t low, std::size_t high) {
                    if (c[low].ValueY < vmin) {
                        vmin = c[low].ValueY;
                        lo = low;
                    }
                    if (c[high].ValueY > vmax) {
                        vmax = c[high].ValueY;
                        hi = high;
                    }
                };
                std::size_t k = i + 1;
                // Single points up to a run boundary, then whole runs by their stored extremes,
                // then the rest. For i = 10 and j = 50: points 11 to 15, runs 1 and 2, points 48
                // and 49.
                for (; k < j && k % kRun != 0; ++k) take(k, k);
                for (; k + kRun <= j; k += kRun) take(Runs[n][k / kRun].Lowest, Runs[n][k / kRun].Highest);
                for (; k < j; ++k) take(k, k);
            } else {
                // Only consecutive points are grouped; a curve that comes back to this column
                // later starts a new group there.
                for (; j < c.size(); ++j) {
                    if (px(c[j]) != x) break;
                    if (c[j].ValueY < c[lo].ValueY) lo = j;
                    if (c[j].ValueY > c[hi].ValueY) hi = j;
                }
            }
            // Skipped for the first group, where MoveTo has already placed the pen.
            if (!first) cv.LineTo(x, py(c[i]));
            first = false;
            if (j - i > 1) {
                // Values 3, 9, 1, 5 are drawn 3 to 9 to 1 to 5. Ending at the last point matters:
                // the line to the next column starts there.
                cv.LineTo(x, py(c[hi]));
                cv.LineTo(x, py(c[lo]));
                cv.LineTo(x, py(c[j - 1]));
            }
            i = j;
        }
    }
}

TPointGraficForm2::TPointGraficForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("PointGraficForm2"));
    setWindowTitle(QStringLiteral("Графики по времени в выбранных точках"));
    resize(569, 320);
    PaintBox1 = new platform::TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(0, 0, 569, 320);
    PaintBox1->Background = Qt::white;
}

void TPointGraficForm2::DrawPicture() {
    const QSize s = PaintBox1->size();
    if (s.isEmpty()) return;
    // The bitmap is reallocated only when the size changes; otherwise the old one is drawn over.
    if (PaintBox1->Canvas.size() != s) PaintBox1->Canvas = QImage(s, QImage::Format_RGB32);
    Data.SetMargins(s.width(), s.height());
    Data.DrawPicture(PaintBox1->Canvas);
    PaintBox1->update();
}

void TPointGraficForm2::resizeEvent(QResizeEvent* event) {
    // The paint box is resized first, since DrawPicture takes the picture size from it.
    PaintBox1->setGeometry(0, 0, event->size().width(), event->size().height());
    DrawPicture();
    QWidget::resizeEvent(event);
}

}  // namespace common
