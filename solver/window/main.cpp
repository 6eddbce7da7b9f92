// The gas-dynamics solver: the main window first, then the windows that
// serve it, each handed to the main window before the message loop starts.
#include "platform/qt/QtPlatform.h"
#include "solver/dialogs/DisplayDialogs.h"
#include "solver/dialogs/FieldDialogs.h"
#include "solver/dialogs/SmallDialogs.h"
#include "solver/window/Unit1.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Quorvane Газодинамический симулятор Solver");
    solver::TForm1 Form1;
    Form1.Initialise();
    solver::TSolverForms forms;
    // The display dialogs, hosted by the main window, in the program's order.
    solver::TScalarForm ScalarForm(Form1);
    solver::TVectorForm VectorForm(Form1);
    solver::TIsolineParForm IsolineParForm;
    ScalarForm.SetSubForms(&IsolineParForm, &VectorForm);
    VectorForm.SetOverlayTarget(&ScalarForm);
    forms.ScalarForm = &ScalarForm;
    forms.VectorForm = &VectorForm;
    solver::TSmallDialogs smallDialogs;
    smallDialogs.HandTo(forms);
    solver::TSaveFieldForm SaveFieldForm(Form1);
    solver::TFieldDvigForm FieldDvigForm;
    forms.SaveFieldForm = &SaveFieldForm;
    forms.FieldDvigForm = &FieldDvigForm;
    Form1.SetForms(forms);
    Form1.show();
    return app.exec();
}
