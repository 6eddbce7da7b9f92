// The bundled examples of the plane program: the committed files are what
// the generator writes, each loads as the program loads it, and the
// recorded planet keeps within the region its energy allows.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "gravitation-plane/examples/PlaneExamples.h"
#include "gravitation-plane/model/PlaneModel.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace plane;
using gravitation::TBodyVector3;

fs::path ExampleFolder() { return testsupport::SourceDir() / "examples" / fs::u8path(kPlaneExamplesFolder); }

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PlaneExamples, CommittedFilesAreWhatTheGeneratorWrites) {
    const auto files = PlaneExampleFiles();
    EXPECT_EQ(files.size(), PlanePresets().size() + 1);
    for (const auto& f : files) {
        SCOPED_TRACE(f.FileName);
        const fs::path p = ExampleFolder() / fs::u8path(f.FileName);
        ASSERT_TRUE(fs::exists(p)) << "run scripts/make-plane-examples";
        EXPECT_EQ(Bytes(p), f.Text) << "run scripts/make-plane-examples";
    }
}

TEST(PlaneExamples, EverySystemLoadsAsItsPreset) {
    for (const auto& p : PlanePresets()) {
        SCOPED_TRACE(p.Caption);
        TPlaneSystem s;
        Load(s, ExampleFolder() / fs::u8path(p.Caption + kSystemExtension));
        ASSERT_EQ(s.NumberStatPoints, static_cast<int>(p.Stat.size()));
        ASSERT_EQ(s.NumberMovePoints, static_cast<int>(p.Move.size()));
        for (int i = 1; i <= s.NumberStatPoints; ++i) {
            EXPECT_EQ(s.StatPoints[i], p.Stat[i - 1].pos);
            EXPECT_EQ(s.StatPointsMass[i], p.Stat[i - 1].m);
        }
        for (int i = 1; i <= s.NumberMovePoints; ++i) {
            EXPECT_EQ(s.MovePoints[i], p.Move[i - 1].pos);
            EXPECT_EQ(s.MovePointsVel[i], p.Move[i - 1].vel);
            EXPECT_EQ(s.MovePointsMass[i], p.Move[i - 1].m);
            EXPECT_EQ(s.MovePointsNames[i], p.Move[i - 1].Name);
        }
    }
}

TEST(PlaneExamples, TheRecordedPlanetStaysWhereItsEnergyAllows) {
    const auto* star = gravitation::FindPreset(PlanePresets(), kExampleRecordingPreset);
    ASSERT_NE(star, nullptr);
    TPlaneRecording r;
    r.LoadRecordData(ExampleFolder() / fs::u8path(star->Caption + kRecordExtension));
    ASSERT_EQ(r.NumberRecordSteps(), kExampleRecordingFrames);
    ASSERT_EQ(r.NumberStatRecDataPoints, static_cast<int>(star->Stat.size()));
    // Energy per unit mass at the start: the kinetic part is never negative,
    // so at every frame G·Σ M/r ≥ −E (a little drift of the scheme allowed).
    const Extended G = TPlaneSystem().Grv;
    const auto potential = [&](const TBodyVector3& p) {
        Extended u = 0;
        for (const auto& s : star->Stat) u -= G * s.m / std::hypot(p.x - s.pos.x, p.y - s.pos.y);
        return u;
    };
    const auto& planet = star->Move[0];
    const Extended E = 0.5 * (planet.vel.x * planet.vel.x + planet.vel.y * planet.vel.y) + potential(planet.pos);
    ASSERT_LT(E, 0);  // bound
    for (const auto& f : r.Frames()) {
        ASSERT_EQ(f.NumberMovePlanets, 1);
        EXPECT_LE(potential(f.MovePoints[1]), E + 0.01 * std::fabs(E));
        EXPECT_EQ(f.MovePoints[1].z, 0);
    }
}

}  // namespace
