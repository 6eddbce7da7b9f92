#pragma once
// The heat conduction solver's region: the gas region's grid, lists, links,
// files, statistics and steady-state machinery, with one temperature per
// cell and thermal boundaries in place of the gas ones.
//
// Cell types: 0 conduction cell (temperature in E), 1 insulated wall
// (mirrors its conduction neighbour), 3 no part in the calculation, 4 heat
// flow (flux q in E, W/m2), 5 fixed temperature (E), 6 heat exchange with
// an ambient temperature (E) by the coefficient Alfa (U, W/(K m2)).
//
// Links: AdhesLinks (type 1), HardLinks (type 4, q in the link's E),
// OutletLinks (type 6, ambient temperature in the link's T), ContainerLinks
// (type 5, the temperature in TemperatureValue).
//
// The step works on flat arrays made once per load (HeatStepData): one
// temperature slot per record, runs of conduction cells whose neighbours
// lie at fixed distances. The conduction records and the insulated walls'
// records take the new temperatures only when they are read: every reader of this class (files, shown values, flux,
// statistics, steady state) calls SyncRecords first; code that reads CellAt()->E after a step calls it too. Writing a
// record's temperature from outside the step takes SyncRecords before and RecordsChanged after.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/StepParallel.h"
#include "platform/LargeArrays.h"
#include "solver/region/LPMRegionCell.h"

namespace solver_heat {

using solver::Cell;
using solver::CellPointer;

// The scheme works with the diffusivity λ / (c ρ): constants each above zero
// may still give none (c ρ below the smallest number, or λ past the range
// of the quotient). The dialog and the reader refuse them alike.
inline bool HasDiffusivity(Extended lambda, Extended c, Extended rho) {
    const Extended a = lambda / (c * rho);
    return a > 0 && a < std::numeric_limits<Extended>::infinity();
}
// The explicit scheme's rate a·Σ 2/h² (the plane's two axes, or three in a
// volume): a cell keeps the weight 1 − rate·dt of its own temperature, so a
// step past 1/rate makes it negative and the calculation diverges.
inline Extended HeatStepRate(Extended a, Extended dx, Extended dy, Extended dz, bool volume) {
    Extended sum = 2 / (dx * dx) + 2 / (dy * dy);
    if (volume) sum += 2 / (dz * dz);
    return a * sum;
}
// The largest step the scheme keeps stable at that rate; 0 when it cannot
// say (no rate above zero).
inline Extended LargestStableStep(Extended rate) {
    return rate > 0 && rate < std::numeric_limits<Extended>::infinity() ? 1 / rate : 0;
}
inline Extended LargestStableStep(Extended lambda, Extended c, Extended rho, Extended dx, Extended dy, Extended dz,
                                  bool volume) {
    return LargestStableStep(HeatStepRate(lambda / (c * rho), dx, dy, dz, volume));
}
// The refusal of a step past the bound.
std::string UnstableStepText(Extended bound);
// That refusal when `dt` lies past `bound`; empty when it does not or there
// is no bound (0).
inline std::string StepPastBoundRefusal(Extended dt, Extended bound) {
    return bound > 0 && dt > bound ? UnstableStepText(bound) : std::string();
}
inline constexpr const char* kNoDiffusivity =
    "При этих теплопроводности, теплоемкости и плотности температуропроводность λ/(cρ) не является конечным "
    "положительным числом";

// Heat cell types (codes of TypeCell).
enum HeatCellType : std::uint8_t {
    kSolidBody = 0,
    kAdiabatic = 1,
    kNoneCell = 3,
    kHeatFlow = 4,
    kTemperature = 5,
    kTempAlfa = 6,
};

// Work data of the step, made from the records and links once per load.
struct HeatStepData {
    bool prepared = false;
    bool recordsBehind = false;  // the conduction and insulated records lag the arrays
    int directions = 0;          // 6 in a volume, 4 in a plane
    // Temperatures by slot: slot m < n is conduction cell m (SimpleCells
    // order); the others are boundary records. Two buffers: the stencil
    // reads one and writes the conduction slots of the other.
    platform::LargeArray<Extended> current, next;
    // Neighbours of the conduction cells, by runs: within a run, the slot of
    // neighbour d (the stencil's order east, west, north, south, Up, Down)
    // of cell m is m + offset[d]. In a grid most neighbours are the slots a
    // fixed distance away, so a run covers a row of cells and the stencil
    // reads no table per cell. The last entry only ends the one before it.
    // Offset 0: the neighbour is a wall that mirrors this very cell, so the
    // stencil reads the cell's own slot (the same value the mirror holds).
    struct Run {
        std::int32_t begin;
        std::int32_t offset[6];
    };
    std::vector<Run> runs;
    std::vector<std::int32_t> runOf;  // run of conduction cell m (for the flux by slot)
    // Record of conduction cell m (to hand its new temperature back), and
    // the slot of every record.
    std::vector<CellPointer> records;
    std::vector<std::int32_t> slotOf;
    struct Flux {
        std::int32_t cell;
        Extended q;
    };
    struct Exchange {
        std::int32_t cell;
        Extended T, Alfa;
    };
    struct Mirror {
        std::int32_t boundary, cell;
    };
    std::vector<Flux> fluxes;         // HardLinks order
    std::vector<Exchange> exchanges;  // OutletLinks order
    // The insulated, flux and exchange links whose mirror a cell other than
    // the link's own reads (in link order): the others need no copy, their
    // cells read themselves.
    std::vector<Mirror> mirrors;
    // Record of each insulated link, and the slot whose temperature it shows.
    std::vector<CellPointer> adiabaticRecords;
    std::vector<std::int32_t> adiabaticSources;
    // One thread or several for the next step (see ThreadChoice).
    common::step::ThreadChoice threads;
};

class TRegionCell : public solver::TRegionCell {
public:
    TRegionCell() = default;

