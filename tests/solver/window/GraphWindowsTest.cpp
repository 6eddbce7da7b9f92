// The line and surface graphs driven through the main window offscreen:
// the graph tools open them, the run loop refreshes the live ones, the
// section and quantity controls move the pinned ones, and their own tool
// bars open companions, frozen copies and common scales.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "platform/qt/UpDown.h"

#include "solver/examples/ExampleRegions.h"
#include "solver/graphs/Grafic2dForm.h"
#include "solver/graphs/Grafic3dForm.h"
#include "solver/graphs/VelocityProection.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/region/RegionManager.h"
#include "solver/window/Unit1Graphs.h"
#include "tests/common/PlotLabelChecks.h"
#include "tests/solver/window/WindowCommandsFixture.h"

namespace solver::testing {
namespace {

namespace fs = std::filesystem;

// Fixture for the graph windows of the main form. A test opens the form, loads a grid, picks a
// tool and drags over the section with synthetic mouse events, then checks the slots, captions and
// samples of the windows that appear. Cell positions are given in section columns and rows and
// turned into pixels from the live view, so the drags hold at whatever scale the view has.
class GraphWindowsTest : public WindowCommandsTest {
protected:
    // Builds the chain form, host, graph windows, then hands the windows back to the form. The
    // form's set of pointers is copied, changed in one entry and set again, so the other entries
    // keep their values. The form gets only a raw pointer; the fixture owns the object.
    void OpenWithGraphs() {
        Open();
        form->resize(900, 700);
        Settle();
        host = std::make_unique<TForm1GraphHost>(*form);
        graphs = std::make_unique<TGraphWindows>(*host, form->MakeGraphSource());
        TSolverForms f = form->Forms;
        f.GraphWindows = graphs.get();
        form->SetForms(f);
        graphs->BindStartWindows();
    }
    // Releases in reverse order of construction: the graph windows were built on the host and the
    // host on the form, so both must go before the base fixture tears down.
    void TearDown() override {
        graphs.reset();
        host.reset();
        WindowCommandsTest::TearDown();
    }
    // A plane region of gas with a wall cell at (5, 3) inside its shell.
    void LoadPlane() {
        // The assertion at the end matters to the callers: G() dereferences the section pointer
        // without a check, and Pixel() and every drag go through G().
        regiontest::Grid grid = regiontest::ShellGrid(10, 6, 1);
        grid(5, 3, 1) = 1;
        form->Load(WriteGrid("plane.lpd", grid));
        Settle();
        ASSERT_TRUE(form->GraphSection());
    }
    TGraphSection& G() { return *form->GraphSection(); }
    // Centre of a section cell in paint box pixels. Columns count from 1 at the left, rows from 1
    // at the bottom, while pixel y grows downwards. With 40-pixel cells, no scroll and NumY = 6,
    // cell (2, 2) gives x = (2 - 0 - 1) * 40 + 20 = 60 and y = (6 - 2 - 0) * 40 + 20 = 180. The
    // lower limit of 1 keeps the cell size positive.
    QPoint Pixel(int column, int row) {
        const int C = std::max(1, G().Coeffitiont);
        return {(column - G().DrawX - 1) * C + C / 2, (G().NumY - row - G().DrawY) * C + C / 2};
    }
    // sendEvent delivers synchronously, so the handlers have finished when this returns and a test
    // can check state between a press and its release. The argument button is the one that caused
    // the event, buttons the ones held after it.
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget* w = form->PaintBox1;
        QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    void Drag(QPoint from, QPoint to) {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // A move is caused by no button but still reports the left one as held; that is what tells
        // a drag from plain hovering.
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // click() on a disabled button does nothing, so a tool that is off would only show up later as
    // a missing graph; the check reports it here with its number.
    void Tool(int button) {
        ASSERT_TRUE(form->ToolButton(button)->isEnabled()) << button;
        form->ToolButton(button)->click();
    }
    // Samples of a line window against the region at the walked cells.
    void ExpectSamplesOfRegion(const TGrafic2dForm& w, int n) {
        const TGraficFormInfo& s = graphs->Lines.Slot(n);
        const auto cells = GraphLineCells(s.x1, s.y1, s.x2, s.y2);
        ASSERT_EQ(w.Chart.NumCells, static_cast<int>(cells.size()));
        for (std::size_t c = 0; c < cells.size(); ++c) {
            int i = 0, j = 0, k = 0;
            ASSERT_TRUE(GraphSectionCell(s.Sectn, s.SectnNum, cells[c].x, cells[c].y, i, j, k));
            const bool gas = GraphCellCarriesFlow(RegionGetTypeCell(0, i, j, k));
            // Samples in ScalarPole are counted from 1, the walked cells from 0.
            const ScalarCell& got = w.Chart.ScalarPole[c + 1];
            EXPECT_EQ(got.ExistCell, gas) << c;
            // A cell without flow has to be marked as absent; its value is left unchecked.
            if (!gas) continue;
            const TRegionCellValues v = RegionGetCellValues(0, i, j, k);
            EXPECT_DOUBLE_EQ(got.Value, GraphQuantity(s.TpPar, v.U, v.V, v.W, v.E, v.P, v.R, kGraficCv, false, -1))
                << c;
        }
    }
    // The step limit is absolute, hence the current step is added: after a run of 40 steps,
    // RunSteps(10, 10) sets the limit to 50. Callers read the graphs straight afterwards, so they
    // count on StartCalculation returning once the run is over.
    void RunSteps(int steps, int drawPeriod) {
        form->SetCalculationParameters(true, form->GetNumberStep() + steps, -1);
        form->SetDrawPeriodParameters(true, drawPeriod);
        form->StartCalculation();
    }

    // Declared before graphs so that, even without TearDown, members are destroyed in the right
    // order: graphs first, then the host it refers to.
    std::unique_ptr<TForm1GraphHost> host;
    std::unique_ptr<TGraphWindows> graphs;
};

// Goes from the tool button to the finished window for both kinds of graph, then checks that the
// windows follow the main one when it closes.
TEST_F(GraphWindowsTest, GraphToolsOpenGraphsThatSampleTheRegion) {
    OpenWithGraphs();
    LoadPlane();
    form->Label(3)->OnClick();  // pressure
    for (int n : {23, 24, 25}) EXPECT_TRUE(form->ToolButton(n)->isEnabled()) << n;
    Tool(23);
    Drag(Pixel(2, 2), Pixel(9, 4));
    ASSERT_EQ(graphs->Lines.FormNumbers(), 1);
    TGrafic2dForm* line = graphs->LineWindow(1);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->CaptionText(), "Давление Z=1");
    ExpectSamplesOfRegion(*line, 1);
    // The wall cell breaks the curve.
    const auto cells = GraphLineCells(2, 2, 9, 4);
    // Proves the premise of the sample check above: at column 5 the line is at 2 + 3 * 2/7 = 2.86,
    // which rounds to row 3, so the walk does cross the wall and a gap was compared.
    EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [](auto p) { return p.x == 5 && p.y == 3; }));

