// The example regions run: a thousand steps of each stay finite and show the
// flow the example is named for, checked against physics (conservation, the
// shock-tube solution, the acoustic wave of a started inlet, symmetry).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/TextFile.h"
#include "solver/examples/ExampleRegions.h"
#include "solver/region/LPMRegionCell.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace solver;

constexpr Extended kGamma = 1.405;  // the region's adiabatic exponent

class ExampleFlowsTest : public testsupport::TempFolderTest {
protected:
    // One thread: the fields are the same for any count, and the tests run
    // side by side.
    void SetUp() override {
        TempFolderTest::SetUp();
        TRegionCell::SetStepThreads(1);
    }
    void TearDown() override {
        TRegionCell::SetStepThreads(0);
        TempFolderTest::TearDown();
    }
    void Open(int example) {
        region_.Load((testsupport::SourceDir() / "examples" / fs::u8path(kExampleFileNames[example])).string());
        ASSERT_TRUE(region_.CanStep());
    }
    // Steps on; `each` runs after every step.
    void Run(int steps, const std::function<void(int)>& each = {}) {
        for (int s = 1; s <= steps; ++s) {
            region_.Step();
            if (each) each(s);
        }
    }
    const Cell& At(int i, int j) const { return *region_.CellAt(i, j, 1); }
    Extended Speed(int i, int j) const { return std::hypot(At(i, j).U, At(i, j).V); }
    Extended Temperature(const Cell& c) const { return (c.E - (c.U * c.U + c.V * c.V) / 2) / kExampleCv; }
    Extended Mach(int i, int j) const { return Speed(i, j) / std::sqrt(kGamma * kExampleGasR * Temperature(At(i, j))); }
    // Every gas cell holds finite values, and a positive density and pressure.
    void ExpectFinite() const {
        int bad = 0;
        for (int i = 1; i <= region_.GetNx(); ++i)
            for (int j = 1; j <= region_.GetNy(); ++j) {
                if (region_.TypeAt(i, j, 1) != kGasCell) continue;
                const Cell& c = At(i, j);
                for (const Extended v : {c.U, c.V, c.E, c.P, c.R})
                    if (!std::isfinite(static_cast<double>(v))) ++bad;
                if (!(c.R > 0 && c.P > 0)) ++bad;
            }
        EXPECT_EQ(bad, 0);
    }
    // The mass of the gas cells per unit depth, in cell volumes.
    Extended Mass() const {
        Extended m = 0;
        for (int i = 1; i <= region_.GetNx(); ++i)
            for (int j = 1; j <= region_.GetNy(); ++j)
                if (region_.TypeAt(i, j, 1) == kGasCell) m += At(i, j).R;
        return m;
    }
    Extended MeanPressure(int i1, int i2, int j1, int j2) const {
        Extended p = 0;
        for (int i = i1; i <= i2; ++i)
            for (int j = j1; j <= j2; ++j) p += At(i, j).P;
        return p / ((i2 - i1 + 1) * (j2 - j1 + 1));
    }

    TRegionCell region_;
};

TEST_F(ExampleFlowsTest, TheVesselsPressuresEqualiseWithTheirMassKept) {
    using namespace vessel;
    Open(0);
    const Extended mass = Mass();
    const Extended difference = HighPressure - kAtmosphere;
    Run(1000);
    ExpectFinite();
    // A closed pair of vessels: no gas comes or goes.
    EXPECT_NEAR(static_cast<double>(Mass() / mass), 1.0, 1e-12);
    const Extended left = MeanPressure(LeftI1, LeftI2, J1, J2), right = MeanPressure(RightI1, RightI2, J1, J2);
    EXPECT_LT(std::fabs(left - right), 0.25 * difference);
    EXPECT_GT(right, kAtmosphere + 0.5 * difference);
}

