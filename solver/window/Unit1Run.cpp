// The main window's start-up, region loading, run loop and calculation
// commands.
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <system_error>
#include <utility>

#include "common/Functions.h"
#include "common/GasTimeStep.h"
#include "platform/StepNumbers.h"
#include "platform/Errors.h"
#include "platform/HelpList.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RunCheck.h"
#include "platform/TextFile.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/UpDown.h"
#include "solver/control/SolverHelp.h"
#include "solver/control/SolverParameterFiles.h"
#include "solver/region/RegionManager.h"
#include "solver/render/GraphSettings.h"
#include "solver/window/Unit1.h"

namespace solver {

namespace fs = std::filesystem;

namespace {
constexpr const char* kProgramFiles = "\\SolverParameters\\";
constexpr const char* kAutoLoadFailed = "Неправильно задан файл для автозагрузки";

// Clears a flag when the scope ends, however it ends.
class TFlagScope {
public:
    explicit TFlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~TFlagScope() { flag_ = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& flag_;
};
}  // namespace

// ---------------------------------------------------------------- creation and first paint

void TForm1::FormCreate() {
    SetFieldDefaults();
    ToolButton(5)->setChecked(true);
    RefreshAvailability();
    SetLoaded(false);
    QFont bold = Label(1)->font();
    bold.setBold(true);
    Label(1)->setFont(bold);
}

void TForm1::FormPaint() {
    ArrangeControls();
    if (FirstPaint) StartUp();
    if (ParametersPaint) {
        ParametersPaint = false;
        ApplyDrawTypeSettings();
    }
    DrawPicture(false);
}

void TForm1::CreateMissingSettingsFiles() {
    // A first start (or a lost file) gets the default settings and goes on.
    try {
        WriteOwnDefaultSettings(SettingsFile("").string());
        WriteDefaultSettingsFiles(SettingsFile(""));
        std::error_code ec;
        if (!data_.HelpList.empty()) platform::EnsureHelpList(SettingsFile(kHelpLinksFile), data_.HelpList);
        WriteDefaultHelpFiles(SettingsFile(""));
        if (!fs::exists(SettingsFile(kAutoLoadParametersFile), ec)) WriteAutoLoadingParameters();
        if (!fs::exists(SettingsFile(kAutoSaveParametersFile), ec)) WriteAutoSaveParameters();
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
}

void TForm1::StartUp() {
    // Cleared first: a start-up that fails is not repeated by the next paint.
    FirstPaint = false;
    if (Forms.ScalarForm) Forms.ScalarForm->SetPathToProgramFiles(kProgramFiles);
    if (Forms.VectorForm) Forms.VectorForm->SetPathToProgramFiles(kProgramFiles);
    InitializeStatisticParameters();
    CreateMissingSettingsFiles();
    LoadAutoOpeningEditorFile();
    if (!AutoOpeningEditorFile) LoadAutoLoadingParameters();
    LoadAutoSaveParameters();
    // Every run of the program starts with auto-save off.
    if (!OpenedAutoSavingForm) {
        AutoSaving = AutoSavingFiles = AutoSavingFields = AutoSavingSections = false;
        WriteAutoSaveParameters();
    }
    SetTypeDrawTemperature('2');
    SetTypeDrawPressure('4');
    if (Forms.ScalarForm) {
        Forms.ScalarForm->SetTypeDrawTemperature('2');
        Forms.ScalarForm->SetTypeDrawPressure('4');
    }
    if (Forms.GraphWindows) Forms.GraphWindows->BindStartWindows();
    Form3DPlaneVectors_Visible = false;
    if (AutoOpeningEditorFile && !AOF_FileName.empty()) AutoOpen(AOF_FileName);
    if (AutoLoading && !ALF_FileName.empty() && AutoOpen(ALF_FileName)) Timer1->start();
}

bool TForm1::AutoOpen(const std::string& FileName) {
    try {
        Load(FileName);
        return true;
    } catch (const std::exception&) {
        platform::ShowMessage(kAutoLoadFailed);
        return false;
    }
}

void TForm1::Timer1Timer() {
    ++TimerSteps;
    if (TimerSteps <= 2) return;
    Timer1->stop();
    StartCalculation();
}

void TForm1::InitializeStatisticParameters() {
    if (!Forms.RPeriodForm) return;
    if (TypeTask() == 1)
        Forms.RPeriodForm->SetSolidChoicesEnabled(false);
    else if (TypeTask() == 2 || TypeTask() == 3)
        Forms.RPeriodForm->SetSolidChoicesEnabled(true);
}

// ---------------------------------------------------------------- region objects

std::unique_ptr<TRegionCell> TForm1::CreateRegionCell() const {
    if (TypeTask() != 1 || ParallelCalculation) return nullptr;
    return std::make_unique<TRegionCell>();
}

void TForm1::CreateGraphObjects() {
    graph_.CreateGraphObjects(fs::path(StartPath));
    TGraphSection* g = GraphSection();
    if (!g) return;
    g->CreateAllSections = false;
    g->GridLines = false;
    g->CurrentCoordinateLines = false;
    g->FieldSection = false;
    g->PathToProgramFiles = kProgramFiles;
    g->PictureSaving = false;
    g->DrawX = 0;
    g->DrawY = 0;
    g->FirstVectorDrawing = g->FirstTemperatureDrawing = g->FirstPressureDrawing = true;
    g->FirstPlotnostDrawing = g->FirstVelocityDrawing = g->FirstAxisProectionDrawing = true;
    g->LoadRegion = false;
    g->Vector.PhaseMove_X = g->Vector.PhaseMove_Y = 0;
    g->Vector.RegionMove_X = g->Vector.RegionMove_Y = 0;
    g->Vector_Regime_AllVectors = true;
    g->VectorRegions.clear();
    g->DrawAbsoluteAxises = false;
    g->AutoFirstScale = 1;
    g->ClearPointsVolumes();
    g->Coeffitiont = 4;
    ShowZoom(4);
    g->InitializeBitMap();
    g->DrawType = 1;
    g->Section = 0;
    g->NewSection = 9;
    g->TypeOtrisovki = 12;
    g->Vector.Frequency = 1;
    g->Vector.Scale = 1.0;
    g->DrawScale = true;
    ToolButton(56)->setChecked(true);
    g->TypeScale = 62;
    g->TypeScalePalitra = 63;
    g->cf = 0;
    GraphSectionInitialized = true;
    SetTypeDrawTemperature('2');
    SetTypeDrawPressure('4');
}

void TForm1::SelectVelocityDrawType() {
    GraphModul().SetDrawType(1);
    ApplyVectorSettings();
}

void TForm1::ApplyVectorSettings() {
    if (Forms.VectorForm) {
        Forms.VectorForm->SetTypeVectors(1);
        Forms.VectorForm->GetParameters();
        return;
    }
    // Until the program has its vector dialog, the arrows take their settings
    // from the dialog's file (the defaults when there is none).
    TDrawSettings s = DefaultDrawSettings(TSettingsFile::VectorParameters);
    std::error_code ec;
    if (fs::exists(SettingsFile(SettingsFileName(TSettingsFile::VectorParameters)), ec))
        ReadSettingsFile(SettingsFile(""), TSettingsFile::VectorParameters, s);
    SetArrowSettings(s.Vector);
    SetDrawVectorMinMaxParameters(s.Vector.VariablePairs());
}

void TForm1::PushDialogSettings(const std::function<void()>& push) {
    try {
        push();
    } catch (const std::exception& e) {
        if (pendingError_.empty()) pendingError_ = e.what();
    }
}

// ---------------------------------------------------------------- loading

void TForm1::Load(const std::string& FileName) {
    if (!ComputesTaskType(TypeTask()))
        throw platform::RuntimeError("Тип задачи " + std::to_string(TypeTask()) +
                                     " эта программа не рассчитывает: открываются только файлы газодинамического "
                                     "расчета (*" +
                                     RegionFileExtension() + ")");
    // A load is in progress (a message box of its own lets commands through).
    if (loading_) return;
    {
        TFlagScope loading(loading_);
        pendingError_.clear();
        LoadObjects(platform::FromStoredPath(FileName).string());
    }
    // The steps of the region before belong to it: the count starts again,
    // so that it agrees with the time and the time step of this region.
    RestartStepCount();
    ArrangeControls();
    DrawPicture(true);
    FullRedraw();

    Ustanovl = RegionGetUst(0);
    GasUstanovlPeriod = RegionGetGasUstPeriod(0);
    SolidUstanovlPeriod = RegionGetSolidUstPeriod(0);
    // Averaging belongs to the region it was started on: a new region has
    // none until it is started again.
    Overaging = RegionGetOveraging(0);

    BRCCurrentIteration = BRCCurentGasStep = BRCCurentSolidStep = 1;
    BRCGasNumberAllSteps = BRCSolidNumberAllSteps = BRCNumberAllIterations = 0;
    BRCIterationLimit = true;
    BRCNumberIterations = 100;
    BRCGasNumberSteps = 10;
    BRCSolidNumberSteps = 1;

    TypeMouse = 14;
    ToolButton(5)->setChecked(false);
    ToolButton(4)->setChecked(true);
    UpdateToolCursor();
    // A display setting that could not be read is told once the region is open.
    if (!pendingError_.empty()) platform::ShowError(std::exchange(pendingError_, {}));
}

void TForm1::LoadObjects(const std::string& name) {
    // The new region reads its file first: a file that cannot be read leaves
    // the region, the picture and the window as they were.
    if (std::unique_ptr<TRegionCell> fresh = CreateRegionCell()) {
        fresh->Load(name);
        RegionCell = std::move(fresh);
    }
    EndViewModes();
    // A calculation opens on velocity and the viewed files follow it.
    chosenQuantity_ = 0;
    // From here on the load goes through: the settings the dialogs push
    // cannot leave the window half way between two regions.
    PushDialogSettings([this] { CreateGraphObjects(); });
    PushDialogSettings([this] { SelectVelocityDrawType(); });

    if (RegionCell) RegionCell->SaveRectangleSection = false;
    SetTypeDimmensionTask(RegionGetNz(0) < 2 ? 1 : 2);
    Form3D_GeneralGeometry = false;
    // The region has just rewritten the settings file from its own section;
    // where the folder took no file, the same text comes from the region.
    if (RegionGetStatisticalFunction(0)) {
        if (RegionCell && !RegionCell->StatisticParametersFileWritten()) {
            platform::TextReader settings = platform::TextReader::FromText(
                StatisticParametersText(RegionGetStatisticSettings(0), StatisticForm::Full), kStatisticParametersFile);
            ReadStatisticParameters(settings, *this, StatisticForm::Full);
        } else {
            LoadStatisticParameters();
        }
    }
    if (ParallelCalculation)
        RegionSetParallelDivision(0, DevisionX, DevisionY, DevisionZ, ParCalcOptimization,
                                  RegionBoundariesDivisionName);

    RegionName = name;
    PathFileRegion = common::PathWithoutFileName(RegionName);
    RegionNameActive = true;
    UpDateCaption();

    const int nx = RegionGetNx(0), ny = RegionGetNy(0), nz = RegionGetNz(0);
    const bool threeD = TypeDimmensionTask() == 2;
    StatusBar1->SetPanelText(1, std::to_string(nx));
    StatusBar1->SetPanelText(2, std::to_string(ny));
    StatusBar1->SetPanelText(3, threeD ? std::to_string(nz) : std::string());
    ArrangeSectionGroups(threeD);
    if (!threeD) GraphModul().SetNewSection(10);
    ShowModelTime();
    if (threeD) {
        Edit1->setText(QString::number(MiddleSection(nx)));
        Edit2->setText(QString::number(MiddleSection(ny)));
        Edit3->setText(QString::number(MiddleSection(nz)));
    } else {
        Edit3->setText(QStringLiteral("1"));
    }
    UpDown1->SetRange(1, std::max(1, nx));
    UpDown2->SetRange(1, std::max(1, ny));
    UpDown3->SetRange(1, std::max(1, nz));

    for (int n = 1; n <= 7; ++n) {
        QFont f = Label(n)->font();
        f.setBold(n == 1);
        Label(n)->setFont(f);
    }
    PushDialogSettings([this] { SelectVelocityDrawType(); });
    if (Forms.ProectionForm) Forms.ProectionForm->HideForm();

    SetLoaded(true);
    SetAction(false);
}

void TForm1::ParallelReload(const std::string& FileBoundariesName) {
    // The list is read first, so that a list that cannot be read leaves the
    // program in its normal mode.
    const TDivisionList d = ReadDivisionList(platform::FromStoredPath(FileBoundariesName));
    if (TypeTask() == 1 && !ParallelCalculation) RegionCell.reset();
    ParallelCalculation = true;
    ParCalcOptimization = true;
    RegionBoundariesDivisionName = FileBoundariesName;
    DevisionX = d.X;
    DevisionY = d.Y;
    DevisionZ = d.Z;
    SyncRegionGuard();
    Load(RegionName);
}

// ---------------------------------------------------------------- picture

void TForm1::DrawPicture(bool Act) {
    // While a load builds the new objects the picture waits for the end.
    if (loading_) return;
    if (Loaded()) GraphModul().DrawPicture(Act);
    PaintBox1->update();
    PaintBox2->update();
}

// ---------------------------------------------------------------- run

void TForm1::StepRegion() {
    if (TypeDimmensionTask() == 2)
        RegionStep(0);
    else if (TypeDimmensionTask() == 1)
        RegionStep2D(0);
}

void TForm1::StartCalculation() {
    ToolButton(15)->setChecked(true);
    Run();
}

void TForm1::StopCalculation() {
    ToolButton(15)->setChecked(false);
    SetAction(false);
}

void TForm1::Run() {
    if (running_) {
        // A second Start joins the loop that runs; its limit counts anew.
        SetAction(true);
        restartCount_ = true;
        return;
    }
    TFlagScope running(running_);
    if (Forms.GraphWindows) Forms.GraphWindows->FocusGraphWindows();
    int LocalStep = 0;
    restartCount_ = false;
    SetAction(true);
    statusPace_.Reset();
    try {
        do {
            if (restartCount_) {
                restartCount_ = false;
                LocalStep = 0;
            }
            StepRegion();
            StepFunction(LocalStep);
            platform::ProcessMessages();
        } while (Action() && !closing_);
    } catch (...) {
        // A step or a save that failed ends the run; the error is shown by
        // the caller's handler.
        SetAction(false);
        ToolButton(15)->setChecked(false);
        ShowStepStatus();
        throw;
    }
    ShowStepStatus();
}

void TForm1::RestartStepCount() {
    NumberStep = 0;
    StatusBar1->SetPanelText(8, "0");
}

void TForm1::ShowStepStatus() {
    StatusBar1->SetPanelText(8, std::to_string(NumberStep));
    ShowModelTime();
}

void TForm1::ShowModelTime() {
    // In the decimals of the step, so that the panel reads "0.4196", not the
    // sum's noise "0.419599999999" cut off at its right edge.
    StatusBar1->SetPanelText(10, platform::StepValueToStr(RegionGetTime(0), RegionGetdt(0)));
}

void TForm1::StepFunction(int& LocalStep) {
    ++NumberStep;
    ++LocalStep;
    const Extended t = RegionGetTime(0);
    platform::RequireFiniteRun(t, NumberStep, "время t");
    const bool redraw = DrawStepCalculation && EveryNSteps(NumberStep, Period);
    if (redraw || statusPace_.Due()) ShowStepStatus();
    if (redraw) {
        FullRedraw();
        RequireFinitePicture();
        if (Forms.GraphWindows) Forms.GraphWindows->RefreshFollowingWindows();
        RefreshRegionViews();
    }
    if (Forms.GraphWindows) {
        Forms.GraphWindows->FeedProbeWindows(NumberStep, t);
        Forms.GraphWindows->AccumulateLineGraphs(NumberStep);
    }
    if (GasStatistic && EveryNSteps(NumberStep, GasStatisticPeriod)) {
        WriteStatisticValues();
        if (Forms.GraphWindows) Forms.GraphWindows->RefreshStatisticWindows();
    }
    if (Ustanovl) {
        if (EveryNSteps(NumberStep, GasUstanovlPeriod)) RegionGasCalculateUstanovlValue(0);
        if (EveryNSteps(NumberStep, SolidUstanovlPeriod)) RegionSolidCalculateUstanovlValue(0);
    }
    if (Overaging && EveryNSteps(NumberStep, OveragingPeriod)) RegionGasCalculateOveragedValue(0);
    AutoSaveStep(t);
    if (LimitReached(*this, LocalStep, t)) {
        SetAction(false);
        ShowStepStatus();
    }
}

void TForm1::AutoSaveStep(Extended t) {
    if (AutoSaving && EveryNSteps(NumberStep, AutoSavingPeriod)) {
        SetFullStatisticParameters();
        RegionSave(0, AutoSaveRegionName(PathFileRegion, RegionFileExtension()));
    }
    if (AutoSavingFiles && EveryNSteps(NumberStep, AutoSavingFilesPeriod))
        RegionSave(0, TimedFileName(PathFileRegion, ASF_FileName, t, RegionFileExtension()));
    if (AutoSavingFields && EveryNSteps(NumberStep, AutoSavingFieldsPeriod))
        RegionSaveField(0, TimedFileName(PathFileRegion, ASF_FieldFileName, t, ".fld"), ASF_TemperatureFields,
                        ASF_VelocityFields, ASF_PressureFields, ASF_PlotnostField);
    if (!AutoSavingSections || !EveryNSteps(NumberStep, AutoSavingSectionsPeriod)) return;
    const auto save = [&](char axis, int type, int number) {
        RegionSaveSection(0, SectionFileName(PathFileRegion, ASF_SectionFileName, axis, number, t), type, number,
                          ASF_TemperatureSections, ASF_VelocitySections, ASF_PressureSections, ASF_PlotnostSections);
    };
    if (TypeDimmensionTask() != 2) {
        save(0, 10, 1);
        return;
    }
    const struct {
        char axis;
        int type;
        int count;
        const std::vector<int>& sections;
    } lists[] = {{'X', 8, ASF_NumberSectionX, ASF_SectionX},
                 {'Y', 9, ASF_NumberSectionY, ASF_SectionY},
                 {'Z', 10, ASF_NumberSectionZ, AsF_SectionZ}};
    for (const auto& list : lists)
        for (int n = 1; n <= list.count && static_cast<std::size_t>(n) < list.sections.size(); ++n)
            save(list.axis, list.type, list.sections[static_cast<std::size_t>(n)]);
}

void TForm1::RunStep() {
    StepRegion();
    ++NumberStep;
    platform::RequireFiniteRun(RegionGetTime(0), NumberStep, "время t");
    // The region's own time: a region loaded at t > 0 shows where it stands.
    ShowStepStatus();
    FullRedraw();
    RequireFinitePicture();
}

void TForm1::RequireFinitePicture() const {
    const TGraphSection* g = GraphSection();
    if (const char* quantity = g ? g->NotFiniteQuantity() : nullptr)
        throw platform::RunNotFinite(platform::NotFiniteRunMessage(NumberStep, quantity));
}

void TForm1::ReturnToInitialState() {
    // The region stays until its file has been read again.
    Load(RegionName);
    RestartStepCount();
    RefreshRegionViews();
    if (Forms.GraphWindows) {
        Forms.GraphWindows->RefreshFollowingWindows();
        Forms.GraphWindows->FocusGraphWindows();
    }
}

// ---------------------------------------------------------------- calculation commands

void TForm1::OpenRegionDialog() {
    if (OpenDialog1->Execute(this)) Load(OpenDialog1->FileName().string());
}

void TForm1::CenterAndShow(IModalForm& form) {
    QDialog* dialog = form.Dialog();
    if (!dialog) return;
    platform::CenterOn(dialog, this);
    dialog->exec();
}

void TForm1::ShowCalculationCycleDialog() {
    if (!Forms.ParametersForm) return;
    Forms.ParametersForm->SetCalculationParameters(CalculationLimit, StepLimit, TimeLimit);
    Forms.ParametersForm->SetDrawParameters(DrawStepCalculation, Period);
    CenterAndShow(*Forms.ParametersForm);
}

void TForm1::ShowCalcParametersDialog() {
    ICalcParametersForm* form = Forms.CalcParametersForm;
    if (!form) return;
    form->SetTypeTask(static_cast<std::uint8_t>(TypeTask()));
    const bool haveRegion = RegionCell != nullptr;
    form->SetCalculationParameters(RegionGetTypePumpCondition(0), RegionGetRelaxible(0), RegionGetGravity(0),
                                   haveRegion && RegionCell->ConstantInletDensity, RegionGetRelaxLimit(0),
                                   haveRegion ? RegionCell->InletDensity : 0);
    CenterAndShow(*form);
}

void TForm1::N8Click() {
    ITemperatureConstForm* form = Forms.TemperatureConstForm;
    if (!form) return;
    Extended alfa = 0, d = 0;
    bool differAlfa = false;
    RegionGetTermalCoeffitions(0, alfa, d, differAlfa);
    form->SetConstants(alfa, d, differAlfa);
    form->DisableInterface();
    CenterAndShow(*form);
}

void TForm1::ShowIntegrationSteps() {
    IShowConstForm* form = Forms.ShowConstForm;
    if (!form) return;
    form->SetTypeTask(static_cast<std::uint8_t>(TypeTask()));
    form->SetChangeEnabled(false);
    form->SetGeneralSteps(RegionGetdx(0), RegionGetdy(0), RegionGetdz(0), RegionGetdt(0));
    CenterAndShow(*form);
}

void TForm1::ChangeTimeStep() {
    IEditValueForm* form = Forms.EditValueForm;
    if (!form || !form->Dialog()) return;
    form->SetCaption("Задание шага по времени");
    form->SetLabel("Шаг по времени");
    form->SetText(platform::FloatToStr(RegionGetdt(0)));
    // The step is refused in the dialog, which stays open until it is right:
    // a run never takes a step it cannot go on with.
    form->SetCheck([this](Extended dt) {
        const std::string why = platform::TimeStepRefusal(RegionGetTime(0), dt);
        return why.empty() ? TimeStepPastBound(dt) : why;
    });
    CenterAndShow(*form);
    const Extended value = form->RealValue();
    // A closed dialog and a text that did not convert hand back 0; a prompt
    // without the check takes any number.
    if (!(value > 0)) return;
    if (!platform::TimeStepAdvances(RegionGetTime(0), value)) {
        platform::ShowMessage(platform::kTimeStepRefused);
        return;
    }
    SetTimeStep(value);
}

std::string TForm1::TimeStepPastBound(Extended dt) const {
    if (common::GasTimeStepFits(RegionGetdx(0), dt)) return {};
    return "шаг больше предела схемы: " + common::GasTimeStepBound(RegionGetdx(0), dt);
}

void TForm1::SetTimeStep(Extended dt) { RegionSet_dt(0, dt); }

void TForm1::ShowNumberCells() {
    IInformationForm* form = Forms.InformationForm;
    if (!form) return;
    std::array<int, 9> n{};
    RegionGetNumberCells(0, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]);
    form->SetLines(NumberCellsLines(n));
    CenterAndShow(*form);
}

std::vector<std::string> TForm1::NumberCellsLines(const std::array<int, 9>& counts) const {
    const auto [simple, adhes, termal, hard, container, outlet, inletOutlet, opening, porosity] = counts;
    std::vector<std::string> lines = {"Газодинамическая задача",
                                      "  расчетные ячейки " + std::to_string(simple),
                                      "  фиктивные ячейки",
                                      "    Adhes " + std::to_string(adhes),
                                      "    Termal " + std::to_string(termal),
                                      "    Hard " + std::to_string(hard),
                                      "    Container " + std::to_string(container)};
    if (TypeTask() == 2 || TypeTask() == 3) {
        lines.push_back("    CSolid " + std::to_string(outlet));
        lines.push_back("    External " + std::to_string(porosity));
    }
    if (TypeTask() == 3) {
        lines.push_back("    CRadiation " + std::to_string(inletOutlet));
        lines.push_back("    CSRadiation " + std::to_string(opening));
    }
    if (TypeTask() == 2 || TypeTask() == 3) {
        lines.push_back("");
        lines.push_back("Задача твердотельной теплопроводности");
        lines.push_back("    расчетные " + std::to_string(outlet));
    }
    if (TypeTask() == 3) {
        lines.push_back("");
        lines.push_back("Задача лучистого теплообмена");
        lines.push_back("  излучающие поверхности " + std::to_string(RegionGetNumberRadiationSurfaces(0)));
    }
    return lines;
}

void TForm1::ShowOveragingDialog() {
    if (Forms.OveragingForm) CenterAndShow(*Forms.OveragingForm);
}

void TForm1::DisableVelocityCalculation() { RegionSetTemperatureOnlyCalculation(0, true); }
void TForm1::EnableVelocityCalculation() { RegionSetTemperatureOnlyCalculation(0, false); }

void TForm1::SetPressureField() {
    IEditValueForm* form = Forms.EditValueForm;
    if (!form) return;
    form->SetCaption("Величина давления");
    // The dialog is shared: the label another command left would name
    // another quantity.
    form->SetLabel("Величина давления");
    form->SetText("101320");
    CenterAndShow(*form);
    const Extended value = form->RealValue();
    // The pressure reaches a region that exists; without one nothing changes.
    if (std::fabs(value) > 1e-11 && RegionCell && RegionGuard().TypeTask == 1 && !ParallelCalculation)
        RegionCell->SetFieldPressure(value);
    FullRedraw();
}

}  // namespace solver
