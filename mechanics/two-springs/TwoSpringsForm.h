/*
 * Declares the two-spring window, which owns its model through a private base and answers the
 * frame's hooks. The frame works on the model by reference, while M() gives outside code the same
 * object.
 */
#pragma once
// The main window of the two-spring pendulum on the small-simulator frame.
#include "mechanics/two-springs/TwoSpringsModel.h"
#include "mechanics/window/SmallSimulator.h"

namespace mechanics::twosprings {

// Listed as the first base of the form, so the model is built before the frame receives its
// reference and outlives the frame.
struct TTwoSpringsModelHolder {
    TTwoSpringsModel Pendulum;
};

class TForm1 : private TTwoSpringsModelHolder, public TSmallSimulatorForm {
public:
    explicit TForm1(QWidget* parent = nullptr) : TTwoSpringsModelHolder(), TSmallSimulatorForm(Pendulum, parent) {}
    TTwoSpringsModel& M() { return Pendulum; }
    // Pixel positions of the springs' ends, rewritten by DrawModel.
    int LeftBoundX = 0, RightBoundX = 0, LeftBoundY = 50, RightBoundY = 0;

protected:
    std::vector<TGroupBox> Groups() override;
    std::vector<TParameterField> Fields() override;
    std::vector<TCheckField> Checks() override;
    std::vector<std::string> SetParametersOrder() override;
    // The step is not among the input fields, so this hook sets it to the model's own starting
    // value.
    void ParametersRead() override { Pendulum.dt = 0.001; }
    std::vector<TPlotWindow> PlotWindows() override;
    std::vector<std::string> PlotButtonOrder() override;
    QString TitleAtRest() override { return QStringLiteral("Quorvane Маятник с двумя пружинами"); }
    QString RunningTitle() override { return QStringLiteral("Quorvane Маятник с двумя пружинами - расчетное время "); }
    std::vector<std::string> AboutLines() override { return {"Маятник с двумя", "пружинами"}; }
    std::string AboutVersion() override { return "Версия 1.02"; }
    void DrawModel(platform::TCanvas& cv, int width, int height) override;
    void ArrangeControls() override;
    QRect BusyPart() override;
    // Whole on a 1024 x 768 screen with its frame.
    QSize InitialClientSize() override { return {900, 700}; }
};

}  // namespace mechanics::twosprings
