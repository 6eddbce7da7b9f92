// Body files and recordings: the layout byte for byte, old layouts, the
// plane import, round trips, and damaged files that change nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "gravitation/model/BodyFile.h"
#include "gravitation/model/ChargeFile.h"
#include "gravitation/model/Recording.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "tests/gravitation/model/ModelTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {
using namespace gravitationtest;

// Names such as "a.pl3d" are relative, so the model's Save and Load and the ReadFile and WriteFile
// used here must resolve them to the same folder; the tests lean on this whenever one side writes
// and the other reads.
class BodyFileTest : public testsupport::TempFolderTest {};

// One stationary and two moving bodies whose saved text is kFixedFile, so a number changed here
// must be changed there too. The values mix signs, zeros and fractions, and the names are not
// ASCII.
TSystem3D FixedSystem() {
    TSystem3D s;
    s.AddStatPlanet(0, 200, -1.5, 300, 0.7, 7, "Звезда");
    // With true the body takes the colour of its slot and the last argument is ignored: slot 1 is
    // yellow, hence 255, 255, 0 in the file. The next body passes false and gets the 10, 20, 30 it
    // names.
    s.AddMovePlanet(600, 0, 0, 0, 0.315, 0, 10, 0.1, 3, "планета", true, 0);
    s.AddMovePlanet(-750, 0.25, 2, 0, -0.07, 0, 5, 0.1, 2, "планета 2", false, platform::RGBToColor(10, 20, 30));
    return s;
}

// Ends each line in CR LF, the last one included, as the writers do. The inner += returns s
// itself, so the line end lands right behind the text just added.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) (s += l) += "\r\n";
    return s;
}

// Four header lines: marker, version, one stationary body, two moving ones. The stationary body
// takes 7 lines (position, mass, radius, drawn radius, name), a moving one 13 (position, velocity,
// mass, radius, drawn radius, name, red, green, blue), so 4 + 7 + 2 * 13 = 37. The damaged-file
// test relies on these line numbers. A real fills 23 characters: sign or blank, 15 digits with a
// point, E, sign, four exponent digits.
const std::string kFixedFile = Lines({"Version",
                                      "1",
                                      "1",
                                      "2",
                                      " 0.00000000000000E+0000",
                                      " 2.00000000000000E+0002",
                                      "-1.50000000000000E+0000",
                                      " 3.00000000000000E+0002",
                                      " 7.00000000000000E-0001",
                                      "7",
                                      "Звезда",
                                      " 6.00000000000000E+0002",
                                      " 0.00000000000000E+0000",
                                      " 0.00000000000000E+0000",
                                      " 0.00000000000000E+0000",
                                      " 3.15000000000000E-0001",
                                      " 0.00000000000000E+0000",
                                      " 1.00000000000000E+0001",
                                      " 1.00000000000000E-0001",
                                      "3",
                                      "планета",
                                      "255",
                                      "255",
                                      "0",
                                      "-7.50000000000000E+0002",
                                      " 2.50000000000000E-0001",
                                      " 2.00000000000000E+0000",
                                      " 0.00000000000000E+0000",
                                      "-7.00000000000000E-0002",
                                      " 0.00000000000000E+0000",
                                      " 5.00000000000000E+0000",
                                      " 1.00000000000000E-0001",
                                      "2",
                                      "планета 2",
                                      "10",
                                      "20",
                                      "30"});

TEST_F(BodyFileTest, SaveWritesTheLayoutByteForByte) {
    Save(FixedSystem(), "a.pl3d");
    // Comparing the whole text also pins the CR LF ends, the blank in place of a plus sign and the
    // four-digit exponent.
    EXPECT_EQ(ReadFile("a.pl3d"), kFixedFile);
}

