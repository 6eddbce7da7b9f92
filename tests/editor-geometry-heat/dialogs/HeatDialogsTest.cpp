// The heat geometry editor's dialogs on their own, each with a small fake
// host: the new-region dialog's heat shells, its steps at start and its
// checks (no sound-speed bound but the heat scheme's stability bound, the
// rest refused as in the gas editors), the short dialog's temperatures in kelvin by the unit box and
// its refusals, the cell types of the selection dialogs and the cell-count
// report's words.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor-geometry-heat/dialogs/HeatCellCountReport.h"
#include "editor-geometry-heat/dialogs/HeatCreateForm.h"
#include "editor-geometry/control/GeometrySelectionTypes.h"
#include "editor-geometry-heat/dialogs/HeatShortCondForm.h"
#include "platform/Numbers.h"
#include "platform/qt/ChoiceControls.h"
#include "platform/qt/QtPlatform.h"
#include "solver-heat/dialogs/HeatConditionForms.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowPlacementCheck.h"
#include "tests/support/WindowTexts.h"

namespace editor_geometry_heat {
namespace {

// ---------------------------------------------------------------- new region

class RecordingCreateHost : public editor::ICreateRegionHost {
public:
    // One accepted call as the host received it. Of the four Extended arguments only the first and
    // the last are kept, as dx and dt.
    struct Region {
        int X, Y, Z, TypeRegion, TypeCell, TypeDimTask;
        Extended dx, dt;
    };
    std::vector<Region> created;
    std::vector<int> items;
    // Accepts whatever arrives, so an empty created list means that the dialog itself refused and
    // never reached the host.
    bool CreateRegion(int X, int Y, int Z, int TypeRegion, int TypeCell, int TypeDimTask, Extended dx1, Extended,
                      Extended, Extended dt1) override {
        created.push_back({X, Y, Z, TypeRegion, TypeCell, TypeDimTask, dx1, dt1});
        return true;
    }
    void SelectCellTypeItem(int index) override { items.push_back(index); }
};

// Member order matters: messages is built first and so is in place while the form is constructed,
// and host precedes form because the form keeps using it. Destruction runs the other way round,
// the form going first.
class HeatCreate : public ::testing::Test {
protected:
    testsupport::MessageCapture messages;
    RecordingCreateHost host;
    TCreateForm form{host};
};

TEST_F(HeatCreate, StartsWithTheHeatShellsAndSteps) {
    EXPECT_EQ(form.Edit4->text().toStdString(), "0.1");
    EXPECT_EQ(form.Edit7->text().toStdString(), "2");
    EXPECT_EQ(form.TypeTask, 1);
    std::vector<std::string> items;
    for (int i = 0; i < form.ComboBox1->count(); ++i) items.push_back(form.ComboBox1->itemText(i).toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"Adiabatic", "Temperature", "Heat flow", "Temp Alfa"}));
    // The list of boundary kinds stays disabled until RadioButton2, the region with boundaries, is
    // checked.
    EXPECT_FALSE(form.ComboBox1->isEnabled());
    // Set to the last item beforehand, so that the check below for "Adiabatic" proves that
    // checking the radio button resets the list rather than leaving it alone.
    form.ComboBox1->setCurrentText("Temp Alfa");
    form.RadioButton2->setChecked(true);
    EXPECT_TRUE(form.ComboBox1->isEnabled());
    EXPECT_TRUE(form.Label8->isEnabled());
    EXPECT_EQ(form.ComboBox1->currentText().toStdString(), "Adiabatic");
    // Texts outside the list: a solid body shell.
    for (const char* text : {"Wall", "Thermal wall", "adiabatic", ""}) EXPECT_EQ(HeatBoundaryCellType(text), 0) << text;
}

