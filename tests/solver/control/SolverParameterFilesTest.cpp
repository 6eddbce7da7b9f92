/*
 * Checks the text layouts of the auto-save, auto-load and editor hand-off settings by writing them
 * to memory and reading them back, without touching the disk. The formats are positional: a value
 * is known only by its line, and a section count tells how many lines follow it, so writer and
 * reader must agree on the order. The helpers build one filled sample, turn it into text and parse
 * text into fresh settings. The damage tests edit that text before reading it, and read into their
 * own object where they must inspect what remains after an exception.
 */
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "solver/control/SolverParameterFiles.h"

using namespace solver;

namespace {

std::string Text(const TAutoSaveSettings& s) {
    platform::TextWriter f;
    WriteAutoSaveSettings(f, s);
    return f.Text();
}

// Starts from default settings, and an input error passes through to the caller, so the partly
// read object is lost in that case.
TAutoSaveSettings Read(const std::string& text) {
    TAutoSaveSettings s;
    auto f = platform::TextReader::FromText(text, "AutoSaveParameters.txt");
    ReadAutoSaveSettings(f, s);
    return s;
}

TAutoSaveSettings Sample() {
    TAutoSaveSettings s;
    s.AutoSaving = true;
    s.AutoSavingFields = true;
    s.ASF_PressureSections = true;
    // The four periods differ so that two swapped lines show up in the comparison.
    s.AutoSavingPeriod = 100;
    s.AutoSavingFilesPeriod = 200;
    s.AutoSavingSectionsPeriod = 300;
    s.AutoSavingFieldsPeriod = 400;
    s.ASF_FileName = "run";
    s.ASF_TemperatureFields = true;
    s.ASF_PlotnostField = true;
    s.ASF_NumberSectionX = 2;
    // Entry 0 is a placeholder that is not written: a count of 2 goes with three entries, of which
    // 3 and 7 reach the file.
    s.ASF_SectionX = {0, 3, 7};
    s.ASF_NumberSectionZ = 1;
    s.AsF_SectionZ = {0, 5};
    s.ASF_FieldFileName = "поле";
    s.ASF_SectionFileName = "сечение";
    return s;
}

}  // namespace

TEST(AutoSaveParametersFile, LinesFollowTheLayoutWithItsTwoOrdersOfPeriodsAndFlags) {
    // Sections before fields among the periods (lines 11, 12) and the section
    // flags (5-8) before the stem and the field flags (13-17); a count of 0 is
    // followed at once by the next count.
    EXPECT_EQ(Text(Sample()),
              "1\r\n0\r\n1\r\n0\r\n"
              "0\r\n0\r\n1\r\n0\r\n"
              "100\r\n200\r\n300\r\n400\r\n"
              "run\r\n"
              "0\r\n1\r\n0\r\n1\r\n"
              "2\r\n3\r\n7\r\n"
              "0\r\n"
              "1\r\n5\r\n"
              "поле\r\nсечение\r\n");
}

TEST(AutoSaveParametersFile, WritingAndReadingGivesBackEveryField) {
    const TAutoSaveSettings s = Sample();
    EXPECT_EQ(Read(Text(s)), s);
    // Default settings have to survive the round trip as well, with no sections listed.
    EXPECT_EQ(Read(Text(TAutoSaveSettings{})), TAutoSaveSettings{});
}

TEST(AutoSaveParametersFile, SectionArraysHoldCountPlusOneEntries) {
    TAutoSaveSettings s = Read(Text(Sample()));
    EXPECT_EQ(s.ASF_SectionX.size(), 3u);
    // The sample leaves Y at its default count of 0, which still gives the one placeholder entry.
    EXPECT_EQ(s.ASF_SectionY.size(), 1u);
    // A negative count reads no entries and leaves one entry.
    std::string text = Text(Sample());
    text.replace(text.find("\r\n0\r\n1\r\n5\r\n"), 13, "\r\n-4\r\n1\r\n5\r\n");
    s = Read(text);
    EXPECT_EQ(s.ASF_NumberSectionY, -4);
    EXPECT_EQ(s.ASF_SectionY.size(), 1u);
    // The Z list is still read correctly, so the negative count consumed no entry lines.
    EXPECT_EQ(s.AsF_SectionZ, (std::vector<int>{0, 5}));
}

