// Where the windows of the pendulum and spring programs and of the chain
// open on each screen of the test table (1024 x 768, 1280 x 800,
// 1600 x 1000): the start panels and every plot window lie whole on the
// screen and cover the main window only inside its picture, never its tool
// bars or parameter panel; the plots as tiles apart, each readable, over the
// picture only when no room is left beside. A start panel beside the main
// window shows its whole picture, shrunk to the room where short, without
// scroll bars, and stays above its main window (owned by it), since no
// command brings it back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

#include "mechanics/ball/BallForm.h"
#include "mechanics/coupled/CoupledForm.h"
#include "mechanics/double-spring/DoubleSpringForm.h"
#include "mechanics/oscivel-chain/window/ChainForm.h"
#include "mechanics/oscivel-chain/window/ChainPlotWindows.h"
#include "mechanics/simple/SimpleForm.h"
#include "mechanics/spring-suspension/SuspensionForm.h"
#include "mechanics/spring/SpringForm.h"
#include "mechanics/two-springs/TwoSpringsForm.h"
#include "platform/qt/WindowPlacement.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowPlacementCheck.h"

namespace {

const testsupport::TOffscreenScreen kScreen;

// A free spot of frame size `size` that no window holds, beside the main
// window or (with `picture`) over its picture, looked for on a grid of 8 px.
bool RoomLeft(const QWidget& main, QSize size, const QRect& screen, const QRect& picture = {}) {
    std::vector<QRect> taken;
    if (picture.isNull()) taken.push_back(main.frameGeometry());
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && w != &main) taken.push_back(w->frameGeometry());
    for (int y = screen.top(); y + size.height() - 1 <= screen.bottom(); y += 8)
        for (int x = screen.left(); x + size.width() - 1 <= screen.right(); x += 8) {
            const QRect r(QPoint(x, y), size);
            const bool allowed = !r.intersects(main.frameGeometry()) || picture.contains(r);
            if (allowed && std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(r); }))
                return true;
        }
    return false;
}

// The least frame size of a window.
QSize LeastFrame(const QWidget& w) { return w.minimumSize() + (w.frameGeometry().size() - w.size()); }

void Settle() {
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
}

struct TProgram {
    const char* name;
    std::function<std::unique_ptr<mechanics::TSmallSimulatorForm>()> make;
    bool namesBusy;  // names where its picture moves
};

template <class Form>
TProgram Program(const char* name, bool namesBusy) {
    return {name, [] { return std::unique_ptr<mechanics::TSmallSimulatorForm>(std::make_unique<Form>()); },
            namesBusy};
}

const std::vector<TProgram>& Programs() {
    static const std::vector<TProgram> programs = {
        Program<mechanics::spring::TForm1>("Spring", true),
        Program<mechanics::twosprings::TForm1>("TwoSprings", true),
        Program<mechanics::doublespring::TForm1>("DoubleSpring", true),
        Program<mechanics::coupled::TForm1>("Coupled", true),
        Program<mechanics::simple::TForm1>("Simple", true),
        Program<mechanics::suspension::TForm1>("Suspension", true),
        Program<mechanics::ball::TForm1>("Ball", true),
    };
    return programs;
}

class PendulumPlacementTest : public testsupport::TempFolderTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    testsupport::MessageCapture messages;
};

