#pragma once
// The energy graph of a charge: kinetic, potential and total energy as
// three curves on one scale, fed one energy at a time by the graph tables.
#include "common/qt/ManyBodyGrafic.h"
#include "gravitation/graphs/GraphManager.h"

namespace electrostatic {

class TChargeEnergyWindow : public common::nbody::TPointEnergyOneGraficForm, public gravitation::IEnergyGraficWindow {
public:
    explicit TChargeEnergyWindow(QWidget* parent = nullptr) : common::nbody::TPointEnergyOneGraficForm(parent) {}
    void SetNumberForm(int n) override { NumberForm = n; }
    void SetCloseHandler(std::function<void(int)> onClose) override { OnCloseForm = std::move(onClose); }
    void ShowGrafic(const gravitation::TGraficSetup& setup) override;
    void HideGrafic() override { hide(); }
    bool GraficVisible() const override { return isVisible(); }
    void DisposeGraficData() override { common::nbody::TPointEnergyOneGraficForm::DisposeGraficData(); }
    void DrawPicture() override { common::nbody::TPointEnergyOneGraficForm::DrawPicture(); }
    // Curves 1 and 2 are held until curve 3 completes the point.
    void AddGraficPoint(Extended x, Extended y, int numberCurGrafic) override;

private:
    Extended y1_ = 0, y2_ = 0;
};

}  // namespace electrostatic
