/*
 * Runs a further window onto the same charges, with its own view, tools, grid and field maps. The
 * constructor builds the map commands, the bars and the mouse tools; SetInitialControls then sets
 * the starting state and raises ready_, and until that happens layout and mouse handling do
 * nothing. Mouse events on the paint box go to the tools, which reach back through a small host
 * object for positions, redraws and field values. Each resize lays out the bars, passes the new
 * size to the view and the picture, and redraws.
 */
#include "gravitation-electrostatic/window/ChargeViewForm.h"

#include <QMouseEvent>
#include <QStringList>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>

#include "platform/qt/QtPlatform.h"

namespace electrostatic {

using gravitation::TPlanePoint;
using gravitation::TSpacePoint;

// What the view's tools ask of the view: its picture, its bodies and the
// main window's potential.
class TChargeViewForm::TToolHost : public gravitation::TMouseToolHost, public TFieldProbe {
public:
    explicit TToolHost(TChargeViewForm& f) : f_(f) {}
    // A window given no Running callback counts as not running, since calling an empty
    // std::function would throw.
    bool Running() const override { return f_.Host.Running && f_.Host.Running(); }
    int MoveCount() const override { return f_.Charge().System().NumberMovePoints; }
    int StatCount() const override { return f_.Charge().System().NumberStatPoints; }
    TSpacePoint MovePosition(int i) const override { return f_.Picture->MovePosition(i); }
    // The index must be from 0 to StatCount() - 1, as it is not checked here. The third coordinate
    // is 0 because this view shows a plane.
    TSpacePoint StatPosition(int i) const override {
        const auto& p = f_.Charge().System().StatPoints[i];
        return {p.x, p.y, 0};
    }
    int PlanetDrawRadius(int i) const override { return f_.Charge().DetermPlanetDrawRadius(i); }
    int StatDrawRadius(int i) const override { return f_.Charge().DetermStatPointDrawRadius(i); }
    int MoveVisibleR(int i) const override { return PlanetDrawRadius(i); }
    int StatVisibleR(int i) const override { return StatDrawRadius(i); }
    bool ReColorses() const override { return false; }
    // Gives out a reference, so a tool that changes the scale writes straight into this window's
    // map settings.
    Extended& VectorScale() override { return f_.Maps().Vector_Scale; }
    void DrawPicture(bool Refresh) override { f_.DrawPicture(Refresh); }
    // The empty overrides in this class belong to actions this window does not offer, such as
    // adding, editing or dragging bodies. The interface demands them, and a tool that calls one
    // simply has no effect.
    void DrawSquare(int, int, int, TColor, bool, bool, bool) override {}
    void DrawFrame(int x1, int y1, int x2, int y2, TColor colour) override {
        {
            // The painter has a block of its own so that it is finished with Screen before the
            // repaint is asked for. Five points are needed because a polyline does not close
            // itself: the last repeats the first.
            QPainter p(&f_.Picture->Screen);
            p.setPen(platform::ToQColor(colour));
            p.drawPolyline(QPolygon({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2), QPoint(x1, y1)}));
        }
        f_.PaintBox1->update();
    }
    void DrawRubberCircle(int, int, int, int, TColor) override {}
    void DrawRubberLine(int, int, int, int, TColor) override {}
    void DrawCrossMarker(int, int, int, int, TColor) override {}
    // The flags are set on the picture and not on Charge, because Take copies them into Charge at
    // the next drawing and would overwrite a value set there.
    void StartRefresh() override { f_.Picture->SDP_StartRefresh = true; }
    void DrawAllPlanets() override { f_.Picture->SDP_DrawAllPlanets = true; }
    void AddBodyAt(std::optional<TPlanePoint>) override {}
    void EditMoveBody(int) override {}
    void EditStatBody(int) override {}
    void DragBody(int, TPlanePoint) override {}
    // The graph belongs to the main window, so the region is passed on, with true whatever the
    // tool gave; without a callback nothing happens.
    void PotentialRegion(TPlanePoint a, TPlanePoint b, bool) override {
        if (f_.Host.PotentialRegion) f_.Host.PotentialRegion(a, b, true);
    }
    void PickReferenceBody(int) override {}
    Extended IntensityAt(Extended x, Extended y) override { return f_.Charge().IntensityAt(x, y); }
    Extended PotentialAt(Extended x, Extended y) override { return f_.Charge().PotentialAt(x, y); }

private:
    TChargeViewForm& f_;
};

