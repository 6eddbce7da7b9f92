#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "tests/support/TestSupport.h"

using namespace platform;
namespace fs = std::filesystem;

using TextFileTest = testsupport::TempFolderTest;

TEST(TextReader, ReadsEveryLineEnding) {
    auto r = TextReader::FromText("a\r\nb\nc\rd");
    EXPECT_EQ(r.ReadLine(), "a");
    EXPECT_EQ(r.ReadLine(), "b");
    EXPECT_EQ(r.ReadLine(), "c");
    EXPECT_EQ(r.ReadLine(), "d");
    EXPECT_TRUE(r.Eof());
    EXPECT_EQ(r.ReadLine(), "");
}

TEST(TextReader, NumberLinesSkipBlanksAndIgnoreTextAfterTheNumber) {
    auto r = TextReader::FromText("  12  rest\r\n1.5 m/s\r\n-3\r\n 2.50000000000000E-0003\r\n");
    EXPECT_EQ(r.ReadInt(), 12);
    EXPECT_EQ(r.ReadReal(), 1.5);
    EXPECT_EQ(r.ReadInt(), -3);
    EXPECT_EQ(r.ReadReal(), 2.5e-3);
}

TEST(TextReader, PastTheEndNumbersReadZeroAndLinesEmpty) {
    auto r = TextReader::FromText("5\r\n\r\n\r\n");
    EXPECT_EQ(r.ReadInt(), 5);
    EXPECT_EQ(r.ReadInt(), 0);  // only blank lines remain
    EXPECT_EQ(r.ReadReal(), 0);
    EXPECT_EQ(r.ReadLine(), "");
    bool flag = true;
    r.ReadBoolLine(flag);
    EXPECT_TRUE(flag);
}

TEST(TextReader, MalformedNumbersRaiseInputErrorNamingFileAndLine) {
    const char* bad[] = {"abc", "12abc", "1,5", "1.5.2"};
    for (const char* text : bad) {
        auto r = TextReader::FromText(std::string("1\r\n") + text + "\r\n", "region.lpd");
        r.ReadInt();
        try {
            r.ReadReal();
            ADD_FAILURE() << text;
        } catch (const InputError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("region.lpd"), std::string::npos) << msg;
            EXPECT_NE(msg.find("2"), std::string::npos) << msg;
        }
    }
    // An integer line holding a real is malformed too, as is one out of range.
    EXPECT_THROW(TextReader::FromText("1.5").ReadInt(), InputError);
    EXPECT_THROW(TextReader::FromText("3000000000").ReadInt(), InputError);
    EXPECT_EQ(TextReader::FromText("3000000000").ReadInt64(), 3000000000LL);
}

TEST(TextReader, ABinaryTokenKeepsTheMessageWholeAndShort) {
    // The bytes of a picture read as a number: the message still names the
    // file after the token, and holds no control character.
    const std::string binary = std::string("BM\x36\x00\x00\x01\x1f", 7) + std::string(100, 'x');
    try {
        TextReader::FromText(binary + "\r\n", "picture.scn").ReadInt();
        ADD_FAILURE();
    } catch (const InputError& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("«BM6????xxx"), std::string::npos) << msg;
        EXPECT_NE(msg.find("picture.scn"), std::string::npos) << msg;
        EXPECT_LT(msg.size(), 200u);
    }
    EXPECT_EQ(TokenForMessage("Ж\tЖ"), "Ж?Ж");
    std::string longToken, shown;
    for (int i = 0; i < 41; ++i) longToken += "я";
    for (int i = 0; i < 40; ++i) shown += "я";
    EXPECT_EQ(TokenForMessage(longToken), shown + "…");
    EXPECT_EQ(TokenForMessage(shown), shown);
}

TEST(TextReader, EmptyLinesBeforeANumberAreSkipped) {
    auto r = TextReader::FromText("1\r\n\r\n  \r\n3 tail\r\nnext\r\n");
    EXPECT_EQ(r.ReadInt(), 1);
    EXPECT_EQ(r.ReadInt(), 3);
    EXPECT_EQ(r.ReadLine(), "next");
}

