// The electrostatic mouse tools with synthetic events: the unrounded plane
// mapping, the right button, the colour-scale tools over the selected
// scales with the field of a real charge, the arrow length and density,
// and the hit tests of the orbit tools.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gravitation-electrostatic/view/ChargeMouseTools.h"

namespace {

using namespace electrostatic;
using gravitation::TPlanePoint;
using gravitation::TSpacePoint;

// One recorded DrawSquare call. Of the three flags only the erase one is kept; the tests read the
// size and the colour.
struct Square {
    int x, y, h;
    platform::TColor colour;
    bool erase;
};

// Stands in for the window and for the field probe at once. Drawing and commands are recorded or
// ignored instead of carried out, so a test can tell which requests a tool made, while the field
// values come from the real calculation.
class Host : public gravitation::TMouseToolHost, public TFieldProbe {
public:
    // Element 0 is a placeholder, since charges are numbered from 1 and the counts are the size
    // less one. A test that pushes a position must push its radius too, or at() throws for that
    // number.
    std::vector<TSpacePoint> move{{}}, stat{{}};
    std::vector<int> moveR{0}, statR{0};
    // Empty unless a test adds a charge, and then the probe returns that charge's true field and
    // potential.
    TChargeArrays field;  // the charges whose field the tools read
    Extended scale = 1;
    int draws = 0;
    std::vector<Square> squares;
    std::vector<std::string> calls;
    std::vector<std::optional<TPlanePoint>> added;
    std::vector<TPlanePoint> potential;

