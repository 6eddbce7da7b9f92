// The settings dialogs driven through their methods, unshown, against a
// host that keeps what they hand it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <fstream>

#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "solver/dialogs/FieldDialogs.h"
#include "solver/dialogs/FileViewer.h"
#include "solver/dialogs/SettingsDialogs.h"
#include "solver/dialogs/SteadyState.h"
#include "tests/solver/dialogs/FakeHosts.h"
#include "tests/support/TestSupport.h"

using namespace solver;
namespace fs = std::filesystem;

namespace {

// Commands are kept as lines of text in the order they arrive, so one comparison of calls checks
// the name, the arguments and the absence of further commands. Queries are not recorded; they
// answer from fields a test sets.
class TFakeSettingsHost final : public ISettingsHost {
public:
    int typeTask = 1;
    std::vector<std::string> calls;
    // Highest section number for X, Y and Z. With the zeros the auto-save dialog accepts sections
    // 4 and 6 unchecked; with 10 it refuses 11.
    std::array<int, 3> limits = {0, 0, 0};
    fs::path file = "AutoSaveParameters.txt";

    int TypeTask() const override { return typeTask; }
    void StartOveraging(int period) override { calls.push_back("StartOveraging " + std::to_string(period)); }
    void ApplyUstanovlParameters(bool T, bool V, bool P, bool R, bool S, int period, int solid) override {
        // Five flags as digits in parameter order, then the period and the solid value. "Ust 00101
        // 10 7" means P and S are on, the period is 10 and solid is 7.
        calls.push_back("Ust " + std::to_string(T) + std::to_string(V) + std::to_string(P) + std::to_string(R) +
                        std::to_string(S) + " " + std::to_string(period) + " " + std::to_string(solid));
    }
    void ShowUstanovlGrafic(std::uint8_t code) override { calls.push_back("Grafic " + std::to_string(code)); }
    fs::path AutoSaveParametersFile() const override { return file; }
    void ReloadAutoSaveParameters() override { calls.push_back("Reload"); }
    // 'X' gives index 0, 'Y' 1 and 'Z' 2; another letter would index outside the array.
    int SectionLimit(char axis) const override { return limits[static_cast<std::size_t>(axis - 'X')]; }
    void SetAutoLoad(bool on, const std::string& name) override {
        calls.push_back("AutoLoad " + std::to_string(on) + " " + name);
    }
};

class SettingsDialogsTest : public testsupport::TempFolderTest {
protected:
    // Collects the messages the dialogs show, so refusals can be read back with Last and Count.
    testsupport::MessageCapture messages;
    TFakeSettingsHost host;
};

// ---------------------------------------------------------------- averaging and field shift

TEST_F(SettingsDialogsTest, AveragingStartsOnlyWithAWholePeriodOfAtLeastOneStep) {
    TOveragingForm dialog(host);
    EXPECT_TRUE(dialog.Edit1->text().isEmpty());
    // Empty text, a word, numbers below one, a fraction, and a number too large for a 32-bit int:
    // each is refused with the same message.
    for (const char* refused : {"", "abc", "0", "-5", "2.5", "99999999999"}) {
        // Set again on each turn, so an input wrongly accepted shows at its own text and does not
        // spoil the checks after it.
        dialog.setResult(QDialog::Rejected);
        dialog.Edit1->setText(QString::fromUtf8(refused));
        dialog.Button1Click();
        EXPECT_EQ(messages.Last(), kOveragingPeriodWrong) << refused;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << refused;
    }
    // Checked before the valid period, so the single call below can only come from "50".
    EXPECT_TRUE(host.calls.empty());
    dialog.Edit1->setText("50");
    dialog.Button1Click();
    EXPECT_EQ(host.calls, std::vector<std::string>{"StartOveraging 50"});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(SettingsDialogsTest, ARefusedFieldShiftLeavesAllThreeAtZero) {
    TFieldDvigForm dialog;
    dialog.Edit1->setText("3");
    dialog.Edit2->setText("4");
    dialog.Edit3->setText("z");
    // Two shifts are valid and the third is not. The exception must not leave the dialog with 3, 4
    // and 0, because a caller would then shift the field along two axes only.
    EXPECT_THROW(dialog.Button1Click(), platform::ConvertError);
    EXPECT_EQ(dialog.x_dvig, 0);
    EXPECT_EQ(dialog.y_dvig, 0);
    EXPECT_EQ(dialog.z_dvig, 0);
}

// ---------------------------------------------------------------- steady state

TEST_F(SettingsDialogsTest, SteadyStatePeriodIsUsableWhileAFieldIsWatched) {
    TUstParForm dialog(host);
    dialog.SetParameters(false, false, false, false, false, 25, 0);
    EXPECT_FALSE(dialog.Edit1->isEnabled());
    EXPECT_FALSE(dialog.Label1->isEnabled());
    EXPECT_EQ(dialog.Edit1->text(), "25");
    // Ticking a box by code must update the period's state as a click would, so the dialog has to
    // react to the box's change and not only to SetParameters.
    dialog.CheckBox3->setChecked(true);
    EXPECT_TRUE(dialog.Edit1->isEnabled());
    dialog.CheckBox3->setChecked(false);
    EXPECT_FALSE(dialog.Edit1->isEnabled());
    // Boxes by field: velocity, temperature, pressure, density.
    dialog.SetParameters(true, false, false, true, false, 5, 0);
    // The arguments start with temperature and the boxes with velocity, so the first argument
    // ticks the second box. Density is fourth in both orders.
    EXPECT_FALSE(dialog.CheckBox1->isChecked());
    EXPECT_TRUE(dialog.CheckBox2->isChecked());
    EXPECT_TRUE(dialog.CheckBox4->isChecked());
    EXPECT_TRUE(dialog.Edit1->isEnabled());
}

TEST_F(SettingsDialogsTest, SteadyStateOkChecksThePeriodAndGivesTheSolidWatchBack) {
    // While pressure is watched the period must be at least 1. With no box ticked 0 passes, even
    // though the solid watch is on, but the text must still be a number.
    const struct {
        bool pressure;
        const char* period;
        const char* call;  // empty: refused
    } cases[] = {
        {true, "10", "Ust 00101 10 7"}, {true, "0", ""},  {true, "-1", ""}, {true, "x", ""},
        {false, "0", "Ust 00001 0 7"},  {false, "x", ""},
    };
    for (const auto& c : cases) {
        // A new host for each case, so a call from an earlier case cannot stand in for a missing
        // one.
        TFakeSettingsHost h;
        TUstParForm dialog(h);
        messages.Clear();
        // The solid flag and its value 7 have no control set in this test. The dialog must keep
        // them and hand them back on OK, as the final 1 and 7 in the expected calls show.
        dialog.SetParameters(false, false, false, false, true, 3, 7);
        dialog.CheckBox3->setChecked(c.pressure);
        dialog.Edit1->setText(c.period);
        dialog.Button1Click();
        // Refused input ends with Accepted as well. The refusal shows in the message and in the
        // host call that does not come.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        if (*c.call) {
            EXPECT_EQ(h.calls, std::vector<std::string>{c.call}) << c.period;
            EXPECT_EQ(messages.Count(), 0u);
        } else {
            EXPECT_TRUE(h.calls.empty()) << c.period;
            EXPECT_EQ(messages.Last(), kUstanovlParametersWrong);
        }
    }
}

// The heat solver's manager puts its own field on the first button.
class TFirstButtonVariant : public TManagerUstanovlForm {
public:
    using TManagerUstanovlForm::TManagerUstanovlForm;

protected:
    // Reached through a real click below, so the button's connection must end in the virtual
    // method and not in the base class's version.
    void Button1Click() override { ShowField(1); }
};

TEST_F(SettingsDialogsTest, ManagerButtonsFollowTheWatchedFieldsAndNameTheChart) {
    TShowUstanovlForm charts;
    TManagerUstanovlForm manager(host, charts);
    // The second argument is velocity and lights the first button; the first is temperature and
    // belongs to the second button.
    manager.SetUstanovlParameters(false, true, true, false, false);
    EXPECT_TRUE(manager.Button1->isEnabled());
    EXPECT_FALSE(manager.Button2->isEnabled());
    EXPECT_TRUE(manager.Button3->isEnabled());
    EXPECT_FALSE(manager.Button4->isEnabled());
    // The codes follow the order of the arguments, not of the buttons: temperature is 1 and
    // velocity 2, so the first two buttons carry swapped codes.
    const struct {
        QPushButton* button;
        int code;
        const char* caption;
    } cases[] = {{manager.Button1, 2, "Установление поля скорости"},
                 {manager.Button2, 1, "Установление поля температуры"},
                 {manager.Button3, 3, "Установление поля давления"},
                 {manager.Button4, 4, "Установление поля плотности"}};
    for (const auto& c : cases) {
        // QAbstractButton::click does nothing on a disabled button, and two of the four are
        // disabled by the flags above.
        c.button->setEnabled(true);
        c.button->click();
        EXPECT_EQ(manager.TypeParameter, c.code);
        EXPECT_EQ(charts.windowTitle().toStdString(), c.caption);
        EXPECT_EQ(host.calls.back(), "Grafic " + std::to_string(c.code));
    }
    // SetUstanovlParameters is not called on this one, so the button must start enabled for the
    // click to arrive. The last recorded call was "Grafic 4", so a lost click would fail the
    // check.
    TFirstButtonVariant variant(host, charts);
    variant.Button1->click();
    EXPECT_EQ(host.calls.back(), "Grafic 1");
}

TEST_F(SettingsDialogsTest, AManagerWithNoFieldWatchedSaysWhyItsButtonsAreDisabled) {
    TShowUstanovlForm charts;
    TManagerUstanovlForm manager(host, charts);
    // The comma operator sets the watched fields first and then yields the size, so this is the
    // window's size without the explaining label.
    const QSize watching = (manager.SetUstanovlParameters(false, true, false, false, false), manager.size());
    EXPECT_TRUE(manager.Label1->isHidden());
    EXPECT_TRUE(manager.Button1->toolTip().isEmpty());
    EXPECT_EQ(manager.Button2->toolTip().toStdString(), kUstanovlFieldNotWatched);

    manager.SetUstanovlParameters(false, false, false, false, false);
    // The window is really shown here because the geometry checks below need a layout that has
    // taken effect.
    manager.show();
    EXPECT_FALSE(manager.Label1->isHidden());
    EXPECT_EQ(manager.Label1->text().toStdString(), kNoUstanovlFields);
    for (QPushButton* b : {manager.Button1, manager.Button2, manager.Button3, manager.Button4}) {
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->toolTip().toStdString(), kUstanovlFieldNotWatched);
    }
    // The word lies whole inside the window, below the buttons.
    const QRect word = manager.Label1->geometry();
    // QRect's bottom is its last row of pixels, so a greater top means that the two rectangles do
    // not overlap.
    EXPECT_GT(word.top(), manager.GroupBox1->geometry().bottom());
    EXPECT_LE(word.bottom(), manager.height());
    EXPECT_LE(word.right(), manager.width());
    // The label wraps its text. heightForWidth gives the height the wrapped text needs at this
    // width; anything less would cut off its last line.
    EXPECT_GE(word.height(), manager.Label1->heightForWidth(word.width()));

