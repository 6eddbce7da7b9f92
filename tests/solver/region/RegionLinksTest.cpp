// Boundary links on small hand-made regions.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace regiontest;
using solver::kNoCell;

namespace {
// Checks how a loaded region ties its gas cells to the boundary cells around them. Load writes a
// small grid to a file and reads it back through the probe, so the links come from the real
// loading path. The tests then compare views of one face: the pointer in the gas cell, the record
// it points at, and the entry in the link list for that boundary type. Where a boundary cell
// serves a second gas cell, they expect a split copy of its record.
class RegionLinksTest : public testsupport::TempFolderTest {
protected:
    // Loads a grid; `values` gives the value lines of chosen cells.
    void Load(const Grid& g, ValueLines values = {}, bool differAlfa = false) {
        FileOptions o;
        o.differAlfa = differAlfa;
        WriteFile("r.lpd", RegionFile(g, o, values));
        region.Load("r.lpd");
    }
    bool InList(const std::vector<solver::CellPointer>& list, solver::CellPointer p) const {
        return std::find(list.begin(), list.end(), p) != list.end();
    }
    testsupport::MessageCapture messages;
    RegionProbe region;
};

// Gives the cell at (ii, jj) the supplied line and sends other cells to DefaultValues. The line
// starts with the velocity and goes on with E, P and R. The lambda captures by value because it is
// called after this function has returned.
ValueLines InletValues(int ii, int jj, std::vector<Extended> inlet) {
    return [=](int i, int j, int k, int type) {
        if (i == ii && j == jj) return inlet;
        return DefaultValues(i, j, k, type, false);
    };
}
}  // namespace

// The wall at (3, 3) touches two gas cells, and a wall record starts with the values of its gas
// cell, so one record cannot serve both.
TEST_F(RegionLinksTest, TheWallAtTheInnerCornerOfAnLGetsItsOwnRecordOnceAndACopyOnce) {
    Load(Flat(4, 4, {{2, 2}, {3, 2}, {2, 3}}));
    EXPECT_EQ(messages.Count(), 0u);
    // One link per wall face: (2, 2) has west and south, (3, 2) has south, east and north, (2, 3)
    // has west, north and east, so 2 + 3 + 3 = 8.
    EXPECT_EQ(region.AdhesLinks.size(), 8u);
    // Of 16 grid cells 3 are gas, which leaves 13 loaded walls; the copy is counted too.
    EXPECT_EQ(region.NumberAdhes, 13 + 1);
    EXPECT_EQ(region.AdhesCells.size(), 14u);
    // (2, 3) comes first in scan order and takes the corner's own record.
    const auto corner = region.Ptr(3, 3, 1);
    EXPECT_EQ(region.At(2, 3, 1).east, corner);
    const auto copy = region.At(3, 2, 1).north;
    EXPECT_NE(copy, corner);
    EXPECT_TRUE(InList(region.AdhesCells, copy));
    EXPECT_TRUE(region.Record(copy).simplepointer);
    int faces = 0;
    for (const auto& link : region.AdhesLinks) {
        // TypeLink 1 marks a face across X and 2 a face across Y.
        if (link.SimpleCell == region.Ptr(2, 3, 1) && link.TypeLink == 1 && link.BoundaryCell == corner) ++faces;
        if (link.SimpleCell == region.Ptr(3, 2, 1) && link.TypeLink == 2 && link.BoundaryCell == copy) ++faces;
    }
    EXPECT_EQ(faces, 2);
    // Gas neighbours point at each other; a flat region has no Up/Down.
    EXPECT_EQ(region.At(2, 2, 1).east, region.Ptr(3, 2, 1));
    EXPECT_EQ(region.At(2, 2, 1).Up, kNoCell);
    // The boundary records start with the values of their gas cell.
    const solver::Cell& wall = region.Record(region.At(2, 2, 1).west);
    EXPECT_EQ(wall.U, region.At(2, 2, 1).U);
    EXPECT_EQ(wall.E, region.At(2, 2, 1).E);
    // No wall of a flat region becomes an inner wall.
    EXPECT_EQ(region.TypeAt(1, 1, 1), 1);
}

