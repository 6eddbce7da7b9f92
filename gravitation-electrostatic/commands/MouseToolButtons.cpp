/*
 * Keeps the chosen mouse tool: one table ties a toolbar button and its menu item to a tool code,
 * and a choice by either route looks up its row, stores the code in CursorType and updates the
 * pressed buttons in Down. An unknown name returns false before the tool or the buttons change.
 * The two routes differ in which buttons they leave pressed, so they are not interchangeable.
 */
#include "gravitation-electrostatic/commands/MouseToolButtons.h"

#include <algorithm>

namespace electrostatic {

// An empty second field marks a tool without a menu item. The codes are not consecutive (13 is
// absent), so a code cannot be derived from a row's position.
const std::vector<TMouseToolButton>& MouseToolButtons() {
    static const std::vector<TMouseToolButton> buttons{
        {"ToolButton6", "N7", 1},    {"ToolButton7", "N8", 2},    {"ToolButton8", "N9", 3},
        {"ToolButton42", "N10", 4},  {"ToolButton27", "N11", 5},  {"ToolButton28", "N12", 6},
        {"ToolButton29", "N14", 7},  {"ToolButton31", "N15", 8},  {"ToolButton32", "N16", 9},
        {"ToolButton33", "N17", 10}, {"ToolButton55", "N62", 11}, {"ToolButton90", "N67", 12},
        {"ToolButton91", "N68", 14}, {"ToolButton92", "N69", 15}, {"ToolButton69", "", 16},
        {"ToolButton85", "", 17},    {"ToolButton72", "", 23},    {"ToolButton71", "", 18},
        {"ToolButton74", "", 20},    {"ToolButton75", "", 21},
    };
    return buttons;
}

namespace {
const std::vector<std::string> kScaleButtons = {"ToolButton69", "ToolButton85", "ToolButton72", "ToolButton71",
                                                "ToolButton74"};
const std::vector<std::string> kRaiseArrows = {"ToolButton27", "ToolButton28", "ToolButton29",
                                               "ToolButton31", "ToolButton32", "ToolButton33"};
bool In(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }
}  // namespace

TMouseToolSelection::TMouseToolSelection() {
    // ToolButton75 gets no entry in Down, so it is never recorded as pressed.
    for (const auto& b : MouseToolButtons())
        if (std::string(b.Button) != "ToolButton75") Down[b.Button] = false;
    Down["ToolButton6"] = true;
}

// Buttons in keep are left as they were, not pressed: one that was already up stays up.
void TMouseToolSelection::RaiseAllBut(const std::vector<std::string>& keep) {
    for (auto& [name, down] : Down)
        if (!In(keep, name)) down = false;
}

bool TMouseToolSelection::ByButton(const std::string& button, bool& raiseArrows) {
    raiseArrows = false;
    const auto& all = MouseToolButtons();
    const auto it = std::find_if(all.begin(), all.end(), [&](const auto& b) { return button == b.Button; });
    if (it == all.end()) return false;
    CursorType = it->Code;
    // Leaves early because Down[button] = true below would create the entry the constructor left
    // out. Every recorded button goes up, while CursorType already holds 21.
    if (button == "ToolButton75") {
        RaiseAllBut({});
        return true;
    }
    // ToolButton42 leaves a pressed scale button down beside it; any other button ends up as the
    // only one pressed.
    RaiseAllBut(button == "ToolButton42" ? kScaleButtons : std::vector<std::string>{});
    Down[button] = true;
    // Tells the caller whether the tool is one of the six in kRaiseArrows; the flag was cleared at
    // the start, so it is also false for an unknown button.
    raiseArrows = In(kRaiseArrows, button);
    return true;
}

bool TMouseToolSelection::ByMenu(const std::string& menu) {
    const auto& all = MouseToolButtons();
    // The test for an empty menu name keeps an empty argument from matching ToolButton69, the
    // first row without a menu item.
    const auto it = std::find_if(all.begin(), all.end(), [&](const auto& b) { return *b.Menu && menu == b.Menu; });
    if (it == all.end()) return false;
    CursorType = it->Code;
    std::vector<std::string> keep = kScaleButtons;
    if (menu != "N69") keep.push_back("ToolButton92");
    RaiseAllBut(keep);
    Down[it->Button] = true;
    return true;
}

}  // namespace electrostatic
