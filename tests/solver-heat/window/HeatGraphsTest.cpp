// The heat window's line and surface graphs offscreen: temperature and heat
// flux of a plane body with a uniform gradient, checked against Fourier's
// law, with the heat captions and surface colours.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <fstream>

#include "solver-heat/window/HeatGraphs.h"
#include "solver-heat/window/HeatProbes.h"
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
// Each column adds 10 K over a 1 cm cell, so the gradient is 1000 K/m and the flux modulus 50 *
// 1000 = 50000 W/m^2.
constexpr Extended kGradient = 10 / 0.01;  // K/m
// This value and the ambient one lie outside the body's 320..370, so a graph that shows either of
// them cannot have taken it from a neighbouring body cell.
constexpr Extended kPrescribedFlux = 1234;
constexpr Extended kAmbient = 290;

// Column 2, the first of the body, gives 320 and column 7, the last, gives 370.
Extended BodyT(int i) { return 300 + 10 * i; }

// Fixture that shows a heat window, wires graph windows to it and drives them as a user would: a
// tool button is clicked, then the left button is dragged over the picture between two cells.
// Tests write a region file into the working folder, load it and read the opened graph's samples.
// The graph windows are built on the host and the host on the form, so they must go in the reverse
// order.
class HeatGraphsTest : public solver::testing::SolverWindowTest {
protected:
    void SetUp() override {
        SolverWindowTest::SetUp();
        auto owned = std::make_unique<solver_heat::TForm1>();
        // The raw pointer is taken before the move because the form's owner changes on the next
        // line; it stays usable only while form holds the window.
        heat = owned.get();
        form = std::move(owned);
        heat->Initialise();
        heat->resize(900, 700);
        heat->show();
        Settle();
        host = std::make_unique<solver::TForm1GraphHost>(*form);
        graphs = std::make_unique<solver::TGraphWindows>(*host, form->MakeGraphSource());
        // The set of forms is copied, changed in one entry and handed back, so the entries the
        // window already had are kept.
        solver::TSolverForms f = form->Forms;
        f.GraphWindows = graphs.get();
        form->SetForms(f);
        graphs->BindStartWindows();
    }
    void TearDown() override {
        // The graph windows refer to the host and the host to the form, which the base fixture
        // still needs in its own tear-down; another order would leave one of them with a dangling
        // reference.
        graphs.reset();
        host.reset();
        SolverWindowTest::TearDown();
    }
    // Writes and loads the 6 x 4 body whose temperature depends on the column alone, with three
    // cells of row 5 turned into other kinds. Rows 2 to 4 stay plain body, which is why the flux
    // checks use them.
    void LoadGradientBody() {
        heattest::HeatRegionLayout s = heattest::ShelledBody(6, 4, 1);
        // The layout's own rule is copied before it is replaced. The new rule falls back on the
        // copy; calling s.type from inside would make it call itself without end.
        const auto shell = s.type;
        s.type = [shell](int i, int j, int k) {
            if (j == 5 && i == 3) return 4;  // heat flow
            if (j == 5 && i == 5) return 5;  // fixed temperature
            if (j == 5 && i == 6) return 6;  // heat exchange with the surroundings
            return shell(i, j, k);
        };
        // The fixed-temperature cell at column 5 gets no case of its own and so holds BodyT(5) =
        // 350, like a body cell there.
        s.value = [](int i, int j, int) {
            if (j == 5 && i == 3) return kPrescribedFlux;
            if (j == 5 && i == 6) return kAmbient;
            return BodyT(i);
        };
        s.lambda = kLambda;
        const auto path = Folder() / "gradient.tpd";
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before Load reads it.
        std::ofstream(path, std::ios::binary) << heattest::HeatRegionText(s);
        form->Load(path.string());
        Settle();
        ASSERT_TRUE(form->GraphSection());
    }
    solver::TGraphSection& G() { return *form->GraphSection(); }
    // Gives the middle of a cell's square in the picture box. Rows count upwards while pixels
    // count downwards, hence the subtraction from NumY. With C = 10, NumY = 6 and no DrawX or
    // DrawY offset, column 2, row 5 becomes (1 * 10 + 5, 1 * 10 + 5) = (15, 15), and row 2 lies
    // lower, at y = 45.
    QPoint Pixel(int column, int row) {
        // A scale below one would put all cells on the same pixel.
        const int C = std::max(1, G().Coeffitiont);
        return {(column - G().DrawX - 1) * C + C / 2, (G().NumY - row - G().DrawY) * C + C / 2};
    }
    // sendEvent delivers the event before it returns, so the effect of a press is in place when
    // the move follows.
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget* w = form->PaintBox1;
        QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    void Drag(QPoint from, QPoint to) {
        // The third argument is the button that caused the event, the fourth the buttons held
        // after it: a move has no cause but the left button is still down, and a release has a
        // cause but nothing held.
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // Returns nothing because ASSERT_TRUE can only be used in a void function. The check comes
    // first since clicking a disabled button does nothing, and the following drag would then fail
    // for a less obvious reason.
    void Tool(int button) {
        ASSERT_TRUE(form->ToolButton(button)->isEnabled()) << button;
        form->ToolButton(button)->click();
    }
    // A line graph of row `row` from column 2 to 7 of the quantity `code`.
    TGrafic2dForm* RowGraph(int row, int code) {
        Tool(23);
        // The drag takes in six cells, so sample n of the graph is column n + 1.
        Drag(Pixel(2, row), Pixel(7, row));
        // The number is asked for after the drag, so it refers to the window just opened, even
        // when earlier ones were closed.
        const int n = graphs->Lines.FormNumbers();
        graphs->Lines.ChangeParameterForm(n, code);
        return graphs->LineWindow(n);
    }

    solver_heat::TForm1* heat = nullptr;
    // Members are destroyed in reverse order, so graphs goes before the host it refers to even if
    // TearDown has not reset them.
    std::unique_ptr<solver::TForm1GraphHost> host;
    std::unique_ptr<solver::TGraphWindows> graphs;
};

// Opens one graph for each quantity code along row 3, where the flux is (-50000, 0, 0). Signed and
// modulus codes must differ only in sign: 104 gives -50000 and 107 gives 50000. Projections that
// leave out X give 0, as do the gas quantities 3 and 4, which have no meaning here.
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
        // Samples 1 and 6 are the columns next to the insulated shell; they too must show the full
        // flux, so the shell may not enter their gradient.
        for (int n = 1; n <= 6; ++n) {
            const solver::ScalarCell& s = w->Chart.ScalarPole[static_cast<std::size_t>(n)];
            EXPECT_TRUE(s.ExistCell) << c.code << " " << n;
            // The tolerance is 0.05 W/m^2, scaled by q and not by the expected value, which is 0
            // for several codes.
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

// Runs along row 5, where the other cell kinds sit between body cells, and checks what each kind
// contributes, first to the temperature and then to the X component of the flux.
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
        // A missing cell has no meaningful value, so only its absence is checked.
        if (s.ExistCell) {
            EXPECT_NEAR(s.Value, expected[n - 1].value, 1e-9) << n;
        }
    }
    // Only conduction cells carry a flux.
    TGrafic2dForm* f = RowGraph(5, 104);
    // Samples 2 and 5 are columns 3 and 6, the heat flow and heat exchange cells. Both have a
    // value in the temperature graph, but must not turn it into a flux.
    EXPECT_NEAR(f->Chart.ScalarPole[2].Value, 0, 1e-12);
    EXPECT_NEAR(f->Chart.ScalarPole[5].Value, 0, 1e-12);
}

