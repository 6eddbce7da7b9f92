#pragma once
#include <gtest/gtest.h>

#include <filesystem>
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

// Folder of the source tree (for fixtures under tests/ and examples/).
std::filesystem::path SourceDir();

// Bytes this process has read from files so far (rchar of /proc/self/io);
// nothing where the system does not count them.
std::optional<long long> BytesReadByThisProcess();

}  // namespace testsupport
