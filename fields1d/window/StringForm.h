#pragma once
// The vibrating string's window, its own dialogs and its start panel.
#include <QDialog>
#include <QWidget>

#include "fields1d/model/StringModel.h"
#include "fields1d/window/FieldForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QSpinBox;

namespace calstring {

using fields1d::TStringModel;

// "Параметры": length, "Упругость", the count or the step, the time step.
class TParametersForm : public QDialog {
public:
    explicit TParametersForm(QWidget* parent = nullptr);
    QLabel *Label1, *Label2, *Label6, *Label7;
    QLineEdit *Edit1, *Edit2, *Edit6, *Edit7;
    QGroupBox* GroupBox1;
    QRadioButton *RadioButton1, *RadioButton2;
    QPushButton *Button2, *Button3;
    TStringModel* Model = nullptr;
    void Fill(const TStringModel& m);
    // "Ok": false (dialog stays open) on a bad entry or a refused value.
    bool Button2Click();
};

// "Значение".
class TValueForm : public QDialog {
public:
    explicit TValueForm(QWidget* parent = nullptr);
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton *Button1, *Button2;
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
    void ComboBox1Change();
    void ComboBox2Change();

protected:
    QString CaptionBase() const override { return QStringLiteral("Quorvane  Колебание струны"); }
    bool SymmetricSurface() const override { return true; }
    platform::TColor CurveColor() const override { return fields1d::StringCurveColor; }
    std::vector<platform::TToolItem> ToolLayout() override;
    void BuildEndGroups() override;
    void MakeDialogs() override;
    void SetStartConditions() override;
    fields1d::TBoundaryValues ReadBoundary() override;
    QDialog* ParametersDialog() override { return ParametersForm.get(); }
    void FillParametersForm() override { ParametersForm->Fill(M); }
    void ValueModeClick(int x) override;
    void ReleaseModeButtons() override;
};

}  // namespace calstring
