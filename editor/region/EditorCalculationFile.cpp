// The check before a calculation file and the solver's calculation file.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "editor/region/EditorRegionCell.h"
#include "editor/region/EditorRegionFiles.h"
#include "editor/region/RegionHost.h"
#include "editor/region/EditorStatisticSection.h"
#include "platform/Messages.h"
#include "solver/region/LPMRegionCellRuns.h"
#include "solver/region/StatisticSection.h"

namespace editor {

using platform::TextWriter;

namespace {
// Checks a region and writes it as the solver's calculation file. The save runs the check first,
// which may change cells, and goes no further if it fails. Then come the header, all cell types,
// the values of each cell, the grid parameters and the statistics, in that order. Types and values
// both go through SolverType, so they agree on what a cell is. A set phase_ marks an automaton
// region and turns on the special treatment of its walls. The target file is replaced only by the
// commit at the end.
constexpr std::uint8_t kGas = kGasCell, kWall = kWallCell, kSolverWall = kSolverWallCell, kNone = kNoneCell,
                       kInlet = kInletCell, kThermalWall = kThermalWallCell, kOutlet = kOutletCell,
                       kInletOutlet = kInletOutletCell, kOpening = kOpeningCell, kPorosity = kPorosityCell;

// The face neighbours: x, y, then z.
constexpr int kSteps[6][3] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};

// The entries 1..count a kind's list holds for a cell's condition; kinds
// without a list hold none.
std::int64_t ConditionCount(const TRegionBase& r, std::uint8_t type) {
    // Conditions are numbered from 1 and entry 0 is extra, so a list of size 4 holds numbers 1..3.
    // The smaller of the stored count and the real size wins, which keeps a count that is too high
    // from letting the writer read past the list. An empty list gives -1, so even number 0 is
    // refused.
    auto held = [](int count, std::size_t size) {
        return std::min<std::int64_t>(count, static_cast<std::int64_t>(size) - 1);
    };
    switch (type) {
        case kGas:
            return held(r.NumSimpleCond, r.SimpleConditions.size());
        case kInlet:
            return held(r.NumInletCond, r.InletConditions.size());
        case kThermalWall:
            return held(r.NumThermalWallCond, r.ThermalWallConditions.size());
        case kOutlet:
            return held(r.NumOutletCond, r.OutletConditions.size());
        case kInletOutlet:
            return held(r.NumInletOutletCond, r.InletOutletConditions.size());
        case kOpening:
            return held(r.NumOpeningCond, r.OpeningConditions.size());
        case kPorosity:
            return held(r.NumPorosityCond, r.PorosityConditions.size());
        default:
            // With a limit of 0, only number 0 passes for these kinds.
            return 0;
    }
}
}  // namespace

// phase_ points into the region, so the region must outlive this object. The other constructor
// leaves it null, which switches the automaton wall rules off.
TRegionFiles::TRegionFiles(TRegionCell& region, TRegionHost* host)
    : region_(region), host_(host), phase_(&region.FirstPhase) {}
TRegionFiles::TRegionFiles(TRegionBase& region, TRegionHost* host) : region_(region), host_(host), phase_(nullptr) {}

solver::StatisticParameters TRegionFiles::StatisticSettings(solver::StatisticForm form) const {
    // A host may return nothing; the settings then come from the same fallback as without a host.
    if (host_)
        if (std::optional<solver::StatisticParameters> s = host_->StatisticSettings(form)) return *std::move(s);
    return StatisticSettingsForWriting(form);
}

// ---------------------------------------------------------------------------
// Check

bool TRegionFiles::CheckCalculationRegion() {
    // Every calculation file the editors write is a gas-dynamics one, so the
    // check holds whatever the task type.
    return CheckCells();
}

