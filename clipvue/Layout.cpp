/*
 * Computes where the top-left corners of the clips go in a chosen layout, from the bitmap sizes
 * alone. The line layouts add up sizes as they go; the grids first fix column and row starts from
 * the largest clip, then are cut to the number of open clips.
 */
#include "clipvue/Layout.h"

#include <algorithm>

namespace clipvue {

std::vector<TPlace> PlaceFilms(int typeFilmsMap, int numberFilms, const std::array<TFrameSize, MaxFilms>& sizes) {
    const auto W = [&](int k) { return sizes[k - 1].Width; };
    const auto H = [&](int k) { return sizes[k - 1].Height; };
    // W and H index sizes without a check, so the count must stay within its entries.
    numberFilms = std::clamp(numberFilms, 0, MaxFilms);

    std::vector<TPlace> grid;
    switch (typeFilmsMap) {
        case FilmsInColumn:
        case FilmsInRow: {
            std::vector<TPlace> line;
            int along = 0;
            for (int k = 1; k <= numberFilms; ++k) {
                line.push_back(typeFilmsMap == FilmsInColumn ? TPlace{0, along} : TPlace{along, 0});
                // Heights 100 and 50 in a column give tops 0 and 101, and 152 for the next clip.
                along += (typeFilmsMap == FilmsInColumn ? H(k) : W(k)) + 1;
            }
            return line;
        }
        case Films2x2: {
            const int x2 = std::max(W(1), W(3)) + 1;
            const int y2 = std::max(H(1), H(2)) + 1;
            grid = {{0, 0}, {x2, 0}, {0, y2}, {x2, y2}};
            break;
        }
        case Films3x2: {
            const int x2 = std::max(W(1), W(4)) + 1;
            const int x3 = x2 + std::max(W(2), W(5)) + 1;
            const int y2 = std::max({H(1), H(2), H(3)}) + 1;
            grid = {{0, 0}, {x2, 0}, {x3, 0}, {0, y2}, {x2, y2}, {x3, y2}};
            break;
        }
        case Films2x3: {
            const int x2 = std::max({W(1), W(3), W(5)}) + 1;
            const int y2 = std::max(H(1), H(2)) + 1;
            const int y3 = y2 + std::max(H(3), H(4)) + 1;
            grid = {{0, 0}, {x2, 0}, {0, y2}, {x2, y2}, {0, y3}, {x2, y3}};
            break;
        }
        default:
            return {};
    }
    // Taking the smaller count means resize only shortens: six clips in 2x2 keep four places and
    // gain no extra ones at 0, 0.
    grid.resize(std::min<std::size_t>(grid.size(), static_cast<std::size_t>(numberFilms)));
    return grid;
}

}  // namespace clipvue
