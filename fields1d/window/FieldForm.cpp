/*
 * Drives the main window of a one-dimensional field calculation: it builds the controls, turns
 * clicks into model calls and redraws while the model runs. The constructor only stores its
 * arguments; Initialise then builds the widgets and sets ready_, and the first paint clears
 * FirstPaint and loads the start-up model, so many handlers return early until then. Starting a
 * run gathers the controls into one TBoundaryValues, hands it to the model and enters Run, which
 * reports back through DrawStep, HistoryStep and ServeMessages. Drawing and mouse code share G,
 * whose margins turn pixels into fractions of the plot.
 */
#include "fields1d/window/FieldForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/StepNumbers.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPlacement.h"

namespace fields1d {

using platform::Named;
using platform::Text;

TFieldForm::TFieldForm(TFieldModel& model, TFieldVariant variant, QWidget* parent)
    : QWidget(parent), model_(&model), variant_(std::move(variant)) {
    ExecDialog = [](QDialog* d) { return d->exec(); };
}

// The model belongs to the variant and is gone by now: the run loop was
// ended by closing the window.
TFieldForm::~TFieldForm() = default;

// Must be called on the finished derived object: it calls the pure virtual BuildEndGroups and
// MakeDialogs, which a base constructor could not reach. The order inside matters too, since later
// steps use the widgets and dialogs made by earlier ones.
void TFieldForm::Initialise() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(CaptionBase());
    ToolBar1 = new platform::TToolPanel(false, this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    platform::BuildToolPanel(*ToolBar1, ToolLayout(), Commands, Built);
    PaintBox1 = new platform::TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->Background = Qt::white;
    // Without tracking, Qt reports moves only while a button is held, and the marker line has to
    // follow the free pointer.
    PaintBox1->setMouseTracking(true);
    PaintBox1->installEventFilter(this);
    PaintBox1->move(8, 35);
    // Other windows may cover the picture, never the tool bar and the end groups.
    platform::SetOpenArea(*this, PaintBox1);
    // Has to come before the connections, because it fills ComboBox1, ComboBox2, Button1 and
    // Button2. Index changes made while the groups are being built do not reach ComboBox1Change or
    // ComboBox2Change.
    BuildEndGroups();
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { ShowEndLaw(1); });
    connect(Button2, &QPushButton::clicked, this, [this] { ShowEndLaw(2); });
    // These dialogs and windows get no parent, so the unique_ptr members are their only owners.
    FormGU1 = std::make_unique<TFormGU>(QStringLiteral("Левая граница"));
    FormGU2 = std::make_unique<TFormGU>(QStringLiteral("Правая граница"));
    HistoryForm = std::make_unique<THistoryForm>(QString::number(variant_.HistoryPeriod));
    // Asks the model at each call, so the check follows a grid that was changed after start-up.
    HistoryForm->NumberX = [this] { return model_->NumberX; };
    DrawPeriodForm = std::make_unique<TDrawPeriodForm>();
    DistributionForm = std::make_unique<TDistributionForm>(variant_.DistributionCaption, variant_.DistributionType,
                                                           variant_.DistributionValue);
    AboutProgramForm = std::make_unique<platform::TAboutProgramForm>(variant_.About, "Версия 1.02");
    // The shared dialogs exist by now, so a variant may use them here; the three companion windows
    // below do not exist yet.
    MakeDialogs();
    DrawColorHistoryForm = std::make_unique<TDrawColorHistoryForm>(const_cast<const TFieldModel* const*>(&model_));
    PointGraficForm2 = std::make_unique<common::TPointGraficForm2>();
    // The time labels with the decimals their spacing needs.
    PointGraficForm2->Data.Settings.LabelX = [d = &PointGraficForm2->Data](Extended t) {
        // The step is twice the distance between grid lines: a range of 0 to 10 with 4 lines gives
        // 2 * 10 / 5 = 4. The captured pointer stays valid because the function is stored inside
        // the very object it points to.
        return platform::StepValueToStr(t, 2 * (d->MaxValueX - d->MinValueX) / (d->NumberLinesAxisX + 1));
    };
    Grafic3dForm = std::make_unique<TGrafic3dForm>(variant_.SymmetricSurface);
    // The probe graph, the history map and the surface share the room
    // beside the window as tiles before any goes over the picture (the map
    // takes its least size as it opens).
    platform::OpenGraphBeside(*PointGraficForm2, *this);
    Grafic3dForm->OpenBesideAsTile(*this);
    platform::OpenBeside(*DrawColorHistoryForm, *this);
    // The model exists from here on, so that no paint or resize finds it
    // missing; the first paint sets up the start-up model.
    ready_ = true;
}

