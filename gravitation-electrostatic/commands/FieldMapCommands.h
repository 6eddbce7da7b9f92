#pragma once
// The field-map and colour commands of the electrostatic views without a
// window: the three map switches, the palette selectors, the arrow modes
// and parameters, the eight palettes, the stretch of a scale to the values
// met, the grain and the background. The buttons they keep in step are
// plain states here; a window mirrors them onto its controls and draws
// what each command asks for.
#include <array>
#include <functional>
#include <string>

#include "gravitation-electrostatic/model/FieldMaps.h"

namespace electrostatic {

// The states of the buttons these commands keep in step.
struct TFieldMapButtons {
    // Map switches: arrows, field strength, potential.
    bool ToolButton95 = false, ToolButton96 = false, ToolButton98 = false;
    // Palette selectors: field strength, potential, arrows (at most one down).
    bool ToolButton108 = false, ToolButton110 = false, ToolButton109 = false;
    // Arrow mode: length or colour shows the magnitude (exactly one down).
    bool ToolButton104 = true, ToolButton106 = false;
    // ToolButton114 … ToolButton121 enabled together.
    bool PalettesEnabled = false;
    // Arrow parameters.
    bool ToolButton107Enabled = false;
    // View mode: bodies only or with trajectories.
    bool ToolButton19 = true, ToolButton21 = false;
};

// What a command asks the view to do afterwards.
enum class TRedraw { None, Light, Full };

struct TPaletteButton {
    const char* Name;
    const char* Hint;
    int Code;
};
// ToolButton114 … ToolButton121 with their palette codes.
const std::array<TPaletteButton, 8>& PaletteButtons();

inline constexpr int MinZern = 1, MaxZern = 20;

class TFieldMapCommands {
public:
    TFieldMapCommands(TFieldMapSettings& maps, int& DrawType) : maps_(maps), drawType_(DrawType) {}

    TFieldMapButtons Buttons;

    TRedraw ToggleVectors();    // ToolButton95
    TRedraw ToggleIntensity();  // ToolButton96
    TRedraw TogglePotential();  // ToolButton98
    TRedraw StretchScale();     // ToolButton100
    TRedraw ToggleVectorTol();  // ToolButton103
    TRedraw LengthMode();       // ToolButton104
    TRedraw ColourMode();       // ToolButton106
    // ToolButton107: `choose` is the arrow colour command over the settings
    // (it refuses in same-length mode); a fixed colour chosen then hands the
    // arrows' selection to the colour map that is on.
    TRedraw VectorParameters(const std::function<void(TFieldMapSettings&)>& choose);
    void SelectIntensity();  // ToolButton108
    void SelectPotential();  // ToolButton110
    void SelectVectors();    // ToolButton109
    // ToolButton114 + index, index 0 … 7.
    TRedraw Palette(int index);
    TRedraw GrainUp();    // ToolButton76
    TRedraw GrainDown();  // ToolButton122
    // The grain typed in Edit1, taken from MinZern to MaxZern only.
    TRedraw SetGrain(int grain);
    std::string GrainText() const { return std::to_string(maps_.Zern); }

    // Scales the colour-scale mouse tools change.
    bool IntensitySelected() const { return Buttons.ToolButton108; }
    bool PotentialSelected() const { return Buttons.ToolButton110; }
    bool VectorsSelected() const { return Buttons.ToolButton109; }

private:
    void MapSwitchStart();
    void SelectColourMapOn();
    TFieldMapSettings& maps_;
    int& drawType_;
};

// The background colour of kinds 1 … 5 (white, three greys, black);
// another kind changes nothing (false).
bool SetBackground(int kind, int& TypeBackColor, TColor& BackColor);

}  // namespace electrostatic
