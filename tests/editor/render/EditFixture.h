#pragma once
// A tiny editor region, its window state and the section picture drawn from
// it, with pixel lookups in the bitmap and in the paint box.
#include <QImage>

#include <set>
#include <utility>

#include "editor/region/EditorRegionCell.h"
#include "editor/render/EditGraphicModul.h"
#include "platform/qt/Canvas.h"
#include "solver/render/GraphView.h"

namespace editor::testing {

inline platform::TColor At(const QImage& image, int x, int y) { return platform::TCanvas(const_cast<QImage*>(&image)).Pixel(x, y); }

struct EditBench {
    solver::TGraphViewState view;
    TRegionCell region;
    TGraphSection g{view, region};

    // nx x ny x nz empty cells, the section across Z (10) at zoom step
    // `step`, in a w x h paint box.
    explicit EditBench(int nx, int ny, int nz = 1, int step = 4, int w = 200, int h = 150) {
        region.AllocateGrid(nx, ny, nz);
        view.paintBoxWidth = w;
        view.paintBoxHeight = h;
        view.loaded = true;
        view.typeDimmensionTask = nz < 2 ? 1 : 2;
        g.SetZoomStep(step);
        g.NewSection = 10;
        g.LoadRegion = true;
        g.InitializeMarkingPlanes();
    }
    void Type(int x, int y, int z, int type) { region.Pole.TypeCell(x, y, z) = static_cast<std::uint8_t>(type); }
    // Extracts and draws anew.
    void Draw() {
        g.CreateAllSections = true;
        g.DrawPicture(true);
    }
    platform::TColor Pic(int x, int y) const { return At(g.b1, x, y); }
    platform::TColor Box(int x, int y) const { return At(g.PaintBox, x, y); }
    // The paint box in one colour, as a fresh copy of a picture would leave it.
    void ClearBox(platform::TColor c = platform::clWhite) {
        g.PaintBox = QImage(view.paintBoxWidth, view.paintBoxHeight, QImage::Format_RGB32);
        g.PaintBox.fill(platform::ToRgb(c));
    }
    // The pixels of the paint box in colour c.
    std::set<std::pair<int, int>> BoxPixels(platform::TColor c) const {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < g.PaintBox.height(); ++y)
            for (int x = 0; x < g.PaintBox.width(); ++x)
                if (Box(x, y) == c) s.insert({x, y});
        return s;
    }
};

inline constexpr platform::TColor kRed = platform::RGBToColor(255, 0, 0);
inline constexpr platform::TColor kGreyBack = platform::RGBToColor(100, 100, 100);
inline constexpr platform::TColor kYellow = platform::RGBToColor(255, 255, 166);

}  // namespace editor::testing