    // ---- Thermal constants ----
    void GetTermalCoeffitions(Extended& l, Extended& c, Extended& r) const {
        l = temp_l;
        c = temp_c;
        r = temp_r;
    }
    void SetTermalCoeffitions(Extended l, Extended c, Extended r);
    Extended GetLambda() const { return temp_l; }
    void Set_dt(Extended x) override;
    void ComputeHeatCoefficients();
    Extended GetATemperature() const { return a_temperature; }
    Extended Get_c_cf() const { return c_cf; }
    Extended Get_ax_cf() const { return ax_cf; }
    Extended Get_bx_cf() const { return bx_cf; }
    Extended Get_cx_cf() const { return cx_cf; }
    Extended Get_q_compl() const { return q_compl; }
    // Alfa of a heat-exchange cell; 0 for any other position.
    Extended GetBoundaryAlfa(int i, int j, int k) const;

    // ---- Step and heat flux ----
    // One step; a plane region takes the plane stencil (so either call is
    // safe on either shape). A region that cannot be stepped is left as it is.
    void Step() override;
    void Step2D() override;
    // Heat flux -lambda dT/dx (dy, dz) at a conduction cell, W/m2; 0 elsewhere.
    Extended GetPole_U(int i, int j, int k) const;
    Extended GetPole_V(int i, int j, int k) const;
    Extended GetPole_W(int i, int j, int k) const;
    void Calculation() {}
    // The step takes the temperatures from the records when it is next
    // called (after the records were changed from outside the step).
    void RecordsChanged() {
        HeatStep.prepared = false;
        HeatStep.recordsBehind = false;
    }
    // The conduction records get the temperatures of the last step.
    void SyncRecords() const;

    // What a cell shows: the heat flux in place of the velocity, the
    // temperature (q for a heat-flow cell) as E and T, no pressure or density.
    solver::TRegionCellValues GetCellValues(int i, int j, int k, const Cell& c) const override;

