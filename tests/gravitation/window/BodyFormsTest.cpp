// The body dialog and the body list offscreen, and the mouse tools of the
// 3-D window driven through them: what "Ok" reads and writes, what a field
// in error or "Отмена" leaves, the track-bar factors and the scaling of
// the list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <cmath>

#include "gravitation/window/BodyForms.h"
#include "gravitation/window/Form3D.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace gravitation;

// Works the body dialog, the body list and the main window's mouse tools, then reads the outcome
// from the system's arrays, which number bodies from 1. Tests either fill the fields and call the
// dialog's button handler directly, or replace ExecDialog with a function that acts while a
// command believes the dialog is open. SetUp creates no new system, so tests that add bodies first
// call NewSystem or DiscardAndNew.
class BodyFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        f = std::make_unique<grav3d::TForm1>();
        f->Initialise();
        f->resize(900, 650);
        f->show();
        QApplication::processEvents();
        f->ExecDialog = [](QDialog*) { return 0; };
    }
    TSystem3D& s() { return f->System; }
    // Fills every field of the body dialog.
    static void Fill(TPlanetForm& d, const std::vector<const char*>& texts) {
        // In the order position x, y, z, velocity x, y, z, mass, radius, visible radius. The
        // widget numbers do not follow it: Edit9 is z and Edit10 the z velocity. A shorter list
        // leaves the remaining fields as they are, and more than nine texts would run past the
        // array.
        QLineEdit* edits[] = {d.Edit1, d.Edit2, d.Edit9, d.Edit3, d.Edit4, d.Edit10, d.Edit5, d.Edit6, d.Edit7};
        for (std::size_t k = 0; k < texts.size(); ++k) edits[k]->setText(QString::fromUtf8(texts[k]));
    }
    // "Новая система", the bodies typed before not to be saved.
    void DiscardAndNew() {
        // The question about saving comes up for an edited system, so the answer "No" is prepared
        // just in that case.
        if (f->SystemEdited.IsSet()) messages.Answer(platform::Answer::No);
        f->NewSystem();
    }
    testsupport::MessageCapture messages;
    std::unique_ptr<grav3d::TForm1> f;
};

TEST_F(BodyFormsTest, StationaryHidesTheVelocityAndAutoColoursHideTheColourGroup) {
    TPlanetForm& d = *f->PlanetForm;
    // Hidden first and then shown, so both directions of the switch are covered. isVisibleTo works
    // although the dialog itself is not open.
    for (bool stationary : {true, false}) {
        d.SetStationary(stationary);
        for (QWidget* w : std::initializer_list<QWidget*>{d.Label3, d.Edit3, d.Label4, d.Edit4, d.Label11, d.Edit10})
            EXPECT_EQ(w->isVisibleTo(&d), !stationary) << w->objectName().toStdString();
    }
    // Starts from own colours, so that choosing item 0 below is a real change.
    d.SetAutoColors(false);
    EXPECT_FALSE(d.GroupBox3->isHidden());
    d.RadioGroup1Click(0);
    EXPECT_TRUE(d.AutoColors());
    EXPECT_TRUE(d.GroupBox3->isHidden());
}

TEST_F(BodyFormsTest, OkAddsWhatTheFieldsSayAndABadFieldChangesNothing) {
    TPlanetForm& d = *f->PlanetForm;
    d.SetStationary(false);
    // Operation 1 adds a body; 2 edits the one in NumberOperationPlanet.
    d.TypeOperation = 1;
    struct Case {
        std::vector<const char*> texts;
        int added;  // moving bodies after "Ok"
        bool message;
    } cases[] = {
        {{"1.5", "2", "3", "0", "0.25", "0", "10", "1", "4"}, 1, false},
        {{"1", "2", "3", "0", "x", "0", "10", "1", "4"}, 0, true},     // not a number
        {{"1", "2", "3", "0", "0", "0", "", "1", "4"}, 0, true},       // empty mass
        {{"1", "2", "3", "0", "0", "0", "0", "1", "4"}, 0, true},      // mass not positive
        {{"1", "2", "3", "0", "0", "0", "10", "-1", "4"}, 0, true},    // negative radius
        {{"1", "2", "3", "0", "0", "0", "10", "1", "256"}, 0, true},   // visible radius beyond a byte
        {{"1", "2", "3", "0", "0", "0", "10", "1", "255"}, 1, false},  // the largest one
    };
    for (const auto& c : cases) {
        DiscardAndNew();
        // Cleared after the new system is made, so that just the messages caused by "Ok" are
        // counted.
        messages.Clear();
        Fill(d, c.texts);
        d.Button1Click();
        EXPECT_EQ(s().NumberMovePoints, c.added) << c.texts[4] << " " << c.texts[6];
        EXPECT_EQ(messages.Count() > 0, c.message);
    }
    // The first case's body, as typed.
    DiscardAndNew();
    // The loop ended with another body in the system, so the first case is typed again. 1.5 and
    // 0.25 are exact in binary, which allows exact comparison.
    Fill(d, cases[0].texts);
    d.Button1Click();
    ASSERT_EQ(s().NumberMovePoints, 1);
    EXPECT_EQ(s().MovePoints[1].x, 1.5);
    EXPECT_EQ(s().MovePointsVel[1].y, 0.25);
    EXPECT_EQ(s().MovePointsMass[1], 10);
    EXPECT_EQ(s().MovePointsVisibleR[1], 4);
}

