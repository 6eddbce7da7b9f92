/*
 * Holds what the windows of swinging pendulums share: the fields, plots, gravity buttons and
 * labels, layout and the frame of the picture. Setters, energies, the weight's pixel and the link
 * are reached through calls such as SetLength, Kinetic, WeightPixel and DrawLink. Plot ranges go
 * through Energ, which must be refreshed before Amplitude is asked. DrawModel keeps the pixel
 * geometry between frames, and WeightPart has to foresee the changes the next DrawModel will make
 * to it.
 */
#include "mechanics/window/PendulumForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <cmath>

#include "mechanics/window/PendulumPicture.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace mechanics {

using platform::Round;

namespace {
// Radians to degrees, about 57.3. The model works in radians; the angle field and the angle plots
// show degrees.
constexpr Extended kDeg = 180 / kPi;
}

std::vector<TGroupBox> TPendulumForm::Groups() {
    return {{"GroupBox1", QStringLiteral("Основные параметры")},
            {"GroupBox2", QStringLiteral("Параметры трения")},
            {"GroupBox3", QStringLiteral("Параметры колебаний")}};
}

// Length, angle and speed go through the form's setters, while the mass, friction and swing values
// are written straight to the model. The angle is converted on the way: 20 degrees becomes about
// 0.349 radians.
std::vector<TParameterField> TPendulumForm::Fields() {
    TSwingModel& m = swing_;
    return {
        Field("GroupBox1", QStringLiteral("Длина, м"), "Edit1", "BitBtn1", "1", TFieldRule::Positive,
              [this](Extended v) { SetLength(v); }),
        Field(
            "GroupBox1", QStringLiteral("Угол, гр"), "Edit2", "BitBtn2", "20", TFieldRule::Angle,
            [this](Extended v) { SetAngle(v * kPi / 180); }, true),
        Field("GroupBox1", QStringLiteral("Скорость, м/с"), "Edit3", "BitBtn3", "0", TFieldRule::Any,
              [this](Extended v) { SetSpeed(v); }),
        Field("GroupBox1", QStringLiteral("Масса, кг"), "Edit4", "BitBtn4", "0.1", TFieldRule::Positive,
              [&m](Extended v) { m.mass = v; }),
        FrictionField("GroupBox2", [&m](Extended v) { m.CoefTrenie = v; }),
        SwingPeriodField("GroupBox3", [&m](Extended v) { m.Period = v; }),
        SwingAmplitudeField("GroupBox3", [&m](Extended v) { m.ColebAmp = v; }),
    };
}

std::vector<TCheckField> TPendulumForm::Checks() {
    TSwingModel& m = swing_;
    return {FrictionCheck([&m](bool on) { m.Trenie = on; }), SwingCheck([&m](bool on) { m.ColebPodves = on; })};
}

// Depends on the Energ stored last, so PendulumEnergy must have been written to it beforehand.
Extended TPendulumForm::Amplitude() { return StartAmplitude(Energ, swing_.mass, swing_.g, swing_.dlina); }

// Twelve times √(L/g) is nearly two periods of a small swing, as one period is 2π√(L/g). Length 1
// and g 9.81 give about 3.8 s.
std::pair<Extended, Extended> TPendulumForm::TimeAxis() {
    return {swing_.Time, swing_.Time + 12 * SafeRootOfRatio(swing_.dlina, swing_.g)};
}