    // A field watched again: the window back to its size.
    manager.SetUstanovlParameters(true, false, false, false, false);
    EXPECT_TRUE(manager.Label1->isHidden());
    // The room made for the label has to be given back, or the window would stay larger after each
    // change of the watched fields.
    EXPECT_EQ(manager.size(), watching);
    manager.close();
}

TEST_F(SettingsDialogsTest, ChartsTakeTheWholeRecordAndShareTheWindowHeight) {
    TShowUstanovlForm charts;
    std::vector<TUstanovlPoint> points;
    // The first member is the horizontal value for both series, the second goes to Series1 and the
    // third to Series2. The fifth point is (0.5, 0.2, 0.1).
    for (int i = 1; i <= 5; ++i) points.push_back({i * 0.1, 1.0 / i, 0.5 / i});
    charts.SetSeries(points);
    ASSERT_EQ(charts.Series1->count(), 5);
    ASSERT_EQ(charts.Series2->count(), 5);
    // 3 * 0.1 is not exactly 0.3 in floating point. QPointF compares with a tolerance, so the
    // equality still holds.
    EXPECT_EQ(charts.Series1->at(2), QPointF(0.3, 1.0 / 3));
    EXPECT_EQ(charts.Series2->at(4), QPointF(0.5, 0.1));
    // SetSeries replaces the record and does not append to it, so an empty record clears the
    // charts.
    charts.SetSeries({});
    EXPECT_EQ(charts.Series1->count(), 0);
    charts.resize(401, 301);
    // Called directly because the window is not shown, and Qt holds a hidden widget's resize event
    // back until it is.
    charts.ArrangeCharts();
    // A window of 401 by 301 gives two charts 400 wide and 149 high. The second starts at row 149,
    // directly under the first.
    EXPECT_EQ(charts.Chart1->geometry(), QRect(0, 0, 400, 149));
    EXPECT_EQ(charts.Chart2->geometry(), QRect(0, 149, 400, 149));
}

