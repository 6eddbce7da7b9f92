#pragma once
// The frame of the timer-driven mechanics programs: a main window whose
// model advances a fixed number of sub-steps per tick of a 40 ms timer,
// start, pause and stop, a parameter panel where every field has its apply
// button, check boxes, one tool button per plot window, the running time in
// the caption, the about box and the start-up picture window. A program
// gives its Qt-free model, its tables, its picture and its layout.
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mechanics/model/GraphParameters.h"
#include "mechanics/model/ParameterCheck.h"
#include "mechanics/window/PhaseGrafic.h"
#include "mechanics/window/TimePlot.h"
#include "platform/Color.h"
#include "platform/qt/WindowKit.h"

class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace platform {
class TAboutProgramForm;
class TCanvas;
}  // namespace platform

namespace mechanics {

// One parameter field of the panel with its label and apply button.
struct TParameterField {
    std::string Group;  // object name of its group box; empty: on the window
    QString Label;
    std::string Edit;    // "Edit1"
    std::string Button;  // "BitBtn1"
    QString Default;     // the text at start-up
    TFieldRule Rule = TFieldRule::Any;
    std::function<void(Extended)> Set;
    bool Redraw = false;            // the apply button also redraws the picture
    std::function<void()> Applied;  // what the apply button does besides Set
    // The values it may take once the fields are set, where other fields
    // bound it; checked after the set, the model put back when refused.
    std::function<std::pair<Extended, Extended>()> Bounds;
    // The field's name where the label does not give it (no label); a label
    // that another field repeats is told apart by its group's caption.
    QString Name;
};

struct TGroupBox {
    std::string Name;
    QString Caption;
};

// A check box that switches an option and takes its fields at once.
struct TCheckField {
    std::string Name;  // "CheckBox1"
    QString Caption;
    std::function<void(bool)> Set;
    std::vector<std::string> Edits;   // applied after the switch
    std::function<void()> OnCleared;  // when unchecked (then the picture is redrawn)
};

// OlderEnergy: the older multi-curve window of common/ (no menu, no bounds).
enum class TPlotKind { Point, Phase, Energy, OlderEnergy };
// AtSubSteps: after the sub-steps listed in FeedSubSteps (1-based).
enum class TFeed { BeforeSubSteps, EveryFifthSubStep, AfterSubSteps, AtSubSteps };

// A tool button of a program's own (placed by PlotButtonOrder).
struct TExtraTool {
    std::string Name;
    QString Hint;
    platform::TGlyph Glyph;
    std::function<void()> Click;
};

struct TStartRanges {
    Extended xmin, xmax, ymin, ymax;
};

// One plot window: its button, kind, starting ranges, looks and feed.
struct TPlotWindow {
    std::string Button;  // "ToolButton5"
    QString Hint;
    TPlotKind Kind = TPlotKind::Point;
    std::string Field;                     // the window's name ("PointGraficForm", "VelForm")
    bool MainCreated = false;              // the instance the program's main creates
    std::function<TStartRanges()> Ranges;  // when first opened
    platform::TColor Color = platform::clBlack;
    QString Caption;
    // A short mark in the corner of the button's picture, telling apart the
    // buttons of one kind and colour ("1", "2", "Σ").
    QString Mark;
    TPhaseCaptions Pair = TPhaseCaptions::Displacement;
    bool WithoutLegend = false;
    TFeed Feed = TFeed::AfterSubSteps;
    std::vector<int> FeedSubSteps;  // with TFeed::AtSubSteps
    // Above 0: a time plot created showing only the last so many seconds.
    Extended FixedTimeWindow = 0;
    // The older window's settings (colours, key, labels).
    std::function<void(QWidget*)> Setup;
    std::function<Extended()> Value;                       // a time plot's value
    std::function<std::pair<Extended, Extended>()> Point;  // a phase point
    std::function<std::array<Extended, 3>()> Energies;     // kinetic, potential, total
};

inline TParameterField Field(std::string group, QString label, std::string edit, std::string button, QString def,
                             TFieldRule rule, std::function<void(Extended)> set, bool redraw = false) {
    TParameterField f;
    f.Group = std::move(group);
    f.Label = std::move(label);
    f.Edit = std::move(edit);
    f.Button = std::move(button);
    f.Default = std::move(def);
    f.Rule = rule;
    f.Set = std::move(set);
    f.Redraw = redraw;
    return f;
}

// The panel's rows that the pendulum and spring programs share: the air
// friction coefficient (Edit5) and the suspension's swing, its period (Edit6)
// and amplitude (Edit7), each in the program's own group box.
inline TParameterField FrictionField(std::string group, std::function<void(Extended)> set) {
    return Field(std::move(group), QStringLiteral("Коэффициент\nтрения"), "Edit5", "BitBtn5", "0.1", TFieldRule::Any,
                 std::move(set));
}
inline TParameterField SwingPeriodField(std::string group, std::function<void(Extended)> set) {
    return Field(std::move(group), QStringLiteral("Период, с"), "Edit6", "BitBtn6", "2", TFieldRule::Positive,
                 std::move(set));
}
inline TParameterField SwingAmplitudeField(std::string group, std::function<void(Extended)> set) {
    return Field(std::move(group), QStringLiteral("Амплитуда, м"), "Edit7", "BitBtn7", "0.1", TFieldRule::Any,
                 std::move(set));
}
// CheckBox1 switches the air friction and takes Edit5.
inline TCheckField FrictionCheck(std::function<void(bool)> set) {
    return {"CheckBox1", QStringLiteral("Трение воздуха"), std::move(set), {"Edit5"}, {}};
}
// CheckBox2 switches the suspension's swing and takes Edit6 and Edit7.
inline TCheckField SwingCheck(std::function<void(bool)> set, std::function<void()> cleared = {}) {
    return {"CheckBox2", QStringLiteral("Колебание подвеса"), std::move(set), {"Edit6", "Edit7"}, std::move(cleared)};
}

inline TPlotWindow PlotSpec(std::string button, QString hint, TPlotKind kind, std::string field, bool mainCreated,
                            std::function<TStartRanges()> ranges, platform::TColor colour, QString caption) {
    TPlotWindow w;
    w.Button = std::move(button);
    w.Hint = std::move(hint);
    w.Kind = kind;
    w.Field = std::move(field);
    w.MainCreated = mainCreated;
    w.Ranges = std::move(ranges);
    w.Color = colour;
    w.Caption = std::move(caption);
    return w;
}

// The least size at which a plot window shows its axis numbers whole.
QSize ReadablePlotSize(const QWidget& plot);

// One caption line of the start-up picture and the control it points at
// (a point of the window's own picture).
struct TStartNote {
    QPoint Target;
    QString Text;
};

// The start-up picture window "В начале работы": a picture of the main
// window with caption lines under it and arrows from them to the controls.
// Given less room than the whole, the picture shrinks, its proportions
// kept, and the captions wrap to its width.
class TOperationForm : public QWidget {
public:
    explicit TOperationForm(QWidget* parent = nullptr);
    QScrollArea* ScrollBox1;
    QLabel* Image1;
    // The narrowest the window's picture shrinks to beside the main window.
    static constexpr int kLeastPictureWidth = 200;
    void SetPicture(const QImage& shot, std::vector<TStartNote> notes);
    // The size the whole (picture and captions) is shown at in a window of
    // size `room`.
    QSize PictureSizeFor(QSize room) const;
    // The size the window's picture of the main window is shown at then.
    QSize ShotSizeFor(QSize room) const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TLayout;
    TLayout LayoutAt(int width) const;
    QImage Compose(int width) const;
    int WidthFor(QSize room) const;
    void ShowPicture();
    QImage shot_;
    std::vector<TStartNote> notes_;
};

class TSmallSimulatorForm : public QWidget {
public:
    TSmallSimulatorForm(TTimerModel& model, QWidget* parent = nullptr);
    ~TSmallSimulatorForm() override;
    // Builds the panel, the tool bar and the windows from the program's
    // tables; call once after construction.
    void Initialise();

