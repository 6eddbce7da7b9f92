// The windows of the pendulums and the ball offscreen: the rate buttons of
// g, the starting ranges and colours of the plot windows, speeds that the
// next sub-step keeps, the notice shown once a run, fields refused with
// their names, the ball's 20 ms timer, sliding 10 s windows, time limit,
// sliders and planet labels, and the coupled pendulums' fourteen windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRect>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/qt/PointGrafic2.h"
#include "mechanics/ball/BallForm.h"
#include "mechanics/coupled/CoupledForm.h"
#include "mechanics/double-spring/DoubleSpringForm.h"
#include "mechanics/simple/SimpleForm.h"
#include "mechanics/spring-suspension/SuspensionForm.h"
#include "mechanics/spring/SpringForm.h"
#include "mechanics/two-springs/TwoSpringsForm.h"
#include "platform/Numbers.h"
#include "tests/support/TestSupport.h"

using namespace mechanics;

namespace {

// Degrees in one radian, about 57.3. Dividing a value in degrees by it gives radians, as in
// std::sin(20 / kDeg), and multiplying turns radians back into degrees.
constexpr Extended kDeg = 180 / kPi;

// Builds a form ready to run: Initialise comes first, then SetParameters, and the caller owns the
// result. It is a template because the programs' forms are separate classes that share the name
// TForm1 in different namespaces.
template <class Form>
std::unique_ptr<Form> Started() {
    auto f = std::make_unique<Form>();
    f->Initialise();
    f->SetParameters();
    return f;
}

// Calls the timer's handler directly, so a test gets an exact number of ticks whatever the wall
// clock does and without running an event loop. It does not look at Timer1.isActive(); tests that
// care whether the run has ended check that themselves.
void Ticks(TSmallSimulatorForm& f, int n) {
    for (int i = 0; i < n; ++i) f.Timer1Timer();
}

// Finds the button by its object name and clicks it, so the signal connection is exercised as well
// as the handler. click() runs the connected slots before returning. The name must exist in the
// form, since the pointer is used unchecked.
void Click(QWidget& form, const char* button) { form.findChild<QToolButton*>(button)->click(); }

// The cast is unchecked: use it just for buttons whose window is a one-curve TPointGraficForm, and
// after OpenPlot has made that window. Multi-curve windows and phase portraits need their own
// casts.
TPointGraficForm* Point(TSmallSimulatorForm& f, const char* button) {
    return static_cast<TPointGraficForm*>(f.PlotWindow(button));
}

}  // namespace

// Googletest builds a new fixture for each test, so the captured messages of one test are not seen
// by the next.
class PendulumWindow : public testsupport::TempFolderTest {
protected:
    testsupport::MessageCapture messages;
};

TEST_F(PendulumWindow, RateButtonsChangeGEachTickAndStopKeepsTheRate) {
    auto f = Started<simple::TForm1>();
    EXPECT_FALSE(f->Label11->isVisibleTo(f.get()));
    // One click more than the range holds: the rate runs 1, 2, 3 and the fourth click leaves it at
    // 3.
    for (int i = 0; i < 4; ++i) Click(*f, "ToolButton15");
    EXPECT_EQ(f->M().ChangeG, 3);
    EXPECT_TRUE(f->Label11->isVisibleTo(f.get()));
    EXPECT_EQ(f->Label11->text(), QStringLiteral("Увеличение g"));
    EXPECT_EQ(f->Label12->text(), QStringLiteral("Скорость: 3"));
    f->ToolButton1Click();
    Ticks(*f, 2);
    // Two ticks at rate 3 add 0.03 each: 9.8 + 0.06 = 9.86.
    EXPECT_NEAR(f->M().g, 9.86, 1e-12);
    // A is g / L, so it has to be recomputed whenever a tick changes g; a stale A would let the
    // pendulum swing under the old gravity.
    EXPECT_NEAR(f->M().A, 9.86 / f->M().dlina, 1e-12);
    EXPECT_EQ(f->Label13->text(), QString::fromStdString("g=" + platform::FloatToStr(f->M().g)));
    // Stop restores the starting g but leaves the chosen rate alone, so the next run would change
    // g again at the same pace.
    f->ToolButton3Click();
    EXPECT_EQ(f->M().g, 9.8);
    EXPECT_EQ(f->M().ChangeG, 3);
    // From 3, five steps down pass through zero to -2. The caption then switches to the word for
    // decreasing, and the speed label shows the magnitude without its sign.
    for (int i = 0; i < 5; ++i) Click(*f, "ToolButton16");
    EXPECT_EQ(f->M().ChangeG, -2);
    EXPECT_EQ(f->Label11->text(), QStringLiteral("Уменьшение g"));
    EXPECT_EQ(f->Label12->text(), QStringLiteral("Скорость: 2"));
    // Two steps up bring -2 back to 0, where the labels hide and the change of g switches itself
    // off.
    Click(*f, "ToolButton15");
    Click(*f, "ToolButton15");
    EXPECT_FALSE(f->Label11->isVisibleTo(f.get()));
    EXPECT_FALSE(f->M().ChangeGCalculation);
}

