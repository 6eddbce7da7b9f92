/*
 * Fits the new-region dialog to heat. The constructor replaces the boundary list and the two
 * starting steps, and RegionRules passes the text-to-type mapping on, with a time step check when
 * thermal constants can be had.
 */
#include "editor-geometry-heat/dialogs/HeatCreateForm.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/Numbers.h"
#include "platform/qt/QtPlatform.h"
#include "solver-heat/region/LPMRegionCell.h"

namespace editor_geometry_heat {

int HeatBoundaryCellType(const std::string& text) {
    static const std::pair<const char*, int> types[] = {
        {"Adiabatic", 1}, {"Heat flow", 4}, {"Temperature", 5}, {"Temp Alfa", 6}};
    // The match is exact, letter case included: "heat flow" gives 0, the solid body, and not 4.
    for (const auto& [name, type] : types)
        if (text == name) return type;
    return 0;
}

TCreateForm::TCreateForm(editor::ICreateRegionHost& host, QWidget* parent) : editor::TCreateForm(host, parent) {
    TypeTask = 1;
    ComboBox1->clear();
    ComboBox1->addItems({QStringLiteral("Adiabatic"), QStringLiteral("Temperature"), QStringLiteral("Heat flow"),
                         QStringLiteral("Temp Alfa")});
    Edit4->setText(platform::ToQ(platform::FloatToStr(0.1)));
    Edit7->setText(platform::ToQ(platform::FloatToStr(2)));
}

editor::TCreateRegionRules TCreateForm::RegionRules() const {
    editor::TCreateRegionRules rules{HeatBoundaryCellType, false, {}};
    if (!ThermalConstants) return rules;
    rules.TimeStepLimit = [c = ThermalConstants()](Extended dx, Extended dt, bool spatial) -> std::string {
        // The one space step serves all three directions. The constants were copied when the rules
        // were made, so a later change needs a new RegionRules call.
        const Extended bound = solver_heat::LargestStableStep(c[0], c[1], c[2], dx, dx, dx, spatial);
        return solver_heat::StepPastBoundRefusal(dt, bound);
    };
    return rules;
}

QString TCreateForm::DefaultBoundary() const { return QStringLiteral("Adiabatic"); }

}  // namespace editor_geometry_heat
