#pragma once
// The calculation set-up dialogs: the cycle's limits and drawing period
// (`ParametersForm`), the inlet flow options (`CalcParametersForm`), the
// thermal coefficients (`TemperatureConstForm`) and the integration steps
// (`ShowConstForm`). Each talks to its host only through ICalculationHost.
#include <QDialog>
#include <cstdint>

#include "solver/control/CalculationHost.h"
#include "solver/dialogs/SolverForms.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace solver {

class TParametersForm : public QDialog, public IParametersForm {
public:
    explicit TParametersForm(ICalculationHost& host, QWidget* parent = nullptr);
    QDialog* Dialog() override { return this; }
    void SetCalculationParameters(bool CalculationLimit, int StepLimit, Extended TimeLimit) override;
    void SetDrawParameters(bool DrawStepCalculation, int Period) override;

    // "Ok": each field checked with its own message; only when all are good
    // the limits and the period reach the host and the dialog closes; else
    // it stays with its values, the first wrong field focused.
    void Button1Click();
    // The check and the hand-over of "Ok"; false when a field was refused.
    bool Apply();

    QCheckBox* CheckBox1;  // "Установить предел вычислений"
    QLabel* Label1;
    QLineEdit* Edit1;  // time limit
    QLabel* Label2;
    QLineEdit* Edit2;      // step limit
    QCheckBox* CheckBox2;  // "Установить период отрисовки"
    QLabel* Label3;
    QLineEdit* Edit3;  // period
    QPushButton* Button1;
    QPushButton* Button2;

private:
    void LimitControls(bool on);
    void PeriodControls(bool on);
    ICalculationHost& host_;
};

class TCalcParametersForm : public QDialog, public ICalcParametersForm {
public:
    explicit TCalcParametersForm(ICalculationHost& host, QWidget* parent = nullptr);
    QDialog* Dialog() override { return this; }
    void SetTypeTask(std::uint8_t typeTask) override { TypeTask = typeTask; }
    void SetCalculationParameters(std::uint8_t TypePumpCondition, bool Relaxible, bool Gravity,
                                  bool ConstantInletDensity, Extended RelaxLimit, Extended InletDensity) override;

    // "Ok": both numbers checked first, then all options at once; closes
    // only then, else it stays on the wrong field.
    void Button1Click();
    bool Apply();

    int TypeTask = 1;
    bool ExternalRadiation = false, PopravCoef = false;
    Extended PopravValue = 0;
    QGroupBox* GroupBox1;  // "Настройка вычислений"
    QCheckBox* CheckBox1;  // ramp-up
    QLabel* Label1;
    QLineEdit* Edit1;  // ramp-up time
    QLabel* Label2;
    QCheckBox* CheckBox2;  // gravity, hidden
    QCheckBox* CheckBox4;  // constant inlet density
    QLabel* Label5;
    QLineEdit* Edit3;  // inlet density
    QLabel* Label6;
    QGroupBox* GroupBox2;  // "Действия при выходе на полный режим"
    QCheckBox* CheckBox3;
    QLabel* Label3;
    QLineEdit* Edit2;
    QLabel* Label4;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    void DensityControls(bool on);
    ICalculationHost& host_;
};

class TTemperatureConstForm : public QDialog, public ITemperatureConstForm {
public:
    explicit TTemperatureConstForm(ICalculationHost& host, QWidget* parent = nullptr);
    QDialog* Dialog() override { return this; }
    void SetConstants(Extended Alfa, Extended D, bool DifferAlfa) override;
    void DisableInterface() override;

    // "Ok": the coefficients to the host and close; a text that is no
    // number is said, nothing is pushed and the dialog stays open. The heat
    // solver replaces it with its own.
    virtual void Button1Click();
    void RadioButtonClick(bool different);

    QGroupBox* GroupBox1;  // "Задание коэффициента теплопередачи", hidden
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLabel* Label1;
    QLineEdit* Edit1;  // Alfa, hidden
    QLabel* Label2;
    QLineEdit* Edit2;  // D
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    ICalculationHost& Host() const { return host_; }
    Extended alf = 0, sd = 0;
    bool tpcoef = false;

private:
    ICalculationHost& host_;
};

class TShowConstForm : public QDialog, public IShowConstForm {
public:
    explicit TShowConstForm(ICalculationHost& host, QWidget* parent = nullptr);
    QDialog* Dialog() override { return this; }
    void SetTypeTask(std::uint8_t typeTask) override;
    void SetChangeEnabled(bool enabled) override;
    void SetGeneralSteps(Extended dx, Extended dy, Extended dz, Extended dt) override;
    virtual void SetSolidSteps(int, int, int, Extended, Extended, Extended, Extended) {}
    // "Изменить".
    void Button1Click();

    QGroupBox* GroupBox1;  // the gas task
    QLabel* Label1;        // "dx="
    QLabel* Label5;        // its value
    QLabel* Label4;        // "dt="
    QLabel* Label8;        // its value
    QGroupBox* GroupBox2;  // the solid task
    QFrame* Panel1;
    QPushButton* Button1;
    QPushButton* Button2;  // "Закрыть"

private:
    ICalculationHost& host_;
};

}  // namespace solver
