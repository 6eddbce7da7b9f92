/*
 * Builds the field-map, palette and grain bars, with one control-name table for the main window
 * and another for the further views. A tool item's handler carries only its control's name into
 * Click, which finds the command by comparing that name with the window's table. Click and
 * TakeGrain end alike: the command changes the settings, Mirror copies the resulting state to the
 * controls, and the Redraw hook is called if the command asked for drawing. The handlers hold a
 * pointer to the bars object, so it must live as long as its items can be clicked.
 */
#include "gravitation-electrostatic/window/FieldMapBars.h"

#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "gravitation-electrostatic/model/FieldMaps.h"
#include "platform/qt/FieldCheck.h"

namespace electrostatic {

namespace {
// The intensity and potential switches are counted from the first map button, with a gap before
// the potential: maps = 95 gives ToolButton95, 96 and 98. The palettes take eight numbers in a
// row, so palette0 = 114 covers 114 to 121. The selectors come in the order intensity, potential,
// vectors, which is not the order of their numbers.
TFieldMapNames Names(int maps, int stretch, int tol, int length, int colour, int par, int selI, int selP, int selV,
                     int back, int palette0, int up, int down) {
    const auto n = [](int k) { return "ToolButton" + std::to_string(k); };
    TFieldMapNames r;
    r.Vectors = n(maps), r.Intensity = n(maps + 1), r.Potential = n(maps + 3);
    r.Stretch = n(stretch), r.VectorTol = n(tol), r.LengthMode = n(length), r.ColourMode = n(colour);
    r.VectorPar = n(par);
    r.SelIntensity = n(selI), r.SelPotential = n(selP), r.SelVectors = n(selV);
    r.Background = n(back);
    for (int i = 0; i < 8; ++i) r.Palette[i] = n(palette0 + i);
    r.GrainUp = n(up), r.GrainDown = n(down);
    return r;
}
}  // namespace

const TFieldMapNames& MainFieldMapNames() {
    static const TFieldMapNames n = Names(95, 100, 103, 104, 106, 107, 108, 110, 109, 112, 114, 76, 122);
    return n;
}

const TFieldMapNames& ViewFieldMapNames() {
    // Here the maps are ToolButton45, 46 and 48 and the palettes 64 to 71.
    static const TFieldMapNames n = Names(45, 50, 53, 54, 56, 57, 58, 60, 59, 62, 64, 73, 74);
    return n;
}

platform::TToolItem TFieldMapBars::Item(const std::string& name, const char* hint, const char* mark,
                                        const QColor& colour) {
    platform::TToolItem t = platform::MarkToolItem(name.c_str(), hint, mark, colour);
    // The name is captured by value because the handler runs long after this call has returned.
    t.Action.Handler = [this, name] { Click(name); };
    return t;
}

platform::TToolLayout TFieldMapBars::MapSwitches() {
    const QColor ink(20, 20, 20), red(200, 0, 0), blue(0, 60, 200);
    return {
        Item(names_.Vectors, "Вектора напряженности электростатического поля", "→E", blue),
        Item(names_.Intensity, "Модуль напряженности электростатического поля", "|E|", red),
        Item(names_.Potential, "Потенциал электростатического поля", "φ", red),
        Item(names_.Stretch, "Растяжение цветовой шкалы на весь диапазон значений", "↕", ink),
        Item(names_.VectorTol, "Изменение толщины векторов напряженности", "⇒", ink),
        Item(names_.LengthMode, "Модуль напряженности определяется длиной вектора", "⟶", blue),
        Item(names_.ColourMode, "Модуль напряженности определяется цветом вектора", "→c", red),
    };
}

platform::TToolLayout TFieldMapBars::Selectors() {
    const QColor ink(20, 20, 20), red(200, 0, 0), blue(0, 60, 200);
    return {
        Item(names_.VectorPar, "Параметры векторов напряженности", "→…", blue),
        Item(names_.SelVectors, "Выбор цветовой палитры для векторов напряженности", "П→", blue),
        Item(names_.SelIntensity, "Выбор цветовой палитры для модуля напряженности", "П|E|", red),
        Item(names_.SelPotential, "Выбор цветовой палитры для потенциала", "Пφ", red),
        Item(names_.Background, "Цвет фона", "▣", ink),
    };
}

platform::TToolLayout TFieldMapBars::Palettes() {
    platform::TToolLayout out;
    for (int i = 0; i < 8; ++i) {
        const auto& b = PaletteButtons()[static_cast<std::size_t>(i)];
        platform::TToolItem t;
        t.Name = names_.Palette[i];
        t.Hint = QString::fromUtf8(b.Hint);
        // Only the code is copied into the glyph, which is painted later and so needs nothing from
        // this loop's variables.
        const int code = b.Code;
        // The scale itself, low values at the bottom.
        t.Glyph = [code](QPainter& p) {
            // Sixteen rows are painted: y = 2 at the top gets value 15 and y = 17 at the bottom
            // gets 0, which spans the whole 0 to 15 range given to ValueColor.
            for (int y = 2; y < 18; ++y) {
                const TColor c = ValueColor(17 - y, 0, 15, code);
                // TColor keeps red in its lowest byte, then green, then blue, so 0x0000FF comes
                // out as pure red.
                p.fillRect(QRectF(6, y, 8, 1), QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
            }
        };
        // A copy of the name is taken for the handler, since the item itself is moved into the
        // layout below.
        const std::string name = t.Name;
        t.Action.Handler = [this, name] { Click(name); };
        out.push_back(std::move(t));
    }
    return out;
}

platform::TToolLayout TFieldMapBars::GrainUp() {
    return {Item(names_.GrainUp, "Увеличить зернистость отображения", "▦+", QColor(20, 20, 20))};
}
platform::TToolLayout TFieldMapBars::GrainDown() {
    return {Item(names_.GrainDown, "Уменьшить зернистость отображения", "▦−", QColor(20, 20, 20))};
}

// The command side names its button states by the main window's numbers in both kinds of window,
// and names_ translates them: the state ToolButton95 goes to the control ToolButton45 in a further
// view. Hooks that are not set are skipped.
void TFieldMapBars::Mirror() {
    const auto& b = commands_.Buttons;
    const auto down = [&](const std::string& n, bool d) {
        if (hooks_.SetDown) hooks_.SetDown(n, d);
    };
    down(names_.Vectors, b.ToolButton95);
    down(names_.Intensity, b.ToolButton96);
    down(names_.Potential, b.ToolButton98);
    down(names_.SelIntensity, b.ToolButton108);
    down(names_.SelPotential, b.ToolButton110);
    down(names_.SelVectors, b.ToolButton109);
    down(names_.LengthMode, b.ToolButton104);
    down(names_.ColourMode, b.ToolButton106);
    if (hooks_.Enable) {
        // One flag switches all eight palette buttons together.
        for (const auto& p : names_.Palette) hooks_.Enable(p, b.PalettesEnabled);
        hooks_.Enable(names_.VectorPar, b.ToolButton107Enabled);
    }
    if (hooks_.ShowGrain) hooks_.ShowGrain(QString::fromStdString(commands_.GrainText()));
}

// A name that matches nothing runs no command and leaves r at None, so the controls are refreshed
// but nothing is drawn. The selectors and the background also leave r at None, and a background
// change is therefore not drawn from here.
void TFieldMapBars::Click(const std::string& name) {
    const auto& n = names_;
    TRedraw r = TRedraw::None;
    if (name == n.Vectors) r = commands_.ToggleVectors();
    if (name == n.Intensity) r = commands_.ToggleIntensity();
    if (name == n.Potential) r = commands_.TogglePotential();
    if (name == n.Stretch) r = commands_.StretchScale();
    if (name == n.VectorTol) r = commands_.ToggleVectorTol();
    if (name == n.LengthMode) r = commands_.LengthMode();
    if (name == n.ColourMode) r = commands_.ColourMode();
    if (name == n.VectorPar) r = commands_.VectorParameters(hooks_.ArrowColours);
    if (name == n.SelIntensity) commands_.SelectIntensity();
    if (name == n.SelPotential) commands_.SelectPotential();
    if (name == n.SelVectors) commands_.SelectVectors();
    if (name == n.Background && hooks_.Background) hooks_.Background();
    for (int i = 0; i < 8; ++i)
        if (name == n.Palette[i]) r = commands_.Palette(i);
    if (name == n.GrainUp) r = commands_.GrainUp();
    if (name == n.GrainDown) r = commands_.GrainDown();
    // Mirroring runs even without a redraw, because a selector click changes button states only.
    // It comes before the Redraw hook, so the controls already show the new state when the view
    // draws.
    Mirror();
    if (r != TRedraw::None && hooks_.Redraw) hooks_.Redraw(r);
}

void TFieldMapBars::TakeGrain(QLineEdit* field) {
    // Only what the user typed: the grain shown is set there too.
    if (!field->isModified()) return;
    TRedraw r = TRedraw::None;
    const bool taken = platform::ApplyFields([&] {
        const Extended grain = platform::FieldQuantity(field, {MinZern, true, MaxZern, {}});
        // A value such as 2.5 differs from its floor, 2, and is refused instead of being cut to 2
        // by the cast.
        if (grain != std::floor(grain)) platform::RefuseField(field, "нужно целое число");
        r = commands_.SetGrain(static_cast<int>(grain));
    });
    if (!taken) return;
    // Clearing the flag keeps a second end of editing, such as the loss of focus after Return,
    // from applying the same text again. A refused text returns above with its flag still set, so
    // it is checked anew next time.
    field->setModified(false);
    Mirror();
    if (r != TRedraw::None && hooks_.Redraw) hooks_.Redraw(r);
}

// The window owns the field as its parent. Call this once for each bars object: grainTaken_ holds
// a single connection, and that is the one the destructor cuts.
QLineEdit* TFieldMapBars::MakeGrainField(QWidget* window) {
    auto* field = new QLineEdit(window);
    field->setObjectName(QStringLiteral("Edit1"));
    field->resize(25, 21);
    field->setAccessibleName(QStringLiteral("Зернистость отображения"));
    grainTaken_ = QObject::connect(field, &QLineEdit::editingFinished, window, [this, field] { TakeGrain(field); });
    return field;
}

}  // namespace electrostatic
