// The mouse tools of the section picture: the radio group of tool buttons,
// the press, drag, hover and release of PaintBox1. The arithmetic lives in
// ViewTools; here mouse events become its calls and the renderer's.
#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <cmath>

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "solver/control/CellScanner.h"
#include "solver/control/ViewRules.h"
#include "solver/control/ViewTools.h"
#include "solver/region/RegionManager.h"
#include "solver/window/Unit1.h"

namespace solver {

namespace {

// The same codes that the section buttons pass to SectionClick, consecutive in axis order;
// DragTool relies on that when it tests for a range from X to Z.
constexpr int kSectionX = 8, kSectionY = 9, kSectionZ = 10;

// The 26 buttons of the radio group (ToolButton69 is outside it).
constexpr int kToolGroup[] = {4,  5,  6,  7,  8,  9,  10, 11, 12, 19, 20, 21, 22,
                              23, 24, 25, 29, 30, 31, 32, 34, 35, 36, 57, 58, 59};
// Buttons whose tools hand their cells to graph and probe windows: offered
// once those windows exist.
constexpr int kGraphToolButtons[] = {23, 24, 25, 35, 36, 57, 58, 59};

const char* const kMinimumSpeedCaption = "Минимально отрисовываемая скорость: ";
const char* const kFrequencyCaption = "Разрежение векторов: ";
const char* const kFrequencyXCaption = "Разрежение векторов по горизонтальной оси: ";
const char* const kFrequencyYCaption = "Разрежение векторов по вертикальной оси: ";
const char* const kMaxValueCaption = "Верхняя граница цветовой шкалы: ";
const char* const kMinValueCaption = "Нижняя граница цветовой шкалы: ";
const char* const kScaleStepCaption = "Шаг цветовой шкалы: ";
const char* const kFrameOnlyOnZ = "Рамки обрезки сохраняемых сечений задаются только на сечении по оси Z";

// The mouse over the section picture goes to the window's handlers.
class TPictureMouse : public QObject {
public:
    // The form owns the filter as its QObject parent, so the reference cannot outlast the window.
    explicit TPictureMouse(TForm1& form) : QObject(&form), form_(form) {}

protected:
    // The watched object is not checked because BuildMouseTools installs this filter on PaintBox1
    // alone. Returning true ends the event here; other events, the wheel among them, go on to the
    // widget and can travel up to the window.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            // Qt delivers the second press of a quick double click as a DblClick event and not as
            // another press. Without this case that press would not set mdown, and the release
            // after it would commit nothing.
            case QEvent::MouseButtonDblClick: {
                const auto* e = static_cast<QMouseEvent*>(event);
                // The position is fractional and toPoint rounds it, so press, move and release all
                // work in whole pixels.
                const QPoint p = e->position().toPoint();
                form_.PaintBox1MouseDown(e->button(), p.x(), p.y());
                return true;
            }
            case QEvent::MouseMove: {
                const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
                form_.PaintBox1MouseMove(p.x(), p.y());
                return true;
            }
            case QEvent::MouseButtonRelease: {
                const auto* e = static_cast<QMouseEvent*>(event);
                const QPoint p = e->position().toPoint();
                form_.PaintBox1MouseUp(e->button(), p.x(), p.y());
                return true;
            }
            default:
                return false;
        }
    }

private:
    TForm1& form_;
};

bool IsGraphOrProbeTool(int tool) {
    // The second half relies on the order of the tool constants: a tool placed between ToolProbe
    // and ToolSaveFrame counts as a probe, and ReleaseTool clamps its cells to the section.
    return tool == ToolLineGraph || tool == ToolSurfaceGraph || (tool >= ToolProbe && tool <= ToolSaveFrame);
}

}  // namespace