TEST_F(HeatGraphsTest, SurfaceGraphsAreColouredByTheQuantityTheyOpenedWith) {
    LoadGradientBody();
    form->Label(2)->OnClick();
    Tool(24);
    // Rows 2 to 4 leave out row 5, so all 6 x 3 samples are plain body cells and the range is
    // exactly 320 to 370.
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

    // Label 6 makes the flux modulus the picture's quantity, so the next surface opens with it
    // instead of temperature. The surface tool is still chosen from the first drag and is not
    // clicked again.
    form->Label(6)->OnClick();
    Drag(Pixel(2, 2), Pixel(7, 4));
    TGrafic3dForm* flux = graphs->SurfaceWindow(2);
    ASSERT_TRUE(flux);
    EXPECT_EQ(flux->CaptionText(), "Модуль теплового потока Z=1");
    EXPECT_EQ(flux->DrawColor, solver_heat::kHeatFluxSurfaceColor);
    // The reverse of the first window's check: a surface opened with flux keeps the flux colour
    // when it is switched to temperature.
    graphs->Surfaces.ChangeParameterForm(2, 2);
    EXPECT_EQ(flux->DrawColor, solver_heat::kHeatFluxSurfaceColor);
}

// With 300 K everywhere the smallest and largest values coincide and would leave a range of no
// height, so the range must start from 0 instead: 0 to 300.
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

