// Every window the three solvers open from their menus, tool buttons and
// picture tools, on each screen of the test table (1280 x 800, 1600 x 1000)
// without a window manager: each lies whole on the screen and covers the
// main window only inside its picture, never its menus, tool bars, panels
// or status bar. The graph
// layout "at the right" moves every graph window beside the main window.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/StatusBar.h"
#include "solver-classic/window/Unit1.h"
#include "solver-heat/window/HeatProgram.h"
#include "solver-heat/window/Unit1.h"
#include "solver/window/SolverProgram.h"
#include "tests/solver/window/WindowFixture.h"

namespace fs = std::filesystem;

namespace {

// The offscreen platform gets the test's screen before the application starts.
const testsupport::TOffscreenScreen kScreen;

}  // namespace

// Takes the links and documents the help commands ask the desktop to open.
class TDesktopCatcher : public QObject {
    Q_OBJECT
public:
    TDesktopCatcher() {
        for (const char* s : kSchemes) QDesktopServices::setUrlHandler(QString::fromLatin1(s), this, "Open");
    }
    ~TDesktopCatcher() override {
        for (const char* s : kSchemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
    }
public slots:
    void Open(const QUrl&) {}

private:
    static constexpr const char* kSchemes[] = {"http", "https", "file", "mailto"};
};

namespace {

struct TProgram {
    const char* name;
    std::function<std::unique_ptr<solver::TForm1>()> make;
    std::function<std::unique_ptr<solver::TSolverProgramVariant>()> variant;  // none: the gas solver's
    bool heat = false;
};

const std::vector<TProgram>& Programs() {
    static const std::vector<TProgram> programs = {
        {"Gas", [] { return std::make_unique<solver::TForm1>(); }, nullptr},
        {"Classic", [] { return std::make_unique<solver_classic::TForm1>(); }, nullptr},
        {"Heat", [] { return std::make_unique<solver_heat::TForm1>(); },
         [] { return std::make_unique<solver_heat::THeatProgram>(); }, true},
    };
    return programs;
}

// Commands left out: leaving the program and the endless run (its windows
// come from the picture tools and the step command all the same).
const std::set<std::string> kSkipped = {"N3", "ToolButton15"};
// The layouts lay the graph windows and the main window out over the
// screen as the user asks: tried last, whole on the screen alone.
const std::set<std::string> kLayouts = {"ToolButton60", "ToolButton61", "ToolButton62", "ToolButton63",
                                        "ToolButton64", "ToolButton65", "ToolButton66", "ToolButton67"};

using testsupport::TPlacementCheck;

class FamilyPlacementTest : public solver::testing::SolverWindowTest,
                            public ::testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override {
        SolverWindowTest::SetUp();
        const TProgram& p = Programs()[GetParam()];
        form = p.make();
        form->Initialise();
        if (p.variant) variant_ = p.variant();
        windows_ = std::make_unique<solver::TSolverProgramWindows>(*form, variant_.get());
        form->show();
        Settle();
        check_ = std::make_unique<TPlacementCheck>(*form, *form->Panel1);
        // Modal dialogs are looked at and closed as they come.
        closer_.setInterval(2);
        QObject::connect(&closer_, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !m->isVisible()) return;
            check_->Check(*m, true);
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
        });
        closer_.start();
    }
    void TearDown() override {
        closer_.stop();
        windows_.reset();
        SolverWindowTest::TearDown();
        variant_.reset();
    }

    QRect Screen() const { return form->screen()->availableGeometry(); }

    void Load() {
        std::string file;
        if (Programs()[GetParam()].heat) {
            file = (Folder() / "Task 1.tpd").string();
            fs::copy_file(testsupport::SourceDir() / "examples" / "Heat" / "Task 1.tpd", file);
        } else {
            file = WriteRegion("region.lpd", 24, 18, 1);
        }
        form->Load(file);
        Settle();
    }

    // A drag over the picture from a third to a half of the section.
    void DragOverPicture() {
        const solver::TGraphSection* g = form->GraphSection();
        if (!g) return;
        const int C = std::max(1, g->Coeffitiont);
        const auto pixel = [&](int column, int row) {
            return QPoint((column - g->DrawX - 1) * C + C / 2, (g->NumY - row - g->DrawY) * C + C / 2);
        };
        const QPoint from = pixel(std::max(2, g->NumX / 3), std::max(2, g->NumY / 3));
        const QPoint to = pixel(std::max(2, g->NumX / 2), std::max(2, g->NumY / 2));
        QWidget* box = form->PaintBox1;
        const auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(p), box->mapToGlobal(QPointF(p)), b, held, Qt::NoModifier);
            QApplication::sendEvent(box, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    std::vector<QAction*> MenuItems() const {
        std::vector<QAction*> items;
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (a->menu())
                    walk(a->menu());
                else if (!a->isSeparator())
                    items.push_back(a);
            }
        };
        for (QAction* a : form->menuBar()->actions())
            if (a->menu()) walk(a->menu());
        return items;
    }

    std::vector<QToolButton*> ToolButtons() const {
        std::vector<QToolButton*> buttons;
        for (QToolButton* b : form->findChildren<QToolButton*>())
            if (b->window() == form.get()) buttons.push_back(b);
        return buttons;
    }

    void Run(const std::string& name, const std::function<void()>& command) {
        check_->Context = name;
        try {
            command();
        } catch (const std::exception&) {
            // A refusal with its message is not this test's concern.
        }
        Settle();
        check_->CheckOpenWindows();
    }

    TDesktopCatcher desktop_;
    std::unique_ptr<solver::TSolverProgramVariant> variant_;
    std::unique_ptr<solver::TSolverProgramWindows> windows_;
    QTimer closer_;
    std::unique_ptr<TPlacementCheck> check_;
};

