// The drawing parameters dialog against recording hosts: filled from the
// window's codes and pushing them back unchanged, the palette and wall
// codes of every choice, the steps of "Ok" in order and replaceable.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "solver/dialogs/ParOtrisovForm.h"
#include "tests/solver/dialogs/FakeHosts.h"

namespace {

using solver::TParOtrisovForm;
using testsupport::TFakeDisplaySettingsHost;
using testsupport::TFakeViewHost;

TEST(ParOtrisovFormTest, UnitsGoBackAsTheyCameAndEachItemGivesItsCode) {
    struct Case {
        // Unit codes are characters, so '2' is the value 50, and that number is what the view's
        // log shows.
        std::uint8_t t, p;
        // Item order does not follow code order for temperature: '2' is item 0 and '1' is item 1.
        // Pressure runs straight from '4' to '6'.
        int tItem, pItem;
    } cases[] = {{'2', '4', 0, 0}, {'1', '5', 1, 1}, {'3', '6', 2, 2}};
    for (const Case& c : cases) {
        TFakeViewHost view;
        TFakeDisplaySettingsHost display;
        TParOtrisovForm form(view, display);
        form.SetParameters(c.t, c.p);
        EXPECT_EQ(form.RadioGroup1->ItemIndex(), c.tItem);
        EXPECT_EQ(form.RadioGroup2->ItemIndex(), c.pItem);
        // Another code changes nothing.
        form.SetParameters('9', 0);
        // Only the first group is checked here. An accepted 0 for pressure would still be noticed
        // below, in the code pushed back.
        EXPECT_EQ(form.RadioGroup1->ItemIndex(), c.tItem);
        form.Button1Click();
        // Both units are set on every "Ok", changed or not.
        EXPECT_EQ(view.log[0], "SetTypeDrawTemperature " + std::to_string(c.t));
        // Fixed positions also check the order: temperature is set first and pressure second,
        // before any other call to the view.
        EXPECT_EQ(view.log[1], "SetTypeDrawPressure " + std::to_string(c.p));
    }
}

TEST(ParOtrisovFormTest, EveryPaletteCodeIsShownAndPushedBack) {
    // Codes 63 to 65 have radio items 0 to 2 of their own, while 66 to 71 share item 3 and are
    // told apart by the combo box.
    for (int code = 63; code <= 71; ++code) {
        SCOPED_TRACE(code);
        TFakeViewHost view;
        TFakeDisplaySettingsHost display;
        TParOtrisovForm form(view, display);
        // The scale flags vary with the code to test both values: 66 gives true and 0, 67 gives
        // false and 1.
        form.SetParameters3(code % 2 == 0, code % 2, code);
        EXPECT_EQ(form.RadioGroup4->ItemIndex(), code <= 65 ? code - 63 : 3);
        // The form is never shown, so isVisible would be false throughout; isVisibleTo asks
        // whether the box would appear along with the form.
        EXPECT_EQ(form.ComboBox1->isVisibleTo(&form), code >= 66);
        form.Button1Click();
        EXPECT_EQ(display.scalePalette, code);
        EXPECT_EQ(display.drawScale, code % 2 == 0);
        EXPECT_EQ(display.autoScale, code % 2);
    }
    // The two shades out of order: "зелено-голубой" 71, "сине-голубой" 70.
    TFakeViewHost view;
    TFakeDisplaySettingsHost display;
    TParOtrisovForm form(view, display);
    form.RadioGroup4->SetItemIndex(3);
    form.ComboBox1->setCurrentIndex(4);
    // Adding the index to 66 would give 70 here and 71 for the next item, the reverse of what is
    // expected.
    EXPECT_EQ(form.PaletteCode(), 71);
    form.ComboBox1->setCurrentIndex(5);
    EXPECT_EQ(form.PaletteCode(), 70);
}

TEST(ParOtrisovFormTest, APaletteChoiceNamingNoCodeKeepsTheWindowsCode) {
    TFakeViewHost view;
    TFakeDisplaySettingsHost display;
    TParOtrisovForm form(view, display);
    // Supplies the code to fall back on when the controls name none.
    form.SetParameters3(true, 1, 64);
    form.RadioGroup4->SetItemIndex(3);
    form.ComboBox1->setCurrentIndex(-1);  // other shades, none chosen
    form.Button1Click();
    EXPECT_EQ(display.scalePalette, 64);
    // A different code shows that the fallback follows the latest SetParameters3 call, not the 64
    // from before.
    form.SetParameters3(true, 1, 69);
    form.RadioGroup4->SetItemIndex(-1);  // no palette item
    form.Button1Click();
    EXPECT_EQ(display.scalePalette, 69);
}

TEST(ParOtrisovFormTest, WallsEmptyCellsAndTextsReachTheHostOnlyWithOk) {
    TFakeViewHost view;
    TFakeDisplaySettingsHost display;
    TParOtrisovForm form(view, display);
    EXPECT_TRUE(form.GroupBox4->isHidden());
    // The group appears as soon as the item is chosen, without waiting for "Ok".
    form.RadioGroup6->SetItemIndex(2);
    EXPECT_FALSE(form.GroupBox4->isHidden());
    form.ColorBox1->SetSelected(0x0000FF);
    form.RadioGroup5->SetItemIndex(1);
    form.RadioGroup7->SetItemIndex(2);
    form.Button2->click();  // "Отмена"
    // Zero is the fake's starting value, so the choices made above have not reached it.
    EXPECT_EQ(display.solidWall, 0);
    EXPECT_TRUE(view.log.empty());
    // The same form is used again after cancelling, so its controls still hold the choices.
    form.Button1Click();
    EXPECT_EQ(display.wallType, 2);
    // Codes are one above the item index: item 2 gives 3 here, and item 1 gives 2 further down.
    EXPECT_EQ(display.solidWall, 3);
    EXPECT_EQ(display.noneCell, 3);
    EXPECT_EQ(display.wallColor, 0x0000FFu);
    form.RadioGroup6->SetItemIndex(1);
    EXPECT_TRUE(form.GroupBox4->isHidden());
    form.Button1Click();
    EXPECT_EQ(display.solidWall, 2);
    // The hidden text group stays hidden but keeps what it holds.
    EXPECT_TRUE(form.GroupBox2->isHidden());
}

// An editor's dialog replaces the units step; the other steps stay, in order.
class TRecordingParOtrisovForm : public TParOtrisovForm {
public:
    using TParOtrisovForm::TParOtrisovForm;
    std::vector<std::string> steps;
    // Leaves out the base step, so no unit calls reach the view; the other two overrides note
    // their name and then run the base step.
    void ApplyScaleUnits() override { steps.push_back("units"); }
    void ApplyCaptionPath() override {
        steps.push_back("caption");
        TParOtrisovForm::ApplyCaptionPath();
    }
    void ApplyDrawingOptions() override {
        steps.push_back("options");
        TParOtrisovForm::ApplyDrawingOptions();
    }
};

TEST(ParOtrisovFormTest, OkRunsItsReplaceableStepsInOrder) {
    TFakeViewHost view;
    TFakeDisplaySettingsHost display;
    TRecordingParOtrisovForm form(view, display);
    // The third flag is the one expected to arrive as "SetPathRegionName 1".
    form.SetParameters2(false, false, true);
    form.Button1->click();
    EXPECT_EQ(form.steps, (std::vector<std::string>{"units", "caption", "options"}));
    // The path flag must be set before the caption is refreshed. No unit entries appear, because
    // that step was replaced, and the options step adds nothing to the view's log.
    EXPECT_EQ(view.log, (std::vector<std::string>{"SetPathRegionName 1", "UpDateCaption"}));
    EXPECT_TRUE(view.pathRegionName);
}

}  // namespace
