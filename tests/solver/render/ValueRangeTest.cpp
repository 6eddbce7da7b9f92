// Value ranges of the colour scales over the section arrays, and the
// placing of values on a range.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/solver/render/RenderFixture.h"

namespace solver {
namespace {

using testing::MakeSection;
using testing::SetCell;

class ValueRanges : public ::testing::Test {
protected:
    TGraphViewState view_;
    TGraphSection g_{view_};

    void Temperatures(std::initializer_list<Extended> values) {
        MakeSection(g_, static_cast<int>(values.size()), 1);
        int i = 0;
        for (Extended v : values) g_.T(++i, 1) = v;
        g_.DrawType = 2;
    }
};

TEST_F(ValueRanges, CollapsedRangesAndTheLevelCount) {
    const struct {
        Extended oldMin, oldMax, oldStep;
        Extended value;
        Extended min, max, step;
    } cases[] = {
        // All at 300: 270 to 330; 10 levels of the old scale kept.
        {250, 350, 10, 300, 270, 330, 6},
        // All at 0: 0 to 10.
        {250, 350, 10, 0, 0, 10, 1},
        // Fewer than 5 levels before: 15.
        {0, 100, 50, 300, 270, 330, 4},
        // A scale of zero width before: 15 levels.
        {5, 5, 1, 300, 270, 330, 4},
        // A step of zero must not divide by zero: 15 levels.
        {0, 100, 0, 300, 270, 330, 4},
        // A negative middle keeps the minimum below the maximum.
        {0, 100, 10, -50, -55, -45, 1},
    };
    for (const auto& c : cases) {
        Temperatures({c.value, c.value, c.value});
        g_.MinValue = c.oldMin;
        g_.MaxValue = c.oldMax;
        g_.Scale_Step = c.oldStep;
        g_.SetMinMaxValueSection();
        EXPECT_NEAR(static_cast<double>(g_.MinValue), static_cast<double>(c.min), 1e-12) << c.value;
        EXPECT_NEAR(static_cast<double>(g_.MaxValue), static_cast<double>(c.max), 1e-12) << c.value;
        EXPECT_NEAR(static_cast<double>(g_.Scale_Step), static_cast<double>(c.step), 1e-12) << c.value;
    }
}

TEST_F(ValueRanges, RangesThatSpanZeroStayAsFound) {
    Temperatures({-3, 0, 3});
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.MinValue, -3);
    EXPECT_EQ(g_.MaxValue, 3);
    Extended mn = 0, mx = 0;
    ASSERT_TRUE(g_.GetMinMaxAdditionalValue(2, mn, mx));
    EXPECT_EQ(mn, -3);
    EXPECT_EQ(mx, 3);
}

TEST_F(ValueRanges, RectangleInEitherOrderAndClippedToTheSection) {
    MakeSection(g_, 4, 3);
    g_.DrawType = 2;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j) g_.T(i, j) = 100 * i + j;
    g_.SetMinMaxValueRectangle(3, 2, 3, 2);
    EXPECT_EQ(g_.MinValue, 202);
    EXPECT_EQ(g_.MaxValue, 303);
    g_.SetMinMaxValueRectangle(2, 3, 2, 3);
    EXPECT_EQ(g_.MinValue, 202);
    EXPECT_EQ(g_.MaxValue, 303);
    // A rectangle reaching past the section (the mouse left the picture).
    g_.SetMinMaxValueRectangle(-1000000, 2000000000, 0, 7);
    EXPECT_EQ(g_.MinValue, 101);
    EXPECT_EQ(g_.MaxValue, 403);
}

TEST_F(ValueRanges, NoCellLeavesTheScale) {
    MakeSection(g_, 3, 1, 1);  // adhesion walls only
    SetCell(g_, 2, 1, 3, 0);
    g_.DrawType = 2;
    g_.MinValue = 1;
    g_.MaxValue = 2;
    g_.Scale_Step = 0.5;
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.MinValue, 1);
    EXPECT_EQ(g_.MaxValue, 2);
    EXPECT_EQ(g_.Scale_Step, 0.5);
    // The cell-type map has no scale to fit.
    MakeSection(g_, 2, 1);
    g_.DrawType = 5;
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.MaxValue, 2);
    Extended mn = 7, mx = 8;
    EXPECT_FALSE(g_.GetMinMaxAdditionalValue(2, mn, mx));
    EXPECT_EQ(mn, 7);
    EXPECT_EQ(mx, 8);
}

