#pragma once
// The charge dialog (add or edit one moving or stationary charge, or give
// the values of several charges on an orbit) and the list of moving charges
// with its charge column: the shared body dialogs of the charge variant,
// with the fields and bars of charges. Both are made once and keep their
// texts between uses; their logic lives in methods tests call.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gravitation-electrostatic/model/ChargePresets.h"
#include "gravitation/window/BodyForms.h"

namespace electrostatic {

// The shared dialog's z row is hidden, its Edit9 holds the charge (label
// Label10), its Edit7 the density (label Label7), and the colour page is
// gone; the radius is computed, never typed.
class TPlanetForm : public gravitation::TPlanetFormOf<TElectrostatic> {
public:
    explicit TPlanetForm(TChargeSystem& system, QWidget* parent = nullptr);

    QLabel* Label13;
    QSlider *TrackBar1, *TrackBar2, *TrackBar3;
    QPushButton *BitBtn1, *BitBtn2, *Button3, *Button4;

    Extended MaxTBKulon = 1.6e-4;
    Extended MaxTBMass = 25.6;
    // Densities in kg/m³ of the density bar's positions 1 … 10.
    static constexpr std::array<Extended, 11> DensityArray = {0,    300,  500,   750,   800,  1000,
                                                              6300, 7874, 10500, 11340, 19320};

    // TypeOperation: 1 add, 2 edit, 3 values for several charges on an orbit.
    Extended RaiusOrbita = 0;
    bool ChasStrelka = false;
    bool KulonPositive = false;
    bool KulonDetermed = false;
    Extended Grv = CoulombGrv;
    Extended Q = 0;
    Extended center_x = 0, center_y = 0, pVx = 0, pVy = 0;
    bool ManyPlanetsSucs = false;

    // The radius of a ball of mass m and density ρ; 0 for a mass of at most 1e-15.
    static Extended RadiusOf(Extended m, Extended rho);

    void GetParameters(Extended x, Extended y, Extended Vx, Extended Vy, Extended m, Extended kln, Extended r,
                       const std::string& Name, int NumberPlanet);
    // The fields of a charge of the model, its sign and the caption of its edit.
    void ShowMoveBody(int i) override;
    void ShowStatBody(int j) override;
    // Converts and checks every field, then adds, edits or marks the
    // several-charges values confirmed. False (after a message) changes
    // nothing.
    bool SetParameters() override;
    // The mass, charge, radius and name of the several-charges mode.
    void ParametersForManyPlanetsOnOrbita(Extended& m, Extended& kln, Extended& r, std::string& Name) const;

    // The sign state and its look: Label13, the sign buttons hidden and
    // "Поменять знак" shown. The fields stay.
    void SetSign(bool positive);
    // No sign chosen yet: the look of a fresh dialog.
    void ClearSign();
    // The charge field from the charge bar and the sign, once a sign is chosen.
    void SetKulonByTrackBar();

    void TrackBar1Change();
    void TrackBar2Change() { SetKulonByTrackBar(); }
    void TrackBar3Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void Button4Click();
    // "Рассчитать скорость на круговой орбите": false after a message when a
    // field is no number or the orbit has no speed (mass or radius not
    // positive).
    bool Button3Click();
    // What tool 1 sets before showing the dialog to add a moving charge at
    // (x, y).
    void PrepareAdd(Extended x, Extended y);
    // What the window sets before showing the dialog for an edit of a
    // moving or stationary charge: the sign of a charged body (a neutral
    // one leaves the sign state), the caption, and the fields.
    void PrepareEdit(bool stationary, int number);
    // What the orbit tools set before showing it: the orbit about the centre
    // through (x, y) with the sign opposite to the centre's (positive about
    // a neutral centre). One charge: its velocity must be computed before
    // "Ok"; several: only their values are asked for.
    void PrepareOrbit(const TChargeOrbitCentre& centre, Extended CoulombFactor, bool clockwise, Extended x, Extended y,
                      bool several);

protected:
    // The velocity button and the disabled "Ok" of an orbit belong to one
    // showing: whoever shows the dialog next finds "Ok" usable.
    void done(int r) override;

private:
    void ShowRadius();
    void ShowSignLabel(bool positive);
};

// The bars top to bottom: mass (TrackBar1), charge (TrackBar4), speed
// (TrackBar2), radius (TrackBar3); all four with one factor.
class TListPlanetForm : public gravitation::TListPlanetFormOf<TElectrostatic> {
public:
    explicit TListPlanetForm(TChargeSystem& system, QWidget* parent = nullptr);

    // The factor of every bar at position p (0 … 200): p/100 below 100,
    // 1 + (p − 100)/10 from 100, and 0.01 in place of 0.
    static Extended Factor(int p) { return MassFactor(p); }

    void SetParameters() override;
    void TrackBar2Change() override;
    void TrackBar3Change() override;
    void TrackBar4Change() override;
    void Apply() override;

    std::vector<Extended> Kulons, Ch_Kulons;

private:
    void Scale(const QSlider* bar, const std::vector<Extended>& from, std::vector<Extended>& to, int column);
};

}  // namespace electrostatic
