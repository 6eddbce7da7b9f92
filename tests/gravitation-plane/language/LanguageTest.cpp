// The plane program's language: the marker that keeps Russian, the English
// list's lines on their controls, short and missing lists, and the lists
// installed with the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "gravitation-plane/language/Language.h"
#include "platform/TextFile.h"
#include "tests/support/TestSupport.h"

namespace {
namespace fs = std::filesystem;
using namespace plane;

// Gives the tests a way to lay out language files before calling the loaders. Each test writes the
// marker or the list it needs, then passes "." to the same functions that yielded the paths, so
// writer and reader agree on the place.
class LanguageTest : public testsupport::TempFolderTest {
protected:
    void Put(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        WriteFile(file, bytes);
    }
};

TEST_F(LanguageTest, OnlyTheExactMarkerInTheFirstLineKeepsRussian) {
    struct Case {
        const char* what;
        const char* bytes;  // nullptr: no marker file
        // The expected result of SelectLanguage: true for English, false for Russian.
        bool english;
    };
    // The whole first line is compared, so one blank before or after the digits already means
    // English, while later lines do not matter. An empty marker file and an absent one differ: the
    // first gives English, the second Russian.
    const std::vector<Case> cases = {
        {"marker", "0039893\r\n", false},
        {"marker without a line end", "0039893", false},
        {"marker, then anything", "0039893\r\nEnglish\r\n", false},
        {"trailing blank", "0039893 \r\n", true},
        {"leading blank", " 0039893\r\n", true},
        {"other digits", "0039894\r\n", true},
        {"empty file", "", true},
        {"empty first line", "\r\n0039893\r\n", true},
        {"no marker file", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case wrote. Without it the last case, which writes nothing,
        // would still find the marker file of the case before and get English.
        fs::remove_all("Parameters");
        if (c.bytes) Put(MarkerFile("."), c.bytes);
        EXPECT_EQ(SelectLanguage("."), c.english);
    }
}

// Each line carries its own number counted from 1, so a text found on a control tells which line
// of the list it came from.
std::string ListOf(int lines) {
    std::string s;
    for (int n = 1; n <= lines; ++n) s += "line " + std::to_string(n) + "\r\n";
    return s;
}

// Returns null when nothing matches window, control and kind together. Otherwise the pointer leads
// into c.Texts, so it must not be used after c is reassigned or destroyed.
const TCaptionText* Find(const TEnglishCaptions& c, const std::string& window, const std::string& control,
                         TTextKind kind = TTextKind::Caption) {
    const TCaptionText* found = nullptr;
    for (const auto& t : c.Texts)
        if (t.Window == window && t.Control == control && t.Kind == kind) found = &t;  // the last one set wins
    return found;
}

TEST_F(LanguageTest, TheListsLinesGoToToolButtonHintsThenMenuCaptions) {
    Put(EnglishListFile("."), ListOf(kEnglishListLines));
    const TEnglishCaptions c = LoadEnglishCaptions(".");
    EXPECT_FALSE(c.ListMissing);
    // Each line of the list adds exactly one text to the fixed ones.
    ASSERT_EQ(c.Texts.size(), FixedEnglishCaptions().size() + kEnglishListLines);
    struct Case {
        const char* control;
        TTextKind kind;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"ToolButton1", TTextKind::Hint, "line 1"},   {"ToolButton94", TTextKind::Hint, "line 94"},
        {"ToolButton98", TTextKind::Hint, "line 95"}, {"N1", TTextKind::Caption, "line 96"},
        {"N25", TTextKind::Caption, "line 120"},      {"N99", TTextKind::Caption, "line 194"},
    };
    for (const auto& k : cases) {
        const auto* t = Find(c, "Form1", k.control, k.kind);
        ASSERT_NE(t, nullptr) << k.control;
        EXPECT_EQ(t->Text, k.text) << k.control;
    }
    // The three buttons skipped by the jump, and the first menu name past the end, must have no
    // text of either kind.
    for (const char* none : {"ToolButton95", "ToolButton96", "ToolButton97", "N100"}) {
        EXPECT_EQ(Find(c, "Form1", none, TTextKind::Hint), nullptr) << none;
        EXPECT_EQ(Find(c, "Form1", none, TTextKind::Caption), nullptr) << none;
    }
    // The main window's own caption and the fixed texts of the dialogs.
    EXPECT_EQ(Find(c, "Form1", "")->Text, "Program for gravity simulation");
    EXPECT_EQ(Find(c, "OperatioForm", "Label7")->Text, "Elongated ellipitical orbit");
    // Several Item texts may share one control; Find keeps the last match, so this compares the
    // last one set for the group.
    EXPECT_EQ(Find(c, "PlanetForm", "RadioGroup1", TTextKind::Item)->Text, "Manual");
}

TEST_F(LanguageTest, AShortOrMissingListLeavesTheRestRussian) {
    // 100 lines cover 94 buttons, ToolButton98 and five menu items, so N5 is the last to get a
    // text and N6 gets none.
    Put(EnglishListFile("."), ListOf(100));
    TEnglishCaptions c = LoadEnglishCaptions(".");
    EXPECT_EQ(c.Texts.size(), FixedEnglishCaptions().size() + 100);
    EXPECT_EQ(Find(c, "Form1", "N5")->Text, "line 100");
    EXPECT_EQ(Find(c, "Form1", "N6"), nullptr);  // keeps its Russian caption, not an empty one
    // A list of more lines gives no more than 194 texts.
    Put(EnglishListFile("."), ListOf(kEnglishListLines + 5));
    // The five surplus lines are dropped without adding texts.
    EXPECT_EQ(LoadEnglishCaptions(".").Texts.size(), FixedEnglishCaptions().size() + kEnglishListLines);

    fs::remove(EnglishListFile("."));
    c = LoadEnglishCaptions(".");
    EXPECT_TRUE(c.ListMissing);
    EXPECT_NE(c.Problem.find("f1"), std::string::npos) << c.Problem;
    // Without the list the fixed texts are still returned, complete and in order; only the list's
    // own part is absent.
    EXPECT_EQ(c.Texts, FixedEnglishCaptions());
}

TEST_F(LanguageTest, TheMainWindowGetsTheListAsAControlTableOnlyInEnglish) {
    Put(EnglishListFile("."), "Open\r\n-\r\n");
    Put(MarkerFile("."), std::string(kRussianMarker) + "\r\n");
    // The list is there, but the marker decides first: no value means that the program stays
    // Russian.
    EXPECT_FALSE(EnglishListTexts(".").has_value());
    Put(MarkerFile("."), "English\r\n");
    const auto table = EnglishListTexts(".");
    ASSERT_TRUE(table.has_value());
    // Two lines give two entries, and "-" is passed on as an ordinary text.
    EXPECT_EQ(*table, (TCaptionTable{{"ToolButton1", "Open"}, {"ToolButton2", "-"}}));
    fs::remove(EnglishListFile("."));
    // English without a list yields a table that is present but empty, which callers can tell from
    // the missing value that stands for Russian.
    ASSERT_TRUE(EnglishListTexts(".").has_value());
    EXPECT_TRUE(EnglishListTexts(".")->empty());
}

std::vector<std::string> InstalledLines(const char* name) {
    const fs::path file = testsupport::SourceDir() / "gravitation-plane" / "parameters" / name;
    const std::string bytes = platform::ReadFileBytes(file);
    // A text without any line feed passes too, so a single line may stand without a line end.
    EXPECT_EQ(bytes.find('\n') == std::string::npos || bytes.find("\r\n") != std::string::npos, true) << name;
    auto r = platform::TextReader::FromText(bytes, name);
    std::vector<std::string> lines;
    while (!r.Eof()) lines.push_back(r.ReadLine());
    return lines;
}

TEST(InstalledLanguageFiles, TheListsHaveTheirLinesAndSeparators) {
    const auto f1 = InstalledLines("f1");
    // Stops the test on a wrong count, since the loop below indexes f1 without a bounds check.
    ASSERT_EQ(static_cast<int>(f1.size()), kEnglishListLines);
    const std::set<int> separators = {25, 29, 32, 36, 41, 47, 53, 56, 60, 63, 77, 80};
    for (int k = 1; k <= kEnglishMenuItems; ++k) {
        const std::string& line = f1[kEnglishToolButtons + k];
        // Works in both directions: a separator must be "-", and no other menu item may be.
        EXPECT_EQ(line == "-", separators.count(k) == 1) << "N" << k << ": " << line;
    }
    for (const auto& line : f1) EXPECT_FALSE(line.empty());

    const auto f2 = InstalledLines("f2");
    ASSERT_EQ(f2.size(), 14u);
    for (const auto& line : f2) {
        EXPECT_EQ(line.rfind("../Help/plane-", 0), 0u) << line;
        EXPECT_EQ(line.substr(line.size() - 5), ".html") << line;
    }
    EXPECT_EQ(f2[12], "../Help/plane-examples.html");
    EXPECT_EQ(f2[13], "../Help/plane-tasks.html");

    // The marker must be the only line, exactly as SelectLanguage needs it to keep Russian.
    EXPECT_EQ(InstalledLines("base.txt"), std::vector<std::string>{kRussianMarker});
}

}  // namespace
