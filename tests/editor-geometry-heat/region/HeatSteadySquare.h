#pragma once
// The steady state of the discrete heat balance on an n × n square whose
// solid cells (2 … n−1 each way) lie between four sides of fixed
// temperature (west, east, south, north): every solid cell at the mean of
// its four neighbours, solved by sweeps. Indexed [i][j] from 1.
#include <vector>

#include "platform/Extended.h"

namespace heattest {

inline std::vector<std::vector<double>> SteadySquare(int n, const Extended (&side)[4]) {
    std::vector<std::vector<double>> T(n + 1, std::vector<double>(n + 1, 0));
    for (int j = 2; j < n; ++j) T[1][j] = side[0], T[n][j] = side[1];
    for (int i = 2; i < n; ++i) T[i][1] = side[2], T[i][n] = side[3];
    for (int sweep = 0; sweep < 5000; ++sweep)
        for (int i = 2; i < n; ++i)
            for (int j = 2; j < n; ++j) T[i][j] = (T[i - 1][j] + T[i + 1][j] + T[i][j - 1] + T[i][j + 1]) / 4;
    return T;
}

}  // namespace heattest
