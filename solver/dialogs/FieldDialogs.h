#pragma once
// The two small dialogs of the field files: which quantities a saved field
// or section holds (`SaveFieldForm`), and the shift in cells of a field
// file loaded into a region it does not fit unshifted (`FieldDvigForm`).
#include <QDialog>

#include "solver/control/FieldFilesHost.h"
#include "solver/dialogs/SolverForms.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace solver {

class TSaveFieldForm : public QDialog, public ISaveFieldForm {
public:
    // `host`: the window whose SaveField or SaveSection "Сохранить" calls.
    explicit TSaveFieldForm(IFieldFilesHost& host, QWidget* parent = nullptr);
    QDialog* Dialog() override { return this; }
    void SetTypeSaving(int value) override { TypeSaving = value; }

    // "Сохранить": 45 saves a field, 46 a section, with the ticked
    // quantities (temperature, velocity, pressure, density); then closes.
    void Button1Click();

    int TypeSaving = 0;
    QGroupBox* GroupBox1;
    QCheckBox* CheckBox1;  // "Скорость"
    QCheckBox* CheckBox2;  // "Температура"
    QCheckBox* CheckBox3;  // "Давление"
    QCheckBox* CheckBox4;  // "Плотность"
    QPushButton* Button1;
    QPushButton* Button2;

private:
    IFieldFilesHost& host_;
};

class TFieldDvigForm : public QDialog, public IFieldDvigForm {
public:
    explicit TFieldDvigForm(QWidget* parent = nullptr);
    void GetSdvig(int& x, int& y, int& z) override;

    // "Сдвинуть": the three shifts as whole numbers, then closes; a text
    // that is not one raises platform::ConvertError and the dialog stays
    // open with all three shifts at 0.
    void Button1Click();

    int x_dvig = 0, y_dvig = 0, z_dvig = 0;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* Button1;
};

}  // namespace solver
