#pragma once
// The generation dialog and the count dialog of the electrostatic program:
// the 3-D program's dialogs without the plane, the third axis, the colour
// and the drawn radius, with charges, a density and the mean radius derived
// from them, and a count dialog that asks only for the count.
#include <optional>

#include "gravitation/window/GenerationForms.h"

class QPushButton;

namespace electrostatic {

class TGeneratePlanetsForm : public gravitation::TGeneratePlanetsForm {
public:
    TGeneratePlanetsForm(gravitation::TGenerationHost& host, QWidget* parent = nullptr);

    // The charge group on "Остальные параметры".
    QGroupBox* GroupBox9;
    QLabel *Label31, *Label32;
    // "Вычислить средний радиус".
    QPushButton* Button3;

    // The radius of a ball of mass m and density ρ; none after a message
    // when either is no positive number.
    static std::optional<Extended> MeanRadius(const std::string& m, const std::string& rho);
    // "Вычислить средний радиус": Edit19 from the mean mass (Edit14) and the
    // density (Edit20); false after a message, Edit19 unchanged.
    bool Button3Click();

    // Mode 3 has no z row here.
    void ComboBox2Change() override;
    // The fields in the order of the dialog; every one converted and checked
    // before any is handed on.
    std::optional<gravitation::TGenerationParameters> ReadParameters() override;
};

// "Добавление нескольких частиц на одной орбите": only the count.
class TManyPlanetsForm : public gravitation::TManyPlanetsForm {
public:
    explicit TManyPlanetsForm(QWidget* parent = nullptr);
    // NumPlanets from Edit1 and sucs; false after a message when it is no
    // whole number from 1 to 100000 (nothing changes).
    bool Button1Click() override;
};

}  // namespace electrostatic
