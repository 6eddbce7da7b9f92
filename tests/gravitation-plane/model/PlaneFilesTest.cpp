// The plane program's files: a ready system saved line by line in the
// current layout and read back, the old layout, names in either encoding,
// the recording with frames of different body counts, damaged files that
// change nothing, and the 3-D program importing the same file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gravitation-plane/model/PlaneModel.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "tests/gravitation/model/ModelTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {
using namespace gravitationtest;
using plane::TPlaneRecording;
using plane::TPlaneSystem;

// Adds nothing to the temporary folder fixture. The name groups the tests that write files, while
// the last test, which only builds names, is a plain TEST.
class PlaneFilesTest : public testsupport::TempFolderTest {};

// Ends every line with CR LF, the last one too, so the result can stand for a whole file. An empty
// list gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) (s += l) += "\r\n";
    return s;
}

// Plain decimal without padding, the way the file holds colour channels, visible radii and counts.
std::string Byte(int v) { return std::to_string(v); }

TEST_F(PlaneFilesTest, AReadySystemIsSavedInTheCurrentLayoutAndReadsBackEqual) {
    TPlaneSystem s;
    ASSERT_TRUE(plane::ApplyPlanePreset(s, "SetOrbit_Krug"));
    Save(s, "krug.pld");
    // Asked from the model, not spelled out, because the preset sets no colour here that the test
    // could name. The last three expected lines are its red, green and blue.
    const TColor c = DefaultColor(1);
    // The whole file is compared, so order, line ends and encoding are all pinned. A star is x, y,
    // mass, radius, visible radius, name; a planet has vx and vy before its mass and three colour
    // lines after its name. Reals carry a leading blank, 14 decimals and a four-digit exponent, so
    // 300 becomes " 3.00000000000000E+0002", while integers are plain.
    EXPECT_EQ(ReadFile("krug.pld"), Lines({"Version",
                                           "1",
                                           "1",  // stationary bodies
                                           "1",  // moving bodies
                                           " 0.00000000000000E+0000",
                                           " 0.00000000000000E+0000",
                                           " 3.00000000000000E+0002",
                                           " 3.00000000000000E-0001",
                                           "7",
                                           "Звезда",
                                           " 6.00000000000000E+0002",
                                           " 0.00000000000000E+0000",
                                           " 0.00000000000000E+0000",
                                           " 3.15000000000000E-0001",
                                           " 1.00000000000000E+0001",
                                           " 1.00000000000000E-0001",
                                           "3",
                                           "планета",
                                           Byte(platform::RedOf(c)),
                                           Byte(platform::GreenOf(c)),
                                           Byte(platform::BlueOf(c))}));
    // Every ready system reads back body for body, colours included.
    for (const auto& p : plane::PlanePresets()) {
        SCOPED_TRACE(p.Name);
        TPlaneSystem a;
        plane::ApplyPlanePreset(a, p.Name);
        // A fresh system has its own starting colours. With no colour set here, a and b could
        // agree even if the load skipped the colour lines.
        a.SetColor(1, platform::RGBToColor(185, 0, 28));
        Save(a, "p.pld");
        TPlaneSystem b;
        Load(b, "p.pld");
        // Equal texts prove equality only to the 15 digits written. The loop below compares the
        // stored numbers themselves, which works because the presets' values survive that
        // rounding.
        EXPECT_EQ(PlaneBodyFileText(b), PlaneBodyFileText(a));
        for (int i = 1; i <= a.NumberMovePoints; ++i) {
            EXPECT_EQ(b.MovePoints[i], a.MovePoints[i]);
            EXPECT_EQ(b.MovePointsVel[i], a.MovePointsVel[i]);
            EXPECT_EQ(b.Colors[i], a.Colors[i]);
        }
    }
}