TEST_F(ValueRanges, CellsCountByTypeAndByWhatTheyCarry) {
    MakeSection(g_, 6, 1);
    g_.DrawType = 3;
    for (int i = 1; i <= 6; ++i) g_.P(i, 1) = 10;
    // An inlet counts on a pressure picture only from 0.1 on.
    SetCell(g_, 1, 1, 4, CarriesAll);
    g_.P(1, 1) = 0.05;
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.MinValue, 9);  // 0.9 * 10: the inlet did not count
    g_.P(1, 1) = 0.1;
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.MinValue, 0.1);
    // A thermal wall (type 2) carries nothing and never counts.
    SetCell(g_, 1, 1, 2, 0);
    g_.P(1, 1) = -5;
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.MinValue, 9);
    // A heat-exchanging wall counts for temperature with its own value only.
    SetCell(g_, 2, 1, 5, CarriesT);
    g_.T(2, 1) = 500;
    for (int i = 3; i <= 6; ++i) g_.T(i, 1) = 300;
    g_.DrawType = 2;
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.MinValue, 300);
    EXPECT_EQ(g_.MaxValue, 500);
    g_.DrawType = 4;
    g_.SetMinMaxValueSection();
    // R is 0 in the four gas cells: 0 to 10.
    EXPECT_EQ(g_.MinValue, 0);
    EXPECT_EQ(g_.MaxValue, 10);
    // A gas cell of a viewed field without pressure does not count for it.
    SetCell(g_, 3, 1, 0, CarriesT);
    g_.P(4, 1) = 20;
    g_.DrawType = 3;
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.MaxValue, 20);
    EXPECT_EQ(g_.MinValue, 10);
}

TEST_F(ValueRanges, ComponentsProjectionsAndSpeed) {
    MakeSection(g_, 2, 1);
    g_.Vector_U(1, 1) = 3, g_.Vector_V(1, 1) = 4, g_.Vector_W(1, 1) = -12;
    g_.Vector_U(2, 1) = 0, g_.Vector_V(2, 1) = 1, g_.Vector_W(2, 1) = 2;
    g_.A(1, 1) = 13;
    g_.A(2, 1) = std::sqrt(5.0);
    g_.SetTypeProection(29);
    g_.DrawType = 7;
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.MinValue, 1);
    EXPECT_EQ(g_.MaxValue, 5);
    g_.DrawType = 25;
    g_.TypeComponent = 28;
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.MinValue, -12);
    EXPECT_EQ(g_.MaxValue, 2);
    g_.DrawType = 6;
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.MaxValue, 13);
    // An unknown component gives no value: the scale stays.
    g_.DrawType = 25;
    g_.TypeComponent = 29;
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.MaxValue, 13);

    Extended mn, mx;
    const struct {
        int code;
        Extended min, max;
    } overlay[] = {{101, 1, 5}, {103, std::sqrt(5.0), std::sqrt(160.0)}, {106, -12, 2}, {109, 2, 12}, {104, 0, 3}};
    for (const auto& c : overlay) {
        ASSERT_TRUE(g_.GetMinMaxAdditionalValue(c.code, mn, mx)) << c.code;
        EXPECT_EQ(mn, c.min) << c.code;
        EXPECT_EQ(mx, c.max) << c.code;
    }
    EXPECT_FALSE(g_.GetMinMaxAdditionalValue(110, mn, mx));
    // Overlay projection fills AddPr of the cells with a velocity.
    g_.ComputeAdditionalProjection(2, 1, 102);
    EXPECT_EQ(g_.AddPr(1, 1), std::sqrt(153.0));
    g_.ComputeAdditionalProjection(2, 1, 107);
    EXPECT_EQ(g_.AddPr(1, 1), 3);
}

TEST_F(ValueRanges, VisibleRegion) {
    MakeSection(g_, 150, 20);
    g_.DrawType = 2;
    for (int i = 1; i <= 150; ++i)
        for (int j = 1; j <= 20; ++j) g_.T(i, j) = i + 1000 * j;
    // 401 pixels at 4 per cell show 101 columns, a partly shown one included.
    view_.paintBoxWidth = 401;
    view_.paintBoxHeight = 20;
    g_.SetMinMaxValueVisibleRegion();
    EXPECT_EQ(g_.MinValue, 1 + 1000 * 16);  // rows 16..20 are at the top
    EXPECT_EQ(g_.MaxValue, 101 + 1000 * 20);
    // Scrolled: columns from DrawX + 1 on, rows below the DrawY top rows.
    g_.DrawX = 60;
    g_.DrawY = 2;
    g_.SetMinMaxValueVisibleRegion();
    EXPECT_EQ(g_.MinValue, 61 + 1000 * 14);
    EXPECT_EQ(g_.MaxValue, 150 + 1000 * 18);
}

