/*
 * Checks reading frame bitmaps from disk, holding them in numbered slots and painting them side by
 * side. Clips written by WriteClip in a temporary folder give each frame a known colour, so a
 * pixel shows which frame arrived. Damaged files are made by hand, and the errors must name the
 * file at fault.
 */
#include <gtest/gtest.h>

#include "clipvue/FrameBitmaps.h"
#include "platform/Errors.h"
#include "tests/clipvue/ClipFixtures.h"
#include "tests/support/TestSupport.h"

using namespace clipvue;
using clipfixtures::ClipColour;
using clipfixtures::WriteClip;
namespace fs = std::filesystem;

using FrameBitmapsTest = testsupport::TempFolderTest;

TEST_F(FrameBitmapsTest, AFileThatIsNotABitmapIsNamedInTheError) {
    WriteClip("clip", "p", 2, 6, 4, [](int k) { return ClipColour(1, k); });
    // (5, 3) is the last pixel of a 6 × 4 frame, so the whole picture must have been read.
    EXPECT_EQ(ReadBitmap("clip/p2.bmp").pixelColor(5, 3), ClipColour(1, 2));

    WriteFile("clip/text.bmp", "not a picture at all");
    // A sound PNG under a .bmp name: the content decides, not the extension.
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::red);
    png.save("clip/png.bmp", "PNG");
    WriteFile("clip/empty.bmp", "");
    for (const char* name : {"clip/text.bmp", "clip/png.bmp", "clip/empty.bmp"}) {
        try {
            ReadBitmap(name);
            ADD_FAILURE() << name;
        } catch (const platform::IOError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("не является рисунком BMP"), std::string::npos) << e.what();
        }
    }
    // Only two frames were written, so p3 is a missing file.
    EXPECT_THROW(ReadBitmap("clip/p3.bmp"), platform::IOError);
}

TEST_F(FrameBitmapsTest, AFrameCutShortIsRefusedNamingItAndAWholeOneLoads) {
    QImage colour(9, 5, QImage::Format_RGB32);
    colour.fill(qRgb(200, 30, 40));
    // Pixels of 32, 1 and 8 bits make files with different row lengths and palettes, so the size
    // check can't rest on one format.
    QImage mono = colour.convertToFormat(QImage::Format_Mono);
    QImage indexed = colour.convertToFormat(QImage::Format_Indexed8);
    for (const QImage* image : {&colour, &mono, &indexed}) {
        ASSERT_TRUE(image->save("whole.bmp", "BMP"));
        const std::string whole = ReadFile("whole.bmp");
        // Compared with the saved image and not with the fill colour, which the conversion to
        // fewer colours may change.
        EXPECT_EQ(ReadBitmap("whole.bmp").pixelColor(8, 4), image->pixelColor(8, 4));
        // Bytes after the picture are allowed; only missing ones are an error.
        WriteFile("longer.bmp", whole + "trailing bytes");
        EXPECT_EQ(ReadBitmap("longer.bmp").pixelColor(8, 4), image->pixelColor(8, 4));
        // Cut in the headers, in the rows and by the last byte.
        for (const std::size_t size : {std::size_t{30}, whole.size() / 2 + 10, whole.size() - 1}) {
            WriteFile("clip/cut.bmp", whole.substr(0, size));
            try {
                ReadBitmap("clip/cut.bmp");
                ADD_FAILURE() << image->depth() << " bits, " << size << " bytes";
            } catch (const platform::IOError& e) {
                EXPECT_NE(std::string(e.what()).find("«clip/cut.bmp» обрезан"), std::string::npos) << e.what();
            }
        }
    }
}

// Load and Slot count slots from 1, while Sizes is indexed from 0: Sizes()[1] is the size of slot
// 2. A slot not yet loaded has width 0.
TEST_F(FrameBitmapsTest, SlotsLoadAllOrNothing) {
    WriteClip("a", "a", 2, 5, 3, [](int k) { return ClipColour(1, k); });
    WriteClip("b", "b", 2, 7, 2, [](int k) { return ClipColour(2, k); });
    TFrameBitmaps bitmaps;
    EXPECT_EQ(bitmaps.Sizes()[0].Width, 0);
    bitmaps.Load({{1, "a/a1.bmp"}, {2, "b/b1.bmp"}});
    EXPECT_EQ(bitmaps.Sizes()[1].Width, 7);
    EXPECT_EQ(bitmaps.Sizes()[1].Height, 2);

    WriteFile("b/b2.bmp", "damaged");
    // The good frame stands first on purpose: a loader that stored frames one by one would leave
    // a2 in slot 1 before b2 failed.
    EXPECT_THROW(bitmaps.Load({{1, "a/a2.bmp"}, {2, "b/b2.bmp"}}), platform::IOError);
    EXPECT_EQ(bitmaps.Slot(1).pixelColor(0, 0), ClipColour(1, 1));
    EXPECT_EQ(bitmaps.Slot(2).pixelColor(0, 0), ClipColour(2, 1));
}

// Two frames 30 wide need 30 + 1 + 30 = 61 pixels, but the canvas has 40. The second starts at x =
// 31 and is cut after x = 39.
TEST_F(FrameBitmapsTest, FramesAreCutOffAtTheEdgeOfThePicture) {
    WriteClip("a", "a", 1, 30, 20, [](int k) { return ClipColour(1, k); });
    TFrameBitmaps bitmaps;
    bitmaps.Load({{1, "a/a1.bmp"}, {2, "a/a1.bmp"}});
    QImage canvas(40, 25, QImage::Format_RGB32);
    PictureClean(canvas);
    DrawFilms(canvas, bitmaps, 2, FilmsInRow);
    EXPECT_EQ(canvas.pixelColor(29, 19), ClipColour(1, 1));
    // Column 30 is the gap between the frames and keeps the background set by PictureClean.
    EXPECT_EQ(canvas.pixelColor(30, 5), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(canvas.pixelColor(39, 19), ClipColour(1, 1));
    // Row 22 lies below the frames, which end at row 19.
    EXPECT_EQ(canvas.pixelColor(10, 22), QColor(0x80, 0x80, 0x80));

    QImage none;
    DrawFilms(none, bitmaps, 2, FilmsInRow);  // a paint box of no size draws nothing
    EXPECT_TRUE(none.isNull());
}
