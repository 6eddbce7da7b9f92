// The Qt graph windows under the graph tables: set-up, closing that frees
// the slot for the next graph, and the body-choice dialog's lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <memory>

#include "gravitation/graphwindows/GraficWindows.h"
#include "tests/support/TestSupport.h"

namespace gravitation {
namespace {

class TQtHost : public IGraficHost {
public:
    std::vector<std::unique_ptr<QWidget>> windows;
    IPointGraficWindow* CreatePointGrafic() override {
        auto* w = new TPointGraficWindow;
        windows.emplace_back(w);
        return w;
    }
    IEnergyGraficWindow* CreateEnergyGrafic() override {
        auto* w = new TEnergyGraficWindow;
        windows.emplace_back(w);
        return w;
    }
    std::string MovePlanetName(int) const override { return ""; }
    std::string StatPlanetName(int) const override { return ""; }
    void GraphRequestsChanged(const TGraphRequests&) override {}
};

TEST(GraficWindowsTest, ClosingAWindowFreesItsSlot) {
    TQtHost host;
    TGraficManager graphs(host);
    int step = 10;
    graphs.NumberInputGraficStep = &step;
    graphs.AddVelocitiesPlanetsGrafic(1);
    auto* w = dynamic_cast<TPointGraficWindow*>(graphs.VelocitiesGraficArray[1].GraficForm);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Скорость: Подвижное 1"));
    EXPECT_EQ(w->FonColor, 0xBEFFC8u);
    graphs.SetVelocitiesValueToGrafic(1, 0, 3, 4, 0);
    graphs.SetVelocitiesValueToGrafic(1, 1, 0, 0, 1);
    EXPECT_EQ(w->NumberPoints(), 2);
    EXPECT_EQ(w->MinValue, 1);
    EXPECT_EQ(w->MaxValue, 7.5);  // the first point's flat range widened
    w->close();
    EXPECT_FALSE(graphs.VelocitiesGraficArray[1].Active);
    EXPECT_EQ(w->NumberPoints(), 0);
    graphs.SetVelocitiesValueToGrafic(1, 2, 0, 0, 1);
    EXPECT_EQ(w->NumberPoints(), 0);
    graphs.AddVelocitiesPlanetsGrafic(2);
    EXPECT_EQ(graphs.VelocitiesGraficArray[1].GraficForm, w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(graphs.NumberVelocitiesGrafics(), 1);
    // The energy window: three curves, its own colours.
    graphs.AddEnergyPlanetsGrafic(2);
    auto* e = dynamic_cast<TEnergyGraficWindow*>(graphs.EnergyGraficArray[1].GraficForm);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->NumberGrafics, 3);
    graphs.SetEnergiesToGrafics(0.5, [](int) { return TEnergies{2, -3, -1}; });
    EXPECT_EQ(e->NumberPoints(1) + e->NumberPoints(2) + e->NumberPoints(3), 3);
    EXPECT_EQ(e->MinValue, -3);
    // Its close box frees the energy slot, not the speed slot of that number.
    e->close();
    EXPECT_FALSE(graphs.EnergyGraficArray[1].Active);
    EXPECT_TRUE(graphs.VelocitiesGraficArray[1].Active);
}

class TChoiceLog : public IPlanetChoiceTarget {
public:
    std::string Log;
    void AddForcesPlanetsGrafic(int a, int b, bool sa, bool sb) override {
        Log = "F" + std::to_string(a) + (sa ? "s" : "m") + std::to_string(b) + (sb ? "s" : "m");
    }
    void AddRadiusPlanetsGrafic(int, int, bool, bool) override { Log = "R"; }
    void AddVelocitiesPlanetsGrafic(int n) override { Log = "V" + std::to_string(n); }
    void DeletePlanet(int n, bool stat) override { Log = "D" + std::to_string(n) + (stat ? "s" : "m"); }
    void AddEnergyPlanetsGrafic(int n) override { Log = "E" + std::to_string(n); }
};

TEST(ChoicePlanetFormTest, ListsPartsAndOk) {
    testsupport::MessageCapture messages;
    TChoiceLog log;
    TChoicePlanetForm f(log);
    f.SetParameters({"Земля", ""}, {"", "Солнце"});
    ASSERT_EQ(f.ComboBox1->count(), 2);
    EXPECT_EQ(f.ComboBox1->itemText(1), QStringLiteral("2"));
    EXPECT_EQ(f.ComboBox4->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(f.ComboBox2->itemText(1), QStringLiteral("Солнце"));
    f.SetTypeOperation(ChoiceForce);
    EXPECT_FALSE(f.GroupBox2->isHidden());
    // A body is either moving or stationary.
    f.ComboBox1->setCurrentIndex(1);
    f.ComboBox2->setCurrentIndex(0);
    f.ComboBox2Change();
    EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
    f.ComboBox3->setCurrentIndex(0);
    f.ComboBox3Change();
    f.Button1->click();
    EXPECT_EQ(log.Log, "F1s1m");
    // Speed: only the first group's moving list; nothing chosen: refused.
    f.SetParameters({"Земля", ""}, {"", "Солнце"});
    f.SetTypeOperation(ChoiceVelocity);
    EXPECT_TRUE(f.GroupBox2->isHidden());
    EXPECT_TRUE(f.ComboBox2->isHidden());
    log.Log.clear();
    f.Button1->click();
    EXPECT_EQ(log.Log, "");
    EXPECT_EQ(messages.Last(), kNoPlanetsChosen);
    f.SetTypeOperation(ChoiceDelete);
    EXPECT_FALSE(f.ComboBox2->isHidden());
    f.ComboBox2->setCurrentIndex(1);
    f.Button1->click();
    EXPECT_EQ(log.Log, "D2s");
}

}  // namespace
}  // namespace gravitation
