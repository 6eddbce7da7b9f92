// The heat editor's pictures on tiny heat regions, against the colours the
// heat editor paints: every cell type in the cell-type, vector, temperature
// and missing-condition pictures, the heat-flow outline with and without
// grid lines, and a whole example region in its cell types.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor-geometry-heat/examples/HeatGeometryExamples.h"
#include "editor-geometry-heat/render/HeatGraphicModul.h"
#include "editor/region/EditorConditionLists.h"
#include "solver/render/GraphicDraw.h"
#include "tests/editor-geometry/render/GeometryPictureFixture.h"
#include "tests/support/WindowPlacementCheck.h"

namespace editor_geometry_heat {
namespace {

using platform::clBlack;
using platform::clWhite;
using platform::RGBToColor;

using Bench = editor_geometry::testing::GeometryBench<TGraphSection, TRegionCell>;

// The heat colours by cell type.
constexpr TColor cSolid = RGBToColor(200, 217, 255);
constexpr TColor cAdiabatic = RGBToColor(0, 0, 255);
constexpr TColor cHeatFlow = RGBToColor(255, 200, 50);
constexpr TColor cTemperature = RGBToColor(255, 114, 120);
constexpr TColor cTempAlfa = RGBToColor(255, 0, 255);
constexpr TColor kTypeColors[10] = {
    cSolid,       cAdiabatic, RGBToColor(255, 0, 0),   RGBToColor(160, 160, 160), cHeatFlow,
    cTemperature, cTempAlfa,  RGBToColor(2, 147, 139), RGBToColor(79, 240, 253),  RGBToColor(114, 158, 194)};

// Cells of types 0 … 9 along x at 6 pixels in a paint box wider than the
// section: the solid at 20 K (its default condition), the heat flow with a
// flux of 70, the temperature wall at 60 K, the Temp Alfa cell with Alfa 3
// at 20 K. Scale 0 … 100 in ten steps.
struct TenTypes : Bench {
    TenTypes() : Bench(10, 1, 1, 6, 80, 12) {
        region.SimpleConditions[0] = editortest::Full(0, 0, 0, 20, 0, 0);
        for (int t = 1; t <= 9; ++t) Type(t + 1, 1, 1, t);
        Type(5, 1, 1, kHeatFlow, editortest::AddFull(region, editor::kInletKind, editortest::Full(0, 0, 0, 70, 0, 0)));
        Type(6, 1, 1, kTemperature, editortest::AddThermalWall(region, 60, 0));
        Type(7, 1, 1, kTempAlfa, editortest::AddFull(region, editor::kOutletKind, editortest::Full(3, 0, 0, 20, 0, 0)));
        g.MinValue = 0;
        g.MaxValue = 100;
        g.Scale_Step = 10;
        g.Vector.Scale = 1;
        g.Vector.TypeColor = 1;
        g.Vector.TypeSetFrequency = 1;
    }
};

TEST(HeatPicture, EveryCellTypeInEachPicture) {
    // The level of 20 K and of 60 K in a map of ten steps over 0 … 100.
    const TColor at20 = solver::PaletteColor(63, 0.3), at60 = solver::PaletteColor(63, 0.7);
    ASSERT_NE(at20, at60);
    struct Case {
        const char* picture;
        int drawType;
        TColor background;
        TColor cells[10];
    };
    const Case cases[] = {
        {"cell types",
         5,
         kHeatBackground,
         {kTypeColors[0], kTypeColors[1], kTypeColors[2], kTypeColors[3], kTypeColors[4], kTypeColors[5],
          kTypeColors[6], kTypeColors[7], kTypeColors[8], kTypeColors[9]}},
        // The gas types the heat solver has no layout for are black.
        {"vectors",
         1,
         kHeatBackground,
         {clWhite, cAdiabatic, clWhite, clWhite, cHeatFlow, cTemperature, cTempAlfa, clBlack, clBlack, clBlack}},
        // A Temp Alfa cell shows the temperature around it; a heat flow is
        // black whatever its flux; a None cell white.
        {"temperature",
         2,
         kHeatBackground,
         {at20, clBlack, clBlack, clWhite, clBlack, at60, at20, clBlack, clBlack, clBlack}},
        // Missing conditions keep the black ground; the solid under the
        // default condition counts as without one.
        {"without condition",
         8,
         clBlack,
         {RGBToColor(253, 174, 253), RGBToColor(30, 30, 30), RGBToColor(255, 0, 0), RGBToColor(160, 160, 160),
          RGBToColor(30, 30, 30), RGBToColor(30, 30, 30), RGBToColor(30, 30, 30), RGBToColor(255, 0, 0),
          RGBToColor(255, 0, 0), RGBToColor(255, 0, 0)}},
    };
    for (const Case& c : cases) {
        TenTypes b;
        b.g.DrawType = c.drawType;
        b.g.TypeNBCondition = 10;
        b.Draw();
        EXPECT_EQ(b.Pic(70, 3), c.background) << c.picture;
        for (int t = 0; t <= 9; ++t) EXPECT_EQ(b.Cell(t + 1, 1), c.cells[t]) << c.picture << ", type " << t;
    }
}

TEST(HeatPicture, ConditionedSolidAmongCellsWithoutCondition) {
    Bench b(2, 1, 1, 6, 30, 12);
    b.Type(1, 1, 1, kSolidBody,
           editortest::AddFull(b.region, editor::kSimpleKind, editortest::Full(0, 0, 0, 300, 0, 0)));
    b.g.DrawType = 8;
    for (int kind : {10, 0}) {
        b.g.TypeNBCondition = kind;
        b.Draw();
        EXPECT_EQ(b.Cell(1, 1), cSolid) << kind;
        EXPECT_EQ(b.Cell(2, 1), RGBToColor(253, 174, 253)) << kind;
    }
    // Among the cell types the solid with a condition of its own is
    // outlined, the one under the default condition is not.
    b.g.DrawType = 5;
    b.Draw();
    EXPECT_EQ(b.Pic(0, 3), editor_geometry::testing::kConditioned);
    EXPECT_EQ(b.Cell(1, 1), cSolid);
    EXPECT_EQ(b.Pic(11, 3), cSolid);
}

TEST(HeatPicture, HeatFlowOutlineIsDoubledWithGridLines) {
    for (bool grid : {false, true}) {
        TenTypes b;
        b.g.DrawType = 2;
        b.g.GridLines = grid;
        b.Draw();
        // The heat flow is section cell 5: pixels 24 … 30 across.
        const int l = 24, t = 0;
        EXPECT_EQ(b.Pic(l + 3, t + 3), clBlack) << grid;
        if (grid) {
            EXPECT_EQ(b.Pic(l, t + 3), editor_geometry::testing::kGridGrey);
            EXPECT_EQ(b.Pic(l + 1, t + 3), cHeatFlow);
        } else {
            EXPECT_EQ(b.Pic(l, t + 3), cHeatFlow);
            EXPECT_EQ(b.Pic(l + 1, t + 3), clBlack);
        }
        // No other cell is outlined.
        EXPECT_EQ(b.Pic(l - 6, t + 3), grid ? editor_geometry::testing::kGridGrey : b.Cell(4, 1));
    }
}

// Each example's middle section: every cell in the colour of its type, and
// in the temperature map every solid, temperature and Temp Alfa cell by its
// value, every heat flow black. With QUORVANE_SCREENSHOT_DIR set, both
// pictures are saved.
TEST(HeatPicture, TheExamplesInTheirCellTypesAndTemperatures) {
    const auto& examples = solver_heat::HeatExamples();
    for (std::size_t n = 0; n < examples.size(); ++n) {
        SCOPED_TRACE(examples[n].File);
        Bench b(1, 1, 1, 1, 640, 480);
        RegionFromHeatLayout(examples[n].Region, b.region);
        b.g.InitializeMarkingPlanes();
        b.g.SetZoomStep(std::max(1, std::min({25, 640 / b.region.Nx, 480 / b.region.Ny})));
        b.view.sectionNumber[2] = std::to_string((b.region.Nz + 1) / 2);
        b.g.DrawType = 5;
        b.Draw();
        std::set<int> seen;
        for (int i = 1; i <= b.g.NumX; ++i)
            for (int j = 1; j <= b.g.NumY; ++j) {
                common::TPoint3D p;
                ASSERT_TRUE(b.g.RegionCellOf(i, j, p));
                const int t = b.region.Pole.TypeCell(p.x, p.y, p.z);
                seen.insert(t);
                ASSERT_EQ(b.Cell(i, j), kTypeColors[t]) << i << "," << j;
            }
        EXPECT_GE(seen.size(), 2u);
        testsupport::SaveScreenshot(b.g.PaintBox, "heat-geometry-task-" + std::to_string(n + 1) + "-cell-types");

        b.g.DrawType = 2;
        b.g.MinValue = examples[n].Lowest;
        b.g.MaxValue = examples[n].Highest;
        b.g.Scale_Step = (b.g.MaxValue - b.g.MinValue) / 20;
        b.Draw();
        for (int i = 1; i <= b.g.NumX; ++i)
            for (int j = 1; j <= b.g.NumY; ++j) {
                const int t = b.g.TC(i, j);
                const TColor c = b.Cell(i, j);
                if (t == kHeatFlow || t == kAdiabatic) {
                    ASSERT_EQ(c, clBlack) << i << "," << j;
                } else if (t == kSolidBody || t == kTemperature || t == kTempAlfa) {
                    ASSERT_TRUE(c != clBlack && c != clWhite && c != kHeatBackground) << i << "," << j;
                }
            }
        testsupport::SaveScreenshot(b.g.PaintBox, "heat-geometry-task-" + std::to_string(n + 1) + "-temperature");
    }
}

}  // namespace
}  // namespace editor_geometry_heat