    Extended IntensityAt(Extended x, Extended y) override { return CalculateIntensityInPoint(field, x, y); }
    Extended PotentialAt(Extended x, Extended y) override { return CalculatePotentialInPoint(field, x, y); }
    bool Running() const override { return false; }
    int MoveCount() const override { return static_cast<int>(move.size()) - 1; }
    int StatCount() const override { return static_cast<int>(stat.size()) - 1; }
    TSpacePoint MovePosition(int i) const override { return move.at(i); }
    TSpacePoint StatPosition(int i) const override { return stat.at(i); }
    int PlanetDrawRadius(int i) const override { return moveR.at(i); }
    int StatDrawRadius(int i) const override { return statR.at(i); }
    int MoveVisibleR(int i) const override { return moveR.at(i); }
    int StatVisibleR(int i) const override { return statR.at(i); }
    bool ReColorses() const override { return false; }
    Extended& VectorScale() override { return scale; }
    void DrawPicture(bool) override { ++draws; }
    void DrawSquare(int x, int y, int h, platform::TColor c, bool, bool erase, bool) override {
        squares.push_back({x, y, h, c, erase});
    }
    // Logged under a fixed word so that a test can show that a drag drew no frame.
    void DrawFrame(int, int, int, int, platform::TColor) override { calls.push_back("frame"); }
    void DrawRubberCircle(int, int, int, int, platform::TColor) override {}
    void DrawRubberLine(int, int, int, int, platform::TColor) override {}
    void DrawCrossMarker(int, int, int, int, platform::TColor) override {}
    // The optional is stored as it comes, so a click without a model point would still count as a
    // request and differ from no request.
    void AddBodyAt(std::optional<TPlanePoint> hv) override { added.push_back(hv); }
    void EditMoveBody(int i) override { calls.push_back("edit move " + std::to_string(i)); }
    void EditStatBody(int i) override { calls.push_back("edit stat " + std::to_string(i)); }
    void DragBody(int, TPlanePoint) override {}
    // The log keeps every call, but orbitPoint holds only the point of the last one.
    void OrbitPlanets(int tool, TPlanePoint hv) override {
        calls.push_back("orbit " + std::to_string(tool));
        orbitPoint = hv;
    }
    TPlanePoint orbitPoint;
    // Both corners replace the earlier ones: an empty vector means that no region was requested,
    // two elements that one was.
    void PotentialRegion(TPlanePoint a, TPlanePoint b, bool) override { potential = {a, b}; }
    void RegionOperation(int tool, int, int, int, int) override { calls.push_back("region " + std::to_string(tool)); }
    void PickReferenceBody(int) override {}
};

// A 200 × 100 view at the start zoom of 400 pixels a metre: the origin at
// pixel (100, 50), MouseKalibr 10 pixels.
class ChargeMouseToolsTest : public ::testing::Test {
protected:
    // With these numbers a pixel maps to x = (X - 100) / 400 and y = (50 - Y) / 400 metres, and a
    // tenth of the view's height is 10 pixels.
    void SetUp() override {
        view.SetPaintBoxSize(200, 100);
        view.Zoom = 400;
    }
    // A whole vertical drag with a freshly selected tool. X stays the same, so only toY - Y can
    // change the result. No move precedes the press, so a tool that must first find a charge under
    // the pointer needs its own sequence of events.
    void Drag(int code, bool left, int X, int Y, int toY) {
        t.Select(code);
        t.MouseDownAt(X, Y, left);
        t.MouseMoveAt(X, toY);
        t.MouseUpAt(X, toY);
    }
    gravitation::TViewGeometry view;
    Host host;
    TFieldMapSettings maps;
    TFieldMapButtons selection;
    // Declared last because it works on the members above, which must exist before it and outlive
    // it. The host is passed twice, as the tool host and as the field probe. Tests change maps and
    // selection directly between drags and the tools see the new values.
    TChargeMouseTools t{view, host, host, maps, selection};
};

TEST_F(ChargeMouseToolsTest, AClickOffersTheUnroundedModelPoint) {
    // Pixels against metres. Y grows downwards on the screen and upwards in the model: (60, 90)
    // gives (60 - 100) / 400 = -0.1 and (50 - 90) / 400 = -0.1.
    struct Case {
        int X, Y;
        Extended x, y;
    } cases[] = {{101, 50, 0.0025, 0}, {100, 49, 0, 0.0025}, {60, 90, -0.1, -0.1}, {100, 50, 0, 0}};
    for (const auto& c : cases) {
        host.added.clear();
        // No tool is selected here, so the click goes to the one the tools start with.
        t.MouseDownAt(c.X, c.Y, true);
        t.MouseUpAt(c.X, c.Y);
        ASSERT_EQ(host.added.size(), 1u);
        ASSERT_TRUE(host.added[0]);
        EXPECT_DOUBLE_EQ(host.added[0]->h, c.x) << c.X << "," << c.Y;
        EXPECT_DOUBLE_EQ(host.added[0]->v, c.y) << c.X << "," << c.Y;
    }
    // The right button's click adds nothing.
    host.added.clear();
    t.MouseDownAt(101, 50, false);
    t.MouseUpAt(101, 50);
    EXPECT_TRUE(host.added.empty());
    // The release must end the press for the right button as well, although the click itself does
    // nothing.
    EXPECT_FALSE(t.MouseDown);
}

TEST_F(ChargeMouseToolsTest, ThePotentialRegionIsNotRounded) {
    Drag(10, true, 101, 49, 49);  // no height: nothing
    EXPECT_TRUE(host.potential.empty());
    t.Select(10);
    t.MouseDownAt(101, 49, true);
    // Released without a move in between, so the second corner has to come from the release
    // itself: (140 - 100) / 400 = 0.1 and (50 - 70) / 400 = -0.05.
    t.MouseUpAt(140, 70);
    ASSERT_EQ(host.potential.size(), 2u);
    EXPECT_DOUBLE_EQ(host.potential[0].h, 0.0025);
    EXPECT_DOUBLE_EQ(host.potential[0].v, 0.0025);
    EXPECT_DOUBLE_EQ(host.potential[1].h, 0.1);
    EXPECT_DOUBLE_EQ(host.potential[1].v, -0.05);
}

TEST_F(ChargeMouseToolsTest, ScaleBoundsDragByATenthOfTheViewDoublesOrHalvesTheSelectedBounds) {
    struct Case {
        // The left button scales the upper bound, the right one the lower. Downwards the factor is
        // 1 + dy / 10, so 5 pixels give 1.5; 10 pixels upwards halve the bound.
        bool left;
        int dy;
        Extended factor;
    } cases[] = {{true, 10, 2}, {true, -10, 0.5}, {false, 10, 2}, {false, -10, 0.5}, {true, 0, 1}, {false, 5, 1.5}};
    for (const auto& c : cases) {
        // Each drag changes the settings, so every case starts from the defaults and compares with
        // a copy taken before it.
        maps = TFieldMapSettings{};
        selection = TFieldMapButtons{};
        selection.ToolButton110 = true;  // the potential scale only
        const TFieldMapSettings before = maps;
        const int draws = host.draws;
        Drag(ScaleBoundsTool, c.left, 30, 40, 40 + c.dy);
        const Extended upper = c.left ? before.PotentialMax * c.factor : before.PotentialMax;
        const Extended lower = c.left ? before.PotentialMin : before.PotentialMin * c.factor;
        EXPECT_DOUBLE_EQ(maps.PotentialMax, upper) << c.left << " " << c.dy;
        EXPECT_DOUBLE_EQ(maps.PotentialMin, lower) << c.left << " " << c.dy;
        // The scales that are not selected must keep their exact values, hence no tolerance.
        EXPECT_EQ(maps.IntensityMax, before.IntensityMax);
        EXPECT_EQ(maps.IntensityMin, before.IntensityMin);
        EXPECT_EQ(maps.VectorIntensityMax, before.VectorIntensityMax);
        EXPECT_EQ(maps.VectorIntensityMin, before.VectorIntensityMin);
        // One redraw for the whole drag, even when the height did not change.
        EXPECT_EQ(host.draws, draws + 1);
        // No frame and no region operation: the scale tool is not a region.
        EXPECT_TRUE(host.calls.empty());
    }
}

TEST_F(ChargeMouseToolsTest, ARaisedUpperBoundStaysAboveTheLowerOneButALoweredOneIsNotCorrected) {
    selection.ToolButton108 = true;
    maps.IntensityMin = -5;
    maps.IntensityMax = -10;  // a negative upper bound grows downwards
    // Ten pixels down double -10 to -20, which lies under the lower bound of -5, so the result is
    // derived from the lower bound instead.
    Drag(ScaleBoundsTool, true, 30, 40, 50);
    EXPECT_DOUBLE_EQ(maps.IntensityMax, -5 * 1.0001);
    maps.IntensityMin = 100;
    maps.IntensityMax = 150;
    Drag(ScaleBoundsTool, true, 30, 40, 30);  // halves: 75, below the lower bound
    EXPECT_DOUBLE_EQ(maps.IntensityMax, 75);
}

TEST_F(ChargeMouseToolsTest, BoundToolsTakeTheFieldOfTheChargeAtThePointer) {
    const Extended q = 1e-9, k = CoulombGrv;
    host.field.Add(0, 0, 0.001, q, k);
    // The pointer at 0.1 m right of the charge.
    struct Case {
        // The three flags select the intensity, potential and arrow scales. The last case selects
        // none, so all the checked bounds must stay as they were.
        int tool;
        bool s108, s110, s109;
    } cases[] = {{UpperBoundTool, true, false, false},
                 {UpperBoundTool, false, true, false},
                 {LowerBoundTool, false, false, true},
                 {LowerBoundTool, false, true, false},
                 {UpperBoundTool, false, false, false}};
    // Pixel 140 is (140 - 100) / 400 = 0.1 m from the charge. There E is ten times U in number, so
    // a tool that mixed up the two would fail.
    const Extended E = k * q / (0.1 * 0.1), U = k * q / 0.1;
    for (const auto& c : cases) {
        maps = TFieldMapSettings{};
        const TFieldMapSettings before = maps;
        selection = TFieldMapButtons{};
        selection.ToolButton108 = c.s108, selection.ToolButton110 = c.s110, selection.ToolButton109 = c.s109;
        const int draws = host.draws;
        Drag(c.tool, true, 140, 50, 50);
        const bool up = c.tool == UpperBoundTool;
        // The tolerance is relative to the expected field, as the value is calculated by another
        // path than the formula above.
        EXPECT_NEAR(maps.IntensityMax, c.s108 && up ? E : before.IntensityMax, E * 1e-12);
        EXPECT_NEAR(maps.PotentialMax, c.s110 && up ? U : before.PotentialMax, U * 1e-12);
        EXPECT_NEAR(maps.PotentialMin, c.s110 && !up ? U : before.PotentialMin, U * 1e-12);
        EXPECT_NEAR(maps.VectorIntensityMin, c.s109 && !up ? E : before.VectorIntensityMin, E * 1e-12);
        EXPECT_EQ(host.draws, draws + 1);  // redrawn, selection or not
    }
}

TEST_F(ChargeMouseToolsTest, ArrowLengthStretchesUpAndShrinksDownAndReturnsAtThePressHeight) {
    // Upwards the factor is 1 + distance / 10, so 30 pixels give 4; downwards it is the
    // reciprocal, so 10 pixels give 1/2.
    struct Case {
        int dy;
        Extended factor;
    } cases[] = {{-10, 2}, {10, 0.5}, {-30, 4}, {0, 1}};
    for (const auto& c : cases) {
        maps.Vector_Scale = 1e-5;
        Drag(ArrowLengthTool, true, 30, 50, 50 + c.dy);
        EXPECT_DOUBLE_EQ(maps.Vector_Scale, 1e-5 * c.factor) << c.dy;
    }
    // A path that goes far and comes back ends where it started.
    t.MouseDownAt(30, 50, true);
    t.MouseMoveAt(30, 5);
    t.MouseMoveAt(30, 95);
    t.MouseMoveAt(30, 50);
    t.MouseUpAt(30, 50);
    EXPECT_DOUBLE_EQ(maps.Vector_Scale, 1e-5);
}

TEST_F(ChargeMouseToolsTest, ArrowDensityRoundsAndNeverGoesBelowOne) {
    // The factors are those of the arrow length, then rounded: 3 / 2 = 1.5 gives 2, 5 · 1.5 = 7.5
    // gives 8, and 3 / 11 would give 0 but is held at 1. There is no upper limit: 3 · 10001 =
    // 30003.
    struct Case {
        int period, dy, expect;
    } cases[] = {{3, -10, 6}, {3, 10, 2}, {3, 100, 1}, {1, 50, 1}, {5, -5, 8}, {3, -100000, 30003}};
    for (const auto& c : cases) {
        maps.VectorIntensityPeriod = c.period;
        Drag(ArrowDensityTool, true, 30, 50, 50 + c.dy);
        EXPECT_EQ(maps.VectorIntensityPeriod, c.expect) << c.period << " " << c.dy;
    }
}

TEST_F(ChargeMouseToolsTest, OrbitToolsHitMovingChargesFourPixelsOutAndStationaryOnesOnlyInsideTheirRadius) {
    host.move.push_back({0, 0, 0});  // pixel (100, 50)
    host.moveR.push_back(3);
    host.stat.push_back({0.1, 0, 0});  // pixel (140, 50)
    host.statR.push_back(0);
    // The moving charge has radius 3, so tool 5 finds it 6 pixels away but not at 3 + 4 = 7. The
    // stationary one has radius 0: tool 6 misses it even at its centre, since the distance must be
    // less than the radius, while tool 1 also accepts a distance equal to it.
    struct Case {
        int tool, X;
        bool move, stat;
    } cases[] = {{5, 106, true, false}, {5, 107, false, false}, {6, 140, false, false},
                 {1, 140, false, true}, {1, 103, true, false},  {1, 104, false, false}};
    for (const auto& c : cases) {
        t.Select(c.tool);
        t.BodiesChanged();
        host.squares.clear();
        t.MouseMoveAt(c.X, 50);
        EXPECT_EQ(t.PlanetFounded, c.move) << c.tool << " " << c.X;
        EXPECT_EQ(t.StatPlanetFounded, c.stat) << c.tool << " " << c.X;
        for (const auto& s : host.squares) EXPECT_EQ(s.colour, platform::RGBToColor(255, 0, 0));
    }
    // The orbit tools' squares: at least 7 for a moving charge, 12 for a
    // stationary one; r + 2 above.
    t.Select(5);
    host.squares.clear();
    t.MouseMoveAt(100, 50);
    ASSERT_EQ(host.squares.size(), 1u);
    // 3 + 2 = 5 is below the minimum of 7, so the minimum is used. The stationary charge below,
    // with radius 15, passes its minimum of 12 and gets 15 + 2 = 17.
    EXPECT_EQ(host.squares[0].h, 7);
    host.statR[1] = 15;
    host.squares.clear();
    t.MouseMoveAt(140, 50);
    // Moving off the first charge may draw a square as well, so only the last one is measured.
    ASSERT_FALSE(host.squares.empty());
    EXPECT_EQ(host.squares.back().h, 17);
}

TEST_F(ChargeMouseToolsTest, OrbitToolsHandTheUnroundedPressPointOnTheSecondClick) {
    host.move.push_back({0, 0, 0});
    host.moveR.push_back(5);
    for (int tool : {5, 6}) {
        host.calls.clear();
        t.Select(tool);
        // The move comes before the press because the charge under the pointer is found while
        // moving. The first click then makes it the centre and the phase becomes 2.
        t.MouseMoveAt(100, 50);
        t.MouseDownAt(100, 50, true);
        t.MouseUpAt(100, 50);
        EXPECT_EQ(t.ScreenOperationPhase, 2);
        t.MouseMoveAt(130, 50);
        t.MouseDownAt(130, 50, true);
        t.MouseUpAt(130, 50);
        // Comparing the whole log also proves that the two clicks caused a single orbit request
        // and no edit. The point is (130 - 100) / 400 = 0.075 m.
        EXPECT_EQ(host.calls, std::vector<std::string>{"orbit " + std::to_string(tool)});
        EXPECT_DOUBLE_EQ(host.orbitPoint.h, 0.075);
        EXPECT_DOUBLE_EQ(host.orbitPoint.v, 0);
        // The release of that click chooses the same centre for the next one.
        EXPECT_EQ(t.ScreenOperationPhase, 2);
    }
}

TEST_F(ChargeMouseToolsTest, TheRightButtonDragsWithTheSharedToolsToo) {
    t.Select(2);
    t.MouseDownAt(50, 50, false);
    EXPECT_TRUE(t.MDown_Right());
    EXPECT_FALSE(t.MDown_Left());
    t.MouseMoveAt(60, 45);
    // The picture's shift is in pixels and follows the pointer without turning the vertical axis:
    // 60 - 50 = 10 and 45 - 50 = -5.
    EXPECT_EQ(view.DrawX, 10);
    EXPECT_EQ(view.DrawY, -5);
    t.MouseUpAt(60, 45);
    EXPECT_FALSE(t.MDown_Right());
}

}  // namespace
