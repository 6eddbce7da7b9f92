#pragma once
// The vibrating string's window, its own dialogs and its start panel.
#include <QDialog>
#include <QWidget>

#include "fields1d/model/StringModel.h"
#include "fields1d/window/FieldForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace calstring {

using fields1d::TStringModel;

// "Параметры": length, "Упругость", the count or the step, the time step.
class TParametersForm : public fields1d::TParametersForm {
public:
    explicit TParametersForm(QWidget* parent = nullptr);
};

// "Значение".
class TValueForm : public fields1d::TOneValueForm {
public:
    explicit TValueForm(QWidget* parent = nullptr);
    bool EnterValue = false;
};

// "Задание синусоидального распределения".
class TNumberExtrForm : public QDialog {
public:
    explicit TNumberExtrForm(QWidget* parent = nullptr);
    QLabel *Label1, *Label2;
    QLineEdit *Edit1, *Edit2;
    QSpinBox* UpDown1;
    QPushButton *Button1, *Button2;
    bool EnterValue = false;
};

class TForm1;

// "Для начала работы": how to deflect the string, six preset shapes, and
// the start hint that a preset shows.
class TOperationForm : public QWidget {
public:
    explicit TOperationForm(TForm1& main, QWidget* parent = nullptr);
    std::vector<platform::TClickLabel*> Presets;  // Label10 .. Label15
    QLabel *Label16, *Label17, *Label18, *Image6;
    void ApplyPreset(int k);  // 0 .. 5
    void ShowStartHint();

private:
    TForm1& main_;
};

class TForm1 : public fields1d::TFieldForm {
public:
    explicit TForm1(QWidget* parent = nullptr);
    TStringModel M;
    std::unique_ptr<TParametersForm> ParametersForm;
    std::unique_ptr<TValueForm> ValueForm;
    std::unique_ptr<TNumberExtrForm> NumberExtrForm;
    std::unique_ptr<TOperationForm> OperationForm;

    void ChooseSineMode();
    void ChooseTriangleMode();
    // Sets (or adds) a sine of several half waves.
    void SineCommand(bool add);

protected:
    std::vector<platform::TToolItem> ProfileTools() override;
    void BuildEndGroups() override;
    void ShowEndKind(int end, int item) override;
    void MakeDialogs() override;
    fields1d::THistoryValues StartHistory() override;
    void ReadEndKind(int end, fields1d::TEndValues& e) override;
    fields1d::TParametersForm* Parameters() override { return ParametersForm.get(); }
    void ValueModeClick(int x) override;
    void ReleaseModeButtons() override;
};

}  // namespace calstring
