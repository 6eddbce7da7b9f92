// Field and section files, view grids and the text exports.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "platform/Errors.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace regiontest;
namespace fs = std::filesystem;

namespace {
// A size mismatch alone gives this warning and the load goes on with result 1. A field too large
// for the region gets kSizeRefusal after it and result 2. kGeometry goes with result 3.
const char* const kSizeWarning = "Внимание: несоответствие размеров загружаемого поля";
const char* const kSizeRefusal = "Недопустимое несоответствие размеров загружаемого поля";
const char* const kGeometry = "Несоответствие геометрии расчетной области";

// Regions and field files are both built from a Grid, so a test can make a field that fits its
// region or differs from it in size or in a single cell.
class RegionFieldsTest : public testsupport::TempFolderTest {
protected:
    void Load(RegionProbe& r, const Grid& g) {
        // The name is fixed, so a second Load in one test replaces the file of the first.
        WriteFile("r.lpd", RegionFile(g));
        r.Load("r.lpd");
    }
    // A field file of a grid whose gas cells carry the given value lines.
    std::string FieldFile(const Grid& g, const std::vector<bool>& flags,
                          const std::function<std::vector<Extended>(int, int, int)>& values) {
        Lines l;
        // Sizes come first, then the cell types as runs of a count and a type, the same runs as in
        // a calculation file.
        l.Int(g.nx).Int(g.ny).Int(g.nz).Append(Runs(g));
        // The first four flags stand for temperature, velocity, pressure and density, in that
        // order. The values callback must return numbers that match the flags set, three of them
        // for velocity.
        for (const bool f : flags) l.Int(f ? 1 : 0);
        for (int i = 1; i <= g.nx; ++i)
            for (int j = 1; j <= g.ny; ++j)
                for (int k = 1; k <= g.nz; ++k)
                    if (g(i, j, k) == 0)
                        for (const Extended v : values(i, j, k)) l.Fixed(v);
        return l.Text();
    }
    // Capture starts with the fixture, so it also holds what loading the region reports. Tests
    // that count messages clear it after Load.
    testsupport::MessageCapture messages;
};

// E is the total energy of a unit of mass, so the kinetic part is taken off before dividing by cv.
// This holds for a calculation region only; in a view E is already the temperature.
Extended Temperature(const solver::Cell& c, Extended cv) {
    return (c.E - (c.U * c.U + c.V * c.V + c.W * c.W) / 2) / cv;
}
}  // namespace

TEST_F(RegionFieldsTest, FieldFileLayout) {
    Grid g(1, 1, 3, 1);
    g(1, 1, 2) = 0;
    RegionProbe r;
    Load(r, g);
    r.At(1, 1, 2).U = 1.5;
    r.At(1, 1, 2).V = 0;
    r.At(1, 1, 2).W = -2;
    r.At(1, 1, 2).E = 250000;
    r.SaveField("f.fld", true, true, false, false, false);
    // 1.5² + (-2)² is 6.25, half of it 3.125, so T is 249996.875 / 709.1067, about 352.55.
    const Extended T = (250000 - (1.5 * 1.5 + 4) / 2) / 709.1067;
    // After the sizes 1, 1, 3 come three runs of one cell (types 1, 0, 1) and the five flags. The
    // temperature flag stands before the velocity flag, yet the velocity values are written before
    // the temperature. The walls have no value lines.
    EXPECT_EQ(ReadFile("f.fld"), Lines()
                                     .Int(1)
                                     .Int(1)
                                     .Int(3)
                                     .Int(1)
                                     .Int(1)
                                     .Int(1)
                                     .Int(0)
                                     .Int(1)
                                     .Int(1)
                                     .Int(1)
                                     .Int(1)
                                     .Int(0)
                                     .Int(0)
                                     .Int(0)
                                     .Fixed(1.5)
                                     .Fixed(0)
                                     .Fixed(-2)
                                     .Fixed(T)
                                     .Text());
}