    Tool(24);
    Drag(Pixel(2, 2), Pixel(7, 5));
    ASSERT_EQ(graphs->Surfaces.FormNumbers(), 1);
    TGrafic3dForm* surface = graphs->SurfaceWindow(1);
    ASSERT_TRUE(surface);
    EXPECT_TRUE(surface->isVisible());
    // Both corners count: columns 2 to 7 make 6, rows 2 to 5 make 4.
    EXPECT_EQ(surface->Surface.NumX, 6);
    EXPECT_EQ(surface->Surface.NumY, 4);
    // Surface samples are numbered from 1 within the dragged rectangle, so cell (5, 3) is sample
    // (5 - 2 + 1, 3 - 2 + 1) = (4, 2). In the same way (1, 1) and (6, 4) below are the corner
    // cells (2, 2) and (7, 5).
    EXPECT_FALSE(surface->Surface.Sample(4, 2).ExistCell);  // the wall at (5, 3)
    EXPECT_DOUBLE_EQ(surface->Surface.Sample(1, 1).Value, RegionGetP(0, 2, 2, 1));
    EXPECT_DOUBLE_EQ(surface->Surface.Sample(6, 4).Value, RegionGetP(0, 7, 5, 1));
    EXPECT_GT(surface->NumberFigurPoints(), 0);
    // A rectangle of one column opens nothing.
    Drag(Pixel(3, 2), Pixel(3, 5));
    EXPECT_EQ(graphs->Surfaces.FormNumbers(), 1);
    // Closing the main window closes its graphs too.
    form->close();
    Settle();
    // The pointers are still read after the close, so closing has to hide the windows and not
    // delete them.
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(surface->isVisible());
}

// A line graph resized from outside (as "Графики справа…" does) shows its
// value labels at once, not only after the next refresh of a run.
TEST_F(GraphWindowsTest, AResizedLineGraphKeepsItsNumbers) {
    OpenWithGraphs();
    LoadPlane();
    form->Label(3)->OnClick();
    Tool(23);
    Drag(Pixel(2, 2), Pixel(9, 4));
    TGrafic2dForm* line = graphs->LineWindow(1);
    ASSERT_TRUE(line);
    Settle();
    for (const QSize size : {QSize(250, 180), QSize(420, 250), QSize(700, 320)}) {
        line->resize(size);
        Settle();
        // Every tool can be reached: a tool bar narrower than its tools
        // wraps into rows, all above the picture (at 250 px only the first
        // row showed).
        const QRect bar = line->ToolBar1->geometry();
        // QRect::bottom() is the last row inside the rectangle: a bar of height 26 at the top ends
        // at 25, and the picture may begin at 26. The comparison allows the two to touch but not
        // to overlap.
        EXPECT_LE(bar.bottom(), line->PaintBox1->geometry().top() - 1) << size.width();
        for (const QToolButton* b : line->ToolBar1->findChildren<QToolButton*>())
            if (!b->isHidden()) {
                // A tool's geometry is relative to the bar, so it is compared with the bar's
                // rectangle moved to the origin.
                EXPECT_TRUE(QRect(QPoint(0, 0), bar.size()).contains(b->geometry()))
                    << size.width() << " " << b->objectName().toStdString();
            }
        const TGrafic2dChart& c = line->Chart;
        // The chart's bitmap must already have the new width; label positions read from a picture
        // of the old size would prove nothing, so the test stops here if it differs.
        ASSERT_EQ(c.b.width(), line->PaintBox1->width());
        SaveScreenshot(line->grab().toImage(), "line-graph-resized-" + std::to_string(size.width()));
        EXPECT_TRUE(plotchecks::LabelsClearOfEdgesAndFrame(c.b, c.LeftBond, c.UpBond, c.DownBond, platform::clBlack,
                                                           platform::clWhite))
            << size.width();
    }
}

