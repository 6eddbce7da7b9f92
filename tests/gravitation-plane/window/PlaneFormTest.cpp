// The plane program's main window offscreen: its controls against the
// documented names, texts and start states, the fifteen mouse tools kept
// exclusive, no projection controls, the help items and their lines, and
// the English captions.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

#include "gravitation-plane/window/PlaneForm.h"
#include "platform/Numbers.h"
#include "platform/qt/ChoiceControls.h"
#include "platform/qt/QtPlatform.h"
#include "tests/support/AccessibleControls.h"
#include "tests/gravitation/window/SaveAfterReplace.h"
#include "tests/gravitation/window/UnsavedSystemCases.h"
#include "tests/support/TestSupport.h"

namespace {

using gravplane::TForm1;

// A moving body of mass m at (x, y) with velocity (vx, vy); its own colour
// unless none is given.
void AddBody(gravplane::TPlaneSystem& s, Extended x, Extended y, Extended vx, Extended vy, Extended m,
             std::optional<platform::TColor> colour = std::nullopt) {
    gravitation::TMoveBody<gravitation::TGravityPlane> b;
    b.pos = {x, y, 0};
    b.vel = {vx, vy, 0};
    b.m = m;
    b.r = 1;
    b.extra.VisR = 3;
    // Without a colour ACol is true and the zero in Cl is only a filler. With one, ACol is false
    // and Cl carries the given colour.
    b.extra.ACol = !colour;
    b.extra.Cl = colour.value_or(0);
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes
    // on without the body.
    ASSERT_TRUE(s.AddMovePlanet(b));
}

// Builds a fresh main window inside a temporary folder for each test and shows it far enough for
// the first paint to have happened. Derived fixtures set language before calling this SetUp. Tests
// then drive the window through its named controls, replace its dialog hooks and read its public
// state. Messages are captured throughout, so a refusal shows up as a count and a text.
class PlaneFormTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        // The folder has to exist before the window is built, because the window works with files
        // in it from the start.
        TempFolderTest::SetUp();
        f = std::make_unique<TForm1>();
        // This must come before the first paint, which chooses the language once. An empty
        // function leaves the window's own source in place.
        if (language) f->LanguageSource = language;
        f->Initialise();
        f->resize(900, 650);
        f->show();
        // Showing only queues the paint. Handling the events here lets the language be chosen and
        // the layout settle before a test reads texts or sizes.
        QApplication::processEvents();
        // A modal dialog would wait for a user who is not there. Returning 0, Qt's rejected
        // result, makes each one end at once; tests that need an answer put their own function
        // here.
        f->ExecDialog = [](QDialog*) { return 0; };
    }
    void TearDown() override {
        // The window goes first, while its folder still exists.
        f.reset();
        TempFolderTest::TearDown();
    }
    // Gives null both for an unknown name and for a control that is not a QToolButton, so tests
    // that click the result directly depend on the name being right.
    QToolButton* Button(const std::string& name) { return qobject_cast<QToolButton*>(f->Tool(name)); }
    QString Hint(const std::string& name) {
        auto* b = Button(name);
        // The placeholder turns an absent control into a readable comparison failure instead of a
        // null dereference.
        return b ? b->toolTip() : QStringLiteral("<missing>");
    }
    QString Caption(const std::string& name) {
        QAction* a = f->Menu(name);
        return a ? a->text() : QStringLiteral("<missing>");
    }
    // Declared before f, so it is built earlier and destroyed later than the window and also
    // catches what the window reports while starting or closing.
    testsupport::MessageCapture messages;
    std::unique_ptr<TForm1> f;
    // The language the first paint finds; none: the files in the start folder.
    std::function<std::optional<gravplane::TEnglishTexts>()> language;
};

// The same window with an English table supplied in memory instead of files. The table is kept
// short on purpose: controls it does not name show what happens to the remaining Russian texts.
class EnglishPlaneFormTest : public PlaneFormTest {
protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which hands it to the window ahead of the first
        // paint.
        language = [] {
            gravplane::TEnglishTexts e;
            // Each row gives a form, a control, an item number and a text. An empty control name
            // means the form's own title, and -1 means the control has no items; RadioGroup1 with
            // item 1 changes the second choice only, as items count from 0.
            e.Fixed = {{"PlanetForm", "Label5", -1, "Mass"},
                       {"PlanetForm", "Label8", -1, "Name"},
                       {"PlanetForm", "GroupBox2", -1, "Additional data"},
                       {"PlanetForm", "RadioGroup1", 1, "Manual"},
                       {"PlanetForm", "TabSheet1", -1, "Main parameters"},
                       {"OperatioForm", "", -1, "Beginning of work"},
                       {"OperatioForm", "Label2", -1, "Possible actions:"},
                       {"OperatioForm", "Label14", -1, "Now you can start the simulation"},
                       {"OperatioForm", "Label16", -1, "by clicking on the button:"},
                       {"OperatioForm", "Label19", -1, "Tasks for self-completion"},
                       {"Form1", "", -1, "Program for gravity simulation"}};
            // The entries are deliberately out of order and pair a control's name with its text. A
            // text of "-" makes a menu item a separator, and other text turns one into an ordinary
            // item: N25 stays a separator while N29, a separator in the Russian menu, becomes a
            // caption.
            e.List = {{"ToolButton98", "Zero momentum region"},
                      {"N25", "-"},
                      {"N29", "Not a separator"},
                      {"N26", "Bodies only"},
                      {"ToolButton6", "Add or edit planets"}};
            return e;
        };
        PlaneFormTest::SetUp();
    }
};

// The fifteen tools: code, button, hint, menu item, caption.
struct ToolRow {
    // The value Tools.CursorType takes when the tool is chosen. The codes run from 1 to 16 without
    // 13, so a row's index cannot stand in for its code.
    int code;
    const char *button, *hint, *item, *caption;
};
// Hint and caption are separate columns because a button and its menu item may word the same tool
// differently, as the first four rows do.
const ToolRow kTools[] = {
    {1, "ToolButton6", "Добавление/редактирование планет", "N7", "Создание/редактирование тела"},
    {2, "ToolButton7", "Перемещение", "N8", "Перетаскивание области"},
    {3, "ToolButton8", "Увеличение масштаба рамкой", "N9", "Увеличение выделенной области"},
    {4, "ToolButton42", "Регулирование длины векторов скоростей планет", "N10", "Изменение длины векторов скорости"},
    {5, "ToolButton27", "Создать планету на круговой орбите", "N11", "Создать планету на круговой орбите"},
    {6, "ToolButton28", "Создать несколько планет на круговой орбите", "N12",
     "Создать несколько планет на круговой орбите"},
    {7, "ToolButton29", "Прямоугольная область генерирования планет", "N14",
     "Прямоугольная область генерирования планет"},
    {8, "ToolButton31", "Круговая область генерирования планет", "N15", "Круговая область генерирования планет"},
    {9, "ToolButton32", "Пояс генерирования планет", "N16", "Пояс генерирования планет"},
    {10, "ToolButton33", "Область построения гравитационного потенциала", "N17",
     "Область построения гравитационного потенциала"},
    {11, "ToolButton55", "Тело для центра неинерциальной системы отсчета", "N62",
     "Тело для центра неинерциальной системы отсчета"},
    {12, "ToolButton90", "Область перемещения тел", "N67", "Область перемещения тел"},
    {14, "ToolButton91", "Область задания дополнительной скорости", "N68", "Область задания дополнительной скорости"},
    {15, "ToolButton92", "Область удаления тел", "N69", "Область удаления тел"},
    {16, "ToolButton98", "Область с нулевым импульсом", "N70", "Область с нулевым импульсом"},
};

