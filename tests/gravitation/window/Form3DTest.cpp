// The 3-D program's main window offscreen: its start state, its controls
// against the documented table, the groups kept in step, projections, the
// speed buttons, run/pause/stop-and-restore on a preset, files through the
// dialogs, the small dialogs' checks and the help links.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

#include "gravitation/graphwindows/GraficWindows.h"
#include "gravitation/window/Form3D.h"
#include "platform/Numbers.h"
#include "platform/qt/QtPlatform.h"
#include "tests/support/AccessibleControls.h"
#include "tests/gravitation/window/SaveAfterReplace.h"
#include "tests/gravitation/window/UnsavedSystemCases.h"
#include "tests/support/TestSupport.h"

namespace {

using grav3d::TForm1;

// Each test gets its own TForm1 in f, shown offscreen at a fixed size in its own folder. Tests
// drive it by the control names through Click and Trigger, or call its methods directly. Nothing
// waits for a user: ExecDialog and ExecFileDialog stand in for the modal dialogs, messages
// collects the message boxes, and a run ends because Control.Pump pauses it. These hooks must be
// set before the command that needs them, since a command returns only when its dialogs and its
// run are over.
class Form3DTest : public testsupport::TempFolderTest {
protected:
    // The base class comes first so that Folder() exists before the window starts: Initialise
    // already writes the help list under it, as the help tests rely on. Events are processed after
    // show() so that the paint box has its final size before a test uses pixel coordinates.
    void SetUp() override {
        TempFolderTest::SetUp();
        f = std::make_unique<TForm1>();
        f->Initialise();
        f->resize(900, 650);
        f->show();
        QApplication::processEvents();
        // Until a test sets its own handler, any modal dialog counts as cancelled: 0 is
        // QDialog::Rejected. A test that forgets a handler therefore sees a command without effect
        // rather than one that waits.
        f->ExecDialog = [](QDialog*) { return 0; };
    }
    void TearDown() override {
        // The window goes while its folder still exists; the base class ends the folder's life
        // only after that.
        f.reset();
        TempFolderTest::TearDown();
    }
    // The enabled check matters because QAbstractButton::click() does nothing on a disabled
    // button, and the test would go on with a command that never ran. A failed ASSERT leaves only
    // this helper, not the test that called it, so later failures may follow from the first one.
    void Click(const std::string& name) {
        auto* b = qobject_cast<QToolButton*>(f->Tool(name));
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    }
    // Unlike Click this does not check that the item is enabled; a trigger without effect shows
    // only in the expectations that follow it.
    void Trigger(const std::string& name) {
        QAction* a = f->Menu(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    // The next file dialogs answer these names in turn (empty: cancelled).
    void Answer(std::vector<std::filesystem::path> names) {
        // Every call starts a new script: names left from the last one are dropped and asked_ is
        // emptied, so asked_ lists just the dialogs opened since the latest Answer.
        answers_ = std::move(names);
        asked_.clear();
        f->ExecFileDialog = [this](platform::FileDialog* d) -> std::optional<std::filesystem::path> {
            // The dialog is noted before its answer is worked out, so a cancelled one is listed
            // too. Once the names run out, further dialogs are cancelled, which makes Answer({}) a
            // way to refuse everything and still see what was asked.
            asked_.push_back(d->objectName().toStdString());
            if (answers_.empty()) return std::nullopt;
            const auto n = answers_.front();
            answers_.erase(answers_.begin());
            // An empty path must become nullopt, because an optional holding an empty path would
            // still count as a chosen file.
            if (n.empty()) return std::nullopt;
            return n;
        };
    }
    // A run of `steps` passes of the loop, paused from the message pump.
    void RunSteps(int steps) {
        // The pump refers to this local counter, which is sound only because StartCalculation
        // returns after the run has ended. The pump stays set afterwards, so a test that starts a
        // run without RunSteps has to install its own first.
        int passes = 0;
        f->Control.Pump = [this, &passes, steps] {
            // The pump is called once in each pass, after the count is raised: with steps = 300
            // the 300th call pauses, and the run test then finds Time at 300 dt.
            if (++passes >= steps) f->PauseCalculation();
        };
        f->StartCalculation();
    }
    testsupport::MessageCapture messages;
    std::unique_ptr<TForm1> f;
    std::vector<std::filesystem::path> answers_;
    std::vector<std::string> asked_;
};

TEST_F(Form3DTest, StartState) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Quorvane  Гравитационный симулятор 3D"));
    EXPECT_EQ(f->System.NumberMovePoints, 0);
    EXPECT_EQ(f->System.NumberStatPoints, 0);
    EXPECT_DOUBLE_EQ(f->View.Zoom, 0.5);
    EXPECT_EQ(f->View.DrawOrientation, 1);
    EXPECT_EQ(f->Control.DrawPeriod(), 500);
    EXPECT_EQ(f->Tools.CursorType, 1);
    EXPECT_TRUE(f->OperatioForm != nullptr);
    // The view's centre for an even and an odd paint box (ties to even).
    for (const int w : {900, 901, 902, 903}) {
        f->resize(w, 650);
        QApplication::processEvents();
        const int pw = f->PaintBox1->width(), ph = f->PaintBox1->height();
        // The expected centre is worked out from the box's real size, not from the window's. A box
        // 901 wide gives 450.5 and so 450, one 903 wide gives 451.5 and so 452; rounding halves
        // upwards would pass the second and fail the first.
        EXPECT_EQ(f->View.XC, platform::Round(pw / 2.0)) << pw;
        EXPECT_EQ(f->View.YC, platform::Round(ph / 2.0)) << ph;
        EXPECT_EQ(f->Picture->b.width(), pw);
        EXPECT_DOUBLE_EQ(f->Tools.MouseKalibr, ph / 10.0);
    }
}

// One row of the tool button table for a fresh window: text is the tool tip, down the checked
// state. The strings are UTF-8, hence the fromUtf8 at the comparison.
struct ControlRow {
    const char* name;
    const char* text;
    bool down;
    bool enabled;
};

TEST_F(Form3DTest, ToolButtonsAgainstTheTable) {
    const ControlRow rows[] = {
        {"ToolButton1", "Новая планетная система", false, true},
        {"ToolButton2", "Открыть", false, true},
        {"ToolButton3", "Сохранить", false, true},
        {"ToolButton4", "Сохранить как…", false, true},
        {"ToolButton15", "Запустить расчет", false, true},
        {"ToolButton16", "Пауза", false, true},
        {"ToolButton17", "Остановить и вернуться к исходному состоянию", false, true},
        {"ToolButton6", "Добавление/редактирование планет", true, true},
        {"ToolButton7", "Перемещение", false, true},
        {"ToolButton8", "Увеличение масштаба рамкой", false, true},
        {"ToolButton42", "Регулирование длины векторов скоростей планет", false, true},
        {"ToolButton53", "Вращение", false, false},
        {"ToolButton19", "Только тела (без траекторий)", true, true},
        {"ToolButton20", "Только траектории (без тел)", false, true},
        {"ToolButton21", "Тела с траекториями", false, true},
        {"ToolButton37", "Удалить траектории", false, true},
        {"ToolButton40", "Вектора скоростей планет", false, true},
        {"ToolButton43", "Изменение толщины траекторий", false, true},
        {"ToolButton44", "Обращение цветов", false, true},
        {"ToolButton69", "Заданные постоянные цвета планет", true, true},
        {"ToolButton70", "Цвета планет определяются по их массе", false, true},
        {"ToolButton71", "Радиус планет прямо пропорционален их массе", false, true},
        {"ToolButton72", "Цвета планет определяются по их скорости", false, true},
        {"ToolButton74", "Радиус планет определяется по атрибуту \"Видимый радиус\"", true, true},
        {"ToolButton75", "Планеты отображаются истинным радиусом", false, true},
        {"ToolButton85", "Растянуть палитру на весь диапазон значений", false, true},
        {"ToolButton86", "Показать/Убрать цветовую палитру", false, true},
        {"ToolButton36", "Оси и линии координат", false, true},
        {"ToolButton60", "Декартова система координат", true, true},
        {"ToolButton61", "Полярная система координат", false, true},
        {"ToolButton63", "Сгустить сетку декартовых координат", false, true},
        {"ToolButton64", "Разредить сетку декартовых координат", false, true},
        {"ToolButton66", "Сгустить круговые линии сетки полярных координат", false, false},
        {"ToolButton67", "Разредить круговые линии сетки полярных координат", false, false},
        {"ToolButton78", "Сгустить радиальные линии сетки полярных координат", false, false},
        {"ToolButton79", "Разредить радиальные линии сетки полярных координат", false, false},
        {"ToolButton57", "Прикрепить сетку координат к пространству", false, false},
        {"ToolButton58", "Прикрепить сетку координат к неинерц. сис. отсчета", false, false},
        {"ToolButton77", "Поставить центр координат в середину окна", false, true},
        {"ToolButton80", "Перейти к неинерциальной системе отсчета...", false, true},
        {"ToolButton81", "Вернуться к инерциальной системе отсчета", false, true},
        {"ToolButton83", "Показать имена тел", false, true},
        {"ToolButton9", "Показать всю область", false, true},
        {"ToolButton95", "Изометрическая проекция", false, true},
        {"ToolButton96", "Проекция на плоскость XY", true, true},
        {"ToolButton97", "Проекция на плоскость XZ", false, true},
        {"ToolButton99", "Проекция на плоскость YZ", false, true},
        {"ToolButton100", "Визуализация плоскости YZ", false, false},
        {"ToolButton101", "Визуализация плоскости XY", false, false},
        {"ToolButton102", "Визуализация плоскости XZ", false, false},
        {"ToolButton106", "Расширить площадь главных плоскостей", false, false},
        {"ToolButton107", "Уменьшить площадь главных плоскостей", false, false},
        {"ToolButton108", "Сгустить сетку главных плоскостей", false, false},
        {"ToolButton109", "Разредить сетку главных плоскостей", false, false},
        {"ToolButton38", "Частота отрисовки (скорость движения тел)", false, true},
        {"ToolButton93", "Увеличить видимую скорость движения (редкая отрисовка)", false, true},
        {"ToolButton94", "Уменьшить видимую скорость движения (частая отрисовка)", false, true},
        {"ToolButton45", "Статистика столкновений", false, true},
        {"ToolButton30", "Информация о программе", false, true},
        {"ToolButton35", "Открыть записанные данные движения", false, true},
        {"ToolButton41", "Сохранить записанные данные движения", false, true},
        {"ToolButton49", "Начать запись данных движения", false, true},
        {"ToolButton50", "Остановить запись данных движения", false, true},
        {"ToolButton48", "Удалить запись", false, true},
        {"ToolButton51", "Воспроизвести запись движения", false, false},
        {"ToolButton52", "Приостановить воспроизведение движения", false, false},
        {"ToolButton54", "Закончить воспроизведение движения", false, false},
    };
    // The trace names the row in each failure. isVisibleTo asks whether the button would show
    // whenever the window does, so a button hidden on its own is found regardless of the state of
    // the window itself.
    for (const ControlRow& r : rows) {
        SCOPED_TRACE(r.name);
        auto* b = qobject_cast<QToolButton*>(f->Tool(r.name));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(r.text));
        EXPECT_EQ(b->isChecked(), r.down);
        EXPECT_EQ(b->isEnabled(), r.enabled);
        EXPECT_TRUE(b->isVisibleTo(f.get()));
    }
    // These two buttons exist from the start but are hidden; the recording test finds ToolButton87
    // visible once a recording has been made.
    for (const char* hidden : {"ToolButton87", "ToolButton88"}) {
        ASSERT_NE(f->Tool(hidden), nullptr);
        EXPECT_FALSE(f->Tool(hidden)->isVisibleTo(f.get())) << hidden;
    }
    // The graph and deletion commands open "Выбор планет".
    for (const char* choice : {"ToolButton13", "ToolButton23", "ToolButton24", "ToolButton25", "ToolButton26"}) {
        ASSERT_NE(f->Tool(choice), nullptr) << choice;
        EXPECT_TRUE(f->Tool(choice)->isEnabled()) << choice;
    }
}

TEST_F(Form3DTest, MenuItemsAgainstTheTable) {
    struct Row {
        const char* name;
        const char* text;
        bool checked;
    };
    const Row rows[] = {
        {"N1", "Файл", false},
        {"N2", "Новая система", false},
        {"N71", "Окно начала работы", false},
        {"N3", "Открыть...", false},
        {"N4", "Сохранить", false},
        {"N5", "Сохранить как...", false},
        {"N104", "Открыть двумерную модель", false},
        {"N61", "Выход", false},
        {"N13", "Создание тел", false},
        {"N22", "Вид", false},
        {"N23", "Линии осей координат", false},
        {"N24", "Сетка линий координат", false},
        {"N101", "Изометрическая проекция", false},
        {"XY1", "Проекция на плоскость XY", true},
        {"XZ1", "Проекция на плоскость XZ", false},
        {"YZ1", "Проекция на плоскость YZ", false},
        {"N26", "Только тела (без траекторий)", true},
        {"N27", "Только траектории (без тел)", false},
        {"N28", "Тела с траекториями", false},
        {"N33", "Минимальная толщина траекторий", true},
        {"N34", "Единичная толщина траекторий ", false},
        {"N35", "Двойная толщина траекторий", false},
        {"N37", "Темный фон", true},
        {"N38", "Светлый фон", false},
        {"N42", "Анализ и операции", false},
        {"N72", "Цвета и радиусы планет", false},
        {"N73", "Заданные постоянные цвета планет", true},
        {"N78", "Радиус планет определяется по атрибуту \"Видимый радиус\"", true},
        {"N79", "Планеты отображаются истинным радиусом", false},
        {"N81", "Определить цветовую палитру масс планет...", false},
        {"N50", "Запись движения", false},
        {"N84", "Помощь", false},
        {"N89", "Создание планетных систеи и их анализ", false},
        {"N87", "Интересные примеры моделирования", false},
        {"N88", "Задания для самостоятельного выполнения", false},
    };
    // The texts are compared exactly, so the dots and even the trailing blank of N34 count. Only
    // the text and the check mark are tested here, not whether an item is enabled.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QAction* a = f->Menu(r.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(r.text));
        EXPECT_EQ(a->isChecked(), r.checked);
    }
    EXPECT_FALSE(f->Menu("N40")->isVisible());
}

