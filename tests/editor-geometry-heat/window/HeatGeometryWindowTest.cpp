// The heat geometry editor's window offscreen: the start page, captions
// and languages, its examples, the cell types after a load, the thermal
// constants dialog, the calculation file and the help list.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QToolButton>

#include "editor-geometry-heat/window/HeatGeometryWindowRules.h"
#include "platform/HelpList.h"
#include "platform/qt/FileDialog.h"
#include "tests/editor-geometry-heat/window/HeatGeometryWindowFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowTexts.h"

namespace {

namespace fs = std::filesystem;
using editor_geometry_heat::testing::HeatGeometryWindowTest;
using namespace editor_geometry_heat;

std::string Text(const QString& s) { return s.toStdString(); }

std::vector<std::string> Items(const QComboBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.count(); ++i) items.push_back(Text(box.itemText(i)));
    return items;
}

TEST_F(HeatGeometryWindowTest, StartsOnItsWelcomePageWithTheHeatCaptionsAndNoTextGeometry) {
    WriteParameter("base.txt", "5423789\r\n");
    OpenHeat();
    EXPECT_EQ(Text(form->windowTitle()), kHeatGeometryCaption);
    const QColor page(0, 30, 45);
    for (int n : {6, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}) {
        ASSERT_NE(form->Label(n), nullptr) << n;
        EXPECT_TRUE(form->Label(n)->isVisible()) << n;
        EXPECT_EQ(form->Label(n)->palette().color(QPalette::Window), page) << n;
    }
    for (int n = 28; n <= 34; ++n) EXPECT_EQ(form->Label(n), nullptr) << n;
    for (const THeatGeometryExample& e : HeatGeometryExamples())
        EXPECT_EQ(Text(form->Label(e.Label)->text()), e.Caption);
    EXPECT_EQ(Items(*form->ComboBox1), (std::vector<std::string>{"Solid body", "Adiabatic", "Temperature", "Heat flow",
                                                                 "Temp Alfa", "Fix", "Unfix", "Mark", "Unmark"}));
    for (const char* hidden : {"Loadgeometryfromtext1", "Savemarkedcellstotext1", "N78", "N79", "N80", "N81"})
        EXPECT_FALSE(form->MenuItem(hidden)->isVisible()) << hidden;
    for (const char* gone : {"N68", "N87", "N93", "N101"}) EXPECT_EQ(form->MenuItem(gone), nullptr) << gone;
    EXPECT_EQ(Text(form->MenuItem("N73")->text()), "Интересные примеры моделирования");
    EXPECT_EQ(form->MenuItem("N73")->menu(), nullptr);
    EXPECT_EQ(form->MenuItem("N74")->menu(), nullptr);
    EXPECT_EQ(Text(form->Label(1)->text()), "Вектора тепл. потока");
    EXPECT_EQ(form->SaveDialog2->Filter(), "Расчетные файлы *.tpd|*.tpd");
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

}  // namespace
