// Where windows open: the rule on rectangles over fixed screens, and the
// widget side that feeds it and applies its answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPlacement.h"

using namespace platform;

namespace {

// The rule's promises for any scene: whole on the screen, and over the main
// window only inside its open area.
void ExpectKeepsItsPromises(const TPlacementScene& s, const QRect& r) {
    EXPECT_TRUE(s.Screen.contains(r)) << "off the screen";
    const QRect over = r.intersected(s.Owner);
    EXPECT_TRUE(over.isEmpty() || s.OpenArea.contains(over)) << "over the main window's controls";
}

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

struct TCase {
    const char* what;
    TPlacementScene scene;
    QSize size;
    QRect expected;
};

const QRect kScreen(0, 0, 1280, 800);
// The solver's main window at the corner, its picture between its bars.
const QRect kMain(0, 0, 860, 612);
const QRect kPicture(33, 56, 692, 530);

}  // namespace

TEST(WindowPlacementRule, BesideWhereThereIsRoomCascadingOverThePictureOtherwise) {
    const QRect probe1(860, 0, 405, 282), probe2(860, 282, 405, 282);
    const std::vector<TCase> cases = {
        {"first window: right of the main window, level with its top", {kScreen, kMain, kPicture, {}}, {405, 282},
         probe1},
        {"a second one: under the first", {kScreen, kMain, kPicture, {probe1}}, {405, 282}, probe2},
        {"a window elsewhere on the screen is passed by", {kScreen, kMain, kPicture, {QRect(900, 10, 50, 50)}},
         {405, 282}, probe2},
        {"the column is full: cascade down it from the top", {kScreen, kMain, kPicture, {probe1, probe2}},
         {405, 282}, QRect(860, 48, 405, 282)},
        {"no room right but below", {kScreen, QRect(100, 0, 1100, 400), QRect(130, 50, 900, 300), {}}, {500, 300},
         QRect(100, 400, 500, 300)},
        {"a main window at the right: left of it", {kScreen, QRect(640, 100, 640, 600), {}, {}}, {405, 282},
         QRect(235, 100, 405, 282)},
        {"too wide for the side: over the picture's corner", {kScreen, kMain, kPicture, {}}, {569, 320},
         QRect(33, 56, 569, 320)},
        {"further ones over the picture step down and right",
         {kScreen, kMain, kPicture, {QRect(33, 56, 569, 320)}}, {569, 320}, QRect(57, 80, 569, 320)},
        {"larger than the picture: shrunk to it", {kScreen, kMain, kPicture, {}}, {661, 560},
         QRect(33, 56, 661, 530)},
        {"a full-screen main window", {kScreen, kScreen, QRect(40, 60, 1100, 700), {}}, {405, 282},
         QRect(40, 60, 405, 282)},
        {"a screen below a top panel", {QRect(0, 30, 1280, 770), QRect(0, 30, 860, 612), {}, {}}, {405, 282},
         QRect(860, 30, 405, 282)},
        {"a main window partly off the screen", {kScreen, QRect(-50, -40, 860, 612), QRect(-20, 20, 700, 500), {}},
         {405, 282}, QRect(810, 0, 405, 282)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect r = PlaceBesideRect(c.scene, c.size);
        EXPECT_EQ(r, c.expected) << Text(r);
        ExpectKeepsItsPromises(c.scene, r);
    }
}

// Windows too large for every side of the main window. Under a window
// manager the main window may reach past the screen's bottom: a window
// shrunk to the picture was pushed up onto the tool bars. One whose least
// size the picture cannot hold goes beside, shrunk to the room there.
TEST(WindowPlacementRule, AWindowTooLargeForEverySideIsShrunkNeverPushedOntoTheControls) {
    struct TShrinkCase {
        const char* what;
        TPlacementScene scene;
        QSize size, minimum;
        QRect expected;
    };
    const QRect low(140, 150, 1000, 700), lowPicture(170, 230, 900, 600);
    const QRect pendulum(44, 140, 722, 520), pendulumPicture(55, 196, 468, 458);
    const std::vector<TShrinkCase> cases = {
        {"the picture reaches past the screen's bottom: shrunk to its part on the screen",
         {kScreen, low, lowPicture, {}},
         {700, 700},
         {},
         QRect(170, 230, 700, 570)},
        {"the picture cannot hold its least size: shrunk to the room beside",
         {kScreen, QRect(0, 0, 900, 700), QRect(30, 80, 840, 300), {}},
         {500, 600},
         {300, 500},
         QRect(900, 0, 380, 600)},
        {"the picture holds it: there, though the room beside would keep more of it",
         {kScreen, pendulum, pendulumPicture, {}},
         {722, 649},
         {},
         QRect(55, 196, 468, 458)},
    };
    for (const TShrinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect r = PlaceBesideRect(c.scene, c.size, c.minimum);
        EXPECT_EQ(r, c.expected) << Text(r);
        ExpectKeepsItsPromises(c.scene, r);
    }
}

// However many windows cascade over the picture, none opens with its corner
// on another's (it would hide that one whole): a window about as large as
// the picture is made a little smaller to step off the others.
TEST(WindowPlacementRule, ACascadeWithNoRoomLeftStillOpensEachWindowOffTheOthers) {
    const QRect main(209, 75, 864, 650), picture(218, 130, 610, 475);
    for (const QSize size : {QSize(571, 341), QSize(468, 438), QSize(610, 475)}) {
        SCOPED_TRACE(Text(QRect(QPoint(), size)));
        TPlacementScene scene{kScreen, main, picture, {}};
        for (int i = 0; i < 14; ++i) {
            const QRect r = PlaceBesideRect(scene, size);
            ExpectKeepsItsPromises(scene, r);
            EXPECT_TRUE(picture.contains(r)) << i << " " << Text(r);
            EXPECT_GE(r.width(), size.width() * 2 / 3);
            for (const QRect& o : scene.Occupied)
                EXPECT_FALSE(std::abs(o.left() - r.left()) < kCascadeStep / 2 &&
                             std::abs(o.top() - r.top()) < kCascadeStep / 2)
                    << i << ": " << Text(r) << " over " << Text(o);
            scene.Occupied.push_back(r);
        }
    }
    // The phase portrait after the first plot of a small pendulum window.
    const TPlacementScene pendulum{kScreen,
                                   QRect(44, 140, 722, 520),
                                   QRect(55, 196, 468, 458),
                                   {QRect(55, 196, 468, 341), QRect(766, 140, 470, 480)}};
    EXPECT_EQ(PlaceBesideRect(pendulum, {566, 438}), QRect(79, 220, 444, 414));
}

// A free spot of size `size` on the screen off the main window and every
// frame of `frames`, looked for on a grid of 4 px.
bool RoomLeft(const TPlacementScene& s, const std::vector<QRect>& frames, QSize size) {
    std::vector<QRect> taken = frames;
    taken.push_back(s.Owner);
    taken.insert(taken.end(), s.Occupied.begin(), s.Occupied.end());
    for (int y = s.Screen.top(); y + size.height() - 1 <= s.Screen.bottom(); y += 4)
        for (int x = s.Screen.left(); x + size.width() - 1 <= s.Screen.right(); x += 4) {
            const QRect r(QPoint(x, y), size);
            if (std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(r); })) return true;
        }
    return false;
}

