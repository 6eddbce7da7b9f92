/*
 * Builds test regions through the editor's region model and renders a region as text, so that two
 * states can be compared as strings. Work starts with NewRegion, after which conditions are added
 * and cells painted. An Add function returns the number of the condition it appended and Paint
 * stores that number in a cell, so a condition is added before the cells that use it. KnownRegion
 * runs this whole sequence, and Snapshot reads a region back together with the statistics settings
 * file.
 */
#include "tests/editor/region/EditorFilesFixtures.h"

#include "editor/region/EditorConditionLists.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "solver/region/LPMRegionCell.h"

namespace editortest {

using editor::TConditionLists;
using editor::TRegionBase;
using editor::TRegionCell;

void NewRegion(TRegionBase& r, int nx, int ny, int nz) {
    r.CreateRegion(nx, ny, nz, editor::kShellRegion, editor::kGasCell, 0.01, 0.01, 0.01, 1e-6);
    r.TypeTask = 1;
}

// Neither the type nor the number is checked here, so a test can point a cell at a condition no
// list holds. Leaving out the condition stores 0, the default entry, so repainting also drops the
// number a cell had.
void Paint(TRegionBase& r, int i, int j, int k, int type, int condition) {
    r.Pole.TypeCell(i, j, k) = static_cast<std::uint8_t>(type);
    r.Pole.NumberCondition(i, j, k) = condition;
}

void PaintBox(TRegionBase& r, int i1, int i2, int j1, int j2, int k1, int k2, int type, int condition) {
    for (int i = i1; i <= i2; ++i)
        for (int j = j1; j <= j2; ++j)
            for (int k = k1; k <= k2; ++k) Paint(r, i, j, k, type, condition);
}

// The temperature goes into the field E, which is why tests compare E with values such as 288.
editor::TFullCondition Full(Extended U, Extended V, Extended W, Extended T, Extended P, Extended R) {
    editor::TFullCondition c;
    c.U = U, c.V = V, c.W = W, c.E = T, c.P = P, c.R = R;
    return c;
}

namespace {
// Appends to a kind's list through a one-entry list of the values.
template <class Set>
int Add(TRegionBase& r, int kind, const std::string& name, Set set) {
    TConditionLists l = editor::ConditionListsOf(r);
    TConditionLists one;
    // Each kind is cut back to its entry 0, so the value that set pushes lands at index 1, where
    // numbered conditions begin.
    for (int kd = 0; kd < editor::kConditionKinds; ++kd) one.Trim(kd, 0);
    set(one);
    // The reference lets the increment below raise the kind's own count. Trimming to the count
    // comes first, so that the new entry sits at the number returned.
    int& count = l.Count(kind);
    l.Trim(kind, count);
    l.Append(kind, one, 1);
    ++count;
    if (!name.empty()) {
        const editor::NameList names = l.Names(kind);
        // Names are numbered from 1 behind entry 0, hence the + 1. Each name stores its
        // condition's number because the two lists can drift apart: after one named and one
        // unnamed condition, the next named one is name 2 but condition 3.
        names.list->resize(static_cast<std::size_t>(*names.count) + 1);
        names.list->push_back({name, count});
        ++*names.count;
    }
    // Copied out before the move, since count refers into l.
    const int number = count;
    editor::TakeConditionLists(r, std::move(l));
    return number;
}
}  // namespace

// The value goes into all four lists of full conditions, so one lambda serves whichever of these
// kinds is passed.
int AddFull(TRegionBase& r, int kind, const editor::TFullCondition& c, const std::string& name) {
    return Add(r, kind, name, [&](TConditionLists& one) {
        for (auto* list : {&one.SimpleConditions, &one.InletConditions, &one.OutletConditions,
                           &one.InletOutletConditions})
            list->push_back(c);
    });
}

int AddThermalWall(TRegionBase& r, Extended T, Extended alfa, const std::string& name) {
    return Add(r, editor::kThermalWallKind, name,
               [&](TConditionLists& one) { one.ThermalWallConditions.push_back({T, alfa}); });
}

int AddOpening(TRegionBase& r, Extended T, Extended P, const std::string& name) {
    return Add(r, editor::kOpeningKind, name, [&](TConditionLists& one) { one.OpeningConditions.push_back({T, P}); });
}

int AddPorosity(TRegionBase& r, Extended value, const std::string& name) {
    return Add(r, editor::kPorosityKind, name, [&](TConditionLists& one) { one.PorosityConditions.push_back(value); });
}

void KnownRegion(TRegionBase& r, bool differAlfa) {
    NewRegion(r, 6, 5, 4);
    r.dx = r.dy = r.dz = 0.002;
    r.dt = 2e-7;
    r.DifferAlfa = differAlfa;
    // For a region that is not a TRegionCell the cast gives null and the phase is left out.
    if (auto* automaton = dynamic_cast<TRegionCell*>(&r)) automaton->FirstPhase = false;
    r.GlobalCenterCoordinateX = 2, r.GlobalCenterCoordinateY = 3, r.GlobalCenterCoordinateZ = 2;
    // Later paints overwrite earlier ones, so their order matters. Walls fill all 120 cells, gas
    // takes the inner 4 × 3 × 2 = 24, then 12 of these get the warm condition, one gets fast and
    // 11 stay on entry 0.
    PaintBox(r, 1, 6, 1, 5, 1, 4, 1);
    PaintBox(r, 2, 5, 2, 4, 2, 3, 0);
    const int warm = AddFull(r, editor::kSimpleKind, Full(0, 0, 0, 300, 101325, 1.2), "тёплый газ");
    const int fast = AddFull(r, editor::kSimpleKind, Full(5, 0, 0, 290, 101000, 1.21), "fast");
    PaintBox(r, 2, 3, 2, 4, 2, 3, 0, warm);
    Paint(r, 5, 4, 3, 0, fast);
    Paint(r, 1, 3, 2, 4, AddFull(r, editor::kInletKind, Full(10, 0, 0, 310, 102000, 1.3), "вход"));
    Paint(r, 6, 3, 2, 6, AddFull(r, editor::kOutletKind, Full(0, 0, 0, 288, 101320, 1.225), "выход"));
    Paint(r, 6, 3, 3, 7, AddFull(r, editor::kInletOutletKind, Full(1, 2, 3, 295, 101500, 1.22), "пара"));
    const int hot = AddThermalWall(r, 400, 25, "горячая стенка");
    // These are 4 × 3 = 12 wall cells in the layer k = 1, right below the gas; a test that counts
    // thermal wall values relies on that number.
    PaintBox(r, 2, 5, 2, 4, 1, 1, 5, hot);
    Paint(r, 3, 5, 2, 8, AddOpening(r, 280, 100000, "отверстие"));
    Paint(r, 4, 3, 4, 9, AddPorosity(r, 0.4, "пористость"));
    r.SimpleConditions.front() = Full(0, 0, 0, 293, 101300, 1.2);
}

solver::StatisticParameters KnownStatistics() {
    solver::StatisticParameters s;
    s.GasStatistic = true;
    s.GasStatisticPeriod = 10;
    for (const solver::GasQuantity q : {solver::kQuantityT, solver::kQuantityP}) {
        solver::GasProbeSettings& g = s.Gas[q];
        g.STCWriteGas = g.STCWriteGasVolume = true;
        g.STCNumGasPoint = 2;
        g.STCGasPoints = {{}, {2, 2, 2}, {4, 3, 3}};
        g.STCNumGasVolume = 1;
        // Entry 0 is a placeholder that the count leaves out. The bounds are pairs for i, j and k,
        // here 2..5 × 2..4 × 2..3, which is exactly the gas box of KnownRegion.
        g.STCGasVolumes = {{}, {2, 5, 2, 4, 2, 3}};
    }
    s.Gas[solver::kQuantityV].STCWriteGas = true;
    s.SolidStatistic = true;
    s.SolidStatisticPeriod = 7;
    return s;
}

std::string Snapshot(const editor::TRegionFiles& files) {
    const TRegionBase& r = files.Region();
    // The automaton's phase, where the region has one.
    const auto* automaton = dynamic_cast<const TRegionCell*>(&r);
    platform::TextWriter f;
    for (const int v : {r.Nx, r.Ny, r.Nz, r.TypeDimmensionTask, r.GlobalCenterCoordinateX, r.GlobalCenterCoordinateY,
                        r.GlobalCenterCoordinateZ, r.TypeLoad, static_cast<int>(r.TypeTask)})
        f.WriteInt(v);
    for (const bool b : {automaton && automaton->FirstPhase, r.GasStatistic, r.CalculationRegionSaved, r.DifferAlfa, r.ConstantDeterm,
                         r.LoadedDevisionBoundaries})
        f.WriteBoolLine(b);
    for (const Extended v : {r.dx, r.dy, r.dz, r.dt, r.Alfa, r.D, r.cv, r.cp}) f.WriteReal(v);
    for (int i = 1; i <= r.Nx; ++i)
        for (int j = 1; j <= r.Ny; ++j)
            for (int k = 1; k <= r.Nz; ++k) f.WriteLine(std::to_string(r.Pole.TypeCell(i, j, k)) + " " +
                                                        std::to_string(r.Pole.NumberCondition(i, j, k)));
    TConditionLists l = editor::ConditionListsOf(r);
    for (int kind = 0; kind < editor::kConditionKinds; ++kind) {
        f.WriteInt(l.Count(kind));
        // The loop starts at 0 and includes the last held entry, so a change to the default
        // condition shows up as well.
        for (int n = 0; n <= l.Held(kind); ++n) l.WriteEntry(f, kind, n, true);
        const editor::NameList names = l.Names(kind);
        f.WriteInt(*names.count);
        for (const editor::TConditionName& name : *names.list) f.WriteLine(name.Name + " " + std::to_string(name.NumberCondition));
    }
    for (const int v : {r.DevX, r.DevY, r.DevZ}) f.WriteInt(v);
    for (const common::TprocCoord& b : r.ProcCoordinates)
        for (const int v : {b.i1, b.i2, b.j1, b.j2, b.k1, b.k2}) f.WriteInt(v);
    // An absent file gets its own text, so creating or deleting the settings file changes the
    // snapshot too.
    std::string settings = "<missing>";
    try {
        settings = platform::ReadFileBytes(solver::kStatisticParametersFile);
    } catch (const platform::IOError&) {}
    return f.Text() + "StatisticParameters.txt:\r\n" + settings;
}

void HostProbe::SetFullStatisticParameters() {
    ++fullStatisticCalls;
    if (full) solver::SaveStatisticParametersFile(solver::kStatisticParametersFile, *full, solver::StatisticForm::Full);
}

}  // namespace editortest
