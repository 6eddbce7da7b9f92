// Every command of the gas geometry editor's window (the automaton editor's
// sweep) on a fresh window, on the first bundled example and on new flat
// and spatial regions, in the cell-type and in the condition mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "editor-geometry/control/GeometryWindowRules.h"
#include "editor-geometry/window/Unit1.h"
#include "tests/editor/window/EveryCommandSweep.h"

namespace {

namespace fs = std::filesystem;

enum class TStart { Fresh, Example, Flat, Spatial };
// Where the sweep starts, the editing mode, and whether the dialogs are confirmed.
using TStage = std::tuple<TStart, int, bool>;

std::string StageName(const ::testing::TestParamInfo<TStage>& info) {
    const auto [start, mode, ok] = info.param;
    const char* names[] = {"Fresh", "Example", "Flat", "Spatial"};
    return std::string(names[static_cast<int>(start)]) + (mode == 33 ? "Types" : "Conditions") +
           (ok ? "Ok" : "Cancel");
}

class GeometryEveryCommandTest : public editor::testing::EveryCommandSweep,
                                 public ::testing::WithParamInterface<TStage> {
protected:
    void SetUp() override {
        EveryCommandSweep::SetUp();
        const auto [start, mode, ok] = GetParam();
        fs::create_directories(Folder() / "Examples");
        for (const editor_geometry::TGeometryExample& e : editor_geometry::GeometryExamples())
            fs::copy_file(testsupport::SourceDir() / "examples" / e.File, Folder() / "Examples" / e.File,
                          fs::copy_options::overwrite_existing);
        // The geometry editor has no run: its commands come one by one.
        OpenSweep<editor_geometry::TForm1>(ok, false, start == TStart::Fresh);
        auto& f = static_cast<editor_geometry::TForm1&>(*form);
        if (start == TStart::Example) {
            const editor_geometry::TGeometryExample e = editor_geometry::GeometryExamples().front();
            ASSERT_TRUE(f.LoadRegion((Folder() / "Examples" / e.File).string()));
        } else if (start == TStart::Flat) {
            ASSERT_TRUE(f.CreateRegion(12, 8, 1, editor::kShellRegion, editor::kWallCell, 1, 0.01, 0.01, 0.01, 1e-5));
        } else if (start == TStart::Spatial) {
            ASSERT_TRUE(f.CreateRegion(7, 6, 5, editor::kShellRegion, editor::kWallCell, 2, 0.01, 0.01, 0.01, 1e-5));
        }
        if (mode == 34 && form->Loaded()) form->Label8Click();
    }
    // The region's automaton blocks are no part of a geometry.
    bool ChecksBlocks() const override { return false; }
    // The button hands the calculation file to the solver: no window of the
    // automaton's blocks.
    std::map<std::string, std::set<std::string>> NamedWindows() const override {
        std::map<std::string, std::set<std::string>> named = EveryCommandSweep::NamedWindows();
        named.erase("ToolButton34");
        return named;
    }
    std::vector<int> LabelNumbers() const override {
        std::vector<int> n = {1, 2, 3, 4, 5, 12, 7, 8, 17, 18};
        for (const editor_geometry::TGeometryExample& e : editor_geometry::GeometryExamples()) n.push_back(e.Label);
        return n;
    }
};

TEST_P(GeometryEveryCommandTest, EveryCommandKeepsTheRegionWhole) { RunSweep(); }

INSTANTIATE_TEST_SUITE_P(Stages, GeometryEveryCommandTest,
                         ::testing::Values(TStage{TStart::Fresh, 33, true}, TStage{TStart::Fresh, 33, false},
                                           TStage{TStart::Example, 33, true}, TStage{TStart::Example, 34, false},
                                           TStage{TStart::Flat, 33, true}, TStage{TStart::Flat, 34, true},
                                           TStage{TStart::Flat, 33, false}, TStage{TStart::Spatial, 33, true},
                                           TStage{TStart::Spatial, 34, true}, TStage{TStart::Spatial, 34, false}),
                         StageName);

}  // namespace
