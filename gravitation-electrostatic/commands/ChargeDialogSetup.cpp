/*
 * Fills plain setup records that carry the starting state of the charge dialog for three cases:
 * adding a charge, editing one, and placing one or several on an orbit. Each setup function starts
 * from the record's defaults and writes only the fields its case needs, so an untouched field
 * keeps the default from the header. The orbit case can yield nothing, so its caller must test the
 * result before using it.
 */
#include "gravitation-electrostatic/commands/ChargeDialogSetup.h"

#include "gravitation-electrostatic/model/ChargePresets.h"

namespace electrostatic {

std::string SignLabel(bool positive) { return positive ? "Заряд положительный" : "Заряд отрицательный"; }
platform::TColor SignColour(bool positive) {
    return positive ? platform::RGBToColor(255, 0, 0) : platform::RGBToColor(0, 0, 255);
}

TChargeDialogSetup AddChargeSetup(bool stationary, std::string caption, std::optional<gravitation::TPlanePoint> where) {
    TChargeDialogSetup d;
    d.Caption = std::move(caption);
    d.Stationary = stationary;
    d.TypeOperation = 1;
    d.Position = where;
    return d;
}

TChargeDialogSetup EditChargeSetup(bool stationary, Extended charge) {
    TChargeDialogSetup d;
    d.Caption = stationary ? "Редактирование стационарной частицы" : "Редактирование подвижной частицы";
    d.Stationary = stationary;
    d.TypeOperation = 2;
    d.SignChangeOnly = true;
    // Zero has no sign, so KulonPositive stays empty and KulonDetermed stays false; a charge of -2
    // gives false and true.
    if (charge != 0) {
        d.KulonPositive = charge > 0;
        d.KulonDetermed = true;
    }
    return d;
}

std::optional<TChargeDialogSetup> OrbitChargeSetup(const TChargeSystem& s, const gravitation::TFoundBody& found,
                                                   int tool, bool clockwise, Extended x, Extended y) {
    // A neutral centre decides no sign: the new charge is then positive.
    bool positive = true;
    // The call can change positive, so it has to come before KulonPositive is filled from it
    // below.
    const auto c = DetermOrbitVelocity(s, found, x, y, positive);
    // On the centre itself no orbit exists (the speed would be infinite).
    if (!c || !(c->r > 0)) return std::nullopt;
    TChargeDialogSetup d;
    d.Stationary = false;
    d.Position = gravitation::TPlanePoint{x, y};
    d.Orbit = true;
    d.RaiusOrbita = c->r;
    d.ChasStrelka = clockwise;
    d.Grv = s.Grv;
    d.Q = c->Q;
    d.center_x = c->cx, d.center_y = c->cy;
    d.pVx = c->cvx, d.pVy = c->cvy;
    d.KulonPositive = positive;
    // Tool 5 is an ordinary add (operation 1); any other tool value takes the branch for several
    // charges (operation 3).
    if (tool == 5) {
        d.KulonDetermed = true;
        d.SetKulonByTrackBar = true;
        d.Button3Shown = true;
        d.Button1Enabled = false;
        d.TypeOperation = 1;
        d.Caption = "Добавление подвижной частицы";
    } else {
        d.Button3Shown = false;
        d.Button1Enabled = true;
        d.ManyPlanetsReset = true;
        d.TypeOperation = 3;
        d.Caption = "Добавление нескольких частиц";
    }
    return d;
}

}  // namespace electrostatic
