// The heat window's mouse tools offscreen: the gas drags with their numbers
// on heat regions, and the heat name of the arrow-length readout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <fstream>

#include "solver-heat/window/Unit1.h"
#include "tests/solver-heat/region/HeatTestSupport.h"
#include "tests/solver/window/WindowFixture.h"

namespace {

// The heat window with its arrow-length readout in reach.
class THeatReadoutForm : public solver_heat::TForm1 {
public:
    using solver_heat::TForm1::VectorLengthCaption;
};

class HeatMouseTest : public solver::testing::SolverWindowTest {
protected:
    void SetUp() override {
        SolverWindowTest::SetUp();
        auto owned = std::make_unique<THeatReadoutForm>();
        heat = owned.get();
        form = std::move(owned);
        heat->Initialise();
        heat->resize(1100, 720);
        heat->show();
        Settle();
    }
    // A body in an insulated shell, warmer to the right.
    void LoadBody(int nx, int ny, int nz) {
        heattest::HeatRegionLayout s = heattest::ShelledBody(nx, ny, nz);
        s.value = [](int i, int, int) { return Extended(300 + i); };
        const auto path = Folder() / "body.tpd";
        std::ofstream(path, std::ios::binary) << heattest::HeatRegionText(s);
        form->Load(path.string());
        Settle();
        ASSERT_TRUE(form->GraphSection());
    }
    solver::TGraphSection& G() { return *form->GraphSection(); }
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget* w = form->PaintBox1;
        QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonPress, p, b, b); }
    void Move(QPoint p, Qt::MouseButtons held = Qt::LeftButton) { Send(QEvent::MouseMove, p, Qt::NoButton, held); }
    void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonRelease, p, b, Qt::NoButton); }
    void Drag(QPoint from, QPoint to, Qt::MouseButton b = Qt::LeftButton) {
        Press(from, b);
        Move(to, b);
        Release(to, b);
    }
    void Tool(int button) {
        ASSERT_TRUE(form->ToolButton(button)->isEnabled()) << button;
        form->ToolButton(button)->click();
    }

    THeatReadoutForm* heat = nullptr;
};

TEST_F(HeatMouseTest, ZoomDragsFromScaleFour) {
    LoadBody(40, 30, 1);
    Tool(6);
    // Upwards enlarges, five pixels a step, within 1..25.
    const struct { int dy, scale; } cases[] = {{-50, 14}, {-200, 25}, {15, 1}, {300, 1}, {-4, 5}};
    for (const auto& c : cases) {
        G().Coeffitiont = 4;
        G().DrawX = G().DrawY = 0;
        form->DrawPicture(true);
        Drag({150, 320}, {150, 320 + c.dy});
        EXPECT_EQ(G().Coeffitiont, c.scale) << c.dy;
    }
}

TEST_F(HeatMouseTest, PanningStopsBeforeTheFirstColumn) {
    LoadBody(40, 30, 1);
    G().Coeffitiont = 20;
    form->DrawPicture(true);
    Tool(5);
    const struct { int cells, drawX; } cases[] = {{3, 2}, {2, 0}, {1, 1}, {-4, 6}};
    for (const auto& c : cases) {
        G().DrawX = 2;
        Drag({300, 300}, {300 + c.cells * 20 + (c.cells > 0 ? 5 : -5), 300});
        EXPECT_EQ(G().DrawX, c.drawX) << c.cells;
    }
}

TEST_F(HeatMouseTest, PagingRunsThroughAHundredSectionsAndReanchorsAtTheEnds) {
    LoadBody(3, 3, 98);  // 100 layers across Z with the shell
    form->Button3->click();
    ASSERT_EQ(G().Section, 10);
    form->Edit3->setText("50");
    form->DrawPicture(true);
    ASSERT_EQ(G().SectionNum, 50);
    Tool(7);
    const int h = form->PaintBox1->height();
    // 80 % of the paint box runs through all 99 steps.
    const double perPixel = 99.0 / (0.8 * h);
    const int y0 = h / 2;
    Press({50, y0});
    for (int d : {1, 8, 40}) {
        Move({50, y0 - d});
        EXPECT_EQ(G().SectionNum, 50 + static_cast<int>(std::lround(d * perPixel))) << d;
    }
    Move({50, y0 - 2 * h});
    EXPECT_EQ(G().SectionNum, 100);
    EXPECT_EQ(form->Edit3->text(), "100");
    // Back down from beyond the top: the very next pixels page down.
    Move({50, y0 - 2 * h + static_cast<int>(std::ceil(0.6 / perPixel))});
    EXPECT_EQ(G().SectionNum, 99);
    Move({50, y0 + 2 * h});
    EXPECT_EQ(G().SectionNum, 1);
    Release({50, y0 + 2 * h});
}

TEST_F(HeatMouseTest, ArrowLengthAndMinimumDragsOfTheHeatFlux) {
    LoadBody(20, 15, 1);
    form->Label(1)->OnClick();  // the heat-flux arrows
    ASSERT_EQ(G().DrawType, 1);
    EXPECT_EQ(heat->VectorLengthCaption(), "Коэффициент длины векторов теплового потока: ");
    const int K = form->PaintBox1->height() / 10;
    Tool(19);
    const Extended scale = G().Vector.Scale;
    ASSERT_GT(scale, 0);
    // A tenth of the paint box up doubles the length, down halves it.
    Drag({200, 300}, {200, 300 - K});
    EXPECT_NEAR(G().Vector.Scale, 2 * scale, 0.02 * scale);
    const Extended doubled = G().Vector.Scale;
    Drag({200, 300}, {200, 300 + K});
    EXPECT_NEAR(G().Vector.Scale, doubled / 2, 0.02 * scale);
    // The right button raises the smallest arrow drawn.
    G().Vector.MinValue = 10;
    Drag({200, 300}, {200, 300 - K}, Qt::RightButton);
    EXPECT_NEAR(G().Vector.MinValue, 20, 0.2);
}

}  // namespace
