// The window's 3-D views, resizing and the edit and service commands on a
// region: the region view following the commands and keeping its figure
// when closed, the block surface following the run, the size dialog and the
// prompts with their refusals, marking in 2-D and 3-D, the scale dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "editor/dialogs/ResizeForm.h"
#include "editor/examples/AutomatonExamples.h"
#include "editor/views/EditorDvigFormUnit.h"
#include "editor/views/Grafic3dUnitForm2.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/UpDown.h"
#include "tests/editor/window/EditorWindowFixture.h"

using namespace editor;

namespace {

class EditorViewsTest : public editor::testing::EditorWindowTest {
protected:
    // Types `text` into the next prompt and confirms it.
    static void Answer(const QString& text) {
        OnModal([text](QDialog& d) {
            auto* e = d.findChild<QLineEdit*>("Edit1");
            ASSERT_NE(e, nullptr);
            e->setText(text);
            d.findChild<QPushButton*>("Button1")->click();
        });
    }
    static void AnswerSizes(const QString& x, const QString& y, const QString& z) {
        OnModal([=](QDialog& d) {
            auto* f = dynamic_cast<TChangeSizeForm*>(&d);
            ASSERT_NE(f, nullptr);
            f->Edit1->setText(x);
            f->Edit2->setText(y);
            f->Edit3->setText(z);
            f->Button1->click();
        });
    }
    int Drawn() const {
        int n = 0;
        for (int k = 1; k <= form->GetNz(); ++k)
            for (int j = 1; j <= form->GetNy(); ++j)
                for (int i = 1; i <= form->GetNx(); ++i) {
                    const int t = form->Region->Pole.TypeCell(i, j, k);
                    n += t != 0 && t != 3;
                }
        return n;
    }
};

TEST_F(EditorViewsTest, TheRegionViewFollowsCommandsAndConditionsAndKeepsItsFigureWhenClosed) {
    Open();
    NewRegion(2, 6, 5, 4);
    TEditorDvigForm* v = form->EditorDvigForm();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->ReversePovorotUgolz);
    form->ToolButton(31)->click();
    Settle(20);
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(form->Form3D_Visible);
    EXPECT_EQ(v->Max_Coordinate, 60);
    const int faces = v->NumberFigurRectangles();
    EXPECT_GT(faces, 0);
    // Placed whole on the screen, off the main window's bars.
    const QRect bar(form->ToolBar1->mapToGlobal(QPoint(0, 0)), form->ToolBar1->size());
    EXPECT_FALSE(v->frameGeometry().intersects(bar));
    // A committed command: the figure follows.
    form->Region->Pole.TypeCell(3, 3, 2) = kWallCell;
    form->Refresh3DView();
    EXPECT_GT(v->NumberFigurRectangles(), faces);
    // A condition set through its command: the arrows follow.
    EXPECT_EQ(v->NumberAddLines[3], 0);
    form->SetInitialCondition(1, 0, 0, 2e5, 1e5, 1.2, true, 0, "");
    EXPECT_GT(v->NumberAddLines[3], 0);
    EXPECT_TRUE(v->VectorDrawing());
    // A second press only brings it forward.
    const int made = v->NumberFigurRectangles();
    form->ToolButton(31)->click();
    EXPECT_EQ(v->NumberFigurRectangles(), made);
    // Closed: hidden with its figure; editing then leaves it alone.
    v->close();
    EXPECT_FALSE(form->Form3D_Visible);
    form->Region->Pole.TypeCell(4, 3, 2) = kWallCell;
    form->Refresh3DView();
    EXPECT_EQ(v->NumberFigurRectangles(), made);
    // Opened again: built anew.
    form->ToolButton(31)->click();
    EXPECT_GT(v->NumberFigurRectangles(), made);
    const QImage shot = v->PaintBox1->grab().toImage();
    int drawn = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) drawn += shot.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(drawn, 50);
}

