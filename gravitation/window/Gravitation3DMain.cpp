// The 3-D gravitational simulator.
#include "gravitation/window/Form3D.h"
#include "platform/qt/QtPlatform.h"

// Builds, fills and shows the main window; the application object comes first, since Qt needs it
// before any widget.
int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Гравитационный симулятор 3D");
    grav3d::TForm1 form;
    form.Initialise();
    form.show();
    form.ShowStartPanel();
    return app.exec();
}
