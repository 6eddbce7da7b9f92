// Opening calculation files in the main window: the state a load leaves,
// the renderer's start settings, and loads that fail.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/qt/UpDown.h"
#include "solver/region/RegionManager.h"
#include "tests/solver/window/WindowFixture.h"

using namespace solver;
using solver::testing::SolverWindowTest;
using solver::testing::TSelfClosingDialog;

TEST_F(SolverWindowTest, ARegionOpensWithItsSizesMiddleSectionsCaptionAndCommands) {
    Open();
    // Three different sizes, so a swapped axis would show in the status fields and section numbers
    // below. The time 0.5 replaces the writer's default for the same reason.
    const std::string region = WriteRegion("calc/vessel.lpd", 5, 7, 9, 0.5);
    form->Load(region);
    EXPECT_TRUE(form->Loaded());
    EXPECT_FALSE(form->Action());
    EXPECT_EQ(form->TypeDimmensionTask(), 2);
    EXPECT_EQ(form->RegionName, region);
    EXPECT_EQ(form->PathFileRegion, (Folder() / "calc").string() + "/");
    EXPECT_TRUE(form->RegionNameActive);
    EXPECT_EQ(form->windowTitle().toStdString(), "Quorvane Газодинамический симулятор Solver - " + region);
    EXPECT_EQ(form->StatusText(1), "5");
    EXPECT_EQ(form->StatusText(2), "7");
    EXPECT_EQ(form->StatusText(3), "9");
    EXPECT_EQ(form->StatusText(10), "0.5");
    // The middle sections fit halves rounded to the even number: 5 / 2 = 2.5 gives 2, 7 / 2 = 3.5
    // gives 4 and 9 / 2 = 4.5 gives 4. Plain integer division would give 3 for the second.
    EXPECT_EQ(form->Edit1->text(), "2");
    EXPECT_EQ(form->Edit2->text(), "4");
    EXPECT_EQ(form->Edit3->text(), "4");
    EXPECT_EQ(form->UpDown3->Max(), 9);
    EXPECT_FALSE(form->GroupBox1->isHidden());
    EXPECT_EQ(form->GroupBox2->y(), 133);
    for (int n : {2, 4, 7, 11, 15, 16, 17, 27, 37, 44, 47, 56, 60, 69})
        EXPECT_FALSE(form->ToolButton(n)->isHidden()) << n;
    for (int n : {13, 48, 51, 70}) EXPECT_TRUE(form->ToolButton(n)->isHidden()) << n;
    EXPECT_FALSE(form->PaintBox2->isHidden());
    EXPECT_TRUE(form->ToolButton(4)->isChecked());
    EXPECT_FALSE(form->ToolButton(5)->isChecked());
    // Code 14 belongs to ToolButton4, the cell scanner, so the checked button and the active tool
    // agree right after the load.
    EXPECT_EQ(form->TypeMouse, 14);
    EXPECT_TRUE(form->Label(18)->isHidden());
    EXPECT_TRUE(form->Label(34)->isHidden());
    EXPECT_TRUE(form->Label(1)->font().bold());
    EXPECT_TRUE(form->MenuItem("N28")->isEnabled());
    EXPECT_TRUE(form->ToolButton(15)->isEnabled());

    // The flag alone does not touch the title; UpDateCaption builds it again, now with the bare
    // file name instead of the full path.
    form->PathRegionName = false;
    form->UpDateCaption();
    EXPECT_EQ(form->windowTitle(), QString("Quorvane Газодинамический симулятор Solver - vessel.lpd"));
}

// However narrow the window, its top bar wraps its rows and the picture,
// the left bar and the right-hand column start below the last row: no
// tool hidden under them.
TEST_F(SolverWindowTest, EveryToolOfTheTopBarStaysFreeAtEveryWidth) {
    Open();
    form->Load(WriteRegion("vessel.lpd", 5, 7, 9));
    ASSERT_FALSE(form->GroupBox1->isHidden());
    const int height = form->height();
    // The height is held while the width shrinks, so changes in the layout come from the wrapping
    // of the bar.
    for (int width : {form->width(), 760, 600, 420}) {
        SCOPED_TRACE(width);
        form->resize(width, height);
        Settle();
        const QRect bar = form->ToolBar1->geometry();
        int shown = 0;
        for (const QWidget* tool : form->ToolBar1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (tool->isHidden()) continue;
            ++shown;
            // A child's geometry is relative to the bar, so it is compared with a rectangle of the
            // bar's size placed at the origin, not with bar itself.
            EXPECT_TRUE(QRect(QPoint(), bar.size()).contains(tool->geometry())) << tool->objectName().toStdString();
        }
        // Without this count the loop would pass on a bar whose tools had all been hidden.
        EXPECT_GT(shown, 20);
        for (const QWidget* below : std::initializer_list<const QWidget*>{
                 form->Panel1, form->ToolBar3, form->GroupBox1, form->GroupBox2})
            EXPECT_GT(below->y(), bar.bottom()) << below->objectName().toStdString();
        // QRect::bottom() is y + height - 1, so + 3 here means a gap of two pixels, the same as
        // the y + height + 2 used for the plane region.
        EXPECT_EQ(form->GroupBox2->y(), form->GroupBox1->geometry().bottom() + 3);
    }
}

