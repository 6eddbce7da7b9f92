// The arrow-colour and background dialogs offscreen: what each choice shows
// and hands back, the same-length refusal, and "Отмена" or the close box
// leaving a view's settings as they were.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "gravitation-electrostatic/dialogs/ColorForms.h"
#include "platform/qt/ChoiceControls.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace electrostatic;
using platform::RGBToColor;

// A single form serves every row, so a row also proves that SetParameters undoes the visibility
// left by the row before it: {true, 4} shows the picker and the following {false, 4} must hide
// both groups. The form is never shown, so isVisible would be false throughout; isHidden still
// tells which groups were hidden on purpose.
TEST(VectorColorForm, ShownGroupsFollowTheChoice) {
    TChoiseVectorColorForm f;
    struct Case {
        bool fx;
        int tcl;
        bool colours, picker;
    } cases[] = {{true, 1, true, false},
                 {true, 3, true, false},
                 {true, 4, true, true},
                 {false, 4, false, false},
                 {false, 1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fx << " " << c.tcl);
        f.SetParameters(c.fx, c.tcl);
        EXPECT_EQ(f.RadioGroup2->ItemIndex(), c.fx ? 0 : 1);
        EXPECT_EQ(!f.RadioGroup1->isHidden(), c.colours);
        EXPECT_EQ(!f.GroupBox1->isHidden(), c.picker);
        // Loading a choice moves the same radio buttons a user clicks, yet it must not count as a
        // change.
        EXPECT_FALSE(f.ChangeParameters);
    }
    // Clicking through: back to the fixed colour with "Другой " shows the picker.
    f.SetParameters(true, 4);
    // Item 1 of RadioGroup2 hides both groups. Item 0 brings the picker back at once, because
    // RadioGroup1 kept its item for type 4 while hidden.
    f.RadioGroup2->Item(1)->click();
    EXPECT_TRUE(f.RadioGroup1->isHidden());
    EXPECT_TRUE(f.GroupBox1->isHidden());
    f.RadioGroup2->Item(0)->click();
    EXPECT_FALSE(f.GroupBox1->isHidden());
    f.RadioGroup1->Item(1)->click();
    EXPECT_TRUE(f.GroupBox1->isHidden());
}

TEST(VectorColorForm, OkHandsBackTheChoice) {
    TChoiseVectorColorForm f;
    struct Case {
        int fixedItem;  // -1: colour by strength
        int otherItem;  // item of RadioGroup1 before the switch
        bool fx;
        // The type handed back is the clicked item's index plus one: item 1 gives 2, item 3 gives
        // 4.
        int tcl;
        TColor colour;
    } cases[] = {
        {1, 0, true, 2, platform::clBlack},    // a fixed grey leaves VectorColor
        {3, 0, true, 4, platform::clRed},      // "Другой " takes the picker's colour
        {-1, 2, false, 3, platform::clBlack},  // by strength: the hidden group's item still comes back
    };
    for (const auto& c : cases) {
        // Settings start afresh for each row while the form is reused. The picker holds red, so a
        // row expecting black fails if the picker's colour is copied for a type other than 4.
        TFieldMapSettings s;
        f.ColorBox1->SetSelected(platform::clRed);
        // The callback takes the place of running the dialog: it acts on the form as a user would
        // before control returns to ChooseVectorColors.
        const TExecDialog choose = [&](QDialog*) {
            f.RadioGroup1->Item(c.fixedItem >= 0 ? c.fixedItem : c.otherItem)->click();
            if (c.fixedItem < 0) f.RadioGroup2->Item(1)->click();
            f.Button1->click();
        };
        EXPECT_TRUE(ChooseVectorColors(f, s, choose));
        EXPECT_EQ(s.FixVectorColor, c.fx);
        EXPECT_EQ(s.TypeVectorColor, c.tcl);
        EXPECT_EQ(s.VectorColor, c.colour);
    }
}

