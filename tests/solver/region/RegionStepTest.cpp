// The time step on small regions built in code: rest, conservation in a
// closed box, the boundary rules of every link kind, gravity, the wall heat
// exchange, regions that cannot be stepped, and the facade.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>

#include "solver/region/RegionManager.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace regiontest;
using solver::Cell;

namespace {

constexpr Extended kCv = 709.1067;
constexpr Extended kGasR = 287.188;

// A region with its stages open for the tests.
class StepProbe : public solver::TRegionCell {
public:
    using TRegionCell::AdhesLinks;
    using TRegionCell::Alfa;
    using TRegionCell::Cells;
    using TRegionCell::ContainerLinks;
    using TRegionCell::cp;
    using TRegionCell::cv;
    using TRegionCell::dt;
    using TRegionCell::dx;
    using TRegionCell::FirstStage;
    using TRegionCell::FirstStage2D;
    using TRegionCell::FluxStage;
    using TRegionCell::FluxStage2D;
    using TRegionCell::Gas_R;
    using TRegionCell::HardLinks;
    using TRegionCell::OpeningLinks;
    using TRegionCell::OutletLinks;
    using TRegionCell::Pa;
    using TRegionCell::PorosityLinks;
    using TRegionCell::SetBoundaryIntermediateValues;
    using TRegionCell::SetBoundaryValues;
    using TRegionCell::SimpleCells;
    using TRegionCell::t;
    using TRegionCell::WallHeatExchange;