// Repairs the cells first and judges them afterwards. The repairs stay in the region even when the
// result is false. No problem ends the check early, so one call can report missing conditions, gas
// on the faces and missing steps together.
bool TRegionFiles::CheckCells() {
    TRegionBase& r = region_;
    bool gasOnFaces = false;
    // The cells without a condition: how many, and the first in x, y, z order.
    long long missing = 0;
    int first[3] = {0, 0, 0};
    const auto lacks = [&](int i, int j, int k) {
        if (missing++ == 0) first[0] = i, first[1] = j, first[2] = k;
    };
    // 1 is a flat region and 2 a spatial one. With another value the repairs and the face test are
    // skipped, while the condition numbers and the steps are still checked.
    const int dimension = r.TypeDimmensionTask;
    if (dimension == 1 || dimension == 2) {
        const bool threeD = dimension == 2;
        const int nz = threeD ? r.Nz : 1;
        const int directions = threeD ? 6 : 4;
        // Closing the gas: a None cell beside gas becomes a wall, the
        // fictive layers included.
        for (int i = 1; i <= r.Nx; ++i)
            for (int j = 1; j <= r.Ny; ++j)
                for (int k = 1; k <= nz; ++k) {
                    if (r.Pole.TypeCell(i, j, k) != kGas) continue;
                    for (int d = 0; d < directions; ++d) {
                        // For gas at (1, 5, 1) the first neighbour is (0, 5, 1), in the fictive
                        // layer, which is closed as well.
                        const int a = i + kSteps[d][0], b = j + kSteps[d][1], c = k + kSteps[d][2];
                        if (r.Pole.TypeCell(a, b, c) == kNone) r.Pole.TypeCell(a, b, c) = kWall;
                    }
                }
        // Boundary cells without gas beside them inside the interior, then
        // conditions.
        for (int i = 1; i <= r.Nx; ++i)
            for (int j = 1; j <= r.Ny; ++j)
                for (int k = 1; k <= nz; ++k) {
                    std::uint8_t type = r.Pole.TypeCell(i, j, k);
                    // Runs after the closing pass, so the walls just made have gas beside them and
                    // stay. The order of cells does not matter: this pass removes no gas, and gas
                    // is all GasBeside looks for. A box corner that touches gas only diagonally
                    // becomes None.
                    if (NeedsGasBeside(type)) {
                        if (!GasBeside(i, j, k)) {
                            // A None cell has no condition: the number left
                            // would count as one its list lacks.
                            r.Pole.TypeCell(i, j, k) = kNone;
                            r.Pole.NumberCondition(i, j, k) = 0;
                            // The local copy must follow the change, or the test below would still
                            // ask the old kind for a condition.
                            type = kNone;
                        }
                    }
                    if (!SolidType(type) && r.Pole.NumberCondition(i, j, k) == 0) lacks(i, j, k);
                }
        for (int i = 1; i <= r.Nx; ++i)
            for (int j = 1; j <= r.Ny; ++j)
                for (int k = 1; k <= nz; ++k) {
                    // In a flat region k is left out: its single layer would put every gas cell on
                    // a face.
                    const bool onFace =
                        i == 1 || i == r.Nx || j == 1 || j == r.Ny || (threeD && (k == 1 || k == r.Nz));
                    if (onFace && r.Pole.TypeCell(i, j, k) == kGas) gasOnFaces = true;
                }
    }
    // A condition number its list does not hold is missing too: the writer
    // would have no values for it.
    for (int i = 1; i <= r.Nx; ++i)
        for (int j = 1; j <= r.Ny; ++j)
            for (int k = 1; k <= r.Nz; ++k) {
                const int condition = r.Pole.NumberCondition(i, j, k);
                // An inlet cell with number 4 and three inlet entries fails here. Number 0
                // normally passes, since the pass above has already judged it. All layers up to Nz
                // are covered, as the writer visits them too.
                if (condition < 0 || condition > ConditionCount(r, r.Pole.TypeCell(i, j, k))) lacks(i, j, k);
            }
    // The small limit also catches zero and negative steps. dz counts in a flat region as well.
    const bool noSteps = !r.ConstantDeterm || r.dx < 1e-17 || r.dy < 1e-17 || r.dz < 1e-17 || r.dt < 1e-17;
    if (missing > 0) TellMissingConditions(missing, first[0], first[1], first[2]);
    if (gasOnFaces) platform::ShowMessage("Недопустимая ошибка: расчетные ячейки на границе расчетной области");
    if (noSteps) platform::ShowMessage("Недопустимая ошибка: не заданы шаги аппроксимации: dt, dx, dy, dz");
    return missing == 0 && !gasOnFaces && !noSteps;
}

// True for the kinds that may carry condition number 0. Gas is among them, so the name is narrower
// than the meaning.
bool TRegionFiles::SolidType(std::uint8_t type) const {
    // An automaton's wall needs none: without one it is written as a solid
    // wall.
    return type == kGas || type == kWall || type == kNone || (phase_ && type == kAutomatonWall);
}

// Applies the condition rules of CheckCells to a single cell and leaves the region unchanged. A
// change to the rules in one of them has to be made in the other too.
bool TRegionFiles::LacksCondition(int i, int j, int k) const {
    const TRegionBase& r = region_;
    const std::uint8_t type = r.Pole.TypeCell(i, j, k);
    const int condition = r.Pole.NumberCondition(i, j, k);
    // A boundary cell with no gas beside becomes None: it needs none.
    if (NeedsGasBeside(type) && !GasBeside(i, j, k)) return false;
    if (!SolidType(type) && condition == 0) return true;
    return condition < 0 || condition > ConditionCount(r, type);
}