    // ---- Statistics and steady state: T and |q|; P and R never recorded ----
    void STCSetWriteGas(solver::GasQuantity q) override;
    void STCSetWriteGasPoints(solver::GasQuantity q, int Number, int i, int j, int k) override;
    void STCSetWriteGasVolumes(solver::GasQuantity q, int Number, int i1, int j1, int k1, int i2, int j2,
                               int k2) override;
    void GasCalculateUstanovlValue() override;

    // ---- Operations with no meaning for heat ----
    void SetFieldPressure(Extended) override {}
    void ChangeHardCondition(int, int, int, int, int, int, Extended, Extended, Extended, Extended, Extended,
                             Extended) override {}
    void GasCalculateOveragedValue() override {}
    void ReturnOveragingFields() override {}

    // ---- Links (run by Load) ----
    void BuildLinks3D() override;
    void BuildLinks2D() override;
    void InitAdiabaticBoundaries();
    void InitAdhesBoundaryCells() override { InitAdiabaticBoundaries(); }

    // ---- Files ----
    std::uint8_t LoadField(const std::string& FileName, int x_dvig, int y_dvig, int z_dvig) override;

protected:
    std::unique_ptr<solver::TRegionCell> CreateEmpty() const override;
    void MoveFrom(solver::TRegionCell&& other) override;
    void SetLoadDefaults() override;
    void ReadHeaderFlags(solver::RegionFileReader& f, int version) override {}
    void WriteHeaderFlags(platform::TextWriter& f) const override {}
    bool HasRecord(std::uint8_t type) const override;
    void CheckCellTypes(solver::RegionFileReader& f, const std::vector<std::uint8_t>& types) const override;
    std::string UnreadableCellMessage(int i, int j, int k, std::uint8_t type) const override;
    std::string UnlinkedCellsLead() const override;
    void ReadCellValues(solver::RegionFileReader& f, std::uint8_t type, Cell& c, int version) const override;
    void WriteCellValues(platform::TextWriter& f, std::uint8_t type, const Cell& c) const override;
    // Text export: per cell its type and, for 0, 4, 5, 6, U and E; then dx,
    // dt, t, the constants and the two sections.
    bool TextCellHasValues(const solver::AddressCell& entry) const override;
    void WriteTextCellValues(platform::TextWriter& f, const Cell& c) const override;
    void WriteTextParameters(platform::TextWriter& f) const override;
    void ReadConstants(solver::RegionFileReader& f) override;
    void WriteConstants(platform::TextWriter& f) const override;
    void AfterLoad() override;
    void PrepareSave() override;
    void WriteFieldCellValues(platform::TextWriter& f, const Cell& c, const solver::FieldFlags& flags) const override;
    void ReadFieldCellValues(solver::RegionFileReader& f, Cell& c, const solver::FieldFlags& flags,
                             bool view) const override;

    // The heat links over the first `directions` directions.
    void BuildHeatLinks(int directions);
    // A steppable region shows its conduction cells from the step's arrays.
    bool ShowsValuesByIndex() const override;
    solver::TRegionCellValues GetCellValuesByIndex(std::size_t m) const override { return SlotValues(m); }
    void PrepareHeatStep();
    void HeatStepRun(bool volume);
    Extended Flux(int i, int j, int k, int di, int dj, int dk, Extended h) const;
    // The shown values of conduction cell m from the step's arrays: the
    // same numbers as GetPole_U/V/W and the record give.
    solver::TRegionCellValues SlotValues(std::size_t m) const;

    // ---- Thermal constants and the scheme's coefficients ----
    Extended temp_c = 0, temp_l = 0, temp_r = 0;
    Extended a_temperature = 0, c_cf = 0, ax_cf = 0, bx_cf = 0, cx_cf = 0, q_compl = 0;
    HeatStepData HeatStep;
};

}  // namespace solver_heat
