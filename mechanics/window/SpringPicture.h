#pragma once
// The zigzag of a spring between two points of a row or a column, as the
// spring pendulums draw it: both ends on the axis, and `coils` coils whose
// corners stand at (i − 0.75) and (i − 0.25) of a coil's length, one side
// and then the other.
#include <vector>

#include "platform/Extended.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace mechanics {

// Positions along the spring: the attachment, the corners, the face.
inline std::vector<int> ZigzagAlong(int attachment, int face, int coils) {
    std::vector<int> at{attachment};
    const Extended length = face - attachment + 1;
    for (int i = 1; i <= coils; ++i) {
        at.push_back(static_cast<int>(platform::Round(attachment + (i - 0.75) * length / coils)));
        at.push_back(static_cast<int>(platform::Round(attachment + (i - 0.25) * length / coils)));
    }
    at.push_back(face);
    return at;
}

// Draws the zigzag: along x (horizontal) or y; the ends at `axis`, the
// corners at `sideA` and `sideB` alternately.
inline void DrawZigzag(platform::TCanvas& cv, const std::vector<int>& along, bool horizontal, int axis, int sideA,
                       int sideB) {
    for (std::size_t k = 0; k < along.size(); ++k) {
        const int across = (k == 0 || k + 1 == along.size()) ? axis : (k % 2 == 1 ? sideA : sideB);
        const int x = horizontal ? along[k] : across, y = horizontal ? across : along[k];
        if (k == 0)
            cv.MoveTo(x, y);
        else
            cv.LineTo(x, y);
    }
}

}  // namespace mechanics
