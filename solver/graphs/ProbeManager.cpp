/*
 * Opens, feeds and closes the probe windows: four kinds of graph and one histogram shared by its
 * probes. Each graph kind has a slot table and a window list that run in parallel, with slot n,
 * counted from 1, belonging to the window at index n - 1. Opening checks the cell, marks the probe
 * in the host, takes a slot, then creates or reuses the window, restarts it and places it. Feed
 * reads the cells for open slots whose period is due and passes the values on. Closing frees the
 * slot and mark but keeps the window for reuse.
 */
#include "solver/graphs/ProbeManager.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Numbers.h"
#include "platform/qt/WindowKit.h"
#include "platform/qt/WindowPlacement.h"

namespace solver {

namespace {
// The numeric value of the kind is its position in slots_.
std::size_t Index(TProbeKind k) { return static_cast<std::size_t>(k); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

TProbeWindows::TProbeWindows(IProbeHost& host, const IProbeCells& cells)
    : host_(host),
      cells_(cells),
      histogramForm_(new TPointHistogramForm()),
      axesDialog_(new TParametersPhaseGraficForm()),
      parametersDialog_(new TPointGraficParametersForm()) {
    // The dialog only reports the three numbers; storing them and redrawing the open graphs
    // happens in SetPointGraficParameters.
    parametersDialog_->OnApply = [this](int p, int v, int w) { SetPointGraficParameters(p, v, w); };
}

// The lists also hold the windows of closed slots, because closing only hides a window, so this
// frees used and idle ones alike.
TProbeWindows::~TProbeWindows() {
    for (auto* w : time_) delete w;
    for (auto* w : phase_) delete w;
    for (auto* w : three_) delete w;
    for (auto* w : four_) delete w;
    delete histogramForm_;
    delete axesDialog_;
    delete parametersDialog_;
}

const TProbeSlots& TProbeWindows::Slots(TProbeKind kind) const { return slots_[Index(kind)]; }

TProbeSlot TProbeWindows::MakeProbe(int x1, int y1, int x2, int y2, int Sectn, int SectnNum) const {
    TProbeSlot p;
    p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2;
    p.Sectn = Sectn;
    p.SectnNum = SectnNum;
    // A probe is a point when both corners coincide: (5,7) to (5,7) is one, (5,7) to (9,7) is not.
    // Feed passes this flag to Periods.Due, and the captions use it too.
    p.PointRegion = x1 == x2 && y1 == y2;
    return p;
}

// Returns the slot number, or 0 when the first corner gives no cell. That check comes before
// AddPointVolume so a refused probe leaves no mark behind, and Open comes last so the slot is
// filled from the probe whose NumRegion went through the host.
int TProbeWindows::OpenSlot(TProbeKind kind, TProbeSlot probe, bool& newWindow) {
    int i = 0, j = 0, k = 0;
    // A probe on a polyline section has no cell to read.
    if (!ProbeCellIndices(probe.Sectn, probe.SectnNum, probe.x1, probe.y1, i, j, k)) return 0;
    host_.AddPointVolume(probe.x1, probe.y1, probe.x2, probe.y2, probe.Sectn, probe.SectnNum, probe.NumRegion);
    return slots_[Index(kind)].Open(probe, newWindow);
}

// Shows a window beside the main one, or simply on top when the host has no main widget. The
// minimum size is set only while the window is hidden, so placing the visible histogram again for
// another probe does not alter it.
void TProbeWindows::Place(QWidget* w) {
    if (const QWidget* main = host_.MainWidget()) {
        // A tile beside the main window before any goes over its picture.
        if (!w->isVisible()) platform::SetTileMinimum(*w, platform::ReadableGraphSize(*w));
        platform::ShowBeside(*w, *main);
    } else {
        w->show();
        w->raise();
    }
    host_.RedrawPicture();
}

// Opens a graph of one quantity over time and returns its slot number, or 0 with no window
// touched. The other three graph kinds follow the same steps with their own table and list.
int TProbeWindows::AddPointGraficForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar) {
    TProbeSlot p = MakeProbe(x1, y1, x2, y2, Sectn, SectnNum);
    p.TpPar = TpPar;
    bool fresh = false;
    const int n = OpenSlot(TProbeKind::Time, p, fresh);
    if (n == 0) return 0;
    // A new window is appended, so fresh may be true only when n is one past the end of the list;
    // otherwise the lookup by n below would find the wrong window.
    if (fresh) {
        common::TPointGraficForm* w = NewPointGraficForm();
        w->OnCloseForm = [this](int m) { CloseForm_PointGraficForm(m); };
        time_.push_back(w);
    }
    common::TPointGraficForm* w = PointGraficForm(n);
    w->NumberForm = n;
    // A reused window starts from the start bounds, not its last curve's.
    w->Restart();
    // SetPointGraficParameters updates only open slots, so a reused window may still have an older
    // width and takes the current one here.
    w->GraficLineTol = Periods.LineWidth;
    // OpenSlot works on its own copy of the probe, so the region number for the caption has to be
    // read from the table, not from p.
    const TProbeSlot& slot = slots_[Index(TProbeKind::Time)][n];
    w->setWindowTitle(Q(QuantityName(slot.TpPar) + ProbeMarkText(slot.PointRegion, slot.NumRegion)));
    Place(w);
    return n;
}

int TProbeWindows::AddPointPhaseGraficForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpParX,
                                           int TpParY) {
    TProbeSlot p = MakeProbe(x1, y1, x2, y2, Sectn, SectnNum);
    p.TpParX = TpParX;
    p.TpParY = TpParY;
    bool fresh = false;
    const int n = OpenSlot(TProbeKind::Phase, p, fresh);
    if (n == 0) return 0;
    if (fresh) {
        auto* w = new TPointPhaseGraficForm();
        w->OnCloseForm = [this](int m) { CloseForm_PointPhaseGraficForm(m); };
        phase_.push_back(w);
    }
    TPointPhaseGraficForm* w = PointPhaseGraficForm(n);
    w->NumberForm = n;
    w->Restart();
    // The pair of codes is kept twice: Feed samples by the slot's pair, while the window has its
    // own. Both are set from the same arguments on every opening.
    w->TypeParX = TpParX;
    w->TypeParY = TpParY;
    w->GraficLineTol = Periods.LineWidth;
    w->setWindowTitle(Q(ProbeCaption(TProbeKind::Phase, slots_[Index(TProbeKind::Phase)][n])));
    Place(w);
    return n;
}

int TProbeWindows::AddPointThreeGraficForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum) {
    bool fresh = false;
    const int n = OpenSlot(TProbeKind::Three, MakeProbe(x1, y1, x2, y2, Sectn, SectnNum), fresh);
    if (n == 0) return 0;
    if (fresh) {
        TPointMultiGraficForm* w = NewPointThreeGraficForm();
        // Initialize runs once per window, at creation, while Restart below runs on each opening,
        // reused windows included.
        w->Initialize();
        w->OnCloseForm = [this](int m) { CloseForm_PointThreeGraficForm(m); };
        three_.push_back(w);
    }
    TPointMultiGraficForm* w = PointThreeGraficForm(n);
    w->NumberForm = n;
    w->Restart();
    w->GraficLineTol = Periods.LineWidth;
    w->setWindowTitle(w->QuantitiesCaption() + Q(ProbeCaption(TProbeKind::Three, slots_[Index(TProbeKind::Three)][n])));
    Place(w);
    return n;
}

