/*
 * Plans and carries out growing, resizing and shifting of an editor region. Planning is arithmetic
 * on the current sizes and yields a plan holding a refusal text, the axis and amounts to apply, or
 * nothing to do. Applying a plan changes nothing unless its Act flag is set, and the counts are
 * not checked again at that point. Small helpers supply prompt titles and bring section numbers
 * and scales into range.
 */
#include "editor/control/RegionResize.h"

#include <algorithm>

#include "editor/region/EditorRegionBase.h"

namespace editor {

const char* AddTitle(TAddSide side) {
    switch (side) {
        case TAddSide::Left:
            return "Добавление ячеек слева";
        case TAddSide::Right:
            return "Добавление ячеек справа";
        case TAddSide::Back:
            return "Добавление ячеек сзади";
        case TAddSide::Front:
            return "Добавление ячеек спереди";
        case TAddSide::Bottom:
            return "Добавление ячеек снизу";
        case TAddSide::Top:
            break;
    }
    return "Добавление ячеек сверху";
}

const char* MoveTitle(TMoveWay way) {
    switch (way) {
        case TMoveWay::East:
            return "Перемещение вправо";
        case TMoveWay::West:
            return "Перемещение влево";
        case TMoveWay::North:
            return "Перемещение вперед";
        case TMoveWay::South:
            return "Перемещение назад";
        case TMoveWay::Up:
            return "Перемещение вверх";
        case TMoveWay::Down:
            break;
    }
    return "Перемещение вниз";
}

std::string TooLongMove(int cells, int length) {
    return "Область нельзя сдвинуть на " + std::to_string(cells) + " ячеек: по этой оси в ней " +
           std::to_string(length) + " ячеек";
}

TAddPlan PlanAddCells(TAddSide side, int n, int nx, int ny, int nz, int dimension) {
    TAddPlan p;
    p.NewX = nx;
    p.NewY = ny;
    p.NewZ = nz;
    // The z sides of a flat region are not offered.
    if ((side == TAddSide::Bottom || side == TAddSide::Top) && dimension != 2) return p;
    if (n < 0) {
        p.Refusal = kNegativeCount;
        return p;
    }
    if (n == 0) return p;
    p.Act = true;
    const bool low = side == TAddSide::Left || side == TAddSide::Back || side == TAddSide::Bottom;
    p.Axis = side == TAddSide::Left || side == TAddSide::Right ? 0 : side == TAddSide::Back || side == TAddSide::Front ? 1 : 2;
    // Sizes past the grid's cap are the region's to refuse; no int overflow here.
    const auto grow = [n](int size) { return size > 0x3fffffff - n ? 0x3fffffff : size + n; };
    // The cap is compared with size before n is added, so the sum itself never exceeds 0x3fffffff.
    if (p.Axis == 0) p.NewX = grow(nx);
    if (p.Axis == 1) p.NewY = grow(ny);
    if (p.Axis == 2) p.NewZ = grow(nz);
    // The grid grows at its high end, so adding at a low side also needs the content moved: 3
    // cells on the left of a region 10 wide give NewX 13 and Shift 3, on the right NewX 13 and
    // Shift 0.
    p.Shift = low ? n : 0;
    return p;
}

TMovePlan PlanMove(TMoveWay way, int n, int nx, int ny, int nz, int dimension) {
    TMovePlan p;
    const bool vertical = way == TMoveWay::Up || way == TMoveWay::Down;
    // Without dimension 2, Up and Down are measured against ny instead of nz.
    p.Axis = way == TMoveWay::East || way == TMoveWay::West ? 0 : vertical && dimension == 2 ? 2 : 1;
    const int length = p.Axis == 0 ? nx : p.Axis == 1 ? ny : nz;
    if (n < 0) {
        p.Refusal = kNegativeCount;
        return p;
    }
    // A shift by exactly the axis length passes: with length 10, a count of 10 is taken and 11
    // refused.
    if (n > length) {
        p.Refusal = TooLongMove(n, length);
        return p;
    }
    p.Cells = n;
    p.Act = n > 0;
    return p;
}

bool ApplyAddCells(TRegionBase& region, const TAddPlan& plan,
                   const std::function<void(int, int, int)>& beforeResize) {
    if (!plan.Act) return false;
    if (!TRegionBase::SizesFit(plan.NewX, plan.NewY, plan.NewZ)) {
        // The region says why.
        return region.ChangeSize(plan.NewX, plan.NewY, plan.NewZ);
    }
    // Reached only with sizes that fit, so the callback does not run for those turned away above.
    if (beforeResize) beforeResize(plan.NewX, plan.NewY, plan.NewZ);
    if (!region.ChangeSize(plan.NewX, plan.NewY, plan.NewZ)) return false;
    // The shift follows the growth because the new cells at the high end are the room the content
    // moves into.
    if (plan.Shift > 0) {
        if (plan.Axis == 0) region.MoveEast(plan.Shift);
        if (plan.Axis == 1) region.MoveNorth(plan.Shift);
        if (plan.Axis == 2) region.MoveUp(plan.Shift);
    }
    return true;
}

bool ApplyNewSize(TRegionBase& region, int NewX, int NewY, int NewZ,
                  const std::function<void(int, int, int)>& beforeResize) {
    if (NewX <= 0 || NewY <= 0 || NewZ <= 0) return false;
    if (!TRegionBase::SizesFit(NewX, NewY, NewZ)) return region.ChangeSize(NewX, NewY, NewZ);
    if (beforeResize) beforeResize(NewX, NewY, NewZ);
    return region.ChangeSize(NewX, NewY, NewZ);
}

// The direction comes from way and not from plan.Axis, so way must be the one the plan was made
// with.
void ApplyMove(TRegionBase& region, TMoveWay way, const TMovePlan& plan) {
    if (!plan.Act) return;
    switch (way) {
        case TMoveWay::East:
            region.MoveEast(plan.Cells);
            break;
        case TMoveWay::West:
            region.MoveWest(plan.Cells);
            break;
        case TMoveWay::North:
            region.MoveNorth(plan.Cells);
            break;
        case TMoveWay::South:
            region.MoveSouth(plan.Cells);
            break;
        case TMoveWay::Up:
            region.MoveUp(plan.Cells);
            break;
        case TMoveWay::Down:
            region.MoveDown(plan.Cells);
            break;
    }
}

// An n below 1 counts as 1, which keeps the clamp bounds in order: number 7 with n 5 gives 5, and
// with n 0 gives 1.
int SectionNumberWithin(int number, int n) { return std::clamp(number, 1, std::max(n, 1)); }

TScaleChoice ScaleFromDialog(int value) {
    if (value < 1) return {4, true};
    return {std::min(value, kLargestScale), false};
}

}  // namespace editor
