// The walls that keep the gas closed: one cell's adjustment, the whole
// region's, and the closed gas after every painting command and its undo.
#include <functional>
#include <map>

#include "tests/editor-geometry/control/CellEditingFixture.h"

namespace cell_editing_test {
namespace {

TEST_F(CellEditing, OneCellClosesGasAndDropsIdleWalls) {
    struct Case {
        int nz;
        Cell cell;
        int type;
        std::vector<std::pair<Cell, int>> around;  // set before the call
        int after;
        std::vector<std::pair<Cell, int>> expect;  // read after it
    } cases[] = {
        // Spatial gas on the outer face with no gas beside it ends a None cell.
        {5, {1, 3, 3}, Gas, {}, None, {}},
        // ... and with gas beside it a wall.
        {5, {3, 3, 1}, Gas, {{{3, 3, 2}, Gas}}, Wall, {{{3, 3, 2}, Gas}}},
        // Inner gas walls its six None neighbours in.
        {5, {3, 3, 3}, Gas, {}, Gas, {{{2, 3, 3}, Wall}, {{4, 3, 3}, Wall}, {{3, 2, 3}, Wall}, {{3, 4, 3}, Wall},
                                      {{3, 3, 2}, Wall}, {{3, 3, 4}, Wall}}},
        // A wall or a boundary cell with gas beside it stays, without gas goes.
        {5, {3, 3, 3}, Wall, {{{3, 3, 4}, Gas}}, Wall, {}},
        {5, {3, 3, 3}, Inlet, {}, None, {}},
        {5, {3, 3, 3}, editor::kPorosityCell, {{{2, 3, 3}, Gas}}, editor::kPorosityCell, {}},
        // Flat: the in-plane neighbours only, z is no face.
        {1, {3, 3, 1}, Gas, {}, Gas, {{{2, 3, 1}, Wall}, {{3, 4, 1}, Wall}, {{3, 3, 0}, 0}, {{3, 3, 2}, 0}}},
        {1, {5, 3, 1}, Gas, {{{4, 3, 1}, Gas}}, Wall, {}},
    };
    for (const Case& c : cases) {
        Make(5, 5, c.nz);
        const auto [x, y, z] = c.cell;
        region.Pole.TypeCell(x, y, z) = static_cast<std::uint8_t>(c.type);
        region.Pole.fixed(x, y, z) = true;  // the walls do not ask
        region.Pole.NumberCondition(x, y, z) = 7;
        for (const auto& [p, t] : c.around) region.Pole.TypeCell(std::get<0>(p), std::get<1>(p), std::get<2>(p)) = static_cast<std::uint8_t>(t);
        painter.AdjustWallsAtCell(x, y, z);
        EXPECT_EQ(Type(x, y, z), c.after) << x << "," << y << "," << z << " nz " << c.nz;
        EXPECT_EQ(region.Pole.NumberCondition(x, y, z), 7);
        for (const auto& [p, t] : c.expect)
            EXPECT_EQ(Type(std::get<0>(p), std::get<1>(p), std::get<2>(p)), t) << std::get<0>(p) << std::get<1>(p) << std::get<2>(p);
        EXPECT_EQ(journal.NumberOperations(), 0);
    }
}

TEST_F(CellEditing, RemoveExtraCellsClosesEveryGasAndDropsLoneWalls) {
    for (int nz : {1, 6}) {
        Make(9, 8, nz);
        // Gas scattered over the None cells, touching the faces, and walls far
        // from any gas.
        ForAll([&](int x, int y, int z) {
            const int h = (x * 7 + y * 13 + z * 5) % 11;
            region.Pole.TypeCell(x, y, z) = static_cast<std::uint8_t>(h < 4 ? Gas : h < 6 ? Wall : None);
        });
        region.Pole.TypeCell(9, 8, nz) = Wall;
        region.Pole.TypeCell(8, 8, nz) = None;
        region.Pole.TypeCell(9, 7, nz) = None;
        if (nz > 1) region.Pole.TypeCell(9, 8, nz - 1) = None;
        painter.RemoveExtraCells();
        EXPECT_TRUE(Leaks().empty()) << nz;
        EXPECT_EQ(Type(9, 8, nz), None);
        EXPECT_EQ(journal.NumberOperations(), 0);
    }
}

// After each commit the gas painted across a region of gas in a wall shell
// and None cells stays closed; the undo gives every recorded cell back its
// type, number and flag, closes nothing open, and the next replay repeats
// the painting.
TEST_F(CellEditing, EveryCommitKeepsTheGasClosedAndUndoes) {
    using Commit = std::function<void(editor_geometry::TGeometryPainter&)>;
    struct Case {
        const char* name;
        int nz, depth;
        Commit commit;
        int from = 0, to = 0;  // the interval, or 0 by depth
    } cases[] = {
        {"line", 1, 1, [](auto& p) { p.CommitLine(2, 17, 3, 14, 1); }},
        {"line in depth", 6, 3, [](auto& p) { p.CommitLine(2, 17, 3, 14, 3); }},
        {"circle", 1, 1, [](auto& p) { p.CommitCircle(10, 16, 10, 10, 1, true); }},
        {"ring in depth", 6, 4, [](auto& p) { p.CommitCircle(10, 16, 10, 10, 4, false); }},
        {"rectangle", 1, 1, [](auto& p) { p.CommitRectangle(3, 19, 2, 9, 1, true); }},
        {"rectangle over an interval", 6, 1, [](auto& p) { p.CommitRectangle(3, 19, 2, 9, 1, true); }, 3, 9},
        {"line over an interval", 6, 1, [](auto& p) { p.CommitLine(2, 17, 3, 14, 1); }, 1, 4},
        {"frame in depth", 6, 6, [](auto& p) { p.CommitRectangle(3, 19, 2, 9, 6, false); }},
        {"sphere", 6, 1, [](auto& p) { p.CommitSphere(12, 12, 9, 3, true); }},
        {"empty sphere", 6, 1, [](auto& p) { p.CommitSphere(4, 8, 4, 4, false); }},
        {"pencil", 6, 2,
         [](auto& p) {
             p.StartPenStroke(2, 2);
             p.PenMove(2, 2, 3, 2, 2);
             p.PenMove(3, 2, 15, 11, 2);
             p.PenMove(15, 11, 15, 19, 2);
             p.CommitPenStroke(2);
         }},
    };
    for (const Case& c : cases)
        for (const char* choice : {"Gas", "Wall", "Inlet", "Outlet", "Opening", "Fix"}) {
            // Gas walled in on the left half, None cells on the right.
            Make(20, 20, c.nz, editor::kShellRegion);
            ForAll([&](int x, int y, int z) {
                if (y > 10) region.Pole.TypeCell(x, y, z) = None;
            });
            region.Pole.NumberCondition(5, 5, 1) = 3;
            painter.RemoveExtraCells();
            ASSERT_TRUE(Leaks().empty());
            ctx.SectionNum = c.nz > 1 ? 2 : 1;
            ctx.Depth = c.depth;
            ctx.DepthMode = c.from == 0;
            ctx.IntervalBoundary1 = c.from;
            ctx.IntervalBoundary2 = c.to;
            ctx.Choice = choice;
            Apply();
            const State before = Snapshot();
            c.commit(painter);
            const State after = Snapshot();
            EXPECT_GT(journal.NumberOperations(), 0) << c.name << " " << choice;
            EXPECT_TRUE(Leaks().empty()) << c.name << " " << choice;

            const std::vector<editor::OperAct> recordsAsWritten = journal.Operations();
            std::set<Cell> recorded;
            for (const editor::OperAct& r : journal.Operations()) recorded.insert({r.x, r.y, r.z});
            journal.Execute();
            const State undone = Snapshot();
            std::size_t k = 0;
            ForAll([&](int x, int y, int z) {
                const State& want = recorded.count({x, y, z}) ? before : after;
                EXPECT_EQ(undone.type[k], want.type[k]) << c.name << " " << choice << " " << x << "," << y << "," << z;
                EXPECT_EQ(undone.number[k], want.number[k]);
                EXPECT_EQ(undone.fixed[k], want.fixed[k]);
                ++k;
            });
            EXPECT_TRUE(Leaks().empty()) << c.name << " " << choice << " undone";
            // The records as the commit wrote them: the last one of a cell wins.
            std::map<Cell, editor::OperAct> last;
            for (const editor::OperAct& r : recordsAsWritten) last[{r.x, r.y, r.z}] = r;
            journal.Execute();
            for (const auto& [cell, r] : last) {
                EXPECT_EQ(Type(r.x, r.y, r.z), r.TypeCell2) << c.name << " " << choice << " redone";
                EXPECT_EQ(region.Pole.fixed(r.x, r.y, r.z), r.fixed2);
            }
        }
}

}  // namespace
}  // namespace cell_editing_test
