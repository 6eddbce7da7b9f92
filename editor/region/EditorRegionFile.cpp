// The editor's region file (.dhp) and its statistics settings.
#include <array>
#include <functional>
#include <optional>

#include "editor/region/EditorConditionLists.h"
#include "editor/region/EditorRegionBase.h"
#include "editor/region/EditorRegionFiles.h"
#include "editor/region/EditorStatisticSection.h"
#include "editor/region/RegionHost.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "solver/region/LPMRegionCellRuns.h"
#include "solver/region/RegionFileReader.h"

namespace editor {

using platform::TextWriter;
using solver::RegionFileReader;

namespace {
constexpr int kRegionFileVersion = 3;
// Enough of a first line to tell "Version" or a number from anything else.
constexpr std::size_t kFirstLineBytes = 4096;

// A region file as read, before anything of it reaches the region.
struct RegionFileContent {
    int Nx = 0, Ny = 0, Nz = 0;
    bool DifferAlfa = false;
    std::vector<int> codes;  // k fastest
    int GlobalCenterCoordinateX = 0, GlobalCenterCoordinateY = 0, GlobalCenterCoordinateZ = 0;
    bool FirstPhase = true;
    Extended dx = 0, dy = 0, dz = 0, dt = 0;
    std::vector<Extended> constants;
    TConditionLists lists;
    std::optional<solver::StatisticParameters> statistics;
};

int ReadCount(RegionFileReader& f, const char* what) {
    const int n = f.ReadInt(what);
    if (n < 0) f.Fail(std::string("отрицательное ") + what + " (" + std::to_string(n) + ")");
    return n;
}

// A name line and the number of the condition it names, which its list
// must hold.
TConditionName ReadConditionName(RegionFileReader& f, int conditions) {
    TConditionName name;
    name.Name = ReadNameLine(f);
    name.NumberCondition = f.ReadInt("номер условия");
    if (name.NumberCondition < 1 || name.NumberCondition > conditions)
        f.Fail("имя «" + platform::TextForMessage(name.Name, 40) + "» называет условие " +
               std::to_string(name.NumberCondition) + ", которого нет в его списке");
    return name;
}

void WriteConditionLists(TextWriter& f, TConditionLists& l, bool thermalWallAlfa) {
    for (int kind = 0; kind < kConditionKinds; ++kind) {
        f.WriteInt(l.Count(kind));
        if (kind == kSimpleKind) f.WriteInt(0);
    }
    for (int kind = 0; kind < kConditionKinds; ++kind)
        for (int n = kind == kSimpleKind ? 0 : 1; n <= l.Count(kind); ++n) l.WriteEntry(f, kind, n, thermalWallAlfa);
    for (int kind = 0; kind < kConditionKinds; ++kind) {
        f.WriteInt(*l.Names(kind).count);
        if (kind == kSimpleKind) f.WriteInt(0);
    }
    for (int kind = 0; kind < kConditionKinds; ++kind) {
        const NameList names = l.Names(kind);
        for (int n = 1; n <= *names.count; ++n) {
            const TConditionName name =
                static_cast<std::size_t>(n) < names.list->size() ? (*names.list)[n] : TConditionName{};
            f.WriteLine(name.Name);
            f.WriteInt(name.NumberCondition);
        }
    }
}

// The variant's parts of the file.
struct RegionFileSeams {
    bool phaseLine;
    std::function<bool(RegionFileReader&, int)> thermalChoice;
    std::function<std::vector<Extended>(RegionFileReader&)> constants;
    std::function<Extended(RegionFileReader&, const char*)> real;
    std::function<bool(bool)> thermalWallAlfa;
    std::function<solver::StatisticParameters(RegionFileReader&)> section;
};

RegionFileContent ReadRegionFile(const std::string& FileName, const TRegionBase& open, const RegionFileSeams& seams) {
    // A file that is no region file is refused by its first line, before the
    // rest of a file of any size is read: a file without "Version" (version
    // 0) starts with Nx.
    const bool versioned = platform::ReadFirstLine(FileName, kFirstLineBytes) == "Version";
    RegionFileReader f = versioned ? RegionFileReader(FileName) : RegionFileReader::NumberFirst(FileName, "Nx");
    RegionFileContent c;
    int version = 0;
    if (versioned) {
        f.ReadLine();
        version = f.ReadInt("версия");
        if (version < 0 || version > kRegionFileVersion) f.Fail("неизвестная версия файла " + std::to_string(version));
    }
    c.Nx = f.ReadInt("Nx");
    c.Ny = f.ReadInt("Ny");
    c.Nz = f.ReadInt("Nz");
    solver::CheckGridSizes(f, c.Nx, c.Ny, c.Nz);
    c.DifferAlfa = seams.thermalChoice(f, version);
    c.codes = solver::ReadColumnRuns<int>(f, c.Nx, c.Ny, c.Nz, [](int code) { return code; });
    c.GlobalCenterCoordinateX = f.ReadInt("GlobalCenterCoordinateX");
    c.GlobalCenterCoordinateY = f.ReadInt("GlobalCenterCoordinateY");
    c.GlobalCenterCoordinateZ = f.ReadInt("GlobalCenterCoordinateZ");
    if (seams.phaseLine) f.ReadBoolLine(c.FirstPhase);
    c.dx = seams.real(f, "dx");
    c.dy = seams.real(f, "dy");
    c.dz = seams.real(f, "dz");
    c.dt = seams.real(f, "dt");
    c.constants = seams.constants(f);

    // Conditions: the counts (the second is always 0), then the lists.
    TConditionLists& l = c.lists;
    for (int kind = 0; kind < kConditionKinds; ++kind) {
        l.Count(kind) = ReadCount(f, "число условий");
        if (kind == kSimpleKind) f.ReadInt("0");
        l.Trim(kind, 0);
    }
    // Entry 0 of the gas list, the default initial condition, is stored
    // from version 3 on; older files keep the open region's.
    if (!open.SimpleConditions.empty()) l.SimpleConditions.front() = open.SimpleConditions.front();
    if (version >= 3) {
        l.SimpleConditions.clear();
        l.ReadEntry(f, kSimpleKind, false);
    }
    for (int kind = 0; kind < kConditionKinds; ++kind)
        for (int n = 1; n <= l.Count(kind); ++n) l.ReadEntry(f, kind, seams.thermalWallAlfa(c.DifferAlfa));

    // Names, in the order of the lists.
    std::array<int, kConditionKinds> nameCounts{};
    for (int kind = 0; kind < kConditionKinds; ++kind) {
        nameCounts[static_cast<std::size_t>(kind)] = ReadCount(f, "число имен");
        if (kind == kSimpleKind) f.ReadInt("0");
    }
    for (int kind = 0; kind < kConditionKinds; ++kind) {
        const NameList names = l.Names(kind);
        names.list->assign(1, TConditionName{});
        for (int n = 1; n <= nameCounts[static_cast<std::size_t>(kind)]; ++n)
            names.list->push_back(ReadConditionName(f, l.Count(kind)));
        *names.count = nameCounts[static_cast<std::size_t>(kind)];
    }

    // Every code must name a type or a condition the lists hold.
    const std::int64_t total = l.Total();
    for (const int code : c.codes)
        if (code > total || code < -9)
            f.Fail("код ячейки " + std::to_string(code) + " вне списков условий (их " + std::to_string(total) + ")");

    // After the names the file ends or its statistics section starts:
    // anything else is no region file of ours (or a damaged one).
    std::string line = f.ReadLine();
    while (line.empty() && !f.Eof()) line = f.ReadLine();
    if (line == "StatisticInfo")
        c.statistics = seams.section(f);
    else if (!line.empty())
        f.Fail("после имен условий ожидается «StatisticInfo» или конец файла");
    // A default initial condition that cannot be one takes the defaults.
    TFullCondition& initial = l.SimpleConditions.front();
    if (initial.E < 1e-6 || initial.P < 1e-7 || initial.R < 1e-7) initial = DefaultInitialCondition();
    return c;
}
}  // namespace

// ---------------------------------------------------------------------------
// Writing

void TRegionFiles::SaveRegion(const std::string& FileName) {
    TRegionBase& r = region_;
    TextWriter f;
    f.WriteLine("Version");
    f.WriteInt(kRegionFileVersion);
    f.WriteInt(r.Nx);
    f.WriteInt(r.Ny);
    f.WriteInt(r.Nz);
    WriteThermalChoice(f);
    // A cell without condition is written as minus its type, one with a
    // condition by the condition's global number, whatever the task type
    // (a kind without a list has no condition).
    TConditionLists l = ConditionListsOf(r);
    solver::WriteColumnRuns(f, 1, r.Nx, 1, r.Ny, 1, r.Nz, [&](int i, int j, int k) {
        const int condition = r.Pole.NumberCondition(i, j, k);
        const int type = r.Pole.TypeCell(i, j, k);
        return condition == 0 || !HasConditionList(type) ? -type : l.GlobalNumber(type, condition);
    });
    SetCentreWhenUnset();
    f.WriteInt(r.GlobalCenterCoordinateX);
    f.WriteInt(r.GlobalCenterCoordinateY);
    f.WriteInt(r.GlobalCenterCoordinateZ);
    if (phase_) f.WriteBoolLine(*phase_);
    if (!r.ConstantDeterm) r.dx = r.dy = r.dz = r.dt = 0;
    for (const Extended v : {r.dx, r.dy, r.dz, r.dt}) f.WriteReal(v);
    WriteConstants(f);
    WriteConditionLists(f, l, ThermalWallAlfaLine(r.DifferAlfa));
    WriteStatisticInfo(f);
    f.SaveTo(FileName);
}

void TRegionFiles::WriteStatisticInfo(TextWriter& f) {
    const solver::StatisticParameters s = StatisticSettings(solver::StatisticForm::Full);
    region_.GasStatistic = s.GasStatistic;
    WriteRegionStatisticSection(f, s);
}

// ---------------------------------------------------------------------------
// Reading

void TRegionFiles::LoadRegion(const std::string& FileName) {
    TRegionBase& r = region_;
    const RegionFileSeams seams{
        phase_ != nullptr, [this](RegionFileReader& f, int version) { return ReadThermalChoice(f, version); },
        [this](RegionFileReader& f) { return ReadConstants(f); },
        [this](RegionFileReader& f, const char* what) { return ReadRegionReal(f, what); },
        [this](bool differAlfa) { return ThermalWallAlfaLine(differAlfa); },
        [this](RegionFileReader& f) { return ReadStatisticInfo(f); }};
    RegionFileContent c = ReadRegionFile(FileName, r, seams);
    // The settings file goes first: when it cannot be written, nothing of
    // the file reaches the region.
    WriteStatisticSettingsFile(c.statistics ? &*c.statistics : nullptr);

    r.TypeLoad = 23;
    // The sizes were checked against the same cap.
    r.AllocateGrid(c.Nx, c.Ny, c.Nz);
    r.TypeDimmensionTask = c.Nz > 1 ? 2 : 1;
    std::size_t n = 0;
    for (int i = 1; i <= r.Nx; ++i)
        for (int j = 1; j <= r.Ny; ++j)
            for (int k = 1; k <= r.Nz; ++k) {
                const int code = c.codes[n++];
                int type = 0, condition = 0;
                if (code < 0)
                    type = -code;
                else if (code > 0)
                    c.lists.Decode(code, type, condition);
                r.Pole.TypeCell(i, j, k) = static_cast<std::uint8_t>(type);
                r.Pole.NumberCondition(i, j, k) = condition;
            }
    r.DifferAlfa = c.DifferAlfa;
    r.GlobalCenterCoordinateX = c.GlobalCenterCoordinateX;
    r.GlobalCenterCoordinateY = c.GlobalCenterCoordinateY;
    r.GlobalCenterCoordinateZ = c.GlobalCenterCoordinateZ;
    if (phase_) *phase_ = c.FirstPhase;
    r.dx = c.dx;
    r.dy = c.dy;
    r.dz = c.dz;
    r.dt = c.dt;
    r.ConstantDeterm = true;
    TakeConstants(c.constants);
    KeepUnstoredValues(c.lists);
    TakeConditionLists(r, std::move(c.lists));
    if (c.statistics) r.GasStatistic = c.statistics->GasStatistic;
    r.TypeTask = 1;
    if (host_) host_->SetTypeTask(1);
}

void TRegionFiles::WriteThermalChoice(TextWriter& f) const { f.WriteBoolLine(region_.DifferAlfa); }

bool TRegionFiles::ReadThermalChoice(RegionFileReader& f, int version) const {
    // Files before version 2 carry no flag: their thermal walls have no
    // coefficients of their own, whatever the open region chose.
    bool differAlfa = false;
    if (version > 1) f.ReadBoolLine(differAlfa);
    return differAlfa;
}

Extended TRegionFiles::ReadRegionReal(RegionFileReader& f, const char* what) const { return f.ReadReal(what); }

void TRegionFiles::WriteConstants(TextWriter& f) const {
    f.WriteReal(region_.Alfa);
    f.WriteReal(region_.D);
}

std::vector<Extended> TRegionFiles::ReadConstants(RegionFileReader& f) const {
    const Extended alfa = f.ReadReal("Alfa");
    return {alfa, f.ReadReal("D")};
}

void TRegionFiles::TakeConstants(const std::vector<Extended>& constants) {
    region_.Alfa = constants.at(0);
    region_.D = constants.at(1);
}

solver::StatisticParameters TRegionFiles::ReadStatisticInfo(RegionFileReader& f) const {
    return ReadRegionStatisticSection(f);
}

void TRegionFiles::ClearStatisticParameters() { WriteStatisticSettingsFile(nullptr); }

}  // namespace editor
