// The editor's file commands: the examples from the start page, opening,
// saving under the typed name, refused files, the statistics settings a
// file carries or not, and the grid import.
#include <gtest/gtest.h>

#include <QAction>

#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include "editor/examples/AutomatonExamples.h"
#include "platform/TextFile.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/WindowKit.h"
#include "tests/editor/window/EditorWindowFixture.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/WindowPlacementCheck.h"

using namespace editor;
using editor::testing::EditorWindowTest;
namespace fs = std::filesystem;

namespace {
class EditorFilesTest : public EditorWindowTest {
protected:
    // The bundled examples where the start page looks for them.
    void CopyExamples() {
        fs::create_directories(Folder() / "Examples");
        for (const TAutomatonExample& e : AutomatonExamples())
            fs::copy_file(testsupport::SourceDir() / "examples" / e.File, Folder() / "Examples" / e.File,
                          fs::copy_options::overwrite_existing);
    }
    std::string Example(int n) const { return (Folder() / "Examples" / AutomatonExamples()[n].File).string(); }
    // Single steps from the window's button: the molecules stay.
    void RunSteps(int n) {
        const auto particles = [this] {
            int count = 0;
            const TRegionCell& r = *form->Region;
            for (int y = 1; y <= r.Ny; ++y)
                for (int x = 1; x <= r.Nx; ++x) count += r.Pole.TypeCell(x, y, 1) == kParticle;
            return count;
        };
        const int before = particles();
        for (int i = 0; i < n; ++i) form->ToolButton(14)->click();
        EXPECT_EQ(particles(), before);
    }
};
}  // namespace