TEST_F(EditorViewsTest, TheSurfaceFollowsTheRunOnTheShockWave) {
    Open();
    const TAutomatonExample e = AutomatonExamples()[1];
    ASSERT_TRUE(form->LoadRegion((testsupport::SourceDir() / "examples" / e.File).string()));
    TGrafic3dForm* s = form->Grafic3dForm();
    form->ToolButton(34)->click();
    Settle(20);
    ASSERT_TRUE(s->isVisible());
    const int nx = s->Surface.NumX;
    EXPECT_EQ(nx, form->GraphSection->NVX);
    const auto heights = [s] {
        std::vector<int> z;
        for (int p = 1; p <= s->NumberFigurPoints(); ++p) z.push_back(s->Points[p].z);
        return z;
    };
    const auto before = heights();
    form->ToolButton(14)->click();
    for (int k = 0; k < 20; ++k) form->ToolButton(14)->click();
    EXPECT_NE(heights(), before);
    // The run keeps the scale found at the first copy.
    EXPECT_TRUE(s->Surface.Repeated);
    // A new averaging size: new block counts.
    form->Edit(11)->setText("10");
    form->BitBtn4->click();
    EXPECT_EQ(s->Surface.NumX, form->GraphSection->NVX);
    EXPECT_NE(s->Surface.NumX, nx);
}

TEST_F(EditorViewsTest, TheSizeDialogResizesAndABadTextKeepsItOpen) {
    Open();
    NewRegion(1, 10, 10);
    form->Edit(3)->setText("1");
    AnswerSizes("12", "8", "1");
    form->MenuItem("N30")->trigger();
    EXPECT_EQ(form->GetNx(), 12);
    EXPECT_EQ(form->GetNy(), 8);
    EXPECT_EQ(form->StatusText(1), "12");
    EXPECT_EQ(form->StatusText(2), "8");
    EXPECT_EQ(form->StatusText(3), "");
    EXPECT_EQ(form->Region->Pole.TypeCell(11, 4, 1), kNoneCell);
    EXPECT_EQ(form->GraphSection->MarkingPlaneZ.N1(), 12);
    // A size that is no whole number: the error box, the dialog stays, and
    // "Отмена" leaves the region.
    bool stayed = false;
    OnModal([&](QDialog& d) {
        auto& f = dynamic_cast<TChangeSizeForm&>(d);
        f.Edit2->setText("восемь");
        f.Button1->click();
        stayed = f.isVisible();
        f.Button2->click();
    });
    form->MenuItem("N30")->trigger();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(form->GetNy(), 8);
    // A size of 0 changes nothing.
    AnswerSizes("0", "8", "1");
    form->MenuItem("N30")->trigger();
    EXPECT_EQ(form->GetNx(), 12);
}

TEST_F(EditorViewsTest, AShrinkBringsTheSectionNumbersWithinAndAddsAndShiftsAnswerTheirPrompts) {
    Open();
    NewRegion(2, 8, 6, 6);
    form->Edit(1)->setText("8");
    form->Edit(3)->setText("6");
    AnswerSizes("5", "6", "3");
    form->MenuItem("N30")->trigger();
    EXPECT_EQ(form->Edit(1)->text(), "5");
    EXPECT_EQ(form->Edit(3)->text(), "3");
    EXPECT_EQ(form->UpDown(3)->Max(), 3);
    const int walls = Drawn();
    // Three on the left.
    Answer("3");
    form->MenuItem("N61")->trigger();
    EXPECT_EQ(form->GetNx(), 8);
    EXPECT_EQ(Drawn(), walls);
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(form->Region->Pole.TypeCell(1, j, 1), kNoneCell);
    // Refused counts: our messages, nothing changed.
    messages.Clear();
    Answer("-2");
    form->MenuItem("N66")->trigger();
    Answer("9");
    form->MenuItem("East1")->trigger();
    EXPECT_EQ(messages.Count(), 2u);
    EXPECT_EQ(form->GetNz(), 3);
    EXPECT_EQ(Drawn(), walls);
    // A prompt closed without "Ok": nothing.
    OnModal([](QDialog& d) { d.reject(); });
    form->MenuItem("N62")->trigger();
    EXPECT_EQ(form->GetNx(), 8);
    // Up in 3-D along z.
    Answer("1");
    form->MenuItem("Up1")->trigger();
    EXPECT_EQ(form->Region->Pole.TypeCell(5, 3, 1), kNoneCell);
}

