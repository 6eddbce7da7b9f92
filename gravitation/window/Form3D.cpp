/*
 * Describes the tool bars and the main menu of the three-dimensional gravity window as data:
 * names, hints or captions, small drawn pictures and the commands to run. ToolLayout returns one
 * bar by number and MenuLayout puts the menu together from shared helper calls and items of its
 * own. Both bind their entries to methods of the form through lambdas that capture this, so the
 * layouts must not be used after the form is gone. A command offered in both places calls the same
 * method with the same code, and such pairs have to be changed together.
 */
#include "gravitation/window/Form3D.h"

#include <QPainter>

#include "platform/qt/ToolGlyphs.h"

namespace grav3d {

namespace g = platform::glyph;
using platform::TToolItem;

namespace {

// A glyph of a short text in a colour, or of a drawing.
platform::TGlyph Letters(const QString& text, const QColor& c) {
    // Text and colour are captured by value because the glyph is drawn long after this call has
    // returned. Texts of up to two characters get size 9 and longer ones size 7, to fit the 20 by
    // 20 square: "oN" is drawn at 9, "New" and "[+]" at 7. The length counts UTF-16 units, so a
    // symbol outside the basic plane would count as two.
    return [text, c](QPainter& p) { g::Text(p, QRectF(0, 0, 20, 20), text, c, text.size() > 2 ? 7 : 9); };
}
// A disc centred in the same 20 by 20 square that Letters uses. The default radius 5 covers 5 to
// 15 in both directions, and 7 covers 3 to 17; above 10 it would leave the square.
platform::TGlyph Ball(const QColor& c, int r = 5) {
    return [c, r](QPainter& p) {
        // Without this the painter's current pen would add an outline and make the disc larger
        // than r.
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(10, 10), r, r);
    };
}

// Fills the four fields the bars here need and leaves the rest of TToolItem at its defaults. If no
// handler is passed, Action.Handler stays an empty std::function, which throws when called, so
// code that runs it has to test it first.
TToolItem Button(const char* name, const QString& hint, platform::TGlyph glyph, std::function<void()> handler = {}) {
    TToolItem t;
    t.Name = name;
    t.Hint = hint;
    // Both functions were taken by value, so they can be moved in, sparing a second copy of their
    // captures.
    t.Glyph = std::move(glyph);
    t.Action.Handler = std::move(handler);
    return t;
}

}  // namespace

QString TForm1::CaptionBase() const { return QStringLiteral("Quorvane  Гравитационный симулятор 3D"); }

std::vector<std::string> TForm1::HelpLines() {
    // An ordered list of fourteen relative paths in which two pages occur twice:
    // gravity-windows.html is entry 2 and 9, gravity-arrays.html entry 3 and 11. Dropping a repeat
    // as a duplicate would shift every entry after it.
    return {"../Help/gravity-systems.html",   "../Help/gravity-windows.html", "../Help/gravity-arrays.html",
            "../Help/gravity-buttons.html",   "../Help/gravity-bodies.html",  "../Help/gravity-graphs.html",
            "../Help/gravity-grid.html",      "../Help/gravity-frames.html",  "../Help/gravity-windows.html",
            "../Help/gravity-potential.html", "../Help/gravity-arrays.html",  "../Help/gravity-recording.html",
            "../Help/gravity-examples.html",  "../Help/gravity-tasks.html"};
}

