#pragma once
#include <array>
#include <vector>

namespace clipvue {

constexpr int MaxFilms = 6;

// Layouts of the clips on the paint box (TypeFilmsMap).
enum TFilmsMap : int {
    FilmsInColumn = 1,  // clips 1..6 top to bottom
    FilmsInRow = 2,     // clips 1..6 left to right
    Films2x2 = 3,       // 1 2 / 3 4, at most four clips
    Films3x2 = 4,       // 1 2 3 / 4 5 6
    Films2x3 = 5,       // 1 2 / 3 4 / 5 6
};
constexpr int MaxFilmsIn2x2 = 4;

struct TFrameSize {
    int Width = 0;
    int Height = 0;
};

struct TPlace {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPlace&, const TPlace&) = default;
};

// Top-left corners of clips 1..numberFilms on the paint box. sizes[k - 1]
// is the bitmap of slot k, the frame it loaded last (0 × 0 if never used).
// Neighbouring clips are one pixel apart; in the grids a column is as wide
// as its widest clip and a row as high as its highest one. Clips a layout
// has no place for are left out.
std::vector<TPlace> PlaceFilms(int typeFilmsMap, int numberFilms, const std::array<TFrameSize, MaxFilms>& sizes);

}  // namespace clipvue
