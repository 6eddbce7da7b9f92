#pragma once
// Fixtures of the picture tests: reading pixels as colours $BBGGRR, a
// renderer over a hand-made section with its bitmap, and a channel region
// with flow round an obstacle for the screenshots.
#include <QImage>

#include <cmath>

#include "platform/qt/Canvas.h"
#include "tests/solver/render/RenderFixture.h"

namespace solver::testing {

inline platform::TColor At(const QImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return 0xFFFFFFFF;
    const QRgb c = image.pixel(x, y);
    return platform::RGBToColor(qRed(c), qGreen(c), qBlue(c));
}

// Pixels of one colour in a rectangle [x1, x2) x [y1, y2).
inline int CountColor(const QImage& image, platform::TColor color, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) n += At(image, x, y) == color;
    return n;
}
inline int CountColor(const QImage& image, platform::TColor color) {
    return CountColor(image, color, 0, 0, image.width(), image.height());
}

// A renderer with a section of nx x ny cells of one type and a white b1 of
// the section's size plus a margin, for drawing calls made one by one.
struct PictureBench {
    TGraphViewState view;
    TGraphSection g{view};
    PictureBench(int nx, int ny, int zoom, int type = 0, int margin = 0) {
        g.Coeffitiont = zoom;
        MakeSection(g, nx, ny, type);
        g.Section = g.NewSection = 10;
        g.DrawScale = false;
        Blank(nx * zoom + margin, ny * zoom + margin);
    }
    void Blank(int w, int h) {
        g.b1 = QImage(w, h, QImage::Format_RGB32);
        g.b1.fill(Qt::white);
    }
    platform::TColor Px(int x, int y) const { return At(g.b1, x, y); }
};

// A channel of nx x ny cells: walls above and below, an inlet column on the
// left, an outlet column on the right, a round obstacle of adhesion walls,
// and the flow of an ideal fluid round a cylinder in it.
inline RegionSpec ChannelRegion(int nx, int ny) {
    RegionSpec r;
    r.nx = nx;
    r.ny = ny;
    r.nz = 1;
    const Extended cx = nx / 3.0, cy = ny / 2.0 + 0.5, radius = ny / 6.0;
    r.type = [=](int i, int j, int) {
        if (j == 1 || j == ny) return 1;
        const Extended dx = i - cx, dy = j - cy;
        if (dx * dx + dy * dy <= radius * radius) return 1;
        if (i == 1) return 4;
        if (i == nx) return 6;
        return 0;
    };
    r.values = [=](int i, int j, int) {
        const Extended x = i - cx, y = j - cy;
        const Extended r2 = std::max<Extended>(x * x + y * y, radius * radius);
        const Extended a2 = radius * radius;
        const Extended u0 = 20;
        const Extended u = u0 * (1 - a2 * (x * x - y * y) / (r2 * r2));
        const Extended v = -u0 * 2 * a2 * x * y / (r2 * r2);
        const Extended p = 101325 + 1.2 * (u0 * u0 - u * u - v * v) / 2;
        const Extended t = 290 + 20 * std::exp(-((x - 8) * (x - 8) + y * y / 4) / 60);
        TRegionCellValues c;
        c.U = u;
        c.V = v;
        c.W = 0;
        c.E = EnergyOf(t, u, v);
        c.P = p;
        c.R = p / (287.0 * t);
        return c;
    };
    return r;
}

}  // namespace solver::testing
