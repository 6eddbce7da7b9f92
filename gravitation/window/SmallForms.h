#pragma once
// The small windows of the many-body programs: the drawing period, the
// start panel, the collision log, the reference body choice and the palette
// bounds. What their buttons decide lives in methods that tests call.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Extended.h"
#include "platform/HelpList.h"
#include "platform/qt/WindowKit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class UpDown;
}

namespace gravitation {

// "Параметры воспроизведения": frames per second and thinning of a replay.
class TParPlayerForm : public QDialog {
public:
    explicit TParPlayerForm(QWidget* parent = nullptr);
    QLineEdit *Edit1, *Edit2;
    platform::UpDown *UpDown1, *UpDown2;
    QCheckBox* CheckBox1;
    QLabel* Label2;
    QPushButton *Button1, *Button2;
    int NumbSecondKadrs = 25;
    bool RazrKdr = false;
    int RazrPerKdr = 1;
    bool ActPar = false;
    void SetParameters(int ksecond, int kperiod, bool razr);
    // "Ok": both numbers checked before either is taken; false after a
    // message when one is no whole number of at least 1.
    bool ReturnParameters();
};

// "Период отрисовки".
class TParametersForm : public QDialog {
public:
    explicit TParametersForm(QWidget* parent = nullptr);
    QLineEdit* Edit1;
    QPushButton *BitBtn1, *BitBtn2, *Button1, *Button2;
    // Receives an accepted period.
    std::function<void(int)> OnOk;
    // The buttons' logic: false (after a message) when Edit1 holds no period.
    bool Faster();
    bool Slower();
    bool Ok();
    static int FasterPeriod(int n) { return n <= 50 ? n + 10 : n + 50; }
    static int SlowerPeriod(int n) {
        const int r = n <= 50 ? n - 10 : n - 50;
        return r <= 0 ? 10 : r;
    }
    // The period in Edit1, or nothing after a message.
    std::optional<int> Period();
};

// "Выбор тела для неинерциальной системы отсчета".
class TChoiseNonInertialCoordForm : public QDialog {
public:
    explicit TChoiseNonInertialCoordForm(QWidget* parent = nullptr);
    QComboBox* ComboBox1;
    QPushButton *Button1, *Button2;
    int ResultingNumberPlanet = 0;
    // Whether the last showing ended with a valid choice.
    bool Chosen = false;
    void SetParameters(const std::vector<std::string>& names);
    // "Ok": false (after "Планета не выбрана") without a selection.
    bool GetParameters();
};

// The palette bounds.
class TSetPalitraForm : public QDialog {
public:
    explicit TSetPalitraForm(QWidget* parent = nullptr);
    QLineEdit *Edit1, *Edit2;
    QPushButton *Button1, *Button2;
    bool sucs = false;
    // Both bounds, checked together; nothing after a message when either is
    // not a number or they are equal.
    std::optional<std::pair<Extended, Extended>> Bounds() const;
};

// "Статистика столкновений".
class TStatisticForm : public QWidget {
public:
    explicit TStatisticForm(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1;
    void AddLine(const std::string& line);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// "Для начала работы": the presets, the file opening and two help links.
class TOperatioForm : public QWidget {
public:
    // Preset captions in the panel's order.
    TOperatioForm(const std::vector<std::string>& presets, QWidget* parent = nullptr);
    std::filesystem::path StartPath;
    platform::TClickLabel* Label1;
    platform::TClickLabel* Label3;
    std::vector<platform::TClickLabel*> PresetLabels;  // Label5 .. Label13
    platform::TClickLabel *Label18, *Label19;
    std::vector<QLabel*> HintLines;
    QLabel* Image1;
    std::function<void()> OnOpen;
    std::function<void(int)> OnPreset;  // 0-based
    std::function<void(int)> OnHelpLine;
    void ShowStartHint();
};

// The help link list: line k of the file, or nothing after a message.
std::optional<std::string> HelpListLine(const std::filesystem::path& file, int k);
// Writes the default list when there is none.
using platform::EnsureHelpList;

}  // namespace gravitation
