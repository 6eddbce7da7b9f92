// The window's parameter files, read from the parameters folder as the
// window reads them at start-up: the auto-save settings, the auto-load
// settings and the editor's hand-off file. These readers keep what they
// read before a malformed line (the window starts with it); a refusal
// must still leave every section list with one entry more than its count,
// and what is read must be written and read back the same.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzSupport.h"
#include "solver/control/SolverParameterFiles.h"

namespace fs = std::filesystem;
using namespace solver;

namespace {
TAutoSaveSettings KnownAutoSave() {
    TAutoSaveSettings s;
    s.AutoSaving = true;
    s.AutoSavingPeriod = 100;
    s.ASF_FileName = "Расчет";
    s.ASF_NumberSectionX = 2;
    s.ASF_SectionX = {0, 3, 5};
    s.ASF_NumberSectionZ = 1;
    s.AsF_SectionZ = {0, 1};
    return s;
}

void RequireListsFit(const TAutoSaveSettings& s, const char* what) {
    const std::pair<int, const std::vector<int>*> lists[] = {{s.ASF_NumberSectionX, &s.ASF_SectionX},
                                                             {s.ASF_NumberSectionY, &s.ASF_SectionY},
                                                             {s.ASF_NumberSectionZ, &s.AsF_SectionZ}};
    for (const auto& [count, list] : lists)
        fuzzsupport::Require(list->size() == static_cast<std::size_t>(std::max(count, 0)) + 1,
                             std::string(what) + ": a section list does not hold its count (" + std::to_string(count) +
                                 ", " + std::to_string(list->size()) + " entries)");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fs::create_directories(fuzzsupport::EnterWorkFolder() / kSolverParametersFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = fuzzsupport::EnterWorkFolder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const fs::path autoSave = SolverParametersPath(folder, kAutoSaveParametersFile);
    fuzzsupport::WriteText(autoSave, bytes);
    TAutoSaveSettings s = KnownAutoSave();
    if (fuzzsupport::Refused([&] {
            platform::TextReader f(autoSave);
            ReadAutoSaveSettings(f, s);
        })) {
        RequireListsFit(s, "a refused auto-save file");
    } else {
        RequireListsFit(s, "an auto-save file");
        platform::TextWriter w;
        WriteAutoSaveSettings(w, s);
        TAutoSaveSettings again;
        platform::TextReader r = platform::TextReader::FromText(w.Text(), "again");
        if (fuzzsupport::Refused([&] { ReadAutoSaveSettings(r, again); }))
            fuzzsupport::Fail("auto-save settings, written again, are refused");
        platform::TextWriter w2;
        WriteAutoSaveSettings(w2, again);
        fuzzsupport::Require(w2.Text() == w.Text(), "auto-save settings read back differ");
    }

    const fs::path autoLoad = SolverParametersPath(folder, kAutoLoadParametersFile);
    fuzzsupport::WriteText(autoLoad, bytes);
    TAutoLoadSettings load;
    int type = 0;
    if (!fuzzsupport::Refused([&] {
            platform::TextReader f(autoLoad);
            type = ReadAutoLoadSettings(f, load);
        })) {
        platform::TextWriter w;
        WriteAutoLoadSettings(w, load, type);
        TAutoLoadSettings again;
        platform::TextReader r = platform::TextReader::FromText(w.Text(), "again");
        int typeAgain = 0;
        if (fuzzsupport::Refused([&] { typeAgain = ReadAutoLoadSettings(r, again); }))
            fuzzsupport::Fail("auto-load settings, written again, are refused");
        fuzzsupport::Require(
            typeAgain == type && again.AutoLoading == load.AutoLoading && again.ALF_FileName == load.ALF_FileName,
            "auto-load settings read back differ");
    }

    const fs::path handOff = SolverParametersPath(folder, kAutoOpeningEditorFile);
    fuzzsupport::WriteText(handOff, bytes);
    TEditorHandOff h;
    fuzzsupport::Refused([&] {
        platform::TextReader f(handOff);
        ReadEditorHandOff(f, h);
    });
    return 0;
}
