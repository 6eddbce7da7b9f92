/*
 * Paints the chain as a row of coloured squares, and its displacements, velocities and forces as
 * three diagrams, each on a bitmap of its own. SetChainSize and SetDiagramSize give the bitmaps
 * their dimensions, which the drawing methods read back for their layout. The model is only read:
 * its link length on screen and its column width set the horizontal layout. A diagram's vertical
 * scale is its Max, which Fit can adapt to the current values before DrawDiagram uses it.
 */
#include "mechanics/oscivel-chain/render/ChainPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace chain {

using platform::Round;

// The rows are indexed by kind, so their order must follow TDiagramKind. The table is static,
// which keeps the returned reference valid after the call.
const TDiagramLook& DiagramLook(TDiagramKind kind) {
    static const std::array<TDiagramLook, 3> looks{{
        {"Диаграмма смещений тел относительно их первоначального равновесного положения, м", 0x6464FF, 0xFF9646,
         0x646464, platform::clBlack, true},
        {"Диаграмма скоростей тел , м/с", 0x73E747, 0x177935, 0x006400, 0x006400, false},
        {"Диаграмма сил упругости связей, соединяющих тела , Н", 0x0000FF, 0x04488C, 0x006400, 0x006400, false},
    }};
    return looks[kind];
}

// Starting scales above zero, because DrawDiagram stops before the curve when Max is not positive.
TChainPicture::TChainPicture() {
    Diagrams[SmeshGist].Max = 0.02;
    Diagrams[VelGist].Max = 0.02;
    Diagrams[ForceGist].Max = 0.05;
}

namespace {
void Resize(QImage& image, platform::TCanvas& canvas, int w, int h) {
    // A QImage with a zero side is a null image that cannot be painted on, so each side is at
    // least 1.
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (image.width() != w || image.height() != h) image = QImage(w, h, QImage::Format_RGB32);
    canvas.Bind(&image);
}
}  // namespace

void TChainPicture::SetChainSize(int w, int h) { Resize(Chain, ChainCanvas, w, h); }

void TChainPicture::SetDiagramSize(TDiagramKind kind, int w, int h) {
    Resize(Diagrams[kind].Bitmap, Diagrams[kind].Canvas, w, h);
}

// The factor f turns metres into pixels. With DlinaLink 10 and RealDlinaLink 0.1 it is 100, so
// weight 1 displaced by 0.02 stands at 2 * 10 + 2 + 15 = 37, where 15 is the left margin. The
// index must lie in 1 .. N.
int TChainPicture::ElementX(const TChainModel& m, int i) {
    const Extended f = m.DlinaLink / m.RealDlinaLink;
    return static_cast<int>(Round((i + 1) * m.DlinaLink + m.SmeshArray[i] * f)) + 15;
}

platform::TColor TChainPicture::ElementColor(const TChainModel& m, int i) {
    // A calculated weight shows its own colour unless it is marked standard. One left out of the
    // calculation is red when its action flag is set and black when it is held still.
    if (m.CalculationArray[i]) return m.ElementStandartColors[i] ? platform::clBlue : m.ElementColors[i];
    return m.NonCalcElementAct[i] ? platform::clRed : platform::clBlack;
}

void TChainPicture::DrawChain(const TChainModel& m) {
    platform::TCanvas& c = ChainCanvas;
    c.Bind(&Chain);
    const int N = m.NumberPoints;
    const Extended f = m.DlinaLink / m.RealDlinaLink;
    c.SetColors(platform::clBlack, platform::clWhite);
    c.Rectangle(0, 0, Chain.width(), Chain.height());
    c.FontSize = 10;
    c.FontColor = platform::clBlack;
    c.TextOut(100, 3, "Система тел, соединенных упругими связями");
    if (N < 1) return;
    const int U = UpHeight;
    int xL, xR;
    // Walls take the places next to the end weights: the left one at 1 link length, the right one
    // at N + 2, with weights from 2 to N + 1. Without a wall the spring line ends at the outermost
    // weight, displacement included.
    if (m.LeftBound) {
        xL = static_cast<int>(Round(m.DlinaLink + m.SmeshLeftLink * f)) + 15;
        c.Line(xL, U - 10, xL, U + 10);
    } else {
        xL = static_cast<int>(Round(2 * m.DlinaLink + m.SmeshArray[1] * f)) + 15;
    }
    if (m.RightBound) {
        xR = static_cast<int>(Round((N + 2) * m.DlinaLink + m.SmeshRightLink * f)) + 15;
        c.Line(xR, U - 10, xR, U + 10);
    } else {
        xR = static_cast<int>(Round((N + 1) * m.DlinaLink + m.SmeshArray[N] * f)) + 15;
    }
    // Drawn before the weights so that the squares cover it.
    c.Line(xL, U, xR, U);
    const int s = m.SizeElements;
    for (int i = 1; i <= N; ++i) {
        const platform::TColor col = ElementColor(m, i);
        c.SetColors(col, col);
        const int x = ElementX(m, i);
        c.Rectangle(x - s, U - s, x + s, U + s);
    }
}

