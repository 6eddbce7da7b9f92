// The main window's settings commands: averaging, the steady-state watch
// and its charts, auto-save and auto-load; and the host the settings
// dialogs hand their results to.
#include <QAction>
#include <QDialog>
#include <QToolButton>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPlacement.h"
#include "solver/region/RegionManager.h"
#include "solver/window/Unit1.h"

namespace solver {

// ---------------------------------------------------------------- the dialogs' host

void TSolverMainWindow::StartOveraging(int period) {
    Overaging = true;
    // The period stays in the window's field; the region call below gets only the region index 0.
    OveragingPeriod = period;
    RegionStartOveraging(0);
}

// Hands one set of choices to region 0 and mirrors it in the window's own fields, so both must be
// updated together when a parameter is added.
void TSolverMainWindow::ApplyUstanovlParameters(bool UstGasT, bool UstGasV, bool UstGasP, bool UstGasR, bool UstSolidT,
                                                int GasUstPeriod, int SolidUstPeriod) {
    RegionSetUstanovlParameters(0, UstGasT, UstGasV, UstGasP, UstGasR, UstSolidT, GasUstPeriod, SolidUstPeriod);
    // The watch counts as on when at least one quantity is watched: with only UstGasP true the
    // result is true, with all five false it is false, whatever the periods are.
    Ustanovl = UstGasT || UstGasV || UstGasP || UstGasR || UstSolidT;
    GasUstanovlPeriod = GasUstPeriod;
    SolidUstanovlPeriod = SolidUstPeriod;
}

std::filesystem::path TSolverMainWindow::AutoSaveParametersFile() const {
    return SettingsFile(kAutoSaveParametersFile);
}

// The result is the cell count along the axis, or 0 when no section can be saved, so callers can
// treat 0 as a refusal.
int TSolverMainWindow::SectionLimit(char axis) const {
    // Sections are saved from a computed 3-D region only.
    if (!Loaded() || RegimeOnlyView || SectionRegime || TypeDimmensionTask() != 2) return 0;
    // The test is for capital letters, and whatever is neither 'X' nor 'Y' gets the Z count.
    return axis == 'X' ? GetNx() : axis == 'Y' ? GetNy() : GetNz();
}

void TSolverMainWindow::SetAutoLoad(bool on, const std::string& name) {
    AutoLoading = on;
    ALF_FileName = name;
    // The writer takes no arguments, so both fields are set before it is called.
    WriteAutoLoadingParameters();
}

// ---------------------------------------------------------------- commands

void TForm1::BuildSettingsCommands() {
    Bind(MenuItem("N24"), [this] { ShowAutoSaveDialog(); });
    Bind(MenuItem("N32"), [this] { ShowAutoLoadDialog(); });
    Bind(MenuItem("N18"), [this] { ShowUstanovlParametersDialog(); });
    Bind(MenuItem("N16"), [this] { ShowUstanovlManager(); });
    Bind(ToolButton(53), [this] { ShowUstanovlManager(); });
    // The rules capture the window, not the form pointer, so Forms is looked up afresh each time a
    // rule is asked.
    commands_.SetAvailable("N24", [this] { return Forms.AutoSaveForm != nullptr; });
    commands_.SetAvailable("N32", [this] { return Forms.AutoLoadForm != nullptr; });
    commands_.SetAvailable("N18", [this] { return Forms.UstParForm != nullptr; });
    // The manager alone is not enough: ShowUstanovlGrafic returns without drawing when
    // ShowUstanovlForm is null, so both commands wait for both forms.
    for (const char* name : {"N16", "ToolButton53"})
        commands_.SetAvailable(name, [this] { return Forms.ManagerUstanovlForm && Forms.ShowUstanovlForm; });
}

void TForm1::ShowAutoSaveDialog() {
    IAutoSaveForm* form = Forms.AutoSaveForm;
    if (!form) return;
    OpenedAutoSavingForm = true;
    // Written before the form loads, so that the dialog starts from the window's present state and
    // not from an older file.
    WriteAutoSaveParameters();
    // A damaged file raises before the dialog shows; nothing has changed.
    form->LoadAutoSaveParameters();
    form->SetTask2D(TypeDimmensionTask() == 1);
    CenterAndShow(*form);
}

void TForm1::ShowAutoLoadDialog() {
    IAutoLoadForm* form = Forms.AutoLoadForm;
    if (!form) return;
    form->SetAutoLoad(AutoLoading, ALF_FileName);
    CenterAndShow(*form);
}

void TForm1::ShowUstanovlParametersDialog() {
    IUstParForm* form = Forms.UstParForm;
    if (!form) return;
    form->SetTypeTask(static_cast<std::uint8_t>(TypeTask()));
    // The values are read back from region 0, not from the window's copies, so the dialog opens
    // with what the region really holds.
    form->SetParameters(RegionGetUstGasT(0), RegionGetUstGasV(0), RegionGetUstGasP(0), RegionGetUstGasR(0),
                        RegionGetUstSolidT(0), RegionGetGasUstPeriod(0), RegionGetSolidUstPeriod(0));
    CenterAndShow(*form);
}

void TForm1::ShowUstanovlManager() {
    IManagerUstanovlForm* form = Forms.ManagerUstanovlForm;
    if (!form) return;
    form->SetUstanovlParameters(RegionGetUstGasT(0), RegionGetUstGasV(0), RegionGetUstGasP(0), RegionGetUstGasR(0),
                                RegionGetUstSolidT(0));
    if (QWidget* window = form->Window()) platform::ShowBeside(*window, *this);
}

void TForm1::ShowUstanovlGrafic(std::uint8_t TypeUstanovl) {
    IShowUstanovlForm* form = Forms.ShowUstanovlForm;
    if (!form) return;
    std::vector<TUstanovlPoint> points;
    // Selects the quantity for the reads below, which pass no type themselves; it must come before
    // the loop.
    RegionSetTypeUstanovlValue(0, TypeUstanovl);
    // One point is refilled by each successful read and copied into the list. The first false ends
    // the loop; if that is the first read, the form gets an empty series.
    TUstanovlPoint p;
    while (RegionGetUstanovlValue(0, p.Middle, p.Max, p.Time)) points.push_back(p);
    form->SetSeries(points);
    if (QWidget* window = form->Window()) platform::ShowBeside(*window, *this);
}

}  // namespace solver
