/*
 * Describes the main window's controls as plain data: the buttons of each tool bar, the menu tree,
 * the controls that are hidden, those that start down, checked or disabled, and a default help
 * list. Small local helpers turn a name, hint and mark into a tool item, and the layout functions
 * return lists of these by value. No state is kept between calls except two constant tables, each
 * built on first use. The names are the link between the parts: a name in the hidden or initial
 * lists must match the one given to a button or menu item.
 */
#include "gravitation-electrostatic/window/ChargeLayouts.h"

#include <QColor>

#include "gravitation/window/ManyBodyForm.h"
#include "platform/qt/ToolGlyphs.h"

namespace electrostatic {

namespace {

// Ink colours of the button marks, as red, green and blue from 0 to 255. Hidden and Drawn use kInk
// for each of their items, so only items made through B can choose a colour.
const QColor kInk(20, 20, 20), kBlue(0, 60, 200), kRed(200, 0, 0), kGreen(0, 140, 0);

// Shorthand for a visible text button. It leaves Command as MarkToolItem sets it, which is what
// separates these items from the ones made by Hidden.
platform::TToolItem B(const char* name, const char* hint, const char* mark, const QColor& colour) {
    return platform::MarkToolItem(name, hint, mark, colour);
}
// A button the program keeps hidden: it offers no command.
platform::TToolItem Hidden(const char* name, const char* hint, const char* mark) {
    // The item keeps its name, hint and mark, so it still takes its place in the layout. Clearing
    // Command says only that no handler is to be expected; the name must also stand in
    // HiddenControls, which is the list of what is never shown.
    platform::TToolItem t = platform::MarkToolItem(name, hint, mark, kInk);
    t.Command = false;
    return t;
}
platform::TToolItem Sep(const char* name) { return platform::ToolSeparator(name); }
// A button with a drawn picture: no font may lack it.
platform::TToolItem Drawn(const char* name, const char* hint, platform::TGlyph glyph) {
    // The mark is left empty because the glyph takes its place. The lambdas passed as glyphs
    // capture nothing, so they stay valid after the layout function has returned.
    platform::TToolItem t = platform::MarkToolItem(name, hint, "", kInk);
    t.Glyph = std::move(glyph);
    return t;
}

}  // namespace

// Builds the list for one bar on each call, so a caller may change its copy freely. Names do not
// follow the order of the buttons: on bar 1 ToolButton42 stands between ToolButton8 and
// ToolButton9. Move a button by moving its line, and keep its name, since commands and the lists
// below refer to it.
platform::TToolLayout MainToolLayout(int bar) {
    switch (bar) {
        // Bar 1 holds the file commands, the mouse tools, the run controls, the charge commands,
        // the drawing modes and the graphs, split by named separators. ToolButton6 and
        // ToolButton19 stand in the Down list of InitialControls, so one mouse tool and one
        // drawing mode are already chosen at the start.
        case 1:
            return {
                B("ToolButton1", "Новая планетная система", "New", kInk),
                Drawn("ToolButton2", "Открыть", [](QPainter& p) { platform::DrawFolderGlyph(p); }),
                B("ToolButton3", "Сохранить", "S", kBlue),
                B("ToolButton4", "Сохранить как…", "S…", kBlue),
                Sep("ToolButton5"),
                B("ToolButton6", "Добавление/редактирование планет", "+q", kRed),
                B("ToolButton7", "Перемещение", "✥", kInk),
                B("ToolButton8", "Увеличение масштаба рамкой", "[+]", kInk),
                B("ToolButton42", "Регулирование длины векторов скоростей планет", "↗", kBlue),
                B("ToolButton9", "Показать всю область", "⤢", kInk),
                B("ToolButton27", "Создать планету на круговой орбите", "o1", kBlue),
                B("ToolButton28", "Создать несколько планет на круговой орбите", "oN", kBlue),
                B("ToolButton29", "Прямоугольная область генерирования планет", "▭", kGreen),
                B("ToolButton31", "Круговая область генерирования планет", "◯", kGreen),
                B("ToolButton32", "Пояс генерирования планет", "◎", kGreen),
                B("ToolButton33", "Область построения графика потенциала", "φ", kRed),
                Hidden("ToolButton55", "Тело для центра неинерциальной системы отсчета", "⊙"),
                Sep("ToolButton10"),
                B("ToolButton15", "Запустить", "▶", kGreen),
                B("ToolButton16", "Пауза", "❚❚", kBlue),
                B("ToolButton17", "Остановить и вернуться к исходному состоянию", "■", kRed),
                Sep("ToolButton14"),
                B("ToolButton11", "Добавление стационарного заряда", "Q", kRed),
                B("ToolButton12", "Добавление подвижного заряда", "q", kBlue),
                B("ToolButton13", "Удаление заряда", "−q", kRed),
                B("ToolButton39", "Генерирование массива зарядов", "∴", kGreen),
                Sep("ToolButton18"),
                B("ToolButton19", "Только тела (без траекторий)", "•", kInk),
                Hidden("ToolButton20", "Только траектории (без тел)", "∿"),
                B("ToolButton21", "Тела с траекториями", "∿•", kInk),
                Sep("ToolButton22"),
                B("ToolButton23", "График силы между телами", "F", kRed),
                B("ToolButton24", "График скорости тела", "V", kBlue),
                B("ToolButton25", "График расстояния между телами", "R", kGreen),
                Hidden("ToolButton26", "График энергии тела", "E"),
                Sep("ToolButton34"),
                B("ToolButton30", "Информация о программе ", "?", kBlue),
            };
        // Two grid systems share this bar. ToolButton60, the Cartesian one, starts down, and the
        // four buttons that change the polar grid (66, 67, 78 and 79) start disabled to match,
        // while 63 and 64 for the Cartesian grid do not. Changing the starting system means
        // changing both lists in InitialControls.
        case 3:
            return {
                B("ToolButton90", "Область перемещения тел", "⇄", kInk),
                B("ToolButton91", "Область задания дополнительной скорости", "+v", kInk),
                B("ToolButton92", "Область удаления тел", "✕", kRed),
                Sep("ToolButton56"),
                B("ToolButton69", "Изменение границ цветовой шкалы", "↕▮", kRed),
                B("ToolButton85", "Установление верхней границы цветовой шкалы", "⊤", kRed),
                B("ToolButton72", "Установление нижней границы цветовой шкалы", "⊥", kBlue),
                Hidden("ToolButton71", "", "18"),
                Hidden("ToolButton70", "", "19"),
                B("ToolButton74", "Изменение длины векторов напряженности", "↔", kBlue),
                B("ToolButton75", "Сгущение/разрежение векторов напряженности", "⋮→", kBlue),
                Sep("ToolButton62"),
                B("ToolButton60", "Декартова система координат", "xy", kBlue),
                B("ToolButton61", "Полярная система координат", "rφ", kBlue),
                B("ToolButton63", "Сгустить сетку декартовых координат", "#+", kInk),
                B("ToolButton64", "Разредить сетку декартовых координат", "#−", kInk),
                B("ToolButton66", "Сгустить круговые линии сетки полярных координат", "◎+", kInk),
                B("ToolButton67", "Разредить круговые линии сетки полярных координат", "◎−", kInk),
                B("ToolButton78", "Сгустить радиальные линии сетки полярных координат", "✳+", kInk),
                B("ToolButton79", "Разредить радиальные линии сетки полярных координат", "✳−", kInk),
                Hidden("ToolButton57", "Прикрепить сетку координат к пространству", "#S"),
                Hidden("ToolButton58", "Прикрепить сетку координат к неинерц. сис. отсчета", "#F"),
                Sep("ToolButton65"),
                B("ToolButton77", "Поставить центр координат в середину окна", "⊕", kBlue),
                Hidden("ToolButton80", "Перейти к неинерциальной системе отсчета...", "⊙→"),
                Hidden("ToolButton81", "Вернуться к инерциальной системе отсчета", "→⊕"),
                B("ToolButton83", "", "Aa", kInk),
                B("ToolButton86", "Показать/Убрать цветовую палитру", "▤", kRed),
                Sep("ToolButton89"),
                B("ToolButton87", "Режим отображения тел для расчета", "C", kInk),
                B("ToolButton88", "Режим отображения записанного движения тел", "R", kInk),
            };
        // The second half of this bar handles recorded motion. The three playback buttons,
        // ToolButton51, 52 and 54, stand in the Disabled list of InitialControls; the ones that
        // open a recording or start a new one do not.
        case 2:
            return {
                B("ToolButton36", "Оси и линии координат", "#", kBlue),
                B("ToolButton47", "Дополнительное окно", "+□", kInk),
                Sep("ToolButton68"),
                B("ToolButton37", "Удалить траектории", "∿✕", kRed),
                B("ToolButton43", "Изменение толщины траекторий", "≣", kInk),
                Hidden("ToolButton40", "Вектора скоростей планет", "↗"),
                Hidden("ToolButton44", "Обращение цветов", "◐"),
                Hidden("ToolButton53", "Вращение", "⟳"),
                Hidden("ToolButton59", "", ""),
                Drawn("ToolButton38", "Параметры отрисовки", [](QPainter& p) { platform::DrawStopwatchGlyph(p); }),
                B("ToolButton45", "Статистика столкновений", "Σ", kInk),
                B("ToolButton46", "Список планет", "≡", kInk),
                Sep("ToolButton73"),
                B("ToolButton35", "Открыть записанные данные движения", "▶F", kInk),
                B("ToolButton41", "Сохранить записанные данные движения", "S▶", kBlue),
                B("ToolButton49", "Начать запись данных движения", "●", kRed),
                B("ToolButton50", "Остановить запись данных движения", "■", kInk),
                B("ToolButton51", "Воспроизвести запись движения", "▶", kGreen),
                B("ToolButton52", "Приостановить воспроизведение движения", "❚❚", kBlue),
                B("ToolButton54", "Закончить воспроизведение движения", "■", kRed),
                // It frees the recording: hinted as what it does.
                B("ToolButton48", "Удалить запись", "✕", kRed),
            };
        case 5:
            // Kept hidden beside the field-map switches.
            return {Hidden("ToolButton97", "", ""), Hidden("ToolButton99", "", ""), Hidden("ToolButton101", "", ""),
                    Hidden("ToolButton102", "", ""), Hidden("ToolButton105", "", "")};
        case 6:
            return {Hidden("ToolButton111", "", "")};
        // The hints tie speed to drawing: motion looks faster when pictures are drawn more rarely,
        // and slower when they are drawn more often.
        case 4:
            return {
                B("ToolButton93", "Увеличить видимую скорость движения (редкая отрисовка)", "»", kGreen),
                B("ToolButton94", "Уменьшить видимую скорость движения (частая отрисовка)", "«", kRed),
            };
        // A number without a case gives an empty layout and no error, so a caller can go through a
        // range of bars and add other buttons to whatever comes back.
        default:
            return {};
    }
}

// Builds the menu tree from the top down. The first argument names the parent, with an empty
// string for the menu bar itself, and the second names the entry. Each submenu is added before the
// entries that name it as their parent; keep to that order when adding more. The order of the
// calls, not the numbers in the names, arranges the menu: N13 comes before N6.
platform::TMenuLayout MainMenuLayout() {
    platform::TMenuLayout m;
    m.Submenu("", "N1", QStringLiteral("Файл"));
    m.Item("N1", "N2", QStringLiteral("Новая система"));
    m.Item("N1", "N27", QStringLiteral("Окно начала работы"));
    m.Separator("N1", "N60");
    m.Item("N1", "N3", QStringLiteral("Открыть..."));
    m.Item("N1", "N4", QStringLiteral("Сохранить"));
    m.Item("N1", "N5", QStringLiteral("Сохранить как..."));
    m.Separator("N1", "N105");
    m.Item("N1", "N61", QStringLiteral("Выход"));

    m.Submenu("", "N13", QStringLiteral("Создание тел"));
    m.Item("N13", "N18", QStringLiteral("Добавление стационарного тела (звезды)"));
    m.Item("N13", "N19", QStringLiteral("Добавление подвижного тела (планеты)"));
    m.Item("N13", "N20", QStringLiteral("Удаление тела"));
    m.Item("N13", "N21", QStringLiteral("Генерирование массива тел"));

    // These entries repeat mouse tools that are also buttons: those from N7 to N17 match tools on
    // bar 1, and N67 to N69 match ToolButton90 to ToolButton92 on bar 3. The captions differ a
    // little between menu and bar, so match the pairs by what they do and not by their text.
    m.Submenu("", "N6", QStringLiteral("Инструменты мыши"));
    m.Item("N6", "N7", QStringLiteral("Создание/редактирование тела"));
    m.Item("N6", "N8", QStringLiteral("Перетаскивание области"));
    m.Item("N6", "N9", QStringLiteral("Увеличение выделенной области"));
    m.Item("N6", "N10", QStringLiteral("Изменение длины векторов скорости"));
    m.Item("N6", "N11", QStringLiteral("Создать планету на круговой орбите"));
    m.Item("N6", "N12", QStringLiteral("Создать несколько планет на круговой орбите"));
    m.Item("N6", "N14", QStringLiteral("Прямоугольная область генерирования планет"));
    m.Item("N6", "N15", QStringLiteral("Круговая область генерирования планет"));
    m.Item("N6", "N16", QStringLiteral("Пояс генерирования планет"));
    m.Item("N6", "N17", QStringLiteral("Область построения гравитационного потенциала"));
    // The five entries added here through Plain with false (N62, N40, N31, N64 and N65) are
    // exactly the menu names in HiddenControls. To bring one into use, change it here and take its
    // name off that list.
    m.Plain("N6", "N62", QStringLiteral("Тело для центра неинерциальной системы отсчета"), false);
    m.Item("N6", "N67", QStringLiteral("Область перемещения тел"));
    m.Item("N6", "N68", QStringLiteral("Область задания дополнительной скорости"));
    m.Item("N6", "N69", QStringLiteral("Область удаления тел"));

    m.Submenu("", "N22", QStringLiteral("Вид"));
    m.Item("N22", "N39", QStringLiteral("Добавить дополнительное окно"));
    m.Plain("N22", "N40", QStringLiteral("Добавить окно с остановленным расчетом"), false);
    m.Separator("N22", "N41");
    m.Item("N22", "N23", QStringLiteral("Линии осей координат"));
    m.Item("N22", "N24", QStringLiteral("Сетка линий координат"));
    m.Separator("N22", "N25");
    // N26 and N28 are the menu's form of ToolButton19 and ToolButton21. N26 starts checked just as
    // ToolButton19 starts down, so a change of the starting mode has to reach both lists in
    // InitialControls.
    m.Item("N22", "N26", QStringLiteral("Только тела (без траекторий)"));
    m.Item("N22", "N28", QStringLiteral("Тела с траекториями"));
    m.Separator("N22", "N29");
    m.Item("N22", "N30", QStringLiteral("Удалить траектории"));
    // No velocity vectors are drawn here: the item stays hidden.
    m.Plain("N22", "N31", QStringLiteral("Показывать вектора скоростей планет"), false);
    m.Separator("N22", "N32");
    // N34 is in the Checked list, so single thickness is the one marked at the start.
    m.Item("N22", "N34", QStringLiteral("Единичная толщина траекторий "));
    m.Item("N22", "N35", QStringLiteral("Двойная толщина траекторий"));
    m.Separator("N22", "N36");
    m.Item("N22", "N37", QStringLiteral("Настроить фон"));
    m.Separator("N22", "N63");
    // N64 and N65 carry the same captions as ToolButton80 and ToolButton81, which are hidden as
    // well. Menu and bar should be changed together, or a command would show in one place only.
    m.Plain("N22", "N64", QStringLiteral("Перейти к неинерциальной системе отсчета..."), false);
    m.Plain("N22", "N65", QStringLiteral("Вернуться к инерциальной системе отсчета"), false);
    m.Item("N22", "N66", QStringLiteral("Поставить центр координат в середину окна"));

    // The analysis and recording menus come from the shared frame class and go into the same
    // layout. The place of these calls puts them between the view and help menus. Names added here
    // must not clash with those the two calls add.
    gravitation::TManyBodyFrame::AddAnalysisMenu(m);
    gravitation::TManyBodyFrame::AddRecordingMenu(m);

    // The help menu has fourteen entries that open something: three under N85, nine under N86 and
    // two directly under N84. HelpLines gives one line for each in this same order, so adding,
    // removing or moving an entry here calls for the same change there.
    m.Submenu("", "N84", QStringLiteral("Помощь"));
    m.Submenu("N84", "N85", QStringLiteral("Экспресс видеокурс"));
    m.Item("N85", "N73", QStringLiteral("Создание зарядов и анализ их взаимодействия"));
    m.Item("N85", "N74", QStringLiteral("Работа в нескольких окнах"));
    m.Item("N85", "N75", QStringLiteral("Работа с массивами зарядов и запись моделирования"));
    m.Submenu("N84", "N86", QStringLiteral("Полный видеокурс"));
    m.Item("N86", "N76", QStringLiteral("Полный обзор кнопок и функционала"));
    m.Item("N86", "N77", QStringLiteral("Задание зарядов и редактирование их свойств"));
    m.Item("N86", "N78", QStringLiteral("Работа с графиками"));
    m.Item("N86", "N79", QStringLiteral("Настройка сетки координат"));
    m.Item("N86", "N80", QStringLiteral("Изообласти полей и их настройка"));
    m.Item("N86", "N81", QStringLiteral("Работа в нескольких окнах"));
    m.Item("N86", "N3D1", QStringLiteral("3D-графики потенциала"));
    m.Item("N86", "N82", QStringLiteral("Генерирование массивов тел"));
    m.Item("N86", "N83", QStringLiteral("Работа с записью результатов моделирования"));
    m.Item("N84", "N71", QStringLiteral("Интересные примеры моделирования"));
    m.Item("N84", "N72", QStringLiteral("Задания для самостоятельного выполнения"));
    return m;
}

// Nineteen button names and five menu names, the same set as the Hidden and Plain entries above.
// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& HiddenControls() {
    static const std::vector<std::string> names = {
        "ToolButton20",  "ToolButton26", "ToolButton40", "ToolButton44",  "ToolButton53",  "ToolButton55",
        "ToolButton57",  "ToolButton58", "ToolButton59", "ToolButton70",  "ToolButton71",  "ToolButton80",
        "ToolButton81",  "ToolButton97", "ToolButton99", "ToolButton101", "ToolButton102", "ToolButton105",
        "ToolButton111", "N31",          "N40",          "N62",           "N64",           "N65"};
    return names;
}

