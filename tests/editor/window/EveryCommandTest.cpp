// Every command of the automaton editor's window (the sweep of
// EveryCommandSweep.h) on a fresh window, on both examples and on a small
// 3-D region, still or between the steps of a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "editor/examples/AutomatonExamples.h"
#include "tests/editor/window/EveryCommandSweep.h"

using namespace editor;

namespace {

enum class TStart { Fresh, Acquaintance, ShockWave, Small3D };
// Where the sweep starts, whether the commands come while the automaton
// runs, and whether the dialogs are confirmed.
using TStage = std::tuple<TStart, bool, bool>;

std::string StageName(const ::testing::TestParamInfo<TStage>& info) {
    const auto [start, running, ok] = info.param;
    const char* names[] = {"Fresh", "Acquaintance", "ShockWave", "Small3D"};
    return std::string(names[static_cast<int>(start)]) + (running ? "Running" : "Still") + (ok ? "Ok" : "Cancel");
}

class EditorEveryCommandTest : public editor::testing::EveryCommandSweep,
                               public ::testing::WithParamInterface<TStage> {
protected:
    void SetUp() override {
        EveryCommandSweep::SetUp();
        const auto [start, running, ok] = GetParam();
        OpenSweep<TForm1>(ok, running, start == TStart::Fresh);
        if (start == TStart::Acquaintance || start == TStart::ShockWave) {
            // A copy: "Сохранить область" writes back to the file opened.
            const TAutomatonExample e = AutomatonExamples()[start == TStart::Acquaintance ? 0 : 1];
            std::filesystem::copy_file(testsupport::SourceDir() / "examples" / e.File, Folder() / e.File);
            ASSERT_TRUE(form->LoadRegion((Folder() / e.File).string()));
        } else if (start == TStart::Small3D) {
            NewRegion(2, 7, 6, 5);
        }
        form->Edit(10)->setText("1");
    }
};

TEST_P(EditorEveryCommandTest, EveryCommandKeepsTheRegionWhole) { RunSweep(); }

INSTANTIATE_TEST_SUITE_P(Stages, EditorEveryCommandTest,
                         ::testing::Combine(::testing::Values(TStart::Fresh, TStart::Acquaintance, TStart::ShockWave,
                                                              TStart::Small3D),
                                            ::testing::Bool(), ::testing::Bool()),
                         StageName);

}  // namespace
