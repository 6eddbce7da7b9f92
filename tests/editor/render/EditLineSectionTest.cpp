// The section line and the line section, the marking planes, the cells a
// range search admits, and the settings files in the editors' folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "solver/render/GraphSettings.h"
#include "tests/editor/render/EditFixture.h"
#include "tests/support/TestSupport.h"

namespace editor {
namespace {

using testing::EditBench;

// A 20 x 10 section across Z at zoom 4.
struct LineBench : EditBench {
    LineBench() : EditBench(20, 10, 6, 4, 120, 80) { Draw(); }
};

TEST(EditSectionLine, CrossesTheWholeSection) {
    LineBench b;
    // A horizontal drag: the row from border to border.
    b.g.DrawSectionLine(3, 7, 5, 5, 0, 0, 0);
    EXPECT_EQ(b.g.LengthCoordDifSection, 20);
    EXPECT_EQ(b.g.MinCordValue, 1);
    EXPECT_EQ(b.g.MaxCordValue, 20);
    b.g.SetCoordinateLine(3, 7, 5, 5);
    ASSERT_EQ(b.g.CoordinatesDifferSection.size(), 21u);
    EXPECT_EQ(b.g.CoordinatesDifferSection[1].x, 1);
    EXPECT_EQ(b.g.CoordinatesDifferSection[1].y, 5);
    EXPECT_EQ(b.g.CoordinatesDifferSection[20].x, 20);
    EXPECT_EQ(b.g.Section, 11);
    EXPECT_EQ(b.g.OldSection, 10);
    EXPECT_EQ(b.g.NewSection, 11);
}

TEST(EditSectionLine, ExtensionsRoundFromTheEndCells) {
    // Slope 1/2 from (1, 1) to (3, 2): the base cells, then beyond the far
    // end each k s rounded afresh (0.5 to 0, 1.5 to 2, 2.5 to 2); nothing
    // left of column 1.
    LineBench b;
    b.g.DrawSectionLine(1, 3, 1, 2, 0, 0, 0);
    b.g.SetCoordinateLine(1, 3, 1, 2);
    const std::vector<common::TPoint>& c = b.g.CoordinatesDifferSection;
    const std::pair<int, int> expected[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 4}, {7, 4}, {8, 4}, {9, 5}};
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        EXPECT_EQ(c[k + 1].x, expected[k].first) << k;
        EXPECT_EQ(c[k + 1].y, expected[k].second) << k;
    }
    // It runs on to the last column, which it reaches in row 10.
    EXPECT_EQ(b.g.LengthCoordDifSection, 20);
    EXPECT_EQ(c[20].y, 10);
    // A diagonal walks along x and stops at the corner.
    LineBench d;
    d.g.DrawSectionLine(2, 4, 2, 4, 0, 0, 0);
    EXPECT_EQ(d.g.LengthCoordDifSection, 10);
}

TEST(EditSectionLine, TheLineSectionShowsTheDepthAcrossAndTheLineUp) {
    // Drawn across Z at z = 2: picture cell (i, j) is region cell
    // (line cell j, i).
    EditBench b(6, 4, 5, 4, 120, 80);
    b.view.sectionNumber[2] = "2";
    b.Type(3, 2, 4, 8);
    b.Draw();
    b.g.SetCoordinateLine(1, 6, 2, 2);
    ASSERT_EQ(b.g.Section, 11);
    EXPECT_EQ(b.g.NumX, 5);
    EXPECT_EQ(b.g.NumY, 6);
    EXPECT_EQ(b.g.TC(4, 3), 8);
    const common::TPoint3D p = b.g.SectionPole(4, 3);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 2);
    EXPECT_EQ(p.z, 4);
    // Drawn as a picture like any section.
    b.Draw();
    EXPECT_EQ(b.g.Section, 11);
    EXPECT_EQ(b.Pic(4 * 3 + 1, 4 * (6 - 3) + 1), platform::RGBToColor(160, 160, 160));
}

TEST(EditSectionLine, DefinedFromItsOwnEndCells) {
    // The list is walked from the cells given, whatever the last preview
    // measured: no entry lies outside it.
    LineBench b;
    b.g.DrawSectionLine(3, 7, 5, 5, 0, 0, 0);
    b.g.SetCoordinateLine(2, 4, 1, 10);
    ASSERT_EQ(b.g.Section, 11);
    const int n = b.g.LengthCoordDifSection;
    ASSERT_EQ(b.g.CoordinatesDifferSection.size(), static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
        const common::TPoint c = b.g.CoordinatesDifferSection[static_cast<std::size_t>(k)];
        EXPECT_EQ(c.y, k);
        EXPECT_TRUE(c.x >= 1 && c.x <= 20);
    }
    // The same cell twice, or an end outside the section: no line, nothing changes.
    for (const auto& [x1, x2, y1, y2] : {std::array{4, 4, 6, 6}, std::array{4, 25, 6, 6}, std::array{0, 3, 2, 2}}) {
        LineBench c;
        c.g.DrawSectionLine(x1, x2, y1, y2, 0, 0, 0);
        EXPECT_EQ(c.g.LengthCoordDifSection, 0);
        c.g.SetCoordinateLine(x1, x2, y1, y2);
        EXPECT_EQ(c.g.Section, 10);
        EXPECT_TRUE(c.g.CoordinatesDifferSection.empty());
    }
}

