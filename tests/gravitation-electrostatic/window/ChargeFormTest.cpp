// The electrostatic main window offscreen: its start state, every control
// against the documented table, the map switches with the selectors and
// palettes, the tool-selection exceptions, the menu items that do what
// their buttons do, the mouse tools through real events, every start-panel
// preset, and further views with maps of their own. With
// QUORVANE_SCREENSHOT_DIR set, the map presets, the three-view preset and a
// view with two stacked scales are saved there to be looked at.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <cstdlib>
#include <fstream>
#include <set>

#include "gravitation-electrostatic/window/ChargeEnergyWindow.h"
#include "gravitation-electrostatic/window/ChargeForm.h"
#include "gravitation-electrostatic/window/ChargeViewForm.h"
#include "tests/gravitation-electrostatic/window/MainControlsTable.h"
#include "tests/gravitation/window/UnsavedSystemCases.h"
#include "tests/support/AccessibleControls.h"
#include "tests/gravitation/window/SaveAfterReplace.h"
#include "tests/support/TestSupport.h"

namespace {

using electrostatic::TForm1;

class ChargeFormTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        f = std::make_unique<TForm1>();
        f->Initialise();
        f->resize(904, 700);
        f->show();
        QApplication::processEvents();
        f->ExecDialog = [this](QDialog* d) {
            shown.push_back(d);
            return 0;
        };
    }
    void TearDown() override {
        f.reset();
        TempFolderTest::TearDown();
    }
    QToolButton* B(const std::string& name) { return qobject_cast<QToolButton*>(f->Tool(name)); }
    void Click(const std::string& name) {
        auto* b = B(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    }
    bool Down(const std::string& name) { return f->ToolDown(name); }
    void Trigger(const std::string& name) {
        QAction* a = f->Menu(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button) {
        const QPointF p(x, y);
        QMouseEvent e(type, p, f->PaintBox1->mapToGlobal(p), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(f->PaintBox1, &e);
    }
    void Save(QWidget* w, const std::string& name) {
        if (const char* dir = std::getenv("QUORVANE_SCREENSHOT_DIR")) {
            QApplication::processEvents();
            w->grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
        }
    }
    testsupport::MessageCapture messages;
    std::unique_ptr<TForm1> f;
    std::vector<QDialog*> shown;
};

TEST_F(ChargeFormTest, StartState) {
    EXPECT_EQ(f->windowTitle().toStdString(), "Quorvane  Электростатический симулятор");
    EXPECT_EQ(f->View.Zoom, 400);
    EXPECT_EQ(f->System.Grv, electrostatic::CoulombGrv);
    EXPECT_EQ(f->System.dt, electrostatic::InitialDt);
    EXPECT_EQ(f->Charge().Charge.TypeBackColor, 1);
    EXPECT_EQ(f->Charge().Charge.BackColor, platform::clWhite);
    // The picture is white where no charge is.
    EXPECT_EQ(f->Charge().Screen.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(f->Edit1->text().toStdString(), "4");
    for (const char* name :
         {"ToolButton114", "ToolButton117", "ToolButton121", "ToolButton107", "ToolButton51", "ToolButton52",
          "ToolButton54", "ToolButton66", "ToolButton67", "ToolButton78", "ToolButton79"})
        EXPECT_FALSE(B(name)->isEnabled()) << name;
    for (const char* name : {"ToolButton6", "ToolButton19", "ToolButton60", "ToolButton104"})
        EXPECT_TRUE(Down(name)) << name;
    for (const char* name : {"ToolButton7", "ToolButton21", "ToolButton95", "ToolButton96", "ToolButton98",
                             "ToolButton108", "ToolButton109", "ToolButton110", "ToolButton106", "ToolButton61"})
        EXPECT_FALSE(Down(name)) << name;
    EXPECT_TRUE(f->MenuChecked("N26"));
    EXPECT_TRUE(f->MenuChecked("N34"));
    EXPECT_FALSE(f->MenuChecked("N28"));
    EXPECT_FALSE(f->MenuChecked("N35"));
    EXPECT_EQ(f->ChargeTools->CursorType, 1);
    // Every other shown button is usable, and only the marks carry checks.
    const std::set<std::string> disabled = {"ToolButton51",  "ToolButton52",  "ToolButton54",  "ToolButton66",
                                            "ToolButton67",  "ToolButton78",  "ToolButton79",  "ToolButton107",
                                            "ToolButton114", "ToolButton115", "ToolButton116", "ToolButton117",
                                            "ToolButton118", "ToolButton119", "ToolButton120", "ToolButton121"};
    for (const auto& [name, w] : f->BuiltTools) {
        if (qobject_cast<QToolButton*>(w) && w->isVisible()) {
            EXPECT_EQ(w->isEnabled(), !disabled.count(name)) << name;
        }
    }
    const std::set<std::string> marks = {"N26", "N28", "N34", "N35", "N23", "N24"};
    for (const auto& [name, a] : f->BuiltMenus)
        if (a && !a->menu()) {
            EXPECT_EQ(a->isCheckable(), marks.count(name) == 1) << name;
            EXPECT_EQ(a->isChecked(), name == "N26" || name == "N34") << name;
        }
    // The bottom bars lie below the view.
    EXPECT_LE(f->Panel1->geometry().bottom(), f->ToolBar6->geometry().top());
    EXPECT_EQ(f->ToolBar7->geometry().top(), f->ToolBar6->geometry().top());
}

TEST_F(ChargeFormTest, EveryControlAsDocumented) {
    for (const auto& row : electrostatic_test::MainToolButtons()) {
        auto* b = B(row.Name);
        ASSERT_NE(b, nullptr) << row.Name;
        if (row.Text) {
            EXPECT_EQ(b->toolTip().toStdString(), row.Text) << row.Name;
        }
        EXPECT_EQ(b->isVisible(), row.Visible) << row.Name;
    }
    for (const auto& row : electrostatic_test::MainMenuItems()) {
        QAction* a = f->Menu(row.Name);
        ASSERT_NE(a, nullptr) << row.Name;
        if (row.Text) {
            EXPECT_EQ(a->text().toStdString(), row.Text) << row.Name;
        }
        EXPECT_EQ(a->isVisible(), row.Visible) << row.Name;
    }
    for (const char* name : {"ToolBar1", "ToolBar2", "ToolBar3", "ToolBar4", "ToolBar5", "ToolBar6", "ToolBar7",
                             "ToolBar8", "ToolBar9", "Edit1"})
        EXPECT_NE(f->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(ChargeFormTest, MapSwitchesSelectorsAndPalettes) {
    Click("ToolButton96");
    EXPECT_TRUE(f->Maps().AddIntensityPole);
    EXPECT_TRUE(Down("ToolButton108"));
    EXPECT_TRUE(B("ToolButton114")->isEnabled());
    Click("ToolButton98");
    EXPECT_FALSE(f->Maps().AddIntensityPole);
    EXPECT_TRUE(f->Maps().AddPotentialPole);
    EXPECT_TRUE(Down("ToolButton110"));
    EXPECT_FALSE(Down("ToolButton108"));
    Click("ToolButton116");
    EXPECT_EQ(f->Maps().TypePlitraPotential, 65);
    // The stretch takes the potential met by the last drawing.
    Click("ToolButton100");
    EXPECT_EQ(f->Maps().PotentialMax, f->Maps().PotentialMax_InReal);
    EXPECT_EQ(f->Maps().PotentialMin, f->Maps().PotentialMin_InReal);
    // Colour mode with a colour map on keeps its selection; length mode is back after.
    Click("ToolButton106");
    EXPECT_TRUE(Down("ToolButton106"));
    EXPECT_TRUE(Down("ToolButton110"));
    Click("ToolButton104");
    EXPECT_TRUE(Down("ToolButton104"));
    EXPECT_EQ(f->Maps().TypePlitraIntensity, 64);
    // Trajectories are refused while a map is on; the menu item is not.
    Click("ToolButton21");
    EXPECT_EQ(f->S().DrawType, 1);
    EXPECT_FALSE(Down("ToolButton21"));
    Trigger("N28");
    EXPECT_EQ(f->S().DrawType, 3);
    // A map switch returns the view to bodies only.
    Click("ToolButton98");
    EXPECT_EQ(f->S().DrawType, 1);
    EXPECT_TRUE(Down("ToolButton19"));
    EXPECT_FALSE(B("ToolButton114")->isEnabled());
    // Grain limits and Edit1.
    for (int i = 0; i < 25; ++i) Click("ToolButton76");
    EXPECT_EQ(f->Maps().Zern, 20);
    EXPECT_EQ(f->Edit1->text().toStdString(), "20");
    for (int i = 0; i < 25; ++i) Click("ToolButton122");
    EXPECT_EQ(f->Maps().Zern, 1);
    EXPECT_EQ(f->Edit1->text().toStdString(), "1");
}

// A grain typed in the bottom bar's field is taken when it is a whole
// number from 1 to 20; otherwise one message names the field, which keeps
// its text, and the picture keeps its grain.
TEST_F(ChargeFormTest, TypedGrainOutsideItsRangeIsRefusedNamingTheField) {
    const struct {
        const char* text;
        int grain;  // the grain after it
        bool refused;
    } cases[] = {
        {"0", 4, true}, {"21", 4, true}, {"-3", 4, true}, {"2.5", 4, true}, {"x", 4, true},
        {"1", 1, false}, {"20", 20, false}, {"7", 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        f->Maps().Zern = 4;
        f->MapBars->Mirror();
        const std::size_t before = messages.Count();
        f->Edit1->setText(QString::fromUtf8(c.text));
        f->Edit1->setModified(true);  // as typing leaves it
        emit f->Edit1->editingFinished();
        EXPECT_EQ(f->Maps().Zern, c.grain);
        if (!c.refused) {
            EXPECT_EQ(messages.Count(), before) << messages.Last();
            EXPECT_EQ(f->Edit1->text().toStdString(), c.text);
            continue;
        }
        ASSERT_EQ(messages.Count(), before + 1);
        EXPECT_NE(messages.Last().find("«Зернистость отображения»"), std::string::npos) << messages.Last();
        EXPECT_EQ(f->Edit1->text().toStdString(), c.text);
    }
}

TEST_F(ChargeFormTest, ToolChoiceRaisesTheArrowButtonButKeepsTheArrows) {
    Click("ToolButton95");
    ASSERT_TRUE(Down("ToolButton95"));
    Click("ToolButton27");
    EXPECT_FALSE(Down("ToolButton95"));
    EXPECT_TRUE(f->Maps().AddVectorIntensityPole);
    EXPECT_TRUE(Down("ToolButton27"));
    EXPECT_FALSE(Down("ToolButton6"));
    EXPECT_EQ(f->ChargeTools->CursorType, 5);
    // Clicking it then switches the arrows off.
    Click("ToolButton95");
    EXPECT_FALSE(f->Maps().AddVectorIntensityPole);
    // A menu item leaves the colour-scale tool down.
    Click("ToolButton69");
    Trigger("N8");
    EXPECT_TRUE(Down("ToolButton69"));
    EXPECT_TRUE(Down("ToolButton7"));
    EXPECT_EQ(f->ChargeTools->CursorType, 2);
}

TEST_F(ChargeFormTest, MenuItemsDoWhatTheirButtonsDo) {
    Trigger("N49");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), &f->ChargeListForm());
    Trigger("N48");
    EXPECT_TRUE(f->StatisticForm->isVisible());
    Trigger("N54");
    EXPECT_TRUE(f->RegimeRecordCalculation);
    Trigger("N55");
    EXPECT_FALSE(f->RegimeRecordCalculation);
    EXPECT_EQ(messages.Count(), 2u);
    Trigger("N18");
    EXPECT_EQ(shown.back(), &f->ChargeForm());
    EXPECT_TRUE(f->ChargeForm().Stationary());
    EXPECT_EQ(f->ChargeForm().windowTitle().toStdString(), "Добавление звезды");
    Click("ToolButton12");
    EXPECT_FALSE(f->ChargeForm().Stationary());
    EXPECT_EQ(f->ChargeForm().windowTitle().toStdString(), "Добавление подвижной частицы");
}

TEST_F(ChargeFormTest, MouseToolsThroughEvents) {
    // Tool 1: a click one pixel right of the origin offers x = 1/400 m.
    const int ox = f->View.XC + f->View.DrawX, oy = f->View.YC + f->View.DrawY;
    Mouse(QEvent::MouseMove, ox + 1, oy, Qt::NoButton);
    Mouse(QEvent::MouseButtonPress, ox + 1, oy, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, ox + 1, oy, Qt::LeftButton);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), &f->ChargeForm());
    EXPECT_EQ(f->ChargeForm().Edit1->text().toStdString(), "0.0025");
    EXPECT_EQ(f->ChargeForm().Edit2->text().toStdString(), "0");
    // Tool 16 with the right button changes the selected lower bound.
    Click("ToolButton98");
    Click("ToolButton69");
    const Extended lower = f->Maps().PotentialMin, upper = f->Maps().PotentialMax;
    const int tenth = f->PaintBox1->height() / 10;
    Mouse(QEvent::MouseButtonPress, 50, 50, Qt::RightButton);
    Mouse(QEvent::MouseMove, 50, 50 + tenth, Qt::NoButton);
    Mouse(QEvent::MouseButtonRelease, 50, 50 + tenth, Qt::RightButton);
    EXPECT_NEAR(f->Maps().PotentialMin, lower * (1 + tenth / (f->PaintBox1->height() / 10.0)), 1e-6 * -lower);
    EXPECT_EQ(f->Maps().PotentialMax, upper);
}

TEST_F(ChargeFormTest, EveryPresetLoadsAndTheFieldPresetOpensThreeViews) {
    const auto& presets = electrostatic::ChargePresets();
    for (int k = 0; k < static_cast<int>(presets.size()); ++k) {
        f->ApplyChargePreset(k);
        const auto& p = presets[static_cast<std::size_t>(k)];
        EXPECT_EQ(f->System.NumberStatPoints, static_cast<int>(p.Stat.size())) << p.Name;
        EXPECT_EQ(f->System.NumberMovePoints, static_cast<int>(p.Move.size())) << p.Name;
        EXPECT_EQ(f->Control.DrawPeriod(), p.DrawPeriod) << p.Name;
    }
    // The potential preset shows the surface of the charges.
    f->ApplyChargePreset(6);
    ASSERT_NE(f->Grafic3dForm, nullptr);
    EXPECT_TRUE(f->Grafic3dForm->isVisible());
    EXPECT_TRUE(f->ChargeGrid.PotentialGrafic);
    // Maps the presets switch on stay on when chosen again.
    f->ApplyChargePreset(1);
    f->ApplyChargePreset(1);
    EXPECT_TRUE(f->Maps().AddPotentialPole);
    EXPECT_NE(f->Charge().Screen.pixelColor(5, 5), QColor(Qt::white));
    Save(f.get(), "electro-potential-preset");
    f->ApplyChargePreset(2);
    EXPECT_TRUE(f->Maps().AddIntensityPole);
    Save(f.get(), "electro-intensity-preset");
    f->ApplyChargePreset(3);
    EXPECT_TRUE(f->Maps().AddVectorIntensityPole);
    Save(f.get(), "electro-vectors-preset");

    const std::size_t before = f->AdditionalFormArray.size();
    f->ApplyChargePreset(4);
    ASSERT_EQ(f->AdditionalFormArray.size(), before + 3);
    int vectors = 0, intensity = 0, potential = 0;
    for (int k = static_cast<int>(before) + 1; k <= static_cast<int>(f->AdditionalFormArray.size()); ++k) {
        auto* p = f->ViewPicture(k);
        ASSERT_NE(p, nullptr);
        auto* w = dynamic_cast<electrostatic::TChargeViewForm*>(
            f->AdditionalFormArray[static_cast<std::size_t>(k) - 1].Form.get());
        ASSERT_NE(w, nullptr);
        // The view's switch shows its map and its palettes are enabled.
        EXPECT_TRUE(w->ToolDown("ToolButton45") || w->ToolDown("ToolButton46") || w->ToolDown("ToolButton48"));
        EXPECT_TRUE(w->ToolEnabled("ToolButton64"));
        vectors += p->Charge.Maps.AddVectorIntensityPole;
        intensity += p->Charge.Maps.AddIntensityPole;
        potential += p->Charge.Maps.AddPotentialPole;
        // Each view is named by the map it shows.
        const QString title = p->Charge.Maps.AddVectorIntensityPole ? QStringLiteral("вектора напряженности")
                              : p->Charge.Maps.AddIntensityPole     ? QStringLiteral("модуль напряженности")
                                                                    : QStringLiteral("потенциал");
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Дополнительное окно: ") + title);
        Save(f->AdditionalFormArray[static_cast<std::size_t>(k) - 1].Form.get(), "electro-view-" + std::to_string(k));
    }
    EXPECT_EQ(vectors, 1);
    EXPECT_EQ(intensity, 1);
    EXPECT_EQ(potential, 1);
}

TEST_F(ChargeFormTest, FurtherViewsKeepTheirOwnMapsAndAreReused) {
    f->ApplyChargePreset(0);
    auto* v1 = f->AddChargeView();
    auto* v2 = f->AddChargeView();
    ASSERT_NE(v1, v2);
    auto* p1 = f->ViewPicture(1);
    auto* p2 = f->ViewPicture(2);
    auto* w1 = dynamic_cast<electrostatic::TChargeViewForm*>(v1);
    auto* w2 = dynamic_cast<electrostatic::TChargeViewForm*>(v2);
    ASSERT_TRUE(w1 && w2);
    EXPECT_EQ(w1->View.Zoom, 400);
    EXPECT_EQ(w1->Edit1->text().toStdString(), "4");
    // The view's own bars: potential and a coarser grain in the first view.
    const auto click = [](electrostatic::TChargeViewForm* w, const char* name) {
        auto* b = qobject_cast<QToolButton*>(w->Tool(name));
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    };
    click(w1, "ToolButton48");
    for (int i = 0; i < 3; ++i) click(w1, "ToolButton73");
    click(w1, "ToolButton65");
    EXPECT_TRUE(p1->Charge.Maps.AddPotentialPole);
    EXPECT_EQ(p1->Charge.Maps.Zern, 7);
    EXPECT_EQ(p1->Charge.Maps.TypePlitraPotential, 63);
    EXPECT_EQ(w1->Edit1->text().toStdString(), "7");
    click(w2, "ToolButton46");
    EXPECT_TRUE(p2->Charge.Maps.AddIntensityPole);
    // The scale tool of the second view: a drag down by a tenth doubles its upper bound.
    click(w2, "ToolButton18");
    const Extended upper = p2->Charge.Maps.IntensityMax;
    const int tenth = w2->PaintBox1->height() / 10;
    const auto mouse = [&](QEvent::Type type, int x, int y, Qt::MouseButton button) {
        const QPointF pt(x, y);
        QMouseEvent e(type, pt, w2->PaintBox1->mapToGlobal(pt), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(w2->PaintBox1, &e);
    };
    mouse(QEvent::MouseButtonPress, 40, 40, Qt::LeftButton);
    mouse(QEvent::MouseMove, 40, 40 + tenth, Qt::NoButton);
    mouse(QEvent::MouseButtonRelease, 40, 40 + tenth, Qt::LeftButton);
    EXPECT_NEAR(p2->Charge.Maps.IntensityMax, upper * (1 + tenth / (w2->PaintBox1->height() / 10.0)), upper * 1e-9);
    EXPECT_FALSE(f->Maps().AddPotentialPole);
    EXPECT_FALSE(f->Maps().AddIntensityPole);
    EXPECT_EQ(f->Maps().Zern, 4);
    EXPECT_EQ(p2->Charge.Maps.Zern, 4);
    EXPECT_EQ(f->Maps().IntensityMax, electrostatic::TFieldMapSettings().IntensityMax);
    EXPECT_EQ(f->Maps().TypePlitraPotential, 64);
    // A closed view is reused by the next request.
    v1->close();
    QApplication::processEvents();
    EXPECT_EQ(f->AddChargeView(), v1);
    EXPECT_EQ(f->AdditionalFormArray.size(), 2u);
    // Two stacked scales on a view with arrows coloured by strength and a map.
    p2->Charge.Maps.FixVectorColor = false;
    click(w2, "ToolButton45");
    click(w2, "ToolButton76");
    Save(v2, "electro-view-two-scales");
}

TEST_F(ChargeFormTest, EnergiesOfAChargeGoIntoOneThreeCurveWindowAndTheTotalIsKept) {
    f->ApplyChargePreset(0);  // one charge on a circular orbit about a fixed one
    f->Graphs->AddEnergyPlanetsGrafic(1);
    auto* w = dynamic_cast<electrostatic::TChargeEnergyWindow*>(f->Graphs->EnergyGraficArray[1].GraficForm);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString().rfind("Энергии планеты: ", 0), 0u);
    f->Control.SetDrawPeriod(20);
    int passes = 0;
    f->Control.Pump = [&] {
        if (++passes >= 400) f->PauseCalculation();
    };
    f->StartCalculation();
    ASSERT_GE(w->ValuesY3.Size(), 10u);
    ASSERT_EQ(w->ValuesY2.Size(), w->ValuesY3.Size());
    ASSERT_EQ(w->ValuesY.Size(), w->ValuesY3.Size());
    const Extended E0 = w->ValuesY3[0];
    for (std::size_t i = 0; i < w->ValuesY3.Size(); ++i) {
        // Kinetic energy is positive, the attraction's energy negative, the total their sum.
        EXPECT_GT(w->ValuesY[i], 0);
        EXPECT_LT(w->ValuesY2[i], 0);
        EXPECT_DOUBLE_EQ(w->ValuesY3[i], w->ValuesY[i] + w->ValuesY2[i]);
        // On a circular orbit the total stays put.
        EXPECT_NEAR(w->ValuesY3[i], E0, 1e-3 * std::fabs(E0)) << i;
    }
}

TEST_F(ChargeFormTest, OrbitToolsHandTheCentreToTheChargeDialogAndPlaceTheCharges) {
    f->ApplyChargePreset(0);  // a positive stationary charge at the origin, radius 0.043 m
    const int ox = f->View.XC + f->View.DrawX, oy = f->View.YC + f->View.DrawY;
    const auto click = [&](int x, int y) {
        Mouse(QEvent::MouseMove, x, y, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, x, y, Qt::LeftButton);
    };
    // Tool 5: the centre itself as the point has no orbit: no charge dialog.
    Click("ToolButton27");
    click(ox, oy);
    ASSERT_EQ(f->ChargeTools->ScreenOperationPhase, 2);
    shown.clear();
    click(ox, oy);
    EXPECT_EQ(shown, (std::vector<QDialog*>{f->ChoiseOrbitaVectorForm.get()}));
    // Then the point 0.2 m to the centre's right.
    ASSERT_EQ(f->ChargeTools->ScreenOperationPhase, 2);
    shown.clear();
    click(ox + 80, oy);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], f->ChoiseOrbitaVectorForm.get());
    EXPECT_EQ(shown[1], &f->ChargeForm());
    auto& d = f->ChargeForm();
    EXPECT_DOUBLE_EQ(d.RaiusOrbita, 0.2);
    EXPECT_EQ(d.Q, 1e-5);
    // The new charge is drawn to the centre: its sign is the opposite one.
    EXPECT_EQ(d.Label13->text().toStdString(), "Заряд отрицательный");
    EXPECT_FALSE(d.Button1->isEnabled());
    EXPECT_FALSE(d.Button3->isHidden());
    // Tool 6: three charges of the dialog's values on the circle through the point.
    Click("ToolButton28");
    click(ox, oy);
    f->ExecDialog = [&](QDialog* dlg) {
        if (dlg == f->ManyPlanetsForm.get()) {
            f->ManyPlanetsForm->Edit1->setText(QStringLiteral("3"));
            f->ManyPlanetsForm->Button1Click();
        }
        if (dlg == &f->ChargeForm()) f->ChargeForm().Button1Click();
        return 0;
    };
    const int before = f->System.NumberMovePoints;
    click(ox + 80, oy);
    ASSERT_EQ(f->System.NumberMovePoints, before + 3);
    for (int i = before + 1; i <= before + 3; ++i) {
        const auto& p = f->System.MovePoints[i];
        const auto& v = f->System.MovePointsVel[i];
        EXPECT_NEAR(std::hypot(p.x, p.y), 0.2, 1e-12) << i;
        // Attraction holds them on the circle: k·|Q·q|/r² = m·v²/r, velocity across the radius.
        const Extended q = f->System.MovePointsKulon[i], m = f->System.MovePointsMass[i];
        EXPECT_LT(q, 0);
        const Extended speed = std::hypot(v.x, v.y);
        EXPECT_NEAR(speed * speed, f->System.Grv * std::fabs(1e-5 * q) / (m * 0.2), 1e-9 * speed * speed) << i;
        EXPECT_NEAR(p.x * v.x + p.y * v.y, 0, 1e-9) << i;
    }
}

