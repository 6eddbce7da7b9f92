// Further views of the 3-D window offscreen: slots handed out and freed,
// the projection argument, a non-inertial view following its body during
// a run, the main window's trajectory lists shared and left alone, and
// many bodies with trajectories.
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include "gravitation/window/Form3D.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace gravitation;

// Opens real view windows from a 3-D main window and checks what they share with it and what they
// keep to themselves. SetUp builds the main form with a new system. Tests then get views from
// AddAdditionalForm, which keeps them in the form's AdditionalFormArray, and read results back
// from the view, its picture or the shared System. A calculation goes through RunSteps, whose Pump
// hook ends it. The second fixture builds on this one: it opens a view after the base SetUp and
// works it through its tool buttons and mouse entry points.
class AdditionalFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        f = std::make_unique<grav3d::TForm1>();
        f->Initialise();
        f->resize(900, 650);
        f->show();
        QApplication::processEvents();
        // Stands in for showing a dialog, so a test does not block in a modal loop. The result 0
        // counts as a cancelled dialog; a test that needs another answer assigns its own function.
        f->ExecDialog = [](QDialog*) { return 0; };
        f->NewSystem();
    }
    // Runs a calculation for a set number of pump calls. The hook counts its calls and pauses at
    // the given one: with 5, calls 1 to 4 pass and the fifth pauses. The hook holds a reference to
    // the local counter, so it is valid just while StartCalculation is running; the next RunSteps
    // installs a new one.
    void RunSteps(int steps) {
        int passes = 0;
        f->Control.Pump = [this, &passes, steps] {
            if (++passes >= steps) f->PauseCalculation();
        };
        f->StartCalculation();
    }
    // Declared before the form, so it is destroyed after it and still captures messages during the
    // form's destruction.
    testsupport::MessageCapture messages;
    std::unique_ptr<grav3d::TForm1> f;
};

TEST_F(AdditionalFormTest, ClosingFreesTheSlotAndThereIsNoFixedLimit) {
    // The requested projection and the one the view must then have. The last row depends on the
    // order: 5 selects no projection, so the 3 set by the row before it stays.
    struct Case {
        int orient, expected;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {5, 3}};
    TAdditionalForm* first = nullptr;
    for (const auto& c : cases) {
        TAdditionalForm* v = f->AddAdditionalForm(false, c.orient);
        EXPECT_EQ(v->View.DrawOrientation, c.expected) << c.orient;
        // The pointer is used again after the loop. That works because closing a view hides it and
        // leaves the object in its slot for the next request.
        if (!first) first = v;
        v->close();
    }
    // Every request after a close showed the one window again; 5 kept its
    // last projection.
    EXPECT_EQ(f->AdditionalFormArray.size(), 1u);
    EXPECT_TRUE(first->isVisible() == false);
    // One closed view is left from the loop. The first of these 55 requests reopens it and the
    // other 54 append, which gives 55 slots, not 56.
    for (int k = 0; k < 55; ++k) f->AddAdditionalForm(false, 5);
    EXPECT_EQ(f->AdditionalFormArray.size(), 55u);
    // A slot freed in the middle must be taken before a new one is appended, so the request
    // returns the very same form object, compared by address.
    f->AdditionalFormArray[9].Form->close();
    EXPECT_EQ(f->AddAdditionalForm(false, 2), f->AdditionalFormArray[9].Form.get());
    f->CloseAdditionalForm(0);  // no such slot: nothing happens
    f->CloseAdditionalForm(999);
}

TEST_F(AdditionalFormTest, ToolButtonsOpenViewsInTheirProjection) {
    // No view is closed between the clicks, so each click appends a slot and back() is the view
    // that click opened.
    for (const auto& [name, orient] : {std::pair{"ToolButton103", 1}, {"ToolButton104", 2}, {"ToolButton105", 3}}) {
        auto* b = qobject_cast<QToolButton*>(f->Tool(name));
        // A click on a disabled Qt button does nothing, so without this check the test would fail
        // later and for a less obvious reason.
        ASSERT_TRUE(b && b->isEnabled()) << name;
        b->click();
        EXPECT_EQ(f->AdditionalFormArray.back().Form->View.DrawOrientation, orient) << name;
    }
}