TEST_F(PlaneFilesTest, TheOldLayoutHasNoVersionAndNoColours) {
    TPlaneSystem s;
    // Set while the system has no second body. The old layout says nothing about colour, so the
    // load has to leave this slot's value alone.
    s.SetColor(2, platform::RGBToColor(1, 2, 3));
    // The first line is a number instead of the word Version, which is what tells the two layouts
    // apart. Plain decimals such as 0.5 are read as well as the exponent form that Save writes.
    WriteFile("old.pld", Lines({"1",    "2",                                                // s, n
                                "10",   "20", "300", "0.5",  "6", "звезда",                 // x y m r visR name
                                "100",  "0",  "0",   "0.2",  "4", "0.1",    "3", "первая",  // x y vx vy m r visR name
                                "-100", "0",  "0",   "-0.2", "5", "0.1",    "2", "вторая"}));
    Load(s, "old.pld");
    ASSERT_EQ(s.NumberStatPoints, 1);
    ASSERT_EQ(s.NumberMovePoints, 2);
    // The file has no z, so the third component has to come out as 0.
    EXPECT_EQ(s.StatPoints[1], (TBodyVector3{10, 20, 0}));
    EXPECT_EQ(s.StatPointsVisibleR[1], 6);
    EXPECT_EQ(s.MovePointsVel[2], (TBodyVector3{0, -0.2, 0}));
    EXPECT_EQ(s.MovePointsMass[2], 5);
    EXPECT_EQ(s.MovePointsNames[2], "вторая");
    EXPECT_EQ(s.Colors[2], platform::RGBToColor(1, 2, 3));  // the slot's colour stays
    // Written back, it is in the current layout.
    Save(s, "new.pld");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this header: layout 1, one stationary body, two moving ones.
    EXPECT_EQ(ReadFile("new.pld").rfind("Version\r\n1\r\n1\r\n2\r\n", 0), 0u);
}

TEST_F(PlaneFilesTest, NamesAreWrittenAsUtf8AndOldCodePageNamesAreRead) {
    // Ё is there on purpose: in code page 1251 it lies outside the unbroken run of the other
    // Russian letters, so a conversion by a fixed offset would lose it.
    const std::string star = "Звезда", planet = "планета Ё";
    // The entire text is converted, but digits, signs and line ends are the same bytes in both
    // encodings. Only the two names differ from a UTF-8 file.
    WriteFile("cp.pld",
              platform::Utf8ToCp1251(Lines({"Version", "1", "1",   "1",  "0",   "0", "300",  "1", "7", star, "600",
                                            "0",       "0", "0.3", "10", "0.1", "3", planet, "1", "2", "3"})));
    TPlaneSystem s;
    Load(s, "cp.pld");
    EXPECT_EQ(s.StatPointsNames[1], star);
    EXPECT_EQ(s.MovePointsNames[1], planet);
    Save(s, "utf.pld");
    const std::string text = ReadFile("utf.pld");
    // The line ends are part of the search, so the name must fill its line exactly, with no stray
    // bytes before or after it.
    EXPECT_NE(text.find("\r\n" + star + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n" + planet + "\r\n"), std::string::npos);
    // The recording's stationary names alike.
    WriteFile("cp.dpc", platform::Utf8ToCp1251(Lines({"1", "1", "0", "0", "300", "1", "7", star, "0"})));
    // The recording read here is a very small one: one frame, one star in six lines, and a frame
    // count of 0 moving bodies.
    TPlaneRecording r;
    r.LoadRecordData("cp.dpc");
    EXPECT_EQ(r.StatRecDataPointsNames[1], star);
    EXPECT_NE(r.RecordFileText().find("\r\n" + star + "\r\n"), std::string::npos);
}

TEST_F(PlaneFilesTest, DamagedSystemFilesNameFileAndLineAndChangeNothing) {
    std::vector<std::string> eleven = {"Version", "1", "11", "0"};
    for (int i = 0; i < 11; ++i)
        for (const char* l : {"0", "0", "1", "0", "1", "s"}) eleven.push_back(l);
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"eleven stationary bodies", Lines(eleven), "строка 3: " + TooManyStatPoints(10)},
        {"old layout, first line not a number", Lines({"звёзды", "0"}), "в строке 1"},
        {"moving mass zero", Lines({"0", "1", "1", "2", "0", "0", "0", "0.1", "3", "p"}),
         "строка 7: " + std::string(kMassNotPositive)},
        {"cut in a moving body", Lines({"Version", "1", "0", "1", "1", "2", "3"}), "обрывается после строки 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("bad.pld", c.text);
        // Declared before the system that will point to it, so it is destroyed after that system.
        RecordingObserver obs;
        TPlaneSystem s;
        plane::ApplyPlanePreset(s, "SetOrbit_TwoZvezd");
        // Attached only once the preset is in place, so that replaced counts what the load does
        // and nothing earlier.
        s.Observer = &obs;
        const std::string before = PlaneBodyFileText(s);
        try {
            Load(s, "bad.pld");
            // Records the failure without leaving the test, so the checks on the tables still run.
            // An exception of another type is not caught here and fails the test by itself.
            ADD_FAILURE() << "loaded";
        } catch (const platform::InputError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("bad.pld"), std::string::npos) << m;
            EXPECT_NE(m.find(c.message), std::string::npos) << m;
        }
        // The cut file has good counts and coordinates before it breaks off. A load that filled
        // the tables while reading would already have changed them by then.
        EXPECT_EQ(PlaneBodyFileText(s), before);
        EXPECT_EQ(obs.replaced, 0);
    }
}

