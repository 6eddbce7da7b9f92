/*
 * Runs a second window onto the simulation, with its own projection, zoom, pan and drawing
 * settings. Initialise builds the tool bars, paint box and timers, and must run before the window
 * is shown, since the resize and close handlers use them. Tool buttons call command methods that
 * change the settings in Picture->S or the geometry in View and mostly end in DrawPicture or
 * FullRedraw, which render into the picture's images; the paint box then copies Picture->Screen.
 * Mouse and wheel events reach the same path through eventFilter, with CursorType deciding what a
 * drag, hover or release means. Questions that concern the main window go out through the Host
 * callbacks, which are tested before use.
 */
#include "gravitation/window/AdditionalForm.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/qt/ToolGlyphs.h"

namespace gravitation {

namespace g = platform::glyph;
using platform::TToolItem;

namespace {

// Makes a glyph that draws the text in a 20 by 20 square. Three or more characters, such as "[ ]",
// take size 7 and shorter ones size 9. The text and colour are captured by value because the glyph
// is painted long after this call returns.
platform::TGlyph Letters(const QString& text, const QColor& c) {
    return [text, c](QPainter& p) { g::Text(p, QRectF(0, 0, 20, 20), text, c, text.size() > 2 ? 7 : 9); };
}

// Marks the item checkable because SetToolDown works through setChecked, which Qt ignores on a
// button that is not checkable.
TToolItem Button(const char* name, const QString& hint, const QString& text, std::function<void()> handler) {
    TToolItem t;
    t.Name = name;
    t.Hint = hint;
    t.Glyph = Letters(text, g::kInk);
    t.Checkable = true;
    t.Action.Handler = std::move(handler);
    return t;
}

// Makes an item with no handler and no glyph. Initialise hides the two widgets built from such
// items, ToolButton10 and ToolButton14.
TToolItem Hidden(const char* name, const QString& hint) {
    TToolItem t;
    t.Name = name;
    t.Hint = hint;
    t.Command = false;
    return t;
}

// The tool buttons of the view, by tool code.
const std::pair<int, const char*> kTools[] = {{2, "ToolButton1"}, {17, "ToolButton57"}, {3, "ToolButton2"},
                                              {4, "ToolButton3"}, {10, "ToolButton5"},  {11, "ToolButton25"}};

// Used both when the bars are measured in TopAt and when they are laid in resizeEvent, so the two
// agree.
constexpr int kBarHeight = 30;  // a top bar of one row

// In hexadecimal this is 64FF64. Red and blue are equal, so the value reads the same in either
// byte order.
constexpr TColor kZoomFrame = 6618980;  // red 100, green 255, blue 100

}  // namespace

// Takes ownership of the picture but keeps only a reference to the view geometry, which must
// therefore outlive the form. Qt::Window keeps it a separate window even when it has a parent.
TAdditionalForm::TAdditionalForm(std::unique_ptr<TViewPictureBase> picture, TViewGeometry& view, int number,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), NumberForm(number), View(view), Picture(std::move(picture)) {
    setObjectName(QStringLiteral("AdditionalForm"));
    setWindowTitle(QStringLiteral("Дополнительное окно"));
}

// Layout and SetInitialControls are virtual, and a call from the base constructor would not reach
// a derived class's versions. The order matters too: the bars must exist before the control states
// are set and before LeastSize measures them.
void TAdditionalForm::Initialise() {
    ToolBar1 = new platform::TToolPanel(false, this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar2 = new platform::TToolPanel(false, this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar3 = new platform::TToolPanel(true, this);
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));
    platform::BuildToolPanel(*ToolBar1, Layout(1), Commands, BuiltTools);
    platform::BuildToolPanel(*ToolBar2, Layout(2), Commands, BuiltTools);
    platform::BuildToolPanel(*ToolBar3, Layout(3), Commands, BuiltTools);
    for (const char* name : {"ToolButton10", "ToolButton14"})
        if (QWidget* w = Tool(name)) w->hide();

    PaintBox1 = new platform::TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // Without tracking, Qt sends move events only while a button is held, and the hover search of
    // tool 11 in MouseMoveAt would get nothing.
    PaintBox1->setMouseTracking(true);
    // The form handles the paint box's mouse and wheel events itself, in eventFilter.
    PaintBox1->installEventFilter(this);
    // Painting only copies the finished image. All rendering happens earlier, in DrawPicture, so
    // an exposed window is repainted without touching the model.
    PaintBox1->OnPaint = [this](QPainter& p) {
        if (!Picture->Screen.isNull()) p.drawImage(0, 0, Picture->Screen);
    };
    // Makes a stopped timer with a 50 ms interval, about 20 ticks a second once started.
    // GoToCentre starts Timer1 and PickReferenceBody starts Timer2.
    const auto timer = [this](const char* name) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(50);
        return t;
    };
    Timer1 = timer("Timer1");
    Timer2 = timer("Timer2");
    // The view geometry does the animation step and says whether a redraw is needed. The enabled
    // flag is read after the tick, so the step that ends the movement is still drawn before the
    // timer stops.
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (View.Timer1Tick()) FullRedraw();
        if (!View.Timer1Enabled) Timer1->stop();
    });
    connect(Timer2, &QTimer::timeout, this, [this] {
        if (View.Timer2Tick()) FullRedraw();
        if (!View.Timer2Enabled) Timer2->stop();
    });

    // The start zoom before the controls' states, so that a variant can give its own.
    View.Zoom = 0.5;
    SetInitialControls();
    resize(636, 535);
    // Comes after the bars are built, because LeastSize asks them for their heights.
    platform::SetTileMinimum(*this, LeastSize());
}