// Translates a button number to its tool, with 0 meaning that the button selects none.
// ToolSaveFrame is not returned for any number, so SelectTool cannot switch to it.
int TForm1::ToolOfButton(int number) {
    switch (number) {
        case 4:
            return ToolScanCell;
        case 5:
            return ToolPan;
        case 6:
            return ToolZoomDrag;
        case 7:
            return ToolPaging;
        case 8:
            return ToolZoomFrame;
        case 9:
            return ToolColumnSection;
        case 10:
            return ToolRowSection;
        case 11:
            return ToolPolyline;
        case 12:
            return ToolStretchScale;
        case 19:
            return ToolVectorLength;
        case 20:
            return ToolVectorFrequency;
        case 21:
            return ToolScaleBounds;
        case 22:
            return ToolScaleStep;
        case 23:
            return ToolLineGraph;
        case 24:
            return ToolSurfaceGraph;
        case 25:
            return ToolGraphRegionMove;
        case 29:
            return ToolLengthFrequency;
        case 30:
            return ToolVectorLine;
        case 31:
            return ToolVectorRectangle;
        case 32:
            return ToolVectorPhase;
        case 34:
            return ToolVectorRegionMove;
        case 35:
            return ToolProbe;
        case 36:
            return ToolProbeHistogram;
        case 57:
            return ToolProbeThree;
        case 58:
            return ToolProbeFour;
        case 59:
            return ToolProbePhase;
        default:
            return 0;
    }
}

void TForm1::BuildMouseTools() {
    // A button that the window does not have is skipped. The lambda copies n, which SelectTool
    // needs both to find the tool and to check the right button.
    for (const int n : kToolGroup)
        if (QToolButton* b = ToolButton(n)) Bind(b, [this, n] { SelectTool(n); });
    // First every button of the list gets a rule that refuses it, then the next loop gives 23, 24
    // and 25 one that follows Forms.GraphWindows. Swapping the loops would leave the refusal as
    // the last rule set for those three. The rule is a function, so the pointer is read when asked
    // and not now.
    for (const int n : kGraphToolButtons)
        commands_.SetAvailable("ToolButton" + std::to_string(n), [] { return false; });
    // The line and surface graph tools and the graph region mover.
    for (const int n : {23, 24, 25})
        commands_.SetAvailable("ToolButton" + std::to_string(n), [this] { return Forms.GraphWindows != nullptr; });
    // Without tracking, Qt sends move events only while a button is held, and HoverTool would not
    // run.
    PaintBox1->setMouseTracking(true);
    PaintBox1->installEventFilter(new TPictureMouse(*this));
}

void TForm1::SelectTool(int number) {
    const int tool = ToolOfButton(number);
    // An unknown button leaves the current tool and the checked buttons untouched.
    if (tool == 0) return;
    for (const int n : kToolGroup)
        if (QToolButton* b = ToolButton(n)) b->setChecked(n == number);
    // The buttons are checked by comparison above, including the clicked one, so a second click on
    // the active tool cannot leave the group with nothing checked.
    TypeMouse = tool;
    UpdateToolCursor();
    // The graph regions are drawn as soon as the mover is chosen, so there is something to see
    // before the first drag.
    if (tool == ToolGraphRegionMove) {
        DrawAllRegions_Grafic3D();
        DrawAllRegions_Grafic2D();
    }
}

std::string TForm1::VectorLengthCaption() const { return "Коэффициент длины векторов скорости: "; }

TSectionView TForm1::CurrentView() const {
    const TGraphSection* g = GraphSection();
    // Without a section the view is value-initialised. Otherwise a scale below 1 is passed on as
    // 1, so the pixel and cell arithmetic that takes its scale from here does not meet a zero or
    // negative one.
    if (!g) return {};
    return {g->Coeffitiont < 1 ? 1 : g->Coeffitiont, g->DrawX, g->DrawY, g->NumX, g->NumY};
}

// Draw type 1 is the velocity. The answer decides which arrow settings the drag tools change, and
// whether the colour bounds and the scale step can be dragged at all.
bool TForm1::VelocityShown() const { return GraphModul().DrawType() == 1; }

// Writes text lines straight into the section's picture, 13 pixels apart: the first at y = 1, the
// second at 14. It has to follow DrawPicture, which would otherwise draw over the text, and the
// next DrawPicture removes it.
void TForm1::DrawReadout(const std::vector<std::string>& lines) {
    TGraphSection* g = GraphSection();
    if (!g || g->PaintBox.isNull()) return;
    platform::TCanvas cv(&g->PaintBox);
    cv.SetColors(platform::RGBToColor(100, 100, 100), platform::RGBToColor(255, 255, 166));
    for (std::size_t i = 0; i < lines.size(); ++i) cv.TextOut(1, 1 + 13 * static_cast<int>(i), lines[i]);
    // Only queues the repaint, so the canvas above is already gone when the widget paints.
    PaintBox1->update();
}

// ---------------------------------------------------------------- press

void TForm1::PaintBox1MouseDown(Qt::MouseButton Button, int X, int Y) {
    if (!Loaded() || !GraphSection()) return;
    // Middle and side buttons start nothing, which lets PressTool treat every press that is not
    // left as a right one.
    if (Button != Qt::LeftButton && Button != Qt::RightButton) return;
    PressTool(Button == Qt::LeftButton, X, Y);
}

