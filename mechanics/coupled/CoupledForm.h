#pragma once
// The main window of the coupled pendulums: fourteen plot windows, the
// energy window being the older multi-curve window.
#include "mechanics/coupled/CoupledModel.h"
#include "mechanics/window/PendulumPicture.h"
#include "mechanics/window/SmallSimulator.h"

namespace mechanics::coupled {

struct TCoupledModelHolder {
    TCoupledModel Pendulums;
};

class TForm1 : private TCoupledModelHolder, public TSmallSimulatorForm {
public:
    explicit TForm1(QWidget* parent = nullptr) : TCoupledModelHolder(), TSmallSimulatorForm(Pendulums, parent) {}
    TCoupledModel& M() { return Pendulums; }
    // Where the weights can swing to with the energy they have (the
    // fields' at rest, the run's while it goes).
    QRect BusyPart() override;
    int Xp1 = 170, Yp1 = 25, CenterXp1 = 170, Xp2 = 0, Yp2 = 25;
    int Xm1 = 0, Ym1 = 0, Xm2 = 0, Ym2 = 0;
    Extended CfZoom = 1, MaxCfZoom = 1;
    bool SetZoom = true;

protected:
    std::vector<TGroupBox> Groups() override;
    std::vector<TParameterField> Fields() override;
    std::vector<TCheckField> Checks() override;
    std::vector<std::string> SetParametersOrder() override {
        return {"Edit1",  "Edit2",     "Edit3", "Edit4",     "Edit9", "Edit10",
                "Edit11", "CheckBox1", "Edit5", "CheckBox2", "Edit6", "Edit7"};
    }
    void ParametersRead() override { Pendulums.Reset(); }
    std::vector<TPlotWindow> PlotWindows() override;
    std::vector<std::string> PlotButtonOrder() override;
    QString TitleAtRest() override { return QStringLiteral("Quorvane Два маятника с пружиной"); }
    QString RunningTitle() override { return QStringLiteral("Quorvane Два маятника с пружиной - расчетное время "); }
    // Running or stopped, the caption names this program.
    QString StopTitle() override { return RunningTitle() + QStringLiteral("0 с"); }
    std::vector<std::string> AboutLines() override { return {"Два маятника", "с пружиной"}; }
    std::string AboutVersion() override { return "Версия 1.01"; }
    void DrawModel(platform::TCanvas& cv, int width, int height) override;
    void ArrangeControls() override;
    // Wider than 750 by the panel rows, so that the picture keeps 601.
    QSize InitialClientSize() override { return {862, 625}; }
    bool HasStartupPicture() const override { return false; }

private:
    bool resized_ = true;
    int lastWidth_ = -1;
};

}  // namespace mechanics::coupled
