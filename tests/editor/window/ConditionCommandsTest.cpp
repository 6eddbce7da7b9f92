// The window's condition, library, probe, selection and pattern commands
// with their dialogs and files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <fstream>

#include "editor/dialogs/EditorDialogs.h"
#include "editor/window/Unit1Conditions.h"
#include "platform/TextFile.h"
#include "solver/region/LPMRegionCell.h"
#include "tests/editor/window/EditorWindowFixture.h"
#include "tests/support/WindowPlacementCheck.h"

using namespace editor;
using editor::testing::When;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps every CR and LF as stored, so two files compare byte for byte. A file that
// does not open reads as an empty string, which is why the library and .stc tests first assert
// that the saved file exists.
std::string Bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Adds to the window fixture a flat region and a way to count its cells. The form exists only
// after Start, so each test calls it first.
class Commands : public editor::testing::EditorWindowTest {
protected:
    // The default grid is 10 x 8 with a wall layer round the inside; the cell ranges in the tests
    // rely on these sizes and on that border.
    void Start(int nx = 10, int ny = 8) {
        Open();
        NewRegion(1, nx, ny);
    }
    TConditionWindows& W() { return form->ConditionWindows(); }
    // Counts the cells of section z = 1 that match in both type and condition number; a cell of
    // the right type under another number is left out.
    int Count(int type, int number) const {
        int n = 0;
        for (int y = 1; y <= form->GetNy(); ++y)
            for (int x = 1; x <= form->GetNx(); ++x)
                n += form->Region->Pole.TypeCell(x, y, 1) == type && form->Region->Pole.NumberCondition(x, y, 1) == number;
        return n;
    }
};

}  // namespace

TEST_F(Commands, AConditionShapeOpensTheDialogOfItsCellsOrSaysWhyNot) {
    Start();
    // In the EditConditions calls below the first two numbers are the point on the picture and the
    // rest are the x range and the y range: 1, 3, 4, 4 is row 4 from the wall at x = 1 to the gas
    // at x = 3.
    form->TypeMouse = kToolLine;
    // Ends on a wall and on gas: the uncertainty, no dialog.
    form->EditConditions(10, 10, 1, 3, 4, 4);
    EXPECT_EQ(messages.Last(), "Неопределенность в типе ячеек, в которых задаются ГУ");
    // Particles (type 1) take no condition: nothing at all.
    form->Region->Pole.TypeCell(3, 3, 1) = form->Region->Pole.TypeCell(4, 3, 1) = kParticle;
    // The previous message would otherwise still be counted, and the zero below would say nothing
    // about this call.
    messages.Clear();
    form->EditConditions(10, 10, 3, 4, 3, 3);
    EXPECT_EQ(messages.Count(), 0u);
    // The 3-D fill reaches no opening: said before any dialog, nothing added.
    form->TypeMouse = kToolFill3D;
    form->EditConditions(10, 10, 1, 1, 1, 1);
    EXPECT_EQ(messages.Last(), kUnstampableMessage);
    EXPECT_EQ(form->Region->NumOpeningCond, 0);
    // A gas line: the flow dialog, whole on the screen, captioned for gas.
    form->TypeMouse = kToolLine;
    // Filled by the handler while the dialog is open, that is inside EditConditions, and read only
    // after that call returns.
    QRect shown;
    When<solver::TInletCondForm>([&shown](solver::TInletCondForm& f) {
        EXPECT_EQ(f.windowTitle(), "Начальные условия");
        editor::testing::EditorWindowTest::Settle(20);
        shown = f.frameGeometry();
        testsupport::SaveScreenshot(f.grab().toImage(), "window-flow-dialog-gas");
    });
    // The point lies far from the small picture, so a dialog placed there unadjusted could run off
    // the screen. Cells 2..5 of row 4 are all gas, which leads to the flow dialog and not to the
    // uncertainty message.
    form->EditConditions(2000, 2000, 2, 5, 4, 4);
    // The frame geometry is compared, so the title bar must be on the screen too.
    EXPECT_TRUE(form->screen()->availableGeometry().contains(shown)) << shown.x() << "," << shown.y();
}

TEST_F(Commands, TheSelectionDialogsCloseWithoutAChoiceChangeNothing) {
    Start();
    const auto before = form->Region->Pole.TypeCell(1, 1, 1);
    // Replacement closed with the close box.
    When<TTpCellForm2>([](TTpCellForm2& f) { f.reject(); });
    form->EditChoiseRectangleBoundaryOperation(1, 10, 1, 8, false);
    EXPECT_EQ(messages.Last(), "Не задан тип ячеек");
    // Conditions with a type that takes none.
    When<solver::TTpCellForm>([](solver::TTpCellForm& t) {
        // Gas is not offered in this list, so findText gives -1. Making the box editable is what
        // lets the test enter a type outside the list and reach the refusal behind the button.
        EXPECT_EQ(t.ComboBox1->findText("Молекулы газа"), -1);
        t.ComboBox1->setEditable(true);
        t.ComboBox1->setEditText("Molecules");
        t.Button1->click();
    });
    form->EditChoiseRectangleConditions(0, 0, 1, 10, 1, 8, false);
    EXPECT_EQ(messages.Last(), "Задан неверный тип ячеек");
    EXPECT_EQ(form->Region->Pole.TypeCell(1, 1, 1), before);
}

