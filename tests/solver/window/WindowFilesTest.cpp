// The main window's file commands driven offscreen: saving the region, its
// text export, fields loaded into it or viewed, sections viewed, saved
// fields and sections with the crop frame, the examples, and damaged or
// foreign files that must leave what was open.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/qt/FileDialog.h"
#include "solver/control/SolverHelp.h"
#include "solver/dialogs/FieldDialogs.h"
#include "solver/dialogs/SmallDialogs.h"
#include "solver/examples/ExampleRegions.h"
#include "solver/region/RegionManager.h"
#include "tests/solver/window/WindowCommandsFixture.h"

using namespace solver;
using solver::testing::TFileDialogAnswers;
using solver::testing::TScriptedChoise;
using solver::testing::TScriptedShift;
using solver::testing::WindowCommandsTest;

namespace fs = std::filesystem;

namespace {

// A flat region: walls around gas cells at i1..i2, j1..j2.
regiontest::Grid Gas(int nx, int ny, int i1, int i2, int j1, int j2) {
    // The grid starts as all walls and the loops open the gas part. Gas(6, 5, 2, 5, 2, 4) leaves 4
    // x 3 = 12 gas cells, with a wall one cell thick on each side. Indices start at 1.
    regiontest::Grid g(nx, ny, 1, 1);
    for (int i = i1; i <= i2; ++i)
        for (int j = j1; j <= j2; ++j) g(i, j, 1) = 0;
    return g;
}

}  // namespace

// ---------------------------------------------------------------- file dialogs

TEST_F(WindowCommandsTest, EachFileDialogOffersItsOwnKindOfFile) {
    Create();
    const struct {
        platform::FileDialog* dialog;
        const char* filter;
    } cases[] = {{form->OpenDialog1, "Файлы *.lpd|*.lpd"},
                 {form->OpenDialog3, "Файлы *.fld|*.fld"},
                 {form->SaveDialog3, "Файлы *.fld|*.fld"},
                 {form->OpenDialog5, "Файлы *.dvn|*.dvn"},
                 {form->SaveDialog5, "Файлы *.scn|*.scn"},
                 {form->OpenDialog6, "Файлы *.scn|*.scn"},
                 {form->SaveDialog6, "Файлы точечных рисунков *.bmp|*.bmp"},
                 {form->SaveDialog7, "Текстовые файлы данных *.txt|*.txt"}};
    for (const auto& c : cases) {
        // The trace text is built before the null check below, so it has to cope with a missing
        // dialog itself.
        SCOPED_TRACE(c.dialog ? c.dialog->objectName().toStdString() : std::string("?"));
        ASSERT_NE(c.dialog, nullptr);
        EXPECT_EQ(c.dialog->Filter(), c.filter);
    }
}

// ---------------------------------------------------------------- saving the region

TEST_F(WindowCommandsTest, SaveAsAppendsTheExtensionOnlyWhenTheNameLacksIt) {
    Open();
    form->Load(WriteGrid("a.lpd", Gas(6, 5, 2, 5, 2, 4)));
    // The names cover no extension, the right one, the right one in capitals, and one where ".lpd"
    // stands in the middle. Only the end of the name counts, whatever its case, so "e.lpd.txt"
    // still gets ".lpd" appended.
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"b", "b.lpd"}, {"c.lpd", "c.lpd"}, {"D.LPD", "D.LPD"}, {"e.lpd.txt", "e.lpd.txt.lpd"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new script for each pass makes Shown() count the dialogs of this pass alone.
        TFileDialogAnswers answers({Folder() / c.typed});
        form->SaveRegionAs();
        EXPECT_EQ(answers.Shown(), 1);
        EXPECT_TRUE(Exists(c.written));
        EXPECT_FALSE(Exists(std::string(c.written) + ".lpd"));
        EXPECT_EQ(form->RegionName, (Folder() / c.written).string());
        EXPECT_TRUE(form->windowTitle().endsWith(QString::fromUtf8(c.written)));
    }
    // A cancelled dialog changes nothing.
    const std::string before = form->RegionName;
    TFileDialogAnswers cancel({""});
    form->SaveRegionAs();
    EXPECT_EQ(cancel.Shown(), 1);
    EXPECT_EQ(form->RegionName, before);
}

