// Picture composition: when the bitmap is drawn anew and when it is only
// copied, the field a picture shows, the saved picture of a scrolled view,
// the copies to the paint boxes, the orientation sketch and the axis triad.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/solver/render/DrawingFixture.h"

namespace solver {
namespace {

using testing::At;
using testing::CountColor;

// A 3-D region of 10 x 8 x 4 gas cells, each with its own temperature
// 300.5 + i + 10 j + 100 k, drawn as a grey temperature map, one level a
// kelvin.
class Picture : public testing::RegionTest {
protected:
    void SetUp() override {
        RegionTest::SetUp();
        testing::RegionSpec r;
        r.nx = 10, r.ny = 8, r.nz = 4;
        r.values = [](int i, int j, int k) {
            TRegionCellValues c;
            c.E = testing::EnergyOf(300.5 + i + 10 * j + 100 * k);
            c.P = 101325;
            c.R = 1.2;
            return c;
        };
        Load(r);
        view_.loaded = true;
        view_.paintBoxWidth = 60;
        view_.paintBoxHeight = 40;
        view_.sectionNumber[2] = "1";
        g_.NewSection = 10;
        g_.Coeffitiont = 4;
        g_.DrawType = 2;
        g_.AutoFirstScale = 0;
        g_.DrawScale = false;
        g_.TypeScalePalitra = 65;
        g_.SetDrawParameters(12, 1, 100, 1, 400, 500);
    }
    // The grey of the cell (i, j) of plane 1.
    platform::TColor Grey(int i, int j) const {
        const int level = i + 10 * j + 1;  // 400.5 + i + 10 j on 400 .. 500
        return PaletteColor(65, level / 100.0);
    }
    void Draw(bool fresh = true) {
        g_.CreateAllSections = true;
        g_.DrawPicture(fresh);
    }
    TGraphSection g_{view_};
};

TEST_F(Picture, FreshPictureOrCopy) {
    Draw();
    EXPECT_FALSE(g_.CreateAllSections);
    ASSERT_EQ(g_.b1.width(), 60);
    EXPECT_EQ(At(g_.b1, 1, 31), Grey(1, 1));
    // Only copied while the bitmap does not grow: the old picture stays.
    g_.T(1, 1) = 0;
    g_.DrawPicture(false);
    EXPECT_EQ(At(g_.b1, 1, 31), Grey(1, 1));
    // A wider paint box draws anew.
    view_.paintBoxWidth = 70;
    g_.DrawPicture(false);
    EXPECT_EQ(At(g_.b1, 1, 31), PaletteColor(65, 0));
    // A smaller one only cuts the bitmap.
    g_.T(1, 8) = 450;
    view_.paintBoxWidth = 30;
    view_.paintBoxHeight = 20;
    g_.DrawPicture(false);
    EXPECT_EQ(g_.b1.size(), QSize(30, 20));
    EXPECT_EQ(g_.PaintBox.size(), QSize(30, 20));
    EXPECT_EQ(At(g_.PaintBox, 1, 1), Grey(1, 8));
    // A fresh picture asked for.
    g_.DrawPicture(true);
    EXPECT_EQ(At(g_.PaintBox, 1, 1), PaletteColor(65, 0.51));
}

TEST_F(Picture, ThePaintBoxShowsTheScrolledPart) {
    g_.DrawX = 2;
    g_.DrawY = 1;
    Draw();
    EXPECT_EQ(g_.b1.size(), QSize(60 + 8, 40 + 4));
    ASSERT_EQ(g_.PaintBox.size(), QSize(60, 40));
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{5, 7}, std::pair{31, 27}})
        EXPECT_EQ(At(g_.PaintBox, x, y), At(g_.b1, x + 8, y + 4)) << x << "," << y;
    // Cell (3, 7) at the top left: columns 1, 2 and row 8 scrolled away.
    EXPECT_EQ(At(g_.PaintBox, 0, 0), Grey(3, 7));
}

TEST_F(Picture, SavedPictureOfAScrolledView) {
    // The whole picture first, from a paint box larger than the section.
    view_.paintBoxWidth = 80;
    Draw();
    const QImage whole = g_.b1.copy();
    // Scrolled by 3 columns and 2 rows, the paint box smaller than the
    // section: the saved picture is the section from the scroll position to
    // its last column and row, at its own origin.
    view_.paintBoxWidth = 20;
    view_.paintBoxHeight = 16;
    g_.DrawX = 3;
    g_.DrawY = 2;
    g_.PictureSaving = true;
    Draw();
    EXPECT_FALSE(g_.PictureSaving);
    ASSERT_EQ(g_.b1.size(), QSize((10 - 3) * 4, (8 - 2) * 4));
    EXPECT_EQ(g_.b1, whole.copy(12, 8, 28, 24));
    EXPECT_EQ(At(g_.b1, 0, 0), Grey(4, 6));
    EXPECT_EQ(At(g_.b1, 27, 23), Grey(10, 1));
    // The paint box still shows the visible part.
    EXPECT_EQ(g_.PaintBox, whole.copy(12, 8, 20, 16));
    g_.SavePicture(Folder() / "p.bmp");
    const QImage saved(QString::fromStdString((Folder() / "p.bmp").string()));
    EXPECT_EQ(saved.size(), QSize(28, 24));
    EXPECT_EQ(At(saved, 0, 0), Grey(4, 6));
    // The next picture on screen is drawn as before.
    Draw();
    EXPECT_EQ(g_.PaintBox, whole.copy(12, 8, 20, 16));
}