    Cell& At(int i, int j, int k) { return *CellAt(i, j, k); }
    Cell& Rec(solver::CellPointer p) { return Cells[static_cast<std::size_t>(p)]; }

protected:
    std::unique_ptr<TRegionCell> CreateEmpty() const override { return std::make_unique<StepProbe>(); }
};

// The value lines of a gas, inlet or outlet cell with this flow.
std::vector<Extended> Flow(Extended U, Extended V, Extended W, Extended T, Extended P, Extended R) {
    return {U, V, W, kCv * T + (U * U + V * V + W * W) / 2, P, R};
}

// Bit-for-bit equality of two values.
bool Same(Extended a, Extended b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class RegionStepTest : public testsupport::TempFolderTest {
protected:
    void TearDown() override {
        solver::TRegionCell::SetStepThreads(0);
        TempFolderTest::TearDown();
    }
    // Loads a grid into `r` with the values of `values` (DefaultValues for
    // the cells it leaves out by returning an empty list for a valued type).
    void Load(StepProbe& r, const Grid& g, ValueLines values, FileOptions o = {}) {
        WriteFile("r.lpd", RegionFile(g, o, values));
        r.Load("r.lpd");
    }
    static FileOptions Options(Extended d = 0) {
        FileOptions o;
        o.dx = o.dy = o.dz = 0.001;
        o.dt = 1e-6;
        o.t = 0;
        o.d = d;
        return o;
    }
    testsupport::MessageCapture messages;
};

// Gas at rest everywhere, walls of the given kind.
ValueLines Rest(Extended E, Extended P, Extended R) {
    return [=](int i, int j, int k, int type) -> std::vector<Extended> {
        if (type == 0) return {0, 0, 0, E, P, R};
        return DefaultValues(i, j, k, type, false);
    };
}

}  // namespace

// ---------------------------------------------------------------------------
// Rest and conservation

TEST_F(RegionStepTest, GasAtRestStaysExactlyAtRest) {
    for (const int nz : {1, 6}) {
        SCOPED_TRACE(nz);
        StepProbe r;
        // The pressure does not follow the equation of state: the first step
        // sets it, nothing else moves.
        Load(r, ShellGrid(6, 7, nz), Rest(250000, 101325, 2), Options(0.5));
        ASSERT_TRUE(r.CanStep());
        const Extended P = (r.Pa - 1) * 2 * 250000;
        Extended t = 0;
        for (int n = 0; n < 200; ++n) {
            r.Step();
            t += r.dt;
        }
        EXPECT_TRUE(Same(r.GetTime(), t));
        for (const auto p : r.SimpleCells) {
            const Cell& c = r.Rec(p);
            ASSERT_EQ(c.U, 0);
            ASSERT_EQ(c.V, 0);
            ASSERT_EQ(c.W, 0);
            ASSERT_TRUE(Same(c.R, 2));
            ASSERT_TRUE(Same(c.E, 250000));
            ASSERT_TRUE(Same(c.P, P));
        }
    }
}

namespace {
// A stirred gas: every cell its own velocity, temperature and pressure.
ValueLines Stirred() {
    return [](int i, int j, int k, int type) -> std::vector<Extended> {
        if (type != 0) return DefaultValues(i, j, k, type, false);
        const Extended U = 0.5 * ((i * 7 + j * 3 + k) % 5 - 2);
        const Extended V = 0.25 * ((i + j * 5 + k * 2) % 7 - 3);
        const Extended W = 0.125 * ((i * 2 + j + k * 3) % 3 - 1);
        const Extended T = 290 + (i * 13 + j * 7 + k * 3) % 20;
        const Extended P = 101000 + 25 * ((i * 3 + j * 11 + k * 5) % 17);
        return Flow(U, V, W, T, P, P / (kGasR * T));
    };
}

struct Totals {
    Extended mass = 0, energy = 0;
};
Totals Sum(StepProbe& r) {
    Totals s;
    for (const auto p : r.SimpleCells) {
        s.mass += r.Rec(p).R;
        s.energy += r.Rec(p).R * r.Rec(p).E;
    }
    return s;
}
}  // namespace

TEST_F(RegionStepTest, AClosedAdhesionBoxKeepsItsMassAndEnergy) {
    // Without energy diffusion (D = 0) the pressure work of one face enters
    // the two cells with opposite signs, and every flux leaves one cell for
    // the other: mass and energy stay to rounding.
    for (const int nz : {1, 8}) {
        SCOPED_TRACE(nz);
        StepProbe r;
        Load(r, ShellGrid(9, 8, nz), Stirred(), Options(0));
        const Totals before = Sum(r);
        Extended maxU = 0;
        for (int n = 0; n < 400; ++n) r.Step();
        for (const auto p : r.SimpleCells) maxU = std::max(maxU, std::fabs(r.Rec(p).U));
        const Totals after = Sum(r);
        EXPECT_NEAR(static_cast<double>(after.mass / before.mass - 1), 0, 1e-15);
        EXPECT_NEAR(static_cast<double>(after.energy / before.energy - 1), 0, 1e-15);
        // The gas did move.
        EXPECT_GT(maxU, 0.01);
    }
}

TEST_F(RegionStepTest, PorousFacesHoldTheGasLikeWallsAndKeepTheirPorosity) {
    // Porous cells in the shell: no rule of their own yet, so they act as
    // adhesion walls and nothing crosses them.
    Grid g = ShellGrid(8, 8, 8);
    g(1, 4, 4) = 9;
    g(4, 8, 3) = 9;
    g(5, 5, 1) = 9;
    StepProbe r;
    Load(r, g, Stirred(), Options(0));
    ASSERT_EQ(r.PorosityLinks.size(), 3u);
    const Totals before = Sum(r);
    for (int n = 0; n < 100; ++n) r.Step();
    const Totals after = Sum(r);
    EXPECT_NEAR(static_cast<double>(after.mass / before.mass - 1), 0, 1e-15);
    EXPECT_NEAR(static_cast<double>(after.energy / before.energy - 1), 0, 1e-15);
    for (const auto& link : r.PorosityLinks) {
        const Cell& b = r.Rec(link.BoundaryCell);
        const Cell& s = r.Rec(link.SimpleCell);
        EXPECT_EQ(b.Ut, -s.Ut);
        EXPECT_EQ(b.Vt, -s.Vt);
        EXPECT_EQ(b.Wt, -s.Wt);
    }
    // The file keeps the porosity values.
    r.Save("after.lpd");
    StepProbe back;
    back.Load("after.lpd");
    EXPECT_EQ(back.At(1, 4, 4).E, DefaultValues(1, 4, 4, 9, false)[0]);
    EXPECT_EQ(back.At(4, 8, 3).E, DefaultValues(4, 8, 3, 9, false)[0]);
    EXPECT_EQ(back.At(5, 5, 1).E, DefaultValues(5, 5, 1, 9, false)[0]);
}

// ---------------------------------------------------------------------------
// The first stage, against its formulas evaluated as they are written

TEST_F(RegionStepTest, TheFirstStageFollowsItsFormulas) {
    for (const int nz : {1, 5}) {
        for (const bool gravity : {false, true}) {
            SCOPED_TRACE(std::to_string(nz) + (gravity ? " gravity" : ""));
            StepProbe r;
            Load(r, ShellGrid(5, 5, nz), Stirred(), Options(0.3));
            r.Gravity = gravity;
            r.SetBoundaryValues();
            const int k = nz == 1 ? 1 : 3;
            const Cell c = r.At(3, 3, k);
            const Cell &e = r.At(4, 3, k), &w = r.At(2, 3, k), &n = r.At(3, 4, k), &s = r.At(3, 2, k);
            const Extended dt = r.dt, h = r.dx, D = 0.3, g = gravity && nz > 1 ? 9.8 : 0;
            Extended Ut = c.U - dt * (e.P - w.P) * 0.5 / (h * c.R);
            Extended Vt = c.V - dt * (n.P - s.P) * 0.5 / (h * c.R);
            Extended Wt = c.W;
            Extended B = ((c.P + e.P) * (c.U + e.U) - (c.P + w.P) * (c.U + w.U)) / h +
                         ((c.P + n.P) * (c.V + n.V) - (c.P + s.P) * (c.V + s.V)) / h;
            Extended L = (w.E + e.E - 2 * c.E) / (h * h) + (s.E + n.E - 2 * c.E) / (h * h);
            if (nz > 1) {
                const Cell &u = r.At(3, 3, k + 1), &d = r.At(3, 3, k - 1);
                Wt = c.W - dt * (g + (u.P - d.P) * 0.5 / (h * c.R));
                B += ((c.P + u.P) * (c.W + u.W) - (c.P + d.P) * (c.W + d.W)) / h + g * c.R * c.W;
                L += (d.E + u.E - 2 * c.E) / (h * h);
            }
            const Extended Et = c.E - dt * 0.25 * B / c.R + dt * D * L;
            if (nz == 1)
                r.FirstStage2D();
            else
                r.FirstStage();
            const Cell& after = r.At(3, 3, k);
            EXPECT_NEAR(static_cast<double>(after.Ut), static_cast<double>(Ut), 1e-15);
            EXPECT_NEAR(static_cast<double>(after.Vt), static_cast<double>(Vt), 1e-15);
            EXPECT_NEAR(static_cast<double>(after.Wt), static_cast<double>(Wt), 1e-15);
            EXPECT_NEAR(static_cast<double>(after.Et), static_cast<double>(Et), 1e-9);
            EXPECT_EQ(after.Rt, c.R);
            // The terms matter in this cell.
            EXPECT_GT(std::fabs(Et - c.E), 1);
        }
    }
}

TEST_F(RegionStepTest, TheFluxStageFollowsItsFormulas) {
    for (const int nz : {1, 5}) {
        SCOPED_TRACE(nz);
        StepProbe r;
        Load(r, ShellGrid(5, 5, nz), Stirred(), Options(0.3));
        r.SetBoundaryValues();
        if (nz == 1)
            r.FirstStage2D();
        else
            r.FirstStage();
        r.SetBoundaryIntermediateValues();
        const int k = nz == 1 ? 1 : 3;
        const Cell c = r.At(3, 3, k);
        struct Face {
            Cell nb;
            Extended Cell::*velocity;
            bool low;
        };
        std::vector<Face> faces = {{r.At(2, 3, k), &Cell::Ut, true},
                                   {r.At(4, 3, k), &Cell::Ut, false},
                                   {r.At(3, 2, k), &Cell::Vt, true},
                                   {r.At(3, 4, k), &Cell::Vt, false}};
        if (nz > 1) {
            faces.push_back({r.At(3, 3, k - 1), &Cell::Wt, true});
            faces.push_back({r.At(3, 3, k + 1), &Cell::Wt, false});
        }
        Extended R = c.Rt, U = c.Rt * c.Ut, V = c.Rt * c.Vt, W = c.Rt * c.Wt, E = c.Rt * c.Et;
        for (const Face& f : faces) {
            const Extended v = (c.*f.velocity + f.nb.*f.velocity) / 2;
            const Cell& donor = f.low == (v > 0) ? f.nb : c;
            const Extended m = r.dt * v * donor.Rt / r.dx;
            const Extended sign = f.low ? 1 : -1;
            R += sign * m;
            U += sign * m * donor.Ut;
            V += sign * m * donor.Vt;
            W += sign * m * donor.Wt;
            E += sign * m * donor.Et;
        }
        U /= R;
        V /= R;
        W /= R;
        E /= R;
        const Extended q = nz == 1 ? U * U + V * V : U * U + V * V + W * W;
        const Extended P = (r.Pa - 1) * R * (E - q * 0.5);
        if (nz == 1)
            r.FluxStage2D();
        else
            r.FluxStage();
        const Cell& after = r.At(3, 3, k);
        EXPECT_NEAR(static_cast<double>(after.R), static_cast<double>(R), 1e-15);
        EXPECT_NEAR(static_cast<double>(after.U), static_cast<double>(U), 1e-15);
        EXPECT_NEAR(static_cast<double>(after.V), static_cast<double>(V), 1e-15);
        EXPECT_NEAR(static_cast<double>(after.W), static_cast<double>(W), 1e-15);
        EXPECT_NEAR(static_cast<double>(after.E), static_cast<double>(E), 1e-9);
        EXPECT_NEAR(static_cast<double>(after.P), static_cast<double>(P), 1e-9);
        // The faces carried something.
        EXPECT_GT(std::fabs(after.R - c.Rt), 1e-6);
    }
}

// ---------------------------------------------------------------------------
// The donor cell of the flux stage

TEST_F(RegionStepTest, TheFluxTakesMassFromTheUpwindCell) {
    // A channel one cell high: uniform pressure (so the first stage leaves
    // the velocity alone), a density step, and the flow going either way.
    for (const Extended U : {1.0, -1.0}) {
        SCOPED_TRACE(static_cast<double>(U));
        Grid g(7, 3, 1, 1);
        for (int i = 2; i <= 6; ++i) g(i, 2, 1) = 0;
        auto values = [&](int i, int j, int k, int type) -> std::vector<Extended> {
            if (type != 0) return {};
            const Extended R = 1 + 0.0625 * i * i;  // not linear: both donors tell apart
            const Extended P = 100000;
            // E that gives this pressure: P = 0.405 R (E - U^2 / 2).
            return {U, 0, 0, P / (0.405 * R) + U * U / 2, P, R};
        };
        StepProbe r;
        Load(r, g, values, Options(0));
        std::vector<Extended> Rt(8);
        for (int i = 2; i <= 6; ++i) Rt[i] = r.At(i, 2, 1).R;
        r.Step();
        const Extended f = r.dt / r.dx;
        // The middle cell: inflow from the west neighbour and outflow of its
        // own mass for U > 0, the reverse for U < 0.
        const Extended expected = U > 0 ? Rt[4] + f * Rt[3] - f * Rt[4] : Rt[4] - f * Rt[4] + f * Rt[5];
        EXPECT_NEAR(static_cast<double>(r.At(4, 2, 1).R), static_cast<double>(expected), 1e-15);
    }
}

// ---------------------------------------------------------------------------
// Boundary rules

namespace {
// A 2-D strip: gas at (2..4, 2), the given boundary type at (1, 2) on the
// west side, adhesion walls around. Gas at T = 300 K, P, velocity (2, 0).
struct Strip {
    Grid grid{5, 3, 1, 1};
    std::vector<Extended> boundary;
    Extended gasP = 100000, gasU = 2;
    explicit Strip(int type, std::vector<Extended> values) : boundary(std::move(values)) {
        for (int i = 2; i <= 4; ++i) grid(i, 2, 1) = 0;
        grid(1, 2, 1) = type;
    }
    ValueLines Values() const {
        return [this](int i, int j, int k, int type) -> std::vector<Extended> {
            if (i == 1 && j == 2) return boundary;
            if (type == 0) return Flow(gasU, 0, 0, 300, gasP, gasP / (kGasR * 300));
            return {};
        };
    }
};
}  // namespace

TEST_F(RegionStepTest, TheInletRampFollowsTheSine) {
    Strip strip(4, Flow(10, 0, 0, 300, 100000, 1.2));
    StepProbe r;
    Load(r, strip.grid, strip.Values(), Options(0));
    ASSERT_EQ(r.HardLinks.size(), 1u);
    ASSERT_TRUE(r.HardLinks[0].VelocityType);
    Cell& b = r.Rec(r.HardLinks[0].BoundaryCell);
    r.Relaxible = true;
    r.RelaxLimit = 1;
    const struct {
        Extended t, U;
    } cases[] = {{0, 0},
                 {0.5, 10 * std::sin(std::numbers::pi_v<Extended> / 4)},
                 {0.25, 10 * std::sin(std::numbers::pi_v<Extended> / 8)},
                 {1, 10},
                 {1.5, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.t));
        r.t = c.t;
        r.SetBoundaryValues();
        EXPECT_NEAR(static_cast<double>(b.U), static_cast<double>(c.U), 1e-15);
        r.SetBoundaryIntermediateValues();
        EXPECT_NEAR(static_cast<double>(b.Ut), static_cast<double>(c.U), 1e-15);
    }
    EXPECT_NEAR(static_cast<double>(b.U), 10, 0);
    r.t = 0.5;
    r.SetBoundaryValues();
    EXPECT_NEAR(static_cast<double>(b.U), 7.0710678118654752, 1e-14);

