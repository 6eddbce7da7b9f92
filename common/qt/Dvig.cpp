/*
 * Turns a 3-D figure's points, draws them into an off-screen bitmap and shows that bitmap through
 * a child paint box. Input handlers change the angles or the zoom and call RenderAnew, which marks
 * the picture stale; DrawPicture then picks a renderer by DrawMove, and the renderer rotates the
 * points, clears the bitmap, draws and copies it out. A pan leaves the picture marked as current,
 * so DrawPicture only copies the finished bitmap at an offset. Replacing the bitmap means binding
 * the canvas to it again and rendering before it is shown. The views share one parameters dialog,
 * which writes into the view it was last attached to.
 */
#include "common/qt/Dvig.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/QtPlatform.h"

namespace common {

namespace {
// One dialog for every view, made when first asked for; it keeps what the
// user left in it, and lives as long as the program.
TDvigParamForm*& SharedParamForm() {
    // Stays null until DvigParamForm stores a dialog through the returned reference, so a view's
    // destructor can look for the dialog without creating it.
    static TDvigParamForm* form = nullptr;
    return form;
}

constexpr Extended kPi = 3.1415926535897932385;

// The default takes every button that is neither left nor right, not just the middle one, so extra
// side buttons also arrive as 3.
int ButtonCode(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        default:
            return 3;
    }
}

}  // namespace

// ---------------------------------------------------------------- paint box

TDvigPaintBox::TDvigPaintBox(TFormDvig& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setObjectName("PaintBox1");
    // Without tracking, Qt reports moves only while a button is held, and MouseMoveHook would miss
    // plain hovering.
    setMouseTracking(true);
}

void TDvigPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Shown is null until the first CopyToPaintBox.
    if (!Shown.isNull()) painter.drawImage(0, 0, Shown);
}

void TDvigPaintBox::mousePressEvent(QMouseEvent* e) {
    // Positions are relative to the paint box, so without a pan they are also bitmap pixel
    // coordinates.
    owner_.PaintBox1MouseDown(ButtonCode(e->button()), e->position().toPoint().x(), e->position().toPoint().y());
}

void TDvigPaintBox::mouseMoveEvent(QMouseEvent* e) {
    owner_.PaintBox1MouseMove(e->position().toPoint().x(), e->position().toPoint().y());
}

void TDvigPaintBox::mouseReleaseEvent(QMouseEvent* e) {
    owner_.PaintBox1MouseUp(ButtonCode(e->button()), e->position().toPoint().x(), e->position().toPoint().y());
}

// ---------------------------------------------------------------- view

TFormDvig::TFormDvig(QWidget* parent) : QWidget(parent) {
    setObjectName("FormDvig");
    // With HeightUpMenu at 29 the window starts at 403 by 432. FormPaint subtracts the same
    // margins and gets back a 400 by 400 paint box.
    resize(400 + 3, 400 + HeightUpMenu + 3);
    PaintBox1 = new TDvigPaintBox(*this, this);
    PaintBox1->setGeometry(0, HeightUpMenu + 1, 400, 400);
    // 0.8 of the starting height of 432 is 345.6, which rounds to 346.
    Ymax = static_cast<int>(platform::Round(0.8 * height()));
    cv.Bind(&b);
}

TFormDvig::~TFormDvig() {
    // The shared dialog must not act on a view that is gone.
    if (TDvigParamForm* form = SharedParamForm(); form && form->Target == this) form->Target = nullptr;
}

// Sets the bitmap width and puts the origin ox at its middle: a width of 400 gives 200. The new
// image has undefined pixels and the old picture is gone, so a render must follow, as FormPaint
// does. The canvas is bound again because the image it drew on was replaced.
void TFormDvig::SetNumX(int w) {
    RazmerX = std::max(w, 1);
    ox = static_cast<int>(platform::Round(RazmerX / 2.0));
    PaintBox1->resize(RazmerX, PaintBox1->height());
    b = QImage(RazmerX, std::max(b.height(), 1), QImage::Format_RGB32);
    cv.Bind(&b);
}

void TFormDvig::SetNumY(int h) {
    RazmerY = std::max(h, 1);
    oy = static_cast<int>(platform::Round(RazmerY / 2.0));
    PaintBox1->resize(PaintBox1->width(), RazmerY);
    b = QImage(std::max(b.width(), 1), RazmerY, QImage::Format_RGB32);
    cv.Bind(&b);
}

