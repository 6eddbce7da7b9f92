// The chain of masses and springs.
#include "mechanics/oscivel-chain/window/ChainForm.h"
#include "mechanics/oscivel-chain/window/ChainPlotWindows.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPlacement.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Quorvane");
    chain::TChainPlotWindows plots;
    chain::TForm1 form(plots);
    // The form's constructor already needs the plot factory, so the factory gets its owner
    // afterwards, before the form is initialised or shown.
    plots.Owner = &form;
    form.Initialise();
    form.show();
    platform::ShowBeside(*form.OperationForm, form);
    return app.exec();
}
