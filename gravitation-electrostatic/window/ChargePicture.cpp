/*
 * Joins the shared frame's view picture to the free functions that draw charges. Before drawing,
 * Take copies the geometry, settings and flags into Charge; the functions then paint on the bitmap
 * b, on Screen or on both. After a full picture Give returns what the drawing may have changed.
 * Trajectories are reached through one pointer, either to this picture's own lists or to lists
 * lent by another picture, which must then outlive this one.
 */
#include "gravitation-electrostatic/window/ChargePicture.h"

namespace electrostatic {

TChargePicture::TChargePicture(gravitation::TViewGeometry& view, const TChargeSystem& system, bool mainView,
                               TTraektories* lists)
    : TViewPictureOf<TElectrostatic>(view, system), lists_(lists ? lists : &OwnLists) {
    Charge.MainView = mainView;
    // The plane view's start: grid steps in metres, bodies only.
    S.GridStepX = S.GridStepY = Charge.GridStepX;
    // The starting values go from Charge to S, because Take later copies S over Charge and would
    // otherwise replace them before the first picture.
    S.CilinderStepRadius = Charge.CilinderStepRadius;
    S.CilinderStepUgol = Charge.CilinderStepUgol;
    S.LineTol = Charge.LineTol;
    S.BackColor = Charge.BackColor;
}

// BackColor is left out on purpose: Charge owns it, and Give passes it the other way.
void TChargePicture::Take() {
    Charge.Geometry = View();
    Charge.DrawType = S.DrawType;
    Charge.LineTol = S.LineTol;
    Charge.DrawAxises = S.DrawAxises;
    Charge.DrawGridLines = S.DrawGridLines;
    Charge.TypeAxises = S.TypeAxises;
    Charge.GridStepX = S.GridStepX;
    Charge.GridStepY = S.GridStepY;
    Charge.CilinderStepRadius = S.CilinderStepRadius;
    Charge.CilinderStepUgol = S.CilinderStepUgol;
    Charge.InertianGridAxies = S.InertianGridAxies;
    Charge.DrawPalitraOnPicture = S.DrawPalitraOnPicture;
    Charge.TraektDisable = S.TraektDisable;
    Charge.SDP_DrawAllPlanets = SDP_DrawAllPlanets;
    Charge.SDP_StartRefresh = SDP_StartRefresh;
    Charge.SDP_AllPlanetesDeleteFromTraek = SDP_AllPlanetesDeleteFromTraek;
}

void TChargePicture::Give() {
    S.DrawType = Charge.DrawType;
    S.BackColor = Charge.BackColor;
    SDP_DrawAllPlanets = Charge.SDP_DrawAllPlanets;
    SDP_StartRefresh = Charge.SDP_StartRefresh;
    SDP_AllPlanetesDeleteFromTraek = Charge.SDP_AllPlanetesDeleteFromTraek;
}

bool TChargePicture::DrawPicture(bool Refresh) {
    if (b.isNull()) return false;
    Take();
    platform::TCanvas bitmap(&b), screen(&Screen);
    // Only a further view is handed the recording; the main view passes null.
    const bool fell = electrostatic::DrawPicture(bitmap, &screen, System(), Lists(), Charge, Refresh,
                                                 Charge.MainView ? nullptr : Replay);
    Give();
    return fell;
}

// A further view leaves the lists alone, since they may belong to the main picture.
void TChargePicture::DisposeTraektories() {
    TViewPictureOf<TElectrostatic>::DisposeTraektories();
    if (Charge.MainView) lists_->DisposeTraektories(S.TraektDisable, System().NumberMovePoints);
}

void TChargePicture::SetInitialDrawCoordinates() {
    Take();
    electrostatic::SetInitialDrawCoordinates(System(), Charge);
}

void TChargePicture::DrawSavedTraektory() {
    if (b.isNull()) return;
    Take();
    platform::TCanvas bitmap(&b);
    electrostatic::DrawSavedTraektory(bitmap, System(), Lists(), Charge);
}

void TChargePicture::DrawNames() {
    if (Screen.isNull()) return;
    Take();
    platform::TCanvas screen(&Screen);
    electrostatic::DrawNames(screen, System(), Charge);
}

void TChargePicture::DrawMovePlanetsOnPaintBox() {
    if (Screen.isNull()) return;
    Take();
    platform::TCanvas screen(&Screen);
    electrostatic::DrawMovePlanetsOnPaintBox(screen, System(), Charge);
}

// Reads the zoom directly from the view, so the radius is right between pictures without a call to
// Take.
int TChargePicture::DetermPlanetDrawRadius(int i) const {
    return electrostatic::DetermPlanetDrawRadius(System(), view_.Zoom, i);
}

int TChargePicture::DetermStatPointDrawRadius(int j) const {
    return electrostatic::DetermStatPointDrawRadius(System(), view_.Zoom, j);
}

void TChargePicture::DrawPlayPicture(const Recording& recording, const Frame* frame, bool Refresh) {
    (void)frame;
    if (b.isNull()) return;
    Take();
    platform::TCanvas bitmap(&b), screen(&Screen);
    electrostatic::DrawPlayPicture(bitmap, &screen, recording, Charge, Refresh);
}

// The arrays are built from the system on each call, so the result follows the charges as they are
// now.
Extended TChargePicture::IntensityAt(Extended x, Extended y) const {
    return CalculateIntensityInPoint(TChargeArrays(System()), x, y);
}

Extended TChargePicture::PotentialAt(Extended x, Extended y) const {
    return CalculatePotentialInPoint(TChargeArrays(System()), x, y);
}

}  // namespace electrostatic