// Opens a surface and a line in section 5 and pins them differently: the surface to the section
// alone, the line to the section and to the picture's quantity. Moving the section must then carry
// both along, while changing the picture's quantity is checked on the line.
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
    // The number typed into Edit3 is taken up by the redraw; the two assertions make sure the
    // graphs are opened in section 5.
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
    // The surface is switched to flux by hand and has no pin on its quantity, so it must still
    // show flux after the section moves, although the picture shows temperature.
    graphs->Surfaces.ChangeParameterForm(1, 1);
    graphs->Lines.TogglePin(1, solver::TGraficPin::CurrentSection);
    graphs->Lines.TogglePin(1, solver::TGraficPin::Parameter);

    form->Edit3->setText("6");
    form->DrawPicture(true);
    // The refresh comes after the redraw, when the picture is already in section 6, because the
    // pinned windows take their section from it.
    form->RefreshFixCurrentSection();
    EXPECT_EQ(surface->CaptionText(), "Модуль теплового потока Z=6");
    // Temperature rises by 1 K per 1 cm cell along both X and Z, so each component is 50 * 100 =
    // 5000 and the modulus is about 7071 W/m^2.
    const Extended q = std::sqrt(2.0) * kLambda / 0.01;
    EXPECT_NEAR(surface->Surface.Sample(2, 2).Value, q, 1e-6 * q);
    EXPECT_EQ(line->CaptionText(), "Температура Z=6");
    // Column 2 in section 6 is 308; section 5 would have given 307, so a graph that failed to move
    // is caught.
    EXPECT_NEAR(line->Chart.ScalarPole[1].Value, 300 + 2 + 6, 1e-9);
    // The picture's quantity: the pinned line takes the flux modulus.
    form->Label(6)->OnClick();
    // No refresh is called here: the click alone must bring the pinned line to the new quantity.
    EXPECT_EQ(line->CaptionText(), "Модуль теплового потока Z=6");
    EXPECT_NEAR(line->Chart.ScalarPole[2].Value, q, 1e-6 * q);
}

// Compares the sum of the surface's samples before and after a run. The cells are alike and the
// shell lets nothing through, so conduction may only move heat between them and the sum, 4 * 2070
// = 8280, must stay.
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
    // The drag covers the whole 6 x 4 body; leaving out a row or column would let heat cross the
    // edge of the sum.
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
    // The last step is set relative to the present one, so the run makes 40 steps whatever step
    // the file starts from, which is four drawing periods of 10.
    form->SetCalculationParameters(true, form->GetNumberStep() + 40, -1);
    form->SetDrawPeriodParameters(true, 10);
    form->StartCalculation();
    // The profile flattens: the ends move towards each other.
    EXPECT_GT(w->Surface.Sample(1, 1).Value, BodyT(2) + 0.1);
    EXPECT_LT(w->Surface.Sample(6, 1).Value, BodyT(7) - 0.1);
    // Sample (3, 2) is cell (4, 3) of the region, so the surface must hold the values at the end
    // of the run and not those of an earlier drawing.
    EXPECT_NEAR(w->Surface.Sample(3, 2).Value, solver::RegionGetE(0, 4, 3, 1), 1e-9);
    // No heat leaves through the insulated shell.
    EXPECT_NEAR(sum(), before, 1e-9 * before);
}

