// Section extraction from small regions read by the region's own loader:
// plane and polyline sections, cell kinds, display units, viewed fields, the
// whole-region range, and the line walk of the polyline.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Errors.h"
#include "solver/render/LineWalk.h"
#include "tests/solver/render/RenderFixture.h"

namespace solver {
namespace {

using testing::EnergyOf;
using testing::RegionSpec;
using testing::RegionTest;

// Every cell distinct: U = i, V = 10 j, W = 100 k, T = 300 + i + j + k,
// P = 1e5 + i, R = 1 + 0.1 k.
RegionSpec DistinctGas(int nx, int ny, int nz) {
    RegionSpec r;
    r.nx = nx, r.ny = ny, r.nz = nz;
    r.values = [](int i, int j, int k) {
        const Extended u = i, v = 10 * j, w = 100 * k;
        return TRegionCellValues{u, v, w, EnergyOf(300 + i + j + k, u, v, w), 1e5 + i, 1 + 0.1 * k};
    };
    return r;
}

class SectionExtraction : public RegionTest {
protected:
    TGraphSection g_{view_};

    // Checks entry (i, j) against region cell (x, y, z) of DistinctGas.
    void ExpectCell(int i, int j, int x, int y, int z, Extended vx, Extended vy) {
        SCOPED_TRACE("entry " + std::to_string(i) + "," + std::to_string(j));
        EXPECT_EQ(g_.TC(i, j), 0);
        EXPECT_EQ(g_.Vector_U(i, j), x);
        EXPECT_EQ(g_.Vector_V(i, j), 10 * y);
        EXPECT_EQ(g_.Vector_W(i, j), 100 * z);
        EXPECT_EQ(g_.V(i, j).x, vx);
        EXPECT_EQ(g_.V(i, j).y, vy);
        EXPECT_NEAR(static_cast<double>(g_.T(i, j)), 300.0 + x + y + z, 1e-9);
        EXPECT_EQ(g_.P(i, j), 1e5 + x);
        EXPECT_EQ(g_.R(i, j), 1 + 0.1 * z);
        EXPECT_EQ(g_.A(i, j), std::sqrt(static_cast<Extended>(x * x + 100 * y * y + 10000 * z * z)));
    }
};

TEST_F(SectionExtraction, PlaneSectionsAcrossXYZ) {
    Load(DistinctGas(3, 4, 2));
    g_.SectionNum = 2;
    g_.BuildSectionX();
    ASSERT_EQ(g_.NumX, 4);
    ASSERT_EQ(g_.NumY, 2);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 2; ++j) ExpectCell(i, j, 2, i, j, 10 * i, 100 * j);

    g_.SectionNum = 3;
    g_.BuildSectionY();
    ASSERT_EQ(g_.NumX, 3);
    ASSERT_EQ(g_.NumY, 2);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) ExpectCell(i, j, i, 3, j, i, 100 * j);

    g_.SectionNum = 1;
    g_.BuildSectionZ();
    ASSERT_EQ(g_.NumX, 3);
    ASSERT_EQ(g_.NumY, 4);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) ExpectCell(i, j, i, j, 1, i, 10 * j);
}

TEST_F(SectionExtraction, TwoDimensionalRegion) {
    Load(DistinctGas(5, 3, 1));
    g_.SectionNum = 1;
    g_.BuildSectionZ();
    EXPECT_EQ(g_.NumX, 5);
    EXPECT_EQ(g_.NumY, 3);
    g_.SectionNum = 2;
    g_.BuildSectionX();
    EXPECT_EQ(g_.NumX, 3);
    EXPECT_EQ(g_.NumY, 1);
    g_.BuildSectionY();
    EXPECT_EQ(g_.NumX, 5);
    EXPECT_EQ(g_.NumY, 1);
    ExpectCell(4, 1, 4, 2, 1, 4, 100);
    // A plane number beyond the grid shows the nearest plane.
    g_.SectionNum = 99;
    g_.BuildSectionY();
    ExpectCell(4, 1, 4, 3, 1, 4, 100);
    g_.SectionNum = 0;
    g_.BuildSectionZ();
    ExpectCell(2, 2, 2, 2, 1, 2, 20);
}

