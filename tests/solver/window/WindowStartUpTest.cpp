// Start-up of the main window: the settings folder, the editor hand-off, the
// auto-load with its automatic start, and the window before a region.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QSet>
#include <QTimer>
#include <QToolButton>

#include "platform/qt/FileDialog.h"
#include "solver/control/SolverParameterFiles.h"
#include "solver/region/RegionManager.h"
#include "solver/render/GraphSettings.h"
#include "tests/solver/window/WindowFixture.h"
#include "tests/support/AccessibleControls.h"

using namespace solver;
using solver::testing::SolverWindowTest;

namespace {
// Produces the text with the same writer as the program, so tests can compare whole files without
// repeating their layout.
std::string AutoSaveText(const TAutoSaveSettings& s) {
    platform::TextWriter f;
    WriteAutoSaveSettings(f, s);
    return f.Text();
}
}  // namespace

// Missing settings are no error: the start-up writes each file with its defaults and shows no
// message.
TEST_F(SolverWindowTest, AFirstStartWithoutSettingsCreatesTheDefaultsAndGoesOn) {
    Open();
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
    EXPECT_FALSE(form->FirstPaint);
    for (TSettingsFile file : kAllSettingsFiles) EXPECT_TRUE(SettingsExist(SettingsFileName(file)));
    EXPECT_EQ(ReadSettings(kAutoOpeningEditorFile), "0\r\n\r\n");
    // The three lines are the auto-load switch, the file name and the task type. The hand-off file
    // above has only a switch and a name.
    EXPECT_EQ(ReadSettings(kAutoLoadParametersFile), "0\r\n\r\n1\r\n");
    EXPECT_EQ(ReadSettings(kAutoSaveParametersFile), AutoSaveText(TAutoSaveSettings{}));
    EXPECT_FALSE(form->Loaded());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->TypeDrawTemperature(), '2');
    EXPECT_EQ(form->TypeDrawPressure(), '4');
}

// Auto-save does not carry over to the next start, but its period, names and sections do.
TEST_F(SolverWindowTest, StartUpReadsTheSettingsAndSwitchesAutoSaveOffKeepingItsNames) {
    TAutoSaveSettings saved;
    saved.AutoSaving = saved.AutoSavingFiles = saved.AutoSavingFields = saved.AutoSavingSections = true;
    saved.AutoSavingPeriod = 50;
    saved.ASF_FileName = "run";
    saved.ASF_NumberSectionY = 2;
    // Entry 0 is a filler: the two sections counted by ASF_NumberSectionY are 4 and 9.
    saved.ASF_SectionY = {0, 4, 9};
    WriteSettings(kAutoSaveParametersFile, AutoSaveText(saved));
    // With the switch at 0 the name is only remembered, so a path that does not exist causes no
    // message.
    WriteSettings(kAutoLoadParametersFile, "0\r\n/nowhere/a.lpd\r\n1\r\n");
    Open();
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
    EXPECT_FALSE(form->AutoSaving || form->AutoSavingFiles || form->AutoSavingFields || form->AutoSavingSections);
    EXPECT_EQ(form->AutoSavingPeriod, 50);
    EXPECT_EQ(form->ASF_FileName, "run");
    EXPECT_EQ(form->ASF_SectionY, (std::vector<int>{0, 4, 9}));
    TAutoSaveSettings expected = saved;
    expected.AutoSaving = expected.AutoSavingFiles = expected.AutoSavingFields = expected.AutoSavingSections = false;
    // The switches are turned off in the file as well as in memory, and all other lines stay as
    // saved.
    EXPECT_EQ(ReadSettings(kAutoSaveParametersFile), AutoSaveText(expected));
    EXPECT_FALSE(form->AutoLoading);
    EXPECT_EQ(form->ALF_FileName, "/nowhere/a.lpd");
    EXPECT_FALSE(form->Loaded());
}