TEST(HeatQuantityTable, NamesAndValuesOfUnknownCodes) {
    // These codes lie just outside the known ones: 5 falls in a gap, 7 follows 6, and 100 and 110
    // enclose 101 to 109.
    for (int code : {0, 5, 7, 100, 110, -1}) {
        EXPECT_EQ(solver_heat::HeatQuantityName(code), "") << code;
        EXPECT_EQ(solver_heat::HeatQuantity(code, 300, 3, 4, 12), 0) << code;
    }
    // A 3-4-12 flux: each projection is its own right triangle.
    EXPECT_DOUBLE_EQ(solver_heat::HeatQuantity(1, 300, 3, 4, 12), 13);
    // The arguments after the temperature are the flux along X, Y and Z. XY gives sqrt(9 + 16) =
    // 5, XZ sqrt(9 + 144) and YZ sqrt(16 + 144).
    EXPECT_DOUBLE_EQ(solver_heat::HeatQuantity(101, 300, 3, 4, 12), 5);
    EXPECT_DOUBLE_EQ(solver_heat::HeatQuantity(102, 300, 3, 4, 12), std::sqrt(153.0));
    EXPECT_DOUBLE_EQ(solver_heat::HeatQuantity(103, 300, 3, 4, 12), std::sqrt(160.0));
    // The flux along Y is negative here to show that code 108 drops the sign.
    EXPECT_DOUBLE_EQ(solver_heat::HeatQuantity(108, 300, 3, -4, 12), 4);
}

}  // namespace

namespace {

// Probes read after each feed: q = -lambda dT/dx in the body.
class HeatProbesTest : public HeatGraphsTest {
protected:
    // Feeds the probes by hand with steps 1, 2, 3 and so on at times 0.5, 1, 1.5, without running
    // the calculation. The field therefore stays the same and the points of a curve must be equal.
    // Each call numbers its steps from 1 again.
    void Feed(int steps) {
        form->SetPointGraficParameters(1, 1, 1);
        for (int n = 1; n <= steps; ++n) form->FeedProbeWindows(n, 0.5 * n);
    }
    // Opens a probe over the box between two cells in the picture's present section; n is filled
    // in by the call and is the number to look the window up by.
    int OneCurve(int x1, int y1, int x2, int y2, int code) {
        int n = 0;
        form->AddPointGraficForm(x1, y1, x2, y2, G().Section, G().SectionNum, code, true, n);
        return n;
    }
    int TwoCurve(int x1, int y1, int x2, int y2) {
        int n = 0;
        form->AddPointThreeGraficForm(x1, y1, x2, y2, G().Section, G().SectionNum, true, n);
        return n;
    }
};

TEST_F(HeatProbesTest, ProbesGiveTemperatureAndFouriersFluxOfConductionCells) {
    LoadGradientBody();
    const Extended q = kLambda * kGradient;
    // The corners may come in either order: the second box runs from (7, 4) to (2, 2) and its mean
    // is (320 + 370) / 2 = 345. The third averages columns 2, 4 and 7 to 1030 / 3, about 343.3.
    struct Case {
        int x1, y1, x2, y2;
        bool hasPoint;
        Extended T, flux;
    };
    // A cell, a box of the body (mean of a linear field: its middle), a box
    // with the other cell kinds (only its conduction cells count: columns
    // 2, 4 and 7 of row 5), and a box of the insulating shell only.
    const Case cases[] = {
        {4, 3, 4, 3, true, BodyT(4), q},
        {7, 4, 2, 2, true, (BodyT(2) + BodyT(7)) / 2, q},
        {2, 5, 7, 5, true, (BodyT(2) + BodyT(4) + BodyT(7)) / 3, 0},
        {1, 1, 1, 6, false, 0, 0},
    };
    // Window numbers, kept in the order of the cases so that one index finds a case and its three
    // windows.
    std::vector<int> one, oneFlux, two;
    for (const Case& c : cases) {
        one.push_back(OneCurve(c.x1, c.y1, c.x2, c.y2, 2));
        oneFlux.push_back(OneCurve(c.x1, c.y1, c.x2, c.y2, 1));
        two.push_back(TwoCurve(c.x1, c.y1, c.x2, c.y2));
    }
    Feed(3);
    solver::TProbeWindows& p = form->ProbeWindows();
    // Heat names in the one-curve captions, with the probe's mark.
    EXPECT_EQ(p.PointGraficForm(one[0])->windowTitle().toStdString(), "Температура p1");
    EXPECT_EQ(p.PointGraficForm(oneFlux[0])->windowTitle().toStdString(), "Модуль теплового потока p2");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // A box without a conduction cell must add no point at all, rather than points of value 0.
        const int expected = c.hasPoint ? 3 : 0;
        const auto* t = p.PointGraficForm(one[i]);
        const auto* f = p.PointGraficForm(oneFlux[i]);
        const solver::TPointMultiGraficForm* w = p.PointThreeGraficForm(two[i]);
        ASSERT_EQ(t->NumberPoints(), expected) << i;
        ASSERT_EQ(f->NumberPoints(), expected) << i;
        ASSERT_EQ(w->NumberPoints(), expected) << i;
        ASSERT_EQ(w->PlotCount(), 2);
        // Such a probe has no points, so reading Point(1) would go past the end.
        if (!c.hasPoint) continue;
        // The body row 5 has a flux only where its neighbours differ; the
        // box of row 5 is checked for temperature alone.
        EXPECT_NEAR(t->Point(1).ValueY, c.T, 1e-9) << i;
        EXPECT_NEAR(w->Values[0][2], c.T, 1e-9) << i;
        if (c.y1 != 5) {
            EXPECT_NEAR(f->Point(1).ValueY, c.flux, 1e-6 * q) << i;
            EXPECT_NEAR(w->Values[1][2], c.flux, 1e-6 * q) << i;
        }
    }
}

