// A window variant made the way the heat solver and the earlier build make
// theirs: a subclass that replaces the renderer, takes part in start-up and
// supplies its own menus, start screen, help lines, examples and about
// texts. Each test shows one of these seams in use.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/TextFile.h"
#include "solver/control/SolverHelp.h"
#include "solver/dialogs/SmallDialogs.h"
#include "tests/solver/window/WindowCommandsFixture.h"

using namespace solver;
using solver::testing::TUrlCatcher;
using solver::testing::WindowCommandsTest;

namespace fs = std::filesystem;

namespace {

// A renderer of the variant's own kind.
class TVariantSection : public TGraphSection {
public:
    using TGraphSection::TGraphSection;
};

class TVariantForm : public TForm1 {
public:
    using TEdit = std::function<void(TSolverWindowData&)>;
    explicit TVariantForm(TEdit edit = {}) : edit_(std::move(edit)) {}

    std::vector<bool> loadedWrites;
    std::vector<int> taskWrites;
    mutable int sectionsMade = 0;

    void SetLoaded(bool value) override {
        loadedWrites.push_back(value);
        TForm1::SetLoaded(value);
    }
    void SetTypeTask(std::uint8_t value) override {
        taskWrites.push_back(value);
        TForm1::SetTypeTask(value);
    }

protected:
    TSolverWindowData WindowData() const override {
        TSolverWindowData data = TForm1::WindowData();
        if (edit_) edit_(data);
        return data;
    }
    std::unique_ptr<TGraphSection> NewGraphSection(IGraphView& view) const override {
        ++sectionsMade;
        return std::make_unique<TVariantSection>(view);
    }

private:
    TEdit edit_;
};

// The earlier build: a shorter caption, no help menu, no web links on the
// start screen, an older version.
void EarlierBuild(TSolverWindowData& d) {
    d.Caption = "Quorvane Solver";
    d.Menu.Remove("N70");
    std::erase_if(d.StartScreen, [](const TStartLabel& l) { return l.Number >= 26; });
    d.HelpLinks.clear();
    d.AboutVersion = "Версия 3.01";
}

// The heat solver's help menu: its own first lessons, two plain items in
// place of two submenus, and the lines renumbered after them; its start
// screen has two web links, the examples lie in its start folder.
void HeatHelp(TSolverWindowData& d) {
    d.Menu.Find("N75")->Caption = "Квадрат с разными температурами по сторонам";
    for (const char* name : {"N73", "N74"}) {
        d.Menu.Remove(name);
        d.Menu.Item("N70", name,
                    name == std::string("N73") ? "Интересные примеры моделирования"
                                               : "Задания для самостоятельного выполнения");
    }
    std::erase_if(d.StartScreen, [](const TStartLabel& l) { return l.Number >= 26; });
    const TStartLabelStyle web{10, true, QColor(255, 0, 255)};
    d.StartScreen.push_back({26, "Интересные примеры моделирования в интернете", 80, 355, true, web});
    d.StartScreen.push_back({27, "Задания для самостоятельного выполнения", 80, 381, true, web});
    std::erase_if(d.HelpLinks, [](const THelpLink& h) { return h.Line > 16 || h.Control.rfind("Label", 0) == 0; });
    for (const auto& [control, line] : {std::pair{"N73", 17}, {"N74", 18}, {"Label26", 17}, {"Label27", 18}})
        d.HelpLinks.push_back({control, line});
    d.Examples = {{20, "Task 1.lpd"}};
    d.ExamplesFolder = "Solver examples";
    d.ExamplesInStartFolder = true;
}

class VariantWindowTest : public WindowCommandsTest {
protected:
    TVariantForm* Make(TVariantForm::TEdit edit = {}) {
        auto owned = std::make_unique<TVariantForm>(std::move(edit));
        variant = owned.get();
        form = std::move(owned);
        return variant;
    }
    TVariantForm* variant = nullptr;
};

}  // namespace

TEST_F(VariantWindowTest, TheVariantsOwnOperationsRunInItsStartUp) {
    Make();
    // Construction builds nothing and runs nothing of the variant.
    EXPECT_FALSE(variant->Initialised());
    EXPECT_TRUE(variant->loadedWrites.empty());
    EXPECT_TRUE(variant->taskWrites.empty());

    variant->Initialise();
    EXPECT_EQ(variant->loadedWrites, std::vector<bool>{false});
    ASSERT_FALSE(variant->taskWrites.empty());
    EXPECT_EQ(variant->taskWrites.back(), 1);
    // A second call builds nothing twice.
    variant->Initialise();
    EXPECT_EQ(variant->loadedWrites.size(), 1u);
    EXPECT_EQ(variant->findChildren<QMenuBar*>().size(), 1);
    EXPECT_EQ(variant->findChildren<QAction*>("N2").size(), 1);

    variant->show();
    Settle();
    variant->Load(WriteRegion("r.lpd", 6, 5, 1));
    EXPECT_EQ(variant->loadedWrites.back(), true);
}

TEST_F(VariantWindowTest, ShowingAWindowNotYetInitialisedInitialisesItFirst) {
    Make();
    variant->show();
    Settle();
    EXPECT_TRUE(variant->Initialised());
    EXPECT_EQ(variant->loadedWrites, std::vector<bool>{false});
    EXPECT_FALSE(variant->FirstPaint);
}

