#include "solver-heat/examples/HeatExamples.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace solver_heat {

namespace {
// Aluminium, a centimetre cell: a = lambda / (c rho) = 9.75e-5 m2/s. The
// explicit scheme is stable for dt <= h^2 / (2 d a) in d dimensions: 0.256 s
// in a plane, 0.171 s in a volume; the examples take 0.2 s and 0.15 s.
constexpr Extended kLambda = 237, kC = 900, kRho = 2700, kH = 0.01;

// A body of n x n cells (indices 2..n+1) inside a one-cell shell; the
// shell's corners touch no body cell and take no part.
bool Corner(int i, int j, int N) { return (i == 1 || i == N) && (j == 1 || j == N); }

THeatRegionLayout Plane(int n) {
    THeatRegionLayout s;
    s.nx = s.ny = n + 2;
    s.nz = 1;
    s.dx = kH;
    s.dt = 0.2;
    s.lambda = kLambda;
    s.c = kC;
    s.rho = kRho;
    return s;
}

THeatExample SidesAtDifferentTemperatures() {
    THeatRegionLayout s = Plane(40);
    const int N = s.nx;
    s.type = [N](int i, int j, int) {
        if (Corner(i, j, N)) return 3;
        return i == 1 || i == N || j == 1 || j == N ? 5 : 0;
    };
    s.value = [N](int i, int j, int) -> Extended {
        if (i == 1) return 400;  // hot left side
        if (i == N) return 300;
        if (j == 1) return 280;  // cold bottom
        if (j == N) return 350;
        return 300;
    };
    return {"Task 1.tpd", "Квадрат с разными температурами по сторонам", s, 280, 400, false};
}

THeatExample ConstantHeatSupply() {
    THeatRegionLayout s = Plane(40);
    const int N = s.nx;
    // 20 kW/m2 into the left side, out through the cooled right side:
    // a steady drop of q L / lambda = 34 K across the square.
    s.type = [N](int i, int j, int) {
        if (Corner(i, j, N)) return 3;
        if (i == 1) return 4;
        if (i == N) return 5;
        return j == 1 || j == N ? 1 : 0;
    };
    s.value = [](int i, int, int) -> Extended { return i == 1 ? 20000 : 300; };
    return {"Task 2.tpd", "Квадрат с постоянным теплоподводом", s, 300, 300, true};
}

THeatExample PartialDiagonalInsulation() {
    THeatRegionLayout s = Plane(40);
    const int N = s.nx;
    // An insulating wall along the diagonal from the lower left corner over
    // two thirds of it: heat from the hot left side must go round its end.
    s.type = [N](int i, int j, int) {
        if (Corner(i, j, N)) return 3;
        if (i == 1 || i == N) return 5;
        if (j == 1 || j == N) return 1;
        if (i == j && i <= 2 + 26) return 1;
        return 0;
    };
    s.value = [](int i, int, int) -> Extended { return i == 1 ? 400 : 300; };
    return {"Task 3.tpd", "Квадрат с частичной диагональной теплоизоляцией", s, 300, 400, false};
}

THeatExample HeatedCentre() {
    THeatRegionLayout s = Plane(40);
    const int N = s.nx;
    const auto centre = [](int i, int j) { return i >= 19 && i <= 24 && j >= 19 && j <= 24; };
    s.type = [N, centre](int i, int j, int) {
        if (Corner(i, j, N)) return 3;
        if (i == 1 || i == N || j == 1 || j == N) return 5;
        return centre(i, j) ? 5 : 0;
    };
    s.value = [centre](int i, int j, int) -> Extended { return centre(i, j) ? 500 : 300; };
    return {"Task 4.tpd", "Квадрат с подогревом в центре", s, 300, 500, false};
}

THeatExample HeatedVolume() {
    THeatRegionLayout s;
    const int n = 16, N = n + 2;
    s.nx = s.ny = s.nz = N;
    s.dx = kH;
    s.dt = 0.15;
    s.lambda = kLambda;
    s.c = kC;
    s.rho = kRho;
    const auto centre = [](int i, int j, int k) { return i >= 9 && i <= 12 && j >= 9 && j <= 12 && k >= 9 && k <= 12; };
    // The faces give heat to air at 300 K (Alfa 50 W/(K m2)); a hot core
    // is held at 500 K.
    s.type = [centre](int i, int j, int k) {
        const int out = (i == 1 || i == N) + (j == 1 || j == N) + (k == 1 || k == N);
        if (out > 1) return 3;
        if (out == 1) return 6;
        return centre(i, j, k) ? 5 : 0;
    };
    s.value = [centre](int i, int j, int k) -> Extended { return centre(i, j, k) ? 500 : 300; };
    s.alfa = [](int, int, int) { return Extended(50); };
    return {"Task 5.tpd", "Объем с подогревом в центре", s, 300, 500, false};
}

THeatExample SpreadingFromHotArea() {
    THeatRegionLayout s = Plane(40);
    const int N = s.nx;
    // An insulated steel square: a hot disc spreads until the square is at
    // the mean temperature, the heat content staying what it was. Steel
    // (a = 1.4e-5 m2/s) spreads it slowly enough to watch.
    s.lambda = 50;
    s.c = 460;
    s.rho = 7800;
    s.type = [N](int i, int j, int) {
        if (Corner(i, j, N)) return 3;
        return i == 1 || i == N || j == 1 || j == N ? 1 : 0;
    };
    s.value = [](int i, int j, int) -> Extended {
        const Extended x = i - 15.5, y = j - 15.5;
        return x * x + y * y <= 64 ? 500 : 300;
    };
    return {"Task 6.tpd", "Растекание тепла из подогретой области", s, 300, 500, false};
}
}  // namespace

const std::vector<THeatExample>& HeatExamples() {
    static const std::vector<THeatExample> examples = {SidesAtDifferentTemperatures(),
                                                       ConstantHeatSupply(),
                                                       PartialDiagonalInsulation(),
                                                       HeatedCentre(),
                                                       HeatedVolume(),
                                                       SpreadingFromHotArea()};
    return examples;
}

std::string HeatRegionFileText(const THeatRegionLayout& s) {
    std::string out;
    const auto line = [&](const std::string& text) { out += text + "\r\n"; };
    line("Version");
    line("3");
    line(std::to_string(s.nx));
    line(std::to_string(s.ny));
    line(std::to_string(s.nz));
    // Types as runs along z of each column.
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
    // No statistics points, volumes or sections.
    line("0");
    line("0");
    line("0");
    for (const Extended v : {s.dx, s.dx, s.dx, s.dt, s.t, s.lambda, s.c, s.rho}) line(platform::FormatScientific(v));
    return out;
}

}  // namespace solver_heat
