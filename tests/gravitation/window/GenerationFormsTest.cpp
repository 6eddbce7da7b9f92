// The generation dialog and the dialogs of the orbit and region tools
// offscreen: plane captions and visibility tables, values refused before
// anything changes, and the tools of the 3-D window that open them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "gravitation/window/Form3D.h"
#include "gravitation/window/GenerationForms.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace gravitation;

class GenerationFormsTest : public ::testing::Test {
protected:
    // Brings the window to a known state: dialogs answered with 0 at once, an empty system, and a
    // view in which screen offsets can be read directly as model distances.
    void SetUp() override {
        f = std::make_unique<grav3d::TForm1>();
        f->Initialise();
        f->resize(900, 650);
        f->show();
        QApplication::processEvents();
        f->ExecDialog = [](QDialog*) { return 0; };
        // A fixed seed makes the generated bodies the same on each run, so a failure can be
        // repeated.
        f->Random = std::make_unique<TSeededRandom>(7);
        f->NewSystem();
        // With zoom 1 and no shift, one pixel from the centre is one model unit. Mouse positions
        // below are therefore written as cx() and cy() plus a distance, with screen y running
        // downwards.
        f->View.Zoom = 1;
        f->View.DrawX = f->View.DrawY = 0;
    }
    TSystem3D& s() { return f->System; }
    TGeneratePlanetsForm& g() { return *f->GeneratePlanetsForm; }
    int cx() const { return f->View.XC; }
    int cy() const { return f->View.YC; }
    testsupport::MessageCapture messages;
    std::unique_ptr<grav3d::TForm1> f;
};

TEST_F(GenerationFormsTest, PlaneCaptions) {
    struct Case {
        int plane;
        const char *rect, *normal, *interval;
    } cases[] = {
        {1, "X,Y - координаты прямоугольной области в плоскости XY",
         "Направление, перпендикулярное плоскости генерирования (ось Z)", "Интервал вдоль оси Z:"},
        {2, "X,Y - координаты прямоугольной области в плоскости XZ",
         "Направление, перпендикулярное плоскости генерирования (ось Y)", "Интервал вдоль оси Y:"},
        {3, "X,Y - координаты прямоугольной области в плоскости YZ",
         "Направление, перпендикулярное плоскости генерирования (ось X)", "Интервал вдоль оси X:"},
    };
    for (const auto& c : cases) {
        // Planes are numbered from 1 and the combo box from 0, so plane 3 is entry 2.
        g().SetPlaneOrientation(c.plane);
        EXPECT_EQ(g().ComboBox5->currentIndex(), c.plane - 1);
        EXPECT_EQ(g().GroupBox1->title(), QString::fromUtf8(c.rect));
        EXPECT_EQ(g().GroupBox8->title(), QString::fromUtf8(c.normal));
        EXPECT_EQ(g().Label27->text(), QString::fromUtf8(c.interval));
    }
}

TEST_F(GenerationFormsTest, VelocityModeControls) {
    struct Case {
        int mode;
        bool box3, box6, box7, clockwise, angular, speed, vector;
    } cases[] = {{1, true, false, false, false, true, false, false},
                 {2, true, false, false, true, false, true, false},
                 {3, true, false, false, false, false, false, true},
                 {4, false, true, false, true, false, false, true},  // the rows keep mode 3's state
                 {5, false, false, true, true, false, false, true}};
    for (const auto& c : cases) {
        // The modes must run in table order, because mode 4 leaves the rows as mode 3 set them.
        // Starting with mode 4 would give other results.
        g().ComboBox2->setCurrentIndex(c.mode - 1);
        // isHidden() reports a control's own state, so it works although the dialog is not open;
        // isVisible() would be false for all of them.
        EXPECT_EQ(!g().GroupBox3->isHidden(), c.box3) << c.mode;
        EXPECT_EQ(!g().GroupBox6->isHidden(), c.box6) << c.mode;
        EXPECT_EQ(!g().GroupBox7->isHidden(), c.box7) << c.mode;
        EXPECT_EQ(!g().CheckBox1->isHidden(), c.clockwise) << c.mode;
        EXPECT_EQ(!g().Edit8->isHidden(), c.angular) << c.mode;
        EXPECT_EQ(!g().Edit9->isHidden(), c.speed) << c.mode;
        EXPECT_EQ(!g().Edit10->isHidden(), c.vector) << c.mode;
    }
    // Unchecked first and then checked, so both directions are seen whatever state the box started
    // in.
    g().CheckBox2->setChecked(false);
    EXPECT_FALSE(g().Edit21->isHidden());
    g().CheckBox2->setChecked(true);
    EXPECT_TRUE(g().Edit21->isHidden());
}

