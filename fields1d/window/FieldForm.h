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

// What the two programs' windows differ in as data.
struct TFieldVariant {
    QString Caption;
    // The history surface's scale is symmetric for the string.
    bool SymmetricSurface = false;
    platform::TColor CurveColor = 0;
    QString DrawPeriodHint;
    platform::TGlyph ProbeGlyph;
    // The history dialog's period and the start-up model's.
    int HistoryPeriod = 500;
    QString DistributionCaption, DistributionType, DistributionValue;
    std::vector<std::string> About;
};

class TFieldForm : public QWidget, public TRunHost {
public:
    TFieldForm(TFieldModel& model, TFieldVariant variant, QWidget* parent = nullptr);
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
    // The least size of the history map's tile: every node of the grid.
    QSize HistoryMapLeast() const;
    void ShowAbout();
    void CancelMouseMode();
    void SetDistribution1(Extended value);
    void SetDistribution2(Extended value);
    void ComboBox1Change();
    void ComboBox2Change();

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
    // Copies the history into the 3-D window and draws it.
    void DrawHistorySurface();
    void ServeMessages() override;

protected:
    QString CaptionBase() const { return variant_.Caption; }
    static platform::TToolItem ToolItem(const char* name, const QString& hint, platform::TGlyph glyph,
                                        std::function<void()> handler);
    // The shared bar; the variant's profile buttons follow ToolButton3.
    virtual std::vector<platform::TToolItem> ToolLayout();
    virtual std::vector<platform::TToolItem> ProfileTools() { return {}; }
    // The variant builds both end groups (`MakeEndGroup` and its own
    // controls); the frame connects them.
    virtual void BuildEndGroups() = 0;
    // End 1 (left) or 2 (right): GroupBox, ComboBox and Button of that end.
    QGroupBox* MakeEndGroup(int end, int height, const QStringList& kinds, const QRect& combo, const QPoint& button);
    // Both end groups `width` wide when they are narrower, side by side,
    // the window wide enough for them.
    void WidenEndGroups(int width);
    // The controls an end shows for kind item `item` of its combo box.
    virtual void ShowEndKind(int end, int item) = 0;
    // The variant's own dialogs and start panel (the shared ones exist).
    virtual void MakeDialogs() = 0;
    // The start-up model from the history settings of `StartHistory`.
    virtual void SetStartConditions();
    virtual THistoryValues StartHistory();
    // The kind and values of one end's controls (raises the conversion error).
    virtual void ReadEndKind(int end, TEndValues& e) = 0;
    // The end conditions and history settings the controls hold (raises the
    // conversion error).
    TBoundaryValues ReadBoundary();
    virtual TParametersForm* Parameters() = 0;
    // Modes 2 and 4 (the string's); the rod has none.
    virtual void ValueModeClick(int x) {}
    virtual void ReleaseModeButtons();
    void SetToolDown(const std::string& name, bool down);
    // Mouse mode `type` with its button held down.
    void EnterMouseMode(int type, const std::string& button);
    void SetCaptionTime();
    int Exec(QDialog* d);
    void RunGuarded(const std::function<void()>& f);
    bool AllocateHistoryFromDialog();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // An end's "Периодичность" dialog beside its group.
    void ShowEndLaw(int end);

    TFieldModel* model_;
    const TFieldVariant variant_;
    bool ready_ = false;
    bool closing_ = false;
};

}  // namespace fields1d
