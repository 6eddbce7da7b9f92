// The shared main window's seams, through a variant made only for the test:
// its profile button, end groups, end kinds, parameter rows and texts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "fields1d/model/StringModel.h"
#include "fields1d/window/FieldForm.h"
#include "tests/fields1d/WindowStartUp.h"
#include "tests/support/TestSupport.h"

namespace {

using fields1d::TGeneralValues;

class TTestForm : public fields1d::TFieldForm {
public:
    TTestForm()
        : TFieldForm(M, {.Caption = QStringLiteral("Test frame"),
                         .SymmetricSurface = true,
                         .CurveColor = 0x00FF00,
                         .DrawPeriodHint = QStringLiteral("Test period"),
                         .ProbeGlyph = [](QPainter&) {},
                         .HistoryPeriod = 700,
                         .DistributionCaption = QStringLiteral("Test disturbance"),
                         .DistributionType = QStringLiteral("Type:"),
                         .DistributionValue = QStringLiteral("Value:"),
                         .About = {"Test", "frame"}}) {}
    fields1d::TStringModel M;
    std::unique_ptr<fields1d::TParametersForm> ParametersForm;
    std::vector<std::pair<int, int>> KindsShown;
    int ExtraClicks = 0;
    using TFieldForm::ReadBoundary;

protected:
    std::vector<platform::TToolItem> ProfileTools() override {
        return {ToolItem(
            "ToolButton14", QStringLiteral("Extra"), [](QPainter&) {}, [this] { ++ExtraClicks; })};
    }
    void BuildEndGroups() override {
        for (int end : {1, 2})
            MakeEndGroup(end, 80, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                         QRect(5, 20, 100, 22), QPoint(150, 20));
    }
    void ShowEndKind(int end, int item) override { KindsShown.emplace_back(end, item); }
    void MakeDialogs() override {
        ParametersForm = std::make_unique<fields1d::TParametersForm>(
            std::vector<fields1d::TParametersForm::TRow>{
                {"L", &TGeneralValues::Dlina}, {"Lambda", &TGeneralValues::Lambda}, {"T0", &TGeneralValues::T0}},
            300, 150);
    }
    void ReadEndKind(int end, fields1d::TEndValues& e) override {
        e.Kind = (end == 1 ? ComboBox1 : ComboBox2)->currentIndex() == 2 ? 4 : 1;
    }
    fields1d::TParametersForm* Parameters() override { return ParametersForm.get(); }
};

using fields1dtest::StartUp;

TEST(FrameWindowTest, VariantDataAndToolsTakePartInStartUp) {
    TTestForm f;
    StartUp(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Test frame"));
    // The history dialog's period is the variant's.
    EXPECT_EQ(f.HistoryForm->Edit1->text(), "700");
    EXPECT_EQ(f.DistributionForm->windowTitle(), QStringLiteral("Test disturbance"));
    // The profile button stands between the interval button and the period.
    QWidget *interval = f.Tool("ToolButton3"), *extra = f.Tool("ToolButton14"), *period = f.Tool("ToolButton4");
    ASSERT_TRUE(interval && extra && period);
    EXPECT_LT(interval->x(), extra->x());
    EXPECT_LT(extra->x(), period->x());
    EXPECT_EQ(period->toolTip(), QStringLiteral("Test period"));
    qobject_cast<QAbstractButton*>(extra)->click();
    EXPECT_EQ(f.ExtraClicks, 1);
    // The end groups are the frame's, at the foot of the window.
    EXPECT_EQ(f.GroupBox2->x(), 342);
    EXPECT_EQ(f.GroupBox2->y() + f.GroupBox2->height(), f.height() - 2);
}

TEST(FrameWindowTest, EndGroupsReachTheVariant) {
    testsupport::MessageCapture messages;
    TTestForm f;
    StartUp(f);
    f.ComboBox2->setCurrentIndex(2);
    ASSERT_FALSE(f.KindsShown.empty());
    EXPECT_EQ(f.KindsShown.back(), std::make_pair(2, 2));
    // "Периодичность" opens that end's law dialog.
    QDialog* shown = nullptr;
    f.ExecDialog = [&](QDialog* d) {
        shown = d;
        return 0;
    };
    f.Button2->click();
    EXPECT_EQ(shown, f.FormGU2.get());
    // Each end's dialog is named by its end, for the eye and for a screen reader.
    for (const auto& [dialog, title] :
         {std::pair{f.FormGU1.get(), "Левая граница"}, {f.FormGU2.get(), "Правая граница"}}) {
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(title));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(dialog);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(title));
    }
    // The boundary: kinds from the variant, laws and history from the frame.
    f.FormGU1->CheckBox1->setChecked(true);
    f.FormGU1->Edit1->setText("2");
    f.FormGU1->Edit2->setText("0");
    f.FormGU1->Edit3->setText("1");
    const fields1d::TBoundaryValues v = f.ReadBoundary();
    EXPECT_EQ(v.Left.Kind, 1);
    EXPECT_EQ(v.Right.Kind, 4);
    EXPECT_TRUE(v.Left.Periodic);
    EXPECT_EQ(v.Left.Period, 2);
    EXPECT_FALSE(v.Right.Periodic);
    EXPECT_EQ(v.History.Period, 700);
    // A bad law stops Start with the conversion error; the clock stays.
    f.FormGU1->Edit1->setText("x");
    f.StartCalculation();
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(f.M.Time, 0);
}