// Records what a drag starts from. The settings tools save the value in force now, and DragTool
// computes each new value from that saved one and the distance to the press point.
void TForm1::PressTool(bool left, int X, int Y) {
    TGraphSection& g = *GraphSection();
    // Emptied on each press, so a drag with another tool or the right button cannot find the data
    // of an earlier paging drag.
    Paging = {};
    if (left && TypeMouse == ToolPaging) {
        // A section field that is not a whole number raises here, before
        // anything changed: no drag starts.
        if (QLineEdit* edit = SectionEdit(g.Section)) {
            const int number = static_cast<int>(platform::FieldInt(edit));
            // The number of sections along the axis that the shown section cuts, as an X section
            // is paged from 1 to GetNx().
            const int count = g.Section == kSectionX ? GetNx() : g.Section == kSectionY ? GetNy() : GetNz();
            Paging = StartPaging(number, count, PaintBox1->height(), Y);
        }
    }
    // From here on moves go to DragTool, and the release will be committed.
    mdown = true;
    MDown_Left = left;
    MDown_Right = !left;
    cordx = X;
    cordy = Y;

    // A tenth of the picture's height becomes the unit of the value drags: 605 pixels give 60.5,
    // as the division is not a whole-number one. Taking it from the height makes the same share of
    // the picture have the same effect in windows of different sizes.
    const Extended kalibr = PaintBox1->height() / static_cast<Extended>(10);
    const bool velocity = VelocityShown();
    // DragTool makes the same choice, so the value saved here and the value changed there belong
    // to the same set of arrows.
    TVectorSettings& arrows = velocity ? g.Vector : g.AddVector;
    if (left) {
        switch (TypeMouse) {
            case ToolScanCell: {
                // The cell may lie outside the section; ScanCell deals with that itself.
                const TSectionCell c = PixelToCell(CurrentView(), X, Y);
                ScanCell(c.x, c.y);
                break;
            }
            case ToolZoomDrag:
                // The whole view is saved, not just the scale: DragTool needs it to find again
                // which cell was under the pointer at the press.
                DrawX_OnDown = g.DrawX;
                DrawY_OnDown = g.DrawY;
                Coeffitiont_OnDown = CurrentView().Coeffitiont;
                break;
            case ToolVectorLength:
            case ToolLengthFrequency:
                MouseKalibr = kalibr;
                Vector_Scale_OnDown = arrows.Scale;
                break;
            case ToolVectorFrequency:
                MouseKalibr = kalibr;
                // The left button works with one frequency for both axes (1), the right one with
                // separate X and Y frequencies (2). The mode changes at the press, so even a click
                // without movement switches it.
                arrows.TypeSetFrequency = 1;
                Vector_Frequency_OnDown = arrows.Frequency;
                break;
            case ToolScaleBounds:
                MouseKalibr = kalibr;
                // While the velocity is shown no start value is saved. DragTool applies the same
                // test before it uses one, and the two tests must stay alike.
                if (!velocity) MaxValue_OnDown = g.MaxValue;
                break;
            case ToolScaleStep:
                MouseKalibr = kalibr;
                if (!velocity) Scale_Step_OnDown = g.Scale_Step;
                break;
            case ToolVectorPhase:
                MouseKalibr = kalibr;
                // The phase and region tools work on g.Vector whatever quantity is shown, unlike
                // the tools that go through arrows.
                Vector_PhaseMove_X_OnDown = g.Vector.PhaseMove_X;
                Vector_PhaseMove_Y_OnDown = g.Vector.PhaseMove_Y;
                break;
            case ToolVectorRegionMove:
                MouseKalibr = kalibr;
                Vector_RegionMove_X_OnDown = g.Vector.RegionMove_X;
                Vector_RegionMove_Y_OnDown = g.Vector.RegionMove_Y;
                break;
        }
        return;
    }
    // These four tools need a start value for the right button. Others may still react to a right
    // drag: ToolScanCell, for one, draws a rectangle in place of a line.
    switch (TypeMouse) {
        case ToolVectorLength:
            MouseKalibr = kalibr;
            Vector_MinValue_OnDown = arrows.MinValue;
            break;
        case ToolScaleBounds:
            MouseKalibr = kalibr;
            if (!velocity) MinValue_OnDown = g.MinValue;
            break;
        case ToolVectorFrequency:
            MouseKalibr = kalibr;
            arrows.TypeSetFrequency = 2;
            Vector_Frequency_X_OnDown = arrows.Frequency_X;
            Vector_Frequency_Y_OnDown = arrows.Frequency_Y;
            break;
        case ToolLengthFrequency:
            MouseKalibr = kalibr;
            // The right drag of this tool changes the single frequency, so it selects mode 1,
            // where ToolVectorFrequency selects 2.
            arrows.TypeSetFrequency = 1;
            Vector_Frequency_OnDown = arrows.Frequency;
            break;
    }
}

