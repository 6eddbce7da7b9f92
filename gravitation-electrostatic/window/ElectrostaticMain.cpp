// The electrostatic simulator of point charges in the plane.
#include "gravitation-electrostatic/window/ChargeForm.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Электростатический симулятор");
    electrostatic::TForm1 form;
    form.Initialise();
    form.show();
    form.OperatioForm->move(form.x() + form.width() - form.OperatioForm->width() - 60, form.y() + 120);
    form.OperatioForm->show();
    return app.exec();
}
