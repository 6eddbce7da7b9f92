// End to end: a geometry region saved and opened again, written as the
// calculation file, read and stepped by the gas solver.
#include <gtest/gtest.h>

#include <cmath>

#include "editor-geometry/region/EditorRegionCell.h"
#include "platform/Messages.h"
#include "solver/region/LPMRegionCell.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/editor/region/SolverReadsExpect.h"
#include "tests/support/TestSupport.h"

namespace {

using editor_geometry::TRegionCell;
using editor_geometry::TRegionFiles;

// Fixture for the path from editor region to solver. A test paints a region, saves it through
// files, loads it into a second region with its own file object and hands the calculation file
// written from that one to the solver. The region is declared before files because files is built
// from it, and messages collects what is reported during the whole test.
class GeometryToSolverTest : public testsupport::TempFolderTest {
protected:
    testsupport::MessageCapture messages;
    TRegionCell region;
    TRegionFiles files{region};
};

TEST_F(GeometryToSolverTest, TheSolverReadsTheRegionAfterItsGeometryFile) {
    for (const bool differAlfa : {false, true}) {
        SCOPED_TRACE(differAlfa);
        editortest::KnownRegion(region, differAlfa);
        // The same known statistics are expected from the solver at the end of the pass.
        solver::SaveStatisticParametersFile(solver::kStatisticParametersFile, editortest::KnownStatistics(),
                                            solver::StatisticForm::Full);
        files.SaveRegion("known.rgm");
        // A fresh region, so the calculation file can hold only what came through the geometry
        // file.
        TRegionCell opened;
        TRegionFiles openedFiles(opened);
        openedFiles.LoadRegion("known.rgm");
        openedFiles.SaveCalculationRegion("known.lpd");
        ASSERT_TRUE(opened.CalculationRegionSaved);
        editortest::ExpectSolverReads(opened, "known.lpd", editortest::KnownStatistics());
        EXPECT_TRUE(messages.All().empty());
    }
}

TEST_F(GeometryToSolverTest, AClosedBoxAtRestStaysAtRest) {
    editortest::NewRegion(region, 7, 6, 5);
    editortest::PaintBox(region, 1, 7, 1, 6, 1, 5, editor::kWallCell);
    // Painted over the solid block, this leaves one layer of wall on every side and 5 x 4 x 3 = 60
    // gas cells inside.
    editortest::PaintBox(region, 2, 6, 2, 5, 2, 4, editor::kGasCell);
    // Half of it under a condition of its own, the state of the default.
    region.SimpleConditions[0] = editortest::Full(0, 0, 0, 288, 101320, 1.225);
    const int warm = editortest::AddFull(region, editor::kSimpleKind, editortest::Full(0, 0, 0, 288, 101320, 1.225));
    // Columns i = 2 and 3 take the second condition, so a border between two condition numbers
    // runs through the gas. Both states are equal, so that border must not set anything in motion.
    editortest::PaintBox(region, 2, 3, 2, 5, 2, 4, editor::kGasCell, warm);
    solver::SaveStatisticParametersFile(solver::kStatisticParametersFile, {}, solver::StatisticForm::Full);
    files.SaveRegion("box.rgm");
    TRegionCell opened;
    TRegionFiles openedFiles(opened);
    openedFiles.LoadRegion("box.rgm");
    openedFiles.SaveCalculationRegion("box.lpd");
    ASSERT_TRUE(opened.CalculationRegionSaved);

    regiontest::RegionProbe gas;
    gas.Load("box.lpd");
    const Extended before = editortest::Mass(gas);
    for (int n = 0; n < 100; ++n) gas.Step();
    // The mass may drift by rounding only, relative to its size, while the velocities below must
    // be exactly zero.
    EXPECT_NEAR(editortest::Mass(gas), before, 1e-12 * before);
    for (const solver::CellPointer p : gas.SimpleCells) {
        EXPECT_EQ(gas.Record(p).U, 0);
        EXPECT_EQ(gas.Record(p).V, 0);
        EXPECT_EQ(gas.Record(p).W, 0);
    }
    EXPECT_TRUE(messages.All().empty());
}

// An opening here is the solver's opening, not the automaton's wall: without
// a condition it is refused, and no file is written.
TEST_F(GeometryToSolverTest, AnOpeningWithoutAConditionIsRefused) {
    editortest::NewRegion(region, 6, 5, 1);
    region.TypeDimmensionTask = 1;
    editortest::PaintBox(region, 1, 6, 1, 5, 1, 1, editor::kOpeningCell);
    editortest::PaintBox(region, 2, 5, 2, 4, 1, 1, editor::kGasCell);
    files.SaveCalculationRegion("open.lpd");
    EXPECT_FALSE(region.CalculationRegionSaved);
    EXPECT_FALSE(std::filesystem::exists("open.lpd"));
    // Stops the test here on an empty list, since front() below needs an element.
    ASSERT_FALSE(messages.All().empty());
    // rfind from position 0 matches only at the start, so the message may go on after the fixed
    // text.
    EXPECT_EQ(messages.All().front().text.rfind(editor::kMissingConditions, 0), 0u) << messages.All().front().text;
}

}  // namespace