// ---------------------------------------------------------------- move

void TForm1::PaintBox1MouseMove(int X, int Y) {
    if (!Loaded() || !GraphSection()) return;
    if (mdown)
        DragTool(X, Y);
    else
        HoverTool(X, Y);
}

// Runs on each move while a button is held. Tools that mark an area redraw the picture and put a
// temporary shape on it, leaving the result to ReleaseTool. Tools that change a setting, the view
// or the section write it at once, so the picture follows the pointer.
void TForm1::DragTool(int X, int Y) {
    TGraphSection& g = *GraphSection();
    const TSectionView view = CurrentView();
    const TSectionCell press = PixelToCell(view, cordx, cordy);
    const TSectionCell cell = PixelToCell(view, X, Y);
    // The cell that HoverTool stored last. A drag does not change it, so the comparisons below ask
    // whether the pointer is on the cell it hovered over before the press, not whether it moved
    // since the previous event.
    const TSectionCell old{old_PaintBox_x2, old_PaintBox_y2};
    const bool moved = MovedOneCell(X, Y, cordx, cordy, view.Coeffitiont);
    const Extended dx = RegionGetdx(0), dy = RegionGetdy(0), dz = RegionGetdz(0);
    const bool cursorLines = GraphModul().CurrentCoordinateLines();
    // Ends the drawing of a temporary shape. The update is made even when the cursor lines are
    // off, because it is also what brings the shape drawn just before to the screen.
    const auto coordinateLines = [&] {
        if (cursorLines) g.DrawCoordinateLines(cell.x, cell.y);
        PaintBox1->update();
    };
    const bool velocity = VelocityShown();
    TVectorSettings& arrows = velocity ? g.Vector : g.AddVector;
    const Extended K = MouseKalibr;

    switch (TypeMouse) {
        case ToolScanCell:
            // Both ends must lie inside the section. Outside it nothing is redrawn, so the last
            // valid measurement stays visible.
            if (!moved || !CellInSection(view, press) || !CellInSection(view, cell)) return;
            // Redrawing first wipes the shape of the previous move; without it every move would
            // leave another line or rectangle behind. The other shape tools do the same.
            DrawPicture(false);
            if (!(cell == old)) {
                if (MDown_Left)
                    g.DrawSmallLine(press.x, cell.x, press.y, cell.y, dx, dy, dz);
                else
                    g.DrawSmallRectangle(press.x, cell.x, press.y, cell.y, dx, dy, dz, true);
            }
            coordinateLines();
            return;
        case ToolPan: {
            // The two directions are stepped separately, and the picture is redrawn only if at
            // least one of them was handled. Each step is added to the current offset, unlike the
            // value drags, which start from the saved value every time.
            const TCellStep sx = WholeCellStep(X, cordx, view.Coeffitiont);
            const TCellStep sy = WholeCellStep(Y, cordy, view.Coeffitiont);
            if (sx.Handled) g.DrawX = PanOffset(g.DrawX, sx.Cells, g.NumX);
            if (sy.Handled) g.DrawY = PanOffset(g.DrawY, sy.Cells, g.NumY);
            if (sx.Handled || sy.Handled) DrawPicture(false);
            return;
        }
        case ToolZoomDrag: {
            if (!MDown_Left) return;
            // The view changes with every move of this drag, so the cell under the press point is
            // looked up in the view saved at the press. Looking it up in the current view would
            // let the fixed cell drift away.
            const TSectionView atPress{Coeffitiont_OnDown, DrawX_OnDown, DrawY_OnDown, g.NumX, g.NumY};
            const TZoomDrag z =
                ZoomAboutCell(Y, cordx, cordy, PixelToCell(atPress, cordx, cordy), Coeffitiont_OnDown, g.NumX, g.NumY);
            g.Coeffitiont = z.Coeffitiont;
            g.DrawX = z.DrawX;
            g.DrawY = z.DrawY;
            ShowZoom(z.Coeffitiont);
            DrawPicture(true);
            return;
        }
        case ToolPaging: {
            QLineEdit* edit = SectionEdit(g.Section);
            // Paging has no valid count when the press did not fill it, and then there is nothing
            // to page through.
            if (!MDown_Left || Paging.Section_Max < 1 || !edit) return;
            const int n = PageSection(Paging, PaintBox1->height(), Y);
            // The number goes into the field and the direction into NewSection before
            // DrawPicture(true); ReleaseTool opens a section by the same steps.
            edit->setText(QString::number(n));
            g.NewSection = g.Section;
            DrawPicture(true);
            RefreshFixCurrentSection();
            return;
        }
        case ToolZoomFrame:
            if (!moved) return;
            DrawPicture(false);
            if (!(cell == old)) g.DrawSmallRectangle(press.x, cell.x, press.y, cell.y, dx, dy, dz, false);
            coordinateLines();
            return;
        case ToolColumnSection:
        case ToolRowSection: {
            // These tools redraw only away from the last hovered cell.
            if (cell == old) return;
            if (!cursorLines) DrawPicture(false);
            const bool column = TypeMouse == ToolColumnSection;
            if (column)
                g.DrawVerticalLine(cell.x, cell.y, dx, dy, dz);
            else
                g.DrawHorisontalLine(cell.x, cell.y, dx, dy, dz);
            PaintBox1->update();
            const int section = g.Section;
            // Only the three axis sections have a crossing section that a row or column can name.
            if (section < kSectionX || section > kSectionZ) return;
            // A column of an X section numbers a Y section, and a column of a Y or Z section
            // numbers an X section: column 14 of a Z section refreshes X section 14. Beside the
            // section the line still follows the pointer, but no refresh is made.
            if (column && cell.x >= 1 && cell.x <= g.NumX)
                RefreshFixLineSection(section == kSectionX ? kSectionY : kSectionX, cell.x);
            // Rows follow the other rule: on a Z section a row numbers a Y section, and on an X or
            // Y section it numbers a Z section.
            if (!column && cell.y >= 1 && cell.y <= g.NumY)
                RefreshFixLineSection(section == kSectionZ ? kSectionY : kSectionZ, cell.y);
            return;
        }
        case ToolPolyline:
        case ToolLineGraph:
        case ToolSurfaceGraph:
        case ToolVectorLine:
        case ToolVectorRectangle:
        case ToolStretchScale:
        case ToolProbe:
        case ToolProbeThree:
        case ToolProbeFour:
        case ToolProbeHistogram:
        case ToolProbePhase:
        case ToolSaveFrame:
            // The drag only shows an outline, from cells that are not clamped. For the graph,
            // probe and frame tools ReleaseTool clamps the corners, so the outline can reach past
            // the area that is finally used.
            if (!moved) return;
            DrawPicture(false);
            if (TypeMouse == ToolPolyline)
                g.DrawSectionLine(press.x, cell.x, press.y, cell.y, dx, dy, dz);
            else if (TypeMouse == ToolLineGraph || TypeMouse == ToolVectorLine)
                g.DrawLine(press.x, cell.x, press.y, cell.y);
            else
                g.DrawChoiseRectangle(press.x, cell.x, press.y, cell.y);
            coordinateLines();
            return;
        case ToolVectorLength:
        case ToolLengthFrequency:
            if (MDown_Left) {
                // Computed from the value at the press, not from the current one. Growing the
                // current value would apply the whole distance again on each move event, and the
                // result would depend on how many events arrived.
                arrows.Scale = GrowUp(Vector_Scale_OnDown, Y, cordy, K);
                DrawPicture(true);
                DrawReadout({ReadoutReal(VectorLengthCaption(), arrows.Scale)});
            } else if (TypeMouse == ToolVectorLength) {
                // With the right button the two tools part: this one sets the minimum speed, while
                // ToolLengthFrequency sets the thinning below.
                arrows.MinValue = GrowUp(Vector_MinValue_OnDown, Y, cordy, K);
                DrawPicture(true);
                DrawReadout({ReadoutReal(kMinimumSpeedCaption, arrows.MinValue)});
            } else {
                arrows.Frequency = ThinningByDrag(Vector_Frequency_OnDown, Y, cordy, K);
                DrawPicture(true);
                DrawReadout({ReadoutInteger(kFrequencyCaption, arrows.Frequency)});
            }
            return;
        case ToolVectorFrequency:
            if (MDown_Left) {
                arrows.Frequency = ThinningByDrag(Vector_Frequency_OnDown, Y, cordy, K);
                DrawPicture(true);
                DrawReadout({ReadoutInteger(kFrequencyCaption, arrows.Frequency)});
            } else {
                // Right of the press point thins more: the axis is mirrored.
                arrows.Frequency_X = ThinningByDrag(Vector_Frequency_X_OnDown, -X, -cordx, K);
                arrows.Frequency_Y = ThinningByDrag(Vector_Frequency_Y_OnDown, Y, cordy, K);
                DrawPicture(true);
                DrawReadout({ReadoutInteger(kFrequencyXCaption, arrows.Frequency_X),
                             ReadoutInteger(kFrequencyYCaption, arrows.Frequency_Y)});
            }
            return;
        case ToolScaleBounds:
            if (MDown_Left) {
                // With the velocity shown the bound stays as it is, but the picture and the
                // readout are still refreshed with the present value.
                if (!velocity) g.MaxValue = DragUpperBound(MaxValue_OnDown, g.MinValue, Y, cordy, K);
                DrawPicture(true);
                DrawReadout({ReadoutReal(kMaxValueCaption, g.MaxValue)});
            } else {
                if (!velocity) g.MinValue = DragLowerBound(MinValue_OnDown, g.MaxValue, Y, cordy, K);
                DrawPicture(true);
                DrawReadout({ReadoutReal(kMinValueCaption, g.MinValue)});
            }
            return;
        case ToolScaleStep:
            if (!MDown_Left) return;
            if (!velocity) g.Scale_Step = GrowDown(Scale_Step_OnDown, Y, cordy, K);
            DrawPicture(true);
            DrawReadout({ReadoutReal(kScaleStepCaption, g.Scale_Step)});
            return;
        case ToolVectorPhase:
        case ToolVectorRegionMove: {
            if (!MDown_Left) return;
            const TCellStep sx = WholeCellStep(X, cordx, view.Coeffitiont);
            const TCellStep sy = WholeCellStep(Y, cordy, view.Coeffitiont);
            if (TypeMouse == ToolVectorPhase) {
                if (sx.Handled) g.Vector.PhaseMove_X = PhaseMoveX(g.Vector.PhaseMove_X, sx.Cells);
                if (sy.Handled) g.Vector.PhaseMove_Y = PhaseMoveY(g.Vector.PhaseMove_Y, sy.Cells);
            } else {
                // Rows count upward: a step down moves the regions down.
                if (sx.Handled) g.Vector.RegionMove_X += sx.Cells;
                if (sy.Handled) g.Vector.RegionMove_Y -= sy.Cells;
            }
            if (sx.Handled || sy.Handled) DrawPicture(true);
            return;
        }
        case ToolGraphRegionMove: {
            const TRegionShift s = GraphRegionShift(X, Y, cordx, cordy, view.Coeffitiont);
            if (!s.Handled) return;
            // The graphs are refreshed for the shift first, then the picture is redrawn, and the
            // region outlines come last because DrawPicture would wipe them.
            RefreshFixGraficRegion(s.rx, s.ry);
            DrawPicture(false);
            DrawAllRegions_Grafic3D();
            DrawAllRegions_Grafic2D();
            return;
        }
        default:
            return;
    }
}

