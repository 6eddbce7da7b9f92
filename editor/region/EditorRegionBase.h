#pragma once
// What every editor's region holds: a grid of typed cells with condition
// numbers, the condition tables with the users' names for them, the grid
// steps and gas constants. The automaton editors' region adds its block
// tables (EditorRegionCell.h); the geometry editors' builds none. No Qt;
// problems go to the platform message service.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Constant.h"
#include "common/StepParallel.h"
#include "platform/Color.h"
#include "platform/Extended.h"

namespace editor {

using platform::TColor;

// Cell type codes (`TypeCell`).
inline constexpr std::uint8_t kGasCell = 0;
inline constexpr std::uint8_t kWallCell = 1;
inline constexpr std::uint8_t kSolverWallCell = 2;
inline constexpr std::uint8_t kNoneCell = 3;
inline constexpr std::uint8_t kInletCell = 4;
inline constexpr std::uint8_t kThermalWallCell = 5;
inline constexpr std::uint8_t kOutletCell = 6;
inline constexpr std::uint8_t kInletOutletCell = 7;
inline constexpr std::uint8_t kOpeningCell = 8;
inline constexpr std::uint8_t kPorosityCell = 9;
// The automaton's reading of the codes: an empty site, a particle, a wall.
inline constexpr std::uint8_t kEmptySite = kGasCell;
inline constexpr std::uint8_t kParticle = kWallCell;
inline constexpr std::uint8_t kAutomatonWall = kOpeningCell;

// The kinds of `CreateRegion`: only None cells; gas inside a shell.
inline constexpr int kEmptyRegion = 39;
inline constexpr int kShellRegion = 40;

// One grid cell as a value.
struct TEditCell {
    std::uint8_t TypeCell = 0;
    TColor ColorCell = 0;
    int NumberCondition = 0;
    bool fixed = false;
    bool marked = false;
    bool Full = false;
    bool operator==(const TEditCell&) const = default;
};

// One grid cell where it lies: `Pole(x, y, z).TypeCell = 1`.
struct TEditCellRef {
    std::uint8_t& TypeCell;
    TColor& ColorCell;
    int& NumberCondition;
    bool& fixed;
    bool& marked;
    bool& Full;

    operator TEditCell() const { return {TypeCell, ColorCell, NumberCondition, fixed, marked, Full}; }
    const TEditCellRef& operator=(const TEditCell& c) const {
        TypeCell = c.TypeCell;
        ColorCell = c.ColorCell;
        NumberCondition = c.NumberCondition;
        fixed = c.fixed;
        marked = c.marked;
        Full = c.Full;
        return *this;
    }
};

// The grid, indexed (x, y, z) from 0 to N + 3 on each axis (interior
// 1 .. N). The types lie in a byte array of their own, x fastest and each
// z-plane contiguous, which the automaton streams; the other fields lie in
// one array of small records in the same order. New entries are zero.
class TEditPole {
public:
    // Entries along each axis, fictive layers included; 0 before a grid.
    int SizeX() const { return sx_; }
    int SizeY() const { return sy_; }
    int SizeZ() const { return sz_; }
    bool Empty() const { return type_.empty(); }
    std::size_t Entries() const { return type_.size(); }

    bool Contains(int x, int y, int z) const {
        return x >= 0 && y >= 0 && z >= 0 && x < sx_ && y < sy_ && z < sz_;
    }
    std::size_t Index(int x, int y, int z) const {
        return (static_cast<std::size_t>(z) * static_cast<std::size_t>(sy_) + static_cast<std::size_t>(y)) *
                   static_cast<std::size_t>(sx_) +
               static_cast<std::size_t>(x);
    }

    TEditCellRef operator()(int x, int y, int z);
    TEditCell operator()(int x, int y, int z) const;

    std::uint8_t& TypeCell(int x, int y, int z) { return type_[Checked(x, y, z)]; }
    std::uint8_t TypeCell(int x, int y, int z) const { return type_[Checked(x, y, z)]; }
    TColor& ColorCell(int x, int y, int z) { return rest_[Checked(x, y, z)].ColorCell; }
    TColor ColorCell(int x, int y, int z) const { return rest_[Checked(x, y, z)].ColorCell; }
    int& NumberCondition(int x, int y, int z) { return rest_[Checked(x, y, z)].NumberCondition; }
    int NumberCondition(int x, int y, int z) const { return rest_[Checked(x, y, z)].NumberCondition; }
    bool& fixed(int x, int y, int z) { return rest_[Checked(x, y, z)].fixed; }
    bool fixed(int x, int y, int z) const { return rest_[Checked(x, y, z)].fixed; }
    bool& marked(int x, int y, int z) { return rest_[Checked(x, y, z)].marked; }
    bool marked(int x, int y, int z) const { return rest_[Checked(x, y, z)].marked; }
    bool& Full(int x, int y, int z) { return rest_[Checked(x, y, z)].Full; }
    bool Full(int x, int y, int z) const { return rest_[Checked(x, y, z)].Full; }