// Plot windows opened one after another beside main windows of the
// pendulum programs' sizes, on a small and a laptop screen: each opening
// lays out all of them again. They stay apart and readable, off the
// controls, and over the picture only when no room for one is left.
TEST(WindowPlacementRule, WindowsWithNoRoomLeftShareItAsReadableTilesAndCoverThePictureLast) {
    struct TTileCase {
        const char* what;
        QRect screen, main, picture;
        std::vector<QRect> others;  // a start panel
        int windows;
    };
    const QSize wanted(573, 344), least(255, 124);
    const std::vector<TTileCase> cases = {
        {"a spring window centred on a laptop screen", kScreen, QRect(280, 140, 722, 520), QRect(290, 196, 468, 458),
         {}, 6},
        {"a wide window at the top left, fourteen plots", kScreen, QRect(0, 0, 866, 629), QRect(11, 37, 610, 475),
         {}, 14},
        {"a start panel beside", kScreen, QRect(0, 140, 722, 520), QRect(11, 196, 468, 458),
         {QRect(722, 128, 556, 520)}, 8},
        {"a small screen", QRect(0, 0, 1024, 768), QRect(0, 0, 715, 642), QRect(11, 37, 500, 560), {}, 8},
        {"a small screen and a full one: as many as the picture holds", QRect(0, 0, 1024, 768),
         QRect(0, 0, 904, 764), QRect(11, 37, 650, 600), {}, 8},
    };
    for (const TTileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TPlacementScene scene{c.screen, c.main, c.picture, c.others};
        std::vector<TTiledWindow> open;
        for (int i = 0; i < c.windows; ++i) {
            const std::vector<QRect> frames = PlaceWithTiles(scene, open, wanted, least);
            ASSERT_EQ(frames.size(), open.size() + 1);
            open.push_back({{}, wanted, least});
            for (std::size_t k = 0; k < frames.size(); ++k) open[k].Frame = frames[k];
        }
        std::vector<QRect> frames;
        for (const TTiledWindow& w : open) frames.push_back(w.Frame);
        bool overPicture = false;
        for (std::size_t k = 0; k < frames.size(); ++k) {
            const QRect& r = frames[k];
            SCOPED_TRACE(std::to_string(k) + ": " + Text(r));
            ExpectKeepsItsPromises(scene, r);
            EXPECT_GE(r.width(), least.width());
            EXPECT_GE(r.height(), least.height());
            EXPECT_LE(r.width(), wanted.width());
            EXPECT_LE(r.height(), wanted.height());
            for (const QRect& o : c.others) EXPECT_FALSE(r.intersects(o));
            for (std::size_t j = 0; j < k; ++j) EXPECT_FALSE(r.intersects(frames[j])) << "over " << Text(frames[j]);
            overPicture = overPicture || r.intersects(c.main);
        }
        if (overPicture) {
            EXPECT_FALSE(RoomLeft(scene, frames, least)) << "the picture covered with room left";
        }
    }
}

// Where a free spot of the window's size is left beside, the others stay
// where they are; where none is, they make room; where even the picture
// cannot hold one more readable tile, the last one cascades over it.
TEST(WindowPlacementRule, TheOthersMoveOnlyWhenTheNewWindowFindsNoSpotOfItsSize) {
    const TPlacementScene scene{kScreen, kMain, kPicture, {}};
    const QSize size(405, 282), least(255, 124);
    const TTiledWindow first{QRect(860, 0, 405, 282), size, least};
    const TTiledWindow second{QRect(860, 282, 405, 282), size, least};
    EXPECT_EQ(PlaceWithTiles(scene, {first}, size, least),
              (std::vector<QRect>{first.Frame, QRect(860, 282, 405, 282)}));
    // The column beside holds the third one only when all three shrink.
    const std::vector<QRect> three = PlaceWithTiles(scene, {first, second}, size, least);
    ASSERT_EQ(three.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_FALSE(three[k].intersects(kMain)) << Text(three[k]);
        EXPECT_GE(three[k].height(), least.height());
        for (std::size_t j = 0; j < k; ++j) EXPECT_FALSE(three[k].intersects(three[j]));
    }
    EXPECT_NE(three[0], first.Frame);
    // A screen all taken but the picture, and the picture all taken: a
    // cascade over it, whole on the screen, off the controls.
    const TPlacementScene full{kScreen, kMain, kPicture, {QRect(860, 0, 420, 800), QRect(0, 612, 860, 188)}};
    std::vector<TTiledWindow> open;
    for (int i = 0; i < 9; ++i) {
        const std::vector<QRect> frames = PlaceWithTiles(full, open, size, least);
        open.push_back({frames.back(), size, least});
        for (std::size_t k = 0; k < frames.size(); ++k) open[k].Frame = frames[k];
    }
    for (const TTiledWindow& w : open) {
        ExpectKeepsItsPromises(full, w.Frame);
        EXPECT_TRUE(kPicture.contains(w.Frame)) << Text(w.Frame);
    }
}

