/*
 * Describes the coupled-pendulum window as tables: fields and check boxes whose callbacks write
 * into the model, and plots whose callbacks read from it. Energ, refreshed whenever a plot asks
 * for its start ranges, sets the extent of the value axes. DrawModel turns the angles into pixels
 * with CfZoom, which is worked out again only while SetZoom is on, and BusyPart uses the same
 * scale to find where the weights can swing. The callbacks keep references to the form or its
 * model, so they must not outlive the window.
 */
#include "mechanics/coupled/CoupledForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <cmath>

#include "common/qt/PointGrafic2.h"
#include "mechanics/model/GraphParameters.h"
#include "mechanics/window/PlotCore.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace mechanics::coupled {

using platform::Round;

namespace {
// Degrees per radian, about 57.3, for the plots, which show angles in degrees.
constexpr Extended kDeg = 180 / kPi;
}

// ArrangeControls looks up these five boxes by name, so a renamed box must be renamed there and in
// Fields too.
std::vector<TGroupBox> TForm1::Groups() {
    return {{"GroupBox1", QStringLiteral("Общие параметры")},
            {"GroupBox4", QStringLiteral("Первый маятник")},
            {"GroupBox5", QStringLiteral("Второй маятник")},
            {"GroupBox2", QStringLiteral("Параметры трения")},
            {"GroupBox3", QStringLiteral("Параметры колебаний")}};
}

std::vector<TParameterField> TForm1::Fields() {
    TCoupledModel& m = Pendulums;
    // The angle fields hold degrees and the model holds radians: the default 30 becomes about
    // 0.524.
    const Extended deg = kPi / 180;
    return {
        Field("GroupBox1", QStringLiteral("Длина, м"), "Edit1", "BitBtn1", "1", TFieldRule::Positive,
              [&m](Extended v) { m.SetDlina(v); }),
        // Kept as the window has it: the distance between the suspensions
        // stays 0.7 m.
        Field("GroupBox1", QStringLiteral("Расстояние\nмежду, м"), "Edit8", "BitBtn8", "1", TFieldRule::Any,
              [](Extended) {}),
        Field(
            "GroupBox4", QStringLiteral("Угол, гр"), "Edit2", "BitBtn2", "30", TFieldRule::Angle,
            [&m, deg](Extended v) { m.fi1 = v * deg; }, true),
        Field("GroupBox4", QStringLiteral("Скорость, м/с"), "Edit3", "BitBtn3", "0", TFieldRule::Any,
              [&m](Extended v) { m.SetVel1(v); }),
        Field("GroupBox4", QStringLiteral("Масса, кг"), "Edit4", "BitBtn4", "0.1", TFieldRule::Positive,
              [&m](Extended v) { m.mass1 = v; }),
        Field(
            "GroupBox5", QStringLiteral("Угол, гр"), "Edit9", "BitBtn9", "20", TFieldRule::Angle,
            [&m, deg](Extended v) { m.fi2 = v * deg; }, true),
        Field("GroupBox5", QStringLiteral("Скорость, м/с"), "Edit10", "BitBtn10", "0", TFieldRule::Any,
              [&m](Extended v) { m.SetVel2(v); }),
        Field("GroupBox5", QStringLiteral("Масса, кг"), "Edit11", "BitBtn11", "0.1", TFieldRule::Positive,
              [&m](Extended v) { m.mass2 = v; }),
        FrictionField("GroupBox2", [&m](Extended v) { m.CoefTrenie = v; }),
        SwingPeriodField("GroupBox3", [&m](Extended v) { m.Period1 = v; }),
        SwingAmplitudeField("GroupBox3", [&m](Extended v) { m.ColebAmp1 = v; }),
    };
}

std::vector<TCheckField> TForm1::Checks() {
    TCoupledModel& m = Pendulums;
    return {FrictionCheck([&m](bool on) { m.Trenie = on; }), SwingCheck([&m](bool on) { m.ColebPodves1 = on; })};
}