// Builds a fresh layout on each call, and creates no widgets itself. Entries stand in the order of
// the list, while the name is what identifies a button; the numbers in the names do not follow the
// positions. No name occurs twice across the five bars, separators included, and a new entry
// should keep to that.
platform::TToolLayout TForm1::ToolLayout(int bar) {
    // Short local names for Letters and Ball, which copy the colour into the glyph. The drawing
    // lambdas further down capture nothing, so they cannot use these locals and name the g::
    // constants directly.
    const QColor ink = g::kInk, blue = g::kBlue, red = g::kRed, green = g::kGreen, yellow = g::kYellow;
    // Makes the click handler for a mouse tool. The code is captured by value since the parameter
    // is gone by the time of the click: tool(3) returns a function that calls SelectMouseTool(3).
    const auto tool = [this](int code) { return [this, code] { SelectMouseTool(code); }; };
    // The cases are not in numerical order, which has no effect, as each one returns its own list.
    switch (bar) {
        // Bar 1 holds the file commands, the start, pause and stop of the calculation, the mouse
        // tools, and then the commands on bodies, graphs and lists. The separators split it into
        // these groups and carry names from the same series as the buttons, so a new button must
        // avoid those as well.
        case 1:
            // The mouse tool codes run from 1 to 17 in bar order, with 13 left out, so do not
            // derive a code from a button's position. In the body commands true stands for a
            // stationary body and false for a moving one.
            return {
                Button("ToolButton1", QStringLiteral("Новая планетная система"), Letters(QStringLiteral("New"), ink),
                       [this] { NewSystem(); }),
                Button(
                    "ToolButton2", QStringLiteral("Открыть"), [](QPainter& p) { platform::DrawFolderGlyph(p); },
                    [this] { OpenSystem(); }),
                Button("ToolButton3", QStringLiteral("Сохранить"), Letters(QStringLiteral("S"), blue),
                       [this] { SaveSystem(); }),
                Button("ToolButton4", QStringLiteral("Сохранить как…"), Letters(QStringLiteral("S…"), blue),
                       [this] { SaveSystemAs(); }),
                platform::ToolSeparator("ToolButton5"),
                Button(
                    "ToolButton15", QStringLiteral("Запустить расчет"),
                    [](QPainter& p) { g::Triangle(p, 5, 16, 3, 17, true, g::kGreen); }, [this] { StartCalculation(); }),
                Button(
                    "ToolButton16", QStringLiteral("Пауза"),
                    [](QPainter& p) {
                        // Two upright bars, each 4 wide and 12 high. They cover 5 to 9 and 11 to
                        // 15 across, leaving a gap of 2 around the middle of the square at 10.
                        g::Block(p, QRectF(5, 4, 4, 12), g::kBlue);
                        g::Block(p, QRectF(11, 4, 4, 12), g::kBlue);
                    },
                    [this] { PauseCalculation(); }),
                Button(
                    "ToolButton17", QStringLiteral("Остановить и вернуться к исходному состоянию"),
                    [](QPainter& p) { g::Block(p, QRectF(4, 4, 12, 12), g::kRed); }, [this] { StopAndRestore(); }),
                platform::ToolSeparator("ToolButton18"),
                Button("ToolButton6", QStringLiteral("Добавление/редактирование планет"), Ball(yellow), tool(1)),
                Button("ToolButton7", QStringLiteral("Перемещение"), Letters(QStringLiteral("✥"), ink), tool(2)),
                Button("ToolButton8", QStringLiteral("Увеличение масштаба рамкой"), Letters(QStringLiteral("[+]"), ink),
                       tool(3)),
                Button(
                    "ToolButton42", QStringLiteral("Регулирование длины векторов скоростей планет"),
                    [](QPainter& p) {
                        // Qt's y axis points down, so the line between 3, 16 and 17, 4 rises from
                        // lower left to upper right.
                        g::Arrow(p, {3, 16}, {17, 4}, g::kBlue);
                    },
                    tool(4)),
                Button("ToolButton27", QStringLiteral("Создать планету на круговой орбите"),
                       Letters(QStringLiteral("o1"), blue), tool(5)),
                Button("ToolButton28", QStringLiteral("Создать несколько планет на круговой орбите"),
                       Letters(QStringLiteral("oN"), blue), tool(6)),
                Button("ToolButton29", QStringLiteral("Прямоугольная область генерирования планет"),
                       Letters(QStringLiteral("▭"), green), tool(7)),
                Button("ToolButton31", QStringLiteral("Круговая область генерирования планет"),
                       Letters(QStringLiteral("◯"), green), tool(8)),
                Button("ToolButton32", QStringLiteral("Пояс генерирования планет"), Letters(QStringLiteral("◎"), green),
                       tool(9)),
                Button("ToolButton33", QStringLiteral("Область построения гравитационного потенциала"),
                       Letters(QStringLiteral("φ"), red), tool(10)),
                Button("ToolButton55", QStringLiteral("Тело для центра неинерциальной системы отсчета"),
                       Letters(QStringLiteral("⊙"), red), tool(11)),
                Button("ToolButton90", QStringLiteral("Область перемещения тел"), Letters(QStringLiteral("⇄"), ink),
                       tool(12)),
                Button("ToolButton91", QStringLiteral("Область задания дополнительной скорости"),
                       Letters(QStringLiteral("+v"), ink), tool(14)),
                Button("ToolButton92", QStringLiteral("Область удаления тел"), Letters(QStringLiteral("✕"), red),
                       tool(15)),
                Button("ToolButton98", QStringLiteral("Область с нулевым импульсом"),
                       Letters(QStringLiteral("p0"), ink), tool(16)),
                Button("ToolButton53", QStringLiteral("Вращение"), Letters(QStringLiteral("⟳"), blue), tool(17)),
                platform::ToolSeparator("ToolButton10"),
                Button("ToolButton11", QStringLiteral("Добавление стационарного тела (звезды)"),
                       Ball(QColor(255, 200, 0), 7), [this] { AddBodyCommand(true); }),
                Button("ToolButton12", QStringLiteral("Добавление подвижного тела (планеты)"),
                       Ball(QColor(80, 160, 255)), [this] { AddBodyCommand(false); }),
                Button("ToolButton13", QStringLiteral("Удаление тела"), Letters(QStringLiteral("−"), red)),
                Button("ToolButton39", QStringLiteral("Генерирование массива тел"), Letters(QStringLiteral("∴"), green),
                       [this] { ShowGenerationDialog(); }),
                platform::ToolSeparator("ToolButton14"),
                Button("ToolButton23", QStringLiteral("График силы между телами"), Letters(QStringLiteral("F"), red)),
                Button("ToolButton24", QStringLiteral("График скорости тела"), Letters(QStringLiteral("V"), blue)),
                Button("ToolButton25", QStringLiteral("График расстояния между телами"),
                       Letters(QStringLiteral("R"), green)),
                Button("ToolButton26", QStringLiteral("График энергии тела"), Letters(QStringLiteral("E"), ink)),
                Button("ToolButton45", QStringLiteral("Статистика столкновений"), Letters(QStringLiteral("Σ"), ink),
                       [this] { ShowCollisionLog(); }),
                Button("ToolButton46", QStringLiteral("Список планет"), Letters(QStringLiteral("≡"), ink),
                       [this] { ShowBodyList(); }),
                platform::ToolSeparator("ToolButton22"),
                Button("ToolButton30", QStringLiteral("Информация о программе"), Letters(QStringLiteral("?"), blue),
                       [this] { ShowAbout(); }),
            };
        // Bar 3 sets how bodies, trajectories and the coordinate grid are drawn. The thickness
        // button reads LineTol at the moment of the click, not when the bar is built, and steps
        // through 0, 1, 2 and back to 0: from 2 it computes (2 + 1) % 3 = 0.
        case 3:
            // By the hints, a radius proportional to mass is colour mode 3, while the drawn and
            // the true radius are radius modes 1 and 2, so the two numberings must not be mixed.
            // Grid lines and polar circles take 0.5 for denser and 2 for sparser; the polar rays
            // take a count instead, +1 for denser and -1 for sparser.
            return {
                Button("ToolButton19", QStringLiteral("Только тела (без траекторий)"), Ball(ink, 4),
                       [this] { SetDrawType(1, true); }),
                Button("ToolButton20", QStringLiteral("Только траектории (без тел)"), Letters(QStringLiteral("∿"), ink),
                       [this] { SetDrawType(2, true); }),
                Button("ToolButton21", QStringLiteral("Тела с траекториями"), Letters(QStringLiteral("∿•"), ink),
                       [this] { SetDrawType(3, true); }),
                Button("ToolButton37", QStringLiteral("Удалить траектории"), Letters(QStringLiteral("∿✕"), red),
                       [this] { DeleteTrajectories(true); }),
                Button("ToolButton43", QStringLiteral("Изменение толщины траекторий"),
                       Letters(QStringLiteral("≣"), ink), [this] { SetLineTol((S().LineTol + 1) % 3); }),
                Button(
                    "ToolButton40", QStringLiteral("Вектора скоростей планет"),
                    [](QPainter& p) {
                        // Red and shorter than the blue arrow of ToolButton42 on bar 1, so the
                        // switch that shows the velocity vectors can be told from the tool that
                        // changes their length.
                        g::Arrow(p, {4, 14}, {16, 6}, g::kRed);
                    },
                    [this] { ToggleVelocityVectors(); }),
                Button("ToolButton44", QStringLiteral("Обращение цветов"), Letters(QStringLiteral("◐"), ink),
                       [this] { InvertColours(); }),
                platform::ToolSeparator("ToolButton68"),
                Button("ToolButton69", QStringLiteral("Заданные постоянные цвета планет"), Ball(yellow),
                       [this] { SetColourMode(1); }),
                Button("ToolButton70", QStringLiteral("Цвета планет определяются по их массе"),
                       Letters(QStringLiteral("m"), red), [this] { SetColourMode(2); }),
                Button("ToolButton71", QStringLiteral("Радиус планет прямо пропорционален их массе"),
                       Letters(QStringLiteral("R~m"), ink), [this] { SetColourMode(3); }),
                Button("ToolButton72", QStringLiteral("Цвета планет определяются по их скорости"),
                       Letters(QStringLiteral("v"), red), [this] { SetColourMode(4); }),
                Button("ToolButton74", QStringLiteral("Радиус планет определяется по атрибуту \"Видимый радиус\""),
                       Letters(QStringLiteral("Rv"), ink), [this] { SetRadiusMode(1); }),
                Button("ToolButton75", QStringLiteral("Планеты отображаются истинным радиусом"),
                       Letters(QStringLiteral("R"), ink), [this] { SetRadiusMode(2); }),
                Button("ToolButton85", QStringLiteral("Растянуть палитру на весь диапазон значений"),
                       Letters(QStringLiteral("↕"), ink), [this] { StretchPalette(); }),
                Button(
                    "ToolButton86", QStringLiteral("Показать/Убрать цветовую палитру"),
                    [](QPainter& p) {
                        // Three blocks stacked without gaps in the column from 7 to 13: red from 3
                        // to 8, green from 8 to 13, blue from 13 to 17. The last is one pixel
                        // lower in height, which keeps the column centred on 10.
                        g::Block(p, QRectF(7, 3, 6, 5), QColor(220, 0, 0));
                        g::Block(p, QRectF(7, 8, 6, 5), QColor(0, 200, 0));
                        g::Block(p, QRectF(7, 13, 6, 4), QColor(0, 0, 150));
                    },
                    [this] { TogglePaletteScale(); }),
                platform::ToolSeparator("ToolButton59"),
                Button("ToolButton36", QStringLiteral("Оси и линии координат"), Letters(QStringLiteral("#"), blue),
                       [this] { CycleAxesButton(); }),
                Button("ToolButton60", QStringLiteral("Декартова система координат"),
                       Letters(QStringLiteral("xy"), blue), [this] { SetGridType(1); }),
                Button("ToolButton61", QStringLiteral("Полярная система координат"),
                       Letters(QStringLiteral("rφ"), blue), [this] { SetGridType(2); }),
                Button("ToolButton63", QStringLiteral("Сгустить сетку декартовых координат"),
                       Letters(QStringLiteral("#+"), ink), [this] { ChangeGridStep(0.5); }),
                Button("ToolButton64", QStringLiteral("Разредить сетку декартовых координат"),
                       Letters(QStringLiteral("#−"), ink), [this] { ChangeGridStep(2); }),
                Button("ToolButton66", QStringLiteral("Сгустить круговые линии сетки полярных координат"),
                       Letters(QStringLiteral("◎+"), ink), [this] { ChangePolarRadius(0.5); }),
                Button("ToolButton67", QStringLiteral("Разредить круговые линии сетки полярных координат"),
                       Letters(QStringLiteral("◎−"), ink), [this] { ChangePolarRadius(2); }),
                Button("ToolButton78", QStringLiteral("Сгустить радиальные линии сетки полярных координат"),
                       Letters(QStringLiteral("✳+"), ink), [this] { ChangePolarRays(1); }),
                Button("ToolButton79", QStringLiteral("Разредить радиальные линии сетки полярных координат"),
                       Letters(QStringLiteral("✳−"), ink), [this] { ChangePolarRays(-1); }),
                Button("ToolButton57", QStringLiteral("Прикрепить сетку координат к пространству"),
                       Letters(QStringLiteral("#S"), ink), [this] { SetGridAttachment(true); }),
                Button("ToolButton58", QStringLiteral("Прикрепить сетку координат к неинерц. сис. отсчета"),
                       Letters(QStringLiteral("#F"), red), [this] { SetGridAttachment(false); }),
                platform::ToolSeparator("ToolButton76"),
                Button("ToolButton77", QStringLiteral("Поставить центр координат в середину окна"),
                       Letters(QStringLiteral("⊕"), blue), [this] { GoToCentre(); }),
                Button("ToolButton80", QStringLiteral("Перейти к неинерциальной системе отсчета..."),
                       Letters(QStringLiteral("⊙→"), red), [this] { ChooseReferenceBody(); }),
                Button("ToolButton81", QStringLiteral("Вернуться к инерциальной системе отсчета"),
                       Letters(QStringLiteral("→⊕"), ink), [this] { BackToInertial(); }),
                Button("ToolButton83", QStringLiteral("Показать имена тел"), Letters(QStringLiteral("Aa"), ink),
                       [this] { ShowNames(); }),
                Button(
                    "ToolButton9", QStringLiteral("Показать всю область"),
                    [](QPainter& p) {
                        // Two arrows share the point 10, 10 and reach towards opposite corners, 7
                        // pixels each way, so the picture is symmetric.
                        g::Arrow(p, {10, 10}, {3, 3}, g::kInk);
                        g::Arrow(p, {10, 10}, {17, 17}, g::kInk);
                    },
                    [this] { ShowAll(); }),
            };
        // Bar 5 holds what only makes sense in space: the projections and the three coordinate
        // planes. SetOrientation and TogglePlane number the planes alike, 1 for XY, 2 for XZ and 3
        // for YZ, and SetOrientation adds 4 for the isometric view. The plane buttons start with
        // YZ, so their codes read 3, 1, 2.
        case 5:
            // ChangeIsometricPlanes takes a change for the area and one for the grid. The two grid
            // buttons pass 0 for the area, but the two area buttons pass both, 100 with 1 or -100
            // with -1, so the grid argument moves along with the size.
            return {
                Button("ToolButton96", QStringLiteral("Проекция на плоскость XY"), Letters(QStringLiteral("XY"), blue),
                       [this] { SetOrientation(1); }),
                Button("ToolButton97", QStringLiteral("Проекция на плоскость XZ"), Letters(QStringLiteral("XZ"), blue),
                       [this] { SetOrientation(2); }),
                Button("ToolButton99", QStringLiteral("Проекция на плоскость YZ"), Letters(QStringLiteral("YZ"), blue),
                       [this] { SetOrientation(3); }),
                Button("ToolButton95", QStringLiteral("Изометрическая проекция"), Letters(QStringLiteral("3D"), red),
                       [this] { SetOrientation(4); }),
                platform::ToolSeparator("ToolButton110"),
                Button("ToolButton100", QStringLiteral("Визуализация плоскости YZ"),
                       Letters(QStringLiteral("▱yz"), ink), [this] { TogglePlane(3); }),
                Button("ToolButton101", QStringLiteral("Визуализация плоскости XY"),
                       Letters(QStringLiteral("▱xy"), ink), [this] { TogglePlane(1); }),
                Button("ToolButton102", QStringLiteral("Визуализация плоскости XZ"),
                       Letters(QStringLiteral("▱xz"), ink), [this] { TogglePlane(2); }),
                Button("ToolButton106", QStringLiteral("Расширить площадь главных плоскостей"),
                       Letters(QStringLiteral("▱+"), ink), [this] { ChangeIsometricPlanes(100, 1); }),
                Button("ToolButton107", QStringLiteral("Уменьшить площадь главных плоскостей"),
                       Letters(QStringLiteral("▱−"), ink), [this] { ChangeIsometricPlanes(-100, -1); }),
                Button("ToolButton108", QStringLiteral("Сгустить сетку главных плоскостей"),
                       Letters(QStringLiteral("▦+"), ink), [this] { ChangeIsometricPlanes(0, 1); }),
                Button("ToolButton109", QStringLiteral("Разредить сетку главных плоскостей"),
                       Letters(QStringLiteral("▦−"), ink), [this] { ChangeIsometricPlanes(0, -1); }),
            };
        // Bar 2 opens additional windows and holds the buttons for recorded motion. The windows
        // tied to a plane pass 1, 2 or 3, the same plane numbers as SetOrientation; the general
        // one passes 5, not the isometric code 4.
        case 2:
            return {
                Button("ToolButton47", QStringLiteral("Дополнительное окно"), Letters(QStringLiteral("+□"), ink),
                       [this] { AddAdditionalForm(false, 5); }),
                Button("ToolButton103", QStringLiteral("Дополнительное окно в плоскости XY"),
                       Letters(QStringLiteral("□xy"), ink), [this] { AddAdditionalForm(false, 1); }),
                Button("ToolButton104", QStringLiteral("Дополнительное окно в плоскости XZ"),
                       Letters(QStringLiteral("□xz"), ink), [this] { AddAdditionalForm(false, 2); }),
                Button("ToolButton105", QStringLiteral("Дополнительное окно в плоскости YZ"),
                       Letters(QStringLiteral("□yz"), ink), [this] { AddAdditionalForm(false, 3); }),
                platform::ToolSeparator("ToolButton34"),
                Button("ToolButton35", QStringLiteral("Открыть записанные данные движения"),
                       Letters(QStringLiteral("▶F"), ink)),
                Button("ToolButton41", QStringLiteral("Сохранить записанные данные движения"),
                       Letters(QStringLiteral("S▶"), blue)),
                Button("ToolButton49", QStringLiteral("Начать запись данных движения"), Ball(red, 6)),
                Button("ToolButton50", QStringLiteral("Остановить запись данных движения"),
                       [](QPainter& p) { g::Block(p, QRectF(5, 5, 10, 10), g::kInk); }),
                Button("ToolButton51", QStringLiteral("Воспроизвести запись движения"),
                       Letters(QStringLiteral("▶"), green)),
                Button("ToolButton52", QStringLiteral("Приостановить воспроизведение движения"),
                       Letters(QStringLiteral("❚❚"), blue)),
                Button("ToolButton54", QStringLiteral("Закончить воспроизведение движения"),
                       Letters(QStringLiteral("■"), red)),
                Button("ToolButton48", QStringLiteral("Удалить запись"), Letters(QStringLiteral("✕"), red)),
                platform::ToolSeparator("ToolButton89"),
                Button("ToolButton87", QStringLiteral("Режим отображения тел для расчета"),
                       Letters(QStringLiteral("C"), ink)),
                Button("ToolButton88", QStringLiteral("Режим отображения записанного движения тел"),
                       Letters(QStringLiteral("R"), ink)),
            };
        // Bar 4 controls how often the picture is drawn. By the hints, true means rarer drawing
        // and so faster visible motion, since more of the movement falls between two pictures;
        // false means the reverse.
        case 4:
            return {
                Button(
                    "ToolButton38", QStringLiteral("Частота отрисовки (скорость движения тел)"),
                    [](QPainter& p) { platform::DrawStopwatchGlyph(p); }, [this] { ShowDrawPeriodDialog(); }),
                Button("ToolButton93", QStringLiteral("Увеличить видимую скорость движения (редкая отрисовка)"),
                       Letters(QStringLiteral("»"), green), [this] { ChangeDrawPeriodButton(true); }),
                Button("ToolButton94", QStringLiteral("Уменьшить видимую скорость движения (частая отрисовка)"),
                       Letters(QStringLiteral("«"), red), [this] { ChangeDrawPeriodButton(false); }),
            };
        // An unknown bar number is not an error: the caller gets an empty layout.
        default:
            return {};
    }
}