TEST_F(ChargeFormTest, RegionToolsWorkInMetresWithoutRounding) {
    f->ApplyChargePreset(5);  // two moving charges, at the origin and 0.597 m to the right
    ASSERT_EQ(f->System.NumberMovePoints, 2);
    const int ox = f->View.XC + f->View.DrawX, oy = f->View.YC + f->View.DrawY;
    // A frame from 0.5 m to 0.7 m deletes only the charge inside (rounded to
    // whole metres it would take both).
    Click("ToolButton92");
    Mouse(QEvent::MouseButtonPress, ox + 200, oy - 40, Qt::LeftButton);
    Mouse(QEvent::MouseMove, ox + 280, oy + 40, Qt::NoButton);
    Mouse(QEvent::MouseButtonRelease, ox + 280, oy + 40, Qt::LeftButton);
    ASSERT_EQ(f->System.NumberMovePoints, 1);
    EXPECT_EQ(f->System.MovePoints[1].x, 0);
    // The generation rectangle keeps its metres too.
    Click("ToolButton29");
    shown.clear();
    Mouse(QEvent::MouseButtonPress, ox - 40, oy - 20, Qt::LeftButton);
    Mouse(QEvent::MouseMove, ox + 80, oy + 20, Qt::NoButton);
    Mouse(QEvent::MouseButtonRelease, ox + 80, oy + 20, Qt::LeftButton);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), f->GeneratePlanetsForm.get());
}

