#include "editor-geometry-heat/dialogs/HeatShortCondForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "solver/control/ConditionRules.h"

namespace editor_geometry_heat {

TShortCondForm::TShortCondForm(editor::IShortConditionHost& host, QWidget* parent)
    : editor::TShortCondForm(host, parent) {
    Arrange();
}

void TShortCondForm::Arrange() {
    editor::TShortCondForm::Arrange();
    GroupBox3->hide();
}

bool TShortCondForm::ApplyCondition() {
    const std::string name = platform::FromQ(ComboBox1->currentText());
    if (!name.empty()) return ApplyNamedCondition(name);
    if (TypeFullCondition() != editor::kThermalWallCell) return editor::TShortCondForm::ApplyCondition();
    // The unit box can be typed into: only its own items convert.
    const int unit = ComboBox2->findText(ComboBox2->currentText());
    const std::optional<Extended> t = ValueOf(Edit1);
    if (!t || unit < 0) {
        platform::ShowMessage(kWrongShortConditionData);
        return false;
    }
    Host().SetThermalWallCondition(solver::TemperatureToKelvin(*t, unit), 0, true, 0, platform::FromQ(Edit2->text()));
    return true;
}

}  // namespace editor_geometry_heat