    // ---- state of the frame
    int CalculationPhase = 0;
    // Sub-steps since the last stop: the step a run that overflows names.
    std::int64_t SubStepsDone = 0;
    Extended Energ = 0;
    std::filesystem::path StartPath;
    bool FirstPaint = true;
    QImage b;
    platform::TPaintBox* PaintBox1 = nullptr;
    platform::TToolPanel* ToolBar1 = nullptr;
    QTimer Timer1;
    std::map<std::string, QWidget*> Built;
    platform::TCommandTable Commands;
    std::map<std::string, QLineEdit*> Edits;
    std::map<std::string, QLabel*> Labels;  // by edit name
    std::map<std::string, QPushButton*> ApplyButtons;
    std::map<std::string, QCheckBox*> CheckBoxes;
    std::map<std::string, QGroupBox*> GroupBoxes;
    std::unique_ptr<TGraphParametersForm> GraphParametersForm, GraphParametersForm2;
    std::unique_ptr<platform::TAboutProgramForm> AboutProgramForm;
    std::unique_ptr<TOperationForm> OperationForm;
    // How a modal dialog is shown; tests replace it.
    std::function<int(QDialog*)> ExecDialog;

    // ---- commands
    virtual void ToolButton1Click();  // start or resume
    void ToolButton2Click();          // pause
    void ToolButton3Click();          // stop
    void ToolButton18Click();         // about
    // Opens the plot window of that button.
    void OpenPlot(const std::string& button);
    // The part of PaintBox1 where the picture moves (none: not known);
    // windows over the picture keep off it where they can.
    virtual QRect BusyPart() { return {}; }
    // How far from rest an oscillator of that energy can stretch a spring
    // of that stiffness (infinite when not known).
    static Extended EnergyAmplitude(Extended energy, Extended stiffness);
    // The same for a weight on a spring, from where it is and how fast.
    static Extended OscillatorAmplitude(Extended stiffness, Extended shift, Extended speed, Extended mass) {
        return EnergyAmplitude(stiffness / 2 * shift * shift + mass / 2 * speed * speed, stiffness);
    }
    // The apply button beside an edit.
    void Apply(const std::string& edit);
    // A check box was clicked.
    void CheckClick(const std::string& name);
    // Every field and check box into the model (raises on a bad field).
    void SetParameters();
    // One tick: feeds, sub-steps, feeds, caption; then the picture.
    void Timer1Timer();
    // False when a drawn value stopped being finite: the run is paused, the
    // model and its picture are back at the tick's start and the message shown.
    bool Calculation();
    void DrawPicture();