// Checks the texts and the start state first, then chooses every tool by both routes. The button
// comes before the menu item, so the second choice falls on a tool that is already active; it must
// stay down and restart its phases just the same.
TEST_F(PlaneFormTest, ToolsHaveTheirNamesTextsAndStayExclusive) {
    EXPECT_EQ(f->Tools.CursorType, 1);
    for (const auto& t : kTools) {
        EXPECT_EQ(Hint(t.button), QString::fromUtf8(t.hint)) << t.button;
        EXPECT_EQ(Caption(t.item), QString::fromUtf8(t.caption)) << t.item;
        EXPECT_EQ(f->ToolDown(t.button), t.code == 1) << t.button;
    }
    // A button and a menu item of the same tool do the same; phases restart.
    for (const auto& t : kTools) {
        for (bool menu : {false, true}) {
            // Phase 2 is planted so that a restart can be seen. The tools with several phases,
            // codes 5, 6 and 9, must bring it back to 1, and the others must leave the 2 alone.
            f->Tools.ScreenOperationPhase = 2;
            if (menu)
                f->Menu(t.item)->trigger();
            else
                Button(t.button)->click();
            EXPECT_EQ(f->Tools.CursorType, t.code) << t.item;
            const bool phases = t.code == 5 || t.code == 6 || t.code == 9;
            EXPECT_EQ(f->Tools.ScreenOperationPhase, phases ? 1 : 2) << t.item;
            // Looks at all fifteen buttons after each choice, so both a second button left down
            // and the chosen one left up are caught.
            for (const auto& o : kTools) EXPECT_EQ(f->ToolDown(o.button), o.code == t.code) << o.button;
        }
    }
}

TEST_F(PlaneFormTest, ViewControlsStartAsDocumentedWithoutProjections) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Quorvane  Гравитационный симулятор"));
    EXPECT_EQ(f->View.DrawOrientation, 1);
    EXPECT_DOUBLE_EQ(f->View.Zoom, 0.5);
    const std::pair<const char*, const char*> hints[] = {
        {"ToolButton19", "Только тела (без траекторий)"},
        {"ToolButton20", "Только траектории (без тел)"},
        {"ToolButton21", "Тела с траекториями"},
        {"ToolButton44", "Обращение цветов"},
        {"ToolButton83", "Показать имена тел"},
        {"ToolButton57", "Прикрепить сетку координат к пространству"},
        {"ToolButton58", "Прикрепить сетку координат к неинерц. сис. отсчета"},
    };
    for (const auto& [name, hint] : hints) EXPECT_EQ(Hint(name), QString::fromUtf8(hint)) << name;
    const std::pair<const char*, const char*> captions[] = {
        {"N26", "Только тела (без траекторий)"},
        {"N27", "Только траектории (без тел)"},
        {"N28", "Тела с траекториями"},
        {"N37", "Темный фон"},
        {"N38", "Светлый фон"},
        {"N71", "Окно начала работы"},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(Caption(name), QString::fromUtf8(caption)) << name;
    EXPECT_TRUE(f->ToolDown("ToolButton19"));
    EXPECT_TRUE(f->MenuChecked("N26"));
    EXPECT_TRUE(f->MenuChecked("N37"));
    EXPECT_FALSE(f->MenuChecked("N38"));
    // These two choose what the coordinate grid is attached to. They stay disabled until a
    // reference body is picked, which ReferenceBodyToolActsOnlyOverABody does.
    EXPECT_FALSE(f->Tool("ToolButton57")->isEnabled());
    EXPECT_FALSE(f->Tool("ToolButton58")->isEnabled());
    // The separators carry names like other items, since the English list addresses them by number
    // too and can even give them a caption.
    for (const char* name : {"N25", "N29", "N32", "N36", "N41", "N47", "N53", "N56", "N60", "N63", "N77", "N80"}) {
        ASSERT_NE(f->Menu(name), nullptr) << name;
        EXPECT_TRUE(f->Menu(name)->isSeparator()) << name;
    }
    // Only the XY view: no projection, plane or isometric controls anywhere.
    for (int k = 95; k <= 110; ++k) {
        // 98 lies inside the range but is the zero momentum tool, the one button here that the
        // plane window does have.
        if (k != 98) {
            EXPECT_EQ(f->Tool("ToolButton" + std::to_string(k)), nullptr) << k;
        }
    }
    EXPECT_EQ(f->Tool("ToolButton53"), nullptr);
    for (const char* name : {"XY1", "XZ1", "YZ1", "XY2", "YZ2", "X1", "N100", "N101", "N104"})
        EXPECT_EQ(f->Menu(name), nullptr) << name;
    EXPECT_FALSE(f->ToolBar5->isVisible());
    for (auto* d : {f->OpenDialog1, f->SaveDialog1}) EXPECT_EQ(d->Filter(), "Фйлы *.pld|*.pld");
    for (auto* d : {f->OpenDialog2, f->SaveDialog2}) EXPECT_EQ(d->Filter(), "Файлы записи планет*.dpc|*.dpc");
    // Every control the English list can reach lies within its numbering.
    for (const auto& [name, w] : f->BuiltTools) {
        // Reads the number behind the fixed prefix. A tool named in another way would make substr
        // or stoi throw and fail the test, so the naming pattern itself is checked as well.
        const int n = std::stoi(name.substr(std::string("ToolButton").size()));
        EXPECT_TRUE(n <= 94 || n == 98) << name;
    }
    for (const auto& [name, a] : f->BuiltMenus) {
        // Checked before the conversion because stoi would throw on a name whose tail is not a
        // number.
        ASSERT_EQ(name[0], 'N') << name;
        EXPECT_LE(std::stoi(name.substr(1)), 99) << name;
    }
}

// Every help item has to keep three things together: its caption, the menu it sits in and the line
// of the list it opens. The test replaces the list with recognisable entries, triggers each item
// and reads from the resulting message which entry was used.
TEST_F(PlaneFormTest, HelpItemsOpenTheirLinesOfTheList) {
    struct Row {
        const char *item, *caption, *parent;
        int line;
    };
    const Row rows[] = {
        {"N88", "Создание планетных систеи и их анализ", "Экспресс видеокурс", 1},
        {"N89", "Работа в нескольких окнах", "Экспресс видеокурс", 2},
        {"N90", "Работа с массивами тел и запись моделирования", "Экспресс видеокурс", 3},
        {"N91", "Полный обзор кнопок и функционала", "Полный видеокурс", 4},
        {"N92", "Задание планет и редактирование их свойств", "Полный видеокурс", 5},
        {"N93", "Работа с графиками", "Полный видеокурс", 6},
        {"N94", "Настройка сетки координат", "Полный видеокурс", 7},
        {"N95", "Использование неинерциальных систем отсчета", "Полный видеокурс", 8},
        {"N96", "Работа в нескольких окнах", "Полный видеокурс", 9},
        {"N97", "Исследование гравитационного потенциала", "Полный видеокурс", 10},
        {"N98", "Генерирование массивов тел", "Полный видеокурс", 11},
        {"N99", "Работа с записью результатов моделирования", "Полный видеокурс", 12},
        {"N86", "Интересные примеры моделирования", "Помощь", 13},
        {"N87", "Задания для самостоятельного выполнения", "Помощь", 14},
    };
    // Each line of the list names a program the safe opener refuses with a
    // message naming it, so the message shows which line an item read.
    const auto file = Folder() / "Parameters" / "Gravitation" / "f2";
    // The window has written its own list by now. Asserting this before overwriting it proves that
    // the path below is the one the program uses.
    ASSERT_TRUE(std::filesystem::exists(file));
    std::string list;
    for (int k = 1; k <= 14; ++k) list += "/bin/line" + std::to_string(k) + "\r\n";
    WriteFile(file, list);
    for (const Row& r : rows) {
        QAction* a = f->Menu(r.item);
        ASSERT_NE(a, nullptr) << r.item;
        EXPECT_EQ(a->text(), QString::fromUtf8(r.caption)) << r.item;
        ASSERT_NE(a->parent(), nullptr);
        // The submenu is found through the action's parent, so an item has to be owned by the menu
        // that shows it.
        auto* menu = qobject_cast<QMenu*>(a->parent());
        ASSERT_NE(menu, nullptr) << r.item;
        EXPECT_EQ(menu->title(), QString::fromUtf8(r.parent)) << r.item;
        // The count taken before the click tells a new message from a leftover one: Last() alone
        // would still return the previous item's text if this item did nothing.
        const std::size_t before = messages.Count();
        a->trigger();
        ASSERT_EQ(messages.Count(), before + 1) << r.item;
        EXPECT_NE(messages.Last().find("line" + std::to_string(r.line)), std::string::npos)
            << r.item << ": " << messages.Last();
    }
    // The start panel's two links read lines 13 and 14 of the same list.
    f->OperatioForm->Label18->OnClick();
    EXPECT_NE(messages.Last().find("line13"), std::string::npos);
    f->OperatioForm->Label19->OnClick();
    EXPECT_NE(messages.Last().find("line14"), std::string::npos);
}