TEST_F(ChargeFormTest, TrajectoriesAreKeptWhileRunningAndDeletedOnRequest) {
    f->ApplyChargePreset(7);  // two charges about a central one, drawn with trajectories
    EXPECT_EQ(f->S().DrawType, 3);
    EXPECT_TRUE(Down("ToolButton21"));
    f->Control.SetDrawPeriod(10);
    int passes = 0;
    f->Control.Pump = [&] {
        if (++passes >= 200) f->PauseCalculation();
    };
    f->StartCalculation();
    EXPECT_GT(f->Charge().Lists().NumberTraektPoints(1), 5);
    EXPECT_GT(f->Charge().Lists().NumberTraektPoints(2), 5);
    // Deleted: the redraw that follows starts each trail at the charge.
    Click("ToolButton37");
    EXPECT_LE(f->Charge().Lists().NumberTraektPoints(1), 1);
    EXPECT_LE(f->Charge().Lists().NumberTraektPoints(2), 1);
    // A new system starts without old points.
    f->StartCalculation();
    Click("ToolButton1");
    EXPECT_EQ(f->Charge().Lists().NumberTraektPoints(1), 0);
}

TEST_F(ChargeFormTest, HelpListIsWrittenWithPagesThatExist) {
    const auto list = f->StartPath / "Parameters" / "Electrostat" / "f2";
    ASSERT_TRUE(std::filesystem::exists(list));
    std::ifstream in(list, std::ios::binary);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\r') << n;
        line.pop_back();
        ASSERT_EQ(line.rfind("../Help/", 0), 0u) << line;
        EXPECT_TRUE(std::filesystem::exists(testsupport::SourceDir() / "help" / line.substr(8))) << line;
    }
    EXPECT_EQ(n, 14);
}

