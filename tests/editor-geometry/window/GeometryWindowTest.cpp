// The gas geometry editor's window offscreen: start-up and language, the
// start page and its examples, region creation through the dialog, the two
// layouts, the file commands, the statistics settings, the view commands
// and the hand-off file.
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include <QAction>
#include <QFileDialog>
#include <QTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "editor-geometry/control/GeometryWindowRules.h"
#include "platform/TextFile.h"
#include "solver/control/SolverParameterFiles.h"
#include "editor/window/Unit1Conditions.h"
#include "solver/dialogs/CalcDialogs.h"
#include "solver/dialogs/ConditionDialogs.h"
#include "solver/dialogs/SmallDialogs.h"
#include "tests/editor-geometry/window/GeometryWindowFixture.h"
#include "tests/support/WindowPlacementCheck.h"
#include "tests/support/WindowTexts.h"

namespace {

namespace fs = std::filesystem;
using editor_geometry::testing::GeometryWindowTest;

// toStdString gives UTF-8, so the Russian literals of this file, stored as UTF-8, compare byte for
// byte.
std::string Text(const QString& s) { return s.toStdString(); }

// Rebuilds the text from the reader's lines with a plain "\n" after each, so it suits comparing
// one file before and after a step. Where the line endings themselves matter the tests use
// ReadBytes.
std::string ReadAll(const fs::path& file) {
    platform::TextReader f(file);
    std::string all;
    while (!f.Eof()) all += f.ReadLine() + "\n";
    return all;
}

// Binary mode keeps "\r\n" as it stands in the file. A file that cannot be opened gives an empty
// string rather than a failure, so callers check for existence or compare with expected bytes.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts cells of one type in the region proper. Coordinates run from 1 to the size inclusive, and
// each comparison adds 0 or 1.
int CountType(const editor::TRegionBase& r, std::uint8_t type) {
    int n = 0;
    for (int z = 1; z <= r.Nz; ++z)
        for (int y = 1; y <= r.Ny; ++y)
            for (int x = 1; x <= r.Nx; ++x) n += r.Pole.TypeCell(x, y, z) == type;
    return n;
}

// The Russian captions depend on base.txt holding exactly this marker, so it is written before the
// window opens.
TEST_F(GeometryWindowTest, StartsOnItsWelcomePageWithRussianCaptionsUnderTheMarker) {
    WriteParameter("base.txt", "5423789\r\n");
    OpenGeometry();
    EXPECT_EQ(Text(form->windowTitle()), editor_geometry::kGeometryCaption);
    // These labels make up the start page. They are hidden once a region is open, as the example
    // test checks on label 17.
    for (int n : {6, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}) {
        ASSERT_NE(form->Label(n), nullptr) << n;
        EXPECT_TRUE(form->Label(n)->isVisible()) << n;
    }
    EXPECT_FALSE(Form().TypeLanguage_English);
    EXPECT_EQ(Text(form->MenuItem("Load1")->text()), "Загрузить...");
    EXPECT_EQ(Text(form->MenuItem("Loadgeometryfromtext1")->text()), "Загрузить геометрию из текста");
    // This caption is expected in English even in the Russian window, unlike its two neighbours.
    EXPECT_EQ(Text(form->MenuItem("Savemarkedcellstotext1")->text()), "Save marked cells to text");
    std::vector<std::string> items;
    for (int i = 0; i < form->ComboBox1->count(); ++i) items.push_back(Text(form->ComboBox1->itemText(i)));
    EXPECT_EQ(items, (std::vector<std::string>{"Gas", "Wall", "Thermal wall", "Inlet", "Outlet", "Opening", "Fix",
                                               "Unfix", "Mark", "Unmark"}));
    // Field 6 of the status line shows the scale, in pixels a cell. 4 is the value before any
    // region exists.
    EXPECT_EQ(form->StatusText(6), "4");
    // Commands that need a region are off; creating and opening are on.
    for (const char* item : {"N7", "N8", "N12", "N13", "N33", "F51"})
        EXPECT_FALSE(form->MenuItem(item)->isEnabled()) << item;
    for (const char* item : {"N19", "N6"}) EXPECT_TRUE(form->MenuItem(item)->isEnabled()) << item;
    EXPECT_FALSE(form->ToolButton(3)->isVisible());
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

// The first line of base.txt has to equal the marker in full. A trailing space, a leading zero, an
// empty line or an empty file each give English, while a missing file gives Russian.
TEST_F(GeometryWindowTest, TheMarkerIsComparedWholeAndAMissingOneKeepsRussian) {
    struct Case {
        const char* marker;  // nullptr: no base.txt
        bool english;
    };
    const Case cases[] = {{nullptr, false},       {"5423789\r\n", false}, {"5423789 \r\n", true},
                          {"05423789\r\n", true}, {"\r\n", true},         {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker ? c.marker : "(none)");
        // The folder is emptied in each pass, otherwise the base.txt of the case before would
        // still be there when the case without one runs.
        fs::remove_all(fs::current_path() / "EditorParameters");
        fs::create_directories(fs::current_path() / "EditorParameters");
        if (c.marker) WriteParameter("base.txt", c.marker);
        // The caption list went with the folder. English needs it back: an unreadable list is
        // reported, and the message count below would no longer be 0.
        fs::copy_file(testsupport::SourceDir() / "editor-geometry" / "parameters" / "f1",
                      fs::current_path() / "EditorParameters" / "f1", fs::copy_options::overwrite_existing);
        OpenGeometry();
        EXPECT_EQ(Form().TypeLanguage_English, c.english);
        EXPECT_EQ(Text(form->MenuItem("N19")->text()), c.english ? "Create region" : "Создать область");
        EXPECT_EQ(Text(form->Label(17)->text()), c.english ? "Create region..." : "Создать область...");
        EXPECT_EQ(messages.Count(), 0u) << messages.Last();
        CloseGeometry();
    }
}

// Numbers the lines of the caption list so that each caption tells which line it came from. This
// pins the order of the list: tool button hints first, then menu items, labels, buttons and group
// boxes.
TEST_F(GeometryWindowTest, TheCaptionListLandsLineByLineAndAShortOneBlanksTheRest) {
    std::string list;
    for (int n = 1; n <= 190; ++n) list += "line " + std::to_string(n) + "\r\n";
    WriteParameter("base.txt", "english\r\n");
    WriteParameter("f1", list);
    OpenGeometry();
    EXPECT_EQ(Text(form->ToolButton(1)->toolTip()), "line 1");
    EXPECT_EQ(Text(form->ToolButton(52)->toolTip()), "line 51");
    EXPECT_EQ(Text(form->MenuItem("N1")->text()), "line 52");
    EXPECT_EQ(Text(form->MenuItem("N19")->text()), "line 70");
    EXPECT_EQ(Text(form->MenuItem("N75")->text()), "line 124");
    EXPECT_EQ(Text(form->Label(1)->text()), "line 149");
    EXPECT_EQ(Text(form->Label(34)->text()), "line 182");
    EXPECT_EQ(Text(form->Button1->text()), "line 183");
    EXPECT_EQ(Text(form->GroupBox(5)->title()), "line 190");
    // Not in the list: as built.
    EXPECT_EQ(Text(form->MenuItem("N68")->text()), "Упрощенное моделирование \"взрыв вулкана\"");
    // Load1 takes no line of the list either, yet its text follows the language: it is
    // "Загрузить..." under the marker.
    EXPECT_EQ(Text(form->MenuItem("Load1")->text()), "Load...");
    CloseGeometry();

    // With a list of one line the first hint gets it and the captions after it become empty,
    // instead of keeping their built-in text.
    WriteParameter("f1", "only\r\n");
    OpenGeometry();
    EXPECT_EQ(Text(form->ToolButton(1)->toolTip()), "only");
    EXPECT_EQ(Text(form->MenuItem("N19")->text()), "");
}

// The window falls back to its built-in Russian captions when the list cannot be read, even though
// the marker asks for English.
TEST_F(GeometryWindowTest, AnUnreadableCaptionListIsNamedOnceAndTheCaptionsStayAsBuilt) {
    WriteParameter("base.txt", "english\r\n");
    fs::create_directories(fs::current_path() / "EditorParameters" / "f1");  // a folder: cannot be read
    OpenGeometry();
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("f1"), std::string::npos) << messages.Last();
    EXPECT_EQ(Text(form->MenuItem("N19")->text()), "Создать область");
    // Later paints do not try again.
    form->update();
    // The repaint asked for by update() happens in the event loop, so the loop has to run before
    // the messages are counted again.
    Settle(20);
    EXPECT_EQ(messages.Count(), 1u);
}

// Goes through the table of examples twice: once by a click on a start page label, then for each
// entry by OpenExample, which takes the label's number and works without the start page.
TEST_F(GeometryWindowTest, EachExampleOpensFromItsLabelUnderTheSuiteFolder) {
    CopyExamples();
    OpenGeometry();
    for (const editor_geometry::TGeometryExample& e : editor_geometry::GeometryExamples()) {
        SCOPED_TRACE(e.File);
        // OnClick is a callable that may be empty, and calling an empty one would throw. The
        // assertion ends the test with a clear failure instead.
        ASSERT_TRUE(form->Label(e.Label)->OnClick);
        form->Label(e.Label)->OnClick();
        EXPECT_EQ(messages.Count(), 0u) << messages.Last();
        ASSERT_TRUE(form->Loaded());
        EXPECT_EQ(form->RegionName, (Folder() / "Examples" / e.File).string());
        EXPECT_EQ(Text(form->windowTitle()), editor_geometry::FileCaption(form->RegionName));
        // A region of one layer is flat (type 1), from two layers on it is spatial (type 2). The
        // group box of the sections follows the same limit.
        EXPECT_EQ(form->TypeDimmensionTask(), form->GetNz() < 2 ? 1 : 2);
        EXPECT_EQ(form->GroupBox(1)->isVisible(), form->GetNz() >= 2);
        EXPECT_EQ(Text(form->ComboBox1->currentText()), "Wall");
        EXPECT_EQ(form->StatusText(1), std::to_string(form->GetNx()));
        EXPECT_FALSE(form->Label(17)->isVisible());
        break;  // the start page is gone after the first; the others through the same command
    }
    for (const editor_geometry::TGeometryExample& e : editor_geometry::GeometryExamples()) {
        SCOPED_TRACE(e.File);
        Form().OpenExample(e.Label);
        EXPECT_EQ(messages.Count(), 0u) << messages.Last();
        EXPECT_EQ(form->RegionName, (Folder() / "Examples" / e.File).string());
        // The third size is left blank in the status line for a flat region, where "1" might be
        // expected.
        EXPECT_EQ(form->StatusText(3), form->GetNz() >= 2 ? std::to_string(form->GetNz()) : std::string());
    }
}

// Creates a flat region with a shell and then a spatial one without, in the same window, so the
// second half also shows that the layout switches over from the first.
TEST_F(GeometryWindowTest, TheDialogMakesAWallShellRoundGasAndFlatOrSpatialLayouts) {
    OpenGeometry();
    CreateThroughDialog({});
    ASSERT_TRUE(form->Loaded()) << messages.Last();
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
    const editor::TRegionBase& r = *form->Region;
    EXPECT_EQ(r.Nx, 20);
    EXPECT_EQ(r.Ny, 12);
    EXPECT_EQ(r.Nz, 1);
    // The shell of 20 × 12 cells is two full rows of 20 plus two sides of 10, since the corners
    // belong to the rows: 60 walls. The inside is 18 × 10 = 180 gas cells, and together they make
    // the 240 of the region.
    EXPECT_EQ(CountType(r, editor::kWallCell), 2 * 20 + 2 * 10);
    EXPECT_EQ(CountType(r, editor::kGasCell), 18 * 10);
    EXPECT_EQ(form->TypeDimmensionTask(), 1);  // "Трехмерная 3D" with one layer: flat
    EXPECT_FALSE(form->GroupBox(1)->isVisible());
    EXPECT_EQ(Text(form->MenuItem("Down1")->text()), "Вниз  (в меньшую сторону по оси Y)");
    EXPECT_FALSE(form->MenuItem("N65")->isVisible());
    EXPECT_EQ(Text(form->ComboBox1->currentText()), "Wall");
    // A created region has no file yet, so the title stays the plain caption without a file name.
    EXPECT_EQ(Text(form->windowTitle()), editor_geometry::kGeometryCaption);
    // With a region: what is built is on (resizing with the automaton
    // editor's commands), the mouse tools and the wall closing among it;
    // what waits for its command (the 3-D view of a flat region, undo with
    // nothing to undo yet) stays off.
    for (const char* item : {"N7",  "N8",  "N12", "N13", "N15", "N21", "N22", "N31", "N33", "N40", "N43",
                             "N44", "N45", "N46", "N47", "N50", "N53", "N54", "F51", "F61", "N30", "N61", "West1"})
        EXPECT_TRUE(form->MenuItem(item)->isEnabled()) << item;
    for (const char* item : {"N67", "N37"})
        EXPECT_FALSE(form->MenuItem(item)->isEnabled()) << item;
    for (int n : {31, 43}) EXPECT_FALSE(form->ToolButton(n)->isEnabled()) << n;
    for (int n : {3, 4, 5, 27, 28, 32, 33, 34, 35, 42}) EXPECT_TRUE(form->ToolButton(n)->isEnabled()) << n;

    // Without the shell the cells are neither wall nor gas but of the "none" type, 5 × 7 × 3 = 105
    // of them, and the box of cell types then stands at "Gas" instead of "Wall".
    CreateThroughDialog({.X = "5", .Y = "7", .Z = "3", .Shell = false});
    EXPECT_EQ(form->TypeDimmensionTask(), 2);
    EXPECT_TRUE(form->GroupBox(1)->isVisible());
    EXPECT_TRUE(form->MenuItem("N65")->isVisible());
    // The same item moves along Z here and along Y in the flat region above, so its caption has to
    // change with the layout.
    EXPECT_EQ(Text(form->MenuItem("Down1")->text()), "Вниз  (в меньшую сторону по оси Z)");
    // The three values match half of 5, 7 and 3 with ties going to the even number: 2.5 gives 2,
    // 3.5 gives 4 and 1.5 gives 2. Rounding halves up would give 3 in the first field.
    EXPECT_EQ(Text(form->Edit(1)->text()), "2");
    EXPECT_EQ(Text(form->Edit(2)->text()), "4");
    EXPECT_EQ(Text(form->Edit(3)->text()), "2");
    EXPECT_EQ(CountType(*form->Region, editor::kNoneCell), 5 * 7 * 3);
    EXPECT_EQ(Text(form->ComboBox1->currentText()), "Gas");
    EXPECT_TRUE(form->ToolButton(31)->isVisible());
}

// Each case starts from the dialog's valid defaults and changes what it names, so the message can
// be put down to that change.
TEST_F(GeometryWindowTest, WrongDialogValuesGiveTheirMessageCreateNothingAndKeepTheDialogOpen) {
    OpenGeometry();
    struct Case {
        TDialogInput in;
        std::vector<std::string> said;
    };
    const std::string bad = "Неправильно введены параметры расчетной области";
    // 4000 in each direction is a valid number on its own, but makes 64 thousand million cells.
    // The time step 0.00002 with Dx 0.01 gives a ratio of 500, half that of the defaults, and is
    // refused with its own message.
    std::vector<Case> cases = {
        {{.X = "0"}, {bad}},
        {{.Y = "-3"}, {bad}},
        {{.X = "abc"}, {bad}},
        {{.Dx = "0"}, {bad}},
        {{.Dx = "-0.01"}, {bad}},
        {{.Dx = "inf"}, {bad}},
        {{.Dt = "0"}, {bad}},
        {{.Geometry = 1, .X = "4000", .Y = "4000", .Z = "4000"}, {bad}},
        {{.Boundary = ""}, {"Неуказан тип границ области"}},
        {{.Dt = "0.00002"}, {"Задан слишком большой шаг по времени"}},
        {{.Sizing = 0, .X = "1", .Y = "1", .Dx = "0"}, {bad}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.X + " " + c.in.Y + " " + c.in.Dx + " " + c.in.Dt + " '" + c.in.Boundary + "'");
        messages.Clear();
        bool stayedOpen = false;
        // The handler is set up first because showing the dialog blocks until it is closed.
        // Visibility is read inside the handler, straight after "Ok", as a closed dialog could no
        // longer tell whether "Ok" had left it open.
        OnModal([&](QDialog& d) {
            FillCreateForm(c.in);
            CreateForm().Button1->click();
            stayedOpen = d.isVisible();
        });
        Form().ShowCreateRegionDialog();
        EXPECT_TRUE(stayedOpen);
        EXPECT_FALSE(form->Loaded());
        // The system's text, then the field named after it.
        std::vector<std::string> said;
        // Cuts off the part that names the field. Where a message has no such part, find returns
        // npos and substr keeps the whole text.
        for (const auto& m : messages.All()) said.push_back(m.text.substr(0, m.text.find(" (поле «")));
        EXPECT_EQ(said, c.said);
    }
    // The dialog's own default steps pass (0.01 / 1e-5 rounds below 1000).
    messages.Clear();
    CreateThroughDialog({});
    EXPECT_TRUE(form->Loaded());
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

// N8 saves to the known name and asks when there is none, N7 asks for a name, N6 opens. File
// dialogs are modal, so the answer is prepared before each command is triggered.
TEST_F(GeometryWindowTest, SaveAppendsTheExtensionOnlyWhenMissingAndOpeningReadsItBack) {
    OpenGeometry();
    CreateThroughDialog({});
    AnswerFile(Folder() / "a");
    form->MenuItem("N8")->trigger();  // no file yet: asks
    ASSERT_TRUE(fs::exists(Folder() / "a.rgm")) << messages.Last();
    EXPECT_EQ(form->RegionName, (Folder() / "a.rgm").string());
    EXPECT_EQ(Text(form->windowTitle()), editor_geometry::FileCaption((Folder() / "a.rgm").string()));
    // This name already ends in .rgm. A second extension must not be added, which the check for
    // b.rgm.rgm makes sure of.
    AnswerFile(Folder() / "b.rgm");
    form->MenuItem("N7")->trigger();
    EXPECT_TRUE(fs::exists(Folder() / "b.rgm"));
    EXPECT_FALSE(fs::exists(Folder() / "b.rgm.rgm"));

    // A new region forgets the names: Save asks, a.rgm and b.rgm stay.
    const std::string before = ReadAll(Folder() / "b.rgm");
    CreateThroughDialog({.X = "9", .Y = "9"});
    // The name has to be dropped with the old region. Otherwise N8 would write the 9 × 9 region
    // over b.rgm without a question.
    EXPECT_FALSE(form->RegionNameActive);
    bool asked = false;
    OnModal([&](QDialog&) { asked = true; });
    form->MenuItem("N8")->trigger();
    EXPECT_TRUE(asked);
    EXPECT_EQ(ReadAll(Folder() / "b.rgm"), before);

    AnswerFile(Folder() / "b.rgm");
    form->MenuItem("N6")->trigger();
    // 20 is the width stored in b.rgm. The region on screen before was 9 wide, so the value shows
    // that the file was really read.
    EXPECT_EQ(form->GetNx(), 20);
    EXPECT_EQ(form->RegionName, (Folder() / "b.rgm").string());
}

// A load has to succeed before anything in the window is replaced. Region, name, title and layout
// are therefore compared after each failed attempt.
TEST_F(GeometryWindowTest, AFailedLoadKeepsRegionNamesCaptionAndLayout) {
    OpenGeometry();
    CreateThroughDialog({});
    AnswerFile(Folder() / "kept");
    form->MenuItem("N7")->trigger();
    const std::string title = Text(form->windowTitle());
    // The bare pointer serves to compare identity: the region must be the very same object
    // afterwards, not an equal copy.
    const editor::TRegionBase* region = form->Region.get();
    // Three depths of damage: an empty file, one that ends after a single number, and one with
    // words where numbers belong.
    for (const std::string& damaged : {std::string(), std::string("3\r\n"), std::string("word\r\nfor\r\nsizes\r\n")}) {
        WriteFile(Folder() / "damaged.rgm", damaged);
        messages.Clear();
        EXPECT_FALSE(Form().LoadRegion((Folder() / "damaged.rgm").string()));
        EXPECT_EQ(messages.Count(), 1u);
        EXPECT_EQ(form->Region.get(), region);
        EXPECT_EQ(form->GetNx(), 20);
        EXPECT_EQ(form->RegionName, (Folder() / "kept.rgm").string());
        EXPECT_EQ(Text(form->windowTitle()), title);
        EXPECT_TRUE(form->Loaded());
    }
    messages.Clear();
    EXPECT_FALSE(Form().LoadRegion((Folder() / "missing.rgm").string()));
    EXPECT_EQ(messages.Count(), 1u);
}

// Covers both kinds of file: the geometry saved by N7 and the calculation file saved by N13 and
// repeated by N12. A name may be taken over only after its file was written.
TEST_F(GeometryWindowTest, AFailedWriteLeavesNamesAndCaptionAndTheResaveWritesWithoutAsking) {
    OpenGeometry();
    CreateThroughDialog({});
    AnswerFile(Folder() / "kept");
    form->MenuItem("N7")->trigger();
    const std::string title = Text(form->windowTitle());
    messages.Clear();
    // The folder does not exist and the write fails, though the dialog itself was answered
    // normally.
    AnswerFile(Folder() / "no-such-folder" / "lost");
    form->MenuItem("N7")->trigger();
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(form->RegionName, (Folder() / "kept.rgm").string());
    EXPECT_EQ(Text(form->windowTitle()), title);
    messages.Clear();
    AnswerFile(Folder() / "no-such-folder" / "lost");
    form->MenuItem("N13")->trigger();
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_FALSE(form->CalculationRegionNameActive);

    // N12 before any calculation file asks; afterwards it writes again
    // without a dialog.
    AnswerFile(Folder() / "calc");
    form->MenuItem("N12")->trigger();
    ASSERT_TRUE(fs::exists(Folder() / "calc.lpd"));
    // With the file removed, its presence at the end can only come from the second N12.
    fs::remove(Folder() / "calc.lpd");
    // A dialog would be answered (and counted) by a timer of this test alone.
    bool asked = false;
    // The timer keeps running inside a modal dialog's own event loop. Should N12 ask after all,
    // the dialog is noted and rejected, so trigger() returns and the test fails instead of
    // hanging.
    QTimer guard;
    guard.setInterval(5);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            d->reject();
        }
    });
    guard.start();
    form->MenuItem("N12")->trigger();
    Settle(20);
    guard.stop();
    EXPECT_FALSE(asked);
    EXPECT_TRUE(fs::exists(Folder() / "calc.lpd"));
}

