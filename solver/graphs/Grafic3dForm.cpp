/*
 * Runs the window of one surface graph, from its tool bars to its drawing. SetPole samples the
 * source into Surface, and ShowGraph then renders those samples and shows the window. Commands
 * about the slot travel the other way: they pass NumberForm to owner_.Surfaces, so SetNumberForm
 * has to come before such a button is used. Button marks are not kept separately: ShowPins works
 * them out from the slot's pins and the view's fields, and runs again after a command here changes
 * one of these.
 */
#include "solver/graphs/Grafic3dForm.h"

#include <QCloseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

#include "platform/qt/FileDialog.h"
#include "solver/graphs/GraphSource.h"
#include "solver/graphs/GraphWindows.h"

namespace solver {

// The buttons must be built first, because ShowPins finds them through built_. NumberForm is still
// 0 at this point, so the pin marks are settled by the later ShowPins call in ShowGraph.
TGrafic3dForm::TGrafic3dForm(TGraphWindows& owner, const TGraphQuantitySource& source, QWidget* parent)
    : common::TGrafic3dView(parent), owner_(owner), source_(source) {
    BuildToolBars();
    ShowPins();
}

TGrafic3dForm::~TGrafic3dForm() = default;

void TGrafic3dForm::BuildToolBars() {
    using platform::glyph::kBlue;
    using platform::glyph::kGreen;
    using platform::glyph::kInk;
    using platform::glyph::kRed;
    platform::TToolLayout bar1 = {
        platform::MarkToolItem("ToolButton1", "Закрепление графика к текущему сечению", "S", kBlue, true),
        platform::MarkToolItem("ToolButton30", "Закрепление графика к текущему параметру ", "Q", kBlue, true),
        platform::MarkToolItem("ToolButton2", "Закрепление графика к линии сечения", "L", kBlue, true),
        platform::MarkToolItem("ToolButton23", "Закрепление графика к области перетаскивания", "R", kBlue, true),
    };
    // The base view's own tools follow the four pins in the same bar; they are appended before the
    // panel is built, so the width computed from bar1.size() includes them.
    for (platform::TToolItem& item : ViewToolItems()) bar1.push_back(std::move(item));
    // The source may refuse a quantity or change its hint and mark, so these five buttons are made
    // through it instead of directly.
    const auto quantity = [this](const char* name, int code, std::string hint, std::string mark) {
        return QuantityToolItem(source_, name, code, std::move(hint), std::move(mark));
    };
    platform::TToolLayout bar2 = {
        quantity("ToolButton13", 3, "Добавить график давления", "P"),
        quantity("ToolButton14", 6, "Добавить график модуля скорости ", "|V|"),
        quantity("ToolButton15", 4, "Добавить график плотности", "ρ"),
        quantity("ToolButton16", 2, "Добавить график температуры", "T"),
        quantity("ToolButton26", 0, "Добавить график проекции скорости", "Vx"),
        platform::MarkToolItem("ToolButton17", "Отобразить область графика", "▭", kRed),
        platform::MarkToolItem("ToolButton18", "Единый масштаб графиков", "=", kInk),
        platform::MarkToolItem("ToolButton19", "Заморозить график", "❄", kBlue),
        platform::MarkToolItem("ToolButton22", "Восстановить эволюцию графика", "▶", kRed),
        platform::MarkToolItem("ToolButton20", "Добавить замороженный график", "+❄", kBlue),
        platform::MarkToolItem("ToolButton21", "Сохранить картинку", "bmp", kInk),
        platform::MarkToolItem("ToolButton27", "Добавление / замена графиков", "+/⇄", kInk, true),
        platform::MarkToolItem("ToolButton7", "Двойная толщина", "▬", kInk, true),
    };
    // A refused quantity comes back as an item without a name. It has to go before the panel is
    // built and measured: of the 13 items here, two refusals leave 11, and the bar is 11 button
    // widths plus 4 wide.
    std::erase_if(bar2, [](const platform::TToolItem& item) { return item.Name.empty(); });
    ToolBar1 = new platform::TToolPanel(false, this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    platform::BuildToolPanel(*ToolBar1, bar1, commands_, built_);
    ToolBar2 = new platform::TToolPanel(false, this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    platform::BuildToolPanel(*ToolBar2, bar2, commands_, built_);
    // The second bar starts exactly where the first ends, so w1 must be computed from the finished
    // bar1.
    const int w1 = static_cast<int>(bar1.size()) * platform::TToolPanel::kButtonWidth + 4;
    ToolBar1->setGeometry(0, 0, w1, HeightUpMenu);
    ToolBar2->setGeometry(w1, 0, static_cast<int>(bar2.size()) * platform::TToolPanel::kButtonWidth + 4, HeightUpMenu);

    const auto bind = [this](const char* name, std::function<void()> f) { commands_.Bind(name, std::move(f)); };
    bind("ToolButton1", [this] { TogglePin(TGraficPin::CurrentSection); });
    bind("ToolButton30", [this] { TogglePin(TGraficPin::Parameter); });
    bind("ToolButton2", [this] { TogglePin(TGraficPin::LineSection); });
    bind("ToolButton23", [this] { TogglePin(TGraficPin::GraficRegion); });
    bind("ToolButton4", [this] { SelectTool(ToolRotate); });
    bind("ToolButton5", [this] { SelectTool(ToolScaleEnds); });
    bind("ToolButton6", [this] { SelectTool(ToolMesh); });
    // Choosing one background also has to clear the mark of the other, which ShowPins does by
    // comparing BackColor with both colours.
    bind("ToolButton9", [this] {
        SetWhiteBackground();
        ShowPins();
    });
    bind("ToolButton10", [this] {
        SetBlackBackground();
        ShowPins();
    });
    bind("ToolButton12", [this] { Stretch(); });
    bind("ToolButton13", [this] { QuantityButton(3); });
    bind("ToolButton14", [this] { QuantityButton(6); });
    bind("ToolButton15", [this] { QuantityButton(4); });
    bind("ToolButton16", [this] { QuantityButton(2); });
    // The projection has no fixed code here: the chooser asks for it. The 0 in the layout only
    // asks the source whether to offer the button.
    bind("ToolButton26", [this] { owner_.ShowProjectionChooser(this); });
    bind("ToolButton17", [this] { owner_.ShowRegion(true, NumberForm); });
    bind("ToolButton18", [this] { owner_.Surfaces.SendParametersToAllForms(NumberForm); });
    bind("ToolButton19", [this] { Freeze(); });
    bind("ToolButton22", [this] { owner_.Surfaces.RestoreEvolution(NumberForm); });
    bind("ToolButton20", [this] { owner_.Surfaces.AddDublicateStopForm(NumberForm); });
    bind("ToolButton21", [this] { SavePictureAs(); });
    bind("ToolButton27", [this] {
        ReplaceParameter = !ReplaceParameter;
        ShowPins();
    });
    bind("ToolButton7", [this] {
        ToggleDoubleWidth();
        ShowPins();
    });
}

// Gives null for a name that was not built, such as a quantity the source refused, so callers have
// to test the result.
QToolButton* TGrafic3dForm::Button(const std::string& name) const {
    const auto it = built_.find(name);
    return it == built_.end() ? nullptr : qobject_cast<QToolButton*>(it->second);
}

std::string TGrafic3dForm::CaptionText() const { return windowTitle().toStdString(); }

void TGrafic3dForm::SetCaptionText(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

// The new title is made from the present one, so LengthGeneralName must belong to the title now
// shown.
void TGrafic3dForm::ChangeSectionInCaption(int sect, int sectnum) {
    SetCaptionText(CaptionWithSection(CaptionText(), LengthGeneralName, sect, sectnum));
}

// The order is fixed: SampleSurface sizes and fills the grid, and FinishSampling then works on
// those samples.
void TGrafic3dForm::SetPole(int x1, int y1, int x2, int y2, int CurrentSection, int SectionNum, int TypePar) {
    SampleSurface(source_, Surface, x1, y1, x2, y2, CurrentSection, SectionNum, TypePar);
    Surface.FinishSampling(*this, Ymax);
}

// The flag is ignored, since the surface is rendered anew on each call. A window hidden by
// closeEvent is shown again here.
void TGrafic3dForm::ShowGraph(bool) {
    if (!isVisible()) show();
    RenderAnew();
    ShowPins();
}

// Only stores the limits; no rendering is started here.
void TGrafic3dForm::SetScale(Extended maxValue, Extended minValue) {
    Surface.MaxValue = maxValue;
    Surface.MinValue = minValue;
}

void TGrafic3dForm::SetStartAngles() { StartView(); }

// The local colour starts as DrawColor and is copied back only if the source answers true, so a
// source without a colour of its own leaves the view unchanged.
void TGrafic3dForm::OpenedFor(int TpPar) {
    platform::TColor colour = DrawColor;
    if (source_.SurfaceDrawColor(TpPar, colour)) DrawColor = colour;
}

// Takes over the two angles and the mesh frequencies, but neither samples nor scale. A window of
// another kind fails the cast and is ignored. SetPhaseFreq is the same flag that KeepMesh raises.
void TGrafic3dForm::CopyViewFrom(const IGraficWindow& other) {
    const auto* o = dynamic_cast<const TGrafic3dForm*>(&other);
    if (!o) return;
    Ugoly = o->Ugoly;
    Ugolz = o->Ugolz;
    Surface.Freq_X = o->Surface.Freq_X;
    Surface.Freq_Y = o->Surface.Freq_Y;
    Surface.SetPhaseFreq = true;
}

// A closed window still exists but is hidden, so it is passed over.
void TGrafic3dForm::FocusGraph() {
    if (!isVisible()) return;
    raise();
    activateWindow();
}

// Does nothing when the slot already shows the quantity; current 1 also counts as shown for code
// 6. With current 4 and code 6 the call goes on, and ReplaceParameter decides between changing
// this graph and adding another.
void TGrafic3dForm::QuantityButton(int code) {
    const int current = owner_.Surfaces.Slot(NumberForm).TpPar;
    if (current == code || (code == 6 && current == 1)) return;
    if (ReplaceParameter)
        owner_.Surfaces.ChangeParameterForm(NumberForm, code);
    else
        owner_.Surfaces.AddParameterForm(NumberForm, code);
}

// A slot that no longer follows the solver returns at once, so BaseCaption keeps the title stored
// when it was frozen. The title is stored before the slot family is called, in case that call
// changes it.
void TGrafic3dForm::Freeze() {
    if (!owner_.Surfaces.Slot(NumberForm).ActiveSolver) return;
    BaseCaption = CaptionText();
    owner_.Surfaces.Freeze(NumberForm);
    RenderAnew();
}

// One value holds the tool, so picking a tool drops the previous one, and ShowPins moves the mark.
void TGrafic3dForm::SelectTool(int cursorType) {
    CursorType = cursorType;
    ShowPins();
}

void TGrafic3dForm::TogglePin(TGraficPin pin) {
    owner_.Surfaces.TogglePin(NumberForm, pin);
    ShowPins();
}

// Sets each mark from the actual state instead of flipping it, so a button that was clicked
// without effect is put right too. Names without a button are skipped.
void TGrafic3dForm::ShowPins() {
    const TGraficSlots& s = owner_.Surfaces;
    const std::pair<const char*, bool> states[] = {
        {"ToolButton1", s.Pinned(NumberForm, TGraficPin::CurrentSection)},
        {"ToolButton30", s.Pinned(NumberForm, TGraficPin::Parameter)},
        {"ToolButton2", s.Pinned(NumberForm, TGraficPin::LineSection)},
        {"ToolButton23", s.Pinned(NumberForm, TGraficPin::GraficRegion)},
        {"ToolButton4", CursorType == ToolRotate},
        {"ToolButton5", CursorType == ToolScaleEnds},
        {"ToolButton6", CursorType == ToolMesh},
        {"ToolButton9", BackColor == platform::clWhite},
        {"ToolButton10", BackColor == platform::clBlack},
        {"ToolButton27", ReplaceParameter},
        {"ToolButton7", LineTol == 2},
    };
    for (const auto& [name, on] : states)
        if (QToolButton* b = Button(name)) b->setChecked(on);
}

// Closing only hides the window: the event is ignored because TGraphWindows owns the object and
// the slot can show it again. Clearing Repeated lets the next sampling work out its scale afresh.
void TGrafic3dForm::closeEvent(QCloseEvent* event) {
    Surface.Repeated = false;
    owner_.Surfaces.CloseForm(NumberForm);
    hide();
    event->ignore();
}

}  // namespace solver
