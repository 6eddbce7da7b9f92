// The heat renderer on tiny regions: what the section arrays hold, which
// cells make the scales, the captions, and the pixels of its pictures.
#include <gtest/gtest.h>

#include <memory>

#include "solver-heat/render/GraphicModul.h"
#include "solver-heat/render/HeatScaner.h"
#include "solver/region/RegionManager.h"
#include "solver/render/GraphView.h"
#include "tests/solver-heat/region/HeatTestSupport.h"
#include "tests/solver/render/DrawingFixture.h"
#include "tests/support/TestSupport.h"

namespace solver_heat {
namespace {

using solver::testing::At;
using solver::testing::CountColor;

constexpr platform::TColor kSolidColor = 0xFFD9C8;
constexpr platform::TColor kInsulated = 0xFF0000;
constexpr platform::TColor kFixed = 0x7872FF;

// A plane region of 5 x 4 cells: a body of 3 x 2 conduction cells with
// T = 300 + 10 i (a uniform gradient along x), a fixed-temperature column on
// the left (400 K), a heat-flow column on the right (q = 1000), insulated
// rows above and below, unused corners.
heattest::HeatRegionLayout Strip() {
    heattest::HeatRegionLayout s = heattest::ShelledBody(3, 2, 1);
    const auto shell = s.type;
    s.type = [shell](int i, int j, int k) {
        const int t = shell(i, j, k);
        if (t == 1 && i == 1) return 5;
        if (t == 1 && i == 5) return 4;
        return t;
    };
    s.value = [](int i, int, int) -> Extended {
        if (i == 1) return 400;
        if (i == 5) return 1000;
        return 300 + 10 * i;
    };
    s.lambda = 50;
    s.dx = 0.01L;
    return s;
}

class HeatRender : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        solver::RegionGuard() = solver::RegionGuardContext{};
        auto region = std::make_unique<heattest::HeatProbe>();
        heattest::LoadText(*region, heattest::HeatRegionText(Strip()));
        solver::RegionCell = std::move(region);
        ASSERT_EQ(solver::RegionGetNx(0), 5);
    }
    void TearDown() override {
        solver::RegionCell.reset();
        TempFolderTest::TearDown();
    }
    // The renderer with section Z 1 extracted at `zoom` pixels per cell and
    // a bitmap of the section's size.
    std::unique_ptr<TGraphSection> Section(int zoom, std::uint8_t unit = '2') {
        auto g = std::make_unique<TGraphSection>(view_);
        g->Coeffitiont = zoom;
        g->Section = g->NewSection = 10;
        g->SectionNum = 1;
        g->SetTypeDrawTemperature(unit);
        g->DrawScale = false;
        g->BuildSectionZ();
        g->b1 = QImage(5 * zoom + 1, 4 * zoom + 1, QImage::Format_RGB32);
        g->b1.fill(Qt::white);
        return g;
    }
    solver::TGraphViewState view_;
    testsupport::MessageCapture messages_;
};

TEST_F(HeatRender, SectionHoldsTemperatureAndFouriersFlux) {
    const auto g = Section(4);
    ASSERT_EQ(g->NumX, 5);
    ASSERT_EQ(g->NumY, 4);
    // Uniform gradient 10 K per 0.01 m: q = -lambda dT/dx = -50000 W/m2 in
    // every conduction cell, the one-sided edges included; none across.
    for (int i = 2; i <= 4; ++i)
        for (int j = 2; j <= 3; ++j) {
            EXPECT_NEAR(g->Vector_U(i, j), -50000, 1e-6) << i << "," << j;
            EXPECT_NEAR(g->Vector_V(i, j), 0, 1e-6);
            EXPECT_NEAR(g->A(i, j), 50000, 1e-6);
            EXPECT_NEAR(g->V(i, j).x, -50000, 1e-6);
            EXPECT_DOUBLE_EQ(g->T(i, j), 300 + 10 * i);
        }
    // The fixed temperature and the heat flow's q; boundary cells carry no flux.
    EXPECT_DOUBLE_EQ(g->T(1, 2), 400);
    EXPECT_DOUBLE_EQ(g->T(5, 2), 1000);
    EXPECT_EQ(g->A(1, 2), 0);
    EXPECT_EQ(g->GetPoleT(3, 2, 1), 330);
    EXPECT_EQ(g->GetPoleT(1, 2, 1), 400);
}