// Builds the plot descriptions in w. The range functions come first because several windows share
// them; each one works out its axes when it is called, not here, so it sees the model as it is at
// that moment.
std::vector<TPlotWindow> TForm1::PlotWindows() {
    TCoupledModel& m = Pendulums;
    // Every window starts from the first pendulum's energy.
    const auto amplitude = [this, &m] { return StartAmplitude(Energ, m.mass1, m.g, m.dlina); };
    // Turns a function giving the value range into one giving the whole start range. The time axis
    // begins at the current model time and spans 12 sqrt(l / g), nearly two periods of a small
    // swing: for 1 m it is about 3.8 s against a period of about 2 s.
    const auto ranges = [this, &m](std::function<std::pair<Extended, Extended>()> values) {
        return [this, &m, values] {
            // Must come before values(), which reads Energ either directly or through amplitude.
            Energ = m.PendulumEnergy();
            const auto [lo, hi] = values();
            return TStartRanges{m.Time, m.Time + 12 * SafeRootOfRatio(m.dlina, m.g), lo, hi};
        };
    };
    // The amplitude comes in radians and the axis runs equally far to both sides. A pendulum at
    // rest has no amplitude, and the 0.01 degree keeps the axis from shrinking to a point.
    const auto angle = ranges([amplitude] {
        Extended d = amplitude() * kDeg;
        if (d < 1e-12) d = 0.01;
        return std::pair{-d, d};
    });
    // Starts at zero because the plots show the modulus of the speed. The top is the speed the
    // first pendulum has when its whole energy is kinetic, sqrt(2E / m): 0.05 J and 0.1 kg give 1
    // m/s.
    const auto speed = ranges([this, &m] {
        return std::pair<Extended, Extended>{0, SafeRootOfRatio(2 * Energ, m.mass1)};
    });
    const auto energy = ranges([this] { return std::pair<Extended, Extended>{0, Energ}; });
    // Angle across and angular velocity upwards, in degrees and degrees per second, each with a
    // tenth to spare. The greatest linear speed divided by the length gives the greatest angular
    // one.
    const auto phase = [this, &m, amplitude] {
        Energ = m.PendulumEnergy();
        Extended a = amplitude();
        if (std::fabs(a) < 1e-11) a = 0.001;
        Extended w = SafeRootOfRatio(2 * Energ, m.mass1) / m.dlina;
        // Written as a negation so that a NaN, which fails every comparison, is replaced by 0.001
        // as well as a value near zero.
        if (!(std::fabs(w) >= 1e-11)) w = 0.001;
        return TStartRanges{-1.1 * a * kDeg, 1.1 * a * kDeg, -1.1 * w * kDeg, 1.1 * w * kDeg};
    };
    std::vector<TPlotWindow> w;
    // Appends a curve-against-time window to w, then fills in when it is fed and what it reads.
    // The range function is taken by value since the same one is passed for several windows.
    const auto point = [&](const char* button, QString hint, const char* field, bool main,
                           std::function<TStartRanges()> r, platform::TColor colour, QString caption, TFeed feed,
                           std::function<Extended()> value) {
        w.push_back(
            PlotSpec(button, std::move(hint), TPlotKind::Point, field, main, std::move(r), colour, std::move(caption)));
        w.back().Feed = feed;
        w.back().Value = std::move(value);
    };
    const platform::TColor kin = 0xA2AC22, pot = 0x000094;
    point("ToolButton5", QStringLiteral("График угла отклонения груза"), "PointGraficForm", true, angle, 0x0000FF,
          QStringLiteral("График угла первого маятника, градусы"), TFeed::BeforeSubSteps,
          [&m] { return m.fi1 * kDeg; });
    point("ToolButton6", QStringLiteral("График угла отклонения второго груза"), "SmeshForm", false, angle, 0xE8A200,
          QStringLiteral("График угла второго маятника, градусы"), TFeed::BeforeSubSteps,
          [&m] { return m.fi2 * kDeg; });
    point("ToolButton7", QStringLiteral("График скорости груза"), "VelForm", false, speed, 0x008000,
          QStringLiteral("Модуль скорость первого груза, м/с"), TFeed::EveryFifthSubStep,
          [&m] { return std::fabs(m.vel1); });
    point("ToolButton21", QStringLiteral("График скорости второго груза"), "SecondVelForm", false, speed, 0x008000,
          QStringLiteral("Модуль скорости второго груза, м/с"), TFeed::EveryFifthSubStep,
          [&m] { return std::fabs(m.vel2); });
    point("ToolButton8", QStringLiteral("График кинетической энергии"), "KinForm", false, energy, kin,
          QStringLiteral("Кинетическая энергия первого маятника, Дж"), TFeed::AfterSubSteps,
          [&m] { return m.Kinetic1(); });
    point("ToolButton14", QStringLiteral("График кинетической энергии второго маятника"), "SecondKinForm", false,
          energy, kin, QStringLiteral("Кинетическая энергия второго маятника, Дж"), TFeed::AfterSubSteps,
          [&m] { return m.Kinetic2(); });
    point("ToolButton19", QStringLiteral("График суммарной кинетической энергии"), "SumKinForm", false, energy, kin,
          QStringLiteral("Суммарная кинетическая энергия, Дж"), TFeed::AfterSubSteps,
          [&m] { return m.Kinetic1() + m.Kinetic2(); });
    point("ToolButton9", QStringLiteral("График потенциальной энергии"), "PotenForm", false, energy, pot,
          QStringLiteral("Потенциальная энергия первого маятника, Дж"), TFeed::AfterSubSteps,
          [&m] { return m.Potential1(); });
    point("ToolButton16", QStringLiteral("График потенциальной энергии второго маятника"), "SecondPotenForm", false,
          energy, pot, QStringLiteral("Потенциальная энергия второго маятника, Дж"), TFeed::AfterSubSteps,
          [&m] { return m.Potential2(); });
    point("ToolButton15", QStringLiteral("График потенциальной энергии пружины"), "PotenPruzhForm", false, energy, pot,
          QStringLiteral("Потенциальная энергия пружины, Дж"), TFeed::AfterSubSteps, [&m] { return m.SpringEnergy(); });
    point("ToolButton20", QStringLiteral("График суммарной потенциальной энергии"), "SumPotenForm", false, energy, pot,
          QStringLiteral("Суммарная потенциальная энергия, Дж"), TFeed::AfterSubSteps,
          [&m] { return m.Potential1() + m.Potential2() + m.SpringEnergy(); });
    w.push_back(PlotSpec("ToolButton10", QStringLiteral("График суммарной энергии"), TPlotKind::OlderEnergy,
                         "PointGraficForm2", true, energy, platform::clBlack,
                         QStringLiteral("Полная энергия системы (кинетическая + потенциальная)")));
    w.back().Energies = [&m] {
        // The spring counts as potential energy, so the third value is the energy of the whole
        // system. The order is kinetic, potential, total.
        const Extended k = m.Kinetic1() + m.Kinetic2(), p = m.Potential1() + m.Potential2() + m.SpringEnergy();
        return std::array<Extended, 3>{k, p, k + p};
    };
    // The older window: the kinetic and potential colours, no key, x labels
    // with two decimals and value labels with the decimals of the time plots.
    w.back().Setup = [](QWidget* window) {
        // The cast is unchecked: it holds only as long as the OlderEnergy kind creates a
        // TPointGraficForm2.
        auto& s = static_cast<common::TPointGraficForm2*>(window)->Data.Settings;
        // Has to precede the single assignments, which it would otherwise overwrite; entries not
        // set below stay black.
        s.GraficColors.fill(platform::clBlack);
        // Entries 1 and 2 repeat kin and pot, so these energies keep the colours they have in
        // their own windows.
        s.GraficColors[1] = 0xA2AC22;
        s.GraficColors[2] = 0x000094;
        s.GraficColors[3] = 0x008000;
        s.GraficColors[4] = 0xFFFF00;
        s.GraficColors[5] = 0x787878;
        s.Key = false;
        s.LabelX = [](Extended x) { return FloatToStrDigits(2, x); };
    };
    w.push_back(PlotSpec("ToolButton11", QStringLiteral("Фазовый портрет маятника"), TPlotKind::Phase,
                         "PhaseGraficForm", true, phase, 0xFF0000, QStringLiteral("Фазовый портрет первого маятника")));
    w.back().Pair = TPhaseCaptions::Angle;
    // The angle is the horizontal coordinate and the angular velocity the vertical one, matching
    // the order of the ranges in phase.
    w.back().Point = [&m] { return std::pair{m.fi1 * kDeg, m.velfi1 * kDeg}; };
    w.push_back(PlotSpec("ToolButton13", QStringLiteral("Фазовый портрет второго маятника"), TPlotKind::Phase,
                         "SecondPhaseGraficForm", false, phase, 0xFF0000,
                         QStringLiteral("Фазовый портрет второго маятника")));
    w.back().Pair = TPhaseCaptions::Angle;
    w.back().Point = [&m] { return std::pair{m.fi2 * kDeg, m.velfi2 * kDeg}; };
    // Buttons of one kind and colour told apart: the first pendulum, the
    // second, their sum, the spring.
    const std::pair<const char*, const char*> marks[] = {
        {"ToolButton5", "1"},  {"ToolButton6", "2"},  {"ToolButton7", "1"},  {"ToolButton21", "2"},
        {"ToolButton8", "1"},  {"ToolButton14", "2"}, {"ToolButton19", "Σ"}, {"ToolButton9", "1"},
        {"ToolButton16", "2"}, {"ToolButton15", "k"}, {"ToolButton20", "Σ"}, {"ToolButton11", "1"},
        {"ToolButton13", "2"},
    };
    // The energy window, ToolButton10, has no entry in marks and keeps the mark it already has.
    // The conversion is from UTF-8 because Σ is not an ASCII character.
    for (TPlotWindow& p : w)
        for (const auto& [button, mark] : marks)
            if (p.Button == button) p.Mark = QString::fromUtf8(mark);
    return w;
}