namespace {
// The view's tool buttons by tool code.
const std::pair<int, const char*> kViewTools[] = {{2, "ToolButton1"},   {3, "ToolButton2"},   {10, "ToolButton5"},
                                                  {16, "ToolButton18"}, {17, "ToolButton19"}, {23, "ToolButton20"},
                                                  {20, "ToolButton3"},  {21, "ToolButton21"}};
constexpr int kBarHeight = 30;        // a top bar of one row
constexpr int kBottomBarHeight = 29;  // the selectors, palettes and grain
// Equals the right edge of the last bottom bar in ArrangeControls: 396 + 60 + 31 = 487. Change it
// whenever those positions change.
constexpr int kBottomBarsWidth = 487;  // all of them in one row
}  // namespace

// The order of construction matters: MapBars refers to MapCommands, the bottom panels take their
// layouts from MapBars, and ChargeTools needs both toolHost_ and the buttons in MapCommands. The
// picture argument has been moved from by the time the body runs, so only the Picture member may
// be used.
TChargeViewForm::TChargeViewForm(std::unique_ptr<TChargePicture> picture, gravitation::TViewGeometry& view, int number,
                                 QWidget* parent)
    : TAdditionalForm(std::move(picture), view, number, parent) {
    MapCommands = std::make_unique<TFieldMapCommands>(Maps(), Picture->S.DrawType);
    TFieldMapHooks h;
    // A map command may change the drawing mode, so the two mode buttons are set again from
    // S.DrawType, followed by the title. With None that is all; Full redraws with a refresh, and
    // any other value redraws without one.
    h.Redraw = [this](TRedraw r) {
        SetDown("ToolButton6", Picture->S.DrawType == 1);
        SetDown("ToolButton8", Picture->S.DrawType == 3);
        ShowMapsInTitle();
        if (r != TRedraw::None) DrawPicture(r == TRedraw::Full);
    };
    h.SetDown = [this](const std::string& n, bool d) { SetDown(n, d); };
    h.Enable = [this](const std::string& n, bool e) {
        if (QWidget* w = Tool(n)) Commands.Enable(w, e);
    };
    // Edit1 is made after the bars that use this hook, hence the check.
    h.ShowGrain = [this](const QString& t) {
        if (Edit1) Edit1->setText(t);
    };
    h.ArrowColours = [this](TFieldMapSettings& m) {
        if (ArrowColours) ArrowColours(m);
    };
    h.Background = [this] {
        if (Background) Background(Charge().Charge.TypeBackColor, Charge().Charge.BackColor);
    };
    MapBars = std::make_unique<TFieldMapBars>(ViewFieldMapNames(), *MapCommands, h);

    // The bars along the bottom; the shared window makes the other three from Layout.
    const auto panel = [this](const char* name, const platform::TToolLayout& layout) {
        auto* p = new platform::TToolPanel(false, this);
        p->setObjectName(QString::fromLatin1(name));
        platform::BuildToolPanel(*p, layout, Commands, BuiltTools);
        return p;
    };
    ToolBar4 = panel("ToolBar4", MapBars->Selectors());
    ToolBar5 = panel("ToolBar5", MapBars->Palettes());
    ToolBar6 = panel("ToolBar6", MapBars->GrainUp());
    ToolBar7 = panel("ToolBar7", MapBars->GrainDown());
    Edit1 = MapBars->MakeGrainField(this);

    toolHost_ = std::make_unique<TToolHost>(*this);
    // The same host is passed twice, once as the tools' host and once as the field probe, since it
    // implements both interfaces.
    ChargeTools = std::make_unique<TChargeMouseTools>(View, *toolHost_, *toolHost_, Maps(), MapCommands->Buttons);
}

