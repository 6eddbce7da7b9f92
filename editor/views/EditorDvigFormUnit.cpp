/*
 * Builds the solid figure and the arrows of the edited region for the 3-D window. Both builders
 * ask the Region callback for the current region and wrap it in a short-lived cell reader, so
 * nothing is held between builds and edits appear only after a new call. Arrows live in additional
 * set 3, apart from the figure.
 */
#include "editor/views/EditorDvigFormUnit.h"

#include <QCloseEvent>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "editor/views/EditorCells.h"

namespace editor {

TEditorDvigForm::TEditorDvigForm(QWidget* parent) : common::TFormDvig2(parent) {
    setObjectName(QStringLiteral("EditorDvigForm"));
    setWindowTitle(QString::fromUtf8("Трехмерный вид"));
    HideOtherButtons();
}

void TEditorDvigForm::HideOtherButtons() {
    std::vector<QToolButton*> shown;
    for (int n : kShownButtons)
        if (QToolButton* b = ToolButton(n)) shown.push_back(b);
    for (const auto& [n, b] : buttons_)
        if (std::find(shown.begin(), shown.end(), b) == shown.end()) b->hide();
    // What stays closes up from the left, in its order.
    std::sort(shown.begin(), shown.end(), [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
    int x = 2;
    for (QToolButton* b : shown) {
        b->move(x, b->y());
        x += b->width();
    }
}

void TEditorDvigForm::SetGeneralGeometry() {
    const TRegionBase* region = Region ? Region() : nullptr;
    if (!region) return;
    const TEditorCells cells(*region);
    SetGeneralGeometry(cells);
    if (!GreyFaces) return;
    // Faces are numbered from 1. The colours are written over the finished figure, so this has to
    // follow the build.
    for (int n = 1; n <= NumberFigurRectangles(); ++n) {
        common::TRectangle3D& r = Rectangles[static_cast<std::size_t>(n)];
        // A face across y has its four corners at one y.
        const auto y = [this](int p) { return Points[static_cast<std::size_t>(p)].y; };
        const bool acrossY = y(r.p1) == y(r.p2) && y(r.p1) == y(r.p3) && y(r.p1) == y(r.p4);
        r.rectfon = false;
        r.color = acrossY ? platform::RGBToColor(120, 120, 120) : platform::RGBToColor(100, 100, 100);
    }
}

void TEditorDvigForm::SetVectors() {
    const TRegionBase* region = Region ? Region() : nullptr;
    // Cleared before the region is tested, so that losing the region also removes the old arrows.
    NumberAddPoints[3] = 0;
    NumberAddLines[3] = 0;
    if (region) {
        const TEditorCells cells(*region);
        common::BuildRegionArrows(
            cells, EditorArrowSettings(Frequency_X, Frequency_Y, Frequency_Z, VectorScale, MinVectorScale), *this);
    }
    KeepVectorSettings();
}

void TEditorDvigForm::SetVectorDrawing(bool on) {
    UseAddLines[3] = on;
    if (on) SetVectors();
    VctDrawing = on;
}

bool TEditorDvigForm::ShowsArrowHead(int dx, int dy) const {
    const Extended a = VectorScale * dx, b = VectorScale * dy;
    // Compares squares, which saves the root: at a scale of 0.05, dx = 2 gives 0.01 and a head, dx
    // = 1 gives 0.0025 and none.
    return VctDrawing && a * a + b * b > 0.009;
}

void TEditorDvigForm::showEvent(QShowEvent* event) {
    common::TFormDvig2::showEvent(event);
    HideOtherButtons();
}

void TEditorDvigForm::closeEvent(QCloseEvent* event) {
    // Hidden, not freed: the figure stays until the next build.
    if (OnClose) OnClose();
    event->accept();
}

}  // namespace editor