TEST_F(Commands, ReplacementFixingAndMarkingThroughTheirWindows) {
    Start();
    When<TTpCellForm2>([](TTpCellForm2& f) {
        EXPECT_EQ(f.ComboBox2->count(), 3);  // the types this editor paints
        f.ComboBox1->setCurrentText("Пустота");
        f.ComboBox2->setCurrentText("Молекулы газа");
        testsupport::SaveScreenshot(f.grab().toImage(), "window-type-replacement");
        f.Button1->click();
    });
    // Columns 2..4 by rows 2..3 lie inside the wall layer: 3 x 2 = 6 cells, all of the replaced
    // type.
    form->EditChoiseRectangleBoundaryOperation(2, 4, 2, 3, false);
    EXPECT_EQ(Count(kParticle, 0), 6);
    // One undo takes the whole replacement back.
    form->Operations->Execute();
    EXPECT_EQ(Count(kParticle, 0), 0);
    When<solver::TTpCellForm>([](solver::TTpCellForm& t) {
        t.ComboBox1->setCurrentText("Стенка");
        t.Button1->click();
    });
    form->EditChoiseRectangleFixCellsType(1, 10, 1, 1);
    for (int x = 1; x <= 10; ++x) EXPECT_TRUE(form->Region->Pole.fixed(x, 1, 1));
    // Cell (1, 2) is a wall as well, but it lies above the chosen row 1, so fixing must follow the
    // rectangle and not the type alone.
    EXPECT_FALSE(form->Region->Pole.fixed(1, 2, 1));
    // The button marks the fixed cells on the section: (1, 1) was fixed above and reads 1, while
    // the gas cell (5, 4) reads 0.
    form->ToolButton(42)->click();
    const TGraphSection& g = *form->GraphSection;
    EXPECT_EQ(g.MarkingPlaneZ(1, 1), 1);
    EXPECT_EQ(g.MarkingPlaneZ(5, 4), 0);
}

TEST_F(Commands, FillPatternsPaintFromTheirDialog) {
    Start(20, 12);
    // The pattern paints with the type chosen in the main window, so this comes before the dialog.
    form->ComboBox1->setCurrentText("Молекулы газа");
    When<TZalivkaForm>([](TZalivkaForm& f) {
        f.ComboBox1->setCurrentIndex(0);
        // Called directly because Qt reports no index change when item 0 is already the current
        // one.
        f.PatternChosen();
        f.Edits[0]->setText("4");
        f.Edits[1]->setText("1");
        f.Button1->click();
    });
    // The corners come in descending order and must be sorted to 2..9. With a step of 4 from 2 the
    // next values are 6 and then 10, which is past 9.
    form->ShowFillPatternDialog(9, 2, 9, 2);
    // x and y in {2, 6}: four cells.
    EXPECT_EQ(Count(kParticle, 0), 4);
    EXPECT_EQ(form->Region->Pole.TypeCell(6, 6, 1), kParticle);
}

