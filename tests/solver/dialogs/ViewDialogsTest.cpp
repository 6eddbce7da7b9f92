// The picture's tool windows against a recording host: the projection
// chooser's click action in its order, the graph parameter of each button,
// the keys both windows pass on, the cell scanner's fixed line count.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>

#include "solver/dialogs/ViewDialogs.h"
#include "tests/solver/dialogs/FakeHosts.h"

namespace {

// A key pressed while `w` has the focus (the application passes it on to
// the parents while nobody takes it).
void PressKey(QWidget* w, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

using solver::TProectionForm;
using solver::TScanerForm;
using testsupport::TFakeViewHost;

TEST(ProectionFormTest, EachButtonRunsTheClickActionInOrder) {
    struct Case {
        int button;
        bool modulus;
        std::vector<std::string> log;
    } cases[] = {
        {1, false, {"SetDrawType 7", "SetTypeProection 29"}}, {2, true, {"SetDrawType 7", "SetTypeProection 30"}},
        {3, false, {"SetDrawType 7", "SetTypeProection 31"}}, {4, false, {"SetDrawType 25", "SetTypeComponent 26"}},
        {5, true, {"SetDrawType 25", "SetTypeComponent 27"}}, {6, false, {"SetDrawType 25", "SetTypeComponent 28"}},
    };
    const int parameters[7][2] = {{}, {101, 101}, {102, 102}, {103, 103}, {104, 107}, {105, 108}, {106, 109}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TFakeViewHost host;
        TProectionForm form(host);
        form.CheckBox1->setChecked(c.modulus);
        // A user's click on the button.
        form.RadioButton[c.button]->click();
        std::vector<std::string> expected = c.log;
        expected.insert(expected.end(), {"GetScalarDrawParameters", "DrawPicture true",
                                         "SetTypeDrawVaiable " + std::to_string(parameters[c.button][c.modulus]),
                                         "RefreshFixParameter"});
        EXPECT_EQ(host.log, expected);
        for (int n = 1; n <= 6; ++n) EXPECT_EQ(form.RadioButton[n]->isChecked(), n == c.button) << n;
    }
}

TEST(ProectionFormTest, TheModulusBoxActsAtTheNextAxisClick) {
    TFakeViewHost host;
    TProectionForm form(host);
    form.CheckBox1->setChecked(true);
    form.SelectButton(5);
    EXPECT_EQ(host.typeDrawVaiable, 108);
    host.log.clear();
    form.CheckBox1->click();  // cleared
    EXPECT_EQ(host.log, std::vector<std::string>{"RefreshFixParameter"});
    EXPECT_EQ(host.typeDrawVaiable, 108);
    form.RadioButton[5]->click();
    EXPECT_EQ(host.typeDrawVaiable, 105);
    // Clicking the chosen button again still acts.
    host.log.clear();
    form.RadioButton[5]->click();
    EXPECT_TRUE(form.RadioButton[5]->isChecked());
    EXPECT_EQ(host.log.size(), 6u);
}

TEST(ProectionFormTest, ShowingForThePlaneChoosesXYAsAClickDoes) {
    TFakeViewHost host;
    TProectionForm form(host);
    form.SelectButton(6);
    host.log.clear();
    form.ShowForPlaneXY(40, 50);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.RadioButton[1]->isChecked());
    EXPECT_FALSE(form.RadioButton[6]->isChecked());
    EXPECT_EQ(host.drawType, 7);
    EXPECT_EQ(host.typeProection, 29);
    EXPECT_EQ(host.typeDrawVaiable, 101);
    form.HideForm();
    EXPECT_FALSE(form.isVisible());
}

TEST(ViewToolWindowsTest, EveryKeyGoesToTheHostOnce) {
    TFakeViewHost host;
    TProectionForm proection(host);
    TScanerForm scaner(host);
    QWidget* targets[] = {&proection,  proection.RadioButton[2], proection.RadioButton[5], proection.CheckBox1, &scaner,
                          scaner.Memo1};
    for (QWidget* w : targets) {
        SCOPED_TRACE(w->objectName().toStdString());
        host.keys.clear();
        PressKey(w, Qt::Key_F6);
        PressKey(w, Qt::Key_F3);
        PressKey(w, Qt::Key_A);
        ASSERT_GE(host.keys.size(), 3u);
        EXPECT_EQ(host.keys[0], 117);
        EXPECT_EQ(host.keys[1], 114);
        // A function key acts once, not again in the window behind.
        EXPECT_EQ(std::count(host.keys.begin(), host.keys.end(), 117), 1);
    }
    // The radio buttons did not change by the keys.
    EXPECT_EQ(host.drawType, 1);
}

TEST(ScanerFormTest, KeepsItsLineCountReadOnly) {
    TFakeViewHost host;
    for (int count : {16, 6}) {
        TScanerForm form(host, count);
        EXPECT_TRUE(form.Memo1->isReadOnly());
        EXPECT_EQ(form.Lines().size(), static_cast<std::size_t>(count));
        std::vector<std::string> lines(20, "v");
        lines[0] = "x=3";
        form.SetLines(lines);
        EXPECT_EQ(form.Lines().size(), static_cast<std::size_t>(count));
        EXPECT_EQ(form.Memo1->document()->blockCount(), count);
        EXPECT_EQ(form.Memo1->toPlainText().split('\n').first().toStdString(), "x=3");
        form.SetLines({"y=1"});
        EXPECT_EQ(form.Lines()[1], "");
    }
}

}  // namespace