// Two planets that merge during the recording under a stationary star.
TPlaneRecording MergingRun(TPlaneSystem& s) {
    // One thread, so the run does not depend on how the work is divided.
    s.Threads = 1;
    s.AddStatPlanet(Stat<TGravityPlane>(0, 0, 0, 300, 0.5, "Звезда"));
    s.AddMovePlanet(Move<TGravityPlane>(600, 0, 0, 0, 0.3, 0, 10, 1, "a"));
    // Starts 2.5 from "a" while the radii add up to 2, so the pair is still apart in the first
    // frame. Both move at the same velocity, and their attraction closes the gap of 0.5 during the
    // run.
    s.AddMovePlanet(Move<TGravityPlane>(600, 2.5, 0, 0, 0.3, 0, 5, 1, "b"));
    s.AddMovePlanet(Move<TGravityPlane>(-600, 0, 0, 0, -0.3, 0, 5, 1, "c"));
    TPlaneRecording r;
    // Taken before any step, so the first frame holds all three planets.
    EXPECT_FALSE(r.RecordCoordinatesStep(s));
    // Three more frames, 100 steps apart, make four with the one above.
    for (int k = 0; k < 3; ++k) {
        for (int n = 0; n < 100; ++n) s.CalculationStep(false);
        r.RecordCoordinatesStep(s);
    }
    return r;
}

TEST_F(PlaneFilesTest, RecordingsWithFramesOfDifferentBodyCountsRoundTrip) {
    TPlaneSystem s;
    const TPlaneRecording r = MergingRun(s);
    ASSERT_EQ(r.NumberRecordSteps(), 4);
    // These two checks guard the purpose of the test: without a merge between the first and last
    // frame, all frames would be alike and differing counts would go untested.
    ASSERT_EQ(r.Frames().front().NumberMovePlanets, 3);
    ASSERT_EQ(r.Frames().back().NumberMovePlanets, 2);
    EXPECT_TRUE(r.DataRecordLoadedOrWritten);
    r.SaveRecordData("run.dpc");
    const std::string text = ReadFile("run.dpc");
    // Counts, one stationary block of 6 lines, each frame its count and 6
    // lines a body.
    long long lines = 2 + 6;
    // Each frame states its own count because bodies vanish in merges: three bodies take 19 lines,
    // two take 13.
    for (const auto& f : r.Frames()) lines += 1 + 6 * f.NumberMovePlanets;
    // Counting line feeds also notices a missing end on the last line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), lines);
    EXPECT_EQ(
        text.rfind("4\r\n1\r\n 0.00000000000000E+0000\r\n 0.00000000000000E+0000\r\n 3.00000000000000E+0002\r\n", 0),
        0u);

    TPlaneRecording back;
    back.LoadRecordData("run.dpc");
    // Saving again what was read must give the same text, an exact check although the numbers
    // below are compared with a tolerance.
    EXPECT_EQ(back.RecordFileText(), text);
    ASSERT_EQ(back.NumberRecordSteps(), 4);
    for (int k = 0; k < 4; ++k) {
        const auto &a = r.Frames()[k], &b = back.Frames()[k];
        ASSERT_EQ(b.NumberMovePlanets, a.NumberMovePlanets);
        for (int i = 1; i <= a.NumberMovePlanets; ++i) {
            // The file keeps 15 significant digits.
            EXPECT_NEAR(b.MovePoints[i].x, a.MovePoints[i].x, 1e-14 * std::fabs(a.MovePoints[i].x));
            // The tolerance is relative. For a coordinate near 600 the last digit written is worth
            // 1e-12, so rounding costs up to 5e-13, well inside the 6e-12 allowed. A coordinate of
            // 0 must come back exactly.
            EXPECT_NEAR(b.MovePoints[i].y, a.MovePoints[i].y, 1e-14 * std::fabs(a.MovePoints[i].y));
            // Exact comparison is possible since the masses are small whole numbers, 10 and 5 and
            // their sum 15.
            EXPECT_EQ(b.MovePointsMass[i], a.MovePointsMass[i]);
            EXPECT_EQ(b.Colors[i], a.Colors[i]);
            EXPECT_EQ(b.MovePointsVisibleR[i], a.MovePointsVisibleR[i]);
        }
    }
    EXPECT_EQ(back.StatRecDataPointsNames[1], "Звезда");
    EXPECT_TRUE(back.DataRecordLoadedOrWritten);
}

