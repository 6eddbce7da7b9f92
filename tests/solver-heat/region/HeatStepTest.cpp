// The conduction step against physics: conservation, prescribed fluxes,
// the exchange rule, analytic decay, the steady line and the erf solution.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/StepParallel.h"
#include "solver/region/StepArithmetic.h"
#include "tests/solver-heat/region/HeatTestSupport.h"
#include "tests/support/TestSupport.h"

namespace heattest {
namespace {

class HeatStep : public testsupport::TempFolderTest {
protected:
    // rho c sum(T) dx^3 (dx^2 per unit depth in a plane region).
    static Extended HeatContent(const HeatProbe& r) {
        Extended sum = 0;
        for (const solver::CellPointer p : r.SimpleCells) sum += r.Records()[static_cast<std::size_t>(p)].E;
        Extended l, c, rho;
        r.GetTermalCoeffitions(l, c, rho);
        const Extended dx = r.Getdx();
        return rho * c * sum * dx * dx * (r.GetNz() > 1 ? dx : 1);
    }
};

// Small loop grains while alive: every thread count asked for really runs.
class SmallGrain {
public:
    SmallGrain(std::size_t perThread, std::size_t chunk) : saved_(common::step::LoopGrain()) {
        common::step::LoopGrain().minIterationsPerThread = perThread;
        common::step::LoopGrain().chunk = chunk;
    }
    ~SmallGrain() { common::step::LoopGrain() = saved_; }
    SmallGrain(const SmallGrain&) = delete;
    SmallGrain& operator=(const SmallGrain&) = delete;

private:
    common::step::Grain saved_;
};

// Every code path this processor runs.
std::vector<solver::step::KernelPath> RunnablePaths() {
    using solver::step::KernelPath;
    std::vector<KernelPath> paths{KernelPath::Portable};
    if (solver::step::Avx2Available()) paths.push_back(KernelPath::Avx2);
    if (solver::step::Avx512Available()) paths.push_back(KernelPath::Avx512);
    return paths;
}

Extended Bumpy(int i, int j, int k) {
    return 300 + 40 * std::sin(1.7 * i + 0.3 * j * j) + 7 * ((i * 31 + j * 17 + k * 11) % 5);
}

TEST_F(HeatStep, InsulatedBodyKeepsItsHeatIn2DAnd3D) {
    for (const int nz : {1, 5}) {
        SCOPED_TRACE(nz);
        HeatRegionLayout s = ShelledBody(6, 5, nz);
        s.value = Bumpy;
        s.dt = 0.5L;  // a*dt/dx^2 = 0.0625
        HeatProbe r;
        LoadText(r, HeatRegionText(s));
        ASSERT_TRUE(r.CanStep());
        const Extended before = HeatContent(r);
        for (int n = 0; n < 999; ++n) r.Step();
        // Each insulated wall record shows its cell's temperature as the
        // last step found it: the mirror its stencil read.
        const int k = nz == 1 ? 1 : 3;
        const Extended west = r.E(2, 3, k), east = r.E(7, 4, k);
        r.Step();
        EXPECT_EQ(r.E(1, 3, k), west);
        EXPECT_EQ(r.E(8, 4, k), east);
        EXPECT_NE(r.E(2, 3, k), west);
        EXPECT_NEAR(HeatContent(r), before, std::fabs(before) * 1e-12);
        EXPECT_NEAR(r.GetTime(), 500, 1e-9);
        // The heat spreads out: after 1000 steps the body is nearly uniform.
        EXPECT_NEAR(r.E(2, 2, nz == 1 ? 1 : 2), r.E(7, 6, nz == 1 ? 1 : 6), 1.0);
    }
}

TEST_F(HeatStep, UniformInsulatedBodyStaysUniform) {
    HeatRegionLayout s = ShelledBody(3, 3, 3);
    s.value = [](int, int, int) { return Extended(412.5); };
    HeatProbe r;
    LoadText(r, HeatRegionText(s));
    for (int n = 0; n < 50; ++n) r.Step();
    for (const solver::CellPointer p : r.SimpleCells)
        EXPECT_NEAR(r.Records()[static_cast<std::size_t>(p)].E, 412.5, 1e-10);
}

// One conduction cell, one face heat flow, the other faces insulated: it
// gains q dt / (rho c dx) per step exactly, however the links are ordered.
TEST_F(HeatStep, SingleCellWithOneHeatFlowFaceGainsItsFlux) {
    for (const int face : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(face);
        HeatRegionLayout s = ShelledBody(1, 1, 1 + 0);
        s = ShelledBody(1, 1, 2);
        s.nz = 3;  // one body cell at (2, 2, 2)
        const int fi[6][3] = {{1, 2, 2}, {3, 2, 2}, {2, 1, 2}, {2, 3, 2}, {2, 2, 1}, {2, 2, 3}};
        const auto base = s.type;
        const int* f = fi[face - 1];
        s.type = [=](int i, int j, int k) {
            if (i == 2 && j == 2 && k == 2) return 0;
            if (i == f[0] && j == f[1] && k == f[2]) return 4;
            const int out = (i != 2) + (j != 2) + (k != 2);
            return out == 1 ? 1 : 3;
        };
        (void)base;
        s.value = [=](int i, int j, int k) { return i == f[0] && j == f[1] && k == f[2] ? Extended(2.0e5) : 300; };
        HeatProbe r;
        LoadText(r, HeatRegionText(s));
        ASSERT_TRUE(r.CanStep());
        const Extended rise = 2.0e5L * r.Getdt() / (8000 * 500 * r.Getdx());
        for (int n = 1; n <= 10; ++n) {
            r.Step();
            EXPECT_NEAR(r.E(2, 2, 2), 300 + n * rise, 1e-9) << n;
        }
        // The heat-flow record holds its q again after the step.
        EXPECT_EQ(r.E(f[0], f[1], f[2]), 2.0e5L);
    }
}

// A face of heat-flow cells on an insulated box: the heat content grows by
// q A t, A the area of the flux faces.
TEST_F(HeatStep, HeatFlowFaceAddsQTimesAreaTimesTime) {
    for (const int nz : {1, 4}) {
        SCOPED_TRACE(nz);
        HeatRegionLayout s = ShelledBody(4, 5, nz);
        const auto base = s.type;
        s.type = [=](int i, int j, int k) { return i == 1 && base(i, j, k) == 1 ? 4 : base(i, j, k); };
        s.value = [=](int i, int j, int k) { return i == 1 ? Extended(5.0e4) : Bumpy(i, j, k); };
        HeatProbe r;
        LoadText(r, HeatRegionText(s));
        const std::size_t faces = r.HardLinks.size();
        ASSERT_EQ(faces, static_cast<std::size_t>(5 * nz));
        const Extended before = HeatContent(r);
        const int steps = 400;
        for (int n = 0; n < steps; ++n) r.Step();
        const Extended dx = r.Getdx();
        const Extended area = static_cast<Extended>(faces) * dx * (nz > 1 ? dx : 1);
        const Extended gained = 5.0e4L * area * steps * r.Getdt();
        EXPECT_NEAR(HeatContent(r) - before, gained, gained * 1e-9);
    }
}

// The exchange rule: E += ((T - E) Alfa) q_compl per link, one link after
// the other; the stencil then sees only mirrors and leaves E.
TEST_F(HeatStep, ExchangeLinksApplyOneAfterTheOther) {
    HeatRegionLayout s;
    s.nx = 3;
    s.ny = 3;
    s.nz = 3;
    s.type = [](int i, int j, int k) {
        if (i == 2 && j == 2 && k == 2) return 0;
        if ((i == 1 || i == 3) && j == 2 && k == 2) return 6;
        const int out = (i != 2) + (j != 2) + (k != 2);
        return out == 1 ? 1 : 3;
    };
    s.value = [](int i, int, int) { return i == 1 ? Extended(500) : i == 3 ? Extended(250) : Extended(300); };
    s.alfa = [](int i, int, int) { return i == 1 ? Extended(2000) : Extended(800); };
    HeatProbe r;
    LoadText(r, HeatRegionText(s));
    ASSERT_EQ(r.OutletLinks.size(), 2u);
    const Extended qc = r.Get_q_compl();
    Extended e = 300;
    for (int n = 0; n < 5; ++n) {
        // West (i = 1) first in the link order, then east.
        e = e + ((500 - e) * 2000) * qc;
        e = e + ((250 - e) * 800) * qc;
        r.Step();
        EXPECT_NEAR(r.E(2, 2, 2), e, 1e-9);
        EXPECT_EQ(r.E(1, 2, 2), 500);
        EXPECT_EQ(r.E(3, 2, 2), 250);
    }
    EXPECT_EQ(r.GetBoundaryAlfa(1, 2, 2), 2000);
    EXPECT_EQ(r.GetBoundaryAlfa(2, 2, 2), 0);
    EXPECT_EQ(r.GetBoundaryAlfa(2, 1, 2), 0);
}

// The slowest cosine mode of an insulated rod decays as exp(-a (pi/L)^2 t).
TEST_F(HeatStep, CosineModeOfInsulatedRodDecaysAnalytically) {
    const int N = 60;
    for (const bool plane : {true, false}) {
        SCOPED_TRACE(plane);
        HeatRegionLayout s = ShelledBody(N, 1, plane ? 1 : 1);
        if (!plane) s = ShelledBody(N, 1, 1 + 0), s = ShelledBody(N, 1, 2), s.nz = 3;
        const auto base = s.type;
        if (!plane)
            s.type = [=](int i, int j, int k) {
                if (j == 2 && k == 2 && i > 1 && i < N + 2) return 0;
                const int out = (i < 2 || i > N + 1) + (j != 2) + (k != 2);
                return out == 1 ? 1 : 3;
            };
        (void)base;
        const Extended pi = std::numbers::pi_v<Extended>;
        s.value = [=](int i, int, int) { return 300 + 10 * std::cos(pi * ((i - 1) - 0.5L) / N); };
        s.dx = 0.01L;
        s.dt = 0.8L;  // a dt / dx^2 = 0.1
        HeatProbe r;
        LoadText(r, HeatRegionText(s));
        ASSERT_TRUE(r.CanStep());
        const Extended a = r.GetATemperature(), L = N * s.dx;
        auto amplitude = [&] {
            Extended num = 0, den = 0;
            for (int i = 2; i <= N + 1; ++i) {
                const Extended phi = std::cos(pi * ((i - 1) - 0.5L) / N);
                num += (r.E(i, 2, plane ? 1 : 2) - 300) * phi;
                den += phi * phi;
            }
            return num / den;
        };
        const Extended a0 = amplitude();
        // Until the mode has fallen to 1/e.
        const int steps = static_cast<int>(std::lround(1 / (a * (pi / L) * (pi / L) * s.dt)));
        for (int n = 0; n < steps; ++n) r.Step();
        const Extended expected = a0 * std::exp(-a * (pi / L) * (pi / L) * r.GetTime());
        EXPECT_NEAR(amplitude() / expected, 1, 1e-3);
    }
}

// Between two fixed temperatures the rod settles on the straight line and
// carries the flux -lambda dT / L everywhere.
TEST_F(HeatStep, RodBetweenFixedTemperaturesSettlesOnTheLine) {
    const int N = 12;
    HeatRegionLayout s = ShelledBody(N, 1, 1);
    const auto base = s.type;
    s.type = [=](int i, int j, int k) {
        if (j == 2 && (i == 1 || i == N + 2)) return 5;
        return base(i, j, k);
    };
    s.value = [=](int i, int, int) { return i == 1 ? Extended(400) : i == N + 2 ? Extended(300) : Extended(350); };
    s.dt = 1.6L;  // a dt / dx^2 = 0.2
    HeatProbe r;
    LoadText(r, HeatRegionText(s));
    ASSERT_TRUE(r.CanStep());
    for (int n = 0; n < 20000; ++n) r.Step();
    // The fixed cells' centres are N + 1 steps apart.
    const Extended L = (N + 1) * s.dx;
    for (int i = 2; i <= N + 1; ++i) {
        EXPECT_NEAR(r.E(i, 2, 1), 400 - 100.0L * (i - 1) / (N + 1), 1e-8) << i;
        EXPECT_NEAR(r.GetPole_U(i, 2, 1), -s.lambda * (300 - 400) / L, 1e-5) << i;
        EXPECT_EQ(r.GetPole_V(i, 2, 1), 0);
        EXPECT_EQ(r.GetPole_W(i, 2, 1), 0);
    }
}

// A long rod whose end is held at a new temperature follows the erf solution.
TEST_F(HeatStep, RodWithSuddenEndTemperatureFollowsErf) {
    const int N = 400;
    HeatRegionLayout s = ShelledBody(N, 1, 1);
    const auto base = s.type;
    s.type = [=](int i, int j, int k) { return j == 2 && i == 1 ? 5 : base(i, j, k); };
    s.value = [=](int i, int, int) { return i == 1 ? Extended(500) : Extended(300); };
    s.dx = 0.001L;
    s.dt = 0.002L;  // a dt / dx^2 = 0.025
    HeatProbe r;
    LoadText(r, HeatRegionText(s));
    const Extended a = r.GetATemperature();
    // Until the heat has gone about 30 cells in.
    const int steps = static_cast<int>(std::lround(30.0L * 30 * s.dx * s.dx / (a * s.dt)));
    for (int n = 0; n < steps; ++n) r.Step();
    const Extended time = r.GetTime();
    Extended worst = 0;
    for (int i = 2; i <= 200; ++i) {
        const Extended x = (i - 1) * s.dx;  // from the fixed cell's centre
        const Extended exact = 500 + (300 - 500) * std::erf(x / (2 * std::sqrt(a * time)));
        worst = std::max(worst, std::fabs(r.E(i, 2, 1) - exact));
    }
    EXPECT_LT(worst, 0.002 * 200) << worst;
}

TEST_F(HeatStep, FluxIsOneSidedBesideBoundariesAndZeroBetweenThem) {
    HeatRegionLayout s;
    s.nx = 5;
    s.ny = 3;
    s.nz = 1;
    // Row j = 2: 5 0 0 0 5 ... and (3, 2) a lone cell between two fixed cells in X? Use cells:
    s.type = [](int i, int j, int) {
        if (j == 2) return i == 1 || i == 5 ? 5 : 0;
        return (i == 1 || i == 5) ? 3 : 1;
    };
    s.value = [](int i, int, int) { return Extended(100 * i); };
    HeatProbe r;
    LoadText(r, HeatRegionText(s));
    const Extended l = s.lambda, dx = s.dx;
    // (2, 2): only its east neighbour conducts.
    EXPECT_NEAR(r.GetPole_U(2, 2, 1), -l * (300 - 200) / dx, 1e-9);
    // (3, 2): central difference.
    EXPECT_NEAR(r.GetPole_U(3, 2, 1), -l * (400 - 200) / (2 * dx), 1e-9);
    // (4, 2): only its west neighbour.
    EXPECT_NEAR(r.GetPole_U(4, 2, 1), -l * (400 - 300) / dx, 1e-9);
    // No conduction neighbour along Y: zero; boundary cells: zero.
    EXPECT_EQ(r.GetPole_V(3, 2, 1), 0);
    EXPECT_EQ(r.GetPole_U(1, 2, 1), 0);
    EXPECT_EQ(r.GetPole_W(3, 2, 1), 0);

    // A cell alone between two fixed cells along X has no X flux.
    HeatRegionLayout lone = s;
    lone.nx = 3;
    lone.type = [](int i, int j, int) {
        if (j == 2) return i == 2 ? 0 : 5;
        return i == 2 ? 1 : 3;
    };
    HeatProbe r2;
    LoadText(r2, HeatRegionText(lone));
    EXPECT_EQ(r2.GetPole_U(2, 2, 1), 0);
}

TEST_F(HeatStep, CoefficientsFollowSetDtAndConstants) {
    for (const int nz : {1, 3}) {
        HeatRegionLayout s = ShelledBody(2, 2, nz);
        HeatProbe r;
        LoadText(r, HeatRegionText(s));
        r.Set_dt(0.3L);
        r.SetTermalCoeffitions(20, 400, 2000);
        const Extended a = 20.0L / (400 * 2000), dx = s.dx, dt = 0.3L;
        EXPECT_NEAR(r.GetATemperature(), a, 1e-18);
        const Extended terms = nz > 1 ? 6 : 4;
        EXPECT_NEAR(r.Get_c_cf(), 1 - a * dt * terms / (dx * dx), 1e-15);
        EXPECT_NEAR(r.Get_cx_cf(), nz > 1 ? a * dt / (dx * dx) : 0, 1e-15);
        EXPECT_NEAR(r.Get_q_compl(), dt / (2000 * 400 * dx), 1e-15);
        if (nz == 1)
            for (const solver::CellPointer p : r.SimpleCells) {
                EXPECT_EQ(r.Records()[static_cast<std::size_t>(p)].Up, solver::kNoCell);
                EXPECT_EQ(r.Records()[static_cast<std::size_t>(p)].Down, solver::kNoCell);
            }
    }
}

// In a body broken by fixed-temperature islands every conduction cell takes
// the stencil of its own six (four) grid neighbours, wherever the threads'
// ranges and the rows begin and end.
TEST_F(HeatStep, StencilReadsEachCellsGridNeighboursAroundIslands) {
    const SmallGrain grain(64, 37);
    for (const int nz : {1, 7})
        for (const int threads : {1, 3}) {
            SCOPED_TRACE(testing::Message() << "nz " << nz << " threads " << threads);
            solver::TRegionCell::SetStepThreads(threads);
            HeatRegionLayout s = ShelledBody(13, 11, nz);
            const auto base = s.type;
            s.type = [=](int i, int j, int k) {
                const int t = base(i, j, k);
                if (t == 1) return 5;
                if (t == 0 && (i * 7 + j * 3 + k * 5) % 11 == 0) return 5;
                return t;
            };
            s.value = [](int i, int j, int k) { return Bumpy(i, j, k); };
            HeatProbe r;
            LoadText(r, HeatRegionText(s));
            ASSERT_TRUE(r.CanStep());
            const int NZ = r.GetNz();
            const Extended c = r.Get_c_cf(), ax = r.Get_ax_cf(), bx = r.Get_bx_cf(), cx = r.Get_cx_cf();
            for (int n = 0; n < 4; ++n) {
                std::vector<Extended> before;
                for (int i = 1; i <= s.nx; ++i)
                    for (int j = 1; j <= s.ny; ++j)
                        for (int k = 1; k <= NZ; ++k) before.push_back(s.type(i, j, k) == 3 ? 0 : r.E(i, j, k));
                auto T = [&](int i, int j, int k) {
                    return before[static_cast<std::size_t>(((i - 1) * s.ny + (j - 1)) * NZ + (k - 1))];
                };
                r.Step();
                for (int i = 2; i < s.nx; ++i)
                    for (int j = 2; j < s.ny; ++j)
                        for (int k = NZ > 1 ? 2 : 1; k <= (NZ > 1 ? NZ - 1 : 1); ++k) {
                            if (s.type(i, j, k) != 0) continue;
                            Extended want = T(i, j, k) * c + (T(i + 1, j, k) + T(i - 1, j, k)) * ax +
                                            (T(i, j + 1, k) + T(i, j - 1, k)) * bx;
                            if (NZ > 1) want = want + (T(i, j, k + 1) + T(i, j, k - 1)) * cx;
                            ASSERT_NEAR(r.E(i, j, k), want, 1e-12 * want) << i << " " << j << " " << k << " step " << n;
                        }
            }
        }
    solver::TRegionCell::SetStepThreads(0);
}

// The fields after N steps are the same bits on any number of threads and
// on every processor's code.
TEST_F(HeatStep, FieldsAreTheSameOnAnyThreadCount) {
    // Enough cells for several threads.
    HeatRegionLayout s = ShelledBody(36, 34, 30);
    const auto base = s.type;
    s.type = [=](int i, int j, int k) {
        const int t = base(i, j, k);
        if (t != 1) return t;
        return i == 1 ? 4 : j == 1 ? 5 : k == 1 ? 6 : 1;
    };
    s.value = [](int i, int j, int k) { return i == 1 ? Extended(3e4) : Bumpy(i, j, k); };
    std::vector<Extended> reference;
    const SmallGrain grain(1024, 512);
    // And on the baseline and the vector code alike.
    using solver::step::KernelPath;
    for (const KernelPath path : RunnablePaths())
        for (const int threads : {1, 3, 8, 0}) {
            solver::step::SetKernelPath(path);
            solver::TRegionCell::SetStepThreads(threads);
            HeatProbe r;
            LoadText(r, HeatRegionText(s));
            for (int n = 0; n < 25; ++n) r.Step();
            std::vector<Extended> now;
            for (const solver::Cell& c : r.Records()) now.push_back(c.E);
            if (reference.empty())
                reference = now;
            else
                EXPECT_TRUE(now == reference) << "path " << static_cast<int>(path) << " threads " << threads;
        }
    solver::step::SetKernelPath(KernelPath::Automatic);
    solver::TRegionCell::SetStepThreads(0);
}

// One step by the links and the records' own neighbours, as the rule reads:
// heat flows and exchanges into their cells one link after the other, every
// mirror then takes its cell's temperature (insulated, heat-flow, exchange
// links in that order), and each conduction record the stencil of the
// records its neighbours point at.
std::vector<Extended> StepByLinks(const HeatProbe& r, std::vector<Extended> E, bool volume) {
    auto at = [](solver::CellPointer p) { return static_cast<std::size_t>(p); };
    const Extended qc = r.Get_q_compl();
    for (const solver::HardBoundaryLink& l : r.HardLinks) E[at(l.SimpleCell)] = E[at(l.SimpleCell)] + l.E * qc;
    for (const solver::HardBoundaryLink& l : r.OutletLinks) {
        Extended& e = E[at(l.SimpleCell)];
        e = e + ((l.T - e) * r.Cells[at(l.BoundaryCell)].U) * qc;
    }
    for (const solver::BoundaryLink& l : r.AdhesLinks) E[at(l.BoundaryCell)] = E[at(l.SimpleCell)];
    for (const auto* list : {&r.HardLinks, &r.OutletLinks})
        for (const solver::HardBoundaryLink& l : *list) E[at(l.BoundaryCell)] = E[at(l.SimpleCell)];
    std::vector<Extended> next = E;
    const Extended c = r.Get_c_cf(), ax = r.Get_ax_cf(), bx = r.Get_bx_cf(), cx = r.Get_cx_cf();
    for (const solver::CellPointer p : r.SimpleCells) {
        const solver::Cell& q = r.Cells[at(p)];
        Extended v = E[at(p)] * c + (E[at(q.east)] + E[at(q.west)]) * ax + (E[at(q.north)] + E[at(q.south)]) * bx;
        if (volume) v = v + (E[at(q.Up)] + E[at(q.Down)]) * cx;
        next[at(p)] = v;
    }
    return next;
}

// The step gives the rule's bits on every path and thread count, in a body
// with all four kinds of boundary around it, an insulated wall and a
// heat-flow pillar inside (records that face several cells), and a cell
// that reads the mirror of another cell: the conduction records and the
// insulated walls after each step, and the flux by slot beside every wall.
TEST_F(HeatStep, StepFollowsTheLinkRuleToTheBitOnEveryPathAndThreadCount) {
    const SmallGrain grain(8, 5);
    using solver::step::KernelPath;
    const std::vector<KernelPath> paths = RunnablePaths();
    for (const int nz : {1, 6})
        for (const bool shared : {false, true}) {
            HeatRegionLayout s = ShelledBody(10, 8, nz);
            const auto base = s.type;
            const int NX = s.nx;
            s.type = [=](int i, int j, int k) {
                const int t = base(i, j, k);
                if (t == 1) return i == 1 ? 4 : i == NX ? 6 : j == 1 ? 5 : 1;
                if (t == 0 && i == 6 && j > 2 && j < 8) return 1;
                if (t == 0 && i == 9 && j == 4) return 4;
                return t;
            };
            s.value = [=](int i, int j, int k) {
                return i == 1 || (i == 9 && j == 4) ? Extended(2e4) : i == NX ? Extended(280) : Bumpy(i, j, k);
            };
            for (const KernelPath path : paths)
                for (const int threads : {1, 2, 3, 7, 20, 40, 0}) {
                    SCOPED_TRACE(testing::Message() << "nz " << nz << " shared " << shared << " path "
                                                    << static_cast<int>(path) << " threads " << threads);
                    solver::step::SetKernelPath(path);
                    solver::TRegionCell::SetStepThreads(threads);
                    HeatProbe r;
                    LoadText(r, HeatRegionText(s));
                    ASSERT_TRUE(r.CanStep());
                    ASSERT_GE(r.AdhesLinks.size(), 2u);
                    if (shared) {
                        // The first insulated link's cell keeps its wall;
                        // the last one's cell reads that wall in place of its own.
                        const solver::BoundaryLink& first = r.AdhesLinks.front();
                        const solver::BoundaryLink& last = r.AdhesLinks.back();
                        ASSERT_NE(first.SimpleCell, last.SimpleCell);
                        solver::Cell& q = r.Cells[static_cast<std::size_t>(last.SimpleCell)];
                        int redirected = 0;
                        for (solver::CellPointer* p : {&q.east, &q.west, &q.north, &q.south, &q.Up, &q.Down})
                            if (*p == last.BoundaryCell) *p = first.BoundaryCell, ++redirected;
                        ASSERT_EQ(redirected, 1);
                    }
                    std::vector<Extended> want;
                    for (const solver::Cell& c : r.Cells) want.push_back(c.E);
                    for (int n = 0; n < 6; ++n) {
                        want = StepByLinks(r, want, nz > 1);
                        r.Step();
                        const std::vector<solver::Cell>& got = r.Records();
                        for (const solver::CellPointer p : r.SimpleCells)
                            ASSERT_EQ(got[static_cast<std::size_t>(p)].E, want[static_cast<std::size_t>(p)])
                                << "record " << p << " step " << n;
                        for (const solver::BoundaryLink& l : r.AdhesLinks)
                            ASSERT_EQ(got[static_cast<std::size_t>(l.BoundaryCell)].E,
                                      want[static_cast<std::size_t>(l.BoundaryCell)])
                                << "wall " << l.BoundaryCell << " step " << n;
                    }
                    if (shared) continue;
                    for (int i = 1; i <= s.nx; ++i)
                        for (int j = 1; j <= s.ny; ++j)
                            for (int k = 1; k <= r.GetNz(); ++k) {
                                if (r.TypeAt(i, j, k) != solver_heat::kSolidBody) continue;
                                const solver::TRegionCellValues v = r.GetCellValues(i, j, k, r.At(i, j, k));
                                ASSERT_EQ(v.U, r.GetPole_U(i, j, k)) << i << " " << j << " " << k;
                                ASSERT_EQ(v.V, r.GetPole_V(i, j, k)) << i << " " << j << " " << k;
                                ASSERT_EQ(v.W, r.GetPole_W(i, j, k)) << i << " " << j << " " << k;
                            }
                }
        }
    solver::step::SetKernelPath(KernelPath::Automatic);
    solver::TRegionCell::SetStepThreads(0);
}

TEST_F(HeatStep, RegionWithUnlinkedCellIsNamedAndNeverStepped) {
    testsupport::MessageCapture messages;
    HeatRegionLayout s;
    s.nx = 3;
    s.ny = 3;
    s.nz = 1;
    // (1, 2) is a conduction cell on the outer layer of the grid.
    s.type = [](int i, int j, int) { return j == 2 && i < 3 ? 0 : 1; };
    HeatProbe r;
    LoadText(r, HeatRegionText(s));
    EXPECT_FALSE(r.CanStep());
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("(1, 2, 1)"), std::string::npos) << messages.Last();
    const Extended before = r.E(2, 2, 1);
    r.Step();
    r.Step2D();
    EXPECT_EQ(r.GetTime(), 0);
    EXPECT_EQ(r.E(2, 2, 1), before);
}

}  // namespace
}  // namespace heattest
