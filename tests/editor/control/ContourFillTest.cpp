// Contour fills and the conditions by shape: the areas they reach, the
// cells they leave alone and what undo takes back.
#include "tests/editor/control/PaintingFixture.h"

namespace painting_test {
namespace {

constexpr int W = editor::kAutomatonWall;
constexpr int P = editor::kParticle;

// A flat region with a wall border and a wall column splitting it at x = 5.
class Fill : public Painting {
protected:
    void Walled(int nx, int ny, int nz = 1) {
        Make(nx, ny, nz);
        for (int z = 1; z <= nz; ++z)
            for (int y = 1; y <= ny; ++y)
                for (int x = 1; x <= nx; ++x)
                    if (x == 1 || x == nx || y == 1 || y == ny || x == 5) region.Pole.TypeCell(x, y, z) = W;
    }
};

TEST_F(Fill, TwoDimensionalFillStopsAtWallsAndEdges) {
    Walled(9, 6);
    Use("Молекулы газа");
    painter.FillContour2D(2, 2);
    EXPECT_EQ(CellsOf(P).size(), 3u * 4u);  // columns 2..4, rows 2..5
    EXPECT_EQ(journal.NumberOperations(), 12);
    for (const Cell& c : CellsOf(P)) EXPECT_LT(std::get<0>(c), 5);

    // An area open to the region's edge stops there; the wall cells of a
    // different area are never entered.
    Make(7, 5);
    Use("Молекулы газа");
    painter.FillContour2D(7, 5);
    EXPECT_EQ(CellsOf(P).size(), 35u);
}

TEST_F(Fill, AStartOnTheChosenTypeDoesNothing) {
    Walled(9, 6);
    painter.FillContour2D(1, 1);
    EXPECT_EQ(journal.NumberOperations(), 0);
    painter.FillContour2D(0, 3);  // outside the section
    EXPECT_EQ(journal.NumberOperations(), 0);
}

TEST_F(Fill, FixedCellsAreKeptAndTheAreaBehindThemReached) {
    Make(7, 1);
    region.Pole.fixed(3, 1, 1) = true;
    region.Pole.fixed(4, 1, 1) = true;
    Use("Стенка");
    painter.FillContour2D(1, 1);
    EXPECT_EQ(CellsOf(W), (std::set<Cell>{{1, 1, 1}, {2, 1, 1}, {5, 1, 1}, {6, 1, 1}, {7, 1, 1}}));
    EXPECT_EQ(journal.NumberOperations(), 5);
}

TEST_F(Fill, FlagFillsFollowTheFlagOrTheType) {
    Walled(9, 6);
    region.Pole.fixed(7, 3, 1) = true;
    Use("Fix");
    painter.FillFixedContour2D(2, 2);  // every unfixed cell is connected here
    int fixedCount = 0;
    for (int y = 1; y <= 6; ++y)
        for (int x = 1; x <= 9; ++x) fixedCount += region.Pole.fixed(x, y, 1);
    EXPECT_EQ(fixedCount, 54);
    EXPECT_EQ(journal.NumberOperations(), 53);
    // On a fixed cell it walks the connected fixed cells once and changes
    // nothing but the journal.
    journal.DisposeOperations();
    painter.FillFixedContour2D(2, 2);
    EXPECT_EQ(journal.NumberOperations(), 54);

    Walled(9, 6);
    common::Array2D<std::uint8_t> px(9, 9), py(9, 9), pz(9, 9);
    painter.SetMarkingPlanes({&px, &py, &pz});
    Use("Mark");
    painter.FillContour2D(2, 2);
    int marks = 0;
    for (int y = 1; y <= 6; ++y)
        for (int x = 1; x <= 9; ++x) marks += pz(x, y);
    EXPECT_EQ(marks, 12);
    EXPECT_EQ(CellsOf(editor::kGasCell).size(), 24u);  // types unchanged
}

TEST_F(Fill, HalfProbabilityGivesEveryAreaCellOneDraw) {
    Make(20, 20);
    random.draws = {0.2, 0.7};  // alternately painted and not
    ctx.Method = 4;
    Use("Стенка");
    painter.FillContour2D(1, 1);
    EXPECT_EQ(random.next, 400u);
    EXPECT_EQ(CellsOf(W).size(), 200u);
}

TEST_F(Fill, ThreeDimensionalFillReachesEveryConnectedCellAndUndoes) {
    Walled(9, 6, 4);
    const auto before = Snapshot();
    Use("Молекулы газа");
    painter.FillContour3D(2, 2);
    EXPECT_EQ(CellsOf(P).size(), 3u * 4u * 4u);
    EXPECT_EQ(journal.NumberOperations(), 48);
    journal.Execute();
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Fill, LargeAreasNeedNoCallStack) {
    Make(400, 400);
    Use("Стенка");
    painter.FillContour2D(200, 200);
    EXPECT_EQ(journal.NumberOperations(), 160000);
    Make(60, 60, 60);
    Use("Стенка");
    painter.FillContour3D(1, 1);
    EXPECT_EQ(journal.NumberOperations(), 216000);
}

TEST_F(Fill, FillsAddToTheJournal) {
    Walled(9, 6);
    const auto before = Snapshot();
    painter.CommitRectangle(2, 3, 2, 3, 1, true);  // walls in the left area
    Use("Молекулы газа");
    painter.FillContour2D(4, 5);
    journal.Execute();
    EXPECT_EQ(Snapshot(), before);
}

// ---- Conditions by shape.

TEST_F(Fill, ConditionLinesChangeExactlyTheirCellsOfTheType) {
    Make(8, 4);
    region.Pole.TypeCell(3, 1, 1) = P;
    region.Pole.fixed(4, 1, 1) = true;
    painter.SetConditionLine(1, 5, 1, 1, 2, editor::kGasCell);
    std::set<Cell> changed;
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 8; ++x)
            if (region.Pole.NumberCondition(x, y, 1) == 2) changed.insert({x, y, 1});
    EXPECT_EQ(changed, (std::set<Cell>{{1, 1, 1}, {2, 1, 1}, {5, 1, 1}}));
    EXPECT_EQ(journal.NumberOperations(), 3);
    EXPECT_EQ(journal.Operations()[0], (editor::OperAct{1, 1, 1, 0, 0, 0, 2, false, false}));

