// The seams a variant of the picture replaces, proven by a test-only
// variant with the heat editor's colours: its cell-type table, the colour of
// the block borders and the isolines of a quad.
#include <gtest/gtest.h>

#include "tests/editor/render/EditFixture.h"

namespace editor {
namespace {

using platform::RGBToColor;
using platform::TColor;

class THotCells : public TGraphSection {
public:
    using TGraphSection::TGraphSection;
    int quads = 0;
    TColor CellTypeColor(int type) const override {
        return type == 1 ? RGBToColor(255, 75, 84) : TGraphSection::CellTypeColor(type);
    }
    TColor AverageVolumeBorderColor() const override { return RGBToColor(120, 0, 0); }
    void DrawCellIsolines(const std::array<Extended, 4>& Corners, const std::array<Extended, 4>& q,
                          Extended Step) override {
        ++quads;
        TGraphSection::DrawCellIsolines(Corners, q, Step);
    }
};

struct HotBench {
    solver::TGraphViewState view;
    TRegionCell region;
    THotCells g{view, region};
    HotBench() {
        region.AllocateGrid(10, 10, 1);
        view.paintBoxWidth = view.paintBoxHeight = 60;
        view.loaded = true;
        g.NewSection = 10;
        g.InitializeMarkingPlanes();
    }
    void Draw() {
        g.CreateAllSections = true;
        g.DrawPicture(true);
    }
    TColor Pic(int x, int y) const { return testing::At(g.b1, x, y); }
};

TEST(EditVariant, ReplacesColoursAndQuads) {
    HotBench b;
    b.region.Pole.TypeCell(1, 1, 1) = 1;
    b.region.Pole.TypeCell(2, 1, 1) = 1;
    b.region.Pole.fixed(2, 1, 1) = true;
    b.region.Pole.TypeCell(3, 1, 1) = 1;
    b.g.MarkingPlaneZ(3, 1) = 1;
    b.Draw();
    // Zoom 4: the hot cell (1, 1) fills (0, 36)..(3, 39); fixed and marked
    // hot cells blend from the variant's colour.
    EXPECT_EQ(b.Pic(0, 36), RGBToColor(255, 75, 84));
    EXPECT_EQ(b.Pic(4, 36), RGBToColor(178, 165, 92));
    EXPECT_EQ(b.Pic(8, 36), RGBToColor(128, 165, 170));
    // The block borders in the variant's colour.
    b.g.GridLines = true;
    b.Draw();
    EXPECT_EQ(b.Pic(20, 10), RGBToColor(120, 0, 0));
    // The isoline picture asks the variant for every quad of gas cells.
    b.g.DrawType = 2;
    b.g.TypeOtrisovki = 13;
    b.g.Scale_Step = 1;
    b.Draw();
    EXPECT_EQ(b.g.quads, 9 * 9 - 3);
}

}  // namespace
}  // namespace editor