// Each argument is applied separately, and a value outside its range leaves that setting alone.
// Choices 2 and 3 of dt turn on the face drawing done at mouse release and differ only in Grid,
// which decides how faces are outlined. They don't render by themselves; that is left to the
// colour and perspective branches or to the caller.
void TFormDvig::SetDvigParameters(int dt, int c, int pt) {
    if (dt == 1) {
        DrawMoveRectangles = false;
        RenderAnew();
    }
    if (dt == 2) {
        DrawMoveRectangles = true;
        Grid = 10;
    }
    if (dt == 3) {
        DrawMoveRectangles = true;
        Grid = 9;
    }
    if (c == 1 || c == 2) {
        BackColor = c == 1 ? platform::clWhite : platform::clBlack;
        DrawColor = c == 1 ? platform::clBlack : platform::clWhite;
        RenderAnew();
    }
    if (pt == 1 || pt == 2) {
        Perspective = pt == 1;
        RenderAnew();
    }
}

void TFormDvig::FitToWindow(Extended fill) {
    // The extents are measured on Points2 and AdditionalPoints2, so these must first be brought to
    // the current angles.
    Povorotyz();
    // Offsets from the origin at zoom 1: the projection scales with the zoom.
    Extended across = 0, up = 0;
    const auto take = [&](const std::vector<TPoint3D>& pts, int count) {
        for (int p = 1; p <= count; ++p) {
            Extended f = 1;
            if (Perspective) {
                // A nearer point is magnified by ViewCoefficient / (ViewCoefficient - x): with
                // 1000 and x = 200 the factor is 1.25. Points level with or behind the observer
                // have no usable factor and are left out. The subtraction is done in long long so
                // that it cannot overflow int.
                const long long d = static_cast<long long>(ViewCoefficient) - pts[p].x;
                if (d <= 0) continue;
                f = static_cast<Extended>(ViewCoefficient) / static_cast<Extended>(d);
            }
            across = std::max(across, std::fabs(f * pts[p].y));
            up = std::max(up, std::fabs(f * pts[p].z));
        }
    };
    take(Points2, NumberFigurPoints());
    // A set counts when its points, lines or rectangles are switched on; a set showing only labels
    // does not affect the zoom.
    for (int k = 1; k <= NumberSets; ++k)
        if (UseAddPoints[k] || UseAddLines[k] || UseAddRectangles[k]) take(AdditionalPoints2[k], NumberAddPoints[k]);
    // With no extent in either direction there is nothing to divide by, so the zoom and the record
    // of the last fit stay as they were.
    if (!(across > 0) && !(up > 0)) return;
    // The origin stands at the middle of the bitmap.
    const Extended zx = across > 0 ? fill * RazmerX / 2 / across : MaxZoom;
    // With fill 0.8, a height of 400 and up = 80 this gives 0.8 * 400 / 2 / 80 = 2. A direction
    // without extent gets MaxZoom, so the minimum taken below is decided by the other one.
    const Extended zy = up > 0 ? fill * RazmerY / 2 / up : MaxZoom;
    // A large figure fits below the wheel's floor.
    Zoom = std::clamp(std::min(zx, zy), FitMinZoom, MaxZoom);
    fitted_ = true;
    // StillFitted compares Zoom with this value exactly, so it must be the clamped zoom and not
    // the computed one.
    fittedZoom_ = Zoom;
}

void TFormDvig::DrawPicture() {
    // The bitmap is still current, so a pan costs one copy instead of a rotation and a full
    // redraw.
    if (!NewPicture) {
        CopyToPaintBox(DrawX, DrawY);
        return;
    }
    // A requested fit waits while the figure has no points, so a window opened before its figure
    // is built is still fitted at the first picture that has one.
    if (fitPending_ && NumberFigurPoints() > 0) {
        fitPending_ = false;
        FitToWindow();
    }
    switch (DrawMove) {
        case 1:
            DrawPovorotPoints();
            break;
        case 2:
            DrawPovorotLines();
            break;
        case 11:
            DrawPovorotLinesRectangles();
            break;
        case 3:
            DrawPovorotRectangles();
            break;
        default:
            break;
    }
    // From here on a pan may reuse the bitmap, until RenderAnew marks it stale again.
    NewPicture = false;
}

void TFormDvig::CopyToPaintBox(int x, int y) {
    // Shown is made anew and filled with the background only when the box changes size. Otherwise
    // the bitmap is drawn over the earlier contents, and pixels outside the shifted bitmap keep
    // what they had. The size is raised to at least 1 by 1 because an empty QImage would be null
    // and could not be drawn on.
    QImage& shown = PaintBox1->Shown;
    if (shown.size() != PaintBox1->size())
        shown = QImage(PaintBox1->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32),
        shown.fill(platform::ToRgb(BackColor));
    platform::TCanvas target(&shown);
    if (!b.isNull()) target.Draw(x, y, b);
    PaintBox1->update();
}