TEST_F(HeatRender, CelsiusAndFahrenheitLeaveTheHeatFlowsFlux) {
    const auto c = Section(1, '1');
    EXPECT_DOUBLE_EQ(c->T(3, 2), 330 - 273);
    EXPECT_DOUBLE_EQ(c->T(1, 2), 400 - 273);
    EXPECT_DOUBLE_EQ(c->T(5, 2), 1000);
    const auto f = Section(1, '3');
    EXPECT_NEAR(f->T(3, 2), (330 - 273.15) * 9 / 5 + 32, 1e-9);
    EXPECT_DOUBLE_EQ(f->T(5, 2), 1000);
}

// Which cells make the scale of each picture, section and whole region.
TEST_F(HeatRender, ScalesTakeOnlyCellsThatHaveTheQuantity) {
    const auto g = Section(4);
    struct Case {
        int drawType;
        Extended mn, mx;
    };
    // Temperature: conduction and fixed cells (320..400), never the q of
    // 1000; flux: the conduction cells only (their modulus 50000, collapsed).
    for (const Case c : {Case{2, 320, 400}, Case{6, 45000, 55000}}) {
        g->DrawType = c.drawType;
        g->DrawScalPicture = c.drawType == 2 ? &g->T : &g->A;
        g->MinValue = 0, g->MaxValue = 1, g->Scale_Step = 0.1;
        g->SetMinMaxValueSection();
        EXPECT_NEAR(g->MinValue, c.mn, 1e-6) << c.drawType;
        EXPECT_NEAR(g->MaxValue, c.mx, 1e-6) << c.drawType;
        EXPECT_NEAR(g->Scale_Step, (c.mx - c.mn) / 10, 1e-6);
        g->MinValue = 0, g->MaxValue = 1;
        g->SetMinMaxValueAllVolume();
        EXPECT_NEAR(g->MinValue, c.mn, 1e-6) << c.drawType;
        EXPECT_NEAR(g->MaxValue, c.mx, 1e-6) << c.drawType;
    }
    // Whole region in Celsius.
    const auto cel = Section(4, '1');
    cel->DrawType = 2;
    cel->SetMinMaxValueAllVolume();
    EXPECT_NEAR(cel->MinValue, 320 - 273, 1e-9);
    EXPECT_NEAR(cel->MaxValue, 400 - 273, 1e-9);
    // A collapsed negative range stays ordered: the X component.
    g->DrawType = 25;
    g->TypeComponent = 26;
    g->SetMinMaxValueSection();
    EXPECT_NEAR(g->MinValue, -55000, 1e-6);
    EXPECT_NEAR(g->MaxValue, -45000, 1e-6);
    // A rectangle of insulated cells only: the scale stays.
    g->MinValue = 1, g->MaxValue = 2;
    g->SetMinMaxValueRectangle(2, 4, 1, 1);
    EXPECT_EQ(g->MinValue, 1);
    EXPECT_EQ(g->MaxValue, 2);
    // The cell-type map has nothing to scan.
    g->DrawType = 5;
    g->SetMinMaxValueAllVolume();
    EXPECT_EQ(g->MinValue, 1);
}

