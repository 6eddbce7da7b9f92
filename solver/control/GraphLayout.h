#pragma once
// Arranging the graph windows over the screen: the rectangles of the four
// layouts, of the tiled set of four completed graphs and the quantities
// that complete one graph to four. Screen sizes come in; rectangles come
// out, so the rules are checked on fixed screens.
#include <array>
#include <vector>

namespace solver {

// A window's place: top-left corner and client size, in screen pixels.
struct TFormRect {
    int Top = 0, Left = 0, Width = 0, Height = 0;
    bool operator==(const TFormRect&) const = default;
};

// Kinds of listed graph windows, in the order they are listed.
enum class TGraphFormKind { Grafic2D = 1, Grafic3D = 2, Point = 3, Phase = 4, Three = 5, Four = 6, Histogram = 7 };

// What a layout does: the main window's new place (when it moves) and one
// rectangle per listed window, in list order.
struct TGraphLayout {
    bool MoveMain = false;
    TFormRect Main;
    std::vector<TFormRect> Windows;
    bool TooMany = false;  // the full-screen grid has no room: nothing moves
};

// The layouts for N listed windows on a screen of screenWidth x
// screenHeight pixels.
TGraphLayout RightColumnLayout(int screenWidth, int screenHeight, int N);   // one under another at the right
TGraphLayout BottomRowLayout(int screenWidth, int screenHeight, int N);     // side by side at the bottom
TGraphLayout BottomColumnLayout(int screenWidth, int screenHeight, int N);  // one under another at the bottom
TGraphLayout FullScreenLayout(int screenWidth, int screenHeight, int N);    // a grid over the screen

// Columns and rows of the full-screen grid; false when N does not fit.
bool FullScreenGrid(int N, double ratio, int& columns, int& rows);

// The three quantities that complete a graph of quantity `code` to four.
std::array<int, 3> CompletionCodes(int code);
// The 2 x 2 tiles of a completed set, the first at the given top edge.
std::array<TFormRect, 4> CompletionRects(int screenWidth, int screenHeight, int top);

inline constexpr const char* kTooManyForScreen = "Слишком много окон графиков, чтобы разместить их во весь экран";
inline constexpr const char* kFirstCreateLineGraph = "Сначала создайте график по секущей линии";
inline constexpr const char* kOnlyOneLineGraph = "График по секущей линии должен быть только один";
inline constexpr const char* kFirstCreateSurfaceGraph = "Сначала создайте трехмерный график";
inline constexpr const char* kOnlyOneSurfaceGraph = "Трехмерный график должен быть только один";

}  // namespace solver