void TFormDvig::StartPicture() {
    // A renderer can run before FormPaint has sized the bitmap, and the canvas needs a real image
    // to draw on.
    if (b.isNull()) {
        b = QImage(1, 1, QImage::Format_RGB32);
        cv.Bind(&b);
    }
    cv.SetColors(BackColor, BackColor);
    cv.FillRect(0, 0, b.width(), b.height(), BackColor);
    // Renderers that set no pen of their own, such as DrawPovorotLinesRectangles, rely on this
    // colour for the figure's edges.
    cv.PenColor = DrawColor;
}

void TFormDvig::DrawEdge(const std::vector<TPoint3D>& pts, const TLine& l) {
    // Point 0 is none: the slot of a line not made (a surface's polyline
    // starts) draws nothing.
    if (l.First == 0 || l.Second == 0) return;
    const TScreenPoint a = ProjectPoint(pts[l.First]);
    const TScreenPoint c = ProjectPoint(pts[l.Second]);
    // An edge is dropped whole when either end cannot be projected; it is not cut at the limit.
    // The pen is the caller's choice.
    if (!a.Visible || !c.Visible) return;
    cv.Line(a.X, a.Y, c.X, c.Y);
}

void TFormDvig::LabelOut(int x, int y, const std::string& text) {
    // On the background: after the faces the brush holds the drawing
    // colour, on which a label in that colour could not be read.
    const platform::TColor brush = cv.BrushColor;
    cv.BrushColor = BackColor;
    cv.TextOut(x, y, text);
    cv.BrushColor = brush;
}

// For the point and face modes, which don't call DrawSetEdges; that method draws the labels
// itself, so using both would draw them twice.
void TFormDvig::DrawSetLabels() {
    for (int k = 1; k <= NumberSets; ++k) {
        if (!UseAddStrings[k] || NumberAddStrings[k] <= 0) continue;
        // The font contrasts with a white or black background; with other background colours it
        // keeps the colour it had.
        if (BackColor == platform::clWhite) cv.FontColor = platform::clBlack;
        if (BackColor == platform::clBlack) cv.FontColor = platform::clWhite;
        for (int s = 1; s <= NumberAddStrings[k]; ++s) {
            const TPictureString& label = AdditionalStrings[k][s];
            const TScreenPoint p = ProjectPoint(AdditionalPoints2[k][label.NumberPoint]);
            if (p.Visible) LabelOut(p.X + 3, p.Y - 12, label.Slovo);
        }
    }
}

// Draws set by set, with a set's labels straight after its edges, so edges of a later set can
// cross labels of an earlier one. The pen is left in the colour of the last set drawn, so code
// that follows must choose its own.
void TFormDvig::DrawSetEdges(bool) {
    for (int k = 1; k <= NumberSets; ++k) {
        if (UseAddLines[k] && NumberAddLines[k] > 0) {
            cv.PenColor = ColorsAddLines[k];
            const auto& pts = AdditionalPoints2[k];
            for (int e = 1; e <= NumberAddLines[k]; ++e) {
                const TLine& l = AdditionalLines[k][e];
                const TScreenPoint a = ProjectPoint(pts[l.First]);
                const TScreenPoint c = ProjectPoint(pts[l.Second]);
                if (!a.Visible || !c.Visible) continue;
                cv.Line(a.X, a.Y, c.X, c.Y);
                // Only set 3 holds arrows, and the view can refuse a head by its size on the
                // screen. The shaft is already drawn at this point, so skipping here loses only
                // the head.
                if (k != 3 || !ShowsArrowHead(c.X - a.X, c.Y - a.Y)) continue;
                const TArrowHead h = ArrowHead(a.X, a.Y, c.X, c.Y);
                if (!h.Drawn) continue;
                // The head is two strokes running back from the tip, which is the projection of
                // the line's Second point.
                cv.Line(c.X, c.Y, h.X1, h.Y1);
                cv.Line(c.X, c.Y, h.X2, h.Y2);
            }
        }
        // Labels of this set after its edges.
        if (UseAddStrings[k] && NumberAddStrings[k] > 0) {
            if (BackColor == platform::clWhite) cv.FontColor = platform::clBlack;
            if (BackColor == platform::clBlack) cv.FontColor = platform::clWhite;
            for (int s = 1; s <= NumberAddStrings[k]; ++s) {
                const TPictureString& label = AdditionalStrings[k][s];
                const TScreenPoint p = ProjectPoint(AdditionalPoints2[k][label.NumberPoint]);
                if (p.Visible) LabelOut(p.X + 3, p.Y - 12, label.Slovo);
            }
        }
    }
}

