// The settings commands of the main window with the program's own
// dialogs: auto-save through its dialog and the saved files browsed and
// exported as a picture series, auto-load at the next start, the
// steady-state charts and the averaging of the velocities.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <cmath>

#include "clipvue/Film.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "solver/dialogs/FileViewer.h"
#include "solver/dialogs/SettingsDialogs.h"
#include "solver/dialogs/SteadyState.h"
#include "solver/examples/ExampleRegions.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/region/RegionManager.h"
#include "tests/solver/window/WindowCommandsFixture.h"

using namespace solver;
using solver::testing::SaveScreenshot;
using solver::testing::WindowCommandsTest;
namespace fs = std::filesystem;

namespace {

// The program's settings windows around the test's main window.
struct TSettingsWindows {
    // Every dialog takes the main window by reference, and the charts window needs no argument, so
    // it is missing from this list. ManagerUstanovlForm is also given ShowUstanovlForm, which must
    // already exist at that point.
    explicit TSettingsWindows(TForm1& form)
        : AutoSaveForm(form),
          AutoLoadForm(form),
          UstParForm(form),
          ManagerUstanovlForm(form, ShowUstanovlForm),
          OveragingForm(form),
          ListFileViewForm(form, &form) {
        // Works on a copy of the window's current set, so dialog slots not assigned below keep
        // what they held when the set is handed back by SetForms.
        TSolverForms forms = form.Forms;
        forms.AutoSaveForm = &AutoSaveForm;
        forms.AutoLoadForm = &AutoLoadForm;
        forms.UstParForm = &UstParForm;
        forms.ManagerUstanovlForm = &ManagerUstanovlForm;
        forms.ShowUstanovlForm = &ShowUstanovlForm;
        forms.OveragingForm = &OveragingForm;
        forms.ListFileViewForm = &ListFileViewForm;
        form.SetForms(forms);
    }
    // Stays first among the members: C++ initialises members in declaration order, and
    // ManagerUstanovlForm's constructor receives a reference to this one.
    TShowUstanovlForm ShowUstanovlForm;
    TAutoSaveForm AutoSaveForm;
    TAutoLoadForm AutoLoadForm;
    TUstParForm UstParForm;
    TManagerUstanovlForm ManagerUstanovlForm;
    TOveragingForm OveragingForm;
    TListFileViewForm ListFileViewForm;
};

// Runs `fill` on the modal dialog the command opens, once it is shown.
void WhenShown(QWidget& dialog, std::function<void()> fill) {
    // Owned by the dialog: a command that never shows it leaves no timer.
    auto* poll = new QTimer(&dialog);
    // A modal command does not return until its dialog closes, so the filling has to be armed
    // before the command is triggered and runs from the dialog's own event loop. `fill` is copied
    // into the lambda, but whatever it captured by reference must outlive the command.
    QObject::connect(poll, &QTimer::timeout, [poll, &dialog, fill] {
        if (!dialog.isVisible()) return;
        // Stopped before `fill` runs, so a nested event loop inside it cannot start it a second
        // time. The timer is deleted later because this code is still running inside its signal.
        poll->stop();
        poll->deleteLater();
        fill();
    });
    poll->start(5);
}

// The rightmost column of the middle row whose pressure differs from the
// still gas at the right end by more than 1 %.
int DisturbedReach() {
    // Cells count from 1, so the middle row is (ny + 1) / 2: row 3 for both 5 and 6 rows.
    const int nx = RegionGetNx(0), j = (RegionGetNy(0) + 1) / 2;
    // Walks left from the right end over cells that are not gas (type other than 0), so the
    // reference pressure comes from a gas cell. The walk stops at column 1 at the latest.
    int still = nx;
    while (still > 1 && RegionGetTypeCell(0, still, j, 1) != 0) --still;
    const Extended p0 = RegionGetP(0, still, j, 1);
    int reach = 0;
    // Goes through all columns and lets the last match win, which makes the result the rightmost
    // one; 0 means that nothing differs. With a reference of 100000, a cell at 101100 or 98900
    // counts and one at 100900 does not.
    for (int i = 1; i <= nx; ++i)
        if (RegionGetTypeCell(0, i, j, 1) == 0 && std::fabs(RegionGetP(0, i, j, 1) - p0) > 0.01 * p0) reach = i;
    return reach;
}

// The rightmost column left of the frame's border with a dark pixel in
// the upper third of the picture, where the region has gas only.
int RightmostMark(const QImage& image) {
    // Stays at -1 when no dark pixel is found, which fails the caller's comparison with 0.
    int reach = -1;
    // For a picture 300 pixels high this scans rows 30 to 99. Eight columns are left out at each
    // side, so that the frame itself is not taken for a mark.
    for (int y = image.height() / 10; y < image.height() / 3; ++y)
        for (int x = 8; x < image.width() - 8; ++x)
            if (qGray(image.pixel(x, y)) < 128) reach = std::max(reach, x);
    return reach;
}

// The time in an auto-saved file's name: stem, time, tail.
Extended TimeInName(const std::string& name, const std::string& stem, const std::string& tail) {
    // The length is checked first because the sizes are unsigned: for a shorter name the
    // subtraction below would wrap round. Of the tail only the length is used, its text is not
    // compared. The result -1 cannot be mistaken for a save time.
    if (name.size() < stem.size() + tail.size() || name.compare(0, stem.size(), stem) != 0) return -1;
    // From "волна 0.5.fld" with the stem "волна " and the tail ".fld" this cuts out "0.5". The
    // stem has to include the blank before the number.
    const std::string number = name.substr(stem.size(), name.size() - stem.size() - tail.size());
    return platform::TryParseReal(number, platform::DecimalSeparator()).value_or(-1);
}

// Adds the suite folder with its examples and a fixed thread setting to the common command
// fixture, plus a helper that runs a given number of steps.
class WindowSettingsCommandsTest : public WindowCommandsTest {
protected:
    void SetUp() override {
        WindowCommandsTest::SetUp();
        LayOutSuiteWithExamples();
        // The setting belongs to the class and not to one region, so it would outlast the test;
        // TearDown puts it back to 0.
        TRegionCell::SetStepThreads(1);
    }
    void TearDown() override {
        TRegionCell::SetStepThreads(0);
        WindowCommandsTest::TearDown();
    }
    void RunSteps(int steps) {
        // The limit counts the steps of this run and not the step number reached: four calls with
        // 5 end at step 20, as the averaging test checks. Callers read the region or the saved
        // files straight after this returns.
        form->SetCalculationParameters(true, steps, -1);
        form->StartCalculation();
    }
};

}  // namespace

