// The script text window: its design, loading and saving a text, and files
// it cannot read or write.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPlainTextEdit>

#include <filesystem>

#include "editor/dialogs/ScriptEditForm.h"
#include "platform/Errors.h"
#include "tests/support/TestSupport.h"

namespace editor {
namespace {

class ScriptForm : public testsupport::TempFolderTest {};

TEST_F(ScriptForm, DesignAndSize) {
    TScriptForm f;
    EXPECT_EQ(f.windowTitle(), "ScriptForm");
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.Memo1->font().fixedPitch() || QFontInfo(f.Memo1->font()).fixedPitch());
    EXPECT_EQ(f.Memo1->font().pixelSize(), 17);
    // The box follows the window's size.
    f.show();
    f.resize(500, 300);
    EXPECT_EQ(f.Memo1->width(), 498);
    EXPECT_EQ(f.Memo1->height(), 298);
}

TEST_F(ScriptForm, LoadsAndSavesWithTheNameInTheCaption) {
    WriteFile("in.txt", "first\r\nвторая строка\r\n");
    TScriptForm f;
    f.Memo1->setPlainText("old");
    f.Load(Folder() / "in.txt");
    EXPECT_EQ(f.Memo1->toPlainText().toStdString(), "first\nвторая строка\n");
    EXPECT_EQ(f.windowTitle().toStdString(), "Editor - " + (Folder() / "in.txt").string());
    // A file from the old system in its code page.
    WriteFile("old.txt", "\xcf\xf0\xe8\xe2\xe5\xf2\r\n");
    f.Load(Folder() / "old.txt");
    EXPECT_EQ(f.Memo1->toPlainText().toStdString(), "Привет\n");
    f.Memo1->setPlainText("a\nb");
    f.Save(Folder() / "out.txt");
    EXPECT_EQ(ReadFile("out.txt"), "a\r\nb\r\n");
    EXPECT_EQ(f.windowTitle().toStdString(), "Editor - " + (Folder() / "out.txt").string());
}

TEST_F(ScriptForm, AFileItCannotUseKeepsTextAndCaption) {
    TScriptForm f;
    f.Memo1->setPlainText("kept");
    f.setWindowTitle("Editor - mine.txt");
    EXPECT_THROW(f.Load(Folder() / "missing.txt"), platform::IOError);
    std::filesystem::create_directory(Folder() / "folder");
    EXPECT_THROW(f.Load(Folder() / "folder"), platform::IOError);
    // A folder in the way of the file: nothing is written.
    EXPECT_THROW(f.Save(Folder() / "folder"), platform::IOError);
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "folder"));
    EXPECT_EQ(f.Memo1->toPlainText(), "kept");
    EXPECT_EQ(f.windowTitle(), "Editor - mine.txt");
    // A saved file that a later save cannot replace stays as it was.
    f.Save(Folder() / "mine.txt");
    EXPECT_EQ(ReadFile("mine.txt"), "kept\r\n");
}

}  // namespace
}  // namespace editor