TEST_F(ValueRanges, ArrowPicturesChangeOnlyTheColourRanges) {
    MakeSection(g_, 3, 1);
    for (int i = 1; i <= 3; ++i) {
        g_.A(i, 1) = i;
        g_.T(i, 1) = 270 + i;
        g_.Vector_W(i, 1) = -i;
    }
    g_.DrawType = 1;
    g_.MinValue = 1, g_.MaxValue = 2, g_.Scale_Step = 0.5;
    // Speed shown by colour: the speed range.
    g_.Vector.Type_DrawVelosityValue = 2;
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.Vector.Variable[Velosity].Min, 1);
    EXPECT_EQ(g_.Vector.Variable[Velosity].Max, 3);
    // Colour by a variable: that variable's range.
    g_.Vector.Type_DrawVelosityValue = 1;
    g_.Vector.Type_SetColor = 2;
    g_.Vector.VariableColor = Axis_Z;
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.Vector.Variable[Axis_Z].Min, -3);
    EXPECT_EQ(g_.Vector.Variable[Axis_Z].Max, -1);
    g_.Vector.VariableColor = Temperature;
    SetCell(g_, 3, 1, 5, CarriesT);  // counts for temperature by its own value
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.Vector.Variable[Temperature].Min, 271);
    EXPECT_EQ(g_.Vector.Variable[Temperature].Max, 273);
    // Constant colour: nothing to fit.
    g_.Vector.Type_SetColor = 1;
    g_.Vector.Variable[Temperature] = {0, 1};
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.Vector.Variable[Temperature].Max, 1);
    EXPECT_EQ(g_.MinValue, 1);
    EXPECT_EQ(g_.MaxValue, 2);
    EXPECT_EQ(g_.Scale_Step, 0.5);
}

TEST_F(ValueRanges, PlacingValuesOnARange) {
    g_.MinValue = 10;
    g_.MaxValue = 20;
    EXPECT_EQ(g_.NormalizeScaleValue(10), 0);
    EXPECT_EQ(g_.NormalizeScaleValue(5), 0);
    EXPECT_EQ(g_.NormalizeScaleValue(15), 0.5);
    EXPECT_EQ(g_.NormalizeScaleValue(20), 1);
    EXPECT_EQ(g_.NormalizeScaleValue(25), 1);
    EXPECT_EQ(g_.NormalizeScaleValue(NAN), 0);
    // A range of zero width typed in a dialog.
    g_.MaxValue = 10;
    EXPECT_EQ(g_.NormalizeScaleValue(10), 0);
    EXPECT_EQ(g_.NormalizeScaleValue(11), 1);

    g_.AddIsoline[AddPressure].IsolinePalitra_MinValue = 0;
    g_.AddIsoline[AddPressure].IsolinePalitra_MaxValue = 4;
    EXPECT_EQ(g_.NormalizeAdditionalIsolineValue(3, 1), 0.25);
    EXPECT_EQ(g_.NormalizeAdditionalIsolineValue(4, 1), 1);  // density: zero width, above it
    EXPECT_EQ(g_.NormalizeAdditionalIsolineValue(4, 0), 0);
    EXPECT_EQ(g_.NormalizeAdditionalIsolineValue(7, 1), 0);  // no such overlay

    g_.Vector.VariableColor = 0;
    EXPECT_EQ(g_.NormalizeVectorColorValue(5), 0);
    g_.Vector.VariableColor = Plotnost;
    g_.Vector.Variable[Plotnost] = {1, 3};
    EXPECT_EQ(g_.NormalizeVectorColorValue(2.5), 0.75);
    g_.AddVector.VariableColor = Abs_X;
    g_.AddVector.Variable[Abs_X] = {0, 8};
    EXPECT_EQ(g_.NormalizeAddVectorColorValue(2), 0.25);
    EXPECT_EQ(g_.NormalizeAddVectorColorValue(-2), 0);

    MakeSection(g_, 1, 1);
    g_.Vector_U(1, 1) = -2;
    g_.R(1, 1) = 1.25;
    EXPECT_EQ(g_.GetAddVectorColorValue(1, 1), 2);
    EXPECT_EQ(g_.GetVectorColorValue(1, 1), 1.25);
    EXPECT_EQ(g_.GetVectorColorValue(5, 5), 0);
}

TEST(SettleCollapsedRange, Rules) {
    Extended mn = 5, mx = 5.00001;
    SettleCollapsedRange(mn, mx, 1e-4);
    EXPECT_NEAR(static_cast<double>(mn), 4.5000045, 1e-9);
    EXPECT_NEAR(static_cast<double>(mx), 5.5000055, 1e-9);
    mn = -1e-9, mx = 1e-9;
    SettleCollapsedRange(mn, mx, 1e-4);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 10);
    mn = -3, mx = 3;
    SettleCollapsedRange(mn, mx, 1e-4);
    EXPECT_EQ(mn, -3);
    EXPECT_EQ(mx, 3);
}

}  // namespace
}  // namespace solver
