// The heat editor's main window offscreen: what it changes of the gas
// editor's (caption, start page, draw types, type list, .dtr files,
// examples, help list) and, end to end, a region saved, reopened and run.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

#include "editor-heat/examples/HeatEditorExamples.h"
#include "editor-heat/region/HeatRegionCell.h"
#include "editor-heat/render/HeatGraphicModul.h"
#include "editor-heat/window/HeatForm.h"
#include "editor/control/EditorWindowRules.h"
#include "editor/dialogs/EditorDialogs.h"
#include "platform/HelpList.h"
#include "platform/TextFile.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/TextFit.h"
#include "platform/qt/WindowKit.h"
#include "editor/window/Unit1Tools.h"
#include "tests/editor/window/EditorWindowFixture.h"
#include "tests/editor/window/UnsavedRegionCases.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/WindowPlacementCheck.h"
#include "tests/support/WindowTexts.h"

namespace {

namespace fs = std::filesystem;
using editor::testing::EditorWindowTest;

void SendMouse(QWidget* w, QEvent::Type type, QPoint p) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

int Count(const editor::TRegionCell& r, std::uint8_t type) {
    int n = 0;
    for (int y = 1; y <= r.Ny; ++y)
        for (int x = 1; x <= r.Nx; ++x) n += r.Pole.TypeCell(x, y, 1) == type;
    return n;
}

// The cell types of layer 1, row by row.
std::string Picture(const editor::TRegionCell& r) {
    std::string s;
    for (int y = 1; y <= r.Ny; ++y)
        for (int x = 1; x <= r.Nx; ++x) s += static_cast<char>('0' + r.Pole.TypeCell(x, y, 1));
    return s;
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

// "Тип задаваемых ячеек:" is longer than the gas editor's "Тип:": the list
// stands under it, wide enough for "Макс. температура", and the depth rows
// below the list, in a flat and in a spatial region.
TEST_F(HeatWindowTest, TheTypeListStandsWholeUnderItsLongerLabel) {
    OpenHeat();
    QGroupBox* g4 = form->GroupBox(4);
    auto* label = g4->findChild<QLabel*>(QStringLiteral("Label9"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), "Тип задаваемых ячеек:");
    for (const int nz : {1, 6}) {
        SCOPED_TRACE(nz);
        ASSERT_TRUE(form->CreateRegion(12, 10, nz, editor::kShellRegion, editor_heat::kHeatWall, nz > 1 ? 2 : 1, 0.1,
                                       0.1, 0.1, 1e-5));
        Settle(10);
        EXPECT_EQ(testsupport::LayoutFailures(*form), std::vector<std::string>{});
        EXPECT_GE(form->ComboBox1->width(), platform::ComboWidthNeeded(*form->ComboBox1));
        EXPECT_GT(form->ComboBox1->y(), label->geometry().bottom());
        EXPECT_LE(form->ComboBox1->geometry().right(), g4->width() - 8);
        for (QWidget* w : g4->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != label && w != form->ComboBox1 && !w->isHidden()) {
                EXPECT_GT(w->y(), form->ComboBox1->geometry().bottom()) << w->objectName().toStdString();
            }
        EXPECT_LE(form->GroupBox(4)->geometry().bottom(), form->GroupBox(6)->y());
    }
}

// What the heat editor's program makes and names otherwise: no rule table
// in the region, "Материал 1" for type 1 in the type replacement, and the
// about box made directly after the add-radiation dialog's place, before
// the isoline dialog.
TEST_F(HeatWindowTest, NoRuleTableMaterialOneAndTheAboutBoxEarly) {
    OpenHeat();
    EXPECT_EQ(form->Region->MTable, editor::TRuleTable{});
    const editor::TTpCellForm2& replace = *form->Forms().TpCellForm2;
    std::vector<std::string> from, to;
    for (int n = 0; n < replace.ComboBox1->count(); ++n) from.push_back(replace.ComboBox1->itemText(n).toStdString());
    for (int n = 0; n < replace.ComboBox2->count(); ++n) to.push_back(replace.ComboBox2->itemText(n).toStdString());
    EXPECT_EQ(from, (std::vector<std::string>{"Пустота", "Материал 1", "Материал 3", "Материал 2", "Материал 4",
                                              "Inlet/Outlet", "Стенка", "Porosity"}));
    EXPECT_EQ(to, (std::vector<std::string>{"Мин. температура", "Макс. температура", "Стенка"}));
    // The program's windows in the order they were made.
    const auto place = [this](auto&& is) {
        const QObjectList kids = form->children();
        for (int n = 0; n < kids.size(); ++n)
            if (is(kids[n])) return n;
        return -1;
    };
    const auto named = [&](const char* name) { return place([name](QObject* o) { return o->objectName() == QLatin1String(name); }); };
    const int about = place([](QObject* o) { return dynamic_cast<platform::TAboutProgramForm*>(o) != nullptr; });
    ASSERT_GE(about, 0);
    EXPECT_EQ(form->Forms().AboutProgramForm, form->children()[about]);
    EXPECT_GT(about, named("InformationForm"));
    EXPECT_LT(about, named("IsolineParForm"));
}

// The heat editor writes no gas calculation file and sets no gas conditions.
TEST_F(HeatWindowTest, NoGasCalculationFileItemNorEditingModeGroup) {
    OpenHeat();
    ASSERT_TRUE(form->CreateRegion(10, 10, 1, editor::kShellRegion, editor_heat::kHeatWall, 1, 0.1, 0.1, 0.1, 1e-5));
    EXPECT_EQ(form->MenuItem("SaveCalculationFile1"), nullptr);
    EXPECT_TRUE(form->GroupBox(3)->isHidden());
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

// Through the new-region dialog: "Зацикливание" gives only cold cells,
// "Стенка" a layer of walls at the edge; the list shows the hot cells.
TEST_F(HeatWindowTest, TheRegionDialogsBoundaryKindsGiveColdCellsOrAWallShell) {
    OpenHeat();
    struct Case {
        const char* boundary;
        int walls, cold;
    };
    for (const Case c : {Case{"Зацикливание", 0, 100}, Case{"Стенка", 36, 64}}) {
        SCOPED_TRACE(c.boundary);
        form->ComboBox1->setCurrentIndex(0);
        OnModal([&c](QDialog& d) {
            auto& f = dynamic_cast<editor::TCreateForm&>(d);
            f.Edit1->setText("10");
            f.Edit2->setText("10");
            f.ComboBox1->setCurrentText(QString::fromUtf8(c.boundary));
            f.Button1->click();
        });
        form->ShowCreateRegionDialog();
        ASSERT_TRUE(form->Loaded());
        EXPECT_EQ(messages.Count(), 0u) << messages.Last();
        EXPECT_EQ(form->GetNx(), 10);
        EXPECT_EQ(Count(*form->Region, editor_heat::kHeatWall), c.walls);
        EXPECT_EQ(Count(*form->Region, editor_heat::kColdCell), c.cold);
        EXPECT_EQ(form->ComboBox1->currentText().toStdString(), "Макс. температура");
    }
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
    // Painted with the mouse: a hot square, then a wall as a filled
    // rectangle one cell wide.
    form->GraphSection->SetZoomStep(10);
    form->FullRedraw();
    const auto at = [this](int i, int j) { return QPoint((i - 1) * 10 + 5, (form->GraphSection->NumY - j) * 10 + 5); };
    const auto drag = [&](QPoint from, QPoint to) {
        SendMouse(form->PaintBox1, QEvent::MouseButtonPress, from);
        SendMouse(form->PaintBox1, QEvent::MouseMove, to);
        SendMouse(form->PaintBox1, QEvent::MouseButtonRelease, to);
    };
    form->ToolButton(16)->click();
    form->ComboBox1->setCurrentText(QStringLiteral("Макс. температура"));
    drag(at(6, 10), at(13, 17));
    ASSERT_EQ(Count(*form->Region, editor_heat::kHotCell), 64);
    form->ComboBox1->setCurrentText(QStringLiteral("Стенка"));
    drag(at(25, 5), at(25, 25));
    for (int y = 5; y <= 25; ++y) ASSERT_EQ(form->Region->Pole.TypeCell(25, y, 1), editor_heat::kHeatWall) << y;
    form->ComboBox1->setCurrentText(QStringLiteral("Макс. температура"));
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

// A damaged .dtr is refused with the reader's message: the open region, its
// name and the window stay as they were.
TEST_F(HeatWindowTest, ADamagedDtrChangesNothingOpen) {
    OpenHeat();
    ASSERT_TRUE(form->CreateRegion(12, 10, 1, editor::kShellRegion, editor_heat::kHeatWall, 1, 0.1, 0.1, 0.1, 1e-5));
    form->Region->Pole.TypeCell(5, 5, 1) = editor_heat::kHotCell;
    AnswerFile(Folder() / "good");
    form->SaveRegionAs();
    const std::string good = platform::ReadFileBytes(Folder() / "good.dtr");
    const QString title = form->windowTitle();
    const editor::TRegionCell* open = form->Region.get();
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Cut inside the cell runs, a word for a size, nothing at all.
    for (const Case& c : {Case{"cut.dtr", good.substr(0, good.size() / 3)},
                          Case{"word.dtr", "Version\r\n3\r\nten\r\n"}, Case{"empty.dtr", ""}}) {
        SCOPED_TRACE(c.name);
        platform::SaveFileAtomically(Folder() / c.name, c.bytes);
        const std::size_t before = messages.Count();
        EXPECT_FALSE(form->LoadRegion((Folder() / c.name).string()));
        EXPECT_EQ(messages.Count(), before + 1);
        EXPECT_EQ(form->Region.get(), open);
        EXPECT_EQ(form->GetNx(), 12);
        EXPECT_EQ(form->Region->Pole.TypeCell(5, 5, 1), editor_heat::kHotCell);
        EXPECT_EQ(form->windowTitle(), title);
        EXPECT_EQ(form->ComboBox1->currentText().toStdString(), "Макс. температура");
    }
    AnswerFile(Folder() / "again");
    form->SaveRegionAs();
    EXPECT_EQ(platform::ReadFileBytes(Folder() / "again.dtr"), good);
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
    EXPECT_EQ(f.windowTitle().toStdString(), "Описание математической модели программы");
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

TEST_F(HeatWindowTest, TheMouseToolsPaintTheHeatCellTypes) {
    OpenHeat();
    ASSERT_TRUE(form->CreateRegion(10, 10, 1, editor::kShellRegion, editor_heat::kHeatWall, 1, 0.1, 0.1, 0.1, 1e-5));
    form->GraphSection->SetZoomStep(10);
    form->FullRedraw();
    // A filled rectangle of "Макс. температура" over cells (3, 3) .. (5, 5).
    form->ToolButton(16)->click();
    const auto at = [this](int i, int j) { return QPoint((i - 1) * 10 + 5, (form->GraphSection->NumY - j) * 10 + 5); };
    SendMouse(form->PaintBox1, QEvent::MouseButtonPress, at(3, 3));
    SendMouse(form->PaintBox1, QEvent::MouseMove, at(5, 5));
    SendMouse(form->PaintBox1, QEvent::MouseButtonRelease, at(5, 5));
    EXPECT_EQ(Count(*form->Region, editor_heat::kHotCell), 9);
    EXPECT_EQ(form->Region->Pole.TypeCell(4, 4, 1), editor_heat::kHotCell);
    form->ToolButton(43)->click();
    EXPECT_EQ(Count(*form->Region, editor_heat::kHotCell), 0);
}

// "Залить все" of the heat editor shows no progress box: the window data
// says so, and the gas editor's box would be drawn over the picture.
TEST_F(HeatWindowTest, FillAllShowsNoProgressBox) {
    OpenHeat();
    ASSERT_TRUE(form->CreateRegion(200, 200, 1, editor::kShellRegion, editor_heat::kHeatWall, 1, 0.1, 0.1, 0.1, 1e-5));
    EXPECT_EQ(editor::NewFillProgressBox(*form), nullptr);
    form->ComboBox1->setCurrentText(QStringLiteral("Макс. температура"));
    form->MenuItem("N11")->trigger();
    EXPECT_EQ(Count(*form->Region, editor_heat::kHotCell), 200 * 200);
}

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

// Undo after automaton steps would put the painted cells back over what the
// steps made of them, destroying heat that has moved in: a step ends the
// reach of undo, single steps and runs alike.
TEST_F(HeatWindowTest, UndoAfterStepsKeepsTheHeatTheStepsMoved) {
    OpenHeat();
    ASSERT_TRUE(form->CreateRegion(20, 20, 1, editor::kShellRegion, editor_heat::kHeatWall, 1, 0.1, 0.1, 0.1, 1e-5));
    form->GraphSection->SetZoomStep(10);
    form->FullRedraw();
    // A filled rectangle of `type` from cell (i1, j1) to (i2, j2).
    const auto rectangle = [this](const char* type, int i1, int j1, int i2, int j2) {
        const auto at = [this](int i, int j) {
            return QPoint((i - 1) * 10 + 5, (form->GraphSection->NumY - j) * 10 + 5);
        };
        form->ToolButton(16)->click();
        form->ComboBox1->setCurrentText(QString::fromUtf8(type));
        for (const auto& [event, cell] : {std::pair{QEvent::MouseButtonPress, at(i1, j1)},
                                          std::pair{QEvent::MouseMove, at(i2, j2)},
                                          std::pair{QEvent::MouseButtonRelease, at(i2, j2)}})
            SendMouse(form->PaintBox1, event, cell);
    };
    rectangle("Макс. температура", 6, 6, 13, 13);
    ASSERT_EQ(Count(*form->Region, editor_heat::kHotCell), 64);
    RunSteps(50);
    const std::string before = Picture(*form->Region);
    form->ToolButton(43)->click();
    EXPECT_EQ(Count(*form->Region, editor_heat::kHotCell), 64);
    EXPECT_EQ(Picture(*form->Region), before);
    // A command after the steps is taken back as before.
    rectangle("Стенка", 3, 3, 4, 4);
    EXPECT_EQ(form->Region->Pole.TypeCell(3, 3, 1), editor_heat::kHeatWall);
    form->ToolButton(43)->click();
    EXPECT_EQ(Picture(*form->Region), before);
}

// The help items open the heat editor's own pages, which lie among the help
// documents that the suite folder gets (its Help beside the start folder),
// and link only to pages there; a list the program once wrote with the gas
// editor's pages is replaced, a list of the user's own is kept.
TEST_F(HeatWindowTest, ItsHelpListNamesItsOwnPagesAboutHeat) {
    const std::vector<std::string>& lines = editor_heat::HeatAutomatonHelpLines();
    ASSERT_EQ(lines.size(), 6u);
    const std::vector<std::string>& gas = editor::GasAutomatonHelpLines();
    const fs::path help = testsupport::SourceDir() / "help";
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(std::count(gas.begin(), gas.end(), line), 0);
        ASSERT_EQ(line.rfind("../Help/", 0), 0u);
        const fs::path page = help / line.substr(8);
        ASSERT_TRUE(fs::exists(page));
        const std::string text = platform::ReadFileBytes(page);
        EXPECT_NE(text.find("<h1>Тепловой автомат"), std::string::npos);
        for (std::size_t at = text.find("href=\""); at != std::string::npos; at = text.find("href=\"", at + 1)) {
            const std::string target = text.substr(at + 6, text.find('"', at + 6) - at - 6);
            EXPECT_TRUE(fs::exists(help / target)) << target;
        }
    }
    struct TCase {
        const char* what;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    const TCase cases[] = {
        {"missing", {}, lines},
        {"the gas pages written earlier", gas, lines},
        {"the user's own", {"https://example.org/heat.html"}, {"https://example.org/heat.html"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path fh = Folder() / "GasAutomaton" / "EditorParameters" / "fh";
        fs::remove(fh);
        if (!c.before.empty()) {
            fs::create_directories(fh.parent_path());
            platform::TextWriter w;
            for (const std::string& l : c.before) w.WriteLine(l);
            w.SaveTo(fh);
        }
        OpenHeat();
        ASSERT_EQ(form->SettingsFolder() / "fh", fh);
        for (std::size_t n = 0; n < c.after.size(); ++n)
            EXPECT_EQ(platform::HelpLink(fh, static_cast<int>(n) + 1), c.after[n]) << n;
        windows.reset();
        form.reset();
    }
}

TEST_F(HeatWindowTest, EachReplacingCommandAndTheCloseAskAboutAChangedRegionOnly) {
    OpenHeat();
    editor::testing::CheckReplacingCommands(*form, messages, Folder(), [this] { NewRegion(1); },
                                            editor::testing::EditorReplacingCommands(*form));
}
