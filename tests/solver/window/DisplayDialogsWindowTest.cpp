// The display dialogs hosted by the main window, on a bundled example:
// "Параметры отрисовки сечения..." opens the dialog of the quantity shown,
// and what it confirms changes the picture. With QUORVANE_SCREENSHOT_DIR
// set the dialogs and the pictures are saved there for a person to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "platform/TextFile.h"
#include "platform/qt/ChoiceControls.h"
#include "solver/dialogs/DisplayDialogs.h"
#include "solver/region/LPMRegionCell.h"
#include "tests/solver/window/WindowCommandsFixture.h"

using namespace solver;
using solver::testing::SaveScreenshot;
using solver::testing::WindowCommandsTest;

namespace {

// The picture above its legend.
QImage Field(TForm1& form) {
    const QImage image = form.PaintBox1->grab().toImage();
    // Keeps the full width and the top two fifths of the height: of 500 rows, rows 0 to 199.
    return image.copy(0, 0, image.width(), image.height() * 2 / 5);
}

// Share of white among the pixels of the region (those not black).
double WhiteShare(const QImage& image) {
    // Black pixels are left out of the total: of 10 pixels with 4 black and 3 white the share is 3
    // / 6 = 0.5. An image that is all black gives 0 instead of a division by zero.
    int white = 0, region = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, without which opaque white, 0xFFFFFFFF, would not
            // equal 0xFFFFFF.
            const QRgb c = image.pixel(x, y) & 0xFFFFFF;
            if (c == 0) continue;
            ++region;
            white += c == 0xFFFFFF;
        }
    return region ? static_cast<double>(white) / region : 0;
}

// Pixels of arrow ink: neither the white of the cells nor the black around.
int Ink(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xFFFFFF;
            // Any shade in between counts, including the softened edge of a line, so the result is
            // a measure to compare and not an exact area.
            n += c != 0 && c != 0xFFFFFF;
        }
    return n;
}

// Compares only the area both images share; pixels beyond the smaller one are not counted as
// different.
int Differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Wires the scalar, vector and isoline dialogs to each other and to the window. The tests then
// change settings through WithSectionDialog and judge the effect by counting pixels of the picture
// before and after.
class DisplayDialogsWindowTest : public WindowCommandsTest {
protected:
    void OpenWithDialogs() {
        LayOutSuiteWithExamples();
        Open();
        // A fixed size keeps pictures taken at different moments comparable pixel by pixel.
        form->resize(1100, 720);
        scalar = std::make_unique<TScalarForm>(*form);
        vectors = std::make_unique<TVectorForm>(*form);
        isolines = std::make_unique<TIsolineParForm>();
        // The links run both ways: the scalar dialog reaches the isoline and vector dialogs, and
        // the vector dialog knows the scalar one as its overlay target. All three must exist by
        // now.
        scalar->SetSubForms(isolines.get(), vectors.get());
        vectors->SetOverlayTarget(scalar.get());
        // The dialogs work from the window's own start path, and the tests look for the settings
        // files through form->SettingsFile.
        scalar->StartPath = vectors->StartPath = form->StartPath;
        TSolverForms forms;
        forms.ScalarForm = scalar.get();
        forms.VectorForm = vectors.get();
        // The isoline dialog is not handed to the window; it is reached through the scalar dialog.
        form->SetForms(forms);
        scalar->SetPathToProgramFiles("\\SolverParameters\\");
        vectors->SetPathToProgramFiles("\\SolverParameters\\");
        // The dialog takes over the units the window is showing, so that it opens with the same
        // ones.
        scalar->SetTypeDrawTemperature(form->TypeDrawTemperature());
        scalar->SetTypeDrawPressure(form->TypeDrawPressure());
        Settle();
    }
    // Opens N9; `act` runs while the dialog is shown, then it is closed.
    void WithSectionDialog(QDialog* expected, const std::function<void()>& act) {
        bool ran = false;
        // Queued before N9 is triggered, because the trigger blocks while the dialog is open.
        // Checking `expected` here also proves that N9 chose the dialog of the quantity shown.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(expected->isVisible());
            act();
            // Closes a dialog that `act` left open, so that the trigger below can return.
            if (expected->isVisible()) expected->reject();
            ran = true;
        });
        form->MenuItem("N9")->trigger();
        EXPECT_TRUE(ran);
    }

    std::unique_ptr<TScalarForm> scalar;
    std::unique_ptr<TVectorForm> vectors;
    std::unique_ptr<TIsolineParForm> isolines;
};

