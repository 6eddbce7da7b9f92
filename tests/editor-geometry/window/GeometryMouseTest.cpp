// The geometry editor's mouse tools through mouse events on its picture:
// the tool buttons, every tool in both editing modes with both buttons, the
// section, depth and interval tools, the phases of the two-shape tools, the
// releases that commit nothing, undo and redo of every kind of commit, the
// walls closed behind a shape, the cell inspector and the zoom.
#include <gtest/gtest.h>

#include <QToolButton>

#include <functional>

#include "editor-geometry/control/MouseTools.h"
#include "solver/dialogs/ViewDialogs.h"
#include "tests/editor-geometry/window/GeometryMouseFixture.h"

namespace {

using editor_geometry::testing::GeometryMouseTest;
using editor_geometry::testing::TCellState;

struct TToolCase {
    int Button, Code;
    const char* Hint;  // none: the button has no hint of its own
    Qt::CursorShape Cursor;
};

const TToolCase kTools[] = {
    {20, 14, "Просмотр ячеек/ измерение расстояний", Qt::ArrowCursor},
    {21, 15, "Перетаскивание области", Qt::SizeAllCursor},
    {22, 116, "Увеличение / уменьшение ", Qt::ArrowCursor},
    {10, 117, "Пролистывание сечений", Qt::ArrowCursor},
    {52, 304, "Установить интервал рисования пролистыванием сечений", Qt::ArrowCursor},
    {11, 118, "Увеличение масштаба рамкой ", Qt::ArrowCursor},
    {12, 119, "Вертикальное сечение ", Qt::ArrowCursor},
    {13, 120, "Горизонтальное сечение ", Qt::ArrowCursor},
    {14, 121, "Произвольное сечение ", Qt::ArrowCursor},
    {23, 122, "Установить сечение и глубину рисования", Qt::ArrowCursor},
    {24, 123, "Установить интервал и сечение рисования", Qt::ArrowCursor},
    {25, 124, "Выбор координат статистик", Qt::ArrowCursor},
    {4, 215, "Карандаш", Qt::ArrowCursor},
    {5, 220, "Вертикальная линия", Qt::ArrowCursor},
    {6, 221, "Горизонтальная линия", Qt::ArrowCursor},
    {7, 16, "Линия", Qt::CrossCursor},
    {8, 17, "Окружность без заливки", Qt::CrossCursor},
    {9, 35, "Окружность с заливкой", Qt::CrossCursor},
    {15, 18, "Прямоугольник без заливки", Qt::CrossCursor},
    {16, 36, "Прямоугольник с заливкой", Qt::CrossCursor},
    {17, 37, "Сфера без заливки", Qt::CrossCursor},
    {36, 38, "Сфера с заливкой", Qt::CrossCursor},
    {18, 239, "Заливка в двумерном контуре", Qt::ArrowCursor},
    {44, 303, "Заливка в трехмерном контуре", Qt::ArrowCursor},
    {37, 19, "Выделение", Qt::CrossCursor},
    {47, 301, "Конус", Qt::ArrowCursor},
    {45, 301, nullptr, Qt::ArrowCursor},
    {46, 302, "Пирамида", Qt::ArrowCursor},
    {48, 302, nullptr, Qt::ArrowCursor},
    {29, 243, nullptr, Qt::ArrowCursor},
};

TEST_F(GeometryMouseTest, EachOfTheThirtyToolButtonsSetsItsCodeHintCursorAndPressedState) {
    ASSERT_EQ(std::size(kTools), 30u);
    for (const TToolCase& t : kTools) {
        SCOPED_TRACE(t.Button);
        QToolButton* b = form->ToolButton(t.Button);
        ASSERT_NE(b, nullptr);
        if (t.Hint) {
            EXPECT_EQ(b->toolTip().toStdString(), t.Hint);
        }
        // The additional palette's button stays down through the filled
        // sphere; it, 45 and 48 are never shown and are chosen directly.
        form->SelectTool(29);
        if (b->isVisibleTo(form.get()) && b->isEnabled())
            b->click();
        else
            form->SelectTool(t.Button);
        EXPECT_EQ(form->TypeMouse, t.Code);
        EXPECT_EQ(form->PaintBox1->cursor().shape(), t.Cursor);
        for (const TToolCase& o : kTools) {
            const bool down = o.Button == t.Button || (t.Button == 36 && o.Button == 29);
            EXPECT_EQ(form->ToolButton(o.Button)->isChecked(), down) << o.Button;
        }
    }
    // "Выделить все" with the selection tool only.
    form->ToolButton(37)->click();
    EXPECT_TRUE(form->MenuItem("N67")->isEnabled());
    form->MenuItem("N67")->trigger();
    EXPECT_EQ(Counting().Selections, 1);
    form->ToolButton(8)->click();
    EXPECT_FALSE(form->MenuItem("N67")->isEnabled());
    // The buttons' own steps: interval mode, hollow or full pyramid, fresh phases.
    form->SetTypeRegionEditingGlub(true);
    form->ToolButton(52)->click();
    EXPECT_FALSE(form->TypeRegionEditingGlub());
    form->SelectTool(48);
    EXPECT_FALSE(form->FullPiramida);
    form->ToolButton(46)->click();
    EXPECT_TRUE(form->FullPiramida);
    form->Conus.Phase = 2;
    form->ToolButton(47)->click();
    EXPECT_EQ(form->Conus.Phase, 0);
}

// What one gesture of a tool does in a mode with a button: paints cells,
// hands the shape to the condition commands, opens the selection dialog or
// records statistics.
struct TGestureCase {
    int Button, Code;
    bool Paints33Left, Conditions34Left, Paints33Right, Conditions34Right;
};

const TGestureCase kGestures[] = {
    {20, 14, false, false, false, false},   {21, 15, false, false, false, false},
    {22, 116, false, false, false, false},  {10, 117, false, false, false, false},
    {52, 304, false, false, false, false},  {11, 118, false, false, false, false},
    {12, 119, false, false, false, false},  {13, 120, false, false, false, false},
    {14, 121, false, false, false, false},  {23, 122, false, false, false, false},
    {24, 123, false, false, false, false},  {25, 124, false, false, false, false},
    {4, 215, true, true, false, false},     {5, 220, true, true, false, false},
    {6, 221, true, true, false, false},     {7, 16, true, true, true, true},
    {8, 17, true, true, false, false},      {9, 35, true, true, false, false},
    {15, 18, true, true, false, false},     {16, 36, true, true, false, false},
    {17, 37, true, true, false, false},     {36, 38, true, true, false, false},
    {18, 239, true, true, false, false},    {44, 303, true, true, false, false},
    {37, 19, false, false, false, false},   {47, 301, true, true, false, false},
    {45, 301, true, true, false, false},    {46, 302, true, true, false, false},
    {48, 302, true, true, false, false},    {29, 243, false, false, false, false},
};

TEST_F(GeometryMouseTest, EveryToolInBothModesWithBothButtonsPaintsOrHandsItsShapeOnAsItsModeSays) {
    const std::vector<TCellState> start = Snapshot();
    for (const TGestureCase& t : kGestures)
        for (const int mode : {33, 34})
            for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
                SCOPED_TRACE(testing::Message() << "button " << t.Button << " mode " << mode << " right "
                                                << (button == Qt::RightButton));
                // The tools before may have left another section, mode or depth.
                Restore(start);
                form->SetTypeRegionEditingGlub(true);
                form->Edit(4)->setText(QStringLiteral("1"));
                form->Edit(3)->setText(QStringLiteral("3"));
                form->ShowZSection();
                Zoom(10);
                mode == 33 ? TypeMode() : ConditionMode();
                Counting().Conditions = Counting().Selections = Counting().Points = Counting().Volumes = 0;
                Tool(t.Button);
                Gesture(t.Code, button, At(6, 6), At(10, 9));
                const bool left = button == Qt::LeftButton;
                const bool paints = mode == 33 && (left ? t.Paints33Left : t.Paints33Right);
                const bool conditions = mode == 34 && (left ? t.Conditions34Left : t.Conditions34Right);
                EXPECT_EQ(Snapshot() != start, paints);
                EXPECT_EQ(Counting().Conditions, conditions ? 1 : 0);
                EXPECT_EQ(Counting().Selections, t.Code == 19 && left ? 1 : 0);
                EXPECT_EQ(Counting().Volumes, t.Code == 124 && left ? 1 : 0);
                EXPECT_FALSE(form->Gesture.mdown);
                EXPECT_EQ(messages.Count(), 0u) << messages.Last();
            }
}