TEST_F(PlaneFilesTest, DamagedRecordingsNameFileAndLineAndKeepTheRecordingHeld) {
    TPlaneSystem s;
    TPlaneRecording held = MergingRun(s);
    const std::string before = held.RecordFileText();
    std::vector<std::string> eleven = {"1", "11"};
    for (int i = 0; i < 11; ++i)
        for (const char* l : {"0", "0", "1", "0", "1", "s"}) eleven.push_back(l);
    eleven.push_back("0");
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"eleven stationary bodies", Lines(eleven), "строка 2: " + TooManyStatPoints(10)},
        {"last line missing", before.substr(0, before.rfind("\r\n", before.size() - 3) + 2), "обрывается"},
        {"colour not a number", Lines({"1", "0", "1", "0", "0", "1", "0", "3", "красный"}), "в строке 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("bad.dpc", c.text);
        // Each case loads into its own copy, so a case that does damage its recording cannot spoil
        // the next one.
        TPlaneRecording r = held;
        try {
            r.LoadRecordData("bad.dpc");
            ADD_FAILURE() << "loaded";
        } catch (const platform::InputError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("bad.dpc"), std::string::npos) << m;
            EXPECT_NE(m.find(c.message), std::string::npos) << m;
        }
        EXPECT_EQ(r.RecordFileText(), before);
        EXPECT_EQ(r.NumberRecordSteps(), 4);
    }
}

TEST_F(PlaneFilesTest, TheThreeDimensionalProgramImportsThePlaneFile) {
    for (const auto& p : plane::PlanePresets()) {
        SCOPED_TRACE(p.Name);
        TPlaneSystem flat;
        plane::ApplyPlanePreset(flat, p.Name);
        Save(flat, "p.pld");
        TSystem3D space;
        // An import that wrote only x and y into this slot would leave the old z and vz behind.
        space.AddMovePlanet(1, 2, 3, 4, 5, 6, 7, 0, 1, "z", true, 0);  // z and vz not zero before
        Load2D(space, "p.pld");
        ASSERT_EQ(space.NumberStatPoints, flat.NumberStatPoints);
        ASSERT_EQ(space.NumberMovePoints, flat.NumberMovePoints);
        for (int i = 1; i <= flat.NumberStatPoints; ++i) {
            // Whole vectors are compared, so z must be 0 here too, as it is in the plane.
            EXPECT_EQ(space.StatPoints[i], flat.StatPoints[i]);
            EXPECT_EQ(space.StatPointsMass[i], flat.StatPointsMass[i]);
            EXPECT_EQ(space.StatPointsNames[i], flat.StatPointsNames[i]);
        }
        for (int i = 1; i <= flat.NumberMovePoints; ++i) {
            EXPECT_EQ(space.MovePoints[i], flat.MovePoints[i]);
            EXPECT_EQ(space.MovePointsVel[i], flat.MovePointsVel[i]);
            EXPECT_EQ(space.MovePointsMass[i], flat.MovePointsMass[i]);
            EXPECT_EQ(space.Colors[i], flat.Colors[i]);
        }
    }
}

TEST(PlaneFileNames, ExtensionsAreAppendedOnlyWhenMissing) {
    // The extension is compared without regard to case and the user's spelling is kept. Only the
    // last extension counts, so a.pld.txt gets another one, and a bare "pld" without a dot is a
    // name, not an extension.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"система", "система.pld"},
        {"система.pld", "система.pld"},
        {"система.PLD", "система.PLD"},
        {"a.pld.txt", "a.pld.txt.pld"},
        {"pld", "pld.pld"},
    };
    for (const auto& [chosen, expected] : cases)
        EXPECT_EQ(plane::WithExtension(chosen, plane::kSystemExtension).string(), expected) << chosen;
    EXPECT_EQ(plane::WithExtension("run", plane::kRecordExtension).string(), "run.dpc");
    // The flag changes the title alone; the file name follows the dash in both forms.
    EXPECT_EQ(plane::SystemCaption("a.pld", false), "Quorvane  Гравитационный симулятор - a.pld");
    EXPECT_EQ(plane::SystemCaption("a.pld", true), "Program for gravity simulation - a.pld");
}

}  // namespace