TEST_F(BodyFileTest, LoadReadsBothLayoutsAndRoundTrips) {
    WriteFile("a.pl3d", kFixedFile);
    RecordingObserver obs;
    TSystem3D s;
    s.Observer = &obs;
    // The time is not part of the file, so loading must leave this 5 alone.
    s.Time = 5;
    s.AddMovePlanet(0, 0, 0, 0, 0, 0, 1, 0, 1, "old", true, 0);
    // Number 1 exists again after the load, but as another body. A request judged only by whether
    // its number is in range would survive and plot the wrong one.
    s.GraphRequests.Velocities = {1};
    Load(s, "a.pl3d");
    EXPECT_TRUE(s.GraphRequests.Velocities.empty());  // the body it named is gone
    EXPECT_EQ(obs.replaced, 1);
    EXPECT_EQ(s.Time, 5);
    // Writing the loaded system back and comparing texts checks every field of the layout at once.
    EXPECT_EQ(BodyFileText(s), kFixedFile);
    EXPECT_EQ(s.StatPointsNames[1], "Звезда");
    EXPECT_EQ(s.Colors[2], platform::RGBToColor(10, 20, 30));

    // The old layout: no "Version" lines, no colours (the slots keep theirs).
    WriteFile("old.pl3d", Lines({"2",   "1", "1",  "2",  "3",  "4",  "0.5", "300", "s1", "-1", "-2", "-3", "4",
                                 "0.5", "9", "s2", "10", "20", "30", "1",   "2",   "3",  "7",  "0",  "4",  "m1"}));
    // Without the marker the first two lines are the counts themselves: 2 stationary bodies of 7
    // lines each, then 1 moving body of 10, its three colour lines absent, so 2 + 14 + 10 = 26
    // lines.
    Load(s, "old.pl3d");
    ASSERT_EQ(s.NumberStatPoints, 2);
    ASSERT_EQ(s.NumberMovePoints, 1);
    EXPECT_EQ(s.StatPoints[2], (TBodyVector3{-1, -2, -3}));
    // 300 is 256 + 44, so 44 is what remains.
    EXPECT_EQ(s.StatPointsVisibleR[1], 300 & 0xFF);  // the low byte of the drawn radius
    EXPECT_EQ(s.MovePointsVel[1], (TBodyVector3{1, 2, 3}));
    EXPECT_EQ(s.MovePointsMass[1], 7);
    EXPECT_EQ(s.MovePointsNames[1], "m1");
    // The first load put 255, 255, 0 into slot 1, which is also the slot's default, so the colour
    // matches although the old file names none.
    EXPECT_EQ(s.Colors[1], DefaultColor(1));

    // Reals that need all 15 digits come back as the file wrote them.
    TSystem3D r;
    // (A speed of 1e300 would be refused: its square is not a number.)
    r.AddMovePlanet(1.0 / 3, -2.0 / 7, 1e-300, 1e150, -0.1, 123456.789012345, 1.0 / 9, 0, 255, "", true, 0);
    Save(r, "r.pl3d");
    TSystem3D back;
    Load(back, "r.pl3d");
    // Texts are compared, not the numbers in memory: 15 digits may lose the last bits of a binary
    // value, but writing what was read must give the same digits again.
    EXPECT_EQ(BodyFileText(back), BodyFileText(r));
    // 1/3 is written as 3.33333333333333E-0001, about 3.3e-16 short of the value, which is why the
    // tolerance is 1e-15 and not zero.
    EXPECT_NEAR(back.MovePoints[1].x, 1.0 / 3, 1e-15);
}

TEST_F(BodyFileTest, ManyBodiesGrowTheTables) {
    TSystem3D s;
    // 150 bodies exceed the 100 a new system has room for, so both the adding here and the loading
    // below must enlarge the tables.
    for (int i = 0; i < 150; ++i) s.AddMovePlanet(i, 0, 0, 0, 0, 0, 1, 0, 1, "p", true, 0);
    Save(s, "big.pl3d");
    TSystem3D t;
    Load(t, "big.pl3d");
    EXPECT_EQ(t.NumberMovePoints, 150);
    EXPECT_EQ(t.NumberPlanets_Memory, 150);
    // Bodies are numbered from 1 and slot 0 stays unused, so the tables hold one entry more than
    // the capacity.
    EXPECT_EQ(t.MovePoints.size(), 151u);
    // The tables are exactly full after the load, so this single body has to grow them by one, to
    // 152 entries. Its slot lies past the colour table and therefore starts white.
    t.AddMovePlanet(0, 0, 0, 0, 0, 0, 1, 0, 1, "p", true, 0);
    EXPECT_EQ(t.MovePoints.size(), 152u);
    EXPECT_EQ(t.Colors[151], platform::clWhite);
}

