/*
 * Sets up the window of a weight on a horizontal spring: the parameter fields, six plots, the
 * picture and the part of it that the weight can sweep. Fields and check boxes carry callbacks
 * that write into the model, and the plots carry callbacks that read from it. The plots' start
 * ranges are worked out from the model's energy at the moment they are asked for, so they fit the
 * motion as it then is.
 */
#include "mechanics/spring/SpringForm.h"

#include <QGroupBox>
#include <cmath>

#include "mechanics/window/SpringPicture.h"
#include "platform/Numbers.h"

namespace mechanics::spring {

using platform::Round;

std::vector<TGroupBox> TForm1::Groups() {
    return {{"GroupBox1", QStringLiteral("Основные параметры")},
            {"GroupBox2", QStringLiteral("Параметры трения")},
            {"GroupBox3", QStringLiteral("Параметры колебаний")}};
}

// The callbacks are kept after this call returns; m names the form's own model, so they stay valid
// as long as the form does.
std::vector<TParameterField> TForm1::Fields() {
    TSpringModel& m = Pendulum;
    return {
        Field("GroupBox1", QStringLiteral("Упругость, Н/м"), "Edit1", "BitBtn1", "1", TFieldRule::Positive,
              [&m](Extended v) { m.SetUprCoef(v); }),
        Field(
            "GroupBox1", QStringLiteral("Смещение, м"), "Edit2", "BitBtn2", "0", TFieldRule::Any,
            [&m](Extended v) { m.Smesh = v; }, true),
        Field("GroupBox1", QStringLiteral("Скорость, м/с"), "Edit3", "BitBtn3", "0", TFieldRule::Any,
              [&m](Extended v) { m.vel = v; }),
        Field("GroupBox1", QStringLiteral("Масса, кг"), "Edit4", "BitBtn4", "0.1", TFieldRule::Positive,
              [&m](Extended v) { m.SetMass(v); }),
        FrictionField("GroupBox2", [&m](Extended v) { m.CoefTrenie = v; }),
        SwingPeriodField("GroupBox3", [&m](Extended v) { m.Period = v; }),
        SwingAmplitudeField("GroupBox3", [&m](Extended v) { m.ColebAmp = v; }),
    };
}

std::vector<TCheckField> TForm1::Checks() {
    TSpringModel& m = Pendulum;
    // Clearing PodvesSmesh puts the wall back at its rest place, pixel 50 in DrawModel.
    return {FrictionCheck([&m](bool on) { m.Trenie = on; }),
            SwingCheck([&m](bool on) { m.ColebPodves = on; }, [&m] { m.PodvesSmesh = 0; })};
}

std::vector<std::string> TForm1::SetParametersOrder() {
    return {"Edit1", "Edit2", "Edit3", "Edit4", "CheckBox1", "Edit5", "CheckBox2", "Edit6", "Edit7"};
}

void TForm1::ParametersRead() {
    Pendulum.dt = 0.001;
    // A is the stiffness over the mass: the fields' starting values of 1 N/m and 0.1 kg give 10
    // 1/s².
    Pendulum.A = Pendulum.UprCoef / Pendulum.mass;
}

std::vector<TPlotWindow> TForm1::PlotWindows() {
    TSpringModel& m = Pendulum;
    // The time axis spans three times ω from the moment of opening.
    const auto time = [this, &m] {
        Energ = m.Energ();
        // With 1 N/m and 0.1 kg, ω is about 3.16, so the axis covers about 9.5 s.
        return std::pair{m.Time, m.Time + 3 * SafeRootOfRatio(m.UprCoef, m.mass)};
    };
    const auto ranges = [time](std::function<std::pair<Extended, Extended>()> values) {
        return [time, values] {
            // time() must run before values(): it refreshes Energ, from which the value ranges are
            // computed. The other way round they would be scaled by the energy of an earlier call.
            const auto [t0, t1] = time();
            const auto [lo, hi] = values();
            return TStartRanges{t0, t1, lo, hi};
        };
    };
    std::vector<TPlotWindow> w(6);
    w[0] = PlotSpec("ToolButton5", QStringLiteral("График смещения груза"), TPlotKind::Point, "PointGraficForm", true,
                    ranges([this, &m] {
                        // The shift is largest when the spring holds all the energy, a = √(2E/k):
                        // 0.5 J at 1 N/m gives 1 m. A weight at rest gives 0, and the 0.01 keeps
                        // the range from shrinking to nothing.
                        Extended a = SafeRootOfRatio(2 * Energ, m.UprCoef);
                        if (a < 1e-12) a = 0.01;
                        return std::pair{-a, a};
                    }),
                    0x0000FF, QStringLiteral("График смещения грузика, м"));
    w[0].Feed = TFeed::BeforeSubSteps;
    w[0].Value = [&m] { return m.Smesh; };
    w[1] = PlotSpec("ToolButton7", QStringLiteral("График скорости груза"), TPlotKind::Point, "VelForm", false,
                    ranges([this, &m] {
                        // The speed is highest when all the energy is kinetic, √(2E/m).
                        return std::pair<Extended, Extended>{0, SafeRootOfRatio(2 * Energ, m.mass)};
                    }),
                    0x008000, QStringLiteral("Скорость грузика, м/с"));
    w[1].Feed = TFeed::EveryFifthSubStep;
    // The range starts at 0, so the speed is plotted without its sign.
    w[1].Value = [&m] { return std::fabs(m.vel); };
    w[2] = PlotSpec("ToolButton8", QStringLiteral("График кинетической энергии"), TPlotKind::Point, "KinForm", false,
                    ranges([this] {
                        return std::pair<Extended, Extended>{0, Energ};
                    }),
                    0xA2AC22, QStringLiteral("Кинетическая энергия, Дж"));
    w[2].Value = [&m] { return m.Kinetic(); };
    w[3] = PlotSpec("ToolButton9", QStringLiteral("График потенциальной энергии"), TPlotKind::Point, "PotenForm", false,
                    ranges([this] {
                        return std::pair<Extended, Extended>{0, Energ};
                    }),
                    0x000094, QStringLiteral("Потенциальная энергия, Дж"));
    w[3].Value = [&m] { return m.Potential(); };
    w[4] = PlotSpec("ToolButton10", QStringLiteral("График суммарной энергии"), TPlotKind::Energy, "PointGraficForm2",
                    true, ranges([this] {
                        return std::pair<Extended, Extended>{0, Energ};
                    }),
                    platform::clBlack, QStringLiteral("Полная энергия системы (кинетическая + потенциальная)"));
    w[4].Energies = [&m] { return std::array<Extended, 3>{m.Kinetic(), m.Potential(), m.Kinetic() + m.Potential()}; };
    w[5] = PlotSpec(
        "ToolButton11", QStringLiteral("Фазовый портрет маятника"), TPlotKind::Phase, "PhaseGraficForm", true,
        [this, &m] {
            Energ = m.Energ();
            Extended a = SafeRootOfRatio(2 * Energ, m.UprCoef);
            if (std::fabs(a) < 1e-11) a = 0.001;
            const Extended v = SafeRootOfRatio(2 * Energ, m.mass);
            // The portrait without friction is an ellipse with half-axes a and v; the factor 1.1
            // leaves a margin of a tenth around it.
            return TStartRanges{-1.1 * a, 1.1 * a, -1.1 * v, 1.1 * v};
        },
        0xFF0000, QStringLiteral("Фазовый портрет маятника"));
    w[5].Point = [&m] { return std::pair{m.Smesh, m.vel}; };
    return w;
}

std::vector<std::string> TForm1::PlotButtonOrder() {
    return {"ToolButton5", "ToolButton7", "-", "ToolButton8", "ToolButton9", "ToolButton10", "-", "ToolButton11"};
}

void TForm1::DrawModel(platform::TCanvas& cv, int width, int height) {
    const TSpringModel& m = Pendulum;
    // A metre is 275 pixels. The wall rests at 50 and the spring's free end at 325, so a shift of
    // 0.2 m moves that end to 380.
    LeftBound = static_cast<int>(Round(50 + 275 * m.PodvesSmesh));
    RightBound = static_cast<int>(Round(325 + 275 * m.Smesh));
    cv.Rectangle(0, 0, width, height);
    cv.PenColor = platform::RGBToColor(195, 195, 195);
    cv.Line(0, 255, width - 1, 255);
    // Marks the rest position: the unshifted weight is drawn from 326 to 397, with this line near
    // its middle.
    cv.Line(360, 0, 360, height - 1);
    cv.PenColor = platform::clBlack;
    cv.PenWidth = 2;
    DrawZigzag(cv, ZigzagAlong(LeftBound, RightBound, 9), true, 255, 240, 270);
    cv.PenWidth = 1;
    for (int k = 1; k <= 3; ++k) cv.Line(LeftBound - k, 230, LeftBound - k, 280);
    cv.SetColors(platform::clBlack, platform::RGBToColor(172, 172, 172));
    cv.Rectangle(RightBound + 1, 220, RightBound + 72, 290);
    cv.SetColors(platform::clBlack, platform::clWhite);
}

QRect TForm1::BusyPart() {
    const TSpringModel& m = Pendulum;
    Extended k = m.UprCoef, shift = m.Smesh, speed = m.vel, mass = m.mass;
    if (!ReadWhileStopped({{"Edit1", &k}, {"Edit2", &shift}, {"Edit3", &speed}, {"Edit4", &mass}})) return {};
    // Written as negated comparisons, these tests turn away NaN as well as zero and negative
    // values; the result is then an empty rectangle.
    if (!(k > 0) || !(mass > 0)) return {};
    // Where the weight reaches, with the pen's width; a swinging wall
    // feeds it more.
    const Extended a = OscillatorAmplitude(k, shift, speed, mass);
    if (m.ColebPodves) return PicturePart(0, 218, PaintBox1->width(), 292);
    // An amplitude of 0.2 m is 55 pixels, so the part runs from 269 to 454. The rows are the
    // weight's 220 to 290 with two pixels more on each side.
    return PicturePart(326 - 275 * a - 2, 218, 325 + 275 * a + 72 + 2, 292);
}

void TForm1::ArrangeControls() {
    StackRightColumn();
    PaintBox1->move(9, 35);
    // The floor of 5 keeps the size positive in a small window: at a width of 200 with a column of
    // 190, the difference would be -14.
    PaintBox1->resize(std::max(5, width() - (9 + GroupBoxes.at("GroupBox2")->width() + 15)),
                      std::max(5, height() - 35 - 2));
}

}  // namespace mechanics::spring
