#pragma once
// The swinging pendulums' main window on the small-simulator frame: the
// length, angle, speed and mass fields, friction and the oscillating
// suspension, the rate buttons of g with their three labels, the angle,
// displacement, speed, energy and phase windows, and the picture's mount,
// pivot and weight. A program gives its model's equations and its link
// (rod or spring).
#include "mechanics/model/Pendulum.h"
#include "mechanics/window/PendulumPicture.h"
#include "mechanics/window/SmallSimulator.h"

namespace mechanics {

class TPendulumForm : public TSmallSimulatorForm {
public:
    TPendulumForm(TSwingModel& model, QWidget* parent = nullptr) : TSmallSimulatorForm(model, parent), swing_(model) {}

    QLabel *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
    int Xp = 0, Yp = 25, CenterXp = 0, Xm = 0, Ym = 0;
    Extended CfZoom = 1, MaxCfZoom = 1;
    bool SetZoom = true;
    // The rate buttons of g.
    void ToolButton15Click();
    void ToolButton16Click();

protected:
    std::vector<TGroupBox> Groups() override;
    std::vector<TParameterField> Fields() override;
    std::vector<TCheckField> Checks() override;
    std::vector<TPlotWindow> PlotWindows() override;
    std::vector<std::string> PlotButtonOrder() override;
    std::vector<TExtraTool> ExtraTools() override;
    void BuildExtras() override;
    void TickDone() override;
    void ArrangeControls() override;
    void DrawModel(platform::TCanvas& cv, int width, int height) override;
    // The panel rows are wider than the picture leaves room for at 599: the
    // picture keeps its width of 451.
    QSize InitialClientSize() override { return {711, 638}; }
    bool HasStartupPicture() const override { return false; }

    // What the programs set differently.
    virtual void SetLength(Extended l) = 0;
    virtual void SetAngle(Extended radians) = 0;
    virtual void SetSpeed(Extended v) = 0;
    virtual Extended Displacement() = 0;  // the displacement plot's value
    virtual Extended Kinetic() = 0;
    virtual Extended Potential() = 0;
    // The scale is (height − Yp − margin) / length at the first picture.
    virtual int ZoomMargin() const = 0;
    // The weight's pixel; called before the suspension pixel moves.
    virtual TPixel WeightPixel() = 0;
    // The rod or spring from the suspension to the weight.
    virtual void DrawLink(platform::TCanvas& cv) = 0;
    // The starting amplitude from the energy just computed.
    Extended Amplitude();
    std::pair<Extended, Extended> TimeAxis();
    // For BusyPart: the part of the picture the weight's disc covers while
    // its centre stays within (left, top) … (right, bottom), in metres (x to
    // the right, y downwards) from the suspension's pixel (`fromPivot`) or
    // from the middle of the picture, the reach of a suspension swinging by
    // `amplitude` added; `length` gives the scale before the first picture
    // takes it.
    QRect WeightPart(Extended left, Extended top, Extended right, Extended bottom, bool fromPivot, Extended length,
                     Extended amplitude);

private:
    void ShowRate();
    TSwingModel& swing_;
    int lastWidth_ = -1;
};

}  // namespace mechanics