TEST_F(WindowCommandsTest, ASavedFileThatOnlyTheAppendedExtensionNamesIsReplacedOnlyWhenTheUserAgrees) {
    Open();
    form->Load(WriteGrid("a.lpd", Gas(6, 5, 2, 5, 2, 4)));
    // The user types "b", which does not exist, so the file dialog has nothing to ask about. The
    // file at risk is "b.lpd", known only after the extension is appended, and the question has to
    // come at that point.
    WriteFile("b.lpd", "saved before");
    WriteFile("b.fld", "saved before");
    const auto content = [&](const char* name) { return platform::ReadFileBytes(Folder() / name); };

    // Declined: nothing is written and the window keeps its file name.
    const std::string before = form->RegionName;
    // The answer is prepared before the command because the question comes up while the command
    // runs.
    messages.Answer(platform::Answer::No);
    {
        TFileDialogAnswers answers({Folder() / "b"});
        form->SaveRegionAs();
    }
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("b.lpd"), std::string::npos);
    EXPECT_EQ(content("b.lpd"), "saved before");
    EXPECT_EQ(form->RegionName, before);
    messages.Answer(platform::Answer::No);
    {
        TFileDialogAnswers answers({Folder() / "b"});
        // Fields follow the same rule with their own extension: "b" leads to the existing "b.fld".
        // The message count runs on through the whole test, so this is the second question.
        form->SaveField(true, true, true, true);
    }
    EXPECT_EQ(messages.Count(), 2u);
    EXPECT_EQ(content("b.fld"), "saved before");

    // Agreed: the region is written over it.
    messages.Answer(platform::Answer::Yes);
    {
        TFileDialogAnswers answers({Folder() / "b"});
        form->SaveRegionAs();
    }
    EXPECT_EQ(messages.Count(), 3u);
    EXPECT_NE(content("b.lpd"), "saved before");
    EXPECT_EQ(form->RegionName, (Folder() / "b.lpd").string());
    // A new name asks nothing.
    {
        TFileDialogAnswers answers({Folder() / "c"});
        form->SaveRegionAs();
    }
    // Still 3: "c.lpd" did not exist, so no question was added.
    EXPECT_EQ(messages.Count(), 3u);
    EXPECT_TRUE(Exists("c.lpd"));
}

TEST_F(WindowCommandsTest, SaveRightAfterOpeningWritesOverTheOpenedFileWithoutAsking) {
    Open();
    const std::string file = WriteGrid("a.lpd", Gas(6, 5, 2, 5, 2, 4), 0.125);
    form->Load(file);
    // WriteGrid puts 1e-5 into the file as dt, so reading 2.5e-6 back from it proves that the file
    // was written again.
    RegionSet_dt(0, 2.5e-6);
    // An empty script cancels and counts whatever dialog appears, so a count of zero shows that
    // none was opened.
    TFileDialogAnswers answers({});
    form->MenuItem("N6")->trigger();
    EXPECT_EQ(answers.Shown(), 0);
    // A separate region reads the file, so the checks see what is on disk and not what the window
    // holds in memory.
    TRegionCell saved;
    saved.Load(file);
    EXPECT_EQ(saved.Getdt(), 2.5e-6);
    EXPECT_EQ(saved.GetTime(), 0.125);
}

TEST_F(WindowCommandsTest, TextExportWritesTheRegionAndTheAlgorithmShowsItsDescription) {
    Open();
    form->Load(WriteGrid("a.lpd", Gas(4, 4, 2, 3, 2, 3)));
    {
        TFileDialogAnswers answers({Folder() / "export"});
        form->MenuItem("N34")->trigger();
    }
    // The name was typed without an extension; the export appends ".txt". The first three lines
    // are the sizes of the 4 x 4 x 1 grid, and the cells follow.
    const std::vector<std::string> lines = Lines("export.txt");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "4");
    EXPECT_EQ(lines[1], "4");
    EXPECT_EQ(lines[2], "1");
    EXPECT_EQ(lines[3], "1");  // the first cell: a wall, its type alone

    TAlgorithmInformationForm text;
    TSolverForms forms;
    forms.AlgorithmInformationForm = &text;
    form->SetForms(forms);
    // A zero timer fires only once an event loop runs, so it is queued before the command that
    // shows the window and closes it from inside.
    QTimer::singleShot(0, [&] { text.close(); });
    form->MenuItem("N29")->trigger();
    EXPECT_EQ(text.windowTitle().toStdString(), "Алгоритм сохранения в текстовый формат");
    EXPECT_TRUE(text.Memo1->toPlainText().startsWith("Сохранение расчетной области в текстовый формат"));
    // The description lost: the file error, and the window is not shown.
    fs::remove(Folder() / "SolverParameters" / kSaveInformationFile);
    EXPECT_THROW(form->ShowSaveTextAlgorithm(), platform::IOError);
}

