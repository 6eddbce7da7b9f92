#include "platform/HelpList.h"

#include <system_error>

#include "platform/TextFile.h"

namespace platform {

void EnsureHelpList(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return;
    std::filesystem::create_directories(file.parent_path(), ec);
    TextWriter w;
    for (const auto& l : lines) w.WriteLine(l);
    w.SaveTo(file);
}

}  // namespace platform
