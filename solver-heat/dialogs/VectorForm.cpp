/*
 * Adapts the base arrow settings dialog to heat: the constructor replaces the colour list and two
 * captions, and the overrides translate colour codes through the heat helpers, leaving the other
 * controls to the base class.
 */
#include "solver-heat/dialogs/VectorForm.h"

#include <QComboBox>
#include <QLabel>

#include "platform/qt/ChoiceControls.h"
#include "solver-heat/render/GraphicModul.h"

namespace solver_heat {

TVectorForm::TVectorForm(solver::IDisplaySettingsHost& host, QWidget* parent) : solver::TVectorForm(host, parent) {
    ComboBox1->clear();
    for (const char* v : {"Модуль теплового потока", "Температура", "Плоскость XY", "Плоскость XZ", "Плоскость YZ",
                          "Ось X", "Ось Y", "Ось Z", "Модуль по оси X", "Модуль по оси Y", "Модуль по оси Z"})
        ComboBox1->addItem(QString::fromUtf8(v));
    RadioGroup2->setTitle(QStringLiteral("Способ отображения величины теплового потока"));
    if (auto* least = findChild<QLabel*>(QStringLiteral("Label3")))
        least->setText(QStringLiteral("Минимальный тепловой поток"));
}

// The code is replaced in Fields itself before the base method reads it, so merely showing the
// settings can change the stored colour variable.
void TVectorForm::FieldsToControls() {
    Fields.VariableColor = HeatVariableCode(Fields.VariableColor);
    solver::TVectorForm::FieldsToControls();
}

int TVectorForm::VariableSlot(int code) const { return HeatVariableSlot(code); }

}  // namespace solver_heat
