// Main of the widget tests: an offscreen application with a fixed locale,
// and message boxes that never block (a test captures them to look).
// Every test must leave the application as it found it: no window or dialog
// of its own still there (the program-wide ones aside), no answer still
// waiting for a dialog; one that does fails the run, named, and what it
// left is hidden and its answers cancelled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/qt/QtPlatform.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/TestSupport.h"

namespace {

class LeftBehind final : public ::testing::EmptyTestEventListener {
public:
    bool Found() const { return found_; }

private:
    void OnTestStart(const ::testing::TestInfo&) override {
        before_.clear();
        for (QWidget* w : QApplication::topLevelWidgets()) before_.emplace_back(w);
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        const std::string name = std::string(test.test_suite_name()) + "." + test.name();
        if (const int waiting = testsupport::CancelModalAnswers()) {
            std::fprintf(stderr, "%s: %d answer(s) still waiting for a dialog that never came\n", name.c_str(),
                         waiting);
            found_ = true;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (Before(w) || w->windowType() == Qt::Desktop || w->property(platform::kProgramWideWindow).toBool())
                continue;
            std::fprintf(stderr, "%s: left a window behind: %s \"%s\" (%s)\n", name.c_str(),
                         w->metaObject()->className(), qPrintable(w->windowTitle()),
                         qPrintable(w->objectName()));
            found_ = true;
            w->hide();
        }
    }
    bool Before(QWidget* w) const {
        for (const QPointer<QWidget>& b : before_)
            if (b == w) return true;
        return false;
    }
    std::vector<QPointer<QWidget>> before_;
    bool found_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::Application app(argc, argv, "Quorvane test");
    testsupport::MessageCapture unattended;
    auto* leftBehind = new LeftBehind;
    ::testing::UnitTest::GetInstance()->listeners().Append(leftBehind);
    const int result = RUN_ALL_TESTS();
    return result != 0 || leftBehind->Found() ? 1 : 0;
}
