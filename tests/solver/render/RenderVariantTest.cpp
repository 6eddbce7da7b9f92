// The seams a renderer variant uses: the legend captions and the ranges of
// the arrow colour variables are renderer methods that a subclass replaces,
// and the section arrays hold what the region's cell-value accessor shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/solver/region/RegionVariant.h"
#include "tests/solver/render/DrawingFixture.h"

namespace solver {
namespace {

// A renderer in the manner of the heat renderer: colour variables 3..11
// take the pairs 5..13 (no pressure or density colouring), and every
// caption is its own one line. Each override logs its calls and can be
// switched back to the gas renderer's.
class VariantSection : public TGraphSection {
public:
    using TGraphSection::TGraphSection;
    static constexpr const char* kCaption = "Подпись варианта легенды из сорока букв";

    bool captions = true;
    bool ranges = true;
    mutable std::vector<std::string> calls;

    void SelectVariableMinMax(int VariableColor, Extended& MinValue, Extended& MaxValue,
                              const std::array<Extended, 2 * kVectorVariableCount>& Pairs) const override {
        calls.push_back("SelectVariableMinMax " + std::to_string(VariableColor));
        if (!ranges) return TGraphSection::SelectVariableMinMax(VariableColor, MinValue, MaxValue, Pairs);
        if (VariableColor < 1 || VariableColor > 11) return;
        const int pair = VariableColor <= 2 ? VariableColor : VariableColor + 2;
        MinValue = Pairs[static_cast<std::size_t>(2 * (pair - 1))];
        MaxValue = Pairs[static_cast<std::size_t>(2 * (pair - 1) + 1)];
    }
    int GetLegendCaptionLineCount(int DrawCode, int VariableColor) const override {
        calls.push_back("GetLegendCaptionLineCount " + std::to_string(DrawCode));
        return captions ? 1 : TGraphSection::GetLegendCaptionLineCount(DrawCode, VariableColor);
    }
    std::string GetLegendCaptionLine(int DrawCode, int LineNumber, int VariableColor) const override {
        calls.push_back("GetLegendCaptionLine " + std::to_string(DrawCode));
        return captions ? kCaption : TGraphSection::GetLegendCaptionLine(DrawCode, LineNumber, VariableColor);
    }
};

bool Logged(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// A 400 x 400 picture with the overlay arrows coloured by variable 3 over a
// pressure picture; the overlay's palette bar stands at the top right.
template <class Section>
struct OverlayBench {
    TGraphViewState view;
    Section g{view};
    OverlayBench() {
        view.paintBoxWidth = view.paintBoxHeight = 400;
        g.Coeffitiont = 4;
        testing::MakeSection(g, 1, 1);
        g.b1 = QImage(400, 400, QImage::Format_RGB32);
        g.b1.fill(Qt::white);
        g.DrawType = 3;
        g.AdditionalVector = true;
        g.AddVector.Type_SetColor = 2;
        g.AddVector.VariableColor = 3;
        g.AddVector.TypePalitra = 66;
        g.AddVector.Variable[3] = {0, 1};      // the gas pressure pair
        g.AddVector.Variable[5] = {0, 1e20};  // the pair the variant takes for 3
    }
    void Draw() {
        g.b1.fill(Qt::white);
        g.DrawAdditionalLegends();
    }
    // Left edge of the bar's black frame on its top row.
    int BarLeft() const {
        for (int x = 0; x < 400; ++x)
            if (testing::At(g.b1, x, 1) == platform::clBlack) return x;
        return -1;
    }
};

TEST(RenderVariant, TheVariantsCaptionIsDrawnInTheLegend) {
    OverlayBench<VariantSection> b;
    b.g.ranges = false;
    b.Draw();
    EXPECT_TRUE(Logged(b.g.calls, "GetLegendCaptionLineCount 1"));
    EXPECT_TRUE(Logged(b.g.calls, "GetLegendCaptionLine 1"));
    // One line of 39 characters: the box is 8 * 39 + 3 + 5 = 320 wide and
    // 12 + 8 + 308 = 328 high, where the gas caption gives 104 x 352.
    EXPECT_EQ(b.BarLeft(), 400 - 320);
    EXPECT_EQ(testing::At(b.g.b1, 399, 1 + 327), platform::clBlack);
    EXPECT_EQ(testing::At(b.g.b1, 399, 1 + 328), platform::clWhite);
    OverlayBench<TGraphSection> gas;
    gas.Draw();
    EXPECT_EQ(gas.BarLeft(), 400 - 104);
}

TEST(RenderVariant, TheVariantsColourRangesReachTheLegends) {
    // Variable 3 takes the fifth pair in the variant: its labels up to 1e20
    // widen the bar beyond the one of the gas renderer's pair (0, 1).
    OverlayBench<VariantSection> variant;
    variant.g.captions = false;
    variant.Draw();
    EXPECT_TRUE(Logged(variant.g.calls, "SelectVariableMinMax 3"));
    OverlayBench<TGraphSection> gas;
    gas.Draw();
    ASSERT_GT(gas.BarLeft(), 0);
    EXPECT_LT(variant.BarLeft(), gas.BarLeft());

    // The colour bar of the main arrows asks the same method.
    TGraphViewState view;
    view.paintBoxWidth = view.paintBoxHeight = 100;
    VariantSection arrows(view);
    arrows.Coeffitiont = 4;
    testing::MakeSection(arrows, 2, 2);
    arrows.b1 = QImage(100, 100, QImage::Format_RGB32);
    arrows.DrawType = 1;
    arrows.DrawScale = true;
    arrows.Vector.Type_SetColor = 2;
    arrows.Vector.VariableColor = 7;
    arrows.DrawVectors(platform::clBlack, false);
    EXPECT_TRUE(Logged(arrows.calls, "SelectVariableMinMax 7"));
}

// The section holds what the region's accessor shows, not the records.
class RenderVariantRegion : public testing::RegionTest {};

TEST_F(RenderVariantRegion, TheSectionHoldsWhatTheRegionsAccessorShows) {
    testing::RegionSpec spec;
    spec.nx = 5;
    spec.ny = 4;
    spec.values = [](int i, int j, int) {
        TRegionCellValues c;
        c.U = 100 * i, c.V = 100 * j, c.E = testing::EnergyOf(300), c.P = 101325, c.R = 1.2;
        return c;
    };
    RegionCell = std::make_unique<regiontest::VariantRegion>();
    static_cast<regiontest::VariantRegion&>(*RegionCell).shift = 0.5;
    Load(spec);
    TGraphSection g(view_);
    g.SectionNum = 1;
    g.BuildSectionZ();
    ASSERT_EQ(g.NumX, 5);
    ASSERT_EQ(g.NumY, 4);
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(g.Vector_U(i, j), i + 0.5);
            EXPECT_EQ(g.Vector_V(i, j), j);
            EXPECT_EQ(g.Vector_W(i, j), 1);
            EXPECT_EQ(g.V(i, j).x, i + 0.5);
            EXPECT_EQ(g.P(i, j), 0);
            EXPECT_EQ(g.R(i, j), 0);
        }
    // The whole-region scale of a component reads the same values.
    g.DrawType = 25;
    g.TypeComponent = 26;
    g.SetMinMaxValueAllVolume();
    EXPECT_EQ(g.MinValue, 1.5);
    EXPECT_EQ(g.MaxValue, 5.5);
}

}  // namespace
}  // namespace solver
