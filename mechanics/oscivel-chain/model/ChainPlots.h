#pragma once
// The plot windows the chain program opens for single elements, links and
// groups, kept in four tables (numbered from 1 as the windows count them).
// A window is made by a factory; one window of each class is made at
// start-up, hidden, and serves the first entry of a table of its class.
// Closing a window only hides it: its entry stays and gets no points.
#include <memory>
#include <string>
#include <vector>

#include "mechanics/oscivel-chain/model/ChainModel.h"
#include "platform/Color.h"
#include "platform/Extended.h"

namespace chain {

// A plot window as the tables use it.
class IChainPlot {
public:
    virtual ~IChainPlot() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetGraficColor(platform::TColor color) = 0;
    virtual void SetNumberForm(int number) = 0;
    virtual void SetMinMaxValue(Extended minVal, Extended maxVal) = 0;
    virtual void SetMinMaxValueX(Extended minVal, Extended maxVal) = 0;
    // Curves of a multi-curve window.
    virtual void SetNumberGrafics(int number) = 0;
    // `n`: the curve of a multi-curve window.
    virtual void AddGraficPoint(Extended x, Extended y, int n) = 0;
    virtual void DrawPicture() = 0;
    virtual void DisposeGraficData() = 0;
    virtual bool Visible() const = 0;
    virtual void Show() = 0;
};

// Window classes: one curve against time, phase portrait, three curves.
enum class TPlotClass { Simple = 0, Phase = 1, Three = 2 };

class IChainPlotFactory {
public:
    virtual ~IChainPlotFactory() = default;
    virtual std::unique_ptr<IChainPlot> Create(TPlotClass kind) = 0;
};

// Kinds of a one-curve entry.
inline constexpr int PlotSmesh = 1, PlotVel = 2, PlotLinkForce = 3, PlotKinetic = 4, PlotLinkEnergy = 5;

struct TSimpleEntry {
    IChainPlot* Form = nullptr;
    int DataTp = PlotSmesh;
    int NumElement = 0;
};
struct TPhaseEntry {
    IChainPlot* Form = nullptr;
    int NumElement = 0;
};
struct TGroupEntry {
    IChainPlot* Form = nullptr;
    int DataTp = PlotKinetic;
    int NumElement1 = 0, NumElement2 = 0;
};

class TChainPlots {
public:
    explicit TChainPlots(IChainPlotFactory& factory);

    // The three hidden start-up windows.
    void CreateStartWindows();

    std::vector<TSimpleEntry> SimpleGraficFormArray;  // entry k at index k - 1
    std::vector<TPhaseEntry> PhaseGraficFormArray;
    std::vector<TGroupEntry> GroupGraficFormArray;
    std::vector<TGroupEntry> GroupThreeGraficFormArray;
    int NumberSimpleGraficForm() const { return static_cast<int>(SimpleGraficFormArray.size()); }
    int NumberPhaseGraficForm() const { return static_cast<int>(PhaseGraficFormArray.size()); }
    int NumberGroupGraficForm() const { return static_cast<int>(GroupGraficFormArray.size()); }
    int NumberGroupThreeGraficForm() const { return static_cast<int>(GroupThreeGraficFormArray.size()); }

    void AddSimpleGraficForm(int NumElement, int DataTp);
    void AddPhaseGraficForm(int NumElement);
    void AddGroupGraficForm(int NumElement1, int NumElement2, int DataTp);
    void AddGroupThreeGraficForm(int NumElement1, int NumElement2);

    // One new point in every visible window whose elements the chain has.
    void DrawGrafics(const TChainModel& m);
    // Empties every window, visible or not.
    void DisposeAllGraficData();

    // Caption and colour of a one-curve entry's kind.
    static std::string SimpleCaption(int DataTp, int n);
    static platform::TColor SimpleColor(int DataTp);

    // The one-curve value of a kind for element or link n.
    static Extended SimpleValue(const TChainModel& m, int DataTp, int n);
    static bool SimpleExists(const TChainModel& m, int DataTp, int n);

private:
    IChainPlot* NewWindow(TPlotClass kind);

    IChainPlotFactory& factory_;
    std::vector<std::unique_ptr<IChainPlot>> windows_;
    IChainPlot* startWindows_[3] = {nullptr, nullptr, nullptr};
    bool startUsed_[3] = {false, false, false};
};

}  // namespace chain
