#include "solver-heat/dialogs/VectorForm.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "solver-heat/render/GraphicModul.h"
#include "solver/dialogs/SmallDialogs.h"

namespace solver_heat {

TVectorForm::TVectorForm(solver::IDisplaySettingsHost& host, QWidget* parent) : solver::TVectorForm(host, parent) {
    ComboBox1->clear();
    for (const char* v : {"Модуль теплового потока", "Температура", "Плоскость XY", "Плоскость XZ", "Плоскость YZ",
                          "Ось X", "Ось Y", "Ось Z", "Модуль по оси X", "Модуль по оси Y", "Модуль по оси Z"})
        ComboBox1->addItem(QString::fromUtf8(v));
}

int TVectorForm::VariableSlot(int code) const { return HeatVariableSlot(code); }

void SetHeatAboutTexts(solver::TAboutProgramForm& form) {
    // One line in place of the gas solver's two.
    form.Label2->hide();
    QLabel* line = form.Label3;
    line->setText(QStringLiteral("Тепловой симулятор"));
    // The gas lines' type, made smaller until the line fits its 200 pixels.
    QFont f = line->font();
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(line->text()) > 200)
        f.setPixelSize(f.pixelSize() - 1);
    line->setFont(f);
    line->setGeometry(172, 80, 200, std::max(25, QFontMetrics(f).height()));
}

}  // namespace solver_heat