TEST_F(BodyFileTest, PlaneFilesComeInAtZEqualZero) {
    TSystem3D s = FixedSystem();  // z and vz of the bodies before are not zero
    // Leaves z = 3 and vz = 6 in slot 1. An import that skipped the missing third coordinate
    // instead of writing 0 would let them show through.
    s.EditMovePlanet(1, 2, 3, 4, 5, 6, 7, 0, 1, "x", 1, true, 0);
    // The plane layout drops the z and vz lines: 6 lines for a stationary body, 11 for a moving
    // one, so 4 + 6 + 11 = 21 lines in all.
    const auto current = Lines({"Version", "1",   "1",   "1", "1",    "2", "30",   "0.5", "4", "star", "5",
                                "6",       "0.1", "0.2", "8", "0.25", "3", "plan", "1",   "2", "3"});
    WriteFile("p.pld", current);
    Load2D(s, "p.pld");
    ASSERT_EQ(s.NumberStatPoints, 1);
    ASSERT_EQ(s.NumberMovePoints, 1);
    // The star held z = -1.5 before the import.
    EXPECT_EQ(s.StatPoints[1], (TBodyVector3{1, 2, 0}));
    EXPECT_EQ(s.StatPointsMass[1], 30);
    EXPECT_EQ(s.MovePoints[1], (TBodyVector3{5, 6, 0}));
    EXPECT_EQ(s.MovePointsVel[1], (TBodyVector3{0.1, 0.2, 0}));
    EXPECT_EQ(s.MovePointsMass[1], 8);
    EXPECT_EQ(s.MovePointsVisibleR[1], 3);
    EXPECT_EQ(s.Colors[1], platform::RGBToColor(1, 2, 3));
    // No marker and no colours: no stationary bodies, then 2 moving ones of 8 lines each, so 2 +
    // 16 = 18 lines.
    const auto old =
        Lines({"0", "2", "1", "2", "0.1", "0.2", "8", "0.25", "3", "a", "5", "6", "7", "8", "9", "0", "1", "b"});
    WriteFile("old.pld", old);
    Load2D(s, "old.pld");
    ASSERT_EQ(s.NumberMovePoints, 2);
    EXPECT_EQ(s.MovePoints[2], (TBodyVector3{5, 6, 0}));
    EXPECT_EQ(s.MovePointsVel[2], (TBodyVector3{7, 8, 0}));
    EXPECT_EQ(s.MovePointsNames[2], "b");

    // The plane program's own system writes the current layout back.
    TPlaneSystem plane;
    Load(plane, "p.pld");
    Save(plane, "q.pld");
    // The same 21 lines come back in the same order, but each real now has the writer's form: the
    // "30" read as a mass is written as 3.00000000000000E+0001, while counts, drawn radius and
    // colours stay plain integers.
    EXPECT_EQ(ReadFile("q.pld"), Lines({"Version",
                                        "1",
                                        "1",
                                        "1",
                                        " 1.00000000000000E+0000",
                                        " 2.00000000000000E+0000",
                                        " 3.00000000000000E+0001",
                                        " 5.00000000000000E-0001",
                                        "4",
                                        "star",
                                        " 5.00000000000000E+0000",
                                        " 6.00000000000000E+0000",
                                        " 1.00000000000000E-0001",
                                        " 2.00000000000000E-0001",
                                        " 8.00000000000000E+0000",
                                        " 2.50000000000000E-0001",
                                        "3",
                                        "plan",
                                        "1",
                                        "2",
                                        "3"}));
}

