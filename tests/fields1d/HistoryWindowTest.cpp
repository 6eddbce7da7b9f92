// The 3-D history window: the surface view's tools act on the history
// surface, and the picture is saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "fields1d/model/StringModel.h"
#include "fields1d/window/Grafic3dForm.h"
#include "platform/qt/FileDialog.h"
#include "tests/common/SurfaceFitChecks.h"
#include "tests/support/TestSupport.h"

namespace {

using fields1d::TGrafic3dForm;

// A string at rest, then a triangle of height kPeak over the middle.
class HistoryWindowTest : public testsupport::TempFolderTest {
protected:
    static constexpr Extended kPeak = 0.25;
    void SetUp() override {
        TempFolderTest::SetUp();
        m.SetDefaultConditions({true, 1, 300});
        const int N = m.NumberX;
        for (int t = 1; t <= 3; ++t) {
            for (int i = 1; i <= N; ++i) m.Pole[i] = t == 3 ? kPeak * std::min(i - 1, N - i) / (N / 2 - 1) : 0;
            m.SaveInHistory();
        }
        w.show();
        w.SetPole(m);
        w.RenderAnew();
        QApplication::processEvents();
    }
    void Click(const char* name) {
        QToolButton* b = w.Button(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    // A drag on the picture with the given button (1 left, 2 right).
    void Drag(int button, int dx, int dy) {
        w.PaintBox1MouseDown(button, 200, 200);
        w.PaintBox1MouseMove(200 + dx, 200 + dy);
        w.PaintBox1MouseUp(button, 200 + dx, 200 + dy);
    }
    QRgb Corner() const { return w.b.pixel(1, 1); }
    fields1d::TStringModel m;
    TGrafic3dForm w{true};
};

TEST_F(HistoryWindowTest, OffersTheSurfaceViewsToolsWithTheirHints) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Трехмерный график истории"));
    EXPECT_EQ(w.HintLine->text(), QStringLiteral("Мышью поворачивайте график, колесиком меняйте размер"));
    struct Tool {
        const char* name;
        const char* hint;
    };
    for (const Tool t : {Tool{"ToolButton4", "Вращение графика"},
                         Tool{"ToolButton5", "Верхняя / нижняя граница графика"},
                         Tool{"ToolButton6", "Сгущение / разрежение линий графика"},
                         Tool{"ToolButton8", "Сдвиг линий графика"}, Tool{"ToolButton9", "Белый фон"},
                         Tool{"ToolButton10", "Черный фон"}, Tool{"ToolButton12", "Растянуть границы графика "},
                         Tool{"ToolButton21", "Сохранить картинку"}}) {
        QToolButton* b = w.Button(t.name);
        ASSERT_NE(b, nullptr) << t.name;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(t.hint)) << t.name;
        EXPECT_TRUE(b->isVisibleTo(&w)) << t.name;
    }
    // The mouse tools are one checked group.
    Click("ToolButton5");
    EXPECT_EQ(w.CursorType, TGrafic3dForm::ToolScaleEnds);
    EXPECT_TRUE(w.Button("ToolButton5")->isChecked());
    EXPECT_FALSE(w.Button("ToolButton4")->isChecked());
    Click("ToolButton8");
    EXPECT_EQ(w.CursorType, TGrafic3dForm::ToolPhase);
    EXPECT_FALSE(w.Button("ToolButton5")->isChecked());
}

// Narrowed to a tile, down to the least size it is read at, the window
// keeps its tool bars and its hint whole above the picture (the hint
// wraps, its text as it is) and the surface fitted to the picture; a
// history that grows is fitted again, until the user zooms it.
TEST_F(HistoryWindowTest, NarrowedToATileTheHintWrapsAndTheSurfaceStaysFitted) {
    const QString hint = w.HintLine->text();
    const QSize least = w.ReadableSize();
    const auto fitted = [&](const std::string& at) {
        const surfacetest::Extent e = surfacetest::ProjectedExtent(w, w.b.width(), w.b.height());
        EXPECT_EQ(e.outside, 0) << at;
        EXPECT_GT(e.Width(), w.b.width() / 3) << at;
        EXPECT_GT(e.Height(), w.b.height() / 5) << at;
    };
    for (const QSize size : {QSize(644, 474), QSize(420, 360), QSize(300, 280), least}) {
        const std::string at = std::to_string(size.width()) + " x " + std::to_string(size.height());
        w.resize(size);
        QApplication::processEvents();
        for (const std::string& fault : surfacetest::TopStripFaults(w, *w.HintLine)) ADD_FAILURE() << at << ": " << fault;
        EXPECT_GE(w.PaintBox1->width(), TGrafic3dForm::kLeastPictureWidth) << at;
        EXPECT_GE(w.PaintBox1->height(), TGrafic3dForm::kLeastPictureHeight) << at;
        fitted(at);
    }
    EXPECT_EQ(w.HintLine->text(), hint);
    EXPECT_GT(w.HintLine->height(), 2 * w.HintLine->fontMetrics().height()) << "wrapped at the least width";

    for (int t = 0; t < 60; ++t) m.SaveInHistory();
    w.SetPole(m);
    w.RenderAnew();
    fitted("the history grown");
    w.FormMouseWheel(120);
    const Extended zoomed = w.Zoom;
    for (int t = 0; t < 60; ++t) m.SaveInHistory();
    w.SetPole(m);
    w.RenderAnew();
    EXPECT_EQ(w.Zoom, zoomed) << "the user's zoom kept";
}

TEST_F(HistoryWindowTest, BoundsStretchAndBackgroundAct) {
    ASSERT_EQ(w.History.MaxValue, kPeak);
    ASSERT_EQ(w.History.MinValue, -kPeak);
    // Dragging the upper bound down by 40 pixels raises it by a fifth: the
    // peak then stands lower in the figure.
    const auto peakZ = [this] {
        int z = -1 << 30;
        for (int k = 1; k <= w.NumberFigurPoints(); ++k) z = std::max(z, w.Points[static_cast<std::size_t>(k)].z);
        return z;
    };
    const int before = peakZ();
    Click("ToolButton5");
    Drag(1, 0, 40);
    EXPECT_NEAR(w.History.MaxValue, 1.2 * kPeak, 1e-12);
    Drag(2, 0, 40);
    EXPECT_NEAR(w.History.MinValue, -1.2 * kPeak, 1e-12);
    EXPECT_LT(peakZ(), before);
    // Stretching fits the scale to the history itself: 0 .. peak.
    Click("ToolButton12");
    EXPECT_EQ(w.History.MaxValue, kPeak);
    EXPECT_EQ(w.History.MinValue, 0);
    // The rotation tool turns the figure and leaves the scale.
    Click("ToolButton4");
    const Extended angle = w.Ugolz;
    Drag(1, 30, 0);
    EXPECT_NE(w.Ugolz, angle);
    EXPECT_EQ(w.History.MaxValue, kPeak);
    // Backgrounds.
    Click("ToolButton10");
    EXPECT_EQ(QColor(Corner()), QColor(Qt::black));
    EXPECT_TRUE(w.Button("ToolButton10")->isChecked());
    EXPECT_FALSE(w.Button("ToolButton9")->isChecked());
    Click("ToolButton9");
    EXPECT_EQ(QColor(Corner()), QColor(Qt::white));
    EXPECT_TRUE(w.Button("ToolButton9")->isChecked());
}

TEST_F(HistoryWindowTest, DensityAndPhaseToolsRedrawTheLines) {
    const int points = w.NumberFigurPoints();
    ASSERT_EQ(w.History.Freq_X, 1);
    // Rightwards with the right button: sparser moments only.
    Click("ToolButton6");
    Drag(2, 100, 0);
    EXPECT_EQ(w.History.Freq_X, 2);
    EXPECT_EQ(w.History.Freq_Y, 10);
    EXPECT_LT(w.NumberFigurPoints(), points);
    // The phase tool moves the drawn nodes along the string: 21 columns
    // (every tenth node and the last) follow the rows.
    w.History.Freq_Y = 10;
    w.Rebuild();
    const auto firstColumnNode = [this] {
        const int first = w.NumberFigurPoints() - 21 * w.History.NumX + 1;
        return (w.Points[static_cast<std::size_t>(first)].y - w.Points[1].y) / 10 + 1;
    };
    EXPECT_EQ(firstColumnNode(), 1);
    Click("ToolButton8");
    Drag(1, 30, 0);
    EXPECT_EQ(w.History.Draw_Y, 3);
    EXPECT_EQ(firstColumnNode(), 4);
}

TEST_F(HistoryWindowTest, SavesThePictureWhereTheUserSays) {
    std::vector<std::string> asked;
    std::optional<std::filesystem::path> answer = Folder() / "surface";
    w.ExecFileDialog = [&](platform::FileDialog* d) {
        asked.push_back(d->objectName().toStdString());
        return answer;
    };
    Click("ToolButton21");
    EXPECT_EQ(asked, std::vector<std::string>{"SaveDialog1"});
    QImage saved(QString::fromStdString((Folder() / "surface.bmp").string()));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), w.b.size());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), w.b.convertToFormat(QImage::Format_RGB32));
    // Cancelled: nothing written.
    answer.reset();
    Click("ToolButton21");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1);
    const QByteArray shots = qgetenv("QUORVANE_SCREENSHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(QString::fromUtf8(shots));
        w.grab().save(QString::fromUtf8(shots) + "/hist3d-fixture.png");
    }
}

}  // namespace
