#pragma once
// The plane program's main-view picture: the shared many-body picture over
// the plane bodies in the XY view; its trajectory redraws join every
// stored point (at most 18 bodies are stored).
#include "gravitation/render/ViewPicture.h"

namespace gravplane {

using gravitation::TColor;
using TPlaneSystem = gravitation::TBodySystem<gravitation::TGravityPlane>;
using TPlaneRecording = gravitation::TRecordingOf<gravitation::TGravityPlane>;

class TPlanePicture : public gravitation::TViewPictureOf<gravitation::TGravityPlane> {
public:
    using TViewPictureOf::TViewPictureOf;

protected:
    int TraektoryThinningStep(long long) const override { return 1; }
};

}  // namespace gravplane
