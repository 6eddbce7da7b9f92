// The main window's 3-D views of the region.
#include <algorithm>

#include "solver/region/RegionManager.h"
#include "solver/window/Unit1.h"

namespace solver {

void TForm1::ShowRegionVectorView() {
    if (!RegionCell || RegionCell->GetTypeDimmensionTask() != 2) return;
    if (!ViewerFormDvig) {
        ViewerFormDvig = new TViewerFormDvig(this);
        ViewerFormDvig->setWindowFlag(Qt::Window);
        ViewerFormDvig->Region = [] { return RegionCell.get(); };
        ViewerFormDvig->OnClose = [this] { Form3D_Visible = false; };
    }
    TViewerFormDvig& v = *ViewerFormDvig;
    if (Form3D_Visible) {
        v.raise();
        v.activateWindow();
        return;
    }
    const int f = GraphSection() ? std::max(GraphModul().Frequency(), 1) : 1;
    v.Frequency_X = v.Frequency_Y = v.Frequency_Z = f;
    v.show();
    Form3D_Visible = true;
    v.DrawAllVectors = true;
    if (!Form3D_GeneralGeometry || v.GeometryOf != RegionCell.get()) {
        v.SetRegionGeometry();
        Form3D_GeneralGeometry = true;
    }
    v.SetVectors();
    v.SetVectorDrawing(true);
    v.RenderAnew();
}

void TForm1::RefreshRegionViews() {
    if (!ViewerFormDvig || !Form3D_Visible) return;
    if (ViewerFormDvig->GeometryOf != RegionCell.get()) ViewerFormDvig->SetRegionGeometry();
    if (ViewerFormDvig->VectorDrawing()) ViewerFormDvig->SetVectors();
    ViewerFormDvig->RenderAnew();
}

}  // namespace solver
