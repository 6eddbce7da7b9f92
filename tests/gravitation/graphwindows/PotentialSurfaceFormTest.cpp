// The potential surface window filled by the real grid: bodies drawn on
// their cells as each body mode says, the line modes, and the range kept by
// recomputations until the window closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QToolButton>

#include "gravitation/graphwindows/PotentialSurfaceForm.h"
#include "gravitation/model/PotentialGrid.h"
#include "platform/qt/Canvas.h"
#include "tests/common/SurfaceFitChecks.h"
#include "tests/gravitation/model/ModelTestSupport.h"

namespace gravitation {
namespace {

using namespace gravitationtest;
using System = TBodySystem<TGravity3D>;
using Grid = TPotentialGrid<TGravity3D>;

constexpr platform::TColor kRed = 0x0000FF;
constexpr platform::TColor kYellow = 65535;  // every stationary body

// A moving body and a stationary one over the rectangle (-4, -3)-(4, 3).
System TwoBodies(Extended mass = 10) {
    System s;
    s.AddMovePlanet(Move<TGravity3D>(-2, -1.5, 0, 0, 0, 0, mass, 0.5));
    s.AddStatPlanet(Stat<TGravity3D>(2, 1.5, 0, mass, 0.5));
    s.Colors[1] = kRed;
    s.MovePointsVisibleR[1] = 6;
    s.StatPointsVisibleR[1] = 6;
    return s;
}

int CountPixels(const QImage& image, platform::TColor c) {
    const QRgb want = platform::ToRgb(c);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == want;
    return n;
}

QRgb CentreOf(const TPotentialSurfaceForm& w, int n) {
    const common::TScreenPoint p = w.ProjectPoint(w.Potential.PlanetPoints2[static_cast<std::size_t>(n)]);
    EXPECT_TRUE(p.Visible && w.b.rect().contains(p.X, p.Y)) << n;
    return w.b.pixel(p.X, p.Y);
}

TEST(PotentialSurfaceFormTest, BodiesSitOnTheirCellsAsTheBodyModeSays) {
    System s = TwoBodies();
    TPotentialSurfaceForm w;
    w.Zoom = w.MinZoom;  // the whole surface in the picture
    Grid g;
    ASSERT_TRUE(g.ShowPotential(s, -4, -4, 4, 4, w));
    EXPECT_TRUE(w.isVisible());
    // Marker 1 is the stationary body, 2 the moving one; each at the
    // surface's point of its nearest cell.
    const TPotenGrafPoint cells[3] = {{}, g.StatPotenGrafPoints[1], g.MovePotenGrafPoints[1]};
    for (int n = 1; n <= 2; ++n) {
        const TPlanetCoordinate& c = w.Potential.PlanetCoordinates[static_cast<std::size_t>(n)];
        ASSERT_GT(cells[n].x, 0);
        EXPECT_EQ(c.x, cells[n].x);
        EXPECT_EQ(c.y, cells[n].y);
        EXPECT_EQ(c.z, g.Value(c.x, c.y));
        const common::TPoint3D& m = w.Potential.PlanetPoints[static_cast<std::size_t>(n)];
        EXPECT_EQ(m.x, c.x * 10 - 10 - w.CenterCoordinate_X) << n;
        EXPECT_EQ(m.y, c.y * 10 - 10 - w.CenterCoordinate_Y) << n;
        EXPECT_EQ(m.z, w.Potential.Height(c.z, w.Ymax) - w.CenterCoordinate_Z) << n;
    }

    const platform::TColor green = TPotentialSurfaceForm::DarkGreen;  // on the black background
    struct Case {
        int regim;
        bool moving, stat, beneath;
    };
    for (const Case& c : {Case{1, false, false, false}, Case{2, true, false, false}, Case{3, false, false, true},
                          Case{4, true, true, false}}) {
        w.Ugolz = 0.3 * c.regim;  // any turn: the markers turn with the surface
        w.SetPlanetRegim(c.regim);
        EXPECT_EQ(w.PlanetButtons[static_cast<std::size_t>(c.regim - 1)]->isChecked(), true);
        EXPECT_EQ(CentreOf(w, 2) == platform::ToRgb(kRed), c.moving) << c.regim;
        EXPECT_EQ(CentreOf(w, 1) == platform::ToRgb(kYellow), c.stat) << c.regim;
        EXPECT_EQ(CountPixels(w.b, kRed) > 0, c.moving) << c.regim;
        EXPECT_EQ(CountPixels(w.b, kYellow) > 0, c.stat) << c.regim;
        EXPECT_EQ(CountPixels(w.b, green) > 0, c.beneath) << c.regim;
    }
    w.SetPlanetRegim(7);  // no such mode
    EXPECT_EQ(w.Potential.PlanetRegim, 4);
}

TEST(PotentialSurfaceFormTest, StartStateAndTheSurfaceViewButtons) {
    TPotentialSurfaceForm w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Трехмерный график истории"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.BackColor, platform::clBlack);
    EXPECT_EQ(w.DrawColor, 5308240);
    EXPECT_EQ(w.LineTol, 1);
    EXPECT_EQ(w.Potential.LineRegim, 2);
    EXPECT_EQ(w.Potential.PlanetRegim, 1);
    EXPECT_FALSE(w.Potential.Repeated);
    struct Down {
        const char* name;
        bool down;
    };
    for (const Down& d : {Down{"ToolButton4", true}, Down{"ToolButton5", false}, Down{"ToolButton6", false},
                          Down{"ToolButton9", false}, Down{"ToolButton10", true}, Down{"ToolButton13", true},
                          Down{"ToolButton14", false}, Down{"ToolButton15", false}, Down{"ToolButton16", false}}) {
        ASSERT_NE(w.Button(d.name), nullptr) << d.name;
        EXPECT_EQ(w.Button(d.name)->isChecked(), d.down) << d.name;
    }
    w.Button("ToolButton9")->click();
    EXPECT_EQ(w.BackColor, platform::clWhite);
    EXPECT_TRUE(w.Button("ToolButton9")->isChecked());
    EXPECT_FALSE(w.Button("ToolButton10")->isChecked());
    w.Button("ToolButton6")->click();
    EXPECT_EQ(w.CursorType, TPotentialSurfaceForm::ToolMesh);
    EXPECT_FALSE(w.Button("ToolButton4")->isChecked());
    w.Button("ToolButton15")->click();
    EXPECT_EQ(w.Potential.PlanetRegim, 3);
    EXPECT_FALSE(w.Button("ToolButton13")->isChecked());
}

TEST(PotentialSurfaceFormTest, LineButtonsSetColourAndWidth) {
    System s = TwoBodies();
    TPotentialSurfaceForm w;
    Grid g;
    ASSERT_TRUE(g.ShowPotential(s, -4, -3, 4, 3, w));
    EXPECT_EQ(w.Potential.LineRegim, 2);
    EXPECT_GT(CountPixels(w.b, w.DrawColor), 0);
    struct Step {
        QToolButton* button;
        int regim, tol;
        bool green;
    };
    for (const Step& st :
         {Step{w.ToolButton1, 1, 1, true}, Step{w.ToolButton1, 1, 1, true}, Step{w.ToolButton2, 2, 1, false},
          Step{w.ToolButton2, 3, 2, false}, Step{w.ToolButton2, 3, 2, false}}) {
        st.button->click();
        EXPECT_EQ(w.Potential.LineRegim, st.regim);
        EXPECT_EQ(w.LineTol, st.tol);
        EXPECT_EQ(CountPixels(w.b, TPotentialSurfaceForm::DarkGreen) > 0, st.green) << st.regim;
        EXPECT_EQ(CountPixels(w.b, w.DrawColor) > 0, !st.green) << st.regim;
    }
    // On a white background the fixed green is the light one.
    w.SetWhiteBackground();
    w.ToolButton1->click();
    w.ToolButton1->click();
    EXPECT_GT(CountPixels(w.b, TPotentialSurfaceForm::LightGreen), 0);
}

TEST(PotentialSurfaceFormTest, RecomputationsKeepTheRangeUntilTheWindowCloses) {
    System s = TwoBodies();
    TPotentialSurfaceForm w;
    Grid g;
    ASSERT_TRUE(g.ShowPotential(s, -4, -3, 4, 3, w));
    const Extended top = w.Potential.MaxValue, bottom = w.Potential.MinValue;
    EXPECT_GT(top, 0);
    EXPECT_EQ(bottom, -top);

    // Ten times the masses: ten times deeper wells, the same range.
    System heavy = TwoBodies(100);
    ASSERT_TRUE(g.Refresh(heavy, TPotentialTrigger::DrawingStep, w.isVisible(), w));
    EXPECT_EQ(w.Potential.MaxValue, top);
    EXPECT_EQ(w.Potential.MinValue, bottom);

    // Closed and shown again: the range is fitted anew.
    w.close();
    EXPECT_FALSE(g.Refresh(heavy, TPotentialTrigger::DrawingStep, w.isVisible(), w));
    ASSERT_TRUE(g.ShowPotential(heavy, -4, -3, 4, 3, w));
    EXPECT_NEAR(w.Potential.MaxValue, 10 * top, 1e-9 * top);
    EXPECT_EQ(w.Potential.MinValue, -w.Potential.MaxValue);
}

// The surface opens seen from above at an angle, as every surface window
// does, and fitted to its window: neither edge-on (a flat line) nor off its
// edges; opened again after closing, the same.
TEST(PotentialSurfaceFormTest, OpensTiltedAndFittedToItsWindow) {
    System s = TwoBodies();
    TPotentialSurfaceForm w;
    Grid g;
    for (int opening = 1; opening <= 2; ++opening) {
        ASSERT_TRUE(g.ShowPotential(s, -4, -3, 4, 3, w)) << opening;
        QApplication::processEvents();
        const surfacetest::Extent e = surfacetest::ProjectedExtent(w, w.b.width(), w.b.height());
        EXPECT_EQ(e.outside, 0) << opening;
        EXPECT_GT(e.Width(), w.b.width() / 3) << opening;
        EXPECT_GT(e.Height(), w.b.height() / 4) << opening;
        if (const QByteArray shots = qgetenv("QUORVANE_SCREENSHOTS"); !shots.isEmpty() && opening == 1) {
            QDir().mkpath(QString::fromUtf8(shots));
            w.grab().save(QString::fromUtf8(shots) + "/potential-surface-open.png");
        }
        // Turned by the mouse, then closed: the next opening starts anew.
        w.Ugoly = w.Ugolz = 0;
        w.Zoom = w.MaxZoom;
        w.close();
    }
}

// Shown as a tile down to the least size it is read at, its three tool
// bars and the hint flow into rows above the picture, whole, and the
// surface opens fitted to that picture and tilted.
TEST(PotentialSurfaceFormTest, AsANarrowTileItsBarsFlowWholeAndTheSurfaceOpensFitted) {
    System s = TwoBodies();
    Grid g;
    const QSize least = TPotentialSurfaceForm().ReadableSize();
    EXPECT_LT(least.width(), 280) << "beside a 1000 pixel window on a 1280 pixel screen";
    for (const QSize size : {QSize(644, 474), QSize(400, 360), least}) {
        const std::string at = std::to_string(size.width()) + " x " + std::to_string(size.height());
        TPotentialSurfaceForm w;
        w.resize(size);
        ASSERT_TRUE(g.ShowPotential(s, -4, -3, 4, 3, w)) << at;
        QApplication::processEvents();
        for (const std::string& fault : surfacetest::TopStripFaults(w, *w.Label1)) ADD_FAILURE() << at << ": " << fault;
        EXPECT_GE(w.PaintBox1->width(), TPotentialSurfaceForm::kLeastPictureWidth) << at;
        EXPECT_GE(w.PaintBox1->height(), TPotentialSurfaceForm::kLeastPictureHeight) << at;
        const surfacetest::Extent e = surfacetest::ProjectedExtent(w, w.b.width(), w.b.height());
        EXPECT_EQ(e.outside, 0) << at;
        EXPECT_GT(e.Width(), w.b.width() / 3) << at;
        EXPECT_GT(e.Height(), w.b.height() / 4) << at;
        EXPECT_EQ(w.Label1->text(), QStringLiteral("Колесиком меняйте размер"));
        w.close();
    }
}

}  // namespace
}  // namespace gravitation
