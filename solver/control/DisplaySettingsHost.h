#pragma once
// The window that hosts the display dialogs (scalar, vector, drawing
// parameters), as those dialogs see it: they push their settings into it,
// ask it for the range of an overlay quantity and have it redraw. The
// solvers' main windows implement it, and so does an editor that shows
// these dialogs.
#include <cstdint>

#include "platform/Color.h"
#include "platform/Extended.h"
#include "solver/control/DisplaySettings.h"

namespace solver {

class IDisplaySettingsHost : public TDisplaySetters<IDisplaySettingsHost> {
public:
    virtual ~IDisplaySettingsHost() = default;

    // ---- The settings as records (the setters with one argument per
    // setting, SetDrawParameters ... SetAdditionalIsolineParameters, pack
    // theirs into these)
    virtual void SetScaleSettings(const TScaleSettings& scale) = 0;
    virtual void SetPaletteSettings(const TPaletteSettings& palette) = 0;
    // The main arrows and the overlay arrows, without their colour ranges.
    virtual void SetArrowSettings(const TArrowSettings& arrows) = 0;
    virtual void SetAddArrowSettings(const TArrowSettings& arrows) = 0;
    virtual void SetOverlaySwitches(const TOverlaySwitches& switches) = 0;
    // The overlay steps and the overlay arrows' frequency, minimum and scale.
    virtual void SetOverlaySteps(const TOverlaySteps& steps, int VectorFreq, Extended VectorMV, Extended VectorSc) = 0;
    // Overlay numbers 1..10; others change nothing.
    virtual void SetOverlayIsoline(int Number_AdditionalParameter, const TIsolineStyle& style) = 0;
    // The 26 colour ranges of the main and of the overlay arrows.
    virtual void SetDrawVectorMinMaxParameters(const TVariablePairs& pairs) = 0;
    virtual void SetAddDrawVectorMinMaxParameters(const TVariablePairs& pairs) = 0;

    // ---- The drawing parameters dialog
    virtual void SetColorWallParameters(int TypeDrawTemperatureWall, int TypeDrawSolidWall, int ColorNoneCell,
                                        platform::TColor ColorSolidWall) = 0;
    virtual void SetScalePalitraParameters(bool DrwScale, int AtScale, int TpeScalePalitra) = 0;
    virtual void SetDrawTextParameters(bool SizeText, bool CoordinateLinesText, bool SectionLineText,
                                       bool DrawLineText) = 0;

    // ---- Reading and drawing
    // The range of an overlay quantity (its code) over the section shown;
    // the arguments stay as they are when nothing carries the quantity.
    virtual void GetMinMaxAdditionalValue(int TypeAdditionalValue, Extended& ResultMinValue,
                                          Extended& ResultMaxValue) = 0;
    // The next paint applies the settings files again.
    virtual void SetParametersPaint(bool value) = 0;
    // Redraws the picture; Act renders it anew.
    virtual void DrawPicture(bool Act) = 0;
};

}  // namespace solver
