// Painting through the editor's window: tool buttons, presses, moves and
// releases on the picture, the previews they draw, the cells, the journal,
// the status panels and the edit rows.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cmath>

#include "editor/window/Unit1Conditions.h"
#include "solver/dialogs/CalcDialogs.h"
#include "solver/dialogs/ViewDialogs.h"
#include "tests/editor/window/PaintingWindowFixture.h"

using namespace editor;
using editor::testing::TCellSet;

namespace {

// Drives the editor's window as a user would, with tool clicks and mouse events on the picture,
// and compares what comes out with cell sets built by hand. A test usually makes its region with
// Start or StartOnZ, picks a tool, drags between cell centres from At, then reads the cells back
// with CellsOf. Gestures pass through the window's own state, so the order of tool, press, moves
// and release matters, as does what an earlier gesture left behind. Undo is pressed between cases
// where one window serves several of them. Later tests put a subclass in place of the window to
// record which commands a release calls.
class PaintingWindowTest : public editor::testing::PaintingWindowTest {};

TCellSet Cells(std::initializer_list<std::tuple<int, int, int>> l) { return TCellSet(l); }

// Both ends of each range are included, so Box(3, 5, 3, 5) is 3 × 3 = 9 cells on layer 1.
TCellSet Box(int x1, int x2, int y1, int y2, int z1 = 1, int z2 = 1) {
    TCellSet s;
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y)
            for (int z = z1; z <= z2; ++z) s.insert({x, y, z});
    return s;
}

}  // namespace

// The cases run one after another in the same window, so each click also has to release the button
// of the case before.
TEST_F(PaintingWindowTest, EachToolButtonPressesItselfAloneSetsItsCodeCursorAndFillGroup) {
    Start(2, 12, 10, 6);
    struct Case {
        int button, code;
        Qt::CursorShape cursor;
        // The value -1 is compared with the group's visibility just before the click, so those
        // rows depend on the rows above them. Reordering the table can change what they check.
        int fillGroup;  // -1 unchanged, 0 hidden, 1 shown
    };
    const Case cases[] = {
        {4, 215, Qt::ArrowCursor, 0},  {9, 35, Qt::CrossCursor, 1},  {5, 220, Qt::ArrowCursor, -1},
        {7, 16, Qt::CrossCursor, 0},   {36, 38, Qt::CrossCursor, -1}, {16, 36, Qt::CrossCursor, 1},
        {8, 17, Qt::CrossCursor, 0},   {15, 18, Qt::CrossCursor, 0},  {17, 37, Qt::CrossCursor, -1},
        {18, 239, Qt::ArrowCursor, 1}, {6, 221, Qt::ArrowCursor, -1}, {44, 303, Qt::ArrowCursor, 1},
        {37, 19, Qt::CrossCursor, -1}, {45, 301, Qt::ArrowCursor, -1}, {47, 301, Qt::ArrowCursor, -1},
        {48, 302, Qt::ArrowCursor, -1}, {46, 302, Qt::ArrowCursor, -1}, {20, 14, Qt::ArrowCursor, -1},
        {21, 15, Qt::SizeAllCursor, -1}, {22, 116, Qt::ArrowCursor, -1}, {10, 117, Qt::ArrowCursor, -1},
        {11, 118, Qt::ArrowCursor, -1}, {23, 122, Qt::ArrowCursor, -1}, {24, 123, Qt::ArrowCursor, -1},
        {52, 304, Qt::ArrowCursor, -1}, {25, 124, Qt::ArrowCursor, -1}, {29, 243, Qt::ArrowCursor, -1},
    };
    // Another button is put down by hand first, so the first case does not start from a clean row
    // of buttons.
    form->ToolButton(12)->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const bool groupBefore = form->GroupBox(8)->isVisible();
        Tool(c.button);
        EXPECT_EQ(form->TypeMouse, c.code);
        // The pressed buttons are summed over both tables. A sum of 1 together with the clicked
        // button being checked means that no other button in them stayed down.
        int pressed = 0;
        for (const TToolButtonEntry& t : kToolButtons) pressed += form->ToolButton(t.Button)->isChecked();
        for (int n : kAutomatonButtons) pressed += form->ToolButton(n)->isChecked();
        EXPECT_EQ(pressed, 1);
        EXPECT_TRUE(form->ToolButton(c.button)->isChecked());
        EXPECT_EQ(form->PaintBox1->cursor().shape(), c.cursor);
        // Code 19, the selection of button 37, is the one tool in the table that enables this menu
        // item.
        EXPECT_EQ(form->MenuItem("N67")->isEnabled(), c.code == 19);
        EXPECT_EQ(form->GroupBox(8)->isVisible(), c.fillGroup < 0 ? groupBefore : c.fillGroup == 1);
    }
    // A second click keeps the tool; the cone and the pyramid start again.
    form->Conus.Phase = 2;
    // The phase was set to 2 by hand, as if a cone were half drawn. The clicks must bring it back
    // to 0, or the next drag would be taken as a later step of the old cone.
    Tool(47);
    Tool(47);
    EXPECT_TRUE(form->ToolButton(47)->isChecked());
    EXPECT_EQ(form->Conus.Phase, 0);
    // Buttons 48 and 46 share code 302, so FullPiramida is what tells the hollow pyramid from the
    // full one.
    Tool(48);
    EXPECT_FALSE(form->FullPiramida);
    Tool(46);
    EXPECT_TRUE(form->FullPiramida);
    // The interval tool shows the interval fields even from depth mode.
    form->SetTypeRegionEditingGlub(true);
    Tool(52);
    EXPECT_FALSE(form->TypeRegionEditingGlub());
    EXPECT_TRUE(form->Edit(6)->isVisible());
}

