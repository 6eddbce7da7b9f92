#pragma once
#include <algorithm>
#include <vector>

#include "platform/Check.h"
#include "platform/Extended.h"

namespace common {

// A 2-D array indexed [1..N1][1..N2]; index 0 is kept too, as the old
// dynamic arrays had it. Stored contiguously, the second index fastest.
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int n1, int n2) { Resize(n1, n2); }

    // Valid indices become 0..n1 and 0..n2; every entry starts zeroed.
    void Resize(int n1, int n2) {
        n1_ = n1 < 0 ? 0 : n1;
        n2_ = n2 < 0 ? 0 : n2;
        data_.assign(static_cast<std::size_t>(n1_ + 1) * static_cast<std::size_t>(n2_ + 1), T{});
    }
    void Clear() {
        n1_ = n2_ = 0;
        data_.clear();
        data_.shrink_to_fit();
    }
    void Fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }

    int N1() const { return n1_; }
    int N2() const { return n2_; }
    bool Empty() const { return data_.empty(); }
    bool InRange(int i, int j) const { return !data_.empty() && i >= 0 && i <= n1_ && j >= 0 && j <= n2_; }

    T& operator()(int i, int j) {
        QV_CHECK(InRange(i, j));
        return data_[static_cast<std::size_t>(i) * static_cast<std::size_t>(n2_ + 1) + static_cast<std::size_t>(j)];
    }
    const T& operator()(int i, int j) const {
        QV_CHECK(InRange(i, j));
        return data_[static_cast<std::size_t>(i) * static_cast<std::size_t>(n2_ + 1) + static_cast<std::size_t>(j)];
    }

private:
    int n1_ = 0;
    int n2_ = 0;
    std::vector<T> data_;
};

// One scalar field of a section.
using TScalarPole = Array2D<Extended>;

// An in-plane vector.
struct TVector {
    Extended x = 0;
    Extended y = 0;
};
using TVectorPole = Array2D<TVector>;

struct TPoint {
    int x = 0;
    int y = 0;
};

// A grid cell index, or a vertex of a 3-D view figure.
struct TPoint3D {
    int x = 0;
    int y = 0;
    int z = 0;
};

// A probe cell.
struct StatisticPoint {
    int i = 0;
    int j = 0;
    int k = 0;
    bool operator==(const StatisticPoint&) const = default;
};

// A probe box of cells by its index bounds.
struct StatisticVolume {
    int i1 = 0;
    int i2 = 0;
    int j1 = 0;
    int j2 = 0;
    int k1 = 0;
    int k2 = 0;
    bool operator==(const StatisticVolume&) const = default;
};

// ---- The parallel calculation set: blocks of the region, one per processor ----

// The inclusive index ranges of one block of a parallel calculation set:
// the same box of cells as a probe volume.
using TprocCoord = StatisticVolume;

// A block's sizes.
struct TProcSize {
    int Nx = 0;
    int Ny = 0;
    int Nz = 0;
};

// One cell of a neighbour's layer.
struct TBoundaryCell {
    Extended U = 0;
    Extended V = 0;
    Extended W = 0;
    Extended E = 0;
    Extended P = 0;
    Extended R = 0;
    unsigned char TypeCell = 0;
};

// A layer of cells, both indices from 1.
using TSimpleExchangeBoundary = Array2D<TBoundaryCell>;

// The layers a block shares with its six neighbours and their numbers (0:
// no neighbour on that side).
struct TProcBoundaries {
    TSimpleExchangeBoundary WestBoundary, EastBoundary, NorthBoundary, SouthBoundary, UpBoundary, DownBoundary;
    int WestProc = 0;
    int EastProc = 0;
    int NorthProc = 0;
    int SouthProc = 0;
    int UpProc = 0;
    int DownProc = 0;
};

// A probe cell or box of the statistics settings with its number in the
// settings and whether it falls into the block being written.
struct StatisticPointNum {
    int i = 0;
    int j = 0;
    int k = 0;
    int Number = 0;
    bool Location = false;
};
struct StatisticVolumeNum {
    int i1 = 0;
    int i2 = 0;
    int j1 = 0;
    int j2 = 0;
    int k1 = 0;
    int k2 = 0;
    int Number = 0;
    bool Location = false;
    Extended ProcessorPart = 0;
};

}  // namespace common
