#pragma once
// The heat rod's window: the string's window with the rod's end groups (four
// kinds, temperature or flux and the transfer coefficient), modes 1 and 3,
// its parameters dialog of seven entries and its start panel of four tasks.
#include <QDialog>
#include <QWidget>

#include "fields1d/model/RodModel.h"
#include "fields1d/window/FieldForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace calrod {

using fields1d::TRodModel;

class TParametersForm : public QDialog {
public:
    explicit TParametersForm(QWidget* parent = nullptr);
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QGroupBox* GroupBox1;
    QRadioButton *RadioButton1, *RadioButton2;
    QPushButton *Button2, *Button3;
    TRodModel* Model = nullptr;
    void Fill(const TRodModel& m);
    bool Button2Click();
};

class TForm1;

// "В начале работы": what the rod starts with and four prepared tasks.
class TOperationForm : public QWidget {
public:
    explicit TOperationForm(TForm1& main, QWidget* parent = nullptr);
    std::vector<platform::TClickLabel*> Tasks;

private:
    TForm1& main_;
};

class TForm1 : public fields1d::TFieldForm {
public:
    explicit TForm1(QWidget* parent = nullptr);
    TRodModel M;
    std::unique_ptr<TParametersForm> ParametersForm;
    std::unique_ptr<TOperationForm> OperationForm;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;

    void ComboBox1Change();
    void ComboBox2Change();
    // SetOperation_Task1 .. 4.
    void SetOperationTask(int task);

protected:
    QString CaptionBase() const override { return QStringLiteral("Quorvane  Тепловой стержень"); }
    bool SymmetricSurface() const override { return false; }
    platform::TColor CurveColor() const override { return fields1d::RodCurveColor; }
    std::vector<platform::TToolItem> ToolLayout() override;
    void BuildEndGroups() override;
    void MakeDialogs() override;
    void SetStartConditions() override;
    fields1d::TBoundaryValues ReadBoundary() override;
    QDialog* ParametersDialog() override { return ParametersForm.get(); }
    void FillParametersForm() override { ParametersForm->Fill(M); }
    void ShowEndKind(int end, int item);
};

}  // namespace calrod