// Numbers each finite but from which the step would compute one that is
// not (a squared distance, a momentum, a kinetic energy): refused with the
// quantity and the fields it comes from, the dialog keeping what was typed,
// the body added or edited as it was.
TEST_F(BodyFormsTest, BodiesWhoseNumbersOverflowTheStepAreRefused) {
    TPlanetForm& d = *f->PlanetForm;
    const std::string head = "При этих значениях параметров ";
    const std::string tail = " не является конечным числом: расчет невозможен";
    // A double ends near 1.8e308. Row 1 squares 1e200 to 1e400; its momentum would overflow too,
    // but the speed is reported. Row 2 has a finite squared speed of 2e200 and a momentum of
    // 1e400. Row 3 keeps both finite, and the energy reaches about 1e310. The last two rows square
    // coordinates to 1e400 and 1e320.
    const struct {
        bool stationary;
        std::vector<const char*> texts;
        std::string quantity;
    } cases[] = {
        {false, {"0", "0", "0", "1e200", "0", "0", "1e308", "1", "4"}, "квадрат скорости тела (поля скорости)"},
        {false, {"0", "0", "0", "1e100", "1e100", "0", "1e300", "1", "4"}, "импульс тела (поля массы и скорости)"},
        {false, {"0", "0", "0", "1e150", "0", "0", "1e10", "1", "4"}, "кинетическая энергия тела (поля массы и скорости)"},
        {false, {"1e200", "0", "0", "0", "0", "0", "10", "1", "4"}, "квадрат расстояния между телами (поля координат)"},
        {true, {"0", "0", "-1e160", "0", "0", "0", "10", "1", "4"}, "квадрат расстояния между телами (поля координат)"},
    };
    // Adding and editing must refuse alike. When editing, the body is the sole one in the system,
    // and far coordinates are still refused.
    for (int op : {1, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.texts[0]) + " " + c.texts[3] + " " + c.texts[6] + " operation " +
                         std::to_string(op));
            DiscardAndNew();
            // A known body to compare with afterwards. When adding, it is also the other end of
            // the distance that overflows.
            ASSERT_TRUE(c.stationary ? s().AddStatPlanet(TStatBody<TGravity3D>{{1, 2, 3}, 5, 1, "a", {3}})
                                     : s().AddMovePlanet(TMoveBody<TGravity3D>{{1, 2, 3}, {0, 1, 0}, 5, 1, "a", {3}}));
            d.SetStationary(c.stationary);
            d.TypeOperation = op;
            d.NumberOperationPlanet = 1;
            Fill(d, c.texts);
            messages.Clear();
            d.Button1Click();
            ASSERT_EQ(messages.Count(), 1u);
            EXPECT_EQ(messages.Last(), head + c.quantity + tail);
            EXPECT_EQ(d.Edit1->text(), QString::fromUtf8(c.texts[0])) << "the dialog keeps what was typed";
            // One body in both operations: the refused addition added nothing and the refused edit
            // removed nothing.
            EXPECT_EQ(c.stationary ? s().NumberStatPoints : s().NumberMovePoints, 1);
            if (c.stationary) {
                EXPECT_EQ(s().StatPoints[1].z, 3);
            } else {
                EXPECT_EQ(s().MovePoints[1].x, 1);
                EXPECT_EQ(s().MovePointsVel[1].y, 1);
                EXPECT_EQ(s().MovePointsMass[1], 5);
            }
        }
    }
}

TEST_F(BodyFormsTest, AStationaryBodyIgnoresItsHiddenVelocityRows) {
    TPlanetForm& d = *f->PlanetForm;
    f->NewSystem();
    d.SetStationary(true);
    d.TypeOperation = 1;
    // These velocity texts would be refused if they were read. A body being added shows that the
    // stationary dialog skips the three rows.
    Fill(d, {"5", "6", "7", "bad", "bad", "bad", "100", "2", "3"});
    d.Button1Click();
    ASSERT_EQ(s().NumberStatPoints, 1);
    EXPECT_EQ(s().StatPoints[1].z, 7);
    EXPECT_EQ(s().NumberMovePoints, 0);
}

