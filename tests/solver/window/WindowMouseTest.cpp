// The mouse tools of the section picture driven offscreen with synthesised
// presses, moves and releases: the radio group and its cursors, measuring,
// panning, zooming, paging, the section tools, the adjusting tools with
// their readouts and settings files, the vector regions, the scale
// stretch, the crop frame, and what the graph and probe tools hand on.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/qt/StatusBar.h"
#include "solver/control/ViewTools.h"
#include "solver/region/RegionManager.h"
#include "tests/solver/window/WindowCommandsFixture.h"

using namespace solver;
using solver::testing::SaveScreenshot;
using solver::testing::WindowCommandsTest;

namespace {

// The buttons of which exactly one is to be pressed at a time. Button 69, the crop frame, is left
// out because it keeps its own pressed state.
constexpr int kGroup[] = {4,  5,  6,  7,  8,  9,  10, 11, 12, 19, 20, 21, 22,
                          23, 24, 25, 29, 30, 31, 32, 34, 35, 36, 57, 58, 59};

// A window that records what its mouse tools hand on.
class TRecordingForm : public TForm1 {
public:
    // One hand-over to a graph or probe window: the two corner cells of the drag, then the
    // section's code and number.
    struct Call {
        std::string name;
        int x1, y1, x2, y2, sect, num;
    };
    std::vector<std::array<int, 2>> scanned, lineSections, regionShifts;
    int currentSection = 0, regions = 0;
    std::vector<Call> calls;
    // The heat solver names its arrows otherwise.
    std::string lengthCaption;
    // Mutable because the caption is asked for through a const method; the count shows that the
    // readout really uses the override.
    mutable int lengthCaptionAsked = 0;
    std::string VectorLengthCaption() const override {
        ++lengthCaptionAsked;
        // An empty caption falls back to the base class, so tests that set nothing keep the usual
        // wording.
        return lengthCaption.empty() ? TForm1::VectorLengthCaption() : lengthCaption;
    }

    void ScanCell(int column, int row) override { scanned.push_back({column, row}); }
    void RefreshFixCurrentSection() override { ++currentSection; }
    void RefreshFixLineSection(int sect, int sectnum) override { lineSections.push_back({sect, sectnum}); }
    void RefreshFixGraficRegion(int rx, int ry) override { regionShifts.push_back({rx, ry}); }
    void DrawAllRegions_Grafic3D() override { ++regions; }
    // This and the overrides below note their arguments and do not call the base class, so no
    // graph window opens; the int reference stays as the caller set it.
    void AddForm_Grafic2D(int x1, int y1, int x2, int y2, int s, int n, int, bool, int&) override {
        calls.push_back({"2D", x1, y1, x2, y2, s, n});
    }
    void AddForm_Grafic3D(int x1, int y1, int x2, int y2, int s, int n, int, bool, int&) override {
        calls.push_back({"3D", x1, y1, x2, y2, s, n});
    }
    void AddPointGraficForm(int x1, int y1, int x2, int y2, int s, int n, int, bool, int&) override {
        calls.push_back({"probe", x1, y1, x2, y2, s, n});
    }
    void AddPointThreeGraficForm(int x1, int y1, int x2, int y2, int s, int n, bool, int&) override {
        calls.push_back({"three", x1, y1, x2, y2, s, n});
    }
    void AddPointFourGraficForm(int x1, int y1, int x2, int y2, int s, int n, bool, int&) override {
        calls.push_back({"four", x1, y1, x2, y2, s, n});
    }
    void AddPointHistogramForm(int x1, int y1, int x2, int y2, int s, int n, int, bool, int&) override {
        calls.push_back({"histogram", x1, y1, x2, y2, s, n});
    }
    void AddPointPhaseGrafic(int x1, int y1, int x2, int y2, int s, int n) override {
        calls.push_back({"phase", x1, y1, x2, y2, s, n});
    }
};

class MouseToolsTest : public WindowCommandsTest {
protected:
    // Takes the place of Open(), which would build a plain TForm1. The fixture's form owns the
    // window and rec is a borrowed view of it, valid as long as form is not replaced. The fixed
    // size keeps the pixel positions written in the tests meaningful.
    void OpenRecording() {
        auto f = std::make_unique<TRecordingForm>();
        rec = f.get();
        f->Initialise();
        form = std::move(f);
        Show();
        form->resize(1100, 720);
        Settle();
    }
    void OpenExample(int n) {
        // The examples are laid out before the window exists, so they are in place when it starts
        // and when OpenExample looks for them.
        LayOutSuiteWithExamples();
        OpenRecording();
        form->OpenExample(n);
        Settle();
    }
    // A 3-D closed vessel written by the test.
    void OpenBox(int nx, int ny, int nz) {
        OpenRecording();
        form->Load(WriteRegion("box.lpd", nx, ny, nz));
        Settle();
    }
    // Looks the renderer up at each use, since a load replaces it; a reference kept across a load
    // would dangle.
    TGraphSection& G() { return *form->GraphSection(); }
    // The centre pixel of a section cell in the current view.
    QPoint Pixel(int column, int row) {
        const int C = std::max(1, G().Coeffitiont);
        // Columns count from 1 to the right and rows upward, while pixels run downward. With C =
        // 10, no offset and NumY = 20, column 3 and row 5 give (25, 155): 2 * 10 + 5 and 15 * 10 +
        // 5.
        return {(column - G().DrawX - 1) * C + C / 2, (G().NumY - row - G().DrawY) * C + C / 2};
    }
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget* w = form->PaintBox1;
        QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        // sendEvent delivers at once, so the effect of the mouse event can be checked on the next
        // line without running the queue.
        QApplication::sendEvent(w, &e);
    }
    void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonPress, p, b, b); }
    // A move is caused by no button, so the held ones go in the second set. The default is a left
    // drag; a hover has to pass Qt::NoButton.
    void Move(QPoint p, Qt::MouseButtons held = Qt::LeftButton) { Send(QEvent::MouseMove, p, Qt::NoButton, held); }
    // By Qt's convention the released button is no longer in the set of held buttons, hence
    // NoButton at the end.
    void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonRelease, p, b, Qt::NoButton); }
    void Drag(QPoint from, QPoint to, Qt::MouseButton b = Qt::LeftButton) {
        Press(from, b);
        Move(to, b);
        Release(to, b);
    }
    void Tool(int button) {
        // click() does nothing on a disabled button, so tools whose windows are not attached are
        // chosen through SelectTool directly.
        if (form->ToolButton(button)->isEnabled())
            form->ToolButton(button)->click();
        else
            form->SelectTool(button);
    }
    QImage Shown() { return form->PaintBox1->grab().toImage(); }
    // A settings file of the folder the window started in.
    std::string Saved(const std::string& file) const {
        std::ifstream in(std::filesystem::current_path() / "SolverParameters" / file, std::ios::binary);
        // A file that cannot be opened gives an empty string, so a test for non-empty text also
        // proves that the file exists.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TRecordingForm* rec = nullptr;
};

