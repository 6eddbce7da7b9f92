// Every command of the heat geometry editor's window (the editors' shared
// sweep) on a fresh window, on a bundled Task and on new flat and spatial
// regions with an adiabatic shell, in the cell-type and the condition mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "editor-geometry-heat/window/HeatGeometryProgram.h"
#include "tests/editor/window/EveryCommandSweep.h"

namespace {

namespace fs = std::filesystem;
using namespace editor_geometry_heat;

// The order of these values matters: StageName uses each one as an index into its array of names,
// so a new start needs its name at the same position.
enum class TStart { Fresh, Example, Flat, Spatial };
using TStage = std::tuple<TStart, int, bool>;

// Turns a stage into the suffix of its test's name, so {Spatial, 34, false} reads
// "SpatialConditionsCancel". GoogleTest wants these names unique and without spaces or
// punctuation.
std::string StageName(const ::testing::TestParamInfo<TStage>& info) {
    const auto [start, mode, ok] = info.param;
    const char* names[] = {"Fresh", "Example", "Flat", "Spatial"};
    return std::string(names[static_cast<int>(start)]) + (mode == 33 ? "Types" : "Conditions") + (ok ? "Ok" : "Cancel");
}

class HeatEveryCommandTest : public editor::testing::EveryCommandSweep, public ::testing::WithParamInterface<TStage> {
protected:
    void SetUp() override {
        EveryCommandSweep::SetUp();
        const auto [start, mode, ok] = GetParam();
        const fs::path examples = fs::current_path() / kHeatExamplesFolder;
        fs::create_directories(examples);
        // Copying over existing files lets every stage refresh the folder; without that option
        // copy_file throws once a file is there.
        for (const THeatGeometryExample& e : HeatGeometryExamples())
            fs::copy_file(testsupport::SourceDir() / "examples" / "HeatGeometry" / e.File, examples / e.File,
                          fs::copy_options::overwrite_existing);
        OpenSweep<TForm1, THeatGeometryProgramWindows>(ok, false, start == TStart::Fresh);
        // The form exists only after OpenSweep, so the region is loaded or created on it from here
        // on.
        auto& f = static_cast<TForm1&>(*form);
        if (start == TStart::Example) {
            ASSERT_TRUE(f.LoadRegion((examples / HeatGeometryExamples().front().File).string()));
        } else if (start == TStart::Flat) {
            ASSERT_TRUE(f.CreateRegion(12, 8, 1, editor::kShellRegion, kAdiabatic, 1, 0.1, 0.1, 0.1, 2));
        } else if (start == TStart::Spatial) {
            ASSERT_TRUE(f.CreateRegion(7, 6, 5, editor::kShellRegion, kAdiabatic, 2, 0.1, 0.1, 0.1, 2));
        }
        // Mode 34 is reached through the label's own handler and needs a region. A Fresh stage has
        // none and stays in the mode it opened in.
        if (mode == 34 && form->Loaded()) form->Label8Click();
    }
    bool ChecksBlocks() const override { return false; }
    // The button hands the calculation file to the solver: no window of the
    // automaton's blocks.
    std::map<std::string, std::set<std::string>> NamedWindows() const override {
        // Starts from the shared sweep's table, so its other commands keep their expected windows.
        std::map<std::string, std::set<std::string>> named = EveryCommandSweep::NamedWindows();
        named.erase("ToolButton34");
        return named;
    }
    std::vector<int> LabelNumbers() const override {
        std::vector<int> n = {1, 2, 5, 12, 7, 8, 17, 18, 26, 27};
        // The example labels come from the table of examples, so an example added there is swept
        // too.
        for (const THeatGeometryExample& e : HeatGeometryExamples()) n.push_back(e.Label);
        return n;
    }
};

TEST_P(HeatEveryCommandTest, EveryCommandKeepsTheRegionWhole) { RunSweep(); }

// Fresh appears with mode 33 alone, since SetUp changes the mode only on a loaded region.
INSTANTIATE_TEST_SUITE_P(Stages, HeatEveryCommandTest,
                         ::testing::Values(TStage{TStart::Fresh, 33, true}, TStage{TStart::Example, 33, true},
                                           TStage{TStart::Example, 34, false}, TStage{TStart::Flat, 33, true},
                                           TStage{TStart::Flat, 34, true}, TStage{TStart::Spatial, 33, true},
                                           TStage{TStart::Spatial, 34, true}, TStage{TStart::Spatial, 34, false}),
                         StageName);

}  // namespace
