#pragma once
// The time axis under a plot: round marks (1, 2 or 5 times a power of ten)
// whose labels stand whole and apart, and where each label is written.
#include <functional>
#include <string>
#include <vector>

#include "common/qt/PointGrafic.h"
#include "platform/Extended.h"

namespace common {

struct TTimeLabel {
    Extended Value = 0;
    int Left = 0;
    std::string Text;
};

// Marks of lo..hi for a plot `plotWidth` pixels wide: as many as labels of
// `text(t, decimals)`, `width(text)` pixels each, leave a gap of `gap`
// pixels between.
TAxisMarks FittedTimeMarks(Extended lo, Extended hi, int plotWidth, int gap,
                           const std::function<int(const std::string&)>& width,
                           const std::function<std::string(Extended, int)>& text);
// The labels of `marks` centred on `column(t)`, kept inside from..to (the
// right edge of the last label); one that would touch the label before it
// by less than `gap` is left out.
std::vector<TTimeLabel> PlaceTimeLabels(const TAxisMarks& marks, int from, int to, int gap,
                                        const std::function<int(Extended)>& column,
                                        const std::function<int(const std::string&)>& width,
                                        const std::function<std::string(Extended, int)>& text);

}  // namespace common
