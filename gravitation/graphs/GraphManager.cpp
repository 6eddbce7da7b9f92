/*
 * Keeps four tables of graph windows, for force, distance, speed and energy, and passes the
 * samples of a run to the open graphs they belong to. Adding a graph takes a slot, stores its body
 * numbers and shows its window; closing releases the slot but keeps the window for reuse.
 * Requests() turns the active pair and speed slots into the list of values to sample, while
 * energies are fetched through a callback. When bodies are renumbered the manager must be told, or
 * open graphs would go on with the wrong bodies.
 */
#include "gravitation/graphs/GraphManager.h"

#include <algorithm>
#include <cmath>

#include "platform/Messages.h"
#include "platform/Numbers.h"

namespace gravitation {

namespace {

// Kind set-up: background and curve colours.
constexpr platform::TColor kForceFon = 0xFFFADC, kForceLine = 0xDE7807;
constexpr platform::TColor kRadiusFon = 0xE1E1FF, kRadiusLine = 0x0000B4;
constexpr platform::TColor kSpeedFon = 0xBEFFC8, kSpeedLine = 0x006400;

// The slot an Add operation fills: the first created and released one, else
// a new one at the end.
template <class Slot>
int FreeSlot(std::vector<Slot>& table) {
    // Slot 0 is never offered for reuse. With slot 1 active and slot 2 released the result is 2;
    // with both active a slot is appended and the result is 3.
    for (std::size_t n = 1; n < table.size(); ++n)
        if (table[n].Created && !table[n].Active) return static_cast<int>(n);
    table.emplace_back();
    return static_cast<int>(table.size()) - 1;
}

template <class Slot>
Slot* SlotAt(std::vector<Slot>& table, int n) {
    // A table of size 3 accepts 1 and 2; other numbers give null, which the Close methods take as
    // nothing to close.
    return n >= 1 && n < static_cast<int>(table.size()) ? &table[static_cast<std::size_t>(n)] : nullptr;
}

bool Shows(const IGraficWindow* w) { return w && w->GraficVisible(); }

}  // namespace

int GraficRedrawPeriod(int step) {
    // Each limit belongs to the shorter period: step 1000 still gives 10, step 1001 gives 20, and
    // past 50000 the period stays at 500.
    if (step <= 1000) return 10;
    if (step <= 5000) return 20;
    if (step <= 20000) return 50;
    if (step <= 50000) return 100;
    return 500;
}

// Only the force graph in slot 1 can take this window, and only when that slot gets its window, so
// it has to be set before the first force graph is added.
void TGraficManager::SetStartForcesGrafic(IPointGraficWindow* window) { startWindow_ = window; }

std::string TGraficManager::GetMovePlanetCaption(int n) const {
    const std::string name = host_.MovePlanetName(n);
    return name.empty() ? "Подвижное " + platform::IntToStr(n) : name;
}

std::string TGraficManager::GetStatPlanetCaption(int n) const {
    const std::string name = host_.StatPlanetName(n);
    return name.empty() ? "Стац. " + platform::IntToStr(n) : name;
}

std::string TGraficManager::PairCaption(int first, bool statFirst, int second, bool statSecond) const {
    const auto name = [this](int n, bool stat) { return stat ? GetStatPlanetCaption(n) : GetMovePlanetCaption(n); };
    return name(first, statFirst) + " - " + name(second, statSecond);
}

// Shared by the force and distance graphs. Moving body 3 with itself is refused, but moving 3 with
// stationary 3 is accepted, since the two kinds are numbered separately. A result of false means
// that no slot was touched.
bool TGraficManager::AddPair(std::vector<TPairGraficSlot>& table, const char* prefix, platform::TColor fon,
                             platform::TColor line, int first, int second, bool statFirst, bool statSecond,
                             bool startWindow, void (TGraficManager::*close)(int)) {
    // Such a pair is never sampled: its window would stay empty.
    if ((statFirst && statSecond) || (first == second && statFirst == statSecond)) {
        platform::ShowMessage(kPairRefused);
        return false;
    }
    const int n = FreeSlot(table);
    // The reference points into the vector, so nothing may append to this table while s is in use.
    TPairGraficSlot& s = table[static_cast<std::size_t>(n)];
    // A reused slot keeps its window, number and close handler. The handler holds this manager's
    // address, so the manager must stay in place as long as the window can call it.
    if (!s.Created) {
        s.GraficForm = n == 1 && startWindow && startWindow_ ? startWindow_ : host_.CreatePointGrafic();
        s.GraficForm->SetNumberForm(n);
        s.GraficForm->SetCloseHandler([this, close](int k) { (this->*close)(k); });
    }
    s.Active = s.Created = true;
    s.NumberFirst = first;
    s.NumberSecond = second;
    s.StatFirst = statFirst;
    s.StatSecond = statSecond;
    // Type 2 is a stationary body with a moving one, type 1 two moving ones; two stationary bodies
    // were refused above. RoutePair and Requests() choose by this value.
    s.TypePair = statFirst || statSecond ? 2 : 1;
    TGraficSetup setup;
    setup.Caption = prefix + PairCaption(first, statFirst, second, statSecond);
    setup.FonColor = fon;
    setup.GraficColor = line;
    setup.GraficLineTol = PointGraficTol;
    // Requests() reads the slot's fields, so they are filled before the change is announced.
    RequestsChanged();
    s.GraficForm->ShowGrafic(setup);
    return true;
}

bool TGraficManager::AddForcesPlanetsGrafic(int NumberFirst, int NumberSecond, bool StatFirts, bool StatSecond) {
    return AddPair(ForcesGraficArray, "Сила между: ", kForceFon, kForceLine, NumberFirst, NumberSecond, StatFirts,
                   StatSecond, true, &TGraficManager::CloseForcesPlanetsGrafic);
}

bool TGraficManager::AddRadiusPlanetsGrafic(int NumberFirst, int NumberSecond, bool StatFirts, bool StatSecond) {
    return AddPair(RadiusGraficArray, "Расстояние между: ", kRadiusFon, kRadiusLine, NumberFirst, NumberSecond,
                   StatFirts, StatSecond, false, &TGraficManager::CloseRadiusPlanetsGrafic);
}

TBodyGraficSlot& TGraficManager::AddBody(std::vector<TBodyGraficSlot>& table, bool energy, int number,
                                         void (TGraficManager::*close)(int)) {
    const int n = FreeSlot(table);
    TBodyGraficSlot& s = table[static_cast<std::size_t>(n)];
    if (!s.Created) {
        // The flag settles the window's real type, on which the static_casts in
        // SetVelocitiesValueToGrafic and SetEnergiesToGrafics rely. It must therefore be the same
        // for all slots of one table.
        s.GraficForm = energy ? static_cast<IGraficWindow*>(host_.CreateEnergyGrafic())
                              : static_cast<IGraficWindow*>(host_.CreatePointGrafic());
        s.GraficForm->SetNumberForm(n);
        s.GraficForm->SetCloseHandler([this, close](int k) { (this->*close)(k); });
    }
    s.Active = s.Created = true;
    s.NumberPl = number;
    return s;
}

void TGraficManager::AddVelocitiesPlanetsGrafic(int NumberPl) {
    TBodyGraficSlot& s = AddBody(VelocitiesGraficArray, false, NumberPl, &TGraficManager::CloseVelocitiesPlanetsGrafic);
    TGraficSetup setup;
    setup.Caption = "Скорость: " + GetMovePlanetCaption(NumberPl);
    setup.FonColor = kSpeedFon;
    setup.GraficColor = kSpeedLine;
    setup.GraficLineTol = PointGraficTol;
    RequestsChanged();
    s.GraficForm->ShowGrafic(setup);
}

// Does not call RequestsChanged(), because Requests() lists no energies; SetEnergiesToGrafics
// reads the body number straight from the slot.
void TGraficManager::AddEnergyPlanetsGrafic(int NumberPl) {
    TBodyGraficSlot& s = AddBody(EnergyGraficArray, true, NumberPl, &TGraficManager::CloseEnergyPlanetsGrafic);
    TGraficSetup setup;
    setup.Caption = "Энергии планеты: " + GetMovePlanetCaption(NumberPl);
    setup.Colours = false;
    // One curve each for kinetic, potential and total energy, numbered 1 to 3 when the points are
    // added.
    setup.NumberGrafics = 3;
    s.GraficForm->ShowGrafic(setup);
}

// Releases the slot instead of erasing it, so the numbers held by the other windows stay right and
// FreeSlot can hand this one out again. A number outside the table, or a slot without a window, is
// ignored.
void TGraficManager::CloseForcesPlanetsGrafic(int NumberForm) {
    if (TPairGraficSlot* s = SlotAt(ForcesGraficArray, NumberForm); s && s->Created) {
        s->Active = false;
        s->NumberFirst = s->NumberSecond = 0;
        s->StatFirst = s->StatSecond = false;
        s->GraficForm->DisposeGraficData();
        RequestsChanged();
    }
}

void TGraficManager::CloseRadiusPlanetsGrafic(int NumberForm) {
    if (TPairGraficSlot* s = SlotAt(RadiusGraficArray, NumberForm); s && s->Created) {
        s->Active = false;
        s->NumberFirst = s->NumberSecond = 0;
        s->StatFirst = s->StatSecond = false;
        s->GraficForm->DisposeGraficData();
        RequestsChanged();
    }
}

void TGraficManager::CloseVelocitiesPlanetsGrafic(int NumberForm) {
    if (TBodyGraficSlot* s = SlotAt(VelocitiesGraficArray, NumberForm); s && s->Created) {
        s->Active = false;
        s->NumberPl = 0;
        s->GraficForm->DisposeGraficData();
        RequestsChanged();
    }
}

void TGraficManager::CloseEnergyPlanetsGrafic(int NumberForm) {
    if (TBodyGraficSlot* s = SlotAt(EnergyGraficArray, NumberForm); s && s->Created) {
        s->Active = false;
        s->NumberPl = 0;
        s->GraficForm->DisposeGraficData();
    }
}

void TGraficManager::AddPoint(IPointGraficWindow& w, Extended time, Extended value) const {
    // Without a step counter the step counts as 0, and 0 % 10 is 0, so each point is drawn. At
    // step 1510 the period is 20 and the remainder 10, so the point is stored without drawing;
    // step 1520 draws.
    const int step = NumberInputGraficStep ? *NumberInputGraficStep : 0;
    if (step % GraficRedrawPeriod(step) == 0)
        w.AddGraficPoint(time, value);
    else
        w.AddGraficPointWithoutDrawing(time, value);
}

// Gives a sample to each visible, active graph of its pair. With stat set, p1 is the moving body
// and p2 the stationary one.
void TGraficManager::RoutePair(std::vector<TPairGraficSlot>& table, int p1, int p2, bool stat, Extended time,
                               Extended value) {
    for (std::size_t n = 1; n < table.size(); ++n) {
        TPairGraficSlot& s = table[n];
        // A hidden window gets no points, so samples taken meanwhile are missing from its curve.
        if (!s.Created || !s.Active || !Shows(s.GraficForm)) continue;
        if (s.TypePair != (stat ? 2 : 1)) continue;
        bool match;
        if (!stat) {
            // Two moving bodies match in either order: a graph of 2 and 5 takes samples for (2, 5)
            // and (5, 2).
            match = (s.NumberFirst == p1 && s.NumberSecond == p2) || (s.NumberFirst == p2 && s.NumberSecond == p1);
        } else {
            // The slot keeps the order in which the bodies were given, so the roles are sorted out
            // first. Star 2 with planet 5 gives moving 5 and fixed 2, which matches the sample (5,
            // 2) but not (2, 5).
            const int moving = s.StatFirst ? s.NumberSecond : s.NumberFirst;
            const int fixed = s.StatFirst ? s.NumberFirst : s.NumberSecond;
            match = moving == p1 && fixed == p2;
        }
        if (match && p1 > 0 && p2 > 0) AddPoint(*s.GraficForm, time, value);
    }
}

void TGraficManager::SetMoveMoveForceValueToGrafic(int p1, int p2, Extended Time, Extended ForcValue) {
    RoutePair(ForcesGraficArray, p1, p2, false, Time, ForcValue);
}
void TGraficManager::SetStatMoveForceValueToGrafic(int p1, int p2, Extended Time, Extended ForcValue) {
    RoutePair(ForcesGraficArray, p1, p2, true, Time, ForcValue);
}
void TGraficManager::SetMoveMoveRadiusValueToGrafic(int p1, int p2, Extended Time, Extended value) {
    RoutePair(RadiusGraficArray, p1, p2, false, Time, value);
}
void TGraficManager::SetStatMoveRadiusValueToGrafic(int p1, int p2, Extended Time, Extended value) {
    RoutePair(RadiusGraficArray, p1, p2, true, Time, value);
}

void TGraficManager::SetVelocitiesValueToGrafic(int p1, Extended Time, Extended ValueX, Extended ValueY,
                                                Extended ValueZ) {
    if (p1 < 1) return;
    // The graph shows the length of the velocity: (3, 4, 0) gives 5.
    const Extended speed = std::sqrt(ValueX * ValueX + ValueY * ValueY + ValueZ * ValueZ);
    for (std::size_t n = 1; n < VelocitiesGraficArray.size(); ++n) {
        TBodyGraficSlot& s = VelocitiesGraficArray[n];
        if (!s.Created || !s.Active || !Shows(s.GraficForm) || s.NumberPl != p1) continue;
        AddPoint(static_cast<IPointGraficWindow&>(*s.GraficForm), Time, speed);
    }
}

void TGraficManager::MoveMoveSample(int i, int j, Extended time, Extended force, Extended distance) {
    if (NumberForcesGrafics() > 0) SetMoveMoveForceValueToGrafic(i, j, time, force);
    if (NumberRadiusGrafics() > 0) SetMoveMoveRadiusValueToGrafic(i, j, time, distance);
}

void TGraficManager::StatMoveSample(int t, int w, Extended time, Extended force, Extended distance) {
    if (NumberForcesGrafics() > 0) SetStatMoveForceValueToGrafic(t, w, time, force);
    if (NumberRadiusGrafics() > 0) SetStatMoveRadiusValueToGrafic(t, w, time, distance);
}

void TGraficManager::SetEnergiesToGrafics(Extended Time,
                                          const std::function<std::optional<TEnergies>(int)>& energiesOf) {
    for (std::size_t n = 1; n < EnergyGraficArray.size(); ++n) {
        TBodyGraficSlot& s = EnergyGraficArray[n];
        if (!s.Created || !s.Active || s.NumberPl < 1 || !Shows(s.GraficForm)) continue;
        // No value means no point for this time; the graph stays open and is asked about again on
        // the next call.
        const std::optional<TEnergies> e = energiesOf(s.NumberPl);
        if (!e) continue;
        auto& w = static_cast<IEnergyGraficWindow&>(*s.GraficForm);
        w.AddGraficPoint(Time, e->Kinetic, 1);
        w.AddGraficPoint(Time, e->Potential, 2);
        w.AddGraficPoint(Time, e->Kinetic + e->Potential, 3);
        // Redrawn once, after the three curves have their point for this time.
        w.DrawPicture();
    }
}

// Empties and redraws the windows, those of released slots included, but leaves the slots and body
// numbers alone, so active graphs go on with new samples.
void TGraficManager::DisposeDataAllGrafics() {
    const auto clear = [](IGraficWindow* w) {
        if (!w) return;
        w->DisposeGraficData();
        w->DrawPicture();
    };
    for (std::size_t n = 1; n < ForcesGraficArray.size(); ++n) clear(ForcesGraficArray[n].GraficForm);
    for (std::size_t n = 1; n < RadiusGraficArray.size(); ++n) clear(RadiusGraficArray[n].GraficForm);
    for (std::size_t n = 1; n < VelocitiesGraficArray.size(); ++n) clear(VelocitiesGraficArray[n].GraficForm);
    for (std::size_t n = 1; n < EnergyGraficArray.size(); ++n) clear(EnergyGraficArray[n].GraficForm);
}

void TGraficManager::SystemCleared() {
    for (std::size_t n = 1; n < ForcesGraficArray.size(); ++n)
        if (ForcesGraficArray[n].Created) {
            // Closing drops the data and the body numbers but does not itself hide the window, so
            // HideGrafic follows.
            CloseForcesPlanetsGrafic(static_cast<int>(n));
            ForcesGraficArray[n].GraficForm->HideGrafic();
        }
    for (std::size_t n = 1; n < RadiusGraficArray.size(); ++n)
        if (RadiusGraficArray[n].Created) {
            CloseRadiusPlanetsGrafic(static_cast<int>(n));
            RadiusGraficArray[n].GraficForm->HideGrafic();
        }
    for (std::size_t n = 1; n < VelocitiesGraficArray.size(); ++n)
        if (VelocitiesGraficArray[n].Created) {
            CloseVelocitiesPlanetsGrafic(static_cast<int>(n));
            VelocitiesGraficArray[n].GraficForm->HideGrafic();
        }
    // Energy slots lose only their body number. They stay active, and SetEnergiesToGrafics passes
    // over them because NumberPl is below 1.
    for (std::size_t n = 1; n < EnergyGraficArray.size(); ++n) EnergyGraficArray[n].NumberPl = 0;
    RequestsChanged();
}

void TGraficManager::MoveRenumbered(const std::vector<int>& newNumber) {
    // Only the moving side of a pair is looked up: for planet 5 with star 2 the 5 may change,
    // while the 2 belongs to the stationary numbering.
    const auto follow = [&](TPairGraficSlot& s) {
        if (!s.Active) return;
        if (!s.StatFirst) FollowRenumbering(s.NumberFirst, newNumber);
        if (!s.StatSecond) FollowRenumbering(s.NumberSecond, newNumber);
    };
    for (auto& s : ForcesGraficArray) follow(s);
    for (auto& s : RadiusGraficArray) follow(s);
    for (auto& s : VelocitiesGraficArray)
        if (s.Active) FollowRenumbering(s.NumberPl, newNumber);
    for (auto& s : EnergyGraficArray)
        if (s.Active) FollowRenumbering(s.NumberPl, newNumber);
    // The model renumbers its own requests of moving bodies after telling.
}

// Speed and energy graphs belong to moving bodies, so only the pair tables are changed. Unlike
// MoveRenumbered, this method announces the new requests itself.
void TGraficManager::StatRenumbered(const std::vector<int>& newNumber) {
    const auto follow = [&](TPairGraficSlot& s) {
        if (!s.Active) return;
        if (s.StatFirst) FollowRenumbering(s.NumberFirst, newNumber);
        if (s.StatSecond) FollowRenumbering(s.NumberSecond, newNumber);
    };
    for (auto& s : ForcesGraficArray) follow(s);
    for (auto& s : RadiusGraficArray) follow(s);
    RequestsChanged();
}

// Builds the list afresh from the active slots. A force graph and a distance graph of the same
// pair, given in the same order, share one entry.
TGraphRequests TGraficManager::Requests() const {
    TGraphRequests r;
    const auto add = [&r](const TPairGraficSlot& s) {
        if (!s.Active || s.NumberFirst < 1 || s.NumberSecond < 1) return;
        TBodyPair p;
        if (s.TypePair == 1) {
            p = {s.NumberFirst, s.NumberSecond};
            if (std::find(r.MoveMove.begin(), r.MoveMove.end(), p) == r.MoveMove.end()) r.MoveMove.push_back(p);
        } else {
            // The moving body is stored first, whichever was given first: star 2 and planet 5 give
            // {5, 2} either way.
            p = s.StatFirst ? TBodyPair{s.NumberSecond, s.NumberFirst} : TBodyPair{s.NumberFirst, s.NumberSecond};
            if (std::find(r.StatMove.begin(), r.StatMove.end(), p) == r.StatMove.end()) r.StatMove.push_back(p);
        }
    };
    for (std::size_t n = 1; n < ForcesGraficArray.size(); ++n) add(ForcesGraficArray[n]);
    for (std::size_t n = 1; n < RadiusGraficArray.size(); ++n) add(RadiusGraficArray[n]);
    for (std::size_t n = 1; n < VelocitiesGraficArray.size(); ++n) {
        const TBodyGraficSlot& s = VelocitiesGraficArray[n];
        if (s.Active && s.NumberPl > 0 &&
            std::find(r.Velocities.begin(), r.Velocities.end(), s.NumberPl) == r.Velocities.end())
            r.Velocities.push_back(s.NumberPl);
    }
    return r;
}

}  // namespace gravitation
