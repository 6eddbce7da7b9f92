// The main window's file commands: saving the region, its text export,
// fields loaded into the region or shown for viewing, sections shown for
// viewing, the region of a parallel calculation, saving fields and
// sections, the crop frame of saved sections, the saved-file viewer and the
// start screen's examples.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <system_error>

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/qt/StatusBar.h"
#include "solver/control/SolverHelp.h"
#include "solver/control/ViewRules.h"
#include "solver/region/RegionManager.h"
#include "solver/window/Unit1.h"

namespace solver {

namespace fs = std::filesystem;

namespace {
constexpr const char* kAskShift = "Сдвинуть загружаемое поле?";
constexpr const char* kFrameSet = "Установлены рамки обрезки сечения при сохранении";
constexpr const char* kFrameRemoved = "Сечение сохраняется полностью без обрезки";
constexpr const char* kTextAlgorithmCaption = "Алгоритм сохранения в текстовый формат";
constexpr int kSaveFieldType = 45;
constexpr int kSaveSectionType = 46;
}  // namespace

// ---------------------------------------------------------------- names

std::string TForm1::TaskFileExtension() const { return solver::TaskFileExtension(TypeTask(), RegionFileExtension()); }

std::string TForm1::AskSaveName(platform::FileDialog* dialog, const std::string& extension) {
    return dialog->AskSaveName(this, extension);
}

// ---------------------------------------------------------------- region

void TForm1::SaveRegion() {
    // A viewed field or section is no calculation file: nothing is written
    // over it (the commands are disabled in a view; this guards the callers).
    if (RegimeOnlyView || SectionRegime) return;
    if (!RegionNameActive) {
        SaveRegionAs();
        return;
    }
    SetFullStatisticParameters();
    RegionSave(0, RegionName);
}

void TForm1::SaveRegionAs() {
    if (RegimeOnlyView || SectionRegime) return;
    const std::string name = AskSaveName(SaveDialog1, TaskFileExtension());
    if (name.empty()) return;
    SetFullStatisticParameters();
    RegionSave(0, name);
    RegionName = name;
    RegionNameActive = true;
    UpDateCaption();
}

void TForm1::SaveRegionToText() {
    if (RegimeOnlyView || SectionRegime) return;
    const std::string name = AskSaveName(SaveDialog7, ".txt");
    // The export exists for gas dynamics only.
    if (name.empty() || TypeTask() != 1 || ParallelCalculation || !RegionCell) return;
    RegionCell->SaveToText(name);
}

void TForm1::ShowSaveTextAlgorithm() {
    IAlgorithmInformationForm* form = Forms.AlgorithmInformationForm;
    if (!form || !form->Dialog()) return;
    QDialog* dialog = form->Dialog();
    platform::CenterOn(dialog, this);
    if (dialog->y() < y()) dialog->move(dialog->x(), y());
    form->SetCaption(kTextAlgorithmCaption);
    // A missing description raises, and the window is not shown.
    form->LoadTextInformation(SettingsFile(kSaveInformationFile));
    dialog->exec();
}

// ---------------------------------------------------------------- fields

void TForm1::OpenFieldDialog() {
    // A field goes into a region that can be computed; with none (or over a
    // viewed field or section, whose grid holds temperatures in place of
    // energies) it is shown for viewing.
    const bool computed = Loaded() && !RegimeOnlyView && !SectionRegime;
    if (OpenDialog3->Execute(this)) {
        const std::string name = OpenDialog3->FileName().string();
        if (computed)
            LoadFieldIntoRegion(name);
        else
            LoadFieldForView(name);
    }
    FullRedraw();
}

void TForm1::LoadFieldIntoRegion(const std::string& FileName) {
    int x = 0, y = 0, z = 0;
    // 1 loaded, 2 larger than the region; 3 the geometry does not fit: the
    // user may shift the field and try again.
    while (RegionLoadField(0, FileName, x, y, z) == 3) {
        if (!Forms.ChoiseForm || !Forms.FieldDvigForm) return;
        Forms.ChoiseForm->SetText(kAskShift);
        if (!Forms.ChoiseForm->GetChoise()) return;
        Forms.FieldDvigForm->GetSdvig(x, y, z);
    }
}

void TForm1::ArrangeSectionGroups(bool threeD) {
    GroupBox1->setVisible(threeD);
    // The draw types and the tool bars below them follow.
    ArrangeControls();
}

int TForm1::ShownQuantity() const {
    if (!Loaded() || !GraphSection()) return 1;
    // What the user chose, also where a file without it showed another.
    return chosenQuantity_ ? chosenQuantity_ : GraphModul().DrawType();
}

void TForm1::ShowLoadedQuantity(int wanted) {
    static const char* const kNames[8] = {"",          "Скорость",        "Температура",      "Давление", "Плотность",
                                          "Тип ячеек", "Модуль скорости", "Проекции скорости"};
    const bool held[8] = {false, DrawParLoad.Vel, DrawParLoad.Temp,  DrawParLoad.Press, DrawParLoad.Dens,
                          true,  DrawParLoad.Abs, DrawParLoad.Proect};
    int type = wanted >= 1 && wanted <= 7 && held[wanted] ? wanted : 0;
    // Else the first quantity the file holds, the cell types at the last.
    for (int n : {1, 2, 3, 4, 6, 7, 5})
        if (!type && held[n]) type = n;
    std::string word;
    if (type != wanted && wanted >= 1 && wanted <= 7)
        word = std::string("Нет величины «") + kNames[wanted] + "»: показана «" + kNames[type] + "»";
    // The word stands in place of the panel's caption, cut to the panel
    // with the whole of it as the hint.
    QLabel* panel = StatusBar1->Panel(kStatusWordPanel);
    const QString text = platform::ToQ(word.empty() ? kStatusCaption : word);
    panel->setText(panel->fontMetrics().elidedText(text, Qt::ElideRight, panel->contentsRect().width()));
    panel->setToolTip(word.empty() ? QString() : text);
    BoldDrawTypeLabel(type);
    SetDrawType(type);
    ApplyDrawTypeSettings();
    // The new renderer takes the projection chosen before.
    if (type == 7) SetTypeProection(TypeProection());
    if (type != 5) TypeDrawVaiable = type;
}

void TForm1::LoadFieldForView(const std::string& FileName) {
    std::unique_ptr<TRegionCell> region = CreateRegionCell();
    if (!region) return;
    // Read first: a file that cannot be read leaves what was shown.
    DrawFlags flags;
    region->LoadFieldForView(platform::FromStoredPath(FileName).string(), flags);
    // The quantity on screen stays for the next file that holds it.
    const int shown = ShownQuantity();
    RegionCell = std::move(region);
    CreateGraphObjects();
    SelectVelocityDrawType();
    RegimeOnlyView = true;
    // A field replaces a viewed section.
    SectionRegime = false;
    DrawParLoad = flags;
    ShowLoadedQuantity(shown);
    SetTypeDimmensionTask(RegionGetNz(0) < 2 ? 1 : 2);
    GraphModul().SetFieldSection(true);
    RestartStepCount();
    RegionName = FileName;
    RegionNameActive = true;
    const bool threeD = TypeDimmensionTask() == 2;
    ArrangeSectionGroups(threeD);
    if (!threeD) GraphModul().SetNewSection(10);
    ToolButton(39)->setChecked(false);
    ToolButton(40)->setChecked(false);
    UpDateCaption();
    UpDateInterfaceParameters();
    FullRedraw();
}

// ---------------------------------------------------------------- sections

void TForm1::OpenSectionDialog() {
    if (!OpenDialog6->Execute(this)) return;
    LoadSection(OpenDialog6->FileName().string());
    FullRedraw();
}

void TForm1::LoadSection(const std::string& FileName) {
    std::unique_ptr<TRegionCell> region = CreateRegionCell();
    if (!region) return;
    DrawFlags flags;
    region->LoadSection(platform::FromStoredPath(FileName).string(), flags);
    const int shown = ShownQuantity();
    RegionCell = std::move(region);
    // Sections viewed one after the other keep the renderer and its view.
    if (!SectionRegime) {
        CreateGraphObjects();
        SelectVelocityDrawType();
        ToolButton(39)->setChecked(false);
        ToolButton(40)->setChecked(false);
    }
    DrawParLoad = flags;
    ShowLoadedQuantity(shown);
    SetTypeDimmensionTask(1);
    ArrangeSectionGroups(false);
    SectionRegime = true;
    RegimeOnlyView = false;
    GraphModul().SetFieldSection(true);
    RestartStepCount();
    RegionName = FileName;
    RegionNameActive = true;
    UpDateCaption();
    UpDateInterfaceParameters();
}

// ---------------------------------------------------------------- view modes

void TForm1::EndViewModes() {
    RegimeOnlyView = false;
    SectionRegime = false;
    for (int n : {2, 15, 16, 17}) Enable(ToolButton(n), true);
    // A new region has no crop frame, and its renderer starts without lines.
    ToolButton(69)->setChecked(false);
    ShowButton(70, false);
    ToolButton(39)->setChecked(false);
    ToolButton(40)->setChecked(false);
}

void TForm1::ApplyViewModeControls() {
    const bool viewed = RegimeOnlyView || SectionRegime;
    // A view has no calculation region to save, and its grid keeps
    // temperatures where a computed region keeps energies.
    for (QObject* c : std::initializer_list<QObject*>{ToolButton(2), MenuItem("N6"), MenuItem("N5"), MenuItem("N34"),
                                                      MenuItem("N21"), MenuItem("N30")})
        Enable(c, !viewed);
    for (int n : {15, 16, 17}) Enable(ToolButton(n), !SectionRegime);
}

// ---------------------------------------------------------------- parallel mode

void TForm1::OpenParallelRegionDialog() {
    if (OpenDialog5->Execute(this)) ParallelReload(OpenDialog5->FileName().string());
}

// ---------------------------------------------------------------- saving fields and sections

void TForm1::ShowSaveFieldDialog() {
    if (!Forms.SaveFieldForm) return;
    Forms.SaveFieldForm->SetTypeSaving(kSaveFieldType);
    CenterAndShow(*Forms.SaveFieldForm);
}

void TForm1::ShowSaveSectionDialog() {
    if (!Forms.SaveFieldForm) return;
    Forms.SaveFieldForm->SetTypeSaving(kSaveSectionType);
    CenterAndShow(*Forms.SaveFieldForm);
}

void TForm1::SaveField(bool FieldGasT, bool FieldGasV, bool FieldGasP, bool FieldGasR) {
    if (RegimeOnlyView || SectionRegime) return;
    const std::string name = AskSaveName(SaveDialog3, ".fld");
    if (name.empty()) return;
    RegionSaveField(0, name, FieldGasT, FieldGasV, FieldGasP, FieldGasR);
}

void TForm1::SaveSection(bool FieldGasT, bool FieldGasV, bool FieldGasP, bool FieldGasR) {
    if (RegimeOnlyView || SectionRegime) return;
    const std::string name = AskSaveName(SaveDialog5, ".scn");
    if (name.empty()) return;
    RegionSaveSection(0, name, GraphModul().Section(), GraphModul().SectionNum(), FieldGasT, FieldGasV, FieldGasP,
                      FieldGasR);
}

// ---------------------------------------------------------------- crop frame

void TForm1::ToolButton69Click() {
    ToolButton(69)->setChecked(true);
    TypeMouse = 310;
    UpdateToolCursor();
}

void TForm1::SetSaveRectangle(int x1, int x2, int y1, int y2) {
    if (!RegionCell) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // A frame without width or height changes nothing; the tool stays.
    if (x1 == x2 || y1 == y2) return;
    RegionCell->SaveRectangleSection = true;
    RegionCell->SaveX1 = x1;
    RegionCell->SaveX2 = x2;
    RegionCell->SaveY1 = y1;
    RegionCell->SaveY2 = y2;
    platform::ShowMessage(kFrameSet);
    ToolButton(69)->setChecked(false);
    ShowButton(69, false);
    ShowButton(70, true);
    TypeMouse = 14;
    UpdateToolCursor();
}

void TForm1::ToolButton70Click() {
    if (RegionCell) RegionCell->SaveRectangleSection = false;
    platform::ShowMessage(kFrameRemoved);
    ShowButton(70, false);
    ShowButton(69, true);
}

// ---------------------------------------------------------------- viewer and examples

void TForm1::ShowLoadList() {
    if (!Forms.ListFileViewForm) return;
    if (QWidget* window = Forms.ListFileViewForm->Window()) platform::ShowBeside(*window, *this);
}

void TForm1::OpenExample(int n) {
    if (n < 0 || n >= static_cast<int>(Data().Examples.size())) return;
    ScreenExample = true;
    // A missing example fails in Load, with its message.
    Load((ExamplesPath() / fs::u8path(Data().Examples[static_cast<std::size_t>(n)].File)).string());
}

fs::path TForm1::ExamplesPath() const {
    return fs::u8path(Data().ExamplesInStartFolder ? StartPath : SuitePath) / fs::u8path(Data().ExamplesFolder);
}

}  // namespace solver
