#pragma once
// The statistics windows: the set-up dialog (`RPeriodForm`), the probe
// lists window (`LocStatisticForm`), the statistics charts with their
// shown-statistics dialogs (`StatisticShowForm`, `StatisticParametersForm`),
// the manager (`StatisticManagerForm`) and the probe-marking window
// (`VisStatParForm`). They reach their host (the solver's or an editor's
// main window) only through IStatisticsHost. The checks and what a button
// writes are methods the tests call directly.
#include <QDialog>
#include <QRectF>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "solver/control/StatisticCharts.h"
#include "solver/control/StatisticLists.h"
#include "solver/control/StatisticsHost.h"
#include "solver/dialogs/SolverForms.h"
#include "solver/region/StatisticParameters.h"

class QCheckBox;
class QChart;
class QChartView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;

namespace solver {

class TRPeriodForm;

// The probe lists of quantity 1..5 (gas T, V, P, R, solid T) of a settings
// record, and back.
TStatisticLists ProbeListsOf(const StatisticParameters& s, int quantity);
void SetProbeLists(StatisticParameters& s, int quantity, const TStatisticLists& lists);

// ---------------------------------------------------------------- probe lists window

class TLocStatisticForm : public QDialog {
public:
    explicit TLocStatisticForm(IStatisticsHost& host, QWidget* parent = nullptr);
    // The set-up dialog whose LoadLSP the window's Ok calls.
    void SetRPeriodForm(TRPeriodForm* form) { RPeriodForm = form; }

    int NumberPoint() const { return NumPoint; }
    void SetNumberPoint(int n);
    int NumberVolume() const { return NumVolume; }
    void SetNumberVolume(int n);
    // Fills both tables from LSP.txt; a missing or damaged file gives a
    // message and leaves the tables.
    void LoadArrays();
    // Checks every cell (whole numbers, inside the host's grid when a
    // region is loaded) and writes LSP.txt; on a bad cell shows the message
    // and writes nothing.
    bool SaveArrays();

    void Button1Click();  // add a box
    void Button2Click();  // remove the last box
    void Button3Click();  // remove all boxes
    void Button4Click();  // add a point
    void Button5Click();
    void Button6Click();
    void Button9Click();  // "Вставить из буфера"
    void Button7Click();  // Ok: stays open on a bad cell
    void Button8Click() { reject(); }

    QGroupBox* GroupBox1;
    QTableWidget* StringGrid1;  // boxes
    QPushButton *Button1, *Button2, *Button3;
    QGroupBox* GroupBox2;
    QTableWidget* StringGrid2;  // points
    QPushButton *Button4, *Button5, *Button6;
    QPushButton* Button9;
    QPushButton *Button7, *Button8;

private:
    void SetCount(QTableWidget* grid, int& count, int n, const std::vector<const char*>& headers);
    IStatisticsHost& host_;
    TRPeriodForm* RPeriodForm = nullptr;
    int NumPoint = 0;
    int NumVolume = 0;
};

// ---------------------------------------------------------------- set-up dialog

class TRPeriodForm : public QDialog, public IRPeriodForm {
public:
    explicit TRPeriodForm(IStatisticsHost& host, QWidget* parent = nullptr);
    // The probe lists window its "..." buttons open (made after this one).
    void SetLocStatisticForm(TLocStatisticForm* form);

    // ---- IRPeriodForm
    void SetSolidChoicesEnabled(bool enabled) override;
    void SetTypeTask(std::uint8_t value) override;
    std::uint8_t TypeTask() const { return TpTsk; }
    void LoadStatisticParameters() override;
    QDialog* Dialog() override { return this; }

    void SaveStatisticParameters();
    void SaveLSP();
    // Reads LSP.txt into the lists of TypeReturnStatistic; a damaged file
    // gives a message and changes nothing.
    bool LoadLSP();
    // The controls into the settings; false (after the conversion error's
    // box) when a shown period is not a whole number.
    bool GetGasParameters();
    bool GetSolidParameters();

    void CheckBoxClick(QCheckBox* box);
    // "..." of quantity 1..5.
    void QuantityButtonClick(int quantity);
    // Ok: writes nothing and stays open when a period does not convert.
    void Button1Click();
    void Button2Click() { reject(); }

