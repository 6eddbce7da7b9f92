/*
 * Starts the Qt application, initialises and shows the ball window, then runs the event loop.
 */
#include "mechanics/ball/BallForm.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Quorvane Мячик");
    mechanics::ball::TForm1 form;
    form.Initialise();
    form.show();
    return app.exec();
}
