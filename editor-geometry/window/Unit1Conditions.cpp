// The gas geometry editor's condition commands where they differ from the
// automaton editor's: the painter that maps the section's cells to the
// region and reads circles by the circle setting, and the initial state's
// dialog.
#include <QComboBox>

#include "editor-geometry/control/CellEditing.h"
#include "editor-geometry/window/Unit1.h"
#include "editor/control/ConditionCommands.h"
#include "editor/window/Unit1Conditions.h"

namespace editor_geometry {

namespace {

// The window's circle setting at the time of each condition circle.
class TWindowPainter : public TGeometryPainter {
public:
    TWindowPainter(TRegionCell& region, TOperations& journal, const int& setting)
        : TGeometryPainter(region, journal), setting_(setting) {}
    void SetConditionCircle(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell,
                            bool FullCircle) override {
        TypeSetCircle = setting_;
        TGeometryPainter::SetConditionCircle(x1, x2, y1, y2, NumberCondition, TypeCell, FullCircle);
    }

private:
    const int& setting_;
};

}  // namespace

std::unique_ptr<editor::TCellPainter> TForm1::NewPainter(editor::TRegionCell& region, editor::TOperations& journal,
                                                         editor::TRandomSource&) const {
    // Every region of this window comes from NewRegion.
    return std::make_unique<TWindowPainter>(static_cast<TRegionCell&>(region), journal, TypeSetCircle);
}

void TForm1::BindGeometryConditionCommands() {
    Bind("N15", [this] { ShowInitialConditionDialog(); });
}

void TForm1::ShowInitialConditionDialog() {
    if (!Loaded()) return;
    solver::TInletCondForm& f = *ConditionWindows().InletCondForm;
    f.SetTypeFullConditionPublic(100);
    f.setWindowTitle(QString::fromUtf8("Начальные условия"));
    // The names the dialog offers are the gas cells' (a choice copies that
    // condition), not those another command gave it last.
    const std::vector<editor::TConditionName> names = editor::NamedConditions(*Region, editor::kGasCell);
    f.SetNumberNames(static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        f.Names[i + 1] = names[i].Name;
        f.NumberConditions[i + 1] = names[i].NumberCondition;
    }
    f.SetConditionNames();
    CenterAndShow(f);
}

}  // namespace editor_geometry