platform::TToolItem TFieldForm::ToolItem(const char* name, const QString& hint, platform::TGlyph glyph,
                                         std::function<void()> handler) {
    platform::TToolItem t;
    t.Name = name;
    t.Hint = hint;
    t.Glyph = std::move(glyph);
    t.Action.Handler = std::move(handler);
    return t;
}

// The names given here are the keys by which Tool and SetToolDown find the buttons later, so
// renaming one means changing those calls as well. The list is made in two halves so that the
// variant's buttons can go between them.
std::vector<platform::TToolItem> TFieldForm::ToolLayout() {
    namespace g = platform::glyph;
    std::vector<platform::TToolItem> items = {
        ToolItem(
            "ToolButton1", QStringLiteral("Параметры"),
            [](QPainter& p) {
                g::Box(p, QRectF(3, 3, 14, 14), g::kInk, QColor(250, 250, 250));
                g::Text(p, QRectF(3, 3, 14, 14), QStringLiteral("P"), g::kInk);
            },
            [this] { ShowParameters(); }),
        ToolItem(
            "ToolButton2", QStringLiteral("Показать всю область графика"),
            [](QPainter& p) {
                g::Arrow(p, {10, 10}, {3, 3}, g::kInk);
                g::Arrow(p, {10, 10}, {17, 17}, g::kInk);
            },
            [this] { ShowWholeRange(); }),
        ToolItem(
            "ToolButton3", QStringLiteral("Локальное начальное условие"),
            [](QPainter& p) { g::Box(p, QRectF(3, 8, 14, 6), g::kInk, g::kYellow); }, [this] { ChooseIntervalMode(); }),
    };
    for (platform::TToolItem& t : ProfileTools()) items.push_back(std::move(t));
    std::vector<platform::TToolItem> rest = {
        ToolItem(
            "ToolButton4", variant_.DrawPeriodHint,
            [](QPainter& p) {
                g::Pen(p, g::kInk);
                p.drawEllipse(QRectF(3, 3, 14, 14));
                p.drawLine(QPointF(10, 10), QPointF(10, 5));
                p.drawLine(QPointF(10, 10), QPointF(14, 10));
            },
            [this] { ShowDrawPeriod(); }),
        platform::ToolSeparator("ToolButton5"),
        ToolItem(
            "ToolButton6", QStringLiteral("Запустить расчет"),
            [](QPainter& p) { g::Triangle(p, 5, 16, 3, 17, true, g::kGreen); }, [this] { StartCalculation(); }),
        ToolItem(
            "ToolButton7", QStringLiteral("Приостановить расчет"),
            [](QPainter& p) {
                g::Block(p, QRectF(5, 4, 4, 12), g::kBlue);
                g::Block(p, QRectF(11, 4, 4, 12), g::kBlue);
            },
            [this] { PauseCalculation(); }),
        ToolItem(
            "ToolButton8", QStringLiteral("Закончить расчет"),
            [](QPainter& p) { g::Block(p, QRectF(4, 4, 12, 12), g::kRed); }, [this] { StopCalculation(); }),
        platform::ToolSeparator("ToolButton9"),
        ToolItem(
            "ToolButton10", QStringLiteral("Параметры сохранения истории"),
            [](QPainter& p) {
                g::Box(p, QRectF(3, 3, 14, 14), g::kInk, QColor(250, 250, 250));
                g::Text(p, QRectF(3, 3, 14, 14), QStringLiteral("H"), g::kInk);
            },
            [this] { HistorySettings(); }),
        ToolItem(
            "ToolButton11", QStringLiteral("Изообласти истории"),
            [](QPainter& p) {
                g::Block(p, QRectF(3, 3, 14, 5), QColor(0, 0, 200));
                g::Block(p, QRectF(3, 8, 14, 5), QColor(0, 200, 0));
                g::Block(p, QRectF(3, 13, 14, 4), QColor(220, 0, 0));
            },
            [this] { ShowHistoryWindow(true); }),
        ToolItem(
            "ToolButton12", QStringLiteral("Трехмерный график истории"),
            [](QPainter& p) {
                g::Pen(p, g::kInk);
                p.drawPolygon(QPolygonF({{2, 14}, {10, 18}, {18, 10}, {10, 6}}));
            },
            [this] { ShowHistoryWindow(false); }),
        ToolItem("ToolButton13", QStringLiteral("Установить график по выбранной точке"), variant_.ProbeGlyph,
                 [this] { ChooseProbeMode(); }),
        ToolItem(
            "ToolButton15", QStringLiteral("О программе"),
            [](QPainter& p) { g::Text(p, QRectF(2, 2, 16, 16), QStringLiteral("?"), g::kBlue, 14); },
            [this] { ShowAbout(); }),
    };
    for (platform::TToolItem& t : rest) items.push_back(std::move(t));
    return items;
}

