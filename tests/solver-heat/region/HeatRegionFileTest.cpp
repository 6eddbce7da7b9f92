// The heat region file: layout both ways, refusals that keep the open
// region, the unreadable-value message, links and private copies.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "tests/solver-heat/region/HeatTestSupport.h"
#include "tests/support/TestSupport.h"

namespace heattest {
namespace {

class HeatFile : public testsupport::TempFolderTest {};

// A 4 x 3 plane by hand: one row of three conduction cells between a heat
// flow cell and an exchange cell, insulated above, a fixed temperature
// below the middle, None in the corners.
const char* const kHandWritten =
    "Version\r\n3\r\n4\r\n3\r\n1\r\n"
    // i = 1: (1,1) 3, (1,2) 4, (1,3) 3
    "1\r\n3\r\n1\r\n4\r\n1\r\n3\r\n"
    // i = 2: 5, 0, 1
    "1\r\n5\r\n1\r\n0\r\n1\r\n1\r\n"
    // i = 3: 1, 0, 1
    "1\r\n1\r\n1\r\n0\r\n1\r\n1\r\n"
    // i = 4: 3, 6, 3
    "1\r\n3\r\n1\r\n6\r\n1\r\n3\r\n"
    // values: q of (1,2); T of (2,1); T of (2,2); T of (3,2); Alfa, T of (4,2)
    "1500.000000000000000\r\n350.000000000000000\r\n310.250000000000000\r\n305.125000000000000\r\n"
    "25.000000000000000\r\n290.000000000000000\r\n"
    "0\r\n0\r\n0\r\n"
    " 1.00000000000000E-0002\r\n 1.00000000000000E-0002\r\n 1.00000000000000E-0002\r\n"
    " 5.00000000000000E-0001\r\n 0.00000000000000E+0000\r\n"
    " 5.00000000000000E+0001\r\n 5.00000000000000E+0002\r\n 8.00000000000000E+0003\r\n";

TEST_F(HeatFile, HandWrittenRegionLoadsAndSavesLineForLine) {
    HeatProbe r;
    LoadText(r, kHandWritten);
    EXPECT_EQ(r.GetNx(), 4);
    EXPECT_EQ(r.GetTypeDimmensionTask(), 1);
    EXPECT_TRUE(r.CanStep());
    EXPECT_EQ(r.E(1, 2, 1), 1500);
    EXPECT_EQ(r.GetBoundaryAlfa(4, 2, 1), 25);
    Extended l, c, rho;
    r.GetTermalCoeffitions(l, c, rho);
    EXPECT_EQ(l, 50);
    EXPECT_EQ(c, 500);
    EXPECT_EQ(rho, 8000);
    // No sections: statistics and the steady-state watch are off.
    EXPECT_EQ(ReadFile("StatisticParameters.txt"), "0\r\n");
    EXPECT_FALSE(r.GetStatisticalFunction());
    EXPECT_FALSE(r.GetUst());
    EXPECT_EQ(r.HardLinks.size(), 1u);
    EXPECT_EQ(r.OutletLinks.size(), 1u);
    EXPECT_EQ(r.ContainerLinks.size(), 1u);
    r.Save("back.tpd");
    const std::string back = ReadFile("back.tpd");
    const std::string hand = kHandWritten;
    ASSERT_GE(back.size(), hand.size());
    EXPECT_EQ(back.substr(0, hand.size()), hand);
    EXPECT_EQ(back.substr(hand.size(), 15), "StatisticInfo\r\n");

    // After steps the file still carries q, Alfa and the ambient temperature.
    for (int n = 0; n < 7; ++n) r.Step();
    r.Save("stepped.tpd");
    HeatProbe again;
    again.Load("stepped.tpd");
    EXPECT_EQ(again.E(1, 2, 1), 1500);
    EXPECT_EQ(again.E(4, 2, 1), 290);
    EXPECT_EQ(again.GetBoundaryAlfa(4, 2, 1), 25);
    EXPECT_NEAR(again.E(2, 2, 1), r.E(2, 2, 1), 1e-12);
    EXPECT_NEAR(again.GetTime(), 3.5, 1e-12);
    again.Save("again.tpd");
    EXPECT_EQ(ReadFile("again.tpd"), ReadFile("stepped.tpd"));
}

TEST_F(HeatFile, TextExportHoldsTypesTemperaturesAndConstants) {
    HeatProbe r;
    LoadText(r, kHandWritten);
    r.Step();
    r.SaveToText("export.txt");
    const std::string text = ReadFile("export.txt");
    std::string expected = "4\r\n3\r\n1\r\n";
    // i = 1: None, heat flow (U 0, q), None.
    expected += "3\r\n4\r\n0.000000000000000\r\n1500.000000000000000\r\n3\r\n";
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    // (4, 2): Alfa then the ambient temperature.
    EXPECT_NE(text.find("6\r\n25.000000000000000\r\n290.000000000000000\r\n"), std::string::npos);
    EXPECT_NE(text.find(" 5.00000000000000E-0001\r\n 5.00000000000000E-0001\r\n 5.00000000000000E+0001\r\n"),
              std::string::npos);
}

TEST_F(HeatFile, FileWithoutVersionLineStartsWithNx) {
    std::string text = kHandWritten;
    text = text.substr(std::string("Version\r\n3\r\n").size());
    HeatProbe r;
    LoadText(r, text);
    EXPECT_EQ(r.GetNx(), 4);
    EXPECT_EQ(r.GetNy(), 3);
    EXPECT_EQ(r.E(3, 2, 1), 305.125L);
}

// Files the heat region refuses: the open region stays as it was.
TEST_F(HeatFile, RefusedFilesKeepTheOpenRegion) {
    struct Case {
        const char* what;
        std::function<void(HeatRegionLayout&)> change;
    };
    const Case cases[] = {
        {"type 2", [](HeatRegionLayout& s) { s.type = [](int i, int, int) { return i == 1 ? 2 : 1; }; }},
        {"type 7", [](HeatRegionLayout& s) { s.type = [](int i, int, int) { return i == 1 ? 7 : 1; }; }},
        {"type 8", [](HeatRegionLayout& s) { s.type = [](int i, int, int) { return i == 1 ? 8 : 1; }; }},
        {"type 9", [](HeatRegionLayout& s) { s.type = [](int i, int, int) { return i == 1 ? 9 : 1; }; }},
        {"lambda 0", [](HeatRegionLayout& s) { s.lambda = 0; }},
        {"c negative", [](HeatRegionLayout& s) { s.c = -500; }},
        {"rho infinite", [](HeatRegionLayout& s) { s.rho = std::numeric_limits<Extended>::infinity(); }},
        {"rho nan", [](HeatRegionLayout& s) { s.rho = std::numeric_limits<Extended>::quiet_NaN(); }},
        {"dx 0", [](HeatRegionLayout& s) { s.dx = 0; }},
        {"dx negative", [](HeatRegionLayout& s) { s.dx = -0.01L; }},
        {"dt negative", [](HeatRegionLayout& s) { s.dt = -0.1L; }},
    };
    HeatProbe r;
    LoadText(r, kHandWritten, "open.tpd");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeatRegionLayout s = ShelledBody(2, 2, 2);
        c.change(s);
        std::string text = HeatRegionText(s);
        EXPECT_THROW(LoadText(r, text, "bad.tpd"), platform::InputError);
        EXPECT_EQ(r.GetNx(), 4);
        EXPECT_EQ(r.E(3, 2, 1), 305.125L);
        EXPECT_TRUE(r.CanStep());
    }
}

TEST_F(HeatFile, BadInputNamesFileAndLine) {
    const std::string hand = kHandWritten;
    struct Case {
        const char* what;
        std::string text;
    };
    const std::size_t runsEnd = hand.find("1500.");
    const auto replace = [&](const std::string& from, const std::string& to) {
        std::string t = hand;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const Case cases[] = {
        {"truncated in the runs", hand.substr(0, runsEnd - 9)},
        {"text for Ny", "Version\r\n3\r\n4\r\nthree\r\n1\r\n"},
        {"size 0", "Version\r\n3\r\n0\r\n3\r\n1\r\n"},
        {"size beyond the cap", "Version\r\n3\r\n100000\r\n100000\r\n100\r\n"},
        {"truncated before the constants", hand.substr(0, hand.find(" 5.00000000000000E+0001"))},
        {"text for dx",
         [&] {
             std::string t = hand;
             t.replace(t.find(" 1.00000000000000E-0002"), 23, "ten");
             return t;
         }()},
        // Temperatures and constants no dialog lets in.
        {"NAN temperature", replace("310.250000000000000", "NAN")},
        {"infinite heat flow", replace("1500.000000000000000", "INF")},
        {"exchange coefficient past the range", replace("25.000000000000000", "1E999")},
        {"infinite time",
         replace(" 5.00000000000000E-0001\r\n 0.00000000000000E+0000", " 5.00000000000000E-0001\r\nINF")},
        {"NAN conductivity", replace(" 5.00000000000000E+0001", "NAN")},
        {"capacity and density whose product is 0",
         replace(" 5.00000000000000E+0002\r\n 8.00000000000000E+0003", "1E-300\r\n1E-300")},
    };
    HeatProbe r;
    LoadText(r, hand, "open.tpd");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            LoadText(r, c.text, "bad.tpd");
            ADD_FAILURE() << "loaded";
        } catch (const platform::InputError& e) {
            EXPECT_NE(std::string(e.what()).find("bad.tpd"), std::string::npos) << e.what();
        }
        EXPECT_EQ(r.GetNx(), 4);
        EXPECT_TRUE(r.CanStep());
    }
}

