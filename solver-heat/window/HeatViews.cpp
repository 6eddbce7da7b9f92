/*
 * Supplies heat-flux arrows to the 3-D views and chooses their length. The views obtain a vector
 * source for their region through FluxesOf, and THeatArrowFit::Fit scans such a source on the
 * thinning grid to set the view's VectorScale. Between calls it remembers the region, the scale it
 * chose and the largest flux fitted, which is how it tells its own scale from one set elsewhere.
 */
#include "solver-heat/window/HeatViews.h"

#include <algorithm>
#include <cmath>

namespace solver_heat {

// On false the outputs are left untouched and the cell has no arrow.
bool THeatFluxes::CellVector(int i, int j, int k, Extended& U, Extended& V, Extended& W) const {
    if (region_.Pole(i, j, k).TypeCell != kSolidBody) return false;
    U = region_.GetPole_U(i, j, k);
    V = region_.GetPole_V(i, j, k);
    W = region_.GetPole_W(i, j, k);
    return true;
}

namespace {
// The first index >= 1 on a thinning grid (index = phase mod f) and its step.
int GridStart(int f, int phase) {
    // The double remainder makes a negative phase valid: f = 4, phase -1 gives 3. Remainder 0
    // becomes f, because index 0 is below the first cell: phase 8 gives 4.
    f = std::max(f, 1);
    const int r = ((phase % f) + f) % f;
    return r == 0 ? f : r;
}
}  // namespace

void THeatArrowFit::Fit(common::TFormDvig& view, const common::TVectorSource& source, const void* region,
                        const common::TArrowSettings& s) {
    // A different region address starts a new fit, forgetting the old scale and peak.
    if (region != region_) {
        region_ = region;
        fitted_ = peak_ = 0;
    }
    // A scale that differs from the fitted one was set elsewhere and is respected.
    if (fitted_ > 0 && view.VectorScale != fitted_) return;
    const int fx = std::max(s.Frequency_X, 1), fy = std::max(s.Frequency_Y, 1), fz = std::max(s.Frequency_Z, 1);
    Extended longest = 0;
    for (int i = GridStart(fx, s.PhaseX); i <= source.SizeX(); i += fx)
        for (int j = GridStart(fy, s.PhaseY); j <= source.SizeY(); j += fy)
            for (int k = GridStart(fz, s.PhaseZ); k <= source.SizeZ(); k += fz) {
                Extended u = 0, v = 0, w = 0;
                // Squares are compared, so one root after the loops is enough.
                if (source.CellVector(i, j, k, u, v, w)) longest = std::max(longest, u * u + v * v + w * w);
            }
    longest = std::sqrt(longest);
    // With no arrows or a zero field there is nothing to fit, and an infinite flux would turn the
    // scale into 0.
    if (!(longest > 0) || !std::isfinite(longest)) return;
    // An arrow is 200 VectorScale |q| figure units long, a cell 10.
    if (fitted_ > 0) {
        // Scale 1e-6 and flux 1e5 give 200 * 1e-6 * 1e5 / 10 = 2 cells, so the scale is kept.
        const Extended cells = 200 * view.VectorScale * longest / 10;
        if ((cells >= 0.5 && cells <= 6) || longest < 1e-3 * peak_) return;
    }
    // The longest arrow becomes 20 units, two cells: flux 1e5 gives 20 / 2e7 = 1e-6.
    view.VectorScale = 20 / (200 * longest);
    fitted_ = view.VectorScale;
    peak_ = std::max(peak_, longest);
}

namespace {
// A region that is not a heat region falls back to the velocity arrows.
std::unique_ptr<common::TVectorSource> FluxesOf(const solver::TRegionCell& region) {
    if (const auto* heat = dynamic_cast<const TRegionCell*>(&region)) return std::make_unique<THeatFluxes>(*heat);
    return std::make_unique<solver::TRegionVelocities>(region);
}
}  // namespace

std::unique_ptr<common::TVectorSource> TViewerFormDvig::VectorSource(const solver::TRegionCell& region) const {
    return FluxesOf(region);
}

std::unique_ptr<common::TVectorSource> TPlaneVectorsFormDvig::VectorSource(const solver::TRegionCell& region) const {
    return FluxesOf(region);
}

}  // namespace solver_heat