// ---------------------------------------------------------------- auto-save

TAutoSaveSettings Stored() {
    // The base record for the auto-save tests. Its four periods all differ, so a value written
    // into or read from the wrong line shows.
    TAutoSaveSettings s;
    s.AutoSavingFields = true;
    s.AutoSavingSections = true;
    s.ASF_PressureFields = true;
    s.ASF_VelocitySections = true;
    s.AutoSavingPeriod = 100;
    s.AutoSavingFilesPeriod = 200;
    s.AutoSavingSectionsPeriod = 5;
    s.AutoSavingFieldsPeriod = 10;
    s.ASF_FileName = "копия";
    s.ASF_FieldFileName = "поле";
    s.ASF_SectionFileName = "сечение";
    s.ASF_NumberSectionX = 2;
    // Sections count from 1 and element 0 only fills the place, so a list is one longer than its
    // number: two sections, 4 and 6, take three elements.
    s.ASF_SectionX = {0, 4, 6};
    s.ASF_NumberSectionZ = 1;
    s.AsF_SectionZ = {0, 2};
    return s;
}

// The expected text comes from the same writer the program has. The tests therefore compare what
// was saved and do not pin down the layout of the file.
std::string FileText(const TAutoSaveSettings& s) {
    platform::TextWriter f;
    WriteAutoSaveSettings(f, s);
    return f.Text();
}

