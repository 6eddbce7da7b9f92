#pragma once
// The boundary and initial condition dialog (`InletCondForm`) and the cell
// type dialog (`TpCellForm`). The editors open them; the solver makes them
// and opens neither. The condition dialog hands what it applies to its host
// through IConditionHost, temperatures in kelvin, pressures in Pa.
#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Extended.h"
#include "platform/qt/ChoiceControls.h"
#include "solver/control/ConditionHost.h"
#include "solver/control/ConditionRules.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace solver {

class TInletCondForm : public QDialog {
public:
    explicit TInletCondForm(IConditionHost& host, QWidget* parent = nullptr);

    // The kind: 0 gas cells, 4 inlet, 6 outlet, 7 inlet/outlet, 100 initial.
    std::uint8_t TypeFullConditionPublic() const { return TypeFullCondition; }
    void SetTypeFullConditionPublic(std::uint8_t kind);
    // The offered names: entries 1..n of Names and NumberConditions.
    int NumberNames() const { return NumCondNames; }
    void SetNumberNames(int n);
    void SetConditionNames();
    void ClearEdits();
    // A flat region has no Vz: "0", not to be changed; a spatial one an
    // empty Vz to fill in.
    void SetFlat(bool flat);

    // Statuses of the value edits U, V, W, T, P, R: 0 empty or no number,
    // 1 a number, 2 accepted.
    enum Value { U, V, W, T, P, R };
    std::uint8_t Sost(Value v) const { return Sts[v]; }
    void SetSost(Value v, std::uint8_t status);

    // "Установить условие": applies and closes; after a message the dialog
    // stays open with its values and the field in error focused.
    void Button1Click();
    // The apply step; false when a message refused it. The heat variant
    // replaces it.
    virtual bool ApplyCondition();
    // Shows the groups of the kind and of the boundary type. The heat
    // variant lays its own out.
    virtual void ArrangeGroups();
    // The three compute buttons: temperature, pressure, density.
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    // The marks after a change of a value or unit.
    void Validate();

    std::vector<std::string> Names;
    std::vector<int> NumberConditions;
    Extended Gas_R = kConditionGasR;

    QLineEdit* Edit1;   // Vx
    QLineEdit* Edit2;   // Vy
    QLineEdit* Edit3;   // Vz
    QLineEdit* Edit4;   // T
    QLineEdit* Edit5;   // P
    QLineEdit* Edit6;   // R
    QLineEdit* Edit7;   // the new condition's name
    QLabel* PaintBox1;  // marks of Vx, Vy, Vz
    QLabel* PaintBox2;
    QLabel* PaintBox3;
    QPushButton* BitBtn1;                // T from P and R
    QPushButton* BitBtn2;                // P from T and R
    QPushButton* BitBtn3;                // R from P and T
    QComboBox* ComboBox1;                // "Выбрать по имени"
    QComboBox* ComboBox2;                // temperature unit
    QComboBox* ComboBox3;                // pressure unit
    platform::TRadioGroup* RadioGroup1;  // "Тип граничных условий"
    QGroupBox* GroupBox1;                // "Задаваемое имя"
    QGroupBox* GroupBox2;                // "Выбрать по имени"
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
    // The setter of the kind; none for another kind.
    void CallSetter(Extended u, Extended v, Extended w, Extended e, Extended p, Extended r, bool NewCondition,
                    int NumberCondition, const std::string& NameCond);
    // Shows or hides the edits, marks and units of one value.
    void ShowValue(Value v, bool on);
    // The condition of the name typed or chosen: the setter of the kind with
    // its number, or the message when no offered name is equal (the last
    // equal one wins); false after the message.
    bool ApplyNamedCondition(const std::string& name);
    // The temperature field in kelvin by its unit box, refused unless above 0 K.
    Extended KelvinTemperature() const;
    // The finite number a value edit holds, or nothing.
    static std::optional<Extended> ValueOf(const QLineEdit* edit);
    IConditionHost& Host() const { return host_; }

    std::uint8_t TypeFullCondition = 0;
    int NumCondNames = 0;
    std::array<std::uint8_t, 6> Sts{5, 5, 5, 5, 5, 5};
    std::array<std::uint8_t, 6> OldSts{5, 5, 5, 5, 5, 5};

private:
    void DrawMark(Value v);
    QLineEdit* EditOf(Value v) const;
    IConditionHost& host_;
};

class TTpCellForm : public QDialog {
public:
    explicit TTpCellForm(QWidget* parent = nullptr);
    // "Установить тип ячеек".
    void Button1Click();

    bool ConditionActive = false;
    QComboBox* ComboBox1;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace solver
