#pragma once
// The help items' link lists: data beside a program, one link or document
// per line, which a program writes with its default lines when the list is
// missing, so that its help items work however it was started.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Writes `lines` to `file` (making its folder) unless the file exists.
void EnsureHelpList(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace platform
