#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// A set of files that replaces its files of the same names in one folder
// together (a picture series: frames and header). Each file is written
// where Stage says, in a hidden folder inside the target folder; Commit puts
// them all in place or, when one cannot be put, takes back those it already
// replaced, so that the folder holds the whole old set or the whole new one.
// A folder in the way and a read-only file are refused as SaveFileAtomically
// refuses them. Raises IOError naming the file or folder. What is left
// staged (after a failure, or without Commit) is removed with the object.
class FileSetSave {
public:
    explicit FileSetSave(const std::filesystem::path& folder);
    ~FileSetSave();
    FileSetSave(const FileSetSave&) = delete;
    FileSetSave& operator=(const FileSetSave&) = delete;

    // The name a member of the set is written to; its target is checked now.
    std::filesystem::path Stage(const std::string& name);
    // The file a member will replace.
    std::filesystem::path Target(const std::string& name) const { return folder_ / name; }
    void Commit();

private:
    std::filesystem::path folder_;
    std::filesystem::path staging_;
    std::vector<std::string> names_;
};

}  // namespace platform
