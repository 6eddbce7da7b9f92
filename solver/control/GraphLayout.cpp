/*
 * Computes where the main window and N graph windows go for a given screen size, in whole pixels.
 * Each layout first takes a margin off the screen, then divides the rest into strips or cells.
 * FullScreenLayout takes its columns and rows from FullScreenGrid and reports TooMany when there
 * is no grid. Nothing is moved here; the caller applies the rectangles.
 */
#include "solver/control/GraphLayout.h"

#include "platform/Numbers.h"

namespace solver {

namespace {
// The usable screen: less the frame and the task bar.
int UsableWidth(int screenWidth) { return screenWidth - 20; }
int UsableHeight(int screenHeight) { return screenHeight - 45; }
}  // namespace

TGraphLayout RightColumnLayout(int screenWidth, int screenHeight, int N) {
    const int W = UsableWidth(screenWidth), H = UsableHeight(screenHeight);
    TGraphLayout l;
    l.MoveMain = true;
    l.Main = {0, 0, W / 2 - 8, H - 50};
    // With no graphs the main window still gets its new place, unlike in BottomColumnLayout.
    if (N <= 0) return l;
    const int h = H / N;
    // On 1920 x 1080 with N = 3, W = 1900 and H = 1035, so h = 345: the tops are 0, 345 and 690,
    // and each window is 316 high.
    for (int i = 1; i <= N; ++i) l.Windows.push_back({(i - 1) * h, W / 2 + 1, W / 2 - 5, h - 29});
    return l;
}

TGraphLayout BottomRowLayout(int screenWidth, int screenHeight, int N) {
    const int W = UsableWidth(screenWidth), H = UsableHeight(screenHeight);
    TGraphLayout l;
    l.MoveMain = true;
    l.Main = {0, 0, W, H / 2 - 29};
    if (N <= 0) return l;
    const int w = W / N;
    for (int i = 1; i <= N; ++i) l.Windows.push_back({H / 2 + 30, (i - 1) * w, w - 10, H / 2 - 63});
    return l;
}

TGraphLayout BottomColumnLayout(int screenWidth, int screenHeight, int N) {
    const int W = UsableWidth(screenWidth), H = UsableHeight(screenHeight);
    TGraphLayout l;
    if (N <= 0) return l;
    // The main window takes the first of N + 1 equal strips, so graph i starts at i * h.
    const int h = H / (N + 1);
    l.MoveMain = true;
    l.Main = {0, 0, W - 10, h - 58};
    for (int i = 1; i <= N; ++i) l.Windows.push_back({i * h, 0, W - 10, h - 29});
    return l;
}

bool FullScreenGrid(int N, double ratio, int& columns, int& rows) {
    const bool wide = ratio > 1.5;
    if (N >= 1 && N <= 3) {
        columns = wide ? N : 1;
        rows = wide ? 1 : N;
    } else if (N == 4) {
        columns = rows = 2;
    } else if (N <= 6) {
        columns = wide ? 3 : 2;
        rows = wide ? 2 : 3;
    } else if (N <= 8) {
        columns = wide ? 3 : 2;
        rows = wide ? 3 : 4;
    } else if (N == 9) {
        columns = rows = 3;
    } else if (N <= 12) {
        columns = wide ? 4 : 3;
        rows = wide ? 3 : 4;
    } else if (N <= 16 && wide) {
        columns = rows = 4;
    } else {
        return false;
    }
    // An N below 1 falls into the N <= 6 branch, so it has to be refused here.
    return N >= 1;
}

TGraphLayout FullScreenLayout(int screenWidth, int screenHeight, int N) {
    const int W = UsableWidth(screenWidth), H = UsableHeight(screenHeight);
    TGraphLayout l;
    if (N <= 0) return l;
    int columns = 0, rows = 0;
    // H is tested first because the ratio divides by it.
    if (H <= 0 || !FullScreenGrid(N, static_cast<double>(W) / H, columns, rows)) {
        l.TooMany = true;
        return l;
    }
    const int cw = static_cast<int>(platform::Round(static_cast<Extended>(W) / columns));
    const int ch = static_cast<int>(platform::Round(static_cast<Extended>(H) / rows));
    const int cells = columns * rows;
    int row = 1, column = 1;
    for (int k = 1; k <= N; ++k) {
        // The last window stretches over the cells left empty.
        const int width = k == N ? (cells - N + 1) * cw : cw;
        l.Windows.push_back({(row - 1) * (ch + 1), (column - 1) * (cw + 1), width, ch});
        if (++column > columns) {
            column = 1;
            ++row;
        }
    }
    return l;
}

// The code itself and the three returned make up 2, 3, 4 and 6.
std::array<int, 3> CompletionCodes(int code) {
    switch (code) {
        case 2:
            return {3, 4, 6};
        case 3:
            return {2, 4, 6};
        case 4:
            return {3, 2, 6};
        default:  // speed, projections and components
            return {3, 2, 4};
    }
}

std::array<TFormRect, 4> CompletionRects(int screenWidth, int screenHeight, int top) {
    // The margins equal those of UsableWidth and UsableHeight, with top taken off as well.
    const int W = screenWidth - 20, H = screenHeight - 45 - top;
    const int halfW = W / 2, halfH = H / 2;
    return {TFormRect{top, 0, halfW, halfH}, TFormRect{top, halfW, halfW, halfH},
            TFormRect{top + halfH, 0, halfW, halfH}, TFormRect{top + halfH, halfW, halfW, halfH}};
}

}  // namespace solver