TEST_F(SectionExtraction, DisplayUnitsAreConvertedOnce) {
    RegionSpec r;
    r.nx = 2;
    r.values = [](int, int, int) { return TRegionCellValues{0, 0, 0, 709.1067 * 300, 101320, 1.2}; };
    Load(r);
    g_.SectionNum = 1;
    const struct {
        std::uint8_t t, p;
        Extended temperature, pressure;
    } cases[] = {
        {'2', '4', 300, 101320},
        {'1', '6', 27, 1},
        {'3', '5', 80.33, 1.033464},
    };
    for (const auto& c : cases) {
        g_.TypeDrawTemperature = c.t;
        g_.TypeDrawPressure = c.p;
        g_.BuildSectionZ();
        for (int i = 1; i <= 2; ++i) {
            EXPECT_NEAR(static_cast<double>(g_.T(i, 1)), static_cast<double>(c.temperature), 1e-12) << c.t;
            EXPECT_NEAR(static_cast<double>(g_.P(i, 1)), static_cast<double>(c.pressure), 1e-15) << c.p;
        }
    }
    // 101320 Pa is exactly one atmosphere.
    g_.TypeDrawPressure = '6';
    g_.BuildSectionZ();
    EXPECT_EQ(g_.P(1, 1), 1);
    // 32 F and 212 F are water's freezing and boiling points.
    EXPECT_EQ(KelvinToFahrenheitValue(273.15), 32);
    EXPECT_NEAR(static_cast<double>(KelvinToFahrenheitValue(373.15)), 212, 1e-12);
}

TEST_F(SectionExtraction, WhatEachCellKindCarries) {
    // Row 1 gas; row 2 gas, adhesion wall, thermal wall, inlet,
    // heat-exchanging wall, opening, porous cell.
    const int kinds[] = {0, 1, 2, 4, 5, 8, 9};
    RegionSpec r;
    r.nx = 7, r.ny = 2, r.nz = 1;
    r.type = [&](int i, int j, int) { return j == 1 ? 0 : kinds[i - 1]; };
    r.values = [](int i, int j, int) {
        if (j == 1 || i == 1) return TRegionCellValues{1, 2, 0, EnergyOf(290, 1, 2), 1e5, 1.2};
        switch (i) {
            case 4:
                return TRegionCellValues{5, 0, 0, EnergyOf(350, 5), 2e5, 2.0};
            case 5:
                return TRegionCellValues{0, 0, 0, 420, 0, 0};
            case 6:
                return TRegionCellValues{0, 0, 0, 250, 9e4, 0};
            case 7:
                return TRegionCellValues{0, 0, 0, 0.4, 0, 0};
            default:
                return TRegionCellValues{};
        }
    };
    Load(r);
    g_.SectionNum = 1;
    g_.BuildSectionZ();
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(g_.TC(i, 2), kinds[i - 1]) << i;
    // The inlet carries its own values.
    EXPECT_EQ(g_.Vector_U(4, 2), 5);
    EXPECT_NEAR(static_cast<double>(g_.T(4, 2)), 350, 1e-9);
    EXPECT_EQ(g_.P(4, 2), 2e5);
    EXPECT_EQ(g_.R(4, 2), 2);
    EXPECT_EQ(g_.A(4, 2), 5);
    EXPECT_EQ(g_.Carried(4, 2), CarriesAll);
    // The heat-exchanging wall carries its temperature only.
    EXPECT_EQ(g_.T(5, 2), 420);
    EXPECT_EQ(g_.Carried(5, 2), CarriesT);
    // The opening: the outside temperature and pressure.
    EXPECT_EQ(g_.T(6, 2), 250);
    EXPECT_EQ(g_.P(6, 2), 9e4);
    EXPECT_EQ(g_.Carried(6, 2), CarriesT | CarriesP);
    // Walls and the porous cell only their type.
    for (int i : {2, 3, 7}) {
        EXPECT_EQ(g_.Carried(i, 2), 0) << i;
        EXPECT_EQ(g_.T(i, 2), 0) << i;
        EXPECT_EQ(g_.P(i, 2), 0) << i;
    }
    // A temperature scale over this section: 250 (opening) to 420 (wall).
    g_.DrawType = 2;
    g_.SetMinMaxValueSection();
    EXPECT_EQ(g_.MinValue, 250);
    EXPECT_EQ(g_.MaxValue, 420);
    // The whole region gives the same range, in the display unit.
    g_.TypeDrawTemperature = '1';
    g_.SetMinMaxValueAllVolume();
    EXPECT_NEAR(static_cast<double>(g_.MinValue), 250 - 273, 1e-9);
    EXPECT_NEAR(static_cast<double>(g_.MaxValue), 420 - 273, 1e-9);
    // The temperature of one region cell, in kelvin.
    EXPECT_NEAR(static_cast<double>(g_.GetPoleT(1, 1, 1)), 290, 1e-9);
    EXPECT_EQ(g_.GetPoleT(3, 2, 1), 0);  // thermal wall: no record
    EXPECT_EQ(g_.GetPoleT(9, 9, 9), 0);  // outside the grid
}