// Takes 440 pixels as the least width and derives the height from it: the top bars as wrapped at
// that width, plus the side bar at the 31 pixels resizeEvent gives it.
QSize TAdditionalForm::LeastSize() const {
    const int width = 440;
    return {width, TopAt(width) + ToolBar3->HeightAt(31)};
}

// Only sets the look of the buttons; no setting is written here. The pressed ones stand for
// moving, bodies only, colour mode 1, radius mode 1, Cartesian grid and the XY projection, and
// must match the start values of the settings.
void TAdditionalForm::SetInitialControls() {
    SetToolDown("ToolButton1", true);
    SetToolDown("ToolButton6", true);
    SetToolDown("ToolButton18", true);
    SetToolDown("ToolButton23", true);
    SetToolDown("ToolButton29", true);
    SetToolDown("ToolButton47", true);
    // These tools need a mode that is not on at the start: 57 and 50 to 56 the isometric
    // projection, 26 and 28 a non-inertial frame, and 35, 37, 38 and 40 the polar grid.
    // SetProjection, PickReferenceBody and SetGridType enable them.
    for (const char* name : {"ToolButton57", "ToolButton26", "ToolButton28", "ToolButton35", "ToolButton37",
                             "ToolButton38", "ToolButton40", "ToolButton50", "ToolButton51", "ToolButton52",
                             "ToolButton53", "ToolButton54", "ToolButton55", "ToolButton56"})
        EnableTool(name, false);
}