// Names the same fourteen buttons as PlotWindows, in the same order. The dashes part them by
// quantity: angles, speeds, kinetic energies, potential energies, total energy, phase portraits.
std::vector<std::string> TForm1::PlotButtonOrder() {
    return {"ToolButton5",
            "ToolButton6",
            "-",
            "ToolButton7",
            "ToolButton21",
            "-",
            "ToolButton8",
            "ToolButton14",
            "ToolButton19",
            "-",
            "ToolButton9",
            "ToolButton16",
            "ToolButton15",
            "ToolButton20",
            "-",
            "ToolButton10",
            "-",
            "ToolButton11",
            "ToolButton13"};
}

void TForm1::DrawModel(platform::TCanvas& cv, int width, int height) {
    const TCoupledModel& m = Pendulums;
    // Pixel position of the first suspension while it is driven: a sine of the model time about
    // CenterXp1. With an amplitude of 0.1 m and 350 pixels per metre, a quarter of the period
    // gives 170 + 35 = 205. Period1 must not be zero.
    const auto suspension = [&] {
        return static_cast<int>(Round(std::sin(kTwoPi * m.Time / m.Period1) * CfZoom * m.ColebAmp1 + CenterXp1));
    };
    // lastWidth_ starts at -1, so the first drawing always places the suspensions; later ones do
    // so only after a change of width. CenterXp1 is set before suspension(), which reads it.
    if (width != lastWidth_) {
        lastWidth_ = width;
        CenterXp1 = 170;
        Xp1 = m.ColebPodves1 ? suspension() : 170;
        Yp1 = Yp2 = 25;
    }
    // The length is read from the field itself, so the scale suits what is typed there even if the
    // model still holds another value; text that cannot be read leaves the model's length.
    if (SetZoom) {
        SetZoom = false;
        Extended l = m.dlina;
        try {
            l = platform::FieldFloat(Edits.at("Edit1"));
        } catch (const platform::RuntimeError&) {}
        // A rod is drawn 350 pixels long whatever its length: 2 m gives 175 pixels per metre. The
        // test keeps a zero or negative length out of the division.
        MaxCfZoom = l > 0 ? 350 / l : 350;
        CfZoom = MaxCfZoom;
    }
    cv.Rectangle(0, 0, width, height);
    // Angles are measured from the downward vertical and y grows downwards, hence the sine across
    // and the cosine down. With a 1 m rod at 30 degrees hung from (170, 25), the weight is at
    // (345, 328).
    Xm1 = static_cast<int>(Round(std::sin(m.fi1) * CfZoom * m.dlina + Xp1));
    Ym1 = static_cast<int>(Round(std::cos(m.fi1) * CfZoom * m.dlina + Yp1));
    if (m.ColebPodves1) Xp1 = suspension();
    // Measured from CenterXp1 and not from Xp1, so the second suspension stays still while the
    // first is driven: 0.7 m at 350 pixels per metre gives 415.
    Xp2 = static_cast<int>(Round(CfZoom * m.MajatnikRasst + CenterXp1));
    Xm2 = static_cast<int>(Round(std::sin(m.fi2) * CfZoom * m.dlina + Xp2));
    Ym2 = static_cast<int>(Round(std::cos(m.fi2) * CfZoom * m.dlina + Yp2));
    DrawMount(cv, Xp1, Yp1);
    DrawMount(cv, Xp2, Yp2);
    cv.PenWidth = 1;
    const platform::TColor grey = platform::RGBToColor(100, 100, 100);
    cv.SetColors(grey, grey);
    cv.Ellipse(Xp1 - 5, Yp1 - 5, Xp1 + 5, Yp1 + 5);
    cv.Ellipse(Xm1 - 20, Ym1 - 20, Xm1 + 20, Ym1 + 20);
    cv.Ellipse(Xp2 - 5, Yp2 - 5, Xp2 + 5, Yp2 + 5);
    cv.Ellipse(Xm2 - 20, Ym2 - 20, Xm2 + 20, Ym2 + 20);
    // The rods come after the circles and so stay visible up to the centres of the weights; the
    // spring is drawn last, over both.
    cv.PenColor = platform::RGBToColor(50, 50, 50);
    cv.PenWidth = 4;
    cv.Line(Xp1, Yp1, Xm1, Ym1);
    cv.Line(Xp2, Yp2, Xm2, Ym2);
    cv.PenWidth = 2;
    DrawCorners(cv, PruzhCorners(Xm1, Ym1, Xm2, Ym2));
    // The Rectangle at the start of DrawModel sets no pen or colours of its own, so the canvas is
    // handed back with a thin pen in black and white.
    cv.PenWidth = 1;
    cv.SetColors(platform::clBlack, platform::clWhite);
}