// Drives one form through all the cases. A message does not always mean a refusal: 200 x 200 x 200
// is 8,000,000 cells, which brings a warning and still builds the region, while 100000 cubed is
// 10^15 cells, more than a 32-bit int holds, and is refused.
TEST_F(HeatCreate, BuildsOrRefusesAsTheFieldsSay) {
    struct Case {
        const char *x, *y, *z, *dx, *dt;
        int geometry;          // 0 flat, 1 spatial
        const char* boundary;  // nullptr: an empty region
        const char* message;   // nullptr: none
        // typeCell is the code the host must receive and item the index the dialog must then
        // select in the editor's cell type list: 1 for a region with boundaries, 0 for an empty
        // one.
        int typeCell, item;    // of the region built; -1: none built
    } cases[] = {
        {"10", "8", "1", "0.1", "2", 0, "Temperature", nullptr, 5, 1},
        {"10", "8", "4", "0.1", "2", 1, "Heat flow", nullptr, 4, 1},
        {"10", "8", "4", "0.1", "2", 1, "Temp Alfa", nullptr, 6, 1},
        {"10", "8", "4", "0.1", "2", 1, "Adiabatic", nullptr, 1, 1},
        {"10", "8", "4", "0.1", "2", 1, nullptr, nullptr, 3, 0},
        // No sound speed bounds a heat time step.
        {"10", "8", "4", "0.001", "1e6", 1, nullptr, nullptr, 3, 0},
        {"200", "200", "200", "0.1", "2", 1, nullptr, editor::kManyCellsWarning, 3, 0},
        {"0", "8", "4", "0.1", "2", 1, nullptr, editor::kBadRegionParameters, -1, -1},
        {"10", "-8", "4", "0.1", "2", 1, nullptr, editor::kBadRegionParameters, -1, -1},
        {"10", "8", "4", "0", "2", 1, nullptr, editor::kBadRegionParameters, -1, -1},
        {"10", "8", "4", "0.1", "0", 1, nullptr, editor::kBadRegionParameters, -1, -1},
        {"10", "8", "4", "0.1", "-2", 1, nullptr, editor::kBadRegionParameters, -1, -1},
        {"10", "8", "4", "0.1", "две", 1, nullptr, editor::kBadRegionParameters, -1, -1},
        {"100000", "100000", "100000", "0.1", "2", 1, nullptr, editor::kBadRegionParameters, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " " + c.dx + " " + c.dt + " " + (c.boundary ? c.boundary : "empty"));
        // The form, host and messages live through the whole loop, so the records are emptied and
        // every field the cases vary is set again. Otherwise a case could pass on what the
        // previous one left.
        host.created.clear();
        host.items.clear();
        messages.Clear();
        form.RadioGroup2->SetItemIndex(c.geometry);
        form.RadioGroup3->SetItemIndex(1);
        form.Edit1->setText(c.x), form.Edit2->setText(c.y), form.Edit3->setText(c.z);
        form.Edit4->setText(c.dx), form.Edit7->setText(c.dt);
        (c.boundary ? form.RadioButton2 : form.RadioButton1)->setChecked(true);
        // Has to follow the radio button, which resets the list to "Adiabatic" when it becomes
        // checked.
        if (c.boundary) form.ComboBox1->setCurrentText(c.boundary);
        form.SetRegionParameters();
        // The system's text, then the field named after it.
        const std::string said = messages.Last();
        // Cuts off the field name, which differs between the refusals. When there is none, find
        // gives npos and substr keeps the whole text, so the cell warning is compared in full and
        // a silent case compares as empty.
        EXPECT_EQ(said.substr(0, said.find(" (поле «")), c.message ? c.message : "");
        // A refusal must leave the editor untouched: no region and no change of the selected cell
        // type.
        if (c.typeCell < 0) {
            EXPECT_TRUE(host.created.empty());
            EXPECT_TRUE(host.items.empty());
            continue;
        }
        // Fatal on purpose, because the next lines read created[0], which does not exist if
        // nothing was built.
        ASSERT_EQ(host.created.size(), 1u);
        EXPECT_EQ(host.created[0].TypeCell, c.typeCell);
        EXPECT_EQ(host.created[0].TypeRegion, c.boundary ? editor::kRegionWithBoundaries : editor::kRegionEmpty);
        // The radio group counts from 0 and the task dimension from 1: flat is 0 in the group and
        // 1 for the host, spatial is 1 and 2.
        EXPECT_EQ(host.created[0].TypeDimTask, c.geometry == 0 ? 1 : 2);
        EXPECT_EQ(host.items, std::vector<int>{c.item});
    }
}

TEST_F(HeatCreate, TheGasDialogRefusesTheHeatSteps) {
    editor::TCreateForm gas(host);
    // The cast gives both list elements the same pointer type, without which the loop's list would
    // not compile.
    for (editor::TCreateForm* f : {static_cast<editor::TCreateForm*>(&form), &gas}) {
        f->Edit1->setText("5"), f->Edit2->setText("5"), f->Edit3->setText("5");
        f->Edit4->setText("0.1"), f->Edit7->setText("2");
        f->SetRegionParameters();
    }
    // The one region is the heat form's, built on the first pass; the gas form's refusal adds
    // nothing.
    EXPECT_EQ(host.created.size(), 1u);
    EXPECT_EQ(messages.Last(), std::string(editor::kTooLargeTimeStep) +
                                   " (поле «Шаг dt»): dx/dt = 0.05 м/с, нужно не меньше 1000 м/с: наибольший шаг по "
                                   "времени 0.0001 с");
}

