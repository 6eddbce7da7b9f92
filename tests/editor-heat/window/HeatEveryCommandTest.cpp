// Every command of the heat automaton editor's window (the editors' shared
// sweep) on a fresh window, on its bundled examples and on a small 3-D
// region, still or between the steps of a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "editor-heat/examples/HeatEditorExamples.h"
#include "editor-heat/window/HeatForm.h"
#include "tests/editor/window/EveryCommandSweep.h"

namespace {

namespace fs = std::filesystem;

enum class TStart { Fresh, Acquaintance, Porous, Small3D };
// Where the sweep starts, whether the commands come while the automaton
// runs, and whether the dialogs are confirmed.
using TStage = std::tuple<TStart, bool, bool>;

std::string StageName(const ::testing::TestParamInfo<TStage>& info) {
    const auto [start, running, ok] = info.param;
    const char* names[] = {"Fresh", "Acquaintance", "Porous", "Small3D"};
    return std::string(names[static_cast<int>(start)]) + (running ? "Running" : "Still") + (ok ? "Ok" : "Cancel");
}

class HeatEditorEveryCommandTest : public editor::testing::EveryCommandSweep,
                                   public ::testing::WithParamInterface<TStage> {
protected:
    void SetUp() override {
        EveryCommandSweep::SetUp();
        const auto [start, running, ok] = GetParam();
        fs::create_directories(Folder() / "Examples");
        for (const editor_heat::THeatExample& e : editor_heat::HeatExamples())
            fs::copy_file(testsupport::SourceDir() / "examples" / e.File, Folder() / "Examples" / e.File,
                          fs::copy_options::overwrite_existing);
        OpenSweep<editor_heat::TForm1>(ok, running, start == TStart::Fresh);
        if (start == TStart::Acquaintance || start == TStart::Porous) {
            const editor_heat::THeatExample e = editor_heat::HeatExamples()[start == TStart::Acquaintance ? 0 : 2];
            ASSERT_TRUE(form->LoadRegion((Folder() / "Examples" / e.File).string()));
        } else if (start == TStart::Small3D) {
            NewRegion(2, 7, 6, 5);
        }
        form->Edit(10)->setText("1");
    }
    std::vector<int> LabelNumbers() const override { return {2, 5, 7, 8, 17, 18, 21, 3, 25, 20}; }
};

TEST_P(HeatEditorEveryCommandTest, EveryCommandKeepsTheRegionWhole) { RunSweep(); }

INSTANTIATE_TEST_SUITE_P(Stages, HeatEditorEveryCommandTest,
                         ::testing::Values(TStage{TStart::Fresh, false, true}, TStage{TStart::Fresh, false, false},
                                           TStage{TStart::Acquaintance, false, true},
                                           TStage{TStart::Acquaintance, true, false},
                                           TStage{TStart::Porous, true, true}, TStage{TStart::Small3D, false, true},
                                           TStage{TStart::Small3D, true, false}),
                         StageName);

}  // namespace