TEST_F(Form3DTest, GroupsKeptInStep) {
    struct Step {
        const char* control;  // a button (ToolButton…) or a menu item
        std::vector<const char*> down, up;
    };
    // The steps run on one window in this order and each starts from the state the last one left.
    // ToolButton44 turns the colours back only because N38 turned them just before, and
    // ToolButton43 goes from 2 to 0 only because N35 chose the double width. Moving or removing a
    // step changes what the next ones must expect.
    const Step steps[] = {
        {"N74", {"ToolButton70", "N74"}, {"ToolButton69", "ToolButton71", "ToolButton72", "N73", "N75", "N76"}},
        {"ToolButton72", {"ToolButton72", "N76"}, {"ToolButton70", "N74"}},
        {"N79", {"ToolButton75", "N79"}, {"ToolButton74", "N78"}},
        {"ToolButton21", {"ToolButton21", "N28"}, {"ToolButton19", "ToolButton20", "N26", "N27"}},
        {"N27", {"ToolButton20", "N27"}, {"ToolButton21", "N28"}},
        {"N38", {"ToolButton44", "N38"}, {"N37"}},
        {"ToolButton44", {"N37"}, {"ToolButton44", "N38"}},
        {"N35", {"N35"}, {"N33", "N34"}},
        {"ToolButton43", {"N33"}, {"N35"}},  // from 2 to 0, not to 1
        {"ToolButton40", {"ToolButton40", "N31"}, {}},
        {"ToolButton61", {"ToolButton61"}, {"ToolButton60"}},
        {"ToolButton28", {"ToolButton28"}, {"ToolButton6", "ToolButton7"}},
        {"N8", {"ToolButton7"}, {"ToolButton28"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.control);
        // rfind with start 0 equals 0 only if the name begins with "ToolButton"; that prefix
        // decides between a button and a menu item, here and in the state lambda below.
        if (std::string(s.control).rfind("ToolButton", 0) == 0)
            Click(s.control);
        else
            Trigger(s.control);
        const auto state = [&](const char* n) {
            return std::string(n).rfind("ToolButton", 0) == 0 ? f->ToolDown(n) : f->MenuChecked(n);
        };
        for (const char* n : s.down) EXPECT_TRUE(state(n)) << n;
        for (const char* n : s.up) EXPECT_FALSE(state(n)) << n;
    }
    // The last step, N8, chose the drag tool: the cursor type must change along with the button
    // that is down.
    EXPECT_EQ(f->Tools.CursorType, 2);
    // The polar grid's buttons follow the grid type.
    EXPECT_TRUE(f->Tool("ToolButton66")->isEnabled());
    // On a fresh window it is the other way round, ToolButton63 enabled and ToolButton66 not, so
    // both checks would fail if ToolButton61 switched only its own state.
    EXPECT_FALSE(f->Tool("ToolButton63")->isEnabled());
}

// Screen readers and automated testers press the tool bar's toggles through
// the accessibility interface: the state changes as after a click, menu
// items and grouped buttons with it, and the run runs.
TEST_F(Form3DTest, TogglesPressedThroughTheAccessibilityInterfaceActAsClicks) {
    struct Step {
        const char* button;
        std::vector<const char*> down, up;
    };
    const Step steps[] = {
        {"ToolButton21", {"ToolButton21", "N28"}, {"ToolButton19", "ToolButton20", "N26", "N27"}},
        {"ToolButton20", {"ToolButton20", "N27"}, {"ToolButton21", "N28"}},
        {"ToolButton72", {"ToolButton72", "N76"}, {"ToolButton70", "N74"}},
        {"ToolButton28", {"ToolButton28"}, {"ToolButton6", "ToolButton7"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        // The action goes through QAccessible instead of click(), so this fails if a button
        // changes its look but does not carry out its command when toggled that way. The expected
        // groups are those of the click test above.
        ASSERT_TRUE(testsupport::DoAccessibleAction(f->Tool(s.button), QAccessibleActionInterface::toggleAction()));
        for (const char* n : s.down)
            EXPECT_TRUE(std::string(n).rfind("ToolButton", 0) == 0 ? f->ToolDown(n) : f->MenuChecked(n)) << n;
        for (const char* n : s.up)
            EXPECT_FALSE(std::string(n).rfind("ToolButton", 0) == 0 ? f->ToolDown(n) : f->MenuChecked(n)) << n;
    }
    // A system from the start panel's link, then "Запустить расчет".
    ASSERT_TRUE(
        testsupport::DoAccessibleAction(f->OperatioForm->PresetLabels[0], QAccessibleActionInterface::pressAction()));
    ASSERT_EQ(f->System.NumberMovePoints, 1);
    int passes = 0;
    // The pump has to be in place before the button is pressed: the toggle carries out the whole
    // run and returns only after the 20th pass has paused it, so the time can be read straight
    // after.
    f->Control.Pump = [this, &passes] {
        if (++passes >= 20) f->PauseCalculation();
    };
    ASSERT_TRUE(testsupport::DoAccessibleAction(f->Tool("ToolButton15"), QAccessibleActionInterface::toggleAction()));
    EXPECT_NEAR(f->System.Time, 20 * f->System.dt, 1e-9);
    EXPECT_FALSE(f->Control.Action);
}

TEST_F(Form3DTest, EveryControlOfTheMainWindowAndTheStartPanelHasAnAccessibleName) {
    f->OperatioForm->show();
    QApplication::processEvents();
    // Comparing with an empty list instead of testing for emptiness makes a failure print the
    // controls that lack a name.
    EXPECT_EQ(testsupport::UnnamedControls(f.get()), std::vector<std::string>{});
    EXPECT_EQ(testsupport::UnnamedControls(f->OperatioForm.get()), std::vector<std::string>{});
}

TEST_F(Form3DTest, AxesCommandsCycle) {
    for (int k = 0; k < 3; ++k) Click("ToolButton36");
    // Three presses end with both axes and grid off, which is the state the two menu items are
    // tried from next.
    EXPECT_FALSE(f->S().DrawAxises);
    EXPECT_FALSE(f->S().DrawGridLines);
    Trigger("N24");  // the grid alone turns the axes on with it
    EXPECT_TRUE(f->S().DrawAxises);
    EXPECT_TRUE(f->MenuChecked("N23"));
    Trigger("N23");
    // The grid depends on the axes both ways: N24 switched the axes on with it, and switching the
    // axes off takes the grid away too, so the grid is never left without axes here.
    EXPECT_FALSE(f->S().DrawAxises);
    EXPECT_FALSE(f->S().DrawGridLines);
}

TEST_F(Form3DTest, ProjectionsEnableTheirTools) {
    Click("ToolButton95");
    // Orientation 4 is the isometric view; 1 is plane XY, as at the start, and 2 is plane XZ.
    // Entering the isometric view also selects tool 17, the rotation, without a further click.
    EXPECT_EQ(f->View.DrawOrientation, 4);
    EXPECT_TRUE(f->MenuChecked("N101"));
    EXPECT_EQ(f->Tools.CursorType, 17);
    for (const char* on :
         {"ToolButton100", "ToolButton101", "ToolButton102", "ToolButton106", "ToolButton109", "ToolButton53"})
        EXPECT_TRUE(f->Tool(on)->isEnabled()) << on;
    for (const char* off :
         {"ToolButton6", "ToolButton8", "ToolButton27", "ToolButton55", "ToolButton80", "ToolButton81", "ToolButton98"})
        EXPECT_FALSE(f->Tool(off)->isEnabled()) << off;
    EXPECT_TRUE(f->Tool("ToolButton7")->isEnabled());
    EXPECT_TRUE(f->Tool("ToolButton9")->isEnabled());
    Click("ToolButton101");
    EXPECT_TRUE(f->S().DrawPlanePlaneXY);
    EXPECT_TRUE(f->MenuChecked("XY2"));
    // Plane sizes never go below their bounds.
    for (int k = 0; k < 8; ++k) Click("ToolButton107");
    // Eight presses are more than the plane needs to reach its smallest size, so the last ones
    // must leave both values at their bounds, 100 and one step.
    EXPECT_DOUBLE_EQ(f->S().AmplitudeIsometricPlane, 100);
    EXPECT_EQ(f->S().NumberStepIsometricPlane, 1);
    Trigger("N12");  // another tool, from the menu
    Click("ToolButton97");
    EXPECT_EQ(f->View.DrawOrientation, 2);
    EXPECT_EQ(f->Tools.CursorType, 2);  // the drag tool, whatever was chosen
    EXPECT_TRUE(f->MenuChecked("XZ1"));
    EXPECT_FALSE(f->MenuChecked("N101"));
    // Going back to a plane reverses the switch: the tools of the isometric planes are disabled
    // again and the zoom frame, disabled above, is available.
    EXPECT_FALSE(f->Tool("ToolButton100")->isEnabled());
    EXPECT_TRUE(f->Tool("ToolButton8")->isEnabled());
}

TEST_F(Form3DTest, DragPansAndRotationTurnsOnlyTheIsometricView) {
    Click("ToolButton7");
    f->PaintBoxMouseDown(100, 100, true);
    f->PaintBoxMouseMove(130, 90);
    f->PaintBoxMouseUp(130, 90);
    // The picture moves by the drag's own distance: from (100, 100) to (130, 90) is 30 to the
    // right and 10 up, and up is negative on the screen.
    EXPECT_EQ(f->View.DrawX, 30);
    EXPECT_EQ(f->View.DrawY, -10);
    // The tool is chosen by number because its button, ToolButton53, is disabled in a plane
    // projection. This reaches the check inside the mouse handler, which must hold even if the
    // tool is selected some other way.
    f->SelectMouseTool(17);
    f->PaintBoxMouseDown(0, 0, true);
    f->PaintBoxMouseMove(70, 35);
    EXPECT_EQ(f->View.Ugolz, 0);  // not in a plane projection
    Click("ToolButton95");
    // No tool is chosen here, as the isometric view has just selected the rotation. Pressing again
    // makes (0, 0) the start of a new drag.
    f->PaintBoxMouseDown(0, 0, true);
    f->PaintBoxMouseMove(70, 35);
    // 70 pixels turn the view by one radian.
    EXPECT_DOUBLE_EQ(f->View.Ugolz, 1);
    // The vertical distance turns the other angle by the same scale: 35 / 70 = 0.5.
    EXPECT_DOUBLE_EQ(f->View.Ugoly, 0.5);
}

TEST_F(Form3DTest, SpeedButtonSequences) {
    std::vector<int> slower;
    for (int k = 0; k < 14; ++k) {
        Click("ToolButton94");
        slower.push_back(f->Control.DrawPeriod());
    }
    // From 500 the period falls by 50 until it reaches 50, which takes nine presses, then by 10
    // down to 10 in four more. The 14th press must leave it at 10, so it never becomes zero.
    EXPECT_EQ(slower, (std::vector<int>{450, 400, 350, 300, 250, 200, 150, 100, 50, 40, 30, 20, 10, 10}));
    std::vector<int> faster;
    for (int k = 0; k < 7; ++k) {
        Click("ToolButton93");
        faster.push_back(f->Control.DrawPeriod());
    }
    // The way up is not the way down reversed. The step is still 10 at 50, giving 60, and becomes
    // 50 only above that, giving 110 and 160 instead of 100 and 150.
    EXPECT_EQ(faster, (std::vector<int>{20, 30, 40, 50, 60, 110, 160}));
}

TEST_F(Form3DTest, RunPauseAndStopAndRestoreOnACircularOrbit) {
    f->OperatioForm->PresetLabels[0]->OnClick();  // "Круговая орбита"
    ASSERT_EQ(f->System.NumberMovePoints, 1);
    EXPECT_FALSE(f->OperatioForm->Image1->isHidden());
    // A copy, since the run overwrites the table. Bodies are counted from 1, so index 1 is the
    // planet.
    const auto start = f->System.MovePoints[1];
    const Extended r0 = std::hypot(start.x, start.y);
    // The starting period of 500 is longer than this run of 300 steps; with 10 there are drawings
    // during it, and the trajectory points checked below come from them.
    f->Control.SetDrawPeriod(10);
    RunSteps(300);
    EXPECT_FALSE(f->Control.Action);
    // The two flags together tell a pause from a stop: after a pause Action is false but
    // BigCalculation stays true, so the next start goes on; after ToolButton17 both are false.
    EXPECT_TRUE(f->Control.BigCalculation);
    EXPECT_NEAR(f->System.Time, 300 * f->System.dt, 1e-9);
    // Nearly circular: the radius holds within a percent while the planet moves on.
    const auto p = f->System.MovePoints[1];
    EXPECT_NEAR(std::hypot(p.x, p.y), r0, 0.01 * r0);
    // It moved on by its speed times the time (the arc is nearly straight).
    const Extended v = std::hypot(f->System.MovePointsVel[1].x, f->System.MovePointsVel[1].y);
    EXPECT_NEAR(std::hypot(p.x - start.x, p.y - start.y), v * f->System.Time, 1e-3);
    EXPECT_GT(f->Picture->Traek.NumberTraektPoints(1), 0);
    // A second start resumes the paused run.
    RunSteps(100);
    // 300 and 100 steps add up to 400, so the second start neither resets the clock nor repeats a
    // step.
    EXPECT_NEAR(f->System.Time, 400 * f->System.dt, 1e-9);
    Click("ToolButton17");
    EXPECT_EQ(f->System.Time, 0);
    // Exact equality is meant: the start state is put back as it was saved, while integrating
    // backwards would leave rounding errors.
    EXPECT_EQ(f->System.MovePoints[1], start);
    // The run's trajectory is gone: only the redraw's own point is left.
    EXPECT_LE(f->Picture->Traek.NumberTraektPoints(1), 1);
    EXPECT_EQ(f->Picture->NumberSavedPointsInTraektory, 0);
    EXPECT_FALSE(f->Control.BigCalculation);
}

// The graph commands open their windows through "Выбор планет" and the run
// feeds them: the force between a planet on a circular orbit and its star
// keeps its value; deleting the planet leaves the graph without points.
TEST_F(Form3DTest, GraphCommandsOpenWindowsTheRunFeeds) {
    f->OperatioForm->PresetLabels[0]->OnClick();  // "Круговая орбита"
    ASSERT_EQ(f->System.NumberMovePoints, 1);
    ASSERT_GE(f->System.NumberStatPoints, 1);
    int choice = 0;
    // This handler plays the user in "Выбор планет" and cancels any other dialog. It reads choice
    // when the dialog opens, so choice must be set before each Click. GetParameters takes over the
    // selected entries before the dialog is reported as accepted.
    f->ExecDialog = [&](QDialog* d) {
        auto* c = dynamic_cast<gravitation::TChoicePlanetForm*>(d);
        if (!c) return 0;
        if (choice == 1) {  // the planet and the first star
            c->ComboBox1->setCurrentIndex(0);
            c->ComboBox4->setCurrentIndex(0);
        } else {
            c->ComboBox1->setCurrentIndex(0);
        }
        c->GetParameters();
        return 1;
    };
    choice = 1;
    Click("ToolButton23");
    ASSERT_EQ(f->Graphs->NumberForcesGrafics(), 1);
    choice = 2;
    Click("ToolButton26");
    ASSERT_EQ(f->Graphs->NumberEnergyGrafics(), 1);
    // Slot 1 is the first graph, as these arrays count from 1. The cast and its check come before
    // the run because every later line uses the window through this pointer.
    auto* force = dynamic_cast<gravitation::TPointGraficWindow*>(f->Graphs->ForcesGraficArray[1].GraficForm);
    ASSERT_NE(force, nullptr);
    EXPECT_TRUE(force->isVisible());
    f->Control.SetDrawPeriod(10);
    RunSteps(300);
    ASSERT_GT(force->NumberPoints(), 10);
    const auto& y = force->ValuesY;
    const Extended first = y[0], last = y[y.Size() - 1];
    // This guards the next check: with a first value of 0 the tolerance would be 0 as well, and a
    // graph of nothing but zeros would pass.
    EXPECT_GT(first, 0);
    EXPECT_NEAR(last, first, 0.02 * first);
    // Stop-and-restore empties the windows.
    Click("ToolButton17");
    EXPECT_EQ(force->NumberPoints(), 0);
    // Deleting the planet: the graph keeps no body and gets nothing more.
    choice = 2;
    // The deletion command uses the same dialog, so choice 2 now picks the planet to delete. The
    // graph window stays open, and the run after it must add no point for a body that is gone.
    Click("ToolButton13");
    EXPECT_EQ(f->System.NumberMovePoints, 0);
    RunSteps(50);
    EXPECT_EQ(force->NumberPoints(), 0);
}

TEST_F(Form3DTest, StartInsideTheLoopDoesNotNestAndClosingEndsIt) {
    f->ApplyPresetNumber(5);
    int passes = 0, depth = 0, deepest = 0;
    // depth counts the pump calls now active. If the start in pass 3 opened a second loop, that
    // loop would call the pump inside this call and deepest would be 2. Closing in pass 5 must end
    // the loop before a sixth pass, so passes stays at 5.
    f->Control.Pump = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        if (++passes == 3) f->StartCalculation();
        if (passes == 5) f->close();
        --depth;
    };
    f->StartCalculation();
    EXPECT_EQ(passes, 5);
    EXPECT_EQ(deepest, 1);
    EXPECT_FALSE(f->Control.Action);
}

TEST_F(Form3DTest, APresetChosenDuringARunEndsIt) {
    f->ApplyPresetNumber(0);
    int passes = 0;
    f->Control.Pump = [&] {
        // The preset is loaded from inside the running loop. The loop must end with this very
        // pass, or it would go on calculating the new bodies with the old run's state; hence
        // exactly 4 passes below.
        if (++passes == 4) f->ApplyPresetNumber(6);
    };
    f->StartCalculation();
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(f->System.NumberMovePoints, 3);  // "Три вращающихся тела"
    // False here means that the next start begins a new run of the new system instead of resuming
    // the old one.
    EXPECT_FALSE(f->Control.BigCalculation);
}

TEST_F(Form3DTest, SaveAndOpenThroughTheDialogs) {
    f->ApplyPresetNumber(8);  // "Двойная звезда с планетой"
    struct Case {
        const char* given;
        const char* written;
    };
    // The extension is added only when the name lacks it.
    for (const Case c : {Case{"a", "a.pl3d"}, Case{"b.pl3d", "b.pl3d"}}) {
        Answer({Folder() / c.given});
        Click("ToolButton4");
        EXPECT_TRUE(std::filesystem::exists(Folder() / c.written)) << c.given;
        EXPECT_FALSE(std::filesystem::exists(Folder() / "b.pl3d.pl3d"));
        // The caption shows the name that was written, with the extension added, not the name that
        // was typed: "a" must appear as "a.pl3d".
        EXPECT_TRUE(f->windowTitle().endsWith(platform::ToQ((Folder() / c.written).string())));
    }
    // The second star is remembered and compared exactly after the file is read back, so the file
    // has to keep the full precision of the numbers.
    const auto before = f->System.StatPoints[2];
    Click("ToolButton1");
    EXPECT_EQ(f->System.NumberStatPoints, 0);
    Answer({Folder() / "a.pl3d"});
    Click("ToolButton2");
    EXPECT_EQ(asked_, std::vector<std::string>{"OpenDialog1"});
    ASSERT_EQ(f->System.NumberStatPoints, 2);
    EXPECT_EQ(f->System.StatPoints[2], before);
    EXPECT_TRUE(messages.All().empty());
    // "Сохранить" with a current file writes it without asking.
    Answer({});
    Click("ToolButton3");
    // Answer({}) would have cancelled a dialog, but also noted it; the empty list shows that none
    // was opened.
    EXPECT_TRUE(asked_.empty());
}

TEST_F(Form3DTest, ASystemThatReplacesTheFilesIsNotSavedOverIt) {
    saveafterreplace::ExpectReplacedSystemIsNotSavedOverTheFile(*f, Folder() / "mine.pl3d");
}

TEST_F(Form3DTest, ADamagedFileChangesNothing) {
    f->ApplyPresetNumber(0);
    Answer({Folder() / "good"});
    Click("ToolButton4");
    // The caption, the body count and the current file name are all checked after the failed open.
    // If RegionName moved to bad.pl3d, the next save would go over the wrong file.
    const QString caption = f->windowTitle();
    WriteFile("bad.pl3d", "Version\r\n1\r\n1\r\n1\r\nx\r\n");
    Answer({Folder() / "bad.pl3d"});
    Click("ToolButton2");
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(f->windowTitle(), caption);
    EXPECT_EQ(f->System.NumberMovePoints, 1);
    EXPECT_EQ(f->RegionName, Folder() / "good.pl3d");
}

TEST_F(Form3DTest, SavingAfterAPlaneFileAsksForAName) {
    WriteFile("plane.pld", "0\r\n1\r\n10\r\n20\r\n0.1\r\n0.2\r\n5\r\n1\r\n3\r\nпланета\r\n");
    // The text is kept to show that saving leaves the plane file alone: a file opened through N104
    // must not become the current file, or "Сохранить" would overwrite it with a 3-D system.
    const std::string planeText = ReadFile("plane.pld");
    Answer({Folder() / "plane.pld"});
    Trigger("N104");
    ASSERT_TRUE(messages.All().empty()) << messages.Last();
    ASSERT_EQ(f->System.NumberMovePoints, 1);
    EXPECT_EQ(f->System.MovePoints[1].z, 0);
    Answer({Folder() / "space"});
    Trigger("N4");
    EXPECT_EQ(asked_, std::vector<std::string>{"SaveDialog1"});
    EXPECT_EQ(ReadFile("plane.pld"), planeText);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "space.pl3d"));
}