TEST_P(PendulumPlacementTest, StartPanelAndEveryPlotOpenWholeOnTheScreenAndOffTheControls) {
    std::unique_ptr<mechanics::TSmallSimulatorForm> f = Programs()[GetParam()].make();
    f->ExecDialog = [](QDialog*) { return 0; };
    f->Initialise();
    testsupport::TPlacementCheck check(*f, *f->PaintBox1);
    check.Context = "start";
    f->show();
    Settle();
    ASSERT_EQ(f->screen()->availableGeometry().size(), testsupport::TestScreenSize());
    check.CheckOpenWindows();
    // The main window with a window manager's frame fits the smallest screen
    // of the table, every control of it whole.
    const QSize smallest(1024 - 8, 768 - 32);
    EXPECT_LE(f->width(), smallest.width());
    EXPECT_LE(f->height(), smallest.height());
    for (const std::string& fault : testsupport::ControlsOutside(*f)) ADD_FAILURE() << fault;
    if (mechanics::TOperationForm* panel = f->OperationForm.get()) {
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->parentWidget(), f.get());
        EXPECT_EQ(panel->windowType(), Qt::Tool);
        // No scroll bars: the whole picture, shrunk to the room the window
        // got where it is short, its proportions kept, its captions wrapped.
        EXPECT_FALSE(panel->ScrollBox1->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(panel->ScrollBox1->verticalScrollBar()->isVisible());
        const QSize shown = panel->Image1->size();
        const QSize whole = panel->PictureSizeFor(QSize(1 << 14, 1 << 14));
        const QSize shot = panel->ShotSizeFor(panel->size());
        const QSize wholeShot = panel->ShotSizeFor(QSize(1 << 14, 1 << 14));
        EXPECT_TRUE(panel->ScrollBox1->viewport()->rect().contains(QRect(QPoint(), shown)));
        EXPECT_NEAR(shot.width() * 1.0 / shot.height(), wholeShot.width() * 1.0 / wholeShot.height(), 0.02);
        // Readable: over the picture rather than shrunk below the least width.
        EXPECT_GE(shown.width(), std::min(whole.width(), mechanics::TOperationForm::kLeastPictureWidth));
        // A laptop's screen has that room beside each main window.
        if (f->screen()->availableGeometry().width() >= 1280) {
            EXPECT_FALSE(panel->frameGeometry().intersects(f->frameGeometry()))
                << "the start panel over the main window";
        }
        if (panel->frameGeometry().intersects(f->frameGeometry())) {
            panel->hide();
            EXPECT_FALSE(RoomLeft(*f, LeastFrame(*panel), f->screen()->availableGeometry()))
                << "the start panel over the main window with room beside";
            panel->show();
        }
    }
    for (const auto& p : f->Plots) {
        check.Context = p.Entry.Button;
        f->OpenPlot(p.Entry.Button);
        Settle();
        check.CheckOpenWindows();
    }
    // Every plot readable and apart from the others; over the picture only
    // where no room its size is left beside the main window.
    std::vector<const QWidget*> plots;
    for (const auto& p : f->Plots)
        if (p.Window && p.Window->isVisible() &&
            std::find(plots.begin(), plots.end(), p.Window) == plots.end())
            plots.push_back(p.Window);
    const QRect screen = f->screen()->availableGeometry();
    const QRect picture(f->PaintBox1->mapToGlobal(QPoint()), f->PaintBox1->size());
    for (const QWidget* w : plots) {
        const std::string name = w->objectName().toStdString();
        EXPECT_GE(w->width(), mechanics::ReadablePlotSize(*w).width()) << name;
        EXPECT_GE(w->height(), mechanics::ReadablePlotSize(*w).height()) << name;
        // Over another only when the screen has no room for it left.
        for (const QWidget* o : plots) {
            if (o == w || !o->frameGeometry().intersects(w->frameGeometry())) continue;
            EXPECT_FALSE(RoomLeft(*f, LeastFrame(*w), screen, picture))
                << name << " over " << o->objectName().toStdString() << " with room left";
        }
        if (w->frameGeometry().intersects(picture)) {
            EXPECT_FALSE(RoomLeft(*f, LeastFrame(*w), screen)) << name << " over the picture with room left";
        }
    }
    check.SaveDesktop(std::string("pendulum-placement-") + Programs()[GetParam()].name);
    EXPECT_GE(check.Checked.size(), 2u);
    for (const std::string& fault : check.Faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Programs, PendulumPlacementTest, ::testing::Range<std::size_t>(0, Programs().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(Programs()[info.param].name);
                         });

// The rule alone, without a window manager, on the two screens of the
// issue: each program's main window centred, as a window manager puts it,
// with a window manager's frame (the rule moves it to the corner where its
// room around is too short for the tiles, the windows around it going
// along), its start panel open where it has one, and its whole set of plot
// windows at their true sizes and least sizes, opened one after another.
// No window over the controls or another (but a start panel for a plot
// that finds no tile else), each at least its readable size;
// over the moving picture only when no room is left, and on the laptop
// screen never.
class PendulumTilesTest : public testsupport::TempFolderTest,
                          public ::testing::WithParamInterface<std::tuple<std::size_t, QSize>> {
protected:
    testsupport::MessageCapture messages;
};

TEST_P(PendulumTilesTest, EveryPlotReadableOffTheControlsAndThePictureWhileThereIsRoom) {
    const auto [program, screenSize] = GetParam();
    std::unique_ptr<mechanics::TSmallSimulatorForm> f = Programs()[program].make();
    f->ExecDialog = [](QDialog*) { return 0; };
    f->Initialise();
    const QMargins frame(1, 22, 1, 4);  // what openbox adds
    const QRect screen(QPoint(), screenSize);
    // The plots alone, then with the start panel open where the program has one.
    for (const bool withPanel : {false, true}) {
        if (withPanel && !f->OperationForm) continue;
        SCOPED_TRACE(withPanel ? "with the start panel" : "the plots alone");
        QRect centred(QPoint(), f->size().grownBy(frame));
        centred.moveCenter(screen.center());
        const QPoint inside = f->PaintBox1->geometry().topLeft() + QPoint(frame.left(), frame.top());
        platform::TPlacementScene scene{screen, centred, {centred.topLeft() + inside, f->PaintBox1->size()}, {}};
        // Where the program's picture moves (the pendulums' swing), if it says.
        const QRect busy = f->BusyPart();
        EXPECT_EQ(!busy.isEmpty(), Programs()[program].namesBusy);
        const auto busyOnScreen = [&] { return busy.isEmpty() ? QRect() : busy.translated(scene.OpenArea.topLeft()); };
        scene.Busy = busyOnScreen();
        std::vector<platform::TTiledWindow> open;
        std::function<int(int)> panelHeightFor;
        // The start panel first, as the program opens it: beside the main
        // window, rewrapped to the room there, else as a tile; laid out with the
        // plots from then on.
        if (mechanics::TOperationForm* panel = withPanel ? f->OperationForm.get() : nullptr) {
            std::vector<mechanics::TStartNote> notes;
            for (const char* text : {"Запустить расчет (сначала берутся все поля)", "Приостановить расчет",
                                     "Закончить расчет и вернуть значения полей",
                                     "Применить поле сразу, также во время расчета"})
                notes.push_back({QPoint(14, 14), QString::fromUtf8(text)});
            panel->SetPicture(f->grab().toImage(), notes);
            const QSize size = panel->size().grownBy(frame), least = panel->minimumSize().grownBy(frame);
            panelHeightFor = [&, panel](int width) {
                return panel->heightForWidth(width - frame.left() - frame.right()) + frame.top() + frame.bottom();
            };
            const auto& heightFor = panelHeightFor;
            // No side holding it, the main window makes room at the corner.
            if (const auto place = platform::OwnerPlaceForTiles(scene, least, 1)) {
                scene.Owner.moveTopLeft(*place);
                scene.OpenArea.moveTopLeft(*place + inside);
                scene.Busy = busyOnScreen();
            }
            const QRect r = platform::RewrappedBeside(scene, size, least.width(), heightFor)
                                .value_or(platform::PlaceWithTiles(scene, {}, size, least).back());
            open.push_back({r, size, least, true});
        }
        std::vector<const QWidget*> seen;
        for (const auto& p : f->Plots) {
            f->OpenPlot(p.Entry.Button);
            const QWidget* w = f->PlotWindow(p.Entry.Button);
            if (!w || std::find(seen.begin(), seen.end(), w) != seen.end()) continue;
            seen.push_back(w);
            const QSize size = w->size().grownBy(frame), least = w->minimumSize().grownBy(frame);
            EXPECT_EQ(w->minimumSize(), mechanics::ReadablePlotSize(*w)) << p.Entry.Button;
            if (const auto place = platform::OwnerPlaceForTiles(scene, least, static_cast<int>(open.size()) + 1)) {
                // The windows laid out before go with it, keeping their sides;
                // ones then over its controls the rule lays out again.
                ASSERT_EQ(*place, screen.topLeft());
                std::vector<QRect> frames;
                for (const platform::TTiledWindow& w : open) frames.push_back(w.Frame);
                frames = platform::FollowingOwner(scene, *place, frames);
                for (std::size_t k = 0; k < frames.size(); ++k) open[k].Frame = frames[k];
                scene.Owner.moveTopLeft(*place);
                scene.OpenArea.moveTopLeft(*place + inside);
                scene.Busy = busyOnScreen();
            }
            const std::vector<QRect> frames = platform::PlaceWithTiles(scene, open, size, least);
            ASSERT_EQ(frames.size(), open.size() + 1);
            open.push_back({{}, size, least});
            for (std::size_t k = 0; k < frames.size(); ++k) open[k].Frame = frames[k];
        }
        for (const auto& p : f->Plots)
            if (QWidget* w = f->PlotWindow(p.Entry.Button)) w->hide();
        const QRect& owner = scene.Owner;
        const QRect& picture = scene.OpenArea;
        bool overPicture = false;
        std::string where;
        for (const platform::TTiledWindow& w : open) {
            const QRect& r = w.Frame;
            where += " (" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                     std::to_string(r.height()) + ")";
        }
        SCOPED_TRACE(where);
        for (std::size_t k = 0; k < open.size(); ++k) {
            const QRect& r = open[k].Frame;
            SCOPED_TRACE(k);
            EXPECT_TRUE(screen.contains(r)) << "off the screen";
            const QRect over = r.intersected(owner);
            EXPECT_TRUE(over.isEmpty() || picture.contains(over)) << "over the controls";
            EXPECT_GE(r.width(), open[k].Minimum.width());
            // A start panel narrower is taller: the height its width needs.
            EXPECT_GE(r.height(), open[k].Rewraps ? panelHeightFor(r.width()) : open[k].Minimum.height());
            // A start panel gives way to a plot that finds no tile else.
            for (std::size_t j = 0; j < k; ++j) {
                EXPECT_FALSE(!open[j].Rewraps && r.intersects(open[j].Frame)) << "over window " << j;
            }
            overPicture = overPicture || r.intersects(picture);
            // The picture's moving part stays in sight while the still part
            // has room.
            EXPECT_FALSE(r.intersects(scene.Busy)) << "over the moving part of the picture";
        }
        // With its start panel open the picture's still part may hold some.
        if (screenSize.height() >= 800 && !withPanel) {
            EXPECT_FALSE(overPicture) << "the moving picture covered on a laptop screen";
        }
        // A plot over the picture found no spot of its least size left
        // beside the main window.
        std::vector<QRect> taken{owner};
        for (const platform::TTiledWindow& w : open) taken.push_back(w.Frame);
        for (std::size_t k = 0; k < open.size(); ++k) {
            if (open[k].Rewraps || !open[k].Frame.intersects(picture)) continue;
            const QSize least = open[k].Minimum;
            for (int y = 0; y + least.height() <= screen.height(); y += 4)
                for (int x = 0; x + least.width() <= screen.width(); x += 4) {
                    const QRect r(QPoint(x, y), least);
                    EXPECT_FALSE(std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(r); }))
                        << "window " << k << " over the picture with room left at " << x << "," << y;
                }
        }

    }
}

