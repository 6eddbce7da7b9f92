// What the commands and tools hand to the charge dialog: captions,
// operations, the sign state by the charge, and the orbit data of tools 5
// and 6 with the sign opposite to the centre's.
#include <gtest/gtest.h>

#include "gravitation-electrostatic/commands/ChargeDialogSetup.h"

namespace {

using namespace electrostatic;
using gravitation::TFoundBody;

TEST(ChargeDialogSetupTest, EditsTellTheDialogTheSignOfTheCharge) {
    // An empty optional stands for a charge of zero, which has neither sign.
    struct Case {
        bool stationary;
        Extended q;
        const char* caption;
        std::optional<bool> positive;
    } cases[] = {{false, 2e-6, "Редактирование подвижной частицы", true},
                 {false, -1e-9, "Редактирование подвижной частицы", false},
                 {true, 3e-6, "Редактирование стационарной частицы", true},
                 {true, 0, "Редактирование стационарной частицы", std::nullopt}};
    for (const auto& c : cases) {
        const auto d = EditChargeSetup(c.stationary, c.q);
        EXPECT_EQ(d.Caption, c.caption);
        EXPECT_EQ(d.TypeOperation, 2);
        EXPECT_EQ(d.Stationary, c.stationary);
        EXPECT_TRUE(d.SignChangeOnly);
        // Two optionals are equal when both are empty or both hold the same value, so a zero
        // charge reported as negative (false) would fail here instead of passing as "not
        // positive".
        EXPECT_EQ(d.KulonPositive, c.positive) << c.q;
        EXPECT_EQ(d.KulonDetermed, c.positive.has_value()) << c.q;
    }
    EXPECT_EQ(SignLabel(true), "Заряд положительный");
    EXPECT_EQ(SignLabel(false), "Заряд отрицательный");
    EXPECT_EQ(SignColour(true), platform::RGBToColor(255, 0, 0));
    EXPECT_EQ(SignColour(false), platform::RGBToColor(0, 0, 255));
}

TEST(ChargeDialogSetupTest, OrbitToolsHandTheCentreAndTheOppositeSign) {
    TChargeSystem s;
    SetInitialValues(s);
    // Bodies are numbered from 1 in each list separately: this stationary charge is number 1 of
    // its list, and the two moving ones below are numbers 1 and 2 of theirs. The found bodies in
    // the table use these numbers.
    s.AddStatPlanet(StatCharge(0.1, 0.2, 1, 2e-6, 0.01, "+"));
    s.AddMovePlanet(MoveCharge(-0.3, 0, 0.5, -0.25, 1, -3e-6, 0.01, "-"));
    s.AddMovePlanet(MoveCharge(0.5, 0.5, 0, 0, 1, 0, 0.01, "0"));
    struct Case {
        // The initialisers give a flag and number for a moving body, then a flag and number for a
        // stationary one. {true, 1, true, 1} therefore names two bodies at once, and the expected
        // centre is the stationary one at (0.1, 0.2).
        TFoundBody found;
        int tool;
        Extended cx, cy, cvx, cvy, Q;
        bool positive;
    } cases[] = {
        {{false, 0, true, 1}, 5, 0.1, 0.2, 0, 0, 2e-6, false},
        {{true, 1, false, 0}, 5, -0.3, 0, 0.5, -0.25, -3e-6, true},
        {{true, 2, false, 0}, 6, 0.5, 0.5, 0, 0, 0, true},     // a neutral centre: positive
        {{true, 1, true, 1}, 6, 0.1, 0.2, 0, 0, 2e-6, false},  // both found: the stationary one
    };
    for (const auto& c : cases) {
        // The pointer stays at (0.4, -0.2) in every case, so the radius depends on the centre
        // alone: for the stationary charge it is hypot(0.3, -0.4) = 0.5.
        const auto d = OrbitChargeSetup(s, c.found, c.tool, true, 0.4, -0.2);
        // The result is dereferenced from here on, so an empty one has to end the test at this
        // point.
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->Orbit);
        EXPECT_FALSE(d->Stationary);
        ASSERT_TRUE(d->Position);
        EXPECT_EQ(d->Position->h, 0.4);
        EXPECT_EQ(d->Position->v, -0.2);
        // The radius is computed and gets a tolerance of a few rounding units; the coordinates
        // around it are handed through and must match exactly.
        EXPECT_DOUBLE_EQ(d->RaiusOrbita, std::hypot(0.4 - c.cx, -0.2 - c.cy));
        EXPECT_EQ(d->center_x, c.cx);
        EXPECT_EQ(d->center_y, c.cy);
        EXPECT_EQ(d->pVx, c.cvx);
        EXPECT_EQ(d->pVy, c.cvy);
        EXPECT_EQ(d->Q, c.Q);
        EXPECT_EQ(d->Grv, s.Grv);
        EXPECT_TRUE(d->ChasStrelka);
        // The expected sign is opposite to the centre's: 2e-6 gives negative, -3e-6 gives
        // positive.
        EXPECT_EQ(d->KulonPositive, c.positive);
        // Tool 5 makes the dialog compute the velocity before Ok; tool 6 asks
        // for the charges' common values.
        const bool one = c.tool == 5;
        EXPECT_EQ(d->Caption, one ? "Добавление подвижной частицы" : "Добавление нескольких частиц");
        EXPECT_EQ(d->TypeOperation, one ? 1 : 3);
        EXPECT_EQ(d->KulonDetermed, one);
        EXPECT_EQ(d->SetKulonByTrackBar, one);
        EXPECT_EQ(d->Button3Shown, one);
        EXPECT_EQ(d->Button1Enabled, !one);
        EXPECT_EQ(d->ManyPlanetsReset, !one);
    }
    // No centre, or the pointer on the centre itself: no orbit.
    EXPECT_FALSE(OrbitChargeSetup(s, TFoundBody{}, 5, false, 0.4, 0));
    // The pointer is exactly at the stationary charge's (0.1, 0.2), which would make an orbit of
    // radius 0.
    EXPECT_FALSE(OrbitChargeSetup(s, TFoundBody{false, 0, true, 1}, 5, false, 0.1, 0.2));
    // The found body claims number 7, but the system holds two moving charges, so the number is
    // refused rather than used as an index.
    EXPECT_FALSE(OrbitChargeSetup(s, TFoundBody{true, 7, false, 0}, 5, false, 0.4, 0));
}

TEST(ChargeDialogSetupTest, AddingTakesTheCommandsCaptionAndTheClickPoint) {
    const auto d = AddChargeSetup(false, "Добавление подвижной частицы", gravitation::TPlanePoint{0.0025, 0});
    EXPECT_EQ(d.TypeOperation, 1);
    EXPECT_FALSE(d.Stationary);
    ASSERT_TRUE(d.Position);
    EXPECT_EQ(d.Position->h, 0.0025);
    EXPECT_FALSE(d.KulonPositive);
    const auto star = AddChargeSetup(true, "Добавление звезды");
    EXPECT_TRUE(star.Stationary);
    // Without a third argument there is no click point, and the position must stay empty rather
    // than become (0, 0).
    EXPECT_FALSE(star.Position);
    EXPECT_EQ(star.Caption, "Добавление звезды");
}

}  // namespace
