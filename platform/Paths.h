#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The folder the program started in (the working folder at start-up);
// every parameters folder lies under it.
const std::filesystem::path& StartFolder();
void SetStartFolder(std::filesystem::path folder);
// The folder above the start folder, where "Examples" lies.
std::filesystem::path SuiteFolder();

// A path stored in a file, possibly with backslashes from the old system,
// as a path of this machine.
std::filesystem::path FromStoredPath(std::string_view stored);
// A path as it is written into the files.
std::string ToStoredPath(const std::filesystem::path& path);

// The name a save command writes: the typed name, with the extension
// appended unless the name already ends with it (in any letter case).
std::string WithExtension(const std::string& name, const std::string& extension);

}  // namespace platform
