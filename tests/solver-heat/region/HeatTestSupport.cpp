#include "tests/solver-heat/region/HeatTestSupport.h"

#include <fstream>

#include "platform/Numbers.h"

namespace heattest {

std::string HeatRegionText(const HeatRegionSpec& s) {
    std::string out;
    auto line = [&](const std::string& text) { out += text + "\r\n"; };
    line("Version");
    line("3");
    line(std::to_string(s.nx));
    line(std::to_string(s.ny));
    line(std::to_string(s.nz));
    for (int i = 1; i <= s.nx; ++i)
        for (int j = 1; j <= s.ny; ++j) {
            int type = s.type(i, j, 1), length = 0;
            for (int k = 1; k <= s.nz; ++k) {
                if (s.type(i, j, k) == type) {
                    ++length;
                    continue;
                }
                line(std::to_string(length));
                line(std::to_string(type));
                type = s.type(i, j, k);
                length = 1;
            }
            line(std::to_string(length));
            line(std::to_string(type));
        }
    for (int i = 1; i <= s.nx; ++i)
        for (int j = 1; j <= s.ny; ++j)
            for (int k = 1; k <= s.nz; ++k) {
                const int type = s.type(i, j, k);
                if (type == 6) line(platform::FormatFixed(s.alfa(i, j, k), 15));
                if (type == 0 || type == 4 || type == 5 || type == 6) line(platform::FormatFixed(s.value(i, j, k), 15));
            }
    line("0");
    line("0");
    line("0");
    for (const Extended v : {s.dx, s.dx, s.dx, s.dt, s.t, s.lambda, s.c, s.rho}) line(platform::FormatScientific(v));
    return out;
}

HeatRegionSpec ShelledBody(int nx, int ny, int nz) {
    HeatRegionSpec s;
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