TEST_F(GenerationFormsTest, BadFieldsAreRefusedBeforeAnythingChanges) {
    struct Case {
        // A pointer to member lets the table name a field without a dialog at hand; it is applied
        // to g() inside the loop.
        QLineEdit* TGeneratePlanetsForm::*edit;
        const char* text;
        int mode;
    } cases[] = {
        {&TGeneratePlanetsForm::Edit1, "0", 1},     // no bodies
        {&TGeneratePlanetsForm::Edit1, "x", 1},     // no number
        {&TGeneratePlanetsForm::Edit1, "100001", 1},  // more than a step can carry
        {&TGeneratePlanetsForm::Edit10, "", 1},     // a hidden field still counts
        {&TGeneratePlanetsForm::Edit6, "600", 1},   // inner radius above the outer
        {&TGeneratePlanetsForm::Edit15, "1", 1},    // deviation not below the mean mass
        {&TGeneratePlanetsForm::Edit19, "-1", 1},   // negative radius
        {&TGeneratePlanetsForm::Edit18, "0", 4},    // mode 4 with radius 0
        {&TGeneratePlanetsForm::Edit1, "10", 5},    // mode 5 without a centre
        {&TGeneratePlanetsForm::Edit20, "256", 1},  // visible radius beyond a byte
    };
    // A copy, not a reference, so it keeps the values from before the attempts and shows if a
    // refused one altered them.
    const TGenerationParameters before = g().Params;
    for (const auto& c : cases) {
        // The text is kept and put back after the row, so each case has one bad field and no case
        // hides behind an earlier one.
        const QString old = (g().*c.edit)->text();
        (g().*c.edit)->setText(QString::fromUtf8(c.text));
        g().ComboBox2->setCurrentIndex(c.mode - 1);
        // Cleared for each row, so the count of 1 means one message for this refusal and not a
        // running total.
        messages.Clear();
        EXPECT_FALSE(g().Button1Click()) << c.text;
        EXPECT_EQ(messages.Count(), 1u) << c.text;
        EXPECT_EQ(s().NumberMovePoints, 0) << c.text;
        EXPECT_EQ(g().Params.NumGenPlanets, before.NumGenPlanets);
        (g().*c.edit)->setText(old);
    }
    // With all fields restored, mode 1 is accepted and makes 100 bodies. This shows that the
    // refusals came from the table's values and not from the dialog's other contents.
    g().ComboBox2->setCurrentIndex(0);
    EXPECT_TRUE(g().Button1Click());
    EXPECT_EQ(s().NumberMovePoints, 100);
    EXPECT_EQ(g().Params.NumGenPlanets, 100);
}

TEST_F(GenerationFormsTest, ConfirmingPlaneXZSwitchesTheViewAndFillsThatPlane) {
    // Plane 2 is XZ, so y is the perpendicular direction and must stay 0, while the distance from
    // the centre is measured in x and z.
    g().SetPlaneOrientation(2);
    g().Edit1->setText(QStringLiteral("20"));
    ASSERT_TRUE(g().Button1Click());
    EXPECT_EQ(f->View.DrawOrientation, 2);
    ASSERT_EQ(s().NumberMovePoints, 20);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(s().MovePoints[i].y, 0);  // only in the plane
        EXPECT_LE(std::hypot(s().MovePoints[i].x, s().MovePoints[i].z), 500);
    }
}

TEST_F(GenerationFormsTest, RectangleToolFillsTheDialogFromTheScreen) {
    // Plays the user from inside the tool's own call. The check on ComboBox1 comes before the
    // confirmation because the tool must have set the area's shape by the time the dialog opens.
    f->ExecDialog = [&](QDialog* d) {
        if (d == &g()) {
            EXPECT_EQ(g().ComboBox1->currentIndex(), 1);
            g().Edit1->setText(QStringLiteral("30"));
            g().Button1Click();
        }
        return 0;
    };
    f->SelectMouseTool(7);
    // Screen y grows downwards, so this corner is the model point (-40, 20) and the release point
    // is (60, -10). The bodies must lie within x from -40 to 60 and y from -10 to 20.
    f->PaintBoxMouseDown(cx() - 40, cy() - 20, true);
    f->PaintBoxMouseMove(cx() + 60, cy() + 10);
    f->PaintBoxMouseUp(cx() + 60, cy() + 10);
    ASSERT_EQ(s().NumberMovePoints, 30);
    for (int i = 1; i <= 30; ++i) {
        EXPECT_GE(s().MovePoints[i].x, -40);
        EXPECT_LE(s().MovePoints[i].x, 60);
        EXPECT_GE(s().MovePoints[i].y, -10);
        EXPECT_LE(s().MovePoints[i].y, 20);
    }
}

