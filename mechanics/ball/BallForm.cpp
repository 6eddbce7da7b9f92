/*
 * Describes the window of a bouncing ball model and draws it. Groups, Fields, Checks and
 * PlotWindows return tables whose callbacks write into or read from the shared Ball model, while
 * BuildExtras adds the gravity and elasticity sliders by hand. DrawModel turns height in metres
 * into pixels with CfZoom, fixed at the first picture and later changed by the window height's
 * button, and BusyPart uses the same scale to bound the area of motion. The start button takes the
 * parameters in phase 0 and otherwise continues the run.
 */
#include "mechanics/ball/BallForm.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace mechanics::ball {

using platform::Round;

namespace {

// A label that answers a click, as the planet names do.
class TClickLabel : public QLabel {
public:
    // Blue text and a hand cursor mark the label as clickable. The handler is moved into place and
    // later called without a test, so it must not be empty.
    TClickLabel(const QString& text, std::function<void()> click, QWidget* parent)
        : QLabel(text, parent), click_(std::move(click)) {
        setCursor(Qt::PointingHandCursor);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        setPalette(p);
    }

protected:
    // Acts on the press, not the release, and for the left button alone.
    void mousePressEvent(QMouseEvent* e) override {
        QLabel::mousePressEvent(e);
        if (e->button() == Qt::LeftButton) click_();
    }

private:
    std::function<void()> click_;
};

QLabel* Heading(const QString& text, QWidget* parent, int top, int width) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Allows 16 pixels per text line, so the three-line gravity heading is 48 high, with 2 pixels
    // free on either side.
    l->setGeometry(2, top, width - 4, 16 * (text.count('\n') + 1));
    return l;
}

}  // namespace

std::vector<TGroupBox> TForm1::Groups() {
    return {{"GroupBox1", QStringLiteral("Основные параметры")}, {"GroupBox2", QStringLiteral("Параметры трения")}};
}

std::vector<TParameterField> TForm1::Fields() {
    // The callbacks below keep a reference to the form's own Ball, so they must not be used after
    // the form is gone.
    TBallModel& m = Ball;
    TParameterField height = Field("GroupBox1", QStringLiteral("Макс высота окна, м"), "Edit1", "BitBtn1", "4",
                                   TFieldRule::Positive, [&m](Extended v) { m.hmax = v; });
    // The ball stays in the picture: the window is no lower than the ball.
    height.Bounds = [&m] { return std::pair<Extended, Extended>{std::max(m.hx, kLowestWindow), kHighestWindow}; };
    // Only the button rescales (without redrawing); the start and stop do not.
    height.Applied = [this, &m] {
        // Pixels per metre, with Yp kept free under the ball's lowest centre. For a picture 430
        // high, Yp 30 and hmax 4 the scale is 100, and a ball at 3 m gets Ym = 430 - 30 - 300 =
        // 100.
        CfZoom = (PaintBox1->height() - Yp) / m.hmax;
        Ym = static_cast<int>(Round(PaintBox1->height() - Yp - CfZoom * m.hx));
    };
    TParameterField start = Field(
        "GroupBox1", QStringLiteral("Нач высота, м"), "Edit2", "BitBtn2", "3", TFieldRule::Any,
        [&m](Extended v) { m.hx = v; }, true);
    // This and the window height's bounds refer to each other through the model: the start may not
    // exceed hmax, and hmax may not go below the current hx. Both are lambdas, so they use the
    // values at the time of the check.
    start.Bounds = [&m] { return std::pair<Extended, Extended>{0, m.hmax}; };
    std::vector<TParameterField> fields{
        height,
        start,
        Field("GroupBox1", QStringLiteral("Скорость, м/с"), "Edit3", "BitBtn3", "0", TFieldRule::Any,
              [&m](Extended v) { m.vel = v; }),
        Field("GroupBox1", QStringLiteral("Масса, кг"), "Edit4", "BitBtn4", "0.1", TFieldRule::Positive,
              [&m](Extended v) { m.mass = v; }),
        FrictionField("GroupBox2", [&m](Extended v) { m.CoefTrenie = v; }),
    };
    // The time limit's field stands beside its check box, not a label.
    TParameterField limit =
        Field("", QString(), "Edit6", "BitBtn6", "10", TFieldRule::NonNegative, [&m](Extended v) { m.TimeLimit = v; });
    // The caption is empty, so the field gets its name separately.
    limit.Name = QStringLiteral("Ограничение по времени, с");
    fields.push_back(limit);
    return fields;
}

