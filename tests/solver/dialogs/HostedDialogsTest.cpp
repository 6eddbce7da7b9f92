// The shared dialogs against hosts that are no main window: what they hand
// their host is all they need of it, so any window that implements the host
// (a solver's, an editor's) can show them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "solver/dialogs/FieldDialogs.h"
#include "tests/solver/dialogs/FakeHosts.h"

namespace {

using solver::TSaveFieldForm;
using testsupport::TFakeDisplaySettingsHost;
using testsupport::TFakeFieldFilesHost;
using testsupport::THostCall;

TEST(HostedDialogsTest, SaveFieldFormHandsTheTickedQuantitiesToItsHost) {
    // The boxes in dialog order: velocity, temperature, pressure, density;
    // the host takes temperature, velocity, pressure, density.
    struct Case {
        // Selects the expected host method: 45 goes to SaveField and 46 to SaveSection. With 0 the
        // host must receive nothing, even though every box is ticked.
        int typeSaving;
        bool velocity, temperature, pressure, density;
        // The complete list is compared, so a second or unexpected call fails the case just as a
        // missing one does.
        std::vector<THostCall> calls;
    } cases[] = {
        {45, true, false, false, false, {{"SaveField", {false, true, false, false}, {}}}},
        {45, false, true, false, true, {{"SaveField", {true, false, false, true}, {}}}},
        {46, false, false, true, false, {{"SaveSection", {false, false, true, false}, {}}}},
        {46, true, true, true, true, {{"SaveSection", {true, true, true, true}, {}}}},
        {0, true, true, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeSaving);
        // A new host and form for each case keep earlier calls and ticks out of the comparison.
        TFakeFieldFilesHost host;
        TSaveFieldForm form(host);
        form.SetTypeSaving(c.typeSaving);
        // In the first case only this box is ticked, yet the expected flags are {false, true,
        // false, false}: velocity comes first in the dialog but second in the host call.
        form.CheckBox1->setChecked(c.velocity);
        form.CheckBox2->setChecked(c.temperature);
        form.CheckBox3->setChecked(c.pressure);
        form.CheckBox4->setChecked(c.density);
        // Clicking the button, rather than calling a handler, also checks that the button is
        // connected.
        form.Button1->click();
        EXPECT_EQ(host.calls, c.calls);
        // The dialog closes as accepted in every case, including the one that saves nothing.
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
}

// The type and a tick are set up so that accepting would lead to a save; an empty list therefore
// shows that cancelling prevented it.
TEST(HostedDialogsTest, SaveFieldFormCancelledAsksNothingOfItsHost) {
    TFakeFieldFilesHost host;
    TSaveFieldForm form(host);
    form.SetTypeSaving(45);
    form.CheckBox1->setChecked(true);
    form.Button2->click();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

// Each setting of a setter with one argument per setting lands in its own
// field of the record the host receives: distinct values show a swap.
TEST(HostedDialogsTest, DisplaySettersHandTheHostEachArgumentInItsField) {
    TFakeDisplaySettingsHost host;
    // The setters called through h take separate arguments and are not overridden by the fake,
    // which overrides the ones taking grouped records. The test thus covers the whole way from an
    // argument through its group into the host's settings.
    solver::IDisplaySettingsHost& h = host;
    // A reference, not a copy, so the checks after each setter see the current values.
    const solver::TDrawSettings& s = host.settings;

    h.SetDrawParameters(13, 2, 9, 0.5, -1, 3);
    EXPECT_EQ(s.TypeOtrisovki, 13);
    EXPECT_EQ(s.TypeSetSteps, 2);
    EXPECT_EQ(s.NumberScale_Steps, 9);
    // Exact comparison works for these fractions because the values are only passed along, never
    // calculated.
    EXPECT_EQ(s.Scale_Step, 0.5);
    EXPECT_EQ(s.MinValue, -1);
    EXPECT_EQ(s.MaxValue, 3);

    h.SetDrawParameters2(true, 65, 2, 66, 3, 0xFF);
    EXPECT_TRUE(s.IndividualPalitra);
    EXPECT_EQ(s.TypeScaleIndividualPalitra, 65);
    EXPECT_EQ(s.TypeSetIsolineColor, 2);
    EXPECT_EQ(s.TypeIsolinePalitra, 66);
    EXPECT_EQ(s.IsolineTol, 3);
    EXPECT_EQ(s.IsolineColor, 0xFFu);

    // The first three arguments belong to the additional arrows and the other ten to the overlay
    // steps.
    h.SetAdditionalRealParameters(3, 0.2, 4, 10, 0.1, 500, 1, 2, 3.5, 4.5, 0.5, 0.6, 0.7);
    EXPECT_EQ(s.AddVector.Frequency, 3);
    EXPECT_EQ(s.AddVector.MinValue, 0.2);
    EXPECT_EQ(s.AddVector.Scale, 4);
    const Extended steps[] = {10, 0.1, 500, 1, 2, 3.5, 4.5, 0.5, 0.6, 0.7};
    // Overlay numbers start at 1 and the list at 0: overlay 1 expects 10, overlay 2 expects 0.1,
    // overlay 3 expects 500. The list needs an entry for every number up to kOverlayCount, or the
    // loop would read past its end.
    for (int n = 1; n <= solver::kOverlayCount; ++n) EXPECT_EQ(*host.settings.Step(n), steps[n - 1]) << "overlay " << n;

    h.SetAdditionalIsolineParameters(solver::AddPressure, 2, 3, 64, 0x00FF00, 9e4, 1.1e5);
    // The overlay number passed to the setter is also the array index.
    const solver::TIsolineStyle& p = s.AddIsoline[solver::AddPressure];
    EXPECT_EQ(p.IsolineTol, 2);
    EXPECT_EQ(p.TypeSetIsolineColor, 3);
    EXPECT_EQ(p.TypeIsolinePalitra, 64);
    EXPECT_EQ(p.IsolineColor, 0x00FF00u);
    EXPECT_EQ(p.IsolinePalitra_MinValue, 9e4);
    EXPECT_EQ(p.IsolinePalitra_MaxValue, 1.1e5);
}

TEST(HostedDialogsTest, ArrowSettersHandTheHostEachArgumentInItsField) {
    struct Case {
        const char* name;
        // Both setters have the same signature, so a member pointer lets one test body run for
        // each. Adding a parameter to one of them means changing this type too.
        void (solver::IDisplaySettingsHost::*setter)(int, int, int, int, int, int, int, int, int, Extended, Extended,
                                                     std::uint8_t, std::uint8_t, platform::TColor);
        // Names the arrow set that the setter under test should fill, either Vector or AddVector.
        solver::TVectorSettings solver::TDrawSettings::*set;
    } cases[] = {
        {"SetDrawVectorParameters", &solver::IDisplaySettingsHost::SetDrawVectorParameters,
         &solver::TDrawSettings::Vector},
        {"SetAddDrawVectorParameters", &solver::IDisplaySettingsHost::SetAddDrawVectorParameters,
         &solver::TDrawSettings::AddVector},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFakeDisplaySettingsHost host;
        solver::TVariablePairs pairs{};
        // Gives 0.25, 1.25, 2.25 and so on: all different and none zero, so a cleared or reordered
        // pair would show up in the last check.
        for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = static_cast<Extended>(i) + 0.25;
        // Filled before the setter runs; otherwise there would be nothing to lose and the final
        // comparison would prove little.
        host.settings.Vector.SetVariablePairs(pairs);
        host.settings.AddVector.SetVariablePairs(pairs);
        (host.*c.setter)(2, 3, 4, 5, 6, 7, 8, 9, 67, 1.5, 0.25, 11, 12, 0xABCDEF);
        // Reads the set named by the case, so a setter that wrote into the other one fails on the
        // first fields.
        const solver::TVectorSettings& v = host.settings.*c.set;
        EXPECT_EQ(v.Frequency, 2);
        EXPECT_EQ(v.Frequency_X, 3);
        EXPECT_EQ(v.Frequency_Y, 4);
        EXPECT_EQ(v.TypeSetFrequency, 5);
        EXPECT_EQ(v.Type_DrawVelosityValue, 6);
        EXPECT_EQ(v.Type_SetColor, 7);
        EXPECT_EQ(v.TypeColor, 8);
        EXPECT_EQ(v.VariableColor, 9);
        EXPECT_EQ(v.TypePalitra, 67);
        EXPECT_EQ(v.Scale, 1.5);
        EXPECT_EQ(v.MinValue, 0.25);
        EXPECT_EQ(v.Tol, 11);
        EXPECT_EQ(v.DlinaStrelki, 12);
        EXPECT_EQ(v.Color, 0xABCDEFu);
        // The colour ranges are not the arrows' setter's to change.
        EXPECT_EQ(v.VariablePairs(), pairs);
    }
}

TEST(HostedDialogsTest, OverlaySwitchSetterHandsTheHostEachSwitchInItsField) {
    // One switch on at a time: only its own field may be on.
    for (int on = 0; on < 12; ++on) {
        SCOPED_TRACE(on);
        TFakeDisplaySettingsHost host;
        bool b[12] = {};
        // With on at 4, only the fifth argument is true and only AdditionalPressure may come out
        // true. Switching everything on at once would hide two swapped arguments.
        b[on] = true;
        host.SetAdditionalBoolParameters(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11]);
        const solver::TOverlaySwitches& s = host.settings;
        // Listed in the order of the setter's arguments, because the loop below matches them by
        // position.
        const bool got[12] = {s.AdditionalPole,     s.AdditionalVector,   s.AdditionalTemperature, s.AdditionalPlotnost,
                              s.AdditionalPressure, s.AdditionalAbsolute, s.AdditionalPlaneXY,     s.AdditionalPlaneXZ,
                              s.AdditionalPlaneYZ,  s.AdditionalAxisX,    s.AdditionalAxisY,       s.AdditionalAxisZ};
        for (int k = 0; k < 12; ++k) EXPECT_EQ(got[k], k == on) << k;
    }
}

}  // namespace
