// The geometry editors' section picture: its colours, the zoom, the drawing
// entry and what an extraction ends with.
#include "editor-geometry/render/EditGraphicModul.h"

#include <algorithm>
#include <limits>

#include "solver/render/GraphicDraw.h"

namespace editor_geometry {

using platform::RGBToColor;

const TPictureScheme& GasPictureScheme() {
    static const TPictureScheme scheme{
        .Background = platform::clBlack,
        .CellColors = {RGBToColor(255, 255, 255), RGBToColor(0, 0, 255), RGBToColor(255, 0, 0),
                       RGBToColor(160, 160, 160), RGBToColor(0, 128, 0), RGBToColor(255, 0, 255),
                       RGBToColor(100, 255, 0), RGBToColor(2, 147, 139), RGBToColor(79, 240, 253),
                       RGBToColor(114, 158, 194)},
        .VectorFills = {platform::clWhite, platform::clBlack, platform::clWhite, platform::clWhite,
                        RGBToColor(128, 128, 128), platform::clBlack, RGBToColor(128, 128, 128),
                        RGBToColor(150, 150, 150), RGBToColor(200, 200, 200), RGBToColor(100, 100, 100)},
        // Outlets and inlet/outlets carry a flow state, openings a
        // temperature and a pressure: they show their values. A porosity
        // coefficient is no value of the map's quantity.
        .FillRules = {TFillRule::ByValue, TFillRule::Black, TFillRule::Black, TFillRule::White, TFillRule::ByValue,
                      TFillRule::WallByTemperature, TFillRule::ByValue, TFillRule::ByValue, TFillRule::ByValue,
                      TFillRule::Black},
        .OutlinedType = -1,
        .OutlinedColor = platform::clBlack,
        .CellTypeArrows = true,
        .ConditionedGas = platform::clWhite,
    };
    return scheme;
}

TGraphSection::TGraphSection(solver::IGraphView& view, const TRegionCell& region)
    : editor::TGraphSection(view, region) {}

void TGraphSection::SetZoomStep(int step) {
    SecondCoeffitiont = std::clamp(step, 1, editor::kHighestZoomStep);
    Coeffitiont = SecondCoeffitiont;
}

void TGraphSection::FinishExtraction() { ComputeProjection(NumX, NumY); }

namespace {
// A pixel offset of the picture, held within int.
int PixelSpan(long long cells, int zoom) {
    const long long v = cells * zoom;
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min() / 2,
                                                  std::numeric_limits<int>::max() / 2));
}
}  // namespace

void TGraphSection::DrawPicture(bool NewPicture) {
    SetZoomStep(SecondCoeffitiont);
    const int C = Zoom();
    const int W = std::max(0, View().PaintBoxWidth()), H = std::max(0, View().PaintBoxHeight());
    int left = PixelSpan(DrawX, C), top = PixelSpan(DrawY, C);
    // The bitmap holds the part of the picture in view: a view beyond it
    // needs a new one.
    const bool covered = !b1.isNull() && left >= heldX_ && top >= heldY_ &&
                         static_cast<long long>(left) + W <= static_cast<long long>(heldX_) + b1.width() &&
                         static_cast<long long>(top) + H <= static_cast<long long>(heldY_) + b1.height();
    const bool redraw = NewPicture || W + left > OldWidth || H + top > OldHeight || !covered;
    const TExtraction plan = PlanExtraction(redraw);
    if (redraw) {
        // The extraction may bring a view scrolled past the section's end
        // back to its start.
        Extract(plan);
        left = PixelSpan(DrawX, C);
        top = PixelSpan(DrawY, C);
    }
    OldWidth = W + left;
    OldHeight = H + top;
    if (redraw) {
        // A draw type without a picture leaves what was there, where it still
        // lies in view.
        if (b1.width() != W || b1.height() != H || heldX_ != left || heldY_ != top) {
            b1 = W > 0 && H > 0 ? QImage(W, H, QImage::Format_RGB32) : QImage();
            if (!b1.isNull()) b1.fill(Qt::black);
        }
        heldX_ = left;
        heldY_ = top;
        Picture().SetOrigin(left, top);
        const platform::TCanvas::Batch batch(Picture());
        PaintPicture();
    }
    Screen().Draw(heldX_ - left, heldY_ - top, b1);
    DrawSectionAxes();
    CreateAllSections = false;
}

}  // namespace editor_geometry