// Takes the saved files the whole way round: the dialog sets the periods and names, a run of 600
// steps writes the files, the viewer lists and loads them, and the exported series is read back by
// the clip player's own reader.
TEST_F(WindowSettingsCommandsTest, AutoSavedFieldsAreListedInTimeOrderAndExportedForTheClipPlayer) {
    Open();
    // Must exist before any command is triggered, since the commands reach their dialogs through
    // the set handed over here.
    TSettingsWindows w(*form);
    form->resize(1000, 700);
    form->OpenExample(1);
    // The checks on the growing reach hold only for a shock that moves to the right, so another
    // example in this place ends the test at once.
    ASSERT_EQ(fs::path(form->RegionName).filename(), fs::u8path("Ударная волна.lpd"));
    // Fields and sections every 150 steps, through the dialog.
    TAutoSaveForm& d = w.AutoSaveForm;
    WhenShown(d, [&] {
        d.CheckBox[8]->setChecked(true);
        d.CheckBox[9]->setChecked(true);
        d.CheckBox[11]->setChecked(true);
        d.Edit9->setText("150");
        // This name and the one in Edit6 come back below as the stems of the saved files, "волна "
        // for the fields and "сечение " for the sections.
        d.Edit5->setText("волна");
        d.CheckBox[3]->setChecked(true);
        d.CheckBox[6]->setChecked(true);
        d.Edit4->setText("150");
        d.Edit6->setText("сечение");
        SaveScreenshot(d.grab().toImage(), "settings-autosave");
        d.Button1->click();
    });
    // Triggering a disabled action does nothing in Qt, so without this check the dialog would not
    // open and the later failures would hide the cause.
    ASSERT_TRUE(form->MenuItem("N24")->isEnabled());
    form->MenuItem("N24")->trigger();
    EXPECT_TRUE(form->AutoSavingFields);
    EXPECT_EQ(form->AutoSavingSectionsPeriod, 150);
    // Used for all the expected save times: save k falls on step 150 * k, at time 150 * k * dt.
    // This holds as long as the step length stays the same during the run.
    const Extended dt = RegionGetdt(0);
    RunSteps(600);

    TListFileViewForm& viewer = w.ListFileViewForm;
    form->MenuItem("N68")->trigger();
    EXPECT_TRUE(viewer.isVisible());
    // The saved files are looked for in the folder of the region file.
    viewer.Edit3->setText(QString::fromStdString(fs::path(form->RegionName).parent_path().string()));
    viewer.Edit4->setText("волна");
    viewer.Button1Click();
    // 600 steps with a save every 150 give four files. The names are indexed below, so a wrong
    // number has to stop the test.
    ASSERT_EQ(viewer.List().NumberFiles(), 4);
    std::vector<int> reach;
    for (int k = 1; k <= 4; ++k) {
        // Comparing entry k with the time of save k checks the order as well as the names: a list
        // out of time order fails here.
        EXPECT_NEAR(TimeInName(viewer.List().Names()[static_cast<std::size_t>(k - 1)], "волна ", ".fld"), 150 * k * dt,
                    1e-12);
        // Loads a saved field into the region. DisturbedReach reads the region and not the file,
        // so it has to come after the click.
        viewer.Button5Click();
        EXPECT_TRUE(form->RegimeOnlyView);
        reach.push_back(DisturbedReach());
    }
    SaveScreenshot(viewer.grab().toImage(), "settings-viewer");
    // The viewer's smaller windows are filled directly and never opened here; grab() renders a
    // hidden widget too.
    viewer.LFVFilesForm->SetFolder(viewer.Edit3->text().toStdString(), false);
    SaveScreenshot(viewer.LFVFilesForm->grab().toImage(), "settings-viewer-files");
    viewer.LFVDirectoriesForm->SetFolder(viewer.Edit3->text().toStdString());
    SaveScreenshot(viewer.LFVDirectoriesForm->grab().toImage(), "settings-viewer-folders");
    // Only for the screenshot; the export below gets its folder and file name as arguments.
    viewer.NameListPicturesForm->Edit1->setText("кадры");
    viewer.NameListPicturesForm->Edit2->setText("p");
    SaveScreenshot(viewer.NameListPicturesForm->grab().toImage(), "settings-viewer-names");
    SaveScreenshot(form->grab().toImage(), "settings-viewer-main");
    // The shock moves right: the disturbed gas reaches further each time.
    for (std::size_t k = 1; k < reach.size(); ++k) EXPECT_GT(reach[k], reach[k - 1]) << k;

    viewer.ExportSeries("кадры", "p");
    const fs::path header = fs::path(form->RegionName).parent_path() / "кадры" / "p.phf";
    // Reading the header with the clip player's code proves that the player accepts what the
    // export wrote, including the number of pictures and the frame paths.
    const clipvue::TFilm film = clipvue::ReadClipHeader(header);
    ASSERT_EQ(film.NumberPictures, 4);
    // The arrows of moving gas reach further right from frame to frame.
    int drawnReach = 0;
    for (int k = 1; k <= 4; ++k) {
        // QImage is null when the file is missing or cannot be decoded, so this also checks that
        // the header's paths lead to real pictures.
        const QImage frame(QString::fromStdString(film.FramePath(k).string()));
        ASSERT_FALSE(frame.isNull());
        SaveScreenshot(frame, "settings-frame-" + std::to_string(k));
        // Starting from 0, the first frame needs a mark of its own too: an empty picture gives -1
        // and fails.
        const int reachNow = RightmostMark(frame);
        EXPECT_GT(reachNow, drawnReach) << k;
        drawnReach = reachNow;
    }
    // The export must leave the window in its normal drawing mode.
    EXPECT_FALSE(form->SavingPictureForVideo);

    // The sections of the plane region, one a save, in time order too.
    viewer.RadioSections->setChecked(true);
    // The list still holds the fields until Button1Click builds it again for the new kind and
    // name.
    viewer.Edit4->setText("сечение");
    viewer.Button1Click();
    ASSERT_EQ(viewer.List().NumberFiles(), 4);
    for (int k = 1; k <= 4; ++k) {
        // Section files carry the time in microseconds, hence 150e6 in place of 150. The tolerance
        // of 1e-6 microseconds equals the 1e-12 used for the fields.
        EXPECT_NEAR(TimeInName(viewer.List().Names()[static_cast<std::size_t>(k - 1)], "сечение ", " мкс.scn"),
                    150e6 * k * dt, 1e-6);
        viewer.Button5Click();
        EXPECT_TRUE(form->SectionRegime);
    }
}

