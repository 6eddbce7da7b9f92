// The statistics commands of the main window: the set-up dialog, the
// statistics settings (.stc) and data (.dsc) files, the manager, the
// probe-marking window and the probe marks on the picture.
#include <QAction>
#include <QGroupBox>
#include <QToolButton>
#include <filesystem>

#include "platform/StepNumbers.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/qt/StatusBar.h"
#include "solver/region/RegionManager.h"
#include "solver/statistics/StatisticForms.h"
#include "solver/window/Unit1.h"

namespace fs = std::filesystem;

namespace solver {

// Menu items and tool buttons that share a method are bound separately, and the availability rules
// name both, so that the two stay in step. Only the commands that open a form get a rule here; the
// file commands do their own checks when run.
void TForm1::BuildStatisticCommands() {
    OpenDialog2 = new platform::FileDialog(platform::FileDialog::Kind::Open, "OpenDialog2", "Файлы *.stc|*.stc", this);
    SaveDialog2 = new platform::FileDialog(platform::FileDialog::Kind::Save, "SaveDialog2", "Файлы *.stc|*.stc", this);
    OpenDialog4 = new platform::FileDialog(platform::FileDialog::Kind::Open, "OpenDialog4", "Файлы *.dsc|*.dsc", this);
    SaveDialog4 = new platform::FileDialog(platform::FileDialog::Kind::Save, "SaveDialog4", "Файлы *.dsc|*.dsc", this);
    Bind("N23", [this] { ShowStatisticParametersDialog(); });
    Bind("N12", [this] { ShowStatisticManager(); });
    Bind("ToolButton52", [this] { ShowStatisticManager(); });
    Bind("N36", [this] { OpenStatisticFile(); });
    Bind("N37", [this] { SaveStatisticFileAs(); });
    Bind("N52", [this] { ShowBesideMainWindow(); });
    Bind("ToolButton54", [this] { ShowBesideMainWindow(); });
    Bind("N45", [this] { LoadStatisticData(); });
    Bind("N46", [this] { SaveStatisticData(); });
    // The form's Dialog() is tested as well, because ShowStatisticParametersDialog refuses to run
    // without it.
    commands_.SetAvailable("N23", [this] { return Forms.RPeriodForm && Forms.RPeriodForm->Dialog(); });
    for (const char* name : {"N12", "ToolButton52"})
        commands_.SetAvailable(name, [this] { return Forms.StatisticManagerForm != nullptr; });
    for (const char* name : {"N52", "ToolButton54"})
        commands_.SetAvailable(name, [this] { return Forms.VisStatParForm != nullptr; });
}

// ---------------------------------------------------------------- .stc

void TForm1::LoadStatisticFile(const std::string& FileName) {
    // A damaged file raises before any setting changes.
    LoadStatisticParametersFile(FileName, *this, StatisticForm::Full);
    // With no region the settings are still loaded; only the resizing of the region's lists and
    // the check against its grid are left out.
    if (!Loaded() || !RegionCell) return;
    // The region records the new probes from the next step on: its lists
    // are sized as the set-up dialog's Ok sizes them.
    SetStatisticCalculationParameters();
    const std::optional<TProbeGrid> grid = StatisticProbeGrid();
    if (!grid) return;
    // The order follows the quantity number q used below: entry q - 1 names quantity q, so the two
    // must be changed together.
    static const char* const kNames[5] = {"температуры", "скорости", "давления", "плотности",
                                          "твердотельной температуры"};
    std::string outside;
    for (int q = 1; q <= 5; ++q) {
        // Quantities 1 to 4 are gas and sit in Gas at q - 1, so q = 3 reads Gas[2]. Quantity 5 is
        // the solid temperature, which has its own fields; the condition keeps it from indexing
        // Gas.
        const bool recorded = q <= 4 ? GasStatistic && Gas[static_cast<std::size_t>(q - 1)].STCWriteGasVolume
                                     : SolidStatistic && STCWriteSolidVolumeT;
        if (!recorded) continue;
        for (const std::string& probe : ProbesOutsideGrid(ProbeListsOf(*this, q), *grid))
            outside += "\n" + std::string("статистика ") + kNames[q - 1] + ": " + probe;
    }
    // All the probes found are gathered into one message. The load is not undone: the settings
    // stay as read from the file.
    if (!outside.empty())
        platform::ShowMessage("Координаты статистик вне расчетной области " + std::to_string(grid->Nx) + " x " +
                              std::to_string(grid->Ny) + " x " + std::to_string(grid->Nz) +
                              "; они не записываются:" + outside);
}

void TForm1::SaveStatisticFile(const std::string& FileName) {
    SaveStatisticParametersFile(FileName, *this, StatisticForm::Full);
}

void TForm1::OpenStatisticFile() {
    // A cancelled dialog and an empty name both leave the settings untouched.
    if (!OpenDialog2->Execute(this)) return;
    const std::string name = OpenDialog2->FileName().string();
    if (!name.empty()) LoadStatisticFile(name);
}

void TForm1::SaveStatisticFileAs() {
    const std::string name = AskSaveName(SaveDialog2, ".stc");
    if (!name.empty()) SaveStatisticFile(name);
}

// ---------------------------------------------------------------- .dsc

void TForm1::SaveStatisticData() {
    const std::string name = AskSaveName(SaveDialog4, ".dsc");
    // An empty name means there is nothing to save to, and it returns before the settings are
    // rewritten below.
    if (name.empty()) return;
    // The region copies the probes from the settings file in its full form.
    SetFullStatisticParameters();
    RegionSaveExternalDataStatistic(0, name);
}

void TForm1::LoadStatisticData() {
    if (!OpenDialog4->Execute(this)) return;
    const std::string name = OpenDialog4->FileName().string();
    if (name.empty()) return;
    // Only a region can take the data in, so the file is checked and loaded just when there is
    // one.
    if (RegionCell) {
        // A file that is no statistics file leaves the settings and the
        // time as they were (the settings file may hold the short form the
        // region reads, which is no settings for this window).
        if (platform::ReadFirstLine(name, 64) != "StatisticInfo") {
            platform::ShowMessage("Файл «" + fs::path(name).filename().string() +
                                  "» не является файлом данных статистики");
            return;
        }
        RegionLoadExternalDataStatistic(0, name);
    }
    // Reached with or without a region, but not after a rejected file. It follows the region's
    // load so that the window's settings are taken afresh afterwards.
    LoadStatisticParameters();
    ShowModelTime();
}

// ---------------------------------------------------------------- windows

void TForm1::ShowStatisticParametersDialog() {
    IRPeriodForm* form = Forms.RPeriodForm;
    if (!form || !form->Dialog()) return;
    // Must come before the form's own LoadStatisticParameters, which should find the settings in
    // their full form and not the short one the region reads.
    SetFullStatisticParameters();
    platform::CenterOn(form->Dialog(), this);
    form->SetTypeTask(static_cast<std::uint8_t>(TypeTask()));
    form->LoadStatisticParameters();
    // Blocks until the dialog is closed, so everything the form shows has to be set above.
    form->Dialog()->exec();
}

void TForm1::ShowStatisticManager() {
    IStatisticManagerForm* m = Forms.StatisticManagerForm;
    if (!m) return;
    // Nothing to show: what to set up, in place of an empty window.
    bool any = SolidStatistic;
    // One gas quantity is enough: with SolidStatistic false and only Gas[2].STCWriteGas true, the
    // manager is shown.
    for (const GasProbeSettings& q : Gas) any = any || q.STCWriteGas;
    if (!any) {
        // The window may still be open from an earlier call, when something was set up.
        m->Window()->hide();
        platform::ShowMessage(kNoStatisticsSetUp);
        return;
    }
    // The entries 0 to 3 are temperature, velocity, pressure and density, the same order that
    // LoadStatisticFile uses for its names.
    const GasProbeSettings* g = Gas.data();
    m->SetStatisticGasT(g[0].STCWriteGas, g[0].STCWriteGasVolume, g[0].STCNumGasPoint, g[0].STCNumGasVolume);
    m->SetStatisticGasV(g[1].STCWriteGas, g[1].STCWriteGasVolume, g[1].STCNumGasPoint, g[1].STCNumGasVolume);
    m->SetStatisticGasP(g[2].STCWriteGas, g[2].STCWriteGasVolume, g[2].STCNumGasPoint, g[2].STCNumGasVolume);
    m->SetStatisticGasR(g[3].STCWriteGas, g[3].STCWriteGasVolume, g[3].STCNumGasPoint, g[3].STCNumGasVolume);
    m->SetStatisticSolidT(SolidStatistic, STCWriteSolidVolumeT, STCNumSolidPointT, STCNumSolidVolumeT);
    // Takes no arguments, so it is called once all five quantities have been handed over and
    // before the window appears.
    m->DetermPaintParameters();
    platform::ShowBeside(*m->Window(), *this);
}

void TForm1::ShowBesideMainWindow() {
    IVisStatParForm* v = Forms.VisStatParForm;
    if (!v) return;
    // Each quantity is switched on or off at every call, so a choice left from earlier settings
    // does not linger. A gas quantity needs both the common GasStatistic and its own flag.
    for (int q = 1; q <= 4; ++q)
        v->SetQuantityEnabled(q, GasStatistic && Gas[static_cast<std::size_t>(q - 1)].STCWriteGas);
    v->SetQuantityEnabled(5, SolidStatistic);
    platform::ShowBeside(*v->Window(), *this);
}

// TypeStatistic uses the same numbers as elsewhere here, 1 to 4 for gas and 5 for the solid
// temperature. ProbeMarks works out the marks for the section shown, and the two flags choose
// between points and volumes.
void TForm1::VisualizeStatisticParameters(int TypeStatistic, bool VisualPoints, bool VisualVolumes) {
    TGraphSection* g = GraphSection();
    if (!g || !Loaded()) return;
    const TProbeMarks marks = ProbeMarks(g->Section, ProbeListsOf(*this, TypeStatistic), VisualPoints, VisualVolumes);
    for (const auto& [x, y] : marks.Points) g->DrawPoint(x, y);
    for (const auto& b : marks.Boxes) g->DrawChoiseRectangle(b[0], b[1], b[2], b[3]);
    // The texts are drawn last, so that the boxes do not cover them.
    for (const TProbeMarkText& t : marks.Texts) g->DrawPointText(t.x, t.y, t.Text);
    // The marks go to the section first; this asks the paint box to show them.
    PaintBox1->update();
}

std::optional<TProbeGrid> TForm1::StatisticProbeGrid() const {
    // No grid is reported as an empty value and not as 0 x 0 x 0, which would put all probes
    // outside; callers must test the result before use.
    if (!Loaded() || !RegionCell) return std::nullopt;
    return TProbeGrid{RegionGetNx(0), RegionGetNy(0), RegionGetNz(0)};
}

}  // namespace solver
