// The main window as the dialogs see it: properties, units, the settings
// the dialogs push, and the window's state switches.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QToolButton>
#include <vector>

#include "solver/region/RegionManager.h"
#include "tests/solver/window/WindowFixture.h"

using namespace solver;
using solver::testing::SolverWindowTest;

namespace {

// Records what the main window asks of the display dialogs.
struct TDialogLog : IScalarForm, IVectorForm, IProectionForm, ITpTskForm, IRPeriodForm {
    // Calls of all five interfaces go into one list in the order they arrive, so a test can
    // compare a whole sequence or look for a single entry.
    std::vector<std::string> calls;
    void SetPathToProgramFiles(const std::string& path) override { calls.push_back("path " + path); }
    // The unit is a character code, not a number: '2' is logged as "T 2".
    void SetTypeDrawTemperature(std::uint8_t unit) override { calls.push_back(std::string("T ") + char(unit)); }
    void SetTypeDrawPressure(std::uint8_t unit) override { calls.push_back(std::string("P ") + char(unit)); }
    // The two GetParameters overloads differ only in their argument; the logged texts keep apart
    // which one was called.
    void GetParameters(int DType) override { calls.push_back("scalar " + std::to_string(DType)); }
    void SetTypeVectors(int type) override { calls.push_back("vectors " + std::to_string(type)); }
    void GetParameters() override { calls.push_back("vector settings"); }
    void HideForm() override { calls.push_back("hide projections"); }
    void DisableTaskChoice() override { calls.push_back("task choice off"); }
    void SetSolidChoicesEnabled(bool enabled) override { calls.push_back(enabled ? "solid on" : "solid off"); }
    // Looks for the whole text, so "P 4" does not match a longer entry.
    bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

// One object plays all five dialogs, which is what keeps their calls in a common order. The set
// holds plain pointers, so the log must live as long as the window may call it.
TSolverForms FormsOf(TDialogLog& log) {
    TSolverForms forms;
    forms.ScalarForm = &log;
    forms.VectorForm = &log;
    forms.ProectionForm = &log;
    forms.TpTskForm = &log;
    forms.RPeriodForm = &log;
    return forms;
}

}  // namespace

// The dialogs are handed over between Create and Show because the start-up that runs on showing is
// what sends them their folder and units.
TEST_F(SolverWindowTest, StartUpGivesTheDialogsTheirFolderUnitsAndSolidChoices) {
    TDialogLog log;
    Create();
    form->SetForms(FormsOf(log));
    Show();
    EXPECT_TRUE(log.Has("path \\SolverParameters\\"));
    EXPECT_TRUE(log.Has("solid off"));
    // '2' and '4' are the default units, passed on although no settings file was written
    // beforehand.
    EXPECT_TRUE(log.Has("T 2"));
    EXPECT_TRUE(log.Has("P 4"));
    // The task choice is switched off only by loading a region, as the test of the unit change
    // shows.
    EXPECT_FALSE(log.Has("task choice off"));
}

// Without a region there is nothing to redraw, so the value changes and no dialog hears of it.
TEST_F(SolverWindowTest, AUnitWrittenBeforeAnyRegionIsOnlyStored) {
    TDialogLog log;
    Create();
    form->SetForms(FormsOf(log));
    form->SetTypeDrawTemperature('1');
    EXPECT_EQ(form->TypeDrawTemperature(), '1');
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(SolverWindowTest, AUnitChangeReachesTheRendererTheScalarDialogAndThePicture) {
    TDialogLog log;
    Create();
    form->SetForms(FormsOf(log));
    Show();
    form->Load(WriteRegion("a.lpd", 6, 6, 3));
    // Loading a region switches the task choice off and, with vectors as the first kind of
    // drawing, sends the vector dialog its settings.
    EXPECT_TRUE(log.Has("task choice off"));
    EXPECT_TRUE(log.Has("vectors 1"));
    EXPECT_TRUE(log.Has("vector settings"));
    // Drops the calls of start-up and loading, so the comparison below sees only those of the unit
    // change.
    log.calls.clear();
    // Set directly on the renderer, so the scalar dialog has to be asked for type 3: the number
    // turns up again in "scalar 3".
    form->GraphModul().SetDrawType(3);
    form->SetTypeDrawPressure('6');
    EXPECT_EQ(form->GraphSection()->TypeDrawPressure, '6');
    // Compares the full list, so an additional call or another order fails too.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"P 6", "scalar 3", "hide projections"}));
}

TEST_F(SolverWindowTest, TheNextPaintReappliesTheDialogSettingsWhenAsked) {
    TDialogLog log;
    Create();
    form->SetForms(FormsOf(log));
    Show();
    form->Load(WriteRegion("a.lpd", 6, 6, 3));
    log.calls.clear();
    // The flag asks for one repetition: the next paint sends the settings again and clears it.
    form->ParametersPaint = true;
    form->FormPaint();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"vectors 1", "vector settings"}));
    EXPECT_FALSE(form->ParametersPaint);
    log.calls.clear();
    // The kind of drawing decides which dialog is asked: type 1 led to the vector dialog above,
    // type 2 leads to the scalar one.
    form->GraphModul().SetDrawType(2);
    form->ParametersPaint = true;
    form->FormPaint();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"scalar 2"}));
}