// The heat solver's explicit scheme is stable for dt up to h² / (4a) in a
// plane and h² / (6a) in a volume, a = λ / (cρ): both the new-region dialog
// and the constants dialog refuse a step past it by the field "Шаг dt".
TEST_F(HeatCreate, ATimeStepPastTheHeatSchemesBoundIsRefusedWithTheBound) {
    // With these constants a = 45 / (460 * 7800), about 1.254e-5 m²/s, so for dx = 0.01 the bound
    // is about 1.993 s in a plane and 1.329 s in a volume.
    const Extended lambda = 45, c = 460, rho = 7800, dx = 0.01;
    // The order is λ, c, ρ. The lambda refers to locals of this test while the form belongs to the
    // fixture, so the form may be asked for them only within this body.
    form.ThermalConstants = [&] { return std::array<Extended, 3>{lambda, c, rho}; };
    const Extended a = lambda / (c * rho);
    for (const int geometry : {0, 1}) {
        const Extended bound = dx * dx / (geometry == 0 ? 4 : 6) / a;
        SCOPED_TRACE(geometry);
        // One step a thousandth past the bound and one a billionth under it. The second must be
        // built, which shows that the dialog applies the bound itself and not a more cautious one.
        for (const Extended dt : {bound * Extended(1.001L), bound * Extended(1 - 1e-9L)}) {
            const bool beyond = dt > bound;
            host.created.clear();
            messages.Clear();
            form.RadioGroup2->SetItemIndex(geometry);
            form.RadioGroup3->SetItemIndex(1);
            form.Edit1->setText("40"), form.Edit2->setText("20"), form.Edit3->setText("4");
            form.Edit4->setText(platform::ToQ(platform::FloatToStr(dx)));
            // The step reaches the dialog as text, so FloatToStr must keep enough digits for the
            // step just under the bound to stay under it when read back.
            form.Edit7->setText(platform::ToQ(platform::FloatToStr(dt)));
            form.RadioButton2->setChecked(true);
            form.ComboBox1->setCurrentText("Adiabatic");
            form.SetRegionParameters();
            EXPECT_EQ(host.created.size(), beyond ? 0u : 1u);
            // Set by ConstantsRefusal to the field at fault. It starts as None so that the later
            // check for Dt cannot pass by accident.
            editor::TRegionField field = editor::TRegionField::None;
            // Puts the same two texts and the form's own rules through the constants dialog's
            // check, so both dialogs are held to one bound. The last argument is true for a
            // volume, which selects the divisor 6 instead of 4.
            const std::string constants = editor::ConstantsRefusal(
                platform::FloatToStr(dx), platform::FloatToStr(dt), form.RegionRules(), field, geometry == 1);
            // An accepted step leaves no message in the one dialog and an empty refusal from the
            // other; there is no bound in a text to read, so the rest is skipped.
            if (!beyond) {
                EXPECT_TRUE(messages.All().empty());
                EXPECT_EQ(constants, "");
                continue;
            }
            // The trailing space is part of the search text, so the number begins exactly where
            // the match ends.
            const std::string bounded = "Наибольший устойчивый шаг ";
            const std::string said = messages.Last();
            // rfind from position 0 can match only at the start, so this asks whether the message
            // begins with the refusal and the field's name.
            EXPECT_EQ(said.rfind(std::string(editor::kTooLargeTimeStep) + " (поле «Шаг dt»)", 0), 0u) << said;
            const std::size_t at = said.find(bounded);
            ASSERT_NE(at, std::string::npos) << said;
            const std::size_t from = at + bounded.size();
            // Reads the number up to the next space and compares it with the computed bound,
            // within a billionth of its size. The dialog must therefore print the bound nearly in
            // full, not rounded for show.
            EXPECT_NEAR(platform::StrToFloat(said.substr(from, said.find(' ', from) - from)), bound, bound * 1e-9);
            EXPECT_EQ(field, editor::TRegionField::Dt);
            EXPECT_NE(constants.find(bounded), std::string::npos) << constants;
        }
    }
}

// ---------------------------------------------------------------- short condition dialog