TEST_F(Form3DTest, DarkBackgroundMenuKeepsTheBodiesOwnColours) {
    f->ApplyPresetNumber(0);
    f->System.SetColor(1, platform::RGBToColor(1, 2, 3));
    Trigger("N38");
    // The colour (1, 2, 3) halves to 0.5, 1 and 1.5, which round to 0, 1 and 2. Doubling that
    // gives (0, 2, 4), so the return to (1, 2, 3) below works only if the body's own colour is
    // kept apart from the shown one.
    EXPECT_EQ(f->System.Colors[1], platform::RGBToColor(0, 1, 2));  // halves, rounded to even
    Trigger("N37");
    EXPECT_EQ(f->System.Colors[1], platform::RGBToColor(1, 2, 3));
}

TEST_F(Form3DTest, ReferenceBodySwitchesOnlyOnAValidChoice) {
    f->ApplyPresetNumber(5);  // two bodies
    // The handlers below press the buttons of the window's own dialog object and return 0 even
    // after "Ok". The choice must therefore take effect through the button's click, not through
    // the dialog's result.
    auto& d = *f->ChoiseNonInertialCoordForm;
    // Cancelled, and "Ok" without a choice.
    f->ExecDialog = [&](QDialog*) {
        d.Button2->click();
        return 0;
    };
    Click("ToolButton80");
    f->ExecDialog = [&](QDialog*) {
        d.Button1->click();
        return 0;
    };
    Click("ToolButton80");
    EXPECT_EQ(messages.Last(), "Планета не выбрана");
    EXPECT_TRUE(f->InertialCoordinates);
    EXPECT_FALSE(f->Tool("ToolButton57")->isEnabled());
    f->ExecDialog = [&](QDialog*) {
        d.ComboBox1->setCurrentIndex(1);
        d.Button1->click();
        return 0;
    };
    Click("ToolButton80");
    EXPECT_FALSE(f->InertialCoordinates);
    // The list counts from 0 and the bodies from 1, so entry 1 is body 2.
    EXPECT_EQ(f->NumberNonInertialSystemPlanet, 2);
    EXPECT_TRUE(f->Tool("ToolButton57")->isEnabled());
    EXPECT_TRUE(f->ToolDown("ToolButton57"));
}

