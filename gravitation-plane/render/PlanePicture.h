#pragma once
// The plane program's main-view picture: the shared many-body picture over
// the plane bodies in the XY view.
#include "gravitation/render/ViewPicture.h"

namespace gravplane {

using gravitation::TColor;
using TPlaneSystem = gravitation::TBodySystem<gravitation::TGravityPlane>;
using TPlaneRecording = gravitation::TRecordingOf<gravitation::TGravityPlane>;

class TPlanePicture : public gravitation::TViewPictureOf<gravitation::TGravityPlane> {
public:
    using TViewPictureOf::TViewPictureOf;
};

}  // namespace gravplane
