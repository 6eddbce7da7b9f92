#include "common/qt/PointGrafic2.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "common/Functions.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace common {

using platform::Round;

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
    Curves[n].push_back({x, y});
}

void TPointGrafic2Data::DisposeGraficData() {
    for (int n = 1; n <= std::min(NumberGrafics, MaxGrafics2); ++n) {
        Curves[n].clear();
        Curves[n].shrink_to_fit();
    }
}

namespace {
// Label width of the phase-plot window: decimals from the range.
int RangeLabelWidth(int w, int& decimals, Extended a, Extended b) {
    if (std::fabs(b - a) <= 1e-8L) return 0;
    const Extended d = std::log10(std::fabs(b - a));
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
    if (std::fabs(MaxValue - MinValue) < 1e-8L) {
        const Extended m = (MaxValue + MinValue) / 2;
        MaxValue = 1.5L * m;
        MinValue = 0.5L * m;
    }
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
    const int nx = NumberLinesAxisX + 1, ny = NumberLinesAxisY + 1;
    const bool haveX = MaxValueX >= MinValueX;
    if (haveX)
        for (int k = 0; k <= nx; k += 2) {
            const std::string text = platform::FloatToStr(MinValueX + k * (MaxValueX - MinValueX) / nx);
            const int x = static_cast<int>(
                Round(Round(static_cast<Extended>(k) * Xmax / nx) + LeftBond - 6.0L * text.size() / 2));
            cv.TextOut(x, UpBond + Ymax + 2, text);
        }
    if (Ymax > 0 && MaxValue >= MinValue) {
        const int stride = static_cast<int>(platform::Trunc(10.0L * ny / Ymax)) + 1;
        for (int k = 0; k <= ny; k += stride) {
            const Extended v = MinValue + k * (MaxValue - MinValue) / ny;
            if (Settings.LabelOwnDecimals) KolvoZnakovY = common::DecimalsForMagnitude(v);
            cv.TextOut(2, H - DownBond - static_cast<int>(Round(static_cast<Extended>(k) * Ymax / ny)),
                       Fixed2(v, KolvoZnakovY));
        }
    }
    cv.Rectangle(LeftBond, UpBond, W - RightBond, H - DownBond);
    if (Settings.Key)
        for (int n = 1; n <= std::min(NumberGrafics, MaxGrafics2); ++n) {
            cv.SetColors(Settings.GraficColors[n], Settings.GraficColors[n]);
            cv.Rectangle(W - RightBond + 5, 20 * n, W - RightBond + 12, 20 * n + 7);
            cv.BrushColor = platform::clWhite;
            cv.TextOut(W - RightBond + 17, 20 * n - 3, platform::IntToStr(n));
        }
    cv.SetColors(platform::clBlack, platform::clWhite);
    const platform::TColor grey = 0x808080;
    for (int k = 1; k <= NumberLinesAxisX; ++k) {
        const int x = static_cast<int>(Round(static_cast<Extended>(k) * Xmax / nx)) + LeftBond;
        for (int j = 1; j <= Ymax; ++j)
            if (j % 6 >= 1 && j % 6 <= 3) cv.SetPixel(x, UpBond + j, grey);
    }
    for (int k = 1; k <= NumberLinesAxisY; ++k) {
        const int y = static_cast<int>(Round(static_cast<Extended>(k) * Ymax / ny)) + UpBond;
        for (int j = 1; j <= Xmax; ++j)
            if (j % 6 >= 1 && j % 6 <= 3) cv.SetPixel(LeftBond + j, y, grey);
    }
    const Extended rx = MaxValueX - MinValueX, ry = MaxValue - MinValue;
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
            const Extended y = (MaxValue - p.ValueY) * ky;
            if (!(std::fabs(y) < 1e8L)) return y > 0 ? 100000000 : -100000000;
            return static_cast<int>(Round(y)) + UpBond;
        };
        std::size_t i = 0;
        cv.MoveTo(px(c[0]), py(c[0]));
        bool first = true;
        while (i < c.size()) {
            const int x = px(c[i]);
            const int y0 = py(c[i]);
            int lo = y0, hi = y0, last = y0;
            std::size_t j = i + 1;
            for (; j < c.size(); ++j) {
                if (px(c[j]) != x) break;
                last = py(c[j]);
                lo = std::min(lo, last);
                hi = std::max(hi, last);
            }
            if (!first) cv.LineTo(x, y0);
            first = false;
            if (j - i > 1) {
                cv.LineTo(x, lo);
                cv.LineTo(x, hi);
                cv.LineTo(x, last);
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
    if (PaintBox1->Canvas.size() != s) PaintBox1->Canvas = QImage(s, QImage::Format_RGB32);
    Data.SetMargins(s.width(), s.height());
    Data.DrawPicture(PaintBox1->Canvas);
    PaintBox1->update();
}

void TPointGraficForm2::resizeEvent(QResizeEvent* event) {
    PaintBox1->setGeometry(0, 0, event->size().width(), event->size().height());
    DrawPicture();
    QWidget::resizeEvent(event);
}

}  // namespace common
