#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// SaveDiscardCancel: "Сохранить" answers Yes, "Не сохранять" No.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, SaveDiscardCancel };
enum class Answer { Ok, Cancel, Yes, No };
enum class Icon { None, Information, Warning, Error, Question };

// The first button of a set: what an unattended service answers.
Answer FirstAnswer(Buttons buttons);

// Every message box of the suite goes through one service: the windows
// install the Qt one, tests install a capturing one, and the models report
// through it without knowing which.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual Answer Show(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) = 0;
};

MessageService& Messages();
// Installs a service (nullptr restores the default, which writes to stderr
// and answers with the first button). Returns the previous one.
MessageService* SetMessageService(MessageService* service);

// The plain message box with the program's title and an OK button.
void ShowMessage(const std::string& text);
// A yes/no question; true for yes.
bool AskYesNo(const std::string& text, const std::string& caption = {});
// The standard error box of the application.
void ShowError(const std::string& text);
// A text as a message quotes it, so that the message stays short and whole
// whatever a file holds: its first line, at most `characters` characters
// (whole UTF-8 characters) with "…" when cut, control characters as '?'.
std::string TextForMessage(std::string_view text, std::size_t characters = 100);

// The program's title shown as the caption of plain message boxes.
const std::string& ApplicationTitle();
void SetApplicationTitle(std::string title);

}  // namespace platform