TEST(VectorColorForm, AnUnknownColourTypeIsKept) {
    TChoiseVectorColorForm f;
    TFieldMapSettings s;
    // Type 9 has no radio item, as the items cover 1 to 4. Pressing OK without choosing must
    // neither force it into that range nor replace the stored colour.
    s.TypeVectorColor = 9;
    s.VectorColor = RGBToColor(1, 2, 3);
    EXPECT_TRUE(ChooseVectorColors(f, s, [&](QDialog*) { f.Button1->click(); }));
    EXPECT_TRUE(s.FixVectorColor);
    EXPECT_EQ(s.TypeVectorColor, 9);
    EXPECT_EQ(s.VectorColor, RGBToColor(1, 2, 3));
}

TEST(VectorColorForm, CancelCloseBoxAndSameLengthChangeNothing) {
    testsupport::MessageCapture messages;
    TChoiseVectorColorForm f;
    TFieldMapSettings start;
    start.FixVectorColor = true;
    start.TypeVectorColor = 4;
    start.VectorColor = RGBToColor(10, 20, 30);
    // Both groups are moved away from the start values, so a leak would show as FixVectorColor
    // false and type 3 instead of true and 4.
    const auto leave = [&](QDialog*) {
        f.RadioGroup2->Item(1)->click();
        f.RadioGroup1->Item(2)->click();
    };
    const TExecDialog ways[] = {[&](QDialog* d) {
                                    leave(d);
                                    f.Button2->click();
                                },
                                [&](QDialog* d) {
                                    leave(d);
                                    d->close();
                                }};
    for (const auto& way : ways) {
        TFieldMapSettings s = start;
        // The result is true even when the dialog is cancelled; it doesn't say that the settings
        // changed.
        EXPECT_TRUE(ChooseVectorColors(f, s, way));
        EXPECT_EQ(s.FixVectorColor, start.FixVectorColor);
        EXPECT_EQ(s.TypeVectorColor, start.TypeVectorColor);
        EXPECT_EQ(s.VectorColor, start.VectorColor);
    }
    EXPECT_EQ(messages.Count(), 0u);
    TFieldMapSettings s = start;
    // With VectorNorm set the refusal comes before the dialog is run, so the callback must not be
    // reached and the message is the sole effect.
    s.VectorNorm = true;
    bool shown = false;
    EXPECT_FALSE(ChooseVectorColors(f, s, [&](QDialog*) { shown = true; }));
    EXPECT_FALSE(shown);
    EXPECT_EQ(messages.Last(), "Параметры векторов в режиме \"Одинаковая длина\" не меняются");
    EXPECT_EQ(s.TypeVectorColor, 4);
}

TEST(BackColorForm, OkSetsTheKindAndItsColourTheCloseBoxNothing) {
    TChoiseBackColorForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Выбор цвета фона"));
    // Indexed by kind - 1, in the order of the radio items.
    const TColor colours[] = {platform::clWhite, RGBToColor(191, 191, 191), RGBToColor(128, 128, 128),
                              RGBToColor(64, 64, 64), platform::clBlack};
    for (int kind = 1; kind <= 5; ++kind) {
        int type = 1;
        TColor back = platform::clWhite;
        ChooseBackColor(f, type, back, [&](QDialog*) {
            f.RadioGroup1->Item(kind - 1)->click();
            f.Button1->click();
        });
        EXPECT_EQ(type, kind);
        EXPECT_EQ(back, colours[kind - 1]);
        // The close box after another choice: nothing changes.
        ChooseBackColor(f, type, back, [&](QDialog* d) {
            // kind % 5 is the zero-based item after the current one, wrapping at the end: kind 2
            // clicks item 2, kind 5 clicks item 0. It never equals kind - 1, so a different choice
            // is really pending when the dialog closes.
            f.RadioGroup1->Item(kind % 5)->click();
            d->close();
        });
        EXPECT_EQ(type, kind);
        EXPECT_EQ(back, colours[kind - 1]);
        // The dialog opens on the view's kind.
        f.SetParameters(type);
        // The closed dialog was left on item kind % 5, so this holds only if SetParameters moves
        // the selection back.
        EXPECT_EQ(f.RadioGroup1->ItemIndex(), kind - 1);
    }
}

}  // namespace
