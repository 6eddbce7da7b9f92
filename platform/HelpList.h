#pragma once
// The help items' link lists: data beside a program, one link or document
// per line, which a program writes with its default lines when the list is
// missing, so that its help items work however it was started.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Writes `lines` to `file` (making its folder) unless the file exists, or
// holds exactly `outdated` (an earlier default the program wrote itself,
// not the user's own list).
void EnsureHelpList(const std::filesystem::path& file, const std::vector<std::string>& lines,
                    const std::vector<std::string>& outdated = {});
// Line n (from 1) of a link list; empty when the list is shorter. Raises
// platform::IOError when the list cannot be read.
std::string HelpLink(const std::filesystem::path& listFile, int n);
// The text of a description kept beside a program: its lines joined with
// line feeds. Raises platform::IOError when it cannot be read.
std::string ReadTextInformation(const std::filesystem::path& file);

}  // namespace platform
