// The editor's 3-D views, the region's resizing and the commands no
// control of the window binds.
#include <QAction>
#include <QLineEdit>
#include <QToolButton>

#include "editor/dialogs/ResizeForm.h"
#include "editor/views/EditorDvigFormUnit.h"
#include "editor/views/Grafic3dUnitForm2.h"
#include "editor/window/Unit1.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/UpDown.h"
#include "platform/qt/WindowPlacement.h"

namespace editor {

// Opens and refreshes the two 3-D views and resizes or shifts the region on command.
// BuildViewCommands must run first: it creates the views and binds the commands, and the view
// methods return at once while their pointers are null. A resize asks for numbers, applies them to
// Region together with the section's marking planes, and ends in ShowNewRegionSizes, which brings
// the controls, the undo journal and the pictures into line. A shift is planned in the same way
// but keeps the counts, so it leaves the size controls alone.
void TForm1::BuildViewCommands() {
    // Both views live from the start, hidden, and are only shown and closed.
    EditorDvigForm_ = new TEditorDvigForm(this);
    // A widget with a parent is embedded in it unless this flag makes it a window of its own.
    EditorDvigForm_->setWindowFlag(Qt::Window);
    // The view asks for the region through a function instead of keeping a pointer, so it also
    // finds a Region that has since been replaced.
    EditorDvigForm_->Region = [this]() -> const TRegionBase* { return Region.get(); };
    EditorDvigForm_->GreyFaces = data_.RegionViewGreyFaces;
    // Refresh3DView and Refresh3DVectors test this flag, so a closed view costs no rendering after
    // an edit.
    EditorDvigForm_->OnClose = [this] { Form3D_Visible = false; };
    EditorDvigForm_->hide();
    Grafic3dForm_ = new TGrafic3dForm(this);
    Grafic3dForm_->Section = [this]() -> const TGraphSection* { return GraphSection.get(); };
    Grafic3dForm_->hide();

    Bind("ToolButton31", [this] { Open3DView(); });
    Bind("ToolButton34", [this] { OpenAutomaton3DView(); });
    Bind("N30", [this] { ChangeRegionSize(); });
    const std::pair<const char*, TAddSide> adds[] = {{"N61", TAddSide::Left},  {"N62", TAddSide::Right},
                                                     {"N63", TAddSide::Back},  {"N64", TAddSide::Front},
                                                     {"N65", TAddSide::Bottom}, {"N66", TAddSide::Top}};
    // The side is copied into the handler, which is called long after the loop has ended.
    for (const auto& [item, side] : adds) Bind(item, [this, side = side] { AddCells(side); });
    const std::pair<const char*, TMoveWay> moves[] = {{"East1", TMoveWay::East},   {"West1", TMoveWay::West},
                                                      {"North1", TMoveWay::North}, {"South1", TMoveWay::South},
                                                      {"Up1", TMoveWay::Up},       {"Down1", TMoveWay::Down}};
    for (const auto& [item, way] : moves) Bind(item, [this, way = way] { MoveRegion(way); });
    // The prompts and the size dialog are the program's windows.
    for (const char* c : {"N61", "N62", "N63", "N64", "N65", "N66", "East1", "West1", "North1", "South1", "Up1",
                          "Down1"})
        commands_.SetAvailable(c, [this] { return forms_.EditValueForm != nullptr; });
    commands_.SetAvailable("N30", [this] { return forms_.ChangeSizeForm != nullptr; });
    // The automaton editors' cells are never superfluous: the button stays
    // off (the geometry editors adjust their walls with it), and says why.
    if (QToolButton* b = ToolButton(35); b && !data_.RemovesExtraCells) {
        b->setToolTip(QString::fromUtf8("Убрать лишние ячейки (в автоматном редакторе лишних ячеек не бывает)"));
        commands_.SetAvailable("ToolButton35", [] { return false; });
    }
}

// ---------------------------------------------------------------- the region view

void TForm1::Open3DView() {
    TEditorDvigForm* v = EditorDvigForm_;
    if (!v) return;
    // Both the flag and the window are tested: a flag left set over a hidden window leads to a
    // full opening. A view already open is only brought forward, without a new rendering.
    if (Form3D_Visible && v->isVisible()) {
        v->raise();
        v->activateWindow();
        return;
    }
    platform::ShowBeside(*v, *this);
    Form3D_Visible = true;
    v->SetGeneralGeometry();
    v->SetVectorDrawing(true);
    // The fit is requested only on opening; Refresh3DView leaves it out, so an edit does not refit
    // the picture.
    v->FitAtNextPicture();
    v->RenderAnew();
}

void TForm1::Refresh3DView() {
    TEditorDvigForm* v = EditorDvigForm_;
    if (!v || !Form3D_Visible) return;
    v->SetGeneralGeometry();
    v->SetVectorDrawing(true);
    v->RenderAnew();
}

// Leaves the geometry as it was last built, so it suits only changes that touch the vectors and
// not the cells; for the latter call Refresh3DView.
void TForm1::Refresh3DVectors() {
    TEditorDvigForm* v = EditorDvigForm_;
    if (!v || !Form3D_Visible) return;
    v->SetVectorDrawing(true);
    v->RenderAnew();
}

// ---------------------------------------------------------------- the surface

void TForm1::OpenAutomaton3DView() {
    TGrafic3dForm* v = Grafic3dForm_;
    if (!v) return;
    v->SetPole();
    // A window already open keeps its place and is only raised and refreshed.
    if (!v->isVisible()) platform::ShowBeside(*v, *this);
    v->raise();
    v->Refresh();
}

void TForm1::RefreshAutomaton3DView(bool newSizes) {
    TGrafic3dForm* v = Grafic3dForm_;
    if (!v || !v->isVisible()) return;
    // Set before SetPole and Refresh, and never cleared here, so a later call with false does not
    // cancel a request still pending.
    if (newSizes) v->SetNewSizes = true;
    v->SetPole();
    v->Refresh();
}

// ---------------------------------------------------------------- resizing

void TForm1::ShowNewRegionSizes(bool changed) {
    const int counts[3] = {GetNx(), GetNy(), GetNz()};
    StatusBar1->SetPanelText(1, std::to_string(counts[0]));
    StatusBar1->SetPanelText(2, std::to_string(counts[1]));
    StatusBar1->SetPanelText(3, TypeDimmensionTask() == 2 ? std::to_string(counts[2]) : std::string());
    for (int a = 0; a < 3; ++a) {
        // The lower limit of 1 keeps the range valid even for a count of zero.
        UpDown(a + 1)->SetRange(1, std::max(1, counts[a]));
        // A shrink leaves no section number past its size.
        QLineEdit* e = Edit(a + 1);
        try {
            const std::int64_t n = platform::StrToInt(platform::Text(e));
            // The number is clamped before the cast because it has 64 bits: 3000000000 would not
            // fit an int and becomes 2147483647, which is then brought within the count. The field
            // is rewritten only if its value really changes.
            const int within = SectionNumberWithin(static_cast<int>(std::clamp<std::int64_t>(n, 0, 0x7fffffff)), counts[a]);
            if (within != n) e->setText(QString::number(within));
        } catch (const std::exception&) {
            // A text that is no number stays for the picture's own error box.
        }
    }
    // The journal's cells were recorded in the old grid: nothing to undo.
    if (changed) {
        Operations->InitializeOperations();
        MarkRegionChanged();
    }
    // The picture depends on the section numbers, so it is redrawn after the fields have been
    // corrected, and also when the size stayed the same.
    FullRedraw();
    Refresh3DView();
}

void TForm1::ChangeRegionSize() {
    TChangeSizeForm* f = forms_.ChangeSizeForm;
    if (!f) return;
    f->SetOldSize(GetNx(), GetNy(), GetNz());
    CenterAndShow(*f);
    // The callback resizes the marking planes along with the region, so the two do not differ in
    // size when the redraw comes. The result tells whether anything changed and so decides if the
    // journal is emptied.
    ShowNewRegionSizes(ApplyNewSize(*Region, f->NewX, f->NewY, f->NewZ, [this](int x, int y, int z) {
        GraphSection->ChangeSizeMarkingPlanes(x, y, z);
    }));
}

// Gives no value when the form is absent, and the callers then leave the region alone.
std::optional<int> TForm1::AskCellCount(const char* title) {
    solver::IEditValueForm* f = forms_.EditValueForm;
    if (!f || !f->Dialog()) return std::nullopt;
    f->SetCaption(title);
    f->SetLabel(kCellCountLabel);
    // The form is used again for each prompt; without this the previous answer would still stand
    // in it.
    f->SetText("");
    CenterAndShow(*f->Dialog());
    return f->IntegerValue();
}

void TForm1::AddCells(TAddSide side) {
    const std::optional<int> n = AskCellCount(AddTitle(side));
    if (!n) return;
    const TAddPlan plan = PlanAddCells(side, *n, GetNx(), GetNy(), GetNz(), TypeDimmensionTask());
    // The plan is checked against the present counts before anything is altered, so a refusal
    // leaves the region untouched.
    if (!plan.Refusal.empty()) {
        platform::ShowMessage(plan.Refusal);
        return;
    }
    ShowNewRegionSizes(ApplyAddCells(*Region, plan, [this](int x, int y, int z) {
        GraphSection->ChangeSizeMarkingPlanes(x, y, z);
    }));
}

void TForm1::MoveRegion(TMoveWay way) {
    const std::optional<int> n = AskCellCount(MoveTitle(way));
    if (!n) return;
    const TMovePlan plan = PlanMove(way, *n, GetNx(), GetNy(), GetNz(), TypeDimmensionTask());
    if (!plan.Refusal.empty()) {
        platform::ShowMessage(plan.Refusal);
        return;
    }
    ApplyMove(*Region, way, plan);
    // After a real shift the journal's cells would be restored at their old positions, so it is
    // emptied. A plan without Act keeps the journal and does not mark the region as changed.
    if (plan.Act) {
        Operations->InitializeOperations();
        MarkRegionChanged();
    }
    FullRedraw();
    Refresh3DView();
}

// ---------------------------------------------------------------- commands no control binds

void TForm1::External1Click() { FullRedraw(); }

void TForm1::Button4Click() {
    // The current section is saved as the old one before section 11 is requested; the picture is
    // drawn last, when the buttons and the mode are set.
    GraphSection->OldSection = GraphSection->Section;
    GraphSection->NewSection = 11;
    if (QToolButton* b = ToolButton(5)) b->setChecked(true);
    for (int n = 6; n <= 9; ++n)
        if (QToolButton* b = ToolButton(n)) b->setChecked(false);
    TypeMouse = 14;
    Enable(ToolButton(7), false);
    DrawPicture(true);
}

}  // namespace editor