TEST_F(BodyFormsTest, TrackBarFactors) {
    // At 100 the factor is 1, and the two sides have different slopes. For mass, 50 gives 50/100 =
    // 0.5 and 150 gives 1 + 50/10 = 6. At 0 the factor is 0.01 and not 0, so a mass stays
    // positive.
    struct Case {
        int P;
        Extended mass, speed, visible;
    } cases[] = {{0, 0.01, 0.9, 0.2}, {50, 0.5, 0.95, 0.6}, {100, 1, 1, 1}, {150, 6, 1.5, 5}, {200, 11, 2, 9}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(TListPlanetForm::MassFactor(c.P), c.mass) << c.P;
        EXPECT_DOUBLE_EQ(TListPlanetForm::RadiusFactor(c.P), c.mass) << c.P;
        EXPECT_DOUBLE_EQ(TListPlanetForm::VelocityFactor(c.P), c.speed) << c.P;
        EXPECT_DOUBLE_EQ(TListPlanetForm::VisibleRadiusFactor(c.P), c.visible) << c.P;
    }
}

TEST_F(BodyFormsTest, TheListScalesFromTheOpeningValuesAndKeepsDirections) {
    f->NewSystem();
    // Speed 5 in direction (3, 4), mass 2 and visible radius 40. Doubling must give (6, 8), which
    // keeps the direction.
    s().AddMovePlanet(0, 0, 0, 3, 4, 0, 2, 1, 40, "a", true, 0);
    s().AddMovePlanet(10, 0, 0, 0, 0, 0, 5, 1, 3, "b", true, 0);
    TListPlanetForm& d = *f->ListPlanetForm;
    // Takes the opening values the factors apply to, so it has to come after the bodies are added
    // and before a bar is moved.
    d.SetParameters();
    d.TrackBar2->setValue(200);  // speeds doubled
    d.TrackBar1->setValue(150);
    d.TrackBar1->setValue(200);  // the factor is from the opening values: 11, not 6 × 11
    d.TrackBar4->setValue(200);  // 40 × 9 is held at 255
    d.Apply();
    EXPECT_DOUBLE_EQ(s().MovePointsVel[1].x, 6);
    EXPECT_DOUBLE_EQ(s().MovePointsVel[1].y, 8);
    EXPECT_DOUBLE_EQ(s().MovePointsMass[1], 22);
    EXPECT_EQ(s().MovePointsVisibleR[1], 255);
    // 3 × 9 fits into the limit of 255 and is not cut, unlike the 360 of the first body.
    EXPECT_EQ(s().MovePointsVisibleR[2], 27);
    // A body at rest stays at rest.
    EXPECT_EQ(s().MovePointsVel[2].x, 0);
    EXPECT_EQ(d.StringGrid1->rowCount(), 3);
}

TEST_F(BodyFormsTest, ToolOneClickAddsAtThePointerAndEditsTheBodyUnderIt) {
    f->NewSystem();
    // With zoom 1 and no offset, a pixel's distance from the centre is the model coordinate
    // itself.
    f->View.Zoom = 1;
    f->View.DrawX = f->View.DrawY = 0;
    const int cx = f->View.XC, cy = f->View.YC;
    TPlanetForm& d = *f->PlanetForm;
    int shown = 0;
    f->ExecDialog = [&](QDialog* dialog) {
        ++shown;
        if (dialog == &d) {
            // Mass and the two radii are typed here; the coordinates are left as the click filled
            // them in.
            d.Edit5->setText(QStringLiteral("3"));
            d.Edit6->setText(QStringLiteral("1"));
            d.Edit7->setText(QStringLiteral("5"));
            d.Button1Click();
        }
        return 0;
    };
    f->SelectMouseTool(1);
    // In the plane XZ the click at (+30, −20) pixels gives x = 30, z = 20.
    f->SetOrientation(2);
    f->SelectMouseTool(1);
    f->PaintBoxMouseMove(cx + 30, cy - 20);
    // The release point counts; one pixel from the press is still a click.
    f->PaintBoxMouseDown(cx + 29, cy - 21, true);
    // Screen y grows downwards, so 20 pixels above the centre is z = +20. The y axis is
    // perpendicular to this plane and stays 0. Had the press point counted, the body would be at
    // (29, 21).
    f->PaintBoxMouseUp(cx + 30, cy - 20);
    ASSERT_EQ(s().NumberMovePoints, 1);
    EXPECT_EQ(s().MovePoints[1].x, 30);
    EXPECT_EQ(s().MovePoints[1].y, 0);
    EXPECT_EQ(s().MovePoints[1].z, 20);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Добавление планеты"));
    // Over the body the click edits it.
    f->PaintBoxMouseMove(cx + 30, cy - 20);
    EXPECT_TRUE(f->Tools.PlanetFounded);
    // Replaces the adding version of the dialog. It checks that the existing body's values were
    // loaded, then changes just the mass.
    f->ExecDialog = [&](QDialog*) {
        EXPECT_EQ(d.TypeOperation, 2);
        EXPECT_EQ(d.Edit9->text(), QStringLiteral("20"));
        d.Edit5->setText(QStringLiteral("7"));
        d.Button1Click();
        return 0;
    };
    f->PaintBoxMouseDown(cx + 30, cy - 20, true);
    f->PaintBoxMouseUp(cx + 30, cy - 20);
    EXPECT_EQ(s().NumberMovePoints, 1);
    EXPECT_EQ(s().MovePointsMass[1], 7);
    // Dragging it moves the two in-plane coordinates only.
    f->PaintBoxMouseDown(cx + 30, cy - 20, true);
    // From (30, -20) to (40, -50) the pointer goes 10 right and 30 up, so x becomes 40 and z
    // becomes 50.
    f->PaintBoxMouseMove(cx + 40, cy - 50);
    f->PaintBoxMouseUp(cx + 40, cy - 50);
    EXPECT_EQ(s().MovePoints[1].x, 40);
    EXPECT_EQ(s().MovePoints[1].z, 50);
    EXPECT_EQ(s().MovePoints[1].y, 0);
}