TEST_F(DisplayDialogsWindowTest, SectionDialogSetsTheTemperaturePictureAndItsOverlays) {
    OpenWithDialogs();
    EXPECT_FALSE(form->MenuItem("N9")->isEnabled());
    form->OpenExample(0);
    EXPECT_TRUE(form->MenuItem("N9")->isEnabled());
    // The thread count is static and would outlive the test, so it is put back to 0 after the run.
    TRegionCell::SetStepThreads(1);
    // The limit of 150 steps is what ends StartCalculation; the field it leaves stays the same for
    // all pictures below.
    form->SetCalculationParameters(true, 150, -1);
    form->StartCalculation();
    TRegionCell::SetStepThreads(0);
    form->Label(2)->OnClick();
    form->StretchScale(46);
    Settle();
    // The baseline for both comparisons, taken before the dialog changes anything.
    const QImage fill = Field(*form);

    // Temperature: filled in kelvin, the unit shown; "Изолинии" and "Ok".
    WithSectionDialog(scalar.get(), [&] {
        EXPECT_EQ(scalar->DataType, 2);
        EXPECT_EQ(scalar->TypeDrawTemperature, '2');
        EXPECT_TRUE(scalar->RadioButton1->isChecked());
        SaveScreenshot(scalar->grab().toImage(), "i18-scalar-main");
        scalar->PageControl1->setCurrentIndex(1);
        SaveScreenshot(scalar->grab().toImage(), "i18-scalar-extra");
        scalar->PageControl1->setCurrentIndex(2);
        SaveScreenshot(scalar->grab().toImage(), "i18-scalar-palette");
        scalar->RadioButton2->setChecked(true);
        scalar->Button1Click();
    });
    // Confirming also writes the file of this quantity. The four bytes cover the whole first line
    // with its line end, so a longer number starting with 13 would not match.
    EXPECT_EQ(platform::ReadFileBytes(form->SettingsFile("ScalTemperature.txt")).substr(0, 4), "13\r\n");
    Settle();
    const QImage lines = Field(*form);
    SaveScreenshot(form->grab().toImage(), "i18-isolines");
    // Isolines leave most of the region white, a fill colours it.
    EXPECT_LT(WhiteShare(fill), 0.1);
    EXPECT_GT(WhiteShare(lines), 0.6);

    // Back to the fill, with pressure isolines and arrows laid over it.
    WithSectionDialog(scalar.get(), [&] {
        // With the fill restored, the picture can differ from the baseline only by what is laid
        // over it.
        scalar->RadioButton1->setChecked(true);
        scalar->CheckBox5->setChecked(true);
        scalar->Rows[2].check->setChecked(true);  // pressure
        scalar->Rows[2].edit->setText("500");
        scalar->CheckBox6->setChecked(true);
        scalar->Button1Click();
    });
    Settle();
    const QImage overlaid = Field(*form);
    SaveScreenshot(form->grab().toImage(), "i18-overlays");
    // More than a fiftieth of the pixels must change: for a field of 800 by 250 that is over 4000.
    EXPECT_GT(Differing(fill, overlaid), fill.width() * fill.height() / 50);
    // The arrows alone could change enough pixels, so the pressure overlay is checked separately.
    EXPECT_TRUE(form->GraphModul().AdditionalPressure());
}