// Takes the list the window wrote itself and checks that each line can be opened from a Programs
// folder with the help pages beside it. The layout is built in the temporary folder, with a link
// to the real help pages instead of a copy, so a page that is renamed or removed fails here.
TEST_F(PlaneFormTest, HelpListLinesOpenThePlanePages) {
    const auto file = Folder() / "Parameters" / "Gravitation" / "f2";
    std::filesystem::create_directories(Folder() / "suite" / "Programs");
    std::filesystem::create_directory_symlink(testsupport::SourceDir() / "help", Folder() / "suite" / "Help");
    const auto lines = TForm1::HelpLines();
    ASSERT_EQ(lines.size(), 14u);
    for (int k = 1; k <= 14; ++k) {
        const auto line = gravitation::HelpListLine(file, k);
        ASSERT_TRUE(line.has_value()) << k;
        EXPECT_TRUE(platform::IsOpenableLink(*line, Folder() / "suite" / "Programs")) << *line;
    }
    EXPECT_NE(lines[12].find("plane-examples.html"), std::string::npos);
    EXPECT_NE(lines[13].find("plane-tasks.html"), std::string::npos);
}

TEST_F(EnglishPlaneFormTest, FirstPaintAppliesWhatTheTableReachesOnly) {
    // The captions of two controls that the English table does not name; they must come through
    // the language change as they are.
    const QString russianN24 = QStringLiteral("Сетка линий координат");
    const QString russianHint9 = QStringLiteral("Показать всю область");
    EXPECT_TRUE(f->TypeLanguage_English);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Program for gravity simulation"));
    EXPECT_EQ(Hint("ToolButton98"), QStringLiteral("Zero momentum region"));
    EXPECT_EQ(Hint("ToolButton6"), QStringLiteral("Add or edit planets"));
    EXPECT_EQ(Caption("N26"), QStringLiteral("Bodies only"));
    EXPECT_TRUE(f->Menu("N25")->isSeparator());
    EXPECT_FALSE(f->Menu("N29")->isSeparator());
    EXPECT_EQ(Caption("N29"), QStringLiteral("Not a separator"));
    // A short list leaves the rest Russian, never empty.
    EXPECT_EQ(Caption("N24"), russianN24);
    EXPECT_EQ(Hint("ToolButton9"), russianHint9);
    // The fixed texts of the dialogs; the coordinate labels stay.
    const auto text = [](QWidget* w, const char* name) {
        // Looks the label up by its object name below the given form; a missing one gives a text
        // that no expectation matches.
        auto* l = w->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<missing>");
    };
    EXPECT_EQ(text(f->PlanetForm.get(), "Label5"), QStringLiteral("Mass"));
    EXPECT_EQ(text(f->PlanetForm.get(), "Label8"), QStringLiteral("Name"));
    EXPECT_EQ(f->PlanetForm->findChild<QGroupBox*>(QStringLiteral("GroupBox2"))->title(),
              QStringLiteral("Additional data"));
    EXPECT_EQ(text(f->OperatioForm.get(), "Label2"), QStringLiteral("Possible actions:"));
    EXPECT_EQ(f->OperatioForm->Label19->text(), QStringLiteral("Tasks for self-completion"));
    EXPECT_EQ(f->OperatioForm->windowTitle(), QStringLiteral("Beginning of work"));
    // Label14 and Label16 of the table appear as the first and third hint lines. The line between
    // them has no entry in this table.
    EXPECT_EQ(f->OperatioForm->HintLines.at(0)->text(), QStringLiteral("Now you can start the simulation"));
    EXPECT_EQ(f->OperatioForm->HintLines.at(2)->text(), QStringLiteral("by clicking on the button:"));
    // The table names item 1 only, so the choice beside it keeps its Russian text.
    EXPECT_EQ(f->PlanetForm->RadioGroup1Item1->text(), QStringLiteral("Manual"));
    EXPECT_EQ(f->PlanetForm->RadioGroup1Item0->text(), QStringLiteral("Автоматический"));
    EXPECT_EQ(f->PlanetForm->PageControl1->tabText(0), QStringLiteral("Main parameters"));
    EXPECT_EQ(text(f->PlanetForm.get(), "Label1"), QStringLiteral("X:"));
    EXPECT_EQ(f->WindowCaption("a.pld"), QStringLiteral("Program for gravity simulation - a.pld"));
    // Chosen once: a later call changes nothing.
    f->LanguageSource = [] { return std::optional<gravplane::TEnglishTexts>(); };
    f->SelectLanguage();
    EXPECT_TRUE(f->TypeLanguage_English);
}

TEST_F(PlaneFormTest, RussianStaysWithoutLanguageTable) {
    EXPECT_FALSE(f->TypeLanguage_English);
    EXPECT_EQ(f->WindowCaption("a.pld"), QStringLiteral("Quorvane  Гравитационный симулятор - a.pld"));
    EXPECT_EQ(Hint("ToolButton98"), QStringLiteral("Область с нулевым импульсом"));
}

}  // namespace