TEST_F(BodyFileTest, DamagedFilesAreRefusedAndChangeNothing) {
    // One damaged text and a part of the message it must cause. Most messages name a line, so the
    // user can find the spot.
    struct Case {
        const char* what;
        std::string text;
        std::string message;  // words the message holds
    };
    const std::string cut = kFixedFile.substr(0, kFixedFile.find("планета 2"));
    std::string notNumber = kFixedFile;
    notNumber.replace(notNumber.find(" 1.00000000000000E+0001"), 23, "десять");
    std::string massZero = kFixedFile;
    massZero.replace(massZero.find(" 1.00000000000000E+0001"), 23, "0");
    std::string negativeRadius = kFixedFile;
    negativeRadius.replace(negativeRadius.find(" 7.00000000000000E-0001"), 23, "-0.7");
    const std::vector<Case> cases = {
        {"truncated in a name", cut, "обрывается после строки 33"},
        {"truncated in the header", "Version\r\n1\r\n", "обрывается после строки 2"},
        {"empty", "", "обрывается после строки 0"},
        {"not a number", notNumber, "в строке 18"},
        {"negative count", Lines({"Version", "1", "-1", "0"}), "строка 3"},
        {"version 0", Lines({"Version", "0", "0", "0"}), "строка 2"},
        {"a count the file cannot hold", Lines({"0", "2000000000"}), "строке 2"},
        {"moving mass 0", massZero, "строка 18: " + std::string(kMassNotPositive)},
        {"negative radius", negativeRadius, "строка 9: " + std::string(kRadiusNegative)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("bad.pl3d", c.text);
        RecordingObserver obs;
        // A fresh system for each case, so a change left by one case cannot hide or cause a
        // failure in the next.
        TSystem3D s = FixedSystem();
        s.Observer = &obs;
        const std::string before = BodyFileText(s);
        try {
            Load(s, "bad.pl3d");
            // Reached only if Load returned. An exception of another type passes the catch below
            // and fails the test as well.
            ADD_FAILURE() << "loaded";
        } catch (const platform::InputError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("bad.pl3d"), std::string::npos) << m;
            EXPECT_NE(m.find(c.message), std::string::npos) << m;
        }
        // Unchanged text shows that nothing was taken over from the lines read before the bad one;
        // the observer must not have been told of a replacement either.
        EXPECT_EQ(BodyFileText(s), before);
        EXPECT_EQ(obs.replaced, 0);
    }
    TSystem3D s;
    // A file that is not there is reported by another type than one with bad contents.
    EXPECT_THROW(Load(s, "missing.pl3d"), platform::IOError);
}

// Records three frames of a run: two moving bodies, one stationary.
TRecording ThreeFrames(TSystem3D& s) {
    TRecording rec;
    for (int k = 0; k < 3; ++k) {
        // Steps the caller's system, so afterwards s stands at the third frame and not where it
        // began.
        s.CalculationStep(false);
        const bool held = rec.RecordCoordinatesStep(s);
        // Of the three frames only the second returns true: k = 0 and k = 2 give false.
        EXPECT_EQ(held, k == 1);
    }
    return rec;
}

TEST_F(BodyFileTest, RecordingsRoundTripAndDamagedOnesAreRefused) {
    TSystem3D s = FixedSystem();
    TRecording rec = ThreeFrames(s);
    EXPECT_TRUE(rec.DataRecordLoadedOrWritten);
    rec.SaveRecordData("r.dpc3");
    const std::string text = ReadFile("r.dpc3");
    // 2 header lines, 7 for the stationary body, then for each of 3 frames one line and 7 for each
    // of its two moving bodies: 2 + 7 + 45 = 54. The sum holds only while no bodies merge during
    // the three steps.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 7 + 3 * (1 + 2 * 7));
    TRecording back;
    back.LoadRecordData("r.dpc3");
    EXPECT_EQ(back.NumberRecordSteps(), 3);
    EXPECT_TRUE(back.DataRecordLoadedOrWritten);
    EXPECT_EQ(back.RecordFileText(), text);
    EXPECT_EQ(back.StatRecDataPointsNames[1], "Звезда");
    // Frames are counted from 0 but bodies within a frame from 1, so this is the second body in
    // the third frame.
    EXPECT_EQ(back.Frames()[2].Colors[2], platform::RGBToColor(10, 20, 30));
    // After loading, the first frame is already the current one, without a replay being started.
    ASSERT_NE(back.Current(), nullptr);
    EXPECT_EQ(back.CurrentIndex(), 0);

    // Damaged: the recording held stays whole.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"truncated", text.substr(0, text.size() / 2)},
        {"negative frames", "-3\r\n0\r\n"},
        {"more frames than lines", "5\r\n0\r\n0\r\n"},
        {"not a number", "1\r\n0\r\nzwei\r\n"},
    };
    for (const auto& [what, bad] : damaged) {
        SCOPED_TRACE(what);
        WriteFile("bad.dpc3", bad);
        // Each case works on its own copy of the good recording, so the checks below compare
        // against three known frames.
        TRecording held = back;
        EXPECT_THROW(held.LoadRecordData("bad.dpc3"), platform::InputError);
        EXPECT_EQ(held.NumberRecordSteps(), 3);
        EXPECT_EQ(held.RecordFileText(), text);
    }
}

