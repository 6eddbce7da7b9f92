/*
 * Keeps the last profiles of a run in a ring; a resize copies the surviving moments out in reading
 * order, so the oldest lands in slot 0 and later saves go on from there.
 */
#include "fields1d/model/HistoryStore.h"

#include <algorithm>
#include <cstring>

namespace fields1d {

void THistoryStore::Resize(int nodes, int capacity) {
    nodes = std::max(nodes, 0);
    capacity = std::max(capacity, 1);
    if (nodes == nodes_ && capacity == capacity_) return;
    std::vector<Extended> data(static_cast<std::size_t>(nodes) * capacity, Extended(0));
    int kept = 0;
    if (nodes == nodes_ && nodes > 0) {
        kept = std::min(count_, capacity);
        for (int t = 0; t < kept; ++t) {
            // With 5 moments held and room for 3, kept is 3 and moments 3, 4 and 5 are read.
            const Extended* row = Moment(count_ - kept + t + 1);
            std::copy(row, row + nodes, data.begin() + static_cast<std::ptrdiff_t>(t) * nodes);
        }
    }
    data_ = std::move(data);
    nodes_ = nodes;
    capacity_ = capacity;
    count_ = kept;
    start_ = 0;
}

void THistoryStore::Save(const Extended* pole) {
    if (nodes_ <= 0) return;
    int slot;
    if (count_ < capacity_) {
        slot = (start_ + count_) % capacity_;
        ++count_;
    } else {
        // A full ring overwrites its oldest row, and the next oldest becomes moment 1.
        slot = start_;
        start_ = (start_ + 1) % capacity_;
    }
    std::copy(pole + 1, pole + 1 + nodes_, data_.begin() + static_cast<std::ptrdiff_t>(slot) * nodes_);
}

}  // namespace fields1d