    // The types of row (y, z), from x = 0; rows of a plane follow one
    // another at SizeX() bytes.
    std::uint8_t* TypeRow(int y, int z) { return type_.data() + Checked(0, y, z); }
    const std::uint8_t* TypeRow(int y, int z) const { return type_.data() + Checked(0, y, z); }

    // Re-dimensions to sx × sy × sz entries, keeping every entry whose
    // indices exist before and after; the others start zero.
    void Resize(int sx, int sy, int sz);

private:
    struct Rest {
        TColor ColorCell = 0;
        int NumberCondition = 0;
        bool fixed = false;
        bool marked = false;
        bool Full = false;
    };
    std::size_t Checked(int x, int y, int z) const;

    int sx_ = 0, sy_ = 0, sz_ = 0;
    std::vector<std::uint8_t> type_;
    std::vector<Rest> rest_;
};

// A condition of the flow kinds: gas, inlet, outlet, inlet/outlet. `E` is
// the temperature (K).
struct TFullCondition {
    Extended U = 0;
    Extended V = 0;
    Extended W = 0;
    Extended E = 0;
    Extended P = 0;
    Extended R = 0;
    std::uint8_t NamePointer = 0;
    bool operator==(const TFullCondition&) const = default;
};
struct TThermalWallCondition {
    Extended T = 0;
    Extended alfa = 0;
    bool operator==(const TThermalWallCondition&) const = default;
};
struct TOpeningCondition {
    Extended T = 0;
    Extended P = 0;
    bool operator==(const TOpeningCondition&) const = default;
};
// A user's name for condition `NumberCondition` of one list.
struct TConditionName {
    std::string Name;
    int NumberCondition = 0;
    bool operator==(const TConditionName&) const = default;
};

class TRegionBase {
public:
    // A new object carries the creation defaults of the main window.
    TRegionBase();
    virtual ~TRegionBase();
    TRegionBase(const TRegionBase&) = default;
    TRegionBase& operator=(const TRegionBase&) = default;

    // Sizes.
    int Nx = 0;
    int Ny = 0;
    int Nz = 0;
    int TypeDimmensionTask = 0;  // 1: flat (Nz = 1), 2: spatial

    // Parallel split (ProcCoordinates from 1; entry 0 holds nothing).
    int DevX = 0;
    int DevY = 0;
    int DevZ = 0;
    std::vector<common::TprocCoord> ProcCoordinates;

    bool GasStatistic = false;

    TEditPole Pole;

    // Condition lists: entries 1 .. count used, entry 0 of SimpleConditions
    // the default initial condition; every list holds count + 1 entries, a
    // new object one zero entry each. Each name list is independent of its
    // list; names are used from 1.
    std::vector<TFullCondition> SimpleConditions = std::vector<TFullCondition>(1);
    std::vector<TFullCondition> InletConditions = std::vector<TFullCondition>(1);
    std::vector<TThermalWallCondition> ThermalWallConditions = std::vector<TThermalWallCondition>(1);
    std::vector<TFullCondition> OutletConditions = std::vector<TFullCondition>(1);
    std::vector<TFullCondition> InletOutletConditions = std::vector<TFullCondition>(1);
    std::vector<TOpeningCondition> OpeningConditions = std::vector<TOpeningCondition>(1);
    std::vector<Extended> PorosityConditions = std::vector<Extended>(1);
    int NumSimpleCond = 0;
    int NumInletCond = 0;
    int NumThermalWallCond = 0;
    int NumOutletCond = 0;
    int NumInletOutletCond = 0;
    int NumOpeningCond = 0;
    int NumPorosityCond = 0;
    std::vector<TConditionName> SimpleNames = std::vector<TConditionName>(1);
    std::vector<TConditionName> InletNames = std::vector<TConditionName>(1);
    std::vector<TConditionName> ThermalWallNames = std::vector<TConditionName>(1);
    std::vector<TConditionName> OutletNames = std::vector<TConditionName>(1);
    std::vector<TConditionName> InletOutletNames = std::vector<TConditionName>(1);
    std::vector<TConditionName> OpeningNames = std::vector<TConditionName>(1);
    std::vector<TConditionName> PorosityNames = std::vector<TConditionName>(1);
    int NumSimpleNames = 0;
    int NumInletNames = 0;
    int NumThermalWallNames = 0;
    int NumOutletNames = 0;
    int NumInletOutletNames = 0;
    int NumOpeningNames = 0;
    int NumPorosityNames = 0;

