/*
 * Holds a working copy of the auto-save settings and, beside it, the section rows of each axis as
 * plain text. Load fills both, the row operations change only the texts of the axis shown, and
 * Commit parses the texts into a separate copy of the settings and returns it. Row texts are not
 * checked before Commit, so until then they may hold anything. Section lists in the settings start
 * at element 1, while rows count from 0.
 */
#include "solver/control/AutoSaveEditor.h"

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

namespace solver {

namespace {
// Turns the ConvertError of StrToInt into an empty result, so Commit can word its own message for
// the field.
std::optional<int> WholeNumber(const std::string& text) {
    try {
        return static_cast<int>(platform::StrToInt(text));
    } catch (const platform::ConvertError&) {
        return std::nullopt;
    }
}

// Codes 8, 9 and 10 become 0, 1 and 2. The caller must check the range first, since 7 would wrap
// to a huge unsigned index.
std::size_t AxisIndex(int TypeDrawSection) { return static_cast<std::size_t>(TypeDrawSection - 8); }

// Gives a reference into s, so Commit can assign through it.
std::vector<int>& ListOf(TAutoSaveSettings& s, std::size_t axis) {
    return axis == 0 ? s.ASF_SectionX : axis == 1 ? s.ASF_SectionY : s.AsF_SectionZ;
}
int& CountOf(TAutoSaveSettings& s, std::size_t axis) {
    return axis == 0 ? s.ASF_NumberSectionX : axis == 1 ? s.ASF_NumberSectionY : s.ASF_NumberSectionZ;
}
}  // namespace

char SectionAxisLetter(int TypeDrawSection) { return TypeDrawSection == 9 ? 'Y' : TypeDrawSection == 10 ? 'Z' : 'X'; }

void TAutoSaveEditor::Load(const TAutoSaveSettings& s) {
    s_ = s;
    for (std::size_t a = 0; a < 3; ++a) {
        const std::vector<int>& list = ListOf(s_, a);
        const int count = CountOf(s_, a);
        rows_[a].clear();
        // Both the count and the list size bound the loop: a count of 5 with a list of 3 elements
        // yields rows for elements 1 and 2 only.
        for (int n = 1; n <= count && static_cast<std::size_t>(n) < list.size(); ++n)
            rows_[a].push_back(std::to_string(list[static_cast<std::size_t>(n)]));
    }
    axis_ = 8;
}

void TAutoSaveEditor::SetTypeDrawSection(int value) {
    if (value >= 8 && value <= 10) axis_ = value;
}

const std::vector<std::string>& TAutoSaveEditor::RowsOf(int TypeDrawSection) const {
    // The fallback is a valid index because axis_ starts at 8 and is only ever set to 8, 9 or 10.
    return rows_[AxisIndex(TypeDrawSection >= 8 && TypeDrawSection <= 10 ? TypeDrawSection : axis_)];
}

void TAutoSaveEditor::SetRow(int r, std::string text) {
    std::vector<std::string>& rows = rows_[AxisIndex(axis_)];
    if (r >= 0 && static_cast<std::size_t>(r) < rows.size()) rows[static_cast<std::size_t>(r)] = std::move(text);
}

void TAutoSaveEditor::Add() {
    std::vector<std::string>& rows = rows_[AxisIndex(axis_)];
    // A full list stays as it is, without any message.
    if (rows.size() < static_cast<std::size_t>(kMaxAutoSaveSections)) rows.emplace_back();
}

void TAutoSaveEditor::Remove() {
    std::vector<std::string>& rows = rows_[AxisIndex(axis_)];
    if (!rows.empty()) rows.pop_back();
}

void TAutoSaveEditor::Clear() { rows_[AxisIndex(axis_)].clear(); }

std::optional<TAutoSaveSettings> TAutoSaveEditor::Commit(const std::array<std::string, 4>& periods, bool lists,
                                                         const std::array<int, 3>& limits, std::string& message) const {
    // Works on a copy, so a refusal halfway leaves s_ as it was; after a success s_ still has its
    // old periods and lists too.
    TAutoSaveSettings s = s_;
    // The order must match that of the periods array, as both are walked with one index.
    int* targets[4] = {&s.AutoSavingPeriod, &s.AutoSavingFilesPeriod, &s.AutoSavingSectionsPeriod,
                       &s.AutoSavingFieldsPeriod};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<int> v = WholeNumber(periods[i]);
        if (!v) {
            message = kAutoSaveParametersWrong;
            return std::nullopt;
        }
        *targets[i] = *v;
    }
    if (!lists) return s;
    for (std::size_t a = 0; a < 3; ++a) {
        const std::string axis(1, SectionAxisLetter(static_cast<int>(a) + 8));
        // Element 0 is a filler that puts the first row at element 1, where Load starts reading.
        std::vector<int> list{0};
        for (std::size_t r = 0; r < rows_[a].size(); ++r) {
            const std::string& text = rows_[a][r];
            const std::string where = "по оси " + axis + " в строке " + std::to_string(r + 1);
            const bool blank = text.find_first_not_of(' ') == std::string::npos;
            const std::optional<int> v = blank ? std::optional<int>(1) : WholeNumber(text);
            if (!v) {
                message = "Номер сечения " + where + " не является целым числом: \"" +
                          platform::TextForMessage(text, 20) + "\"";
                return std::nullopt;
            }
            const int limit = limits[a];
            // With a limit of 40, section 40 passes and 41 is refused. With a limit of 0, 41
            // passes but 0 is still refused.
            if (*v < 1 || (limit > 0 && *v > limit)) {
                message = "Сечение " + std::to_string(*v) + " " + where + " лежит вне области";
                if (limit > 0) message += " (1.." + std::to_string(limit) + ")";
                return std::nullopt;
            }
            list.push_back(*v);
        }
        // The size must be read before the list is moved away. Rows "3", "" and "7" give the list
        // 0, 3, 1, 7 and the count 3.
        CountOf(s, a) = static_cast<int>(list.size()) - 1;
        ListOf(s, a) = std::move(list);
    }
    return s;
}

}  // namespace solver