TEST_F(EditorFilesTest, BothExamplesOpenFromTheirLabelsWithTheirView) {
    CopyExamples();
    Open();
    ASSERT_TRUE(testsupport::DoAccessibleAction(form->Label(21), QStringLiteral("Press")));
    Settle();
    ASSERT_TRUE(form->Loaded());
    EXPECT_EQ(form->GetNx(), 120);
    EXPECT_EQ(form->Edit(10)->text(), "1");
    EXPECT_EQ(form->windowTitle().toStdString(), "Quorvane Editor - " + Example(0));
    EXPECT_TRUE(form->Label(4)->isHidden());
    RunSteps(20);
    // The second from a fresh window: zoom 1, period 10, averaging 20.
    windows.reset();
    form.reset();
    Open();
    ASSERT_TRUE(testsupport::DoAccessibleAction(form->Label(4), QStringLiteral("Press")));
    Settle();
    ASSERT_TRUE(form->Loaded());
    EXPECT_EQ(form->GetNx(), 400);
    EXPECT_EQ(form->StatusText(6), "1");
    EXPECT_EQ(form->Edit(10)->text(), "10");
    EXPECT_EQ(form->Edit(11)->text(), "20");
    EXPECT_EQ(form->GraphSection->SizeAv, 20);
    EXPECT_EQ(form->DrawType(), 5);
    for (int i = 0; i < 3; ++i) form->FormMouseWheel(120);
    EXPECT_EQ(form->StatusText(6), "2");
    for (int i = 0; i < 6; ++i) form->FormMouseWheel(-120);
    EXPECT_EQ(form->StatusText(6), "0.5");
    RunSteps(20);
    testsupport::SaveScreenshot(form->grab().toImage(), "editor-shock-wave");
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

TEST_F(EditorFilesTest, SaveReopenSaveGivesTheSameBytesUnderTheTypedName) {
    CopyExamples();
    Open();
    ASSERT_TRUE(form->LoadRegion(Example(0)));
    // Save as without an extension: ".dhp" is added and remembered.
    AnswerFile(Folder() / "copy");
    form->SaveRegionAs();
    const fs::path saved = Folder() / "copy.dhp";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(form->RegionName, saved.string());
    EXPECT_EQ(form->windowTitle().toStdString(), "Quorvane Editor - " + saved.string());
    const std::string first = platform::ReadFileBytes(saved);
    ASSERT_TRUE(form->LoadRegion(saved.string()));
    form->SaveRegionFile();  // to the remembered name, without asking
    EXPECT_EQ(platform::ReadFileBytes(saved), first);
    // A name with the extension keeps it once.
    AnswerFile(Folder() / "second.dhp");
    form->SaveRegionAs();
    EXPECT_TRUE(fs::exists(Folder() / "second.dhp"));
    EXPECT_FALSE(fs::exists(Folder() / "second.dhp.dhp"));
    // A file named only by the added extension is replaced only when confirmed.
    WriteFile("mine.dhp", "mine");
    messages.Answer(platform::Answer::No);
    AnswerFile(Folder() / "mine");
    form->SaveRegionAs();
    EXPECT_EQ(ReadFile("mine.dhp"), "mine");
    EXPECT_EQ(form->RegionName, (Folder() / "second.dhp").string());
}

TEST_F(EditorFilesTest, ADamagedFileGivesTheReadersMessageAndChangesNothing) {
    CopyExamples();
    Open();
    ASSERT_TRUE(form->LoadRegion(Example(0)));
    form->GasStatistic = true;
    const QString caption = form->windowTitle();
    WriteFile("bad.dhp", "Version\r\n3\r\n40\r\nвосемь\r\n");
    messages.Clear();
    EXPECT_FALSE(form->LoadRegion((Folder() / "bad.dhp").string()));
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(form->GetNx(), 120);
    EXPECT_EQ(form->RegionName, Example(0));
    EXPECT_EQ(form->windowTitle(), caption);
    EXPECT_TRUE(form->GasStatistic);
    EXPECT_EQ(form->StatusText(1), "120");
}

TEST_F(EditorFilesTest, AFileWithoutStatisticsClearsTheWindowsSettings) {
    CopyExamples();
    Open();
    form->GasStatistic = true;
    form->GasStatisticPeriod = 7;
    ASSERT_TRUE(form->LoadRegion(Example(1)));
    EXPECT_FALSE(form->GasStatistic);
    EXPECT_EQ(form->GasStatisticPeriod, solver::StatisticParameters{}.GasStatisticPeriod);
}

TEST_F(EditorFilesTest, TheGridImportTakesWhatAConverterLeftOrSaysThereIsNone) {
    Open();
    form->RunGridConverter();
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("Нет сетки для загрузки"), std::string::npos);
    EXPECT_FALSE(form->Loaded());
    const std::string request = platform::ReadFileBytes(fs::current_path() / "files.txt");
    EXPECT_EQ(request, form->StartPath + "/ ~endtext\r\n1\r\n");
    // "0" in LoadFile.txt: nothing ready either.
    WriteFile("GasAutomaton/LoadFile.txt", "0\r\n");
    form->LoadGrid();
    EXPECT_FALSE(form->Loaded());
    // A grid of 4 x 2 x 1: walls round two gas cells.
    WriteFile("GasAutomaton/LoadFile.txt", "1\r\n");
    WriteFile("GasAutomaton/GridData.txt", "4 2 1 1 1 1 0 1 0 1 1 \r\n");
    messages.Clear();
    form->LoadGrid();
    ASSERT_TRUE(form->Loaded()) << messages.Last();
    EXPECT_EQ(form->GetNx(), 4);
    EXPECT_EQ(form->GetNy(), 2);
    EXPECT_EQ(form->StatusText(1), "4");
    EXPECT_FALSE(form->RegionNameActive);
}

TEST_F(EditorFilesTest, TheCalculationFileTakesTheExtensionOfTheTaskType) {
    Open();
    // Gas in a shell of solver walls, under the default initial condition.
    ASSERT_TRUE(form->Region->CreateRegion(10, 8, 1, kShellRegion, kWallCell, 0.1, 0.1, 0.1, 1e-5));
    struct Case {
        int task;
        const char* extension;
    } cases[] = {{1, ".lpd"}, {3, ".lpr"}};
    for (const Case& c : cases) {
        form->SetTypeTask(static_cast<std::uint8_t>(c.task));
        AnswerFile(Folder() / ("calc" + std::to_string(c.task)));
        form->SaveCalculationFile();
        EXPECT_EQ(form->SaveDialog2->Filter(), std::string("Фйлы *") + c.extension + "|*" + c.extension);
        const fs::path written = Folder() / ("calc" + std::to_string(c.task) + c.extension);
        EXPECT_TRUE(fs::exists(written)) << messages.Last();
        EXPECT_EQ(form->CalculationRegionName, written.string());
    }
}