TEST_F(PendulumWindow, PlotWindowsOpenWithTheAmplitudeOfTheStart) {
    // 20° at rest: the angle axis ±20°, the displacement ±L·sin 20°, time
    // 12·√(L/g); the phase portrait in degrees with the angle captions.
    for (const bool spring : {false, true}) {
        // The two forms are unrelated TForm1 types behind a common base: holder keeps whichever
        // was made alive for this pass, while f reaches the base members the checks share.
        std::unique_ptr<TPendulumForm> holder;
        TPendulumForm* f;
        if (spring) {
            auto s = Started<suspension::TForm1>();
            f = s.get();
            holder = std::move(s);
        } else {
            auto s = Started<simple::TForm1>();
            f = s.get();
            holder = std::move(s);
        }
        for (const auto& p : f->Plots) f->OpenPlot(p.Entry.Button);
        TPointGraficForm* angle = Point(*f, "ToolButton5");
        EXPECT_NEAR(angle->MaxValue, 20, 1e-9);
        EXPECT_NEAR(angle->MinValue, -20, 1e-9);
        // With the default length of 1 m this is 12·√(1/9.8), about 3.83 s, nearly two small-angle
        // periods.
        EXPECT_NEAR(angle->MaxValueX, 12 * std::sqrt(1 / 9.8), 1e-12);
        EXPECT_EQ(angle->GraficColor, 0x0000FFu);
        EXPECT_EQ(angle->windowTitle(), QStringLiteral("График угла, градусы"));
        TPointGraficForm* smesh = Point(*f, "ToolButton6");
        EXPECT_NEAR(smesh->MaxValue, std::sin(20 / kDeg), 1e-9);
        EXPECT_EQ(smesh->GraficColor, 0xE8A200u);
        // The energy of the start, m·g·L·(1 − cos 20°) with m = 0.1 kg and L = 1 m, about 0.0591
        // J. As the pendulum starts at rest, it bounds both the kinetic energy and the speed:
        // √(2e/m) is about 1.087 m/s.
        const Extended e = 0.1 * 9.8 * (1 - std::cos(20 / kDeg));
        EXPECT_NEAR(Point(*f, "ToolButton7")->MaxValue, std::sqrt(2 * e / 0.1), 1e-9);
        EXPECT_NEAR(Point(*f, "ToolButton8")->MaxValue, e, 1e-12);
        EXPECT_EQ(Point(*f, "ToolButton9")->GraficColor, 0x000094u);
        auto* ph = static_cast<TPhaseGraficForm*>(f->PlotWindow("ToolButton11"));
        EXPECT_EQ(ph->Captions, TPhaseCaptions::Angle);
        // The portrait leaves a tenth of margin beyond the amplitude: 1.1 · 20° = 22°.
        EXPECT_NEAR(ph->MaxValueX, 22, 1e-9);
        // The same margin on the speed axis, in degrees per second: 1.1 · 1.087 · 57.3, about
        // 68.5. The linear speed can stand for the angular one because the length is 1 m.
        EXPECT_NEAR(ph->MaxValue, 1.1 * std::sqrt(2 * e / 0.1) * kDeg, 1e-9);
        // The path window belongs to the spring suspension alone; for the rigid rod PlotWindow
        // must give null for this button.
        EXPECT_EQ(f->PlotWindow("ToolButton19") != nullptr, spring);
        if (spring) {
            auto* path = static_cast<TPhaseGraficForm*>(f->PlotWindow("ToolButton19"));
            EXPECT_TRUE(path->WithoutLegend);
            // The height of the path's range is the lift of the weight at the amplitude, 1 − cos
            // 20°, about 0.06 m for a length of 1 m.
            EXPECT_NEAR(path->MaxValue, 1 - std::cos(20 / kDeg), 1e-9);
            EXPECT_EQ(path->windowTitle(), QStringLiteral("Траектория груза, м"));
        }
        // A start over the top: the ranges stay finite.
        f->Edits.at("Edit3")->setText("20");
        // At 20 m/s the start has v²/2 = 200 J per kilogram, while rising from the bottom to the
        // top of a 1 m rod takes 2·g·L = 19.6. No turning angle exists, so an arccosine without
        // clamping would give NaN ranges.
        f->Apply("Edit3");
        f->ToolButton3Click();
        f->OpenPlot("ToolButton5");
        f->ToolButton1Click();
        Ticks(*f, 10);
        // The cast picks out the time plots; phase portraits give null here and are passed over.
        for (const auto& p : f->Plots)
            if (auto* t = dynamic_cast<TTimePlotForm*>(p.Window)) {
                EXPECT_TRUE(std::isfinite(t->MinValue) && std::isfinite(t->MaxValue)) << p.Entry.Button;
                EXPECT_GT(t->TotalPoints(), 0) << p.Entry.Button;
            }
    }
}

TEST_F(PendulumWindow, TypedSpeedReachesTheRunAndStopTakesItAgain) {
    auto s = Started<simple::TForm1>();
    s->ToolButton1Click();
    Ticks(*s, 3);
    // A pause, not a stop: the fields are edited in the middle of a run, and the start below goes
    // on from the typed values.
    s->ToolButton2Click();
    // At the lowest point gravity has no pull along the swing, so the speed hardly changes during
    // one tick. That is what allows the tight tolerance of 0.01 below.
    s->Edits.at("Edit2")->setText("0");
    s->Apply("Edit2");
    s->Edits.at("Edit3")->setText("0.7");
    s->Apply("Edit3");
    s->ToolButton1Click();
    Ticks(*s, 1);
    EXPECT_NEAR(s->M().vel, 0.7, 0.01) << "the next sub-step keeps the typed speed";

    auto p = Started<suspension::TForm1>();
    p->Edits.at("Edit3")->setText("0.5");
    // Edit3 is not applied separately: the start itself has to read the field. The speed is
    // checked before the first tick, so no motion can blur it.
    p->ToolButton1Click();
    EXPECT_NEAR(std::hypot(p->M().Vx, p->M().Vy), 0.5, 1e-12);
    Ticks(*p, 20);
    p->ToolButton3Click();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Quorvane Маятник с пружинным подвесом - расчетное время 0 с"));
    // Stop puts the weight back with the typed speed along the tangent.
    EXPECT_NEAR(std::hypot(p->M().Vx, p->M().Vy), 0.5, 1e-12);
    // The position is measured from the suspension, so a zero dot product of velocity and position
    // means that the speed has no part along the spring.
    EXPECT_NEAR(p->M().Vx * p->M().x + p->M().Vy * p->M().y, 0, 1e-12);
}

