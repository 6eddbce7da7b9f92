/*
 * Supplies the reference region that the gas targets load their input into, and the means to tell
 * whether it changed. The reference is built and saved once per process; each request then loads a
 * new object from that file, so changes to one object do not carry over to the next. A snapshot
 * turns a region into strings, which are compared afterwards.
 */
#include "fuzz/solver/region/KnownRegion.h"

#include <sstream>

#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/RegionFuzz.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace regionfuzz {

namespace fs = std::filesystem;
using regiontest::RegionProbe;

namespace {
// Spaces keep neighbouring counts apart: 1 and 12 would otherwise read the same as 11 and 2.
std::string Describe(RegionProbe& r) {
    std::ostringstream s;
    s << r.GetNx() << ' ' << r.GetNy() << ' ' << r.GetNz() << ' ' << r.TypeLoad << ' ' << r.CanStep() << ' '
      << r.GetOveraging() << ' ' << r.GetStatisticalFunction() << ' ' << r.GetUst() << ' ' << r.GetGasUstPeriod() << ' '
      << r.UnlinkedGasCells().size() << ' ' << r.GetTypeDimmensionTask() << ' ' << platform::FormatScientific(r.Getdt())
      << ' ' << platform::FormatScientific(r.GetTime()) << ' ' << r.SectionRegime_TypeSection << ' '
      << r.SectionRegime_SectionNum << ' ' << r.Cells.size() << ' ' << r.SimpleCells.size() << ' ' << r.HardLinks.size()
      << ' ' << r.OutletLinks.size() << ' ' << r.AdhesLinks.size() << ' ' << r.NumberGasStatisticSteps;
    return s.str();
}

void BuildKnownFile(const fs::path& path) {
    // A shell of adhesion walls round 4 x 3 cells of gas (as few as hold the
    // probes), an inlet on the left, an outlet on the right and a heat wall
    // inside.
    regiontest::Grid g = regiontest::ShellGrid(6, 5, 1);
    g(1, 3, 1) = 4;
    g(1, 4, 1) = 4;
    g(6, 3, 1) = 6;
    g(5, 2, 1) = 5;
    const std::string base = (fs::path(path).parent_path() / "known-base.lpd").string();
    fuzzsupport::WriteText(base, regiontest::RegionFile(g));
    RegionProbe r;
    r.Load(base);
    RecordStatistics(r, 2, 1, 3);
    r.Save(path.string());
}
}  // namespace

void RecordStatistics(RegionProbe& r, int probe, int period, int steps) {
    fuzzsupport::RecordStatistics(r, {.k = 1, .kTop = 1, .second = solver::kQuantityR, .watchR = true}, probe, period,
                                  steps);
}

const fs::path& KnownFile() {
    // The static's initialiser runs on the first call only; later calls return the stored path.
    static const fs::path path = fuzzsupport::BuildKnownFile("known.lpd", BuildKnownFile);
    return path;
}

std::unique_ptr<RegionProbe> KnownRegion(int steps) { return fuzzsupport::LoadKnown<RegionProbe>(KnownFile(), steps); }

Snapshot Take(RegionProbe& r) {
    Snapshot s;
    // Read before TakeSaves, as is the state: a save can alter the region's statistics settings,
    // and the snapshot would then show the save's effect instead of the load's.
    s.statisticParameters =
        fuzzsupport::FileOrMissing(fuzzsupport::EnterWorkFolder() / solver::kStatisticParametersFile);
    s.state = Describe(r);
    fuzzsupport::TakeSaves(r, [&] { return r.FieldFileText(true, true, true, true, false); }, s);
    return s;
}

void RequireSame(const Snapshot& before, const Snapshot& after, const std::string& what) {
    fuzzsupport::RequireSameSnapshot(before, after, what);
}

}  // namespace regionfuzz