TEST_F(SolverWindowTest, APlaneRegionShowsItsZSectionWithoutTheSectionGroup) {
    Open();
    form->Load(WriteRegion("plane.lpd", 8, 6, 1));
    // A single layer in Z makes the task type 1, where the region with several layers gave 2; the
    // section controls and the third size field depend on this.
    EXPECT_EQ(form->TypeDimmensionTask(), 1);
    EXPECT_TRUE(form->GroupBox1->isHidden());
    // The hidden section group gives up its place, and the draw-type group moves up to the same
    // height.
    EXPECT_EQ(form->GroupBox2->y(), form->GroupBox1->y());
    EXPECT_EQ(form->StatusText(3), "");
    EXPECT_EQ(form->Edit3->text(), "1");
    EXPECT_EQ(form->GraphModul().NewSection(), 10);
    for (int n : {7, 11, 37, 38, 44, 47}) EXPECT_TRUE(form->ToolButton(n)->isHidden()) << n;
    EXPECT_TRUE(form->PaintBox2->isHidden());
    // The right-hand column stays stacked under the draw-type group.
    EXPECT_EQ(form->ToolBar2->y(), form->GroupBox2->y() + form->GroupBox2->height() + 2);
    EXPECT_EQ(form->ToolBar4->y(), form->ToolBar2->y() + form->ToolBar2->height() + 2);
}

TEST_F(SolverWindowTest, EveryLoadMakesAFreshRendererWithItsStartSettings) {
    Open();
    const std::string region = WriteRegion("a.lpd", 6, 6, 6);
    form->Load(region);
    TGraphSection* first = form->GraphSection();
    ASSERT_NE(first, nullptr);
    // Both fields are moved off their start values, so the second load has something to put back;
    // with the defaults left in place the checks below would prove nothing.
    first->Coeffitiont = 9;
    first->TypeOtrisovki = 13;
    form->Load(region);
    // The renderer is asked for again because the load replaces it; the pointer taken before must
    // not be used from here on.
    TGraphSection* g = form->GraphSection();
    EXPECT_EQ(g->Coeffitiont, 4);
    EXPECT_EQ(form->StatusText(6), "4");
    EXPECT_EQ(g->TypeOtrisovki, 12);
    EXPECT_EQ(g->DrawType, 1);
    EXPECT_EQ(g->Section, 9);  // the first picture: a section across Y
    EXPECT_EQ(g->TypeScalePalitra, 63);
    EXPECT_TRUE(g->DrawScale);
    EXPECT_TRUE(form->ToolButton(56)->isChecked());
    EXPECT_TRUE(g->LoadRegion);
    // These two codes are characters, not numbers: '2' compares as a digit character, so writing 2
    // here would fail.
    EXPECT_EQ(g->TypeDrawTemperature, '2');
    EXPECT_EQ(g->TypeDrawPressure, '4');
    EXPECT_TRUE(form->GraphSectionInitialized);
}

TEST_F(SolverWindowTest, AFailedLoadKeepsThePreviousRegionPictureAndState) {
    Open();
    const std::string region = WriteRegion("calc/good.lpd", 6, 5, 4);
    form->Load(region);
    // The addresses are kept to show that a failed load leaves the very same objects in place, not
    // equal copies read again.
    const TRegionCell* regionObject = RegionCell.get();
    const TGraphSection* renderer = form->GraphSection();
    const QString caption = form->windowTitle();
    // This file can be opened but holds a word after two numbers, so it fails on its contents,
    // while the other name fails because there is no such file.
    WriteFile("calc/damaged.lpd", "Version\r\n3\r\n4\r\nчетыре\r\n");
    for (const std::string& bad :
         {(Folder() / "calc/missing.lpd").string(), (Folder() / "calc/damaged.lpd").string()}) {
        EXPECT_THROW(form->Load(bad), platform::RuntimeError) << bad;
        EXPECT_TRUE(form->Loaded());
        EXPECT_EQ(RegionCell.get(), regionObject);
        EXPECT_EQ(form->GraphSection(), renderer);
        EXPECT_EQ(form->RegionName, region);
        EXPECT_EQ(form->windowTitle(), caption);
        EXPECT_EQ(form->StatusText(3), "4");
        EXPECT_EQ(form->GetNx(), 6);
    }
    // Before any region: still the start screen.
    form.reset();
    // The region is global and outlives the window, so it is cleared as well; otherwise the new
    // window would start beside the old region.
    RegionCell.reset();
    Open();
    EXPECT_THROW(form->Load((Folder() / "calc/missing.lpd").string()), platform::RuntimeError);
    EXPECT_FALSE(form->Loaded());
    EXPECT_FALSE(form->Label(18)->isHidden());
}