TEST_F(GeometryMouseTest, AClickThatMovesLessThanACellCommitsNothingButTheLineToolsPaintWholeColumnsAndRows) {
    const std::vector<TCellState> start = Snapshot();
    for (const int button : {7, 8, 9, 15, 16, 17, 36, 37, 47, 46, 11, 23, 14}) {
        SCOPED_TRACE(button);
        Tool(button);
        const int zoom = static_cast<int>(form->GraphSection->Coeffitiont);
        Press(At(6, 6));
        Move(At(6, 6) + QPoint(3, 2));
        Release(At(6, 6) + QPoint(3, 2));
        EXPECT_EQ(Snapshot(), start);
        EXPECT_EQ(static_cast<int>(form->GraphSection->Coeffitiont), zoom);
        EXPECT_EQ(form->GraphSection->Section, 10);
        EXPECT_EQ(Counting().Selections, 0);
    }
    // A plain click with the vertical line: the whole column of the layer.
    Tool(5);
    Press(At(6, 6));
    Release(At(6, 6));
    std::set<std::tuple<int, int, int>> column;
    for (int y = 1; y <= 20; ++y) column.insert({6, y, 3});
    EXPECT_EQ(Journaled(), column);
    EXPECT_EQ(Type(6, 10, 3), editor::kOutletCell);
    // Over several columns a filled band of whole columns; the rows likewise.
    Restore(start);
    Drag(At(6, 6), At(9, 12));
    EXPECT_EQ(Journaled().size(), 4u * 20u);
    Restore(start);
    Tool(6);
    Drag(At(6, 6), At(9, 7));
    EXPECT_EQ(Journaled().size(), 2u * 20u);
    EXPECT_EQ(Type(10, 6, 3), editor::kOutletCell);
}

