#pragma once
// The example regions the start screen offers, described in code: each is a
// flat grid painted with gas, walls, inlets, outlets and openings, and
// written as a calculation file (version 3, no statistics or steady-state
// section). `make-example-regions` writes them into examples/.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Extended.h"
#include "solver/region/DataTypes.h"

namespace solver {

// The constants a calculation file leaves to its reader: specific heat at
// constant volume and the gas constant of air, J/(kg K).
inline constexpr Extended kExampleCv = 709.1067;
inline constexpr Extended kExampleGasR = 287.188;
inline constexpr Extended kAtmosphere = 101325;
inline constexpr Extended kRoomTemperature = 288;

// The state a cell is painted with: velocity (m/s), temperature (K) and
// pressure (Pa); the density follows from the gas law. An opening keeps T
// and P as its outside temperature and pressure.
struct TGasState {
    Extended U = 0, V = 0, W = 0;
    Extended T = kRoomTemperature;
    Extended P = kAtmosphere;
    Extended Density() const { return P / (kExampleGasR * T); }
    Extended Energy() const { return kExampleCv * T + (U * U + V * V + W * W) / 2; }
};

// A region being painted: Nx x Ny x Nz cells (indices from 1), every cell
// an adhesion wall until painted otherwise.
class TExampleRegion {
public:
    TExampleRegion(int nx, int ny, int nz, Extended dx, Extended dt);

    int Nx() const { return nx_; }
    int Ny() const { return ny_; }
    int Nz() const { return nz_; }
    Extended dx() const { return dx_; }
    Extended dt() const { return dt_; }
    // The thermal constants written after the time. Gas at rest stays calm
    // only when the energy diffusion D is at least about c^2 dt (c the speed
    // of sound), and the diffusion itself stays stable below dx^2 / (4 dt):
    // each example sets D for its own steps.
    Extended Alfa = 1200;
    Extended D = 0.22;

    // Paints the cells of a box (bounds in any order, clipped to the grid).
    void Box(int i1, int i2, int j1, int j2, std::uint8_t type, const TGasState& s = {});
    void Box3(int i1, int i2, int j1, int j2, int k1, int k2, std::uint8_t type, const TGasState& s = {});
    // Paints the cells whose centres lie within `radius` cells of (ci, cj),
    // in every layer.
    void Disc(Extended ci, Extended cj, Extended radius, std::uint8_t type, const TGasState& s = {});
    // Paints the cells of every layer for which `inside(i, j)` holds.
    void Where(const std::function<bool(int i, int j)>& inside, std::uint8_t type, const TGasState& s = {});

    std::uint8_t Type(int i, int j, int k = 1) const { return types_[Index(i, j, k)]; }
    const TGasState& State(int i, int j, int k = 1) const { return states_[Index(i, j, k)]; }

    // The calculation file.
    std::string FileText() const;

private:
    std::size_t Index(int i, int j, int k) const;
    void Paint(int i, int j, int k, std::uint8_t type, const TGasState& s);

    int nx_, ny_, nz_;
    Extended dx_, dt_;
    std::vector<std::uint8_t> types_;
    std::vector<TGasState> states_;
};

// The files of the start screen's examples (labels 20 to 25), in the
// Examples folder.
inline constexpr const char* kExampleFileNames[6] = {
    "Перетекание воздуха.lpd",  "Ударная волна.lpd",
    "Камера шумоглушителя.lpd", "Сверхзвуковое истечение из форсунки.lpd",
    "Обтекание предмета.lpd",   "Канал с двойным поворотом.lpd",
};

// One example of the start screen.
struct TExampleInfo {
    std::string FileName;  // in the Examples folder
    std::function<TExampleRegion()> Make;
};

// The six examples, in the order of the start screen's labels.
const std::vector<TExampleInfo>& ExampleRegions();

// The geometries, with the places the tests look at.

// "Перетекание воздуха.lpd": two closed vessels joined by a short channel,
// the left one at three atmospheres, the right one at one.
namespace vessel {
inline constexpr int Nx = 90, Ny = 50;
inline constexpr int LeftI1 = 2, LeftI2 = 40, RightI1 = 51, RightI2 = 89, J1 = 2, J2 = 49;
inline constexpr int NeckJ1 = 20, NeckJ2 = 31;  // the channel through the wall i = 41..50
inline constexpr Extended HighPressure = 3 * kAtmosphere;
}  // namespace vessel
TExampleRegion MakeVesselFlow();

// "Ударная волна.lpd": a closed tube, the gas behind a diaphragm at i =
// Diaphragm at five atmospheres; a block stands on the floor further on.
namespace shock {
inline constexpr int Nx = 300, Ny = 40;
inline constexpr int Diaphragm = 60;  // the last cell of the driver gas
inline constexpr int BlockI1 = 220, BlockI2 = 229, BlockJ2 = 14;
inline constexpr Extended HighPressure = 5 * kAtmosphere;
}  // namespace shock
TExampleRegion MakeShockTube();

// "Камера шумоглушителя.lpd": an inlet pipe, an expansion chamber and an
// outlet pipe; air blown in at InletSpeed, the outlet open to the
// atmosphere.
namespace muffler {
inline constexpr int Nx = 140, Ny = 60;
inline constexpr int PipeJ1 = 26, PipeJ2 = 35;
inline constexpr int ChamberI1 = 41, ChamberI2 = 100, ChamberJ1 = 6, ChamberJ2 = 55;
inline constexpr Extended InletSpeed = 40;
}  // namespace muffler
TExampleRegion MakeMufflerChamber();

// "Сверхзвуковое истечение из форсунки.lpd": a reservoir fed at
// FeedPressure, a converging-diverging nozzle, and an open space around the
// jet bounded by openings to the atmosphere.
namespace nozzle {
inline constexpr int Nx = 200, Ny = 100;
inline constexpr int ReservoirI2 = 30, ThroatI = 40, ExitI = 52;
inline constexpr int AxisJ1 = 50, AxisJ2 = 51;  // the two rows along the axis
inline constexpr Extended FeedPressure = 10 * kAtmosphere;
}  // namespace nozzle
TExampleRegion MakeNozzleJet();

// "Обтекание предмета.lpd": a cylinder in a channel with air coming in at
// InletSpeed, the channel open to the atmosphere at its end.
namespace body {
inline constexpr int Nx = 200, Ny = 100;
inline constexpr Extended CentreI = 60.5, CentreJ = 50.5, Radius = 10;
inline constexpr Extended InletSpeed = 100;
}  // namespace body
TExampleRegion MakeFlowAroundBody();

// "Канал с двойным поворотом.lpd": a channel that turns up and then right
// again; air blown in at the lower left end, the upper right end open.
namespace bend {
inline constexpr int Nx = 120, Ny = 80;
inline constexpr int LowJ1 = 8, LowJ2 = 23;       // lower leg, i = 2 .. RiserI2
inline constexpr int RiserI1 = 46, RiserI2 = 61;  // riser, j = LowJ1 .. HighJ2
inline constexpr int HighJ1 = 57, HighJ2 = 72;    // upper leg, i = RiserI1 .. Nx - 1
inline constexpr Extended InletSpeed = 50;
}  // namespace bend
TExampleRegion MakeDoubleBend();

}  // namespace solver