// Besides returning the box, it stores the box, combo box and button in the members of that end.
// BuildEndGroups therefore has to call it for both ends before Initialise connects them. An `end`
// other than 1 counts as the right one.
QGroupBox* TFieldForm::MakeEndGroup(int end, int height, const QStringList& kinds, const QRect& combo,
                                    const QPoint& button) {
    const bool left = end == 1;
    auto* box =
        Named(new QGroupBox(left ? QStringLiteral("Условие на левом конце") : QStringLiteral("Условие на правом конце"),
                            this),
              left ? "GroupBox1" : "GroupBox2");
    // The left group covers x from 8 to 336 and the right one starts at 342, a gap of 5 pixels.
    // The y of 0 is provisional: SetSizes moves both groups to the bottom edge.
    box->setGeometry(left ? 8 : 342, 0, 329, height);
    auto* c = Named(new QComboBox(box), left ? "ComboBox1" : "ComboBox2");
    c->addItems(kinds);
    c->setGeometry(combo);
    auto* b = Named(new QPushButton(QStringLiteral("Периодичность"), box), left ? "Button1" : "Button2");
    b->setGeometry(button.x(), button.y(), 100, 25);
    (left ? GroupBox1 : GroupBox2) = box;
    (left ? ComboBox1 : ComboBox2) = c;
    (left ? Button1 : Button2) = b;
    return box;
}

// Only ever widens, and needs both groups to exist. With the left group at x = 8 and a width of
// 400, the right group moves to 413 and the window must be at least 821 wide. QRect::right() is
// the last pixel inside, hence the + 1 terms.
void TFieldForm::WidenEndGroups(int width) {
    if (width <= GroupBox1->width()) return;
    for (QGroupBox* g : {GroupBox1, GroupBox2}) g->resize(width, g->height());
    GroupBox2->move(GroupBox1->geometry().right() + 1 + 5, GroupBox2->y());
    const int needed = GroupBox2->geometry().right() + 1 + 8;
    if (this->width() < needed) resize(needed, height());
}

void TFieldForm::ComboBox1Change() { ShowEndKind(1, ComboBox1->currentIndex()); }
void TFieldForm::ComboBox2Change() { ShowEndKind(2, ComboBox2->currentIndex()); }

// Calls ExecDialog directly, because Exec would centre the dialog and undo the position set here:
// 10 pixels in from the group's left edge and halfway down the window.
void TFieldForm::ShowEndLaw(int end) {
    QDialog* d = end == 1 ? FormGU1.get() : FormGU2.get();
    const QGroupBox* box = end == 1 ? GroupBox1 : GroupBox2;
    const QRect g = frameGeometry();
    d->move(g.left() + box->x() + 10,
            static_cast<int>(platform::Round(g.top() + g.height() / 2.0L - d->height() / 2.0L)));
    ExecDialog(d);
}

// The axis range is taken after the model has its defaults, so that it matches the length then in
// force.
void TFieldForm::SetStartConditions() {
    model_->SetDefaultConditions(StartHistory());
    G.MinValueX = 0;
    G.MaxValueX = model_->Dlina;
}

THistoryValues TFieldForm::StartHistory() { return {false, variant_.HistoryPeriod, 300}; }

// Each end record is filled in two steps, kind first and then law. The result is built in a local,
// so an entry that fails to convert throws before the model has been touched; callers need
// RunGuarded around it.
TBoundaryValues TFieldForm::ReadBoundary() {
    TBoundaryValues v;
    ReadEndKind(1, v.Left);
    FormGU1->ReadLaw(v.Left);
    ReadEndKind(2, v.Right);
    FormGU2->ReadLaw(v.Right);
    v.History = HistoryForm->Read();
    return v;
}

