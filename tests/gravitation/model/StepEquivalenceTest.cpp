// The step that evaluates pairs on the fly, on threads and vector lanes,
// against a plain transcription of the pair-list loops: the same bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <utility>

#include "tests/gravitation/model/ModelTestSupport.h"

namespace {
using namespace gravitationtest;

// The pair lists rebuilt for the current bodies, then the loops over them.
template <class V>
void PlainStep(TBodySystem<V>& s) {
    using R = typename V::Real;
    using Vec = TBodyVector3T<R>;
    // In the plane the squares are summed as two terms and z is written as an exact zero, so no z
    // value can reach a distance, a force or a position.
    constexpr bool three = V::Dim == 3;
    std::vector<TBodyPair> moveForcElements, statForcElements;
    std::vector<R> moveForcMassesG, statForcMassesG;
    // Bodies count from 1, and each moving pair is listed once with i < j, row by row: three
    // bodies give {1,2}, {1,3}, {2,3}. The order matters beyond style, because the forces are
    // summed in list order and floating-point addition depends on it in the last bits.
    auto calculateForces = [&] {
        moveForcElements.clear();
        moveForcMassesG.clear();
        statForcElements.clear();
        statForcMassesG.clear();
        const int n = s.NumberMovePoints;
        for (int i = 1; i <= n - 1; ++i)
            for (int j = i + 1; j <= n; ++j) {
                moveForcElements.push_back({i, j});
                R g = s.Grv * s.MoveSource(i) * s.MoveSource(j);
                // With signed sources only the magnitude is kept here. The direction comes later
                // from the sign of the same product, passed to pairForce as repel.
                if (V::Law::Signed) g = std::fabs(g);
                moveForcMassesG.push_back(g);
            }
        for (int t = 1; t <= n; ++t)
            for (int w = 1; w <= s.NumberStatPoints; ++w) {
                statForcElements.push_back({t, w});
                R g = s.Grv * s.MoveSource(t) * s.StatSource(w);
                if (V::Law::Signed) g = std::fabs(g);
                statForcMassesG.push_back(g);
            }
    };
    // Uses the same two or three terms as pairForce. Any regrouping of the sum could round
    // differently and break the bitwise comparison.
    auto distance = [](const Vec& a, const Vec& b) {
        const R dx = b.x - a.x, dy = b.y - a.y, dz = three ? b.z - a.z : R(0);
        return three ? std::sqrt(dx * dx + dy * dy + dz * dz) : std::sqrt(dx * dx + dy * dy);
    };
    calculateForces();
    // Contact is found on the positions at the start of the step, and <= makes bodies that just
    // touch count. Both lists hold indices from before any merge, so they must be complete before
    // MergeTouching removes bodies. The merge itself is the system's own method, so this reference
    // transcribes the search for pairs but not the rule for merging.
    std::vector<TBodyPair> moving, stat;
    for (const auto& p : moveForcElements)
        if (distance(s.MovePoints[p.First], s.MovePoints[p.Second]) <= s.MovePointsR[p.First] + s.MovePointsR[p.Second])
            moving.push_back(p);
    for (const auto& p : statForcElements)
        if (distance(s.MovePoints[p.First], s.StatPoints[p.Second]) <= s.MovePointsR[p.First] + s.StatPointsR[p.Second])
            stat.push_back(p);
    s.MergeTouching(moving, stat);
    // A merge changes the masses and the number of bodies. Without this second build the force
    // loops would use old products and indices of bodies that are gone.
    calculateForces();
    const int n = s.NumberMovePoints;
    // One element more than there are bodies, since element 0 stays unused.
    std::vector<Vec> force(static_cast<std::size_t>(n) + 1);
    // Gives the force on the body at from, pointing towards to unless repel is set. For g = 8 and
    // d = (2, 0, 0), r2 is 4, r is 2 and q is 1, so f is (2, 0, 0), which is 8/4 along x. At zero
    // distance q would divide by zero, so coincident bodies must have merged before.
    auto pairForce = [&](const Vec& from, const Vec& to, R g, bool repel, Vec& f) {
        const R dx = to.x - from.x, dy = to.y - from.y, dz = three ? to.z - from.z : R(0);
        const R r2 = three ? dx * dx + dy * dy + dz * dz : dx * dx + dy * dy;
        const R r = std::sqrt(r2);
        // G/r² along d/r with a single quotient.
        const R q = g / (r2 * r);
        f = Vec{q * dx, q * dy, three ? q * dz : R(0)};
        if (repel) f = Vec{-f.x, -f.y, -f.z};
    };
    for (std::size_t p = 0; p < moveForcElements.size(); ++p) {
        const auto [i, j] = moveForcElements[p];
        Vec f;
        pairForce(s.MovePoints[i], s.MovePoints[j], moveForcMassesG[p],
                  V::Law::Signed && s.MoveSource(i) * s.MoveSource(j) > 0, f);
        // One evaluation serves both bodies: what is added to i is subtracted from j, so the
        // pair's forces cancel exactly.
        force[i] = Vec{force[i].x + f.x, force[i].y + f.y, force[i].z + f.z};
        force[j] = Vec{force[j].x - f.x, force[j].y - f.y, force[j].z - f.z};
    }
    for (std::size_t p = 0; p < statForcElements.size(); ++p) {
        const auto [t, w] = statForcElements[p];
        Vec f;
        pairForce(s.MovePoints[t], s.StatPoints[w], statForcMassesG[p],
                  V::Law::Signed && s.MoveSource(t) * s.StatSource(w) > 0, f);
        // Only the moving body receives the force; a stationary one gets no reaction.
        force[t] = Vec{force[t].x + f.x, force[t].y + f.y, force[t].z + f.z};
    }
    for (int i = 1; i <= n; ++i) {
        const R m = s.MovePointsMass[i];
        Vec& v = s.MovePointsVel[i];
        Vec& x = s.MovePoints[i];
        // Positions change only in this loop, after all forces are summed, so no pair sees a
        // half-moved system.
        const Vec a{force[i].x / m, force[i].y / m, force[i].z / m};
        v.x = v.x + a.x * s.dt;
        v.y = v.y + a.y * s.dt;
        if (three) v.z = v.z + a.z * s.dt;
        // Uses the velocity just updated, not the old one. Swapping the two updates would be a
        // different integrator with different results from the first step on.
        x.x = x.x + v.x * s.dt;
        x.y = x.y + v.y * s.dt;
        if (three) x.z = x.z + v.z * s.dt;
    }
    s.Time = s.Time + s.dt;
}

// Compares the first eight bytes, which for double is the whole value, so 0 and −0 differ. A wider
// type can have padding bytes without defined content, so there the value comparison decides the
// rest. With the 80-bit x86 format the eight bytes are the significand, and a == b settles sign
// and exponent. Two NaNs may pass as equal there.
template <class R>
bool Same(R a, R b) {
    return std::memcmp(&a, &b, sizeof(double)) == 0 && (sizeof(R) == sizeof(double) || a == b || (a != a && b != b));
}

// Some 50 bodies in clusters that collide over the first steps, around two
// stationary bodies; some charges of each sign.
template <class V>
TBodySystem<V> Swarm(unsigned seed) {
    TBodySystem<V> s;
    s.dt = 0.05;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int c = 0; c < 5; ++c) {
        // Centres are 50 apart from one cluster to the next, for example (40, 30) and (80, 0),
        // while bodies lie within 6 of their centre on each axis. Early collisions therefore
        // happen inside a cluster.
        const double cx = 40 * c, cy = 30 * (c % 2);
        for (int k = 0; k < 10; ++k) {
            // Masses fall between 1 and 9 and radii between 0.5 and 1.1. C++ leaves the evaluation
            // order of these arguments open, so a seed repeats its swarm within one build but not
            // necessarily under another compiler.
            auto b = Move<V>(cx + 6 * u(rng), cy + 6 * u(rng), 6 * u(rng), 0.3 * u(rng), 0.3 * u(rng), 0.3 * u(rng),
                             1 + 4 * (u(rng) + 1), 0.8 + 0.3 * u(rng));
            if constexpr (V::Law::Signed) b.extra.kln = u(rng) * 2;
            s.AddMovePlanet(b);
        }
    }
    // Two coincident bodies, which only the merge keeps from dividing by zero.
    s.AddMovePlanet(Move<V>(300, 300, 0, 0, 0, 0, 2, 0));
    s.AddMovePlanet(Move<V>(300, 300, 0, 0, 0, 0, 3, 0));
    auto st = Stat<V>(80, -20, 3, 50, 2);
    if constexpr (V::Law::Signed) st.extra.kln = -3;
    s.AddStatPlanet(st);
    st = Stat<V>(-30, 40, -3, 70, 1.5);
    if constexpr (V::Law::Signed) st.extra.kln = 2;
    s.AddStatPlanet(st);
    if constexpr (V::Law::Signed) s.Grv = 20;
    return s;
}

