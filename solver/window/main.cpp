// The gas-dynamics solver: the main window first, then the windows that
// serve it, each handed to the main window before the message loop starts.
#include "platform/qt/QtPlatform.h"
#include "solver/dialogs/FieldDialogs.h"
#include "solver/dialogs/SmallDialogs.h"
#include "solver/window/Unit1.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Quorvane Газодинамический симулятор Solver");
    solver::TForm1 Form1;
    Form1.Initialise();
    solver::TSolverForms forms;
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