TEST_F(GeometryMouseTest, TheRightButtonLineRunsFromTheNearToTheFarLayerAndOnlyARightClickOpensTheDrawingDialog) {
    form->Edit(3)->setText(QStringLiteral("2"));
    form->ShowZSection();
    Zoom(10);
    form->Edit(4)->setText(QStringLiteral("3"));
    Tool(7);
    Drag(At(6, 6), At(10, 9), Qt::RightButton);
    EXPECT_EQ(Type(6, 6, 2), editor::kOutletCell);
    EXPECT_EQ(Type(10, 9, 4), editor::kOutletCell);
    EXPECT_EQ(Type(10, 9, 2), editor::kGasCell);
    // By interval: the interval's ends are the layers.
    const std::size_t before = Journaled().size();
    form->SetTypeRegionEditingGlub(false);
    form->Edit(6)->setText(QStringLiteral("3"));
    form->Edit(7)->setText(QStringLiteral("4"));
    Drag(At(12, 12), At(14, 15), Qt::RightButton);
    EXPECT_EQ(Type(12, 12, 3), editor::kOutletCell);
    EXPECT_EQ(Type(14, 15, 4), editor::kOutletCell);
    EXPECT_NE(Journaled().size(), before);

    // Without any movement: the drawing parameters of the display type.
    for (const auto& [type, dialog] : std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {5, false}}) {
        SCOPED_TRACE(type);
        form->SetDrawType(type);
        bool shown = false;
        if (dialog) OnModal([&](QDialog&) { shown = true; });
        Press(At(3, 3), Qt::RightButton);
        Release(At(3, 3), Qt::RightButton);
        Settle(30);
        EXPECT_EQ(shown, dialog);
    }
    form->SetDrawType(5);
}