struct ShortCall {
    // The condition code, given by the fake according to which host method was called: 5 thermal
    // wall, 8 opening, 9 porosity. These are the codes Fill passes to the form, so comparing them
    // shows that the form chose the right method.
    int kind;
    // The values in the order of the host's arguments: E and Alfa for a wall, T and P for an
    // opening. Porosity has one value, and its b is recorded as 0.
    Extended a, b;
    bool New;
    int number;
    std::string name;
};

class RecordingShortHost : public editor::IShortConditionHost {
public:
    std::vector<ShortCall> calls;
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

class HeatShort : public ::testing::Test {
protected:
    testsupport::MessageCapture messages;
    RecordingShortHost host;
    TShortCondForm form{host};

    // Prepares the form for a new condition. The kind is set first and the name list is emptied
    // with SetNumberNames(0), so pressing the button reports New with number 0 and the name from
    // Edit2.
    void Fill(int kind, const char* first, const char* unit, const char* second = "") {
        form.SetTypeFullCondition(static_cast<std::uint8_t>(kind));
        form.SetNumberNames(0);
        form.SetConditionNames();
        form.Edit1->setText(first);
        form.ComboBox2->setCurrentText(unit);
        form.Edit4->setText(second);
        form.Edit2->setText("нагрев");
    }
};

// Values are converted before they reach the host: 20 °C gives 20 + 273 = 293, and 212 °F gives
// 212 * 0.56 - 17.8 + 273 = 373.92. For the opening the first field is the pressure, 1 atm =
// 101320 Pa, but the host takes the temperature first, so the two arrive swapped.
TEST_F(HeatShort, NewTemperaturesInKelvinWithNoCoefficient) {
    struct Case {
        int kind;
        const char *first, *unit, *second;
        ShortCall want;
    } cases[] = {
        {5, "350", "K", "", {5, 350, 0, true, 0, "нагрев"}},
        // The unit box counts: 20 °C is 293 K, not 20 K.
        {5, "20", "C", "", {5, 293, 0, true, 0, "нагрев"}},
        {5, "212", "F", "", {5, 212 * 0.56 - 17.8 + 273, 0, true, 0, "нагрев"}},
        // Kinds no heat command offers: as the gas editor sets them.
        {8, "1", "atm", "300", {8, 300, 101320, true, 0, "нагрев"}},
        {9, "0.4", "", "", {9, 0.4, 0, true, 0, "нагрев"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.unit);
        host.calls.clear();
        Fill(c.kind, c.first, c.unit, c.second);
        form.Button1Click();
        EXPECT_EQ(messages.Count(), 0u) << messages.Last();
        // Exactly one call for one press; fatal, since calls[0] is read next.
        ASSERT_EQ(host.calls.size(), 1u);
        const ShortCall& got = host.calls[0];
        EXPECT_EQ(got.kind, c.want.kind);
        EXPECT_NEAR(got.a, c.want.a, 1e-9);
        EXPECT_NEAR(got.b, c.want.b, 1e-6);
        EXPECT_TRUE(got.New);
        EXPECT_EQ(got.number, 0);
        EXPECT_EQ(got.name, "нагрев");
    }
    // A window asking for the gas coefficient still gets none.
    host.calls.clear();
    // Asked for before Fill sets the kind, so the request is already standing when the dialog is
    // set up.
    form.SetDifferAlfa(true);
    Fill(5, "300", "K");
    // isVisible is false for every child of a window not yet shown, so without this the next check
    // would pass whatever the form did.
    form.show();
    EXPECT_FALSE(form.GroupBox3->isVisible());
    form.Button1Click();
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].b, 0);
}

// First picks an existing condition by name, then tries inputs that must be refused. The name is
// judged before the values: "снег" is refused as unknown although 300 K is valid, while an empty
// name means a new condition, whose value and unit are then checked.
TEST_F(HeatShort, NamesAndValuesThatDoNotConvert) {
    form.SetTypeFullCondition(5);
    form.SetNumberNames(3);
    // Entries count from 1, and each name goes with the condition number at the same index. "печь"
    // stands at 1 and 3 to show which of two equal names is taken.
    form.Names[1] = "печь", form.NumberConditions[1] = 1;
    form.Names[2] = "лед", form.NumberConditions[2] = 2;
    form.Names[3] = "печь", form.NumberConditions[3] = 3;
    form.SetConditionNames();
    form.ComboBox1->setEditText("печь");
    // No temperature is entered: for a condition that already exists, its number and New = false
    // are what matter.
    form.Button1Click();
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].kind, 5);
    EXPECT_FALSE(host.calls[0].New);
    EXPECT_EQ(host.calls[0].number, 3);  // the later entry

    struct Case {
        const char *name, *first, *unit, *message;
    } bad[] = {
        {"снег", "300", "K", "Неправильное имя граничного условия"},
        {"", "горячо", "K", "Неправильно заданы данные (поле «T»)"},
        {"", "", "K", "Неправильно заданы данные (поле «T»)"},
        {"", "300", "R", "Неправильно заданы данные (поле «единица T»)"},
        {"", "-300", "C", "Неправильно заданы данные (поле «T»): температура в K = -27: нужно значение больше 0 K"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(std::string(c.first) + " " + c.unit);
        host.calls.clear();
        messages.Clear();
        form.ComboBox1->setEditText(c.name);
        form.Edit1->setText(c.first);
        form.ComboBox2->setCurrentText(c.unit);
        form.Button1Click();
        EXPECT_EQ(messages.Last(), c.message);
        // A refusal shows its message and makes no host call, so no half-read condition reaches
        // the editor.
        EXPECT_TRUE(host.calls.empty());
    }
}

