// The gas geometry editor's condition commands offscreen: conditions given
// to drawn shapes through the dialogs on flat and spatial regions, the
// selection commands with this editor's type names, the initial state, the
// condition table and the region's 3-D view; and the seams its heat
// variant replaces, each taken by a test-only window.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "editor-geometry/control/CellEditing.h"
#include "editor-geometry/control/GeometrySelectionTypes.h"
#include "editor/dialogs/ConditionForms.h"
#include "editor/dialogs/EditorDialogs.h"
#include "editor/views/EditorDvigFormUnit.h"
#include "editor/window/Unit1Conditions.h"
#include "solver/dialogs/CalcDialogs.h"
#include "solver/dialogs/ConditionDialogs.h"
#include "tests/editor-geometry/window/GeometryWindowFixture.h"
#include "tests/support/WindowPlacementCheck.h"

namespace {

using editor::testing::When;
using editor_geometry::testing::GeometryWindowTest;
namespace ed = editor;

std::string Text(const QString& s) { return s.toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A flow condition with these values and name, through the dialog.
void AnswerFlow(const std::string& u, const std::string& name = "", std::string* caption = nullptr) {
    When<solver::TInletCondForm>([=](solver::TInletCondForm& f) {
        if (caption) *caption = Text(f.windowTitle());
        f.RadioGroup1->SetItemIndex(0);
        f.Edit1->setText(Q(u));
        for (QLineEdit* e : {f.Edit2, f.Edit3}) e->setText("0");
        f.Edit4->setText("300");
        f.Edit5->setText("101320");
        f.Edit6->setText("1.2");
        f.Edit7->setText(Q(name));
        f.Button1->click();
    });
}

// A short condition (opening, porosity, thermal wall) with its first value.
void AnswerShort(const std::string& first, const std::string& name = "") {
    When<ed::TShortCondForm>([=](ed::TShortCondForm& f) {
        f.Edit1->setText(Q(first));
        f.Edit4->setText("290");
        f.Edit2->setText(Q(name));
        f.Button1->click();
    });
}

// A name of the list, through the dialog.
void ChooseFlowName(const std::string& name) {
    When<solver::TInletCondForm>([=](solver::TInletCondForm& f) {
        f.ComboBox1->setCurrentText(Q(name));
        f.Button1->click();
    });
}

class GeometryConditions : public GeometryWindowTest {
protected:
    // A 20 by 20 region, flat or five layers deep, with its wall shell.
    void Start(int nz) {
        OpenGeometry();
        CreateThroughDialog({.X = "20", .Y = "20", .Z = std::to_string(nz)});
        ASSERT_TRUE(form->Loaded()) << messages.Last();
        form->Edit(5)->setText("1");
    }
    ed::TRegionBase& R() { return *form->Region; }
    void Paint(std::uint8_t type, int x1, int x2, int y1, int y2, int z1, int z2) {
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y)
                for (int z = z1; z <= z2; ++z) R().Pole.TypeCell(x, y, z) = type;
    }
    int Count(int type, int number) {
        int n = 0;
        for (int z = 1; z <= R().Nz; ++z)
            for (int y = 1; y <= R().Ny; ++y)
                for (int x = 1; x <= R().Nx; ++x)
                    n += R().Pole.TypeCell(x, y, z) == type && R().Pole.NumberCondition(x, y, z) == number;
        return n;
    }
    void ShowSection(int section, int num) {
        form->Edit(section - 7)->setText(QString::number(num));
        if (section == 8) form->ShowXSection();
        if (section == 9) form->ShowYSection();
        if (section == 10) form->ShowZSection();
        ASSERT_EQ(form->GraphSection->Section, section);
        ASSERT_EQ(form->GraphSection->SectionNum, num);
    }
};

// ---------------------------------------------------------------- shapes

TEST_F(GeometryConditions, EachSetterGivesItsConditionToTheCellsOfItsTypeTheToolDrew) {
    struct Case {
        const char* what;
        int nz, section, num;
        std::uint8_t type;
        int box[6];  // the cells of the type: x1, x2, y1, y2, z1, z2
        int tool, circle;
        int x1, x2, y1, y2;
        const char* depth;
        int stamped;
        int probe[3];  // a cell that must carry the condition
    };
    const Case cases[] = {
        {"inlet column, vertical line", 1, 10, 1, ed::kInletCell, {1, 1, 2, 19, 1, 1}, 220, 58, 1, 1, 5, 9, "1", 18, {1, 2, 1}},
        {"outlet band, vertical band", 1, 10, 1, ed::kOutletCell, {19, 20, 2, 19, 1, 1}, 220, 58, 19, 20, 3, 3, "1", 36, {19, 19, 1}},
        {"opening row, horizontal line", 1, 10, 1, ed::kOpeningCell, {2, 19, 20, 20, 1, 1}, 221, 58, 4, 4, 20, 20, "1", 18, {2, 20, 1}},
        {"gas disc from its centre", 1, 10, 1, ed::kGasCell, {2, 19, 2, 19, 1, 1}, 35, 58, 10, 10, 10, 13, "1", 25, {10, 8, 1}},
        {"gas disc from its rim", 1, 10, 1, ed::kGasCell, {2, 19, 2, 19, 1, 1}, 35, 59, 10, 10, 10, 13, "1", 25, {10, 15, 1}},
        {"porous block, fill in the section", 1, 10, 1, ed::kPorosityCell, {5, 8, 5, 7, 1, 1}, 239, 58, 6, 6, 6, 6, "1", 12, {8, 7, 1}},
        {"thermal wall ring, empty rectangle", 1, 10, 1, ed::kThermalWallCell, {3, 9, 3, 9, 1, 1}, 18, 58, 3, 9, 3, 9, "1", 24, {9, 3, 1}},
        // Spatial: a y plane shows x across and z up; the depth runs along y.
        {"inlet face, column of a y plane", 5, 9, 4, ed::kInletCell, {1, 1, 1, 20, 1, 5}, 220, 58, 1, 1, 1, 1, "1", 5, {1, 4, 5}},
        {"inlet face three deep", 5, 9, 4, ed::kInletCell, {1, 1, 1, 20, 1, 5}, 220, 58, 1, 1, 1, 1, "3", 15, {1, 6, 1}},
        {"outlet line across an x plane", 5, 8, 20, ed::kOutletCell, {20, 20, 1, 20, 1, 5}, 16, 58, 2, 6, 3, 3, "1", 5, {20, 6, 3}},
        {"gas sphere", 5, 10, 3, ed::kGasCell, {2, 19, 2, 19, 2, 4}, 38, 58, 10, 10, 10, 12, "1", 0, {10, 10, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        Start(c.nz);
        if (c.section != 10 || c.num != 1) ShowSection(c.section, c.num);
        Paint(c.type, c.box[0], c.box[1], c.box[2], c.box[3], c.box[4], c.box[5]);
        form->Edit(5)->setText(c.depth);
        form->TypeMouse = c.tool;
        form->TypeSetCircle = c.circle;
        const bool flow = c.type == ed::kGasCell || c.type == ed::kInletCell || c.type == ed::kOutletCell;
        if (flow)
            AnswerFlow("5");
        else
            AnswerShort("0.5");
        form->EditConditions(10, 10, c.x1, c.x2, c.y1, c.y2);
        EXPECT_EQ(messages.Count(), 0u) << messages.Last();
        EXPECT_EQ(R().Pole.NumberCondition(c.probe[0], c.probe[1], c.probe[2]), 1);
        if (c.stamped > 0) {
            EXPECT_EQ(Count(c.type, 1), c.stamped);
        }
        // One new condition, no name.
        EXPECT_EQ(ed::ConditionCount(R(), c.type), 1);
        EXPECT_TRUE(ed::NamedConditions(R(), c.type).empty());
        CloseGeometry();
    }
}

TEST_F(GeometryConditions, NumbersFollowTheListNamesPointAtThemAndUndoTakesAShapeBack) {
    Start(1);
    Paint(ed::kInletCell, 1, 1, 2, 19, 1, 1);
    form->TypeMouse = 220;
    AnswerFlow("5");
    form->EditConditions(10, 10, 1, 1, 2, 2);
    // The second, named, takes number 2 on the lower half of the column.
    form->TypeMouse = 16;
    AnswerFlow("7", "in7");
    form->EditConditions(10, 10, 1, 1, 2, 9);
    EXPECT_EQ(R().NumInletCond, 2);
    ASSERT_EQ(R().NumInletNames, 1);
    EXPECT_EQ(R().InletNames[1].Name, "in7");
    EXPECT_EQ(R().InletNames[1].NumberCondition, 2);
    EXPECT_EQ(Count(ed::kInletCell, 2), 8);
    EXPECT_EQ(Count(ed::kInletCell, 1), 10);
    EXPECT_DOUBLE_EQ(static_cast<double>(R().InletConditions[2].U), 7);
    // Undo restores the numbers the line replaced; a second one repeats it.
    form->UndoLastCommand();
    EXPECT_EQ(Count(ed::kInletCell, 1), 18);
    form->UndoLastCommand();
    EXPECT_EQ(Count(ed::kInletCell, 2), 8);
    // The name chosen: no new entry, its number on the shape.
    form->TypeMouse = 220;
    ChooseFlowName("in7");
    form->EditConditions(10, 10, 1, 1, 5, 5);
    EXPECT_EQ(R().NumInletCond, 2);
    EXPECT_EQ(Count(ed::kInletCell, 2), 18);
    // Values that do not convert and names the list lacks: the dialogs'
    // messages, no condition and no cell changed.
    Paint(ed::kOpeningCell, 2, 19, 20, 20, 1, 1);
    form->TypeMouse = 221;
    AnswerShort("abc");
    form->EditConditions(10, 10, 4, 4, 20, 20);
    EXPECT_EQ(messages.Last().rfind("Неправильно заданы данные", 0), 0u) << messages.Last();
    form->TypeMouse = 220;
    ChooseFlowName("nobody");
    form->EditConditions(10, 10, 1, 1, 5, 5);
    EXPECT_EQ(messages.Last(), "Неправильное имя граничного условия");
    EXPECT_EQ(R().NumOpeningCond, 0);
    EXPECT_EQ(R().NumInletCond, 2);
    EXPECT_EQ(Count(ed::kInletCell, 2), 18);
    EXPECT_EQ(Count(ed::kOpeningCell, 0), 18);
}

TEST_F(GeometryConditions, AShapeThatReachesNoCellOfItsKindSaysSoBeforeAnyDialog) {
    Start(5);
    Paint(ed::kInletCell, 1, 1, 1, 20, 1, 5);
    Paint(ed::kOpeningCell, 20, 20, 1, 20, 1, 5);
    struct Case {
        const char* what;
        int tool, x;
    };
    // The fill in space reaches gas and thermal walls only; the cone and the
    // pyramid no condition at all.
    const Case cases[] = {{"inlet, fill in space", 303, 1},
                          {"opening, fill in space", 303, 20},
                          {"inlet, cone", 301, 1},
                          {"inlet, pyramid", 302, 1}};
    // A dialog opened would be taken by the watcher; the probe takes it last.
    static std::vector<std::string> opened;
    opened.clear();
    When<QDialog>([](QDialog& d) {
        if (d.objectName() != "probe") opened.push_back(d.objectName().toStdString());
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        form->TypeMouse = c.tool;
        form->EditConditions(10, 10, c.x, c.x, 2, 2);
        EXPECT_EQ(messages.Last(), ed::kUnstampableMessage);
    }
    QDialog probe;
    probe.setObjectName("probe");
    probe.exec();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(R().NumInletCond, 0);
    EXPECT_EQ(R().NumOpeningCond, 0);
    // Different types at the two ends: the uncertainty.
    form->TypeMouse = 16;
    form->EditConditions(10, 10, 1, 5, 2, 2);
    EXPECT_EQ(messages.Last(), "Неопределенность в типе ячеек, в которых задаются ГУ");
}

// ---------------------------------------------------------------- selection

TEST_F(GeometryConditions, TheSelectionCommandsSpeakThisEditorsTypeNames) {
    Start(1);
    // Fixing offers every kind in the cell type dialog's order.
    std::vector<std::string> listed;
    When<solver::TTpCellForm>([&listed](solver::TTpCellForm& t) {
        for (int i = 0; i < t.ComboBox1->count(); ++i) listed.push_back(Text(t.ComboBox1->itemText(i)));
        t.ComboBox1->setCurrentText("Wall");
        t.Button1->click();
    });
    form->EditChoiseRectangleFixCellsType(1, 20, 1, 1);
    EXPECT_EQ(listed, (std::vector<std::string>{"Gas", "Wall", "Inlet", "Thermal wall", "Outlet", "Inlet/Outlet",
                                                 "Opening", "Porosity"}));
    for (int x = 1; x <= 20; ++x) EXPECT_TRUE(R().Pole.fixed(x, 1, 1)) << x;
    EXPECT_FALSE(R().Pole.fixed(5, 5, 1));
    // The replacement lists in theirs, the second with an empty item; walls
    // of the rectangle become inlets (the fixed row keeps its walls).
    std::vector<std::string> from, to;
    When<ed::TTpCellForm2>([&](ed::TTpCellForm2& f) {
        for (int i = 0; i < f.ComboBox1->count(); ++i) from.push_back(Text(f.ComboBox1->itemText(i)));
        for (int i = 0; i < f.ComboBox2->count(); ++i) to.push_back(Text(f.ComboBox2->itemText(i)));
        f.ComboBox1->setCurrentText("Wall");
        f.ComboBox2->setCurrentText("Inlet");
        f.Button1->click();
    });
    form->EditChoiseRectangleBoundaryOperation(1, 1, 1, 20, false);
    const std::vector<std::string> names = {"Gas",    "Wall",         "Thermal wall", "Inlet",
                                            "Outlet", "Inlet/Outlet", "Opening",      "Porosity"};
    EXPECT_EQ(from, names);
    std::vector<std::string> withEmpty = names;
    withEmpty.push_back("");
    EXPECT_EQ(to, withEmpty);
    EXPECT_EQ(Count(ed::kInletCell, 0), 19);
    EXPECT_EQ(R().Pole.TypeCell(1, 1, 1), ed::kWallCell);
    EXPECT_EQ(R().Pole.TypeCell(2, 2, 1), ed::kGasCell);
    // Conditions: "Wall" is listed and refused.
    When<solver::TTpCellForm>([](solver::TTpCellForm& t) {
        t.ComboBox1->setCurrentText("Wall");
        t.Button1->click();
    });
    form->EditChoiseRectangleConditions(10, 10, 1, 20, 1, 20, false);
    EXPECT_EQ(messages.Last(), "Задан неверный тип ячеек");
    EXPECT_EQ(R().NumInletCond, 0);
    // Inlets of the rectangle, marked ones only: the condition reaches the
    // two marked inlets.
    Form().ChooseMarking3D(true);
    R().Pole.marked(1, 5, 1) = R().Pole.marked(1, 6, 1) = true;
    When<solver::TTpCellForm>([](solver::TTpCellForm& t) {
        t.ComboBox1->setCurrentText("Inlet");
        t.Button1->click();
    });
    std::string caption;
    AnswerFlow("3", "", &caption);
    form->EditChoiseRectangleConditions(10, 10, 1, 20, 1, 20, true);
    EXPECT_EQ(caption, "Граничные условия");
    EXPECT_EQ(Count(ed::kInletCell, 1), 2);
    EXPECT_EQ(R().Pole.NumberCondition(1, 5, 1), 1);
}

// ---------------------------------------------------------------- the initial state

TEST_F(GeometryConditions, TheInitialStateDialogOffersTheGasNamesAndWritesEntryZero) {
    Start(1);
    // A named gas condition and a named inlet one; the inlet's dialog was
    // the last to be given names.
    form->TypeMouse = 35;
    AnswerFlow("4", "calm");
    form->EditConditions(10, 10, 10, 10, 10, 12);
    Paint(ed::kInletCell, 1, 1, 2, 19, 1, 1);
    form->TypeMouse = 220;
    AnswerFlow("9", "jet");
    form->EditConditions(10, 10, 1, 1, 3, 3);
    form->TypeMouse = 220;
    bool offered = false;
    When<solver::TInletCondForm>([&offered](solver::TInletCondForm& f) { offered = true; f.reject(); });
    form->EditConditions(10, 10, 1, 1, 3, 3);
    ASSERT_TRUE(offered);
    std::vector<std::string> names;
    std::string caption;
    When<solver::TInletCondForm>([&](solver::TInletCondForm& f) {
        caption = Text(f.windowTitle());
        for (int i = 0; i < f.ComboBox1->count(); ++i) names.push_back(Text(f.ComboBox1->itemText(i)));
        EXPECT_EQ(f.TypeFullConditionPublic(), 100);
        f.ComboBox1->setCurrentText("calm");
        f.Button1->click();
    });
    ASSERT_TRUE(form->MenuItem("N15")->isEnabled());
    form->MenuItem("N15")->trigger();
    EXPECT_EQ(caption, "Начальные условия");
    EXPECT_EQ(names, std::vector<std::string>{"calm"});
    EXPECT_DOUBLE_EQ(static_cast<double>(R().SimpleConditions[0].U), 4);
    // New values under a name: entry 0, and a gas name pointing at 0.
    AnswerFlow("2", "start");
    Form().ShowInitialConditionDialog();
    EXPECT_DOUBLE_EQ(static_cast<double>(R().SimpleConditions[0].U), 2);
    EXPECT_EQ(R().NumSimpleCond, 1);
    ASSERT_EQ(R().NumSimpleNames, 2);
    EXPECT_EQ(R().SimpleNames[2].Name, "start");
    EXPECT_EQ(R().SimpleNames[2].NumberCondition, 0);
    // A value that does not convert: the dialog's message, nothing stored.
    AnswerFlow("fast");
    Form().ShowInitialConditionDialog();
    EXPECT_EQ(messages.Last(), "Неправильно заданы данные (поле «Vx»)");
    EXPECT_DOUBLE_EQ(static_cast<double>(R().SimpleConditions[0].U), 2);
    // No cell changed by any of this.
    EXPECT_EQ(Count(ed::kGasCell, 1), 9);
}

// ---------------------------------------------------------------- the condition table

TEST_F(GeometryConditions, TheConditionTableShowsEditsAndStoresARecordOnlyWhole) {
    Start(1);
    Paint(ed::kInletCell, 1, 1, 2, 19, 1, 1);
    Paint(ed::kThermalWallCell, 20, 20, 2, 19, 1, 1);
    form->TypeMouse = 220;
    AnswerFlow("5", "in5");
    form->EditConditions(10, 10, 1, 1, 2, 2);
    When<ed::TShortCondForm>([](ed::TShortCondForm& f) {
        f.Edit1->setText("350");
        f.Edit2->setText("hot");
        f.Button1->click();
    });
    form->EditConditions(10, 10, 20, 20, 2, 2);
    ASSERT_EQ(R().NumThermalWallNames, 1);
    const ed::TFullCondition before = R().InletConditions[1];
    const ed::TFullCondition initial = R().SimpleConditions[0];

    struct Step {
        const char* kind;
        const char* name;
        std::vector<std::pair<int, const char*>> edits;  // row, text
        std::vector<std::string> rows;                   // column 0 shown
        const char* message;                             // "" none
    };
    std::vector<std::string> shownValues;
    When<ed::TChangeBoundCondForm>([&](ed::TChangeBoundCondForm& f) {
        const auto choose = [&f](const char* kind, const char* name) {
            f.ComboBox1->setCurrentText(kind);
            f.KindChosen();
            f.ComboBox2->setCurrentText(name);
            f.NameChosen();
        };
        choose("Thermal wall", "hot");
        ASSERT_EQ(f.StringGrid1->rowCount(), 2);
        EXPECT_EQ(Text(f.StringGrid1->item(0, 0)->text()), "T");
        EXPECT_EQ(Text(f.StringGrid1->item(1, 0)->text()), "Alfa");
        EXPECT_EQ(Text(f.StringGrid1->item(0, 1)->text()), "350");
        choose("Inlet", "in5");
        ASSERT_EQ(f.StringGrid1->rowCount(), 6);
        for (int r = 0; r < 6; ++r) shownValues.push_back(Text(f.StringGrid1->item(r, 1)->text()));
        // U and V edited, W no number: nothing stored, the row named.
        f.StringGrid1->item(0, 1)->setText("11");
        f.StringGrid1->item(1, 1)->setText("12");
        f.StringGrid1->item(2, 1)->setText("abc");
        f.Button1->click();
        EXPECT_EQ(messages.Last(), "Неправильно заданы данные (строка «W»)");
        EXPECT_DOUBLE_EQ(static_cast<double>(R().InletConditions[1].U), static_cast<double>(before.U));
        EXPECT_DOUBLE_EQ(static_cast<double>(R().InletConditions[1].V), static_cast<double>(before.V));
        f.StringGrid1->item(2, 1)->setText("0");
        f.StringGrid1->item(3, 1)->setText("300.5");
        f.Button1->click();
        f.reject();
    });
    form->MenuItem("N50")->trigger();
    // An inlet given by velocity and temperature keeps no pressure or density.
    EXPECT_EQ(shownValues, (std::vector<std::string>{"5", "0", "0", "300", "0", "0"}));
    EXPECT_DOUBLE_EQ(static_cast<double>(R().InletConditions[1].U), 11);
    EXPECT_DOUBLE_EQ(static_cast<double>(R().InletConditions[1].V), 12);
    EXPECT_DOUBLE_EQ(static_cast<double>(R().InletConditions[1].E), 300.5);
    // Opened again: kind and name empty, and "Установить" with the gas kind
    // but no name leaves the initial state alone.
    When<ed::TChangeBoundCondForm>([&](ed::TChangeBoundCondForm& f) {
        EXPECT_TRUE(f.ComboBox1->currentText().isEmpty());
        EXPECT_TRUE(f.ComboBox2->currentText().isEmpty());
        EXPECT_EQ(f.StringGrid1->rowCount(), 0);
        f.Button1->click();
        // A kind typed that is none of the list's shows no rows either.
        f.ComboBox1->setCurrentText("Walls");
        f.KindChosen();
        EXPECT_EQ(f.StringGrid1->rowCount(), 0);
        f.ComboBox1->setCurrentText("Gas");
        f.KindChosen();
        for (int r = 0; r < 6; ++r) f.StringGrid1->item(r, 1)->setText("1");
        f.Button1->click();
        f.reject();
    });
    messages.Clear();
    form->MenuItem("N50")->trigger();
    EXPECT_GE(messages.Count(), 1u);
    EXPECT_DOUBLE_EQ(static_cast<double>(R().SimpleConditions[0].U), static_cast<double>(initial.U));
    EXPECT_DOUBLE_EQ(static_cast<double>(R().SimpleConditions[0].E), static_cast<double>(initial.E));
}

// ---------------------------------------------------------------- the 3-D view

TEST_F(GeometryConditions, TheRegionViewShowsTheArrowsOfGasInletAndOutletConditions) {
    Start(5);
    Paint(ed::kInletCell, 1, 1, 2, 19, 2, 4);
    Paint(ed::kOutletCell, 20, 20, 2, 19, 2, 4);
    Paint(ed::kOpeningCell, 2, 19, 1, 1, 2, 4);
    ShowSection(8, 1);
    form->Edit(5)->setText("1");
    // Inlets at 10 m/s on one column of the x = 1 plane (z 2..4 at y 5).
    form->TypeMouse = 220;
    AnswerFlow("10");
    form->EditConditions(10, 10, 5, 5, 2, 2);
    ASSERT_EQ(Count(ed::kInletCell, 1), 3);
    // Outlet at exactly the threshold: no arrow; an opening never has one.
    ShowSection(8, 20);
    AnswerFlow("0.1");
    form->EditConditions(10, 10, 5, 5, 2, 2);
    ASSERT_EQ(Count(ed::kOutletCell, 1), 3);
    ed::TEditorDvigForm& v = *form->EditorDvigForm();
    form->ToolButton(31)->click();
    ASSERT_TRUE(form->Form3D_Visible);
    EXPECT_EQ(v.NumberAddLines[3], 3);
    for (int n = 1; n <= v.NumberAddLines[3]; ++n) {
        const common::TPoint3D a = v.AdditionalPoints[3][static_cast<std::size_t>(2 * n - 1)];
        const common::TPoint3D b = v.AdditionalPoints[3][static_cast<std::size_t>(2 * n)];
        // 0.4 of a cell per m/s along x, from the centre of an x = 1 cell.
        EXPECT_EQ(b.x - a.x, 40);
        EXPECT_EQ(b.y, a.y);
        EXPECT_EQ(b.z, a.z);
        EXPECT_EQ(a.x, static_cast<int>(platform::Round(5 - v.CenterCoordinate_X)));
    }
    const int faces = v.NumberFigurRectangles();
    EXPECT_GT(faces, 0);
    // Walls, inlets and openings alike: filled grey faces, lighter across y.
    int acrossY = 0;
    for (int n = 1; n <= faces; ++n) {
        const common::TRectangle3D& f = v.Rectangles[static_cast<std::size_t>(n)];
        EXPECT_FALSE(f.rectfon) << n;
        const bool y = v.Points[static_cast<std::size_t>(f.p1)].y == v.Points[static_cast<std::size_t>(f.p3)].y;
        EXPECT_EQ(f.color, y ? platform::RGBToColor(120, 120, 120) : platform::RGBToColor(100, 100, 100)) << n;
        acrossY += y;
    }
    EXPECT_GT(acrossY, 0);
    EXPECT_LT(acrossY, faces);
    // Just above the threshold the outlets join; the view follows the
    // condition command while open.
    R().OutletConditions[1].U = 0.1001;
    form->Refresh3DVectors();
    EXPECT_EQ(v.NumberAddLines[3], 6);
    Settle(20);
    testsupport::SaveScreenshot(v.grab().toImage(), "geometry-region-view");
    // A second opening only raises the view: the figure is not rebuilt.
    Paint(ed::kWallCell, 10, 10, 10, 10, 3, 3);
    form->ToolButton(31)->click();
    EXPECT_EQ(v.NumberFigurRectangles(), faces);
    // A default initial velocity puts an arrow on every gas cell.
    v.close();
    EXPECT_FALSE(form->Form3D_Visible);
    R().SimpleConditions[0].W = 1;
    form->ToolButton(31)->click();
    EXPECT_EQ(v.NumberAddLines[3], 6 + Count(ed::kGasCell, 0));
    EXPECT_NE(v.NumberFigurRectangles(), faces);
    v.close();
}

// ---------------------------------------------------------------- seams of the heat variant

// The heat editor's selection types, as its window gives them.
class THeatTypesForm : public editor_geometry::TForm1 {
protected:
    ed::TEditorWindowData WindowData() const override {
        ed::TEditorWindowData d = editor_geometry::GeometryWindowData();
        d.SelectionTypes = &editor_geometry::HeatGeometrySelectionTypes();
        return d;
    }
    const ed::TCellTypeTable& CellTypeTable() const override { return editor_geometry::HeatGeometryCellTypes(); }
};

// Opens a condition dialog of its own for the shapes of the condition mode
// and keeps thermal constants of its own.
class TOwnConditionsForm : public editor_geometry::TForm1 {
public:
    std::vector<std::array<int, 4>> Shapes;
    std::vector<Extended> Constants;
    void EditConditions(int, int, int x1, int x2, int y1, int y2) override { Shapes.push_back({x1, x2, y1, y2}); }
    void SetTermalCoeffitionts(Extended a, Extended b, bool) override { Constants = {a, b}; }
};

class GeometryConditionSeams : public GeometryConditions {
protected:
    template <class Form>
    void OpenVariant() {
        form = std::make_unique<Form>();
        form->Initialise();
        windows = std::make_unique<ed::TEditorProgramWindows>(*form);
        form->resize(1000, 700);
        form->show();
        Settle(20);
        CreateThroughDialog({.X = "20", .Y = "20", .Z = "1"});
        ASSERT_TRUE(form->Loaded());
    }
};

TEST_F(GeometryConditionSeams, TheSelectionTypeNamesAreTheWindowsData) {
    OpenVariant<THeatTypesForm>();
    std::vector<std::string> listed;
    When<solver::TTpCellForm>([&listed](solver::TTpCellForm& t) {
        for (int i = 0; i < t.ComboBox1->count(); ++i) listed.push_back(Text(t.ComboBox1->itemText(i)));
        t.ComboBox1->setCurrentText("Adiabatic");
        t.Button1->click();
    });
    form->EditChoiseRectangleConditions(10, 10, 1, 20, 1, 20, false);
    EXPECT_EQ(listed, (std::vector<std::string>{"Solid body", "Adiabatic", "Heat flow", "Temperature", "Temp Alfa"}));
    EXPECT_EQ(messages.Last(), "Задан неверный тип ячеек");
    std::vector<std::string> from;
    When<ed::TTpCellForm2>([&from](ed::TTpCellForm2& f) {
        for (int i = 0; i < f.ComboBox1->count(); ++i) from.push_back(Text(f.ComboBox1->itemText(i)));
        f.ComboBox1->setCurrentText("Adiabatic");
        f.ComboBox2->setCurrentText("Temperature");
        f.Button1->click();
    });
    form->EditChoiseRectangleBoundaryOperation(1, 20, 1, 1, false);
    EXPECT_EQ(from, (std::vector<std::string>{"Solid body", "Adiabatic", "Temperature", "Heat flow", "Temp Alfa"}));
    // Code 1 (its walls) replaced in the bottom row by code 5.
    EXPECT_EQ(R().Pole.TypeCell(5, 1, 1), ed::kThermalWallCell);
}

TEST_F(GeometryConditionSeams, TheConditionModesReleaseAndTheConstantsDialogReachTheVariant) {
    OpenVariant<TOwnConditionsForm>();
    auto& f = static_cast<TOwnConditionsForm&>(*form);
    f.TypeEdit = 34;
    f.TypeMouse = 16;
    const int c = form->GraphSection->Coeffitiont;
    const int x1 = 2 * c + c / 2, y1 = form->PaintBox1->height() - 3 * c - c / 2;
    form->PaintBox1MouseDown(Qt::LeftButton, x1, y1);
    form->PaintBox1MouseUp(Qt::LeftButton, x1 + 4 * c, y1);
    ASSERT_EQ(f.Shapes.size(), 1u);
    EXPECT_EQ(f.Shapes[0][1] - f.Shapes[0][0], 4);
    EXPECT_EQ(f.Shapes[0][2], f.Shapes[0][3]);
    OnModal([](QDialog& d) {
        auto& t = dynamic_cast<solver::TTemperatureConstForm&>(d);
        t.Edit2->setText("0.5");
        t.Button1->click();
    });
    form->MenuItem("N22")->trigger();
    ASSERT_EQ(f.Constants.size(), 2u);
    EXPECT_DOUBLE_EQ(static_cast<double>(f.Constants[1]), 0.5);
}

}  // namespace