    // A limit of 0: the link velocity from the first step on.
    r.RelaxLimit = 0;
    r.t = 0;
    r.SetBoundaryValues();
    EXPECT_EQ(b.U, 10);
    // Ramp switched off: the first pass leaves the record's velocity, the
    // second gives the link's.
    r.Relaxible = true;
    r.RelaxLimit = 1;
    r.SetBoundaryValues();
    EXPECT_EQ(b.U, 0);
    r.Relaxible = false;
    r.t = 0.5;
    r.SetBoundaryValues();
    EXPECT_EQ(b.U, 0);
    r.SetBoundaryIntermediateValues();
    EXPECT_EQ(b.Ut, 10);
}

TEST_F(RegionStepTest, AVelocityInletSetsPressureAndDensity) {
    Strip strip(4, Flow(10, 0, 0, 300, 100000, 1.2));
    StepProbe r;
    Load(r, strip.grid, strip.Values(), Options(0));
    const auto& link = r.HardLinks[0];
    Cell& b = r.Rec(link.BoundaryCell);
    const Cell& s = r.Rec(link.SimpleCell);
    const Extended oldR = b.R;
    r.SetBoundaryValues();
    // Bernoulli with the record's density from before the step.
    const Extended P = s.P - 0.5 * oldR * 100 + 0.5 * oldR * (s.U * s.U);
    EXPECT_NEAR(static_cast<double>(b.P), static_cast<double>(P), 1e-9);
    EXPECT_NEAR(static_cast<double>(b.R), static_cast<double>(P / (kGasR * link.T)), 1e-15);
    r.SetBoundaryIntermediateValues();
    EXPECT_EQ(b.Ut, 10);
    EXPECT_NEAR(static_cast<double>(b.Rt), static_cast<double>(b.P / (kGasR * link.T)), 1e-15);

    // A fixed inlet density, every step.
    r.ConstantInletDensity = true;
    r.InletDensity = 1.5;
    for (int n = 0; n < 3; ++n) {
        r.Step();
        EXPECT_EQ(b.R, 1.5);
        EXPECT_EQ(b.Rt, 1.5);
    }
}