// The two-spring pendulum on a 1024 x 768 screen, its main window filling
// it, its start panel over the picture's corner, the weight's box in the
// picture: its twelve plots outgrow the tiles, and the ones left over
// cascade off the weight and the controls while the still part of the
// picture holds them.
TEST(WindowPlacementRule, WindowsWithNoTileLeftKeepOffTheMovingPartAndTheControls) {
    const QRect screen(0, 0, 1024, 768), owner(1, 39, 902, 726), picture(10, 76, 655, 541);
    const QRect panel(11, 94, 204, 414), weight(333, 398, 78, 78);
    const QSize size(302, 206), least(176, 85), energy(176, 145);
    // The picture moving all but a rim no plot fits in, room beside: the
    // plots beyond the tiles there cascade over them, not over the picture.
    const QRect smaller(0, 0, 800, 600), inside(10, 40, 600, 520);
    const std::vector<std::tuple<const char*, TPlacementScene, int>> scenes = {
        {"the weight's box", {screen, owner, picture, {panel}, weight}, 12},
        {"a picture all moving", {screen, smaller, inside, {}, inside.adjusted(100, 60, -100, -60)}, 18},
    };
    for (const auto& [what, scene, count] : scenes) {
        SCOPED_TRACE(what);
        std::vector<TTiledWindow> open;
        for (int i = 0; i < count; ++i) {
            const QSize minimum = i == 7 ? energy : least;
            const std::vector<QRect> frames = PlaceWithTiles(scene, open, size, minimum);
            ASSERT_EQ(frames.size(), open.size() + 1);
            open.push_back({{}, size, minimum});
            for (std::size_t k = 0; k < frames.size(); ++k) open[k].Frame = frames[k];
        }
        for (std::size_t k = 0; k < open.size(); ++k) {
            const QRect& r = open[k].Frame;
            SCOPED_TRACE(std::to_string(k) + ": " + Text(r));
            ExpectKeepsItsPromises(scene, r);
            EXPECT_GE(r.width(), open[k].Minimum.width());
            EXPECT_GE(r.height(), open[k].Minimum.height());
            EXPECT_FALSE(r.intersects(scene.Busy)) << "over the moving part";
        }
    }
    // A start panel at its least size over a picture that holds one plot
    // fewer beside it: the last plot covers the panel rather than cascade
    // over another plot.
    const QRect full(0, 0, 1024, 768), inner(10, 40, 600, 400), narrow(10, 40, 200, 400), ball(560, 380, 50, 50);
    const TPlacementScene scene{full, full, inner, {}, ball};
    std::vector<TTiledWindow> open{{narrow, QSize(400, 500), narrow.size(), true}};
    for (int i = 0; i < 9; ++i) {
        const std::vector<QRect> frames = PlaceWithTiles(scene, open, size, least);
        ASSERT_EQ(frames.size(), open.size() + 1);
        open.push_back({{}, size, least});
        for (std::size_t k = 0; k < frames.size(); ++k) open[k].Frame = frames[k];
    }
    EXPECT_EQ(open.front().Frame, narrow);
    for (std::size_t k = 1; k < open.size(); ++k) {
        const QRect& r = open[k].Frame;
        SCOPED_TRACE(std::to_string(k) + ": " + Text(r));
        ExpectKeepsItsPromises(scene, r);
        EXPECT_GE(r.height(), least.height());
        EXPECT_FALSE(r.intersects(ball)) << "over the ball";
        for (std::size_t j = 1; j < k; ++j) EXPECT_FALSE(r.intersects(open[j].Frame)) << "over " << Text(open[j].Frame);
    }
}

TEST(WindowPlacementRule, AWindowLaidOutBeforeThatTheTilesCannotHoldIsNotCovered) {
    // A many-body window filling a 1024 x 768 screen, a further view laid
    // over its picture (no smaller than itself), a dialog still open in the
    // middle: a force graph opened then goes beside the view, not on it.
    const TPlacementScene scene{QRect(0, 0, 1024, 768), QRect(0, 11, 1002, 745), QRect(31, 111, 940, 639),
                                {QRect(412, 198, 230, 371)}};
    const TTiledWindow view{QRect(31, 111, 442, 297), QSize(442, 297), QSize(442, 297)};
    const QSize graph(232, 195);
    const std::vector<QRect> frames = PlaceWithTiles(scene, {view}, graph, graph);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], view.Frame);
    EXPECT_FALSE(frames[1].intersects(view.Frame)) << Text(frames[1]);
    EXPECT_FALSE(frames[1].intersects(scene.Occupied[0])) << Text(frames[1]);
    EXPECT_TRUE(scene.OpenArea.contains(frames[1])) << Text(frames[1]);
    EXPECT_EQ(frames[1].size(), graph);
}

