#pragma once
// The heat solver's section renderer: the gas renderer with the section
// arrays holding temperature and heat flux, its own cell colours and
// background, eleven arrow colour variables (no pressure or density) and
// the heat captions. Everything else is the gas renderer's.
#include <array>
#include <string>

#include "solver-heat/region/LPMRegionCell.h"
#include "solver/render/GraphicModul.h"

namespace solver_heat {

// Colours of the heat pictures, $BBGGRR.
inline constexpr platform::TColor kHeatBackground = 0x2D1E00;   // (0, 30, 45)
inline constexpr platform::TColor kHeatFlowOutline = 0x32C8FF;  // (255, 200, 50)
inline constexpr platform::TColor kHeatGrid = 0x646464;

// Number of the heat arrow colour variables.
inline constexpr int kHeatVariableCount = 11;
// A colour variable read from a settings file: a number outside 1..11 (a
// damaged file) is taken as 1, the heat-flux modulus.
int HeatVariableCode(int n);
// The gas slot (1..13) of heat colour variable n: 1, 2, then n + 2.
int HeatVariableSlot(int n);

// The heat legend captions and colour-variable ranges, free of the renderer.
void SelectVariableMinMax(int VariableColor, Extended& MinValue, Extended& MaxValue,
                          const std::array<Extended, 2 * solver::kVectorVariableCount>& Pairs);
int GetLegendCaptionLineCount(int DrawCode, int VariableColor);
std::string GetLegendCaptionLine(int DrawCode, int LineNumber, int VariableColor);

class TGraphSection : public solver::TGraphSection {
public:
    using solver::TGraphSection::TGraphSection;

    std::string GetQuantityCaption() const override;
    Extended GetPoleT(int x, int y, int z) const override;

    void DrawColorFill() override;
    void DrawVectors(platform::TColor Colour, bool Background) override;
    platform::TColor CellTypeColor(int type) const override;
    platform::TColor PictureBackground() const override { return kHeatBackground; }

    void SelectVariableMinMax(int VariableColor, Extended& MinValue, Extended& MaxValue,
                              const std::array<Extended, 2 * solver::kVectorVariableCount>& Pairs) const override {
        solver_heat::SelectVariableMinMax(VariableColor, MinValue, MaxValue, Pairs);
    }
    int GetLegendCaptionLineCount(int DrawCode, int VariableColor) const override {
        return solver_heat::GetLegendCaptionLineCount(DrawCode, VariableColor);
    }
    std::string GetLegendCaptionLine(int DrawCode, int LineNumber, int VariableColor) const override {
        return solver_heat::GetLegendCaptionLine(DrawCode, LineNumber, VariableColor);
    }

    bool GetTCMinMaxValueDeterm(int i, int j) const override;
    bool GetTCMinMaxValueDetermAllVolume(int i, int j, int k) const override;
    void SetMinMaxValueRectangle(int x1, int x2, int y1, int y2) override;
    void SetMinMaxValueAllVolume() override;
    Extended NormalizeVectorColorValue(Extended x) const override;
    Extended NormalizeAddVectorColorValue(Extended x) const override;
    Extended GetVectorColorValue(int i, int j) const override;
    Extended GetAddVectorColorValue(int i, int j) const override;

protected:
    // Temperature in every cell that has one (heat flow cells hold their
    // flux there and carry no temperature); heat flux only in conduction
    // cells, the only ones the region computes it for.
    void FillEntry(int i, int j, int x, int y, int z, int plane, int typeLoad, bool forView) override;

private:
    // The value of heat colour variable `code` at section cell (i, j);
    // false for an unknown code.
    bool HeatVariableValue(int code, int i, int j, Extended& value) const;
    // The arrows' colour variable of the picture (1..11), 0 when none.
    int ArrowScaleVariable() const;
    // Arrows scaled by length, when the first pictures are scaled: the
    // first picture with a flux after a load gets a length coefficient that
    // makes the longest arrow two cells long. While the coefficient is still
    // the one chosen here, a later picture whose longest arrow has become
    // shorter than half a cell or longer than six is fitted again (a hot
    // spot's edge fades, a heater warms up); a flux a thousand times below
    // the largest one fitted is left alone, being round-off of a settled field.
    void FitArrows();

    Extended fittedScale_ = 0;
    Extended fittedFlux_ = 0;
};

}  // namespace solver_heat
