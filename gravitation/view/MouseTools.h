#pragma once
// The main view's mouse tools without a window: the tool code, the click
// rule, the hit tests with their highlight squares, the phases of the
// two-click tools and what press, move and release do. The window (or a
// test) is the host: it gives the bodies and draws the figures, and it
// runs the dialogs and operations the tools ask for.
#include <optional>

#include "gravitation/view/ViewGeometry.h"
#include "platform/Color.h"
#include "platform/Extended.h"

namespace gravitation {

class TMouseToolHost {
public:
    virtual ~TMouseToolHost() = default;
    // The hit tests run only while the model stands still.
    virtual bool Running() const = 0;
    virtual int MoveCount() const = 0;
    virtual int StatCount() const = 0;
    virtual TSpacePoint MovePosition(int i) const = 0;
    virtual TSpacePoint StatPosition(int i) const = 0;
    virtual int PlanetDrawRadius(int i) const = 0;
    virtual int StatDrawRadius(int i) const = 0;
    virtual int MoveVisibleR(int i) const = 0;
    virtual int StatVisibleR(int i) const = 0;
    virtual bool ReColorses() const = 0;
    virtual Extended& VectorScale() = 0;

    // Feedback. A square of half-size h about (x, y) on the bitmap, then the
    // bitmap on the screen and, when asked, the moving bodies over it;
    // `erase` draws it in the background colour.
    virtual void DrawPicture(bool Refresh) = 0;
    virtual void DrawSquare(int x, int y, int h, platform::TColor colour, bool gaps, bool erase, bool redrawBodies) = 0;
    virtual void DrawFrame(int x1, int y1, int x2, int y2, platform::TColor colour) = 0;
    virtual void DrawRubberCircle(int cx, int cy, int px, int py, platform::TColor colour) = 0;
    virtual void DrawRubberLine(int x1, int y1, int x2, int y2, platform::TColor colour) = 0;
    virtual void DrawCrossMarker(int cx, int cy, int px, int py, platform::TColor colour) = 0;
    virtual void StartRefresh() {}
    virtual void DrawAllPlanets() {}

    // Actions. A position that the projection cannot give is none.
    virtual void AddBodyAt(std::optional<TPlanePoint> hv) = 0;
    virtual void EditMoveBody(int i) = 0;
    virtual void EditStatBody(int i) = 0;
    // Moving body i to the unrounded in-plane point; the host redraws.
    virtual void DragBody(int i, TPlanePoint hv) = 0;
    // Tools 5 and 6 at the press of phase 2: the central body is the one
    // found (both when both were found); hv is the whole model point.
    virtual void OrbitPlanets(int tool, TPlanePoint hv) { (void)tool, (void)hv; }
    virtual void GenerateInRectangleRegion(int x1, int x2, int y1, int y2) { (void)x1, (void)x2, (void)y1, (void)y2; }
    virtual void GenerateInCircleRegion(int X, int Y) { (void)X, (void)Y; }
    virtual void GenerateInBeltRegion(int X, int Y) { (void)X, (void)Y; }
    virtual void PotentialRegion(TPlanePoint a, TPlanePoint b, bool planeXY) { (void)a, (void)b, (void)planeXY; }
    virtual void RegionOperation(int tool, int x1, int x2, int y1, int y2) {
        (void)tool, (void)x1, (void)x2, (void)y1, (void)y2;
    }
    virtual void PickReferenceBody(int i) = 0;
    // The zoom frame's least width and height in pixels: a smaller one is
    // taken for a click and zooms nothing.
    virtual int MinZoomFrame() const { return 1; }
    // The orbit tools' squares about a body whose visible radius is 7 (12 for
    // a stationary one) or more: one pixel past the hit radius, or, when
    // true, past the visible radius itself.
    virtual bool OrbitMarksByVisibleRadius() const { return false; }
};

class TMouseTools {
public:
    TMouseTools(TViewGeometry& view, TMouseToolHost& host) : view_(view), host_(host) {}
    virtual ~TMouseTools() = default;

    int CursorType = 1;
    int ScreenOperationPhase = 1;
    bool MouseDown = false;
    int MDownX = 0, MDownY = 0;
    int xm = 0, ym = 0;
    int NumberFound = 0, NumberStatFound = 0, NumberNotInertFound = 0;
    bool PlanetFounded = false, StatPlanetFounded = false, PlanetNotInertFounded = false;
    Extended Vector_Scale_OnDown = 0;
    Extended MouseKalibr = 50;
    Extended PovorotCoeffitient = 1.0 / 70;
    Extended FirstRandomBodiesRadius = 0, FirstRandomBodiesPixelRadius = 0;
    Extended PgfX1 = 0, PgfY1 = 0, PgfX2 = 0, PgfY2 = 0;

    void Select(int code);
    // `left` false is the right button.
    void MouseDownAt(int X, int Y, bool left);
    void MouseMoveAt(int X, int Y);
    void MouseUpAt(int X, int Y);
    // Deletes, merges and new systems renumber the bodies: what was found
    // is forgotten.
    void BodiesChanged();

    bool IsClick(int X, int Y) const { return std::abs(MDownX - X) < 2 && std::abs(MDownY - Y) < 2; }
    // A body's screen position for the hit tests; none in the isometric view.
    std::optional<TPixel> BodyPixel(const TSpacePoint& p) const;
    // Whole model units of a click; none in the isometric view.
    std::optional<TPlanePoint> ClickPoint(int X, int Y) const;
    static bool IsFrameTool(int code);
    static bool HasPhases(int code) { return code == 5 || code == 6 || code == 9; }

protected:
    // What a variant changes. The model point of a pointer position for
    // clicks, orbits and regions (whole units here).
    virtual TPlanePoint PointerPoint(int X, int Y) const { return view_.ScreenToModelRounded(X, Y); }
    virtual bool FrameTool(int code) const { return IsFrameTool(code); }
    // Whether the right button presses too (only the left one here).
    virtual bool RightButtonPresses() const { return false; }
    // A variant's own tools: true when the press, drag or release was its.
    virtual bool OwnPress(int X, int Y, bool left) { return (void)X, (void)Y, (void)left, false; }
    virtual bool OwnDrag(int X, int Y) { return (void)X, (void)Y, false; }
    virtual bool OwnRelease(int X, int Y) { return (void)X, (void)Y, false; }
    // The hit tests: how near the pointer must come to body i, the
    // half-size and colour of its square.
    virtual int HitReach(bool stationary, int tool, int i) const;
    virtual int SquareHalf(bool stationary, int tool, int i) const;
    virtual platform::TColor SquareColour(bool stationary, int tool) const;
    // The button of the last press.
    bool PressLeft = true;
    TViewGeometry& view_;
    TMouseToolHost& host_;

private:
    void HitTest(int X, int Y, int tool);
    void ReferenceHitTest(int X, int Y);
    void Drag(int X, int Y);
    void Hover(int X, int Y);
    void Release(int X, int Y);
};

}  // namespace gravitation
