#pragma once
// The heat region the heat fuzz targets load into: a small body in a shell
// of insulated walls with a heat-flow, a fixed-temperature and a
// heat-exchange cell, stepped, with statistics and the steady-state monitor,
// saved once as "known.tpd" in the working folder. A load that fails must
// leave every part of it a user can see or save as it was.
#include <filesystem>
#include <memory>
#include <string>

#include "tests/solver-heat/region/HeatTestSupport.h"

namespace heatfuzz {

// The layout of the known region, as the heat tests write it.
heattest::HeatRegionLayout KnownLayout();

// Switches statistics (probe cells and boxes from `probe` on, T and the
// flux) and the steady-state monitor on and records `steps` steps, so that
// a save writes both sections. The known region takes probe 2, period 1,
// three steps; seeds take others.
void RecordStatistics(heattest::HeatProbe& r, int probe, int period, int steps);

// Writes the known calculation file on first use and returns its path.
const std::filesystem::path& KnownFile();

// A new region loaded from the known file and stepped `steps` times.
std::unique_ptr<heattest::HeatProbe> KnownRegion(int steps = 0);

// What a user sees and saves of a heat region: the calculation file it
// writes, its text export and field file, its statistics file, the
// statistics settings file of the working folder, what the window reads
// through the facade, and the scheme's coefficients worked out from the
// constants.
struct Snapshot {
    std::string save, text, field, statisticFile, statisticParameters, state, coefficients;
    bool operator==(const Snapshot&) const = default;
};
// Taking one saves the region; the known region saves the same bytes every
// time.
Snapshot Take(heattest::HeatProbe& r);

// Fails naming the first part that differs.
void RequireSame(const Snapshot& before, const Snapshot& after, const std::string& what);

// The heat region kind of fuzz/support/RegionFuzz.h.
struct HeatRegion {
    using Probe = heattest::HeatProbe;
    using Snapshot = heatfuzz::Snapshot;
    static constexpr const char* kKind = "heat ";
    static constexpr const char* kExtension = "tpd";
    static std::unique_ptr<Probe> Known(int steps) { return KnownRegion(steps); }
    static Snapshot Take(Probe& r) { return heatfuzz::Take(r); }
    static void RequireSame(const Snapshot& a, const Snapshot& b, const std::string& what) {
        heatfuzz::RequireSame(a, b, what);
    }
    // Not the scheme's coefficients: a file may give dx, dt and the
    // constants to more than the 15 digits a save keeps, and they are
    // worked out from those.
    static void ForgetInexact(Snapshot& s) { s.coefficients = {}; }
    // A region that loaded steps without fault.
    static void AfterReload(Probe& r) {
        if (r.CanStep()) r.Step();
    }
    // Heat fields are 3-D, and the temperatures a field holds are the
    // ones it saves.
    static constexpr bool kShiftLayers = true, kFieldReadsBack = true;
};

}  // namespace heatfuzz