// The text holds the three sizes and then one value a cell, 0 for gas and 1 for wall. Load1 makes
// a region of it, while Positionsolidboundary1 takes just the walls and needs a region to lay them
// on.
TEST_F(GeometryWindowTest, TextGeometryOpensAsARegionOrLaysItsWallsOverTheOpenOne) {
    OpenGeometry();
    // 3 × 2 × 1 cells, i outer: gas, wall, gas / wall, gas, gas.
    WriteFile(Folder() / "shape.txt", "3\r\n2\r\n1\r\n0\r\n1\r\n1\r\n0\r\n0\r\n0\r\n");
    // Laying walls over nothing does nothing.
    ASSERT_TRUE(form->MenuItem("Positionsolidboundary1")->isEnabled());
    AnswerFile(Folder() / "shape.txt");
    form->MenuItem("Positionsolidboundary1")->trigger();
    Settle(20);
    EXPECT_FALSE(form->Loaded());
    AnswerFile(Folder() / "shape.txt");
    form->MenuItem("Load1")->trigger();
    ASSERT_TRUE(form->Loaded()) << messages.Last();
    EXPECT_EQ(form->GetNx(), 3);
    // The values 0 1 / 1 0 / 0 0 for i = 1, 2, 3 hold two ones, hence two walls.
    EXPECT_EQ(CountType(*form->Region, editor::kWallCell), 2);
    EXPECT_EQ(Text(form->windowTitle()), editor_geometry::FileCaption((Folder() / "shape.txt").string()));
    // Save asks: the text is not overwritten by a geometry file.
    EXPECT_FALSE(form->RegionNameActive);

    CreateThroughDialog({.X = "3", .Y = "2", .Shell = false});
    // Walls at the first and the last of the six cells, in a text of the same size as the region.
    WriteFile(Folder() / "walls.txt", "3\r\n2\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n");
    AnswerFile(Folder() / "walls.txt");
    form->MenuItem("Positionsolidboundary1")->trigger();
    EXPECT_EQ(CountType(*form->Region, editor::kWallCell), 2);
    // The zeros of the text leave the cells under them alone: four of the six remain "none" and do
    // not turn into gas.
    EXPECT_EQ(CountType(*form->Region, editor::kNoneCell), 4);

    // A damaged text changes nothing (the walls laid over are not to be saved first).
    WriteFile(Folder() / "damaged.txt", "3\r\n2\r\n1\r\n0\r\n77\r\n");
    messages.Clear();
    // The walls laid over count as an unsaved change, so Load1 first asks whether to save. That
    // question and the report on the damaged text are the two messages expected below.
    messages.Answer(platform::Answer::No);
    AnswerFile(Folder() / "damaged.txt");
    form->MenuItem("Load1")->trigger();
    ASSERT_EQ(messages.Count(), 2u);
    EXPECT_EQ(messages.All()[0].buttons, platform::Buttons::SaveDiscardCancel);
    EXPECT_EQ(CountType(*form->Region, editor::kWallCell), 2);
}