// Finds the greatest swing from the energy and turns it into a pixel rectangle around both
// suspensions. An empty rectangle is returned when the fields cannot be read or a length or mass
// is not positive.
QRect TForm1::BusyPart() {
    // Radians per degree here, the reciprocal of the constant of the same name that it hides:
    // dividing by it gives degrees, multiplying gives radians.
    constexpr Extended kDeg = kPi / 180;
    const TCoupledModel& m = Pendulums;
    Extended L = m.dlina, fi1 = m.fi1, fi2 = m.fi2, v1 = m.velfi1 * m.dlina, v2 = m.velfi2 * m.dlina;
    Extended m1 = m.mass1, m2 = m.mass2;
    // The angles make a detour through degrees because ReadWhileStopped may replace them with what
    // the fields hold, and those are in degrees.
    Extended deg1 = fi1 / kDeg, deg2 = fi2 / kDeg;
    if (!ReadWhileStopped({{"Edit1", &L},
                           {"Edit2", &deg1},
                           {"Edit3", &v1},
                           {"Edit4", &m1},
                           {"Edit9", &deg2},
                           {"Edit10", &v2},
                           {"Edit11", &m2}}))
        return {};
    fi1 = deg1 * kDeg;
    fi2 = deg2 * kDeg;
    // The negations turn away NaN too; L and the lighter mass are divisors below.
    if (!(L > 0) || !(m1 > 0) || !(m2 > 0)) return {};
    // The whole energy, spring's too, lifted by the lighter weight alone
    // bounds the swing of either; a swinging suspension feeds it more.
    const Extended R = m.MajatnikRasst;
    // Distance between the weights. With equal angles it is R, and the spring is unstretched.
    const Extended d = std::hypot(R + L * std::sin(fi2) - L * std::sin(fi1), L * std::cos(fi2) - L * std::cos(fi1));
    // Heights count from each weight's lowest point, so a weight at angle fi has risen by L (1 -
    // cos fi).
    const Extended energy = m1 * (m.g * L * (1 - std::cos(fi1)) + v1 * v1 / 2) +
                            m2 * (m.g * L * (1 - std::cos(fi2)) + v2 * v2 / 2) +
                            m.UprCoef / 2 * (d - R) * (d - R);
    // The rise in units of L. Since it equals 1 - cos of the angle, a lift of 0.5 gives 60
    // degrees. At 2 the weight reaches the top, and beyond that acos has no value, so the full
    // half-turn is taken, as it is for a driven suspension or a lift that is not finite.
    const Extended lift = energy / (std::min(m1, m2) * m.g * L);
    const Extended swing = m.ColebPodves1 || !std::isfinite(lift) || lift >= 2 ? kPi : std::acos(1 - lift);
    // While SetZoom is on, CfZoom is still to be renewed, so the scale is worked out as DrawModel
    // will do it.
    const Extended zoom = SetZoom ? 350 / L : CfZoom;
    // A weight is farthest to the side when its rod is level, so a swing past 90 degrees adds
    // nothing to the width.
    const Extended reach = zoom * L, side = reach * std::sin(std::min(swing, kPi / 2));
    const Extended drive = m.ColebPodves1 ? zoom * std::abs(m.ColebAmp1) : 0;
    // The minimum here and the maximum below keep both suspensions inside even if R is negative.
    // The 20 is the radius of a weight as drawn, and 170 and 25 are the suspension's place in
    // DrawModel.
    const Extended left = std::min<Extended>(170, 170 + zoom * R) - side - drive - 20;
    const Extended right = std::max<Extended>(170, 170 + zoom * R) + side + drive + 20;
    // The cosine turns negative past 90 degrees, which lifts the top above the suspension. A reach
    // of 350 and a swing of 60 degrees give a top of 180 and a bottom of 395.
    const Extended top = 25 + reach * std::cos(swing) - 20, bottom = 25 + reach + 20;
    return PicturePart(left, top, right, bottom);
}