TEST_F(RegionStepTest, PressureInletsAndOutletsLetGasInOrOutOrReflect) {
    struct Case {
        int type;
        Extended linkP;   // relative to the gas pressure
        bool follows;     // the record takes the gas velocity (else mirrors it)
        Extended factor;  // b.P / s.P
    };
    const Case cases[] = {
        {4, 0, false, 1},         // inlet at the gas pressure reflects
        {4, 1000, true, 1.001},   // inlet above: gas comes in
        {6, 0, true, 1},          // outlet at the gas pressure: gas goes out
        {6, -1000, true, 0.999},  // outlet below
        {6, 1000, false, 1},      // outlet above reflects
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(static_cast<double>(c.linkP)));
        Strip strip(c.type, Flow(0, 0, 0, 350, 100000 + c.linkP, 1));
        StepProbe r;
        Load(r, strip.grid, strip.Values(), Options(0));
        const auto& links = c.type == 4 ? r.HardLinks : r.OutletLinks;
        ASSERT_EQ(links.size(), 1u);
        ASSERT_FALSE(links[0].VelocityType);
        Cell& b = r.Rec(links[0].BoundaryCell);
        const Cell& s = r.Rec(links[0].SimpleCell);
        r.SetBoundaryValues();
        EXPECT_NEAR(static_cast<double>(b.P / s.P), static_cast<double>(c.factor), 1e-15);
        EXPECT_EQ(b.U, c.follows ? s.U : -s.U);
        if (c.follows) {
            // The condition's temperature with the gas velocity.
            EXPECT_NEAR(static_cast<double>(b.E), static_cast<double>(kCv * links[0].T + 0.5 * s.U * s.U), 1e-9);
        } else {
            EXPECT_EQ(b.E, s.E);
        }
        EXPECT_EQ(b.Et, b.E);
        r.FirstStage2D();
        r.SetBoundaryIntermediateValues();
        EXPECT_EQ(b.Ut, c.follows ? s.Ut : -s.Ut);
    }
}