TEST_F(RegionFieldsTest, AFieldOfTheSameRegionLoadsBackWithoutAMessage) {
    RegionProbe r;
    Load(r, ShellGrid(4, 4, 4));
    messages.Clear();
    const solver::Cell before = r.At(3, 2, 3);
    r.SaveField("f.fld", true, true, true, true, false);
    // The cells are blanked so that the values checked below can only have come from the file.
    for (const auto p : r.SimpleCells) r.Cells[static_cast<std::size_t>(p)] = solver::Cell{};
    EXPECT_EQ(r.LoadField("f.fld", 0, 0, 0), 1);
    EXPECT_EQ(messages.Count(), 0u);
    const solver::Cell& after = r.At(3, 2, 3);
    EXPECT_EQ(after.U, before.U);
    EXPECT_EQ(after.W, before.W);
    EXPECT_EQ(after.P, before.P);
    EXPECT_EQ(after.R, before.R);
    // The file holds temperature, not energy. E goes through a division by cv, 15 decimals and a
    // multiplication back, so it is compared with a tolerance, while the other values return
    // exactly.
    EXPECT_NEAR(static_cast<double>(after.E), static_cast<double>(before.E), 1e-9);

    // Only the temperature: the velocity stays, the energy follows it.
    r.SaveField("t.fld", true, false, false, false, false);
    const Extended T = Temperature(r.At(3, 2, 3), r.cv);
    // The new velocity has a kinetic energy of (1 + 4 + 9) / 2 = 7, while E still belongs to the
    // old one. Loading T must therefore set E to cv · T + 7.
    r.At(3, 2, 3).U = 1;
    r.At(3, 2, 3).V = 2;
    r.At(3, 2, 3).W = 3;
    EXPECT_EQ(r.LoadField("t.fld", 0, 0, 0), 1);
    EXPECT_EQ(r.At(3, 2, 3).U, 1);
    EXPECT_NEAR(static_cast<double>(Temperature(r.At(3, 2, 3), r.cv)), static_cast<double>(T), 1e-12);
}

TEST_F(RegionFieldsTest, ASmallerFieldGoesToItsShiftAndSkipsWhatFallsOutside) {
    // Gas fills the region but its lowest layers; the field is 2 × 2 × 2
    // gas shifted by (3, 2, 3): only its cells (1, 1, 1) and (1, 2, 1)
    // fall inside, at (4, 3, 4) and (4, 4, 4).
    Grid g(4, 4, 4, 0);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            for (int k = 1; k <= 4; ++k)
                if (i == 1 || j == 1 || k == 1) g(i, j, k) = 1;
    RegionProbe r;
    Load(r, g);
    // Gas on the outer layer is reported when the region loads. Without this the count below would
    // include that message.
    messages.Clear();
    // Only pressure is stored, and each value spells its own cell: 1201 is cell (1, 2, 1). A value
    // that lands in the wrong place shows where it came from.
    WriteFile("small.fld", FieldFile(Grid(2, 2, 2, 0), {false, false, true, false, false}, [](int i, int j, int k) {
                  return std::vector<Extended>{1000.0 * i + 100 * j + k};
              }));
    const Extended untouched = r.At(3, 3, 3).P;
    EXPECT_EQ(r.LoadField("small.fld", 3, 2, 3), 1);
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last(), kSizeWarning);
    // The shift is added to the field's own indices: (1 + 3, 1 + 2, 1 + 3) is (4, 3, 4). Field
    // cells with i = 2 would land at i = 5, beyond the region.
    EXPECT_EQ(r.At(4, 3, 4).P, 1101);
    EXPECT_EQ(r.At(4, 4, 4).P, 1201);
    EXPECT_EQ(r.At(3, 3, 3).P, untouched);

    // Shifts at the integer limits put every cell outside, without wrapping
    // back into the region.
    for (const int shift : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // A field that misses the region entirely still counts as loaded. The pressures of the
        // first load must stay.
        EXPECT_EQ(r.LoadField("small.fld", shift, shift, shift), 1);
        EXPECT_EQ(r.At(4, 3, 4).P, 1101);
        EXPECT_EQ(r.At(3, 3, 3).P, untouched);
    }
}

