// Main of the widget tests: an offscreen application with a fixed locale,
// and message boxes that never block (a test captures them to look).
#include <gtest/gtest.h>

#include <QLocale>
#include <cstdlib>

#include "platform/qt/QtPlatform.h"
#include "tests/support/TestSupport.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::Application app(argc, argv, "Quorvane test");
    testsupport::MessageCapture unattended;
    return RUN_ALL_TESTS();
}
