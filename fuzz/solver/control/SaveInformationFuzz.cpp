// The description of the text export (`SaveInformation.txt`) that the
// solver's window shows: the input as the file. Whatever it holds, the text
// is its lines, and the text written back as a file reads the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "platform/Encoding.h"
#include "platform/TextFile.h"
#include "solver/control/SolverHelp.h"

using fuzzsupport::Require;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzzsupport::WriteInput(solver::kSaveInformationFile, data, size);
    const std::string text = solver::ReadTextInformation(file);
    Require(text.find('\r') == std::string::npos, "a carriage return inside the text");
    Require(platform::IsValidUtf8(text), "a text that is not UTF-8");
    // A byte order mark first: the reader takes one off, and a text may
    // begin with a mark of its own.
    platform::TextWriter again;
    again.Write("\xEF\xBB\xBF");
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        again.WriteLine(std::string_view(text).substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    again.SaveTo("again.txt");
    Require(solver::ReadTextInformation("again.txt") == text, "the text written back reads otherwise");
    return 0;
}
