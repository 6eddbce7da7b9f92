// The rotatable view on small figures: pixels of the four modes, the mouse,
// the wheel, the parameters dialog and picture saving.
#include <gtest/gtest.h>

#include <QAccessible>
#include <sys/resource.h>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <filesystem>
#include <functional>

#include "common/qt/Dvig.h"
#include "common/qt/Dvig2.h"
#include "common/RegionFigure.h"
#include "platform/qt/FileDialog.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/TestSupport.h"

namespace common {
namespace {

using platform::clBlack;
using platform::clWhite;
using platform::TColor;

constexpr TColor kRed = 0x0000FF, kGreen = 0x00FF00;

// A view of 100 x 100 pixels with its origin at (50, 50).
class TSmallView : public TFormDvig {
public:
    TSmallView() {
        SetNumX(100);
        SetNumY(100);
    }
    int dialogs = 0;
    void ShowParametersForm() override {
        ++dialogs;
        OpenParametersForm();
    }
    TColor At(int x, int y) {
        platform::TCanvas c(&b);
        return c.Pixel(x, y);
    }
    TColor Shown(int x, int y) {
        platform::TCanvas c(&PaintBox1->Shown);
        return c.Pixel(x, y);
    }
    int Count(TColor colour) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) n += At(x, y) == colour;
        return n;
    }
    // One edge of the figure between two points.
    void OneEdge(TPoint3D a, TPoint3D c) {
        SetNumberFigurPoints(2);
        Points[1] = a;
        Points[2] = c;
        SetNumberFigurLines(1);
        Lines[1] = {1, 2, 0};
    }
    // A square face of set 3 at depth x, half-width h, in its colour.
    void SetFace(int x, int h, TColor colour) {
        const int n = NumberAddPoints[3];
        const int r = NumberAddRectangles[3];
        AdditionalPoints[3].resize(n + 5);
        AdditionalPoints2[3].resize(n + 5);
        AdditionalPoints[3][n + 1] = {x, -h, -h};
        AdditionalPoints[3][n + 2] = {x, h, -h};
        AdditionalPoints[3][n + 3] = {x, h, h};
        AdditionalPoints[3][n + 4] = {x, -h, h};
        NumberAddPoints[3] = n + 4;
        AdditionalRectangles[3].resize(r + 2);
        AdditionalRectangles[3][r + 1] = {n + 1, n + 2, n + 3, n + 4, 0, 0, 0, 0, colour, false};
        NumberAddRectangles[3] = r + 1;
        UseAddRectangles[3] = true;
    }
};

TEST(DvigView, EmptyFigureDrawsOnlyTheBackgroundAndUnknownModesDrawNothing) {
    TSmallView v;
    v.RenderAnew();
    EXPECT_EQ(v.Count(clWhite), 100 * 100);
    EXPECT_FALSE(v.NewPicture);
    v.BackColor = clBlack;
    v.DrawMove = 7;
    v.RenderAnew();
    EXPECT_FALSE(v.NewPicture);
    EXPECT_EQ(v.Count(clWhite), 100 * 100);  // nothing rendered
}

TEST(DvigView, ALineSlotLeftEmptyDrawsNoDotAtTheOrigin) {
    // A builder sizes its lines to a bound and leaves some slots unmade
    // (point 0 at both ends): they draw nothing, not a dot at the centre.
    TSmallView v;
    v.SetNumberFigurPoints(2);
    v.SetNumberFigurLines(3);
    v.Points[1] = {0, 10, 10};
    v.Points[2] = {0, 30, 10};
    v.Lines[2] = {1, 2, 0};
    v.RenderAnew();
    EXPECT_EQ(v.At(50, 50), clWhite);
    EXPECT_GT(v.Count(clBlack), 5);
}