TEST_F(SectionExtraction, WholeRegionRange) {
    RegionSpec r;
    r.nx = 3, r.ny = 2, r.nz = 2;
    r.values = [](int i, int, int k) {
        const Extended w = i - 2 + (k - 1) * 2;  // -1 .. 3 over the grid
        return TRegionCellValues{0, 0, w, EnergyOf(300, 0, 0, w), 101320 * (1 + 0.5 * (i - 1)), 1};
    };
    Load(r);
    g_.SectionNum = 1;
    g_.BuildSectionZ();
    // A component spanning zero keeps its range.
    g_.DrawType = 25;
    g_.TypeComponent = 28;
    g_.Scale_Step = 0.5;
    g_.SetMinMaxValueAllVolume();
    EXPECT_EQ(g_.MinValue, -1);
    EXPECT_EQ(g_.MaxValue, 3);
    EXPECT_EQ(g_.Scale_Step, 0.5);
    // Pressure in the picture's unit: atmospheres.
    g_.DrawType = 3;
    g_.TypeDrawPressure = '6';
    g_.SetMinMaxValueAllVolume();
    EXPECT_EQ(g_.MinValue, 1);
    EXPECT_EQ(g_.MaxValue, 2);
    // Collapsed: all densities 1.
    g_.DrawType = 4;
    g_.SetMinMaxValueAllVolume();
    EXPECT_NEAR(static_cast<double>(g_.MinValue), 0.9, 1e-15);
    EXPECT_NEAR(static_cast<double>(g_.MaxValue), 1.1, 1e-15);
    // Arrows coloured by temperature, in the unit shown.
    g_.DrawType = 1;
    g_.TypeDrawTemperature = '1';
    g_.Vector.Type_DrawVelosityValue = 1;
    g_.Vector.Type_SetColor = 2;
    g_.Vector.VariableColor = Temperature;
    g_.SetMinMaxValueAllVolume();
    EXPECT_NEAR(static_cast<double>(g_.Vector.Variable[Temperature].Min), 27 * 0.9, 1e-9);
    EXPECT_NEAR(static_cast<double>(g_.Vector.Variable[Temperature].Max), 27 * 1.1, 1e-9);
    EXPECT_EQ(g_.MaxValue, 1.1 * 1);  // the scalar scale is not touched
    // An unknown projection gives no range.
    g_.DrawType = 7;
    g_.TpPrc = 40;
    g_.SetMinMaxValueAllVolume();
    EXPECT_EQ(g_.MaxValue, 1.1 * 1);
}

TEST_F(SectionExtraction, PolylineSection) {
    // 40 x 5 x 3: a line along row 2 of a section across Z covers the whole
    // row: 40 cells; the picture is Nz columns wide.
    Load(DistinctGas(40, 5, 3));
    g_.NewSection = 10;
    view_.sectionNumber[2] = "2";
    g_.DrawPicture(true);
    ASSERT_EQ(g_.Section, 10);
    ASSERT_EQ(g_.NumX, 40);
    g_.SetCoordinateLine(10, 20, 2, 2);
    EXPECT_EQ(g_.Section, 11);
    EXPECT_EQ(g_.NewSection, 11);
    EXPECT_EQ(g_.OldSection, 10);
    EXPECT_EQ(g_.LengthCoordDifSection, 40);
    EXPECT_EQ(g_.MinCordValue, 1);
    ASSERT_EQ(g_.NumX, 3);
    ASSERT_EQ(g_.NumY, 40);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 40; ++j) {
            const common::TPoint3D c = g_.SectionPole(i, j);
            EXPECT_EQ(c.x, j);
            EXPECT_EQ(c.y, 2);
            EXPECT_EQ(c.z, i);
            ExpectCell(i, j, j, 2, i, j, 20);  // V = (U, V) on a polyline
        }
    // Redrawn with a forced extraction it stays the same polyline.
    g_.CreateAllSections = true;
    g_.DrawPicture(true);
    EXPECT_EQ(g_.NumY, 40);
    ExpectCell(2, 7, 7, 2, 2, 7, 20);
}

