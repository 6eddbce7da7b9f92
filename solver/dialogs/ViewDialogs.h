#pragma once
// The picture's two tool windows: the chooser of the velocity projection or
// component (`ProectionForm`) and the cell scanner (`ScanerForm`). Neither
// is modal; both pass every key on to their host's KeyDownAnalisys, so the
// main window's function keys work while they have the focus.
#include <QDialog>
#include <string>
#include <vector>

#include "solver/control/ViewHost.h"
#include "solver/dialogs/SolverForms.h"

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QRadioButton;

namespace solver {

class TProectionForm : public QDialog, public IProectionForm {
public:
    explicit TProectionForm(IViewHost& host, QWidget* parent = nullptr);

    void HideForm() override { hide(); }
    void ShowForPlaneXY(int left, int top) override;

    // The click of radio button n (1..6), also when chosen by code: draw
    // type, projection or component, scalar settings, a new picture, the
    // graph parameter, the graphs that follow it.
    void RadioButtonClick(int n);
    // "Модуль компоненты": the following graphs only.
    void CheckBox1Click();
    // Chooses button n as a user's click does.
    void SelectButton(int n);

    QGroupBox* GroupBox1;            // "Проекции на плоскость"
    QGroupBox* GroupBox2;            // "Компоненты по осям"
    QRadioButton* RadioButton[7]{};  // 1..6
    QCheckBox* CheckBox1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IViewHost& host_;
};

class TScanerForm : public QDialog, public IScanerForm {
public:
    // `lines`: the memo's line count (16 in the gas solver).
    explicit TScanerForm(IViewHost& host, int lines = 16, QWidget* parent = nullptr);

    std::vector<std::string> Lines() const override { return lines_; }
    void SetLines(const std::vector<std::string>& lines) override;
    bool Shown() const override { return isVisible(); }
    void ShowAt(int left, int top) override;
    void FocusForm() override;

    QPlainTextEdit* Memo1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IViewHost& host_;
    std::vector<std::string> lines_;
};

}  // namespace solver
