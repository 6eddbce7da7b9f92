// Probe windows and the graph-window layouts of the main window.
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

#include "platform/Messages.h"
#include "platform/qt/WindowPlacement.h"
#include "solver/graphs/Grafic2dForm.h"
#include "solver/graphs/Grafic3dForm.h"
#include "solver/graphs/GraphWindows.h"
#include "solver/graphs/ProbeCells.h"
#include "solver/window/Unit1.h"

namespace solver {

namespace {

// The main window's side of the probes: marks on the picture and the place
// of new windows.
class TFormProbeHost : public IProbeHost {
public:
    explicit TFormProbeHost(TForm1& form) : form_(form) {}
    // Without a graph section this does nothing and leaves NumRegion as the caller set it.
    void AddPointVolume(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int& NumRegion) override {
        if (TGraphSection* g = form_.GraphSection()) g->AddPointVolume(x1, y1, x2, y2, Sectn, SectnNum, NumRegion);
    }
    void DeletePointVolume(int NumRegion) override {
        if (TGraphSection* g = form_.GraphSection()) g->DeletePointVolume(NumRegion);
    }
    // A full redraw is asked for only when there is a graph section; DrawPicture itself returns at
    // once while a region is loading.
    void RedrawPicture() override {
        if (form_.GraphSection()) form_.DrawPicture(true);
    }
    QWidget* MainWidget() const override { return &form_; }

private:
    TForm1& form_;
};

// When the main window closes, its probe windows go out of sight with it.
class TProbeCloseWatch : public QObject {
public:
    // The form is the QObject parent, so it deletes this watch and nobody else has to.
    explicit TProbeCloseWatch(TForm1& form) : QObject(&form), form_(form) { form.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window set exists by now, because ProbeWindows() installs this watch only after
        // filling probes_. The base call below returns false, so the close event still reaches the
        // form.
        if (event->type() == QEvent::Close) form_.ProbeWindows().HideAll();
        return QObject::eventFilter(watched, event);
    }

private:
    TForm1& form_;
};

// The usable part of the screen the window is on: the layouts are laid
// over it.
QRect ScreenArea(const QWidget& w) {
    // A widget with no screen of its own falls back to the primary one, and with no screen at all
    // a fixed 1280 x 1024 area at (0, 0) keeps the layouts computable.
    const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

// Puts a window's frame at the layout's place with the layout's client
// size, whole on the screen.
void PlaceAt(QWidget& w, const QPoint& origin, const TFormRect& r) {
    // Layout rectangles count from the corner of the screen area, so the origin is added: with an
    // area starting at x = 1920, Left = 100 gives 2020. In Qt move() places the frame while
    // resize() sets the size without it, so the window takes more room than r by its borders and
    // title.
    w.move(origin.x() + r.Left, origin.y() + r.Top);
    w.resize(r.Width, r.Height);
    platform::KeepOnScreen(w);
}

}  // namespace

std::unique_ptr<IProbeCells> TForm1::NewProbeCells() const { return std::make_unique<TRegionProbeCells>(); }

std::unique_ptr<TProbeWindows> TForm1::NewProbeWindows(IProbeHost& host, const IProbeCells& cells) const {
    return std::make_unique<TProbeWindows>(host, cells);
}

// Builds the probe set on first use and returns the same one afterwards. Code that must not create
// it, such as CreateListGraficForm and CloseAllGraficForms, tests probes_ directly instead.
TProbeWindows& TForm1::ProbeWindows() {
    if (!probes_) {
        // The host and the cells are handed over by reference, so they are made first and kept in
        // members of the form.
        probeHost_ = std::make_unique<TFormProbeHost>(*this);
        probeCells_ = NewProbeCells();
        probes_ = NewProbeWindows(*probeHost_, *probeCells_);
        new TProbeCloseWatch(*this);
        probes_->Periods = {PointGraficForm_PointPeriod, PointGraficForm_VolumePeriod, PointGraficTol};
        // Applied values go through the form, which stores them in its own fields and then passes
        // them on to the probe windows.
        probes_->PointGraficParametersForm()->OnApply = [this](int p, int v, int w) {
            SetPointGraficParameters(p, v, w);
        };
    }
    return *probes_;
}

void TForm1::BuildProbeCommands() {
    // These five buttons get a condition that is constantly true, so their availability does not
    // depend on a loaded region.
    for (int n : {35, 36, 57, 58, 59}) commands_.SetAvailable("ToolButton" + std::to_string(n), [] { return true; });
    Bind(ToolButton(60), [this] { ShowGraficForms(); });
    Bind(ToolButton(61), [this] { DistributeForm1(); });
    Bind(ToolButton(62), [this] { DistributeForm2(); });
    Bind(ToolButton(63), [this] { DistributeForm3(); });
    Bind(ToolButton(64), [this] { CloseAllGraficForms(); });
    Bind(ToolButton(65), [this] { DistributeForm4(); });
    // Both buttons share one routine: false works on the line graphs, true on the surfaces.
    Bind(ToolButton(66), [this] { CompleteGraphs(false); });
    Bind(ToolButton(67), [this] { CompleteGraphs(true); });
    Bind("N69", [this] { ShowPointGraficParametersDialog(); });
}

// The unnamed flag is ignored; the number of the new window goes back through NumNewForm.
void TForm1::AddPointGraficForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar, bool,
                                int& NumNewForm) {
    NumNewForm = ProbeWindows().AddPointGraficForm(x1, y1, x2, y2, Sectn, SectnNum, TpPar);
}

void TForm1::AddPointThreeGraficForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, bool, int& NumNewForm) {
    NumNewForm = ProbeWindows().AddPointThreeGraficForm(x1, y1, x2, y2, Sectn, SectnNum);
}