int PressedInGroup(TForm1& form) {
    int n = 0;
    for (int b : kGroup) n += form.ToolButton(b)->isChecked() ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(MouseToolsTest, ToolButtonsFormOneRadioGroupWithTheirCodesAndCursors) {
    OpenExample(0);
    ASSERT_TRUE(form->Loaded());
    EXPECT_EQ(form->TypeMouse, ToolScanCell);
    const struct {
        int button, code;
        Qt::CursorShape cursor;
    } tools[] = {
        {4, 14, Qt::ArrowCursor},     {5, 15, Qt::SizeAllCursor},   {6, 116, Qt::ArrowCursor},
        {8, 118, Qt::ArrowCursor},    {9, 119, Qt::ArrowCursor},    {10, 120, Qt::ArrowCursor},
        {12, 242, Qt::ArrowCursor},   {19, 125, Qt::ArrowCursor},   {20, 126, Qt::ArrowCursor},
        {21, 127, Qt::ArrowCursor},   {22, 128, Qt::ArrowCursor},   {23, 129, Qt::CrossCursor},
        {24, 130, Qt::CrossCursor},   {25, 244, Qt::SizeAllCursor}, {29, 226, Qt::ArrowCursor},
        {30, 240, Qt::CrossCursor},   {31, 241, Qt::CrossCursor},   {32, 227, Qt::ArrowCursor},
        {34, 228, Qt::SizeAllCursor}, {35, 305, Qt::ArrowCursor},   {36, 308, Qt::ArrowCursor},
        {57, 306, Qt::ArrowCursor},   {58, 307, Qt::ArrowCursor},   {59, 309, Qt::ArrowCursor},
        {7, 117, Qt::ArrowCursor},    {11, 121, Qt::ArrowCursor},
    };
    // The rows name different buttons, so each step also has to release the button pressed by the
    // one before; the count of 1 catches one left down.
    for (const auto& t : tools) {
        Tool(t.button);
        EXPECT_EQ(form->TypeMouse, t.code) << t.button;
        EXPECT_EQ(PressedInGroup(*form), 1) << t.button;
        EXPECT_TRUE(form->ToolButton(t.button)->isChecked()) << t.button;
        EXPECT_EQ(form->PaintBox1->cursor().shape(), t.cursor) << t.button;
    }
    // The graph tools wait for their windows; the others are offered.
    for (int n : {23, 24, 25}) EXPECT_FALSE(form->ToolButton(n)->isEnabled()) << n;
    for (int n : {4, 5, 6, 8, 9, 10, 12, 19, 20, 21, 22, 29, 30, 31, 32, 34, 35, 36, 57, 58, 59})
        EXPECT_TRUE(form->ToolButton(n)->isEnabled()) << n;
    // ToolButton25 also shows the regions of the graph windows.
    const int regions = rec->regions;
    form->SelectTool(25);
    EXPECT_EQ(rec->regions, regions + 1);

    // Clicking the pressed button again keeps it pressed.
    form->ToolButton(8)->click();
    form->ToolButton(8)->click();
    EXPECT_TRUE(form->ToolButton(8)->isChecked());
    EXPECT_EQ(PressedInGroup(*form), 1);
    EXPECT_EQ(form->TypeMouse, ToolZoomFrame);

    // The crop frame's button is outside the group.
    form->ToolButton(5)->click();
    form->ToolButton(69)->click();
    EXPECT_EQ(form->TypeMouse, ToolSaveFrame);
    // The crop tool takes over the mouse while the pan button stays down, so the pressed button of
    // the group does not always tell the active tool.
    EXPECT_TRUE(form->ToolButton(5)->isChecked());
    EXPECT_TRUE(form->ToolButton(69)->isChecked());
    // Clicking a button that is already down must still make its tool active again, here leading
    // back from the crop frame to panning.
    form->ToolButton(5)->click();
    EXPECT_EQ(form->TypeMouse, ToolPan);
    EXPECT_TRUE(form->ToolButton(69)->isChecked());
}

TEST_F(MouseToolsTest, ThePressRecordsWhatEachToolAdjustsFromTheShownSet) {
    OpenExample(0);
    // The pixel distance that the adjusting tools count as one unit of drag: a tenth of the
    // picture's height.
    const Extended kalibr = form->PaintBox1->height() / 10.0;
    for (const bool velocity : {true, false}) {
        SCOPED_TRACE(velocity ? "velocity" : "temperature");
        form->Label(velocity ? 1 : 2)->OnClick();
        ASSERT_EQ(form->GraphModul().DrawType() == 1, velocity);
        // The velocity picture adjusts Vector and the others AddVector. The reference makes the
        // checks below follow the set that is on show.
        TVectorSettings& set = velocity ? G().Vector : G().AddVector;
        // The values differ from one another, so a press that records the wrong field is caught.
        set.Scale = 3.5;
        set.MinValue = 0.25;
        set.Frequency = 4;
        set.Frequency_X = 5;
        set.Frequency_Y = 6;
        set.TypeSetFrequency = 0;
        // These moves are put into Vector in both passes, and the checks for tools 227 and 228
        // expect them from there even with the temperature shown.
        G().Vector.PhaseMove_X = 7, G().Vector.PhaseMove_Y = 8;
        G().Vector.RegionMove_X = -2, G().Vector.RegionMove_Y = 9;
        G().MinValue = 11, G().MaxValue = 22, G().Scale_Step = 1.5;
        const auto press = [&](int tool, Qt::MouseButton b) {
            // The records are cleared first, so a value left by an earlier press cannot satisfy a
            // check, and a zero afterwards means nothing was recorded.
            form->MouseKalibr = 0;
            form->Vector_Scale_OnDown = form->Vector_MinValue_OnDown = form->MaxValue_OnDown = 0;
            form->MinValue_OnDown = form->Scale_Step_OnDown = 0;
            form->Vector_Frequency_OnDown = form->Vector_Frequency_X_OnDown = form->Vector_Frequency_Y_OnDown = 0;
            // The tool code is set directly, without a button, so the press is tested apart from
            // the radio group.
            form->TypeMouse = tool;
            Press({50, 60}, b);
            EXPECT_TRUE(form->mdown);
            EXPECT_EQ(form->MDown_Left, b == Qt::LeftButton);
            EXPECT_EQ(form->MDown_Right, b == Qt::RightButton);
            EXPECT_EQ(form->cordx, 50);
            EXPECT_EQ(form->cordy, 60);
            form->mdown = form->MDown_Left = form->MDown_Right = false;  // no drag follows
        };
        // Both sides are cast because the double comparison of the test library takes double, and
        // the window keeps these numbers as Extended.
        const auto kal = [&] { EXPECT_DOUBLE_EQ(static_cast<double>(form->MouseKalibr), static_cast<double>(kalibr)); };
        for (int tool : {125, 226}) {
            press(tool, Qt::LeftButton);
            kal();
            EXPECT_EQ(form->Vector_Scale_OnDown, 3.5) << tool;
        }
        press(125, Qt::RightButton);
        kal();
        EXPECT_EQ(form->Vector_MinValue_OnDown, 0.25);
        press(126, Qt::LeftButton);
        // The left button chooses mode 1, one thinning for both axes; the right button chooses
        // mode 2, with one number per axis. The press alone switches it, before any drag.
        EXPECT_EQ(set.TypeSetFrequency, 1);
        EXPECT_EQ(form->Vector_Frequency_OnDown, 4);
        press(126, Qt::RightButton);
        EXPECT_EQ(set.TypeSetFrequency, 2);
        EXPECT_EQ(form->Vector_Frequency_X_OnDown, 5);
        EXPECT_EQ(form->Vector_Frequency_Y_OnDown, 6);
        press(226, Qt::RightButton);
        // Tool 226 uses the right button for the common thinning, so it has to leave mode 2, set
        // by the press before.
        EXPECT_EQ(set.TypeSetFrequency, 1);
        EXPECT_EQ(form->Vector_Frequency_OnDown, 4);
        // The scale is not the velocity picture's: not recorded for it.
        press(127, Qt::LeftButton);
        EXPECT_EQ(form->MaxValue_OnDown, velocity ? 0 : 22);
        press(127, Qt::RightButton);
        EXPECT_EQ(form->MinValue_OnDown, velocity ? 0 : 11);
        press(128, Qt::LeftButton);
        EXPECT_EQ(form->Scale_Step_OnDown, velocity ? 0 : 1.5);
        press(128, Qt::RightButton);
        // The right button has no meaning for the step tool, so the record stays at the cleared 0
        // in both pictures.
        EXPECT_EQ(form->Scale_Step_OnDown, 0);
        press(227, Qt::LeftButton);
        EXPECT_EQ(form->Vector_PhaseMove_X_OnDown, 7);
        EXPECT_EQ(form->Vector_PhaseMove_Y_OnDown, 8);
        press(228, Qt::LeftButton);
        EXPECT_EQ(form->Vector_RegionMove_X_OnDown, -2);
        EXPECT_EQ(form->Vector_RegionMove_Y_OnDown, 9);
        G().DrawX = 3, G().DrawY = 4, G().Coeffitiont = 7;
        press(116, Qt::LeftButton);
        EXPECT_EQ(form->DrawX_OnDown, 3);
        EXPECT_EQ(form->DrawY_OnDown, 4);
        EXPECT_EQ(form->Coeffitiont_OnDown, 7);
        // Position and zoom are put back so that the second pass starts from the same view.
        G().DrawX = G().DrawY = 0, G().Coeffitiont = 4;
    }
}

TEST_F(MouseToolsTest, ThePictureIgnoresTheMouseBeforeARegionIsLoaded) {
    OpenRecording();
    ASSERT_FALSE(form->Loaded());
    for (int tool : {14, 15, 116, 117, 118, 121, 127, 310}) {
        form->TypeMouse = tool;
        Press({40, 40});
        // The press must not start a drag; otherwise the move and release after it would work on a
        // picture that does not exist.
        EXPECT_FALSE(form->mdown);
        Move({90, 10});
        Release({90, 10});
        Press({40, 40}, Qt::RightButton);
        Release({40, 40}, Qt::RightButton);
    }
    EXPECT_TRUE(rec->scanned.empty());
    // The press was at 40, so a zero shows that not even the start point was stored.
    EXPECT_EQ(form->cordx, 0);
    EXPECT_EQ(form->old_PaintBox_x2, 0);
}

TEST_F(MouseToolsTest, TheCellScannerGetsThePressedCellAndTheDragMeasures) {
    OpenExample(0);
    G().Coeffitiont = 6;
    form->DrawPicture(true);
    const int nx = G().NumX, ny = G().NumY;
    ASSERT_GT(nx, 10);
    Press(Pixel(3, ny - 2));
    ASSERT_EQ(rec->scanned.size(), 1u);
    // The pixel is the centre of the cell, so the window's conversion has to give back exactly the
    // column and row that Pixel() started from.
    EXPECT_EQ(rec->scanned[0], (std::array<int, 2>{3, ny - 2}));
    const QImage before = Shown();
    Move(Pixel(10, ny - 6));
    const QImage line = Shown();
    EXPECT_NE(line, before);
    SaveScreenshot(form->grab().toImage(), "i17-measure-line");
    Release(Pixel(10, ny - 6));
    // Measuring draws on the picture but leaves the zoom alone, unlike the frame tool, which also
    // uses a drag.
    EXPECT_EQ(G().Coeffitiont, 6);
    EXPECT_FALSE(form->mdown);
    // A drag that leaves the section draws nothing more.
    form->DrawPicture(false);
    const QImage clean = Shown();
    Press(Pixel(3, ny - 2));
    Move(Pixel(nx + 30, ny + 5));
    // The pointer is 30 columns and 5 rows outside, so the picture must equal the clean one to the
    // last pixel.
    EXPECT_EQ(Shown(), clean);
    Release(Pixel(nx + 30, ny + 5));
    // The right button measures an area.
    Press(Pixel(3, ny - 2), Qt::RightButton);
    Move(Pixel(8, ny - 7), Qt::RightButton);
    EXPECT_NE(Shown(), clean);
    Release(Pixel(8, ny - 7), Qt::RightButton);
    EXPECT_EQ(rec->scanned.size(), 2u);  // right presses scan nothing
}

TEST_F(MouseToolsTest, PanningMovesByWholeCellsAndStaysInsideTheSection) {
    OpenExample(0);
    G().Coeffitiont = 20;
    form->DrawPicture(true);
    Tool(5);
    const int nx = G().NumX, ny = G().NumY;
    // Pointer right from the start: nothing before column 1.
    G().DrawX = 2;
    // 65 pixels at zoom 20 are 3 whole cells, which would lead from 2 to -1. The expected 2 shows
    // that such a move is dropped, not cut to 0.
    Drag({300, 300}, {300 + 3 * 20 + 5, 300});
    EXPECT_EQ(G().DrawX, 2);
    // Pointer left by 5 cells and a bit: 5 columns on.
    Drag({300, 300}, {300 - 5 * 20 - 7, 300});
    // 107 pixels at zoom 20 are 5 whole cells, the rest of 7 is ignored: 2 + 5 = 7.
    EXPECT_EQ(G().DrawX, 7);
    // Far left and far up, several times: never past the last column and row.
    for (int n = 0; n < 6; ++n) Drag({1000, 700}, {0, 0});
    EXPECT_LE(G().DrawX, nx - 1);
    EXPECT_LE(G().DrawY, ny - 1);
    EXPECT_GE(G().DrawY, 0);
    // The picture's bitmap reaches no further than the section and one
    // picture beyond the last column.
    EXPECT_LE(G().b1.width(), nx * 20 + form->PaintBoxWidth() + 20);
}

TEST_F(MouseToolsTest, TheZoomDragZoomsAboutThePressedCellWithinItsBounds) {
    OpenExample(0);
    G().Coeffitiont = 4;
    G().DrawX = G().DrawY = 0;
    form->DrawPicture(true);
    Tool(6);
    const QPoint at{150, 100};
    // The cell under the pointer is worked out before the drag, at zoom 4 and no offset, and
    // serves as the fixed point for the later checks.
    const TSectionCell cell = PixelToCell({4, 0, 0, G().NumX, G().NumY}, at.x(), at.y());
    Press(at);
    Move({150, 80});
    // Twenty pixels upward raise the zoom from 4 to 8; moving downward lowers it.
    EXPECT_EQ(G().Coeffitiont, 8);
    EXPECT_EQ(form->StatusText(6), "8");
    EXPECT_EQ(PixelToCell({G().Coeffitiont, G().DrawX, G().DrawY, G().NumX, G().NumY}, at.x(), at.y()), cell);
    // Far past the lower bound: the zoom stops at 1, and a zoom of 0 would leave the cell size
    // without a meaning.
    Move({150, 600});
    EXPECT_EQ(G().Coeffitiont, 1);
    Move({150, -600});
    EXPECT_EQ(G().Coeffitiont, 25);
    // The pressed cell is still under the start pixel at the upper bound, although the drag went
    // through zoom 1 on the way.
    EXPECT_EQ(PixelToCell({25, G().DrawX, G().DrawY, G().NumX, G().NumY}, at.x(), at.y()), cell);
    Release({150, -600});
    EXPECT_EQ(G().Coeffitiont, 25);
}

TEST_F(MouseToolsTest, AFrameZoomsToItsCellsAndAClickDoesNothing) {
    OpenExample(0);
    G().Coeffitiont = 4;
    form->DrawPicture(true);
    Tool(8);
    form->DrawPicture(false);
    const QImage clean = Shown();
    Press(Pixel(5, 10));
    Move(Pixel(5, 10) + QPoint(2, 1));
    EXPECT_EQ(Shown(), clean);  // less than one cell: no frame
    Release(Pixel(5, 10) + QPoint(2, 1));
    EXPECT_EQ(G().Coeffitiont, 4);

    Press(Pixel(5, 10));
    Move(Pixel(20, 20));
    EXPECT_NE(Shown(), clean);
    SaveScreenshot(form->grab().toImage(), "i17-zoom-frame");
    Release(Pixel(20, 20));
    // The expected view comes from the same helper for columns 5 to 20 and rows 10 to 20; the
    // check that the zoom grew beyond 4 guards against both agreeing on no change.
    const TPictureZoom z = ZoomToCells(form->PaintBoxWidth(), form->PaintBoxHeight(), 5, 20, 10, 20, G().NumY);
    EXPECT_EQ(G().Coeffitiont, z.Coeffitiont);
    EXPECT_GT(G().Coeffitiont, 4);
    EXPECT_EQ(G().DrawX, z.DrawX);
    // A right drag shows the frame and zooms nothing.
    const int zoom = G().Coeffitiont;
    Press(Pixel(6, 12), Qt::RightButton);
    Move(Pixel(9, 15), Qt::RightButton);
    Release(Pixel(9, 15), Qt::RightButton);
    EXPECT_EQ(G().Coeffitiont, zoom);
}

TEST_F(MouseToolsTest, PagingRunsThroughTheSectionsOfA3DRegion) {
    OpenBox(8, 6, 50);
    form->Button3->click();  // across Z: 50 sections
    ASSERT_EQ(G().Section, 10);
    // Text set in the field takes effect with the next full drawing, so DrawPicture(true) follows
    // before the number is checked.
    form->Edit3->setText("25");
    form->DrawPicture(true);
    ASSERT_EQ(G().SectionNum, 25);
    Tool(7);
    const int h = form->PaintBox1->height();
    Press({50, h / 2});
    // Half the picture's height pages half of the 50 sections: 25 + 25 = 50, just the last one.
    Move({50, 0});
    EXPECT_EQ(form->Edit3->text(), "50");
    EXPECT_EQ(G().SectionNum, 50);
    Move({50, -h});
    EXPECT_EQ(G().SectionNum, 50);
    // The overshoot above the picture is not counted: 8 pixels back already give 49, where a
    // distance measured from the press would still lie far beyond 50.
    Move({50, -h + 8});  // turning back pages at once
    EXPECT_EQ(G().SectionNum, 49);
    Move({50, 3 * h});
    EXPECT_EQ(G().SectionNum, 1);
    EXPECT_GE(rec->currentSection, 4);
    Release({50, 3 * h});

    // A section field that is not a whole number: the error, and nothing starts.
    form->Edit3->setText("x7");
    // Called directly, the handler lets the conversion error out to the caller, so its type can be
    // checked here.
    EXPECT_THROW(form->PaintBox1MouseDown(Qt::LeftButton, 50, h / 2), platform::ConvertError);
    EXPECT_FALSE(form->mdown);
    // Since the press failed before the drag began, this move must neither page nor overwrite the
    // text the user typed.
    form->PaintBox1MouseMove(50, 0);
    EXPECT_EQ(form->Edit3->text(), "x7");
    EXPECT_EQ(G().SectionNum, 1);
    form->PaintBox1MouseUp(Qt::LeftButton, 50, 0);
    // Through the window system: the error box, and the section stays.
    messages.Clear();
    Press({50, h / 2});
    Move({50, 0});
    Release({50, 0});
    // One box for the whole gesture: the press reports the error, and the move and release find no
    // drag to work on.
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(form->Edit3->text(), "x7");
    EXPECT_EQ(G().SectionNum, 1);
}

TEST_F(MouseToolsTest, ColumnAndRowClicksShowTheSectionsThroughThem) {
    OpenBox(20, 20, 20);
    form->Button2->click();  // across Y
    ASSERT_EQ(G().Section, 9);
    // Kept to check that the window remembers the section it came from, both its direction and its
    // number.
    const int number = G().SectionNum;
    Tool(9);
    // Hovering marks the column and tells nobody.
    Move(Pixel(12, 4), Qt::NoButton);
    EXPECT_TRUE(rec->lineSections.empty());
    Press(Pixel(17, 4));
    Move(Pixel(17, 9));
    ASSERT_FALSE(rec->lineSections.empty());
    // In a section across Y a column stands for an X position, so column 17 leads to section 17
    // across X, whose code is 8.
    EXPECT_EQ(rec->lineSections.back(), (std::array<int, 2>{8, 17}));
    Release(Pixel(17, 9));
    // During the drag the line is merely announced; the picture changes to the new section when
    // the button is released in the same column.
    EXPECT_EQ(G().Section, 8);
    EXPECT_EQ(G().SectionNum, 17);
    EXPECT_EQ(form->Previous_Section, 9);
    EXPECT_EQ(form->Previous_NumSection, number);
    // Pressed in one column, released in the next: nothing.
    Drag(Pixel(3, 4), Pixel(4, 4));
    EXPECT_EQ(G().Section, 8);
    EXPECT_EQ(G().SectionNum, 17);

    form->Button3->click();
    ASSERT_EQ(G().Section, 10);
    Tool(10);
    // For the row tool the row has to stay the same while the column may change: 6 to 9 in row 5
    // still opens section 5 across Y.
    Drag(Pixel(6, 5), Pixel(9, 5));
    EXPECT_EQ(G().Section, 9);
    EXPECT_EQ(G().SectionNum, 5);
}

TEST_F(MouseToolsTest, ThePolylineSectionFollowsADragNotAClick) {
    OpenBox(20, 20, 6);
    form->Button3->click();
    Tool(11);
    // Start and end fall in one cell, which gives no line to cut along, so the picture stays on
    // the section across Z.
    Drag(Pixel(3, 3), Pixel(3, 3));
    EXPECT_EQ(G().Section, 10);
    Drag(Pixel(3, 3), Pixel(15, 12));
    EXPECT_EQ(G().Section, 11);
    // The cut from (3, 3) to (15, 12) passes through several cells, so a length of 1 would mean
    // that only its start was kept.
    EXPECT_GT(G().LengthCoordDifSection, 1);
}

TEST_F(MouseToolsTest, ScaleBoundsAdjustWithAReadoutStayApartAndAreSaved) {
    OpenExample(0);
    form->Label(2)->OnClick();  // temperature
    // The scale tools leave the velocity picture alone, so the rest of the test would adjust
    // nothing if the label had not switched.
    ASSERT_NE(form->GraphModul().DrawType(), 1);
    G().MinValue = 280;
    G().MaxValue = 320;
    form->DrawPicture(true);
    Tool(21);
    const int h = form->PaintBox1->height();
    const Extended K = h / 10.0;
    const std::string before = Saved("ScalTemperature.txt");
    Press({200, 300});
    Move({200, 300 + static_cast<int>(K)});  // down a tenth: doubled
    // The whole-pixel drag can be slightly shorter than a tenth of the height, hence a tolerance
    // of 2 percent around 320 * 2 = 640.
    EXPECT_NEAR(static_cast<double>(G().MaxValue), 640, 640 * 0.02);
    // The readout at the top left on light yellow.
    const QImage shown = Shown();
    EXPECT_EQ(QColor(shown.pixel(1, 1)), QColor(255, 255, 166));
    SaveScreenshot(form->grab().toImage(), "i17-readout");
    Move({200, -5 * h});  // far up: the bound stops just above the lower one
    EXPECT_GT(G().MaxValue, G().MinValue);
    // With the lower bound at 280 the upper one ends between 280 and 281, so the range stays
    // positive, however far the pointer goes.
    EXPECT_LT(G().MaxValue, 281);
    Release({200, -5 * h});
    const std::string saved = Saved("ScalTemperature.txt");
    // The text is read after the release and compared with the one from before the press, so the
    // drag must have reached the settings file.
    EXPECT_NE(saved, before);

    // The lower bound dragged far down stops just below the upper one.
    Press({200, 300}, Qt::RightButton);
    Move({200, 300 + 40 * h}, Qt::RightButton);
    EXPECT_LT(G().MinValue, G().MaxValue);
    Release({200, 300 + 40 * h}, Qt::RightButton);
    EXPECT_NE(Saved("ScalTemperature.txt"), saved);

    // The step: down a tenth doubles it.
    Tool(22);
    // The step is taken from the picture as it stands, so the check is on its ratio, not on a
    // fixed number.
    const Extended step = G().Scale_Step;
    Press({200, 300});
    Move({200, 300 + static_cast<int>(K)});
    EXPECT_NEAR(static_cast<double>(G().Scale_Step), static_cast<double>(step) * 2, static_cast<double>(step) * 0.05);
    Release({200, 300 + static_cast<int>(K)});
}

TEST_F(MouseToolsTest, ArrowLengthAndThinningAdjustFromThePressValues) {
    OpenExample(0);
    ASSERT_EQ(form->GraphModul().DrawType(), 1);
    const int h = form->PaintBox1->height();
    const int K = h / 10;
    Tool(19);
    const Extended scale = G().Vector.Scale;
    Press({200, 300});
    Move({200, 300 - K});  // up a tenth: about doubled
    // The same position is sent twice: the length is computed from the value at the press, so the
    // second move must leave it doubled and not make it four times as long.
    Move({200, 300 - K});
    EXPECT_NEAR(static_cast<double>(G().Vector.Scale), static_cast<double>(scale) * 2,
                static_cast<double>(scale) * 0.05);
    Release({200, 300 - K});
    EXPECT_FALSE(Saved("VectorParameters.txt").empty());

    Tool(20);
    G().Vector.Frequency = 3;
    Press({200, 300});
    Move({200, 300 + 30 * K});
    // Thirty tenths downward would take the thinning far below zero; it stops at 1, where no arrow
    // is left out.
    EXPECT_EQ(G().Vector.Frequency, 1);
    EXPECT_EQ(G().Vector.TypeSetFrequency, 1);
    Release({200, 300 + 30 * K});
    // Per axis with the right button: right and up thin more.
    G().Vector.Frequency_X = G().Vector.Frequency_Y = 2;
    Press({200, 300}, Qt::RightButton);
    Move({200 + K, 300 - K}, Qt::RightButton);
    EXPECT_EQ(G().Vector.TypeSetFrequency, 2);
    // One tenth of the height adds 2, so a drag of one unit along each axis takes both numbers
    // from 2 to 4.
    EXPECT_EQ(G().Vector.Frequency_X, 4);
    EXPECT_EQ(G().Vector.Frequency_Y, 4);
    Release({200 + K, 300 - K}, Qt::RightButton);
}

TEST_F(MouseToolsTest, LengthAndThinningTogetherAndThePhaseAndRegionMoves) {
    OpenExample(0);
    rec->lengthCaption = "Коэффициент длины векторов теплового потока: ";
    const int K = form->PaintBox1->height() / 10;
    Tool(29);
    const Extended scale = G().Vector.Scale;
    Press({200, 300});
    Move({200, 300 + K});  // down a tenth: about halved
    EXPECT_NEAR(static_cast<double>(G().Vector.Scale), static_cast<double>(scale) / 2,
                static_cast<double>(scale) * 0.03);
    Release({200, 300 + K});
    EXPECT_GT(rec->lengthCaptionAsked, 0);  // the variant's caption is the one shown
    G().Vector.Frequency = 2;
    // Set to per-axis mode on purpose, so the right press has to bring the common mode back.
    G().Vector.TypeSetFrequency = 2;
    Press({200, 300}, Qt::RightButton);
    Move({200, 300 - 2 * K}, Qt::RightButton);
    EXPECT_EQ(G().Vector.TypeSetFrequency, 1);
    // Two tenths upward add 2 each: 2 + 2 * 2 = 6.
    EXPECT_EQ(G().Vector.Frequency, 6);
    Release({200, 300 - 2 * K}, Qt::RightButton);

    G().Coeffitiont = 10;
    form->DrawPicture(true);
    Tool(32);  // phase: not below 0 downward
    G().Vector.PhaseMove_X = G().Vector.PhaseMove_Y = 0;
    Press({200, 200});
    Move({235, 225});
    // 35 pixels to the right at zoom 10 are 3 whole cells. The 25 pixels downward would make the
    // other phase -2, so it stays at 0.
    EXPECT_EQ(G().Vector.PhaseMove_X, 3);
    EXPECT_EQ(G().Vector.PhaseMove_Y, 0);
    Move({235, 185});
    // The refused move has shifted the start of the vertical count to 225: from there to 185 are
    // 40 pixels, or 4 cells. Counted from the press at 200 it would be 1.
    EXPECT_EQ(G().Vector.PhaseMove_Y, 4);
    Release({235, 185});
    Tool(34);  // regions: either way without a limit
    G().Vector.RegionMove_X = G().Vector.RegionMove_Y = 0;
    Press({200, 200});
    Move({170, 235});
    // 30 pixels left are -3 cells and 35 pixels down are also -3, since rows count upward; unlike
    // the phase, these may go negative.
    EXPECT_EQ(G().Vector.RegionMove_X, -3);
    EXPECT_EQ(G().Vector.RegionMove_Y, -3);
    Release({170, 235});
}

TEST_F(MouseToolsTest, WithCursorLinesTheColumnMarksShowOnlyDuringADrag) {
    OpenBox(20, 20, 6);
    form->Button3->click();
    G().Coeffitiont = 10;
    form->DrawPicture(true);
    Tool(9);
    // Counts the pure red pixels along the left edge of a column. At zoom 10 the 20 rows cover 200
    // pixels, so more than 100 means a mark over most of the height.
    const auto redColumns = [&](int column) {
        const QImage img = Shown();
        int n = 0;
        const int x = (column - 1) * 10;  // the left edge of the column
        for (int y = 0; y < 200; ++y) n += QColor(img.pixel(x, y)) == QColor(255, 0, 0) ? 1 : 0;
        return n;
    };
    // Cursor lines off: hovering marks the column under the pointer.
    Move(Pixel(5, 10), Qt::NoButton);
    EXPECT_GT(redColumns(5), 100);
    Move(Pixel(8, 10), Qt::NoButton);
    // A hover mark has to be wiped when the pointer moves on, or the picture would fill up with
    // lines.
    EXPECT_EQ(redColumns(5), 0);
    EXPECT_GT(redColumns(8), 100);
    // Cursor lines on: the hover shows them, the drag accumulates marks.
    form->GraphModul().SetCurrentCoordinateLines(true);
    Move(Pixel(12, 10), Qt::NoButton);
    EXPECT_LT(redColumns(12), 100);
    Press(Pixel(3, 10));
    Move(Pixel(4, 10));
    Move(Pixel(6, 10));
    // Both columns passed are still marked, in contrast to the hover above, where the earlier mark
    // was gone.
    EXPECT_GT(redColumns(4), 100);
    EXPECT_GT(redColumns(6), 100);
    Release(Pixel(6, 10));
}

TEST_F(MouseToolsTest, VectorRegionsAndTheScaleStretchFollowTheFrame) {
    OpenExample(0);
    G().Coeffitiont = 5;
    form->DrawPicture(true);
    Tool(30);
    Drag(Pixel(3, 3), Pixel(3, 3));
    // A click covers no area and must not add a region, which would also shift the indices checked
    // below.
    EXPECT_EQ(G().Vector_NumberRegions(), 0);
    Drag(Pixel(3, 3), Pixel(12, 8));
    ASSERT_EQ(G().Vector_NumberRegions(), 1);
    // The two tools add to the same list and differ in the type they store: 1 for tool 30 and 2
    // for tool 31.
    EXPECT_EQ(G().VectorRegions[0].RegionType, 1);
    Tool(31);
    Drag(Pixel(4, 4), Pixel(9, 9));
    ASSERT_EQ(G().Vector_NumberRegions(), 2);
    EXPECT_EQ(G().VectorRegions[1].RegionType, 2);

    form->Label(3)->OnClick();  // pressure
    Tool(12);
    // Bounds far wider than the pressures in the picture, so taking them from the framed cells has
    // to move both inward.
    G().MinValue = -1e9;
    G().MaxValue = 1e9;
    Drag(Pixel(4, 4), Pixel(9, 9));
    EXPECT_GT(G().MinValue, -1e9);
    EXPECT_LT(G().MaxValue, 1e9);
    // Equal bounds are allowed here, because the framed cells may hold one uniform pressure.
    EXPECT_LE(G().MinValue, G().MaxValue);
    EXPECT_FALSE(Saved("ScalPressure.txt").empty());
}

TEST_F(MouseToolsTest, TheCropFrameIsSetOnAZSectionWithItsCornersInside) {
    OpenBox(20, 20, 6);
    form->Button3->click();
    ASSERT_EQ(G().Section, 10);
    form->ToolButton(69)->click();
    ASSERT_EQ(form->TypeMouse, 310);
    // A frame without width changes nothing and keeps the tool.
    Drag(Pixel(4, 3), Pixel(4, 9));
    EXPECT_FALSE(RegionCell->SaveRectangleSection);
    EXPECT_EQ(form->TypeMouse, 310);
    Drag(Pixel(12, 3), Pixel(4, 9));
    ASSERT_TRUE(RegionCell->SaveRectangleSection);
    // The drag ran from column 12 to column 4, and the corners are stored in order, with the
    // smaller number first.
    EXPECT_EQ(RegionCell->SaveX1, 4);
    EXPECT_EQ(RegionCell->SaveX2, 12);
    EXPECT_EQ(RegionCell->SaveY1, 3);
    EXPECT_EQ(RegionCell->SaveY2, 9);
    EXPECT_EQ(messages.Count(), 1u);
    // After a successful frame the mouse returns to the cell scanner, and button 70, which removes
    // the frame, takes the place of button 69.
    EXPECT_EQ(form->TypeMouse, 14);
    EXPECT_FALSE(form->ToolButton(69)->isVisible());
    EXPECT_TRUE(form->ToolButton(70)->isVisible());
    form->ToolButton(70)->click();
    EXPECT_FALSE(RegionCell->SaveRectangleSection);
    EXPECT_TRUE(form->ToolButton(69)->isVisible());

    // Released left of and above the picture: corners at column 1 and row NumY.
    form->ToolButton(69)->click();
    Drag(Pixel(6, 5), QPoint(-40, -40));
    ASSERT_TRUE(RegionCell->SaveRectangleSection);
    EXPECT_EQ(RegionCell->SaveX1, 1);
    EXPECT_EQ(RegionCell->SaveX2, 6);
    EXPECT_EQ(RegionCell->SaveY1, 5);
    EXPECT_EQ(RegionCell->SaveY2, 20);

    // Across X the frame would not apply: said so, and the tool stays.
    form->ToolButton(70)->click();
    // Switches to a section across X. The frame was removed just before, so a false flag at the
    // end means that the new drag was refused.
    form->Button1->click();
    form->ToolButton(69)->click();
    messages.Clear();
    Drag(Pixel(2, 2), Pixel(5, 5));
    EXPECT_FALSE(RegionCell->SaveRectangleSection);
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(form->TypeMouse, 310);
}

TEST_F(MouseToolsTest, APlaneRegionTakesTheCropFrameOnItsPicture) {
    OpenExample(0);
    G().Coeffitiont = 5;
    form->DrawPicture(true);
    form->ToolButton(69)->click();
    // No section button is needed first: a plane region has its single section across Z, the
    // direction the crop frame accepts.
    Drag(Pixel(2, 3), Pixel(9, 7));
    ASSERT_TRUE(RegionCell->SaveRectangleSection);
    EXPECT_EQ(RegionCell->SaveX2, 9);
    EXPECT_EQ(RegionCell->SaveY2, 7);
    EXPECT_EQ(form->TypeMouse, 14);
}

TEST_F(MouseToolsTest, GraphAndProbeToolsHandOnClampedCells) {
    OpenBox(20, 20, 6);
    form->Button3->click();
    const int ny = G().NumY;
    const int sect = G().Section, num = G().SectionNum;
    // SelectTool is used because this button is disabled while its graph window is not attached.
    form->SelectTool(23);  // line graph
    Drag(Pixel(3, 3), Pixel(3, 3));
    EXPECT_TRUE(rec->calls.empty());
    Drag(Pixel(3, 3), Pixel(40, 5));  // beyond the last column
    ASSERT_EQ(rec->calls.size(), 1u);
    EXPECT_EQ(rec->calls[0].name, "2D");
    // Column 40 is brought back to the last one, 20, so the receiver gets a cell that exists.
    EXPECT_EQ(rec->calls[0].x2, 20);
    EXPECT_EQ(rec->calls[0].sect, sect);
    EXPECT_EQ(rec->calls[0].num, num);
    form->SelectTool(24);  // surface graph: along one row, nothing
    // A surface needs an extent in both directions; this drag has seven columns but a single row.
    Drag(Pixel(3, 4), Pixel(10, 4));
    EXPECT_EQ(rec->calls.size(), 1u);
    Drag(Pixel(3, 4), QPoint(-30, -30));
    ASSERT_EQ(rec->calls.size(), 2u);
    EXPECT_EQ(rec->calls[1].name, "3D");
    // A release left of and above the picture becomes column 1 and the top row, ny.
    EXPECT_EQ(rec->calls[1].x2, 1);
    EXPECT_EQ(rec->calls[1].y2, ny);
    const struct {
        int button;
        const char* name;
    } probes[] = {{35, "probe"}, {57, "three"}, {58, "four"}, {36, "histogram"}, {59, "phase"}};
    for (const auto& p : probes) {
        form->SelectTool(p.button);
        // Unlike the graph tools, the probes accept a single cell, and both corners then name it.
        Drag(Pixel(7, 7), Pixel(7, 7));  // a click: one cell
        ASSERT_FALSE(rec->calls.empty());
        EXPECT_EQ(rec->calls.back().name, p.name);
        EXPECT_EQ(rec->calls.back().x1, 7);
        EXPECT_EQ(rec->calls.back().x2, 7);
        EXPECT_EQ(rec->calls.back().y2, 7);
    }
    // Moving the graph regions: whole cells, rows upward.
    form->SelectTool(25);
    G().Coeffitiont = 10;
    Press({100, 100});
    Move({125, 75});
    Release({125, 75});
    ASSERT_EQ(rec->regionShifts.size(), 1u);
    // 25 pixels at zoom 10 give 2 whole cells; the pointer went up, which counts as positive for
    // rows.
    EXPECT_EQ(rec->regionShifts[0], (std::array<int, 2>{2, 2}));
}

TEST_F(MouseToolsTest, ARightClickOpensTheSectionsDrawingParametersOnly) {
    OpenExample(0);
    QAction* n9 = form->MenuItem("N9");
    ASSERT_NE(n9, nullptr);
    int opened = 0;
    // Counts the triggers of the menu command, which is how a right click asks for the parameters.
    QObject::connect(n9, &QAction::triggered, [&] { ++opened; });
    n9->setEnabled(false);
    Press({100, 100}, Qt::RightButton);
    Release({100, 100}, Qt::RightButton);
    EXPECT_EQ(opened, 0);  // not offered: nothing opens
    n9->setEnabled(true);
    for (int tool : {4, 8, 19}) {
        Tool(tool);
        Press({100, 100}, Qt::RightButton);
        Release({100, 100}, Qt::RightButton);
    }
    // One opening for each of the three tools, including zoom and arrow length, whose right drags
    // have meanings of their own.
    EXPECT_EQ(opened, 3);
    Press({100, 100}, Qt::RightButton);
    Move({140, 130}, Qt::RightButton);
    Release({140, 130}, Qt::RightButton);
    // A right press that moves before its release is a drag, so the count stays at 3.
    EXPECT_EQ(opened, 3);
}

TEST_F(MouseToolsTest, DragsAndReleasesDuringARunKeepRegionAndPictureConsistent) {
    OpenExample(0);
    // This setting is static and shared by later tests, so it is set back to 0 after the run.
    TRegionCell::SetStepThreads(1);
    // Limits the run to 150 steps, so StartCalculation comes back by itself and the step count can
    // be checked.
    form->SetCalculationParameters(true, 150, -1);
    form->SetDrawPeriodParameters(true, 5);
    int done = 0;
    // Between steps the run loop passes the queue: the mouse arrives there.
    QTimer::singleShot(0, form.get(), [&] {
        Tool(5);
        Drag({300, 300}, {100, 150});
        Tool(6);
        Drag({200, 200}, {200, 160});
        Tool(8);
        Drag(Pixel(3, 3), Pixel(15, 10));
        Tool(21);
        Drag({200, 300}, {200, 250});
        done = 1;
    });
    form->StartCalculation();
    TRegionCell::SetStepThreads(0);
    // Nothing has passed the queue since StartCalculation returned, so a 1 proves that the
    // gestures ran during the calculation.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(form->Action());
    // Time divided by the step gives the number of steps made, so none of the 150 was lost or
    // repeated while the mouse was at work.
    EXPECT_NEAR(static_cast<double>(RegionGetTime(0) / RegionGetdt(0)), 150, 1e-6);
    EXPECT_LE(G().DrawX, G().NumX - 1);
    EXPECT_GE(G().Coeffitiont, 1);
    EXPECT_FALSE(form->mdown);
    form->DrawPicture(true);
    Settle();
    EXPECT_FALSE(Shown().isNull());
}
