#pragma once
// Region files of the benchmarks, built in code: the cell types as the
// region files store them.
#include "platform/TextFile.h"

namespace benchsupport {

// The head of a version-3 region file of an nx×ny×nz grid.
inline void WriteGridHead(platform::TextWriter& f, int nx, int ny, int nz) {
    f.WriteLine("Version");
    f.WriteInt(3);
    f.WriteInt(nx);
    f.WriteInt(ny);
    f.WriteInt(nz);
}

// Each (i, j) column of an nx×ny×nz grid as runs of "length, type" along k;
// type(i, j, k) gives a cell's type.
template <class Type>
void WriteTypeRuns(platform::TextWriter& f, int nx, int ny, int nz, Type type) {
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            int current = type(i, j, 1), length = 0;
            for (int k = 1; k <= nz; ++k) {
                if (type(i, j, k) != current) {
                    f.WriteInt(length);
                    f.WriteInt(current);
                    current = type(i, j, k);
                    length = 0;
                }
                ++length;
            }
            f.WriteInt(length);
            f.WriteInt(current);
        }
}

}  // namespace benchsupport
