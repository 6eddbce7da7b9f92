#pragma once
// Painting the editor region with the drawing tools: the one cell primitive
// `PaintCellRun` with its undo records, the shape commits, the contour
// fills, the pencil stroke and the conditions by shape. Each command runs on
// an edit context that the window reads from its controls once; the region,
// the journal, the random source and the marking planes are given, so the
// geometry editors run the same commands on their own region. No Qt.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/Constant.h"
#include "editor/control/EditView.h"
#include "editor/control/Shapes.h"
#include "editor/region/EditorRegionBase.h"
#include "editor/region/OperationsUnit.h"
#include "platform/Extended.h"

namespace editor {

// The region the painting works on: the automaton editors' and the geometry
// editors' alike.
using TPaintRegion = TRegionBase;

// Section kinds (`Section`).
inline constexpr int kSectionX = 8;
inline constexpr int kSectionY = 9;
inline constexpr int kSectionZ = 10;

// Tool codes the painting looks at (`TypeMouse`).
inline constexpr int kToolSelection = 19;
inline constexpr int kToolEmptySphere = 37;

// What an item of the cell-type list does to a cell.
enum class TPaintKind : std::uint8_t { Type, Fix, Unfix, Mark, Unmark };

struct TPaintItem {
    std::string Text;
    TPaintKind Kind = TPaintKind::Type;
    std::uint8_t Code = 0;  // the type given; 19 for the flag items
};

// The per-cell type table of one editor (`ComboBox1`): the first item is
// the one the hollow pyramid empties its inside with.
inline constexpr std::uint8_t kFlagItemCode = 19;
struct TCellTypeTable {
    std::vector<TPaintItem> Items;
    const TPaintItem* Find(const std::string& text) const;
    // `GetComboBoxTypeCell`: the item's code, 0 for a text that is no item.
    int ComboBoxTypeCell(const std::string& text) const;
    const TPaintItem& EmptyItem() const { return Items.front(); }
};
// `types` followed by "Fix", "Unfix", "Mark" and "Unmark".
std::vector<TPaintItem> WithFlagItems(std::vector<TPaintItem> types);
const TCellTypeTable& GasCellTypes();
const TCellTypeTable& HeatCellTypes();

// Fill methods (`ComboBox2`): index 0 solid, 1 .. 12 the probabilities,
// 13 .. 15 empty items.
inline constexpr int kFillMethodCount = 16;
// The share of the cells an item paints: 1 for solid, the item's fraction,
// 0 for the empty items and for no choice (-1).
Extended FillShare(int method);

// The pseudo-random draws of the fill probability. The window makes one at
// start; tests give their own.
class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // Uniform in [0, 1).
    virtual Extended Uniform() = 0;
};

// Seeded once from the clock, or from a given seed.
class TEngineRandom : public TRandomSource {
public:
    TEngineRandom();
    explicit TEngineRandom(std::uint64_t seed) : engine_(seed) {}
    Extended Uniform() override;

private:
    std::mt19937_64 engine_;
};

// The controls a command reads, once, at its start.
struct TEditContext {
    std::string Choice = "Пустота";  // `ComboBox1` text
    int Method = 0;                    // `ComboBox2` item index
    bool DepthMode = true;             // `TypeRegionEditingGlub`
    int IntervalBoundary1 = 0;
    int IntervalBoundary2 = 0;
    int Depth = 1;           // `Edit4`
    int ConditionDepth = 1;  // `Edit5`
    int TypeMouse = 0;
    bool Marking3D = false;
    int Section = kSectionZ;
    int SectionNum = 1;
};

// The interval bounds read at a press from the "from" and "to" texts: both
// must hold text; a text that is no whole number (or beyond the integers)
// gives 0 and 0, which paints nothing, and no message; reversed bounds are
// swapped. With an empty text the bounds keep their values.
void ReadIntervalBounds(const std::string& from, const std::string& to, int& IntervalBoundary1,
                        int& IntervalBoundary2);

// The three marking planes of the section picture: x [y][z], y [x][z],
// z [x][y].
struct TMarkingPlanes {
    common::Array2D<std::uint8_t>* X = nullptr;
    common::Array2D<std::uint8_t>* Y = nullptr;
    common::Array2D<std::uint8_t>* Z = nullptr;
};

