#pragma once
// The editor's condition, probe, selection and pattern dialogs: the short
// condition dialog (thermal walls, openings, porous cells), the library
// save choices, the condition-editing dialog, the statistics buffer, the
// selection operations and the fill patterns with their preview. Each
// reaches the window only through the small host it is given.
#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/control/ConditionCommands.h"
#include "editor/control/FillPatterns.h"
#include "editor/control/StatisticBuffer.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace platform {
class UpDown;
}

namespace editor {

// ---------------------------------------------------------------- short condition dialog

// "Граничные условия" for kinds 5 (thermal wall: T and its alfa), 8
// (opening: P and T) and 9 (porosity: Cf).
class TShortCondForm : public QDialog {
public:
    explicit TShortCondForm(IShortConditionHost& host, QWidget* parent = nullptr);

    std::uint8_t TypeFullCondition() const { return TpFlCond; }
    void SetTypeFullCondition(std::uint8_t kind);
    bool DifferAlfa() const { return DifAlf; }
    void SetDifferAlfa(bool value);
    int NumberNames() const { return NumCondNames; }
    void SetNumberNames(int n);
    void SetConditionNames();
    std::vector<std::string> Names;
    std::vector<int> NumberConditions;

    // "Установить условие": applies and closes; after a message the dialog
    // stays open with its values.
    void Button1Click();
    // The apply step; false after a message. A variant replaces it.
    virtual bool ApplyCondition();

    QLabel* Label1;
    QLineEdit* Edit1;
    QComboBox* ComboBox2;
    QLabel* Label3;
    QLineEdit* Edit4;
    QComboBox* ComboBox3;
    QGroupBox* GroupBox3;  // "Коэф теплоотдачи"
    QCheckBox* CheckBox1;  // "Фиксированный"
    QLabel* Label2;        // "Alfa"
    QLineEdit* Edit3;
    QGroupBox* GroupBox1;  // "Задаваемое имя"
    QLineEdit* Edit2;
    QGroupBox* GroupBox2;  // "Выбрать по имени"
    QComboBox* ComboBox1;
    QPushButton* Button1;

protected:
    IShortConditionHost& Host() const { return host_; }
    // Shows the rows of the kind; a variant without the coefficient group
    // hides it.
    virtual void Arrange();
    // The condition of the name typed or chosen, set for the kind with its
    // number; the message when no offered name is equal (the last equal one
    // wins). False after the message.
    bool ApplyNamedCondition(const std::string& name);
    // A temperature in the unit of the box (ComboBox2 for Edit1, ComboBox3
    // for Edit4) in kelvin; a unit that is none of the box's or a kelvin
    // value not above zero refuses its field.
    Extended ShortKelvin(const QComboBox* unit, Extended value) const;

private:
    IShortConditionHost& host_;
    int NumCondNames = 0;
    std::uint8_t TpFlCond = 5;
    bool DifAlf = false;
};

// ---------------------------------------------------------------- library save choices

// "Сохраняемые ГУ": the eight boxes of the library file's header.
class TSaveNameBoundCondForm : public QDialog {
public:
    explicit TSaveNameBoundCondForm(QWidget* parent = nullptr);
    // "Simple", "Hard" and "Container" are offered, and ticked, only for the
    // kinds that have names; the other boxes keep their state.
    void Prepare(bool simpleNames, bool inletNames, bool thermalWallNames);
    std::array<bool, 8> Flags() const;
    // Set by "Ok", cleared whenever the dialog is shown.
    bool Confirmed = false;

    QGroupBox* GroupBox1;
    std::array<QCheckBox*, 8> CheckBoxes{};  // CheckBox1 .. CheckBox8
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* event) override;
};

// ---------------------------------------------------------------- condition editing

// "Изменение ГУ": the values of one named condition edited in place.
class TChangeBoundCondForm : public QDialog {
public:
    // `region` gives the window's region at the time of use; `redraw` draws
    // every section anew.
    TChangeBoundCondForm(std::function<TRegionBase&()> region, std::function<void()> redraw,
                         QWidget* parent = nullptr);
    void InitialParameters();
    // The kind list's and the name list's changes.
    void KindChosen();
    void NameChosen();
    // "Установить": every row checked first; a bad row names itself and
    // changes nothing, as does a name that is none of the list's.
    void ApplyConditionValues();
    // The chosen condition's values into the value column.
    void ShowConditionValues();

    static constexpr std::uint8_t kNoKind = 255;
    std::uint8_t TypeCellBoundary = kNoKind;
    int CurrentNumberCondition = -1;  // -1: none chosen
    std::vector<int> NumberConditionMassive;  // from 1

