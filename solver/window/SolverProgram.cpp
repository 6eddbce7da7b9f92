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

struct TSolverProgramWindows::TWindows {
    std::unique_ptr<TProectionForm> ProectionForm;
    std::unique_ptr<TScalarForm> ScalarForm;
    std::unique_ptr<TScanerForm> ScanerForm;
    std::unique_ptr<TVectorForm> VectorForm;
    std::unique_ptr<TShowConstForm> ShowConstForm;
    std::unique_ptr<TShowUstanovlForm> ShowUstanovlForm;
    std::unique_ptr<TRPeriodForm> RPeriodForm;
    std::unique_ptr<TAutoSaveForm> AutoSaveForm;
    std::unique_ptr<TAutoLoadForm> AutoLoadForm;
    std::unique_ptr<TLocStatisticForm> LocStatisticForm;
    std::unique_ptr<TStatisticManagerForm> StatisticManagerForm;
    std::unique_ptr<TTemperatureConstForm> TemperatureConstForm;
    std::unique_ptr<TParOtrisovForm> ParOtrisovForm;
    std::unique_ptr<TTpCellForm> TpCellForm;
    std::unique_ptr<TInletCondForm> InletCondForm;
    std::unique_ptr<TSmallDialogs> SmallDialogs;
    std::unique_ptr<TUstParForm> UstParForm;
    std::unique_ptr<TManagerUstanovlForm> ManagerUstanovlForm;
    std::unique_ptr<TSaveFieldForm> SaveFieldForm;
    std::unique_ptr<TFieldDvigForm> FieldDvigForm;
    std::unique_ptr<TParametersForm> ParametersForm;
    std::unique_ptr<TCalcParametersForm> CalcParametersForm;
    std::unique_ptr<TVisStatParForm> VisStatParForm;
    std::unique_ptr<TOveragingForm> OveragingForm;
    std::unique_ptr<TIsolineParForm> IsolineParForm;
    std::unique_ptr<TListFileViewForm> ListFileViewForm;
    std::unique_ptr<TForm1GraphHost> GraphHost;
    std::unique_ptr<TGraphWindows> GraphWindows;
    TSolverForms forms;
};

