#pragma once
// The display settings dialogs of the section picture: the scalar dialog
// (`ScalarForm`), the isoline style dialog (`IsolineParForm`) and the
// vector dialog (`VectorForm`). They see the window that shows them only as
// an IDisplaySettingsHost and each other only through the interfaces of
// SolverForms.h, so a solver's main window and an editor's window host the
// same three. Their fields are the settings records of DisplaySettings.h;
// the settings files are their only lasting store.
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/Color.h"
#include "platform/Extended.h"
#include "solver/control/DisplaySettings.h"
#include "solver/control/DisplaySettingsHost.h"
#include "solver/dialogs/SolverForms.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class TColorBox;
class TRadioGroup;
class UpDown;
}  // namespace platform

namespace solver {

// The texts a dialog last put into its number edits: an edit whose text is
// still the one shown gives back the stored value exactly, not the value of
// its (possibly cut) text.
class TShownNumbers {
public:
    void Show(QLineEdit* edit, const std::string& text);
    Extended Real(const QLineEdit* edit, Extended stored) const;
    // A whole number of 32 bits; platform::ConvertError otherwise.
    static int Integer(const QLineEdit* edit);

private:
    std::map<const QLineEdit*, QString> shown_;
};

// Palette codes 63..69 of a palette radio group (items 0..3) and its shade
// list ("синий", "голубой", "зеленый", "красный").
void SelectPalette(platform::TRadioGroup* group, QComboBox* shades, int code);
// The code chosen; "другие оттенки" with no shade, or no item, keeps `previous`.
int ChosenPalette(const platform::TRadioGroup* group, const QComboBox* shades, int previous);

// ---------------------------------------------------------------- isolines

class TIsolineParForm : public QDialog, public IIsolineParForm {
public:
    explicit TIsolineParForm(QWidget* parent = nullptr);
    QDialog* Dialog() override { return this; }
    void SetStyle(const TIsolineStyle& style, bool MinMaxValueEditing) override;
    TIsolineStyle Style() const override;

    void ParametersToStr();
    // Reads the controls into the fields; a range text that does not convert
    // raises platform::ConvertError and changes no field.
    void StrToParameters();
    void Button1Click();  // "Ok"
    void Button2Click();  // "Отмена"
    // "Способ определения цвета" and every paint.
    void ApplyVisibility();

    std::uint8_t IsolineTol = 0;
    int TypeSetIsolineColor = 0;
    platform::TColor IsolineColor = 0;
    int TypeIsolinePalitra = 0;
    Extended IsolinePalitra_MinValue = 0;
    Extended IsolinePalitra_MaxValue = 0;
    bool MinMaxValueEditing = false;

    platform::TRadioGroup* RadioGroup1;  // "Толщина"
    platform::TRadioGroup* RadioGroup2;  // "Способ определения цвета"
    QGroupBox* GroupBox1;                // "Постоянный цвет"
    platform::TColorBox* ColorBox1;
    platform::TRadioGroup* RadioGroup4;  // "Тип цветовой палитры"
    QComboBox* ComboBox1;                // shades
    QGroupBox* GroupBox2;                // "Интервал цветовой шкалы палитры"
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    TShownNumbers shown_;
};

// ---------------------------------------------------------------- scalar

// Field names of the Part as they sit in `Fields`: DrawType is
// TypeOtrisovki, Step is Scale_Step, AddPole and AddVector are
// AdditionalPole and AdditionalVector, the per-unit triples StepCelciy ...
// MaxValueATM are Scale[unit], the overlay copies AddTemperatureStepKelvin
// ... are AddScale[unit], the overlay arrows VectorFrequency, VectorScale,
// VectorMinValue and Vector_... are AddVector, the overlay isoline styles
// AddTemperature_... are AddIsoline[number].
class TScalarForm : public QDialog, public IScalarForm, public IOverlayVectorTarget {
public:
    explicit TScalarForm(IDisplaySettingsHost& host, QWidget* parent = nullptr);
    // The other two display dialogs, made after this one.
    void SetSubForms(IIsolineParForm* isolines, IVectorForm* vectors);

    // ---- IScalarForm
    QDialog* Dialog() override { return this; }
    void SetPathToProgramFiles(const std::string& path) override { PathToProgramFiles = path; }
    void SetTypeDrawTemperature(std::uint8_t unit) override { TypeDrawTemperature = unit; }
    void SetTypeDrawPressure(std::uint8_t unit) override { TypeDrawPressure = unit; }
    // Reads the settings of quantity DType (2, 3, 4, 6, 7, 25; others read
    // nothing) and fills the controls. A bad file raises and changes nothing.
    void SetParameters(int DType) override;
    // SetParameters, then pushes the settings and the overlay arrows into
    // the host; draws nothing.
    void GetParameters(int DType) override;

    // ---- IOverlayVectorTarget: keeps the overlay arrows, passes them on.
    void SetDrawVectorParameters(int Frq, int Frq_X, int Frq_Y, int Vect_TSFrequency, int Vect_Type_DrwVelValue,
                                 int Vect_T_SColor, int Vect_TCol, int Vect_VarCol, int Vect_TPal, Extended Scl,
                                 Extended MnValue, std::uint8_t Vect_Tol, std::uint8_t Vect_DlStrel,
                                 platform::TColor Vect_Col) override;
    void SetDrawVectorMinMaxParameters(const TVariablePairs& pairs) override;

    void FieldsToControls();
    // Reads the controls into the fields. A text that does not convert, a
    // step of 0 or less or a minimum above the maximum raises
    // platform::ConvertError and changes no field.
    void ControlsToFields();