TEST_F(RegionFieldsTest, RefusedFieldsChangeNothing) {
    RegionProbe r;
    Load(r, ShellGrid(4, 4, 4));
    messages.Clear();
    const Extended p = r.At(2, 2, 2).P;
    auto gasValue = [](int, int, int) { return std::vector<Extended>{7}; };
    const std::vector<bool> pressureOnly{false, false, true, false, false};

    // One layer more along X than the region has is enough for a refusal, even with no shift.
    WriteFile("large.fld", FieldFile(ShellGrid(5, 4, 4), pressureOnly, gasValue));
    EXPECT_EQ(r.LoadField("large.fld", 0, 0, 0), 2);
    ASSERT_EQ(messages.Count(), 2u);
    EXPECT_EQ(messages.All()[0].text, kSizeWarning);
    EXPECT_EQ(messages.All()[1].text, kSizeRefusal);

    messages.Clear();
    Grid other = ShellGrid(4, 4, 4);
    // The sizes agree and one gas cell has become a wall, so the types alone decide and no size
    // message appears.
    other(2, 2, 2) = 1;
    WriteFile("geometry.fld", FieldFile(other, pressureOnly, gasValue));
    EXPECT_EQ(r.LoadField("geometry.fld", 0, 0, 0), 3);
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last(), kGeometry);

    std::string damaged = FieldFile(ShellGrid(4, 4, 4), pressureOnly, gasValue);
    // The pattern is 17 characters: a digit, the point and 15 decimals. rfind takes the last of
    // the eight gas values, so seven good ones come before it. A loader that stored values while
    // reading would already have changed cell (2, 2, 2), the first in the file.
    damaged.replace(damaged.rfind("7.000000000000000"), 17, "seven");
    WriteFile("damaged.fld", damaged);
    EXPECT_THROW(r.LoadField("damaged.fld", 0, 0, 0), platform::InputError);
    // Cut just before the bad word, the file ends after its seventh value.
    WriteFile("short.fld", damaged.substr(0, damaged.find("seven")));
    EXPECT_THROW(r.LoadField("short.fld", 0, 0, 0), platform::InputError);
    EXPECT_EQ(r.At(2, 2, 2).P, p);

    // Finite numbers whose energy is not: a speed whose square overflows, a
    // temperature that overflows once multiplied by cv. No save could write
    // the region's temperatures.
    const Extended E = r.At(2, 2, 2).E;
    // 1e200 squared is 1e400 and 1e307 times 709.1067 is about 7e309, both past the largest
    // double, about 1.8e308. Each number is finite by itself, so a check of the line as read would
    // let it through.
    const std::pair<std::vector<bool>, std::vector<Extended>> overflowing[] = {
        {{false, true, false, false, false}, {1e200, 0, 0}},
        {{true, false, false, false, false}, {1e307}},
    };
    for (const auto& [flags, values] : overflowing) {
        WriteFile("overflow.fld", FieldFile(ShellGrid(4, 4, 4), flags, [&](int, int, int) { return values; }));
        try {
            r.LoadField("overflow.fld", 0, 0, 0);
            ADD_FAILURE() << "loaded";
        } catch (const platform::InputError& e) {
            EXPECT_NE(std::string(e.what()).find("не является конечным числом"), std::string::npos) << e.what();
        }
        EXPECT_EQ(r.At(2, 2, 2).E, E);
        EXPECT_EQ(r.At(2, 2, 2).U, 1);
    }
}

// Big files whose first line is no number are refused by that line, the
// rest unread, and leave the region as it was.
TEST_F(RegionFieldsTest, AFileWhoseFirstLineIsNoNumberIsRefusedWithoutReadingTheRest) {
    constexpr std::size_t kSize = 16u << 20;
    {
        std::ofstream zeros(Folder() / "zeros", std::ios::binary);
        const std::string block(1 << 20, '\0');
        for (std::size_t n = 0; n < kSize; n += block.size()) zeros.write(block.data(), block.size());
    }
    RegionProbe r;
    Load(r, ShellGrid(4, 4, 4));
    const Extended p = r.At(2, 2, 2).P;
    solver::DrawFlags flags;
    const std::vector<std::pair<const char*, std::function<void()>>> readers = {
        {"field", [&] { r.LoadField("zeros", 0, 0, 0); }},
        {"field for view", [&] { r.LoadFieldForView("zeros", flags); }},
        {"section", [&] { r.LoadSection("zeros", flags); }},
    };
    for (const auto& [name, load] : readers) {
        SCOPED_TRACE(name);
        // The count may be unavailable, and then the comparison below is skipped. The other checks
        // still run.
        const auto before = testsupport::BytesReadByThisProcess();
        try {
            load();
            ADD_FAILURE() << "loaded";
        } catch (const platform::InputError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("в строке 1 файла «zeros»"), std::string::npos) << message;
            // The message must not carry the whole line, which here is the whole file.
            EXPECT_LT(message.size(), 300u);
        }
        if (const auto after = testsupport::BytesReadByThisProcess(); before && after) {
            // At most a sixteenth of the file may be read, which leaves room for buffered reading.
            EXPECT_LT(*after - *before, 1 << 20);
        }
        EXPECT_EQ(r.At(2, 2, 2).P, p);
        // A region turned into a view cannot step, so this also shows that the refusal came before
        // the two view loaders changed anything.
        EXPECT_TRUE(r.CanStep());
    }
    // A first line with a number is read on as before.
    WriteFile("bad.scn", "12 tail\r\n1\r\n");
    EXPECT_THROW(r.LoadSection("bad.scn", flags), platform::InputError);
}

