// The clip player: plays up to six picture series side by side.
#include "clipvue/MainForm.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Проигрыватель видеороликов");
    clipvue::TForm1 form;
    form.show();
    return app.exec();
}
