// The saved-file viewer over the real main window: the quantity chosen
// stays from file to file and reaches the exported frames, the right-hand
// column is laid out again when a view changes the section groups, and a
// list asked for without a folder says what is missing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "platform/qt/StatusBar.h"
#include "solver/dialogs/FileViewer.h"
#include "solver/render/GraphicModul.h"
#include "tests/solver/window/WindowCommandsFixture.h"

using namespace solver;
using solver::testing::SaveScreenshot;
using solver::testing::WindowCommandsTest;

namespace fs = std::filesystem;

namespace {

// A flat region: walls around gas cells at i1..i2, j1..j2 (k 2..nz-1 when nz > 1).
regiontest::Grid Gas(int nx, int ny, int nz, int i1, int i2, int j1, int j2) {
    regiontest::Grid g(nx, ny, nz, 1);
    for (int i = i1; i <= i2; ++i)
        for (int j = j1; j <= j2; ++j)
            for (int k = nz > 1 ? 2 : 1; k <= (nz > 1 ? nz - 1 : 1); ++k) g(i, j, k) = 0;
    return g;
}

// Share of the pixels of a picture's middle that are neither white nor black.
double ColouredShare(const QImage& picture) {
    int coloured = 0, all = 0;
    for (int y = picture.height() / 4; y < picture.height() * 3 / 4; ++y)
        for (int x = picture.width() / 4; x < picture.width() * 3 / 4; ++x) {
            const QColor c = picture.pixelColor(x, y);
            ++all;
            if (c != QColor(Qt::white) && c != QColor(Qt::black)) ++coloured;
        }
    return all ? static_cast<double>(coloured) / all : 0;
}

class FileViewerWindowTest : public WindowCommandsTest {
protected:
    void SetUp() override {
        WindowCommandsTest::SetUp();
        Open();
        viewer = std::make_unique<TListFileViewForm>(*form, form.get());
    }
    void TearDown() override {
        viewer.reset();
        WindowCommandsTest::TearDown();
    }
    void BuildList(const std::string& key) {
        viewer->Edit3->setText(QString::fromStdString(Folder().string()));
        viewer->Edit4->setText(QString::fromStdString(key));
        viewer->Button1Click();
        ASSERT_GT(viewer->List().NumberFiles(), 0);
    }
    bool Bold(int label) const { return form->Label(label)->font().bold(); }
    std::unique_ptr<TListFileViewForm> viewer;
};

}  // namespace

TEST_F(FileViewerWindowTest, APressureSeriesOfFieldsSavedWithoutVelocityShowsPressureInEveryFrame) {
    // Temperature and pressure only, as an auto-save without velocity writes them.
    for (int k = 1; k <= 3; ++k)
        WriteFieldOf("run " + std::to_string(k) + ".fld", Gas(60, 40, 1, 2, 59, 2, 39), true, false, true, false);
    BuildList("run");
    viewer->Button5Click();
    ASSERT_EQ(viewer->List().CurrentFileNumber(), 1);
    // The picture of such a file under the velocity (what every frame was
    // before) and under the pressure, each drawn once by hand.
    const auto picture = [this](const std::string& name) {
        form->SetSavingPictureForVideo(true);
        form->SavePicture((Folder() / name).string());
        form->SetSavingPictureForVideo(false);
        return QImage(QString::fromStdString((Folder() / name).string()));
    };
    const QImage velocity = picture("velocity.bmp");
    SaveScreenshot(velocity, "viewer-before-velocity-frame");
    form->DrawTypeLabelClick(3);
    const QImage pressure = picture("pressure.bmp");
    ASSERT_NE(velocity, pressure);

    for (int step = 0; step < 4; ++step) {
        viewer->Button5Click();
        EXPECT_EQ(form->GraphModul().DrawType(), 3) << step;
        EXPECT_TRUE(Bold(3)) << step;
        EXPECT_FALSE(Bold(1)) << step;
    }
    viewer->ExportSeries("film", "p");
    EXPECT_TRUE(messages.All().empty()) << messages.Last();
    ASSERT_EQ(ReadFile("film/p.phf"), "film\r\np\r\n3\r\n");
    for (int k = 1; k <= 3; ++k) {
        const QImage frame(QString::fromStdString((Folder() / "film" / ("p" + std::to_string(k) + ".bmp")).string()));
        ASSERT_FALSE(frame.isNull()) << k;
        if (k == 1) SaveScreenshot(frame, "viewer-after-pressure-frame");
        // Every file holds the same field: every frame is its pressure picture.
        EXPECT_EQ(frame, pressure) << k;
        EXPECT_GT(ColouredShare(frame), 0.3) << k;
    }
    EXPECT_EQ(form->GraphModul().DrawType(), 3);
}

