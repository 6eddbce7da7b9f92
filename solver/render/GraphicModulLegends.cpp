// Probe marks and legends: the level boxes under a scalar picture, the
// colour bar under an arrow picture and the palette bars of the overlay.
#include <algorithm>
#include <cmath>

#include "common/Functions.h"
#include "solver/render/GraphicModul.h"

namespace solver {

using platform::TColor;

// Draws marks and legends into the picture in its own pixels; adding DrawX or DrawY times the zoom
// puts the legends in the part scrolled into view. The scalar and the arrow legend both start with
// DrawStrip and hand the strip's top and right edge to KeepStrip, from which DrawAxisTriad later
// finds its room. DrawAdditionalLegends numbers the palette bars it needs from 1. DrawPaletteBar
// starts at the right edge for number 1 and keeps the next free edge in paletteBarRight_, so the
// bars must be drawn in that order.
void TGraphSection::DrawPointsVolumes() {
    platform::TCanvas& cv = Picture();
    cv.PenColor = 0x808080;
    const int c = Zoom();
    const auto outline = [&](int x, int y) {
        // Cells count from 1 and y grows upwards while pixels grow downwards, hence NumY - y. With
        // NumY = 10 and c = 4, cell (3, 2) spans x 8 to 12 and y 32 to 36.
        const int l = (x - 1) * c, r = x * c, bottom = (NumY - y + 1) * c, top = (NumY - y) * c;
        cv.Polyline({{l, bottom}, {r, bottom}, {r, top}, {l, top}, {l, bottom}});
    };
    // k counts skipped marks too, so a label keeps the number of its array slot whichever section
    // is shown.
    for (int k = 1; k <= NumberPointsVolumes(); ++k) {
        const TPointVolume& m = PointsVolumeArray[static_cast<std::size_t>(k - 1)];
        // A mark belongs to the section it was made on.
        if (!m.Active || m.Section != Section || m.SectionNum != SectionNum) continue;
        // A named number, not a temporary: GCC 12 warns falsely (-Wrestrict) on "p" + std::to_string(k).
        const std::string number = std::to_string(k);
        if (m.x1 == m.x2 && m.y1 == m.y2) {
            outline(m.x1, m.y1);
            cv.SetColors(0x646464, 0xA6FFFF);
            cv.TextOut(m.x1 * c + 5, (NumY - m.y1 + 1) * c + 5, "p" + number);
        } else if (m.x1 != m.x2 && m.y1 != m.y2) {
            // Only the cells of the border are outlined, not the inside. Both loops count upwards
            // and so need x1 <= x2 and y1 <= y2.
            for (int i = m.x1; i <= m.x2; ++i) {
                outline(i, m.y1);
                outline(i, m.y2);
            }
            for (int j = m.y1; j <= m.y2; ++j) {
                outline(m.x1, j);
                outline(m.x2, j);
            }
            cv.TextOut(m.x2 * c + 5, (NumY - m.y1 + 1) * c + 5, "V" + number);
        }
    }
}

namespace {
// The strip under the visible picture that both bottom legends share.
struct TStrip {
    int top;
    int left;
};

TStrip DrawStrip(platform::TCanvas& cv, int paintBoxHeight, int drawX, int drawY, int c, const std::string& caption) {
    // A paint box 600 high with drawY = 10 and c = 4 gives top = 600 - 54 + 40 = 586, which is 546
    // on the screen.
    const TStrip s{paintBoxHeight - 54 + drawY * c, drawX * c + 5};
    cv.SetColors(platform::clBlack, platform::clWhite);
    cv.Rectangle(0, s.top, 2 * s.left + 590, s.top + 54);
    cv.PenColor = platform::clWhite;
    cv.FontSize = 8;
    cv.FontColor = platform::clBlack;
    cv.TextOut(s.left, s.top + 5, caption);
    return s;
}
}  // namespace

// The values stay in picture pixels; whoever compares them with the paint box must first subtract
// the scroll.
void TGraphSection::KeepStrip(int top, int right) {
    legendStripTop_ = top;
    legendStripRight_ = right;
}

void TGraphSection::DrawScalarLegend(const TScaleLevels& levels) {
    const int n = levels.n;
    // Leaves before dividing by n, and before KeepStrip, so the strip kept earlier stays in force.
    if (n < 1) return;
    platform::TCanvas& cv = Picture();
    const TStrip s = DrawStrip(cv, view_.PaintBoxHeight(), DrawX, DrawY, Zoom(), GetQuantityCaption());
    KeepStrip(s.top, 2 * s.left + 590);
    // n boxes filling 550 pixels: w each, every even one narrowed or widened
    // by a pixel until the excess is gone.
    const int w = std::max(1, PixelOf(550.0 / n));
    // With n = 12 and w = 46 the boxes would take 552 pixels; the excess of 2 is removed by making
    // boxes 2 and 4 one pixel narrower.
    int excess = w * n - 550;
    int u = s.left;
    for (int k = 1; k <= n; ++k) {
        int width = w;
        if (k % 2 == 0 && excess > 0) {
            width = w - 1;
            --excess;
        } else if (k % 2 == 0 && excess < 0) {
            width = w + 1;
            ++excess;
        }
        const TColor colour = levels.colours[static_cast<std::size_t>(k)];
        cv.SetColors(colour, colour);
        cv.Rectangle(u, s.top + 20, u + width, s.top + 34);
        u += width;
    }
    // The inner bounds, thinned so that the labels do not overlap, with the
    // decimals that tell the shown ones apart.
    cv.SetColors(platform::clBlack, platform::clWhite);
    // The level arrays are read from index 1 to n here, like the colours.
    const Extended first = levels.Lower[1], last = levels.Upper[static_cast<std::size_t>(n)];
    // The bound of larger magnitude stands in for the widest label when the spacing is estimated.
    const Extended larger = std::fabs(last) >= std::fabs(first) ? last : first;
    const int fine = LegendDecimals(last, first, levels.step);
    const int labelWidth = cv.TextWidth(LegendNumber(larger, fine)) + 3;
    // Labels get one and a half times their width. With w = 11 and labelWidth = 22 the step is 3,
    // so bounds 3, 6, 9 and so on are labelled.
    const std::int64_t step = RoundLevelCount(1.5 * labelWidth / w);
    // Shown labels lie step levels apart, so the decimals are chosen again for that larger
    // distance; a step of 0 counts as 1.
    const int d = LegendDecimals(last, first, levels.step * static_cast<Extended>(std::max<std::int64_t>(step, 1)));
    for (int t = 1; t < n; ++t) {
        // Wide boxes can give a step of 0: every inner bound is then labelled, and the test also
        // keeps % from dividing by zero.
        if (step > 0 && t % step != 0) continue;
        const std::string text = LegendNumber(levels.Upper[static_cast<std::size_t>(t)], d);
        cv.TextOut(PixelOf(static_cast<Extended>(t) * w + s.left - cv.TextWidth(text) / 2.0), s.top + 37, text);
    }
}

void TGraphSection::DrawVectorScaleLegend(Extended Min, Extended Max) {
    platform::TCanvas& cv = Picture();
    const TStrip s = DrawStrip(cv, view_.PaintBoxHeight(), DrawX, DrawY, Zoom(), GetQuantityCaption());
    // The right edge must match the rectangle in DrawStrip, or the triad would be placed against a
    // wrong strip.
    KeepStrip(s.top, 2 * s.left + 590);
    const int palette = ScalePalette();
    // c is a pixel column here, not the zoom; the palette fraction runs from 1/550 to 1.
    for (int c = 1; c <= 550; ++c) {
        cv.PenColor = PaletteColor(palette, c / 550.0);
        cv.Line(s.left + c, s.top + 20, s.left + c, s.top + 34);
    }
    cv.SetColors(platform::clBlack, platform::clWhite);
    const int d = LegendDecimals(Max, Min, (Max - Min) / 8);
    for (int g = 1; g <= 8; ++g) {
        // 68.75 is 550 / 8, so mark 8 falls on the end of the bar. For Min = 0 and Max = 40, mark
        // 4 stands at 275 pixels and reads 20. Min itself gets no label.
        const int x = PixelOf(68.75 * g) + s.left;
        cv.Line(x, s.top + 34, x, s.top + 37);
        const std::string text = LegendNumber(Min + g * (Max - Min) / 8, d);
        cv.TextOut(PixelOf(68.75 * g + s.left - cv.TextWidth(text) / 2.0), s.top + 37, text);
    }
}

void TGraphSection::DrawPaletteBar(int Kind, int Code, int Number, Extended Min, Extended Max) {
    platform::TCanvas& cv = Picture();
    cv.PenColor = platform::clWhite;
    cv.FontSize = 8;
    const int d = LegendDecimals(Max, Min, (Max - Min) / 6);
    const int labelWidth = cv.TextWidth(LegendNumber(std::fabs(Max) >= std::fabs(Min) ? Max : Min, d)) + 3;
    const int lines = GetLegendCaptionLineCount(Code, AddVector.VariableColor);
    int longest = 0;
    for (int k = 1; k <= lines; ++k)
        longest = std::max(longest, CharCount(GetLegendCaptionLine(Code, k, AddVector.VariableColor)));
    const int captionWidth = 8 * longest + 3;
    const int captionHeight = 12 * lines + 8;
    // The wider of caption and bar with labels decides. For labelWidth = 40, a caption of 10
    // characters needs 83 > 65 and gives 88; one of 5 needs 43 and gives 70.
    const int bw = 20 + 5 + labelWidth < captionWidth ? captionWidth + 5 : 20 + 10 + labelWidth;
    const int bh = captionHeight + 300 + 8;
    const int c = Zoom();
    // Bars stand side by side from the right edge of the visible picture,
    // at its top.
    if (Number <= 1) paletteBarRight_ = view_.PaintBoxWidth() + DrawX * c;
    const int left = paletteBarRight_ - bw;
    const int top = 1 + DrawY * c;
    // The next bar ends 4 pixels left of this one: with a right edge of 800 and bw = 88, left is
    // 712 and the next edge 708.
    paletteBarRight_ = left - 4;
    cv.SetColors(platform::clBlack, platform::clWhite);
    cv.Rectangle(left, top, left + bw, top + bh);
    cv.PenColor = platform::clWhite;
    cv.FontColor = platform::clBlack;
    for (int k = 1; k <= lines; ++k)
        cv.TextOut(left + 4, top + 12 * (k - 1), GetLegendCaptionLine(Code, k, AddVector.VariableColor));
    // The bar: Max at the top.
    for (int k = 1; k <= 300; ++k) {
        cv.PenColor = PaletteColor(Kind, k / 300.0);
        // k grows from the low end of the palette, so y falls as k rises; k = 300 gives the
        // topmost line.
        const int y = top - 1 + captionHeight + 300 - k;
        cv.Line(left + 3, y, left + 23, y);
    }
    cv.SetColors(platform::clBlack, platform::clWhite);
    cv.TextOut(left + 26, top + captionHeight + 293, LegendNumber(Min, d));
    for (int p = 1; p <= 5; ++p) {
        // Each sixth of the range is 50 pixels. For Min = 0 and Max = 60, p = 2 lies 200 pixels
        // below the top of the bar and reads 20.
        const int y = 300 - 50 * p + top + captionHeight;
        cv.Line(left + 23, y, left + 26, y);
        cv.TextOut(left + 26, y, LegendNumber(Min + (Max - Min) * p / 6, d));
    }
    cv.TextOut(left + 26, top + captionHeight, LegendNumber(Max, d));
}

void TGraphSection::DrawAdditionalLegends() {
    // Raised only for bars really drawn, so the first of them gets 1 and resets the right edge,
    // whichever overlay it belongs to.
    int number = 0;
    if (AdditionalVector && DrawType != 1 && AddVector.Type_SetColor == 2) {
        Extended mn = 0, mx = 0;
        SelectVariableMinMax(AddVector.VariableColor, mn, mx, AddVector.VariablePairs());
        DrawPaletteBar(AddVector.TypePalitra, 1, ++number, mn, mx);
    }
    for (int n = AddTemperature; n <= AddAxisZ; ++n) {
        const TIsolineStyle& style = AddIsoline[static_cast<std::size_t>(n)];
        if (!*Switch(n) || style.TypeSetIsolineColor != 2) continue;
        // An isoline bar takes its limits from the overlay's style, whereas the arrow bar above
        // looks them up by variable.
        DrawPaletteBar(style.TypeIsolinePalitra, OverlayCode(n), ++number, style.IsolinePalitra_MinValue,
                       style.IsolinePalitra_MaxValue);
    }
}

void TGraphSection::SelectVariableMinMax(int VariableColor, Extended& MinValue, Extended& MaxValue,
                                         const std::array<Extended, 2 * kVectorVariableCount>& Pairs) const {
    // The maximum is passed before the minimum, the reverse of this method's own order; both are
    // Extended&, so a swap would compile unnoticed.
    common::SelectVariableMinMax(VariableColor, MaxValue, MinValue, Pairs);
}

int TGraphSection::GetLegendCaptionLineCount(int DrawCode, int VariableColor) const {
    return common::GetLegendCaptionLineCount(DrawCode, VariableColor);
}

std::string TGraphSection::GetLegendCaptionLine(int DrawCode, int LineNumber, int VariableColor) const {
    return common::GetLegendCaptionLine(DrawCode, LineNumber, VariableColor);
}

}  // namespace solver
