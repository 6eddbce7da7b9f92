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
    if (region) {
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
        if (DrawAllVectors) {
            common::BuildRegionArrows(*source, s, *this);
        } else {
            int made = 0;
            for (int p = 1; p <= NumberVectorPlanes; ++p)
                made += common::AppendPlaneArrows(*source, VectorPlanes[p].Section, VectorPlanes[p].SectionNum, s,
                                                  *this, made);
        }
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
    NumberVectorPlanes = 0;
    NumberAddLines[3] = 0;
    SetVectors();
    RenderAnew();
}

bool TViewerFormDvig::AddVectorPlane(int Section, int SectionNum) {
    if (NumberVectorPlanes >= MaxVectorPlanes) return false;
    VectorPlanes[++NumberVectorPlanes] = {Section, SectionNum, false, false};
    return true;
}

void TViewerFormDvig::SetFixCurrentSection() {
    if (!CurrentSection) return;
    const auto [section, number] = CurrentSection();
    DrawAllVectors = false;
    if (AddVectorPlane(section, number)) VectorPlanes[NumberVectorPlanes].FixedToCurrentSection = true;
    SetVectorDrawing(true);
    RenderAnew();
}

void TViewerFormDvig::SetFixLineSection(int Section, int SectionNum) {
    if (!FixLineSection || Section <= 0) return;
    if (NumberVectorPlanes > 0 && VectorPlanes[NumberVectorPlanes].FixedToLineSection) {
        VectorPlanes[NumberVectorPlanes].Section = Section;
        VectorPlanes[NumberVectorPlanes].SectionNum = SectionNum;
    } else {
        DrawAllVectors = false;
        if (AddVectorPlane(Section, SectionNum)) VectorPlanes[NumberVectorPlanes].FixedToLineSection = true;
    }
    SetVectorDrawing(true);
    RenderAnew();
}

void TViewerFormDvig::DeleteFixCurrentSection() {
    for (int p = 1; p <= NumberVectorPlanes; ++p) VectorPlanes[p].FixedToCurrentSection = false;
}

void TViewerFormDvig::DeleteFixLineSection() {
    for (int p = 1; p <= NumberVectorPlanes; ++p) VectorPlanes[p].FixedToLineSection = false;
}

void TViewerFormDvig::RefreshCurrentSection() {
    if (!CurrentSection) return;
    bool any = false;
    const auto [section, number] = CurrentSection();
    for (int p = 1; p <= NumberVectorPlanes; ++p)
        if (VectorPlanes[p].FixedToCurrentSection) {
            VectorPlanes[p].Section = section;
            VectorPlanes[p].SectionNum = number;
            any = true;
        }
    if (!any) return;
    SetVectorDrawing(true);
    RenderAnew();
}

void TViewerFormDvig::closeEvent(QCloseEvent* event) {
    if (OnClose) OnClose();
    event->accept();
}

}  // namespace solver
