#pragma once
// The history as a surface over time × length (rows are moments, columns
// nodes): `SetPole` copies the store into the samples, and the build lays
// the drawn rows and columns out at the spacing and offset the window's
// tools chose.
#include "common/Grafic3D.h"
#include "fields1d/model/FieldModel.h"

namespace fields1d {

class THistorySurface : public common::TGrafic3dCore {
public:
    // The string's scale is symmetric about zero, the rod's is not.
    explicit THistorySurface(bool symmetric) : symmetric_(symmetric) {}

    // Extra spacing of the drawn moments and nodes, and the offset of the
    // first drawn one.
    int PhaseX = 0, PhaseY = 0;
    int Draw_X = 0, Draw_Y = 0;

    // Unless Repeated, the scale is found anew from the store.
    void SetPole(const TFieldModel& m, common::TDvigFigure& figure, int Ymax);
    void BuildSurfaceGrid(common::TDvigFigure& figure, int Ymax) override;
    // The window was closed: the next build finds scale and spacing again.
    void Reset() { Repeated = false; }

    // The phase tool: a drag moves the drawn moments (vertically) and nodes
    // (horizontally) by one per `kPhasePixels`, within their spacing.
    static constexpr int kPhasePixels = 10;
    void BeginPhaseDrag(int x, int y);
    void DragPhase(int x, int y);

private:
    bool symmetric_;
    int phaseX_ = 0, phaseY_ = 0, drawXOnDown_ = 0, drawYOnDown_ = 0;
};

}  // namespace fields1d