TEST(DvigView, EdgesAtDefaultAnglesMirrorAndPerspective) {
    struct Case {
        const char* name;
        bool mirror, perspective;
        int depth;
        int left, right;  // first and last black column on row 50 - z
    };
    // Edge from y = 0 to y = 40 at z = 20; zoom 0.5: 20 pixels long.
    const Case cases[] = {
        {"plain", false, true, 0, 50, 69},
        {"no perspective, nearer", false, false, 1500, 50, 69},
        // f = 3000 / 1500 = 2: 40 pixels, and z = 20 lands at 50 - 20 = 30
        {"perspective, nearer", false, true, 1500, 50, 89},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSmallView v;
        v.Perspective = c.perspective;
        v.OneEdge({c.depth, 0, 20}, {c.depth, 40, 20});
        v.RenderAnew();
        const Extended f = c.perspective ? 3000.0 / (3000 - c.depth) : 1.0;
        const int row = static_cast<int>(50 - std::lround(f * 20 * 0.5));
        EXPECT_EQ(v.At(c.left, row), clBlack);
        EXPECT_EQ(v.At(c.right, row), clBlack);
        EXPECT_EQ(v.At(c.right + 1, row), clWhite);  // the last pixel is left out
        EXPECT_EQ(v.At(c.left - 1, row), clWhite);
    }
    TSmallView m;
    m.ReversePovorotUgolz = true;
    m.OneEdge({0, 0, 20}, {0, 40, 20});
    m.RenderAnew();
    EXPECT_EQ(m.At(50, 40), clBlack);
    EXPECT_EQ(m.At(31, 40), clBlack);
    EXPECT_EQ(m.At(60, 40), clWhite);
}

// Saved for a person to look at when QUORVANE_SCREENSHOT_DIR names a folder.
void SaveShot(const QImage& image, const std::string& name) {
    if (const char* dir = std::getenv("QUORVANE_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(dir);
        image.save(QString::fromStdString((std::filesystem::path(dir) / (name + ".png")).string()), "PNG");
    }
}

// A block of nx x ny x nz solid cells in a shell of gas.
struct TBlock : TCellTypeSource {
    int nx, ny, nz;
    TBlock(int x, int y, int z) : nx(x), ny(y), nz(z) {}
    int SizeX() const override { return nx; }
    int SizeY() const override { return ny; }
    int SizeZ() const override { return nz; }
    int CellType(int i, int j, int k) const override {
        return i >= 1 && i <= nx && j >= 1 && j <= ny && k >= 1 && k <= nz ? 1 : 0;
    }
};

// Extent of the picture's ink (non-background pixels): left, top, right, bottom.
QRect InkBox(const QImage& b, TColor background) {
    QRect box;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (platform::RGBToColor(qRed(b.pixel(x, y)), qGreen(b.pixel(x, y)), qBlue(b.pixel(x, y))) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The region view opens in its 661 x 543 window with the region filling a
// good part of it, whatever the region's size; rotating or zooming later
// keeps the user's zoom, and a window opened again fits anew.
TEST(DvigView, TheRegionFillsTheWindowItOpensIn) {
    for (const auto& block : {TBlock(3, 2, 2), TBlock(40, 30, 20), TBlock(200, 8, 150)}) {
        SCOPED_TRACE(block.nx);
        TFormDvig2 v;
        v.SetGeneralGeometry(block);
        v.show();
        QApplication::processEvents();
        const QImage& b = v.b;
        ASSERT_EQ(b.size(), v.PaintBox1->size());
        const QRect ink = InkBox(b, v.BackColor);
        ASSERT_FALSE(ink.isEmpty());
        SaveShot(v.grab().toImage(), "region-view-" + std::to_string(block.nx));
        // Inside the paint box with a margin, and spanning at least 60 % of
        // its tighter side.
        EXPECT_GT(ink.left(), 0);
        EXPECT_GT(ink.top(), 0);
        EXPECT_LT(ink.right(), b.width() - 1);
        EXPECT_LT(ink.bottom(), b.height() - 1);
        EXPECT_GE(std::max(ink.width() / static_cast<double>(b.width()), ink.height() / static_cast<double>(b.height())),
                  0.6);
        // The user's zoom stays through later pictures.
        v.FormMouseWheel(-120);
        const Extended zoomed = v.Zoom;
        v.Ugolz += 0.3;
        v.RenderAnew();
        EXPECT_EQ(v.Zoom, zoomed);
        // Opened again: fitted again.
        v.hide();
        v.show();
        QApplication::processEvents();
        v.RenderAnew();
        EXPECT_NE(v.Zoom, zoomed);
    }
}

TEST(DvigView, SetThreeEdgesGetArrowHeadsOthersDoNot) {
    for (int k : {2, 3}) {
        SCOPED_TRACE(k);
        TSmallView v;
        v.SizeSet(k, 2, 1, 0, 0);
        v.AdditionalPoints[k][1] = {0, -40, 0};
        v.AdditionalPoints[k][2] = {0, 40, 0};
        v.AdditionalLines[k][1] = {1, 2, 0};
        v.UseAddLines[k] = true;
        v.ColorsAddLines[k] = kRed;
        v.RenderAnew();
        // The shaft from 30 to 70 on row 50, barbs towards (66, 49) and (66, 51).
        EXPECT_EQ(v.At(45, 50), kRed);
        EXPECT_EQ(v.At(67, 49) == kRed || v.At(68, 49) == kRed, k == 3);
        EXPECT_EQ(v.At(67, 51) == kRed || v.At(68, 51) == kRed, k == 3);
    }
}

TEST(DvigView, FacesModeDrawsTheNearerFaceLastWhateverTheIndexOrder) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst);
        TSmallView v;
        v.DrawMove = 3;
        if (nearFirst) {
            v.SetFace(100, 20, kRed);
            v.SetFace(-100, 30, kGreen);
        } else {
            v.SetFace(-100, 30, kGreen);
            v.SetFace(100, 20, kRed);
        }
        v.RenderAnew();
        EXPECT_EQ(v.At(50, 50), kRed);
        EXPECT_EQ(v.At(50 + 13, 50), kGreen);  // outside the near face, inside the far one
        EXPECT_EQ(v.At(2, 2), clWhite);
    }
}