TEST_F(PendulumWindow, FarDisplacementIsNoticedOnceARunWithoutStoppingIt) {
    auto f = Started<simple::TForm1>();
    // A length of 3.5 m at 90° puts the weight 3.5 m to the side at the very start, so the
    // condition for the notice is met from the first ticks.
    f->Edits.at("Edit1")->setText("3.5");
    f->Edits.at("Edit2")->setText("90");
    f->ToolButton1Click();
    f->OpenPlot("ToolButton6");
    // Several ticks pass with the weight far out, and a notice raised per tick would push the
    // count above 1.
    Ticks(*f, 10);
    EXPECT_EQ(f->OkNotices, 1);
    ASSERT_NE(f->OkNotice, nullptr);
    EXPECT_EQ(f->OkNotice->text(), QStringLiteral("Ok"));
    // A modal box would hold up the simulation until it was answered, so the notice must be
    // non-modal and the timer must still be active beside it.
    EXPECT_FALSE(f->OkNotice->isModal());
    EXPECT_TRUE(f->Timer1.isActive());
    EXPECT_EQ(f->findChildren<QMessageBox*>().size(), 1);
    f->ToolButton3Click();
    f->ToolButton1Click();
    Ticks(*f, 3);
    // A total kept over both runs would be 2 here, so the count belongs to the current run. The
    // single message box below shows that the notices do not pile up in the form either.
    EXPECT_EQ(f->OkNotices, 1) << "a new run may notice again";
    EXPECT_EQ(f->findChildren<QMessageBox*>().size(), 1);
}

TEST_F(PendulumWindow, NonPositiveFieldsAreRefusedWithTheirNames) {
    // Each row types one bad text into one field of one program; name is the wording that the
    // refusal has to contain, so the user learns which field is meant.
    const struct {
        int program;  // 0 simple, 1 suspension, 2 ball, 3 coupled
        const char* edit;
        const char* text;
        const char* name;
    } cases[] = {{0, "Edit1", "0", "Длина, м"},           {0, "Edit4", "-0.1", "Масса, кг"},
                 {0, "Edit6", "0", "Период, с"},          {1, "Edit1", "-1", "Длина, м"},
                 {1, "Edit8", "-5", "Упругость пружины"}, {2, "Edit1", "0", "Макс высота окна, м"},
                 {2, "Edit4", "0", "Масса, кг"},          {3, "Edit11", "0", "Масса, кг"},
                 {3, "Edit1", "0", "Длина, м"},           {0, "Edit2", "abc", ""}};
    for (const auto& c : cases) {
        std::unique_ptr<TSmallSimulatorForm> f;
        switch (c.program) {
            case 0:
                f = std::make_unique<simple::TForm1>();
                break;
            case 1:
                f = std::make_unique<suspension::TForm1>();
                break;
            case 2:
                f = std::make_unique<ball::TForm1>();
                break;
            default:
                f = std::make_unique<coupled::TForm1>();
                break;
        }
        // SetParameters is not called here, unlike in Started: the start below is the first to
        // read the fields, and so the one that must refuse them.
        f->Initialise();
        // Cleared after Initialise, so that the count below covers nothing but this start, not an
        // earlier row.
        messages.Clear();
        f->Edits.at(c.edit)->setText(QString::fromUtf8(c.text));
        f->ToolButton1Click();
        EXPECT_FALSE(f->Timer1.isActive()) << c.edit;
        EXPECT_EQ(f->CalculationPhase, 0);
        // Exactly one message: a refused field must not lead to a chain of further complaints.
        // ASSERT, because Last() on the next line needs a message to exist.
        ASSERT_EQ(messages.Count(), 1u) << c.edit;
        EXPECT_NE(messages.Last().find(c.name), std::string::npos) << messages.Last();
    }
}