// The button names are keys, not just labels: other methods look buttons up by them, and some
// compute the number, as SetDrawType does with 5 + k. Renaming or renumbering a button here means
// changing those methods as well.
platform::TToolLayout TAdditionalForm::Layout(int bar) {
    // The inner lambda holds its own copy of the code, so it stays valid after Layout returns.
    // SelectTool is virtual, so a derived class's version is the one called.
    const auto tool = [this](int code) { return [this, code] { SelectTool(code); }; };
    switch (bar) {
        case 1:
            return {
                Button("ToolButton6", QStringLiteral("Только тела (без траекторий)"), QStringLiteral("●"),
                       [this] { SetDrawType(1); }),
                Button("ToolButton7", QStringLiteral("Только траектории (без тел)"), QStringLiteral("∿"),
                       [this] { SetDrawType(2); }),
                Button("ToolButton8", QStringLiteral("Тела с траекториями"), QStringLiteral("●∿"),
                       [this] { SetDrawType(3); }),
                platform::ToolSeparator("ToolButton15"),
                Button("ToolButton9", QStringLiteral("Оси и линии координат"), QStringLiteral("┼"),
                       [this] { CycleAxes(); }),
                Hidden("ToolButton10", QStringLiteral("Удалить траектории")),
                Button("ToolButton11", QStringLiteral("Вектора скоростей планет"), QStringLiteral("→"),
                       [this] { ToggleVelocityVectors(); }),
                Button("ToolButton12", QStringLiteral("Изменение толщины траекторий"), QStringLiteral("≡"),
                       [this] { CycleLineTol(); }),
                Button("ToolButton13", QStringLiteral("Показать имена тел"), QStringLiteral("Аб"),
                       [this] { ShowNames(); }),
                Hidden("ToolButton14", QString()),
                platform::ToolSeparator("ToolButton16"),
                Button("ToolButton18", QStringLiteral("Заданные постоянные цвета планет"), QStringLiteral("C"),
                       [this] { SetColourMode(1); }),
                Button("ToolButton19", QStringLiteral("Цвета планет определяются по их массе"), QStringLiteral("Cm"),
                       [this] { SetColourMode(2); }),
                Button("ToolButton20", QStringLiteral("Радиус планет прямо пропорционален их массе"),
                       QStringLiteral("Rm"), [this] { SetColourMode(3); }),
                Button("ToolButton21", QStringLiteral("Цвета планет определяются по их скорости"), QStringLiteral("Cv"),
                       [this] { SetColourMode(4); }),
                platform::ToolSeparator("ToolButton22"),
                Button("ToolButton23", QStringLiteral("Радиус планет определяется по атрибуту \"Видимый радиус\""),
                       QStringLiteral("Rв"), [this] { SetRadiusMode(1); }),
                Button("ToolButton24", QStringLiteral("Планеты отображаются истинным радиусом"), QStringLiteral("Rи"),
                       [this] { SetRadiusMode(2); }),
                Button("ToolButton45", QStringLiteral("Показать/Убрать цветовую палитру"), QStringLiteral("▤"),
                       [this] { TogglePaletteScale(); }),
            };
        // Planes and flat projections share one numbering: 1 is XY, 2 is XZ and 3 is YZ.
        // Projection 4 is the isometric one.
        case 2:
            return {
                Button("ToolButton26", QStringLiteral("Прикрепить сетку координат к пространству"),
                       QStringLiteral("#s"), [this] { SetGridAttachment(true); }),
                Button("ToolButton28", QStringLiteral("Прикрепить сетку координат к неинерц. сис. отсчета"),
                       QStringLiteral("#н"), [this] { SetGridAttachment(false); }),
                platform::ToolSeparator("ToolButton27"),
                Button("ToolButton29", QStringLiteral("Декартова система координат"), QStringLiteral("#"),
                       [this] { SetGridType(1); }),
                Button("ToolButton31", QStringLiteral("Полярная система координат"), QStringLiteral("◎"),
                       [this] { SetGridType(2); }),
                platform::ToolSeparator("ToolButton30"),
                Button("ToolButton32", QStringLiteral("Сгустить сетку декартовых координат"), QStringLiteral("#+"),
                       [this] { ChangeGridStep(0.5); }),
                Button("ToolButton34", QStringLiteral("Разредить сетку декартовых координат"), QStringLiteral("#−"),
                       [this] { ChangeGridStep(2); }),
                Button("ToolButton35", QStringLiteral("Сгустить круговые линии сетки полярных координат"),
                       QStringLiteral("○+"), [this] { ChangePolarRadius(0.5); }),
                Button("ToolButton37", QStringLiteral("Разредить круговые линии сетки полярных координат"),
                       QStringLiteral("○−"), [this] { ChangePolarRadius(2); }),
                Button("ToolButton38", QStringLiteral("Сгустить радиальные линии сетки полярных координат"),
                       QStringLiteral("✳+"), [this] { ChangePolarRays(1); }),
                Button("ToolButton40", QStringLiteral("Разредить радиальные линии сетки полярных координат"),
                       QStringLiteral("✳−"), [this] { ChangePolarRays(-1); }),
                Button("ToolButton41", QStringLiteral("Поставить центр координат в середину окна"), QStringLiteral("⊕"),
                       [this] { GoToCentre(); }),
                platform::ToolSeparator("ToolButton36"),
                Button("ToolButton42", QStringLiteral("Перейти к неинерциальной системе отсчета..."),
                       QStringLiteral("Н…"), [this] { ChooseReferenceBody(); }),
                Button("ToolButton43", QStringLiteral("Вернуться к инерциальной системе отсчета"), QStringLiteral("И"),
                       [this] { BackToInertial(); }),
                platform::ToolSeparator("ToolButton44"),
                Button("ToolButton46", QStringLiteral("Изометрическая проекция"), QStringLiteral("3D"),
                       [this] { SetProjection(4); }),
                Button("ToolButton47", QStringLiteral("Проекция на плоскость XY"), QStringLiteral("xy"),
                       [this] { SetProjection(1); }),
                Button("ToolButton48", QStringLiteral("Проекция на плоскость XZ"), QStringLiteral("xz"),
                       [this] { SetProjection(2); }),
                Button("ToolButton49", QStringLiteral("Проекция на плоскость YZ"), QStringLiteral("yz"),
                       [this] { SetProjection(3); }),
                Button("ToolButton50", QStringLiteral("Визуализация плоскости YZ"), QStringLiteral("▱yz"),
                       [this] { TogglePlane(3); }),
                Button("ToolButton51", QStringLiteral("Визуализация плоскости XY"), QStringLiteral("▱xy"),
                       [this] { TogglePlane(1); }),
                Button("ToolButton52", QStringLiteral("Визуализация плоскости XZ"), QStringLiteral("▱xz"),
                       [this] { TogglePlane(2); }),
                Button("ToolButton53", QStringLiteral("Расширить площадь главных плоскостей"), QStringLiteral("▱+"),
                       [this] { ChangeIsometricPlanes(100, 1); }),
                Button("ToolButton54", QStringLiteral("Уменьшить площадь главных плоскостей"), QStringLiteral("▱−"),
                       [this] { ChangeIsometricPlanes(-100, -1); }),
                Button("ToolButton55", QStringLiteral("Сгустить сетку главных плоскостей"), QStringLiteral("▦+"),
                       [this] { ChangeIsometricPlanes(0, 1); }),
                Button("ToolButton56", QStringLiteral("Разредить сетку главных плоскостей"), QStringLiteral("▦−"),
                       [this] { ChangeIsometricPlanes(0, -1); }),
            };
        // Bar 3, the mouse tools. Apart from ToolButton4, which acts at once, each button selects
        // a code that must also be listed in kTools, or SelectTool could not show it pressed.
        default:
            return {
                Button("ToolButton1", QStringLiteral("Перемещение"), QStringLiteral("✥"), tool(2)),
                Button("ToolButton57", QStringLiteral("Вращение"), QStringLiteral("↻"), tool(17)),
                Button("ToolButton2", QStringLiteral("Увеличение масштаба рамкой"), QStringLiteral("⬚+"), tool(3)),
                Button("ToolButton3", QStringLiteral("Регулирование длины векторов скоростей планет"),
                       QStringLiteral("↗↕"), tool(4)),
                Button("ToolButton4", QStringLiteral("Показать всю область"), QStringLiteral("[ ]"),
                       [this] { ShowAll(); }),
                Button("ToolButton5", QStringLiteral("Область построения гравитационного потенциала"),
                       QStringLiteral("φ"), tool(10)),
                Button("ToolButton25", QStringLiteral("Тело для центра неинерциальной системы отсчета"),
                       QStringLiteral("◉"), tool(11)),
            };
    }
}