void TChargeViewForm::SetInitialControls() {
    // The plane view's start: 400 pixels a metre, grid steps in metres.
    View = StartGeometry();
    Picture->S.GridStepX = Picture->S.GridStepY = 0.2;
    Picture->S.CilinderStepRadius = 0.2;
    Picture->S.CilinderStepUgol = 2;
    SelectTool(2);
    SetDown("ToolButton6", true);
    SetDown("ToolButton29", true);
    // The four polar grid buttons start disabled because the Cartesian system, ToolButton29, has
    // just been set down.
    for (const char* name : {"ToolButton35", "ToolButton37", "ToolButton38", "ToolButton40"})
        if (QWidget* w = Tool(name)) Commands.Enable(w, false);
    MapBars->Mirror();
    Commands.Refresh();
    // Set last, so that ArrangeControls and eventFilter act only once the controls have their
    // starting state.
    ready_ = true;
}

// Defined here because destroying the held TToolHost needs its full definition, which only this
// file has.
TChargeViewForm::~TChargeViewForm() = default;

// Lists the maps that are on, after a colon and parted by commas. With the modulus and the
// potential on, the title ends in ": модуль напряженности, потенциал"; with no map on, it is the
// base text alone.
void TChargeViewForm::ShowMapsInTitle() {
    const TFieldMapSettings& m = Maps();
    QStringList shown;
    if (m.AddVectorIntensityPole) shown << QStringLiteral("вектора напряженности");
    if (m.AddIntensityPole) shown << QStringLiteral("модуль напряженности");
    if (m.AddPotentialPole) shown << QStringLiteral("потенциал");
    const QString base = QStringLiteral("Дополнительное окно");
    setWindowTitle(shown.isEmpty() ? base : base + QStringLiteral(": ") + shown.join(QStringLiteral(", ")));
}

// A button must be checkable before setChecked has any effect on it. A name that finds no tool
// button is passed over silently. Checking a button from code does not emit clicked.
void TChargeViewForm::SetDown(const std::string& name, bool down) {
    if (auto* b = qobject_cast<QToolButton*>(Tool(name))) {
        b->setCheckable(true);
        b->setChecked(down);
    }
}