TEST(AutoSaveParametersFile, DamagedFilesRaiseTheInputErrorWithoutAllocatingWildly) {
    std::string text = Text(Sample());
    text.replace(text.find("100\r\n"), 5, "сто\r\n");
    // Declared here and not through Read, because its state is examined after the throw.
    TAutoSaveSettings s;
    auto f = platform::TextReader::FromText(text, "AutoSaveParameters.txt");
    EXPECT_THROW(ReadAutoSaveSettings(f, s), platform::InputError);
    EXPECT_TRUE(s.AutoSaving);  // read before the bad line

    text = Text(Sample());
    // Only the count line is replaced; two entries follow where two billion are announced, and
    // this must end in the input error.
    text.replace(text.find("2\r\n3\r\n7\r\n"), 3, "2000000000\r\n");
    EXPECT_THROW(Read(text), platform::InputError);
}

TEST(AutoSaveParametersFile, ARefusedSectionListKeepsItsCountAndEntries) {
    // Read over settings in use: a list refused for its count or for an entry
    // keeps the count it had and one entry more than that count.
    const std::string good = Text(Sample());
    const std::string count = "2\r\n3\r\n7\r\n";
    const struct {
        const char* name;
        // The first case fails on the count alone. In the second the 3 is valid and x7 is not, so
        // entries may only replace the old list once all of them have been read.
        std::string replacement;
    } cases[] = {{"count above the limit", "333330\r\n3\r\n7\r\n"}, {"malformed entry", "2\r\n3\r\nx7\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = good;
        // Without a match, replace would get npos as its position and throw out_of_range, which
        // would hide the real cause.
        ASSERT_NE(text.find(count), std::string::npos);
        text.replace(text.find(count), count.size(), c.replacement);
        TAutoSaveSettings s;
        // Count 1 with two entries differs from the file's 2, 3, 7, so a partial overwrite would
        // be noticed.
        s.ASF_NumberSectionX = 1;
        s.ASF_SectionX = {0, 4};
        auto f = platform::TextReader::FromText(text, "AutoSaveParameters.txt");
        EXPECT_THROW(ReadAutoSaveSettings(f, s), platform::InputError);
        EXPECT_EQ(s.ASF_NumberSectionX, 1);
        EXPECT_EQ(s.ASF_SectionX, (std::vector<int>{0, 4}));
    }
}

// Unlike a malformed number, a bad flag raises nothing. Its line is still consumed, so the later
// lines stay in step and the period reads as 100.
TEST(AutoSaveParametersFile, AFlagLineOtherThanZeroOrOneLeavesTheFlag) {
    std::string text = Text(Sample());
    text.replace(0, 1, "x");
    TAutoSaveSettings s;
    s.AutoSaving = false;
    auto f = platform::TextReader::FromText(text, "a");
    ReadAutoSaveSettings(f, s);
    EXPECT_FALSE(s.AutoSaving);
    EXPECT_EQ(s.AutoSavingPeriod, 100);
}

TEST(AutoLoadParametersFile, SwitchFileAndTaskType) {
    platform::TextWriter w;
    // The task type is not part of the settings: it is passed separately, written as the third
    // line and handed back as the reader's return value.
    WriteAutoLoadSettings(w, TAutoLoadSettings{true, "/calc/Ударная волна.lpd"}, 1);
    EXPECT_EQ(w.Text(), "1\r\n/calc/Ударная волна.lpd\r\n1\r\n");
    TAutoLoadSettings s;
    auto f = platform::TextReader::FromText("0\r\nC:\\calc\\a.lpd\r\n2\r\n", "a");
    EXPECT_EQ(ReadAutoLoadSettings(f, s), 2);
    EXPECT_FALSE(s.AutoLoading);
    EXPECT_EQ(s.ALF_FileName, "C:\\calc\\a.lpd");
}

TEST(EditorHandOffFile, ReadsTheFlagAndTheNameAndIsTakenAsZeroAndAnEmptyLine) {
    TEditorHandOff s;
    auto f = platform::TextReader::FromText("1\r\n/work/a.lpd\r\n", "h");
    ReadEditorHandOff(f, s);
    EXPECT_TRUE(s.AutoOpeningEditorFile);
    EXPECT_EQ(s.AOF_FileName, "/work/a.lpd");
    // The taken form keeps both lines, a cleared flag and an empty name, so the two-line layout
    // stays intact.
    EXPECT_EQ(TakenHandOffText(), "0\r\n\r\n");
}
