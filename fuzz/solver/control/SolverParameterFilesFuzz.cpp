// The window's parameter files, read from the parameters folder as the
// window reads them at start-up: the auto-save settings, the auto-load
// settings and the editor's hand-off file. These readers keep what they
// read before a malformed line (the window starts with it); a refusal
// must still leave every section list with one entry more than its count,
// and what is read must be written and read back the same.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver/control/KnownAutoSave.h"
#include "fuzz/support/FuzzSupport.h"
#include "solver/control/SolverParameterFiles.h"

namespace fs = std::filesystem;
using namespace solver;

using autosavefuzz::KnownAutoSave;
using autosavefuzz::RequireListsFit;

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
        autosavefuzz::RequireReadsBack(s, "auto-save settings");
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
