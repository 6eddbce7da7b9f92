#pragma once
// What every fuzz target shares: a fresh temporary working folder (the
// readers and the region write settings files into the current folder),
// the input written to a file there when the reader takes a path, quiet
// message boxes, and the checks that end the run with abort() so that
// libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzzsupport {

// Creates a temporary folder, makes it the working folder and removes it
// at exit. Call from LLVMFuzzerInitialize; returns the folder.
const std::filesystem::path& EnterWorkFolder();

// Writes the input to `name` in the working folder and returns its path.
std::filesystem::path WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size);
void WriteText(const std::filesystem::path& path, std::string_view bytes);

// The bytes of a file, or "<missing>" when there is none.
std::string FileOrMissing(const std::filesystem::path& path);

// Number of message boxes shown since the start (they are not shown).
std::size_t MessageCount();

// Whether a file the suite wrote holds only finite numbers: no line is the
// writer's form of a number that is not (NAN, INF, -INF).
bool WritesOnlyFiniteNumbers(std::string_view text);

// Prints what broke and aborts.
[[noreturn]] void Fail(const std::string& what);
inline void Require(bool ok, const std::string& what) {
    if (!ok) Fail(what);
}

// Runs a load. Returns true when it raised one of the suite's own errors
// (a refusal the window shows in its error box), false when it returned.
// Any other exception is a fault of the reader: Fail.
template <class F>
bool Refused(F&& load);

// Implementation detail of Refused.
bool RefusedByError(std::exception_ptr e);

template <class F>
bool Refused(F&& load) {
    try {
        load();
    } catch (...) {
        return RefusedByError(std::current_exception());
    }
    return false;
}

}  // namespace fuzzsupport