bool TRegionFiles::GasBeside(int i, int j, int k) const {
    const TRegionBase& r = region_;
    const bool threeD = r.TypeDimmensionTask == 2;
    const int nz = threeD ? r.Nz : 1;
    // The first four steps are x and y, so a flat region never looks along z.
    for (int d = 0; d < (threeD ? 6 : 4); ++d) {
        const int a = i + kSteps[d][0], b = j + kSteps[d][1], c = k + kSteps[d][2];
        // Only real cells count; the fictive layers are skipped and cannot keep a boundary cell
        // alive.
        if (a < 1 || a > r.Nx || b < 1 || b > r.Ny || c < 1 || c > nz) continue;
        if (r.Pole.TypeCell(a, b, c) == kGas) return true;
    }
    return false;
}

std::uint8_t TRegionFiles::SolverType(int i, int j, int k) const {
    const std::uint8_t type = region_.Pole.TypeCell(i, j, k);
    // Only an automaton wall without a condition is translated: beside gas it is written as a
    // plain wall, elsewhere as None. This matches what the check does to plain walls, but here the
    // region keeps its own type.
    if (!phase_ || type != kAutomatonWall || region_.Pole.NumberCondition(i, j, k) != 0) return type;
    return GasBeside(i, j, k) ? kWall : kNone;
}

std::string MissingConditionsMessage(long long cells, int x, int y, int z) {
    return std::string(kMissingConditions) + ". Без условия ячеек: " + std::to_string(cells) + ", первая (" +
           std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) +
           "). Задайте им условие в режиме редактирования «Граничные условия»; где они, показывает тип отрисовки "
           "«Ячейки без ГУ».";
}

void TRegionFiles::TellMissingConditions(long long cells, int x, int y, int z) {
    const std::string text = MissingConditionsMessage(cells, x, y, z);
    // Without a host able to show the cells there is nothing to offer, so the user gets a plain
    // message instead of a question.
    if (!host_ || !host_->CanShowCellsWithoutConditions()) {
        platform::ShowMessage(text);
        return;
    }
    if (platform::AskYesNo(text + " Показать ячейки без ГУ?")) host_->ShowCellsWithoutConditions();
}

// ---------------------------------------------------------------------------
// Calculation file

bool TRegionFiles::NeedsGasBeside(std::uint8_t type) const {
    // Outlets, inlet-outlets, openings and porosity cells are not listed, so the check keeps them
    // even with no gas beside them.
    return type == kWall || type == kSolverWall || type == kInlet || type == kThermalWall;
}

void TRegionFiles::SetCentreWhenUnset() {
    TRegionBase& r = region_;
    // One negative coordinate resets all three: (5, -1, 7) becomes (1, 1, 1). Zero counts as set.
    if (r.GlobalCenterCoordinateX < 0 || r.GlobalCenterCoordinateY < 0 || r.GlobalCenterCoordinateZ < 0)
        r.GlobalCenterCoordinateX = r.GlobalCenterCoordinateY = r.GlobalCenterCoordinateZ = 1;
}

void TRegionFiles::WriteFullConditionValues(TextWriter& f, Extended U, Extended V, Extended W, Extended E, Extended P,
                                            Extended R, bool scientific) const {
    // Total energy per unit mass: the internal part E * cv plus the kinetic part. Velocities 3, 4
    // and 0 add 12.5.
    const Extended energy = E * region_.cv + (U * U + V * V + W * W) * 0.5;
    for (const Extended v : {U, V, W, energy, P, R}) scientific ? f.WriteReal(v) : f.WriteFixed(v, 15);
}

void TRegionFiles::WriteCalculationHeader(TextWriter& f) const {
    f.WriteLine("Version");
    f.WriteInt(3);
    // The cell loops of SaveCalculationRegion run over these same sizes, so they must not change
    // between the header and the values.
    f.WriteInt(region_.Nx);
    f.WriteInt(region_.Ny);
    f.WriteInt(region_.Nz);
    WriteThermalChoice(f);
}

void TRegionFiles::WriteCalculationCellValues(TextWriter& f, int i, int j, int k) const {
    const TRegionBase& r = region_;
    // Not checked here: a negative number would turn into a huge index. The check before the save
    // guarantees that the number is in its list.
    const auto n = static_cast<std::size_t>(r.Pole.NumberCondition(i, j, k));
    auto full = [&](const std::vector<TFullCondition>& list) {
        const TFullCondition& c = list[n];
        WriteFullConditionValues(f, c.U, c.V, c.W, c.E, c.P, c.R, false);
    };
    // The number of values depends on the kind: six for a full condition, one or two for a thermal
    // wall, none for walls and None cells.
    switch (SolverType(i, j, k)) {
        case kGas:
            return full(r.SimpleConditions);
        case kInlet:
            return full(r.InletConditions);
        case kOutlet:
            return full(r.OutletConditions);
        case kInletOutlet:
            return full(r.InletOutletConditions);
        case kThermalWall:
            f.WriteFixed(r.ThermalWallConditions[n].T, 15);
            if (r.DifferAlfa) f.WriteFixed(r.ThermalWallConditions[n].alfa, 15);
            return;
        case kOpening:
            f.WriteFixed(r.OpeningConditions[n].T, 15);
            f.WriteFixed(r.OpeningConditions[n].P, 15);
            return;
        case kPorosity:
            f.WriteFixed(r.PorosityConditions[n], 15);
            return;
        default:
            return;
    }
}