void TForm1::AddPointFourGraficForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, bool, int& NumNewForm) {
    NumNewForm = ProbeWindows().AddPointFourGraficForm(x1, y1, x2, y2, Sectn, SectnNum);
}

// Unlike the graph variants, this one hands back no window number: the last argument is not
// written.
void TForm1::AddPointHistogramForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar, bool, int&) {
    ProbeWindows().AddPointHistogramForm(x1, y1, x2, y2, Sectn, SectnNum, TpPar);
}

void TForm1::AddPointPhaseGrafic(int x1, int y1, int x2, int y2, int Sectn, int SectnNum) {
    ProbeWindows().AddPointPhaseGrafic(x1, y1, x2, y2, Sectn, SectnNum, this);
}

void TForm1::FeedProbeWindows(int NumberStep, Extended t) {
    TProbeWindows& p = ProbeWindows();
    // The periods are copied from the form's fields before each feed, so a change made to those
    // fields between steps takes effect here.
    p.Periods = {PointGraficForm_PointPeriod, PointGraficForm_VolumePeriod, PointGraficTol};
    p.Feed(NumberStep, t);
}

void TForm1::SetPointGraficParameters(int PointPrd, int VolumePrd, int GrafTol) {
    PointGraficForm_PointPeriod = PointPrd;
    PointGraficForm_VolumePeriod = VolumePrd;
    // The field receives one byte, so only 0 to 255 is stored unchanged.
    PointGraficTol = static_cast<std::uint8_t>(GrafTol);
    ProbeWindows().SetPointGraficParameters(PointPrd, VolumePrd, GrafTol);
}

void TForm1::ShowPointGraficParametersDialog() { ProbeWindows().ShowPointGraficParametersDialog(this); }

// Lists surfaces first, then lines, then probes. The order matters: ApplyLayout gives the i-th
// window the i-th rectangle, and the last window is activated last.
std::vector<QWidget*> TForm1::CreateListGraficForm() const {
    std::vector<QWidget*> list;
    // The cast yields null when no graph windows are set or they are of another class; the list
    // then holds probes only.
    if (const auto* graphs = dynamic_cast<const TGraphWindows*>(Forms.GraphWindows)) {
        graphs->Surfaces.ForEachOpen([&](int n, const TGraficFormInfo&) { list.push_back(graphs->SurfaceWindow(n)); });
        graphs->Lines.ForEachOpen([&](int n, const TGraficFormInfo&) { list.push_back(graphs->LineWindow(n)); });
    }
    if (probes_)
        for (QWidget* w : probes_->OpenWindows()) list.push_back(w);
    return list;
}

void TForm1::ShowGraficForms() {
    for (QWidget* w : CreateListGraficForm()) {
        w->raise();
        w->activateWindow();
    }
}

void TForm1::ApplyLayout(const TGraphLayout& layout, const std::vector<QWidget*>& windows) {
    // Taken once, before the main window moves, so that all windows are placed against the same
    // screen area.
    const QPoint origin = ScreenArea(*this).topLeft();
    if (layout.MoveMain) PlaceAt(*this, origin, layout.Main);
    // Stops at the shorter of the two lists: with five windows and four rectangles the fifth stays
    // where it is, though it is still raised below.
    for (std::size_t i = 0; i < windows.size() && i < layout.Windows.size(); ++i)
        PlaceAt(*windows[i], origin, layout.Windows[i]);
    for (QWidget* w : windows) {
        w->raise();
        w->activateWindow();
    }
}