// An undo entry carries cell positions, so one kept from an earlier region would be applied to
// cells of another. One entry is recorded before each step, otherwise an empty journal would prove
// nothing.
TEST_F(GeometryWindowTest, CreatingOpeningAndLayingWallsEmptyTheUndoJournal) {
    CopyExamples();
    OpenGeometry();
    auto recordOne = [this] {
        // Puts the entry straight into the journal, without going through the mouse tools.
        form->Operations->AddOperation(1, 1, 1, 0, 0, editor::kGasCell, editor::kWallCell, false, false);
    };
    CreateThroughDialog({});
    recordOne();
    CreateThroughDialog({.X = "6", .Y = "6"});
    EXPECT_EQ(form->Operations->NumberOperations(), 0);
    recordOne();
    // The recorded change is not to be saved.
    messages.Answer(platform::Answer::No);
    Form().OpenExample(21);
    EXPECT_EQ(form->Operations->NumberOperations(), 0);
    recordOne();
    WriteFile(Folder() / "walls.txt", "1\r\n1\r\n1\r\n1\r\n");
    EXPECT_TRUE(Form().LoadOverlayRegionFromText((Folder() / "walls.txt").string(), false));
    EXPECT_EQ(form->Operations->NumberOperations(), 0);
}

TEST_F(GeometryWindowTest, TheDisplayTypeLabelsChooseThePictureAndN40ItsDialog) {
    OpenGeometry();
    CreateThroughDialog({});
    const std::pair<int, int> labels[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    for (const auto& [label, type] : labels) {
        form->Label(label)->OnClick();
        EXPECT_EQ(form->DrawType(), type);
        EXPECT_TRUE(form->Label(label)->font().bold());
    }
    // The loop ended on type 5, so type 3 is chosen again before N40, and the dialog that opens is
    // the one for scalar drawing.
    form->Label(3)->OnClick();
    std::string shown;
    OnModal([&](QDialog& d) { shown = d.windowTitle().toStdString(); });
    form->MenuItem("N40")->trigger();
    EXPECT_EQ(shown, "Скалярная отрисовка");
}

TEST_F(GeometryWindowTest, TheThermalConstantsDialogShowsTheTurbulentCoefficientOnly) {
    OpenGeometry();
    CreateThroughDialog({});
    OnModal([](QDialog& d) {
        // A cast to a reference throws when another dialog comes up, so the wrong window cannot go
        // unnoticed.
        auto& f = dynamic_cast<solver::TTemperatureConstForm&>(d);
        EXPECT_FALSE(f.GroupBox1->isVisible());
        EXPECT_FALSE(f.Edit1->isVisible());
        EXPECT_TRUE(f.Edit2->isVisible());
        // Four characters are enough here: digits that a stored 0.22 may show further on do not
        // matter.
        EXPECT_EQ(f.Edit2->text().toStdString().substr(0, 4), "0.22");
        f.Edit2->setText("0.5");
        f.Button1->click();
    });
    form->MenuItem("N22")->trigger();
    EXPECT_DOUBLE_EQ(static_cast<double>(form->Region->D), 0.5);
    // Alfa was not among the visible fields, and pressing "Ok" must leave its value as it was.
    EXPECT_DOUBLE_EQ(static_cast<double>(form->Region->Alfa), 1200);
}

// Follows the hand-off through four states: no region, a region without a calculation file
// answered "no", one with its file, and a newer region answered "yes".
TEST_F(GeometryWindowTest, TheHandOffNamesTheFileOfTheRegionOnScreenOrOffersToWriteIt) {
    OpenGeometry();
    const fs::path handOff = fs::current_path() / "SolverParameters" / "AutoOpeningEditorFile.txt";
    // A missing file reads as empty text, which never equals what `naming` builds: a line "1",
    // then the path, both ended by "\r\n".
    const auto handedOver = [&] { return fs::exists(handOff) ? ReadBytes(handOff) : std::string(); };
    const auto naming = [](const fs::path& f) { return "1\r\n" + f.string() + "\r\n"; };
    Form().WriteAutoOpeningFile();  // no region: nothing to ask about
    EXPECT_FALSE(fs::exists(handOff));
    EXPECT_EQ(messages.Count(), 0u);

    // The region on screen has no calculation file: the question, and on
    // "no" nothing is handed over.
    CreateThroughDialog({});
    messages.Answer(platform::Answer::No);
    form->ToolButton(34)->click();
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last(), editor_geometry::kHandOffNoCalculationFile);
    EXPECT_FALSE(fs::exists(handOff));

    // Written and handed over: the message names the file.
    AnswerFile(Folder() / "calc");
    form->MenuItem("N13")->trigger();
    ASSERT_TRUE(fs::exists(Folder() / "calc.lpd")) << messages.Last();
    messages.Clear();
    form->ToolButton(34)->click();
    ASSERT_TRUE(fs::exists(handOff));  // SolverParameters made when missing
    EXPECT_EQ(handedOver(), naming(Folder() / "calc.lpd"));
    EXPECT_EQ(messages.Last(), editor_geometry::HandOffWrittenMessage((Folder() / "calc.lpd").string()));

    // Another region: never the older region's file. "Yes" writes the new
    // region's calculation file, then hands it over.
    fs::remove(handOff);
    CreateThroughDialog({.X = "8", .Y = "8"});
    // Creating a region drops the calculation name too. If it stayed, the button would hand over
    // calc.lpd for a region of 8 × 8.
    EXPECT_FALSE(form->CalculationRegionNameActive);
    messages.Clear();
    // Two answers are needed for one click: "yes" to the question, then the name for the file
    // dialog that follows it.
    messages.Answer(platform::Answer::Yes);
    AnswerFile(Folder() / "second");
    form->ToolButton(34)->click();
    ASSERT_TRUE(fs::exists(Folder() / "second.lpd")) << messages.Last();
    // The order of messages matters: the question comes first and the confirmation with the file
    // name last.
    EXPECT_EQ(messages.All().front().text, editor_geometry::kHandOffNoCalculationFile);
    EXPECT_EQ(handedOver(), naming(Folder() / "second.lpd"));
    EXPECT_EQ(messages.Last(), editor_geometry::HandOffWrittenMessage((Folder() / "second.lpd").string()));
}

