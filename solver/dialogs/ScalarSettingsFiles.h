#pragma once
// The scalar display dialog's side of the settings files: which files it
// reads when it is filled and writes when it is confirmed, and how the
// per-unit scales of temperature and pressure map onto the current unit.
// The lines themselves are the renderer's codec (GraphSettings). No Qt.
#include <cstdint>
#include <filesystem>
#include <string>

#include "solver/control/DisplaySettings.h"
#include "solver/render/GraphSettings.h"

namespace solver {

// The settings folder StartPath + PathToProgramFiles ("\SolverParameters\",
// "\EditorParameters\"), the stored folder read as a path of this machine.
std::filesystem::path DisplaySettingsFolder(const std::string& StartPath, const std::string& PathToProgramFiles);

// Reads the quantity file `file` and AdditionalPole.txt into `fields`; the
// step mode becomes 1; temperature and pressure take the scale of the
// current unit, and every quantity the overlay step and range of the
// current units. A missing or damaged file raises platform::IOError or
// platform::InputError (naming file and line) and leaves `fields` whole.
void ReadParametersFile(const std::filesystem::path& folder, TSettingsFile file, std::uint8_t TypeDrawTemperature,
                        std::uint8_t TypeDrawPressure, TDrawSettings& fields);

// Writes DifferentScales.txt, `file` and AdditionalPole.txt from `fields`,
// after storing the live scale in its own quantity's unit slot (temperature
// or pressure file only) and the live overlay steps and ranges in the slots
// of the current units. The scale slots of the other quantity go to
// DifferentScales.txt as its file holds them now. The texts are all made
// before the first file is written: a settings file that cannot be read, or
// a value that is not finite in any of the three, writes nothing; one that
// cannot be written raises platform::IOError.
void WriteParametersFile(const std::filesystem::path& folder, TSettingsFile file, std::uint8_t TypeDrawTemperature,
                         std::uint8_t TypeDrawPressure, TDrawSettings& fields);

}  // namespace solver
