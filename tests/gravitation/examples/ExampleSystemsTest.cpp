// The bundled examples of the 3-D program: the committed files are what the
// generator writes, each loads as the program loads it, and the recorded run
// keeps within the region its energy allows.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "gravitation/examples/ExampleSystems.h"
#include "gravitation/model/BodyFile.h"
#include "gravitation/model/Presets.h"
#include "gravitation/model/Recording.h"
#include "platform/TextFile.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace gravitation;

fs::path ExampleFolder() { return testsupport::SourceDir() / "examples" / fs::u8path(kGravityExamplesFolder); }

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GravityExamples, CommittedFilesAreWhatTheGeneratorWrites) {
    const auto files = GravityExampleFiles();
    EXPECT_EQ(files.size(), GravityPresets<TGravity3D>().size() + 1);
    for (const auto& f : files) {
        SCOPED_TRACE(f.FileName);
        const fs::path p = ExampleFolder() / fs::u8path(f.FileName);
        ASSERT_TRUE(fs::exists(p)) << "run scripts/make-gravity-examples";
        EXPECT_EQ(Bytes(p), f.Text) << "run scripts/make-gravity-examples";
    }
}

TEST(GravityExamples, EverySystemLoadsAsItsPreset) {
    for (const auto& p : GravityPresets<TGravity3D>()) {
        SCOPED_TRACE(p.Caption);
        TSystem3D s;
        Load(s, ExampleFolder() / fs::u8path(p.Caption + ".pl3d"));
        ASSERT_EQ(s.NumberStatPoints, static_cast<int>(p.Stat.size()));
        ASSERT_EQ(s.NumberMovePoints, static_cast<int>(p.Move.size()));
        for (int i = 1; i <= s.NumberMovePoints; ++i) {
            EXPECT_EQ(s.MovePoints[i], p.Move[i - 1].pos);
            EXPECT_EQ(s.MovePointsVel[i], p.Move[i - 1].vel);
            EXPECT_EQ(s.MovePointsMass[i], p.Move[i - 1].m);
        }
    }
}

TEST(GravityExamples, RecordedPlanetStaysWhereItsEnergyAllows) {
    const auto presets = GravityPresets<TGravity3D>();
    const auto* star = FindPreset(presets, "SetOrbit_TwoZvezd");
    TRecording r;
    r.LoadRecordData(ExampleFolder() / fs::u8path(star->Caption + ".dpc3"));
    ASSERT_EQ(r.NumberRecordSteps(), kExampleRecordingFrames);
    ASSERT_EQ(r.NumberStatRecDataPoints, 2);
    // Energy per unit mass at the start; the kinetic part is never negative,
    // so at every frame G·Σ M/r ≥ −E (a little drift of the scheme allowed).
    const Extended G = TSystem3D().Grv;
    const auto& planet = star->Move[0];
    const auto potential = [&](const TBodyVector3& p) {
        Extended u = 0;
        for (const auto& s : star->Stat)
            u -= G * s.m /
                 std::sqrt((p.x - s.pos.x) * (p.x - s.pos.x) + (p.y - s.pos.y) * (p.y - s.pos.y) +
                           (p.z - s.pos.z) * (p.z - s.pos.z));
        return u;
    };
    const auto& v = planet.vel;
    const Extended E = 0.5 * (v.x * v.x + v.y * v.y + v.z * v.z) + potential(planet.pos);
    ASSERT_LT(E, 0);  // bound
    for (const auto& f : r.Frames()) {
        ASSERT_EQ(f.NumberMovePlanets, 1);
        EXPECT_LE(potential(f.MovePoints[1]), E + 0.01 * std::fabs(E));
        EXPECT_EQ(f.MovePoints[1].z, 0);
    }
}

}  // namespace