TEST(WindowPlacementRule, AWindowLargerThanTheScreenIsShrunkOntoItButNotBelowItsMinimum) {
    const TPlacementScene s{kScreen, kScreen, kScreen, {}};
    EXPECT_EQ(PlaceBesideRect(s, {2000, 1500}), kScreen);
    EXPECT_EQ(WholeOnScreen(QRect(-30, -20, 400, 300), kScreen), QRect(0, 0, 400, 300));
    EXPECT_EQ(WholeOnScreen(QRect(1100, 700, 400, 300), kScreen), QRect(880, 500, 400, 300));
    // A minimum larger than the screen wins; the window starts at its corner.
    EXPECT_EQ(WholeOnScreen(QRect(50, 50, 400, 900), kScreen, {0, 1000}), QRect(50, 0, 400, 1000));
}

TEST(WindowPlacementRule, ADialogIsCentredOnTheMainWindowAndKeptOffItsControlsWhereItFits) {
    const std::vector<TCase> cases = {
        {"fits where centred", {kScreen, kMain, kPicture, {}}, {300, 200}, QRect(280, 206, 300, 200)},
        {"centred it would cover the right-hand column: moved left into the picture",
         {kScreen, kMain, QRect(33, 56, 600, 530), {}}, {560, 200}, QRect(73, 206, 560, 200)},
        {"taller than the picture: beside the main window, off its tool bars", {kScreen, kMain, kPicture, {}},
         {300, 700}, QRect(860, 0, 300, 700)},
        {"taller than the picture, the room beside taken: over the windows there, off the tool bars",
         {kScreen, kMain, kPicture, {QRect(860, 0, 420, 400), QRect(860, 400, 420, 400)}}, {300, 700},
         QRect(860, 0, 300, 700)},
        {"taller than the picture, no room beside: centred, whole on the screen",
         {kScreen, QRect(0, 0, 1280, 612), QRect(33, 56, 1200, 530), {}}, {300, 700}, QRect(490, 0, 300, 700)},
        {"no picture named: centred only", {kScreen, QRect(100, 100, 400, 300), {}, {}}, {200, 100},
         QRect(200, 200, 200, 100)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CentredRect(c.scene, c.size), c.expected) << Text(CentredRect(c.scene, c.size));
    }
}

// At 1024 x 768 beside a main window with no room left around it, a
// dialog larger than the picture covered the tool bars and fields when
// centred: one that may be made smaller goes into the picture, shrunk no
// further than its least size; a fixed-size one (least size its size), or
// one whose least size the picture cannot hold, keeps its size.
TEST(WindowPlacementRule, AResizableDialogLargerThanThePictureShrinksIntoItDownToItsLeastSize) {
    const QRect screen(0, 0, 1024, 768);
    const TPlacementScene scene{screen, QRect(25, 62, 681, 644), QRect(35, 120, 660, 510), {QRect(706, 62, 318, 706)}};
    struct Case {
        const char* what;
        QSize size, minimum;
        QRect expected;
    };
    for (const Case& c : {
             Case{"resizable: shrunk into the picture", {700, 480}, {420, 300}, QRect(35, 144, 660, 480)},
             Case{"resizable, taller too: the picture's size", {700, 600}, {420, 300}, QRect(35, 120, 660, 510)},
             Case{"fixed size: centred at its size", {700, 480}, {700, 480}, QRect(15, 144, 700, 480)},
             Case{"its least size wider than the picture: centred at its size", {700, 480}, {680, 300},
                  QRect(15, 144, 700, 480)},
         }) {
        const QRect r = CentredRect(scene, c.size, c.minimum);
        EXPECT_EQ(r, c.expected) << c.what << ": " << Text(r);
        EXPECT_TRUE(r.width() >= c.minimum.width() && r.height() >= c.minimum.height()) << c.what;
    }
}

TEST(WindowPlacementRule, ADialogAtAPointStaysInThePictureWhereItFits) {
    const TPlacementScene s{kScreen, kMain, kPicture, {}};
    // Near the point where it fits; past the picture's corner moved back in.
    EXPECT_EQ(RectAtPoint(s, kPicture.topLeft() + QPoint(10, 20), {200, 100}),
              QRect(kPicture.topLeft() + QPoint(10, 20), QSize(200, 100)));
    const QRect far = RectAtPoint(s, kPicture.bottomRight(), {200, 100});
    EXPECT_EQ(far.bottomRight(), kPicture.bottomRight());
    // Larger than the picture: only whole on the screen.
    EXPECT_EQ(RectAtPoint(s, {kScreen.right() - 10, 5}, {300, 900}).right(), kScreen.right());
}

// The widget side on the screen Qt reports.
class WindowPlacementWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        main.setGeometry(screen().left() + 10, screen().top() + 10, screen().width() / 2, screen().height() / 2);
        picture = new QWidget(&main);
        picture->setGeometry(40, 40, 200, 150);
        SetOpenArea(main, picture);
        main.show();
        QApplication::processEvents();
    }
    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // A window of `size` opened beside the main window and shown; a tile
    // with a least size.
    std::unique_ptr<QWidget> Open(QSize size, QSize least = {}) {
        auto w = std::make_unique<QWidget>();
        w->resize(size);
        if (!least.isEmpty()) SetTileMinimum(*w, least);
        OpenBeside(*w, main);
        w->show();
        QApplication::processEvents();
        return w;
    }
    QWidget main;
    QWidget* picture = nullptr;
};

TEST_F(WindowPlacementWidgets, WindowsShownBesideTheMainWindowGoOneAfterAnotherWholeOnTheScreen) {
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < 6; ++i) windows.push_back(Open({screen().width() / 5, screen().height() / 4}));
    const QRect picture_(picture->mapToGlobal(QPoint(0, 0)), picture->size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const QRect r = windows[i]->frameGeometry();
        EXPECT_TRUE(screen().contains(r)) << i;
        const QRect over = r.intersected(main.frameGeometry());
        EXPECT_TRUE(over.isEmpty() || picture_.contains(over)) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(r.topLeft(), windows[j]->frameGeometry().topLeft()) << i << j;
    }
    // Hidden and shown again, a window takes a free spot anew.
    windows[0]->hide();
    windows[0]->move(screen().right() - 5, screen().bottom() - 5);
    windows[0]->show();
    EXPECT_TRUE(screen().contains(windows[0]->frameGeometry()));
}

