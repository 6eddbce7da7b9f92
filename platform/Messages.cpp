#include "platform/Messages.h"

#include <iostream>

namespace platform {

namespace {
class ConsoleMessages final : public MessageService {
public:
    Answer Show(const std::string& text, const std::string& caption, Buttons buttons, Icon) override {
        std::cerr << (caption.empty() ? ApplicationTitle() : caption) << ": " << text << '\n';
        switch (buttons) {
            case Buttons::Ok:
            case Buttons::OkCancel:
                return Answer::Ok;
            case Buttons::YesNo:
            case Buttons::YesNoCancel:
                return Answer::Yes;
        }
        return Answer::Ok;
    }
};

ConsoleMessages g_console;
MessageService* g_service = nullptr;
std::string g_title = "Quorvane";
}  // namespace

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

const std::string& ApplicationTitle() { return g_title; }
void SetApplicationTitle(std::string title) { g_title = std::move(title); }

}  // namespace platform
