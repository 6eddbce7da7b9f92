// The earlier build's main window: the gas solver's window with a shorter
// caption, a start screen without web links, no help menu and an older
// version, and otherwise the same commands in the same states.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <map>
#include <set>

#include "platform/TextFile.h"
#include "solver-classic/window/Unit1.h"
#include "solver/control/SolverHelp.h"
#include "solver/control/SolverParameterFiles.h"
#include "solver/dialogs/SmallDialogs.h"
#include "solver/examples/ExampleRegions.h"
#include "solver/region/RegionManager.h"
#include "tests/solver/window/WindowCommandsFixture.h"
#include "tests/support/AccessibleControls.h"

using namespace solver;
using solver::testing::TUrlCatcher;
using solver::testing::WindowCommandsTest;

namespace fs = std::filesystem;

namespace {

// What a user sees of a control that carries a command.
struct TControlState {
    // Names the scan in Controls that wrote the record: "action", "button" or "label". The
    // shortcut stays empty for labels, because that scan writes an empty string for it.
    std::string kind, text, tip, shortcut;
    bool enabled = false, hidden = false, checkable = false;
    // Counts the controls that share one object name. The map keeps only the state read last for a
    // name, so this count is what shows a duplicate: two actions named alike give 2.
    int copies = 0;
    bool operator==(const TControlState&) const = default;
};
using TControlMap = std::map<std::string, TControlState>;

std::string S(const QString& s) { return s.toStdString(); }

// Takes a snapshot keyed by object name, so that two windows can be compared record by record.
// Actions are scanned first, then buttons, then labels; a name found in more than one scan ends
// with the state from the latest.
TControlMap Controls(const QWidget& window) {
    TControlMap map;
    // Objects without a name can't be matched between windows, and Qt gives its own inner objects
    // names that begin with "qt_"; both are left out.
    const auto named = [](const QObject* o) {
        return !o->objectName().isEmpty() && !o->objectName().startsWith(QStringLiteral("qt_"));
    };
    for (const QAction* a : window.findChildren<QAction*>()) {
        if (!named(a)) continue;
        // The lookup creates a record with copies 0 at the first sight of a name. The braced list
        // below is built completely before it is assigned, so s.copies still holds the old count
        // when 1 is added.
        TControlState& s = map[S(a->objectName())];
        s = {"action",       S(a->text()),    S(a->toolTip()),  S(a->shortcut().toString()),
             a->isEnabled(), !a->isVisible(), a->isCheckable(), s.copies + 1};
    }
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!named(b)) continue;
        TControlState& s = map[S(b->objectName())];
        // isHidden() tells whether the control itself was hidden. isVisible() would also be false
        // for each child of a window that is not shown, and would blur that difference.
        s = {"button",       S(b->text()),  S(b->toolTip()),  S(b->shortcut().toString()),
             b->isEnabled(), b->isHidden(), b->isCheckable(), s.copies + 1};
    }
    for (const TClickLabel* l : window.findChildren<TClickLabel*>()) {
        if (!named(l)) continue;
        TControlState& s = map[S(l->objectName())];
        s = {"label", S(l->text()), S(l->toolTip()), "", l->isEnabled(), l->isHidden(), false, s.copies + 1};
    }
    return map;
}

// The help menu (its items N70 .. N106) and the start screen's web links.
bool HelpEntry(const std::string& name) {
    // A name matches when its prefix is followed by digits alone and the number lies in the range,
    // both ends included: "N75" gives 75 and matches, while "N44" and "Label25" fall outside.
    for (const auto& [prefix, first, last] : {std::tuple{"N", 70, 106}, {"Label", 26, 34}}) {
        const std::string p = prefix;
        if (name.rfind(p, 0) != 0 || name.size() == p.size()) continue;
        const std::string digits = name.substr(p.size());
        // Has to come before std::stoi, which would read 70 from "N70x" and throw on a rest
        // without leading digits.
        if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const int n = std::stoi(digits);
        if (n >= first && n <= last) return true;
    }
    return false;
}

