/*
 * Gives the shared window frame what is particular to two springs in a row: input fields, plots,
 * picture and layout. Fields and Checks return setters that write into the one Pendulum model, and
 * PlotWindows returns functions that read the same model whenever they are called. DrawModel turns
 * the model's metres into pixels, and BusyPart works out from the energy how far the drawn weights
 * can reach, so both rely on the constants below. Names given as strings tie the lists together.
 */
#include "mechanics/double-spring/DoubleSpringForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <algorithm>
#include <cmath>

#include "mechanics/window/SpringPicture.h"
#include "platform/Numbers.h"

namespace mechanics::doublespring {

using platform::Round;

namespace {
// The picture's scale, the weights' boxes at rest (their left edges; each
// box is kWeightSide across) and the row they move along: read by the
// drawing and by the part the weights can reach.
constexpr int kPixelsPerMetre = 181;
// Each spring is 181 pixels, one metre, long at rest: the first from 50 to 231 in DrawModel, the
// second from 231 + 70 = 301 to 482. Moving one edge alone would make the resting springs unequal.
constexpr int kFirstAtRest = 231;
constexpr int kSecondAtRest = 482;
constexpr int kWeightSide = 72;
constexpr int kWeightTop = 220, kWeightBottom = 290;
}  // namespace

std::vector<TGroupBox> TForm1::Groups() {
    return {{"GroupBox1", QStringLiteral("Основные параметры первой пружины")},
            {"GroupBox2", QStringLiteral("Основные параметры второй пружины")},
            {"GroupBox3", QStringLiteral("Параметры трения")},
            {"GroupBox4", QStringLiteral("Параметры колебаний")}};
}

// The setters outlive this call. Capturing the reference m binds them to Pendulum itself, not to
// the local name, so they hold as long as the form does. BusyPart reads the spring and weight
// fields again under the same names.
std::vector<TParameterField> TForm1::Fields() {
    TDoubleSpringModel& m = Pendulum;
    return {
        Field("GroupBox1", QStringLiteral("Упругость, Н/м"), "Edit1", "BitBtn1", "1", TFieldRule::Positive,
              [&m](Extended v) { m.UprCoef1 = v; }),
        Field(
            "GroupBox1", QStringLiteral("Смещение, м"), "Edit2", "BitBtn2", "0", TFieldRule::Any,
            [&m](Extended v) { m.Smesh1 = v; }, true),
        Field("GroupBox1", QStringLiteral("Скорость груза, м/с"), "Edit3", "BitBtn3", "0", TFieldRule::Any,
              [&m](Extended v) { m.vel1 = v; }),
        Field("GroupBox1", QStringLiteral("Масса груза, кг"), "Edit4", "BitBtn4", "0.1", TFieldRule::Positive,
              [&m](Extended v) { m.mass1 = v; }),
        Field("GroupBox2", QStringLiteral("Упругость, Н/м"), "Edit8", "BitBtn8", "1", TFieldRule::Positive,
              [&m](Extended v) { m.UprCoef2 = v; }),
        Field(
            "GroupBox2", QStringLiteral("Смещение, м"), "Edit9", "BitBtn9", "0", TFieldRule::Any,
            [&m](Extended v) { m.Smesh2 = v; }, true),
        Field("GroupBox2", QStringLiteral("Скорость груза, м/с"), "Edit10", "BitBtn10", "0", TFieldRule::Any,
              [&m](Extended v) { m.vel2 = v; }),
        Field("GroupBox2", QStringLiteral("Масса груза, кг"), "Edit11", "BitBtn11", "0.1", TFieldRule::Positive,
              [&m](Extended v) { m.mass2 = v; }),
        FrictionField("GroupBox3", [&m](Extended v) { m.CoefTrenie = v; }),
        SwingPeriodField("GroupBox4", [&m](Extended v) { m.Period = v; }),
        SwingAmplitudeField("GroupBox4", [&m](Extended v) { m.ColebAmp = v; }),
    };
}

std::vector<TCheckField> TForm1::Checks() {
    TDoubleSpringModel& m = Pendulum;
    // The swing box's second callback puts the wall back to its rest place. SubStep writes
    // PodvesSmesh only while ColebPodves is set, so without this DrawModel would go on showing the
    // wall where the swing left it.
    return {FrictionCheck([&m](bool on) { m.Trenie = on; }),
            SwingCheck([&m](bool on) { m.ColebPodves = on; }, [&m] { m.PodvesSmesh = 0; })};
}

std::vector<std::string> TForm1::SetParametersOrder() {
    return {"Edit1",  "Edit2",     "Edit3", "Edit4",     "Edit8", "Edit9", "Edit10",
            "Edit11", "CheckBox1", "Edit5", "CheckBox2", "Edit6", "Edit7"};
}

std::vector<TPlotWindow> TForm1::PlotWindows() {
    TDoubleSpringModel& m = Pendulum;
    // Every starting range comes from the first spring and weight.
    const auto with = [this, &m](std::function<std::pair<Extended, Extended>(Extended)> values) {
        // Copies values, since the returned function outlives this call and the parameter does
        // not. The energy is taken when the function is called, so the range fits the model's
        // state at that moment.
        return [this, &m, values] {
            Energ = m.FirstOscillatorEnergy();
            const auto [lo, hi] = values(Energ);
            return TStartRanges{m.Time, m.Time + 3 * SafeRootOfRatio(m.UprCoef1, m.mass1), lo, hi};
        };
    };
    // From e = k·a²/2 follows a = √(2e/k). With k = 1 and the first weight held at 0.1 m, e =
    // 0.005 J and the range is -0.1 to 0.1.
    const auto stretch = [&m](Extended e) {
        const Extended a = SafeRootOfRatio(2 * e, m.UprCoef1);
        return std::pair{-a, a};
    };
    const auto speed = [&m](Extended e) { return std::pair<Extended, Extended>{0, SafeRootOfRatio(2 * e, m.mass1)}; };
    const auto energy = [](Extended e) { return std::pair<Extended, Extended>{0, e}; };
    std::vector<TPlotWindow> w;
    const auto point = [&w](std::string button, const char* hint, std::string field, bool main,
                            std::function<TStartRanges()> r, platform::TColor c, const char* caption, TFeed feed,
                            std::function<Extended()> value) {
        w.push_back(PlotSpec(std::move(button), QString::fromUtf8(hint), TPlotKind::Point, std::move(field), main,
                             std::move(r), c, QString::fromUtf8(caption)));
        // w.back() is the specification just pushed, so Feed and Value have to be set before the
        // next push.
        w.back().Feed = feed;
        w.back().Value = std::move(value);
    };
    // A model at rest has no energy, and the range -a to a would shrink to one point; below 1e-12
    // it becomes ±0.01 instead.
    point("ToolButton5", "График растяжения первой пружины", "PointGraficForm", true, with([&m](Extended e) {
              Extended a = SafeRootOfRatio(2 * e, m.UprCoef1);
              if (a < 1e-12) a = 0.01;
              return std::pair{-a, a};
          }),
          0x0000FF, "График растяжения первой пружины, м", TFeed::BeforeSubSteps, [&m] { return m.Smesh1; });
    // Both displacements are counted from rest, so the second spring's stretch is their
    // difference: with both weights at 0.1 m it is unstretched.
    point("ToolButton6", "График растяжения второй пружины", "SmeshForm", false, with(stretch), 0xE8A200,
          "График растяжения второй пружины, м", TFeed::BeforeSubSteps, [&m] { return m.Smesh2 - m.Smesh1; });
    point("ToolButton15", "Суммарное растяжение двух пружин", "AllSmeshForm", false, with(stretch), 0x9D6F00,
          "Суммарное растяжение двух пружин, м", TFeed::BeforeSubSteps, [&m] { return m.Smesh2; });
    point("ToolButton7", "График скорости первого груза", "VelForm", false, with(speed), 0x008000,
          "Скорость первого грузика, м/с", TFeed::EveryFifthSubStep, [&m] { return std::fabs(m.vel1); });
    point("ToolButton13", "График скорости второго груза", "SecondVelForm", false, with(speed), 0x008000,
          "Скорость второго грузика, м/с", TFeed::EveryFifthSubStep, [&m] { return std::fabs(m.vel2); });
    point("ToolButton8", "График кинетической энергии первого груза", "KinForm", false, with(energy), 0xA2AC22,
          "Кинетическая энергия первого грузика, Дж", TFeed::AfterSubSteps, [&m] { return m.Kinetic1(); });
    point("ToolButton14", "График кинетической энергии второго груза", "SecondKinForm", false, with(energy), 0xA2AC22,
          "Кинетическая энергия второго грузика, Дж", TFeed::AfterSubSteps, [&m] { return m.Kinetic2(); });
    point("ToolButton20", "График суммарной кинетической энергии двух грузиков", "SumKinForm", false, with(energy),
          0xA2AC22, "Суммарная кинетическая энергия грузиков, Дж", TFeed::AfterSubSteps,
          [&m] { return m.Kinetic1() + m.Kinetic2(); });
    point("ToolButton9", "График потенциальной энергии первой пружины", "PotenForm", false, with(energy), 0x000094,
          "Потенциальная энергия первой пружины, Дж", TFeed::AfterSubSteps, [&m] { return m.Potential1(); });
    point("ToolButton16", "График потенциальной энергии второй пружины", "SecondPotenForm", false, with(energy),
          0x000094, "Потенциальная энергия второй пружины, Дж", TFeed::AfterSubSteps, [&m] { return m.Potential2(); });
    point("ToolButton21", "График суммарной потенциальной энергии двух пружин", "SumPotenForm", false, with(energy),
          0x000094, "Суммарная потенциальная энергия двух пружин, Дж", TFeed::AfterSubSteps,
          [&m] { return m.Potential1() + m.Potential2(); });
    w.push_back(
        PlotSpec("ToolButton10", QStringLiteral("График суммарной энергии обоих пружин и грузов"), TPlotKind::Energy,
                 "PointGraficForm2", true, with(energy), platform::clBlack,
                 QStringLiteral("Полная энергия системы (кинетическая + потенциальная) обоих пружин и грузов")));
    w.back().Energies = [&m] {
        const Extended k = m.Kinetic1() + m.Kinetic2(), p = m.Potential1() + m.Potential2();
        return std::array<Extended, 3>{k, p, k + p};
    };
    // Not made through with, because the horizontal axis here is displacement, not time. With an
    // energy of 0.005 J, k = 1 and m = 0.1 the ranges are ±0.1 m and about ±0.348 m/s; the factor
    // 1.1 leaves room above and below the curve.
    const auto phase = [this, &m] {
        Energ = m.FirstOscillatorEnergy();
        Extended a = SafeRootOfRatio(2 * Energ, m.UprCoef1);
        if (a < 1e-12) a = 0.01;
        const Extended v = SafeRootOfRatio(2 * Energ, m.mass1);
        return TStartRanges{-a, a, -1.1 * v, 1.1 * v};
    };
    w.push_back(PlotSpec("ToolButton11", QStringLiteral("Фазовый портрет первого груза"), TPlotKind::Phase,
                         "PhaseGraficForm", true, phase, 0xFF0000, QStringLiteral("Фазовый портрет первого грузика")));
    w.back().Point = [&m] { return std::pair{m.Smesh1, m.vel1}; };
    w.push_back(PlotSpec("ToolButton17", QStringLiteral("Фазовый портрет второго груза"), TPlotKind::Phase,
                         "SecondPhaseGraficForm", false, phase, 0xFF0000,
                         QStringLiteral("Фазовый портрет второго груза")));
    w.back().Point = [&m] { return std::pair{m.Smesh2 - m.Smesh1, m.vel2}; };
    return w;
}

// Names each button of PlotWindows once, with "-" between the groups of displacement, speed,
// kinetic energy, potential and total energy, and phase portraits. Keep the two lists in step.
std::vector<std::string> TForm1::PlotButtonOrder() {
    return {"ToolButton5",
            "ToolButton6",
            "ToolButton15",
            "-",
            "ToolButton7",
            "ToolButton13",
            "-",
            "ToolButton8",
            "ToolButton14",
            "ToolButton20",
            "-",
            "ToolButton9",
            "ToolButton16",
            "ToolButton21",
            "ToolButton10",
            "-",
            "ToolButton11",
            "ToolButton17"};
}

void TForm1::DrawModel(platform::TCanvas& cv, int width, int height) {
    const TDoubleSpringModel& m = Pendulum;
    cv.Rectangle(0, 0, width, height);
    cv.PenColor = 0xC3C3C3;
    cv.Line(0, 255, width, 255);
    // The resting middles of the weights: 231 + 35 and 482 + 35.
    cv.Line(266, 0, 266, height);
    cv.Line(517, 0, 517, height);
    // With Smesh1 = 0.1 the first box's edge is 18.1 + 231 = 249.1, rounded to 249, and the second
    // spring starts at 319.
    LeftBound1 = static_cast<int>(Round(m.PodvesSmesh * kPixelsPerMetre + 50));
    RightBound1 = static_cast<int>(Round(m.Smesh1 * kPixelsPerMetre + kFirstAtRest));
    // Two pixels short of the box's right edge; the boxes are drawn after the springs and cover
    // the overlap.
    LeftBound2 = RightBound1 + 70;
    RightBound2 = static_cast<int>(Round(m.Smesh2 * kPixelsPerMetre)) + kSecondAtRest;
    cv.PenColor = platform::clBlack;
    cv.PenWidth = 2;
    DrawZigzag(cv, ZigzagAlong(LeftBound1, RightBound1, 6), true, 255, 240, 270);
    DrawZigzag(cv, ZigzagAlong(LeftBound2, RightBound2, 6), true, 255, 240, 270);
    cv.PenWidth = 1;
    // The wall is three strokes just left of the first spring's end, so it moves with PodvesSmesh.
    for (int k = 1; k <= 3; ++k) cv.Line(LeftBound1 - k, 230, LeftBound1 - k, 280);
    cv.SetColors(platform::clBlack, 0xACACAC);
    cv.Rectangle(RightBound1 + 1, kWeightTop, RightBound1 + kWeightSide, kWeightBottom);
    cv.Rectangle(RightBound2 + 1, kWeightTop, RightBound2 + kWeightSide, kWeightBottom);
    // The next drawing opens with a Rectangle before it sets any colour, so on a canvas kept
    // between drawings the grey would otherwise fill the background.
    cv.SetColors(platform::clBlack, platform::clWhite);
}

// Finds the part of the picture the weights can sweep. The locals begin with the model's values,
// and ReadWhileStopped may replace them with those in the fields; when it fails, or a stiffness or
// mass is not positive, the answer is an empty rectangle.
QRect TForm1::BusyPart() {
    const TDoubleSpringModel& m = Pendulum;
    Extended k1 = m.UprCoef1, s1 = m.Smesh1, v1 = m.vel1, m1 = m.mass1;
    Extended k2 = m.UprCoef2, s2 = m.Smesh2, v2 = m.vel2, m2 = m.mass2;
    if (!ReadWhileStopped({{"Edit1", &k1},
                           {"Edit2", &s1},
                           {"Edit3", &v1},
                           {"Edit4", &m1},
                           {"Edit8", &k2},
                           {"Edit9", &s2},
                           {"Edit10", &v2},
                           {"Edit11", &m2}}))
        return {};
    // Written as !(x > 0) and not as x <= 0, so that a NaN is refused too.
    if (!(k1 > 0) || !(k2 > 0) || !(m1 > 0) || !(m2 > 0)) return {};
    // Each spring holds at most the whole energy; the second weight goes
    // as far as both stretched together. A swinging wall feeds it more.
    const Extended energy =
        k1 / 2 * s1 * s1 + k2 / 2 * (s2 - s1) * (s2 - s1) + m1 / 2 * v1 * v1 + m2 / 2 * v2 * v2;
    // With both weights at 0.1 m, k = 1 for both springs and no speed, the energy is 0.005 J: a1 =
    // 0.1 m and a2 = 0.2 m, so the part runs from about 212 to 592 pixels.
    const Extended a1 = EnergyAmplitude(energy, k1), a2 = a1 + EnergyAmplitude(energy, k2);
    const int right = PaintBox1->width();
    if (m.ColebPodves) return PicturePart(0, kWeightTop - 2, right, kWeightBottom + 2);
    // From the first weight's reach to the second's, with the pen's width
    // (the first spring's end at the wall hardly moves).
    return PicturePart(kFirstAtRest + 1 - kPixelsPerMetre * a1 - 2, kWeightTop - 2,
                       kSecondAtRest + kPixelsPerMetre * a2 + kWeightSide + 2, kWeightBottom + 2);
}

// Places the groups along the bottom first, then gives the picture the room above them. The order
// matters: later moves read the positions of controls already placed.
void TForm1::ArrangeControls() {
    const int W = width(), H = height();
    QGroupBox* g1 = GroupBoxes.at("GroupBox1");
    QGroupBox* g2 = GroupBoxes.at("GroupBox2");
    QGroupBox* g3 = GroupBoxes.at("GroupBox3");
    QGroupBox* g4 = GroupBoxes.at("GroupBox4");
    QCheckBox* c1 = CheckBoxes.at("CheckBox1");
    QCheckBox* c2 = CheckBoxes.at("CheckBox2");
    g1->move(9, H - g1->height() - 5);
    g2->move(g1->x() + g1->width() + 5, g1->y());
    const int x3 = g2->x() + g2->width() + 5;
    if (x3 + g3->width() + 5 + g4->width() + 5 <= W) {
        g3->move(x3, g1->y() + 20);
        g4->move(g3->x() + g3->width() + 5, g1->y() + 20);
        c1->move(g3->x(), g1->y());
        c2->move(g4->x(), g1->y());
    } else {
        // Too narrow for four in a row: friction over oscillation.
        c1->move(x3, H - 5 - (20 + g3->height() + 2 + 20 + g4->height()));
        // With groups 60 and 90 high the stack takes 20 + 60 + 2 + 20 + 90 = 192, so in a window
        // 620 high c1 stands at 423, g3 at 443, c2 at 505 and g4 at 525, ending 5 above the
        // bottom.
        g3->move(x3, c1->y() + 20);
        c2->move(x3, g3->y() + g3->height() + 2);
        g4->move(x3, c2->y() + 20);
    }
    PaintBox1->move(9, 35);
    // The stacked boxes may rise above the first groups, so the picture ends 5 pixels above the
    // higher of g1 and c1. The lower limit of 5 keeps its size positive in a very small window.
    PaintBox1->resize(std::max(5, W - 9), std::max(5, std::min(g1->y(), c1->y()) - 35 - 5));
}

}  // namespace mechanics::doublespring
