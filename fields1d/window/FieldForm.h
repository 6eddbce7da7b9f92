#pragma once
// The main window both programs share: tool bar, the picture of the field,
// two end-condition groups, the mouse modes, start/pause/stop, the history
// and probe windows. The string and the rod derive from it and give their
// texts, their end controls and their dialogs. Made in two steps
// (construct, `Initialise`) so that a variant takes part in start-up.
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "common/qt/PointGrafic2.h"
#include "fields1d/model/FieldModel.h"
#include "fields1d/render/FieldPicture.h"
#include "fields1d/window/Dialogs.h"
#include "fields1d/window/Grafic3dForm.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/WindowKit.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace fields1d {

class TFieldForm : public QWidget, public TRunHost {
public:
    explicit TFieldForm(TFieldModel& model, QWidget* parent = nullptr);
    ~TFieldForm() override;
    void Initialise();

    TFieldModel& Model() { return *model_; }
    TPictureGeometry G;
    bool FirstPaint = true;

    platform::TToolPanel* ToolBar1 = nullptr;
    platform::TPaintBox* PaintBox1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    std::map<std::string, QWidget*> Built;
    platform::TCommandTable Commands;
    QWidget* Tool(const std::string& name) const;

    // Dialogs and windows, made at start-up, shown on demand.
    std::unique_ptr<TFormGU> FormGU1, FormGU2;
    std::unique_ptr<THistoryForm> HistoryForm;
    std::unique_ptr<TDrawPeriodForm> DrawPeriodForm;
    std::unique_ptr<TDistributionForm> DistributionForm;
    std::unique_ptr<TDrawColorHistoryForm> DrawColorHistoryForm;
    std::unique_ptr<TGrafic3dForm> Grafic3dForm;
    std::unique_ptr<common::TPointGraficForm2> PointGraficForm2;
    std::unique_ptr<platform::TAboutProgramForm> AboutProgramForm;

    // How a modal dialog is shown; tests replace it.
    std::function<int(QDialog*)> ExecDialog;

    // Mouse modes: 0 none, 1 interval, 2 sine pluck, 3 probe, 4 triangle.
    int CursorType = 0;
    int MouseDownPhase = 0;
    int MDx1 = 0, Mdx2 = 0;
    Extended LeftValue = 0, RightValue = 0;

    // Commands.
    void StartCalculation();
    void PauseCalculation() { model_->Action = false; }
    void StopCalculation();
    void ShowWholeRange();
    void ChooseIntervalMode();
    void ChooseProbeMode();
    void ShowParameters();
    void ShowDrawPeriod();
    void HistorySettings();
    void ShowHistoryWindow(bool colourMap);
    void ShowAbout();
    void CancelMouseMode();
    void SetDistribution1(Extended value);
    void SetDistribution2(Extended value);

    // Mouse on the picture (paint-box pixels).
    void PaintBoxMouseDown(int x);
    void PaintBoxMouseMove(int x);

    void SetSizes();
    void DrawPicture();
    // The fraction of the plot width at pixel x.
    Extended Fraction(int x) const;

    // The run loop's host.
    void DrawStep() override;
    void HistoryStep() override;
    void ServeMessages() override;

protected:
    // Variant texts and parts.
    virtual QString CaptionBase() const = 0;
    // The history surface's scale is symmetric for the string.
    virtual bool SymmetricSurface() const = 0;
    virtual platform::TColor CurveColor() const = 0;
    virtual std::vector<platform::TToolItem> ToolLayout() = 0;
    virtual void BuildEndGroups() = 0;
    virtual void MakeDialogs() = 0;
    virtual void SetStartConditions() = 0;
    // The end conditions and history settings the controls hold (raises the
    // conversion error).
    virtual TBoundaryValues ReadBoundary() = 0;
    virtual QDialog* ParametersDialog() = 0;
    virtual void FillParametersForm() = 0;
    // Modes 2 and 4 (the string's); the rod has none.
    virtual void ValueModeClick(int x) {}
    virtual void ReleaseModeButtons();
    void SetToolDown(const std::string& name, bool down);
    void SetCaptionTime();
    int Exec(QDialog* d);
    void RunGuarded(const std::function<void()>& f);
    bool AllocateHistoryFromDialog();
    void PlaceBeside(QWidget* w, int down);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    TFieldModel* model_;
    bool ready_ = false;
    bool closing_ = false;
};

}  // namespace fields1d