    Make(8, 4);
    painter.SetConditionHorizontalLine(3, 3, 4, editor::kGasCell);
    painter.SetConditionVerticalLine(2, 3, 5, editor::kGasCell);  // a band of two columns
    int row = 0, band = 0;
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 8; ++x) {
            row += region.Pole.NumberCondition(x, y, 1) == 4;
            band += region.Pole.NumberCondition(x, y, 1) == 5;
        }
    EXPECT_EQ(row, 6);
    EXPECT_EQ(band, 8);
    journal.Execute();  // only the band comes back
    EXPECT_EQ(region.Pole.NumberCondition(2, 3, 1), 4);
    EXPECT_EQ(region.Pole.NumberCondition(2, 1, 1), 0);
    EXPECT_EQ(region.Pole.NumberCondition(1, 3, 1), 4);
}

TEST_F(Fill, ConditionDepthRunsAlongTheNormal) {
    Make(5, 5, 5);
    ctx.ConditionDepth = 3;
    Apply();
    painter.SetCellCondition(2, 2, 2, 7, editor::kGasCell);
    for (int z = 1; z <= 5; ++z) EXPECT_EQ(region.Pole.NumberCondition(2, 2, z), z >= 2 && z <= 4 ? 7 : 0);
    // The empty sphere takes single cells whatever the depth.
    ctx.TypeMouse = editor::kToolEmptySphere;
    Apply();
    painter.SetCellCondition(3, 3, 1, 8, editor::kGasCell);
    EXPECT_EQ(region.Pole.NumberCondition(3, 3, 2), 0);
    EXPECT_EQ(region.Pole.NumberCondition(3, 3, 1), 8);
}

TEST_F(Fill, ConditionFillWalksPastCellsThatHaveTheNumber) {
    Make(6, 3);
    for (int x = 1; x <= 6; ++x) region.Pole.NumberCondition(x, 2, 1) = 3;
    // The start already has number 3: it is still walked, its neighbours
    // with the number are not, the others are.
    painter.SetConditionFill2D(1, 2, 3);
    EXPECT_EQ(journal.NumberOperations(), 1 + 12);
    int numbered = 0;
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 6; ++x) numbered += region.Pole.NumberCondition(x, y, 1) == 3;
    EXPECT_EQ(numbered, 18);

    Make(4, 4, 3);
    painter.SetConditionFill3D(2, 2, 9);
    EXPECT_EQ(journal.NumberOperations(), 48);
}

TEST_F(Fill, SelectionConditionTakesMarkedCellsAndWritesNoRecord) {
    Make(6, 6);
    region.Pole.TypeCell(2, 2, 1) = P;
    common::Array2D<std::uint8_t> px(6, 6), py(6, 6), pz(6, 6);
    pz(3, 3) = 1;
    pz(2, 2) = 1;
    painter.SetMarkingPlanes({&px, &py, &pz});
    Apply();
    painter.CommitLine(1, 1, 1, 1, 1);  // a journal to see emptied
    painter.SetConditionSelection(1, 6, 1, 6, 4, editor::kGasCell, true);
    EXPECT_EQ(region.Pole.NumberCondition(3, 3, 1), 4);
    EXPECT_EQ(region.Pole.NumberCondition(2, 2, 1), 0);  // another type
    EXPECT_EQ(region.Pole.NumberCondition(4, 4, 1), 0);  // not marked
    EXPECT_EQ(journal.NumberOperations(), 0);
    journal.Execute();
    EXPECT_EQ(region.Pole.NumberCondition(3, 3, 1), 4);

    ctx.Marking3D = true;
    Apply();
    region.Pole.marked(5, 5, 1) = true;
    painter.SetConditionSelection(1, 6, 1, 6, 6, editor::kGasCell, true);
    EXPECT_EQ(region.Pole.NumberCondition(5, 5, 1), 6);
    EXPECT_EQ(region.Pole.NumberCondition(3, 3, 1), 4);
}

TEST_F(Fill, ConditionsByCircleSphereAndPen) {
    Make(9, 9);
    painter.SetConditionCircle(5, 7, 5, 5, 1, editor::kGasCell, false);
    EXPECT_EQ(journal.NumberOperations(), 8);
    painter.SetConditionRectangle(1, 3, 1, 3, 2, editor::kGasCell, true);
    EXPECT_EQ(journal.NumberOperations(), 9);
    painter.SetConditionSphere(5, 7, 5, 5, 3, editor::kGasCell, true);
    EXPECT_EQ(journal.NumberOperations(), 9);
    painter.StartPenStroke(8, 8);
    painter.PenMove(8, 8, 8, 9, 1);
    painter.AddPenLine(8, 8, 9, 8, 1);
    painter.SetConditionPen(4, editor::kGasCell);
    EXPECT_EQ(journal.NumberOperations(), 2);
    EXPECT_EQ(painter.Stroke().NumberPenCells(), 4);  // the stroke stays
}

}  // namespace
}  // namespace painting_test
