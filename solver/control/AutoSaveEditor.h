#pragma once
// What the auto-save dialog edits, apart from its widgets: the settings as
// read from the file, the section lists as the user types them, the axis
// whose list is shown, and the checks of "Ok".
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "solver/control/SolverParameterFiles.h"

namespace solver {

inline constexpr const char* kAutoSaveParametersWrong = "Неправильно заданы параметры автосохранения";

// The axis letter of a section list: 8 'X', 9 'Y', 10 'Z'.
char SectionAxisLetter(int TypeDrawSection);

class TAutoSaveEditor {
public:
    // The settings read from the file; the three lists become row texts.
    void Load(const TAutoSaveSettings& s);
    // The switches, quantities and stems are edited here directly; the
    // periods and the lists only through Commit.
    TAutoSaveSettings& Settings() { return s_; }
    const TAutoSaveSettings& Settings() const { return s_; }

    // The axis shown: 8 X, 9 Y, 10 Z; another value leaves it.
    int TypeDrawSection() const { return axis_; }
    void SetTypeDrawSection(int value);
    // The row texts of the axis shown, and of any axis.
    const std::vector<std::string>& Rows() const { return RowsOf(axis_); }
    const std::vector<std::string>& RowsOf(int TypeDrawSection) const;
    // Row r (from 0) of the axis shown; a row past the end is ignored.
    void SetRow(int r, std::string text);
    // "Добавить": an empty row at the end. "Удалить": the last row goes
    // (nothing on an empty list). "Очистить": no rows.
    void Add();
    void Remove();
    void Clear();

    // "Ok": the settings to write, with the periods typed (run copy, files,
    // sections, fields) and, when `lists` is set, the three lists from
    // their rows (an empty row is section 1); `limits` are the cells along
    // X, Y and Z of the loaded 3-D region (0: no region to check against).
    // Without `lists` (a 2-D region) the lists stay as they were read. A
    // period or a section number that is refused gives its message in
    // `message` and nothing.
    std::optional<TAutoSaveSettings> Commit(const std::array<std::string, 4>& periods, bool lists,
                                            const std::array<int, 3>& limits, std::string& message) const;

private:
    TAutoSaveSettings s_;
    std::array<std::vector<std::string>, 3> rows_;
    int axis_ = 8;
};

}  // namespace solver