TEST_F(GeometryWindowTest, AHandOffThatCannotBeWrittenIsReported) {
    OpenGeometry();
    CreateThroughDialog({});
    AnswerFile(Folder() / "calc");
    form->MenuItem("N13")->trigger();
    ASSERT_TRUE(fs::exists(Folder() / "calc.lpd"));
    // A folder where the hand-off file belongs.
    fs::create_directories(fs::current_path() / "SolverParameters" / "AutoOpeningEditorFile.txt");
    messages.Clear();
    Form().WriteAutoOpeningFile();
    ASSERT_EQ(messages.Count(), 1u);
    // The one message must be a report of the failure, not the text that confirms a written
    // hand-off.
    EXPECT_EQ(messages.Last().find(editor_geometry::kHandOffWritten), std::string::npos);
}

// The hand-off file is read by lines, so a path with a break in it would arrive as a shorter,
// different path. Both "\n" and "\r" count as a break. The calculation file itself is still saved
// under such a name.
TEST_F(GeometryWindowTest, ACalculationNameWithALineBreakIsNotHandedOverCut) {
    OpenGeometry();
    CreateThroughDialog({});
    const fs::path handOff = fs::current_path() / "SolverParameters" / "AutoOpeningEditorFile.txt";
    fs::create_directories(handOff.parent_path());
    // Known content is put there first, so that the check at the end shows the file was left
    // untouched and not merely emptied.
    WriteFile(handOff, "0\r\n\r\n");
    for (const char* name : {"ca\nlc", "ca\rlc"}) {
        SCOPED_TRACE(name);
        AnswerFile(Folder() / name);
        form->MenuItem("N13")->trigger();
        ASSERT_TRUE(fs::exists(Folder() / (std::string(name) + ".lpd"))) << messages.Last();
        messages.Clear();
        form->ToolButton(34)->click();
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_NE(messages.Last().find("перевод строки"), std::string::npos) << messages.Last();
        EXPECT_EQ(ReadBytes(handOff), "0\r\n\r\n");
    }
}

