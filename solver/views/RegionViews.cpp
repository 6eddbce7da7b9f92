#include "solver/views/RegionViews.h"

#include <QCloseEvent>

namespace solver {

int TRegionVelocities::CellType(int i, int j, int k) const { return region_.Pole(i, j, k).TypeCell; }

bool TRegionVelocities::CellVector(int i, int j, int k, Extended& U, Extended& V, Extended& W) const {
    const Cell* c = region_.CellAt(i, j, k);
    if (!c) return false;
    U = c->U;
    V = c->V;
    W = c->W;
    return true;
}

TViewerFormDvig::TViewerFormDvig(QWidget* parent) : common::TFormDvig2(parent) { setObjectName("ViewerFormDvig"); }

std::unique_ptr<common::TVectorSource> TViewerFormDvig::VectorSource(const TRegionCell& region) const {
    return std::make_unique<TRegionVelocities>(region);
}

void TViewerFormDvig::SetRegionGeometry() {
    const TRegionCell* region = Region ? Region() : nullptr;
    if (!region) return;
    TRegionVelocities cells(*region);
    SetGeneralGeometry(cells);
    GeometryOf = region;
}

void TViewerFormDvig::SetVectors() {
    const TRegionCell* region = Region ? Region() : nullptr;
    NumberAddPoints[3] = 0;
    NumberAddLines[3] = 0;
    if (region && DrawAllVectors) {
        const auto source = VectorSource(*region);
        common::TArrowSettings s;
        s.Frequency_X = Frequency_X;
        s.Frequency_Y = Frequency_Y;
        s.Frequency_Z = Frequency_Z;
        s.PhaseX = PhaseX;
        s.PhaseY = PhaseY;
        s.PhaseZ = PhaseZ;
        s.VectorScale = VectorScale;
        s.MinVectorScale = MinVectorScale;
        common::BuildRegionArrows(*source, s, *this);
    }
    OldVectorScale = VectorScale;
    OldMinVectorScale = MinVectorScale;
    OldFrequency_X = Frequency_X;
    OldFrequency_Y = Frequency_Y;
    OldFrequency_Z = Frequency_Z;
}

void TViewerFormDvig::SetVectorDrawing(bool on) {
    VctDrawing = on;
    UseAddLines[3] = on;
    if (on) SetVectors();
}

void TViewerFormDvig::ShowVectors() {
    DrawAllVectors = true;
    SetVectors();
    RenderAnew();
}

void TViewerFormDvig::HideVectors() {
    DrawAllVectors = false;
    NumberAddLines[3] = 0;
    SetVectors();
    RenderAnew();
}

void TViewerFormDvig::closeEvent(QCloseEvent* event) {
    if (OnClose) OnClose();
    event->accept();
}

}  // namespace solver