void TForm1::ArrangeControls() {
    const int W = width(), H = height();
    // The right-hand column is narrower than the frame's rows: its boxes
    // hold the label over the edit.
    int top = 35;
    for (const char* name : {"GroupBox1", "GroupBox4", "GroupBox5"}) {
        QGroupBox* g = GroupBoxes.at(name);
        g->move(W - g->width() - 8, top);
        // Stacks the boxes by their actual heights with 6 pixels between, so a taller box pushes
        // the next one down.
        top += g->height() + 6;
    }
    QGroupBox* g2 = GroupBoxes.at("GroupBox2");
    QGroupBox* g3 = GroupBoxes.at("GroupBox3");
    // Along the bottom, each check box over its box.
    const int boxes = std::max(g2->height(), g3->height());
    const int bottom = H - boxes - 5;
    g2->move(9, bottom);
    g3->move(9 + g2->width() + 12, bottom);
    // The row of 22 pixels kept for the check boxes is taken off the picture's height again below.
    CheckBoxes.at("CheckBox1")->move(g2->x(), bottom - 22);
    CheckBoxes.at("CheckBox2")->move(g3->x(), bottom - 22);
    PaintBox1->move(9, 35);
    // The picture gets what the column and the bottom row leave. With a height of 625 and boxes 80
    // high, bottom is 540 and the picture 479 high. The lower limit of 5 keeps the size positive
    // in a very small window.
    PaintBox1->resize(std::max(5, W - (9 + GroupBoxes.at("GroupBox1")->width() + 15)),
                      std::max(5, bottom - 22 - 35 - 4));
}

}  // namespace mechanics::coupled
