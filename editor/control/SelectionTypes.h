#pragma once
// The cell-type names of the selection operations (type replacement, fixing
// and conditions in a selected rectangle): a name chosen in a type dialog
// gives the code it stands for. Each automaton editor names type 1 its own
// way; the conditions take no cells of type 1. No Qt.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace editor {

struct TSelectionTypeNames {
    struct TEntry {
        std::string Name;
        std::uint8_t Code = 0;
    };
    std::vector<TEntry> Entries;
    // The type replacement dialog's lists in their order (empty: the names
    // of the entries) and the types it offers to replace with (empty: the
    // painting's types).
    std::vector<std::string> ReplaceNames = {};
    std::vector<std::string> ReplaceTargets = {};
    // The conditions' type list offers type 1 too, refused when chosen.
    bool ConditionListWhole = false;

    // Type replacement and fixing: a name outside the table gives 0.
    std::uint8_t ReplaceCode(const std::string& name) const {
        for (const TEntry& e : Entries)
            if (e.Name == name) return e.Code;
        return 0;
    }
    // Conditions: the same names without type 1; another name is no code.
    std::optional<std::uint8_t> ConditionCode(const std::string& name) const {
        for (const TEntry& e : Entries)
            if (e.Name == name && e.Code != 1) return e.Code;
        return std::nullopt;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const TEntry& e : Entries) names.push_back(e.Name);
        return names;
    }
};

namespace detail {
inline TSelectionTypeNames SelectionTypesNamingOne(const char* one) {
    TSelectionTypeNames t;
    t.Entries = {{"Пустота", 0},
             {one, 1},
             {"Материал 3", 4},
             {"Материал 2", 5},
             {"Материал 4", 6},
             {"Inlet/Outlet", 7},
             {"Стенка", 8},
             {"Porosity", 9}};
    return t;
}
}  // namespace detail

inline const TSelectionTypeNames& GasSelectionTypes() {
    static const TSelectionTypeNames names = detail::SelectionTypesNamingOne("Молекулы газа");
    return names;
}

// The heat editor's type 1 is a material of its own, not gas.
inline const TSelectionTypeNames& HeatSelectionTypes() {
    static const TSelectionTypeNames names = detail::SelectionTypesNamingOne("Материал 1");
    return names;
}

}  // namespace editor
