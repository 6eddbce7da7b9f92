/*
 * Gives the section picture its heat look. HeatPictureScheme builds one colour and fill table on
 * first use and returns it by reference, and the section class hands it to the drawing code it
 * inherits through the Scheme override.
 */
#include "editor-geometry-heat/render/HeatGraphicModul.h"

namespace editor_geometry_heat {

using editor_geometry::TFillRule;
using editor_geometry::TPictureScheme;
using platform::RGBToColor;

namespace {
// Each colour is used in more than one place of the scheme, so changing it here keeps cell types,
// vector fills and the outline in step.
constexpr TColor kSolid = RGBToColor(200, 217, 255);
constexpr TColor kAdiabaticBlue = RGBToColor(0, 0, 255);
constexpr TColor kHeatFlowOrange = RGBToColor(255, 200, 50);
constexpr TColor kTemperaturePink = RGBToColor(255, 114, 120);
constexpr TColor kTempAlfaMagenta = RGBToColor(255, 0, 255);
}  // namespace

const TPictureScheme& HeatPictureScheme() {
    static const TPictureScheme scheme = [] {
        // Starting from a copy of the gas scheme leaves its settings in force wherever nothing is
        // assigned below.
        TPictureScheme s = editor_geometry::GasPictureScheme();
        s.Background = kHeatBackground;
        // The position is the cell type code, here and in VectorFills and FillRules: entry 4 is
        // heat flow in all three. A new type or a changed code needs all three tables altered.
        s.CellColors = {kSolid,
                        kAdiabaticBlue,
                        RGBToColor(255, 0, 0),  // no heat type: as the gas picture shows it
                        RGBToColor(160, 160, 160),
                        kHeatFlowOrange,
                        kTemperaturePink,
                        kTempAlfaMagenta,
                        RGBToColor(2, 147, 139),
                        RGBToColor(79, 240, 253),
                        RGBToColor(114, 158, 194)};
        // Types 0, 2 and 3 are never filled; the gas types the heat solver
        // cannot take are black.
        s.VectorFills = {platform::clWhite, kAdiabaticBlue,   platform::clWhite, platform::clWhite, kHeatFlowOrange,
                         kTemperaturePink,  kTempAlfaMagenta, platform::clBlack, platform::clBlack, platform::clBlack};
        // A heat flow's value is a flux, not a temperature: black, outlined.
        s.FillRules = {TFillRule::ByValue, TFillRule::Black,   TFillRule::Black, TFillRule::White, TFillRule::Black,
                       TFillRule::ByValue, TFillRule::ByValue, TFillRule::Black, TFillRule::Black, TFillRule::Black};
        s.OutlinedType = kHeatFlow;
        s.OutlinedColor = kHeatFlowOrange;
        s.CellTypeArrows = false;
        s.ConditionedGas = kSolid;
        return s;
    }();
    return scheme;
}

TGraphSection::TGraphSection(solver::IGraphView& view, const TRegionCell& region)
    : editor_geometry::TGraphSection(view, region) {}

// The caller owns the section and sees it only as the shared editor's base type.
std::unique_ptr<editor::TGraphSection> NewHeatGraphSection(solver::IGraphView& view, const TRegionCell& region) {
    return std::make_unique<TGraphSection>(view, region);
}

}  // namespace editor_geometry_heat
