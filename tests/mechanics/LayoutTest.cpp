// Every window the small programs open, as the user sees it: each text shown
// whole and no control laid over another, in the main window, the windows
// shown at start, and every window and dialog its tool buttons open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>

#include "mechanics/ball/BallForm.h"
#include "mechanics/coupled/CoupledForm.h"
#include "mechanics/double-spring/DoubleSpringForm.h"
#include "mechanics/simple/SimpleForm.h"
#include "mechanics/spring-suspension/SuspensionForm.h"
#include "mechanics/spring/SpringForm.h"
#include "mechanics/two-springs/TwoSpringsForm.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowTexts.h"

using namespace mechanics;

namespace {

class MechanicsLayout : public testsupport::TempFolderTest {
protected:
    void TearDown() override {
        // Windows the buttons opened without an owner.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->hide();
        TempFolderTest::TearDown();
    }

    // The program's window shown, then each of its tool buttons pressed in
    // turn, every dialog looked at and cancelled.
    template <class Form>
    void EveryButton(Form& f, const std::string& program) {
        f.ExecDialog = [this, program](QDialog* d) {
            layout.Check(*d, program);
            return int(QDialog::Rejected);
        };
        f.resize(1000, 700);
        f.show();
        QApplication::processEvents();
        layout.CheckOpenWindows(program);
        for (QToolButton* b : f.template findChildren<QToolButton*>()) {
            if (!b->isEnabled() || !b->isVisibleTo(&f)) continue;
            b->click();
            QApplication::processEvents();
            layout.CheckOpenWindows(program + " " + b->objectName().toStdString());
        }
    }

    template <class Form>
    void Pendulum(const std::string& program) {
        Form f;
        f.Initialise();
        f.SetParameters();
        EveryButton(f, program);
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
