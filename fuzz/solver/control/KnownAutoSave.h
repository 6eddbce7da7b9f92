#pragma once
// The auto-save settings the auto-save targets start from, and the check
// that every section list holds one entry more than its count.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "solver/control/SolverParameterFiles.h"

namespace autosavefuzz {

inline solver::TAutoSaveSettings KnownAutoSave() {
    solver::TAutoSaveSettings s;
    s.AutoSaving = true;
    s.AutoSavingPeriod = 100;
    s.AutoSavingSections = s.ASF_TemperatureSections = true;
    s.AutoSavingSectionsPeriod = 10;
    s.ASF_FileName = "Расчет";
    s.ASF_SectionFileName = "Сечение";
    s.ASF_NumberSectionX = 2;
    s.ASF_SectionX = {0, 3, 5};
    s.ASF_NumberSectionZ = 1;
    s.AsF_SectionZ = {0, 1};
    return s;
}

// The three lists with their counts and axis letters.
struct SectionList {
    char axis;
    int type;
    int count;
    const std::vector<int>* sections;
};
inline std::vector<SectionList> SectionLists(const solver::TAutoSaveSettings& s) {
    return {{'X', 8, s.ASF_NumberSectionX, &s.ASF_SectionX},
            {'Y', 9, s.ASF_NumberSectionY, &s.ASF_SectionY},
            {'Z', 10, s.ASF_NumberSectionZ, &s.AsF_SectionZ}};
}

inline void RequireListsFit(const solver::TAutoSaveSettings& s, const std::string& what) {
    for (const SectionList& l : SectionLists(s))
        fuzzsupport::Require(l.sections->size() == static_cast<std::size_t>(std::max(l.count, 0)) + 1,
                             what + ": a section list does not hold its count (" + std::to_string(l.count) + ", " +
                                 std::to_string(l.sections->size()) + " entries)");
}

// What the settings write reads back as the same settings and the same text.
inline void RequireReadsBack(const solver::TAutoSaveSettings& s, const std::string& what) {
    platform::TextWriter w;
    solver::WriteAutoSaveSettings(w, s);
    solver::TAutoSaveSettings again;
    platform::TextReader r = platform::TextReader::FromText(w.Text(), "again");
    if (fuzzsupport::Refused([&] { solver::ReadAutoSaveSettings(r, again); }))
        fuzzsupport::Fail(what + ", written again, are refused");
    platform::TextWriter w2;
    solver::WriteAutoSaveSettings(w2, again);
    fuzzsupport::Require(w2.Text() == w.Text(), what + " read back differ");
}

}  // namespace autosavefuzz