TEST_F(Form3DTest, DrawingPeriodDialogRefusesWhatIsNoPeriod) {
    auto& d = *f->ParametersForm;
    struct Case {
        const char* text;
        int period;  // 0: refused
    };
    for (const Case c : {Case{"0", 0}, Case{"-5", 0}, Case{"abc", 0}, Case{"", 0}, Case{"7", 7}}) {
        SCOPED_TRACE(c.text);
        // The period is set back to 500 before each text, so a refused one must show 500 and
        // cannot pass on the value of an earlier case. The messages are cleared for the same
        // reason.
        f->Control.SetDrawPeriod(500);
        messages.Clear();
        f->ExecDialog = [&](QDialog*) {
            d.Edit1->setText(QString::fromUtf8(c.text));
            d.Button1->click();
            return 0;
        };
        Click("ToolButton38");
        EXPECT_EQ(f->Control.DrawPeriod(), c.period ? c.period : 500);
        EXPECT_EQ(messages.Count(), c.period ? 0u : 1u);
    }
    // The dialog's own buttons.
    d.Edit1->setText(QStringLiteral("60"));
    // The dialog's buttons follow the steps of the tool bar: 60 is above 50, so it drops by 50 to
    // 10, the next press stays at 10, and the way up starts with a step of 10.
    d.BitBtn2->click();
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("10"));
    d.BitBtn2->click();
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("10"));
    d.BitBtn1->click();
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("20"));
}