TEST_P(FamilyPlacementTest, EveryWindowOpensWholeOnTheScreenAndOffTheMainWindowsControls) {
    ASSERT_EQ(Screen().size(), testsupport::TestScreenSize());
    Load();
    ASSERT_TRUE(form->Loaded());
    int commands = 0;
    for (QToolButton* b : ToolButtons()) {
        const std::string name = b->objectName().toStdString();
        if (kSkipped.count(name) || kLayouts.count(name) || !b->isVisible() || !b->isEnabled()) continue;
        ++commands;
        Run(name, [&] {
            b->click();
            // A picture tool opens its window from the picture.
            if (b->isCheckable() && b->isChecked()) DragOverPicture();
        });
    }
    for (QAction* a : MenuItems()) {
        const std::string name = a->objectName().toStdString();
        if (kSkipped.count(name) || !a->isVisible() || !a->isEnabled()) continue;
        ++commands;
        Run(name, [&] { a->trigger(); });
    }
    const std::size_t opened = check_->Checked.size();
    check_->SaveDesktop(std::string("placement-") + Programs()[GetParam()].name);
    check_->Layout = true;
    for (QToolButton* b : ToolButtons()) {
        const std::string name = b->objectName().toStdString();
        if (!kLayouts.count(name) || !b->isVisible() || !b->isEnabled()) continue;
        ++commands;
        check_->Checked.clear();
        Run(name, [&] { b->click(); });
    }
    EXPECT_GT(commands, 60);
    EXPECT_GT(opened, 20u) << "too few windows opened to judge";
    for (const std::string& f : check_->Faults) ADD_FAILURE() << f;
}