void TForm1::HoverTool(int X, int Y) {
    TGraphSection& g = *GraphSection();
    const TSectionCell cell = PixelToCell(CurrentView(), X, Y);
    // Compared with the cell stored at the end of the previous hover, so moving within one cell
    // redraws nothing, however many events come.
    const bool entered = cell.x != old_PaintBox_x2 || cell.y != old_PaintBox_y2;
    const bool cursorLines = GraphModul().CurrentCoordinateLines();
    const Extended dx = RegionGetdx(0), dy = RegionGetdy(0), dz = RegionGetdz(0);
    if (entered && (TypeMouse == ToolColumnSection || TypeMouse == ToolRowSection)) {
        if (!cursorLines) DrawPicture(false);
        if (TypeMouse == ToolColumnSection)
            g.DrawVerticalLine(cell.x, cell.y, dx, dy, dz);
        else
            g.DrawHorisontalLine(cell.x, cell.y, dx, dy, dz);
        PaintBox1->update();
    }
    if (cursorLines && entered) {
        DrawPicture(false);
        g.DrawCoordinateLines(cell.x, cell.y);
        PaintBox1->update();
    }
    // Stored last, after the comparison above has used the old cell. DragTool reads the pair too.
    old_PaintBox_x2 = cell.x;
    old_PaintBox_y2 = cell.y;
}

