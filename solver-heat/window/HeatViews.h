#pragma once
// The heat program's 3-D views: arrows of the heat flux of the conduction
// cells, their length fitted to the flux (watts per square metre would make
// the gas views' arrows kilometres long).
#include <memory>

#include "solver-heat/region/LPMRegionCell.h"
#include "solver/views/RegionViews.h"

namespace solver_heat {

// The heat flux of a heat region's conduction cells; other cells carry no
// vector (a heat-flow cell holds its q as a value, not as a flux).
class THeatFluxes : public common::TVectorSource {
public:
    explicit THeatFluxes(const TRegionCell& region) : region_(region) {}
    int SizeX() const override { return region_.GetNx(); }
    int SizeY() const override { return region_.GetNy(); }
    int SizeZ() const override { return region_.GetNz(); }
    int CellType(int i, int j, int k) const override { return region_.Pole(i, j, k).TypeCell; }
    bool CellVector(int i, int j, int k, Extended& U, Extended& V, Extended& W) const override;

private:
    const TRegionCell& region_;
};

// The arrow length of one view: the first arrows with a flux get a scale
// that makes the longest two cells long; while the scale is still the one
// chosen here, arrows whose longest has left half a cell .. six cells are
// fitted again, unless the flux has fallen a thousandfold below the largest
// fitted (round-off of a settled field). A scale the user set stays.
class THeatArrowFit {
public:
    // Over the cells of the thinning grid of `s`, those that can get arrows.
    void Fit(common::TFormDvig& view, const common::TVectorSource& source, const void* region,
             const common::TArrowSettings& s);

private:
    const void* region_ = nullptr;
    Extended fitted_ = 0;
    Extended peak_ = 0;
};

class TViewerFormDvig : public solver::TViewerFormDvig {
public:
    using solver::TViewerFormDvig::TViewerFormDvig;
    std::unique_ptr<common::TVectorSource> VectorSource(const solver::TRegionCell& region) const override;
    void FitArrowScale(const common::TVectorSource& source, const solver::TRegionCell& region,
                       const common::TArrowSettings& s) override {
        fit_.Fit(*this, source, &region, s);
    }

private:
    THeatArrowFit fit_;
};

class TPlaneVectorsFormDvig : public solver::TPlaneVectorsFormDvig {
public:
    using solver::TPlaneVectorsFormDvig::TPlaneVectorsFormDvig;
    std::unique_ptr<common::TVectorSource> VectorSource(const solver::TRegionCell& region) const override;
    void FitArrowScale(const common::TVectorSource& source, const solver::TRegionCell& region,
                       const common::TArrowSettings& s) override {
        fit_.Fit(*this, source, &region, s);
    }

private:
    THeatArrowFit fit_;
};

}  // namespace solver_heat
