#pragma once
// The heat solver's thermal-constants dialog: density, conductivity and
// heat capacity of the body, handed to the main window on "Ok".
#include <QDialog>

#include "platform/Extended.h"

class QLineEdit;
class QPushButton;

namespace solver_heat {

// What the dialog writes back to.
class IThermalConstantsHost {
public:
    virtual ~IThermalConstantsHost() = default;
    virtual void SetTermalCoeffitionts(Extended l, Extended c, Extended r) = 0;
};

class TTemperatureConstForm : public QDialog {
public:
    explicit TTemperatureConstForm(QWidget* parent = nullptr);

    void SetHost(IThermalConstantsHost* host) { host_ = host; }
    // Stores the three values and shows them in their edits.
    void SetConstants(Extended Lambda, Extended cp, Extended Density);
    // Converts the three edits and hands lambda, c and rho to the host.
    // A text that is not a number, a value not above zero, a density above
    // kDensest or constants without a finite diffusivity get one message
    // naming the field, which takes the focus; nothing changes, false.
    bool ApplyConstants();
    // kg/m3: beyond the density of atomic nuclei (2.3e17).
    static constexpr Extended kDensest = 1e18;

    Extended lmbd = 0;
    Extended c = 0;
    Extended dens = 0;

    QLineEdit* Edit1;      // density
    QLineEdit* Edit2;      // conductivity
    QLineEdit* Edit3;      // heat capacity
    QPushButton* Button1;  // "Ok"
    QPushButton* Button2;  // "Отмена"

private:
    IThermalConstantsHost* host_ = nullptr;
};

}  // namespace solver_heat
