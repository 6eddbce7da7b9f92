// The scalar dialog's reading and writing of the settings files: the
// current unit picks a per-unit copy, a confirmation without edits keeps
// every file as it was, and a scale lands only in its own quantity's slot.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/Errors.h"
#include "solver/dialogs/ScalarSettingsFiles.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace solver;
namespace fs = std::filesystem;

// The quantity files the confirmation test walks through. AdditionalPole and DifferentScales are
// not among them, because every confirmation touches those two as well and the test checks them
// after each write.
constexpr TSettingsFile kQuantities[] = {TSettingsFile::ScalTemperature, TSettingsFile::ScalPressure,
                                         TSettingsFile::ScalPlotnost,    TSettingsFile::ScalAbsolute,
                                         TSettingsFile::ScalProection,   TSettingsFile::ScalComponent};

// gtest builds a new fixture for each test and runs SetUp again, so a test may damage or remove a
// settings file without upsetting the next one.
class ScalarSettingsFilesTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        folder = Folder() / "SolverParameters";
        WriteDefaultSettingsFiles(folder);
        // Distinct scales per unit and per overlay copy, so that a value in
        // the wrong slot shows.
        for (TSettingsFile f : kAllSettingsFiles) {
            // DifferentScales keeps the defaults written above, so a seeded scale found there
            // later was put there by WriteParametersFile.
            if (f == TSettingsFile::DifferentScales) continue;
            TDrawSettings s = DefaultDrawSettings(f);
            for (int u = Celciy; u <= ATM; ++u) {
                // The unit's number is part of every value. Kelvin is 2, so its slot holds step 1,
                // minimum -2.5 and maximum 200.1, and its overlay copy holds 6, -4 and 14.
                s.Scale[static_cast<std::size_t>(u)] = {0.5 * u, -1.25 * u, 100.0 * u + 0.1};
                s.AddScale[static_cast<std::size_t>(u)] = {3.0 * u, -2.0 * u, 7.0 * u};
            }
            // The file's own scale matches no unit's scale: 0.5 * u is never 0.3 and no minimum
            // below zero is 0.1. A test can therefore tell which of the two was read.
            s.Scale_Step = 0.3, s.MinValue = 0.1, s.MaxValue = 1.7;
            WriteSettingsFile(folder, f, s);
        }
    }
    // The whole text, so a comparison also notices a change of number format or line order that
    // parsing would hide.
    std::string Bytes(TSettingsFile f) const { return ReadFile(fs::path("SolverParameters") / SettingsFileName(f)); }
    // Parses one file as it is stored, with no current unit applied. ReadParametersFile, by
    // contrast, picks the unit's copy and merges in the overlays.
    TDrawSettings Read(TSettingsFile f) const {
        TDrawSettings s;
        ReadSettingsFile(folder, f, s);
        return s;
    }

    fs::path folder;
};

TEST_F(ScalarSettingsFilesTest, TheCurrentUnitPicksTheScaleAndOverlayCopies) {
    struct Case {
        TSettingsFile file;
        // Character digits, not numbers: '1' to '3' choose the temperature unit and '4' to '6' the
        // pressure unit. The digit equals the unit's number, so '5' is KGS, slot 5.
        std::uint8_t t, p;
        int scaleUnit;  // 0: the file's own step, minimum and maximum
    } cases[] = {
        {TSettingsFile::ScalTemperature, '1', '4', Celciy},
        {TSettingsFile::ScalTemperature, '2', '5', Kelvin},
        {TSettingsFile::ScalTemperature, '3', '6', Farengeit},
        {TSettingsFile::ScalPressure, '2', '4', PA},
        {TSettingsFile::ScalPressure, '1', '5', KGS},
        {TSettingsFile::ScalPressure, '3', '6', ATM},
        {TSettingsFile::ScalPlotnost, '3', '5', 0},
        {TSettingsFile::ScalComponent, '1', '6', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SettingsFileName(c.file));
        SCOPED_TRACE(c.t);
        // A new struct for each case, so a value left from the case before cannot satisfy the
        // checks.
        TDrawSettings f;
        ReadParametersFile(folder, c.file, c.t, c.p, f);
        const int u = c.scaleUnit;
        // Pressure with '1' and '5' must give step 2.5, minimum -6.25 and maximum 500.1 from slot
        // 5, although Celsius is current too. Density has no unit slot and gives 0.3, 0.1 and 1.7.
        EXPECT_EQ(f.Scale_Step, u ? 0.5 * u : 0.3);
        EXPECT_EQ(f.MinValue, u ? -1.25 * u : 0.1);
        EXPECT_EQ(f.MaxValue, u ? 100.0 * u + 0.1 : 1.7);
        // The overlays follow both current units whatever the quantity is. Density with '3' and
        // '5' gets temperature step 9 and minimum -6, and pressure step 15 and maximum 35.
        const int t = c.t - '0', p = c.p - '0';
        EXPECT_EQ(f.AddTemperatureStep, 3.0 * t);
        EXPECT_EQ(f.AddIsoline[AddTemperature].IsolinePalitra_MinValue, -2.0 * t);
        EXPECT_EQ(f.AddPressureStep, 3.0 * p);
        EXPECT_EQ(f.AddIsoline[AddPressure].IsolinePalitra_MaxValue, 7.0 * p);
    }
}