TEST_F(SolverWindowTest, PropertiesStoreAndForwardToTheRenderer) {
    Open();
    form->Load(WriteRegion("a.lpd", 6, 6, 3));
    // Each value is different, so a setter that stored into a neighbouring property would show.
    form->SetDrawType(4);
    form->SetTypeComponent(27);
    form->SetTypeProection(30);
    EXPECT_EQ(form->DrawType(), 4);
    EXPECT_EQ(form->GraphModul().DrawType(), 4);
    EXPECT_EQ(form->GraphModul().TypeComponent(), 27);
    EXPECT_EQ(form->GraphModul().TypeProection(), 30);
    form->SetScalePalitraParameters(false, 0, 66);
    EXPECT_FALSE(form->GraphSection()->DrawScale);
    EXPECT_EQ(form->GraphSection()->AutoFirstScale, 0);
    EXPECT_EQ(form->GraphSection()->TypeScalePalitra, 66);
    // The first argument ends up in TypeOtrisovki and the last in MaxValue; the 13 is also what
    // the refused call below must leave unchanged.
    form->SetDrawParameters(13, 1, 20, 2.5, 280, 320);
    EXPECT_EQ(form->GraphSection()->TypeOtrisovki, 13);
    EXPECT_EQ(form->GraphSection()->MaxValue, 320);
    // Another task type: the renderer's setters do nothing.
    form->SetTypeTask(2);
    form->SetDrawParameters(12, 1, 20, 1, 0, 1);
    EXPECT_EQ(form->GraphSection()->TypeOtrisovki, 13);
}

// The display dialogs see the window only as their host; each setting they
// push reaches the renderer's setting of the same kind.
TEST_F(SolverWindowTest, AsDisplayHostTheWindowHandsEachSettingToTheRenderer) {
    Open();
    form->Load(WriteRegion("a.lpd", 6, 6, 3));
    // Going through the interface checks what the display dialogs can reach, without the rest of
    // the window.
    IDisplaySettingsHost& host = *form;
    // A reference to the live section, so each check sees the effect of the calls before it.
    const TGraphSection& g = *form->GraphSection();
    // The third argument arrives in Frequency_Y, the ninth in TypePalitra and the last in Color.
    // The next call fills the separate AddVector set and must leave these values alone.
    host.SetDrawVectorParameters(2, 3, 4, 1, 2, 2, 3, 7, 67, 1.5, 0.25, 2, 5, 0xABCDEF);
    host.SetAddDrawVectorParameters(6, 1, 1, 1, 2, 1, 1, 1, 63, 2, 0.1, 1, 2, 0);
    EXPECT_EQ(g.Vector.Frequency, 2);
    EXPECT_EQ(g.Vector.Frequency_Y, 4);
    EXPECT_EQ(g.Vector.TypePalitra, 67);
    EXPECT_EQ(g.Vector.Color, 0xABCDEFu);
    EXPECT_EQ(g.AddVector.Frequency, 6);
    EXPECT_EQ(g.AddVector.MinValue, 0.1);
    TVariablePairs pairs{};
    // Entry 3 is the maximum of the temperature; all others are zero. The second call sends 11 to
    // AddVector, and the 9 in Vector has to survive it.
    pairs[3] = 9;
    host.SetDrawVectorMinMaxParameters(pairs);
    pairs[3] = 11;
    host.SetAddDrawVectorMinMaxParameters(pairs);
    EXPECT_EQ(g.Vector.Variable[Temperature].Max, 9);
    EXPECT_EQ(g.AddVector.Variable[Temperature].Max, 11);
    host.SetDrawParameters2(true, 65, 2, 66, 3, 0xFF);
    EXPECT_TRUE(g.IndividualPalitra);
    EXPECT_EQ(g.IsolineTol, 3);
    // Only the first and the fifth flag are set, and they belong to AdditionalPole and
    // AdditionalPressure; a shifted argument would move one of them.
    host.SetAdditionalBoolParameters(true, false, false, false, true, false, false, false, false, false, false, false);
    EXPECT_TRUE(g.AdditionalPole);
    EXPECT_TRUE(g.AdditionalPressure);
    EXPECT_FALSE(g.AdditionalTemperature);
    // The first argument replaces the AddVector frequency of 6 set earlier by 3, so the two
    // setters share that field and the later call wins.
    host.SetAdditionalRealParameters(3, 0.2, 4, 10, 0.1, 500, 1, 2, 3, 4, 0.5, 0.6, 0.7);
    EXPECT_EQ(g.AddVector.Frequency, 3);
    EXPECT_EQ(g.AddPressureStep, 500);
    EXPECT_EQ(g.AddAxisZStep, 0.7);
    host.SetAdditionalIsolineParameters(AddPressure, 2, 2, 64, 0x00FF00, 9e4, 1.1e5);
    EXPECT_EQ(g.AddIsoline[AddPressure].IsolineColor, 0x00FF00u);
    EXPECT_EQ(g.AddIsoline[AddPressure].IsolinePalitra_MaxValue, 1.1e5);
    host.SetColorWallParameters(2, 3, 2, 0x123456);
    EXPECT_EQ(g.TypeDrawSolidWall, 3);
    EXPECT_EQ(g.ColorSolidWall, 0x123456u);
    // Cleared first, so that the true found afterwards can only come from the call.
    form->ParametersPaint = false;
    host.SetParametersPaint(true);
    EXPECT_TRUE(form->ParametersPaint);
}