std::vector<TPlotWindow> TPendulumForm::PlotWindows() {
    TSwingModel& m = swing_;
    // Every window starts from the energy of a rigid pendulum of length L.
    const auto ranges = [this](std::function<std::pair<Extended, Extended>()> values) {
        // The order matters: values usually reads Energ, directly or through Amplitude, so the
        // energy is refreshed first. values is copied into the callback because the parameter does
        // not outlive this call.
        return [this, values] {
            Energ = swing_.PendulumEnergy();
            const auto [t0, t1] = TimeAxis();
            const auto [lo, hi] = values();
            return TStartRanges{t0, t1, lo, hi};
        };
    };
    const auto energy = [this] { return std::pair<Extended, Extended>{0, Energ}; };
    std::vector<TPlotWindow> w;
    w.push_back(PlotSpec("ToolButton5", QStringLiteral("График угла отклонения груза"), TPlotKind::Point,
                         "PointGraficForm", true, ranges([this] {
                             // A pendulum at rest has amplitude 0, so 0.01 degrees takes its place
                             // to keep the axis from shrinking to nothing.
                             Extended d = Amplitude() * kDeg;
                             if (d < 1e-12) d = 0.01;
                             return std::pair{-d, d};
                         }),
                         0x0000FF, QStringLiteral("График угла, градусы")));
    w.back().Feed = TFeed::BeforeSubSteps;
    w.back().Value = [&m] { return m.fi * kDeg; };
    w.push_back(PlotSpec("ToolButton6", QStringLiteral("График смещения груза по горизонтальной оси"), TPlotKind::Point,
                         "SmeshForm", false, ranges([this, &m] {
                             // The sideways reach of a weight on length L is L·sin(amplitude): 1 m
                             // and 20 degrees give about 0.34 m to either side.
                             const Extended d = m.dlina * std::sin(Amplitude());
                             return std::pair{-d, d};
                         }),
                         0xE8A200, QStringLiteral("Смещение груза по горизонтальной оси, м")));
    w.back().Feed = TFeed::BeforeSubSteps;
    w.back().Value = [this] { return Displacement(); };
    w.push_back(PlotSpec("ToolButton7", QStringLiteral("График скорости груза"), TPlotKind::Point, "VelForm", false,
                         ranges([this, &m] {
                             // The greatest speed is reached with the whole energy in motion, v =
                             // √(2E/m). The range starts at 0 because the absolute velocity is
                             // plotted.
                             return std::pair<Extended, Extended>{0, SafeRootOfRatio(2 * Energ, m.mass)};
                         }),
                         0x008000, QStringLiteral("Скорость груза, м/с")));
    w.back().Feed = TFeed::EveryFifthSubStep;
    w.back().Value = [&m] { return std::fabs(m.vel); };
    w.push_back(PlotSpec("ToolButton8", QStringLiteral("График кинетической энергии"), TPlotKind::Point, "KinForm",
                         false, ranges(energy), 0xA2AC22, QStringLiteral("Кинетическая энергия, Дж")));
    w.back().Value = [this] { return Kinetic(); };
    w.push_back(PlotSpec("ToolButton9", QStringLiteral("График потенциальной энергии"), TPlotKind::Point, "PotenForm",
                         false, ranges(energy), 0x000094, QStringLiteral("Потенциальная энергия, Дж")));
    w.back().Value = [this] { return Potential(); };
    w.push_back(PlotSpec("ToolButton10", QStringLiteral("График суммарной энергии"), TPlotKind::Energy,
                         "PointGraficForm2", true, ranges(energy), platform::clBlack,
                         QStringLiteral("Полная энергия системы (кинетическая + потенциальная)")));
    w.back().Energies = [this] {
        const Extended k = Kinetic(), p = Potential();
        return std::array<Extended, 3>{k, p, k + p};
    };
    w.push_back(PlotSpec(
        "ToolButton11", QStringLiteral("Фазовый портрет маятника"), TPlotKind::Phase, "PhaseGraficForm", true,
        [this, &m] {
            // This range has no time axis and does not go through the ranges helper, so it must
            // refresh Energ itself before calling Amplitude.
            Energ = m.PendulumEnergy();
            Extended a = Amplitude();
            if (std::fabs(a) < 1e-11) a = 0.001;
            // Dividing the greatest speed by the length gives the angular speed that belongs on
            // the second axis.
            Extended v = SafeRootOfRatio(2 * Energ, m.mass) / m.dlina;
            // The negated comparison is also true for NaN, so such a value is replaced by 0.001 as
            // well.
            if (!(std::fabs(v) >= 1e-11)) v = 0.001;
            return TStartRanges{-1.1 * a * kDeg, 1.1 * a * kDeg, -1.1 * v * kDeg, 1.1 * v * kDeg};
        },
        0xFF0000, QStringLiteral("Фазовый портрет маятника")));
    w.back().Pair = TPhaseCaptions::Angle;
    w.back().Point = [&m] { return std::pair{m.fi * kDeg, m.velfi * kDeg}; };
    return w;
}

