// Every benchmark runs in a fresh temporary working folder, removed at exit.
// The code measured writes settings files into the working folder (the
// statistics settings a region load rewrites, a program's parameters
// folders); a benchmark started from the source tree must not leave them there.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

class TWorkingFolder {
public:
    TWorkingFolder() {
        std::error_code ec;
        const fs::path temp = fs::temp_directory_path(ec);
        if (ec) return;
        folder_ = temp / ("quorvane-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder_, ec);
        if (!ec) fs::current_path(folder_, ec);
        if (ec) folder_.clear();
    }
    ~TWorkingFolder() {
        if (folder_.empty()) return;
        std::error_code ec;
        fs::current_path(folder_.parent_path(), ec);
        fs::remove_all(folder_, ec);
    }
    TWorkingFolder(const TWorkingFolder&) = delete;
    TWorkingFolder& operator=(const TWorkingFolder&) = delete;

private:
    fs::path folder_;
};

const TWorkingFolder kWorkingFolder;

}  // namespace
