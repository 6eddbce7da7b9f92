#pragma once
// What the region's files ask of the window that hosts the region; the
// window implements it, tests implement it to watch the calls. The
// statistics settings themselves travel through StatisticParameters.txt in
// the current folder.
namespace editor {

class TRegionHost {
public:
    virtual ~TRegionHost() = default;
    // A region file was read: the window takes the task type (and fills its
    // cell-type list), which also sets the region's.
    virtual void SetTypeTask(int TypeTask) = 0;
    // The parallel export rewrites StatisticParameters.txt in its full form
    // from the window's settings between the list file and the block files.
    virtual void SetFullStatisticParameters() = 0;
    // Whether the window can show the picture of cells without a
    // condition, and showing it.
    virtual bool CanShowCellsWithoutConditions() const { return false; }
    virtual void ShowCellsWithoutConditions() {}
};

}  // namespace editor