// The same cell gets a flux probe and a temperature probe, and the picture's view is changed
// before each feed. The flux probe must record what the view shows at that moment, while the
// temperature probe stays at 340.
TEST_F(HeatProbesTest, FluxProbeFollowsTheProjectionOnThePictureTemperatureStays) {
    LoadGradientBody();
    const Extended q = kLambda * kGradient;
    const int flux = OneCurve(4, 3, 4, 3, 1);
    const int temperature = OneCurve(4, 3, 4, 3, 2);
    form->SetPointGraficParameters(1, 1, 1);
    // q = (-q, 0, 0): each view of the picture and the flux it shows.
    const struct {
        // The table varies the projection only with draw type 7 and the component only with draw
        // type 25; the other rows keep 29 and 26.
        int drawType, proection, component;
        Extended value;
    } cases[] = {
        {1, 29, 26, q},    // the modulus picture
        {25, 29, 26, -q},  // component X
        {25, 29, 27, 0},   // component Y
        {7, 29, 26, q},    // projection on XY
        {7, 30, 26, q},    // on XZ
        {7, 31, 26, 0},    // on YZ
    };
    solver::TProbeWindows& p = form->ProbeWindows();
    int step = 0;
    for (const auto& c : cases) {
        // The view is set directly in the section, with no redraw, so the probe has to read it
        // when it is fed.
        G().DrawType = c.drawType;
        G().SetTypeProection(c.proection);
        G().TypeComponent = c.component;
        ++step;
        form->FeedProbeWindows(step, 0.5 * step);
        // Each feed adds one point, so after feed number step the newest point has index step - 1.
        ASSERT_EQ(p.PointGraficForm(flux)->NumberPoints(), step);
        EXPECT_NEAR(p.PointGraficForm(flux)->Point(static_cast<std::size_t>(step - 1)).ValueY, c.value, 1e-6 * q)
            << c.drawType << " " << step;
        EXPECT_NEAR(p.PointGraficForm(temperature)->Point(static_cast<std::size_t>(step - 1)).ValueY, BodyT(4), 1e-9)
            << step;
    }
}

TEST(HeatTwoCurveLayout, HalvesSideBySideInAWideWindowElseStacked) {
    using solver::TBoxRect;
    // At height 300, width 601 puts the halves side by side and 600 stacks them. Halves are
    // rounded down: 601 gives two of 300 and 551 two of 275, which leaves one pixel unused.
    const struct {
        int W, H;
        std::vector<TBoxRect> boxes;
    } cases[] = {
        {601, 300, {{0, 0, 300, 300}, {300, 0, 300, 300}}},
        {600, 300, {{0, 0, 600, 150}, {0, 150, 600, 150}}},
        {318, 551, {{0, 0, 318, 275}, {0, 275, 318, 275}}},
    };
    for (const auto& c : cases) EXPECT_EQ(solver_heat::TwoCurveBoxes(c.W, c.H), c.boxes) << c.W << "x" << c.H;
}

