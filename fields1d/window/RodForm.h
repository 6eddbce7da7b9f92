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

namespace calrod {

using fields1d::TRodModel;

// "Параметры": length, the heat values, the count or the step, the time step.
class TParametersForm : public fields1d::TParametersForm {
public:
    explicit TParametersForm(QWidget* parent = nullptr);
    QLabel *Label3, *Label4, *Label5;
    QLineEdit *Edit3, *Edit4, *Edit5;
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

    // SetOperation_Task1 .. 4.
    void SetOperationTask(int task);

protected:
    void BuildEndGroups() override;
    void ShowEndKind(int end, int item) override;
    void MakeDialogs() override;
    void SetStartConditions() override;
    void ReadEndKind(int end, fields1d::TEndValues& e) override;
    fields1d::TParametersForm* Parameters() override { return ParametersForm.get(); }
};

}  // namespace calrod
