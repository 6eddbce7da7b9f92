// The projection chooser and the cell scanner hosted by the main window,
// on a bundled example: the projection label opens the chooser with plane
// XY, its buttons set the picture, the cell scanner shows the pressed cell's
// values, and a function key pressed in either acts as in the main window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "platform/Numbers.h"
#include "solver/control/CellScanner.h"
#include "solver/dialogs/DisplayDialogs.h"
#include "solver/dialogs/ParOtrisovForm.h"
#include "solver/dialogs/ViewDialogs.h"
#include "solver/region/LPMRegionCell.h"
#include "tests/solver/window/WindowCommandsFixture.h"

using namespace solver;
using solver::testing::SaveScreenshot;
using solver::testing::WindowCommandsTest;

namespace {

class ViewToolWindowsTest : public WindowCommandsTest {
protected:
    // Call this first in a test. The examples are laid out before the window opens, the tool
    // windows are built on the open form, and they are wired to each other before SetForms makes
    // them known to it. The draw types come last, copied from the form so that the scalar dialog
    // starts in its units.
    void OpenWithToolWindows() {
        LayOutSuiteWithExamples();
        Open();
        form->resize(1100, 720);
        proection = std::make_unique<TProectionForm>(*form);
        scaner = std::make_unique<TScanerForm>(*form);
        parOtrisov = std::make_unique<TParOtrisovForm>(*form, *form);
        // The scalar dialog re-applies the scale in a new unit.
        scalar = std::make_unique<TScalarForm>(*form);
        vectors = std::make_unique<TVectorForm>(*form);
        isolines = std::make_unique<TIsolineParForm>();
        // The scalar and vector dialogs refer to each other, so both must exist before either link
        // is made. isolines is not among the forms handed to the window: it is reached through the
        // scalar dialog.
        scalar->SetSubForms(isolines.get(), vectors.get());
        vectors->SetOverlayTarget(scalar.get());
        scalar->StartPath = vectors->StartPath = form->StartPath;
        TSolverForms forms;
        forms.ScalarForm = scalar.get();
        forms.VectorForm = vectors.get();
        forms.ProectionForm = proection.get();
        forms.ScanerForm = scaner.get();
        forms.ParOtrisovForm = parOtrisov.get();
        form->SetForms(forms);
        scalar->SetPathToProgramFiles("\\SolverParameters\\");
        vectors->SetPathToProgramFiles("\\SolverParameters\\");
        scalar->SetTypeDrawTemperature(form->TypeDrawTemperature());
        scalar->SetTypeDrawPressure(form->TypeDrawPressure());
        Settle();
    }
    // sendEvent delivers the key straight to the widget and returns once it has been handled, so
    // no focus is needed and the result can be checked at once.
    static void PressF6(QWidget* w) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }

    std::unique_ptr<TProectionForm> proection;
    std::unique_ptr<TScanerForm> scaner;
    std::unique_ptr<TParOtrisovForm> parOtrisov;
    std::unique_ptr<TScalarForm> scalar;
    std::unique_ptr<TVectorForm> vectors;
    std::unique_ptr<TIsolineParForm> isolines;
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
    // Draw type 7 goes with TypeProection and 25 with TypeComponent, and the fourth number is
    // checked against whichever applies: button 2 expects 7 with projection 30, button 4 expects
    // 25 with component 26. Button 1 is already checked when the chooser opens, so its case comes
    // last, where the click is a real change from button 6.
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
        // The modulus box is set before the button is clicked, so that the click applies both
        // together.
        proection->CheckBox1->setChecked(c.modulus);
        proection->RadioButton[c.button]->click();
        EXPECT_EQ(form->DrawType(), c.drawType);
        EXPECT_EQ(form->GraphModul().DrawType(), c.drawType);
        EXPECT_EQ(c.drawType == 7 ? form->TypeProection() : form->TypeComponent(), c.proectionOrComponent);
        EXPECT_EQ(form->TypeDrawVaiable, c.parameter);
    }
    // F6 in the chooser toggles the grid lines, as in the main window.
    const bool grid = form->GraphModul().GridLines();
    // The key goes to a control inside the chooser, not to the main window, so it has to be passed
    // on to take effect there.
    PressF6(proection->RadioButton[3]);
    EXPECT_NE(form->GraphModul().GridLines(), grid);
    // Another draw type hides the chooser.
    form->Label(2)->OnClick();
    EXPECT_FALSE(proection->isVisible());
}