TEST_F(PendulumWindow, BallRunsOnATwentyMillisecondTimerWithSlidingTenSecondWindows) {
    auto f = Started<ball::TForm1>();
    // The 20 ms are wall-clock time between ticks. The simulated time moves by 0.032 s a tick, as
    // checked below, so the two must not be used for one another.
    EXPECT_EQ(f->Timer1.interval(), 20);
    // The height window's range is the typed height, applied or not (the
    // picture high enough for it).
    f->Edits.at("Edit1")->setText("6");
    // The fields are typed but not applied, and the windows opened next must still take the new
    // height for their range.
    f->Edits.at("Edit2")->setText("5");
    for (const auto& p : f->Plots) f->OpenPlot(p.Entry.Button);
    EXPECT_NEAR(Point(*f, "ToolButton5")->MaxValue, 5, 1e-12);
    EXPECT_EQ(Point(*f, "ToolButton5")->GraficColor, 0x0000FFu);
    for (const auto& p : f->Plots) {
        auto* t = dynamic_cast<TTimePlotForm*>(p.Window);
        // The plots of the ball are time plots without exception; the static_cast in the second
        // loop over them relies on this check.
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->AllDiapasonX) << p.Entry.Button;
        EXPECT_EQ(t->FixTimeInterval, 10) << p.Entry.Button;
        EXPECT_EQ(t->MaxValueX - t->MinValueX, 10) << p.Entry.Button;
    }
    f->ToolButton1Click();
    Ticks(*f, 3);
    EXPECT_NEAR(f->M().Time, 3 * 0.032, 1e-12);
    EXPECT_EQ(Point(*f, "ToolButton5")->NumberPoints(), 6) << "two points a tick";
    // The energies share one window with several curves, so its points are counted for a given
    // curve; the third must keep pace with the one-curve windows.
    auto* e = static_cast<TPointGraficForm2*>(f->PlotWindow("ToolButton10"));
    EXPECT_EQ(e->NumberPoints(3), 6);
    // Past 10 s each window shows the last 10 s only.
    Ticks(*f, 350);
    // By now 353 ticks have passed, which is 353 · 0.032 = 11.296 s, so the axis should run from
    // 1.296 to 11.296.
    for (const auto& p : f->Plots) {
        auto* t = static_cast<TTimePlotForm*>(p.Window);
        EXPECT_NEAR(t->MaxValueX, f->M().Time, 1e-9) << p.Entry.Button;
        EXPECT_NEAR(t->MaxValueX - t->MinValueX, 10, 1e-9) << p.Entry.Button;
    }
    f->ToolButton3Click();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Quorvane Мячик - расчетное время 0 с"));
    // Cleared, a fixed window starts again at 0 … 10.
    EXPECT_EQ(Point(*f, "ToolButton7")->MinValueX, 0);
    EXPECT_EQ(Point(*f, "ToolButton7")->MaxValueX, 10);
}

TEST_F(PendulumWindow, BallStopsAtTheTimeLimitAndAtASlowRebound) {
    auto f = Started<ball::TForm1>();
    QCheckBox* limit = f->CheckBoxes.at("CheckBox2");
    EXPECT_FALSE(f->Edits.at("Edit6")->isVisibleTo(f.get()));
    // click() toggles the box and runs its handler at once, so the limit field can be checked on
    // the next line.
    limit->click();
    EXPECT_TRUE(f->Edits.at("Edit6")->isVisibleTo(f.get()));
    f->Edits.at("Edit6")->setText("0.05");
    f->ToolButton1Click();
    // The first tick ends at 0.032 s, under the limit of 0.05, and the second at 0.064, past it.
    // Time is left at 0.064: the limit is tested at the end of a tick and does not cut the tick
    // short.
    Ticks(*f, 2);
    EXPECT_FALSE(f->Timer1.isActive()) << "the first tick ending at or after the limit stops";
    EXPECT_NEAR(f->M().Time, 0.064, 1e-12);
    // Reaching the limit pauses the run instead of resetting it: the phase is 1 and the model
    // keeps its time. That is why the next start finds the limit already passed and refuses with a
    // message.
    EXPECT_EQ(f->CalculationPhase, 1);
    f->ToolButton1Click();
    EXPECT_FALSE(f->Timer1.isActive());
    EXPECT_EQ(messages.Last(), "Предел по времени уже достигнут!");
    // Switched off again, since otherwise the run below would also end at 0.05 s, before the ball
    // reaches the floor.
    limit->click();
    EXPECT_FALSE(f->Edits.at("Edit6")->isVisibleTo(f.get()));

    // Restitution slider at the bottom: the ball stops at its first contact,
    // after the tick's remaining sub-steps.
    f->ToolButton3Click();
    f->TrackBar2->setValue(20);
    EXPECT_EQ(f->M().Upr, 0);
    f->ToolButton1Click();
    int ticks = 0;
    // The bound of 100 ticks ends the loop if the ball fails to stop; the check after it then
    // reports the failure instead of the test hanging.
    while (f->Timer1.isActive() && ticks < 100) {
        f->Timer1Timer();
        ++ticks;
    }
    EXPECT_FALSE(f->Timer1.isActive());
    EXPECT_EQ(f->M().hx, 0);
    // Falling from 3 m takes √(6/9.8) = 0.782 s, or 24.45 ticks of 0.032 s. The contact lies
    // within the 25th tick, hence the rounding up.
    EXPECT_EQ(ticks, static_cast<int>(std::ceil(std::sqrt(2 * 3 / 9.8) / 0.032)));
    EXPECT_EQ(f->CalculationPhase, 1);
}