TEST_F(Form3DTest, PaletteDialogChecksBothBoundsBeforeEither) {
    f->ApplyPresetNumber(6);
    Click("ToolButton70");
    // The bounds before any case. The first three cases must leave them alone even if one of the
    // two texts is a good number. The accepted case has to stay last, since the later ones would
    // no longer find these values.
    const Extended lo = f->S().MassPalitraLeft, hi = f->S().MassPalitraRight;
    auto& d = *f->SetPalitraForm;
    struct Case {
        const char *left, *right;
        bool applied;
    };
    for (const Case c :
         {Case{"2", "abc", false}, Case{"abc", "3", false}, Case{"4", "4", false}, Case{"1", "9", true}}) {
        SCOPED_TRACE(c.left);
        f->ExecDialog = [&](QDialog*) {
            d.Edit1->setText(QString::fromUtf8(c.left));
            d.Edit2->setText(QString::fromUtf8(c.right));
            d.Button1->click();
            // A refused "Ok" leaves sucs false and the dialog open, so the handler then cancels it
            // as a user would have to.
            if (!d.sucs) d.Button2->click();
            return 0;
        };
        Trigger("N81");
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Палитра масс планет"));
        EXPECT_DOUBLE_EQ(f->S().MassPalitraLeft, c.applied ? 1 : lo);
        EXPECT_DOUBLE_EQ(f->S().MassPalitraRight, c.applied ? 9 : hi);
    }
}