TEST_F(GeometryMouseTest, StatisticsTakeAPointForAClickAndAVolumeForADrag) {
    Tool(25);
    Press(At(6, 7));
    Release(At(6, 7));
    EXPECT_EQ(Counting().Points, 1);
    EXPECT_EQ(Counting().LastPoint, (std::array<int, 3>{6, 7, 3}));
    Drag(At(6, 7), At(9, 9));
    EXPECT_EQ(Counting().Volumes, 1);
    // Outside the section nothing.
    Press(QPoint(900, 100));
    Release(QPoint(900, 100));
    EXPECT_EQ(Counting().Points, 1);
}

struct TSectionCase {
    int From, Button, To;
};

TEST_F(GeometryMouseTest, TheColumnAndRowToolsSwitchToTheSectionThroughThePressedCell) {
    const TSectionCase cases[] = {{8, 12, 9}, {9, 12, 8}, {10, 12, 8}, {8, 13, 10}, {9, 13, 10}, {10, 13, 9}};
    for (const TSectionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.From << " " << c.Button);
        form->Edit(c.From - 7)->setText(QStringLiteral("4"));
        form->GraphSection->NewSection = c.From;
        form->DrawPicture(true);
        Zoom(10);
        Tool(c.Button);
        Move(At(7, 3));
        Press(At(7, 3));
        Release(At(7, 3));
        EXPECT_EQ(form->GraphSection->Section, c.To);
        EXPECT_EQ(form->Edit(c.To - 7)->text().toStdString(), c.Button == 12 ? "7" : "3");
        EXPECT_EQ(form->Previous_Section, c.From);
    }
    // A drag over two columns switches nothing.
    Tool(12);
    Drag(At(4, 3), At(6, 3));
    EXPECT_EQ(form->GraphSection->Section, 9);
    // The line section: along a drawn line.
    form->Edit(3)->setText(QStringLiteral("3"));
    form->ShowZSection();
    Zoom(10);
    Tool(14);
    Drag(At(3, 3), At(12, 8));
    EXPECT_EQ(form->GraphSection->Section, 11);
}

TEST_F(GeometryMouseTest, TheDepthAndIntervalToolsSetTheSectionAcrossTheStroke) {
    // Column 4, rows 3 to 7 on the Z section: depth 5 from Y section 3.
    Tool(23);
    Drag(At(4, 3), At(4, 7));
    EXPECT_TRUE(form->TypeRegionEditingGlub());
    EXPECT_EQ(form->GraphSection->Section, 9);
    EXPECT_EQ(form->Edit(2)->text().toStdString(), "3");
    EXPECT_EQ(form->Edit(4)->text().toStdString(), "5");
    // Equal extents: only the mode.
    form->SetTypeRegionEditingGlub(false);
    Drag(At(2, 2), At(4, 4));
    EXPECT_TRUE(form->TypeRegionEditingGlub());
    EXPECT_EQ(form->GraphSection->Section, 9);

    // The interval: a drag, then a click for the section's number.
    form->Edit(3)->setText(QStringLiteral("3"));
    form->ShowZSection();
    Zoom(10);
    Tool(24);
    Drag(At(4, 3), At(4, 7));
    EXPECT_EQ(form->IntervalClicks.Phase_SetInterval, 2);
    Press(At(8, 8));
    Release(At(8, 8));
    EXPECT_FALSE(form->TypeRegionEditingGlub());
    EXPECT_EQ(form->GraphSection->Section, 9);
    EXPECT_EQ(form->Edit(2)->text().toStdString(), "8");
    EXPECT_EQ(form->Edit(6)->text().toStdString(), "3");
    EXPECT_EQ(form->Edit(7)->text().toStdString(), "7");
    EXPECT_EQ(form->IntervalClicks.Phase_SetInterval, 0);
}

