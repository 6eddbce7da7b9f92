/*
 * Fills in the geometry editor's window on top of the automaton editor's: it binds control names
 * to commands, chooses the language at the first paint, and carries a region from a file, a text
 * import or the creation dialog to the screen. Loading builds a separate region, adopts it once
 * reading has succeeded, then sets dimension, file names and caption before ShowNewRegion lays out
 * and draws. SetLoaded switches the controls between the states with and without a region. The
 * calculation file's name and its written flag are shared by the save commands and the hand-off to
 * the solver, and are cleared whenever another region comes in.
 */
#include "editor-geometry/window/Unit1.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "editor-geometry/render/EditGraphicModul.h"
#include "editor/dialogs/EditorDialogs.h"
#include "platform/Messages.h"
#include "platform/Names.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UpDown.h"
#include "solver/region/LPMRegionCell.h"

namespace editor_geometry {

namespace fs = std::filesystem;

namespace {
QString Q(const char* s) { return QString::fromUtf8(s); }
// QString::fromStdString also reads its bytes as UTF-8, so both overloads treat text alike.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ---------------------------------------------------------------- factories

std::unique_ptr<editor::TGraphSection> TForm1::NewGraphSection(solver::IGraphView& view,
                                                               const editor::TRegionCell& region) const {
    // Every region of this window comes from NewRegion.
    return std::make_unique<TGraphSection>(view, static_cast<const TRegionCell&>(region));
}

// Works on the region it is given, which need not be the open one: LoadRegion passes a region the
// window does not hold yet. The window itself goes along as the second argument.
std::unique_ptr<editor::TRegionFiles> TForm1::NewRegionFiles(editor::TRegionCell& region) {
    return std::make_unique<TRegionFiles>(static_cast<TRegionCell&>(region), this);
}

// ---------------------------------------------------------------- building

void TForm1::BuildExtraControls() {
    // "Тип отрисовки": the six display types one under the other.
    QGroupBox* g = GroupBox(2);
    // The position given here is provisional. The loop below stacks all six labels 19 apart from
    // 20 to 115, which leaves y at 134 and makes the box 140 high.
    AddClickLabel(g, 3, Q("Давление"), 10, 0);
    AddClickLabel(g, 4, Q("Плотность"), 10, 0);
    AddClickLabel(g, 12, Q("Ячейки без ГУ"), 10, 0);
    int y = 20;
    for (int n : {1, 2, 3, 4, 5, 12}) {
        Label(n)->move(10, y);
        Label(n)->show();
        y += 19;
    }
    g->resize(g->width(), y + 6);
}

// Ties the control names from GeometryWindowData to methods. Several names may share one command,
// as a tool button, a start page label and a menu entry do. SetAvailable adds a condition to a
// command, often that the program has supplied the dialog it opens.
void TForm1::BuildCommands() {
    OpenDialog6 = new platform::FileDialog(platform::FileDialog::Kind::Open, "OpenDialog6", "Файлы *.txt|*.txt", this);
    Bind("N3", [this] { close(); });
    for (const char* c : {"ToolButton1", "Label17", "N19"}) {
        Bind(c, [this] { NewRegionCommand(); });
        Commands().SetAvailable(c, [this] { return Forms().CreateForm != nullptr; });
    }
    for (const char* c : {"ToolButton2", "Label18", "N6"}) Bind(c, [this] { OpenRegionFile(); });
    // The label number is copied into the handler, which runs long after the loop variable is
    // gone. The name is put together from it, so the number must equal the one on the start page.
    for (const platform::TExampleLink& e : Data().Examples)
        Bind(platform::NumberedName("Label", e.Label), [this, label = e.Label] { OpenExample(label); });
    Bind("ToolButton3", [this] { SaveRegionFile(); });
    Bind("N8", [this] { SaveRegionFile(); });
    Bind("N7", [this] { SaveRegionAs(); });
    Bind("N12", [this] { ResaveCalculationFile(); });
    Bind("N13", [this] { SaveCalculationFile(); });
    Bind("Load1", [this] { OpenTextGeometry(true); });
    Bind("Positionsolidboundary1", [this] { OpenSolidBoundaryOverlay(false); });
    Bind("Savemarkedcellstotext1", [this] { Savemarkedcellstotext1Click(); });
    Bind("ToolButton34", [this] { WriteAutoOpeningFile(); });

    // View.
    Bind("Button1", [this] { ShowXSection(); });
    Bind("Button2", [this] { ShowYSection(); });
    Bind("Button3", [this] { ShowZSection(); });
    BindViewRows();
    for (int n : {1, 2, 3, 4, 5}) Bind(platform::NumberedName("Label", n), [this, n] { SelectDrawType(n); });
    Bind("Label12", [this] { Label12Click(); });
    // The button reverses the current mode while the two menu entries set a fixed one. All three
    // go through ChooseMarking3D, which keeps the menu's check marks in step with the mode.
    Bind("ToolButton50", [this] { ChooseMarking3D(!Marking3D); });
    Bind("N52", [this] { ChooseMarking3D(false); });
    Bind("N56", [this] { ChooseMarking3D(true); });
    // The edit rows without drawing: undo, fixing and marking cleared, the
    // editing depth.
    for (const char* c : {"ToolButton43", "N37"}) Bind(c, [this] { UndoLastCommand(); });
    for (const char* c : {"ToolButton40", "N43"}) Bind(c, [this] { ClearFixing(); });
    for (const char* c : {"ToolButton41", "N44"}) Bind(c, [this] { ClearMarking(); });
    Bind("ToolButton38", [this] { ToolButton38Click(); });
    Bind("ToolButton39", [this] { ToolButton39Click(); });
    // The tools and the picture's mouse; the walls closed over the region.
    BindToolButtons();
    // No fill probability here; the shared painter is handed a source all the same.
    Random = std::make_unique<editor::TEngineRandom>(0);
    Bind("ToolButton35", [this] { RemoveExtraCells(); });
    // A QAction shows a check mark only once it is checkable, so this precedes the setChecked
    // calls.
    for (const char* c : {"N48", "N49", "N52", "N56"}) MenuItem(c)->setCheckable(true);
    MenuItem("N52")->setChecked(true);
    // Both marks are written at each choice. A click on a checkable QAction flips its own mark, so
    // choosing the marked entry again would otherwise leave neither of the two marked.
    Bind("N48", [this] {
        SetTypeRegionEditingGlub(true);
        MenuItem("N48")->setChecked(true);
        MenuItem("N49")->setChecked(false);
    });
    Bind("N49", [this] {
        SetTypeRegionEditingGlub(false);
        MenuItem("N48")->setChecked(false);
        MenuItem("N49")->setChecked(true);
    });

    // Parameters, statistics, help.
    Bind("N22", [this] { N22Click(); });
    Commands().SetAvailable("N22", [this] { return Forms().TemperatureConstForm != nullptr; });
    Bind("N21", [this] { ShowConstantsDialog(); });
    Commands().SetAvailable("N21", [this] { return Forms().ShowConstForm != nullptr; });
    Bind("N40", [this] { N40Click(); });
    Bind("N31", [this] { ShowTextDrawingDialog(); });
    Commands().SetAvailable("N31", [this] { return Forms().VremenParOtrisovForm != nullptr; });
    Bind("N45", [this] { ShowStatisticParametersDialog(); });
    Bind("N55", [this] { ShowBesideMainWindow(); });
    // Named conditions, the condition table, the boundary marking.
    Bind("N53", [this] { OpenNameBoundaryConditions(); });
    Bind("N54", [this] { ShowSaveNameBoundaryConditionsDialog(); });
    Bind("N50", [this] { ShowChangeBoundaryConditionsDialog(); });
    BindConditionCommands();
    BindGeometryConditionCommands();
    Bind("N46", [this] { OpenStatisticFile(); });
    Bind("N47", [this] { SaveStatisticFileAs(); });
    Bind("N33", [this] { ShowCellCountReport(); });
    Commands().SetAvailable("N33", [this] { return Forms().InformationForm != nullptr; });
    Bind("N35", [this] { ShowAboutDialog(); });
    Commands().SetAvailable("N35", [this] { return Forms().AboutProgramForm != nullptr; });
    for (const platform::THelpLink& link : Data().HelpLinks)
        Bind(link.Control, [this, line = link.Line] { OpenHelpLink(line); });
    // "Выделить все" waits for the selection tool.
    Bind("N67", [this] { SelectAll(); });
    // The Loaded() test is needed here: SetLoaded(false) disables a list of entries that does not
    // contain N67, so this condition alone ties the entry to an open region.
    Commands().SetAvailable("N67", [this] { return Loaded() && TypeMouse == editor::kToolSelection; });
    Enable("N67", false);

    InstallWheelZoom();
}

// ---------------------------------------------------------------- start-up and language

void TForm1::FirstPaintSteps() { SelectLanguage(); }

// The flag starts as Russian and changes only if the marker is read without an exception, so a
// failure shows its message and the window continues in Russian.
void TForm1::SelectLanguage() {
    bool english = false;
    try {
        english = platform::MarkerSelectsEnglish(MarkerFile(StartPath), kRussianMarker);
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
    // Set before the captions are read, so it tells the marker's choice even when
    // LoadEnglishCaptions gives up on its list.
    TypeLanguage_English = english;
    if (english)
        LoadEnglishCaptions();
    else
        SetRussianMenuCaptions();
}

void TForm1::SetRussianMenuCaptions() {
    for (const auto& [item, caption] : RussianTextGeometryCaptions())
        if (QAction* a = MenuItem(item)) a->setText(Q(caption));
}

// Reads the complete list before touching a control, so a failed read cannot leave the window in
// two languages. Each line is looked up by name, first among the menu entries and then among the
// widgets under Client; a name found in neither is passed over.
void TForm1::LoadEnglishCaptions() {
    const fs::path list = CaptionListFile(StartPath);
    std::vector<platform::TCaptionLine> lines;
    try {
        lines = platform::ReadCaptionList(list, EnglishCaptionTable(), true);
    } catch (const std::exception& e) {
        // One message; the captions stay as built.
        platform::ShowMessage("Не удалось прочитать английские надписи из файла " + list.string() + ": " + e.what());
        return;
    }
    for (const platform::TCaptionLine& line : lines) {
        const QString text = Q(line.Text);
        if (QAction* a = MenuItem(line.Control)) {
            a->setText(text);
            continue;
        }
        QWidget* w = Client->findChild<QWidget*>(Q(line.Control));
        if (!w) continue;
        // The kind of line is tested before the kind of widget, so a hint never replaces a visible
        // text. Tool buttons take it as their accessible name too, which would otherwise stay in
        // the former language.
        if (line.Kind == platform::TCaptionKind::Hint) {
            w->setToolTip(text);
            if (auto* b = qobject_cast<QToolButton*>(w)) b->setAccessibleName(text);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(text);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            b->setText(text);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(text);
            l->adjustSize();
        }
    }
    // Translated labels have changed their widths, so the controls are arranged once after the
    // last line.
    ArrangeControls();
}

// ---------------------------------------------------------------- properties and states

void TForm1::SetTypeTask(std::uint8_t value) {
    editor::TForm1::SetTypeTask(value);
    // There may be no region yet. A region that comes in later has not passed through here, which
    // is why both loaders copy TypeTask() into it themselves.
    if (Region) Region->TypeTask = value;
}

// Without a region it disables the commands that need one and returns, leaving the tool bars as
// they are. With one it enables the entries, chooses the tool buttons by dimension and arranges
// the window. TypeDimmensionTask must therefore be set before the call.
void TForm1::SetLoaded(bool value) {
    editor::TForm1::SetLoaded(value);
    if (!value) {
        for (int n : {1, 3, 4, 12}) Enable(Label(n), false);
        // The gaps in the list are deliberate: N19, N6, N3 and N35 create, open, exit and show the
        // program's information without a region, and N2, N4, N14, N32 and N34 are menu headings.
        for (int n : {5,  7,  8,  9,  10, 11, 12, 13, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26,
                      27, 28, 29, 30, 31, 33, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                      49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65})
            Enable(platform::NumberedName("N", n), false);
        for (const char* item : {"F51", "F61"}) Enable(item, false);
        return;
    }
    for (int n : {1, 3, 4, 12}) Enable(Label(n), true);
    ComboBox1->setCurrentText(Q("Wall"));
    for (int n : {6, 7, 8}) GroupBox(n)->hide();
    GroupBox(2)->show();
    GroupBox(3)->show();
    // "Границы" is bold since creation: its width follows.
    for (int n : {7, 8}) Label(n)->adjustSize();
    for (int n = 2; n <= 65; ++n) Enable(platform::NumberedName("N", n), true);
    // "Выделить все": its rule waits for the selection tool.
    Enable("N67", true);
    const bool spatial = TypeDimmensionTask() == 2;
    // Tool buttons not listed are hidden and disabled. A flat region gets this list; a spatial one
    // also gets the buttons added below, among them the section tools 12, 13 and 14.
    std::vector<int> shown = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 15, 16, 18, 19, 20,
                              21, 22, 25, 26, 27, 28, 32, 33, 34, 35, 37, 40, 41, 42, 43};
    if (spatial)
        for (int n : {10, 12, 13, 14, 17, 23, 24, 30, 31, 36, 38, 39, 44, 46, 47, 50, 52}) shown.push_back(n);
    for (const platform::TToolLayout* bar : {&Data().ToolBar1, &Data().ToolBar2})
        for (const platform::TToolItem& item : *bar) {
            // Separators are dealt with first because the code below expects a number in the name.
            if (item.Separator) {
                ShowControl(item.Name, true);
                continue;
            }
            // "ToolButton" has ten characters, so "ToolButton34" yields 34. A name without digits
            // after them would make std::stoi throw.
            const int n = std::stoi(item.Name.substr(10));
            const bool show = std::find(shown.begin(), shown.end(), n) != shown.end();
            ShowControl(item.Name, show);
            Enable(item.Name, show);
        }
    // Has to follow the enabling above, which takes no account of the conditions BuildCommands
    // set, such as the one on N67.
    Commands().Refresh();
    ArrangeControls();
}

void TForm1::UpDateCaption() {
    PathRegionName = false;
    // Only the last part of the path is shown here, while the loaders put the name as they
    // received it, folders included, into the caption.
    setWindowTitle(Q(FileWindowCaption(fs::path(RegionName).filename().string())));
}

// ---------------------------------------------------------------- region creation

void TForm1::ShowCreateRegionDialog() {
    if (editor::TCreateForm* f = Forms().CreateForm) CenterAndShow(*f);
}

// Refills the region object the window already has, unlike the loaders, which bring in a new one.
// When the region refuses the values, the method returns before the journal, names or caption are
// touched.
bool TForm1::CreateRegion(int X, int Y, int Z, int TypeRegion, int TypeCell, int TypeDimTask, Extended dx1,
                          Extended dy1, Extended dz1, Extended dt1) {
    (void)TypeDimTask;  // the grid decides: one layer is a flat region
    if (!Region->CreateRegion(X, Y, Z, TypeRegion, TypeCell, dx1, dy1, dz1, dt1)) return false;
    // The recorded operations refer to the cells that have just been replaced, so they must not
    // remain for undo.
    Operations->InitializeOperations();
    ClearRegionChanged();
    // One layer gives 1 and two or more give 2. ShowNewRegion depends on this value for the layout
    // and, through SetLoaded, for the choice of tool buttons.
    SetTypeDimmensionTask(Region->GetNz() < 2 ? 1 : 2);
    GraphSection->InitializeMarkingPlanes();
    ForgetFileNames();
    setWindowTitle(Q(GeometryCaption()));
    ShowNewRegion(false);
    return true;
}

void TForm1::SelectCellTypeItem(int index) {
    // An index past the end leaves the selection alone; -1 passes the test, and QComboBox then
    // shows no selection.
    if (index < ComboBox1->count()) ComboBox1->setCurrentIndex(index);
}

void TForm1::ForgetFileNames() {
    RegionName.clear();
    RegionNameActive = false;
    CalculationRegionName.clear();
    CalculationRegionNameActive = false;
    // With the flag down, WriteAutoOpeningFile asks for a new calculation file before it hands
    // anything over.
    CalculationWritten = false;
    HandOffFile.clear();
}

void TForm1::ShowNewRegion(bool fromFile) {
    ShowRegionSizes();
    LayOutForDimension(true);
    // A region from a file or text is shown with type 5, and the bold label, the draw type and the
    // scalar form must all be told the same number. A newly created region keeps the draw type in
    // force.
    if (fromFile) {
        BoldDrawTypeLabel(5);
        SetDrawType(5);
        if (Forms().ScalarForm) Forms().ScalarForm->GetParameters(5);
        if (Forms().TypeNullBoundConditionForm) Forms().TypeNullBoundConditionForm->hide();
    }
    SetLoaded(true);
    FitNewRegion();
    FullRedraw();
    ArrangeControls();
    Panel1->setFocus();
}

// ---------------------------------------------------------------- loading

bool TForm1::LoadRegion(const std::string& FileName) {
    // Read into a region of its own: a refused file leaves the open region,
    // its names, caption, layout and settings as they were.
    std::unique_ptr<editor::TRegionCell> fresh = NewRegion();
    // Stays at its default values when the file holds no statistics, and is copied over the
    // window's settings only after reading has succeeded.
    solver::StatisticParameters statistics;
    try {
        NewRegionFiles(*fresh)->LoadRegion(FileName);
        // The reader has just written the file's settings; a file without
        // statistics leaves none (the next save must not copy the previous
        // region's into it).
        if (fresh->GetStatisticalFunction()) {
            // Starts from the window's present settings, then reads the parameter file from the
            // current directory over them, so the process must not change directory between the
            // two reads.
            statistics = static_cast<const solver::StatisticParameters&>(*this);
            solver::LoadStatisticParametersFile(fs::current_path() / solver::kStatisticParametersFile, statistics,
                                                solver::StatisticForm::Full);
        }
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return false;
    }
    static_cast<solver::StatisticParameters&>(*this) = statistics;
    // The region is moved away here, so `fresh` is empty afterwards and the steps below must use
    // Region.
    AdoptRegion(std::move(fresh));
    Region->TypeTask = TypeTask();
    SetTypeDimmensionTask(Region->GetNz() < 2 ? 1 : 2);
    GraphSection->InitializeMarkingPlanes();
    // Must come before the new name is stored, since it clears RegionName and RegionNameActive.
    ForgetFileNames();
    RegionName = FileName;
    RegionNameActive = true;
    setWindowTitle(Q(FileWindowCaption(FileName)));
    ShowNewRegion(true);
    return true;
}

// Follows LoadRegion's path with a region of its own, but leaves the statistics settings alone and
// marks the result as changed.
bool TForm1::LoadRegionFromText(const std::string& FileName, bool AllGeometry) {
    if (!AllGeometry && !Loaded()) return false;
    std::unique_ptr<editor::TRegionCell> fresh = NewRegion();
    try {
        TRegionFiles(static_cast<TRegionCell&>(*fresh), this).LoadRegionFromText(FileName);
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return false;
    }
    AdoptRegion(std::move(fresh));
    // An import: no geometry file holds it yet.
    MarkRegionChanged();
    Region->TypeTask = TypeTask();
    SetTypeDimmensionTask(Region->GetNz() < 2 ? 1 : 2);
    GraphSection->InitializeMarkingPlanes();
    // The caption names the text file, but Save asks for a geometry file:
    // the text must not be overwritten by a geometry file.
    ForgetFileNames();
    // RegionNameActive stays false from ForgetFileNames; only the caption's name is filled in.
    RegionName = FileName;
    setWindowTitle(Q(FileWindowCaption(FileName)));
    ShowNewRegion(true);
    return true;
}

bool TForm1::LoadOverlayRegionFromText(const std::string& FileName, bool AllGeometry) {
    if (AllGeometry) return LoadRegionFromText(FileName, true);
    if (!Loaded()) return false;
    try {
        TRegionFiles(static_cast<TRegionCell&>(*Region), this).LoadOnlySolidBoundaryFromText(FileName);
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return false;
    }
    // The boundary was written into the open region itself, so the journal is started afresh. The
    // region keeps its file name, and the change mark records that the file no longer matches it.
    Operations->InitializeOperations();
    MarkRegionChanged();
    FullRedraw();
    return true;
}

void TForm1::OpenExample(int label) {
    for (const platform::TExampleLink& e : Data().Examples)
        if (e.Label == label) {
            // Asked only when the label is known, and before the open region is replaced. An
            // unknown label ends the loop with nothing done.
            if (!MayReplaceRegion()) return;
            LoadRegion((ExamplesPath() / e.File).string());
            Panel1->setFocus();
            return;
        }
}

// ---------------------------------------------------------------- file commands

void TForm1::OpenRegionFile() {
    // The question about the open region comes before the file dialog; refusing either one leaves
    // the region in place.
    if (!MayReplaceRegion()) return;
    if (!OpenDialog2->Execute(this)) return;
    const std::string name = OpenDialog2->FileName().string();
    if (!name.empty()) LoadRegion(name);
    Panel1->setFocus();
}

void TForm1::OpenTextGeometry(bool AllGeometry) {
    // The whole geometry replaces the region; a part is laid over it.
    if (AllGeometry && !MayReplaceRegion()) return;
    if (!OpenDialog6->Execute(this)) return;
    const std::string name = OpenDialog6->FileName().string();
    if (!name.empty()) LoadRegionFromText(name, AllGeometry);
    Panel1->setFocus();
}

void TForm1::OpenSolidBoundaryOverlay(bool AllGeometry) {
    if (!OpenDialog6->Execute(this)) return;
    const std::string name = OpenDialog6->FileName().string();
    if (!name.empty()) LoadOverlayRegionFromText(name, AllGeometry);
    Panel1->setFocus();
}

// The outcome is kept in CalculationWritten, not in the result, which is true even for a refused
// region. HandOffFile then keeps its former name, but the lowered flag stops WriteAutoOpeningFile
// from using it.
bool TForm1::CalculationFileWritten(const std::string& FileName) {
    // A region the check refused was not written: the hand-off waits. Its
    // name is kept all the same: N12 tries again.
    CalculationWritten = Region->CalculationRegionSaved;
    if (CalculationWritten) HandOffFile = FileName;
    return true;
}

void TForm1::ResaveCalculationFile() {
    // Without a name in force this acts like N13 and asks for one.
    if (!CalculationRegionNameActive) {
        SaveCalculationFile();
        return;
    }
    WriteCalculation(CalculationRegionName);
}

void TForm1::WriteAutoOpeningFile() {
    // Only the region on screen is handed over, never an earlier one's file.
    if (!CalculationWritten) {
        // Without a region it returns before asking anything, because the test for Loaded() comes
        // first.
        if (!Loaded() || !platform::AskYesNo(kHandOffNoCalculationFile)) return;
        SaveCalculationFile();
        // Tested again because the save may have been cancelled or the region refused; either way
        // nothing is handed over.
        if (!CalculationWritten) return;
    }
    try {
        WriteHandOffFile(StartPath, HandOffFile);
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return;
    }
    platform::ShowMessage(HandOffWrittenMessage(HandOffFile));
}

// ---------------------------------------------------------------- statistics

void TForm1::LoadStatisticFile(const std::string& FileName) {
    try {
        // The window is itself a StatisticParameters, so the values go straight into it, without
        // the separate copy LoadRegion uses.
        solver::LoadStatisticParametersFile(FileName, *this, solver::StatisticForm::Full);
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
}

void TForm1::Savemarkedcellstotext1Click() {
    try {
        TRegionFiles(static_cast<TRegionCell&>(*Region), this).SaveToTextMarkedAsSolidBoundary();
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
}

// ---------------------------------------------------------------- view commands

void TForm1::ShowCellCountReport() {
    solver::IInformationForm* f = Forms().InformationForm;
    if (!f || !f->Dialog()) return;
    TCellCounts c;
    // The counts come back through the arguments, so their order must match GetNumberCells;
    // exchanging two would print numbers under the wrong kinds.
    Region->GetNumberCells(c.Gas, c.Wall, c.Inlet, c.ThermalWall, c.Outlet, c.InletOutlet, c.Opening, c.Porosity);
    f->SetLines(CellCountLines(c));
    CenterAndShow(*f->Dialog());
}

// Keeps exactly one of the two entries marked: true clears N52 and marks N56, false does the
// reverse.
void TForm1::ChooseMarking3D(bool value) {
    MenuItem("N52")->setChecked(!value);
    MenuItem("N56")->setChecked(value);
    SetMarking3D(value);
}

void TForm1::N22Click() {
    solver::ITemperatureConstForm* f = Forms().TemperatureConstForm;
    if (!f || !f->Dialog()) return;
    // The dialog gets the open region's constants before it appears. Region must exist by then,
    // which holds for the menu entry because SetLoaded(false) disables N22.
    f->SetConstants(Region->Alfa, Region->D, Region->DifferAlfa);
    CenterAndShow(*f->Dialog());
}

}  // namespace editor_geometry