// Gives null for a name that was not built. The helpers below test for that, so a derived class's
// Layout may leave buttons out and the commands still work.
QWidget* TAdditionalForm::Tool(const std::string& name) const {
    const auto it = BuiltTools.find(name);
    return it == BuiltTools.end() ? nullptr : it->second;
}

// False also when the button is absent, or when the named widget is not a QToolButton:
// qobject_cast gives null in both cases.
bool TAdditionalForm::ToolDown(const std::string& name) const {
    const auto* b = qobject_cast<const QToolButton*>(Tool(name));
    return b && b->isChecked();
}

bool TAdditionalForm::ToolEnabled(const std::string& name) const {
    const QWidget* w = Tool(name);
    return w && w->isEnabled();
}

void TAdditionalForm::SetToolDown(const std::string& name, bool down) {
    if (auto* b = qobject_cast<QToolButton*>(Tool(name))) b->setChecked(down);
}

// Goes through the command table instead of calling setEnabled on the widget, so the table takes
// part in each change of state.
void TAdditionalForm::EnableTool(const std::string& name, bool enabled) {
    if (QWidget* w = Tool(name)) Commands.Enable(w, enabled);
}

// Measures the bars at a width without resizing the window. The row height and the 4-pixel gap
// must stay the same as in resizeEvent, or LeastSize would ask for a wrong height.
int TAdditionalForm::TopAt(int width) const {
    return ToolBar1->HeightAcross(width, kBarHeight) + ToolBar2->HeightAcross(width, kBarHeight) + 4;
}

void TAdditionalForm::resizeEvent(QResizeEvent* event) {
    // A narrow window wraps the bars' rows; the picture starts below them.
    const int h1 = ToolBar1->LayAcross(0, 0, width(), kBarHeight);
    // Example: if the first bar wraps to 60 pixels and the second takes 30, the picture starts at
    // 60 + 30 + 4 = 94. The left edge of 35 is the 31-pixel side bar plus a 4-pixel gap.
    const int top = h1 + ToolBar2->LayAcross(0, h1, width(), kBarHeight) + 4, left = 35;
    ToolBar3->setGeometry(0, top, 31, std::max(0, height() - top));
    // At least one pixel each way, so the view and the picture never get an empty or negative size
    // from a tiny window.
    PaintBox1->setGeometry(left, top, std::max(1, width() - left), std::max(1, height() - top));
    // The geometry and the picture must both have the paint box's size, because mouse positions
    // are used as picture pixels without conversion. Both are set before the redraw, which relies
    // on them.
    View.SetPaintBoxSize(PaintBox1->width(), PaintBox1->height());
    Picture->Resize(PaintBox1->width(), PaintBox1->height());
    FullRedraw();
    QWidget::resizeEvent(event);
}

// The timers stop first, so no tick redraws a closed view. The form is still used after OnClose
// returns, so the callback must not delete it directly.
void TAdditionalForm::closeEvent(QCloseEvent* event) {
    Timer1->stop();
    Timer2->stop();
    if (OnClose) OnClose(NumberForm);
    QWidget::closeEvent(event);
}

// update only schedules a repaint. Several changes to Screen within one event are therefore shown
// together, as when a drag redraws the picture and then puts a frame over it.
void TAdditionalForm::ShowPicture() { PaintBox1->update(); }

// Follows the reference body if asked, brings in the main window's palette settings, renders,
// brings the buttons into line and schedules the repaint. Does nothing while the picture has no
// buffer b.
void TAdditionalForm::DrawPicture(bool Refresh, bool running) {
    if (Picture->b.isNull()) return;
    // A non-inertial view keeps its body at the centre while the model runs.
    if (running && !InertialCoordinates) {
        // Reference may find no body for the number; the view then stays where it is.
        if (const auto b = Picture->Reference(NumberNonInertialSystemPlanet)) View.FollowBody(b->x, b->y, b->z);
    }
    // The palettes are the main window's: colours and the scale agree.
    if (Host.MainPicture) {
        // Copied at each draw, not once, so that changed palette bounds show here at the next
        // redraw. Without a main picture the last values stay in use.
        if (const TViewPictureBase* m = Host.MainPicture()) {
            Picture->S.MassPalitraLeft = m->S.MassPalitraLeft;
            Picture->S.MassPalitraRight = m->S.MassPalitraRight;
            Picture->S.VelocityPalitraLeft = m->S.VelocityPalitraLeft;
            Picture->S.VelocityPalitraRight = m->S.VelocityPalitraRight;
            Picture->S.TypeMassPalitra = m->S.TypeMassPalitra;
            Picture->S.TypeVelocityPalitra = m->S.TypeVelocityPalitra;
        }
    }
    if (Picture->DrawPicture(Refresh)) {
        // More than 18 bodies: the picture went back to bodies only.
        SetToolDown("ToolButton6", true);
        SetToolDown("ToolButton7", false);
        SetToolDown("ToolButton8", false);
    }
    ShowPicture();
}

