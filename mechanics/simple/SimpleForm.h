/*
 * Joins the rigid-rod pendulum's model to the shared pendulum window: typed values go into the
 * model through the setters, and displacement and energies are read back from it. The picture, the
 * swept area and the once-a-run notice are specialised for this pendulum.
 */
#pragma once
// The main window of the mathematical pendulum.
#include "mechanics/simple/SimpleModel.h"
#include "mechanics/window/PendulumForm.h"

class QMessageBox;

namespace mechanics::simple {

// A base class instead of a member, so that the model is fully built before TPendulumForm is
// constructed with it.
struct TSimpleModelHolder {
    TSimpleModel Pendulum;
};

class TForm1 : private TSimpleModelHolder, public TPendulumForm {
public:
    explicit TForm1(QWidget* parent = nullptr) : TSimpleModelHolder(), TPendulumForm(Pendulum, parent) {}
    TSimpleModel& M() { return Pendulum; }
    // The notice "Ok" of this run, when it has been shown.
    QMessageBox* OkNotice = nullptr;
    // Raised when the notice is shown and cleared by Stopped, which allows one notice a run.
    int OkNotices = 0;

protected:
    std::vector<std::string> SetParametersOrder() override {
        return {"Edit1", "Edit2", "Edit3", "Edit4", "CheckBox1", "Edit5", "CheckBox2", "Edit6", "Edit7"};
    }
    // SetLength leaves velfi as it was; Reset works it out again from the stored speed and length.
    void ParametersRead() override { Pendulum.Reset(); }
    void SetLength(Extended l) override { Pendulum.SetDlina(l); }
    void SetAngle(Extended radians) override { Pendulum.fi = radians; }
    void SetSpeed(Extended v) override { Pendulum.SetVel(v); }
    Extended Displacement() override { return Pendulum.Displacement(); }
    Extended Kinetic() override { return Pendulum.Kinetic(); }
    Extended Potential() override { return Pendulum.Potential(); }
    int ZoomMargin() const override { return 30; }
    TPixel WeightPixel() override;
    void DrawLink(platform::TCanvas& cv) override;
    void TickDone() override;
    QRect BusyPart() override;
    void Stopped() override { OkNotices = 0; }
    QString TitleAtRest() override { return QStringLiteral("Quorvane Маятник"); }
    QString RunningTitle() override { return QStringLiteral("Quorvane Маятник - расчетное время "); }
    std::vector<std::string> AboutLines() override { return {"Маятник"}; }
    std::string AboutVersion() override { return "Версия 1.01"; }
};

}  // namespace mechanics::simple
