#pragma once
// Rules of the editors' main window and its region dialog that need no
// widget: the check of a new region's sizes and steps and the help list
// of the gas automaton editor. No Qt.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Extended.h"

namespace editor {

// ---- The new region

// dx/dt, in metres per second, at least 1000. The quotient of two decimal
// texts is rounded, so a ratio of exactly 1000 in decimal (0.01 / 0.00001)
// passes with an allowance of a few units in the last place. Also for the
// geometry editors' creation dialog.
bool TimeStepAccepted(Extended dx, Extended dt);

inline constexpr int kRegionEmpty = 39;          // "Пустая область"
inline constexpr int kRegionWithBoundaries = 40;  // "Расчетная с границами"
inline constexpr long long kManyCells = 6000000;

// What the region dialog holds when it is confirmed.
struct TCreateRegionInput {
    int Geometry = 1;  // 0 flat, 1 spatial
    int Sizing = 1;    // 0 lengths in metres, 1 cell counts
    std::string X, Y, Z, Dx, Dt;
    bool EmptyRegion = false;  // RadioButton1, else RadioButton2
    std::string Boundary;      // the boundary list's text
};

// The dialog's fields a refusal names.
enum class TRegionField { None, X, Y, Z, Dx, Dt, Boundary };

// The region it asks for, or the message that refuses it.
struct TCreateRegionRequest {
    int X = 0, Y = 0, Z = 0;
    int TypeRegion = 0;
    int TypeCell = 0;
    int TypeDimTask = 0;
    Extended dx = 0, dt = 0;
    bool ManyCells = false;   // the warning, which does not stop the creation
    std::string Refusal;      // empty: accepted
    TRegionField BadField = TRegionField::None;  // the field refused
    std::string Reason;       // what the field needs, said after the refusal
};

inline constexpr const char* kBadRegionParameters = "Неправильно введены параметры расчетной области";
inline constexpr const char* kNoBoundaryType = "Неуказан тип границ области";
inline constexpr const char* kTooLargeTimeStep = "Задан слишком большой шаг по времени";
inline constexpr const char* kManyCellsWarning = "Количество ячеек очень большое! Возможна нехватка памяти в QV Solver";

// The boundary cell type of a boundary list text ("Wall" 1 ... "Porosity"
// 9); 0 for any other text.
int BoundaryCellType(const std::string& text);

// What an editor's region dialog decides of its own: the cell type of its
// boundary texts and whether the time step must fit the space step.
struct TCreateRegionRules {
    int (*BoundaryType)(const std::string&) = BoundaryCellType;
    bool CheckTimeStep = true;
    // What is wrong with the time step dt at the space step dx for the
    // editor's solver (empty: nothing); spatial for a volume. Unset: no
    // bound of its own.
    std::function<std::string(Extended dx, Extended dt, bool spatial)> TimeStepLimit;
    // The picture a new region must be seen whole in: its pixels and the
    // pixels per cell of the zoom steps a new region may be shown at,
    // ascending (none: no bound).
    int PictureWidth = 0, PictureHeight = 0;
    std::vector<Extended> Scales{};
};

// The least pixels a side of a new region's section is shown at: thinner
// it cannot be seen.
inline constexpr Extended kLeastSidePixels = 4;
// What keeps `across` by `up` cells from being seen whole and not thinner
// than the least side in the picture of `rules`, with the largest side
// beside the other (empty when it is seen); `acrossField` is then true when
// the across side is the one to shorten.
std::string PictureRefusal(const TCreateRegionRules& rules, int across, int up, const char* acrossName,
                           const char* upName, bool& acrossField);

// Reads and checks the dialog's fields in their order, naming the first
// wrong one. Counts below 1, a step or time step not above 0 or not finite
// and a grid the region cannot hold are refused as bad parameters, before
// any division; the reason of too many cells says the largest region.
TCreateRegionRequest CheckCreateRegion(const TCreateRegionInput& in, const TCreateRegionRules& rules = {});
// The largest regions the editors take, beside the sizes x and y given.
std::string LargestRegionText(int x, int y, bool spatial);
// The constants dialog's dx and dt by the same rules: what is wrong with
// them (empty when nothing) and the field, Dx or Dt.
// spatial: the region is a volume.
std::string ConstantsRefusal(const std::string& dxText, const std::string& dtText, const TCreateRegionRules& rules,
                             TRegionField& field, bool spatial = false);

// ---- Help

inline constexpr const char* kEditorHelpList = "fh2";
// Lines 1..6 of the gas automaton editor's help list: our pages, relative
// to the start folder.
const std::vector<std::string>& GasAutomatonHelpLines();

}  // namespace editor
