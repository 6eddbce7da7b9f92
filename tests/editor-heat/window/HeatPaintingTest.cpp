// The gas editor's painting on the heat region with the heat editor's type
// table: what the type items paint, the hollow pyramid's cold inside, and
// the rectangle's hook after painting, which the geometry editors fill with
// their own wall adjustment.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "editor-heat/region/HeatRegionCell.h"
#include "editor-heat/window/HeatForm.h"
#include "editor/control/Painting.h"

namespace {

using Cell = std::tuple<int, int, int>;

class FixedDraw : public editor::TRandomSource {
public:
    Extended Uniform() override { return 0; }
};

// The geometry editors' place after the painting: each call sees the cell
// it gets and whether every cell of the shape was painted before it.
class HookedPainter : public editor::TCellPainter {
public:
    using editor::TCellPainter::TCellPainter;
    void AdjustWallsAlongNormal(int x, int y, int z, int Depth) override {
        adjusted.push_back({x, y, z});
        for (const Cell& c : expected)
            allPaintedFirst = allPaintedFirst && region_.Pole.TypeCell(std::get<0>(c), std::get<1>(c), std::get<2>(c)) ==
                                                     editor_heat::kHotCell;
        depths.push_back(Depth);
    }
    std::vector<Cell> adjusted, expected;
    std::vector<int> depths;
    bool allPaintedFirst = true;
};

class HeatPainting : public ::testing::Test {
protected:
    editor_heat::TRegionCell region;
    editor::TOperations journal{region};
    FixedDraw random;
    HookedPainter painter{region, journal, random};
    editor::TEditContext ctx;

    void SetUp() override { painter.SetCellTypes(editor::HeatCellTypes()); }
    void Make(int nx, int ny, int nz, std::uint8_t fill) {
        ASSERT_TRUE(region.CreateRegion(nx, ny, nz, editor::kEmptyRegion, 0, 1, 1, 1, 1));
        for (int z = 1; z <= nz; ++z)
            for (int y = 1; y <= ny; ++y)
                for (int x = 1; x <= nx; ++x) region.Pole.TypeCell(x, y, z) = fill;
        journal.DisposeOperations();
    }
    void Use(const std::string& choice) {
        ctx.Choice = choice;
        painter.Begin(ctx);
    }
    int Type(int x, int y, int z = 1) const { return region.Pole.TypeCell(x, y, z); }
};

// Each heat item paints its type over a cell of type 3 (a new empty
// region's); a text that is no heat item paints nothing.
TEST_F(HeatPainting, TheHeatItemsPaintTheirTypesAndAnotherTextNothing) {
    struct Case {
        const char* choice;
        int type;
    };
    for (const Case c : {Case{"Мин. температура", editor_heat::kColdCell}, Case{"Макс. температура", editor_heat::kHotCell},
                         Case{"Стенка", editor_heat::kHeatWall}, Case{"Пустота", 3}, Case{"Молекулы газа", 3}}) {
        SCOPED_TRACE(c.choice);
        Make(2, 2, 1, 3);
        Use(c.choice);
        painter.PaintCellRun(1, 1, 1, 1);
        EXPECT_EQ(Type(1, 1), c.type);
        EXPECT_EQ(journal.Operations().size(), c.type == 3 ? 0u : 1u);
    }
}

// A hollow pyramid drawn with "Макс. температура" in a block of walls: a
// shell of hot cells, cold cells inside, and the choice still the hot item.
TEST_F(HeatPainting, AHollowPyramidOfHotCellsIsColdInside) {
    Make(9, 9, 9, editor_heat::kHeatWall);
    ctx.SectionNum = 2;
    ctx.Depth = 5;  // layers 2 .. 6
    Use("Макс. температура");
    painter.CommitPyramid(2, 6, 2, 6, 2, 6, 2, 6, false);
    const auto inside = [](int x, int y, int z) { return x >= 3 && x <= 5 && y >= 3 && y <= 5 && z >= 3 && z <= 5; };
    const auto body = [](int x, int y, int z) { return x >= 2 && x <= 6 && y >= 2 && y <= 6 && z >= 2 && z <= 6; };
    for (int z = 1; z <= 9; ++z)
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x) {
                const int want = inside(x, y, z) ? editor_heat::kColdCell
                                 : body(x, y, z) ? editor_heat::kHotCell
                                                 : editor_heat::kHeatWall;
                ASSERT_EQ(Type(x, y, z), want) << x << "," << y << "," << z;
            }
    EXPECT_EQ(painter.Context().Choice, "Макс. температура");
}

// The rectangle paints every cell first and then hands the same cells, in
// the order painted (an outline's corners twice, as painted) and with the
// same depth, to the hook.
TEST_F(HeatPainting, TheRectangleHandsItsPaintedCellsToTheHookAfterPainting) {
    struct Case {
        int x1, x2, y1, y2;
        bool filled;
        int cells;
    };
    for (const Case c : {Case{2, 5, 2, 4, true, 12}, Case{5, 2, 4, 2, false, 10}, Case{3, 3, 3, 3, false, 1}}) {
        SCOPED_TRACE(c.cells);
        Make(8, 8, 1, editor_heat::kColdCell);
        painter.adjusted.clear();
        painter.depths.clear();
        painter.expected.clear();
        for (int y = 1; y <= 8; ++y)
            for (int x = 1; x <= 8; ++x) {
                const bool inX = x >= std::min(c.x1, c.x2) && x <= std::max(c.x1, c.x2);
                const bool inY = y >= std::min(c.y1, c.y2) && y <= std::max(c.y1, c.y2);
                const bool rim = x == c.x1 || x == c.x2 || y == c.y1 || y == c.y2;
                if (inX && inY && (c.filled || rim)) painter.expected.push_back({x, y, 1});
            }
        Use("Макс. температура");
        painter.CommitRectangle(c.x1, c.x2, c.y1, c.y2, 1, c.filled);
        EXPECT_TRUE(painter.allPaintedFirst);
        std::vector<Cell> painted;
        for (const editor::OperAct& r : journal.Operations()) painted.push_back({r.x, r.y, r.z});
        EXPECT_EQ(painter.adjusted, painted);
        std::vector<Cell> distinct = painter.adjusted;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        std::vector<Cell> want = painter.expected;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(distinct, want);
        EXPECT_EQ(static_cast<int>(distinct.size()), c.cells);
        for (const int d : painter.depths) EXPECT_EQ(d, 1);
    }
    // "Залить все" over a 200 × 200 layer with no progress to show.
    Make(200, 200, 1, editor_heat::kColdCell);
    painter.adjusted.clear();
    painter.expected.clear();
    Use("Макс. температура");
    painter.FillAll(nullptr);
    EXPECT_EQ(painter.adjusted.size(), 40000u);
    int hot = 0;
    for (int y = 1; y <= 200; ++y)
        for (int x = 1; x <= 200; ++x) hot += Type(x, y) == editor_heat::kHotCell;
    EXPECT_EQ(hot, 40000);
}

}  // namespace