TEST_F(ExampleFlowsTest, TheShockWaveTravelsAtTheSpeedOfTheShockTubeSolution) {
    using namespace shock;
    Open(1);
    // The shock tube: p4/p1 = 5 at equal temperatures gives the pressure
    // ratio p2/p1 across the shock from
    //   p4/p1 = p2/p1 (1 - (g-1)(p2/p1 - 1) / sqrt(2g (2g + (g+1)(p2/p1 - 1))))^(-2g/(g-1)).
    const Extended g = kGamma, ratio = HighPressure / kAtmosphere;
    const auto drivenRatio = [&](Extended p21) {
        return p21 *
               std::pow(1 - (g - 1) * (p21 - 1) / std::sqrt(2 * g * (2 * g + (g + 1) * (p21 - 1))), -2 * g / (g - 1));
    };
    Extended lo = 1, hi = ratio;
    for (int n = 0; n < 200; ++n) (drivenRatio((lo + hi) / 2) < ratio ? lo : hi) = (lo + hi) / 2;
    const Extended p21 = lo;
    const Extended sound = std::sqrt(g * kExampleGasR * kRoomTemperature);
    const Extended shockSpeed = sound * std::sqrt((g + 1) / (2 * g) * (p21 - 1) + 1);

    const int steps = 500, row = 30;  // above the block on the floor
    const Extended mass = Mass();
    Run(steps);
    ExpectFinite();
    EXPECT_NEAR(static_cast<double>(Mass() / mass), 1.0, 1e-12);
    // The front: the last cell of the row above the middle pressure.
    const Extended middle = kAtmosphere * (1 + p21) / 2;
    int front = 0;
    for (int i = Nx - 1; i > Diaphragm && front == 0; --i)
        if (At(i, row).P > middle) front = i;
    const Extended expected = Diaphragm + 0.5 + shockSpeed * steps * MakeShockTube().dt() / MakeShockTube().dx();
    EXPECT_NEAR(static_cast<double>(front), static_cast<double>(expected), 3.0);
    // Behind it, the pressure of the solution.
    EXPECT_NEAR(static_cast<double>(At(front - 20, row).P / (p21 * kAtmosphere)), 1.0, 0.02);
    // Ahead of it, the gas is still undisturbed.
    EXPECT_NEAR(static_cast<double>(At(front + 10, row).P / kAtmosphere), 1.0, 1e-3);
    Run(1000 - steps);
    ExpectFinite();
}

TEST_F(ExampleFlowsTest, TheMufflerChamberWeakensTheWaveOfTheStartedInlet) {
    using namespace muffler;
    Open(2);
    const int inlet = 20, outlet = 120, row = (PipeJ1 + PipeJ2) / 2;
    // The rise at each probe: its peak during the 100 steps after the wave
    // reached it, and where it stands at their end.
    struct Probe {
        int i;
        int arrival = 0;
        Extended peak = 0, settled = 0;
    } probes[2] = {{inlet}, {outlet}};
    Run(1000, [&](int s) {
        for (Probe& p : probes) {
            const Extended rise = At(p.i, row).P - kAtmosphere;
            if (p.arrival == 0 && rise > 500) p.arrival = s;
            if (p.arrival > 0 && s <= p.arrival + 100) p.peak = std::max(p.peak, rise);
            if (p.arrival > 0 && s == p.arrival + 100) p.settled = rise;
        }
    });
    ExpectFinite();
    ASSERT_GT(probes[0].arrival, 0);
    ASSERT_GT(probes[1].arrival, probes[0].arrival);
    // Air pushed at u into still air: the simple compression wave raises the
    // pressure to p (1 + (g - 1)/2 u/c)^(2g/(g - 1)).
    const TGasState air;
    const Extended c = std::sqrt(kGamma * kExampleGasR * air.T);
    const Extended wave = air.P * (std::pow(1 + (kGamma - 1) / 2 * InletSpeed / c, 2 * kGamma / (kGamma - 1)) - 1);
    EXPECT_NEAR(static_cast<double>(probes[0].settled / wave), 1.0, 0.05);
    // The chamber lets through less than half of it.
    EXPECT_LT(probes[1].peak, 0.5 * probes[0].peak);
    // And the air blown in leaves through the outlet pipe.
    Extended u = 0;
    for (int j = PipeJ1; j <= PipeJ2; ++j) u += At(Nx - 10, j).U;
    EXPECT_GT(u / (PipeJ2 - PipeJ1 + 1), 0);
}

TEST_F(ExampleFlowsTest, TheNozzleMakesASupersonicJet) {
    using namespace nozzle;
    Open(3);
    Run(1000);
    ExpectFinite();
    EXPECT_GT(Mach(ExitI, AxisJ1), 1.3);
    EXPECT_GT(At(ExitI, AxisJ1).U, 0);
    Extended fastest = 0;
    for (int i = ExitI; i < Nx; ++i) fastest = std::max(fastest, Mach(i, AxisJ1));
    EXPECT_GT(fastest, 2);
    // The jet is symmetric about its axis.
    for (int i = ThroatI; i < Nx; i += 7) {
        EXPECT_NEAR(static_cast<double>(At(i, AxisJ1 - 5).U), static_cast<double>(At(i, AxisJ2 + 5).U), 1e-6);
        EXPECT_NEAR(static_cast<double>(At(i, AxisJ1 - 5).V), -static_cast<double>(At(i, AxisJ2 + 5).V), 1e-6);
    }
}

