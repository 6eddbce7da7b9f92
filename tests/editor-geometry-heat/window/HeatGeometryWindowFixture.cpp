/*
 * Opens and closes the heat editor for the tests and lays its examples into the start folder. The
 * form passes to the `form` member inherited from the base fixture, while `heatWindows`, made from
 * a reference to that form, stays here. CloseHeat therefore drops the windows first and then lets
 * the base close the form.
 */
#include "tests/editor-geometry-heat/window/HeatGeometryWindowFixture.h"

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace editor_geometry_heat::testing {

namespace fs = std::filesystem;

void HeatGeometryWindowTest::OpenHeat(int width, int height) {
    auto heat = std::make_unique<TForm1>();
    heat->Initialise();
    heatWindows = std::make_unique<THeatGeometryProgramWindows>(*heat);
    form = std::move(heat);
    form->resize(width, height);
    form->show();
    Settle(20);
}

void HeatGeometryWindowTest::CloseHeat() {
    heatWindows.reset();
    CloseGeometry();
}

void HeatGeometryWindowTest::TearDown() {
    CloseHeat();
    GeometryWindowTest::TearDown();
}

void HeatGeometryWindowTest::CopyExamples() {
    const fs::path folder = fs::current_path() / kHeatExamplesFolder;
    fs::create_directories(folder);
    for (const THeatGeometryExample& e : HeatGeometryExamples())
        fs::copy_file(testsupport::SourceDir() / "examples" / "HeatGeometry" / e.File, folder / e.File,
                      fs::copy_options::overwrite_existing);
}

}  // namespace editor_geometry_heat::testing
