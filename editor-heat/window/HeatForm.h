#pragma once
// The heat automaton editor's main window: the gas editor's with its
// caption, start page, examples, help list, region files, cell types and
// description replaced, the heat region and its picture made by the
// window's factories, and "Макс. температура" shown in the type list after
// every creation, opening and closing of the new-region dialog.
#include <memory>
#include <string>
#include <vector>

#include "editor/window/Unit1.h"

namespace editor_heat {

// The help list of the heat editor, in EditorParameters.
inline constexpr const char* kHeatHelpList = "fh";
// The type list's item of the hot cells.
inline constexpr int kHotItem = 1;

// Lines 1..6 of the help list: the heat editor's own pages, relative to the
// start folder.
const std::vector<std::string>& HeatAutomatonHelpLines();

editor::TEditorWindowData HeatAutomatonWindowData();

class TForm1 : public editor::TForm1 {
public:
    using editor::TForm1::TForm1;

    void SetTypeTask(std::uint8_t value) override;
    using editor::TForm1::SetTypeTask;
    void SetLoaded(bool value) override;
    void ShowCreateRegionDialog() override;

protected:
    editor::TEditorWindowData WindowData() const override { return HeatAutomatonWindowData(); }
    // The hot and the cold cells in place of the gas editor's types.
    std::unique_ptr<editor::TRegionCell> NewRegion() const override;
    std::unique_ptr<editor::TGraphSection> NewGraphSection(solver::IGraphView& view,
                                                           const editor::TRegionCell& region) const override;
};

}  // namespace editor_heat
