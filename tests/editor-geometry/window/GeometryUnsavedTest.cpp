// The gas geometry editor asks before a command replaces a region changed
// since its save (the text geometry too), or the window closes.
#include <gtest/gtest.h>

#include <QAction>

#include "tests/editor-geometry/window/GeometryWindowFixture.h"
#include "tests/editor/window/UnsavedRegionCases.h"

namespace editor_geometry::testing {
namespace {

using editor::testing::TDialogRefuser;

TEST_F(GeometryWindowTest, EachReplacingCommandAndTheCloseAskAboutAChangedRegionOnly) {
    OpenGeometry();
    std::vector<editor::testing::TReplacingCommand> commands = editor::testing::EditorReplacingCommands(*form);
    commands.push_back({"text geometry", [](editor::TForm1& f) { f.MenuItem("Load1")->trigger(); },
                        [](const editor::TForm1&, const TDialogRefuser& d) { return d.Saw("open"); }});
    editor::testing::CheckReplacingCommands(*form, messages, Folder(), [this] { CreateThroughDialog({}); }, commands);
}

}  // namespace
}  // namespace editor_geometry::testing
