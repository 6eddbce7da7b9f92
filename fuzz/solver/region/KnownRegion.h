#pragma once
// The region the region fuzz targets load into: a small region with inlet,
// outlet, gas under way, statistics with probes and the steady-state
// monitor, saved once as "known.lpd" in the working folder. A load that
// fails must leave every part of it a user can see or save as it was.
#include <filesystem>
#include <memory>
#include <string>

#include "tests/solver/region/RegionTestSupport.h"

namespace regionfuzz {

// Writes the known calculation file on first use and returns its path.
const std::filesystem::path& KnownFile();

// Switches statistics (probe cells and boxes from `probe` on) and the
// steady-state monitor on and records `steps` steps, so that a save writes
// both sections. The known region takes probe 2, period 1, three steps; seeds
// take others, so that a seed's sections differ from the known region's.
void RecordStatistics(regiontest::RegionProbe& r, int probe, int period, int steps);

// A new region loaded from the known file and stepped `steps` times.
std::unique_ptr<regiontest::RegionProbe> KnownRegion(int steps = 0);

// What a user sees and saves of a region: the calculation file it writes,
// its text export and field file, the statistics settings file of the
// working folder, and what the window reads through the facade.
struct Snapshot {
    std::string save, text, field, statisticFile, statisticParameters, state;
    bool operator==(const Snapshot&) const = default;
};
// Taking one saves the region, which brings its statistics settings in line
// with the file; the known region saves the same bytes every time.
Snapshot Take(regiontest::RegionProbe& r);

// Fails naming the first part that differs.
void RequireSame(const Snapshot& before, const Snapshot& after, const std::string& what);

// The gas region kind of fuzz/support/RegionFuzz.h.
struct GasRegion {
    using Probe = regiontest::RegionProbe;
    using Snapshot = regionfuzz::Snapshot;
    static constexpr const char* kKind = "";
    static constexpr const char* kExtension = "lpd";
    static std::unique_ptr<Probe> Known(int steps) { return KnownRegion(steps); }
    static Snapshot Take(Probe& r) { return regionfuzz::Take(r); }
    static void RequireSame(const Snapshot& a, const Snapshot& b, const std::string& what) {
        regionfuzz::RequireSame(a, b, what);
    }
    // Not the field file: its temperatures are worked out from energies
    // that a file may give to more than the 15 decimals a save keeps.
    static void ForgetInexact(Snapshot& s) { s.field = {}; }
    static void AfterReload(Probe&) {}
    // The known gas region is one layer deep; its temperatures, worked out from
    // energies, need not read back to the same bytes.
    static constexpr bool kShiftLayers = false, kFieldReadsBack = false;
};

}  // namespace regionfuzz
