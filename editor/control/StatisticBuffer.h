#pragma once
// The statistics buffer: probe cells and probe boxes picked on the section
// with the statistics tool, collected in order, inserted at a position or
// appended, and handed to the probe lists window as LSP.txt. No Qt.
#include <optional>
#include <string>

#include "common/Constant.h"
#include "solver/control/StatisticLists.h"

namespace editor {

class TStatisticBuffer {
public:
    // "Добавление" appends and removes the last entry; "Замена" inserts at
    // and removes from a position.
    bool Replace = false;

    // Adds at the end, or with Replace at position 1 .. count + 1 (the
    // entries from there move down). A position outside gives the message
    // and adds nothing.
    std::optional<std::string> AddPoint(const common::StatisticPoint& p, int position = 0);
    std::optional<std::string> AddVolume(const common::StatisticVolume& v, int position = 0);
    // Removes the last entry, or with Replace the one at a position below
    // the count (any other position removes the last).
    void DeletePoint(int position = 0);
    void DeleteVolume(int position = 0);
    void ClearPoints() { lists_.Points.clear(); }
    void ClearVolumes() { lists_.Volumes.clear(); }

    int NumberPoint() const { return static_cast<int>(lists_.Points.size()); }
    int NumberVolume() const { return static_cast<int>(lists_.Volumes.size()); }
    const solver::TStatisticLists& Lists() const { return lists_; }

private:
    solver::TStatisticLists lists_;
};

// The probe cell of a click on section cell (c, r): across X (8) i is the
// section number, across Y (9) j, across Z (10) k; nothing outside the
// section's NumX × NumY cells.
std::optional<common::StatisticPoint> StatisticPointOfCell(int Section, int SectionNum, int c, int r, int NumX,
                                                           int NumY);

// The probe box of a drag from section cell (c1, r1) to (c2, r2): the
// section's two axes span the drag, the normal the depth from the section
// (depth mode) or the interval. Both bounds of every axis are clipped to the
// grid, so a drag beyond the picture gives a box inside it.
struct TVolumePick {
    int Section = 10, SectionNum = 1;
    bool DepthMode = true;
    int Depth = 1;  // the condition group's depth
    int IntervalBoundary1 = 0, IntervalBoundary2 = 0;
    int Nx = 1, Ny = 1, Nz = 1;
};
common::StatisticVolume StatisticVolumeOfDrag(const TVolumePick& pick, int c1, int c2, int r1, int r2);

}  // namespace editor