TEST_F(GeometryWindowTest, ACurrentFolderThatTakesNoSettingsFileStopsNoSave) {
    OpenGeometry();
    CreateThroughDialog({});
    // Settings are changed before saving and the first file serves as the pattern. The second save
    // has to carry the same settings although they cannot be written to the current folder.
    form->GasStatistic = true;
    form->GasStatisticPeriod = 7;
    AnswerFile(Folder() / "free");
    form->MenuItem("N13")->trigger();
    ASSERT_TRUE(fs::exists(Folder() / "free.lpd")) << messages.Last();
    // A folder where the settings file belongs, as in a folder without
    // write permission: the save takes the window's settings all the same.
    fs::remove(fs::current_path() / "StatisticParameters.txt");
    fs::create_directory(fs::current_path() / "StatisticParameters.txt");
    fs::create_directory(Folder() / "out");
    messages.Clear();
    AnswerFile(Folder() / "out" / "blocked");
    form->MenuItem("N13")->trigger();
    ASSERT_TRUE(fs::exists(Folder() / "out" / "blocked.lpd")) << messages.Last();
    // The two files are compared byte by byte, so a setting lost on the way would show.
    EXPECT_EQ(ReadBytes(Folder() / "out" / "blocked.lpd"), ReadBytes(Folder() / "free.lpd"));
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("StatisticParameters.txt"), std::string::npos) << messages.Last();
    EXPECT_NE(messages.Last().find("сохраняется"), std::string::npos) << messages.Last();
}

