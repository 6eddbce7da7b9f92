// The display settings files of the settings folder, each of the ten
// layouts, read as the window and the renderer read them: into a copy of
// the settings in use, taken over only when the file reads. Besides the
// sanitizers' findings: what a file gives is written and read back the
// same, and a refusal is one of the suite's errors.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzSupport.h"
#include "solver/render/GraphSettings.h"

namespace fs = std::filesystem;
using namespace solver;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fs::create_directories(fuzzsupport::EnterWorkFolder() / "settings");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = fuzzsupport::EnterWorkFolder() / "settings";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const TSettingsFile file : kAllSettingsFiles) {
        fuzzsupport::WriteText(folder / SettingsFileName(file), bytes);
        const TDrawSettings inUse = DefaultDrawSettings(file);
        TDrawSettings read = inUse;
        if (fuzzsupport::Refused([&] { ReadSettingsFile(folder, file, read); })) continue;
        const std::string text = SettingsFileText(file, read);
        TDrawSettings again = inUse;
        if (fuzzsupport::Refused([&] { ReadSettingsText(file, text, again, "again"); }))
            fuzzsupport::Fail(std::string(SettingsFileName(file)) + ", written again, is refused");
        fuzzsupport::Require(SettingsFileText(file, again) == text,
                             std::string(SettingsFileName(file)) + " read back differs");
    }
    return 0;
}