// ---------------------------------------------------------------- fields

TEST_F(WindowCommandsTest, AFieldThatDoesNotFitIsShiftedAsTheUserAsksAndLoadedAgain) {
    // The region's gas lies one column further right than the field's.
    const regiontest::Grid regionGrid = Gas(8, 6, 3, 6, 2, 5), fieldGrid = Gas(8, 6, 2, 5, 2, 5);
    Open();
    const std::string region = WriteGrid("region.lpd", regionGrid);
    const std::string field = WriteFieldOf("f.fld", fieldGrid, true, true, true, true);
    // WriteGrid computes values from the indices alone, so a region file with the field's grid
    // holds the same gas as the field file and can serve as the reference for the shifted load.
    TRegionCell expected;
    expected.Load(WriteGrid("expected.lpd", fieldGrid));

    TScriptedChoise choise;
    TScriptedShift shift;
    TSolverForms forms;
    forms.ChoiseForm = &choise;
    forms.FieldDvigForm = &shift;
    form->SetForms(forms);

    // Declined: the region keeps its values.
    form->Load(region);
    const Extended before = RegionGetP(0, 3, 2, 1);
    {
        TFileDialogAnswers answers({field});
        form->MenuItem("N20")->trigger();
    }
    ASSERT_EQ(choise.questions.size(), 1u);
    EXPECT_EQ(choise.questions[0], "Сдвинуть загружаемое поле?");
    EXPECT_EQ(shift.asked, 0);
    EXPECT_EQ(RegionGetP(0, 3, 2, 1), before);
    EXPECT_EQ(messages.Last(), "Несоответствие геометрии расчетной области");

    // A wrong shift is asked again, the right one loads.
    choise.answers = {true, true};
    // The first shift moves the field's gas to rows 3..6, while the region's lies in rows 2..5, so
    // it does not fit and the question returns. The second moves columns 2..5 to 3..6 and matches.
    // That makes two more questions, three with the declined one, and two shifts asked for.
    shift.shifts = {{0, 1, 0}, {1, 0, 0}};
    {
        TFileDialogAnswers answers({field});
        form->OpenFieldDialog();
    }
    EXPECT_EQ(choise.questions.size(), 3u);
    EXPECT_EQ(shift.asked, 2);
    // Each field cell (i, j) must land at (i + 1, j). WriteGrid gave field cell (2, 2) a pressure
    // of 100221 and region cell (3, 2) one of 100321, so values left unshifted or not loaded would
    // show.
    for (int i = 2; i <= 5; ++i)
        for (int j = 2; j <= 5; ++j) {
            EXPECT_EQ(RegionGetP(0, i + 1, j, 1), expected.CellAt(i, j, 1)->P);
            EXPECT_EQ(RegionGetU(0, i + 1, j, 1), expected.CellAt(i, j, 1)->U);
        }
    EXPECT_FALSE(form->RegimeOnlyView);
}