TEST(TextReader, BoolLinesChangeTheFlagOnlyForExactZeroOrOne) {
    const struct {
        const char* line;
        bool before;
        bool after;
    } cases[] = {
        {"1", false, true}, {"0", true, false},  {"1 ", false, false}, {" 0", true, true},
        {"", true, true},   {"2", false, false}, {"yes", true, true},
    };
    for (const auto& c : cases) {
        auto r = TextReader::FromText(std::string(c.line) + "\r\nnext\r\n");
        bool flag = c.before;
        r.ReadBoolLine(flag);
        EXPECT_EQ(flag, c.after) << '"' << c.line << '"';
        EXPECT_EQ(r.ReadLine(), "next");
    }
}

TEST(TextReader, FallsBackToWindows1251WhenNotUtf8) {
    // "Привет" in Windows-1251, then in UTF-8.
    auto cp = TextReader::FromText("\xCF\xF0\xE8\xE2\xE5\xF2\r\n");
    EXPECT_EQ(cp.ReadLine(), "Привет");
    auto utf = TextReader::FromText("Привет\r\n");
    EXPECT_EQ(utf.ReadLine(), "Привет");
    auto bom = TextReader::FromText("\xEF\xBB\xBFЁж\r\n");
    EXPECT_EQ(bom.ReadLine(), "Ёж");
}

TEST(Encoding, EveryAssignedWindows1251ByteRoundTrips) {
    for (int b = 0x80; b <= 0xFF; ++b) {
        if (b == 0x98) continue;
        const std::string one(1, static_cast<char>(b));
        const std::string utf = Cp1251ToUtf8(one);
        EXPECT_TRUE(IsValidUtf8(utf));
        EXPECT_EQ(Utf8ToCp1251(utf), one) << b;
    }
    EXPECT_EQ(Cp1251ToUtf8("\xB8\xA8\xB9"), "ёЁ№");
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));  // overlong
    EXPECT_FALSE(IsValidUtf8("\xE2\x82"));  // cut short
    EXPECT_TRUE(IsValidUtf8("plain"));
}

TEST_F(TextFileTest, WriterUsesCrLfAndSavesAtomically) {
    TextWriter w;
    w.WriteLine("Version");
    w.WriteInt(3);
    w.WriteReal(1);
    w.WriteFixed(0.5, 15);
    w.WriteBoolLine(true);
    w.SaveTo("out.txt");
    EXPECT_EQ(ReadFile("out.txt"), "Version\r\n3\r\n 1.00000000000000E+0000\r\n0.500000000000000\r\n1\r\n");
    // Nothing is left beside it.
    int count = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Folder())) ++count;
    EXPECT_EQ(count, 1);
}

TEST_F(TextFileTest, AFailedSaveLeavesTheOldFileIntact) {
    WriteFile("keep.txt", "old content");
    fs::create_directory("locked");
    WriteFile("locked/keep.txt", "old content");
    fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
    TextWriter w;
    w.WriteLine("new");
    if (::geteuid() != 0) {  // root may write anywhere
        EXPECT_THROW(w.SaveTo("locked/keep.txt"), IOError);
        EXPECT_EQ(ReadFile("locked/keep.txt"), "old content");
    }
    fs::permissions("locked", fs::perms::owner_all);
    // A target that is a folder cannot be replaced; the folder stays.
    fs::create_directory("folder");
    EXPECT_THROW(w.SaveTo("folder"), IOError);
    EXPECT_TRUE(fs::is_directory("folder"));
    // A missing folder gives an IOError naming the file.
    try {
        w.SaveTo("missing/dir/file.txt");
        ADD_FAILURE();
    } catch (const IOError& e) {
        EXPECT_NE(std::string(e.what()).find("file.txt"), std::string::npos);
    }
    EXPECT_EQ(ReadFile("keep.txt"), "old content");
}

TEST_F(TextFileTest, OpeningAMissingFileRaisesIOError) {
    EXPECT_THROW(TextReader("nothing.txt"), IOError);
    EXPECT_THROW(TextReader{Folder()}, IOError);
    WriteFile("f.txt", "1\n2\n");
    TextReader r("f.txt");
    EXPECT_EQ(r.ReadInt() + r.ReadInt(), 3);
}
