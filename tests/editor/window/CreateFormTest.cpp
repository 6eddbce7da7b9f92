// The new-region dialog: what its "Ok" hands to the window, what keeps it
// open, and how the editor's command prepares it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/dialogs/CreateForm.h"
#include "tests/editor/window/EditorWindowFixture.h"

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
        EXPECT_EQ(messages.Last(), kBadRegionParameters) << x;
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
        d.reject();
    });
    form->ShowCreateRegionDialog();
    // No region model joins this window yet: nothing was created.
    EXPECT_FALSE(form->Loaded());
}
