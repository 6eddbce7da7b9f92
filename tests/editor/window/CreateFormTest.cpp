// The new-region dialog: what its "Ok" hands to the window, what keeps it
// open, and how the editor's command prepares it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <utility>

#include "editor/dialogs/CreateForm.h"
#include "platform/qt/TextFit.h"
#include "tests/editor/window/EditorWindowFixture.h"
#include "tests/support/WindowTexts.h"

using namespace editor;
using editor::testing::EditorWindowTest;

namespace {
struct TCreated {
    int X = 0, Y = 0, Z = 0, TypeRegion = 0, TypeCell = 0, TypeDimTask = 0;
    Extended dx = 0, dt = 0;
};

class TRecordingHost : public ICreateRegionHost {
public:
    bool CreateRegion(int X, int Y, int Z, int TypeRegion, int TypeCell, int TypeDimTask, Extended dx1, Extended,
                      Extended, Extended dt1) override {
        created.push_back({X, Y, Z, TypeRegion, TypeCell, TypeDimTask, dx1, dt1});
        return accept;
    }
    void SelectCellTypeItem(int index) override { selected = index; }
    std::vector<TCreated> created;
    int selected = -1;
    bool accept = true;
};
}  // namespace

TEST_F(EditorWindowTest, TheRegionDialogBuildsOnlyAGoodRegionAndStaysOpenOtherwise) {
    TRecordingHost host;
    TCreateForm f(host);
    f.show();
    f.RadioGroup2->SetItemIndex(0);
    f.Edit1->setText("100");
    f.Edit2->setText("50");
    f.Edit4->setText("0.01");
    f.Edit7->setText("0.00001");  // dx/dt 999.9999999999999 in binary64
    f.RadioButton2->setChecked(true);
    f.Button1->click();
    ASSERT_EQ(host.created.size(), 1u);
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
    EXPECT_EQ(host.created[0].X, 100);
    EXPECT_EQ(host.created[0].Z, 1);
    EXPECT_EQ(host.created[0].TypeDimTask, 1);
    EXPECT_EQ(host.created[0].TypeRegion, kRegionWithBoundaries);
    EXPECT_EQ(host.selected, 1);
    EXPECT_FALSE(f.isVisible());

    // Wrong fields: the message, nothing built, the dialog stays open.
    for (const char* x : {"0", "-1", "a"}) {
        f.show();
        messages.Clear();
        f.Edit1->setText(x);
        f.Button1->click();
        EXPECT_EQ(messages.Last(), std::string(kBadRegionParameters) +
                                       " (поле «Размер по X»): нужно целое число ячеек от 1")
            << x;
        EXPECT_TRUE(f.isVisible());
    }
    EXPECT_EQ(host.created.size(), 1u);

    // Another task type builds nothing and marks nothing.
    f.Edit1->setText("10");
    f.TypeTask = 2;
    f.Button1->click();
    EXPECT_EQ(host.created.size(), 1u);
}

TEST_F(EditorWindowTest, TheNewRegionCommandAsksOnlyForTwoCountsAndTheBorder) {
    Open();
    OnModal([](QDialog& d) {
        auto& f = static_cast<TCreateForm&>(d);
        EXPECT_TRUE(f.Edit3->isHidden());
        EXPECT_TRUE(f.Edit4->isHidden());
        EXPECT_TRUE(f.Edit7->isHidden());
        EXPECT_TRUE(f.RadioGroup1->isHidden());
        EXPECT_TRUE(f.RadioButton2->isChecked());
        ASSERT_EQ(f.ComboBox1->count(), 2);
        EXPECT_EQ(f.ComboBox1->itemText(0).toStdString(), "Стенка");
        EXPECT_EQ(f.ComboBox1->itemText(1).toStdString(), "Зацикливание");
        EXPECT_EQ(f.Edit4->text().toStdString(), "0.1");
        // What is left is shown whole and apart: the border list beside
        // the sizes, not over their units.
        EXPECT_EQ(testsupport::LayoutFailures(f), std::vector<std::string>{});
        EXPECT_LE(f.ComboBox1->geometry().right(), f.width() - 1);
        EXPECT_GE(f.ComboBox1->width(), platform::ComboWidthNeeded(*f.ComboBox1));
        d.reject();
    });
    form->ShowCreateRegionDialog();
    // No region model joins this window yet: nothing was created.
    EXPECT_FALSE(form->Loaded());
}

namespace {
// Answers the new-region dialog with two counts and a border item (kept
// by the answer: it runs after the caller's temporaries are gone).
void AnswerCreate(std::string x, std::string y, int border) {
    EditorWindowTest::OnModal([x = std::move(x), y = std::move(y), border](QDialog& d) {
        auto& f = static_cast<TCreateForm&>(d);
        f.Edit1->setText(QString::fromStdString(x));
        f.Edit2->setText(QString::fromStdString(y));
        f.ComboBox1->setCurrentIndex(border);
        f.Button1->click();
    });
}
}  // namespace

