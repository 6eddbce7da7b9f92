// The automaton's surface view over block sheets of a section renderer:
// the sheet's columns, rows and step, the scale and its keeping, the
// thinning, the colours and tools, closing and the picture's name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <filesystem>
#include <set>

#include "editor/region/EditorRegionCell.h"
#include "editor/render/EditGraphicModul.h"
#include "editor/views/Grafic3dUnitForm2.h"
#include "platform/Numbers.h"
#include "solver/render/GraphView.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace editor;

struct Sheet {
    solver::TGraphViewState view;
    TRegionCell region;
    TGraphSection g{view, region};
    TGrafic3dForm form;
    Sheet(int nvx, int nvy, Extended (*value)(int, int)) {
        Fill(nvx, nvy, value);
        form.Section = [this] { return &g; };
    }
    void Fill(int nvx, int nvy, Extended (*value)(int, int)) {
        g.NVX = nvx;
        g.NVY = nvy;
        g.VneshAverageVolumes.Resize(nvx, nvy);
        for (int i = 1; i <= nvx; ++i)
            for (int j = 1; j <= nvy; ++j) g.VneshAverageVolumes(i, j) = value(i, j);
    }
    // The distinct x of the sheet's points, uncentred, in sample columns.
    std::set<int> Columns() const {
        std::set<int> xs;
        const int h = form.Surface.SampleStep;
        int count = 0;
        for (int p = 1; p <= form.NumberFigurPoints(); ++p) {
            const auto& q = form.Points[p];
            // The column polylines run along y; take points with a y neighbour.
            if (p > 1 && form.Points[p - 1].x == q.x && form.Points[p - 1].y + h == q.y)
                xs.insert((q.x + form.CenterCoordinate_X) / h + 1);
            ++count;
        }
        return xs;
    }
};

Extended Rising(int i, int j) { return 0.01 * i + 0.001 * j; }
Extended Flat(int, int) { return 0.5; }

TEST(EditorSurface, FortyByTenBlocksTakeEverySecondColumnAndEveryRow) {
    Sheet s(40, 10, Rising);
    s.form.SetPole();
    EXPECT_EQ(s.form.Surface.Freq_X, 2);
    EXPECT_EQ(s.form.Surface.Freq_Y, 1);  // Round(0.5) is 0, raised to 1
    EXPECT_EQ(s.form.Surface.SampleStep, 20);
    std::set<int> expected;
    for (int c = 1; c <= 39; c += 2) expected.insert(c);
    expected.insert(40);
    EXPECT_EQ(s.Columns(), expected);
    // 21 column lines of 10 points and 11 row lines of 40 (the last ones twice).
    EXPECT_EQ(s.form.NumberFigurPoints(), 21 * 10 + 11 * 40);
    // The top of the scale at height 0, the bottom at -Ymax, centred.
    EXPECT_EQ(s.form.CenterCoordinate_Z, platform::Round(-s.form.Ymax / 2.0));
    EXPECT_DOUBLE_EQ(s.form.Surface.MaxValue, Rising(40, 10));
    EXPECT_DOUBLE_EQ(s.form.Surface.MinValue, Rising(1, 1));
}

TEST(EditorSurface, TheScaleFoundFirstStaysUntilRefitOrClose) {
    Sheet s(10, 10, Rising);
    s.form.SetPole();
    const Extended top = s.form.Surface.MaxValue;
    s.Fill(10, 10, [](int i, int j) { return 2 + Rising(i, j); });
    s.form.SetPole();
    EXPECT_DOUBLE_EQ(s.form.Surface.MaxValue, top);
    s.form.Stretch();
    EXPECT_DOUBLE_EQ(s.form.Surface.MaxValue, 2 + Rising(10, 10));
    // Other block counts (a new averaging size) are measured anew.
    s.Fill(5, 4, Rising);
    s.form.SetNewSizes = true;
    s.form.SetPole();
    EXPECT_EQ(s.form.Surface.NumX, 5);
    EXPECT_DOUBLE_EQ(s.form.Surface.MaxValue, Rising(5, 4));
    EXPECT_FALSE(s.form.SetNewSizes);
    // Closing forgets the scale.
    s.form.show();
    s.form.close();
    EXPECT_FALSE(s.form.Surface.Repeated);
}

