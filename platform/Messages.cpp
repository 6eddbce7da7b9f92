/*
 * Sends message boxes through one replaceable service and shortens text quoted in them.
 * ShowMessage, AskYesNo and ShowError supply the title and call Messages(), which falls back to a
 * console service that prints and answers without waiting.
 */
#include "platform/Messages.h"

#include <iostream>

namespace platform {

namespace {
class ConsoleMessages final : public MessageService {
public:
    Answer Show(const std::string& text, const std::string& caption, Buttons buttons, Icon) override {
        std::cerr << (caption.empty() ? ApplicationTitle() : caption) << ": " << text << '\n';
        // AskYesNo therefore returns true under this service.
        return FirstAnswer(buttons);
    }
};

ConsoleMessages g_console;
// Not owned: an installed service must stay alive until another replaces it.
MessageService* g_service = nullptr;
std::string g_title = "Quorvane";
}  // namespace

Answer FirstAnswer(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
        case Buttons::OkCancel:
            return Answer::Ok;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
        case Buttons::SaveDiscardCancel:
            return Answer::Yes;
    }
    return Answer::Ok;
}

MessageService& Messages() { return g_service ? *g_service : g_console; }

MessageService* SetMessageService(MessageService* service) {
    MessageService* old = g_service;
    g_service = service;
    return old;
}

void ShowMessage(const std::string& text) { Messages().Show(text, g_title, Buttons::Ok, Icon::None); }

bool AskYesNo(const std::string& text, const std::string& caption) {
    return Messages().Show(text, caption.empty() ? g_title : caption, Buttons::YesNo, Icon::Question) == Answer::Yes;
}

void ShowError(const std::string& text) { Messages().Show(text, g_title, Buttons::Ok, Icon::Error); }

// With a limit of 2, "abc" gives "ab…": the cut comes only when a third character begins, so "ab"
// stays whole.
std::string TextForMessage(std::string_view text, std::size_t characters) {
    const std::size_t lineEnd = text.find_first_of("\r\n");
    const bool moreLines = lineEnd != std::string_view::npos;
    if (moreLines) text = text.substr(0, lineEnd);
    std::string shown;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A new character starts at every byte but a UTF-8 continuation.
        if ((c & 0xC0) != 0x80 && count++ == characters) {
            shown += "…";
            return shown;
        }
        // c is unsigned, so UTF-8 bytes from 0x80 up pass unchanged instead of counting as control
        // characters.
        shown += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
    }
    // A first line that fits still gets the mark when a line break followed it.
    if (moreLines) shown += "…";
    return shown;
}

const std::string& ApplicationTitle() { return g_title; }
void SetApplicationTitle(std::string title) { g_title = std::move(title); }

}  // namespace platform
