#pragma once
// The frame's picture of a view, drawn the electrostatic way: the plane view
// of the charges with their field maps. The frame's view settings (drawing
// mode, trajectory thickness, grid, the drawing flags) are handed to the
// charge drawing before each picture and its fall-back is handed back; the
// maps, the background and the grain are this picture's own.
#include "gravitation-electrostatic/render/ChargeViewDraw.h"
#include "gravitation/render/ViewPicture.h"

namespace electrostatic {

class TChargePicture : public gravitation::TViewPictureOf<TElectrostatic> {
public:
    // `mainView`: the main window's picture keeps the trajectory lists; a
    // further view draws `lists` (the main picture's) and keeps its last
    // picture while the main window replays a recording.
    TChargePicture(gravitation::TViewGeometry& view, const TChargeSystem& system, bool mainView,
                   TTraektories* lists = nullptr);

    // The charge view: maps, background, grid steps, kept coordinates.
    TChargeView Charge;
    TTraektories OwnLists;
    TTraektories& Lists() { return *lists_; }
    // Set while the main window shows a recording.
    const TChargeRecording* Replay = nullptr;

    bool DrawPicture(bool Refresh) override;
    // The main picture's lists go too.
    void DisposeTraektories() override;
    void SetInitialDrawCoordinates() override;
    void DrawSavedTraektory() override;
    void DrawNames() override;
    void DrawMovePlanetsOnPaintBox() override;
    int DetermPlanetDrawRadius(int i) const override;
    int DetermStatPointDrawRadius(int j) const override;
    int MoveVisibleR(int i) const override { return DetermPlanetDrawRadius(i); }
    void DrawPlayPicture(const Recording& recording, const Frame* frame, bool Refresh) override;

    // The field of the charges at a model point.
    Extended IntensityAt(Extended x, Extended y) const;
    Extended PotentialAt(Extended x, Extended y) const;

    // Hands the frame's settings and flags to the charge view (and back).
    void Take();
    void Give();

private:
    TTraektories* lists_;
};

}  // namespace electrostatic