int TProbeWindows::AddPointFourGraficForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum) {
    bool fresh = false;
    const int n = OpenSlot(TProbeKind::Four, MakeProbe(x1, y1, x2, y2, Sectn, SectnNum), fresh);
    if (n == 0) return 0;
    if (fresh) {
        TPointMultiGraficForm* w = NewPointFourGraficForm();
        w->Initialize();
        w->OnCloseForm = [this](int m) { CloseForm_PointFourGraficForm(m); };
        four_.push_back(w);
    }
    TPointMultiGraficForm* w = PointFourGraficForm(n);
    w->NumberForm = n;
    w->Restart();
    w->GraficLineTol = Periods.LineWidth;
    w->setWindowTitle(w->QuantitiesCaption() + Q(ProbeCaption(TProbeKind::Four, slots_[Index(TProbeKind::Four)][n])));
    Place(w);
    return n;
}

// Histogram probes share one window and are appended to histogram_ without a slot table. The
// returned number is the position counted from 1, the same number Feed gives to HistogramLabel.
int TProbeWindows::AddPointHistogramForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar) {
    TProbeSlot p = MakeProbe(x1, y1, x2, y2, Sectn, SectnNum);
    int i = 0, j = 0, k = 0;
    if (!ProbeCellIndices(Sectn, SectnNum, x1, y1, i, j, k)) return 0;
    p.TpPar = TpPar;
    // These flags are set by hand because the probe does not pass through TProbeSlots::Open.
    p.Created = p.Opened = true;
    host_.AddPointVolume(x1, y1, x2, y2, Sectn, SectnNum, p.NumRegion);
    histogram_.push_back(p);
    Place(histogramForm_);
    return static_cast<int>(histogram_.size());
}

