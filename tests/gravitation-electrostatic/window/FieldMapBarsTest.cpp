// The field-map bars built as tool panels, for the main window's names and
// the further views' names: every button's hint, and clicks that keep the
// down and enabled states, the grain field and the redraws in step.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>
#include <map>
#include <memory>
#include <vector>

#include "gravitation-electrostatic/dialogs/ColorForms.h"
#include "gravitation-electrostatic/window/FieldMapBars.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace electrostatic;

// Stands in for a window around TFieldMapBars. A click on a built button goes through the command
// table to the bars, which change maps through commands and answer through the hooks; the hooks
// set the real buttons or record the call in redraws and backgrounds. The hooks capture this, so
// the object has to stay where it was constructed. Members are destroyed in reverse order, so bars
// goes before the widgets and the settings.
struct Bars {
    TFieldMapSettings maps;
    int DrawType = 1;
    TFieldMapCommands commands{maps, DrawType};
    QWidget window;
    platform::TCommandTable table;
    // Borrowed pointers by control name; the panels made in the constructor hold the widgets, and
    // window is their parent.
    std::map<std::string, QWidget*> built;
    // A member that also has a Qt parent: being declared after window, it is destroyed first and
    // detaches itself, so window does not try to delete it.
    QLineEdit grain{&window};
    std::vector<TRedraw> redraws;
    int backgrounds = 0;
    // Empty until a test assigns it. The hook reads it at each call, so a test may set or replace
    // it after construction.
    std::function<void(TFieldMapSettings&)> arrows;
    std::unique_ptr<TFieldMapBars> bars;

    explicit Bars(const TFieldMapNames& names) {
        TFieldMapHooks h;
        h.Redraw = [this](TRedraw r) { redraws.push_back(r); };
        h.SetDown = [this](const std::string& n, bool d) {
            auto* b = qobject_cast<QToolButton*>(built.at(n));
            // Qt ignores setChecked on a button that is not checkable, so this has to come first.
            b->setCheckable(true);
            b->setChecked(d);
        };
        // Enabling goes through the command table instead of straight to the widget.
        h.Enable = [this](const std::string& n, bool e) { table.Enable(built.at(n), e); };
        h.ShowGrain = [this](const QString& t) { grain.setText(t); };
        h.Background = [this] { ++backgrounds; };
        h.ArrowColours = [this](TFieldMapSettings& m) {
            // Calling an empty std::function throws, so without this check a click on the arrow
            // parameters would fail in tests that set no handler.
            if (arrows) arrows(m);
        };
        bars = std::make_unique<TFieldMapBars>(names, commands, h);
        // All five layouts are built into the same map, so a hook or a test can reach a button
        // without knowing which panel holds it.
        for (const auto& layout :
             {bars->MapSwitches(), bars->Selectors(), bars->Palettes(), bars->GrainUp(), bars->GrainDown()}) {
            auto* panel = new platform::TToolPanel(false, &window);
            platform::BuildToolPanel(*panel, layout, table, built);
        }
        // Must follow the building of the panels: the hooks find buttons with built.at, which
        // throws for a name not yet added.
        bars->Mirror();
    }
    QToolButton* B(const std::string& n) { return qobject_cast<QToolButton*>(built.at(n)); }
    bool Down(const std::string& n) { return B(n)->isChecked(); }
};

