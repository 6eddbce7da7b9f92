/*
 * Creates the secondary windows of an editor around one main window, links those that work
 * together and gives the main window a table of pointers to them. Member order in the window
 * struct fixes the order of construction, and the constructor's body does the linking once all
 * members exist. The table is filled completely before it is handed over, because the main window
 * copies it. The start function passes the wrapper class and a factory for the main window to the
 * platform's program runner.
 */
#include "editor/window/EditorProgram.h"

#include "editor/dialogs/CreateForm.h"
#include "editor/dialogs/EditorDialogs.h"
#include "editor/dialogs/ResizeForm.h"
#include "editor/dialogs/ScriptEditForm.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/ProgramStart.h"
#include "solver/dialogs/CalcDialogs.h"
#include "solver/dialogs/DisplayDialogs.h"
#include "solver/dialogs/ParOtrisovForm.h"
#include "solver/dialogs/SmallDialogs.h"
#include "solver/dialogs/ViewDialogs.h"

namespace editor {

namespace {
// The pictures of the model description lie in the suite's Help folder.
std::vector<std::string> DescriptionPages(const TForm1& form) {
    // Falls back to the start folder when no parent folder is known. Both paths are stored while
    // the main window is initialised, so that must happen before the windows are made. With the
    // suite at /suite, the page Examples/a.png becomes /suite/Examples/a.png.
    std::vector<std::string> pages;
    const std::filesystem::path suite = form.ParentFolder.empty() ? form.StartPath : form.ParentFolder;
    for (const std::string& page : form.Data().DescriptionPages) pages.push_back((suite / page).string());
    return pages;
}

// Called twice with opposite conditions, so exactly one of the two about-box members holds a
// window and the other stays null.
std::unique_ptr<platform::TAboutProgramForm> MakeAboutBox(TForm1& form, bool here) {
    if (!here) return nullptr;
    return std::make_unique<platform::TAboutProgramForm>(form.Data().AboutLines, form.Data().AboutVersion, &form);
}
}  // namespace

// The windows in the program's order; members are destroyed in reverse.
struct TEditorProgramWindows::TWindows {
    // Members are initialised in the order of their declarations, whatever the order of this list,
    // so a window is moved by moving its declaration.
    explicit TWindows(TForm1& Form1)
        : ProectionForm(Form1),
          ScalarForm(Form1),
          ScanerForm(Form1),
          VectorForm(Form1),
          ScriptForm(&Form1),
          ApproximationConstForm(&Form1),
          CreateForm(Form1, &Form1),
          TypeNullBoundConditionForm(Form1, &Form1),
          ChoiseForm(&Form1),
          ShowConstForm(Form1),
          TemperatureConstForm(Form1),
          EditValueForm(&Form1),
          InformationForm(&Form1),
          AboutAfterRadiationTask(MakeAboutBox(Form1, Form1.Data().AboutBoxAfterRadiationTask)),
          IsolineParForm(&Form1),
          AdditionalEditForm(&Form1),
          ParOtrisovForm(Form1, Form1),
          TpCellForm2(&Form1),
          CreateTimeStepForm(&Form1),
          VremenParOtrisovForm(&Form1),
          AboutLast(MakeAboutBox(Form1, !Form1.Data().AboutBoxAfterRadiationTask)),
          DiscriptionModelForm(DescriptionPages(Form1), &Form1),
          ChangeSizeForm(&Form1),
          CoordinateForm(&Form1) {
        // A text window nothing in this editor shows.
        ScriptForm.setWindowFlag(Qt::Window);
        ScriptForm.hide();
        DiscriptionModelForm.setWindowTitle(platform::ToQ(Form1.Data().DescriptionCaption));
        // The two views are linked in both directions, which is why this waits until both are
        // constructed.
        ScalarForm.SetSubForms(&IsolineParForm, &VectorForm);
        VectorForm.SetOverlayTarget(&ScalarForm);
        // An empty result means the user cancelled, which the caller can tell from any text.
        // CreateTimeStepForm is declared after CreateForm and destroyed before it, so the callback
        // may run just while this whole struct is alive.
        CreateForm.AskTimeStep = [this](Extended dx) -> std::optional<std::string> {
            CreateTimeStepForm.SetParameter(dx);
            platform::CenterOn(&CreateTimeStepForm, &CreateForm);
            if (CreateTimeStepForm.exec() != QDialog::Accepted) return std::nullopt;
            return CreateTimeStepForm.TimeStepText();
        };
        // The same value dialog is also handed to the main window, so caption, label and text are
        // set afresh for this question. Its exit code is not consulted: Value alone carries the
        // answer.
        CreateForm.AskCellCount = [this](const QString& label) -> std::optional<int> {
            EditValueForm.SetCaption("Количество");
            EditValueForm.SetLabel(label.toStdString());
            EditValueForm.SetText("");
            platform::CenterOn(&EditValueForm, &CreateForm);
            EditValueForm.exec();
            return EditValueForm.Value;
        };
        forms.ScalarForm = &ScalarForm;
        forms.VectorForm = &VectorForm;
        forms.ProectionForm = &ProectionForm;
        forms.ScanerForm = &ScanerForm;
        forms.ShowConstForm = &ShowConstForm;
        forms.TemperatureConstForm = &TemperatureConstForm;
        forms.EditValueForm = &EditValueForm;
        forms.ChoiseForm = &ChoiseForm;
        forms.InformationForm = &InformationForm;
        forms.ParOtrisovForm = &ParOtrisovForm;
        forms.CreateForm = &CreateForm;
        forms.ApproximationConstForm = &ApproximationConstForm;
        forms.CreateTimeStepForm = &CreateTimeStepForm;
        forms.VremenParOtrisovForm = &VremenParOtrisovForm;
        forms.DiscriptionModelForm = &DiscriptionModelForm;
        // Whichever place holds the box supplies the pointer, so the main window need not know
        // where it was made.
        forms.AboutProgramForm = AboutAfterRadiationTask ? AboutAfterRadiationTask.get() : AboutLast.get();
        forms.TpCellForm2 = &TpCellForm2;
        forms.TypeNullBoundConditionForm = &TypeNullBoundConditionForm;
        forms.AdditionalEditForm = &AdditionalEditForm;
        forms.ChangeSizeForm = &ChangeSizeForm;
        forms.CoordinateForm = &CoordinateForm;
        // Comes last because the table is copied: a pointer filled in afterwards would not reach
        // the main window. The pointers do not own the windows.
        Form1.SetForms(forms);
    }

