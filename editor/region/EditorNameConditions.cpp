// The named condition library (.nbc): named conditions carried from one
// region to another.
#include <algorithm>
#include <array>
#include <cstdint>

#include "editor/region/EditorConditionLists.h"
#include "editor/region/EditorRegionFiles.h"
#include "solver/region/RegionFileReader.h"

namespace editor {

namespace {
// The order of the sections; the flags follow the order of the parameters,
// whose second ("thermal") selects no section.
constexpr int kSectionOrder[] = {kSimpleKind,      kInletKind,   kOutletKind,  kInletOutletKind,
                                 kThermalWallKind, kOpeningKind, kPorosityKind};
// The flag of each kind among the eight.
constexpr int kFlagOf[kConditionKinds] = {0, 2, 3, 4, 5, 6, 7};
}  // namespace

void TRegionFiles::SaveNameBoundaryConditions(const std::string& FileName, bool bc_simple, bool bc_termal,
                                              bool bc_Inlet, bool bc_ThermalWall, bool bc_outlet,
                                              bool bc_InletOutlet, bool bc_Opening, bool bc_Porosity) {
    const std::array<bool, 8> flags = {bc_simple, bc_termal,      bc_Inlet,   bc_ThermalWall,
                                       bc_outlet, bc_InletOutlet, bc_Opening, bc_Porosity};
    TConditionLists l = ConditionListsOf(region_);
    platform::TextWriter f;
    for (const bool flag : flags) f.WriteBoolLine(flag);
    for (const int kind : kSectionOrder) {
        if (!flags[static_cast<std::size_t>(kFlagOf[kind])]) continue;
        const NameList names = l.Names(kind);
        f.WriteInt(*names.count);
        for (int n = 1; n <= *names.count; ++n) {
            const TConditionName name =
                static_cast<std::size_t>(n) < names.list->size() ? (*names.list)[n] : TConditionName{};
            f.WriteLine(name.Name);
            // A thermal wall carries its alfa whatever DifferAlfa holds.
            l.WriteEntry(f, kind, name.NumberCondition, true);
        }
    }
    f.SaveTo(FileName);
}

void TRegionFiles::LoadNameBoundaryConditions(const std::string& FileName) {
    solver::RegionFileReader f(FileName);
    std::array<bool, 8> flags{};
    for (bool& flag : flags) f.ReadBoolLine(flag);
    // The entries of each kind, read whole before any list changes.
    TConditionLists open = ConditionListsOf(region_);
    TConditionLists read;
    for (int kind = 0; kind < kConditionKinds; ++kind) read.Trim(kind, 0);
    std::array<std::vector<std::string>, kConditionKinds> names;
    for (const int kind : kSectionOrder) {
        if (!flags[static_cast<std::size_t>(kFlagOf[kind])]) continue;
        const int n = f.ReadInt("число условий");
        if (n < 0) f.Fail("отрицательное число условий (" + std::to_string(n) + ")");
        if (std::int64_t{open.Count(kind)} + n > INT32_MAX || std::int64_t{*open.Names(kind).count} + n > INT32_MAX)
            f.Fail("слишком много условий (" + std::to_string(n) + ")");
        for (int q = 1; q <= n; ++q) {
            names[static_cast<std::size_t>(kind)].push_back(ReadNameLine(f));
            read.ReadEntry(f, kind, true);
        }
    }
    // Appended after the region's own: each name denotes its new condition.
    TConditionLists l = open;
    for (int kind = 0; kind < kConditionKinds; ++kind) {
        const auto& added = names[static_cast<std::size_t>(kind)];
        if (added.empty()) continue;
        int& count = l.Count(kind);
        const NameList list = l.Names(kind);
        l.Trim(kind, count);
        list.list->resize(static_cast<std::size_t>(std::max(*list.count, 0)) + 1);
        for (std::size_t q = 0; q < added.size(); ++q) {
            l.Append(kind, read, static_cast<int>(q) + 1);
            TConditionName name;
            name.Name = added[q];
            name.NumberCondition = count + static_cast<int>(q) + 1;
            list.list->push_back(std::move(name));
        }
        count += static_cast<int>(added.size());
        *list.count += static_cast<int>(added.size());
    }
    TakeConditionLists(region_, std::move(l));
}

}  // namespace editor
