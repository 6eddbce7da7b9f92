#pragma once
// The history as a surface over length × time: `SetPole` copies the store
// into the surface core, and the build step lays rows (moments) and columns
// (nodes) out at the spacing the window's tools chose.
#include "common/Surface3D.h"
#include "fields1d/model/FieldModel.h"

namespace fields1d {

class THistorySurface : public common::TSurfaceCore {
public:
    // The string's scale is symmetric about zero, the rod's is not.
    explicit THistorySurface(bool symmetric) : symmetric_(symmetric) {}
    void SetPole(const TFieldModel& m);
    void BuildSurfaceGrid() override;
    // The window was closed: the next build finds scale and spacing again.
    void Reset() { Repeated = false; }

private:
    bool symmetric_;
};

}  // namespace fields1d
