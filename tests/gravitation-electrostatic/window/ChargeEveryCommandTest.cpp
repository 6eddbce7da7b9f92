// The electrostatic main window takes every command at every stage without
// crashing and keeps its charges sound.
#include "gravitation-electrostatic/model/ChargePresets.h"
#include "gravitation-electrostatic/window/ChargeForm.h"
#include "tests/gravitation/window/EveryCommand.h"

namespace {

using ChargeEveryCommandTest = everycommand::TEveryCommandTest<electrostatic::TForm1>;

TEST_P(ChargeEveryCommandTest, EveryCommandKeepsTheChargesSound) { RunEveryCommand(); }

INSTANTIATE_TEST_SUITE_P(Stages, ChargeEveryCommandTest,
                         everycommand::Stages(static_cast<int>(electrostatic::ChargePresets().size())),
                         everycommand::StageName);

using ChargeMenuAndButtonTest = everycommand::TMenuAndButtonTest<electrostatic::TForm1>;

TEST_F(ChargeMenuAndButtonTest, EachMenuItemChangesWhatItsButtonChanges) { RunMenuMatchesButton(); }

}  // namespace
