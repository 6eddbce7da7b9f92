#pragma once
// The heat program's probes: temperature and heat flux of the conduction
// cells, and the two-curve window of temperature and heat flux.
#include <functional>

#include "solver/graphs/ProbeManager.h"
#include "solver/graphs/ProbeWindows.h"

namespace solver_heat {

// Probe values from the heat region: the flux of the conduction cells
// (type 0) only; a box is averaged over its conduction cells, and a box
// without any gives no point.
class THeatProbeCells : public solver::IProbeCells {
public:
    bool InGrid(int i, int j, int k) const override;
    bool IsGas(int i, int j, int k) const override;
    Extended Quantity(int code, int i, int j, int k) const override;
};

// Temperature and heat flux in two halves of the window: side by side in a
// wide window, stacked otherwise.
class TPointThreeGraficForm : public solver::TPointMultiGraficForm {
public:
    explicit TPointThreeGraficForm(QWidget* parent = nullptr);

protected:
    void ArrangePaintBoxes(int W, int H) override;
    int LabelDecimals(Extended v) const override { return solver::DecimalsForValue(v); }
};

// Paint-box rectangles of the two halves for a client area W x H.
std::vector<solver::TBoxRect> TwoCurveBoxes(int W, int H);

// The heat-flux code the picture shows: 101..103 for the projections on
// XY, XZ, YZ (draw type 7), 104..106 for the components along X, Y, Z (draw
// type 25), else 0.
int HeatFluxViewCode(int DrawType, int TypeProection, int TypeComponent);

class THeatProbeWindows : public solver::TProbeWindows {
public:
    // viewCode: the picture's HeatFluxViewCode (none: the windows' own codes).
    THeatProbeWindows(solver::IProbeHost& host, const solver::IProbeCells& cells, std::function<int()> viewCode = {})
        : solver::TProbeWindows(host, cells), viewCode_(std::move(viewCode)) {}

protected:
    solver::TPointMultiGraficForm* NewPointThreeGraficForm() override { return new TPointThreeGraficForm(); }
    // Temperature first, then the heat-flux modulus.
    std::vector<int> ThreeCodes() const override { return {2, 1}; }
    // A heat-flux window follows the projection or component on the
    // picture; a temperature window stays temperature.
    int TimeCode(int TpPar) const override;
    std::string QuantityName(int code) const override;

private:
    std::function<int()> viewCode_;
};

}  // namespace solver_heat