TEST_F(GeometryMouseTest, TheConeAndPyramidBuildTheirBodyOnTheSecondShape) {
    Tool(47);
    // A first drag that moves no cell leaves phase 1: the next drag builds
    // the cone on the first circle stored before (none yet).
    Press(At(8, 8));
    Release(At(8, 8));
    EXPECT_EQ(form->Conus.Phase, 1);
    EXPECT_TRUE(form->Operations->Operations().empty());
    Drag(At(10, 10), At(12, 10));
    EXPECT_EQ(form->Conus.Phase, 0);
    EXPECT_EQ(form->Conusradius1, 0);
    // The first drag stores its circle, the second builds the body.
    Drag(At(10, 10), At(13, 10));
    EXPECT_EQ(form->Conus.Phase, 1);
    EXPECT_EQ(form->Conusradius1, 3);
    Drag(At(10, 10), At(12, 10));
    EXPECT_EQ(form->Conus.Phase, 0);
    EXPECT_EQ(Type(10, 10, 3), editor::kOutletCell);
    // The pyramid, hollow: its inside stays gas.
    Tool(48);
    const std::vector<TCellState> before = Snapshot();
    form->Edit(4)->setText(QStringLiteral("3"));
    form->Edit(3)->setText(QStringLiteral("2"));
    form->ShowZSection();
    Zoom(10);
    Restore(before);
    Drag(At(4, 4), At(8, 8));
    Drag(At(4, 4), At(8, 8));
    EXPECT_EQ(form->Piramida.Phase, 0);
    EXPECT_EQ(Type(4, 4, 2), editor::kOutletCell);
    EXPECT_EQ(Type(6, 6, 3), editor::kGasCell);
}

TEST_F(GeometryMouseTest, PagingAnchorsTheSectionsOverFourFifthsOfThePicture) {
    CloseGeometry();
    OpenGeometry(std::make_unique<editor_geometry::testing::TCountingForm>(), 1000, 700);
    Region3D(10, 4);
    Tool(10);
    const int H = form->PaintBox1->height();
    Press(QPoint(50, H / 2));
    EXPECT_DOUBLE_EQ(form->Paging.Koef_MV, 9.0 / (0.8 * H));
    Move(QPoint(50, H / 2 - static_cast<int>(0.8 * H)));
    EXPECT_EQ(form->Edit(3)->text().toStdString(), "10");
    Release(QPoint(50, 10));
    // The middle button holds and lets go without a step of its own.
    Tool(7);
    const std::vector<TCellState> s = Snapshot();
    Press(At(3, 3), Qt::MiddleButton);
    EXPECT_TRUE(form->Gesture.mdown);
    Release(At(8, 8), Qt::MiddleButton);
    EXPECT_FALSE(form->Gesture.mdown);
    EXPECT_EQ(Snapshot(), s);
}

// ---------------------------------------------------------------- mended faults

TEST_F(GeometryMouseTest, AReleaseLeftOfOrAboveThePictureEndsTheGestureAndCommitsNothing) {
    const std::vector<TCellState> start = Snapshot();
    for (const QPoint out : {QPoint(0, 50), QPoint(50, -4), QPoint(-10, -10)}) {
        Tool(16);
        Press(At(6, 6));
        Move(At(10, 9));
        Release(out);
        EXPECT_FALSE(form->Gesture.mdown);
        EXPECT_EQ(Snapshot(), start);
        // The next move is a hover, not a drag of the gesture that ended.
        Move(At(12, 12));
        EXPECT_EQ(Snapshot(), start);
    }
}

TEST_F(GeometryMouseTest, ADepthOrIntervalThatIsNoWholeNumberLeavesNothingHalfDone) {
    Tool(7);
    Drag(At(4, 4), At(8, 4));
    const std::size_t lineRecords = form->Operations->Operations().size();
    ASSERT_GT(lineRecords, 0u);
    const std::vector<TCellState> afterLine = Snapshot();
    struct TBad {
        int Button;
        bool Depth;  // else the interval
    };
    for (const TBad b : {TBad{16, true}, TBad{4, true}, TBad{9, true}, TBad{5, true}, TBad{17, true},
                         TBad{16, false}, TBad{4, false}, TBad{18, false}, TBad{9, false}}) {
        SCOPED_TRACE(testing::Message() << b.Button << (b.Depth ? " depth" : " interval"));
        messages.Clear();
        form->SetTypeRegionEditingGlub(b.Depth);
        form->Edit(4)->setText(b.Depth ? QStringLiteral("zwei") : QStringLiteral("1"));
        form->Edit(6)->setText(QStringLiteral("2"));
        form->Edit(7)->setText(b.Depth ? QStringLiteral("4") : QStringLiteral("4,5"));
        Tool(b.Button);
        Drag(At(10, 10), At(14, 13));
        EXPECT_EQ(messages.Count(), 1u);
        EXPECT_EQ(Snapshot(), afterLine);
        EXPECT_EQ(form->Operations->Operations().size(), lineRecords);
        EXPECT_FALSE(form->Gesture.mdown);
    }
    // The line drawn before is still the command undone.
    form->SetTypeRegionEditingGlub(true);
    form->Edit(4)->setText(QStringLiteral("1"));
    form->ToolButton(43)->click();
    EXPECT_EQ(Type(6, 4, 3), editor::kGasCell);
}