TEST_F(EditorWindowTest, ANewRegionIsBuiltWithItsBorderAndTheViewReset) {
    Open();
    AnswerCreate("100", "50", 0);
    form->ShowCreateRegionDialog();
    Settle();
    ASSERT_TRUE(form->Loaded());
    EXPECT_EQ(form->GetNx(), 100);
    EXPECT_EQ(form->GetNy(), 50);
    EXPECT_EQ(form->GetNz(), 1);
    EXPECT_EQ(form->TypeDimmensionTask(), 1);
    EXPECT_EQ(form->StatusText(1), "100");
    EXPECT_EQ(form->StatusText(2), "50");
    EXPECT_EQ(form->StatusText(3), "");
    EXPECT_EQ(form->Edit(3)->text(), "1");
    EXPECT_EQ(form->GraphSection->NewSection, 10);
    EXPECT_TRUE(form->GroupBox(1)->isHidden());
    // "Стенка" puts a wall layer round the gas.
    const TEditPole& pole = form->Region->Pole;
    EXPECT_EQ(pole.TypeCell(1, 1, 1), kAutomatonWall);
    EXPECT_EQ(pole.TypeCell(100, 25, 1), kAutomatonWall);
    EXPECT_EQ(pole.TypeCell(50, 25, 1), kEmptySite);
    EXPECT_EQ(form->ComboBox1->currentText().toStdString(), "Молекулы газа");

    // "Зацикливание": gas to the edges.
    AnswerCreate("8", "6", 1);
    form->ShowCreateRegionDialog();
    Settle();
    EXPECT_EQ(form->GetNx(), 8);
    EXPECT_EQ(form->Region->Pole.TypeCell(1, 1, 1), kEmptySite);
    EXPECT_EQ(form->Region->Pole.TypeCell(8, 6, 1), kEmptySite);
}

TEST_F(EditorWindowTest, ANewRegionForgetsTheFileNameSoSaveAsksForOne) {
    Open();
    form->RegionName = (Folder() / "old.dhp").string();
    form->RegionNameActive = true;
    form->setWindowTitle("Quorvane Editor - " + QString::fromStdString(form->RegionName));
    AnswerCreate("10", "10", 0);
    form->ShowCreateRegionDialog();
    Settle();
    ASSERT_TRUE(form->Loaded());
    EXPECT_FALSE(form->RegionNameActive);
    EXPECT_EQ(form->RegionName, "");
    EXPECT_EQ(form->windowTitle().toStdString(), form->Data().Caption);
}

TEST_F(EditorWindowTest, ABadAveragingSizeStopsTheCreationBeforeTheRegionIsReplaced) {
    Open();
    AnswerCreate("10", "12", 0);
    form->ShowCreateRegionDialog();
    Settle();
    ASSERT_EQ(form->GetNx(), 10);
    form->Edit(11)->setText("x");
    AnswerCreate("30", "40", 0);
    form->ShowCreateRegionDialog();
    Settle();
    EXPECT_EQ(messages.Last(), "Неправильно задан размер осреднения");
    EXPECT_EQ(form->GetNx(), 10);
    EXPECT_EQ(form->GetNy(), 12);
    EXPECT_EQ(form->StatusText(1), "10");
}

// A region the picture shows whole only as a line too thin to see is
// refused in the dialog, which stays with the field named; the largest
// named is built and seen whole.
TEST_F(EditorWindowTest, ANewRegionThePictureCannotShowWholeIsRefused) {
    Open();
    bool stayed = false;
    std::string refusal;
    OnModal([&](QDialog& d) {
        auto& f = static_cast<TCreateForm&>(d);
        f.Edit1->setText("100000");
        f.Edit2->setText("10");
        f.Button1->click();
        stayed = f.isVisible();
        refusal = messages.Last();
        d.reject();
    });
    form->ShowCreateRegionDialog();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(refusal.rfind(std::string(kBadRegionParameters) + " (поле «Размер по X»)", 0), 0u) << refusal;
    EXPECT_NE(refusal.find("при Y = 10 наибольшее X = "), std::string::npos) << refusal;
    EXPECT_FALSE(form->Loaded());
    // The largest region named is built, and its section fits the picture.
    const std::string tail = refusal.substr(refusal.rfind("= ") + 2);
    const int across = std::stoi(tail);
    AnswerCreate(std::to_string(across), "10", 0);
    form->ShowCreateRegionDialog();
    ASSERT_TRUE(form->Loaded());
    EXPECT_EQ(form->GetNx(), across);
    const TGraphSection& g = *form->GraphSection;
    EXPECT_LE(g.NumX * g.Coeffitiont, form->PaintBox1->width());
    EXPECT_LE(g.NumY * g.Coeffitiont, form->PaintBox1->height());
    EXPECT_GE(g.NumY * g.Coeffitiont, kLeastSidePixels);
}
