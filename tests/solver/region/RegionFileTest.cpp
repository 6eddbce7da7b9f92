// The calculation file: layout, versions, round trips and damaged files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/Errors.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace regiontest;
namespace fs = std::filesystem;

namespace {
class RegionFileTest : public testsupport::TempFolderTest {};

// The small example of the file description, line for line: one gas cell
// between two adhesion walls in a 1 × 1 × 3 grid.
const char* const kSmallExample =
    "Version\r\n3\r\n1\r\n1\r\n3\r\n0\r\n"
    "1\r\n1\r\n1\r\n0\r\n1\r\n1\r\n"
    "1.500000000000000\r\n0.000000000000000\r\n-2.000000000000000\r\n"
    "250000.000000000000000\r\n101325.000000000000000\r\n1.250000000000000\r\n"
    "0\r\n0\r\n0\r\n"
    " 1.00000000000000E-0003\r\n 1.00000000000000E-0003\r\n 1.00000000000000E-0003\r\n"
    " 1.00000000000000E-0006\r\n 0.00000000000000E+0000\r\n 1.00000000000000E+0001\r\n"
    " 5.00000000000000E-0001\r\n"
    "StatisticInfo\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
    "UstanovlInfo\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
}  // namespace

TEST_F(RegionFileTest, SmallExampleIsReadAndWrittenLineForLine) {
    WriteFile("small.lpd", kSmallExample);
    testsupport::MessageCapture messages;
    RegionProbe r;
    r.Load("small.lpd");
    EXPECT_EQ(r.GetNx(), 1);
    EXPECT_EQ(r.GetNz(), 3);
    EXPECT_EQ(r.GetTypeDimmensionTask(), 2);
    EXPECT_EQ(r.TypeAt(1, 1, 1), 1);
    EXPECT_EQ(r.TypeAt(1, 1, 2), 0);
    EXPECT_EQ(r.At(1, 1, 2).U, 1.5);
    EXPECT_EQ(r.At(1, 1, 2).E, 250000);  // version 3: as stored
    EXPECT_EQ(r.TypeLoad, 23);
    EXPECT_EQ(ReadFile("StatisticParameters.txt"), "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    // The gas cell lies on the outer layer along X and Y: reported, not steppable.
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("(1, 1, 2)"), std::string::npos);
    EXPECT_FALSE(r.CanStep());

    r.Save("again.lpd");
    EXPECT_EQ(ReadFile("again.lpd"), kSmallExample);
}

TEST_F(RegionFileTest, VersionsZeroToThreeLoadWithTheOldEnergyConverted) {
    const Grid g = ShellGrid(3, 3, 3);
    struct Case {
        int version;
        bool converted;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.version);
        FileOptions o;
        o.version = c.version;
        o.differAlfa = true;  // only versions 2 and 3 carry the flag line
        Grid withWall = g;
        withWall(3, 2, 2) = 5;  // a heat-exchanging wall beside the gas cell
        WriteFile("v.lpd", RegionFile(withWall, o, [&](int i, int j, int k, int type) {
                      return DefaultValues(i, j, k, type, c.version > 1);
                  }));
        testsupport::MessageCapture messages;
        RegionProbe r;
        r.Load("v.lpd");
        EXPECT_EQ(r.DifferAlfa, c.version > 1);
        const auto stored = DefaultValues(2, 2, 2, 0, false);
        const Extended kinetic = (stored[0] * stored[0] + stored[1] * stored[1] + stored[2] * stored[2]) / 2;
        const Extended expected = c.converted ? kinetic + r.cv * (stored[3] - kinetic) / 400 : stored[3];
        EXPECT_EQ(r.At(2, 2, 2).E, expected);
        EXPECT_EQ(r.At(2, 2, 2).U, stored[0]);
        EXPECT_EQ(r.At(3, 2, 2).E, 303);  // a wall's temperature is never converted
        EXPECT_EQ(r.At(3, 2, 2).U, c.version > 1 ? 22 : 0);
        EXPECT_EQ(messages.Count(), 0u);
        EXPECT_TRUE(r.CanStep());
    }
}

