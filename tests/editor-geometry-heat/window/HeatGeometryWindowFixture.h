#pragma once
// The heat geometry editor's window with every window its program makes,
// on the gas geometry editor's fixture (its new-region dialog input), in a
// start folder that holds the bundled heat examples.
#include "editor-geometry-heat/window/HeatGeometryProgram.h"
#include "editor-geometry-heat/window/HeatUnit1.h"
#include "tests/editor-geometry/window/GeometryWindowFixture.h"

namespace editor_geometry_heat::testing {

class HeatGeometryWindowTest : public editor_geometry::testing::GeometryWindowTest {
protected:
    TForm1& Form() { return static_cast<TForm1&>(*form); }
    void TearDown() override;
    void OpenHeat(int width = 1000, int height = 700);
    void CloseHeat();
    // The six Task files into StartPath/Editor examples.
    void CopyExamples();
    // The heat dialog's start steps and an adiabatic shell.
    static TDialogInput Heat(TDialogInput in = {
                                 .X = "12", .Y = "10", .Dx = "0.1", .Dt = "2", .Boundary = "Adiabatic"}) {
        return in;
    }

    std::unique_ptr<THeatGeometryProgramWindows> heatWindows;
};

}  // namespace editor_geometry_heat::testing