// SDP_DrawAllPlanets is raised before the draw so that this draw sees it, and SDP_StartRefresh
// after it, so that it is left set for the next one. Since running stays false, a redraw from here
// does not recentre on the reference body.
void TAdditionalForm::FullRedraw() {
    Picture->SDP_DrawAllPlanets = true;
    DrawPicture(true);
    Picture->SDP_StartRefresh = true;
}

// Changes the geometry and the four projection buttons but draws nothing. Orientations 1 to 3 map
// to ToolButton47 to 49, so 2 presses ToolButton48, and 4 maps to ToolButton46. Values out of
// range are ignored. SetProjection adds the tool states and the redraw.
void TAdditionalForm::SetOrientation(int orientation) {
    if (orientation < 1 || orientation > 4) return;
    View.DrawOrientation = orientation;
    for (int k = 1; k <= 3; ++k) SetToolDown("ToolButton" + std::to_string(46 + k), k == orientation);
    SetToolDown("ToolButton46", orientation == 4);
}

// ---------------------------------------------------------------- commands

void TAdditionalForm::SelectTool(int code) {
    // Keeps one mouse tool pressed at a time. This also presses the chosen button again if the
    // user's click on it had just released it.
    for (const auto& [c, name] : kTools) SetToolDown(name, c == code);
    SetToolDown("ToolButton4", false);
    CursorType = code;
}

// Fits the view to the points the picture reports for its bodies. The button is lifted because
// this is a single action, and the mouse tool in use stays selected.
void TAdditionalForm::ShowAll() {
    const auto points = Picture->AllBodyPoints();
    View.AlllnScreen(points);
    SetToolDown("ToolButton4", false);
    DrawPicture(true);
    Picture->SDP_StartRefresh = true;
}

// Type 1 is bodies only, 2 trajectories only and 3 both, shown by ToolButton6 to 8. The old type
// is kept because the flags depend on the change: 1 to 3 asks for all bodies to be drawn when
// stopped but sets SDP_AllPlanetesDeleteFromTraek when running, while 2 to 3 sets neither.
void TAdditionalForm::SetDrawType(int type) {
    const int was = Picture->S.DrawType;
    for (int k = 1; k <= 3; ++k) SetToolDown("ToolButton" + std::to_string(5 + k), k == type);
    if (type == 2 && (was == 1 || was == 3)) {
        if (!Running()) Picture->SDP_DrawAllPlanets = true;
    }
    if (type == 3 && was == 1) {
        if (!Running())
            Picture->SDP_DrawAllPlanets = true;
        else
            Picture->SDP_AllPlanetesDeleteFromTraek = true;
    }
    if (type == 3) Picture->SDP_StartRefresh = true;
    Picture->S.DrawType = type;
    // Both types with trajectories need their start coordinates set before the draw that follows.
    if (type != 1) Picture->SetInitialDrawCoordinates();
    DrawPicture(true);
}

// Successive presses go from nothing to axes, then axes with grid lines, then nothing. The button
// stays down in both states that show axes.
void TAdditionalForm::CycleAxes() {
    TViewSettings& s = Picture->S;
    if (!s.DrawAxises) {
        s.DrawAxises = true;
    } else if (!s.DrawGridLines) {
        s.DrawGridLines = true;
    } else {
        s.DrawAxises = false;
        s.DrawGridLines = false;
    }
    SetToolDown("ToolButton9", s.DrawAxises);
    DrawPicture(true);
}

void TAdditionalForm::ToggleVelocityVectors() {
    Picture->S.DrawVelocityVectors = !Picture->S.DrawVelocityVectors;
    SetToolDown("ToolButton11", Picture->S.DrawVelocityVectors);
    DrawPicture(false);
}

void TAdditionalForm::CycleLineTol() {
    // Steps 0, 1, 2 and back to 0. Three states do not fit a pressed or released button, so it is
    // always lifted.
    Picture->S.LineTol = (Picture->S.LineTol + 1) % 3;
    SetToolDown("ToolButton12", false);
    FullRedraw();
}

void TAdditionalForm::SetColourMode(int mode) {
    Picture->S.TypePlanetsDrawing = mode;
    for (int k = 1; k <= 4; ++k) SetToolDown("ToolButton" + std::to_string(17 + k), k == mode);
    // The palette bounds are worked out on the main window's picture, not on this one, so they
    // change there too. This must come before FullRedraw, where DrawPicture copies the new bounds
    // into this view.
    TViewPictureBase* m = Host.MainPicture ? Host.MainPicture() : nullptr;
    if (m && (mode == 2 || mode == 3)) m->AutoDetermMassPalitra();
    if (m && mode == 4) m->AutoDetermVelocityPalitra();
    FullRedraw();
}

void TAdditionalForm::SetRadiusMode(int mode) {
    Picture->S.TypePlanetRadiusDrawing = mode;
    SetToolDown("ToolButton23", mode == 1);
    SetToolDown("ToolButton24", mode == 2);
    FullRedraw();
}

