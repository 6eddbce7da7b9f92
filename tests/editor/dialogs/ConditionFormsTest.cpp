// The condition, library, buffer, selection and pattern dialogs driven
// offscreen: what each hands its host, what it refuses and how it is laid out.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>

#include "editor/dialogs/ConditionForms.h"
#include "platform/TextFile.h"
#include "platform/qt/UpDown.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowPlacementCheck.h"

namespace {

using namespace editor;

// One call to the host. What a and b hold depends on the kind: energy argument and Alfa for 5, T
// and P for 8, and for 9 a single value with b left at 0.
struct Call {
    int kind = 0;
    Extended a = 0, b = 0;
    bool New = false;
    int number = 0;
    std::string name;
};

// Stores each call under the same kind number the tests give to SetTypeFullCondition, so a call
// that reaches the wrong setter shows up as a wrong kind.
class RecordingHost : public IShortConditionHost {
public:
    std::vector<Call> calls;
    void SetThermalWallCondition(Extended E, Extended Alfa, bool n, int num, const std::string& name) override {
        calls.push_back({5, E, Alfa, n, num, name});
    }
    void SetOpeningCondition(Extended T, Extended P, bool n, int num, const std::string& name) override {
        calls.push_back({8, T, P, n, num, name});
    }
    void SetPorosityCondition(Extended E, bool n, int num, const std::string& name) override {
        calls.push_back({9, E, 0, n, num, name});
    }
};

// Fails when a control sticks out of its window and names the window and the first such control.
void ExpectInside(const QWidget& w) {
    const std::vector<std::string> outside = testsupport::ControlsOutside(w);
    EXPECT_TRUE(outside.empty()) << w.objectName().toStdString() << ": " << (outside.empty() ? "" : outside[0]);
}

class ShortForm : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the message capture and the
    // host exist before the form and outlast it.
    testsupport::MessageCapture messages;
    RecordingHost host;
    TShortCondForm form{host};
};

TEST_F(ShortForm, ConvertsByKindAndUnit) {
    struct Case {
        int kind;
        bool differAlfa, fixed;
        const char *first, *unit, *second, *alfa;
        Extended a, b;
    };
    // The temperature formulas use rounded constants: 20 C is 293 K, while 68 F, the same
    // temperature, gives 38.08 - 17.8 + 273 = 293.28. Alfa is 0 when it may not differ, -1 when it
    // may but the box is not ticked, and otherwise the typed value. For kind 8 the first field is
    // the pressure, yet the host gets the temperature first.
    const Case cases[] = {
        {5, false, false, "20", "C", "", "", 293, 0},
        {5, false, false, "68", "F", "", "", 68 * 0.56 - 17.8 + 273, 0},
        {5, true, false, "300", "K", "", "", 300, -1},
        {5, true, true, "300", "K", "", "12.5", 300, 12.5},
        {8, false, false, "1", "atm", "27", "", 300, 101320},
        {8, false, false, "2", "bar", "-13", "", 260, 200000},
        {9, false, false, "0.4", "", "", "", 0.4, 0},
    };
    for (const Case& c : cases) {
        // The kind has to be set before the fields are filled in, because the setup calls decide
        // what the dialog shows in them and would replace typed values.
        form.SetTypeFullCondition(static_cast<std::uint8_t>(c.kind));
        form.SetDifferAlfa(c.differAlfa);
        // With no existing names the condition counts as a new one and takes its name from Edit2,
        // hence the check of New below.
        form.SetNumberNames(0);
        form.SetConditionNames();
        form.Edit1->setText(QString::fromUtf8(c.first));
        form.ComboBox2->setEditText(QString::fromUtf8(c.unit));
        form.Edit4->setText(QString::fromUtf8(c.second));
        form.ComboBox3->setEditText(QStringLiteral("C"));
        form.CheckBox1->setChecked(c.fixed);
        form.Edit3->setText(QString::fromUtf8(c.alfa));
        form.Edit2->setText(QStringLiteral("имя"));
        host.calls.clear();
        ASSERT_TRUE(form.ApplyCondition()) << c.kind << " " << c.first << " " << messages.Last();
        ASSERT_EQ(host.calls.size(), 1u);
        const Call& got = host.calls[0];
        EXPECT_EQ(got.kind, c.kind);
        // The tolerance absorbs the rounding of the conversion, not a different constant: 273.15
        // instead of 273 would fail.
        EXPECT_NEAR(got.a, c.a, 1e-9) << c.first;
        EXPECT_NEAR(got.b, c.b, 1e-9) << c.first;
        EXPECT_TRUE(got.New);
        EXPECT_EQ(got.name, "имя");
    }
    EXPECT_EQ(messages.Count(), 0u);
}