TEST_F(RegionFileTest, DefaultsStepsAndRunOptionsAfterLoading) {
    WriteFile("r.lpd", RegionFile(ShellGrid(3, 3, 1)));
    RegionProbe r;
    r.Load("r.lpd");
    EXPECT_EQ(r.GetTypeDimmensionTask(), 1);
    EXPECT_EQ(r.cv, 709.1067);
    EXPECT_EQ(r.Gas_R, 287.188);
    // The file's dy and dz are replaced by dx.
    EXPECT_EQ(r.Getdx(), 0.001);
    EXPECT_EQ(r.Getdy(), 0.001);
    EXPECT_EQ(r.Getdz(), 0.001);
    EXPECT_EQ(r.Getdt(), 1e-6);
    EXPECT_EQ(r.GetTime(), 0.25);
    EXPECT_EQ(r.GlobalCenterCoordinateZ, 9);
    EXPECT_EQ(r.TypePumpCondition, 56);
    EXPECT_FALSE(r.Relaxible);
    // A file that ends after D: statistics off, steady state cleared.
    EXPECT_FALSE(r.GetStatisticalFunction());
    EXPECT_FALSE(r.Ustanovl);
    EXPECT_EQ(ReadFile("StatisticParameters.txt"), "0\r\n");
}

// A region with every kind of cell: the shell holds a heat-exchanging wall,
// an inlet, an outlet, an inlet-outlet, an opening and a porous cell, a
// thermal wall in a corner, and an adhesion wall enclosed by walls.
Grid EveryKindGrid() {
    Grid g = ShellGrid(5, 5, 5);
    g(1, 3, 3) = 4;
    g(5, 3, 3) = 6;
    g(3, 1, 3) = 7;
    g(3, 5, 3) = 8;
    g(3, 3, 1) = 9;
    g(3, 3, 5) = 5;
    g(1, 1, 1) = 2;
    g(4, 4, 4) = 1;  // inner wall block: its neighbours are walls
    g(4, 4, 3) = 1;
    g(4, 3, 4) = 1;
    g(3, 4, 4) = 1;
    return g;
}

TEST_F(RegionFileTest, SaveAndLoadAgainKeepTypesAndValuesOfEveryKind) {
    FileOptions o;
    o.differAlfa = true;
    WriteFile("all.lpd", RegionFile(EveryKindGrid(), o));
    testsupport::MessageCapture messages;
    RegionProbe first;
    first.Load("all.lpd");
    EXPECT_EQ(first.TypeAt(4, 4, 4), 3);  // enclosed adhesion wall
    EXPECT_EQ(first.TypeAt(1, 1, 1), 2);  // thermal wall on the outer layer keeps its type
    first.Save("saved.lpd");
    RegionProbe second;
    second.Load("saved.lpd");
    EXPECT_EQ(messages.Count(), 0u);
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            for (int k = 1; k <= 5; ++k) {
                SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(k));
                ASSERT_EQ(first.TypeAt(i, j, k), second.TypeAt(i, j, k));
                const int type = first.TypeAt(i, j, k);
                if (type == 1 || type == 2 || type == 3) continue;
                const auto expected = DefaultValues(i, j, k, type, true);
                const solver::Cell& a = first.At(i, j, k);
                const solver::Cell& b = second.At(i, j, k);
                for (const auto* c : {&a, &b}) {
                    if (type == 0 || type == 4 || type == 6 || type == 7) {
                        EXPECT_EQ(c->U, expected[0]);
                        EXPECT_EQ(c->P, expected[4]);
                        EXPECT_EQ(c->R, expected[5]);
                        EXPECT_EQ(c->E, expected[3]);
                    } else {
                        EXPECT_EQ(c->E, expected[0]);
                    }
                    if (type == 5) {
                        EXPECT_EQ(c->U, expected[1]);
                    }
                    if (type == 8) {
                        EXPECT_EQ(c->P, expected[1]);
                    }
                }
            }
    // A second save of the reloaded region gives the same file.
    second.Save("saved2.lpd");
    EXPECT_EQ(ReadFile("saved.lpd"), ReadFile("saved2.lpd"));
}