TEST(FieldMapBarsTest, EveryButtonCarriesItsHintInBothKindsOfWindow) {
    // Main window name, further view name, hint.
    const std::vector<std::array<const char*, 3>> table = {
        {"ToolButton95", "ToolButton45", "Вектора напряженности электростатического поля"},
        {"ToolButton96", "ToolButton46", "Модуль напряженности электростатического поля"},
        {"ToolButton98", "ToolButton48", "Потенциал электростатического поля"},
        {"ToolButton100", "ToolButton50", "Растяжение цветовой шкалы на весь диапазон значений"},
        {"ToolButton103", "ToolButton53", "Изменение толщины векторов напряженности"},
        {"ToolButton104", "ToolButton54", "Модуль напряженности определяется длиной вектора"},
        {"ToolButton106", "ToolButton56", "Модуль напряженности определяется цветом вектора"},
        {"ToolButton107", "ToolButton57", "Параметры векторов напряженности"},
        {"ToolButton108", "ToolButton58", "Выбор цветовой палитры для модуля напряженности"},
        {"ToolButton109", "ToolButton59", "Выбор цветовой палитры для векторов напряженности"},
        {"ToolButton110", "ToolButton60", "Выбор цветовой палитры для потенциала"},
        {"ToolButton112", "ToolButton62", "Цвет фона"},
        {"ToolButton114", "ToolButton64", "Шкала \"синий-белый-красный\""},
        {"ToolButton115", "ToolButton65", "Шкала \"радуга\""},
        {"ToolButton116", "ToolButton66", "Шкала \"черный-белый\""},
        {"ToolButton117", "ToolButton67", "Шкала \"черный-зеленый-белый\""},
        {"ToolButton118", "ToolButton68", "Шкала \"черный-голубой-белый\""},
        {"ToolButton119", "ToolButton69", "Шкала \"черный-зеленоголубой-белый\""},
        {"ToolButton120", "ToolButton70", "Шкала \"черный-синий-белый\""},
        {"ToolButton121", "ToolButton71", "Шкала \"черный-красный-белый\""},
        {"ToolButton76", "ToolButton73", "Увеличить зернистость отображения"},
        {"ToolButton122", "ToolButton74", "Уменьшить зернистость отображения"},
    };
    // kind doubles as the column of the table: 0 takes the main window's name, 1 the further
    // view's, and column 2 is the hint both share.
    for (int kind = 0; kind < 2; ++kind) {
        Bars b(kind == 0 ? MainFieldMapNames() : ViewFieldMapNames());
        // The rows have distinct names, so equal sizes together with the lookups below mean that
        // no button exists beyond the 22 listed.
        EXPECT_EQ(b.built.size(), table.size());
        for (const auto& row : table) {
            const char* name = row[static_cast<std::size_t>(kind)];
            ASSERT_TRUE(b.built.count(name)) << name;
            EXPECT_EQ(b.B(name)->toolTip().toStdString(), row[2]) << name;
        }
    }
}

TEST(FieldMapBarsTest, ClicksKeepTheControlsInStepAndRedraw) {
    Bars b(MainFieldMapNames());
    // The start: palettes and arrow parameters disabled, length mode, grain 4.
    EXPECT_FALSE(b.B("ToolButton114")->isEnabled());
    EXPECT_FALSE(b.B("ToolButton121")->isEnabled());
    EXPECT_FALSE(b.B("ToolButton107")->isEnabled());
    EXPECT_TRUE(b.Down("ToolButton104"));
    EXPECT_EQ(b.grain.text(), "4");

    // Turning a map on also puts its palette selector down (ToolButton108 for this one) and
    // enables the palette buttons.
    b.B("ToolButton96")->click();
    EXPECT_TRUE(b.Down("ToolButton96"));
    EXPECT_TRUE(b.Down("ToolButton108"));
    EXPECT_TRUE(b.B("ToolButton118")->isEnabled());
    // The potential map replaces the modulus map: ToolButton96 and its selector come up, and
    // ToolButton110 goes down in their place.
    b.B("ToolButton98")->click();
    EXPECT_FALSE(b.Down("ToolButton96"));
    EXPECT_FALSE(b.Down("ToolButton108"));
    EXPECT_TRUE(b.Down("ToolButton110"));
    // The palette goes to the map whose selector is down. That is ToolButton110 now, so the
    // potential's setting changes.
    b.B("ToolButton115")->click();
    EXPECT_EQ(b.maps.TypePlitraPotential, 63);
    // The arrow parameters become available once the vector map is on, here with the length mode
    // still set from the start.
    b.B("ToolButton95")->click();
    EXPECT_TRUE(b.B("ToolButton107")->isEnabled());
    // One step up from the starting grain of 4.
    b.B("ToolButton76")->click();
    EXPECT_EQ(b.grain.text(), "5");
    b.B("ToolButton112")->click();
    EXPECT_EQ(b.backgrounds, 1);
    // Switches and grain redraw in full, a palette other than the first lightly,
    // the background not at all.
    EXPECT_EQ(b.redraws,
              (std::vector<TRedraw>{TRedraw::Full, TRedraw::Full, TRedraw::Light, TRedraw::Full, TRedraw::Full}));
    // Second clicks switch the potential and the vectors off. The modulus map went off earlier, so
    // no map is left and the palettes are disabled again.
    b.B("ToolButton98")->click();
    b.B("ToolButton95")->click();
    EXPECT_FALSE(b.B("ToolButton114")->isEnabled());
}

