// End to end with the mouse: inlet and outlet columns drawn with the
// vertical-line tool, their velocity and pressure given in the condition
// mode through the condition dialog, the calculation file written; the gas
// solver's region reads the conditions on its boundary links.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "solver/dialogs/ConditionDialogs.h"
#include "tests/editor-geometry/window/GeometryWindowFixture.h"
#include "tests/solver/region/RegionTestSupport.h"

namespace {

namespace fs = std::filesystem;
using editor::testing::When;

class GeometryConditionsToSolver : public editor_geometry::testing::GeometryWindowTest {
protected:
    QPoint At(int i, int j) const {
        const editor::TGraphSection& g = *form->GraphSection;
        const auto C = static_cast<int>(g.Coeffitiont);
        return {(i - g.DrawX - 1) * C + C / 2, (g.NumY - g.DrawY - j) * C + C / 2};
    }
    void Send(QEvent::Type type, QPoint p) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(p), form->PaintBox1->mapToGlobal(QPointF(p)), Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(form->PaintBox1, &e);
    }
    void Drag(QPoint from, QPoint to) {
        Send(QEvent::MouseButtonPress, from);
        Send(QEvent::MouseMove, (from + to) / 2);
        Send(QEvent::MouseMove, to);
        Send(QEvent::MouseButtonRelease, to);
    }
};

TEST_F(GeometryConditionsToSolver, InletVelocityAndOutletPressureDrawnInTheConditionModeReachTheSolver) {
    OpenGeometry(1100, 760);
    CreateThroughDialog({.X = "24", .Y = "16"});
    ASSERT_TRUE(form->Loaded()) << messages.Last();
    form->GraphSection->SetZoomStep(10);
    form->GraphSection->DrawX = form->GraphSection->DrawY = 0;
    form->FullRedraw();
    // The columns, painted with the vertical line.
    form->ToolButton(5)->click();
    ASSERT_EQ(form->TypeMouse, 220);
    form->ComboBox1->setCurrentText("Inlet");
    Drag(At(1, 4), At(1, 9));
    form->ComboBox1->setCurrentText("Outlet");
    Drag(At(24, 4), At(24, 9));
    ASSERT_EQ(form->Region->Pole.TypeCell(1, 8, 1), editor::kInletCell);
    ASSERT_EQ(form->Region->Pole.TypeCell(24, 8, 1), editor::kOutletCell);

    // The condition mode: the same tool gives the column its condition.
    form->Label8Click();
    ASSERT_EQ(form->TypeEdit, 34);
    When<solver::TInletCondForm>([](solver::TInletCondForm& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), "Граничные условия");
        f.RadioGroup1->SetItemIndex(0);
        f.Edit1->setText("20");
        f.Edit2->setText("0");
        f.Edit3->setText("0");
        f.Edit4->setText("300");
        f.Edit7->setText("inflow");
        f.Button1->click();
    });
    Drag(At(1, 5), At(1, 6));
    When<solver::TInletCondForm>([](solver::TInletCondForm& f) {
        f.RadioGroup1->SetItemIndex(1);
        f.Edit5->setText("90000");
        f.Button1->click();
    });
    Drag(At(24, 5), At(24, 6));
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
    ASSERT_EQ(form->Region->NumInletCond, 1);
    ASSERT_EQ(form->Region->NumOutletCond, 1);
    ASSERT_EQ(form->Region->NumInletNames, 1);

    AnswerFile(Folder() / "flow");
    form->MenuItem("N13")->trigger();
    ASSERT_TRUE(fs::exists(Folder() / "flow.lpd")) << messages.Last();

    regiontest::RegionProbe gas;
    gas.Load((Folder() / "flow.lpd").string());
    // Every inlet beside the gas (rows 2 to 15) carries the velocity, every
    // outlet the pressure.
    ASSERT_EQ(gas.HardLinks.size(), 14u);
    for (const solver::HardBoundaryLink& l : gas.HardLinks) {
        EXPECT_DOUBLE_EQ(static_cast<double>(l.U), 20);
        EXPECT_DOUBLE_EQ(static_cast<double>(l.T), 300);
        EXPECT_TRUE(l.VelocityType);
    }
    ASSERT_EQ(gas.OutletLinks.size(), 14u);
    for (const solver::HardBoundaryLink& l : gas.OutletLinks) {
        EXPECT_DOUBLE_EQ(static_cast<double>(l.P), 90000);
        EXPECT_FALSE(l.VelocityType);
    }
}

}  // namespace