void TFormDvig::DrawPovorotPoints() {
    Povorotyz();
    StartPicture();
    {
        platform::TCanvas::Batch batch(cv);
        for (int p = 1; p <= NumberFigurPoints(); ++p) {
            const TScreenPoint s = ProjectPoint(Points2[p]);
            if (s.Visible) cv.SetPixel(s.X, s.Y, DrawColor);
        }
        for (int k = 1; k <= NumberSets; ++k) {
            if (UseAddPoints[k] && NumberAddPoints[k] > 0)
                for (int p = 1; p <= NumberAddPoints[k]; ++p) {
                    const TScreenPoint s = ProjectPoint(AdditionalPoints2[k][p]);
                    if (s.Visible) cv.SetPixel(s.X, s.Y, ColorsAddPoints[k]);
                }
        }
    }
    DrawSetLabels();
    CopyToPaintBox(0, 0);
}

void TFormDvig::DrawPovorotLines() {
    Povorotyz();
    StartPicture();
    cv.PenWidth = LineTol;
    {
        platform::TCanvas::Batch batch(cv);
        if (DrawGeneralLines) {
            BeforeFigureLines();
            // The pen is set after BeforeFigureLines because an override may draw marks with a pen
            // of its own.
            cv.PenColor = FigureLineColor();
            cv.PenWidth = LineTol;
            for (int e = 1; e <= NumberFigurLines(); ++e) DrawEdge(Points2, Lines[e]);
            AfterFigureLines();
        }
        DrawSetEdges(true);
    }
    DrawAdditioanalFigures();
    CopyToPaintBox(0, 0);
}

// Faces come after all edges and in index order, without depth sorting, so a filled face covers
// whatever edges and earlier faces lie under it.
void TFormDvig::DrawPovorotLinesRectangles() {
    Povorotyz();
    StartPicture();
    cv.BrushColor = DrawColor;
    {
        platform::TCanvas::Batch batch(cv);
        for (int e = 1; e <= NumberFigurLines(); ++e) DrawEdge(Points2, Lines[e]);
        DrawSetEdges(true);
        for (int r = 1; r <= NumberFigurRectangles(); ++r) DrawFigureRectangle(r);
    }
    DrawAdditioanalFigures();
    CopyToPaintBox(0, 0);
}

void TFormDvig::DrawPovorotRectangles() {
    Povorotyz();
    StartPicture();
    {
        platform::TCanvas::Batch batch(cv);
        // SortFaces decides which list is valid. On false only the figure's own faces are drawn,
        // in the order of PolygonCoordinates; on true AllPolygonCoordinates mixes them with the
        // faces of the sets. Later faces paint over earlier ones, so the list order must be kept.
        if (!SortFaces()) {
            for (int i = 1; i <= NumberFigurRectangles(); ++i) DrawFigureRectangle(PolygonCoordinates[i].Number);
        } else {
            for (int i = 1; i <= NumAllRects; ++i) {
                // NumberMassive 0 means a face of the figure itself; another value is the index of
                // the set that owns it.
                const TAllPolygonCoordinate& e = AllPolygonCoordinates[i];
                if (e.NumberMassive == 0)
                    DrawFigureRectangle(e.Number);
                else
                    DrawAdditionalRectangle(e.NumberMassive, e.Number);
            }
        }
    }
    DrawSetLabels();
    CopyToPaintBox(0, 0);
}

// Fills with the pen and brush the caller has set. One corner that cannot be projected drops the
// whole face, since the polygon needs all four.
void TFormDvig::FillFace(const std::vector<TPoint3D>& pts, const TRectangle3D& r) {
    const TScreenPoint c[4] = {ProjectPoint(pts[r.p1]), ProjectPoint(pts[r.p2]), ProjectPoint(pts[r.p3]),
                               ProjectPoint(pts[r.p4])};
    for (const auto& p : c)
        if (!p.Visible) return;
    const int x[4] = {c[0].X, c[1].X, c[2].X, c[3].X};
    const int y[4] = {c[0].Y, c[1].Y, c[2].Y, c[3].Y};
    cv.Polygon4(x, y);
}

void TFormDvig::DrawFigureRectangle(int n) {
    const TRectangle3D r = Rectangles[n];
    const int border[4] = {r.line1, r.line2, r.line3, r.line4};
    // A face marked rectfon is not filled; only its border lines are drawn, so what lies behind it
    // stays visible.
    if (r.rectfon) {
        cv.PenColor = DrawColor;
        for (int s : border)
            if (s > 0) DrawEdge(Points2, Lines[s]);
        return;
    }
    // The outline takes the face's own colour for Grid 8 and 10 and the drawing colour for Grid 9.
    // Other values keep the current pen.
    if (Grid == 8 || Grid == 10) cv.PenColor = r.color;
    if (Grid == 9) cv.PenColor = DrawColor;
    cv.BrushColor = DrawColor;
    FillFace(Points2, r);
    // The border lines come after the fill, which would otherwise paint over them. An index of 0
    // means that side has no line.
    if (Grid == 10) {
        cv.PenColor = DrawColor;
        for (int s : border)
            if (s > 0) DrawEdge(Points2, Lines[s]);
    }
}

