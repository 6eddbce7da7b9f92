/*
 * Starts the Qt application, initialises and shows the coupled pendulums' window, then runs the
 * event loop.
 */
#include "mechanics/coupled/CoupledForm.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Quorvane Два маятника с пружиной");
    mechanics::coupled::TForm1 form;
    form.Initialise();
    form.show();
    return app.exec();
}