void TRegionFiles::WriteCalculationParameters(TextWriter& f) {
    TRegionBase& r = region_;
    SetCentreWhenUnset();
    f.WriteInt(r.GlobalCenterCoordinateX);
    f.WriteInt(r.GlobalCenterCoordinateY);
    f.WriteInt(r.GlobalCenterCoordinateZ);
    // Writes zeros in place of undetermined steps and stores them in the region too. A save
    // through SaveCalculationRegion does not get here with undetermined steps, because the check
    // refuses them.
    if (!r.ConstantDeterm) r.dx = r.dy = r.dz = r.dt = 0;
    for (const Extended v : {r.dx, r.dy, r.dz, r.dt}) f.WriteReal(v);
    f.WriteInt(0);
    WriteConstants(f);
}

void TRegionFiles::WriteCalculationStatistics(TextWriter& f) {
    const solver::StatisticParameters s = StatisticSettings(solver::StatisticForm::Full);
    // The region takes over the setting that goes into the file, so the two agree.
    region_.GasStatistic = s.GasStatistic;
    solver::WriteStatisticSection(f, s);
}

void TRegionFiles::SaveCalculationRegion(const std::string& FileName) {
    TRegionBase& r = region_;
    // Cleared first, so that a refused check or an exception leaves the region marked as not
    // saved.
    r.CalculationRegionSaved = false;
    // Comes before the stream is opened, so a refused region leaves the old file alone.
    if (!CheckCalculationRegion()) return;
    // The file goes to its temporary file beside the target piece by
    // piece, never whole in memory; the target is replaced once complete.
    platform::AtomicFileStream out(FileName);
    // 8 MiB, the buffer size at which text is passed on to the file.
    constexpr std::size_t kPiece = std::size_t{8} << 20;
    TextWriter f;
    WriteCalculationHeader(f);
    solver::WriteColumnRuns(f, 1, r.Nx, 1, r.Ny, 1, r.Nz, [this](int i, int j, int k) { return SolverType(i, j, k); });
    // A cell's value lines depend on its type and condition alone: each pair
    // is formatted once. A pair with a value that is not finite goes to the
    // file line by line, so that the save refuses it.
    std::unordered_map<std::uint64_t, std::string> formatted;
    // No real key has all bits set: the type is one byte, so the upper half of a key is at most
    // 255. The first cell therefore always takes the lookup.
    std::uint64_t lastKey = ~std::uint64_t{0};
    // Points into the map. Elements of an unordered_map keep their address when it grows, so the
    // pointer stays valid after later inserts.
    const std::string* last = nullptr;
    for (int i = 1; i <= r.Nx; ++i)
        for (int j = 1; j <= r.Ny; ++j)
            for (int k = 1; k <= r.Nz; ++k) {
                // Type in the upper half, condition in the lower: type 3 with condition 2 gives 3
                // * 2^32 + 2. The cast to 32 bits keeps a negative number from spilling into the
                // type.
                const std::uint64_t key = static_cast<std::uint64_t>(SolverType(i, j, k)) << 32 |
                                          static_cast<std::uint32_t>(r.Pole.NumberCondition(i, j, k));
                // Runs of equal cells, common along z, reuse the last text without a map lookup.
                if (key != lastKey) {
                    auto at = formatted.find(key);
                    if (at == formatted.end()) {
                        TextWriter one;
                        WriteCalculationCellValues(one, i, j, k);
                        if (one.NonFiniteLine() != 0) {
                            WriteCalculationCellValues(f, i, j, k);
                            // Nothing is stored for this pair, and lastKey still matches the text
                            // `last` points to.
                            continue;
                        }
                        at = formatted.emplace(key, one.Text()).first;
                    }
                    lastKey = key;
                    last = &at->second;
                }
                f.Write(*last);
                if (f.Text().size() >= kPiece) f.FlushTo(out, FileName);
            }
    // Must follow the cell loop: this may still change the centre and the steps in the region.
    WriteCalculationParameters(f);
    WriteCalculationStatistics(f);
    f.FlushTo(out, FileName);
    // Only after the last flush, so an exception at any earlier point leaves the previous file in
    // place.
    out.Commit();
    r.CalculationRegionSaved = true;
}

}  // namespace editor