TEST_F(SectionExtraction, SteepPolylineOnASectionAcrossX) {
    Load(DistinctGas(2, 6, 8));
    g_.NewSection = 8;
    view_.sectionNumber[0] = "1";
    g_.DrawPicture(true);
    ASSERT_EQ(g_.NumX, 6);  // plane YZ: columns along Y, rows along Z
    ASSERT_EQ(g_.NumY, 8);
    // From (2, 2) to (3, 4): driven by the row, s = 0.5; extended to the plane.
    g_.SetCoordinateLine(2, 3, 2, 4);
    ASSERT_EQ(g_.Section, 11);
    const std::vector<common::TPoint> expected = {{2, 1}, {2, 2}, {2, 3}, {3, 4}, {3, 5}, {4, 6}, {5, 7}, {5, 8}};
    ASSERT_EQ(g_.LengthCoordDifSection, 8);
    for (int j = 1; j <= 8; ++j) {
        EXPECT_EQ(g_.CoordinatesDifferSection[static_cast<std::size_t>(j)].x,
                  expected[static_cast<std::size_t>(j - 1)].x)
            << j;
        EXPECT_EQ(g_.CoordinatesDifferSection[static_cast<std::size_t>(j)].y,
                  expected[static_cast<std::size_t>(j - 1)].y)
            << j;
    }
    EXPECT_EQ(g_.NumX, 2);  // Nx columns
    ExpectCell(2, 5, 2, 3, 5, 2, 30);
}

TEST_F(SectionExtraction, PolylineThatGivesNoCellsChangesNothing) {
    Load(DistinctGas(4, 4, 2));
    g_.NewSection = 10;
    view_.sectionNumber[2] = "1";
    g_.DrawPicture(true);
    g_.T(2, 2) = -1;
    // The same cell twice, and a point outside the plane.
    g_.SetCoordinateLine(3, 3, 2, 2);
    g_.SetCoordinateLine(1, 9, 1, 1);
    g_.SetCoordinateLine(0, 2, 1, 1);
    EXPECT_EQ(g_.Section, 10);
    EXPECT_EQ(g_.NewSection, 10);
    EXPECT_EQ(g_.LengthCoordDifSection, 0);
    EXPECT_EQ(g_.T(2, 2), -1);
    // A polyline asked for without one defined leaves the section too.
    g_.OldSection = 10;
    g_.FillPolylineSection();
    EXPECT_EQ(g_.NumX, 4);
    EXPECT_EQ(g_.T(2, 2), -1);
}

TEST_F(SectionExtraction, SectionFollowsTheWindowsNumberField) {
    Load(DistinctGas(3, 3, 3));
    g_.NewSection = 9;
    view_.sectionNumber[1] = "2";
    view_.paintBoxWidth = 100;
    view_.paintBoxHeight = 100;
    g_.DrawPicture(true);
    EXPECT_EQ(g_.Section, 9);
    EXPECT_EQ(g_.SectionNum, 2);
    ExpectCell(1, 1, 1, 2, 1, 1, 100);
    // A new number and a copy-only call: the old picture.
    view_.sectionNumber[1] = "3";
    g_.DrawPicture(false);
    EXPECT_EQ(g_.SectionNum, 2);
    g_.DrawPicture(true);
    EXPECT_EQ(g_.SectionNum, 3);
    ExpectCell(1, 1, 1, 3, 1, 1, 100);
    // A grown paint box redraws even without a new picture.
    view_.sectionNumber[1] = "1";
    view_.paintBoxWidth = 200;
    g_.DrawPicture(false);
    EXPECT_EQ(g_.SectionNum, 1);
    // A field that is not a number: the conversion error, nothing changed.
    view_.sectionNumber[1] = "два";
    g_.CreateAllSections = true;
    EXPECT_THROW(g_.DrawPicture(true), platform::ConvertError);
    EXPECT_EQ(g_.SectionNum, 1);
    EXPECT_TRUE(g_.CreateAllSections);
}

