#pragma once
// The new-region dialog "Создание расчетной области": the region's
// geometry, its sizes in cells or metres, the steps and the kind of its
// border. Its "Ok" checks the fields and has the hosting main window build
// the region; the dialog stays open while a field is wrong.
#include <QDialog>
#include <functional>

#include "editor/control/EditorWindowRules.h"
#include "platform/qt/ChoiceControls.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace editor {

// What the dialog asks of the window that builds the region.
class ICreateRegionHost {
public:
    virtual ~ICreateRegionHost() = default;
    // Builds the region and resets the view; false when the window refused
    // (the region then stays as it was).
    virtual bool CreateRegion(int X, int Y, int Z, int TypeRegion, int TypeCell, int TypeDimTask, Extended dx1,
                              Extended dy1, Extended dz1, Extended dt1) = 0;
    // Selects item `index` of the window's cell-type list.
    virtual void SelectCellTypeItem(int index) = 0;
};

class TCreateForm : public QDialog {
public:
    explicit TCreateForm(ICreateRegionHost& host, QWidget* parent = nullptr);

    // 1 gas dynamics: only then is a region built.
    int TypeTask = 1;

    // "Ok": reads and checks the fields, then builds the region and closes.
    void SetRegionParameters();
    // The rows and units the geometry and the sizing choice show.
    void Arrange();
    // The per-axis step buttons (0 X, 1 Y, 2 Z) and the time-step button
    // ask the value prompt and the time-step dialog through these.
    std::function<std::optional<int>(const QString& axisLabel)> AskCellCount;
    std::function<std::optional<std::string>(Extended dx)> AskTimeStep;
    void StepButtonClick(int axis);
    void TimeStepButtonClick();

    platform::TRadioGroup* RadioGroup2;  // "Тип геометрии"
    platform::TRadioGroup* RadioGroup3;  // "Способ задания размеров"
    QGroupBox* GroupBox1;                // the sizes
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QLabel* Label4;
    QLineEdit* Edit4;
    QLabel* Label13;
    QLabel* Label7;
    QLineEdit* Edit7;
    QLabel* Label16;
    QPushButton* BitBtn4;
    QGroupBox* RadioGroup1;  // "Тип области"
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLabel* Label8;
    QComboBox* ComboBox1;
    QPushButton* Button1;  // "Ok"
    QPushButton* Button2;  // "Отмена"

    // The boundary types and the time-step check of the region check; the
    // gas editors' by default. The constants dialog checks by them too.
    virtual TCreateRegionRules RegionRules() const { return {}; }
    // The picture a new region must be seen whole in (its pixels and the
    // scales a new region is shown at), set by the window before it shows
    // the dialog; none: no bound.
    int PictureWidth = 0, PictureHeight = 0;
    std::vector<Extended> PictureScales;

protected:
    void showEvent(QShowEvent* event) override;
    // The edit or list of a field a refusal names.
    QWidget* RegionField(TRegionField field) const;
    // The boundary "Расчетная с границами" starts with.
    virtual QString DefaultBoundary() const;

private:
    ICreateRegionHost& host_;
};

}  // namespace editor
