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

// The ten settings files are hard links to the one input file, written
// once per input in place, not ten times.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fs::path folder = fuzzsupport::EnterWorkFolder() / "settings";
    fs::create_directories(folder);
    const fs::path input = fuzzsupport::WriteInput("input", nullptr, 0);
    for (const TSettingsFile file : kAllSettingsFiles) fs::create_hard_link(input, folder / SettingsFileName(file));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = fuzzsupport::EnterWorkFolder() / "settings";
    fuzzsupport::WriteInput("input", data, size);
    for (const TSettingsFile file : kAllSettingsFiles) {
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