TEST_F(RegionStepTest, AnOpeningPullsWeaklyTowardsTheOutsidePressure) {
    for (const Extended dp : {1000.0, -1000.0, 0.0}) {
        SCOPED_TRACE(static_cast<double>(dp));
        Strip strip(8, {280, 100000 + dp});
        StepProbe r;
        Load(r, strip.grid, strip.Values(), Options(0));
        ASSERT_EQ(r.OpeningLinks.size(), 1u);
        Cell& b = r.Rec(r.OpeningLinks[0].BoundaryCell);
        const Cell& s = r.Rec(r.OpeningLinks[0].SimpleCell);
        r.SetBoundaryValues();
        const Extended factor = dp > 0 ? 1.01 : dp < 0 ? 0.999 : 1;
        EXPECT_NEAR(static_cast<double>(b.P / s.P), static_cast<double>(factor), 1e-15);
        EXPECT_EQ(b.U, s.U);
        EXPECT_NEAR(static_cast<double>(b.E), static_cast<double>(kCv * 280 + 0.5 * s.U * s.U), 1e-9);
        EXPECT_NEAR(static_cast<double>(b.R), static_cast<double>(b.P / (kGasR * 280)), 1e-15);
        EXPECT_EQ(b.Rt, b.R);
    }
}

// The step gives pressure-condition and opening records the values the gas
// reads across the face; a file saved after a run must still hold the
// conditions the user set (outside temperature and pressure).
TEST_F(RegionStepTest, SavingAfterARunKeepsTheConditionsOfPressureFacesAndOpenings) {
    struct Case {
        int type;
        std::vector<Extended> values;  // the value lines of the boundary cell
    };
    const Case cases[] = {
        {4, Flow(0, 0, 0, 350, 100000, 1)},  // pressure inlet that reflects
        {4, Flow(0, 0, 0, 350, 101000, 1)},  // pressure inlet that lets gas in
        {6, Flow(0, 0, 0, 250, 99000, 1)},   // pressure outlet that lets gas out
        {6, Flow(0, 0, 0, 250, 101000, 1)},  // pressure outlet that reflects
        {8, {280, 101000}},                  // opening above the gas pressure
        {8, {280, 99000}},                   // opening below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(static_cast<double>(c.values[c.type == 8 ? 1 : 4])));
        Strip strip(c.type, c.values);
        StepProbe r;
        Load(r, strip.grid, strip.Values(), Options(0));
        StepProbe unsaved;
        Load(unsaved, strip.grid, strip.Values(), Options(0));
        for (int n = 0; n < 3; ++n) r.Step(), unsaved.Step();
        r.Save("run.lpd");
        // Saving does not change the run that goes on.
        for (int n = 0; n < 3; ++n) r.Step(), unsaved.Step();
        for (int i = 2; i <= 4; ++i) {
            EXPECT_TRUE(Same(r.At(i, 2, 1).E, unsaved.At(i, 2, 1).E));
            EXPECT_TRUE(Same(r.At(i, 2, 1).P, unsaved.At(i, 2, 1).P));
            EXPECT_TRUE(Same(r.At(i, 2, 1).U, unsaved.At(i, 2, 1).U));
        }
        StepProbe again;
        again.Load("run.lpd");
        const Cell& b = again.At(1, 2, 1);
        if (c.type == 8) {
            EXPECT_EQ(b.E, c.values[0]);
            EXPECT_EQ(b.P, c.values[1]);
        } else {
            for (int n = 0; n < 6; ++n) EXPECT_EQ((&b.U)[n], c.values[static_cast<std::size_t>(n)]) << n;
        }
    }
}

