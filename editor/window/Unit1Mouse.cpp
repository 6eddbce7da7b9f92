// The mouse tools on the section picture: the press, the moves with their
// previews and the status panels, and the release that commits a shape,
// fills, sets the section or the zoom. The arithmetic is EditView's, the
// painting TCellPainter's; here mouse events become their calls and the
// renderer's previews.
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <cmath>

#include "editor/window/Unit1.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StatusBar.h"
#include "solver/control/CellScanner.h"

namespace editor {

namespace {

// The mouse over the section picture goes to the window's handlers.
class TPictureMouse : public QObject {
public:
    // The window is passed to QObject as parent, so Qt deletes this filter together with the
    // window and the reference kept here cannot outlive it.
    explicit TPictureMouse(TForm1& form) : QObject(&form), form_(form) {}

protected:
    // Returning true ends the event here, so the picture box never handles these mouse events
    // itself. Whatever is not listed, painting and resizing among it, returns false and goes on as
    // usual.
    bool eventFilter(QObject*, QEvent* event) override {
        // A lambda rather than a value, because the cast holds only for mouse events: it runs
        // inside the cases below, after the type is known. The position is relative to the watched
        // box, rounded to whole pixels.
        const auto point = [event] { return static_cast<QMouseEvent*>(event)->position().toPoint(); };
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            // Qt sends the second press of a quick pair as a double click in place of a press.
            // Without this case its release would find no gesture, and the second of two fast
            // clicks would be lost.
            case QEvent::MouseButtonDblClick:
                form_.PaintBox1MouseDown(static_cast<QMouseEvent*>(event)->button(), point().x(), point().y());
                return true;
            // While a button is held Qt keeps sending moves to the box where it went down, so X
            // and Y can lie outside the box. Moves with no button held arrive only if the box has
            // mouse tracking on, and the hover previews depend on them.
            case QEvent::MouseMove:
                form_.PaintBox1MouseMove(point().x(), point().y());
                return true;
            case QEvent::MouseButtonRelease:
                form_.PaintBox1MouseUp(static_cast<QMouseEvent*>(event)->button(), point().x(), point().y());
                return true;
            default:
                return false;
        }
    }

private:
    TForm1& form_;
};

// Anything that is neither left nor right counts as Middle, extra side buttons included.
TMouseButton ButtonOf(Qt::MouseButton b) {
    return b == Qt::LeftButton ? TMouseButton::Left : b == Qt::RightButton ? TMouseButton::Right : TMouseButton::Middle;
}

// The drawing types whose settings belong to the scalar form; N40Click asks this after it has
// dealt with type 1, the vectors.
bool IsScalarPicture(int type) {
    return type == 2 || type == 3 || type == 4 || type == 6 || type == 7 || type == 25;
}

}  // namespace

// The bare new leaves nothing to free by hand: the filter is a child of the window.
void TForm1::BuildPictureMouse() { PaintBox1->installEventFilter(new TPictureMouse(*this)); }

// Gives a copy of the renderer's view. Changing the copy moves nothing on screen, so the drag and
// zoom tools compute on it and then write the results back to GraphSection themselves.
TEditView TForm1::CurrentView() const {
    const TGraphSection& g = *GraphSection;
    return {g.Coeffitiont, g.DrawX, g.DrawY, g.NumX, g.NumY};
}

// ---------------------------------------------------------------- press