TEST_F(WindowCommandsTest, AFieldViewedWithoutARegionOffersItsQuantitiesOnlyAndNoSaving) {
    Open();
    TSaveFieldForm saveForm(*form);
    TSolverForms forms;
    forms.SaveFieldForm = &saveForm;
    form->SetForms(forms);
    // The flags stand for temperature, velocity, pressure and density in this order, so this file
    // holds temperature and pressure only.
    const std::string field = WriteFieldOf("view.fld", Gas(7, 5, 2, 6, 2, 4), true, false, true, false);
    {
        TFileDialogAnswers answers({field});
        form->MenuItem("N20")->trigger();
    }
    EXPECT_TRUE(form->Loaded());
    EXPECT_TRUE(form->RegimeOnlyView);
    EXPECT_FALSE(form->SectionRegime);
    EXPECT_EQ(form->RegionName, field);
    EXPECT_TRUE(form->windowTitle().endsWith("view.fld"));
    EXPECT_TRUE(form->GraphModul().FieldSection());
    EXPECT_EQ(form->StatusText(1), "7");
    EXPECT_EQ(form->StatusText(2), "5");
    // Temperature and pressure, and the cell types, only.
    const bool offered[8] = {false, false, true, true, false, true, false, false};
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(form->Label(n)->isEnabled(), offered[n]) << n;
    for (int n : {15, 16, 17}) EXPECT_TRUE(form->ToolButton(n)->isHidden()) << n;
    for (const char* name : {"N6", "N5", "N34", "N21", "N30"}) EXPECT_FALSE(form->MenuItem(name)->isEnabled()) << name;
    EXPECT_FALSE(form->ToolButton(2)->isEnabled());

    // "Save" never writes a calculation file over the viewed field.
    const std::string bytes = ReadFile("view.fld");
    // The three save commands below must return before any dialog opens. The script is empty, so
    // even one dialog would raise the count, and comparing the bytes shows that the viewed file
    // was not touched either.
    TFileDialogAnswers none({});
    form->SaveRegion();
    form->SaveRegionAs();
    form->SaveField(true, true, true, true);
    EXPECT_EQ(none.Shown(), 0);
    EXPECT_EQ(ReadFile("view.fld"), bytes);

    // A calculation file ends the view: it can be run and saved again.
    form->Load(WriteGrid("calc.lpd", Gas(6, 5, 2, 5, 2, 4)));
    EXPECT_FALSE(form->RegimeOnlyView);
    EXPECT_FALSE(form->SectionRegime);
    EXPECT_FALSE(form->GraphModul().FieldSection());
    for (int n : {15, 16, 17}) {
        EXPECT_FALSE(form->ToolButton(n)->isHidden()) << n;
        EXPECT_TRUE(form->ToolButton(n)->isEnabled()) << n;
    }
    // A calculation file carries all the quantities, so the labels switched off for the viewed
    // field must come back, and the menu items and buttons with them.
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(form->Label(n)->isEnabled()) << n;
    for (const char* name : {"N6", "N5", "N34", "N21", "N30"}) EXPECT_TRUE(form->MenuItem(name)->isEnabled()) << name;
    EXPECT_TRUE(form->ToolButton(2)->isEnabled());
}

TEST_F(WindowCommandsTest, AFieldOpenedOverAViewedOneIsViewedToo) {
    Open();
    form->LoadFieldForView(WriteFieldOf("one.fld", Gas(5, 5, 2, 4, 2, 4), true, true, true, true));
    TScriptedChoise choise;
    TSolverForms forms;
    forms.ChoiseForm = &choise;
    form->SetForms(forms);
    // The sizes differ, 5 x 5 against 6 x 4, so an Nx of 6 can come only from the second field. No
    // shift is offered, because a viewed field is replaced and not filled in.
    const std::string second = WriteFieldOf("two.fld", Gas(6, 4, 2, 5, 2, 3), true, true, true, true);
    {
        TFileDialogAnswers answers({second});
        form->OpenFieldDialog();
    }
    EXPECT_TRUE(choise.questions.empty());
    EXPECT_TRUE(form->RegimeOnlyView);
    EXPECT_EQ(form->RegionName, second);
    EXPECT_EQ(RegionGetNx(0), 6);
}

// ---------------------------------------------------------------- sections

