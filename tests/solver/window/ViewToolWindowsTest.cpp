// The projection chooser and the cell inspector hosted by the main window,
// on a bundled example: the projection label opens the chooser with plane
// XY, its buttons set the picture, the inspector shows the pressed cell's
// values, and a function key pressed in either acts as in the main window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "platform/Numbers.h"
#include "solver/control/CellInspector.h"
#include "solver/dialogs/ViewDialogs.h"
#include "solver/region/LPMRegionCell.h"
#include "tests/solver/window/WindowCommandsFixture.h"

using namespace solver;
using solver::testing::SaveScreenshot;
using solver::testing::WindowCommandsTest;

namespace {

class ViewToolWindowsTest : public WindowCommandsTest {
protected:
    void OpenWithToolWindows() {
        LayOutSuiteWithExamples();
        Open();
        form->resize(1100, 720);
        proection = std::make_unique<TProectionForm>(*form);
        scaner = std::make_unique<TScanerForm>(*form);
        TSolverForms forms;
        forms.ProectionForm = proection.get();
        forms.ScanerForm = scaner.get();
        form->SetForms(forms);
        Settle();
    }
    static void PressF6(QWidget* w) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }

    std::unique_ptr<TProectionForm> proection;
    std::unique_ptr<TScanerForm> scaner;
};

TEST_F(ViewToolWindowsTest, ProjectionLabelOpensTheChooserWhoseButtonsSetThePicture) {
    OpenWithToolWindows();
    form->OpenExample(0);
    Settle();
    form->Label(7)->OnClick();
    Settle();
    EXPECT_TRUE(proection->isVisible());
    EXPECT_TRUE(proection->RadioButton[1]->isChecked());
    EXPECT_EQ(form->DrawType(), 7);
    EXPECT_EQ(form->TypeProection(), 29);
    EXPECT_EQ(form->TypeDrawVaiable, 101);
    SaveScreenshot(proection->grab().toImage(), "i23-proection");
    struct Case {
        int button;
        bool modulus;
        int drawType, proectionOrComponent, parameter;
    } cases[] = {
        {2, false, 7, 30, 102}, {3, false, 7, 31, 103},  {4, false, 25, 26, 104},
        {5, true, 25, 27, 108}, {6, false, 25, 28, 106}, {1, true, 7, 29, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        proection->CheckBox1->setChecked(c.modulus);
        proection->RadioButton[c.button]->click();
        EXPECT_EQ(form->DrawType(), c.drawType);
        EXPECT_EQ(form->GraphModul().DrawType(), c.drawType);
        EXPECT_EQ(c.drawType == 7 ? form->TypeProection() : form->TypeComponent(), c.proectionOrComponent);
        EXPECT_EQ(form->TypeDrawVaiable, c.parameter);
    }
    // F6 in the chooser toggles the grid lines, as in the main window.
    const bool grid = form->GraphModul().GridLines();
    PressF6(proection->RadioButton[3]);
    EXPECT_NE(form->GraphModul().GridLines(), grid);
    // Another draw type hides the chooser.
    form->Label(2)->OnClick();
    EXPECT_FALSE(proection->isVisible());
}

TEST_F(ViewToolWindowsTest, InspectorShowsThePressedCellOfTheSection) {
    OpenWithToolWindows();
    form->OpenExample(0);
    TRegionCell::SetStepThreads(1);
    form->SetCalculationParameters(true, 20, -1);
    form->StartCalculation();
    TRegionCell::SetStepThreads(0);
    Settle();
    EXPECT_EQ(form->TypeMouse, 14);
    EXPECT_FALSE(scaner->isVisible());
    // The tool's press shows the inspector beside the picture.
    form->PaintBox1MouseDown(Qt::LeftButton, form->PaintBox1->width() / 2, form->PaintBox1->height() / 2);
    EXPECT_TRUE(scaner->isVisible());

    const TGraphSection& g = *form->GraphSection();
    // A gas cell of the section: its values in the picture's units.
    int column = 0, row = 0;
    for (int i = 1; i <= g.NumX && !column; ++i)
        for (int j = 1; j <= g.NumY && !column; ++j)
            if (g.TC(i, j) == 0) column = i, row = j;
    ASSERT_GT(column, 0);
    form->SetTypeDrawTemperature('1');
    form->InspectCell(column, row);
    std::vector<std::string> lines = scaner->Lines();
    ASSERT_EQ(lines.size(), 16u);
    int x = 0, y = 0, z = 0;
    InspectedIndices(g.Section, g.SectionNum, column, row, x, y, z);
    EXPECT_EQ(lines[0], "x=" + std::to_string(x));
    EXPECT_EQ(lines[1], "y=" + std::to_string(y));
    EXPECT_EQ(lines[2], "z=" + std::to_string(z));
    // The example's air: near atmospheric pressure and density.
    EXPECT_EQ(lines[8], "P=" + InspectorNumber(g.P(column, row)) + "  Па");
    EXPECT_GT(g.P(column, row), 5e4);
    EXPECT_EQ(lines[9], "R=" + InspectorNumber(g.R(column, row)) + "  кг/м3");
    EXPECT_GT(g.R(column, row), 0.3);
    EXPECT_EQ(lines[7].substr(lines[7].size() - 3), "  C");
    EXPECT_EQ(lines[10], "TypeCell: Gas");
    SaveScreenshot(scaner->grab().toImage(), "i23-scaner");

    // Outside the section: index and value lines empty.
    form->InspectCell(g.NumX + 1, 1);
    lines = scaner->Lines();
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(lines[i], "") << i;

    // F6 in the inspector toggles the grid lines.
    const bool grid = form->GraphModul().GridLines();
    PressF6(scaner->Memo1);
    EXPECT_NE(form->GraphModul().GridLines(), grid);
}

}  // namespace
