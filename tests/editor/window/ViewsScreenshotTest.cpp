// The two 3-D views beside the main window as a user sees them: a small
// 3-D region of walls, molecules and an inlet with moving gas, in edges and
// in faces, on the white and the black background; the block surface of the
// shock wave after a few steps. With QUORVANE_SCREENSHOT_DIR naming a
// folder the pictures are saved there.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <cstdlib>

#include "editor/examples/AutomatonExamples.h"
#include "editor/views/EditorDvigFormUnit.h"
#include "editor/views/Grafic3dUnitForm2.h"
#include "tests/editor/window/EditorWindowFixture.h"

using namespace editor;

namespace {

class EditorViewsScreenshot : public editor::testing::EditorWindowTest {
protected:
    // Without the variable nothing is written and the tests still make their checks. The folder
    // must already exist, since saving a picture does not create it.
    static void Save(QWidget& w, const char* name) {
        const char* dir = std::getenv("QUORVANE_SCREENSHOT_DIR");
        if (!dir) return;
        w.grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromUtf8(name));
    }
    // Something drawn besides the background.
    static int Drawn(QWidget& w, QRgb background) {
        // Every second pixel is sampled in both directions, about a quarter of the picture, so 500
        // counted samples stand for roughly 2000 pixels. The background must be an opaque colour,
        // because the comparison includes alpha.
        const QImage shot = w.grab().toImage();
        int n = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) n += shot.pixel(x, y) != background;
        return n;
    }
};

TEST_F(EditorViewsScreenshot, RegionViewInEdgesAndFacesOnBothBackgrounds) {
    Open();
    NewRegion(2, 16, 12, 10);
    TRegionCell& r = *form->Region;
    r.SimpleConditions = {{1.2, 0.4, 0.3}};
    // Indices start at 1 and the loops write all 16 x 12 x 10 cells, so nothing of the region as
    // created remains. The molecules fill 4 x 4 x 4 = 64 cells. The L takes 7 + 4 - 1 = 10 cells a
    // layer, sharing the corner (12, 9), and its lowest layer coincides with the floor, of the
    // same type.
    for (int k = 1; k <= 10; ++k)
        for (int j = 1; j <= 12; ++j)
            for (int i = 1; i <= 16; ++i) {
                int t = 0;
                if (k == 1) t = kOpeningCell;                                         // the floor
                if (i >= 3 && i <= 6 && j >= 3 && j <= 6 && k >= 2 && k <= 5) t = 1;  // molecules
                if ((i == 12 && j >= 3 && j <= 9 && k <= 6) || (j == 9 && i >= 9 && i <= 12 && k <= 6))
                    t = kOpeningCell;  // an L of walls
                if (i == 16 && j >= 5 && j <= 8 && k >= 3 && k <= 6) t = kInletCell;
                r.Pole.TypeCell(i, j, k) = static_cast<std::uint8_t>(t);
                r.Pole.NumberCondition(i, j, k) = 0;
            }
    form->FullRedraw();
    // Opening the view builds its figure from the region, so the cells have to be in place before
    // this click.
    form->ToolButton(31)->click();
    TEditorDvigForm& v = *form->EditorDvigForm();
    // The spacing is set before SetVectors so that the call works with the new values.
    v.Frequency_X = v.Frequency_Y = v.Frequency_Z = 3;
    v.SetVectors();
    v.Ugoly = 0.5;
    v.Ugolz = 0.7;
    v.FitAtNextPicture();
    v.ToolButton(22)->click();
    Settle(50);
    ASSERT_TRUE(v.isVisible());
    EXPECT_GT(Drawn(*v.PaintBox1, qRgb(255, 255, 255)), 500);
    Save(v, "editor-region-view-edges-white.png");
    // Save grabs one widget; this takes the whole screen, so the view is seen beside the main
    // window.
    if (const char* dir = std::getenv("QUORVANE_SCREENSHOT_DIR")) {
        if (QScreen* s = form->screen())
            s->grabWindow(0).save(QString::fromUtf8(dir) + QStringLiteral("/editor-region-view-screen.png"));
    }
    v.ToolButton(14)->click();
    EXPECT_GT(Drawn(*v.PaintBox1, qRgb(0, 0, 0)), 500);
    Save(v, "editor-region-view-edges-black.png");
    // A plain field, so the picture has to be rendered again before it is saved.
    v.DrawMove = 3;
    v.RenderAnew();
    Save(v, "editor-region-view-faces-black.png");
    v.ToolButton(13)->click();
    Save(v, "editor-region-view-faces-white.png");
    EXPECT_GT(Drawn(*v.PaintBox1, qRgb(255, 255, 255)), 500);
}

TEST_F(EditorViewsScreenshot, BlockSurfaceOfTheShockWaveOnBothBackgrounds) {
    Open();
    const TAutomatonExample e = AutomatonExamples()[1];
    ASSERT_TRUE(form->LoadRegion((testsupport::SourceDir() / "examples" / e.File).string()));
    // The text takes effect with the button's click. Averaging over 8 cells instead of the
    // example's 20 gives smaller blocks and a finer surface.
    form->Edit(11)->setText("8");
    form->BitBtn4->click();
    // Opened before the run, so the surface follows the 30 single steps.
    form->ToolButton(34)->click();
    for (int k = 0; k < 30; ++k) form->ToolButton(14)->click();
    TGrafic3dForm& s = *form->Grafic3dForm();
    s.Ugoly = 0.6;
    s.Ugolz = 0.9;
    s.FitAtNextPicture();
    s.RenderAnew();
    Settle(50);
    // This view is checked on black first, the region view on white.
    EXPECT_GT(Drawn(*s.PaintBox1, qRgb(0, 0, 0)), 500);
    Save(s, "editor-surface-black.png");
    s.Button("ToolButton9")->click();
    EXPECT_GT(Drawn(*s.PaintBox1, qRgb(255, 255, 255)), 500);
    Save(s, "editor-surface-white.png");
    Save(*form, "editor-main-window.png");
}

}  // namespace