// The hand-off takes precedence over auto-load and is used up by the start that reads it.
TEST_F(SolverWindowTest, TheEditorHandOffOpensItsRegionOnceAndAutoLoadIsNotRead) {
    const std::string region = WriteRegion("calc/handed.lpd", 6, 5, 1);
    const std::string other = WriteRegion("calc/auto.lpd", 5, 5, 1);
    WriteSettings(kAutoOpeningEditorFile, "1\r\n" + region + "\r\n");
    // Auto-load is switched on with a valid region too, and that one is 5 cells wide where the
    // handed one has 6, so GetNx tells which was opened.
    WriteSettings(kAutoLoadParametersFile, "1\r\n" + other + "\r\n1\r\n");
    Open();
    EXPECT_TRUE(form->Loaded());
    EXPECT_EQ(form->RegionName, region);
    EXPECT_EQ(form->GetNx(), 6);
    // Off although the file says 1: after a hand-off that file is not read at all.
    EXPECT_FALSE(form->AutoLoading);
    EXPECT_FALSE(form->Timer1->isActive());
    // Marked as used at once, or each later start would open the same region again.
    EXPECT_EQ(ReadSettings(kAutoOpeningEditorFile), "0\r\n\r\n");

    // The next start opens nothing.
    form.reset();
    // The region is held outside the window and survives it, so it has to be dropped separately to
    // imitate a new start.
    RegionCell.reset();
    // Switches auto-load off, so that a region opened by the next start could only come from the
    // hand-off.
    WriteSettings(kAutoLoadParametersFile, "0\r\n\r\n1\r\n");
    Open();
    EXPECT_FALSE(form->Loaded());
}

// The switch decides, not the path: a valid region behind a 0 stays closed, and rewriting the file
// also removes its path.
TEST_F(SolverWindowTest, AHandOffHoldingZeroOpensNothingAndIsRewritten) {
    const std::string region = WriteRegion("calc/handed.lpd", 6, 5, 1);
    WriteSettings(kAutoOpeningEditorFile, "0\r\n" + region + "\r\n");
    Open();
    EXPECT_FALSE(form->Loaded());
    EXPECT_EQ(ReadSettings(kAutoOpeningEditorFile), "0\r\n\r\n");
}

// A failure in this one step is reported, and the steps after it still run: auto-save is switched
// off, the units are set and auto-load opens its region.
TEST_F(SolverWindowTest, AnUnreadableHandOffIsToldAndTheRestOfTheStartUpRuns) {
    // A folder where the hand-off belongs can be neither read nor marked.
    std::filesystem::create_directories(Folder() / kSolverParametersFolder / kAutoOpeningEditorFile);
    TAutoSaveSettings saved;
    saved.AutoSaving = saved.AutoSavingFiles = true;
    WriteSettings(kAutoSaveParametersFile, AutoSaveText(saved));
    const std::string region = WriteRegion("calc/auto.lpd", 5, 4, 1);
    WriteSettings(kAutoLoadParametersFile, "1\r\n" + region + "\r\n1\r\n");
    // Started twice because the hand-off cannot be marked as used: the message comes once per
    // start, so the count equals the number of starts.
    for (int start = 1; start <= 2; ++start) {
        Open();
        ASSERT_EQ(messages.Count(), static_cast<std::size_t>(start)) << start;
        EXPECT_EQ(messages.All().back().icon, platform::Icon::Error);
        EXPECT_NE(messages.Last().find(kAutoOpeningEditorFile), std::string::npos) << messages.Last();
        EXPECT_FALSE(form->AutoOpeningEditorFile);
        EXPECT_FALSE(form->AutoSaving || form->AutoSavingFiles);
        EXPECT_EQ(ReadSettings(kAutoSaveParametersFile), AutoSaveText(TAutoSaveSettings{}));
        EXPECT_EQ(form->TypeDrawTemperature(), '2');
        EXPECT_EQ(form->TypeDrawPressure(), '4');
        EXPECT_EQ(form->RegionName, region);
        EXPECT_TRUE(form->Timer1->isActive());
        // The auto-load has armed the timer; stopping it keeps the calculation from starting while
        // the window is being destroyed.
        form->Timer1->stop();
        form.reset();
        RegionCell.reset();
    }
}

TEST_F(SolverWindowTest, AutoLoadStartsTheRunOnTheThirdTickOfTheTimerOnce) {
    const std::string region = WriteRegion("calc/auto.lpd", 6, 6, 1);
    WriteSettings(kAutoLoadParametersFile, "1\r\n" + region + "\r\n1\r\n");
    Create();
    // Set before the window is shown, so the automatic run already finds its limit of 5 steps and
    // ends by itself.
    form->SetCalculationParameters(true, 5, -1);
    Show();
    EXPECT_TRUE(form->Loaded());
    EXPECT_EQ(form->NumberStep, 0);  // not inside the first paint
    // The timer needs the event loop, which WaitFor keeps going until the limit is reached and the
    // run has ended.
    ASSERT_TRUE(WaitFor([&] { return form->NumberStep == 5 && !form->Running(); }));
    // The run starts on the third tick and the timer is switched off, so the counter stays at 3
    // from then on.
    EXPECT_EQ(form->TimerSteps, 3);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->Action());
    EXPECT_TRUE(form->ToolButton(15)->isChecked());  // a limit leaves Start pressed
    EXPECT_EQ(form->StatusText(8), "5");

    // Loading again does not start again; the count starts anew.
    form->Load(region);
    // Gives a timer that was wrongly started again the time to show itself.
    Settle(80);
    EXPECT_EQ(form->NumberStep, 0);
    EXPECT_EQ(form->TimerSteps, 3);
}