TEST_F(GenerationFormsTest, OrbitToolsPutPlanetsOnTheCircularOrbit) {
    s().AddStatPlanet(0, 0, 0, 1000, 5, 5, "sun");
    f->SelectMouseTool(5);
    // Chooses the central body by a click at the origin, which must bring the tool to phase 2. The
    // assertion leaves only this lambda when it fails, not the whole test.
    const auto pick = [&] {
        f->PaintBoxMouseMove(cx(), cy());
        f->PaintBoxMouseDown(cx(), cy(), true);
        f->PaintBoxMouseUp(cx(), cy());
        ASSERT_EQ(f->Tools.ScreenOperationPhase, 2);
    };
    pick();
    // Counter-clockwise at (100, 0): v = √(G·M / r) along +y.
    f->ExecDialog = [&](QDialog* d) {
        if (d == f->PlanetForm.get()) f->PlanetForm->Button1Click();
        return 0;
    };
    // The click lies 100 units from the mass of 1000, so the speed is √(0.2 · 1000 / 100) = √2,
    // about 1.414.
    f->PaintBoxMouseDown(cx() + 100, cy(), true);
    ASSERT_EQ(s().NumberMovePoints, 1);
    EXPECT_NEAR(s().MovePointsVel[1].y, std::sqrt(0.2 * 1000 / 100), 1e-12);
    EXPECT_NEAR(s().MovePointsVel[1].x, 0, 1e-12);
    EXPECT_EQ(s().MovePoints[1].x, 100);

    // Tool 6: four planets, clockwise, all at the same distance and speed.
    f->SelectMouseTool(6);
    pick();
    // Two dialogs come up for this tool: one for the direction, where Item1 gives clockwise
    // motion, and one for the number of planets. Each branch answers its own dialog.
    f->ExecDialog = [&](QDialog* d) {
        if (d == f->ChoiseOrbitaVectorForm.get()) f->ChoiseOrbitaVectorForm->Item1->setChecked(true);
        if (d == f->ManyPlanetsForm.get()) {
            f->ManyPlanetsForm->Edit1->setText(QStringLiteral("4"));
            f->ManyPlanetsForm->Button1Click();
        }
        return 0;
    };
    // The point is 50 units above the centre, so the speed is √(0.2 · 1000 / 50) = 2. Four planets
    // join the one already there, as numbers 2 to 5.
    f->PaintBoxMouseDown(cx(), cy() - 50, true);
    ASSERT_EQ(s().NumberMovePoints, 5);
    for (int i = 2; i <= 5; ++i) {
        const auto& p = s().MovePoints[i];
        const auto& v = s().MovePointsVel[i];
        EXPECT_NEAR(std::hypot(p.x, p.y), 50, 1e-9);
        EXPECT_NEAR(std::hypot(v.x, v.y), std::sqrt(0.2 * 1000 / 50), 1e-9);
        // The z part of position × velocity is negative for clockwise motion: at (0, 50) with
        // velocity (2, 0) it is 0 · 0 - 50 · 2 = -100.
        EXPECT_LT(p.x * v.y - p.y * v.x, 0);  // clockwise
    }
    // A count refused by the count dialog adds nothing.
    pick();
    f->ExecDialog = [&](QDialog* d) {
        if (d == f->ManyPlanetsForm.get()) {
            f->ManyPlanetsForm->Edit1->setText(QStringLiteral("0"));
            f->ManyPlanetsForm->Button1Click();
        }
        return 0;
    };
    f->PaintBoxMouseDown(cx(), cy() - 50, true);
    EXPECT_EQ(s().NumberMovePoints, 5);
}

TEST_F(GenerationFormsTest, RegionToolsAskForTheirVectorAndCancelChangesNothing) {
    // The first body lies inside the square that drag marks, from -50 to 50 on both axes; the
    // second, at x = 200, lies outside and must not change.
    s().AddMovePlanet(10, 10, 0, 0, 0, 0, 1, 1, 3, "in", true, 0);
    s().AddMovePlanet(200, 10, 0, 0, 0, 0, 1, 1, 3, "out", true, 0);
    const auto drag = [&](int tool) {
        f->SelectMouseTool(tool);
        f->PaintBoxMouseDown(cx() - 50, cy() - 50, true);
        f->PaintBoxMouseMove(cx() + 50, cy() + 50);
        f->PaintBoxMouseUp(cx() + 50, cy() + 50);
    };
    TMoveOrVelComponentForm& d = *f->MoveOrVelComponentForm;
    f->ExecDialog = [](QDialog*) { return 0; };  // cancelled
    drag(12);
    EXPECT_EQ(s().MovePoints[1].x, 10);
    // This hook returns 0 just as the cancelled one did, so what makes the tool act is the click
    // on Button1 and not the dialog's return value.
    f->ExecDialog = [&](QDialog*) {
        d.Edit1->setText(QStringLiteral("5"));
        d.Edit3->setText(QStringLiteral("-2"));
        d.Button1->click();
        return 0;
    };
    // The vector is added to the position: x goes from 10 to 15 and z from 0 to -2.
    drag(12);
    EXPECT_EQ(s().MovePoints[1].x, 15);
    EXPECT_EQ(s().MovePoints[1].z, -2);
    EXPECT_EQ(s().MovePoints[2].x, 200);
    // The same dialog answer now goes to the velocity, which was 0, so x becomes 5.
    drag(14);
    EXPECT_EQ(s().MovePointsVel[1].x, 5);
    EXPECT_EQ(s().MovePointsVel[2].x, 0);
    // The first body, now at (15, 10), is still inside the square and is removed. The survivor
    // moves down to number 1, so its name is looked up there.
    drag(15);
    ASSERT_EQ(s().NumberMovePoints, 1);
    EXPECT_EQ(s().MovePointsNames[1], "out");
}

}  // namespace