TEST_F(BodyFormsTest, CancelledDialogsChangeNothing) {
    f->NewSystem();
    // Gives the list a body to show and the final check a mass to compare.
    s().AddMovePlanet(0, 0, 0, 1, 0, 0, 2, 1, 3, "a", true, 0);
    f->ExecDialog = [](QDialog*) { return 0; };  // closed without "Ok"
    f->AddBodyCommand(true);
    f->AddBodyCommand(false);
    f->ShowBodyList();
    EXPECT_EQ(s().NumberStatPoints, 0);
    EXPECT_EQ(s().NumberMovePoints, 1);
    EXPECT_EQ(s().MovePointsMass[1], 2);
}

TEST_F(BodyFormsTest, BodyCommandsAreEnabled) {
    for (const char* name : {"ToolButton11", "ToolButton12", "ToolButton46"})
        EXPECT_TRUE(f->Tool(name)->isEnabled()) << name;
    for (const char* name : {"N18", "N19", "N49"}) EXPECT_TRUE(f->Menu(name)->isEnabled()) << name;
    // Records which dialog a command would have shown. Comparing its address with the form's own
    // dialogs tells them apart without opening one.
    QDialog* seen = nullptr;
    f->ExecDialog = [&](QDialog* d) {
        seen = d;
        return 0;
    };
    f->Menu("N18")->trigger();
    EXPECT_EQ(seen, f->PlanetForm.get());
    EXPECT_TRUE(f->PlanetForm->Stationary());
    EXPECT_EQ(f->PlanetForm->windowTitle(), QStringLiteral("Добавление звезды"));
    f->Menu("N49")->trigger();
    EXPECT_EQ(seen, f->ListPlanetForm.get());
}

}  // namespace

namespace {

TEST_F(BodyFormsTest, PotentialRectangleIsKeptAndOnlyPlaneXYTakesIt) {
    f->View.Zoom = 1;
    f->View.DrawX = f->View.DrawY = 0;
    const int cx = f->View.XC, cy = f->View.YC;
    // The same drag in plane XY and in XZ. The rectangle is stored both times; XZ brings one
    // message in addition.
    for (int orientation : {1, 2}) {
        f->SetOrientation(orientation);
        f->SelectMouseTool(10);
        messages.Clear();
        f->PaintBoxMouseDown(cx - 10, cy - 20, true);
        f->PaintBoxMouseMove(cx + 30, cy + 40);
        f->PaintBoxMouseUp(cx + 30, cy + 40);
        EXPECT_EQ(messages.Count(), orientation == 1 ? 0u : 1u);
        // The corners stay in the order of the drag and are not sorted: 20 pixels above the centre
        // becomes y = 20 and 40 below becomes -40, so the first y is the larger.
        EXPECT_EQ(f->Tools.PgfX1, -10);
        EXPECT_EQ(f->Tools.PgfY1, 20);
        EXPECT_EQ(f->Tools.PgfX2, 30);
        EXPECT_EQ(f->Tools.PgfY2, -40);
    }
}

}  // namespace