TEST_F(AdditionalFormTest, ANonInertialViewKeepsItsBodyCentredWhileTheMainViewDoesNot) {
    f->ApplyPresetNumber(1);
    ASSERT_GE(f->System.NumberMovePoints, 1);
    TAdditionalForm* v = f->AddAdditionalForm(false, 2);
    // Both fields belong to this view. The main window is given no reference body, which is what
    // the last expectation relies on.
    v->InertialCoordinates = false;
    v->NumberNonInertialSystemPlanet = 1;
    f->Control.SetDrawPeriod(1);
    RunSteps(200);
    const auto& p = f->System.MovePoints[1];
    // The projection includes the view's own offset DrawX and DrawY. The body landing on XC, YC
    // after 200 passes therefore shows that the offset has followed its motion. Pixels are whole
    // numbers, hence the tolerance of 2.
    const TPixel on = v->View.DetermDrawCoordinates(p.x, p.y, p.z);
    EXPECT_NEAR(on.x, v->View.XC, 2);
    EXPECT_NEAR(on.y, v->View.YC, 2);
    EXPECT_EQ(f->View.DrawX, 0);  // the main view stays inertial
}

TEST_F(AdditionalFormTest, ViewsDrawTheMainListsAndAddNoPoints) {
    f->ApplyPresetNumber(1);
    // The main window has to be in a trajectory mode itself, because its picture is the one that
    // collects the points the view draws.
    f->SetDrawType(3, true);
    TAdditionalForm* v = f->AddAdditionalForm(false, 1);
    v->Picture->S.DrawType = 3;
    f->Control.SetDrawPeriod(1);
    RunSteps(50);
    // Taken after the run and before the view's extra redraws, so a point added by either redraw
    // would change the count. More than one point is required, or the comparison would prove
    // little.
    const int kept = f->Picture->Traek.NumberTraektPoints(1);
    EXPECT_GT(kept, 1);
    v->FullRedraw();
    v->DrawPicture(false);
    EXPECT_EQ(f->Picture->Traek.NumberTraektPoints(1), kept);
    // The view's picture has a list of its own, which stays empty even in draw type 3.
    EXPECT_EQ(v->Picture->Traek.NumberTraektPoints(1), 0);
}

TEST_F(AdditionalFormTest, ManyBodiesWithTrajectories) {
    // Bodies stand 10 apart in x, so no two coincide, while y cycles through 0 to 30 in steps of
    // 5: body index 8 is at (80, 5). Each has mass 1 and a small speed along y.
    for (int i = 0; i < 150; ++i) f->System.AddMovePlanet(i * 10.0, (i % 7) * 5.0, 0, 0, 0.1, 0, 1, 1, 2, "", true, 0);
    TAdditionalForm* v = f->AddAdditionalForm(false, 3);
    // Written straight into the settings, past the tool buttons, so the fallback to type 1 has to
    // come from the later calls on the view and not from a button's handler.
    v->Picture->S.DrawType = 3;
    v->Picture->SetInitialDrawCoordinates();
    RunSteps(5);
    v->FullRedraw();
    v->DrawPicture(false);
    EXPECT_EQ(v->Picture->S.DrawType, 1);  // more than 18 bodies: bodies only
}

}  // namespace

// ---------------------------------------------------------------- the view's own tool bars and tools