TEST_F(WindowCommandsTest, ViewedSectionsShowTheirAxisAndReuseTheRenderer) {
    Open();
    form->Load(WriteRegion("vessel.lpd", 5, 6, 4));
    const std::string y7 = (Folder() / "y.scn").string();
    // 9 selects a section across Y and 3 is its place on that axis. The region has 5 x 6 x 4
    // cells, so 5 and 4 remain as the sizes, and the middle status panel shows "Y=3" in place of a
    // cell count.
    RegionSaveSection(0, y7, 9, 3, true, true, true, true);
    {
        TFileDialogAnswers answers({y7});
        form->MenuItem("N66")->trigger();
    }
    EXPECT_TRUE(form->SectionRegime);
    EXPECT_FALSE(form->RegimeOnlyView);
    EXPECT_EQ(form->TypeDimmensionTask(), 1);
    EXPECT_EQ(form->StatusText(1), "5");
    EXPECT_EQ(form->StatusText(2), "Y=3");
    EXPECT_EQ(form->StatusText(3), "4");
    EXPECT_EQ(form->GraphModul().NewSection(), 9);
    EXPECT_EQ(form->GraphModul().Section(), 9);
    EXPECT_TRUE(form->GroupBox1->isHidden());
    for (int n : {15, 16, 17}) EXPECT_FALSE(form->ToolButton(n)->isEnabled()) << n;
    EXPECT_FALSE(form->MenuItem("N6")->isEnabled());
    EXPECT_TRUE(form->windowTitle().endsWith("y.scn"));

    // The second section keeps the renderer and its zoom.
    TGraphSection* renderer = form->GraphSection();
    // A zoom set by hand marks the renderer: it would be lost if the next section built a new one
    // or reset the old.
    form->GraphModul().SetCoeffitiont(7);
    // The section file is spelled out line by line below: axis (8 for X), place, the two sizes, 3
    // x 2 = 6 cell types, four flags for temperature, velocity, pressure and density, then the
    // values of the one gas cell. The types run with k fastest, so (2, 1) is the third, the only
    // 0.
    const std::string x2 = (Folder() / "x.scn").string();
    platform::TextWriter f;
    // X section 2 of 3 x 2 cells, gas at (j, k) = (2, 1), pressure and density.
    for (const char* line : {"8", "2", "3", "2", "1", "1", "0", "1", "1", "1", "0", "0", "1", "1", "101000.5", "1.25"})
        f.WriteLine(line);
    f.SaveTo(x2);
    form->LoadSection(x2);
    EXPECT_EQ(form->GraphSection(), renderer);
    EXPECT_EQ(form->GraphModul().Coeffitiont(), 7);
    EXPECT_EQ(form->StatusText(1), "X=2");
    EXPECT_EQ(form->StatusText(2), "3");
    EXPECT_EQ(form->StatusText(3), "2");
    // A loaded section is a single layer, so its X index is 1 although the status shows "X=2". The
    // other two indices are those of the gas cell in the file.
    EXPECT_EQ(RegionGetP(0, 1, 2, 1), 101000.5);
}

TEST_F(WindowCommandsTest, SavedSectionsFollowTheCropFrameUntilItIsRemoved) {
    Open();
    form->Load(WriteRegion("flat.lpd", 20, 12, 1));
    TSaveFieldForm saveForm(*form);
    TSolverForms forms;
    forms.SaveFieldForm = &saveForm;
    form->SetForms(forms);

    form->ToolButton(69)->click();
    EXPECT_EQ(form->TypeMouse, 310);
    EXPECT_TRUE(form->ToolButton(69)->isChecked());
    // The frame tool's rectangle, corners in any order.
    form->SetSaveRectangle(12, 4, 9, 3);
    EXPECT_EQ(messages.Last(), "Установлены рамки обрезки сечения при сохранении");
    EXPECT_TRUE(form->ToolButton(69)->isHidden());
    EXPECT_FALSE(form->ToolButton(70)->isHidden());
    EXPECT_EQ(form->TypeMouse, 14);

    const auto saveSection = [&](const std::string& name) {
        saveForm.CheckBox3->setChecked(true);  // "Давление" only
        TFileDialogAnswers answers({Folder() / name});
        // Two dialogs follow each other inside one command. The zero timer presses the button of
        // the first, and the file dialog opened next gets its name from answers, which therefore
        // has to live until the command returns.
        QTimer::singleShot(0, [&] { saveForm.Button1->click(); });
        form->MenuItem("N30")->trigger();
        return Lines(name + ".scn");
    };
    const std::vector<std::string> cropped = saveSection("cropped");
    ASSERT_GT(cropped.size(), 4u);
    EXPECT_EQ(cropped[0], "10");  // a Z section
    EXPECT_EQ(cropped[1], "1");
    // The corners were given as columns 12 and 4, then rows 9 and 3, larger first. Both ends
    // belong to the frame: 12 - 4 + 1 = 9 columns and 9 - 3 + 1 = 7 rows, hence the 63 types
    // skipped below.
    EXPECT_EQ(cropped[2], "9");  // columns 4..12
    EXPECT_EQ(cropped[3], "7");  // rows 3..9
    // Flags after the 63 types: temperature, velocity, pressure, density.
    EXPECT_EQ(std::vector<std::string>(cropped.begin() + 4 + 63, cropped.begin() + 4 + 67),
              (std::vector<std::string>{"0", "0", "1", "0"}));

    form->ToolButton(70)->click();
    EXPECT_EQ(messages.Last(), "Сечение сохраняется полностью без обрезки");
    EXPECT_FALSE(form->ToolButton(69)->isHidden());
    EXPECT_TRUE(form->ToolButton(70)->isHidden());
    // With the frame removed, the same command must write the full 20 x 12 cells again.
    const std::vector<std::string> whole = saveSection("whole");
    EXPECT_EQ(whole[2], "20");
    EXPECT_EQ(whole[3], "12");

    // A frame without width or height changes nothing.
    form->ToolButton(69)->click();
    // Cleared so that the count below concerns the rejected frame alone.
    messages.Clear();
    // Both columns are 5, so the corners span no width. The frame tool stays chosen, with
    // TypeMouse still 310, and the user can draw again.
    form->SetSaveRectangle(5, 5, 2, 8);
    EXPECT_EQ(messages.Count(), 0u);
    EXPECT_EQ(form->TypeMouse, 310);
    // A load ends the frame.
    form->SetSaveRectangle(2, 8, 2, 8);
    // The new region has the same size as the old one, so the frame would still fit it. Its
    // removal must therefore come from the load itself and not from a size check.
    form->Load(WriteRegion("other.lpd", 20, 12, 1));
    EXPECT_FALSE(RegionCell->SaveRectangleSection);
    EXPECT_TRUE(form->ToolButton(70)->isHidden());
    EXPECT_FALSE(form->ToolButton(69)->isHidden());
}

