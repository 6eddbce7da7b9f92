// The window kit: menus and tool bars built from their layouts, and the
// command table that alone decides which controls are enabled.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include "platform/qt/WindowKit.h"

using namespace platform;

namespace {

// With `command` false the button is built but the command table does not carry it, so only the
// wanted state decides whether it is enabled.
TToolItem Button(const char* name, bool command = true) {
    TToolItem item;
    item.Name = name;
    item.Hint = QString::fromLatin1(name) + " hint";
    // The square covers pixels 4 to 15 both ways, which leaves a bare rim; the icon test reads
    // (10, 10) as red and (1, 1) as transparent.
    item.Glyph = [](QPainter& p) { p.fillRect(4, 4, 12, 12, Qt::red); };
    item.Command = command;
    return item;
}

// Names of the actions of a menu, in order.
std::vector<std::string> Names(const QList<QAction*>& actions) {
    std::vector<std::string> names;
    for (const QAction* a : actions) names.push_back(a->objectName().toStdString());
    return names;
}

// Each row names its parent first, and an empty parent puts the row on the menu bar. N8 is added
// after the rows nested in N4 but belongs to N1, so the layout's flat order differs from what a
// single menu shows. The tests below count on these eleven rows and their order.
TMenuLayout SampleMenu() {
    TMenuLayout menu;
    menu.Submenu("", "N1", "Файл")
        .Item("N1", "N2", "Открыть...")
        .Plain("N1", "N10", "Скрытый", false)
        .Separator("N1", "N3")
        .Submenu("N1", "N4", "Ещё")
        .Item("N4", "N5", "Вложенный")
        .Submenu("N4", "N6", "Глубже")
        .Item("N6", "N7", "Совсем вложенный")
        .Item("N1", "N8", "Выход");
    menu.Submenu("", "N9", "Справка").Item("N9", "N11", "О программе...");
    return menu;
}

}  // namespace

