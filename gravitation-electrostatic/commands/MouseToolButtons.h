#pragma once
// Which tool buttons and menu items choose which mouse tool, and which
// buttons a choice puts up or down. Plain states; the window mirrors them.
#include <map>
#include <string>
#include <vector>

namespace electrostatic {

struct TMouseToolButton {
    const char* Button;
    const char* Menu;  // "" without a menu item
    int Code;
};
// The mouse-tool group in its order, then ToolButton75, which chooses a
// tool without belonging to the group.
const std::vector<TMouseToolButton>& MouseToolButtons();

class TMouseToolSelection {
public:
    TMouseToolSelection();
    // Down states of the group's buttons; ToolButton6 at start.
    std::map<std::string, bool> Down;
    int CursorType = 1;

    // A tool button or a menu item of "Инструменты мыши". Returns false for
    // a name that chooses no tool. `raiseArrows` is set when the choice also
    // puts ToolButton95 up (the arrow map itself stays on).
    bool ByButton(const std::string& button, bool& raiseArrows);
    bool ByMenu(const std::string& menu);

private:
    void RaiseAllBut(const std::vector<std::string>& keep);
};

}  // namespace electrostatic
