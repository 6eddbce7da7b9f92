/*
 * Builds a small stepped heat region, saves it once as a calculation file and hands out fresh
 * regions loaded from it. Snapshots turn such a region into strings, so that its condition before
 * and after a load can be compared part by part. The layout goes through text into a first region,
 * whose save becomes the file that later regions start from.
 */
#include "fuzz/solver-heat/region/KnownHeatRegion.h"

#include <sstream>

#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/RegionFuzz.h"
#include "platform/Numbers.h"
#include "solver/region/StatisticParameters.h"

namespace heatfuzz {

namespace fs = std::filesystem;
using heattest::HeatProbe;
using platform::FormatScientific;

namespace {
// Lists are given by their sizes alone, so a change inside a cell or link has to show in the saved
// texts. The blanks keep neighbouring numbers apart: 1 and 12 must not read like 11 and 2.
std::string Describe(HeatProbe& r) {
    Extended l = 0, c = 0, rho = 0;
    r.GetTermalCoeffitions(l, c, rho);
    std::ostringstream s;
    s << r.GetNx() << ' ' << r.GetNy() << ' ' << r.GetNz() << ' ' << r.TypeLoad << ' ' << r.CanStep() << ' '
      << r.GetStatisticalFunction() << ' ' << r.GetUst() << ' ' << r.GetGasUstPeriod() << ' '
      << r.UnlinkedGasCells().size() << ' ' << r.GetTypeDimmensionTask() << ' ' << FormatScientific(r.Getdt()) << ' '
      << FormatScientific(r.GetTime()) << ' ' << FormatScientific(l) << ' ' << FormatScientific(c) << ' '
      << FormatScientific(rho) << ' ' << r.SectionRegime_TypeSection << ' ' << r.SectionRegime_SectionNum << ' '
      << r.Cells.size() << ' ' << r.SimpleCells.size() << ' ' << r.HardLinks.size() << ' ' << r.OutletLinks.size()
      << ' ' << r.AdhesLinks.size() << ' ' << r.ContainerLinks.size() << ' ' << r.GetNumberGasStatisticSteps();
    return s.str();
}

// Kept apart from Describe's string so that ForgetInexact can blank these values alone.
std::string Coefficients(const HeatProbe& r) {
    std::string s;
    for (const Extended v :
         {r.GetATemperature(), r.Get_c_cf(), r.Get_ax_cf(), r.Get_bx_cf(), r.Get_cx_cf(), r.Get_q_compl()})
        s += FormatScientific(v) + ' ';
    return s;
}

// The file holds one plain step followed by three with statistics recorded.
void BuildKnownFile(const fs::path& path) {
    HeatProbe r;
    heattest::LoadText(r, heattest::HeatRegionText(KnownLayout()), (path.parent_path() / "known-base.tpd").string());
    r.Step();
    RecordStatistics(r, 2, 1, 3);
    r.Save(path.string());
}
}  // namespace

heattest::HeatRegionLayout KnownLayout() {
    // A 3 x 2 x 2 body, as small as holds the probes: heat flows in on the
    // left, is exchanged on the right, one wall is held at a fixed
    // temperature.
    heattest::HeatRegionLayout s = heattest::ShelledBody(3, 2, 2);
    const auto shell = s.type;
    const int right = s.nx;
    // The shell's function is captured by value because s.type is being replaced; cells other than
    // these three still get its answer.
    s.type = [shell, right](int i, int j, int k) {
        if (i == 1 && j == 3 && k == 2) return 4;
        if (i == right && j == 3 && k == 2) return 6;
        if (i == 3 && j == 1 && k == 3) return 5;
        return shell(i, j, k);
    };
    // The fixed-temperature cell (3, 1, 3) gets 300 + 30 + 1 + 1.5 = 332.5.
    s.value = [right](int i, int j, int k) {
        if (i == 1) return Extended(2000);
        if (i == right) return Extended(280);
        return Extended(300 + 10 * i + j + 0.5L * k);
    };
    s.alfa = [](int, int, int) { return Extended(25); };
    s.dt = 0.05L;
    return s;
}

void RecordStatistics(HeatProbe& r, int probe, int period, int steps) {
    fuzzsupport::RecordStatistics(r, {.k = 2, .kTop = 3, .second = solver::kQuantityV, .watchR = false}, probe, period,
                                  steps);
}

const fs::path& KnownFile() {
    static const fs::path path = fuzzsupport::BuildKnownFile("known.tpd", BuildKnownFile);
    return path;
}

std::unique_ptr<HeatProbe> KnownRegion(int steps) { return fuzzsupport::LoadKnown<HeatProbe>(KnownFile(), steps); }

Snapshot Take(HeatProbe& r) {
    Snapshot s;
    // Read before TakeSaves saves the region, so that nothing a save does can show in this part or
    // in the state.
    s.statisticParameters =
        fuzzsupport::FileOrMissing(fuzzsupport::EnterWorkFolder() / solver::kStatisticParametersFile);
    s.state = Describe(r);
    s.coefficients = Coefficients(r);
    fuzzsupport::TakeSaves(r, [&] { return r.FieldFileText(true, false, false, false, false); }, s);
    return s;
}

void RequireSame(const Snapshot& before, const Snapshot& after, const std::string& what) {
    fuzzsupport::RequireSameSnapshot(before, after, what, {{"the coefficients", &Snapshot::coefficients}});
}

}  // namespace heatfuzz
