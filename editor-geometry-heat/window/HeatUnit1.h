#pragma once
// The heat geometry editor's main window: the gas geometry editor's with
// the heat region and its files, the heat caption, start page, examples,
// help and English captions, the heat cell types, no text geometry, the
// heat solver's calculation file (.tpd) and its thermal constants dialog.
#include <memory>
#include <string>

#include "editor-geometry-heat/region/HeatEditorRegionCell.h"
#include "editor-geometry-heat/window/HeatGeometryWindowRules.h"
#include "editor-geometry/window/Unit1.h"
#include "solver-heat/dialogs/TemperatureConstForm.h"

namespace editor_geometry_heat {

editor::TEditorWindowData HeatGeometryWindowData();

class TForm1 : public editor_geometry::TForm1, public solver_heat::IThermalConstantsHost {
public:
    using editor_geometry::TForm1::TForm1;

    std::string GeometryCaption() const override { return kHeatGeometryCaption; }
    const platform::TCaptionListTable& EnglishCaptionTable() const override { return HeatCaptionListTable(); }
    std::string CalculationExtension() const override { return ".tpd"; }
    void SetLoaded(bool value) override;
    // The cell-count report in the heat editor's words.
    std::vector<std::string> CellCountLines(const editor_geometry::TCellCounts& c) const override;
    // The inspector's six lines: temperature, heat flux or Alfa by the cell's type.
    void FillScanerLines(std::vector<std::string>& lines, const solver::TScannedCell& cell,
                         editor::TRegionPoint r) override;

    // "Тепловые константы...": the region's constants in the heat dialog.
    void N22Click() override;
    // The dialog's Ok: the solid's three constants into the region, nothing else.
    void SetTermalCoeffitionts(Extended lmbd, Extended c, Extended dens) override;
    using editor_geometry::TForm1::SetTermalCoeffitionts;
    void SetThermalConstantsForm(solver_heat::TTemperatureConstForm* form) { constForm_ = form; }
    solver_heat::TTemperatureConstForm* ThermalConstantsForm() const { return constForm_; }

    const TRegionCell& HeatRegion() const { return static_cast<const TRegionCell&>(*Region); }

protected:
    editor::TEditorWindowData WindowData() const override { return HeatGeometryWindowData(); }
    std::unique_ptr<editor::TRegionCell> NewRegion() const override { return std::make_unique<TRegionCell>(); }
    std::unique_ptr<editor::TRegionFiles> NewRegionFiles(editor::TRegionCell& region) override;
    std::unique_ptr<editor::TGraphSection> NewGraphSection(solver::IGraphView& view,
                                                           const editor::TRegionCell& region) const override;
    const editor::TCellTypeTable& CellTypeTable() const override { return editor_geometry::HeatGeometryCellTypes(); }
    std::string InnerPassText() const override { return "Solid body"; }
    // The solid's constants in place of the gas constants.
    void SetRegionConstantDefaults() override;
    void BuildExtraControls() override;
    void BuildCommands() override;

private:
    solver_heat::TTemperatureConstForm* constForm_ = nullptr;
};

}  // namespace editor_geometry_heat