// Looks for an exact colour and ignores the top byte, since alpha may differ between the image and
// qRgb. A null image has no pixels and gives false.
bool HasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

// Draws the window twice: first too low for its plots, when nothing may be painted, then large
// enough, when each plot must have its own colour and a widened range.
TEST_F(HeatProbesTest, TwoCurveWindowDrawsTemperatureRedAndFluxBlueWithWidenedRanges) {
    LoadGradientBody();
    const int n = TwoCurve(4, 3, 4, 3);
    solver::TPointMultiGraficForm& w = *form->ProbeWindows().PointThreeGraficForm(n);
    // Too low for any plot: nothing is drawn.
    w.show();
    // The curves get points before the window shrinks, so an empty picture can only come from its
    // size.
    Feed(2);
    // The minimum size is lowered first, as it would otherwise stop the resize to 100 x 50.
    w.setMinimumSize(1, 1);
    w.resize(100, 50);
    Settle();
    for (int i = 0; i < 2; ++i) {
        ASSERT_LE(w.Plots[static_cast<std::size_t>(i)].Ymax, 0) << w.width() << "x" << w.height();
        platform::TPaintBox& box = *w.PaintBoxes[static_cast<std::size_t>(i)];
        box.Canvas = QImage(box.size(), QImage::Format_RGB32);
        // Green is neither of the colours looked for below, so white or black found there must
        // have been drawn by DrawPicture.
        box.Canvas.fill(Qt::green);
    }
    w.DrawPicture();
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(HasColour(w.Picture(i), qRgb(255, 255, 255))) << i;
        EXPECT_FALSE(HasColour(w.Picture(i), qRgb(0, 0, 0))) << i;
    }
    w.resize(300, 500);
    Settle();
    Feed(4);
    w.DrawPicture();
    // A null picture would pass the checks for a missing colour, so it is ruled out first.
    ASSERT_FALSE(w.Picture(0).isNull());
    // A steady linear field: constant values, ranges widened by 5 each way.
    EXPECT_DOUBLE_EQ(w.Plots[0].MinValue, BodyT(4) - 5);
    // The values are constant at 340, so without the widening the range would have no height; it
    // becomes 335 to 345, and 49995 to 50005 for the flux.
    EXPECT_DOUBLE_EQ(w.Plots[0].MaxValue, BodyT(4) + 5);
    EXPECT_DOUBLE_EQ(w.Plots[1].MinValue, kLambda * kGradient - 5);
    EXPECT_DOUBLE_EQ(w.Plots[1].MaxValue, kLambda * kGradient + 5);
    EXPECT_TRUE(HasColour(w.Picture(0), qRgb(200, 0, 0)));
    EXPECT_FALSE(HasColour(w.Picture(0), qRgb(0, 0, 200)));
    EXPECT_TRUE(HasColour(w.Picture(1), qRgb(0, 0, 200)));
    // The picture is saved only when the variable is set, and no check depends on it.
    if (const char* dir = std::getenv("QUORVANE_SCREENSHOT_DIR"))
        w.grab().save(QString::fromUtf8(dir) + QStringLiteral("/heat-two-curve.png"));
    w.close();
}

TEST_F(HeatProbesTest, ProbeToolsAreOfferedAndTheTwoCurveToolOpensTheHeatWindow) {
    LoadGradientBody();
    for (int b : {35, 36, 57}) {
        EXPECT_TRUE(form->ToolButton(b)->isVisibleTo(form.get())) << b;
        EXPECT_TRUE(form->ToolButton(b)->isEnabled()) << b;
    }
    // isVisibleTo asks about the button's own state within the form, so the answer does not depend
    // on the form being shown.
    for (int b : {58, 59}) EXPECT_FALSE(form->ToolButton(b)->isVisibleTo(form.get())) << b;
    Tool(57);
    Drag(Pixel(2, 2), Pixel(7, 4));
    solver::TProbeWindows& p = form->ProbeWindows();
    ASSERT_EQ(p.OpenWindows().size(), 1u);
    // The cast proves that the tool made the heat solver's own window class and not just some
    // window of the common base; the number 1 holds because exactly one window is open.
    const auto* w = dynamic_cast<solver_heat::TPointThreeGraficForm*>(p.PointThreeGraficForm(1));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->PlotCount(), 2);
}

}  // namespace
