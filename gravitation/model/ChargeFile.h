#pragma once
// The electrostatic program's system file (".pld" of its own layout, not the
// plane program's): N_s, N_m, then 6 lines per stationary body (x, y, mass,
// charge, radius, name) and 8 per moving body (x, y, vx, vy, mass, charge,
// radius, name). Loads as the 3-D body file does: into new tables, refused
// whole when damaged.
#include <filesystem>
#include <string>

#include "gravitation/model/BodySystem.h"

namespace gravitation {

using TChargeSystem = TBodySystem<TElectrostatic>;

std::string ChargeFileText(const TChargeSystem& system);
void Save(const TChargeSystem& system, const std::filesystem::path& FileName);
TBodyTables<TElectrostatic> ReadChargeFile(const TChargeSystem& system, const std::string& text,
                                           const std::string& name);
void Load(TChargeSystem& system, const std::filesystem::path& FileName);

}  // namespace gravitation