TEST(DvigView, FigureFacesOutlinedOrFilledByStyle) {
    struct Case {
        int grid;
        bool rectfon;
        TColor inside, border;
    };
    const Case cases[] = {
        {8, false, clBlack, kRed},
        {9, false, clBlack, clBlack},
        {8, true, clWhite, clBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid * 10 + c.rectfon);
        TSmallView v;
        v.DrawMove = 11;
        v.Grid = c.grid;
        v.SetNumberFigurPoints(4);
        v.Points[1] = {0, -20, -20};
        v.Points[2] = {0, 20, -20};
        v.Points[3] = {0, 20, 20};
        v.Points[4] = {0, -20, 20};
        v.SetNumberFigurLines(0);
        v.SetNumberFigurRectangles(1);
        v.Rectangles[1] = {1, 2, 3, 4, 0, 0, 0, 0, kRed, c.rectfon};
        if (c.rectfon) {
            v.SetNumberFigurLines(4);
            v.Lines[1] = {1, 2, 0};
            v.Lines[2] = {2, 3, 0};
            v.Lines[3] = {3, 4, 0};
            v.Lines[4] = {4, 1, 0};
            v.Rectangles[1].line1 = 1;
            v.Rectangles[1].line2 = 2;
            v.Rectangles[1].line3 = 3;
            v.Rectangles[1].line4 = 4;
        }
        v.RenderAnew();
        EXPECT_EQ(v.At(50, 50), c.inside);
        EXPECT_EQ(v.At(50, 60), c.border);  // z = -20 -> row 60
    }
}

