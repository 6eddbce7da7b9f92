// The main window's 3-D views of the region.
#include <algorithm>
#include <array>

#include <QLineEdit>
#include <optional>

#include "platform/Numbers.h"
#include "platform/qt/QtPlatform.h"
#include "solver/region/RegionManager.h"
#include "solver/window/Unit1.h"

namespace solver {

namespace {
// The renderer's arrow thinning as the views take it: one spacing for every
// axis, or X and Y per axis with Z following X; never below 1.
std::array<int, 3> ViewThinning(const TGraphSection* g) {
    // Without a graph section each axis gets the smallest spacing, 1.
    if (!g) return {1, 1, 1};
    const TVectorSettings& v = g->Vector;
    const auto f = [](int n) { return std::max(n, 1); };
    // Frequency_X 3 and Frequency_Y 0 give {3, 1, 3}: the 0 is raised to 1 and Z repeats X.
    if (v.TypeSetFrequency == 2) return {f(v.Frequency_X), f(v.Frequency_Y), f(v.Frequency_X)};
    return {f(v.Frequency), f(v.Frequency), f(v.Frequency)};
}
}  // namespace

// Builds both view windows on the first call and returns at once on later ones, so a set
// ViewerFormDvig stands for both. The callbacks tie the windows to this form: each OnClose clears
// the visibility flag that the show and refresh methods test before they touch a window.
void TForm1::CreateRegionViews() {
    if (ViewerFormDvig) return;
    RegionViewWindows = MakeRegionViewWindows(
        this, [this](QWidget* p) { return NewViewerFormDvig(p); },
        [this](QWidget* p) { return NewPlaneVectorsFormDvig(p); });
    ViewerFormDvig = RegionViewWindows.ViewerFormDvig;
    // Given as a function rather than a pointer, so the view gets whatever region RegionCell holds
    // at the moment it asks.
    ViewerFormDvig->Region = [] { return RegionCell.get(); };
    ViewerFormDvig->OnClose = [this] { Form3D_Visible = false; };
    ViewerFormDvig->CurrentSection = [this] { return CurrentSectionAndNumber(); };
    // The start angles: seen from the other side, mirrored.
    ViewerFormDvig->Ugolz = 3.1415926535897932385;
    ViewerFormDvig->ReversePovorotUgolz = true;
    PlaneVectorsFormDvig = RegionViewWindows.PlaneVectorsFormDvig;
    PlaneVectorsFormDvig->Region = [] { return RegionCell.get(); };
    PlaneVectorsFormDvig->CurrentSectionOfWindow = [this] { return CurrentSectionAndNumber(); };
    PlaneVectorsFormDvig->OnClose = [this] { Form3DPlaneVectors_Visible = false; };
    PlaneVectorsFormDvig->Ugolz = 3.1415926535897932385;
    PlaneVectorsFormDvig->ReversePovorotUgolz = true;
}

// Opens the 3-D view, for regions whose GetTypeDimmensionTask is 2. If it is open already it is
// only brought to the front, and thinning, geometry and vectors are not set again.
void TForm1::ShowRegionVectorView() {
    if (!RegionCell || RegionCell->GetTypeDimmensionTask() != 2) return;
    CreateRegionViews();
    TViewerFormDvig& v = *ViewerFormDvig;
    if (Form3D_Visible) {
        v.raise();
        v.activateWindow();
        return;
    }
    const std::array<int, 3> f = ViewThinning(GraphSection());
    v.Frequency_X = f[0];
    v.Frequency_Y = f[1];
    v.Frequency_Z = f[2];
    v.show();
    Form3D_Visible = true;
    v.DrawAllVectors = true;
    // The geometry is set only the first time or when the view still holds that of another region.
    // As in RefreshRegionViews, this comes before SetVectors.
    if (!Form3D_GeneralGeometry || v.GeometryOf != RegionCell.get()) {
        v.SetRegionGeometry();
        Form3D_GeneralGeometry = true;
    }
    v.SetVectors();
    v.SetVectorDrawing(true);
    v.RenderAnew();
}

// Gives {0, 0} without a graph section. Otherwise the number is parsed from that section's edit:
// "12" gives 12, while text that is no integer, or a section without an edit, gives 0 and keeps
// the section.
std::pair<int, int> TForm1::CurrentSectionAndNumber() const {
    if (!GraphSection()) return {0, 0};
    const int section = GraphModul().Section();
    const QLineEdit* edit = SectionEdit(section);
    const auto n = edit ? platform::TryParseInteger(platform::FromQ(edit->text())) : std::nullopt;
    return {section, n ? static_cast<int>(*n) : 0};
}

// Adds the current plane to the 3-D view. The first click after arrows were drawn everywhere
// leaves this plane alone; later clicks go on adding planes to those already chosen.
void TForm1::ToolButton38Click() {
    if (!RegionCell || RegionCell->GetTypeDimmensionTask() != 2) return;
    const auto [section, number] = CurrentSectionAndNumber();
    const bool wasOpen = Form3D_Visible && ViewerFormDvig;
    // A fresh opening sets DrawAllVectors, so the branch below then runs and the new view also
    // starts with this one plane.
    if (!wasOpen) ShowRegionVectorView();
    if (!ViewerFormDvig) return;
    TViewerFormDvig& v = *ViewerFormDvig;
    if (v.DrawAllVectors) {
        // From arrows everywhere to this plane alone.
        v.DrawAllVectors = false;
        v.NumberVectorPlanes = 0;
    }
    v.AddVectorPlane(section, number);
    v.SetVectorDrawing(true);
    v.RenderAnew();
    v.raise();
}

// Shows the current section in the plane view. Unlike the 3-D view, an open window gets the
// thinning, parameters and geometry again on each click; the Z spacing is not passed on.
void TForm1::ToolButton37Click() {
    if (!RegionCell || RegionCell->GetTypeDimmensionTask() != 2) return;
    CreateRegionViews();
    TPlaneVectorsFormDvig& v = *PlaneVectorsFormDvig;
    const auto [section, number] = CurrentSectionAndNumber();
    const std::array<int, 3> f = ViewThinning(GraphSection());
    v.Frequency_X = f[0];
    v.Frequency_Y = f[1];
    v.InitializeParametersForm();
    v.SetGeneralGeometry(section, number);
    if (!Form3DPlaneVectors_Visible) {
        v.show();
        Form3DPlaneVectors_Visible = true;
    }
    v.raise();
    v.RenderAnew();
}

// The 3-D view is told of each section change while visible, the plane view only while its
// FixCurrentSection is set.
void TForm1::RefreshRegionViewsSection() {
    if (ViewerFormDvig && Form3D_Visible) ViewerFormDvig->RefreshCurrentSection();
    if (PlaneVectorsFormDvig && Form3DPlaneVectors_Visible && PlaneVectorsFormDvig->FixCurrentSection)
        PlaneVectorsFormDvig->RefreshCurrentSection();
}

// The base window handles the change first, then the visible views follow; the plane view does so
// only with FixLineSection set.
void TForm1::RefreshFixLineSection(int sect, int sectnum) {
    TSolverMainWindow::RefreshFixLineSection(sect, sectnum);
    if (ViewerFormDvig && Form3D_Visible) ViewerFormDvig->RefreshFixLineSection(sect, sectnum);
    if (PlaneVectorsFormDvig && Form3DPlaneVectors_Visible && PlaneVectorsFormDvig->FixLineSection)
        PlaneVectorsFormDvig->RefreshFixLineSection(sect, sectnum);
}

// Brings the visible views up to date with the region; a closed 3-D view catches up when
// ShowRegionVectorView opens it.
void TForm1::RefreshRegionViews() {
    if (PlaneVectorsFormDvig && Form3DPlaneVectors_Visible) {
        PlaneVectorsFormDvig->SetVectors();
        PlaneVectorsFormDvig->RenderAnew();
    }
    if (!ViewerFormDvig || !Form3D_Visible) return;
    if (ViewerFormDvig->GeometryOf != RegionCell.get()) ViewerFormDvig->SetRegionGeometry();
    // With vector drawing off the vectors are not set again, but the view is still redrawn.
    if (ViewerFormDvig->VectorDrawing()) ViewerFormDvig->SetVectors();
    ViewerFormDvig->RenderAnew();
}

}  // namespace solver