void TForm1::PaintBox1MouseDown(Qt::MouseButton Button, int X, int Y) {
    if (!Loaded()) return;
    const TMouseButton button = ButtonOf(Button);
    // Recorded for every button before the left-only return, since a right drag also has previews
    // and a commit, and both start from the press point kept in Gesture.
    Gesture.Press(button, X, Y);
    if (button != TMouseButton::Left) return;
    try {
        // The interval matters only outside depth mode. It is read before the tool runs, so a bad
        // number there stops the press before anything is painted.
        if (!TypeRegionEditingGlub()) ReadPressInterval();
        const TSectionCell c = EditPixelToCell(CurrentView(), X, Y);
        switch (TypeMouse) {
            case 14:
                ScanCell(c);
                break;
            case 117:
            case 304: {
                const int section = GraphSection->Section;
                // Only the three axis sections have a number field to page through; for any other
                // the press leaves Paging as it was.
                if (section < kSectionX || section > kSectionZ) break;
                const int onDown = FieldInteger(section - kSectionX + 1);
                const int max = section == kSectionX ? GetNx() : section == kSectionY ? GetNy() : GetNz();
                Paging = StartPaging(onDown, max, PaintBox1->height(), Y);
                // Tool 304 marks an interval by paging: the section shown at the press is one end,
                // and the release stores the section reached as the other.
                if (TypeMouse == 304) IntervalBoundary1 = onDown;
                break;
            }
            case 116:
                // The view at the press is kept because each move computes the zoom anew from it.
                // Working from the current view would add every step to the ones before.
                DrawX_OnDown = GraphSection->DrawX;
                DrawY_OnDown = GraphSection->DrawY;
                Coeffitiont_OnDown = GraphSection->Coeffitiont;
                break;
            case 215:
                // The depth field is evaluated before BeginCommand runs, so a bad number raises
                // before a command is begun.
                BeginCommand(FieldInteger(4)).StartPenStroke(c.x, c.y);
                // The first cell is shown at once only when cell types are edited. With conditions
                // the stroke has begun too, but nothing is drawn until the pen moves.
                if (TypeEdit == 33) {
                    GraphSection->DrawCell(c.x, c.y);
                    PaintBox1->update();
                }
                break;
            case 239:
            case 303: {
                // Filling happens on the press and only for cell types. For conditions the same
                // two tools wait for the release, which calls EditConditions.
                if (TypeEdit != 33) break;
                TCellPainter& p = BeginCommand(FieldInteger(4));
                // The text of the combo box chooses the kind of fill, so renaming that item would
                // silently switch every fill to the plain contour.
                const bool fixing = ComboBox1->currentText() == QStringLiteral("Fix");
                if (TypeMouse == 239)
                    fixing ? p.FillFixedContour2D(c.x, c.y) : p.FillContour2D(c.x, c.y);
                else
                    fixing ? p.FillFixedContour3D(c.x, c.y) : p.FillContour3D(c.x, c.y);
                FullRedraw();
                break;
            }
            case 123:
                // The press is told whether its cell lies in the section. When it answers true the
                // sequence is complete: the corners it has stored give the interval, and this last
                // cell gives the section.
                if (IntervalClicks.Press(EditCellInSection(CurrentView(), c)))
                    SetIntervalAndSection(IntervalClicks.StIntvl_x1, IntervalClicks.StIntvl_x2,
                                          IntervalClicks.StIntvl_y1, IntervalClicks.StIntvl_y2, c.x, c.y);
                break;
            case 301:
                Conus.Press();
                break;
            case 302:
                Piramida.Press();
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        // A press stopped by a bad field ends its gesture.
        Gesture.End();
        platform::ShowException(e);
    }
}

// Both editing modes share one pair of bounds but have their own fields: 6 and 7 for cell types
// (33), 8 and 9 for conditions (34). In any other mode the bounds stay as they were.
void TForm1::ReadPressInterval() {
    if (TypeEdit == 33)
        ReadIntervalBounds(platform::Text(Edit(6)), platform::Text(Edit(7)), IntervalBoundary1, IntervalBoundary2);
    if (TypeEdit == 34)
        ReadIntervalBounds(platform::Text(Edit(8)), platform::Text(Edit(9)), IntervalBoundary1, IntervalBoundary2);
}

// ---------------------------------------------------------------- cell inspector

void TForm1::ScanCell(TSectionCell c) {
    solver::IScanerForm* form = forms_.ScanerForm;
    if (!form) return;
    solver::TScannedCell cell = solver::ScannedValues(*GraphSection, c.x, c.y);
    TRegionPoint r;
    // Only a cell inside the section has a place in the region. For one outside, r stays at its
    // default, and FillScanerLines returns before using it.
    if (cell.Inside) {
        r = BeginCommand(1).SectionToRegion(c.x, c.y);
        cell.x = r.x, cell.y = r.y, cell.z = r.z;
    }
    // The form's present lines are taken, altered and put back, so a line that no filler touches
    // keeps its text.
    std::vector<std::string> lines = form->Lines();
    FillScanerLines(lines, cell, r);
    form->SetLines(lines);
    // A click outside the section still refreshes an open form's lines, but neither opens the form
    // nor brings it to the front.
    if (!cell.Inside) return;
    if (form->Shown()) {
        form->FocusForm();
    } else {
        // The placement rule moves it beside the window as it shows (SetForms).
        const QPoint origin = mapToGlobal(QPoint(0, 0));
        form->ShowAt(origin.x() + ToolBar2->width() + Panel1->width(), origin.y() + ToolBar1->height() + 60);
    }
}

// The solver's filler writes the common lines; this adds the one line that needs the region's own
// conditions. The qualified call is needed, as the plain name would find this method.
void TForm1::FillScanerLines(std::vector<std::string>& lines, const solver::TScannedCell& cell, TRegionPoint r) {
    solver::FillScanerLines(lines, cell, TypeDrawTemperature(), TypeDrawPressure());
    if (!cell.Inside) return;
    // A thermal wall tells its heat exchange coefficient.
    if (cell.TypeCell == 5 && Region->DifferAlfa && Region->NumThermalWallCond > 0 &&
        Painter().InRegion(r.x, r.y, r.z)) {
        // Index 11 is the twelfth line. The list only ever grows here, so longer text from the
        // solver's filler is not cut.
        if (lines.size() < 12) lines.resize(12);
        const int n = Region->Pole.NumberCondition(r.x, r.y, r.z);
        if (n >= 0 && n < static_cast<int>(Region->ThermalWallConditions.size())) {
            const Extended alfa = Region->ThermalWallConditions[static_cast<std::size_t>(n)].alfa;
            // A negative coefficient is the mark for one that is computed, so it is told in words
            // and not as a number.
            lines[11] = alfa < 0 ? "Alfa вычисляется" : "Alfa=" + platform::FloatToStr(alfa);
        }
    }
}

// ---------------------------------------------------------------- moves

void TForm1::PaintBox1MouseMove(int X, int Y) {
    if (!Loaded()) return;
    TGraphSection& g = *GraphSection;
    const Extended dx = Region->dx, dy = Region->dy, dz = Region->dz;
    // update() only schedules a paint, so a preview drawn after this call in the same handler
    // appears together with the fresh picture. Redrawing first is what wipes the previous preview.
    const auto repaint = [&] {
        g.DrawPicture(false);
        PaintBox1->update();
    };
    const auto coordinateLines = [&](TSectionCell c) {
        if (g.CurrentCoordinateLines) g.DrawCoordinateLines(c.x, c.y, dx, dy, dz);
    };
    TSectionCell current;
    try {
        // Taken once per move: all the cells below are worked out with the view as it was when the
        // move arrived, even if a tool then shifts or zooms the picture.
        const TEditView v = CurrentView();
        if (Gesture.mdown) {
            const TSectionCell c1 = EditPixelToCell(v, Gesture.cordx, Gesture.cordy);
            const TSectionCell c2 = EditPixelToCell(v, X, Y);
            const bool moved = EditMoved(v, X, Y, Gesture.cordx, Gesture.cordy);
            const int i1 = c1.x, j1 = c1.y, i2 = c2.x, j2 = c2.y;
            const bool right = Gesture.MDown_Right;
            // A band from the press cell to the current one, once moved.
            const auto band = [&](auto&& draw) {
                // Nothing is redrawn until the pointer has moved, so a plain click does not
                // flicker. The order matters: the picture wipes the old band, then come the new
                // band and the coordinate lines over it. A draw that returns early leaves just the
                // picture and the lines.
                if (!moved) return;
                repaint();
                draw();
                coordinateLines(c2);
            };
            current = c2;
            switch (TypeMouse) {
                case 215: {
                    // Within one cell nothing is drawn and the start point stays, so slow movement
                    // adds up until the pointer enters another cell.
                    if (c1 == c2) break;
                    TCellPainter& p = Painter();
                    // A fast pointer skips cells. From (5,5) to (7,5) the difference is 2, a jump,
                    // and the depth field is read; from (5,5) to (6,6) both differences are 1, so
                    // 1 is passed and the field is not read.
                    const bool jump = std::abs(i1 - i2) >= 2 || std::abs(j1 - j2) >= 2;
                    const TPenMove m = p.PenMove(i1, j1, i2, j2, jump ? FieldInteger(4) : 1);
                    if (m == TPenMove::Line) {
                        // The size label is switched off for this piece of the stroke and then put
                        // back, as the user's setting must hold for the other tools.
                        const bool sizeText = g.SizeText;
                        g.SizeText = false;
                        g.DrawLine(i1, i2, j1, j2, dx, dy, dz);
                        g.SizeText = sizeText;
                    } else if (m == TPenMove::Cell) {
                        g.DrawCell(i2, j2);
                    }
                    PaintBox1->update();
                    // The end of this piece becomes the start of the next one. The gesture's press
                    // point is therefore no longer where the stroke began, and the release sees
                    // only the last stretch.
                    Gesture.cordx = X;
                    Gesture.cordy = Y;
                    break;
                }
                case 14:
                    band([&] {
                        // Returning here leaves only the drawing lambda; band has already
                        // repainted. The remembered cell is that of the last hover, normally the
                        // one pressed, so coming back to it shows no line.
                        if (!EditCellInSection(v, c1) || !EditCellInSection(v, c2) ||
                            c2 == TSectionCell{old_PaintBox_x2, old_PaintBox_y2})
                            return;
                        if (right)
                            g.DrawSmallRectangle(i1, i2, j1, j2, dx, dy, dz, true);
                        else
                            g.DrawSmallLine(i1, i2, j1, j2, dx, dy, dz);
                    });
                    break;
                case 15: {
                    // While the picture itself is dragged or zoomed no cell is being pointed at,
                    // so the status panels are worked out from an empty cell. The other view tools
                    // below do the same.
                    current = {};
                    TEditView moving = v;
                    // DragView works on a copy, and the renderer gets the new offsets only when it
                    // reports a change, which spares a redraw for movement that shifts nothing.
                    if (DragView(moving, X, Y, Gesture.cordx, Gesture.cordy)) {
                        g.DrawX = moving.DrawX;
                        g.DrawY = moving.DrawY;
                        repaint();
                    }
                    break;
                }
                case 116: {
                    current = {};
                    const TEditView atPress{Coeffitiont_OnDown, DrawX_OnDown, DrawY_OnDown, g.NumX, g.NumY};
                    const TZoomDragResult z = EditZoomDrag(atPress, Y, Gesture.cordx, Gesture.cordy);
                    g.SetZoomStep(static_cast<int>(z.Coeffitiont));
                    g.DrawX = z.DrawX;
                    g.DrawY = z.DrawY;
                    // Shows the scale the renderer holds after SetZoomStep, not the value asked
                    // for, which was cut to a whole step.
                    StatusBar1->SetPanelText(6, platform::FloatToStr(g.Coeffitiont));
                    DrawPicture(true);
                    break;
                }
                case 117:
                case 304: {
                    current = {};
                    const int section = g.Section;
                    if (section < kSectionX || section > kSectionZ) break;
                    // The section follows from the state saved at the press and the pointer's
                    // height now. It is written to the section's own field, which is also where
                    // the release of tool 304 reads the interval's second end.
                    const int s = PageSection(Paging, PaintBox1->height(), Y);
                    Edit(section - kSectionX + 1)->setText(QString::number(s));
                    g.NewSection = section;
                    DrawPicture(true);
                    break;
                }
                case 118:
                    band([&] {
                        if (c2 != TSectionCell{old_PaintBox_x2, old_PaintBox_y2})
                            g.DrawSmallRectangle(i1, i2, j1, j2, dx, dy, dz, false);
                    });
                    break;
                case 122:
                    band([&] { g.DrawSetIntervalLines1(i1, i2, j1, j2, dx, dy, dz); });
                    break;
                case 123:
                    // Only the dragging phase shows this band. Phases 0 and 2 have their previews
                    // further down, where no button is held.
                    if (IntervalClicks.Phase_SetInterval == 1)
                        band([&] { g.DrawSetIntervalLines1(i1, i2, j1, j2, dx, dy, dz); });
                    break;
                case 16:
                    band([&] { g.DrawLine(i1, i2, j1, j2, dx, dy, dz); });
                    break;
                case 17:
                case 35:
                case 37:
                case 38:
                    band([&] { g.DrawCircle(i1, i2, j1, j2, false, dx, dy, dz); });
                    break;
                case 301:
                    band([&] {
                        // In the second drag the first circle is already fixed but the repaint has
                        // wiped it, so it is drawn again from the stored corners. The pyramid's
                        // base below is treated alike.
                        if (Conus.Phase == 2)
                            g.DrawCircle(ConusCirclex1, ConusCirclex2, ConusCircley1, ConusCircley2, false, dx, dy, dz);
                        g.DrawCircle(i1, i2, j1, j2, false, dx, dy, dz);
                    });
                    break;
                case 18:
                case 36:
                    band([&] { g.DrawRectangle(i1, i2, j1, j2, dx, dy, dz); });
                    break;
                case 302:
                    band([&] {
                        if (Piramida.Phase == 2)
                            g.DrawRectangle(Piramidafx1, Piramidafx2, Piramidafy1, Piramidafy2, dx, dy, dz);
                        g.DrawRectangle(i1, i2, j1, j2, dx, dy, dz);
                    });
                    break;
                case 19:
                case 124:
                    band([&] { g.DrawChoiseRectangle(i1, i2, j1, j2, dx, dy, dz); });
                    break;
                case 220:
                case 221:
                    // The band of whole columns (220) or rows (221).
                    band([&] {
                        const bool columns = TypeMouse == 220;
                        // The free direction is stretched over the whole section. In a section of
                        // 40 by 20 cells, dragging from column 3 to column 5 with tool 220 gives
                        // columns 3 to 5 and rows 1 to 20, wherever the pointer is vertically.
                        const int a1 = columns ? i1 : 1, a2 = columns ? i2 : g.NumX;
                        const int b1 = columns ? 1 : j1, b2 = columns ? g.NumY : j2;
                        if (right)
                            g.DrawChoiseRectangle(a1, a2, b1, b2, dx, dy, dz);
                        else
                            g.DrawRectangle(a1, a2, b1, b2, dx, dy, dz);
                    });
                    break;
                default:
                    // Modes not listed here are offered to the variant's own tools, which answer
                    // whether they drew something that must be shown.
                    if (MoveVariantTool({X, Y, c1, c2, moved, right})) PaintBox1->update();
                    break;
            }
        } else {
            current = EditPixelToCell(v, X, Y);
        }
        const TStatusCoordinates s = StatusCoordinates(g.Section, g.SectionNum, current, GetNx(), GetNy(), GetNz(),
                                                       TypeDimmensionTask() == 2);
        StatusBar1->SetPanelText(7, s.x);
        StatusBar1->SetPanelText(8, s.y);
        StatusBar1->SetPanelText(9, s.z);
        PaintBox1->setAccessibleDescription(platform::ToQ(PointerCellText(s)));
        // What follows is for free movement only. During a drag neither the hover previews nor the
        // remembered cell are touched.
        if (Gesture.mdown) return;
        // Hover previews depend on the cell, not the pixel, so movement within one cell costs no
        // redraw.
        const bool changed = current != TSectionCell{old_PaintBox_x2, old_PaintBox_y2};
        if (g.CurrentCoordinateLines && changed) {
            repaint();
            coordinateLines(current);
        }
        // Hover previews; the coordinate lines have repainted already.
        const auto hover = [&](auto&& draw) {
            if (!changed) return;
            if (!g.CurrentCoordinateLines) repaint();
            draw();
            PaintBox1->update();
        };
        // Before its first press tool 123 looks just like tool 122, so they share the preview.
        if (TypeMouse == 122 || (TypeMouse == 123 && IntervalClicks.Phase_SetInterval == 0))
            hover([&] { g.DrawSetIntervalLines(current.x, current.y); });
        if (TypeMouse == 220) hover([&] { g.DrawBoundaryVerticalLine(current.x, current.y, dx, dy, dz); });
        if (TypeMouse == 221) hover([&] { g.DrawBoundaryHorisontalLine(current.x, current.y, dx, dy, dz); });
        HoverVariantTool(current, changed);
        // Phase 2 lies between the released rectangle and the press that closes the sequence: the
        // stored corners are shown together with lines through the cell under the pointer.
        if (TypeMouse == 123 && IntervalClicks.Phase_SetInterval == 2 && EditMoved(v, X, Y, Gesture.cordx, Gesture.cordy)) {
            if (!g.CurrentCoordinateLines) repaint();
            const TIntervalByClicks& t = IntervalClicks;
            g.DrawSetIntervalLines2(t.StIntvl_x1, t.StIntvl_x2, t.StIntvl_y1, t.StIntvl_y2, current.x, current.y, dx,
                                    dy, dz);
            coordinateLines(current);
            PaintBox1->update();
        }
        // Reached only with no button down, so through a whole drag these hold the last hovered
        // cell. Tools 14 and 118 compare against it.
        old_PaintBox_x2 = current.x;
        old_PaintBox_y2 = current.y;
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
}

// ---------------------------------------------------------------- release

void TForm1::PaintBox1MouseUp(Qt::MouseButton Button, int X, int Y) {
    if (!Loaded()) return;
    // Every release ends the gesture, wherever it happens; a gesture that
    // its press ended has nothing to release.
    const bool wasDown = Gesture.mdown;
    // Copied before End, so that the commit does not depend on what End leaves in the gesture.
    const int cordx = Gesture.cordx, cordy = Gesture.cordy;
    // Ended before any work is done: a commit may open a dialog or fail, and mouse moves arriving
    // then must count as hovering, not as a drag still going on.
    Gesture.End();
    if (!wasDown) return;
    // A release that commits nothing takes its rubber band away.
    if (!ReleaseCommits(X, Y)) {
        DrawPicture(false);
        return;
    }
    const TEditView v = CurrentView();
    const TSectionCell c1 = EditPixelToCell(v, cordx, cordy), c2 = EditPixelToCell(v, X, Y);
    const int i1 = c1.x, j1 = c1.y, i2 = c2.x, j2 = c2.y;
    const bool moved = EditMoved(v, X, Y, cordx, cordy);
    // Most tools serve both modes and branch on these two. In any other mode such a tool's release
    // changes nothing in the region.
    const bool types = TypeEdit == 33, conditions = TypeEdit == 34;
    const int NumX = GraphSection->NumX, NumY = GraphSection->NumY;
    // A commit of cell types: the command, the 3-D view, every section anew.
    const auto commit = [&](auto&& paint, bool refresh3D = true) {
        // If painting raises, the refreshes are skipped and the message comes from the catch at
        // the end.
        paint();
        if (refresh3D) Refresh3DView();
        FullRedraw();
    };
    // The shape's band goes whether a condition was given or not (a dialog
    // closed, cells that hold none).
    const auto editConditions = [&] {
        EditConditions(X, Y, i1, i2, j1, j2);
        DrawPicture(false);
    };
    try {
        if (Button == Qt::RightButton) {
            // A right click that has not moved by a single pixel opens the picture's settings;
            // moved below is the view's own, separate test.
            if (X == cordx && Y == cordy) N40Click();
            // The line is the only tool that a right drag commits: the cells are painted across
            // the section, not along it.
            if (TypeMouse != 16 || !moved) return;
            if (conditions) {
                editConditions();
                return;
            }
            if (!types) return;
            TEditContext ctx = EditContext(FieldInteger(4));
            // Outside depth mode the bounds are read again from fields 6 and 7, so numbers typed
            // since the press count. That is why the context is built by hand and given to Begin.
            if (!ctx.DepthMode) {
                ctx.IntervalBoundary1 = FieldInteger(6);
                ctx.IntervalBoundary2 = FieldInteger(7);
            }
            Painter().Begin(ctx);
            commit([&] { Painter().CommitLine3DAcross(i1, i2, j1, j2); });
            return;
        }
        if (Button != Qt::LeftButton) return;
        switch (TypeMouse) {
            case 215:
                if (types) {
                    // Read outside the lambda so that a bad number raises before the command is
                    // begun. The other shapes follow the same order.
                    const int depth = FieldInteger(4);
                    commit([&] { BeginCommand(depth).CommitPenStroke(depth); });
                } else if (conditions) {
                    editConditions();
                }
                break;
            case 239:
            case 303:
                // Cell types were already filled on the press; committing here as well would fill
                // twice.
                if (conditions) editConditions();
                break;
            case 16:
                if (!moved) break;
                if (types) {
                    const int depth = FieldInteger(4);
                    commit([&] { BeginCommand(depth).CommitLine(i1, i2, j1, j2, depth); });
                } else if (conditions) {
                    editConditions();
                }
                break;
            case 124:
                // A drag that stays in one cell asks for statistics at a point, provided the cell
                // is in the section; anything larger becomes a volume. The point needs region
                // indices, which come from the section and its number.
                if (c1 == c2) {
                    if (!EditCellInSection(v, c1)) break;
                    int x = 0, y = 0, z = 0;
                    solver::ScannedIndices(GraphSection->Section, GraphSection->SectionNum, i1, j1, x, y, z);
                    AddPointStatistic(x, y, z);
                } else {
                    AddStatisticVolume(i1, i2, j1, j2);
                }
                break;
            case 220:
            case 221:
                if (types) {
                    const int depth = FieldInteger(4);
                    const bool vertical = TypeMouse == 220;
                    // A band one cell wide is committed as a line. With tool 220, pressing and
                    // releasing in column 7 of a section 20 rows high gives a1 = a2 = 7 and rows 1
                    // to 20; columns 7 to 9 would go as a filled rectangle.
                    const bool line = vertical ? i1 == i2 : j1 == j2;
                    const int a1 = vertical ? i1 : 1, a2 = vertical ? i2 : NumX;
                    const int b1 = vertical ? 1 : j1, b2 = vertical ? NumY : j2;
                    commit([&] {
                        if (line) {
                            BeginCommand(depth).CommitLine(a1, a2, b1, b2, depth);
                        } else {
                            // The box lives only as long as this lambda, so it is gone before the
                            // views are refreshed. The painter gets a bare pointer and must not
                            // keep it.
                            const std::unique_ptr<TFillProgress> progress = NewFillProgressBox(*this);
                            BeginCommand(depth).CommitRectangle(a1, a2, b1, b2, depth, true, progress.get());
                        }
                    });
                } else if (conditions) {
                    editConditions();
                }
                break;
            case 304: {
                const int section = GraphSection->Section;
                if (section < kSectionX || section > kSectionZ) break;
                IntervalBoundary2 = FieldInteger(section - kSectionX + 1);
                // Paging can go either way: pressed at section 12 and released at 5, the ends
                // arrive as 12 and 5 and are stored as 5 and 12.
                if (IntervalBoundary1 > IntervalBoundary2) std::swap(IntervalBoundary1, IntervalBoundary2);
                // The fields must agree with the bounds, because the next press outside depth mode
                // reads the bounds back from them when cell types are edited.
                Edit(6)->setText(QString::number(IntervalBoundary1));
                Edit(7)->setText(QString::number(IntervalBoundary2));
                break;
            }
            case 122:
                if (moved) SetSectionAndDepth(i1, i2, j1, j2);
                break;
            case 17:
            case 35:
            case 18:
            case 36:
                if (!moved) break;
                if (types) {
                    const int depth = FieldInteger(4);
                    // Tools 35 and 36 are the filled forms of the circle 17 and the rectangle 18.
                    const bool filled = TypeMouse == 35 || TypeMouse == 36;
                    commit([&] {
                        TCellPainter& p = BeginCommand(depth);
                        if (TypeMouse == 17 || TypeMouse == 35) {
                            p.CommitCircle(i1, i2, j1, j2, depth, filled);
                        } else {
                            const std::unique_ptr<TFillProgress> progress = NewFillProgressBox(*this);
                            p.CommitRectangle(i1, i2, j1, j2, depth, filled, progress.get());
                        }
                    });
                } else if (conditions) {
                    editConditions();
                }
                break;
            case 19:
                if (moved) SelectionRelease(X, Y, i1, i2, j1, j2);
                break;
            case 37:
            case 38:
                if (!moved) break;
                (void)FieldInteger(4);
                // The depth field has just been read for its check alone: a bad number stops the
                // release, but the value is dropped and the sphere's command begins with 1.
                if (types)
                    commit([&] { BeginCommand(1).CommitSphere(i1, i2, j1, j2, TypeMouse == 38); });
                else if (conditions)
                    editConditions();
                break;
            case 123:
                // Called even if the pointer has not moved; whether the drag counts is left to
                // IntervalClicks, which keeps the phase.
                IntervalClicks.Release(i1, i2, j1, j2);
                break;
            case 302:
            case 301: {
                if (!moved) break;
                const bool cone = TypeMouse == 301;
                TTwoShapePhase& phase = cone ? Conus : Piramida;
                // The body takes two drags. The first only stores its circle or rectangle and
                // commits nothing; the second supplies the other one and finishes the body.
                if (phase.Phase == 1) {
                    if (cone) {
                        Conusx1 = i1, Conusy1 = j1, Conusradius1 = ShapeRadius(i1, i2, j1, j2);
                        // The corners are kept beside the centre and radius because the preview of
                        // the second drag draws the first circle from them.
                        ConusCirclex1 = i1, ConusCircley1 = j1, ConusCirclex2 = i2, ConusCircley2 = j2;
                    } else {
                        Piramidafx1 = i1, Piramidafy1 = j1, Piramidafx2 = i2, Piramidafy2 = j2;
                    }
                    break;
                }
                if (phase.Phase != 2) break;
                if (cone)
                    Conusx2 = i1, Conusy2 = j1, Conusradius2 = ShapeRadius(i1, i2, j1, j2);
                else
                    Piramidasx1 = i1, Piramidasy1 = j1, Piramidasx2 = i2, Piramidasy2 = j2;
                // The sequence is closed before the commit, so a dialog that is cancelled or a
                // painter that raises does not leave the body waiting for its second drag.
                phase.Release();
                if (conditions) {
                    editConditions();
                } else if (types) {
                    // The body adds to the journal and leaves the 3-D view.
                    TCellPainter& p = BeginCommand(FieldInteger(4));
                    commit(
                        [&] {
                            if (cone)
                                p.CommitCone(Conusx1, Conusx2, Conusy1, Conusy2, Conusradius1, Conusradius2);
                            else
                                p.CommitPyramid(Piramidafx1, Piramidafx2, Piramidafy1, Piramidafy2, Piramidasx1,
                                                Piramidasx2, Piramidasy1, Piramidasy2, FullPiramida);
                        },
                        false);
                }
                break;
            }
            case 118:
                if (!moved) break;
                ZoomToFrame(i1, i2, j1, j2);
                // Runs whether or not the zoom was accepted, so the frame's band goes in both
                // cases.
                FullRedraw();
                break;
            default:
                // The last value is the right-button flag, false because only the left button gets
                // this far.
                ReleaseVariantTool({X, Y, c1, c2, moved, false});
                break;
        }
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
}

// ---------------------------------------------------------------- section, interval, zoom

void TForm1::SetSectionAndDepth(int x1, int x2, int y1, int y2) {
    // The answer has two levels. Outside the section nothing changes at all; inside but without
    // movement only the editing mode switches to depth. Fields, section and picture follow only
    // when both hold, with one redraw at the end.
    const TSectionSetting s =
        SectionAndDepth(GraphSection->Section, x1, x2, y1, y2, GraphSection->NumX, GraphSection->NumY);
    if (!s.Inside) return;
    SetTypeRegionEditingGlub(true);
    if (!s.Moved) return;
    Edit(s.Field)->setText(QString::number(s.SectionNumber));
    GraphSection->NewSection = s.NewSection;
    Edit(4)->setText(QString::number(s.Depth));
    DrawPicture(true);
}

// The counterpart of SetSectionAndDepth: it switches depth mode off and fills the interval fields
// 6 and 7. The rectangle gives the interval, while cx and cy, the cell of the closing press,
// choose the section.
void TForm1::SetIntervalAndSection(int x1, int x2, int y1, int y2, int cx, int cy) {
    const TSectionSetting s =
        IntervalAndSection(GraphSection->Section, x1, x2, y1, y2, cx, cy, GraphSection->NumX, GraphSection->NumY);
    if (!s.Inside) return;
    SetTypeRegionEditingGlub(false);
    if (!s.Moved) return;
    Edit(6)->setText(QString::number(s.From));
    Edit(7)->setText(QString::number(s.To));
    Edit(s.Field)->setText(QString::number(s.SectionNumber));
    GraphSection->NewSection = s.NewSection;
    DrawPicture(true);
}

bool TForm1::ZoomToFrame(int x1, int x2, int y1, int y2) {
    TEditView v = CurrentView();
    int step = GraphSection->SecondCoeffitiont;
    // The free function has the same name as this method, hence the qualifier. It works on the
    // local view and step, so a refused frame leaves the renderer as it was.
    if (!editor::ZoomToFrame(v, step, PaintBox1->width(), PaintBox1->height(), x1, x2, y1, y2)) return false;
    GraphSection->SetZoomStep(step);
    GraphSection->DrawX = v.DrawX;
    GraphSection->DrawY = v.DrawY;
    StatusBar1->SetPanelText(6, platform::FloatToStr(GraphSection->Coeffitiont));
    return true;
}

void TForm1::N40Click() {
    const int type = GraphSection->DrawType;
    // Both the form and its dialog may be absent, and then nothing opens. Parameters are set
    // before the dialog is shown, so it comes up with the settings of the current picture.
    if (type == 1 && forms_.VectorForm && forms_.VectorForm->Dialog()) {
        forms_.VectorForm->SetTypeVectors(1);
        forms_.VectorForm->SetParameters();
        CenterAndShow(*forms_.VectorForm->Dialog());
    } else if (IsScalarPicture(type) && forms_.ScalarForm && forms_.ScalarForm->Dialog()) {
        forms_.ScalarForm->SetParameters(type);
        CenterAndShow(*forms_.ScalarForm->Dialog());
    }
}

}  // namespace editor