TEST_F(FileViewerWindowTest, AFileWithoutTheChosenQuantityFallsBackWithAWordAndTheNextOneHasItAgain) {
    WriteFieldOf("s 1.fld", Gas(7, 6, 1, 2, 6, 2, 5), true, false, true, false);
    WriteFieldOf("s 2.fld", Gas(7, 6, 1, 2, 6, 2, 5), true, true, false, false);
    WriteFieldOf("s 3.fld", Gas(7, 6, 1, 2, 6, 2, 5), false, false, true, true);
    BuildList("s");
    viewer->Button5Click();
    form->DrawTypeLabelClick(3);
    const QLabel* panel = form->findChild<platform::StatusBar*>("StatusBar1")->Panel(TForm1::kStatusWordPanel);
    const auto word = [panel] { return panel->toolTip().toStdString(); };
    const struct {
        int draws;
        const char* word;
    } steps[] = {
        {1, "Нет величины «Давление»: показана «Скорость»"},  // s 2: velocity first
        {3, ""},                                              // s 3 holds pressure again
        {3, ""},                                              // s 1
    };
    for (const auto& s : steps) {
        viewer->Button5Click();
        SCOPED_TRACE(viewer->List().CurrentFileNumber());
        EXPECT_EQ(form->GraphModul().DrawType(), s.draws);
        EXPECT_TRUE(Bold(s.draws));
        EXPECT_EQ(word(), s.word);
        if (!*s.word) {
            EXPECT_EQ(form->StatusText(TForm1::kStatusWordPanel), TForm1::kStatusCaption);
        }
        EXPECT_TRUE(form->Label(s.draws)->isEnabled());
        // What the panel shows fits it.
        EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width());
    }
    // A file without temperature, while temperature is chosen: the first it holds.
    form->DrawTypeLabelClick(2);
    viewer->Button5Click();  // s 2
    viewer->Button5Click();  // s 3
    EXPECT_EQ(form->GraphModul().DrawType(), 3);
    EXPECT_EQ(word(), "Нет величины «Температура»: показана «Давление»");
    // A calculation opens on velocity, and a field viewed after it does too.
    form->Load(WriteGrid("calc.lpd", Gas(6, 5, 1, 2, 5, 2, 4)));
    EXPECT_EQ(form->GraphModul().DrawType(), 1);
    form->LoadFieldForView((Folder() / "s 2.fld").string());
    EXPECT_EQ(form->GraphModul().DrawType(), 1);
    EXPECT_EQ(word(), "");
}

TEST_F(FileViewerWindowTest, TheRightColumnIsLaidOutAgainWheneverAViewChangesTheSectionGroups) {
    const std::string plane = WriteGrid("plane.lpd", Gas(8, 6, 1, 2, 7, 2, 5));
    const std::string volume = WriteFieldOf("volume.fld", Gas(6, 5, 4, 2, 5, 2, 4), true, true, true, true);
    const std::string flat = WriteFieldOf("flat.fld", Gas(6, 5, 1, 2, 5, 2, 4), true, true, true, true);
    const auto check = [this](const char* what, bool threeD) {
        SCOPED_TRACE(what);
        EXPECT_EQ(form->GroupBox1->isVisible(), threeD);
        const int below = form->GroupBox2->geometry().bottom();
        if (threeD) {
            EXPECT_GT(form->GroupBox2->y(), form->GroupBox1->geometry().bottom());
        }
        // The tool bars start below the draw types, never over their labels.
        EXPECT_GT(form->ToolBar2->y(), below);
        const int labelsEnd = form->GroupBox2->mapTo(form.get(), QPoint(0, form->GroupBox2->height())).y();
        for (QToolButton* b : form->ToolBar2->findChildren<QToolButton*>()) {
            if (b->isVisible()) {
                EXPECT_GE(b->mapTo(form.get(), QPoint(0, 0)).y(), labelsEnd);
            }
        }
    };
    form->Load(plane);
    check("a plane region", false);
    form->LoadFieldForView(volume);
    check("then a volume field", true);
    QImage shot(form->size(), QImage::Format_RGB32);
    form->render(&shot);
    SaveScreenshot(shot, "viewer-after-3d-field-over-2d-region");
    form->LoadFieldForView(flat);
    check("then a plane field", false);
    form->LoadFieldForView(volume);
    check("a volume field again", true);
}

TEST_F(FileViewerWindowTest, AListWithoutAFolderSaysWhatIsMissing) {
    for (const char* folder : {"", "   "}) {
        messages.Clear();
        viewer->Edit3->setText(QString::fromUtf8(folder));
        viewer->Button1Click();
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_EQ(messages.Last(), kNoViewFolder);
        EXPECT_FALSE(viewer->Button6->isEnabled());
    }
    // A folder that is not there is named.
    messages.Clear();
    viewer->Edit3->setText(QString::fromStdString((Folder() / "gone").string()));
    viewer->Button1Click();
    EXPECT_NE(messages.Last().find("gone"), std::string::npos) << messages.Last();
}
