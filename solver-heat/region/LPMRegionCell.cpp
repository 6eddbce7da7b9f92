// The heat region file, the thermal constants and the values the region shows.
#include "solver-heat/region/LPMRegionCell.h"

#include <cmath>

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace solver_heat {

using platform::TextWriter;
using solver::RegionFileReader;

std::unique_ptr<solver::TRegionCell> TRegionCell::CreateEmpty() const { return std::make_unique<TRegionCell>(); }

void TRegionCell::MoveFrom(solver::TRegionCell&& other) {
    auto& o = dynamic_cast<TRegionCell&>(other);
    temp_c = o.temp_c;
    temp_l = o.temp_l;
    temp_r = o.temp_r;
    a_temperature = o.a_temperature;
    c_cf = o.c_cf;
    ax_cf = o.ax_cf;
    bx_cf = o.bx_cf;
    cx_cf = o.cx_cf;
    q_compl = o.q_compl;
    HeatStep = std::move(o.HeatStep);
    solver::TRegionCell::MoveFrom(std::move(other));
}

void TRegionCell::SetLoadDefaults() {
    // No gas constants: a heat region's records hold temperatures only.
    cv = cp = Pa = Gas_R = 0;
    DifferAlfa = false;
    temp_c = temp_l = temp_r = 0;
}

bool TRegionCell::HasRecord(std::uint8_t type) const {
    return type == kSolidBody || type == kAdiabatic || type == kHeatFlow || type == kTemperature || type == kTempAlfa;
}

void TRegionCell::CheckCellTypes(RegionFileReader& f, const std::vector<std::uint8_t>& types) const {
    // Only 0, 1, 3, 4, 5, 6 are heat cells. The gas codes have no value
    // layout here (a reader would take a line no writer writes) and a
    // conduction cell beside one would have no neighbour.
    std::size_t n = 0;
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j)
            for (int k = 1; k <= Nz; ++k) {
                const std::uint8_t type = types[n++];
                if (type == kNoneCell || HasRecord(type)) continue;
                f.Fail("ячейка (" + std::to_string(i) + ", " + std::to_string(j) + ", " + std::to_string(k) +
                       ") имеет тип " + std::to_string(type) + ", которого нет в задаче теплопроводности");
            }
}

std::string TRegionCell::UnreadableCellMessage(int i, int j, int k, std::uint8_t type) const {
    return std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(k) + " " + std::to_string(type);
}

std::string TRegionCell::UnlinkedCellsLead() const {
    return "Ячейки твердого тела без соседней расчетной ячейки (рядом с ячейкой без записи или на границе сетки):";
}

void TRegionCell::ReadCellValues(RegionFileReader& f, std::uint8_t type, Cell& c, int) const {
    switch (type) {
        case kTempAlfa:
            c.U = f.ReadReal("Alfa");
            c.E = f.ReadReal("T");
            break;
        case kSolidBody:
        case kTemperature:
            c.E = f.ReadReal("T");
            break;
        case kHeatFlow:
            c.E = f.ReadReal("q");
            break;
        default:
            break;
    }
}

void TRegionCell::WriteCellValues(TextWriter& f, std::uint8_t type, const Cell& c) const {
    switch (type) {
        case kTempAlfa:
            f.WriteFixed(c.U, 15);
            f.WriteFixed(c.E, 15);
            break;
        case kSolidBody:
        case kHeatFlow:
        case kTemperature:
            f.WriteFixed(c.E, 15);
            break;
        default:
            break;
    }
}

namespace {
bool Positive(Extended v) { return std::isfinite(v) && v > 0; }
}  // namespace

void TRegionCell::ReadConstants(RegionFileReader& f) {
    temp_l = f.ReadReal("λ");
    temp_c = f.ReadReal("c");
    temp_r = f.ReadReal("ρ");
    // The scheme divides by every one of these: a region with a zero, a
    // negative or an infinite one cannot be stepped, nor shown.
    if (!Positive(dx)) f.Fail("шаг сетки dx должен быть больше нуля");
    if (!std::isfinite(dt) || dt < 0) f.Fail("шаг по времени dt не может быть отрицательным");
    if (!std::isfinite(t)) f.Fail("неверное время t");
    if (!Positive(temp_l)) f.Fail("теплопроводность λ должна быть больше нуля");
    if (!Positive(temp_c)) f.Fail("теплоемкость c должна быть больше нуля");
    if (!Positive(temp_r)) f.Fail("плотность ρ должна быть больше нуля");
    if (!HasDiffusivity(temp_l, temp_c, temp_r)) f.Fail(kNoDiffusivity);
}

void TRegionCell::WriteConstants(TextWriter& f) const {
    f.WriteReal(temp_l);
    f.WriteReal(temp_c);
    f.WriteReal(temp_r);
}

void TRegionCell::AfterLoad() {
    MarkInnerWallCells();
    if (TypeDimmensionTask == 2)
        BuildLinks3D();
    else
        BuildLinks2D();
    InitAdiabaticBoundaries();
    FindUnlinkedGasCells();
    ResetRunOptions();
    ComputeHeatCoefficients();
    HeatStep = {};
}

void TRegionCell::PrepareSave() {
    SyncRecords();
    // The step leaves the prescribed values in the records; put them back
    // from the links all the same, so a file never carries a mirrored value.
    for (const solver::HardBoundaryLink& link : HardLinks)
        Cells[static_cast<std::size_t>(link.BoundaryCell)].E = link.E;
    for (const solver::HardBoundaryLink& link : OutletLinks)
        Cells[static_cast<std::size_t>(link.BoundaryCell)].E = link.T;
}