// ---------------------------------------------------------------- release

void TForm1::PaintBox1MouseUp(Qt::MouseButton Button, int X, int Y) {
    if (!Loaded() || !GraphSection()) return;
    // A release without a press of ours (the press was refused) commits nothing.
    const bool pressed = mdown;
    mdown = false;
    MDown_Left = false;
    MDown_Right = false;
    if (!pressed) return;
    if (Button == Qt::LeftButton) {
        ReleaseTool(X, Y);
        return;
    }
    if (Button != Qt::RightButton) return;
    // These tools changed a setting under the right button during the drag, so the release only
    // has to save it. The redraw takes the readout off the picture.
    switch (TypeMouse) {
        case ToolVectorLength:
        case ToolVectorFrequency:
        case ToolLengthFrequency:
        case ToolScaleBounds:
            GraphSection()->SaveParameters();
            DrawPicture(false);
            break;
    }
    // A click without movement: the drawing parameters of the shown quantity,
    // through the menu item's command (nothing while it is not offered).
    if (X == cordx && Y == cordy)
        if (QAction* item = MenuItem("N9"); item && item->isEnabled()) item->trigger();
}

// Commits what the left drag prepared, using the press point and the release point as two corners
// in cells. The corners are not sorted here, so p may lie to the right of or below c.
void TForm1::ReleaseTool(int X, int Y) {
    TGraphSection& g = *GraphSection();
    const TSectionView view = CurrentView();
    TSectionCell p = PixelToCell(view, cordx, cordy);
    TSectionCell c = PixelToCell(view, X, Y);
    // Taken from raw pixels before any clamping, so a real drag still counts as one when both of
    // its ends are moved to the same edge cell.
    const bool moved = MovedOneCell(X, Y, cordx, cordy, view.Coeffitiont);
    const int Sectn = g.Section, SectnNum = g.SectionNum;
    int NumNewForm = 0;
    // Tools outside this test keep their raw cells; the column and row tools check the bounds
    // themselves.
    if (IsGraphOrProbeTool(TypeMouse)) {
        // Every corner inside the section, whichever side the release lies on.
        p = ClampCell(view, p);
        c = ClampCell(view, c);
    }
    switch (TypeMouse) {
        case ToolPolyline:
            // A plain click, or a line with no length, leaves the present coordinate line in
            // place.
            if (moved && g.LengthCoordDifSection > 0) {
                GraphModul().SetCoordinateLine(p.x, c.x, p.y, c.y);
                FullRedraw();
            }
            return;
        case ToolColumnSection:
        case ToolRowSection: {
            const bool column = TypeMouse == ToolColumnSection;
            // The release must be in the pressed column, or the pressed row for the row tool;
            // moving along it does no harm. Leaving it cancels the opening of the section.
            if (column ? p.x != c.x : p.y != c.y) return;
            // A click beside the section names no section to show.
            if (column ? (p.x < 1 || p.x > g.NumX) : (p.y < 1 || p.y > g.NumY)) return;
            int target = 0;
            // The section that crosses the shown one along the clicked column or row, by the same
            // rule as in DragTool. Clicking column 14 of a Z section gives target 8 with number
            // 14; clicking row 5 of a Y section gives target 10 with number 5.
            if (column)
                target = g.Section == kSectionX                               ? kSectionY
                         : (g.Section == kSectionY || g.Section == kSectionZ) ? kSectionX
                                                                              : 0;
            else
                target = (g.Section == kSectionX || g.Section == kSectionY) ? kSectionZ
                         : g.Section == kSectionZ                           ? kSectionY
                                                                            : 0;
            // A section that is not across X, Y or Z has no target, and the click is ignored.
            if (target == 0) return;
            // Has to run before the field and NewSection change, while the section being left is
            // still the current one.
            RememberSection();
            SectionEdit(target)->setText(QString::number(column ? p.x : p.y));
            g.NewSection = target;
            DrawPicture(true);
            return;
        }
        case ToolVectorLength:
        case ToolVectorFrequency:
        case ToolLengthFrequency:
        case ToolScaleBounds:
        case ToolScaleStep:
            // The drag has already applied the values, so only saving is left. The redraw removes
            // the readout.
            g.SaveParameters();
            DrawPicture(false);
            return;
        case ToolZoomFrame:
            if (!moved) return;
            ZoomToCellRange(p.x, c.x, p.y, c.y);
            FullRedraw();
            return;
        case ToolVectorLine:
        case ToolVectorRectangle:
            if (!moved) return;
            // The last argument is the shape of the region, 1 for a line and 2 for a rectangle.
            g.AddVectorRegion(p.x, c.x, p.y, c.y, TypeMouse == ToolVectorLine ? 1 : 2);
            FullRedraw();
            return;
        case ToolLineGraph:
            if (moved) AddForm_Grafic2D(p.x, p.y, c.x, c.y, Sectn, SectnNum, TypeDrawVaiable, true, NumNewForm);
            return;
        case ToolSurfaceGraph:
            // A surface needs an extent both ways. The test uses clamped cells: with NumX at 100,
            // a drag from column 120 to 140 ends as 100 and 100, and no window is opened.
            if (moved && p.x != c.x && p.y != c.y)
                AddForm_Grafic3D(p.x, p.y, c.x, c.y, Sectn, SectnNum, TypeDrawVaiable, true, NumNewForm);
            return;
        case ToolSaveFrame:
            if (!moved) return;
            // Saved sections are cut only across Z: a frame elsewhere would
            // be applied to a section it was not drawn on.
            if (Sectn != kSectionZ) {
                platform::ShowMessage(kFrameOnlyOnZ);
                return;
            }
            SetSaveRectangle(p.x, c.x, p.y, c.y);
            return;
        case ToolProbe:
            // The probe tools do not ask for movement. A click gives equal corners, so a single
            // cell can be probed as well as a rectangle.
            AddPointGraficForm(p.x, p.y, c.x, c.y, Sectn, SectnNum, TypeDrawVaiable, true, NumNewForm);
            return;
        case ToolProbeThree:
            AddPointThreeGraficForm(p.x, p.y, c.x, c.y, Sectn, SectnNum, true, NumNewForm);
            return;
        case ToolProbeFour:
            AddPointFourGraficForm(p.x, p.y, c.x, c.y, Sectn, SectnNum, true, NumNewForm);
            return;
        case ToolProbePhase:
            AddPointPhaseGrafic(p.x, p.y, c.x, c.y, Sectn, SectnNum);
            return;
        case ToolProbeHistogram:
            AddPointHistogramForm(p.x, p.y, c.x, c.y, Sectn, SectnNum, TypeDrawVaiable, true, NumNewForm);
            return;
        case ToolStretchScale:
            if (!moved) return;
            g.SetMinMaxValueRectangle(p.x, c.x, p.y, c.y);
            FullRedraw();
            g.SaveParameters();
            return;
        default:
            return;
    }
}

