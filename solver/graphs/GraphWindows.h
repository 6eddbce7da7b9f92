#pragma once
// The graph windows of the gas solver as the main window and its run loop
// see them: the line and surface graph slot families with their windows,
// the velocity projection chooser, and the places where the probe and
// statistics windows plug in.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "solver/control/GraphSlots.h"
#include "solver/dialogs/SolverForms.h"
#include "solver/graphs/GraphSource.h"

class QObject;
class QWidget;

namespace solver {

class TGrafic2dForm;
class TGrafic3dForm;
class TGetVelocityProectionForm;
class TParAddGraficsToGrafic2dForm;

// What the graph windows need from the main window and its picture.
class IGraphWindowsHost {
public:
    virtual ~IGraphWindowsHost() = default;
    // The renderer's current section (0 when none is shown).
    virtual int CurrentSection() const = 0;
    virtual int CurrentSectionNum() const = 0;
    virtual int SectionNumX() const = 0;
    virtual int SectionNumY() const = 0;
    virtual int TypeDrawVaiable() const = 0;
    // A field or section shown for viewing, not computed.
    virtual bool ViewedField() const = 0;
    // The section picture drawn again without rebuilding it, and marks on it.
    virtual void RedrawPicture() = 0;
    virtual void DrawLine(int x1, int x2, int y1, int y2) = 0;
    virtual void DrawChoiseRectangle(int x1, int x2, int y1, int y2) = 0;
    // The main window: when it closes, the graph windows close with it.
    virtual QWidget* MainWidget() const { return nullptr; }
};

class TGraphWindows : public IGraphWindowsFeed, private IGraficSlotsHost {
public:
    explicit TGraphWindows(IGraphWindowsHost& host,
                           std::unique_ptr<TGraphQuantitySource> source = std::make_unique<TGraphQuantitySource>());
    ~TGraphWindows() override;
    TGraphWindows(const TGraphWindows&) = delete;
    TGraphWindows& operator=(const TGraphWindows&) = delete;

    // ---- IGraphWindowsFeed
    void BindStartWindows() override;
    void FocusGraphWindows() override;
    void RefreshFollowingWindows() override;
    void FeedProbeWindows(int NumberStep, Extended t) override;
    void AccumulateLineGraphs(int NumberStep) override;
    void RefreshStatisticWindows() override;
    void RefreshFixCurrentSection() override;
    void RefreshFixParameter() override;
    void RefreshFixLineSection(int sect, int sectnum) override;
    void RefreshFixGraficRegion(int rx, int ry) override;
    void DrawAllRegions_Grafic2D() override { Lines.DrawAllRegions(); }
    void DrawAllRegions_Grafic3D() override { Surfaces.DrawAllRegions(); }
    int AddForm_Grafic2D(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar,
                         bool ActiveSolver) override;
    int AddForm_Grafic3D(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar,
                         bool ActiveSolver) override;

    // ---- Where the other graph windows plug in; each may stay empty.
    std::function<void()> BindProbeWindows;
    std::function<void()> FocusProbeWindows;
    std::function<void()> RefreshProbeWindows;
    std::function<void(int NumberStep, Extended t)> ProbeFeed;
    std::function<void()> StatisticsRefresh;

    // ---- The two families and their windows
    TGraficSlots Lines;
    TGraficSlots Surfaces;
    TGrafic2dForm* LineWindow(int n) const;
    TGrafic3dForm* SurfaceWindow(int n) const;
    const TGraphQuantitySource& Source() const { return *source_; }
    // The velocity projection chooser for a window of either kind.
    TGetVelocityProectionForm& ProjectionChooser();
    void ShowProjectionChooser(TGrafic2dForm* form);
    void ShowProjectionChooser(TGrafic3dForm* form);
    // The chooser's answer for a surface graph.
    void ProjectionChosen(TGrafic3dForm* form, int code);
    // The periodic adding dialog all line graphs share.
    TParAddGraficsToGrafic2dForm& AddingDialog();
    // The window's "Отобразить область графика".
    void ShowRegion(bool surface, int n);
    Extended ModelTime() const override;
    // Hides every graph window (the main window closed).
    void HideAll();

private:
    template <class Window>
    Window* Placed(Window* w) const;
    // IGraficSlotsHost
    int CurrentSection() const override { return host_.CurrentSection(); }
    int CurrentSectionNum() const override { return host_.CurrentSectionNum(); }
    int SectionNumX() const override { return host_.SectionNumX(); }
    int SectionNumY() const override { return host_.SectionNumY(); }
    int TypeDrawVaiable() const override { return host_.TypeDrawVaiable(); }
    std::string QuantityName(int code) const override { return source_->QuantityName(code); }
    void DrawLine(int x1, int x2, int y1, int y2) override { host_.DrawLine(x1, x2, y1, y2); }
    void DrawChoiseRectangle(int x1, int x2, int y1, int y2) override { host_.DrawChoiseRectangle(x1, x2, y1, y2); }
    // Before a sampling: the source learns whether E holds the temperature.
    void SyncSource();

    IGraphWindowsHost& host_;
    std::unique_ptr<TGraphQuantitySource> source_;
    std::vector<std::unique_ptr<TGrafic2dForm>> lineWindows_;
    std::vector<std::unique_ptr<TGrafic3dForm>> surfaceWindows_;
    std::unique_ptr<TGetVelocityProectionForm> chooser_;
    std::unique_ptr<TParAddGraficsToGrafic2dForm> adding_;
    std::unique_ptr<QObject> closer_;
};

}  // namespace solver