TEST_F(ChargeFormTest, FilesAndARecordingOpenAndTheViewsKeepTheirPictureDuringTheReplay) {
    const auto examples = testsupport::SourceDir() / "examples" / "Системы зарядов";
    // A charge file opens and names the caption; a damaged one changes nothing.
    std::vector<std::filesystem::path> answers = {examples / "Круговая орбита.pld"};
    f->ExecFileDialog = [&](platform::FileDialog*) -> std::optional<std::filesystem::path> {
        if (answers.empty()) return std::nullopt;
        auto n = answers.front();
        answers.erase(answers.begin());
        return n;
    };
    Click("ToolButton2");
    EXPECT_EQ(f->System.NumberStatPoints, 1);
    EXPECT_EQ(f->System.NumberMovePoints, 1);
    EXPECT_NE(f->windowTitle().toStdString().find("Quorvane  Электростатический симулятор - "), std::string::npos);
    {
        std::ofstream bad("bad.pld", std::ios::binary);
        bad << "1\r\nno number\r\n";
    }
    answers = {std::filesystem::current_path() / "bad.pld"};
    messages.Clear();
    Click("ToolButton2");
    EXPECT_EQ(f->System.NumberStatPoints, 1);
    EXPECT_EQ(f->System.NumberMovePoints, 1);
    EXPECT_GE(messages.Count(), 1u);
    // Saving appends the extension and the file reads back.
    answers = {std::filesystem::current_path() / "saved"};
    Click("ToolButton4");
    EXPECT_TRUE(std::filesystem::exists("saved.pld"));

    auto* view = f->AddChargeView();
    QApplication::processEvents();
    const QImage before = view->Picture->Screen.copy();
    answers = {examples / "Круговая орбита.dpc"};
    Click("ToolButton35");
    EXPECT_GT(f->Recording.NumberRecordSteps(), 2);
    EXPECT_TRUE(B("ToolButton51")->isEnabled());
    EXPECT_TRUE(B("ToolButton87")->isVisible());
    Click("ToolButton51");
    EXPECT_TRUE(Down("ToolButton51"));
    EXPECT_FALSE(B("ToolButton15")->isEnabled());
    for (int k = 0; k < 5; ++k) f->ReplayTick();
    f->DrawPicture(true);
    EXPECT_EQ(view->Picture->Screen, before);
    Click("ToolButton54");
    Click("ToolButton48");
    EXPECT_EQ(f->Recording.NumberRecordSteps(), 0);
    EXPECT_FALSE(B("ToolButton51")->isEnabled());
}

