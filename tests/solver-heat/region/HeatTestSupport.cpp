#include "tests/solver-heat/region/HeatTestSupport.h"

#include <fstream>

namespace heattest {

std::string HeatRegionText(const HeatRegionLayout& s) { return solver_heat::HeatRegionFileText(s); }

HeatRegionLayout ShelledBody(int nx, int ny, int nz) {
    HeatRegionLayout s;
    const bool plane = nz == 1;
    // Interior indices 1..n+2 with the body at 2..n+1.
    s.nx = nx + 2;
    s.ny = ny + 2;
    s.nz = plane ? 1 : nz + 2;
    const int NX = s.nx, NY = s.ny, NZ = s.nz;
    s.type = [=](int i, int j, int k) {
        const bool inside = i > 1 && i < NX && j > 1 && j < NY && (plane || (k > 1 && k < NZ));
        if (inside) return 0;
        // Edges and corners touch no body cell face to face.
        const int out = (i == 1 || i == NX) + (j == 1 || j == NY) + (!plane && (k == 1 || k == NZ));
        return out > 1 ? 3 : 1;
    };
    return s;
}

void LoadText(solver_heat::TRegionCell& r, const std::string& text, const std::string& name) {
    std::ofstream(name, std::ios::binary) << text;
    r.Load(name);
}

}  // namespace heattest