TEST(WindowKit, MenusAreBuiltFromTheirLayoutWithNamesOrderAndVisibility) {
    QMainWindow window;
    TCommandTable commands;
    std::map<std::string, QAction*> built;
    TMenuLayout layout = SampleMenu();
    // The shortcut has to be set on the layout row before BuildMenus runs, since the check at the
    // end reads it from the finished action.
    layout.Find("N8")->Shortcut = QKeySequence(QStringLiteral("Ctrl+Q"));
    BuildMenus(*window.menuBar(), layout, commands, built);

    EXPECT_EQ(Names(window.menuBar()->actions()), (std::vector<std::string>{"N1", "N9"}));
    ASSERT_NE(built.at("N1")->menu(), nullptr);
    // N8 comes straight after N4 here: N5, N6 and N7 stand between them in the layout but go into
    // their own submenus.
    EXPECT_EQ(Names(built.at("N1")->menu()->actions()), (std::vector<std::string>{"N2", "N10", "N3", "N4", "N8"}));
    EXPECT_EQ(Names(built.at("N6")->menu()->actions()), (std::vector<std::string>{"N7"}));
    EXPECT_EQ(built.at("N2")->text(), QString("Открыть..."));
    EXPECT_FALSE(built.at("N10")->isVisible());
    EXPECT_TRUE(built.at("N3")->isSeparator());
    EXPECT_EQ(built.at("N8")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    // Only items carry commands: menus, headings and separators do not.
    for (const char* name : {"N2", "N5", "N7", "N8", "N11"}) EXPECT_TRUE(commands.Carries(built.at(name))) << name;
    for (const char* name : {"N1", "N4", "N10", "N3"}) EXPECT_FALSE(commands.Carries(built.at(name))) << name;
    EXPECT_EQ(commands.Control("N7"), built.at("N7"));
}

TEST(WindowKit, RemovingAMenuEntryTakesEverythingInsideIt) {
    // The sample has 11 rows. Removing N4 takes N5, N6 and, one level deeper, N7, which leaves 7;
    // removing N9 takes N11 too, which leaves the 5 counted at the end.
    TMenuLayout layout = SampleMenu();
    layout.Remove("N4");
    std::vector<std::string> left;
    for (const TMenuEntry& e : layout.Entries()) left.push_back(e.Name);
    EXPECT_EQ(left, (std::vector<std::string>{"N1", "N2", "N10", "N3", "N8", "N9", "N11"}));
    layout.Remove("N9");
    EXPECT_EQ(layout.Find("N11"), nullptr);
    EXPECT_NE(layout.Find("N2"), nullptr);
    // An unknown name changes nothing.
    layout.Remove("N99");
    EXPECT_EQ(layout.Entries().size(), 5u);
}

TEST(WindowKit, AControlIsEnabledOnlyWhenWantedBoundAndAvailable) {
    QWidget owner;
    TCommandTable commands;
    std::map<std::string, QWidget*> built;
    // The panel is declared after its parent so that it is destroyed first and leaves the parent's
    // child list. In the other order the parent would delete an object that lives on the stack.
    TToolPanel panel(false, &owner);
    BuildToolPanel(panel, {Button("ToolButton1"), Button("ToolButton2", false)}, commands, built);
    QObject* button = built.at("ToolButton1");
    auto* widget = static_cast<QWidget*>(button);

    // A command not built yet is not offered.
    commands.Enable(button, true);
    EXPECT_FALSE(widget->isEnabled());
    int clicks = 0;
    commands.Bind("ToolButton1", [&] { ++clicks; });
    commands.Refresh();
    EXPECT_TRUE(widget->isEnabled());

    bool windowMade = false;
    // The predicate reads `windowMade` by reference, so the table sees later changes, but only
    // when Enable or Refresh makes it ask again.
    commands.SetAvailable("ToolButton1", [&] { return windowMade; });
    const struct {
        bool wanted, available, enabled;
    } cases[] = {{true, false, false}, {true, true, true}, {false, true, false}, {false, false, false}};
    // No Refresh is needed inside the loop, because Enable asks the predicate itself. Wanted
    // returns the bare wish: in the first case it is true while the button is disabled.
    for (const auto& c : cases) {
        windowMade = c.available;
        commands.Enable(button, c.wanted);
        EXPECT_EQ(widget->isEnabled(), c.enabled) << c.wanted << c.available;
        EXPECT_EQ(commands.Wanted(button), c.wanted);
    }
    // A predicate that changes shows after a refresh, keeping what was wanted.
    commands.Enable(button, true);
    windowMade = false;
    commands.Refresh();
    EXPECT_FALSE(widget->isEnabled());
    windowMade = true;
    commands.Refresh();
    // Qt ignores click() on a disabled button, so the test stops here rather than report a wrong
    // click count.
    ASSERT_TRUE(widget->isEnabled());
    static_cast<QToolButton*>(widget)->click();
    EXPECT_EQ(clicks, 1);

    // A button without a command follows the state alone.
    QObject* inert = built.at("ToolButton2");
    EXPECT_FALSE(commands.Carries(inert));
    commands.Enable(inert, false);
    EXPECT_FALSE(static_cast<QWidget*>(inert)->isEnabled());
    commands.Enable(inert, true);
    EXPECT_TRUE(static_cast<QWidget*>(inert)->isEnabled());
}

TEST(WindowKit, MenuItemsAndClickLabelsRunTheirBoundCommands) {
    QMainWindow window;
    TCommandTable commands;
    std::map<std::string, QAction*> built;
    BuildMenus(*window.menuBar(), SampleMenu(), commands, built);
    auto* label = new TClickLabel("Открыть...", &window);
    // Bind below finds the label by this object name, so it is set before the label is handed to
    // the table.
    label->setObjectName("Label18");
    commands.Add(label);

    std::vector<std::string> ran;
    commands.Bind("N7", [&] { ran.push_back("N7"); });
    commands.Bind("Label18", [&] { ran.push_back("Label18"); });
    // A name the layout does not hold is passed over.
    commands.Bind("N70", [&] { ran.push_back("N70"); });
    // Neither Enable nor Refresh has been called since the handlers were bound, so Bind alone must
    // make a command ready to run.
    built.at("N7")->trigger();
    label->OnClick();
    EXPECT_EQ(ran, (std::vector<std::string>{"N7", "Label18"}));
    // An item without a handler is never enabled.
    commands.Enable(built.at("N5"), true);
    EXPECT_FALSE(built.at("N5")->isEnabled());
}

TEST(WindowKit, ALaterBindingReplacesTheEarlierOne) {
    // A variant that gives a control another command: its command alone runs,
    // once, whatever kind of control carries it.
    QMainWindow window;
    TCommandTable commands;
    std::map<std::string, QAction*> items;
    BuildMenus(*window.menuBar(), SampleMenu(), commands, items);
    std::map<std::string, QWidget*> buttons;
    TToolPanel panel(false, &window);
    BuildToolPanel(panel, {Button("ToolButton34")}, commands, buttons);
    auto* label = new TClickLabel("Открыть...", &window);
    label->setObjectName("Label18");
    commands.Add(label);

    // One way to click for each kind of control, so the same checks run on a tool button, a menu
    // action and a label.
    const std::pair<const char*, std::function<void()>> controls[] = {
        {"ToolButton34", [&] { static_cast<QToolButton*>(buttons.at("ToolButton34"))->click(); }},
        {"N7", [&] { items.at("N7")->trigger(); }},
        {"Label18", [&] { label->OnClick(); }},
    };
    for (const auto& [name, click] : controls) {
        // The handlers bound below refer to this iteration's list, so a control must not be
        // clicked once its own iteration is over.
        std::vector<std::string> ran;
        commands.Bind(name, [&] { ran.push_back("base"); });
        commands.Bind(name, [&] { ran.push_back("variant"); });
        commands.Refresh();
        click();
        EXPECT_EQ(ran, std::vector<std::string>{"variant"}) << name;
        // A variant may run the command it replaces within its own.
        ran.clear();
        // `base` is fetched and copied before Bind replaces the handler, so it holds the "variant"
        // one. Looking the handler up by name when the click comes would find this very lambda and
        // call it without end.
        commands.Bind(name, [&, base = commands.Handler(name)] {
            base();
            ran.push_back("after");
        });
        click();
        EXPECT_EQ(ran, (std::vector<std::string>{"variant", "after"})) << name;
    }
}

TEST(WindowKit, ToolPanelsWrapTheirRowAndHiddenButtonsTakeNoPlace) {
    QWidget owner;
    TCommandTable commands;
    std::map<std::string, QWidget*> built;
    TToolPanel panel(false, &owner);
    BuildToolPanel(panel,
                   {Button("ToolButton1"), Button("ToolButton2"), ToolSeparator("ToolButton3"), Button("ToolButton4")},
                   commands, built);
    // Two buttons and the separator fill this width exactly, so ToolButton4 starts a second row at
    // x = 0 and Arrange returns the height of two rows.
    panel.resize(2 * TToolPanel::kButtonWidth + TToolPanel::kSeparatorWidth, 100);
    EXPECT_EQ(panel.Arrange(), 2 * TToolPanel::kButtonHeight);
    EXPECT_EQ(built.at("ToolButton4")->geometry(),
              QRect(0, TToolPanel::kButtonHeight, TToolPanel::kButtonWidth, TToolPanel::kButtonHeight));
    // The owner is never shown, so no button is visible on screen. Arrange must therefore leave
    // out a button hidden by an explicit hide(), not every button that is not visible; ToolButton4
    // then fits in the first row behind the separator.
    built.at("ToolButton2")->hide();
    EXPECT_EQ(panel.Arrange(), TToolPanel::kButtonHeight);
    EXPECT_EQ(built.at("ToolButton4")->x(), TToolPanel::kButtonWidth + TToolPanel::kSeparatorWidth);

    TToolPanel upright(true, &owner);
    BuildToolPanel(upright, {Button("ToolButton5"), ToolSeparator("ToolButton6"), Button("ToolButton7")}, commands,
                   built);
    // In an upright panel the items stack, and the separator adds its `kSeparatorWidth` to the
    // height instead of the width.
    EXPECT_EQ(upright.Arrange(), 2 * TToolPanel::kButtonHeight + TToolPanel::kSeparatorWidth);
}

TEST(WindowKit, ToolButtonsCarryNameHintAndGlyphOnEitherKindOfBar) {
    QMainWindow window;
    QToolBar bar(&window);
    TCommandTable commands;
    std::map<std::string, QWidget*> built;
    TToolItem toggle = Button("ToolButton9");
    toggle.Checkable = true;
    BuildToolBar(bar, {Button("ToolButton8"), ToolSeparator("ToolButton10"), toggle}, commands, built);
    auto* button = qobject_cast<QToolButton*>(built.at("ToolButton8"));
    // The cast gives null if the bar built another kind of widget; the checks that follow use the
    // pointer, so the test stops here.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), QString("ToolButton8"));
    EXPECT_EQ(button->toolTip(), QString("ToolButton8 hint"));
    EXPECT_EQ(button->text(), button->toolTip());
    EXPECT_TRUE(qobject_cast<QToolButton*>(built.at("ToolButton9"))->isCheckable());
    // A separator is also entered in the map, and the same widget can be found in the bar under
    // its name.
    EXPECT_EQ(bar.findChild<QWidget*>("ToolButton10"), built.at("ToolButton10"));

    // The glyph is drawn on a transparent 20 x 20 picture.
    const QImage icon = button->icon().pixmap(20, 20).toImage();
    EXPECT_EQ(icon.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(icon.pixelColor(1, 1).alpha(), 0);
    // An icon comes back even when there is no glyph to draw.
    EXPECT_FALSE(GlyphIcon({}).isNull());
}

TEST(WindowKit, APaintBoxShowsItsCanvasOrWhatTheWindowPaints) {
    TPaintBox box;
    box.resize(8, 6);
    box.Background = QColor(0, 0, 255);
    // The canvas is half the box each way. Stretched over the box it would turn (6, 5) green, and
    // centred it would start at x = 2 and leave (1, 1) blue, so the two pixels read below show
    // that it is drawn unscaled at the top left.
    box.Canvas = QImage(4, 3, QImage::Format_RGB32);
    box.Canvas.fill(Qt::green);
    QImage shot = box.grab().toImage();
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::green));
    EXPECT_EQ(shot.pixelColor(6, 5), QColor(0, 0, 255));

    // The canvas is still set here, so yellow at (1, 1) shows that the window's own painting wins
    // over it.
    box.OnPaint = [&](QPainter& p) { p.fillRect(box.rect(), Qt::yellow); };
    shot = box.grab().toImage();
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::yellow));
}

