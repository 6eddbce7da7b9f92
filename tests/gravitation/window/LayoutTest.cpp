// Every window of the three many-body programs as the user sees it: each
// text shown whole and no control laid over another, in the main window,
// the start panel, every dialog a command or a mouse tool asks for (looked
// at before it is answered), every window a command opens, a further view
// with its own commands, and every window the program made at start-up.
#include <gtest/gtest.h>

#include <QApplication>

#include "gravitation-electrostatic/window/ChargeForm.h"
#include "gravitation-plane/window/PlaneForm.h"
#include "gravitation/window/Form3D.h"
#include "tests/gravitation/window/EveryCommand.h"
#include "tests/support/WindowTexts.h"

namespace {

using everycommand::TAnswer;

template <class Form>
class TManyBodyLayoutTest : public everycommand::TEveryCommandTest<Form> {
protected:
    using Base = everycommand::TEveryCommandTest<Form>;

    void SetUp() override {
        Base::SetUp();
        auto answer = this->f->ExecDialog;
        this->f->ExecDialog = [this, answer](QDialog* d) {
            layout.Check(*d, this->current_);
            return answer(d);
        };
    }

    void Sweep() {
        auto& f = *this->f;
        f.ShowStartPanel();
        QApplication::processEvents();
        layout.CheckOpenWindows("start");
        if (this->preset_ >= 0) f.ApplyPresetNumber(this->preset_);
        for (const auto& c : this->Commands()) {
            this->passes_ = 0;
            this->Fire(c);
            if (this->HasFatalFailure()) return;
            layout.CheckOpenWindows(c.name);
        }
        if (f.isVisible()) {
            f.AddAdditionalForm(false, 5);
            QApplication::processEvents();
            for (const auto& c : this->ViewCommands()) {
                this->Fire(c);
                if (this->HasFatalFailure()) return;
                layout.CheckOpenWindows("view " + c.name);
            }
        }
        // What no command reached at this stage is looked at as made.
        layout.CheckHiddenWindows("made at start-up");
    }

    testsupport::LayoutChecker layout;
};

const auto kStages = testing::Values(everycommand::TStage{-1, false, TAnswer::Ok},
                                     everycommand::TStage{0, false, TAnswer::Cancel},
                                     everycommand::TStage{1, false, TAnswer::Ok});

using Layout3DTest = TManyBodyLayoutTest<grav3d::TForm1>;
TEST_P(Layout3DTest, EveryWindowShowsEachTextWholeAndNoControlOverAnother) { Sweep(); }
INSTANTIATE_TEST_SUITE_P(Stages, Layout3DTest, kStages, everycommand::StageName);

using LayoutPlaneTest = TManyBodyLayoutTest<gravplane::TForm1>;
TEST_P(LayoutPlaneTest, EveryWindowShowsEachTextWholeAndNoControlOverAnother) { Sweep(); }
INSTANTIATE_TEST_SUITE_P(Stages, LayoutPlaneTest, kStages, everycommand::StageName);

using LayoutElectrostaticTest = TManyBodyLayoutTest<electrostatic::TForm1>;
TEST_P(LayoutElectrostaticTest, EveryWindowShowsEachTextWholeAndNoControlOverAnother) { Sweep(); }
INSTANTIATE_TEST_SUITE_P(Stages, LayoutElectrostaticTest, kStages, everycommand::StageName);

}  // namespace