TEST_F(Commands, TheLibraryIsSavedWithItsExtensionOnceAndReadBack) {
    Start();
    form->TypeMouse = kToolSelection;
    // A reference to the commands' own shape: changing SelectionType below moves the next
    // condition from the walls to the gas cells.
    TConditionShape& shape = W().Commands().Shape;
    shape = {1, 10, 1, 8, kAutomatonWall, false};
    form->SetOpeningCondition(290, 120000, true, 0, "тёплый");
    shape.SelectionType = kGasCell;
    form->SetSimpleCondition(5, 0, 0, 288, 101320, 1.225, true, 0, "ветер");
    const fs::path library = Folder() / "набор.nbc";
    When<TSaveNameBoundCondForm>([this, library](TSaveNameBoundCondForm& f) {
        EXPECT_TRUE(f.CheckBoxes[0]->isChecked());
        EXPECT_FALSE(f.CheckBoxes[2]->isEnabled());
        f.CheckBoxes[6]->setChecked(true);  // openings
        // The file answer is prepared before the click, because the click is what asks for the
        // file name.
        AnswerFile(library);
        f.Button1->click();
    });
    form->ShowSaveNameBoundaryConditionsDialog();
    ASSERT_TRUE(fs::exists(library)) << messages.Last();
    EXPECT_FALSE(fs::exists(Folder() / "набор.nbc.nbc"));
    // Into a new region: appended, and written back the same.
    NewRegion(1, 6, 6);
    // Loading appends to what the region already holds, so the check is relative to this count.
    const int openings = form->Region->NumOpeningCond;
    AnswerFile(library);
    form->OpenNameBoundaryConditions();
    EXPECT_EQ(form->Region->NumOpeningCond, openings + 1);
    EXPECT_EQ(form->Region->OpeningNames[static_cast<std::size_t>(form->Region->NumOpeningNames)].Name, "тёплый");
    const fs::path again = Folder() / "снова.nbc";
    // The name lists count from 1 and leave slot 0 unused, hence size 2 for one name. Each name is
    // tied to the condition appended last, so the second save writes just what the library held.
    form->Region->NumOpeningNames = 1;
    form->Region->OpeningNames.resize(2);
    form->Region->OpeningNames[1] = {"тёплый", form->Region->NumOpeningCond};
    form->Region->NumSimpleNames = 1;
    form->Region->SimpleNames.resize(2);
    form->Region->SimpleNames[1] = {"ветер", form->Region->NumSimpleCond};
    When<TSaveNameBoundCondForm>([this, again](TSaveNameBoundCondForm& f) {
        AnswerFile(again);
        f.Button1->click();
    });
    form->ShowSaveNameBoundaryConditionsDialog();
    EXPECT_EQ(Bytes(again), Bytes(library));
    // A damaged library changes nothing.
    std::string text = Bytes(library);
    // The last value line no number.
    const std::size_t end = text.find_last_not_of("\r\n");
    // Finds the start of the last non-empty line. In "1\r\n288\r\n" the last character that is no
    // line end is at 5 and the line starts at 3, so three characters are replaced and the line end
    // stays.
    const std::size_t start = text.find_last_of('\n', end) + 1;
    text.replace(start, end + 1 - start, "много");
    platform::TextWriter cut;
    cut.Write(text);
    cut.SaveTo(Folder() / "cut.nbc");
    // The damage sits in the last value, after everything else has been read; a loader that added
    // conditions as it went would change these counts.
    const int opening = form->Region->NumOpeningCond, simple = form->Region->NumSimpleCond;
    messages.Clear();
    AnswerFile(Folder() / "cut.nbc");
    form->OpenNameBoundaryConditions();
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(form->Region->NumOpeningCond, opening);
    EXPECT_EQ(form->Region->NumSimpleCond, simple);
}

TEST_F(Commands, TheChangeDialogEditsEveryCellsCondition) {
    Start();
    form->TypeMouse = kToolSelection;
    W().Commands().Shape = {1, 10, 1, 8, kAutomatonWall, false};
    form->SetOpeningCondition(290, 120000, true, 0, "край");
    When<TChangeBoundCondForm>([](TChangeBoundCondForm& f) {
        EXPECT_EQ(f.ComboBox1->currentText(), "");
        f.ComboBox1->setCurrentText("Opening");
        // The order matters: the kind comes before the name, and the name before the grid is
        // edited, since each choice prepares the next control.
        f.KindChosen();
        f.ComboBox2->setCurrentText("край");
        f.NameChosen();
        f.StringGrid1->item(1, 1)->setText("130000");
        f.Button1->click();
    });
    form->ShowChangeBoundaryConditionsDialog();
    EXPECT_EQ(form->Region->OpeningConditions[1].P, 130000);
    // The condition is changed in place. Cells refer to it by number, so they all get the new
    // pressure without a second condition being added.
    EXPECT_EQ(form->Region->NumOpeningCond, 1);
}

