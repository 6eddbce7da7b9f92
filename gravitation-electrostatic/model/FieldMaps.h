#pragma once
// The electrostatic field of the charges: field strength and potential at a
// point, the cell grid of a map over a view, the colour of a value on a
// palette scale, and the settings of the three maps that the main view and
// every additional view own.
#include <cstdint>
#include <utility>
#include <vector>

#include "gravitation-electrostatic/model/ChargeModel.h"
#include "gravitation-electrostatic/model/FieldKernel.h"
#include "platform/Color.h"
#include "platform/Extended.h"

namespace electrostatic {

using platform::TColor;

// The charges of a system as contiguous arrays, stationary ones first, then
// the moving ones, each in number order (the order of every sum).
class TChargeArrays {
public:
    TChargeArrays() = default;
    explicit TChargeArrays(const TChargeSystem& system) { Gather(system); }
    // Takes the current charges; the arrays only grow.
    void Gather(const TChargeSystem& system);
    void Add(Extended x, Extended y, Extended r, Extended q, Extended Grv);
    void Clear() { n_ = 0; }
    int Count() const { return n_; }
    kernel::Charges View() const { return {n_, x_.data(), y_.data(), r_.data(), a_.data()}; }

private:
    int n_ = 0;
    std::vector<double> x_, y_, r_, a_;
};

// Magnitude of the field strength at the model point (px, py).
Extended CalculateIntensityInPoint(const TChargeArrays& charges, Extended px, Extended py);
// Potential at (px, py).
Extended CalculatePotentialInPoint(const TChargeArrays& charges, Extended px, Extended py);
// Field vector at (px, py), pointing away from a positive charge.
std::pair<Extended, Extended> IntensityVectorInPoint(const TChargeArrays& charges, Extended px, Extended py);

// A view's plane mapping: a model point (x, y) is drawn at
// (round(x·Zoom) + XC + DrawX, YC + DrawY − round(y·Zoom)).
struct TPlaneMapping {
    Extended Zoom = 400;
    int XC = 0, YC = 0;
    int DrawX = 0, DrawY = 0;
    Extended ModelX(Extended sx) const { return (sx - XC - DrawX) / Zoom; }
    Extended ModelY(Extended sy) const { return (YC + DrawY - sy) / Zoom; }
};

// Cells of a map over a bitmap of W × H pixels at grain Zern: nx columns and
// ny rows numbered from 1, columns outer.
struct TCellGrid {
    int Zern = 1;
    int nx = 0, ny = 0;
    TCellGrid(int W, int H, int zern);
    // The screen point at which cell (i, j) is sampled.
    Extended SampleX(int i) const;
    Extended SampleY(int j) const;
    // The cell's pixels: [Left, Left + Zern) × [Top, Top + Zern).
    int Left(int i) const { return Zern == 1 ? i : (i - 1) * Zern + 1; }
    int Top(int j) const { return Zern == 1 ? j : (j - 1) * Zern + 1; }
    // The tail of an arrow drawn from cell (i, j).
    int ArrowX(int i) const;
    int ArrowY(int j) const;
};

// The place of v on the scale [Min, Max]: above it 0.99, below it 1e-8,
// exactly at Max 1. Equal bounds give the scale's low end.
Extended ScalePosition(Extended v, Extended Min, Extended Max);
// Colour of v on palette P between Min and Max.
TColor ValueColor(Extended v, Extended Min, Extended Max, int P);

// The map settings of one view.
struct TFieldMapSettings {
    int Zern = 4;
    bool AddIntensityPole = false;
    bool AddPotentialPole = false;
    bool AddVectorIntensityPole = false;

    Extended IntensityMax = 8.9e6 / 3;
    Extended IntensityMin = IntensityMax / 100;
    Extended IntensityMin_InReal = 0, IntensityMax_InReal = 0;
    Extended IntensityMin_OnDown = 0, IntensityMax_OnDown = 0;
    int TypePlitraIntensity = 64;

    Extended PotentialMax = 8.9e5 / 3;
    Extended PotentialMin = -PotentialMax;
    Extended PotentialMin_InReal = 0, PotentialMax_InReal = 0;
    Extended PotentialMin_OnDown = 0, PotentialMax_OnDown = 0;
    int TypePlitraPotential = 64;

    Extended VectorIntensityMax = 8.9e6 / 3;
    Extended VectorIntensityMin = IntensityMax / 100;
    Extended VectorIntensityMin_InReal = 0, VectorIntensityMax_InReal = 0;
    Extended VectorIntensityMin_OnDown = 0, VectorIntensityMax_OnDown = 0;
    Extended Vector_Scale = 1e-5;
    Extended Vector_Scale_OnDown = 0;
    int VectorIntensityPeriod = 3;
    int VectorIntensityPeriod_OnDown = 0;
    bool FixVectorColor = true;
    int TypeVectorColor = 1;
    TColor VectorColor = platform::clBlack;
    int VectorTypePlitraIntensity = 63;
    bool VectorNorm = false;
    int VectorTol = 1;
    // Arrowhead rotations by +20° and −20°, [row][column] from 1.
    Extended Povmatr[3][3] = {};
    Extended Povmatr2[3][3] = {};

    TFieldMapSettings();
    // The fixed arrow colour of TypeVectorColor.
    TColor FixedVectorColor() const;
};

// Threads and vector width of the map loops: 0 threads follows the work.
struct TMapRun {
    int Threads = 0;
    kernel::Isa VectorIsa = kernel::Isa::Best;
};

}  // namespace electrostatic
