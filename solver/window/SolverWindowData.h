#pragma once
// What the solver programs' main windows differ in, as data: the caption,
// the menus and tool bars, the start screen with its examples, the lines of
// the help list the menu items and links open, and the about box's texts.
// The gas solver's window is built from `GasWindowData`; a variant starts
// from it and changes what it replaces.
#include <QColor>
#include <array>
#include <string>
#include <vector>

#include "platform/qt/StartPage.h"

namespace solver {

// The start screen's records are the window kit's.
using platform::TExampleLink;
using platform::THelpLink;
using platform::TStartLabel;
using platform::TStartLabelStyle;

struct TSolverWindowData {
    std::string Caption;
    platform::TMenuLayout Menu;
    // ToolBar1 .. ToolBar5.
    std::array<platform::TToolLayout, 5> ToolBars;
    std::vector<TStartLabel> StartScreen;
    TStartLabelStyle StartHeading, StartLink;
    QColor StartDisabled;
    // What the picture shows behind the start screen, until a region is open.
    QColor StartBackground = QColor(0, 0, 0);
    std::vector<TExampleLink> Examples;
    // The folder of the examples: under the suite folder (the start
    // folder's parent), or under the start folder.
    std::string ExamplesFolder;
    bool ExamplesInStartFolder = false;
    std::vector<THelpLink> HelpLinks;
    // The help list `fh` a first start writes, lines 1..n; empty: the gas
    // solver's default list.
    std::vector<std::string> HelpList;
    // The about box's bottom line and version.
    std::string AboutProduct;
    std::string AboutVersion;
};

TSolverWindowData GasWindowData();

}  // namespace solver