// Two graphs over the same cells differ only in whether they are frozen, so any difference after
// the run comes from the freezing.
TEST_F(GraphWindowsTest, ARunRefreshesLiveGraphsAndNotFrozenOnes) {
    // A static setting that outlives this test's form, which is why the last line puts it back to
    // 0.
    TRegionCell::SetStepThreads(1);
    OpenWithGraphs();
    form->Load(WriteTwoVessels("two.lpd", 18, 9));
    Settle();
    form->Label(3)->OnClick();
    Tool(23);
    Drag(Pixel(2, 5), Pixel(17, 5));
    Drag(Pixel(2, 5), Pixel(17, 5));
    ASSERT_EQ(graphs->Lines.FormNumbers(), 2);
    TGrafic2dForm* live = graphs->LineWindow(1);
    TGrafic2dForm* frozen = graphs->LineWindow(2);
    frozen->Button("ToolButton7")->click();
    EXPECT_FALSE(graphs->Lines.Slot(2).ActiveSolver);
    EXPECT_NE(frozen->CaptionText().find("   t="), std::string::npos);
    // A copy by value: later refreshes of the window cannot reach it.
    const std::vector<ScalarCell> before = frozen->Chart.ScalarPole;
    RunSteps(40, 10);
    ExpectSamplesOfRegion(*live, 1);
    bool changed = false;
    // Starts at 1 because the samples do. The frozen values are compared exactly, since they must
    // be the stored ones and not a recalculation.
    for (std::size_t c = 1; c < before.size(); ++c) {
        EXPECT_EQ(frozen->Chart.ScalarPole[c].Value, before[c].Value);
        changed |= live->Chart.ScalarPole[c].Value != before[c].Value;
    }
    // Guards against an empty success: if the run had left the field unchanged, a frozen graph and
    // a refreshed one would look the same.
    EXPECT_TRUE(changed);
    // Restoring the evolution brings the frozen one back into the refreshes.
    frozen->Button("ToolButton13")->click();
    EXPECT_EQ(frozen->CaptionText(), "Давление Z=1");
    RunSteps(10, 10);
    ExpectSamplesOfRegion(*frozen, 2);
    TRegionCell::SetStepThreads(0);
}

// Two equal graphs are opened and only the first is pinned, so the second serves as the control:
// each change must show in slot 1 and leave slot 2 alone.
TEST_F(GraphWindowsTest, SectionControlsAndQuantityLabelsMovePinnedGraphs) {
    OpenWithGraphs();
    form->Load(WriteGrid("box.lpd", regiontest::ShellGrid(7, 6, 5)));
    Settle();
    form->Label(3)->OnClick();
    Tool(23);
    Drag(Pixel(2, 2), Pixel(5, 4));
    Drag(Pixel(2, 2), Pixel(5, 4));
    TGrafic2dForm* pinned = graphs->LineWindow(1);
    TGrafic2dForm* other = graphs->LineWindow(2);
    const int startSection = graphs->Lines.Slot(1).Sectn;
    const std::string otherCaption = other->CaptionText();
    // rfind with position 0 can match only at the start, so this asks whether the caption begins
    // with the word.
    EXPECT_EQ(otherCaption.rfind("Давление ", 0), 0u);
    pinned->Button("ToolButton19")->click();
    EXPECT_TRUE(pinned->Button("ToolButton19")->isChecked());
    pinned->Button("ToolButton18")->click();
    // Another section shown: the pinned graph follows, the other stays.
    form->Button1->click();
    Settle();
    // Without a real change of section the comparisons below would hold for an unpinned graph as
    // well.
    ASSERT_NE(G().Section, startSection);
    EXPECT_EQ(graphs->Lines.Slot(1).Sectn, G().Section);
    EXPECT_EQ(graphs->Lines.Slot(2).Sectn, startSection);
    EXPECT_EQ(pinned->CaptionText(), "Давление X=" + std::to_string(G().SectionNum));
    // Paging the section number with the up-down.
    form->UpDown1->UpButton()->click();
    Settle();
    EXPECT_EQ(graphs->Lines.Slot(1).SectnNum, G().SectionNum);
    // The quantity labels move only the graph pinned to the quantity.
    form->Label(2)->OnClick();
    Settle();
    EXPECT_EQ(graphs->Lines.Slot(1).TpPar, 2);
    EXPECT_EQ(graphs->Lines.Slot(2).TpPar, 3);
    EXPECT_EQ(pinned->CaptionText().rfind("Температура X=", 0), 0u);
    EXPECT_EQ(other->CaptionText(), otherCaption);
    // Both the section and the quantity have changed since the graph was opened; the samples must
    // fit the two together.
    ExpectSamplesOfRegion(*pinned, 1);
}