// An unreadable value line names the cell as "i j k type" and ends the load.
TEST_F(HeatFile, UnreadableValueNamesTheCellAndEndsTheLoad) {
    std::string text = kHandWritten;
    text.replace(text.find("310.250000000000000"), 19, "warm");
    testsupport::MessageCapture messages;
    HeatProbe r;
    LoadText(r, kHandWritten, "open.tpd");
    EXPECT_THROW(LoadText(r, text, "bad.tpd"), platform::InputError);
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last(), "2 2 1 0");
    EXPECT_EQ(r.E(2, 2, 1), 310.25L);
}

// An insulated cell beside two conduction cells: the second link gets a
// private copy; a fixed-temperature cell beside three: three records.
TEST_F(HeatFile, SharedBoundaryCellsGetPrivateCopies) {
    HeatRegionLayout s;
    s.nx = 5;
    s.ny = 4;
    s.nz = 1;
    // Conduction at (2,2), (4,2), (3,3); (3,2) is a fixed temperature
    // touching all three; (3,1)... others insulated, the corners None.
    s.type = [](int i, int j, int) {
        if ((i == 2 && j == 2) || (i == 4 && j == 2) || (i == 3 && j == 3)) return 0;
        if (i == 3 && j == 2) return 5;
        return 1;
    };
    s.value = [](int i, int j, int) { return i == 3 && j == 2 ? Extended(450) : Extended(300); };
    testsupport::MessageCapture messages;
    HeatProbe r;
    LoadText(r, HeatRegionText(s));
    ASSERT_EQ(r.ContainerLinks.size(), 3u);
    EXPECT_EQ(r.ContainerCells.size(), 3u);
    for (const auto& link : r.ContainerLinks) {
        EXPECT_EQ(r.Records()[static_cast<std::size_t>(link.BoundaryCell)].E, 450);
        EXPECT_EQ(link.TemperatureValue, 450);
    }
    // The grid entry keeps its own record; the others' pointers go to copies.
    const solver::CellPointer own = r.Pole(3, 2, 1).AddrCell;
    EXPECT_EQ(r.ContainerLinks[0].BoundaryCell, own);
    EXPECT_NE(r.ContainerLinks[1].BoundaryCell, own);
    EXPECT_NE(r.ContainerLinks[2].BoundaryCell, r.ContainerLinks[1].BoundaryCell);
    // (2,3) insulated touches (2,2) (south of it) and (3,3) (west of it).
    const solver::CellPointer wall = r.Pole(2, 3, 1).AddrCell;
    int uses = 0;
    for (const auto& link : r.AdhesLinks) uses += link.BoundaryCell == wall;
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(r.At(3, 3, 1).west == wall || r.At(2, 2, 1).north == wall, true);
    EXPECT_NE(r.At(3, 3, 1).west, r.At(2, 2, 1).north);
}

}  // namespace
}  // namespace heattest
