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
    // The first point's flat range widened (2.5 .. 7.5), then room of a
    // quarter of 1 .. 7.5 beyond the bounds the points pushed, not below 0.
    EXPECT_EQ(w->MinValue, 0);
    EXPECT_EQ(w->MaxValue, 7.5 + 6.5 / 4);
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
    // Speed: only the first group's moving list; nothing chosen: refused,
    // and the dialog stays for a choice.
    f.SetParameters({"Земля", ""}, {"", "Солнце"});
    f.SetTypeOperation(ChoiceVelocity);
    EXPECT_TRUE(f.GroupBox2->isHidden());
    EXPECT_TRUE(f.ComboBox2->isHidden());
    EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
    f.ComboBox1->setCurrentIndex(-1);
    log.Log.clear();
    f.show();
    f.Button1->click();
    EXPECT_EQ(log.Log, "");
    EXPECT_EQ(messages.Last(), kNoPlanetsChosen);
    EXPECT_TRUE(f.isVisible());
    f.ComboBox1->setCurrentIndex(1);
    f.Button1->click();
    EXPECT_EQ(log.Log, "V2");
    EXPECT_FALSE(f.isVisible());
    f.SetTypeOperation(ChoiceDelete);
    EXPECT_FALSE(f.ComboBox2->isHidden());
    f.ComboBox2->setCurrentIndex(1);
    f.ComboBox2Change();
    f.Button1->click();
    EXPECT_EQ(log.Log, "D2s");
}

// The dialog opens with the bodies a graph is most often asked for: the
// first moving body and another one for a pair.
TEST(ChoicePlanetFormTest, OpensWithBodiesChosen) {
    const struct {
        int type, moving, stationary;
        const char* log;  // what "Ok" does at once; empty: refused
    } cases[] = {
        {ChoiceForce, 2, 1, "F1m2m"}, {ChoiceForce, 1, 2, "F1m1s"}, {ChoiceForce, 1, 0, ""},
        {ChoiceForce, 0, 2, ""},      {ChoiceVelocity, 3, 1, "V1"}, {ChoiceVelocity, 0, 2, ""},
        {ChoiceEnergy, 1, 0, "E1"},   {ChoiceDelete, 0, 2, "D1s"},  {ChoiceDelete, 2, 2, "D1m"},
        {ChoiceRadius, 3, 0, "R"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.moving) + " " + std::to_string(c.stationary));
        testsupport::MessageCapture messages;
        TChoiceLog log;
        TChoicePlanetForm f(log);
        f.SetParameters(std::vector<std::string>(static_cast<std::size_t>(c.moving)),
                        std::vector<std::string>(static_cast<std::size_t>(c.stationary)));
        f.SetTypeOperation(c.type);
        f.Button1->click();
        EXPECT_EQ(log.Log, c.log);
        EXPECT_EQ(messages.Count(), *c.log ? 0u : 1u);
    }
}

}  // namespace
}  // namespace gravitation
