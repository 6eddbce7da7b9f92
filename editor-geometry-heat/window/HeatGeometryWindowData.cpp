// The heat geometry editor's window as data: the gas geometry editor's with
// its caption, help menu, start page, examples, help list, cell types and
// calculation file replaced, and the text-geometry items hidden.
#include "editor-geometry-heat/window/HeatUnit1.h"

#include "editor-geometry/control/CellEditing.h"
#include "editor-geometry/control/GeometrySelectionTypes.h"
#include "platform/Names.h"
#include "platform/qt/QtPlatform.h"

namespace editor_geometry_heat {

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// "Помощь": the express course holds the heat solver's three examples (its
// other four items are built hidden), the full course the geometry
// editor's pages; the examples and exercises are plain items.
void HeatHelpMenu(platform::TMenuLayout& m) {
    m.Remove("N68");
    for (int n = 87; n <= 101; ++n) m.Remove(platform::NumberedName("N", n));
    for (const char* plain : {"N73", "N74"}) m.Find(plain)->Kind = platform::TMenuEntry::TKind::Item;
    const char* captions[] = {"Квадрат с разными температурами по сторонам", "Объем с подогревом в центре",
                              "Растекание тепла из подогретой области"};
    for (int n = 75; n <= 77; ++n) m.Find(platform::NumberedName("N", n))->Caption = Q(captions[n - 75]);
    for (int n = 78; n <= 81; ++n) m.Find(platform::NumberedName("N", n))->Visible = false;
}

}  // namespace

editor::TEditorWindowData HeatGeometryWindowData() {
    editor::TEditorWindowData d = editor_geometry::GeometryWindowData();
    d.Caption = kHeatGeometryCaption;
    // No text geometry in the heat editor.
    for (const char* hidden : {"Loadgeometryfromtext1", "Savemarkedcellstotext1"}) d.Menu.Find(hidden)->Visible = false;
    HeatHelpMenu(d.Menu);
    d.StartPage = {
        {6, "Возможные операции:", 40, 24, false},
        {17, "Создать область...", 70, 52, true},
        {18, "Открыть область...", 70, 76, true},
        {19, "Примеры задач:", 40, 112, false},
    };
    int y = 140;
    for (const THeatGeometryExample& e : HeatGeometryExamples()) {
        d.StartPage.push_back({e.Label, e.Caption, 70, y, true});
        y += 24;
    }
    d.StartPage.push_back({26, "Интересные примеры моделирования в интернете", 40, y + 20, true});
    d.StartPage.push_back({27, "Задания для самостоятельного выполнения", 40, y + 46, true});
    d.StartBackground = platform::ToQColor(kStartLabelColor);
    d.Examples.clear();
    for (const THeatGeometryExample& e : HeatGeometryExamples()) d.Examples.push_back({e.Label, e.File});
    d.ExamplesFolder = kHeatExamplesFolder;
    d.ExamplesInStartFolder = true;
    d.HelpList = HeatHelpLines();
    d.HelpLinks.clear();
    for (const auto& [control, line] : HeatHelpLinkControls()) d.HelpLinks.push_back({control, line});
    d.CellTypes = {"Solid body", "Adiabatic", "Temperature", "Heat flow", "Temp Alfa",
                   "Fix",        "Unfix",     "Mark",        "Unmark"};
    d.PaintTypes = &editor_geometry::HeatGeometryCellTypes();
    d.SelectionTypes = &editor_geometry::HeatGeometrySelectionTypes();
    d.DrawTypeLabels = {1, 2, 5, 12};
    d.DrawType2Caption = "Температура";
    d.AboutLines = {"Программа для", "моделирования", "процессов", "теплопроводности"};
    return d;
}

}  // namespace editor_geometry_heat