TEST_F(RegionStepTest, AVelocityOutletTakesItsDensityFromTheGasTemperature) {
    Grid g(5, 3, 1, 1);
    for (int i = 2; i <= 4; ++i) g(i, 2, 1) = 0;
    g(5, 2, 1) = 6;
    auto values = [](int i, int j, int k, int type) -> std::vector<Extended> {
        if (type == 6) return Flow(3, 0, 0, 300, 99000, 1.1);
        if (type == 0) return Flow(2, 0, 0, 310, 100000, 1.12);
        return {};
    };
    StepProbe r;
    Load(r, g, values, Options(0));
    ASSERT_EQ(r.OutletLinks.size(), 1u);
    ASSERT_TRUE(r.OutletLinks[0].VelocityType);
    Cell& b = r.Rec(r.OutletLinks[0].BoundaryCell);
    const Cell& s = r.Rec(r.OutletLinks[0].SimpleCell);
    const Extended oldP = b.P;
    r.SetBoundaryValues();
    const Extended Ts = (s.E - 0.5 * s.U * s.U) / kCv;
    const Extended R = oldP / (kGasR * Ts);
    EXPECT_NEAR(static_cast<double>(b.R), static_cast<double>(R), 1e-15);
    EXPECT_NEAR(static_cast<double>(b.P), static_cast<double>(s.P - 0.5 * R * 9 + 0.5 * R * s.U * s.U), 1e-9);
    EXPECT_EQ(b.U, 3);  // untouched without the ramp
    r.FirstStage2D();
    r.SetBoundaryIntermediateValues();
    EXPECT_EQ(b.Ut, 3);
    EXPECT_EQ(b.Rt, b.R);
}

// ---------------------------------------------------------------------------
// Gravity, temperature-only mode, heat exchange

TEST_F(RegionStepTest, GravityPullsRestingGasDownIn3DOnly) {
    for (const int nz : {1, 8}) {
        SCOPED_TRACE(nz);
        StepProbe r;
        Load(r, ShellGrid(6, 6, nz), Rest(250000, 101250, 1.25), Options(0.5));
        r.Gravity = true;
        r.Step();
        for (const auto p : r.SimpleCells) {
            const Cell& c = r.Rec(p);
            ASSERT_NEAR(static_cast<double>(c.Wt), nz == 1 ? 0.0 : -9.8e-6, 1e-20);
            ASSERT_TRUE(Same(c.Et, 250000));
        }
        // Away from the floor and the ceiling the gas falls as a whole.
        if (nz == 8)
            EXPECT_NEAR(static_cast<double>(r.At(3, 3, 4).W), -9.8e-6, 1e-18);
        else
            EXPECT_EQ(r.At(3, 3, 1).W, 0);
    }
}

TEST_F(RegionStepTest, TemperatureOnlyModeKeepsTheFlow) {
    Grid g = ShellGrid(7, 7, 7);
    g(1, 4, 4) = 5;  // a heat-exchanging wall
    StepProbe r;
    Load(r, g, Stirred(), Options(0.01));
    r.TemperatureOnlyCalculation = true;
    std::vector<Cell> before;
    for (const auto p : r.SimpleCells) before.push_back(r.Rec(p));
    for (int n = 0; n < 20; ++n) r.Step();
    bool energyMoved = false;
    for (std::size_t n = 0; n < before.size(); ++n) {
        const Cell& c = r.Rec(r.SimpleCells[n]);
        ASSERT_EQ(c.U, before[n].U);
        ASSERT_EQ(c.V, before[n].V);
        ASSERT_EQ(c.W, before[n].W);
        ASSERT_EQ(c.P, before[n].P);
        energyMoved = energyMoved || c.E != before[n].E;
    }
    EXPECT_TRUE(energyMoved);
    EXPECT_NEAR(static_cast<double>(r.GetTime()), 20e-6, 1e-18);

    // In 2-D only the cells at heat-exchanging walls change.
    Grid flat = ShellGrid(6, 6, 1);
    flat(1, 3, 1) = 5;
    StepProbe r2;
    Load(r2, flat, Stirred(), Options(0.01));
    r2.TemperatureOnlyCalculation = true;
    std::vector<Cell> before2;
    for (const auto p : r2.SimpleCells) before2.push_back(r2.Rec(p));
    r2.Step();
    const solver::CellPointer heated = r2.ContainerLinks.at(0).SimpleCell;
    for (std::size_t n = 0; n < before2.size(); ++n) {
        const Cell& c = r2.Rec(r2.SimpleCells[n]);
        EXPECT_EQ(c.U, before2[n].U);
        EXPECT_EQ(c.R, before2[n].R);
        if (r2.SimpleCells[n] == heated)
            EXPECT_NE(c.E, before2[n].E);
        else
            EXPECT_EQ(c.E, before2[n].E);
    }
    EXPECT_EQ(r2.GetTime(), 1e-6);
}

