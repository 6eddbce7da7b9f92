// The heat layouts of the geometry file, the calculation file and the block
// files, and the heat check before them.
#include <cmath>
#include <string>

#include "editor-geometry-heat/region/HeatEditorRegionCell.h"
#include "editor/region/EditorConditionLists.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "solver-heat/region/LPMRegionCell.h"
#include "solver/region/RegionFileReader.h"

namespace editor_geometry_heat {

using platform::TextWriter;
using solver::RegionFileReader;

// cp is a base class member and cannot get a default initializer in this class, so it is set once
// the base is built.
TRegionCell::TRegionCell() { cp = kStartCp; }

// heat_ is the object the base was given, kept under its heat type to reach Lambda and Density. It
// is a reference, so the region must outlive this object.
TRegionFiles::TRegionFiles(TRegionCell& region, TRegionHost* host)
    : editor_geometry::TRegionFiles(region, host), heat_(region) {}

namespace {
// NaN and infinity fail here as well as zero and negative values.
bool Positive(Extended v) { return std::isfinite(v) && v > 0; }

// The caption of a gas type the heat solver does not know.
std::string GasTypeName(std::uint8_t type) {
    switch (type) {
        case editor::kInletOutletCell:
            return "«Inlet/Outlet» (7)";
        case editor::kOpeningCell:
            return "«Opening» (8)";
        case editor::kPorosityCell:
            return "«Porosity» (9)";
        default:
            return std::to_string(type);
    }
}
}  // namespace

// Foreign types and constants are both examined before the first return, so one call can show a
// message for each. The time step is tested only if both pass, and the base check comes last.
bool TRegionFiles::CheckCalculationRegion() {
    const TRegionCell& r = heat_;
    // The heat solver has no value layout for these types and refuses the
    // whole file: better said here, by the first such cell.
    bool foreign = false;
    // The flag in all three loop conditions ends the search at the first foreign cell, so a region
    // with a thousand of them still shows one message.
    for (int i = 1; i <= r.Nx && !foreign; ++i)
        for (int j = 1; j <= r.Ny && !foreign; ++j)
            for (int k = 1; k <= r.Nz && !foreign; ++k) {
                const std::uint8_t type = r.Pole.TypeCell(i, j, k);
                if (type != editor::kSolverWallCell && type != editor::kInletOutletCell &&
                    type != editor::kOpeningCell && type != editor::kPorosityCell)
                    continue;
                foreign = true;
                platform::ShowMessage("Недопустимая ошибка: ячейка (" + std::to_string(i) + ", " + std::to_string(j) +
                                      ", " + std::to_string(k) + ") имеет тип " + GasTypeName(type) +
                                      ", которого нет в задаче теплопроводности");
            }
    bool constants = true;
    // Reports only the first constant that fails: with Lambda and cp both 0, just the λ message
    // appears.
    auto require = [&constants](bool ok, const std::string& text) {
        if (ok || !constants) return;
        constants = false;
        platform::ShowMessage("Недопустимая ошибка: " + text);
    };
    require(Positive(r.Lambda), "теплопроводность λ должна быть больше нуля");
    require(Positive(r.cp), "теплоемкость cp должна быть больше нуля");
    require(Positive(r.Density), "плотность ρ должна быть больше нуля");
    // Placed after the single tests, so this general message appears only when each constant
    // passes by itself.
    require(solver_heat::HasDiffusivity(r.Lambda, r.cp, r.Density), solver_heat::kNoDiffusivity);
    if (foreign || !constants) return false;
    // The heat solver's explicit scheme diverges past this step; unset steps
    // give no bound and are the base check's to refuse.
    if (r.ConstantDeterm) {
        // With Nz of 1 the last argument is false and the bound is that of a flat region. An empty
        // text means the step is accepted.
        const std::string refusal = solver_heat::StepPastBoundRefusal(
            r.dt, solver_heat::LargestStableStep(r.Lambda, r.cp, r.Density, r.dx, r.dy, r.dz, r.Nz > 1));
        if (!refusal.empty()) {
            platform::ShowMessage("Недопустимая ошибка: dt = " + platform::FloatToStr(r.dt) + " с. " + refusal);
            return false;
        }
    }
    return editor_geometry::TRegionFiles::CheckCalculationRegion();
}

bool TRegionFiles::NeedsGasBeside(std::uint8_t type) const {
    // Temp Alfa is not among these types, so a cell of that type gets false, as a solid body does.
    return type == kAdiabatic || type == kHeatFlow || type == kTemperature;
}

void TRegionFiles::WriteConstants(TextWriter& f) const {
    // The file tells the constants apart by position. This order, the one in ReadConstants and the
    // indices in TakeConstants must change together.
    for (const Extended v : {heat_.Lambda, heat_.cp, heat_.Density}) f.WriteReal(v);
}

std::vector<Extended> TRegionFiles::ReadConstants(RegionFileReader& f) const {
    std::vector<Extended> c;
    for (const char* what : {"Lambda", "cp", "Density"}) c.push_back(editor_geometry::ReadWrittenReal(f, what));
    return c;
}

void TRegionFiles::TakeConstants(const std::vector<Extended>& constants) {
    // at() throws on a vector that is too short instead of reading past its end; ReadConstants
    // delivers exactly three values.
    heat_.Lambda = constants.at(0);
    heat_.cp = constants.at(1);
    heat_.Density = constants.at(2);
}

void TRegionFiles::KeepUnstoredValues(editor::TConditionLists& loaded) const {
    const std::vector<editor::TThermalWallCondition>& open = heat_.ThermalWallConditions;
    // Entries are matched by number, not by temperature. With 5 loaded and 3 open entries, numbers
    // 1 and 2 take the open alfa, while 3 and 4 keep what they were loaded with.
    for (std::size_t n = 1; n < loaded.ThermalWallConditions.size() && n < open.size(); ++n)
        loaded.ThermalWallConditions[n].alfa = open[n].alfa;
}

void TRegionFiles::WriteCalculationCellValues(TextWriter& f, int i, int j, int k) const {
    const TRegionCell& r = heat_;
    // The number counts within the list of the cell's own kind, so changing a cell's type without
    // its number would pick an unrelated condition.
    const auto n = static_cast<std::size_t>(r.Pole.NumberCondition(i, j, k));
    switch (r.Pole.TypeCell(i, j, k)) {
        case kSolidBody:
            return f.WriteFixed(r.SimpleConditions[n].E, 15);
        case kHeatFlow:
            return f.WriteFixed(r.InletConditions[n].E, 15);
        case kTemperature:
            return f.WriteFixed(r.ThermalWallConditions[n].T, 15);
        case kTempAlfa:
            // For this type U holds the heat-transfer coefficient, not a velocity.
            f.WriteFixed(r.OutletConditions[n].U, 15);
            return f.WriteFixed(r.OutletConditions[n].E, 15);
        default:
            return;
    }
}

void TRegionFiles::WriteBlockCellValues(TextWriter& f, int i, int j, int k) const {
    const TRegionCell& r = heat_;
    const auto n = static_cast<std::size_t>(r.Pole.NumberCondition(i, j, k));
    auto stored = [&f](const editor::TFullCondition& c) {
        for (const Extended v : {c.U, c.V, c.W, c.E, c.P, c.R}) f.WriteFixed(v, 15);
    };
    // Unlike in the calculation file, a Temp Alfa cell writes nothing here, and neither do
    // adiabatic and None cells.
    switch (r.Pole.TypeCell(i, j, k)) {
        case kSolidBody:
            return stored(r.SimpleConditions[n]);
        case kHeatFlow:
            return stored(r.InletConditions[n]);
        case kTemperature:
            return f.WriteFixed(r.ThermalWallConditions[n].T, 15);
        default:
            return;
    }
}

void TRegionFiles::WriteGhostValues(TextWriter& f, const common::TBoundaryCell& cell) const {
    // The values come from the ghost cell itself, not from the condition lists, and a temperature
    // cell carries its T in E. Other types write nothing.
    if (cell.TypeCell == kHeatFlow)
        for (const Extended v : {cell.U, cell.V, cell.W, cell.E, cell.P, cell.R}) f.WriteReal(v);
    if (cell.TypeCell == kTemperature) f.WriteReal(cell.E);
}

}  // namespace editor_geometry_heat