// The first window saves its settings through the dialog and is destroyed; the second can know
// them only from the settings file.
TEST_F(WindowSettingsCommandsTest, ARestartSwitchesAutoSaveOffAndKeepsTheRest) {
    Open();
    form->Load(WriteRegion("box.lpd", 6, 6, 6));
    {
        // The block ends the dialogs together with the first window, so the second window starts
        // without them.
        TSettingsWindows w(*form);
        TAutoSaveForm& d = w.AutoSaveForm;
        WhenShown(d, [&] {
            // These four boxes lead to the four switches checked after the command; all must be
            // on, or finding them off after the restart would prove nothing.
            for (int n : {1, 2, 3, 8}) d.CheckBox[n]->setChecked(true);
            d.Edit1->setText("7");
            d.Edit3->setText("копия");
            // Called before the cell is written, since item(0, 0) needs an existing row.
            d.Button3Click();
            d.StringGrid1->item(0, 0)->setText("3");
            d.Button1->click();
        });
        form->MenuItem("N24")->trigger();
        EXPECT_TRUE(form->AutoSaving && form->AutoSavingFiles && form->AutoSavingSections && form->AutoSavingFields);
        form.reset();
    }
    Open();
    EXPECT_FALSE(form->AutoSaving || form->AutoSavingFiles || form->AutoSavingSections || form->AutoSavingFields);
    EXPECT_EQ(form->AutoSavingPeriod, 7);
    EXPECT_EQ(form->ASF_FileName, "копия");
    // Entry 0 is a filler and the sections count from 1, so the single section typed as 3 is
    // stored as {0, 3}.
    EXPECT_EQ(form->ASF_SectionX, (std::vector<int>{0, 3}));
}

