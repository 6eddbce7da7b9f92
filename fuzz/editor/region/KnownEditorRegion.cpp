/*
 * Puts a region, its settings file and its division into one fixed state, and fails with both
 * texts when a later snapshot differs.
 */
#include "fuzz/editor/region/KnownEditorRegion.h"

#include "fuzz/support/FuzzSupport.h"
#include "platform/TextFile.h"
#include "solver/region/LPMRegionCell.h"

namespace editorfuzz {

void Prepare(editor::TRegionBase& region, editor::TRegionFiles& files) {
    const auto folder = fuzzsupport::EnterWorkFolder();
    editortest::KnownRegion(region, true);
    solver::SaveStatisticParametersFile(folder / solver::kStatisticParametersFile, editortest::KnownStatistics(),
                                        solver::StatisticForm::Full);
    // Reads as 2 x 1 x 1 blocks: x 1 to 3 and 4 to 6, each over y 1 to 5 and z 1 to 4. The region
    // is filled first because the division must tile its grid.
    fuzzsupport::WriteText(folder / "known-division.txt",
                           "2\r\n1\r\n1\r\n1\r\n3\r\n1\r\n5\r\n1\r\n4\r\n4\r\n6\r\n1\r\n5\r\n1\r\n4\r\n");
    files.LoadDivisionBoundaries((folder / "known-division.txt").string());
}

void RequireSame(const std::string& before, const std::string& now, const std::string& what) {
    if (now != before) fuzzsupport::Fail(what + " changed the region or its settings file:\n" + before + "\n->\n" + now);
}

}  // namespace editorfuzz
