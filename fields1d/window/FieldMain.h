#pragma once
// The start of either program: the main window, then its start panel beside it.
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPlacement.h"

namespace fields1d {

template <class Form>
int RunFieldProgram(int argc, char** argv, const char* title) {
    platform::Application app(argc, argv, title);
    Form form;
    form.Initialise();
    form.show();
    // It follows the main window when that moves to make room for graphs.
    platform::OpenBeside(*form.OperationForm, form);
    platform::ShowBeside(*form.OperationForm, form);
    return app.exec();
}

}  // namespace fields1d