TEST(DvigView, PointsModeSetsSinglePixels) {
    TSmallView v;
    v.DrawMove = 1;
    v.SetNumberFigurPoints(1);
    v.Points[1] = {0, 20, 20};
    v.SizeSet(1, 1, 0, 0, 0);
    v.AdditionalPoints[1][1] = {0, -20, -20};
    v.UseAddPoints[1] = true;
    v.ColorsAddPoints[1] = kRed;
    v.RenderAnew();
    EXPECT_EQ(v.At(60, 40), clBlack);
    EXPECT_EQ(v.At(40, 60), kRed);
    EXPECT_EQ(v.Count(clWhite), 100 * 100 - 2);
}

TEST(DvigView, DragRotatesPansAndRightClickOpensTheDialog) {
    TSmallView v;
    v.OneEdge({0, 0, 0}, {0, 40, 0});
    v.RenderAnew();
    v.PaintBox1MouseDown(1, 10, 10);
    v.PaintBox1MouseMove(80, 10);  // 70 pixels: one radian about z
    EXPECT_NEAR(v.Ugolz, 1.0, 1e-12);
    EXPECT_NEAR(v.Ugoly, 0.0, 1e-12);
    v.PaintBox1MouseMove(80, 45);
    EXPECT_NEAR(v.Ugoly, 0.5, 1e-12);
    v.PaintBox1MouseUp(1, 80, 45);
    EXPECT_FALSE(v.mdown);
    EXPECT_EQ(v.dialogs, 0);

    // The middle button turns as well and keeps the button code.
    v.ReversePovorotUgolz = true;
    v.PaintBox1MouseDown(3, 0, 0);
    v.PaintBox1MouseMove(70, 0);
    EXPECT_NEAR(v.Ugolz, 0.0, 1e-12);
    EXPECT_EQ(v.MouseButton, 1);
    v.PaintBox1MouseUp(3, 70, 0);

    // Pan: the finished picture moves, the offset stays for the next pan.
    TSmallView p;
    p.OneEdge({0, -40, 0}, {0, 40, 0});
    p.RenderAnew();
    EXPECT_EQ(p.Shown(50, 50), clBlack);
    p.CursorType = 2;
    p.PaintBox1MouseDown(1, 10, 10);
    p.PaintBox1MouseMove(10, 30);
    p.PaintBox1MouseUp(1, 10, 30);
    EXPECT_EQ(p.DrawY, 20);
    EXPECT_EQ(p.DrawY_OnDown, 20);
    EXPECT_EQ(p.Shown(50, 70), clBlack);

    // A right click without movement opens the dialog on this view.
    p.PaintBox1MouseDown(2, 5, 5);
    p.PaintBox1MouseUp(2, 5, 5);
    EXPECT_EQ(p.dialogs, 1);
    EXPECT_EQ(DvigParamForm()->Target, &p);
    EXPECT_TRUE(DvigParamForm()->isVisible());
    DvigParamForm()->close();
    DvigParamForm()->Target = nullptr;
}

TEST(DvigView, WheelZoomsInNotchesWithAFloorAndACeiling) {
    TSmallView v;
    v.FormMouseWheel(120);  // away from the user: nearer
    EXPECT_NEAR(v.Zoom, 0.6, 1e-12);
    v.FormMouseWheel(-120);
    v.FormMouseWheel(-60);  // half a notch does nothing yet
    EXPECT_NEAR(v.Zoom, 0.5, 1e-12);
    v.FormMouseWheel(-60);
    EXPECT_NEAR(v.Zoom, 0.4, 1e-12);
    for (int i = 0; i < 10; ++i) v.FormMouseWheel(-120);
    EXPECT_NEAR(v.Zoom, 0.2, 1e-12);
    EXPECT_EQ(v.zm, 0);
    for (int i = 0; i < 2000; ++i) v.FormMouseWheel(120);
    EXPECT_LE(v.Zoom, TDvigFigure::MaxZoom);
    v.OneEdge({2999, -40, 0}, {2999, 40, 0});
    v.RenderAnew();  // an enormous projection, drawn clipped
    EXPECT_GT(v.Count(clBlack), 0);
}