TEST_F(ShortForm, AbsurdValuesAreRefusedWithTheirFieldAndTheDialogStaysOpenOnIt) {
    // The range is checked after conversion to the base unit, which is why the messages quote that
    // value: -274 C is reported as -1 K. The pressure 1e308 can be read, but times 101320 it
    // overflows to INF. The text 1e999 cannot be read as a number at all, so its message names the
    // field and gives no reason.
    struct Case {
        int kind;
        const char *first, *unit, *second, *secondUnit, *alfa;
        const char* focused;
        const char* message;
    } cases[] = {
        {5, "0", "K", "", "K", "", "Edit1",
         "Неправильно заданы данные (поле «T»): температура в K = 0: нужно значение больше 0 K"},
        {5, "-274", "C", "", "K", "", "Edit1",
         "Неправильно заданы данные (поле «T»): температура в K = -1: нужно значение больше 0 K"},
        {5, "300", "K", "", "K", "-1", "Edit3",
         "Неправильно заданы данные (поле «Alfa»): нужно значение не меньше 0 Вт/(K м^2)"},
        {8, "0", "Pa", "300", "K", "", "Edit1",
         "Неправильно заданы данные (поле «P»): давление в Па = 0: нужно значение больше 0 Па"},
        {8, "1e308", "atm", "300", "K", "", "Edit1",
         "Неправильно заданы данные (поле «P»): давление в Па = INF: значение не является конечным числом"},
        {8, "1e5", "Pa", "-10", "K", "", "Edit4",
         "Неправильно заданы данные (поле «T»): температура в K = -10: нужно значение больше 0 K"},
        {8, "1e5", "Pa", "1e999", "K", "", "Edit4", "Неправильно заданы данные (поле «T»)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        form.SetTypeFullCondition(static_cast<std::uint8_t>(c.kind));
        // Alfa may differ in each case, so that the negative value in the third one has a field to
        // be typed into.
        form.SetDifferAlfa(true);
        form.SetNumberNames(0);
        form.SetConditionNames();
        form.Edit1->setText(QString::fromUtf8(c.first));
        form.ComboBox2->setEditText(QString::fromUtf8(c.unit));
        form.Edit4->setText(QString::fromUtf8(c.second));
        form.ComboBox3->setEditText(QString::fromUtf8(c.secondUnit));
        // The box is ticked only for cases that supply an Alfa text: the expression looks at the
        // first character, which is the terminator in an empty string.
        form.CheckBox1->setChecked(*c.alfa != 0);
        form.Edit3->setText(QString::fromUtf8(c.alfa));
        // The window has to be shown, since the test asks whether the dialog is still visible
        // after the refusal.
        form.show();
        messages.Clear();
        // The button is clicked instead of calling ApplyCondition, because it is the click that
        // would close the dialog on success.
        form.Button1->click();
        EXPECT_TRUE(host.calls.empty());
        EXPECT_TRUE(form.isVisible());
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_EQ(messages.Last(), c.message);
        ASSERT_NE(form.focusWidget(), nullptr);
        // The focus must move to the field at fault, which for the last two pressure cases is the
        // temperature in Edit4.
        EXPECT_EQ(form.focusWidget()->objectName().toStdString(), c.focused);
        // The typed text stays as it was, neither cleared nor replaced by the converted value.
        EXPECT_EQ(form.Edit1->text().toStdString(), c.first);
        form.hide();
    }
}

TEST_F(ShortForm, AValueShownAgainKeepsTheUnitItWasTypedIn) {
    // The steps share one form and build on each other, so their order matters. Changing the unit
    // alone reinterprets the number shown: 100 C becomes 100 F, which is 56 - 17.8 + 273 = 311.2
    // K. Only the last quantity is remembered: after the pressure the temperature starts again
    // empty and in K.
    struct Step {
        int kind;
        const char *first, *unit;  // typed before "Установить"; null: as shown
        const char *shownFirst, *shownUnit;  // what the dialog shows first
        Extended a;  // what the host gets
    } steps[] = {
        {5, "100", "C", "", "K", 373},
        {5, nullptr, nullptr, "100", "C", 373},  // the next dialog: 100 °C still
        {5, nullptr, "F", "100", "C", 100 * 0.56 - 17.8 + 273},
        {8, "2", "atm", "", "Pa", 2 * 101320},  // another quantity: no value of it
        {8, nullptr, nullptr, "2", "atm", 2 * 101320},
        {5, "300", nullptr, "", "K", 300},
    };
    for (const Step& c : steps) {
        SCOPED_TRACE(c.shownFirst);
        form.SetTypeFullCondition(static_cast<std::uint8_t>(c.kind));
        form.SetNumberNames(0);
        form.SetConditionNames();
        EXPECT_EQ(form.Edit1->text().toStdString(), c.shownFirst);
        EXPECT_EQ(form.ComboBox2->currentText().toStdString(), c.shownUnit);
        // A null pointer leaves the field as the dialog filled it, which is how a step accepts the
        // remembered value or unit.
        if (c.first) form.Edit1->setText(QString::fromUtf8(c.first));
        if (c.unit) form.ComboBox2->setCurrentText(QString::fromUtf8(c.unit));
        // Kind 8 needs a temperature as well. It is always 20 C here, so the host's first value is
        // 293 and the pressure under test arrives as the second.
        form.Edit4->setText(QStringLiteral("20"));
        form.ComboBox3->setCurrentText(QStringLiteral("C"));
        host.calls.clear();
        ASSERT_TRUE(form.ApplyCondition()) << messages.Last();
        ASSERT_EQ(host.calls.size(), 1u);
        EXPECT_NEAR(host.calls[0].a, c.kind == 8 ? 293 : c.a, 1e-9);
        if (c.kind == 8) {
            EXPECT_NEAR(host.calls[0].b, c.a, 1e-9);
        }
    }
}

TEST_F(ShortForm, RefusesWrongNumbersUnitsAndNames) {
    struct Case {
        int kind;
        const char *first, *unit, *second, *field;
    };
    // Each row spoils one input, and the last column is the field name the message must quote. A
    // wrong unit is reported under a name of its own, apart from the number it belongs to.
    const Case cases[] = {{5, "жарко", "K", "", "T"},
                          {5, "300", "Kelvin", "", "единица T"},
                          {8, "1e5", "Pa", "", "T"},
                          {8, "1e5", "psi", "300", "единица P"},
                          {9, "", "", "", "Cf"}};
    for (const Case& c : cases) {
        form.SetTypeFullCondition(static_cast<std::uint8_t>(c.kind));
        form.SetNumberNames(0);
        form.SetConditionNames();
        form.Edit1->setText(QString::fromUtf8(c.first));
        form.ComboBox2->setEditText(QString::fromUtf8(c.unit));
        form.Edit4->setText(QString::fromUtf8(c.second));
        form.ComboBox3->setEditText(QStringLiteral("K"));
        messages.Clear();
        EXPECT_FALSE(form.ApplyCondition());
        // These texts cannot be interpreted at all, so the message ends after the field, without
        // the reason that out-of-range values get.
        EXPECT_EQ(messages.Last(), std::string("Неправильно заданы данные (поле «") + c.field + "»)");
    }
    EXPECT_TRUE(host.calls.empty());
    // Names: the last equal entry's number; an unknown name applies nothing.
    form.SetTypeFullCondition(8);
    form.SetNumberNames(3);
    // Entries count from 1 and index 0 is a filler in both lists. The name a stands at 1 and 3,
    // and the later one wins, giving the number 5 rather than 3.
    form.Names = {"", "a", "b", "a"};
    form.NumberConditions = {0, 3, 4, 5};
    // Names and numbers must be in place before this call, which readies the dialog for choosing
    // among them.
    form.SetConditionNames();
    form.ComboBox1->setEditText(QStringLiteral("a"));
    EXPECT_TRUE(form.ApplyCondition());
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].number, 5);
    EXPECT_FALSE(host.calls[0].New);
    // When there are names to choose from, an unknown one is an error and not a new condition; the
    // call count below stays at 1.
    form.ComboBox1->setEditText(QStringLiteral("c"));
    EXPECT_FALSE(form.ApplyCondition());
    EXPECT_EQ(messages.Last(), "Неправильное имя граничного условия");
    EXPECT_EQ(host.calls.size(), 1u);
}

