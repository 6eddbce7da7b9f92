#pragma once
// The graph windows of the many-body programs' main window: four tables of
// force, distance, speed and energy graphs, opened from the body-choice
// dialog, fed by the time step's samples and the energy routine, cleared by
// stop-and-restore and "Новая система". Graphs follow their bodies through
// deletes and merges; a graph whose body is gone receives nothing more.
// The windows are reached through small interfaces, so that the routing is
// tested without Qt.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gravitation/model/BodySystem.h"
#include "platform/Color.h"
#include "platform/Extended.h"

namespace gravitation {

// How the manager sets up a window before showing it.
struct TGraficSetup {
    std::string Caption;
    bool Colours = true;  // false: the window keeps its own colours (energy)
    platform::TColor FonColor = platform::clWhite;
    platform::TColor GraficColor = platform::clBlack;
    int GraficLineTol = 1;
    int NumberGrafics = 0;  // curves of a multi-curve window; 0: one curve
};

class IGraficWindow {
public:
    virtual ~IGraficWindow() = default;
    virtual void SetNumberForm(int n) = 0;
    // Closing the window by its close box calls this with its slot number.
    virtual void SetCloseHandler(std::function<void(int)> onClose) = 0;
    // Caption, colours, pen; then shown (where the program places its windows).
    virtual void ShowGrafic(const TGraficSetup& setup) = 0;
    virtual void HideGrafic() = 0;
    virtual bool GraficVisible() const = 0;
    virtual void DisposeGraficData() = 0;
    virtual void DrawPicture() = 0;
};

// A force, distance or speed graph.
class IPointGraficWindow : public IGraficWindow {
public:
    virtual void AddGraficPoint(Extended x, Extended y) = 0;
    virtual void AddGraficPointWithoutDrawing(Extended x, Extended y) = 0;
};

// An energy graph: kinetic, potential and total energy as curves 1, 2, 3.
class IEnergyGraficWindow : public IGraficWindow {
public:
    virtual void AddGraficPoint(Extended x, Extended y, int numberCurGrafic) = 0;
};

// What the manager asks of the main window.
class IGraficHost {
public:
    virtual ~IGraficHost() = default;
    // New windows; the host owns them.
    virtual IPointGraficWindow* CreatePointGrafic() = 0;
    virtual IEnergyGraficWindow* CreateEnergyGrafic() = 0;
    // Own names of the bodies (may be empty).
    virtual std::string MovePlanetName(int n) const = 0;
    virtual std::string StatPlanetName(int n) const = 0;
    // The bodies the time step is to sample changed.
    virtual void GraphRequestsChanged(const TGraphRequests& requests) = 0;
};

struct TPairGraficSlot {
    IPointGraficWindow* GraficForm = nullptr;
    bool Active = false;
    bool Created = false;
    int NumberFirst = 0, NumberSecond = 0;
    bool StatFirst = false, StatSecond = false;
    std::uint8_t TypePair = 0;  // 1 both moving, 2 one stationary
};

struct TBodyGraficSlot {
    IGraficWindow* GraficForm = nullptr;
    bool Active = false;
    bool Created = false;
    int NumberPl = 0;
};

// The text of a refused pair.
inline const char* const kPairRefused = "Выберите два разных тела, хотя бы одно из них подвижное";

// Every how many samples a graph window redraws, by the samples so far.
int GraficRedrawPeriod(int numberInputGraficStep);

class TGraficManager {
public:
    explicit TGraficManager(IGraficHost& host) : host_(host) {}

    // Slot 1 of the force table: the window made at start-up.
    void SetStartForcesGrafic(IPointGraficWindow* window);
    // Samples taken so far (the run control counts them).
    const int* NumberInputGraficStep = nullptr;
    int PointGraficTol = 1;