// The inherited fixture keeps the window under test in form. Putting the classic window there lets
// the inherited helpers, such as Show and Settle, work on it as they do on the gas window.
class ClassicWindowTest : public WindowCommandsTest {
protected:
    // Leaves the window initialised but not shown, so a test can read the start values before any
    // showing or painting. OpenClassic goes on to show it.
    void MakeClassic() {
        form = std::make_unique<solver_classic::TForm1>();
        form->Initialise();
    }
    void OpenClassic() {
        MakeClassic();
        Show();
    }
    // The settings of a window started in the suite's Programs folder.
    void WriteProgramSettings(const std::string& file, const std::string& text) {
        // Creates the missing parent folders too and accepts a folder that is already there, so a
        // test may write several settings files in turn.
        fs::create_directories(Folder() / "Programs" / kSolverParametersFolder);
        WriteFile(fs::path("Programs") / kSolverParametersFolder / file, text);
    }
    std::string ReadProgramSettings(const std::string& file) const {
        return ReadFile(fs::path("Programs") / kSolverParametersFolder / file);
    }
    // The window of the other build in its place (one region object at a time).
    void Replace(bool classic) {
        // The window goes before the region cell, so it never outlives the region it shows. Only
        // then is the next window built.
        form.reset();
        RegionCell.reset();
        if (classic)
            MakeClassic();
        else
            Create();
        Show();
    }
};

}  // namespace

// Takes a snapshot of both windows before and after a load, drops the help entries from the gas
// one, and demands that the rest be equal in texts, shortcuts, states and number of copies.
TEST_F(ClassicWindowTest, TheCommandsAreTheGasSolversLessTheHelpMenuAndTheLinks) {
    const std::string region = WriteRegion("calc/r.lpd", 6, 5, 3);
    std::map<bool, std::array<TControlMap, 2>> seen;  // before and after a load
    for (bool classic : {false, true}) {
        Replace(classic);
        seen[classic][0] = Controls(*form);
        form->Load(region);
        Settle();
        seen[classic][1] = Controls(*form);
    }
    for (int stage : {0, 1}) {
        SCOPED_TRACE(stage == 0 ? "start screen" : "loaded");
        // A copy, because the help entries are erased from it below.
        TControlMap gas = seen[false][stage];
        const TControlMap& classic = seen[true][stage];
        // The test means something: the gas window has the help menu, its
        // last item and the links.
        for (const char* name : {"N70", "N75", "N106", "Label26", "Label34"}) EXPECT_EQ(gas.count(name), 1u) << name;
        // These have to survive in the classic window. Label25 is the last number below the
        // excluded range 26 to 34, so a range that began one too early would show here.
        for (const char* name : {"N2", "N44", "ToolButton15", "Label20", "Label25"})
            EXPECT_EQ(classic.count(name), 1u) << name;
        for (const auto& [name, state] : classic) EXPECT_FALSE(HelpEntry(name)) << name;
        std::erase_if(gas, [](const auto& entry) { return HelpEntry(entry.first); });
        // The loop below looks up only the gas names. The equal sizes are what rule out a control
        // that the classic window has alone.
        EXPECT_EQ(gas.size(), classic.size());
        for (const auto& [name, state] : gas) {
            const auto it = classic.find(name);
            // Has to stop the test on failure, since the next line dereferences the iterator.
            ASSERT_NE(it, classic.end()) << name;
            EXPECT_EQ(it->second, state) << name;
        }
    }
}

TEST_F(ClassicWindowTest, TheCaptionIsShortAndNamesTheRegionByPathOrByName) {
    OpenClassic();
    EXPECT_EQ(S(form->windowTitle()), "Quorvane Solver");
    EXPECT_TRUE(form->PathRegionName);
    const std::string region = WriteRegion("calc/first.lpd", 6, 5, 1);
    form->Load(region);
    EXPECT_EQ(S(form->windowTitle()), "Quorvane Solver - " + region);

    // Switches the caption from the full path to the file name; the test reads it after the next
    // Load.
    form->PathRegionName = false;
    form->Load(WriteRegion("calc/second.lpd", 5, 5, 1));
    EXPECT_EQ(S(form->windowTitle()), "Quorvane Solver - second.lpd");

    // A failed load keeps the region and its caption.
    WriteFile("calc/damaged.lpd", "Version\r\n3\r\n4\r\nчетыре\r\n");
    // One file is absent, the other has a word in its fourth line where the lines above hold
    // numbers. Caption and RegionName may therefore change only once a file has been read
    // successfully.
    for (const char* bad : {"calc/missing.lpd", "calc/damaged.lpd"}) {
        EXPECT_THROW(form->Load((Folder() / bad).string()), std::exception) << bad;
        EXPECT_EQ(S(form->windowTitle()), "Quorvane Solver - second.lpd") << bad;
        EXPECT_EQ(fs::path(form->RegionName).filename(), "second.lpd");
    }
}