// Has an effect on the buttons even when the value is unchanged: exactly one of the pair is left
// pressed.
void TAdditionalForm::SetGridAttachment(bool space) {
    Picture->S.InertianGridAxies = space;
    FullRedraw();
    SetToolDown("ToolButton26", space);
    SetToolDown("ToolButton28", !space);
}

void TAdditionalForm::SetGridType(int type) {
    Picture->S.TypeAxises = type;
    FullRedraw();
    SetToolDown("ToolButton29", type == 1);
    SetToolDown("ToolButton31", type == 2);
    // Only the density controls of the grid in use are enabled: the step buttons for the Cartesian
    // grid, the circle and ray buttons for the polar one.
    for (const char* name : {"ToolButton32", "ToolButton34"}) EnableTool(name, type == 1);
    for (const char* name : {"ToolButton35", "ToolButton37", "ToolButton38", "ToolButton40"})
        EnableTool(name, type == 2);
}

// A factor of 0.5 makes the grid denser and 2 makes it sparser. Both axes take the same factor, so
// the cells keep their proportions.
void TAdditionalForm::ChangeGridStep(Extended factor) {
    Picture->S.GridStepX *= factor;
    Picture->S.GridStepY *= factor;
    FullRedraw();
}

void TAdditionalForm::ChangePolarRadius(Extended factor) {
    Picture->S.CilinderStepRadius *= factor;
    FullRedraw();
}

void TAdditionalForm::ChangePolarRays(int delta) {
    // Never goes below 1: at 1, a delta of -1 gives 0, which is raised to 1 again.
    Picture->S.CilinderStepUgol = std::max<Extended>(1, Picture->S.CilinderStepUgol + delta);
    FullRedraw();
}

// The timer starts only if the view really has a movement to make; its ticks then do the drawing.
void TAdditionalForm::GoToCentre() {
    View.StartGoingToCenter();
    if (View.Timer1Enabled) Timer1->start();
}

// Callers must have checked that i lies between 1 and MoveCount. The frame is switched at once,
// while the move to the body is animated by Timer2, whose ticks redraw. The grid attachment
// buttons become usable here and show the current setting.
void TAdditionalForm::PickReferenceBody(int i) {
    NumberNonInertialSystemPlanet = i;
    InertialCoordinates = false;
    if (View.StartGoingToNonInertialCenter(Picture->Reference(i))) Timer2->start();
    EnableTool("ToolButton26", true);
    EnableTool("ToolButton28", true);
    SetToolDown("ToolButton26", Picture->S.InertianGridAxies);
    SetToolDown("ToolButton28", !Picture->S.InertianGridAxies);
}

void TAdditionalForm::ChooseReferenceBody() {
    // Lifted before the dialog opens, so the button is also right when the dialog is cancelled or
    // no callback is set.
    SetToolDown("ToolButton42", false);
    if (!Host.ChooseReference) return;
    // Only a body chosen and still there switches the frame.
    const std::optional<int> k = Host.ChooseReference(this);
    // The count is read after the dialog returns, because the bodies may have changed while it was
    // open. Numbers start at 1.
    if (k && *k >= 1 && *k <= Picture->MoveCount()) PickReferenceBody(*k);
}

// The body's number is left as it is; DrawPicture looks at it only while InertialCoordinates is
// false. The grid goes back to space before the redraw, and its two attachment buttons are
// disabled, as they apply only to a non-inertial frame.
void TAdditionalForm::BackToInertial() {
    SetToolDown("ToolButton43", false);
    InertialCoordinates = true;
    Picture->S.InertianGridAxies = true;
    FullRedraw();
    EnableTool("ToolButton26", false);
    EnableTool("ToolButton28", false);
}

// Adds the names to the picture as it stands and shows it, without a DrawPicture first. No setting
// is switched on, so the button is lifted.
void TAdditionalForm::ShowNames() {
    SetToolDown("ToolButton13", false);
    Picture->DrawNames();
    ShowPicture();
}

void TAdditionalForm::TogglePaletteScale() {
    Picture->S.DrawPalitraOnPicture = !Picture->S.DrawPalitraOnPicture;
    SetToolDown("ToolButton45", Picture->S.DrawPalitraOnPicture);
    DrawPicture(true);
}

// Changes the projection together with the tools that go with it. Plane controls and rotation are
// for the isometric view; the zoom frame and the picking of a body are for the flat ones.
void TAdditionalForm::SetProjection(int orientation) {
    SetOrientation(orientation);
    const bool iso = orientation == 4;
    for (int k = 50; k <= 56; ++k) EnableTool("ToolButton" + std::to_string(k), iso);
    EnableTool("ToolButton57", iso);
    EnableTool("ToolButton2", !iso);
    EnableTool("ToolButton25", !iso);
    const TViewSettings& s = Picture->S;
    // The plane settings survive a change to a flat projection; only their buttons are lifted. On
    // return to the isometric view the buttons show the kept settings again.
    SetToolDown("ToolButton50", iso && s.DrawPlanePlaneYZ);
    SetToolDown("ToolButton51", iso && s.DrawPlanePlaneXY);
    SetToolDown("ToolButton52", iso && s.DrawPlanePlaneXZ);
    // Choosing a tool afresh keeps CursorType from naming one that was just disabled, such as
    // rotation in a flat view or the zoom frame in the isometric one.
    SelectTool(iso ? 17 : 2);
    FullRedraw();
}

