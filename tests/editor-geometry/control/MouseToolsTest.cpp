// The mouse tools' decisions without a window: the section a column or a
// row switches to, the zoom that shows a whole section, the inspector's
// lines by cell type, and the kind a solid's inside is filled with.
#include <gtest/gtest.h>

#include "editor-geometry/control/MouseTools.h"
#include "editor/control/EditView.h"
#include "tests/editor-geometry/control/CellEditingFixture.h"

namespace {

using editor_geometry::GeometryScanerLines;
using editor_geometry::TScanerLineInput;

TEST(MouseTools, AColumnOrARowOfASectionGivesTheSectionAcrossIt) {
    EXPECT_EQ(editor_geometry::ColumnSectionOf(8), 9);
    EXPECT_EQ(editor_geometry::ColumnSectionOf(9), 8);
    EXPECT_EQ(editor_geometry::ColumnSectionOf(10), 8);
    EXPECT_EQ(editor_geometry::RowSectionOf(8), 10);
    EXPECT_EQ(editor_geometry::RowSectionOf(9), 10);
    EXPECT_EQ(editor_geometry::RowSectionOf(10), 9);
}

TEST(MouseTools, TheWholeSectionFitsAtTwoToTwentyFivePixelsACell) {
    struct TCase {
        int W, H, NumX, NumY, Scale;
    };
    for (const TCase c : {TCase{579, 521, 1000, 1000, 2}, TCase{579, 521, 20, 20, 25}, TCase{579, 521, 100, 40, 5},
                          TCase{600, 400, 30, 100, 4}, TCase{579, 521, 0, 0, 25}}) {
        SCOPED_TRACE(testing::Message() << c.NumX << " x " << c.NumY);
        EXPECT_EQ(editor_geometry::WholeRegionScale(c.W, c.H, c.NumX, c.NumY), c.Scale);
    }
}

TEST(MouseTools, AOneCellFrameZoomsToTwentyFivePixelsAndAFrameWiderThanThePictureKeepsTheView) {
    editor::TEditView v{4, 3, 2, 1000, 1000};
    int step = 4;
    ASSERT_TRUE(editor::ZoomToFrame(v, step, 579, 521, 40, 40, 60, 60));
    EXPECT_EQ(step, 25);
    // The frame's cell in the middle of the picture: 579 / 50 cells left of it.
    EXPECT_EQ(v.DrawX, static_cast<int>(40 - 579 / 50.0));
    const editor::TEditView kept = v;
    EXPECT_FALSE(editor::ZoomToFrame(v, step, 579, 521, 1, 1000, 1, 3));
    EXPECT_EQ(step, 25);
    EXPECT_EQ(v.DrawX, kept.DrawX);
    EXPECT_EQ(v.Coeffitiont, kept.Coeffitiont);
}

struct TLineCase {
    int Type;
    // Lines 3 to 11 as they begin ("" empty).
    std::vector<std::string> Lines;
};

TEST(MouseTools, TheInspectorShowsTheValuesATypeCarriesAndEmptiesTheOthers) {
    solver::TScannedCell c;
    c.Inside = true;
    c.x = 4, c.y = 5, c.z = 6;
    c.U = 12.5, c.V = -3, c.W = 0, c.Speed = 12.85, c.T = 288, c.P = 101325, c.R = 1.225;
    const TLineCase cases[] = {
        {0, {"U=12.5  м/с", "V=-3  м/с", "W=0  м/с", "|v|=12.85  м/с", "T=288  K", "P=101325  Па", "R=1.225  кг/м3",
             "TypeCell: Gas", ""}},
        {6, {"U=", "V=", "W=", "|v|=", "T=", "P=", "R=", "TypeCell: Outlet", ""}},
        {5, {"", "", "", "", "T=288  K", "", "", "TypeCell: Thermal wall", "Alfa=25"}},
        {1, {"", "", "", "", "", "", "", "TypeCell: Wall", ""}},
        {3, {"", "", "", "", "", "", "", "TypeCell: None cell", ""}},
        {8, {"", "", "", "", "", "P=101325  Па", "", "TypeCell: Opening", ""}},
        {9, {"", "", "", "", "", "Cf=101325", "", "TypeCell: Porosity", ""}},
        {2, {"", "", "", "", "", "", "", "", ""}},
    };
    std::vector<std::string> lines(16, "old");
    for (const TLineCase& t : cases) {
        SCOPED_TRACE(t.Type);
        c.TypeCell = t.Type;
        GeometryScanerLines(lines, {c, true, 1, 25.0});
        EXPECT_EQ(lines[0], "x=4");
        EXPECT_EQ(lines[1], "y=5");
        EXPECT_EQ(lines[2], "z=6");
        for (std::size_t k = 0; k < t.Lines.size(); ++k) {
            const std::string& want = t.Lines[k];
            const std::string& got = lines[k + 3];
            if (want.empty())
                EXPECT_TRUE(got.empty()) << k + 3 << ": " << got;
            else
                EXPECT_EQ(got.substr(0, want.size()), want) << k + 3;
        }
        // Lines beyond the twelve are the window's own.
        EXPECT_EQ(lines[12], "old");
    }
    // Alfa only where the region computes it per condition and has one.
    c.TypeCell = 5;
    GeometryScanerLines(lines, {c, true, 1, -1.0});
    EXPECT_EQ(lines[11], "Alfa вычисляется");
    for (const TScanerLineInput& in : {TScanerLineInput{c, false, 1, 25.0}, TScanerLineInput{c, true, 0, 25.0},
                                      TScanerLineInput{c, true, 1, std::nullopt}}) {
        GeometryScanerLines(lines, in);
        EXPECT_TRUE(lines[11].empty());
    }
    // A press outside the section empties all twelve lines.
    c.Inside = false;
    GeometryScanerLines(lines, {c, true, 1, 25.0});
    for (int k = 0; k <= 11; ++k) EXPECT_TRUE(lines[static_cast<std::size_t>(k)].empty()) << k;
}

TEST(MouseTools, ALongNumberIsCutButKeepsItsExponent) {
    solver::TScannedCell c;
    c.Inside = true;
    c.TypeCell = 0;
    c.P = 1.234567890123e-7;
    c.T = 123456789012345.0;
    std::vector<std::string> lines;
    GeometryScanerLines(lines, {c, false, 0, std::nullopt});
    const std::string p = lines[8].substr(2, lines[8].size() - 2 - std::string("  Па").size());
    EXPECT_LE(p.size(), 10u);
    EXPECT_NE(p.find("E-7"), std::string::npos) << p;
    const std::string t = lines[7].substr(2, lines[7].size() - 2 - std::string("  K").size());
    EXPECT_LE(t.size(), 10u);
    EXPECT_NE(t.find("E14"), std::string::npos) << t;
}

using cell_editing_test::CellEditing;

TEST_F(CellEditing, TheInsideOfASolidLayerTakesThePainterInnerKind) {
    // A variant whose inside is wall: the painter's seam, not its table.
    Make(5, 5, 3);
    editor_geometry::TGeometryPainter variant(region, journal, editor_geometry::GeometryCellTypes(), "Wall");
    ctx.Choice = "Inlet";
    variant.Begin(ctx);
    for (int layer = 1; layer <= 3; ++layer) variant.MarkCircleFull(3, 5, 3, 3, layer, 0);
    variant.PaintCircleShell(3, 5, 3, 3, 2);
    EXPECT_EQ(region.Pole.TypeCell(3, 3, 2), editor::kWallCell);
    EXPECT_EQ(region.Pole.TypeCell(2, 3, 2), editor::kInletCell);
    EXPECT_EQ(variant.Context().Choice, "Inlet");
    // A choice the chooser lacks paints the inner kind everywhere and is
    // shown as it.
    ctx.Choice = "Quarz";
    variant.Begin(ctx);
    variant.PaintCircleShell(3, 5, 3, 3, 2);
    EXPECT_EQ(region.Pole.TypeCell(2, 3, 2), editor::kWallCell);
    EXPECT_EQ(variant.Context().Choice, "Wall");
    EXPECT_EQ(editor_geometry::TGeometryPainter(region, journal).InnerPassText(), "Gas");
}

}  // namespace