// Reads the fields after Initialise and before any showing, which is why FirstPaint is still
// expected to be true.
TEST_F(ClassicWindowTest, TheWindowStartsWithTheSolverDefaults) {
    MakeClassic();
    EXPECT_EQ(form->TypeTask(), 1);
    EXPECT_EQ(form->DevisionX, 1);
    EXPECT_EQ(form->DevisionY, 1);
    EXPECT_EQ(form->DevisionZ, 1);
    EXPECT_TRUE(form->PathRegionName);
    EXPECT_EQ(form->TypeDrawVaiable, 1);
    EXPECT_EQ(form->StartPath, Folder().string());
    // The suite folder is the parent of the start folder. Here the window starts in the test
    // folder itself, so the suite is one level above it; with the suite laid out, the example test
    // below expects the test folder instead.
    EXPECT_EQ(form->SuitePath, Folder().parent_path().string());
    EXPECT_EQ(form->TypeMouse, 14);
    EXPECT_FALSE(form->Action());
    EXPECT_FALSE(form->Loaded());
    EXPECT_TRUE(form->DrawStepCalculation);
    EXPECT_EQ(form->Period, 10);
    EXPECT_EQ(form->TimeLimit, -1);
    EXPECT_EQ(form->StepLimit, 0);
    EXPECT_FALSE(form->CalculationLimit);
    EXPECT_TRUE(form->BRCGasStepDrawing);
    EXPECT_EQ(form->BRCGasDrawPeriod, 10);
    EXPECT_TRUE(form->BRCSolidStepDrawing);
    EXPECT_EQ(form->BRCSolidDrawPeriod, 1);
    EXPECT_TRUE(form->FirstPaint);
    EXPECT_TRUE(form->RegimeAddGrafic3D);
    EXPECT_TRUE(form->RegimeAddGrafic2D);
    EXPECT_EQ(form->PointGraficForm_PointPeriod, 2);
    EXPECT_EQ(form->PointGraficForm_VolumePeriod, 5);
    EXPECT_EQ(form->PointGraficTol, 1);
    EXPECT_FALSE(form->AutoSaving);
    EXPECT_FALSE(form->AutoLoading);
    EXPECT_FALSE(form->Overaging);
    EXPECT_FALSE(form->ParallelCalculation);
    EXPECT_FALSE(form->RegimeOnlyView);
    EXPECT_EQ(form->NumberStep, 0);
    EXPECT_EQ(S(form->Label(1)->text()), "Скорость");
    EXPECT_TRUE(form->Label(1)->font().bold());
}