namespace {

// Adds mouse gestures to the window fixture. They call the paint box handlers directly with pixel
// positions, so a tool runs its whole path of hover, press, move and release without real mouse
// events.
class PlaneToolsTest : public PlaneFormTest {
protected:
    void Drag(int x1, int y1, int x2, int y2) {
        // The hover move comes first because tools look for the body under the cursor while the
        // mouse moves; a press without it would act on what was found at an earlier position.
        f->PaintBoxMouseMove(x1, y1);
        f->PaintBoxMouseDown(x1, y1, true);
        // A click sends no move between press and release.
        if (x2 != x1 || y2 != y1) f->PaintBoxMouseMove(x2, y2);
        f->PaintBoxMouseUp(x2, y2);
    }
    void Add(Extended x, Extended y, Extended vx, Extended vy, Extended m) { AddBody(f->System, x, y, vx, vy, m); }
};

// A frame zooms only when both sides are longer than 2 pixels: 40 by 2 is still a click, while 3
// by 3 already zooms. The negative cases drag up and to the left, so the limit has to apply to the
// length and not to the signed difference.
TEST_F(PlaneToolsTest, SmallZoomFramesAreClicks) {
    struct Case {
        int dx, dy;
        bool zooms;
    };
    const Case cases[] = {{0, 0, false},    {2, 40, false}, {40, 2, false},
                          {-2, -40, false}, {3, 3, true},   {-40, -30, true}};
    for (const Case& c : cases) {
        // Zoom and offset are put back for each case, as a frame that zoomed would leave a
        // different view for the next one.
        f->View.Zoom = 0.5;
        f->View.DrawX = f->View.DrawY = 0;
        f->SelectMouseTool(3);
        Drag(200, 200, 200 + c.dx, 200 + c.dy);
        EXPECT_EQ(f->View.Zoom != 0.5, c.zooms) << c.dx << " " << c.dy;
        EXPECT_TRUE(std::isfinite(f->View.Zoom));
    }
}

// The two bodies near the origin start with momentum (2·1 − 1·1, 1·3) = (1, 3), so a tool that did
// nothing would fail the sums below. The third lies far away to show that bodies outside the
// rectangle are left alone.
TEST_F(PlaneToolsTest, ZeroMomentumOfEmptyAndFilledRectangles) {
    Add(0, 0, 1, 0, 2);
    Add(40, 0, -1, 3, 1);
    Add(1000, 1000, 5, 5, 1);  // outside
    f->SelectMouseTool(16);
    // Nothing inside: nothing changes, nothing divides by zero.
    const auto p = [&](int X, int Y) { return std::make_pair(X, Y); };
    // Turns a model point into a pixel of the current view. The model's y is subtracted because it
    // grows upwards, while the screen's grows downwards.
    const auto screen = [&](Extended x, Extended y) {
        return p(static_cast<int>(f->View.Zoom * x) + f->View.XC + f->View.DrawX,
                 f->View.YC + f->View.DrawY - static_cast<int>(f->View.Zoom * y));
    };
    const auto [ex, ey] = screen(-300, -300);
    // At zoom 0.5 these 10 pixels cover 20 model units from (-300, -300), where there is no body
    // and so no mass to divide a momentum by.
    Drag(ex, ey, ex + 10, ey + 10);
    EXPECT_EQ(f->System.MovePointsVel[1].x, 1);
    EXPECT_EQ(f->System.MovePointsVel[2].y, 3);
    // Both near bodies inside: their momentum is zero, the far one keeps its own.
    const auto [ax, ay] = screen(-20, 20);
    const auto [bx, by] = screen(60, -20);
    // Dragged from the lower right to the upper left, so the tool also has to put the corners in
    // order. The area is x from -20 to 60 and y from -20 to 20.
    Drag(bx, by, ax, ay);
    Extended px = 0, py = 0;
    for (int i = 1; i <= 2; ++i) {
        px += f->System.MovePointsMass[i] * f->System.MovePointsVel[i].x;
        py += f->System.MovePointsMass[i] * f->System.MovePointsVel[i].y;
    }
    // The new velocities come out of a division, so the sums may miss zero by rounding; the
    // untouched third body is compared exactly.
    EXPECT_NEAR(px, 0, 1e-12);
    EXPECT_NEAR(py, 0, 1e-12);
    EXPECT_EQ(f->System.MovePointsVel[3].x, 5);
    EXPECT_EQ(f->System.MovePointsVel[3].y, 5);
}

// Each set has no width, no height or neither. Fitting the view by dividing the window size by
// such an extent would give an infinite zoom, so the test asks for a finite positive zoom that
// still shows every body.
TEST_F(PlaneToolsTest, ShowAllOverDegenerateSetsKeepsAFiniteView) {
    struct Case {
        const char* what;
        std::vector<std::pair<Extended, Extended>> bodies;
    };
    const Case cases[] = {{"one body", {{100, 50}}},
                          {"vertical line", {{10, -100}, {10, 0}, {10, 300}}},
                          {"horizontal line", {{-100, 7}, {200, 7}}},
                          {"same point", {{5, 5}, {5, 5}}}};
    for (const Case& c : cases) {
        f->System.ClearSystem();
        for (const auto& [x, y] : c.bodies) Add(x, y, 0, 0, 1);
        // ShowAll changed the zoom in the case before; starting again from 0.5 keeps the cases
        // independent.
        f->View.Zoom = 0.5;
        f->ShowAll();
        EXPECT_TRUE(std::isfinite(f->View.Zoom) && f->View.Zoom > 0) << c.what;
        // Every body is on the paint box.
        for (int i = 1; i <= f->System.NumberMovePoints; ++i) {
            const auto s = f->View.DetermDrawCoordinates(f->System.MovePoints[i].x, f->System.MovePoints[i].y, 0);
            EXPECT_GE(s.x, 0) << c.what;
            EXPECT_LE(s.x, f->PaintBox1->width()) << c.what;
            EXPECT_GE(s.y, 0) << c.what;
            EXPECT_LE(s.y, f->PaintBox1->height()) << c.what;
        }
    }
}

}  // namespace

namespace {

// Goes to the light scheme and back twice, once by the button and once by the menu items. After
// each step the settings, the colours, the button and both check marks have to agree, whichever
// control was used.
TEST_F(PlaneFormTest, LightSchemeHalvesColoursAndDarkBackgroundRestoresThem) {
    AddBody(f->System, 0, 0, 0, 0, 1, platform::RGBToColor(185, 0, 28));
    AddBody(f->System, 50, 0, 0, 0, 1);
    // The body was added without a colour, so the one it received is read here and compared after
    // the last step, when the scheme is dark again.
    const platform::TColor second = f->System.Colors[2];
    struct Step {
        const char* control;
        bool light;
        platform::TColor first;
    };
    // The steps run in order, each from the state the last one left. The halves cannot simply be
    // doubled again: 185 becomes 92, and twice 92 is 184, so the original colours have to be kept
    // somewhere.
    const Step steps[] = {
        {"ToolButton44", true, platform::RGBToColor(92, 0, 14)},  // 92.5 and 14 round to even
        {"ToolButton44", false, platform::RGBToColor(185, 0, 28)},
        {"N38", true, platform::RGBToColor(92, 0, 14)},
        // "Темный фон" is the way back: the bodies' own colours, not the table's.
        {"N37", false, platform::RGBToColor(185, 0, 28)},
    };
    for (const Step& s : steps) {
        // Menu items are named with a leading N and buttons with ToolButton, so the first letter
        // is enough to choose the route.
        if (s.control[0] == 'N')
            f->Menu(s.control)->trigger();
        else
            Button(s.control)->click();
        EXPECT_EQ(f->S().ReColorses, s.light) << s.control;
        EXPECT_EQ(f->S().BackColor, s.light ? platform::clWhite : platform::clBlack) << s.control;
        EXPECT_EQ(f->System.Colors[1], s.first) << s.control;
        EXPECT_EQ(f->ToolDown("ToolButton44"), s.light) << s.control;
        EXPECT_EQ(f->MenuChecked("N38"), s.light) << s.control;
        EXPECT_EQ(f->MenuChecked("N37"), !s.light) << s.control;
    }
    EXPECT_EQ(f->System.Colors[2], second);
}

TEST_F(PlaneFormTest, ASystemThatReplacesTheFilesIsNotSavedOverIt) {
    saveafterreplace::ExpectReplacedSystemIsNotSavedOverTheFile(*f, Folder() / "mine.pld");
}

TEST_F(PlaneFormTest, LayoutHasNoLeftColumn) {
    // An even and an odd width, since the centre is a rounded half and the two can round
    // differently.
    for (int width : {800, 1001}) {
        f->resize(width, 600);
        // The resize has to be handled before the positions of the children are read.
        QApplication::processEvents();
        const int W = f->width();
        EXPECT_EQ(f->ToolBar2->x(), W - 30);
        EXPECT_EQ(f->ToolBar4->x(), W - 30);
        EXPECT_EQ(f->Panel1->x(), 1);
        // The panel starts at x 1 and fills the window up to the right toolbar, less 2 pixels in
        // all. A column on the left would move its start and make it narrower.
        EXPECT_EQ(f->Panel1->width(), W - f->ToolBar2->width() - 2);
        EXPECT_EQ(f->View.XC, static_cast<int>(platform::Round(f->PaintBox1->width() / 2.0)));
        // A tenth of the paint box's height is the drag that doubles or halves the length of the
        // velocity vectors; a box 500 pixels high gives 50.
        EXPECT_DOUBLE_EQ(f->Tools.MouseKalibr, f->PaintBox1->height() / 10.0);
    }
}

}  // namespace