// The cell is tested before the dialog appears, so nobody is asked for axes on a probe that cannot
// be opened. A cancelled dialog returns 0 with no mark added, since marking happens later in
// OpenSlot.
int TProbeWindows::AddPointPhaseGrafic(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, QWidget* over) {
    int i = 0, j = 0, k = 0;
    if (!ProbeCellIndices(Sectn, SectnNum, x1, y1, i, j, k)) return 0;
    if (over) platform::CentreOver(*axesDialog_, *over);
    // Only a confirmed choice opens the graph.
    if (axesDialog_->exec() != QDialog::Accepted) return 0;
    return AddPointPhaseGraficForm(x1, y1, x2, y2, Sectn, SectnNum, axesDialog_->TypeParX, axesDialog_->TypeParY);
}

namespace {
// Frees slot n and removes its mark; the window keeps its slot.
template <class Window>
void CloseSlot(TProbeSlots& table, std::vector<Window*>& windows, int n, IProbeHost& host) {
    // A number out of range or a slot already closed is ignored, so closing the same slot twice
    // does not delete its mark twice.
    if (n < 1 || n > table.Count() || !table[n].Opened) return;
    const int mark = table[n].NumRegion;
    // The mark number is copied first because the slot is not read again after this. Freeing the
    // slot before hiding the window means that a close report raised by the hiding would stop at
    // the check above.
    table.Close(n);
    Window* w = windows[static_cast<std::size_t>(n - 1)];
    w->DisposeGraficData();
    if (w->isVisible()) w->hide();
    host.DeletePointVolume(mark);
}
}  // namespace

void TProbeWindows::CloseForm_PointGraficForm(int n) { CloseSlot(slots_[Index(TProbeKind::Time)], time_, n, host_); }
void TProbeWindows::CloseForm_PointPhaseGraficForm(int n) {
    CloseSlot(slots_[Index(TProbeKind::Phase)], phase_, n, host_);
}
void TProbeWindows::CloseForm_PointThreeGraficForm(int n) {
    CloseSlot(slots_[Index(TProbeKind::Three)], three_, n, host_);
}
void TProbeWindows::CloseForm_PointFourGraficForm(int n) {
    CloseSlot(slots_[Index(TProbeKind::Four)], four_, n, host_);
}

// Graph slots are closed one by one and lose their marks. The histogram is only hidden: its probes
// stay in histogram_ and Feed goes on refilling it.
void TProbeWindows::CloseAll() {
    for (int n : slots_[Index(TProbeKind::Time)].OpenSlots()) CloseForm_PointGraficForm(n);
    for (int n : slots_[Index(TProbeKind::Three)].OpenSlots()) CloseForm_PointThreeGraficForm(n);
    for (int n : slots_[Index(TProbeKind::Four)].OpenSlots()) CloseForm_PointFourGraficForm(n);
    for (int n : slots_[Index(TProbeKind::Phase)].OpenSlots()) CloseForm_PointPhaseGraficForm(n);
    if (!histogram_.empty() && histogramForm_->isVisible()) histogramForm_->hide();
}

// Unlike CloseAll, this frees no slot and removes no mark, so open graphs still receive points
// while hidden.
void TProbeWindows::HideAll() {
    for (auto* w : time_) w->hide();
    for (auto* w : phase_) w->hide();
    for (auto* w : three_) w->hide();
    for (auto* w : four_) w->hide();
    histogramForm_->hide();
}

