#include <gtest/gtest.h>

#include "clipvue/Film.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "tests/support/TestSupport.h"

using namespace clipvue;
namespace fs = std::filesystem;

using FilmHeader = testsupport::TempFolderTest;

TEST_F(FilmHeader, ReadsStemAndCountAndFindsTheFramesBesideTheHeader) {
    // Written as the export writes it, CR LF, then the folder renamed.
    WriteFile("renamed/p.phf", "film\r\np\r\n12\r\n");
    const TFilm f = ReadClipHeader("renamed/p.phf");
    EXPECT_EQ(f.FileName, "p");
    EXPECT_EQ(f.NumberPictures, 12);
    EXPECT_EQ(f.Path, fs::absolute("renamed"));
    EXPECT_EQ(f.FramePath(1), fs::absolute("renamed/p1.bmp"));
    EXPECT_EQ(f.FramePath(12), fs::absolute("renamed/p12.bmp"));
}

TEST_F(FilmHeader, AHeaderRenamedOrFromTheOldSystemStillLeadsToItsFrames) {
    // Header renamed away from the stem, LF ends, an absolute Windows folder.
    WriteFile("clips/copy of p.phf", "C:\\Work\\film\np\n3\n");
    EXPECT_EQ(ReadClipHeader("clips/copy of p.phf").FramePath(2), fs::absolute("clips/p2.bmp"));
    // An old header in the Cyrillic code page.
    WriteFile("clips/old.phf", platform::Utf8ToCp1251("Ролики\r\nПоток\r\n7\r\n"));
    const TFilm old = ReadClipHeader("clips/old.phf");
    EXPECT_EQ(old.FileName, "Поток");
    EXPECT_EQ(old.FramePath(7), fs::absolute("clips/Поток7.bmp"));
}

TEST_F(FilmHeader, FramesAreLookedForOnlyInTheHeadersOwnFolder) {
    // A stem that holds folders must not lead out of the header's folder;
    // its last part still names frames beside the header.
    const char* const stems[] = {"../x",  "../../x",     "/abs/x",        "sub/x", "sub/../../x",
                                 "..\\x", "C:\\Work\\x", "\\\\server\\x", "./x",   "x"};
    for (const char* stem : stems) {
        WriteFile("clips/x.phf", std::string("film\r\n") + stem + "\r\n4\r\n");
        const TFilm f = ReadClipHeader("clips/x.phf");
        EXPECT_EQ(f.FileName, "x") << stem;
        for (int k : {1, 4}) {
            EXPECT_EQ(f.FramePath(k), fs::absolute("clips") / ("x" + std::to_string(k) + ".bmp")) << stem;
            EXPECT_EQ(f.FramePath(k).parent_path(), fs::absolute("clips")) << stem;
        }
    }
}

TEST_F(FilmHeader, EachLineIsDecodedOnItsOwn) {
    // A UTF-8 stem behind a folder line in the Cyrillic code page, and the
    // other way round: the stem names its frames either way.
    WriteFile("clips/a.phf", platform::Utf8ToCp1251("Ролики") + "\r\nПоток\r\n3\r\n");
    EXPECT_EQ(ReadClipHeader("clips/a.phf").FramePath(3), fs::absolute("clips/Поток3.bmp"));
    WriteFile("clips/b.phf", "Ролики\r\n" + platform::Utf8ToCp1251("Поток") + "\r\n3\r\n");
    EXPECT_EQ(ReadClipHeader("clips/b.phf").FramePath(3), fs::absolute("clips/Поток3.bmp"));
    // LF and CR ends and a byte-order mark change nothing.
    WriteFile("clips/c.phf", "\xEF\xBB\xBFРолики\n" + platform::Utf8ToCp1251("Поток") + "\r7\n");
    const TFilm c = ReadClipHeader("clips/c.phf");
    EXPECT_EQ(c.FileName, "Поток");
    EXPECT_EQ(c.NumberPictures, 7);
}

TEST_F(FilmHeader, AnExportOfNoFilesGivesAClipWithoutFrames) {
    WriteFile("empty.phf", "film\r\nempty\r\n0\r\n");
    EXPECT_EQ(ReadClipHeader("empty.phf").NumberPictures, 0);
}

TEST_F(FilmHeader, ADamagedOrMissingHeaderRaisesAClearError) {
    const struct {
        const char* content;
        const char* says;
    } damaged[] = {
        {"film\r\np\r\nten\r\n", "ten"},
        {"film\r\np\r\n12.5\r\n", "12.5"},
        {"film\r\np\r\n-3\r\n", "-3"},
        {"film\r\np\r\n2000000000\r\n", "2000000000"},
        {"film\r\np\r\n99999999999\r\n", "99999999999"},
        // Cut before its count.
        {"film\r\nshort\r\n", "нет строки 3"},
        {"", "нет строки 3"},
    };
    for (const auto& d : damaged) {
        WriteFile("bad.phf", d.content);
        try {
            ReadClipHeader("bad.phf");
            ADD_FAILURE() << d.content;
        } catch (const platform::InputError& e) {
            EXPECT_NE(std::string(e.what()).find(d.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.phf"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(ReadClipHeader("missing.phf"), platform::IOError);
    fs::create_directory("folder.phf");
    EXPECT_THROW(ReadClipHeader("folder.phf"), platform::IOError);
}
