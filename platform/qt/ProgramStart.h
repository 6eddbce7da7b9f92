#pragma once
// The start of a program built of one main window and the windows that
// serve it: the application, the main window made by the program (a
// variant's window in place of the family's), created in two steps so that
// its overrides take part, then the serving windows, each handed to the
// main window before it is shown and the message loop starts. The serving
// windows go before the main window, in reverse order of their making.
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/QtPlatform.h"

namespace platform {

// TMain: a window with Initialise() and show(); TWindows: made from the
// main window and `extra`, it makes the serving windows and hands them over.
template <class TWindows, class TMain, class... TExtra>
int RunProgram(int& argc, char** argv, const std::string& title,
               const std::function<std::unique_ptr<TMain>()>& makeMainWindow, TExtra&&... extra) {
    Application app(argc, argv, title);
    const std::unique_ptr<TMain> main = makeMainWindow();
    main->Initialise();
    TWindows windows(*main, std::forward<TExtra>(extra)...);
    main->show();
    return app.exec();
}

}  // namespace platform
