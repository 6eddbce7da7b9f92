#pragma once
// How the commands and mouse tools prepare the charge dialog before they
// show it: caption, operation, mode, position, the sign state and, for the
// orbit tools, the centre's data from which the dialog computes the orbit
// velocity itself. No dialog here; the window copies a setup onto it.
#include <optional>
#include <string>

#include "gravitation-electrostatic/model/ChargeModel.h"
#include "gravitation/model/OrbitPolicy.h"
#include "gravitation/view/ViewGeometry.h"
#include "platform/Color.h"

namespace electrostatic {

struct TChargeDialogSetup {
    std::string Caption;
    int TypeOperation = 1;  // 1 add, 2 edit, 3 several charges on an orbit
    bool Stationary = false;
    // Written into Edit1 and Edit2 when given.
    std::optional<gravitation::TPlanePoint> Position;
    // The sign the dialog is told (KulonPositive, with Label13); none
    // leaves the dialog's sign state as it is.
    std::optional<bool> KulonPositive;
    bool KulonDetermed = false;
    bool SetKulonByTrackBar = false;
    // BitBtn1 and BitBtn2 hidden and Button4 shown (an edit).
    bool SignChangeOnly = false;
    // The orbit data.
    bool Orbit = false;
    Extended RaiusOrbita = 0, Grv = 0, Q = 0, center_x = 0, center_y = 0, pVx = 0, pVy = 0;
    bool ChasStrelka = false;
    bool Button3Shown = false, Button1Enabled = true;
    bool ManyPlanetsReset = false;  // ManyPlanetsSucs := false
};

// Label13's text and colour for a chosen sign.
std::string SignLabel(bool positive);
platform::TColor SignColour(bool positive);

// A new charge by a command or by tool 1 (at `where`).
TChargeDialogSetup AddChargeSetup(bool stationary, std::string caption,
                                  std::optional<gravitation::TPlanePoint> where = std::nullopt);
// Editing a charge of `charge` coulombs; a charge of 0 leaves the sign state.
TChargeDialogSetup EditChargeSetup(bool stationary, Extended charge);
// Tools 5 (one charge) and 6 (several) at the model point (x, y) about the
// found centre; none when no orbit goes through the point. The new charge
// takes the sign opposite to the centre's; a neutral centre gives positive.
std::optional<TChargeDialogSetup> OrbitChargeSetup(const TChargeSystem& s, const gravitation::TFoundBody& found,
                                                   int tool, bool clockwise, Extended x, Extended y);

}  // namespace electrostatic
