/*
 * Changes the field-map settings and keeps the button states in step with them, then tells the
 * caller how much to redraw. The settings and the draw type are held by reference, so a command
 * changes the caller's own objects, which must outlive this one. The map switches decide what is
 * drawn, while the palette selectors decide which of the drawn maps the palette and stretch
 * commands act on. Because of that, a command that switches a map off or changes the arrow mode
 * may also have to move the selection.
 */
#include "gravitation-electrostatic/commands/FieldMapCommands.h"

#include "gravitation-electrostatic/model/ChargeView.h"

namespace electrostatic {

// The position in this table is the index that Palette takes, and the codes do not follow that
// order: index 0 gives 64, index 5 gives 71. Reordering the rows would therefore tie buttons to
// other palettes.
const std::array<TPaletteButton, 8>& PaletteButtons() {
    static const std::array<TPaletteButton, 8> buttons{{
        {"ToolButton114", "Шкала \"синий-белый-красный\"", 64},
        {"ToolButton115", "Шкала \"радуга\"", 63},
        {"ToolButton116", "Шкала \"черный-белый\"", 65},
        {"ToolButton117", "Шкала \"черный-зеленый-белый\"", 68},
        {"ToolButton118", "Шкала \"черный-голубой-белый\"", 67},
        {"ToolButton119", "Шкала \"черный-зеленоголубой-белый\"", 71},
        {"ToolButton120", "Шкала \"черный-синий-белый\"", 66},
        {"ToolButton121", "Шкала \"черный-красный-белый\"", 69},
    }};
    return buttons;
}

// Shared first step of the three map switches: whichever way the map is toggled, the view mode
// goes back to 1 and its two buttons are set to match.
void TFieldMapCommands::MapSwitchStart() {
    drawType_ = 1;
    Buttons.ToolButton19 = true;
    Buttons.ToolButton21 = false;
}

// The selector of the colour map that is on goes down (none when neither is).
void TFieldMapCommands::SelectColourMapOn() {
    // Field strength is tested first, so even with both flags set only one selector would go down.
    Buttons.ToolButton108 = maps_.AddIntensityPole;
    Buttons.ToolButton110 = maps_.AddPotentialPole && !maps_.AddIntensityPole;
}

TRedraw TFieldMapCommands::ToggleVectors() {
    MapSwitchStart();
    if (maps_.AddVectorIntensityPole) {
        maps_.AddVectorIntensityPole = false;
        Buttons.ToolButton95 = false;
        Buttons.ToolButton107Enabled = false;
        // The palettes stay enabled while a colour map is still on, because they can still act on
        // it.
        if (!maps_.AddIntensityPole && !maps_.AddPotentialPole) Buttons.PalettesEnabled = false;
        // The arrow scale is no longer drawn: the selection goes back to the
        // colour map that is on, so that the scale tools never change a
        // scale nobody sees.
        if (Buttons.ToolButton109) {
            Buttons.ToolButton109 = false;
            SelectColourMapOn();
        }
    } else {
        maps_.AddVectorIntensityPole = true;
        Buttons.ToolButton95 = true;
        Buttons.ToolButton107Enabled = true;
        Buttons.PalettesEnabled = true;
    }
    return TRedraw::Full;
}

// Field strength and potential exclude each other, so switching one on clears the other's flag,
// switch and selector. The arrows are independent: they stay drawn, but lose the palette selection
// to the newly shown colour map.
TRedraw TFieldMapCommands::ToggleIntensity() {
    MapSwitchStart();
    if (maps_.AddIntensityPole) {
        maps_.AddIntensityPole = false;
        Buttons.ToolButton96 = Buttons.ToolButton108 = false;
        // With the colour map gone the selection passes to the arrows if they are drawn; otherwise
        // there is nothing left to colour and the palettes are disabled.
        if (maps_.AddVectorIntensityPole)
            Buttons.ToolButton109 = true;
        else
            Buttons.PalettesEnabled = false;
    } else {
        maps_.AddIntensityPole = true;
        Buttons.ToolButton96 = Buttons.ToolButton108 = true;
        maps_.AddPotentialPole = false;
        Buttons.ToolButton98 = Buttons.ToolButton110 = Buttons.ToolButton109 = false;
        Buttons.PalettesEnabled = true;
    }
    return TRedraw::Full;
}

// Mirror of ToggleIntensity with the two colour maps swapped; a change to the hand-over of the
// selection in one belongs in the other too.
TRedraw TFieldMapCommands::TogglePotential() {
    MapSwitchStart();
    if (maps_.AddPotentialPole) {
        maps_.AddPotentialPole = false;
        Buttons.ToolButton98 = Buttons.ToolButton110 = false;
        if (maps_.AddVectorIntensityPole)
            Buttons.ToolButton109 = true;
        else
            Buttons.PalettesEnabled = false;
    } else {
        maps_.AddPotentialPole = true;
        Buttons.ToolButton98 = Buttons.ToolButton110 = true;
        maps_.AddIntensityPole = false;
        Buttons.ToolButton96 = Buttons.ToolButton108 = Buttons.ToolButton109 = false;
        Buttons.PalettesEnabled = true;
    }
    return TRedraw::Full;
}

// Copies the _InReal limits into the scale of the map whose selector is down. For example, a
// potential scale of 0 to 10 with real limits of 2 and 7 becomes 2 to 7. With no selector down the
// scales stay as they are, yet a full redraw is still requested.
TRedraw TFieldMapCommands::StretchScale() {
    if (Buttons.ToolButton108) {
        maps_.IntensityMax = maps_.IntensityMax_InReal;
        maps_.IntensityMin = maps_.IntensityMin_InReal;
    }
    if (Buttons.ToolButton110) {
        maps_.PotentialMax = maps_.PotentialMax_InReal;
        maps_.PotentialMin = maps_.PotentialMin_InReal;
    }
    // Arrows of a fixed colour do not take their colour from a scale, so their limits are left
    // alone.
    if (Buttons.ToolButton109 && !maps_.FixVectorColor) {
        maps_.VectorIntensityMax = maps_.VectorIntensityMax_InReal;
        maps_.VectorIntensityMin = maps_.VectorIntensityMin_InReal;
    }
    return TRedraw::Full;
}

TRedraw TFieldMapCommands::ToggleVectorTol() {
    // Switches between 1 and 2; any other value goes to 1 first.
    maps_.VectorTol = maps_.VectorTol == 1 ? 2 : 1;
    return TRedraw::Full;
}

TRedraw TFieldMapCommands::LengthMode() {
    maps_.VectorNorm = false;
    Buttons.ToolButton104 = true;
    Buttons.ToolButton106 = false;
    // In this mode length shows the magnitude, so the arrows give up the palette selection to the
    // colour map that is on, if there is one.
    if (Buttons.ToolButton109) {
        Buttons.ToolButton109 = false;
        SelectColourMapOn();
    }
    return TRedraw::Full;
}

TRedraw TFieldMapCommands::ColourMode() {
    maps_.VectorNorm = true;
    Buttons.ToolButton106 = true;
    Buttons.ToolButton104 = false;
    // A colour map that is on keeps the selection; the arrow selector goes down here only when
    // neither map is on.
    if (!maps_.AddIntensityPole && !maps_.AddPotentialPole) Buttons.ToolButton109 = true;
    return TRedraw::Full;
}

TRedraw TFieldMapCommands::VectorParameters(const std::function<void(TFieldMapSettings&)>& choose) {
    // The choice must run before the test below, which looks at the FixVectorColor it may just
    // have set. An empty function is skipped, but the test still runs.
    if (choose) choose(maps_);
    if (maps_.FixVectorColor && Buttons.ToolButton109) {
        Buttons.ToolButton109 = false;
        SelectColourMapOn();
    }
    return TRedraw::None;
}

void TFieldMapCommands::SelectVectors() {
    // Refused when the arrows are off, or when they have a fixed colour outside colour mode; the
    // current selection then stays. In colour mode (VectorNorm) a fixed colour does not prevent
    // it.
    if (!maps_.AddVectorIntensityPole || !(!maps_.FixVectorColor || maps_.VectorNorm)) return;
    Buttons.ToolButton109 = true;
    Buttons.ToolButton108 = Buttons.ToolButton110 = false;
}

void TFieldMapCommands::SelectIntensity() {
    if (!maps_.AddIntensityPole) return;
    Buttons.ToolButton108 = true;
    Buttons.ToolButton109 = Buttons.ToolButton110 = false;
}

void TFieldMapCommands::SelectPotential() {
    if (!maps_.AddPotentialPole) return;
    Buttons.ToolButton110 = true;
    Buttons.ToolButton108 = Buttons.ToolButton109 = false;
}

TRedraw TFieldMapCommands::Palette(int index) {
    // An index outside the table changes nothing and asks for no redraw; the check also protects
    // the array access below.
    if (index < 0 || index >= static_cast<int>(PaletteButtons().size())) return TRedraw::None;
    const int code = PaletteButtons()[static_cast<std::size_t>(index)].Code;
    if (Buttons.ToolButton108) maps_.TypePlitraIntensity = code;
    if (Buttons.ToolButton110) maps_.TypePlitraPotential = code;
    if (Buttons.ToolButton109) maps_.VectorTypePlitraIntensity = code;
    // The palette at index 0 asks for a full redraw, the other seven for a light one.
    return index == 0 ? TRedraw::Full : TRedraw::Light;
}

TRedraw TFieldMapCommands::GrainUp() {
    // At the limit the grain stays put, but a full redraw is still requested, unlike SetGrain,
    // which returns None when nothing changes.
    if (maps_.Zern < MaxZern) ++maps_.Zern;
    return TRedraw::Full;
}

TRedraw TFieldMapCommands::GrainDown() {
    if (maps_.Zern > MinZern) --maps_.Zern;
    return TRedraw::Full;
}

TRedraw TFieldMapCommands::SetGrain(int grain) {
    if (grain < MinZern || grain > MaxZern || grain == maps_.Zern) return TRedraw::None;
    maps_.Zern = grain;
    return TRedraw::Full;
}

bool SetBackground(int kind, int& TypeBackColor, TColor& BackColor) {
    // The range is checked before either output is written, so on false both keep their old
    // values.
    if (kind < 1 || kind > 5) return false;
    TypeBackColor = kind;
    BackColor = BackKind(kind).Back;
    return true;
}

}  // namespace electrostatic
