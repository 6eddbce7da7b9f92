// The vibrating string.
#include "fields1d/window/StringForm.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Колебание струны");
    calstring::TForm1 form;
    form.Initialise();
    form.show();
    form.OperationForm->move(form.x() + form.width() + 20, form.y());
    form.OperationForm->show();
    return app.exec();
}
