// The plane program's language files: the input as the marker file and as
// the English list. Whatever they hold, the choice is made, the list gives
// at most its 194 texts, each on a control of the main window, and the
// fixed texts come first.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz/support/FuzzSupport.h"
#include "gravitation-plane/language/Language.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    fs::create_directories(fs::path("Parameters") / "Gravitation");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzsupport::WriteText(plane::MarkerFile("."), bytes);
    fuzzsupport::WriteText(plane::EnglishListFile("."), bytes);
    const bool english = plane::SelectLanguage(".");
    const std::string_view first = bytes.substr(0, bytes.find_first_of("\r\n"));
    if (first == plane::kRussianMarker) fuzzsupport::Require(!english, "the marker did not keep Russian");
    const auto captions = plane::LoadEnglishCaptions(".");
    fuzzsupport::Require(!captions.ListMissing, "an existing list was taken as missing");
    const auto& fixed = plane::FixedEnglishCaptions();
    fuzzsupport::Require(
        captions.Texts.size() >= fixed.size() && captions.Texts.size() <= fixed.size() + plane::kEnglishListLines,
        "the list gave more texts than it has lines");
    for (std::size_t k = fixed.size(); k < captions.Texts.size(); ++k)
        fuzzsupport::Require(captions.Texts[k].Window == "Form1" && !captions.Texts[k].Control.empty(),
                             "a list line went to no control");
    return 0;
}