TEST_F(ExampleFlowsTest, TheFlowPartsAroundTheBodyAndLeavesAWake) {
    using namespace body;
    Open(4);
    Run(1000);
    ExpectFinite();
    const int ci = static_cast<int>(CentreI), cj = static_cast<int>(CentreJ), r = static_cast<int>(Radius);
    EXPECT_LT(Speed(ci - r - 1, cj), 0.3 * InletSpeed);  // the stagnation point
    EXPECT_GT(Speed(ci, cj + r + 3), InletSpeed);        // accelerated beside the body
    EXPECT_LT(Speed(ci + r + 4, cj), 0.5 * InletSpeed);  // the wake
    EXPECT_GT(At(ci - 5, cj + r + 2).V, 0);              // deflected up above ...
    EXPECT_LT(At(ci - 5, cj - r - 1).V, 0);              // ... and down below
    // The body sits in the middle of the channel: the flow is its mirror image.
    Extended asymmetry = 0;
    for (int i = 2; i < Nx; ++i)
        for (int j = 2; j < Ny / 2; ++j)
            if (region_.TypeAt(i, j, 1) == kGasCell)
                asymmetry = std::max({asymmetry, std::fabs(At(i, j).V + At(i, Ny + 1 - j).V),
                                      std::fabs(At(i, j).U - At(i, Ny + 1 - j).U)});
    EXPECT_LT(asymmetry, 1e-9);
}

TEST_F(ExampleFlowsTest, TheChannelCarriesTheGasRoundBothBends) {
    using namespace bend;
    Open(5);
    Run(1000);
    ExpectFinite();
    Extended up = 0, right = 0;
    for (int i = RiserI1; i <= RiserI2; ++i) up += At(i, (LowJ2 + HighJ1) / 2).V;
    for (int j = HighJ1; j <= HighJ2; ++j) right += At((RiserI2 + Nx) / 2, j).U;
    EXPECT_GT(up / (RiserI2 - RiserI1 + 1), 0.25 * InletSpeed);
    EXPECT_GT(right / (HighJ2 - HighJ1 + 1), 0.25 * InletSpeed);
}

// In this scheme gas at rest amplifies small velocity noise unless the energy
// diffusion coefficient is large enough for the time step (roughly D >= c^2 dt);
// left running, an example whose settings fall short fills with random arrows.
// A closed box of still air with each example's grid step, time step and
// diffusion, stirred by a tiny random velocity, must not stir itself up.
class ExampleSettingsTest : public ExampleFlowsTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExampleSettingsTest, GasAtRestStaysCalm) {
    const TExampleRegion example = ExampleRegions()[GetParam()].Make();
    SCOPED_TRACE(ExampleRegions()[GetParam()].FileName);
    constexpr int n = 24;
    TExampleRegion box(n + 2, n + 2, 1, example.dx(), example.dt());
    box.Alfa = example.Alfa;
    box.D = example.D;
    std::uint32_t seed = 12345;
    const auto noise = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return 1e-3 * (Extended((seed >> 8) & 0xffff) / 32768 - 1);
    };
    for (int i = 2; i <= n + 1; ++i)
        for (int j = 2; j <= n + 1; ++j) {
            TGasState s;
            s.U = noise();
            s.V = noise();
            box.Box(i, i, j, j, kGasCell, s);
        }
    const fs::path file = fs::current_path() / "box.lpd";
    platform::SaveFileAtomically(file, box.FileText());
    region_.Load(file.string());
    ASSERT_TRUE(region_.CanStep());
    const auto rms = [&] {
        Extended sum = 0;
        for (int i = 2; i <= n + 1; ++i)
            for (int j = 2; j <= n + 1; ++j) sum += At(i, j).U * At(i, j).U + At(i, j).V * At(i, j).V;
        return std::sqrt(sum / (n * n));
    };
    // The part of the stirring that sound can carry away fades within the
    // first steps; what is left (the eddies, which this scheme barely damps)
    // must not grow.
    Run(2000);
    const Extended settled = rms();
    Run(4000);
    EXPECT_LE(rms(), settled) << "noise grows: D = " << static_cast<double>(example.D)
                              << ", dt = " << static_cast<double>(example.dt());
}

INSTANTIATE_TEST_SUITE_P(EachExample, ExampleSettingsTest, ::testing::Range(0, 6));

}  // namespace
