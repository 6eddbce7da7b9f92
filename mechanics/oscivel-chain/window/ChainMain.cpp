// The chain of masses and springs.
#include "mechanics/oscivel-chain/window/ChainForm.h"
#include "mechanics/oscivel-chain/window/ChainPlotWindows.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Quorvane");
    chain::TChainPlotWindows plots;
    chain::TForm1 form(plots);
    form.Initialise();
    form.show();
    form.OperationForm->move(form.x() + form.width() + 20, form.y());
    form.OperationForm->show();
    return app.exec();
}
