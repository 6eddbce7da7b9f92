/*
 * Supplies the frame with what is particular to the two-spring pendulum: input fields that write
 * into the model, plot windows that read it, the picture and the layout. The fields, checks and
 * plots are descriptions holding callbacks, which reach the model through references and run
 * later. The starting ranges of the plots are worked out from the energy at the moment a callback
 * runs, passing through the shared Energ. The picture and the estimate of the area the weight can
 * reach use one scale and one resting place, so they must change together.
 */
#include "mechanics/two-springs/TwoSpringsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "mechanics/window/SpringPicture.h"
#include "platform/Numbers.h"

namespace mechanics::twosprings {

using platform::Round;

namespace {
// The picture's scale and the weight's box at rest (its left and top edge;
// the box is kWeightSide across): read by the drawing and by the part the
// weight can reach.
constexpr int kPixelsPerMetre = 275;
// The resting box is drawn from 326 to 397, which puts its centre at about 361, beside the guide
// lines at 360 in DrawModel.
constexpr int kWeightAtRest = 325;
constexpr int kWeightSide = 72;
}  // namespace

std::vector<TGroupBox> TForm1::Groups() {
    return {{"GroupBox1", QStringLiteral("Параметры горизонтального движения")},
            {"GroupBox2", QStringLiteral("Параметры вертикального движения")},
            {"GroupBox3", QStringLiteral("Параметры трения")},
            {"GroupBox4", QStringLiteral("Параметры колебаний")}};
}

// The setters capture m by reference. It names the member Pendulum, not a local, so they stay
// valid after the return for as long as the form lives. Stiffness and mass take the Positive rule
// because SubStep divides by the mass and the plot ranges divide by both. The mass has no group,
// so ArrangeControls places it by itself.
std::vector<TParameterField> TForm1::Fields() {
    TTwoSpringsModel& m = Pendulum;
    return {
        Field("GroupBox1", QStringLiteral("Упругость, Н/м"), "Edit1", "BitBtn1", "1", TFieldRule::Positive,
              [&m](Extended v) { m.UprCoefX = v; }),
        Field(
            "GroupBox1", QStringLiteral("Смещение, м"), "Edit2", "BitBtn2", "0", TFieldRule::Any,
            [&m](Extended v) { m.SmeshX = v; }, true),
        Field("GroupBox1", QStringLiteral("Скорость, м/с"), "Edit3", "BitBtn3", "0", TFieldRule::Any,
              [&m](Extended v) { m.velX = v; }),
        Field("GroupBox2", QStringLiteral("Упругость, Н/м"), "Edit8", "BitBtn8", "1", TFieldRule::Positive,
              [&m](Extended v) { m.UprCoefY = v; }),
        Field(
            "GroupBox2", QStringLiteral("Смещение, м"), "Edit9", "BitBtn9", "0", TFieldRule::Any,
            [&m](Extended v) { m.SmeshY = v; }, true),
        Field("GroupBox2", QStringLiteral("Скорость, м/с"), "Edit10", "BitBtn10", "0", TFieldRule::Any,
              [&m](Extended v) { m.velY = v; }),
        Field("", QStringLiteral("Масса, кг"), "Edit4", "BitBtn4", "0.1", TFieldRule::Positive,
              [&m](Extended v) { m.mass = v; }),
        FrictionField("GroupBox3", [&m](Extended v) { m.CoefTrenie = v; }),
        SwingPeriodField("GroupBox4", [&m](Extended v) { m.PeriodX = v; }),
        SwingAmplitudeField("GroupBox4", [&m](Extended v) { m.ColebAmpX = v; }),
    };
}

// The swing check gets a second callback that puts the wall's shift back to 0. SubStep writes
// PodvesSmeshX only while the wall swings, so otherwise the picture would go on showing the wall
// at its last shifted place.
std::vector<TCheckField> TForm1::Checks() {
    TTwoSpringsModel& m = Pendulum;
    return {FrictionCheck([&m](bool on) { m.Trenie = on; }),
            SwingCheck([&m](bool on) { m.ColebPodvesX = on; }, [&m] { m.PodvesSmeshX = 0; })};
}

// The names must match those of the fields and checks. The order is separate from that of Fields:
// the mass, Edit4, comes here between the horizontal and the vertical values, though Fields lists
// it after both.
std::vector<std::string> TForm1::SetParametersOrder() {
    return {"Edit1",  "Edit2",     "Edit3", "Edit4",     "Edit8", "Edit9",
            "Edit10", "CheckBox1", "Edit5", "CheckBox2", "Edit6", "Edit7"};
}

// Each PlotSpec is pushed first and then completed through w.back(), so the assignments must stay
// directly behind their own push_back, or they would land on another window. The ranges are
// callbacks and read the model when they run, not while this list is built.
std::vector<TPlotWindow> TForm1::PlotWindows() {
    TTwoSpringsModel& m = Pendulum;
    // Starting ranges: the time axis from now over three times √(k/m) of
    // the stiffness given, the values from the energies.
    const auto span = [this, &m](std::function<Extended()> k, std::function<std::pair<Extended, Extended>()> v) {
        // k and v are copied into the returned callback, because the parameters of span are gone
        // by the time it runs.
        return [this, &m, k, v] {
            (void)this;
            // The value range comes first, and computing it also refreshes Energ. For the time
            // axis, stiffness 1 and mass 0.1 give √10 ≈ 3.16, so it ends about 9.5 s after the
            // current time.
            const auto [lo, hi] = v();
            return TStartRanges{m.Time, m.Time + 3 * SafeRootOfRatio(k(), m.mass), lo, hi};
        };
    };
    const auto kx = [&m] { return m.UprCoefX; };
    const auto ky = [&m] { return m.UprCoefY; };
    // The energy plots cover both oscillators with a single time axis, so the larger stiffness
    // sets its length.
    const auto kmax = [&m] { return std::max(m.UprCoefX, m.UprCoefY); };
    // The sum of both energies is the upper bound, as neither the kinetic nor the potential part
    // can exceed it at the start.
    const auto energy = [this, &m] {
        Energ = m.BothOscillatorsEnergy();
        return std::pair<Extended, Extended>{0, Energ};
    };
    std::vector<TPlotWindow> w;
    w.push_back(PlotSpec("ToolButton5", QStringLiteral("График смещения груза по горизонтали"), TPlotKind::Point,
                         "PointGraficForm", true,
                         span(kx,
                              [this, &m] {
                                  // With the whole energy in the spring, E = k·a²/2, so a =
                                  // √(2E/k). Stiffness 1, displacement 0.2 and no velocity give E
                                  // = 0.02 and a = 0.2. A weight at rest gives 0, which is
                                  // replaced by 0.01 so that the axis keeps some length.
                                  Energ = m.FirstOscillatorEnergy();
                                  Extended a = SafeRootOfRatio(2 * Energ, m.UprCoefX);
                                  if (a < 1e-12) a = 0.01;
                                  return std::pair{-a, a};
                              }),
                         0x0000FF, QStringLiteral("График смещения груза по горизонтали, м")));
    w.back().Feed = TFeed::BeforeSubSteps;
    w.back().Value = [&m] { return m.SmeshX; };
    w.push_back(PlotSpec("ToolButton6", QStringLiteral("График смещения груза по вертикали"), TPlotKind::Point,
                         "SmeshForm", false,
                         span(ky,
                              [this, &m] {
                                  Energ = m.SecondOscillatorEnergy();
                                  const Extended a = SafeRootOfRatio(2 * Energ, m.UprCoefY);
                                  return std::pair{-a, a};
                              }),
                         0xE8A200, QStringLiteral("График смещения груза по вертикальной оси, м")));
    w.back().Feed = TFeed::BeforeSubSteps;
    w.back().Value = [&m] { return m.SmeshY; };
    w.push_back(PlotSpec("ToolButton7", QStringLiteral("График скорости груза по горизонтали"), TPlotKind::Point,
                         "VelForm", false,
                         span(kx,
                              [this, &m] {
                                  // With the whole energy in motion, E = m·v²/2, so E = 0.02 and
                                  // mass 0.1 give √0.4 ≈ 0.63 m/s. The range begins at 0 because
                                  // the window is fed the absolute velocity.
                                  Energ = m.FirstOscillatorEnergy();
                                  return std::pair<Extended, Extended>{0, SafeRootOfRatio(2 * Energ, m.mass)};
                              }),
                         0x008000, QStringLiteral("Скорость груза по горизонтали, м/с")));
    w.back().Feed = TFeed::EveryFifthSubStep;
    w.back().Value = [&m] { return std::fabs(m.velX); };
    w.push_back(PlotSpec("ToolButton13", QStringLiteral("График скорости груза по вертикали"), TPlotKind::Point,
                         "SecondVelForm", false,
                         span(ky,
                              [this, &m] {
                                  // The two oscillators exchange no energy, so the vertical speed
                                  // is bounded by the second one's energy alone.
                                  Energ = m.SecondOscillatorEnergy();
                                  return std::pair<Extended, Extended>{0, SafeRootOfRatio(2 * Energ, m.mass)};
                              }),
                         0x008000, QStringLiteral("Скорость груза по вертикали, м/с")));
    w.back().Feed = TFeed::EveryFifthSubStep;
    w.back().Value = [&m] { return std::fabs(m.velY); };
    w.push_back(PlotSpec("ToolButton8", QStringLiteral("График кинетической энергии"), TPlotKind::Point, "KinForm",
                         false, span(kmax, energy), 0xA2AC22, QStringLiteral("Кинетическая энергия, Дж")));
    w.back().Value = [&m] { return m.Kinetic(); };
    w.push_back(PlotSpec("ToolButton9", QStringLiteral("График потенциальной энергии"), TPlotKind::Point, "PotenForm",
                         false, span(kmax, energy), 0x000094, QStringLiteral("Потенциальная энергия, Дж")));
    w.back().Value = [&m] { return m.Potential(); };
    w.push_back(PlotSpec("ToolButton10", QStringLiteral("График суммарной энергии"), TPlotKind::Energy,
                         "PointGraficForm2", true, span(kmax, energy), platform::clBlack,
                         QStringLiteral("Полная энергия системы (кинетическая + потенциальная)")));
    // The total is added up from the current values rather than taken from Energ, which is
    // refreshed only when a starting range is computed.
    w.back().Energies = [&m] {
        return std::array<Extended, 3>{m.Kinetic(), m.Potential(), m.Kinetic() + m.Potential()};
    };
    // A root below its threshold gives way to a small floor.
    const auto floor = [](Extended r, Extended below, Extended value) { return r < below ? value : r; };
    w.push_back(PlotSpec(
        "ToolButton11", QStringLiteral("Фазовый портрет горизонтального движения"), TPlotKind::Phase, "PhaseGraficForm",
        true,
        [this, &m, floor] {
            // The half-axes are the greatest displacement and speed, widened by a tenth so that
            // the ellipse stays clear of the frame. Amplitude 0.2 gives -0.22 to 0.22; at rest the
            // floor of 0.001 gives -0.0011 to 0.0011.
            Energ = m.FirstOscillatorEnergy();
            const Extended a = floor(SafeRootOfRatio(2 * Energ, m.UprCoefX), 1e-11, 0.001);
            const Extended v = floor(SafeRootOfRatio(2 * Energ, m.mass), 1e-11, 0.001);
            return TStartRanges{-1.1 * a, 1.1 * a, -1.1 * v, 1.1 * v};
        },
        0xFF0000, QStringLiteral("Фазовый портрет маятника (по горизонтали)")));
    w.back().Point = [&m] { return std::pair{m.SmeshX, m.velX}; };
    w.push_back(PlotSpec(
        "ToolButton14", QStringLiteral("Фазовый портрет вертикального движения"), TPlotKind::Phase,
        "SecondPhaseGraficForm", false,
        [this, &m, floor] {
            Energ = m.SecondOscillatorEnergy();
            const Extended a = floor(SafeRootOfRatio(2 * Energ, m.UprCoefY), 1e-12, 0.01);
            const Extended v = SafeRootOfRatio(2 * Energ, m.mass);
            return TStartRanges{-1.1 * a, 1.1 * a, -1.1 * v, 1.1 * v};
        },
        0xFF0000, QStringLiteral("Фазовый портрет маятника (по вертикали)")));
    w.back().Point = [&m] { return std::pair{m.SmeshY, m.velY}; };
    w.push_back(PlotSpec(
        "ToolButton15", QStringLiteral("Траектория груза"), TPlotKind::Phase, "FigureGraficForm", false,
        [this, &m, floor] {
            // Energ serves both directions in turn, so a must be computed before the second
            // assignment replaces the horizontal energy. Afterwards Energ holds the vertical
            // energy.
            Energ = m.FirstOscillatorEnergy();
            const Extended a = floor(SafeRootOfRatio(2 * Energ, m.UprCoefX), 1e-12, 0.01);
            Energ = m.SecondOscillatorEnergy();
            const Extended c = floor(SafeRootOfRatio(2 * Energ, m.UprCoefY), 1e-12, 0.01);
            return TStartRanges{-1.1 * a, 1.1 * a, -1.1 * c, 1.1 * c};
        },
        0x0000FF, QStringLiteral("Траектория груза, м")));
    w.back().WithoutLegend = true;
    // static_cast checks nothing at run time, so this Setup belongs only on an entry whose window
    // is a TPhaseGraficForm.
    w.back().Setup = [](QWidget* window) { static_cast<TPhaseGraficForm*>(window)->NumberedFrame = true; };
    w.back().Point = [&m] { return std::pair{m.SmeshX, m.SmeshY}; };
    return w;
}

// The names are those given in PlotWindows, but in an order of their own: the trajectory, added
// last there, stands third here.
std::vector<std::string> TForm1::PlotButtonOrder() {
    return {"ToolButton5",  "ToolButton6", "ToolButton15", "ToolButton7", "ToolButton13", "ToolButton8", "ToolButton9",
            "ToolButton10", "-",           "ToolButton11", "ToolButton14"};
}

// Paints from back to front: background, guide lines, springs, walls and finally the weight, which
// covers the springs' ends. The four bounds are stored in the form's fields on the way.
void TForm1::DrawModel(platform::TCanvas& cv, int width, int height) {
    const TTwoSpringsModel& m = Pendulum;
    // Turns metres into a pixel counted from offset: a displacement of 0.2 from 325 gives 0.2 ·
    // 275 + 325 = 380. Positive values go right or down.
    const auto px = [](Extended v, int offset) { return static_cast<int>(Round(v * kPixelsPerMetre + offset)); };
    cv.Rectangle(0, 0, width, height);
    cv.PenColor = 0xC3C3C3;
    cv.Line(0, 360, width, 360);
    cv.Line(360, 0, 360, height);
    // Only the horizontal spring's wall moves; the ceiling end of the vertical spring stays at 50.
    LeftBoundX = px(m.PodvesSmeshX, 50);
    RightBoundX = px(m.SmeshX, kWeightAtRest);
    LeftBoundY = 50;
    RightBoundY = px(m.SmeshY, kWeightAtRest);
    cv.PenColor = platform::clBlack;
    cv.PenWidth = 2;
    // Each spring stays parallel to its axis and is carried sideways with the weight. The
    // horizontal one therefore takes its centre line and its edges, 15 pixels to either side, from
    // SmeshY, and the vertical one takes them from SmeshX.
    DrawZigzag(cv, ZigzagAlong(LeftBoundX, RightBoundX, 9), true, px(m.SmeshY, 360), px(m.SmeshY, 345),
               px(m.SmeshY, 375));
    DrawZigzag(cv, ZigzagAlong(LeftBoundY, RightBoundY, 9), false, px(m.SmeshX, 360), px(m.SmeshX, 345),
               px(m.SmeshX, 375));
    cv.PenWidth = 1;
    // Three neighbouring one-pixel lines make up each wall, 50 pixels long, just outside the
    // spring's fixed end. They follow the weight sideways as the springs do.
    for (int k = 1; k <= 3; ++k) {
        cv.Line(LeftBoundX - k, px(m.SmeshY, 335), LeftBoundX - k, px(m.SmeshY, 385));
        cv.Line(px(m.SmeshX, 335), LeftBoundY - k, px(m.SmeshX, 385), LeftBoundY - k);
    }
    cv.SetColors(platform::clBlack, 0xACACAC);
    cv.Rectangle(RightBoundX + 1, RightBoundY + 1, RightBoundX + kWeightSide, RightBoundY + kWeightSide);
    // Leaves a black pen and white fill behind, so that the weight's grey does not carry over to
    // later drawing on this canvas.
    cv.SetColors(platform::clBlack, platform::clWhite);
}

// Estimates the rectangle the weight can sweep from the amplitudes of the two oscillators. An
// empty rectangle is returned when the fields cannot be read or the stiffnesses and mass are not
// positive.
QRect TForm1::BusyPart() {
    const TTwoSpringsModel& m = Pendulum;
    // Local copies: ReadWhileStopped gets pointers to these, so values from the edits do not reach
    // the model here.
    Extended kx = m.UprCoefX, sx = m.SmeshX, vx = m.velX, ky = m.UprCoefY, sy = m.SmeshY, vy = m.velY, mass = m.mass;
    if (!ReadWhileStopped({{"Edit1", &kx},
                           {"Edit2", &sx},
                           {"Edit3", &vx},
                           {"Edit8", &ky},
                           {"Edit9", &sy},
                           {"Edit10", &vy},
                           {"Edit4", &mass}}))
        return {};
    // Written as !(x > 0) so that NaN is turned away too; x <= 0 would let it through.
    if (!(kx > 0) || !(ky > 0) || !(mass > 0)) return {};
    // Two oscillators, each keeping its own energy; a swinging wall feeds
    // the horizontal one more.
    const Extended ax = OscillatorAmplitude(kx, sx, vx, mass), ay = OscillatorAmplitude(ky, sy, vy, mass);
    // Where the weight reaches, with the pen's width (the springs' ends at
    // the walls hardly move).
    const auto low = [](Extended a) { return kWeightAtRest + 1 - kPixelsPerMetre * a - 2; };
    // An amplitude of 0.2 m is 55 pixels, so low gives 325 + 1 - 55 - 2 = 269 and high gives 325 +
    // 55 + 72 + 2 = 454.
    const auto high = [](Extended a) { return kWeightAtRest + kPixelsPerMetre * a + kWeightSide + 2; };
    // With a swinging wall ax is no longer a bound, so the whole width is taken. The ceiling
    // stands still, so the vertical limits keep using ay.
    const Extended left = m.ColebPodvesX ? 0 : low(ax);
    const Extended right = m.ColebPodvesX ? PaintBox1->width() : high(ax);
    return PicturePart(left, low(ay), right, high(ay));
}

void TForm1::ArrangeControls() {
    const int W = width(), H = height();
    QGroupBox* g1 = GroupBoxes.at("GroupBox1");
    QGroupBox* g2 = GroupBoxes.at("GroupBox2");
    QGroupBox* g3 = GroupBoxes.at("GroupBox3");
    QGroupBox* g4 = GroupBoxes.at("GroupBox4");
    // The first group is placed before the rest because the second group and the height of the
    // picture are measured from it.
    g1->move(9, H - g1->height() - 5);
    g2->move(g1->x() + g1->width() + 5, g1->y());
    // top runs down the right column: the mass, then each check box with its group 22 pixels below
    // it.
    int top = 35;
    Labels.at("Edit4")->move(W - 124, top);
    Edits.at("Edit4")->move(W - 124, top + 22);
    ApplyButtons.at("Edit4")->move(W - 124 + Edits.at("Edit4")->width() + 5, top + 22);
    top += 56;
    CheckBoxes.at("CheckBox1")->move(RightColumn(CheckBoxes.at("CheckBox1")), top);
    g3->move(W - g3->width() - 5, top + 22);
    top += 22 + g3->height() + 8;
    CheckBoxes.at("CheckBox2")->move(RightColumn(CheckBoxes.at("CheckBox2")), top);
    g4->move(W - g4->width() - 5, top + 22);
    PaintBox1->move(9, 35);
    // The picture takes what the right column and the bottom groups leave free. The lower limit of
    // 5 keeps its size positive when the window is made very small.
    PaintBox1->resize(std::max(5, W - 9 - g3->width() - 8), std::max(5, g1->y() - 35 - 5));
}

}  // namespace mechanics::twosprings