INSTANTIATE_TEST_SUITE_P(
    ProgramsAndScreens, PendulumTilesTest,
    ::testing::Combine(::testing::Range<std::size_t>(0, Programs().size()),
                       ::testing::Values(QSize(1280, 800), QSize(1024, 768))),
    [](const ::testing::TestParamInfo<std::tuple<std::size_t, QSize>>& info) {
        const QSize s = std::get<1>(info.param);
        return std::string(Programs()[std::get<0>(info.param)].name) + "At" + std::to_string(s.width()) + "x" +
               std::to_string(s.height());
    });

// The main window at the screen's top left corner (no window manager) or at
// its bottom right one (where a window manager may put it): the start panel
// has then the least room under the tool bars.
class ChainPlacementTest : public testsupport::TempFolderTest, public ::testing::WithParamInterface<bool> {
protected:
    testsupport::MessageCapture messages;
};

TEST_P(ChainPlacementTest, StartPanelAndEveryPlotKindOpenWholeOnTheScreenAndOffTheToolBars) {
    chain::TChainPlotWindows plots;
    chain::TForm1 f(plots);
    plots.Owner = &f;
    f.ExecDialog = [](QDialog*) { return 0; };
    f.Initialise();
    if (GetParam()) {
        const QSize screen = testsupport::TestScreenSize();
        f.move(screen.width() - f.width(), screen.height() - f.height());
    }
    f.show();
    Settle();
    testsupport::TPlacementCheck check(f, *f.DiagramArea);
    const auto run = [&](const char* name, const std::function<void()>& command) {
        check.Context = name;
        command();
        Settle();
        check.CheckOpenWindows();
    };
    run("start panel", [&] { platform::ShowBeside(*f.OperationForm, f); });
    EXPECT_EQ(f.OperationForm->parentWidget(), &f);
    EXPECT_EQ(f.OperationForm->windowType(), Qt::Tool);
    for (const std::string& fault : testsupport::ControlsOutside(*f.OperationForm)) ADD_FAILURE() << fault;
    // Beside the chain, its text rewrapped to the room there, where a side
    // is 300 px wide (its lines still read there).
    EXPECT_LE(f.OperationForm->minimumWidth(), 300);
    if (f.screen()->availableGeometry().width() - f.frameGeometry().width() >= 300) {
        EXPECT_FALSE(f.OperationForm->frameGeometry().intersects(f.frameGeometry()))
            << "the start panel over the chain with room beside";
    }
    // Wherever it stands, every text of it whole; over the picture, off the
    // chain's row where the weights move (the diagrams under it hold it).
    const QWidget& panel = *f.OperationForm;
    EXPECT_GE(panel.height(), panel.heightForWidth(panel.width())) << "the start panel cut";
    for (const QLabel* l : panel.findChildren<QLabel*>())
        if (l->isVisibleTo(&panel)) {
            EXPECT_TRUE(panel.rect().contains(l->geometry())) << l->objectName().toStdString();
            if (l->wordWrap()) {
                EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->objectName().toStdString();
            }
        }
    if (panel.frameGeometry().intersects(f.frameGeometry())) {
        EXPECT_FALSE(panel.frameGeometry().intersects(QRect(f.PaintBox1->mapToGlobal(QPoint()), f.PaintBox1->size())))
            << "the start panel over the moving chain";
    }
    run("one curve", [&] { f.Plots.AddSimpleGraficForm(1, 1); });
    run("phase", [&] { f.Plots.AddPhaseGraficForm(1); });
    run("group", [&] { f.Plots.AddGroupGraficForm(1, 2, 1); });
    run("three curves", [&] { f.Plots.AddGroupThreeGraficForm(1, 2); });
    run("second one curve", [&] { f.Plots.AddSimpleGraficForm(2, 1); });
    check.SaveDesktop(GetParam() ? "chain-placement-bottom-right" : "chain-placement");
    EXPECT_GE(check.Checked.size(), 5u);
    // The plots share the room as tiles, each readable, none over another
    // (they piled up 24 px apart, each hiding the one before).
    std::vector<const QWidget*> shown;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != &f && w != f.OperationForm.get()) shown.push_back(w);
    EXPECT_EQ(shown.size(), 5u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_GE(shown[i]->width(), mechanics::ReadablePlotSize(*shown[i]).width());
        EXPECT_GE(shown[i]->height(), mechanics::ReadablePlotSize(*shown[i]).height());
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(shown[i]->frameGeometry().intersects(shown[j]->frameGeometry()))
                << shown[i]->windowTitle().toStdString() << " over " << shown[j]->windowTitle().toStdString();
    }
    for (const std::string& fault : check.Faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ChainPlacementTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "AtTheBottomRight" : "AtTheTopLeft");
                         });

}  // namespace