    void Button1Click();  // "Ok": check, write the files, push, draw, close
    void Button2Click();  // "Отмена"
    void BitBtn4Click();  // "Параметры изолиний"
    // The style button of overlay row 0..9 (dialog order).
    void OverlayStyleClick(int row);
    void Button4Click();  // "Параметры"
    void Button3Click();  // individual palette on / off
    void RadioGroup2Click();
    void CheckBox5Click();

    // How sub-dialogs are shown modally; tests drive them without a loop.
    std::function<void(QDialog&)> ShowModal = [](QDialog& d) { d.exec(); };

    // ---- Fields
    int DataType = 0;
    TDrawSettings Fields;
    std::string StartPath;
    std::uint8_t TypeDrawTemperature = 0;
    std::uint8_t TypeDrawPressure = 0;
    std::string PathToProgramFiles;

    // ---- Controls
    QPushButton* Button1;
    QPushButton* Button2;
    QTabWidget* PageControl1;
    QRadioButton* RadioButton1;  // "Изообласти"
    QRadioButton* RadioButton2;  // "Изолинии"
    QGroupBox* GroupBox1;        // "Интервал значений"
    QLabel* Label1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    platform::TRadioGroup* RadioGroup2;  // "Задание шага шкалы", hidden
    QPushButton* BitBtn4;                // "Параметры изолиний"
    QCheckBox* CheckBox5;                // "Накладывать дополнительную информацию"
    QLabel* LabelParameter;              // "Параметр"
    QLabel* LabelStep;                   // "Шаг"
    // The overlay rows in dialog order: CheckBox1..4, 7..12; Edit4..7,
    // 11..16; BitBtn3, 5..13.
    struct TOverlayRow {
        int number;  // overlay number 1..10
        QCheckBox* check;
        QLineEdit* edit;
        QPushButton* style;
    };
    std::array<TOverlayRow, kOverlayCount> Rows{};
    QCheckBox* CheckBox13;               // "Модуль компоненты скорости"
    QCheckBox* CheckBox6;                // "Скорость"
    QPushButton* Button4;                // "Параметры"
    platform::TRadioGroup* RadioGroup3;  // "Цвет изолиний и векторов", hidden
    QPushButton* Button3;                // "Задать индивидуальную палитру"
    QLabel* StaticText1;
    platform::TRadioGroup* RadioGroup4;  // "Тип цветовой палитры"
    QComboBox* ComboBox1;                // shades

private:
    void PushSettings();
    void ShowStepMode(bool fillEdit);
    void ApplyPalettePage();
    void EditStyle(TIsolineStyle& style, bool MinMaxValueEditing);

    IDisplaySettingsHost& host_;
    IIsolineParForm* isolines_ = nullptr;
    IVectorForm* vectors_ = nullptr;
    TShownNumbers shown_;
};

// ---------------------------------------------------------------- vectors

class TVectorForm : public QDialog, public IVectorForm {
public:
    explicit TVectorForm(IDisplaySettingsHost& host, QWidget* parent = nullptr);
    // Where the overlay arrows go (TypeVectors 2): the scalar dialog.
    void SetOverlayTarget(IOverlayVectorTarget* target) { overlay_ = target; }

    QDialog* Dialog() override { return this; }
    void SetPathToProgramFiles(const std::string& path) override { PathToProgramFiles = path; }
    void SetTypeVectors(int type) override { TypeVectors = type; }
    // Reads the target's file (1 VectorParameters.txt, 2
    // AddVectorParameters.txt, others nothing) and fills the controls; a bad
    // file raises and changes nothing.
    void SetParameters() override;
    void GetParameters() override;

    // The variants replace these two (the heat solver's arrows).
    virtual void FieldsToControls();
    // A text that does not convert, a spacing below 1 or an arrow-head length
    // outside 0..255 raises platform::ConvertError; Button1Click then puts
    // the fields back as they were.
    virtual void ControlsToFields();

    void Button1Click();  // "Ok"
    void Button2Click();  // "Отмена"
    void RadioGroup5Click();
    void RadioGroup2Click();
    void ComboBox1Select();
    // The page "Дополнительные" and the palette page, as on every paint.
    void ApplyVisibility();

    int TypeVectors = 0;
    TVectorSettings Fields;
    std::string StartPath;
    std::string PathToProgramFiles;

    QPushButton* Button1;
    QPushButton* Button2;
    QTabWidget* PageControl1;
    QLineEdit* Edit1;
    QLabel* LabelX;
    QLabel* LabelY;
    QLineEdit* Edit4;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    platform::TRadioGroup* RadioGroup5;  // "Способ задания частоты"
    platform::TRadioGroup* RadioGroup1;  // "Толщина векторов"
    QLineEdit* Edit7;
    platform::UpDown* UpDown1;
    platform::TRadioGroup* RadioGroup2;  // "Способ отображения величины скорости"
    platform::TRadioGroup* RadioGroup3;  // "Способ задания цвет векторов"
    platform::TRadioGroup* RadioGroup4;  // "Цвет"
    platform::TColorBox* ColorBox1;
    QGroupBox* GroupBox3;  // "Переменная, по которой определяется цвет"
    QComboBox* ComboBox1;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    platform::TRadioGroup* RadioGroup6;  // "Тип цветовой палитры"
    QComboBox* ComboBox2;

protected:
    TShownNumbers& Shown() { return shown_; }
    void ShowVariableRange(int code);
    // The range pair (1..13) kept for list entry `code` (index + 1); 0 for
    // none. The variants list other quantities over the same pairs.
    virtual int VariableSlot(int code) const { return code; }

private:
    void Push();

    IDisplaySettingsHost& host_;
    IOverlayVectorTarget* overlay_ = nullptr;
    TShownNumbers shown_;
};

}  // namespace solver