TEST_F(RegionStepTest, HeatExchangeUsesTheCoefficientOfEachFaceAndKeepsTheRegionAlfa) {
    // Gas at 10 m/s in a corner between two heat-exchanging walls at 400 K.
    Grid g(4, 4, 1, 1);
    g(2, 2, 1) = 0;
    g(2, 3, 1) = 0;
    g(1, 2, 1) = 5;
    g(2, 1, 1) = 5;
    auto values = [](int i, int j, int k, int type) -> std::vector<Extended> {
        if (type == 5) return {400};
        if (type == 0) return Flow(10, 0, 0, 300, 100000, 1.2);
        return {};
    };
    FileOptions o = Options(0);
    o.alfa = 33;
    StepProbe r;
    Load(r, g, values, o);
    ASSERT_EQ(r.ContainerLinks.size(), 2u);
    Cell& c = r.At(2, 2, 1);
    ASSERT_EQ(r.ContainerLinks[0].SimpleCell, r.ContainerLinks[1].SimpleCell);
    // Two updates in list order, each from what the previous left.
    Extended T = (c.E - 50) / kCv;
    for (int n = 0; n < 2; ++n) {
        const Extended alfa = 17.59 * 10;
        T = T + r.dt / (r.cp * r.dx) * (alfa * (400 - T)) / c.R;
    }
    r.WallHeatExchange();
    EXPECT_NEAR(static_cast<double>((c.E - 50) / kCv), static_cast<double>(T), 1e-12);
    EXPECT_GT((c.E - 50) / kCv, 300);
    // The region's coefficient is the file's, in memory and in the file.
    EXPECT_EQ(r.Alfa, 33);
    for (int n = 0; n < 3; ++n) r.Step();
    Extended alfa = 0, d = 0;
    bool differ = true;
    r.GetTermalCoeffitions(alfa, d, differ);
    EXPECT_EQ(alfa, 33);
    r.Save("saved.lpd");
    StepProbe back;
    back.Load("saved.lpd");
    EXPECT_EQ(back.Alfa, 33);
    // Between steps the wall record holds its temperature.
    for (const auto& link : r.ContainerLinks) EXPECT_EQ(r.Rec(link.BoundaryCell).E, 400);
}

TEST_F(RegionStepTest, TheHeatWallRecordShowsTheGasEnergyBetweenThePasses) {
    Grid g = ShellGrid(5, 5, 1);
    g(1, 3, 1) = 5;
    StepProbe r;
    Load(r, g, Stirred(), Options(0));
    const auto& link = r.ContainerLinks.at(0);
    const Cell& b = r.Rec(link.BoundaryCell);
    const Cell& s = r.Rec(link.SimpleCell);
    r.SetBoundaryValues();
    EXPECT_EQ(b.E, s.E);
    EXPECT_EQ(b.U, -s.U);
    EXPECT_EQ(b.P, s.P);
    r.FirstStage2D();
    r.SetBoundaryIntermediateValues();
    EXPECT_EQ(b.E, link.TemperatureValue);
    EXPECT_EQ(b.Et, s.Et);
    EXPECT_EQ(b.Ut, -s.Ut);
}

// ---------------------------------------------------------------------------
// Regions that cannot be stepped, and the dimension of the step

TEST_F(RegionStepTest, RegionsWithAMissingNeighbourAreNotStepped) {
    // A thermal wall next to gas, and gas on the outer layer.
    Grid thermal = ShellGrid(6, 6, 6);
    thermal(3, 3, 3) = 2;
    Grid open = ShellGrid(6, 6, 6);
    open(1, 3, 3) = 0;
    Grid flatOpen = ShellGrid(5, 5, 1);
    flatOpen(3, 1, 1) = 0;
    for (const Grid* g : {&thermal, &open, &flatOpen}) {
        StepProbe r;
        Load(r, *g, Stirred(), Options(0));
        ASSERT_FALSE(r.CanStep());
        const std::vector<Cell> before = r.Cells;
        r.Step();
        r.Step2D();
        EXPECT_EQ(r.GetTime(), 0);
        for (std::size_t n = 0; n < before.size(); ++n) ASSERT_EQ(r.Cells[n].U, before[n].U);
    }
    // A view grid and a released region are not stepped either.
    StepProbe r;
    Load(r, ShellGrid(5, 5, 5), Stirred(), Options(0));
    r.DestroyRegion();
    r.Step();
    EXPECT_EQ(r.GetTime(), 0);
}