// A moving inlet serves the gas cell downstream of it and acts as a plain wall towards its other
// neighbours.
TEST_F(RegionLinksTest, AnInletFeedsOnlyTheGasCellItBlowsInto) {
    // Inlet at (2, 2) blowing along +X into (3, 2); (2, 3) lies north of it.
    const std::vector<Extended> inlet{5, 0, 0, 300000, 101325, 1.25};
    Grid g = Flat(5, 5, {{3, 2}, {2, 3}});
    g(2, 2, 1) = 4;
    Load(g, InletValues(2, 2, inlet));
    ASSERT_EQ(region.HardLinks.size(), 1u);
    const auto& link = region.HardLinks[0];
    EXPECT_EQ(link.SimpleCell, region.Ptr(3, 2, 1));
    EXPECT_EQ(link.BoundaryCell, region.Ptr(2, 2, 1));
    EXPECT_EQ(link.TypeLink, 1);
    EXPECT_EQ(link.U, 5);
    EXPECT_EQ(link.P, 101325);
    // The file line holds total energy while the link holds temperature, so the kinetic part 5 * 5
    // / 2 = 12.5 comes off before the division by cv.
    EXPECT_EQ(link.T, (300000 - 12.5) / region.cv);
    EXPECT_TRUE(link.VelocityType);
    // The face towards (2, 3) is a wall face with a record of its own.
    const auto wall = region.At(2, 3, 1).south;
    // With the inlet's record here, (2, 3) would see an inflow speed of 5 at a face the inlet does
    // not blow through.
    EXPECT_NE(wall, region.Ptr(2, 2, 1));
    EXPECT_TRUE(InList(region.AdhesCells, wall));
    const bool linked = std::any_of(region.AdhesLinks.begin(), region.AdhesLinks.end(), [&](const auto& l) {
        return l.SimpleCell == region.Ptr(2, 3, 1) && l.BoundaryCell == wall && l.TypeLink == 2;
    });
    EXPECT_TRUE(linked);
    // The inlet's record keeps its intermediate values.
    EXPECT_EQ(region.At(2, 2, 1).Ut, 5);
    EXPECT_EQ(region.At(2, 2, 1).Et, 300000);
}

// An inlet at rest has no direction, so its pressure acts on both gas neighbours. (2, 2) comes
// first and uses the inlet's own record, (3, 3) gets the copy.
TEST_F(RegionLinksTest, APressureInletFeedsEveryGasNeighbourThroughACopyAfterTheFirst) {
    Grid g = Flat(5, 5, {{2, 2}, {3, 3}});
    g(3, 2, 1) = 4;
    const std::vector<Extended> inlet{0, 0, 0, 250000, 101325, 1.25};
    Load(g, InletValues(3, 2, inlet));
    ASSERT_EQ(region.HardLinks.size(), 2u);
    const int loadedInlets = 1;
    EXPECT_EQ(region.NumberHard, loadedInlets + 1);
    EXPECT_EQ(region.HardLinks[0].BoundaryCell, region.Ptr(3, 2, 1));
    EXPECT_EQ(region.HardLinks[0].TypeLink, 1);
    const auto copy = region.HardLinks[1].BoundaryCell;
    EXPECT_EQ(region.HardLinks[1].TypeLink, 2);
    EXPECT_EQ(region.At(3, 3, 1).south, copy);
    EXPECT_TRUE(InList(region.HardCells, copy));
    const solver::Cell& c = region.Record(copy);
    // The copy carries the inlet's condition from the file, not the state of the gas cell beside
    // it as a wall record does.
    EXPECT_EQ(c.P, 101325);
    EXPECT_EQ(c.E, 250000);
    EXPECT_EQ(c.Et, 250000);
    EXPECT_EQ(c.R, 1.25);
    for (const auto& link : region.HardLinks) EXPECT_FALSE(link.VelocityType);

    // Without pressure and velocity an inlet is a wall on every face.
    RegionProbe dead;
    // 1e-4 is above zero, so the loader tests pressure against a threshold and not against exactly
    // 0. Both gas cells then get wall records.
    WriteFile("dead.lpd", RegionFile(g, {}, InletValues(3, 2, {0, 0, 0, 250000, 1e-4, 1.25})));
    dead.Load("dead.lpd");
    EXPECT_TRUE(dead.HardLinks.empty());
    EXPECT_NE(dead.At(2, 2, 1).east, dead.Ptr(3, 2, 1));
    EXPECT_NE(dead.At(3, 3, 1).south, dead.Ptr(3, 2, 1));
}

// An outlet takes gas from its upstream side. With a speed of 3 along +X at (3, 2) that is (2, 2);
// (4, 2) lies downstream and gets a wall record instead.
TEST_F(RegionLinksTest, AnOutletDrainsOnlyTheGasCellItPointsAwayFrom) {
    Grid g = Flat(5, 4, {{2, 2}, {4, 2}});
    g(3, 2, 1) = 6;
    Load(g, InletValues(3, 2, {3, 0, 0, 250000, 101325, 1.25}));
    ASSERT_EQ(region.OutletLinks.size(), 1u);
    EXPECT_EQ(region.OutletLinks[0].SimpleCell, region.Ptr(2, 2, 1));
    EXPECT_EQ(region.At(2, 2, 1).east, region.Ptr(3, 2, 1));
    EXPECT_NE(region.At(4, 2, 1).west, region.Ptr(3, 2, 1));
    EXPECT_TRUE(region.HardLinks.empty());
}

