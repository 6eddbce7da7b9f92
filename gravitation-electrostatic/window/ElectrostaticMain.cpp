// The electrostatic simulator of point charges in the plane.
#include "gravitation-electrostatic/window/ChargeForm.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Электростатический симулятор");
    electrostatic::TForm1 form;
    form.Initialise();
    form.show();
    form.ShowStartPanel();
    return app.exec();
}