TEST_F(RegionStepTest, TheThreeDimensionalStepOfAFlatRegionIsTheFlatStep) {
    StepProbe a, b;
    Load(a, ShellGrid(7, 6, 1), Stirred(), Options(0.01));
    Load(b, ShellGrid(7, 6, 1), Stirred(), Options(0.01));
    for (int n = 0; n < 10; ++n) {
        a.Step();
        b.Step2D();
    }
    for (std::size_t n = 0; n < a.Cells.size(); ++n) {
        ASSERT_TRUE(Same(a.Cells[n].U, b.Cells[n].U));
        ASSERT_TRUE(Same(a.Cells[n].E, b.Cells[n].E));
    }
    EXPECT_EQ(a.GetTime(), b.GetTime());
}

// ---------------------------------------------------------------------------
// Threads

TEST_F(RegionStepTest, AllThreadsGiveTheFieldsOfOneThreadBitForBit) {
    // Large enough for the stages (and in 3-D the adhesion passes) to be
    // shared out; every kind of boundary.
    for (const int nz : {1, 42}) {
        SCOPED_TRACE(nz);
        const int n = nz == 1 ? 100 : 42;
        const int k0 = nz == 1 ? 1 : 5;
        Grid g = ShellGrid(n, n, nz);
        for (int j = 2; j < n; ++j)
            for (int k = nz == 1 ? 1 : 2; k < std::max(nz, 2); ++k) {
                if ((j + k) % 3 == 0) g(1, j, k) = 4;
                if ((j + k) % 4 == 0) g(n, j, k) = 6;
            }
        for (int i = 2; i < n; i += 3) g(i, n, k0) = 8;
        for (int i = 3; i < n; i += 4) g(i, 1, k0) = 5;
        g(5, 1, k0) = 9;
        auto values = [&](int i, int j, int k, int type) -> std::vector<Extended> {
            if (type == 4) return Flow(3, 0, 0, 310, 101325, 1.1);
            if (type == 6) return (j % 2) ? Flow(2, 0, 0, 300, 101325, 1.1) : Flow(0, 0, 0, 300, 100000, 1.1);
            return Stirred()(i, j, k, type);
        };
        StepProbe one, all;
        Load(one, g, values, Options(0.01));
        Load(all, g, values, Options(0.01));
        ASSERT_GT(one.SimpleCells.size(), 8192u);
        if (nz > 1) {
            ASSERT_GT(one.AdhesLinks.size(), 8192u);
        }
        for (StepProbe* r : {&one, &all}) {
            r->Gravity = true;
            r->Relaxible = true;
            r->RelaxLimit = 1e-5;
        }
        for (int s = 0; s < 4; ++s) {
            solver::TRegionCell::SetStepThreads(1);
            one.Step();
            solver::TRegionCell::SetStepThreads(4);
            all.Step();
        }
        ASSERT_EQ(one.Cells.size(), all.Cells.size());
        for (std::size_t p = 0; p < one.Cells.size(); ++p) {
            const Cell& a = one.Cells[p];
            const Cell& b = all.Cells[p];
            for (const auto field : {&Cell::U, &Cell::V, &Cell::W, &Cell::E, &Cell::P, &Cell::R, &Cell::Ut, &Cell::Vt,
                                     &Cell::Wt, &Cell::Et, &Cell::Rt})
                ASSERT_TRUE(Same(a.*field, b.*field)) << "record " << p;
        }
    }
}

// ---------------------------------------------------------------------------
// The facade

TEST_F(RegionStepTest, TheFacadeStepsTheCurrentRegionUnderItsGuard) {
    solver::RegionCell.reset();
    solver::RegionGuard() = {};
    WriteFile("r.lpd", RegionFile(ShellGrid(5, 5, 5), Options(0), Stirred()));
    WriteFile("f.lpd", RegionFile(ShellGrid(5, 5, 1), Options(0), Stirred()));
    solver::RegionLoad(0, "r.lpd");
    solver::RegionStep(0);
    EXPECT_EQ(solver::RegionGetTime(0), solver::RegionGetdt(0));
    for (const solver::RegionGuardContext guard : {solver::RegionGuardContext{2, false}, {1, true}}) {
        solver::RegionGuard() = guard;
        solver::RegionStep(0);
        solver::RegionStep2D(0);
        solver::RegionGuard() = {};
        EXPECT_EQ(solver::RegionGetTime(0), solver::RegionGetdt(0));
    }
    solver::RegionLoad(0, "f.lpd");
    solver::RegionStep2D(0);
    solver::RegionStep(0);
    EXPECT_EQ(solver::RegionGetTime(0), 2 * solver::RegionGetdt(0));
    solver::RegionCell.reset();
    solver::RegionStep(0);  // no region: nothing to do
    solver::RegionGuard() = {};
}
