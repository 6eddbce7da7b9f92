// The mouse tools driven by synthetic events over a recording host: the
// click rule, the hit tests and their squares, the add, edit and drag of
// tool 1, the vector stretch, the frames, the two-click phases and the
// reference-body pick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gravitation/view/MouseTools.h"

namespace {

using namespace gravitation;

// One recorded DrawSquare call. The colour and the last flag are dropped, so tests can check
// where, how large and in which style a square was drawn, but not its colour.
struct Square {
    int x, y, h;
    bool gaps, erase;
};

// Stands in for the program around the tools: it serves bodies from plain vectors and logs what
// the tools ask for. Squares and added bodies go into their own lists, so an empty calls list does
// not mean that nothing was highlighted or added.
class Host : public TMouseToolHost {
public:
    std::vector<TSpacePoint> move, stat;  // index 0 unused
    std::vector<int> moveR, statR;        // drawn radii
    bool running = false;
    Extended scale = 40;
    std::vector<Square> squares;
    std::vector<std::string> calls;
    std::vector<std::optional<TPlanePoint>> added;
    TPlanePoint dragged;
    // The filler element in slot 0 makes bodies count from 1: size minus one is 0 for an empty
    // list, and the first AddMove becomes body 1.
    Host() : move(1), stat(1), moveR(1), statR(1) {}
    // Position and radius are pushed together because both vectors are read with the same body
    // number. A test that removes a body must shorten both.
    void AddMove(TSpacePoint p, int r) { move.push_back(p), moveR.push_back(r); }
    void AddStat(TSpacePoint p, int r) { stat.push_back(p), statR.push_back(r); }

    bool Running() const override { return running; }
    int MoveCount() const override { return static_cast<int>(move.size()) - 1; }
    int StatCount() const override { return static_cast<int>(stat.size()) - 1; }
    // The checked at() throws for a number past the end, so a tool that uses a stale body number
    // fails the test instead of reading freed or foreign memory.
    TSpacePoint MovePosition(int i) const override { return move.at(i); }
    TSpacePoint StatPosition(int i) const override { return stat.at(i); }
    int PlanetDrawRadius(int i) const override { return moveR.at(i); }
    int StatDrawRadius(int i) const override { return statR.at(i); }
    // The same vector answers for the drawn and the visible radius, so these tests cannot tell
    // which of the two a tool asked for.
    int MoveVisibleR(int i) const override { return moveR.at(i); }
    int StatVisibleR(int i) const override { return statR.at(i); }
    bool ReColorses() const override { return false; }
    // Handing out a reference lets the stretch tool write the new scale straight into the host,
    // where the test reads it back.
    Extended& VectorScale() override { return scale; }
    void DrawPicture(bool) override { calls.push_back("draw"); }
    void DrawSquare(int x, int y, int h, platform::TColor, bool gaps, bool erase, bool) override {
        squares.push_back({x, y, h, gaps, erase});
    }
    void DrawFrame(int, int, int, int, platform::TColor) override { calls.push_back("frame"); }
    void DrawRubberCircle(int, int, int, int, platform::TColor) override { calls.push_back("circle"); }
    void DrawRubberLine(int, int, int, int, platform::TColor) override { calls.push_back("line"); }
    void DrawCrossMarker(int, int, int, int, platform::TColor) override { calls.push_back("cross"); }
    void AddBodyAt(std::optional<TPlanePoint> hv) override { added.push_back(hv); }
    void EditMoveBody(int i) override { calls.push_back("edit move " + std::to_string(i)); }
    void EditStatBody(int i) override { calls.push_back("edit stat " + std::to_string(i)); }
    void DragBody(int i, TPlanePoint hv) override {
        calls.push_back("drag " + std::to_string(i));
        dragged = hv;
    }
    void OrbitPlanets(int tool, TPlanePoint) override { calls.push_back("orbit " + std::to_string(tool)); }
    void PickReferenceBody(int i) override { calls.push_back("reference " + std::to_string(i)); }
    void RegionOperation(int tool, int, int, int, int) override { calls.push_back("region " + std::to_string(tool)); }
    // Compares whole strings over everything logged so far. Clear calls first when a test must
    // show that a later event caused the entry.
    bool Called(const std::string& c) const { return std::find(calls.begin(), calls.end(), c) != calls.end(); }
};

// A 200 × 100 view, one pixel per model unit: model (0, 0) at pixel (100, 50).
class ViewMouseToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.SetPaintBoxSize(200, 100);
        view.Zoom = 1;
    }
    // Moves before pressing because the hit test happens on movement: the press then acts on what
    // the move found. The release point is passed separately, and no move is sent between press
    // and release, so a test can vary just that distance.
    void Click(int X, int Y, int upX, int upY) {
        t.MouseMoveAt(X, Y);
        t.MouseDownAt(X, Y, true);
        t.MouseUpAt(upX, upY);
    }
    TViewGeometry view;
    Host host;
    // Members are built in declaration order, so view and host have to stay above the tools that
    // are constructed from them.
    TMouseTools t{view, host};
};