// A window goes with its bars first and its grain field after them: an edit
// the field's focus-out ends then reaches no bars.
TEST(FieldMapBarsTest, TheGrainFieldTakesWhatIsTypedOnlyWhileItsBarsLast) {
    Bars b(MainFieldMapNames());
    // The field is created with window as its parent, not the bars, which is what lets it outlive
    // them below.
    QLineEdit* field = b.bars->MakeGrainField(&b.window);
    EXPECT_EQ(field->objectName(), "Edit1");
    EXPECT_EQ(field->accessibleName(), "Зернистость отображения");
    const auto type = [field](const char* text) {
        field->setText(QString::fromUtf8(text));
        // setText clears the modified flag, so the flag has to be set after it and before the
        // signal is emitted.
        field->setModified(true);  // as typing leaves it
        emit field->editingFinished();
    };
    type("7");
    EXPECT_EQ(b.maps.Zern, 7);
    // Exactly one entry: building and mirroring the bars recorded no redraw of their own.
    EXPECT_EQ(b.redraws, std::vector<TRedraw>{TRedraw::Full});
    // Destroys only the bars. The field still emits its signal for the 9, yet Zern stays 7 and no
    // second redraw is recorded.
    b.bars.reset();
    type("9");
    EXPECT_EQ(b.maps.Zern, 7);
    EXPECT_EQ(b.redraws.size(), 1u);
}

TEST(FieldMapBarsTest, TheColourDialogsCancelledOrRefusedChangeNothing) {
    testsupport::MessageCapture messages;
    Bars b(MainFieldMapNames());
    TChoiseVectorColorForm vectorForm;
    TChoiseBackColorForm backForm;
    int TypeBackColor = 3;
    TColor BackColor = platform::RGBToColor(128, 128, 128);
    // The user leaves each dialog by "Отмена" or by its close box.
    b.arrows = [&](TFieldMapSettings& m) { ChooseVectorColors(vectorForm, m, [](QDialog* d) { d->reject(); }); };
    b.bars->Click("ToolButton95");
    b.maps.FixVectorColor = false;
    b.bars->Click("ToolButton109");
    ASSERT_TRUE(b.Down("ToolButton109"));
    // A copy, not a reference, so the comparisons below still see the settings from before the
    // dialog.
    const TFieldMapSettings before = b.maps;
    // Counted after the preparing clicks, so only a redraw caused by the cancelled dialog would
    // change it.
    const int redraws = static_cast<int>(b.redraws.size());
    b.B("ToolButton107")->click();
    EXPECT_EQ(b.maps.FixVectorColor, before.FixVectorColor);
    EXPECT_EQ(b.maps.TypeVectorColor, before.TypeVectorColor);
    EXPECT_EQ(b.maps.VectorColor, before.VectorColor);
    EXPECT_TRUE(b.Down("ToolButton109"));
    EXPECT_EQ(static_cast<int>(b.redraws.size()), redraws);
    // Called directly, because the fixture's Background hook only counts and opens no dialog.
    ChooseBackColor(backForm, TypeBackColor, BackColor, [](QDialog* d) { d->close(); });
    EXPECT_EQ(TypeBackColor, 3);
    EXPECT_EQ(BackColor, platform::RGBToColor(128, 128, 128));
    // Cancelling is silent, and the zero here makes the single message expected at the end belong
    // to the refusal.
    EXPECT_EQ(messages.Count(), 0u);

    // In same-length mode the parameters are refused with the message.
    b.B("ToolButton106")->click();
    bool shown = false;
    b.arrows = [&](TFieldMapSettings& m) {
        ChooseVectorColors(vectorForm, m, [&](QDialog* d) {
            // Set from inside the dialog callback, so a false value afterwards shows that the
            // refusal came before the dialog was run.
            shown = true;
            d->reject();
        });
    };
    // click() does nothing on a disabled button, so the expected message also shows that
    // ToolButton107 stays enabled in this mode.
    b.B("ToolButton107")->click();
    EXPECT_FALSE(shown);
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last(), "Параметры векторов в режиме \"Одинаковая длина\" не меняются");
}

}  // namespace