TEST_F(GeometryMouseTest, AZoomFrameKeepsTheZoomWhenItHasMoreCellsThanThePictureAndPanningStaysInTheSection) {
    Tool(11);
    Drag(At(3, 3), At(6, 5));
    const int framed = static_cast<int>(form->GraphSection->Coeffitiont);
    EXPECT_GT(framed, 10);
    EXPECT_FALSE(form->ZoomToFrame(1, 5000, 1, 2));
    EXPECT_EQ(static_cast<int>(form->GraphSection->Coeffitiont), framed);
    // Whole region: the section fits, within 2 .. 25 pixels a cell.
    form->ToolButton(32)->click();
    EXPECT_EQ(static_cast<int>(form->GraphSection->Coeffitiont),
              std::min(25, std::min(form->PaintBox1->width(), form->PaintBox1->height()) / 20));
    Zoom(10);
    Tool(21);
    for (const QPoint to : {QPoint(900, 600), QPoint(-900, -600), QPoint(-900, -600), QPoint(900, 600)}) {
        Drag(QPoint(450, 300), QPoint(450, 300) + to);
        EXPECT_GE(form->GraphSection->DrawX, 0);
        EXPECT_GE(form->GraphSection->DrawY, 0);
        EXPECT_LE(form->GraphSection->DrawX, 20);
        EXPECT_LE(form->GraphSection->DrawY, 20);
    }
}

TEST_F(GeometryMouseTest, TheInspectorWritesThisEditorsLinesAndEmptiesThoseThatDoNotApply) {
    auto* scaner = dynamic_cast<solver::TScanerForm*>(form->Forms().ScanerForm);
    ASSERT_NE(scaner, nullptr);
    // A thermal wall whose condition computes Alfa.
    editor::TRegionBase& r = *form->Region;
    r.DifferAlfa = true;
    r.ThermalWallConditions.resize(2);
    r.ThermalWallConditions[1] = {300, -1};
    r.NumThermalWallCond = 1;
    r.Pole.TypeCell(5, 5, 3) = editor::kThermalWallCell;
    r.Pole.NumberCondition(5, 5, 3) = 1;
    form->FullRedraw();
    Tool(20);
    Press(At(5, 5));
    Release(At(5, 5));
    std::vector<std::string> lines = scaner->Lines();
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[0], "x=5");
    EXPECT_EQ(lines[2], "z=3");
    EXPECT_EQ(lines[10], "TypeCell: Thermal wall");
    EXPECT_EQ(lines[11], "Alfa вычисляется");
    EXPECT_TRUE(lines[3].empty());
    // A gas cell: its flow values, no Alfa.
    Press(At(8, 8));
    Release(At(8, 8));
    lines = scaner->Lines();
    EXPECT_EQ(lines[10], "TypeCell: Gas");
    EXPECT_EQ(lines[8].substr(0, 2), "P=");
    EXPECT_TRUE(lines[11].empty());
    // Outside the section every line empties, the type and Alfa included.
    Press(QPoint(900, 20));
    Release(QPoint(900, 20));
    lines = scaner->Lines();
    for (int k = 0; k <= 11; ++k) EXPECT_TRUE(lines[static_cast<std::size_t>(k)].empty()) << k;
}