// The File menu writes the calculation file of a region: without an item
// there a painted region could never reach the solver.
TEST_F(EditorFilesTest, TheFileMenuWritesTheCalculationFile) {
    Open();
    QAction* item = form->MenuItem("SaveCalculationFile1");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());  // nothing to write before a region
    NewRegion(1, 10, 8);
    ASSERT_TRUE(item->isEnabled());
    // Gas in a shell of solver walls, which the region check passes.
    ASSERT_TRUE(form->Region->CreateRegion(10, 8, 1, kShellRegion, kWallCell, 0.1, 0.1, 0.1, 1e-5));
    AnswerFile(Folder() / "from-menu");
    item->trigger();
    EXPECT_TRUE(fs::exists(Folder() / "from-menu.lpd")) << messages.Last();
}

TEST_F(EditorFilesTest, StatisticsSettingsFilesKeepTheirExtensionOnce) {
    Open();
    form->GasStatistic = true;
    form->GasStatisticPeriod = 9;
    AnswerFile(Folder() / "probes.stc");
    form->SaveStatisticFileAs();
    ASSERT_TRUE(fs::exists(Folder() / "probes.stc"));
    EXPECT_FALSE(fs::exists(Folder() / "probes.stc.stc"));
    form->ClearStatisticParameters();
    AnswerFile(Folder() / "probes.stc");
    form->OpenStatisticFile();
    EXPECT_TRUE(form->GasStatistic);
    EXPECT_EQ(form->GasStatisticPeriod, 9);
    // A damaged file: the message, the settings stay.
    WriteFile("bad.stc", "1\r\nдевять\r\n");
    AnswerFile(Folder() / "bad.stc");
    messages.Clear();
    form->OpenStatisticFile();
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(form->GasStatisticPeriod, 9);
}

TEST_F(EditorFilesTest, SaveBeforeANameAsksForOneAndAnOpenedSpatialRegionGetsItsLayout) {
    Open();
    NewRegion(2, 6, 4, 2);
    // Save without a name is Save as.
    AnswerFile(Folder() / "solid");
    form->SaveRegionFile();
    ASSERT_TRUE(fs::exists(Folder() / "solid.dhp"));
    EXPECT_TRUE(form->RegionNameActive);
    // Nz = 2 opens with the section group; a cancelled open changes nothing.
    windows.reset();
    form.reset();
    Open();
    ASSERT_TRUE(form->LoadRegion((Folder() / "solid.dhp").string()));
    EXPECT_EQ(form->TypeDimmensionTask(), 2);
    EXPECT_FALSE(form->GroupBox(1)->isHidden());
    EXPECT_EQ(form->StatusText(3), "2");
    OnModal([](QDialog& d) { d.reject(); });
    form->OpenRegionFile();
    EXPECT_EQ(form->RegionName, (Folder() / "solid.dhp").string());
    EXPECT_EQ(form->GetNx(), 6);
}

// A refused calculation file offers the picture of the cells without a
// condition: answered yes, the picture shows them, and only them, in red.
TEST_F(EditorFilesTest, TheRefusalsOfferShowsTheCellsWithoutACondition) {
    Open();
    NewRegion(1, 10, 8);
    // Gas in a shell of solver walls, with two inlet cells in the left wall
    // that no condition was given.
    ASSERT_TRUE(form->Region->CreateRegion(10, 8, 1, kShellRegion, kWallCell, 0.1, 0.1, 0.1, 1e-5));
    for (int y : {3, 4}) form->Region->Pole.TypeCell(1, y, 1) = kInletCell;
    messages.Answer(platform::Answer::Yes);
    AnswerFile(Folder() / "refused");
    form->SaveCalculationFile();
    EXPECT_FALSE(fs::exists(Folder() / "refused.lpd"));
    ASSERT_EQ(form->GraphSection->DrawType, 8);
    const TGraphSection& g = *form->GraphSection;
    const auto red = [&g](int x, int y) {
        const Extended c = g.Coeffitiont;
        const QPoint p(static_cast<int>((x - 0.5) * c), static_cast<int>(g.NumY * c - (y - 0.5) * c));
        return g.b1.pixelColor(p) == QColor(255, 0, 0);
    };
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 10; ++x) EXPECT_EQ(red(x, y), x == 1 && (y == 3 || y == 4)) << x << ", " << y;
    testsupport::SaveScreenshot(form->grab().toImage(), "editor-cells-without-condition");
    // Given a condition, a cell leaves the picture.
    form->Region->Pole.TypeCell(1, 3, 1) = kWallCell;
    form->DrawPicture(true);
    EXPECT_FALSE(red(1, 3));
    EXPECT_TRUE(red(1, 4));
}