// A value too small for 15 decimals reads back as zero: each save of the
// region gives the same bytes, whatever its sign.
TEST_F(RegionFileTest, TinyValuesOfEitherSignSaveTheSameBytesEveryTime) {
    std::string text = RegionFile(ShellGrid(3, 3, 3));
    text.replace(text.find("-0.500000000000000"), 18, "-1E-30");
    text.replace(text.find("0.250000000000000"), 17, "1E-30");
    WriteFile("tiny.lpd", text);
    RegionProbe first;
    first.Load("tiny.lpd");
    first.Save("first.lpd");
    RegionProbe second;
    second.Load("first.lpd");
    second.Save("second.lpd");
    const std::string saved = ReadFile("first.lpd");
    EXPECT_EQ(saved, ReadFile("second.lpd"));
    EXPECT_EQ(saved.find("-0.000000000000000"), std::string::npos);
}

TEST_F(RegionFileTest, AColumnOfOneTypeIsOneRunAndThermalWallsHaveNoValueLines) {
    Grid g(1, 1, 4, 2);
    WriteFile("t.lpd", RegionFile(g));
    RegionProbe r;
    r.Load("t.lpd");
    r.Save("t2.lpd");
    const std::string text = ReadFile("t2.lpd");
    // The single run, then straight to the grid position lines.
    const std::string expected = "Version\r\n3\r\n1\r\n1\r\n4\r\n0\r\n4\r\n2\r\n7\r\n8\r\n9\r\n";
    EXPECT_EQ(text.substr(0, expected.size()), expected);
}

// The sections: statistics with whole-region series, probe points and
// boxes, a probe-only quantity, the copied flags; steady state with two
// quantities.
Lines SectionsFixture() {
    Lines s;
    s("StatisticInfo").Int(1).Int(100).Int(2);
    // temperature: whole region and probes
    s.Int(1).Int(1);
    for (int n = 1; n <= 2; ++n) s.Sci(n * 0.5).Sci(300 + n).Sci(n * 0.5).Sci(280).Sci(n * 0.5).Sci(320);
    s.Int(1).Int(2).Int(3).Int(2);
    for (int n = 1; n <= 2; ++n) s.Sci(n * 0.5).Sci(301);
    s.Int(1).Int(2).Int(2).Int(2).Int(3).Int(3).Int(3);
    for (int n = 1; n <= 2; ++n) s.Sci(n * 0.5).Sci(302);
    // speed off; pressure whole region only; density probes only
    s.Int(0).Int(0);
    s.Int(1).Int(0);
    for (int n = 1; n <= 2; ++n) s.Sci(n * 0.5).Sci(1e5).Sci(n * 0.5).Sci(9e4).Sci(n * 0.5).Sci(1.1e5);
    s.Int(0).Int(1);
    // solid flag, non-recorded temperature with its period, three flags
    s.Int(0).Int(1).Int(10).Int(0).Int(1).Int(0);
    s("UstanovlInfo").Int(1).Int(50).Int(0).Int(3).Int(0);
    s.Int(1).Int(0).Int(0).Int(1).Int(0);                               // V, T, P, R, solid
    for (int n = 1; n <= 2; ++n) s.Sci(n).Sci(0.1 * n).Sci(0.2 * n);    // velocity
    for (int n = 1; n <= 2; ++n) s.Sci(n).Sci(0.01 * n).Sci(0.02 * n);  // density
    return s;
}