    // 1-based tables: entry 0 holds no slot.
    std::vector<TPairGraficSlot> ForcesGraficArray{1}, RadiusGraficArray{1};
    std::vector<TBodyGraficSlot> VelocitiesGraficArray{1}, EnergyGraficArray{1};
    int NumberForcesGrafics() const { return static_cast<int>(ForcesGraficArray.size()) - 1; }
    int NumberRadiusGrafics() const { return static_cast<int>(RadiusGraficArray.size()) - 1; }
    int NumberVelocitiesGrafics() const { return static_cast<int>(VelocitiesGraficArray.size()) - 1; }
    int NumberEnergyGrafics() const { return static_cast<int>(EnergyGraficArray.size()) - 1; }

    std::string GetMovePlanetCaption(int n) const;
    std::string GetStatPlanetCaption(int n) const;

    // Open a graph; a pair of two stationary bodies or of a body with
    // itself is refused with a message (false).
    bool AddForcesPlanetsGrafic(int NumberFirst, int NumberSecond, bool StatFirts, bool StatSecond);
    bool AddRadiusPlanetsGrafic(int NumberFirst, int NumberSecond, bool StatFirts, bool StatSecond);
    void AddVelocitiesPlanetsGrafic(int NumberPl);
    void AddEnergyPlanetsGrafic(int NumberPl);
    // Release a slot (its window's close box calls these); numbers outside
    // the table are ignored.
    void CloseForcesPlanetsGrafic(int NumberForm);
    void CloseRadiusPlanetsGrafic(int NumberForm);
    void CloseVelocitiesPlanetsGrafic(int NumberForm);
    void CloseEnergyPlanetsGrafic(int NumberForm);

    // The time step's samples.
    void SetMoveMoveForceValueToGrafic(int p1, int p2, Extended Time, Extended ForcValue);
    void SetStatMoveForceValueToGrafic(int p1, int p2, Extended Time, Extended ForcValue);
    void SetMoveMoveRadiusValueToGrafic(int p1, int p2, Extended Time, Extended value);
    void SetStatMoveRadiusValueToGrafic(int p1, int p2, Extended Time, Extended value);
    void SetVelocitiesValueToGrafic(int p1, Extended Time, Extended ValueX, Extended ValueY, Extended ValueZ);
    // The observer's samples: force and distance of a pair, to the tables
    // that hold graphs.
    void MoveMoveSample(int i, int j, Extended time, Extended force, Extended distance);
    void StatMoveSample(int t, int w, Extended time, Extended force, Extended distance);
    // The energy routine: every visible energy graph of a present body
    // gets its three energies and redraws.
    void SetEnergiesToGrafics(Extended Time, const std::function<std::optional<TEnergies>(int)>& energiesOf);

    // Stop-and-restore: every window empty, its scale kept.
    void DisposeDataAllGrafics();
    // "Новая система": force, distance and speed graphs are cleared,
    // hidden and released; energy graphs receive nothing more.
    void SystemCleared();
    // Deletes and merges: graphs follow their bodies. The model renumbers
    // its sample requests of moving bodies itself; those of stationary
    // bodies are handed to the host anew.
    void MoveRenumbered(const std::vector<int>& newNumber);
    void StatRenumbered(const std::vector<int>& newNumber);

    // The pairs and bodies that open graphs show.
    TGraphRequests Requests() const;

private:
    bool AddPair(std::vector<TPairGraficSlot>& table, const char* prefix, platform::TColor fon, platform::TColor line,
                 int first, int second, bool statFirst, bool statSecond, bool startWindow,
                 void (TGraficManager::*close)(int));
    TBodyGraficSlot& AddBody(std::vector<TBodyGraficSlot>& table, bool energy, int n,
                             void (TGraficManager::*close)(int));
    void RoutePair(std::vector<TPairGraficSlot>& table, int p1, int p2, bool stat, Extended time, Extended value);
    void AddPoint(IPointGraficWindow& w, Extended time, Extended value) const;
    std::string PairCaption(int first, bool statFirst, int second, bool statSecond) const;
    void RequestsChanged() { host_.GraphRequestsChanged(Requests()); }

    IGraficHost& host_;
    IPointGraficWindow* startWindow_ = nullptr;
};

}  // namespace gravitation