TEST(DvigView, DialogChecksEveryFieldThenAppliesToItsOwnView) {
    testsupport::MessageCapture messages;
    TSmallView v;
    TDvigParamForm& d = *DvigParamForm();
    d.Attach(&v);
    d.Edit1->setText("90");
    d.Edit2->setText("45");
    d.CheckBox1->setChecked(true);
    d.Edit3->setText("0,5");
    d.Edit4->setText("2");
    d.Edit5->setText("0");  // reaches a modulus: refused
    d.Edit7->setText("3");
    d.Edit8->setText("0.2");
    d.RadioGroup2[1]->setChecked(true);
    EXPECT_FALSE(d.Button1Click());
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(v.Ugolz, 0);
    EXPECT_EQ(v.BackColor, clWhite);

    d.Edit5->setText("4");
    EXPECT_TRUE(d.Button1Click());
    EXPECT_NEAR(v.Ugolz, 3.1415926535897932385 / 2, 1e-15);
    EXPECT_NEAR(v.Ugoly, 3.1415926535897932385 / 4, 1e-15);
    EXPECT_EQ(v.BackColor, clBlack);
    EXPECT_EQ(v.Frequency_Y, 4);
    EXPECT_NEAR(v.VectorScale, 0.5, 1e-15);
    EXPECT_NEAR(v.MinVectorScale, 0.2, 1e-15);
    EXPECT_FALSE(v.NewPicture);  // rendered at once
    EXPECT_EQ(v.Count(clBlack), 100 * 100);

    // The observer stays beyond the figure at every track-bar position.
    v.OneEdge({0, 0, 0}, {500, 500, 500});
    d.Attach(&v);
    for (int pos = d.TrackBar1->minimum(); pos <= d.TrackBar1->maximum(); ++pos) {
        d.TrackBar1->setValue(pos);
        EXPECT_GT(v.ViewCoefficient, v.FigureRadius()) << pos;
    }
    d.RadioGroup3[1]->setChecked(true);
    EXPECT_FALSE(d.TrackBar1->isEnabled());
    d.RadioGroup3[0]->setChecked(true);
    d.RadioGroup2[0]->setChecked(true);
    d.CheckBox1->setChecked(false);
    d.Target = nullptr;
}

class DvigSave : public testsupport::TempFolderTest {};

TEST_F(DvigSave, BmpIsAddedOnlyWhenMissingAndFailuresAreReported) {
    testsupport::MessageCapture messages;
    TSmallView v;
    v.RenderAnew();
    EXPECT_TRUE(v.SavePicture("a"));
    EXPECT_TRUE(std::filesystem::exists("a.bmp"));
    EXPECT_TRUE(v.SavePicture("b.BMP"));
    EXPECT_TRUE(std::filesystem::exists("b.BMP"));
    EXPECT_FALSE(std::filesystem::exists("b.BMP.bmp"));
    EXPECT_EQ(messages.Count(), 0u);
    EXPECT_FALSE(v.SavePicture("no-such-folder/c"));
    EXPECT_EQ(messages.Count(), 1u);
}