    int GlobalCenterCoordinateX = 0;
    int GlobalCenterCoordinateY = 0;
    int GlobalCenterCoordinateZ = 0;
    bool CalculationRegionSaved = false;
    Extended dx = 0;
    Extended dy = 0;
    Extended dz = 0;
    Extended dt = 0;
    Extended Alfa = 0;
    Extended D = 0;
    bool DifferAlfa = false;
    Extended cv = 0;
    Extended cp = 0;
    bool ConstantDeterm = false;
    int TypeLoad = 0;  // 23: read from a region file, 24: a grid import
    std::uint8_t TypeTask = 0;
    bool LoadedDevisionBoundaries = false;

    // Creation. Sizes below 1 or beyond the solver's cap are refused with a
    // message and change nothing; the result says whether the grid was made.
    virtual bool CreateRegion(int X, int Y, int Z, int TypeRegion, int TypeCell, Extended dx1, Extended dy1,
                              Extended dz1, Extended dt1);
    virtual bool CreateRegion2(int X, int Y, int Z, int TypeRegion, int TypeCell, int TypeCell2, Extended dx1,
                               Extended dy1, Extended dz1, Extended dt1);
    // Re-sizes the grid keeping what overlaps; new interior cells are None
    // cells, the layers around the interior hold nothing. Refused like a
    // creation.
    bool ChangeSize(int NewX, int NewY, int NewZ);

    // Shift `TypeCell`, `ColorCell` and `NumberCondition` of the interior by
    // NumCells along an axis; the vacated cells become None cells.
    void MoveEast(int NumCells);
    void MoveWest(int NumCells);
    void MoveNorth(int NumCells);
    void MoveSouth(int NumCells);
    void MoveUp(int NumCells);
    void MoveDown(int NumCells);

    int GetNx() const { return Nx; }
    int GetNy() const { return Ny; }
    int GetNz() const { return Nz; }
    void GetNumberCells(int& Num_Gas, int& Num_Wall, int& Num_Inlet, int& Num_ThermalWall, int& Num_Outlet,
                        int& Num_Inlet_Outlet, int& Num_Opening, int& Num_Porosity) const;
    int GetNumberFictiveCells() const;
    void ClearMarking();
    void ClearFixing();
    void SetDefaultsInitialCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R);
    bool GetStatisticalFunction() const { return GasStatistic; }

    // For the readers and imports: sizes the grid for X × Y × Z (refused
    // like a creation), zeroes the layers around the new interior and
    // calls GridResized. The caller fills the interior.
    bool AllocateGrid(int X, int Y, int Z);
    // Whether X × Y × Z is a grid the editors may hold.
    static bool SizesFit(int X, int Y, int Z);
    // Changes whenever the grid is re-dimensioned or its content shifted:
    // an undo journal recorded before then no longer applies.
    std::uint64_t GridGeneration() const { return gridGeneration_; }

protected:
    // Called whenever the sizes changed (creations, loads, ChangeSize), once
    // the grid has them: what a variant derives from the sizes follows.
    virtual void GridResized() {}
    // The shift of one axis (0 x, 1 y, 2 z) by n towards larger (+1) or
    // smaller (−1) indices.
    void Move(int axis, int direction, int NumCells);
    // The axis of MoveUp and MoveDown: 1 (y) or 2 (z).
    int VerticalAxis() const;
    // Cuts SimpleConditions to its entry 0 with the default initial
    // condition, and the gas count and names with it.
    void ResetSimpleConditions();
    // Every interior cell gets `type` and condition 0.
    void FillInterior(std::uint8_t type);
    // Zeroes every cell outside the interior.
    void ClearOuterLayers();
    // A new generation, unique in the program: a grid loaded into another
    // object and assigned to this one never takes the journal's.
    void GridChanged();

private:
    std::uint64_t gridGeneration_ = 0;
};

// The larger of two integers.
int MaxInteger(int a, int b);

// The global number of condition L of kind K (0, 4 .. 9), given the counts
// of the lists before it: gas, inlet, thermal wall, outlet, inlet/outlet,
// opening.
int ConditionListOffset(int c0, int c4, int c5, int c6, int c7, int c8, int L, int K);
// The kind and the number within its list of global condition N (kind 0
// for every N up to the gas count); for N beyond all lists neither output
// is set and the result is false.
bool DecodeConditionNumber(int c0, int c4, int c5, int c6, int c7, int c8, int c9, int N, int& K, int& L);

}  // namespace editor
