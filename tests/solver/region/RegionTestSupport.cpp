/*
 * Builds the text of calculation files for the region tests, and the cell-type grids they
 * describe. RegionFile writes the header, the run-length coded types from Runs, the value lines,
 * the closing parameters and any extra sections, in that order. DefaultValues fills in when the
 * caller passes no value function. Runs and value lines both walk i, then j, then k fastest, so
 * they must keep the same loop order.
 */
#include "tests/solver/region/RegionTestSupport.h"

#include <cmath>

namespace regiontest {

std::vector<Extended> DefaultValues(int i, int j, int k, int type, bool differAlfa) {
    const Extended I = i, J = j, K = k;
    // Binary fractions keep these values exact: cell (2, 2, 2) of type 0 gets 1, -0.5, 0.25,
    // 250222, 101331 and 1.125.
    const Extended U = I * 0.5, V = -J * 0.25, W = K * 0.125;
    const Extended E = 250000 + I * 100 + J * 10 + K, P = 101325 + I + J + K, R = 1 + K * 0.0625;
    switch (type) {
        case 0:
        case 4:
        case 6:
        case 7:
            return {U, V, W, E, P, R};
        case 5:
            return differAlfa ? std::vector<Extended>{300 + I, 20 + K} : std::vector<Extended>{300 + I};
        case 8:
            return {290 + J, 100000 + K};
        case 9:
            return {0.25 * K};
        default:
            return {};
    }
}

Lines Runs(const Grid& g) {
    Lines l;
    for (int i = 1; i <= g.nx; ++i)
        for (int j = 1; j <= g.ny; ++j) {
            int type = g(i, j, 1), length = 0;
            for (int k = 1; k <= g.nz; ++k) {
                if (g(i, j, k) == type) {
                    ++length;
                } else {
                    // A run is written as length, then type, and never crosses into the next (i,
                    // j) column. Types 1, 0, 1 along k give 1 1 1 0 1 1.
                    l.Int(length).Int(type);
                    type = g(i, j, k);
                    length = 1;
                }
            }
            l.Int(length).Int(type);
        }
    return l;
}

std::string RegionFile(const Grid& g, const FileOptions& o, ValueLines values) {
    if (!values) values = [&](int i, int j, int k, int type) { return DefaultValues(i, j, k, type, o.differAlfa); };
    Lines l;
    if (o.version > 0) l("Version").Int(o.version);
    l.Int(g.nx).Int(g.ny).Int(g.nz);
    if (o.version > 1) l.Int(o.differAlfa ? 1 : 0);
    l.Append(Runs(g));
    for (int i = 1; i <= g.nx; ++i)
        for (int j = 1; j <= g.ny; ++j)
            for (int k = 1; k <= g.nz; ++k)
                for (const Extended v : values(i, j, k, g(i, j, k))) l.Fixed(v);
    l.Int(o.cx).Int(o.cy).Int(o.cz);
    l.Sci(o.dx).Sci(o.dy).Sci(o.dz).Sci(o.dt).Sci(o.t).Sci(o.alfa).Sci(o.d);
    l.Append(o.sections);
    return l.Text();
}

Grid Flat(int nx, int ny, std::initializer_list<std::pair<int, int>> gas) {
    Grid g(nx, ny, 1, 1);
    for (const auto& [i, j] : gas) g(i, j, 1) = 0;
    return g;
}

Grid ShellGrid(int nx, int ny, int nz) {
    Grid g(nx, ny, nz, 0);
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            for (int k = 1; k <= nz; ++k) {
                // With nz = 1 the only layer is both first and last, so without the nz > 1 test
                // every cell would become wall.
                const bool edge = i == 1 || i == nx || j == 1 || j == ny || (nz > 1 && (k == 1 || k == nz));
                if (edge) g(i, j, k) = 1;
            }
    return g;
}

}  // namespace regiontest
