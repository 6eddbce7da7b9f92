// The help-link lists of every program (the solvers' `fh`, the many-body
// programs' and the chain's `f2`): the input as a list, each of its first
// lines read as the programs read it and judged as a link. A link that is
// accepted is a web address or an existing document of the folder, never a
// program, and never holds a control character (the name tested would not
// be the name opened).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/qt/QtPlatform.h"
#include "solver/control/SolverHelp.h"

namespace fs = std::filesystem;
using fuzzsupport::Require;

namespace {
bool HasControlCharacter(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

void Judge(const std::string& link) {
    if (!platform::IsOpenableLink(link, fs::current_path())) return;
    Require(!HasControlCharacter(link), "a link with a control character was accepted");
    const std::string lower = Lower(link);
    if (lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0 || lower.rfind("file://", 0) == 0) return;
    const fs::path p = fs::current_path() / platform::FromStoredPath(link);
    Require(fs::is_regular_file(p), "a link to no file was accepted");
    const std::string ext = Lower(p.extension().string());
    Require(ext != ".sh" && ext != "", "a program was accepted as a document");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    fs::create_directories("sub");
    for (const char* name : {"tool.sh", "tool", "doc.html", "notes.pdf", "sub/page.htm", "sub/run.sh"})
        fuzzsupport::WriteText(name, "x");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path list = fuzzsupport::WriteInput("list", data, size);
    for (int n = 1; n <= solver::kHelpLinkCount + 2; ++n) {
        const auto line = platform::ReadListLine(list, n);
        if (!line) {
            Require(!platform::ReadListLine(list, n + 1), "a line after the end of the list");
            break;
        }
        Require(line->find_first_of("\r\n") == std::string::npos, "a line with its line end");
        Judge(*line);
        // The solvers take the line without its blanks.
        const std::string trimmed = solver::HelpLink(list, n);
        Require(trimmed == *line, "the solvers' reader read another line");
        const auto first = trimmed.find_first_not_of(" \t");
        if (first != std::string::npos) Judge(trimmed.substr(first, trimmed.find_last_not_of(" \t") - first + 1));
    }
    return 0;
}