TEST_F(PendulumWindow, PlanetLabelsMoveTheSliderAndTheSliderSetsG) {
    auto f = Started<ball::TForm1>();
    // The slider runs against gravity in steps of 0.1: g = 26 − position/10, so 162 stands for
    // 9.8.
    EXPECT_EQ(f->TrackBar1->value(), 162);
    const struct {
        const char* label;
        Extended g;
    } planets[] = {{"Label18", 26.0}, {"Label23", 8.8}, {"Label21", 3.7}, {"Label12", 1.6}, {"Label10", 9.8}};
    // 9.8 comes last on purpose for the check: the slider already stands there at the start, and
    // in this order each press has to move it.
    for (const auto& p : planets) {
        auto* label = f->findChild<QLabel*>(p.label);
        ASSERT_NE(label, nullptr) << p.label;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent delivers the press directly and returns when it is handled, so the label need
        // not be visible and the event can live on the stack.
        QApplication::sendEvent(label, &press);
        EXPECT_NEAR(f->M().g, p.g, 1e-12) << p.label;
        EXPECT_EQ(f->TrackBar1->value(), ball::TBallModel::GravityPosition(p.g));
    }
    f->TrackBar1->setValue(0);
    EXPECT_EQ(f->M().g, 26);
    // The far end of the scale, 26 − 260/10 = 0, means no gravity at all, and the slider has to
    // accept it.
    f->TrackBar1->setValue(260);
    EXPECT_EQ(f->M().g, 0);
    // The scale follows the height edit only through its button.
    const Extended scale = f->CfZoom;
    f->Edits.at("Edit1")->setText("8");
    // Neither typing a height nor stopping may change the scale; that waits for Apply below. With
    // a height of 8 m, 8 m then fill the picture less 30 pixels.
    f->ToolButton3Click();
    EXPECT_EQ(f->CfZoom, scale);
    f->Apply("Edit1");
    EXPECT_NEAR(f->CfZoom, (f->PaintBox1->height() - 30) / 8.0, 1e-12);
}

// Every plot button tells by its hint and its picture which window it opens.
TEST_F(PendulumWindow, CoupledPlotButtonsHaveTheirOwnHintsAndPictures) {
    auto f = Started<coupled::TForm1>();
    // ASSERT, as the checks below compare the buttons with one another and would prove little on a
    // shorter list.
    ASSERT_EQ(f->Plots.size(), 14u);
    std::vector<QImage> pictures;
    std::set<QString> hints;
    for (const auto& p : f->Plots) {
        const auto* b = f->findChild<QToolButton*>(QString::fromStdString(p.Entry.Button));
        ASSERT_NE(b, nullptr) << p.Entry.Button;
        EXPECT_FALSE(b->toolTip().isEmpty()) << p.Entry.Button;
        hints.insert(b->toolTip());
        // An icon is compared through its rendered pixels, because QImage compares content; two
        // buttons that load the same drawing under different names are still caught.
        const QImage picture = b->icon().pixmap(20, 20).toImage();
        // Compares with the pictures gathered so far, so each pair of buttons is met once, and the
        // message can name the earlier button, counted from 1.
        for (std::size_t k = 0; k < pictures.size(); ++k)
            EXPECT_NE(picture, pictures[k]) << p.Entry.Button << " looks like button " << k + 1;
        pictures.push_back(picture);
    }
    // A set drops duplicates, so the full 14 means that no two buttons share a hint.
    EXPECT_EQ(hints.size(), 14u);
}

TEST_F(PendulumWindow, CoupledPendulumsFillFourteenWindowsAndStopEmptiesThem) {
    auto f = Started<coupled::TForm1>();
    ASSERT_EQ(f->Plots.size(), 14u);
    for (const auto& p : f->Plots) f->OpenPlot(p.Entry.Button);
    // This is the class from common, not the one of the same name used for the ball's energies: it
    // keeps its curves and settings under Data. The dynamic_cast tells the two apart.
    auto* older = dynamic_cast<common::TPointGraficForm2*>(f->PlotWindow("ToolButton10"));
    ASSERT_NE(older, nullptr) << "the older multi-curve window";
    EXPECT_FALSE(older->Data.Settings.Key);
    EXPECT_EQ(older->Data.Settings.GraficColors[1], 0xA2AC22u);
    EXPECT_EQ(older->Data.Settings.GraficColors[2], 0x000094u);
    EXPECT_EQ(older->Data.Settings.GraficColors[3], 0x008000u);
    EXPECT_EQ(older->Data.Settings.GraficColors[7], platform::clBlack);
    EXPECT_EQ(older->Data.NumberGrafics, 3);
    EXPECT_NEAR(Point(*f, "ToolButton5")->MaxValue, 30, 1e-9);
    // The second pendulum starts at 20°, yet its window also opens to 30°, the first one's
    // amplitude, so both angles are drawn to the same scale.
    EXPECT_NEAR(Point(*f, "ToolButton6")->MaxValue, 30, 1e-9) << "both angle windows from the first pendulum";
    f->ToolButton1Click();
    Ticks(*f, 5);
    // The windows are of three kinds, each with its own way to count points. A window of some
    // other kind would leave n at 0 and fail the check, so a new kind needs a branch here.
    for (const auto& p : f->Plots) {
        int n = 0;
        if (auto* t = dynamic_cast<TTimePlotForm*>(p.Window))
            n = t->TotalPoints();
        else if (auto* ph = dynamic_cast<TPhaseGraficForm*>(p.Window))
            n = ph->NumberPoints();
        else if (auto* o = dynamic_cast<common::TPointGraficForm2*>(p.Window))
            n = o->Data.NumberPoints(1) + o->Data.NumberPoints(2) + o->Data.NumberPoints(3);
        EXPECT_GE(n, 5) << p.Entry.Button;
    }
    // The total in the older window stays (no collision in the default task).
    EXPECT_EQ(f->M().Collisions, 0);
    // Curve 3 holds the total energy. Without friction or collisions its last point may differ
    // from its first by the scheme's wobble, for which 1 % is allowed.
    const auto& total = older->Data.Curves[3];
    EXPECT_NEAR(total.back().ValueY, total.front().ValueY, 0.01 * total.front().ValueY);
    // Saved now because the stop below replaces the caption with the one for time 0.
    const QString runningTitle = f->windowTitle();
    // A typed speed reaches the angular velocity.
    f->ToolButton2Click();
    f->Edits.at("Edit10")->setText("-0.3");
    f->Apply("Edit10");
    // The field holds a linear speed. The rod is 1 m long, so the angular velocity has the same
    // number.
    EXPECT_NEAR(f->M().velfi2, -0.3, 1e-12);
    // Running and stopped, the caption names this program.
    EXPECT_TRUE(runningTitle.startsWith(QStringLiteral("Quorvane Два маятника с пружиной - расчетное время ")))
        << runningTitle.toStdString();
    f->ToolButton3Click();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Quorvane Два маятника с пружиной - расчетное время 0 с"));
    EXPECT_EQ(older->Data.NumberPoints(3), 0);
    EXPECT_EQ(Point(*f, "ToolButton20")->NumberPoints(), 0);
    EXPECT_EQ(static_cast<TPhaseGraficForm*>(f->PlotWindow("ToolButton13"))->NumberPoints(), 0);
}

