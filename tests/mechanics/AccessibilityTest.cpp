// The small programs' windows as screen readers and automated testers see
// them: every control named, and "Запустить расчет" pressed through the
// accessibility interface starts the run as a click does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QToolButton>
#include <functional>
#include <memory>

#include "mechanics/ball/BallForm.h"
#include "mechanics/coupled/CoupledForm.h"
#include "mechanics/double-spring/DoubleSpringForm.h"
#include "mechanics/missile/MissileForm.h"
#include "mechanics/oscivel-chain/window/ChainForm.h"
#include "mechanics/oscivel-chain/window/ChainPlotWindows.h"
#include "mechanics/simple/SimpleForm.h"
#include "mechanics/spring-suspension/SuspensionForm.h"
#include "mechanics/spring/SpringForm.h"
#include "mechanics/two-springs/TwoSpringsForm.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/TestSupport.h"

using namespace mechanics;

namespace {

// A program as it starts: its windows shown at start, the main one first.
struct TStarted {
    // Owns the main window, while `windows` only borrows: a window listed there has to live as
    // long as `main` does.
    std::unique_ptr<QWidget> main;
    std::vector<QWidget*> windows;
};

// Brings a form to its started state without showing it: Initialise first, then SetParameters.
template <class Form>
TStarted Pendulum() {
    auto f = std::make_unique<Form>();
    f->Initialise();
    f->SetParameters();
    TStarted s;
    // The raw pointer is taken before the move below, which leaves `f` null.
    s.windows = {f.get()};
    s.main = std::move(f);
    return s;
}

// `start` is a function, so a program's windows are built only when its turn comes and are gone
// again before the next program starts.
struct TProgram {
    const char* name;
    std::function<TStarted()> start;
};

class MechanicsAccessibility : public testsupport::TempFolderTest {
protected:
    testsupport::MessageCapture messages;
    // A fixture member, so it outlives the chain's form, which is built and destroyed inside the
    // test body.
    chain::TChainPlotWindows chainPlots;
};

}  // namespace

TEST_F(MechanicsAccessibility, EveryControlOfTheWindowsShownAtStartHasAnAccessibleName) {
    const TProgram programs[] = {
        {"pendrova-simple", Pendulum<simple::TForm1>},
        {"pendrova-spring-suspension", Pendulum<suspension::TForm1>},
        {"pendrova-ball", Pendulum<ball::TForm1>},
        {"pendrova-coupled", Pendulum<coupled::TForm1>},
        {"pendrova-spring", Pendulum<spring::TForm1>},
        {"pendrova-two-springs", Pendulum<twosprings::TForm1>},
        {"pendrova-double-spring", Pendulum<doublespring::TForm1>},
        {"oscivel-chain",
         [this] {
             auto f = std::make_unique<chain::TForm1>(chainPlots);
             f->Initialise();
             TStarted s;
             // The chain shows two windows at start; the second belongs to the form, so handing
             // over the form keeps both pointers valid.
             s.windows = {f.get(), f->OperationForm.get()};
             s.main = std::move(f);
             return s;
         }},
        {"missile",
         [] {
             TStarted s;
             // The form takes a callback; this one ignores its argument and returns 0.
             s.main = std::make_unique<missile::TForm1>([](int) { return 0; });
             s.windows = {s.main.get()};
             return s;
         }},
    };
    for (const TProgram& p : programs) {
        SCOPED_TRACE(p.name);
        TStarted s = p.start();
        for (QWidget* w : s.windows) w->show();
        QApplication::processEvents();
        // Comparing with an empty list, rather than asking whether the result is empty, makes a
        // failure print the controls found.
        for (QWidget* w : s.windows)
            EXPECT_EQ(testsupport::UnnamedControls(w), std::vector<std::string>{}) << w->objectName().toStdString();
    }
}

namespace {
// Start and pause pressed as the desktop presses them.
template <class Form>
void PressStartAndPause() {
    Form f;
    f.Initialise();
    f.SetParameters();
    f.show();
    QApplication::processEvents();
    const QString press = QAccessibleActionInterface::pressAction();
    // `template` is needed because the type of `f` depends on Form. A failed ASSERT leaves only
    // this function, so the caller still goes on to its next form.
    ASSERT_TRUE(testsupport::DoAccessibleAction(f.template findChild<QToolButton*>("ToolButton1"), press));
    EXPECT_TRUE(f.Timer1.isActive());
    EXPECT_EQ(f.CalculationPhase, 1);
    // Pause is pressed while the timer is running, so the inactive timer below is the work of this
    // press.
    ASSERT_TRUE(testsupport::DoAccessibleAction(f.template findChild<QToolButton*>("ToolButton2"), press));
    EXPECT_FALSE(f.Timer1.isActive());
}
}  // namespace

TEST_F(MechanicsAccessibility, StartPressedThroughTheAccessibilityInterfaceRunsThePendulum) {
    PressStartAndPause<simple::TForm1>();
    PressStartAndPause<doublespring::TForm1>();
}