// A window beside the main window follows it when the main window moves
// to the screen's corner to make room for tiles: no gap is left where it
// stood, and it keeps its side.
TEST_F(WindowPlacementWidgets, AWindowBesideFollowsItsMainWindowToTheCorner) {
    const QRect s = screen();
    QRect centred(QPoint(), QSize(s.width() * 7 / 10, s.height() * 7 / 10));
    centred.moveCenter(s.center());
    main.setGeometry(centred);
    QApplication::processEvents();
    const std::unique_ptr<QWidget> panel = Open({s.width() / 8, s.height() / 3});
    ASSERT_FALSE(panel->frameGeometry().intersects(main.frameGeometry()));
    const QPoint offset = panel->frameGeometry().topLeft() - main.frameGeometry().topLeft();
    const std::unique_ptr<QWidget> plot = Open({s.width() / 4, s.height() / 4}, {s.width() / 6, s.height() / 5});
    ASSERT_EQ(main.frameGeometry().topLeft(), s.topLeft());
    EXPECT_EQ(panel->frameGeometry().topLeft() - main.frameGeometry().topLeft(), offset);
    EXPECT_FALSE(plot->frameGeometry().intersects(panel->frameGeometry()));
}

// A window laid over the picture for want of room moves beside the main
// window once a window there closes and leaves room for it.
TEST_F(WindowPlacementWidgets, AWindowOverThePictureMovesBesideWhenRoomThereIsFreed) {
    const QSize size(screen().width() / 4, screen().height() / 4), least(size / 2);
    const QRect owner = main.frameGeometry();
    std::vector<std::unique_ptr<QWidget>> windows;
    const auto over = [&](const QWidget& w) { return w.frameGeometry().intersects(owner); };
    for (int i = 0; i < 40 && (windows.empty() || !over(*windows.back())); ++i) windows.push_back(Open(size, least));
    ASSERT_TRUE(over(*windows.back())) << "no window went over the picture";
    QWidget& lifted = *windows.back();
    const auto beside = std::find_if(windows.begin(), windows.end(), [&](const auto& w) { return !over(*w); });
    ASSERT_NE(beside, windows.end());
    (*beside)->hide();
    QApplication::processEvents();
    EXPECT_FALSE(over(lifted)) << "still over the picture with room freed beside";
    EXPECT_TRUE(screen().contains(lifted.frameGeometry()));
    EXPECT_GE(lifted.width(), least.width());
    EXPECT_GE(lifted.height(), least.height());
    for (const auto& w : windows) {
        if (w.get() != &lifted && w->isVisible()) {
            EXPECT_FALSE(w->frameGeometry().intersects(lifted.frameGeometry()));
        }
    }
}

// A window the user moved or resized is left where the user put it while
// others open and make room, and opens there again after it was closed.
TEST_F(WindowPlacementWidgets, AWindowTheUserMovedStaysAndOpensAgainWhereTheUserLeftIt) {
    const QSize size(screen().width() / 5, screen().height() / 4), least(size / 2);
    const std::unique_ptr<QWidget> user = Open(size, least);
    QWidget& moved = *user;
    const QRect userFrame(screen().left() + 30, screen().bottom() - moved.height() - 20,
                          moved.width() + 40, moved.height() - 10);
    moved.setGeometry(userFrame);  // dragged and resized by the user
    QApplication::processEvents();
    // Tiles enough to fill the room beside and go over the picture.
    std::vector<std::unique_ptr<QWidget>> others;
    for (int i = 0; i < 12; ++i) {
        others.push_back(Open(size, least));
        EXPECT_EQ(moved.geometry(), userFrame) << i;
    }
    EXPECT_NE(others.front()->size(), size) << "the tiles made room for one another";
    moved.hide();
    for (auto& w : others) w->hide();
    QApplication::processEvents();
    others.front()->show();
    moved.show();
    QApplication::processEvents();
    EXPECT_EQ(moved.geometry(), userFrame);
    // One the user left alone takes a place by the rule again.
    const QRect ruled = others.front()->geometry();
    others.front()->hide();
    others.front()->show();
    EXPECT_EQ(others.front()->geometry(), ruled);
}

TEST_F(WindowPlacementWidgets, CentredDialogsAndShownWindowsStayOnTheScreen) {
    main.move(screen().left() - 200, screen().top() - 100);
    QApplication::processEvents();
    QWidget dialog;
    dialog.resize(300, 200);
    CenterOn(&dialog, &main);
    EXPECT_TRUE(screen().contains(dialog.frameGeometry()));
    QWidget stray;
    stray.setGeometry(screen().left() - 40, screen().bottom() - 20, 200, 100);
    stray.show();
    KeepOnScreen(stray);
    EXPECT_TRUE(screen().contains(stray.frameGeometry()));
}