// A picture save that cannot be made keeps the old picture, says why through
// the message service as every save does, and leaves no temporary file.
TEST_F(DvigSave, AFailedSaveKeepsTheOldPictureAndLeavesNothingBeside) {
    namespace fs = std::filesystem;
    TSmallView v;
    v.RenderAnew();
    const std::string old = "old picture";
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    WriteFile("ro.bmp", old);
    fs::permissions("ro.bmp", readOnly);
    fs::create_directory("taken.bmp");
    WriteFile("locked/p.bmp", old);
    fs::permissions("locked/p.bmp", fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                       fs::perms::others_exec));  // only the folder is locked
    fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    WriteFile("limit/p.bmp", old);
    struct Case {
        const char* what;
        const char* name;  // as typed; the saved file is name + ".bmp" where missing
        const char* says;
        std::function<bool()> fault;  // in a child process; null: in this one
    };
    const Case cases[] = {
        {"read-only file as its owner", "ro", "только для чтения", nullptr},
        {"folder in the way", "taken.bmp", "Не удалось записать файл", nullptr},
        {"read-only folder", "locked/p.bmp", "Не удалось записать файл", testsupport::DropRootPrivileges},
        {"file-size limit", "limit/p", "Не удалось записать файл",
         [] {
             const rlimit limit{1000, 1000};  // the picture takes 30 kB
             return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto save = [&] {
            testsupport::MessageCapture messages;
            const bool saved = v.SavePicture(c.name);
            if (saved || messages.Count() != 1) return 1;
            return messages.Last().find(c.says) != std::string::npos ? 0 : 2;
        };
        if (c.fault)
            EXPECT_EQ(testsupport::RunInChildProcess([&] { return c.fault() ? save() : 3; }), 0);
        else
            EXPECT_EQ(save(), 0);
    }
    EXPECT_EQ(ReadFile("ro.bmp"), old);
    EXPECT_EQ(fs::status("ro.bmp").permissions(), readOnly);
    EXPECT_TRUE(fs::is_directory("taken.bmp"));
    EXPECT_TRUE(fs::is_empty("taken.bmp"));
    EXPECT_EQ(ReadFile("locked/p.bmp"), old);
    EXPECT_EQ(ReadFile("limit/p.bmp"), old);
    for (const auto& e : fs::recursive_directory_iterator(Folder()))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
    // Where nothing is in the way the same names are written.
    fs::permissions("ro.bmp", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(v.SavePicture("ro"));
    EXPECT_TRUE(v.SavePicture("limit/p"));
    EXPECT_EQ(QImage(QString::fromStdString("limit/p.bmp")).size(), QSize(100, 100));
    fs::permissions("locked", fs::perms::owner_all);
}

// The region view's save button asks through the programs' save dialog.
TEST_F(DvigSave, TheSaveButtonAsksForANameAndACancelSavesNothing) {
    TFormDvig2 v;
    v.RenderAnew();
    ASSERT_NE(v.findChild<platform::FileDialog*>("SaveDialog1"), nullptr);
    EXPECT_EQ(v.SaveDialog1->Filter(), "Файлы точечных рисунков *.bmp|*.bmp");
    struct Case {
        const char* typed;  // null: cancelled
        const char* written;
    };
    for (const Case c : {Case{"view", "view.bmp"}, Case{nullptr, nullptr}}) {
        QTimer::singleShot(0, [c] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (!c.typed) return dialog->reject();
            dialog->selectFile(QString::fromUtf8(c.typed));
            static_cast<QDialog*>(dialog)->accept();
        });
        v.ToolButton(24)->click();
        if (c.written) {
            EXPECT_TRUE(std::filesystem::exists(c.written)) << c.written;
        }
    }
    std::size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(".")) files += e.path().extension() == ".bmp";
    EXPECT_EQ(files, 1u);
}

// The tool bar shows pictures only: each button is named by its hint, and
// a mouse tool chosen through the accessibility interface is chosen as by a
// click (the other tools let go).
TEST(DvigAccessibility, ToolButtonsAreNamedByTheirHintsAndToggleAsClicks) {
    TFormDvig2 v;
    v.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::UnnamedControls(&v), std::vector<std::string>{});
    EXPECT_EQ(testsupport::AccessibleName(v.ToolButton(4)), QStringLiteral("Вращение области"));
    EXPECT_EQ(testsupport::AccessibleName(v.ToolButton(24)), QStringLiteral("Сохранить картинку"));
    for (const int n : {5, 4}) {
        ASSERT_TRUE(testsupport::DoAccessibleAction(v.ToolButton(n), QAccessibleActionInterface::toggleAction()));
        EXPECT_TRUE(v.ToolButton(n)->isChecked());
        EXPECT_FALSE(v.ToolButton(n == 5 ? 4 : 5)->isChecked());
    }
}

}  // namespace
}  // namespace common