TEST_F(PaintingWindowTest, ShapesDraggedOnAFlatRegionPaintTheirCellsAndRecordThem) {
    struct Case {
        const char* name;
        int button;
        std::pair<int, int> from, to;
        TCellSet cells;
        // Journal records, which can outnumber the cells because a shape may record a cell more
        // than once.
        int records;
    };
    // The line from (2, 2) to (6, 4) climbs half a row per column, and the expected cells take
    // halves to the even row: 2.5 gives 2 at column 3, 3.5 gives 4 at column 5. A column or a band
    // of rows ignores the other coordinate of the drag and runs from edge to edge, over the wall
    // border too: 15 cells, and 2 × 20 = 40.
    const Case cases[] = {
        {"line", 7, {2, 2}, {6, 4}, Cells({{2, 2, 1}, {3, 2, 1}, {4, 3, 1}, {5, 4, 1}, {6, 4, 1}}), 5},
        {"filled rectangle", 16, {3, 3}, {5, 5}, Box(3, 5, 3, 5), 9},
        {"empty rectangle", 15, {3, 3}, {6, 6}, [] {
             // The ring has 16 - 4 = 12 cells but makes 16 records: each of the four sides records
             // its 4 cells, so the corners are recorded twice.
             TCellSet s = Box(3, 6, 3, 6);
             for (const auto& c : Box(4, 5, 4, 5)) s.erase(c);
             return s;
         }(), 16},
        {"filled circle", 9, {10, 8}, {12, 8}, Box(9, 11, 7, 9), 9},
        {"empty circle", 8, {10, 8}, {12, 8}, [] {
             // The rim two cells away gives radius 2, and a cell belongs when its squared distance
             // is below 4. The diagonal neighbours at 1 + 1 = 2 are in and the rim cell at 4 is
             // out, which leaves a 3 × 3 block.
             TCellSet s = Box(9, 11, 7, 9);
             s.erase({10, 8, 1});
             return s;
         }(), 8},
        {"column", 5, {4, 6}, {4, 9}, Box(4, 4, 1, 15), 15},
        {"band of rows", 6, {3, 5}, {8, 6}, Box(1, 20, 5, 6), 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each shape starts the journal and the cells from nothing, so the counts
        // belong to this drag alone.
        Start(1, 20, 15);
        Tool(c.button);
        Drag(At(c.from.first, c.from.second), At(c.to.first, c.to.second));
        EXPECT_EQ(CellsOf(kParticle), c.cells);
        EXPECT_EQ(form->Operations->NumberOperations(), c.records);
        EXPECT_FALSE(form->Gesture.mdown);
        EXPECT_EQ(messages.Count(), 0u) << messages.Last();
    }
}

// A shape is committed by how far the pointer moved in pixels, not by whether it entered another
// cell.
TEST_F(PaintingWindowTest, ShapeToolsReleasedWithinOneCellCommitNothing) {
    Start(1, 20, 15);
    for (int button : {7, 8, 9, 15, 16, 11}) {
        SCOPED_TRACE(button);
        Tool(button);
        const QPoint p = At(5, 5);
        // At 10 pixels per cell the centre of column 5 is x = 45, so 9 pixels more is 54, already
        // in column 6. The drag still commits nothing, being shorter than one cell size.
        Drag(p, p + QPoint(9, 9));
        EXPECT_TRUE(CellsOf(kParticle).empty());
    }
    // A move of exactly one cell size counts.
    Tool(16);
    // From 45 to 55 is exactly 10 pixels, and the release lies in column 6, hence a rectangle two
    // cells wide.
    Drag(At(5, 5), At(5, 5) + QPoint(10, 0));
    EXPECT_EQ(CellsOf(kParticle), Box(5, 6, 5, 5));
}

TEST_F(PaintingWindowTest, ThePencilPaintsEachCellOnceAndDrawsTheStrokeAsItGoes) {
    Start(1, 20, 15);
    Tool(4);
    // The stroke is measured against the red already in the picture, not against zero.
    const int redBefore = RedPixels();
    Press(At(3, 3));
    EXPECT_TRUE(IsRed(Pixel(At(3, 3))));
    for (int i = 4; i <= 8; ++i) Move(At(i, 3), Qt::LeftButton);
    // Back over the same cells, then a jump of four cells drawn as a line.
    for (int i = 7; i >= 5; --i) Move(At(i, 3), Qt::LeftButton);
    Move(At(5, 7), Qt::LeftButton);
    EXPECT_TRUE(IsRed(Pixel(At(8, 3))));
    // No event was sent at (5, 6). It is red because the jump from (5, 3) to (5, 7) was joined by
    // a line.
    EXPECT_TRUE(IsRed(Pixel(At(5, 6))));
    EXPECT_GT(RedPixels(), redBefore);
    EXPECT_TRUE(CellsOf(kParticle).empty());  // nothing painted while moving
    Release(At(5, 7));
    // The stroke covers 6 cells of row 3 and 4 more above column 5, so 10 records are expected
    // although columns 7 to 5 were passed twice.
    TCellSet expected = Box(3, 8, 3, 3);
    for (int j = 4; j <= 7; ++j) expected.insert({5, j, 1});
    EXPECT_EQ(CellsOf(kParticle), expected);
    EXPECT_EQ(form->Operations->NumberOperations(), static_cast<int>(expected.size()));
    EXPECT_EQ(RedPixels(), redBefore);  // the commit drew the picture anew
}

TEST_F(PaintingWindowTest, PreviewsFollowTheDragAndGoWithTheRelease) {
    Start(1, 20, 15);
    const int redBefore = RedPixels();
    struct Case {
        int button;
        std::pair<int, int> from, to;
        // For the circles of radius 4 this cell lies 3 from the centre: row 8 - 3 = 5, or column
        // 10 - 3 = 7. For the column and row tools it lies at the region's edge, outside the
        // dragged frame, since their bands run right across.
        std::pair<int, int> red;  // a cell the band covers
    };
    const Case cases[] = {
        {7, {2, 2}, {10, 2}, {6, 2}},    {16, {3, 3}, {9, 9}, {3, 6}}, {15, {3, 3}, {9, 9}, {9, 5}},
        {8, {10, 8}, {14, 8}, {10, 5}},  {9, {10, 8}, {10, 12}, {7, 8}}, {5, {4, 6}, {6, 9}, {5, 1}},
        {6, {4, 6}, {6, 9}, {1, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tool(c.button);
        Press(At(c.from.first, c.from.second));
        Move(At(c.to.first, c.to.second), Qt::LeftButton);
        const QPoint cell = At(c.red.first, c.red.second);
        // The outline may be thin and miss the centre, so the whole cell is searched. Offsets -5
        // to 4 about the centre are exactly its 10 × 10 pixels.
        bool red = false;
        for (int d = -5; d <= 4; ++d)
            for (int e = -5; e <= 4; ++e) red = red || IsRed(Pixel(cell + QPoint(d, e)));
        EXPECT_TRUE(red);
        EXPECT_GT(RedPixels(), redBefore);
        Release(At(c.to.first, c.to.second));
        // The committed cells are not red by IsRed's measure, so any surplus here would be a
        // preview left on the picture.
        EXPECT_EQ(RedPixels(), redBefore);
        // The release painted the shape, so it is undone to give the next tool the same picture
        // and to let the final check find no painted cells.
        form->ToolButton(43)->click();
    }
    EXPECT_TRUE(CellsOf(kParticle).empty());
}

TEST_F(PaintingWindowTest, TheStatusPanelsShowTheCellUnderThePointerOnlyInsideTheRegion) {
    Start(2, 12, 10, 6);
    form->ShowZSection();
    Zoom(10);
    Move(At(5, 7));
    EXPECT_EQ(form->StatusText(7), "x5");
    EXPECT_EQ(form->StatusText(8), "y7");
    EXPECT_EQ(form->StatusText(9), "z" + std::to_string(form->GraphSection->SectionNum));
    // The region is 12 cells wide, so column 13 is the first position outside it.
    Move(At(13, 7));
    EXPECT_EQ(form->StatusText(7), "");
    EXPECT_EQ(form->StatusText(9), "");
    // A pressed drag tool shows no cell.
    Tool(21);
    Press(At(5, 5));
    // Both ends of this move lie inside the region, so the empty panel comes from the drag and not
    // from the pointer's place.
    Move(At(6, 5), Qt::LeftButton);
    EXPECT_EQ(form->StatusText(7), "");
    Release(At(6, 5));
}

TEST_F(PaintingWindowTest, UndoRestoresTheLastCommandAndTheFillsAddToIt) {
    Start(1, 20, 15);
    Tool(16);
    Drag(At(2, 2), At(4, 4));
    Tool(7);
    Drag(At(6, 2), At(6, 8));
    const TCellSet afterLine = CellsOf(kParticle);
    // The contour fill paints the inside of the shell at the press and adds
    // its records to the line's.
    form->ComboBox1->setCurrentText(QStringLiteral("Стенка"));
    Tool(18);
    Press(At(10, 10));
    Release(At(10, 10));
    // The fill turns whatever is not a particle into wall: 300 cells less the rectangle's 9 and
    // the line's 7 leaves 284.
    EXPECT_EQ(CellsOf(kAutomatonWall).size(), 20u * 15u - afterLine.size());
    form->ToolButton(43)->click();
    // One undo takes back the fill and the line together, because the fill's records were added to
    // the line's command. The rectangle was a command of its own and stays.
    EXPECT_EQ(CellsOf(kParticle), Box(2, 4, 2, 4));
    // What remains is the one-cell border a new region is made with: two rows of 20 and two
    // columns of 13 between them, 66 cells.
    EXPECT_EQ(CellsOf(kAutomatonWall).size(), 2u * 20 + 2 * 13);
    form->MenuItem("N37")->trigger();  // the second undo redoes
    EXPECT_EQ(CellsOf(kParticle), afterLine);
}

TEST_F(PaintingWindowTest, UndoBringsBackEveryCellACommandChangedTheCellsRecordedTwiceIncluded) {
    Start(1, 20, 15);
    Tool(16);
    Drag(At(3, 3), At(6, 6));
    std::vector<int> before;
    // Takes the type of each of the 300 cells in a fixed order, so two snapshots can be compared
    // directly and a stray change anywhere shows up.
    const auto types = [this] {
        std::vector<int> t;
        for (int x = 1; x <= 20; ++x)
            for (int y = 1; y <= 15; ++y) t.push_back(form->Region->Pole.TypeCell(x, y, 1));
        return t;
    };
    before = types();
    // An empty rectangle one column wide records its middle cells twice
    // and its ends three times, over painted and unpainted cells.
    form->ComboBox1->setCurrentText(QStringLiteral("Стенка"));
    Tool(15);
    Drag(At(5, 2), At(5, 9));
    // The two rows are one cell each and the two columns are the same 8 cells twice: 2 + 16 = 18
    // records for 8 cells.
    EXPECT_EQ(form->Operations->NumberOperations(), 2 + 2 * 8);
    EXPECT_NE(types(), before);
    form->ToolButton(43)->click();
    // A cell's repeated record may hold the wall that was just painted. The undo must end on the
    // type from before the command, particle in rows 3 to 6 and empty in the others.
    EXPECT_EQ(types(), before);
}

TEST_F(PaintingWindowTest, InIntervalModeAShapeIsExtrudedAndABadBoundPaintsNothingSilently) {
    StartOnZ(12, 12, 6, 1, 1);
    // In this mode the body runs between the layers in fields 6 and 7 instead of using the depth
    // in field 4.
    form->SetTypeRegionEditingGlub(false);
    form->Edit(6)->setText(QStringLiteral("x"));
    form->Edit(7)->setText(QStringLiteral("4"));
    Tool(16);
    Drag(At(3, 3), At(4, 4));
    EXPECT_TRUE(CellsOf(kParticle).empty());
    // Bad interval bounds are refused without a message, unlike a bad depth, which is reported
    // once.
    EXPECT_EQ(messages.Count(), 0u);
    form->Edit(6)->setText(QStringLiteral("4"));
    form->Edit(7)->setText(QStringLiteral("2"));  // reversed bounds are ordered
    Drag(At(3, 3), At(4, 4));
    EXPECT_EQ(CellsOf(kParticle), Box(3, 4, 3, 4, 2, 4));
}

TEST_F(PaintingWindowTest, TheFillProgressBoxIsDrawnOverThePicture) {
    Start(1, 20, 15);
    const int W = form->PaintBox1->width(), H = form->PaintBox1->height();
    // These repeat the box's own layout, so they must change with it: 0.2 to 0.8 of the width,
    // starting 40 pixels above the middle.
    const int x1 = static_cast<int>(std::lround(0.2 * W)), x2 = static_cast<int>(std::lround(0.8 * W));
    const int y1 = static_cast<int>(std::lround(H / 2.0 - 40));
    const std::unique_ptr<TFillProgress> box = NewFillProgressBox(*form);
    box->Frame();
    box->Progress(0.5);
    // The bar has a margin of 10 pixels on each side. With a width of 800 the box spans 160 to
    // 640, and half progress ends at 170 + 230 = 400. The pixels checked lie left of that end for
    // the filled part and 5 to its right for the rest.
    const int bar = x1 + 10 + static_cast<int>(std::lround(0.5 * (x2 - x1 - 20)));
    EXPECT_EQ(Pixel({x1 + 2, y1 + 5}), qRgb(200, 200, 200));
    EXPECT_EQ(Pixel({x1 + 15, y1 + 25}), qRgb(41, 121, 218));
    EXPECT_EQ(Pixel({bar + 5, y1 + 25}), qRgb(0, 0, 0));
    EXPECT_EQ(Pixel({x2 - 5, y1 + 75}), qRgb(200, 200, 200));
    form->FullRedraw();
    // The box is drawn into the picture itself, so it stays there until a redraw covers it.
    EXPECT_NE(Pixel({x1 + 15, y1 + 25}), qRgb(41, 121, 218));
}

TEST_F(PaintingWindowTest, FillAllPaintsTheLayerWithItsProgressAndOneUndoStep) {
    // Two pixels per cell keep the picture of 200 × 200 cells small.
    Start(1, 200, 200, 1, 2);
    form->MenuItem("N11")->trigger();
    EXPECT_EQ(CellsOf(kParticle).size(), 40000u);
    EXPECT_EQ(form->Operations->NumberOperations(), 40000);
    form->ToolButton(43)->click();
    EXPECT_TRUE(CellsOf(kParticle).empty());
    // A probability of one half paints about half.
    form->ComboBox2->setCurrentIndex(4);
    form->MenuItem("N11")->trigger();
    // The count of 40000 even draws has a standard deviation of 100, so 600 is a wide margin. The
    // seed set in Start makes the draws repeat from run to run.
    EXPECT_NEAR(static_cast<double>(CellsOf(kParticle).size()), 20000.0, 600.0);
    // "Вероятность 1/100" paints one cell in a hundred, an empty item none.
    struct Case {
        int method;
        // For one in a hundred the share's deviation is about 0.0005, so 0.0015 allows 400 cells
        // give or take 60. The items that paint nothing get no tolerance.
        double share, tolerance;
    };
    for (const Case& c : {Case{12, 0.01, 0.0015}, Case{13, 0, 0}, Case{15, 0, 0}}) {
        SCOPED_TRACE(c.method);
        // Clears the fill of the previous pass. In the last pass that fill painted nothing, and
        // the undo must still leave the region empty rather than bring back an older fill.
        form->ToolButton(43)->click();
        ASSERT_TRUE(CellsOf(kParticle).empty());
        form->ComboBox2->setCurrentIndex(c.method);
        form->MenuItem("N11")->trigger();
        EXPECT_NEAR(CellsOf(kParticle).size() / 40000.0, c.share, c.tolerance);
    }
}

TEST_F(PaintingWindowTest, AFieldThatIsNoWholeNumberStopsTheGestureAndCommitsNothing) {
    Start(1, 20, 15);
    // Field 4 is the depth. It is read by the tools even on a flat region, where there is one
    // layer.
    form->Edit(4)->setText(QStringLiteral("x"));
    for (int button : {4, 16, 18}) {
        SCOPED_TRACE(button);
        messages.Clear();
        Tool(button);
        Drag(At(3, 3), At(8, 8));
        // The drag sends a press, four moves and a release, yet one message is expected: the
        // failed gesture must not complain again at each later event.
        EXPECT_EQ(messages.Count(), 1u);
        EXPECT_FALSE(form->Gesture.mdown);
        EXPECT_TRUE(CellsOf(kParticle).empty());
    }
}

TEST_F(PaintingWindowTest, AReleaseBeyondTheTopLeftEdgeStillEndsAndCommitsTheGesture) {
    Start(1, 20, 15);
    Tool(7);
    Press(At(3, 3));
    Move(QPoint(-5, -5), Qt::LeftButton);
    Release(QPoint(-5, -5));
    EXPECT_FALSE(form->Gesture.mdown);
    const TCellSet line = CellsOf(kParticle);
    // The release is brought back to the nearest cell, (1, 15), since row 15 is at the top of the
    // picture. The line from row 3 to row 15 has one cell in each row, 13 in total.
    EXPECT_EQ(line.size(), 13u);
    EXPECT_TRUE(line.count({3, 3, 1}) && line.count({1, 15, 1}));
}

TEST_F(PaintingWindowTest, DraggingZoomingAndTheZoomFrameKeepTheViewWithinTheSection) {
    Start(1, 40, 30);
    Tool(21);
    // A pull far beyond the region to the right and down must stop with its first cells in view,
    // so the offsets never go negative.
    Drag(At(5, 5), At(5, 5) + QPoint(1000, 1000));
    EXPECT_EQ(form->GraphSection->DrawX, 0);
    EXPECT_EQ(form->GraphSection->DrawY, 0);
    Drag(At(30, 20), At(30, 20) - QPoint(1000, 1000), Qt::LeftButton, 2);
    EXPECT_GT(form->GraphSection->DrawX, 0);
    EXPECT_LE(form->GraphSection->DrawX, 40);
    EXPECT_LE(form->GraphSection->DrawY, 30);
    Zoom(4);
    Tool(22);
    Drag(QPoint(100, 100), QPoint(100, 88));
    EXPECT_EQ(form->GraphSection->Coeffitiont, 6);  // 12 / 5 rounds to 2
    EXPECT_EQ(form->StatusText(6), "6");
    Zoom(4);
    Tool(11);
    Drag(At(3, 3), At(12, 12));
    // The frame from 3 to 12 is 10 cells each way, so the cell size is the picture's smaller side
    // divided by 10, capped at 25 pixels.
    EXPECT_EQ(form->GraphSection->Coeffitiont, std::min(25, std::min(form->PaintBox1->width() / 10,
                                                                      form->PaintBox1->height() / 10)));
    // A frame of more cells than pixels keeps the zoom.
    EXPECT_FALSE(form->ZoomToFrame(1, 100000, 1, 2));
    // The width divided by 100000 cells is 0 in whole numbers, and a cell size of zero would leave
    // nothing to draw or aim at.
    EXPECT_NE(form->GraphSection->Coeffitiont, 0);
}

TEST_F(PaintingWindowTest, TheInspectorNamesTheCellItsTypeAndItsValues) {
    Start(1, 20, 15);
    Tool(16);
    Drag(At(3, 3), At(5, 5));
    Tool(20);
    Press(At(4, 4));
    Release(At(4, 4));
    auto* scaner = dynamic_cast<solver::TScanerForm*>(form->Forms().ScanerForm);
    ASSERT_NE(scaner, nullptr);
    std::vector<std::string> lines = scaner->Lines();
    EXPECT_EQ(lines[0], "x=4");
    EXPECT_EQ(lines[2], "z=1");
    EXPECT_EQ(lines[3], "");
    // The inspector uses the solver's names, not the editor's: a cell painted with "Молекулы газа"
    // is a wall to the solver, and an empty one is gas.
    EXPECT_EQ(lines[10], "TypeCell: Wall");
    EXPECT_TRUE(scaner->isVisible());
    Press(At(1, 1));  // the shell: "Стенка", an opening to the solver
    Release(At(1, 1));
    lines = scaner->Lines();
    EXPECT_EQ(lines[10], "TypeCell: Opening");
    EXPECT_EQ(lines[8].rfind("P=", 0), 0u);
    Press(At(8, 8));  // empty: a gas cell with its values
    // Read between press and release, so the values must already be there while the button is
    // down.
    lines = scaner->Lines();
    EXPECT_EQ(lines[10], "TypeCell: Gas");
    EXPECT_EQ(lines[7], "T=288  K");
    EXPECT_EQ(lines[8], "P=101320  Па");
    Release(At(8, 8));
    Press(At(30, 8));  // outside: the lines go, the window stays
    Release(At(30, 8));
    EXPECT_EQ(scaner->Lines()[0], "");
}

TEST_F(PaintingWindowTest, TheEditModeLabelsAndTheDepthButtonsSwitchTheirGroups) {
    Start(2, 40, 30, 20);
    form->Label8Click();
    EXPECT_EQ(form->TypeEdit, 34);
    // isHidden asks for the group's own state, so the check does not depend on whether its parents
    // are on the screen.
    EXPECT_TRUE(form->GroupBox(4)->isHidden());
    EXPECT_FALSE(form->GroupBox(5)->isHidden());
    EXPECT_EQ(form->Label(8)->text(), QStringLiteral("Гран. условия"));
    EXPECT_TRUE(form->Label(8)->font().bold());
    form->Label7Click();
    EXPECT_EQ(form->TypeEdit, 33);
    EXPECT_TRUE(form->GroupBox(5)->isHidden());
    EXPECT_EQ(form->Label(8)->text(), QStringLiteral("Граничные условия"));
    form->ShowXSection();
    form->ToolButton(38)->click();
    EXPECT_FALSE(form->TypeRegionEditingGlub());
    // Switching to the interval fills in the whole length across the section shown: for an X
    // section, 1 to the region's 40 columns.
    EXPECT_EQ(form->Edit(6)->text(), QStringLiteral("1"));
    EXPECT_EQ(form->Edit(7)->text(), QStringLiteral("40"));
    form->ToolButton(39)->click();
    EXPECT_TRUE(form->TypeRegionEditingGlub());
    EXPECT_EQ(form->Edit(4)->text(), QStringLiteral("1"));
}

TEST_F(PaintingWindowTest, InASpatialRegionTheConeTakesTwoDragsAndTheFillsWalkTheVolume) {
    StartOnZ(12, 12, 5, 1, 5);
    // Radius 5 on layer 1 to radius 1 on layer 5, about one centre.
    Tool(47);
    Drag(At(6, 6), At(11, 6));
    // The first drag sets one radius and is kept without painting. The second drag gives the other
    // radius, paints the body and returns the phase to 0.
    EXPECT_EQ(form->Conus.Phase, 1);
    EXPECT_TRUE(CellsOf(kParticle).empty());
    Drag(At(6, 6), At(7, 6));
    EXPECT_EQ(form->Conus.Phase, 0);
    for (int z = 1; z <= 5; ++z) {
        int n = 0;
        for (const auto& [x, y, k] : CellsOf(kParticle)) n += k == z;
        // The radius falls by one per layer, from 5 on layer 1 to 1 on layer 5.
        const int R = 6 - z;
        // The disc is counted with the strict rule, squared distance below R squared. Radius 2
        // gives 9 cells, and radius 1 the centre alone.
        int disc = 0;
        for (int l = -R; l <= R; ++l)
            for (int m = -R; m <= R; ++m) disc += l * l + m * m < R * R && 6 + l >= 1 && 6 + l <= 12 && 6 + m >= 1 && 6 + m <= 12;
        EXPECT_EQ(n, disc) << z;
    }
}

TEST_F(PaintingWindowTest, InASpatialRegionTheFillWalksTheVolumeAndTheRightButtonLineTheDepth) {
    StartOnZ(12, 12, 5, 3, 1);
    // The automaton's tools start on layer 1, the shell's bottom: the walk
    // follows the walls up the sides to the top and leaves the inside.
    Tool(44);
    Press(At(6, 6));
    Release(At(6, 6));
    TCellSet shell = Box(1, 12, 1, 12, 1, 5);
    for (const auto& c : Box(2, 11, 2, 11, 2, 4)) shell.erase(c);
    EXPECT_EQ(CellsOf(kParticle), shell);
    form->ToolButton(43)->click();
    EXPECT_TRUE(CellsOf(kParticle).empty());
    // From the press cell on layer 3 to the release cell on layer 3 + 3 - 1.
    form->Edit(4)->setText(QStringLiteral("3"));
    Tool(7);
    Drag(At(3, 3), At(3, 10), Qt::RightButton);
    const TCellSet line = CellsOf(kParticle);
    // The line takes one cell for each of the rows 3 to 10 while it rises two layers, so 8 cells
    // in all.
    EXPECT_EQ(line.size(), 8u);
    EXPECT_TRUE(line.count({3, 3, 3}) && line.count({3, 10, 5}));
}

TEST_F(PaintingWindowTest, TheSectionToolsSetTheDepthTheIntervalAndThePagedBounds) {
    Start(2, 20, 16, 10);
    form->ShowZSection();
    Zoom(10);
    // A mostly vertical line on a Z section: a Y section at its first row,
    // its length the depth.
    Tool(23);
    Drag(At(4, 3), At(5, 9));
    EXPECT_EQ(form->GraphSection->Section, kSectionY);
    EXPECT_EQ(form->Edit(2)->text(), QStringLiteral("3"));
    // The depth counts both end rows: 9 - 3 + 1 = 7.
    EXPECT_EQ(form->Edit(4)->text(), QStringLiteral("7"));
    EXPECT_TRUE(form->TypeRegionEditingGlub());
    // Two clicks: the line gives the interval, the next press the section.
    form->ShowZSection();
    Zoom(10);
    Tool(24);
    Drag(At(2, 5), At(9, 6));
    // Phase 2 means the interval is known and a section is awaited. The line runs mostly along x,
    // so columns 2 to 9 become the interval and the next press gives an X section.
    EXPECT_EQ(form->IntervalClicks.Phase_SetInterval, 2);
    Press(At(30, 5));  // outside: waits for a press inside
    Release(At(30, 5));
    EXPECT_EQ(form->IntervalClicks.Phase_SetInterval, 2);
    Press(At(7, 4));
    Release(At(7, 4));
    EXPECT_EQ(form->IntervalClicks.Phase_SetInterval, 0);
    EXPECT_FALSE(form->TypeRegionEditingGlub());
    EXPECT_EQ(form->Edit(6)->text(), QStringLiteral("2"));
    EXPECT_EQ(form->Edit(7)->text(), QStringLiteral("9"));
    EXPECT_EQ(form->GraphSection->Section, kSectionX);
    EXPECT_EQ(form->Edit(1)->text(), QStringLiteral("7"));
    // Paging from section 7 down: the bounds come out ordered.
    Tool(52);
    const int h = form->PaintBox1->height();
    Press(QPoint(50, h / 2));
    Move(QPoint(50, h - 1), Qt::LeftButton);
    // Taken before the release, because the section turns while the pointer moves. The picture's
    // height decides how far it gets, so the number itself is not fixed here.
    const int reached = form->Edit(1)->text().toInt();
    EXPECT_LT(reached, 7);
    Release(QPoint(50, h - 1));
    EXPECT_EQ(form->Edit(6)->text().toInt(), reached);
    EXPECT_EQ(form->Edit(7)->text(), QStringLiteral("7"));
}

TEST_F(PaintingWindowTest, ThePyramidTakesTwoDragsAndTheHollowOneKeepsAFlagItemToFlags) {
    StartOnZ(12, 12, 5, 2, 3);
    form->ComboBox1->setCurrentText(QStringLiteral("Fix"));
    Tool(48);
    Drag(At(3, 3), At(9, 9));
    // The same frame for both ends makes the pyramid a plain box, 7 × 7 cells on layers 2 to 4.
    Drag(At(3, 3), At(9, 9));
    int fixed = 0;
    const TRegionCell& r = *form->Region;
    for (int x = 1; x <= 12; ++x)
        for (int y = 1; y <= 12; ++y)
            for (int z = 1; z <= 5; ++z) fixed += r.Pole.fixed(x, y, z);
    // Layers 2 and 4 are full with 49 cells each and layer 3 is a ring of 24: 147 - 25 = 122.
    // Counting over the whole region also catches flags set outside the body.
    EXPECT_EQ(fixed, 7 * 7 * 3 - 5 * 5);
    // Inside the hollow body the cells keep their type and stay free.
    for (int x = 4; x <= 8; ++x)
        for (int y = 4; y <= 8; ++y) {
            EXPECT_EQ(r.Pole.TypeCell(x, y, 3), kEmptySite);
            EXPECT_FALSE(r.Pole.fixed(x, y, 3));
        }
    EXPECT_EQ(CellsOf(kParticle).size(), 0u);
    EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("Fix"));
}

TEST_F(PaintingWindowTest, ARightClickOpensTheDisplaySettingsOfAScalarPicture) {
    Start(1, 20, 15);
    form->SelectDrawType(2);
    bool opened = false;
    OnModal([&](QDialog&) { opened = true; });
    Press(At(5, 5), Qt::RightButton);
    Release(At(5, 5), Qt::RightButton);
    EXPECT_TRUE(opened);
    form->SelectDrawType(5);
    opened = false;
    Press(At(5, 5), Qt::RightButton);
    Release(At(5, 5), Qt::RightButton);
    Settle(30);
    EXPECT_FALSE(opened);
}

namespace {

// A window as the geometry editors make theirs: the 2-D tools paint the
// section shown; it counts the 3-D refreshes and keeps the condition calls.
class TSectionWindow : public TForm1 {
public:
    // Counts calls alone. The override does not pass on to the base, so no 3-D view is drawn.
    int Refreshes = 0;
    std::vector<std::array<int, 6>> Conditions;
    void Refresh3DView() override { ++Refreshes; }
    std::vector<std::array<int, 4>> Patterns, Volumes;
    std::vector<std::array<int, 3>> Points;
    // X and Y are the release in pixels, while the four bounds after them are cells, x before y.
    void EditConditions(int X, int Y, int x1, int x2, int y1, int y2) override {
        Conditions.push_back({X, Y, x1, x2, y1, y2});
    }
    void ShowFillPatternDialog(int x1, int x2, int y1, int y2) override { Patterns.push_back({x1, x2, y1, y2}); }
    void AddPointStatistic(int x, int y, int z) override { Points.push_back({x, y, z}); }
    void AddStatisticVolume(int x1, int x2, int y1, int y2) override { Volumes.push_back({x1, x2, y1, y2}); }

protected:
    std::unique_ptr<TCellPainter> NewPainter(TRegionCell& region, TOperations& journal,
                                             TRandomSource& random) const override {
        // This painter keeps to the section shown, where the ordinary window's tools would follow
        // the depth or the interval.
        return std::make_unique<TSectionPainter>(region, journal, random);
    }
};

}  // namespace

TEST_F(PaintingWindowTest, AVariantPaintsTheSectionShownAndTakesTheConditionReleases) {
    // Start cannot be used here, as it would drop this window and open an ordinary one. The form
    // takes ownership, and w serves to read the recorded calls while the form lives.
    auto variant = std::make_unique<TSectionWindow>();
    TSectionWindow* w = variant.get();
    form = std::move(variant);
    form->Initialise();
    windows = std::make_unique<TEditorProgramWindows>(*form);
    form->resize(1000, 700);
    form->show();
    Settle(20);
    NewRegion(2, 12, 12, 5);
    form->Edit(3)->setText(QStringLiteral("3"));
    form->ShowZSection();
    Zoom(10);
    form->ComboBox1->setCurrentText(QStringLiteral("Молекулы газа"));
    Tool(16);
    Drag(At(3, 3), At(5, 4));
    EXPECT_EQ(CellsOf(kParticle), Box(3, 5, 3, 4, 3, 3));
    // One committed drag makes one refresh. Creating the region and choosing its section have
    // added none.
    EXPECT_EQ(w->Refreshes, 1);
    // In the condition mode the release hands the gesture over.
    form->Label8Click();
    Drag(At(3, 3), At(6, 6));
    ASSERT_EQ(w->Conditions.size(), 1u);
    EXPECT_EQ(w->Conditions[0], (std::array<int, 6>{At(6, 6).x(), At(6, 6).y(), 3, 6, 3, 6}));
    // The six cells of the first rectangle are still the only ones, so the condition gesture
    // painted nothing.
    EXPECT_EQ(CellsOf(kParticle).size(), 6u);
    // The selection hands its rectangle to the patterns; the statistics
    // tool a click as a point of the section shown, a drag as a volume.
    Tool(37);
    Drag(At(2, 2), At(4, 5));
    Tool(25);
    Press(At(7, 8));
    // A press and release on one cell is a click, so it gives a point. Its z is the section shown,
    // 3, as the picture holds no third coordinate.
    Release(At(7, 8));
    Drag(At(7, 8), At(9, 9));
    Press(At(30, 8));  // a click outside adds nothing
    Release(At(30, 8));
    EXPECT_EQ(w->Patterns, (std::vector<std::array<int, 4>>{{2, 4, 2, 5}}));
    EXPECT_EQ(w->Points, (std::vector<std::array<int, 3>>{{7, 8, 3}}));
    EXPECT_EQ(w->Volumes, (std::vector<std::array<int, 4>>{{7, 9, 8, 9}}));
}

TEST_F(PaintingWindowTest, SpheresPaintBallsAboutThePressedCellOnTheFirstLayer) {
    struct Case {
        int button;
        std::pair<int, int> rim;
        std::size_t cells;
    };
    // Radius 2 about (6, 6, 1): the 3 × 3 × 3 cube of cells, its lower half
    // outside the region; the empty ball leaves the centre out; radius 1
    // is the centre alone, empty or not.
    for (const Case& c : {Case{36, {8, 6}, 18}, Case{17, {8, 6}, 17}, Case{17, {7, 6}, 1}, Case{36, {7, 6}, 1}}) {
        SCOPED_TRACE(c.button);
        // Section 3 is shown, yet the balls are expected about layer 1, so the section shown does
        // not place the centre.
        StartOnZ(12, 12, 5, 3, 1);
        Tool(c.button);
        Drag(At(6, 6), At(c.rim.first, c.rim.second));
        const TCellSet cells = CellsOf(kParticle);
        EXPECT_EQ(cells.size(), c.cells);
        EXPECT_EQ(cells.count({6, 6, 1}), c.button == 36 || c.cells == 1 ? 1u : 0u);
        // The cube reaches one layer either side of its centre, and layer 0 does not exist: 9
        // cells on each of layers 1 and 2 make the 18.
        for (const auto& [x, y, z] : cells) EXPECT_LE(z, 2);
    }
}

TEST_F(PaintingWindowTest, PagingTurnsTheSectionsWithinTheirNumbers) {
    StartOnZ(20, 16, 10, 5, 1);
    Tool(10);
    const int h = form->PaintBox1->height();
    Press(QPoint(50, h / 2));
    Move(QPoint(50, 0), Qt::LeftButton);
    // The field and the section number have to move together, and going up stops at the region's
    // last layer.
    EXPECT_EQ(form->Edit(3)->text(), QStringLiteral("10"));
    EXPECT_EQ(form->GraphSection->SectionNum, 10);
    // Far below the picture the count would run past the first section, so it must be held at 1.
    Move(QPoint(50, h + 500), Qt::LeftButton);
    EXPECT_EQ(form->GraphSection->SectionNum, 1);
    EXPECT_EQ(form->StatusText(7), "");
    Release(QPoint(50, h + 500));
}

// The mouse reaches the condition and probe commands: a rectangle dragged in
// the condition mode gives its gas cells the flow dialog's values, a click and
// a drag of the probe tool fill the statistics buffer.
TEST_F(PaintingWindowTest, ConditionAndProbeToolsWorkFromTheMouse) {
    Start(1, 12, 10);
    form->Label8Click();
    Tool(16);
    // The answer is prepared before the drag, because the dialog opens during the release and must
    // be filled in and confirmed before Drag can return.
    editor::testing::When<solver::TInletCondForm>([](solver::TInletCondForm& f) {
        f.Edit1->setText("30");
        f.Edit2->setText("0");
        f.Edit3->setText("0");
        f.Edit4->setText("300");
        f.Edit5->setText("100000");
        f.Edit6->setText("1.225");
        f.Button1->click();
    });
    Drag(At(3, 3), At(6, 5));
    const TRegionCell& r = *form->Region;
    ASSERT_EQ(r.NumSimpleCond, 1) << messages.Last();
    // Conditions are numbered from 1, and a cell's number 0 means it has none, so the first
    // condition is at index 1.
    EXPECT_DOUBLE_EQ(static_cast<double>(r.SimpleConditions[1].U), 30.0);
    for (int x = 1; x <= r.Nx; ++x)
        for (int y = 1; y <= r.Ny; ++y) {
            // The corners (3, 3) and (6, 5) enclose 4 × 3 = 12 cells. Checking the others for 0
            // shows that the condition did not spread.
            const bool inside = x >= 3 && x <= 6 && y >= 3 && y <= 5;
            EXPECT_EQ(r.Pole.NumberCondition(x, y, 1), inside ? 1 : 0) << x << "," << y;
        }
    form->ToolButton(25)->click();
    ASSERT_EQ(form->TypeMouse, kToolStatistics);
    // A drag with no distance counts as a click even with a move between, so it adds a point. The
    // next one leaves its cell and adds a volume.
    Drag(At(4, 4), At(4, 4), Qt::LeftButton, 1);
    Drag(At(7, 2), At(9, 5));
    const TBufferStatisticForm& buffer = *form->ConditionWindows().BufferStatisticForm;
    EXPECT_EQ(buffer.NumberPoint(), 1);
    EXPECT_EQ(buffer.NumberVolume(), 1);
}