TEST_F(SolverWindowTest, ATaskTypeWithoutARegionIsRefusedWithAMessageAndChangesNothing) {
    Open();
    const std::string region = WriteRegion("a.lpd", 5, 5, 1);
    form->SetTypeTask(2);
    try {
        form->Load(region);
        // Reached if no exception came; FAIL records the failure and leaves the test, so the
        // checks after the handler are not run on a loaded region.
        FAIL() << "a task type without a region was loaded";
    } catch (const platform::RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("Тип задачи 2"), std::string::npos);
    }
    EXPECT_FALSE(form->Loaded());
    // The refusal comes without a region object being left behind, and the same window can then
    // load the same file once the type is set back to 1.
    EXPECT_EQ(RegionCell, nullptr);
    form->SetTypeTask(1);
    form->Load(region);
    EXPECT_TRUE(form->Loaded());
}

TEST_F(SolverWindowTest, ALoadAndTheReturnToTheInitialStateStartTheStepCountAgain) {
    Open();
    const std::string region = WriteRegion("a.lpd", 5, 5, 1);
    form->Load(region);
    // A count that is not zero, so the reset by the load can be seen.
    form->NumberStep = 40;
    form->Load(region);
    EXPECT_EQ(form->NumberStep, 0);
    form->NumberStep = 40;
    const TRegionCell* before = RegionCell.get();
    form->ReturnToInitialState();
    EXPECT_EQ(form->NumberStep, 0);
    EXPECT_EQ(form->StatusText(8), "0");
    // The return reads the file into a new region object. Comparing addresses works as long as the
    // new object is built while the old one still exists.
    EXPECT_NE(RegionCell.get(), before);
    EXPECT_EQ(form->RegionName, region);
    // A return whose file has gone keeps the region that is open.
    std::filesystem::remove(region);
    // The count is 3 and not 0, so a reset done before the file was found to be gone would be
    // noticed.
    form->NumberStep = 3;
    before = RegionCell.get();
    EXPECT_THROW(form->ReturnToInitialState(), platform::RuntimeError);
    EXPECT_EQ(RegionCell.get(), before);
    EXPECT_EQ(form->NumberStep, 3);
}

TEST_F(SolverWindowTest, ParallelModeReopensWithoutARegionObjectAndABadListLeavesTheNormalMode) {
    Open();
    const std::string region = WriteRegion("a.lpd", 5, 5, 3);
    form->Load(region);
    // The list is read before the mode changes: when that fails, the flag stays off and the region
    // object is kept.
    EXPECT_THROW(form->ParallelReload((Folder() / "missing.dvn").string()), platform::RuntimeError);
    EXPECT_FALSE(form->ParallelCalculation);
    EXPECT_NE(RegionCell, nullptr);

    // Three numbers, one to a line; the first is expected in DevisionX and the third in DevisionZ,
    // and they differ so that a mix-up shows.
    WriteFile("split.dvn", "2\r\n1\r\n3\r\n");
    form->ParallelReload((Folder() / "split.dvn").string());
    EXPECT_TRUE(form->ParallelCalculation);
    EXPECT_EQ(form->DevisionX, 2);
    EXPECT_EQ(form->DevisionZ, 3);
    EXPECT_EQ(RegionCell, nullptr);
    // In this mode Loaded() is true although RegionCell is null, so it cannot be used as a check
    // that the region object exists; GetNx() answers 0 here.
    EXPECT_TRUE(form->Loaded());
    EXPECT_EQ(form->GetNx(), 0);
    form->RunStep();  // nothing to step, nothing breaks
    form->DrawPicture(true);
}

