#include "fuzz/editor/region/KnownEditorRegion.h"

#include "fuzz/support/FuzzSupport.h"
#include "platform/TextFile.h"
#include "solver/region/LPMRegionCell.h"
#include "tests/editor/region/EditorFilesFixtures.h"

namespace editorfuzz {

std::unique_ptr<Known> MakeKnown() {
    const auto folder = fuzzsupport::EnterWorkFolder();
    auto k = std::make_unique<Known>();
    editortest::KnownRegion(k->region, true);
    solver::SaveStatisticParametersFile(folder / solver::kStatisticParametersFile, editortest::KnownStatistics(),
                                        solver::StatisticForm::Full);
    fuzzsupport::WriteText(folder / "known-division.txt",
                           "2\r\n1\r\n1\r\n1\r\n3\r\n1\r\n5\r\n1\r\n4\r\n4\r\n6\r\n1\r\n5\r\n1\r\n4\r\n");
    k->files.LoadDivisionBoundaries((folder / "known-division.txt").string());
    return k;
}

const std::string& Before() {
    static const std::string before = editortest::Snapshot(MakeKnown()->files);
    return before;
}

void RequireUnchanged(const Known& k, const std::string& what) {
    const std::string now = editortest::Snapshot(k.files);
    if (now != Before()) fuzzsupport::Fail(what + " changed the region or its settings file:\n" + Before() + "\n->\n" + now);
}

}  // namespace editorfuzz