// Runs one corner layout through types 5, 8 and 9. As with plain walls, (2, 3) keeps the record of
// the grid cell and (3, 2) gets the copy.
TEST_F(RegionLinksTest, HeatWallsOpeningsAndPorousCellsSplitPerFace) {
    // The boundary cell at (3, 3) faces the gas cells (2, 3) and (3, 2).
    struct Case {
        int type;
        bool differAlfa;
    };
    for (const Case c : {Case{5, false}, Case{5, true}, Case{8, false}, Case{9, false}}) {
        SCOPED_TRACE(c.type);
        Grid g = Flat(4, 4, {{2, 2}, {3, 2}, {2, 3}});
        g(3, 3, 1) = c.type;
        FileOptions o;
        o.differAlfa = c.differAlfa;
        WriteFile("k.lpd", RegionFile(g, o));
        RegionProbe r;
        r.Load("k.lpd");
        const auto own = r.Ptr(3, 3, 1);
        EXPECT_EQ(r.At(2, 3, 1).east, own);
        const auto copy = r.At(3, 2, 1).north;
        EXPECT_NE(copy, own);
        const solver::Cell& o3 = r.Record(own);
        const solver::Cell& cp = r.Record(copy);
        const auto values = DefaultValues(3, 3, 1, c.type, c.differAlfa);
        if (c.type == 5) {
            ASSERT_EQ(r.ContainerLinks.size(), 2u);
            // Type 5 counts the copy, 1 loaded + 1 split, while the counts of types 8 and 9 stay
            // at 1 beside two links.
            EXPECT_EQ(r.NumberContainer, 2);
            EXPECT_EQ(cp.E, values[0]);
            for (const auto& link : r.ContainerLinks) {
                EXPECT_EQ(link.TemperatureValue, values[0]);
                EXPECT_EQ(link.Alfa, c.differAlfa ? values[1] : 0);
            }
            // Link 0 leads to the record of the grid cell. PutContainerAlfaToCells writes its Alfa
            // into U of that record, but only with differAlfa; without it U stays 0 although the
            // link was changed.
            r.ContainerLinks[0].Alfa = 99;
            r.PutContainerAlfaToCells();
            EXPECT_EQ(r.Record(own).U, c.differAlfa ? 99 : 0);
        } else if (c.type == 8) {
            ASSERT_EQ(r.OpeningLinks.size(), 2u);
            EXPECT_EQ(r.NumberOpening, 1);
            for (const auto& link : r.OpeningLinks) {
                EXPECT_EQ(link.T, values[0]);
                EXPECT_EQ(link.P, values[1]);
            }
            EXPECT_EQ(o3.E, values[0]);
        } else {
            ASSERT_EQ(r.PorosityLinks.size(), 2u);
            EXPECT_EQ(r.NumberPorosity, 1);
            EXPECT_EQ(cp.E, values[0]);
        }
    }
}

// A wall becomes type 3 when it lies inside the outer layer with no gas cell beside it. This holds
// for the thermal wall at (4, 4, 4) as well as for adhesion walls.
TEST_F(RegionLinksTest, EnclosedWallsBecomeInnerWallsAndAreCountedNowhere) {
    Grid g(5, 5, 5, 1);
    g(2, 2, 2) = 0;
    g(4, 4, 4) = 2;
    g(4, 4, 3) = 1;
    Load(g);
    EXPECT_EQ(region.TypeAt(4, 4, 4), 3);
    EXPECT_EQ(region.TypeAt(4, 4, 3), 3);
    EXPECT_EQ(region.TypeAt(3, 2, 2), 1);  // beside the gas cell
    EXPECT_EQ(region.TypeAt(5, 5, 5), 1);  // outer layer
    EXPECT_EQ(region.TypeAt(1, 3, 3), 1);
    EXPECT_EQ(region.Ptr(4, 4, 3), kNoCell);  // a re-typed adhesion wall gives up its record
    int n[9];
    region.GetNumberCells(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]);
    EXPECT_EQ(n[0], 1);
    // The only thermal wall was re-typed, so none is left to count.
    EXPECT_EQ(n[2], 0);
    int inner = 0;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            for (int k = 1; k <= 5; ++k) inner += region.TypeAt(i, j, k) == 3;
    // Each cell here is gas, an adhesion wall or an inner wall, so the three numbers add up to 5 *
    // 5 * 5. A re-typed wall still counted under its old type would push the sum above 125.
    EXPECT_EQ(n[0] + n[1] + inner, 125);
    EXPECT_EQ(region.GetNumberFictiveCells(), 125 - 1 - inner);
    EXPECT_EQ(region.At(2, 2, 2).Up, region.Ptr(2, 2, 3));
    EXPECT_TRUE(region.CanStep());
}

