#pragma once
// The chain program's dialogs and its start panel. Each is made once at
// start-up and keeps its texts between openings; what "Ok" does is a
// method the window and the tests call. A text that does not convert raises
// the conversion error before anything changes; a refused value gets a
// message; in both cases the dialog stays open.
#include <QDialog>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "mechanics/oscivel-chain/model/ChainModel.h"
#include "platform/qt/WindowKit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace platform {
class TColorBox;
class TRadioGroup;
}  // namespace platform

namespace chain {

// Law of motion of a wall or of one element.
class TColebElementForm : public QDialog {
public:
    explicit TColebElementForm(TChainModel& model, QWidget* parent = nullptr);
    int TypeCondition = 1;  // 1 left wall, 2 right wall, 3 one element
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    QCheckBox *CheckBox1, *CheckBox2;
    platform::TRadioGroup* RadioGroup1;
    QPushButton *Button1, *Button2;
    // Called after an element's law is applied (the window redraws).
    std::function<void()> OnApplied;

    void ViewLeftBound();
    void ViewRightBound();
    void ViewElement();
    void CheckBox1Click();
    void CheckBox2Click();
    void RadioGroup1Click();
    // "Ok": true when applied (the dialog then closes).
    bool GetParameters();

private:
    void ViewBound(bool left);
    void ShowLaw(bool shown);
    TChainModel& m_;
};

// "Основные параметры колебательной системы".
class TInitialParametersForm : public QDialog {
public:
    explicit TInitialParametersForm(TChainModel& model, QWidget* parent = nullptr);
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    QPushButton *Button1, *Button2;
    bool Button1Click();

private:
    TChainModel& m_;
};

// Masses or stiffnesses of a range, or the range of a group energy plot.
class TElementMassForm : public QDialog {
public:
    explicit TElementMassForm(TChainModel& model, QWidget* parent = nullptr);
    int TypeOperation = 1;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit *Edit1, *Edit2, *Edit3;
    platform::TColorBox* ColorBox1;
    QPushButton *Button1, *Button2;
    // Opens a group plot: (e1, e2, kind 4 or 5), or the three-curve one.
    std::function<void(int, int, int)> AddGroupGraficForm;
    std::function<void(int, int)> AddGroupThreeGraficForm;
    std::function<void()> OnApplied;
    // Caption and controls of mode 1 .. 5.
    void SetMode(int mode);
    bool Button1Click();

private:
    TChainModel& m_;
};

// "Номер элемента".
class TNumberElementForm : public QDialog {
public:
    explicit TNumberElementForm(QWidget* parent = nullptr);
    bool sucs = false;
    // Set by the caller before it shows the dialog: the refusal of a typed
    // number, if any. A refused number keeps the dialog open for mending.
    std::function<std::optional<std::string>(int)> Refusal;
    // The number "Ok" accepted.
    int Number() const;
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton *Button1, *Button2;
};

// "Период отрисовки" with the two speed buttons.
class TParametersForm : public QDialog {
public:
    explicit TParametersForm(TChainModel& model, QWidget* parent = nullptr);
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton *BitBtn1, *BitBtn2, *Button1, *Button2;
    void Fill();
    void BitBtn1Click();  // "Ускорить движение"
    void BitBtn2Click();  // "Замедлить движение"
    bool Button1Click();

private:
    TChainModel& m_;
};

// "Задание смещения элементов".
class TSetSmechOfElementsForm : public QDialog {
public:
    explicit TSetSmechOfElementsForm(TChainModel& model, QWidget* parent = nullptr);
    platform::TRadioGroup *RadioGroup1, *RadioGroup2;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QSlider* TrackBar1;
    QPushButton *Button1, *Button2;
    // The random numbers 0 .. 199 of a random displacement (tests fix them).
    std::function<int()> Random200;
    void RadioGroup1Click();
    void RadioGroup2Click();
    void TrackBar1Change();
    bool GetParameters();

private:
    TChainModel& m_;
};

// The start panel "Для начала работы".
class TOperationForm : public QWidget {
public:
    explicit TOperationForm(TChainModel& model, QWidget* parent = nullptr);
    std::filesystem::path StartPath;
    std::vector<platform::TClickLabel*> TaskLabels1, TaskLabels2, HelpLabels;
    void SetTaskSinglePulse();
    void SetTaskContinuousWave();
    // Opens line n (1 or 2) of the help list.
    void OpenHelpLine(int n);
    std::filesystem::path HelpListFile() const;
    // Its texts rewrap to a narrower width: the height they then take.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TChainModel& m_;
    // Its labels top to bottom: where each starts across, the room above
    // it and its size unwrapped.
    struct TFlowItem {
        QLabel* Label;
        int X;
        int Gap;
        QSize Natural;
        QString Text;
        // The first line of its paragraph: given less than a line's room,
        // it shows the paragraph's lines flowed together, the others none.
        bool Leads = true;
        QString Paragraph;
    };
    std::vector<TFlowItem> flow_;
    // Where each item goes at a width: hidden ones follow a paragraph that flows.
    struct TPlaced {
        QRect Rect;
        bool Flowed = false;
        bool Hidden = false;
    };
    // The first item of the tasks: given the width of two columns (over
    // its main window's picture), the tasks stand beside the description.
    std::size_t tasks_ = 0;
    int naturalWidth_ = 415;
    std::vector<TPlaced> Flow(int width) const;
    static int Bottom(const std::vector<TPlaced>& placed);
    // Items [first, last) one under another from the top, `width` wide from `x`.
    std::vector<TPlaced> Column(std::size_t first, std::size_t last, int x, int width) const;
};

}  // namespace chain
