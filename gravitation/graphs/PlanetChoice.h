#pragma once
// What the body-choice dialog does with its choice: open one of the four
// graphs or delete the chosen body. No Qt: the dialog hands over the
// selected entries of its four lists.
namespace gravitation {

inline const char* const kNoPlanetsChosen = "Планеты не выбраны";

class IPlanetChoiceTarget {
public:
    virtual ~IPlanetChoiceTarget() = default;
    virtual void AddForcesPlanetsGrafic(int NumberFirst, int NumberSecond, bool StatFirts, bool StatSecond) = 0;
    virtual void AddRadiusPlanetsGrafic(int NumberFirst, int NumberSecond, bool StatFirts, bool StatSecond) = 0;
    virtual void AddVelocitiesPlanetsGrafic(int NumberPl) = 0;
    virtual void DeletePlanet(int NumberPl, bool stat) = 0;
    virtual void AddEnergyPlanetsGrafic(int NumberPl) = 0;
};

// The dialog's operations.
enum TChoiceOperation : int {
    ChoiceForce = 1,
    ChoiceRadius = 2,
    ChoiceVelocity = 3,
    ChoiceDelete = 4,
    ChoiceEnergy = 5
};

// Selected indices (0-based, −1 for none) of the moving and stationary lists
// of the first and second group.
struct TPlanetChoice {
    int MoveFirst = -1, StatFirst = -1, MoveSecond = -1, StatSecond = -1;
};

// Whether the second group is shown for an operation; whether the first
// group's stationary list is.
bool ChoiceShowsSecond(int typeOperation);
bool ChoiceShowsStationary(int typeOperation);

// What the dialog offers when it opens: the first moving body (the first
// stationary one when none moves and the list is shown) and, for a pair, a
// second body other than the first; nothing where there is none.
TPlanetChoice DefaultPlanetChoice(int typeOperation, int moving, int stationary);

// Carries out the choice; an incomplete one shows "Планеты не выбраны" and
// does nothing (false).
bool ApplyPlanetChoice(int typeOperation, const TPlanetChoice& choice, IPlanetChoiceTarget& target);

}  // namespace gravitation
