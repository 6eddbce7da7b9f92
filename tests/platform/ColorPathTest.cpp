/*
 * Checks how colours are packed into integers and how stored paths turn into local ones. The start
 * folder is shared state that SuiteFolder works from, so the test that moves it puts the old
 * folder back.
 */
#include <gtest/gtest.h>

#include "platform/Color.h"
#include "platform/Paths.h"

using namespace platform;

TEST(Color, BgrIntegerHoldsRedInTheLowByte) {
    EXPECT_EQ(RGBToColor(0x12, 0x34, 0x56), 0x563412u);
    EXPECT_EQ(RedOf(0x563412), 0x12);
    EXPECT_EQ(GreenOf(0x563412), 0x34);
    EXPECT_EQ(BlueOf(0x563412), 0x56);
    EXPECT_EQ(clRed, RGBToColor(255, 0, 0));
}

TEST(Paths, StoredBackslashPathsBecomeLocalPaths) {
    EXPECT_EQ(FromStoredPath("Examples\\Tube\\a.lpd"), std::filesystem::path("Examples/Tube/a.lpd"));
    EXPECT_EQ(FromStoredPath("/home/u/a.lpd"), std::filesystem::path("/home/u/a.lpd"));
}

TEST(Paths, SuiteFolderIsTheParentOfTheStartFolder) {
    const auto old = StartFolder();
    SetStartFolder("/suite/Programs");
    EXPECT_EQ(SuiteFolder(), std::filesystem::path("/suite"));
    // A trailing slash must not shift the result: std::filesystem alone gives "/suite/Programs" as
    // the parent of "/suite/Programs/".
    SetStartFolder("/suite/Programs/");
    EXPECT_EQ(SuiteFolder(), std::filesystem::path("/suite"));
    SetStartFolder(old);
}