// Like DrawFigureRectangle, but the points and lines come from set k and the fill is the face's
// own colour instead of the drawing colour.
void TFormDvig::DrawAdditionalRectangle(int k, int n) {
    const TRectangle3D r = AdditionalRectangles[k][n];
    const auto& pts = AdditionalPoints2[k];
    const int border[4] = {r.line1, r.line2, r.line3, r.line4};
    if (r.rectfon) {
        cv.PenColor = ColorsAddRectangles[k];
        const TScreenPoint c[4] = {ProjectPoint(pts[r.p1]), ProjectPoint(pts[r.p2]), ProjectPoint(pts[r.p3]),
                                   ProjectPoint(pts[r.p4])};
        // Joins each corner to the next, with the remainder closing the ring from corner 3 to
        // corner 0. A hidden corner costs only the two sides that meet there.
        for (int s = 0; s < 4; ++s)
            if (c[s].Visible && c[(s + 1) % 4].Visible) cv.Line(c[s].X, c[s].Y, c[(s + 1) % 4].X, c[(s + 1) % 4].Y);
        for (int s : border)
            if (s > 0) DrawEdge(pts, AdditionalLines[k][s]);
        return;
    }
    if (Grid == 8 || Grid == 10) cv.PenColor = r.color;
    if (Grid == 9) cv.PenColor = DrawColor;
    cv.BrushColor = r.color;
    FillFace(pts, r);
    if (Grid == 10) {
        cv.PenColor = DrawColor;
        for (int s : border)
            if (s > 0) DrawEdge(pts, AdditionalLines[k][s]);
    }
}

// ---------------------------------------------------------------- interaction

void TFormDvig::PaintBox1MouseDown(int button, int X, int Y) {
    // xm and ym hold the press point, from which the first turning step or the whole pan is
    // measured.
    mdown = true;
    xm = X;
    ym = Y;
    if (button == 1) MouseButton = 1;
    if (button == 2) MouseButton = 2;
    MouseDownHook(MouseButton, X, Y);
}

void TFormDvig::PaintBox1MouseMove(int X, int Y) {
    if (mdown) {
        if (CursorType == 1) {
            // Each move adds only the step since the previous one, so xm and ym must follow the
            // pointer; otherwise earlier movement would be counted again.
            const int dx = X - xm, dy = Y - ym;
            xm = X;
            ym = Y;
            Ugoly += dy * PovorotCoeffitient;
            Ugolz += (ReversePovorotUgolz ? -dx : dx) * PovorotCoeffitient;
            RenderAnew();
        } else if (CursorType == 2) {
            // Here xm and ym stay at the press point and the full distance is added to the offset
            // kept from the last pan: with DrawX_OnDown 10, a press at 100 and the pointer at 130,
            // DrawX is 40. DrawPicture is called directly because the figure itself has not
            // changed.
            DrawX = DrawX_OnDown + (X - xm);
            DrawY = DrawY_OnDown + (Y - ym);
            DrawPicture();
        }
    }
    MouseMoveHook(X, Y);
}

void TFormDvig::PaintBox1MouseUp(int, int X, int Y) {
    mdown = false;
    if (DrawMoveRectangles) {
        DrawPovorotRectangles();
        // This keeps the faces in the bitmap: a later DrawPicture copies them instead of redrawing
        // in the mode of DrawMove.
        NewPicture = false;
    }
    if (MouseButton == 1 && CursorType == 2) {
        // The offset reached becomes the start of the next pan, so that one does not jump back.
        DrawX_OnDown = DrawX;
        DrawY_OnDown = DrawY;
    }
    if (MouseButton == 2 && X == xm && Y == ym) ShowParametersForm();
    MouseUpHook(MouseButton, X, Y);
}

