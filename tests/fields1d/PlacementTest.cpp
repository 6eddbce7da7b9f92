// Where the string's and the rod's windows open on each screen of the test
// table (1280 x 800, 1600 x 1000): the start panel, the history colour map,
// the 3-D history and the probe graph each lie whole on the screen and
// cover the main window only inside its picture. The start panel holds all its texts and stays above the
// main window (owned by it), since no command brings it back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>

#include "fields1d/window/RodForm.h"
#include "fields1d/window/StringForm.h"
#include "platform/qt/WindowPlacement.h"
#include "tests/common/SurfaceFitChecks.h"
#include "tests/fields1d/WindowStartUp.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowPlacementCheck.h"

namespace {

const testsupport::TOffscreenScreen kScreen;

template <class Form>
class FieldPlacementTest : public ::testing::Test {
protected:
    testsupport::MessageCapture messages;
    Form f;
};

using Programs = ::testing::Types<calstring::TForm1, calrod::TForm1>;
TYPED_TEST_SUITE(FieldPlacementTest, Programs);

TYPED_TEST(FieldPlacementTest, EveryWindowOpensWholeOnTheScreenAndOffTheToolBarAndEndGroups) {
    auto& f = this->f;
    fields1dtest::StartUp(f);
    ASSERT_EQ(f.screen()->availableGeometry().size(), testsupport::TestScreenSize());
    testsupport::TPlacementCheck check(f, *f.PaintBox1);
    // A graph is read at this size (or its own least): beside the main window where it is left.
    check.Readable = QSize(240, 180);
    const auto run = [&](const char* name, const std::function<void()>& command) {
        check.Context = name;
        command();
        QApplication::processEvents();
        check.CheckOpenWindows();
    };
    run("start panel", [&] { platform::ShowBeside(*f.OperationForm, f); });
    EXPECT_EQ(f.OperationForm->parentWidget(), &f);
    EXPECT_EQ(f.OperationForm->windowType(), Qt::Tool);
    for (const std::string& fault : testsupport::ControlsOutside(*f.OperationForm)) ADD_FAILURE() << fault;
    run("probe graph", [&] {
        f.ChooseProbeMode();
        f.PaintBoxMouseDown(f.G.LeftBond + f.G.Xmax / 2);
    });
    ASSERT_TRUE(f.PointGraficForm2->isVisible());
    f.HistoryForm->Edit1->setText("20");
    run("history colour map", [&] { f.ShowHistoryWindow(true); });
    run("3-D history", [&] { f.ShowHistoryWindow(false); });
    check.SaveDesktop(std::string("field-placement-") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->type_param());
    EXPECT_GE(check.Checked.size(), 4u);
    for (const std::string& fault : check.Faults) ADD_FAILURE() << fault;
}

// The 3-D history, opened beside the start panel with the history held
// so far, goes beside the main window as a tile while the screen has room
// there for it at its least size, else over the picture only, and shows
// its surface whole inside that tile, the hint wrapped to it.
TYPED_TEST(FieldPlacementTest, TheHistorySurfaceOpensBesideAsATileFittedToIt) {
    auto& f = this->f;
    fields1dtest::StartUp(f);
    testsupport::TPlacementCheck check(f, *f.PaintBox1);
    platform::ShowBeside(*f.OperationForm, f);
    f.HistoryForm->Edit1->setText("20");
    f.ShowHistoryWindow(false);
    f.Grafic3dForm->close();
    f.M.Pole[f.M.NumberX / 2] = 1;
    for (int t = 0; t < 40; ++t) f.M.SaveInHistory();
    f.ShowHistoryWindow(false);
    QApplication::processEvents();
    auto& surface = *f.Grafic3dForm;
    ASSERT_TRUE(surface.isVisible());
    ASSERT_GT(surface.NumberFigurPoints(), 0);
    EXPECT_GE(surface.width(), surface.ReadableSize().width());
    EXPECT_GE(surface.height(), surface.ReadableSize().height());
    const surfacetest::Extent e = surfacetest::ProjectedExtent(surface, surface.b.width(), surface.b.height());
    EXPECT_EQ(e.outside, 0);
    EXPECT_GT(e.Width(), surface.b.width() / 3);
    for (const std::string& fault : surfacetest::TopStripFaults(surface, *surface.HintLine)) ADD_FAILURE() << fault;
    check.Readable = surface.ReadableSize();
    check.Check(surface);
    check.Readable = {};
    check.CheckOpenWindows();
    check.SaveDesktop(std::string("history-surface-placement-") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->type_param());
    for (const std::string& fault : check.Faults) ADD_FAILURE() << fault;
}

}  // namespace