namespace {

// Opens many further views by both routes, then checks on the last one that the controls without
// use in the plane are absent, the others are present, and its grid settings stay its own.
TEST_F(PlaneFormTest, FurtherViewsShowThePlaneWithoutProjections) {
    AddBody(f->System, 0, 0, 0, 0.3, 10);
    AddBody(f->System, 100, 0, 0, -0.3, 10);
    std::vector<gravitation::TAdditionalForm*> views;
    // More views than the old table's 50 slots, each its own window.
    for (int k = 0; k < 52; ++k) {
        // Button and menu item take turns, and each has to add exactly one view.
        if (k % 2)
            Button("ToolButton47")->click();
        else
            f->Menu("N39")->trigger();
        ASSERT_EQ(static_cast<int>(f->AdditionalFormArray.size()), k + 1);
        // The pointers are only borrowed: the forms belong to AdditionalFormArray, and the list is
        // used to reach the last view.
        views.push_back(f->AdditionalFormArray.back().Form.get());
    }
    gravitation::TAdditionalForm* v = views.back();
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->View.DrawOrientation, 1);
    for (int k : {44, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57})
        EXPECT_EQ(v->Tool("ToolButton" + std::to_string(k)), nullptr) << k;
    for (const char* name : {"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton4", "ToolButton5", "ToolButton25",
                             "ToolButton29", "ToolButton31", "ToolButton45"})
        EXPECT_FALSE(v->Tool(name)->isHidden()) << name;
    // A polar grid in the view draws circles about the origin; the main view keeps none.
    v->resize(300, 300);
    QApplication::processEvents();
    // Both calls go to the view alone. The last check of the test shows that the main window's
    // axes are still off.
    v->SetGridType(2);
    v->CycleAxes();
    v->FullRedraw();
    const QImage& img = v->Picture->b;
    const int ox = v->View.XC + v->View.DrawX, oy = v->View.YC + v->View.DrawY;
    // A corner of the first circle's polygon, 42 degrees round: off the axes and rays.
    const Extended r = v->View.Zoom * v->Picture->S.CilinderStepRadius, a = 7 * 3.14159265358979 / 30;
    const QRgb circle = img.pixel(ox + static_cast<int>(platform::Round(r * std::cos(a))),
                                  oy + static_cast<int>(platform::Round(r * std::sin(a))));
    EXPECT_EQ(qRed(circle), 0);
    EXPECT_EQ(qGreen(circle), 50) << "the first polar circle";
    EXPECT_FALSE(f->S().DrawAxises);
}

}  // namespace

namespace {

TEST_F(PlaneFormTest, StartPanelPresetsLoadAndRunInThePlane) {
    const char* const captions[] = {"Круговая орбита (элипс близкий к кругу)",
                                    "Эллиптическая орбита",
                                    "Вытянутая эллиптическая орбита",
                                    "Две эллиптичекие орбиты",
                                    "Две перпендикулярные эллиптические орбиты",
                                    "Два вращающихся тела",
                                    "Три вращающихся тела",
                                    "Гиперболичекая траектория",
                                    "Двойная звезда с планетой"};
    ASSERT_EQ(f->OperatioForm->PresetLabels.size(), 9u);
    // isVisibleTo asks whether a line would show if the panel did, so the answer does not depend
    // on the panel being open. The hints stay hidden until a first preset is loaded.
    for (const QLabel* l : f->OperatioForm->HintLines) EXPECT_FALSE(l->isVisibleTo(f->OperatioForm.get()));
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(f->OperatioForm->PresetLabels[k]->text(), QString::fromUtf8(captions[k])) << k;
        f->OperatioForm->PresetLabels[k]->OnClick();
        EXPECT_GT(f->System.NumberMovePoints, 0) << k;
        for (const QLabel* l : f->OperatioForm->HintLines) EXPECT_TRUE(l->isVisibleTo(f->OperatioForm.get())) << k;
    }
    // The first system runs: its bodies move in the plane and leave trajectories.
    f->OperatioForm->PresetLabels[0]->OnClick();
    Button("ToolButton21")->click();
    f->Control.SetDrawPeriod(1);
    // Body arrays count from 1 and slot 0 holds no body, so the copy starts one element in. before
    // therefore holds body i at i - 1.
    std::vector<gravitation::TBodyVector3> before(f->System.MovePoints.begin() + 1,
                                                  f->System.MovePoints.begin() + 1 + f->System.NumberMovePoints);
    int passes = 0;
    // The run goes on inside the click on the start button and calls Pump as it goes. Pausing from
    // here after 30 passes is what lets the click return, so the hook has to be in place first.
    f->Control.Pump = [&] {
        if (++passes >= 30) f->PauseCalculation();
    };
    Button("ToolButton15")->click();
    for (int i = 1; i <= f->System.NumberMovePoints; ++i) {
        const auto& p = f->System.MovePoints[i];
        // Folds both coordinates into one number, so that a body moving along a single axis still
        // counts as moved.
        EXPECT_NE(p.x * 1000 + p.y,
                  before[static_cast<std::size_t>(i - 1)].x * 1000 + before[static_cast<std::size_t>(i - 1)].y)
            << i;
        EXPECT_EQ(p.z, 0) << i;
        EXPECT_GE(f->Picture->Traek.NumberTraektPoints(i), 2) << i;
    }
    EXPECT_EQ(f->S().DrawType, 3);
}

}  // namespace

namespace {

// Pixel of a model point in the main view.
std::pair<int, int> Pixel(const TForm1& f, Extended x, Extended y) {
    // Rounds as platform::Round does instead of cutting off, then adds the view's centre and
    // offset, with y turned over. Tests that need a body under the cursor use this so that they
    // hit its drawn place.
    return {static_cast<int>(platform::Round(f.View.Zoom * x)) + f.View.XC + f.View.DrawX,
            f.View.YC + f.View.DrawY - static_cast<int>(platform::Round(f.View.Zoom * y))};
}

TEST_F(PlaneToolsTest, ClicksAddOrEditBodiesAtRoundedPoints) {
    std::vector<std::pair<QString, std::pair<QString, QString>>> shown;
    // Stands in for the user: notes the title and the two coordinates the body dialog would show,
    // then rejects it, so the system stays as the test set it.
    f->ExecDialog = [&](QDialog* d) {
        if (d == f->PlanetForm.get())
            shown.push_back({d->windowTitle(), {f->PlanetForm->Edit1->text(), f->PlanetForm->Edit2->text()}});
        return 0;
    };
    f->View.Zoom = 0.4;
    f->SelectMouseTool(1);
    const int X = f->View.XC + 5, Y = f->View.YC - 3;  // model (12.5, 7.5): halves go to even
    Drag(X, Y, X, Y);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, QStringLiteral("Добавление планеты"));
    // 5 / 0.4 = 12.5 and 3 / 0.4 = 7.5. The results 12 and 8 tell rounding to even from rounding
    // up, which gives 13 and 8, and from cutting off, which gives 12 and 7.
    EXPECT_EQ(shown[0].second.first, QStringLiteral("12"));
    EXPECT_EQ(shown[0].second.second, QStringLiteral("8"));
    // A release two pixels away is a drag, not a click.
    Drag(X, Y, X + 2, Y);
    EXPECT_EQ(shown.size(), 1u);
    // Two bodies under the cursor: the later one is edited.
    AddBody(f->System, 100, 50, 0, 0, 3);
    AddBody(f->System, 102, 50, 0, 0, 4);
    // At zoom 0.4 the bodies at 100 and 102 are drawn 40 and 41 pixels from the origin and the
    // cursor stands at 40, so both are within reach.
    const auto [bx, by] = Pixel(*f, 101, 50);
    f->PaintBoxMouseMove(bx, by);
    EXPECT_EQ(f->Tools.NumberFound, 2);
    Drag(bx, by, bx, by);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].second.first, QStringLiteral("102"));
    // The right button starts nothing.
    f->SelectMouseTool(2);
    // The panning tool is active now, so a right button that started a drag would shift this
    // offset by the 50 pixels moved.
    const int dx = f->View.DrawX;
    f->PaintBoxMouseDown(10, 10, false);
    f->PaintBoxMouseMove(60, 10);
    f->PaintBoxMouseUp(60, 10);
    EXPECT_EQ(f->View.DrawX, dx);
}