TEST_F(ShortForm, ThreeLayouts) {
    // Qt reports a child as not visible while its window is hidden, so the form is shown before
    // visibility is checked.
    form.show();
    form.SetTypeFullCondition(5);
    form.SetDifferAlfa(true);
    EXPECT_EQ(form.Label1->text(), "T");
    EXPECT_FALSE(form.Edit4->isVisible());
    EXPECT_TRUE(form.GroupBox3->isVisible());
    EXPECT_FALSE(form.Edit3->isVisible());
    // The Alfa field appears only once its box is ticked; being allowed to differ shows just the
    // group.
    form.CheckBox1->setChecked(true);
    EXPECT_TRUE(form.Edit3->isVisible());
    testsupport::SaveScreenshot(form.grab().toImage(), "short-condition-thermal-wall");
    form.SetTypeFullCondition(8);
    EXPECT_EQ(form.Label1->text(), "P");
    EXPECT_EQ(form.ComboBox2->currentText(), "Pa");
    EXPECT_EQ(form.ComboBox3->currentText(), "K");
    EXPECT_TRUE(form.Edit4->isVisible());
    EXPECT_FALSE(form.GroupBox3->isVisible());
    testsupport::SaveScreenshot(form.grab().toImage(), "short-condition-opening");
    form.SetTypeFullCondition(9);
    EXPECT_EQ(form.Label1->text(), "Cf");
    EXPECT_FALSE(form.Edit4->isVisible());
    testsupport::SaveScreenshot(form.grab().toImage(), "short-condition-porosity");
    ExpectInside(form);
}