TSolverProgramWindows::TSolverProgramWindows(TForm1& Form1, TSolverProgramVariant& program)
    : windows_(std::make_unique<TWindows>()) {
    TWindows& w = *windows_;
    TSolverForms& forms = w.forms;
    // The windows, hosted by the main window, in the program's order.
    w.ProectionForm = std::make_unique<TProectionForm>(Form1);
    w.ScalarForm = std::make_unique<TScalarForm>(Form1);
    w.ScanerForm = std::make_unique<TScanerForm>(Form1, program.ScanerLines());
    w.VectorForm = program.NewVectorForm(Form1);
    w.ShowConstForm = std::make_unique<TShowConstForm>(Form1);
    w.ShowUstanovlForm = std::make_unique<TShowUstanovlForm>();
    w.RPeriodForm = std::make_unique<TRPeriodForm>(Form1, &Form1);
    w.AutoSaveForm = std::make_unique<TAutoSaveForm>(Form1);
    w.AutoLoadForm = std::make_unique<TAutoLoadForm>(Form1);
    w.LocStatisticForm = std::make_unique<TLocStatisticForm>(Form1, &Form1);
    w.RPeriodForm->SetLocStatisticForm(w.LocStatisticForm.get());
    // The first statistics window and its dialog come with the manager.
    w.StatisticManagerForm = std::make_unique<TStatisticManagerForm>(Form1, &Form1, &Form1);
    w.TemperatureConstForm = std::make_unique<TTemperatureConstForm>(Form1);
    w.ParOtrisovForm = std::make_unique<TParOtrisovForm>(Form1, Form1);
    // Made for the editors' sake; the solver opens neither.
    w.TpCellForm = std::make_unique<TTpCellForm>();
    w.InletCondForm = std::make_unique<TInletCondForm>(Form1);
    w.SmallDialogs = std::make_unique<TSmallDialogs>();
    w.UstParForm = std::make_unique<TUstParForm>(Form1);
    w.ManagerUstanovlForm = program.NewManagerUstanovlForm(Form1, *w.ShowUstanovlForm);
    w.SaveFieldForm = std::make_unique<TSaveFieldForm>(Form1);
    w.FieldDvigForm = std::make_unique<TFieldDvigForm>();
    w.ParametersForm = std::make_unique<TParametersForm>(Form1);
    w.CalcParametersForm = std::make_unique<TCalcParametersForm>(Form1);
    w.VisStatParForm = std::make_unique<TVisStatParForm>(Form1, &Form1);
    w.OveragingForm = std::make_unique<TOveragingForm>(Form1);
    w.IsolineParForm = std::make_unique<TIsolineParForm>();
    Form1.CreateRegionViews();
    w.ListFileViewForm = std::make_unique<TListFileViewForm>(Form1, &Form1);
    w.StatisticManagerForm->ShowSavedNames = [&forms](const std::vector<std::string>& lines) {
        if (!forms.InformationForm || !forms.InformationForm->Dialog()) return;
        forms.InformationForm->SetLines(lines);
        forms.InformationForm->Dialog()->exec();
    };
    w.ScalarForm->SetSubForms(w.IsolineParForm.get(), w.VectorForm.get());
    w.VectorForm->SetOverlayTarget(w.ScalarForm.get());
    forms.ProectionForm = w.ProectionForm.get();
    forms.ScalarForm = w.ScalarForm.get();
    forms.ScanerForm = w.ScanerForm.get();
    forms.VectorForm = w.VectorForm.get();
    forms.ShowConstForm = w.ShowConstForm.get();
    forms.TemperatureConstForm = w.TemperatureConstForm.get();
    forms.ParOtrisovForm = w.ParOtrisovForm.get();
    w.SmallDialogs->HandTo(forms);
    forms.SaveFieldForm = w.SaveFieldForm.get();
    forms.FieldDvigForm = w.FieldDvigForm.get();
    forms.ParametersForm = w.ParametersForm.get();
    forms.CalcParametersForm = w.CalcParametersForm.get();
    forms.RPeriodForm = w.RPeriodForm.get();
    forms.StatisticManagerForm = w.StatisticManagerForm.get();
    forms.VisStatParForm = w.VisStatParForm.get();
    forms.ShowUstanovlForm = w.ShowUstanovlForm.get();
    forms.AutoSaveForm = w.AutoSaveForm.get();
    forms.AutoLoadForm = w.AutoLoadForm.get();
    forms.UstParForm = w.UstParForm.get();
    forms.ManagerUstanovlForm = w.ManagerUstanovlForm.get();
    forms.OveragingForm = w.OveragingForm.get();
    forms.ListFileViewForm = w.ListFileViewForm.get();
    w.GraphHost = std::make_unique<TForm1GraphHost>(Form1);
    w.GraphWindows = std::make_unique<TGraphWindows>(*w.GraphHost, Form1.MakeGraphSource());
    // The run loop's statistics refresh starts the manager's staggered one.
    TStatisticManagerForm& manager = *w.StatisticManagerForm;
    w.GraphWindows->StatisticsRefresh = [&manager] { manager.Refresh(); };
    w.GraphWindows->ProbeFeed = [&Form1](int NumberStep, Extended t) { Form1.FeedProbeWindows(NumberStep, t); };
    forms.GraphWindows = w.GraphWindows.get();
    program.AdjustForms(Form1, forms);
    Form1.SetForms(forms);
}

TSolverProgramWindows::~TSolverProgramWindows() = default;

const TSolverForms& TSolverProgramWindows::Forms() const { return windows_->forms; }

int RunSolverProgram(int& argc, char** argv, const std::string& title,
                     const std::function<std::unique_ptr<TForm1>()>& makeMainWindow, TSolverProgramVariant* variant) {
    TSolverProgramVariant gas;
    TSolverProgramVariant& program = variant ? *variant : gas;
    platform::Application app(argc, argv, title);
    const std::unique_ptr<TForm1> main = makeMainWindow();
    main->Initialise();
    const TSolverProgramWindows windows(*main, program);
    main->show();
    return app.exec();
}

}  // namespace solver