    // Quantities 1..4 the program offers; one not offered keeps its box and
    // "..." button hidden, its settings passed on from file to file.
    std::array<bool, 4> Offered{true, true, true, true};

    // The fields, as the settings file holds them.
    StatisticParameters Settings;
    int TypeReturnStatistic = 1;

    QGroupBox* GroupBox1;
    QLabel *Label3, *Label4, *Label5, *Label6, *Label7;
    QCheckBox *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8;
    QPushButton *Button3, *Button4, *Button5, *Button6, *Button7;
    QLineEdit *Edit3, *Edit4, *Edit5;
    QPushButton *Button1, *Button2;

private:
    QCheckBox* GasBox(int q) const;
    QPushButton* QuantityButton(int q) const;
    IStatisticsHost& host_;
    TLocStatisticForm* locForm_ = nullptr;
    std::uint8_t TpTsk = 1;
};

// ---------------------------------------------------------------- charts

class TStatisticShowForm;

class TStatisticParametersForm : public QDialog {
public:
    explicit TStatisticParametersForm(QWidget* parent = nullptr);
    TStatisticShowForm* ShowFormPointer = nullptr;

    void ApplyParameters();
    // The exports; each returns the written names (empty when nothing was
    // written: a thinning factor that does not convert shows the error box).
    std::vector<std::string> SaveMiddle();
    std::vector<std::string> SavePoints();
    std::vector<std::string> SaveVolumes();
    void SaveSTP();
    void SaveSTV();
    // Where the exports' list of names goes (the information window).
    std::function<void(const std::vector<std::string>&)> ShowSavedNames;

    QCheckBox *CheckBox1, *CheckBox4, *CheckBox5, *CheckBox6;
    QPushButton* Button3;
    QLineEdit* Edit1;
    QCheckBox* CheckBox2;
    QListWidget* CheckListBox1;
    QPushButton* Button4;
    QLineEdit* Edit2;
    QCheckBox* CheckBox3;
    QListWidget* CheckListBox2;
    QPushButton* Button5;
    QLineEdit* Edit3;
    QPushButton *Button1, *Button2;

    // The check list's ticks, in list order.
    static std::vector<bool> Ticks(const QListWidget* list);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The thinning factor of an edit; the conversion error's box otherwise.
    static std::optional<int> Factor(const QLineEdit* edit);
    void ShowNames(const std::vector<std::string>& names) const;
};

class TStatisticShowForm : public QWidget {
public:
    TStatisticShowForm(IStatisticsHost& host, TStatisticParametersForm& parametersForm, QWidget* parent = nullptr);

    bool FirstChart() const { return FstChart; }
    bool SecondChart() const { return ScndChart; }
    bool ThirdChart() const { return ThrdChart; }
    void SetFirstChart(bool v);
    void SetSecondChart(bool v);
    void SetThirdChart(bool v);

    void SetStatisticParameters(bool Middle, bool Volume, int NumPoints, int NumVolumes);
    void SetStatisticValues();
    void SetMiddleParameters(bool Middle, bool Min, bool Max);
    void SetChartSizes();
    // Reads STP.txt / STV.txt; a missing or damaged file gives a message
    // and changes nothing.
    void LoadLocalizationParameters();
    // The exports into the current folder; return the file names.
    std::vector<std::string> SaveMiddleStatistics(int CfRazr);
    std::string SavePointStatistic(int NumStatistic, int CfRazr);
    std::string SaveVolumeStatistic(int NumStatistic, int CfRazr);
    void SetMiddleValues();
    void SetPointValues();
    void SetVolumeValues();
    void ShowParametersForm();
    TStatisticParametersForm& ParametersForm() { return parametersForm_; }

    int TypeStatistic = 1;
    int IndexParametersForm = 0;
    bool MiddleVisible = true, MinVisible = true, MaxVisible = true;
    std::vector<bool> PointsVisible, VolumesVisible;  // entries 1..count
    bool VisibleArraysActive = false;
    bool ShowParametersActive = true;
    bool MiddleWriteStatistic = false, VolumeWriteStatistic = false;
    int NumPointWriteStatistic = 0, NumVolumeWriteStatistic = 0;
    int FirstNumPoints = 0, FirstNumVolumes = 0;
    static const std::array<platform::TColor, 20> ChartColors;

