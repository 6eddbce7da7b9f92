#pragma once
// The probe histogram (a bar chart, one bar per listed probe) and the two
// probe dialogs: the phase graph's axes and the probe graphs' periods and
// line width.
#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/qt/PointGrafic.h"
#include "platform/Extended.h"

class QChart;
class QChartView;
class QBarSeries;
class QBarSet;
class QBarCategoryAxis;
class QValueAxis;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QPushButton;

namespace solver {

// One bar: its label and height.
struct THistogramBar {
    std::string Label;
    Extended Value = 0;
};

class TPointHistogramForm : public QWidget {
public:
    explicit TPointHistogramForm(QWidget* parent = nullptr);
    // The bars of a refill; shown at most once per screen refresh.
    void SetBars(std::vector<THistogramBar> bars);
    // Shows waiting bars now.
    void FlushRedraw() { throttle_.Flush(); }
    // What the chart shows.
    std::vector<THistogramBar> ShownBars() const;
    QChartView* Chart1 = nullptr;
    QBarSeries* Series1 = nullptr;

private:
    void ShowBars();
    std::vector<THistogramBar> bars_;
    QBarCategoryAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    common::TRedrawThrottle throttle_;
};

// The axes dialog "Оси": the phase graph's two quantities.
class TParametersPhaseGraficForm : public QDialog {
public:
    explicit TParametersPhaseGraficForm(QWidget* parent = nullptr);
    // Codes of the confirmed choice; 0 before the first confirmation.
    int TypeParX = 0;
    int TypeParY = 0;
    // "Установить": takes the two choices and closes confirmed.
    void Button1Click();
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QPushButton* Button1;
};
// Code of a combo box item: pressure, temperature, density, speed.
int PhaseItemCode(int item);

// "Параметры контрольных графиков": periods and line width.
class TPointGraficParametersForm : public QDialog {
public:
    explicit TPointGraficParametersForm(QWidget* parent = nullptr);
    // The main window's SetPointGraficParameters.
    std::function<void(int, int, int)> OnApply;
    // Fills the controls from the current settings.
    void Fill(int pointPeriod, int volumePeriod, int width);
    // "Ok": applies and closes when the fields are good; otherwise the
    // error is shown, nothing changes and the dialog stays open.
    void Button1Click();
    bool ApplyParameters();
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QRadioButton* Single;
    QRadioButton* Double;
    QPushButton* Button1;
    QPushButton* Button2;
};

}  // namespace solver
