/*
 * Supplies the charge-specific formulas, tables and wrappers that the shared model operations are
 * run with. SetChargePreset looks a name up in two tables, one for the bodies and one for what the
 * window shows beyond them, and drives the host through the change in a fixed order. The orbit
 * policy serves both charges added by hand and generated ones.
 */
#include "gravitation-electrostatic/model/ChargePresets.h"

#include <cmath>

namespace electrostatic {

Extended TChargeOrbitPolicy::Speed(Extended Grv, Extended Q, const TChargeMoveBody& b, Extended d) {
    return std::sqrt(std::fabs(Q * b.extra.kln) * Grv / (b.m * d));
}

void TChargeOrbitPolicy::Attract(Extended Q, TChargeMoveBody& b) {
    // Only like signs are changed: with Q = 1e-5 a charge of 2e-6 becomes -2e-6, while opposite or
    // zero charges stay as they are.
    if (Q * b.extra.kln > 0) b.extra.kln = -b.extra.kln;
}

std::string TChargeGenerationPolicy::Name(int j) { return "заряд - " + std::to_string(j); }

void TChargeGenerationPolicy::Fields(const gravitation::TGenerationParameters& p, gravitation::TRandomSource& random,
                                     TChargeMoveBody& b) {
    const Extended r = gravitation::RandomFraction(random);
    // Spreads the charge evenly about the mean: for a mean of 1e-5 and a spread of 2e-6, fractions
    // 0, 0.5 and 1 give 8e-6, 1e-5 and 1.2e-5. A spread larger than the mean yields charges of
    // both signs.
    b.extra.kln = r * 2 * p.MaxGenRandKulon + p.GenMidKulon - p.MaxGenRandKulon;
}

gravitation::TPotentialTerms TChargePotentialPolicy::Terms(Extended Grv, Extended Q, Extended R) {
    // Formed as the program forms the inside: (0.75·Q/(π·R³))·(−Grv)·(4/3)·π·d² + 2·Grv·Q/R.
    const Extended rho = 0.75 * Q / (Pi * R * R * R);
    // The factor of d² inside, the constant inside and the numerator outside, in that order. Both
    // forms meet at the surface: with Grv·Q = 1 and R = 2 the inside gives -0.125·4 + 1 = 0.5, the
    // outside 1/2. R must not be zero.
    return {rho * (-Grv) * (4.0 / 3.0) * Pi, 2 * Grv * Q / R, Grv * Q};
}

namespace {

struct TNamedAction {
    const char* Name;
    TChargePresetAction Action;
};

// Keyed by preset name. A preset without an entry, such as SetOrbit_Krug, asks for nothing beyond
// its bodies, so a renamed preset must be renamed here too.
const std::vector<TNamedAction>& Actions() {
    static const std::vector<TNamedAction> actions = {
        {"SetOrbit_Ellipse", {TPresetMap::Potential}},
        {"SetOrbit_LongEllipse", {TPresetMap::Intensity}},
        {"SetOrbit_TwoEllipse", {TPresetMap::Vectors}},
        {"SetOrbit_TwoPerpendEllipse", {TPresetMap::None, true}},
        {"SetOrbit_ThreeBodies", {TPresetMap::None, false, true, -0.15, 0.25, 0.75, -0.25}},
    };
    return actions;
}

}  // namespace

// Built once on first use and constant afterwards, so references and pointers into the table stay
// valid. The order matters: the start panel addresses presets by index.
const std::vector<TChargePreset>& ChargePresets() {
    static const std::vector<TChargePreset> presets = [] {
        const auto stat = [](Extended x, Extended y, Extended m, Extended q, Extended r, const char* name) {
            return StatCharge(x, y, m, q, r, name);
        };
        const auto move = [](Extended x, Extended y, Extended vx, Extended vy, Extended m, Extended q, Extended r,
                             const char* name) { return MoveCharge(x, y, vx, vy, m, q, r, name); };
        const auto positive = [&](Extended R) { return stat(0, 0, 0.1, 1e-5, R, "Положительный"); };
        // Starts at the far end of its ellipse: at distance 1 a circular orbit would need a speed
        // of about 3.0, and 2.5 is less.
        const TChargeMoveBody ellipse = move(1, 0, 0, 2.5, 0.1, -1e-5, 0.1, "Отрицательный");
        // Equal masses with opposite velocities have no total momentum, so the pair turns about a
        // midpoint that stays at x = 0.2985.
        const auto pair = [&](Extended R) {
            return std::vector<TChargeMoveBody>{move(0, 0, 0, -1.8, 0.1, 1e-5, R, "Положительный"),
                                                move(0.597, 0, 0, 1.8, 0.1, -1e-5, R, "Отрицательный")};
        };
        const Extended m2 = 0.0111303478745498, q2 = -5.308416e-7, r2 = 0.02069;
        std::vector<TChargePreset> p;
        p.push_back({"SetOrbit_Krug",
                     "Круговая орбита",
                     {positive(0.043)},
                     {move(0.597, 0, 0, 3.8793099275, 0.1, -1e-5, 0.043, "Отрицательный")},
                     100});
        p.push_back({"SetOrbit_Ellipse", "Эллиптическая орбита + поле потенциала", {positive(0.1)}, {ellipse}, 5000});
        p.push_back(
            {"SetOrbit_LongEllipse", "Эллиптическая орбита + поле напряженности", {positive(0.1)}, {ellipse}, 5000});
        p.push_back(
            {"SetOrbit_TwoEllipse", "Эллиптичекая орбита + вектора напряженности", {positive(0.1)}, {ellipse}, 500});
        p.push_back(
            {"SetOrbit_TwoPerpendEllipse", "Эллиптическая орбита + все поля", {positive(0.1)}, {ellipse}, 5000});
        p.push_back({"SetOrbit_TwoBodies", "Два вращающихся тела", {}, pair(0.043), 100});
        p.push_back({"SetOrbit_ThreeBodies", "Два вращающихся тела + график потенциала", {}, pair(0.05), 200});
        // Each velocity has the circular speed for its own distance from the centre, with the pull
        // of the other small charge left out: about 3.71 at 0.312 and 2.50 at 0.686.
        p.push_back({"SetTwo_Orbit_Krug",
                     "Два заряда вокруг центрального",
                     {positive(0.043)},
                     {move(0.2925, 0.1075, -1.2796866864499, 3.48193819336367, m2, q2, r2, "Отрицательный 1"),
                      move(-0.5625, 0.3925, -1.43086097936807, -2.05059694495425, m2, q2, r2, "Отрицательный 2")},
                     100});
        return p;
    }();
    return presets;
}

const TChargePresetAction& ChargePresetAction(std::string_view name) {
    // Returned for unknown names as well, so callers get a valid reference and need no check.
    static const TChargePresetAction none;
    for (const auto& a : Actions())
        if (name == a.Name) return a.Action;
    return none;
}

bool SetChargePreset(TChargeSystem& s, std::string_view name, int& DrawPeriod, TChargePresetHost& host) {
    const TChargePreset* p = gravitation::FindPreset(ChargePresets(), name);
    if (!p) return false;
    // Must come before ApplyPreset: a host that clears its lists by the number of moving bodies
    // needs the old count, or lists beyond the new count would keep their points.
    host.DisposeTraektories();
    gravitation::ApplyPreset(s, *p);
    // Set before the redraw so that the host already sees the new period there.
    DrawPeriod = p->DrawPeriod;
    host.PresetDrawn();
    const TChargePresetAction& a = ChargePresetAction(name);
    // The extras come last because they work on the new bodies in a view that is already drawn.
    if (a.Map != TPresetMap::None) host.ToggleMap(a.Map);
    if (a.FieldViews) host.OpenFieldViews();
    if (a.Potential) host.ShowPotential(a.PgfX1, a.PgfY1, a.PgfX2, a.PgfY2);
    return true;
}

std::optional<TChargeOrbitCentre> DetermOrbitVelocity(const TChargeSystem& s, const gravitation::TFoundBody& found,
                                                      Extended x, Extended y, bool& sign) {
    const auto c = gravitation::FindOrbitCentre(s, found);
    if (!c) return std::nullopt;
    TChargeOrbitCentre out;
    const Extended dx = x - c->Pos.x, dy = y - c->Pos.y;
    out.r = std::sqrt(dx * dx + dy * dy);
    out.Q = c->Source;
    out.cx = c->Pos.x;
    out.cy = c->Pos.y;
    out.cvx = c->Vel.x;
    out.cvy = c->Vel.y;
    // Charges within ±1e-20 count as neutral and leave the caller's sign alone. A centre of 1e-5
    // sets it to false, so the orbiting charge is negative.
    if (out.Q > 1e-20) sign = false;
    if (out.Q < -1e-20) sign = true;
    return out;
}

int AddPlanetsOnOrbit(TChargeSystem& s, const gravitation::TFoundBody& found, int n, bool clockwise,
                      const std::string& Name, Extended r, Extended q, Extended m, Extended x, Extended y,
                      Extended& MidRotateVelocity) {
    // A pattern for the n charges with their shared mass, charge, radius and name; its zero
    // position and velocity are placeholders, as the orbit is given by x and y.
    const TChargeMoveBody body = MoveCharge(0, 0, 0, 0, m, q, r, Name);
    return gravitation::AddPlanetsOnOrbit<TElectrostatic, TChargeOrbitPolicy>(s, found, 1, n, x, y, clockwise, body,
                                                                              &MidRotateVelocity);
}

gravitation::TGenerationResult GeneratePlanetMassive(TChargeSystem& s, const gravitation::TGenerationParameters& p,
                                                     gravitation::TRandomSource& random) {
    return gravitation::GeneratePlanetMassive<TElectrostatic, TChargeGenerationPolicy, TChargeOrbitPolicy>(s, p, 1,
                                                                                                           random);
}

}  // namespace electrostatic