std::vector<TCheckField> TForm1::Checks() {
    TBallModel& m = Ball;
    return {FrictionCheck([&m](bool on) { m.Trenie = on; }),
            {"CheckBox2",
             QStringLiteral("Ограничение по времени:"),
             [this, &m](bool on) {
                 // The field and its button are visible only while the limit is on. Switching it
                 // on also applies the typed number, so the model does not go on with an older
                 // limit than the one shown.
                 Edits.at("Edit6")->setVisible(on);
                 ApplyButtons.at("Edit6")->setVisible(on);
                 m.LimitOnTime = on;
                 if (on) Apply("Edit6");
             },
             {},
             {}}};
}

std::vector<TPlotWindow> TForm1::PlotWindows() {
    TBallModel& m = Ball;
    // Wraps a value range into a start range covering 10 s from the current model time. The inner
    // function is copied because the returned lambda outlives this call.
    const auto ranges = [this, &m](std::function<std::pair<Extended, Extended>()> values) {
        return [this, &m, values] {
            // Must come before values(): the speed and energy ranges read Energ and would
            // otherwise use the energy of an earlier opening.
            Energ = m.Energ();
            const auto [lo, hi] = values();
            return TStartRanges{m.Time, m.Time + 10, lo, hi};
        };
    };
    const auto energy = [this] { return std::pair<Extended, Extended>{0, Energ}; };
    std::vector<TPlotWindow> w;
    w.push_back(PlotSpec(
        "ToolButton5", QStringLiteral("График высоты мячика в зависимости от времени"), TPlotKind::Point,
        "PointGraficForm", true, ranges([this] {
            // The height typed, not the current one.
            return std::pair<Extended, Extended>{0, platform::FieldFloat(Edits.at("Edit2"))};
        }),
        0x0000FF, QStringLiteral("Зависимость высоты от времени, м")));
    w.back().Value = [&m] { return m.hx; };
    w.push_back(PlotSpec("ToolButton7", QStringLiteral("График скорости мячика в зависимости от времени"),
                         TPlotKind::Point, "VelForm", false, ranges([this, &m] {
                             // Speed is greatest when the whole energy is kinetic, v = sqrt(2E /
                             // m). With 2.94 J and 0.1 kg that is sqrt(58.8), about 7.67 m/s.
                             return std::pair<Extended, Extended>{0, SafeRootOfRatio(2 * Energ, m.mass)};
                         }),
                         0x008000, QStringLiteral("Модуль скорости мячика, м/с")));
    // The model's velocity carries a sign for direction; the plot shows its magnitude, to match a
    // range starting at 0.
    w.back().Value = [&m] { return std::fabs(m.vel); };
    w.push_back(PlotSpec("ToolButton8", QStringLiteral("График кинетической энергии"), TPlotKind::Point, "KinForm",
                         false, ranges(energy), 0xA2AC22, QStringLiteral("Кинетическая энергия, Дж")));
    w.back().Value = [&m] { return m.Kinetic(); };
    w.push_back(PlotSpec("ToolButton9", QStringLiteral("График потенциальной энергии"), TPlotKind::Point, "PotenForm",
                         false, ranges(energy), 0x000094, QStringLiteral("Потенциальная энергия, Дж")));
    w.back().Value = [&m] { return m.Potential(); };
    w.push_back(PlotSpec("ToolButton10", QStringLiteral("График суммарной энергии"), TPlotKind::Energy,
                         "PointGraficForm2", true, ranges(energy), platform::clBlack,
                         QStringLiteral("Полная энергия системы (кинетическая + потенциальная)")));
    w.back().Energies = [&m] { return std::array<Extended, 3>{m.Kinetic(), m.Potential(), m.Energ()}; };
    // Two points a tick, each window showing the last 10 s.
    for (TPlotWindow& p : w) {
        p.Feed = TFeed::AtSubSteps;
        p.FeedSubSteps = {16, 32};
        p.FixedTimeWindow = 10;
    }
    return w;
}