TEST_F(RegionFileTest, StatisticsAndSteadyStateSectionsLoadAndSaveUnchanged) {
    FileOptions o;
    o.sections = SectionsFixture();
    WriteFile("s.lpd", RegionFile(ShellGrid(3, 3, 3), o));
    RegionProbe r;
    r.Load("s.lpd");
    EXPECT_TRUE(r.GetStatisticalFunction());
    EXPECT_EQ(r.NumberGasStatisticSteps, 2);
    EXPECT_EQ(r.STC[solver::kQuantityT].STCGas.size(), 2u);
    EXPECT_EQ(r.STC[solver::kQuantityT].STCGasMax[1].Value, 320);
    EXPECT_EQ(r.STC[solver::kQuantityT].STCPointGas.size(), 2u);  // one probe + the unused entry 0
    EXPECT_EQ(r.STC[solver::kQuantityT].STCVolumeGas[1][1].Value, 302);
    EXPECT_TRUE(r.STCNonWriteGasT);
    EXPECT_EQ(r.STCPeriodNonWriteGasT, 10);
    EXPECT_TRUE(r.Ustanovl);
    EXPECT_TRUE(r.Ust_Gas[solver::kQuantityV]);
    EXPECT_TRUE(r.Ust_Gas[solver::kQuantityR]);
    EXPECT_EQ(r.Ust_GasSeries[solver::kQuantityR].Max[1].Value, 0.04);
    EXPECT_EQ(r.GasV_Pole.size(), 1u);  // one snapshot element per gas cell
    // StatisticParameters.txt in its full form; the probe-only density
    // quantity gets empty probe lists so that the file stays readable, and
    // the set NonWriteHeatFlows flag brings its period line (10).
    EXPECT_EQ(ReadFile("StatisticParameters.txt"), Lines()
                                                       .Int(1)
                                                       .Int(100)
                                                       .Int(1)
                                                       .Int(1)
                                                       .Int(1)
                                                       .Int(2)
                                                       .Int(3)
                                                       .Int(2)
                                                       .Int(1)
                                                       .Int(2)
                                                       .Int(2)
                                                       .Int(2)
                                                       .Int(3)
                                                       .Int(3)
                                                       .Int(3)
                                                       .Int(0)
                                                       .Int(0)
                                                       .Int(1)
                                                       .Int(0)
                                                       .Int(0)
                                                       .Int(1)
                                                       .Int(0)
                                                       .Int(0)
                                                       .Int(0)
                                                       .Int(1)
                                                       .Int(10)
                                                       .Int(0)
                                                       .Int(1)
                                                       .Int(10)
                                                       .Int(0)
                                                       .Text());
    r.Save("s2.lpd");
    const std::string saved = ReadFile("s2.lpd");
    EXPECT_EQ(saved.substr(saved.find("StatisticInfo")), SectionsFixture().Text());
}

