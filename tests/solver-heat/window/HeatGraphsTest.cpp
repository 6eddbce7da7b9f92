// The heat window's line and surface graphs offscreen: temperature and heat
// flux of a plane body with a uniform gradient, checked against Fourier's
// law, with the heat captions and surface colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <fstream>

#include "solver-heat/window/HeatGraphs.h"
#include "solver-heat/window/Unit1.h"
#include "solver/graphs/Grafic2dForm.h"
#include "solver/graphs/Grafic3dForm.h"
#include "solver/region/RegionManager.h"
#include "solver/window/Unit1Graphs.h"
#include "tests/solver-heat/region/HeatTestSupport.h"
#include "tests/solver/window/WindowFixture.h"

namespace {

using solver::TGrafic2dForm;
using solver::TGrafic3dForm;

// Body cells 2..7 x 2..5 inside an insulated shell; T = 300 + 10 i K with
// 1 cm cells and lambda 50 W/(m K): q = (-50000, 0) W/m^2 in rows 2..4.
// Row 5 holds the other cell kinds.
constexpr Extended kLambda = 50;
constexpr Extended kGradient = 10 / 0.01;  // K/m
constexpr Extended kPrescribedFlux = 1234;
constexpr Extended kAmbient = 290;

Extended BodyT(int i) { return 300 + 10 * i; }

class HeatGraphsTest : public solver::testing::SolverWindowTest {
protected:
    void SetUp() override {
        SolverWindowTest::SetUp();
        auto owned = std::make_unique<solver_heat::TForm1>();
        heat = owned.get();
        form = std::move(owned);
        heat->Initialise();
        heat->resize(900, 700);
        heat->show();
        Settle();
        host = std::make_unique<solver::TForm1GraphHost>(*form);
        graphs = std::make_unique<solver::TGraphWindows>(*host, form->MakeGraphSource());
        solver::TSolverForms f = form->Forms;
        f.GraphWindows = graphs.get();
        form->SetForms(f);
        graphs->BindStartWindows();
    }
    void TearDown() override {
        graphs.reset();
        host.reset();
        SolverWindowTest::TearDown();
    }
    void LoadGradientBody() {
        heattest::HeatRegionLayout s = heattest::ShelledBody(6, 4, 1);
        const auto shell = s.type;
        s.type = [shell](int i, int j, int k) {
            if (j == 5 && i == 3) return 4;  // heat flow
            if (j == 5 && i == 5) return 5;  // fixed temperature
            if (j == 5 && i == 6) return 6;  // heat exchange with the surroundings
            return shell(i, j, k);
        };
        s.value = [](int i, int j, int) {
            if (j == 5 && i == 3) return kPrescribedFlux;
            if (j == 5 && i == 6) return kAmbient;
            return BodyT(i);
        };
        s.lambda = kLambda;
        const auto path = Folder() / "gradient.tpd";
        std::ofstream(path, std::ios::binary) << heattest::HeatRegionText(s);
        form->Load(path.string());
        Settle();
        ASSERT_TRUE(form->GraphSection());
    }
    solver::TGraphSection& G() { return *form->GraphSection(); }
    QPoint Pixel(int column, int row) {
        const int C = std::max(1, G().Coeffitiont);
        return {(column - G().DrawX - 1) * C + C / 2, (G().NumY - row - G().DrawY) * C + C / 2};
    }
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget* w = form->PaintBox1;
        QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    void Drag(QPoint from, QPoint to) {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void Tool(int button) {
        ASSERT_TRUE(form->ToolButton(button)->isEnabled()) << button;
        form->ToolButton(button)->click();
    }
    // A line graph of row `row` from column 2 to 7 of the quantity `code`.
    TGrafic2dForm* RowGraph(int row, int code) {
        Tool(23);
        Drag(Pixel(2, row), Pixel(7, row));
        const int n = graphs->Lines.FormNumbers();
        graphs->Lines.ChangeParameterForm(n, code);
        return graphs->LineWindow(n);
    }

    solver_heat::TForm1* heat = nullptr;
    std::unique_ptr<solver::TForm1GraphHost> host;
    std::unique_ptr<solver::TGraphWindows> graphs;
};

TEST_F(HeatGraphsTest, LineGraphsFollowFouriersLawAlongTheGradient) {
    LoadGradientBody();
    form->Label(2)->OnClick();
    const Extended q = kLambda * kGradient;
    struct Case {
        int code;
        const char* name;
        Extended value;  // at every conduction cell of row 3
    };
    const Case cases[] = {
        {1, "Модуль теплового потока", q},
        {6, "Модуль теплового потока", q},
        {3, "Давление", 0},
        {4, "Плотность", 0},
        {101, "Проекция теплового потока на плоскость XY", q},
        {102, "Проекция теплового потока на плоскость XZ", q},
        {103, "Проекция теплового потока на плоскость YZ", 0},
        {104, "Проекция теплового потока на ось X", -q},
        {105, "Проекция теплового потока на ось Y", 0},
        {106, "Проекция теплового потока на ось Z", 0},
        {107, "Модуль проекции теплового потока на ось X", q},
        {108, "Модуль проекции теплового потока на ось Y", 0},
        {109, "Модуль проекции теплового потока на ось Z", 0},
    };
    for (const Case& c : cases) {
        TGrafic2dForm* w = RowGraph(3, c.code);
        ASSERT_TRUE(w) << c.code;
        EXPECT_EQ(w->CaptionText(), std::string(c.name) + " Z=1") << c.code;
        ASSERT_EQ(w->Chart.NumCells, 6);
        for (int n = 1; n <= 6; ++n) {
            const solver::ScalarCell& s = w->Chart.ScalarPole[static_cast<std::size_t>(n)];
            EXPECT_TRUE(s.ExistCell) << c.code << " " << n;
            EXPECT_NEAR(s.Value, c.value, 1e-6 * q) << c.code << " " << n;
        }
        w->close();
    }
    // Temperature is the cell's own, in kelvin.
    TGrafic2dForm* t = RowGraph(3, 2);
    EXPECT_EQ(t->CaptionText(), "Температура Z=1");
    for (int n = 1; n <= 6; ++n)
        EXPECT_NEAR(t->Chart.ScalarPole[static_cast<std::size_t>(n)].Value, BodyT(n + 1), 1e-9);
}

TEST_F(HeatGraphsTest, LineGraphOverTheOtherCellKinds) {
    LoadGradientBody();
    form->Label(2)->OnClick();
    TGrafic2dForm* t = RowGraph(5, 2);
    ASSERT_TRUE(t);
    // Columns 2..7: body, heat flow (its prescribed flux), body, fixed
    // temperature (missing), heat exchange (its ambient temperature), body.
    const struct {
        bool exists;
        Extended value;
    } expected[] = {{true, BodyT(2)}, {true, kPrescribedFlux}, {true, BodyT(4)},
                    {false, 0},       {true, kAmbient},        {true, BodyT(7)}};
    for (int n = 1; n <= 6; ++n) {
        const solver::ScalarCell& s = t->Chart.ScalarPole[static_cast<std::size_t>(n)];
        EXPECT_EQ(s.ExistCell, expected[n - 1].exists) << n;
        if (s.ExistCell) {
            EXPECT_NEAR(s.Value, expected[n - 1].value, 1e-9) << n;
        }
    }
    // Only conduction cells carry a flux.
    TGrafic2dForm* f = RowGraph(5, 104);
    EXPECT_NEAR(f->Chart.ScalarPole[2].Value, 0, 1e-12);
    EXPECT_NEAR(f->Chart.ScalarPole[5].Value, 0, 1e-12);
}

TEST_F(HeatGraphsTest, SurfaceGraphsAreColouredByTheQuantityTheyOpenedWith) {
    LoadGradientBody();
    form->Label(2)->OnClick();
    Tool(24);
    Drag(Pixel(2, 2), Pixel(7, 4));
    TGrafic3dForm* temperature = graphs->SurfaceWindow(1);
    ASSERT_TRUE(temperature);
    EXPECT_EQ(temperature->CaptionText(), "Температура Z=1");
    EXPECT_EQ(temperature->DrawColor, solver_heat::kHeatTemperatureSurfaceColor);
    // A plane of temperature rising along X.
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 3; ++b) EXPECT_NEAR(temperature->Surface.Sample(a, b).Value, BodyT(a + 1), 1e-9);
    EXPECT_DOUBLE_EQ(temperature->Surface.MinValue, BodyT(2));
    EXPECT_DOUBLE_EQ(temperature->Surface.MaxValue, BodyT(7));
    // Another quantity in the same window keeps its colour.
    graphs->Surfaces.ChangeParameterForm(1, 1);
    EXPECT_EQ(temperature->CaptionText(), "Модуль теплового потока Z=1");
    EXPECT_EQ(temperature->DrawColor, solver_heat::kHeatTemperatureSurfaceColor);
    EXPECT_NEAR(temperature->Surface.Sample(3, 2).Value, kLambda * kGradient, 1e-6 * kLambda * kGradient);

