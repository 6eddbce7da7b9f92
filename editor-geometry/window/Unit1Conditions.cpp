// The gas geometry editor's condition commands where they differ from the
// automaton editor's: the initial state's dialog.
#include <QComboBox>

#include "editor-geometry/window/Unit1.h"
#include "editor/control/ConditionCommands.h"
#include "editor/window/Unit1Conditions.h"

namespace editor_geometry {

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
