/*
 * Ties one chain model to its two tool bars, four paint boxes, dialogs and plot windows.
 * Initialise builds the widgets; the first paint event then gives the model its default chain, and
 * handlers that need a chain return while FirstPaint is still set. Button handlers change the
 * model or the settings in Picture and then redraw: Picture draws into its bitmaps, which are
 * handed to the paint boxes as canvases. A calculation runs inside StartCalculation, with this
 * window passed to the model, and closing the window clears Model.Action to end it.
 */
#include "mechanics/oscivel-chain/window/ChainForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include "platform/HelpList.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/ToolGlyphs.h"
#include "platform/qt/WindowPlacement.h"

namespace chain {

namespace g = platform::glyph;

namespace {

// The name is the key under which Tool() later finds the button in Built, so the names in the
// layouts must match those used by SetToolDown and SyncWallButtons. The hint is read as UTF-8.
platform::TToolItem Item(const char* name, const char* hint, platform::TGlyph glyph, std::function<void()> handler) {
    platform::TToolItem t;
    t.Name = name;
    t.Hint = QString::fromUtf8(hint);
    t.Glyph = std::move(glyph);
    t.Action.Handler = std::move(handler);
    return t;
}

// Weights on a line: the chain's own mark.
void Weights(QPainter& p, const QColor& c) {
    g::Pen(p, g::kInk, 1);
    p.drawLine(QPointF(2, 10), QPointF(18, 10));
    // The blocks start at x = 3, 8.5 and 14 and are 4 wide, so the last one ends at 18, exactly
    // where the line ends.
    for (int k = 0; k < 3; ++k) g::Block(p, QRectF(3 + 5.5 * k, 7.5, 4, 5), c);
}

// A small curve against time in a colour, with a letter.
platform::TGlyph PlotGlyph(const QColor& c, const char* letter) {
    // The glyph keeps the bare pointer and is drawn long after this call returns, so the letter
    // must be a string literal or other text that outlives the button. The colour is copied.
    return [c, letter](QPainter& p) {
        g::Pen(p, g::kInk, 1);
        p.drawLine(QPointF(3, 3), QPointF(3, 17));
        p.drawLine(QPointF(3, 17), QPointF(18, 17));
        g::Pen(p, c, 1.5);
        QPolygonF wave;
        // The argument runs from 0 to 13 * 0.7 = 9.1 radians, nearly one and a half waves between
        // y = 5 and 15. The minus makes the curve rise first, as y grows downwards.
        for (int x = 4; x <= 17; ++x) wave << QPointF(x, 10 - 5 * std::sin((x - 4) * 0.7));
        p.drawPolyline(wave);
        g::Text(p, QRectF(10, 0, 10, 9), QString::fromUtf8(letter), g::kInk, 6);
    };
}

platform::TGlyph LetterGlyph(const char* letter, const QColor& fill) {
    // As in PlotGlyph, only the pointer to the letter is kept, so the text has to outlive the
    // glyph.
    return [letter, fill](QPainter& p) {
        g::Box(p, QRectF(3, 3, 14, 14), g::kInk, fill);
        g::Text(p, QRectF(3, 3, 14, 14), QString::fromUtf8(letter), g::kInk);
    };
}

platform::TGlyph WallGlyph(bool left, bool wave) {
    return [left, wave](QPainter& p) {
        const qreal x = left ? 4 : 16;
        g::Pen(p, g::kInk, 2);
        p.drawLine(QPointF(x, 3), QPointF(x, 17));
        g::Pen(p, g::kInk, 1);
        // The line runs from the wall into the chain's side: 4 to 18 for the left wall, 2 to 16
        // for the right one.
        p.drawLine(QPointF(left ? x : 2, 10), QPointF(left ? 18 : x, 10));
        if (wave) {
            g::Pen(p, g::kRed, 1.5);
            QPolygonF s;
            // The wave runs down the picture, so y is the parameter and x swings by 3: between 6
            // and 12 for the left wall, 8 and 14 for the right, clear of the wall at 4 or 16.
            for (int y = 3; y <= 17; ++y) s << QPointF((left ? 9 : 11) + 3 * std::sin(y * 0.9), y);
            p.drawPolyline(s);
        }
    };
}

// The diagram buttons: fit, taller, lower, bars, line, markers.
platform::TGlyph DiagramGlyph(int kind, const QColor& c) {
    // The kind is the button's place within a group of six in ToolLayout2, so a new order there
    // needs the same order here. The first bar borrows kind 3 for its diagram switches.
    return [kind, c](QPainter& p) {
        switch (kind) {
            case 0:
                g::Arrow(p, {10, 10}, {10, 2}, g::kInk);
                g::Arrow(p, {10, 10}, {10, 18}, g::kInk);
                break;
            case 1:
                g::Triangle(p, 4, 16, 3, 15, false, c);
                break;
            case 2:
                g::Triangle(p, 4, 16, 5, 17, false, c);
                break;
            case 3:
                // Bars alternate about the middle: an odd k gives a bar from y = 4 down to 10, an
                // even k one from 11 down to 16.
                for (int k = 0; k < 4; ++k) g::Block(p, QRectF(3 + 4 * k, 10 - (k % 2 ? 6 : -1), 3, k % 2 ? 6 : 5), c);
                break;
            // Kinds 4 and 5 share the broken line; 5 adds a small circle at each of its points.
            default: {
                g::Pen(p, c, 1.5);
                const QPolygonF pts({{3, 13}, {7, 6}, {11, 12}, {15, 5}, {18, 9}});
                p.drawPolyline(pts);
                if (kind == 5)
                    for (const QPointF& q : pts) p.drawEllipse(q, 1.5, 1.5);
            }
        }
    };
}

}  // namespace

// Makes no widgets: their pointers are set in Initialise, which has to run before the window is
// used.
TForm1::TForm1(IChainPlotFactory& plots, QWidget* parent) : QWidget(parent), Plots(plots) {
    // Both Exec and ShowAbout open dialogs through this member, so replacing it changes how they
    // are all run, for instance without a modal loop.
    ExecDialog = [](QDialog* d) { return d->exec(); };
}

// Closing ended the run loop before the window goes.
TForm1::~TForm1() = default;

// The order matters: the bars fill Built before SetToolDown looks buttons up, the labels and boxes
// exist before they are arranged, and ready_ is set at the very end.
void TForm1::Initialise() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvane Одномерная колебательная система"));
    resize(871, 596);
    // Copied to the start panel only at the first paint, so a value set between this call and that
    // paint still counts.
    StartPath = std::filesystem::current_path();
    // Set before there is a chain, because ShowDrawPeriod has no FirstPaint check and may show the
    // period early.
    Model.DrawPeriod = 100;
    // A chain built anew has both walls: the wall buttons follow.
    Model.OnChainChanged = [this] {
        SetChainCaption();
        SyncWallButtons();
    };
    ToolBar1 = new platform::TToolPanel(false, this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // Both bars register their buttons in the same Built map, so a button name may be used only
    // once across the two layouts.
    platform::BuildToolPanel(*ToolBar1, ToolLayout1(), Commands, Built);
    ToolBar2 = new platform::TToolPanel(false, this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    platform::BuildToolPanel(*ToolBar2, ToolLayout2(), Commands, Built);
    Label1 = platform::MakeLabel(this, "Label1", QStringLiteral("Диаграмма смещений"), 4, 0);
    Label2 = platform::MakeLabel(this, "Label2", QStringLiteral("Диаграмма скоростей"), 0, 0);
    Label3 = platform::MakeLabel(this, "Label3", QStringLiteral("Диаграмма сил"), 0, 0);
    PaintBox1 = new platform::TPaintBox(this);
    PaintBox2 = new platform::TPaintBox(this);
    PaintBox3 = new platform::TPaintBox(this);
    PaintBox4 = new platform::TPaintBox(this);
    int k = 1;
    for (platform::TPaintBox* b : {PaintBox1, PaintBox2, PaintBox3, PaintBox4}) {
        b->setObjectName(QStringLiteral("PaintBox%1").arg(k++));
        b->Background = Qt::white;
    }
    // The three diagram switches and the two wall buttons start pressed. From then on
    // ToggleDiagram and SyncWallButtons set them from the Draw flags and the model's walls.
    for (const char* name : {"ToolButton18", "ToolButton19", "ToolButton20", "ToolButton22", "ToolButton24"})
        SetToolDown(name, true);
    DiagramArea = new QWidget(this);
    DiagramArea->setObjectName(QStringLiteral("DiagramArea"));
    // The widget only marks a region for window placement. Transparent to the mouse and lowered
    // behind the paint boxes, it neither takes their clicks nor covers them.
    DiagramArea->setAttribute(Qt::WA_TransparentForMouseEvents);
    DiagramArea->lower();
    platform::SetOpenArea(*this, DiagramArea);
    // The weights move in the chain's row; the diagrams under it may be covered first.
    platform::SetBusyPart(*this, [this] { return PaintBox1->geometry().translated(-DiagramArea->pos()); });

    // The dialogs have this window as parent and are also held by smart pointer members. Members
    // are destroyed before the QWidget base, so each dialog leaves the parent's child list before
    // the base deletes what remains there.
    ColebElementForm = std::make_unique<TColebElementForm>(Model, this);
    // ShowElementDialog does not redraw after the dialog closes; an applied law reaches the
    // picture through this callback.
    ColebElementForm->OnApplied = [this] { DrawPicture(); };
    InitialParametersForm = std::make_unique<TInitialParametersForm>(Model, this);
    ElementMassForm = std::make_unique<TElementMassForm>(Model, this);
    ElementMassForm->AddGroupGraficForm = [this](int e1, int e2, int kind) { Plots.AddGroupGraficForm(e1, e2, kind); };
    ElementMassForm->AddGroupThreeGraficForm = [this](int e1, int e2) { Plots.AddGroupThreeGraficForm(e1, e2); };
    ElementMassForm->OnApplied = [this] { DrawPicture(); };
    Plots.CreateStartWindows();
    NumberElementForm = std::make_unique<TNumberElementForm>(this);
    ParametersForm = std::make_unique<TParametersForm>(Model, this);
    SetSmechOfElementsForm = std::make_unique<TSetSmechOfElementsForm>(Model, this);
    // Owned by the main window as a tool window: it stays above it, so a
    // click on the main window never hides the tasks.
    OperationForm = std::make_unique<TOperationForm>(Model, this);
    AboutProgramForm = std::make_unique<platform::TAboutProgramForm>(
        std::vector<std::string>{"Одномерная", "колебательная", "система"}, "Версия 1.01", this);
    // Paint events and ArrangeControls test this flag. Set any earlier, it would let them use
    // dialogs or boxes that are still null.
    ready_ = true;
}

// The handlers capture only this and look up the dialogs when clicked, which is why the bar can be
// built before the dialogs exist.
std::vector<platform::TToolItem> TForm1::ToolLayout1() {
    const QColor violet(150, 60, 200), brown(140, 90, 30);
    return {
        Item("ToolButton1", "Параметры системы", LetterGlyph("P", QColor(250, 250, 250)),
             [this] { ShowSystemParameters(); }),
        platform::ToolSeparator("ToolButton2"),
        Item(
            "ToolButton3", "Параметры одного грузика",
            [](QPainter& p) {
                Weights(p, g::kBlue);
                g::Arrow(p, {6, 4}, {14, 4}, g::kRed);
            },
            [this] { ShowDisplacements(); }),
        Item(
            "ToolButton4", "Задать закон движения для одного грузика",
            [](QPainter& p) {
                Weights(p, g::kRed);
                g::Pen(p, g::kRed, 1);
                QPolygonF s;
                for (int x = 2; x <= 18; ++x) s << QPointF(x, 4 + 2 * std::sin(x * 0.8));
                p.drawPolyline(s);
            },
            [this] { ShowElementDialog(); }),
        Item("ToolButton5", "График колебаний одного грузика", PlotGlyph(g::kRed, "x"), [this] { AskPlot(PlotSmesh); }),
        Item("ToolButton6", "График скорости колебания одного грузика", PlotGlyph(g::kGreen, "v"),
             [this] { AskPlot(PlotVel); }),
        Item("ToolButton7", "График силы одной пружинки", PlotGlyph(g::kBlue, "F"), [this] { AskPlot(PlotLinkForce); }),
        Item("ToolButton8", "График кинетической энергии грузика", PlotGlyph(QColor(34, 172, 162), "K"),
             [this] { AskPlot(PlotKinetic); }),
        Item("ToolButton9", "График потенциальной энергии пружинки", PlotGlyph(QColor(148, 0, 0), "U"),
             [this] { AskPlot(PlotLinkEnergy); }),
        Item(
            "ToolButton10", "Фазовый портрет колебания грузика",
            [](QPainter& p) {
                // An ellipse about two crossing axes: the path of a harmonic oscillation in the
                // plane of displacement and velocity.
                g::Pen(p, g::kBlue, 1.5);
                p.drawEllipse(QRectF(3, 5, 14, 10));
                g::Pen(p, g::kInk, 1);
                p.drawLine(QPointF(10, 2), QPointF(10, 18));
                p.drawLine(QPointF(1, 10), QPointF(19, 10));
            },
            [this] { AskPlot(0); }),
        Item("ToolButton11", "Установить массу для набора грузиков", LetterGlyph("m", g::kYellow),
             [this] { ShowRangeDialog(1); }),
        Item("ToolButton12", "Установить жесткость для набора пружинок", LetterGlyph("k", g::kYellow),
             [this] { ShowRangeDialog(2); }),
        platform::ToolSeparator("ToolButton13"),
        Item(
            "ToolButton14", "Запустить расчет", [](QPainter& p) { g::Triangle(p, 5, 16, 3, 17, true, g::kGreen); },
            [this] { StartCalculation(); }),
        Item(
            "ToolButton15", "Пауза",
            [](QPainter& p) {
                g::Block(p, QRectF(5, 4, 4, 12), g::kBlue);
                g::Block(p, QRectF(11, 4, 4, 12), g::kBlue);
            },
            [this] { PauseCalculation(); }),
        Item(
            "ToolButton16", "Остановить расчет", [](QPainter& p) { g::Block(p, QRectF(4, 4, 12, 12), g::kRed); },
            [this] { StopCalculation(); }),
        platform::ToolSeparator("ToolButton17"),
        Item("ToolButton18", "Диаграмма смещений грузиков", DiagramGlyph(3, QColor(255, 100, 100)),
             [this] { ToggleDiagram(SmeshGist); }),
        Item("ToolButton19", "Диаграмма скоростей грузиков", DiagramGlyph(3, QColor(71, 231, 115)),
             [this] { ToggleDiagram(VelGist); }),
        Item("ToolButton20", "Диаграмма сил пружинок", DiagramGlyph(3, QColor(255, 0, 0)),
             [this] { ToggleDiagram(ForceGist); }),
        platform::ToolSeparator("ToolButton21"),
        Item("ToolButton22", "Левая твердая граница", WallGlyph(true, false), [this] { ToggleWall(true); }),
        Item("ToolButton23", "Задать колебание левой границы", WallGlyph(true, true), [this] { ShowWallDialog(true); }),
        Item("ToolButton24", "Правая твердая граница", WallGlyph(false, false), [this] { ToggleWall(false); }),
        Item("ToolButton25", "Задать колебание правой границы", WallGlyph(false, true),
             [this] { ShowWallDialog(false); }),
        platform::ToolSeparator("ToolButton26"),
        Item("ToolButton27", "График кинетической энергии грузиков", PlotGlyph(QColor(34, 172, 162), "ΣK"),
             [this] { ShowRangeDialog(3); }),
        Item("ToolButton28", "График потенциальной энергии пружинок", PlotGlyph(QColor(148, 0, 0), "ΣU"),
             [this] { ShowRangeDialog(4); }),
        Item("ToolButton29", "График полной энергии грузиков и пружинок", PlotGlyph(violet, "ΣE"),
             [this] { ShowRangeDialog(5); }),
        Item(
            "ToolButton30", "Задать период отрисовки системы",
            [brown](QPainter& p) {
                g::Pen(p, brown);
                p.drawEllipse(QRectF(3, 3, 14, 14));
                p.drawLine(QPointF(10, 10), QPointF(10, 5));
                p.drawLine(QPointF(10, 10), QPointF(14, 10));
            },
            [this] { ShowDrawPeriod(); }),
        platform::ToolSeparator("ToolButton34"),
        Item("ToolButton33", "О программе", LetterGlyph("?", QColor(220, 235, 255)), [this] { ShowAbout(); }),
        platform::ToolSeparator("ToolButton35"),
    };
}

// Gives three groups of six buttons with a separator after the first and second, 20 items in all.
// ArrangeControls counts on six buttons and one separator per group when it places the labels.
std::vector<platform::TToolItem> TForm1::ToolLayout2() {
    std::vector<platform::TToolItem> items;
    // Per diagram: fit, taller, lower, bars, line, markers.
    const char* names[3][6] = {
        {"ToolButton36", "ToolButton37", "ToolButton38", "ToolButton53", "ToolButton39", "ToolButton40"},
        {"ToolButton42", "ToolButton43", "ToolButton44", "ToolButton54", "ToolButton45", "ToolButton46"},
        {"ToolButton48", "ToolButton49", "ToolButton50", "ToolButton55", "ToolButton51", "ToolButton52"}};
    const char* hints[6] = {"Масштаб диаграммы по фактической высоте столбцов",
                            "Увеличить высоту столбцов диаграммы",
                            "Уменьшить высоту столбцов диаграммы",
                            "Диаграмма со столбцами",
                            "График",
                            "График с маркерами"};
    const QColor colours[3] = {QColor(255, 100, 100), QColor(71, 231, 115), QColor(255, 0, 0)};
    // The index d picks the row of names, the colour and the diagram kind; b picks the name, hint,
    // glyph and action. Moving an entry in one table means moving it in the others.
    for (int d = 0; d < 3; ++d) {
        const auto kind = static_cast<TDiagramKind>(d);
        const std::function<void()> actions[6] = {[this, kind] { FitDiagram(kind); },
                                                  [this, kind] { ScaleDiagram(kind, true); },
                                                  [this, kind] { ScaleDiagram(kind, false); },
                                                  [this, kind] { SetDiagramStyle(kind, DiagramBars); },
                                                  [this, kind] { SetDiagramStyle(kind, DiagramLine); },
                                                  [this, kind] { SetDiagramStyle(kind, DiagramMarkers); }};
        for (int b = 0; b < 6; ++b)
            items.push_back(Item(names[d][b], hints[b], DiagramGlyph(b, colours[d]), actions[b]));
        if (d == 0) items.push_back(platform::ToolSeparator("ToolButton41"));
        if (d == 1) items.push_back(platform::ToolSeparator("ToolButton47"));
    }
    return items;
}

// Returns null for a name that no layout registered; callers have to allow for that.
QWidget* TForm1::Tool(const std::string& name) const {
    const auto it = Built.find(name);
    return it == Built.end() ? nullptr : it->second;
}

void TForm1::SetToolDown(const std::string& name, bool down) {
    // The cast gives null both for an unknown name and for a widget that is not a tool button, so
    // such a call does nothing.
    if (auto* b = qobject_cast<QToolButton*>(Tool(name))) {
        // Must come first: Qt ignores setChecked on a button that is not checkable.
        b->setCheckable(true);
        b->setChecked(down);
    }
}

// Displacements, velocities and forces go to boxes 2, 3 and 4; box 1 belongs to the chain itself
// and is not reachable here.
platform::TPaintBox* TForm1::DiagramBox(TDiagramKind kind) const {
    return kind == SmeshGist ? PaintBox2 : kind == VelGist ? PaintBox3 : PaintBox4;
}

// Centres anew at each opening, as the dialogs live on while the main window may have moved.
int TForm1::Exec(QDialog* d) {
    platform::CenterOn(d, this);
    return ExecDialog(d);
}

// Turns an exception into a message, since Qt does not support exceptions passing through its
// event handlers. Only types derived from std::exception are caught.
void TForm1::Guarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
}

void TForm1::paintEvent(QPaintEvent* event) {
    if (FirstPaint && ready_) {
        // Cleared before the work below: DrawPicture, reached through ArrangeControls, returns
        // while it is set, and another paint arriving meanwhile must not build the chain a second
        // time.
        FirstPaint = false;
        OperationForm->StartPath = StartPath;
        // The start panel's help items read this list: a missing one is written anew.
        Guarded([this] {
            platform::EnsureHelpList(OperationForm->HelpListFile(),
                                     {"../Help/chain-tasks.html", "../Help/chain-guide.html"});
        });
        // The same width ArrangeControls later takes from PaintBox1, which spans the window: 871
        // gives 841.
        Model.SysWidth = std::max(1, width() - 30);
        Model.SetInitialConditions(TChainModel::DefaultNumberPoints, TChainModel::DefaultDlinaLink,
                                   TChainModel::DefaultUprLinks, TChainModel::DefaultMass);
        ArrangeControls();
    }
    QWidget::paintEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Earlier size changes need no work, as the first paint arranges everything at the size the
    // window then has.
    if (!FirstPaint) ArrangeControls();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing ends the run loop; it returns at its next pass.
    closing_ = true;
    // Action stops a calculation under way, while closing_ keeps StartCalculation from beginning
    // another during the close.
    Model.Action = false;
    if (OperationForm) OperationForm->close();
    QWidget::closeEvent(event);
}

void TForm1::ArrangeControls() {
    if (!ready_) return;
    const int cw = width(), ch = height();
    // The bar gets its full width before Arrange runs on it; the result plus 4, but at least 30,
    // then becomes its height. The second bar is treated the same way below its labels.
    ToolBar1->setGeometry(0, 0, cw, 30);
    const int h1 = std::max(30, ToolBar1->Arrange() + 4);
    ToolBar1->setGeometry(0, 0, cw, h1);
    // The labels stand over their groups of six on the second bar.
    const int groupWidth = 6 * platform::TToolPanel::kButtonWidth + platform::TToolPanel::kSeparatorWidth;
    Label1->move(4, h1);
    Label2->move(4 + groupWidth, h1);
    Label3->move(4 + 2 * groupWidth, h1);
    const int top2 = h1 + Label1->height();
    ToolBar2->setGeometry(0, top2, cw, 30);
    const int h2 = std::max(30, ToolBar2->Arrange() + 4);
    ToolBar2->setGeometry(0, top2, cw, h2);
    const int top = top2 + h2 + 1;
    DiagramArea->setGeometry(0, top, cw, std::max(1, ch - top));
    // One share for the chain and one for each shown diagram. With 480 pixels left, three diagrams
    // give n = 4 and h = 120, one diagram gives 240.
    const int n = 1 + Picture.Diagrams[0].Draw + Picture.Diagrams[1].Draw + Picture.Diagrams[2].Draw;
    // At least 2, because each box is h - 1 tall to leave a one-pixel gap and must not end up with
    // no height.
    const int h = std::max(2, (ch - top) / n);
    int y = top;
    PaintBox1->setGeometry(0, y, cw, h - 1);
    y += h;
    for (int d = 0; d < 3; ++d) {
        platform::TPaintBox* box = DiagramBox(static_cast<TDiagramKind>(d));
        box->setVisible(Picture.Diagrams[d].Draw);
        // A hidden diagram takes no room: y stays put and the next shown one moves up.
        if (!Picture.Diagrams[d].Draw) continue;
        box->setGeometry(0, y, cw, h - 1);
        y += h;
    }
    // A width change keeps the chain; only its layout values follow.
    Model.SysWidth = std::max(1, PaintBox1->width() - 30);
    if (Model.NumberPoints > 0) {
        // The cast keeps the division from being cut to a whole number. With SysWidth 841 and 197
        // weights it gives 841 / 200 = 4.205; SizeElements is then 0.788 rounded to 1, and
        // StolbGistWidth is 4, under its limit of 8.
        Model.DlinaLink = static_cast<Extended>(Model.SysWidth) / (Model.NumberPoints + 3);
        Model.SizeElements = static_cast<int>(std::nearbyint(Model.DlinaLink * 0.375 / 2));
        Model.StolbGistWidth = std::min(static_cast<int>(Model.DlinaLink), 8);
    }
    Picture.UpHeight = 70;
    DrawPicture();
}

void TForm1::SetChainCaption() {
    setWindowTitle(QStringLiteral("Quorvane Продольные колебания: система из ") + QString::number(Model.NumberPoints) +
                   QStringLiteral(" грузиков"));
}

void TForm1::DrawChain() {
    // The size is set from the box before drawing, so the bitmap matches the present layout.
    // update() only asks for a repaint, which comes with later events.
    Picture.SetChainSize(PaintBox1->width(), PaintBox1->height());
    Picture.DrawChain(Model);
    PaintBox1->Canvas = Picture.Chain;
    PaintBox1->update();
}

void TForm1::DrawDiagram(TDiagramKind kind) {
    platform::TPaintBox* box = DiagramBox(kind);
    Picture.SetDiagramSize(kind, box->width(), box->height());
    Picture.DrawDiagram(kind, Model);
    box->Canvas = Picture.Diagrams[kind].Bitmap;
    box->update();
}

void TForm1::DrawPicture() {
    // Without a chain there is nothing to draw, so callers such as ToggleWall may call this at any
    // time without a check of their own.
    if (FirstPaint || !ready_ || Model.NumberPoints < 1) return;
    DrawChain();
    for (int d = 0; d < 3; ++d)
        if (Picture.Diagrams[d].Draw) DrawDiagram(static_cast<TDiagramKind>(d));
}

void TForm1::DrawGrafics() { Plots.DrawGrafics(Model); }

// Lets waiting clicks, paints and a close request through. Their handlers run before this returns,
// so the model may have changed by then.
void TForm1::ServeMessages() { platform::ProcessMessages(); }

// Returns only when Model.Run does. An exception from the run is shown as a message.
void TForm1::StartCalculation() {
    if (FirstPaint || closing_) return;
    Guarded([this] { Model.Run(*this); });
}

// The model, the two wall displacements and the collected plot data are all cleared before the
// redraw, so the picture shows the state after the stop.
void TForm1::StopCalculation() {
    if (FirstPaint) return;
    Model.Reset();
    Model.SmeshLeftLink = 0;
    Model.SmeshRightLink = 0;
    Plots.DisposeAllGraficData();
    DrawPicture();
}

void TForm1::ShowSystemParameters() {
    if (FirstPaint) return;
    Exec(InitialParametersForm.get());
    // Runs after Cancel too, which does no harm: the caption is made from the model's present
    // number of weights.
    SetChainCaption();
    DrawPicture();
}

void TForm1::ShowDisplacements() {
    if (FirstPaint) return;
    Exec(SetSmechOfElementsForm.get());
    DrawPicture();
}

// DataTp 0 asks for the phase portrait; other values are passed on as the kind of a simple plot.
void TForm1::AskPlot(int DataTp) {
    if (FirstPaint) return;
    const bool link = DataTp == PlotLinkForce || DataTp == PlotLinkEnergy;
    // Set at every opening, because one dialog asks for weights and for links, which have
    // different limits. For links the message names NumberPoints - 1 as the last number: 9 for a
    // chain of 10 weights.
    NumberElementForm->Refusal = [this, link](int n) -> std::optional<std::string> {
        const auto refused = link ? Model.CheckRange(n, n, true) : Model.CheckElement(n);
        if (!refused) return std::nullopt;
        return link ? texts::ElementPastTheEnd(Model.NumberPoints - 1, texts::NumberOfLinks) : *refused;
    };
    // The dialog survives between openings, so an "Ok" from last time would otherwise make a
    // Cancel count as accepted.
    NumberElementForm->sucs = false;
    Exec(NumberElementForm.get());
    if (!NumberElementForm->sucs) return;
    Guarded([&] {
        const int n = NumberElementForm->Number();
        if (DataTp == 0)
            Plots.AddPhaseGraficForm(n);
        else
            Plots.AddSimpleGraficForm(n, DataTp);
    });
}

void TForm1::ShowRangeDialog(int mode) {
    if (FirstPaint) return;
    // One dialog serves five buttons, so the mode is set before each opening: 1 masses, 2
    // stiffnesses, 3 to 5 the group plots. Applied values are redrawn through OnApplied.
    ElementMassForm->SetMode(mode);
    Exec(ElementMassForm.get());
}

void TForm1::ToggleDiagram(TDiagramKind kind) {
    Picture.Diagrams[kind].Draw = !Picture.Diagrams[kind].Draw;
    static const char* const buttons[3] = {"ToolButton18", "ToolButton19", "ToolButton20"};
    SetToolDown(buttons[kind], Picture.Diagrams[kind].Draw);
    // Showing or hiding a diagram changes every share of the height, so the whole window is laid
    // out again, which also redraws it. Before the first paint the flag alone is enough.
    if (!FirstPaint) ArrangeControls();
}

// Brings four buttons in line with the model: each wall's switch shows whether the wall is there,
// and its motion button works only while it is.
void TForm1::SyncWallButtons() {
    SetToolDown("ToolButton22", Model.LeftBound);
    SetToolDown("ToolButton24", Model.RightBound);
    Commands.Enable(Tool("ToolButton23"), Model.LeftBound);
    Commands.Enable(Tool("ToolButton25"), Model.RightBound);
}

void TForm1::ToggleWall(bool left) {
    // A reference, so that the flip below changes the model's own flag.
    bool& bound = left ? Model.LeftBound : Model.RightBound;
    bound = !bound;
    SyncWallButtons();
    DrawPicture();
}

void TForm1::ShowWallDialog(bool left) {
    if (FirstPaint) return;
    if (left)
        ColebElementForm->ViewLeftBound();
    else
        ColebElementForm->ViewRightBound();
    Exec(ColebElementForm.get());
}

void TForm1::ShowElementDialog() {
    if (FirstPaint) return;
    ColebElementForm->ViewElement();
    Exec(ColebElementForm.get());
}

void TForm1::ShowDrawPeriod() {
    // The dialog keeps its texts between openings; this loads them afresh so that an abandoned
    // entry does not come back.
    ParametersForm->Fill();
    Exec(ParametersForm.get());
}

void TForm1::ShowAbout() {
    platform::CenterOn(AboutProgramForm.get(), this);
    ExecDialog(AboutProgramForm.get());
}

void TForm1::FitDiagram(TDiagramKind kind) {
    // Fitting works from the chain's values, so it waits for the first paint; ScaleDiagram changes
    // only Picture and may run earlier.
    if (FirstPaint) return;
    Picture.Fit(kind, Model);
    if (Picture.Diagrams[kind].Draw) DrawDiagram(kind);
}

void TForm1::ScaleDiagram(TDiagramKind kind, bool taller) {
    if (taller)
        Picture.Taller(kind);
    else
        Picture.Lower(kind);
    if (!FirstPaint && Picture.Diagrams[kind].Draw) DrawDiagram(kind);
}

void TForm1::SetDiagramStyle(TDiagramKind kind, int style) {
    // Kept even while the diagram is hidden, and used when it is next shown.
    Picture.Diagrams[kind].TypeDraw = style;
    DrawPicture();
}

}  // namespace chain