// The choice is made in one window and takes effect in the next, which loads the example during
// start-up and runs it from a timer.
TEST_F(WindowSettingsCommandsTest, AutoLoadOpensTheChosenExampleAtTheNextStartAndRunsIt) {
    Open();
    const std::string example = (Folder() / "Examples" / fs::u8path("Перетекание воздуха.lpd")).string();
    {
        TSettingsWindows w(*form);
        TAutoLoadForm& d = w.AutoLoadForm;
        WhenShown(d, [&] {
            d.CheckBox1->setChecked(true);
            // Replaces the question for a file, so that Button1Click gets the example's path
            // without waiting for a user.
            d.ChooseFile = [&](const std::string&) { return std::optional<std::string>(example); };
            d.Button1Click();
            SaveScreenshot(d.grab().toImage(), "settings-autoload");
            d.Button2->click();
        });
        ASSERT_TRUE(form->MenuItem("N32")->isEnabled());
        form->MenuItem("N32")->trigger();
        form.reset();
    }
    // Create and Show are called apart so that the stopping timer is in place before start-up
    // begins.
    Create();
    // Stops the run the timer starts, once it is on.
    QTimer stop;
    QObject::connect(&stop, &QTimer::timeout, [&] {
        // This test sets no step limit, so the run is ended from here. Waiting for step 3 proves
        // that it was really computing.
        if (form->Action() && form->GetNumberStep() >= 3) form->StopCalculation();
    });
    stop.start(5);
    // Showing the window runs the start-up, and the region is loaded by the time this returns; the
    // run itself needs the event loop of WaitFor.
    Show();
    EXPECT_TRUE(form->Loaded());
    EXPECT_EQ(form->RegionName, example);
    ASSERT_TRUE(WaitFor([&] { return form->GetNumberStep() >= 3 && !form->Running(); }));
}