// "Закончить" empties every plot window opened, and each shows it: the
// one-curve windows and the portraits kept showing the last run's curves.
TEST_F(PendulumWindow, StopLeavesNoCurveInAnyPlotWindow) {
    // Counts the pixels of a plot window that have its curve's colour, working on the picture as
    // shown and not on the stored points. A window that was emptied but not redrawn therefore
    // still counts as full.
    const auto curvePixels = [](QWidget* w) {
        QImage image;
        std::vector<platform::TColor> colours;
        QRect area;  // inside the frame: the legend's boxes have the curves' colours
        if (auto* t = dynamic_cast<TPointGraficForm*>(w)) {
            image = t->Shown();
            colours = {t->GraficColor};
        } else if (auto* e = dynamic_cast<TPointGraficForm2*>(w)) {
            image = e->Shown();
            colours = {e->GraficColors[1], e->GraficColors[2], e->GraficColors[3]};
        } else if (auto* ph = dynamic_cast<TPhaseGraficForm*>(w)) {
            image = ph->Shown();
            colours = {ph->GraficColor};
            area = image.rect();
        }
        // For time plots the search is narrowed to the frame, given by its corner and size, and
        // clipped to the image so that pixel() stays in range. A window of unknown kind keeps an
        // empty area and counts 0.
        if (auto* t = dynamic_cast<TTimePlotForm*>(w))
            area = QRect(t->LeftBond, t->UpBond, t->Xmax, t->Ymax).intersected(image.rect());
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                for (const platform::TColor c : colours) n += image.pixel(x, y) == platform::ToRgb(c);
        return n;
    };
    std::vector<std::unique_ptr<TSmallSimulatorForm>> forms;
    forms.push_back(Started<ball::TForm1>());
    auto two = Started<twosprings::TForm1>();
    // The fields are filled before the form is moved into the list, since two is null after the
    // move.
    two->Edits.at("Edit2")->setText("0.3");
    two->Edits.at("Edit9")->setText("0.2");
    forms.push_back(std::move(two));
    for (auto& f : forms) {
        for (const auto& p : f->Plots) f->OpenPlot(p.Entry.Button);
        f->ToolButton1Click();
        Ticks(*f, 40);
        // This check gives the zero below its meaning: it shows that the counter does find the
        // curves while they are drawn, so 0 after the stop cannot come from a wrong colour or
        // area.
        for (const auto& p : f->Plots) EXPECT_GT(curvePixels(p.Window), 10) << p.Entry.Button << " while running";
        f->ToolButton3Click();
        for (const auto& p : f->Plots) EXPECT_EQ(curvePixels(p.Window), 0) << p.Entry.Button << " after the stop";
        for (const auto& p : f->Plots) p.Window->close();
    }
}

TEST_F(PendulumWindow, PicturesPutTheWeightsWhereTheAnglesSay) {
    auto s = Started<simple::TForm1>();
    s->Edits.at("Edit2")->setText("10");
    s->Apply("Edit2");
    // The rod of length L at 10° to the right of the suspension.
    EXPECT_EQ(s->Xm - s->Xp, static_cast<int>(platform::Round(std::sin(10 / kDeg) * s->CfZoom)));
    // Pixel rows grow downwards, so a weight hanging below its suspension has the larger Ym and
    // the cosine enters with a plus sign.
    EXPECT_EQ(s->Ym - s->Yp, static_cast<int>(platform::Round(std::cos(10 / kDeg) * s->CfZoom)));
    // Pixels per metre: the picture's height less 55 pixels of margins, divided by the rod's
    // length of 1 m.
    EXPECT_EQ(s->CfZoom, (s->PaintBox1->height() - 25 - 30) / 1.0);
    // A point about 14 pixels from the centre, still within the drawn weight, which reaches 20
    // pixels to each side.
    EXPECT_EQ(s->b.pixelColor(s->Xm + 10, s->Ym + 10), QColor(100, 100, 100));
    auto c = Started<coupled::TForm1>();
    // Showing the form and letting Qt handle its events settles the layout before DrawPicture
    // works out positions from it.
    c->show();
    QApplication::processEvents();
    c->DrawPicture();
    EXPECT_EQ(c->Xp1, 170);
    EXPECT_EQ(c->Xp2, 170 + 245);
    EXPECT_LT(c->Xm1, c->Xm2);
    // The spring's zigzag starts and ends at the weights' centres.
    const auto corners = PruzhCorners(c->Xm1, c->Ym1, c->Xm2, c->Ym2);
    // ASSERT guards the next two lines: front() and back() of an empty vector are undefined.
    ASSERT_EQ(corners.size(), 32u);
    EXPECT_EQ(corners.front(), (TPixel{c->Xm1, c->Ym1}));
    EXPECT_EQ(corners.back(), (TPixel{c->Xm2, c->Ym2}));
    // One above the other: the side offset of a vertical spring, no NaN.
    const auto vertical = PruzhCorners(100, 50, 100, 200);
    for (const TPixel& p : vertical) EXPECT_LE(std::abs(p.X - 100), 4);
    const auto hanging = PendulumPruzhCorners(100, 25, 100, 300, 0);
    // Two ends and two corners for each of 25 turns make 52. Over 275 pixels a turn is 11 pixels
    // high, so the first two corners lie at 25 + 2.75 and 25 + 8.25, rounded to 28 and 33.
    ASSERT_EQ(hanging.size(), 52u);
    for (const TPixel& p : hanging) EXPECT_LE(std::abs(p.X - 100), 5);
    // The corners a quarter and three quarters into the first turn, one to
    // each side.
    EXPECT_EQ(hanging[1], (TPixel{95, static_cast<int>(platform::Round(25 + 0.25 * 275 / 25))}));
    EXPECT_EQ(hanging[2], (TPixel{105, static_cast<int>(platform::Round(25 + 0.75 * 275 / 25))}));
}

