#pragma once
// Cells of a section painted straight into the rows of the picture, pixel
// for pixel as the canvas's rectangle of each cell would paint them: for the
// pictures that give every cell a colour.
#include <algorithm>

#include "platform/qt/Canvas.h"
#include "solver/render/GraphicDraw.h"

namespace solver {

// The lines between the cells of a numX x numY section at `zoom` pixels per
// cell, in `color`: the columns, then the rows.
inline void DrawCellGrid(platform::TCanvas& cv, int zoom, int numX, int numY, platform::TColor color) {
    cv.PenColor = color;
    for (int i = 1; i <= numX; ++i) cv.Line(i * zoom, 0, i * zoom, numY * zoom);
    for (int j = 1; j <= numY; ++j) cv.Line(0, j * zoom, numX * zoom, j * zoom);
}

class TCellPainter {
public:
    // `zoom` pixels per cell; with `onePixel` a cell is the single pixel
    // (i, numY - j), else its zoom x zoom square.
    TCellPainter(platform::TCanvas& canvas, int zoom, int numY, bool onePixel)
        : canvas_(canvas),
          pixels_(canvas.OpenPixels()),
          zoom_(zoom),
          numY_(numY),
          onePixel_(onePixel),
          originX_(canvas.OriginX()),
          originY_(canvas.OriginY()) {}
    // `c` pixels per cell, a whole number or not: cell (i, j) spans the
    // pixels from round((i - 1) c) to round(i c) and from round(numY c - j c)
    // to round(numY c - (j - 1) c), halves to even, which at a whole c are
    // the squares above; `onePixel` as above.
    TCellPainter(platform::TCanvas& canvas, Extended c, int numY, bool onePixel)
        : TCellPainter(canvas, static_cast<int>(c), numY, onePixel) {
        if (c != static_cast<Extended>(zoom_)) {
            real_ = true;
            c_ = c;
        }
    }
    ~TCellPainter() { Finish(); }
    // Leaves pen and brush in the last colour, as PaintCell does; nothing is
    // painted after it.
    void Finish() {
        if (painted_) canvas_.SetColors(last_, last_);
        painted_ = false;
        pixels_ = {};
    }
    TCellPainter(const TCellPainter&) = delete;
    TCellPainter& operator=(const TCellPainter&) = delete;

    void Paint(int i, int j, platform::TColor color) {
        if (!painted_ || color != last_) {
            last_ = color;
            rgb_ = platform::ToRgb(color);
            painted_ = true;
        }
        if (!pixels_.bits) return;
        if (onePixel_) {
            const int x = i - originX_, y = numY_ - j - originY_;
            if (x >= 0 && y >= 0 && x < pixels_.width && y < pixels_.height) pixels_.Row(y)[x] = rgb_;
            return;
        }
        int x1, x2, y1, y2;
        if (real_) {
            x1 = PixelOf((static_cast<Extended>(i) - 1) * c_);
            x2 = PixelOf(i * c_);
            y1 = PixelOf(numY_ * c_ - j * c_);
            y2 = PixelOf(numY_ * c_ - (static_cast<Extended>(j) - 1) * c_);
        } else {
            x1 = (i - 1) * zoom_, x2 = i * zoom_;
            y1 = (numY_ - j) * zoom_, y2 = (numY_ - j + 1) * zoom_;
        }
        const long long l = std::max<long long>(0, static_cast<long long>(x1) - originX_);
        const long long r = std::min<long long>(pixels_.width, static_cast<long long>(x2) - originX_);
        const long long t = std::max<long long>(0, static_cast<long long>(y1) - originY_);
        const long long b = std::min<long long>(pixels_.height, static_cast<long long>(y2) - originY_);
        for (long long y = t; y < b; ++y) {
            QRgb* row = pixels_.Row(static_cast<int>(y));
            for (long long x = l; x < r; ++x) row[x] = rgb_;
        }
    }

private:
    platform::TCanvas& canvas_;
    platform::TCanvas::Pixels pixels_;
    int zoom_;
    int numY_;
    bool onePixel_;
    int originX_;
    int originY_;
    bool real_ = false;
    Extended c_ = 0;
    bool painted_ = false;
    platform::TColor last_ = 0;
    QRgb rgb_ = 0;
};

}  // namespace solver
