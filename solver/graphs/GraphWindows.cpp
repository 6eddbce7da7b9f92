/*
 * Owns the line and surface graph windows and passes the program's events on to them. Two slot
 * families, Lines and Surfaces, decide which graphs exist and call back here when they need a
 * window made. The calls that add or refresh graphs run SyncSource first, so that the shared
 * source reads temperature the right way for the field now viewed. Probe and statistics windows
 * take part through optional callbacks, which are skipped when not set.
 */
#include "solver/graphs/GraphWindows.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "platform/qt/WindowKit.h"
#include "platform/qt/WindowPlacement.h"
#include "solver/graphs/Grafic2dForm.h"
#include "solver/graphs/Grafic3dForm.h"
#include "solver/graphs/VelocityProection.h"
#include "solver/region/RegionManager.h"

namespace solver {

namespace {

// Watches the main window: when it closes, so do the graph windows.
class TMainCloseWatch : public QObject {
public:
    TMainCloseWatch(QWidget* main, TGraphWindows& owner) : owner_(owner) { main->installEventFilter(this); }

protected:
    // The filter runs before the main window handles the event and passes it on, so the close
    // itself is not stopped.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) owner_.HideAll();
        return QObject::eventFilter(watched, event);
    }

private:
    TGraphWindows& owner_;
};

}  // namespace

// A graph window opens beside the main window whenever it is shown.
template <class Window>
Window* TGraphWindows::Placed(Window* w) const {
    // Without a main window there is nothing to stand beside, and the window stays where it was
    // made.
    if (const QWidget* main = host_.MainWidget()) platform::OpenGraphBeside(*w, *main);
    return w;
}

// The two factories only capture `this`; they read source_ and host_ when a slot asks for a
// window, which must not happen before those members are set.
TGraphWindows::TGraphWindows(IGraphWindowsHost& host, std::unique_ptr<TGraphQuantitySource> source)
    : Lines(TGraficSlots::Kind::Line, *this,
            [this](int) -> IGraficWindow* {
                // Each window is held by its own pointer, so the address given to the slot stays
                // good when the vector grows.
                lineWindows_.push_back(std::make_unique<TGrafic2dForm>(*this, *source_));
                return Placed(lineWindows_.back().get());
            }),
      Surfaces(TGraficSlots::Kind::Surface, *this,
               [this](int) -> IGraficWindow* {
                   surfaceWindows_.push_back(std::make_unique<TGrafic3dForm>(*this, *source_));
                   return Placed(surfaceWindows_.back().get());
               }),
      host_(host),
      source_(std::move(source)) {
    SyncSource();
    if (QWidget* main = host_.MainWidget()) closer_ = std::make_unique<TMainCloseWatch>(main, *this);
}

// Hiding does not go through closeEvent, so the slots are not told to close their forms.
void TGraphWindows::HideAll() {
    for (const auto& w : lineWindows_) w->hide();
    for (const auto& w : surfaceWindows_) w->hide();
}

// Defined here, where the window types are complete, as destroying the owned windows requires.
TGraphWindows::~TGraphWindows() = default;

// Has to run before sampling: a viewed field holds temperature in E, and a stale flag would have E
// converted wrongly.
void TGraphWindows::SyncSource() { source_->TemperatureInE = host_.ViewedField(); }

Extended TGraphWindows::ModelTime() const { return RegionGetTime(0); }

// The cast holds because the windows given to Lines here are all TGrafic2dForm. The result is null
// for an invalid number or a slot without a window.
TGrafic2dForm* TGraphWindows::LineWindow(int n) const {
    return Lines.Valid(n) ? static_cast<TGrafic2dForm*>(Lines.Slot(n).Form) : nullptr;
}

TGrafic3dForm* TGraphWindows::SurfaceWindow(int n) const {
    return Surfaces.Valid(n) ? static_cast<TGrafic3dForm*>(Surfaces.Slot(n).Form) : nullptr;
}

// A start window is made only if slot 1 has no form and the family has no numbers in use, so a
// graph that already exists is not displaced.
void TGraphWindows::BindStartWindows() {
    // The line graph made with the program is slot 1's window.
    if (!Lines.Slot(1).Form && Lines.FormNumbers() == 0) {
        lineWindows_.push_back(std::make_unique<TGrafic2dForm>(*this, *source_));
        Lines.BindStartWindow(Placed(lineWindows_.back().get()));
    }
    if (!Surfaces.Slot(1).Form && Surfaces.FormNumbers() == 0) {
        surfaceWindows_.push_back(std::make_unique<TGrafic3dForm>(*this, *source_));
        Surfaces.BindStartWindow(Placed(surfaceWindows_.back().get()));
    }
    if (BindProbeWindows) BindProbeWindows();
}

// The order sets the stacking: surfaces are raised first, line graphs above them, and probe
// windows last.
void TGraphWindows::FocusGraphWindows() {
    Surfaces.ForEachOpen([](int, const TGraficFormInfo& s) { s.Form->FocusGraph(); });
    Lines.ForEachOpen([](int, const TGraficFormInfo& s) { s.Form->FocusGraph(); });
    if (FocusProbeWindows) FocusProbeWindows();
}

