/*
 * Ties the double spring model to the shared window frame: the form owns the model, passes it to
 * the frame and overrides the frame's hooks with this program's own fields, plots, titles and
 * drawing.
 */
#pragma once
// The main window of the double spring pendulum on the small-simulator
// frame.
#include "mechanics/double-spring/DoubleSpringModel.h"
#include "mechanics/window/SmallSimulator.h"

namespace mechanics::doublespring {

// A base and not a member, because bases are built in the order the class lists them: Pendulum is
// complete before the frame's constructor receives it, and is destroyed after the frame.
struct TDoubleSpringModelHolder {
    TDoubleSpringModel Pendulum;
};

class TForm1 : private TDoubleSpringModelHolder, public TSmallSimulatorForm {
public:
    explicit TForm1(QWidget* parent = nullptr) : TDoubleSpringModelHolder(), TSmallSimulatorForm(Pendulum, parent) {}
    TDoubleSpringModel& M() { return Pendulum; }
    int LeftBound1 = 0, RightBound1 = 0, LeftBound2 = 0, RightBound2 = 0;

protected:
    std::vector<TGroupBox> Groups() override;
    std::vector<TParameterField> Fields() override;
    std::vector<TCheckField> Checks() override;
    std::vector<std::string> SetParametersOrder() override;
    // Puts the model's own step back; 160 sub-steps of 0.00025 s make 0.04 s a tick.
    void ParametersRead() override { Pendulum.dt = 0.00025; }
    std::vector<TPlotWindow> PlotWindows() override;
    std::vector<std::string> PlotButtonOrder() override;
    QString TitleAtRest() override { return QStringLiteral("Quorvane Двойной пружинный маятник"); }
    // The closing space matters: StopTitle joins "0 с" straight onto it.
    QString RunningTitle() override { return QStringLiteral("Quorvane Двойной пружинный маятник - расчетное время "); }
    // Running or stopped, the caption names this program.
    QString StopTitle() override { return RunningTitle() + QStringLiteral("0 с"); }
    std::vector<std::string> AboutLines() override { return {"Двойной пружинный", "маятник"}; }
    std::string AboutVersion() override { return "Версия 1.02"; }
    void DrawModel(platform::TCanvas& cv, int width, int height) override;
    void ArrangeControls() override;
    QRect BusyPart() override;
    // Whole on a 1024 x 768 screen with its frame.
    QSize InitialClientSize() override { return {1000, 620}; }
};

}  // namespace mechanics::doublespring
