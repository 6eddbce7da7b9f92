// Both main windows offscreen: start-up, presets, mouse modes, dialogs,
// start/pause/stop, the probe and history windows, closing while running.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "fields1d/window/RodForm.h"
#include "fields1d/window/StringForm.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/QtPlatform.h"
#include "tests/common/SurfaceFitChecks.h"
#include "tests/fields1d/WindowStartUp.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/TestSupport.h"

namespace {

using fields1dtest::StartUp;

// Runs at least `steps` steps, then pauses from inside the loop (which
// serves the check between its steps): the steps done, not the machine's
// speed, decide what the test sees.
template <class Form>
void RunSteps(Form& f, std::int64_t steps) {
    QTimer check;
    check.setInterval(0);
    QObject::connect(&check, &QTimer::timeout, &f, [&f, steps] {
        if (f.M.StepCounter() >= steps) f.PauseCalculation();
    });
    check.start();
    f.StartCalculation();
}

void Shot(QWidget& w, const char* name) {
    const QByteArray folder = qgetenv("QUORVANE_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromUtf8(folder));
    w.grab().save(QString::fromUtf8(folder) + "/" + QString::fromLatin1(name) + ".png");
}

TEST(StringWindowTest, StartUpPresetRunStop) {
    testsupport::MessageCapture messages;
    calstring::TForm1 f;
    StartUp(f);
    EXPECT_EQ(f.M.NumberX, 200);
    EXPECT_EQ(f.G.LeftBond, platform::LabelCharWidth() * 6 + 5);  // "-1.000"
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Quorvane  Колебание струны"));
    ASSERT_EQ(f.OperationForm->Presets.size(), 6u);
    EXPECT_TRUE(f.OperationForm->Label16->isHidden());
    f.OperationForm->Presets[0]->OnClick();
    EXPECT_NEAR(f.M.Pole[100], 1, 1e-12);
    EXPECT_FALSE(f.OperationForm->Label16->isHidden());
    // Probe in the middle, then run with the colour map open.
    f.ChooseProbeMode();
    f.PaintBoxMouseDown(f.G.LeftBond + f.G.Xmax / 2);
    EXPECT_EQ(f.M.NumberGraficPoints, 1);
    EXPECT_EQ(f.CursorType, 0);
    EXPECT_TRUE(f.PointGraficForm2->isVisible());
    f.HistoryForm->Edit1->setText("20");
    f.ShowHistoryWindow(true);
    EXPECT_TRUE(f.M.SaveHistory);
    EXPECT_TRUE(f.DrawColorHistoryForm->isVisible());
    f.M.SetDrawPeriod(200);
    RunSteps(f, 2000);
    EXPECT_FALSE(f.M.Running());
    EXPECT_GT(f.M.Time, 0);
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Quorvane  Колебание струны - расчетное время: ")));
    EXPECT_GT(f.PointGraficForm2->Data.NumberPoints(1), 1);
    EXPECT_GT(f.M.NumberSavedInHistory(), 0);
    f.ShowHistoryWindow(false);
    RunSteps(f, 1000);
    EXPECT_GT(f.Grafic3dForm->NumberFigurPoints(), 0);
    Shot(*f.Grafic3dForm, "i37-string-history-3d");
    Shot(f, "i37-string");
    Shot(*f.OperationForm, "i37-string-start-panel");
    Shot(*f.PointGraficForm2, "i37-string-probe");
    Shot(*f.DrawColorHistoryForm, "i37-string-history");
    f.StopCalculation();
    EXPECT_EQ(f.M.Time, 0);
    EXPECT_EQ(f.M.NumberSavedInHistory(), 0);
    EXPECT_EQ(f.PointGraficForm2->Data.NumberPoints(1), 0);
    EXPECT_EQ(f.M.NumberGraficPoints, 1);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Quorvane  Колебание струны - расчетное время: 0 c"));
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

// History saved with its windows closed, fewer moments than the run's
// refreshes start at: opened while the run is paused, both windows show
// what is held, the surface fitted to its window and tilted.
TEST(StringWindowTest, HistoryWindowsOpenedWhilePausedShowTheHistory) {
    testsupport::MessageCapture messages;
    calstring::TForm1 f;
    StartUp(f);
    f.OperationForm->Presets[0]->OnClick();
    f.HistoryForm->Edit1->setText("20");
    f.ShowHistoryWindow(true);
    f.DrawColorHistoryForm->close();
    RunSteps(f, 600);
    const int saved = f.M.NumberSavedInHistory();
    ASSERT_GE(saved, 30);
    ASSERT_LE(saved, 80);

    f.ShowHistoryWindow(true);
    QApplication::processEvents();
    // Two rows of the palette (never black) per moment, across the whole
    // width.
    const QImage& map = f.DrawColorHistoryForm->PaintBox1->Canvas;
    ASSERT_GE(map.height(), 2 * saved);
    ASSERT_GE(map.width(), 2 * f.M.NumberX);
    int coloured = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) coloured += (map.pixel(x, y) & 0xFFFFFF) != 0;
    EXPECT_EQ(coloured, 2 * saved * map.width());
    Shot(*f.DrawColorHistoryForm, "string-history-paused");

    f.ShowHistoryWindow(false);
    QApplication::processEvents();
    ASSERT_GT(f.Grafic3dForm->NumberFigurPoints(), 0);
    const QImage& b = f.Grafic3dForm->b;
    const surfacetest::Extent e = surfacetest::ProjectedExtent(*f.Grafic3dForm, b.width(), b.height());
    EXPECT_EQ(e.outside, 0);
    EXPECT_GT(e.Width(), b.width() / 3);
    EXPECT_GT(e.Height(), b.height() / 4);
    Shot(*f.Grafic3dForm, "string-history-3d-paused");
    EXPECT_FALSE(f.M.Running());
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

// History is saved only from the moment a history window opens: opened
// while paused after a run without it, both windows stood blank without a
// word. They say that the history is empty until the run goes on.
TEST(StringWindowTest, HistoryWindowsOpenedBeforeAnyHistorySayTheyAreEmpty) {
    testsupport::MessageCapture messages;
    calstring::TForm1 f;
    StartUp(f);
    f.OperationForm->Presets[0]->OnClick();
    RunSteps(f, 200);
    ASSERT_EQ(f.M.NumberSavedInHistory(), 0);
    const auto ink = [](const QImage& b, QRgb fon) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) n += (b.pixel(x, y) & 0xFFFFFF) != (fon & 0xFFFFFF);
        return n;
    };
    f.ShowHistoryWindow(true);
    QApplication::processEvents();
    EXPECT_GT(ink(f.DrawColorHistoryForm->PaintBox1->Canvas, 0), 50);
    f.ShowHistoryWindow(false);
    QApplication::processEvents();
    f.Grafic3dForm->RenderAnew();
    const QImage& b = f.Grafic3dForm->b;
    ASSERT_FALSE(b.isNull());
    EXPECT_GT(ink(b, b.pixel(1, 1)), 50);
    Shot(*f.Grafic3dForm, "string-history-3d-empty");
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

TEST(StringWindowTest, MouseModesAndTheirDialogs) {
    testsupport::MessageCapture messages;
    calstring::TForm1 f;
    StartUp(f);
    const int x1 = f.G.LeftBond + f.G.Xmax / 4, x2 = f.G.LeftBond + 3 * f.G.Xmax / 4;
    // Mode 1: two clicks in reverse order, then the interval dialog.
    f.ChooseIntervalMode();
    EXPECT_EQ(f.CursorType, 1);
    f.ExecDialog = [&](QDialog* d) {
        EXPECT_EQ(d, f.DistributionForm.get());
        f.DistributionForm->Edit1->setText("0.5");
        f.DistributionForm->Button1Click();
        return 1;
    };
    f.PaintBoxMouseDown(x2);
    f.PaintBoxMouseMove(x1);  // preview with the double arrow
    f.PaintBoxMouseDown(x1);
    EXPECT_EQ(f.CursorType, 0);
    EXPECT_NEAR(f.LeftValue, 0.25, 0.01);
    EXPECT_NEAR(f.RightValue, 0.75, 0.01);
    EXPECT_EQ(f.M.Pole[100], 0.5);
    EXPECT_TRUE(f.M.InitialCondition);
    // A bad value: the message of the dialog, nothing changed.
    f.ChooseIntervalMode();
    f.ExecDialog = [&](QDialog*) {
        f.DistributionForm->Edit1->setText("abc");
        f.DistributionForm->Button1Click();
        return 1;
    };
    f.PaintBoxMouseDown(x1);
    f.PaintBoxMouseDown(x2);
    EXPECT_EQ(messages.Last(), "Неправильно введено значение температуры");
    EXPECT_EQ(f.M.Pole[100], 0.5);
    // Mode 2: the pluck; a bad value keeps the mode.
    f.ChooseSineMode();
    f.ExecDialog = [&](QDialog*) {
        f.ValueForm->Edit1->setText("x");
        f.ValueForm->EnterValue = true;
        return 1;
    };
    f.PaintBoxMouseDown(x2);
    EXPECT_EQ(f.CursorType, 2);
    f.ExecDialog = [&](QDialog*) {
        f.ValueForm->Edit1->setText("2");
        f.ValueForm->Button1->click();
        return 1;
    };
    f.PaintBoxMouseDown(x2);
    EXPECT_EQ(f.CursorType, 0);
    EXPECT_NEAR(f.M.Pole[150], 2, 0.05);
    // Mode 4 at the margin does nothing; inside it sets a triangle.
    f.ChooseTriangleMode();
    f.PaintBoxMouseDown(f.G.LeftBond);
    EXPECT_EQ(f.CursorType, 4);
    f.ExecDialog = [&](QDialog*) {
        f.ValueForm->Edit1->setText("1");
        f.ValueForm->Button1->click();
        return 1;
    };
    f.PaintBoxMouseDown(f.G.LeftBond + 1);  // the peak is held inside
    EXPECT_NEAR(f.M.Pole[1], 1, 1e-12);
    // Sines of several half waves, set and added.
    f.ExecDialog = [&](QDialog*) {
        f.NumberExtrForm->Edit1->setText("2");
        f.NumberExtrForm->Edit2->setText("1");
        f.NumberExtrForm->Button1->click();
        return 1;
    };
    f.SineCommand(false);
    EXPECT_NEAR(f.M.Pole[50], 1, 1e-12);
    f.SineCommand(true);
    EXPECT_NEAR(f.M.Pole[50], 2, 1e-12);
    // A 21st probe is refused with a message and the mode ends.
    for (int k = 0; k < 21; ++k) {
        f.ChooseProbeMode();
        f.PaintBoxMouseDown(x1 + k);
    }
    EXPECT_EQ(f.M.NumberGraficPoints, 20);
    EXPECT_EQ(messages.Last(), fields1d::texts::TooManyPoints);
    EXPECT_EQ(f.CursorType, 0);
}

TEST(StringWindowTest, DialogsRefuseBadEntriesAndStayOpen) {
    testsupport::MessageCapture messages;
    calstring::TForm1 f;
    StartUp(f);
    f.ExecDialog = [&](QDialog*) { return 0; };
    f.ShowParameters();
    auto& p = *f.ParametersForm;
    EXPECT_EQ(p.Edit6->text(), "200");
    p.Edit6->setText("1");
    EXPECT_FALSE(p.Button2Click());
    EXPECT_EQ(messages.Last(), fields1d::texts::BadNumberX);
    p.Edit6->setText("abc");
    EXPECT_FALSE(p.Button2Click());
    EXPECT_EQ(f.M.NumberX, 200);
    // The step read after the radio button switched: 1 m per step is too long.
    p.RadioButton2->click();
    EXPECT_EQ(p.Label6->text(), QStringLiteral("Шаг дискретизации"));
    p.Edit6->setText("1");
    EXPECT_FALSE(p.Button2Click());
    p.Edit6->setText("0.01");
    EXPECT_TRUE(p.Button2Click());
    EXPECT_EQ(f.M.NumberX, 100);
    // A smaller grid mid-way drops a probe beyond it, with its curve.
    f.ChooseProbeMode();
    f.PaintBoxMouseDown(f.G.LeftBond + f.G.Xmax - 2);  // node near 200 of the old picture scale
    f.PointGraficForm2->AddGraficPoint(0, 1, 1);
    f.ExecDialog = [&](QDialog*) {
        p.RadioButton1->click();
        p.Edit6->setText("50");
        EXPECT_TRUE(p.Button2Click());
        return 1;
    };
    f.ShowParameters();
    EXPECT_EQ(f.M.NumberX, 50);
    EXPECT_EQ(f.M.NumberGraficPoints, 0);
    EXPECT_EQ(f.PointGraficForm2->Data.NumberPoints(1), 0);
    // The drawing period.
    f.ExecDialog = [&](QDialog*) {
        f.DrawPeriodForm->Edit1->setText("0");
        f.DrawPeriodForm->Button1Click();
        return 0;
    };
    f.ShowDrawPeriod();
    EXPECT_EQ(f.M.DrawPeriod, 1000);
    EXPECT_EQ(messages.Last(), fields1d::texts::BadDrawPeriod);
    // A periodic end with the edits' start texts: the start fails, no run.
    f.FormGU1->CheckBox1->setChecked(true);
    EXPECT_TRUE(f.FormGU1->Edit1->isEnabled());
    const auto before = messages.Count();
    f.StartCalculation();
    EXPECT_GT(messages.Count(), before);
    EXPECT_EQ(f.M.Time, 0);
    // The free end hides the periodicity button.
    f.ComboBox1->setCurrentIndex(1);
    EXPECT_TRUE(f.Button1->isHidden());
    f.ExecDialog = [&](QDialog* d) {
        EXPECT_EQ(d, f.AboutProgramForm.get());
        return 1;
    };
    f.ShowAbout();
}

TEST(StringWindowTest, ClosingTheWindowEndsTheRun) {
    calstring::TForm1 f;
    StartUp(f);
    f.OperationForm->Presets[3]->OnClick();
    QTimer::singleShot(100, &f, [&f] { f.close(); });
    f.StartCalculation();
    EXPECT_FALSE(f.M.Running());
    EXPECT_GT(f.M.Time, 0);
}

TEST(StringWindowTest, ResizeBeforeTheFirstPaintDrawsNothing) {
    calstring::TForm1 f;
    f.Initialise();
    f.resize(300, 300);
    f.SetSizes();
    f.DrawPicture();
    EXPECT_TRUE(f.FirstPaint);
    EXPECT_TRUE(f.M.Pole.empty());
}

TEST(RodWindowTest, EndKindsPresetsAndWarming) {
    testsupport::MessageCapture messages;
    calrod::TForm1 f;
    StartUp(f);
    EXPECT_EQ(f.M.MinValue, 288);
    EXPECT_EQ(f.M.MaxValue, 500);
    EXPECT_EQ(f.M.GU1, 1);
    EXPECT_EQ(f.M.T1, 500);
    EXPECT_EQ(f.Edit1->text(), "500");
    // The groups follow the kind.
    f.ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Тепловой поток"));
    EXPECT_EQ(f.Label5->text(), QStringLiteral("Вт/м^2"));
    EXPECT_TRUE(f.Edit2->isHidden());
    f.ComboBox1->setCurrentIndex(2);
    EXPECT_FALSE(f.Edit2->isHidden());
    f.ComboBox1->setCurrentIndex(3);
    EXPECT_TRUE(f.Edit1->isHidden());
    EXPECT_TRUE(f.Button1->isHidden());
    // Mode 1 on the rod: the interval gets the typed temperature.
    f.ChooseIntervalMode();
    f.ExecDialog = [&](QDialog*) {
        f.DistributionForm->ComboBox1->setCurrentIndex(0);
        f.DistributionForm->Edit1->setText("400");
        f.DistributionForm->Button1Click();
        return 1;
    };
    f.PaintBoxMouseDown(f.G.LeftBond + f.G.Xmax / 10);
    f.PaintBoxMouseDown(f.G.LeftBond + f.G.Xmax / 5);
    EXPECT_EQ(f.M.Pole[30], 400);
    EXPECT_EQ(f.M.Pole[60], 288);
    // Task 4: both ends convective at 288 K, a hot middle.
    f.SetOperationTask(4);
    EXPECT_EQ(f.ComboBox1->currentIndex(), 2);
    EXPECT_EQ(f.Edit2->text(), "2");
    EXPECT_EQ(f.M.Pole[100], 450);
    // Task 2 warms the rod from the left.
    f.StopCalculation();
    f.SetOperationTask(2);
    EXPECT_EQ(f.ComboBox2->currentIndex(), 3);
    f.ShowHistoryWindow(true);
    f.HistoryForm->Edit1->setText("50");
    f.M.SetDrawPeriod(500);
    RunSteps(f, 3000);
    EXPECT_GT(f.M.Time, 0);
    EXPECT_GT(f.M.Pole[2], 288);
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Quorvane  Тепловой стержень - расчетное время: ")));
    f.ChooseProbeMode();
    f.PaintBoxMouseDown(f.G.LeftBond + 5);
    RunSteps(f, 1000);
    f.ShowHistoryWindow(false);
    EXPECT_TRUE(f.Grafic3dForm->isVisible());
    RunSteps(f, 1000);
    EXPECT_GT(f.Grafic3dForm->NumberFigurPoints(), 0);
    Shot(*f.Grafic3dForm, "i37-rod-history-3d");
    Shot(f, "i37-rod");
    Shot(*f.OperationForm, "i37-rod-start-panel");
    Shot(*f.DrawColorHistoryForm, "i37-rod-history");
    // Parameters: seven entries, a bad density is refused.
    f.ExecDialog = [&](QDialog*) { return 0; };
    f.ShowParameters();
    EXPECT_EQ(f.ParametersForm->Edit4->text(), "7800");
    f.ParametersForm->Edit4->setText("0");
    EXPECT_FALSE(f.ParametersForm->Button2Click());
    EXPECT_EQ(messages.Last(), fields1d::texts::BadRo);
    // A bad end value stops Start.
    f.StopCalculation();
    f.ComboBox1->setCurrentIndex(0);
    f.Edit1->setText("abc");
    f.StartCalculation();
    EXPECT_EQ(f.M.Time, 0);
    // The message names the end: both ends' fields carry the same caption.
    EXPECT_NE(messages.Last().find("Поле «Температура (условие на левом конце)»"), std::string::npos)
        << messages.Last();
    f.ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(f.Edit1->accessibleName(), QStringLiteral("Тепловой поток (условие на левом конце)"));
    f.ComboBox2->setCurrentIndex(2);
    EXPECT_EQ(f.Edit4->accessibleName(), QStringLiteral("Коэффициент теплопередачи (условие на правом конце)"));
}

}  // namespace

// Screen readers and automated testers find every control of the windows
// shown at start by its name.
template <class Form>
void ExpectEveryControlNamed() {
    testsupport::MessageCapture messages;
    Form f;
    StartUp(f);
    f.OperationForm->show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::UnnamedControls(&f), std::vector<std::string>{});
    EXPECT_EQ(testsupport::UnnamedControls(f.OperationForm.get()), std::vector<std::string>{});
}

TEST(FieldWindowsAccessibility, EveryControlOfTheStringAndRodWindowsHasAnAccessibleName) {
    ExpectEveryControlNamed<calstring::TForm1>();
    ExpectEveryControlNamed<calrod::TForm1>();
}
