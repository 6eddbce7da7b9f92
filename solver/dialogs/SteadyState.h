#pragma once
// The steady-state windows: the criteria dialog (`UstParForm`), the manager
// with one button per watched field (`ManagerUstanovlForm`) and the charts
// of the recorded changes of one field (`ShowUstanovlForm`).
#include <QDialog>
#include <QWidget>

#include "solver/control/SettingsHost.h"
#include "solver/dialogs/SolverForms.h"

class QCheckBox;
class QChart;
class QChartView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;

namespace solver {

inline constexpr const char* kUstanovlParametersWrong = "Неправильно заданы параметры установления";
// The steady-state manager's word when no field is watched, and a disabled
// field button's hint.
inline constexpr const char* kNoUstanovlFields =
    "Установление не отслеживается: поля для него выбираются в окне «Параметры установления...»";
inline constexpr const char* kUstanovlFieldNotWatched = "Это поле не выбрано в окне «Параметры установления...»";

class TUstParForm : public QDialog, public IUstParForm {
public:
    explicit TUstParForm(ISettingsHost& host, QWidget* parent = nullptr);
    QDialog* Dialog() override { return this; }

    void SetTypeTask(std::uint8_t value) override { TpTsk = value; }
    std::uint8_t TypeTask() const { return TpTsk; }
    void SetParameters(bool UstGasT, bool UstGasV, bool UstGasP, bool UstGasR, bool UstSolidT, int GasUstPeriod,
                       int SolidUstPeriod) override;
    // The period is usable while a field is ticked.
    void CheckBoxClick();
    // "Ok": with a field ticked the period must be a whole number of at
    // least 1, else the message and nothing changes; the solid watch goes
    // back as it was given. The dialog closes in every case.
    void Button1Click();

    QCheckBox* CheckBox1;  // velocity
    QCheckBox* CheckBox2;  // temperature
    QCheckBox* CheckBox3;  // pressure
    QCheckBox* CheckBox4;  // density
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    ISettingsHost& host_;
    std::uint8_t TpTsk = 0;
    bool UstSolidT_ = false;
    int SolidUstPeriod_ = 0;
};

class TShowUstanovlForm : public QWidget, public IShowUstanovlForm {
public:
    explicit TShowUstanovlForm(QWidget* parent = nullptr);
    void SetSeries(const std::vector<TUstanovlPoint>& points) override;
    QWidget* Window() override { return this; }
    // Chart1 the upper half, Chart2 the lower one.
    void ArrangeCharts();

    QChartView* Chart1;
    QChartView* Chart2;
    QLineSeries* Series1;
    QLineSeries* Series2;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class TManagerUstanovlForm : public QWidget, public IManagerUstanovlForm {
public:
    // `charts`: the chart window whose caption a button sets.
    TManagerUstanovlForm(ISettingsHost& host, QWidget& charts, QWidget* parent = nullptr);
    // Enables the buttons of the watched fields; with none, the window
    // grows to say why.
    void SetUstanovlParameters(bool UstGasT, bool UstGasV, bool UstGasP, bool UstGasR, bool UstSolidT) override;
    QWidget* Window() override { return this; }
    // A field's button: 1 temperature, 2 velocity, 3 pressure, 4 density.
    void ShowField(std::uint8_t code);
    std::uint8_t TypeParameter = 0;

    QGroupBox* GroupBox1;
    QPushButton* Button1;  // "Скорость"
    QPushButton* Button2;  // "Температура"
    QPushButton* Button3;  // "Давление"
    QPushButton* Button4;  // "Плотность"
    QLabel* Label1;        // why every button is disabled

protected:
    // The velocity's button; the heat solver puts its own first field here.
    virtual void Button1Click() { ShowField(2); }
    ISettingsHost& Host() { return host_; }
    QWidget& Charts() { return charts_; }

private:
    ISettingsHost& host_;
    QWidget& charts_;
};

}  // namespace solver
