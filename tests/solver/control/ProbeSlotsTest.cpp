// Probe slots, captions, sampling periods, the cell a probe reads, box means
// over gas cells and the settings dialog's checked fields.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/Errors.h"
#include "solver/control/ProbeSlots.h"

namespace solver {
namespace {

// A 6 x 7 x 8 grid whose cells carry their own indices: P = 100 i + 10 j + k,
// R = i + j + k, T = 300 + i; walls where i = 2 and j = 2.
class TIndexCells : public IProbeCells {
public:
    bool InGrid(int i, int j, int k) const override { return i >= 1 && i <= 6 && j >= 1 && j <= 7 && k >= 1 && k <= 8; }
    bool IsGas(int i, int j, int /*k*/) const override { return !(i == 2 && j == 2); }
    Extended Quantity(int code, int i, int j, int k) const override {
        return ProbeGasQuantity(code, 3, -4, 12, 100.0 * i + 10.0 * j + k, i + j + k, 300 + i);
    }
};

TProbeSlot Probe(int x1, int y1, int x2, int y2, int sectn, int sectnNum) {
    TProbeSlot p;
    p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2;
    p.Sectn = sectn, p.SectnNum = sectnNum;
    p.PointRegion = x1 == x2 && y1 == y2;
    return p;
}

TEST(ProbeValuesTest, QuantitiesOfTheGraphsTable) {
    struct Case {
        int code;
        double value;
    };
    // U = 3, V = -4, W = 12: |v| = 13, |(U, V)| = 5.
    const Case cases[] = {{1, 13},
                          {6, 13},
                          {2, 7},
                          {3, 5},
                          {4, 6},
                          {101, 5},
                          {102, std::sqrt(153.0)},
                          {103, std::sqrt(160.0)},
                          {104, 3},
                          {105, -4},
                          {106, 12},
                          {107, 3},
                          {108, 4},
                          {109, 12},
                          {0, 0},
                          {5, 0},
                          {110, 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ProbeGasQuantity(c.code, 3, -4, 12, 5, 6, 7), c.value) << c.code;
}

TEST(ProbeValuesTest, ACellProbeReadsTheCellOfItsOwnSection) {
    const TIndexCells cells;
    struct Case {
        int sectn, sectnNum, c, r;
        double p;
    };
    // Column 4, row 6 of section 5 across X, Y and Z.
    const Case cases[] = {{8, 5, 4, 6, 546}, {9, 5, 4, 6, 456}, {10, 5, 4, 6, 465}};
    for (const Case& c : cases) {
        Extended v = -1;
        ASSERT_TRUE(ProbeValue(Probe(c.c, c.r, c.c, c.r, c.sectn, c.sectnNum), 3, cells, v)) << c.sectn;
        EXPECT_EQ(v, c.p) << c.sectn;
    }
    Extended v = -1;
    // A polyline section has no cells; a cell beyond the grid no value.
    EXPECT_FALSE(ProbeValue(Probe(1, 1, 1, 1, 11, 1), 3, cells, v));
    EXPECT_FALSE(ProbeValue(Probe(9, 1, 9, 1, 10, 1), 3, cells, v));
    EXPECT_EQ(v, -1);
    // A wall cell probed alone reads its values unchanged.
    ASSERT_TRUE(ProbeValue(Probe(2, 2, 2, 2, 10, 3), 3, cells, v));
    EXPECT_EQ(v, 223);
}

TEST(ProbeValuesTest, ABoxAveragesItsGasCellsInAnyCornerOrder) {
    const TIndexCells cells;
    // Columns 1..3, rows 1..2 across Z at k = 1: the wall (2, 2) is left out.
    // Gas cells: (1,1) (1,2) (2,1) (3,1) (3,2): P 111, 121, 211, 311, 321.
    const double mean = (111.0 + 121 + 211 + 311 + 321) / 5;
    for (const auto& [x1, y1, x2, y2] : {std::array{1, 1, 3, 2}, std::array{3, 2, 1, 1}, std::array{3, 1, 1, 2}}) {
        Extended v = 0;
        const TProbeSlot p = Probe(x1, y1, x2, y2, 10, 1);
        ASSERT_TRUE(ProbeValue(p, 3, cells, v));
        EXPECT_NEAR(v, mean, 1e-12);
    }
    // Only the wall: no mean, no point.
    Extended v = -1;
    TProbeSlot wall = Probe(2, 2, 2, 2, 10, 1);
    wall.PointRegion = false;  // a one-cell box
    EXPECT_FALSE(ProbeValue(wall, 3, cells, v));
    EXPECT_EQ(v, -1);
    // A box reaching beyond the grid averages the cells inside.
    ASSERT_TRUE(ProbeValue(Probe(6, 7, 7, 7, 10, 8), 4, cells, v));
    EXPECT_EQ(v, 21);
}

TEST(ProbeSlotsTest, SlotsAreReusedAndCaptionsNameQuantityAndMark) {
    TProbeSlots slots;
    bool fresh = false;
    TProbeSlot a = Probe(4, 6, 4, 6, 9, 10);
    a.TpPar = 3;
    a.NumRegion = 3;
    EXPECT_EQ(slots.Open(a, fresh), 1);
    EXPECT_TRUE(fresh);
    EXPECT_TRUE(slots[1].PointRegion);
    EXPECT_EQ(ProbeCaption(TProbeKind::Time, slots[1]), "Давление p3");
    TProbeSlot b = Probe(1, 1, 2, 3, 10, 1);
    b.NumRegion = 4;
    EXPECT_EQ(slots.Open(b, fresh), 2);
    EXPECT_TRUE(fresh);
    EXPECT_EQ(ProbeCaption(TProbeKind::Three, slots[2]), " V4");
    EXPECT_TRUE(slots.Close(1));
    EXPECT_FALSE(slots.Close(1));
    EXPECT_FALSE(slots.Close(9));
    EXPECT_EQ(slots.OpenSlots(), std::vector<int>{2});
    // The closed slot keeps its window and its mark number until reused.
    EXPECT_TRUE(slots[1].Created);
    EXPECT_EQ(slots[1].NumRegion, 3);
    EXPECT_EQ(slots[1].TpPar, 0);
    TProbeSlot c = Probe(5, 5, 5, 5, 8, 2);
    c.TpPar = 101;
    c.NumRegion = 5;
    EXPECT_EQ(slots.Open(c, fresh), 1);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(ProbeCaption(TProbeKind::Time, slots[1]), "Проекция скорости на плоскость XY p5");
    EXPECT_EQ(slots.OpenSlots(), (std::vector<int>{1, 2}));
    // No fixed limit of windows of a kind.
    for (int n = 0; n < 60; ++n) slots.Open(c, fresh);
    EXPECT_EQ(slots.Count(), 62);
    struct Label {
        bool point;
        int n;
        const char* text;
    };
    for (const Label l : {Label{true, 1, "p1"}, Label{false, 2, "V2"}, Label{true, 13, "p13"}})
        EXPECT_EQ(HistogramLabel(l.point, l.n), l.text);
    EXPECT_EQ(ProbeMarkText(false, 12), " V12");
    EXPECT_EQ(ProbeQuantityName(77), "");
}

TEST(ProbeSlotsTest, SamplingPeriodsAndTheirInput) {
    TProbePeriods p;  // 2 and 5 by default
    struct Case {
        bool point;
        int step;
        bool due;
    };
    for (const Case c : {Case{true, 1, false}, Case{true, 2, true}, Case{true, 4, true}, Case{false, 2, false},
                         Case{false, 5, true}, Case{false, 10, true}, Case{false, 12, false}})
        EXPECT_EQ(p.Due(c.point, c.step), c.due) << c.point << " " << c.step;
    EXPECT_TRUE(p.HistogramDue(4));
    EXPECT_FALSE(p.HistogramDue(5));

    const TProbePeriodInput ok = ParseProbePeriods(" 3", "7 ", 1);
    EXPECT_EQ(ok.Error, "");
    EXPECT_EQ(ok.Periods.PointPeriod, 3);
    EXPECT_EQ(ok.Periods.VolumePeriod, 7);
    EXPECT_EQ(ok.Periods.LineWidth, 2);
    EXPECT_EQ(ParseProbePeriods("1", "1", 0).Periods.LineWidth, 1);
    for (const auto& [point, volume] : {std::pair{"0", "5"}, std::pair{"2", "-1"}})
        EXPECT_EQ(ParseProbePeriods(point, volume, 0).Error, kPeriodBelowOne) << point << volume;
    for (const auto& [point, volume] : {std::pair{"x", "5"}, std::pair{"2", "2.5"}, std::pair{"", "1"}})
        EXPECT_THROW(ParseProbePeriods(point, volume, 0), platform::ConvertError) << point << volume;
}

}  // namespace
}  // namespace solver