std::vector<std::string> TPendulumForm::PlotButtonOrder() {
    return {"ToolButton5",  "ToolButton6", "ToolButton7",  "-", "ToolButton8",  "ToolButton9",
            "ToolButton10", "-",           "ToolButton11", "-", "ToolButton15", "ToolButton16"};
}

std::vector<TExtraTool> TPendulumForm::ExtraTools() {
    using namespace platform::glyph;
    // Makes the painter for a "g" with a triangle beside it. The y axis points down, so the green
    // tip at 4 above its base at 15 points up, and the red one at 16 below 5 points down.
    const auto arrow = [](bool up) {
        return [up](QPainter& p) {
            Text(p, QRectF(0, 0, 11, 20), "g", kInk, 11);
            const QColor c = up ? kGreen : kRed;
            p.setPen(c.darker(150));
            p.setBrush(c);
            const qreal tip = up ? 4 : 16, base = up ? 15 : 5;
            const QPointF tri[3] = {{14.5, tip}, {10, base}, {19, base}};
            p.drawPolygon(tri, 3);
        };
    };
    return {{"ToolButton15", QStringLiteral("Добавить скорость увеличения ускорения свободного падения"), arrow(true),
             [this] { ToolButton15Click(); }},
            {"ToolButton16", QStringLiteral("Уменьшить скорость увеличения ускорения свободного падения"), arrow(false),
             [this] { ToolButton16Click(); }}};
}

// Creates the three gravity labels hidden; ShowRate reveals them once a change of g is running.
// The loop holds the addresses of the member pointers, so assigning through label fills the
// members themselves.
void TPendulumForm::BuildExtras() {
    QFont bold = font();
    bold.setBold(true);
    for (auto [label, name] : {std::pair{&Label11, "Label11"}, {&Label12, "Label12"}, {&Label13, "Label13"}}) {
        *label = new QLabel(this);
        (*label)->setObjectName(QString::fromLatin1(name));
        (*label)->setFont(bold);
        (*label)->resize(130, 20);
        (*label)->hide();
        Built[name] = *label;
    }
}

void TPendulumForm::ToolButton15Click() {
    swing_.RateUp();
    ShowRate();
}

void TPendulumForm::ToolButton16Click() {
    swing_.RateDown();
    ShowRate();
}

// The sign of ChangeG picks the caption and its size the number: -2 shows a decrease with speed 2.
// With the change switched off the labels are hidden and their texts are left alone.
void TPendulumForm::ShowRate() {
    const bool on = swing_.ChangeGCalculation;
    for (QLabel* l : {Label11, Label12, Label13}) l->setVisible(on);
    if (!on) return;
    Label11->setText(swing_.ChangeG > 0 ? QStringLiteral("Увеличение g") : QStringLiteral("Уменьшение g"));
    Label12->setText(QStringLiteral("Скорость: ") + QString::number(std::abs(swing_.ChangeG)));
}

// Gravity changes once per tick, not per sub-step. The label with the value of g is written only
// here, so it follows at the next tick after a button press.
void TPendulumForm::TickDone() {
    if (!swing_.ChangeGCalculation) return;
    swing_.ChangeGravity();
    Label13->setText(QStringLiteral("g=") + platform::ToQ(platform::FloatToStr(swing_.g)));
}

void TPendulumForm::ArrangeControls() {
    const int W = width(), H = height();
    QGroupBox* g3 = GroupBoxes.at("GroupBox3");
    // The labels go below the stacked right column, 22 pixels apart, and keep their places while
    // hidden.
    int top = StackRightColumn() + 12;
    for (QLabel* l : {Label11, Label12, Label13}) {
        l->move(W - g3->width() - 8, top);
        top += 22;
    }
    PaintBox1->move(9, 35);
    PaintBox1->resize(std::max(5, W - (9 + GroupBoxes.at("GroupBox1")->width() + 15)), std::max(5, H - 35 - 2));
}