// The progress of a large filled rectangle ("Залить все").
class TFillProgress {
public:
    virtual ~TFillProgress() = default;
    virtual void Frame() = 0;
    // Share of the cells done, after each column.
    virtual void Progress(Extended share) = 0;
};
// A filled rectangle of more cells than this shows its progress.
inline constexpr long long kProgressCells = 20000;

// The pencil stroke: section cells from the press on, repeats included.
class TPenStroke {
public:
    void Start(int i, int j);
    void Add(int i, int j);
    int NumberPenCells() const { return static_cast<int>(cells_.size()); }
    // Grows by 500 cells whenever the stroke outgrows it.
    int NumberPenMassiveReservedCells() const { return reserved_; }
    const std::vector<TSectionCell>& Cells() const { return cells_; }
    // Each distinct cell once, in order of first appearance.
    std::vector<TSectionCell> DistinctCells() const;
    void Clear() { cells_.clear(); }

private:
    std::vector<TSectionCell> cells_;
    int reserved_ = 1000;
};

// What a pressed pencil did with one move.
enum class TPenMove { None, Cell, Line };

class TCellPainter {
public:
    TCellPainter(TPaintRegion& region, TOperations& journal, TRandomSource& random);
    virtual ~TCellPainter() = default;

    // The heat editor gives its own table; the painter keeps a reference.
    void SetCellTypes(const TCellTypeTable& table) { types_ = &table; }
    const TCellTypeTable& CellTypes() const { return *types_; }
    void SetMarkingPlanes(TMarkingPlanes planes) { planes_ = planes; }
    // The controls of the next command.
    void Begin(const TEditContext& context) { ctx_ = context; }
    const TEditContext& Context() const { return ctx_; }
    TPaintRegion& Region() const { return region_; }
    TOperations& Journal() const { return journal_; }

    // Section size of the current section kind.
    int NumX() const;
    int NumY() const;

    // Section cell to region cell: the automaton editors pin the 2-D tools
    // to layer 1; the geometry editors map by the section.
    virtual TRegionPoint SectionToRegion(int i, int j) const { return {i, j, 1}; }
    TRegionPoint SectionToRegion3D(int i, int j, int layer) const;
    TRegionPoint SectionToRegionNear(int i, int j) const;
    TRegionPoint SectionToRegionFar(int i, int j) const;
    // Hook of the geometry editors; nothing in the automaton editors.
    virtual void AdjustWallsAlongNormal(int x, int y, int z, int Depth) {}

    bool InRegion(int x, int y, int z) const;

    // The cell primitive: the current choice, fill method, fixed cells,
    // interval runs and one undo record per changed cell.
    void PaintCellRun(int x, int y, int z, int Depth);
    // The condition number for cells of `TypeCell` that are not fixed, over
    // the condition depth or the interval, with undo records.
    void SetCellCondition(int x, int y, int z, int NumberCondition, int TypeCell);
    // The number of one cell unless it is fixed; no record.
    void SetCellConditionNumber(int x, int y, int z, int NumberCondition);
    void ClearFullFlags();
    // A cell's mark: its own flag with Marking3D, else the section plane's
    // entry of its in-plane position.
    void SetMark(int x, int y, int z, bool value);
    bool PlaneMark(int x, int y, int z) const;

    // Shape commits (cell types). Each but the cone and the pyramid starts a
    // new undo step.
    void CommitLine(int x1, int x2, int y1, int y2, int Depth);
    void CommitLine3D(int x1, int x2, int y1, int y2, int z1, int z2);
    // The right-button line: from the press cell on the near layer to the
    // release cell on the far layer.
    void CommitLine3DAcross(int i1, int i2, int j1, int j2);
    void CommitCircle(int cx, int px, int cy, int py, int Depth, bool Filled);
    void CommitRectangle(int x1, int x2, int y1, int y2, int Depth, bool Filled, TFillProgress* progress = nullptr);
    void CommitSphere(int cx, int px, int cy, int py, bool Filled);
    void CommitCone(int x1, int x2, int y1, int y2, int Radius1, int Radius2);
    void CommitPyramid(int fx1, int fx2, int fy1, int fy2, int sx1, int sx2, int sy1, int sy2, bool Full);
    // "Залить все": the filled rectangle over the whole layer.
    void FillAll(TFillProgress* progress = nullptr);

    // Contour fills from a section cell; they add to the journal.
    void FillContour2D(int i, int j);
    void FillContour3D(int i, int j);
    void FillFixedContour2D(int i, int j);
    void FillFixedContour3D(int i, int j);

