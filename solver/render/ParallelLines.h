#pragma once
// Large section pictures made on several threads: the walk of a range of
// cells, and lines found in ranges, each on a recording copy of the canvas,
// then drawn in the order of the iterations, so that the pixels are those of
// one thread drawing them all.
#include <algorithm>
#include <cstddef>
#include <utility>

#include "common/StepParallel.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ParallelLines.h"

namespace solver {

// f(i, first, last) for the cells n of [begin, end) of a picture of `rows`
// rows taken column by column (n = (i - 1) rows + j - 1): the rows first to
// last of column i, the columns in their order.
template <class F>
void ForColumnsIn(std::size_t begin, std::size_t end, std::size_t rows, F f) {
    if (rows == 0) return;
    for (std::size_t n = begin; n < end;) {
        const std::size_t column = n / rows, first = n % rows;
        const std::size_t last = std::min(rows, first + (end - n));
        f(static_cast<int>(column) + 1, static_cast<int>(first) + 1, static_cast<int>(last));
        n += last - first;
    }
}

// The lines of iterations [0, count) drawn on the step's threads
// (platform::DrawLinesInParts; one thread for a small picture).
template <class Body>
void DrawLinesInRanges(platform::TCanvas& canvas, std::size_t count, std::size_t linesPerIteration, Body body) {
    platform::DrawLinesInParts(
        canvas, count, linesPerIteration, common::step::ThreadsFor(count) > 1,
        [](std::size_t n, std::size_t grain, auto f) { common::step::ForEachRange(n, std::move(f), grain); }, body);
}

}  // namespace solver
