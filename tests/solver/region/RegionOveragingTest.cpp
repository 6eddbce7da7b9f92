// Field averaging, the inlet change and the release of the cells.
#include <gtest/gtest.h>

#include "solver/region/RegionManager.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace regiontest;
using namespace solver;

namespace {
// Covers averaging of the velocity field, a new condition for inlets, and the release of the
// cells. Averaging has a fixed order: StartOveraging clears the sums, GasCalculateOveragedValue
// adds the current velocities once per step, and ReturnOveragingFields writes sum divided by count
// into the cells. Loading or releasing the region ends it, after which the adding call does
// nothing.
class RegionOveragingTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        WriteFile("r.lpd", RegionFile(ShellGrid(5, 3, 3)));
        region.Load("r.lpd");
    }
    // The three components differ in factor, so a swapped one would show. The factors are exact in
    // binary, which lets the tests compare averages with EXPECT_EQ.
    void SetVelocity(RegionProbe& r, Extended u) {
        for (const CellPointer p : r.SimpleCells) {
            Cell& c = r.Cells[static_cast<std::size_t>(p)];
            c.U = u;
            c.V = -2 * u;
            c.W = 0.5 * u;
        }
    }
    testsupport::MessageCapture messages;
    RegionProbe region;
};
}  // namespace

TEST_F(RegionOveragingTest, AveragesOfKnownSequences) {
    EXPECT_FALSE(region.GetOveraging());
    region.StartOveraging();
    EXPECT_TRUE(region.GetOveraging());
    // The sums over three steps are 9, -18 and 4.5, which gives averages of 3, -6 and 1.5.
    for (const Extended u : {1, 2, 6}) {
        SetVelocity(region, u);
        region.GasCalculateOveragedValue();
    }
    EXPECT_EQ(region.GetNumberGasOveragedSteps(), 3);
    // Only the velocity is averaged, so the energy must come through the return unchanged.
    const Extended e = region.At(3, 2, 2).E;
    region.ReturnOveragingFields();
    EXPECT_EQ(region.At(3, 2, 2).U, 3);
    EXPECT_EQ(region.At(3, 2, 2).V, -6);
    EXPECT_EQ(region.At(3, 2, 2).W, 1.5);
    EXPECT_EQ(region.At(3, 2, 2).E, e);
    // Averaging goes on over every step since the start.
    SetVelocity(region, 7);
    // Four samples now give (1 + 2 + 6 + 7) / 4 = 4 for U and -8 for V. Returning the averages
    // neither cleared the sums nor counted as a sample.
    region.GasCalculateOveragedValue();
    region.ReturnOveragingFields();
    EXPECT_EQ(region.At(2, 2, 2).U, 4);
    EXPECT_EQ(region.At(4, 2, 2).V, -8);

    // Started twice: count 0, sums 0, the same list.
    const VectorValue* list = region.GasV_OveragedPole.data();
    region.StartOveraging();
    region.StartOveraging();
    EXPECT_EQ(region.NumberGasOveragedSteps, 0);
    EXPECT_EQ(region.GasV_OveragedPole.data(), list);
    // Leftover sums could not cancel out here: 16, -32 and 8 would add up to -8.
    for (const VectorValue& v : region.GasV_OveragedPole) EXPECT_EQ(v.U + v.V + v.W, 0);
    EXPECT_EQ(messages.Count(), 0u);
}

// Without a counted step there is nothing to divide by, so the return is refused with a message
// and the cells keep their velocity of 5.
TEST_F(RegionOveragingTest, NoAveragesWithoutAveragingStepsOrAfterAnotherLoad) {
    SetVelocity(region, 5);
    region.ReturnOveragingFields();  // never started
    region.StartOveraging();
    region.ReturnOveragingFields();  // started, no step yet
    ASSERT_EQ(messages.Count(), 2u);
    EXPECT_NE(messages.Last().find("осреднение не начато"), std::string::npos);
    EXPECT_EQ(region.At(3, 2, 2).U, 5);

    // The window's averaging flag outlives the region: the steps it asks
    // for do nothing on a region loaded since.
    region.GasCalculateOveragedValue();
    // One step has been counted by now. Loading discards it with the flag; the adding call after
    // it stays silent, and the third message comes from the return.
    region.Load("r.lpd");
    EXPECT_FALSE(region.GetOveraging());
    region.GasCalculateOveragedValue();
    EXPECT_EQ(region.GetNumberGasOveragedSteps(), 0);
    region.ReturnOveragingFields();
    EXPECT_EQ(messages.Count(), 3u);

    // The same cycle through the facade: one step over a field with U = 1 averages to 1. This
    // fixture does not manage the globals, so the test opens the guard itself and drops RegionCell
    // at the end.
    RegionGuard() = {};
    RegionLoad(0, "r.lpd");
    RegionStartOveraging(0);
    EXPECT_TRUE(RegionGetOveraging(0));
    RegionGasCalculateOveragedValue(0);
    RegionReturnOveragingFields(0);
    EXPECT_EQ(RegionGetU(0, 2, 2, 2), 1);
    RegionLoad(0, "r.lpd");
    EXPECT_FALSE(RegionGetOveraging(0));
    RegionCell.reset();
}