// Runs three tools that share one rectangle: adding speed, moving and deleting. Each is used with
// the corners in both orders and must pick the same bodies, with the star taking part only where
// the tool moves or deletes.
TEST_F(PlaneToolsTest, RectangleToolsActOnTheBodiesInsideInEitherDirection) {
    f->View.Zoom = 1;
    // At zoom 1 without an offset one pixel is one model unit, so the corners fall exactly on
    // whole coordinates and the case of a body on the bound means what it says.
    f->View.DrawX = f->View.DrawY = 0;
    // Bodies 1 to 6 stand at x 0, 100, 110, 300, 120 and 400, all on y 0 with velocity (1, 0). The
    // inner ones are not neighbours in the array, and the names show which bodies remain after a
    // deletion.
    const auto fill = [&] {
        f->System.ClearSystem();
        const Extended xs[] = {0, 100, 110, 300, 120, 400};
        for (int k = 0; k < 6; ++k) AddBody(f->System, xs[k], 0, 1, 0, 1);
        for (int k = 1; k <= 6; ++k) f->System.MovePointsNames[k] = "b" + std::to_string(k);
        gravitation::TStatBody<gravitation::TGravityPlane> star;
        star.pos = {105, 20, 0};
        star.m = 100;
        star.r = 5;
        ASSERT_TRUE(f->System.AddStatPlanet(star));
    };
    // Answers the dialog with the pair (5, -3). Sucs marks the answer as accepted; the return
    // value alone is not what the test relies on.
    f->ExecDialog = [&](QDialog* d) {
        if (d == f->MoveOrVelComponentForm.get()) {
            f->MoveOrVelComponentForm->Edit1->setText(QStringLiteral("5"));
            f->MoveOrVelComponentForm->Edit2->setText(QStringLiteral("-3"));
            f->MoveOrVelComponentForm->Sucs = true;
        }
        return 1;
    };
    // The rectangle x 90 … 130, y −10 … 30 holds bodies 2, 3, 5 and the star;
    // body 5 lies on its right bound.
    const auto [x1, y1] = Pixel(*f, 90, 30);
    const auto [x2, y2] = Pixel(*f, 120, -10);
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        const auto drag = [&](int tool) {
            f->SelectMouseTool(tool);
            if (reversed)
                Drag(x2, y2, x1, y1);
            else
                Drag(x1, y1, x2, y2);
        };
        // Every tool changes the system, so it is rebuilt before each one.
        fill();
        drag(14);  // more speed: moving bodies only
        for (int k = 1; k <= 6; ++k) {
            const bool inside = k == 2 || k == 3 || k == 5;
            // The typed pair is added to the velocity, not put in its place: (1, 0) becomes (6,
            // -3).
            EXPECT_EQ(f->System.MovePointsVel[k].x, inside ? 6 : 1) << k;
            EXPECT_EQ(f->System.MovePointsVel[k].y, inside ? -3 : 0) << k;
        }
        EXPECT_EQ(f->System.StatPoints[1].x, 105);
        fill();
        drag(12);  // moved: the star too
        // The same pair now shifts positions: body 2 goes from (100, 0) to (105, -3) and the star
        // from (105, 20) to (110, 17).
        EXPECT_EQ(f->System.MovePoints[2].x, 105);
        EXPECT_EQ(f->System.MovePoints[2].y, -3);
        EXPECT_EQ(f->System.MovePoints[4].x, 300);
        EXPECT_EQ(f->System.StatPoints[1].x, 110);
        EXPECT_EQ(f->System.StatPoints[1].y, 17);
        fill();
        drag(15);  // deleted: the later bodies move up
        // Bodies 2, 3 and 5 go, and the rest close the gaps in their old order. A loop that
        // deleted while counting upwards would skip the neighbour of body 2.
        ASSERT_EQ(f->System.NumberMovePoints, 3);
        EXPECT_EQ(f->System.MovePointsNames[1], "b1");
        EXPECT_EQ(f->System.MovePointsNames[2], "b4");
        EXPECT_EQ(f->System.MovePointsNames[3], "b6");
        EXPECT_EQ(f->System.NumberStatPoints, 0);
    }
}

TEST_F(PlaneToolsTest, VectorScaleToolDoublesAndHalvesByTheCalibration) {
    f->SelectMouseTool(4);
    // The layout sets the calibration to a tenth of the paint box's height;
    // a whole number here lets a drag match it exactly.
    f->Tools.MouseKalibr = 50;
    const int k = 50;
    f->S().Vector_Scale = 40;
    // Up by one calibration length doubles the scale from 40 to 80, and down by the same length
    // halves it again.
    Drag(100, 300, 100, 300 - k);
    EXPECT_DOUBLE_EQ(f->S().Vector_Scale, 80);
    Drag(100, 300, 100, 300 + k);
    EXPECT_DOUBLE_EQ(f->S().Vector_Scale, 40);
    // Back at the press height: the press's scale.
    f->PaintBoxMouseDown(100, 300, true);
    // This move doubles the scale in the middle of the drag. Returning to the press height must
    // undo it, so the scale depends on the distance from the press and not on the path.
    f->PaintBoxMouseMove(100, 300 - k);
    f->PaintBoxMouseMove(100, 300);
    f->PaintBoxMouseUp(100, 300);
    EXPECT_DOUBLE_EQ(f->S().Vector_Scale, 40);
}

TEST_F(PlaneToolsTest, ReferenceBodyToolActsOnlyOverABody) {
    AddBody(f->System, 50, 0, 0, 0, 1);
    f->SelectMouseTool(11);
    // Far from the only body, so the click finds nothing and the inertial frame stays, with the
    // grid buttons still disabled.
    Drag(5, 5, 5, 5);
    EXPECT_TRUE(f->InertialCoordinates);
    EXPECT_FALSE(f->Tool("ToolButton57")->isEnabled());
    const auto [x, y] = Pixel(*f, 50, 0);
    Drag(x, y, x, y);
    EXPECT_FALSE(f->InertialCoordinates);
    EXPECT_EQ(f->NumberNonInertialSystemPlanet, 1);
    EXPECT_TRUE(f->Tool("ToolButton57")->isEnabled());
    // Picking a body enables the grid choice and starts it on the first of the two: attached to
    // space.
    EXPECT_TRUE(f->ToolDown("ToolButton57"));
    EXPECT_FALSE(f->ToolDown("ToolButton58"));
}

TEST_F(PlaneToolsTest, BeltToolEndsOnThePanTool) {
    f->ExecDialog = [](QDialog*) { return 0; };
    f->SelectMouseTool(9);
    // The first click fixes the inner distance of 40 pixels, which is 80 model units at zoom 0.5,
    // and moves the tool to its second phase.
    Drag(f->View.XC + 40, f->View.YC, f->View.XC + 40, f->View.YC);
    EXPECT_EQ(f->Tools.ScreenOperationPhase, 2);
    EXPECT_DOUBLE_EQ(f->Tools.FirstRandomBodiesRadius, 40 / f->View.Zoom);
    // The second click ends the tool. The dialog is rejected here, yet the window still returns to
    // panning instead of leaving a half finished belt active.
    Drag(f->View.XC + 80, f->View.YC, f->View.XC + 80, f->View.YC);
    EXPECT_EQ(f->Tools.CursorType, 2);
    EXPECT_TRUE(f->ToolDown("ToolButton7"));
    EXPECT_FALSE(f->ToolDown("ToolButton32"));
}

}  // namespace

