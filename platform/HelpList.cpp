/*
 * Keeps default text lists on disk and reads them back. A list is written when its file is missing
 * or still equals an outdated default; one with other content, or one that cannot be compared, is
 * left alone.
 */
#include "platform/HelpList.h"

#include <system_error>

#include "platform/TextFile.h"

namespace platform {

namespace {

bool HoldsExactly(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    // With no outdated lines given, an existing file is kept, even an empty one.
    if (lines.empty()) return false;
    try {
        TextReader f(file);
        std::vector<std::string> held;
        while (!f.Eof()) held.push_back(f.ReadLine());
        return held == lines;
    } catch (const std::exception&) {
        return false;  // an unreadable list is left to its owner
    }
}

}  // namespace

void EnsureHelpList(const std::filesystem::path& file, const std::vector<std::string>& lines,
                    const std::vector<std::string>& outdated) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && !HoldsExactly(file, outdated)) return;
    std::filesystem::create_directories(file.parent_path(), ec);
    TextWriter w;
    for (const auto& l : lines) w.WriteLine(l);
    w.SaveTo(file);
}

std::string HelpLink(const std::filesystem::path& listFile, int n) { return ReadListLine(listFile, n).value_or(""); }

std::string ReadTextInformation(const std::filesystem::path& file) {
    TextReader f(file);
    std::string text;
    while (!f.Eof()) {
        // The feed goes before a line, not after it, so "a" and "b" give no feed at the end.
        if (f.LineNumber() > 0) text += '\n';
        text += f.ReadLine();
    }
    return text;
}

}  // namespace platform