TEST(EditorSurface, AFlatFieldGetsTheScaleZeroToThreeHundred) {
    Sheet s(6, 6, Flat);
    s.form.SetPole();
    EXPECT_EQ(s.form.Surface.MinValue, 0);
    EXPECT_EQ(s.form.Surface.MaxValue, 300);
    // Refitting a flat field keeps it drawable.
    s.form.Stretch();
    EXPECT_LT(s.form.Surface.MinValue, s.form.Surface.MaxValue);
}

TEST(EditorSurface, ColoursWidthAndTheScaleDrag) {
    Sheet s(10, 10, Rising);
    EXPECT_EQ(s.form.BackColor, platform::clBlack);
    EXPECT_EQ(s.form.DrawColor, 0xFAB400u);
    s.form.Button("ToolButton9")->click();
    EXPECT_EQ(s.form.DrawColor, 0xB47800u);
    EXPECT_TRUE(s.form.Button("ToolButton9")->isChecked());
    EXPECT_FALSE(s.form.Button("ToolButton10")->isChecked());
    s.form.Button("ToolButton7")->click();
    EXPECT_EQ(s.form.LineTol, 2);
    EXPECT_TRUE(s.form.Button("ToolButton7")->isChecked());
    s.form.Button("ToolButton7")->click();
    EXPECT_EQ(s.form.LineTol, 1);
    // The scale tool: a left drag 20 pixels down raises the top by 10 %.
    s.form.resize(400, 400);
    s.form.show();
    s.form.SetPole();
    s.form.Button("ToolButton5")->click();
    const Extended top = s.form.Surface.MaxValue;
    s.form.PaintBox1MouseDown(1, 100, 100);
    s.form.PaintBox1MouseMove(100, 120);
    s.form.PaintBox1MouseUp(1, 100, 120);
    EXPECT_NEAR(s.form.Surface.MaxValue, 1.1 * top, 1e-12);
    const std::set<std::string> hints = {"Вращение графика", "Верхняя / нижняя граница графика",
                                         "Сгущение / разрежение линий графика", "Белый фон", "Черный фон",
                                         "Растянуть границы графика ", "Сохранить картинку", "Двойная толщина"};
    std::set<std::string> seen;
    for (QToolButton* b : s.form.findChildren<QToolButton*>()) seen.insert(b->toolTip().toStdString());
    EXPECT_EQ(seen, hints);
}

class EditorSurfaceFiles : public testsupport::TempFolderTest {};

TEST_F(EditorSurfaceFiles, ThePictureGetsBmpOnlyWhenItsNameLacksIt) {
    testsupport::MessageCapture messages;
    Sheet s(8, 8, Rising);
    s.form.resize(300, 300);
    s.form.show();
    s.form.SetPole();
    s.form.RenderAnew();
    for (const char* name : {"sheet", "second.bmp"}) {
        s.form.ExecFileDialog = [&](platform::FileDialog*) { return std::optional(Folder() / name); };
        s.form.Button("ToolButton21")->click();
    }
    EXPECT_TRUE(std::filesystem::exists(Folder() / "sheet.bmp"));
    EXPECT_TRUE(std::filesystem::exists(Folder() / "second.bmp"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "second.bmp.bmp"));
    // Cancelled: nothing written.
    s.form.ExecFileDialog = [](platform::FileDialog*) { return std::optional<std::filesystem::path>(); };
    s.form.Button("ToolButton21")->click();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 2);
    EXPECT_EQ(messages.Count(), 0u);
}

}  // namespace