// ---------------------------------------------------------------- undo

struct TCommitCase {
    const char* Name;
    int Button;
    int Depth;
    std::function<void(GeometryMouseTest&)> Gesture;
};

TEST_F(GeometryMouseTest, UndoRestoresEveryRecordedCellAndASecondUndoRepeatsTheCommit) {
    using T = GeometryMouseTest;
    const auto drag = [](QPoint a, QPoint b, Qt::MouseButton m = Qt::LeftButton) {
        return [=](T& t) { t.Drag(t.At(a.x(), a.y()), t.At(b.x(), b.y()), m); };
    };
    const TCommitCase cases[] = {
        {"pencil", 4, 1, [](T& t) {
             // A stroke that comes back over its cells and jumps.
             t.Press(t.At(4, 4));
             for (const QPoint p : {QPoint(5, 4), QPoint(6, 5), QPoint(9, 8), QPoint(8, 8), QPoint(5, 4)})
                 t.Move(t.At(p.x(), p.y()), Qt::LeftButton);
             t.Release(t.At(5, 4));
         }},
        {"line", 7, 1, drag({4, 4}, {12, 9})},
        {"line in space", 7, 2, drag({4, 4}, {12, 9}, Qt::RightButton)},
        {"column band", 5, 2, drag({6, 6}, {8, 6})},
        {"row", 6, 1, drag({6, 6}, {6, 6})},
        {"circle", 8, 1, drag({10, 10}, {14, 10})},
        {"disc", 9, 1, drag({10, 10}, {13, 11})},
        {"rectangle", 15, 2, drag({4, 4}, {12, 9})},
        {"filled rectangle", 16, 1, drag({4, 4}, {12, 9})},
        {"sphere", 17, 1, drag({10, 10}, {12, 10})},
        {"fill in the section", 18, 1, drag({10, 10}, {10, 10})},
        {"fill in space", 44, 1, drag({10, 10}, {10, 10})},
        {"cone", 47, 2, [](T& t) {
             // The axis leans: neighbouring steps share a layer.
             t.Drag(t.At(10, 10), t.At(13, 10));
             t.Drag(t.At(14, 10), t.At(16, 10));
         }},
        {"pyramid", 48, 2, [](T& t) {
             t.Drag(t.At(4, 4), t.At(9, 9));
             t.Drag(t.At(5, 5), t.At(8, 8));
         }},
    };
    const std::vector<TCellState> start = Snapshot();
    bool twice = false;
    for (const TCommitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Restore(start);
        form->Edit(3)->setText(QStringLiteral("2"));
        form->ShowZSection();
        Zoom(10);
        form->Edit(4)->setText(QString::number(c.Depth));
        Tool(c.Button);
        c.Gesture(*this);
        const std::vector<TCellState> done = Snapshot();
        const auto journaled = Journaled();
        ASSERT_FALSE(journaled.empty());
        twice = twice || journaled.size() < form->Operations->Operations().size();
        form->ToolButton(43)->click();
        const std::vector<TCellState> undone = Snapshot();
        for (const auto& [x, y, z] : journaled) EXPECT_EQ(undone[Index(x, y, z)], start[Index(x, y, z)]) << x << y << z;
        // What the walls closed is no part of the command.
        for (std::size_t k = 0; k < undone.size(); ++k)
            if (undone[k] != start[k]) {
                EXPECT_EQ(undone[k], done[k]);
            }
        // A second undo writes what the command painted; the walls closed
        // behind it (a painted cell that lost its gas) stay outside.
        form->ToolButton(43)->click();
        const std::vector<TCellState> redone = Snapshot();
        int same = 0;
        for (std::size_t k = 0; k < redone.size(); ++k) {
            if (redone[k] == done[k]) {
                ++same;
                continue;
            }
            EXPECT_TRUE(done[k].Type == editor::kNoneCell || done[k].Type == editor::kWallCell) << k;
            EXPECT_TRUE(redone[k].Type == editor::kOutletCell || redone[k].Type == editor::kGasCell) << k;
        }
        EXPECT_GT(same, static_cast<int>(redone.size()) - static_cast<int>(journaled.size()) - 1);
    }
    // Some command recorded a cell twice, and its undo still restored it.
    EXPECT_TRUE(twice);
}

