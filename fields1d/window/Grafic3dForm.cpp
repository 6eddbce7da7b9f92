/*
 * Shows the history surface in a 3-D view and adds one tool of its own, which drags the phase of
 * the surface's lines. SetPole passes the model to History and leaves the rest of the build to the
 * base view. The mouse hooks keep the phase tool's events here and pass those of other tools to
 * the base. While there are no points to draw, a text stands in the picture instead.
 */
#include "fields1d/window/Grafic3dForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "fields1d/render/FieldPicture.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/ToolGlyphs.h"

namespace fields1d {

TGrafic3dForm::TGrafic3dForm(bool symmetric, QWidget* parent)
    : common::TGrafic3dView(parent, History), History(symmetric) {
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("Grafic3dForm"));
    setWindowTitle(QStringLiteral("Трехмерный график истории"));
    SetWhiteBackground();
    CursorType = ToolRotate;
    BuildToolBars();
}

void TGrafic3dForm::BuildToolBars() {
    using platform::glyph::kInk;
    platform::TToolLayout bar1 = ViewToolItems();
    bar1.push_back(platform::MarkToolItem("ToolButton8", "Сдвиг линий графика", "⇄", kInk, true));
    const platform::TToolLayout bar2 = {
        platform::MarkToolItem("ToolButton21", "Сохранить картинку", "bmp", kInk),
    };
    ToolBar1 = AddToolPanel("ToolBar1", bar1, commands_, built_);
    ToolBar2 = AddToolPanel("ToolBar2", bar2, commands_, built_);
    HintLine = AddHint("HintLine", QStringLiteral("Мышью поворачивайте график, колесиком меняйте размер"));

    // Comes after the panels are added, because Button looks the name up in built_ and gives null
    // for one it does not find.
    AddToolButton(ToolPhase, Button("ToolButton8"));
    BindViewTools(commands_, built_);
    commands_.Bind("ToolButton8", [this] { SelectTool(ToolPhase); });
    commands_.Bind("ToolButton21", [this] { SavePictureAs(); });
}

QToolButton* TGrafic3dForm::Button(const std::string& name) const {
    const auto it = built_.find(name);
    return it == built_.end() ? nullptr : qobject_cast<QToolButton*>(it->second);
}

void TGrafic3dForm::SetPole(const TFieldModel& m) {
    // Taken before History.SetPole runs, so it tells the state before this build, whatever that
    // call does to Repeated.
    const bool first = !History.Repeated;
    History.SetPole(m, *this, Ymax);
    SamplesBuilt(first);
}

void TGrafic3dForm::MouseDownHook(int button, int X, int Y) {
    if (CursorType == ToolPhase)
        History.BeginPhaseDrag(X, Y);
    else
        common::TGrafic3dView::MouseDownHook(button, X, Y);
}

void TGrafic3dForm::MouseMoveHook(int X, int Y) {
    if (CursorType != ToolPhase) {
        common::TGrafic3dView::MouseMoveHook(X, Y);
        return;
    }
    // With the phase tool, moves without mdown are dropped, so the surface is rebuilt only during
    // a drag.
    if (!mdown) return;
    History.DragPhase(X, Y);
    Rebuild();
}

void TGrafic3dForm::DrawAdditioanalFigures() {
    if (NumberFigurPoints() > 0) return;
    cv.FontColor = DrawColor;
    cv.BrushColor = BackColor;
    const std::string text = kEmptyHistory;
    // Centred across the picture but kept 2 pixels from the left edge: a text 140 wide in a
    // picture 100 wide would start at -20 and is moved to 2.
    cv.TextOut(std::max(2, (b.width() - cv.TextWidth(text)) / 2), b.height() / 2, text);
}

void TGrafic3dForm::closeEvent(QCloseEvent* event) {
    // The next showing finds the scale and the spacing again.
    History.Reset();
    common::TGrafic3dView::closeEvent(event);
}

}  // namespace fields1d
