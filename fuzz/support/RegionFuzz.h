#pragma once
// What the gas and heat region targets share. A region kind K names its
// probe and snapshot and gives:
//   K::Known(steps)   a new region loaded from the known file, stepped;
//   K::Take(r)        the snapshot of what a user sees and saves of r;
//   K::RequireSame    fails naming the first part of two snapshots that differ;
//   K::kKind          "" or "heat ", put into the messages;
//   K::kExtension     the extension of its calculation files.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "platform/TextFile.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/region/StatisticParameters.h"

namespace fuzzsupport {

// Where a region kind's statistics probes lie: the layer of the probe cells,
// the top layer of the probe box, the second quantity written besides T and
// whether the steady-state monitor watches the density too.
struct ProbeLayout {
    int k = 1, kTop = 1;
    solver::GasQuantity second = solver::kQuantityR;
    bool watchR = false;
};

// Switches statistics (probe cells and boxes from `probe` on) and the
// steady-state monitor on and records `steps` steps, so that a save writes
// both sections.
template <class Probe>
void RecordStatistics(Probe& r, const ProbeLayout& l, int probe, int period, int steps) {
    const int a = probe, b = probe + 1;
    solver::StatisticParameters s;
    s.GasStatistic = true;
    s.GasStatisticPeriod = period;
    for (const solver::GasQuantity q : {solver::kQuantityT, l.second}) {
        solver::GasProbeSettings& p = s.Gas[q];
        p.STCWriteGas = true;
        p.STCWriteGasVolume = q == solver::kQuantityT;
        p.STCNumGasPoint = p.STCWriteGasVolume ? 2 : 0;
        p.STCNumGasVolume = p.STCWriteGasVolume ? 1 : 0;
        p.STCGasPoints = {{}, {a, a, l.k}, {b, b, l.k}};
        p.STCGasVolumes = {{}, {a, a, l.k, b, b, l.kTop}};
    }
    r.SetStatisticSettings(s);
    r.SetUstanovlParameters(true, true, false, l.watchR, false, period, 1);
    for (int n = 0; n < steps; ++n) {
        r.Step();
        r.IncNumberGasStatisticSteps();
        r.STCSetWriteGasT();
        r.STCSetWriteGas(l.second);
        r.STCSetWriteGasPointsT(1, a, a, l.k);
        r.STCSetWriteGasPointsT(2, b, b, l.k);
        r.STCSetWriteGasVolumesT(1, a, a, l.k, b, b, l.kTop);
        r.GasCalculateUstanovlValue();
    }
}

// Builds the known calculation file `name` in the working folder with
// `build` and returns its path.
template <class Build>
std::filesystem::path BuildKnownFile(const char* name, Build build) {
    const std::filesystem::path p = EnterWorkFolder() / name;
    build(p);
    return p;
}

// A new region of type Probe loaded from `file` and stepped `steps` times.
template <class Probe>
std::unique_ptr<Probe> LoadKnown(const std::filesystem::path& file, int steps) {
    auto r = std::make_unique<Probe>();
    r->Load(file.string());
    for (int n = 0; n < steps; ++n) r->Step();
    return r;
}

// What a save of `name` writes, as the bytes the file would hold. A save
// that would be refused (a value not finite) fails the input: every region
// a user holds can be saved.
inline std::string SavedBytes(const platform::TextWriter& w, const char* name) {
    if (w.NonFiniteLine() != 0)
        Fail(std::string("the ") + name + " would not be written: line " + std::to_string(w.NonFiniteLine()) +
             " is not finite");
    return w.Text();
}

// Keeps in the snapshot what r's saves write, in the order the window saves:
// calculation file, text export, field file (by `fieldText()`), statistics
// file. Made in memory: the bytes are those of the files, without the files.
template <class Snapshot, class Probe, class FieldText>
void TakeSaves(Probe& r, FieldText fieldText, Snapshot& s) {
    s.save = SavedBytes(r.CalculationFileText(), "calculation file");
    s.text = SavedBytes(r.TextExportText(), "text export");
    s.field = SavedBytes(fieldText(), "field file");
    s.statisticFile = SavedBytes(r.StatisticFileText(), "statistics file");
}

// Fails naming the first part of two snapshots that differs: the statistics
// settings file, the state, the `shown` parts, then the saved files. The
// state and the `shown` parts are printed too.
template <class Snapshot>
void RequireSameSnapshot(const Snapshot& before, const Snapshot& after, const std::string& what,
                         const std::vector<std::pair<const char*, const std::string Snapshot::*>>& shown = {}) {
    using Part = std::pair<const char*, const std::string Snapshot::*>;
    std::vector<Part> parts = {{"StatisticParameters.txt", &Snapshot::statisticParameters},
                               {"the state", &Snapshot::state}};
    parts.insert(parts.end(), shown.begin(), shown.end());
    parts.insert(parts.end(), {{"the saved calculation file", &Snapshot::save},
                               {"the text export", &Snapshot::text},
                               {"the saved field file", &Snapshot::field},
                               {"the saved statistics file", &Snapshot::statisticFile}});
    for (std::size_t n = 0; n < parts.size(); ++n) {
        const auto& [name, part] = parts[n];
        if (before.*part == after.*part) continue;
        const bool print = n >= 1 && n < 2 + shown.size();
        Fail(what + " changed " + name + (print ? ": " + before.*part + " -> " + after.*part : ""));
    }
}

// The known region stepped `Steps` times for one input. Loading the known
// file cost more than reading most inputs; a region that a refused load was
// just shown to leave as it was (its snapshot equals Before) goes back with
// Keep and serves the next input.
template <class K, int Steps>
std::unique_ptr<typename K::Probe>& Spare() {
    static std::unique_ptr<typename K::Probe> spare;
    return spare;
}
template <class K, int Steps>
std::unique_ptr<typename K::Probe> KnownForInput() {
    auto& spare = Spare<K, Steps>();
    return spare ? std::move(spare) : K::Known(Steps);
}
template <class K, int Steps>
void Keep(std::unique_ptr<typename K::Probe> region) {
    Spare<K, Steps>() = std::move(region);
}

// The snapshot of the known region stepped `Steps` times, taken once; two
// saves of it must agree.
template <class K, int Steps = 0>
const typename K::Snapshot& Before() {
    static const typename K::Snapshot before = [] {
        auto r = K::Known(Steps);
        typename K::Snapshot first = K::Take(*r);
        K::RequireSame(first, K::Take(*r), std::string("a second save of the known ") + K::kKind + "region");
        return first;
    }();
    return before;
}

// A calculation file read into the known region. A refused file must leave
// that region as it was; a file that loads must hold only finite numbers
// and, once saved, load again and save the same bytes, but for the parts
// K::ForgetInexact clears.
template <class K>
void RegionFileInput(const std::uint8_t* data, std::size_t size) {
    const std::string ext = K::kExtension;
    const std::string kind = K::kKind;
    const auto input = WriteInput("input." + ext, data, size).string();
    auto region = KnownForInput<K, 0>();
    if (Refused([&] { region->Load(input); })) {
        K::RequireSame(Before<K>(), K::Take(*region), "a refused " + kind + "calculation file");
        Keep<K, 0>(std::move(region));
        return;
    }
    const auto saved = (EnterWorkFolder() / ("resaved." + ext)).string();
    region->Save(saved);
    typename K::Probe again;
    if (Refused([&] { again.Load(saved); })) Fail("a loaded " + kind + "calculation file, saved again, is refused");
    auto saved1 = K::Take(*region), saved2 = K::Take(again);
    Require(WritesOnlyFiniteNumbers(saved1.save) && WritesOnlyFiniteNumbers(saved1.field),
            "a loaded " + kind + "region holds a number that is not finite");
    K::ForgetInexact(saved1);
    K::ForgetInexact(saved2);
    K::RequireSame(saved1, saved2, "a loaded " + kind + "region saved and loaded again");
    K::AfterReload(again);
}

// A section file read for viewing into the known region stepped `Steps`
// times. A refused section leaves the region as it was.
template <class K, int Steps>
void SectionFileInput(const std::uint8_t* data, std::size_t size) {
    const std::string kind = K::kKind;
    const auto input = WriteInput("input.sct", data, size).string();
    auto region = KnownForInput<K, Steps>();
    solver::DrawFlags flags;
    if (Refused([&] { region->LoadSection(input, flags); })) {
        K::RequireSame(Before<K, Steps>(), K::Take(*region), "a refused " + kind + "section");
        Keep<K, Steps>(std::move(region));
    } else
        Require(!region->CanStep(), "a viewed " + kind + "section can be stepped");
}

// A field file read as the window reads it: into the known region stepped
// `Steps` times, in place and shifted as the user may shift a field that
// does not fit (across layers too when K::kShiftLayers), and for viewing
// into a region of its own. A refused field (or one that does not fit,
// answers 2 or 3) leaves the region as it was: the refused loads go into one
// region, checked once for the input. When K::kFieldReadsBack, a field that
// loads, saved and read into the region again, gives the same region.
template <class K, int Steps>
void FieldFileInput(const std::uint8_t* data, std::size_t size) {
    const std::string kind = K::kKind;
    const auto input = WriteInput("input.fld", data, size).string();
    const int layer = K::kShiftLayers ? static_cast<int>(size / 25 % 3) - 1 : 0;
    const int shifts[][3] = {{0, 0, 0}, {static_cast<int>(size % 5) - 2, static_cast<int>(size / 5 % 5) - 2, layer}};
    std::unique_ptr<typename K::Probe> refusedInto;
    std::string refusals;
    auto next = [&] { return refusedInto ? std::move(refusedInto) : KnownForInput<K, Steps>(); };
    auto refused = [&](std::unique_ptr<typename K::Probe> region, const std::string& how) {
        refusals += (refusals.empty() ? "" : ", ") + how;
        refusedInto = std::move(region);
    };
    for (const auto& shift : shifts) {
        auto region = next();
        std::uint8_t answer = 0;
        if (Refused([&] { answer = region->LoadField(input, shift[0], shift[1], shift[2]); }) || answer != 1) {
            refused(std::move(region), "shifted by " + std::to_string(shift[0]) + " " + std::to_string(shift[1]) +
                                           " " + std::to_string(shift[2]));
            continue;
        }
        Require(region->CanStep(), "a field loaded into the " + kind + "region leaves it unable to step");
        // Every file the window saves can be written (the snapshot fails
        // on a value that is not finite).
        [[maybe_unused]] const auto loaded = K::Take(*region);
        if constexpr (K::kFieldReadsBack) {
            const auto saved = (EnterWorkFolder() / "resaved.fld").string();
            region->SaveField(saved, true, false, false, false, false);
            auto again = K::Known(Steps);
            std::uint8_t answerAgain = 0;
            if (Refused([&] { answerAgain = again->LoadField(saved, 0, 0, 0); }) || answerAgain != 1)
                Fail("a loaded " + kind + "field, saved again, is refused");
            Require(WritesOnlyFiniteNumbers(loaded.save) && WritesOnlyFiniteNumbers(loaded.field),
                    "a " + kind + "field loaded a number that is not finite");
            K::RequireSame(loaded, K::Take(*again), "a " + kind + "field loaded, saved and loaded again");
            region->Step();
        }
    }
    auto region = next();
    solver::DrawFlags flags;
    if (Refused([&] { region->LoadFieldForView(input, flags); }))
        refused(std::move(region), "for viewing");
    else
        Require(!region->CanStep(), "a viewed " + kind + "field can be stepped");
    if (!refusedInto) return;
    K::RequireSame(Before<K, Steps>(), K::Take(*refusedInto),
                   "a field refused for the " + kind + "region (" + refusals + ")");
    Keep<K, Steps>(std::move(refusedInto));
}

// A statistics data file (.dsc) loaded into the known region, as the
// window's "load statistics data" does. A refused file (not a statistics
// file, told by a message alone, or damaged) leaves the region and the
// statistics settings file as they were; a file that loads must, once saved,
// load again and give the same region.
template <class K>
void StatisticsFileInput(const std::uint8_t* data, std::size_t size) {
    const std::string kind = K::kKind;
    const auto input = WriteInput("input.dsc", data, size).string();
    auto region = KnownForInput<K, 0>();
    const std::size_t messages = MessageCount();
    if (Refused([&] { region->LoadExternalDataStatistic(input); }) || MessageCount() != messages) {
        K::RequireSame(Before<K>(), K::Take(*region), "a refused " + kind + "statistics file");
        Keep<K, 0>(std::move(region));
        return;
    }
    const auto saved = (EnterWorkFolder() / "resaved.dsc").string();
    region->SaveExternalDataStatistic(saved);
    auto again = K::Known(0);
    const std::size_t before = MessageCount();
    if (Refused([&] { again->LoadExternalDataStatistic(saved); }) || MessageCount() != before)
        Fail("a loaded " + kind + "statistics file, saved again, is refused");
    K::RequireSame(K::Take(*region), K::Take(*again), "a loaded " + kind + "statistics file saved and loaded again");
}

// Statistics settings as the window loads them (.stc and
// StatisticParameters.txt in full form, into its settings), the short form
// the region reads from the working folder, and the full form a save of the
// region reads there. A refused file leaves the settings, and the region, as
// they were; what is read is written and read back the same; a region saved
// with the file in place opens again.
// The window's settings a settings file is loaded into.
inline solver::StatisticParameters KnownStatisticSettings() {
    solver::StatisticParameters s;
    s.GasStatistic = true;
    s.GasStatisticPeriod = 5;
    s.Gas[solver::kQuantityV].STCWriteGas = true;
    s.Gas[solver::kQuantityV].STCWriteGasVolume = true;
    s.Gas[solver::kQuantityV].STCNumGasPoint = 1;
    s.Gas[solver::kQuantityV].STCGasPoints = {{}, {2, 3, 1}};
    s.NonWriteGasT = true;
    s.PeriodNonWriteGasT = 7;
    return s;
}

template <class K>
void StatisticParametersInput(const std::uint8_t* data, std::size_t size) {
    const solver::StatisticParameters known = KnownStatisticSettings();
    const std::string kind = K::kKind;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path input = WriteInput("input.stc", data, size);
    for (const solver::StatisticForm form : {solver::StatisticForm::Full, solver::StatisticForm::Short}) {
        solver::StatisticParameters s = known;
        if (Refused([&] { solver::LoadStatisticParametersFile(input, s, form); })) {
            Require(s == known, "a refused statistics settings file changed the settings");
            continue;
        }
        const std::string text = solver::StatisticParametersText(s, form);
        solver::StatisticParameters again = known;
        platform::TextReader reader = platform::TextReader::FromText(text, "again");
        if (Refused([&] { solver::ReadStatisticParameters(reader, again, form); }))
            Fail("statistics settings, written again, are refused");
        Require(solver::StatisticParametersText(again, form) == text, "statistics settings read back differ");
    }

    // The region reads the short form the window wrote into the working folder.
    const std::filesystem::path settingsFile = EnterWorkFolder() / solver::kStatisticParametersFile;
    auto region = KnownForInput<K, 0>();
    WriteText(settingsFile, bytes);
    if (Refused([&] { region->LoadStatisticParameters(); })) {
        WriteText(settingsFile, Before<K>().statisticParameters);
        K::RequireSame(Before<K>(), K::Take(*region), "a refused short " + kind + "statistics settings file");
    } else
        region = KnownForInput<K, 0>();  // the settings read changed it
    // A save of the known region reads the file in its full form; a damaged
    // one is reported and the region's own settings are written: the known
    // region then writes what it always writes.
    WriteText(settingsFile, bytes);
    const auto saved = (EnterWorkFolder() / ("resaved." + std::string(K::kExtension))).string();
    const std::size_t messages = MessageCount();
    region->Save(saved);
    if (MessageCount() != messages) {
        Require(FileOrMissing(saved) == Before<K>().save,
                "a " + kind + "region saved beside a damaged settings file did not write its own settings");
        Keep<K, 0>(std::move(region));  // still the known region
        return;
    }
    typename K::Probe again;
    if (Refused([&] { again.Load(saved); }))
        Fail("a " + kind + "region saved with these statistics settings is refused");
}

}  // namespace fuzzsupport
