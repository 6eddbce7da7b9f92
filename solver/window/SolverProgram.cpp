#include "solver/window/SolverProgram.h"

#include "platform/qt/QtPlatform.h"
#include "solver/dialogs/CalcDialogs.h"
#include "solver/dialogs/ConditionDialogs.h"
#include "solver/dialogs/DisplayDialogs.h"
#include "solver/dialogs/FieldDialogs.h"
#include "solver/dialogs/FileViewer.h"
#include "solver/dialogs/ParOtrisovForm.h"
#include "solver/dialogs/SettingsDialogs.h"
#include "solver/dialogs/SmallDialogs.h"
#include "solver/dialogs/SteadyState.h"
#include "solver/dialogs/ViewDialogs.h"
#include "solver/statistics/StatisticForms.h"
#include "solver/window/Unit1Graphs.h"

namespace solver {

std::unique_ptr<TVectorForm> TSolverProgramVariant::NewVectorForm(TForm1& host) const {
    return std::make_unique<TVectorForm>(host);
}

std::unique_ptr<TManagerUstanovlForm> TSolverProgramVariant::NewManagerUstanovlForm(TForm1& host,
                                                                                    QWidget& charts) const {
    return std::make_unique<TManagerUstanovlForm>(host, charts);
}

int RunSolverProgram(int& argc, char** argv, const std::string& title,
                     const std::function<std::unique_ptr<TForm1>()>& makeMainWindow, TSolverProgramVariant* variant) {
    TSolverProgramVariant gas;
    TSolverProgramVariant& program = variant ? *variant : gas;
    platform::Application app(argc, argv, title);
    const std::unique_ptr<TForm1> main = makeMainWindow();
    TForm1& Form1 = *main;
    Form1.Initialise();
    TSolverForms forms;
    // The windows, hosted by the main window, in the program's order.
    TProectionForm ProectionForm(Form1);
    TScalarForm ScalarForm(Form1);
    TScanerForm ScanerForm(Form1, program.ScanerLines());
    const std::unique_ptr<TVectorForm> vectorForm = program.NewVectorForm(Form1);
    TVectorForm& VectorForm = *vectorForm;
    TShowConstForm ShowConstForm(Form1);
    TShowUstanovlForm ShowUstanovlForm;
    TRPeriodForm RPeriodForm(Form1, &Form1);
    TAutoSaveForm AutoSaveForm(Form1);
    TAutoLoadForm AutoLoadForm(Form1);
    TLocStatisticForm LocStatisticForm(Form1, &Form1);
    RPeriodForm.SetLocStatisticForm(&LocStatisticForm);
    // The first statistics window and its dialog come with the manager.
    TStatisticManagerForm StatisticManagerForm(Form1, &Form1, &Form1);
    TTemperatureConstForm TemperatureConstForm(Form1);
    TParOtrisovForm ParOtrisovForm(Form1, Form1);
    // Made for the editors' sake; the solver opens neither.
    TTpCellForm TpCellForm;
    TInletCondForm InletCondForm(Form1);
    TSmallDialogs smallDialogs;
    TUstParForm UstParForm(Form1);
    const std::unique_ptr<TManagerUstanovlForm> managerForm = program.NewManagerUstanovlForm(Form1, ShowUstanovlForm);
    TManagerUstanovlForm& ManagerUstanovlForm = *managerForm;
    TSaveFieldForm SaveFieldForm(Form1);
    TFieldDvigForm FieldDvigForm;
    TParametersForm ParametersForm(Form1);
    TCalcParametersForm CalcParametersForm(Form1);
    TVisStatParForm VisStatParForm(Form1, &Form1);
    TOveragingForm OveragingForm(Form1);
    TIsolineParForm IsolineParForm;
    Form1.CreateRegionViews();
    TListFileViewForm ListFileViewForm(Form1, &Form1);
    StatisticManagerForm.ShowSavedNames = [&forms](const std::vector<std::string>& lines) {
        if (!forms.InformationForm || !forms.InformationForm->Dialog()) return;
        forms.InformationForm->SetLines(lines);
        forms.InformationForm->Dialog()->exec();
    };
    ScalarForm.SetSubForms(&IsolineParForm, &VectorForm);
    VectorForm.SetOverlayTarget(&ScalarForm);
    forms.ProectionForm = &ProectionForm;
    forms.ScalarForm = &ScalarForm;
    forms.ScanerForm = &ScanerForm;
    forms.VectorForm = &VectorForm;
    forms.ShowConstForm = &ShowConstForm;
    forms.TemperatureConstForm = &TemperatureConstForm;
    forms.ParOtrisovForm = &ParOtrisovForm;
    smallDialogs.HandTo(forms);
    forms.SaveFieldForm = &SaveFieldForm;
    forms.FieldDvigForm = &FieldDvigForm;
    forms.ParametersForm = &ParametersForm;
    forms.CalcParametersForm = &CalcParametersForm;
    forms.RPeriodForm = &RPeriodForm;
    forms.StatisticManagerForm = &StatisticManagerForm;
    forms.VisStatParForm = &VisStatParForm;
    forms.ShowUstanovlForm = &ShowUstanovlForm;
    forms.AutoSaveForm = &AutoSaveForm;
    forms.AutoLoadForm = &AutoLoadForm;
    forms.UstParForm = &UstParForm;
    forms.ManagerUstanovlForm = &ManagerUstanovlForm;
    forms.OveragingForm = &OveragingForm;
    forms.ListFileViewForm = &ListFileViewForm;
    TForm1GraphHost graphHost(Form1);
    TGraphWindows GraphWindows(graphHost, Form1.MakeGraphSource());
    // The run loop's statistics refresh starts the manager's staggered one.
    GraphWindows.StatisticsRefresh = [&StatisticManagerForm] { StatisticManagerForm.Refresh(); };
    GraphWindows.ProbeFeed = [&Form1](int NumberStep, Extended t) { Form1.FeedProbeWindows(NumberStep, t); };
    forms.GraphWindows = &GraphWindows;
    program.AdjustForms(Form1, forms);
    Form1.SetForms(forms);
    Form1.show();
    return app.exec();
}

}  // namespace solver