TEST_F(BodyFileTest, ReplayThinsFramesAndStopsAfterTheLast) {
    TSystem3D s = FixedSystem();
    TRecording rec;
    for (int k = 0; k < 10; ++k) {
        // Puts body 1 at x = k before recording, so a frame can later be recognised by the x it
        // holds.
        s.EditMovePlanet(k, 0, 0, 0, 0, 0, 1, 0, 1, "p", 1, true, 0);
        rec.RecordCoordinatesStep(s);
    }
    rec.SetReplayParameters(0, 3, true);
    // The 0 frames a second asked for are raised to 1. The interval is 1000 ms divided by that
    // rate, so 1000 here and 1000 / 25 = 40 further down.
    EXPECT_EQ(rec.NumberSecondKadrs, 1);
    EXPECT_EQ(rec.TimerInterval(), 1000);
    rec.StartReplay();
    std::vector<int> drawn;
    int ticks = 0;
    // The limit of 20 ticks ends the loop should the replay fail to stop by itself.
    while (rec.DataRecordAction && ticks < 20) {
        ++ticks;
        // A null result means the tick passed a frame without drawing it. Adding 1 turns x = k
        // into the frame's number counted from 1.
        if (const auto* f = rec.RecordDataRun()) drawn.push_back(static_cast<int>(f->MovePoints[1].x) + 1);
    }
    // Thinning by 3 skips drawing, not time: ten frames still take ten ticks, and frames 3, 6 and
    // 9 are drawn. Frame 10 is passed undrawn and ends the replay.
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(drawn, (std::vector<int>{3, 6, 9}));
    // Ending and starting again begins with the first frame.
    rec.EndReplay();
    rec.SetReplayParameters(25, 1, false);
    EXPECT_EQ(rec.TimerInterval(), 40);
    rec.StartReplay();
    EXPECT_EQ(rec.RecordDataRun()->MovePoints[1].x, 0);
    EXPECT_EQ(rec.RecordDataRun()->MovePoints[1].x, 1);
    // Unlike ending, pausing keeps the position: frames 0 and 1 were shown, so the next one is 2.
    rec.PauseReplay();
    rec.StartReplay();
    EXPECT_EQ(rec.RecordDataRun()->MovePoints[1].x, 2);
    // Without frames the replay does nothing.
    rec.DisposeRecordData();
    // With no frames left, starting must not switch the action on, or a caller looping on that
    // flag would wait for frames that cannot come.
    rec.StartReplay();
    EXPECT_FALSE(rec.DataRecordAction);
    EXPECT_EQ(rec.RecordDataRun(), nullptr);
    // A new recording takes the stationary bodies afresh.
    s.DeleteStatPlanet(1);
    rec.RecordCoordinatesStep(s);
    EXPECT_EQ(rec.NumberStatRecDataPoints, 0);
}

}  // namespace

