#pragma once
// Large section pictures made on several threads: the walk of a range of
// cells, and lines found in ranges, each on a recording copy of the canvas,
// then drawn in the order of the iterations, so that the pixels are those of
// one thread drawing them all.
#include <algorithm>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

#include "common/StepParallel.h"
#include "platform/qt/Canvas.h"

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

// body(canvas, begin, end) draws the lines of iterations [begin, end) on
// `canvas` (lines only, nothing else that paints) and says whether it set
// the pen at all. It reads nothing another iteration writes, and every
// iteration that sets the pen sets the same fields of it (the settings
// decide): the canvas then ends with the pen of the last range that set it,
// where the last line ended, as after one thread. `linesPerIteration` is
// the room made for a range's lines beforehand.
template <class Body>
void DrawLinesInRanges(platform::TCanvas& canvas, std::size_t count, std::size_t linesPerIteration, Body body) {
    if (common::step::ThreadsFor(count) <= 1) {
        if (count > 0) body(canvas, std::size_t{0}, count);
        return;
    }
    struct Part {
        std::size_t begin = 0;
        std::vector<platform::TCanvas::LineRecord> lines;
        platform::TCanvas state;
        bool active = false;
        // The image columns its lines may reach.
        long long left = 0, right = -1;
    };
    std::vector<Part> parts;
    std::mutex partsLock;
    common::step::ForEachRange(count, [&](std::size_t begin, std::size_t end) {
        Part part{begin, {}, canvas, false};
        part.lines.reserve((end - begin) * linesPerIteration);
        part.state.Record(&part.lines);
        part.active = body(part.state, begin, end);
        part.state.Record(nullptr);
        for (const platform::TCanvas::LineRecord& l : part.lines) {
            const long long margin = std::max(l.width, 1);
            const long long from = std::min(l.x1, l.x2) - margin, to = std::max(l.x1, l.x2) + margin;
            part.left = part.right < part.left ? from : std::min(part.left, from);
            part.right = std::max(part.right, to);
        }
        const std::lock_guard<std::mutex> lock(partsLock);
        parts.push_back(std::move(part));
    });
    std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.begin < b.begin; });
    // The lines drawn in their order, the picture's columns cut into ranges
    // on several threads: a pixel takes the last line over it either way.
    const platform::TCanvas::Pixels pixels = canvas.OpenPixels();
    constexpr std::size_t kUnitsPerColumn = 64;
    const std::size_t columns = static_cast<std::size_t>(std::max(pixels.width, 0));
    common::step::ForEachRange(
        columns * kUnitsPerColumn,
        [&](std::size_t begin, std::size_t end) {
            // The columns whose first unit lies in the range.
            const long long from = static_cast<long long>((begin + kUnitsPerColumn - 1) / kUnitsPerColumn);
            const long long to = static_cast<long long>((end + kUnitsPerColumn - 1) / kUnitsPerColumn);
            if (from >= to) return;
            for (const Part& part : parts)
                if (part.left <= to && part.right >= from)
                    platform::TCanvas::ReplayColumns(pixels, part.lines, static_cast<int>(from), static_cast<int>(to));
        },
        kUnitsPerColumn * 16);
    const Part* last = nullptr;
    const Part* lastLine = nullptr;
    for (const Part& part : parts) {
        if (part.active) last = &part;
        if (!part.lines.empty()) lastLine = &part;
    }
    // The canvas as one thread leaves it: the pen of the last range that set
    // it, where the last line ended.
    if (last) {
        canvas.PenColor = last->state.PenColor;
        canvas.PenWidth = last->state.PenWidth;
        canvas.BrushColor = last->state.BrushColor;
    }
    if (lastLine) canvas.MoveTo(lastLine->state.PenX(), lastLine->state.PenY());
}

}  // namespace solver
