#pragma once
// The main window's tool bars 1 to 4 and menus as data, without handlers:
// the window binds every command by name. Bars 5 to 9 are the field-map
// bars. Also which controls stay hidden and which are down, checked or
// disabled at start, and the default help list.
#include <string>
#include <vector>

#include "platform/qt/WindowKit.h"

namespace electrostatic {

// Bars 5 and 6 give only their hidden buttons; the field-map bars add theirs.
platform::TToolLayout MainToolLayout(int bar);
platform::TMenuLayout MainMenuLayout();

// Tool buttons and menu items never shown.
const std::vector<std::string>& HiddenControls();
struct TInitialControls {
    std::vector<std::string> Down, Checked, Disabled;
};
const TInitialControls& InitialControls();

// The fourteen lines of the help list written when it is missing.
std::vector<std::string> HelpLines();

}  // namespace electrostatic
