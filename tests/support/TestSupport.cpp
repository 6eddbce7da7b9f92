/*
 * Gives tests a private working folder, captured message boxes, and child processes for work that
 * would harm the test process itself. The folder fixture and the message capture both change
 * process-wide state, keep the previous value and put it back when they end. The remaining
 * functions are independent helpers around the process, its environment and its read count.
 */
#include "tests/support/TestSupport.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace testsupport {

void TempFolderTest::SetUp() {
    previous_ = fs::current_path();
    std::random_device rd;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    // Parameterized tests have slashes in their names, which would make nested folders:
    // "Sizes/Load.Works/0" becomes "Sizes_Load.Works_0".
    for (char& c : name)
        if (c == '/') c = '_';
    folder_ = fs::temp_directory_path() / ("quorvane-" + name + "-" + std::to_string(rd()));
    fs::create_directories(folder_);
    fs::current_path(folder_);
    platform::SetStartFolder(folder_);
}

void TempFolderTest::TearDown() {
    // The process leaves the folder before it is removed; the error code keeps a failed removal
    // from throwing.
    fs::current_path(previous_);
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

void TempFolderTest::WriteFile(const fs::path& name, const std::string& bytes) const {
    const fs::path p = name.is_absolute() ? name : folder_ / name;
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string TempFolderTest::ReadFile(const fs::path& name) const {
    std::ifstream in(name.is_absolute() ? name : folder_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

MessageCapture::MessageCapture(platform::Answer defaultAnswer)
    : default_(defaultAnswer), previous_(platform::SetMessageService(this)) {}

// Captures can nest, provided they end in reverse order, since each puts back the service it
// found.
MessageCapture::~MessageCapture() { platform::SetMessageService(previous_); }

platform::Answer MessageCapture::Show(const std::string& text, const std::string& caption, platform::Buttons buttons,
                                      platform::Icon icon) {
    messages_.push_back({text, caption, buttons, icon});
    if (!script_.empty()) {
        const platform::Answer a = script_.front();
        script_.erase(script_.begin());
        return a;
    }
    return default_;
}

int RunInChildProcess(const std::function<int()>& body) {
    // Flushed before the fork, or text still buffered would be copied into the child and written
    // twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        int code = 125;
        try {
            code = body();
        } catch (...) {
            code = 126;
        }
        // _exit does not flush the stdio buffers, so the child's output is flushed by hand.
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    // A wait interrupted by a signal is taken up again; other errors give -1.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A child ended by signal 9 gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

bool DropRootPrivileges() {
    if (::geteuid() != 0) return true;
    constexpr gid_t kNobodyGroup = 65534;
    constexpr uid_t kNobody = 65534;
    // The order matters: once the user id is given up, the process may no longer change its
    // groups.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobodyGroup) == 0 && ::setuid(kNobody) == 0 && ::geteuid() != 0;
}

fs::path SourceDir() {
    if (const char* dir = std::getenv("QUORVANE_SOURCE_DIR")) return dir;
    return QUORVANE_SOURCE_DIR_FALLBACK;
}

std::optional<long long> BytesReadByThisProcess() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    // Reads pairs of a key and a number; a file that cannot be opened or a pair that does not
    // parse ends the loop with no value.
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return std::nullopt;
}

}  // namespace testsupport