// Section codes here are 8 across X, 9 across Y and 10 across Z. The view stays across Z while the
// pinned graphs are switched to the section under the dragged line.
TEST_F(GraphWindowsTest, TheSectionLineToolsMoveGraphsPinnedToTheLine) {
    OpenWithGraphs();
    form->Load(WriteGrid("box.lpd", regiontest::ShellGrid(7, 6, 5)));
    Settle();
    form->Button3->click();  // across Z
    Settle();
    ASSERT_EQ(G().Section, 10);
    form->Label(3)->OnClick();
    Tool(23);
    Drag(Pixel(2, 2), Pixel(5, 2));
    Tool(24);
    Drag(Pixel(2, 2), Pixel(5, 4));
    // The line and surface windows number their buttons separately: pinning to the section line is
    // ToolButton1 in one and ToolButton2 in the other.
    graphs->LineWindow(1)->Button("ToolButton1")->click();
    graphs->SurfaceWindow(1)->Button("ToolButton2")->click();
    EXPECT_TRUE(graphs->Lines.Slot(1).FixLineSection);
    // Dragging the vertical section tool over column 4 names section X = 4
    // (released in another column: no section is shown).
    Tool(9);
    Send(QEvent::MouseButtonPress, Pixel(3, 3), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, Pixel(4, 3), Qt::NoButton, Qt::LeftButton);
    // Checked before the release: the pinned graphs have to follow during the move, not when the
    // button is let go.
    EXPECT_EQ(graphs->Lines.Slot(1).Sectn, 8);
    EXPECT_EQ(graphs->Lines.Slot(1).SectnNum, 4);
    EXPECT_EQ(graphs->Surfaces.Slot(1).Sectn, 8);
    EXPECT_EQ(graphs->LineWindow(1)->CaptionText(), "Давление X=4");
    ExpectSamplesOfRegion(*graphs->LineWindow(1), 1);
    Send(QEvent::MouseButtonRelease, Pixel(5, 3), Qt::LeftButton, Qt::NoButton);
    // The horizontal one over row 5 names section Y = 5.
    Tool(10);
    Send(QEvent::MouseButtonPress, Pixel(3, 4), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, Pixel(3, 5), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(graphs->Lines.Slot(1).Sectn, 9);
    EXPECT_EQ(graphs->Lines.Slot(1).SectnNum, 5);
    Send(QEvent::MouseButtonRelease, Pixel(3, 3), Qt::LeftButton, Qt::NoButton);
}

// A program that shows other quantities gives the graphs its own names and
// values: the source is all it replaces.
struct TDoubledSource : TGraphQuantitySource {
    Extended CellValue(int TypePar, int sect, int sectNum, int a, int b, Extended previous) const override {
        return 2 * TGraphQuantitySource::CellValue(TypePar, sect, sectNum, a, b, previous);
    }
    std::string QuantityName(int code) const override { return code == 2 ? "Температура тела" : "Иное"; }
    bool SurfaceDrawColor(int code, platform::TColor& colour) const override {
        // Gives code 2 a colour of its own and returns true for every code; the test finds that
        // colour in the surface window's DrawColor.
        colour = code == 2 ? 0x6464FF : 0xC8FA00;
        return true;
    }
};

TEST_F(GraphWindowsTest, AVariantSourceNamesAndValuesTheGraphs) {
    Open();
    // Repeats the wiring of OpenWithGraphs by hand, because the source is passed to the
    // constructor and that helper always takes the form's own.
    host = std::make_unique<TForm1GraphHost>(*form);
    graphs = std::make_unique<TGraphWindows>(*host, std::make_unique<TDoubledSource>());
    TSolverForms f = form->Forms;
    f.GraphWindows = graphs.get();
    form->SetForms(f);
    graphs->BindStartWindows();
    LoadPlane();
    form->Label(2)->OnClick();
    Tool(23);
    Drag(Pixel(2, 2), Pixel(4, 2));
    TGrafic2dForm* w = graphs->LineWindow(1);
    EXPECT_EQ(w->CaptionText(), "Температура тела Z=1");
    const TRegionCellValues v = RegionGetCellValues(0, 3, 2, 1);
    // The line starts at column 2, so sample 2 is cell (3, 2). The expected value is doubled here,
    // outside the source.
    EXPECT_DOUBLE_EQ(w->Chart.ScalarPole[2].Value,
                     2 * GraphQuantity(2, v.U, v.V, v.W, v.E, v.P, v.R, kGraficCv, false, 0));
    w->Button("ToolButton3")->click();
    // The companion asks the same source for its name: pressure has code 3, which falls to the
    // name for all codes other than 2.
    EXPECT_EQ(graphs->LineWindow(2)->CaptionText(), "Иное Z=1");
    Tool(24);
    Drag(Pixel(2, 2), Pixel(4, 4));
    EXPECT_EQ(graphs->SurfaceWindow(1)->DrawColor, 0x6464FFu);
    // In a rectangle starting at (2, 2), sample (2, 1) is cell (3, 2), the same cell as the line's
    // second sample; both kinds of graph must get the same value from the source.
    EXPECT_DOUBLE_EQ(graphs->SurfaceWindow(1)->Surface.Sample(2, 1).Value, w->Chart.ScalarPole[2].Value);
}

TEST_F(GraphWindowsTest, AViewedFieldShowsItsStoredTemperature) {
    OpenWithGraphs();
    const regiontest::Grid grid = regiontest::ShellGrid(8, 5, 1);
    form->LoadFieldForView(WriteFieldOf("view.fld", grid, true, true, true, true));
    Settle();
    ASSERT_TRUE(form->RegimeOnlyView);
    form->Label(2)->OnClick();
    Tool(23);
    Drag(Pixel(2, 2), Pixel(6, 2));
    TGrafic2dForm* w = graphs->LineWindow(1);
    ASSERT_TRUE(w);
    // The field file holds temperatures 290 + i + j / 2 (the writer's own).
    for (int c = 1; c <= w->Chart.NumCells; ++c) {
        // Sample c lies in column c + 1 of row 2. For c = 1 that gives 290 + 2 + 1 + 0.25 =
        // 293.25; the last 0.25 is a constant along this line.
        const int i = 1 + c;
        EXPECT_NEAR(w->Chart.ScalarPole[static_cast<std::size_t>(c)].Value, 290 + i + 0.5 * 2 + 0.25, 1e-6) << c;
    }
}

// The line covers columns 2 to 4 and the surface 3 to 5. Both are pinned to the mover, each by its
// own window's button, and then dragged together.
TEST_F(GraphWindowsTest, TheRegionMoverShiftsPinnedRegionsWithinTheSection) {
    OpenWithGraphs();
    LoadPlane();
    form->Label(3)->OnClick();
    Tool(23);
    Drag(Pixel(2, 2), Pixel(4, 3));
    Tool(24);
    Drag(Pixel(3, 2), Pixel(5, 4));
    graphs->LineWindow(1)->Button("ToolButton15")->click();
    graphs->SurfaceWindow(1)->Button("ToolButton23")->click();
    Tool(25);
    // Three columns right: both move; then far right, clamped at the edge.
    Drag(Pixel(4, 3), Pixel(7, 3));
    EXPECT_EQ(graphs->Lines.Slot(1).x1, 5);
    EXPECT_EQ(graphs->Surfaces.Slot(1).x1, 6);
    // Eight columns right would take the line's end from 7 to 15 and the surface's from 8 to 16,
    // beyond the section. The checks ask that neither passes the last column and that at least one
    // reaches it.
    Drag(Pixel(2, 3), Pixel(10, 3));
    const int numX = G().NumX;
    EXPECT_LE(graphs->Surfaces.Slot(1).x2, numX);
    EXPECT_LE(graphs->Lines.Slot(1).x2, numX);
    EXPECT_EQ(std::max(graphs->Lines.Slot(1).x2, graphs->Surfaces.Slot(1).x2), numX);
    ExpectSamplesOfRegion(*graphs->LineWindow(1), 1);
}

// Follows one temperature graph through the buttons that open further windows. The slot numbers
// build on each other, so a step that opens one window too many or too few upsets the later
// checks.
TEST_F(GraphWindowsTest, CompanionsFrozenCopiesCommonScaleAndProjections) {
    OpenWithGraphs();
    LoadPlane();
    form->Label(2)->OnClick();  // temperature
    Tool(23);
    Drag(Pixel(2, 2), Pixel(9, 2));
    TGrafic2dForm* w = graphs->LineWindow(1);
    w->Button("ToolButton3")->click();  // a pressure companion
    ASSERT_EQ(graphs->Lines.FormNumbers(), 2);
    EXPECT_EQ(graphs->Lines.Slot(2).TpPar, 3);
    EXPECT_EQ(graphs->LineWindow(2)->CaptionText(), "Давление Z=1");
    w->Button("ToolButton6")->click();  // its own quantity: nothing
    EXPECT_EQ(graphs->Lines.FormNumbers(), 2);
    // A frozen copy with the window's scale.
    w->Chart.MaxValue = 400;
    w->Chart.MinValue = 250;
    w->Button("ToolButton8")->click();
    ASSERT_EQ(graphs->Lines.FormNumbers(), 3);
    EXPECT_FALSE(graphs->Lines.Slot(3).ActiveSolver);
    EXPECT_EQ(graphs->LineWindow(3)->MaxValue(), 400);
    EXPECT_EQ(graphs->LineWindow(3)->CaptionText().rfind("Температура Z=1   t=", 0), 0u);
    // The common scale reaches the temperature graphs only.
    w->Chart.MaxValue = 500;
    w->Button("ToolButton10")->click();
    EXPECT_EQ(graphs->LineWindow(3)->MaxValue(), 500);
    EXPECT_NE(graphs->LineWindow(2)->MaxValue(), 500);
    // The projection chooser: "Ok" only with a choice.
    TGetVelocityProectionForm& chooser = graphs->ProjectionChooser();
    chooser.Form2DGrafic = w;
    chooser.Form2DActive = true;
    chooser.Form3DActive = false;
    EXPECT_FALSE(chooser.Button1->isEnabled());
    EXPECT_FALSE(chooser.ComboBox1->isEditable());
    // The handler is called directly, past the disabled button: it must refuse by itself and open
    // nothing.
    EXPECT_FALSE(chooser.Button1Click());
    EXPECT_EQ(graphs->Lines.FormNumbers(), 3);
    // The quantity code is the list index plus 101: index 3 gives 104 here, and index 8 gives 109
    // further down.
    chooser.ComboBox1->setCurrentIndex(3);
    EXPECT_TRUE(chooser.Button1->isEnabled());
    EXPECT_TRUE(chooser.Button1Click());
    ASSERT_EQ(graphs->Lines.FormNumbers(), 4);
    EXPECT_EQ(graphs->Lines.Slot(4).TpPar, 104);
    EXPECT_EQ(graphs->LineWindow(4)->CaptionText(), "Проекция скорости на ось X Z=1");
    ExpectSamplesOfRegion(*graphs->LineWindow(4), 4);
    // Replacing: the window itself takes the chosen projection.
    w->Button("ToolButton21")->click();
    chooser.ComboBox1->setCurrentIndex(8);
    chooser.Button1Click();
    EXPECT_EQ(graphs->Lines.Slot(1).TpPar, 109);
    // Still four windows: this time the choice changed slot 1 instead of opening a fifth.
    EXPECT_EQ(graphs->Lines.FormNumbers(), 4);

    // A surface companion keeps the view and mesh.
    Tool(24);
    Drag(Pixel(2, 2), Pixel(8, 5));
    TGrafic3dForm* s = graphs->SurfaceWindow(1);
    s->Surface.Freq_X = 3;
    s->Button("ToolButton13")->click();
    ASSERT_EQ(graphs->Surfaces.FormNumbers(), 2);
    EXPECT_EQ(graphs->SurfaceWindow(2)->Surface.Freq_X, 3);
    EXPECT_EQ(graphs->SurfaceWindow(2)->CaptionText(), "Давление Z=1");
    // Closing frees the slot; the next graph reuses it and its window.
    graphs->SurfaceWindow(2)->close();
    EXPECT_FALSE(graphs->Surfaces.Slot(2).Opened);
    // The slot keeps its window pointer after closing; the comparison at the end shows that the
    // same object is shown again.
    TGrafic3dForm* reused = static_cast<TGrafic3dForm*>(graphs->Surfaces.Slot(2).Form);
    Drag(Pixel(3, 3), Pixel(6, 5));
    EXPECT_EQ(graphs->Surfaces.FormNumbers(), 2);
    EXPECT_EQ(graphs->SurfaceWindow(2), reused);
}

// The dialog first has to reject bad input without touching the window, then its settings are
// followed through a run by counting the added curves.
TEST_F(GraphWindowsTest, PeriodicAddingByTimeAndItsDialogChecks) {
    TRegionCell::SetStepThreads(1);
    OpenWithGraphs();
    form->Load(WriteTwoVessels("two.lpd", 12, 7));
    Settle();
    form->Label(3)->OnClick();
    Tool(23);
    Drag(Pixel(2, 4), Pixel(11, 4));
    TGrafic2dForm* w = graphs->LineWindow(1);
    TParAddGraficsToGrafic2dForm& d = graphs->AddingDialog();
    // The window that receives the settings when the dialog is accepted.
    d.Handle = w;
    // Bad values change nothing.
    d.RadioGroup1[0]->setChecked(true);
    d.Edit1->setText("abc");
    EXPECT_FALSE(d.Button1Click());
    d.Edit1->setText("0");
    EXPECT_FALSE(d.Button1Click());
    // In this mode Edit1 is the number of additions and Edit2 the time they are spread over, so a
    // count of zero leaves no interval to work out.
    d.RadioGroup1[2]->setChecked(true);
    d.Edit1->setText("0");
    d.Edit2->setText("1e-4");
    EXPECT_FALSE(d.Button1Click());
    EXPECT_FALSE(w->AutoAddingGrafics);
    EXPECT_GE(messages.Count(), 2u);
    // Five additions over 1e-4 s: one every 2e-5 s, two steps of 1e-5 s.
    d.Edit1->setText("5");
    d.RadioGroup2[1]->setChecked(true);
    d.ComboBox1->setCurrentIndex(1);
    d.Edit3->setText("4");
    ASSERT_TRUE(d.Button1Click());
    EXPECT_TRUE(w->AutoAddingGrafics);
    EXPECT_TRUE(w->Button("ToolButton22")->isChecked());
    EXPECT_EQ(w->Chart.TypeSetAddGraficsColor, 1);
    EXPECT_EQ(w->Chart.ColorAddGrafics, 1);
    const Extended dt = RegionGetdt(0);
    ASSERT_GT(dt, 0);
    RunSteps(20, 5);
    // The interval is turned into whole steps, at least one: 2e-5 / 1e-5 gives 2, so 20 / 2 = 10
    // curves are expected. That is more than the four redraws of a run drawn every 5 steps, so
    // adding must count steps and not redraws.
    const int period = static_cast<int>(std::max<std::int64_t>(platform::Round(2e-5 / dt), 1));
    EXPECT_EQ(w->PeriodAddingGrafics, period);
    EXPECT_EQ(w->Chart.NumberAdditionalScalarPole(), 20 / period);
    // The button switches the adding off.
    w->Button("ToolButton22")->click();
    EXPECT_FALSE(w->AutoAddingGrafics);
    TRegionCell::SetStepThreads(0);
}

// A press, a move and a release on a widget.
void DragOn(QWidget* w, QPoint from, QPoint to, Qt::MouseButton b) {
    const auto send = [w](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseButtonPress, from, b, b);
    send(QEvent::MouseMove, to, Qt::NoButton, b);
    send(QEvent::MouseButtonRelease, to, b, Qt::NoButton);
}

// Vertical drags in the graph windows scale the limits or the mesh, depending on the button held
// and the tool chosen.
TEST_F(GraphWindowsTest, MouseDragsRescaleTheChartsAndThinTheMesh) {
    OpenWithGraphs();
    LoadPlane();
    form->Label(3)->OnClick();
    Tool(23);
    Drag(Pixel(2, 2), Pixel(9, 2));
    TGrafic2dForm* w = graphs->LineWindow(1);
    const Extended top = w->MaxValue(), bottom = w->MinValue();
    // Left button down by 100 pixels: the top grows by half.
    DragOn(w->PaintBox1, {50, 50}, {50, 150}, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(w->MaxValue(), 1.5 * top);
    EXPECT_EQ(w->MinValue(), bottom);
    DragOn(w->PaintBox1, {50, 150}, {50, 50}, Qt::RightButton);
    // The opposite direction divides: 100 pixels up takes the lower limit to bottom / 1.5, just as
    // 100 down multiplied the upper one by 1.5.
    EXPECT_DOUBLE_EQ(w->MinValue(), bottom / 1.5);

    Tool(24);
    Drag(Pixel(2, 2), Pixel(9, 5));
    TGrafic3dForm* s = graphs->SurfaceWindow(1);
    s->show();
    Settle();
    const Extended sTop = s->MaxValue();
    s->Button("ToolButton5")->click();
    EXPECT_TRUE(s->Button("ToolButton5")->isChecked());
    EXPECT_FALSE(s->Button("ToolButton4")->isChecked());
    // Kept to show that a drag with the scale tool leaves the viewing angle alone.
    const Extended ugoly = s->Ugoly;
    DragOn(s->PaintBox1, {100, 100}, {100, 200}, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(s->MaxValue(), 1.5 * sTop);
    EXPECT_EQ(s->Ugoly, ugoly);  // no rotation with this tool
    // Starts from a coarse mesh so there is room to go down: 200 pixels down takes 4 to 1, and 100
    // up from there takes 1 to 2, which fits a factor of two per 100 pixels.
    s->Surface.Freq_X = s->Surface.Freq_Y = 4;
    s->Button("ToolButton6")->click();
    DragOn(s->PaintBox1, {100, 100}, {100, 300}, Qt::LeftButton);
    EXPECT_EQ(s->Surface.Freq_X, 1);
    EXPECT_EQ(s->Surface.Freq_Y, 1);
    DragOn(s->PaintBox1, {100, 100}, {100, 0}, Qt::LeftButton);
    EXPECT_EQ(s->Surface.Freq_X, 2);
    // The white background and back.
    s->Button("ToolButton9")->click();
    EXPECT_EQ(s->BackColor, platform::clWhite);
    // The drawing colour changes together with the background, and returns with it below.
    EXPECT_EQ(s->DrawColor, 0x007800u);
    EXPECT_TRUE(s->Button("ToolButton9")->isChecked());
    EXPECT_FALSE(s->Button("ToolButton10")->isChecked());
    s->Button("ToolButton10")->click();
    EXPECT_EQ(s->DrawColor, 0x50FF50u);
}

TEST_F(GraphWindowsTest, PicturesAreSavedAsBitmapsAndAFailedSaveKeepsTheFile) {
    OpenWithGraphs();
    LoadPlane();
    Tool(23);
    Drag(Pixel(2, 2), Pixel(9, 4));
    TGrafic2dForm* w = graphs->LineWindow(1);
    const fs::path folder = Folder();
    EXPECT_TRUE(w->SavePicture((folder / "line").string()));
    EXPECT_TRUE(fs::exists(folder / "line.bmp"));
    EXPECT_TRUE(w->SavePicture((folder / "named.bmp").string()));
    EXPECT_TRUE(fs::exists(folder / "named.bmp"));
    // The extension is added only where the name lacks it.
    EXPECT_FALSE(fs::exists(folder / "named.bmp.bmp"));
    // Reading the file back shows that it is a complete picture of the chart's size and not just
    // an existing file.
    EXPECT_EQ(QImage(QString::fromStdString((folder / "named.bmp").string())).size(), w->Chart.b.size());
    const std::size_t before = messages.Count();
    EXPECT_FALSE(w->SavePicture((folder / "no-such-folder" / "x").string()));
    // A failed save returns false and also reports exactly one message to the user.
    EXPECT_EQ(messages.Count(), before + 1);
    // A folder in the way of the name: the save fails, the folder stays.
    fs::create_directories(folder / "taken.bmp");
    EXPECT_FALSE(w->SavePicture((folder / "taken.bmp").string()));
    EXPECT_TRUE(fs::is_directory(folder / "taken.bmp"));
}

// A whole scenario on a computed flow: run, collect earlier curves, then open a surface over the
// entire section and check how it is placed in its window.
TEST_F(GraphWindowsTest, ShockTubeProfileAndSurfaceAfterARun) {
    LayOutSuiteWithExamples();
    TRegionCell::SetStepThreads(1);
    OpenWithGraphs();
    form->OpenExample(1);
    Settle();
    form->Label(3)->OnClick();
    // The drags below go from the first to the last cell, so the whole section has to be inside
    // the paint box before Pixel() is used.
    form->FitWholeRegion();
    Settle();
    const int nx = G().NumX, mid = (G().NumY + 1) / 2;
    Tool(23);
    Drag(Pixel(1, mid), Pixel(nx, mid));
    TGrafic2dForm* w = graphs->LineWindow(1);
    ASSERT_TRUE(w);
    w->resize(564, 440);
    // Each round runs 100 steps further and stores the curve reached, so four curves are held
    // after 400 steps.
    for (int round = 0; round < 4; ++round) {
        RunSteps(100, 50);
        w->AddToScalarPole();
    }
    w->Button("ToolButton2")->click();
    ExpectSamplesOfRegion(*w, 1);
    // The pressure jump: the largest and smallest gas samples differ a lot,
    // and they stand where the region's own cells have them.
    Extended hi = -1e300, lo = 1e300;
    for (int c = 1; c <= w->Chart.NumCells; ++c)
        if (w->Chart.ScalarPole[static_cast<std::size_t>(c)].ExistCell) {
            hi = std::max(hi, w->Chart.ScalarPole[static_cast<std::size_t>(c)].Value);
            lo = std::min(lo, w->Chart.ScalarPole[static_cast<std::size_t>(c)].Value);
        }
    EXPECT_GT(hi, 1.2 * lo);
    EXPECT_EQ(w->Chart.NumberAdditionalScalarPole(), 4);
    w->DrawPicture(true);
    Settle();
    SaveScreenshot(w->grab().toImage(), "line-graph-shock-tube");

    Tool(24);
    Drag(Pixel(1, 1), Pixel(nx, G().NumY));
    TGrafic3dForm* s = graphs->SurfaceWindow(1);
    ASSERT_TRUE(s);
    Settle();
    // The surface opens whole inside its window, filling a good part of it.
    QRect ink;
    for (int p = 1; p <= s->NumberFigurPoints(); ++p) {
        const common::TScreenPoint q = s->ProjectPoint(s->Points2[static_cast<std::size_t>(p)]);
        if (q.Visible) ink |= QRect(q.X, q.Y, 1, 1);
    }
    const QSize box = s->PaintBox1->size();
    EXPECT_TRUE(QRect(QPoint(0, 0), box).contains(ink)) << s->Zoom << " " << s->ox << " " << box.width() << " " << ink.x() << " " << ink.y() << " " << ink.width() << " "
                                                        << ink.height();
    // Filling 60 percent in one direction is enough, since the shape of the region decides which
    // side meets the window first.
    EXPECT_GE(std::max(ink.width() / double(box.width()), ink.height() / double(box.height())), 0.6);
    s->Rebuild();
    Settle();
    // This surface starts at cell (1, 1), so its sample numbers equal the region's cell numbers
    // and need no shift.
    EXPECT_DOUBLE_EQ(s->Surface.Sample(nx / 2, mid).Value, RegionGetP(0, nx / 2, mid, 1));
    SaveScreenshot(s->grab().toImage(), "surface-graph-shock-tube");
    TRegionCell::SetStepThreads(0);
}

}  // namespace
}  // namespace solver::testing
