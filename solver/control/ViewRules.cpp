/*
 * Counts wheel notches in the caller's `cf`, where opposite notches cancel out, and keeps zoom and
 * scroll within bounds.
 */
#include "solver/control/ViewRules.h"

#include <algorithm>

#include "solver/control/MainWindowRules.h"

namespace solver {

int ClampZoom(int zoom) { return std::clamp(zoom, 1, kMaxZoom); }

int WheelZoom(int& cf, int delta, int zoom) { return WheelZoom(cf, delta, zoom, 1, kMaxZoom); }

int WheelZoom(int& cf, int delta, int zoom, int lowest, int highest) {
    cf += delta > 0 ? -1 : 1;
    if (cf <= -3) {
        cf = 0;
        return std::clamp(zoom + 1, lowest, highest);
    }
    if (cf >= 3) {
        cf = 0;
        return std::clamp(zoom - 1, lowest, highest);
    }
    return std::clamp(zoom, lowest, highest);
}

// An empty section gives 0; without the inner max the upper bound would be -1, below the lower one
// std::clamp needs.
int ClampOffset(int offset, int count) { return std::clamp(offset, 0, std::max(0, count - 1)); }

}  // namespace solver
