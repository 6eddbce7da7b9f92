#pragma once
// Regions of the renderer benchmarks: a calculation file written into a
// temporary folder (which becomes the current folder, where the loader keeps
// its statistics file) and loaded through the region facade, its messages
// answered silently.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "solver/region/RegionManager.h"

namespace benchregion {

// Loads the region `name` unless it is the one loaded last.
inline void LoadQuietly(const std::string& name, const std::function<std::string()>& fileText) {
    static std::string current;
    if (current == name) return;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvane-bench-render";
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    platform::SaveFileAtomically(folder / name, fileText());
    struct Quiet : platform::MessageService {
        platform::Answer Show(const std::string&, const std::string&, platform::Buttons, platform::Icon) override {
            return platform::Answer::Ok;
        }
    };
    static Quiet quiet;
    platform::SetMessageService(&quiet);
    solver::RegionLoad(0, (folder / name).string());
    current = name;
}

}  // namespace benchregion