    // In the program's order of windows (the main window first); those of
    // the parts not built yet are left out.
    TEditorForms forms;
    solver::TProectionForm ProectionForm;
    solver::TScalarForm ScalarForm;
    solver::TScanerForm ScanerForm;
    solver::TVectorForm VectorForm;
    TScriptForm ScriptForm;
    TApproximationConstForm ApproximationConstForm;
    TCreateForm CreateForm;
    TTypeNullBoundConditionForm TypeNullBoundConditionForm;
    solver::TChoiseForm ChoiseForm;
    solver::TShowConstForm ShowConstForm;
    solver::TTemperatureConstForm TemperatureConstForm;
    solver::TEditValueForm EditValueForm;
    solver::TInformationForm InformationForm;
    // The about box, made in one of its two places (the add-radiation
    // dialog, not built yet, stands just before this one).
    std::unique_ptr<platform::TAboutProgramForm> AboutAfterRadiationTask;
    solver::TIsolineParForm IsolineParForm;
    TAdditionalEditForm AdditionalEditForm;
    solver::TParOtrisovForm ParOtrisovForm;
    TTpCellForm2 TpCellForm2;
    TCreateTimeStepForm CreateTimeStepForm;
    TVremenParOtrisovForm VremenParOtrisovForm;
    std::unique_ptr<platform::TAboutProgramForm> AboutLast;
    TDiscriptionModelForm DiscriptionModelForm;
    TChangeSizeForm ChangeSizeForm;
    TCoordinateForm CoordinateForm;
};

TEditorProgramWindows::TEditorProgramWindows(TForm1& form) : windows_(std::make_unique<TWindows>(form)) {}

// Defined here, where TWindows is complete, because the unique_ptr cannot delete the type that the
// header merely declares.
TEditorProgramWindows::~TEditorProgramWindows() = default;

// The main window comes as a factory and not as a ready object, since a QWidget can't be
// constructed before the application object exists.
int RunEditorProgram(int& argc, char** argv, const std::string& title,
                     const std::function<std::unique_ptr<TForm1>()>& makeMainWindow) {
    return platform::RunProgram<TEditorProgramWindows>(argc, argv, title, makeMainWindow);
}

}  // namespace editor
