// The main window's view commands that are not mouse drags: the section
// switches and their history, the zoom by wheel and by a typed value,
// repainting, the scale and line toggles, stretching the colour scale,
// the arrows of the whole region, the drawing parameters, the draw-type
// labels and saving the picture.
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include "platform/Numbers.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "solver/control/ViewRules.h"
#include "solver/region/RegionManager.h"
#include "solver/render/GraphSettings.h"
#include "solver/window/Unit1.h"

namespace solver {

namespace {
constexpr int kSectionX = 8, kSectionY = 9, kSectionZ = 10;
constexpr int kPlaneXY = 29;
}  // namespace

// ---------------------------------------------------------------- sections

QLineEdit* TForm1::SectionEdit(int section) const {
    switch (section) {
        case kSectionX:
            return Edit1;
        case kSectionY:
            return Edit2;
        case kSectionZ:
            return Edit3;
        default:
            return nullptr;
    }
}

void TForm1::RememberSection() {
    const int section = GraphModul().Section();
    // A field that is not a whole number raises, and the command stops.
    if (QLineEdit* edit = SectionEdit(section)) Previous_NumSection = static_cast<int>(platform::FieldInt(edit));
    Previous_Section = section;
}

void TForm1::ShowSection(int section) {
    RememberSection();
    GraphModul().SetNewSection(section);
    // The paging tool pages the section now shown.
    Enable(ToolButton(7), true);
    DrawPicture(true);
}

void TForm1::ShowXSection() { ShowSection(kSectionX); }
void TForm1::ShowYSection() { ShowSection(kSectionY); }
void TForm1::ShowZSection() { ShowSection(kSectionZ); }

void TForm1::SectionClick(int section) {
    if (!Loaded()) return;
    ShowSection(section);
    if (Forms.GraphWindows) Forms.GraphWindows->RefreshFixCurrentSection();
    RefreshRegionViewsSection();
}

void TForm1::ShowPreviousSection() {
    if (Previous_Section <= 0) return;
    const int section = GraphModul().Section();
    QLineEdit* current = SectionEdit(section);
    const int number = current ? static_cast<int>(platform::FieldInt(current)) : 0;
    GraphModul().SetNewSection(Previous_Section);
    if (QLineEdit* previous = SectionEdit(Previous_Section)) previous->setText(QString::number(Previous_NumSection));
    // Stored the other way round, so that a second use returns.
    Previous_Section = section;
    Previous_NumSection = number;
    DrawPicture(true);
}

// ---------------------------------------------------------------- zoom

void TForm1::SetZoom(int zoom) {
    GraphModul().SetCoeffitiont(ClampZoom(zoom));
    // The picture's bitmap reaches from the section's origin past the
    // scroll position: the scroll stays within the section.
    GraphModul().SetDrawX(ClampOffset(GraphModul().DrawX(), GraphModul().NumX()));
    GraphModul().SetDrawY(ClampOffset(GraphModul().DrawY(), GraphModul().NumY()));
    ShowZoom(GraphModul().Coeffitiont());
}

void TForm1::FormMouseWheel(int delta) {
    if (!Loaded() || !GraphSection()) return;
    int cf = GraphModul().cf();
    const int zoom = WheelZoom(cf, delta, GraphModul().Coeffitiont());
    GraphModul().Setcf(cf);
    SetZoom(zoom);
    DrawPicture(true);
}

void TForm1::AskScaleCoefficient() {
    IEditValueForm* form = Forms.EditValueForm;
    if (!form || !form->Dialog() || !GraphSection()) return;
    form->SetCaption("Масштаб");
    form->SetLabel(ScalePromptLabel());
    form->SetText(std::to_string(GraphModul().Coeffitiont()));
    CenterAndShow(*form);
    // Only a positive whole number changes the zoom (within the one cap).
    const int value = form->IntegerValue();
    if (value <= 0) return;
    SetZoom(value);
    DrawPicture(true);
}

// ---------------------------------------------------------------- toggles

void TForm1::ToolButton55Click() { FullRedraw(); }

void TForm1::ToolButton56Click() {
    const bool on = !GraphModul().DrawScale();
    GraphModul().SetDrawScale(on);
    ToolButton(56)->setChecked(on);
    DrawPicture(true);
}

namespace {
// A line toggle of the picture. Before a region is loaded there is no
// renderer: the key or menu item only turns its button over.
void ToggleLines(TForm1& form, QToolButton* button, bool (TGraphModul::*get)() const, void (TGraphModul::*set)(bool)) {
    if (!form.Loaded() || !form.GraphSection()) {
        button->setChecked(!button->isChecked());
        return;
    }
    const bool on = !(form.GraphModul().*get)();
    (form.GraphModul().*set)(on);
    button->setChecked(on);
    form.FullRedraw();
}
}  // namespace

void TForm1::ToggleCursorLines() {
    ToggleLines(*this, ToolButton(39), &TGraphModul::CurrentCoordinateLines, &TGraphModul::SetCurrentCoordinateLines);
}

void TForm1::ToggleGridLines() {
    ToggleLines(*this, ToolButton(40), &TGraphModul::GridLines, &TGraphModul::SetGridLines);
}

// ---------------------------------------------------------------- scale and arrows

void TForm1::StretchScale(int button) {
    switch (button) {
        case 45:
            GraphModul().SetMinMaxValueVisibleRegion();
            break;
        case 46:
            GraphModul().SetMinMaxValueSection();
            break;
        case 47:
            GraphModul().SetMinMaxValueAllVolume();
            break;
        default:
            return;
    }
    GraphModul().SaveParameters();
    DrawPicture(true);
}

void TForm1::ToolButton33Click() {
    if (TGraphSection* g = GraphSection()) g->ClearVectorRegions();
    DrawPicture(true);
}

void TForm1::ShowDrawingParametersDialog() {
    IParOtrisovForm* form = Forms.ParOtrisovForm;
    if (!form || !form->Dialog()) return;
    form->SetParameters(TypeDrawTemperature(), TypeDrawPressure());
    form->SetParameters2(GraphModul().GridLines(), GraphModul().CurrentCoordinateLines(), PathRegionName);
    const TGraphSection* g = GraphSection();
    form->SetParameters3(GraphModul().DrawScale(), g ? g->AutoFirstScale : 0, GraphModul().TypeScalePalitra());
    CenterAndShow(*form);
    DrawPicture(true);
}

void TForm1::N9Click() {
    if (!Loaded()) return;
    const int drawType = GraphModul().DrawType();
    QDialog* dialog = nullptr;
    try {
        if (drawType == 1 && Forms.VectorForm && (dialog = Forms.VectorForm->Dialog())) {
            Forms.VectorForm->SetTypeVectors(1);
            Forms.VectorForm->SetParameters();
        } else if (ScalarSettingsFile(drawType) && Forms.ScalarForm && (dialog = Forms.ScalarForm->Dialog())) {
            Forms.ScalarForm->SetParameters(drawType);
        } else {
            return;
        }
    } catch (const std::exception& e) {
        // A settings file that cannot be read: said, and nothing shown.
        platform::ShowException(e);
        return;
    }
    platform::CenterOn(dialog, this);
    dialog->exec();
}

// ---------------------------------------------------------------- draw types

void TForm1::BoldDrawTypeLabel(int n) {
    for (int i = 1; i <= 7; ++i) {
        QFont f = Label(i)->font();
        f.setBold(i == n);
        Label(i)->setFont(f);
    }
}

void TForm1::ApplyDrawTypeSettings() {
    const int drawType = GraphModul().DrawType();
    if (drawType == 1) {
        if (Forms.VectorForm) {
            Forms.VectorForm->SetTypeVectors(1);
            Forms.VectorForm->GetParameters();
        } else {
            ApplyVectorSettings();
        }
    } else if (Forms.ScalarForm) {
        Forms.ScalarForm->GetParameters(drawType);
    }
}

void TForm1::DrawTypeLabelClick(int label) {
    if (label < 1 || label > 7 || !Loaded()) return;
    chosenQuantity_ = label;
    BoldDrawTypeLabel(label);
    SetDrawType(label);
    ApplyDrawTypeSettings();
    if (label == 7) {
        // The projections: the chooser beside the window (the placement
        // rule moves it there as it shows, SetForms), plane XY.
        if (Forms.ProectionForm)
            Forms.ProectionForm->ShowForPlaneXY(x() + GroupBox2->x(), y() + GroupBox1->height() + ToolBar1->height() +
                                                                          GroupBox2->y() + GroupBox2->height());
        SetTypeProection(kPlaneXY);
        DrawPicture(true);
        return;
    }
    if (Forms.ProectionForm) Forms.ProectionForm->HideForm();
    DrawPicture(true);
    // The cell types are no quantity the graphs could follow.
    if (label == 5) return;
    TypeDrawVaiable = label;
    if (Forms.GraphWindows) Forms.GraphWindows->RefreshFixParameter();
}

// ---------------------------------------------------------------- pictures

void TForm1::WritePicture(const std::string& FileName) {
    TGraphSection* g = GraphSection();
    if (!g) return;
    g->PictureSaving = true;
    FullRedraw();
    try {
        GraphModul().SavePicture(FileName);
    } catch (...) {
        FullRedraw();
        throw;
    }
    // The screen's picture again, at the size of the paint box.
    FullRedraw();
}

void TForm1::SavePictureDialog() {
    const std::string name = AskSaveName(SaveDialog6, ".bmp");
    // Without gas dynamics there is no renderer and nothing to save.
    if (name.empty() || TypeTask() != 1) return;
    WritePicture(name);
}

void TForm1::SavePicture(const std::string& FileName) {
    if (SavingPictureForVideo) WritePicture(FileName);
}

void TForm1::DrawFreshPicture() { FullRedraw(); }

}  // namespace solver
