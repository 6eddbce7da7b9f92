#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Messages.h"

namespace testsupport {

// Runs each test in a fresh temporary working folder, which is also the
// start folder: many files of the suite live in "the current folder".
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    const std::filesystem::path& Folder() const { return folder_; }
    // Writes a file in the working folder (bytes as given).
    void WriteFile(const std::filesystem::path& name, const std::string& bytes) const;
    std::string ReadFile(const std::filesystem::path& name) const;

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

struct CapturedMessage {
    std::string text;
    std::string caption;
    platform::Buttons buttons;
    platform::Icon icon;
};

// Captures every message box while it lives and answers them from a script
// (then with the default answer).
class MessageCapture final : public platform::MessageService {
public:
    explicit MessageCapture(platform::Answer defaultAnswer = platform::Answer::Yes);
    ~MessageCapture() override;
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    platform::Answer Show(const std::string& text, const std::string& caption, platform::Buttons buttons,
                          platform::Icon icon) override;
    void Answer(platform::Answer a) { script_.push_back(a); }

    const std::vector<CapturedMessage>& All() const { return messages_; }
    std::size_t Count() const { return messages_.size(); }
    std::string Last() const { return messages_.empty() ? std::string() : messages_.back().text; }
    void Clear() { messages_.clear(); }

private:
    std::vector<CapturedMessage> messages_;
    std::vector<platform::Answer> script_;
    platform::Answer default_;
    platform::MessageService* previous_;
};

// Runs `body` in a forked child process and returns its exit code (the
// body's result), or 128 + the signal that ended it. For faults a test
// process must not take on itself: a file-size limit, dropped privileges.
// The child leaves with _exit, never through the test's own teardown.
int RunInChildProcess(const std::function<int()>& body);
// In a child process: gives up root's privileges for those of "nobody", so
// that folder and file permissions apply as they do for a user. True when
// permissions now apply (also when the process was not root).
bool DropRootPrivileges();

// Folder of the source tree (for fixtures under tests/ and examples/).
std::filesystem::path SourceDir();

// Bytes this process has read from files so far (rchar of /proc/self/io);
// nothing where the system does not count them.
std::optional<long long> BytesReadByThisProcess();

}  // namespace testsupport
