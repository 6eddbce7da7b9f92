/*
 * Feeds the probes from region 0 and arranges their heat windows. Cell values go through
 * HeatQuantity, so probe codes match the graph codes. For time curves, TimeCode may replace a flux
 * modulus code with the projection or component the picture shows, as worked out by
 * HeatFluxViewCode.
 */
#include "solver-heat/window/HeatProbes.h"

#include "solver-heat/window/HeatGraphs.h"
#include "solver/region/RegionManager.h"

namespace solver_heat {

// Indices start at 1 and the upper bounds are inclusive.
bool THeatProbeCells::InGrid(int i, int j, int k) const {
    return i >= 1 && j >= 1 && k >= 1 && i <= solver::RegionGetNx(0) && j <= solver::RegionGetNy(0) &&
           k <= solver::RegionGetNz(0);
}

bool THeatProbeCells::IsGas(int i, int j, int k) const { return solver::RegionGetTypeCell(0, i, j, k) == 0; }

Extended THeatProbeCells::Quantity(int code, int i, int j, int k) const {
    // The heat region keeps the temperature in E and the flux in U, V, W.
    const solver::TRegionCellValues c = solver::RegionGetCellValues(0, i, j, k);
    return HeatQuantity(code, c.E, c.U, c.V, c.W);
}

int HeatFluxViewCode(int DrawType, int TypeProection, int TypeComponent) {
    // The three consecutive numbers map in order onto the codes: 30 gives 101 + 30 - 29 = 102, the
    // XZ projection.
    if (DrawType == 7 && TypeProection >= 29 && TypeProection <= 31) return 101 + TypeProection - 29;
    if (DrawType == 25 && TypeComponent >= 26 && TypeComponent <= 28) return 104 + TypeComponent - 26;
    return 0;
}

int THeatProbeWindows::TimeCode(int TpPar) const {
    // Only the modulus codes 1 and 6 follow the picture; any other code is kept.
    if (TpPar != 1 && TpPar != 6) return TpPar;
    // An empty viewCode_ must not be called, as std::function would throw; 0 keeps the window's
    // own code.
    const int view = viewCode_ ? viewCode_() : 0;
    return view != 0 ? view : TpPar;
}

std::string THeatProbeWindows::QuantityName(int code) const { return HeatQuantityName(code); }

std::vector<solver::TBoxRect> TwoCurveBoxes(int W, int H) {
    // 500 x 200 gives two boxes 250 wide, since 400 < 500; 318 x 550 gives two boxes 275 high. An
    // odd size leaves one pixel over at the far edge.
    if (2 * H < W) {
        const int w = W / 2;
        return {{0, 0, w, H}, {w, 0, w, H}};
    }
    const int h = H / 2;
    return {{0, 0, W, h}, {0, h, W, h}};
}

TPointThreeGraficForm::TPointThreeGraficForm(QWidget* parent)
    : solver::TPointMultiGraficForm({{"Температура", 0x0000C8}, {"Тепловой поток", 0xC80000}}, parent) {
    setObjectName(QStringLiteral("PointThreeGraficForm"));
    setWindowTitle(QStringLiteral("PointThreeGraficForm"));
    SkipLowPlots = true;
    resize(318, 550);
}

void TPointThreeGraficForm::ArrangePaintBoxes(int W, int H) {
    const std::vector<solver::TBoxRect> r = TwoCurveBoxes(W, H);
    // Bounded by both lists, so a differing number of boxes is never indexed past its end.
    for (std::size_t i = 0; i < PaintBoxes.size() && i < r.size(); ++i)
        PaintBoxes[i]->setGeometry(r[i].Left, r[i].Top, r[i].Width, r[i].Height);
}

}  // namespace solver_heat
