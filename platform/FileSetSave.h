#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A set of files that replaces its files of the same names in one folder
// together (a picture series: frames and header; a parallel calculation
// set). Each file is written where Stage says (or by Write), in a hidden
// folder inside the target folder; Commit puts them all in place or, when
// one cannot be put, takes back those it already replaced, so that the
// folder holds the whole old set or the whole new one. A folder in the way
// and a read-only file are refused as SaveFileAtomically refuses them, and a
// symbolic link is followed as there: the file it names is replaced and the
// link stays. Raises IOError naming the file (the folder when it is not
// found). What is left staged (after a failure, or without Commit) is
// removed with the object.
class FileSetSave {
public:
    explicit FileSetSave(const std::filesystem::path& folder);
    ~FileSetSave();
    FileSetSave(const FileSetSave&) = delete;
    FileSetSave& operator=(const FileSetSave&) = delete;

    // The name a member of the set is written to; its target is checked now.
    std::filesystem::path Stage(const std::string& name);
    // Stages the member and writes its bytes; errors name its target.
    void Write(const std::string& name, std::string_view bytes);
    // The file a member will replace.
    std::filesystem::path Target(const std::string& name) const { return folder_ / name; }
    void Commit();

private:
    // The hidden folder, made with the first member so that its failure
    // names that member.
    const std::filesystem::path& Staging(const std::string& name);

    std::filesystem::path folder_;
    std::filesystem::path staging_;
    std::vector<std::string> names_;
};

}  // namespace platform
