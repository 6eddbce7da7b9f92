/*
 * Gives the targets one working folder per process, file helpers and a single way to fail. The
 * folder and the message service live in function-local statics. EnterWorkFolder has to run before
 * WriteInput, which joins its name to the stored folder and would otherwise write relative to
 * wherever the process started. Failed checks, failed writes and unexpected exceptions all end in
 * Fail.
 */
#include "fuzz/support/FuzzSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>
#include <typeinfo>

#include "platform/Errors.h"
#include "platform/Messages.h"

namespace fuzzsupport {

namespace fs = std::filesystem;

namespace {
class QuietMessages final : public platform::MessageService {
public:
    // Answers at once with the first of the offered buttons, so a reader that asks something
    // cannot stall the run.
    platform::Answer Show(const std::string&, const std::string&, platform::Buttons buttons, platform::Icon) override {
        ++count;
        return platform::FirstAnswer(buttons);
    }
    std::size_t count = 0;
};

QuietMessages& Quiet() {
    static QuietMessages service;
    return service;
}

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

// The error code overloads keep a failed cleanup from throwing during exit. abort() skips atexit
// handlers, so a run ended by Fail leaves its folder behind.
void RemoveFolder() {
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    if (!Folder().empty()) fs::remove_all(Folder(), ec);
}
}  // namespace

const fs::path& EnterWorkFolder() {
    if (!Folder().empty()) return Folder();
    // In memory where the machine offers it: the saves sync their files,
    // which on a disk costs more than the reading under test.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    // mkdtemp replaces the six X's in place, so the string must be writable and afterwards holds
    // the real name.
    std::string pattern = (base / "quorvane-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) Fail("cannot create a temporary folder");
    Folder() = pattern;
    fs::current_path(Folder());
    std::atexit(RemoveFolder);
    platform::SetMessageService(&Quiet());
    return Folder();
}

void WriteText(const fs::path& path, std::string_view bytes) {
    // Plain system calls: a target writes its input on every run.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    // write may take fewer bytes than offered: if 6 of 10 go out, the next call offers the
    // remaining 4. Empty input skips the loop and leaves an empty file.
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (!ok) Fail("cannot write " + path.string());
}

fs::path WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const fs::path path = Folder() / name;
    WriteText(path, std::string_view(reinterpret_cast<const char*>(data), size));
    return path;
}

std::string FileOrMissing(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t MessageCount() { return Quiet().count; }

void Fail(const std::string& what) {
    std::fprintf(stderr, "\n==== fuzz check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// Rethrowing lets the catch clauses sort the error by type. True is the only value returned, since
// the other branches end in Fail.
bool RefusedByError(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const platform::RuntimeError&) {
        return true;
    } catch (const std::exception& other) {
        Fail(std::string("the reader raised ") + typeid(other).name() + ": " + other.what());
    } catch (...) {
        Fail("the reader raised an unknown exception");
    }
}

bool WritesOnlyFiniteNumbers(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        // Only a whole trimmed line counts: " NAN " is caught, "NAN 1" is not.
        if (line == "NAN" || line == "INF" || line == "-INF") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace fuzzsupport