// Compares the charts point by point with the values the region recorded during the run.
TEST_F(WindowSettingsCommandsTest, SteadyStateChartsShowOnePointPerCheckAsTheRegionRecordedThem) {
    Open();
    TSettingsWindows w(*form);
    form->OpenExample(0);
    TUstParForm& d = w.UstParForm;
    WhenShown(d, [&] {
        // The period can be typed only after its check box is ticked, so the order of these steps
        // matters.
        EXPECT_FALSE(d.Edit1->isEnabled());
        d.CheckBox3->setChecked(true);
        d.Edit1->setText("10");
        SaveScreenshot(d.grab().toImage(), "settings-ustpar");
        d.Button1->click();
    });
    form->MenuItem("N18")->trigger();
    EXPECT_TRUE(form->Ustanovl);
    EXPECT_EQ(form->GasUstanovlPeriod, 10);
    RunSteps(100);
    form->ToolButton(53)->click();
    TManagerUstanovlForm& m = w.ManagerUstanovlForm;
    ASSERT_TRUE(m.isVisible());
    // Only CheckBox3 was ticked in the dialog, so the manager offers only Button3.
    EXPECT_FALSE(m.Button1->isEnabled());
    EXPECT_FALSE(m.Button2->isEnabled());
    EXPECT_FALSE(m.Button4->isEnabled());
    m.Button3->click();
    TShowUstanovlForm& charts = w.ShowUstanovlForm;
    EXPECT_TRUE(charts.isVisible());
    EXPECT_EQ(charts.windowTitle(), "Установление поля давления");
    std::vector<TUstanovlPoint> recorded;
    // Selects the same quantity as Button3 showed, the pressure. The loop below then takes one
    // point per call until the call returns false.
    RegionSetTypeUstanovlValue(0, 3);
    TUstanovlPoint p;
    while (RegionGetUstanovlValue(0, p.Middle, p.Max, p.Time)) recorded.push_back(p);
    // Ten checks; the first only takes the snapshot the others compare with.
    ASSERT_EQ(recorded.size(), 9u);
    // Has to stop the test on a mismatch, because at(i) below relies on nine points in each
    // series.
    ASSERT_EQ(charts.Series1->count(), 9);
    ASSERT_EQ(charts.Series2->count(), 9);
    for (int i = 0; i < 9; ++i) {
        const TUstanovlPoint& r = recorded[static_cast<std::size_t>(i)];
        // Series1 holds the largest change and Series2 the mean one, both against time.
        EXPECT_EQ(charts.Series1->at(i), QPointF(r.Time, r.Max));
        EXPECT_EQ(charts.Series2->at(i), QPointF(r.Time, r.Middle));
        // A largest change is never below the mean one; checks are 10 steps apart.
        EXPECT_GE(r.Max, r.Middle);
        EXPECT_GE(r.Middle, 0);
        // Point i comes from check i + 2, as the first check leaves no point: point 0 lies at step
        // 20 and point 8 at step 100.
        EXPECT_NEAR(r.Time / RegionGetdt(0), 10.0 * (i + 2), 1e-6);
    }
    charts.resize(600, 500);
    SaveScreenshot(charts.grab().toImage(), "settings-ustanovl-charts");
    SaveScreenshot(m.grab().toImage(), "settings-ustanovl-manager");
}