TEST_F(WindowCommandsTest, SavedFieldsHoldTheTickedQuantities) {
    Open();
    form->Load(WriteGrid("a.lpd", Gas(5, 4, 2, 4, 2, 3)));
    TSaveFieldForm saveForm(*form);
    TSolverForms forms;
    forms.SaveFieldForm = &saveForm;
    form->SetForms(forms);
    saveForm.CheckBox1->setChecked(true);  // "Скорость"
    saveForm.CheckBox2->setChecked(true);  // "Температура"
    {
        TFileDialogAnswers answers({Folder() / "f.fld"});
        // Queued before the menu command, since the button can be pressed only while the save form
        // is showing.
        QTimer::singleShot(0, [&] { saveForm.Button1->click(); });
        form->MenuItem("N21")->trigger();
    }
    // The flags are filled in by reading the saved file, so they tell which quantities it really
    // holds, whatever the check boxes say.
    DrawFlags flags;
    TRegionCell view;
    view.LoadFieldForView((Folder() / "f.fld").string(), flags);
    EXPECT_TRUE(flags.Vel);
    EXPECT_TRUE(flags.Temp);
    EXPECT_FALSE(flags.Press);
    EXPECT_FALSE(flags.Dens);
    EXPECT_FALSE(Exists("f.fld.fld"));
}

// ---------------------------------------------------------------- bad files keep what was open