void TForm1::FillScanLines(std::vector<std::string>& lines, const TScannedCell& cell) const {
    FillScanerLines(lines, cell, TypeDrawTemperature(), TypeDrawPressure());
}

void TForm1::ScanCell(int column, int row) {
    IScanerForm* form = Forms.ScanerForm;
    const TGraphSection* g = GraphSection();
    // Scanning needs both the scanner form and a section; without either one the press has no
    // effect.
    if (!form || !g) return;
    TScannedCell cell = ScannedValues(*g, column, row);
    // The indices in the region are worked out only for a cell inside the section, as a column and
    // row beside it match no cell.
    if (cell.Inside) ScannedIndices(g->Section, g->SectionNum, column, row, cell.x, cell.y, cell.z);
    // The form's present lines are read, filled in and written back, so FillScanLines works on the
    // text already there and does not build it anew.
    std::vector<std::string> lines = form->Lines();
    FillScanLines(lines, cell);
    form->SetLines(lines);
    // A form already on screen only takes the focus, so scanning further cells does not move it
    // from where the user put it.
    if (form->Shown()) {
        form->FocusForm();
    } else {
        // The placement rule moves it beside the window as it shows (SetForms).
        const QPoint origin = mapToGlobal(QPoint(0, 0));
        // To the right of ToolBar3 and Panel1 and 60 pixels under ToolBar1. With the window's
        // origin at (100, 50), widths of 40 and 200 and a height of 30 the point is (340, 140).
        form->ShowAt(origin.x() + ToolBar3->width() + Panel1->width(), origin.y() + ToolBar1->height() + 60);
    }
}

}  // namespace solver