namespace {
// Two moving charges of opposite sign and one stationary. Move takes no charge, so it is set
// through extra.kln before the body is added; it is later read back from MovePointsKulon.
TChargeSystem ChargeSystem() {
    TChargeSystem s;
    s.AddStatPlanet(TStatBody<TElectrostatic>{{0.5, -0.25, 0}, 2, 0.01, "Q", {-3e-6}});
    auto b = Move<TElectrostatic>(0.1, 0.2, 0, 1, -2, 0, 0.001, 0.005, "q1");
    b.extra.kln = 1e-6;
    s.AddMovePlanet(b);
    b = Move<TElectrostatic>(-0.1, 0.3, 0, 0, 0, 0, 0.002, 0.005, "q2");
    b.extra.kln = -2e-6;
    s.AddMovePlanet(b);
    return s;
}

TEST_F(BodyFileTest, ChargeFilesAndTheirRecordings) {
    TChargeSystem empty;
    Save(empty, "e.pld");
    // Charge files carry no version marker, so an empty system is just its two counts, stationary
    // first.
    EXPECT_EQ(ReadFile("e.pld"), "0\r\n0\r\n");
    TChargeSystem s = ChargeSystem();
    // A file without bodies is valid and must clear the three that were there, not be taken as
    // nothing to load.
    Load(s, "e.pld");
    EXPECT_EQ(s.NumberMovePoints + s.NumberStatPoints, 0);

    s = ChargeSystem();
    Save(s, "c.pld");
    const std::string text = ReadFile("c.pld");
    // 2 counts, 6 lines for the stationary charge and 8 for each of the two moving ones: 24 lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 6 + 2 * 8);
    EXPECT_TRUE(text.starts_with("1\r\n2\r\n 5.00000000000000E-0001\r\n-2.50000000000000E-0001\r\n"));
    TChargeSystem back;
    Load(back, "c.pld");
    EXPECT_EQ(ChargeFileText(back), text);
    EXPECT_EQ(back.MovePointsKulon[2], Extended(-2e-6));
    EXPECT_EQ(back.StatPointsKulon[1], Extended(-3e-6));

    std::string massZero = text;
    // The first match is the mass 0.001 of q1; no value written before it has that form.
    massZero.replace(massZero.find(" 1.00000000000000E-0003"), 23, "0");
    WriteFile("bad.pld", massZero);
    EXPECT_THROW(Load(back, "bad.pld"), platform::InputError);
    EXPECT_EQ(ChargeFileText(back), text);

    // Three frames of two moving bodies and one stationary: 42 lines.
    TChargeRecording rec;
    // With so short a step the charges hardly move, so both are still there in each frame, as the
    // line count below requires.
    s.dt = 1e-9;
    for (int k = 0; k < 3; ++k) {
        s.CalculationStep(false);
        rec.RecordCoordinatesStep(s);
    }
    rec.SaveRecordData("r.dpc");
    const std::string recText = ReadFile("r.dpc");
    EXPECT_EQ(std::count(recText.begin(), recText.end(), '\n'), 42);
    TChargeRecording loaded;
    loaded.LoadRecordData("r.dpc");
    EXPECT_EQ(loaded.RecordFileText(), recText);
    EXPECT_EQ(loaded.Frames()[1].MovePointsKulon[2], Extended(-2e-6));
    EXPECT_EQ(loaded.StatRecDataPointsKulon[1], Extended(-3e-6));
    // Dropping the last 30 bytes leaves the header and the first frames intact, so the reader
    // meets the damage only near the end and must still keep the old recording whole.
    WriteFile("bad.dpc", recText.substr(0, recText.size() - 30));
    EXPECT_THROW(loaded.LoadRecordData("bad.dpc"), platform::InputError);
    EXPECT_EQ(loaded.RecordFileText(), recText);
}
// Every real of a body, charge or recording file, replaced by a value no
// dialog lets in, is refused with a message naming its line, and what was
// open stays as it was.
template <class Load, class State>
void EveryRealMustBeFinite(const std::string& text, const std::string& file, Load load, State state) {
    std::vector<std::string> lines;
    // Splits the text at CR LF. This relies on the last line having its line end too, as the
    // writers give it.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    int reals = 0;
    // Only lines with the point at index 2 and the E at index 17 are tried; counts, drawn radii,
    // colours and names are passed over. k counts from 0, the messages from 1.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // The 23-character scientific form of the writer.
        if (lines[k].size() != 23 || lines[k][2] != '.' || lines[k][17] != 'E') continue;
        ++reals;
        // The first three are spelled-out special values; 1E999 looks like an ordinary number but
        // is too large and would become infinite.
        for (const char* bad : {"NAN", "INF", "-INF", "1E999"}) {
            SCOPED_TRACE(file + " line " + std::to_string(k + 1) + ": " + bad);
            std::string damaged;
            // Rebuilds the whole text with only line k exchanged, so the line reported can only be
            // that one.
            for (std::size_t j = 0; j < lines.size(); ++j) (damaged += j == k ? bad : lines[j]) += "\r\n";
            const std::string path = "bad-" + file;
            // The unnamed stream is closed at the end of this statement, so the file is complete
            // before load opens it. Binary mode keeps the CR LF as written.
            std::ofstream(path, std::ios::binary) << damaged;
            const std::string before = state();
            try {
                load(path);
                ADD_FAILURE() << "loaded";
            } catch (const platform::InputError& e) {
                const std::string m = e.what();
                EXPECT_NE(m.find("строка " + std::to_string(k + 1) + ":"), std::string::npos) << m;
                EXPECT_NE(m.find("не является конечным числом"), std::string::npos) << m;
            }
            EXPECT_EQ(state(), before);
        }
    }
    // Guards against an empty pass: if the writer's form changed, no line would match the filter
    // and the loop would check nothing.
    EXPECT_GT(reals, 10) << file;
}

