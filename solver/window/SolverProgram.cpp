/*
 * Builds the windows of a solver program around one main window, links them to each other and runs
 * the program. A variant object can supply two of the windows, the scanner's line count and a last
 * change to the table of window pointers. The windows are made first, then linked in the
 * constructor body, and the table goes to the main window as the final step, when the windows
 * entered in it exist. Some callbacks keep references to the main window and to this set of
 * windows, so both must stay in place while the callbacks can run.
 */
#include "solver/window/SolverProgram.h"

#include "platform/qt/ProgramStart.h"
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

// The caller owns the result. An override must not return null, because the windows' constructor
// dereferences it at once.
std::unique_ptr<TVectorForm> TSolverProgramVariant::NewVectorForm(TForm1& host) const {
    return std::make_unique<TVectorForm>(host);
}

// The constructor below passes its ShowUstanovlForm as `charts`, so that window has to be built
// before this call.
std::unique_ptr<TManagerUstanovlForm> TSolverProgramVariant::NewManagerUstanovlForm(TForm1& host,
                                                                                    QWidget& charts) const {
    return std::make_unique<TManagerUstanovlForm>(host, charts);
}

namespace {
// The main window with its 3-D views made, which come before the viewer.
TForm1& WithRegionViews(TForm1& form) {
    // Returning the same form lets this call stand as a constructor argument, which places the
    // making of the views just before the viewer in the member sequence.
    form.CreateRegionViews();
    return form;
}
}  // namespace

// The windows, hosted by the main window, in the program's order; members
// are destroyed in reverse, as the program's locals were.
struct TSolverProgramWindows::TWindows {
    // Members are built in the order they are declared below, whatever the order of this list. The
    // manager takes ShowUstanovlForm and GraphWindows takes graphHost, both declared earlier;
    // moving either declaration down would hand over an object not yet built.
    TWindows(TForm1& Form1, TSolverProgramVariant& program)
        : ProectionForm(Form1),
          ScalarForm(Form1),
          ScanerForm(Form1, program.ScanerLines()),
          vectorForm(program.NewVectorForm(Form1)),
          ShowConstForm(Form1),
          RPeriodForm(Form1, &Form1),
          AutoSaveForm(Form1),
          AutoLoadForm(Form1),
          LocStatisticForm(Form1, &Form1),
          StatisticManagerForm(Form1, &Form1, &Form1),
          TemperatureConstForm(Form1),
          ParOtrisovForm(Form1, Form1),
          InletCondForm(Form1),
          UstParForm(Form1),
          managerForm(program.NewManagerUstanovlForm(Form1, ShowUstanovlForm)),
          SaveFieldForm(Form1),
          ParametersForm(Form1),
          CalcParametersForm(Form1),
          VisStatParForm(Form1, &Form1),
          OveragingForm(Form1),
          ListFileViewForm(WithRegionViews(Form1), &Form1),
          graphHost(Form1),
          GraphWindows(graphHost, Form1.MakeGraphSource()) {
        TVectorForm& VectorForm = *vectorForm;
        // LocStatisticForm is declared after RPeriodForm, so the pointer can be given only here,
        // once both are built.
        RPeriodForm.SetLocStatisticForm(&LocStatisticForm);
        // The table is read when the callback runs, not now, so a later change to InformationForm
        // in it takes effect. Without that form or its dialog the call does nothing. The lines are
        // set before exec, which returns only after the dialog closes.
        StatisticManagerForm.ShowSavedNames = [this](const std::vector<std::string>& lines) {
            if (!forms.InformationForm || !forms.InformationForm->Dialog()) return;
            forms.InformationForm->SetLines(lines);
            forms.InformationForm->Dialog()->exec();
        };
        // The scalar and vector forms refer to each other, so neither could get its partner in its
        // own constructor.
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
        // The table gets a bare pointer; managerForm keeps the ownership.
        forms.ManagerUstanovlForm = managerForm.get();
        forms.OveragingForm = &OveragingForm;
        forms.ListFileViewForm = &ListFileViewForm;
        // The run loop's statistics refresh starts the manager's staggered one.
        GraphWindows.StatisticsRefresh = [this] { StatisticManagerForm.Refresh(); };
        // Form1 is captured by reference, so the main window has to outlive GraphWindows.
        GraphWindows.ProbeFeed = [&Form1](int NumberStep, Extended t) { Form1.FeedProbeWindows(NumberStep, t); };
        forms.GraphWindows = &GraphWindows;
        // The variant sees a filled table and may change it. This has to come before SetForms so
        // that its changes are in what the main window receives.
        program.AdjustForms(Form1, forms);
        Form1.SetForms(forms);
    }

    // Declared first, the table is destroyed last, after the windows whose callbacks read it.
    TSolverForms forms;
    TProectionForm ProectionForm;
    TScalarForm ScalarForm;
    TScanerForm ScanerForm;
    // Held by pointer because a variant may return a derived form.
    std::unique_ptr<TVectorForm> vectorForm;
    TShowConstForm ShowConstForm;
    TShowUstanovlForm ShowUstanovlForm;
    TRPeriodForm RPeriodForm;
    TAutoSaveForm AutoSaveForm;
    TAutoLoadForm AutoLoadForm;
    TLocStatisticForm LocStatisticForm;
    // The first statistics window and its dialog come with the manager.
    TStatisticManagerForm StatisticManagerForm;
    TTemperatureConstForm TemperatureConstForm;
    TParOtrisovForm ParOtrisovForm;
    // Made for the editors' sake; the solver opens neither.
    TTpCellForm TpCellForm;
    TInletCondForm InletCondForm;
    TSmallDialogs smallDialogs;
    TUstParForm UstParForm;
    std::unique_ptr<TManagerUstanovlForm> managerForm;
    TSaveFieldForm SaveFieldForm;
    TFieldDvigForm FieldDvigForm;
    TParametersForm ParametersForm;
    TCalcParametersForm CalcParametersForm;
    TVisStatParForm VisStatParForm;
    TOveragingForm OveragingForm;
    TIsolineParForm IsolineParForm;
    TListFileViewForm ListFileViewForm;
    TForm1GraphHost graphHost;
    TGraphWindows GraphWindows;
};

TSolverProgramWindows::TSolverProgramWindows(TForm1& form, TSolverProgramVariant* variant)
    : windows_(std::make_unique<TWindows>(form, variant ? *variant : gas_)) {}

// Defined here because the unique_ptr needs the full TWindows type to delete it, and the header
// only declares that type.
TSolverProgramWindows::~TSolverProgramWindows() = default;

int RunSolverProgram(int& argc, char** argv, const std::string& title,
                     const std::function<std::unique_ptr<TForm1>()>& makeMainWindow, TSolverProgramVariant* variant) {
    return platform::RunProgram<TSolverProgramWindows>(argc, argv, title, makeMainWindow, variant);
}

}  // namespace solver