    QChartView *Chart1, *Chart2, *Chart3;
    std::array<QLineSeries*, 43> Series{};  // Series1..Series43 at 0..42
    // The layout last applied (for the legend strips).
    const std::array<TChartPlace, 3>& Layout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill(QLineSeries* series, int kind, int number);
    std::size_t SeriesIndex(const QLineSeries* series) const;
    void ClearSeries(std::size_t index);
    // Fits a chart's axes to the bounds of its series first..first+count-1.
    void FitChart(QChartView* view, std::size_t first, std::size_t count);
    std::string Export(int kind, int number, int CfRazr);
    IStatisticsHost& host_;
    TStatisticParametersForm& parametersForm_;
    bool FstChart = true, ScndChart = true, ThrdChart = true;
    std::array<TChartPlace, 3> layout_{};
    std::array<QRectF, 43> bounds_{};  // of each series' points
};

// ---------------------------------------------------------------- manager

class TStatisticManagerForm : public QWidget, public IStatisticManagerForm {
public:
    // `mainWindow`: where the windows are centred.
    TStatisticManagerForm(IStatisticsHost& host, QWidget* mainWindow, QWidget* parent = nullptr);
    ~TStatisticManagerForm() override;

    void SetStatisticGasT(bool Whole, bool Local, int Points, int Volumes) override;
    void SetStatisticGasV(bool Whole, bool Local, int Points, int Volumes) override;
    void SetStatisticGasP(bool Whole, bool Local, int Points, int Volumes) override;
    void SetStatisticGasR(bool Whole, bool Local, int Points, int Volumes) override;
    void SetStatisticSolidT(bool Whole, bool Local, int Points, int Volumes) override;
    void DetermPaintParameters() override;
    void DetermStatisticShowForms();
    void Refresh() override;
    QWidget* Window() override { return this; }
    // Button of quantity 1..5.
    void ButtonClick(int quantity);
    void Timer1Timer();

    // The window of quantity 1..5 (the first or a further one).
    TStatisticShowForm* ShowForm(int quantity) const;
    // The first window and the further ones made so far.
    TStatisticShowForm* StatisticShowForm() const { return first_.get(); }
    int NumberCreatedForms() const { return static_cast<int>(further_.size()); }
    TStatisticShowForm* FurtherForm(int index) const;
    const TStaggeredRefresh& RefreshState() const { return refresh_; }

    // Window captions of quantities 1..5; a variant replaces them.
    std::array<std::string, 5> Captions{"Статистика температуры", "Статистика скорости", "Статистика давления",
                                        "Статистика плотности", "Статистика твердотельной температуры"};
    // Where the exports' names are shown (the information window); none: not shown.
    std::function<void(const std::vector<std::string>&)> ShowSavedNames;

    std::array<TManagerQuantity, 5> Quantities{};
    // Quantities 1..5 the program offers; one not offered never gets a button.
    std::array<bool, 5> Offered{true, true, true, true, true};
    std::array<int, 5> ButtonIndexShowForm{};
    bool SetRefreshFocuse = true;

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    std::array<QPushButton*, 5> Buttons{};  // Button1..Button5
    QTimer* Timer1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<TStatisticParametersForm> firstDialog_;
    std::unique_ptr<TStatisticShowForm> first_;
    std::vector<std::unique_ptr<TStatisticParametersForm>> furtherDialogs_;
    std::vector<std::unique_ptr<TStatisticShowForm>> further_;
    IStatisticsHost& host_;
    QWidget* mainWindow_;
    TStaggeredRefresh refresh_;
};

// ---------------------------------------------------------------- probe marks

class TVisStatParForm : public QWidget, public IVisStatParForm {
public:
    explicit TVisStatParForm(IStatisticsHost& host, QWidget* parent = nullptr);
    void SetQuantityEnabled(int TypeStatistic, bool enabled) override;
    QWidget* Window() override { return this; }
    void ButtonClick(int quantity);

    std::array<QPushButton*, 5> Buttons{};
    QCheckBox* CheckBox1;  // "Точечные"
    QCheckBox* CheckBox2;  // "Объемные"

private:
    IStatisticsHost& host_;
};

}  // namespace solver