TEST_F(SectionExtraction, ViewedFieldCarriesWhatItsFileHolds) {
    Load(DistinctGas(3, 2, 1));
    RegionSaveField(0, (Folder() / "t.fld").string(), true, false, false, false);
    bool vel = false, temp = false, press = false, dens = false, abs = false, proect = false;
    RegionLoadFieldForView(0, (Folder() / "t.fld").string(), vel, temp, press, dens, abs, proect);
    ASSERT_TRUE(temp);
    ASSERT_FALSE(press);
    view_.temperatureLoad = temp;
    view_.velocityLoad = vel;
    view_.pressureLoad = press;
    view_.densityLoad = dens;
    g_.FieldSection = true;
    g_.SectionNum = 1;
    g_.BuildSectionZ();
    ASSERT_EQ(g_.NumX, 3);
    // The viewed temperature is taken as it is, not as an energy.
    EXPECT_NEAR(static_cast<double>(g_.T(2, 1)), 304, 1e-9);
    EXPECT_EQ(g_.P(2, 1), 0);
    EXPECT_EQ(g_.A(2, 1), 0);
    EXPECT_EQ(g_.Carried(2, 1), CarriesT);
    // Its scales count the temperature only.
    g_.DrawType = 3;
    g_.MinValue = 5, g_.MaxValue = 6;
    g_.SetMinMaxValueSection();
    g_.SetMinMaxValueAllVolume();
    EXPECT_EQ(g_.MaxValue, 6);
    g_.DrawType = 2;
    g_.SetMinMaxValueAllVolume();
    EXPECT_NEAR(static_cast<double>(g_.MinValue), 303, 1e-9);
    EXPECT_NEAR(static_cast<double>(g_.MaxValue), 306, 1e-9);
}

TEST(LineWalk, SegmentRounding) {
    // Along x, s = 0.5: rows 5, 5, 6, 7, 7, 7, 8 (0.5, 1.5, 2.5 round to even).
    const TLineWalk w = WalkSegment(3, 9, 5, 8);
    ASSERT_EQ(w.segment.size(), 7u);
    const int rows[] = {5, 5, 6, 7, 7, 7, 8};
    for (int d = 0; d < 7; ++d) {
        EXPECT_EQ(w.segment[static_cast<std::size_t>(d)].x, 3 + d);
        EXPECT_EQ(w.segment[static_cast<std::size_t>(d)].y, rows[d]);
    }
    // Drawn the other way round: the same cells.
    const TLineWalk back = WalkSegment(9, 3, 8, 5);
    for (std::size_t d = 0; d < 7; ++d) {
        EXPECT_EQ(back.segment[d].x, w.segment[d].x);
        EXPECT_EQ(back.segment[d].y, w.segment[d].y);
    }
    const TLineWalk one = WalkSegment(4, 4, 4, 4);
    EXPECT_TRUE(one.coincident);
    ASSERT_EQ(one.segment.size(), 1u);
}

TEST(LineWalk, PolylineCoversThePlane) {
    // A row of a 50 x 40 plane: the whole row.
    const TPolylineWalk row = WalkPolyline(10, 20, 20, 20, 50, 40);
    EXPECT_EQ(row.Length(), 50);
    EXPECT_EQ(row.MinCord, 1);
    EXPECT_EQ(row.MaxCord, 50);
    const auto cells = row.OrderedCells();
    for (int k = 0; k < 50; ++k) {
        EXPECT_EQ(cells[static_cast<std::size_t>(k)].x, k + 1);
        EXPECT_EQ(cells[static_cast<std::size_t>(k)].y, 20);
    }
    // A steep line ends where x would leave the plane, before the top row.
    // From (5, 10) to (6, 14), s = 0.25: past the end x reaches 7 at row 17.
    const TPolylineWalk steep = WalkPolyline(5, 6, 10, 14, 6, 40);
    EXPECT_EQ(steep.MaxCord, 16);
    EXPECT_EQ(steep.MinCord, 1);
    EXPECT_EQ(steep.Length(), 16);
    for (const auto& c : steep.OrderedCells()) EXPECT_LE(c.x, 6);
    EXPECT_EQ(WalkPolyline(3, 3, 3, 3, 10, 10).Length(), 0);
}

}  // namespace
}  // namespace solver
