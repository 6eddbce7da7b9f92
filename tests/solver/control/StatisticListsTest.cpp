// The probe lists buffer and the checks of the typed probe tables.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "solver/control/StatisticLists.h"

namespace {

using namespace solver;

TStatisticLists Sample() {
    TStatisticLists l;
    l.Points = {{5, 6, 1}, {2, 3, 4}};
    common::StatisticVolume v;
    v.i1 = 1, v.j1 = 2, v.k1 = 3, v.i2 = 4, v.j2 = 5, v.k2 = 6;
    l.Volumes = {v};
    return l;
}

TEST(StatisticLists, BufferLayoutRoundTrips) {
    platform::TextWriter w;
    WriteLSP(w, Sample());
    // Count, three lines per cell, count, box corner by corner.
    EXPECT_EQ(w.Text(), "2\r\n5\r\n6\r\n1\r\n2\r\n3\r\n4\r\n1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    TStatisticLists back;
    platform::TextReader r = platform::TextReader::FromText(w.Text());
    ReadLSP(r, back);
    EXPECT_EQ(back, Sample());

    // The old runtime's reading: the rest of a line and empty lines skipped.
    TStatisticLists spaced;
    platform::TextReader r2 = platform::TextReader::FromText("1 points\n\n 7\n8 x\n9\n0\n");
    ReadLSP(r2, spaced);
    EXPECT_EQ(spaced.Points, (std::vector<common::StatisticPoint>{{7, 8, 9}}));

    platform::TextWriter empty;
    WriteLSP(empty, {});
    EXPECT_EQ(empty.Text(), "0\r\n0\r\n");
}

TEST(StatisticLists, DamagedBufferChangesNothing) {
    const char* damaged[] = {
        "",                   // no count
        "1\n5\n6\n",          // a cell cut short
        "1\n5\n6\n1\n",       // no box count
        "0\n1\n1\n2\n3\n",    // a box cut short
        "x\n0\n",             // not a number
        "-1\n0\n",            // a negative count
        "999999999\n0\n",     // a count no table holds
        "1\n5\n6.5\n1\n0\n",  // not a whole number
        "1\n5\n6\n\n\n",      // cut, blank lines after it
    };
    for (const char* text : damaged) {
        TStatisticLists l = Sample();
        platform::TextReader r = platform::TextReader::FromText(text);
        EXPECT_THROW(ReadLSP(r, l), platform::InputError) << text;
        EXPECT_EQ(l, Sample()) << text;
    }
}

TEST(StatisticLists, TablesAreCheckedCellByCell) {
    const TProbeGrid grid{10, 8, 1};
    struct Case {
        std::vector<std::vector<std::string>> points, volumes;
        bool withGrid;
        bool ok;
        TProbeTableError at;
    };
    const Case cases[] = {
        {{{"5", "6", "1"}}, {{"1", "1", "1", "10", "8", "1"}}, true, true, {}},
        {{{"5", "", "1"}}, {}, false, false, {0, 1, 2}},  // empty cell
        {{{"5", "6", "1"}, {"a", "1", "1"}}, {}, false, false, {0, 2, 1}},
        {{{"11", "1", "1"}}, {}, true, false, {0, 1, 1}},  // beyond Nx
        {{{"11", "1", "1"}}, {}, false, true, {}},         // no region: any whole number
        {{{"1", "1", "0"}}, {}, true, false, {0, 1, 3}},   // the fictive layer
        {{}, {{"1", "1", "1", "1", "9", "1"}}, true, false, {1, 1, 5}},
        {{}, {{"1", "1", "1", "1", "2"}}, false, false, {1, 1, 6}},  // missing cell
    };
    for (const Case& c : cases) {
        TProbeTableError e{-1, -1, -1};
        const auto lists = ParseProbeTables(c.points, c.volumes, c.withGrid ? std::optional(grid) : std::nullopt, &e);
        EXPECT_EQ(lists.has_value(), c.ok);
        if (!c.ok) {
            EXPECT_EQ(e.Table, c.at.Table);
            EXPECT_EQ(e.Row, c.at.Row);
            EXPECT_EQ(e.Column, c.at.Column);
        }
    }
    const auto lists = ParseProbeTables({{"5", "6", "1"}}, {{"1", "2", "1", "3", "4", "1"}}, grid);
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->Points[0], (common::StatisticPoint{5, 6, 1}));
    EXPECT_EQ(lists->Volumes[0].j2, 4);
}

TEST(StatisticLists, ProbesOutsideTheGridAreNamed) {
    EXPECT_TRUE(ProbesOutsideGrid(Sample(), {10, 10, 10}).empty());
    const auto out = ProbesOutsideGrid(Sample(), {4, 6, 5});
    ASSERT_EQ(out.size(), 2u);  // point 1 (5 > 4) and the box (k2 6 > 5)
    EXPECT_EQ(out[0], "точка 1 (5, 6, 1)");
    EXPECT_EQ(out[1].rfind("объем 1", 0), 0u);
}

TEST(StatisticLists, ProbeMarksFollowTheSectionKind) {
    TStatisticLists l;
    l.Points = {{3, 4, 5}};
    common::StatisticVolume v;
    v.i1 = 5, v.j1 = 2, v.k1 = 9, v.i2 = 1, v.j2 = 6, v.k2 = 3;
    l.Volumes = {v};
    const struct {
        int section;
        std::pair<int, int> point;
        std::array<int, 4> box;
        std::pair<int, int> label;
    } cases[] = {
        {8, {4, 5}, {2, 6, 9, 3}, {2, 9}},
        {9, {3, 5}, {5, 1, 9, 3}, {1, 9}},
        {10, {3, 4}, {5, 1, 2, 6}, {1, 6}},
    };
    for (const auto& c : cases) {
        const TProbeMarks m = ProbeMarks(c.section, l, true, true);
        ASSERT_EQ(m.Points.size(), 1u);
        EXPECT_EQ(m.Points[0], c.point);
        EXPECT_EQ(m.Boxes[0], c.box);
        ASSERT_EQ(m.Texts.size(), 2u);
        EXPECT_EQ(m.Texts[0].Text, "P1");
        EXPECT_EQ(std::pair(m.Texts[1].x, m.Texts[1].y), c.label);
        EXPECT_EQ(m.Texts[1].Text, "V1");
    }
    // A line section marks nothing; without points only the boxes.
    const TProbeMarks line = ProbeMarks(11, l, true, true);
    EXPECT_TRUE(line.Points.empty() && line.Boxes.empty() && line.Texts.empty());
    const TProbeMarks boxes = ProbeMarks(10, l, false, true);
    EXPECT_TRUE(boxes.Points.empty());
    ASSERT_EQ(boxes.Texts.size(), 1u);
    EXPECT_EQ(boxes.Texts[0].Text, "V1");
}

}  // namespace