// ---------------------------------------------------------------- lists and words

TEST(HeatSelectionDialogs, NamesAndCodes) {
    // The editor's selection dialogs and the solver's cell type form must offer the same names, so
    // the two lists are compared directly.
    const editor::TSelectionTypeNames& heat = editor_geometry::HeatGeometrySelectionTypes();
    EXPECT_EQ(heat.Names(), solver_heat::HeatCellTypeNames());
    EXPECT_EQ(heat.ReplaceNames,
              (std::vector<std::string>{"Solid body", "Adiabatic", "Temperature", "Heat flow", "Temp Alfa"}));
    // The codes do not follow the order of the list: "Temperature" comes before "Heat flow" there
    // but has code 5 against 4. A position in the list must not be used as a code.
    struct Case {
        const char* name;
        int code;
    } cases[] = {{"Solid body", 0}, {"Adiabatic", 1}, {"Heat flow", 4}, {"Temperature", 5}, {"Temp Alfa", 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(heat.ReplaceCode(c.name), c.code) << c.name;
        // An adiabatic cell takes no condition.
        EXPECT_EQ(heat.ConditionCode(c.name), c.code == 1 ? std::nullopt : std::optional(c.code));
    }
    // An unknown name gives no code at all, rather than falling back to the solid body's 0.
    EXPECT_EQ(heat.ConditionCode("Gas"), std::nullopt);
}

TEST(HeatCellCount, ReportsTheKindsPresentInHeatWords) {
    using editor_geometry::CellCountReport;
    // Counts not named in the initializer are zero, and a kind with none gets no line. The
    // counters keep their gas names while the words are heat's: Gas is counted as solid body, Wall
    // as Adiabatic, ThermalWall as Temperature, Outlet as Temp Alfa.
    EXPECT_EQ(CellCountReport({.Gas = 64, .Wall = 28, .ThermalWall = 4, .Outlet = 2}, HeatCellCountWords()),
              (std::vector<std::string>{"Задача теплопроводности", "  ячейки твердого тела 64", "  граничные ячейки",
                                        "    Adiabatic 28", "    Temperature 4", "    Temp Alfa 2"}));
    // Covers the remaining heat kind, Inlet as "Heat flow", and Porosity, which is still reported
    // under its own name if such cells are present.
    EXPECT_EQ(CellCountReport({.Gas = 1, .Inlet = 3, .Porosity = 1}, HeatCellCountWords()),
              (std::vector<std::string>{"Задача теплопроводности", "  ячейки твердого тела 1", "  граничные ячейки",
                                        "    Heat flow 3", "    Porosity 1"}));
}

// ---------------------------------------------------------------- layout

TEST(HeatDialogLayout, EveryTextFitsAndNothingIsCut) {
    RecordingCreateHost createHost;
    RecordingShortHost shortHost;
    TCreateForm create(createHost);
    // Checked so that the list of boundary kinds is enabled and looked at in its working state.
    create.RadioButton2->setChecked(true);
    TShortCondForm shortForm(shortHost);
    // The list type is spelled out because the two pointers have different types, from which it
    // could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{&create, &shortForm}) {
        // Shown first, because Qt settles sizes and positions when a window is shown and the
        // checks read that geometry.
        w->show();
        for (const std::string& f : testsupport::LayoutFailures(*w)) ADD_FAILURE() << f;
        for (const std::string& f : testsupport::ControlsOutside(*w)) ADD_FAILURE() << f;
        w->hide();
    }
}

}  // namespace
}  // namespace editor_geometry_heat