// The current folder may take no StatisticParameters.txt: the region opens
// all the same, the failure is told, and a save writes the region's own
// statistics settings, not those of an older file left in the folder.
TEST_F(RegionFileTest, AFolderThatTakesNoSettingsFileStillOpensTheRegion) {
    FileOptions o;
    o.sections = SectionsFixture();
    WriteFile("s.lpd", RegionFile(ShellGrid(3, 3, 3), o));
    const fs::path file = Folder() / "s.lpd";
    struct Case {
        const char* name;
        std::function<bool()> block;  // false: not possible here
        std::function<void()> unblock;
    };
    const std::vector<Case> cases = {
        {"a folder in the place of the file", [] { return fs::create_directory("StatisticParameters.txt"); },
         [] { fs::remove("StatisticParameters.txt"); }},
        {"an older read-only file",
         [this] {
             WriteFile("StatisticParameters.txt", "0\r\n");
             fs::permissions("StatisticParameters.txt", fs::perms::owner_read);
             return true;
         },
         [] {
             fs::permissions("StatisticParameters.txt", fs::perms::owner_all);
             fs::remove("StatisticParameters.txt");
         }},
        {"a folder without write permission",
         [] {
             fs::create_directory("locked");
             fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
             fs::current_path("locked");
             return ::geteuid() != 0;  // root writes anywhere
         },
         [this] {
             fs::current_path(Folder());
             fs::permissions("locked", fs::perms::owner_all);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool blocked = c.block();
        if (blocked) {
            testsupport::MessageCapture messages;
            RegionProbe r;
            r.Load(file.string());
            EXPECT_EQ(r.GetNx(), 3);
            EXPECT_TRUE(r.CanStep());
            EXPECT_TRUE(r.GetStatisticalFunction());
            EXPECT_FALSE(r.StatisticParametersFileWritten());
            ASSERT_EQ(messages.Count(), 1u);
            EXPECT_NE(messages.Last().find("StatisticParameters.txt"), std::string::npos) << messages.Last();
            r.Save((Folder() / "again.lpd").string());
            const std::string again = ReadFile("again.lpd");
            EXPECT_EQ(again.substr(again.find("StatisticInfo")), SectionsFixture().Text());
        }
        c.unblock();
    }
    // A folder that takes it again gets the file.
    RegionProbe r;
    r.Load(file.string());
    EXPECT_TRUE(r.StatisticParametersFileWritten());
    EXPECT_EQ(ReadFile("StatisticParameters.txt").substr(0, 3), "1\r\n");
}

TEST_F(RegionFileTest, SavingNeverDestroysTheOldFile) {
    WriteFile("r.lpd", RegionFile(ShellGrid(3, 3, 3)));
    RegionProbe r;
    r.Load("r.lpd");
    WriteFile("target.lpd", "old content");
    r.ResetStatisticParameters();
    EXPECT_THROW(r.Save("missing-folder/target.lpd"), platform::IOError);
    EXPECT_THROW(r.Save("target.lpd/inside"), platform::IOError);
    EXPECT_EQ(ReadFile("target.lpd"), "old content");
    // A read-only file is refused, and kept.
    fs::permissions("target.lpd", fs::perms::owner_read);
    EXPECT_THROW(r.Save("target.lpd"), platform::IOError);
    EXPECT_EQ(ReadFile("target.lpd"), "old content");
    fs::permissions("target.lpd", fs::perms::owner_read | fs::perms::owner_write);
    r.Save("target.lpd");
    EXPECT_EQ(ReadFile("target.lpd").substr(0, 9), "Version\r\n");
    // Through a link, the file it names is written and the link stays.
    fs::create_symlink("target.lpd", "link.lpd");
    WriteFile("target.lpd", "old content");
    r.Save("link.lpd");
    EXPECT_TRUE(fs::is_symlink("link.lpd"));
    EXPECT_EQ(ReadFile("target.lpd").substr(0, 9), "Version\r\n");
}

// Damaged files: each is refused with a clear error and the region that
// was open, and StatisticParameters.txt, stay as they were.
TEST_F(RegionFileTest, DamagedFilesAreRefusedAndKeepTheOpenRegion) {
    const Grid g = ShellGrid(3, 3, 3);
    const std::string good = RegionFile(g);
    const std::string header = "Version\r\n3\r\n3\r\n3\r\n3\r\n0\r\n";
    auto cut = [&](const std::string& text, const std::string& after) {
        return text.substr(0, text.find(after) + after.size());
    };
    std::string badValue = good;
    badValue.replace(badValue.find("0.250000000000000"), 17, "abc");  // a gas-cell value line
    std::string blankValue = good;
    blankValue.replace(blankValue.find("-0.500000000000000"), 18, "");
    // Values no dialog lets in: the region would turn to NaN at its first step.
    std::string nanValue = good;
    nanValue.replace(nanValue.find("0.250000000000000"), 17, "NAN");
    std::string infValue = good;
    infValue.replace(infValue.find("-0.500000000000000"), 18, "-1E999");
    // A finite speed whose energy is not: no save could write its temperature.
    std::string fastValue = good;
    fastValue.replace(fastValue.find("-0.500000000000000"), 18, "-1E200");
    struct Case {
        const char* name;
        std::string text;
        std::string message;  // part of the error text
    };
    const std::vector<Case> cases = {
        {"empty", "", "не является файлом расчетной области"},
        {"text first", "Region\r\n1\r\n", "не является файлом расчетной области"},
        {"unknown version", "Version\r\n7\r\n3\r\n3\r\n3\r\n", "неизвестная версия файла 7"},
        {"text in a size", "Version\r\n3\r\nx\r\n", "«x»"},
        {"zero size", "Version\r\n3\r\n3\r\n0\r\n3\r\n0\r\n", "недопустимые размеры"},
        {"negative size", "3\r\n-2\r\n3\r\n", "недопустимые размеры"},
        {"enormous size", "Version\r\n3\r\n100000\r\n100000\r\n100000\r\n0\r\n", "слишком велика"},
        {"thin enormous size", "Version\r\n3\r\n2000000000\r\n1\r\n1\r\n0\r\n", "слишком велика"},
        {"size beyond 32 bits", "Version\r\n3\r\n99999999999\r\n", "99999999999"},
        {"run length 0", header + "0\r\n1\r\n", "длина серии ячеек меньше 1"},
        {"negative run length", header + "-3\r\n1\r\n", "длина серии ячеек меньше 1"},
        {"truncated in the runs", header + "3\r\n1\r\n3\r\n1\r\n", "обрывается"},
        {"truncated in the values", cut(good, "0.250000000000000\r\n"), "обрывается"},
        {"truncated in the trailer", cut(good, "E-0006\r\n"), "обрывается"},
        {"text in a value", badValue, "«abc»"},
        {"blank value line", blankValue, "«»"},
        {"NAN value", nanValue, "не является конечным числом: «NAN»"},
        {"value past the range", infValue, "не является конечным числом: «-1E999»"},
        {"speed whose energy is not finite", fastValue, "температура, вычисленная из ее энергии и скорости"},
        {"sizes larger than the data", "Version\r\n3\r\n3\r\n3\r\n4\r\n0\r\n" + good.substr(header.size()), ""},
        {"bad number in the statistics", good + "StatisticInfo\r\n1\r\nevery\r\n", "«every»"},
        {"truncated statistics", good + "StatisticInfo\r\n1\r\n10\r\n1\r\n1\r\n0\r\n", "обрывается"},
        {"bad number in the steady state",
         good + "StatisticInfo\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nUstanovlInfo\r\n1\r\nz\r\n", "«z»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("open.lpd", RegionFile(g));
        testsupport::MessageCapture messages;
        RegionProbe r;
        r.Load("open.lpd");
        WriteFile("StatisticParameters.txt", "settings of the open region");
        WriteFile("bad.lpd", c.text);
        try {
            r.Load("bad.lpd");
            ADD_FAILURE() << "loaded";
        } catch (const platform::InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.lpd"), std::string::npos) << e.what();
        }
        EXPECT_EQ(r.GetNx(), 3);
        EXPECT_EQ(r.GetNz(), 3);
        EXPECT_EQ(r.At(2, 2, 2).U, 1);
        EXPECT_TRUE(r.CanStep());
        EXPECT_EQ(ReadFile("StatisticParameters.txt"), "settings of the open region");
    }
    RegionProbe r;
    EXPECT_THROW(r.Load("no such file.lpd"), platform::IOError);
}

// A file of one enormous line is refused with a message of a few lines
// that quotes the line's start.
TEST_F(RegionFileTest, AHugeFirstLineIsQuotedByItsStartOnly) {
    WriteFile("huge.lpd", std::string(100, 'h') + std::string(10'000'000, 'x'));
    try {
        RegionProbe().Load("huge.lpd");
        ADD_FAILURE() << "loaded";
    } catch (const platform::InputError& e) {
        const std::string message = e.what();
        EXPECT_LT(message.size(), 400u);
        EXPECT_NE(message.find("«" + std::string(100, 'h') + "…»"), std::string::npos) << message;
        EXPECT_NE(message.find("huge.lpd"), std::string::npos) << message;
    }
}

// A big file whose first line is no size is refused by that line at once:
// the rest is never read.
TEST_F(RegionFileTest, AFileWhoseFirstLineIsNoSizeIsRefusedWithoutReadingTheRest) {
    constexpr std::size_t kSize = 64u << 20;
    {
        std::ofstream zeros(Folder() / "zeros.lpd", std::ios::binary);
        const std::string block(1 << 20, '\0');
        for (std::size_t n = 0; n < kSize; n += block.size()) zeros.write(block.data(), block.size());
    }
    ASSERT_EQ(fs::file_size("zeros.lpd"), kSize);
    WriteFile("open.lpd", RegionFile(ShellGrid(3, 3, 3)));
    RegionProbe r;
    r.Load("open.lpd");
    const auto before = testsupport::BytesReadByThisProcess();
    try {
        r.Load("zeros.lpd");
        ADD_FAILURE() << "loaded";
    } catch (const platform::InputError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("не является файлом расчетной области"), std::string::npos) << message;
        EXPECT_NE(message.find("«" + std::string(100, '?') + "…»"), std::string::npos) << message;
    }
    if (const auto after = testsupport::BytesReadByThisProcess(); before && after) {
        EXPECT_LT(*after - *before, 1 << 20);
    }
    EXPECT_EQ(r.GetNx(), 3);
    EXPECT_TRUE(r.CanStep());
}

TEST_F(RegionFileTest, ABadValueLineNamesItsCellAndStopsTheLoad) {
    Grid g = ShellGrid(3, 3, 3);
    g(3, 2, 2) = 4;
    std::string text = RegionFile(g);
    // Values in grid order: the gas cell (2,2,2), then the inlet (3,2,2),
    // whose pressure line is replaced.
    const std::string pressure = platform::FormatFixed(101325 + 3 + 2 + 2, 15);
    text.replace(text.find(pressure), pressure.size(), "1O1332");
    WriteFile("bad.lpd", text);
    testsupport::MessageCapture messages;
    RegionProbe r;
    EXPECT_THROW(r.Load("bad.lpd"), platform::InputError);
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last(), "3 2 24");
    EXPECT_EQ(r.GetNx(), 0);
}