TEST_F(BodyFileTest, ValuesNoDialogLetsInAreRefusedByEveryReader) {
    TSystem3D s = FixedSystem();
    EveryRealMustBeFinite(
        kFixedFile, "a.pl3d", [&](const std::string& f) { Load(s, f); }, [&] { return BodyFileText(s); });
    TSystem3D moving = FixedSystem();
    const TRecording rec = ThreeFrames(moving);
    // rec stays the source of the text while held receives the loads, so a load that went wrong
    // could not alter the text under test.
    TRecording held = rec;
    EveryRealMustBeFinite(
        rec.RecordFileText(), "a.dpc3", [&](const std::string& f) { held.LoadRecordData(f); },
        [&] { return held.RecordFileText(); });

    TChargeSystem charges = ChargeSystem();
    // Taken before the steps below move the charges; the mass cases further down depend on this
    // text holding the starting values.
    const std::string chargeText = ChargeFileText(charges);
    EveryRealMustBeFinite(
        chargeText, "c.pld", [&](const std::string& f) { Load(charges, f); }, [&] { return ChargeFileText(charges); });
    TChargeRecording chargeRec;
    charges.dt = 1e-9;
    for (int k = 0; k < 2; ++k) {
        charges.CalculationStep(false);
        chargeRec.RecordCoordinatesStep(charges);
    }
    TChargeRecording chargeHeld = chargeRec;
    EveryRealMustBeFinite(
        chargeRec.RecordFileText(), "c.dpc", [&](const std::string& f) { chargeHeld.LoadRecordData(f); },
        [&] { return chargeHeld.RecordFileText(); });

    // Masses the dialogs refuse: a charge's (stationary too) and a moving
    // body's in a recording's frame. A stationary body's mass may be
    // negative in the gravity programs, as their body dialog allows.
    const auto replaceFirst = [](std::string text, const std::string& from, const std::string& to) {
        // The wanted text has to occur: if find came back empty-handed, replace would throw
        // std::out_of_range and the test would fail.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* what;
        std::string text;
        std::function<void(const std::string&)> load;
        std::string says;
    } masses[] = {
        {"stationary charge of mass 0", replaceFirst(chargeText, " 2.00000000000000E+0000", "0"),
         [&](const std::string& f) { Load(charges, f); }, "строка 5: " + std::string(kChargeMassNotPositive)},
        {"stationary charge of mass -1", replaceFirst(chargeText, " 2.00000000000000E+0000", "-1"),
         [&](const std::string& f) { Load(charges, f); }, "строка 5: " + std::string(kChargeMassNotPositive)},
        {"recorded body of mass 0", replaceFirst(rec.RecordFileText(), " 1.00000000000000E+0001", "0"),
         [&](const std::string& f) { held.LoadRecordData(f); }, kMassNotPositive},
    };
    for (const auto& c : masses) {
        SCOPED_TRACE(c.what);
        WriteFile("mass.txt", c.text);
        try {
            c.load("mass.txt");
            ADD_FAILURE() << "loaded";
        } catch (const platform::InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    WriteFile("negative-star.pl3d", replaceFirst(kFixedFile, " 3.00000000000000E+0002", "-300"));
    Load(s, "negative-star.pl3d");
    EXPECT_EQ(s.StatPointsMass[1], -300);
}
}  // namespace
