/*
 * Joins the spring pendulum's model to the shared pendulum window. Typed values go into the model
 * and displacement and energies come back, while the overrides add a stiffness field and a plot of
 * the weight's path.
 */
#pragma once
// The main window of the pendulum on a spring suspension.
#include "mechanics/spring-suspension/SuspensionModel.h"
#include "mechanics/window/PendulumForm.h"

namespace mechanics::suspension {

// Comes first among the form's bases, so the model exists before TPendulumForm is constructed with
// it and is destroyed after it.
struct TSuspensionModelHolder {
    TSuspensionModel Pendulum;
};

class TForm1 : private TSuspensionModelHolder, public TPendulumForm {
public:
    explicit TForm1(QWidget* parent = nullptr) : TSuspensionModelHolder(), TPendulumForm(Pendulum, parent) {}
    TSuspensionModel& M() { return Pendulum; }

protected:
    std::vector<TParameterField> Fields() override;
    // Length, angle, speed, in that order: placing the weight uses the length, and splitting the
    // speed into Vx and Vy uses the angle.
    std::vector<std::string> SetParametersOrder() override {
        return {"Edit1", "Edit2", "Edit3", "Edit4", "Edit8", "CheckBox1", "Edit5", "CheckBox2", "Edit6", "Edit7"};
    }
    void ParametersRead() override { Pendulum.Reset(); }
    std::vector<TPlotWindow> PlotWindows() override;
    std::vector<std::string> PlotButtonOrder() override;
    void SetLength(Extended l) override { Pendulum.dlina = l; }
    void SetAngle(Extended radians) override { Pendulum.PlaceAtAngle(radians); }
    void SetSpeed(Extended v) override { Pendulum.SetVel(v); }
    // x counts from the suspension's rest point, so a moving suspension needs no correction here.
    Extended Displacement() override { return Pendulum.x; }
    Extended Kinetic() override { return Pendulum.Kinetic(); }
    Extended Potential() override { return Pendulum.Potential(); }
    int ZoomMargin() const override { return 150; }
    TPixel WeightPixel() override;
    void DrawLink(platform::TCanvas& cv) override;
    QRect BusyPart() override;
    QString TitleAtRest() override { return QStringLiteral("Quorvane Маятник с пружинным подвесом"); }
    QString RunningTitle() override {
        return QStringLiteral("Quorvane Маятник с пружинным подвесом - расчетное время ");
    }
    QString StopTitle() override { return RunningTitle() + QStringLiteral("0 с"); }
    std::vector<std::string> AboutLines() override { return {"Маятник c ", "пружинным", "подвесом"}; }
    std::string AboutVersion() override { return "Версия 1.01"; }
};

}  // namespace mechanics::suspension
