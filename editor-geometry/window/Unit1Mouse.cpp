// The geometry editor's mouse tools over the automaton editor's press, move
// and release: its tool buttons (the section tools in place of the
// automaton's run), the section through a column, a row or along a line,
// the cell inspector's lines, the releases at the picture's edge, the
// interval read at a press, the zoom that shows the whole section and the
// walls closed over the region.
#include <QComboBox>
#include <QLineEdit>

#include <array>
#include <optional>

#include "editor-geometry/control/MouseTools.h"
#include "editor-geometry/window/Unit1.h"
#include "editor-geometry/window/WindowPainter.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace editor_geometry {

using editor::TSectionCell;
using editor::TToolButtonEntry;

namespace {

// The automaton editor's tools without its fill-method group, and the
// three section tools on the buttons of the automaton's run.
std::array<TToolButtonEntry, editor::kToolButtons.size() + 3> MakeToolButtons() {
    std::array<TToolButtonEntry, editor::kToolButtons.size() + 3> tools{};
    std::size_t n = 0;
    for (const TToolButtonEntry& t : editor::kToolButtons) tools[n++] = {t.Button, t.Code};
    tools[n++] = {12, kToolColumnSection};
    tools[n++] = {13, kToolRowSection};
    tools[n++] = {14, kToolLineSection};
    return tools;
}

const auto kGeometryToolButtons = MakeToolButtons();

}  // namespace

std::span<const TToolButtonEntry> TForm1::ToolButtons() const { return kGeometryToolButtons; }

std::unique_ptr<editor::TCellPainter> TForm1::NewPainter(editor::TRegionCell& region, editor::TOperations& journal,
                                                         editor::TRandomSource&) const {
    // Every region of this window comes from NewRegion.
    return std::make_unique<TWindowPainter>(static_cast<TRegionCell&>(region), journal, CellTypeTable(),
                                            InnerPassText(), TypeSetCircle);
}

// ---------------------------------------------------------------- press

void TForm1::ReadPressInterval() {
    const int first = TypeEdit == 33 ? 6 : TypeEdit == 34 ? 8 : 0;
    if (first == 0 || !Edit(first) || !Edit(first + 1)) return;
    if (platform::Text(Edit(first)).empty() || platform::Text(Edit(first + 1)).empty()) return;
    // A bound that is no whole number stops the press with its message:
    // nothing is painted and the last command stays undoable.
    int from = FieldInteger(first), to = FieldInteger(first + 1);
    if (from > to) std::swap(from, to);
    IntervalBoundary1 = from;
    IntervalBoundary2 = to;
}

// ---------------------------------------------------------------- the section tools

void TForm1::SwitchSection(int section, int number) {
    Edit(section - editor::kSectionX + 1)->setText(QString::number(number));
    GraphSection->NewSection = section;
    DrawPicture(true);
}

bool TForm1::MoveVariantTool(const TToolStep& s) {
    editor::TGraphSection& g = *GraphSection;
    const Extended dx = Region->dx, dy = Region->dy, dz = Region->dz;
    const bool entered = s.Pointer != TSectionCell{old_PaintBox_x2, old_PaintBox_y2};
    switch (TypeMouse) {
        case kToolColumnSection:
        case kToolRowSection:
            if (!entered) return false;
            g.DrawPicture(false);
            if (TypeMouse == kToolColumnSection)
                g.DrawVerticalLine(s.Pointer.x, s.Pointer.y, dx, dy, dz);
            else
                g.DrawHorisontalLine(s.Pointer.x, s.Pointer.y, dx, dy, dz);
            return true;
        case kToolLineSection:
            if (!s.Moved) return false;
            g.DrawPicture(false);
            g.DrawSectionLine(s.Press.x, s.Pointer.x, s.Press.y, s.Pointer.y, dx, dy, dz);
            if (g.CurrentCoordinateLines) g.DrawCoordinateLines(s.Pointer.x, s.Pointer.y, dx, dy, dz);
            return true;
        default:
            return false;
    }
}

void TForm1::HoverVariantTool(TSectionCell pointer, bool changed) {
    if (!changed || (TypeMouse != kToolColumnSection && TypeMouse != kToolRowSection)) return;
    editor::TGraphSection& g = *GraphSection;
    // The cursor lines have repainted already.
    if (!g.CurrentCoordinateLines) g.DrawPicture(false);
    if (TypeMouse == kToolColumnSection)
        g.DrawVerticalLine(pointer.x, pointer.y, Region->dx, Region->dy, Region->dz);
    else
        g.DrawHorisontalLine(pointer.x, pointer.y, Region->dx, Region->dy, Region->dz);
    PaintBox1->update();
}

void TForm1::ReleaseVariantTool(const TToolStep& s) {
    const editor::TGraphSection& g = *GraphSection;
    const int section = g.Section;
    switch (TypeMouse) {
        case kToolColumnSection: {
            const int i = s.Pointer.x;
            if (s.Press.x != i || i < 1 || i > g.NumX) return;
            if (section < editor::kSectionX || section > editor::kSectionZ) return;
            RememberSection();
            SwitchSection(ColumnSectionOf(section), i);
            return;
        }
        case kToolRowSection: {
            const int j = s.Pointer.y;
            if (s.Press.y != j || j < 1 || j > g.NumY) return;
            if (section < editor::kSectionX || section > editor::kSectionZ) return;
            RememberSection();
            SwitchSection(RowSectionOf(section), j);
            return;
        }
        case kToolLineSection:
            if (!s.Moved || g.LengthCoordDifSection <= 0) return;
            GraphSection->SetCoordinateLine(s.Press.x, s.Pointer.x, s.Press.y, s.Pointer.y);
            FullRedraw();
            return;
        default:
            return;
    }
}

// ---------------------------------------------------------------- cell inspector

void TForm1::FillScanerLines(std::vector<std::string>& lines, const solver::TScannedCell& cell,
                             editor::TRegionPoint r) {
    TScanerLineInput in{cell, Region->DifferAlfa, Region->NumThermalWallCond, std::nullopt};
    if (cell.Inside && Painter().InRegion(r.x, r.y, r.z)) {
        const int n = Region->Pole.NumberCondition(r.x, r.y, r.z);
        const auto& list = Region->ThermalWallConditions;
        if (n >= 0 && n < static_cast<int>(list.size())) in.Alfa = list[static_cast<std::size_t>(n)].alfa;
    }
    GeometryScanerLines(lines, in);
}

// ---------------------------------------------------------------- zoom and walls

void TForm1::RemoveExtraCells() {
    if (!Loaded()) return;
    GeometryPainter().RemoveExtraCells();
    MarkRegionChanged();
    Refresh3DView();
    FullRedraw();
}

}  // namespace editor_geometry