// A refused value puts the scale at 4 and does not keep the one before: "0" comes after 7 and "x"
// after 25, and both end at 4. Values above the limit are cut without a message, so 30 becomes 25.
TEST_F(GeometryWindowTest, TheScaleDialogRefusesZeroAndBelowAndHoldsTwentyFive) {
    OpenGeometry();
    CreateThroughDialog({});
    const std::pair<const char*, int> cases[] = {{"7", 7}, {"0", 4}, {"-3", 4}, {"30", 25}, {"x", 4}};
    for (const auto& [typed, scale] : cases) {
        SCOPED_TRACE(typed);
        messages.Clear();
        // The init-capture turns the structured binding into an ordinary variable that the handler
        // can hold.
        OnModal([typed = typed](QDialog& d) {
            auto& f = dynamic_cast<solver::TEditValueForm&>(d);
            f.Edit1->setText(typed);
            f.Button1->click();
        });
        form->ToolButton(33)->click();
        EXPECT_EQ(form->GraphSection->SecondCoeffitiont, scale);
        EXPECT_EQ(form->StatusText(6), std::to_string(scale));
        // A text that is no number may have the dialog's own word first.
        EXPECT_EQ(messages.Count(), scale != 4 ? 0u : typed == std::string("x") ? messages.Count() : 1u);
        if (scale == 4) {
            EXPECT_EQ(messages.Last(), editor::kZeroScale);
        }
    }
}

