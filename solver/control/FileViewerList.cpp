/*
 * Lists the saved files of a folder in a readable order, steps through them in the host window and
 * exports them as a numbered picture series. Build fills the list through ListSavedFiles, which
 * sorts by keys made from the names. Next, Previous, Choose and Export then go through Show, which
 * has the host load a file and draw it. Export stages every frame and the header first and commits
 * them together at the end. The places in the list count from 1, with 0 meaning that none is shown
 * yet.
 */
#include "solver/control/FileViewerList.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>
#include <tuple>

#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/FileSetSave.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace solver {

namespace fs = std::filesystem;

namespace {
// The leading blank belongs to the suffix: once it is cut off, the last blank left in the name is
// the one before the number.
constexpr const char* kMicroseconds = " мкс";
constexpr const char* kSeriesKept = ". Прежний список картинок не изменен.";

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Lower case in the single-byte Cyrillic code page, which holds every
// letter the names of this system use.
std::string FoldCase(const std::string& name) {
    // One byte per letter lets the loop fold case by arithmetic. Capitals 0xC0 to 0xDF lie 0x20
    // below their small letters, as in Latin, while Ё stands outside that run and needs its own
    // line. The result is in the code page, not UTF-8, so it serves for comparing and not for
    // display.
    std::string s = platform::Utf8ToCp1251(name);
    for (char& c : s) {
        auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDF)) u = static_cast<unsigned char>(u + 0x20);
        if (u == 0xA8) u = 0xB8;  // Ё
        c = static_cast<char>(u);
    }
    return s;
}

// What one name is sorted by. The name is pointed to, not copied, so the string given to KeyOf
// must outlive the key and stay where it is.
struct TSortKey {
    std::string group;  // the stem of a timed name, else the whole name, case folded
    bool timed = false;
    Extended time = 0;
    const std::string* name = nullptr;
};

// "stem 0,0125.fld", "stem X=3 12500 мкс.scn": the stem and the time.
TSortKey KeyOf(const std::string& name) {
    // The key of an untimed name; each early return below hands it back unchanged.
    TSortKey key{FoldCase(name), false, 0, &name};
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return key;
    std::string base = name.substr(0, dot);
    if (EndsWith(base, kMicroseconds)) base.resize(base.size() - std::string(kMicroseconds).size());
    const std::size_t blank = base.rfind(' ');
    if (blank == std::string::npos) return key;
    const std::string number = base.substr(blank + 1);
    // The comma is tried first, then the point, so "0,0125" and "0.0125" both give a time.
    std::optional<Extended> t = platform::TryParseReal(number, ',');
    if (!t) t = platform::TryParseReal(number, '.');
    // A time is a finite number: "nan" or "inf" would leave names unordered.
    if (!t || !std::isfinite(*t) || number.find_first_of("0123456789") == std::string::npos) return key;
    // "Run X=3 12500 мкс.scn" gives the group "run x=3" and the time 12500, so each section
    // position forms a series of its own.
    key.group = FoldCase(base.substr(0, blank));
    key.timed = true;
    key.time = *t;
    return key;
}

// Within a group the untimed names come first, then the timed ones by number, so 9 precedes 10.
// The full name settles ties such as "a 0,5.fld" and "a 0.5.fld", which keeps the order the same
// from run to run.
bool operator<(const TSortKey& a, const TSortKey& b) {
    return std::tie(a.group, a.timed, a.time, *a.name) < std::tie(b.group, b.timed, b.time, *b.name);
}
}  // namespace

// Both keys are built again on each call, so SortSavedFiles is the cheaper way to order a whole
// list.
bool SavedFileBefore(const std::string& a, const std::string& b) { return KeyOf(a) < KeyOf(b); }

std::vector<std::string> ListSavedFiles(const fs::path& folder, const std::string& key, bool sections) {
    const std::string extension = sections ? "scn" : "fld";
    std::vector<std::string> names;
    if (folder.empty()) throw platform::IOError(kNoViewFolder);
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) throw platform::IOError("Не удается открыть папку " + folder.string());
    for (const fs::directory_entry& entry : it) {
        // An entry whose type cannot be read counts as not regular and is skipped, instead of
        // ending the listing.
        std::error_code fileEc;
        if (!entry.is_regular_file(fileEc)) continue;
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.front() == '.') continue;  // hidden
        if (name.compare(0, key.size(), key) != 0 || name.size() < key.size()) continue;
        if (!EndsWith(name, extension)) continue;
        names.push_back(name);
    }
    SortSavedFiles(names);
    return names;
}

void SortSavedFiles(std::vector<std::string>& names) {
    std::vector<TSortKey> keys;
    keys.reserve(names.size());
    // The loop variable must be a reference: the keys point into the elements of names, which stay
    // untouched until sorted is complete.
    for (const std::string& n : names) keys.push_back(KeyOf(n));
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> sorted;
    sorted.reserve(keys.size());
    for (const TSortKey& k : keys) sorted.push_back(*k.name);
    names = std::move(sorted);
}

