#pragma once
// The application object the drawing benchmarks need for text, made once,
// offscreen unless the platform is chosen already.
#include <QGuiApplication>

#include <cstdlib>

namespace benchsupport {

inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

}  // namespace benchsupport