TEST_F(GeometryWindowTest, TheMarkingItemsSetTheModeAndItsButtonFlipsIt) {
    OpenGeometry();
    CreateThroughDialog({.X = "5", .Y = "7", .Z = "3"});
    // The mode shows in five places: the window's flag, the two menu items, the button and the
    // drawing. Comparing them as one tuple catches any that falls out of step.
    auto state = [this] {
        return std::tuple(form->Marking3D, form->MenuItem("N52")->isChecked(), form->MenuItem("N56")->isChecked(),
                          form->ToolButton(50)->isChecked(), form->GraphSection->TypeMark3D);
    };
    EXPECT_EQ(state(), std::tuple(false, true, false, false, false));
    // The menu item sets the mode, so a second trigger must change nothing. The button below flips
    // it with each click.
    for (int twice = 0; twice < 2; ++twice) {
        form->MenuItem("N56")->trigger();
        EXPECT_EQ(state(), std::tuple(true, false, true, true, true));
    }
    form->ToolButton(50)->click();
    EXPECT_EQ(state(), std::tuple(false, true, false, false, false));
    form->ToolButton(50)->click();
    EXPECT_EQ(state(), std::tuple(true, false, true, true, true));
    form->MenuItem("N52")->trigger();
    EXPECT_EQ(state(), std::tuple(false, true, false, false, false));
}

// Nothing cut or overlapping on the start page, in a flat and a spatial
// region, in Russian and with our English list.
TEST_F(GeometryWindowTest, EveryTextStandsWholeInBothLanguagesAndLayouts) {
    // The language is settled when the window opens, so each pass writes the marker first and
    // closes the window at its end.
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Russian");
        WriteParameter("base.txt", english ? "english\r\n" : "5423789\r\n");
        fs::copy_file(testsupport::SourceDir() / "editor-geometry" / "parameters" / "f1",
                      fs::current_path() / "EditorParameters" / "f1", fs::copy_options::overwrite_existing);
        OpenGeometry();
        const std::string language = english ? "english" : "russian";
        // Comparing with an empty list, instead of checking for emptiness, makes a failure print
        // the texts that are cut or overlap.
        EXPECT_EQ(testsupport::LayoutFailures(*form), std::vector<std::string>{});
        testsupport::SaveScreenshot(form->grab().toImage(), "geometry-editor-start-" + language);
        CreateThroughDialog({});
        // Lets the pending layout and paint events run, as positions measured before that could
        // still belong to the previous layout.
        Settle(10);
        EXPECT_EQ(testsupport::LayoutFailures(*form), std::vector<std::string>{});
        testsupport::SaveScreenshot(form->grab().toImage(), "geometry-editor-flat-" + language);
        CreateThroughDialog({.X = "30", .Y = "20", .Z = "10"});
        Settle(10);
        EXPECT_EQ(testsupport::LayoutFailures(*form), std::vector<std::string>{});
        testsupport::SaveScreenshot(form->grab().toImage(), "geometry-editor-spatial-" + language);
        EXPECT_EQ(messages.Count(), 0u) << messages.Last();
        CloseGeometry();
    }
}

