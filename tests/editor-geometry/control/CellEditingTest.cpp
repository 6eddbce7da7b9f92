// The geometry editor's cell primitives: the chooser, runs along the
// normal and over the interval, the pencil's segments, discs and the
// layers of hollow solids, and conditions along lines and circles.
#include <cmath>
#include <map>

#include "tests/editor-geometry/control/CellEditingFixture.h"

namespace cell_editing_test {
namespace {

TEST_F(CellEditing, ChooserTextsAndWhatTheyDo) {
    struct Case {
        const char* text;
        int code;      // GetComboBoxTypeCell
        int type;      // the cell's type after painting it
        bool fixed;    // its flag after
        int records;
    } gas[] = {
        {"Gas", 0, Gas, false, 1},          {"Wall", 1, Wall, false, 1},         {"None cell", 3, None, false, 1},
        {"Inlet", 4, Inlet, false, 1},      {"Thermal wall", 5, 5, false, 1},    {"Outlet", 6, 6, false, 1},
        {"Inlet/Outlet", 7, 7, false, 1},   {"Opening", 8, 8, false, 1},         {"Porosity", 9, 9, false, 1},
        {"Fix", 19, Wall, true, 1},         {"Unfix", 19, Wall, false, 1},       {"Mark", 19, Wall, false, 0},
        {"Unmark", 19, Wall, false, 0},     {"gas", 0, Wall, false, 0},          {"Пустота", 0, Wall, false, 0},
        {"", 0, Wall, false, 0},
    };
    for (const Case& c : gas) {
        Make(3, 3, 1);
        region.Pole.TypeCell(2, 2, 1) = Wall;
        region.Pole.NumberCondition(2, 2, 1) = 4;
        Use(c.text);
        EXPECT_EQ(painter.GetComboBoxTypeCell(), c.code) << c.text;
        painter.PaintCellRun(2, 2, 1, 1);
        EXPECT_EQ(Type(2, 2, 1), c.type) << c.text;
        EXPECT_EQ(region.Pole.fixed(2, 2, 1), c.fixed) << c.text;
        EXPECT_EQ(journal.NumberOperations(), c.records) << c.text;
        // A new type resets the number; flags keep it.
        EXPECT_EQ(region.Pole.NumberCondition(2, 2, 1), c.records && c.code != 19 ? 0 : 4) << c.text;
    }
    // The heat chooser's texts carry the same codes; the gas texts are none of its.
    editor_geometry::TGeometryPainter heat(region, journal, editor_geometry::HeatGeometryCellTypes());
    const std::map<std::string, int> heatCodes{{"Solid body", 0}, {"Adiabatic", 1}, {"None cell", 3}, {"Heat flow", 4},
                                               {"Temperature", 5}, {"Temp Alfa", 6}, {"Unmark", 19}, {"Wall", 0}};
    for (const auto& [text, code] : heatCodes) {
        ctx.Choice = text;
        heat.Begin(ctx);
        EXPECT_EQ(heat.GetComboBoxTypeCell(), code) << text;
    }
}

TEST_F(CellEditing, FixedCellsKeepTheirTypeAndGasOverGasIsRecorded) {
    Make(4, 4, 1);
    region.Pole.TypeCell(2, 2, 1) = Gas;
    region.Pole.fixed(3, 3, 1) = true;
    region.Pole.NumberCondition(2, 2, 1) = region.Pole.NumberCondition(3, 3, 1) = 5;
    Use("Gas");
    painter.PaintCellRun(3, 3, 1, 1);
    EXPECT_EQ(Type(3, 3, 1), None);
    EXPECT_EQ(journal.NumberOperations(), 0);
    painter.PaintCellRun(2, 2, 1, 1);
    ASSERT_EQ(journal.NumberOperations(), 1);
    EXPECT_EQ(journal.Operations()[0], (editor::OperAct{2, 2, 1, Gas, Gas, 5, 0, false, false}));
    EXPECT_EQ(region.Pole.NumberCondition(2, 2, 1), 0);
    Use("Unfix");
    painter.PaintCellRun(3, 3, 1, 1);
    ASSERT_EQ(journal.NumberOperations(), 2);
    EXPECT_EQ(journal.Operations()[1], (editor::OperAct{3, 3, 1, None, None, 5, 5, true, false}));
    EXPECT_FALSE(region.Pole.fixed(3, 3, 1));
}

TEST_F(CellEditing, RunsAlongTheNormalAndOverTheInterval) {
    struct Case {
        int section;
        bool depthMode;
        int depth, from, to;
        int typeMouse;
        std::set<Cell> cells;
    } cases[] = {
        // Depth 3 at x = Nx - 1 in the x section: two cells, the third beyond.
        {editor::kSectionX, true, 3, 0, 0, 0, {{4, 2, 3}, {5, 2, 3}}},
        {editor::kSectionY, true, 2, 0, 0, 0, {{2, 4, 3}, {2, 5, 3}}},
        {editor::kSectionZ, true, 1, 0, 0, 0, {{2, 3, 4}}},
        // Interval: the cell's own normal coordinate is ignored; the bounds
        // beyond the region are cut.
        {editor::kSectionZ, false, 1, 2, 9, 0, {{2, 3, 2}, {2, 3, 3}, {2, 3, 4}, {2, 3, 5}}},
        {editor::kSectionX, false, 1, 1, 1, 0, {{1, 2, 3}}},
        {editor::kSectionZ, false, 1, 0, 4, 0, {}},  // from 0: nothing
        {editor::kSectionZ, false, 1, 3, 2, 0, {}},  // reversed: nothing
        // The selection tool paints by depth in either mode.
        {editor::kSectionZ, false, 2, 0, 0, editor::kToolSelection, {{2, 3, 4}, {2, 3, 5}}},
        {11, true, 3, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        Make(5, 5, 5);
        ctx.Section = c.section;
        ctx.DepthMode = c.depthMode;
        ctx.IntervalBoundary1 = c.from;
        ctx.IntervalBoundary2 = c.to;
        ctx.TypeMouse = c.typeMouse;
        ctx.Choice = "Wall";
        Apply();
        const Cell at = c.section == editor::kSectionX ? Cell{4, 2, 3} : c.section == editor::kSectionY ? Cell{2, 4, 3} : Cell{2, 3, 4};
        painter.PaintCellRun(std::get<0>(at), std::get<1>(at), std::get<2>(at), c.depth);
        EXPECT_EQ(CellsOf(Wall), c.cells) << c.section << " " << c.depthMode << " " << c.depth;
        EXPECT_EQ(journal.NumberOperations(), static_cast<int>(c.cells.size()));
    }
}

TEST_F(CellEditing, MarksGoToThePlaneOnceOrToEveryCell) {
    common::Array2D<std::uint8_t> px(6, 6), py(6, 6), pz(6, 6);
    for (bool threeD : {false, true}) {
        Make(5, 5, 5);
        painter.SetMarkingPlanes({&px, &py, &pz});
        ctx.Section = editor::kSectionY;
        ctx.DepthMode = false;
        ctx.IntervalBoundary1 = 1;
        ctx.IntervalBoundary2 = 5;
        ctx.Marking3D = threeD;
        Use("Mark");
        painter.PaintCellRun(3, 2, 4, 1);
        int marked = 0;
        ForAll([&](int x, int y, int z) { marked += region.Pole.marked(x, y, z); });
        EXPECT_EQ(marked, threeD ? 5 : 0);
        EXPECT_EQ(py(3, 4), threeD ? 0 : 1);
        EXPECT_EQ(journal.NumberOperations(), 0);
        py(3, 4) = 0;
    }
}

TEST_F(CellEditing, PenSegmentsRoundHalvesToEvenAndCloseTheWallsAfterThePainting) {
    struct Case {
        int i1, i2, j1, j2;
        std::vector<editor::TSectionCell> cells;
    } cases[] = {
        // Slope 1/4: 0.5 rounds to 0, 1.5 is never met.
        {1, 5, 1, 2, {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        // From the other end the cells are walked from (i2, j2).
        {5, 1, 2, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {2, 3, 1, 5, {{2, 1}, {2, 2}, {2, 3}, {3, 4}, {3, 5}}},
        {3, 2, 5, 1, {{2, 1}, {2, 2}, {2, 3}, {3, 4}, {3, 5}}},
    };
    for (const Case& c : cases) {
        Make(8, 8, 1);
        painter.StartPenStroke(c.i1, c.j1);
        painter.AddPenSegment(c.i1, c.i2, c.j1, c.j2, 1);
        std::vector<editor::TSectionCell> got(painter.Stroke().Cells().begin() + 1, painter.Stroke().Cells().end());
        EXPECT_EQ(got, c.cells) << c.i1 << "," << c.j1 << " " << c.i2 << "," << c.j2;
    }
    // The segment's walls see the None cells as they are; the painted gas is
    // closed at the release.
    Make(8, 8, 1);
    Use("Gas");
    painter.StartPenStroke(2, 4);
    painter.AddPenSegment(2, 6, 4, 4, 1);
    EXPECT_EQ(CellsOf(Wall).size(), 0u);
    painter.CommitPenStroke(1);
    EXPECT_EQ(CellsOf(Gas).size(), 5u);
    EXPECT_TRUE(Leaks().empty());
}

// A circle about a cell of the last column, over a depth that reaches
// beyond the region: the rule's cells inside the section, nothing beyond.
TEST_F(CellEditing, DiscsAtTheEdgesOfTheSection) {
    // Counted by the rule itself: cells with l² + m² < R² inside the section.
    for (int R : {0, 1, 2, 3, 5}) {
        for (bool full : {true, false}) {
            Make(8, 8, 2);
            ctx.SectionNum = 2;
            ctx.Depth = 2;  // reaches beyond Nz: the first layer only
            ctx.Choice = "Wall";
            Apply();
            painter.CommitCircle(8, 8 - R, 3, 3, 2, full);
            std::set<Cell> want;
            for (int l = -R; l <= R; ++l)
                for (int m = -R; m <= R; ++m) {
                    const auto in = [R](int a, int b) { return a * a + b * b < R * R; };
                    if (!in(l, m)) continue;
                    if (!full && in(l - 1, m) && in(l + 1, m) && in(l, m - 1) && in(l, m + 1)) continue;
                    if (8 + l >= 1 && 8 + l <= 8 && 3 + m >= 1 && 3 + m <= 8) want.insert({8 + l, 3 + m, 2});
                }
            std::set<Cell> got;
            for (const editor::OperAct& r : journal.Operations()) got.insert({r.x, r.y, r.z});
            EXPECT_EQ(got, want) << R << " " << full;
            // Radius 1 is the centre alone, full or as its own rim.
            if (R == 1) {
                EXPECT_EQ(got, (std::set<Cell>{{8, 3, 2}}));
            }
        }
    }
}

// A cone's layer: the disc in the given layer of an x section, added to
// the journal of the command and with no walls of its own.
TEST_F(CellEditing, FilledCircleInALayer) {
    Make(4, 7, 7);
    ctx.Section = editor::kSectionX;
    ctx.Choice = "Gas";
    Apply();
    painter.PaintCellRun(1, 1, 1, 1);
    painter.PaintFilledCircle(4, 6, 4, 4, 3);  // radius 2 about y = 4, z = 4 in x = 3
    std::set<Cell> want{{1, 1, 1}};
    for (int y = 3; y <= 5; ++y)
        for (int z = 3; z <= 5; ++z) want.insert({3, y, z});
    EXPECT_EQ(CellsOf(Gas), want);
    EXPECT_EQ(journal.NumberOperations(), 10);
    EXPECT_TRUE(CellsOf(Wall).empty());
}

TEST_F(CellEditing, DiscMarksReachTheMarginLayers) {
    Make(6, 6, 3);
    painter.MarkCircleFull(3, 4, 3, 3, 1, -1);  // radius 1 about (3, 3), one layer before z = 1
    painter.MarkCircleFull(3, 4, 3, 3, 3, 1);
    painter.MarkCircleFull(3, 4, 3, 3, 2, 0);
    EXPECT_TRUE(region.Pole.Full(3, 3, 0));
    EXPECT_TRUE(region.Pole.Full(3, 3, 4));
    EXPECT_TRUE(region.Pole.Full(3, 3, 2));
    EXPECT_FALSE(region.Pole.Full(3, 3, 1));
    ctx.Section = 11;  // the line section maps to no cell
    Apply();
    painter.MarkCircleFull(3, 4, 3, 3, 1, 0);
    EXPECT_FALSE(region.Pole.Full(3, 3, 1));
}

// A cylinder of discs of radius 2 through the whole depth of a 5×5×3
// region: the missing neighbours beyond the region expose nothing.
TEST_F(CellEditing, ShellLayersPaintTheExposedCellsAndShowTheChoiceAgain) {
    for (const char* choice : {"Wall", "Unmark", "no such kind"}) {
        Make(5, 5, 3);
        Use(choice);
        for (int layer = 1; layer <= 3; ++layer) painter.MarkCircleFull(3, 5, 3, 3, layer, 0);
        for (int layer = 1; layer <= 3; ++layer) {
            painter.PaintCircleShell(3, 5, 3, 3, layer);
            EXPECT_EQ(painter.Context().Choice, std::string(choice) == "no such kind" ? "Gas" : choice);
        }
        const bool flags = std::string(choice) == "Unmark";
        const int rim = std::string(choice) == "Wall" ? Wall : Gas;
        for (int z = 1; z <= 3; ++z) {
            // The centre column is inside on every layer, the ends included.
            EXPECT_EQ(Type(3, 3, z), flags ? None : Gas) << choice << " " << z;
            EXPECT_EQ(Type(2, 3, z), flags ? None : rim) << choice << " " << z;
            EXPECT_EQ(Type(3, 1, z), None);  // outside the disc
        }
    }
    // The pyramid's layers alike, against the region's side.
    Make(5, 5, 2);
    Use("Inlet");
    for (int layer = 1; layer <= 2; ++layer)
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y) region.Pole.Full(x, y, layer) = true;
    for (int layer = 1; layer <= 2; ++layer) painter.PaintPyramidLayer(3, 1, 1, 3, layer);
    // Every cell but those beside x = 4 or y = 4 is inside: the region's
    // sides and ends hide them.
    for (int z = 1; z <= 2; ++z) {
        EXPECT_EQ(Type(1, 1, z), Gas);
        EXPECT_EQ(Type(2, 2, z), Gas);
        EXPECT_EQ(Type(3, 1, z), Inlet);
        EXPECT_EQ(Type(1, 3, z), Inlet);
    }
    EXPECT_EQ(painter.Context().Choice, "Inlet");

    // The heat variant fills the inside with solid body.
    Make(5, 5, 3);
    editor_geometry::TGeometryPainter heat(region, journal, editor_geometry::HeatGeometryCellTypes());
    ctx.Choice = "Temperature";
    heat.Begin(ctx);
    for (int layer = 1; layer <= 3; ++layer) heat.MarkCircleFull(3, 5, 3, 3, layer, 0);
    heat.PaintCircleShell(3, 5, 3, 3, 2);
    EXPECT_EQ(Type(3, 3, 2), 0);
    EXPECT_EQ(Type(2, 3, 2), 5);
    EXPECT_EQ(heat.Context().Choice, "Temperature");
}

TEST_F(CellEditing, ConditionsAlongBandsAndCircles) {
    const auto numbered = [&] {
        std::set<Cell> out;
        ForAll([&](int x, int y, int z) {
            if (region.Pole.NumberCondition(x, y, z) == 2) out.insert({x, y, z});
        });
        return out;
    };
    const auto prepare = [&] {
        Make(6, 5, 1);
        ForAll([&](int x, int y, int z) { region.Pole.TypeCell(x, y, z) = Inlet; });
        region.Pole.TypeCell(2, 3, 1) = Wall;  // another kind keeps its number
        region.Pole.fixed(2, 4, 1) = true;    // and a fixed cell too
    };
    prepare();
    painter.SetConditionVerticalLine(2, 2, 9, 9, 2, Inlet);  // the rows given are ignored
    EXPECT_EQ(numbered(), (std::set<Cell>{{2, 1, 1}, {2, 2, 1}, {2, 5, 1}}));
    prepare();
    painter.SetConditionVerticalLine(5, 4, 1, 1, 2, Inlet);
    EXPECT_EQ(numbered().size(), 10u);
    prepare();
    painter.SetConditionHorizontalLine(7, 7, 3, 3, 2, Inlet);
    EXPECT_EQ(numbered(), (std::set<Cell>{{1, 3, 1}, {3, 3, 1}, {4, 3, 1}, {5, 3, 1}, {6, 3, 1}}));
    prepare();
    painter.SetConditionHorizontalLine(1, 1, 4, 5, 2, Inlet);
    EXPECT_EQ(numbered().size(), 11u);
    EXPECT_EQ(journal.NumberOperations(), 11);
    journal.Execute();
    EXPECT_TRUE(numbered().empty());

    // The two points of a circle by the circle setting.
    struct Case {
        int setting;
        Cell centre;
    } cases[] = {{editor_geometry::kCircleFromCentre, {5, 2, 1}},
                 {editor_geometry::kCircleFromRim, {2, 2, 1}},
                 {0, {5, 2, 1}}};
    for (const Case& c : cases) {
        prepare();
        painter.TypeSetCircle = c.setting;
        painter.SetConditionCircle(5, 2, 2, 2, 2, Inlet, false);  // radius 3
        const std::set<Cell> got = numbered();
        EXPECT_FALSE(got.empty());
        EXPECT_EQ(got.count(c.centre), 0u) << c.setting;  // a ring leaves its centre
        for (const Cell& p : got)
            EXPECT_LT(std::hypot(std::get<0>(p) - std::get<0>(c.centre), std::get<1>(p) - std::get<1>(c.centre)), 3)
                << c.setting;
    }
    int cx, rx, cy, ry;
    editor_geometry::GetInscribedCircle(1, 5, 1, 3, cx, rx, cy, ry);
    EXPECT_EQ((std::vector<int>{cx, rx, cy, ry}), (std::vector<int>{2, 3, 2, 3}));
}

}  // namespace
}  // namespace cell_editing_test
