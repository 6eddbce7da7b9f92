#pragma once
// The bounds dialog "Параметры графика" of the time plot windows.
#include <QDialog>

#include "platform/Extended.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mechanics {

// A window whose bounds the dialog sets.
class TGraphBoundsTarget {
public:
    virtual ~TGraphBoundsTarget() = default;
    virtual void SetGraphParameters(Extended ymn, Extended ymx, Extended fixt, bool autoy, bool ftinterv) = 0;
};

class TGraphParametersForm : public QDialog {
public:
    explicit TGraphParametersForm(QWidget* parent = nullptr);

    // The window being edited.
    TGraphBoundsTarget* FormHandle = nullptr;

    QGroupBox* GroupBox1;
    QCheckBox* CheckBox1;
    QLineEdit* Edit1;
    QLabel* Label1;
    QLineEdit* Edit2;
    QLabel* Label2;
    QGroupBox* GroupBox2;
    QCheckBox* CheckBox2;
    QLineEdit* Edit3;
    QLabel* Label3;
    QPushButton* Button1;
    QPushButton* Button2;

    void SetParameters(Extended ymn, Extended ymx, Extended fixt, bool autoy, bool ftinterv);
    // "Ok": all three fields must convert and a fixed window must be longer
    // than 0, else the error box shows why and nothing is applied; the
    // dialog closes in every case.
    void Button1Click();
    void Button2Click() { reject(); }
    void CheckBox1Click();
    void CheckBox2Click();
};

}  // namespace mechanics
