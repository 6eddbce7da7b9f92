// The dialogs of charges in the shared many-body window: the window's own
// edit and list commands reach the charge dialog and the charge list, and
// the start panel, generation and count dialogs of charges take the places
// of the shared ones.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "gravitation-electrostatic/dialogs/ChargeBodyForms.h"
#include "gravitation-electrostatic/dialogs/ChargeGenerationForms.h"
#include "gravitation-electrostatic/dialogs/ChargeStartPanel.h"
#include "gravitation/window/ManyBodyForm.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace electrostatic;

class TChargeWindow : public gravitation::TManyBodyFormOf<TElectrostatic> {
protected:
    QString CaptionBase() const override { return QStringLiteral("Заряды"); }
    platform::TToolLayout ToolLayout(int) override { return {}; }
    platform::TMenuLayout MenuLayout() override { return {}; }
    std::string HelpFolder() const override { return "Electrostat"; }
    std::vector<std::string> DefaultHelpLines() const override { return {}; }
    std::vector<std::string> AboutLines() const override { return {}; }
    std::vector<TChargePreset> MakePresets() override { return ChargePresets(); }
    std::unique_ptr<gravitation::TPlanetFormOf<TElectrostatic>> MakePlanetForm() override {
        return std::make_unique<TPlanetForm>(System, this);
    }
    std::unique_ptr<gravitation::TListPlanetFormOf<TElectrostatic>> MakeListPlanetForm() override {
        return std::make_unique<TListPlanetForm>(System, this);
    }
    void SetInitialControls() override {
        gravitation::TManyBodyFormOf<TElectrostatic>::SetInitialControls();
        OperatioForm = std::make_unique<TOperatioForm>();
        OperatioForm->OnPreset = [this](int k) { ApplyPresetNumber(k); };
        GeneratePlanetsForm = std::make_unique<TGeneratePlanetsForm>(*this, this);
        ManyPlanetsForm = std::make_unique<TManyPlanetsForm>(this);
    }
};

class FrameDialogsTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        testsupport::TempFolderTest::SetUp();
        f = std::make_unique<TChargeWindow>();
        f->Initialise();
        f->resize(600, 500);
        f->show();
        QApplication::processEvents();
        SetInitialValues(f->System);
    }
    TPlanetForm& d() { return static_cast<TPlanetForm&>(*f->PlanetForm); }
    testsupport::MessageCapture messages;
    std::unique_ptr<TChargeWindow> f;
};

TEST_F(FrameDialogsTest, WindowCommandsReachTheChargeDialogs) {
    // The start panel of charges loads its presets into the window.
    ASSERT_NE(dynamic_cast<TOperatioForm*>(f->OperatioForm.get()), nullptr);
    f->OperatioForm->PresetLabels[7]->OnClick();
    const auto& s = f->System;
    ASSERT_EQ(s.NumberMovePoints, 2);
    ASSERT_EQ(s.NumberStatPoints, 1);
    // Editing a moving charge: the charge dialog shows its sign and charge; Ok writes it.
    const Extended q = s.MovePointsKulon[1];
    ASSERT_LT(q, 0);
    f->ExecDialog = [&](QDialog* dialog) {
        EXPECT_EQ(dialog, &d());
        EXPECT_EQ(d().windowTitle(), QStringLiteral("Редактирование подвижной частицы"));
        EXPECT_EQ(d().Label13->text(), QStringLiteral("Заряд отрицательный"));
        EXPECT_EQ(platform::StrToFloat(platform::Text(d().Edit9)), q);
        d().Button4->click();  // the sign turns over
        d().Edit9->setText(QStringLiteral("3e-7"));
        d().Button1->click();
        return d().result();
    };
    f->EditMoveBody(1);
    EXPECT_EQ(s.MovePointsKulon[1], 3e-7);
    EXPECT_EQ(s.NumberMovePoints, 2);
    // The list of charges through the window's command: the charge bar at 200 multiplies by 11.
    const Extended q2 = s.MovePointsKulon[2];
    f->ExecDialog = [&](QDialog* dialog) {
        auto* list = dynamic_cast<TListPlanetForm*>(dialog);
        EXPECT_NE(list, nullptr);
        if (!list) return 0;
        list->TrackBar4->setValue(200);
        list->Button1->click();
        return list->result();
    };
    f->ShowBodyList();
    EXPECT_NEAR(s.MovePointsKulon[2], 11 * q2, 1e-22);
    EXPECT_NEAR(s.MovePointsKulon[1], 33e-7, 1e-20);
    EXPECT_NE(dynamic_cast<TGeneratePlanetsForm*>(f->GeneratePlanetsForm.get()), nullptr);
    EXPECT_NE(dynamic_cast<TManyPlanetsForm*>(f->ManyPlanetsForm.get()), nullptr);
    EXPECT_EQ(messages.Count(), 0u);
}

}  // namespace
