#pragma once
// The plane program's main-view picture: the shared many-body picture over
// the plane bodies in the XY view, with unnamed axes; its trajectory redraws join every
// stored point (at most 18 bodies are stored).
#include "gravitation/render/ViewPicture.h"

namespace gravplane {

using gravitation::TColor;
using TPlaneSystem = gravitation::TBodySystem<gravitation::TGravityPlane>;
using TPlaneRecording = gravitation::TRecordingOf<gravitation::TGravityPlane>;

class TPlanePicture : public gravitation::TViewPictureOf<gravitation::TGravityPlane> {
public:
    TPlanePicture(gravitation::TViewGeometry& view, const TPlaneSystem& system) : TViewPictureOf(view, system) {
        // The plane's views name no axes.
        AxisNames = false;
    }

protected:
    int TraektoryThinningStep(long long) const override { return 1; }
};

}  // namespace gravplane
