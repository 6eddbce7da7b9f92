// The tool buttons and the drawing modes of the editor's main window, the
// edit rows that paint or restore the whole region, and the painter with
// the controls each command reads.
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "editor/window/Unit1.h"
#include "editor/window/Unit1Conditions.h"
#include "platform/Names.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace editor {

// Turns presses of the tool buttons into editor state and runs the editing commands through one
// painter. SelectTool looks the pressed button up in a table such as this one and sets TypeMouse,
// from which the cursor and the availability of "Выделить все" follow. The painter learns of the
// controls only when BeginCommand hands it a fresh edit context, so changing a tool or a list
// needs no notice to it. Painter() builds it on first use from Region, Operations and Random,
// which must exist by then.
const std::array<TToolButtonEntry, 27> kToolButtons{{
    {4, 215, TFillGroup::Hidden},    {5, 220},  {6, 221},
    {7, 16, TFillGroup::Hidden},     {8, 17, TFillGroup::Hidden},
    {9, 35, TFillGroup::Shown},      {15, 18, TFillGroup::Hidden},
    {16, 36, TFillGroup::Shown},     {17, 37},  {36, 38},
    {18, 239, TFillGroup::Shown},    {44, 303, TFillGroup::Shown},
    {37, 19},  {45, 301}, {47, 301}, {48, 302}, {46, 302},
    {20, 14},  {21, 15},  {22, 116}, {10, 117}, {11, 118},
    {23, 122}, {24, 123}, {52, 304}, {25, 124}, {29, 243},
}};
const std::array<int, 3> kAutomatonButtons{12, 13, 14};

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// The progress of "Залить все", drawn over the picture shown: the next
// redraw of the picture wipes it.
class TFillProgressBox : public TFillProgress {
public:
    // The box takes the middle 60 % of the width and 80 pixels about the middle of the height: a
    // picture of 1000 by 600 gives x from 200 to 800 and y from 260 to 340.
    explicit TFillProgressBox(TForm1& form) : form_(form) {
        const int W = form.PaintBox1->width(), H = form.PaintBox1->height();
        x1_ = static_cast<int>(platform::Round(0.2 * W));
        x2_ = static_cast<int>(platform::Round(0.8 * W));
        y1_ = static_cast<int>(platform::Round(H / 2.0 - 40));
    }
    void Frame() override {
        platform::TCanvas cv(&form_.GraphSection->PaintBox);
        const platform::TColor grey = platform::RGBToColor(200, 200, 200);
        cv.SetColors(grey, grey);
        cv.Rectangle(x1_, y1_, x2_, y1_ + 80);
        cv.SetColors(platform::clBlack, platform::clBlack);
        cv.Rectangle(x1_ + 10, y1_ + 15, x2_ - 10, y1_ + 40);
        Show(true);
    }
    // The bar is drawn from its left end each time, inside a 10 pixel margin. With x from 200 to
    // 800 it is 580 pixels long, so a share of 0.25 fills 145 of them. The percentage is
    // truncated, so 100 appears only when the share reaches 1.
    void Progress(Extended share) override {
        platform::TCanvas cv(&form_.GraphSection->PaintBox);
        const platform::TColor blue = platform::RGBToColor(41, 121, 218);
        cv.SetColors(blue, blue);
        cv.Rectangle(x1_ + 10, y1_ + 15, x1_ + 10 + static_cast<int>(platform::Round(share * (x2_ - x1_ - 20))),
                     y1_ + 40);
        cv.SetColors(platform::clBlack, platform::RGBToColor(200, 200, 200));
        cv.FontColor = platform::clBlack;
        cv.TextOut(x1_ + 20, y1_ + 50,
                   "Залито на " + std::to_string(static_cast<int>(platform::Trunc(100 * share))) + " %   ");
        Show(share >= 1);
    }

private:
    // The screen follows at most every 40 ms, so that a large fill is not
    // slowed by its own progress.
    void Show(bool now) {
        // The timer is invalid until its first start, so the first call is shown at once. A
        // finished share passes as now, otherwise the full bar could be lost within the 40 ms.
        if (!now && shown_.isValid() && shown_.elapsed() < 40) return;
        // repaint() paints immediately, while update() would wait for the event loop, which does
        // not run during the fill.
        form_.PaintBox1->repaint();
        shown_.start();
    }
    TForm1& form_;
    int x1_ = 0, x2_ = 0, y1_ = 0;
    QElapsedTimer shown_;
};

}  // namespace

// A null result means that the fill runs without a progress box; FillAll passes it on to the
// painter as a null pointer.
std::unique_ptr<TFillProgress> NewFillProgressBox(TForm1& form) {
    if (!form.Data().FillProgressBox) return nullptr;
    return std::make_unique<TFillProgressBox>(form);
}

// ---------------------------------------------------------------- binding

