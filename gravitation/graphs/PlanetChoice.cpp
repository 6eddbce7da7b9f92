/*
 * Turns the selections of the body-choice dialog into one call on the target, and proposes the
 * selection the dialog opens with. Both tasks rest on the same two predicates, which say whether
 * an operation takes a second body and whether its first body may be stationary. List indices are
 * 0-based, the body numbers handed to the target 1-based.
 */
#include "gravitation/graphs/PlanetChoice.h"

#include "platform/Messages.h"

namespace gravitation {

bool ChoiceShowsSecond(int t) { return t == ChoiceForce || t == ChoiceRadius; }
bool ChoiceShowsStationary(int t) { return t == ChoiceForce || t == ChoiceRadius || t == ChoiceDelete; }

TPlanetChoice DefaultPlanetChoice(int t, int moving, int stationary) {
    TPlanetChoice c;
    if (moving >= 1)
        c.MoveFirst = 0;
    else if (ChoiceShowsStationary(t) && stationary >= 1)
        c.StatFirst = 0;
    // Without a moving first body a pair has no valid partner, so the second stays unset. One
    // moving and two stationary bodies give MoveFirst 0 and StatSecond 0.
    if (!ChoiceShowsSecond(t) || c.MoveFirst < 0) return c;
    if (moving >= 2)
        c.MoveSecond = 1;
    else if (stationary >= 1)
        c.StatSecond = 0;
    return c;
}

bool ApplyPlanetChoice(int t, const TPlanetChoice& c, IPlanetChoiceTarget& target) {
    // A list the dialog hides cannot hold the choice.
    const int statFirst = ChoiceShowsStationary(t) ? c.StatFirst : -1;
    const bool first = c.MoveFirst >= 0 || statFirst >= 0;
    const bool second = !ChoiceShowsSecond(t) || c.MoveSecond >= 0 || c.StatSecond >= 0;
    if (!first || !second || t < ChoiceForce || t > ChoiceEnergy) {
        platform::ShowMessage(kNoPlanetsChosen);
        return false;
    }
    // A moving entry wins over a stationary one. For ChoiceForce, MoveFirst 2 with StatSecond 0
    // becomes bodies 3 and 1 with flags false and true.
    const bool stat1 = c.MoveFirst < 0;
    const int n1 = (stat1 ? statFirst : c.MoveFirst) + 1;
    const bool stat2 = c.MoveSecond < 0;
    const int n2 = (stat2 ? c.StatSecond : c.MoveSecond) + 1;
    switch (t) {
        case ChoiceForce:
            target.AddForcesPlanetsGrafic(n1, n2, stat1, stat2);
            break;
        case ChoiceRadius:
            target.AddRadiusPlanetsGrafic(n1, n2, stat1, stat2);
            break;
        case ChoiceVelocity:
            target.AddVelocitiesPlanetsGrafic(n1);
            break;
        case ChoiceDelete:
            target.DeletePlanet(n1, stat1);
            break;
        default:
            target.AddEnergyPlanetsGrafic(n1);
            break;
    }
    return true;
}

}  // namespace gravitation
