/*
 * Collects points of a curve, fits both axes to them and draws the result into the bitmap b, which
 * the paint box shows. A new point updates the fits, goes into the store and marks the picture as
 * stale; a timer then leads through Flush to DrawPicture. That method either adds the new segments
 * to the bitmap or has RenderAll rebuild it with its axes. The drawing methods share the ranges,
 * the plot offsets and the plot size, which must be settled before values are turned into pixels.
 * The record drawn_ tells whether the bitmap still matches them.
 */
#include "mechanics/window/PhaseGrafic.h"

#include <QFont>
#include <QFontMetrics>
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
    // A single shot with no delay fires when control returns to the event loop, so a burst of
    // points added in one go costs one drawing instead of one per point.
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

// low and high hold the extent of the values themselves, while lo and hi are the axis range the
// window uses. A provisional range is replaced by the fit, a settled one is only widened, so the
// curve does not jump back and forth in scale during a run.
void TPhaseGraficForm::TAxisFit::Take(Extended v, Extended& lo, Extended& hi) {
    low = any ? std::min(low, v) : v;
    high = any ? std::max(high, v) : v;
    any = true;
    // Written as a negation so that a NaN span also counts as flat.
    if (!(high - low >= 1e-8)) {
        // Still a point: the flat-range guard draws it.
        if (provisional) {
            lo = low;
            hi = high;
        } else {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return;
    }
    // The values with a margin, so that the curve never runs along the edge;
    // a portrait about the origin keeps the zero axes in the middle.
    auto [a, z] = common::ShownRange(low, high);
    // The range is made symmetric when neither side is four or more times the other: −2…3 becomes
    // −3…3, while −1…5 stays as it is because 1 is not above 5/4.
    if (a < 0 && z > 0 && -a > z / 4 && z > -a / 4) {
        const Extended m = std::max(-a, z);
        a = -m;
        z = m;
    }
    if (provisional) {
        lo = a;
        hi = z;
        provisional = false;
    } else {
        lo = std::min(lo, a);
        hi = std::max(hi, z);
    }
}

void TPhaseGraficForm::AddGraficPoint(Extended x, Extended y) {
    x_.Take(x, MinValueX, MaxValueX);
    y_.Take(y, MinValue, MaxValue);
    Points.Append(x, y);
    if (std::fabs(MaxValue - MinValue) < 1e-8) {
        const Extended m = (MaxValue + MinValue) / 2;
        MaxValue = 1.5 * m;
        MinValue = 0.5 * m;
        // The range just made up is no extent of the data, so the next point may replace it;
        // otherwise the axis could never shrink to the real values.
        y_.provisional = true;
    }
    dirty_ = true;
    // A timer already running is left alone, since its one drawing will take in this point too.
    if (!redraw_.isActive()) redraw_.start();
}

// Clears the curve but schedules no drawing, so the old picture stays in view. A starting range
// has to be set after this call: the fresh fits are provisional, and the next point would replace
// a range set before it.
void TPhaseGraficForm::DisposeGraficData() {
    Points.Clear();
    drawn_.valid = false;
    // The ranges stay until the next run's first point fits them anew.
    x_ = TAxisFit{};
    y_ = TAxisFit{};
}

// Maps linearly onto the plot's width: with a range of −1…1 and Xmax 564, the value 0 lands on
// 282. The bounds keep far values within int, and the negated tests send a NaN to the first bound
// instead of into the conversion.
int TPhaseGraficForm::Px(Extended v) const {
    const Extended p = (v - MinValueX) * Xmax / (MaxValueX - MinValueX);
    if (!(p > -1e7)) return -10000000;
    if (!(p < 1e7)) return 10000000;
    return left_ + static_cast<int>(Round(p));
}

// Works as Px does, but from the upper end, because pixels count downwards: MaxValue lands on the
// plot's top row.
int TPhaseGraficForm::Py(Extended v) const {
    const Extended p = (MaxValue - v) * Ymax / (MaxValue - MinValue);
    if (!(p > -1e7)) return -10000000;
    if (!(p < 1e7)) return 10000000;
    return top_ + static_cast<int>(Round(p));
}

namespace {

QFontMetrics MetricsAt(int points) {
    QFont font;
    // Points become pixels at 96 per inch, so 8 points give 11 pixels and 6 points give 8.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    return QFontMetrics(font);
}

constexpr int kCaptionTop = 10;

}  // namespace

QSize TPhaseGraficForm::ReadableSize() const {
    const QFontMetrics m8 = MetricsAt(8), m6 = MetricsAt(6);
    const int h8 = m8.height(), h6 = m6.height();
    // Tested before WithoutLegend, as in RenderAll, so a numbered frame wins when both are set.
    // The sums repeat the margins of DrawNumberedFrame and must change with them: room for three
    // numbers across, and three text rows up, one of them taken by the horizontal numbers.
    if (NumberedFrame) {
        const int value = m8.horizontalAdvance(QStringLiteral("-0.00"));
        const int gap = m8.horizontalAdvance(QStringLiteral("00"));
        return {value + 6 + 3 * (value + gap) + 5, 5 + 3 * (h8 + 4)};
    }
    if (WithoutLegend) return {40, 30};
    const int label = m6.horizontalAdvance(QStringLiteral("-0.00"));
    const int captionX = m8.horizontalAdvance(QString::fromStdString(CaptionX()));
    const int captionY = m8.horizontalAdvance(QString::fromStdString(CaptionY()));
    // Across: the horizontal caption and a number each beside the middle,
    // the vertical caption whole. Up: the vertical caption and a number
    // above the middle; under it the numbers' row, the horizontal caption
    // and a number below them.
    const int half = std::max({captionX + 6, label + 10, captionY / 2 + 4});
    // These offsets mirror the ones in DrawLegend and have to be kept in step with it. The larger
    // half is doubled because the axes may cross in the middle.
    const int above = kCaptionTop + h8 + 2 + h6 + 2;
    const int below = std::max(5 + h8, 8 + h6) + 2 + h6 + 2;
    return {2 * half, 2 * std::max(above, below)};
}

void TPhaseGraficForm::DrawLegend(platform::TCanvas& cv) {
    const int W = b.width(), H = b.height();
    cv.FontSize = 8;
    // When a range does not contain zero, its axis falls outside the picture; the captions are
    // therefore clamped on their own below.
    const int y0 = Py(0), x0 = Px(0);
    cv.Line(0, y0, Xmax, y0);
    cv.Line(x0, 0, x0, Ymax);
    const int h8 = cv.TextHeight();
    const auto keep = [&](int left, int top, const std::string& text) {
        const QRect r(left, top, cv.TextWidth(text), cv.TextHeight());
        cv.TextOut(left, top, text);
        texts_.push_back({r, text, TTextKind::Caption});
    };
    // The horizontal caption under its axis at the right, over it where the
    // axis runs along the bottom; kept inside the picture.
    const int widthX = cv.TextWidth(CaptionX());
    const int captionX = std::max(2, std::min(Xmax - 43, Xmax - 2 - widthX));
    int topX = y0 + 5;
    // With H 417, a text height of 13 and the axis at 410, the caption would end at 428, so it
    // moves up to 394.
    if (topX + h8 > H - 2) topX = y0 - 3 - h8;
    keep(captionX, std::clamp(topX, 1, std::max(1, H - 1 - h8)), CaptionX());
    // Right of the axis where it fits, else left of it, else ending at
    // the window's edge.
    const int widthY = cv.TextWidth(CaptionY());
    const int atY = x0 + 5 + widthY <= Xmax - 2 ? x0 + 5
                    : x0 - 5 - widthY >= 2     ? x0 - 5 - widthY
                                                : std::max(2, Xmax - 2 - widthY);
    keep(atY, kCaptionTop, CaptionY());
    // Ticks at round values; a number is written where it stands whole and
    // apart from every text before it; with none standing, finer marks.
    cv.FontSize = 6;
    const int h = cv.TextHeight(), gap = cv.TextWidth("00");
    const auto free = [&](const QRect& r) {
        if (r.left() < 1 || r.top() < 1 || r.right() > W - 2 || r.bottom() > H - 2) return false;
        for (const TPlacedText& t : texts_)
            if (t.Rect.adjusted(-2, -1, 2, 1).intersects(r)) return false;
        return true;
    };
    const auto axis = [&](Extended lo, Extended hi, int most, bool horizontal) {
        std::vector<TPlacedText> best;
        common::TAxisMarks chosen;
        // Up to four rounds, each allowing one mark more, end at the first that places a number.
        // If none does, the marks of the last round are drawn without numbers.
        for (int extra = 0; extra <= 3; ++extra) {
            const common::TAxisMarks marks = common::RoundMarks(lo, hi, most + extra);
            std::vector<TPlacedText> placed;
            for (const Extended v : marks.Values) {
                // Zero gets neither a number nor a tick, since the other axis crosses there.
                if (v == 0) continue;
                const std::string text = FixedLabel(v, marks.Decimals);
                const int w = cv.TextWidth(text);
                std::vector<QRect> tries;
                if (horizontal) {
                    // The inner max keeps the upper bound from dropping below 1 in a picture
                    // narrower than the text, which std::clamp does not allow.
                    const int left = std::clamp(Px(v) - w / 2, 1, std::max(1, W - 2 - w));
                    tries = {QRect(left, y0 + 8, w, h), QRect(left, y0 - 3 - h, w, h)};
                } else {
                    const int top = Py(v) - h / 2;
                    tries = {QRect(x0 - 4 - w, top, w, h), QRect(x0 + 6, top, w, h)};
                }
                for (const QRect& r : tries) {
                    bool apart = free(r);
                    for (const TPlacedText& p : placed) apart = apart && !p.Rect.adjusted(-gap / 2, -1, gap / 2, 1).intersects(r);
                    if (!apart) continue;
                    placed.push_back({r, text, horizontal ? TTextKind::NumberX : TTextKind::NumberY});
                    break;
                }
            }
            if (chosen.Values.empty() || best.empty()) {
                chosen = marks;
                best = std::move(placed);
            }
            if (!best.empty()) break;
        }
        for (const Extended v : chosen.Values) {
            if (v == 0) continue;
            if (horizontal)
                cv.Line(Px(v), y0 - 2, Px(v), y0 + 2);
            else
                cv.Line(x0 - 2, Py(v), x0 + 3, Py(v));
        }
        for (const TPlacedText& p : best) {
            cv.TextOut(p.Rect.left(), p.Rect.top(), p.Text);
            texts_.push_back(p);
        }
    };
    // The horizontal axis goes first, so its numbers are already in texts_ and the vertical ones
    // have to give way to them.
    axis(MinValueX, MaxValueX, Xmax / (cv.TextWidth("-00.00") + gap) + 1, true);
    axis(MinValue, MaxValue, Ymax / (h + 6) + 1, false);
    cv.FontSize = 8;
}

void TPhaseGraficForm::DrawNumberedFrame(platform::TCanvas& cv) {
    const int W = b.width(), H = b.height();
    cv.FontSize = 8;
    const int h = cv.TextHeight(), gap = cv.TextWidth("00");
    // The vertical marks come first because their widest number sets the left margin, while the
    // plot's height depends on the text height alone. With H 417 and h 13 the height is 395, which
    // asks for 395 / 17 + 1 = 24 marks.
    const common::TAxisMarks ys = common::RoundMarks(MinValue, MaxValue, (H - 5 - (h + 4)) / (h + 4) + 1);
    int widest = 0;
    for (const Extended v : ys.Values) widest = std::max(widest, cv.TextWidth(FixedLabel(v, ys.Decimals)));
    const int left = widest + 6, top = 5, width = W - left - 5, height = H - top - (h + 4);
    // Leaving here keeps the offsets and sizes RenderAll has set, so the curve then takes the
    // whole bitmap without a frame.
    if (width <= 0 || height <= 0) return;
    left_ = left;
    top_ = top;
    Xmax = width;
    Ymax = height;
    // How many numbers fit depends on their width, and the width on their decimals. A dense set is
    // measured first, and its widest text then gives the count for the real marks.
    const common::TAxisMarks fine = common::RoundMarks(MinValueX, MaxValueX, Xmax / (gap * 2) + 1);
    int widestX = 0;
    for (const Extended v : fine.Values) widestX = std::max(widestX, cv.TextWidth(FixedLabel(v, fine.Decimals)));
    const common::TAxisMarks xs = common::RoundMarks(MinValueX, MaxValueX, Xmax / (widestX + gap) + 1);
    cv.Rectangle(left_, top_, left_ + Xmax + 1, top_ + Ymax + 1);
    int freeFrom = left_ - 2;
    for (const Extended v : xs.Values) {
        const std::string text = FixedLabel(v, xs.Decimals);
        const int w = cv.TextWidth(text), x = Px(v);
        cv.Line(x, top_ + Ymax - 3, x, top_ + Ymax);
        const int at = std::clamp(x - w / 2, std::max(1, left_ - 2), std::max(1, W - 2 - w));
        // The tick is already drawn; only a number that would run into the one before it is
        // dropped. This relies on the marks running from left to right.
        if (at < freeFrom) continue;
        cv.TextOut(at, top_ + Ymax + 2, text);
        texts_.push_back({QRect(at, top_ + Ymax + 2, w, h), text, TTextKind::NumberX});
        freeFrom = at + w + gap / 2;
    }
    for (const Extended v : ys.Values) {
        const std::string text = FixedLabel(v, ys.Decimals);
        const int w = cv.TextWidth(text), y = Py(v);
        cv.Line(left_, y, left_ + 3, y);
        const int at = std::clamp(y - h / 2, 1, std::max(1, H - 1 - h));
        cv.TextOut(left_ - 3 - w, at, text);
        texts_.push_back({QRect(left_ - 3 - w, at, w, h), text, TTextKind::NumberY});
    }
}

void TPhaseGraficForm::RenderAll() {
    const QSize s = PaintBox1->size();
    if (s.isEmpty()) return;
    // A new QImage starts with undefined pixels, so the rectangle over the whole bitmap further
    // down must come before the rest of the drawing.
    if (b.size() != s) b = QImage(s, QImage::Format_RGB32);
    platform::TCanvas cv(&b);
    platform::TCanvas::Batch batch(cv);
    cv.SetColors(platform::clBlack, platform::clWhite);
    cv.PenWidth = 1;
    // A guarded range is no curve's extent: the next point fits it.
    const auto guard = [](Extended& lo, Extended& hi, TAxisFit& fit) {
        const Extended l = lo, h = hi;
        GuardFlatRange(lo, hi, 10, 5);
        if (lo != l || hi != h) fit.provisional = true;
    };
    guard(MinValue, MaxValue, y_);
    // An empty horizontal range gets the same guard (no starting range was
    // given before the first point).
    guard(MinValueX, MaxValueX, x_);
    cv.Rectangle(0, 0, b.width(), b.height());
    left_ = top_ = 0;
    Xmax = s.width();
    Ymax = s.height();
    texts_.clear();
    // Recorded after the guards, so that DrawPicture compares with the ranges really drawn. It
    // stays invalid if the ranges prove unusable below, which makes the next drawing a full one.
    drawn_ = {MinValueX, MaxValueX, MinValue, MaxValue, s, 0, false};
    if (!(MaxValueX > MinValueX) || !(MaxValue > MinValue) || !std::isfinite(MaxValueX - MinValueX) ||
        !std::isfinite(MaxValue - MinValue))
        return;
    // The frame must precede the curve: it moves the offsets and shrinks Xmax and Ymax, which Px
    // and Py read.
    if (NumberedFrame)
        DrawNumberedFrame(cv);
    else if (!WithoutLegend)
        DrawLegend(cv);
    drawn_.valid = true;
    DrawSegments(0);
}

// `from` is the index of a point already on the bitmap, or 0 for the whole curve, and must lie
// below the number of points when there are two or more.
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
    // A cleared window shows its empty picture; a first point waits for the
    // second one.
    const bool shown = Points.Size() != 1;
    // Has to run before the bitmap is touched, as it saves what b still shows.
    if (!shown) HoldShownPicture();
    if (same)
        DrawSegments(drawn_.points - 1);
    else
        RenderAll();
    if (shown) {
        live_ = true;
        PaintBox1->update();
    }
}

void TPhaseGraficForm::HoldShownPicture() {
    // Once a picture is held, b may already contain the unshown one, and a second copy would
    // overwrite the held picture with it.
    if (!live_) return;
    PaintBox1->Canvas = b.copy();
    live_ = false;
}

void TPhaseGraficForm::Flush() {
    redraw_.stop();
    // A direct DrawPicture leaves the timer running; the flag makes its late call do nothing.
    if (dirty_) DrawPicture();
}

void TPhaseGraficForm::ResizePicture() {
    PaintBox1->setGeometry(0, 0, width(), height());
    Xmax = PaintBox1->width();
    Ymax = PaintBox1->height();
    dirty_ = false;
    RenderAll();
    // The new bitmap is shown even with a single point, since a held picture would still have the
    // former size.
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
