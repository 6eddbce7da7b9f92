/*
 * Narrows the short condition dialog to heat: one group is hidden, and a new thermal-wall
 * condition goes to the host in kelvin.
 */
#include "editor-geometry-heat/dialogs/HeatShortCondForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/qt/FieldCheck.h"
#include "platform/qt/QtPlatform.h"

namespace editor_geometry_heat {

TShortCondForm::TShortCondForm(editor::IShortConditionHost& host, QWidget* parent)
    : editor::TShortCondForm(host, parent) {
    // A virtual call made inside the base constructor cannot reach this class's override, so the
    // arrangement is run here.
    Arrange();
}

void TShortCondForm::Arrange() {
    editor::TShortCondForm::Arrange();
    GroupBox3->hide();
}

bool TShortCondForm::ApplyCondition() {
    const std::string name = platform::FromQ(ComboBox1->currentText());
    // A name in the box wins over the value fields, whatever the cell type.
    if (!name.empty()) return ApplyNamedCondition(name);
    if (TypeFullCondition() != editor::kThermalWallCell) return editor::TShortCondForm::ApplyCondition();
    // The unit box can be typed into: only its own items convert.
    return platform::ApplyFields([this] {
        const Extended t = platform::FieldQuantity(Edit1, {}, Label1->text());
        Host().SetThermalWallCondition(ShortKelvin(ComboBox2, t), 0, true, 0, platform::FromQ(Edit2->text()));
    });
}

}  // namespace editor_geometry_heat
