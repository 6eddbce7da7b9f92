// The plane program's parallel loops give the same bits whatever the thread
// count and vector width: a run of a busy swarm, and the potential surface
// recomputed while a body is dragged.
#include <gtest/gtest.h>

#include "gravitation-plane/model/PlaneModel.h"
#include "gravitation/model/PotentialGrid.h"
#include "tests/gravitation/model/ModelTestSupport.h"

namespace {
using namespace gravitationtest;
using plane::TPlaneSystem;
using V = TGravityPlane;

// 200 moving bodies about ten stars, close enough for some to merge.
TPlaneSystem Swarm() {
    TPlaneSystem s;
    // The fixed seed makes each call of Swarm build the same bodies, which the comparisons need,
    // since the reference and every later run start from a fresh swarm.
    TSeededRandom random(5);
    const auto u = [&] { return RandomFraction(random) * 200 - 100; };
    for (int w = 0; w < 10; ++w) s.AddStatPlanet(Stat<V>(u(), u(), 0, 300, 0.5));
    for (int i = 0; i < 200; ++i) s.AddMovePlanet(Move<V>(u(), u(), 0, u() / 100, u() / 100, 0, 1 + i % 7, 0.4));
    return s;
}

struct Keep : TPotentialSurface {
    std::vector<Extended> values;
    // Clearing here leaves in values only the cells written since the latest call, so the test
    // compares the surface as it stands after the last drag.
    void SetPoleMemory(int, int) override { values.clear(); }
    void SetCellValue(int, int, Extended v) override { values.push_back(v); }
    void SetPlanets(int) override {}
    void SetPlanetProperties(int, int, int, int, bool, bool, Extended, TColor) override {}
    void DetermPoints() override {}
};

TEST(PlaneThreads, EveryThreadCountAndVectorWidthRunsAndDragsTheSame) {
    const int savedPairs = kernel::PairsPerThread();
    const long long savedTerms = potential::TermsPerThread();
    kernel::PairsPerThread() = 1;
    potential::TermsPerThread() = 1;
    const auto run = [](int threads, kernel::Isa isa, std::vector<Extended>& surfaceValues) {
        TPlaneSystem s = Swarm();
        s.Threads = threads;
        s.VectorIsa = isa;
        for (int k = 0; k < 60; ++k) s.CalculationStep(false);
        TPotentialGrid<V> grid;
        grid.Threads = threads;
        grid.VectorIsa = isa;
        Keep surface;
        grid.ShowPotential(s, -150, -150, 150, 150, surface);
        for (int k = 0; k < 2; ++k) {
            s.MovePoints[1].x += 7;  // a drag
            grid.Refresh(s, TPotentialTrigger::BodyDragged, true, surface);
        }
        surfaceValues = surface.values;
        return PlaneBodyFileText(s);
    };
    std::vector<Extended> first;
    const std::string reference = run(1, kernel::Isa::Scalar, first);
    // 40000 cells, one value each: the first surface and the two refreshes did not pile up in the
    // list, and an empty surface cannot pass as equal.
    ASSERT_EQ(first.size(), 200u * 200u);
    // A run that left the swarm untouched would make every comparison below hold for nothing.
    ASSERT_NE(reference, PlaneBodyFileText(Swarm()));
    for (const kernel::Isa isa : {kernel::Isa::Scalar, kernel::Isa::Avx2, kernel::Isa::Avx512, kernel::Isa::Best}) {
        // Instruction sets this machine cannot run are skipped, so a pass speaks only for the
        // supported ones.
        if (!kernel::Supported(isa)) continue;
        for (const int threads : {1, 3, 0}) {
            std::vector<Extended> values;
            // The text is taken after both drags. The scalar run with one thread repeats the
            // reference itself, so it also shows that a run is repeatable.
            EXPECT_EQ(run(threads, isa, values), reference) << static_cast<int>(isa) << " " << threads;
            EXPECT_EQ(values, first) << static_cast<int>(isa) << " " << threads;
        }
    }
    kernel::PairsPerThread() = savedPairs;
    potential::TermsPerThread() = savedTerms;
}

}  // namespace
