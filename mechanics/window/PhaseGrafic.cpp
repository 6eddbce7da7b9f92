#include "mechanics/window/PhaseGrafic.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace mechanics {

using platform::Round;

TPhaseGraficForm::TPhaseGraficForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("PhaseGraficForm"));
    resize(564, 417);
    PaintBox1 = new platform::TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->Background = palette().color(QPalette::Button);
    PaintBox1->setGeometry(0, 0, 564, 417);
    b = QImage(564, 417, QImage::Format_RGB32);
    b.fill(Qt::white);
    PaintBox1->OnPaint = [this](QPainter& p) { p.drawImage(0, 0, Shown()); };
    Xmax = 564;
    Ymax = 417;
    redraw_.setSingleShot(true);
    redraw_.setInterval(0);
    connect(&redraw_, &QTimer::timeout, this, [this] { Flush(); });
}

std::string TPhaseGraficForm::CaptionX() const {
    return Captions == TPhaseCaptions::Angle ? "угол, гр" : "Смещение, м";
}

std::string TPhaseGraficForm::CaptionY() const {
    return Captions == TPhaseCaptions::Angle ? "угловая скорость, гр/с" : "Скорость, м/с";
}

void TPhaseGraficForm::AddGraficPoint(Extended x, Extended y) {
    if (y < MinValue) MinValue = y;
    if (y > MaxValue) MaxValue = y;
    if (x < MinValueX) MinValueX = x;
    if (x > MaxValueX) MaxValueX = x;
    Points.Append(x, y);
    if (std::fabs(MaxValue - MinValue) < 1e-8) {
        const Extended m = (MaxValue + MinValue) / 2;
        MaxValue = 1.5 * m;
        MinValue = 0.5 * m;
    }
    Xmax = PaintBox1->width();
    Ymax = PaintBox1->height();
    dirty_ = true;
    if (!redraw_.isActive()) redraw_.start();
}

void TPhaseGraficForm::DisposeGraficData() {
    Points.Clear();
    drawn_.valid = false;
}

int TPhaseGraficForm::Px(Extended v) const {
    const Extended p = (v - MinValueX) * Xmax / (MaxValueX - MinValueX);
    if (!(p > -1e7)) return -10000000;
    if (!(p < 1e7)) return 10000000;
    return static_cast<int>(Round(p));
}

int TPhaseGraficForm::Py(Extended v) const {
    const Extended p = (MaxValue - v) * Ymax / (MaxValue - MinValue);
    if (!(p > -1e7)) return -10000000;
    if (!(p < 1e7)) return 10000000;
    return static_cast<int>(Round(p));
}

