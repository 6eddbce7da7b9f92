/*
 * Builds the window, calls Initialise before it is shown, and runs the event loop until it ends.
 */
#include "mechanics/double-spring/DoubleSpringForm.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Quorvane Двойной пружинный маятник");
    mechanics::doublespring::TForm1 form;
    form.Initialise();
    form.show();
    return app.exec();
}
