#pragma once
// The electrostatic program's variants of the shared model operations: the
// ready-made systems of charges, charges put on circular orbits, random
// generation with charges, and the potential of charges on a grid. Each is
// a policy of the shared operation or a table for it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gravitation-electrostatic/model/ChargeModel.h"
#include "gravitation/model/Generation.h"
#include "gravitation/model/OrbitPolicy.h"
#include "gravitation/model/PotentialGrid.h"
#include "gravitation/model/Presets.h"

namespace electrostatic {

using TChargePreset = gravitation::TPreset<TElectrostatic>;

// Charges are held on an orbit by attraction: the speed √(|Q·q|·Grv/(m·d)),
// and a charge of the centre's sign is turned around.
struct TChargeOrbitPolicy {
    static Extended Speed(Extended Grv, Extended Q, const TChargeMoveBody& b, Extended d);
    static void Attract(Extended Q, TChargeMoveBody& b);
};

// Generated charges: "заряд - j" and a charge spread about its mean.
struct TChargeGenerationPolicy {
    static std::string Name(int j);
    static void Fields(const gravitation::TGenerationParameters& p, gravitation::TRandomSource& random,
                       TChargeMoveBody& b);
    static gravitation::TGenerationRefusal Check(const gravitation::TGenerationParameters&) {
        return gravitation::TGenerationRefusal::None;
    }
};

// The potential of a charge: k·Q/d outside, 2·k·Q/R − k·Q·d²/R³ inside, no
// markers on the surface.
struct TChargePotentialPolicy {
    static constexpr bool Markers = false;
    static constexpr Extended Pi = cnst_pi;
    static gravitation::TPotentialTerms Terms(Extended Grv, Extended Q, Extended R);
};
using TChargePotentialGrid = gravitation::TPotentialGrid<TElectrostatic, TChargePotentialPolicy>;

// What a preset asks of the window beyond the bodies.
enum class TPresetMap { None, Potential, Intensity, Vectors };
class TChargePresetHost {
public:
    virtual ~TChargePresetHost() = default;
    // Frees the trajectory lists before the bodies change.
    virtual void DisposeTraektories() {}
    // Redraws the main view (not a refresh).
    virtual void PresetDrawn() {}
    // Toggles a map of the main view, as its map command does.
    virtual void ToggleMap(TPresetMap) {}
    // Opens three additional views with the vector, field-strength and
    // potential maps.
    virtual void OpenFieldViews() {}
    // Shows the potential surface over the rectangle.
    virtual void ShowPotential(Extended PgfX1, Extended PgfY1, Extended PgfX2, Extended PgfY2) {}
};

struct TChargePresetAction {
    TPresetMap Map = TPresetMap::None;
    bool FieldViews = false;
    bool Potential = false;
    Extended PgfX1 = 0, PgfY1 = 0, PgfX2 = 0, PgfY2 = 0;
};

// The eight systems of the start panel, in its order, with what each does
// beyond its bodies.
const std::vector<TChargePreset>& ChargePresets();
const TChargePresetAction& ChargePresetAction(std::string_view name);

// Sets the named preset: trajectories freed, the bodies replaced, the
// drawing period set, the view redrawn, then its map, views or surface.
// False for an unknown name (nothing changes).
bool SetChargePreset(TChargeSystem& s, std::string_view name, int& DrawPeriod, TChargePresetHost& host);

// The centre of an orbit about the body under the cursor (the stationary
// one when both were found): the distance r from the click, its charge Q,
// position and velocity; `sign` becomes the orbiting charge's sign
// (true positive), opposite to the centre's, and stays for a neutral one.
struct TChargeOrbitCentre {
    Extended r = 0, Q = 0;
    Extended cx = 0, cy = 0, cvx = 0, cvy = 0;
};
std::optional<TChargeOrbitCentre> DetermOrbitVelocity(const TChargeSystem& s, const gravitation::TFoundBody& found,
                                                      Extended x, Extended y, bool& sign);

// n charges of charge q and mass m on the circular orbit through (x, y)
// about each body found; their speed lands in MidRotateVelocity.
int AddPlanetsOnOrbit(TChargeSystem& s, const gravitation::TFoundBody& found, int n, bool clockwise,
                      const std::string& Name, Extended r, Extended q, Extended m, Extended x, Extended y,
                      Extended& MidRotateVelocity);

gravitation::TGenerationResult GeneratePlanetMassive(TChargeSystem& s, const gravitation::TGenerationParameters& p,
                                                     gravitation::TRandomSource& random);

}  // namespace electrostatic
