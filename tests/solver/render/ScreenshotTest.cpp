// One region drawn in every picture kind, as the main window shows it. With
// QUORVANE_SCREENSHOTS naming a folder the paint boxes are saved there as
// PNG files for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "solver/render/GraphMahager.h"
#include "tests/solver/render/DrawingFixture.h"

namespace solver {
namespace {

using testing::CountColor;

class Screenshots : public testing::RegionTest {
protected:
    void SetUp() override {
        RegionTest::SetUp();
        Load(testing::ChannelRegion(72, 36));
        view_.loaded = true;
        view_.paintBoxWidth = 640;
        view_.paintBoxHeight = 420;
        view_.sectionNumber[2] = "1";
        g_.LoadRegion = true;
        g_.NewSection = 10;
        g_.Coeffitiont = 8;
        g_.TypeScalePalitra = 63;
        g_.AutoFirstScale = 1;
    }
    // Draws anew and keeps the paint box under `name`.
    void Shoot(const std::string& name) {
        g_.CreateAllSections = true;
        g_.DrawPicture(true);
        ASSERT_EQ(g_.PaintBox.width(), 640);
        Save(g_.PaintBox, name);
    }
    void Save(const QImage& image, const std::string& name) {
        const char* folder = std::getenv("QUORVANE_SCREENSHOTS");
        if (!folder || !*folder) return;
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(image.save(QString::fromStdString((std::filesystem::path(folder) / (name + ".png")).string())));
    }
    // Arrows coloured by speed from the default settings.
    static void ArrowSettings(TVectorSettings& v, int frequency, Extended scale) {
        v = DefaultDrawSettings().Vector;
        v.Frequency = frequency;
        v.Scale = scale;
        v.Type_SetColor = 2;
        v.Variable[Velosity] = {0, 40};
    }

    TGraphSection g_{view_};
};

TEST_F(Screenshots, EveryPictureKind) {
    // Colour fill of the temperature.
    g_.DrawType = 2;
    g_.TypeOtrisovki = 12;
    g_.Scale_Step = 0;
    g_.MinValue = g_.MaxValue = 0;
    Shoot("1-temperature-fill");
    EXPECT_GT(g_.MaxValue, g_.MinValue);
    EXPECT_GT(CountColor(g_.PaintBox, platform::clBlack), 0);  // the walls

    // Isolines of the pressure coloured by level, with their legend.
    g_.DrawType = 3;
    g_.TypeOtrisovki = 13;
    g_.TypeSetIsolineColor = 2;
    g_.TypeIsolinePalitra = 63;
    g_.IsolineTol = 1;
    Shoot("2-pressure-isolines");

    // Arrows coloured by speed with their colour bar.
    g_.DrawType = 1;
    ArrowSettings(g_.Vector, 2, 0.6);
    g_.GridLines = false;
    Shoot("3-arrows");

    // Cell types with the grid.
    g_.DrawType = 5;
    g_.GridLines = true;
    Shoot("4-cell-types");
    EXPECT_GT(CountColor(g_.PaintBox, 0x008000), 0);  // inlet cells

    // Speed in colour with the overlay: white arrows, isolines of the
    // temperature in a palette with their bar.
    g_.GridLines = false;
    g_.DrawType = 6;
    g_.TypeOtrisovki = 12;
    g_.AdditionalPole = g_.AdditionalVector = g_.AdditionalTemperature = true;
    ArrowSettings(g_.AddVector, 3, 0.5);
    g_.AddVector.Type_SetColor = 1;
    g_.AddVector.TypeColor = 0;
    g_.AddTemperatureStep = 2;
    TIsolineStyle& t = g_.AddIsoline[AddTemperature];
    t.IsolineTol = 1;
    t.TypeSetIsolineColor = 2;
    t.TypeIsolinePalitra = 65;
    t.IsolinePalitra_MinValue = 290;
    t.IsolinePalitra_MaxValue = 310;
    Shoot("5-speed-with-overlay");

    // The measuring overlays over the last picture, and the probe marks.
    int n = 0;
    g_.AddPointVolume(50, 12, 50, 12, 10, 1, n);
    g_.AddPointVolume(55, 20, 62, 26, 10, 1, n);
    g_.AdditionalPole = false;
    g_.DrawType = 4;
    g_.TypeOtrisovki = 12;
    Shoot("6-density-probes");
    g_.DrawType = 5;
    Shoot("7-cell-types-probes");
    g_.GridLines = true;
    g_.DrawCoordinateLines(20, 10);
    g_.DrawSmallLine(5, 30, 5, 20, 0.01, 0.01, 0.01);
    g_.DrawSmallRectangle(40, 60, 30, 28, 0.01, 0.01, 0.01, true);
    g_.DrawChoiseRectangle(3, 12, 25, 33);
    g_.DrawSectionLine(60, 70, 5, 9, 0, 0, 0);
    Save(g_.PaintBox, "7-overlays");
    EXPECT_GT(CountColor(g_.PaintBox, platform::RGBToColor(255, 255, 166)), 100);  // caption backgrounds
}

TEST_F(Screenshots, SketchOfAThreeDimensionalRegion) {
    // A 3-D box cut across Y at its middle.
    testing::RegionSpec r;
    r.nx = 20, r.ny = 10, r.nz = 8;
    Load(r);
    g_.NewSection = 9;
    view_.sectionNumber[1] = "5";
    g_.DrawType = 5;
    Shoot("8-cut-across-y");
    Save(g_.SmallPaintBox, "8-sketch");
    EXPECT_GT(CountColor(g_.b2, platform::clRed), 40);
}

}  // namespace
}  // namespace solver
