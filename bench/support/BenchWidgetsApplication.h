#pragma once
// The application object the window benchmarks need (widgets), made once,
// offscreen unless the platform is chosen already.
#include <QApplication>

#include <cstdlib>

namespace benchsupport {

inline void EnsureWidgetsApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    (void)app;
}

}  // namespace benchsupport
