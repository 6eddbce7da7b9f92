#pragma once
// Start-up of a main window in the window tests: initialised, shown and
// painted once, so that the start-up model exists.
#include <gtest/gtest.h>

#include <QApplication>

namespace fields1dtest {

template <class Form>
void StartUp(Form& f) {
    f.Initialise();
    f.resize(679, 621);
    f.show();
    f.repaint();
    QApplication::processEvents();
    ASSERT_FALSE(f.FirstPaint);
}

}  // namespace fields1dtest
