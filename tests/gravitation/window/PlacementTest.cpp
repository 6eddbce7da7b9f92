// Where the windows of the three many-body programs open on each screen of
// the test table (1280 x 800, 1600 x 1000): the start panel, the force,
// distance, speed and energy graphs, a further view, the collision log and
// the potential surface each lie whole on the screen and cover the main
// window only inside its picture.
// The start panel holds all its texts and comes back by its command.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "gravitation-electrostatic/window/ChargeForm.h"
#include "gravitation-plane/window/PlaneForm.h"
#include "gravitation/graphwindows/GraficWindows.h"
#include "gravitation/window/Form3D.h"
#include "platform/qt/WindowKit.h"
#include "tests/common/SurfaceFitChecks.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowPlacementCheck.h"

namespace {

const testsupport::TOffscreenScreen kScreen;

void Settle() {
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
}

template <class Form>
class ManyBodyPlacementTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        form = std::make_unique<Form>();
        form->ExecDialog = [](QDialog*) { return 0; };
        form->Initialise();
        form->show();
        Settle();
        check = std::make_unique<testsupport::TPlacementCheck>(*form, *form->Panel1);
    }
    void TearDown() override {
        check.reset();
        form.reset();
        TempFolderTest::TearDown();
    }
    void Run(const std::string& name, const std::function<void()>& command) {
        check->Context = name;
        command();
        Settle();
        check->CheckOpenWindows();
    }

    testsupport::MessageCapture messages;
    std::unique_ptr<Form> form;
    std::unique_ptr<testsupport::TPlacementCheck> check;
};

using Programs = ::testing::Types<grav3d::TForm1, gravplane::TForm1, electrostatic::TForm1>;
TYPED_TEST_SUITE(ManyBodyPlacementTest, Programs);

TYPED_TEST(ManyBodyPlacementTest, EveryWindowOpensWholeOnTheScreenAndOffTheMenusAndToolBars) {
    auto& f = *this->form;
    ASSERT_EQ(f.screen()->availableGeometry().size(), testsupport::TestScreenSize());
    this->Run("start panel", [&] { f.ShowStartPanel(); });
    ASSERT_TRUE(f.OperatioForm->isVisible());
    for (const std::string& fault : testsupport::ControlsOutside(*f.OperatioForm)) ADD_FAILURE() << fault;
    // A ready system gives the graphs their bodies.
    this->Run("preset", [&] { f.OperatioForm->PresetLabels.at(1)->OnClick(); });
    ASSERT_GE(f.System.NumberMovePoints, 1);
    const int second = f.System.NumberMovePoints >= 2 ? 2 : 1;
    const bool secondStat = f.System.NumberMovePoints < 2;
    // The first graph has the room beside the window while there is some.
    this->check->Readable = QSize(240, 180);
    this->Run("forces", [&] { f.Graphs->AddForcesPlanetsGrafic(1, second, false, secondStat); });
    this->check->Readable = {};
    this->Run("distance", [&] { f.Graphs->AddRadiusPlanetsGrafic(1, second, false, secondStat); });
    this->Run("speed", [&] { f.Graphs->AddVelocitiesPlanetsGrafic(1); });
    this->Run("energy", [&] { f.Graphs->AddEnergyPlanetsGrafic(1); });
    this->Run("second speed", [&] { f.Graphs->AddVelocitiesPlanetsGrafic(1); });
    this->Run("further view", [&] { f.AddAdditionalForm(false, 5); });
    this->Run("force after the view", [&] { f.Graphs->AddForcesPlanetsGrafic(1, second, false, secondStat); });
    this->Run("collision log", [&] { f.ShowCollisionLog(); });
    this->Run("potential surface", [&] { f.Grafic3dForm->ShowSurface(); });
    // No force graph covers the further view's tool bars.
    const gravitation::TAdditionalForm& view = *f.AdditionalFormArray.back().Form;
    for (const QWidget* bar : {static_cast<const QWidget*>(view.ToolBar1), static_cast<const QWidget*>(view.ToolBar2)})
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            const bool force = dynamic_cast<const gravitation::TPointGraficWindow*>(w) &&
                               w->windowTitle().startsWith(QStringLiteral("Сила между"));
            if (w->isVisible() && force) {
                EXPECT_FALSE(w->frameGeometry().intersects(QRect(bar->mapToGlobal(QPoint()), bar->size())))
                    << testsupport::TPlacementCheck::Describe(*w) << " over the tool bars of "
                    << testsupport::TPlacementCheck::Describe(view);
            }
        }
    // The body list, as it stands while the user works in it: in the
    // picture where it fits there, else beside the window where there is room.
    f.ExecDialog = [&](QDialog* d) {
        d->show();
        Settle();
        this->check->Check(*d, true);
        d->hide();
        return 0;
    };
    this->Run("body list", [&] { f.ShowBodyList(); });
    this->Run("generation", [&] { f.ShowGenerationDialog(); });
    this->check->SaveDesktop(std::string("many-body-placement-") +
                             ::testing::UnitTest::GetInstance()->current_test_info()->type_param());
    EXPECT_GE(this->check->Checked.size(), 8u);
    for (const std::string& fault : this->check->Faults) ADD_FAILURE() << fault;
}