TEST(SaveLibraryForm, OffersTheKindsThatHaveNames) {
    TSaveNameBoundCondForm f;
    // Ticked before Prepare on purpose: this box does not depend on the names, so Prepare has to
    // leave the user's tick alone.
    f.CheckBoxes[6]->setChecked(true);
    // The three arguments tell which kinds have names. The second one governs box 2, and the two
    // false ones switch boxes 0 and 3 off and untick them.
    f.Prepare(false, true, false);
    EXPECT_TRUE(f.CheckBoxes[2]->isEnabled() && f.CheckBoxes[2]->isChecked());
    for (std::size_t i : {0u, 3u}) EXPECT_FALSE(f.CheckBoxes[i]->isEnabled() || f.CheckBoxes[i]->isChecked());
    EXPECT_TRUE(f.CheckBoxes[6]->isChecked());
    EXPECT_EQ(f.Flags(), (std::array<bool, 8>{false, false, true, false, false, false, true, false}));
    f.show();
    testsupport::SaveScreenshot(f.grab().toImage(), "library-save");
    ExpectInside(f);
}

class ChangeForm : public ::testing::Test {
protected:
    void SetUp() override {
        for (int n = 1; n <= 2; ++n) {
            // The condition list already holds an entry at index 0, so these two land at 1 and 2,
            // the numbers stored with their names. Their U values are 10 and 20.
            region.InletConditions.push_back({Extended(10 * n), 0, 0, 300, 0, 0});
            region.InletNames.push_back({"v" + std::to_string(n), n});
        }
        // The counts are fields of their own and do not follow the vectors, so they are set by
        // hand to match.
        region.NumInletCond = region.NumInletNames = 2;
    }
    testsupport::MessageCapture messages;
    TRegionBase region;
    int redraws = 0;
    // The form reaches the region through a function and reports a change through the second one,
    // which here only counts.
    TChangeBoundCondForm form{[this]() -> TRegionBase& { return region; }, [this] { ++redraws; }};
    // The kind goes first because the names belong to it. The handlers are called directly after
    // the text is set, as a choice by the user would.
    void Choose(const char* kind, const char* name) {
        form.ComboBox1->setEditText(QString::fromUtf8(kind));
        form.KindChosen();
        form.ComboBox2->setEditText(QString::fromUtf8(name));
        form.NameChosen();
    }
};

