#pragma once
// The run's settings dialogs: field averaging (`OveragingForm`), the
// periodic auto-save (`AutoSaveForm`) and the auto-load at the next start
// (`AutoLoadForm`). Each hands what "Ok" confirms to its host.
#include <QDialog>
#include <functional>
#include <optional>

#include "solver/control/AutoSaveEditor.h"
#include "solver/control/SettingsHost.h"
#include "solver/dialogs/SolverForms.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace solver {

inline constexpr const char* kOveragingPeriodWrong =
    "Неправильно задан период осреднения: нужно целое число шагов не меньше 1";

class TOveragingForm : public QDialog, public IModalForm {
public:
    explicit TOveragingForm(ISettingsHost& host, QWidget* parent = nullptr);
    QDialog* Dialog() override { return this; }

    // "Ok": a period of at least one whole step switches averaging on and
    // clears the region's sums; another text gives its message, changes
    // nothing and the dialog stays open.
    void Button1Click();

    QGroupBox* GroupBox1;
    QCheckBox* CheckBox1;  // "Скорость"
    QCheckBox* CheckBox2;  // "Температура"
    QCheckBox* CheckBox3;  // "Давление"
    QCheckBox* CheckBox4;  // "Плотность"
    QCheckBox* CheckBox5;  // "Твердотельная температура"
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    ISettingsHost& host_;
};

class TAutoSaveForm : public QDialog, public IAutoSaveForm {
public:
    explicit TAutoSaveForm(ISettingsHost& host, QWidget* parent = nullptr);
    QDialog* Dialog() override { return this; }

    void LoadAutoSaveParameters() override;
    void SetTask2D(bool value) override;
    bool Task2D() const { return Task2D_; }

    // The axis whose list the grid shows: 8 X, 9 Y, 10 Z.
    int TypeDrawSection() const { return editor_.TypeDrawSection(); }
    void SetTypeDrawSection(int value);
    // The drop-down changed: the grid's texts kept, the chosen axis shown.
    void ComboBox1Change();
    void Button3Click();  // "Добавить"
    void Button4Click();  // "Удалить"
    void Button5Click();  // "Очистить"
    // "Ok": the settings checked, written and read back by the window; a
    // refused period or section gives its message, nothing is written and
    // the dialog stays open.
    void Button1Click();
    // The switches enable their groups.
    void ApplyEnabling();

    std::string StartPath;
    QCheckBox* CheckBox[13] = {};  // CheckBox1..CheckBox12
    QLineEdit* Edit1;              // run copy period
    QLineEdit* Edit2;              // files period
    QLineEdit* Edit3;              // files stem
    QLineEdit* Edit4;              // sections period
    QLineEdit* Edit5;              // fields stem
    QLineEdit* Edit6;              // sections stem
    QLineEdit* Edit9;              // fields period
    QLabel* Label[9] = {};         // Label1..Label8
    QFrame* Panel6;
    QComboBox* ComboBox1;
    QTableWidget* StringGrid1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FieldsToControls();
    void ControlsToFields();
    void GridToRows();
    void ShowRows();

    ISettingsHost& host_;
    TAutoSaveEditor editor_;
    bool Task2D_ = false;
    bool filling_ = false;
};

class TAutoLoadForm : public QDialog, public IAutoLoadForm {
public:
    explicit TAutoLoadForm(ISettingsHost& host, QWidget* parent = nullptr);
    QDialog* Dialog() override { return this; }

    void SetAutoLoad(bool AutoLoading, const std::string& ALF_FileName) override;
    void CheckBox1Click();
    // "Обзор...": the calculation files of the window's task type; a
    // cancelled choice keeps the name shown.
    void Button1Click();
    // "Ok": the switch and the name as typed go to the window, which
    // writes its settings file.
    void Button2Click();

    // The file chooser (an open dialog; tests put in their own): the
    // filter, the answer or nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& filter)> ChooseFile;
    // The open dialog's filter in force ("Файлы *.lpd|*.lpd").
    std::string Filter = "Файлы *.lpd|*.lpd";

    QFrame* Panel1;
    QCheckBox* CheckBox1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

private:
    ISettingsHost& host_;
};

}  // namespace solver