template <class V>
void ExpectSameSteps(kernel::Isa isa, int threads) {
    SCOPED_TRACE(testing::Message() << "isa " << static_cast<int>(isa) << " threads " << threads);
    // The same seed gives both systems identical bodies, so any later difference comes from the
    // step.
    TBodySystem<V> fast = Swarm<V>(11), plain = Swarm<V>(11);
    fast.Threads = threads;
    fast.VectorIsa = isa;
    // Threads for rows of a few pairs and for a few bodies, so that 50
    // bodies share them out.
    const int pairs = std::exchange(kernel::PairsPerThread(), 1);
    const int bodies = std::exchange(kernel::BodiesPerThread(), 1);
    int merged = 0;
    for (int step = 0; step < 60; ++step) {
        const int before = plain.NumberMovePoints;
        PlainStep(plain);
        fast.CalculationStep(false);
        // Counts steps in which bodies disappeared, not the bodies: three merges in one step add
        // 1.
        if (plain.NumberMovePoints < before) ++merged;
        // Must hold before the loop below, which indexes the fast system by the plain one's count.
        ASSERT_EQ(fast.NumberMovePoints, plain.NumberMovePoints) << "step " << step;
        for (int i = 1; i <= plain.NumberMovePoints; ++i) {
            ASSERT_TRUE(Same(fast.MovePoints[i].x, plain.MovePoints[i].x)) << "step " << step << " body " << i;
            ASSERT_TRUE(Same(fast.MovePoints[i].y, plain.MovePoints[i].y)) << "step " << step << " body " << i;
            ASSERT_TRUE(Same(fast.MovePoints[i].z, plain.MovePoints[i].z)) << "step " << step << " body " << i;
            ASSERT_TRUE(Same(fast.MovePointsVel[i].x, plain.MovePointsVel[i].x)) << "step " << step << " body " << i;
            ASSERT_TRUE(Same(fast.MovePointsVel[i].y, plain.MovePointsVel[i].y)) << "step " << step << " body " << i;
            ASSERT_TRUE(Same(fast.MovePointsVel[i].z, plain.MovePointsVel[i].z)) << "step " << step << " body " << i;
            ASSERT_TRUE(Same(fast.MovePointsMass[i], plain.MovePointsMass[i]));
        }
        // Stationary bodies gain mass when they absorb a moving one, so their masses are compared
        // as well.
        for (int w = 1; w <= plain.NumberStatPoints; ++w)
            ASSERT_TRUE(Same(fast.StatPointsMass[w], plain.StatPointsMass[w]));
    }
    kernel::PairsPerThread() = pairs;
    kernel::BodiesPerThread() = bodies;
    // Merges happened at several steps, and bodies are left to move.
    EXPECT_GE(merged, 3);
    EXPECT_GE(plain.NumberMovePoints, 10);
}

