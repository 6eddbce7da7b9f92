/*
 * Checks how the chain's plot tables obtain, title, feed and empty their windows, with in-memory
 * fakes instead of real ones. A fake factory hands out fake plots and keeps a raw pointer to each,
 * so a test asks for a plot through the tables and then reads what its window was told. The model
 * is set by hand, which makes the expected points plain arithmetic. Start windows are created
 * before any entry is added, since their reuse by later entries is part of what is checked.
 */
#include <gtest/gtest.h>

#include <map>

#include "mechanics/oscivel-chain/model/ChainPlots.h"

namespace {

using namespace chain;

struct TFakePlot : IChainPlot {
    TPlotClass Kind;
    // Zero-based place in the order of creation: the three start windows get 0 to 2, so the first
    // window made on demand has 3.
    int Serial;
    std::string Caption;
    platform::TColor Color = 0;
    int NumberForm = 0, NumberGrafics = 1;
    std::pair<Extended, Extended> Range{0, 0}, RangeX{0, 0};
    // Keyed by curve number. Looking up a curve that got no points inserts an empty list, so
    // reading an unfed window is valid.
    std::map<int, std::vector<std::pair<Extended, Extended>>> Points;
    int Draws = 0;
    bool Shown = false;
    TFakePlot(TPlotClass k, int serial) : Kind(k), Serial(serial) {}
    void SetCaption(const std::string& c) override { Caption = c; }
    void SetGraficColor(platform::TColor c) override { Color = c; }
    void SetNumberForm(int n) override { NumberForm = n; }
    void SetMinMaxValue(Extended a, Extended b) override { Range = {a, b}; }
    void SetMinMaxValueX(Extended a, Extended b) override { RangeX = {a, b}; }
    void SetNumberGrafics(int n) override { NumberGrafics = n; }
    void AddGraficPoint(Extended x, Extended y, int n) override { Points[n].push_back({x, y}); }
    void DrawPicture() override { ++Draws; }
    void DisposeGraficData() override { Points.clear(); }
    bool Visible() const override { return Shown; }
    void Show() override { Shown = true; }
};

struct TFakeFactory : IChainPlotFactory {
    std::vector<TFakePlot*> Made;
    std::unique_ptr<IChainPlot> Create(TPlotClass k) override {
        auto p = std::make_unique<TFakePlot>(k, static_cast<int>(Made.size()));
        // Ownership leaves with the returned pointer; this raw copy is valid while the tables keep
        // the window.
        Made.push_back(p.get());
        return p;
    }
};

struct Fixture {
    // Declared before the tables, which are built from it, and so destroyed after them.
    TFakeFactory factory;
    TChainPlots plots{factory};
    TChainModel m;
    Fixture() {
        m.SetInitialConditions(5, 0.1, 10, 0.2);
        plots.CreateStartWindows();
    }
    // The downcast holds because the factory above makes no other kind of plot.
    TFakePlot* Of(IChainPlot* p) { return static_cast<TFakePlot*>(p); }
};

TEST(ChainPlots, StartWindowsServeTheFirstEntryOfTheirClass) {
    Fixture f;
    ASSERT_EQ(f.factory.Made.size(), 3u);
    EXPECT_FALSE(f.factory.Made[0]->Shown);
    // The start-up one-curve window goes to whichever table asks first.
    f.plots.AddGroupGraficForm(1, 3, PlotKinetic);
    // The kinetic group has already taken start window 0, so this entry needs a new one, serial 3.
    f.plots.AddSimpleGraficForm(2, PlotSmesh);
    EXPECT_EQ(f.plots.GroupGraficFormArray[0].Form, f.factory.Made[0]);
    EXPECT_EQ(f.Of(f.plots.SimpleGraficFormArray[0].Form)->Serial, 3);
    f.plots.AddPhaseGraficForm(2);
    EXPECT_EQ(f.plots.PhaseGraficFormArray[0].Form, f.factory.Made[1]);
    f.plots.AddGroupThreeGraficForm(1, 5);
    EXPECT_EQ(f.plots.GroupThreeGraficFormArray[0].Form, f.factory.Made[2]);
    f.plots.AddGroupThreeGraficForm(2, 4);
    EXPECT_EQ(f.Of(f.plots.GroupThreeGraficFormArray[1].Form)->NumberForm, 2);
    // Three start windows plus two made on demand: the second one-curve entry and the second
    // three-curve entry.
    EXPECT_EQ(f.factory.Made.size(), 5u);
}

TEST(ChainPlots, CaptionsColoursAndStartingRanges) {
    Fixture f;
    struct Case {
        int kind;
        const char* caption;
        platform::TColor color;
        Extended low, high;
    };
    // Displacement, speed and force may have either sign, so their ranges start symmetric about
    // zero; the energies start from zero.
    const Case cases[] = {
        {PlotSmesh, "Смещение грузика 4", 0x0000FF, -0.01, 0.01},
        {PlotVel, "Скорость грузика 4", 0x008000, -0.01, 0.01},
        {PlotLinkForce, "Сила пружинки 4", 0xFF0000, -0.01, 0.01},
        {PlotKinetic, "Кинетическая энергия грузика 4", 0xA2AC22, 0, 0.00001},
        {PlotLinkEnergy, "Потенциальная энергия пружинки 4", 0x000094, 0, 0.00001},
    };
    for (const Case& c : cases) {
        f.plots.AddSimpleGraficForm(4, c.kind);
        TFakePlot* p = f.Of(f.plots.SimpleGraficFormArray.back().Form);
        EXPECT_EQ(p->Caption, c.caption);
        EXPECT_EQ(p->Color, c.color) << c.caption;
        EXPECT_EQ(p->Range, std::make_pair(c.low, c.high)) << c.caption;
        // The entry just added is the last, so its window number equals the table's count: 1 for
        // the first case, 5 for the last.
        EXPECT_EQ(p->NumberForm, f.plots.NumberSimpleGraficForm());
        EXPECT_TRUE(p->Shown);
    }
    f.plots.AddGroupGraficForm(2, 7, PlotLinkEnergy);
    EXPECT_EQ(f.Of(f.plots.GroupGraficFormArray[0].Form)->Caption, "Потенциальная энергия пружинок с 2 по 7");
    f.plots.AddGroupThreeGraficForm(1, 3);
    TFakePlot* three = f.Of(f.plots.GroupThreeGraficFormArray[0].Form);
    EXPECT_EQ(three->Caption, "Общая энергия элементов с 1 по 3");
    EXPECT_EQ(three->NumberGrafics, 3);
    f.plots.AddPhaseGraficForm(3);
    TFakePlot* phase = f.Of(f.plots.PhaseGraficFormArray[0].Form);
    EXPECT_EQ(phase->Caption, "Фазовый портрет грузика 3");
    EXPECT_EQ(phase->RangeX, std::make_pair(-0.01, 0.01));
}

TEST(ChainPlots, FeedingVisibleWindowsOfExistingElements) {
    Fixture f;
    // Index 0 is not an element: element 2 stands at 0.01 and element 3 at 0.03, so link 2 is
    // stretched by 0.02.
    f.m.SmeshArray = {0, 0, 0.01, 0.03, 0, 0};
    f.m.VelArray = {0, 1, 2, 0, 0, 0};
    f.m.Time = 0.5;
    f.plots.AddSimpleGraficForm(3, PlotSmesh);
    f.plots.AddSimpleGraficForm(2, PlotLinkForce);  // links 2: elements 2 and 3
    f.plots.AddSimpleGraficForm(3, PlotVel);
    f.plots.AddPhaseGraficForm(2);
    f.plots.AddGroupThreeGraficForm(1, 2);
    // The entry stays in its table although its window is hidden; the feeding must pass over it.
    f.Of(f.plots.SimpleGraficFormArray[2].Form)->Shown = false;  // closed
    f.plots.DrawGrafics(f.m);
    auto pts = [&](IChainPlot* p, int n = 1) { return f.Of(p)->Points[n]; };
    EXPECT_EQ(pts(f.plots.SimpleGraficFormArray[0].Form), (std::vector<std::pair<Extended, Extended>>{{0.5, 0.03}}));
    EXPECT_DOUBLE_EQ(pts(f.plots.SimpleGraficFormArray[1].Form)[0].second, 10 * 0.02);
    EXPECT_TRUE(pts(f.plots.SimpleGraficFormArray[2].Form).empty());
    EXPECT_EQ(pts(f.plots.PhaseGraficFormArray[0].Form), (std::vector<std::pair<Extended, Extended>>{{0.01, 2}}));
    IChainPlot* three = f.plots.GroupThreeGraficFormArray[0].Form;
    // Inner links 1 and 2 (the second joins element 3).
    const Extended kinetic = 0.5 * 0.2 * (1 + 4), links = 0.5 * 10 * (0.01 * 0.01 + 0.02 * 0.02);
    // Curve 1 is kinetic energy, 0.5; curve 2 link energy, 0.0025; curve 3 their sum, 0.5025.
    EXPECT_DOUBLE_EQ(pts(three, 1)[0].second, kinetic);
    EXPECT_DOUBLE_EQ(pts(three, 2)[0].second, links);
    EXPECT_DOUBLE_EQ(pts(three, 3)[0].second, kinetic + links);
    // A smaller chain: entries beyond it get no points; reset empties all.
    f.m.SetInitialConditions(2, 0.1, 10, 0.2);
    f.plots.DrawGrafics(f.m);
    EXPECT_EQ(pts(f.plots.SimpleGraficFormArray[0].Form).size(), 1u);
    EXPECT_EQ(pts(f.plots.SimpleGraficFormArray[1].Form).size(), 1u);  // link 2 of 1
    // Elements 1 and 2 still exist, so this window gets a second point while the two entries above
    // stay at one.
    EXPECT_EQ(pts(three, 1).size(), 2u);
    f.plots.DisposeAllGraficData();
    // Goes through the factory's list, so the hidden window and the unused start windows are
    // covered too.
    for (TFakePlot* p : f.factory.Made) EXPECT_TRUE(p->Points.empty());
}

}  // namespace
