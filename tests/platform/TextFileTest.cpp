#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <limits>

#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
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

// Lines far longer than the reader looks ahead at a time, each line end
// falling anywhere in that span, CR LF split across it included.
TEST(TextReader, LongLinesEndWhereverTheirEndFalls) {
    for (const std::size_t length : {255, 256, 257, 511, 512, 1000}) {
        const std::string a(length, 'a'), b(length + 1, 'b'), c(length + 2, 'c');
        auto r = TextReader::FromText(a + "\r\n" + b + "\n" + c + "\r" + a + "\r\n\r\n" + b);
        EXPECT_EQ(r.ReadLine(), a) << length;
        EXPECT_EQ(r.ReadLine(), b) << length;
        EXPECT_EQ(r.ReadLine(), c) << length;
        EXPECT_EQ(r.ReadLine(), a) << length;
        EXPECT_EQ(r.ReadLine(), "") << length;
        EXPECT_EQ(r.ReadLineView(), b) << length;
        EXPECT_TRUE(r.Eof()) << length;
    }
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

// A message quotes at most the first line's first hundred characters, so a
// file of one enormous line gives a message of a few lines.
TEST(Messages, QuotedTextIsTheFirstLineCutToAHundredWholeCharacters) {
    auto repeat = [](const std::string& s, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += s;
        return r;
    };
    const struct {
        std::string text, shown;
    } cases[] = {
        {"", ""},
        {"Region", "Region"},
        {repeat("a", 100), repeat("a", 100)},
        {repeat("a", 101), repeat("a", 100) + "…"},
        {repeat("a", 10'000'000), repeat("a", 100) + "…"},
        {repeat("ж", 150), repeat("ж", 100) + "…"},  // whole two-byte letters
        {repeat("a", 99) + "€uro", repeat("a", 99) + "€…"},
        {"first\r\nsecond", "first…"},
        {"first\nsecond", "first…"},
        {"tab\there\x01", "tab?here?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(TextForMessage(c.text), c.shown);
    }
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

// No reader of the suite takes a value that is not finite: a writer that
// was handed one refuses to save, names the file and the line, and keeps
// the old file.
TEST_F(TextFileTest, AWriterWithAValueThatIsNotFiniteRefusesToSave) {
    for (const Extended bad : {std::numeric_limits<Extended>::infinity(), -std::numeric_limits<Extended>::infinity(),
                               std::numeric_limits<Extended>::quiet_NaN()}) {
        for (const bool fixed : {false, true}) {
            WriteFile("keep.txt", "old content");
            TextWriter w;
            w.WriteLine("Version");
            w.WriteReal(1);
            if (fixed)
                w.WriteFixed(bad, 3);
            else
                w.WriteReal(bad);
            w.WriteReal(bad);  // the first is the one named
            EXPECT_EQ(w.NonFiniteLine(), 3u);
            try {
                w.SaveTo("keep.txt");
                ADD_FAILURE() << "saved";
            } catch (const IOError& e) {
                EXPECT_NE(std::string(e.what()).find("«keep.txt» не записан: значение в строке 3"), std::string::npos)
                    << e.what();
            }
            EXPECT_EQ(ReadFile("keep.txt"), "old content");
            int count = 0;
            for ([[maybe_unused]] const auto& e : fs::directory_iterator(Folder())) ++count;
            EXPECT_EQ(count, 1);
        }
    }
    // The largest number would be written rounded up past itself: refused.
    TextWriter largest;
    largest.WriteReal(-1.7976931348623157e308);
    EXPECT_EQ(largest.NonFiniteLine(), 1u);
    EXPECT_THROW(largest.SaveTo("largest.txt"), IOError);
    EXPECT_FALSE(fs::exists("largest.txt"));
    // Just below it and the smallest numbers save and read back.
    TextWriter w;
    w.WriteReal(1.79769313486231e308);
    w.WriteReal(-4.9e-324);
    EXPECT_EQ(w.NonFiniteLine(), 0u);
    w.SaveTo("edge.txt");
    auto r = TextReader::FromText(ReadFile("edge.txt"));
    EXPECT_TRUE(std::isfinite(r.ReadFiniteReal("a")));
    EXPECT_TRUE(std::isfinite(r.ReadFiniteReal("b")));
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
    // A file is read whole, an empty one as nothing.
    const std::string large(100000, 'x');
    WriteFile("large.txt", large);
    EXPECT_EQ(ReadFileBytes("large.txt"), large);
    WriteFile("empty.txt", "");
    EXPECT_EQ(ReadFileBytes("empty.txt"), "");
    WriteFile("f.txt", "1\n2\n");
    TextReader r("f.txt");
    EXPECT_EQ(r.ReadInt() + r.ReadInt(), 3);
}

namespace {
int FilesIn(const fs::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++count;
    return count;
}
}  // namespace

// Names at the file-system limit can be saved: the temporary file beside
// them must fit the limit too.
TEST_F(TextFileTest, NamesAtTheLengthLimitCanBeSaved) {
    const long limit = ::pathconf(Folder().c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 20);
    const auto nameMax = static_cast<std::size_t>(limit);
    // Two-byte letters up to the limit, from an even and an odd offset, so
    // that a shortened name is cut between the bytes of a letter either way.
    auto letters = [&](std::string name, std::size_t size, const std::string& end) {
        while (name.size() + 2 + end.size() <= size) name += "я";
        return name + std::string(size - name.size() - end.size(), 'x') + end;
    };
    const std::vector<std::string> names = {
        letters("", std::min<std::size_t>(248, nameMax), ".lpd"),  // 122 letters where the limit is 255 bytes
        letters("", nameMax, ""),                                  // exactly at the limit
        letters("a", nameMax, ".ж"),                               // from an odd offset
        std::string(nameMax, 'a'),
    };
    TextWriter w;
    w.WriteLine("content");
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        ASSERT_LE(name.size(), nameMax);
        w.SaveTo(name);
        EXPECT_EQ(ReadFile(name), "content\r\n");
        w.SaveTo(name);  // and over the file it made
        EXPECT_EQ(ReadFile(name), "content\r\n");
    }
    EXPECT_EQ(FilesIn(Folder()), static_cast<int>(names.size()));
}

// A save through a symbolic link writes the file the link names and keeps
// the link.
TEST_F(TextFileTest, SavingThroughASymbolicLinkWritesTheFileItNames) {
    fs::create_directory("data");
    fs::create_directory("links");
    WriteFile("data/real.txt", "old");
    fs::create_symlink("../data/real.txt", "links/relative");
    fs::create_symlink(Folder() / "links/relative", "absolute-to-link");  // a chain of two
    fs::create_symlink("data/new.txt", "dangling");
    TextWriter w;
    w.WriteLine("new");
    for (const char* link : {"links/relative", "absolute-to-link"}) {
        SCOPED_TRACE(link);
        WriteFile("data/real.txt", "old");
        fs::permissions("data/real.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        w.SaveTo(link);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(ReadFile("data/real.txt"), "new\r\n");
        EXPECT_EQ(fs::status("data/real.txt").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    // A link to a file not yet made: the file is made where the link points.
    w.SaveTo("dangling");
    EXPECT_TRUE(fs::is_symlink("dangling"));
    EXPECT_EQ(ReadFile("data/new.txt"), "new\r\n");
    // Nothing is left in the folders.
    EXPECT_EQ(FilesIn("data"), 2);
    EXPECT_EQ(FilesIn("links"), 1);
}

// A file without write permission is not replaced, even in a folder that
// would allow it (and for root).
TEST_F(TextFileTest, AReadOnlyFileIsRefusedAndKeptAsItIs) {
    WriteFile("ro.lpd", "old content");
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions("ro.lpd", readOnly);
    fs::create_symlink("ro.lpd", "link-to-ro");
    TextWriter w;
    w.WriteLine("new");
    for (const char* name : {"ro.lpd", "link-to-ro"}) {
        SCOPED_TRACE(name);
        try {
            w.SaveTo(name);
            ADD_FAILURE() << "saved";
        } catch (const IOError& e) {
            EXPECT_NE(std::string(e.what()).find("только для чтения"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        EXPECT_EQ(ReadFile("ro.lpd"), "old content");
        EXPECT_EQ(fs::status("ro.lpd").permissions(), readOnly);
    }
    EXPECT_EQ(FilesIn(Folder()), 2);
    // Once writable again it is saved.
    fs::permissions("ro.lpd", fs::perms::owner_write, fs::perm_options::add);
    w.SaveTo("ro.lpd");
    EXPECT_EQ(ReadFile("ro.lpd"), "new\r\n");
}

// The first line alone, cut at the given size: a reader can refuse a file
// that is not its kind before reading a file of any size.
TEST_F(TextFileTest, TheFirstLineIsReadAloneAndCut) {
    const struct {
        std::string bytes;
        std::size_t maxBytes;
        std::string line;
    } cases[] = {
        {"Version\r\n3\r\n", 4096, "Version"},
        {"12\n13", 4096, "12"},
        {"12\r13", 4096, "12"},
        {"no line end", 4096, "no line end"},
        {"", 4096, ""},
        {"\xEF\xBB\xBFVersion\r\n", 4096, "Version"},      // byte-order mark
        {"\xC2\xE5\xF0\xF1\xE8\xFF\r\n", 4096, "Версия"},  // Windows-1251
        {"abcdef\r\n", 4, "abcd"},
        {"ab\xD0\xB6\xD0\xB6\r\n", 5, "abж"},  // cut inside a letter: the letter goes
        {std::string(2000, '7') + "\n", 1500, std::string(1500, '7')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 20));
        WriteFile("f.txt", c.bytes);
        EXPECT_EQ(ReadFirstLine("f.txt", c.maxBytes), c.line);
    }
    WriteFile("zeros.bin", std::string(1 << 20, '\0'));
    EXPECT_EQ(ReadFirstLine("zeros.bin", 4096), std::string(4096, '\0'));
    EXPECT_THROW(ReadFirstLine("missing.txt", 4096), IOError);
    EXPECT_THROW(ReadFirstLine(Folder(), 4096), IOError);
}
