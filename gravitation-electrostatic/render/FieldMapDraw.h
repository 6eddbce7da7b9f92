#pragma once
// The three field maps painted into a view's bitmap: field strength and
// potential as colour maps, the field vectors as arrows. A map neither
// clears the bitmap nor looks at its switch; it gathers the extremes of the
// values it met into the settings. Cells are computed on several threads
// and vector lanes; the pixels are the same for any number of threads.
#include "gravitation-electrostatic/model/FieldMaps.h"
#include "platform/qt/Canvas.h"

namespace electrostatic {

void DrawIntensityPole(platform::TCanvas& b, const TChargeArrays& charges, const TPlaneMapping& view,
                       TFieldMapSettings& settings, const TMapRun& run = {});
void DrawPotentialPole(platform::TCanvas& b, const TChargeArrays& charges, const TPlaneMapping& view,
                       TFieldMapSettings& settings, const TMapRun& run = {});
// Arrows in every VectorIntensityPeriod-th cell both ways. In a fixed colour
// only the cells with an arrow are computed and the extremes stay.
void DrawVectorIntensityPole(platform::TCanvas& b, const TChargeArrays& charges, const TPlaneMapping& view,
                             TFieldMapSettings& settings, const TMapRun& run = {});
// One arrow with its tail at (x, y) for the field vector (Ex, Ey).
void DrawIntensityVector(platform::TCanvas& b, const TFieldMapSettings& settings, int x, int y, Extended Ex,
                         Extended Ey, TColor Color);

}  // namespace electrostatic
