/*
 * Keeps the probe cells and probe boxes of the statistics buffer, and turns clicks and drags on a
 * section into them. Both lists go through the same two templates, where the replace flag decides
 * between working at the end and working at a position counted from 1. The two free functions
 * touch no buffer: they map the section's columns and rows onto the grid axes, and the caller can
 * then add their result.
 */
#include "editor/control/StatisticBuffer.h"

#include <algorithm>
#include <vector>

namespace editor {

namespace {

template <class T>
std::optional<std::string> Insert(std::vector<T>& list, const T& entry, bool replace, int position) {
    if (!replace) {
        list.push_back(entry);
        return std::nullopt;
    }
    const int n = static_cast<int>(list.size());
    // Position n + 1 is allowed and appends, so on an empty list only 1 passes. With three
    // entries, position 2 inserts before index 1.
    if (position < 1 || position > n + 1)
        return "«Позиция»: нужно целое число от 1 до " + std::to_string(n + 1);
    list.insert(list.begin() + (position - 1), entry);
    return std::nullopt;
}

template <class T>
void Remove(std::vector<T>& list, bool replace, int position) {
    if (list.empty()) return;
    const int n = static_cast<int>(list.size());
    // The last position goes to pop_back as well, with the same result, and so does the default 0.
    if (replace && position >= 1 && position < n)
        list.erase(list.begin() + (position - 1));
    else
        list.pop_back();
}

// The upper bound is kept at 1 or more, since std::clamp needs its bounds in order even for a size
// of 0.
int Clip(int v, int n) { return std::clamp(v, 1, std::max(n, 1)); }

}  // namespace

std::optional<std::string> TStatisticBuffer::AddPoint(const common::StatisticPoint& p, int position) {
    return Insert(lists_.Points, p, Replace, position);
}
std::optional<std::string> TStatisticBuffer::AddVolume(const common::StatisticVolume& v, int position) {
    return Insert(lists_.Volumes, v, Replace, position);
}
void TStatisticBuffer::DeletePoint(int position) { Remove(lists_.Points, Replace, position); }
void TStatisticBuffer::DeleteVolume(int position) { Remove(lists_.Volumes, Replace, position); }

std::optional<common::StatisticPoint> StatisticPointOfCell(int Section, int SectionNum, int c, int r, int NumX,
                                                           int NumY) {
    if (c < 1 || c > NumX || r < 1 || r > NumY) return std::nullopt;
    switch (Section) {
        case 8:
            return common::StatisticPoint{SectionNum, c, r};
        case 9:
            return common::StatisticPoint{c, SectionNum, r};
        case 10:
            return common::StatisticPoint{c, r, SectionNum};
        default:
            return std::nullopt;
    }
}

common::StatisticVolume StatisticVolumeOfDrag(const TVolumePick& p, int c1, int c2, int r1, int r2) {
    const int a = std::min(c1, c2), b = std::max(c1, c2), c = std::min(r1, r2), d = std::max(r1, r2);
    int n1 = p.IntervalBoundary1, n2 = p.IntervalBoundary2;
    // SectionNum is itself the first layer: section 5 with depth 3 gives 5..7, and a depth below 1
    // counts as 1.
    if (p.DepthMode) {
        n1 = p.SectionNum;
        n2 = p.SectionNum + std::max(p.Depth, 1) - 1;
    }
    if (n1 > n2) std::swap(n1, n2);
    common::StatisticVolume v;
    switch (p.Section) {
        case 8:
            v.i1 = n1, v.i2 = n2, v.j1 = a, v.j2 = b, v.k1 = c, v.k2 = d;
            break;
        case 9:
            v.i1 = a, v.i2 = b, v.j1 = n1, v.j2 = n2, v.k1 = c, v.k2 = d;
            break;
        default:
            v.i1 = a, v.i2 = b, v.j1 = c, v.j2 = d, v.k1 = n1, v.k2 = n2;
            break;
    }
    v.i1 = Clip(v.i1, p.Nx), v.i2 = Clip(v.i2, p.Nx);
    v.j1 = Clip(v.j1, p.Ny), v.j2 = Clip(v.j2, p.Ny);
    v.k1 = Clip(v.k1, p.Nz), v.k2 = Clip(v.k2, p.Nz);
    return v;
}

}  // namespace editor
