/*
 * Opens the pendulum's main window and runs the event loop until exit.
 */
#include "mechanics/simple/SimpleForm.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Quorvane Маятник");
    mechanics::simple::TForm1 form;
    form.Initialise();
    form.show();
    return app.exec();
}
