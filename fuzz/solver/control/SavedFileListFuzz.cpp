// The saved-file viewer's list of a folder. The input's lines are the
// names of the folder's files, as the file system may hold them (any bytes
// but the separator and NUL); the first line is the key. Every listed name
// must be a file of the folder taken by the key and the extension, each
// once, in an order that is strict (no name before itself, no two names
// each before the other) and that sorting with the keys made once agrees
// with.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <set>

#include "fuzz/support/FuzzSupport.h"
#include "solver/control/FileViewerList.h"

namespace fs = std::filesystem;
using fuzzsupport::Require;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size() && lines.size() < 40) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const std::string key = lines.front();
    std::set<std::string> names;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& n = lines[i];
        if (n.empty() || n.size() > 200 || n == "." || n == ".." ||
            n.find_first_of(std::string("/\0", 2)) != std::string::npos)
            continue;
        names.insert(n);
    }
    const fs::path folder = fs::current_path() / "list";
    fs::remove_all(folder);
    fs::create_directory(folder);
    for (const std::string& n : names) std::ofstream(folder / n) << 'x';

    for (const bool sections : {false, true}) {
        const std::vector<std::string> listed = solver::ListSavedFiles(folder, key, sections);
        const std::string extension = sections ? "scn" : "fld";
        std::set<std::string> seen;
        for (const std::string& n : listed) {
            Require(names.count(n) == 1, "a name listed that is not in the folder");
            Require(seen.insert(n).second, "a name listed twice");
            Require(n.compare(0, key.size(), key) == 0, "a name listed without the key");
            Require(n.size() >= 3 && n.compare(n.size() - 3, 3, extension) == 0, "a name listed without the extension");
        }
        for (std::size_t i = 0; i < listed.size(); ++i) {
            Require(!solver::SavedFileBefore(listed[i], listed[i]), "a name before itself");
            for (std::size_t j = i + 1; j < listed.size(); ++j)
                Require(!solver::SavedFileBefore(listed[j], listed[i]), "the list out of its order");
        }
    }
    std::vector<std::string> all(names.begin(), names.end());
    std::vector<std::string> keyed = all;
    solver::SortSavedFiles(keyed);
    std::stable_sort(all.begin(), all.end(), solver::SavedFileBefore);
    Require(keyed == all, "the two sorts disagree");
    fs::remove_all(folder);
    return 0;
}