namespace {

// Fills the body dialog as a user would and presses its button. An accepted case adds one body of
// the right kind without a message, and a refused one adds nothing and gives exactly one message.
TEST_F(PlaneFormTest, BodyDialogAddsAndRefusesInThePlane) {
    auto& d = *f->PlanetForm;
    EXPECT_TRUE(d.Edit9->isHidden()) << "no z";
    struct Case {
        const char* what;
        bool stationary;
        const char *vx, *mass, *visR;
        bool manualColour;
        bool added;
        std::size_t messages;
    };
    const Case cases[] = {
        {"planet", false, "0.5", "3", "4", false, true, 0},
        {"star: its velocity is neither shown nor read", true, "not a number", "300", "6", false, true, 0},
        {"manual colour", false, "0", "1", "2", true, true, 0},
        {"visible radius past a byte", false, "0", "1", "260", false, false, 1},
        {"mass that does not convert", false, "0", "1x", "3", false, false, 1},
        {"velocity that does not convert", false, "--1", "1", "3", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int moving = f->System.NumberMovePoints, stationary = f->System.NumberStatPoints;
        const std::size_t before = messages.Count();
        // One dialog serves all the cases, so its mode, kind and colour choice are set anew each
        // time; otherwise the manual colour would carry over into the cases after it.
        d.TypeOperation = 1;
        d.SetStationary(c.stationary);
        d.SetAutoColors(true);
        EXPECT_EQ(d.Edit3->isHidden(), c.stationary);
        EXPECT_EQ(d.Edit4->isHidden(), c.stationary);
        if (c.manualColour) {
            // Choosing the second item is what reveals the colour box, so the click comes before a
            // colour is selected in it.
            d.RadioGroup1Click(1);
            EXPECT_FALSE(d.GroupBox3->isHidden());
            d.ColorBox1->SetSelected(platform::RGBToColor(10, 20, 30));
        }
        d.Edit1->setText(QStringLiteral("12.5"));
        d.Edit2->setText(QStringLiteral("-7"));
        d.Edit3->setText(QString::fromUtf8(c.vx));
        d.Edit4->setText(QStringLiteral("0.25"));
        d.Edit5->setText(QString::fromUtf8(c.mass));
        d.Edit6->setText(QStringLiteral("2"));
        d.Edit7->setText(QString::fromUtf8(c.visR));
        d.Edit8->setText(QStringLiteral("Тело"));
        d.Button1Click();
        EXPECT_EQ(messages.Count(), before + c.messages);
        const int addedMoving = f->System.NumberMovePoints - moving,
                  addedStat = f->System.NumberStatPoints - stationary;
        EXPECT_EQ(addedMoving + addedStat, c.added ? 1 : 0);
        if (!c.added) continue;
        EXPECT_EQ(addedStat, c.stationary ? 1 : 0);
        if (c.stationary) {
            // Arrays count from 1 and new bodies go to the end, so the count is also the index of
            // the body just added.
            EXPECT_EQ(f->System.StatPoints[f->System.NumberStatPoints].x, 12.5);
            EXPECT_EQ(f->System.StatPointsVisibleR[f->System.NumberStatPoints], 6);
            continue;
        }
        const int i = f->System.NumberMovePoints;
        EXPECT_EQ(f->System.MovePoints[i].x, 12.5);
        EXPECT_EQ(f->System.MovePoints[i].y, -7);
        EXPECT_EQ(f->System.MovePoints[i].z, 0);
        EXPECT_EQ(f->System.MovePointsVel[i].y, 0.25);
        EXPECT_EQ(f->System.MovePointsNames[i], "Тело");
        if (c.manualColour) {
            EXPECT_EQ(f->System.Colors[i], platform::RGBToColor(10, 20, 30));
        }
    }
    // Editing shows computed values to 15 significant digits.
    f->System.MovePoints[1].x = 1.0 / 3;
    d.SetStationary(false);
    d.ShowMoveBody(1);
    EXPECT_EQ(d.Edit1->text().replace(QLatin1Char(','), QLatin1Char('.')), QStringLiteral("0.333333333333333"));
}

}  // namespace

namespace {

// Takes the system through saving, a refused file and reading back, with every file dialog
// answered from a queue. The dialogs' names are noted on the way, so the test also shows which
// dialog each command used.
TEST_F(PlaneToolsTest, FilesSaveOpenAndRecordThePlaneSystem) {
    std::vector<std::filesystem::path> answers;
    std::vector<std::string> asked;
    // Hands out the prepared paths one after another. With none left it answers as a cancelled
    // dialog, so an unexpected question cannot choose a file.
    f->ExecFileDialog = [&](platform::FileDialog* d) -> std::optional<std::filesystem::path> {
        asked.push_back(d->objectName().toStdString());
        if (answers.empty()) return std::nullopt;
        const auto n = answers.front();
        answers.erase(answers.begin());
        return n;
    };
    f->ApplyPresetNumber(5);
    // A copy, not a reference: the window's own system is replaced twice before the comparison.
    const gravplane::TPlaneSystem saved = f->System;
    ASSERT_GT(saved.NumberMovePoints, 1);
    // The extension is added only when missing.
    answers = {Folder() / "a", Folder() / "b.pld"};
    f->SaveSystemAs();
    f->SaveSystemAs();
    EXPECT_TRUE(std::filesystem::exists(Folder() / "a.pld"));
    EXPECT_TRUE(std::filesystem::exists(Folder() / "b.pld"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "b.pld.pld"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Quorvane  Гравитационный симулятор - ") +
                                    QString::fromStdString((Folder() / "b.pld").string()));
    // A damaged file: a message, and the open system stays.
    WriteFile("bad.pld", "not a system\r\n");
    // Another system is loaded first, so that the bodies read back later cannot simply be those
    // still in memory.
    f->ApplyPresetNumber(0);
    const int before = f->System.NumberMovePoints;
    const std::size_t shown = messages.Count();
    answers = {Folder() / "bad.pld"};
    Button("ToolButton2")->click();
    EXPECT_EQ(messages.Count(), shown + 1);
    EXPECT_EQ(f->System.NumberMovePoints, before);
    // Read back: the same bodies, in the plane.
    answers = {Folder() / "a.pld"};
    Button("ToolButton2")->click();
    ASSERT_EQ(f->System.NumberMovePoints, saved.NumberMovePoints);
    for (int i = 1; i <= saved.NumberMovePoints; ++i) {
        // Compared exactly: the text in the file must give back the very same numbers, not just
        // close ones.
        EXPECT_EQ(f->System.MovePoints[i].x, saved.MovePoints[i].x) << i;
        EXPECT_EQ(f->System.MovePoints[i].y, saved.MovePoints[i].y) << i;
        EXPECT_EQ(f->System.MovePointsVel[i].x, saved.MovePointsVel[i].x) << i;
        EXPECT_EQ(f->System.MovePointsMass[i], saved.MovePointsMass[i]) << i;
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"SaveDialog1", "SaveDialog1", "OpenDialog1", "OpenDialog1"}));
}

}  // namespace

namespace {

// The limit lies between 18 and 19 bodies. Past it the window leaves trajectories for bodies only,
// and the buttons and menu marks have to follow the setting.
TEST_F(PlaneToolsTest, NineteenBodiesFallBackToBodiesOnly) {
    for (int k = 0; k < 18; ++k) Add(20.0 * k, 0, 0, 0, 1);
    Button("ToolButton21")->click();
    f->DrawPicture(true);
    EXPECT_EQ(f->S().DrawType, 3) << "18 bodies keep their trajectories";
    Add(400, 0, 0, 0, 1);
    // The count is checked after another redraw, so the fallback needs no command from the user.
    f->DrawPicture(false);
    EXPECT_EQ(f->S().DrawType, 1);
    EXPECT_TRUE(f->ToolDown("ToolButton19"));
    EXPECT_FALSE(f->ToolDown("ToolButton21"));
    EXPECT_TRUE(f->MenuChecked("N26"));
    EXPECT_FALSE(f->MenuChecked("N28"));
}

}  // namespace