void TFormDvig::FormMouseWheel(int delta) {
    // Whole notches of 120; a fine wheel's parts add up to one.
    wheelRest_ += delta;
    // Deltas of 50 and then 80 add up to 130: one step is taken and 10 is kept. A delta of 240
    // takes two steps, each with its own render.
    while (std::abs(wheelRest_) >= 120) {
        const int step = wheelRest_ > 0 ? 120 : -120;
        wheelRest_ -= step;
        // A positive step makes zm -1, which enlarges by 0.1 up to MaxZoom; a negative one makes
        // it 1, which shrinks. zm goes back to 0 after each step.
        zm += step > 0 ? -1 : 1;
        if (zm == -1) Zoom = std::min(Zoom + 0.1, MaxZoom);
        // The floor, or a fitted zoom below it, which the wheel keeps.
        if (zm == 1) Zoom = std::max(Zoom - 0.1, std::min(MinZoom, Zoom));
        if (std::abs(zm) == 1) zm = 0;
        RenderAnew();
    }
}

// Both setters replace the bitmap, so the render has to come last.
void TFormDvig::FormPaint() {
    PaintBox1->setGeometry(0, HeightUpMenu + 1, std::max(width() - 3, 1), std::max(height() - HeightUpMenu - 3, 1));
    SetNumX(PaintBox1->width());
    SetNumY(PaintBox1->height());
    RenderAnew();
}

void TFormDvig::FormResize() {
    // Before the first layout only the box follows the window; the bitmap size and the origin wait
    // for FormPaint.
    PaintBox1->resize(std::max(width() - 3, 1), std::max(height() - HeightUpMenu - 3, 1));
    DrawPicture();
}

void TFormDvig::paintEvent(QPaintEvent*) {
    // The picture is laid out and rendered once the window first shows;
    // later paints only show the paint box again.
    if (!painted_) {
        painted_ = true;
        FormPaint();
    }
}

void TFormDvig::showEvent(QShowEvent* event) {
    // Opened (again) by the program, not restored by the window system: the
    // figure fills the window it opens in.
    if (!event->spontaneous()) fitPending_ = true;
    // The fit request above comes first, so this first render already uses it. When a window is
    // shown again, painted_ is already set and the request waits for the next render.
    if (!painted_) {
        painted_ = true;
        FormPaint();
    }
}

void TFormDvig::resizeEvent(QResizeEvent*) {
    // PaintBox1 is null until the constructor has made it.
    if (!PaintBox1) return;
    if (painted_)
        FormPaint();
    else
        FormResize();
}

void TFormDvig::wheelEvent(QWheelEvent* event) {
    // A purely sideways scroll has no y part and leaves the zoom alone. Accepting the event keeps
    // it from passing on to a parent widget.
    if (event->angleDelta().y() != 0) FormMouseWheel(event->angleDelta().y());
    event->accept();
}