TEST(EditMarking, PlanesKeepTheirMarksWhenTheGridGrows) {
    EditBench b(4, 3, 2);
    b.g.MarkingPlaneZ(4, 3) = 1;
    b.g.MarkingPlaneX(3, 2) = 1;
    b.g.MarkingPlaneY(1, 1) = 1;
    b.g.ChangeSizeMarkingPlanes(6, 5, 3);
    EXPECT_EQ(b.g.MarkingPlaneZ.N1(), 6);
    EXPECT_EQ(b.g.MarkingPlaneZ.N2(), 5);
    EXPECT_EQ(b.g.MarkingPlaneX.N1(), 5);
    EXPECT_EQ(b.g.MarkingPlaneX.N2(), 3);
    EXPECT_TRUE(b.g.MarkingPlaneZ(4, 3));
    EXPECT_TRUE(b.g.MarkingPlaneX(3, 2));
    EXPECT_TRUE(b.g.MarkingPlaneY(1, 1));
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 5; ++y)
            if (x > 4 || y > 3) {
                EXPECT_FALSE(b.g.MarkingPlaneZ(x, y));
            }
    // Shrinking drops what lies beyond; clearing touches the plane shown only.
    b.g.ChangeSizeMarkingPlanes(3, 3, 2);
    EXPECT_EQ(b.g.MarkingPlaneZ.N1(), 3);
    b.Draw();
    b.g.MarkingPlaneZ(2, 2) = 1;
    b.g.ClearMarking();
    EXPECT_FALSE(b.g.MarkingPlaneZ(2, 2));
    EXPECT_TRUE(b.g.MarkingPlaneY(1, 1));
    // A new region: every plane sized for it and cleared.
    b.g.InitializeMarkingPlanes();
    EXPECT_EQ(b.g.MarkingPlaneY.N1(), 4);
    EXPECT_FALSE(b.g.MarkingPlaneY(1, 1));
}

TEST(EditRanges, CellsAdmittedBySearches) {
    EditBench b(8, 1, 1);
    const int types[] = {0, 1, 3, 4, 5, 6, 7, 8};
    for (int x = 1; x <= 8; ++x) b.Type(x, 1, 1, types[x - 1]);
    b.Draw();
    // Which of the types above count for each picture.
    const struct {
        int drawType;
        const char* admitted;  // one mark per type
    } rows[] = {{2, "+--++--+"}, {3, "+-----++"}, {4, "+-------"}, {6, "+--+-++-"}, {7, "+--+-++-"},
                {25, "+--+-++-"}, {5, "--------"}, {1, "--------"}};
    for (const auto& r : rows) {
        b.g.DrawType = r.drawType;
        for (int x = 1; x <= 8; ++x)
            EXPECT_EQ(b.g.GetTCMinMaxValueDeterm(x, 1), r.admitted[x - 1] == '+') << r.drawType << " " << types[x - 1];
    }
    // The inlet counts for pressure from 0.1 on.
    b.g.DrawType = 3;
    b.g.P(4, 1) = 0.05;
    EXPECT_FALSE(b.g.GetTCMinMaxValueDeterm(4, 1));
    b.g.P(4, 1) = 0.1;
    EXPECT_TRUE(b.g.GetTCMinMaxValueDeterm(4, 1));
    EXPECT_FALSE(b.g.GetTCMinMaxValueDeterm(0, 1));
    EXPECT_FALSE(b.g.GetTCMinMaxValueDeterm(9, 1));
    // The range of a quantity over the admitted cells only.
    b.g.DrawType = 2;
    for (int x = 1; x <= 8; ++x) b.g.T(x, 1) = 100 * x;
    Extended mn = -1, mx = -1;
    ASSERT_TRUE(b.g.GetMinMaxAdditionalValue(2, mn, mx));
    EXPECT_EQ(mn, 100);
    EXPECT_EQ(mx, 800);
    b.g.T(1, 1) = 950;
    ASSERT_TRUE(b.g.GetMinMaxAdditionalValue(2, mn, mx));
    EXPECT_EQ(mn, 400);
    EXPECT_EQ(mx, 950);
    b.g.DrawType = 5;
    mn = mx = -1;
    EXPECT_FALSE(b.g.GetMinMaxAdditionalValue(2, mn, mx));
    EXPECT_EQ(mn, -1);
}

class EditSettingsFiles : public testsupport::TempFolderTest {};

TEST_F(EditSettingsFiles, KeptInTheEditorsFolder) {
    // The concentration picture's scale and the overlays.
    EditBench b(2, 2);
    b.g.DrawType = 2;
    b.g.StartPath = Folder();
    b.g.SetDrawParameters(13, 1, 20, 0.25, -1, 3);
    b.g.SetAdditionalRealParameters(2, 0.5, 3, 1, 2, 3, 4);
    b.g.SaveParameters();
    for (const solver::TSettingsFile f : solver::kAllSettingsFiles)
        EXPECT_TRUE(std::filesystem::exists(Folder() / "EditorParameters" / solver::SettingsFileName(f)));
    EditBench c(2, 2);
    c.g.DrawType = 2;
    c.g.StartPath = Folder();
    c.g.LoadParameters();
    EXPECT_EQ(c.g.Scale_Step, 0.25);
    EXPECT_EQ(c.g.AddPressureStep, 3);
    EXPECT_EQ(c.g.AddVector.Scale, 3);
    // A missing folder keeps the settings.
    EditBench d(2, 2);
    d.g.StartPath = Folder() / "nowhere";
    d.g.SetDrawParameters(13, 1, 20, 0.75, -1, 3);
    d.g.LoadParameters();
    EXPECT_EQ(d.g.Scale_Step, 0.75);
}

}  // namespace
}  // namespace editor
