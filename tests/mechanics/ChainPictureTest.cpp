#include <gtest/gtest.h>

#include "mechanics/oscivel-chain/render/ChainPicture.h"

namespace {

using namespace chain;
using platform::TColor;

// Three elements, links of 10 pixels: elements at x = 35, 45, 55, squares
// of half-side 2 on the axis y = 70, walls at x = 25 and 65.
struct Fixture {
    TChainModel m;
    TChainPicture p;
    Fixture() {
        m.SysWidth = 60;
        m.SetInitialConditions(3, 0.1, 10, 0.2);
        p.SetChainSize(90, 100);
        for (int k = 0; k < 3; ++k) p.SetDiagramSize(static_cast<TDiagramKind>(k), 90, 40);
    }
    TColor ChainPixel(int x, int y) const { return p.ChainCanvas.Pixel(x, y); }
    TColor DiagramPixel(TDiagramKind k, int x, int y) const { return p.Diagrams[k].Canvas.Pixel(x, y); }
    int CountInColumn(TDiagramKind k, int x, TColor c) const {
        int n = 0;
        for (int y = 0; y < 40; ++y) n += DiagramPixel(k, x, y) == c;
        return n;
    }
};

TEST(ChainPicture, ElementsWallsAndAxis) {
    Fixture f;
    ASSERT_EQ(f.m.SizeElements, 2);
    f.m.SetElementLaw(2, false, true, 0.01, 1, std::nullopt);
    f.m.SetElementLaw(3, true, false, 0, 0, std::nullopt);
    f.m.SmeshArray[1] = 0.02;  // two pixels to the right
    f.p.DrawChain(f.m);
    EXPECT_EQ(f.ChainPixel(37, 70), platform::clBlue);
    EXPECT_EQ(f.ChainPixel(35, 68), platform::clBlue);
    EXPECT_EQ(f.ChainPixel(34, 68), platform::clWhite);  // square's left edge moved to 35
    EXPECT_EQ(f.ChainPixel(45, 70), platform::clRed);    // driven
    EXPECT_EQ(f.ChainPixel(55, 70), platform::clBlack);  // immobile
    EXPECT_EQ(f.ChainPixel(55, 68), platform::clBlack);
    EXPECT_EQ(f.ChainPixel(55, 72), platform::clWhite);
    // Walls 20 pixels tall and the axis between them.
    EXPECT_EQ(f.ChainPixel(25, 61), platform::clBlack);
    EXPECT_EQ(f.ChainPixel(65, 79), platform::clBlack);
    EXPECT_EQ(f.ChainPixel(28, 70), platform::clBlack);
    EXPECT_EQ(f.ChainPixel(28, 69), platform::clWhite);
    // Own colour of a range.
    f.m.SetRangeMass(1, 1, 0.3, platform::clFuchsia);
    f.p.DrawChain(f.m);
    EXPECT_EQ(f.ChainPixel(37, 70), platform::clFuchsia);
}

TEST(ChainPicture, WithoutTheLeftWallTheAxisStartsAtTheFirstElement) {
    Fixture f;
    f.m.LeftBound = false;
    f.m.SmeshLeftLink = 0.05;
    f.p.DrawChain(f.m);
    EXPECT_EQ(f.ChainPixel(25, 61), platform::clWhite);
    EXPECT_EQ(f.ChainPixel(28, 70), platform::clWhite);
    EXPECT_EQ(f.ChainPixel(40, 70), platform::clBlack);
}

TEST(ChainPicture, BarsBySignAndNoneForZero) {
    Fixture f;
    f.m.SmeshArray = {0, 0.01, -0.02, 0};
    f.p.DrawDiagram(SmeshGist, f.m);
    const TDiagramLook& look = DiagramLook(SmeshGist);
    EXPECT_EQ(f.p.Diagrams[SmeshGist].MaxHeight, 20);
    // Element 1: 10 pixels up from the middle, 8 wide.
    EXPECT_EQ(f.DiagramPixel(SmeshGist, 31, 10), look.Positive);
    EXPECT_EQ(f.DiagramPixel(SmeshGist, 38, 19), look.Positive);
    EXPECT_EQ(f.DiagramPixel(SmeshGist, 35, 9), platform::clWhite);
    EXPECT_EQ(f.DiagramPixel(SmeshGist, 39, 15), platform::clWhite);
    // Element 2: down to the bottom edge.
    EXPECT_EQ(f.DiagramPixel(SmeshGist, 45, 38), look.Negative);
    EXPECT_EQ(f.DiagramPixel(SmeshGist, 45, 20), look.Negative);
    // Element 3: zero draws no bar; the zero line is there.
    EXPECT_EQ(f.DiagramPixel(SmeshGist, 55, 19), platform::clWhite);
    EXPECT_EQ(f.DiagramPixel(SmeshGist, 55, 20), TColor(0xD2D2D2));
    EXPECT_EQ(f.DiagramPixel(SmeshGist, 20, 20), TColor(0xD2D2D2));
}

TEST(ChainPicture, MarkersAndLines) {
    Fixture f;
    f.m.VelArray = {0, 0.01, -0.01, 0.01};
    const TDiagramLook& look = DiagramLook(VelGist);
    f.p.Diagrams[VelGist].TypeDraw = DiagramMarkers;
    f.p.DrawDiagram(VelGist, f.m);
    // Markers beside the line that runs through their centres.
    EXPECT_EQ(f.DiagramPixel(VelGist, 33, 10), look.Positive);
    EXPECT_EQ(f.DiagramPixel(VelGist, 43, 30), look.Negative);
    EXPECT_EQ(f.DiagramPixel(VelGist, 35, 6), platform::clWhite);
    EXPECT_EQ(f.DiagramPixel(VelGist, 40, 20), look.Line3);  // the line crosses the middle
    EXPECT_EQ(f.CountInColumn(VelGist, 20, 0xD2D2D2), 1);
    // A line drawing leaves the pen two pixels wide: the velocity diagram's
    // zero line then stays two pixels wide; the displacement one does not.
    f.p.Diagrams[VelGist].TypeDraw = DiagramLine;
    f.p.DrawDiagram(VelGist, f.m);
    EXPECT_EQ(f.DiagramPixel(VelGist, 40, 20), look.Line2);
    f.p.Diagrams[VelGist].TypeDraw = DiagramBars;
    f.p.DrawDiagram(VelGist, f.m);
    EXPECT_EQ(f.CountInColumn(VelGist, 20, 0xD2D2D2), 2);
    f.p.Diagrams[SmeshGist].TypeDraw = DiagramLine;
    f.p.DrawDiagram(SmeshGist, f.m);
    f.p.Diagrams[SmeshGist].TypeDraw = DiagramBars;
    f.p.DrawDiagram(SmeshGist, f.m);
    EXPECT_EQ(f.CountInColumn(SmeshGist, 20, 0xD2D2D2), 1);
}

TEST(ChainPicture, ScaleCommands) {
    Fixture f;
    f.p.Fit(ForceGist, f.m);  // all zero: the scale stays
    EXPECT_EQ(f.p.Diagrams[ForceGist].Max, 0.05);
    f.m.ForceArray = {0, 0.3, -0.7, 0.1};
    f.p.Fit(ForceGist, f.m);
    EXPECT_EQ(f.p.Diagrams[ForceGist].Max, 0.7);
    f.p.Taller(ForceGist);
    EXPECT_DOUBLE_EQ(f.p.Diagrams[ForceGist].Max, 0.63);
    f.p.Lower(SmeshGist);
    EXPECT_DOUBLE_EQ(f.p.Diagrams[SmeshGist].Max, 0.022);
    // Fitted, the largest bar spans the half-height exactly.
    f.p.DrawDiagram(ForceGist, f.m);
    f.p.Fit(ForceGist, f.m);
    f.p.DrawDiagram(ForceGist, f.m);
    EXPECT_EQ(f.DiagramPixel(ForceGist, 45, 39), DiagramLook(ForceGist).Negative);
}

}  // namespace
