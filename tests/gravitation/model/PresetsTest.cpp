// The ready-made systems and planets put on circular orbits.
#include <gtest/gtest.h>

#include <cmath>

#include "gravitation/model/Presets.h"
#include "tests/gravitation/model/ModelTestSupport.h"

namespace {
using namespace gravitationtest;
using System = TBodySystem<TGravity3D>;

// One expected body. stat decides which of the model's arrays it is checked against; a stationary
// row leaves vel empty, and the check never reads it.
struct Row {
    bool stat;
    TBodyVector3 pos, vel;
    Extended m, r;
    int visR;
    const char* name;
};

TEST(PresetsTest, EveryPresetWritesItsTableFieldByField) {
    struct Case {
        const char* name;
        const char* caption;
        std::vector<Row> rows;
    };
    const Row star{true, {0, 0, 0}, {}, 300, 0.3, 7, "Звезда"};
    // The order matters: row k is compared with preset k, so a preset inserted or moved in the
    // model has to be inserted or moved here as well.
    const std::vector<Case> cases = {
        {"SetOrbit_Krug",
         "Круговая орбита (элипс близкий к кругу)",
         {star, {false, {600, 0, 0}, {0, 0.315, 0}, 10, 0.1, 3, "планета"}}},
        {"SetOrbit_Ellipse", "Эллиптическая орбита", {star, {false, {600, 0, 0}, {0, 0.2, 0}, 10, 0.1, 3, "планета"}}},
        {"SetOrbit_LongEllipse",
         "Вытянутая эллиптическая орбита",
         {star, {false, {850, 0, 0}, {0, 0.07, 0}, 10, 0.1, 3, "планета"}}},
        {"SetOrbit_TwoEllipse",
         "Две эллиптичекие орбиты",
         {star,
          {false, {850, 0, 0}, {0, 0.07, 0}, 10, 0.1, 3, "планета 1"},
          {false, {-750, 0, 0}, {0, -0.07, 0}, 5, 0.1, 2, "планета 2"}}},
        {"SetOrbit_TwoPerpendEllipse",
         "Две перпендикулярные эллиптические орбиты",
         {star,
          {false, {550, 0, 0}, {0, 0, 0.135}, 10, 0.1, 3, "планета 1"},
          {false, {0, 550, 0}, {-0.135, 0, 0}, 5, 0.1, 3, "планета 2"}}},
        {"SetOrbit_TwoBodies",
         "Два вращающихся тела",
         {{false, {0, 0, 0}, {0, 0, 0}, 50, 0.5, 5, "большая"},
          {false, {518, 0, 0}, {0, 0.05, 0}, 5, 0.3, 3, "маленькая"}}},
        {"SetOrbit_ThreeBodies",
         "Три вращающихся тела",
         {{false, {0, 0, 0}, {0, 0, 0}, 50, 0.5, 5, "большая"},
          {false, {518, 0, 0}, {0, 0.05, 0}, 5, 0.3, 3, "маленькая 1"},
          {false, {-520, 0, 0}, {0, -0.15, 0}, 3, 0.25, 2, "маленькая 2"}}},
        {"SetOrbit_Hiperbolic",
         "Гиперболичекая траектория",
         {{true, {0, 200, 0}, {}, 300, 0.7, 7, "Звезда"},
          {false, {-800, -426, 0}, {0.3, 0.4, 0}, 10, 0.3, 4, "планета"}}},
        {"SetOrbit_TwoZvezd",
         "Двойная звезда с планетой",
         {{true, {-300, 0, 0}, {}, 300, 0.7, 7, "Звезда 1"},
          {true, {300, 0, 0}, {}, 300, 0.7, 7, "Звезда 2"},
          {false, {0, 400, 0}, {-0.3, 0, 0}, 10, 0.3, 3, "планета"}}},
    };
    const auto presets = GravityPresets<TGravity3D>();
    ASSERT_EQ(presets.size(), cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(presets[k].Name, c.name);
        EXPECT_EQ(presets[k].Caption, c.caption);
        // A system that held something else, z and vz included.
        RecordingObserver obs;
        System s;
        s.Observer = &obs;
        // Five moving and three stationary bodies exceed what any preset holds, at most three and
        // two. The counts must therefore shrink, and since the old bodies have no zero field, a
        // value that is not overwritten shows up.
        for (int i = 0; i < 5; ++i) s.AddMovePlanet(Move<TGravity3D>(1, 2, 3, 4, 5, 6, 7, 0.5, "old"));
        for (int i = 0; i < 3; ++i) s.AddStatPlanet(Stat<TGravity3D>(1, 2, 3, 4, 0.5, "old"));
        // Read after the old bodies are added, so it is the colour slot 1 holds just before the
        // preset is applied.
        const TColor slotColour = s.Colors[1];
        s.Time = 12;
        ApplyPreset(s, *FindPreset(presets, c.name));
        // Raised before use, because the model's arrays count bodies from 1.
        int stat = 0, move = 0;
        for (const Row& r : c.rows) {
            if (r.stat) {
                ++stat;
                EXPECT_EQ(s.StatPoints[stat], r.pos);
                EXPECT_EQ(s.StatPointsMass[stat], r.m);
                EXPECT_EQ(s.StatPointsR[stat], r.r);
                EXPECT_EQ(s.StatPointsVisibleR[stat], r.visR);
                EXPECT_EQ(s.StatPointsNames[stat], r.name);
            } else {
                ++move;
                EXPECT_EQ(s.MovePoints[move], r.pos);
                EXPECT_EQ(s.MovePointsVel[move], r.vel);
                EXPECT_EQ(s.MovePointsMass[move], r.m);
                EXPECT_EQ(s.MovePointsR[move], r.r);
                EXPECT_EQ(s.MovePointsVisibleR[move], r.visR);
                EXPECT_EQ(s.MovePointsNames[move], r.name);
            }
        }
        EXPECT_EQ(s.NumberStatPoints, stat);
        EXPECT_EQ(s.NumberMovePoints, move);
        EXPECT_EQ(s.Colors[1], slotColour);  // colours and time stay
        EXPECT_EQ(s.Time, 12);
        // One announcement for the whole replacement, not one per body; the recorder is new for
        // each preset, so 1 is exact.
        EXPECT_EQ(obs.replaced, 1);
    }
    // An unknown name gives a null pointer, so a caller has to check before dereferencing as the
    // loop above does.
    EXPECT_EQ(FindPreset(presets, "SetTwo_Orbit_Krug"), nullptr);
}

TEST(PresetsTest, TheFirstPresetIsNearlyCircular) {
    System s;
    const auto presets = GravityPresets<TGravity3D>();
    ApplyPreset(s, presets[0]);
    // The circular speed is √(Grv·M/r) with the star's mass 300 and radius 600. The preset's 0.315
    // is within 0.002 of it for a Grv between about 0.196 and 0.201, so changing the default
    // constant breaks this test.
    EXPECT_NEAR(s.MovePointsVel[1].y, std::sqrt(s.Grv * 300 / 600), 0.002);
}

TEST(PresetsTest, ThePlaneProgramsPerpendicularOrbitsLieInItsPlane) {
    TBodySystem<TGravityPlane> s;
    const auto presets = GravityPresets<TGravityPlane>();
    ASSERT_EQ(presets.size(), 9u);
    ApplyPreset(s, *FindPreset(presets, "SetOrbit_TwoPerpendEllipse"));
    // In space the first planet moves along z at 0.135, which a plane cannot hold. The plane
    // preset sends it along y instead, and both planets use 0.12.
    EXPECT_EQ(s.MovePointsVel[1], (TBodyVector3{0, 0.12, 0}));
    EXPECT_EQ(s.MovePointsVel[2], (TBodyVector3{-0.12, 0, 0}));
    // The others are the 3-D program's.
    const auto space = GravityPresets<TGravity3D>();
    for (std::size_t k = 0; k < 9; ++k) {
        // Stands before the skip, so the perpendicular preset must also have as many planets in
        // both programs.
        ASSERT_EQ(presets[k].Move.size(), space[k].Move.size());
        if (presets[k].Name == "SetOrbit_TwoPerpendEllipse") continue;
        for (std::size_t i = 0; i < space[k].Move.size(); ++i) {
            EXPECT_EQ(presets[k].Move[i].vel, space[k].Move[i].vel) << presets[k].Name;
            EXPECT_EQ(presets[k].Move[i].pos, space[k].Move[i].pos) << presets[k].Name;
        }
    }
}

// Planets on an orbit about body B in each plane: their places, speeds and
// turning sense, with B moving or resting.
TEST(PresetsTest, PlanetsOnAnOrbitCircleTheirCentreInThePlane) {
    // Twelve combinations: three planes, a resting or moving centre, and both senses of turning.
    for (int plane = 1; plane <= 3; ++plane)
        for (const bool moving : {false, true})
            for (const bool clockwise : {false, true}) {
                SCOPED_TRACE(testing::Message() << plane << moving << clockwise);
                System s;
                // u and v span the plane and w is its normal, which lets one set of checks serve
                // all three planes. Only planes 1 to 3 are asked for here, so the result can be
                // dereferenced.
                const TPlaneAxes a = *PlaneAxes(plane);
                // Three different coordinates, so a mix-up of axes shows as a wrong place.
                TBodyVector3 c{10, -20, 30};
                const TBodyVector3 cv = moving ? TBodyVector3{1, 2, 3} : TBodyVector3{};
                TFoundBody found;
                if (moving) {
                    s.AddMovePlanet(Move<TGravity3D>(c.x, c.y, c.z, cv.x, cv.y, cv.z, 500, 1));
                    found.PlanetFounded = true;
                    found.NumberFound = 1;
                } else {
                    s.AddStatPlanet(Stat<TGravity3D>(c.x, c.y, c.z, 500, 1));
                    found.StatPlanetFounded = true;
                    found.NumberStatFound = 1;
                }
                const Extended u0 = Axis(c, a.u), v0 = Axis(c, a.v), w0 = Axis(c, a.w);
                TMoveBody<TGravity3D> body = Move<TGravity3D>(0, 0, 0, 0, 0, 0, 2, 0.1, "Луна");
                body.extra.VisR = 4;
                Extended speed = 0;
                // The point given is 100 along u from the centre, which sets the radius and the
                // place of the first planet; the other three follow at quarter turns.
                ASSERT_EQ(AddPlanetsOnOrbit(s, found, plane, 4, u0 + 100, v0, clockwise, body, &speed), 4);
                // Only the centre's mass of 500 enters; the planet's own mass of 2 has no
                // influence on the speed.
                const Extended expected = std::sqrt(s.Grv * 500 / 100);
                EXPECT_EQ(speed, expected);
                // A moving centre occupies slot 1 of the moving bodies, so the new planets start
                // at 2; a stationary centre leaves slot 1 free.
                const int first = moving ? 2 : 1;
                // The ring is laid out counter-clockwise whichever way it turns: clockwise changes
                // the velocities, not the places.
                const Extended du[4] = {100, 0, -100, 0}, dv[4] = {0, 100, 0, -100};
                for (int k = 0; k < 4; ++k) {
                    const int i = first + k;
                    EXPECT_EQ(s.MovePointsNames[i], "Луна-" + std::to_string(k + 1));
                    EXPECT_EQ(s.MovePointsVisibleR[i], 4);
                    EXPECT_EQ(s.MovePointsMass[i], 2);
                    const auto& p = s.MovePoints[i];
                    EXPECT_NEAR(Axis(p, a.u) - u0, du[k], 1e-6);
                    EXPECT_NEAR(Axis(p, a.v) - v0, dv[k], 1e-6);
                    EXPECT_EQ(Axis(p, a.w), w0);
                    // Relative velocity: perpendicular to the radius, of orbital
                    // speed, counter-clockwise unless asked otherwise; nothing
                    // along the normal even about a moving body.
                    const auto& v = s.MovePointsVel[i];
                    const Extended ru = Axis(v, a.u) - Axis(cv, a.u), rv = Axis(v, a.v) - Axis(cv, a.v);
                    EXPECT_NEAR(std::hypot(ru, rv), expected, 1e-12);
                    // The dot product of radius and relative velocity is zero when they are
                    // perpendicular.
                    EXPECT_NEAR(ru * du[k] + rv * dv[k], 0, 1e-6);
                    // The cross product of radius and velocity is positive for a counter-clockwise
                    // turn: at (100, 0) it is 100·rv, so the planet must head towards +v.
                    const Extended turn = du[k] * rv - dv[k] * ru;
                    EXPECT_EQ(turn > 0, !clockwise);
                    EXPECT_EQ(Axis(v, a.w), 0);
                }
            }
}

// Differs from planets added on an orbit, whose velocity along the normal is 0: here the result
// takes over the moving centre's normal coordinate 7 and normal velocity 3.
TEST(PresetsTest, OrbitVelocityAboutAMovingBodyKeepsItsNormalComponent) {
    System s;
    s.AddMovePlanet(Move<TGravity3D>(0, 0, 7, 1, 2, 3, 300, 1));
    TFoundBody found{true, 1, false, 0};
    // The point is 50 above the centre in plane 1, so the turning speed falls on x alone and y
    // keeps the centre's own 2.
    const auto v = DetermOrbitVelocity(s, found, 1, 0, 50, false);
    ASSERT_TRUE(v);
    const Extended speed = std::sqrt(s.Grv * 300 / 50);
    EXPECT_EQ(v->MidRotateVelocity, speed);
    EXPECT_EQ(v->w, 7);
    EXPECT_NEAR(v->Vel.x, 1 - speed, 1e-12);  // counter-clockwise at +y moves towards −x
    EXPECT_EQ(v->Vel.y, 2);
    EXPECT_EQ(v->Vel.z, 3);
    // Both found: the stationary body decides.
    s.AddStatPlanet(Stat<TGravity3D>(0, 100, 0, 1200, 1));
    found.StatPlanetFounded = true;
    found.NumberStatFound = 1;
    // The point (0, 50) is equally far from both centres, so the mass alone tells them apart: 1200
    // against 300 doubles the speed.
    const auto w = DetermOrbitVelocity(s, found, 1, 0, 50, true);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->MidRotateVelocity, std::sqrt(s.Grv * 1200 / 50));
    // A resting centre has no velocity to pass on, so the 3 of the moving body must not appear.
    EXPECT_EQ(w->Vel.z, 0);
    EXPECT_LT(w->Vel.x, 0);  // clockwise below the centre moves towards −x
}

