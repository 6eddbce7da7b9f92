/*
 * Generates the input shared by the region benchmarks, one file per cube size, and returns its
 * path. The text has a fixed order: the head with the three dimensions, the cell types as run
 * lengths, six values for each cell that is not of type 1, then the closing numbers. A file
 * already present is returned without being rewritten.
 */
#pragma once
// A large calculation file for the region benchmarks.
#include <filesystem>
#include <string>

#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace benchregion {
namespace fs = std::filesystem;

// A cube of n^3 cells: a shell of adhesion walls around gas, an inlet face
// on the low X side.
inline fs::path MakeRegionFile(int n) {
    const fs::path folder = fs::temp_directory_path() / ("quorvane-bench-region-" + std::to_string(n));
    fs::create_directories(folder);
    const fs::path file = folder / "region.lpd";
    if (fs::exists(file)) return file;
    platform::TextWriter f;
    f.WriteLine("Version");
    f.WriteInt(3);
    for (int i = 0; i < 3; ++i) f.WriteInt(n);
    f.WriteBoolLine(false);
    auto type = [n](int i, int j, int k) {
        const bool shell = i == 1 || i == n || j == 1 || j == n || k == 1 || k == n;
        if (!shell) return 0;
        return i == 1 && j > 1 && j < n && k > 1 && k < n ? 4 : 1;
    };
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            // A row made of one type gives a single pair: with n = 4, the row i = 1, j = 1 is
            // written as 4 1.
            int current = type(i, j, 1), length = 0;
            for (int k = 1; k <= n; ++k) {
                if (type(i, j, k) == current) {
                    ++length;
                } else {
                    f.WriteInt(length);
                    f.WriteInt(current);
                    current = type(i, j, k);
                    length = 1;
                }
            }
            f.WriteInt(length);
            f.WriteInt(current);
        }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            for (int k = 1; k <= n; ++k) {
                const int t = type(i, j, k);
                // Walls leave no entry, so the values can be matched to cells only through the
                // types above: n = 32 gives 27000 gas and 900 inlet records.
                if (t == 1) continue;
                const Extended u = t == 4 ? 10 : 0.001 * k;
                for (const Extended v : {u, 0.0, 0.0, 212732.01, 101325.0, 1.2}) f.WriteFixed(v, 15);
            }
    for (int i = 0; i < 3; ++i) f.WriteInt(0);
    for (const Extended v : {0.001, 0.001, 0.001, 1e-6, 0.0, 10.0, 0.5}) f.WriteReal(v);
    f.SaveTo(file);
    return file;
}

}  // namespace benchregion