void TPhaseGraficForm::RenderAll() {
    const QSize s = PaintBox1->size();
    if (s.isEmpty()) return;
    if (b.size() != s) b = QImage(s, QImage::Format_RGB32);
    platform::TCanvas cv(&b);
    platform::TCanvas::Batch batch(cv);
    cv.SetColors(platform::clBlack, platform::clWhite);
    cv.PenWidth = 1;
    GuardFlatRange(MinValue, MaxValue, 10, 5);
    // An empty horizontal range gets the same guard (no starting range was
    // given before the first point).
    GuardFlatRange(MinValueX, MaxValueX, 10, 5);
    cv.Rectangle(0, 0, b.width(), b.height());
    drawn_ = {MinValueX, MaxValueX, MinValue, MaxValue, s, 0, false};
    if (!(MaxValueX > MinValueX) || !(MaxValue > MinValue) || !std::isfinite(MaxValueX - MinValueX) ||
        !std::isfinite(MaxValue - MinValue))
        return;
    if (!WithoutLegend) {
        cv.FontSize = 8;
        const int y0 = Py(0);
        cv.Line(0, y0, Xmax, y0);
        // Its left end 43 pixels from the right, moved left where the text
        // is longer ("угол, гр" ran past the window's edge).
        cv.TextOut(std::min(Xmax - 43, Xmax - 2 - cv.TextWidth(CaptionX())), y0 + 5, CaptionX());
        const int x0 = Px(0);
        cv.Line(x0, 0, x0, Ymax);
        // Right of the axis where it fits, else left of it, else ending at
        // the window's edge: in a small window it ran past that edge.
        const int captionY = cv.TextWidth(CaptionY());
        const int atY = x0 + 5 + captionY <= Xmax - 2 ? x0 + 5
                        : x0 - 5 - captionY >= 2     ? x0 - 5 - captionY
                                                      : std::max(2, Xmax - 2 - captionY);
        cv.TextOut(atY, 10, CaptionY());
        // Ticks at round values, as many as their numbers stand apart,
        // none written over another or over the captions.
        cv.FontSize = 6;
        const int h = cv.TextHeight(), gap = cv.TextWidth("00");
        const common::TAxisMarks xs = common::RoundMarks(MinValueX, MaxValueX, Xmax / (cv.TextWidth("-00.00") + gap) + 1);
        int freeFrom = std::numeric_limits<int>::min();
        const int captionX = std::min(Xmax - 43, Xmax - 2 - cv.TextWidth(CaptionX()));
        for (const Extended v : xs.Values) {
            if (v == 0) continue;
            const std::string text = FixedLabel(v, xs.Decimals);
            const int left = Px(v) - cv.TextWidth(text) / 2;
            cv.Line(Px(v), y0 - 2, Px(v), y0 + 2);
            // A number cut by the window's left edge is left out.
            if (left < 2 || left < freeFrom || (left + cv.TextWidth(text) > captionX - 2 && left < Xmax)) continue;
            cv.TextOut(left, y0 + 8, text);
            freeFrom = left + cv.TextWidth(text) + gap / 2;
        }
        const common::TAxisMarks ys = common::RoundMarks(MinValue, MaxValue, Ymax / (h + 6) + 1);
        for (const Extended v : ys.Values) {
            if (v == 0) continue;
            cv.Line(x0 - 2, Py(v), x0 + 3, Py(v));
            const int top = Py(v) - h / 2;
            if (top < 10 + h + 2 || top + h > Ymax || (top < y0 + 5 + h + 4 && top + h > y0 - 2)) continue;
            // Right of the axis where the number ends inside, else left of it.
            const std::string text = FixedLabel(v, ys.Decimals);
            const int width = cv.TextWidth(text);
            const int at = x0 + 8 + width <= Xmax - 2 ? x0 + 8 : x0 - 6 - width;
            if (at >= 2) cv.TextOut(at, top, text);
        }
        cv.FontSize = 8;
    }
    drawn_.valid = true;
    DrawSegments(0);
}

void TPhaseGraficForm::DrawSegments(std::size_t from) {
    const std::size_t n = Points.Size();
    if (n < 2) {
        drawn_.points = n;
        return;
    }
    platform::TCanvas cv(&b);
    platform::TCanvas::Batch batch(cv);
    cv.PenColor = GraficColor;
    cv.PenWidth = std::max(GraficLineTol, 1);
    cv.MoveTo(Px(Points.X(from)), Py(Points.Y(from)));
    for (std::size_t i = from; i < n; ++i) cv.LineTo(Px(Points.X(i)), Py(Points.Y(i)));
    drawn_.points = n;
}

void TPhaseGraficForm::DrawPicture() {
    dirty_ = false;
    // Ranges only grow: while they and the size stay, the bitmap already
    // holds the curve up to the last drawn point.
    const bool same = drawn_.valid && drawn_.size == PaintBox1->size() && b.size() == PaintBox1->size() &&
                      drawn_.minX == MinValueX && drawn_.maxX == MaxValueX && drawn_.minY == MinValue &&
                      drawn_.maxY == MaxValue && drawn_.points >= 1 && drawn_.points <= Points.Size();
    if (Points.Size() < 2) HoldShownPicture();
    if (same)
        DrawSegments(drawn_.points - 1);
    else
        RenderAll();
    if (Points.Size() >= 2) {
        live_ = true;
        PaintBox1->update();
    }
}

void TPhaseGraficForm::HoldShownPicture() {
    if (!live_) return;
    PaintBox1->Canvas = b.copy();
    live_ = false;
}

void TPhaseGraficForm::Flush() {
    redraw_.stop();
    if (dirty_) DrawPicture();
}

void TPhaseGraficForm::ResizePicture() {
    PaintBox1->setGeometry(0, 0, width(), height());
    Xmax = PaintBox1->width();
    Ymax = PaintBox1->height();
    dirty_ = false;
    RenderAll();
    live_ = true;
    PaintBox1->update();
}

void TPhaseGraficForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizePicture();
}

void TPhaseGraficForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ResizePicture();
}

}  // namespace mechanics
