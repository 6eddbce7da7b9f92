// The gas geometry editor's window as data: caption, menus, tool bars, the
// start page with its examples and help links, the help list, the geometry
// files and the cell-type list.
#include <algorithm>
#include "editor-geometry/control/GeometrySelectionTypes.h"
#include "editor-geometry/control/GeometryWindowRules.h"
#include "editor-geometry/window/Unit1.h"

#include "platform/Names.h"
#include "platform/qt/ToolGlyphs.h"

namespace editor_geometry {

namespace {

// The literals of this file are UTF-8, so fromUtf8 decodes the Russian text the same way whatever
// the system's locale.
QString Q(const char* text) { return QString::fromUtf8(text); }

using namespace platform::glyph;

// Builds the whole menu anew and takes only two subtrees from the automaton's. An empty parent
// puts a submenu on the menu bar; otherwise the first argument names the submenu that holds the
// entry. The second argument is the key by which the window binds commands, enables entries and
// replaces captions, so a renamed entry loses all three unless the name is changed there too.
platform::TMenuLayout GeometryMenu(const platform::TMenuLayout& automaton) {
    platform::TMenuLayout m;
    m.Submenu("", "N1", Q("Файл"));
    m.Item("N1", "N19", Q("Создать область"));
    m.Item("N1", "N6", Q("Открыть область                             F3"));
    m.Item("N1", "N8", Q("Сохранить область                          F2"));
    m.Item("N1", "N7", Q("Сохранить область как..."));
    m.Separator("N1", "N9");
    m.Item("N1", "N12", Q("Сохранить расчетную область"));
    m.Item("N1", "N13", Q("Сохранить расчетную область как..."));
    m.Separator("N1", "N11");
    m.Submenu("N1", "Loadgeometryfromtext1", Q("Load geometry from text"));
    m.Plain("Loadgeometryfromtext1", "Loadalgorithm1", Q("Load algorithm"));
    m.Item("Loadgeometryfromtext1", "Load1", Q("Load..."));
    m.Item("Loadgeometryfromtext1", "Positionsolidboundary1", Q("Position solid boundary..."));
    m.Item("N1", "Savemarkedcellstotext1", Q("Save marked cells to text"));
    m.Separator("N1", "N18");
    m.Item("N1", "N3", Q("Выход"));

    m.Submenu("", "N2", Q("Правка"));
    m.Item("N2", "N37", Q("Отменить"));
    m.Item("N2", "N67", Q("Выделить все"));
    m.Separator("N2", "N39");
    m.Item("N2", "N43", Q("Расфиксировать ячейки"));
    m.Item("N2", "N44", Q("Убрать маркирование"));

    m.Submenu("", "N4", Q("Параметры"));
    m.Item("N4", "N15", Q("Начальные улсовия"));
    m.Item("N4", "N22", Q("Тепловые константы..."));
    m.Item("N4", "N21", Q("Шаги интегрирования"));
    m.Item("N4", "N31", Q("Общие отрисовки текста ...              F8"));
    m.Item("N4", "N40", Q("Параметры отрисовки сечения...   ПКМ"));

    m.Submenu("", "N14", Q("Сервис"));
    m.Item("N14", "F51", Q("Координаты курсора        F5"));
    m.Item("N14", "F61", Q("Линии сетки                        F6"));
    m.Submenu("N14", "N5", Q("Режим редактирования    F11"));
    m.Item("N5", "N48", Q("по глубине"));
    m.Item("N5", "N49", Q("по интервалу"));
    m.Submenu("N14", "N51", Q("Режим маркирования"));
    m.Item("N51", "N52", Q("В плоскостях сечений"));
    m.Item("N51", "N56", Q("Трехмерная маркировка"));
    m.Separator("N14", "N27");
    m.Item("N14", "N50", Q("Изменение ГУ"));
    m.Item("N14", "N53", Q("Загрузить именованные ГУ"));
    m.Item("N14", "N54", Q("Сохранить именованные ГУ"));
    m.Separator("N14", "N59");
    m.Item("N14", "N30", Q("Изменить размер..."));
    // "Добавить" and "Переместить" as the automaton editor has them (the
    // window names the axes of the region shown).
    for (const platform::TMenuEntry& e : automaton.Entries()) {
        // The test passes the two heads, N60 and N29, and the entries directly beneath them. An
        // entry one level deeper, whose parent is neither head, would be left out. Each copy keeps
        // its name, so the bindings made for the automaton's entries still find it.
        const bool inTree = e.Name == "N60" || e.Parent == "N60" || e.Name == "N29" || e.Parent == "N29";
        if (!inTree) continue;
        if (e.Kind == platform::TMenuEntry::TKind::Submenu)
            m.Submenu(e.Parent, e.Name, e.Caption);
        else
            m.Item(e.Parent, e.Name, e.Caption);
    }

    m.Submenu("", "N32", Q("Статистика"));
    m.Item("N32", "N45", Q("Параметры статистики..."));
    m.Item("N32", "N46", Q("Загрузить параметры статистики"));
    m.Item("N32", "N47", Q("Сохранить параметры статистики"));
    m.Item("N32", "N55", Q("Визуализация параметров статистики"));
    m.Item("N32", "N33", Q("Количество ячеек..."));

    m.Submenu("", "N34", Q("Справка"));
    m.Item("N34", "N35", Q("О программе..."));

    m.Submenu("", "N70", Q("Помощь"));
    m.Submenu("N70", "N71", Q("Экспресс видеокурс на примерах"));
    m.Submenu("N70", "N72", Q("Полный видеокурс"));
    m.Submenu("N70", "N73", Q("Интересные примеры моделирования"));
    m.Submenu("N70", "N74", Q("Задания для самостоятельного выполнения"));
    // The position in this array is the entry's number less 75, so the 27 texts must keep their
    // order and count to match N75 to N101. Texts that occur twice belong to different submenus.
    const char* captions[] = {"Моделирование ударной волны",
                              "Взаимодействие ударной волны с твердым телом",
                              "Моделирование течения в канале",
                              "Дозвуковое обтекание",
                              "Сверхзвуковое обтекание",
                              "Трехмерный обдув",
                              "Создание видеороликов",
                              "Начало работы и обзор кнопок",
                              "Рисование геометрической модели",
                              "Задание граничных условий",
                              "Рисование трехмерных фигур",
                              "Задание контрольных областей",
                              "Сверхзвуковое обтекание",
                              "Сверхзвуковые струи",
                              "Ударные волны",
                              "Глушение звука",
                              "Нестационарное обтекание предметов",
                              "Течения в каналах",
                              "Сверхзвуковые течения в трубах",
                              "Сверхзвуковое обтекание",
                              "Сверхзвуковые струи",
                              "Упрощенное моделирование \"взрыв вулкана\"",
                              "Ударные волны и защита от них",
                              "Глушение звука",
                              "Обтекание предметов разной формы",
                              "Течения в каналах",
                              "Сверхзвуковые течения в трубах"};
    for (int n = 75; n <= 101; ++n) {
        // Splits the run into seven, five, seven and eight entries. For n = 84 the first test
        // fails and the second holds, so the parent is N72 and the caption is captions[9],
        // "Задание граничных условий".
        const char* parent = n <= 81 ? "N71" : n <= 86 ? "N72" : n <= 93 ? "N73" : "N74";
        m.Item(parent, platform::NumberedName("N", n), Q(captions[n - 75]));
        // N68 lies outside the numbered run, so it is put in by hand once N93 is in place and
        // becomes the last entry of N73.
        if (n == 93) m.Item("N73", "N68", Q("Упрощенное моделирование \"взрыв вулкана\""));
    }
    return m;
}

}  // namespace

// Starts from the automaton editor's data and overwrites what differs, so a field not assigned
// here keeps the automaton's value. The window receives the result through WindowData().
editor::TEditorWindowData GeometryWindowData() {
    editor::TEditorWindowData d = editor::GasAutomatonWindowData();
    d.Caption = kGeometryCaption;
    // The argument is the automaton's menu, still whole while GeometryMenu reads it; the
    // assignment replaces it only when the new menu is complete.
    d.Menu = GeometryMenu(d.Menu);
    // The automaton editor's upper bar without "Залить все" (26); in place of the automaton's run 12, 13 and 14 choose
    // a section through a column, a row or along a line; its 34 hands the
    // calculation file to the solver.
    std::erase_if(d.ToolBar1, [](const platform::TToolItem& item) { return item.Name == "ToolButton26"; });
    // Items are exchanged in place, so each keeps its position on the bar. The names must stay
    // "ToolButton" plus a number, because SetLoaded cuts the number out of them. It shows 12, 13
    // and 14 only for a region of two or more layers.
    for (platform::TToolItem& item : d.ToolBar1) {
        if (item.Name == "ToolButton34")
            item = platform::MarkToolItem("ToolButton34", "Автоматическое открытие в решателе", "▶S", kGreen);
        if (item.Name == "ToolButton12") item = platform::MarkToolItem("ToolButton12", "Вертикальное сечение ", "┃", kInk, true);
        if (item.Name == "ToolButton13")
            item = platform::MarkToolItem("ToolButton13", "Горизонтальное сечение ", "━", kInk, true);
        if (item.Name == "ToolButton14") item = platform::MarkToolItem("ToolButton14", "Произвольное сечение ", "╱", kInk, true);
    }
    // One column: the page fits the picture of the window's first size.
    d.StartPage = {
        {6, "Возможные операции:", 40, 24, false},
        {17, "Создать область...", 70, 52, true},
        {18, "Открыть область...", 70, 76, true},
        {19, "Примеры задач:", 40, 112, false},
        {26, "Интересные примеры моделирования в интернете", 40, 300, false},
    };
    // The rows go down by 24 from 140, while the next heading stands fixed at 300. Six examples
    // end at 260; a seventh at 284 would come within 16 of that heading, so a longer list needs
    // the lower block moved as well.
    int y = 140;
    for (const TGeometryExample& e : GeometryExamples()) {
        d.StartPage.push_back({e.Label, e.Caption, 70, y, true});
        y += 24;
    }
    const char* web[] = {"Сверхзвуковое обтекание",
                         "Сверхзвуковые струи",
                         "Ударные волны",
                         "Глушение звука",
                         "Упрощенное моделирование \"взрыв вулкана\"",
                         "Нестационарное обтекание предметов",
                         "Течение в каналах",
                         "Сверхзвуковые течения в трубах"};
    // Label 27 stands at 328 and label 34 at 328 + 22 * 7 = 482. The array needs exactly one text
    // for each number from 27 to 34.
    for (int n = 27; n <= 34; ++n) d.StartPage.push_back({n, web[n - 27], 70, 328 + 22 * (n - 27), true});
    // The list came filled from the automaton's data. Without the clearing its examples would be
    // bound beside this editor's, and OpenExample takes the first entry with a matching label.
    d.Examples.clear();
    for (const TGeometryExample& e : GeometryExamples()) d.Examples.push_back({e.Label, e.File});
    d.HelpListName = kHelpList;
    d.HelpList = DefaultHelpLines();
    d.HelpLinks.clear();
    for (const auto& [control, line] : HelpLinkControls()) d.HelpLinks.push_back({control, line});
    d.Extension = ".rgm";
    d.RegionFilter = "Файлы геометрии *.rgm|*.rgm";
    // The texts and their order both matter: SetLoaded selects "Wall" by its text, and
    // SelectCellTypeItem selects by position, where "Gas" is 0.
    d.CellTypes = {"Gas", "Wall", "Thermal wall", "Inlet", "Outlet", "Opening", "Fix", "Unfix", "Mark", "Unmark"};
    d.CellTypeLabel = "Тип";
    d.PaintTypes = nullptr;
    // Only the address is stored, so the table has to outlive the window data.
    d.SelectionTypes = &GeometrySelectionTypes();
    d.RegionViewGreyFaces = true;
    d.RuleTable = false;
    // A large rectangle is painted without a progress box.
    d.FillProgressBox = false;
    d.RemovesExtraCells = true;
    // The same six numbers are placed by BuildExtraControls and bound in BuildCommands; a new
    // display type has to be entered in all three.
    d.DrawTypeLabels = {1, 2, 3, 4, 5, 12};
    d.DrawType2Caption = "Температура";
    d.DescriptionPages.clear();
    d.AboutLines = {"Программа для", "моделирования", "газодинамических", "процессов"};
    d.AboutProgram = "Quorvane Editor";
    return d;
}

}  // namespace editor_geometry