// The three groups are filled by position: Down, Checked, Disabled. All have the same type, so
// swapping two of them would still compile and would put the wrong state on the controls.
const TInitialControls& InitialControls() {
    // Some names here, such as ToolButton104, ToolButton107 and ToolButton114 to ToolButton121,
    // are on none of the layouts above. The lists therefore cover more than these bars, and the
    // remaining bars must exist before the names are looked up.
    static const TInitialControls c{
        {"ToolButton6", "ToolButton19", "ToolButton60", "ToolButton104"},
        {"N26", "N34"},
        {"ToolButton51", "ToolButton52", "ToolButton54", "ToolButton66", "ToolButton67", "ToolButton78", "ToolButton79",
         "ToolButton107", "ToolButton114", "ToolButton115", "ToolButton116", "ToolButton117", "ToolButton118",
         "ToolButton119", "ToolButton120", "ToolButton121"}};
    return c;
}

// Position matters here, not just content: line n belongs to the nth help entry of MainMenuLayout,
// counted from the top. The third line, the arrays page, goes with N75, and the tenth, the
// potential page, with N3D1. The charges, windows and arrays pages each appear twice because two
// entries lead to each, so removing duplicates would shift every later line.
std::vector<std::string> HelpLines() {
    return {"../Help/electro-charges.html",   "../Help/electro-windows.html", "../Help/electro-arrays.html",
            "../Help/electro-buttons.html",   "../Help/electro-charges.html", "../Help/electro-graphs.html",
            "../Help/electro-grid.html",      "../Help/electro-maps.html",    "../Help/electro-windows.html",
            "../Help/electro-potential.html", "../Help/electro-arrays.html",  "../Help/electro-recording.html",
            "../Help/electro-examples.html",  "../Help/electro-tasks.html"};
}

}  // namespace electrostatic