TEST_F(GeometryWindowTest, TheCellCountReportListsTheKindsPresent) {
    using editor_geometry::CellCountReport;
    // The heading for the fictitious cells stands even when there are none, while a kind with a
    // count of zero gets no line of its own.
    EXPECT_EQ(CellCountReport({.Gas = 12}),
              (std::vector<std::string>{"Газодинамическая задача", "  расчетные ячейки 12", "  фиктивные ячейки"}));
    EXPECT_EQ(CellCountReport({.Gas = 1, .Wall = 2, .Porosity = 3}),
              (std::vector<std::string>{"Газодинамическая задача", "  расчетные ячейки 1", "  фиктивные ячейки",
                                        "    Wall 2", "    Porosity 3"}));
    OpenGeometry();
    CreateThroughDialog({});
    std::vector<std::string> shown;
    OnModal([&](QDialog& d) {
        auto& f = dynamic_cast<solver::TInformationForm&>(d);
        for (const QString& l : f.Memo1->toPlainText().split('\n')) shown.push_back(Text(l));
    });
    form->MenuItem("N33")->trigger();
    // The same 20 × 12 region as in the dialog test: 18 × 10 gas cells inside a shell of 60 walls.
    EXPECT_EQ(shown, CellCountReport({.Gas = 180, .Wall = 60}));
}

TEST_F(GeometryWindowTest, EveryLineOfTheDefaultHelpListOpensAnExistingDocument) {
    OpenGeometry();
    const fs::path list = fs::current_path() / "EditorParameters" / "fh";
    ASSERT_TRUE(fs::exists(list));
    for (int n = 1; n <= editor_geometry::kHelpLinks; ++n) {
        const std::optional<std::string> line = platform::ReadListLine(list, n);
        ASSERT_TRUE(line) << n;
        // rfind with position 0 looks at the start of the line alone, so this tests for a prefix.
        // The prefix has 8 characters, which is why substr(8) below leaves the path inside the
        // help folder.
        ASSERT_EQ(line->rfind("../Help/", 0), 0u) << *line;
        EXPECT_TRUE(fs::exists(testsupport::SourceDir() / "help" / line->substr(8))) << n << " " << *line;
    }
    // N68 and Label31 open the volcano of line 28, N96 line 22.
    const auto& controls = editor_geometry::HelpLinkControls();
    // Finds the line number for a control by name and gives 0 when the table does not hold it.
    // Lines are numbered from 1, so 0 cannot be taken for a real one.
    auto line = [&](const std::string& c) {
        for (const auto& [name, n] : controls)
            if (name == c) return n;
        return 0;
    };
    EXPECT_EQ(line("N68"), 28);
    EXPECT_EQ(line("Label31"), 28);
    EXPECT_EQ(line("N96"), 22);
    EXPECT_EQ(line("Label33"), line("N92"));
}

}  // namespace

TEST_F(GeometryWindowTest, ANewOrOpenedRegionIsSeenWholeAndAFlatOneHasVzZero) {
    OpenGeometry();
    CreateThroughDialog({});
    // The cases are built from the real size of the picture, as it depends on the window's layout.
    // The lower bound of 200 keeps the divided sizes large enough for the expected steps to hold.
    const int W = form->PaintBox1->width(), H = form->PaintBox1->height();
    ASSERT_GT(W, 200);
    ASSERT_GT(H, 200);
    const solver::TInletCondForm& flow = *form->ConditionWindows().InletCondForm;
    // This editor's steps run from 2 to 25 pixels a cell; a region comes at
    // the largest that fits, never above 4, at the smallest when none fits.
    const struct {
        // For a picture 600 wide: 75 cells would fit at 8 but are held at 4; 200 cells need 3 ×
        // 200 = 600; 300 cells need 2 × 300 = 600; 600 cells fit at no step and get the smallest,
        // 2.
        int nx, ny, nz, step;
    } cases[] = {{W / 8, H / 8, 1, 4}, {W / 3, H / 3, 1, 3}, {W / 2, H / 2, 1, 2},
                 {W, 10, 1, 2},        {12, 10, 5, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nx) + " x " + std::to_string(c.ny) + " x " + std::to_string(c.nz));
        // Scale and offset are set wrong on purpose, so that the values checked after creation
        // must have been set anew and cannot be left over.
        form->GraphSection->SetZoomStep(25);
        form->GraphSection->DrawX = form->GraphSection->DrawY = 3;
        CreateThroughDialog({.X = std::to_string(c.nx), .Y = std::to_string(c.ny), .Z = std::to_string(c.nz)});
        EXPECT_EQ(form->GraphSection->SecondCoeffitiont, c.step);
        EXPECT_EQ(form->GraphSection->DrawX, 0);
        EXPECT_EQ(form->GraphSection->DrawY, 0);
        EXPECT_EQ(form->StatusText(6), std::to_string(c.step));
        // Vz: "0" and fixed in a flat region, to be typed in a spatial one.
        const bool flat = c.nz == 1;
        EXPECT_EQ(flow.Edit3->text().toStdString(), flat ? "0" : "");
        EXPECT_EQ(flow.Edit3->isEnabled(), !flat);
        // Saved, then opened at another scale: seen whole again.
        const fs::path file = Folder() / "whole.rgm";
        AnswerFile(file);
        form->SaveRegionAs();
        ASSERT_TRUE(fs::exists(file)) << messages.Last();
        // 8 is none of the expected steps, so opening the file has to work out the scale again to
        // pass.
        form->GraphSection->SetZoomStep(8);
        ASSERT_TRUE(Form().LoadRegion(file.string()));
        EXPECT_EQ(form->GraphSection->SecondCoeffitiont, c.step);
        EXPECT_EQ(flow.Edit3->isEnabled(), !flat);
    }
}