// Uses find so that an unknown name yields nullptr and adds nothing to the map.
QWidget* TFieldForm::Tool(const std::string& name) const {
    const auto it = Built.find(name);
    return it == Built.end() ? nullptr : it->second;
}

void TFieldForm::SetToolDown(const std::string& name, bool down) {
    // The cast gives null for an unknown name as well as for a widget that is not a tool button,
    // so both are ignored.
    if (auto* b = qobject_cast<QToolButton*>(Tool(name))) {
        // Qt ignores setChecked on a button that is not checkable, so this comes first.
        b->setCheckable(true);
        b->setChecked(down);
    }
}

int TFieldForm::Exec(QDialog* d) {
    platform::CenterOn(d, this);
    return ExecDialog(d);
}

// Keeps exceptions from leaving a Qt event handler, which Qt does not support. Only types derived
// from std::exception are caught, and whatever `f` did before throwing stays done.
void TFieldForm::RunGuarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
}

void TFieldForm::paintEvent(QPaintEvent* event) {
    if (FirstPaint && ready_) {
        // Cleared before the call, so that drawing done from a variant's SetStartConditions is not
        // turned away by the FirstPaint checks.
        FirstPaint = false;
        SetStartConditions();
    }
    SetSizes();
    QWidget::paintEvent(event);
}

void TFieldForm::resizeEvent(QResizeEvent* event) {
    // Resize events can arrive before Initialise has finished; SetSizes then returns at once.
    SetSizes();
    QWidget::resizeEvent(event);
}

void TFieldForm::closeEvent(QCloseEvent* event) {
    // Closing ends the run loop; the loop returns at its next pass.
    closing_ = true;
    // The same flag PauseCalculation clears; closing_ is what additionally keeps StartCalculation
    // from beginning another run.
    model_->Action = false;
    // Having no parent, these windows would otherwise stay open after the main one. The null check
    // covers a close before Initialise has made them.
    for (QWidget* w :
         std::initializer_list<QWidget*>{DrawColorHistoryForm.get(), PointGraficForm2.get(), Grafic3dForm.get()})
        if (w) w->close();
    QWidget::closeEvent(event);
}

// Lays out the window from top to bottom and then redraws. With a bar needing 26 pixels, a client
// height of 600 and groups 100 high, toolHeight is 30, the picture runs from y = 35 for 458 pixels
// and the groups start at 498, leaving 5 pixels between.
void TFieldForm::SetSizes() {
    if (!ready_) return;
    const int cw = width(), ch = height();
    const int toolHeight = std::max(30, ToolBar1->Arrange() + 4);
    ToolBar1->setGeometry(0, 0, cw, toolHeight - 4);
    PaintBox1->move(8, toolHeight + 5);
    // At least one pixel each way, so that a very small window still gives an image of valid size.
    const int w = std::max(1, cw - PaintBox1->x() - 10);
    const int h = std::max(1, ch - toolHeight - GroupBox1->height() - 12);
    PaintBox1->resize(w, h);
    GroupBox1->move(GroupBox1->x(), ch - GroupBox1->height() - 2);
    GroupBox2->move(GroupBox2->x(), ch - GroupBox2->height() - 2);
    if (FirstPaint) return;  // no model before the first paint
    SetMargins(G, *model_, w, h);
    DrawPicture();
}

// Paints into the off-screen canvas at once and only schedules the copy to the screen. That lets
// PaintBoxMouseMove draw its marker on top before anything is shown.
void TFieldForm::DrawPicture() {
    if (FirstPaint || !ready_) return;
    const QSize s = PaintBox1->size();
    // The margins depend on the size, so a new canvas needs them computed again; at an unchanged
    // size the current ones are kept.
    if (PaintBox1->Canvas.size() != s) {
        PaintBox1->Canvas = QImage(s, QImage::Format_RGB32);
        SetMargins(G, *model_, s.width(), s.height());
    }
    DrawFieldPicture(PaintBox1->Canvas, *model_, G, variant_.CurveColor);
    PaintBox1->update();
}

