/*
 * Shows a charge's energy graph, collecting three curve values into one plotted point, so for each
 * x the calls must come in curve order 1, 2, 3.
 */
#include "gravitation-electrostatic/window/ChargeEnergyWindow.h"

namespace electrostatic {

void TChargeEnergyWindow::ShowGrafic(const gravitation::TGraficSetup& setup) {
    setWindowTitle(QString::fromStdString(setup.Caption));
    FonColor = platform::clWhite;
    GraficColor = platform::RGBToColor(0, 100, 0);
    GraficLineTol = setup.GraficLineTol;
    show();
    DrawPicture();
}

void TChargeEnergyWindow::AddGraficPoint(Extended x, Extended y, int numberCurGrafic) {
    if (numberCurGrafic == 1) y1_ = y;
    if (numberCurGrafic == 2) y2_ = y;
    // Passes x with all three values, reusing y1_ and y2_ as last stored.
    if (numberCurGrafic == 3) common::nbody::TPointEnergyOneGraficForm::AddGraficPoint(x, y1_, y2_, y);
}

}  // namespace electrostatic