// Saves the bitmap itself, not the contents of the paint box, so a pan does not show in the file.
// "view" becomes "view.bmp", while "VIEW.BMP" is kept as it is.
bool TFormDvig::SavePicture(const std::string& fileName) {
    std::string name = fileName;
    const auto ends = [](const std::string& s, const std::string& tail) {
        if (s.size() < tail.size()) return false;
        // Only the file name is lowered, so the tail must be given in lower case. The cast is
        // needed because tolower is undefined for negative char values.
        for (std::size_t i = 0; i < tail.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
        return true;
    };
    if (!ends(name, ".bmp")) name += ".bmp";
    try {
        platform::SaveBitmapFile(b, name);
    } catch (const platform::RuntimeError& e) {
        platform::ShowException(e);
        return false;
    }
    return true;
}

TDvigParamForm* DvigParamForm() {
    // Bound by reference so that the new dialog lands in the shared slot. It has no parent, so
    // closing or deleting a view does not delete it.
    TDvigParamForm*& form = SharedParamForm();
    if (!form) {
        form = new TDvigParamForm();
        form->setProperty(platform::kProgramWideWindow, true);
    }
    return form;
}

void TFormDvig::OpenParametersForm() {
    TDvigParamForm* form = DvigParamForm();
    // Attached before it is shown, so the slider already stands at this view's distance.
    form->Attach(this);
    platform::ShowBeside(*form, *this);
}

// ---------------------------------------------------------------- dialog

TDvigParamForm::TDvigParamForm(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName("DvigParamForm");
    setWindowTitle(QString::fromUtf8("Параметры трехмерного изображения"));
    setWindowModality(Qt::ApplicationModal);
    resize(394, 271);
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    layout->addWidget(tabs);

    auto* page1 = new QWidget;
    auto* l1 = new QVBoxLayout(page1);
    // Builds one column of radio buttons and stores them in out, which must have room for every
    // item. The order matters: Button1Click turns position i into the code i + 1. The first item
    // starts checked.
    const auto group = [&](const char* name, const char* title, std::initializer_list<const char*> items,
                           QRadioButton** out) {
        auto* g = new QGroupBox(QString::fromUtf8(title), page1);
        g->setObjectName(name);
        auto* gl = new QVBoxLayout(g);
        int n = 0;
        for (const char* item : items) {
            out[n] = new QRadioButton(QString::fromUtf8(item), g);
            gl->addWidget(out[n]);
            ++n;
        }
        out[0]->setChecked(true);
        l1->addWidget(g);
    };
    group("RadioGroup1", "Отрисовка поверхностей", {"Линиями", "Ребрами поверхностей", "Ребрами ячеек"}, RadioGroup1);
    group("RadioGroup2", "Цвет отрисовки", {"Черный", "Белый"}, RadioGroup2);
    group("RadioGroup3", "Перспектива", {"Есть", "Нет"}, RadioGroup3);
    GroupBox1 = new QGroupBox(QString::fromUtf8("Наблюдатель"), page1);
    GroupBox1->setObjectName("GroupBox1");
    auto* g1 = new QVBoxLayout(GroupBox1);
    Label1 = new QLabel(QString::fromUtf8("Расстояние до наблюдателя"), GroupBox1);
    Label1->setObjectName("Label1");
    TrackBar1 = new QSlider(Qt::Horizontal, GroupBox1);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setRange(1, 20);
    TrackBar1->setValue(1);
    g1->addWidget(Label1);
    g1->addWidget(TrackBar1);
    l1->addWidget(GroupBox1);
    tabs->addTab(page1, QString::fromUtf8("Тип отрисовки"));

    const auto edit = [](QWidget* parent, const char* name, const char* text) {
        auto* e = new QLineEdit(QString::fromUtf8(text), parent);
        e->setObjectName(name);
        return e;
    };
    const auto label = [](QWidget* parent, const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), parent);
        l->setObjectName(name);
        return l;
    };
    auto* page2 = new QWidget;
    auto* l2 = new QVBoxLayout(page2);
    Edit1 = edit(page2, "Edit1", "0");
    Edit2 = edit(page2, "Edit2", "0");
    l2->addWidget(Edit1);
    l2->addWidget(Edit2);
    tabs->addTab(page2, QString::fromUtf8("Расположение"));

    auto* page3 = new QWidget;
    auto* l3 = new QVBoxLayout(page3);
    auto* g2 = new QGroupBox(QString::fromUtf8("Вектора скорости"), page3);
    g2->setObjectName("GroupBox2");
    auto* gl2 = new QVBoxLayout(g2);
    CheckBox1 = new QCheckBox(QString::fromUtf8("Показать вектора"), g2);
    CheckBox1->setObjectName("CheckBox1");
    gl2->addWidget(CheckBox1);
    Label2 = label(g2, "Label2", "Длина");
    Edit3 = edit(g2, "Edit3", "1");
    Label3 = label(g2, "Label3", "Частота по X");
    Edit4 = edit(g2, "Edit4", "1");
    Label5 = label(g2, "Label5", "Частота по Y");
    Edit5 = edit(g2, "Edit5", "1");
    Label6 = label(g2, "Label6", "Частота по Z");
    Edit7 = edit(g2, "Edit7", "1");
    Label4 = label(g2, "Label4", "Min длина");
    Edit8 = edit(g2, "Edit8", "0,1");
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label2, Edit3, Label3, Edit4, Label5, Edit5, Label6, Edit7, Label4, Edit8})
        gl2->addWidget(w);
    l3->addWidget(g2);
    tabs->addTab(page3, QString::fromUtf8("Данные"));

    auto* ok = new QPushButton(QString::fromUtf8("Ok"), this);
    ok->setObjectName("Button1");
    auto* cancel = new QPushButton(QString::fromUtf8("Отмена"), this);
    cancel->setObjectName("Button2");
    layout->addWidget(ok);
    layout->addWidget(cancel);

    // The toggled signal comes only with a change, so the starting state of the vector fields is
    // set by hand.
    CheckBox1Click();
    QObject::connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    // The buttons of a pair exclude each other, so the first one toggles whichever is picked and
    // one connection is enough.
    QObject::connect(RadioGroup3[0], &QRadioButton::toggled, this,
                     [this] { SetPerspective(RadioGroup3[0]->isChecked()); });
    // The slider acts on the view at once, while the other settings wait for Ok.
    QObject::connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    QObject::connect(ok, &QPushButton::clicked, this, [this] {
        if (Button1Click()) close();
    });
    QObject::connect(cancel, &QPushButton::clicked, this, [this] { close(); });
}