// With a canvas 500 wide and margins of 50 left and 30 right, the span is 420 and x = 260 gives
// 210 / 420 = 0.5. The result is not clamped: x = 8 gives -0.1. A plot without width yields 0.
Extended TFieldForm::Fraction(int x) const {
    const int W = PaintBox1->Canvas.width();
    const int span = W - G.RightBond - G.LeftBond;
    if (span <= 0) return 0;
    return static_cast<Extended>(x - G.LeftBond) / span;
}

void TFieldForm::SetCaptionTime() {
    // Passing dt as the step lets the number of decimals shown follow the time step.
    setWindowTitle(CaptionBase() + QStringLiteral(" - расчетное время: ") +
                   platform::ToQ(platform::StepValueToStr(model_->Time, model_->dt)) + QStringLiteral(" c"));
}

void TFieldForm::DrawStep() {
    DrawPicture();
    SetCaptionTime();
    TFieldModel& m = *model_;
    if (m.NumberGraficPoints > 0) {
        // Probes are numbered from 1. Each adds the field value at its node to the curve of the
        // same number, and the graph is redrawn once after all of them.
        for (int n = 1; n <= m.NumberGraficPoints; ++n)
            PointGraficForm2->AddGraficPoint(m.Time, m.Pole[m.CoordinatesGraficPoints[n]], n);
        PointGraficForm2->DrawPicture();
    }
}

void TFieldForm::HistoryStep() {
    // Open history windows are left alone until more than 80 moments are held; ShowHistoryWindow
    // does the first drawing itself.
    if (model_->NumberSavedInHistory() <= 80) return;
    if (DrawColorHistoryForm->isVisible()) DrawColorHistoryForm->DrawPicture();
    if (Grafic3dForm->isVisible()) DrawHistorySurface();
}

void TFieldForm::DrawHistorySurface() {
    Grafic3dForm->SetPole(*model_);
    Grafic3dForm->NewPicture = true;
    Grafic3dForm->DrawPicture();
}

// Lets clicks be handled while Run is still on the stack, which is how pause, stop and close take
// effect. Handlers in this class can therefore run in the middle of StartCalculation.
void TFieldForm::ServeMessages() { platform::ProcessMessages(); }

// Does not return until Run ends. All controls are read before the model is changed, and a
// conversion error or refused conditions end the command without a run.
void TFieldForm::StartCalculation() {
    CancelMouseMode();
    if (FirstPaint || closing_) return;
    RunGuarded([this] {
        const TBoundaryValues v = ReadBoundary();
        if (!model_->SetBoundaryConditions(v)) return;
        // The length may have changed since the last start, so the axis is reset before SetSizes
        // recomputes the margins and redraws.
        G.MinValueX = 0;
        G.MaxValueX = model_->Dlina;
        SetSizes();
        model_->Run(*this);
    });
}

void TFieldForm::StopCalculation() {
    if (FirstPaint) return;
    model_->Stop();
    DrawPicture();
    PointGraficForm2->DisposeGraficData();
    setWindowTitle(CaptionBase() + QStringLiteral(" - расчетное время: 0 c"));
}

void TFieldForm::ShowWholeRange() {
    CancelMouseMode();
    if (FirstPaint) return;
    model_->NecessityOfDetermMinMaxValues = true;
    model_->DetermMinMaxValues();
    // SetSizes rather than DrawPicture, because the margins must be computed again for the new
    // range and DrawPicture does that only when the size changes.
    SetSizes();
    if (DrawColorHistoryForm->isVisible()) DrawColorHistoryForm->DrawPicture();
}

// ToolButton13 is left out because CancelMouseMode, the caller here, does not end the probe mode.
void TFieldForm::ReleaseModeButtons() { SetToolDown("ToolButton3", false); }

// Ends modes 1, 2 and 4 only. The probe mode 3 survives, so a user can open a dialog and still
// place the probe afterwards.
void TFieldForm::CancelMouseMode() {
    if (CursorType == 1 || CursorType == 2 || CursorType == 4) {
        CursorType = 0;
        MouseDownPhase = 0;
        ReleaseModeButtons();
    }
}

void TFieldForm::ChooseIntervalMode() {
    CancelMouseMode();
    // CancelMouseMode leaves mode 3 running, so its button has to be released by hand when the
    // interval mode replaces it.
    if (CursorType == 3) SetToolDown("ToolButton13", false);
    CursorType = 1;
    // Phase 1 waits for the first edge of the interval, phase 2 for the second, and 0 means no
    // selection is under way.
    MouseDownPhase = 1;
    SetToolDown("ToolButton3", true);
}