TEST_F(SettingsDialogsTest, AutoSaveOkWithoutChangesWritesTheSameFile) {
    WriteFile(host.file, FileText(Stored()));
    TAutoSaveForm dialog(host);
    dialog.LoadAutoSaveParameters();
    // 8 stands for the X axis here, and the next axis in the box gives 9.
    EXPECT_EQ(dialog.TypeDrawSection(), 8);
    EXPECT_EQ(dialog.ComboBox1->currentText(), "по оси X");
    // Two rows for sections 4 and 6; the filler at index 0 is not shown.
    EXPECT_EQ(dialog.StringGrid1->rowCount(), 2);
    EXPECT_EQ(dialog.Edit9->text(), "10");
    EXPECT_EQ(dialog.Edit6->text(), "сечение");
    dialog.Button1Click();
    EXPECT_EQ(ReadFile(host.file), FileText(Stored()));
    // The dialog writes the file and then has the host read it again; the settings themselves are
    // not passed in a call.
    EXPECT_EQ(host.calls, std::vector<std::string>{"Reload"});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(SettingsDialogsTest, AutoSaveSwitchesEnableTheirGroups) {
    TAutoSaveForm dialog(host);
    // Each switch with the controls it governs. The number is the index in the dialog's CheckBox
    // array, so the switches are 1, 2, 3 and 8.
    const struct {
        int box;
        std::vector<QWidget*> controls;
    } groups[] = {
        {1, {dialog.Label[1], dialog.Edit1}},
        {2, {dialog.Label[2], dialog.Edit2, dialog.Label[3], dialog.Edit3}},
        {3,
         {dialog.Label[4], dialog.Edit4, dialog.CheckBox[4], dialog.CheckBox[5], dialog.CheckBox[6],
          dialog.CheckBox[7]}},
        {8,
         {dialog.Label[6], dialog.Edit9, dialog.CheckBox[9], dialog.CheckBox[10], dialog.CheckBox[11],
          dialog.CheckBox[12]}},
    };
    for (const auto& g : groups) {
        // Earlier switches stay ticked while the later groups are checked, so this also shows that
        // a switch does not enable another one's controls.
        for (QWidget* w : g.controls) EXPECT_FALSE(w->isEnabled()) << g.box;
        dialog.CheckBox[g.box]->setChecked(true);
        for (QWidget* w : g.controls) EXPECT_TRUE(w->isEnabled()) << g.box;
    }
    for (QWidget* w : {static_cast<QWidget*>(dialog.Edit5), static_cast<QWidget*>(dialog.Edit6),
                       static_cast<QWidget*>(dialog.Panel6)})
        EXPECT_TRUE(w->isEnabled());
}

TEST_F(SettingsDialogsTest, AutoSaveListsKeepTheirTextsAcrossAxesAndAnEmptyRowIsSectionOne) {
    WriteFile(host.file, FileText(Stored()));
    // Wide enough for the 9 typed below; OK checks the rows against these limits.
    host.limits = {10, 10, 10};
    TAutoSaveForm dialog(host);
    dialog.LoadAutoSaveParameters();
    // The second row, so stored section 6 becomes 9.
    dialog.StringGrid1->item(1, 0)->setText("9");
    // The grid is shared by the three axes. The change must store X's rows, with the edit, before
    // it shows those of Y.
    dialog.ComboBox1->setCurrentIndex(1);  // Y
    EXPECT_EQ(dialog.TypeDrawSection(), 9);
    // Y has no sections in the stored settings, and an empty list hides the grid. isVisibleTo asks
    // whether the grid would be seen if the dialog were shown; isVisible is false in any unshown
    // window.
    EXPECT_FALSE(dialog.StringGrid1->isVisibleTo(&dialog));
    // Adds a row with no text, which brings the grid back.
    dialog.Button3Click();
    EXPECT_EQ(dialog.StringGrid1->rowCount(), 1);
    EXPECT_TRUE(dialog.StringGrid1->isVisibleTo(&dialog));
    dialog.ComboBox1->setCurrentIndex(2);  // Z
    // Takes away the one row Z has, so the next button meets an empty list.
    dialog.Button5Click();
    dialog.Button4Click();  // on an empty list: stays empty
    EXPECT_EQ(dialog.StringGrid1->rowCount(), 0);
    dialog.ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(dialog.StringGrid1->item(1, 0)->text(), "9");
    // Saves all three axes, including the two that are not in the grid now.
    dialog.Button1Click();
    TAutoSaveSettings expected = Stored();
    expected.ASF_SectionX = {0, 4, 9};
    expected.ASF_NumberSectionY = 1;
    // The row added for Y was left empty and is saved as section 1.
    expected.ASF_SectionY = {0, 1};
    expected.ASF_NumberSectionZ = 0;
    expected.AsF_SectionZ = {0};
    EXPECT_EQ(ReadFile(host.file), FileText(expected));
}

TEST_F(SettingsDialogsTest, RefusedAutoSaveInputWritesNothingAndKeepsTheDialogOpen) {
    // The first case is valid and must be saved. It shows that the others fail because of the one
    // text that differs and not because of the setup.
    const struct {
        const char* period;  // the sections' period
        const char* x1;      // the first X row
        const char* message;
    } cases[] = {
        {"5", "4", nullptr},
        {"five", "4", "Неправильно заданы параметры автосохранения"},
        {"5", "четыре", "Номер сечения по оси X в строке 1 не является целым числом: \"четыре\""},
        {"5", "11", "Сечение 11 по оси X в строке 1 лежит вне области (1..10)"},
    };
    for (const auto& c : cases) {
        TFakeSettingsHost h;
        // Gives the range 1..10 that the last case's message quotes, so 11 is the first section
        // outside it.
        h.limits = {10, 10, 10};
        WriteFile(h.file, FileText(Stored()));
        TAutoSaveForm dialog(h);
        dialog.LoadAutoSaveParameters();
        // Changed in every case, so the file would differ from the stored one if a refused save
        // had written it.
        dialog.Edit1->setText("1");
        dialog.Edit4->setText(c.period);
        // Row 0 of the grid is row 1 in the messages, which count from one.
        dialog.StringGrid1->item(0, 0)->setText(c.x1);
        messages.Clear();
        dialog.Button1Click();
        if (!c.message) {
            EXPECT_EQ(h.calls, std::vector<std::string>{"Reload"});
            EXPECT_NE(ReadFile(h.file), FileText(Stored()));
            continue;
        }
        EXPECT_EQ(messages.Last(), c.message);
        EXPECT_TRUE(h.calls.empty());
        EXPECT_EQ(ReadFile(h.file), FileText(Stored())) << c.message;
        // Without Accepted the dialog stays open, and the user can correct the text.
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(SettingsDialogsTest, APlaneRegionHidesTheSectionListsAndKeepsThem) {
    WriteFile(host.file, FileText(Stored()));
    // One section along Z makes the region plane. The stored Z section 2 lies beyond it and the 99
    // typed below lies beyond X's 10, yet OK must succeed: hidden lists are not checked.
    host.limits = {10, 10, 1};
    TAutoSaveForm dialog(host);
    dialog.LoadAutoSaveParameters();
    dialog.SetTask2D(true);
    EXPECT_FALSE(dialog.Panel6->isVisibleTo(&dialog));
    // Whatever the hidden grid holds, the lists go back as read.
    dialog.StringGrid1->item(0, 0)->setText("99");
    dialog.Edit9->setText("20");
    dialog.Button1Click();
    TAutoSaveSettings expected = Stored();
    // The fields' period is the only edit expected in the file; the section lists are those that
    // were loaded.
    expected.AutoSavingFieldsPeriod = 20;
    EXPECT_EQ(ReadFile(host.file), FileText(expected));
    dialog.SetTask2D(false);
    EXPECT_TRUE(dialog.Panel6->isVisibleTo(&dialog));
}

TEST_F(SettingsDialogsTest, ADamagedAutoSaveFileNamesItsLineAndChangesNothing) {
    WriteFile(host.file, FileText(Stored()));
    TAutoSaveForm dialog(host);
    dialog.LoadAutoSaveParameters();
    std::string text = FileText(Stored());
    // The line breaks on both sides keep the search from hitting a 5 inside a longer number. The
    // match is the sections' period, five characters long with its breaks, and a word takes its
    // place.
    text.replace(text.find("\r\n5\r\n"), 5, "\r\nпять\r\n");
    WriteFile(host.file, text);
    try {
        dialog.LoadAutoSaveParameters();
        FAIL() << "a damaged file loaded";
    } catch (const platform::InputError& e) {
        // The error gives the line's number in the file, 11, so that the user can find the damaged
        // value.
        EXPECT_NE(std::string(e.what()).find("строке 11"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("AutoSaveParameters.txt"), std::string::npos) << e.what();
    }
    // The values of the first, good load are still there, so the second load must read the whole
    // file before it changes a control.
    EXPECT_EQ(dialog.Edit4->text(), "5");
    EXPECT_EQ(dialog.StringGrid1->rowCount(), 2);
}

// ---------------------------------------------------------------- auto-load

TEST_F(SettingsDialogsTest, AutoLoadBrowsesTheTaskTypesFilesAndKeepsTheNameWhenCancelled) {
    TAutoLoadForm dialog(host);
    dialog.SetAutoLoad(false, "старый.lpd");
    EXPECT_FALSE(dialog.Edit1->isEnabled());
    EXPECT_FALSE(dialog.Button1->isEnabled());
    dialog.CheckBox1->setChecked(true);
    EXPECT_TRUE(dialog.Edit1->isEnabled());
    EXPECT_TRUE(dialog.Label1->isEnabled());
    std::vector<std::string> filters;
    // No value stands for a cancelled choice. The function below holds this variable by reference,
    // so setting it later changes the next answer.
    std::optional<std::string> answer;
    // Takes the place of the file window: it records the filter it is asked for and returns at
    // once.
    dialog.ChooseFile = [&](const std::string& filter) {
        filters.push_back(filter);
        return answer;
    };
    // Types 2 and 9 share one extension. The type changes while the dialog is open, so the filter
    // has to be worked out at each click.
    const struct {
        int typeTask;
        const char* filter;
    } cases[] = {
        {2, "Файлы *.lps|*.lps"}, {9, "Файлы *.lps|*.lps"}, {3, "Файлы *.lpr|*.lpr"}, {1, "Файлы *.lpd|*.lpd"}};
    for (const auto& c : cases) {
        host.typeTask = c.typeTask;
        dialog.Button1Click();
        EXPECT_EQ(filters.back(), c.filter) << c.typeTask;
        EXPECT_EQ(dialog.Edit1->text(), "старый.lpd");
    }
    answer = "/data/новый.lpd";
    dialog.Button1Click();
    EXPECT_EQ(dialog.Edit1->text(), "/data/новый.lpd");
    // An empty name is passed on as it is, which is why the expected call ends in a space.
    dialog.Edit1->setText("");
    dialog.Button2Click();
    // The only call recorded: browsing and editing tell the host nothing until OK.
    EXPECT_EQ(host.calls, std::vector<std::string>{"AutoLoad 1 "});
}

// ---------------------------------------------------------------- saved-file viewer

// A window that fails to load one file and writes a frame naming the file
// shown while a series is written.
class TViewHost final : public testsupport::TFakeFieldFilesHost {
public:
    // A bare file name, compared without the folder, so a test need not know the full path the
    // viewer passes.
    std::string broken;
    std::string shown;
    void LoadFieldForView(const std::string& name) override {
        // Thrown before shown changes and before the base class is called, so a failed load leaves
        // the host with the file it had.
        if (fs::path(name).filename() == broken) throw platform::InputError("поврежден " + broken);
        shown = fs::path(name).filename().string();
        TFakeFieldFilesHost::LoadFieldForView(name);
    }
    void SavePicture(const std::string& name) override {
        // Each frame of a series holds the name of the file on view instead of a picture, so a
        // test can read from a frame which file it was taken from.
        if (savingPictureForVideo) std::ofstream(name) << shown;
        TFakeFieldFilesHost::SavePicture(name);
    }
};

class FileViewerTest : public SettingsDialogsTest {
protected:
    void SetUp() override {
        SettingsDialogsTest::SetUp();
        // Created out of order, so a sorted list is the viewer's work. The stem "run" takes three
        // of the four .fld files: "Run 0.4.fld" differs in its capital letter, and the .scn file
        // belongs to the sections.
        for (const char* n : {"run 0.3.fld", "run 0.1.fld", "run 0.2.fld", "Run 0.4.fld", "run 0.5.scn"})
            WriteFile(n, "x");
    }
    void Build(TListFileViewForm& viewer) {
        viewer.Edit3->setText(QString::fromStdString(Folder().string()));
        viewer.Edit4->setText("run");
        viewer.Button1Click();
    }
    // The controls that must be enabled again after an export, whether it succeeds or fails.
    std::vector<QWidget*> Controls(TListFileViewForm& v) {
        return {v.GroupBox1, v.RadioGroup1, v.Button1, v.Button2, v.Button5, v.Button6, v.Label1, v.ComboBox1};
    }
    TViewHost view;
};

TEST_F(FileViewerTest, BuildingTheListEnablesSteppingAndNamesTheCount) {
    TListFileViewForm viewer(view, nullptr);
    // There is nothing to step through before the list is built, so these start disabled.
    for (QWidget* w : {static_cast<QWidget*>(viewer.Button2), static_cast<QWidget*>(viewer.Button5),
                       static_cast<QWidget*>(viewer.Button6), static_cast<QWidget*>(viewer.ProgressBar1)})
        EXPECT_FALSE(w->isEnabled());
    Build(viewer);
    EXPECT_EQ(viewer.windowTitle(), "Список файлов для просмотра (количество файлов 3)");
    ASSERT_EQ(viewer.ComboBox1->count(), 3);
    EXPECT_EQ(viewer.ComboBox1->itemText(0), "run 0.1.fld");
    EXPECT_TRUE(viewer.Button5->isEnabled());
    // Goes to the last of the three files and moves the box along with it.
    viewer.Button2Click();
    EXPECT_EQ(view.shown, "run 0.3.fld");
    EXPECT_EQ(viewer.ComboBox1->currentIndex(), 2);
    // The box counts from 0, so this is the second file and one step forward reaches the third.
    viewer.ComboBox1Change(1);
    viewer.Button5Click();
    EXPECT_EQ(view.shown, "run 0.3.fld");
    // A file that does not load: its error, and the picture and place stay.
    view.broken = "run 0.1.fld";
    // A step forward from the last file wraps round to the first, which is the one that fails to
    // load.
    viewer.Button5Click();
    EXPECT_NE(messages.Last().find("поврежден"), std::string::npos);
    EXPECT_EQ(view.shown, "run 0.3.fld");
    // The list counts from 1, so 3 is the same place as index 2 in the box.
    EXPECT_EQ(viewer.List().CurrentFileNumber(), 3);
    // The choice of sections takes effect when the list is built again, and then only the one .scn
    // file fits.
    viewer.RadioSections->setChecked(true);
    viewer.Button1Click();
    EXPECT_EQ(viewer.List().NumberFiles(), 1);
}

TEST_F(FileViewerTest, ExportWritesTheSeriesAndGivesEveryControlBack) {
    TListFileViewForm viewer(view, nullptr);
    Build(viewer);
    viewer.ExportSeries("film", "p");
    // The header holds the folder, the stem and the number of frames, one to a line.
    EXPECT_EQ(ReadFile("film/p.phf"), "film\r\np\r\n3\r\n");
    // Frames are numbered from 1, so p2 belongs to the second file in the list.
    std::ifstream second(Folder() / "film" / "p2.bmp");
    std::string shown;
    std::getline(second, shown);
    EXPECT_EQ(shown, "run 0.2.fld");
    // The host looks at this flag whenever it saves a picture. Left on, it would make a later
    // single picture count as part of a series.
    EXPECT_FALSE(view.savingPictureForVideo);
    EXPECT_EQ(viewer.PicturesFolderName, "film");
    EXPECT_EQ(viewer.ProgressBar1->value(), 0);
    for (QWidget* w : Controls(viewer)) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(FileViewerTest, AFailedExportShowsItsErrorWritesNoHeaderAndGivesEveryControlBack) {
    TListFileViewForm viewer(view, nullptr);
    Build(viewer);
    // The second of three, so the export fails after it has begun and not at its start.
    view.broken = "run 0.2.fld";
    viewer.ExportSeries("film", "p");
    EXPECT_NE(messages.Last().find("поврежден"), std::string::npos);
    // The header states how many frames there are, so it may appear only once all of them are
    // written.
    EXPECT_FALSE(fs::exists(Folder() / "film" / "p.phf"));
    EXPECT_FALSE(view.savingPictureForVideo);
    for (QWidget* w : Controls(viewer)) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(FileViewerTest, TheChoosersGiveAFolderAndABareFileName) {
    TLFVFilesForm files;
    files.SetFolder(Folder().string(), false);
    // No stem is asked for here, so the file with the capital letter is listed too; the .scn file
    // is not.
    ASSERT_EQ(files.FileListBox1->count(), 4);
    EXPECT_EQ(files.FileListBox1->item(0)->text(), "run 0.1.fld");
    // Rows count from 0. Picking one closes the dialog with the bare name, without the folder.
    files.Pick(2);
    EXPECT_EQ(files.FileName, "run 0.3.fld");
    EXPECT_EQ(files.result(), QDialog::Accepted);
    // A folder that does not exist gives an empty list and no exception, and the name picked
    // before is dropped, so it cannot be taken for a file of the new folder.
    files.SetFolder((Folder() / "missing").string(), true);
    EXPECT_EQ(files.FileListBox1->count(), 0);
    EXPECT_TRUE(files.FileName.empty());

    // A name outside ASCII, so the path must survive the conversion to Qt's strings and back.
    fs::create_directory(Folder() / "кадры");
    TLFVDirectoriesForm folders;
    folders.SetFolder((Folder() / "кадры").string());
    folders.Button1Click();
    EXPECT_EQ(fs::path(folders.Directory), Folder() / "кадры");
}

TEST_F(FileViewerTest, TheNameDialogRefusesEmptyNamesAndCancelWritesNothing) {
    TNameListPicturesForm names;
    // The third stem holds a slash and would lead into another folder, so it is refused like an
    // empty one.
    const struct {
        const char* folder;
        const char* stem;
    } refused[] = {{"", "p"}, {"film", ""}, {"film", "a/p"}};
    for (const auto& c : refused) {
        names.Edit1->setText(c.folder);
        names.Edit2->setText(c.stem);
        messages.Clear();
        names.Button1Click();
        EXPECT_FALSE(names.SuccessfullNameSetting);
        // Exactly one message for each refusal, counted from the Clear above.
        EXPECT_EQ(messages.Count(), 1u);
    }
    names.Edit1->setText("film");
    names.Edit2->setText("p");
    names.Button1Click();
    EXPECT_TRUE(names.SuccessfullNameSetting);
    EXPECT_EQ(names.NameFolder, "film");
    // Cancel after a successful OK on the same dialog: the flag has to fall back, or the caller
    // would go on to export with the earlier names.
    names.Button2Click();
    EXPECT_FALSE(names.SuccessfullNameSetting);
}

}  // namespace