TEST_F(DisplayDialogsWindowTest, SectionDialogOfVelocityMakesArrowsThicker) {
    OpenWithDialogs();
    form->OpenExample(0);
    TRegionCell::SetStepThreads(1);
    form->SetCalculationParameters(true, 150, -1);
    form->StartCalculation();
    TRegionCell::SetStepThreads(0);
    form->Label(1)->OnClick();
    // Sparse short arrows first, so that each one shows.
    WithSectionDialog(vectors.get(), [&] {
        EXPECT_EQ(vectors->TypeVectors, 1);
        vectors->Edit1->setText("4");
        vectors->Edit2->setText("0.05");
        vectors->Button1Click();
    });
    Settle();
    // The thin count is taken with the same spacing and length as the thick one, so only the
    // thickness differs between them.
    const int thin = Ink(Field(*form));
    SaveScreenshot(form->grab().toImage(), "i18-vectors-thin");
    WithSectionDialog(vectors.get(), [&] {
        // The reopened dialog must still hold the confirmed value, or the second picture would
        // have a different number of arrows.
        EXPECT_EQ(vectors->Edit1->text(), "4");
        SaveScreenshot(vectors->grab().toImage(), "i18-vector-main");
        vectors->PageControl1->setCurrentIndex(1);
        SaveScreenshot(vectors->grab().toImage(), "i18-vector-extra");
        vectors->PageControl1->setCurrentIndex(2);
        SaveScreenshot(vectors->grab().toImage(), "i18-vector-palette");
        // Indexes start at 0, so this is the third choice.
        vectors->RadioGroup1->SetItemIndex(2);
        vectors->Button1Click();
    });
    Settle();
    SaveScreenshot(form->grab().toImage(), "i18-vectors-thick");
    const int thick = Ink(Field(*form));
    // With no ink at all in the first picture, the next check would pass for a single thick pixel.
    EXPECT_GT(thin, 0);
    EXPECT_GT(thick, thin * 3 / 2);
}

TEST_F(DisplayDialogsWindowTest, RightClickOnThePictureOpensTheDialogAndADamagedFileNone) {
    OpenWithDialogs();
    // No calculation is run here: opening the example is enough for the dialog to be offered.
    form->OpenExample(1);
    form->Label(3)->OnClick();  // pressure
    Settle();
    const QPointF at(40, 40);
    // The press is always at the same point and only the release varies, which makes the call
    // either a click or a drag.
    const auto click = [&](QPointF release) {
        QMouseEvent press(QEvent::MouseButtonPress, at, form->PaintBox1->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        // On release the right button is the cause of the event but no longer held, hence NoButton
        // for the buttons still down.
        QMouseEvent up(QEvent::MouseButtonRelease, release, form->PaintBox1->mapToGlobal(release), Qt::RightButton,
                       Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->PaintBox1, &press);
        QCoreApplication::sendEvent(form->PaintBox1, &up);
    };
    int shown = 0;
    // WithSectionDialog cannot be used because it opens the dialog through N9. `shown` stays 0 if
    // the timer never fires, and Button2Click closes the dialog so that the click returns.
    QTimer::singleShot(0, [&] {
        shown += scalar->isVisible();
        scalar->Button2Click();
    });
    click(at);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(scalar->DataType, 3);
    // A drag with the right button opens nothing.
    click(at + QPointF(5, 0));
    EXPECT_FALSE(scalar->isVisible());

    // A damaged quantity file: said with its name, nothing shown or pushed.
    const std::string path = form->SettingsFile("ScalPressure.txt").string();
    // The first three lines are numbers and the fourth is a word, so reading fails partway through
    // the file.
    platform::SaveFileAtomically(path, "12\r\n1\r\n10\r\nдесять\r\n");
    messages.Clear();
    // Triggered directly, since the helper would insist on a visible dialog.
    form->MenuItem("N9")->trigger();
    EXPECT_FALSE(scalar->isVisible());
    // An ASSERT, because the next line needs a message to look into.
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("ScalPressure.txt"), std::string::npos) << messages.Last();
    // The file must stay byte for byte as it was: a failed read does not replace it with defaults.
    EXPECT_EQ(platform::ReadFileBytes(path), "12\r\n1\r\n10\r\nдесять\r\n");
}

TEST_F(DisplayDialogsWindowTest, IsolineDialogScreenshot) {
    TIsolineParForm dialog;
    dialog.SetStyle({.IsolineTol = 2, .TypeSetIsolineColor = 2, .TypeIsolinePalitra = 67, .IsolinePalitra_MaxValue = 1},
                    true);
    dialog.show();
    Settle();
    // isHidden() asks about the group itself, whereas isVisible() would also depend on its parents
    // being shown.
    EXPECT_FALSE(dialog.GroupBox2->isHidden());
    SaveScreenshot(dialog.grab().toImage(), "i18-isoline");
}

}  // namespace