void TFieldForm::EnterMouseMode(int type, const std::string& button) {
    CancelMouseMode();
    CursorType = type;
    SetToolDown(button, true);
}

void TFieldForm::ChooseProbeMode() { EnterMouseMode(3, "ToolButton13"); }

void TFieldForm::ShowParameters() {
    CancelMouseMode();
    if (FirstPaint) return;
    Parameters()->Fill(*model_);
    // Counted before the dialog opens; comparing afterwards shows whether the dialog cost any
    // probes, without relying on its return value.
    const int probes = model_->NumberGraficPoints;
    Exec(Parameters());
    // Probes beyond a smaller grid are gone: their curves go too.
    if (model_->NumberGraficPoints != probes) {
        PointGraficForm2->DisposeGraficData();
        PointGraficForm2->Data.NumberGrafics = model_->NumberGraficPoints;
        PointGraficForm2->DrawPicture();
        DrawPicture();
    }
}

void TFieldForm::ShowDrawPeriod() {
    CancelMouseMode();
    DrawPeriodForm->Edit1->setText(platform::ToQ(platform::IntToStr(model_->DrawPeriod)));
    DrawPeriodForm->OnOk = [this](std::int64_t v) { return model_->SetDrawPeriod(v); };
    Exec(DrawPeriodForm.get());
}

// A text that cannot be converted throws before `ok` is assigned, so the result is false for that
// as well as for a refusal by the model.
bool TFieldForm::AllocateHistoryFromDialog() {
    bool ok = false;
    RunGuarded([&] { ok = model_->SetHistory(HistoryForm->Read()); });
    return ok;
}

void TFieldForm::HistorySettings() {
    CancelMouseMode();
    Exec(HistoryForm.get());
    // Applied however the dialog was closed, since THistoryForm puts back the settings last taken
    // when it is rejected. Before the first paint they just stay in the controls, where
    // ReadBoundary picks them up at the start of a run.
    if (!FirstPaint) AllocateHistoryFromDialog();
}

// Opening a history window also switches the history on: the box is ticked and the settings go to
// the model first. If they are not taken, no window opens.
void TFieldForm::ShowHistoryWindow(bool colourMap) {
    CancelMouseMode();
    if (FirstPaint) return;
    HistoryForm->CheckBox1->setChecked(true);
    if (!AllocateHistoryFromDialog()) return;
    // Set before ShowBeside places the window, and only while it is hidden, so a map already open
    // keeps its limits.
    if (colourMap && !DrawColorHistoryForm->isVisible())
        platform::SetTileMinimum(*DrawColorHistoryForm, HistoryMapLeast());
    QWidget* w = colourMap ? static_cast<QWidget*>(DrawColorHistoryForm.get()) : Grafic3dForm.get();
    platform::ShowBeside(*w, *this);
    // The history held so far, also while the run is paused or stopped:
    // the run refreshes the windows only after its next save.
    if (colourMap)
        DrawColorHistoryForm->DrawPicture();
    else if (model_->NumberSavedInHistory() > 0)
        DrawHistorySurface();
}

// For 101 nodes this is 202 x 200. If the window is 180 x 300, boundedTo takes the smaller value
// in each direction and gives 180 x 200.
QSize TFieldForm::HistoryMapLeast() const {
    // Every node (two pixels each) and the first moments, no more than the window asks for.
    return QSize(2 * model_->NumberX, 200).boundedTo(DrawColorHistoryForm->size());
}

void TFieldForm::ShowAbout() {
    CancelMouseMode();
    Exec(AboutProgramForm.get());
}

// Works on the interval in LeftValue and RightValue, which PaintBoxMouseDown must have stored
// beforehand as fractions of the plot width.
void TFieldForm::SetDistribution1(Extended value) {
    model_->Distribution1(value, LeftValue, RightValue, model_->NumberX);
    model_->InitialCondition = true;
    DrawPicture();
}

// Uses the same stored interval as SetDistribution1, but also hands over the model's T0.
void TFieldForm::SetDistribution2(Extended value) {
    model_->Distribution2(value, model_->T0, LeftValue, RightValue, model_->NumberX);
    model_->InitialCondition = true;
    DrawPicture();
}