TEST_F(Form3DTest, HelpListWrittenAtStartAndEveryLineOpens) {
    const auto file = Folder() / "Parameters" / "Zovuvuvazoz3A" / "f2";
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto lines = TForm1::HelpLines();
    ASSERT_EQ(lines.size(), 14u);
    // The suite's layout: the programs start beside the Help folder.
    std::filesystem::create_directories(Folder() / "suite" / "Programs");
    // The relative links are resolved from the Programs folder, so the real help folder is linked
    // in beside it; each line then has to lead to a file that exists in the source tree.
    std::filesystem::create_directory_symlink(testsupport::SourceDir() / "help", Folder() / "suite" / "Help");
    for (int k = 1; k <= 14; ++k) {
        const auto line = gravitation::HelpListLine(file, k);
        ASSERT_TRUE(line.has_value()) << k;
        // HelpListLine counts lines from 1 and the vector from 0, hence k - 1.
        EXPECT_EQ(*line, lines[static_cast<std::size_t>(k - 1)]);
        EXPECT_TRUE(platform::IsOpenableLink(*line, Folder() / "suite" / "Programs")) << *line;
    }
    EXPECT_TRUE(messages.All().empty());
}

TEST_F(Form3DTest, HelpLinksRefuseMissingLinesAndPrograms) {
    const auto file = Folder() / "Parameters" / "Zovuvuvazoz3A" / "f2";
    // The list written at the start is replaced while the window is open. The commands must read
    // the file at each use, since each of these refusals comes from its new content. Each refusal
    // adds exactly one message.
    WriteFile(file, "/bin/sh\r\n\r\n");
    Trigger("N89");  // line 1: a program
    EXPECT_EQ(messages.Count(), 1u);
    Trigger("N90");  // line 2: empty
    EXPECT_EQ(messages.Count(), 2u);
    f->OperatioForm->Label18->OnClick();  // line 13: none
    EXPECT_EQ(messages.Count(), 3u);
    std::filesystem::remove(file);
    // With the file gone, the link must still end in a message and not in silence.
    f->OperatioForm->Label19->OnClick();
    EXPECT_EQ(messages.Count(), 4u);
}

