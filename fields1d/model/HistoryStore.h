#pragma once
// The saved profiles of a run: a ring of the last `Capacity` moments, each
// a row of `Nodes` values. A full ring drops its oldest moment by moving
// its start, not its values; moments are read oldest first (1 .. Count).
#include <vector>

#include "platform/Extended.h"

namespace fields1d {

class THistoryStore {
public:
    // Empties the store when the node count changes; otherwise keeps the
    // newest moments that fit.
    void Resize(int nodes, int capacity);
    void Clear() {
        count_ = 0;
        start_ = 0;
    }
    // Appends nodes 1 .. Nodes of `pole` (index 0 unused).
    void Save(const Extended* pole);

    int Nodes() const { return nodes_; }
    int Capacity() const { return capacity_; }
    int Count() const { return count_; }
    // Moment t (1 = oldest held) as a row of Nodes values, node 1 first.
    const Extended* Moment(int t) const {
        return data_.data() + static_cast<std::size_t>((start_ + t - 1) % capacity_) * nodes_;
    }
    // The value of node i (1 .. Nodes) at moment t (1 .. Count).
    Extended Value(int i, int t) const { return Moment(t)[i - 1]; }

private:
    int nodes_ = 0;
    int capacity_ = 0;
    int count_ = 0;
    int start_ = 0;
    std::vector<Extended> data_;
};

}  // namespace fields1d
