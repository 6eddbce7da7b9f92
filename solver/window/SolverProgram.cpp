#include "solver/window/SolverProgram.h"

#include "platform/qt/QtPlatform.h"
#include "solver/dialogs/CalcDialogs.h"
#include "solver/dialogs/ConditionDialogs.h"
#include "solver/dialogs/DisplayDialogs.h"
#include "solver/dialogs/FieldDialogs.h"
#include "solver/dialogs/ParOtrisovForm.h"
#include "solver/dialogs/SmallDialogs.h"
#include "solver/dialogs/ViewDialogs.h"

namespace solver {

int RunSolverProgram(int& argc, char** argv, const std::string& title,
                     const std::function<std::unique_ptr<TForm1>()>& makeMainWindow) {
    platform::Application app(argc, argv, title);
    const std::unique_ptr<TForm1> main = makeMainWindow();
    TForm1& Form1 = *main;
    Form1.Initialise();
    TSolverForms forms;
    TProectionForm ProectionForm(Form1);
    TScanerForm ScanerForm(Form1);
    forms.ProectionForm = &ProectionForm;
    forms.ScanerForm = &ScanerForm;
    // The display dialogs, hosted by the main window, in the program's order.
    TScalarForm ScalarForm(Form1);
    TVectorForm VectorForm(Form1);
    TIsolineParForm IsolineParForm;
    ScalarForm.SetSubForms(&IsolineParForm, &VectorForm);
    VectorForm.SetOverlayTarget(&ScalarForm);
    forms.ScalarForm = &ScalarForm;
    forms.VectorForm = &VectorForm;
    TSmallDialogs smallDialogs;
    smallDialogs.HandTo(forms);
    TSaveFieldForm SaveFieldForm(Form1);
    TFieldDvigForm FieldDvigForm;
    forms.SaveFieldForm = &SaveFieldForm;
    forms.FieldDvigForm = &FieldDvigForm;
    TParOtrisovForm ParOtrisovForm(Form1, Form1);
    forms.ParOtrisovForm = &ParOtrisovForm;
    // Made for the editors' sake; the solver opens neither.
    TTpCellForm TpCellForm;
    TInletCondForm InletCondForm(Form1);
    TShowConstForm ShowConstForm(Form1);
    TTemperatureConstForm TemperatureConstForm(Form1);
    TParametersForm ParametersForm(Form1);
    TCalcParametersForm CalcParametersForm(Form1);
    forms.ShowConstForm = &ShowConstForm;
    forms.TemperatureConstForm = &TemperatureConstForm;
    forms.ParametersForm = &ParametersForm;
    forms.CalcParametersForm = &CalcParametersForm;
    Form1.SetForms(forms);
    Form1.show();
    return app.exec();
}

}  // namespace solver
