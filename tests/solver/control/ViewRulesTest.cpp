// Rules of the file and view commands without a window: the names the save
// commands write, the wheel zoom and the bounds of zoom and scroll, and the
// help link list.
#include <gtest/gtest.h>

#include <set>

#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "solver/control/MainWindowRules.h"
#include "solver/control/SolverHelp.h"
#include "solver/control/ViewRules.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace solver;

TEST(ViewRules, AnExtensionIsAppendedOnlyWhenTheNameLacksIt) {
    const struct {
        const char* name;
        const char* extension;
        const char* written;
    } cases[] = {
        {"a", ".lpd", "a.lpd"},       {"a.lpd", ".lpd", "a.lpd"},
        {"A.LPD", ".lpd", "A.LPD"},   {"a.lpd.txt", ".lpd", "a.lpd.txt.lpd"},
        {"alpd", ".lpd", "alpd.lpd"}, {"dir.bmp/x", ".bmp", "dir.bmp/x.bmp"},
        {".scn", ".scn", ".scn.scn"}, {"Сечение.SCN", ".scn", "Сечение.SCN"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithExtension(c.name, c.extension), c.written) << c.name;
}

TEST(ViewRules, ThreeNotchesChangeTheZoomByOneWithinTheCap) {
    int cf = 0, zoom = 4;
    // Away from the user: zoom in at the third notch.
    zoom = WheelZoom(cf, 120, zoom);
    zoom = WheelZoom(cf, 120, zoom);
    EXPECT_EQ(zoom, 4);
    EXPECT_EQ(cf, -2);
    zoom = WheelZoom(cf, 120, zoom);
    EXPECT_EQ(zoom, 5);
    EXPECT_EQ(cf, 0);
    // Two one way and one back change nothing.
    zoom = WheelZoom(cf, -120, WheelZoom(cf, -120, zoom));
    zoom = WheelZoom(cf, 120, zoom);
    EXPECT_EQ(zoom, 5);
    EXPECT_EQ(cf, 1);
    // Out stops at 1, in at the cap.
    cf = 0;
    for (int n = 0; n < 3; ++n) zoom = WheelZoom(cf, -1, 1);
    EXPECT_EQ(zoom, 1);
    cf = 0;
    for (int n = 0; n < 3; ++n) zoom = WheelZoom(cf, 1, kMaxZoom);
    EXPECT_EQ(zoom, kMaxZoom);
    EXPECT_EQ(ClampZoom(0), 1);
    EXPECT_EQ(ClampZoom(1000), kMaxZoom);
    // Fitting and framing never pass the same cap.
    EXPECT_EQ(WholeSectionZoom(2000, 2000, 2, 2), kMaxZoom);
    EXPECT_EQ(ZoomToCells(2000, 2000, 3, 3, 4, 4, 10).Coeffitiont, kMaxZoom);
}

TEST(ViewRules, TheScrollStaysWithinTheSection) {
    EXPECT_EQ(ClampOffset(-4, 10), 0);
    EXPECT_EQ(ClampOffset(5, 10), 5);
    EXPECT_EQ(ClampOffset(10, 10), 9);
    EXPECT_EQ(ClampOffset(1000000, 10), 9);
    EXPECT_EQ(ClampOffset(3, 0), 0);
}

class HelpListTest : public testsupport::TempFolderTest {};

TEST_F(HelpListTest, TheDefaultsAreWrittenOnlyWhenMissingAndLinesReadByNumber) {
    ASSERT_EQ(DefaultHelpLinks().size(), static_cast<std::size_t>(kHelpLinkCount + 1));
    WriteDefaultHelpFiles(Folder() / "SolverParameters");
    const std::filesystem::path list = Folder() / "SolverParameters" / kHelpLinksFile;
    for (int n = 1; n <= kHelpLinkCount; ++n) EXPECT_EQ(HelpLink(list, n), DefaultHelpLinks()[n]) << n;
    EXPECT_EQ(HelpLink(list, kHelpLinkCount + 1), "");
    EXPECT_EQ(ReadFile("SolverParameters/SaveInformation.txt"), SaveInformationText());

    WriteFile("SolverParameters/fh", "https://example.org/a\r\n");
    WriteFile("SolverParameters/SaveInformation.txt", "своё\r\n");
    WriteDefaultHelpFiles(Folder() / "SolverParameters");
    EXPECT_EQ(HelpLink(list, 1), "https://example.org/a");
    EXPECT_EQ(ReadFile("SolverParameters/SaveInformation.txt"), "своё\r\n");
    EXPECT_THROW(HelpLink(Folder() / "missing", 1), platform::IOError);
}

TEST_F(HelpListTest, TheDefaultListOpensSelfContainedRussianPages) {
    // Pages a browser shows formatted, with nothing fetched from elsewhere,
    // whose links all lead to pages of the same folder.
    const std::filesystem::path help = testsupport::SourceDir() / "help";
    std::set<std::string> pages;
    for (const auto& e : std::filesystem::directory_iterator(help)) pages.insert(e.path().filename().string());
    ASSERT_TRUE(pages.count("index.html"));
    for (int n = 1; n <= kHelpLinkCount; ++n) {
        const std::string& link = DefaultHelpLinks()[static_cast<std::size_t>(n)];
        ASSERT_EQ(link.rfind("../Help/", 0), 0u) << link;
        EXPECT_TRUE(pages.count(link.substr(8))) << link;
    }
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        ASSERT_EQ(std::filesystem::path(page).extension(), ".html");
        const std::string text = platform::ReadFileBytes(help / page);
        EXPECT_EQ(text.rfind("<!DOCTYPE html>\n<html lang=\"ru\">", 0), 0u);
        EXPECT_NE(text.find("<meta charset=\"utf-8\">"), std::string::npos);
        EXPECT_TRUE(platform::IsValidUtf8(text));
        const auto title = text.find("<title>");
        ASSERT_NE(title, std::string::npos);
        // Cyrillic letters lead with the bytes D0 and D1 in UTF-8.
        const std::string caption = text.substr(title + 7, text.find("</title>") - title - 7);
        EXPECT_NE(caption.find_first_of("\xD0\xD1"), std::string::npos) << caption;
        EXPECT_NE(text.find("<h1>"), std::string::npos);
        // Nothing is fetched (no src, no style sheet) and links stay in the folder.
        EXPECT_EQ(text.find("src="), std::string::npos);
        EXPECT_EQ(text.find("<link"), std::string::npos);
        for (auto at = text.find("href=\""); at != std::string::npos; at = text.find("href=\"", at + 6)) {
            const std::string target = text.substr(at + 6, text.find('"', at + 6) - at - 6);
            EXPECT_TRUE(pages.count(target)) << target;
        }
    }
}

TEST_F(HelpListTest, TheEarlierDefaultListFollowsTheDocumentsAndAnEditedOneStays) {
    // The list the program wrote while its documents were Markdown files.
    platform::TextWriter earlier;
    for (int n = 1; n <= kHelpLinkCount; ++n) {
        std::string line = DefaultHelpLinks()[static_cast<std::size_t>(n)];
        earlier.WriteLine(line.substr(0, line.size() - 5) + ".md");
    }
    WriteFile("SolverParameters/fh", earlier.Text());
    WriteDefaultHelpFiles(Folder() / "SolverParameters");
    const std::filesystem::path list = Folder() / "SolverParameters" / kHelpLinksFile;
    for (int n = 1; n <= kHelpLinkCount; ++n) EXPECT_EQ(HelpLink(list, n), DefaultHelpLinks()[n]) << n;

    // One line the user changed makes it the user's list.
    std::string edited = earlier.Text();
    edited.replace(edited.find("../Help/volcano.md"), 18, "https://example.org/volcano");
    WriteFile("SolverParameters/fh", edited);
    WriteDefaultHelpFiles(Folder() / "SolverParameters");
    EXPECT_EQ(ReadFile("SolverParameters/fh"), edited);
}

}  // namespace
