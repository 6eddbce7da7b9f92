// The heat solver's examples as heat geometry regions: each, saved as a
// geometry file, opened and written as the calculation file, is the
// solver's own example cell for cell apart from the check's repairs.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor-geometry-heat/examples/HeatGeometryExamples.h"
#include "platform/TextFile.h"
#include "tests/editor/region/EditorFilesExpect.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/solver-heat/region/HeatTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace editor_geometry_heat;
namespace fs = std::filesystem;

fs::path Examples() { return testsupport::SourceDir() / "examples"; }

class HeatExampleGeometriesTest : public testsupport::TempFolderTest {
protected:
    testsupport::MessageCapture messages;
};

TEST_F(HeatExampleGeometriesTest, EachExampleWritesTheSolversRegion) {
    for (const solver_heat::THeatExample& example : solver_heat::HeatExamples()) {
        SCOPED_TRACE(example.File);
        TRegionCell region;
        TRegionFiles files(region);
        files.ClearStatisticParameters();
        RegionFromHeatLayout(example.Region, region);
        const std::string name = ExampleGeometryName(example.File);
        EXPECT_EQ(name.substr(name.size() - 4), ".rgm");
        files.SaveRegion(name);
        TRegionCell opened;
        TRegionFiles openedFiles(opened);
        openedFiles.LoadRegion(name);
        openedFiles.SaveCalculationRegion("editor.tpd");
        ASSERT_TRUE(opened.CalculationRegionSaved) << (messages.All().empty() ? "" : messages.Last());

        heattest::HeatProbe ours, theirs;
        ours.Load("editor.tpd");
        heattest::LoadText(theirs, solver_heat::HeatRegionFileText(example.Region), "solver.tpd");
        ASSERT_TRUE(messages.All().empty()) << messages.Last();
        const solver_heat::THeatRegionLayout& s = example.Region;
        ASSERT_EQ(ours.GetNx(), s.nx);
        ASSERT_EQ(ours.GetNy(), s.ny);
        ASSERT_EQ(ours.GetNz(), s.nz);
        int repaired = 0;
        for (int i = 1; i <= s.nx; ++i)
            for (int j = 1; j <= s.ny; ++j)
                for (int k = 1; k <= s.nz; ++k) {
                    const std::uint8_t type = theirs.TypeAt(i, j, k);
                    if (ours.TypeAt(i, j, k) != type) {
                        // The check's repairs only: a boundary cell beside
                        // no solid body is no cell.
                        EXPECT_EQ(ours.TypeAt(i, j, k), kNoneCell) << i << " " << j << " " << k;
                        EXPECT_TRUE(type == kAdiabatic || type == kHeatFlow || type == kTemperature);
                        ++repaired;
                        continue;
                    }
                    if (type == kNoneCell || type == kAdiabatic) continue;
                    EXPECT_EQ(ours.E(i, j, k), theirs.E(i, j, k)) << i << " " << j << " " << k;
                    EXPECT_EQ(ours.GetBoundaryAlfa(i, j, k), theirs.GetBoundaryAlfa(i, j, k));
                }
        Extended l1, c1, r1, l2, c2, r2;
        ours.GetTermalCoeffitions(l1, c1, r1);
        theirs.GetTermalCoeffitions(l2, c2, r2);
        EXPECT_EQ(l1, l2);
        EXPECT_EQ(c1, c2);
        EXPECT_EQ(r1, r2);
        EXPECT_EQ(ours.Getdx(), theirs.Getdx());
        EXPECT_EQ(ours.Getdt(), theirs.Getdt());
        RecordProperty(example.File, repaired);
    }
}

TEST_F(HeatExampleGeometriesTest, CommittedFilesAreWhatTheGeneratorWrites) {
    TRegionCell region;
    TRegionFiles files(region);
    files.ClearStatisticParameters();
    for (const solver_heat::THeatExample& example : solver_heat::HeatExamples()) {
        const fs::path committed = Examples() / "HeatGeometry" / fs::u8path(ExampleGeometryName(example.File));
        SCOPED_TRACE(committed.string());
        ASSERT_TRUE(fs::exists(committed));
        RegionFromHeatLayout(example.Region, region);
        files.SaveRegion("generated.rgm");
        // A difference means an example was changed without running
        // scripts/make-heat-examples.
        EXPECT_TRUE(platform::ReadFileBytes(committed) == platform::ReadFileBytes("generated.rgm"));
    }
}

// The bundled geometry files of each editor are refused by the other's
// reader, and the region open there stays as it was.
TEST_F(HeatExampleGeometriesTest, TheBundledGasAndHeatFilesAreRefusedByTheOtherReader) {
    int gasFiles = 0, heatFiles = 0;
    for (const auto& entry : fs::directory_iterator(Examples())) {
        if (entry.path().extension() != ".rgm") continue;
        SCOPED_TRACE(entry.path().string());
        ++gasFiles;
        TRegionCell heat;
        TRegionFiles heatOpen(heat);
        const std::string before = editortest::Snapshot(heatOpen);
        editortest::ExpectRefused([&] { heatOpen.LoadRegion(entry.path().string()); }, entry.path().filename().string(), "");
        EXPECT_EQ(editortest::Snapshot(heatOpen), before);
    }
    for (const auto& entry : fs::directory_iterator(Examples() / "HeatGeometry")) {
        SCOPED_TRACE(entry.path().string());
        ++heatFiles;
        editor_geometry::TRegionCell gas;
        editor_geometry::TRegionFiles gasOpen(gas);
        const std::string before = editortest::Snapshot(gasOpen);
        editortest::ExpectRefused([&] { gasOpen.LoadRegion(entry.path().string()); }, entry.path().filename().string(), "");
        EXPECT_EQ(editortest::Snapshot(gasOpen), before);
        TRegionCell heat;
        TRegionFiles heatOpen(heat);
        heatOpen.LoadRegion(entry.path().string());
    }
    EXPECT_GE(gasFiles, 5);
    EXPECT_EQ(heatFiles, 6);
}

}  // namespace