// A viewed file may hold just some of the quantities, and the window offers only those named in
// DrawParLoad.
TEST_F(SolverWindowTest, AViewOnlyFileEnablesOnlyTheQuantitiesItHolds) {
    Open();
    form->Load(WriteRegion("a.lpd", 6, 6, 3));
    form->RegimeOnlyView = true;
    // Clears every flag before setting the temperature alone. All this must be in place before
    // SetLoaded, which brings the controls into line with it.
    form->DrawParLoad = DrawFlags{};
    form->DrawParLoad.Temp = true;
    form->SetLoaded(true);
    // With the temperature alone, labels 2 and 5 remain out of the seven; the number is printed
    // when one is wrong.
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(form->Wanted(form->Label(n)), n == 2 || n == 5) << n;
    // Button 15 is Start: a file opened for viewing cannot be calculated.
    for (int n : {15, 16, 17}) EXPECT_TRUE(form->ToolButton(n)->isHidden()) << n;
    // A viewed file is not reloaded as a calculation file.
    EXPECT_FALSE(form->MenuItem("N28")->isEnabled());
    EXPECT_FALSE(form->ToolButton(27)->isEnabled());
    // Written false again, the start screen does not come back.
    form->SetLoaded(false);
    EXPECT_TRUE(form->Label(18)->isHidden());
    EXPECT_TRUE(form->GroupBox2->isHidden());
}

TEST_F(SolverWindowTest, TheWholeSectionFitsThePicture) {
    Open();
    form->Load(WriteRegion("a.lpd", 40, 20, 1));
    form->FitWholeRegion();
    const TGraphSection* g = form->GraphSection();
    // Whole pixels per cell, rounded down so that both directions fit, and kept between 1 and 25.
    // For 40 x 20 cells in a picture of 800 x 300 this gives min(20, 15) = 15.
    const int expected = std::clamp(std::min(form->PaintBoxWidth() / g->NumX, form->PaintBoxHeight() / g->NumY), 1, 25);
    EXPECT_EQ(g->NumX, 40);
    EXPECT_EQ(g->Coeffitiont, expected);
    EXPECT_EQ(form->StatusText(6), std::to_string(expected));
    EXPECT_EQ(g->DrawX, 0);
    // So few cells would get far more than 25 pixels each, so the upper limit applies, in the
    // picture and in the status bar.
    form->ZoomToCellRange(3, 3, 4, 4);
    EXPECT_EQ(g->Coeffitiont, 25);
    EXPECT_EQ(form->StatusText(6), "25");
}

// N56 leaves only the temperature to be calculated and N57 undoes it; both act on the region
// itself, so one must be loaded first.
TEST_F(SolverWindowTest, VelocityComputationCanBeSwitchedOffAndOnAgain) {
    Open();
    form->Load(WriteRegion("a.lpd", 6, 6, 1));
    form->MenuItem("N56")->trigger();
    EXPECT_TRUE(RegionCell->TemperatureOnlyCalculation);
    form->MenuItem("N57")->trigger();
    EXPECT_FALSE(RegionCell->TemperatureOnlyCalculation);
}