TEST(FrameWindowTest, ParameterRowsFollowTheVariant) {
    testsupport::MessageCapture messages;
    TTestForm f;
    StartUp(f);
    f.ExecDialog = [](QDialog*) { return 0; };
    f.ShowParameters();
    auto& p = *f.ParametersForm;
    ASSERT_EQ(p.RowEdits.size(), 3u);
    EXPECT_EQ(p.RowEdits[2]->objectName(), "Edit3");
    EXPECT_EQ(p.RowEdits[2]->text(), "0");
    // The algorithm group and the buttons stand below the rows.
    EXPECT_GT(p.GroupBox1->y(), p.RowEdits[2]->y() + p.RowEdits[2]->height());
    EXPECT_GT(p.Button2->y(), p.GroupBox1->y() + p.GroupBox1->height());
    EXPECT_LE(p.Button2->y() + p.Button2->height(), p.height());
    p.Edit1->setText("2");
    EXPECT_TRUE(p.Button2Click());
    EXPECT_EQ(f.M.Dlina, 2);
    p.RowEdits[2]->setText("x");
    EXPECT_FALSE(p.Button2Click());
    EXPECT_EQ(messages.Count(), 1u);
}

// The history dialog closes only on settings it takes: a refused field gets
// one message naming it and the dialog stays with what was typed; closed
// otherwise, it shows the settings last taken again.
TEST(FrameWindowTest, HistoryDialogStaysOpenOnARefusedField) {
    const struct {
        const char* period;
        const char* moments;
        const char* field;  // the caption named, or null: taken
        const char* reason;
    } cases[] = {
        {"0", "300", "Периодичность сохранения", fields1d::texts::BadHistoryPeriod},
        {"10", "0", "Максимальное количество сохранений", fields1d::texts::BadHistoryMoments},
        {"10", "100000000", "Максимальное количество сохранений", "Количество сохранений должно быть не больше"},
        {"10", "300", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.period) + " " + c.moments);
        testsupport::MessageCapture messages;
        TTestForm f;
        StartUp(f);
        auto& h = *f.HistoryForm;
        const QString period = h.Edit1->text();
        int accepted = 0;
        QObject::connect(&h, &QDialog::accepted, [&accepted] { ++accepted; });
        h.CheckBox1->setChecked(true);
        h.Edit1->setText(c.period);
        h.Edit2->setText(c.moments);
        h.Button1Click();
        if (!c.field) {
            EXPECT_EQ(messages.Count(), 0u) << messages.Last();
            EXPECT_EQ(accepted, 1);
            h.reject();
            EXPECT_TRUE(h.CheckBox1->isChecked());
            EXPECT_EQ(h.Edit1->text(), c.period);
            continue;
        }
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_NE(messages.Last().find(std::string("«") + c.field + "»"), std::string::npos) << messages.Last();
        EXPECT_NE(messages.Last().find(c.reason), std::string::npos) << messages.Last();
        EXPECT_EQ(accepted, 0);
        EXPECT_EQ(h.Edit1->text(), c.period);
        EXPECT_EQ(h.Edit2->text(), c.moments);
        EXPECT_FALSE(f.M.SaveHistory);
        h.reject();
        EXPECT_FALSE(h.CheckBox1->isChecked());
        EXPECT_EQ(h.Edit1->text(), period);
        EXPECT_EQ(h.Edit2->text(), "300");
    }
}

}  // namespace