TEST_F(ChargeFormTest, ASystemThatReplacesTheFilesIsNotSavedOverIt) {
    saveafterreplace::ExpectReplacedSystemIsNotSavedOverTheFile(*f, Folder() / "mine.pld");
}

TEST_F(ChargeFormTest, RecordingARunKeepsTheBottomBarsBelowTheView) {
    f->ApplyChargePreset(0);
    Click("ToolButton49");
    f->Control.SetDrawPeriod(10);
    int passes = 0;
    f->Control.Pump = [&] {
        if (++passes >= 60) f->PauseCalculation();
    };
    f->StartCalculation();
    EXPECT_GT(f->Recording.NumberRecordSteps(), 2);
    EXPECT_TRUE(B("ToolButton51")->isEnabled());
    EXPECT_LE(f->Panel1->geometry().bottom(), f->ToolBar6->geometry().top());
    EXPECT_EQ(f->PaintBox1->height(), f->View.Height);
}

}  // namespace

namespace {

TEST_F(ChargeFormTest, ReplacedChargesAreForgottenByTheToolsOfEveryView) {
    // Numbers found before the system was replaced would name other charges.
    f->ApplyChargePreset(0);
    auto* v = dynamic_cast<electrostatic::TChargeViewForm*>(f->AddChargeView());
    ASSERT_NE(v, nullptr);
    for (auto* t : {f->ChargeTools.get(), v->ChargeTools.get()}) {
        t->PlanetFounded = t->StatPlanetFounded = true;
        t->NumberFound = t->NumberStatFound = 1;
    }
    f->ApplyChargePreset(5);
    for (auto* t : {f->ChargeTools.get(), v->ChargeTools.get()}) {
        EXPECT_FALSE(t->PlanetFounded);
        EXPECT_FALSE(t->StatPlanetFounded);
        EXPECT_EQ(t->NumberFound, 0);
        EXPECT_EQ(t->NumberStatFound, 0);
    }
}

}  // namespace

TEST_F(ChargeFormTest, EveryControlOfTheMainWindowAndTheStartPanelHasAnAccessibleName) {
    f->OperatioForm->show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::UnnamedControls(f.get()), std::vector<std::string>{});
    EXPECT_EQ(testsupport::UnnamedControls(f->OperatioForm.get()), std::vector<std::string>{});
}

TEST_F(ChargeFormTest, EachReplacingCommandAndTheCloseAskAboutAChangedSystemOnly) {
    unsavedsystem::CheckReplacingCommands(*f, messages, Folder(), ".pld",
                                          unsavedsystem::ReplacingCommands<electrostatic::TForm1>());
}
