/*
 * Loads and stores the settings of one quantity along with the additional settings file,
 * converting between the scales kept per unit and the live scale in the chosen unit. Both
 * directions work on copies and assign the caller's fields last, so an exception on the way leaves
 * them unchanged.
 */
#include "solver/dialogs/ScalarSettingsFiles.h"

#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace solver {

namespace fs = std::filesystem;

namespace {
// The draw type whose live scale a quantity file holds per unit.
int PerUnitDrawType(TSettingsFile file) {
    // Draw types 2 and 3 stand for temperature and pressure; other files get 0.
    if (file == TSettingsFile::ScalTemperature) return 2;
    if (file == TSettingsFile::ScalPressure) return 3;
    return 0;
}
}  // namespace

// relative_path drops the leading root. Without that, joining would discard StartPath, since an
// absolute right-hand path replaces the left one.
fs::path DisplaySettingsFolder(const std::string& StartPath, const std::string& PathToProgramFiles) {
    // "\SolverParameters\" is a folder below the start folder, not a root.
    return fs::path(StartPath) / platform::FromStoredPath(PathToProgramFiles).relative_path();
}

void ReadParametersFile(const fs::path& folder, TSettingsFile file, std::uint8_t TypeDrawTemperature,
                        std::uint8_t TypeDrawPressure, TDrawSettings& fields) {
    TDrawSettings read = fields;
    ReadSettingsFile(folder, file, read);
    // Set between the two reads: it overrides what the first file gave, and stands unless the
    // second read changes it.
    read.TypeSetSteps = 1;
    ReadSettingsFile(folder, TSettingsFile::AdditionalPole, read);
    // The live scales are taken only now, when both files have been read into the copy.
    TakeLiveScale(read, PerUnitDrawType(file), TypeDrawTemperature, TypeDrawPressure);
    TakeLiveOverlayScales(read, TypeDrawTemperature, TypeDrawPressure);
    fields = read;
}

void WriteParametersFile(const fs::path& folder, TSettingsFile file, std::uint8_t TypeDrawTemperature,
                         std::uint8_t TypeDrawPressure, TDrawSettings& fields) {
    TDrawSettings stored = fields;
    StoreLiveScale(stored, PerUnitDrawType(file), TypeDrawTemperature, TypeDrawPressure);
    StoreLiveOverlayScales(stored, TypeDrawTemperature, TypeDrawPressure);

    // The scales this dialog does not hold come from their own files.
    TDrawSettings scales = stored;
    // When pressure is being saved, for example, the temperature scales are read from their own
    // file and the pressure ones come from the dialog.
    if (file != TSettingsFile::ScalTemperature) {
        TDrawSettings t;
        ReadSettingsFile(folder, TSettingsFile::ScalTemperature, t);
        for (int u = Celciy; u <= Farengeit; ++u)
            scales.Scale[static_cast<std::size_t>(u)] = t.Scale[static_cast<std::size_t>(u)];
    }
    if (file != TSettingsFile::ScalPressure) {
        TDrawSettings p;
        ReadSettingsFile(folder, TSettingsFile::ScalPressure, p);
        for (int u = PA; u <= ATM; ++u)
            scales.Scale[static_cast<std::size_t>(u)] = p.Scale[static_cast<std::size_t>(u)];
    }

    // All three texts are built in memory before the first file is replaced.
    const struct {
        platform::TextWriter text;
        fs::path path;
    } files[] = {
        {SettingsFileWriter(TSettingsFile::DifferentScales, scales),
         folder / SettingsFileName(TSettingsFile::DifferentScales)},
        {SettingsFileWriter(file, stored), folder / SettingsFileName(file)},
        {SettingsFileWriter(TSettingsFile::AdditionalPole, stored),
         folder / SettingsFileName(TSettingsFile::AdditionalPole)},
    };
    // None is replaced while one of them would be refused.
    for (const auto& f : files) f.text.RequireFinite(f.path);
    for (const auto& f : files) f.text.SaveTo(f.path);
    fields = stored;
}

}  // namespace solver