// What a click does depends on CursorType. The interval mode takes two clicks at any x, while the
// other modes accept only clicks strictly inside the plot margins.
void TFieldForm::PaintBoxMouseDown(int x) {
    if (FirstPaint) return;
    const int W = PaintBox1->Canvas.width();
    const bool inside = G.LeftBond < x && x < W - G.RightBond;
    if (CursorType == 1) {
        if (MouseDownPhase == 2) {
            Mdx2 = x;
            MouseDownPhase = 0;
            // The mode ends before the dialog opens, so closing the dialog without a choice leaves
            // no selection half done.
            CursorType = 0;
            SetToolDown("ToolButton3", false);
            // The edges may be clicked in either order. With a left margin of 50 and a span of
            // 400, clicks at 300 and then 140 give 0.225 and 0.625.
            LeftValue = Fraction(std::min(MDx1, Mdx2));
            RightValue = Fraction(std::max(MDx1, Mdx2));
            DistributionForm->OnOk = [this](int item, Extended v) {
                if (item == 0)
                    SetDistribution1(v);
                else
                    SetDistribution2(v);
            };
            Exec(DistributionForm.get());
        } else if (MouseDownPhase == 1) {
            MDx1 = x;
            MouseDownPhase = 2;
        }
    } else if ((CursorType == 2 || CursorType == 4) && inside) {
        ValueModeClick(x);
    } else if (CursorType == 3 && inside) {
        // When the model does not accept the point, the mode simply ends and the probe window is
        // left as it was.
        if (!model_->AddGraficPoint(model_->NodeAtFraction(Fraction(x)))) {
            CursorType = 0;
            SetToolDown("ToolButton13", false);
            return;
        }
        // The graph needs the new count before it is shown and drawn, or the added curve would be
        // missing.
        PointGraficForm2->Data.NumberGrafics = model_->NumberGraficPoints;
        DrawPicture();
        CursorType = 0;
        SetToolDown("ToolButton13", false);
        PointGraficForm2->show();
        PointGraficForm2->DrawPicture();
    }
}

void TFieldForm::PaintBoxMouseMove(int x) {
    if (FirstPaint || CursorType == 0) return;
    QImage& b = PaintBox1->Canvas;
    const int W = b.width(), H = b.height();
    if (!(G.LeftBond < x && x < W - G.RightBond)) return;
    platform::TColor pen = 0x0000FF;
    if (CursorType == 1) pen = 0x2768FE;
    // Previews the colour of the probe about to be placed, so the colour table needs an entry one
    // past the current count.
    if (CursorType == 3) pen = model_->GraficColors[model_->NumberGraficPoints + 1];
    // The marker is drawn into the canvas itself, so the whole picture is painted again on each
    // move to wipe the previous one.
    DrawPicture();
    platform::TCanvas cv(&b);
    cv.PenColor = pen;
    cv.PenWidth = 1;
    const int top = G.UpBond + 1, bottom = H - G.DownBond - 1;
    cv.Line(x, top, x, bottom);
    // Once the first edge is set, both edges and a double arrow at half the height above the lower
    // margin are drawn. The arrow heads assume the pointer is to the right of the first edge: they
    // reach 8 pixels right from MDx1 and 8 left from x.
    if (CursorType == 1 && MouseDownPhase == 2) {
        cv.Line(MDx1, top, MDx1, bottom);
        cv.PenColor = 0x0000FF;
        const int y = static_cast<int>(platform::Round((H - G.DownBond) / 2.0L));
        cv.Line(MDx1, y, x, y);
        cv.Line(MDx1, y, MDx1 + 8, y + 5);
        cv.Line(MDx1, y, MDx1 + 8, y - 5);
        cv.Line(x, y, x - 8, y + 5);
        cv.Line(x, y, x - 8, y - 5);
    }
    PaintBox1->update();
}

bool TFieldForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PaintBox1) {
        if (event->type() == QEvent::MouseButtonPress) {
            const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
            // Guarded because a click can open dialogs and change the model, both of which may
            // throw.
            RunGuarded([&] { PaintBoxMouseDown(x); });
            // Returning true ends the handling here, so the paint box never sees the press; events
            // of other kinds go on to the base class.
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            PaintBoxMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().x());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace fields1d
