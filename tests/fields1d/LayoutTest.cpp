// Every window of the string and the rod as the user sees it: each text
// shown whole and no control laid over another, in the main window with
// each kind of end condition, the start panel, every dialog its buttons ask
// for (looked at before it is cancelled), the probe graph, both history
// windows with the 3-D window's own tools, and every window made at start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <optional>

#include "fields1d/window/RodForm.h"
#include "fields1d/window/StringForm.h"
#include "platform/qt/WindowPlacement.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowTexts.h"

namespace {

template <class Form>
class FieldLayoutTest : public testsupport::TempFolderTest {
protected:
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->hide();
        TempFolderTest::TearDown();
    }
    // Each tool button of `window` pressed in turn (a run is not started:
    // its loop would hold the test), the windows looked at after each.
    void EveryButton(QWidget& window, const std::string& where) {
        for (QToolButton* b : window.findChildren<QToolButton*>()) {
            if (!b->isEnabled() || !b->isVisibleTo(&window) || b->toolTip() == QStringLiteral("Запустить расчет"))
                continue;
            current = where + " " + b->objectName().toStdString();
            b->click();
            QApplication::processEvents();
            layout.CheckOpenWindows(current);
        }
    }

    testsupport::MessageCapture messages;
    testsupport::LayoutChecker layout;
    std::string current = "start";
};

using Programs = ::testing::Types<calstring::TForm1, calrod::TForm1>;
TYPED_TEST_SUITE(FieldLayoutTest, Programs);

TYPED_TEST(FieldLayoutTest, EveryWindowShowsEachTextWholeAndNoControlOverAnother) {
    TypeParam f;
    f.ExecDialog = [this](QDialog* d) {
        this->layout.Check(*d, this->current);
        return int(QDialog::Rejected);
    };
    // At the size the program opens with.
    f.Initialise();
    f.show();
    f.repaint();
    QApplication::processEvents();
    ASSERT_FALSE(f.FirstPaint);
    f.Grafic3dForm->ExecFileDialog = [](platform::FileDialog*) { return std::optional<std::filesystem::path>(); };
    platform::ShowBeside(*f.OperationForm, f);
    QApplication::processEvents();
    this->layout.CheckOpenWindows("start");
    // Each kind of condition at either end shows its own controls.
    for (QComboBox* ends : {f.ComboBox1, f.ComboBox2})
        for (int k = 0; k < ends->count(); ++k) {
            ends->setCurrentIndex(k);
            QApplication::processEvents();
            this->layout.Check(f, "end kind " + ends->itemText(k).toStdString());
        }
    for (QPushButton* law : {f.Button1, f.Button2}) {
        this->current = law->objectName().toStdString();
        law->click();
    }
    this->EveryButton(f, "main window");
    f.CancelMouseMode();
    f.ChooseProbeMode();
    f.PaintBoxMouseDown(f.G.LeftBond + f.G.Xmax / 2);
    f.HistoryForm->Edit1->setText("20");
    f.ShowHistoryWindow(true);
    f.ShowHistoryWindow(false);
    QApplication::processEvents();
    ASSERT_TRUE(f.PointGraficForm2->isVisible());
    ASSERT_TRUE(f.DrawColorHistoryForm->isVisible());
    ASSERT_TRUE(f.Grafic3dForm->isVisible());
    this->layout.CheckOpenWindows("history and probe");
    this->EveryButton(*f.Grafic3dForm, "3-D history");
    this->layout.CheckHiddenWindows("made at start-up");
}

}  // namespace