// The potential surface, opened over the bodies of a ready system, goes
// beside the main window as a tile while the screen has room there for it
// at its least size, else over the picture only, and shows its surface
// whole inside that tile.
template <class Form>
class PotentialPlacementTest : public ManyBodyPlacementTest<Form> {};
using SurfacePrograms = ::testing::Types<grav3d::TForm1, electrostatic::TForm1>;
TYPED_TEST_SUITE(PotentialPlacementTest, SurfacePrograms);

TYPED_TEST(PotentialPlacementTest, ThePotentialSurfaceOpensBesideAsATileFittedToIt) {
    auto& f = *this->form;
    f.OperatioForm->PresetLabels.at(1)->OnClick();
    Settle();
    Extended reach = 1;
    for (int i = 1; i <= f.System.NumberMovePoints; ++i)
        reach = std::max({reach, std::fabs(f.System.MovePoints[i].x), std::fabs(f.System.MovePoints[i].y)});
    auto& surface = *f.Grafic3dForm;
    this->check->Readable = surface.ReadableSize();
    this->Run("potential surface", [&] { f.PotentialRegion({-2 * reach, -2 * reach}, {2 * reach, 2 * reach}, true); });
    ASSERT_TRUE(surface.isVisible());
    EXPECT_GE(surface.width(), surface.ReadableSize().width());
    EXPECT_GE(surface.height(), surface.ReadableSize().height());
    const surfacetest::Extent e = surfacetest::ProjectedExtent(surface, surface.b.width(), surface.b.height());
    EXPECT_EQ(e.outside, 0);
    EXPECT_GT(e.Width(), surface.b.width() / 3);
    EXPECT_GT(e.Height(), surface.b.height() / 4);
    for (const std::string& fault : surfacetest::TopStripFaults(surface, *surface.Label1)) ADD_FAILURE() << fault;
    this->check->SaveDesktop(std::string("potential-placement-") +
                             ::testing::UnitTest::GetInstance()->current_test_info()->type_param());
    for (const std::string& fault : this->check->Faults) ADD_FAILURE() << fault;
}

// The body list and the generation dialog open inside the picture, clear
// of the tool bars, even with a window manager's title bar over them; the
// generation pages hold their fields whole.
TYPED_TEST(ManyBodyPlacementTest, TheBodyListAndTheGenerationDialogFitInsideThePicture) {
    auto& f = *this->form;
    constexpr int kTitleBar = 24;
    const QSize picture = f.Panel1->size();
    for (const QDialog* d : {static_cast<const QDialog*>(f.ListPlanetForm.get()),
                             static_cast<const QDialog*>(f.GeneratePlanetsForm.get())}) {
        EXPECT_LE(d->width() + 4, picture.width()) << d->objectName().toStdString();
        EXPECT_LE(d->height() + kTitleBar, picture.height()) << d->objectName().toStdString();
    }
    const QTabWidget& pages = *f.GeneratePlanetsForm->PageControl1;
    const int pageHeight = pages.height() - pages.tabBar()->sizeHint().height() - 4;
    for (const QWidget* page : {f.GeneratePlanetsForm->TabSheet1, f.GeneratePlanetsForm->TabSheet2})
        for (const QWidget* c : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_LE(c->geometry().bottom(), pageHeight) << c->objectName().toStdString();
}

// The charges' ready system with all its fields opens three views: they
// share the picture as tiles, none over another's tool bars; the start
// panel lying over the picture makes way for them.
class ChargeViewsPlacementTest : public ManyBodyPlacementTest<electrostatic::TForm1> {};

TEST_F(ChargeViewsPlacementTest, AllTheFieldsOpenThreeViewsApartAndTheStartPanelMakesWay) {
    auto& f = *this->form;
    this->Run("start panel", [&] { f.ShowStartPanel(); });
    platform::TClickLabel* preset = nullptr;
    for (platform::TClickLabel* l : f.OperatioForm->PresetLabels)
        if (l->text() == QStringLiteral("Эллиптическая орбита + все поля")) preset = l;
    ASSERT_NE(preset, nullptr);
    const bool panelOverPicture = f.OperatioForm->frameGeometry().intersects(f.frameGeometry());
    this->Run("all the fields", [&] { preset->OnClick(); });
    std::vector<const QWidget*> views;
    for (const auto& slot : f.AdditionalFormArray)
        if (slot.Active && slot.Form->isVisible()) views.push_back(slot.Form.get());
    ASSERT_EQ(views.size(), 3u);
    for (const QWidget* v : views)
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            if (w == v || w == &f || !w->isVisible() || !w->isWindow()) continue;
            EXPECT_FALSE(w->frameGeometry().intersects(v->frameGeometry()))
                << testsupport::TPlacementCheck::Describe(*w) << " over " << testsupport::TPlacementCheck::Describe(*v);
        }
    if (panelOverPicture) {
        EXPECT_FALSE(f.OperatioForm->isVisible());
    }
    for (const std::string& fault : this->check->Faults) ADD_FAILURE() << fault;
}