TEST(PresetsTest, OrbitsThatCannotBeBuiltAddNothing) {
    System s;
    // Equal coordinates put this body at (5, 5) in each of the three planes, whichever axes the
    // plane uses.
    s.AddMovePlanet(Move<TGravity3D>(5, 5, 5, 0, 0, 0, 300, 1));
    s.AddStatPlanet(Stat<TGravity3D>(50, 5, 0, 300, 1));
    const auto body = Move<TGravity3D>(0, 0, 0, 0, 0, 0, 1, 0.1, "p");
    struct Case {
        const char* what;
        TFoundBody found;
        int plane, n;
        Extended u, v;
    };
    // Both centres are checked before anything is added: if the second has vanished or lies at
    // radius zero, the first gets no ring either. A body number is stale when it exceeds the
    // count, as 2 does with one moving body. On the body's axis the radius is zero, which leaves
    // no direction and no finite speed.
    for (const Case c :
         {Case{"nothing found", {}, 1, 3, 20, 20}, Case{"a vanished body", {true, 2, false, 0}, 1, 3, 20, 20},
          Case{"a vanished second centre", {true, 1, true, 4}, 1, 3, 20, 20},
          Case{"the isometric view", {true, 1, false, 0}, 4, 3, 20, 20},
          Case{"no planets", {true, 1, false, 0}, 1, 0, 20, 20},
          Case{"on the body's axis", {true, 1, false, 0}, 2, 3, 5, 5},
          Case{"on the second centre", {true, 1, true, 1}, 1, 3, 50, 5}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AddPlanetsOnOrbit(s, c.found, c.plane, c.n, c.u, c.v, false, body), 0);
        EXPECT_EQ(s.NumberMovePoints, 1);
    }
    // The same refusals for a single velocity, where the result is empty instead of 0. No number
    // of planets is passed here, so the 1 in that column has no effect.
    for (const Case c :
         {Case{"nothing found", {}, 1, 1, 20, 20}, Case{"a vanished body", {true, 2, false, 0}, 1, 1, 20, 20},
          Case{"the isometric view", {true, 1, false, 0}, 4, 1, 20, 20},
          Case{"on the body's axis", {true, 1, false, 0}, 2, 1, 5, 5}}) {
        EXPECT_FALSE(DetermOrbitVelocity(s, c.found, c.plane, c.u, c.v, false)) << c.what;
    }
    // Both centres found: a ring about each.
    EXPECT_EQ(AddPlanetsOnOrbit(s, TFoundBody{true, 1, true, 1}, 1, 3, 20, 20, false, body), 6);
}

}  // namespace