TEST_F(VariantWindowTest, TheRendererComesFromTheVariantsFactory) {
    Make()->Initialise();
    variant->show();
    Settle();
    EXPECT_EQ(variant->sectionsMade, 0);
    variant->Load(WriteRegion("r.lpd", 6, 5, 1));
    EXPECT_EQ(variant->sectionsMade, 1);
    EXPECT_NE(dynamic_cast<TVariantSection*>(variant->GraphSection()), nullptr);
    // A new load makes a new renderer of the same kind, and it draws.
    variant->Load(WriteRegion("r2.lpd", 7, 6, 1));
    EXPECT_EQ(variant->sectionsMade, 2);
    EXPECT_NE(dynamic_cast<TVariantSection*>(variant->GraphSection()), nullptr);
    Settle();
    EXPECT_FALSE(variant->GraphSection()->PaintBox.isNull());
}

TEST_F(VariantWindowTest, WithoutAHelpMenuTheStartScreenHasNoWebLinksAndTheRestWorks) {
    Make(EarlierBuild)->Initialise();
    variant->show();
    Settle();
    EXPECT_EQ(variant->windowTitle(), QString("Quorvane Solver"));
    EXPECT_EQ(variant->MenuItem("N70"), nullptr);
    for (const char* name : {"N71", "N75", "N106"}) EXPECT_EQ(variant->findChild<QAction*>(name), nullptr) << name;
    std::vector<std::string> menus;
    for (const QAction* a : variant->menuBar()->actions()) menus.push_back(a->objectName().toStdString());
    EXPECT_EQ(menus, (std::vector<std::string>{"N1", "N4", "N15", "N33", "N43"}));
    for (int n = 26; n <= 34; ++n) EXPECT_EQ(variant->Label(n), nullptr) << n;
    for (int n : {8, 18, 17, 10, 19, 20, 25}) EXPECT_TRUE(variant->Label(n)->isVisible()) << n;

    // Loading puts the shorter start screen away and names the file in the
    // shorter caption.
    const std::string file = WriteRegion("r.lpd", 6, 5, 1);
    variant->Load(file);
    for (int n : {8, 18, 20, 25}) EXPECT_TRUE(variant->Label(n)->isHidden()) << n;
    EXPECT_EQ(variant->windowTitle().toStdString(), "Quorvane Solver - " + file);

    TAboutProgramForm about;
    TSolverForms forms;
    forms.AboutProgramForm = &about;
    variant->SetForms(forms);
    QTimer::singleShot(0, [&] { about.Button1->click(); });
    variant->MenuItem("N44")->trigger();
    EXPECT_EQ(about.Label4->text().toStdString(), "Версия 3.01");
}

TEST_F(VariantWindowTest, AVariantsHelpLinesAndExamplesAreItsOwn) {
    platform::TextWriter list;
    for (int n = 1; n <= 32; ++n) list.WriteLine("https://help.example.org/" + std::to_string(n));
    WriteSettings(kHelpLinksFile, list.Text());
    TUrlCatcher urls;
    Make(HeatHelp)->Initialise();
    variant->show();
    Settle();

    EXPECT_EQ(variant->MenuItem("N75")->text(), QString("Квадрат с разными температурами по сторонам"));
    EXPECT_EQ(variant->MenuItem("N73")->menu(), nullptr);
    EXPECT_EQ(variant->MenuItem("N91"), nullptr);
    const std::pair<const char*, int> items[] = {{"N75", 1}, {"N82", 8}, {"N90", 16}, {"N73", 17}, {"N74", 18}};
    for (const auto& [name, line] : items) {
        ASSERT_TRUE(variant->MenuItem(name)->isEnabled()) << name;
        variant->MenuItem(name)->trigger();
        ASSERT_FALSE(urls.opened.empty()) << name;
        EXPECT_EQ(urls.opened.back(), "https://help.example.org/" + std::to_string(line)) << name;
    }
    const std::pair<int, int> labels[] = {{26, 17}, {27, 18}};
    for (const auto& [label, line] : labels) {
        ASSERT_TRUE(variant->Label(label)->isEnabled()) << label;
        variant->Label(label)->OnClick();
        EXPECT_EQ(urls.opened.back(), "https://help.example.org/" + std::to_string(line)) << label;
    }
    EXPECT_EQ(variant->Label(26)->pos(), QPoint(80, 355));
    EXPECT_EQ(variant->Label(27)->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_TRUE(variant->Label(27)->font().bold());
    EXPECT_TRUE(variant->Label(27)->font().underline());
    EXPECT_EQ(variant->Label(20)->palette().color(QPalette::WindowText), QColor(120, 200, 255));
    EXPECT_EQ(variant->Label(28), nullptr);
    EXPECT_EQ(urls.opened.size(), std::size(items) + std::size(labels));

    // The example lies in the start folder's own examples folder.
    fs::create_directories(Folder() / "Solver examples");
    const std::string example = WriteRegion("Solver examples/Task 1.lpd", 6, 5, 1);
    variant->Label(20)->OnClick();
    ASSERT_TRUE(variant->Loaded());
    EXPECT_EQ(fs::path(variant->RegionName), fs::path(example));
    EXPECT_TRUE(variant->Label(26)->isHidden());
    EXPECT_TRUE(variant->Label(27)->isHidden());
}
