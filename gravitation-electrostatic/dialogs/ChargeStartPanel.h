#pragma once
// The start panel of the electrostatic program: the shared panel with the
// texts of charges, its eight ready systems and its own link list.
#include <filesystem>

#include "gravitation/window/SmallForms.h"

namespace electrostatic {

class TOperatioForm : public gravitation::TOperatioForm {
public:
    explicit TOperatioForm(QWidget* parent = nullptr);
    // The link list of the help labels and menu items under the start folder.
    static std::filesystem::path HelpListFile(const std::filesystem::path& StartPath);
    // The ready system of preset label k (0-based, in ChargePresets order).
    static const char* PresetName(int k);
    // Whether the window switches to drawing with trajectories after preset k
    // ("Два заряда вокруг центрального").
    static bool PresetDrawsTrajectories(int k);
};

}  // namespace electrostatic