// A window manager may put a main window partly off the screen (its bottom
// under the screen's edge): it moves whole onto the screen at its size, one
// larger than the screen to the corner; windows it owns are left alone.
TEST(WindowPlacementMain, AMainWindowShownPartlyOffTheScreenMovesWholeOntoIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct TMainCase {
        const char* what;
        QRect geometry;
        bool moves;
    };
    const std::vector<TMainCase> cases = {
        {"its bottom off the screen", QRect(screen.left() + 100, screen.bottom() - 200, 400, 300), true},
        {"its right off the screen", QRect(screen.right() - 100, screen.top() + 10, 400, 300), true},
        {"whole on the screen already", QRect(screen.left() + 20, screen.top() + 30, 400, 300), false},
        {"wider than the screen", QRect(screen.left() + 50, screen.top() + 40, screen.width() + 100, 300), true},
    };
    for (const TMainCase& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget main;
        main.setGeometry(c.geometry);
        main.show();
        KeepMainWindowOnScreen(main);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        const QRect frame = main.frameGeometry();
        EXPECT_EQ(main.size(), c.geometry.size());
        EXPECT_EQ(main.geometry().topLeft() != c.geometry.topLeft(), c.moves) << Text(frame);
        if (c.geometry.width() <= screen.width()) {
            EXPECT_TRUE(screen.contains(frame)) << Text(frame);
        } else {
            EXPECT_EQ(frame.left(), screen.left());
        }
    }
    QWidget owner;
    QWidget tool(&owner, Qt::Tool);
    const QRect off(screen.right() - 50, screen.bottom() - 50, 200, 100);
    tool.setGeometry(off);
    tool.show();
    KeepMainWindowOnScreen(tool);
    QApplication::processEvents();
    EXPECT_EQ(tool.geometry(), off);
}

// A window manager centres the main window: a panel opened with it finds no
// side with room; the two are centred together when the screen holds both.
TEST(WindowPlacementRule, TheMainWindowMovesAsideOnlyWhenThatGivesItsPanelRoom) {
    struct TRoomCase {
        const char* what;
        QRect owner;
        QSize panel;
        std::optional<QPoint> expected;
    };
    const QRect centred(140, 40, 1002, 745);
    const std::vector<TRoomCase> cases = {
        {"centred, both fit side by side: the pair is centred", centred, {200, 400}, QPoint(39, 40)},
        {"room on a side already: it stays", QRect(0, 0, 860, 612), {405, 282}, std::nullopt},
        {"room below already: it stays", QRect(140, 0, 1000, 400), {500, 300}, std::nullopt},
        {"too wide for both: to the left edge, the panel shrinks beside it", centred, {342, 442}, QPoint(0, 40)},
        {"too wide for both and at the left edge already: it stays", QRect(0, 40, 1002, 745), {342, 442},
         std::nullopt},
        {"exactly as wide as both", centred, {278, 442}, QPoint(0, 40)},
    };
    for (const TRoomCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TPlacementScene scene{kScreen, c.owner, c.owner.adjusted(30, 80, -30, -5), {}};
        const auto place = OwnerPlaceForRoom(scene, c.panel);
        EXPECT_EQ(place, c.expected);
        if (!place) continue;
        TPlacementScene moved = scene;
        moved.Owner.moveTopLeft(*place);
        moved.OpenArea.translate(*place - scene.Owner.topLeft());
        const QRect panel = PlaceWithTiles(moved, {}, c.panel, c.panel / 2).back();
        EXPECT_FALSE(panel.intersects(moved.Owner)) << Text(panel);
        EXPECT_TRUE(kScreen.contains(moved.Owner));
        EXPECT_TRUE(kScreen.contains(panel));
    }
}

// A window manager centres the main window, splitting the room around it:
// where that room holds fewer tiles than are to be laid out, the main
// window goes to the screen's corner when the one block of room there holds
// more; the tiles laid out before, left over its controls by the move, are
// laid out again.
TEST(WindowPlacementRule, TheMainWindowGoesToTheCornerOnlyWhenItsTilesNeedTheRoom) {
    const QSize least(177, 102);
    const QRect centred(208, 75, 864, 650), small(0, 0, 1024, 768);
    // The screen, the main window's frame, how many tiles, where it goes.
    const std::vector<std::tuple<const char*, QRect, QRect, int, std::optional<QPoint>>> cases = {
        {"the room left and right holds them", kScreen, centred, 14, std::nullopt},
        {"it holds too few: to the corner, whose room holds more", kScreen, centred, 15, QPoint(0, 0)},
        {"at the corner already", kScreen, QRect(0, 0, 864, 650), 30, std::nullopt},
        {"as wide as the screen: up, the room below holds more", kScreen, QRect(0, 100, 1280, 600), 30, QPoint(0, 0)},
        {"as wide as the screen: the corner gives no more", kScreen, QRect(0, 110, 1280, 580), 30, std::nullopt},
        {"a small screen: to the corner", small, QRect(80, 59, 864, 650), 3, QPoint(0, 0)},
    };
    for (const auto& [what, screen, owner, count, expected] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(OwnerPlaceForTiles({screen, owner, owner.adjusted(9, 55, -250, -120), {}}, least, count), expected);
    }
    // A plot beside the centred window, over the controls once it moved: laid out again.
    const QRect corner(0, 0, 864, 650);
    const TPlacementScene moved{kScreen, corner, corner.adjusted(9, 55, -250, -120), {}};
    const TTiledWindow before{QRect(850, 75, 300, 200), {300, 200}, least};
    const std::vector<QRect> frames = PlaceWithTiles(moved, {before}, {300, 200}, least);
    ASSERT_EQ(frames.size(), 2u);
    for (const QRect& r : frames) {
        ExpectKeepsItsPromises(moved, r);
        EXPECT_FALSE(r.intersects(corner)) << Text(r);
    }
    EXPECT_FALSE(frames[0].intersects(frames[1]));
}