TEST_F(ScalarSettingsFilesTest, StepModeReadsAndWritesAsOne) {
    for (int mode : {2, 3}) {
        TDrawSettings s = Read(TSettingsFile::ScalPlotnost);
        // The mode goes in through WriteSettingsFile, past the code under test. The parameters
        // reader must turn 2 or 3 into 1, and the next save must leave 1 in the file.
        s.TypeSetSteps = mode;
        WriteSettingsFile(folder, TSettingsFile::ScalPlotnost, s);
        TDrawSettings f;
        ReadParametersFile(folder, TSettingsFile::ScalPlotnost, '2', '4', f);
        EXPECT_EQ(f.TypeSetSteps, 1);
        WriteParametersFile(folder, TSettingsFile::ScalPlotnost, '2', '4', f);
        EXPECT_EQ(Read(TSettingsFile::ScalPlotnost).TypeSetSteps, 1);
    }
}

// Six files, three temperature units and three pressure units make 54 rounds on the same folder,
// so a save also runs on files that earlier saves have already rewritten.
TEST_F(ScalarSettingsFilesTest, ConfirmingWithoutEditsKeepsEveryFile) {
    for (TSettingsFile file : kQuantities) {
        for (std::uint8_t t : {'1', '2', '3'}) {
            for (std::uint8_t p : {'4', '5', '6'}) {
                SCOPED_TRACE(std::string(SettingsFileName(file)) + " " + char(t) + char(p));
                // Taken anew in each round, so a difference points to the unit pair named in the
                // trace.
                const std::string quantity = Bytes(file), additional = Bytes(TSettingsFile::AdditionalPole);
                TDrawSettings f;
                ReadParametersFile(folder, file, t, p, f);
                WriteParametersFile(folder, file, t, p, f);
                EXPECT_EQ(Bytes(file), quantity);
                EXPECT_EQ(Bytes(TSettingsFile::AdditionalPole), additional);
                // DifferentScales is compared by value, not by bytes, since it starts from the
                // defaults. After any confirmation its slots 1 to 3 must equal those in
                // ScalTemperature and 4 to 6 those in ScalPressure, whichever quantity was
                // confirmed.
                const TDrawSettings d = Read(TSettingsFile::DifferentScales);
                const TDrawSettings temperature = Read(TSettingsFile::ScalTemperature);
                const TDrawSettings pressure = Read(TSettingsFile::ScalPressure);
                for (int u = Celciy; u <= ATM; ++u) {
                    const TUnitScale& want =
                        (u <= Farengeit ? temperature : pressure).Scale[static_cast<std::size_t>(u)];
                    const TUnitScale& got = d.Scale[static_cast<std::size_t>(u)];
                    EXPECT_EQ(got.Step, want.Step) << u;
                    EXPECT_EQ(got.MinValue, want.MinValue) << u;
                    EXPECT_EQ(got.MaxValue, want.MaxValue) << u;
                }
            }
        }
    }
}

TEST_F(ScalarSettingsFilesTest, ALiveScaleGoesOnlyToItsOwnQuantitysSlot) {
    // Density with Celsius and Pa current: no temperature or pressure slot
    // takes density's scale.
    const std::string temperatureFile = Bytes(TSettingsFile::ScalTemperature);
    const std::string pressureFile = Bytes(TSettingsFile::ScalPressure);
    TDrawSettings f;
    ReadParametersFile(folder, TSettingsFile::ScalPlotnost, '1', '4', f);
    f.Scale_Step = 0.02, f.MinValue = 0.9, f.MaxValue = 1.3;
    WriteParametersFile(folder, TSettingsFile::ScalPlotnost, '1', '4', f);
    EXPECT_EQ(Bytes(TSettingsFile::ScalTemperature), temperatureFile);
    EXPECT_EQ(Bytes(TSettingsFile::ScalPressure), pressureFile);
    TDrawSettings d = Read(TSettingsFile::DifferentScales);
    // 0.5 is the seed of unit 1 and 400.1 that of unit 4. Both come from the quantity files, not
    // from density's 0.02 and 1.3.
    EXPECT_EQ(d.Scale[Celciy].Step, 0.5);
    EXPECT_EQ(d.Scale[PA].MaxValue, 400.1);
    EXPECT_EQ(Read(TSettingsFile::ScalPlotnost).Scale_Step, 0.02);

    // Temperature in kelvin: the kelvin slot changes in the quantity file
    // and in DifferentScales.txt; Celsius and the pressure slots stay.
    ReadParametersFile(folder, TSettingsFile::ScalTemperature, '2', '5', f);
    f.Scale_Step = 4, f.MinValue = 250, f.MaxValue = 350;
    // An overlay edit in the same save: it has to reach the kelvin AddScale slot in both
    // DifferentScales and AdditionalPole.
    f.AddTemperatureStep = 11;
    WriteParametersFile(folder, TSettingsFile::ScalTemperature, '2', '5', f);
    const TDrawSettings t = Read(TSettingsFile::ScalTemperature);
    EXPECT_EQ(t.Scale[Kelvin].MinValue, 250);
    EXPECT_EQ(t.Scale[Celciy].MinValue, -1.25);
    d = Read(TSettingsFile::DifferentScales);
    EXPECT_EQ(d.Scale[Kelvin].Step, 4);
    // Seeds of units 3 and 5, which the kelvin save must pass over.
    EXPECT_EQ(d.Scale[Farengeit].Step, 1.5);
    EXPECT_EQ(d.Scale[KGS].Step, 2.5);
    EXPECT_EQ(d.AddScale[Kelvin].Step, 11);
    EXPECT_EQ(Read(TSettingsFile::AdditionalPole).AddScale[Kelvin].Step, 11);
    EXPECT_EQ(Bytes(TSettingsFile::ScalPressure), pressureFile);
}

