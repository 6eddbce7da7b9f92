// Further views of the 3-D window offscreen: slots handed out and freed,
// the projection argument, a non-inertial view following its body during
// a run, the main window's trajectory lists shared and left alone, and
// many bodies with trajectories.
#include <gtest/gtest.h>

#include <QApplication>
#include <QToolButton>

#include "gravitation/window/Form3D.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace gravitation;

class AdditionalFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        f = std::make_unique<grav3d::TForm1>();
        f->Initialise();
        f->resize(900, 650);
        f->show();
        QApplication::processEvents();
        f->ExecDialog = [](QDialog*) { return 0; };
        f->NewSystem();
    }
    void RunSteps(int steps) {
        int passes = 0;
        f->Control.Pump = [this, &passes, steps] {
            if (++passes >= steps) f->PauseCalculation();
        };
        f->StartCalculation();
    }
    testsupport::MessageCapture messages;
    std::unique_ptr<grav3d::TForm1> f;
};

TEST_F(AdditionalFormTest, ClosingFreesTheSlotAndThereIsNoFixedLimit) {
    struct Case {
        int orient, expected;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {5, 3}};
    TAdditionalForm* first = nullptr;
    for (const auto& c : cases) {
        TAdditionalForm* v = f->AddAdditionalForm(false, c.orient);
        EXPECT_EQ(v->View.DrawOrientation, c.expected) << c.orient;
        if (!first) first = v;
        v->close();
    }
    // Every request after a close showed the one window again; 5 kept its
    // last projection.
    EXPECT_EQ(f->AdditionalFormArray.size(), 1u);
    EXPECT_TRUE(first->isVisible() == false);
    for (int k = 0; k < 55; ++k) f->AddAdditionalForm(false, 5);
    EXPECT_EQ(f->AdditionalFormArray.size(), 55u);
    f->AdditionalFormArray[9].Form->close();
    EXPECT_EQ(f->AddAdditionalForm(false, 2), f->AdditionalFormArray[9].Form.get());
    f->CloseAdditionalForm(0);  // no such slot: nothing happens
    f->CloseAdditionalForm(999);
}

TEST_F(AdditionalFormTest, ToolButtonsOpenViewsInTheirProjection) {
    for (const auto& [name, orient] : {std::pair{"ToolButton103", 1}, {"ToolButton104", 2}, {"ToolButton105", 3}}) {
        auto* b = qobject_cast<QToolButton*>(f->Tool(name));
        ASSERT_TRUE(b && b->isEnabled()) << name;
        b->click();
        EXPECT_EQ(f->AdditionalFormArray.back().Form->View.DrawOrientation, orient) << name;
    }
}

TEST_F(AdditionalFormTest, ANonInertialViewKeepsItsBodyCentredWhileTheMainViewDoesNot) {
    f->ApplyPresetNumber(1);
    ASSERT_GE(f->System.NumberMovePoints, 1);
    TAdditionalForm* v = f->AddAdditionalForm(false, 2);
    v->InertialCoordinates = false;
    v->NumberNonInertialSystemPlanet = 1;
    f->Control.SetDrawPeriod(1);
    RunSteps(200);
    const auto& p = f->System.MovePoints[1];
    const TPixel on = v->View.DetermDrawCoordinates(p.x, p.y, p.z);
    EXPECT_NEAR(on.x, v->View.XC, 2);
    EXPECT_NEAR(on.y, v->View.YC, 2);
    EXPECT_EQ(f->View.DrawX, 0);  // the main view stays inertial
}

TEST_F(AdditionalFormTest, ViewsDrawTheMainListsAndAddNoPoints) {
    f->ApplyPresetNumber(1);
    f->SetDrawType(3, true);
    TAdditionalForm* v = f->AddAdditionalForm(false, 1);
    v->Picture->S.DrawType = 3;
    f->Control.SetDrawPeriod(1);
    RunSteps(50);
    const int kept = f->Picture->Traek.NumberTraektPoints(1);
    EXPECT_GT(kept, 1);
    v->FullRedraw();
    v->DrawPicture(false);
    EXPECT_EQ(f->Picture->Traek.NumberTraektPoints(1), kept);
    EXPECT_EQ(v->Picture->Traek.NumberTraektPoints(1), 0);
}

TEST_F(AdditionalFormTest, ManyBodiesWithTrajectories) {
    for (int i = 0; i < 150; ++i) f->System.AddMovePlanet(i * 10.0, (i % 7) * 5.0, 0, 0, 0.1, 0, 1, 1, 2, "", true, 0);
    TAdditionalForm* v = f->AddAdditionalForm(false, 3);
    v->Picture->S.DrawType = 3;
    v->Picture->SetInitialDrawCoordinates();
    RunSteps(5);
    v->FullRedraw();
    v->DrawPicture(false);
    EXPECT_EQ(v->Picture->S.DrawType, 1);  // more than 18 bodies: bodies only
}

}  // namespace