// The number is not padded with zeros: stem "run" and k = 12 give "run12.bmp".
std::string PictureFrameName(const std::string& stem, int k) { return stem + std::to_string(k) + ".bmp"; }

std::string PictureSeriesHeaderText(const std::string& folder, const std::string& stem, int count) {
    platform::TextWriter f;
    f.WriteLine(folder);
    f.WriteLine(stem);
    f.WriteLine(std::to_string(count));
    return f.Text();
}

std::string CheckPictureNames(const std::string& folder, const std::string& stem) {
    // An empty string counts as blank too, since the search finds nothing in it.
    const auto blank = [](const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; };
    if (blank(folder)) return "Не задано имя папки картинок";
    if (blank(stem)) return "Не задано имя заголовочного файла списка картинок";
    // The clip player looks for the frames beside the header.
    if (stem.find_first_of("/\\") != std::string::npos)
        return "Имя заголовочного файла списка картинок не должно содержать папок";
    // Each name takes one line of the header, so a line break inside it would shift the lines
    // after it.
    if (folder.find('\n') != std::string::npos || stem.find('\n') != std::string::npos ||
        folder.find('\r') != std::string::npos || stem.find('\r') != std::string::npos)
        return "Имена не должны содержать переводов строки";
    return {};
}

void TFileViewList::Build(const fs::path& folder, const std::string& key, bool sections) {
    // A folder that cannot be read leaves the list as it was.
    std::vector<std::string> names = ListSavedFiles(folder, key, sections);
    names_ = std::move(names);
    // From 0, Next opens the first file and Previous the last.
    current_ = 0;
    folder_ = folder;
    sections_ = sections;
}

// The caller guarantees 1 <= k <= NumberFiles(); the index is not checked here.
void TFileViewList::Show(int k) {
    const std::string file = (folder_ / fs::path(names_[static_cast<std::size_t>(k - 1)])).string();
    if (sections_)
        host_.LoadSection(file);
    else
        host_.LoadFieldForView(file);
    // Set after the load, so that an exception from it leaves the old place.
    current_ = k;
    host_.DrawFreshPicture();
}

void TFileViewList::Next() {
    if (names_.empty()) return;
    Show(current_ < NumberFiles() ? current_ + 1 : 1);
}

void TFileViewList::Previous() {
    if (names_.empty()) return;
    // Both 0 and 1 lead to the last file.
    Show(current_ < 2 ? NumberFiles() : current_ - 1);
}

void TFileViewList::Choose(int k) {
    if (k < 1 || k > NumberFiles()) return;
    Show(k);
}

fs::path TFileViewList::PicturesPath(const std::string& picturesFolder) const {
    const fs::path p = platform::FromStoredPath(picturesFolder);
    return p.is_absolute() ? p : folder_ / p;
}

// Works through the same Show as stepping does, so a finished export leaves the last file on
// display. With an empty list it writes a header with the count 0 and no frames.
void TFileViewList::Export(const std::string& picturesFolder, const std::string& stem,
                           const std::function<void(int, const std::string&)>& progress) {
    if (const std::string why = CheckPictureNames(picturesFolder, stem); !why.empty())
        throw platform::RuntimeError(why);
    const fs::path target = PicturesPath(picturesFolder);
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec || !fs::is_directory(target, ec)) throw platform::IOError("Не удается создать папку " + target.string());
    // The new series is written beside the old one and put in its place
    // only when every frame and the header are written: a failure leaves
    // the old series whole.
    platform::FileSetSave series(target);
    const std::string header = stem + ".phf";
    // Clears the host's flag in its destructor, so that an exception leaving the frame loop clears
    // it as well.
    struct TSeriesFlag {
        IFieldFilesHost& host;
        explicit TSeriesFlag(IFieldFilesHost& h) : host(h) { host.SetSavingPictureForVideo(true); }
        ~TSeriesFlag() { host.SetSavingPictureForVideo(false); }
    };
    {
        TSeriesFlag flag(host_);
        for (int k = 1; k <= NumberFiles(); ++k) {
            Show(k);
            const std::string frame = PictureFrameName(stem, k);
            // The host draws into the staged path, while the messages below name the final path.
            const fs::path staged = series.Stage(frame);
            if (progress) progress(k, frame);
            try {
                host_.SavePicture(staged.string());
            } catch (const std::exception& e) {
                throw platform::IOError("Не удалось записать кадр " + std::to_string(k) + " «" +
                                        series.Target(frame).string() + "»: " + e.what() + kSeriesKept);
            }
            // A window that drew nothing leaves no frame: the series would miss it.
            if (!fs::is_regular_file(staged, ec))
                throw platform::IOError("Не удалось записать кадр " + std::to_string(k) + " «" +
                                        series.Target(frame).string() + "»: рисунка нет" + kSeriesKept);
        }
    }
    // Staged after the frames, outside the flag's scope, so the host has left series mode by now.
    platform::SaveFileAtomically(series.Stage(header), PictureSeriesHeaderText(picturesFolder, stem, NumberFiles()));
    series.Commit();
}

}  // namespace solver