// Fills out in the order of codes, so out[0] belongs to codes[0]. It stops at the first value that
// cannot be read; out is then only partly filled and must not be used.
bool TProbeWindows::Values(const TProbeSlot& s, const std::vector<int>& codes, std::vector<Extended>& out) const {
    out.resize(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (!ProbeValue(s, codes[i], cells_, out[i])) return false;
    return true;
}

// Adds one sample for step NumberStep at time t. In each loop the period is tested first, so cells
// are read only on steps that are due, and a probe with an unreadable value gets no point at all,
// not a point with some curves missing.
void TProbeWindows::Feed(int NumberStep, Extended t) {
    std::vector<Extended> v;
    const TProbeSlots& time = slots_[Index(TProbeKind::Time)];
    for (int n : time.OpenSlots())
        if (Periods.Due(time[n].PointRegion, NumberStep) && Values(time[n], {TimeCode(time[n].TpPar)}, v))
            PointGraficForm(n)->AddGraficPoint(t, v[0]);
    const TProbeSlots& three = slots_[Index(TProbeKind::Three)];
    for (int n : three.OpenSlots())
        if (Periods.Due(three[n].PointRegion, NumberStep) && Values(three[n], ThreeCodes(), v))
            PointThreeGraficForm(n)->AddGraficPoint(t, v);
    const TProbeSlots& four = slots_[Index(TProbeKind::Four)];
    for (int n : four.OpenSlots())
        if (Periods.Due(four[n].PointRegion, NumberStep) && Values(four[n], FourCodes(), v))
            PointFourGraficForm(n)->AddGraficPoint(t, v);
    const TProbeSlots& phase = slots_[Index(TProbeKind::Phase)];
    // The phase graph plots one quantity against the other, so v[0] is the X value, v[1] the Y
    // value, and t is not used.
    for (int n : phase.OpenSlots())
        if (Periods.Due(phase[n].PointRegion, NumberStep) && Values(phase[n], {phase[n].TpParX, phase[n].TpParY}, v))
            PointPhaseGraficForm(n)->AddGraficPoint(v[0], v[1]);
    // The histogram is refilled while hidden too.
    if (!histogram_.empty() && Periods.HistogramDue(NumberStep)) {
        std::vector<THistogramBar> bars;
        bars.reserve(histogram_.size());
        for (std::size_t i = 0; i < histogram_.size(); ++i) {
            // The result of the read is not tested here: a probe without a value still gets a bar,
            // which keeps the numbering of the bars after it.
            Extended value = 0;
            ProbeValue(histogram_[i], histogram_[i].TpPar, cells_, value);
            bars.push_back({HistogramLabel(histogram_[i].PointRegion, static_cast<int>(i + 1)), value});
        }
        histogramForm_->SetBars(std::move(bars));
    }
}

// The new periods count from the next Feed. Open graphs are redrawn at once with the new width;
// closed ones pick it up when their slot is opened again.
void TProbeWindows::SetPointGraficParameters(int PointPrd, int VolumePrd, int GrafTol) {
    Periods.PointPeriod = PointPrd;
    Periods.VolumePeriod = VolumePrd;
    Periods.LineWidth = GrafTol;
    for (int n : slots_[Index(TProbeKind::Time)].OpenSlots()) {
        PointGraficForm(n)->GraficLineTol = GrafTol;
        PointGraficForm(n)->DrawPicture();
    }
    for (int n : slots_[Index(TProbeKind::Three)].OpenSlots()) {
        PointThreeGraficForm(n)->GraficLineTol = GrafTol;
        PointThreeGraficForm(n)->DrawPicture();
    }
    for (int n : slots_[Index(TProbeKind::Four)].OpenSlots()) {
        PointFourGraficForm(n)->GraficLineTol = GrafTol;
        PointFourGraficForm(n)->DrawPicture();
    }
    for (int n : slots_[Index(TProbeKind::Phase)].OpenSlots()) {
        PointPhaseGraficForm(n)->GraficLineTol = GrafTol;
        PointPhaseGraficForm(n)->DrawPicture();
    }
}

void TProbeWindows::ShowPointGraficParametersDialog(QWidget* over) {
    // Filled before every showing, so edits dropped by an earlier cancel do not come back.
    parametersDialog_->Fill(Periods.PointPeriod, Periods.VolumePeriod, Periods.LineWidth);
    if (over) platform::CentreOver(*parametersDialog_, *over);
    parametersDialog_->exec();
}

// Graphs are listed by open slot even if HideAll has hidden them, whereas the histogram is listed
// only while it has probes and is visible.
std::vector<QWidget*> TProbeWindows::OpenWindows() const {
    std::vector<QWidget*> list;
    for (int n : slots_[Index(TProbeKind::Time)].OpenSlots()) list.push_back(PointGraficForm(n));
    for (int n : slots_[Index(TProbeKind::Three)].OpenSlots()) list.push_back(PointThreeGraficForm(n));
    for (int n : slots_[Index(TProbeKind::Four)].OpenSlots()) list.push_back(PointFourGraficForm(n));
    for (int n : slots_[Index(TProbeKind::Phase)].OpenSlots()) list.push_back(PointPhaseGraficForm(n));
    if (!histogram_.empty() && histogramForm_->isVisible()) list.push_back(histogramForm_);
    return list;
}

}  // namespace solver
