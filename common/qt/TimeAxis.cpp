/*
 * Chooses round time marks whose labels fit a plot's width, then places those labels so that they
 * stay inside the given limits and do not overlap.
 */
#include "common/qt/TimeAxis.h"

#include <algorithm>

namespace common {

TAxisMarks FittedTimeMarks(Extended lo, Extended hi, int plotWidth, int gap,
                           const std::function<int(const std::string&)>& width,
                           const std::function<std::string(Extended, int)>& text) {
    // An empty, inverted or NaN range gives no marks.
    if (!(hi > lo) || plotWidth <= 0) return {};
    // The labels' length depends on the step: measured at a fine step first,
    // then the step that leaves each of them its room.
    const TAxisMarks fine = RoundMarks(lo, hi, plotWidth / std::max(1, gap * 2) + 1);
    // Starting at 1 keeps the divisor below positive even with gap 0 and empty texts.
    int longest = 1;
    for (const Extended t : fine.Values) longest = std::max(longest, width(text(t, fine.Decimals)));
    return RoundMarks(lo, hi, plotWidth / (longest + gap) + 1);
}

std::vector<TTimeLabel> PlaceTimeLabels(const TAxisMarks& marks, int from, int to, int gap,
                                        const std::function<int(Extended)>& column,
                                        const std::function<int(const std::string&)>& width,
                                        const std::function<std::string(Extended, int)>& text) {
    std::vector<TTimeLabel> labels;
    int freeFrom = from;
    for (const Extended t : marks.Values) {
        std::string s = text(t, marks.Decimals);
        const int w = width(s);
        const int left = std::clamp(column(t) - w / 2, from, std::max(from, to - w));
        // Relies on marks running from left to right. The first label always passes, as left is
        // never below from.
        if (left < freeFrom) continue;
        // The width was taken before this move, which leaves s without its text.
        labels.push_back({t, left, std::move(s)});
        freeFrom = left + w + gap;
    }
    return labels;
}

}  // namespace common