TEST_F(HeatRender, ArrowScalesUseTheHeatNumbering) {
    const auto g = Section(4);
    g->DrawType = 1;
    g->Vector.Type_DrawVelosityValue = 1;
    g->Vector.Type_SetColor = 2;
    // Variable 2 (temperature) fills pair 2; variable 6 (X component), pair 8.
    g->Vector.VariableColor = 2;
    g->SetMinMaxValueSection();
    EXPECT_NEAR(g->Vector.Variable[2].Min, 320, 1e-9);
    EXPECT_NEAR(g->Vector.Variable[2].Max, 400, 1e-9);
    g->Vector.VariableColor = 6;
    g->SetMinMaxValueAllVolume();
    EXPECT_NEAR(g->Vector.Variable[8].Min, -55000, 1e-6);
    EXPECT_NEAR(g->Vector.Variable[8].Max, -45000, 1e-6);
    EXPECT_EQ(g->Vector.Variable[6].Min, 0);
    // Colour values and their clamped place on the range.
    EXPECT_DOUBLE_EQ(g->GetVectorColorValue(3, 2), -50000);
    EXPECT_DOUBLE_EQ(g->NormalizeVectorColorValue(-50000), 0.5);
    EXPECT_EQ(g->NormalizeVectorColorValue(-1e9), 0);
    EXPECT_EQ(g->NormalizeVectorColorValue(1e9), 1);
    // A range of zero width divides nothing.
    g->Vector.Variable[8] = {5, 5};
    EXPECT_EQ(g->NormalizeVectorColorValue(5), 0);
    EXPECT_EQ(g->NormalizeVectorColorValue(6), 1);
}

TEST_F(HeatRender, FirstArrowPictureFitsTheArrowsToTheFlux) {
    const auto g = Section(4);
    g->Vector.Type_DrawVelosityValue = 1;
    g->Vector.Scale = 1;
    g->AutoFirstScale = 1;
    g->FirstVectorDrawing = true;
    g->DrawVectors(platform::clBlack, true);
    // |q| = 50000 W/m2 everywhere: the arrows are two cells (8 px) long.
    EXPECT_NEAR(g->Vector.Scale, 8.0 / 50000, 1e-15);
    EXPECT_FALSE(g->FirstVectorDrawing);
    // The field changes (every flux times `factor`): the chosen coefficient
    // follows it only when the longest arrow leaves half a cell .. six cells,
    // and not for the round-off of a settled field.
    struct Case {
        Extended flux, scale;
    };
    for (const Case c : {Case{25000, 8.0 / 50000}, Case{5000, 8.0 / 5000}, Case{10000, 8.0 / 5000},
                         Case{1e6, 8.0 / 1e6}, Case{2000, 8.0 / 2000}, Case{100, 8.0 / 2000}}) {
        for (int i = 2; i <= 4; ++i)
            for (int j = 2; j <= 3; ++j) g->V(i, j) = {-c.flux, 0};
        g->DrawVectors(platform::clBlack, true);
        EXPECT_NEAR(g->Vector.Scale, c.scale, 1e-12 * c.scale) << c.flux;
    }
    // Later pictures keep the user's coefficient.
    g->Vector.Scale = 3;
    g->DrawVectors(platform::clBlack, true);
    EXPECT_EQ(g->Vector.Scale, 3);
}

// The cell scanner's six lines by cell type; nothing of a cell shown
// before stays on the lines of the next.
TEST(HeatScaner, LinesByCellType) {
    struct Case {
        bool inside;
        int type;
        Extended t, alfa;
        std::uint8_t unit;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {true, 0, 330, 0, '2', {"x=3", "y=2", "z=1", "T=330  K", "", "TypeCell: Solid body"}},
        {true, 5, 127, 0, '1', {"x=3", "y=2", "z=1", "T=127  C", "", "TypeCell: Temperature"}},
        {true, 6, 80.5, 50, '3', {"x=3", "y=2", "z=1", "T=80.5  F", "Alfa=50  Вт/(K м^2)", "TypeCell: Temp Alfa"}},
        {true, 4, 20000, 0, '1', {"x=3", "y=2", "z=1", "Q=20000  Вт/м^2", "", "TypeCell: Heat flow"}},
        // A small coefficient keeps its magnitude in its ten characters.
        {true,
         6,
         300,
         1.2345678901e-5,
         '2',
         {"x=3", "y=2", "z=1", "T=300  K", "Alfa=0.00001234  Вт/(K м^2)", "TypeCell: Temp Alfa"}},
        {true, 1, 0, 0, '2', {"x=3", "y=2", "z=1", "", "", "TypeCell: Adiabatic"}},
        {true, 3, 0, 0, '2', {"x=3", "y=2", "z=1", "", "", "TypeCell: None cell"}},
        {true, 2, 999, 0, '2', {"x=3", "y=2", "z=1", "", "", "TypeCell: 2"}},
        {false, 0, 330, 0, '2', {"", "", "", "", "", ""}},
    };
    // Each case starts from the lines of a heat-exchange cell.
    for (const Case& c : cases) {
        std::vector<std::string> lines = {"x=9", "y=9", "z=9", "T=1  K", "Alfa=7  Вт/(K м^2)", "TypeCell: Temp Alfa"};
        solver::TScannedCell cell;
        cell.Inside = c.inside;
        cell.x = 3, cell.y = 2, cell.z = 1;
        cell.TypeCell = c.type;
        cell.T = c.t;
        FillHeatScanerLines(lines, cell, c.unit, c.alfa);
        EXPECT_EQ(lines, c.want) << c.type;
    }
}

