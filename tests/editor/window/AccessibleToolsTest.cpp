// What a screen reader learns of the editing tools: which tool, which
// picture and which editing mode is chosen, and the cell under the pointer.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QToolButton>

#include "tests/editor/window/EditorWindowFixture.h"
#include "tests/support/AccessibleControls.h"

using namespace editor;
using editor::testing::EditorWindowTest;

namespace {

QAccessible::State StateOf(QObject* control) { return QAccessible::queryAccessibleInterface(control)->state(); }

}  // namespace

// Each choice is a checkable control, and exactly the chosen one of its
// group reads as checked after every way of choosing.
TEST_F(EditorWindowTest, ScreenReadersSeeWhichToolPictureAndModeIsChosen) {
    Open();
    NewRegion(2);
    struct TChoice {
        const char* what;
        std::function<void()> choose;
        std::vector<QObject*> group;
        QObject* chosen;
    };
    const std::vector<QObject*> tools = {form->ToolButton(20), form->ToolButton(4), form->ToolButton(16),
                                         form->ToolButton(37)};
    const std::vector<QObject*> pictures = {form->Label(2), form->Label(5)};
    const std::vector<QObject*> modes = {form->Label(7), form->Label(8)};
    const TChoice cases[] = {
        {"pencil", [&] { form->ToolButton(4)->click(); }, tools, form->ToolButton(4)},
        {"selection",
         [&] { testsupport::DoAccessibleAction(form->ToolButton(37), QAccessibleActionInterface::pressAction()); },
         tools, form->ToolButton(37)},
        {"types", [&] { form->Label(5)->OnClick(); }, pictures, form->Label(5)},
        {"concentration",
         [&] { testsupport::DoAccessibleAction(form->Label(2), QAccessibleActionInterface::pressAction()); }, pictures,
         form->Label(2)},
        {"conditions mode", [&] { form->Label(8)->OnClick(); }, modes, form->Label(8)},
        {"cells mode", [&] { form->Label(7)->OnClick(); }, modes, form->Label(7)},
    };
    for (const TChoice& c : cases) {
        SCOPED_TRACE(c.what);
        c.choose();
        for (QObject* o : c.group) {
            ASSERT_NE(o, nullptr);
            const QAccessible::State s = StateOf(o);
            EXPECT_TRUE(s.checkable) << o->objectName().toStdString();
            EXPECT_EQ(bool(s.checked), o == c.chosen) << o->objectName().toStdString();
        }
    }
}

// The picture is named, and its description follows the pointer with the
// cell the status bar shows, in a flat and in a spatial region.
TEST_F(EditorWindowTest, ThePicturesDescriptionSaysTheCellUnderThePointer) {
    Open();
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(form->PaintBox1);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name).toStdString(), "Сечение расчетной области");
    struct TCase {
        int dimension;
        int x, y;
        const char* description;
    };
    // 8 x 6 (x 4) cells at the zoom of a new region, rows growing upwards;
    // a spatial region opens on its Z section 2.
    const TCase cases[] = {
        {1, 1, 1, "Ячейка x1 y6"},
        {2, 1, 1, "Ячейка x1 y6 z2"},
        {2, 100000, 1, "Указатель вне расчетной области"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.description);
        NewRegion(c.dimension);
        form->PaintBox1MouseMove(c.x, c.y);
        EXPECT_EQ(picture->text(QAccessible::Description).toStdString(), c.description);
        // The status bar tells the same.
        std::string status = form->StatusText(7) + " " + form->StatusText(8);
        if (c.dimension == 2) status += " " + form->StatusText(9);
        if (c.x != 100000) {
            EXPECT_EQ("Ячейка " + status, c.description);
        }
    }
}
