// The title a help document is named by in a message: the input as an HTML
// document. Whatever it holds, the title is one short line of text.
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "platform/Encoding.h"
#include "platform/qt/QtPlatform.h"

using fuzzsupport::Require;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document = fuzzsupport::WriteInput("document.html", data, size);
    const std::string title = platform::DocumentTitle(document);
    Require(std::none_of(title.begin(), title.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
            "a title with a control character");
    Require(platform::IsValidUtf8(title), "a title that is not UTF-8");
    Require(QString::fromStdString(title).size() <= 120, "a title longer than 120 characters");
    Require(title.empty() || (title.front() != ' ' && title.back() != ' '), "a title with blanks at its ends");
    return 0;
}
