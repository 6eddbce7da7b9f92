#pragma once
// The editor's own small dialogs: the calculation constants, the time-step
// calculator of the region dialog, the text drawing settings and the model
// description window. Each writes its result into its own public fields;
// the calling command reads them after the dialog has closed.
#include <QDialog>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "editor/control/EditorWindowRules.h"
#include "platform/Extended.h"
#include "platform/qt/ChoiceControls.h"
#include "platform/qt/WindowKit.h"

class QCheckBox;
class QFrame;
class QComboBox;
class QToolButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace platform {
class StatusBar;
}

namespace editor {

// "Константы": dx and dt of the region; the solid-body steps only for the
// coupled tasks. "Установить" checks dx and dt by the new-region dialog's
// rules (and the solid steps above zero): a wrong one is named and the
// dialog stays open; else it sets `Determed`, `dx` and `dt` and closes. The
// flag is cleared whenever the dialog is shown, so a dialog closed
// otherwise never counts as confirmed.
class TApproximationConstForm : public QDialog {
public:
    explicit TApproximationConstForm(QWidget* parent = nullptr);
    void SetTypeTask(int TypeTask);
    // "Установить"; false when a field was refused.
    bool Button1Click();
    bool Determed = false;
    Extended dx = 0, dt = 0;
    TCreateRegionRules Rules;
    bool Spatial = false;  // the region is a volume

    QGroupBox* GroupBox1;
    QLineEdit* Edit1;  // dx
    QLineEdit* Edit4;  // dt
    QGroupBox* GroupBox2;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    // The solid cells in one heat conduction cell, along X, Y and Z; coupled
    // tasks only.
    QFrame* Panel1;
    QLabel* Label9;
    QLineEdit* Edit9;
    QLineEdit* Edit10;
    QLineEdit* Edit11;
    QPushButton* Button1;  // "Установить"

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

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

namespace editor {

// "Замена типа": the type to replace and the type to put. The button sets
// `ConditionActive` and closes; the flag is cleared whenever the dialog is
// shown, so a dialog closed otherwise reports nothing chosen.
class TTpCellForm2 : public QDialog {
public:
    explicit TTpCellForm2(QWidget* parent = nullptr);
    // The lists offer these names (the selection operations' cell types).
    void SetTypeNames(const std::vector<std::string>& names);
    // The type to replace from `from`, the new type from `to`.
    void SetTypeNames(const std::vector<std::string>& from, const std::vector<std::string>& to);
    bool ConditionActive = false;

    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QPushButton* Button1;  // "Заменить тип ячеек"

protected:
    void showEvent(QShowEvent* event) override;
};

// What the window of cells without condition asks of the main window.
class INullConditionHost {
public:
    virtual ~INullConditionHost() = default;
    virtual void SetTypeNBCondition(std::uint8_t value) = 0;
    virtual void DrawPicture(bool NewPicture) = 0;
    virtual void KeyDownAnalisys(int Key) = 0;
};

// "Тип ячеек", beside the main window (not modal): which cells the picture
// of cells without condition shows, all or those of one type.
class TTypeNullBoundConditionForm : public QDialog {
public:
    explicit TTypeNullBoundConditionForm(INullConditionHost& host, QWidget* parent = nullptr);
    void SetParameters(int TypeTask, int TypeNBCondition);

    platform::TRadioGroup* RadioGroup1;  // "Показывать НУ или ГУ"
    platform::TRadioGroup* RadioGroup2;  // "Типы ячеек"

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitHeight();
    void ShowChoice();
    void TypeChosen();
    INullConditionHost& host_;
};

// The additional tool palette (not modal): two tool bars, a picture with
// its status bar, and the depth and interval fields. Thirteen buttons of the
// first bar act as one group, each recording the tool code it stands for in
// the palette's own `TypeMouse`, which stays in the palette; the other
// buttons offer no command and are shown disabled.
class TAdditionalEditForm : public QDialog {
public:
    explicit TAdditionalEditForm(QWidget* parent = nullptr);
    int TypeMouse() const { return typeMouse_; }
    // The button of that number (1, 3 .. 23, 25).
    QToolButton* Button(int number) const;

    platform::TToolPanel* ToolBar1;
    platform::TToolPanel* ToolBar2;
    QFrame* Panel1;  // the picture's panel
    platform::TPaintBox* PaintBox1;
    platform::StatusBar* StatusBar1;
    QFrame* Panel2;    // "Глубина"
    QLineEdit* Edit1;  // the depth
    QFrame* Panel3;    // "с" ... "по"
    QLineEdit* Edit2;
    QLineEdit* Edit3;

private:
    int typeMouse_ = 0;
    platform::TCommandTable commands_;
    std::map<std::string, QWidget*> built_;
};

}  // namespace editor