TEST(WindowKit, ARowThatCarriesItsHandlerAndConditionNeedsNoBindingLater) {
    QMainWindow window;
    TCommandTable commands;
    std::map<std::string, QAction*> menuItems;
    std::map<std::string, QWidget*> buttons;
    int runs = 0;
    bool ready = false;
    // The handler comes first, the condition second. Both capture by reference, so the copies
    // given to the menu row and the tool button share one counter and one flag.
    const TCommandAction action{[&] { ++runs; }, [&] { return ready; }};
    TMenuLayout menu;
    menu.Submenu("", "N1", "Файл").Item("N1", "N2", "Открыть...", action);
    BuildMenus(*window.menuBar(), menu, commands, menuItems);
    TToolItem open = Button("ToolButton1");
    open.Action = action;
    QToolBar bar(&window);
    BuildToolBar(bar, {open}, commands, buttons);

    auto* button = static_cast<QToolButton*>(buttons.at("ToolButton1"));
    QAction* item = menuItems.at("N2");
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    ready = true;
    // Enable is never called in this test, so a control must count as wanted from the start; only
    // the condition was holding these two back.
    commands.Refresh();
    ASSERT_TRUE(item->isEnabled());
    ASSERT_TRUE(button->isEnabled());
    item->trigger();
    button->click();
    EXPECT_EQ(runs, 2);
}