// A start panel beside the main window (its content rewraps) is no tile:
// the plots go around it while the room beside holds them; before they go
// over the picture it gives up its room, narrowed to its least size where
// it stands, its side towards the main window kept.
TEST(WindowPlacementRule, AStartPanelKeepsItsPlaceAndGivesItsRoomBeforeThePlotsCoverThePicture) {
    const QRect screen(0, 0, 1024, 768), owner(0, 0, 760, 600), picture(10, 40, 600, 500);
    const TPlacementScene scene{screen, owner, picture, {}};
    const QRect panel(760, 0, 264, 560);
    const QSize panelLeast(204, 414), size(300, 200), least(176, 85);
    std::vector<TTiledWindow> open{{panel, panel.size(), panelLeast, true}};
    for (int i = 0; i < 7; ++i) {
        const std::vector<QRect> frames = PlaceWithTiles(scene, open, size, least);
        ASSERT_EQ(frames.size(), open.size() + 1);
        open.push_back({{}, size, least});
        for (std::size_t k = 0; k < frames.size(); ++k) open[k].Frame = frames[k];
        SCOPED_TRACE(i);
        const QRect& p = open.front().Frame;
        EXPECT_EQ(p.topLeft(), panel.topLeft());
        for (std::size_t k = 1; k < open.size(); ++k) {
            const QRect& r = open[k].Frame;
            ExpectKeepsItsPromises(scene, r);
            EXPECT_FALSE(r.intersects(p)) << Text(r) << " over the panel";
            EXPECT_FALSE(r.intersects(owner)) << Text(r) << " over the picture with the panel's room left";
            for (std::size_t j = 1; j < k; ++j) EXPECT_FALSE(r.intersects(open[j].Frame));
        }
        // Whole while the room beside holds the plots around it.
        if (i < 3) {
            EXPECT_EQ(p, panel);
        }
    }
    EXPECT_EQ(open.front().Frame.size(), panelLeast);
}

// One plot taller than the others (an energy plot's legend) among seven:
// the grid that gives most of them a tile beside wins over the one built
// around the tall one's tile, whose few large tiles send four over the
// picture.
TEST(WindowPlacementRule, PlotsOfMixedSizesGiveTheMostOfThemATileBeside) {
    const QRect owner(0, 0, 902, 800);
    const TPlacementScene scene{kScreen, owner, QRect(10, 57, 655, 541), {QRect(902, 0, 378, 414)}};
    const QSize size(302, 206), least(176, 85), tall(176, 145);
    std::vector<TTiledWindow> open;
    for (int i = 0; i < 8; ++i) {
        const QSize minimum = i == 0 ? tall : least;
        const std::vector<QRect> frames = PlaceWithTiles(scene, open, size, minimum);
        open.push_back({{}, size, minimum});
        for (std::size_t k = 0; k < frames.size(); ++k) open[k].Frame = frames[k];
    }
    int over = 0;
    for (const TTiledWindow& w : open) {
        SCOPED_TRACE(Text(w.Frame));
        ExpectKeepsItsPromises(scene, w.Frame);
        EXPECT_GE(w.Frame.height(), w.Minimum.height());
        over += w.Frame.intersects(owner) ? 1 : 0;
    }
    EXPECT_LE(over, 1);
}

// The main window moving to the screen's corner to make room for tiles
// takes the windows laid out around it along, each keeping its side.
TEST(WindowPlacementRule, WindowsAroundTheMainWindowFollowItToTheCorner) {
    const TPlacementScene scene{kScreen, QRect(208, 75, 864, 650), QRect(217, 130, 610, 475), {}};
    const std::vector<QRect> frames = {QRect(1072, 75, 208, 420), QRect(1072, 495, 208, 200), QRect(0, 75, 208, 200),
                                       QRect(230, 140, 176, 85)};
    EXPECT_EQ(FollowingOwner(scene, QPoint(0, 0), frames),
              (std::vector<QRect>{QRect(864, 0, 208, 420), QRect(864, 420, 208, 200), QRect(0, 0, 208, 200),
                                  QRect(22, 65, 176, 85)}));
}

// A window whose text rewraps (its height follows its width) goes beside
// the main window narrowed to the room there rather than over the picture;
// nothing when even then no side holds it.
TEST(WindowPlacementRule, AWindowThatRewrapsGoesBesideNarrowedToTheRoom) {
    const QRect owner(0, 90, 874, 620);
    const TPlacementScene scene{kScreen, owner, QRect(0, 185, 874, 520), {}};
    // Its area stays about the same as it narrows.
    const auto heightFor = [](int width) { return 510 * 540 / width; };
    EXPECT_EQ(RewrappedBeside(scene, {400, 540}, 300, heightFor), QRect(874, 90, 400, 540));
    EXPECT_EQ(RewrappedBeside(scene, {510, 540}, 300, heightFor), QRect(874, 90, 406, 678));
    EXPECT_EQ(RewrappedBeside(scene, {510, 540}, 300, [](int) { return 900; }), std::nullopt);
    EXPECT_EQ(RewrappedBeside(scene, {510, 540}, 450, heightFor), std::nullopt);
}

// Where no side holds it even narrowed, it goes over the picture whole
// (not cut to it), off the part where the picture moves where the rest
// holds it, at the narrowest width at which its height fits there.
TEST(WindowPlacementRule, AWindowThatRewrapsAndFindsNoRoomBesideGoesOverThePictureWhole) {
    const QRect screen(0, 0, 1024, 768);
    const QRect owner(0, 75, 874, 620);
    const QRect picture(0, 168, 872, 522);
    // Two columns from 800 pixels on: about half as tall.
    const auto heightFor = [](int width) { return width >= 800 ? 330 : 560; };
    struct Case {
        const char* what;
        QRect busy;
        std::optional<QRect> expected;
    };
    for (const Case& c : {
             Case{"no moving part: at the picture's top left, the narrowest width that fits", {},
                  QRect(0, 168, 415 + 17 * kCascadeStep, 330)},
             Case{"the moving row at the top: under it", QRect(0, 168, 872, 130),
                  QRect(0, 298, 415 + 17 * kCascadeStep, 330)},
             Case{"a moving part the rest cannot hold it beside: over it", QRect(0, 168, 872, 400),
                  QRect(0, 168, 415 + 17 * kCascadeStep, 330)},
         }) {
        const TPlacementScene scene{screen, owner, picture, {}, c.busy};
        const std::optional<QRect> r = RewrappedOverPicture(scene, {415, 560}, 300, heightFor);
        EXPECT_EQ(r, c.expected) << c.what;
        if (r) {
            EXPECT_TRUE(picture.contains(*r)) << c.what;
        }
    }
    const TPlacementScene scene{screen, owner, picture, {}};
    EXPECT_EQ(RewrappedOverPicture(scene, {415, 560}, 300, [](int) { return 600; }), std::nullopt)
        << "no width holds it";
}