// Bar 3 comes from MapBars, which must therefore exist before this is called. Bar 1 holds tools
// and view commands, and any other number gives the grid bar.
platform::TToolLayout TChargeViewForm::Layout(int bar) {
    const QColor ink(20, 20, 20), red(200, 0, 0), blue(0, 60, 200);
    const auto item = [](const char* name, const char* hint, const char* mark, const QColor& c,
                         std::function<void()> f) {
        platform::TToolItem t = platform::MarkToolItem(name, hint, mark, c);
        t.Action.Handler = std::move(f);
        return t;
    };
    // Makes a handler that remembers its code by value. The codes used below must agree with
    // kViewTools, or the pressed button would not be the one shown down.
    const auto tool = [this](int code) { return [this, code] { SelectTool(code); }; };
    if (bar == 3) return MapBars->MapSwitches();
    if (bar == 1)
        return {
            item("ToolButton1", "Перемещение", "✥", ink, tool(2)),
            item("ToolButton2", "Увеличение масштаба рамкой", "[+]", ink, tool(3)),
            item("ToolButton4", "Показать всю область", "⤢", ink, [this] { ShowAll(); }),
            item("ToolButton5", "Область построения графика потенциала", "φ", red, tool(10)),
            platform::ToolSeparator("ToolButton10"),
            item("ToolButton6", "Только тела (без траекторий)", "•", ink, [this] { SetDrawType(1); }),
            item("ToolButton8", "Тела с траекториями", "∿•", ink, [this] { SetDrawType(3); }),
            item("ToolButton9", "Оси и линии координат", "#", blue, [this] { CycleAxes(); }),
            item("ToolButton11", "Вектора скоростей зарядов", "↗", ink, [this] { ToggleVelocityVectors(); }),
            item("ToolButton12", "Изменение толщины траекторий", "≣", ink, [this] { CycleLineTol(); }),
            item("ToolButton13", "Показать имена зарядов", "Aa", ink, [this] { ShowNames(); }),
            item("ToolButton76", "Показать/Убрать цветовую палитру", "▤", red, [this] { TogglePalitra(); }),
            platform::ToolSeparator("ToolButton14"),
            item("ToolButton18", "Изменение границ цветовой шкалы", "↕▮", red, tool(16)),
            item("ToolButton19", "Установление верхней границы цветовой шкалы", "⊤", red, tool(17)),
            item("ToolButton20", "Установление нижней границы цветовой шкалы", "⊥", blue, tool(23)),
            item("ToolButton3", "Изменение длины векторов напряженности", "↔", blue, tool(20)),
            item("ToolButton21", "Сгущение/разрежение векторов напряженности", "⋮→", blue, tool(21)),
        };
    // Denser grid commands pass the factor 0.5 and sparser ones 2; the radial lines take a signed
    // 1 instead.
    return {
        item("ToolButton29", "Декартова система координат", "xy", blue, [this] { SetGridType(1); }),
        item("ToolButton31", "Полярная система координат", "rφ", blue, [this] { SetGridType(2); }),
        item("ToolButton32", "Сгустить сетку декартовых координат", "#+", ink, [this] { ChangeGridStep(0.5); }),
        item("ToolButton34", "Разредить сетку декартовых координат", "#−", ink, [this] { ChangeGridStep(2); }),
        item("ToolButton35", "Сгустить круговые линии сетки полярных координат", "◎+", ink,
             [this] { ChangePolarRadius(0.5); }),
        item("ToolButton37", "Разредить круговые линии сетки полярных координат", "◎−", ink,
             [this] { ChangePolarRadius(2); }),
        item("ToolButton38", "Сгустить радиальные линии сетки полярных координат", "✳+", ink,
             [this] { ChangePolarRays(1); }),
        item("ToolButton40", "Разредить радиальные линии сетки полярных координат", "✳−", ink,
             [this] { ChangePolarRays(-1); }),
        item("ToolButton41", "Поставить центр координат в середину окна", "⊕", blue, [this] { GoToCentre(); }),
    };
}

// Goes through the whole table so that exactly one button is down: code 16 sets ToolButton18 down
// and raises the rest, and a code not in the table raises them all. The code is then given both to
// the window's CursorType and to the charge tools, which must agree.
void TChargeViewForm::SelectTool(int code) {
    for (const auto& [c, name] : kViewTools) SetDown(name, c == code);
    CursorType = code;
    ChargeTools->Select(code);
}

void TChargeViewForm::TogglePalitra() {
    Picture->S.DrawPalitraOnPicture = !Picture->S.DrawPalitraOnPicture;
    SetDown("ToolButton76", Picture->S.DrawPalitraOnPicture);
    DrawPicture(true);
}

