/*
 * Drives a TForm1 window the way a user would, by clicking its tool buttons and opening clips, and
 * judges the result from grabbed pixels, button states and the player state. A test usually writes
 * small clips whose flat colours come from ClipColour(clip, frame), so one pixel tells which frame
 * of which clip stands at a place. Play is advanced either by calling Timer1Timer directly, which
 * gives an exact number of ticks, or by running the event loop when the real timer matters.
 * Messages land in a MessageCapture, where tests count and read them. Relative names such as
 * c2/c2.phf rely on the temp folder being the current directory.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFrame>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "clipvue/MainForm.h"
#include "platform/qt/QtPlatform.h"
#include "tests/clipvue/ClipFixtures.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/TestSupport.h"

using namespace clipvue;
using clipfixtures::ClipColour;
using clipfixtures::WriteClip;
namespace fs = std::filesystem;

namespace {

const QColor kGrey(0x80, 0x80, 0x80);

class WindowTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        form = std::make_unique<TForm1>();
        form->show();
        // Delivers the events that show() leaves queued, so the sizes are settled before a test
        // grabs or measures anything.
        QApplication::processEvents();
    }
    void TearDown() override {
        // The window goes first, while the base class still holds the temp folder.
        form.reset();
        TempFolderTest::TearDown();
    }

    // Renders the paint box alone, so pixel (0, 0) is the corner of the first clip, not of the
    // window. The pixel checks count on a device pixel ratio of 1, where image pixels and widget
    // coordinates agree.
    QImage Picture() const { return form->PaintBox1->grab().toImage(); }
    const TPlayerState& State() const { return form->Player().State(); }
    // findChild gives null for an unknown name, and callers use the result directly. The first
    // test asserts the names, so look there first when a renamed button crashes the others.
    QToolButton* Button(const char* name) const { return form->findChild<QToolButton*>(name); }

    // Clips 1..n of w × h, clip j frame k coloured ClipColour(j, k).
    void OpenClips(int n, int frames, int w, int h) {
        // The first clip replaces whatever is open and the later ones are appended, so clip j
        // stands at place j and its colour index matches its position.
        for (int j = 1; j <= n; ++j) {
            const std::string stem = "c" + std::to_string(j);
            const fs::path header = WriteClip(stem, stem, frames, w, h, [j](int k) { return ClipColour(j, k); });
            if (j == 1)
                form->OpenOneFilm(header);
            else
                form->OpenAdditionalFilm(header);
        }
    }

    // Runs the event loop until the play stops (the bound only guards
    // against a play that never ends, even on a busy machine).
    void PlayOut() {
        QElapsedTimer clock;
        clock.start();
        // Reaching the bound raises no failure here, so a caller has to check Timer1 itself. Each
        // turn handles events for at most about 20 ms, which keeps the clock check frequent.
        while (form->Timer1->isActive() && clock.elapsed() < 120000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // Declared before the form, so it is destroyed after it: members go in reverse order.
    testsupport::MessageCapture messages;
    std::unique_ptr<TForm1> form;
};

}  // namespace

TEST_F(WindowTest, ControlsCarryTheirNamesCaptionsAndHints) {
    EXPECT_EQ(form->windowTitle(), QString("Проигрыватель видеороликов"));
    EXPECT_EQ(form->size(), QSize(886, 598));
    const struct {
        const char* name;
        const char* hint;
    } buttons[] = {
        {"ToolButton1", "Открыть"},
        {"ToolButton2", "Открыть дополнительно"},
        {"ToolButton4", "Вертикальное расположение роликов"},
        {"ToolButton5", "Горизонтальное расположение роликов"},
        {"ToolButton6", "Расположение роликов 2 на 2"},
        {"ToolButton7", "Расположение роликов 3 на 2"},
        {"ToolButton19", "Расположение роликов 2 на 3"},
        {"ToolButton9", "Параметры воспроизведения"},
        {"ToolButton11", "Старт"},
        {"ToolButton12", "Пауза"},
        {"ToolButton13", "Остановка"},
        {"ToolButton14", "Предыдущий кадр"},
        {"ToolButton15", "Последующий кадр"},
        {"ToolButton16", "Обратное воспроизведение"},
        {"ToolButton18", "Цикличное воспроизведение"},
    };
    // The name becomes a std::string for the enabled check, so the texts are compared and not the
    // pointers. The null check is an ASSERT because the lines after it dereference the button.
    for (const auto& b : buttons) {
        QToolButton* button = Button(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->toolTip(), QString(b.hint));
        EXPECT_FALSE(button->icon().isNull()) << b.name;
        // At start only "Открыть" works.
        EXPECT_EQ(button->isEnabled(), std::string(b.name) == "ToolButton1") << b.name;
    }
    // Looked up as plain QWidget, so the check holds whatever class the separators have.
    for (const char* separator : {"ToolButton3", "ToolButton8", "ToolButton10", "ToolButton17"})
        EXPECT_NE(form->ToolBar1->findChild<QWidget*>(separator), nullptr) << separator;
    EXPECT_NE(form->findChild<QToolBar*>("ToolBar1"), nullptr);
    EXPECT_NE(form->findChild<TPaintBox*>("PaintBox1"), nullptr);
    auto* panel = form->findChild<QFrame*>("Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(panel->palette().color(QPalette::Window), kGrey);

    // ToolButton4 is the column layout: a fresh window starts in it, with the loop off.
    EXPECT_TRUE(Button("ToolButton4")->isChecked());
    EXPECT_FALSE(Button("ToolButton18")->isChecked());
    auto* timer = form->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    // 40 ms a tick makes 25 frames a second.
    EXPECT_EQ(timer->interval(), 40);
    auto* open = form->findChild<QFileDialog*>("OpenDialog1");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->nameFilters(), QStringList{"Заголовочные файлы роликов *.phf (*.phf)"});
    // With this option Qt drops the bracketed pattern from the filter it displays, so the *.phf in
    // front of the brackets is what the user still reads.
    EXPECT_TRUE(open->testOption(QFileDialog::HideNameFilterDetails));
    clipfixtures::SaveScreenshot(form->grab().toImage(), "clipvue-start");
}

// As screen readers and automated testers see the window: every control
// named, and the loop toggle pressed through the accessibility interface
// switches the loop as a click does.
TEST_F(WindowTest, EveryControlIsNamedAndTheLoopToggleActsThroughTheAccessibilityInterface) {
    // Comparing with an empty list rather than testing for emptiness makes a failure print the
    // names of the offending controls. The check is repeated once clips are open, when more
    // buttons are enabled.
    EXPECT_EQ(testsupport::UnnamedControls(form.get()), std::vector<std::string>{});
    OpenClips(2, 3, 8, 8);
    EXPECT_EQ(testsupport::UnnamedControls(form.get()), std::vector<std::string>{});
    // Each action flips the toggle, so the first pass turns the loop on and the second turns it
    // off again.
    for (const bool loop : {true, false}) {
        ASSERT_TRUE(
            testsupport::DoAccessibleAction(Button("ToolButton18"), QAccessibleActionInterface::toggleAction()));
        EXPECT_EQ(State().RepeatPlay, loop);
        EXPECT_EQ(Button("ToolButton18")->isChecked(), loop);
    }
}

TEST_F(WindowTest, TheOpenDialogStartsAtTheBundledClipsOfTheSuite) {
    // The program starts in the suite's Programs folder; the clips lie in
    // Examples/Clips beside it. Without them the dialog shows the start folder.
    for (const bool bundled : {true, false}) {
        // The two passes use sibling folders, so the bare one cannot find the clips made for the
        // other.
        const fs::path suite = Folder() / (bundled ? "suite" : "bare");
        fs::create_directories(suite / "Programs");
        if (bundled) fs::create_directories(suite / "Examples" / "Clips");
        // The directory has to change before the window is built, since the dialog's folder is
        // checked on a newly constructed form and nothing is opened in between.
        fs::current_path(suite / "Programs");
        const TForm1 fresh;
        const auto* open = fresh.findChild<QFileDialog*>("OpenDialog1");
        ASSERT_NE(open, nullptr);
        const fs::path expected = bundled ? suite / "Examples" / "Clips" : suite / "Programs";
        // Both sides are made canonical because the temp folder may be reached through a symbolic
        // link, which would make equal folders differ as text.
        EXPECT_EQ(fs::canonical(platform::PathFromQ(open->directory().absolutePath())), fs::canonical(expected))
            << bundled;
        fs::current_path(Folder());
    }
}

TEST_F(WindowTest, PanelAndPaintBoxFollowTheClientArea) {
    form->resize(500, 300);
    QApplication::processEvents();
    // The toolbar's height depends on style and font, so it is read and not written as a number.
    // The panel keeps one pixel free on each side: 500 - 2 = 498 wide and 300 - toolbar - 2 high.
    const int toolbar = form->ToolBar1->height();
    EXPECT_EQ(form->Panel1->mapTo(form.get(), QPoint(0, 0)), QPoint(1, toolbar + 1));
    EXPECT_EQ(form->Panel1->size(), QSize(498, 300 - toolbar - 2));
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(QPoint(0, 0), form->Panel1->size()));
    EXPECT_EQ(Picture().size(), form->Panel1->size());
    EXPECT_EQ(Picture().pixelColor(250, 100), kGrey);
}

TEST_F(WindowTest, SixClipsLandAtTheirPlacesInEveryLayout) {
    OpenClips(6, 1, 24, 16);
    ASSERT_EQ(State().NumberFilms, 6);
    EXPECT_TRUE(Button("ToolButton11")->isEnabled());
    // Clips of 24 × 16 with a one-pixel gap give a column step of 25 and a row step of 17. In two
    // columns by three rows, clip 5 is the first of the third row: (0, 2 * 17) = (0, 34).
    const struct {
        const char* button;
        std::vector<QPoint> places;
    } layouts[] = {
        {"ToolButton5", {{0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0}, {125, 0}}},
        {"ToolButton7", {{0, 0}, {25, 0}, {50, 0}, {0, 17}, {25, 17}, {50, 17}}},
        {"ToolButton19", {{0, 0}, {25, 0}, {0, 17}, {25, 17}, {0, 34}, {25, 34}}},
        {"ToolButton4", {{0, 0}, {0, 17}, {0, 34}, {0, 51}, {0, 68}, {0, 85}}},
    };
    // The column stands last in the table, so it is the layout that the refused 2 × 2 click after
    // the loop must leave in force.
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.button);
        Button(layout.button)->click();
        EXPECT_TRUE(Button(layout.button)->isChecked());
        const QImage picture = Picture();
        for (int j = 1; j <= 6; ++j) {
            const QPoint p = layout.places[j - 1];
            EXPECT_EQ(picture.pixelColor(p), ClipColour(j, 1)) << "clip " << j;
            // (23, 15) is the last pixel of a 24 × 16 clip. Together with the first pixel and the
            // grey just outside, it pins both place and size.
            EXPECT_EQ(picture.pixelColor(p + QPoint(23, 15)), ClipColour(j, 1)) << "clip " << j;
            // Right of and under every clip lies the panel's grey.
            EXPECT_EQ(picture.pixelColor(p + QPoint(24, 0)), kGrey) << "clip " << j;
            EXPECT_EQ(picture.pixelColor(p + QPoint(0, 16)), kGrey) << "clip " << j;
        }
    }
    // Six clips do not fit in 2 × 2: that button does nothing.
    Button("ToolButton6")->click();
    EXPECT_EQ(State().TypeFilmsMap, FilmsInColumn);
    EXPECT_FALSE(Button("ToolButton6")->isChecked());
    EXPECT_TRUE(Button("ToolButton4")->isChecked());
}

TEST_F(WindowTest, FourClipsInTwoByTwoAndAFifthBackToTheColumn) {
    OpenClips(4, 1, 24, 16);
    Button("ToolButton6")->click();
    const QImage picture = Picture();
    const QPoint places[] = {{0, 0}, {25, 0}, {0, 17}, {25, 17}};
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(picture.pixelColor(places[j - 1] + QPoint(12, 8)), ClipColour(j, 1));
    // The second column covers x = 25 to 48, so x = 50 lies past the gap behind it and must be
    // bare panel.
    EXPECT_EQ(picture.pixelColor(50, 8), kGrey);

    // Five clips do not fit in the 2 × 2 grid, so appending one changes the layout by itself and
    // moves the checked button along with it.
    form->OpenAdditionalFilm(WriteClip("c5", "c5", 1, 24, 16, [](int k) { return ClipColour(5, k); }));
    EXPECT_TRUE(Button("ToolButton4")->isChecked());
    EXPECT_FALSE(Button("ToolButton6")->isChecked());
    // The fifth clip of the column starts at y = 4 * 17 = 68, and 8 more rows reach its middle.
    EXPECT_EQ(Picture().pixelColor(12, 4 * 17 + 8), ClipColour(5, 1));
    // The grid's old places are wiped.
    EXPECT_EQ(Picture().pixelColor(30, 8), kGrey);
    Button("ToolButton6")->click();
    EXPECT_EQ(State().TypeFilmsMap, FilmsInColumn);

    // Opening one film closes the other five places, so the grid is allowed again.
    form->OpenOneFilm("c2/c2.phf");
    Button("ToolButton6")->click();
    EXPECT_EQ(State().TypeFilmsMap, Films2x2);
    EXPECT_TRUE(Button("ToolButton6")->isChecked());
    // The clips no longer open are gone from the picture.
    EXPECT_EQ(Picture().pixelColor(12, 8), ClipColour(2, 1));
    // (37, 8) and (12, 25) are the middles of the grid's second and third places: 25 + 12 and 17 +
    // 8.
    EXPECT_EQ(Picture().pixelColor(37, 8), kGrey);
    EXPECT_EQ(Picture().pixelColor(12, 25), kGrey);
}

TEST_F(WindowTest, ScreenshotOfFourExampleClipsInTwoByTwo) {
    const fs::path examples = testsupport::SourceDir() / "examples" / "Clips";
    form->OpenOneFilm(examples / "Шарик.phf");
    form->OpenAdditionalFilm(examples / "Волна.phf");
    form->OpenAdditionalFilm(examples / "Волна.phf");
    form->OpenAdditionalFilm(examples / "Шарик.phf");
    // An example that failed to load would show up as a message, so the test stops here with its
    // text instead of failing later on pixels.
    ASSERT_EQ(messages.Count(), 0u) << messages.Last();
    Button("ToolButton6")->click();
    // Opening leaves the player on frame 1, so four steps forward reach frame 5.
    for (int i = 0; i < 4; ++i) Button("ToolButton15")->click();
    EXPECT_EQ(State().CurrentPicture, 5);
    QApplication::processEvents();

    const QImage window = form->grab().toImage();
    // The grab covers the whole window, so paint box coordinates have to be shifted by this
    // origin.
    const QPoint origin = form->PaintBox1->mapTo(form.get(), QPoint(0, 0));
    const int w = 128, h = 96;  // the example frames
    clipfixtures::SaveScreenshot(window, "clipvue-2x2");
    // Cuts 25 × 17 pixels with the crossing of the gaps, (128, 96), at its middle: the cut starts
    // at (116, 88). Tenfold enlargement without smoothing keeps the one-pixel lines sharp.
    clipfixtures::SaveScreenshot(window.copy(QRect(origin + QPoint(w - 12, h - 8), QSize(25, 17)))
                                     .scaled(250, 170, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                                 "clipvue-2x2-gaps");
    // One-pixel grey gaps between the four clips, and the clips around them.
    for (int y = 0; y < 2 * h + 1; ++y) EXPECT_EQ(window.pixelColor(origin + QPoint(w, y)), kGrey) << y;
    for (int x = 0; x < 2 * w + 1; ++x) EXPECT_EQ(window.pixelColor(origin + QPoint(x, h)), kGrey) << x;
    // The second column starts at 128 + 1 = 129 and ends at 256, so the whole block is 257 × 193.
    // The point (w, h) from a corner is the crossing for the first clip and lies just outside the
    // block for the last.
    for (const QPoint corner : {QPoint(0, 0), QPoint(w + 1, 0), QPoint(0, h + 1), QPoint(w + 1, h + 1)}) {
        EXPECT_NE(window.pixelColor(origin + corner), kGrey);
        EXPECT_NE(window.pixelColor(origin + corner + QPoint(w - 1, h - 1)), kGrey);
        EXPECT_EQ(window.pixelColor(origin + corner + QPoint(w, h)), kGrey);
    }
    // Each clip is its own: the ball clips differ from the wave clips.
    const QImage picture = Picture();
    // The first and fourth places hold the same ball clip at the same frame, so they must match
    // pixel for pixel.
    EXPECT_TRUE(picture.copy(0, 0, w, h) == picture.copy(w + 1, h + 1, w, h));
    EXPECT_FALSE(picture.copy(0, 0, w, h) == picture.copy(w + 1, 0, w, h));
}

TEST_F(WindowTest, TheBundledExamplePlaysToItsEndWithTheShortClipHeld) {
    const fs::path examples = testsupport::SourceDir() / "examples" / "Clips";
    form->OpenOneFilm(examples / "Шарик.phf");
    form->OpenAdditionalFilm(examples / "Волна.phf");
    // The longest open clip sets the length of the play. Films counts from 0, so Films[1] is the
    // second clip, while Slot below counts from 1.
    EXPECT_EQ(State().MaxNumberPictures, 12);
    EXPECT_EQ(State().Films[1].NumberPictures, 8);
    Button("ToolButton11")->click();
    int ticks = 0;
    // No events are processed in this loop, so the real timer adds no ticks of its own and the
    // count is exact. The bound of 100 ends a play that would not stop.
    while (form->Timer1->isActive() && ticks < 100) {
        form->Timer1Timer();
        ++ticks;
    }
    // Frame 1 is already shown at the start, so 11 ticks reach frame 12, and the tick that shows
    // the last frame also stops the timer.
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
    // The end of the play resets the counter to 0, yet the slots keep the last pictures: frame 12
    // of the first clip and the held frame 8 of the second.
    EXPECT_EQ(State().CurrentPicture, 0);
    EXPECT_TRUE(form->Frames().Slot(1) == ReadBitmap(examples / "Шарик12.bmp"));
    EXPECT_TRUE(form->Frames().Slot(2) == ReadBitmap(examples / "Волна8.bmp"));
}

TEST_F(WindowTest, PlaybackShowsEveryFrameAndTheShorterClipHoldsItsLast) {
    const fs::path a = WriteClip("a", "a", 10, 8, 8, [](int k) { return ClipColour(1, k); });
    const fs::path b = WriteClip("b", "b", 5, 8, 8, [](int k) { return ClipColour(2, k); });
    form->OpenOneFilm(a);
    form->OpenAdditionalFilm(b);
    // In a row the second clip starts at x = 8 + 1 = 9, so (13, 4) below is inside it and (4, 4)
    // inside the first.
    Button("ToolButton5")->click();
    Button("ToolButton11")->click();
    EXPECT_TRUE(form->Timer1->isActive());
    // Nine ticks lead from frame 2 to 10. At frame 7, for example, the first clip shows its own
    // frame 7 and the second still its frame 5.
    for (int frame = 2; frame <= 10; ++frame) {
        form->Timer1Timer();
        EXPECT_EQ(Picture().pixelColor(4, 4), ClipColour(1, frame)) << frame;
        EXPECT_EQ(Picture().pixelColor(13, 4), ClipColour(2, std::min(frame, 5))) << frame;
    }
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(State().CurrentPicture, 0);

    // Backward in a loop: 10, 9, ... 1, then 10 again.
    Button("ToolButton18")->click();
    EXPECT_TRUE(Button("ToolButton18")->isChecked());
    Button("ToolButton16")->click();
    EXPECT_TRUE(State().ReversePlay);
    form->Timer1Timer();  // the counter went from 0 past frame 1: on to the end
    form->Timer1Timer();
    EXPECT_EQ(Picture().pixelColor(4, 4), ClipColour(1, 10));
    Button("ToolButton12")->click();
    EXPECT_FALSE(form->Timer1->isActive());
    // Pause keeps the counter where it was, unlike the end of a play, which leaves 0. The step
    // back therefore goes from 10 to 9.
    EXPECT_EQ(State().CurrentPicture, 10);
    Button("ToolButton14")->click();
    EXPECT_EQ(Picture().pixelColor(4, 4), ClipColour(1, 9));
    // Stop goes back to frame 1 and redraws, so the shorter clip leaves its held frame too.
    Button("ToolButton13")->click();
    EXPECT_EQ(State().CurrentPicture, 1);
    EXPECT_EQ(Picture().pixelColor(13, 4), ClipColour(2, 1));
    Button("ToolButton18")->click();
    EXPECT_FALSE(State().RepeatPlay);
    EXPECT_FALSE(Button("ToolButton18")->isChecked());
    EXPECT_EQ(messages.Count(), 0u);
}

TEST_F(WindowTest, ADamagedFrameStopsThePlayWithOneMessage) {
    const fs::path a = WriteClip("a", "a", 6, 8, 8, [](int k) { return ClipColour(1, k); });
    // Overwrites the third frame after the clip is written. The clip still opens, and the damage
    // comes to light when the play reaches that frame.
    WriteFile("a/a3.bmp", "damaged");
    form->OpenOneFilm(a);
    Button("ToolButton11")->click();
    // Uses the real timer, because what matters is whether further ticks arrive while the event
    // loop keeps running after the error.
    PlayOut();
    // A few more turns of the loop: nothing ticks behind the message.
    for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("a3.bmp"), std::string::npos) << messages.Last();
    EXPECT_EQ(messages.All()[0].icon, platform::Icon::Error);
    EXPECT_FALSE(form->Timer1->isActive());
    // The counter has already moved to the damaged frame while the picture still shows frame 2,
    // the last one that could be read.
    EXPECT_EQ(State().CurrentPicture, 3);
    EXPECT_EQ(Picture().pixelColor(4, 4), ClipColour(1, 2));
    // Start goes on past it.
    Button("ToolButton11")->click();
    // Play continues from the counter at 3, so the next tick loads frame 4 and the damaged file is
    // not read again.
    form->Timer1Timer();
    EXPECT_EQ(Picture().pixelColor(4, 4), ClipColour(1, 4));
}

TEST_F(WindowTest, BadInputGivesAMessageAndKeepsTheOpenClips) {
    // Nothing open yet: a failed open enables nothing.
    form->OpenOneFilm("missing.phf");
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("missing.phf"), std::string::npos) << messages.Last();
    EXPECT_FALSE(Button("ToolButton11")->isEnabled());
    EXPECT_EQ(State().NumberFilms, 0);

    const fs::path a = WriteClip("a", "a", 5, 8, 8, [](int k) { return ClipColour(1, k); });
    form->OpenOneFilm(a);
    // Two steps lead to frame 3, which differs from the frame a freshly opened clip starts on. A
    // failed open that reset the position would be noticed.
    Button("ToolButton15")->click();
    Button("ToolButton15")->click();
    const QImage before = Picture();
    messages.Clear();

    // The third line of a header is the frame count; here it is a word, and the message must quote
    // it.
    WriteFile("count/n.phf", "count\r\nn\r\nмного\r\n");
    // Cut before its count, empty, or a clip of no frames.
    WriteFile("cut/c.phf", "cut\r\nc\r\n");
    WriteFile("cut/e.phf", "");
    WriteFile("cut/z.phf", "cut\r\nz\r\n0\r\n");
    WriteClip("bmp", "q", 2, 8, 8, [](int k) { return ClipColour(2, k); });
    // The header stays good and only the first frame is replaced by other data, so the open fails
    // at reading the picture and not at the header.
    WriteFile("bmp/q1.bmp", "GIF89a");
    const struct {
        bool additional;
        fs::path header;
        const char* says;
    } cases[] = {
        {true, "missing.phf", "missing.phf"},
        {true, "count/n.phf", "много"},
        {true, "bmp/q.phf", "не является рисунком BMP"},
        {false, "missing.phf", "missing.phf"},
        {false, "count/n.phf", "много"},
        {false, "bmp/q.phf", "q1.bmp"},
        {true, "cut/c.phf", "нет строки 3"},
        {false, "cut/e.phf", "нет строки 3"},
        {true, "cut/z.phf", "нет кадров"},
        {false, "cut/z.phf", "нет кадров"},
    };
    // The cases share one window, so whatever a failed open spoilt would also show in the cases
    // after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header.string());
        // Cleared for each case, so that a count of 1 means one message from this open alone.
        messages.Clear();
        if (c.additional)
            form->OpenAdditionalFilm(c.header);
        else
            form->OpenOneFilm(c.header);
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_NE(messages.Last().find(c.says), std::string::npos) << messages.Last();
        EXPECT_EQ(State().NumberFilms, 1);
        EXPECT_EQ(State().CurrentPicture, 3);
        EXPECT_EQ(State().MaxNumberPictures, 5);
        EXPECT_TRUE(Picture() == before);
    }
    EXPECT_TRUE(Button("ToolButton11")->isEnabled());
}

TEST_F(WindowTest, ClosingTheWindowStopsThePlay) {
    // 50 frames at 40 ms take about two seconds, so the play cannot have reached its end by itself
    // before the window closes.
    OpenClips(1, 50, 4, 4);
    Button("ToolButton11")->click();
    ASSERT_TRUE(form->Timer1->isActive());
    // Closing hides the window but leaves the object with the fixture, so its timer and state can
    // still be read.
    form->close();
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(State().TimerEnabled);
}
