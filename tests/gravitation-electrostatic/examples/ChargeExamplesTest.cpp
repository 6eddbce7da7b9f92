// The bundled examples of the electrostatic program: the committed files are
// what the generator writes, each loads as its ready system, and the
// recorded charge keeps to its circle at the speed that holds it there.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "gravitation-electrostatic/examples/ChargeExamples.h"
#include "gravitation-electrostatic/model/ChargePresets.h"
#include "gravitation/model/ChargeFile.h"
#include "gravitation/model/Recording.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace electrostatic;

fs::path ExampleFolder() { return testsupport::SourceDir() / "examples" / fs::u8path(kChargeExamplesFolder); }

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ChargeExamples, CommittedFilesAreWhatTheGeneratorWrites) {
    const auto files = ChargeExampleFiles();
    EXPECT_EQ(files.size(), ChargePresets().size() + 1);
    for (const auto& f : files) {
        SCOPED_TRACE(f.FileName);
        const fs::path p = ExampleFolder() / fs::u8path(f.FileName);
        ASSERT_TRUE(fs::exists(p)) << "run scripts/make-charge-examples";
        EXPECT_EQ(Bytes(p), f.Text) << "run scripts/make-charge-examples";
    }
}

TEST(ChargeExamples, EverySystemLoadsAsItsPreset) {
    for (const auto& p : ChargePresets()) {
        SCOPED_TRACE(p.Caption);
        TChargeSystem s;
        SetInitialValues(s);
        gravitation::Load(s, ExampleFolder() / fs::u8path(p.Caption + ".pld"));
        ASSERT_EQ(s.NumberStatPoints, static_cast<int>(p.Stat.size()));
        ASSERT_EQ(s.NumberMovePoints, static_cast<int>(p.Move.size()));
        for (int i = 1; i <= s.NumberStatPoints; ++i) {
            EXPECT_EQ(s.StatPoints[i], p.Stat[i - 1].pos);
            EXPECT_EQ(s.StatPointsKulon[i], p.Stat[i - 1].extra.kln);
        }
        for (int i = 1; i <= s.NumberMovePoints; ++i) {
            EXPECT_EQ(s.MovePoints[i], p.Move[i - 1].pos);
            EXPECT_EQ(s.MovePointsVel[i], p.Move[i - 1].vel);
            EXPECT_EQ(s.MovePointsMass[i], p.Move[i - 1].m);
            EXPECT_EQ(s.MovePointsKulon[i], p.Move[i - 1].extra.kln);
            EXPECT_EQ(s.MovePointsNames[i], p.Move[i - 1].Name);
        }
    }
}

// The charge on the circular orbit is held by the attraction of the centre:
// it keeps its distance, and sweeps the angle v·t/d in time t.
TEST(ChargeExamples, RecordedChargeKeepsToItsCircle) {
    const auto* krug = gravitation::FindPreset(ChargePresets(), kExampleRecordingPreset);
    ASSERT_NE(krug, nullptr);
    TChargeRecording r;
    r.LoadRecordData(ExampleFolder() / fs::u8path(krug->Caption + ".dpc"));
    ASSERT_EQ(r.NumberRecordSteps(), kExampleRecordingFrames);
    ASSERT_EQ(r.NumberStatRecDataPoints, 1);
    const auto& centre = r.StatRecDataPoints[1];
    const auto& start = krug->Move[0];
    const Extended d0 = std::hypot(start.pos.x - centre.x, start.pos.y - centre.y);
    const Extended v = std::hypot(start.vel.x, start.vel.y);
    // Coulomb's attraction is the centripetal force of the circle.
    const Extended k = 1 / (4 * 3.14159265358979 * 8.85e-12);
    const Extended coulomb = k * std::fabs(krug->Stat[0].extra.kln * start.extra.kln) / (d0 * d0);
    EXPECT_NEAR(start.m * v * v / d0, coulomb, 0.002 * coulomb);
    Extended swept = 0, last = std::atan2(start.pos.y - centre.y, start.pos.x - centre.x);
    for (const auto& f : r.Frames()) {
        ASSERT_EQ(f.NumberMovePlanets, 1);
        const auto& p = f.MovePoints[1];
        EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), d0, 0.002 * d0);
        const Extended a = std::atan2(p.y - centre.y, p.x - centre.x);
        swept += std::remainder(a - last, 2 * M_PI);
        last = a;
    }
    const Extended t = kExampleRecordingFrames * kExampleRecordingDrawPeriod * InitialDt;
    EXPECT_NEAR(swept, v * t / d0, 0.01 * v * t / d0);
    EXPECT_GT(swept, 2 * M_PI);  // one whole turn at least
}

}  // namespace
