// The 3-D program's main window takes every command at every stage without
// crashing and keeps its bodies sound.
#include "gravitation/model/Presets.h"
#include "gravitation/window/Form3D.h"
#include "tests/gravitation/window/EveryCommand.h"

namespace {

using EveryCommand3DTest = everycommand::TEveryCommandTest<grav3d::TForm1>;

TEST_P(EveryCommand3DTest, EveryCommandKeepsTheBodiesSound) { RunEveryCommand(); }

INSTANTIATE_TEST_SUITE_P(
    Stages, EveryCommand3DTest,
    everycommand::Stages(static_cast<int>(gravitation::GravityPresets<gravitation::TGravity3D>().size())),
    everycommand::StageName);

using MenuAndButton3DTest = everycommand::TMenuAndButtonTest<grav3d::TForm1>;

TEST_F(MenuAndButton3DTest, EachMenuItemChangesWhatItsButtonChanges) { RunMenuMatchesButton(); }

}  // namespace