TEST_F(EditorViewsTest, TheZSideAddsOfAFlatRegionAreHiddenAndDoNothing) {
    Open();
    NewRegion(1, 6, 4);
    EXPECT_FALSE(form->MenuItem("N65")->isVisible());
    EXPECT_FALSE(form->MenuItem("N66")->isVisible());
    Answer("2");
    form->AddCellsTop();
    EXPECT_EQ(form->GetNz(), 1);
    EXPECT_EQ(messages.Count(), 0u);
}

TEST_F(EditorViewsTest, MarkingClearsThePlaneOfTheSectionOrTheCellsMarks) {
    Open();
    NewRegion(2, 6, 5, 4);
    form->ShowZSection();
    TGraphSection& g = *form->GraphSection;
    g.MarkingPlaneZ(2, 2) = 1;
    g.MarkingPlaneX(2, 2) = 1;
    form->Region->Pole.marked(2, 2, 2) = true;
    form->ToolButton(41)->click();
    EXPECT_EQ(g.MarkingPlaneZ(2, 2), 0);
    EXPECT_EQ(g.MarkingPlaneX(2, 2), 1);
    EXPECT_TRUE(form->Region->Pole.marked(2, 2, 2));
    form->ToolButton(50)->click();
    EXPECT_TRUE(form->Marking3D);
    EXPECT_TRUE(g.TypeMark3D);
    EXPECT_TRUE(form->ToolButton(50)->isChecked());
    form->MenuItem("N44")->trigger();
    EXPECT_FALSE(form->Region->Pole.marked(2, 2, 2));
    EXPECT_EQ(g.MarkingPlaneX(2, 2), 1);
    form->SetMarking3D(false);
    EXPECT_FALSE(form->ToolButton(50)->isChecked());
    form->Region->Pole.fixed(3, 3, 3) = true;
    form->ToolButton(40)->click();
    EXPECT_FALSE(form->Region->Pole.fixed(3, 3, 3));
    // F11 turns the depth mode in 3-D only.
    const bool depth = form->TypeRegionEditingGlub();
    form->KeyDownAnalisys(kKeyF11);
    EXPECT_NE(form->TypeRegionEditingGlub(), depth);
}

TEST_F(EditorViewsTest, TheScaleDialogKeepsToOneToTwentyFive) {
    Open();
    NewRegion(1, 6, 4);
    struct Case {
        const char* text;
        Extended scale;
        bool message;
    };
    for (const Case c : {Case{"-3", 4, true}, Case{"100", 25, false}, Case{"7", 7, false}, Case{"0", 4, true}}) {
        messages.Clear();
        Answer(QString::fromUtf8(c.text));
        form->ToolButton(33)->click();
        EXPECT_EQ(form->GraphSection->Coeffitiont, c.scale) << c.text;
        EXPECT_EQ(messages.Count() > 0, c.message) << c.text;
    }
}

TEST_F(EditorViewsTest, TheWindowPositionsListNamesTheToolWindowsShown) {
    TCoordinateForm f;
    f.SetParameters({true, false, true, true});
    ASSERT_EQ(f.ComboBox1->count(), 3);
    EXPECT_EQ(f.ComboBox1->itemText(0).toStdString(), "Окно параметров ячейки");
    EXPECT_EQ(f.ComboBox1->itemText(1).toStdString(), "Окно незаданных ГУ");
    EXPECT_EQ(f.ComboBox1->itemText(2).toStdString(), "Окно буфера статистики");
    f.SetParameters({});
    EXPECT_EQ(f.ComboBox1->count(), 0);
}

}  // namespace