// The part the coupled pendulums name as their moving picture holds the
// weights' centres (where on the picture) all along a run of equal
// weights, each case's energy shared back and forth by the spring and the
// bounces; and for the start-up swing it leaves the picture's upper half
// free.
TEST_F(PendulumWindow, CoupledWeightsStayInsideTheirNamedSwing) {
    // The values are kept as text because they are typed into the fields, the same way a user
    // would enter them.
    struct TCase {
        const char* angle1;
        const char* angle2;
        const char* speed1;
    };
    for (const TCase& c : {TCase{"30", "20", "0"}, TCase{"0", "0", "1.5"}, TCase{"-10", "40", "0.3"}}) {
        SCOPED_TRACE(std::string(c.angle1) + " " + c.angle2 + " " + c.speed1);
        auto f = Started<coupled::TForm1>();
        f->Edits.at("Edit2")->setText(c.angle1);
        f->Edits.at("Edit9")->setText(c.angle2);
        f->Edits.at("Edit3")->setText(c.speed1);
        // Asked after the fields are typed and before the start, so the part has to be worked out
        // from the fields for the whole run ahead.
        const QRect busy = f->BusyPart();
        ASSERT_FALSE(busy.isEmpty());
        const QRect picture = f->PaintBox1->rect();
        // Moves a centre that has left the picture to the nearest point on its edge, since the
        // named part lies on the picture. For example, a weight 30 pixels below the bottom is
        // tested on the bottom row.
        const auto seen = [&](int x, int y) {
            return QPoint(std::clamp(x, picture.left(), picture.right()), std::clamp(y, picture.top(), picture.bottom()));
        };
        f->ToolButton1Click();
        for (int tick = 0; tick < 500; ++tick) {
            f->Timer1Timer();
            EXPECT_TRUE(busy.contains(seen(f->Xm1, f->Ym1))) << "first weight out at tick " << tick;
            EXPECT_TRUE(busy.contains(seen(f->Xm2, f->Ym2))) << "second weight out at tick " << tick;
            // One failure is enough: without the break, a weight that strays would be reported
            // again for hundreds of ticks.
            if (HasFailure()) break;
        }
        f->ToolButton3Click();
    }
    // A fresh form with its default fields, so that the starts typed above have no influence on
    // the part.
    auto f = Started<coupled::TForm1>();
    EXPECT_GT(f->BusyPart().top(), f->PaintBox1->height() / 2);
}

