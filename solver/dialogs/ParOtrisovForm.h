#pragma once
// The drawing settings that concern every picture (`ParOtrisovForm`,
// "Параметры отрисовки"): scale units, the colour scale and its first
// setting, the common palette, the caption's path, walls and empty cells.
// It keeps nothing but its controls; "Ok" pushes them into its hosts.
#include <QDialog>
#include <cstdint>

#include "platform/qt/ChoiceControls.h"
#include "solver/control/DisplaySettingsHost.h"
#include "solver/control/ViewHost.h"
#include "solver/dialogs/SolverForms.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

namespace solver {

class TParOtrisovForm : public QDialog, public IParOtrisovForm {
public:
    // `view`: units and caption; `display`: palette, walls and texts.
    TParOtrisovForm(IViewHost& view, IDisplaySettingsHost& display, QWidget* parent = nullptr);

    QDialog* Dialog() override { return this; }
    void SetParameters(std::uint8_t TypeDrawTemperature, std::uint8_t TypeDrawPressure) override;
    void SetParameters2(bool GridLns, bool CurCordLines, bool PathRegNm) override;
    void SetParameters3(bool DrawScale, int AutoScale, int TypeScalePalitra) override;

    // "Ok": the three steps in order, then closes.
    void Button1Click();
    // The palette code of the palette choice; the code the dialog was filled
    // with when the choice names none.
    int PaletteCode() const;

    // The steps of "Ok"; an editor replaces ApplyScaleUnits.
    virtual void ApplyScaleUnits();
    virtual void ApplyCaptionPath();
    virtual void ApplyDrawingOptions();

    QPushButton* Button1;  // "Ok"
    QPushButton* Button2;  // "Отмена"
    QTabWidget* PageControl1;
    platform::TRadioGroup* RadioGroup1;  // temperature unit
    platform::TRadioGroup* RadioGroup2;  // pressure unit
    QGroupBox* GroupBox1;                // "Отрисовка сечения"
    QCheckBox* CheckBox4;                // "Показывать шкалу"
    platform::TRadioGroup* RadioGroup3;  // first scale setting
    platform::TRadioGroup* RadioGroup4;  // palette
    QComboBox* ComboBox1;                // shades
    QCheckBox* CheckBox3;                // the caption's path
    QGroupBox* GroupBox2;                // "Вывод текстовых параметров", hidden
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    platform::TRadioGroup* RadioGroup5;  // thermal walls
    platform::TRadioGroup* RadioGroup6;  // solid wall colour
    QGroupBox* GroupBox4;                // "Цвет", shown with "Другой"
    platform::TColorBox* ColorBox1;
    platform::TRadioGroup* RadioGroup7;  // empty cells

protected:
    IViewHost& View() const { return view_; }
    IDisplaySettingsHost& Display() const { return display_; }

private:
    IViewHost& view_;
    IDisplaySettingsHost& display_;
    int filledPalette_ = 63;
};

}  // namespace solver
