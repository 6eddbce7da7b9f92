// The plane program's main window takes every command at every stage
// without crashing and keeps its bodies sound.
#include "gravitation-plane/model/PlaneModel.h"
#include "gravitation-plane/window/PlaneForm.h"
#include "tests/gravitation/window/EveryCommand.h"

namespace {

using PlaneEveryCommandTest = everycommand::TEveryCommandTest<gravplane::TForm1>;

TEST_P(PlaneEveryCommandTest, EveryCommandKeepsTheBodiesSound) { RunEveryCommand(); }

INSTANTIATE_TEST_SUITE_P(Stages, PlaneEveryCommandTest,
                         everycommand::Stages(static_cast<int>(plane::PlanePresets().size())), everycommand::StageName);

using PlaneMenuAndButtonTest = everycommand::TMenuAndButtonTest<gravplane::TForm1>;

TEST_F(PlaneMenuAndButtonTest, EachMenuItemChangesWhatItsButtonChanges) { RunMenuMatchesButton(); }

}  // namespace
