// The view, key, help and constants commands of the editor's main window.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>

#include "editor/dialogs/CreateForm.h"
#include "editor/dialogs/EditorDialogs.h"
#include "editor/region/EditorStatisticSection.h"
#include "editor/window/Unit1.h"
#include "platform/Messages.h"
#include "platform/Names.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StartPage.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/UpDown.h"
#include "platform/qt/WindowPlacement.h"
#include "solver/control/ViewRules.h"
#include "solver/region/LPMRegionCell.h"

namespace editor {

namespace {
QString Q(const char* s) { return QString::fromUtf8(s); }

// The wheel anywhere over the window zooms the picture.
class TWheelZoom : public QObject {
public:
    // The form is both the target and the QObject parent, so Qt deletes the filter together with
    // the window and nobody else has to own it.
    explicit TWheelZoom(TForm1& form) : QObject(&form), form_(form) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning true consumes the event, so the widget under the pointer does not also act on
        // it. Until a region is loaded the wheel keeps its usual handling.
        if (event->type() == QEvent::Wheel && form_.Loaded()) {
            // Qt gives the vertical turn in eighths of a degree, 120 for one notch of a common
            // mouse, with the sign telling the direction.
            form_.FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TForm1& form_;
};
}  // namespace

// Ties control names to commands. Several controls may share one command, and a condition given to
// SetAvailable is a function, not a stored result, so it reads running_ or forms_ at the moment it
// is asked. ToolButton12Click calls commands_.Refresh() whenever it changes running_ for that
// reason.
void TForm1::BuildCommands() {
    Bind("N3", [this] { close(); });
    // Files: opening, creating and importing stop for no run; they are
    // offered only while the automaton stands.
    const auto idle = [this] { return !running_; };
    for (const char* control : {"ToolButton2", "Label17", "N6"}) {
        Bind(control, [this] { OpenRegionFile(); });
        commands_.SetAvailable(control, idle);
    }
    for (const platform::TExampleLink& example : Data().Examples) {
        // The label is copied into the lambda because the loop's reference is gone by the time the
        // command runs.
        Bind(platform::NumberedName("Label", example.Label), [this, label = example.Label] { OpenExample(label); });
        commands_.SetAvailable(platform::NumberedName("Label", example.Label), idle);
    }
    // The automaton: run, stop, one step.
    Bind("ToolButton12", [this] { ToolButton12Click(); });
    // Stop carries no idle condition, unlike the single step below: it has to work during a run.
    // Run has none either, since pressing it again then changes the period.
    Bind("ToolButton13", [this] { ToolButton13Click(); });
    Bind("ToolButton14", [this] { ToolButton14Click(); });
    commands_.SetAvailable("ToolButton14", idle);
    Bind("ToolButton3", [this] { SaveRegionFile(); });
    Bind("N8", [this] { SaveRegionFile(); });
    Bind("N7", [this] { SaveRegionAs(); });
    // The calculation file the gas solver opens: the editor's purpose, so
    // the File menu offers it (the command has no control otherwise).
    Bind("SaveCalculationFile1", [this] { SaveCalculationFile(); });
    // A new region needs both a standing automaton and the creation form, so these controls have a
    // stricter condition than opening a file.
    for (const char* control : {"ToolButton1", "Label18", "N19"}) {
        Bind(control, [this] { NewRegionCommand(); });
        commands_.SetAvailable(control, [this] { return forms_.CreateForm != nullptr && !running_; });
    }
    // ShowsAdditionalPalette both tests for the palette tool and shows the palette, so the section
    // is drawn only when it returns false. Buttons 2 and 3 work the same way.
    Bind("Button1", [this] {
        if (!ShowsAdditionalPalette()) ShowXSection();
    });
    Bind("Button2", [this] {
        if (!ShowsAdditionalPalette()) ShowYSection();
    });
    Bind("Button3", [this] {
        if (!ShowsAdditionalPalette()) ShowZSection();
    });
    BindViewRows();
    // The averaging size's arrows apply it.
    BindUpDownArrows(6, [this] { ApplyAveragingSize(); });
    Bind("BitBtn4", [this] { ApplyAveragingSize(); });
    Bind("Label2", [this] { SelectDrawType(2); });
    Bind("Label5", [this] { SelectDrawType(5); });
    for (const platform::THelpLink& link : Data().HelpLinks)
        Bind(link.Control, [this, line = link.Line] { OpenHelpLink(line); });
    Bind("N35", [this] { ShowAboutDialog(); });
    Bind("N12", [this] { ShowDescription(); });
    Bind("Label20", [this] { ShowDescription(); });
    commands_.SetAvailable("N35", [this] { return forms_.AboutProgramForm != nullptr; });
    commands_.SetAvailable("N12", [this] { return forms_.DiscriptionModelForm != nullptr; });
    commands_.SetAvailable("Label20", [this] { return forms_.DiscriptionModelForm != nullptr; });
    BindConditionCommands();
    InstallWheelZoom();
    BuildMouseTools();
}

// Both arrows run the same command, which is not told the direction; it has to work from the
// current value of the field. The arrows are connected directly and not through Bind, so the
// control is marked as bound here by hand.
void TForm1::BindUpDownArrows(int n, std::function<void()> command) {
    platform::UpDown* updown = UpDown(n);
    commands_.MarkBound(updown);
    for (QToolButton* arrow : {updown->UpButton(), updown->DownButton()}) connect(arrow, &QToolButton::clicked, this, command);
}

void TForm1::BindViewRows() {
    // Each section number's arrows show its section (the X number's too).
    BindUpDownArrows(1, [this] { ShowXSection(); });
    BindUpDownArrows(2, [this] { ShowYSection(); });
    BindUpDownArrows(3, [this] { ShowZSection(); });
    Bind("ToolButton27", [this] { ToggleCursorLines(); });
    Bind("F51", [this] { ToggleCursorLines(); });
    Bind("ToolButton28", [this] { ToggleGridLines(); });
    Bind("F61", [this] { ToggleGridLines(); });
    Bind("ToolButton30", [this] { ShowPreviousSection(); });
    Bind("ToolButton32", [this] { ShowWholeRegion(); });
    Bind("ToolButton33", [this] { ShowScaleDialog(); });
    commands_.SetAvailable("ToolButton33", [this] { return forms_.EditValueForm != nullptr; });
}

// One filter object serves both widgets; the window owns it as its parent.
void TForm1::InstallWheelZoom() {
    auto* wheel = new TWheelZoom(*this);
    PaintBox1->installEventFilter(wheel);
    Panel1->installEventFilter(wheel);
}

// ---------------------------------------------------------------- sections

void TForm1::RememberSection() {
    // Has to run before a new section is drawn, while GraphSection->Section and its edit still
    // describe the one on screen. If that section has no edit, the number remembered earlier
    // stays.
    Previous_Section = GraphSection->Section;
    if (QLineEdit* e = SectionEdit(GraphSection->Section)) Previous_NumSection = static_cast<int>(platform::StrToInt(platform::Text(e)));
}

bool TForm1::ShowsAdditionalPalette() {
    // With the palette tool chosen the section buttons show the palette.
    if (TypeMouse != 243) return false;
    // The result is true even when there is no palette form, so with this tool chosen the section
    // buttons never change the section.
    if (forms_.AdditionalEditForm) platform::ShowBeside(*forms_.AdditionalEditForm, *this);
    return true;
}

// Sections go by number: 8 for X, 9 for Y and 10 for Z. The choice is only put in NewSection, and
// the current section is remembered first so that ShowPreviousSection can return to it.
void TForm1::ShowXSection() {
    RememberSection();
    GraphSection->NewSection = 8;
    DrawPicture(true);
}

void TForm1::ShowYSection() {
    RememberSection();
    GraphSection->NewSection = 9;
    DrawPicture(true);
}

void TForm1::ShowZSection() {
    RememberSection();
    GraphSection->NewSection = 10;
    DrawPicture(true);
}

// Swaps the shown section with the remembered one, so repeating the command goes back and forth.
// With section 8 at number 5 shown and 10 at 3 remembered, NewSection becomes 10, its edit gets 3,
// and 8 with 5 is remembered. Zero or less means nothing has been remembered yet.
void TForm1::ShowPreviousSection() {
    if (Previous_Section <= 0) return;
    int current = 0;
    // Read before any edit is written: when both sections are of the same kind they share one
    // edit, and setText below would overwrite the current number.
    if (QLineEdit* e = SectionEdit(GraphSection->Section)) current = static_cast<int>(platform::StrToInt(platform::Text(e)));
    GraphSection->NewSection = Previous_Section;
    if (QLineEdit* e = SectionEdit(Previous_Section)) e->setText(QString::number(Previous_NumSection));
    Previous_Section = GraphSection->Section;
    Previous_NumSection = current;
    DrawPicture(true);
}

void TForm1::FormMouseWheel(int delta) {
    GraphSection->SetZoomStep(
        solver::WheelZoom(GraphSection->cf, delta, GraphSection->SecondCoeffitiont, kLowestZoomStep, kHighestZoomStep));
    ShowZoom();
    DrawPicture(true);
}

// Takes the pixels available per cell in each direction and fits to the smaller, so the whole
// section goes in. For 800 by 600 pixels and 100 by 50 cells these are 8 and 12, and 8 is used.
// The casts keep the fraction, and the lower bound of 1 prevents division by zero for an empty
// region.
int TForm1::FittingZoomStep(int W, int H, int numX, int numY) const {
    return ZoomStepToFit(std::min(static_cast<Extended>(W) / std::max(1, numX),
                                  static_cast<Extended>(H) / std::max(1, numY)));
}

void TForm1::ShowWholeRegion() {
    // The offset is cleared as well as the scale changed; otherwise a picture that fits could
    // still be drawn shifted.
    GraphSection->DrawX = GraphSection->DrawY = 0;
    GraphSection->SetZoomStep(
        FittingZoomStep(PaintBox1->width(), PaintBox1->height(), GraphSection->NumX, GraphSection->NumY));
    ShowZoom();
    FullRedraw();
}

void TForm1::FitNewRegion() {
    // The picture's size of the loaded state.
    ArrangeControls();
    // The section the next full picture takes.
    const auto [numX, numY] = GraphSection->SectionSize(GraphSection->NewSection);
    GraphSection->DrawX = GraphSection->DrawY = 0;
    // Unlike ShowWholeRegion, the step is limited to kStartZoomStep, so a small region does not
    // open hugely enlarged. Nothing is drawn here; the caller has to do that.
    GraphSection->SetZoomStep(
        std::min(FittingZoomStep(PaintBox1->width(), PaintBox1->height(), numX, numY), kStartZoomStep));
    ShowZoom();
}

void TForm1::ShowScaleDialog() {
    solver::IEditValueForm* f = forms_.EditValueForm;
    if (!f || !f->Dialog()) return;
    f->SetCaption("Масштаб");
    f->SetLabel("Масштаб");
    f->SetText(platform::FloatToStr(GraphSection->Coeffitiont));
    // The value is read straight after this call, so the code relies on the dialog having been
    // closed when it returns.
    CenterAndShow(*f->Dialog());
    // Below 1 cannot be drawn, above 25 pixels a cell is the largest scale.
    const TScaleChoice choice = ScaleFromDialog(f->IntegerValue());
    // A zero gets a message, but the scale in the choice is still applied afterwards.
    if (choice.ZeroMessage) platform::ShowMessage(kZeroScale);
    GraphSection->SetZoomStep(choice.Scale);
    DrawPicture(true);
    ShowZoom();
}

void TForm1::ToggleCursorLines() {
    GraphSection->CurrentCoordinateLines = !GraphSection->CurrentCoordinateLines;
    // The button is set from the flag because the command can also come from the menu or the F5
    // key, which do not touch the button.
    if (QToolButton* b = ToolButton(27)) b->setChecked(GraphSection->CurrentCoordinateLines);
    FullRedraw();
}

void TForm1::ToggleGridLines() {
    GraphSection->GridLines = !GraphSection->GridLines;
    if (QToolButton* b = ToolButton(28)) b->setChecked(GraphSection->GridLines);
    FullRedraw();
}

// Sets the type and its scalar parameters before drawing, since the picture depends on them. The
// condition form that Label12Click opens belongs to another draw type, so it is hidden here.
void TForm1::SelectDrawType(int type) {
    BoldDrawTypeLabel(type);
    SetDrawType(type);
    GetScalarDrawParameters();
    if (forms_.TypeNullBoundConditionForm) forms_.TypeNullBoundConditionForm->hide();
    DrawPicture(true);
}

void TForm1::ApplyAveragingSize() {
    const std::optional<int> n = AveragingSize();
    // Without a usable size in the window the present averaging and both pictures stay as they
    // are.
    if (!n) return;
    GraphSection->SetSizeAv(*n);
    DrawPicture(true);
    RefreshAutomaton3DView(true);
}

// ---------------------------------------------------------------- keys

void TForm1::KeyDownAnalisys(int Key) {
    switch (Key) {
        case kKeyF3:
            // F3 triggers the menu item and does not call the command directly, so it does nothing
            // while the item is disabled.
            if (QAction* a = MenuItem("N6"); a && a->isEnabled()) a->trigger();
            break;
        case kKeyF5:
            if (Loaded()) ToggleCursorLines();
            break;
        case kKeyF6:
            if (Loaded()) ToggleGridLines();
            break;
        case kKeyF8:
            ShowTextDrawingDialog();
            break;
        case kKeyF11:
            // The editing mode is switched only for tasks of dimension 2; for others the key has
            // no effect.
            if (TypeDimmensionTask() == 2) SetTypeRegionEditingGlub(!TypeRegionEditingGlub());
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- help and information

void TForm1::OpenHelpLink(int n) { platform::OpenHelpLine(SettingsFolder() / Data().HelpListName, n); }

void TForm1::ShowAboutDialog() {
    platform::TAboutProgramForm* f = forms_.AboutProgramForm;
    if (!f) return;
    f->SetProgramLine(Data().AboutProgram);
    CenterAndShow(*f);
}

void TForm1::ShowDescription() {
    if (TDiscriptionModelForm* f = forms_.DiscriptionModelForm) {
        platform::ShowBeside(*f, *this);
        f->activateWindow();
    }
}

void TForm1::AddRadiationTask(bool, int, int, int, int, int, int, Extended) {
    SetTypeTask(static_cast<std::uint8_t>(3));
    MarkRegionChanged();
    FullRedraw();
}

// Draw type 8 is set together with condition 10, and the form gets the same condition before it is
// shown beside the window. It stays there until SelectDrawType hides it.
void TForm1::Label12Click() {
    BoldDrawTypeLabel(0);
    SetDrawType(8);
    SetTypeNBCondition(10);
    if (TTypeNullBoundConditionForm* f = forms_.TypeNullBoundConditionForm) {
        f->SetParameters(TypeTask(), 10);
        platform::ShowBeside(*f, *this);
    }
    DrawPicture(true);
}

void TForm1::ShowTextDrawingDialog() {
    TVremenParOtrisovForm* f = forms_.VremenParOtrisovForm;
    if (!f) return;
    f->SetParameters(GraphSection->CoordinateLinesText, GraphSection->SizeText);
    CenterAndShow(*f);
    // The settings are copied into the dialog before it is shown and taken back after it returns.
    // No redraw is requested here.
    GraphSection->CoordinateLinesText = f->DrawCoord;
    GraphSection->SizeText = f->DrawS;
}

void TForm1::ShowConstantsDialog() {
    solver::IShowConstForm* f = forms_.ShowConstForm;
    if (!f || !f->Dialog()) return;
    f->SetTypeTask(TypeTask());
    f->SetGeneralSteps(Region->dx, Region->dy, Region->dz, Region->dt);
    CenterAndShow(*f->Dialog());
}

void TForm1::DetermGeneralConstants() {
    TApproximationConstForm* f = forms_.ApproximationConstForm;
    // Only a confirmation during this showing counts.
    Determed = false;
    if (f) {
        f->SetTypeTask(TypeTask());
        // The steps a region is made with are the steps it may be given.
        f->Rules = forms_.CreateForm ? forms_.CreateForm->RegionRules() : TCreateRegionRules{};
        // More than one layer in Z makes the region spatial.
        f->Spatial = Region->Nz > 1;
        // Steps of 1e-17 or less count as not set, and the dialog keeps the text it already has.
        if (Region->dx > 1e-17) f->Edit1->setText(platform::ToQ(platform::FloatToStr(Region->dx)));
        if (Region->dt > 1e-17) f->Edit4->setText(platform::ToQ(platform::FloatToStr(Region->dt)));
        CenterAndShow(*f);
        Determed = f->Determed;
    }
    // A missing form also ends here, since Determed was cleared at the start; below this point f
    // is not null. Declining clears the region's flag but leaves its steps alone.
    if (!Determed) {
        Region->ConstantDeterm = false;
        return;
    }
    Region->ConstantDeterm = true;
    MarkRegionChanged();
    // One step serves all three directions, so cells are cubes: 0.5 in the dialog gives dx, dy and
    // dz of 0.5.
    Region->dx = Region->dy = Region->dz = f->dx;
    Region->dt = f->dt;
}

// ---------------------------------------------------------------- statistics settings

void TForm1::SetFullStatisticParameters() {
    // The path is built from the process's current folder at the time of the call, so saving and
    // loading meet the same file only while that folder stays the same.
    solver::SaveStatisticParametersFile(std::filesystem::current_path() / solver::kStatisticParametersFile, *this,
                                        solver::StatisticForm::Full);
}

std::optional<solver::StatisticParameters> TForm1::StatisticSettings(solver::StatisticForm form) const {
    return StatisticSettingsAsWritten(*this, form);
}

// A failed write of the settings file ends in a message and not in an exception, so the caller can
// carry on with its own saving.
void TForm1::KeepStatisticFile() {
    try {
        SetFullStatisticParameters();
    } catch (const std::exception& e) {
        platform::ShowMessage(std::string(e.what()) +
                              ". Файл сохраняется с настройками статистики окна, файл настроек в текущей папке не "
                              "обновлен. Чтобы он обновлялся, запускайте программу из папки, открытой для записи.");
    }
}

void TForm1::SetStatisticCalculationParameters() {
    solver::SaveStatisticParametersFile(std::filesystem::current_path() / solver::kStatisticParametersFile, *this,
                                        solver::StatisticForm::Short);
}

void TForm1::LoadStatisticParameters() {
    solver::LoadStatisticParametersFile(std::filesystem::current_path() / solver::kStatisticParametersFile, *this,
                                        solver::StatisticForm::Full);
}

// The cast limits the reset to the statistic parameters the window inherits; the rest of the
// window is untouched.
void TForm1::ClearStatisticParameters() { static_cast<solver::StatisticParameters&>(*this) = {}; }

void TForm1::UpDateCaption() {
    PathRegionName = false;
    // Only the last part of the path goes into the title: /work/a.dat shows as a.dat.
    setWindowTitle(Q("Quorvane Solver - ") +
                   platform::ToQ(std::filesystem::path(RegionName).filename().string()));
}

// ---------------------------------------------------------------- the automaton

void TForm1::Step() {
    // A step moves what the last command painted: its undo would write the
    // old types over the moved particles or heat, so undo ends here.
    Operations->DisposeOperations();
    Region->CellStep();
    MarkRegionChanged();
}

void TForm1::Redraw() {
    FullRedraw();
    RefreshAutomaton3DView();
}

// Handles waiting events, which is how a press of Stop, or of Run again, can arrive while CellRun
// is still working.
void TForm1::ServeMessages() { platform::ProcessMessages(); }

void TForm1::ToolButton12Click() {
    // A click on a checkable button flips it, so a second press during a run would show it as off;
    // this keeps it pressed.
    if (QToolButton* b = ToolButton(12)) b->setChecked(true);
    if (Automaton.Running()) {
        // The running loop takes the period anew; no second loop.
        try {
            Automaton.CellRun(platform::Text(Edit(10)));
        } catch (const std::exception& e) {
            platform::ShowException(e);
        }
        // Has to leave here: the code below would clear running_ and release the button while the
        // outer call is still running.
        return;
    }
    try {
        // Set and refreshed before CellRun, which returns only when the run is over, so that
        // commands needing a standing automaton are unavailable throughout.
        running_ = true;
        commands_.Refresh();
        Automaton.CellRun(platform::Text(Edit(10)));
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
    // Reached after a normal end and after a caught exception alike, so a failed start does not
    // leave the window in the running state.
    running_ = false;
    if (QToolButton* b = ToolButton(12)) b->setChecked(false);
    commands_.Refresh();
}

void TForm1::ToolButton13Click() {
    if (QToolButton* b = ToolButton(12)) b->setChecked(false);
    // Only asks the automaton to stop. running_ stays true until CellRun returns inside
    // ToolButton12Click, which then makes the idle commands available again.
    Automaton.Stop();
}

void TForm1::ToolButton14Click() { Automaton.SingleStep(); }

void TForm1::StopRun() { Automaton.Stop(); }

}  // namespace editor