// A start panel shrunk to the picture before its main window settled, then
// placed beside it: it grows into the room on that side, towards the size
// it asked for, where no other window stands.
TEST(WindowPlacementRule, AWindowBesideGrowsIntoTheRoomThereTowardsTheSizeItAskedFor) {
    struct TGrowCase {
        const char* what;
        std::vector<QRect> occupied;
        QRect owner, frame;
        QSize wanted;
        std::optional<QRect> expected;
    };
    const QRect pendulum(44, 140, 722, 520), panel(766, 140, 470, 482);
    const std::vector<TGrowCase> cases = {
        {"right of the main window: as wide as the room, as tall as it asked, moved up to stay on the screen",
         {},
         pendulum,
         panel,
         {724, 674},
         QRect(766, 126, 514, 674)},
        {"left of the main window: it grows away from it and stays against it",
         {},
         QRect(700, 100, 580, 600),
         QRect(300, 100, 400, 300),
         {800, 500},
         QRect(0, 100, 700, 500)},
        {"over the picture, not beside: it stays", {}, pendulum, QRect(55, 196, 468, 458), {724, 674}, std::nullopt},
        {"another window in the way: it stays", {QRect(766, 700, 300, 90)}, pendulum, panel, {724, 674}, std::nullopt},
        {"as large as it asked already: it stays", {}, pendulum, panel, {470, 482}, std::nullopt},
    };
    for (const TGrowCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TPlacementScene scene{kScreen, c.owner, {}, c.occupied};
        const auto r = GrownBeside(scene, c.frame, c.wanted);
        EXPECT_EQ(r, c.expected) << (r ? Text(*r) : std::string("none"));
        if (r) {
            EXPECT_TRUE(kScreen.contains(*r));
            EXPECT_FALSE(r->intersects(c.owner));
            EXPECT_TRUE(r->contains(QRect(r->topLeft(), c.frame.size())));
        }
    }
}

// A start panel shown with its main window, before a window manager has
// given the main window its place: once the main window is painted where it
// landed, and as it moves in the short while after, the panel is placed
// beside it again.
TEST(WindowPlacementSettle, AWindowShownBeforeItsMainWindowSettledFollowsItsFinalPlace) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(screen.left(), screen.top(), screen.width() / 3, screen.height() / 3);
    QWidget panel;
    panel.resize(screen.width() / 5, screen.height() / 5);
    main.show();
    ShowBeside(panel, main);  // before the main window is exposed
    const QPoint first = panel.frameGeometry().topLeft();
    main.move(screen.left() + screen.width() / 3, screen.top() + screen.height() / 3);  // where it lands
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_NE(panel.frameGeometry().topLeft(), first);
    EXPECT_FALSE(panel.frameGeometry().intersects(main.frameGeometry()));
    EXPECT_TRUE(screen.contains(panel.frameGeometry()));
    EXPECT_LE(std::abs(panel.frameGeometry().left() - main.frameGeometry().right()), 1 + kCascadeStep);
    // The window manager's last word comes after the first paint (the frame
    // it adds moves the window down by its title bar): the panel follows.
    const QPoint second = panel.frameGeometry().topLeft();
    main.move(main.x(), main.y() + 20);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(panel.frameGeometry().topLeft(), second + QPoint(0, 20));
}

// The window manager centred a main window that leaves neither side room
// for its panel: as it settles, it moves so that the panel stands beside it.
TEST(WindowPlacementSettle, ACentredMainWindowMakesRoomForItsPanelWhenTheScreenHoldsBoth) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    const QSize mainSize(screen.width() * 6 / 10, screen.height() / 2);
    QWidget panel;
    panel.resize(screen.width() / 4, screen.height() / 3);
    main.resize(mainSize);
    main.show();
    ShowBeside(panel, main);  // before the main window is exposed
    main.move(screen.left() + (screen.width() - mainSize.width()) / 2, screen.top() + 40);  // centred
    for (int i = 0; i < 8; ++i) QApplication::processEvents();
    EXPECT_FALSE(panel.frameGeometry().intersects(main.frameGeometry()));
    EXPECT_TRUE(screen.contains(main.frameGeometry()));
    EXPECT_TRUE(screen.contains(panel.frameGeometry()));
    EXPECT_EQ(main.y(), screen.top() + 40);
}

// A window the main window opens stays above it (one laid over the picture
// was lost behind the main window at the next click there): it belongs to the
// main window as a tool window; one the program made a dialog stays one.
TEST(WindowPlacementOwner, AWindowOpenedBesideStaysAboveItsMainWindow) {
    QWidget main;
    main.resize(400, 300);
    main.show();
    QWidget graph;
    graph.resize(200, 150);
    QDialog dialog;
    dialog.resize(200, 150);
    OpenBeside(graph, main);
    graph.show();
    ShowBeside(dialog, main);
    QApplication::processEvents();
    EXPECT_EQ(graph.windowType(), Qt::Tool);
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    for (QWidget* w : {&graph, static_cast<QWidget*>(&dialog)}) {
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->transientParent(), main.windowHandle());
        EXPECT_TRUE(w->isVisible());
    }
}
