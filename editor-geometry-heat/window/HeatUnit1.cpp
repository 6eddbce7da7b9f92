#include "editor-geometry-heat/window/HeatUnit1.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>

#include "editor-geometry-heat/dialogs/HeatCellCountReport.h"
#include "editor-geometry-heat/dialogs/HeatShortCondForm.h"
#include "editor-geometry-heat/render/HeatGraphicModul.h"
#include "editor/window/Unit1Conditions.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/QtPlatform.h"
#include "solver-heat/dialogs/HeatConditionForms.h"
#include "solver-heat/render/HeatScaner.h"

namespace editor_geometry_heat {

std::unique_ptr<editor::TRegionFiles> TForm1::NewRegionFiles(editor::TRegionCell& region) {
    // Every region of this window comes from NewRegion.
    return std::make_unique<TRegionFiles>(static_cast<TRegionCell&>(region), this);
}

std::unique_ptr<editor::TGraphSection> TForm1::NewGraphSection(solver::IGraphView& view,
                                                               const editor::TRegionCell& region) const {
    return NewHeatGraphSection(view, static_cast<const TRegionCell&>(region));
}

void TForm1::SetRegionConstantDefaults() {
    auto& r = static_cast<TRegionCell&>(*Region);
    r.Lambda = kStartLambda;
    r.cp = kStartCp;
    r.Density = kStartDensity;
}

void TForm1::BuildExtraControls() {
    editor_geometry::TForm1::BuildExtraControls();
    // The display types of a solid: heat-flux arrows, temperature, cell
    // types and cells without a condition; no pressure, no density.
    Label(1)->setText(QStringLiteral("Вектора тепл. потока"));
    Label(1)->adjustSize();
    for (int n : {3, 4}) Label(n)->hide();
    // The automaton's picture beside the first type shows nothing here and
    // would lie under the longer caption.
    Image1->hide();
    int y = 20;
    for (int n : {1, 2, 5, 12}) {
        Label(n)->move(10, y);
        y += 19;
    }
    QGroupBox* g = GroupBox(2);
    g->resize(g->width(), y + 6);
    // The start page's labels take the page's colour.
    const QColor colour = platform::ToQColor(kStartLabelColor);
    for (int n : {6, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27})
        if (QWidget* l = Label(n)) {
            QPalette p = l->palette();
            p.setColor(QPalette::Window, colour);
            l->setPalette(p);
            l->setAutoFillBackground(true);
        }
}

void TForm1::BuildCommands() {
    editor_geometry::TForm1::BuildCommands();
    SaveDialog2->SetFilter("Расчетные файлы *.tpd|*.tpd");
    Commands().SetAvailable("N22", [this] { return constForm_ != nullptr; });
    // The heat layouts of the condition dialog and the cell type list.
    editor::TConditionWindows& w = ConditionWindows();
    w.InletCondForm = std::make_unique<solver_heat::TInletCondForm>(*this, this);
    w.TpCellForm = std::make_unique<solver_heat::TTpCellForm>(this);
    w.ShortCondForm = std::make_unique<TShortCondForm>(*this, this);
}

void TForm1::SetLoaded(bool value) {
    editor_geometry::TForm1::SetLoaded(value);
    if (!value) return;
    ComboBox1->setCurrentText(QStringLiteral("Adiabatic"));
}

std::vector<std::string> TForm1::CellCountLines(const editor_geometry::TCellCounts& c) const {
    return editor_geometry::CellCountReport(c, HeatCellCountWords());
}

void TForm1::FillScanerLines(std::vector<std::string>& lines, const solver::TScannedCell& cell,
                             editor::TRegionPoint r) {
    // A Temp Alfa cell's coefficient is its outlet condition's U (the
    // section's arrays give it no place of its own).
    Extended alfa = 0;
    if (cell.Inside && cell.TypeCell == kTempAlfa && Painter().InRegion(r.x, r.y, r.z)) {
        const auto n = static_cast<std::size_t>(Region->Pole.NumberCondition(r.x, r.y, r.z));
        if (n < Region->OutletConditions.size()) alfa = Region->OutletConditions[n].U;
    }
    solver_heat::FillHeatScanerLines(lines, cell, TypeDrawTemperature(), alfa);
}

void TForm1::N22Click() {
    if (!constForm_) return;
    constForm_->SetHost(this);
    const TRegionCell& r = HeatRegion();
    constForm_->SetConstants(r.Lambda, r.cp, r.Density);
    CenterAndShow(*constForm_);
}

void TForm1::SetTermalCoeffitionts(Extended lmbd, Extended c, Extended dens) {
    MarkRegionChanged();
    auto& r = static_cast<TRegionCell&>(*Region);
    r.Lambda = lmbd;
    r.cp = c;
    r.Density = dens;
}

}  // namespace editor_geometry_heat
