// The plane gravitational simulator.
#include "gravitation-plane/window/PlaneForm.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    // Qt needs its application object before a widget is built, so app is declared before the
    // form.
    platform::Application app(argc, argv, "Гравитационный симулятор");
    gravplane::TForm1 form;
    form.Initialise();
    form.show();
    form.ShowStartPanel();
    return app.exec();
}
