// Every window the small programs open, as the user sees it: each text shown
// whole and no control laid over another, in the main window, the windows
// shown at start, every window and dialog its tool buttons open, the plot
// windows with their bounds dialog, and every window made at start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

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
#include "mechanics/window/TimePlot.h"
#include "platform/qt/WindowPlacement.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowTexts.h"

using namespace mechanics;

namespace {

class MechanicsLayout : public testsupport::TempFolderTest {
protected:
    void TearDown() override {
        testsupport::HideOpenWindows();
        TempFolderTest::TearDown();
    }

    template <class Form>
    void LookAtDialogs(Form& f, const std::string& program) {
        f.ExecDialog = [this, program](QDialog* d) {
            layout.Check(*d, program);
            return int(QDialog::Rejected);
        };
    }
    // The program's window shown, then each of its tool buttons pressed in
    // turn, every dialog looked at and cancelled.
    template <class Form>
    void EveryButton(Form& f, const std::string& program) {
        LookAtDialogs(f, program);
        f.resize(1000, 700);
        f.show();
        QApplication::processEvents();
        layout.CheckOpenWindows(program);
        layout.PressEveryToolButton(f, program);
    }
    // The bounds dialog of every time plot open now.
    void EveryPlotBoundsDialog(const std::string& program) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* plot = dynamic_cast<TTimePlotForm*>(w); plot && plot->isVisible()) {
                plot->PrepareBoundsDialog();
                layout.Check(*plot->GraphParametersForm, program + " plot bounds");
            }
    }

    template <class Form>
    void Pendulum(const std::string& program) {
        Form f;
        f.Initialise();
        f.SetParameters();
        EveryButton(f, program);
        EveryPlotBoundsDialog(program);
        layout.CheckHiddenWindows(program + " made at start-up");
    }

    testsupport::MessageCapture messages;

    testsupport::LayoutChecker layout;
};

}  // namespace

TEST_F(MechanicsLayout, PendulumWindowsShowEveryTextWholeAndNoControlOverAnother) {
    Pendulum<simple::TForm1>("pendrova-simple");
    Pendulum<suspension::TForm1>("pendrova-spring-suspension");
    Pendulum<ball::TForm1>("pendrova-ball");
    Pendulum<coupled::TForm1>("pendrova-coupled");
    Pendulum<spring::TForm1>("pendrova-spring");
    Pendulum<twosprings::TForm1>("pendrova-two-springs");
    Pendulum<doublespring::TForm1>("pendrova-double-spring");
}

TEST_F(MechanicsLayout, ChainWindowsShowEveryTextWholeAndNoControlOverAnother) {
    chain::TChainPlotWindows plots;
    chain::TForm1 f(plots);
    plots.Owner = &f;
    LookAtDialogs(f, "oscivel-chain");
    f.Initialise();
    f.show();
    QApplication::processEvents();
    platform::ShowBeside(*f.OperationForm, f);
    QApplication::processEvents();
    layout.CheckOpenWindows("oscivel-chain");
    layout.PressEveryToolButton(f, "oscivel-chain", QStringLiteral("Запустить расчет"));
    // Each kind of plot window, with its bounds dialog.
    f.Plots.AddSimpleGraficForm(1, 1);
    f.Plots.AddPhaseGraficForm(1);
    f.Plots.AddGroupGraficForm(1, 2, 1);
    f.Plots.AddGroupThreeGraficForm(1, 2);
    QApplication::processEvents();
    layout.CheckOpenWindows("oscivel-chain plots");
    EveryPlotBoundsDialog("oscivel-chain");
    layout.CheckHiddenWindows("oscivel-chain made at start-up");
}

TEST_F(MechanicsLayout, MissileWindowShowsEveryTextWholeAndNoControlOverAnother) {
    missile::TForm1 f([](int) { return 0; });
    LookAtDialogs(f, "missile");
    f.show();
    QApplication::processEvents();
    layout.CheckOpenWindows("missile");
    // Each kind of shot shows its own fields, and its result once it lands.
    f.CheckBox1->click();
    for (int k = 0; k < f.ComboBox1->count(); ++k) {
        const std::string kind = "missile " + f.ComboBox1->itemText(k).toStdString();
        f.ComboBox1->setCurrentIndex(k);
        QApplication::processEvents();
        layout.Check(f, kind);
        f.Button2->click();
        f.Button1->click();
        for (int tick = 0; f.Timer1.isActive() && tick < 100000; ++tick) f.Timer1Timer();
        ASSERT_FALSE(f.Timer1.isActive());
        QApplication::processEvents();
        layout.Check(f, kind + " after a shot");
    }
    f.Label4Click();
    layout.CheckHiddenWindows("missile made at start-up");
}