TEST_F(WindowCommandsTest, DamagedOrForeignFilesLeaveTheOpenRegionAsItWas) {
    Open();
    const std::string calc = WriteGrid("a.lpd", Gas(6, 5, 2, 5, 2, 4));
    form->Load(calc);
    // Kept only to compare addresses later: an equal address shows that the object was not
    // replaced by a failed load.
    TRegionCell* region = RegionCell.get();
    TGraphSection* renderer = form->GraphSection();
    // Begins like a field with the sizes 7 and 5 and breaks only afterwards, so the reader fails
    // when part of the file is already read.
    WriteFile("garbage.fld", "7\r\n5\r\nкот\r\n");
    // The length is given because the bytes contain zeros, which would otherwise end the string
    // after the third byte.
    WriteFile("picture.scn", std::string("BM\x36\x00\x00\x00\x00\x00", 8));
    WriteFile("short.dvn", "2\r\nодин\r\n");
    // Called after each failed command, so the trace names the one that altered the window. It
    // checks the region, the renderer, the file name and the mode flags together, because a load
    // that fails halfway could leave them at odds.
    const auto unchanged = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(RegionCell.get(), region);
        EXPECT_EQ(form->GraphSection(), renderer);
        EXPECT_EQ(form->RegionName, calc);
        EXPECT_FALSE(form->RegimeOnlyView);
        EXPECT_FALSE(form->SectionRegime);
        EXPECT_FALSE(form->ParallelCalculation);
        EXPECT_TRUE(form->ToolButton(15)->isEnabled());
    };
    // Returns the text of the exception, or an empty string if none was thrown. An empty text
    // contains no file name, so the searches below also fail when a damaged file is accepted.
    const auto message = [](auto&& command) {
        try {
            command();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_NE(message([&] { form->LoadFieldForView((Folder() / "garbage.fld").string()); }).find("garbage.fld"),
              std::string::npos);
    unchanged("field view");
    EXPECT_NE(message([&] { form->LoadSection((Folder() / "picture.scn").string()); }).find("picture.scn"),
              std::string::npos);
    unchanged("section");
    // A sound file of the wrong kind must be refused as well, with its own name in the message.
    EXPECT_NE(message([&] { form->LoadSection(calc); }).find("a.lpd"), std::string::npos);
    unchanged("a calculation file as a section");
    EXPECT_FALSE(message([&] { form->ParallelReload((Folder() / "short.dvn").string()); }).empty());
    unchanged("division list");
    // This load goes into the open region itself, so besides the object staying the same, a gas
    // value must survive the failure.
    const Extended p = RegionGetP(0, 3, 3, 1);
    EXPECT_FALSE(message([&] { RegionLoadField(0, (Folder() / "garbage.fld").string(), 0, 0, 0); }).empty());
    unchanged("field into the region");
    EXPECT_EQ(RegionGetP(0, 3, 3, 1), p);
    EXPECT_THROW(form->LoadFieldForView((Folder() / "missing.fld").string()), platform::IOError);
    unchanged("missing field");
}

// ---------------------------------------------------------------- examples

TEST_F(WindowCommandsTest, TheStartScreenOpensEachBundledExample) {
    // Must come before Open(), because the window takes its suite folder from the working folder
    // at the start: Programs is current, and SuitePath is the folder above it.
    LayOutSuiteWithExamples();
    Open();
    EXPECT_EQ(form->SuitePath, Folder().string());
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        // Checked only on the first pass, while no file has been opened and the start screen is
        // still showing.
        if (n == 0) {
            EXPECT_FALSE(form->Label(20)->isHidden());
        }
        // The handler is called directly, so the later passes work even though a region is already
        // open.
        form->Label(20 + n)->OnClick();
        EXPECT_TRUE(form->Loaded());
        EXPECT_TRUE(form->ScreenExample);
        EXPECT_EQ(fs::path(form->RegionName).filename(), fs::u8path(kExampleFileNames[n]));
        EXPECT_TRUE(RegionCell->CanStep());
    }
    // A missing example fails with its message and keeps what was open.
    form->Load((Folder() / "Examples" / fs::u8path(kExampleFileNames[0])).string());
    // Example 0 is open and example 1 is deleted, so the file name afterwards tells a kept region
    // from a half-opened one.
    fs::remove(Folder() / "Examples" / fs::u8path(kExampleFileNames[1]));
    EXPECT_THROW(form->OpenExample(1), std::exception);
    EXPECT_EQ(fs::path(form->RegionName).filename(), fs::u8path(kExampleFileNames[0]));
}

TEST_F(WindowCommandsTest, TheOpenDialogStartsAtTheBundledExamplesUntilAFileIsChosen) {
    LayOutSuiteWithExamples();
    Open();
    // Lies in a folder of its own, so that the start folder after choosing it can be told from
    // Examples.
    const std::string own = WriteRegion("mine/own.lpd", 5, 4, 1);
    // Compares the folders themselves, not their spelling, which may differ through links or
    // relative parts. canonical throws if a path does not exist, so both folders must be there.
    const auto same = [](const fs::path& a, const fs::path& b) { return fs::canonical(a) == fs::canonical(b); };
    {
        // A cancelled dialog changes nothing: the next one starts there too.
        TFileDialogAnswers answers({"", ""});
        form->OpenRegionDialog();
        form->ToolButton(1)->click();
        ASSERT_EQ(answers.Folders().size(), 2u);
        for (const fs::path& shown : answers.Folders()) EXPECT_TRUE(same(shown, Folder() / "Examples")) << shown;
    }
    {
        // The first dialog chooses the file and the second is cancelled; it is opened only to
        // record where it starts, which is the entry with index 1.
        TFileDialogAnswers answers({own, ""});
        form->OpenRegionDialog();
        EXPECT_EQ(form->RegionName, own);
        form->OpenRegionDialog();
        ASSERT_EQ(answers.Folders().size(), 2u);
        EXPECT_TRUE(same(answers.Folders()[1], Folder() / "mine")) << answers.Folders()[1];
    }
}