// Turns an area given in model lengths relative to the suspension into the part of the picture the
// weight may touch, allowing for the suspension's own movement.
QRect TPendulumForm::WeightPart(Extended left, Extended top, Extended right, Extended bottom, bool fromPivot,
                                Extended length, Extended amplitude) {
    const int width = PaintBox1->width();
    // A new width centres the suspension at the next picture.
    const bool recentred = width != lastWidth_;
    // Uses the same rounding as DrawModel, so that the area agrees with the centre the next
    // picture will take.
    const Extended centre = recentred ? Round(width / 2.0) : CenterXp;
    // While SetZoom is pending CfZoom is still the old scale, so the coming one is computed here
    // from the given length.
    const Extended zoom = SetZoom ? (PaintBox1->height() - Yp - ZoomMargin()) / length : CfZoom;
    // Where the suspension's pixel may be: a cleared swing leaves it where it was.
    Extended low = centre, high = centre;
    if (swing_.ColebPodves) {
        // The swing widens the area on both sides by its amplitude in pixels; fabs keeps low below
        // high for a negative amplitude.
        low -= zoom * std::fabs(amplitude);
        high += zoom * std::fabs(amplitude);
    } else if (fromPivot && !recentred) {
        low = high = Xp;
    }
    // DrawModel gives the weight a radius of 20; the remaining 2 pixels cover its outline.
    constexpr Extended kDisc = 22;  // the weight's radius and its pen
    return PicturePart(low + zoom * left - kDisc, Yp + zoom * top - kDisc, high + zoom * right + kDisc,
                       Yp + zoom * bottom + kDisc);
}

void TPendulumForm::DrawModel(platform::TCanvas& cv, int width, int height) {
    const TSwingModel& m = swing_;
    // What a resize does: the middle, the suspension's pixel and, once,
    // the scale from the length edit.
    if (width != lastWidth_) {
        // Done only when the width changes, so between resizes the suspension's pixel carries over
        // from the previous frame.
        lastWidth_ = width;
        CenterXp = static_cast<int>(Round(width / 2.0));
        Xp = m.ColebPodves ? static_cast<int>(Round(m.SuspensionShift() * CfZoom + CenterXp)) : CenterXp;
        Yp = 25;
    }
    if (SetZoom) {
        // Cleared at once, so the scale is fitted a single time per request and then stays put
        // while the weight moves.
        SetZoom = false;
        Extended l = m.dlina;
        try {
            // The text in the edit wins over the model's length; if it does not convert, l keeps
            // the model's value.
            l = platform::FieldFloat(Edits.at("Edit1"));
        } catch (const platform::RuntimeError&) {}
        // Fits the length into the height left under the suspension: 400 free pixels and length 2
        // give 200 pixels per metre. A length that is not positive gets scale 1, which avoids a
        // division by zero.
        MaxCfZoom = l > 0 ? (height - Yp - ZoomMargin()) / l : 1;
        CfZoom = MaxCfZoom;
    }
    cv.Rectangle(0, 0, width, height);
    // Must run before Xp is updated below, as the weight is placed with the suspension of the
    // previous frame.
    const TPixel weight = WeightPixel();
    Xm = weight.X;
    Ym = weight.Y;
    // The suspension moves after the weight: the weight follows a frame later.
    if (m.ColebPodves) Xp = static_cast<int>(Round(m.SuspensionShift() * CfZoom + CenterXp));
    DrawMount(cv, Xp, Yp);
    cv.PenWidth = 1;
    const platform::TColor grey = platform::RGBToColor(100, 100, 100);
    cv.SetColors(grey, grey);
    cv.Ellipse(Xp - 5, Yp - 5, Xp + 5, Yp + 5);
    cv.Ellipse(Xm - 20, Ym - 20, Xm + 20, Ym + 20);
    cv.PenColor = platform::RGBToColor(50, 50, 50);
    cv.PenWidth = 4;
    // Drawn after both discs, so the thick link lies over them.
    DrawLink(cv);
    cv.PenWidth = 1;
    // Ends with a black pen and white fill, so the greys do not leak into later drawing on this
    // canvas.
    cv.SetColors(platform::clBlack, platform::clWhite);
}

}  // namespace mechanics
