// The undo journal: undo and redo of a drawing command, cells recorded
// twice, and a grid that changed under the journal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/region/EditorRegionCell.h"
#include "editor/region/OperationsUnit.h"

namespace {

using editor::TEditCell;
using editor::TOperations;
using editor::TRegionCell;

// Paints a cell as the drawing commands do: records it, whether or not
// its values change, unless it is fixed.
void Paint(TRegionCell& r, TOperations& journal, int x, int y, int z, std::uint8_t type, int condition) {
    if (r.Pole.fixed(x, y, z)) return;
    const TEditCell old = r.Pole(x, y, z);
    r.Pole.TypeCell(x, y, z) = type;
    r.Pole.NumberCondition(x, y, z) = condition;
    journal.AddOperation(x, y, z, old.NumberCondition, condition, old.TypeCell, type, old.fixed, false);
}

// The outline of a rectangle: four sides, each corner painted twice.
void Outline(TRegionCell& r, TOperations& journal, int x1, int y1, int x2, int y2, std::uint8_t type, int condition) {
    journal.DisposeOperations();
    for (int x = x1; x <= x2; ++x) {
        Paint(r, journal, x, y1, 1, type, condition);
        Paint(r, journal, x, y2, 1, type, condition);
    }
    for (int y = y1; y <= y2; ++y) {
        Paint(r, journal, x1, y, 1, type, condition);
        Paint(r, journal, x2, y, 1, type, condition);
    }
}

std::vector<TEditCell> Cells(const TRegionCell& r) {
    std::vector<TEditCell> cells;
    for (int z = 0; z < r.Pole.SizeZ(); ++z)
        for (int y = 0; y < r.Pole.SizeY(); ++y)
            for (int x = 0; x < r.Pole.SizeX(); ++x) cells.push_back(r.Pole(x, y, z));
    return cells;
}

TRegionCell Region() {
    TRegionCell r;
    EXPECT_TRUE(r.CreateRegion(8, 7, 2, editor::kShellRegion, 1, 1, 1, 1, 1));
    for (int y = 2; y <= 6; ++y) r.Pole.NumberCondition(3, y, 1) = y;
    r.Pole.TypeCell(4, 4, 1) = 4;
    r.Pole.ColorCell(4, 4, 1) = 77;
    return r;
}

TEST(UndoJournal, UndoAndRedoAlternate) {
    TRegionCell r = Region();
    TOperations journal(r);
    journal.InitializeOperations();
    const std::vector<TEditCell> before = Cells(r);
    journal.DisposeOperations();
    Paint(r, journal, 3, 4, 1, 1, 0);
    Paint(r, journal, 4, 4, 1, 1, 0);
    const std::vector<TEditCell> after = Cells(r);
    ASSERT_EQ(journal.NumberOperations(), 2);
    for (int replay = 1; replay <= 5; ++replay) {
        journal.Execute();
        EXPECT_EQ(Cells(r), replay % 2 ? before : after) << replay;
    }
    // The cell's old condition number comes back; its colour never moved.
    EXPECT_EQ(r.Pole.NumberCondition(3, 4, 1), 4);
    EXPECT_EQ(r.Pole.ColorCell(4, 4, 1), 77u);
}

TEST(UndoJournal, CellsPaintedTwiceGoBackToTheirStateBeforeTheCommand) {
    struct Case {
        const char* name;
        std::function<void(TRegionCell&, TOperations&)> command;
    };
    const std::vector<Case> cases{
        {"outlined rectangle", [](TRegionCell& r, TOperations& j) { Outline(r, j, 2, 2, 6, 5, 8, 0); }},
        {"one-cell rectangle", [](TRegionCell& r, TOperations& j) { Outline(r, j, 3, 4, 3, 4, 5, 2); }},
        {"a cell painted over and over",
         [](TRegionCell& r, TOperations& j) {
             j.DisposeOperations();
             Paint(r, j, 3, 3, 1, 6, 1);
             Paint(r, j, 3, 3, 1, 7, 2);
             Paint(r, j, 3, 3, 1, 6, 1);
             Paint(r, j, 3, 3, 1, 9, 3);
         }},
        {"a fixed cell is not painted", [](TRegionCell& r, TOperations& j) { Outline(r, j, 5, 5, 6, 6, 8, 0); }},
    };
    for (const Case& c : cases) {
        TRegionCell r = Region();
        TOperations journal(r);
        r.Pole.fixed(2, 6, 1) = r.Pole.fixed(5, 5, 1) = true;
        const std::vector<TEditCell> before = Cells(r);
        c.command(r, journal);
        const std::vector<TEditCell> after = Cells(r);
        ASSERT_NE(after, before) << c.name;
        for (int replay = 1; replay <= 4; ++replay) {
            journal.Execute();
            ASSERT_EQ(Cells(r), replay % 2 ? before : after) << c.name << ", replay " << replay;
        }
    }
}

TEST(UndoJournal, EmptyJournalAndANewCommandAfterAnUndo) {
    TRegionCell r = Region();
    TOperations journal(r);
    journal.InitializeOperations();
    const std::vector<TEditCell> start = Cells(r);
    journal.Execute();
    EXPECT_EQ(Cells(r), start);
    Outline(r, journal, 2, 2, 4, 4, 8, 0);
    journal.Execute();
    EXPECT_EQ(Cells(r), start);
    // The next command replaces the held one: only it is replayed.
    journal.DisposeOperations();
    Paint(r, journal, 6, 6, 1, 4, 1);
    const std::vector<TEditCell> painted = Cells(r);
    journal.Execute();
    EXPECT_EQ(Cells(r), start);
    journal.Execute();
    EXPECT_EQ(Cells(r), painted);
    // Cells the automaton moved since are not the journal's.
    r.Pole.TypeCell(5, 2, 1) = 1;
    journal.Execute();
    EXPECT_EQ(r.Pole.TypeCell(5, 2, 1), 1);
    EXPECT_EQ(r.Pole.TypeCell(6, 6, 1), 1);  // a wall of the shell again
}

TEST(UndoJournal, AfterTheGridChangedExecuteChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(TRegionCell&)> change;
    };
    const std::vector<Case> cases{
        {"created", [](TRegionCell& r) { r.CreateRegion(8, 7, 2, editor::kShellRegion, 1, 1, 1, 1, 1); }},
        {"created smaller", [](TRegionCell& r) { r.CreateRegion(3, 3, 1, editor::kShellRegion, 1, 1, 1, 1, 1); }},
        {"created (second form)", [](TRegionCell& r) { r.CreateRegion2(8, 7, 2, editor::kEmptyRegion, 0, 0, 1, 1, 1, 1); }},
        {"allocated by a reader", [](TRegionCell& r) { r.AllocateGrid(8, 7, 2); }},
        {"resized", [](TRegionCell& r) { r.ChangeSize(4, 4, 1); }},
        {"loaded into another object and taken over",
         [](TRegionCell& r) {
             TRegionCell loaded;
             loaded.AllocateGrid(8, 7, 2);
             r = loaded;
         }},
        {"shifted", [](TRegionCell& r) { r.MoveEast(1); }},
        {"shifted up", [](TRegionCell& r) { r.MoveUp(2); }},
    };
    for (const Case& c : cases) {
        TRegionCell r = Region();
        TOperations journal(r);
        Outline(r, journal, 2, 2, 7, 6, 8, 0);
        c.change(r);
        const std::vector<TEditCell> changed = Cells(r);
        journal.Execute();
        EXPECT_EQ(Cells(r), changed) << c.name;
    }
}

