/*
 * Checks how saved field and section files are listed, sorted, stepped through and exported as a
 * numbered series of pictures. A fake host stands in for the window: loading a file stores its
 * bare name, and saving a picture writes that name into the frame, so a frame's content tells
 * which file it was made from. Tests first create files in a temporary folder, then call Build,
 * and only then step or export, because Build fixes the list and resets the place to 0. The export
 * tests compare the picture folder before and after, and expect a relative folder name to land
 * inside the temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "clipvue/Film.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "solver/control/FileViewerList.h"
#include "solver/control/MainWindowRules.h"
#include "tests/support/TestSupport.h"

using namespace solver;
namespace fs = std::filesystem;

namespace {

// A window that "shows" a file by remembering its name and writes a frame
// holding that name while a series is being written.
class TFakeViewHost final : public IFieldFilesHost {
public:
    void SaveField(bool, bool, bool, bool) override {}
    void SaveSection(bool, bool, bool, bool) override {}
    void LoadFieldForView(const std::string& name) override { Load(name, false); }
    void LoadSection(const std::string& name) override { Load(name, true); }
    void DrawFreshPicture() override { ++draws; }
    // Does nothing unless the saving flag is on, so an export that did not raise the flag before
    // its first frame would leave no frames at all.
    void SavePicture(const std::string& name) override {
        // Only the last part of the path is compared and recorded. The frame may be written in any
        // folder first, as long as its own name stays the final one.
        if (!saving) return;
        // A disk that fills up at this frame.
        if (fs::path(name).filename() == failFrame) throw platform::IOError("Нет места на диске");
        // Writes the name loaded last, so the file must be loaded before its frame is saved or the
        // content would be that of the previous one.
        std::ofstream(name) << shown;
        frames.push_back(fs::path(name).filename().string());
    }
    void SetSavingPictureForVideo(bool value) override { saving = value; }

    std::string shown;  // file name of the picture on screen
    bool shownSection = false;
    std::string broken;     // a file whose load fails
    std::string failFrame;  // a frame whose write fails
    bool saving = false;
    int draws = 0;
    std::vector<std::string> frames;

private:
    // The error is thrown before anything is stored, so after a failed load the host still shows
    // the earlier file.
    void Load(const std::string& name, bool section) {
        const std::string bare = fs::path(name).filename().string();
        if (bare == broken) throw platform::InputError("Файл " + bare + " поврежден");
        shown = bare;
        shownSection = section;
    }
};

class FileViewerListTest : public testsupport::TempFolderTest {
protected:
    // The content does not matter, because the fake host never opens the files it is told to load.
    void Touch(const std::vector<std::string>& names) const {
        for (const std::string& n : names) WriteFile(fs::path(n), "x");
    }
};

TEST_F(FileViewerListTest, TakesTheKeyAndExtensionExactlyAndSortsEachSeriesByTime) {
    // Set before any name is made, and set to a point at the end of the test, since the setting
    // outlives it.
    platform::SetDecimalSeparator(',');
    // The names the run loop gives its saved fields and sections.
    const std::string folder = "";
    std::vector<std::string> timed;
    // The times are deliberately out of order, and the expected list below is built by the same
    // function, so the check does not depend on how a time is spelled in a name.
    for (Extended t : {0.0005, 0.00002, 0.0125, 0.001, 3e-6}) timed.push_back(TimedFileName(folder, "run", t, ".fld"));
    Touch(timed);
    // Of these only "run1.fld" belongs in the result. The others differ in the case of the key or
    // of the extension, have another extension, or lack the key.
    Touch({"run1.fld", "Run3.fld", "run10.scn", "runner.txt", "other 1.fld", "run2.FLD"});
    // A folder whose name fits both key and extension must still be left out.
    fs::create_directory(Folder() / "run dir.fld");
    const std::vector<std::string> fields = ListSavedFiles(Folder(), "run", false);
    std::vector<std::string> expected = {
        TimedFileName(folder, "run", 3e-6, ".fld"),   TimedFileName(folder, "run", 0.00002, ".fld"),
        TimedFileName(folder, "run", 0.0005, ".fld"), TimedFileName(folder, "run", 0.001, ".fld"),
        TimedFileName(folder, "run", 0.0125, ".fld"), "run1.fld"};
    EXPECT_EQ(fields, expected);
    // An empty key takes every name with the extension.
    EXPECT_EQ(ListSavedFiles(Folder(), "", true), std::vector<std::string>{"run10.scn"});
    platform::SetDecimalSeparator('.');
}

TEST_F(FileViewerListTest, SectionSeriesKeepTheirPlaneAndTimeOrder) {
    const std::vector<std::string> names = {
        SectionFileName("", "s", 'X', 10, 2e-5), SectionFileName("", "s", 'X', 2, 2e-5),
        SectionFileName("", "s", 'X', 2, 1e-5), SectionFileName("", "s", 'X', 10, 1e-5),
        SectionFileName("", "s", 'X', 2, 1e-4)};
    Touch(names);
    // The space at the end closes the plane number; a key of "s X=2" would also match planes 20 or
    // 21.
    const std::vector<std::string> two = ListSavedFiles(Folder(), "s X=2 ", true);
    // Within one plane the order is by time: 1e-5, 2e-5, 1e-4.
    EXPECT_EQ(two, (std::vector<std::string>{names[2], names[1], names[4]}));
    const std::vector<std::string> ten = ListSavedFiles(Folder(), "s X=10", true);
    EXPECT_EQ(ten, (std::vector<std::string>{names[3], names[0]}));
}

TEST(SavedFileOrder, OtherNamesAreCaseInsensitiveAndTheOrderIsStrict) {
    // Words that read as numbers but give no time ("nan", "inf", an overflow)
    // leave a plain name.
    const std::vector<std::string> names = {"Бета.fld",    "альфа.fld",    "ALPHA.fld",   "beta.fld",
                                            "Альфа 2.fld", "альфа 10.fld", "x 1e-6.fld",  "x 2E-7.fld",
                                            "x nan.fld",   "x inf.fld",    "x 1e400.fld", "x nan(1).fld"};
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end(), SavedFileBefore);
    std::vector<std::string> keyed = names;
    SortSavedFiles(keyed);
    // SortSavedFiles must give the very order that SavedFileBefore defines, so a change to one
    // needs the same change in the other.
    EXPECT_EQ(keyed, sorted);
    // "x 2E-7" comes before "x 1e-6" because the times are compared as numbers, and "Альфа 2"
    // before "альфа 10" for the same reason, with case ignored. The names without a usable time
    // follow as text: "x nan(1).fld" precedes "x nan.fld" because '(' sorts before '.'.
    EXPECT_EQ(sorted, (std::vector<std::string>{"ALPHA.fld", "beta.fld", "x 2E-7.fld", "x 1e-6.fld", "x 1e400.fld",
                                                "x inf.fld", "x nan(1).fld", "x nan.fld", "Альфа 2.fld", "альфа 10.fld",
                                                "альфа.fld", "Бета.fld"}));
    for (const std::string& a : names) {
        // std::sort requires that no element comes before itself; a comparison that breaks this
        // gives undefined behaviour.
        EXPECT_FALSE(SavedFileBefore(a, a)) << a;
        for (const std::string& b : names)
            if (a != b) {
                // Exactly one of the two directions must hold. Different names therefore never
                // tie, and the result does not depend on the order in which the folder returns
                // them.
                EXPECT_NE(SavedFileBefore(a, b), SavedFileBefore(b, a)) << a << " " << b;
            }
    }
}

// Place 0 means that nothing has been chosen since Build. From there a step forward goes to file 1
// and a step back to the last one, so "pp" on three files goes 3, then 2, while "3n" chooses 3 and
// wraps to 1.
TEST_F(FileViewerListTest, StepsWrapAtBothEndsAndAnEmptyListDoesNothing) {
    Touch({"f 1.fld", "f 2.fld", "f 3.fld"});
    TFakeViewHost host;
    TFileViewList list(host);
    const struct {
        const char* steps;  // n next, p previous, digits choose
        const char* shown;
        int place;
    } cases[] = {{"n", "f 1.fld", 1},    {"p", "f 3.fld", 3},  {"2n", "f 3.fld", 3},
                 {"nnnn", "f 1.fld", 1}, {"pp", "f 2.fld", 2}, {"3n", "f 1.fld", 1}};
    for (const auto& c : cases) {
        // Building again for each case brings the place back to 0, which lets all cases share one
        // list and one host.
        list.Build(Folder(), "f", false);
        EXPECT_EQ(list.CurrentFileNumber(), 0);
        for (const char* s = c.steps; *s; ++s) {
            // Each digit is a step of its own, so a case can choose places up to 9 only.
            if (*s == 'n')
                list.Next();
            else if (*s == 'p')
                list.Previous();
            else
                list.Choose(*s - '0');
        }
        EXPECT_EQ(host.shown, c.shown) << c.steps;
        EXPECT_EQ(list.CurrentFileNumber(), c.place) << c.steps;
        EXPECT_FALSE(host.shownSection);
    }
    list.Build(Folder(), "none", false);
    // A marker that any load would overwrite; it shows that none of the three calls reached the
    // host.
    host.shown = "kept";
    list.Next();
    list.Previous();
    list.Choose(1);
    EXPECT_EQ(host.shown, "kept");
    EXPECT_EQ(list.CurrentFileNumber(), 0);
}

TEST_F(FileViewerListTest, AFileThatDoesNotLoadKeepsThePlaceOfThePictureShown) {
    Touch({"f 1.fld", "f 2.fld", "f 3.fld"});
    TFakeViewHost host;
    TFileViewList list(host);
    list.Build(Folder(), "f", false);
    list.Next();
    // Set only after the first step, so file 1 loads and the failure hits the second. The place
    // may advance only once a load has succeeded, otherwise the number and the picture would
    // disagree.
    host.broken = "f 2.fld";
    EXPECT_THROW(list.Next(), platform::InputError);
    EXPECT_EQ(host.shown, "f 1.fld");
    EXPECT_EQ(list.CurrentFileNumber(), 1);
}

TEST_F(FileViewerListTest, ExportWritesFramesInListOrderThatTheClipReaderFinds) {
    Touch({"run 0.002.scn", "run 0.001.scn", "run 0.0105.scn"});
    TFakeViewHost host;
    TFileViewList list(host);
    list.Build(Folder(), "run", true);
    std::vector<std::string> told;
    // By the time the callback runs for frame k, the list's own place must already be k, so a
    // caller can show progress from either.
    list.Export("фильм", "p", [&](int k, const std::string& frame) {
        told.push_back(frame);
        EXPECT_EQ(list.CurrentFileNumber(), k);
    });
    EXPECT_FALSE(host.saving);
    EXPECT_EQ(told, (std::vector<std::string>{"p1.bmp", "p2.bmp", "p3.bmp"}));
    // The header has three lines, each ended by CR LF: the folder as it was given to Export, the
    // stem and the number of frames.
    EXPECT_EQ(ReadFile("фильм/p.phf"), "фильм\r\np\r\n3\r\n");
    const clipvue::TFilm film = clipvue::ReadClipHeader(Folder() / "фильм" / "p.phf");
    ASSERT_EQ(film.NumberPictures, 3);
    const char* order[] = {"run 0.001.scn", "run 0.002.scn", "run 0.0105.scn"};
    for (int k = 1; k <= 3; ++k) {
        // The path comes from the clip reader, so this checks both that the reader finds the
        // frames and that frame k was made from the k-th file of the list.
        std::ifstream in(film.FramePath(k));
        std::string shown;
        std::getline(in, shown);
        EXPECT_EQ(shown, order[k - 1]) << k;
    }
    EXPECT_TRUE(host.shownSection);
}

TEST_F(FileViewerListTest, AnEmptyListExportsAHeaderWithoutFrames) {
    TFakeViewHost host;
    TFileViewList list(host);
    list.Build(Folder(), "none", false);
    // An absolute folder goes into the header unchanged, and an empty callback is accepted.
    list.Export(Folder().string() + "/film", "p", nullptr);
    EXPECT_EQ(ReadFile("film/p.phf"), (Folder() / "film").string() + "\r\np\r\n0\r\n");
    EXPECT_EQ(clipvue::ReadClipHeader(Folder() / "film" / "p.phf").NumberPictures, 0);
    EXPECT_TRUE(host.frames.empty());
}

TEST_F(FileViewerListTest, AFailedExportWritesNoHeaderAndEndsTheSeries) {
    Touch({"f 1.fld", "f 2.fld", "f 3.fld"});
    TFakeViewHost host;
    TFileViewList list(host);
    list.Build(Folder(), "f", false);
    host.broken = "f 2.fld";
    EXPECT_THROW(list.Export("film", "p", nullptr), platform::InputError);
    // The flag has to be cleared on the way out of an exception too; left on, later pictures would
    // still be treated as frames.
    EXPECT_FALSE(host.saving);
    EXPECT_FALSE(fs::exists(Folder() / "film" / "p.phf"));
    // The first frame had been written when the second file failed to load, so the export stopped
    // in the middle of the series.
    EXPECT_EQ(host.frames, std::vector<std::string>{"p1.bmp"});
}

// Every file of a folder (hidden ones too) with its bytes; folders as "/".
std::map<std::string, std::string> Contents(const fs::path& folder) {
    // Keys are paths relative to the folder and values are raw bytes, so two snapshots are equal
    // only if no entry was added, lost, renamed or rewritten. Access rights are not part of it.
    std::map<std::string, std::string> all;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(e.path(), folder).string();
        if (e.is_directory()) {
            all[name] = "/";
        } else {
            std::ifstream in(e.path(), std::ios::binary);
            all[name] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return all;
}

TEST_F(FileViewerListTest, AFailedExportLeavesTheOldSeriesWholeAndNamesTheFile) {
    Touch({"f 1.fld", "f 2.fld", "f 3.fld", "f 4.fld"});
    // The old series has three frames and the new one four. The new export therefore has to
    // replace p1 to p3 and to add p4, which has no old file behind it.
    const auto oldSeries = [this] {
        fs::create_directories(Folder() / "film");
        for (int k = 1; k <= 3; ++k) WriteFile("film/p" + std::to_string(k) + ".bmp", "old " + std::to_string(k));
        WriteFile("film/p.phf", "film\r\np\r\n3\r\n");
    };
    // Each entry sets up one fault, either in the host or on the disk, and gives the file name
    // that the error message must contain for the user to find the cause.
    const struct {
        const char* fault;
        std::function<void(TFakeViewHost&)> make;
        const char* names;  // what the message names
    } faults[] = {
        {"a frame that cannot be written (full disk)", [](TFakeViewHost& h) { h.failFrame = "p3.bmp"; }, "p3.bmp"},
        {"a file that does not load", [](TFakeViewHost& h) { h.broken = "f 2.fld"; }, "f 2.fld"},
        {"a folder in the way of a frame",
         [this](TFakeViewHost&) { fs::create_directory(Folder() / "film" / "p4.bmp"); }, "p4.bmp"},
        {"a folder in the way of the header",
         [this](TFakeViewHost&) {
             fs::remove(Folder() / "film" / "p.phf");
             fs::create_directory(Folder() / "film" / "p.phf");
         },
         "p.phf"},
        {"a read-only frame of the old series",
         [this](TFakeViewHost&) { fs::permissions(Folder() / "film" / "p2.bmp", fs::perms::owner_read); }, "p2.bmp"},
        {"a read-only old header",
         [this](TFakeViewHost&) { fs::permissions(Folder() / "film" / "p.phf", fs::perms::owner_read); }, "p.phf"},
    };
    for (const auto& c : faults) {
        SCOPED_TRACE(c.fault);
        fs::remove_all(Folder() / "film");
        oldSeries();
        TFakeViewHost host;
        c.make(host);
        // Taken after the fault is set up, because a folder placed in the way belongs to the state
        // that must be kept.
        const auto before = Contents(Folder() / "film");
        TFileViewList list(host);
        list.Build(Folder(), "f", false);
        try {
            list.Export("film", "p", nullptr);
            ADD_FAILURE() << "the export went through";
        } catch (const platform::RuntimeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
        EXPECT_FALSE(host.saving);
        // Old frames and header as they were, nothing staged left behind.
        EXPECT_EQ(Contents(Folder() / "film"), before);
        // Rights are restored only after the comparison, so that clearing the folder in the next
        // round is not held up by them.
        fs::permissions(Folder() / "film", fs::perms::owner_all);
        for (const auto& e : fs::directory_iterator(Folder() / "film")) fs::permissions(e.path(), fs::perms::owner_all);
    }
    // A folder the series cannot be written into (root writes anyway).
    if (::geteuid() != 0) {
        fs::remove_all(Folder() / "film");
        oldSeries();
        // Read and execute without write: the entries can still be listed and read for the
        // snapshot, but none can be created, renamed or removed.
        fs::permissions(Folder() / "film", fs::perms::owner_read | fs::perms::owner_exec);
        const auto before = Contents(Folder() / "film");
        TFakeViewHost host;
        TFileViewList list(host);
        list.Build(Folder(), "f", false);
        EXPECT_THROW(list.Export("film", "p", nullptr), platform::IOError);
        EXPECT_EQ(Contents(Folder() / "film"), before);
        // Deleting entries needs write access to the folder that holds them, so this must come
        // before the next remove_all.
        fs::permissions(Folder() / "film", fs::perms::owner_all);
    }
    // The faults a test process must not take on itself, in a child: the
    // folder as a user who may not write it, a full disk (a file-size limit
    // of 0: the header cannot be written either).
    const struct {
        const char* fault;
        std::function<bool()> make;
    } users[] = {
        {"a read-only folder as a user",
         [this] {
             // The rights are changed before the privileges are dropped, since only the owner or
             // root may change them. Group and others get read access as well, because the child
             // may afterwards run as a user who does not own the folder.
             fs::permissions(Folder() / "film", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                    fs::perms::group_exec | fs::perms::others_read |
                                                    fs::perms::others_exec);
             return testsupport::DropRootPrivileges();
         }},
        {"a full disk",
         [] {
             // A limit of 0 makes every write that would extend a file fail. A lowered hard limit
             // cannot be raised again without privileges, which is why it is set in a child
             // process.
             const rlimit none{0, 0};
             return ::setrlimit(RLIMIT_FSIZE, &none) == 0;
         }},
    };
    for (const auto& c : users) {
        SCOPED_TRACE(c.fault);
        fs::remove_all(Folder() / "film");
        oldSeries();
        // The snapshot is taken before the fault here, as the fault is made inside the child and
        // changes only rights or limits, not the content.
        const auto before = Contents(Folder() / "film");
        TFakeViewHost host;
        TFileViewList list(host);
        list.Build(Folder(), "f", false);
        // The child's result tells the cases apart: 0 for the expected IOError, 1 for an export
        // that went through, 3 for a fault that could not be set up.
        EXPECT_EQ(testsupport::RunInChildProcess([&] {
                      if (!c.make()) return 3;
                      // Exceeding the file-size limit also raises SIGXFSZ, which ends the process
                      // by default. With the signal ignored, the write returns an error that can
                      // become an IOError.
                      platform::IgnoreFileSizeSignal();
                      try {
                          list.Export("film", "p", nullptr);
                          return 1;
                      } catch (const platform::IOError&) {
                          return 0;
                      }
                  }),
                  0);
        // The child's change of rights stays on the disk after it ends, so the parent adds the
        // owner's rights back before reading and later deleting the folder.
        fs::permissions(Folder() / "film", fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(Contents(Folder() / "film"), before);
    }

    // Without a fault the new series takes the place of the old one whole.
    fs::remove_all(Folder() / "film");
    oldSeries();
    TFakeViewHost host;
    TFileViewList list(host);
    list.Build(Folder(), "f", false);
    list.Export("film", "p", nullptr);
    // The whole folder is compared, so this also shows that no temporary entry remains beside the
    // four frames and the header.
    EXPECT_EQ(Contents(Folder() / "film"), (std::map<std::string, std::string>{{"p.phf", "film\r\np\r\n4\r\n"},
                                                                               {"p1.bmp", "f 1.fld"},
                                                                               {"p2.bmp", "f 2.fld"},
                                                                               {"p3.bmp", "f 3.fld"},
                                                                               {"p4.bmp", "f 4.fld"}}));
}

TEST_F(FileViewerListTest, PictureNamesThatCannotMakeASeriesAreRefusedBeforeAnyFrame) {
    Touch({"f 1.fld"});
    // The header stores the folder on a line of its own, so a line break in it would shift the
    // stem and the count. The stem must be a plain file name, hence neither kind of slash.
    const struct {
        const char* folder;
        const char* stem;
    } refused[] = {{"", "p"}, {"  ", "p"}, {"film", ""}, {"film", "a/p"}, {"film", "a\\p"}, {"fi\nlm", "p"}};
    for (const auto& c : refused) {
        EXPECT_FALSE(CheckPictureNames(c.folder, c.stem).empty()) << c.folder << "|" << c.stem;
        TFakeViewHost host;
        TFileViewList list(host);
        list.Build(Folder(), "f", false);
        // Export has to refuse these names itself, even when the caller did not ask
        // CheckPictureNames first.
        EXPECT_THROW(list.Export(c.folder, c.stem, nullptr), platform::RuntimeError);
        EXPECT_TRUE(host.frames.empty());
        EXPECT_FALSE(host.saving);
    }
    // An empty result means the names are accepted; a parent folder and a stem outside ASCII are
    // both allowed.
    EXPECT_TRUE(CheckPictureNames("../film", "кадр").empty());
    // A folder name that is an existing file cannot hold the series.
    WriteFile("taken", "x");
    TFakeViewHost host;
    TFileViewList list(host);
    list.Build(Folder(), "f", false);
    // Both names are well formed, so this refusal can only come from the disk and has to be an
    // IOError.
    EXPECT_THROW(list.Export("taken", "p", nullptr), platform::IOError);
    EXPECT_FALSE(host.saving);
}

TEST_F(FileViewerListTest, AMissingFolderIsReportedAndTheListStaysEmpty) {
    TFakeViewHost host;
    TFileViewList list(host);
    EXPECT_THROW(list.Build(Folder() / "missing", "", false), platform::IOError);
    EXPECT_EQ(list.NumberFiles(), 0);
    // No folder at all: the message says what to fill in.
    try {
        list.Build("", "", false);
        ADD_FAILURE();
    } catch (const platform::IOError& e) {
        EXPECT_STREQ(e.what(), kNoViewFolder);
    }
}

}  // namespace