// The limit applies to each axis on its own: (1, -1) still counts although its diagonal is longer
// than one pixel, while two pixels on either axis do not. No tool is selected, so this relies on
// tool 1 being the initial one, which adds a body on a click in empty space.
TEST_F(ViewMouseToolsTest, OnlyAPressAndReleaseWithinOnePixelIsAClick) {
    struct Case {
        int dx, dy;
        bool click;
    } cases[] = {{0, 0, true}, {1, -1, true}, {2, 0, false}, {0, -2, false}, {-2, 1, false}};
    for (const auto& c : cases) {
        host.added.clear();
        Click(120, 30, 120 + c.dx, 30 + c.dy);
        EXPECT_EQ(host.added.size(), c.click ? 1u : 0u) << c.dx << "," << c.dy;
    }
}

TEST_F(ViewMouseToolsTest, ToolOneAddsAtTheWholeModelPointOfEachProjection) {
    // The pointer at pixel (110.., 30) is h = 10, v = 20 (rounded halves to even).
    for (int orientation : {1, 2, 3}) {
        view.DrawOrientation = orientation;
        host.added.clear();
        Click(110, 30, 110, 30);
        ASSERT_EQ(host.added.size(), 1u);
        ASSERT_TRUE(host.added[0].has_value());
        EXPECT_EQ(host.added[0]->h, 10);
        EXPECT_EQ(host.added[0]->v, 20);
    }
    // The isometric view gives no position: the dialog keeps its fields.
    view.DrawOrientation = 4;
    host.added.clear();
    Click(110, 30, 110, 30);
    ASSERT_EQ(host.added.size(), 1u);
    EXPECT_FALSE(host.added[0].has_value());
}

// With the pointer at model (1, 0), bodies 1 and 2 lie about 1 and 1.4 pixels away and body 3 lies
// 49 away, so two moving bodies and the stationary one are hit.
TEST_F(ViewMouseToolsTest, OverlappingBodiesAreAllHighlightedAndTheHigherNumberIsEdited) {
    host.AddMove({0, 0, 0}, 5);
    host.AddMove({2, 1, 0}, 5);
    host.AddMove({50, 0, 0}, 5);
    host.AddStat({1, 0, 0}, 3);
    Click(101, 50, 101, 50);
    // Both moving bodies and the stationary one are squared; tool 1's
    // minimum half-sizes are 7 and 12, the stationary square has gaps.
    ASSERT_EQ(host.squares.size(), 3u);
    // The drawn radii are 5 and 3, both below the minimum, so the minimum decides the size here.
    EXPECT_EQ(host.squares[0].h, 7);
    EXPECT_EQ(host.squares[2].h, 12);
    EXPECT_TRUE(host.squares[2].gaps);
    EXPECT_EQ(t.NumberFound, 2);
    // The moving body's dialog first, then the stationary one's.
    std::vector<std::string> edits;
    for (const auto& c : host.calls)
        if (c.rfind("edit", 0) == 0) edits.push_back(c);
    EXPECT_EQ(edits, (std::vector<std::string>{"edit move 2", "edit stat 1"}));
    // A click that hits a body edits it and must not add a new one on top as well.
    EXPECT_TRUE(host.added.empty());
}