void TForm1::DistributeForm1() {
    // Only the size goes into the layout; ApplyLayout adds the position of the area.
    const QSize s = ScreenArea(*this).size();
    const std::vector<QWidget*> list = CreateListGraficForm();
    ApplyLayout(RightColumnLayout(s.width(), s.height(), static_cast<int>(list.size())), list);
}

void TForm1::DistributeForm2() {
    const QSize s = ScreenArea(*this).size();
    const std::vector<QWidget*> list = CreateListGraficForm();
    ApplyLayout(BottomRowLayout(s.width(), s.height(), static_cast<int>(list.size())), list);
}

void TForm1::DistributeForm3() {
    const QSize s = ScreenArea(*this).size();
    const std::vector<QWidget*> list = CreateListGraficForm();
    ApplyLayout(BottomColumnLayout(s.width(), s.height(), static_cast<int>(list.size())), list);
}

void TForm1::DistributeForm4() {
    const QSize s = ScreenArea(*this).size();
    const std::vector<QWidget*> list = CreateListGraficForm();
    const TGraphLayout layout = FullScreenLayout(s.width(), s.height(), static_cast<int>(list.size()));
    // Checked before anything is moved, so a refused layout leaves the windows as they were.
    if (layout.TooMany) {
        platform::ShowMessage(kTooManyForScreen);
        return;
    }
    ApplyLayout(layout, list);
}

void TForm1::CloseAllGraficForms() {
    if (auto* graphs = dynamic_cast<TGraphWindows*>(Forms.GraphWindows)) {
        // The windows are collected before any is closed, because closing frees slots and would
        // change the family while ForEachOpen walks it.
        std::vector<QWidget*> open;
        graphs->Surfaces.ForEachOpen([&](int n, const TGraficFormInfo&) { open.push_back(graphs->SurfaceWindow(n)); });
        graphs->Lines.ForEachOpen([&](int n, const TGraficFormInfo&) { open.push_back(graphs->LineWindow(n)); });
        // Each window frees its slot as it closes.
        for (QWidget* w : open) w->close();
    }
    if (probes_) probes_->CloseAll();
}

// Starts from exactly one open graph of the chosen family, adds the parameter forms that complete
// it, and tiles the result. None or several open graphs end in a message with nothing changed.
void TForm1::CompleteGraphs(bool surfaces) {
    auto* graphs = dynamic_cast<TGraphWindows*>(Forms.GraphWindows);
    if (!graphs) return;
    TGraficSlots& family = surfaces ? graphs->Surfaces : graphs->Lines;
    // Once count is known to be 1, last is the slot number of that single graph.
    int count = 0, last = 0;
    family.ForEachOpen([&](int n, const TGraficFormInfo&) {
        ++count;
        last = n;
    });
    if (count == 0) {
        platform::ShowMessage(surfaces ? kFirstCreateSurfaceGraph : kFirstCreateLineGraph);
        return;
    }
    if (count > 1) {
        platform::ShowMessage(surfaces ? kOnlyOneSurfaceGraph : kOnlyOneLineGraph);
        return;
    }
    for (int code : CompletionCodes(family.Slot(last).TpPar)) family.AddParameterForm(last, code);
    const QRect area = ScreenArea(*this);
    // The tool bar's place inside the main window, taken on the screen.
    const int top = ToolBar1->mapTo(this, QPoint(0, 0)).y() + ToolBar1->height() + 45;
    // The top offset is the tool bar's lower edge plus 45: a bar at y = 30 and 40 high gives 115.
    const std::array<TFormRect, 4> rects = CompletionRects(area.width(), area.height(), top);
    // That offset is measured inside the main window, so the window goes to the top of the area,
    // keeping its x, before the offset is used on the screen.
    move(x(), area.top());
    // Listed anew after the parameter forms were added, so the windows they opened are placed too.
    std::vector<QWidget*> open;
    family.ForEachOpen([&](int n, const TGraficFormInfo&) {
        // The two window getters return different pointer types; the cast gives both branches the
        // common type QWidget*.
        open.push_back(surfaces ? static_cast<QWidget*>(graphs->SurfaceWindow(n)) : graphs->LineWindow(n));
    });
    // At most four windows get a place, one for each rectangle; further ones are only raised.
    for (std::size_t k = 0; k < open.size() && k < rects.size(); ++k) PlaceAt(*open[k], area.topLeft(), rects[k]);
    for (QWidget* w : open) {
        w->raise();
        w->activateWindow();
    }
}

}  // namespace solver
