// The heat geometry editor asks before a command replaces a region changed
// since its save, or the window closes.
#include <gtest/gtest.h>

#include "tests/editor-geometry-heat/window/HeatGeometryWindowFixture.h"
#include "tests/editor/window/UnsavedRegionCases.h"

namespace editor_geometry_heat::testing {
namespace {

TEST_F(HeatGeometryWindowTest, EachReplacingCommandAndTheCloseAskAboutAChangedRegionOnly) {
    OpenHeat();
    editor::testing::CheckReplacingCommands(*form, messages, Folder(), [this] { CreateThroughDialog(Heat()); },
                                            editor::testing::EditorReplacingCommands(*form));
}

}  // namespace
}  // namespace editor_geometry_heat::testing