void TAdditionalForm::TogglePlane(int plane) {
    TViewSettings& s = Picture->S;
    // A reference, so that the flip below changes the setting itself. Plane 1 goes with
    // ToolButton51, 2 with ToolButton52 and 3 with ToolButton50, which is why the number is not
    // computed.
    bool& on = plane == 1 ? s.DrawPlanePlaneXY : plane == 2 ? s.DrawPlanePlaneXZ : s.DrawPlanePlaneYZ;
    on = !on;
    SetToolDown(plane == 1 ? "ToolButton51" : plane == 2 ? "ToolButton52" : "ToolButton50", on);
    FullRedraw();
}

// The two limits apply separately. An amplitude of 300 with 3 steps, changed by -100 and -1, gives
// 200 and 2; an amplitude of 100 stays at 100, and the steps stop at 1.
void TAdditionalForm::ChangeIsometricPlanes(int amplitude, int steps) {
    TViewSettings& s = Picture->S;
    s.AmplitudeIsometricPlane = std::max<Extended>(100, s.AmplitudeIsometricPlane + amplitude);
    s.NumberStepIsometricPlane = std::max(1, s.NumberStepIsometricPlane + steps);
    FullRedraw();
}

void TAdditionalForm::SetBackground(bool light) {
    // The bodies' colours are the model's and the main window set them.
    Picture->S.ReColorses = light;
    Picture->S.BackColor = light ? platform::clWhite : platform::clBlack;
    FullRedraw();
}

// ---------------------------------------------------------------- the mouse

void TAdditionalForm::DrawFrame(int x1, int y1, int x2, int y2, TColor colour) {
    {
        // Draws on Screen and leaves b alone, so the frame is temporary: callers redraw the
        // picture before each new frame to remove the last. The corners may come in any order, and
        // the repeated first point closes the outline.
        QPainter p(&Picture->Screen);
        p.setPen(platform::ToQColor(colour));
        p.drawPolyline(QPolygon({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2), QPoint(x1, y1)}));
    }
    ShowPicture();
}

// Draws into b, unlike DrawFrame, so the square stays until it is painted over; MouseMoveAt does
// that by calling this again with the background colour. The bodies are drawn on Screen
// afterwards, over the square.
void TAdditionalForm::DrawHitSquare(int i, TColor colour) {
    // The number may come from an earlier hover, and the bodies may have become fewer since.
    if (i < 1 || i > Picture->MoveCount()) return;
    const TSpacePoint m = Picture->MovePosition(i);
    const TPixel p = View.DetermDrawCoordinates(m.x, m.y, m.z);
    const int r = Picture->MoveVisibleR(i);
    // Half the side of the square: one pixel outside the body's visible radius, but at least 7. A
    // radius of 10 gives 11, and a radius of 3 gives 7.
    const int c = r >= 7 ? r + 1 : 7;
    {
        QPainter q(&Picture->b);
        q.setPen(platform::ToQColor(colour));
        q.drawPolyline(QPolygon({QPoint(p.x - c, p.y - c), QPoint(p.x + c, p.y - c), QPoint(p.x + c, p.y + c),
                                 QPoint(p.x - c, p.y + c), QPoint(p.x - c, p.y - c)}));
    }
    // The block above has ended its painter, so b is complete when it is copied. Screen is
    // replaced as a whole, and the moving bodies have to be drawn on it again.
    Picture->Screen = Picture->b.copy();
    Picture->DrawMovePlanetsOnPaintBox();
    ShowPicture();
}

// Keeps two positions: xm_ and ym_ follow the pointer during a rotation, while downX_ and downY_
// stay at the press as the anchor of a drag. The vector scale is saved so that tool 4 always works
// from its value at the press.
void TAdditionalForm::MouseDownAt(int X, int Y, bool left) {
    xm_ = X;
    ym_ = Y;
    if (!left) return;
    downX_ = X;
    downY_ = Y;
    down_ = true;
    vectorScaleOnDown_ = Picture->S.Vector_Scale;
    // A pan starts from where the view is now (a timer may have moved it).
    View.OldDrawX = View.DrawX;
    View.OldDrawY = View.DrawY;
}

