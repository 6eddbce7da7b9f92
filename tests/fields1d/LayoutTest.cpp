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
        testsupport::HideOpenWindows();
        TempFolderTest::TearDown();
    }

    testsupport::MessageCapture messages;
    testsupport::LayoutChecker layout;
};

using Programs = ::testing::Types<calstring::TForm1, calrod::TForm1>;
TYPED_TEST_SUITE(FieldLayoutTest, Programs);

TYPED_TEST(FieldLayoutTest, EveryWindowShowsEachTextWholeAndNoControlOverAnother) {
    TypeParam f;
    f.ExecDialog = [this](QDialog* d) {
        this->layout.Check(*d, this->layout.Current);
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
        this->layout.Current = law->objectName().toStdString();
        law->click();
    }
    this->layout.PressEveryToolButton(f, "main window", QStringLiteral("Запустить расчет"));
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
    this->layout.PressEveryToolButton(*f.Grafic3dForm, "3-D history");
    this->layout.CheckHiddenWindows("made at start-up");
}

}  // namespace
