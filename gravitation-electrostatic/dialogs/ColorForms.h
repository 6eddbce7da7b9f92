#pragma once
// The two colour dialogs of the electrostatic views: the colour of the
// field-strength arrows and the background. One instance of each serves the
// main window and every additional view; the callers' steps (refusal in
// same-length mode, filling, showing, taking the choice) live in the two
// Choose functions so that both kinds of view share them.
#include <QDialog>
#include <functional>

#include "gravitation-electrostatic/model/FieldMaps.h"
#include "platform/Color.h"

class QGroupBox;
class QPushButton;

namespace platform {
class TColorBox;
class TRadioGroup;
}  // namespace platform

namespace electrostatic {

// "Выбор цвета векторов".
class TChoiseVectorColorForm : public QDialog {
public:
    explicit TChoiseVectorColorForm(QWidget* parent = nullptr);

    platform::TRadioGroup *RadioGroup2, *RadioGroup1;
    QGroupBox* GroupBox1;
    platform::TColorBox* ColorBox1;
    QPushButton *Button1, *Button2;
    // Set once the dialog was closed with "Ok".
    bool ChangeParameters = false;

    void SetParameters(bool fx, int tcl);
    // Hands the choice back only after "Ok"; cl changes only for "Другой ".
    void GetParameters(bool& fx, int& tcl, TColor& cl) const;
    void RadioGroup1Click();
    void RadioGroup2Click();
    void Button1Click();
    void Button2Click();
};

// "Выбор цвета фона"; it has no cancel button, only the close box.
class TChoiseBackColorForm : public QDialog {
public:
    explicit TChoiseBackColorForm(QWidget* parent = nullptr);

    platform::TRadioGroup* RadioGroup1;
    QPushButton* Button1;
    bool ChangeColor = false;

    void SetParameters(int tbc);
    void GetParameters(bool& ChangePar, int& tbc) const;
    void Button1Click();
};

// Shows a dialog modally (tests answer in place of the user).
using TExecDialog = std::function<void(QDialog*)>;

// The message of the arrow-colour command in same-length mode.
inline constexpr const char* kSameLengthRefusal = "Параметры векторов в режиме \"Одинаковая длина\" не меняются";

// The arrow-colour command of a view: refused with a message in same-length
// mode, else the dialog filled from the settings, shown, and its choice
// taken. False when refused. Nothing is redrawn.
bool ChooseVectorColors(TChoiseVectorColorForm& form, TFieldMapSettings& settings, const TExecDialog& exec);

// The background command of a view: TypeBackColor and BackColor change only
// when the dialog was closed with "Ok". Nothing is redrawn.
void ChooseBackColor(TChoiseBackColorForm& form, int& TypeBackColor, TColor& BackColor, const TExecDialog& exec);

}  // namespace electrostatic