TEST_F(ViewToolWindowsTest, TheCellScannerShowsThePressedCellOfTheSection) {
    OpenWithToolWindows();
    form->OpenExample(0);
    TRegionCell::SetStepThreads(1);
    form->SetCalculationParameters(true, 20, -1);
    form->StartCalculation();
    TRegionCell::SetStepThreads(0);
    Settle();
    EXPECT_EQ(form->TypeMouse, 14);
    EXPECT_FALSE(scaner->isVisible());
    // The tool's press shows the cell scanner beside the picture.
    form->PaintBox1MouseDown(Qt::LeftButton, form->PaintBox1->width() / 2, form->PaintBox1->height() / 2);
    EXPECT_TRUE(scaner->isVisible());

    const TGraphSection& g = *form->GraphSection();
    // A gas cell of the section: its values in the picture's units.
    int column = 0, row = 0;
    // Finds the first cell whose TC is 0. Columns and rows count from 1, so column 0 means none
    // found yet, and the !column tests end both loops at the first hit. The assertion below stops
    // the test if there was none.
    for (int i = 1; i <= g.NumX && !column; ++i)
        for (int j = 1; j <= g.NumY && !column; ++j)
            if (g.TC(i, j) == 0) column = i, row = j;
    ASSERT_GT(column, 0);
    form->SetTypeDrawTemperature('1');
    form->ScanCell(column, row);
    std::vector<std::string> lines = scaner->Lines();
    ASSERT_EQ(lines.size(), 16u);
    int x = 0, y = 0, z = 0;
    // Turns the column and row of the section into the region's own x, y and z, which are what the
    // cell scanner lists.
    ScannedIndices(g.Section, g.SectionNum, column, row, x, y, z);
    EXPECT_EQ(lines[0], "x=" + std::to_string(x));
    EXPECT_EQ(lines[1], "y=" + std::to_string(y));
    EXPECT_EQ(lines[2], "z=" + std::to_string(z));
    // The example's air: near atmospheric pressure and density.
    EXPECT_EQ(lines[8], "P=" + ScanerNumber(g.P(column, row)) + "  Па");
    EXPECT_GT(g.P(column, row), 5e4);
    EXPECT_EQ(lines[9], "R=" + ScanerNumber(g.R(column, row)) + "  кг/м3");
    EXPECT_GT(g.R(column, row), 0.3);
    EXPECT_EQ(lines[7].substr(lines[7].size() - 3), "  C");
    EXPECT_EQ(lines[10], "TypeCell: Gas");
    SaveScreenshot(scaner->grab().toImage(), "i23-scaner");

    // Outside the section: index and value lines empty.
    form->ScanCell(g.NumX + 1, 1);
    lines = scaner->Lines();
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(lines[i], "") << i;

    // F6 in the cell scanner toggles the grid lines.
    const bool grid = form->GraphModul().GridLines();
    PressF6(scaner->Memo1);
    EXPECT_NE(form->GraphModul().GridLines(), grid);
}

TEST_F(ViewToolWindowsTest, F8OpensTheDrawingDialogWhoseUnitsAndCaptionReachThePicture) {
    OpenWithToolWindows();
    form->OpenExample(0);
    form->Label(2)->OnClick();  // temperature
    Settle();
    const TGraphSection& g = *form->GraphSection();
    int column = 0, row = 0;
    for (int i = 1; i <= g.NumX && !column; ++i)
        for (int j = 1; j <= g.NumY && !column; ++j)
            if (g.TC(i, j) == 0) column = i, row = j;
    ASSERT_GT(column, 0);
    // Taken before the dialog changes the unit, because T gives the same cell in degrees Celsius
    // afterwards.
    const Extended kelvin = g.T(column, row);
    EXPECT_TRUE(form->MenuItem("N17")->isEnabled());
    form->SetPathRegionName(false);
    form->UpDateCaption();
    EXPECT_EQ(form->windowTitle().toStdString().find(form->PathFileRegion), std::string::npos);
    bool ran = false;
    // Queued before F8 is sent, because sendEvent does not return until the modal dialog has
    // closed. The timer fires inside the dialog's own event loop, and Button1 at the end lets the
    // test go on.
    QTimer::singleShot(0, [&] {
        ran = true;
        EXPECT_TRUE(parOtrisov->isVisible());
        // Filled from the window.
        EXPECT_EQ(parOtrisov->RadioGroup1->ItemIndex(), 0);
        EXPECT_EQ(parOtrisov->RadioGroup2->ItemIndex(), 0);
        EXPECT_FALSE(parOtrisov->CheckBox3->isChecked());
        EXPECT_EQ(parOtrisov->PaletteCode(), form->GraphModul().TypeScalePalitra());
        SaveScreenshot(parOtrisov->grab().toImage(), "i23-parotrisov-main");
        parOtrisov->PageControl1->setCurrentIndex(1);
        parOtrisov->RadioGroup6->SetItemIndex(2);
        SaveScreenshot(parOtrisov->grab().toImage(), "i23-parotrisov-extra");
        parOtrisov->RadioGroup6->SetItemIndex(0);
        parOtrisov->PageControl1->setCurrentIndex(0);
        parOtrisov->RadioGroup1->SetItemIndex(1);  // "в градусах Цельсия"
        parOtrisov->CheckBox3->setChecked(true);
        parOtrisov->Button1->click();
    });
    QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &f8);
    Settle();
    // Without this flag the checks inside the timer could be skipped unnoticed if the dialog did
    // not open.
    EXPECT_TRUE(ran);
    EXPECT_EQ(form->TypeDrawTemperature(), '1');
    EXPECT_EQ(form->GraphModul().TypeDrawTemperature(), '1');
    // The same cell now in degrees Celsius.
    EXPECT_NEAR(form->GraphSection()->T(column, row), kelvin - 273, 1e-9);
    EXPECT_TRUE(form->PathRegionName);
    EXPECT_NE(form->windowTitle().toStdString().find(form->RegionName), std::string::npos);
    EXPECT_NE(form->windowTitle().toStdString().find(form->PathFileRegion), std::string::npos);
    // The scale is set anew in degrees Celsius: the cell lies inside it.
    EXPECT_LT(form->GraphModul().MinValue(), kelvin - 273);
    EXPECT_LT(form->GraphModul().MaxValue(), 200);
    SaveScreenshot(form->grab().toImage(), "i23-celsius");
}

}  // namespace
