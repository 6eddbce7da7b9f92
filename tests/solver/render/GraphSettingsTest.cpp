// The ten visualisation settings files: line layouts, reading rules, the
// per-unit slots and the default files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "solver/render/GraphSettings.h"
#include "tests/support/TestSupport.h"

namespace solver {
namespace {

// Checks how a TDrawSettings record becomes the text of a settings file and back. Most tests set
// fields, call SettingsFileText, cut the result with Lines and compare single lines by zero-based
// index; the reading tests feed text to ReadSettingsText and look at the fields. The folder tests
// repeat this on disk, where the default files must exist before ReadSettingsFile can succeed. The
// unit tests at the end move scales between the live fields and the slots kept per unit, and match
// draw types to files.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        // Without this break the loop would never end on an unterminated tail: npos + 2 wraps
        // round to 1, and the search would start again near the beginning.
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // A closing CR LF adds no empty element, because start then equals the text size: "a\r\nb\r\n"
    // gives two lines.
    return lines;
}

// Gives line n of a file a value of its own, so that a line written from the
// wrong field shows.
void FillDistinct(TSettingsFile file, TDrawSettings& s) {
    // Counts from 1, as the lines of a file do, and goes on across all types, so the value shows
    // which line it was meant for.
    int n = 0;
    for (const TLineRef& line : SettingsLines(file, s)) {
        ++n;
        // The field pointer carries no type of its own; line.type alone tells what it points to,
        // so each cast must match its enumerator.
        switch (line.type) {
            case TLineRef::Type::Int:
                *static_cast<int*>(line.field) = n * 7 - 100;
                break;
            // The longest file has 99 lines, so the narrowing to one byte loses nothing.
            case TLineRef::Type::Byte:
                *static_cast<std::uint8_t*>(line.field) = static_cast<std::uint8_t>(n);
                break;
            case TLineRef::Type::Color:
                *static_cast<platform::TColor*>(line.field) = 0x010203u * static_cast<unsigned>(n);
                break;
            case TLineRef::Type::Real:
                *static_cast<Extended*>(line.field) = n + 0.25 - (n % 3 == 0 ? 1000 : 0);
                break;
            // Only two values exist here, so switches cannot be told apart by value; they just
            // alternate with the line number.
            case TLineRef::Type::Bool:
                *static_cast<bool*>(line.field) = n % 2 == 1;
                break;
        }
    }
}

// Ties each file to its name and line count. A line added to a layout must be entered here too.
TEST(GraphSettingsFiles, LineCounts) {
    const struct {
        TSettingsFile file;
        std::size_t lines;
        const char* name;
    } cases[] = {
        {TSettingsFile::VectorParameters, 40, "VectorParameters.txt"},
        {TSettingsFile::AddVectorParameters, 40, "AddVectorParameters.txt"},
        {TSettingsFile::ScalTemperature, 20, "ScalTemperature.txt"},
        {TSettingsFile::ScalPressure, 20, "ScalPressure.txt"},
        {TSettingsFile::ScalPlotnost, 14, "ScalPlotnost.txt"},
        {TSettingsFile::ScalAbsolute, 14, "ScalAbsolute.txt"},
        {TSettingsFile::ScalProection, 14, "ScalProection.txt"},
        {TSettingsFile::ScalComponent, 14, "ScalComponent.txt"},
        {TSettingsFile::AdditionalPole, 99, "AdditionalPole.txt"},
        {TSettingsFile::DifferentScales, 36, "DifferentScales.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsLineCount(c.file), c.lines) << c.name;
        EXPECT_STREQ(SettingsFileName(c.file), c.name);
        // The declared count and the lines really written are checked separately, so the two
        // cannot drift apart.
        EXPECT_EQ(Lines(SettingsFileText(c.file, TDrawSettings{})).size(), c.lines) << c.name;
    }
}

// Compares texts, not records, since a file holds only part of the fields. A line read into the
// wrong field changes the second text. An order that is wrong in writing and reading alike passes
// here and is caught by the layout tests below.
TEST(GraphSettingsFiles, EveryFileRoundTripsLineForLine) {
    for (TSettingsFile file : kAllSettingsFiles) {
        TDrawSettings written;
        FillDistinct(file, written);
        const std::string text = SettingsFileText(file, written);
        TDrawSettings read;
        ReadSettingsText(file, text, read, "test");
        EXPECT_EQ(SettingsFileText(file, read), text) << SettingsFileName(file);
        // Every line holds a value of its own: no field is written twice.
        const std::vector<std::string> lines = Lines(text);
        for (std::size_t a = 0; a < lines.size(); ++a) {
            // Switches can only write 0 or 1 and so repeat by nature. Testing lines[a] is enough:
            // a later "0" or "1" never equals a line that is neither.
            if (lines[a] == "0" || lines[a] == "1") continue;
            for (std::size_t b = a + 1; b < lines.size(); ++b)
                EXPECT_NE(lines[a], lines[b]) << SettingsFileName(file) << " lines " << a + 1 << ", " << b + 1;
        }
    }
}

// Indexes are zero-based, one less than the line in the file. Min and max pairs of the 13 colour
// variables fill indexes 13 to 38: Velosity is first at 13, Abs_Z last at 13 + 2 * 12 = 37.
TEST(GraphSettingsFiles, VectorFileLayout) {
    TDrawSettings s;
    s.Vector.Frequency = 3;
    s.Vector.Scale = 1;
    s.Vector.MinValue = -2.5;
    s.Vector.Tol = 2;
    s.Vector.Color = 0x00FF8040;
    s.Vector.VariableColor = Temperature;
    s.Vector.Variable[Velosity] = {0, 12};
    s.Vector.Variable[Abs_Z] = {1, 7};
    s.Vector.TypePalitra = 66;
    s.AddVector.Frequency = 9;
    const std::vector<std::string> lines = Lines(SettingsFileText(TSettingsFile::VectorParameters, s));
    EXPECT_EQ(lines[0], "3");
    // Reals have 14 decimals and a signed four-digit exponent; a space stands where a negative
    // number has its minus.
    EXPECT_EQ(lines[1], " 1.00000000000000E+0000");
    EXPECT_EQ(lines[2], "-2.50000000000000E+0000");
    EXPECT_EQ(lines[6], "2");
    // Colours are written as decimal numbers, not in hexadecimal.
    EXPECT_EQ(lines[11], "16744512");  // $00FF8040
    EXPECT_EQ(lines[12], "2");
    EXPECT_EQ(lines[13], " 0.00000000000000E+0000");
    EXPECT_EQ(lines[14], " 1.20000000000000E+0001");
    EXPECT_EQ(lines[37], " 1.00000000000000E+0000");
    EXPECT_EQ(lines[38], " 7.00000000000000E+0000");
    EXPECT_EQ(lines[39], "66");
    // The overlay set has its own file of the same layout.
    EXPECT_EQ(Lines(SettingsFileText(TSettingsFile::AddVectorParameters, s))[0], "9");
}

// One record feeds files of two layouts. The step and the level count differ, 0.5 and 12, so their
// changed order between the layouts is visible.
TEST(GraphSettingsFiles, ScalarFileLayouts) {
    TDrawSettings s;
    s.TypeOtrisovki = 13;
    s.TypeSetSteps = 1;
    s.NumberScale_Steps = 12;
    s.Scale_Step = 0.5;
    s.MinValue = 1;
    s.MaxValue = 7;
    s.Scale[Celciy] = {5, -10, 40};
    s.Scale[Farengeit] = {9, 14, 104};
    s.Scale[ATM] = {0.1, 0.5, 1.5};
    s.IndividualPalitra = true;
    s.IsolineColorMaxValue = 3;

    // Step first, then the level count, in the four plain files.
    const auto plain = Lines(SettingsFileText(TSettingsFile::ScalPlotnost, s));
    EXPECT_EQ(plain[0], "13");
    EXPECT_EQ(plain[2], " 5.00000000000000E-0001");
    EXPECT_EQ(plain[3], "12");
    EXPECT_EQ(plain[4], " 1.00000000000000E+0000");
    EXPECT_EQ(plain[5], " 7.00000000000000E+0000");
    // The palette flag follows the scale; in the files with units it comes only after the nine
    // scale lines, at index 12.
    EXPECT_EQ(plain[6], "1");
    EXPECT_EQ(plain[13], " 3.00000000000000E+0000");

    // Level count first, then a scale per unit.
    const auto temperature = Lines(SettingsFileText(TSettingsFile::ScalTemperature, s));
    EXPECT_EQ(temperature[2], "12");
    // Each unit takes three lines, step, minimum, maximum, so three units fill indexes 3 to 11.
    EXPECT_EQ(temperature[3], " 5.00000000000000E+0000");
    EXPECT_EQ(temperature[4], "-1.00000000000000E+0001");
    EXPECT_EQ(temperature[11], " 1.04000000000000E+0002");
    EXPECT_EQ(temperature[12], "1");
    const auto pressure = Lines(SettingsFileText(TSettingsFile::ScalPressure, s));
    // The atmosphere scale is the last of the three pressure units: 3 + 2 * 3 = 9 is its step and
    // 11 its maximum.
    EXPECT_EQ(pressure[9], " 1.00000000000000E-0001");
    EXPECT_EQ(pressure[11], " 1.50000000000000E+0000");
}

// Overlay temperature and pressure take step and range from the AddScale slot of each unit, while
// density and the components take their range from AddIsoline. AddScale goes into both files
// checked here.
TEST(GraphSettingsFiles, OverlayAndScalesLayouts) {
    TDrawSettings s;
    s.AdditionalPole = true;
    s.AddVector.Frequency = 4;
    s.AddScale[Celciy] = {25, -5, 50};
    s.AddScale[Kelvin] = {20, 260, 330};
    s.AddScale[PA] = {100, 9e4, 1.1e5};
    s.AdditionalAxisZ = true;
    s.AddAxisZStep = 0.75;
    s.AbsoluteAxis = true;
    s.AdditionalVectorColor = 3;
    s.AddIsoline[AddTemperature].IsolineTol = 2;
    s.AddIsoline[AddPlotnost].IsolinePalitra_MinValue = 0.25;
    s.AddIsoline[AddAxisZ].IsolinePalitra_MaxValue = 6;
    const auto pole = Lines(SettingsFileText(TSettingsFile::AdditionalPole, s));
    EXPECT_EQ(pole[0], "1");
    EXPECT_EQ(pole[2], "4");
    EXPECT_EQ(pole[6], " 2.50000000000000E+0001");   // line 7: overlay temperature step in C
    EXPECT_EQ(pole[7], " 2.00000000000000E+0001");   // line 8: in K
    EXPECT_EQ(pole[12], " 1.00000000000000E+0002");  // line 13: pressure step in Pa
    EXPECT_EQ(pole[27], "1");                        // line 28: component Z on
    EXPECT_EQ(pole[28], " 7.50000000000000E-0001");  // line 29: its step
    EXPECT_EQ(pole[29], "1");                        // line 30: AbsoluteAxis
    EXPECT_EQ(pole[30], "3");                        // line 31: AdditionalVectorColor
    EXPECT_EQ(pole[31], "2");                        // line 32: temperature isoline width
    EXPECT_EQ(pole[35], "-5.00000000000000E+0000");  // line 36: its range minimum in C
    EXPECT_EQ(pole[38], " 3.30000000000000E+0002");  // line 39: maximum in K
    EXPECT_EQ(pole[45], " 2.50000000000000E-0001");  // line 46: density range minimum
    EXPECT_EQ(pole[51], " 9.00000000000000E+0004");  // line 52: pressure range minimum in Pa
    EXPECT_EQ(pole[98], " 6.00000000000000E+0000");  // line 99: component Z range maximum

    // The overlay scales start at index 18 with three lines per unit. Pascal is the fourth unit,
    // so its maximum is at 18 + 3 * 3 + 2 = 29.
    const auto scales = Lines(SettingsFileText(TSettingsFile::DifferentScales, s));
    EXPECT_EQ(scales[18], " 2.50000000000000E+0001");  // line 19: AddTemperatureStepCelciy
    EXPECT_EQ(scales[19], "-5.00000000000000E+0000");  // line 20
    EXPECT_EQ(scales[22], " 2.60000000000000E+0002");  // line 23: minimum in K
    EXPECT_EQ(scales[29], " 1.10000000000000E+0005");  // line 30: maximum in Pa
}

TEST(GraphSettingsFiles, ReadingRules) {
    // Overlay switches: exactly 1 is on; 2 is off.
    TDrawSettings s;
    // Starts switched on, so the false below proves that the line "2" cleared it.
    s.AdditionalVector = true;
    ReadSettingsText(TSettingsFile::AdditionalPole, "1\r\n2\r\n", s, "t");
    EXPECT_TRUE(s.AdditionalPole);
    EXPECT_FALSE(s.AdditionalVector);
    // Past the end numbers read 0.
    EXPECT_EQ(s.AddVector.Frequency, 0);

    // The flag line of a scalar file: "1" sets, "0" clears, other text keeps.
    TDrawSettings q;
    // Starts true, so that the text "x" can be seen to keep it and the later "0" to clear it.
    q.IndividualPalitra = true;
    // Six lines up to the maximum; the flag is the seventh. They end in a bare LF, which the
    // reader must take as well as CR LF.
    const std::string head = "12\n1\n0.5\n10\n0\n1\n";
    ReadSettingsText(TSettingsFile::ScalAbsolute, head + "x\n63\n", q, "t");
    EXPECT_TRUE(q.IndividualPalitra);
    EXPECT_EQ(q.TypeScaleIndividualPalitra, 63);
    ReadSettingsText(TSettingsFile::ScalAbsolute, head + "0\n64\n", q, "t");
    EXPECT_FALSE(q.IndividualPalitra);
    EXPECT_EQ(q.Scale_Step, 0.5);
    EXPECT_EQ(q.NumberScale_Steps, 10);

    // A colour read back keeps its 32 bits, system colours included.
    TDrawSettings c;
    // With its top bit set the value is above 2147483647, the largest signed 32-bit number, so a
    // reader limited to that range would lose it.
    c.Vector.Color = 0x80000005u;
    TDrawSettings back;
    ReadSettingsText(TSettingsFile::VectorParameters, SettingsFileText(TSettingsFile::VectorParameters, c), back, "t");
    EXPECT_EQ(back.Vector.Color, 0x80000005u);

    // A malformed number raises the input error at its line; earlier lines stay read.
    TDrawSettings bad;
    // Written as try and catch because the message and the half-filled record are both examined,
    // which EXPECT_THROW alone would not allow.
    try {
        ReadSettingsText(TSettingsFile::VectorParameters, "5\r\n1.5\r\nabc\r\n", bad, "VectorParameters.txt");
        FAIL() << "no error";
    } catch (const platform::InputError& e) {
        EXPECT_NE(std::string(e.what()).find("строке 3"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("VectorParameters.txt"), std::string::npos);
    }
    // Reading is not all or nothing: fields are assigned line by line. A caller that must keep its
    // old settings on failure has to read into a spare record.
    EXPECT_EQ(bad.Vector.Frequency, 5);
    EXPECT_EQ(bad.Vector.Scale, 1.5);
}

// A scale or step no dialog lets be infinite is refused at its line.
TEST(GraphSettingsFiles, ANumberThatIsNotFiniteIsRefusedAtItsLine) {
    // The last text looks like an ordinary number, but its size is beyond the range of a double,
    // about 1.8E308.
    for (const char* bad : {"NAN", "INF", "-1E999"}) {
        TDrawSettings s;
        try {
            ReadSettingsText(TSettingsFile::ScalAbsolute, std::string("12\n1\n") + bad + "\n10\n", s, "Scal.txt");
            // ADD_FAILURE does not leave the test, so the remaining texts are still tried; FAIL
            // would return at the first.
            ADD_FAILURE() << bad;
        } catch (const platform::InputError& e) {
            EXPECT_NE(std::string(e.what()).find("строка 3: значение «число» не является конечным числом"),
                      std::string::npos)
                << e.what();
        }
    }
}

// Tests that touch the disk. ReadFile and WriteFile take paths relative to Folder().
class GraphSettingsFolder : public testsupport::TempFolderTest {};

// A missing file raises IOError, not the InputError of bad content, and the message must name the
// file.
TEST_F(GraphSettingsFolder, MissingFileIsAClearError) {
    TDrawSettings s;
    try {
        ReadSettingsFile(Folder() / "SolverParameters", TSettingsFile::DifferentScales, s);
        FAIL() << "no error";
    } catch (const platform::IOError& e) {
        EXPECT_NE(std::string(e.what()).find("DifferentScales.txt"), std::string::npos) << e.what();
    }
}

TEST_F(GraphSettingsFolder, DefaultFilesAreWrittenWhenMissingAndRead) {
    const auto folder = Folder() / "SolverParameters";
    // The result lists the files written, so ten means that none was there before.
    EXPECT_EQ(WriteDefaultSettingsFiles(folder).size(), 10u);
    for (TSettingsFile file : kAllSettingsFiles) {
        TDrawSettings s;
        ASSERT_NO_THROW(ReadSettingsFile(folder, file, s)) << SettingsFileName(file);
        // Defaults differ by file, hence the argument. Texts are compared because s holds only
        // what this one file stores.
        EXPECT_EQ(SettingsFileText(file, s), SettingsFileText(file, DefaultDrawSettings(file)));
    }
    TDrawSettings density;
    ReadSettingsFile(folder, TSettingsFile::ScalPlotnost, density);
    EXPECT_EQ(density.TypeOtrisovki, 12);
    // A default scale must have a real span and a positive step.
    EXPECT_LT(density.MinValue, density.MaxValue);
    EXPECT_GT(density.Scale_Step, 0);

    // A user's file stays; a missing one comes back; all of them on request.
    WriteFile("SolverParameters/ScalPlotnost.txt", "13\r\n");
    // One file is now cut to a single line and another is gone: only the second counts as missing,
    // since presence is tested, not content.
    std::filesystem::remove(folder / "VectorParameters.txt");
    const auto written = WriteDefaultSettingsFiles(folder);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], TSettingsFile::VectorParameters);
    EXPECT_EQ(ReadFile("SolverParameters/ScalPlotnost.txt"), "13\r\n");
    // The second argument forces writing and so discards the user's values.
    EXPECT_EQ(WriteDefaultSettingsFiles(folder, true).size(), 10u);
    EXPECT_NE(ReadFile("SolverParameters/ScalPlotnost.txt"), "13\r\n");
}

// Store copies the live scale into the slot of the shown unit and Take copies it back. The draw
// type decides which unit character counts: the first for temperature, the second for pressure.
TEST(GraphSettingsUnits, LiveScaleAndUnitSlots) {
    TDrawSettings s;
    s.Scale_Step = 5;
    s.MinValue = 10;
    s.MaxValue = 60;
    // Temperature shown in C: only the Celsius slot takes the scale.
    StoreLiveScale(s, 2, '1', '4');
    EXPECT_EQ(s.Scale[Celciy].MaxValue, 60);
    EXPECT_EQ(s.Scale[PA].MaxValue, 0);
    // Density's scale belongs to no unit slot.
    s.MaxValue = 99;
    // Draw type 4 is density; had it been stored by the temperature unit, the Celsius maximum
    // would now be 99 instead of 60.
    StoreLiveScale(s, 4, '1', '4');
    EXPECT_EQ(s.Scale[Celciy].MaxValue, 60);
    // Pressure in atm.
    s.Scale[ATM] = {0.1, 0.9, 1.2};
    // For draw type 3 the '6' selects atmospheres and the temperature unit '2' plays no part.
    TakeLiveScale(s, 3, '2', '6');
    EXPECT_EQ(s.MaxValue, 1.2);
    // An unknown unit changes nothing.
    TakeLiveScale(s, 2, '9', '6');
    EXPECT_EQ(s.MaxValue, 1.2);

    // The overlay calls take no draw type, as both quantities can be shown at once; '2' sends the
    // live temperature step and range to Kelvin.
    s.AddTemperatureStep = 7;
    s.AddIsoline[AddTemperature].IsolinePalitra_MinValue = 270;
    s.AddIsoline[AddTemperature].IsolinePalitra_MaxValue = 380;
    StoreLiveOverlayScales(s, '2', '5');
    EXPECT_EQ(s.AddScale[Kelvin].Step, 7);
    EXPECT_EQ(s.AddScale[Kelvin].MaxValue, 380);
    // Taking '3' afterwards replaces the live 7 and 380 by the Fahrenheit 9 and 100; the Kelvin
    // slot was filled before, so nothing is lost.
    s.AddScale[Farengeit] = {9, 32, 100};
    TakeLiveOverlayScales(s, '3', '5');
    EXPECT_EQ(s.AddTemperatureStep, 9);
    EXPECT_EQ(s.AddIsoline[AddTemperature].IsolinePalitra_MaxValue, 100);
}

// The result is empty for arrows (1) and the cell-type map (5), which have no scalar scale;
// callers must test it before use.
TEST(GraphSettingsUnits, FileOfDrawType) {
    EXPECT_EQ(ScalarSettingsFile(2), TSettingsFile::ScalTemperature);
    EXPECT_EQ(ScalarSettingsFile(3), TSettingsFile::ScalPressure);
    EXPECT_EQ(ScalarSettingsFile(4), TSettingsFile::ScalPlotnost);
    EXPECT_EQ(ScalarSettingsFile(6), TSettingsFile::ScalAbsolute);
    EXPECT_EQ(ScalarSettingsFile(7), TSettingsFile::ScalProection);
    EXPECT_EQ(ScalarSettingsFile(25), TSettingsFile::ScalComponent);
    EXPECT_FALSE(ScalarSettingsFile(1));
    EXPECT_FALSE(ScalarSettingsFile(5));
}

}  // namespace
}  // namespace solver