void TDvigParamForm::Attach(TFormDvig* target) {
    Target = target;
    if (!target) return;
    // Observer distances from just beyond the figure to twenty times that.
    const int near = 2 * target->FigureRadius() + 10;
    // For a FigureRadius of 100 the range runs from 210 to 4200.
    MinPosition = near;
    MaxPosition = 20 * near;
    // Without the blocker, setValue would call TrackBar1Change, which would replace the view's
    // distance with the one rounded to a slider step and render.
    const QSignalBlocker block(TrackBar1);
    // The inverse of TrackBar1Change: in a range of 210 to 4200 a distance of 2205 gives 0.5,
    // which is step 10 of 20. Distances outside the range go to the nearest end of the slider.
    const Extended part = (static_cast<Extended>(target->ViewCoefficient) - MinPosition) / (MaxPosition - MinPosition);
    TrackBar1->setValue(static_cast<int>(std::clamp<std::int64_t>(platform::Round(part * TrackBar1->maximum()),
                                                                  TrackBar1->minimum(), TrackBar1->maximum())));
}

// Only enables or disables the observer controls; the view's Perspective changes when Button1Click
// applies the choice.
void TDvigParamForm::SetPerspective(bool on) {
    prspv = on;
    TrackBar1->setEnabled(on);
    Label1->setEnabled(on);
    GroupBox1->setEnabled(on);
}

void TDvigParamForm::CheckBox1Click() {
    const bool on = CheckBox1->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Edit3, Edit4, Edit5, Edit7, Edit8, Label2, Label3, Label4, Label5, Label6})
        w->setEnabled(on);
}

void TDvigParamForm::TrackBar1Change() {
    if (!Target) return;
    // The part is taken of the maximum, not of the slider's span, so step 1 of 20 is 0.05 and not
    // 0: the nearest distance it can set lies slightly beyond MinPosition.
    const Extended part = static_cast<Extended>(TrackBar1->value()) / TrackBar1->maximum();
    Target->ViewCoefficient = static_cast<int>(platform::Round(part * (MaxPosition - MinPosition) + MinPosition));
    Target->RenderAnew();
}

namespace {

std::optional<Extended> ParseReal(const QLineEdit* e) {
    const std::string t = e->text().trimmed().toStdString();
    // The comma is tried first and then the point, so both "0,1" and "0.1" are accepted; the
    // result is empty only when both attempts fail.
    if (auto v = platform::TryParseReal(t, ',')) return v;
    return platform::TryParseReal(t, '.');
}

}  // namespace

bool TDvigParamForm::Button1Click() {
    if (!Target) return false;
    const auto a = ParseReal(Edit1), c = ParseReal(Edit2);
    if (!a || !c) {
        platform::ShowMessage("Угол поворота должен быть числом");
        return false;
    }
    const bool vectors = CheckBox1->isChecked();
    std::optional<Extended> scale, minScale;
    std::optional<std::int64_t> fx, fy, fz;
    // The vector fields are read only when the box is ticked, so bad text in the disabled fields
    // cannot block Ok.
    if (vectors) {
        scale = ParseReal(Edit3);
        minScale = ParseReal(Edit8);
        fx = platform::TryParseInteger(Edit4->text().trimmed().toStdString());
        fy = platform::TryParseInteger(Edit5->text().trimmed().toStdString());
        fz = platform::TryParseInteger(Edit7->text().trimmed().toStdString());
        if (!scale || !minScale) {
            platform::ShowMessage("Длина векторов должна быть числом");
            return false;
        }
        // The empty results are tested before they are dereferenced. The upper limit also keeps
        // the later casts to int in range.
        if (!fx || !fy || !fz || *fx < 1 || *fy < 1 || *fz < 1 || *fx > 1000000 || *fy > 1000000 || *fz > 1000000) {
            platform::ShowMessage("Частота векторов должна быть целым числом не меньше 1");
            return false;
        }
    }
    int dt = 1, col = 1, pt = 1;
    for (int i = 0; i < 3; ++i)
        if (RadioGroup1[i]->isChecked()) dt = i + 1;
    for (int i = 0; i < 2; ++i)
        if (RadioGroup2[i]->isChecked()) col = i + 1;
    for (int i = 0; i < 2; ++i)
        if (RadioGroup3[i]->isChecked()) pt = i + 1;
    TFormDvig& v = *Target;
    v.SetDvigParameters(dt, col, pt);
    // The fields are in degrees and the view turns in radians: 90 becomes about 1.5708.
    v.Ugolz = *a * kPi / 180;
    v.Ugoly = *c * kPi / 180;
    if (vectors) {
        v.VectorScale = *scale;
        v.Frequency_X = static_cast<int>(*fx);
        v.Frequency_Y = static_cast<int>(*fy);
        v.Frequency_Z = static_cast<int>(*fz);
        v.MinVectorScale = *minScale;
    }
    // Called before the render, so that arrows rebuilt by an override are in the new picture.
    v.ParametersApplied();
    v.RenderAnew();
    return true;
}

}  // namespace common