TEST(UndoJournal, RecordsOutsideTheGridAreSkipped) {
    TRegionCell r = Region();
    TOperations journal(r);
    const std::vector<TEditCell> start = Cells(r);
    journal.AddOperation(0, 3, 1, 0, 0, 5, 5, false, false);
    journal.AddOperation(9, 3, 1, 0, 0, 5, 5, false, false);
    journal.AddOperation(3, 3, 3, 0, 0, 5, 5, false, false);
    journal.AddOperation(-1, 100000, 1, 0, 0, 5, 5, false, false);
    journal.AddOperation(2, 2, 2, 1, 0, 6, 1, true, false);
    journal.Execute();
    // Only the record inside the grid was written.
    EXPECT_EQ(r.Pole(2, 2, 2), (TEditCell{6, 0, 1, true, false, false}));
    r.Pole(2, 2, 2) = TEditCell{1, 0, 0, false, false, false};
    EXPECT_EQ(Cells(r), start);
}

// The cone, the pyramid and the fills add their records to the journal. After
// an undo, such a command starts the journal anew: its undo takes back that
// command only and never brings back the one undone before.
TEST(UndoJournal, RecordsAddedAfterAnUndoStartTheJournalAnew) {
    TRegionCell r = Region();
    TOperations journal(r);
    journal.InitializeOperations();
    const std::vector<TEditCell> before = Cells(r);
    Outline(r, journal, 2, 2, 5, 5, 1, 0);
    journal.Execute();
    ASSERT_EQ(Cells(r), before);
    // Added without emptying the journal.
    Paint(r, journal, 7, 6, 1, 1, 0);
    Paint(r, journal, 3, 4, 1, 1, 0);
    const std::vector<TEditCell> added = Cells(r);
    EXPECT_EQ(journal.NumberOperations(), 2);
    journal.Execute();
    EXPECT_EQ(Cells(r), before);
    journal.Execute();
    EXPECT_EQ(Cells(r), added);
    // Without an undo in between the records still gather into one step.
    Paint(r, journal, 6, 6, 1, 1, 0);
    journal.Execute();
    EXPECT_EQ(Cells(r), before);
}

}  // namespace
