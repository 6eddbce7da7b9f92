// Rules of the file and view commands without a window: the names the save
// commands write, the wheel zoom and the bounds of zoom and scroll, and the
// help link list.
#include <gtest/gtest.h>

#include "platform/Errors.h"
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

}  // namespace
