#pragma once
// The plane program's model: the shared body system under the plane
// variant (x and y only, at most ten stationary bodies), its ".pld" system
// file and ".dpc" recording, the ready systems, and the names and captions
// its file commands use.
#include <filesystem>
#include <string>
#include <string_view>

#include "gravitation/model/BodyFile.h"
#include "gravitation/model/Generation.h"
#include "gravitation/model/Presets.h"
#include "gravitation/model/Recording.h"

namespace plane {

using gravitation::TPlaneRecording;
using gravitation::TPlaneSystem;
using TPlanePreset = gravitation::TPreset<gravitation::TGravityPlane>;

inline constexpr const char* kSystemFilter = "Фйлы *.pld|*.pld";
inline constexpr const char* kRecordFilter = "Файлы записи планет*.dpc|*.dpc";
inline constexpr const char* kSystemExtension = ".pld";
inline constexpr const char* kRecordExtension = ".dpc";

// The main window's caption, and with a system file open or saved.
std::string MainCaption(bool english);
std::string SystemCaption(const std::filesystem::path& fileName, bool english);

// The chosen name with the extension appended only when it does not
// already end in it (in any letter case): "a.pld" stays "a.pld".
std::filesystem::path WithExtension(const std::filesystem::path& chosen, std::string_view extension);

// The nine ready systems of the start panel, in its order.
const std::vector<TPlanePreset>& PlanePresets();
// Replaces the system by the ready system of that routine name
// ("SetOrbit_Krug" ...); false when there is none.
bool ApplyPlanePreset(TPlaneSystem& system, std::string_view name);

// Appends the generation dialog's bodies in the plane; the random fractions
// come from `random` (the program seeds it from the clock).
gravitation::TGenerationResult GeneratePlanetMassive(TPlaneSystem& system, const gravitation::TGenerationParameters& p,
                                                     gravitation::TRandomSource& random);

}  // namespace plane