TEST_F(Picture, SavedPictureAtOnePixelPerCellHoldsEveryShownColumn) {
    // At one pixel per cell the cell (i, j) is the pixel (i, NumY - j): the
    // saved picture still runs from the first shown column to the last one.
    g_.Coeffitiont = 1;
    view_.paintBoxWidth = 4;
    view_.paintBoxHeight = 3;
    for (const auto& [drawX, drawY] : {std::pair{0, 0}, std::pair{3, 2}}) {
        g_.DrawX = drawX;
        g_.DrawY = drawY;
        g_.PictureSaving = true;
        Draw();
        ASSERT_EQ(g_.b1.size(), QSize(10 - drawX, 8 - drawY));
        for (int i = drawX + 1; i <= 10; ++i)
            for (int j = 1; j <= 8 - drawY; ++j)
                EXPECT_EQ(At(g_.b1, i - drawX - 1, 8 - drawY - j), Grey(i, j)) << i << "," << j << " from " << drawX;
    }
    // The screen's picture keeps its pixels.
    g_.DrawX = g_.DrawY = 0;
    view_.paintBoxWidth = 20;
    view_.paintBoxHeight = 10;
    Draw();
    EXPECT_EQ(At(g_.PaintBox, 1, 7), Grey(1, 1));
    EXPECT_EQ(At(g_.PaintBox, 10, 0), Grey(10, 8));
}

TEST_F(Picture, TheFieldOfAComponentPicture) {
    g_.DrawType = 25;
    g_.SetDrawParameters(12, 1, 2, 5, 0, 10);
    Draw();
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 8; ++j) g_.Vector_U(i, j) = 1, g_.Vector_V(i, j) = 9;
    const auto shown = [this] {
        g_.DrawPicture(true);
        return At(g_.b1, 1, 31);
    };
    g_.TypeComponent = 27;
    EXPECT_EQ(shown(), PaletteColor(65, 1));
    g_.TypeComponent = 26;
    EXPECT_EQ(shown(), PaletteColor(65, 0.5));
    // Another code leaves the field drawn before.
    g_.TypeComponent = 29;
    EXPECT_EQ(shown(), PaletteColor(65, 0.5));
}

TEST_F(Picture, OrientationSketchOfThreeDimensionalTasks) {
    const struct {
        int section;
        const char* number;
        int x, y;  // a pixel of the cut plane's outline
    } cases[] = {
        {8, "5", 85, 50},   // s = round(71 * 5 / 10) = round(35.5) = 36: x = s + 49
        {9, "5", 60, 111},  // s = round(36 * 5 / 8) = round(22.5) = 22: y = 89 + s
        {10, "2", 80, 56},  // y = 90 - round(71 * 2 / 4 - 2) = 90 - 34
    };
    for (const auto& c : cases) {
        g_.NewSection = c.section;
        view_.sectionNumber[c.section - 8] = c.number;
        Draw();
        EXPECT_EQ(At(g_.SmallPaintBox, c.x, c.y), platform::clRed) << c.section;
        EXPECT_EQ(g_.SmallPaintBox, g_.b2);
    }
    // A 2-D task keeps the old sketch.
    const QImage before = g_.b2.copy();
    view_.typeDimmensionTask = 1;
    g_.NewSection = 8;
    Draw();
    EXPECT_EQ(g_.b2, before);
}

TEST_F(Picture, AxisTriadInTheCorner) {
    Draw();
    EXPECT_EQ(CountColor(g_.PaintBox, platform::clRed), 0);  // no region reported yet
    g_.LoadRegion = true;
    const platform::TColor red = 0x0000FF, green = platform::RGBToColor(15, 200, 10), blue = 0xFF0000;
    const struct {
        int section;
        platform::TColor vertical, horizontal;
    } cases[] = {{8, blue, green}, {9, blue, red}, {10, green, red}};
    view_.paintBoxWidth = 200;
    view_.paintBoxHeight = 100;
    for (const auto& c : cases) {
        g_.NewSection = c.section;
        Draw();
        EXPECT_EQ(At(g_.PaintBox, 200 - 113, 100 - 30), c.vertical) << c.section;
        EXPECT_EQ(At(g_.PaintBox, 200 - 90, 100 - 11), c.horizontal) << c.section;
    }
}

// Saved for a person to look at when QUORVANE_SCREENSHOT_DIR names a folder.
void SaveShot(const QImage& image, const std::string& name) {
    if (const char* dir = std::getenv("QUORVANE_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(dir);
        image.save(QString::fromStdString((std::filesystem::path(dir) / (name + ".png")).string()), "PNG");
    }
}

// Over a legend strip that reaches under the lower right corner the triad
// stands above the strip; beside a short strip it keeps the corner.
TEST_F(Picture, AxisTriadKeepsClearOfTheLegendStrip) {
    g_.LoadRegion = true;
    g_.DrawScale = true;
    const platform::TColor green = platform::RGBToColor(15, 200, 10), red = 0x0000FF;
    for (const int width : {500, 760}) {
        SCOPED_TRACE(width);
        view_.paintBoxWidth = width;
        view_.paintBoxHeight = 300;
        Draw();
        SaveShot(g_.PaintBox, "triad-and-legend-" + std::to_string(width));
        const int stripTop = 300 - 54;
        const bool above = width - 120 < 600;
        const int bottom = above ? stripTop - 2 : 300;
        // The vertical axis (green for section Z) and the horizontal (red).
        EXPECT_EQ(At(g_.PaintBox, width - 113, bottom - 30), green);
        EXPECT_EQ(At(g_.PaintBox, width - 90, bottom - 11), red);
        int triad = 0;
        for (int y = stripTop; y < 300; ++y)
            for (int x = width - 125; x < width - 50; ++x) {
                const platform::TColor c = At(g_.PaintBox, x, y);
                triad += c == green || c == red;
            }
        EXPECT_EQ(triad > 0, !above);
    }
}

}  // namespace
}  // namespace solver