TEST_F(WindowCommandsTest, EveryWayOfOpeningARegionCountsItsStepsFromZero) {
    // 28655 steps shown at t = 0.01254 s with dt = 4e-6 once told of the
    // regions opened before: the count must agree with this region's time.
    LayOutSuiteWithExamples();
    Open();
    const std::string region = WriteRegion("vessel.lpd", 5, 6, 4);
    const std::string other = WriteRegion("other.lpd", 6, 5, 1, 0.125);
    const std::string field = WriteFieldOf("view.fld", Gas(7, 5, 2, 6, 2, 4), true, true, true, true);
    form->Load(region);
    const std::string section = (Folder() / "y.scn").string();
    // Saves from the region that is open at this moment, so the load above has to come first.
    RegionSaveSection(0, section, 9, 3, true, true, true, true);
    // Each way is a command that replaces what is open. The last field tells whether a calculation
    // can follow: a viewed field or section cannot be run, so for these only the reset of the
    // count is checked.
    const struct {
        const char* way;
        std::function<void()> open;
        bool runs;
    } ways[] = {
        {"open dialog",
         [&] {
             TFileDialogAnswers answers({other});
             form->ToolButton(1)->click();
         },
         true},
        {"start screen example", [&] { form->OpenExample(3); }, true},
        {"same file again", [&] { form->Load(region); }, true},
        {"return to the initial state", [&] { form->ReturnToInitialState(); }, true},
        {"field viewed", [&] { form->LoadFieldForView(field); }, false},
        {"section viewed", [&] { form->LoadSection(section); }, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Each way starts from the same region with seven steps done, so a count that was not
        // reset shows as 7 and cannot pass for a fresh 0.
        form->Load(region);
        form->SetCalculationParameters(true, 7, -1);
        form->StartCalculation();
        ASSERT_EQ(form->NumberStep, 7);
        way.open();
        EXPECT_EQ(form->NumberStep, 0);
        EXPECT_EQ(form->StatusText(8), "0");
        if (!way.runs) continue;
        const Extended t0 = RegionGetTime(0);
        // The limit of seven steps set above still holds after the opening. A count carried over
        // from before would make 14 here, or stop the run early.
        form->StartCalculation();
        EXPECT_EQ(form->NumberStep, 7);
        EXPECT_EQ(form->StatusText(8), "7");
        // The count must agree with the physical time: seven steps of dt passed since t0, which
        // need not be zero. The tolerance allows for rounding in the summed time.
        EXPECT_NEAR(static_cast<double>((RegionGetTime(0) - t0) / RegionGetdt(0)), 7.0, 1e-6);
    }
}

TEST(FieldShiftDialog, StartsFromZerosAndKeepsThemWhenClosed) {
    TFieldDvigForm dialog;
    // Starting at 9 shows that the dialog really writes all three results, zeros included.
    int x = 9, y = 9, z = 9;
    QTimer::singleShot(0, [&] {
        dialog.Edit1->setText("2");
        dialog.Edit2->setText("-1");
        dialog.Edit3->setText("0");
        dialog.Button1->click();
    });
    dialog.GetSdvig(x, y, z);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, -1);
    EXPECT_EQ(z, 0);
    // The second showing must begin with "0" although "2" was typed and accepted before, so an old
    // shift cannot slip into the next load. Closing without the button gives zeros.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(dialog.Edit1->text(), "0");
        dialog.close();
    });
    dialog.GetSdvig(x, y, z);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
    // A shift that is no whole number keeps the dialog open.
    dialog.Edit2->setText("1.5");
    // Called directly and not through a click, because Qt does not support exceptions passing
    // through its event loop, and the error has to reach the test.
    EXPECT_THROW(dialog.Button1Click(), platform::ConvertError);
}
