/*
 * Checks the editor behind the autosave settings by driving it without a window. Each test loads
 * the same sample settings, edits the section rows as text, and commits them with four period
 * texts, a flag for a three-dimensional region and the region's size on each axis. A commit either
 * yields new settings or fills a message and yields nothing, so the tests look at both the result
 * and the wording.
 */
#include <gtest/gtest.h>

#include "platform/TextFile.h"
#include "solver/control/AutoSaveEditor.h"

using namespace solver;

namespace {

// Slot 0 of a section list is a filler and the sections start at slot 1, so a count of 2 goes with
// three elements. Y keeps its defaults.
TAutoSaveSettings WithLists() {
    TAutoSaveSettings s;
    s.AutoSavingSections = true;
    s.ASF_NumberSectionX = 2;
    s.ASF_SectionX = {0, 3, 7};
    s.ASF_NumberSectionZ = 1;
    s.AsF_SectionZ = {0, 5};
    s.AutoSavingPeriod = 10;
    return s;
}

// In order: the general, files, sections and fields periods. The first matches the 10 in
// WithLists, so committing these changes nothing.
const std::array<std::string, 4> kPeriods = {"10", "0", "0", "0"};
const std::array<int, 3> kLimits = {20, 20, 20};

TEST(AutoSaveEditor, UnchangedSettingsCommitToTheSameFile) {
    TAutoSaveEditor e;
    e.Load(WithLists());
    std::string message;
    const auto s = e.Commit(kPeriods, true, kLimits, message);
    ASSERT_TRUE(s) << message;
    EXPECT_EQ(*s, WithLists());
}

TEST(AutoSaveEditor, EachAxisKeepsItsRowsAndTheRowCommandsActOnTheAxisShown) {
    TAutoSaveEditor e;
    e.Load(WithLists());
    EXPECT_EQ(e.Rows(), (std::vector<std::string>{"3", "7"}));
    // Rows count from 0 here, so this turns 7 into 9; messages count from 1 and would call it row
    // 2.
    e.SetRow(1, "9");
    // The axis codes are 8 for X, 9 for Y and 10 for Z.
    e.SetTypeDrawSection(9);
    EXPECT_TRUE(e.Rows().empty());
    e.Remove();  // stays empty
    e.Add();
    e.SetTypeDrawSection(10);
    e.Clear();
    e.SetTypeDrawSection(11);  // no such axis: Z stays shown
    EXPECT_EQ(e.TypeDrawSection(), 10);
    e.SetTypeDrawSection(8);
    EXPECT_EQ(e.Rows(), (std::vector<std::string>{"3", "9"}));
    std::string message;
    // X is shown now, yet the commit also takes the edits made on Y and Z.
    const auto s = e.Commit(kPeriods, true, kLimits, message);
    ASSERT_TRUE(s) << message;
    EXPECT_EQ(s->ASF_SectionX, (std::vector<int>{0, 3, 9}));
    // The empty row added on Y is section 1.
    EXPECT_EQ(s->ASF_NumberSectionY, 1);
    EXPECT_EQ(s->ASF_SectionY, (std::vector<int>{0, 1}));
    EXPECT_EQ(s->ASF_NumberSectionZ, 0);
    EXPECT_EQ(s->AsF_SectionZ, std::vector<int>{0});
}

TEST(AutoSaveEditor, RefusedPeriodsAndSectionsChangeNothingAndNameTheirPlace) {
    const struct {
        std::array<std::string, 4> periods;
        // The period cases keep the loaded 7, so only the period can be refused.
        const char* x2;  // the second X row
        const char* message;
    } cases[] = {
        {{"10", "0", "x", "0"}, "7", "Неправильно заданы параметры автосохранения"},
        {{"10", "0", "0", "2.5"}, "7", "Неправильно заданы параметры автосохранения"},
        {{"10", "0", "0", "99999999999"}, "7", "Неправильно заданы параметры автосохранения"},
        {kPeriods, "7.5", "Номер сечения по оси X в строке 2 не является целым числом: \"7.5\""},
        {kPeriods, "21", "Сечение 21 по оси X в строке 2 лежит вне области (1..20)"},
        {kPeriods, "0", "Сечение 0 по оси X в строке 2 лежит вне области (1..20)"},
    };
    for (const auto& c : cases) {
        TAutoSaveEditor e;
        e.Load(WithLists());
        e.SetRow(1, c.x2);
        std::string message;
        EXPECT_FALSE(e.Commit(c.periods, true, kLimits, message)) << c.x2;
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(e.Settings(), WithLists());
    }
    // The Z list is checked against Nz.
    TAutoSaveEditor e;
    e.Load(WithLists());
    std::string message;
    EXPECT_FALSE(e.Commit(kPeriods, true, {20, 20, 4}, message));
    EXPECT_EQ(message, "Сечение 5 по оси Z в строке 1 лежит вне области (1..4)");
    // Without a loaded region only the lower bound holds.
    EXPECT_TRUE(e.Commit(kPeriods, true, {0, 0, 0}, message));
}

TEST(AutoSaveEditor, ATwoDimensionalRegionKeepsTheListsAsRead) {
    TAutoSaveEditor e;
    e.Load(WithLists());
    e.SetRow(0, "bad");
    // Had the commit used the rows, X would come out as {0} instead of {0, 3, 7}.
    e.Clear();
    std::string message;
    const auto s = e.Commit({"5", "6", "7", "8"}, false, {20, 20, 1}, message);
    ASSERT_TRUE(s) << message;
    EXPECT_EQ(s->ASF_SectionX, WithLists().ASF_SectionX);
    EXPECT_EQ(s->AsF_SectionZ, WithLists().AsF_SectionZ);
    EXPECT_EQ(s->AutoSavingPeriod, 5);
    EXPECT_EQ(s->AutoSavingFilesPeriod, 6);
    EXPECT_EQ(s->AutoSavingSectionsPeriod, 7);
    EXPECT_EQ(s->AutoSavingFieldsPeriod, 8);
}

}  // namespace
