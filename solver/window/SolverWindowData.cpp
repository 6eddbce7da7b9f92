/*
 * Fills one data object with the main window's contents: menu, five tool bars, start screen, help
 * links and texts. Helpers turn a number and a hint into a tool item, and the menu is built by
 * calls that give a parent name, an entry name and a caption. Numbers and names tie the parts
 * together instead of pointers: help links, for example, repeat the names of menu items and
 * start-screen labels. When an entry is renumbered, the tables that repeat its number must change
 * with it.
 */
#include "solver/window/SolverWindowData.h"

#include "solver/examples/ExampleRegions.h"
#include "solver/window/SolverIcons.h"

namespace solver {

namespace {

// The captions are Cyrillic literals read as UTF-8; a Latin-1 conversion would turn each Cyrillic
// letter into two wrong characters.
QString Q(const char* text) { return QString::fromUtf8(text); }

platform::TToolItem Button(int number, const char* hint) {
    platform::TToolItem item;
    // The number is the tool's identity: 27 gives the name ToolButton27 and asks for glyph 27.
    // Across the five bars the numbers 1 to 70 are used once each, so a new tool needs a number
    // outside that range to keep its name unique.
    item.Name = "ToolButton" + std::to_string(number);
    item.Hint = Q(hint);
    item.Glyph = SolverToolGlyph(number);
    return item;
}

// A button that stays pressed until pressed again (or another takes over).
platform::TToolItem Toggle(int number, const char* hint) {
    // Starting from Button keeps the rule for name, hint and glyph in one place; only the
    // checkable flag differs.
    platform::TToolItem item = Button(number, hint);
    item.Checkable = true;
    return item;
}

// A button kept hidden at all times: it offers no command.
platform::TToolItem Inert(int number, const char* hint) {
    platform::TToolItem item = Button(number, hint);
    // The item still has its number, name and glyph, so its place in the numbering stays taken.
    item.Command = false;
    return item;
}

// Separators share the numbering of the buttons: Separator(3) is named ToolButton3, so no button
// may use 3.
platform::TToolItem Separator(int number) { return platform::ToolSeparator("ToolButton" + std::to_string(number)); }

// Entries are told apart by name, not by caption. The same caption can occur several times, as
// with the one shared by N79, N91 and N98, while each name is used once. The numbers do not follow
// the position either: N6 stands before N5.
platform::TMenuLayout GasMenu() {
    platform::TMenuLayout menu;
    // An empty parent name puts the submenu at the top level. Later calls refer to it as N1, and
    // throughout this function a submenu is added before the entries that name it as their parent.
    menu.Submenu("", "N1", Q("Файл"));
    // The key name is part of the caption text, set off from the words by spaces, so a changed key
    // has to be changed here as well.
    menu.Item("N1", "N2", Q("Открыть...               F3"));
    menu.Item("N1", "N6", Q("Сохранить "));
    menu.Item("N1", "N5", Q("Сохранить как ..."));
    menu.Separator("N1", "N25");
    menu.Item("N1", "N32", Q("Автозагрузка..."));
    menu.Item("N1", "N24", Q("Автосохранение..."));
    menu.Separator("N1", "N19");
    menu.Item("N1", "N20", Q("Загрузить поле..."));
    menu.Plain("N1", "N10", Q("Загрузить поле из файла .lpd..."), false);
    // N11, N60 and N63, the submenus given false, hold Plain entries only, unlike lpd1 and lpd2,
    // which contain Item entries.
    menu.Submenu("N1", "N11", Q("Загрузить поле из текста"), false);
    menu.Plain("N11", "N22", Q("Алгоритм загрузки"));
    menu.Plain("N11", "N48", Q("Загрузить..."));
    menu.Item("N1", "N66", Q("Загрузить сечение..."));
    // The two submenus for .lpd files have names outside the N series; their entries must repeat
    // lpd1 or lpd2 exactly as the parent.
    menu.Submenu("N1", "lpd1", Q("Загрузить файл .lpd из текста"));
    menu.Plain("lpd1", "N49", Q("Алгоритм загрузки"));
    menu.Item("lpd1", "N50", Q("Загрузить..."));
    menu.Separator("N1", "N51");
    menu.Item("N1", "N21", Q("Сохранить поле..."));
    menu.Submenu("N1", "N60", Q("Сохранить поле в текст"), false);
    menu.Plain("N60", "N61", Q("Алгоритм сохранения"));
    menu.Plain("N60", "N62", Q("Сохранить..."));
    menu.Item("N1", "N30", Q("Сохранить сечение..."));
    menu.Submenu("N1", "N63", Q("Сохранить сечение в текст"), false);
    menu.Plain("N63", "N64", Q("Алгоритм сохранения"));
    menu.Plain("N63", "N65", Q("Сохранить..."));
    menu.Submenu("N1", "lpd2", Q("Сохранить файл .lpd в текст"));
    menu.Item("lpd2", "N29", Q("Алгоритм сохранения"));
    menu.Item("lpd2", "N34", Q("Сохранить..."));
    menu.Separator("N1", "N27");
    menu.Item("N1", "N68", Q("Список загрузки..."));
    menu.Separator("N1", "N38");
    menu.Item("N1", "N3", Q("Выход"));
    menu.Submenu("", "N4", Q("Параметры"));
    menu.Item("N4", "N7", Q("Расчетный цикл...             F7"));
    menu.Item("N4", "N31", Q("Параметры вычислений..."));
    menu.Item("N4", "N8", Q("Тепловые константы..."));
    menu.Plain("N4", "N14", Q("Режим вычислений..."), false);
    menu.Item("N4", "N13", Q("Шаги интегрирования"));
    menu.Item("N4", "N26", Q("Изменить шаг по времени"));
    menu.Separator("N4", "N39");
    menu.Item("N4", "N17", Q("Общие параметры отрисовки...     F8"));
    menu.Item("N4", "N9", Q("Параметры отрисовки сечения...   ПКМ"));
    menu.Item("N4", "N69", Q("Параметры контрольных графиков..."));
    menu.Submenu("", "N15", Q("Сервис"));
    // This entry and the next are named F51 and F61, not N with a number, so code that builds
    // names from "N" and a number will not reach them.
    menu.Item("N15", "F51", Q("Координаты курсора                    F5"));
    menu.Item("N15", "F61", Q("Линии сетки                                    F6"));
    menu.Separator("N15", "N55");
    menu.Item("N15", "N53", Q("Начать осреднение..."));
    menu.Item("N15", "N54", Q("Установить осредненные поля..."));
    menu.Separator("N15", "N58");
    menu.Item("N15", "N56", Q("Отключить вычисление скоростей"));
    menu.Item("N15", "N57", Q("Включить вычисление скоростей"));
    menu.Separator("N15", "N59");
    menu.Item("N15", "N67", Q("Установить поле давления"));
    menu.Item("N15", "N28", Q("Перейти к начальному состоянию"));
    menu.Submenu("", "N33", Q("Статистика"));
    menu.Item("N33", "N23", Q("Параметры статистики..."));
    menu.Item("N33", "N12", Q("Показать статистику..."));
    menu.Separator("N33", "N40");
    menu.Item("N33", "N36", Q("Загрузить параметры статистики"));
    menu.Item("N33", "N37", Q("Сохранить параметры статистики"));
    menu.Item("N33", "N52", Q("Визуализация параметров статистики"));
    menu.Separator("N33", "N47");
    menu.Item("N33", "N45", Q("Загрузить данные статистики"));
    menu.Item("N33", "N46", Q("Сохранить данные статистики"));
    menu.Separator("N33", "N41");
    menu.Item("N33", "N18", Q("Параметры установления..."));
    menu.Item("N33", "N16", Q("Показать графики установления"));
    menu.Separator("N33", "N42");
    menu.Item("N33", "N35", Q("Количество ячеек..."));
    menu.Submenu("", "N43", Q("Справка"));
    menu.Item("N43", "N44", Q("О программе..."));
    // The 32 Item entries in the four submenus from here on are the ones the help link table in
    // GasWindowData names. Adding, removing or renaming one means changing that table too.
    menu.Submenu("", "N70", Q("Помощь"));
    menu.Submenu("N70", "N71", Q("Экспресс видеокурс на примерах"));
    menu.Item("N71", "N75", Q("Моделирование ударной волны"));
    menu.Item("N71", "N76", Q("Взаимодействие ударной волны с твердым телом"));
    menu.Item("N71", "N77", Q("Моделирование течения в канале"));
    menu.Item("N71", "N78", Q("Дозвуковое обтекание"));
    menu.Item("N71", "N79", Q("Сверхзвуковое обтекание"));
    menu.Item("N71", "N80", Q("Трехмерный обдув"));
    menu.Item("N71", "N81", Q("Создание видеороликов"));
    menu.Submenu("N70", "N72", Q("Полный видеокурс"));
    menu.Item("N72", "N82", Q("Начало работы и обзор кнопок"));
    menu.Item("N72", "N83", Q("Работа с файлами и запуск расчетов "));
    menu.Item("N72", "N84", Q("Настройка двумерного скалярного изображения"));
    // N86 stands before N85, and the help link table keeps this order: their lines are 11 and 12.
    menu.Item("N72", "N86", Q("Настройка двумерного векторного изображения"));
    menu.Item("N72", "N85", Q("Работа с графиками по секущей линии"));
    menu.Item("N72", "N87", Q("Трехмерные графики"));
    menu.Item("N72", "N88", Q("Работа с трехмерным изображением"));
    menu.Item("N72", "N89", Q("Графики по контрольным областям"));
    menu.Item("N72", "N90", Q("Создание видеороликов"));
    menu.Submenu("N70", "N73", Q("Интересные примеры моделирования"));
    menu.Item("N73", "N91", Q("Сверхзвуковое обтекание"));
    menu.Item("N73", "N92", Q("Сверхзвуковые струи"));
    menu.Item("N73", "N93", Q("Ударные волны"));
    menu.Item("N73", "N94", Q("Глушение звука"));
    menu.Item("N73", "N95", Q("Нестационарное обтекание предметов"));
    menu.Item("N73", "N96", Q("Течения в каналах"));
    menu.Item("N73", "N97", Q("Сверхзвуковые течения в трубах"));
    // N106 closes this group although its number lies past those of the next one; its help line,
    // 24, follows the 23 of N97.
    menu.Item("N73", "N106", Q("Упрощенное моделирование \"взрыв вулкана\""));
    menu.Submenu("N70", "N74", Q("Задания для самостоятельного выполнения"));
    menu.Item("N74", "N98", Q("Сверхзвуковое обтекание"));
    menu.Item("N74", "N99", Q("Сверхзвуковые струи"));
    menu.Item("N74", "N100", Q("Упрощенное моделирование \"взрыв вулкана\""));
    menu.Item("N74", "N101", Q("Ударные волны и защита от них"));
    menu.Item("N74", "N102", Q("Глушение звука"));
    menu.Item("N74", "N103", Q("Обтекание предметов разной формы"));
    menu.Item("N74", "N104", Q("Течения в каналах"));
    menu.Item("N74", "N105", Q("Сверхзвуковые течения в трубах"));
    return menu;
}

}  // namespace

TSolverWindowData GasWindowData() {
    TSolverWindowData d;
    d.Caption = "Quorvane Газодинамический симулятор Solver";
    d.Menu = GasMenu();
    // A number names a tool and picks its glyph but says nothing about its place, which is why 27
    // and 28 can follow 2. Start (15) is a toggle, while stop (16) and the single step (17) are
    // plain buttons that do not stay pressed.
    d.ToolBars[0] = {
        Button(1, "Открыть"),
        Button(2, "Сохранить"),
        Button(27, "Вернуться к изначальному состоянию"),
        Button(28, "Сохранить картинку"),
        Separator(3),
        Toggle(4, "Просмотр ячеек/ измерение расстояний"),
        Toggle(5, "Перетаскивание области"),
        Toggle(6, "Увеличение / уменьшение "),
        Toggle(7, "Пролистывание сечений"),
        Toggle(8, "Увеличение масштаба рамкой "),
        Toggle(9, "Вертикальное сечение "),
        Toggle(10, "Горизонтальное сечение "),
        Toggle(11, "Произвольное сечение "),
        Separator(14),
        Toggle(15, "Запустить расчет"),
        Button(16, "Остановить расчет"),
        Button(17, "Один расчетный шаг"),
        Separator(18),
        Toggle(19, "Длина векторов / минимальный вектор"),
        Toggle(20, "Частота векторов"),
        Toggle(29, "Длина / частота векторов"),
        Toggle(30, "Линия векторов"),
        Toggle(31, "Прямоугольная область векторов"),
        Toggle(32, "Смещение фазы разрежения векторов "),
        Toggle(34, "Перемещение областей векторов"),
        Separator(26),
        Toggle(21, "Интервал шкалы: верхняя / нижняя граница "),
        Toggle(22, "Частота шкалы"),
        Toggle(23, "График по секущей линии"),
        Toggle(24, "Трехмерный график"),
        Toggle(12, "Растянуть шкалу по выделенной области"),
        Toggle(25, "Перемещение областей графиков"),
        Inert(13, ""),
        Button(33, "Отобразить вектора во всей области"),
    };
    // The five tools here are toggles, so a chosen graph kind stays pressed, unlike the plain
    // buttons that make up most of the next bar.
    d.ToolBars[1] = {
        Toggle(35, "Контрольный график"),
        Toggle(57, "Контрольный график P, T, R"),
        Toggle(58, "Контрольный график P, T, R, V"),
        Toggle(59, "График в фазовом пространстве"),
        Toggle(36, "Контрольная гистограмма"),
    };
    // Only the first three items hold a state. The four inert ones at the end have empty hints and
    // reserve the numbers 48 to 51.
    d.ToolBars[2] = {
        Toggle(39, "Линии координат курсора"),
        Toggle(40, "Линии сетки"),
        Toggle(56, "Отображение шкалы"),
        Button(41, "Предыдущее сечение "),
        Button(42, "Показать всю область"),
        Button(43, "Задать масштаб"),
        Button(44, "Трехмерный вид"),
        Button(37, "Трехмерная плоскость векторов"),
        Button(38, "Трехмерный вид с векторами текущего сечения"),
        Button(45, "Растянуть шкалу по видимой области"),
        Button(46, "Растянуть шкалу по текущему сечению"),
        Button(47, "Растянуть шкалу по трехмерной области"),
        Button(52, "Графики статистик"),
        Button(53, "Графики установления"),
        Button(54, "Визуализация координат статистик"),
        Button(55, "Обновить"),
        Inert(48, ""),
        Inert(49, ""),
        Inert(50, ""),
        Inert(51, ""),
    };
    // These items are plain buttons: each arranges, shows, completes or closes graph windows once
    // and has no state to keep.
    d.ToolBars[3] = {
        Button(60, "Показать все открытые окна графиков"),
        Button(61, "Графики справа, один под другим"),
        Button(62, "Графики снизу, один возле другого"),
        Button(63, "Графики снизу, один под другим"),
        Button(64, "Закрыть все окна графиков"),
        Button(65, "Упорядочить графики во всеь экран"),
        Button(66, "Дополнить и упорядочить одномерные графики"),
        Button(67, "Дополнить и упорядочить трехмерные графики"),
    };
    d.ToolBars[4] = {
        Toggle(69, "Установить границы сохранения сечений"),
        Button(70, "Убрать границы сохранения сечений"),
        Separator(68),
    };
    // An entry holds its label number, text, x, y and a flag that is false for headings and true
    // for the lines below them. Headings stand at x = 40 and the other lines at x = 70.
    d.StartScreen = {
        {8, "Возможные операции:", 40, 20, false},          {18, "Открыть...", 70, 46, true},
        {17, "Загрузить сечение...", 70, 70, true},         {10, "Список загрузки...", 70, 94, true},
        {19, "Готовые расчетные области:", 40, 130, false},
    };
    // The order must match kExampleFileNames, since the loop below pairs caption and file by the
    // same index.
    const char* examples[6] = {
        "Перетекание газа из сосуда в сосуд",  "Ударная волна",      "Камера глушителя",
        "Сверхзвуковое истечение из форсунки", "Обтекание предмета", "Течение в канале с двойным поворотом"};
    for (int i = 0; i < 6; ++i) {
        // The lines are 24 apart: i = 0 gives label 20 at y = 156, and i = 5 gives label 25 at y =
        // 276. A seventh example would take number 26, which the next heading already has, and y =
        // 300, just above that heading at 310.
        d.StartScreen.push_back({20 + i, examples[i], 70, 156 + 24 * i, true});
        // The label's number is stored again with its file name; this shared number is what links
        // the two lists.
        d.Examples.push_back({20 + i, kExampleFileNames[i]});
    }
    d.StartScreen.push_back({26, "Интересные примеры моделирования в интернете", 40, 310, false});
    const char* videos[8] = {"Сверхзвуковое обтекание",
                             "Сверхзвуковые струи",
                             "Ударные волны",
                             "Глушение звука",
                             "Упрощенное моделирование \"взрыв вулкана\"",
                             "Нестационарное обтекание предметов",
                             "Течение в каналах",
                             "Сверхзвуковые течения в трубах"};
    // This gives labels 27 to 34 at y = 336 to 504. The bound is written out, so a caption added
    // to the array also needs a larger count here and an entry in the label table below.
    for (int i = 0; i < 8; ++i) d.StartScreen.push_back({27 + i, videos[i], 70, 336 + 24 * i, true});
    // Headings are white, links light blue and disabled entries grey, so the three can be told
    // apart on the start screen.
    d.StartHeading = {11, true, QColor(255, 255, 255)};
    d.StartLink = {10, false, QColor(120, 200, 255)};
    d.StartDisabled = QColor(110, 110, 110);
    d.ExamplesFolder = "Examples";
    d.ExamplesInStartFolder = false;

    // Help menu items, then the start screen's links, with their lines.
    const std::pair<int, int> items[] = {{75, 1},   {76, 2},   {77, 3},   {78, 4},  {79, 5},  {80, 6},   {81, 7},
                                         {82, 8},   {83, 9},   {84, 10},  {86, 11}, {85, 12}, {87, 13},  {88, 14},
                                         {89, 15},  {90, 16},  {91, 17},  {92, 18}, {93, 19}, {94, 20},  {95, 21},
                                         {96, 22},  {97, 23},  {106, 24}, {98, 25}, {99, 26}, {100, 27}, {101, 28},
                                         {102, 29}, {103, 30}, {104, 31}, {105, 32}};
    for (const auto& [item, line] : items) d.HelpLinks.push_back({"N" + std::to_string(item), line});
    const std::pair<int, int> labels[] = {{27, 25}, {28, 26}, {29, 28}, {30, 29},
                                          {31, 27}, {32, 30}, {33, 31}, {34, 32}};
    // The prefix keeps the two kinds of key apart in the one list: label 27 is stored as Label27,
    // which cannot be taken for the menu entry N27.
    for (const auto& [label, line] : labels) d.HelpLinks.push_back({"Label" + std::to_string(label), line});

    d.AboutProduct = "Quorvane Solver";
    d.AboutVersion = "Версия 4.01";
    return d;
}

}  // namespace solver