// Refreshes just the slots that are created, opened and still following the solver, so frozen
// graphs keep their picture. Slots are numbered from 1.
void TGraphWindows::RefreshFollowingWindows() {
    SyncSource();
    for (TGraficSlots* family : {&Lines, &Surfaces})
        for (int n = 1; n <= family->FormNumbers(); ++n) {
            const TGraficFormInfo& s = family->Slot(n);
            if (s.Created && s.Opened && s.ActiveSolver) family->Refresh(n);
        }
    if (RefreshProbeWindows) RefreshProbeWindows();
}

void TGraphWindows::FeedProbeWindows(int NumberStep, Extended t) {
    if (ProbeFeed) ProbeFeed(NumberStep, t);
}

// Gives each open, unfrozen line graph the step number and the region's time step, from which the
// window judges whether a periodic frozen curve is due.
void TGraphWindows::AccumulateLineGraphs(int NumberStep) {
    const Extended dt = RegionGetdt(0);
    Lines.ForEachOpen([&](int n, const TGraficFormInfo& s) {
        if (s.ActiveSolver) LineWindow(n)->AccumulateStep(NumberStep, dt);
    });
}

void TGraphWindows::RefreshStatisticWindows() {
    if (StatisticsRefresh) StatisticsRefresh();
}

void TGraphWindows::RefreshFixCurrentSection() {
    SyncSource();
    Lines.RefreshFixCurrentSection();
    Surfaces.RefreshFixCurrentSection();
}

void TGraphWindows::RefreshFixParameter() {
    SyncSource();
    Lines.RefreshFixParameter();
    Surfaces.RefreshFixParameter();
}

void TGraphWindows::RefreshFixLineSection(int sect, int sectnum) {
    SyncSource();
    Lines.RefreshFixLineSection(sect, sectnum);
    Surfaces.RefreshFixLineSection(sect, sectnum);
}

void TGraphWindows::RefreshFixGraficRegion(int rx, int ry) {
    SyncSource();
    // The clamp of one region limits the shift of every later one.
    Lines.RefreshFixGraficRegion(rx, ry);
    Surfaces.RefreshFixGraficRegion(rx, ry);
}

int TGraphWindows::AddForm_Grafic2D(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar,
                                    bool ActiveSolver) {
    SyncSource();
    return Lines.AddForm(x1, y1, x2, y2, Sectn, SectnNum, TpPar, ActiveSolver);
}

int TGraphWindows::AddForm_Grafic3D(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar,
                                    bool ActiveSolver) {
    SyncSource();
    return Surfaces.AddForm(x1, y1, x2, y2, Sectn, SectnNum, TpPar, ActiveSolver);
}

// The picture is redrawn first, since redrawing it after the region would paint over the outline.
void TGraphWindows::ShowRegion(bool surface, int n) {
    host_.RedrawPicture();
    if (surface)
        Surfaces.DrawRegion(n);
    else
        Lines.DrawRegion(n);
}

// Made at first use and then kept, so later calls get the same dialog.
TGetVelocityProectionForm& TGraphWindows::ProjectionChooser() {
    if (!chooser_) chooser_ = std::make_unique<TGetVelocityProectionForm>(*this);
    return *chooser_;
}

TParAddGraficsToGrafic2dForm& TGraphWindows::AddingDialog() {
    if (!adding_) adding_ = std::make_unique<TParAddGraficsToGrafic2dForm>();
    return *adding_;
}

// The two flags tell the dialog which kind of window asked, so both are set on every call: the
// pointer left by an earlier call of the other kind is not cleared. For a window at (100, 50) the
// dialog goes to (375, 125), then KeepOnScreen may shift it. exec blocks until the dialog is
// closed.
void TGraphWindows::ShowProjectionChooser(TGrafic2dForm* form) {
    TGetVelocityProectionForm& d = ProjectionChooser();
    d.Form2DActive = true;
    d.Form3DActive = false;
    d.Form2DGrafic = form;
    d.move(form->x() + 275, form->y() + 75);
    platform::KeepOnScreen(d);
    d.exec();
}

// The same steps for a surface graph, with a larger shift to the right: a window at (100, 50) puts
// the dialog at (525, 125).
void TGraphWindows::ShowProjectionChooser(TGrafic3dForm* form) {
    TGetVelocityProectionForm& d = ProjectionChooser();
    d.Form2DActive = false;
    d.Form3DActive = true;
    d.Form3DGrafic = form;
    d.move(form->x() + 425, form->y() + 75);
    platform::KeepOnScreen(d);
    d.exec();
}

// Makes the same choice between changing and adding as the surface window's quantity buttons, but
// without their test for a quantity already shown.
void TGraphWindows::ProjectionChosen(TGrafic3dForm* form, int code) {
    if (form->ReplaceParameter)
        Surfaces.ChangeParameterForm(form->NumberForm, code);
    else
        Surfaces.AddParameterForm(form->NumberForm, code);
}

}  // namespace solver
