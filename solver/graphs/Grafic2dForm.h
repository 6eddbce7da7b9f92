#pragma once
// The line-graph window: one quantity sampled cell by cell along a line of
// a section, drawn as a curve with up to 100 frozen curves; its tool bar
// pins the graph, opens graphs of other quantities, freezes, unifies scales
// and saves the picture. The dialog of the periodic adding of frozen curves
// belongs to it.
#include <QDialog>
#include <QWidget>

#include <map>
#include <string>

#include "platform/qt/WindowKit.h"
#include "solver/control/GraphSlots.h"
#include "solver/graphs/Grafic2dChart.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace platform {
class FileDialog;
}

namespace solver {

class TGraphWindows;
class TGraphQuantitySource;
class TGrafic2dForm;

// "Параметры автоматического добавления".
class TParAddGraficsToGrafic2dForm : public QDialog {
public:
    explicit TParAddGraficsToGrafic2dForm(QWidget* parent = nullptr);
    TGrafic2dForm* Handle = nullptr;

    QTabWidget* PageControl1 = nullptr;
    QRadioButton* RadioGroup1[3]{};
    QRadioButton* RadioGroup2[2]{};
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QComboBox* ComboBox1 = nullptr;

    void RadioGroup1Click();
    void RadioGroup2Click();
    // Checks every field, then sets the window's adding; a field that does
    // not convert or a count below 1 is reported and nothing changes.
    bool Button1Click();
};

class TGrafic2dForm : public QWidget, public IGraficWindow {
public:
    TGrafic2dForm(TGraphWindows& owner, const TGraphQuantitySource& source, QWidget* parent = nullptr);
    ~TGrafic2dForm() override;

    TGrafic2dChart Chart;
    int NumberForm = 0;
    std::string BaseCaption;
    int LengthGeneralName = 0;
    bool ReplaceParameter = false;
    bool AutoAddingGrafics = false;
    int PeriodAddingGrafics = 0;
    Extended TimePeriodAddingGrafics = 0;

    platform::TPaintBox* PaintBox1 = nullptr;
    platform::TToolPanel* ToolBar1 = nullptr;
    platform::FileDialog* SaveDialog1 = nullptr;
    QToolButton* Button(const std::string& name) const;

    // ---- IGraficWindow
    void SetNumberForm(int n) override { NumberForm = n; }
    std::string CaptionText() const override;
    void SetCaptionText(const std::string& caption) override;
    void SetLengthGeneralName(int n) override { LengthGeneralName = n; }
    void SetNewRepeated() override { Chart.SetNewRepeated(); }
    void SetPole(int x1, int y1, int x2, int y2, int CurrentSection, int SectionNum, int TypePar) override;
    void ChangeSectionInCaption(int sect, int sectnum) override;
    void ShowGraph(bool anew) override;
    Extended MaxValue() const override { return Chart.MaxValue; }
    Extended MinValue() const override { return Chart.MinValue; }
    void SetScale(Extended maxValue, Extended minValue) override { Chart.SetScale(maxValue, minValue); }
    void FocusGraph() override;

    void DrawPicture(bool NewLegend);
    void AddToScalarPole() { Chart.AddToScalarPole(); }
    // After calculation step NumberStep with time step dt: a frozen curve
    // when the periodic adding is due.
    void AccumulateStep(int NumberStep, Extended dt);

    // Tool bar commands.
    void QuantityButton(int code);
    void Freeze();
    void RestoreEvolution();
    // Saves the bitmap; ".bmp" is added when missing. False with a message
    // when the file cannot be written (an existing file is then kept).
    bool SavePicture(const std::string& fileName);
    void TogglePeriodicAdding();
    // Syncs the pin buttons with the slot.
    void ShowPins();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolBar();
    void TogglePin(TGraficPin pin);
    void FitBitmap();

    TGraphWindows& owner_;
    const TGraphQuantitySource& source_;
    platform::TCommandTable commands_;
    std::map<std::string, QWidget*> built_;
};

}  // namespace solver