TEST_F(ClassicWindowTest, NoHelpMenuNoWebLinksAndNothingOpensAHelpLine) {
    platform::TextWriter list;
    // Gives the window 32 different links before it opens. A help command left in a menu would
    // then have an address to open, and the catcher, set up before the window, would record it.
    for (int n = 1; n <= 32; ++n) list.WriteLine("https://help.example.org/" + std::to_string(n));
    WriteSettings(kHelpLinksFile, list.Text());
    TUrlCatcher urls;
    OpenClassic();

    std::vector<std::string> menus;
    for (const QAction* a : form->menuBar()->actions()) menus.push_back(S(a->text()));
    EXPECT_EQ(menus, (std::vector<std::string>{"Файл", "Параметры", "Сервис", "Статистика", "Справка"}));
    EXPECT_EQ(S(form->MenuItem("N44")->text()), "О программе...");

    const std::pair<int, const char*> screen[] = {{8, "Возможные операции:"},
                                                  {18, "Открыть..."},
                                                  {17, "Загрузить сечение..."},
                                                  {10, "Список загрузки..."},
                                                  {19, "Готовые расчетные области:"},
                                                  {20, "Перетекание газа из сосуда в сосуд"},
                                                  {21, "Ударная волна"},
                                                  {22, "Камера глушителя"},
                                                  {23, "Сверхзвуковое истечение из форсунки"},
                                                  {24, "Обтекание предмета"},
                                                  {25, "Течение в канале с двойным поворотом"}};
    for (const auto& [n, text] : screen) {
        // Stops the test on a missing label, because the lines below dereference it.
        ASSERT_NE(form->Label(n), nullptr) << n;
        EXPECT_TRUE(form->Label(n)->isVisible()) << n;
        EXPECT_EQ(S(form->Label(n)->text()), text) << n;
    }
    // Null means that the label does not exist at all, which is stricter than being hidden.
    for (int n = 26; n <= 34; ++n) EXPECT_EQ(form->Label(n), nullptr) << n;
    // Every label the window has is one of the start screen's or a draw type.
    for (const TClickLabel* l : form->findChildren<TClickLabel*>()) {
        // Goes through the child objects themselves, so a link label that Label(n) does not reach
        // is found as well.
        const std::string name = S(l->objectName());
        EXPECT_FALSE(HelpEntry(name)) << name;
    }

    // The menu "Справка" holds only the about box; with none made it opens
    // nothing, and no item of any menu opens a help line.
    for (QAction* a : form->MenuItem("N43")->menu()->actions()) EXPECT_EQ(S(a->objectName()), "N44");
    form->MenuItem("N44")->trigger();
    EXPECT_TRUE(urls.opened.empty());
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

TEST_F(ClassicWindowTest, TheAboutBoxShowsTheEarlierVersionAndTheProductName) {
    OpenClassic();
    TAboutProgramForm about;
    TSolverForms forms;
    // The window gets the about box through SetForms. Without this call the same menu item opens
    // nothing, as the test above checks.
    forms.AboutProgramForm = &about;
    form->SetForms(forms);
    // Shown twice: every showing writes the product name again.
    for (int time = 0; time < 2; ++time) {
        // Spoils the text before each showing, so the check below passes only if this showing
        // wrote the name again.
        about.Label1->setText("changed");
        // Queued before the trigger because the about box keeps control until it is closed. The
        // timer fires inside the dialog's own event loop and presses its button, which lets
        // trigger() return.
        QTimer::singleShot(0, [&] { about.Button1->click(); });
        form->MenuItem("N44")->trigger();
        EXPECT_EQ(S(about.Label4->text()), "Версия 3.01");
        EXPECT_EQ(S(about.Label1->text()), "Quorvane");
        EXPECT_EQ(S(about.windowTitle()), "О программе");
    }
}

TEST_F(ClassicWindowTest, EachExampleLabelLoadsItsFileFromTheParentsExamples) {
    LayOutSuiteWithExamples();
    OpenClassic();
    EXPECT_EQ(form->SuitePath, Folder().string());
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(kExampleFileNames[n]);
        // Labels 20 to 25 stand for file names 0 to 5, so n = 3 clicks label 23. The handler is
        // called directly, which works although the first load has already hidden the start
        // screen.
        form->Label(20 + n)->OnClick();
        ASSERT_TRUE(form->Loaded());
        EXPECT_EQ(fs::path(form->RegionName), Folder() / "Examples" / fs::u8path(kExampleFileNames[n]));
        EXPECT_EQ(S(form->windowTitle()), "Quorvane Solver - " + form->RegionName);
        EXPECT_TRUE(RegionCell->CanStep());
        EXPECT_TRUE(form->Label(20)->isHidden());
    }
}