// ---------------------------------------------------------------- walls

TEST_F(GeometryMouseTest, AFilledShapeOfWallInsideTheGasIsEmptiedToItsShellAndTheButtonClosesTheRegion) {
    CloseGeometry();
    OpenGeometry(std::make_unique<editor_geometry::testing::TCountingForm>());
    Region3D(1);
    Choose("Wall");
    Tool(16);
    Drag(At(6, 6), At(10, 10));
    EXPECT_EQ(Type(6, 8, 1), editor::kWallCell);
    EXPECT_EQ(Type(8, 8, 1), editor::kNoneCell);
    // Gas painted into the shell's corner: the outer face turns wall, the
    // None cells beside it walls.
    Choose("Gas");
    Tool(4);
    Press(At(7, 7));
    Release(At(7, 7));
    EXPECT_EQ(Type(7, 7, 1), editor::kGasCell);
    EXPECT_EQ(Type(8, 7, 1), editor::kWallCell);
    // A stray wall cell deep in None cells goes with the button.
    editor::TRegionBase& r = *form->Region;
    r.Pole.TypeCell(8, 9, 1) = editor::kNoneCell;
    r.Pole.TypeCell(9, 9, 1) = editor::kWallCell;
    r.Pole.TypeCell(9, 8, 1) = editor::kNoneCell;
    form->ToolButton(35)->click();
    EXPECT_EQ(Type(9, 9, 1), editor::kNoneCell);
}

// ---------------------------------------------------------------- the variant's seams

// A variant as the heat editor makes one: its own chooser, the kind a
// solid's inside is filled with, and its inspector lines.
class TVariantForm : public editor_geometry::testing::TCountingForm {
protected:
    editor::TEditorWindowData WindowData() const override {
        editor::TEditorWindowData d = TCountingForm::WindowData();
        d.CellTypes = {"Sand", "Outlet", "Wall", "Fix", "Unfix", "Mark", "Unmark"};
        return d;
    }
    const editor::TCellTypeTable& CellTypeTable() const override {
        static const editor::TCellTypeTable table{
            editor::WithFlagItems({{"Sand", editor::TPaintKind::Type, editor::kPorosityCell},
                                   {"Outlet", editor::TPaintKind::Type, editor::kOutletCell},
                                   {"Wall", editor::TPaintKind::Type, editor::kWallCell}})};
        return table;
    }
    std::string InnerPassText() const override { return "Wall"; }
    void FillScanerLines(std::vector<std::string>& lines, const solver::TScannedCell& cell,
                         editor::TRegionPoint) override {
        lines.assign(12, {});
        lines[0] = cell.Inside ? "variant" : "";
    }
};

TEST_F(GeometryMouseTest, AVariantReplacesTheChooserTheInsideOfSolidsAndTheInspectorLines) {
    CloseGeometry();
    OpenGeometry(std::make_unique<TVariantForm>());
    Region3D();
    Choose("Sand");
    Tool(16);
    Drag(At(4, 4), At(6, 6));
    EXPECT_EQ(Type(5, 5, 3), editor::kPorosityCell);
    // A hollow pyramid: the inside is the variant's kind.
    Choose("Outlet");
    form->Edit(4)->setText(QStringLiteral("3"));
    form->Edit(3)->setText(QStringLiteral("2"));
    form->ShowZSection();
    Zoom(10);
    Tool(48);
    Drag(At(10, 10), At(15, 15));
    Drag(At(10, 10), At(15, 15));
    EXPECT_EQ(Type(10, 10, 2), editor::kOutletCell);
    EXPECT_EQ(Type(12, 12, 3), editor::kWallCell);
    EXPECT_EQ(form->ComboBox1->currentText().toStdString(), "Outlet");
    Tool(20);
    Press(At(3, 3));
    Release(At(3, 3));
    EXPECT_EQ(form->Forms().ScanerForm->Lines()[0], "variant");
}

}  // namespace