TEST_F(Commands, ProbesPickedOnTheSectionReachTheSolversFiles) {
    Start(10, 8);
    form->ToolButton(25)->click();
    TBufferStatisticForm& buffer = *W().BufferStatisticForm;
    EXPECT_TRUE(buffer.isVisible());
    // Gives the pixel at the middle of a section cell. Rows grow upwards and pixels downwards, so
    // the row is flipped: with no offset, zoom 10 and NumY 8, cell (4, 5) gives (35, 35). It reads
    // the current view, so a pixel must be taken again after the zoom or offset changes.
    const auto pixel = [this](int c, int r) {
        const TGraphSection& g = *form->GraphSection;
        return QPoint(static_cast<int>((c - 1 - g.DrawX + 0.5) * g.Coeffitiont),
                      static_cast<int>((g.NumY - r - g.DrawY + 0.5) * g.Coeffitiont));
    };
    const QPoint p = pixel(4, 5), a = pixel(2, 2), b = pixel(7, 6);
    // Press and release at one pixel give a point probe; two different corners give a volume.
    form->StatisticToolRelease(p.x(), p.y(), p.x(), p.y());
    form->StatisticToolRelease(a.x(), a.y(), b.x(), b.y());
    // Dragged from beyond the picture's far corner: clipped to the grid.
    form->StatisticToolRelease(a.x(), a.y(), b.x() + 4000, b.y() - 4000);
    ASSERT_EQ(buffer.NumberVolume(), 2);
    // The buffer's list counts from 0, so this is the second volume, the one dragged past the
    // corner. The settings' lists below count from 1 and carry an empty first element.
    const common::StatisticVolume& v = buffer.Buffer().Lists().Volumes[1];
    EXPECT_EQ(v.i2, 10);
    EXPECT_EQ(v.j2, 8);
    // The buffer fills the probe lists window through LSP.txt.
    solver::TLocStatisticForm& lists = *W().LocStatisticForm;
    lists.Button9Click();
    EXPECT_EQ(lists.NumberPoint(), 1);
    EXPECT_EQ(lists.NumberVolume(), 2);
    EXPECT_EQ(lists.StringGrid2->item(0, 0)->text(), "4");

    // The settings as .stc: the extension once, read back and written again
    // byte for byte, and the same bytes from the solver's codec.
    form->GasStatistic = true;
    form->GasStatisticPeriod = 5;
    solver::GasProbeSettings& t = form->Gas[solver::kQuantityT];
    t.STCWriteGas = t.STCWriteGasVolume = true;
    t.STCNumGasPoint = 1;
    t.STCGasPoints = {{}, {4, 5, 1}};
    t.STCNumGasVolume = 1;
    t.STCGasVolumes = {{}, v};
    AnswerFile(Folder() / "probes");
    form->SaveStatisticFileAs();
    const fs::path stc = Folder() / "probes.stc";
    ASSERT_TRUE(fs::exists(stc));
    // Copies only the settings part of the form. The form is then cleared, so the equality below
    // can come only from reading the file.
    const solver::StatisticParameters saved = *form;
    form->ClearStatisticParameters();
    AnswerFile(stc);
    form->OpenStatisticFile();
    EXPECT_EQ(static_cast<const solver::StatisticParameters&>(*form), saved);
    solver::StatisticParameters codec;
    solver::LoadStatisticParametersFile(stc, codec, solver::StatisticForm::Full);
    EXPECT_EQ(solver::StatisticParametersText(codec, solver::StatisticForm::Full), Bytes(stc));
    form->SetFullStatisticParameters();
    EXPECT_EQ(Bytes(fs::current_path() / solver::kStatisticParametersFile), Bytes(stc));
    // A damaged .stc changes nothing.
    platform::TextWriter bad;
    // Four lines are good and the fifth is no number, so values read before the failure must not
    // reach the form.
    bad.Write("1\r\n5\r\n1\r\n1\r\nмного\r\n");
    bad.SaveTo(Folder() / "bad.stc");
    AnswerFile(Folder() / "bad.stc");
    form->OpenStatisticFile();
    EXPECT_EQ(static_cast<const solver::StatisticParameters&>(*form), saved);

    // The marks of the probes on the picture: the probe cell red.
    form->ShowWholeRegion();
    form->DrawPicture(true);
    form->VisualizeStatisticParameters(1, true, true);
    Settle();
    // Computed anew, because showing the whole region may have changed the zoom and the offset.
    const QPoint mark = pixel(4, 5);
    EXPECT_EQ(form->PaintBox1->grab().toImage().pixelColor(mark), QColor(255, 0, 0));
    // The marking window beside the main window: its quantity buttons by the
    // settings, and a click marks again.
    form->ShowBesideMainWindow();
    solver::TVisStatParForm& marks = *W().VisStatParForm;
    EXPECT_TRUE(marks.isVisible());
    EXPECT_TRUE(marks.Buttons[0]->isEnabled());
    EXPECT_FALSE(marks.Buttons[1]->isEnabled());
    // The picture is drawn again first, so that the red pixel checked below comes from the click
    // and not from the earlier marking.
    form->DrawPicture(true);
    marks.Buttons[0]->click();
    Settle();
    EXPECT_EQ(form->PaintBox1->grab().toImage().pixelColor(mark), QColor(255, 0, 0));
    testsupport::SaveScreenshot(form->grab().toImage(), "window-probe-marks");
    testsupport::SaveScreenshot(buffer.grab().toImage(), "window-statistics-buffer");
}

TEST_F(Commands, CellsWithoutConditionShowWithTheirChooser) {
    Start();
    form->Label12Click();
    EXPECT_EQ(form->DrawType(), 8);
    EXPECT_EQ(form->TypeNBCondition(), 10);
    EXPECT_TRUE(form->Forms().TypeNullBoundConditionForm->isVisible());
    // The chooser belongs to draw type 8 alone; moving to another type has to hide it.
    form->SelectDrawType(5);
    EXPECT_FALSE(form->Forms().TypeNullBoundConditionForm->isVisible());
}