TYPED_TEST(ManyBodyPlacementTest, TheStartPanelComesBackBesideTheWindowByItsCommand) {
    auto& f = *this->form;
    f.ShowStartPanel();
    Settle();
    f.OperatioForm->close();
    // The main window moved meanwhile: the panel follows it.
    f.move(200, 60);
    Settle();
    QAction* command = nullptr;
    for (QAction* a : f.template findChildren<QAction*>())
        if (a->text() == QStringLiteral("Окно начала работы")) command = a;
    ASSERT_NE(command, nullptr);
    this->Run("start panel command", [&] { command->trigger(); });
    EXPECT_TRUE(f.OperatioForm->isVisible());
    for (const std::string& fault : this->check->Faults) ADD_FAILURE() << fault;
}

}  // namespace

namespace {

// A run shows its bodies: the start panel gives way when it had to go over
// the picture, and stays when it stands beside the window.
TYPED_TEST(ManyBodyPlacementTest, TheStartPanelMakesWayForARunOnlyWhenItLiesOverThePicture) {
    auto& f = *this->form;
    const QRect screen = f.screen()->availableGeometry();
    struct TCase {
        const char* name;
        QSize size;
        bool stays;
    };
    for (const TCase& c : {TCase{"fills the screen", screen.size(), false},
                           TCase{"leaves room beside it", QSize(screen.width() / 2, screen.height() * 3 / 4), true}}) {
        SCOPED_TRACE(c.name);
        f.setGeometry(QRect(screen.topLeft(), c.size));
        Settle();
        f.ShowStartPanel();
        Settle();
        ASSERT_TRUE(f.OperatioForm->isVisible());
        ASSERT_EQ(f.OperatioForm->frameGeometry().intersects(f.frameGeometry()), !c.stays);
        f.OperatioForm->PresetLabels.at(1)->OnClick();
        int passes = 0;
        f.Control.Pump = [&] {
            QApplication::processEvents();
            if (++passes >= 2) f.PauseCalculation();
        };
        f.StartCalculation();
        EXPECT_GT(passes, 0);
        EXPECT_EQ(f.OperatioForm->isVisible(), c.stays);
        f.OperatioForm->close();
    }
}

}  // namespace

namespace {

// The electrostatic system that opens a further view for each field map:
// the views share the room as readable tiles, none over another, none over
// the main window's tool bars.
class ElectrostaticViewsPlacementTest : public ManyBodyPlacementTest<electrostatic::TForm1> {};

TEST_F(ElectrostaticViewsPlacementTest, TheThreeFieldViewsOpenAsReadableTilesApart) {
    auto& f = *form;
    const std::size_t before = f.AdditionalFormArray.size();
    Run("every field", [&] { f.ApplyChargePreset(4); });
    ASSERT_EQ(f.AdditionalFormArray.size(), before + 3);
    std::vector<const QWidget*> views;
    for (std::size_t k = before; k < f.AdditionalFormArray.size(); ++k) {
        const QWidget* w = f.AdditionalFormArray[k].Form.get();
        ASSERT_TRUE(w->isVisible());
        // Every tool whole.
        for (const QWidget* b : w->findChildren<const platform::TToolPanel*>())
            EXPECT_TRUE(w->rect().contains(QRect(b->mapTo(w, QPoint()), b->size()))) << b->objectName().toStdString();
        EXPECT_GE(w->width(), w->minimumWidth());
        EXPECT_GE(w->height(), w->minimumHeight());
        views.push_back(w);
    }
    for (std::size_t i = 0; i < views.size(); ++i)
        for (std::size_t j = i + 1; j < views.size(); ++j)
            EXPECT_FALSE(views[i]->frameGeometry().intersects(views[j]->frameGeometry()))
                << testsupport::TPlacementCheck::Describe(*views[i]) << " over "
                << testsupport::TPlacementCheck::Describe(*views[j]);
    check->SaveDesktop("electrostatic-field-views");
    for (const std::string& fault : check->Faults) ADD_FAILURE() << fault;
}

}  // namespace
