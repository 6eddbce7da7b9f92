#pragma once
// The main window's probe windows: their slots, opening a window for a
// marked cell or box, closing it, feeding the open ones after a step, the
// histogram's list and the periods and line width of the probe graphs.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "common/qt/PointGrafic.h"
#include "solver/control/ProbeSlots.h"
#include "solver/graphs/ProbeDialogs.h"
#include "solver/graphs/ProbeWindows.h"

namespace solver {

// What the probe windows need from the main window.
class IProbeHost {
public:
    virtual ~IProbeHost() = default;
    // Marks a probe on the picture and gives its number; removes a mark.
    virtual void AddPointVolume(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int& NumRegion) = 0;
    virtual void DeletePointVolume(int NumRegion) = 0;
    // Redraws the picture with its marks.
    virtual void RedrawPicture() = 0;
    // The window the probe windows open beside (none: where they are).
    virtual QWidget* MainWidget() const { return nullptr; }
};

class TProbeWindows {
public:
    TProbeWindows(IProbeHost& host, const IProbeCells& cells);
    virtual ~TProbeWindows();
    TProbeWindows(const TProbeWindows&) = delete;
    TProbeWindows& operator=(const TProbeWindows&) = delete;

    TProbePeriods Periods;

    // Open a window for the cell or box x1..x2, y1..y2 of section Sectn
    // number SectnNum; the slot, or 0 when the section has no cells.
    int AddPointGraficForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar);
    int AddPointPhaseGraficForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpParX, int TpParY);
    int AddPointThreeGraficForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum);
    int AddPointFourGraficForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum);
    // A further histogram entry (its position in the list), 0 as above.
    int AddPointHistogramForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar);
    // Asks for the axes and opens the phase graph when they are confirmed.
    int AddPointPhaseGrafic(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, QWidget* over);

    void CloseForm_PointGraficForm(int n);
    void CloseForm_PointPhaseGraficForm(int n);
    void CloseForm_PointThreeGraficForm(int n);
    void CloseForm_PointFourGraficForm(int n);
    // Closes every probe window and hides the histogram; its list stays.
    void CloseAll();
    // Hides every probe window as it is (the main window closed).
    void HideAll();

    // After step NumberStep at model time t.
    void Feed(int NumberStep, Extended t);
    void SetPointGraficParameters(int PointPrd, int VolumePrd, int GrafTol);
    // The settings dialog, filled with the current values, centred on `over`.
    void ShowPointGraficParametersDialog(QWidget* over);

    // Open windows in the layouts' order: one-curve, three-curve,
    // four-curve, phase, then the histogram when it has entries and shows.
    std::vector<QWidget*> OpenWindows() const;

    const TProbeSlots& Slots(TProbeKind kind) const;
    const std::vector<TProbeSlot>& HistogramList() const { return histogram_; }
    common::TPointGraficForm* PointGraficForm(int n) const { return time_[static_cast<std::size_t>(n - 1)]; }
    TPointPhaseGraficForm* PointPhaseGraficForm(int n) const { return phase_[static_cast<std::size_t>(n - 1)]; }
    TPointMultiGraficForm* PointThreeGraficForm(int n) const { return three_[static_cast<std::size_t>(n - 1)]; }
    TPointMultiGraficForm* PointFourGraficForm(int n) const { return four_[static_cast<std::size_t>(n - 1)]; }
    TPointHistogramForm* PointHistogramForm() const { return histogramForm_; }
    TParametersPhaseGraficForm* ParametersPhaseGraficForm() const { return axesDialog_; }
    TPointGraficParametersForm* PointGraficParametersForm() const { return parametersDialog_; }

protected:
    // The windows of each kind; the heat program makes its two-curve window.
    virtual common::TPointGraficForm* NewPointGraficForm() { return new common::TPointGraficForm(); }
    virtual TPointMultiGraficForm* NewPointThreeGraficForm() { return new TPointThreeGraficForm(); }
    virtual TPointMultiGraficForm* NewPointFourGraficForm() { return new TPointFourGraficForm(); }
    // The quantities of the three- and four-curve windows.
    virtual std::vector<int> ThreeCodes() const { return {3, 2, 4}; }
    virtual std::vector<int> FourCodes() const { return {3, 2, 4, 6}; }
    // The quantity a one-curve window of code TpPar reads now; the heat
    // program follows the projection or component the picture shows.
    virtual int TimeCode(int TpPar) const { return TpPar; }
    // The quantity's name in a one-curve window's caption.
    virtual std::string QuantityName(int code) const { return ProbeQuantityName(code); }

private:
    TProbeSlot MakeProbe(int x1, int y1, int x2, int y2, int Sectn, int SectnNum) const;
    // Slot and mark of a new probe; 0 when the section has no cells.
    int OpenSlot(TProbeKind kind, TProbeSlot probe, bool& newWindow);
    // Shows a probe window beside the main window (raises a shown one).
    void Place(QWidget* w);
    bool Values(const TProbeSlot& s, const std::vector<int>& codes, std::vector<Extended>& out) const;

    IProbeHost& host_;
    const IProbeCells& cells_;
    TProbeSlots slots_[4];
    std::vector<common::TPointGraficForm*> time_;
    std::vector<TPointPhaseGraficForm*> phase_;
    std::vector<TPointMultiGraficForm*> three_, four_;
    std::vector<TProbeSlot> histogram_;
    TPointHistogramForm* histogramForm_;
    TParametersPhaseGraficForm* axesDialog_;
    TPointGraficParametersForm* parametersDialog_;
};

}  // namespace solver