TEST_F(ChangeForm, EditsTheChosenConditionInPlace) {
    Choose("Inlet", "v2");
    ASSERT_EQ(form.StringGrid1->rowCount(), 6);
    EXPECT_EQ(form.StringGrid1->item(0, 0)->text(), "U");
    EXPECT_EQ(form.StringGrid1->item(0, 1)->text(), "20");
    form.StringGrid1->item(0, 1)->setText("35");
    // The edit goes back into the entry it came from: the neighbour keeps its 10, the count stays
    // 2 and the picture is redrawn once.
    form.ApplyConditionValues();
    EXPECT_EQ(region.InletConditions[2].U, 35);
    EXPECT_EQ(region.InletConditions[1].U, 10);
    EXPECT_EQ(region.NumInletCond, 2);
    EXPECT_EQ(redraws, 1);
    // The rows follow the kind even when no condition of it is named: two for a thermal wall
    // against six for an inlet.
    Choose("Thermal wall", "");
    EXPECT_EQ(form.StringGrid1->rowCount(), 2);
    EXPECT_EQ(form.StringGrid1->item(1, 0)->text(), "Alfa");
    form.show();
    Choose("Inlet", "v1");
    testsupport::SaveScreenshot(form.grab().toImage(), "condition-editing");
    ExpectInside(form);
}

TEST_F(ChangeForm, ATypedNameOrABadRowChangesNothing) {
    Choose("Inlet", "v3");
    // The six rows are filled with valid numbers, so that the unknown name is the only thing left
    // to refuse.
    for (int r = 0; r < 6; ++r) form.StringGrid1->item(r, 1)->setText("1");
    form.ApplyConditionValues();
    EXPECT_NE(messages.Last().find("Имя ГУ"), std::string::npos);
    Choose("Inlet", "v1");
    form.StringGrid1->item(0, 1)->setText("99");
    // Row 0 already holds a good 99 when row 4 turns out unreadable. U must still be 10
    // afterwards, so the rows have to be read completely before one of them is stored.
    form.StringGrid1->item(4, 1)->setText("много");
    messages.Clear();
    form.ApplyConditionValues();
    EXPECT_EQ(messages.Last(), "Неправильно заданы данные (строка «P»)");
    EXPECT_EQ(region.InletConditions[1].U, 10);
    EXPECT_EQ(region.InletConditions[2].U, 20);
    // Neither refusal may cause a redraw.
    EXPECT_EQ(redraws, 0);
}

// Runs in a temporary folder, because the buffer form writes its list to a file.
class BufferForm : public testsupport::TempFolderTest {
protected:
    testsupport::MessageCapture messages;
};

