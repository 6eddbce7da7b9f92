#pragma once
// The solver's other windows as its main window sees them: what the main
// window calls on the display and calculation dialogs and on the graph
// windows that follow the calculation. Each dialog or graph window class
// implements its interface; the program's main creates them after the main
// window and hands them over in TSolverForms. A window not made (yet) stays
// null, and the commands that need it are offered disabled.
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Extended.h"
#include "solver/control/DisplaySettings.h"

class QDialog;
class QWidget;

namespace solver {

// A dialog the main window fills and shows modally.
class IModalForm {
public:
    virtual ~IModalForm() = default;
    virtual QDialog* Dialog() = 0;
};

// Scalar display settings (`ScalarForm`).
class IScalarForm {
public:
    virtual ~IScalarForm() = default;
    virtual void SetPathToProgramFiles(const std::string& path) = 0;
    virtual void SetTypeDrawTemperature(std::uint8_t unit) = 0;
    virtual void SetTypeDrawPressure(std::uint8_t unit) = 0;
    // Loads the settings of a draw type in the current units and pushes them
    // into the main window; draws nothing.
    virtual void GetParameters(int DType) = 0;
    // Fills the dialog with the settings of a draw type, shows nothing.
    virtual void SetParameters(int DType) {}
    // The dialog to show after SetParameters; none until there is one.
    virtual QDialog* Dialog() { return nullptr; }
};

// Vector display settings (`VectorForm`).
class IVectorForm {
public:
    virtual ~IVectorForm() = default;
    virtual void SetPathToProgramFiles(const std::string& path) = 0;
    virtual void SetTypeVectors(int type) = 0;  // 1 main arrows, 2 overlay arrows
    // Loads the settings of the target and pushes them into it.
    virtual void GetParameters() = 0;
    // Fills the dialog from the target's file, shows nothing.
    virtual void SetParameters() {}
    virtual QDialog* Dialog() { return nullptr; }
};

// Isoline style dialog (`IsolineParForm`): edits one style that its caller
// puts in and takes back.
class IIsolineParForm {
public:
    virtual ~IIsolineParForm() = default;
    // The style and whether its palette range may be edited; fills the controls.
    virtual void SetStyle(const TIsolineStyle& style, bool MinMaxValueEditing) = 0;
    // The style as it stands after the dialog closed.
    virtual TIsolineStyle Style() const = 0;
    virtual QDialog* Dialog() = 0;
};

// Where the vector dialog sends the overlay arrows (`TypeVectors` 2): the
// scalar dialog, which keeps them and passes them on to its host.
class IOverlayVectorTarget {
public:
    virtual ~IOverlayVectorTarget() = default;
    virtual void SetDrawVectorParameters(int Frq, int Frq_X, int Frq_Y, int Vect_TSFrequency, int Vect_Type_DrwVelValue,
                                         int Vect_T_SColor, int Vect_TCol, int Vect_VarCol, int Vect_TPal, Extended Scl,
                                         Extended MnValue, std::uint8_t Vect_Tol, std::uint8_t Vect_DlStrel,
                                         platform::TColor Vect_Col) = 0;
    // The 26 colour ranges, minimum then maximum of variables 1 to 13.
    virtual void SetDrawVectorMinMaxParameters(const TVariablePairs& pairs) = 0;
};

// Projection and component chooser (`ProectionForm`).
class IProectionForm {
public:
    virtual ~IProectionForm() = default;
    virtual void HideForm() = 0;
    // Gives the window the focus when it is shown, else shows it with its
    // top left corner at (left, top); then its plane XY is chosen.
    virtual void ShowForPlaneXY(int left, int top) {}
};

// Cell scanner (`ScanerForm`): a read-only text of a fixed line count.
class IScanerForm {
public:
    virtual ~IScanerForm() = default;
    virtual std::vector<std::string> Lines() const = 0;
    // Lines beyond the window's count are dropped, missing ones emptied.
    virtual void SetLines(const std::vector<std::string>& lines) = 0;
    virtual bool Shown() const = 0;
    // Shows the window with its top left corner at (left, top).
    virtual void ShowAt(int left, int top) = 0;
    virtual void FocusForm() = 0;
};

// Task-type dialog (`TpTskForm`): its choices end once a region is loaded.
class ITpTskForm {
public:
    virtual ~ITpTskForm() = default;
    virtual void DisableTaskChoice() = 0;
};

// Statistics set-up dialog (`RPeriodForm`): its solid-phase choices
// "Температура" and "Тепловые потоки".
class IRPeriodForm {
public:
    virtual ~IRPeriodForm() = default;
    virtual void SetSolidChoicesEnabled(bool enabled) = 0;
    virtual void SetTypeTask(std::uint8_t value) {}
    // Reads StatisticParameters.txt into the dialog.
    virtual void LoadStatisticParameters() {}
    virtual QDialog* Dialog() { return nullptr; }
};

// Statistics manager (`StatisticManagerForm`): one button per recorded
// quantity, each filling that quantity's statistics window.
class IStatisticManagerForm {
public:
    virtual ~IStatisticManagerForm() = default;
    // Whole-region flag, probe flag, probe cells, probe boxes.
    virtual void SetStatisticGasT(bool Whole, bool Local, int Points, int Volumes) = 0;
    virtual void SetStatisticGasV(bool Whole, bool Local, int Points, int Volumes) = 0;
    virtual void SetStatisticGasP(bool Whole, bool Local, int Points, int Volumes) = 0;
    virtual void SetStatisticGasR(bool Whole, bool Local, int Points, int Volumes) = 0;
    virtual void SetStatisticSolidT(bool Whole, bool Local, int Points, int Volumes) = 0;
    virtual void DetermPaintParameters() = 0;
    // The staggered refill of the open windows after a record.
    virtual void Refresh() = 0;
    virtual QWidget* Window() = 0;
};

// Probe-marking window (`VisStatParForm`): buttons "T", "V", "P", "R",
// "Solid T".
class IVisStatParForm {
public:
    virtual ~IVisStatParForm() = default;
    virtual void SetQuantityEnabled(int TypeStatistic, bool enabled) = 0;
    virtual QWidget* Window() = 0;
};

// Calculation cycle dialog (`ParametersForm`).
class IParametersForm : public IModalForm {
public:
    virtual void SetCalculationParameters(bool CalcLimit, int StpLimit, Extended TLimit) = 0;
    virtual void SetDrawParameters(bool DrawStepCalc, int Prd) = 0;
};

// Calculation parameters dialog (`CalcParametersForm`).
class ICalcParametersForm : public IModalForm {
public:
    virtual void SetTypeTask(std::uint8_t typeTask) = 0;
    virtual void SetCalculationParameters(std::uint8_t TypePumpCondition, bool Relaxible, bool Gravity,
                                          bool ConstantInletDensity, Extended RelaxLimit, Extended InletDensity) = 0;
};

// Thermal constants dialog (`TemperatureConstForm`).
class ITemperatureConstForm : public IModalForm {
public:
    virtual void SetConstants(Extended Alfa, Extended D, bool DifferAlfa) = 0;
    virtual void DisableInterface() = 0;
};

// Grid and time steps window (`ShowConstForm`).
class IShowConstForm : public IModalForm {
public:
    virtual void SetTypeTask(std::uint8_t typeTask) = 0;
    virtual void SetChangeEnabled(bool enabled) = 0;  // its "Изменить" button
    virtual void SetGeneralSteps(Extended dx, Extended dy, Extended dz, Extended dt) = 0;
};

// Value dialog (`EditValueForm`): a caption, a label and one number.
class IEditValueForm : public IModalForm {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetLabel(const std::string& label) = 0;
    virtual void SetText(const std::string& text) = 0;
    // For the next showing only: "Ok" takes a number only when `refusal`
    // gives no reason against it; else the dialog says the reason, naming
    // its field, and stays open. Without a check every number is taken.
    virtual void SetCheck(std::function<std::string(Extended)> refusal) { (void)refusal; }
    // The confirmed number; 0 when the dialog was not confirmed or the text
    // did not convert.
    virtual Extended RealValue() const = 0;
    // The confirmed whole number (`Value`); 0 when the text was not a whole
    // number, as for RealValue otherwise.
    virtual int IntegerValue() const {
        const Extended v = RealValue();
        const bool whole = v >= INT_MIN && v <= INT_MAX && v == std::trunc(v);
        return whole ? static_cast<int>(v) : 0;
    }
};

// Text window (`InformationForm`).
class IInformationForm : public IModalForm {
public:
    virtual void SetLines(const std::vector<std::string>& lines) = 0;
};

// ---- The small generic dialogs of the file, view and help commands
// Yes/no question (`ChoiseForm`).
class IChoiseForm {
public:
    virtual ~IChoiseForm() = default;
    // The question (`StaticText1`).
    virtual void SetText(const std::string& question) = 0;
    // Shows the question modally: true for "Да"; "Нет" or closing the
    // window answers false.
    virtual bool GetChoise() = 0;
};

// About dialog (`AboutProgramForm`).
class IAboutProgramForm : public IModalForm {
public:
    virtual void SetLabel8(const std::string& text) = 0;
    // The version line of the program's build.
    virtual void SetVersion(const std::string& text) = 0;
};

// Field-saving dialog (`SaveFieldForm`): 45 saves a field, 46 a section,
// through its host's SaveField / SaveSection (IFieldFilesHost).
class ISaveFieldForm : public IModalForm {
public:
    virtual void SetTypeSaving(int TypeSaving) = 0;
};

// Field-shift dialog (`FieldDvigForm`).
class IFieldDvigForm {
public:
    virtual ~IFieldDvigForm() = default;
    // Asks for the shifts in cells, starting from zeros; a window closed
    // without "Сдвинуть" leaves the zeros.
    virtual void GetSdvig(int& x_dvig, int& y_dvig, int& z_dvig) = 0;
};

// General drawing parameters dialog (`ParOtrisovForm`).
class IParOtrisovForm : public IModalForm {
public:
    virtual void SetParameters(std::uint8_t TypeDrawTemperature, std::uint8_t TypeDrawPressure) = 0;
    virtual void SetParameters2(bool GridLns, bool CurCordLines, bool PathRegNm) = 0;
    virtual void SetParameters3(bool DrawScale, int AutoScale, int TypeScalePalitra) = 0;
};

// The saved-file viewer (`ListFileViewForm`), a window that is not modal.
class IListFileViewForm {
public:
    virtual ~IListFileViewForm() = default;
    virtual QWidget* Window() = 0;
};

// Steady-state criteria dialog (`UstParForm`).
class IUstParForm : public IModalForm {
public:
    virtual void SetTypeTask(std::uint8_t typeTask) = 0;
    virtual void SetParameters(bool UstGasT, bool UstGasV, bool UstGasP, bool UstGasR, bool UstSolidT, int GasUstPeriod,
                               int SolidUstPeriod) = 0;
};

// Steady-state manager (`ManagerUstanovlForm`), a window that is not modal:
// one button per watched field.
class IManagerUstanovlForm {
public:
    virtual ~IManagerUstanovlForm() = default;
    virtual void SetUstanovlParameters(bool UstGasT, bool UstGasV, bool UstGasP, bool UstGasR, bool UstSolidT) = 0;
    virtual QWidget* Window() = 0;
};

// One check of the steady-state watch: its time, the largest and the mean
// change since the check before.
struct TUstanovlPoint {
    Extended Time = 0;
    Extended Max = 0;
    Extended Middle = 0;
};

// Steady-state charts (`ShowUstanovlForm`): filled with a whole record at once.
class IShowUstanovlForm {
public:
    virtual ~IShowUstanovlForm() = default;
    virtual void SetSeries(const std::vector<TUstanovlPoint>& points) = 0;
    virtual QWidget* Window() = 0;
};

// Auto-save dialog (`AutoSaveForm`).
class IAutoSaveForm : public IModalForm {
public:
    // Reads the settings file into the dialog; a damaged file raises its
    // error and the dialog keeps what it had.
    virtual void LoadAutoSaveParameters() = 0;
    // A 2-D region: the section lists are hidden and kept as they are.
    virtual void SetTask2D(bool value) = 0;
};

// Auto-load dialog (`AutoLoadForm`).
class IAutoLoadForm : public IModalForm {
public:
    virtual void SetAutoLoad(bool AutoLoading, const std::string& ALF_FileName) = 0;
};

// Read-only text window (`AlgorithmInformationForm`).
class IAlgorithmInformationForm : public IModalForm {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    // The lines of a text file; raises platform::IOError when the file
    // cannot be read (the window then keeps its text).
    virtual void LoadTextInformation(const std::filesystem::path& FileName) = 0;
};

// The graph windows that follow the calculation: line and surface graphs,
// probe graphs and the histogram, the 3-D views and the statistics windows.
// The run loop feeds them through this, between two steps.
class IGraphWindowsFeed {
public:
    virtual ~IGraphWindowsFeed() = default;
    // At start-up: the graph windows made with the program become slot 1 of
    // their kinds, and the 3-D views take their start angles.
    virtual void BindStartWindows() = 0;
    // Gives every open surface and line graph the focus (start of a run,
    // return to the initial state).
    virtual void FocusGraphWindows() = 0;
    // The periodic redraw: every open graph and 3-D view that follows the
    // calculation takes the current fields.
    virtual void RefreshFollowingWindows() = 0;
    // Probe graphs and the histogram after step NumberStep at model time t.
    virtual void FeedProbeWindows(int NumberStep, Extended t) = 0;
    // Line graphs that keep copies of their profile by themselves.
    virtual void AccumulateLineGraphs(int NumberStep) = 0;
    // The statistics windows after a statistics step.
    virtual void RefreshStatisticWindows() = 0;
    // The line and surface graphs that follow the current section, after
    // it changed; those that follow the picture's quantity, after it changed.
    virtual void RefreshFixCurrentSection() {}
    virtual void RefreshFixParameter() {}
    // Those that follow the section line; the regions that follow the
    // dragged area, shifted by rx columns and ry rows, and drawn.
    virtual void RefreshFixLineSection(int /*sect*/, int /*sectnum*/) {}
    virtual void RefreshFixGraficRegion(int /*rx*/, int /*ry*/) {}
    virtual void DrawAllRegions_Grafic2D() {}
    virtual void DrawAllRegions_Grafic3D() {}
    // A line graph along, or a surface graph over, a part of a section;
    // returns its slot (0 when no window was opened).
    virtual int AddForm_Grafic2D(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*Sectn*/, int /*SectnNum*/,
                                 int /*TpPar*/, bool /*ActiveSolver*/) {
        return 0;
    }
    virtual int AddForm_Grafic3D(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*Sectn*/, int /*SectnNum*/,
                                 int /*TpPar*/, bool /*ActiveSolver*/) {
        return 0;
    }
};

// The windows the program's main creates after the main window.
struct TSolverForms {
    IScalarForm* ScalarForm = nullptr;
    IVectorForm* VectorForm = nullptr;
    IProectionForm* ProectionForm = nullptr;
    IScanerForm* ScanerForm = nullptr;
    ITpTskForm* TpTskForm = nullptr;
    IRPeriodForm* RPeriodForm = nullptr;
    IStatisticManagerForm* StatisticManagerForm = nullptr;
    IVisStatParForm* VisStatParForm = nullptr;
    IParametersForm* ParametersForm = nullptr;
    ICalcParametersForm* CalcParametersForm = nullptr;
    ITemperatureConstForm* TemperatureConstForm = nullptr;
    IShowConstForm* ShowConstForm = nullptr;
    IEditValueForm* EditValueForm = nullptr;
    IInformationForm* InformationForm = nullptr;
    IChoiseForm* ChoiseForm = nullptr;
    IAboutProgramForm* AboutProgramForm = nullptr;
    IAlgorithmInformationForm* AlgorithmInformationForm = nullptr;
    ISaveFieldForm* SaveFieldForm = nullptr;
    IFieldDvigForm* FieldDvigForm = nullptr;
    IParOtrisovForm* ParOtrisovForm = nullptr;
    IListFileViewForm* ListFileViewForm = nullptr;
    IModalForm* OveragingForm = nullptr;
    IUstParForm* UstParForm = nullptr;
    IManagerUstanovlForm* ManagerUstanovlForm = nullptr;
    IShowUstanovlForm* ShowUstanovlForm = nullptr;
    IAutoSaveForm* AutoSaveForm = nullptr;
    IAutoLoadForm* AutoLoadForm = nullptr;
    IGraphWindowsFeed* GraphWindows = nullptr;
};

}  // namespace solver