TEST(HeatLegend, CaptionsAndRangesOfTheElevenVariables) {
    EXPECT_EQ(GetLegendCaptionLineCount(1, 2), 3);
    EXPECT_EQ(GetLegendCaptionLineCount(1, 3), 4);
    // A number outside the list (a damaged file) is the flux modulus.
    for (int var : {0, 12, -1}) EXPECT_EQ(GetLegendCaptionLineCount(1, var), GetLegendCaptionLineCount(1, 1)) << var;
    EXPECT_EQ(GetLegendCaptionLineCount(6, 0), 3);
    EXPECT_EQ(GetLegendCaptionLineCount(104, 0), 4);
    struct Row {
        int code, var, line;
        const char* text;
    };
    for (const Row r : {Row{1, 2, 3, "температуре, C"}, Row{1, 3, 4, "плоскость XY, м/с"}, Row{1, 3, 3, "скорости на "},
                        Row{1, 9, 3, "модуля скорости"}, Row{1, 11, 4, "на ось Z, м/с"}, Row{2, 0, 2, "температуры, K"},
                        Row{101, 0, 3, "скорости на"}})
        EXPECT_EQ(GetLegendCaptionLine(r.code, r.line, r.var), r.text) << r.code << " " << r.var;
    std::array<Extended, 26> pairs{};
    for (int k = 0; k < 26; ++k) pairs[static_cast<std::size_t>(k)] = k;
    Extended mn = -1, mx = -1;
    SelectVariableMinMax(3, mn, mx, pairs);  // the fifth pair, not pressure
    EXPECT_EQ(mn, 8);
    EXPECT_EQ(mx, 9);
    SelectVariableMinMax(2, mn, mx, pairs);
    EXPECT_EQ(mn, 2);
    SelectVariableMinMax(12, mn, mx, pairs);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 1);
}

TEST_F(HeatRender, QuantityCaptions) {
    const auto g = Section(1, '1');
    struct Row {
        int drawType, extra;
        const char* text;
    };
    for (const Row r :
         {Row{2, 0, "Температура, C"}, Row{6, 0, "Модуль теплового потока, Вт/м^2"},
          Row{7, 30, "Проекция теплового потока на плоскость XZ, Вт/м^2"},
          Row{25, 28, "Проекция теплового потока на ось Z, Вт/м^2"}, Row{1, 2, "Цвет векторов по температуре, C"},
          Row{1, 10, "Цвет векторов по проекции модуля теплового потока на ось Y, Вт/м^2"}, Row{5, 0, ""}}) {
        g->DrawType = r.drawType;
        if (r.drawType == 7) g->SetTypeProection(r.extra);
        if (r.drawType == 25) g->TypeComponent = r.extra;
        if (r.drawType == 1) g->Vector.VariableColor = r.extra;
        EXPECT_EQ(g->GetQuantityCaption(), r.text) << r.drawType;
    }
}