void TChargeViewForm::ArrangeControls() {
    if (!ready_) return;
    const int W = width(), H = height();
    // Each LayAcross returns the height it used, so the second bar starts below however many rows
    // the first one took, and the picture starts one pixel below both.
    const int h1 = ToolBar1->LayAcross(0, 0, W, kBarHeight);
    const int top = h1 + ToolBar2->LayAcross(0, h1, W, kBarHeight) + 1;
    // The maps' switches at the right; the selectors, palettes and grain along the bottom.
    // A window narrower than the bars puts the grain on a row of its own.
    const bool oneRow = W >= kBottomBarsWidth;
    // Example for a window 600 high: at width 800 all the bottom bars share the row at 571. At
    // width 470, under 487, the selectors and palettes move up to 542 and the grain controls take
    // the row at 571.
    const int bottom = H - (oneRow ? 1 : 2) * kBottomBarHeight;
    ToolBar4->setGeometry(0, bottom, 150, kBottomBarHeight);
    ToolBar5->setGeometry(152, bottom, 242, kBottomBarHeight);
    const int grainX = oneRow ? 396 : 0, grainY = oneRow ? bottom : bottom + kBottomBarHeight;
    ToolBar6->setGeometry(grainX, grainY, 31, kBottomBarHeight);
    Edit1->move(grainX + 33, grainY + 4);
    ToolBar7->setGeometry(grainX + 60, grainY, 31, kBottomBarHeight);
    for (auto* p : {ToolBar4, ToolBar5, ToolBar6, ToolBar7}) p->Arrange();
    const int column = platform::TToolPanel::kButtonWidth + 4;
    // On two rows the bottom bars end left of the switches, which go down to the window's bottom.
    ToolBar3->setGeometry(W - column, top, column, std::max(30, (oneRow ? bottom : H) - top));
    ToolBar3->Arrange();
    // The lower limit of 1 keeps the size positive when the window is smaller than its bars; a
    // pixmap of zero size would be null and could not be drawn on.
    PaintBox1->setGeometry(0, top, std::max(1, W - column - 2), std::max(1, bottom - top - 2));
    // The view and the picture must both get the paint box's size before the redraw below, or
    // coordinates and bitmap would disagree.
    View.SetPaintBoxSize(PaintBox1->width(), PaintBox1->height());
    Picture->Resize(PaintBox1->width(), PaintBox1->height());
    // A tenth of the height: 50 for a paint box 500 pixels high.
    ChargeTools->MouseKalibr = PaintBox1->height() / 10.0;
    FullRedraw();
}

// A width of 465 is under 487, so this is the two-row arrangement, where the switches run down to
// the window's bottom. The bottom rows therefore add nothing to the height. The sum for top
// repeats the one in ArrangeControls, and the two must stay alike.
QSize TChargeViewForm::LeastSize() const {
    // Two rows of bottom bars (the first ends at 394) left of the maps' switches.
    const int width = 465;
    const int top = ToolBar1->HeightAcross(width, kBarHeight) + ToolBar2->HeightAcross(width, kBarHeight) + 1;
    return {width, top + ToolBar3->HeightAt(platform::TToolPanel::kButtonWidth + 4)};
}

void TChargeViewForm::resizeEvent(QResizeEvent* event) {
    ArrangeControls();
    QWidget::resizeEvent(event);
}

void TChargeViewForm::BodiesChanged() {
    TAdditionalForm::BodiesChanged();
    if (ChargeTools) ChargeTools->BodiesChanged();
}

// Returns true for a press, move or release, even when a press of another button, such as the
// middle one, is not passed on. A release is forwarded whatever the button. Positions lose their
// fraction: 12.7 becomes 12.
bool ForwardMouseToTools(TChargeMouseTools& tools, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* m = static_cast<QMouseEvent*>(event);
    const int x = static_cast<int>(m->position().x()), y = static_cast<int>(m->position().y());
    if (type == QEvent::MouseMove)
        tools.MouseMoveAt(x, y);
    else if (type == QEvent::MouseButtonRelease)
        tools.MouseUpAt(x, y);
    else if (m->button() == Qt::LeftButton || m->button() == Qt::RightButton)
        tools.MouseDownAt(x, y, m->button() == Qt::LeftButton);
    return true;
}

bool TChargeViewForm::eventFilter(QObject* watched, QEvent* event) {
    if (!ready_ || watched != PaintBox1) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Wheel) {
        // The wheel changes the view itself, so the whole picture has to be redrawn. Returning
        // true stops the event here.
        View.FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        FullRedraw();
        return true;
    }
    // Returns false although the tools have had the event, so the paint box still receives it as
    // well.
    if (ForwardMouseToTools(*ChargeTools, event)) return false;
    return QWidget::eventFilter(watched, event);
}

}  // namespace electrostatic