// The part the spring pendulums, the ball and the swinging pendulums name as
// their moving picture holds their weights (the part of each on the
// picture) all along a run from starts whose energy moves between the
// springs, the swing and the lift or stays in each; at rest it leaves most
// of the picture free.
TEST_F(PendulumWindow, SpringWeightsStayInsideTheirNamedPart) {
    using TEdits = std::vector<std::pair<const char*, const char*>>;
    // One program under test: how to make it, where its weights are and which starts to try. make
    // is a function because a new form is needed for each start, free of the last run's state.
    struct TProgram {
        const char* name;
        std::function<std::unique_ptr<TSmallSimulatorForm>()> make;
        // Where the weights are drawn now.
        std::function<std::vector<QRect>(TSmallSimulatorForm&)> weights;
        std::vector<TEdits> starts;
    };
    // Shared by the rod and the spring suspension, which both derive from TPendulumForm. QRect
    // built from two points includes both, so the box is 41 pixels on each side.
    const auto pendulumWeight = [](TSmallSimulatorForm& f) {
        const auto& p = static_cast<TPendulumForm&>(f);
        return std::vector<QRect>{QRect(QPoint(p.Xm - 20, p.Ym - 20), QPoint(p.Xm + 20, p.Ym + 20))};
    };
    // Fields that a start does not name keep their defaults. The starts are meant to strain the
    // prediction: the rod's 7 m/s, for instance, gives v²/2 = 24.5 against the 19.6 needed to rise
    // 2 m, so it goes over the top.
    const std::vector<TProgram> programs = {
        {"ball", [] { return std::unique_ptr<TSmallSimulatorForm>(Started<ball::TForm1>()); },
         [](TSmallSimulatorForm& f) {
             const auto& b = static_cast<ball::TForm1&>(f);
             return std::vector<QRect>{QRect(QPoint(b.Xm - 25, b.Ym - 25), QPoint(b.Xm + 25, b.Ym + 25))};
         },
         {{{"Edit2", "2"}}, {{"Edit3", "4"}}, {{"Edit2", "1"}, {"Edit3", "-5"}}}},
        {"spring", [] { return std::unique_ptr<TSmallSimulatorForm>(Started<spring::TForm1>()); },
         [](TSmallSimulatorForm& f) {
             // The block hangs on the spring's moving end: it begins one pixel to its right and is
             // 72 pixels wide, while its rows stay fixed because the motion is horizontal.
             const int x = static_cast<spring::TForm1&>(f).RightBound;
             return std::vector<QRect>{QRect(QPoint(x + 1, 220), QPoint(x + 72, 290))};
         },
         {{{"Edit2", "0.4"}}, {{"Edit3", "-0.6"}, {"Edit1", "5"}}, {{"Edit2", "-0.1"}, {"Edit3", "0.3"}, {"Edit4", "2"}}}},
        {"double spring", [] { return std::unique_ptr<TSmallSimulatorForm>(Started<doublespring::TForm1>()); },
         [](TSmallSimulatorForm& f) {
             const auto& d = static_cast<doublespring::TForm1&>(f);
             return std::vector<QRect>{QRect(QPoint(d.RightBound1 + 1, 220), QPoint(d.RightBound1 + 72, 290)),
                                       QRect(QPoint(d.RightBound2 + 1, 220), QPoint(d.RightBound2 + 72, 290))};
         },
         {{{"Edit2", "0.3"}}, {{"Edit10", "0.5"}, {"Edit8", "3"}}, {{"Edit2", "-0.2"}, {"Edit9", "0.4"}, {"Edit4", "0.3"}}}},
        {"two springs", [] { return std::unique_ptr<TSmallSimulatorForm>(Started<twosprings::TForm1>()); },
         [](TSmallSimulatorForm& f) {
             const auto& t = static_cast<twosprings::TForm1&>(f);
             return std::vector<QRect>{
                 QRect(QPoint(t.RightBoundX + 1, t.RightBoundY + 1), QPoint(t.RightBoundX + 72, t.RightBoundY + 72))};
         },
         {{{"Edit2", "0.3"}, {"Edit10", "0.2"}}, {{"Edit3", "-0.5"}, {"Edit9", "-0.2"}, {"Edit1", "4"}}, {{"Edit4", "1"}, {"Edit10", "1"}}}},
        // The rod: a wide swing, a fast start from the bottom, one over the top.
        {"simple", [] { return std::unique_ptr<TSmallSimulatorForm>(Started<simple::TForm1>()); }, pendulumWeight,
         {{{"Edit2", "70"}}, {{"Edit2", "0"}, {"Edit3", "-3"}, {"Edit1", "0.6"}}, {{"Edit3", "7"}}}},
        // The spring swings and bounces: energy moves between the swing,
        // the stretch and the lift.
        {"spring suspension", [] { return std::unique_ptr<TSmallSimulatorForm>(Started<suspension::TForm1>()); },
         pendulumWeight,
         {{{"Edit2", "50"}}, {{"Edit3", "1.5"}, {"Edit8", "4"}}, {{"Edit2", "-30"}, {"Edit4", "0.3"}, {"Edit8", "30"}}}},
    };
    for (const TProgram& p : programs) {
        {
            // This form is used untouched for the start at default fields and is destroyed at the
            // end of the block, before the runs begin.
            std::unique_ptr<TSmallSimulatorForm> f = p.make();
            const QRect busy = f->BusyPart();
            ASSERT_FALSE(busy.isEmpty()) << p.name;
            // Without an upper limit on the size, naming the whole picture would pass the checks
            // on the weights below.
            EXPECT_LT(busy.width() * busy.height(), f->PaintBox1->width() * f->PaintBox1->height() / 2) << p.name;
        }
        for (std::size_t s = 0; s < p.starts.size(); ++s) {
            SCOPED_TRACE(std::string(p.name) + " start " + std::to_string(s));
            std::unique_ptr<TSmallSimulatorForm> f = p.make();
            // Typed before BusyPart is asked, because the part depends on the start. Nothing is
            // applied, so BusyPart has to read the fields itself.
            for (const auto& [edit, text] : p.starts[s]) f->Edits.at(edit)->setText(text);
            const QRect busy = f->BusyPart();
            ASSERT_FALSE(busy.isEmpty());
            const QRect picture = f->PaintBox1->rect();
            f->ToolButton1Click();
            for (int tick = 0; tick < 400 && !HasFailure(); ++tick) {
                f->Timer1Timer();
                // The weights' boxes are read from pixel positions kept in the form, so the
                // picture is drawn first to bring them to this tick.
                f->DrawPicture();
                for (const QRect& w : p.weights(*f)) {
                    // Just the visible piece of the weight has to lie in the named part. A weight
                    // wholly off the picture leaves an empty piece and passes, as there is nothing
                    // of it to see.
                    const QRect seen = w.intersected(picture);
                    EXPECT_TRUE(seen.isEmpty() || busy.contains(seen)) << "weight out at tick " << tick;
                }
            }
            f->ToolButton3Click();
        }
    }
}