void TForm1::BindToolButtons() {
    // The button number is copied into the handler, because t ends with its turn of the loop.
    for (const TToolButtonEntry& t : ToolButtons())
        Bind(platform::NumberedName("ToolButton", t.Button), [this, n = t.Button] { SelectTool(n); });
    Bind("Label7", [this] { Label7Click(); });
    Bind("Label8", [this] { Label8Click(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    // Without tracking Qt reports mouse moves only while a button is held down.
    PaintBox1->setMouseTracking(true);
    BuildPictureMouse();
}

void TForm1::BuildMouseTools() {
    BindToolButtons();
    Bind("ToolButton38", [this] { ToolButton38Click(); });
    Bind("ToolButton39", [this] { ToolButton39Click(); });
    for (const char* c : {"ToolButton43", "N37"}) Bind(c, [this] { UndoLastCommand(); });
    for (const char* c : {"N11", "ToolButton26"}) Bind(c, [this] { FillAll(); });
    Bind("N67", [this] { SelectAll(); });
    for (const char* c : {"ToolButton40", "N43"}) Bind(c, [this] { ClearFixing(); });
    for (const char* c : {"ToolButton41", "N44"}) Bind(c, [this] { ClearMarking(); });
    Bind("ToolButton50", [this] { ToggleMarking3D(); });
    // "Выделить все" waits for the selection tool.
    commands_.SetAvailable("N67", [this] { return Loaded() && TypeMouse == kToolSelection; });
    // Painter() dereferences Random, so this has to run before the first command that paints.
    Random = std::make_unique<TEngineRandom>();
}

// ---------------------------------------------------------------- tools

void TForm1::SelectTool(int button) {
    const std::span<const TToolButtonEntry> tools = ToolButtons();
    const auto entry =
        std::find_if(tools.begin(), tools.end(), [button](const TToolButtonEntry& t) { return t.Button == button; });
    if (entry == tools.end()) return;
    // 1. This button down, every other of the group up (the run button too).
    for (const TToolButtonEntry& t : tools)
        if (QToolButton* b = ToolButton(t.Button); b && (t.Button == button || RaisesButton(button, t.Button)))
            b->setChecked(t.Button == button);
    for (int n : RunButtons())
        if (QToolButton* b = ToolButton(n)) b->setChecked(false);
    // 2.-4.
    if (button == 52) SetTypeRegionEditingGlub(false);
    TypeMouse = entry->Code;
    // Choosing the tool again starts from the first circle, even if the last cone was left half
    // drawn.
    if (button == 45 || button == 47) Conus = {};
    if (button == 48 || button == 46) {
        // Buttons 46 and 48 set the same code 302, so this flag alone tells the full pyramid from
        // the hollow one.
        FullPiramida = button == 46;
        Piramida = {};
    }
    if (button == 25) ShowStatisticBuffer();
    SetToolCursor();
    // 5. (the availability of N67 follows TypeMouse)
    commands_.Refresh();
    // 6.
    if (entry->FillGroup != TFillGroup::Unchanged) {
        // Entries marked Unchanged do not get here and keep the group as the previous tool left
        // it: button 5 after button 9 still shows the fill methods.
        const bool shown = entry->FillGroup == TFillGroup::Shown;
        GroupBox(8)->setVisible(shown);
        ComboBox2->setVisible(shown);
        ArrangeControls();
    }
}

void TForm1::SetToolCursor() {
    switch (TypeMouse) {
        case 15:
            PaintBox1->setCursor(Qt::SizeAllCursor);
            break;
        case 16:
        case 17:
        case 18:
        case 19:
        case 35:
        case 36:
        case 37:
        case 38:
            PaintBox1->setCursor(Qt::CrossCursor);
            break;
        default:
            PaintBox1->setCursor(Qt::ArrowCursor);
            break;
    }
}

// ---------------------------------------------------------------- modes

void TForm1::Label7Click() {
    TypeEdit = 33;
    Label(7)->SetChosen(true);
    Label(8)->SetChosen(false);
    Label(8)->setText(Q("Граничные условия"));
    Label(8)->adjustSize();
    GroupBox(4)->show();
    GroupBox(5)->hide();
    ArrangeControls();
}

void TForm1::Label8Click() {
    TypeEdit = 34;
    Label(7)->SetChosen(false);
    Label(8)->setText(Q("Гран. условия"));
    Label(8)->SetChosen(true);
    // The label's text has just changed its length, so its size is fitted again.
    Label(8)->adjustSize();
    GroupBox(4)->hide();
    GroupBox(5)->setTitle(Q("Параметры ГУ"));
    if (TypeDimmensionTask() == 2) GroupBox(5)->show();
    ArrangeControls();
}

void TForm1::ToolButton39Click() {
    SetTypeRegionEditingGlub(true);
    Edit(4)->setText(QStringLiteral("1"));
}

// Leaves depth mode and offers the whole axis across the section as the range: section X with 40
// cells along x puts 1 and 40 into the two fields. For another kind of section n stays 0 and the
// upper field keeps its text.
void TForm1::ToolButton38Click() {
    SetTypeRegionEditingGlub(false);
    Edit(6)->setText(QStringLiteral("1"));
    const int section = GraphSection->Section;
    const int n = section == kSectionX ? GetNx() : section == kSectionY ? GetNy() : section == kSectionZ ? GetNz() : 0;
    if (n > 0) Edit(7)->setText(QString::number(n));
}

void TForm1::ComboBox1Change() {
    // Off and on again: the list gives the keyboard focus away.
    ComboBox1->setEnabled(false);
    ComboBox1->setEnabled(true);
}

// ---------------------------------------------------------------- the painter

TCellPainter& TForm1::Painter() {
    if (!Painter_) {
        Painter_ = NewPainter(*Region, *Operations, *Random);
        Painter_->SetCellTypes(CellTypeTable());
        // The painter gets the addresses of the section's own planes, so both work on the same
        // marks.
        Painter_->SetMarkingPlanes({&GraphSection->MarkingPlaneX, &GraphSection->MarkingPlaneY,
                                    &GraphSection->MarkingPlaneZ});
        // The conditions may still refer to the painter that was dropped, so they are told of the
        // new one.
        if (conditions_) conditions_->PainterReplaced();
    }
    return *Painter_;
}

// The painter was built on the old source, so it is dropped and the next Painter() call makes
// another. A reference obtained earlier from Painter() or BeginCommand is dead after this.
void TForm1::SetRandomSource(std::unique_ptr<TRandomSource> random) {
    Random = std::move(random);
    Painter_.reset();
}

// StrToInt throws on a text that is no number, and the exception goes on to the caller.
int TForm1::FieldInteger(int edit) const {
    return static_cast<int>(platform::StrToInt(platform::Text(Edit(edit))));
}

// A snapshot by value: a control changed later does not affect a command already begun. Method is
// -1 when the list has no current row.
TEditContext TForm1::EditContext(int depth, int conditionDepth) const {
    TEditContext c;
    c.Choice = ComboBox1->currentText().toStdString();
    c.Method = ComboBox2->currentIndex();
    c.DepthMode = TypeRegionEditingGlub();
    c.IntervalBoundary1 = IntervalBoundary1;
    c.IntervalBoundary2 = IntervalBoundary2;
    c.Depth = depth;
    c.ConditionDepth = conditionDepth;
    c.TypeMouse = TypeMouse;
    c.Marking3D = Marking3D;
    c.Section = GraphSection->Section;
    c.SectionNum = GraphSection->SectionNum;
    return c;
}

TCellPainter& TForm1::BeginCommand(int depth, int conditionDepth) {
    TCellPainter& p = Painter();
    p.Begin(EditContext(depth, conditionDepth));
    return p;
}

// ---------------------------------------------------------------- edit rows

void TForm1::UndoLastCommand() {
    Operations->Execute();
    FullRedraw();
}

void TForm1::FillAll() {
    if (!Loaded()) return;
    // The box must outlive the fill, since the painter gets only a raw pointer to it.
    const std::unique_ptr<TFillProgress> progress = NewFillProgressBox(*this);
    BeginCommand(1).FillAll(progress.get());
    MarkRegionChanged();
    Refresh3DView();
    FullRedraw();
}

void TForm1::SelectAll() {
    if (!Loaded()) return;
    GraphSection->DrawPicture(false);
    // Drawn after the picture, because a redraw would wipe the rectangle.
    GraphSection->DrawChoiseRectangle(1, GraphSection->NumX, 1, GraphSection->NumY, Region->dx, Region->dy,
                                      Region->dz);
    PaintBox1->update();
    ShowSelectionOperationsDialog(1, 1, 1, GraphSection->NumX, 1, GraphSection->NumY);
}

void TForm1::ClearFixing() {
    Region->ClearFixing();
    MarkRegionChanged();
    FullRedraw();
}

// Marks do not count as a change of the region, so unlike ClearFixing this does not call
// MarkRegionChanged.
void TForm1::ClearMarking() {
    if (Marking3D)
        Region->ClearMarking();
    else
        GraphSection->ClearMarking();
    FullRedraw();
}

// The mode is held in the field, in button 50 and in GraphSection; changing it only through here
// keeps the three equal.
void TForm1::SetMarking3D(bool value) {
    Marking3D = value;
    if (QToolButton* b = ToolButton(50)) b->setChecked(value);
    GraphSection->TypeMark3D = value;
    FullRedraw();
}

void TForm1::ToggleMarking3D() { SetMarking3D(!Marking3D); }

}  // namespace editor
