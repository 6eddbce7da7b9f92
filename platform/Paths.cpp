/*
 * Keeps one start folder for the process, derives the suite folder from it, and converts stored
 * paths and typed file names. The working folder is read once, at first use, so later changes to
 * it are not seen.
 */
#include "platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {
fs::path& StartFolderStorage() {
    static fs::path folder = [] {
        std::error_code ec;
        fs::path p = fs::current_path(ec);
        return ec ? fs::path(".") : p;
    }();
    return folder;
}
}  // namespace

const fs::path& StartFolder() { return StartFolderStorage(); }
void SetStartFolder(fs::path folder) { StartFolderStorage() = std::move(folder); }

fs::path SuiteFolder() {
    fs::path start = StartFolder();
    // "/a/b" gives "/a" here; "/a/b/" has no last name, so its first parent is only "/a/b" and a
    // second step is needed.
    if (start.has_filename()) return start.parent_path();
    return start.parent_path().parent_path();
}

fs::path FromStoredPath(std::string_view stored) {
    std::string s(stored);
    for (char& c : s)
        if (c == '\\') c = '/';
    return fs::path(s);
}

std::string ToStoredPath(const fs::path& path) { return path.string(); }

std::string WithExtension(const std::string& name, const std::string& extension) {
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    // The name must be longer than the extension: "run.TXT" stays as it is, but ".txt" alone
    // becomes ".txt.txt".
    if (name.size() > extension.size() && lower(name.substr(name.size() - extension.size())) == lower(extension))
        return name;
    return name + extension;
}

}  // namespace platform
