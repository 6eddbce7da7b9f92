#pragma once
// The body file of the 3-D program (".pl3d") and the plane program's file
// (".pld"), which the 3-D program also imports. A load reads into new tables and
// replaces the system only when the whole file was read; a damaged file is
// refused with the platform's input error naming the file and the line.
#include <filesystem>
#include <string>

#include "gravitation/model/BodySystem.h"

namespace gravitation {

using TSystem3D = TBodySystem<TGravity3D>;

// The current layout: "Version", 1, S, N, S blocks of 7 lines, N blocks of 13.
std::string BodyFileText(const TSystem3D& system);
void Save(const TSystem3D& system, const std::filesystem::path& FileName);

// Both layouts (the old one without the "Version" lines and colours).
TBodyTables<TGravity3D> ReadBodyFile(const TSystem3D& system, const std::string& text, const std::string& name);
void Load(TSystem3D& system, const std::filesystem::path& FileName);
// The plane file, both layouts, put in the plane z = 0 with vz = 0.
TBodyTables<TGravity3D> ReadPlaneBodyFile(const TSystem3D& system, const std::string& text, const std::string& name);
void Load2D(TSystem3D& system, const std::filesystem::path& FileName);

// The plane program's own system: the plane file, written in the current
// layout ("Version", 1, S, N, S blocks of 6 lines, N blocks of 11).
using TPlaneSystem = TBodySystem<TGravityPlane>;
std::string PlaneBodyFileText(const TPlaneSystem& system);
void Save(const TPlaneSystem& system, const std::filesystem::path& FileName);
TBodyTables<TGravityPlane> ReadPlaneBodyFile(const TPlaneSystem& system, const std::string& text,
                                             const std::string& name);
void Load(TPlaneSystem& system, const std::filesystem::path& FileName);

}  // namespace gravitation