TEST_F(SolverWindowTest, CommandsWaitForTheirWindowsAndOpenThemFilled) {
    struct TCycleDialog : IParametersForm {
        TSelfClosingDialog dialog;
        bool limit = false;
        // The start values -1 cannot be taken for the expected 300 and 25, so the checks at the
        // end prove that the window really filled the dialog.
        int steps = -1, period = -1;
        Extended time = 0;
        bool draw = false;
        QDialog* Dialog() override { return &dialog; }
        void SetCalculationParameters(bool CalcLimit, int StpLimit, Extended TLimit) override {
            limit = CalcLimit, steps = StpLimit, time = TLimit;
        }
        void SetDrawParameters(bool DrawStepCalc, int Prd) override { draw = DrawStepCalc, period = Prd; }
    } cycle;
    Open();
    form->Load(WriteRegion("a.lpd", 5, 5, 1));
    // Built elsewhere: still offered disabled.
    for (const char* name : {"N24", "N32", "N23", "N44", "N12", "N18"})
        EXPECT_FALSE(form->MenuItem(name)->isEnabled()) << name;
    for (int n : {23, 24, 25}) EXPECT_FALSE(form->ToolButton(n)->isEnabled()) << n;
    // The probe tools and the layout commands have their windows.
    for (int n : {35, 36, 57, 58, 59, 60}) EXPECT_TRUE(form->ToolButton(n)->isEnabled()) << n;
    EXPECT_FALSE(form->MenuItem("N68")->isEnabled());
    EXPECT_FALSE(form->MenuItem("N7")->isEnabled());
    EXPECT_TRUE(form->MenuItem("N56")->isEnabled());

    TSolverForms forms;
    forms.ParametersForm = &cycle;
    form->SetForms(forms);
    // The command becomes available through SetForms; N7 was disabled a few lines above because no
    // dialog was attached yet.
    EXPECT_TRUE(form->MenuItem("N7")->isEnabled());
    form->SetCalculationParameters(true, 300, -1);
    form->SetDrawPeriodParameters(false, 25);
    // The dialog closes itself from the event loop, so a modal opening returns here without a
    // user.
    form->MenuItem("N7")->trigger();
    EXPECT_EQ(cycle.dialog.shown, 1);
    EXPECT_TRUE(cycle.limit);
    EXPECT_EQ(cycle.steps, 300);
    EXPECT_EQ(cycle.time, -1);
    EXPECT_FALSE(cycle.draw);
    EXPECT_EQ(cycle.period, 25);
}

TEST_F(SolverWindowTest, TheTimeStepDialogChangesThePositiveStepOnly) {
    struct TValueDialog : IEditValueForm {
        TSelfClosingDialog dialog;
        std::string caption, text;
        Extended value = 0;
        QDialog* Dialog() override { return &dialog; }
        void SetCaption(const std::string& c) override { caption = c; }
        void SetLabel(const std::string&) override {}
        void SetText(const std::string& t) override { text = t; }
        Extended RealValue() const override { return value; }
    } valueForm;
    Open();
    form->Load(WriteRegion("a.lpd", 5, 5, 1));
    TSolverForms forms;
    forms.EditValueForm = &valueForm;
    form->SetForms(forms);
    valueForm.value = 2e-6;
    form->ChangeTimeStep();
    EXPECT_EQ(valueForm.caption, "Задание шага по времени");
    // The field is filled with the step in force before the change, 1e-5 from the written file,
    // formatted by the same FloatToStr so the text matches exactly.
    EXPECT_EQ(valueForm.text, platform::FloatToStr(1e-5));
    EXPECT_EQ(RegionGetdt(0), 2e-6);
    // 1e308 would make t infinite on the first step: refused with a message.
    for (Extended refused : {0.0, -1.0, 1e308}) {
        messages.Clear();
        valueForm.value = refused;
        form->ChangeTimeStep();
        EXPECT_EQ(RegionGetdt(0), 2e-6);
        // Zero and a negative number are dropped silently, while the huge positive one brings one
        // message; in these three cases the step stays 2e-6.
        EXPECT_EQ(messages.Count(), refused > 0 ? 1u : 0u) << refused;
    }
}

TEST_F(SolverWindowTest, ArrowsTakeTheirSettingsFileAndADamagedOneDoesNotStopTheLoad) {
    Open();
    const std::string region = WriteRegion("a.lpd", 6, 6, 1);
    form->Load(region);
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
    EXPECT_EQ(form->GraphSection()->Vector.Tol, 1);  // from VectorParameters.txt

    // The second line is a word where a number is wanted, so reading the arrow settings fails
    // during the next load.
    WriteSettings("VectorParameters.txt", "1\r\nдлина\r\n");
    // Another name and another nx, so the checks can tell the new region from the one already
    // open.
    const std::string other = WriteRegion("b.lpd", 7, 6, 1);
    form->Load(other);
    EXPECT_TRUE(form->Loaded());
    EXPECT_EQ(form->RegionName, other);
    EXPECT_EQ(form->GetNx(), 7);
    EXPECT_EQ(form->StatusText(1), "7");
    // An assertion that stops the test, because front() on an empty list would be undefined.
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.All().front().icon, platform::Icon::Error);
}
