// Choosing mouse tools by button and by menu: the codes, the group kept in
// step and its exceptions.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gravitation-electrostatic/commands/MouseToolButtons.h"

namespace {

using namespace electrostatic;

// Comparing the complete set of pressed names catches a button that wrongly stayed down as well as
// one that failed to go down.
std::set<std::string> DownSet(const TMouseToolSelection& s) {
    std::set<std::string> out;
    for (const auto& [name, down] : s.Down)
        if (down) out.insert(name);
    return out;
}

TEST(MouseToolButtonsTest, EachButtonChoosesItsToolAloneAndTheOrbitAndRegionToolsRaiseTheArrows) {
    struct Case {
        const char* button;
        int code;
        bool arrows;
    } cases[] = {{"ToolButton6", 1, false},   {"ToolButton7", 2, false},   {"ToolButton8", 3, false},
                 {"ToolButton27", 5, true},   {"ToolButton28", 6, true},   {"ToolButton29", 7, true},
                 {"ToolButton31", 8, true},   {"ToolButton32", 9, true},   {"ToolButton33", 10, true},
                 {"ToolButton90", 12, false}, {"ToolButton91", 14, false}, {"ToolButton92", 15, false},
                 {"ToolButton69", 16, false}, {"ToolButton85", 17, false}, {"ToolButton72", 23, false},
                 {"ToolButton74", 20, false}};
    for (const auto& c : cases) {
        TMouseToolSelection s;
        // Each name is already a key, so the assignment inserts nothing and the loop over the same
        // container stays valid.
        for (const auto& [name, down] : s.Down) s.Down[name] = true;  // everything down first
        // The flag starts as the opposite of the expected value, so a tool that forgot to write it
        // would fail in either direction.
        bool arrows = !c.arrows;
        ASSERT_TRUE(s.ByButton(c.button, arrows)) << c.button;
        EXPECT_EQ(s.CursorType, c.code) << c.button;
        EXPECT_EQ(arrows, c.arrows) << c.button;
        EXPECT_EQ(DownSet(s), std::set<std::string>{c.button}) << c.button;
    }
}

TEST(MouseToolButtonsTest, GroupExceptions) {
    const std::set<std::string> scaleTools = {"ToolButton69", "ToolButton85", "ToolButton72", "ToolButton71",
                                              "ToolButton74"};
    TMouseToolSelection start;
    // A new selection is not empty: the first button is down and matches code 1.
    EXPECT_EQ(DownSet(start), std::set<std::string>{"ToolButton6"});
    EXPECT_EQ(start.CursorType, 1);
    EXPECT_EQ(start.Down.size(), 19u);

    // The vector-length tool leaves the colour-scale buttons as they are.
    TMouseToolSelection s;
    for (const auto& [name, down] : s.Down) s.Down[name] = true;
    bool arrows = false;
    s.ByButton("ToolButton42", arrows);
    auto expect = scaleTools;
    expect.insert("ToolButton42");
    // Everything was down before the click, so the set shows which buttons were left alone: the
    // five scale tools stayed, the rest went up, and the chosen one went down.
    EXPECT_EQ(DownSet(s), expect);
    EXPECT_EQ(s.CursorType, 4);

    // The density tool raises the whole group and does not go down itself.
    s.ByButton("ToolButton75", arrows);
    // Six buttons were still down from the previous step, and even the five scale tools that the
    // length tool spared are raised now.
    EXPECT_TRUE(DownSet(s).empty());
    EXPECT_EQ(s.CursorType, 21);

    // Menu items keep the deletion and colour-scale buttons as they are.
    for (const auto& [name, down] : s.Down) s.Down[name] = true;
    ASSERT_TRUE(s.ByMenu("N8"));
    expect = scaleTools;
    expect.insert({"ToolButton7", "ToolButton92"});
    // ToolButton92 stays down beside the chosen ToolButton7, so after a menu choice the group can
    // show two tools. The code, 2, tells which one is active.
    EXPECT_EQ(DownSet(s), expect);
    EXPECT_EQ(s.CursorType, 2);
    // ... and the deletion item raises everything but the colour-scale five.
    for (const auto& [name, down] : s.Down) s.Down[name] = true;
    ASSERT_TRUE(s.ByMenu("N69"));
    expect = scaleTools;
    expect.insert("ToolButton92");
    // Here ToolButton92 is down because it is the chosen tool, not because it was spared.
    EXPECT_EQ(DownSet(s), expect);
    EXPECT_EQ(s.CursorType, 15);

    EXPECT_FALSE(s.ByMenu("N99"));
    EXPECT_FALSE(s.ByButton("ToolButton1", arrows));
    // The two unknown names return false and leave the code of the last accepted choice.
    EXPECT_EQ(s.CursorType, 15);
}

TEST(MouseToolButtonsTest, MenuItemsChooseTheToolsOfTheirButtons) {
    struct Case {
        const char* menu;
        const char* button;
        int code;
    } cases[] = {{"N7", "ToolButton6", 1},    {"N8", "ToolButton7", 2},    {"N9", "ToolButton8", 3},
                 {"N10", "ToolButton42", 4},  {"N11", "ToolButton27", 5},  {"N12", "ToolButton28", 6},
                 {"N14", "ToolButton29", 7},  {"N15", "ToolButton31", 8},  {"N16", "ToolButton32", 9},
                 {"N17", "ToolButton33", 10}, {"N67", "ToolButton90", 12}, {"N68", "ToolButton91", 14},
                 {"N69", "ToolButton92", 15}};
    for (const auto& c : cases) {
        // The selection is fresh in each case, with just ToolButton6 down. The buttons that a menu
        // item leaves alone are therefore up already, and the result is a single name.
        TMouseToolSelection s;
        ASSERT_TRUE(s.ByMenu(c.menu)) << c.menu;
        EXPECT_EQ(s.CursorType, c.code) << c.menu;
        EXPECT_EQ(DownSet(s), std::set<std::string>{c.button}) << c.menu;
    }
}

}  // namespace