// Auto-load is on but its file does not exist. The extra waiting checks that the message does not
// come back and that no run is started.
TEST_F(SolverWindowTest, AutoLoadOfAMissingFileShowsItsMessageOnceAndStaysOnTheStartScreen) {
    WriteSettings(kAutoLoadParametersFile, "1\r\n/nowhere/missing.lpd\r\n1\r\n");
    Open();
    Settle(50);
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last(), "Неправильно задан файл для автозагрузки");
    EXPECT_FALSE(form->Loaded());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->Label(18)->isHidden());
}

// The third line asks for task type 2. The window stays with type 1 and its .lpd filter, and
// auto-load itself is off, so the message can only concern the type.
TEST_F(SolverWindowTest, AnAutoLoadTaskTypeThisProgramDoesNotComputeIsRefusedWithAMessage) {
    WriteSettings(kAutoLoadParametersFile, "0\r\n\r\n2\r\n");
    Open();
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("тип задачи 2"), std::string::npos);
    EXPECT_EQ(form->TypeTask(), 1);
    EXPECT_EQ(form->OpenDialog1->Filter(), "Файлы *.lpd|*.lpd");
}

TEST_F(SolverWindowTest, AMalformedSettingsFileReachesTheErrorBoxAndEndsTheStartUp) {
    // The first eight lines read well and the ninth has a word where a number is expected, so the
    // error arises in the middle of the file.
    WriteSettings(kAutoSaveParametersFile, "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nдесять\r\n");
    const std::string region = WriteRegion("calc/auto.lpd", 5, 5, 1);
    // A valid region with auto-load on: that it stays unopened shows that the start-up ended at
    // the error.
    WriteSettings(kAutoLoadParametersFile, "1\r\n" + region + "\r\n1\r\n");
    Open();
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.All().front().icon, platform::Icon::Error);
    // Cleared in spite of the error; otherwise each paint would run the start-up again and repeat
    // the message.
    EXPECT_FALSE(form->FirstPaint);
    EXPECT_FALSE(form->Loaded());
    // Later paints do not repeat it.
    form->FormPaint();
    EXPECT_EQ(messages.Count(), 1u);
}

// Goes through the controls by number and name, and prints the one that fails.
TEST_F(SolverWindowTest, BeforeARegionOnlyOpenAndTheStartScreenAreOffered) {
    Open();
    EXPECT_EQ(form->windowTitle(), QString("Quorvane Газодинамический симулятор Solver"));
    EXPECT_FALSE(form->ToolButton(1)->isHidden());
    for (int n : {2, 4, 15, 16, 17, 27, 56, 60, 70}) EXPECT_TRUE(form->ToolButton(n)->isHidden()) << n;
    EXPECT_TRUE(form->GroupBox1->isHidden());
    EXPECT_TRUE(form->GroupBox2->isHidden());
    EXPECT_TRUE(form->ToolBar2->isHidden());
    for (const char* name : {"N2", "N3", "N7", "N20", "N32", "N44", "N66", "N67", "N68", "N69", "F51", "F61"})
        EXPECT_TRUE(form->Wanted(form->MenuItem(name))) << name;
    // These commands need a region, so they are disabled, while N2 and N3 below can be used at
    // once.
    for (const char* name : {"N5", "N6", "N13", "N28", "N35", "N53", "lpd2"})
        EXPECT_FALSE(form->MenuItem(name)->isEnabled()) << name;
    EXPECT_TRUE(form->MenuItem("N2")->isEnabled());
    EXPECT_TRUE(form->MenuItem("N3")->isEnabled());
    for (int n : {8, 18, 17, 10, 19, 20, 25, 26, 27, 34}) EXPECT_FALSE(form->Label(n)->isHidden()) << n;
    EXPECT_TRUE(form->Label(18)->isEnabled());
    for (const char* name : {"N10", "N11", "N14", "N60", "N63"}) EXPECT_FALSE(form->MenuItem(name)->isVisible());
    EXPECT_EQ(form->StatusText(0), "Размер расчетной области (X, Y, Z)");
    EXPECT_EQ(form->StatusText(9), "Время");
}