void TAdditionalForm::MouseMoveAt(int X, int Y, bool leftHeld) {
    // down_ is set only by a left press on the paint box, so a move with the button held but no
    // such press does not count as a drag.
    if (leftHeld && down_) {
        switch (CursorType) {
            case 2:
                // Measured from the press, not from the last move, so errors cannot add up. With
                // an old offset of 200, a press at 50 and the pointer at 80, the new offset is
                // 230.
                View.DrawX = X + View.OldDrawX - downX_;
                View.DrawY = Y + View.OldDrawY - downY_;
                DrawPicture(true);
                break;
            case 3:
                DrawPicture(true);
                DrawFrame(downX_, downY_, X, Y, kZoomFrame);
                break;
            case 10:
                DrawPicture(true);
                DrawFrame(downX_, downY_, X, Y, platform::clRed);
                break;
            case 17:
                if (View.DrawOrientation != 4) break;
                // Rotation adds up from one move to the next, so the last position is updated
                // below. At the default coefficient of 0.01, 30 pixels down add 0.3 to Ugoly;
                // sideways movement changes Ugolz.
                View.Ugoly += (Y - ym_) * PovorotCoeffitient;
                View.Ugolz += (X - xm_) * PovorotCoeffitient;
                xm_ = X;
                ym_ = Y;
                FullRedraw();
                break;
            case 4: {
                // A tenth of the paint box's height is one unit of the factor. At a height of 500,
                // dragging 100 pixels up gives 100 / 50 + 1 = 3 and triples the scale, and 100
                // pixels down divides it by 3. The factor starts from 1, so there is no jump at
                // the press.
                const Extended kalibr = std::max(1, PaintBox1->height()) / 10.0;
                const Extended f = std::abs(Y - downY_) / kalibr + 1;
                if (Y < downY_)
                    Picture->S.Vector_Scale = vectorScaleOnDown_ * f;
                else if (Y > downY_)
                    Picture->S.Vector_Scale = vectorScaleOnDown_ / f;
                else
                    Picture->S.Vector_Scale = vectorScaleOnDown_;
                DrawPicture(true);
                break;
            }
            default:
                break;
        }
        return;
    }
    // From here on it is the hover search for a reference body: only with tool 11, no left button
    // held and the model stopped.
    if (leftHeld || CursorType != 11 || Running()) return;
    // The isometric projection has no screen positions to hit.
    if (View.DrawOrientation == 4) return;
    int hit = 0;
    for (int i = 1; i <= Picture->MoveCount(); ++i) {
        const TSpacePoint m = Picture->MovePosition(i);
        const TPixel p = View.DetermDrawCoordinates(m.x, m.y, m.z);
        // A body is hit within 3 pixels each way, whatever its drawn size. If several are, the one
        // with the highest number wins, as the loop goes on to the end.
        if (std::abs(X - p.x) < 4 && std::abs(Y - p.y) < 4) hit = i;
    }
    if (hit > 0) {
        // The number says which body was highlighted last, and the flag whether it still is. Both
        // are needed: the number to paint out the old square, the flag to do so only once and to
        // let MouseUpAt accept the body.
        NumberNotInertFound = hit;
        PlanetNotInertFounded = true;
        DrawHitSquare(hit, platform::clRed);
    } else if (NumberNotInertFound > 0 && PlanetNotInertFounded) {
        PlanetNotInertFounded = false;
        DrawHitSquare(NumberNotInertFound, Picture->S.BackColor);
    }
}

void TAdditionalForm::MouseUpAt(int X, int Y) {
    // The press is cleared whatever the tool. The frame tools use the saved value, so that a
    // release without a press on the paint box does nothing.
    const bool wasDown = down_;
    down_ = false;
    switch (CursorType) {
        case 2:
            // The offset reached becomes the base for the next pan.
            View.OldDrawX = View.DrawX;
            View.OldDrawY = View.DrawY;
            Picture->SDP_StartRefresh = true;
            break;
        case 11:
            // Only a body highlighted now, and still there, is taken.
            if (PlanetNotInertFounded && NumberNotInertFound >= 1 && NumberNotInertFound <= Picture->MoveCount())
                PickReferenceBody(NumberNotInertFound);
            break;
        case 3:
            if (!wasDown) break;
            // A click gives no frame to zoom to.
            if (X == downX_ || Y == downY_) break;
            // The arguments are both x values and then both y values, not two corner points as in
            // DrawFrame.
            View.SetRectangleZoom(downX_, X, downY_, Y);
            DrawPicture(true);
            Picture->SDP_StartRefresh = true;
            break;
        case 10: {
            // As with the zoom, a frame without width or height is ignored.
            if (!wasDown || X == downX_ || Y == downY_) break;
            // The corners are passed in drag order, press first, so a is not necessarily the
            // smaller one. The last argument tells the main window whether the rectangle was drawn
            // in the XY projection.
            const TPlanePoint a = View.ScreenToModelRounded(downX_, downY_), b = View.ScreenToModelRounded(X, Y);
            if (Host.PotentialRegion) Host.PotentialRegion(a, b, View.DrawOrientation == 1);
            break;
        }
        default:
            break;
    }
}

bool TAdditionalForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != PaintBox1) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Wheel:
            // Qt gives the vertical wheel angle in eighths of a degree, so a usual mouse notch is
            // 120 or -120. Returning true ends the handling here.
            View.FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
            FullRedraw();
            return true;
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            MouseDownAt(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()),
                        e->button() == Qt::LeftButton);
            // False lets the paint box receive the event as well.
            return false;
        }
        case QEvent::MouseMove: {
            // A move event must be asked for buttons(), the set being held, because button() names
            // only the one that caused a press or release.
            const auto* e = static_cast<QMouseEvent*>(event);
            MouseMoveAt(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()),
                        (e->buttons() & Qt::LeftButton) != 0);
            return false;
        }
        case QEvent::MouseButtonRelease: {
            const auto* e = static_cast<QMouseEvent*>(event);
            MouseUpAt(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
            return false;
        }
        default:
            return QWidget::eventFilter(watched, event);
    }
}

}  // namespace gravitation
