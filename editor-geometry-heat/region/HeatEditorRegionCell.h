#pragma once
// The heat geometry editor's region: the gas geometry region whose cells
// are a conducting solid and its thermal boundaries, carrying the solid's
// conductivity, specific heat and density in place of the gas constants,
// and its files: the heat layout of the geometry file (.rgm) and the heat
// solver's calculation file (.tpd) and block files. No Qt.
#include <cstdint>
#include <string>
#include <vector>

#include "editor-geometry/region/EditorRegionCell.h"

namespace editor_geometry_heat {

using editor::TRegionHost;

// Cell types of the heat editor.
inline constexpr std::uint8_t kSolidBody = 0;
inline constexpr std::uint8_t kAdiabatic = 1;
inline constexpr std::uint8_t kNoneCell = 3;
inline constexpr std::uint8_t kHeatFlow = 4;
inline constexpr std::uint8_t kTemperature = 5;
inline constexpr std::uint8_t kTempAlfa = 6;

// The solid's constants at start: conductivity, W/(m·K), specific heat and
// density.
inline constexpr Extended kStartLambda = 0.2;
inline constexpr Extended kStartCp = 0.3;
inline constexpr Extended kStartDensity = 7800;

class TRegionCell : public editor_geometry::TRegionCell {
public:
    // The start-up constants of the main window; `cp` is the solid's.
    TRegionCell();

    Extended Lambda = kStartLambda;
    Extended Density = kStartDensity;

    // No heat file carries a thermal-wall choice: nothing to reset.
    void ResetThermalChoice() override {}
};

class TRegionFiles : public editor_geometry::TRegionFiles {
public:
    explicit TRegionFiles(TRegionCell& region, TRegionHost* host = nullptr);

    // Refuses, each with its message and before any repair, cells of the
    // gas types the heat solver has no layout for (2, 7, 8, 9) and
    // constants that give it no diffusivity; then the geometry check.
    bool CheckCalculationRegion() override;

protected:
    // The geometry file: no thermal-wall choice after the sizes, the
    // solid's three constants after the steps, a thermal wall as its T.
    void WriteThermalChoice(platform::TextWriter&) const override {}
    bool ReadThermalChoice(solver::RegionFileReader&, int) const override { return false; }
    void WriteConstants(platform::TextWriter& f) const override;
    std::vector<Extended> ReadConstants(solver::RegionFileReader& f) const override;
    void TakeConstants(const std::vector<Extended>& constants) override;
    bool ThermalWallAlfaLine(bool) const override { return false; }
    // The thermal walls keep the alfa of the open region's entries.
    void KeepUnstoredValues(editor::TConditionLists& loaded) const override;
    // Boundary cells without a solid body beside them become None cells.
    bool NeedsGasBeside(std::uint8_t type) const override;

    // The calculation file: one temperature (or flux) per cell, a Temp Alfa
    // cell its coefficient and then its temperature, all as stored.
    void WriteCalculationCellValues(platform::TextWriter& f, int i, int j, int k) const override;
    // Block files: a solid body and a heat flow cell their six stored
    // values, a temperature cell its T; a ghost cell of a heat flow its six
    // values, of a temperature its T.
    void WriteBlockCellValues(platform::TextWriter& f, int i, int j, int k) const override;
    void WriteGhostValues(platform::TextWriter& f, const common::TBoundaryCell& cell) const override;

private:
    TRegionCell& heat_;
};

}  // namespace editor_geometry_heat
