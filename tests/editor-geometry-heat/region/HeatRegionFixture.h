#pragma once
// The heat geometry tests' small region: a 3 × 3 × 1 square with a solid
// body cell in the middle under the default condition, a temperature wall
// (350 K; its alfa 25 is stored by no heat file) west of it, a Temp Alfa
// wall (Alfa 15, 300 K) east of it and adiabatic cells around.
#include "editor-geometry-heat/region/HeatEditorRegionCell.h"
#include "editor/region/EditorConditionLists.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/support/TestSupport.h"

namespace heatgeometrytest {

inline void SmallSquare(editor_geometry_heat::TRegionCell& r) {
    using namespace editor_geometry_heat;
    editortest::NewRegion(r, 3, 3, 1);
    editortest::PaintBox(r, 1, 3, 1, 3, 1, 1, kAdiabatic);
    editortest::Paint(r, 2, 2, 1, kSolidBody);
    editortest::Paint(r, 1, 2, 1, kTemperature, editortest::AddThermalWall(r, 350, 25));
    editortest::Paint(r, 3, 2, 1, kTempAlfa,
                      editortest::AddFull(r, editor::kOutletKind, editortest::Full(15, 0, 0, 300, 0, 0)));
    r.dx = r.dy = r.dz = 0.01;
    r.dt = 0.1;
    r.ConstantDeterm = true;
    r.Lambda = 45;
    r.cp = 460;
    r.Density = 7800;
}

// A heat region and its files in a temporary folder whose statistics
// settings are cleared, the messages captured.
class HeatRegionTest : public testsupport::TempFolderTest {
protected:
    testsupport::MessageCapture messages;
    editor_geometry_heat::TRegionCell region;
    editor_geometry_heat::TRegionFiles files{region};

    void SetUp() override {
        TempFolderTest::SetUp();
        files.ClearStatisticParameters();
    }
};

}  // namespace heatgeometrytest