TEST_F(Form3DTest, RecordingSavedOpenedAndReplayedWithThinning) {
    f->ApplyPresetNumber(0);
    // With a period of 1 every step is drawn and recorded, so 10 steps give 10 records; this also
    // makes the frame numbers below easy to follow.
    f->Control.SetDrawPeriod(1);
    // Replay commands without a recording do nothing.
    Trigger("N57");
    Trigger("N58");
    Trigger("N59");
    EXPECT_FALSE(f->Timer3->isActive());
    Click("ToolButton49");
    EXPECT_EQ(messages.Last(), "Режим записи движения планет включен");
    EXPECT_TRUE(f->ToolDown("ToolButton49"));
    RunSteps(10);
    Click("ToolButton50");
    EXPECT_EQ(messages.Last(), "Запись движения планет завершена");
    ASSERT_EQ(f->Recording.NumberRecordSteps(), 10);
    EXPECT_TRUE(f->Tool("ToolButton51")->isEnabled());
    EXPECT_TRUE(f->Tool("ToolButton87")->isVisibleTo(f.get()));
    Answer({Folder() / "r"});
    Click("ToolButton41");
    ASSERT_TRUE(std::filesystem::exists(Folder() / "r.dpc3"));
    Click("ToolButton48");
    EXPECT_EQ(f->Recording.NumberRecordSteps(), 0);
    EXPECT_FALSE(f->Tool("ToolButton51")->isEnabled());
    Answer({Folder() / "r.dpc3"});
    Click("ToolButton35");
    ASSERT_EQ(f->Recording.NumberRecordSteps(), 10);
    // Opening a recording switches the picture from the live bodies to the recorded ones, with
    // ToolButton88 down to show it.
    EXPECT_FALSE(f->GeneralCalculationDataForDrawing);
    EXPECT_TRUE(f->ToolDown("ToolButton88"));
    // The replay dialog while the recording shows: a thinning period below 1
    // is refused, 3 is taken.
    auto& d = *f->ParPlayerForm;
    for (const char* period : {"0", "3"}) {
        f->ExecDialog = [&](QDialog*) {
            d.CheckBox1->setChecked(true);
            d.Edit1->setText(QStringLiteral("25"));
            d.Edit2->setText(QString::fromUtf8(period));
            d.Button1->click();
            // ActPar is false after a refused "Ok", and the dialog is then cancelled. This happens
            // for "0" and not for "3".
            if (!d.ActPar) d.Button2->click();
            return 0;
        };
        Click("ToolButton38");
    }
    // Two of the messages are the start and the end of the recording, the third is the refused
    // period 0; saving, deleting, opening and the period 3 add none.
    EXPECT_EQ(messages.Count(), 3u);
    EXPECT_TRUE(f->Recording.RazrKadrs);
    EXPECT_EQ(f->Recording.RazrPeriodKadrs, 3);
    // 25 frames a second make a timer interval of 1000 / 25 = 40 milliseconds.
    EXPECT_EQ(f->Timer3->interval(), 40);
    Click("ToolButton51");
    EXPECT_FALSE(f->Tool("ToolButton15")->isEnabled());
    std::vector<long> drawn;
    // The ticks are called directly, so the test does not depend on the clock. Twelve are more
    // than the 10 records, so the replay must also reach its end and stop the timer by itself.
    for (int tick = 0; tick < 12; ++tick) {
        const auto* before = f->Picture->ShownFrame;
        f->ReplayTick();
        // ShownFrame points into the recording's array, so its distance from the first frame plus
        // 1 is the record's number. Only a tick that changes the shown frame is noted: with a
        // thinning period of 3 these are 3, 6 and 9.
        if (f->Picture->ShownFrame != before) drawn.push_back(f->Picture->ShownFrame - &f->Recording.Frames()[0] + 1);
    }
    EXPECT_EQ(drawn, (std::vector<long>{3, 6, 9}));
    EXPECT_FALSE(f->Timer3->isActive());
    Click("ToolButton54");
    EXPECT_TRUE(f->Tool("ToolButton15")->isEnabled());
    // Back to the calculation.
    Click("ToolButton87");
    EXPECT_TRUE(f->GeneralCalculationDataForDrawing);
}