TEST_F(ScalarSettingsFilesTest, ABadFileChangesNoField) {
    TDrawSettings f;
    ReadParametersFile(folder, TSettingsFile::ScalPlotnost, '2', '4', f);
    // The struct is remembered as the text of two files, so every field those files store takes
    // part in the final comparison.
    const std::string before =
        SettingsFileText(TSettingsFile::AdditionalPole, f) + SettingsFileText(TSettingsFile::ScalPlotnost, f);
    // The third line is not a number, so parsing breaks after some lines have been read. Nothing
    // read up to then may reach f, and the error must name the file.
    WriteFile("SolverParameters/ScalAbsolute.txt", "13\r\n1\r\nabc\r\n");
    try {
        ReadParametersFile(folder, TSettingsFile::ScalAbsolute, '2', '4', f);
        FAIL() << "no error";
    } catch (const platform::RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("ScalAbsolute.txt"), std::string::npos) << e.what();
    }
    // The density file is still good here. The read must fail all the same, because the overlays
    // come from AdditionalPole, and it must not leave density's half in f.
    fs::remove(folder / "AdditionalPole.txt");
    EXPECT_THROW(ReadParametersFile(folder, TSettingsFile::ScalPlotnost, '2', '4', f), platform::IOError);
    EXPECT_EQ(SettingsFileText(TSettingsFile::AdditionalPole, f) + SettingsFileText(TSettingsFile::ScalPlotnost, f),
              before);
}

TEST_F(ScalarSettingsFilesTest, AScaleFileThatCannotBeReadWritesNothing) {
    TDrawSettings f;
    ReadParametersFile(folder, TSettingsFile::ScalPlotnost, '2', '4', f);
    // Saving density needs this file too, as the source of the pressure slots in DifferentScales.
    // The save must find that out before it replaces anything.
    fs::remove(folder / "ScalPressure.txt");
    const std::string different = Bytes(TSettingsFile::DifferentScales);
    const std::string quantity = Bytes(TSettingsFile::ScalPlotnost);
    // An edit that would show in the density file if the save got as far as writing it.
    f.Scale_Step = 9;
    EXPECT_THROW(WriteParametersFile(folder, TSettingsFile::ScalPlotnost, '2', '4', f), platform::IOError);
    EXPECT_EQ(Bytes(TSettingsFile::DifferentScales), different);
    EXPECT_EQ(Bytes(TSettingsFile::ScalPlotnost), quantity);
}

// A value no reader takes in the last of the three files: none of them is
// replaced, not even the two written before it.
TEST_F(ScalarSettingsFilesTest, AValueThatIsNotFiniteWritesNoneOfTheThreeFiles) {
    TDrawSettings f;
    ReadParametersFile(folder, TSettingsFile::ScalPlotnost, '2', '4', f);
    const TSettingsFile three[] = {TSettingsFile::DifferentScales, TSettingsFile::ScalPlotnost,
                                   TSettingsFile::AdditionalPole};
    std::vector<std::string> before;
    for (TSettingsFile t : three) before.push_back(Bytes(t));
    // Makes the density file's new text differ from the old, so a save that stopped halfway would
    // be seen.
    f.Scale_Step = 9;
    // The density overlay step belongs to AdditionalPole, so the two other texts are valid and
    // only the last one fails.
    f.AddPlotnostStep = std::numeric_limits<Extended>::quiet_NaN();
    try {
        WriteParametersFile(folder, TSettingsFile::ScalPlotnost, '2', '4', f);
        ADD_FAILURE() << "saved";
    } catch (const platform::IOError& e) {
        // The message has to say which file was not written.
        EXPECT_NE(std::string(e.what()).find("«AdditionalPole.txt» не записан"), std::string::npos) << e.what();
    }
    for (std::size_t n = 0; n < std::size(three); ++n) EXPECT_EQ(Bytes(three[n]), before[n]) << n;
}

}  // namespace