    // ---- plot windows
    struct TOpened {
        TPlotWindow Entry;
        QWidget* Window = nullptr;  // created on first use (or by main)
        bool Opened = false;        // the flag: opened at least once
    };
    std::vector<TOpened> Plots;
    TOpened* Plot(const std::string& button);
    QWidget* PlotWindow(const std::string& button);
    TGraphParametersHost& GraphHost() { return *host_; }
    TTimerModel& Model() { return model_; }

protected:
    // ---- what a program gives
    virtual std::vector<TGroupBox> Groups() = 0;
    virtual std::vector<TParameterField> Fields() = 0;
    virtual std::vector<TCheckField> Checks() = 0;
    // Edits and check boxes in the order SetParameters reads them.
    virtual std::vector<std::string> SetParametersOrder() = 0;
    // Called after SetParameters has read everything (dt and the like).
    virtual void ParametersRead() {}
    virtual std::vector<TPlotWindow> PlotWindows() = 0;
    // Tool bar order after start, pause and stop: buttons and "-" separators.
    virtual std::vector<std::string> PlotButtonOrder() = 0;
    virtual QString TitleAtRest() = 0;
    virtual QString RunningTitle() = 0;  // followed by the time and " с"
    virtual std::vector<std::string> AboutLines() = 0;
    virtual std::string AboutVersion() = 0;
    virtual void DrawModel(platform::TCanvas& cv, int width, int height) = 0;
    virtual void ArrangeControls() = 0;
    // ---- for BusyPart
    // While stopped, the named edits into the given values (the model's
    // while running); false when one holds no number.
    bool ReadWhileStopped(std::initializer_list<std::pair<const char*, Extended*>> fields);
    // The part of PaintBox1 within those bounds (any size, NaN: none).
    QRect PicturePart(Extended left, Extended top, Extended right, Extended bottom) const;
    virtual QSize InitialClientSize() { return {760, 560}; }
    virtual int TimerInterval() const { return 40; }
    virtual QString StopTitle() { return QStringLiteral("Quorvane Маятник - расчетное время 0 с"); }
    virtual bool HasStartupPicture() const { return true; }
    // Tool buttons other than the plot buttons.
    virtual std::vector<TExtraTool> ExtraTools() { return {}; }
    // Controls of a program's own, made before the first layout.
    virtual void BuildExtras() {}
    // After the tick's last feed, before the caption.
    virtual void TickDone() {}
    // After a stop has read the panel again and cleared the windows.
    virtual void Stopped() {}
    // Runs a command; a bad field shows the error box and ends it.
    bool Guarded(const std::function<void()>& command);
    // Puts the fields back and raises ConvertError naming what the model
    // computes from them when it is not finite, and `field` when given.
    void RefuseNotFinite(const std::function<void()>& restore, const QString& field = {}) const;
    // Puts the fields back and refuses `value` when it lies outside the
    // field's bounds.
    void RefuseOutOfBounds(const TParameterField& f, Extended value, const std::function<void()>& restore) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // The paint box: it keeps its left and top.
    void ResizePaintBox();
    QWidget* FindWidget(const std::string& name) const;
    // The left edge of a control of the right-hand column: 124 pixels from
    // the right edge, or more when its text needs it.
    int RightColumn(const QWidget* control) const;
    // GroupBox1, CheckBox1, GroupBox2, CheckBox2 and GroupBox3 down the
    // right edge from y 35; gives the bottom of GroupBox3.
    int StackRightColumn();
    Extended FieldValue(const TParameterField& f) const;
    // The value of the field in that edit, checked as the apply button does.
    Extended FieldValue(const std::string& edit) const;
    // How the field is named to the user, in messages and to screen readers.
    QString FieldName(const TParameterField& f) const;

private:
    void BuildPanel();
    void BuildToolBar();
    QWidget* CreatePlotWindow(const TPlotWindow& entry);
    void ShowStartupPicture();
    void FlushPlots();

    TTimerModel& model_;
    std::unique_ptr<TGraphParametersHost> host_;
    std::vector<TParameterField> fields_;
    std::vector<TCheckField> checks_;
    std::vector<QWidget*> windows_;  // owned plot windows
};

}  // namespace mechanics