    // The pencil: the press starts a stroke and a new undo step, moves grow
    // it, the release paints it and hands its cells to the walls hook.
    TPenStroke& Stroke() { return stroke_; }
    void StartPenStroke(int i, int j);
    void AddPenLine(int x1, int x2, int y1, int y2, int Depth);
    // A move from cell (i1, j1) to (i2, j2): a neighbouring cell joins the
    // stroke, a jump of two cells or more its segment.
    TPenMove PenMove(int i1, int j1, int i2, int j2, int Depth);
    void CommitPenStroke(int Depth);

    // Conditions by shape (number and cell type of the chosen condition).
    void SetConditionPen(int NumberCondition, int TypeCell);
    void SetConditionLine(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell);
    void SetConditionVerticalLine(int x1, int x2, int NumberCondition, int TypeCell);
    void SetConditionHorizontalLine(int y1, int y2, int NumberCondition, int TypeCell);
    // virtual: the geometry editors read the two points by their circle setting.
    virtual void SetConditionCircle(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell, bool Filled);
    void SetConditionRectangle(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell, bool Filled);
    void SetConditionSphere(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell, bool Filled);
    void SetConditionFill2D(int i, int j, int NumberCondition);
    void SetConditionFill3D(int i, int j, int NumberCondition);
    void SetConditionSelection(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell, bool OnlyMarked);

protected:
    // The cell `k` layers from (x, y, z) along the section normal; no cell
    // (0, 0, 0) on the line section.
    TRegionPoint AlongNormal(int x, int y, int z, int k) const;
    // A cell of a solid flagged `Full` with a face neighbour inside the
    // region that is not.
    bool IsExposed(TRegionPoint p) const;
    // The kind a hollow solid's inside is painted with: the table's empty
    // item unless a variant names another.
    virtual const TPaintItem& InnerItem() const { return types_->EmptyItem(); }
    // One layer of a hollow solid: the exposed cells of the walk get `item`
    // (none: nothing), the others the inner item unless `item` only sets
    // flags.
    void PaintExposedLayer(const TPaintItem* item, const std::function<void(const std::function<void(TRegionPoint)>&)>& walk);
    // The filled disc of radius R about section cell (u, v) in `layer`.
    void PaintDisc(int u, int v, int layer, int R);
    // PaintCellRun with a given item (the hollow pyramid's inside).
    void PaintItem(const TPaintItem& item, int x, int y, int z, int Depth);

    TPaintRegion& region_;
    TOperations& journal_;
    // Depth runs: a Depth above 1 in depth mode paints that many cells along
    // the normal (the geometry editors) rather than none.
    bool depthRuns_ = false;

private:
    void ApplyToCell(const TPaintItem& item, int x, int y, int z, bool probability);
    // The marking plane entry of a cell's in-plane position.
    struct TPlaneEntry {
        common::Array2D<std::uint8_t>* plane = nullptr;
        int a = 0, b = 0;
    };
    TPlaneEntry PlaneAt(int x, int y, int z) const;
    // The cells of the interval run through (x, y, z) along the normal.
    template <class F>
    void ForIntervalRun(int x, int y, int z, F&& f) const;
    // The section cell (u, v) of the current section as a region cell.
    TRegionPoint SectionCell(int u, int v) const;
    template <class Qualifies, class Act>
    void Walk2D(int i, int j, Qualifies&& qualifies, Act&& act);
    template <class Qualifies, class Act>
    void Walk3D(TRegionPoint start, Qualifies&& qualifies, Act&& act);
    void FillTypeContour(int i, int j, bool threeD);
    void FillFixedContour(int i, int j, bool threeD);
    void SetConditionFill(int i, int j, int NumberCondition, bool threeD);
    void PyramidLayers(int fx1, int fx2, int fy1, int fy2, int sx1, int sx2, int sy1, int sy2,
                       const std::function<void(int, int, int, int, int)>& layer) const;

    TRandomSource& random_;
    const TCellTypeTable* types_;
    TMarkingPlanes planes_;
    TEditContext ctx_;
    TPenStroke stroke_;
};

// The geometry editors' painter: the 2-D tools work on the shown section.
class TSectionPainter : public TCellPainter {
public:
    using TCellPainter::TCellPainter;
    TRegionPoint SectionToRegion(int i, int j) const override { return SectionToRegion3D(i, j, Context().SectionNum); }
};

}  // namespace editor