// Returns the whole menu by value. The items are described by calls on one local object in
// sequence, so the order of the calls below matters. N1, N6 and N22 are used here as parent names
// but not introduced here, so the helper call in front of each group has to stay ahead of it.
platform::TMenuLayout TForm1::MenuLayout() {
    platform::TMenuLayout m;
    // The outer lambda may capture by reference because it is used only inside this method. The
    // inner one is kept by the menu and runs later, so it must hold its own copy of the code.
    const auto tool = [&](int code) { return Act([this, code] { SelectMouseTool(code); }); };
    // Goes first: the three entries that follow are placed under N1.
    AddFileMenuHead(m);
    m.Separator("N1", "N105");
    m.Item("N1", "N104", QStringLiteral("Открыть двумерную модель"), Act([this] { OpenSystem2D(); }));
    // QWidget::close sends a close event, which the window may still refuse, so this is a request
    // to close and does not end the program by itself.
    m.Item("N1", "N61", QStringLiteral("Выход"), Act([this] { close(); }));

    AddBodyMenus(m);
    // Selects the same mouse tool, code 17, as ToolButton53 on bar 1. If the code changes, both
    // places need the change.
    m.Item("N6", "N83", QStringLiteral("Поворот изометрической проекции"), tool(17));

    AddViewMenuHead(m, 5);
    m.Separator("N22", "N102");
    // The projection items do what their buttons do.
    m.Item("N22", "N101", QStringLiteral("Изометрическая проекция"), Act([this] { SetOrientation(4); }));
    // The three items pass 1, 2 and 3, the plane numbers described for bar 5.
    m.Item("N22", "XY1", QStringLiteral("Проекция на плоскость XY"), Act([this] { SetOrientation(1); }));
    m.Item("N22", "XZ1", QStringLiteral("Проекция на плоскость XZ"), Act([this] { SetOrientation(2); }));
    m.Item("N22", "YZ1", QStringLiteral("Проекция на плоскость YZ"), Act([this] { SetOrientation(3); }));
    m.Separator("N22", "N103");
    m.Item("N22", "YZ2", QStringLiteral("Визуализация плоскости YZ"), Act([this] { TogglePlane(3); }));
    m.Item("N22", "XY2", QStringLiteral("Визуализация плоскости XY"), Act([this] { TogglePlane(1); }));
    // The name X1 breaks the pattern of YZ2 and XY2, but the caption and code 2 both mean the XZ
    // plane.
    m.Item("N22", "X1", QStringLiteral("Визуализация плоскости XZ"), Act([this] { TogglePlane(2); }));
    AddDrawMenuItems(m);

    // The two actions run the same methods as ToolButton45 and ToolButton46, so the collision log
    // and the body list open the same way from the menu and from bar 1.
    AddAnalysisMenu(m, Act([this] { ShowCollisionLog(); }), Act([this] { ShowBodyList(); }));
    AddColourMenu(m);
    AddRecordingMenu(m);
    AddGravityHelpMenu(m, 84);
    return m;
}

}  // namespace grav3d