namespace {

using namespace gravitation;

// Adds one open view in plane XY, over a system that starts without bodies. Click and Drag act on
// this view, while f stays available to change the bodies and the main window behind it.
class ViewToolsTest : public AdditionalFormTest {
protected:
    void SetUp() override {
        // The base part must run first: it creates the form that opens the view.
        AdditionalFormTest::SetUp();
        v = f->AddAdditionalForm(false, 1);
        QApplication::processEvents();
    }
    // Checks that the button exists and is enabled before clicking. A failed ASSERT leaves just
    // this helper, so the calling test goes on with its own expectations.
    void Click(const char* name) {
        auto* b = qobject_cast<QToolButton*>(v->Tool(name));
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    }
    // A press, one jump to the end point and a release there. Tests that depend on intermediate
    // positions call the three mouse methods themselves. The true passed with the move means a
    // held button; hovering passes false.
    void Drag(int x1, int y1, int x2, int y2) {
        v->MouseDownAt(x1, y1, true);
        v->MouseMoveAt(x2, y2, true);
        v->MouseUpAt(x2, y2);
    }
    // Counts through the view's picture instead of through f, so it also shows that the view sees
    // the bodies added to the main system.
    int BodyCount() const { return ViewPicture().System().NumberMovePoints; }
    // The view's picture as the 3-D program makes it.
    const TViewPicture& ViewPicture() const { return dynamic_cast<const TViewPicture&>(*v->Picture); }
    // Not owned here: the slot in the main form's AdditionalFormArray holds the window.
    TAdditionalForm* v = nullptr;
};

TEST_F(ViewToolsTest, ButtonsStartInTheirStates) {
    // Expected state of a button right after the view opens in plane XY. Several tests below rely
    // on the disabled ones, since those need another projection or axis type before Click accepts
    // them.
    struct Case {
        const char* name;
        bool enabled, down;
    } cases[] = {
        {"ToolButton1", true, true},    {"ToolButton57", false, false}, {"ToolButton2", true, false},
        {"ToolButton6", true, true},    {"ToolButton7", true, false},   {"ToolButton18", true, true},
        {"ToolButton19", true, false},  {"ToolButton23", true, true},   {"ToolButton26", false, false},
        {"ToolButton28", false, false}, {"ToolButton29", true, true},   {"ToolButton31", true, false},
        {"ToolButton35", false, false}, {"ToolButton40", false, false}, {"ToolButton47", true, true},
        {"ToolButton46", true, false},  {"ToolButton50", false, false}, {"ToolButton56", false, false},
    };
    for (const auto& c : cases) {
        auto* b = qobject_cast<QToolButton*>(v->Tool(c.name));
        ASSERT_TRUE(b) << c.name;
        EXPECT_EQ(b->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(b->isChecked(), c.down) << c.name;
    }
    EXPECT_EQ(v->CursorType, 2);
    // isVisibleTo asks whether the button would show if the view did, so the answer concerns the
    // button's own state and not whether the view is on screen.
    EXPECT_FALSE(v->Tool("ToolButton10")->isVisibleTo(v));
    EXPECT_FALSE(v->Tool("ToolButton14")->isVisibleTo(v));
    EXPECT_EQ(v->Tool("ToolButton23")->toolTip(),
              QStringLiteral("Радиус планет определяется по атрибуту \"Видимый радиус\""));
}

TEST_F(ViewToolsTest, EveryButtonStaysInTheWindowAndOffThePicture) {
    // Two widths, so the layout has to hold in a narrow window as well. Pending events are
    // processed after each resize, because the new geometry is applied through them.
    for (int width : {636, 420}) {
        v->resize(width, 535);
        QApplication::processEvents();
        const QRect picture = v->PaintBox1->geometry();
        for (const auto& [name, w] : v->BuiltTools) {
            if (!w->isVisibleTo(v)) continue;
            // A tool may sit inside a bar, so its corner is mapped to the view's coordinates
            // before the comparison. Rectangles that merely touch do not intersect: a tool ending
            // on row 59 above a picture starting on row 60 passes.
            const QRect r(w->mapTo(v, QPoint(0, 0)), w->size());
            EXPECT_TRUE(v->rect().contains(r)) << name << " at width " << width;
            EXPECT_FALSE(r.intersects(picture)) << name << " at width " << width;
        }
    }
}

TEST_F(ViewToolsTest, ToolsAreARadioGroupAndTheProjectionChoosesThem) {
    // ToolButton1 is already down when the view opens. Having it last makes its click a real
    // change too.
    for (const auto& [name, code] : {std::pair{"ToolButton2", 3},
                                     {"ToolButton3", 4},
                                     {"ToolButton5", 10},
                                     {"ToolButton25", 11},
                                     {"ToolButton1", 2}}) {
        Click(name);
        EXPECT_EQ(v->CursorType, code) << name;
        // The whole group is examined after each click, so a previous tool left down fails as
        // surely as the new one not going down.
        for (const char* other : {"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton5", "ToolButton25"})
            EXPECT_EQ(v->ToolDown(other), std::string(other) == name) << name << " " << other;
    }
    // A change of projection also changes the tool. The isometric one selects code 17 and disables
    // the plane tools; going back to a plane selects code 2 and disables ToolButton50 to 57.
    // Otherwise a view could keep a tool whose button is disabled.
    Click("ToolButton46");
    EXPECT_EQ(v->View.DrawOrientation, 4);
    EXPECT_EQ(v->CursorType, 17);
    EXPECT_TRUE(v->ToolDown("ToolButton57"));
    EXPECT_FALSE(v->ToolDown("ToolButton47"));
    EXPECT_FALSE(v->ToolEnabled("ToolButton2"));
    EXPECT_FALSE(v->ToolEnabled("ToolButton25"));
    for (int k = 50; k <= 57; ++k) EXPECT_TRUE(v->ToolEnabled("ToolButton" + std::to_string(k))) << k;
    Click("ToolButton48");
    EXPECT_EQ(v->View.DrawOrientation, 2);
    EXPECT_EQ(v->CursorType, 2);
    EXPECT_TRUE(v->ToolDown("ToolButton48"));
    EXPECT_FALSE(v->ToolDown("ToolButton46"));
    EXPECT_TRUE(v->ToolEnabled("ToolButton2"));
    for (int k = 50; k <= 57; ++k) EXPECT_FALSE(v->ToolEnabled("ToolButton" + std::to_string(k))) << k;
}

TEST_F(ViewToolsTest, CyclesAndStepsStopAtTheirBounds) {
    // A reference to the live settings, so each expectation below sees what the click before it
    // has done.
    const TViewSettings& s = v->Picture->S;
    // Axes: none, axes, axes with grid lines, none.
    const std::pair<bool, bool> axes[] = {{true, false}, {true, true}, {false, false}};
    for (const auto& [a, g] : axes) {
        Click("ToolButton9");
        EXPECT_EQ(s.DrawAxises, a);
        EXPECT_EQ(s.DrawGridLines, g);
    }
    // The third click wraps from 2 back to 0.
    for (int tol : {1, 2, 0}) {
        Click("ToolButton12");
        EXPECT_EQ(s.LineTol, tol);
    }
    // Axis type 2 has to come first: ToolButton40 and ToolButton35 start disabled, and Click
    // refuses a disabled button.
    Click("ToolButton31");
    EXPECT_EQ(s.TypeAxises, 2);
    EXPECT_FALSE(v->ToolEnabled("ToolButton32"));
    // The angular step is at its lower bound of 1 after the first click, and two more clicks leave
    // it there.
    for (int rays : {1, 1, 1}) {
        Click("ToolButton40");
        EXPECT_EQ(s.CilinderStepUgol, rays);
    }
    Click("ToolButton35");
    EXPECT_EQ(s.CilinderStepRadius, 50);
    // Returning to the first axis type swaps the enabled groups again, so ToolButton34 can be
    // clicked. That one click sets the x and y grid steps together.
    Click("ToolButton29");
    EXPECT_TRUE(v->ToolEnabled("ToolButton34"));
    EXPECT_FALSE(v->ToolEnabled("ToolButton38"));
    Click("ToolButton34");
    EXPECT_EQ(s.GridStepX, 400);
    EXPECT_EQ(s.GridStepY, 400);
    Click("ToolButton46");
    // Each click takes away 100 of amplitude and one step, so the spacing stays 100: 300/3, 200/2,
    // 100/1. The repeated last row is the bound, where a further click changes nothing.
    const std::pair<Extended, int> planes[] = {{300, 3}, {200, 2}, {100, 1}, {100, 1}};
    for (const auto& [amplitude, steps] : planes) {
        Click("ToolButton54");
        EXPECT_EQ(s.AmplitudeIsometricPlane, amplitude);
        EXPECT_EQ(s.NumberStepIsometricPlane, steps);
    }
    Click("ToolButton51");
    EXPECT_TRUE(s.DrawPlanePlaneXY);
    EXPECT_TRUE(v->ToolDown("ToolButton51"));
}

TEST_F(ViewToolsTest, DragToolsPanStretchZoomAndRotate) {
    // Pan follows the pointer.
    Drag(100, 100, 130, 80);
    // The drag goes 30 pixels right and 20 up. Screen y grows downwards, so the vertical offset is
    // -20.
    EXPECT_EQ(v->View.DrawX, 30);
    EXPECT_EQ(v->View.DrawY, -20);
    // A tenth of the paint box's height up doubles the arrows, down halves
    // them; back at the press height they are as before.
    Click("ToolButton3");
    v->resize(636, v->PaintBox1->y() + 470);  // a paint box of whole tenths
    QApplication::processEvents();
    // The expected factors hold for a tenth of exactly 47 pixels, so the test stops here if the
    // layout gave the paint box another height.
    ASSERT_EQ(v->PaintBox1->height(), 470);
    const Extended scale = v->Picture->S.Vector_Scale;
    const int tenth = 47;
    Drag(200, 300, 200, 300 - tenth);
    EXPECT_NEAR(v->Picture->S.Vector_Scale, 2 * scale, 1e-9);
    // This drag starts from the doubled scale, so halving it brings back the original value.
    Drag(200, 300, 200, 300 + tenth);
    EXPECT_NEAR(v->Picture->S.Vector_Scale, scale, 1e-9);
    // One press with two moves: the factor is measured from the press height and applied to the
    // scale at the press. Multiplying move by move would give a half and then one, and leave the
    // arrows at half size.
    v->MouseDownAt(200, 300, true);
    v->MouseMoveAt(200, 300 + tenth, true);
    v->MouseMoveAt(200, 300, true);
    v->MouseUpAt(200, 300);
    EXPECT_NEAR(v->Picture->S.Vector_Scale, scale, 1e-9);
    // A frame: its middle comes to the view's middle and the view zooms in;
    // a click does nothing.
    Click("ToolButton2");
    const Extended zoom = v->View.Zoom;
    // The centre of the frame from (200, 150) to (300, 250) is (250, 200). Its model point is read
    // before the drag, because zooming changes what that pixel stands for.
    const TPlanePoint mid = v->View.ScreenToModel(250, 200);
    Drag(200, 150, 300, 250);
    EXPECT_GT(v->View.Zoom, zoom);
    const TPixel at = v->View.DetermDrawCoordinates(mid.h, mid.v, 0);
    EXPECT_NEAR(at.x, v->View.XC, 2);
    EXPECT_NEAR(at.y, v->View.YC, 2);
    const Extended after = v->View.Zoom;
    // A frame without width or height gives no zoom factor, so the zoom must stay exactly as it
    // was.
    Drag(220, 220, 220, 220);
    EXPECT_EQ(v->View.Zoom, after);
    // Rotation only in the isometric projection, by the pointer's steps.
    Click("ToolButton46");
    const Extended uy = v->View.Ugoly, uz = v->View.Ugolz;
    // The steps are (10, 30) and (10, 10). Vertical movement adds up to 40 and turns Ugoly;
    // horizontal movement adds up to 20 and turns Ugolz.
    v->MouseDownAt(100, 100, true);
    v->MouseMoveAt(110, 130, true);
    v->MouseMoveAt(120, 140, true);
    v->MouseUpAt(120, 140);
    EXPECT_NEAR(v->View.Ugoly - uy, 40 * v->PovorotCoeffitient, 1e-12);
    EXPECT_NEAR(v->View.Ugolz - uz, 20 * v->PovorotCoeffitient, 1e-12);
}

TEST_F(ViewToolsTest, PotentialRegionOnlyInPlaneXY) {
    Click("ToolButton5");
    // Shifts this view alone by 7 pixels, so a region computed with the main window's offset would
    // not match.
    v->View.DrawX = 7;
    const TPlanePoint a = v->View.ScreenToModelRounded(100, 100), b = v->View.ScreenToModelRounded(200, 180);
    Drag(100, 100, 200, 180);
    EXPECT_EQ(messages.Count(), 0u);
    EXPECT_EQ(f->Tools.PgfX1, a.h);
    EXPECT_EQ(f->Tools.PgfY1, a.v);
    EXPECT_EQ(f->Tools.PgfX2, b.h);
    EXPECT_EQ(f->Tools.PgfY2, b.v);
    EXPECT_EQ(a.h, std::round(a.h));
    // Changing the projection puts the view back on tool code 2, so the region tool has to be
    // chosen again before the second drag.
    Click("ToolButton48");
    Click("ToolButton5");
    Drag(100, 100, 200, 180);
    EXPECT_EQ(messages.Last(), "Построение графика гравитационного потенциала только в плоскости XY!");
}

TEST_F(ViewToolsTest, ReferenceBodyByPointerAndByDialog) {
    f->System.AddMovePlanet(0, 0, 0, 0, 0, 0, 1000, 1, 2, "a", true, 0);
    // The three coordinates of b differ, so a projection that took the wrong axis would put it
    // somewhere else.
    f->System.AddMovePlanet(150, 40, 90, 0, 0, 0, 1, 1, 2, "b", true, 0);
    ASSERT_EQ(BodyCount(), 2);
    Click("ToolButton49");  // YZ: the body is where y and z put it
    v->FullRedraw();
    Click("ToolButton25");
    // A release before anything was highlighted picks nothing.
    v->MouseDownAt(5, 5, true);
    v->MouseUpAt(5, 5);
    EXPECT_TRUE(v->InertialCoordinates);
    const TPixel at = v->View.DetermDrawCoordinates(150, 40, 90);
    // The position worked out by hand: y goes right and z goes up, so z is subtracted, and x has
    // no part in it. At zoom 1 without an offset, b is 40 pixels right of the centre and 90 above
    // it.
    const TPixel fromYZ{static_cast<int>(std::lround(v->View.Zoom * 40)) + v->View.XC + v->View.DrawX,
                        v->View.YC + v->View.DrawY - static_cast<int>(std::lround(v->View.Zoom * 90))};
    EXPECT_EQ(at.x, fromYZ.x);
    EXPECT_EQ(at.y, fromYZ.y);
    // Two pixels away in each direction still counts as on the body; 40 pixels away, below, does
    // not.
    v->MouseMoveAt(at.x + 2, at.y - 2, false);
    EXPECT_TRUE(v->PlanetNotInertFounded);
    EXPECT_EQ(v->NumberNotInertFound, 2);
    v->MouseMoveAt(at.x + 40, at.y, false);
    EXPECT_FALSE(v->PlanetNotInertFounded);
    EXPECT_EQ(v->NumberNotInertFound, 2);  // kept, only no longer highlighted
    // The number 2 is still stored here, so the pick must depend on the highlight flag and not on
    // the number.
    v->MouseDownAt(at.x + 40, at.y, true);
    v->MouseUpAt(at.x + 40, at.y);
    EXPECT_TRUE(v->InertialCoordinates);
    v->MouseMoveAt(at.x, at.y, false);
    v->MouseDownAt(at.x, at.y, true);
    v->MouseUpAt(at.x, at.y);
    EXPECT_FALSE(v->InertialCoordinates);
    EXPECT_EQ(v->NumberNonInertialSystemPlanet, 2);
    EXPECT_TRUE(v->ToolEnabled("ToolButton26"));
    EXPECT_TRUE(v->ToolDown("ToolButton26"));
    EXPECT_FALSE(f->InertialCoordinates == false);  // the main view is untouched
    Click("ToolButton43");
    EXPECT_TRUE(v->InertialCoordinates);
    EXPECT_FALSE(v->ToolEnabled("ToolButton28"));
    // The dialog: cancelled changes nothing; a choice makes the view non-inertial.
    Click("ToolButton42");
    EXPECT_TRUE(v->InertialCoordinates);
    // Acts as the user: takes the first entry and presses the button while the dialog would be
    // open. Entry 0 is body 1, since bodies are numbered from 1.
    f->ExecDialog = [this](QDialog*) {
        f->ChoiseNonInertialCoordForm->ComboBox1->setCurrentIndex(0);
        f->ChoiseNonInertialCoordForm->Button1->click();
        return 1;
    };
    Click("ToolButton42");
    EXPECT_FALSE(v->InertialCoordinates);
    EXPECT_EQ(v->NumberNonInertialSystemPlanet, 1);
    // A body highlighted before the bodies were renumbered is not taken
    // under its old number, which now names another body.
    Click("ToolButton43");
    // The third body is what makes the case telling. Deleting body 1 turns b into 1 and c into 2,
    // so the remembered 2 would pick c. With two bodies it would merely be out of range.
    f->System.AddMovePlanet(-200, -100, -50, 0, 0, 0, 1, 1, 2, "c", true, 0);
    v->MouseMoveAt(at.x, at.y, false);
    ASSERT_EQ(v->NumberNotInertFound, 2);
    f->System.DeleteMovePlanet(1);
    // Pressed without another move, because a move would search again and replace the remembered
    // number.
    v->MouseDownAt(at.x, at.y, true);
    v->MouseUpAt(at.x, at.y);
    EXPECT_TRUE(v->InertialCoordinates);
}

TEST_F(ViewToolsTest, ColourModesUseTheMainWindowsPalette) {
    // Masses 1 to 5, which are the palette bounds expected below.
    for (int i = 0; i < 5; ++i) f->System.AddMovePlanet(i * 50.0, 0, 0, 0, 0, 0, 1.0 + i, 1, 3, "", true, 0);
    Click("ToolButton19");
    EXPECT_EQ(v->Picture->S.TypePlanetsDrawing, 2);
    EXPECT_TRUE(v->ToolDown("ToolButton19"));
    EXPECT_FALSE(v->ToolDown("ToolButton18"));
    // The main window's bounds span the masses, and the view draws with them.
    EXPECT_EQ(f->S().MassPalitraLeft, 1);
    EXPECT_EQ(f->S().MassPalitraRight, 5);
    EXPECT_EQ(v->Picture->S.MassPalitraLeft, 1);
    EXPECT_EQ(v->Picture->S.MassPalitraRight, 5);
    EXPECT_EQ(ViewPicture().DetermMassColor(5), f->Picture->DetermMassColor(5));
    // A stretch in the main window after a body changed reaches the view.
    f->System.MovePointsMass[5] = 9;
    f->S().TypePlanetsDrawing = 2;
    f->StretchPalette();
    EXPECT_EQ(v->Picture->S.MassPalitraRight, 9);
    Click("ToolButton21");
    EXPECT_EQ(v->Picture->S.TypePlanetsDrawing, 4);
    EXPECT_EQ(v->Picture->S.VelocityPalitraLeft, f->S().VelocityPalitraLeft);
    EXPECT_EQ(v->Picture->S.VelocityPalitraRight, f->S().VelocityPalitraRight);
}

TEST_F(ViewToolsTest, MainWindowsSwitchesReachTheViews) {
    f->SetBackground(true);
    EXPECT_TRUE(v->Picture->S.ReColorses);
    // The system has no bodies yet and the pixel lies near the corner, so it shows the background.
    EXPECT_EQ(v->Picture->b.pixelColor(2, 2), QColor(Qt::white));
    // A view opened later starts in the same scheme.
    TAdditionalForm* w = f->AddAdditionalForm(false, 2);
    EXPECT_EQ(w->Picture->S.BackColor, platform::clWhite);
    f->SetBackground(false);
    EXPECT_EQ(v->Picture->b.pixelColor(2, 2), QColor(Qt::black));

    // Trajectories only: after "Удалить траектории" the view shows none.
    f->System.AddMovePlanet(-300, 0, 0, 0, 0, 0, 1, 1, 2, "", true, 0);
    f->SetDrawType(3, true);
    Click("ToolButton7");
    // The main window is drawn 31 times with the body moved 20 further each time, from -300 to
    // 300. These draws build the trajectory without running a calculation.
    for (int k = 0; k <= 30; ++k) {
        f->System.MovePoints[1].x = -300 + 20.0 * k;  // a long straight track across the view
        f->DrawPicture(false);
    }
    ASSERT_GT(f->Picture->Traek.NumberTraektPoints(1), 10);
    v->FullRedraw();
    // Counts the pixels of the view's screen that are not black. It looks the image up on each
    // call, so a later call sees the newest drawing.
    const auto lit = [this] {
        int n = 0;
        const QImage& b = v->Picture->Screen;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) n += b.pixelColor(x, y) != QColor(Qt::black);
        return n;
    };
    const int before = lit();
    ASSERT_GT(before, 0);
    // No redraw of the view is requested here, so the deletion itself has to bring the view up to
    // date. A drop in lit pixels is enough, as other drawing may remain.
    f->DeleteTrajectories(true);
    EXPECT_LT(lit(), before);
    EXPECT_LE(f->Picture->Traek.NumberTraektPoints(1), 1);  // the redraw starts the list anew
}

TEST_F(ViewToolsTest, MoreThan18BodiesFallBackToBodiesOnTheButtons) {
    // Nineteen bodies, one above the limit.
    for (int i = 0; i < 19; ++i) f->System.AddMovePlanet(i * 20.0, 0, 0, 0, 0, 0, 1, 1, 2, "", true, 0);
    Click("ToolButton8");
    EXPECT_EQ(v->Picture->S.DrawType, 1);
    // The buttons must show the mode in force, not the one requested: the click on ToolButton8
    // ends with ToolButton6 down.
    EXPECT_TRUE(v->ToolDown("ToolButton6"));
    EXPECT_FALSE(v->ToolDown("ToolButton8"));
    // Leaves 18 bodies, the largest number for which trajectories are still accepted, so the same
    // click now takes effect.
    f->System.DeleteMovePlanet(19);
    Click("ToolButton8");
    EXPECT_EQ(v->Picture->S.DrawType, 3);
    EXPECT_TRUE(v->ToolDown("ToolButton8"));
    EXPECT_FALSE(v->ToolDown("ToolButton6"));
}

}  // namespace
