/*
 * Fills the record that describes the gas automaton editor's main window: menus, tool bars, start
 * page, help links, file format, cell types and about texts. Small helpers turn numbers into
 * control names, and the window later finds, binds, shows and enables its controls by these names
 * and numbers. A change of a name or number here therefore has to be matched in the window's code.
 * Fields not set here keep the defaults of the record, and the result is returned by value, so a
 * caller can alter its own copy.
 */
#include "editor/window/EditorWindowData.h"

#include "editor/control/EditorWindowRules.h"
#include "editor/control/SelectionTypes.h"
#include "platform/Names.h"
#include "platform/qt/ToolGlyphs.h"

namespace editor {

namespace {

// The literals are Cyrillic text in UTF-8, so they are decoded explicitly.
QString Q(const char* text) { return QString::fromUtf8(text); }

using platform::MarkToolItem;
using namespace platform::glyph;

// The number becomes part of the control's name: 43 gives ToolButton43, the name the window uses
// to tie the button to undo. With toggle left out the button does not stay pressed.
platform::TToolItem B(int number, const char* hint, const char* mark, const QColor& colour, bool toggle = false) {
    const std::string name = platform::NumberedName("ToolButton", number);
    return MarkToolItem(name.c_str(), hint, mark, colour, toggle);
}

// Separators have a name series of their own, so Separator1 and ToolButton1 do not collide.
platform::TToolItem Sep(int number) { return platform::ToolSeparator(platform::NumberedName("Separator", number)); }

// The first argument names the parent, with an empty string for the menu bar itself, and a submenu
// is entered before its items. The window looks up N63 to N66, Down1 and Up1 and uses the result
// directly, so a menu for it has to keep these names.
platform::TMenuLayout GasMenu() {
    platform::TMenuLayout m;
    m.Submenu("", "N1", Q("Файл"));
    m.Item("N1", "N19", Q("Создать область"));
    // The key name is part of the caption, set off with spaces. The press of F3, F5 or F6 itself
    // is caught by the main window's key filter.
    m.Item("N1", "N6", Q("Открыть область                F3"));
    m.Item("N1", "N8", Q("Сохранить область            F2"));
    m.Item("N1", "N7", Q("Сохранить область как..."));
    m.Item("N1", "SaveCalculationFile1", Q("Сохранить расчетную область как..."));
    m.Separator("N1", "N4");
    m.Item("N1", "N3", Q("Выход"));
    m.Submenu("", "N9", Q("Правка"));
    m.Item("N9", "N37", Q("Отменить"));
    m.Item("N9", "N67", Q("Выделить все"));
    m.Separator("N9", "N68");
    m.Item("N9", "N43", Q("Расфиксировать ячейки"));
    m.Item("N9", "N44", Q("Убрать маркирование"));
    m.Separator("N9", "N69");
    m.Item("N9", "N11", Q("Залить все"));
    m.Plain("N9", "N26", Q("Установить ГУ в маркированных ячейках..."), false);
    m.Submenu("", "N14", Q("Сервис"));
    m.Item("N14", "F51", Q("Координаты курсора        F5"));
    m.Item("N14", "F61", Q("Линии сетки                        F6"));
    m.Separator("N14", "N70");
    m.Item("N14", "N30", Q("Изменить размер..."));
    m.Submenu("N14", "N60", Q("Добавить"));
    m.Item("N60", "N61", Q("Слева (с меньшей стороны по оси X)"));
    m.Item("N60", "N62", Q("Справа (с большей стороны по оси X)"));
    // These captions are the starting ones. Once a region is loaded, N63 and N64 are renamed to
    // suit its dimension, and N65 and N66 are hidden for a flat region, which has no Z axis.
    m.Item("N60", "N63", Q("Снизу (с меньшей стороны по оси Y)"));
    m.Item("N60", "N64", Q("Сверху (с большей стороны по оси Y)"));
    m.Item("N60", "N65", Q("Снизу (с меньшей стороны по оси Z)"));
    m.Item("N60", "N66", Q("Сверху (с большей стороны по оси Z)"));
    m.Submenu("N14", "N29", Q("Переместить"));
    m.Item("N29", "West1", Q("Влево (в меньшую сторону по оси X)"));
    m.Item("N29", "East1", Q("Вправо (в большую сторону по оси X)"));
    // South1 and North1 are hidden for a flat region, where Down1 and Up1 take over the Y axis and
    // are renamed accordingly.
    m.Item("N29", "South1", Q("Назад  (в меньшую сторону по оси Y)"));
    m.Item("N29", "North1", Q("Вперед (в большую сторону по оси Y)"));
    m.Item("N29", "Down1", Q("Вниз  (в меньшую сторону по оси Z)"));
    m.Item("N29", "Up1", Q("Вверх (в большую сторону по оси Z)"));
    m.Submenu("", "N13", Q("Помощь"));
    m.Item("N13", "N15", Q("Экспресс видеокурс на примере"));
    m.Submenu("N13", "N21", Q("Полный видеокурс"));
    m.Item("N21", "N32", Q("Начало работы и обзор кнопок"));
    m.Item("N21", "N33", Q("Рисование расчетных областей"));
    m.Item("N21", "N38", Q("Просмотр результатов"));
    m.Item("N13", "N22", Q("Пример моделирования"));
    m.Item("N13", "N31", Q("Задания для самостоятельного выполнения"));
    m.Submenu("", "N34", Q("Справка"));
    m.Item("N34", "N35", Q("О программе..."));
    m.Item("N34", "N12", Q("Описание программы..."));
    return m;
}

}  // namespace

TEditorWindowData GasAutomatonWindowData() {
    TEditorWindowData d;
    d.Caption = "Quorvane  Имитационное моделирование газа";
    d.Menu = GasMenu();
    // ToolBar1 along the top: files, view tools, the run, view switches.
    d.ToolBar1 = {
        B(1, "Создать область", "Н", kGreen),
        B(2, "Открыть область", "О", kYellow),
        B(3, "Сохранить область", "С", kBlue),
        Sep(1),
        B(20, "Просмотр ячеек/ измерение расстояний", "?", kInk, true),
        B(21, "Перетаскивание области", "↔", kInk, true),
        B(22, "Увеличение / уменьшение ", "±", kInk, true),
        B(10, "Пролистывание сечений", "≡", kInk, true),
        B(11, "Увеличение масштаба рамкой ", "▭", kInk, true),
        Sep(2),
        B(12, "Запустить автомат", "▶", kGreen, true),
        B(13, "Остановить автомат", "■", kRed),
        B(14, "Один шаг автомата", "▷", kBlue),
        Sep(3),
        B(23, "Установить сечение и глубину рисования", "Г", kInk, true),
        B(24, "Установить интервал и сечение рисования", "И", kInk, true),
        B(52, "Установить интервал рисования пролистыванием сечений", "П", kInk, true),
        B(25, "Выбор координат статистик", "St", kBlue, true),
        B(29, "Дополнительная палитра инструментов", "+", kInk, true),
        Sep(4),
        B(27, "Линии координат курсора", "╋", kRed, true),
        B(28, "Линии сетки", "#", kGrey, true),
        B(30, "Предыдущее сечение", "←", kInk),
        B(31, "Трехмерный вид", "3D", kBlue),
        B(34, "Трехмерный график концентрации по блокам осреднения", "3А", kGreen),
        B(32, "Показать всю область", "[]", kInk),
        B(33, "Задать масштаб", "M", kInk),
        B(35, "Убрать лишние ячейки", "×", kGrey),
        Sep(5),
        B(43, "Отменить команду", "↶", kInk),
        B(40, "Убрать фиксирование ячеек", "F", kGrey),
        B(41, "Убрать маркирование ячеек", "m", kGrey),
        B(42, "Маркировать границы", "MB", kRed),
        B(50, "Трехмерное маркирование", "M3", kRed, true),
        B(26, "Залить все", "▦", kBlue),
        B(38, "Интервал по всей глубине", "↕", kInk),
        B(39, "Единичная глубина", "1", kInk),
    };
    // ToolBar2 standing at the left: the drawing tools.
    d.ToolBar2 = {
        B(4, "Карандаш", "✎", kInk, true),
        B(5, "Вертикальная линия", "|", kInk, true),
        B(6, "Горизонтальная линия", "—", kInk, true),
        B(7, "Линия", "/", kInk, true),
        B(8, "Окружность без заливки", "○", kInk, true),
        B(9, "Окружность с заливкой", "●", kInk, true),
        B(15, "Прямоугольник без заливки", "□", kInk, true),
        B(16, "Прямоугольник с заливкой", "■", kInk, true),
        B(17, "Сфера без заливки", "◌", kBlue, true),
        B(36, "Сфера с заливкой", "◉", kBlue, true),
        B(18, "Заливка в двумерном контуре", "▨", kGreen, true),
        B(44, "Заливка в трехмерном контуре", "▩", kGreen, true),
        B(37, "Выделение", "⬚", kRed, true),
        B(45, "Конус без заливки", "△", kBlue, true),
        B(47, "Конус", "▲", kBlue, true),
        B(48, "Пирамида без заливки", "◇", kBlue, true),
        B(46, "Пирамида", "◆", kBlue, true),
    };
    // Each entry gives the label's number, text, position and whether it is a link. The numbers
    // share one map with the clickable labels of the side column (1, 2, 5, 7 and 8), so a repeated
    // number would replace the other label's entry.
    d.StartPage = {
        {3, "Возможные операции:", 40, 30, false},
        {18, "Создать область...", 70, 60, true},
        {17, "Открыть область...", 70, 86, true},
        {19, "Примеры задач:", 40, 126, false},
        {21, "Ознакомительный пример", 70, 156, true},
        {4, "Распространение ударной волны", 70, 182, true},
        {20, "Описание математической модели программы", 40, 226, true},
    };
    const QColor grey(100, 100, 100);
    d.StartHeading = {11, true, QColor(255, 255, 255)};
    d.StartLink = {10, false, QColor(120, 200, 255)};
    // This addresses the last entry by position, so an entry appended to the list above would take
    // this style from the model description link.
    d.StartPage.back().Style = platform::TStartLabelStyle{10, true, QColor(255, 145, 145)};
    d.StartDisabled = QColor(160, 160, 160);
    d.StartBackground = grey;
    // The numbers are those of the start page's links: 21 opens the introductory example and 4 the
    // shock wave.
    d.Examples = {{21, "Ознакомление с HPP газом.dhp"}, {4, "Ударная волна.dhp"}};
    d.HelpListName = kEditorHelpList;
    d.HelpList = GasAutomatonHelpLines();
    const std::pair<const char*, int> items[] = {{"N15", 1}, {"N32", 2}, {"N33", 3},
                                                 {"N38", 4}, {"N22", 5}, {"N31", 6}};
    for (const auto& [item, line] : items) d.HelpLinks.push_back({item, line});
    d.Extension = ".dhp";
    d.RegionFilter = "Файлы с данными *.dhp|*.dhp";
    // The order is that of the cell-type list on screen. The window selects "Молекулы газа" by its
    // text when a region is loaded, and leaves Fix, Unfix, Mark and Unmark out when it derives the
    // targets of type replacement, so these spellings matter to it.
    d.CellTypes = {"Пустота", "Молекулы газа", "Стенка", "Fix", "Unfix", "Mark", "Unmark"};
    // Stores the address of an object owned elsewhere, which must outlive every copy of this
    // record.
    d.SelectionTypes = &GasSelectionTypes();
    // Produces automaton-model-1.png to automaton-model-5.png, as paths relative to the suite
    // folder, which is put in front when the description window is made.
    for (int n = 1; n <= 5; ++n) d.DescriptionPages.push_back("Examples/GasAutomatonModel/automaton-model-" + std::to_string(n) + ".png");
    // AboutBoxAfterRadiationTask keeps its default of false here, so the box showing these texts
    // is the one made in the later of the two places.
    d.AboutLines = {"Программа для", "иммитационного", "моделирования", "газовых процессов"};
    d.AboutVersion = "Версия 1.01";
    d.AboutProgram = "Quorvane Editor";
    return d;
}

}  // namespace editor
