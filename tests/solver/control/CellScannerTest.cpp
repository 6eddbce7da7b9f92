// The cell scanner's lines: which lines each cell type fills, the units,
// the 10-character numbers under a decimal comma.
#include <gtest/gtest.h>

#include "platform/Numbers.h"
#include "solver/control/CellScanner.h"

namespace {

using solver::FillScanerLines;
using solver::TScannedCell;

// The decimal separator is set through free functions and so outlasts a single test. The fixture
// switches it to a comma, because the expected texts are written as "1,5", and puts the earlier
// character back so that tests run later see what they had.
class CellScannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = platform::DecimalSeparator();
        platform::SetDecimalSeparator(',');
    }
    void TearDown() override { platform::SetDecimalSeparator(previous_); }

    // Gives the same numbers to every type, so a difference between two results can only come from
    // the type. Speed is stored, not computed here, but agrees with the components: 1.5² + 2² + 0²
    // = 6.25, whose root is 2.5.
    static TScannedCell Cell(int type) {
        TScannedCell c;
        c.Inside = true;
        c.x = 3, c.y = 4, c.z = 5;
        c.TypeCell = type;
        c.U = 1.5, c.V = -2, c.W = 0, c.Speed = 2.5, c.T = 300, c.P = 101320, c.R = 1.25;
        return c;
    }

private:
    char previous_ = '.';
};

TEST_F(CellScannerTest, EachTypeFillsItsLinesAndNamesItself) {
    struct Case {
        int type;
        bool velocity, temperature, pressure, density;
        const char* pressureLine;
        const char* typeLine;
    } cases[] = {
        {0, true, true, true, true, "P=101320  Па", "TypeCell: Gas"},
        {1, false, false, false, false, "", "TypeCell: Wall"},
        {2, false, false, false, false, "", "TypeCell: Thermal wall"},
        {3, false, false, false, false, "", "TypeCell: None cell"},
        {4, true, true, true, true, "P=101320  Па", "TypeCell: Inlet"},
        {5, false, true, false, false, "", "TypeCell: Thermal wall"},
        {6, true, true, true, true, "P=101320  Па", "TypeCell: Outlet"},
        {7, true, true, true, true, "P=101320  Па", "TypeCell: Inlet/Outlet"},
        {8, false, false, true, false, "P=101320  Па", "TypeCell: Opening"},
        {9, false, false, true, false, "Cf=101320", "TypeCell: Porosity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Lines of an earlier cell must not survive.
        std::vector<std::string> lines(16, "old");
        // The two characters choose the units, '2' for K and '4' for Па.
        FillScanerLines(lines, Cell(c.type), '2', '4');
        // Stops the test here on a wrong size, since the checks below index up to 11.
        ASSERT_EQ(lines.size(), 16u);
        EXPECT_EQ(lines[0], "x=3");
        EXPECT_EQ(lines[1], "y=4");
        EXPECT_EQ(lines[2], "z=5");
        EXPECT_EQ(lines[3], c.velocity ? "U=1,5  м/с" : "");
        EXPECT_EQ(lines[4], c.velocity ? "V=-2  м/с" : "");
        EXPECT_EQ(lines[5], c.velocity ? "W=0  м/с" : "");
        EXPECT_EQ(lines[6], c.velocity ? "|v|=2,5  м/с" : "");
        EXPECT_EQ(lines[7], c.temperature ? "T=300  K" : "");
        // Compared as a whole text rather than by a flag, because type 9 puts the same number
        // under another label and without a unit.
        EXPECT_EQ(lines[8], c.pressureLine);
        EXPECT_EQ(lines[9], c.density ? "R=1,25  кг/м3" : "");
        EXPECT_EQ(lines[10], c.typeLine);
        EXPECT_EQ(lines[11], "old");  // lines past the type line are not the cell scanner's
    }
}

TEST_F(CellScannerTest, UnitsFollowThePicture) {
    struct Case {
        std::uint8_t t, p;
        const char* tLine;
        const char* pLine;
    } cases[] = {
        {'1', '4', "T=300  C", "P=101320  Па"},
        {'2', '5', "T=300  K", "P=101320  кгс/см2"},
        {'3', '6', "T=300  F", "P=101320  атм"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        FillScanerLines(lines, Cell(0), c.t, c.p);
        // The type line has index 10, so a vector that starts empty must end with 11 entries.
        ASSERT_EQ(lines.size(), 11u);  // grown to hold the type line
        EXPECT_EQ(lines[7], c.tLine);
        EXPECT_EQ(lines[8], c.pLine);
    }
}

TEST_F(CellScannerTest, OutsideTheSectionEmptiesTheIndexAndValueLines) {
    std::vector<std::string> lines(16);
    // Filled first, so that the empty lines checked below were really cleared and not just never
    // written.
    FillScanerLines(lines, Cell(0), '2', '4');
    TScannedCell outside;
    FillScanerLines(lines, outside, '2', '4');
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(lines[i], "") << i;
    EXPECT_EQ(lines[10], "TypeCell: Gas");
}

// Surplus digits are dropped, not rounded: 1.23456789e-7 gives "1,23456E-7", where rounding would
// end in 57. A minus sign takes one of the ten places, so the negative value keeps one digit less.
TEST_F(CellScannerTest, NumbersAreCutToTenCharactersKeepingTheirMagnitude) {
    struct Case {
        Extended value;
        const char* text;
    } cases[] = {
        {1.0 / 3.0, "0,33333333"},      {-123.456789012, "-123,45678"}, {101320, "101320"},
        {1.23456789e-7, "1,23456E-7"},  {-1.23456789e-7, "-1,2345E-7"}, {1e-7, "1E-7"},
        {123456789012.5, "1,23456E11"}, {-98765432109.0, "-9,8765E10"},  {1234567890.5, "1234567890"},
    };
    for (const Case& c : cases) {
        const std::string text = solver::ScanerNumber(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_LE(text.size(), 10u);
        // What is shown reads back within a relative 1e-3 of the value.
        std::string point = text;
        // std::stod expects a point here; with the comma left in, "0,33333333" would be read as 0.
        for (char& ch : point)
            if (ch == ',') ch = '.';
        EXPECT_NEAR(std::stod(point), c.value, std::abs(c.value) * 1e-3) << text;
    }
}

TEST(CellScannerIndices, TheSectionNumberStandsInTheCutAxis) {
    struct Case {
        int section;
        int x, y, z;
    } cases[] = {{8, 7, 2, 3}, {9, 2, 7, 3}, {10, 2, 3, 7}, {11, 0, 0, 0}};
    for (const Case& c : cases) {
        // Starting from -1 shows that an unknown section such as 11 writes zeros and does not
        // leave the arguments untouched.
        int x = -1, y = -1, z = -1;
        solver::ScannedIndices(c.section, 7, 2, 3, x, y, z);
        EXPECT_EQ(x, c.x) << c.section;
        EXPECT_EQ(y, c.y) << c.section;
        EXPECT_EQ(z, c.z) << c.section;
    }
}

}  // namespace