// The temperature fill at 4 and 1 px per cell: boundary colours, the
// orange outline of the heat-flow cells, rows growing upward.
TEST_F(HeatRender, ColourFillPixels) {
    for (const int zoom : {4, 1}) {
        const auto g = Section(zoom);
        g->DrawType = 2;
        g->DrawScalPicture = &g->T;
        g->TypeOtrisovki = 12;
        g->MinValue = 300, g->MaxValue = 400, g->Scale_Step = 10;
        g->ColorNoneCell = 2;
        g->TypeDrawSolidWall = 1;
        g->FirstTemperatureDrawing = false;
        g->DrawScalarPole();
        const auto cell = [&](int i, int j) {
            return zoom == 1 ? At(g->b1, i, 4 - j) : At(g->b1, (i - 1) * zoom + 1, (4 - j) * zoom + 1);
        };
        // Corners (no part) in the background colour, insulated rows black.
        EXPECT_EQ(cell(1, 1), kHeatBackground) << zoom;
        EXPECT_EQ(cell(3, 1), platform::clBlack) << zoom;
        // Cold to hot left to right: the palette colours of the levels.
        const platform::TColor c2 = cell(2, 2), c4 = cell(4, 2), fixed = cell(1, 2);
        EXPECT_NE(c2, c4);
        EXPECT_EQ(fixed, solver::PaletteColor(g->TypeScalePalitra, 1.0)) << zoom;
        EXPECT_EQ(c2, solver::PaletteColor(g->TypeScalePalitra, 0.3)) << zoom;
        EXPECT_EQ(cell(3, 2), cell(3, 3));
        if (zoom == 4) {
            // Heat flow: wall-coloured inside, outlined in orange.
            EXPECT_EQ(At(g->b1, 17, 5), platform::clBlack);
            EXPECT_EQ(At(g->b1, 16, 5), kHeatFlowOutline);
            EXPECT_EQ(At(g->b1, 18, 4), kHeatFlowOutline);
        }
    }
}

TEST_F(HeatRender, FluxPictureShowsNoFluxInBoundaryCells) {
    const auto g = Section(4);
    g->DrawType = 6;
    g->DrawScalPicture = &g->A;
    g->TypeOtrisovki = 12;
    g->MinValue = 0, g->MaxValue = 100000, g->Scale_Step = 10000;
    g->FirstVelocityDrawing = false;
    g->DrawScalarPole();
    // The fixed-temperature cell has a temperature but no flux: wall colour.
    EXPECT_EQ(At(g->b1, 1, 5), platform::clBlack);
    // 50000 lies on the bound of levels 5 and 6: the upper level.
    EXPECT_EQ(At(g->b1, 5, 5), solver::PaletteColor(g->TypeScalePalitra, 0.6));
}

TEST_F(HeatRender, ArrowPictureAndCellTypes) {
    const auto g = Section(4);
    g->DrawType = 1;
    g->Vector.TypeSetFrequency = 1;
    g->Vector.Frequency = 1;
    g->Vector.MinValue = 0;
    g->DrawVectors(platform::clRed, true);
    // Boundary cells in their heat colours, conduction cells white with arrows.
    EXPECT_EQ(At(g->b1, 1, 5), kFixed);
    EXPECT_EQ(At(g->b1, 17, 5), 0x32C8FF);
    EXPECT_EQ(At(g->b1, 9, 1), kInsulated);
    EXPECT_EQ(At(g->b1, 1, 1), platform::clWhite);  // unused corner
    EXPECT_GT(CountColor(g->b1, platform::clWhite, 4, 4, 16, 12), 0);
    EXPECT_LT(CountColor(g->b1, platform::clWhite, 4, 4, 16, 12), 96);
    // Thinning of 0 divides nothing.
    g->Vector.Frequency = 0;
    g->DrawVectors(platform::clRed, true);
    // The cell-type map at one pixel per cell.
    const auto m = Section(1);
    m->DrawCellTypes();
    EXPECT_EQ(At(m->b1, 3, 4 - 2), kSolidColor);
    EXPECT_EQ(At(m->b1, 1, 4 - 2), kFixed);
    EXPECT_EQ(At(m->b1, 5, 4 - 2), 0x32C8FF);
    EXPECT_EQ(At(m->b1, 1, 4 - 1), 0xA0A0A0);
}

}  // namespace
}  // namespace solver_heat
