/*
 * Supplies the ball's own fields, plots, picture, layout and captions to the shared simulator
 * window by overriding its hooks. The form owns the one TBallModel, and the window base works on
 * that same object through a reference.
 */
#pragma once
// The main window of the bouncing ball: the frame with a 20 ms timer, the
// sliders of g and of the restitution, the planet labels and the time
// limit.
#include "mechanics/ball/BallModel.h"
#include "mechanics/window/SmallSimulator.h"

class QSlider;
class QFrame;

namespace mechanics::ball {

// Holds the model in a base class rather than in a member: bases are constructed in the order they
// are listed, so Ball already exists when TSmallSimulatorForm receives a reference to it. Swapping
// the two bases of TForm1 would break this.
struct TBallModelHolder {
    TBallModel Ball;
};

class TForm1 : private TBallModelHolder, public TSmallSimulatorForm {
public:
    explicit TForm1(QWidget* parent = nullptr) : TBallModelHolder(), TSmallSimulatorForm(Ball, parent) {}
    // Private inheritance hides Ball from code outside the class; this accessor gives it out, open
    // to changes.
    TBallModel& M() { return Ball; }
    QSlider *TrackBar1 = nullptr, *TrackBar2 = nullptr;
    QFrame *Panel1 = nullptr, *Panel2 = nullptr;
    int Xp = 0, Yp = 30, Xm = 0, Ym = 0;
    Extended CfZoom = 1;
    bool SetZoom = true;
    void ToolButton1Click() override;
    // A planet label was clicked.
    void PlanetClick(Extended g);

protected:
    std::vector<TGroupBox> Groups() override;
    std::vector<TParameterField> Fields() override;
    std::vector<TCheckField> Checks() override;
    std::vector<std::string> SetParametersOrder() override {
        return {"Edit1", "Edit2", "Edit3", "Edit4", "CheckBox1", "Edit5"};
    }
    void ParametersRead() override { Ball.dt = 0.001; }
    std::vector<TPlotWindow> PlotWindows() override;
    std::vector<std::string> PlotButtonOrder() override {
        return {"ToolButton5", "ToolButton7", "-", "ToolButton8", "ToolButton9", "ToolButton10"};
    }
    void BuildExtras() override;
    void TickDone() override;
    QString TitleAtRest() override { return QStringLiteral("Quorvane Мячик"); }
    QString RunningTitle() override { return QStringLiteral("Quorvane Мячик - расчетное время "); }
    QString StopTitle() override { return RunningTitle() + QStringLiteral("0 с"); }
    std::vector<std::string> AboutLines() override { return {"Мячик"}; }
    std::string AboutVersion() override { return "Версия 1.01"; }
    void DrawModel(platform::TCanvas& cv, int width, int height) override;
    void ArrangeControls() override;
    QRect BusyPart() override;
    QSize InitialClientSize() override { return {707, 638}; }
    // With 32 sub-steps per tick and dt at 0.001, a 20 ms tick stands for 0.032 s of model time.
    int TimerInterval() const override { return 20; }
    bool HasStartupPicture() const override { return false; }
};

}  // namespace mechanics::ball