// The limit is exclusive: with a drawn radius of 1 the reach is raised to 4, so a distance of 3
// hits and a distance of exactly 4 misses. Both axes are tried.
TEST_F(ViewMouseToolsTest, HitRadiusIsAtLeastFourAndLeavingEraseTheSquare) {
    host.AddMove({0, 0, 0}, 1);
    struct Case {
        int X, Y;
        bool hit;
    } cases[] = {{103, 50, true}, {100, 47, true}, {104, 50, false}, {100, 54, false}};
    for (const auto& c : cases) {
        t.MouseMoveAt(c.X, c.Y);
        EXPECT_EQ(t.PlanetFounded, c.hit) << c.X << "," << c.Y;
    }
    // The last move left the body: its square was erased, its number stays.
    EXPECT_TRUE(host.squares.back().erase);
    // NumberFound alone does not say that a body is under the pointer; it has to be read together
    // with PlanetFounded.
    EXPECT_EQ(t.NumberFound, 1);
}

TEST_F(ViewMouseToolsTest, WhileRunningNothingIsFoundButAFoundBodyStillDrags) {
    host.AddMove({0, 0, 0}, 5);
    t.MouseMoveAt(100, 50);
    ASSERT_TRUE(t.PlanetFounded);
    host.running = true;
    // The first move drew a highlight, which has to be dropped before checking that the next move
    // draws none.
    host.squares.clear();
    t.MouseMoveAt(150, 20);
    EXPECT_TRUE(host.squares.empty());
    EXPECT_TRUE(t.PlanetFounded);
    t.MouseDownAt(100, 50, true);
    // The body is dragged to the model point under the pointer: 130 - 100 = 30 across and 50 - 40
    // = 10 up.
    t.MouseMoveAt(130, 40);
    EXPECT_TRUE(host.Called("drag 1"));
    EXPECT_EQ(host.dragged, (TPlanePoint{30, 10}));
}

TEST_F(ViewMouseToolsTest, ChangedBodiesForgetWhatWasFound) {
    host.AddMove({0, 0, 0}, 5);
    t.MouseMoveAt(100, 50);
    // Takes the body away behind the tools' back, while they still remember number 1.
    // BodiesChanged has to follow such a change before the next mouse event, or the remembered
    // number would refer to a body that is gone.
    host.move.pop_back();
    host.moveR.pop_back();
    t.BodiesChanged();
    Click(100, 50, 100, 50);
    // No stale edit: an empty spot adds.
    EXPECT_EQ(host.added.size(), 1u);
    EXPECT_FALSE(host.Called("edit move 1"));
}

// The press is at height 50 with a scale of 40. Ending ten pixels higher, one MouseKalibr, doubles
// it to 80, and ten lower halves it to 20. The second path dips to 90 first, and x jumps from 100
// to 10, yet neither changes the result.
TEST_F(ViewMouseToolsTest, VectorStretchDependsOnlyOnTheVerticalDistance) {
    t.Select(4);
    t.MouseKalibr = 10;
    struct Case {
        int path[2];
        Extended scale;
    } cases[] = {{{40, 40}, 80}, {{90, 60}, 20}, {{30, 50}, 40}};
    for (const auto& c : cases) {
        // The tool changes this value in place, so each case needs a fresh start.
        host.scale = 40;
        t.MouseDownAt(100, 50, true);
        t.MouseMoveAt(10, c.path[0]);
        t.MouseMoveAt(10, c.path[1]);
        t.MouseUpAt(10, c.path[1]);
        EXPECT_DOUBLE_EQ(host.scale, c.scale) << c.path[1];
    }
}

// The first frame is 20 pixels high but has no width, so one flat side is enough to cancel the
// zoom or the region operation.
TEST_F(ViewMouseToolsTest, FramesOfZeroSizeDoNothing) {
    for (int tool : {3, 12, 15}) {
        t.Select(tool);
        host.calls.clear();
        const Extended zoom = view.Zoom;
        t.MouseDownAt(60, 20, true);
        t.MouseUpAt(60, 40);
        EXPECT_EQ(view.Zoom, zoom);
        EXPECT_TRUE(host.calls.empty()) << tool;
    }
    t.Select(3);
    // A frame of 100 × 50 covers half of the 200 × 100 box in both directions, so filling the box
    // with it takes the zoom from 1 to 2.
    t.MouseDownAt(50, 25, true);
    t.MouseMoveAt(150, 75);
    EXPECT_TRUE(host.Called("frame"));
    t.MouseUpAt(150, 75);
    EXPECT_DOUBLE_EQ(view.Zoom, 2);
}

