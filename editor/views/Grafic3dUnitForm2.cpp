/*
 * Shows the block averages of a section as a surface in its own window. SetPole copies the values
 * from the section, and the Repeated flag of Surface decides whether the scale is measured again
 * or kept. Closing the window clears that flag, so the next filling measures anew and starts the
 * view again.
 */
#include "editor/views/Grafic3dUnitForm2.h"

#include <QCloseEvent>
#include <QToolButton>
#include <algorithm>

#include "editor/render/EditGraphicModul.h"
#include "platform/Numbers.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/ToolGlyphs.h"

namespace editor {

TGrafic3dForm::TGrafic3dForm(QWidget* parent) : common::TGrafic3dView(parent) {
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("Grafic3dForm"));
    setWindowTitle(QStringLiteral("Grafic3dForm"));
    WhiteBackgroundLines = 0xB47800;
    BlackBackgroundLines = 0xFAB400;
    SetBlackBackground();
    LineTol = 1;
    CursorType = ToolRotate;
    using platform::glyph::kInk;
    platform::TToolLayout bar = ViewToolItems();
    bar.push_back(platform::MarkToolItem("ToolButton21", "Сохранить картинку", "bmp", kInk));
    bar.push_back(platform::MarkToolItem("ToolButton7", "Двойная толщина", "=", kInk, true));
    ToolBar1 = AddToolPanel("ToolBar1", bar, commands_, built_);
    BindViewTools(commands_, built_);
    commands_.Bind("ToolButton21", [this] { SavePictureAs(); });
    commands_.Bind("ToolButton7", [this] { ToolButton7Click(); });
}

QToolButton* TGrafic3dForm::Button(const std::string& name) const {
    const auto it = built_.find(name);
    return it == built_.end() ? nullptr : qobject_cast<QToolButton*>(it->second);
}

// Larger grids get a smaller step, never below 1: 300 by 200 blocks give 800 / 300, rounded to 3,
// while 2000 blocks give 0.4, raised to 1. The 1 inside the maximum prevents a division by zero.
int TGrafic3dForm::SampleStepFor(int numX, int numY) {
    return static_cast<int>(std::max<std::int64_t>(platform::Round(800.0 / std::max({numX, numY, 1})), 1));
}

void TGrafic3dForm::SetPole() {
    const TGraphSection* g = Section ? Section() : nullptr;
    if (!g) return;
    // Remembered before BeginSampling, which can change Repeated: a mere change of block counts
    // measures again but must not restart the view.
    const bool first = !Surface.Repeated;
    // Block counts other than the copy's are sized anew (and measured anew).
    Surface.BeginSampling(g->NVX, g->NVY);
    SetNewSizes = false;
    Surface.SampleStep = SampleStepFor(Surface.NumX, Surface.NumY);
    const bool measure = !Surface.Repeated;
    for (int i = 1; i <= Surface.NumX; ++i)
        for (int j = 1; j <= Surface.NumY; ++j) {
            // A block missing from the section's table counts as 0, and that 0 enters the measured
            // range too.
            const Extended v = g->VneshAverageVolumes.InRange(i, j) ? g->VneshAverageVolumes(i, j) : 0;
            Surface.Sample(i, j).Value = v;
            if (measure) Surface.UpdateMinMax(v);
        }
    Surface.FinishSampling(*this, Ymax);
    if (!first) return;
    StartView();
}

void TGrafic3dForm::ToolButton7Click() {
    const bool doubled = ToggleDoubleWidth();
    if (QToolButton* b = Button("ToolButton7")) b->setChecked(doubled);
}

void TGrafic3dForm::closeEvent(QCloseEvent* event) {
    // The next opening measures the scale and the line density afresh.
    Surface.Repeated = false;
    common::TGrafic3dView::closeEvent(event);
}

}  // namespace editor
