// Where the windows of the pendulum and spring programs and of the chain
// open on each screen of the test table (1280 x 800, 1600 x 1000): the
// start panels and every plot window lie whole on the screen and cover the
// main window only inside its picture, never its tool bars or parameter
// panel. A start panel shows its whole
// picture as far as the screen allows and stays above its main window
// (owned by it), since no command brings it back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <memory>

#include "mechanics/ball/BallForm.h"
#include "mechanics/coupled/CoupledForm.h"
#include "mechanics/double-spring/DoubleSpringForm.h"
#include "mechanics/oscivel-chain/window/ChainForm.h"
#include "mechanics/oscivel-chain/window/ChainPlotWindows.h"
#include "mechanics/simple/SimpleForm.h"
#include "mechanics/spring-suspension/SuspensionForm.h"
#include "mechanics/spring/SpringForm.h"
#include "mechanics/two-springs/TwoSpringsForm.h"
#include "platform/qt/WindowPlacement.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowPlacementCheck.h"

namespace {

const testsupport::TOffscreenScreen kScreen;

void Settle() {
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
}

struct TProgram {
    const char* name;
    std::function<std::unique_ptr<mechanics::TSmallSimulatorForm>()> make;
};

template <class Form>
TProgram Program(const char* name) {
    return {name, [] { return std::unique_ptr<mechanics::TSmallSimulatorForm>(std::make_unique<Form>()); }};
}

const std::vector<TProgram>& Programs() {
    static const std::vector<TProgram> programs = {
        Program<mechanics::spring::TForm1>("Spring"),
        Program<mechanics::twosprings::TForm1>("TwoSprings"),
        Program<mechanics::doublespring::TForm1>("DoubleSpring"),
        Program<mechanics::coupled::TForm1>("Coupled"),
        Program<mechanics::simple::TForm1>("Simple"),
        Program<mechanics::suspension::TForm1>("Suspension"),
        Program<mechanics::ball::TForm1>("Ball"),
    };
    return programs;
}

class PendulumPlacementTest : public testsupport::TempFolderTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    testsupport::MessageCapture messages;
};

TEST_P(PendulumPlacementTest, StartPanelAndEveryPlotOpenWholeOnTheScreenAndOffTheControls) {
    std::unique_ptr<mechanics::TSmallSimulatorForm> f = Programs()[GetParam()].make();
    f->ExecDialog = [](QDialog*) { return 0; };
    f->Initialise();
    testsupport::TPlacementCheck check(*f, *f->PaintBox1);
    check.Context = "start";
    f->show();
    Settle();
    ASSERT_EQ(f->screen()->availableGeometry().size(), testsupport::TestScreenSize());
    check.CheckOpenWindows();
    if (mechanics::TOperationForm* panel = f->OperationForm.get()) {
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->parentWidget(), f.get());
        EXPECT_EQ(panel->windowType(), Qt::Tool);
        // The whole picture, or all of it the room the window gets has: the
        // screen, the room beside the main window (which it takes once the
        // main window has settled), or the main window's picture it cascades
        // over; a scroll bar of a cut side takes from the other.
        const QSize picture = panel->Image1->size();
        const QSize shown = panel->ScrollBox1->viewport()->size();
        const QSize room = f->PaintBox1->size();
        const QRect screen = f->screen()->availableGeometry();
        const QRect frame = panel->frameGeometry();
        const QRect main = f->frameGeometry();
        const int beside = std::max(screen.right() - main.right(), main.left() - screen.left());
        const int below = std::max(screen.bottom() - main.bottom(), main.top() - screen.top());
        const QScrollBar* hbar = panel->ScrollBox1->horizontalScrollBar();
        const QScrollBar* vbar = panel->ScrollBox1->verticalScrollBar();
        const int hbarHeight = hbar->isVisible() ? hbar->height() : 0;
        const int vbarWidth = vbar->isVisible() ? vbar->width() : 0;
        EXPECT_TRUE(shown.width() + vbarWidth >= picture.width() || frame.width() == screen.width() ||
                    frame.width() == room.width() || frame.width() == beside)
            << shown.width() << " of " << picture.width();
        EXPECT_TRUE(shown.height() + hbarHeight >= picture.height() || frame.height() == screen.height() ||
                    frame.height() == room.height() || frame.height() == below)
            << shown.height() << " of " << picture.height();
    }
    for (const auto& p : f->Plots) {
        check.Context = p.Entry.Button;
        f->OpenPlot(p.Entry.Button);
        Settle();
        check.CheckOpenWindows();
    }
    if (std::getenv("DEBUG_FRAMES"))
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                std::fprintf(stderr, "%s %d,%d %dx%d min %dx%d\n", qPrintable(w->objectName()), w->frameGeometry().x(),
                             w->frameGeometry().y(), w->frameGeometry().width(), w->frameGeometry().height(),
                             w->minimumWidth(), w->minimumHeight());
    check.SaveDesktop(std::string("pendulum-placement-") + Programs()[GetParam()].name);
    EXPECT_GE(check.Checked.size(), 2u);
    for (const std::string& fault : check.Faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Programs, PendulumPlacementTest, ::testing::Range<std::size_t>(0, Programs().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(Programs()[info.param].name);
                         });

// The main window at the screen's top left corner (no window manager) or at
// its bottom right one (where a window manager may put it): the start panel
// has then the least room under the tool bars.
class ChainPlacementTest : public testsupport::TempFolderTest, public ::testing::WithParamInterface<bool> {
protected:
    testsupport::MessageCapture messages;
};

TEST_P(ChainPlacementTest, StartPanelAndEveryPlotKindOpenWholeOnTheScreenAndOffTheToolBars) {
    chain::TChainPlotWindows plots;
    chain::TForm1 f(plots);
    plots.Owner = &f;
    f.ExecDialog = [](QDialog*) { return 0; };
    f.Initialise();
    if (GetParam()) {
        const QSize screen = testsupport::TestScreenSize();
        f.move(screen.width() - f.width(), screen.height() - f.height());
    }
    f.show();
    Settle();
    testsupport::TPlacementCheck check(f, *f.DiagramArea);
    const auto run = [&](const char* name, const std::function<void()>& command) {
        check.Context = name;
        command();
        Settle();
        check.CheckOpenWindows();
    };
    run("start panel", [&] { platform::ShowBeside(*f.OperationForm, f); });
    EXPECT_EQ(f.OperationForm->parentWidget(), &f);
    EXPECT_EQ(f.OperationForm->windowType(), Qt::Tool);
    for (const std::string& fault : testsupport::ControlsOutside(*f.OperationForm)) ADD_FAILURE() << fault;
    run("one curve", [&] { f.Plots.AddSimpleGraficForm(1, 1); });
    run("phase", [&] { f.Plots.AddPhaseGraficForm(1); });
    run("group", [&] { f.Plots.AddGroupGraficForm(1, 2, 1); });
    run("three curves", [&] { f.Plots.AddGroupThreeGraficForm(1, 2); });
    run("second one curve", [&] { f.Plots.AddSimpleGraficForm(2, 1); });
    check.SaveDesktop(GetParam() ? "chain-placement-bottom-right" : "chain-placement");
    EXPECT_GE(check.Checked.size(), 5u);
    for (const std::string& fault : check.Faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ChainPlacementTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "AtTheBottomRight" : "AtTheTopLeft");
                         });

}  // namespace