TEST_F(BufferForm, InsertsAtThePositionAndWritesTheProbeListFile) {
    TBufferStatisticForm f;
    for (int i = 1; i <= 3; ++i) f.AddPointStatistic(i, 1, 1);
    // This button switches from appending to inserting and brings up the position field. The form
    // is not shown yet, so isHidden is asked: isVisible would be false either way.
    f.RadioButton2->setChecked(true);
    EXPECT_FALSE(f.Edit1->isHidden());
    f.Edit1->setText("2");
    f.AddPointStatistic(9, 8, 7);
    // Row 0 is the heading, so four points make five rows and the point at position 2 sits in row
    // 2.
    EXPECT_EQ(f.StringGrid2->rowCount(), 5);
    EXPECT_EQ(f.StringGrid2->item(2, 1)->text(), "9");
    EXPECT_EQ(f.StringGrid2->item(3, 1)->text(), "2");
    EXPECT_EQ(f.StringGrid2->item(0, 1)->text(), "x");
    // Four points allow the positions 1 to 5. The three texts cover an unreadable position, one
    // below the range and one above it, and none of them may add a point.
    for (const char* bad : {"два", "0", "6"}) {
        f.Edit1->setText(QString::fromUtf8(bad));
        messages.Clear();
        f.AddPointStatistic(5, 5, 5);
        EXPECT_NE(messages.Last().find("Позиция"), std::string::npos) << bad;
    }
    EXPECT_EQ(f.NumberPoint(), 4);
    // Back to appending, so the rejected position still in the field no longer matters.
    f.RadioButton1->setChecked(true);
    f.AddVolumeStatistic(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(f.StringGrid1->item(1, 4)->text(), "4");  // x2
    ASSERT_TRUE(f.WriteStatisticFromBuffer());
    solver::TStatisticLists read;
    // The file is read back and compared with the buffer as a whole, which checks the writer and
    // the reader against each other.
    solver::LoadLSPFile(Folder() / solver::kLSPFile, read);
    EXPECT_EQ(read, f.Buffer().Lists());
    // One button empties the points and the other the volumes; the heading row stays.
    f.Button4Click();
    f.Button1Click();
    EXPECT_EQ(f.NumberPoint() + f.NumberVolume(), 0);
    EXPECT_EQ(f.StringGrid2->rowCount(), 1);
    f.show();
    for (int i = 1; i <= 2; ++i) f.AddPointStatistic(i, 2, 1);
    f.AddVolumeStatistic(2, 2, 1, 5, 4, 1);
    testsupport::SaveScreenshot(f.grab().toImage(), "statistics-buffer");
    ExpectInside(f);
}

// Folds the arguments into one number per call to keep the expected list short. Conditions put x,
// x2 and y2 at different decimal places, so 3, 8, 5 read as 3085; the replacement gives a plain
// sum, 1 + 8 + 1 + 5 = 15.
class RecordingSelection : public ISelectionOperationsHost {
public:
    std::vector<std::string> calls;
    void EditChoiseRectangleBoundaryOperation(int x1, int x2, int y1, int y2, bool m) override {
        calls.push_back("replace " + std::to_string(x1 + x2 + y1 + y2) + (m ? " marked" : ""));
    }
    void EditChoiseRectangleConditions(int x, int y, int x1, int x2, int y1, int y2, bool m) override {
        calls.push_back("conditions " + std::to_string(x * 1000 + x2 * 10 + y2) + (m ? " marked" : ""));
    }
    void EditChoiseRectangleFixCellsType(int, int, int, int) override { calls.push_back("fix"); }
    void SetChoiseRectangleMarkBoundaries(int, int, int, int) override { calls.push_back("mark"); }
    void DrawPicture(bool) override { calls.push_back("draw"); }
};

TEST(SelectionForm, EachButtonRunsItsOperationOnTheStoredRectangle) {
    RecordingSelection host;
    TParametersChoiseRectangleForm f(host);
    f.x = 3, f.x1 = 1, f.x2 = 8, f.y1 = 1, f.y2 = 5;
    // Six buttons make eight calls, because fixing and marking are each followed by a redraw.
    // Buttons 3 and 4 repeat the first two for marked cells only.
    for (int n = 1; n <= 6; ++n) f.ButtonClick(n);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"replace 15", "conditions 3085", "replace 15 marked",
                                                    "conditions 3085 marked", "fix", "draw", "mark", "draw"}));
    f.show();
    testsupport::SaveScreenshot(f.grab().toImage(), "selection-operations");
    ExpectInside(f);
}

