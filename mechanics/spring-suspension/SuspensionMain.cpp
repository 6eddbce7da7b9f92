/*
 * Opens the window of the pendulum on a spring and runs its event loop.
 */
#include "mechanics/spring-suspension/SuspensionForm.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Quorvane Маятник с пружинным подвесом");
    mechanics::suspension::TForm1 form;
    form.Initialise();
    form.show();
    return app.exec();
}