// The condition is held twice, in the boundary records and in the links, and a change must reach
// both, including the split copy that has no grid position of its own.
TEST_F(RegionOveragingTest, InletChangeGivesEveryRecordAndLinkTheNewCondition) {
    // A pressure inlet between two gas cells: its own record serves one
    // face, a split copy the other.
    Grid g = Flat(5, 5, {{2, 2}, {3, 3}});
    g(3, 2, 1) = 4;
    g(4, 4, 1) = 6;  // an outlet, away from the gas
    g(4, 3, 1) = 7;  // an inlet-outlet beside the gas cell (3, 3)
    WriteFile("in.lpd", RegionFile(g, {}, [](int i, int j, int k, int type) {
                  if (type == 4) return std::vector<Extended>{0, 0, 0, 250000, 101325, 1.25};
                  return DefaultValues(i, j, k, type, false);
              }));
    RegionProbe r;
    r.Load("in.lpd");
    ASSERT_EQ(r.HardLinks.size(), 2u);
    // Copies taken before the change, to compare the other boundary types with afterwards.
    const Cell outlet = r.At(4, 4, 1), inletOutlet = r.At(4, 3, 1);

    // A box that holds no inlet changes nothing.
    const auto links = r.HardLinks;
    // The first six arguments are bounds in pairs for i, j and k, then come the velocity, T, P and
    // R. The inlet at i = 3 lies just outside 1 to 2.
    r.ChangeHardCondition(1, 2, 1, 5, 1, 1, 9, 9, 9, 400, 2e5, 2);
    EXPECT_EQ(r.HardLinks[1].P, links[1].P);
    EXPECT_EQ(r.HardLinks[0].U, links[0].U);

    // This box also holds the outlet and the inlet-outlet, which must stay as they are. The
    // condition gives a temperature, so the records get E = cv * 300 + (3 * 3 + 4 * 4) / 2.
    r.ChangeHardCondition(3, 5, 1, 5, 1, 1, 3, 4, 0, 300, 150000, 1.75);
    const Extended E = r.cv * 300 + 12.5;
    for (const auto& link : r.HardLinks) {
        const Cell& b = r.Record(link.BoundaryCell);
        EXPECT_EQ(b.U, 3);
        EXPECT_EQ(b.V, 4);
        EXPECT_EQ(b.E, E);
        EXPECT_EQ(b.Et, E);
        EXPECT_EQ(b.P, 150000);
        EXPECT_EQ(b.R, 1.75);
        EXPECT_EQ(b.Rt, 1.75);
        EXPECT_EQ(link.U, 3);
        EXPECT_EQ(link.V, 4);
        EXPECT_EQ(link.P, 150000);
        EXPECT_NEAR(link.T, 300, 1e-12);
        // The inlet was at rest before; its new speed of 5 turns both links into velocity links.
        EXPECT_TRUE(link.VelocityType);
    }
    EXPECT_EQ(r.At(4, 4, 1).E, outlet.E);
    EXPECT_EQ(r.At(4, 3, 1).U, inletOutlet.U);
    EXPECT_EQ(r.At(4, 3, 1).P, inletOutlet.P);

    // The change survives a save.
    r.Save("in2.lpd");
    RegionProbe again;
    again.Load("in2.lpd");
    const Cell& c = again.At(3, 2, 1);
    EXPECT_EQ(c.U, 3);
    EXPECT_EQ(c.V, 4);
    EXPECT_EQ(c.P, 150000);
    EXPECT_EQ(c.R, 1.75);
    // E passes through decimal text in the file, hence the tolerance.
    EXPECT_NEAR(c.E, E, 1e-9);
}

// The cells go while averaging and measuring are still switched on, so the later calls must cope
// with an empty region: no step is counted and no series grows.
TEST_F(RegionOveragingTest, ReleasedCellsAreNeitherAveragedNorMeasured) {
    region.StartOveraging();
    region.SetUstanovlParameters(true, true, false, false, false, 1, 0);
    region.GasCalculateUstanovlValue();
    region.DestroyRegion();
    EXPECT_FALSE(region.CanStep());
    region.GasCalculateOveragedValue();
    EXPECT_EQ(region.GetNumberGasOveragedSteps(), 0);
    region.GasCalculateUstanovlValue();
    region.GasCalculateUstanovlValue();
    EXPECT_TRUE(region.Ust_GasSeries[kQuantityT].Max.empty());
    region.IncNumberGasStatisticSteps();
    region.STCSetWriteGasT();
    // (2, 2, 2) was a gas cell before the release, yet the probe must now find nothing to record
    // there.
    region.STCSetWriteGasPointsT(1, 2, 2, 2);
    EXPECT_TRUE(region.STC[kQuantityT].STCGas.empty());
}