class PatternForm : public ::testing::Test {
protected:
    testsupport::MessageCapture messages;
    // Collects what the form asks to be painted. It is declared before the form, whose callback
    // writes into it.
    std::vector<std::pair<TFillPattern, TPatternParameters>> fills;
    TZalivkaForm form{[this](TFillPattern p, int, int, int, int, const TPatternParameters& e) {
        fills.push_back({p, e});
    }};
    // Counts pure blue pixels in the 202 × 202 preview; blue is the colour of the filled cells.
    int BluePixels() const {
        int n = 0;
        for (int y = 0; y < 202; ++y)
            for (int x = 0; x < 202; ++x) n += form.Preview().pixel(x, y) == qRgb(0, 0, 255);
        return n;
    }
};

TEST_F(PatternForm, ChoosingAPatternShowsItsFieldsAndItsPreview) {
    form.show();
    // The dialog opens with no pattern chosen, and its number fields stay hidden until there is
    // one.
    EXPECT_EQ(form.ComboBox1->currentIndex(), -1);
    EXPECT_FALSE(form.Edits[0]->isVisible());
    form.ComboBox1->setCurrentIndex(1);
    form.PatternChosen();
    for (QLineEdit* e : form.Edits) EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(form.Labels[3]->text(), "Размер квадратапо оси Y");
    // QRect::right() is the last pixel inside the label, so 1 is added to reach its edge; the
    // field then starts after a gap of 5.
    EXPECT_EQ(form.Labels[0]->geometry().right() + 1 + 5, form.Edits[0]->x());
    form.ComboBox1->setCurrentIndex(0);
    form.PatternChosen();
    EXPECT_FALSE(form.Edits[2]->isVisible());
    // Squares of 2 in a period of 8 on 100 × 100 cells: 13 × 13 squares of
    // 4 cells (the last period holds 4 rows), each cell 2 × 2 pixels... the
    // preview's cells overlap by a pixel, so count cells, not pixels.
    EXPECT_GT(BluePixels(), 0);
    EXPECT_EQ(form.Preview().pixel(1, 1), qRgb(0, 0, 255));
    // At two pixels a cell, pixel 9 lies in the fifth cell, past the square of 2 and before the
    // next period at the ninth.
    EXPECT_EQ(form.Preview().pixel(9, 9), qRgb(255, 255, 255));
    form.UpDowns[1]->UpButton()->click();  // size 3: the preview is drawn anew
    EXPECT_EQ(form.Edits[1]->text(), "3");
    // Pixel 5 lies in the third cell, which is filled only if the new size 3 has reached the
    // preview.
    EXPECT_EQ(form.Preview().pixel(5, 5), qRgb(0, 0, 255));
    testsupport::SaveScreenshot(form.grab().toImage(), "fill-patterns-squares");
    form.ComboBox1->setCurrentIndex(6);
    form.PatternChosen();
    testsupport::SaveScreenshot(form.grab().toImage(), "fill-patterns-discs");
    form.ComboBox1->setCurrentIndex(5);
    form.PatternChosen();
    testsupport::SaveScreenshot(form.grab().toImage(), "fill-patterns-zigzag");
    ExpectInside(form);
}

TEST_F(PatternForm, OkChecksTheNumbersBeforePainting) {
    form.Button1Click();  // no pattern: closes, paints nothing
    EXPECT_TRUE(fills.empty());
    form.ComboBox1->setCurrentIndex(3);
    form.PatternChosen();
    // A zero period can be read as a number but is refused, while the x below cannot be read. Both
    // messages have to name the field, and neither attempt may paint.
    form.Edits[2]->setText("0");
    form.Button1Click();
    EXPECT_NE(messages.Last().find("«Период по оси Y»"), std::string::npos) << messages.Last();
    form.Edits[2]->setText("x");
    form.Button1Click();
    EXPECT_NE(messages.Last().find("Период по оси Y"), std::string::npos) << messages.Last();
    EXPECT_TRUE(fills.empty());
    form.Edits[2]->setText("6");
    form.Button1Click();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].first, TFillPattern::StaggeredRectangles);
    // The third edit field ends up in E3, and its corrected value must arrive with the pattern in
    // a single call.
    EXPECT_EQ(fills[0].second.E3, 6);
}

}  // namespace