TEST_F(RegionFieldsTest, ZSectionCutToARectangle) {
    RegionProbe r;
    Load(r, ShellGrid(4, 4, 4));
    // The rectangle is state of the region, not an argument of SaveSection, and it stays in force
    // for the later saves in this test.
    r.SaveRectangleSection = true;
    r.SaveX1 = 1;
    r.SaveX2 = 3;
    r.SaveY1 = 2;
    r.SaveY2 = 3;
    r.SaveSection("z.scn", 10, 2, false, false, true, false, false);
    Lines expected;
    // Kind and section number come first, then the size of the cut: X from 1 to 3 gives 3 cells, Y
    // from 2 to 3 gives 2.
    expected.Int(10).Int(2).Int(3).Int(2);
    // Types are listed cell by cell with Y running fastest, not as runs: (1, 2) and (1, 3) are
    // wall, the other four are gas.
    expected.Int(1).Int(1).Int(0).Int(0).Int(0).Int(0);
    // Only four flags are written. The fifth argument of SaveSection has no line here, unlike the
    // fifth flag of a field file.
    expected.Int(0).Int(0).Int(1).Int(0);
    for (const auto& [i, j] : {std::pair{2, 2}, {2, 3}, {3, 2}, {3, 3}}) expected.Fixed(r.At(i, j, 2).P);
    EXPECT_EQ(ReadFile("z.scn"), expected.Text());

    // A section outside the grid, or a rectangle outside it, writes nothing.
    EXPECT_THROW(r.SaveSection("x.scn", 8, 5, true, true, true, true, false), platform::RuntimeError);
    r.SaveX2 = 5;
    EXPECT_THROW(r.SaveSection("x.scn", 10, 2, true, true, true, true, false), platform::RuntimeError);
    // The arguments are checked before the file is opened, so a refused save leaves no empty file
    // behind.
    EXPECT_FALSE(fs::exists("x.scn"));
    // An unknown kind holds only its two header lines.
    r.SaveSection("u.scn", 11, 3, true, true, true, true, false);
    EXPECT_EQ(ReadFile("u.scn"), "11\r\n3\r\n");
}