void TForm1::BuildExtras() {
    // Hidden to match the time limit's check box being off; the box's handler shows the field and
    // button again, while this label stays hidden.
    Labels.at("Edit6")->hide();
    Edits.at("Edit6")->hide();
    ApplyButtons.at("Edit6")->hide();
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->resize(118, 400);
    Heading(QStringLiteral("Ускорение\nсвободного\nпадения"), Panel1, 4, Panel1->width());
    TrackBar1 = new QSlider(Qt::Vertical, Panel1);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, 260);
    // A vertical Qt slider has its minimum at the bottom; inverted, position 0 is at the top and
    // 260 at the bottom. The controls are inverted too, so keys and wheel follow the picture.
    TrackBar1->setInvertedAppearance(true);
    TrackBar1->setInvertedControls(true);
    TrackBar1->setGeometry(8, 60, 30, 320);
    // Set before the signal is connected, so placing the handle does not write a value derived
    // from its position back into Ball.g.
    TrackBar1->setValue(TBallModel::GravityPosition(Ball.g));
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int pos) { Ball.SetGravityPosition(pos); });
    // Each planet beside its place on the slider.
    const struct {
        const char* name;
        QString text;
        Extended g;
    } planets[] = {{"Label18", QStringLiteral("Юпитер"), 26.0},
                   {"Label10", QStringLiteral("Земля"), 9.8},
                   {"Label23", QStringLiteral("Венера"), 8.8},
                   {"Label21", QStringLiteral("Марс"), 3.7},
                   {"Label12", QStringLiteral("Луна"), 1.6}};
    int below = 0;  // the bottom of the planet above: near values of g would write over it
    for (const auto& p : planets) {
        auto* l = new TClickLabel(
            p.text, [this, g = p.g] { PlanetClick(g); }, Panel1);
        l->setObjectName(QString::fromLatin1(p.name));
        // Follows the handle's travel: 6 pixels lost at each end of 320 leave 308 for 260
        // positions, and 8 centres the 16 pixel label. Position 0 gives 58, 130 gives 212 and 260
        // gives 366, unless the label above pushes it lower.
        const int y = std::max(below, 60 + 6 + static_cast<int>(TBallModel::GravityPosition(p.g) * (320 - 12) / 260.0) - 8);
        l->setGeometry(44, y, 70, 16);
        below = y + 16;
        Built[p.name] = l;
    }
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    Panel2->resize(236, 200);
    Heading(QStringLiteral("Коэффициент упругости"), Panel2, 4, Panel2->width());
    TrackBar2 = new QSlider(Qt::Vertical, Panel2);
    TrackBar2->setObjectName(QStringLiteral("TrackBar2"));
    TrackBar2->setRange(0, 20);
    TrackBar2->setInvertedAppearance(true);
    TrackBar2->setInvertedControls(true);
    TrackBar2->setGeometry(20, 26, 30, 166);
    // Position 0 is at the top, beside the fully elastic caption. As with the gravity slider, the
    // connection follows so that this does not reach the model.
    TrackBar2->setValue(0);
    connect(TrackBar2, &QSlider::valueChanged, this, [this](int pos) { Ball.SetRestitutionPosition(pos); });
    auto* top = new QLabel(QStringLiteral("Абсолютно\nупругий удар"), Panel2);
    top->setGeometry(60, 26, 170, 32);
    auto* bottom = new QLabel(QStringLiteral("Абсолютно\nнеугругий удар"), Panel2);
    bottom->setGeometry(60, 160, 170, 32);
    Built["Panel1"] = Panel1;
    Built["Panel2"] = Panel2;
    Built["TrackBar1"] = TrackBar1;
    Built["TrackBar2"] = TrackBar2;
}

void TForm1::PlanetClick(Extended g) {
    // setValue signals only when the position changes, and then the slider's handler sets the
    // gravity from the position. If the handle already stands there no signal comes, and this
    // assignment alone sets g.
    Ball.g = g;
    TrackBar1->setValue(TBallModel::GravityPosition(g));
}

void TForm1::ToolButton1Click() {
    // The limit is reread from its field at every start, also when continuing, so an edited limit
    // counts without its own button. A failed read leaves the timer unstarted.
    if (!Guarded([this] {
            Ball.LimitOnTime = CheckBoxes.at("CheckBox2")->isChecked();
            if (Ball.LimitOnTime)
                Ball.TimeLimit = FieldValue("Edit6");
        }))
        return;
    // Parameters are taken in phase 0 alone. In another phase the test short-circuits and the run
    // goes on from the ball's present state.
    if (CalculationPhase == 0 && !Guarded([this] { SetParameters(); })) return;
    if (Ball.LimitOnTime && Ball.Time > Ball.TimeLimit)
        platform::ShowMessage("Предел по времени уже достигнут!");
    else
        Timer1.start();
    CalculationPhase = 1;
}

void TForm1::TickDone() {
    // Only raises the request; the timer is not stopped here.
    if (Ball.LimitReached()) Ball.StopRequested = true;
}

