#pragma once
// The region's resizing commands without a window: the six adds and the six
// shifts with their prompts' titles, what a count asks of the grid (or why
// it is refused), the scale the scale dialog may set, and the section
// numbers brought within new sizes. No Qt.
#include <functional>
#include <string>

namespace editor {

class TRegionBase;

enum class TAddSide { Left, Right, Back, Front, Bottom, Top };
enum class TMoveWay { East, West, North, South, Up, Down };

// The prompts' titles ("Добавление ячеек слева", "Перемещение вправо", ...).
const char* AddTitle(TAddSide side);
const char* MoveTitle(TMoveWay way);
inline constexpr const char* kCellCountLabel = "Введите количество ячеек";
inline constexpr const char* kNegativeCount = "Количество ячеек не может быть отрицательным";
// A shift by more cells than the axis holds.
std::string TooLongMove(int cells, int length);

// What an add asks: the new sizes, then a shift of the content by `Shift`
// cells towards larger indices along `Axis` (0 x, 1 y, 2 z) so that the new
// cells stand at the low end. `Act` false: nothing to do; `Refusal` the
// message when the count is refused.
struct TAddPlan {
    bool Act = false;
    std::string Refusal;
    int NewX = 0, NewY = 0, NewZ = 0;
    int Axis = 0;
    int Shift = 0;
};
// `dimension` 1 flat, 2 spatial: a flat region has no z sides to grow.
TAddPlan PlanAddCells(TAddSide side, int n, int nx, int ny, int nz, int dimension);

struct TMovePlan {
    bool Act = false;
    std::string Refusal;
    int Axis = 0;  // 0 x, 1 y, 2 z
    int Cells = 0;
};
// Up and down run along z in a spatial region, along y in a flat one; a
// count from 0 to the axis's length is taken.
TMovePlan PlanMove(TMoveWay way, int n, int nx, int ny, int nz, int dimension);

// Carries out an add on `region`: `beforeResize(NewX, NewY, NewZ)` runs
// before the grid changes (the marking planes read the old sizes). False
// when the region refused the sizes (after its message) or the plan does
// nothing.
bool ApplyAddCells(TRegionBase& region, const TAddPlan& plan,
                   const std::function<void(int, int, int)>& beforeResize);
// The same for a new size typed in the size dialog: any size below 1 leaves
// the region as it is.
bool ApplyNewSize(TRegionBase& region, int NewX, int NewY, int NewZ,
                  const std::function<void(int, int, int)>& beforeResize);
void ApplyMove(TRegionBase& region, TMoveWay way, const TMovePlan& plan);

// A section number within 1 .. n (n at least 1).
int SectionNumberWithin(int number, int n);

// The scale the scale dialog sets from the whole number it read: below 1
// (0 also for a text that is no whole number) the zero-scale message and 4,
// above 25 the largest scale, 25.
struct TScaleChoice {
    int Scale = 4;
    bool ZeroMessage = false;
};
inline constexpr const char* kZeroScale = "Масштаб равный нулю не допускается";
inline constexpr int kLargestScale = 25;
TScaleChoice ScaleFromDialog(int value);

}  // namespace editor