// Builds the mean independently: the test stops the run at every fifth step, adds up the
// velocities itself and compares a quarter of the sums with what the program puts into the region.
TEST_F(WindowSettingsCommandsTest, AveragedVelocitiesAreTheMeanOfTheSampledSteps) {
    Open();
    TSettingsWindows w(*form);
    form->OpenExample(0);
    TOveragingForm& d = w.OveragingForm;
    WhenShown(d, [&] {
        d.Edit1->setText("5");
        SaveScreenshot(d.grab().toImage(), "settings-overaging");
        d.Button1->click();
    });
    form->MenuItem("N53")->trigger();
    EXPECT_TRUE(form->Overaging);
    EXPECT_EQ(form->OveragingPeriod, 5);
    // The velocities at every fifth step, sampled by the test itself.
    const int nx = RegionGetNx(0), ny = RegionGetNy(0);
    // Both vectors start at zero, with one element for each cell of the plane.
    std::vector<Extended> sumU(static_cast<std::size_t>(nx * ny)), sumV(sumU.size());
    for (int run = 0; run < 4; ++run) {
        // Runs of exactly one averaging period make the test read the same steps as the program
        // samples: 5, 10, 15 and 20.
        RunSteps(5);
        ASSERT_EQ(form->GetNumberStep(), 5 * (run + 1));
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j) {
                // Packs the pair counted from 1 into an index from 0: with ny = 4, cell (2, 3)
                // gives 1 * 4 + 2 = 6. The comparison below must use the same formula.
                const std::size_t m = static_cast<std::size_t>((i - 1) * ny + j - 1);
                sumU[m] += RegionGetU(0, i, j, 1);
                sumV[m] += RegionGetV(0, i, j, 1);
            }
    }
    // From here on the region returns the averaged velocities, so all sampling has to be finished
    // before.
    form->MenuItem("N54")->trigger();
    int gas = 0, moving = 0;
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            if (RegionGetTypeCell(0, i, j, 1) != 0) continue;
            const std::size_t m = static_cast<std::size_t>((i - 1) * ny + j - 1);
            ++gas;
            // Counts cells with a nonzero sum; were the gas at rest, all the comparisons would
            // pass with zeros.
            if (sumU[m] != 0) ++moving;
            // The tolerance grows with the sum but never drops below 1e-9, which keeps cells at
            // rest comparable. A sum of 200 allows 2.01e-7 around the mean of 50.
            EXPECT_NEAR(RegionGetU(0, i, j, 1), sumU[m] / 4, 1e-9 * (1 + std::fabs(sumU[m])));
            EXPECT_NEAR(RegionGetV(0, i, j, 1), sumV[m] / 4, 1e-9 * (1 + std::fabs(sumV[m])));
        }
    EXPECT_GT(gas, 0);
    EXPECT_GT(moving, 0);
}

// Loading must be all or nothing: one bad line in the middle of the file may not leave half of the
// settings replaced.
TEST_F(WindowSettingsCommandsTest, ADamagedAutoSaveFileLeavesTheWindowsSettings) {
    Open();
    form->AutoSavingPeriod = 12;
    form->ASF_FieldFileName = "поле";
    form->WriteAutoSaveParameters();
    // Settings that differ from the file's lines before the damage.
    form->AutoSavingPeriod = 99;
    form->AutoSavingFields = true;
    // Copies only the auto-save part of the window, the part compared at the end.
    const TAutoSaveSettings before = *form;
    const fs::path file = form->AutoSaveParametersFile();
    std::string text = platform::ReadFileBytes(file);
    // The files' period (line 10) damaged, after lines that read well.
    std::size_t line = 0;
    for (int n = 1; n < 10; ++n) line = text.find("\r\n", line) + 2;
    // Replaces the text up to the line end only, so the number of lines and everything after it
    // stay as written.
    text.replace(line, text.find("\r\n", line) - line, "x9");
    platform::SaveFileAtomically(file, text);
    EXPECT_THROW(form->LoadAutoSaveParameters(), platform::InputError);
    // The file holds AutoSavingFields off while the window has it on, so a loader that assigned
    // values as it read them would be caught here.
    EXPECT_EQ(static_cast<const TAutoSaveSettings&>(*form), before);
}
