// What a heat variant paints otherwise, proven by a test-only variant of the
// section picture that gives its own colour scheme: the background of the
// scalar, vector and cell-type pictures, the cell-type colours, the vector
// picture's fills, the colour map's rule by cell type and its outline step,
// no arrows among the cell types, the conditioned solids of the all-kinds
// picture.
#include <gtest/gtest.h>

#include "editor/region/EditorConditionLists.h"
#include "solver/render/GraphicDraw.h"
#include "tests/editor-geometry/render/GeometryPictureFixture.h"

namespace editor_geometry {
namespace {

using platform::RGBToColor;
using platform::TColor;

constexpr TColor kHeatBackground = RGBToColor(0, 30, 45);
constexpr TColor kSolid = RGBToColor(200, 217, 255);
constexpr TColor kHeatFlow = RGBToColor(255, 200, 50);
constexpr TColor kTemperature = RGBToColor(255, 114, 120);
constexpr TColor kTempAlfa = RGBToColor(255, 0, 255);

const TPictureScheme& HeatScheme() {
    static const TPictureScheme scheme = [] {
        TPictureScheme s = GasPictureScheme();
        s.Background = kHeatBackground;
        s.CellColors = {kSolid,
                        RGBToColor(0, 0, 255),
                        RGBToColor(255, 0, 0),
                        RGBToColor(160, 160, 160),
                        kHeatFlow,
                        kTemperature,
                        kTempAlfa,
                        RGBToColor(2, 147, 139),
                        RGBToColor(79, 240, 253),
                        RGBToColor(114, 158, 194)};
        s.VectorFills = {platform::clWhite, RGBToColor(0, 0, 255), platform::clWhite, platform::clWhite, kHeatFlow,
                         kTemperature, kTempAlfa, platform::clBlack, platform::clBlack, platform::clBlack};
        s.FillRules = {TFillRule::ByValue, TFillRule::Black, TFillRule::Black, TFillRule::White, TFillRule::Black,
                       TFillRule::ByValue, TFillRule::ByValue, TFillRule::Black, TFillRule::Black, TFillRule::Black};
        s.OutlinedType = 4;
        s.OutlinedColor = kHeatFlow;
        s.CellTypeArrows = false;
        s.ConditionedGas = kSolid;
        return s;
    }();
    return scheme;
}

class HeatSection : public TGraphSection {
public:
    using TGraphSection::TGraphSection;
    const TPictureScheme& Scheme() const override { return HeatScheme(); }
};

using Heat = testing::GeometryBench<HeatSection>;

// Solid at 5, heat flow with a flux of 7, temperature cell at 6, temp alfa
// at 4 K, an inlet/outlet, an opening and a porous cell, at 5 pixels.
void Cells(Heat& b) {
    b.region.SimpleConditions[0] = editortest::Full(2, 0, 0, 5, 1, 1);
    b.Type(2, 1, 1, 4, editortest::AddFull(b.region, editor::kInletKind, editortest::Full(9, 0, 0, 7, 1, 1)));
    b.Type(3, 1, 1, 5, editortest::AddThermalWall(b.region, 6, 0));
    b.Type(4, 1, 1, 6, editortest::AddFull(b.region, editor::kOutletKind, editortest::Full(9, 0, 0, 4, 1, 1)));
    b.Type(5, 1, 1, 7);
    b.Type(6, 1, 1, 8);
    b.Type(7, 1, 1, 9);
}

TEST(GeometryHeatSeams, TheColourMap) {
    Heat b(7, 1, 1, 5, 50, 10);
    Cells(b);
    b.g.DrawType = 2;
    b.g.MinValue = 0;
    b.g.MaxValue = 10;
    b.g.Scale_Step = 1;
    b.Draw();
    EXPECT_EQ(b.Pic(45, 5), kHeatBackground);
    EXPECT_EQ(b.Cell(1, 1), solver::PaletteColor(63, 0.6));
    // A heat flow black with its outline, whatever its flux.
    EXPECT_EQ(b.Cell(2, 1), platform::clBlack);
    EXPECT_EQ(b.Pic(5, 2), kHeatFlow);
    EXPECT_EQ(b.Cell(3, 1), solver::PaletteColor(63, 0.7));
    EXPECT_EQ(b.Cell(4, 1), solver::PaletteColor(63, 0.5));  // the surrounding temperature
    for (int i = 5; i <= 7; ++i) EXPECT_EQ(b.Cell(i, 1), platform::clBlack) << i;
}

TEST(GeometryHeatSeams, VectorAndCellTypePictures) {
    Heat b(7, 1, 1, 5, 50, 10);
    Cells(b);
    b.g.Vector.Scale = 1;
    b.g.Vector.TypeColor = 1;
    b.g.Vector.TypeSetFrequency = 1;
    b.g.DrawType = 1;
    b.Draw();
    EXPECT_EQ(b.Pic(45, 5), kHeatBackground);
    const TColor fills[] = {platform::clWhite, kHeatFlow, kTemperature, kTempAlfa,
                            platform::clBlack, platform::clBlack, platform::clBlack};
    for (int i = 2; i <= 7; ++i) EXPECT_EQ(b.Cell(i, 1), fills[i - 1]) << i;
    b.g.DrawType = 5;
    b.Draw();
    EXPECT_EQ(b.Pic(45, 5), kHeatBackground);
    const TColor types[] = {kSolid, kHeatFlow, kTemperature, kTempAlfa};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(b.Cell(i, 1), types[i - 1]) << i;
    // No arrows on heat flows or temp alfa cells (theirs reach the next cell).
    EXPECT_TRUE(b.PicPixels(RGBToColor(80, 80, 80)).empty());
}

TEST(GeometryHeatSeams, CellsWithoutConditionKeepTheBlackBackground) {
    Heat b(3, 1, 1, 5, 30, 10);
    b.Type(1, 1, 1, 0, editortest::AddFull(b.region, editor::kSimpleKind, editortest::Full(0, 0, 0, 5, 1, 1)));
    b.Type(2, 1, 1, 0, 0);
    b.Type(3, 1, 1, 4, 0);
    b.g.DrawType = 8;
    b.g.TypeNBCondition = 10;
    b.Draw();
    EXPECT_EQ(b.Pic(25, 5), platform::clBlack);
    EXPECT_EQ(b.Cell(1, 1), kSolid);
    EXPECT_EQ(b.Cell(2, 1), RGBToColor(253, 174, 253));
    EXPECT_EQ(b.Cell(3, 1), RGBToColor(255, 0, 0));
    b.g.TypeNBCondition = 4;
    b.Draw();
    EXPECT_EQ(b.Cell(1, 1), kSolid);
    EXPECT_EQ(b.Cell(3, 1), RGBToColor(30, 30, 30));
}

}  // namespace
}  // namespace editor_geometry