// A re-typed wall leaves its list, its count and the record pool, as a
// reload of the saved region has it: the region holds nothing a save drops.
TEST_F(RegionLinksTest, ARetypedWallHoldsNothingThatASaveAndReloadDrops) {
    Grid g(5, 5, 5, 1);
    for (int i = 2; i <= 4; ++i)
        for (int j = 2; j <= 4; ++j) g(i, j, 2) = 0;
    g(3, 3, 3) = 0;
    g(2, 2, 4) = 1;  // enclosed: walls all round
    g(4, 4, 4) = 2;  // enclosed thermal wall
    // This inlet has no gas beside it either, yet it is not re-typed. Its neighbour (4, 4, 4) is,
    // so an inlet alongside does not keep a wall in use.
    g(3, 4, 4) = 4;  // an inlet keeps its record and its value
    Load(g);
    EXPECT_EQ(region.TypeAt(2, 2, 4), 3);
    EXPECT_EQ(region.TypeAt(4, 4, 4), 3);
    region.Save("saved.lpd");
    RegionProbe again;
    again.Load("saved.lpd");
    EXPECT_EQ(region.AdhesCells.size(), again.AdhesCells.size());
    // Equal pool sizes show that the record of a re-typed wall was removed from Cells and not
    // merely unlinked.
    EXPECT_EQ(region.Cells.size(), again.Cells.size());
    EXPECT_EQ(region.NumberAdhes, again.NumberAdhes);
    EXPECT_EQ(region.NumberTermal, again.NumberTermal);
    EXPECT_EQ(region.NumberHard, again.NumberHard);
    // Every list still points at records of its own cells.
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            for (int k = 1; k <= 5; ++k) {
                SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(k));
                // A CellPointer is an index into Cells, so taking records out can move others.
                // Grid pointers and lists must then be renumbered together, which the list lookups
                // below check.
                const solver::CellPointer p = region.Ptr(i, j, k);
                EXPECT_EQ(p == kNoCell, again.Ptr(i, j, k) == kNoCell);
                if (region.TypeAt(i, j, k) == 1) {
                    EXPECT_TRUE(InList(region.AdhesCells, p));
                }
                if (region.TypeAt(i, j, k) == 0) {
                    EXPECT_TRUE(InList(region.SimpleCells, p));
                }
            }
    EXPECT_EQ(region.At(3, 4, 4).P, DefaultValues(3, 4, 4, 4, false)[4]);
    EXPECT_TRUE(InList(region.HardCells, region.Ptr(3, 4, 4)));
    EXPECT_EQ(region.At(3, 3, 3).Up, region.Ptr(3, 3, 4));
    EXPECT_TRUE(region.CanStep());
}

// The thermal wall is loaded without a record, so the east side of (3, 2, 2) has nothing to point
// at. Loading still succeeds with one message, but CanStep refuses the region.
TEST_F(RegionLinksTest, GasCellsWithoutANeighbourRecordAreReportedWithTheirIndices) {
    Grid g = ShellGrid(4, 3, 3);
    g(4, 2, 2) = 2;  // thermal wall beside the gas cell (3, 2, 2)
    Load(g);
    ASSERT_EQ(region.UnlinkedGasCells().size(), 1u);
    EXPECT_EQ(region.UnlinkedGasCells()[0].x, 3);
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("(3, 2, 2)"), std::string::npos);
    // (2, 2, 2) has gas to the east and adhesion walls on its other sides, so it must not be
    // named.
    EXPECT_EQ(messages.Last().find("(2, 2, 2)"), std::string::npos);
    EXPECT_FALSE(region.CanStep());
    EXPECT_EQ(region.At(3, 2, 2).east, kNoCell);

    // In a 2 by 2 by 2 block of gas each cell borders the outside, where no boundary cell exists,
    // so all 8 are reported.
    RegionProbe allGas;
    WriteFile("gas.lpd", RegionFile(Grid(2, 2, 2, 0)));
    allGas.Load("gas.lpd");
    EXPECT_EQ(allGas.GetNumberFictiveCells(), 0);
    EXPECT_EQ(allGas.UnlinkedGasCells().size(), 8u);
}
