// The Set…Condition family: numbering, names, stamping by tool, refusals;
// the editing dialog's rows and the short dialog's units.
#include <gtest/gtest.h>

#include "PaintingFixture.h"
#include "tests/support/TestSupport.h"
#include "editor/control/ConditionCommands.h"

namespace {

using namespace editor;

// These tests drive the commands that create a condition, or reuse one by number, and stamp that
// number on the cells a shape covers. A test picks the tool, fills Shape, calls a command and then
// looks at the region's lists, the cells' numbers and the captured messages. The commands work on
// the fixture's own region and painter, so painting and stamping see the same cells. The later
// tests use free functions instead, which edit stored values in place or convert units.
class Conditions : public painting_test::Painting {
protected:
    TConditionCommands commands{region, painter};
    testsupport::MessageCapture messages;
    int redraws = 0;
    void SetUp() override {
        // All cells start as inlet cells because a command stamps only cells of its own kind.
        Make(8, 6, 1, kInletCell);
        commands.Redraw = [this] { ++redraws; };
        Tool(kToolLine);
    }
    void Tool(int t) {
        ctx.TypeMouse = t;
        Apply();
    }
};

TEST_F(Conditions, EqualValuesMakeNewConditionsAndTheLastEqualNameWins) {
    // Shape holds both x bounds and then both y bounds: here columns 1 to 3 of row 2.
    commands.Shape = {1, 3, 2, 2};
    commands.SetInletCondition(10, 0, 0, 300, 0, 0, true, 0, "вход");
    commands.SetInletCondition(10, 0, 0, 300, 0, 0, true, 0, "вход");
    EXPECT_EQ(region.NumInletCond, 2);
    // Slot 0 is not counted as a condition, so two conditions make a list of three and numbers
    // start at 1.
    EXPECT_EQ(region.InletConditions.size(), 3u);
    EXPECT_EQ(region.NumInletNames, 2);
    EXPECT_EQ(region.InletNames[2], (TConditionName{"вход", 2}));
    // Equal values are not merged: the second call gets number 2 and overwrites the 1 its cells
    // had.
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(region.Pole.NumberCondition(x, 2, 1), 2);
    EXPECT_EQ(region.Pole.NumberCondition(4, 2, 1), 0);
    EXPECT_EQ(redraws, 2);
    // Reusing condition 1 by number stamps it and adds nothing.
    commands.Shape = {5, 5, 1, 6};
    // With false in the "new" place, the number that follows selects a stored condition.
    commands.SetInletCondition(0, 0, 0, 0, 0, 0, false, 1, "");
    EXPECT_EQ(region.NumInletCond, 2);
    EXPECT_EQ(region.Pole.NumberCondition(5, 6, 1), 1);
    // Without a name: a condition but no entry.
    commands.SetInletCondition(1, 2, 3, 4, 5, 6, true, 0, "");
    EXPECT_EQ(region.NumInletNames, 2);
}

TEST_F(Conditions, StampsOnlyCellsOfTheKind) {
    // This cell lies in the middle of the line but is of another kind, so it keeps number 0.
    region.Pole.TypeCell(2, 1, 1) = kWallCell;
    commands.Shape = {1, 3, 1, 1};
    commands.SetInletCondition(1, 0, 0, 300, 0, 0, true, 0, "");
    EXPECT_EQ(region.Pole.NumberCondition(1, 1, 1), 1);
    EXPECT_EQ(region.Pole.NumberCondition(2, 1, 1), 0);
}

TEST_F(Conditions, ShapesThatReachNoCellAddNothing) {
    struct Case {
        int tool, type;
    };
    // The 3-D fill reaches only gas and thermal-wall cells; the cone (20)
    // and other codes reach none.
    for (const Case c : {Case{kToolFill3D, kInletCell}, Case{kToolFill3D, kOpeningCell}, Case{20, kGasCell},
                         Case{14, kThermalWallCell}})
        EXPECT_FALSE(CanStampCondition(c.tool, c.type)) << c.tool << " " << c.type;
    EXPECT_TRUE(CanStampCondition(kToolFill3D, kGasCell));
    EXPECT_TRUE(CanStampCondition(kToolFill3D, kThermalWallCell));
    Tool(kToolFill3D);
    commands.SetInletCondition(1, 0, 0, 300, 0, 0, true, 0, "a");
    commands.SetOpeningCondition(300, 1e5, true, 0, "b");
    // The refusal comes before anything is stored; otherwise the lists would hold conditions and
    // names that no cell uses.
    EXPECT_EQ(region.NumInletCond + region.NumOpeningCond + region.NumInletNames + region.NumOpeningNames, 0);
    EXPECT_EQ(messages.Count(), 2u);
    EXPECT_EQ(messages.Last(), kUnstampableMessage);
}

TEST_F(Conditions, ANumberOutsideItsListIsRefused) {
    commands.Shape = {1, 8, 1, 6};
    // No inlet condition exists yet, so number 3 is outside the list. Shape covers the whole
    // region, and a wrongly accepted number would show in the first cell.
    commands.SetInletCondition(0, 0, 0, 0, 0, 0, false, 3, "");
    commands.SetInitialCondition(0, 0, 0, 0, 0, 0, false, 1, "");
    EXPECT_EQ(messages.Count(), 2u);
    EXPECT_EQ(Snapshot()[0].NumberCondition, 0);
    EXPECT_EQ(region.SimpleConditions[0].E, 288);
}

TEST_F(Conditions, InitialConditionTouchesNoCellAndNamesNumberZero) {
    Make(4, 4, 1, kGasCell);
    commands.SetInitialCondition(1, 2, 3, 400, 2e5, 1.7, true, 0, "старт");
    // The initial condition lives in slot 0 of the simple list. It can therefore have a name
    // entry, pointing to number 0, while NumSimpleCond stays 0.
    EXPECT_EQ(region.SimpleConditions[0].E, 400);
    EXPECT_EQ(region.SimpleNames[1], (TConditionName{"старт", 0}));
    EXPECT_EQ(region.NumSimpleCond, 0);
    commands.Shape = {1, 1, 1, 1};
    commands.SetSimpleCondition(5, 0, 0, 300, 1e5, 1.2, true, 0, "");
    // Given a number, the command copies that stored condition into slot 0. U becomes 5 from
    // condition 1, not the 0 passed here.
    commands.SetInitialCondition(0, 0, 0, 0, 0, 0, false, 1, "");
    EXPECT_EQ(region.SimpleConditions[0].U, 5);
}

TEST_F(Conditions, SelectionStampsTheSelectionTypeAndHonoursMarks) {
    Make(4, 4, 1, kOpeningCell);
    common::Array2D<std::uint8_t> px(4, 1), py(4, 1), pz(4, 4);
    painter.SetMarkingPlanes({&px, &py, &pz});
    pz(2, 2) = 1;
    Tool(kToolSelection);
    // The last two values are the cell type to stamp and the restriction to marked cells.
    commands.Shape = {1, 4, 1, 4, kOpeningCell, true};
    commands.SetOpeningCondition(350, 2e5, true, 0, "");
    int stamped = 0;
    // Counting over the whole region shows that the other 15 opening cells, all inside the shape,
    // were left alone.
    for (const TEditCell& c : Snapshot()) stamped += c.NumberCondition == 1;
    EXPECT_EQ(stamped, 1);
    EXPECT_EQ(region.Pole.NumberCondition(2, 2, 1), 1);
    EXPECT_EQ(region.OpeningConditions[1], (TOpeningCondition{350, 2e5}));
}

TEST_F(Conditions, EditingRowsReadAndWriteInPlace) {
    commands.Shape = {1, 8, 1, 1};
    commands.SetInletCondition(10, 0, 0, 300, 0, 0, true, 0, "v");
    EXPECT_EQ(ConditionRowNames(kThermalWallCell), (std::vector<std::string>{"T", "Alfa"}));
    EXPECT_EQ(ConditionRowNames(kPorosityCell).size(), 1u);
    auto v = ConditionValuesOf(region, kInletCell, 1);
    ASSERT_TRUE(v);
    (*v)[0] = 20;
    EXPECT_TRUE(SetConditionValues(region, kInletCell, 1, *v));
    // The first row is U. Cells refer to a condition by number, so editing it in place reaches
    // them without a new stamp.
    EXPECT_EQ(region.InletConditions[1].U, 20);
    EXPECT_EQ(region.NumInletCond, 1);
    EXPECT_FALSE(ConditionValuesOf(region, kInletCell, 2));
    EXPECT_FALSE(SetConditionValues(region, kInletCell, 2, *v));
    // The number is valid here, but two values do not fill the rows of an inlet condition.
    EXPECT_FALSE(SetConditionValues(region, kInletCell, 1, {1, 2}));
    EXPECT_EQ(ChangeKindOfText("Porosity"), 9);
    EXPECT_FALSE(ChangeKindOfText("Wall"));
}

TEST(ShortUnits, ConvertByTheListTextAndRefuseOthers) {
    // Celsius is shifted by a whole 273, so 20 gives exactly 293.
    EXPECT_DOUBLE_EQ(*ShortTemperatureToKelvin(20, "C"), 293);
    EXPECT_NEAR(*ShortTemperatureToKelvin(68, "F"), 293.28, 1e-9);
    EXPECT_DOUBLE_EQ(*ShortTemperatureToKelvin(300, "K"), 300);
    EXPECT_DOUBLE_EQ(*ShortPressureToPascal(1, "atm"), 101320);
    EXPECT_DOUBLE_EQ(*ShortPressureToPascal(2, "bar"), 200000);
    // The unit text must match exactly, including case: "K" is accepted and "k" is not. A refused
    // unit gives an empty result, so callers must check before reading the value.
    for (const char* bad : {"", "k", "Па", "mmHg"}) {
        EXPECT_FALSE(ShortTemperatureToKelvin(1, bad)) << bad;
        EXPECT_FALSE(ShortPressureToPascal(1, bad)) << bad;
    }
}

}  // namespace
