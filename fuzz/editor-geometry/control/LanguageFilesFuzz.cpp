// The geometry editor's language files: the input as the marker file and as
// the caption list. Whatever they hold, the choice is made, and the list
// gives its 190 lines, each on the control its line names.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "editor-geometry/control/GeometryWindowRules.h"
#include "fuzz/support/FuzzSupport.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    fs::create_directories("EditorParameters");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzsupport::WriteText(editor_geometry::MarkerFile("."), bytes);
    fuzzsupport::WriteText(editor_geometry::CaptionListFile("."), bytes);
    const bool english =
        platform::MarkerSelectsEnglish(editor_geometry::MarkerFile("."), editor_geometry::kRussianMarker);
    const std::string_view first = bytes.substr(0, bytes.find_first_of("\r\n"));
    if (first == editor_geometry::kRussianMarker) fuzzsupport::Require(!english, "the marker did not keep Russian");
    const auto lines =
        platform::ReadCaptionList(editor_geometry::CaptionListFile("."), editor_geometry::CaptionListTable(), true);
    fuzzsupport::Require(static_cast<int>(lines.size()) == editor_geometry::kCaptionListLines,
                         "the list did not give its 190 lines");
    for (const auto& line : lines) fuzzsupport::Require(!line.Control.empty(), "a list line went to no control");
    return 0;
}
