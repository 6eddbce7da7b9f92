// Sections of a large region are read on several threads: the arrays and
// the first value that is not finite are those of one thread, for a region
// just loaded and for one whose stepped values still wait in the step's
// arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/StepParallel.h"
#include "tests/solver/render/DrawingFixture.h"

namespace solver {
namespace {

class ParallelExtraction : public testing::RegionTest {
protected:
    void TearDown() override {
        common::step::LoopGrain() = grain_;
        common::step::Threads() = threads_;
        RegionTest::TearDown();
    }
    // Ranges so short that a 48 x 32 section is cut inside its columns.
    static void SeveralThreads() {
        common::step::LoopGrain().minIterationsPerThread = 40;
        common::step::LoopGrain().chunk = 37;
        common::step::Threads() = 4;
    }
    void Extract(TGraphSection& g) {
        view_.loaded = true;
        view_.sectionNumber[2] = "1";
        g.LoadRegion = true;
        g.NewSection = 10;
        g.CreateAllSections = true;
        g.UpdateSection();
    }
    // Every array of the section as bytes, in one string.
    static std::string Arrays(const TGraphSection& g) {
        std::string bytes;
        const auto add = [&bytes](const void* p, std::size_t n) { bytes.append(static_cast<const char*>(p), n); };
        for (int i = 0; i <= g.NumX; ++i)
            for (int j = 0; j <= g.NumY; ++j) {
                for (const common::TScalarPole* f : {&g.Vector_U, &g.Vector_V, &g.Vector_W, &g.T, &g.P, &g.R, &g.A})
                    add(&(*f)(i, j), sizeof(Extended));
                add(&g.V(i, j), sizeof(common::TVector));
                add(&g.TC(i, j), 1);
                add(&g.Carried(i, j), 1);
            }
        return bytes;
    }

private:
    common::step::Grain grain_ = common::step::LoopGrain();
    int threads_ = common::step::Threads();
};

TEST_F(ParallelExtraction, SameArraysAsOneThreadLoadedAndStepped) {
    Load(testing::ChannelRegion(48, 32));
    TGraphSection one(view_), several(view_);
    Extract(one);
    SeveralThreads();
    Extract(several);
    EXPECT_EQ(Arrays(several), Arrays(one));

    RegionStep(0);
    RegionStep(0);
    // The stepped values wait in the step's arrays: several threads read
    // them, and the one read that brings them into the records is made alone.
    ASSERT_FALSE(RegionCell->ReadsInPlace());
    Extract(several);
    EXPECT_TRUE(RegionCell->ReadsInPlace());
    common::step::Threads() = 1;
    Extract(one);
    EXPECT_EQ(Arrays(several), Arrays(one));
    EXPECT_EQ(one.NotFiniteQuantity(), nullptr);
    EXPECT_EQ(several.NotFiniteQuantity(), nullptr);
}

// The quantity named is that of the first cell in the order of the columns
// (then within a cell velocity, temperature, pressure, density), whichever
// thread reads it.
TEST_F(ParallelExtraction, FirstValueNotFiniteInTheOrderOfTheCells) {
    struct Case {
        int earlyI, earlyJ, lateI, lateJ;
        const char* expected;
    };
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended inf = std::numeric_limits<Extended>::infinity();
    for (const Case& c :
         {Case{3, 5, 40, 3, "давление"}, Case{40, 3, 45, 30, "давление"}, Case{3, 5, 3, 6, "давление"}}) {
        SCOPED_TRACE(std::to_string(c.earlyI) + "," + std::to_string(c.earlyJ));
        Load(testing::ChannelRegion(48, 32));
        RegionCell->CellAt(c.earlyI, c.earlyJ, 1)->P = nan;
        RegionCell->CellAt(c.lateI, c.lateJ, 1)->U = inf;
        RegionCell->CellAt(c.lateI, c.lateJ, 1)->E = inf;
        SeveralThreads();
        TGraphSection g(view_);
        Extract(g);
        ASSERT_NE(g.NotFiniteQuantity(), nullptr);
        EXPECT_STREQ(g.NotFiniteQuantity(), c.expected);
        common::step::Threads() = 1;
        TGraphSection alone(view_);
        Extract(alone);
        ASSERT_NE(alone.NotFiniteQuantity(), nullptr);
        EXPECT_STREQ(alone.NotFiniteQuantity(), c.expected);
    }
}

}  // namespace
}  // namespace solver
