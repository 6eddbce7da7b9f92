#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace platform {
class UpDown;
}

namespace clipvue {

// The playback parameters: frame rate and thinning. The main window fills
// it with SetParameters, shows it modally and, when ActPar is set, takes the
// confirmed values from its fields.
class TParametersForm : public QDialog {
public:
    explicit TParametersForm(QWidget* parent = nullptr);

    // The values confirmed by "Ok", as typed.
    int NumbSecondKadrs = 0;
    bool RazrKdr = false;
    int RazrPerKdr = 0;
    // The dialog was confirmed.
    bool ActPar = false;

    void SetParameters(int framesPerSecond, int thinningPeriod, bool thinning);
    // Reads the fields; a text that is not an integer raises ConvertError.
    void ReturnParameters();

    // "Ok": the fields are read, then the dialog closes confirmed; a field
    // that does not convert raises and the dialog stays open.
    void Button1Click();
    // "Отмена".
    void Button2Click();
    // The check box enables the thinning period.
    void CheckBox1Click();

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLineEdit* Edit1;
    platform::UpDown* UpDown1;
    QGroupBox* GroupBox2;
    QCheckBox* CheckBox1;
    QLabel* Label2;
    QLineEdit* Edit2;
    platform::UpDown* UpDown2;
    QPushButton* Button1;
    QPushButton* Button2;
};

}  // namespace clipvue
