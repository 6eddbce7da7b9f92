#pragma once
// What the editors' main windows differ in, as data: the caption, the menus
// and tool bars, the start page with its examples, the help list and the
// items that open its lines, the region file's extension and filter, the
// cell types of the task and the about box's texts. The gas automaton
// editor's window is built from `GasAutomatonWindowData`; a variant starts
// from it and changes what it replaces.
#include <QColor>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/qt/StartPage.h"
#include "platform/qt/WindowKit.h"

namespace editor {

struct TCellTypeTable;
struct TSelectionTypeNames;

struct TEditorWindowData {
    std::string Caption;
    platform::TMenuLayout Menu;
    platform::TToolLayout ToolBar1, ToolBar2;
    std::vector<platform::TStartLabel> StartPage;
    platform::TStartLabelStyle StartHeading, StartLink;
    QColor StartDisabled;
    QColor StartBackground;
    std::vector<platform::TExampleLink> Examples;
    // Under the suite folder (the start folder's parent), or under the
    // start folder itself.
    std::string ExamplesFolder = "Examples";
    bool ExamplesInStartFolder = false;
    std::vector<platform::THelpLink> HelpLinks;
    // The help list of the parameters folder, written when missing or
    // when it holds the earlier default `HelpListOutdated` unchanged.
    std::string HelpListName;
    std::vector<std::string> HelpList;
    std::vector<std::string> HelpListOutdated;
    // The region file.
    std::string Extension;
    std::string RegionFilter;
    // The cell-type list of the gas-dynamics task, in its order, behind
    // its label (`Label9`), and what its items paint (none: the gas
    // editor's table).
    std::vector<std::string> CellTypes;
    std::string CellTypeLabel = "Тип:";
    const TCellTypeTable* PaintTypes = nullptr;
    // The type names of the selection operations (none: the gas editor's).
    const TSelectionTypeNames* SelectionTypes = nullptr;
    // The region object takes the automaton's rule table at creation.
    bool RuleTable = true;
    // A large filled rectangle ("Залить все") shows its progress.
    bool FillProgressBox = true;
    // "Убрать лишние ячейки" (ToolButton35) closes the walls of the region;
    // the automaton editors have no superfluous cells and keep it off.
    bool RemovesExtraCells = false;
    // The editing-mode group ("Режим редактирования") is shown with a
    // region: the conditions by shape are reached through its labels.
    bool EditModeGroup = true;
    // The region view draws every face grey by its axis (the geometry
    // editors), not by the automaton's cell kinds.
    bool RegionViewGreyFaces = false;
    // The automaton 3-D view's drawing colour on its black and on its
    // white background.
    platform::TColor Automaton3DColorOnBlack = platform::RGBToColor(0, 180, 250);
    platform::TColor Automaton3DColorOnWhite = platform::RGBToColor(0, 120, 180);
    // The draw-type labels of `GroupBox2` (1 arrows, hidden; 2; 5 cell
    // types) and the caption of draw type 2 (`Label2`).
    std::vector<int> DrawTypeLabels = {1, 2, 5};
    std::string DrawType2Caption = "Концентрация";
    // What the examples after the first set: the drawing period (`Edit10`)
    // and the averaging size (`Edit11`).
    int ExampleDrawPeriod = 10;
    // The zoom step the first example sets (0: the one opening left).
    int FirstExampleZoom = 0;
    int ExampleAveragingSize = 20;
    // The model description's pictures, under the suite folder, and its
    // caption.
    std::vector<std::string> DescriptionPages;
    std::string DescriptionCaption = "DiscriptionModelForm";
    // The about box: its title lines, version and program line.
    std::vector<std::string> AboutLines;
    std::string AboutVersion;
    std::string AboutProgram;
    // The program makes its about box directly after the add-radiation
    // dialog, not last but one.
    bool AboutBoxAfterRadiationTask = false;
};

TEditorWindowData GasAutomatonWindowData();

}  // namespace editor