// Phase 1 waits for a click on a body and phase 2 for the second point. Phase 2 ends on the press
// itself, without a release, and the tool is then back in phase 1, ready for another body.
TEST_F(ViewMouseToolsTest, OrbitToolsWaitForAClickOnABody) {
    host.AddMove({0, 0, 0}, 5);
    t.Select(5);
    Click(150, 20, 150, 20);  // empty space
    EXPECT_EQ(t.ScreenOperationPhase, 1);
    Click(100, 50, 102, 50);  // on the body, but no click
    EXPECT_EQ(t.ScreenOperationPhase, 1);
    Click(100, 50, 100, 50);
    EXPECT_EQ(t.ScreenOperationPhase, 2);
    host.calls.clear();
    t.MouseMoveAt(130, 50);  // rubber band, no hit test
    EXPECT_TRUE(host.Called("circle"));
    EXPECT_TRUE(host.Called("line"));
    t.MouseDownAt(130, 50, true);
    EXPECT_EQ(t.ScreenOperationPhase, 1);
    EXPECT_TRUE(host.Called("orbit 5"));
}

// The radius of 10 makes the pointer at distance 5 lie on the drawn disc, so the first attempt
// shows that this tool keeps its own reach. At distance 3 the same press and release picks the
// body.
TEST_F(ViewMouseToolsTest, ReferenceToolPicksOnlyAHighlightedBody) {
    host.AddMove({0, 0, 0}, 10);
    t.Select(11);
    t.MouseMoveAt(105, 50);  // within the drawn radius, outside the fixed 4
    t.MouseDownAt(105, 50, true);
    t.MouseUpAt(105, 50);
    EXPECT_FALSE(host.Called("reference 1"));
    t.MouseMoveAt(103, 50);
    t.MouseDownAt(103, 50, true);
    t.MouseUpAt(103, 50);
    EXPECT_TRUE(host.Called("reference 1"));
}

// From angles of zero, 70 pixels across give 1 in Ugolz and 35 down give 0.5 in Ugoly, so 70
// pixels make one radian. The first drag, in a plane view, must leave the angle at 0 for the
// second to start from there.
TEST_F(ViewMouseToolsTest, RotationTurnsOnlyTheIsometricView) {
    t.Select(17);
    t.MouseDownAt(0, 0, true);
    t.MouseMoveAt(70, 35);
    EXPECT_EQ(view.Ugolz, 0);
    view.DrawOrientation = 4;
    t.MouseDownAt(0, 0, true);
    t.MouseMoveAt(70, 35);
    EXPECT_DOUBLE_EQ(view.Ugolz, 1);
    EXPECT_DOUBLE_EQ(view.Ugoly, 0.5);
}

}  // namespace

TEST_F(ViewMouseToolsTest, AtADeepZoomAFarBodyIsNotFoundUnderThePointer) {
    // At 2^32 pixels per unit a body one unit right lies 2^32 pixels right:
    // cut to 32 bits it would come back onto the origin and be edited.
    view.Zoom = 4294967296.0;
    host.AddMove({1, 0, 0}, 5);
    // The moving body is off along the horizontal and this one along the vertical, so both pixel
    // axes are checked for wrapping.
    host.AddStat({0, 1, 0}, 5);
    Click(100, 50, 100, 50);
    EXPECT_TRUE(host.squares.empty());
    EXPECT_EQ(t.NumberFound, 0);
    EXPECT_FALSE(host.Called("edit move 1"));
    EXPECT_FALSE(host.Called("edit stat 1"));
    // With nothing hit, the click counts as one on empty space and adds a body.
    EXPECT_EQ(host.added.size(), 1u);
}