    QComboBox* ComboBox1;  // "Тип ячеек"
    QComboBox* ComboBox2;  // "Имя ГУ"
    QTableWidget* StringGrid1;
    QPushButton* Button1;

private:
    void ShowConditionRows();
    std::function<TRegionBase&()> region_;
    std::function<void()> redraw_;
};

// ---------------------------------------------------------------- statistics buffer

// "Буфер статистики": probe cells and boxes picked on the section, beside
// the main window (not modal).
class TBufferStatisticForm : public QDialog {
public:
    explicit TBufferStatisticForm(QWidget* parent = nullptr);
    void AddPointStatistic(int x, int y, int z);
    void AddVolumeStatistic(int x1, int y1, int z1, int x2, int y2, int z2);
    // LSP.txt in the current folder; false after the message.
    bool WriteStatisticFromBuffer();
    int NumberPoint() const { return buffer_.NumberPoint(); }
    int NumberVolume() const { return buffer_.NumberVolume(); }
    const TStatisticBuffer& Buffer() const { return buffer_; }

    void Button1Click();  // remove a box
    void Button2Click();  // remove all boxes
    void Button3Click();  // remove a point
    void Button4Click();  // remove all points

    QRadioButton* RadioButton1;  // "Добавление"
    QRadioButton* RadioButton2;  // "Замена"
    QLabel* Label1;              // "Позиция"
    QLineEdit* Edit1;
    QGroupBox* GroupBox1;  // "Объемно локализованные"
    QTableWidget* StringGrid1;
    QPushButton* Button1;
    QPushButton* Button2;
    QGroupBox* GroupBox2;  // "Точечные"
    QTableWidget* StringGrid2;
    QPushButton* Button3;
    QPushButton* Button4;

private:
    // The position typed, or nothing after the message.
    std::optional<int> Position();
    void Show();
    TStatisticBuffer buffer_;
};

// ---------------------------------------------------------------- selection operations

class ISelectionOperationsHost {
public:
    virtual ~ISelectionOperationsHost() = default;
    virtual void EditChoiseRectangleBoundaryOperation(int x1, int x2, int y1, int y2, bool OnlyMarked) = 0;
    virtual void EditChoiseRectangleConditions(int x, int y, int x1, int x2, int y1, int y2, bool OnlyMarked) = 0;
    virtual void EditChoiseRectangleFixCellsType(int x1, int x2, int y1, int y2) = 0;
    virtual void SetChoiseRectangleMarkBoundaries(int x1, int x2, int y1, int y2) = 0;
    virtual void DrawPicture(bool NewPicture) = 0;
};

// "Операции": six operations on the stored rectangle; each closes the dialog.
class TParametersChoiseRectangleForm : public QDialog {
public:
    explicit TParametersChoiseRectangleForm(ISelectionOperationsHost& host, QWidget* parent = nullptr);
    int x = 0, y = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::array<QPushButton*, 6> Buttons{};  // Button1 .. Button6
    void ButtonClick(int n);

private:
    ISelectionOperationsHost& host_;
};

// ---------------------------------------------------------------- fill patterns

// "Способ заливки": the pattern, its numbers and a preview of it.
class TZalivkaForm : public QDialog {
public:
    // `fill` paints the chosen pattern into the rectangle (xl, yl, x2, y2).
    using TFill = std::function<void(TFillPattern, int, int, int, int, const TPatternParameters&)>;
    explicit TZalivkaForm(TFill fill, QWidget* parent = nullptr);

    int DrawCellX1 = 0, DrawCellX2 = 0, DrawCellY1 = 0, DrawCellY2 = 0;

    void PatternChosen();
    void DrawInitialPicture();
    // The preview of the chosen pattern on the frame 1 .. 100; numbers that
    // do not convert or periods below 1 leave it blank.
    void DrawZalivka();
    // "Ok": the numbers checked (a bad one named, the dialog stays open),
    // the pattern painted, closed.
    void Button1Click();
    const QImage& Preview() const { return preview_; }

    QLabel* Label1;
    QComboBox* ComboBox1;
    std::array<QLabel*, 4> Labels{};  // Label2 .. Label5
    std::array<QLineEdit*, 4> Edits{};
    std::array<platform::UpDown*, 4> UpDowns{};
    QWidget* PaintBox1;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    // The four numbers, or nothing (with the message when `tell`).
    std::optional<TPatternParameters> Parameters(bool tell) const;
    TFill fill_;
    QImage preview_;
};

}  // namespace editor
