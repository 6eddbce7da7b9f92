/*
 * Starts the application object before the form, since Qt widgets need one, then runs the event
 * loop.
 */
#include "mechanics/two-springs/TwoSpringsForm.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Quorvane Маятник с двумя пружинами");
    mechanics::twosprings::TForm1 form;
    form.Initialise();
    form.show();
    return app.exec();
}