TEST_F(RegionFieldsTest, SectionsAndFieldsOpenAsViewGrids) {
    RegionProbe r;
    Grid g = ShellGrid(4, 4, 4);
    // The inlet lies in the shell on the plane Y = 2, so it appears in both the section and the
    // field saved below.
    g(1, 2, 2) = 4;
    Load(r, g);
    r.SaveSection("y.scn", 9, 2, true, true, true, true, false);

    RegionProbe view;
    solver::DrawFlags flags;
    view.LoadSection("y.scn", flags);
    EXPECT_EQ(view.GetNx(), 4);
    // The cut is one cell thick along Y, so cell (i, 2, k) of the region is (i, 1, k) in the view.
    EXPECT_EQ(view.GetNy(), 1);
    EXPECT_EQ(view.GetNz(), 4);
    EXPECT_EQ(view.SectionRegime_TypeSection, 9);
    EXPECT_EQ(view.SectionRegime_SectionNum, 2);
    EXPECT_TRUE(flags.Vel && flags.Temp && flags.Press && flags.Dens && flags.Abs && flags.Proect);
    for (int i = 1; i <= 4; ++i)
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(view.TypeAt(i, 1, k), r.TypeAt(i, 2, k));
    EXPECT_EQ(view.At(3, 1, 2).U, r.At(3, 2, 2).U);
    EXPECT_NEAR(static_cast<double>(view.At(3, 1, 2).E), static_cast<double>(Temperature(r.At(3, 2, 2), r.cv)),
                1e-12);                        // a view keeps the temperature itself
    EXPECT_EQ(view.CellAt(1, 1, 2), nullptr);  // the inlet has no record in a view
    EXPECT_FALSE(view.CanStep());

    r.SaveField("f.fld", true, false, true, false, false);
    RegionProbe fieldView;
    // The flags object still has everything set by the section. The load must also clear what the
    // field file lacks, which the EXPECT_FALSE below relies on.
    fieldView.LoadFieldForView("f.fld", flags);
    EXPECT_TRUE(flags.Temp && flags.Press);
    EXPECT_FALSE(flags.Vel || flags.Dens || flags.Abs || flags.Proect);
    EXPECT_EQ(fieldView.GetNz(), 4);
    EXPECT_EQ(fieldView.TypeAt(1, 2, 2), 4);
    EXPECT_EQ(fieldView.At(2, 3, 2).P, r.At(2, 3, 2).P);
    // A quantity the file does not hold reads as zero in the view.
    EXPECT_EQ(fieldView.At(2, 3, 2).U, 0);
    // The inside of the 4 × 4 × 4 shell is 2 × 2 × 2 gas cells. The inlet is not counted.
    EXPECT_EQ(fieldView.SimpleCells.size(), 8u);

    // A damaged section leaves the view as it was.
    WriteFile("bad.scn", "12\r\n1\r\n");
    EXPECT_THROW(fieldView.LoadSection("bad.scn", flags), platform::InputError);
    EXPECT_EQ(fieldView.GetNz(), 4);
}

TEST_F(RegionFieldsTest, TextExports) {
    Grid column(1, 1, 5, 0);
    RegionProbe r;
    Load(r, column);
    r.SaveGeometryParallel("DevisionRegion.txt");
    // The sizes are followed by a single run, five cells of type 0.
    EXPECT_EQ(ReadFile("DevisionRegion.txt"), "1\r\n1\r\n5\r\n5\r\n0\r\n");
    r.SaveSimple();
    EXPECT_EQ(ReadFile("DataSimple.txt"), Lines()
                                              .Sci(r.At(1, 1, 1).U)
                                              .Sci(r.At(1, 1, 2).U)
                                              .Sci(r.At(1, 1, 3).U)
                                              .Sci(r.At(1, 1, 4).U)
                                              .Sci(r.At(1, 1, 5).U)
                                              .Text());
    r.SaveSimplePole("pole.txt");
    size_t lines = 0;
    for (const char c : ReadFile("pole.txt")) lines += c == '\n';
    // Thirty lines for five gas cells come to six per cell.
    EXPECT_EQ(lines, 30u);

    Grid g(1, 1, 3, 1);
    // The gas cell lies between walls of two types, 1 and 2, neither of which has values in the
    // export.
    g(1, 1, 2) = 0;
    g(1, 1, 3) = 2;
    RegionProbe small;
    Load(small, g);
    small.SaveToText("export.txt");
    const solver::Cell& c = small.At(1, 1, 2);
    Lines expected;
    // Each cell's type is written on its own, with a gas cell's six values straight after it,
    // before the next type. E is exported as stored, not as a temperature.
    expected.Int(1).Int(1).Int(3).Int(1).Int(0);
    for (const Extended v : {c.U, c.V, c.W, c.E, c.P, c.R}) expected.Fixed(v);
    // After the last type comes the grid step, once, since loading makes all three steps equal,
    // then the time step and the time.
    expected.Int(2).Sci(0.001).Sci(1e-6).Sci(0.25).Sci(10).Sci(0.5);
    const std::string text = ReadFile("export.txt");
    // Only the head is compared exactly. The two sections after it are just looked up by name.
    EXPECT_EQ(text.substr(0, expected.Text().size()), expected.Text());
    EXPECT_NE(text.find("StatisticInfo"), std::string::npos);
    EXPECT_NE(text.find("UstanovlInfo"), std::string::npos);
}