bool TRegionCell::TextCellHasValues(const solver::AddressCell& entry) const {
    const std::uint8_t type = entry.TypeCell;
    return type == kSolidBody || type == kHeatFlow || type == kTemperature || type == kTempAlfa;
}

void TRegionCell::WriteTextCellValues(TextWriter& f, const Cell& c) const {
    f.WriteFixed(c.U, 15);
    f.WriteFixed(c.E, 15);
}

void TRegionCell::WriteTextParameters(TextWriter& f) const {
    for (const Extended v : {dx, dt, t, temp_l, temp_c, temp_r}) f.WriteReal(v);
}

void TRegionCell::WriteFieldCellValues(TextWriter& f, const Cell& c, const solver::FieldFlags&) const {
    SyncRecords();
    // Whatever the flags: one temperature per conduction cell.
    f.WriteFixed(c.E, 15);
}

void TRegionCell::ReadFieldCellValues(RegionFileReader& f, Cell& c, const solver::FieldFlags&, bool) const {
    c.E = f.ReadReal("T");
}

std::uint8_t TRegionCell::LoadField(const std::string& FileName, int x_dvig, int y_dvig, int z_dvig) {
    // Positions the file does not cover keep the temperatures of the last step.
    SyncRecords();
    const std::uint8_t result = solver::TRegionCell::LoadField(FileName, x_dvig, y_dvig, z_dvig);
    RecordsChanged();
    return result;
}

// ---------------------------------------------------------------------------
// Statistics and steady state

namespace {
bool Recorded(solver::GasQuantity q) { return q == solver::kQuantityT || q == solver::kQuantityV; }
}  // namespace

void TRegionCell::STCSetWriteGas(solver::GasQuantity q) {
    if (Recorded(q)) solver::TRegionCell::STCSetWriteGas(q);
}

void TRegionCell::STCSetWriteGasPoints(solver::GasQuantity q, int Number, int i, int j, int k) {
    if (Recorded(q)) solver::TRegionCell::STCSetWriteGasPoints(q, Number, i, j, k);
}

void TRegionCell::STCSetWriteGasVolumes(solver::GasQuantity q, int Number, int i1, int j1, int k1, int i2, int j2,
                                        int k2) {
    if (Recorded(q)) solver::TRegionCell::STCSetWriteGasVolumes(q, Number, i1, j1, k1, i2, j2, k2);
}

void TRegionCell::GasCalculateUstanovlValue() {
    // Pressure and density have no meaning here: a file that asks for them
    // gets no series of them.
    const bool p = Ust_Gas[solver::kQuantityP], r = Ust_Gas[solver::kQuantityR];
    Ust_Gas[solver::kQuantityP] = Ust_Gas[solver::kQuantityR] = false;
    solver::TRegionCell::GasCalculateUstanovlValue();
    Ust_Gas[solver::kQuantityP] = p;
    Ust_Gas[solver::kQuantityR] = r;
}

// ---------------------------------------------------------------------------
// Constants

std::string UnstableStepText(Extended bound) {
    return "Шаг по времени больше предела устойчивости схемы: расчет разойдется. Наибольший устойчивый шаг " +
           platform::FloatToStr(bound) + " с";
}

void TRegionCell::ComputeHeatCoefficients() {
    a_temperature = temp_l / (temp_c * temp_r);
    const Extended a = a_temperature;
    c_cf = 1 - HeatStepRate(a, dx, dy, dz, TypeDimmensionTask == 2) * dt;
    ax_cf = a * dt / (dx * dx);
    bx_cf = a * dt / (dy * dy);
    cx_cf = TypeDimmensionTask == 2 ? a * dt / (dz * dz) : 0;
    q_compl = dt / (temp_r * temp_c * dx);
}

void TRegionCell::Set_dt(Extended x) {
    dt = x;
    ComputeHeatCoefficients();
}

void TRegionCell::SetTermalCoeffitions(Extended l, Extended c, Extended r) {
    temp_l = l;
    temp_c = c;
    temp_r = r;
    ComputeHeatCoefficients();
}

Extended TRegionCell::GetBoundaryAlfa(int i, int j, int k) const {
    if (TypeAt(i, j, k) != kTempAlfa) return 0;
    const Cell* c = CellAt(i, j, k);
    return c ? c->U : 0;
}

bool TRegionCell::ShowsValuesByIndex() const {
    if (!CanStep()) return false;
    const_cast<TRegionCell&>(*this).PrepareHeatStep();
    return HeatStep.records.size() == SimpleCells.size();
}

solver::TRegionCellValues TRegionCell::GetCellValues(int i, int j, int k, const Cell& c) const {
    if (CanStep() && TypeAt(i, j, k) == kSolidBody && &c >= Cells.data() && &c < Cells.data() + Cells.size()) {
        // The step's arrays are made on first use; they serve every later
        // reading without a grid lookup.
        const_cast<TRegionCell&>(*this).PrepareHeatStep();
        const std::int32_t m = HeatStep.slotOf[static_cast<std::size_t>(&c - Cells.data())];
        if (m >= 0 && static_cast<std::size_t>(m) < HeatStep.records.size())
            return SlotValues(static_cast<std::size_t>(m));
    }
    // c is a record of this region: brought up to date in place.
    SyncRecords();
    solver::TRegionCellValues v;
    v.U = GetPole_U(i, j, k);
    v.V = GetPole_V(i, j, k);
    v.W = GetPole_W(i, j, k);
    v.E = c.E;
    v.T = c.E;
    return v;
}

}  // namespace solver_heat