const Extended& TChainPicture::Value(const TChainModel& m, TDiagramKind kind, int i) {
    switch (kind) {
        case SmeshGist:
            return m.SmeshArray[i];
        case VelGist:
            return m.VelArray[i];
        default:
            return m.ForceArray[i];
    }
}

void TChainPicture::DrawDiagram(TDiagramKind kind, const TChainModel& m) {
    TDiagram& d = Diagrams[kind];
    const TDiagramLook& look = DiagramLook(kind);
    platform::TCanvas& c = d.Canvas;
    c.Bind(&d.Bitmap);
    const int W = d.Bitmap.width(), H = d.Bitmap.height();
    c.SetColors(platform::clBlack, platform::clWhite);
    c.Rectangle(0, 0, W, H);
    c.FontSize = 10;
    c.FontColor = platform::clBlack;
    c.TextOut(100, 3, look.Title);
    const int mid = static_cast<int>(Round(H / 2.0));
    c.PenColor = 0xD2D2D2;
    if (look.ZeroLineWidth1) c.PenWidth = 1;
    c.Line(15, mid, m.SysWidth + 15, mid);
    d.MaxHeight = H / 2;
    c.PenColor = platform::clBlack;
    c.TextOut(W - 40, 1, platform::FloatToStrFixed(d.Max, 3));
    c.TextOut(W - 40, H - 17, platform::FloatToStrFixed(-d.Max, 3));
    const int N = m.NumberPoints;
    // Written as a negation so that a Max that is not a number stops here too, before the division
    // by it. The frame, zero line and scale labels are already drawn.
    if (N < 1 || !(d.Max > 0)) return;
    // Uses the rest position without the displacement, so the columns stay in place while the
    // weights move.
    auto pointX = [&](int i) { return static_cast<int>(Round((i + 1) * m.DlinaLink)) + 15; };
    auto pointH = [&](int i) {
        // A value equal to Max gives the full half height. With Max 0.02 and a bitmap 200 high,
        // MaxHeight is 100 and a value of 0.01 gives 50, drawn upwards as mid - 50. The clamp
        // below also keeps the number within the range of int.
        const Extended h = Value(m, kind, i) / d.Max * d.MaxHeight;
        // Far beyond the bitmap the bar only has to leave it.
        return static_cast<int>(Round(std::clamp<Extended>(h, -1e6, 1e6)));
    };
    // A zero height takes no sign colour: the colours stay as they were.
    auto signColour = [&](int h) {
        if (h > 0) c.SetColors(look.Positive, look.Positive);
        if (h < 0) c.SetColors(look.Negative, look.Negative);
    };
    switch (d.TypeDraw) {
        case DiagramBars: {
            const int w = static_cast<int>(Round(m.StolbGistWidth / 2.0));
            for (int i = 1; i <= N; ++i) {
                const int h = pointH(i), x = pointX(i);
                signColour(h);
                c.Rectangle(x - w, mid, x + w, mid - h);
            }
            break;
        }
        case DiagramMarkers: {
            c.PenColor = look.Line2;
            c.PenWidth = 1;
            int h = pointH(1), x = pointX(1);
            c.MoveTo(x, mid - h);
            signColour(h);
            c.Ellipse(x - 3, mid - h - 3, x + 3, mid - h + 3);
            for (int i = 2; i <= N; ++i) {
                h = pointH(i);
                x = pointX(i);
                // The colours set for the previous marker may have changed the pen, so the
                // connecting line's colour is set again for each segment.
                c.PenColor = look.Line3;
                c.LineTo(x, mid - h);
                signColour(h);
                c.Ellipse(x - 3, mid - h - 3, x + 3, mid - h + 3);
            }
            break;
        }
        case DiagramLine: {
            c.PenColor = look.Line2;
            c.PenWidth = 2;
            c.MoveTo(pointX(1), mid - pointH(1));
            // With a single weight the loop does not run, and only the frame and scale are seen.
            for (int i = 2; i <= N; ++i) c.LineTo(pointX(i), mid - pointH(i));
            break;
        }
        default:
            break;
    }
}

void TChainPicture::Fit(TDiagramKind kind, const TChainModel& m) {
    Extended largest = 0;
    // Starting from 0 with the running maximum as first argument, std::max passes over values that
    // are not numbers, because comparing with them is false. Values -0.03 and 0.01 give 0.03.
    for (int i = 1; i <= m.NumberPoints; ++i) largest = std::max(largest, std::abs(Value(m, kind, i)));
    // A chain at rest gives 0 and an overflowed one infinity; both leave the previous scale, so
    // DrawDiagram still has a usable divisor.
    if (largest > 0 && std::isfinite(largest)) Diagrams[kind].Max = largest;
}

}  // namespace chain
