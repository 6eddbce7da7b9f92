#pragma once
// "Трехмерный вид" of the editors: the region being edited as a rotatable
// solid of cubes (every cell that is neither empty space nor no cell), with
// the velocity arrows of the conditions of its gas, inlet and outlet cells.
// Only the backgrounds, the perspective, the axes and the box are offered
// on its tool bar; the mouse turns it and the wheel zooms.
#include <functional>

#include "common/qt/Dvig2.h"
#include "editor/region/EditorRegionBase.h"

namespace editor {

class TEditorDvigForm : public common::TFormDvig2 {
public:
    explicit TEditorDvigForm(QWidget* parent = nullptr);

    // The region shown; null shows nothing.
    std::function<const TRegionBase*()> Region;
    // Told when the window closes (the main window's `Form3D_Visible`).
    std::function<void()> OnClose;
    // Every face filled grey by its axis (100 across x and z, 120 across
    // y), whatever kind its cell is.
    bool GreyFaces = false;

    // The cube figure of the current region, built whole.
    using common::TFormDvig2::SetGeneralGeometry;
    void SetGeneralGeometry();
    // The arrows of the current conditions over the last figure.
    void SetVectors();
    bool VectorDrawing() const { return VctDrawing; }
    void SetVectorDrawing(bool on);

    // The tool bar's buttons this view offers.
    static constexpr int kShownButtons[] = {13, 14, 16, 17, 22, 23};

    // The head of an arrow: only where it is long enough on the screen for
    // the arrows' length setting.
    bool ShowsArrowHead(int dx, int dy) const override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void HideOtherButtons();
};

}  // namespace editor
