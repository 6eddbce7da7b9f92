#pragma once
// A tiny geometry region, its window state and the section picture drawn
// from it, with pixel lookups in the bitmap and in the paint box.
#include <QImage>

#include <set>
#include <utility>

#include "editor-geometry/region/EditorRegionCell.h"
#include "editor-geometry/render/EditGraphicModul.h"
#include "platform/qt/Canvas.h"
#include "solver/render/GraphView.h"
#include "tests/editor/region/EditorFilesFixtures.h"

namespace editor_geometry::testing {

inline platform::TColor At(const QImage& image, int x, int y) {
    return platform::TCanvas(const_cast<QImage*>(&image)).Pixel(x, y);
}

// `Region` is the region the section is made for (the heat editor's too).
template <class Section = TGraphSection, class Region = TRegionCell>
struct GeometryBench {
    solver::TGraphViewState view;
    Region region;
    Section g{view, region};

    // nx x ny x nz gas cells without conditions, the section across Z (10)
    // at `zoom` pixels per cell in a w x h paint box.
    explicit GeometryBench(int nx, int ny, int nz = 1, int zoom = 4, int w = 200, int h = 150) {
        editortest::NewRegion(region, nx, ny, nz);
        view.paintBoxWidth = w;
        view.paintBoxHeight = h;
        view.loaded = true;
        view.typeDimmensionTask = nz < 2 ? 1 : 2;
        g.SetZoomStep(zoom);
        g.NewSection = 10;
        g.LoadRegion = true;
        g.InitializeMarkingPlanes();
    }
    void Type(int x, int y, int z, int type, int condition = 0) { editortest::Paint(region, x, y, z, type, condition); }
    // Extracts and draws anew.
    void Draw() {
        g.CreateAllSections = true;
        g.DrawPicture(true);
    }
    platform::TColor Pic(int x, int y) const { return At(g.b1, x, y); }
    platform::TColor Box(int x, int y) const { return At(g.PaintBox, x, y); }
    // The colour in the middle of section cell (i, j) of an unscrolled picture.
    platform::TColor Cell(int i, int j) const {
        const int c = g.SecondCoeffitiont;
        return Pic((i - 1) * c + c / 2, (g.NumY - j) * c + c / 2);
    }
    // The paint box in one colour, as a fresh copy of a picture would leave it.
    void ClearBox(platform::TColor c = platform::clWhite) {
        g.PaintBox = QImage(view.paintBoxWidth, view.paintBoxHeight, QImage::Format_RGB32);
        g.PaintBox.fill(platform::ToRgb(c));
    }
    // The pixels of an image in colour c.
    static std::set<std::pair<int, int>> Pixels(const QImage& image, platform::TColor c) {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (At(image, x, y) == c) s.insert({x, y});
        return s;
    }
    std::set<std::pair<int, int>> BoxPixels(platform::TColor c) const { return Pixels(g.PaintBox, c); }
    std::set<std::pair<int, int>> PicPixels(platform::TColor c) const { return Pixels(g.b1, c); }
};

using platform::RGBToColor;
inline constexpr platform::TColor kRed = RGBToColor(255, 0, 0);
inline constexpr platform::TColor kGridGrey = RGBToColor(100, 100, 100);
inline constexpr platform::TColor kYellow = RGBToColor(255, 255, 166);
inline constexpr platform::TColor kFixed = RGBToColor(128, 255, 43);
inline constexpr platform::TColor kMarked = RGBToColor(3, 189, 222);
inline constexpr platform::TColor kConditioned = RGBToColor(255, 100, 100);

}  // namespace editor_geometry::testing
