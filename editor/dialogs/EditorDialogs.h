#pragma once
// The editor's own small dialogs: the calculation constants, the time-step
// calculator of the region dialog, the text drawing settings and the model
// description window. Each writes its result into its own public fields;
// the calling command reads them after the dialog has closed.
#include <QDialog>
#include <string>

#include "platform/Extended.h"
#include "platform/qt/ChoiceControls.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace editor {

// "Константы": dx and dt of the region; the solid-body steps only for the
// coupled tasks. "Установить" sets `Determed` and closes; the flag is
// cleared whenever the dialog is shown, so a dialog closed otherwise never
// counts as confirmed.
class TApproximationConstForm : public QDialog {
public:
    explicit TApproximationConstForm(QWidget* parent = nullptr);
    void SetTypeTask(int TypeTask);
    bool Determed = false;

    QGroupBox* GroupBox1;
    QLineEdit* Edit1;  // dx
    QLineEdit* Edit4;  // dt
    QGroupBox* GroupBox2;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QPushButton* Button1;  // "Установить"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CentreButton();
};

// "Определение шага по времени": dt = dx / 100000 for subsonic flow,
// dx / 10000 for the second item.
class TCreateTimeStepForm : public QDialog {
public:
    explicit TCreateTimeStepForm(QWidget* parent = nullptr);
    void SetParameter(Extended x);
    // dt as its field shows it.
    std::string TimeStepText() const;
    Extended dt() const { return dt_; }

    platform::TRadioGroup* RadioGroup1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* Button1;  // "Ok"
    QPushButton* Button2;  // "Отмена"

private:
    void Recompute();
    Extended dx_ = 0, dt_ = 0;
};

// "Параметры отрисовки текста": whether the coordinates are written beside
// the cursor lines and the sizes beside a shape being drawn.
class TVremenParOtrisovForm : public QDialog {
public:
    explicit TVremenParOtrisovForm(QWidget* parent = nullptr);
    void SetParameters(bool DrawCoordinates, bool DrawSizes);
    bool DrawCoord = false;
    bool DrawS = false;

    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QPushButton* Button1;  // "Ok"
    QPushButton* Button2;  // "Отмена"
};

// The model description: its pages, one picture each, in a scroll box.
class TDiscriptionModelForm : public QDialog {
public:
    // `pages`: the pictures' files, top to bottom.
    explicit TDiscriptionModelForm(const std::vector<std::string>& pages, QWidget* parent = nullptr);
    QScrollArea* ScrollBox1;
    std::vector<QLabel*> Images;
};

}  // namespace editor