TEST_P(FamilyPlacementTest, GraphsAtTheRightMovesEveryGraphWindowBesideTheMainWindow) {
    Load();
    ASSERT_TRUE(form->Loaded());
    // Probe windows of each kind, a line graph and a surface graph.
    for (const char* tool : {"ToolButton35", "ToolButton57", "ToolButton58", "ToolButton36", "ToolButton23",
                             "ToolButton24"}) {
        auto* b = form->findChild<QToolButton*>(QString::fromLatin1(tool));
        if (!b || !b->isVisible() || !b->isEnabled()) continue;
        Run(tool, [&] {
            b->click();
            DragOverPicture();
        });
    }
    const std::vector<QWidget*> graphs = form->CreateListGraficForm();
    ASSERT_GE(graphs.size(), 3u);
    check_->SaveDesktop(std::string("graphs-before-right-") + Programs()[GetParam()].name);
    form->findChild<QToolButton*>(QStringLiteral("ToolButton61"))->click();
    Settle();
    check_->SaveDesktop(std::string("graphs-right-") + Programs()[GetParam()].name);
    EXPECT_TRUE(Screen().contains(form->frameGeometry()));
    for (QWidget* w : graphs) {
        EXPECT_TRUE(Screen().contains(w->frameGeometry())) << TPlacementCheck::Describe(*w);
        EXPECT_FALSE(w->frameGeometry().intersects(form->frameGeometry())) << TPlacementCheck::Describe(*w);
        EXPECT_GT(w->frameGeometry().left(), form->frameGeometry().right() - 1) << TPlacementCheck::Describe(*w);
    }
    // The squeezed window's status bar still shows every text whole, the time among them.
    const platform::StatusBar& bar = *form->StatusBar1;
    for (int n = 0; n < bar.PanelCount(); ++n) {
        const QLabel& p = *bar.Panel(n);
        if (p.text().isEmpty()) continue;
        EXPECT_LE(p.geometry().right(), bar.width() - 1) << p.text().toStdString();
        EXPECT_GE(p.contentsRect().width(), p.fontMetrics().horizontalAdvance(p.text())) << p.text().toStdString();
    }
    for (const std::string& f : check_->Faults) ADD_FAILURE() << f;
}

// The first probe graph opens beside the main window, not over its
// picture, when a window manager centred the main window with no side room
// for it: the main window moves to the screen's corner to make that room.
TEST_P(FamilyPlacementTest, TheFirstProbeGraphOpensBesideTheMainWindowWhileTheScreenHasRoom) {
    Load();
    ASSERT_TRUE(form->Loaded());
    form->move(Screen().center() - form->rect().center());
    Settle();
    auto* tool = form->findChild<QToolButton*>(QStringLiteral("ToolButton35"));
    ASSERT_NE(tool, nullptr);
    Run("probe graph", [&] {
        tool->click();
        DragOverPicture();
    });
    int graphs = 0;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == form.get() || !w->isVisible() || !w->isWindow()) continue;
        ++graphs;
        EXPECT_FALSE(w->frameGeometry().intersects(form->frameGeometry())) << TPlacementCheck::Describe(*w);
    }
    EXPECT_EQ(graphs, 1);
    EXPECT_TRUE(Screen().contains(form->frameGeometry()));
    for (const std::string& f : check_->Faults) ADD_FAILURE() << f;
}

// With no room left beside the main window, graphs go over its picture,
// but off the region's cells while the rest of the picture holds them.
TEST_P(FamilyPlacementTest, GraphsOverThePictureKeepOffTheRegion) {
    Load();
    ASSERT_TRUE(form->Loaded());
    form->setGeometry(Screen());
    Settle();
    const QRect region = form->RegionOnScreen();
    ASSERT_FALSE(region.isEmpty());
    const QRect onScreen(form->Panel1->mapToGlobal(region.topLeft()), region.size());
    for (const char* tool : {"ToolButton35", "ToolButton36"}) {
        auto* b = form->findChild<QToolButton*>(QString::fromLatin1(tool));
        if (!b || !b->isVisible() || !b->isEnabled()) continue;
        Run(tool, [&] {
            b->click();
            DragOverPicture();
        });
    }
    int graphs = 0;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == form.get() || !w->isVisible() || !w->isWindow()) continue;
        ++graphs;
        EXPECT_FALSE(w->frameGeometry().intersects(onScreen))
            << TPlacementCheck::Describe(*w) << " over the region " << onScreen.x() << "," << onScreen.y() << " "
            << onScreen.width() << "x" << onScreen.height();
    }
    EXPECT_GE(graphs, 1);
    for (const std::string& f : check_->Faults) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Solvers, FamilyPlacementTest, ::testing::Range<std::size_t>(0, 3),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(Programs()[info.param].name);
                         });

}  // namespace

#include "FamilyPlacementTest.moc"
