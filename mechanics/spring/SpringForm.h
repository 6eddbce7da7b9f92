/*
 * Binds the one-spring model to the common simulator window. The form owns the model, hands the
 * frame a reference to it, and answers the frame's hooks with its own groups, fields, plots,
 * picture and texts.
 */
#pragma once
// The main window of the spring pendulum on the small-simulator frame.
#include "mechanics/spring/SpringModel.h"
#include "mechanics/window/SmallSimulator.h"

namespace mechanics::spring {

// A base rather than a member of the form, and listed first there: bases are built in order, so
// Pendulum exists before TSmallSimulatorForm takes its reference and is destroyed after it.
struct TSpringModelHolder {
    TSpringModel Pendulum;
};

class TForm1 : private TSpringModelHolder, public TSmallSimulatorForm {
public:
    explicit TForm1(QWidget* parent = nullptr) : TSpringModelHolder(), TSmallSimulatorForm(Pendulum, parent) {}
    TSpringModel& M() { return Pendulum; }
    int LeftBound = 0, RightBound = 0;

protected:
    std::vector<TGroupBox> Groups() override;
    std::vector<TParameterField> Fields() override;
    std::vector<TCheckField> Checks() override;
    std::vector<std::string> SetParametersOrder() override;
    void ParametersRead() override;
    std::vector<TPlotWindow> PlotWindows() override;
    std::vector<std::string> PlotButtonOrder() override;
    QString TitleAtRest() override { return QStringLiteral("Quorvane Маятник"); }
    QString RunningTitle() override { return QStringLiteral("Quorvane Пружинный маятник - расчетное время "); }
    std::vector<std::string> AboutLines() override { return {"Пружинный", "маятник"}; }
    std::string AboutVersion() override { return "Версия 2.01"; }
    void DrawModel(platform::TCanvas& cv, int width, int height) override;
    void ArrangeControls() override;
    QRect BusyPart() override;
    QSize InitialClientSize() override { return {720, 495}; }
};

}  // namespace mechanics::spring