// The scalar path runs for every type. The vector paths are added only for double and only if the
// processor supports them, since running unsupported instructions would stop the program. For
// another Real only the thread count varies.
template <class V>
void ForEveryPath() {
    std::vector<kernel::Isa> widths{kernel::Isa::Scalar};
    if constexpr (std::is_same_v<typename V::Real, double>) {
        if (kernel::Supported(kernel::Isa::Avx2)) widths.push_back(kernel::Isa::Avx2);
        if (kernel::Supported(kernel::Isa::Avx512)) widths.push_back(kernel::Isa::Avx512);
    }
    // The swarm starts with 52 moving bodies, which 3, 7, 20 and 40 do not divide evenly, so
    // uneven shares are covered too.
    for (const auto isa : widths)
        for (const int threads : {1, 2, 3, 7, 20, 40, 0}) ExpectSameSteps<V>(isa, threads);
}

TEST(StepEquivalenceTest, Gravity3DDouble) { ForEveryPath<TGravity3DOf<double>>(); }
TEST(StepEquivalenceTest, GravityPlaneDouble) { ForEveryPath<TGravityPlaneOf<double>>(); }
TEST(StepEquivalenceTest, ElectrostaticDouble) { ForEveryPath<TElectrostaticOf<double>>(); }
TEST(StepEquivalenceTest, Gravity3DExtended) { ForEveryPath<TGravity3D>(); }

}  // namespace
