// Where the editor's windows open on the screens of the tests' table: whole on the
// screen, over the main window only inside its picture.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "editor/dialogs/EditorDialogs.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/WindowPlacement.h"
#include "tests/editor/window/EditorWindowFixture.h"
#include "tests/support/WindowPlacementCheck.h"

using namespace editor;
using editor::testing::EditorWindowTest;

namespace {
const testsupport::TOffscreenScreen kScreen;
}  // namespace

TEST_F(EditorWindowTest, TheEditorsWindowsOpenWholeAndOffItsBarsAndPanels) {
    Open();
    ASSERT_EQ(form->screen()->availableGeometry().size(), testsupport::TestScreenSize());
    NewRegion(2, 40, 30, 10);
    Settle();
    testsupport::TPlacementCheck check(*form, *form->Panel1);
    const auto run = [&](const char* name, const std::function<void()>& command) {
        check.Context = name;
        command();
        Settle();
        check.CheckOpenWindows();
    };
    run("description", [&] { form->ShowDescription(); });
    run("cells without condition", [&] { form->Label12Click(); });
    run("palette", [&] {
        form->TypeMouse = 243;
        form->Button1->click();
    });
    // Modal dialogs, judged while they are shown.
    const auto modal = [&](const char* name, const std::function<void()>& command) {
        check.Context = name;
        OnModal([&check](QDialog& d) { check.Check(d, true); });
        command();
        Settle();
    };
    modal("about", [&] { form->ShowAboutDialog(); });
    modal("new region", [&] { form->ShowCreateRegionDialog(); });
    modal("constants", [&] { form->DetermGeneralConstants(); });
    modal("text drawing", [&] { form->ShowTextDrawingDialog(); });
    // The condition, selection, pattern and library dialogs, and the
    // condition dialog at a release near the picture's far corner.
    modal("selection operations", [&] { form->ShowSelectionOperationsDialog(0, 0, 1, 40, 1, 30); });
    modal("fill patterns", [&] { form->ShowFillPatternDialog(1, 10, 1, 10); });
    modal("condition editing", [&] { form->ShowChangeBoundaryConditionsDialog(); });
    modal("library save", [&] { form->ShowSaveNameBoundaryConditionsDialog(); });
    modal("condition at a far release", [&] {
        form->TypeMouse = 16;
        form->EditConditions(form->PaintBox1->width() - 2, form->PaintBox1->height() - 2, 1, 40, 1, 1);
    });
    run("statistics buffer", [&] { form->ToolButton(25)->click(); });
    check.SaveDesktop("editor-placement");
    EXPECT_GE(check.Checked.size(), 13u);
    for (const std::string& fault : check.Faults) ADD_FAILURE() << fault;
}

// A window manager centres the editor, leaving no side room for the window
// of cells without condition: it still opens beside, off the picture it
// chooses cells for, and whole on the screen.
TEST_F(EditorWindowTest, TheCellsWithoutConditionWindowOpensOffThePicture) {
    Open();
    NewRegion(2, 40, 30, 10);
    const QRect screen = form->screen()->availableGeometry();
    form->resize(900, 640);
    const QSize frame = form->frameGeometry().size();
    form->move(screen.center() - QPoint(frame.width() / 2, frame.height() / 2));
    Settle();
    form->Label12Click();
    Settle();
    const QWidget* cells = form->Forms().TypeNullBoundConditionForm;
    ASSERT_TRUE(cells && cells->isVisible());
    const QRect picture(form->PaintBox1->mapToGlobal(QPoint(0, 0)), form->PaintBox1->size());
    EXPECT_FALSE(cells->frameGeometry().intersects(form->frameGeometry()))
        << testsupport::TPlacementCheck::Describe(*cells) << " over the picture " << picture.x() << ","
        << picture.y();
    EXPECT_TRUE(screen.contains(cells->frameGeometry()));
    // Its list of types shown, it grows and stays whole on the screen.
    auto* f = form->Forms().TypeNullBoundConditionForm;
    f->RadioGroup1->SetItemIndex(1);
    Settle();
    EXPECT_TRUE(screen.contains(cells->frameGeometry())) << testsupport::TPlacementCheck::Describe(*cells);
}