namespace {

// A graph window's tile is never narrower than it is read at, nor than its
// own texts: a window shown is widened to hold them whole, so a narrower
// tile would end past its neighbour or the screen.
TEST(WindowKit, AGraphIsReadAtItsNumbersAndItsTextsWhole) {
    QWidget graph(nullptr, Qt::Window);
    graph.resize(640, 480);
    const QSize plain = platform::ReadableGraphSize(graph);
    const QFontMetrics metrics(graph.font());
    EXPECT_GE(plain.width(), 4 * metrics.horizontalAdvance(QStringLiteral("-1234,56")));
    EXPECT_GE(plain.height(), 10 * metrics.height());
    // The starting width is 640, so this shows that a graph without texts may be made narrower
    // than it asks for.
    EXPECT_LT(plain.width(), 640);
    auto* hint = new QLabel(QStringLiteral("Мышью поворачивайте график, колесиком меняйте размер"), &graph);
    hint->move(220, 0);
    // The label was moved but not sized to its text, so the width needed is counted from where it
    // starts, 220, plus the full length of the text.
    EXPECT_GE(platform::ReadableGraphSize(graph).width(), 220 + metrics.horizontalAdvance(hint->text()));
    // Never more than the window asks for.
    graph.resize(200, 100);
    // The window's own size is the upper limit even here, where the label starts at 220, beyond
    // the width of 200.
    EXPECT_EQ(platform::ReadableGraphSize(graph), QSize(200, 100));
}

}  // namespace
