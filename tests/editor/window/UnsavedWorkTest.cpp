// The gas automaton editor asks before a command replaces a region changed
// since its save, or the window closes; what counts as a change.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "tests/editor/window/EditorWindowFixture.h"
#include "tests/editor/window/UnsavedRegionCases.h"

namespace editor::testing {
namespace {

class EditorUnsavedTest : public EditorWindowTest {
protected:
    // Types `text` into the next one-value prompt and confirms it.
    static void AnswerPrompt(const char* text) {
        OnModal([text](QDialog& d) {
            d.findChild<QLineEdit*>("Edit1")->setText(QString::fromUtf8(text));
            d.findChild<QPushButton*>("Button1")->click();
        });
    }
};

TEST_F(EditorUnsavedTest, EachReplacingCommandAndTheCloseAskAboutAChangedRegionOnly) {
    Open();
    CheckReplacingCommands(*form, messages, Folder(), [this] { NewRegion(1); }, EditorReplacingCommands(*form));
}

TEST_F(EditorUnsavedTest, EditsRunsAndResizesChangeTheRegionViewsDoNotAndASaveOrAnOpeningClearsIt) {
    Open();
    const std::filesystem::path file = Folder() / "work.dhp";
    struct Case {
        const char* name;
        std::function<void()> act;
        bool changes;
    };
    const Case cases[] = {
        {"painting", [this] { PaintLine(*form); }, true},
        {"undoing a painting made before the save",
         [this] { form->MenuItem("N37")->trigger(); }, true},
        {"a step of the automaton", [this] { form->ToolButton(14)->click(); }, true},
        {"the thermal coefficients", [this] { form->SetTermalCoeffitionts(900, 0.3, true); }, true},
        {"a shift", [this] {
             AnswerPrompt("1");
             form->MoveRegionEast();
         }, true},
        {"cells added", [this] {
             AnswerPrompt("2");
             form->AddCellsRight();
         }, true},
        {"the whole region shown, another section", [this] {
             form->ShowWholeRegion();
             form->ShowYSection();
         }, false},
        {"painting, then saving", [this] {
             PaintLine(*form);
             ASSERT_TRUE(form->SaveRegionFile());
         }, false},
        {"painting, then opening the file", [this, file] {
             PaintLine(*form);
             ASSERT_TRUE(form->LoadRegion(file.string()));
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRegion(1);
        PaintLine(*form);
        form->RegionName = file.string();
        form->RegionNameActive = true;
        ASSERT_TRUE(form->SaveRegionFile());
        ASSERT_FALSE(form->RegionChanged());
        // The journal's painting stays to be undone after the save.
        c.act();
        EXPECT_EQ(form->RegionChanged(), c.changes);
    }
    // A new region is unchanged however much the one before was.
    PaintLine(*form);
    NewRegion(1);
    EXPECT_FALSE(form->RegionChanged());
}

}  // namespace
}  // namespace editor::testing