TEST_F(ClassicWindowTest, AMissingOrDamagedExampleFailsAsInTheGasWindowAndKeepsTheRegion) {
    LayOutSuiteWithExamples();
    const fs::path examples = Folder() / "Examples";
    // Example 1 is now missing and example 2 is damaged. Example 0 stays whole and serves below as
    // the region that has to survive the failures.
    fs::remove(examples / fs::u8path(kExampleFileNames[1]));
    WriteFile(fs::path("Examples") / fs::u8path(kExampleFileNames[2]), "Version\r\n3\r\n4\r\nчетыре\r\n");
    std::map<bool, std::vector<std::string>> failures;
    for (bool classic : {false, true}) {
        Replace(classic);
        // Before any region: the start screen stays.
        for (int n : {1, 2}) {
            // Caught by hand because the message text is needed for comparing the two builds; a
            // load that succeeds by mistake is reported by ADD_FAILURE.
            try {
                form->Label(20 + n)->OnClick();
                ADD_FAILURE() << "example " << n << " loaded";
            } catch (const std::exception& e) {
                failures[classic].push_back(e.what());
            }
            EXPECT_FALSE(form->Loaded());
            EXPECT_FALSE(form->Label(18)->isHidden());
        }
        // With one open: it stays open.
        form->Label(20)->OnClick();
        const QString caption = form->windowTitle();
        for (int n : {1, 2}) {
            EXPECT_THROW(form->Label(20 + n)->OnClick(), std::exception) << n;
            EXPECT_EQ(fs::path(form->RegionName).filename(), fs::u8path(kExampleFileNames[0]));
            EXPECT_EQ(form->windowTitle(), caption);
            EXPECT_TRUE(RegionCell->CanStep());
        }
    }
    // Two empty lists would also compare equal, so the count is checked first: one message each
    // for the missing and the damaged file.
    ASSERT_EQ(failures[true].size(), 2u);
    EXPECT_EQ(failures[true], failures[false]);
}

TEST_F(ClassicWindowTest, StartUpOpensTheEditorsHandOffOrGoesOnAfterItsMessage) {
    LayOutSuiteWithExamples();
    const fs::path example = Folder() / "Examples" / fs::u8path(kExampleFileNames[0]);
    // The first line switches the hand-off on and the second names the region file. After start-up
    // the file is expected to read 0 with an empty path, so the same hand-off is not taken twice.
    WriteProgramSettings(kAutoOpeningEditorFile, "1\r\n" + example.string() + "\r\n");
    OpenClassic();
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
    ASSERT_TRUE(form->Loaded());
    EXPECT_EQ(S(form->windowTitle()), "Quorvane Solver - " + example.string());
    EXPECT_EQ(ReadProgramSettings(kAutoOpeningEditorFile), "0\r\n\r\n");

    // A hand-off or an auto-load of a missing file: the message, and the
    // start screen with its commands.
    for (const auto& [file, text] : {std::pair{kAutoOpeningEditorFile, std::string("1\r\n/nowhere/missing.lpd\r\n")},
                                     {kAutoLoadParametersFile, std::string("1\r\n/nowhere/missing.lpd\r\n1\r\n")}}) {
        SCOPED_TRACE(file);
        form.reset();
        RegionCell.reset();
        messages.Clear();
        // Switches the editor's hand-off off, so in the auto-load pass only the auto-load file
        // asks for a region. In the hand-off pass the next line overwrites this file with the
        // request.
        WriteProgramSettings(kAutoOpeningEditorFile, "0\r\n\r\n");
        WriteProgramSettings(file, text);
        OpenClassic();
        Settle(50);
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_EQ(messages.Last(), "Неправильно задан файл для автозагрузки");
        EXPECT_FALSE(form->Loaded());
        EXPECT_FALSE(form->Timer1->isActive());
        EXPECT_TRUE(form->Label(18)->isVisible());
        EXPECT_TRUE(form->MenuItem("N2")->isEnabled());
        // Shows that the failed start left the commands working: an example still loads from the
        // same window.
        form->Label(20)->OnClick();
        EXPECT_TRUE(form->Loaded());
        // Switches auto-loading off again so that a request from this pass does not carry over.
        WriteProgramSettings(kAutoLoadParametersFile, "0\r\n\r\n1\r\n");
    }
}

TEST_F(ClassicWindowTest, EveryControlOfTheMainWindowHasAnAccessibleName) {
    OpenClassic();
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // controls concerned. The check is repeated after a load because the start screen is then
    // hidden and the window is in another state.
    EXPECT_EQ(testsupport::UnnamedControls(form.get()), std::vector<std::string>{});
    form->Load(WriteRegion("calc/r.lpd", 6, 5, 4));
    Settle();
    EXPECT_EQ(testsupport::UnnamedControls(form.get()), std::vector<std::string>{});
}