namespace {

// Runs a preset with body 1 as the reference and checks that the view's offset cancels its
// position, so its pixel is the centre of the paint box after the last pass.
TEST_F(PlaneToolsTest, AFollowedBodyStaysAtTheCentreWhileRunning) {
    f->ApplyPresetNumber(0);
    ASSERT_GE(f->System.NumberMovePoints, 1);
    f->PickReferenceBody(1);
    f->Control.SetDrawPeriod(1);
    int passes = 0;
    f->Control.Pump = [&] {
        if (++passes >= 25) f->PauseCalculation();
    };
    Button("ToolButton15")->click();
    const auto& p = f->System.MovePoints[1];
    EXPECT_EQ(f->View.DrawX, -static_cast<int>(platform::Round(f->View.Zoom * p.x)));
    // The sign is the opposite of DrawX because the screen's y grows downwards: a body above the
    // origin needs the picture moved down.
    EXPECT_EQ(f->View.DrawY, static_cast<int>(platform::Round(f->View.Zoom * p.y)));
    const auto [x, y] = Pixel(*f, p.x, p.y);
    EXPECT_EQ(x, f->View.XC);
    EXPECT_EQ(y, f->View.YC);
}

TEST_F(PlaneToolsTest, NamesAreAnOverlayGoneAtTheNextCopy) {
    AddBody(f->System, 0, 0, 0, 0, 1);
    f->System.MovePointsNames[1] = "Земля";
    f->DrawPicture(true);
    // The starting point: after a full draw the two images are equal, so the difference below can
    // only come from the names.
    ASSERT_EQ(f->Picture->Screen, f->Picture->b);
    Button("ToolButton83")->click();
    EXPECT_NE(f->Picture->Screen, f->Picture->b) << "the names are on the screen's copy";
    // QImage shares its pixels until one side is written to, so this copy keeps the present
    // picture even when the original is drawn again.
    const QImage bitmap = f->Picture->b;
    f->DrawPicture(true);
    EXPECT_EQ(f->Picture->b, bitmap) << "and never in the bitmap";
    EXPECT_EQ(f->Picture->Screen, f->Picture->b);
}

}  // namespace

namespace {

TEST_F(PlaneToolsTest, OrbitToolsMarkBodiesByTheirVisibleRadius) {
    // Drawn by its true radius the body is 50 pixels wide; its visible radius is 10.
    gravitation::TMoveBody<gravitation::TGravityPlane> b;
    // At zoom 0.5 the true radius 100 is drawn as 50 pixels, far enough from the visible radius 10
    // to tell which of them the marker follows.
    b.m = 1;
    b.r = 100;
    b.extra.VisR = 10;
    ASSERT_TRUE(f->System.AddMovePlanet(b));
    f->SetRadiusMode(2);
    f->View.Zoom = 0.5;
    f->SelectMouseTool(5);
    const auto [x, y] = Pixel(*f, 0, 0);
    // Moving over the body is enough to draw the marker; no press is needed.
    f->PaintBoxMouseMove(x, y);
    ASSERT_TRUE(f->Tools.PlanetFounded);
    // Reads the picture anew at each call, so it sees what the latest move has drawn.
    const auto red = [&](int px, int py) { return f->Picture->b.pixel(px, py) == qRgb(255, 0, 0); };
    EXPECT_TRUE(red(x + 11, y + 11)) << "one past the visible radius";
    EXPECT_FALSE(red(x + 51, y + 51)) << "not one past the drawn radius";
}

}  // namespace

namespace {

// Records a short run, saves it, empties the recording and reads it back. Emptying it in between
// matters: only then does the equal number of frames come from the file.
TEST_F(PlaneToolsTest, RecordingSavedAsDpcAndOpenedAgain) {
    std::vector<std::filesystem::path> answers;
    f->ExecFileDialog = [&](platform::FileDialog*) -> std::optional<std::filesystem::path> {
        if (answers.empty()) return std::nullopt;
        const auto n = answers.front();
        answers.erase(answers.begin());
        return n;
    };
    f->ApplyPresetNumber(1);
    f->Control.SetDrawPeriod(1);
    Button("ToolButton49")->click();
    int passes = 0;
    f->Control.Pump = [&] {
        // Ends the run from inside after 8 passes; the click on the start button returns only
        // then.
        if (++passes >= 8) f->PauseCalculation();
    };
    Button("ToolButton15")->click();
    Button("ToolButton50")->click();
    const int frames = f->Recording.NumberRecordSteps();
    // Guards the last comparison, which an empty recording would pass without showing anything.
    ASSERT_GE(frames, 2);
    answers = {Folder() / "run"};
    Button("ToolButton41")->click();
    ASSERT_TRUE(std::filesystem::exists(Folder() / "run.dpc"));
    Button("ToolButton48")->click();
    EXPECT_EQ(f->Recording.NumberRecordSteps(), 0);
    answers = {Folder() / "run.dpc"};
    Button("ToolButton35")->click();
    EXPECT_EQ(f->Recording.NumberRecordSteps(), frames);
    EXPECT_FALSE(f->GeneralCalculationDataForDrawing);
}

}  // namespace

namespace {

// Uses only the temporary folder and builds its own windows, since the language files must be in
// place before a window is created and PlaneFormTest creates one in SetUp.
class LanguageFilesTest : public testsupport::TempFolderTest {};

TEST_F(LanguageFilesTest, TheMarkerAndTheEnglishListBesideTheProgramChooseTheTexts) {
    // Line 96 + 25 of the list is the caption of N26, line 95 the hint of ToolButton98.
    std::string list;
    for (int line = 1; line <= 121; ++line)
        list += line == 95 ? "Zero momentum\r\n" : line == 121 ? "Bodies only\r\n" : "line\r\n";
    struct Case {
        const char* what;
        std::optional<std::string> marker;
        bool english;
    };
    // The first line of the marker must match exactly to keep Russian, and one trailing blank is
    // enough to choose English. A missing file and an empty one differ: without a file the texts
    // stay Russian.
    const Case cases[] = {{"no marker file", std::nullopt, false},
                          {"the Russian marker", "0039893\r\nanything\r\n", false},
                          {"a trailing blank", "0039893 \r\n", true},
                          {"an empty marker file", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the marker of the case before and whatever the last window wrote, so that a case
        // without a marker really has none.
        std::filesystem::remove_all(Folder() / "Parameters");
        if (c.marker) WriteFile("Parameters/base.txt", *c.marker);
        // Written in the Russian cases too, so the list alone does not turn the window English;
        // the marker decides.
        WriteFile("Parameters/Gravitation/f1", list);
        testsupport::MessageCapture messages;
        TForm1 f;
        f.Initialise();
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(f.TypeLanguage_English, c.english);
        EXPECT_EQ(f.Menu("N26")->text(),
                  c.english ? QStringLiteral("Bodies only") : QStringLiteral("Только тела (без траекторий)"));
        EXPECT_EQ(qobject_cast<QToolButton*>(f.Tool("ToolButton98"))->toolTip(),
                  c.english ? QStringLiteral("Zero momentum") : QStringLiteral("Область с нулевым импульсом"));
        // Past the end of the short list the Russian captions stay.
        EXPECT_EQ(f.Menu("N28")->text(), QStringLiteral("Тела с траекториями"));
        // The list holds none of these titles, so they show that the fixed texts change together
        // with those read from the file.
        EXPECT_EQ(f.OperatioForm->windowTitle(),
                  c.english ? QStringLiteral("Beginning of work") : QStringLiteral("Для начала работы"));
        EXPECT_EQ(f.windowTitle(), c.english ? QStringLiteral("Program for gravity simulation")
                                             : QStringLiteral("Quorvane  Гравитационный симулятор"));
    }
}

}  // namespace

TEST_F(PlaneFormTest, EveryControlOfTheMainWindowAndTheStartPanelHasAnAccessibleName) {
    // The start panel is a window of its own, so it is shown and laid out before its controls are
    // examined.
    f->OperatioForm->show();
    QApplication::processEvents();
    // Compared with an empty list instead of a count, so a failure prints the controls that lack a
    // name.
    EXPECT_EQ(testsupport::UnnamedControls(f.get()), std::vector<std::string>{});
    EXPECT_EQ(testsupport::UnnamedControls(f->OperatioForm.get()), std::vector<std::string>{});
}

TEST_F(PlaneFormTest, EachReplacingCommandAndTheCloseAskAboutAChangedSystemOnly) {
    unsavedsystem::CheckReplacingCommands(*f, messages, Folder(), ".pld", unsavedsystem::ReplacingCommands<TForm1>());
}