void TForm1::DrawModel(platform::TCanvas& cv, int width, int height) {
    Xp = static_cast<int>(Round(width / 2.0));
    Yp = 30;
    // The scale is taken once, at the first picture; then only BitBtn1 moves it.
    if (SetZoom) {
        // Cleared first, so the scale is taken once even if the field cannot be read; in that case
        // hmax keeps the model's value.
        SetZoom = false;
        try {
            Ball.hmax = platform::FieldFloat(Edits.at("Edit1"));
        } catch (const platform::RuntimeError&) {}
        // A window height of zero or less falls back to one pixel per metre instead of dividing by
        // it.
        CfZoom = Ball.hmax > 0 ? (height - Yp) / Ball.hmax : 1;
    }
    cv.Rectangle(0, 0, width, height);
    Xm = Xp;
    Ym = static_cast<int>(Round(height - Yp - CfZoom * Ball.hx));
    const platform::TColor blue = platform::RGBToColor(52, 156, 211);
    cv.SetColors(blue, blue);
    cv.Ellipse(Xm - 25, Ym - 25, Xm + 25, Ym + 25);
    cv.PenColor = platform::clBlack;
    cv.PenWidth = 3;
    // The floor lies 25 pixels, the ball's radius, below the centre's lowest place, so at hx = 0
    // the ball just touches it.
    cv.Line(Xp - 30, height - Yp + 25, Xp + 30, height - Yp + 25);
    cv.PenWidth = 1;
    cv.SetColors(platform::clBlack, platform::clWhite);
}

QRect TForm1::BusyPart() {
    // Works on copies, so typed values can replace them for this estimate without changing the
    // model.
    Extended hx = Ball.hx, vel = Ball.vel, hmax = Ball.hmax;
    if (!ReadWhileStopped({{"Edit1", &hmax}, {"Edit2", &hx}, {"Edit3", &vel}})) return {};
    // Before the first picture CfZoom is not yet set, so the scale DrawModel is about to take is
    // worked out here by the same rule.
    const Extended zoom = SetZoom ? (hmax > 0 ? (PaintBox1->height() - Yp) / hmax : 1) : CfZoom;
    // The top is found by dividing by g, so without a positive g there is no limit to give and the
    // result is an empty rectangle. Written this way the test also catches a NaN.
    if (!(Ball.g > 0)) return {};
    // The bounces lose energy or keep it: the ball never rises above the
    // height its energy lifts it to. The column of the ball, the pen's
    // width around it.
    const Extended top = hx + vel * vel / (2 * Ball.g);
    const Extended x = std::round(PaintBox1->width() / 2.0), floor = PaintBox1->height() - Yp;
    // The 27 is the radius of 25 plus 2 for the pen. With floor 400, zoom 100 and a top of 3 m the
    // part runs from 73 to 427 vertically.
    return PicturePart(x - 27, floor - zoom * top - 27, x + 27, floor + 27);
}

void TForm1::ArrangeControls() {
    const int W = width(), H = height();
    QGroupBox* g1 = GroupBoxes.at("GroupBox1");
    QGroupBox* g2 = GroupBoxes.at("GroupBox2");
    QCheckBox* c1 = CheckBoxes.at("CheckBox1");
    QCheckBox* c2 = CheckBoxes.at("CheckBox2");
    QLineEdit* e6 = Edits.at("Edit6");
    QPushButton* b6 = ApplyButtons.at("Edit6");
    Panel1->setGeometry(W - Panel1->width() - 8, 35, Panel1->width(), std::max(420, H - 35 - 8));
    const int column = W - Panel1->width() - 11;
    int top = 35;
    // The field is lined up with Edit1 inside the first group, although it sits on the form
    // itself. It has to move first, since the check box and button beside it are placed from its
    // position.
    e6->move(column - g1->width() + Edits.at("Edit1")->x(), top);
    c2->move(e6->x() - 2 - c2->width(), top + 1);
    b6->move(e6->x() + e6->width() + 2, top);
    top += 28;
    g1->move(column - g1->width(), top);
    top += g1->height() + 8;
    c1->move(Panel1->x() - 3 - c1->width(), top);
    top += 22;
    g2->move(column - g2->width(), top);
    top += g2->height() + 8;
    Panel2->move(column - Panel2->width(), top);
    // The picture ends short of the leftmost control of the column: the
    // groups are widened to their texts, and the time limit's check box
    // stands left of its field.
    const int left = std::min({g1->x(), g2->x(), c1->x(), c2->x(), e6->x(), Panel2->x()});
    PaintBox1->move(9, 35);
    // Leaves 6 pixels before the controls and 9 at the left edge, so controls starting at 600 give
    // a width of 585. The minimum of 5 keeps the size positive in a very small window.
    PaintBox1->resize(std::max(5, left - 6 - 9), std::max(5, H - 35 - 2));
}

}  // namespace mechanics::ball
