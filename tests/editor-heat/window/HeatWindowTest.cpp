// The heat editor's main window offscreen: what it changes of the gas
// editor's (caption, start page, draw types, type list, .dtr files,
// examples, help list) and, end to end, a region saved, reopened and run.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include "editor-heat/examples/HeatEditorExamples.h"
#include "editor-heat/region/HeatRegionCell.h"
#include "editor-heat/render/HeatGraphicModul.h"
#include "editor-heat/window/HeatForm.h"
#include "editor/dialogs/EditorDialogs.h"
#include "platform/TextFile.h"
#include "platform/qt/WindowKit.h"
#include "tests/editor/window/EditorWindowFixture.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/WindowPlacementCheck.h"

namespace {

namespace fs = std::filesystem;
using editor::testing::EditorWindowTest;

int Count(const editor::TRegionCell& r, std::uint8_t type) {
    int n = 0;
    for (int y = 1; y <= r.Ny; ++y)
        for (int x = 1; x <= r.Nx; ++x) n += r.Pole.TypeCell(x, y, 1) == type;
    return n;
}

class HeatWindowTest : public EditorWindowTest {
protected:
    void OpenHeat() {
        form = std::make_unique<editor_heat::TForm1>();
        form->Initialise();
        windows = std::make_unique<editor::TEditorProgramWindows>(*form);
        form->resize(1000, 700);
        form->show();
        Settle(20);
    }
    void CopyExamples() {
        fs::create_directories(Folder() / "Examples");
        for (const editor_heat::THeatExample& e : editor_heat::HeatExamples())
            fs::copy_file(testsupport::SourceDir() / "examples" / e.File, Folder() / "Examples" / e.File,
                          fs::copy_options::overwrite_existing);
    }
    std::vector<std::string> TypeItems() const {
        std::vector<std::string> items;
        for (int n = 0; n < form->ComboBox1->count(); ++n) items.push_back(form->ComboBox1->itemText(n).toStdString());
        return items;
    }
    // Single steps from the window's button: the heat and the walls stay.
    void RunSteps(int n) {
        const editor::TRegionCell& r = *form->Region;
        const int hot = Count(r, editor_heat::kHotCell), walls = Count(r, editor_heat::kHeatWall);
        for (int i = 0; i < n; ++i) form->ToolButton(14)->click();
        EXPECT_EQ(Count(*form->Region, editor_heat::kHotCell), hot);
        EXPECT_EQ(Count(*form->Region, editor_heat::kHeatWall), walls);
    }
};

TEST_F(HeatWindowTest, StartsWithItsCaptionStartPageDrawTypesAndTypeList) {
    OpenHeat();
    EXPECT_EQ(form->windowTitle().toStdString(), "Quorvane  Имитационное моделирование теплопроводности");
    EXPECT_EQ(TypeItems(), (std::vector<std::string>{"Мин. температура", "Макс. температура", "Стенка", "Fix",
                                                     "Unfix", "Mark", "Unmark"}));
    EXPECT_EQ(form->ComboBox1->currentText().toStdString(), "Макс. температура");
    for (const int n : {1, 18, 17, 19, 20, 21, 3, 25}) {
        ASSERT_NE(form->Label(n), nullptr) << n;
        EXPECT_FALSE(form->Label(n)->isHidden()) << n;
    }
    EXPECT_EQ(form->Label(3)->text().toStdString(), "Растекание тепла из нагретой области");
    EXPECT_EQ(form->Label(25)->text().toStdString(), "Пример моделирования пористой среды");
    EXPECT_TRUE(form->Label(4) == nullptr || form->Label(4)->isHidden());
    EXPECT_EQ(form->Label(2)->text().toStdString(), "Температура");
    EXPECT_EQ(form->Label(5)->text().toStdString(), "Тип ячеек");
    // The help list of its own name, with six lines.
    const fs::path fh = form->SettingsFolder() / "fh";
    ASSERT_TRUE(fs::exists(fh));
    EXPECT_EQ(platform::ReadFileBytes(fh).size() > 0, true);
    EXPECT_FALSE(fs::exists(form->SettingsFolder() / "fh2"));
    // The heat region and its picture come from the window's factories.
    EXPECT_NE(dynamic_cast<editor_heat::TRegionCell*>(form->Region.get()), nullptr);
    EXPECT_NE(dynamic_cast<editor_heat::TGraphSection*>(form->GraphSection.get()), nullptr);
}

TEST_F(HeatWindowTest, ANewRegionShowsHotCellsInTheTypeList) {
    OpenHeat();
    form->ComboBox1->setCurrentIndex(2);
    ASSERT_TRUE(form->CreateRegion(10, 10, 1, editor::kShellRegion, editor_heat::kHeatWall, 1, 0.1, 0.1, 0.1, 1e-5));
    EXPECT_EQ(form->ComboBox1->currentText().toStdString(), "Макс. температура");
    EXPECT_EQ(Count(*form->Region, editor_heat::kHeatWall), 36);
    EXPECT_EQ(Count(*form->Region, editor_heat::kColdCell), 64);
    // The new-region dialog closed without creating: hot cells shown again.
    form->ComboBox1->setCurrentIndex(0);
    OnModal([](QDialog& d) { d.reject(); });
    form->ShowCreateRegionDialog();
    EXPECT_EQ(form->ComboBox1->currentText().toStdString(), "Макс. температура");
}

TEST_F(HeatWindowTest, TheThreeExamplesOpenFromTheirLabelsAndRun) {
    CopyExamples();
    struct Case {
        int label;
        int nx;
        const char* period;
        int averaging;
    };
    for (const Case c : {Case{21, 100, "1", 5}, Case{3, 400, "20", 10}, Case{25, 400, "20", 10}}) {
        SCOPED_TRACE(c.label);
        windows.reset();
        form.reset();
        OpenHeat();
        ASSERT_TRUE(testsupport::DoAccessibleAction(form->Label(c.label), QStringLiteral("Press")));
        Settle();
        ASSERT_TRUE(form->Loaded());
        EXPECT_EQ(form->GetNx(), c.nx);
        EXPECT_EQ(form->Edit(10)->text().toStdString(), c.period);
        if (c.label == 21) {
            // Zoom 5; three notches away from the user give 6, three towards 4.
            EXPECT_EQ(form->StatusText(6), "5");
            for (int i = 0; i < 3; ++i) form->FormMouseWheel(120);
            EXPECT_EQ(form->StatusText(6), "6");
            for (int i = 0; i < 6; ++i) form->FormMouseWheel(-120);
            EXPECT_EQ(form->StatusText(6), "4");
        } else {
            EXPECT_EQ(form->StatusText(6), "1");
            EXPECT_EQ(form->Edit(11)->text().toStdString(), "10");
            EXPECT_EQ(form->GraphSection->SizeAv, c.averaging);
        }
        EXPECT_EQ(form->ComboBox1->currentText().toStdString(), "Макс. температура");
        RunSteps(30);
        // "Температура": bold, the share picture of draw type 2.
        form->SelectDrawType(2);
        EXPECT_TRUE(form->Label(2)->font().bold());
        EXPECT_FALSE(form->Label(5)->font().bold());
        EXPECT_EQ(form->DrawType(), 2);
        testsupport::SaveScreenshot(form->grab().toImage(), "heat-editor-example-" + std::to_string(c.label));
    }
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

TEST_F(HeatWindowTest, ARegionSavedAsDtrReopensTheSameAndKeepsItsHeatOver2000Steps) {
    OpenHeat();
    ASSERT_TRUE(form->CreateRegion(40, 30, 1, editor::kShellRegion, editor_heat::kHeatWall, 1, 0.1, 0.1, 0.1, 1e-5));
    editor::TRegionCell& r = *form->Region;
    for (int y = 10; y <= 17; ++y)
        for (int x = 6; x <= 13; ++x) r.Pole.TypeCell(x, y, 1) = editor_heat::kHotCell;
    for (int y = 5; y <= 25; ++y) r.Pole.TypeCell(25, y, 1) = editor_heat::kHeatWall;
    // Saved as a name typed without extension: ".dtr" is added.
    AnswerFile(Folder() / "square");
    form->SaveRegionAs();
    const fs::path saved = Folder() / "square.dtr";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(form->windowTitle().toStdString(), "Quorvane Editor - " + saved.string());
    const std::string bytes = platform::ReadFileBytes(saved);
    windows.reset();
    form.reset();
    OpenHeat();
    ASSERT_TRUE(form->LoadRegion(saved.string()));
    EXPECT_EQ(form->ComboBox1->currentText().toStdString(), "Макс. температура");
    AnswerFile(Folder() / "again");
    form->SaveRegionAs();
    EXPECT_EQ(platform::ReadFileBytes(Folder() / "again.dtr"), bytes);
    const editor::TRegionCell& opened = *form->Region;
    EXPECT_EQ(Count(opened, editor_heat::kHotCell), 64);
    RunSteps(2000);
    for (int y = 5; y <= 25; ++y) EXPECT_EQ(form->Region->Pole.TypeCell(25, y, 1), editor_heat::kHeatWall) << y;
    // The heat has spread out of its square.
    int outside = 0;
    for (int y = 2; y < 30; ++y)
        for (int x = 2; x < 40; ++x)
            outside += form->Region->Pole.TypeCell(x, y, 1) == editor_heat::kHotCell && (x < 6 || x > 13 || y < 10 || y > 17);
    EXPECT_GT(outside, 20);
}

TEST_F(HeatWindowTest, TheDescriptionShowsFourPagesAndOneWheelTurnScrollsItOnce) {
    const fs::path pages = Folder() / "Examples" / "HeatAutomatonModel";
    fs::create_directories(pages);
    for (int n = 1; n <= 4; ++n) {
        const std::string page = "heat-automaton-model-" + std::to_string(n) + ".png";
        fs::copy_file(testsupport::SourceDir() / "examples" / "HeatAutomatonModel" / page, pages / page);
    }
    OpenHeat();
    editor::TDiscriptionModelForm& f = *form->Forms().DiscriptionModelForm;
    ASSERT_EQ(f.Images.size(), 4u);
    const int heights[4] = {689, 809, 774, 976};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(f.Images[static_cast<std::size_t>(n)]->pixmap().width(), 515) << n;
        EXPECT_EQ(f.Images[static_cast<std::size_t>(n)]->pixmap().height(), heights[n]) << n;
    }
    form->Label(20)->OnClick();
    ASSERT_TRUE(f.isVisible());
    Settle(10);
    // A notch towards the user scrolls down by one wheel step, a notch away
    // back up: one handler, the gas editor's direction.
    QScrollBar* bar = f.ScrollBox1->verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);
    auto wheel = [&f](int delta) {
        QWidget* target = f.ScrollBox1->viewport();
        const QPointF at(20, 20);
        QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &e);
    };
    wheel(-120);
    const int down = bar->value();
    EXPECT_GT(down, 0);
    wheel(-120);
    EXPECT_EQ(bar->value(), 2 * down);
    wheel(120);
    EXPECT_EQ(bar->value(), down);
}

}  // namespace

TEST_F(HeatWindowTest, TheTypeReplacementPaintsTheHeatTypes) {
    OpenHeat();
    ASSERT_TRUE(form->CreateRegion(8, 6, 1, editor::kShellRegion, editor::kAutomatonWall, 1, 0.1, 0.1, 0.1, 1e-5));
    editor::testing::When<editor::TTpCellForm2>([](editor::TTpCellForm2& f) {
        EXPECT_EQ(f.ComboBox2->itemText(1).toStdString(), "Макс. температура");
        f.ComboBox1->setCurrentText("Пустота");
        f.ComboBox2->setCurrentText("Макс. температура");
        f.Button1->click();
    });
    form->EditChoiseRectangleBoundaryOperation(2, 3, 2, 2, false);
    EXPECT_EQ(Count(*form->Region, 1), 2);
}
