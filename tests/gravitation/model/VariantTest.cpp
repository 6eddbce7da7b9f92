// The variants of the body model: the plane, Coulomb's law with its signs,
// and a survivor that keeps something else (a test-only variant).
#include <gtest/gtest.h>

#include "tests/gravitation/model/ModelTestSupport.h"

namespace {
using namespace gravitationtest;
using Charges = TBodySystem<TElectrostatic>;

// The default radius of 0.001 keeps charges 0.1 apart from touching, and the unit mass makes the
// velocity change equal to force times dt.
TMoveBody<TElectrostatic> Charge(Extended x, Extended y, Extended q, Extended m = 1, Extended r = 0.001) {
    auto b = Move<TElectrostatic>(x, y, 0, 0, 0, 0, m, r);
    b.extra.kln = q;
    return b;
}

Charges SiSystem() {
    Charges s;
    const Extended pi = 3.14159265358979, eps = 8.85e-12;
    // Coulomb's constant 1/(4π·eps), about 8.99e9, takes the place of the gravitational one.
    s.Grv = 1 / ((pi * 4) * eps);
    s.dt = 5e-6;
    return s;
}

TEST(VariantTest, CoulombSignsAndMagnitude) {
    struct Case {
        Extended q1, q2;
        int sign;  // of body 1's x velocity: −1 pushed away from body 2 at +x
    };
    // Two charges of 1e-6 at 0.1 give 8.99e9 · 1e-12 / 0.01, about 0.899, the magnitude expected
    // below for each nonzero case. Like signs push body 1 towards −x, unlike signs pull it towards
    // +x, and a zero charge leaves both at rest.
    for (const Case c :
         {Case{1e-6, 1e-6, -1}, Case{-1e-6, -1e-6, -1}, Case{1e-6, -1e-6, +1}, Case{0, 1e-6, 0}}) {
        SCOPED_TRACE(testing::Message() << c.q1 << " " << c.q2);
        RecordingObserver obs;
        Charges s = SiSystem();
        s.Observer = &obs;
        s.AddMovePlanet(Charge(0, 0, c.q1));
        s.AddMovePlanet(Charge(0.1, 0, c.q2));
        s.GraphRequests.MoveMove = {{1, 2}};
        s.CalculationStep(true);
        const Extended v1 = s.MovePointsVel[1].x, v2 = s.MovePointsVel[2].x;
        EXPECT_EQ(v1 > 0 ? 1 : v1 < 0 ? -1 : 0, c.sign);
        EXPECT_EQ(v2, -v1);  // equal masses: equal and opposite
        EXPECT_EQ(s.MovePointsVel[1].y, 0);
        EXPECT_EQ(s.MovePoints[1].z, 0);
        ASSERT_EQ(obs.samples.size(), 1u);
        EXPECT_GE(obs.samples[0].value1, 0);  // force graphs get magnitudes
        if (c.sign != 0) {
            EXPECT_NEAR(obs.samples[0].value1, 0.899, 0.001);
        }
    }
}

TEST(VariantTest, AnEditedChargeTurnsTheNextForce) {
    Charges s = SiSystem();
    s.AddMovePlanet(Charge(0, 0, 1e-6));
    s.AddMovePlanet(Charge(0.1, 0, 1e-6));
    s.CalculationStep(false);
    EXPECT_LT(s.MovePointsVel[1].x, 0);
    // b is a copy, so the new charge reaches the system only through EditMovePlanet.
    auto b = s.MoveBodyAt(2);
    b.extra.kln = -1e-6;
    s.EditMovePlanet(2, b);
    const Extended before = s.MovePointsVel[1].x;
    s.CalculationStep(false);
    // Compared with the earlier velocity, not with zero: the first step left body 1 moving towards
    // −x, and one step of attraction need not turn it round.
    EXPECT_GT(s.MovePointsVel[1].x, before);
}

TEST(VariantTest, StationaryChargesPushOnlyTheMovingBody) {
    Charges s = SiSystem();
    // Both charges are positive, so the moving body at x = 0.1 is driven towards +x while the
    // stationary one stays put.
    s.AddStatPlanet(TStatBody<TElectrostatic>{{0, 0, 0}, 5, 0.001, "Q", {2e-6}});
    s.AddMovePlanet(Charge(0.1, 0, 1e-6));
    s.CalculationStep(false);
    EXPECT_GT(s.MovePointsVel[1].x, 0);
    EXPECT_EQ(s.StatPoints[1].x, 0);
}

// Two merges in one step. The first two bodies are 0.005 apart with radii adding to 0.02, and the
// third lies 0.005 from the stationary body. Masses add to 2 + 2 = 4 and 5 + 1 = 6, but charges do
// not: the survivor keeps 1e-6, not 6e-6.
TEST(VariantTest, MergesKeepTheSurvivorsOwnCharge) {
    Charges s = SiSystem();
    s.AddStatPlanet(TStatBody<TElectrostatic>{{1, 0, 0}, 5, 0.01, "Q", {-3e-6}});
    s.AddMovePlanet(Charge(0, 0, 1e-6, 2, 0.01));
    s.AddMovePlanet(Charge(0.005, 0, 5e-6, 2, 0.01));
    s.AddMovePlanet(Charge(1.005, 0, 7e-6, 1, 0.01));
    s.CalculationStep(false);
    ASSERT_EQ(s.NumberMovePoints, 1);
    EXPECT_EQ(s.MovePointsKulon[1], Extended(1e-6));  // equal masses: the first, with its charge
    EXPECT_EQ(s.MovePointsMass[1], 4);
    EXPECT_EQ(s.StatPointsMass[1], 6);
    EXPECT_EQ(s.StatPointsKulon[1], Extended(-3e-6));
}

// A variant whose survivor also takes the removed body's charge: the seam
// a program would use to add charges on a merge.
struct TAddCharges {
    // Reads the removed body's charge, so it has to run while both indices are still valid. It
    // deals with the charge only.
    template <class System>
    static void Merge(System& s, int survivor, int removed) {
        s.MovePointsKulon[survivor] = s.MovePointsKulon[survivor] + s.MovePointsKulon[removed];
    }
};
// Takes everything else from TElectrostatic; the Survivor named here hides an inherited one.
struct TSummingCharges : TElectrostatic {
    using Survivor = TAddCharges;
};

TEST(VariantTest, ASurvivorPolicyDecidesWhatAMergeKeeps) {
    TBodySystem<TSummingCharges> s;
    auto b = Move<TSummingCharges>(0, 0, 0, 0, 0, 0, 1, 1);
    b.extra.kln = 2;
    s.AddMovePlanet(b);
    // The second body starts as a copy of the first, 0.5 away with radii adding to 2, so they
    // merge in the first step. The result is 2 + 3 = 5, where keeping the survivor's own charge
    // would leave 2.
    b.pos.x = 0.5;
    b.extra.kln = 3;
    s.AddMovePlanet(b);
    s.CalculationStep(false);
    ASSERT_EQ(s.NumberMovePoints, 1);
    EXPECT_EQ(s.MovePointsKulon[1], 5);
}

TEST(VariantTest, ElectrostaticEnergies) {
    Charges s = SiSystem();
    s.AddMovePlanet(Charge(0, 0, 1e-6));
    s.AddMovePlanet(Charge(0.1, 0, -1e-6));
    const auto e = s.CalculatePlanetsEnergy(1);
    // Unlike charges bind, so the energy is negative: −8.99e9 · 1e-12 / 0.1, about −0.09, with the
    // pair counted in full for body 1.
    EXPECT_NEAR(e.Potential, -s.Grv * 1e-12 / 0.1, 1e-15);
    EXPECT_EQ(e.Kinetic, 0);
}

TEST(VariantTest, PlaneBodiesStayInThePlane) {
    TBodySystem<TGravityPlane> s;
    s.AddMovePlanet(Move<TGravityPlane>(0, 0, 0, 0, 0.1, 0, 10, 0.1));
    s.AddMovePlanet(Move<TGravityPlane>(10, 0, 0, 0, -0.1, 0, 10, 0.1));
    auto b = Move<TGravityPlane>(0, 0, 0, 0, 0, 0, 1, 0);
    b.pos.z = 5;  // whatever comes in, the plane has no z
    b.vel.z = 5;
    s.AddMovePlanet(b);
    for (int k = 0; k < 100; ++k) s.CalculationStep(false);
    // Without its z the third body lies on top of the first and merges with it, so the loop takes
    // the current count rather than three.
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        EXPECT_EQ(s.MovePoints[i].z, 0);
        EXPECT_EQ(s.MovePointsVel[i].z, 0);
    }
}

}  // namespace
