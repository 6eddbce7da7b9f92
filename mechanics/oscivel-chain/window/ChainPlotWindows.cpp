/*
 * Adapts three kinds of plot form to the one interface through which the chain's plots are
 * captioned, scaled, fed with points and shown. The factory picks an adapter by plot class, and
 * the adapter owns its form and passes the calls on to it. The adapters refer to the factory's own
 * Owner pointer, so the window to open beside is looked up at each showing. The factory therefore
 * has to outlive the plots it has made.
 */
#include "mechanics/oscivel-chain/window/ChainPlotWindows.h"

#include "mechanics/window/PhaseGrafic.h"
#include "mechanics/window/SmallSimulator.h"
#include "mechanics/window/TimePlot.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPlacement.h"

namespace chain {

namespace {

template <class Form>
class TPlot : public IChainPlot {
public:
    explicit TPlot(const QWidget* const& owner, std::unique_ptr<Form> form = std::make_unique<Form>(nullptr))
        : owner_(owner), form_(std::move(form)) {}
    void SetCaption(const std::string& caption) override { form_->setWindowTitle(platform::ToQ(caption)); }
    void SetNumberForm(int) override {}
    void SetMinMaxValue(Extended minVal, Extended maxVal) override { form_->SetMinMaxValue(minVal, maxVal); }
    void SetMinMaxValueX(Extended minVal, Extended maxVal) override { form_->SetMinMaxValueX(minVal, maxVal); }
    void DrawPicture() override { form_->DrawPicture(); }
    void DisposeGraficData() override { form_->DisposeGraficData(); }
    bool Visible() const override { return form_->isVisible(); }
    void Show() override {
        if (owner_) {
            // A tile of the room beside the chain, never smaller than its
            // numbers need, so that plots share the room rather than pile up.
            if (!laidOut_) {
                // Runs at the first showing with an owner only; later showings keep the tile
                // minimum and go straight to ShowBeside.
                platform::SetTileMinimum(*form_, mechanics::ReadablePlotSize(*form_));
                platform::OpenBeside(*form_, *owner_);
                laidOut_ = true;
            }
            platform::ShowBeside(*form_, *owner_);
            return;
        }
        form_->show();
        form_->raise();
    }

protected:
    // A reference to the factory's pointer, not a copy of its value: a plot made while Owner was
    // still null finds the window once it is set.
    const QWidget* const& owner_;
    std::unique_ptr<Form> form_;
    bool laidOut_ = false;
};

class TSimplePlot final : public TPlot<mechanics::TPointGraficForm> {
public:
    using TPlot::TPlot;
    void SetGraficColor(platform::TColor c) override { form_->GraficColor = c; }
    void SetNumberGrafics(int) override {}
    void AddGraficPoint(Extended x, Extended y, int) override { form_->AddGraficPoint(x, y); }
};

class TPhasePlot final : public TPlot<mechanics::TPhaseGraficForm> {
public:
    explicit TPhasePlot(const QWidget* const& owner)
        : TPlot(owner, std::make_unique<mechanics::TPhaseGraficForm>()) {
        form_->Captions = mechanics::TPhaseCaptions::Displacement;
    }
    void SetGraficColor(platform::TColor c) override { form_->GraficColor = c; }
    void SetNumberGrafics(int) override {}
    void AddGraficPoint(Extended x, Extended y, int) override { form_->AddGraficPoint(x, y); }
};

class TThreePlot final : public TPlot<mechanics::TPointGraficForm2> {
public:
    using TPlot::TPlot;
    // The colour is dropped here, while the curve number, which the one-curve adapters ignore,
    // goes on to the form with each point.
    void SetGraficColor(platform::TColor) override {}
    void SetNumberGrafics(int n) override { form_->NumberGrafics = n; }
    void AddGraficPoint(Extended x, Extended y, int n) override { form_->AddGraficPoint(x, y, n); }
};

}  // namespace

std::unique_ptr<IChainPlot> TChainPlotWindows::Create(TPlotClass kind) {
    switch (kind) {
        case TPlotClass::Phase:
            return std::make_unique<TPhasePlot>(Owner);
        case TPlotClass::Three:
            return std::make_unique<TThreePlot>(Owner);
        // Whatever is neither Phase nor Three gets the one-curve window.
        default:
            return std::make_unique<TSimplePlot>(Owner);
    }
}

}  // namespace chain