// The task type sets the filters of the open and save dialogs and is passed on to the region as
// well.
TEST_F(SolverWindowTest, TheTaskTypeSetsTheFileFiltersAndOtherValuesLeaveThem) {
    Create();
    EXPECT_EQ(form->OpenDialog1->Filter(), "Файлы *.lpd|*.lpd");
    // From type 3 on this test expects .lpr in place of .lpd; the save dialog is checked here and
    // the open dialog after type 4.
    form->SetTypeTask(3);
    EXPECT_EQ(form->SaveDialog1->Filter(), "Файлы *.lpr|*.lpr");
    form->SetTypeTask(4);
    EXPECT_EQ(form->TypeTask(), 4);
    EXPECT_EQ(form->OpenDialog1->Filter(), "Файлы *.lpr|*.lpr");
    EXPECT_EQ(RegionGuard().TypeTask, 4);
}

TEST_F(SolverWindowTest, AutoLoadSettingsWrittenByTheWindowAreReadBack) {
    Open();
    form->AutoLoading = true;
    form->ALF_FileName = "/calc/a b.lpd";
    form->WriteAutoLoadingParameters();
    // The name is written as it is, without quotes, so a blank in the path has to survive the
    // reading below.
    EXPECT_EQ(ReadSettings(kAutoLoadParametersFile), "1\r\n/calc/a b.lpd\r\n1\r\n");
    // Both values are wiped first, so that finding them again proves they came from the file.
    form->AutoLoading = false;
    form->ALF_FileName.clear();
    form->LoadAutoLoadingParameters();
    EXPECT_TRUE(form->AutoLoading);
    EXPECT_EQ(form->ALF_FileName, "/calc/a b.lpd");
}

// The start folder is one level below the suite folder, and both are kept without a trailing
// separator.
TEST_F(SolverWindowTest, ParentDirectoryOfTheStartFolderIsTheSuiteFolder) {
    Create();
    EXPECT_EQ(form->StartPath, Folder().string());
    EXPECT_EQ(form->SuitePath, Folder().parent_path().string());
}

TEST_F(SolverWindowTest, ScreenshotsOfTheStartScreenAndOfARunningRegion) {
    Open();
    solver::testing::SaveScreenshot(form->grab().toImage(), "corvista-gas-start");
    form->Load(WriteTwoVessels("calc/two vessels.lpd", 90, 45));
    // Set before the run, so the picture checked below is a colour map and not the arrows the
    // window starts with.
    form->SetDrawType(2);  // temperature as a colour map
    form->FitWholeRegion();
    form->SetCalculationParameters(true, 300, -1);
    form->StartCalculation();
    Settle();
    EXPECT_EQ(form->NumberStep, 300);
    const QImage picture = form->PaintBox1->grab().toImage();
    solver::testing::SaveScreenshot(form->grab().toImage(), "corvista-gas-run");
    // A colour map: many colours over the picture, not a black box.
    QSet<QRgb> colours;
    // Every third pixel in both directions is enough to count colours and needs a ninth of the
    // reads.
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3) colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 10);
    form->SetDrawType(1);  // the arrows of the same moment
    // No further step is calculated, so the redraw is what brings the arrows into the picture.
    form->FullRedraw();
    solver::testing::SaveScreenshot(form->grab().toImage(), "corvista-gas-arrows");
}

// Screen readers and automated testers find every control by its name: on
// the start screen and with a plane and a volume region open.
TEST_F(SolverWindowTest, EveryControlOfTheMainWindowHasAnAccessibleName) {
    Open();
    // Compared with an empty list instead of counting, so a failure prints the names of the
    // controls concerned.
    EXPECT_EQ(testsupport::UnnamedControls(form.get()), std::vector<std::string>{});
    // One layer makes a plane region and four a volume, which can bring different controls to the
    // screen.
    for (const int nz : {1, 4}) {
        form->Load(WriteRegion("calc/r" + std::to_string(nz) + ".lpd", 6, 5, nz));
        Settle();
        EXPECT_EQ(testsupport::UnnamedControls(form.get()), std::vector<std::string>{}) << "nz " << nz;
    }
}
