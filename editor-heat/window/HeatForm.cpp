/*
 * Turns the gas editor's main window into one for a heat automaton by overriding its data and
 * factories. HeatAutomatonWindowData starts from the gas editor's record and replaces the parts
 * that differ, so a field not assigned here keeps its gas value. The setter and dialog overrides
 * run the base method first and then move the type list to the hot cells, while the two factories
 * supply the region and picture classes for heat.
 */
#include "editor-heat/window/HeatForm.h"

#include <QComboBox>

#include "editor-heat/region/HeatRegionCell.h"
#include "editor-heat/render/HeatGraphicModul.h"
#include "editor/control/EditorWindowRules.h"
#include "editor/control/Painting.h"
#include "editor/control/SelectionTypes.h"
#include "platform/Color.h"

namespace editor_heat {

const std::vector<std::string>& HeatAutomatonHelpLines() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> lines = {
        "../Help/heat-automaton-express.html", "../Help/heat-automaton-start.html",
        "../Help/heat-automaton-drawing.html", "../Help/heat-automaton-results.html",
        "../Help/heat-automaton-example.html", "../Help/heat-automaton-tasks.html"};
    return lines;
}

editor::TEditorWindowData HeatAutomatonWindowData() {
    editor::TEditorWindowData d = editor::GasAutomatonWindowData();
    d.Caption = "Quorvane  Имитационное моделирование теплопроводности";
    // Must be read before StartPage is replaced below: the style of the last gas entry is handed
    // to the last entry of the new list, so the order of that list decides which item gets it.
    const auto description = d.StartPage.back().Style;
    d.StartPage = {
        {1, "Возможные операции:", 40, 30, false},
        {18, "Создать область...", 70, 60, true},
        {17, "Открыть область...", 70, 86, true},
        {19, "Примеры задач:", 40, 126, false},
        {21, "Ознакомительный пример", 70, 156, true},
        {3, "Растекание тепла из нагретой области", 70, 182, true},
        {25, "Пример моделирования пористой среды", 70, 208, true},
        {20, "Описание математической модели программы", 40, 252, true},
    };
    d.StartPage.back().Style = description;
    d.Examples = {{21, "Ознакомление с имитационной теплопроводностью.dtr"},
                  {3, "Растекание нагретой области.dtr"},
                  {25, "Пористая среда.dtr"}};
    d.FirstExampleZoom = 5;
    d.ExampleDrawPeriod = 20;
    d.ExampleAveragingSize = 10;
    d.HelpListName = kHeatHelpList;
    d.HelpList = HeatAutomatonHelpLines();
    // Earlier the list pointed at the gas editor's pages.
    d.HelpListOutdated = editor::GasAutomatonHelpLines();
    d.Extension = ".dtr";
    d.RegionFilter = "Файлы с данными *.dtr|*.dtr";
    d.CellTypes.clear();
    // The texts come from the same table that PaintTypes points to, so names and order agree with
    // it. Without the clear above they would be appended after the gas names.
    for (const editor::TPaintItem& item : editor::HeatCellTypes().Items) d.CellTypes.push_back(item.Text);
    d.CellTypeLabel = "Тип задаваемых ячеек:";
    d.PaintTypes = &editor::HeatCellTypes();
    d.SelectionTypes = &editor::HeatSelectionTypes();
    // The quarter turns need no rules.
    d.RuleTable = false;
    d.FillProgressBox = false;
    // Neither a gas calculation file nor conditions of gas cells.
    d.Menu.Remove("SaveCalculationFile1");
    d.EditModeGroup = false;
    d.Automaton3DColorOnBlack = d.Automaton3DColorOnWhite = platform::RGBToColor(255, 120, 120);
    d.AboutBoxAfterRadiationTask = true;
    d.DrawTypeLabels = {2, 5};
    d.DrawType2Caption = "Температура";
    d.DescriptionCaption = "Описание математической модели программы";
    d.DescriptionPages.clear();
    for (int n = 1; n <= 4; ++n)
        d.DescriptionPages.push_back("Examples/HeatAutomatonModel/heat-automaton-model-" + std::to_string(n) + ".png");
    d.AboutLines = {"Программа для", "иммитационного", "моделирования", "теплопроводности"};
    return d;
}

// The selection follows the base call, so it overrides whatever item the base left; values other
// than 1 keep the base's choice.
void TForm1::SetTypeTask(std::uint8_t value) {
    editor::TForm1::SetTypeTask(value);
    if (value == 1) ComboBox1->setCurrentIndex(kHotItem);
}

void TForm1::SetLoaded(bool value) {
    editor::TForm1::SetLoaded(value);
    if (value) ComboBox1->setCurrentIndex(kHotItem);
}

void TForm1::ShowCreateRegionDialog() {
    editor::TForm1::ShowCreateRegionDialog();
    ComboBox1->setCurrentIndex(kHotItem);
}

std::unique_ptr<editor::TRegionCell> TForm1::NewRegion() const { return std::make_unique<TRegionCell>(); }

// The unqualified TGraphSection is the heat subclass, whose colour overrides take effect through
// the base renderer's virtual calls.
std::unique_ptr<editor::TGraphSection> TForm1::NewGraphSection(solver::IGraphView& view,
                                                               const editor::TRegionCell& region) const {
    return std::make_unique<TGraphSection>(view, region);
}

}  // namespace editor_heat