TEST_F(Form3DTest, AfterAReplayANewSystemAndARunShowTheLiveBodies) {
    f->ApplyPresetNumber(0);
    f->Control.SetDrawPeriod(1);
    Click("ToolButton49");
    RunSteps(5);
    Click("ToolButton50");
    Answer({Folder() / "r"});
    Click("ToolButton41");
    // Each way back to the live bodies is one case. endReplay tells whether the replay is ended
    // first or is still going when the action comes.
    struct Case {
        const char* what;
        bool endReplay;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a ready system after the replay ended", true, [this] { f->ApplyPresetNumber(2); }},
        {"a ready system during the replay", false, [this] { f->ApplyPresetNumber(2); }},
        {"a new system", true, [this] { Click("ToolButton1"); }},
        {"a run", true, [this] { RunSteps(3); }},
        {"an opened file", true,
         [this] {
             Answer({Folder() / "s"});
             Click("ToolButton4");
             // A second Answer replaces the first script, so it has to come after the save has
             // used its name.
             Answer({Folder() / "s.pl3d"});
             Click("ToolButton2");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same preset and reads the recording again, because the action
        // of the case before may have dropped it.
        f->ApplyPresetNumber(0);
        Answer({Folder() / "r.dpc3"});
        Click("ToolButton35");
        Click("ToolButton51");
        f->ReplayTick();
        f->ReplayTick();
        if (c.endReplay) Click("ToolButton54");
        // These two make sure that the recording really is on the screen; without them the checks
        // after the action could pass with nothing to undo.
        ASSERT_FALSE(f->GeneralCalculationDataForDrawing);
        ASSERT_NE(f->Picture->ShownFrame, nullptr);
        c.act();
        EXPECT_TRUE(f->GeneralCalculationDataForDrawing);
        // The picture must let go of the frame, as it points into the recording; otherwise it
        // would go on showing recorded bodies in place of the live ones.
        EXPECT_EQ(f->Picture->ShownFrame, nullptr);
        EXPECT_FALSE(f->Recording.DataRecordAction);
        EXPECT_FALSE(f->Timer3->isActive());
        EXPECT_TRUE(f->ToolDown("ToolButton87"));
        EXPECT_TRUE(f->Tool("ToolButton15")->isEnabled());
    }
}

TEST_F(Form3DTest, ADamagedRecordingChangesNothing) {
    f->ApplyPresetNumber(0);
    f->Control.SetDrawPeriod(1);
    Click("ToolButton49");
    RunSteps(3);
    Click("ToolButton50");
    ASSERT_EQ(f->Recording.NumberRecordSteps(), 3);
    // The recording itself gave messages; they are cleared so that the count below is that of the
    // damaged file alone.
    messages.Clear();
    WriteFile("bad.dpc3", "2\r\n0\r\n1\r\nx\r\n");
    Answer({Folder() / "bad.dpc3"});
    Click("ToolButton35");
    EXPECT_EQ(messages.Count(), 1u);
    // The three records made before are still there, so a file must be read completely before it
    // replaces the recording.
    EXPECT_EQ(f->Recording.NumberRecordSteps(), 3);
    EXPECT_TRUE(f->GeneralCalculationDataForDrawing);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Quorvane  Гравитационный симулятор 3D"));
}

TEST_F(Form3DTest, CollisionsReachTheLog) {
    gravitation::TMoveBody<gravitation::TGravity3D> a;
    a.m = 1;
    a.r = 1;
    a.Name = "A";
    auto b = a;
    b.Name = "B";
    // The copy differs from the first body in its name and place only. Their distance of 1 is less
    // than the sum of the radii, 2, so the bodies collide and one moving body is left.
    b.pos.x = 1;  // touching
    ASSERT_TRUE(f->System.AddMovePlanet(a));
    ASSERT_TRUE(f->System.AddMovePlanet(b));
    RunSteps(2);
    EXPECT_EQ(f->System.NumberMovePoints, 1);
    EXPECT_TRUE(f->StatisticForm->Memo1->toPlainText().contains(QStringLiteral("Столкновение")));
}

}  // namespace

TEST_F(Form3DTest, PotentialToolShowsTheSurfaceInPlaneXYAndTheRunRecomputesIt) {
    f->OperatioForm->PresetLabels[0]->OnClick();  // "Круговая орбита"
    ASSERT_EQ(f->System.NumberMovePoints, 1);
    gravitation::TPotentialSurfaceForm& w = *f->Grafic3dForm;
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Трехмерный график истории"));
    // Tool 10 with a drag over almost the whole paint box; the same gesture must be refused in XZ
    // and accepted in XY, so the projection alone makes the difference.
    const auto drag = [this] {
        f->SelectMouseTool(10);
        f->PaintBoxMouseDown(20, 20, true);
        f->PaintBoxMouseMove(880, 600);
        f->PaintBoxMouseUp(880, 600);
    };
    // In projection XZ only the message.
    Click("ToolButton97");
    const std::size_t before = messages.All().size();
    drag();
    ASSERT_EQ(messages.All().size(), before + 1);
    EXPECT_EQ(messages.All().back().text, "Построение графика гравитационного потенциала только в плоскости XY!");
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(f->PotentialGrid.PotentialGrafic);

    Click("ToolButton96");
    drag();
    EXPECT_EQ(messages.All().size(), before + 1);
    ASSERT_TRUE(w.isVisible());
    ASSERT_TRUE(f->PotentialGrid.PotentialGrafic);
    const int S = f->System.NumberStatPoints;
    // The surface lists the stationary bodies first and the moving ones after them, counted from
    // 1; the planet is therefore at S + 1 in every check below.
    ASSERT_EQ(w.Potential.PlanetsNumber, S + 1);
    // The planet is over the rectangle, on its cell.
    const gravitation::TPlanetCoordinate first = w.Potential.PlanetCoordinates[static_cast<std::size_t>(S + 1)];
    EXPECT_TRUE(w.Potential.PlanetPointsVisible[static_cast<std::size_t>(S + 1)]);
    EXPECT_EQ(first.x, f->PotentialGrid.MovePotenGrafPoints[1].x);
    EXPECT_EQ(first.y, f->PotentialGrid.MovePotenGrafPoints[1].y);

    // The run recomputes the shown surface at its drawings: the marker
    // follows the planet (a few cells on).
    f->Control.SetDrawPeriod(10);
    // The run is long enough for the planet to leave its cell; over a short arc the marker could
    // stay where it was and the comparison would prove nothing.
    RunSteps(4000);
    const gravitation::TPlanetCoordinate moved = w.Potential.PlanetCoordinates[static_cast<std::size_t>(S + 1)];
    EXPECT_TRUE(moved.x != first.x || moved.y != first.y);
    EXPECT_EQ(moved.x, f->PotentialGrid.MovePotenGrafPoints[1].x);

    // Closed, it is left alone until the tool shows it again.
    w.close();
    RunSteps(4000);
    const gravitation::TPlanetCoordinate after = w.Potential.PlanetCoordinates[static_cast<std::size_t>(S + 1)];
    // The planet has moved on by another 4000 steps, so equal coordinates mean that the closed
    // window was not recalculated.
    EXPECT_EQ(after.x, moved.x);
    EXPECT_EQ(after.y, moved.y);
    EXPECT_FALSE(w.isVisible());

    // Shown again, an accepted new body is on it at once; a cancelled
    // dialog leaves it as it is.
    drag();
    ASSERT_TRUE(w.isVisible());
    const int shown = w.Potential.PlanetsNumber;
    f->ExecDialog = [](QDialog*) { return static_cast<int>(QDialog::Rejected); };
    f->AddBodyAt(std::nullopt);
    EXPECT_EQ(w.Potential.PlanetsNumber, shown);
    // The handler does the dialog's work, adding the body, and then reports acceptance. The count
    // must rise without a run, so AddBodyAt itself has to renew the surface.
    f->ExecDialog = [this](QDialog*) {
        f->System.AddStatPlanet(0, 0, 0, 1, 1, 3, "S");
        return static_cast<int>(QDialog::Accepted);
    };
    f->AddBodyAt(std::nullopt);
    EXPECT_EQ(w.Potential.PlanetsNumber, shown + 1);
}

TEST_F(Form3DTest, EachReplacingCommandAndTheCloseAskAboutAChangedSystemOnly) {
    std::vector<unsavedsystem::TReplacingCommand<TForm1>> commands = unsavedsystem::ReplacingCommands<TForm1>();
    // The 3-D window has one replacing command more than the shared list. Its last function tells
    // whether the command went through, which here means that its file dialog was the last one
    // asked for; the empty check protects back().
    commands.push_back({"Открыть двумерную модель", [](TForm1& w) { w.Menu("N104")->trigger(); },
                        [](const TForm1&, const std::vector<std::string>& asked, unsavedsystem::TBefore) {
                            return !asked.empty() && asked.back() == "OpenDialog3";
                        }});
    unsavedsystem::CheckReplacingCommands(*f, messages, Folder(), ".pl3d", commands);
}

TEST_F(Form3DTest, BodiesChangedByHandCountARunDoesNot) {
    struct Case {
        const char* name;
        std::function<void()> act;
        bool changes;
    };
    const Case cases[] = {
        {"a body dragged", [this] { f->DragBody(1, {1.5, -2.0}); }, true},
        {"a body added as its dialog adds it", [this] {
             auto b = f->System.MoveBodyAt(1);
             // The new body is a copy of the first one, moved aside so that the two do not lie on
             // one spot.
             b.pos.x += 3;
             ASSERT_TRUE(f->System.AddMovePlanet(b));
         }, true},
        {"a body deleted", [this] { f->System.DeleteMovePlanet(1); }, true},
        {"the bodies of a region deleted", [this] {
             // The region covers the whole paint box, given as the range in x and then the range
             // in y, so the bodies in view fall into it.
             f->RegionOperation(15, 0, f->PaintBox1->width(), 0, f->PaintBox1->height());
         }, true},
        {"a run, then stop and restore", [this] {
             int passes = 0;
             f->Control.Pump = [&] {
                 if (++passes >= 20) f->PauseCalculation();
             };
             f->StartCalculation();
             f->StopAndRestore();
         }, false},
        {"the view: everything shown", [this] { f->ShowAll(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mark left by the case before is cleared before the system is loaded again, so each
        // case starts unchanged. The assertion after the load shows that choosing a preset is not
        // itself an edit.
        f->SystemEdited.Clear();
        f->OperatioForm->OnPreset(1);
        ASSERT_FALSE(f->SystemEdited.IsSet());
        c.act();
        EXPECT_EQ(f->SystemEdited.IsSet(), c.changes);
    }
    // Saving and opening leave it unchanged.
    f->DragBody(1, {1.5, -2.0});
    const std::filesystem::path file = Folder() / "mine.pl3d";
    // One path answers both the save and the later open, so the file that is opened is the one
    // just written.
    f->ExecFileDialog = [&](platform::FileDialog*) { return std::optional(file); };
    ASSERT_TRUE(f->SaveSystemAs());
    EXPECT_FALSE(f->SystemEdited.IsSet());
    // A second edit sets the mark again. The answer No gives up this change without saving, and
    // the opened file must then count as unchanged.
    f->DragBody(1, {2.5, -2.0});
    messages.Answer(platform::Answer::No);
    f->OpenSystem();
    EXPECT_FALSE(f->SystemEdited.IsSet());
    EXPECT_EQ(f->RegionName, file);
}
