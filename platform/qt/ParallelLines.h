#pragma once
// Pictures of many lines made on several threads: the lines of ranges of
// iterations found on a recording copy of the canvas each, then drawn in
// the order of the iterations, the image's columns cut into ranges, so that
// the pixels are those of one thread drawing them all. The caller gives the
// threads: run(count, grain, f) calls f(begin, end) over ranges of
// [0, count), each about `grain` long at least, on whatever threads it has.
#include <algorithm>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/qt/Canvas.h"

namespace platform {

// body(canvas, begin, end) draws the lines of iterations [begin, end) on
// `canvas` (lines only, nothing else that paints) and says whether it set
// the pen at all. It reads nothing another iteration writes, and every
// iteration that sets the pen sets the same fields of it (the settings
// decide): the canvas then ends with the pen of the last range that set it,
// where the last range that moved it left it, as after one thread.
// `linesPerIteration` is the room made for a range's lines beforehand.
// Without `several` the body runs once, here, on the canvas itself.
template <class Run, class Body>
void DrawLinesInParts(TCanvas& canvas, std::size_t count, std::size_t linesPerIteration, bool several, Run&& run,
                      Body&& body) {
    if (!several) {
        if (count > 0) body(canvas, std::size_t{0}, count);
        return;
    }
    // Lines that reach over this many columns are also kept on their own:
    // a range of columns that no other line of a part reaches draws only
    // those (a part's few long lines would otherwise make every range walk
    // all its lines).
    constexpr long long kLongColumns = 48;
    struct Part {
        std::size_t begin = 0;
        std::vector<TCanvas::LineRecord> lines, longLines;
        TCanvas state;
        bool active = false;
        // The image columns its lines other than the long ones may reach.
        long long left = 0, right = -1;
    };
    std::vector<Part> parts;
    std::mutex partsLock;
    run(count, std::size_t{0}, [&](std::size_t begin, std::size_t end) {
        Part part{begin, {}, {}, canvas, false};
        part.lines.reserve((end - begin) * linesPerIteration);
        part.state.Record(&part.lines);
        part.active = body(part.state, begin, end);
        part.state.Record(nullptr);
        for (const TCanvas::LineRecord& l : part.lines) {
            const long long margin = std::max(l.width, 1);
            const long long from = std::min(l.x1, l.x2) - margin, to = std::max(l.x1, l.x2) + margin;
            if (to - from > kLongColumns) {
                part.longLines.push_back(l);
                continue;
            }
            part.left = part.right < part.left ? from : std::min(part.left, from);
            part.right = std::max(part.right, to);
        }
        const std::lock_guard<std::mutex> lock(partsLock);
        parts.push_back(std::move(part));
    });
    std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.begin < b.begin; });
    // The lines drawn in their order, the picture's columns cut into ranges
    // on several threads: a pixel takes the last line over it either way.
    // A range walks the lines of every part that reaches it: ranges of 32
    // columns at least keep those walks few.
    const TCanvas::Pixels pixels = canvas.OpenPixels();
    constexpr std::size_t kUnitsPerColumn = 64;
    const std::size_t columns = static_cast<std::size_t>(std::max(pixels.width, 0));
    run(columns * kUnitsPerColumn, kUnitsPerColumn * 32, [&](std::size_t begin, std::size_t end) {
        // The columns whose first unit lies in the range.
        const long long from = static_cast<long long>((begin + kUnitsPerColumn - 1) / kUnitsPerColumn);
        const long long to = static_cast<long long>((end + kUnitsPerColumn - 1) / kUnitsPerColumn);
        if (from >= to) return;
        for (const Part& part : parts)
            if (part.left <= to && part.right >= from)
                TCanvas::ReplayColumns(pixels, part.lines, static_cast<int>(from), static_cast<int>(to));
            else if (!part.longLines.empty())
                TCanvas::ReplayColumns(pixels, part.longLines, static_cast<int>(from), static_cast<int>(to));
    });
    const Part* last = nullptr;
    const Part* moved = nullptr;
    for (const Part& part : parts) {
        if (part.active) last = &part;
        if (part.active || !part.lines.empty()) moved = &part;
    }
    // The canvas as one thread leaves it: the pen of the last range that set
    // it, where the last range that set it or drew left it.
    if (last) {
        canvas.PenColor = last->state.PenColor;
        canvas.PenWidth = last->state.PenWidth;
        canvas.BrushColor = last->state.BrushColor;
    }
    if (moved) canvas.MoveTo(moved->state.PenX(), moved->state.PenY());
}

}  // namespace platform
