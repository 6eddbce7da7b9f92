// The main window's tool bars and menus as laid out: every control of the
// documents with its text, the hidden ones, the help items' lines and the
// controls down, checked or disabled at start.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>
#include <set>

#include "gravitation-electrostatic/window/ChargeLayouts.h"
#include "tests/gravitation-electrostatic/window/MainControlsTable.h"

namespace {

using namespace electrostatic;

// Exact, case-sensitive search through HiddenControls. Tool buttons and menu items share that one
// list, so both layout tests look names up here.
bool Hidden(const std::string& name) {
    const auto& h = HiddenControls();
    return std::find(h.begin(), h.end(), name) != h.end();
}

TEST(ChargeLayoutsTest, EveryToolButtonHasItsHintAndTheHiddenOnesOfferNoCommand) {
    // The values point into the layouts held by bars, so bars must be filled completely before the
    // first pointer is taken and must not change afterwards.
    std::map<std::string, const platform::TToolItem*> items;
    std::vector<platform::TToolLayout> bars;
    for (int bar = 1; bar <= 6; ++bar) bars.push_back(MainToolLayout(bar));
    for (const auto& bar : bars)
        for (const auto& item : bar) {
            // Names must be unique across all six bars, not just within one, because the
            // assignment below would silently replace the earlier item.
            EXPECT_FALSE(items.count(item.Name)) << "twice: " << item.Name;
            items[item.Name] = &item;
        }
    for (const auto& row : electrostatic_test::MainToolButtons()) {
        ASSERT_TRUE(items.count(row.Name)) << row.Name;
        const auto& item = *items.at(row.Name);
        // A row with a null Text leaves the hint unchecked; its visibility is still compared.
        if (row.Text) {
            EXPECT_EQ(item.Hint.toStdString(), row.Text) << row.Name;
        }
        EXPECT_EQ(Hidden(row.Name), !row.Visible) << row.Name;
        // Command has to equal Visible, so a hidden button must have it false as well as being
        // listed in HiddenControls.
        EXPECT_EQ(item.Command, row.Visible) << row.Name;
    }
    // Nothing beyond the documents but separators.
    std::set<std::string> known;
    for (const auto& row : electrostatic_test::MainToolButtons()) known.insert(row.Name);
    // The loop above proves that each row has an item; this one proves the reverse, letting an
    // unlisted name through only if it is a separator.
    for (const auto& [name, item] : items) EXPECT_TRUE(item->Separator || known.count(name)) << name;
}

TEST(ChargeLayoutsTest, EveryMenuItemHasItsCaptionAndTheHiddenOnesStayHidden) {
    QMenuBar bar;
    platform::TCommandTable table;
    std::map<std::string, QAction*> built;
    platform::BuildMenus(bar, MainMenuLayout(), table, built);
    for (const auto& row : electrostatic_test::MainMenuItems()) {
        ASSERT_TRUE(built.count(row.Name)) << row.Name;
        if (row.Text) {
            EXPECT_EQ(built.at(row.Name)->text().toStdString(), row.Text) << row.Name;
        }
        EXPECT_EQ(built.at(row.Name)->isVisible(), row.Visible) << row.Name;
        // Visibility is checked twice, on the built action and in HiddenControls, so the menu and
        // the list cannot drift apart.
        EXPECT_EQ(Hidden(row.Name), !row.Visible) << row.Name;
    }
    // The top-level menus in their order.
    std::vector<std::string> menus;
    // QMenuBar returns its actions in the order they were added, so comparing whole vectors fixes
    // both the order and the number of menus.
    for (QAction* a : bar.actions()) menus.push_back(a->text().toStdString());
    EXPECT_EQ(menus, (std::vector<std::string>{"Файл", "Создание тел", "Инструменты мыши", "Вид", "Анализ и операции",
                                               "Запись движения", "Помощь"}));
}

TEST(ChargeLayoutsTest, StartStatesAndHelpList) {
    const auto& c = InitialControls();
    for (const char* down : {"ToolButton6", "ToolButton19", "ToolButton60", "ToolButton104"})
        EXPECT_NE(std::find(c.Down.begin(), c.Down.end(), down), c.Down.end()) << down;
    // Checked is compared as a whole, order included, while Down and Disabled need only contain
    // the names given here.
    EXPECT_EQ(c.Checked, (std::vector<std::string>{"N26", "N34"}));
    for (const char* off : {"ToolButton51", "ToolButton52", "ToolButton54", "ToolButton66", "ToolButton67",
                            "ToolButton78", "ToolButton79", "ToolButton107", "ToolButton114", "ToolButton121"})
        EXPECT_NE(std::find(c.Disabled.begin(), c.Disabled.end(), off), c.Disabled.end()) << off;
    const auto lines = HelpLines();
    ASSERT_EQ(lines.size(), 14u);
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // test.
    for (const auto& l : lines) EXPECT_EQ(l.rfind("../Help/electro-", 0), 0u) << l;
}

}  // namespace
