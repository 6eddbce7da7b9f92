#pragma once
// The heat solver's main window: the gas solver's window with the heat
// region and renderer, ".tpd" files, its own start screen, examples and
// help, a wider right-hand column, and the thermal-constants and time-step
// commands.
#include <memory>

#include "solver-heat/dialogs/TemperatureConstForm.h"
#include "solver/window/Unit1.h"

namespace solver_heat {

// The gas window's data changed where the heat window differs.
solver::TSolverWindowData HeatWindowData();

// The example regions of the start screen, labels 20..25.
inline constexpr const char* kHeatExampleFiles[6] = {"Task 1.tpd", "Task 2.tpd", "Task 3.tpd",
                                                     "Task 4.tpd", "Task 5.tpd", "Task 6.tpd"};

class TForm1 : public solver::TForm1, public IThermalConstantsHost {
public:
    using solver::TForm1::TForm1;

    void SetTypeTask(std::uint8_t value) override;
    void SetLoaded(bool value) override;
    void ArrangeControls() override;

    // The thermal constants from the region into the dialog, shown modally.
    void N8Click() override;
    // The time step prompt, for a loaded heat region only.
    void ChangeTimeStep() override;
    void AskTimeStep() { ChangeTimeStep(); }
    // Passes lambda, c and rho to the region (warning as for the time step).
    void SetTermalCoeffitionts(Extended l, Extended c, Extended r) override;

    // The dialog of the thermal constants (made by the window when none is given).
    void SetTemperatureConstForm(TTemperatureConstForm* form);
    TTemperatureConstForm* TemperatureConstForm();

    // Temperature and heat-flux quantities for the line and surface graphs.
    std::unique_ptr<solver::TGraphQuantitySource> MakeGraphSource() const override;

    // The largest stable time step of the loaded region, 0 when there is none.
    Extended LargestStableStep() const;

protected:
    std::string TimeStepPastBound(Extended dt) const override;
    void SetTimeStep(Extended dt) override;
    solver::TSolverWindowData WindowData() const override { return HeatWindowData(); }
    std::unique_ptr<solver::TGraphSection> NewGraphSection(solver::IGraphView& view) const override;
    std::unique_ptr<solver::TRegionCell> CreateRegionCell() const override;
    std::unique_ptr<solver::IProbeCells> NewProbeCells() const override;
    std::unique_ptr<solver::TProbeWindows> NewProbeWindows(solver::IProbeHost& host,
                                                           const solver::IProbeCells& cells) const override;
    std::string RegionFileExtension() const override { return ".tpd"; }
    std::string VectorLengthCaption() const override;
    std::string ScalePromptLabel() const override { return "Коэффициент масштаба"; }
    void AdjustForm() override;
    void WriteOwnDefaultSettings(const std::string& folder) const override;
    // The heat cell kinds: conduction, insulated, heat flow, fixed
    // temperature, heat exchange.
    std::vector<std::string> NumberCellsLines(const std::array<int, 9>& counts) const override;
    void FillScanLines(std::vector<std::string>& lines, const solver::TScannedCell& cell) const override;
    solver::TViewerFormDvig* NewViewerFormDvig(QWidget* parent) const override;
    solver::TPlaneVectorsFormDvig* NewPlaneVectorsFormDvig(QWidget* parent) const override;

private:
    // Warns when the region's scheme is beyond its stability limit.
    void WarnUnstable() const;

    std::unique_ptr<TTemperatureConstForm> ownForm_;
    TTemperatureConstForm* constForm_ = nullptr;
};

}  // namespace solver_heat