    form->Label(6)->OnClick();
    Drag(Pixel(2, 2), Pixel(7, 4));
    TGrafic3dForm* flux = graphs->SurfaceWindow(2);
    ASSERT_TRUE(flux);
    EXPECT_EQ(flux->CaptionText(), "Модуль теплового потока Z=1");
    EXPECT_EQ(flux->DrawColor, solver_heat::kHeatFluxSurfaceColor);
    graphs->Surfaces.ChangeParameterForm(2, 2);
    EXPECT_EQ(flux->DrawColor, solver_heat::kHeatFluxSurfaceColor);
}

TEST_F(HeatGraphsTest, AFlatSurfaceGetsTheGasWindowsRange) {
    heattest::HeatRegionLayout s = heattest::ShelledBody(4, 4, 1);
    s.value = [](int, int, int) { return Extended(300); };
    const auto path = Folder() / "flat.tpd";
    std::ofstream(path, std::ios::binary) << heattest::HeatRegionText(s);
    form->Load(path.string());
    Settle();
    ASSERT_TRUE(form->GraphSection());
    form->Label(2)->OnClick();
    Tool(24);
    Drag(Pixel(2, 2), Pixel(5, 5));
    TGrafic3dForm* w = graphs->SurfaceWindow(1);
    ASSERT_TRUE(w);
    EXPECT_DOUBLE_EQ(w->Surface.MinValue, 0);
    EXPECT_DOUBLE_EQ(w->Surface.MaxValue, 300);
}

TEST_F(HeatGraphsTest, PinnedGraphsFollowTheSectionAndThePicturesQuantity) {
    // A volume body with T = 300 + i + k: q = -lambda (1, 0, 1) / dx.
    heattest::HeatRegionLayout s = heattest::ShelledBody(4, 4, 8);
    s.value = [](int i, int, int k) { return Extended(300 + i + k); };
    s.lambda = kLambda;
    const auto path = Folder() / "volume.tpd";
    std::ofstream(path, std::ios::binary) << heattest::HeatRegionText(s);
    form->Load(path.string());
    Settle();
    ASSERT_TRUE(form->GraphSection());
    form->Button3->click();  // across Z
    form->Edit3->setText("5");
    form->DrawPicture(true);
    ASSERT_EQ(G().Section, 10);
    ASSERT_EQ(G().SectionNum, 5);
    form->Label(2)->OnClick();
    Tool(24);
    Drag(Pixel(2, 2), Pixel(5, 5));
    Tool(23);
    Drag(Pixel(2, 3), Pixel(5, 3));
    TGrafic3dForm* surface = graphs->SurfaceWindow(1);
    TGrafic2dForm* line = graphs->LineWindow(1);
    ASSERT_TRUE(surface && line);
    graphs->Surfaces.TogglePin(1, solver::TGraficPin::CurrentSection);
    graphs->Surfaces.ChangeParameterForm(1, 1);
    graphs->Lines.TogglePin(1, solver::TGraficPin::CurrentSection);
    graphs->Lines.TogglePin(1, solver::TGraficPin::Parameter);

    form->Edit3->setText("6");
    form->DrawPicture(true);
    form->RefreshFixCurrentSection();
    EXPECT_EQ(surface->CaptionText(), "Модуль теплового потока Z=6");
    const Extended q = std::sqrt(2.0) * kLambda / 0.01;
    EXPECT_NEAR(surface->Surface.Sample(2, 2).Value, q, 1e-6 * q);
    EXPECT_EQ(line->CaptionText(), "Температура Z=6");
    EXPECT_NEAR(line->Chart.ScalarPole[1].Value, 300 + 2 + 6, 1e-9);
    // The picture's quantity: the pinned line takes the flux modulus.
    form->Label(6)->OnClick();
    EXPECT_EQ(line->CaptionText(), "Модуль теплового потока Z=6");
    EXPECT_NEAR(line->Chart.ScalarPole[2].Value, q, 1e-6 * q);
}

TEST_F(HeatGraphsTest, ALiveSurfaceFollowsTheRunAndKeepsTheHeatOfAnInsulatedBody) {
    heattest::HeatRegionLayout s = heattest::ShelledBody(6, 4, 1);
    s.value = [](int i, int, int) { return BodyT(i); };
    s.lambda = kLambda;
    const auto path = Folder() / "insulated.tpd";
    std::ofstream(path, std::ios::binary) << heattest::HeatRegionText(s);
    form->Load(path.string());
    Settle();
    ASSERT_TRUE(form->GraphSection());
    form->Label(2)->OnClick();
    Tool(24);
    Drag(Pixel(2, 2), Pixel(7, 5));
    TGrafic3dForm* w = graphs->SurfaceWindow(1);
    ASSERT_TRUE(w);
    const auto sum = [w] {
        Extended total = 0;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 4; ++b) total += w->Surface.Sample(a, b).Value;
        return total;
    };
    const Extended before = sum();
    EXPECT_NEAR(before, 4 * (BodyT(2) + BodyT(3) + BodyT(4) + BodyT(5) + BodyT(6) + BodyT(7)), 1e-9);
    form->SetCalculationParameters(true, form->GetNumberStep() + 40, -1);
    form->SetDrawPeriodParameters(true, 10);
    form->StartCalculation();
    // The profile flattens: the ends move towards each other.
    EXPECT_GT(w->Surface.Sample(1, 1).Value, BodyT(2) + 0.1);
    EXPECT_LT(w->Surface.Sample(6, 1).Value, BodyT(7) - 0.1);
    EXPECT_NEAR(w->Surface.Sample(3, 2).Value, solver::RegionGetE(0, 4, 3, 1), 1e-9);
    // No heat leaves through the insulated shell.
    EXPECT_NEAR(sum(), before, 1e-9 * before);
}

TEST(HeatQuantityTable, NamesAndValuesOfUnknownCodes) {
    for (int code : {0, 5, 7, 100, 110, -1}) {
        EXPECT_EQ(solver_heat::HeatQuantityName(code), "") << code;
        EXPECT_EQ(solver_heat::HeatQuantity(code, 300, 3, 4, 12), 0) << code;
    }
    // A 3-4-12 flux: each projection is its own right triangle.
    EXPECT_DOUBLE_EQ(solver_heat::HeatQuantity(1, 300, 3, 4, 12), 13);
    EXPECT_DOUBLE_EQ(solver_heat::HeatQuantity(101, 300, 3, 4, 12), 5);
    EXPECT_DOUBLE_EQ(solver_heat::HeatQuantity(102, 300, 3, 4, 12), std::sqrt(153.0));
    EXPECT_DOUBLE_EQ(solver_heat::HeatQuantity(103, 300, 3, 4, 12), std::sqrt(160.0));
    EXPECT_DOUBLE_EQ(solver_heat::HeatQuantity(108, 300, 3, -4, 12), 4);
}

}  // namespace
