/*
 * Derives the heat arrow defaults from the gas ones and stores them where no settings exist yet.
 * Both arrow sets are adjusted whichever file is asked for, and files already present are left as
 * they are.
 */
#include "solver-heat/render/HeatSettings.h"

namespace solver_heat {

namespace {
// The flux ranges: a few tens of kelvin per centimetre in a metal.
constexpr Extended kFlux = 100000;

void HeatArrowRanges(solver::TVectorSettings& v) {
    using namespace solver;
    v.VariableColor = Velosity;  // the heat-flux modulus, list entry 1
    v.Variable[Velosity] = {0, kFlux};
    for (int slot : {Plane_XY, Plane_XZ, Plane_YZ, Abs_X, Abs_Y, Abs_Z})
        v.Variable[static_cast<std::size_t>(slot)] = {0, kFlux};
    // A component along an axis has a sign, so its range is symmetric about zero; the lengths
    // above start at 0.
    for (int slot : {Axis_X, Axis_Y, Axis_Z}) v.Variable[static_cast<std::size_t>(slot)] = {-kFlux, kFlux};
}
}  // namespace

solver::TDrawSettings HeatDefaultDrawSettings(solver::TSettingsFile file) {
    solver::TDrawSettings s = solver::DefaultDrawSettings(file);
    HeatArrowRanges(s.Vector);
    HeatArrowRanges(s.AddVector);
    return s;
}

void WriteHeatDefaultSettings(const std::filesystem::path& folder) {
    // With an error_code these calls report failure without throwing; a failed exists() returns
    // false, so the write is then attempted.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (solver::TSettingsFile file :
         {solver::TSettingsFile::VectorParameters, solver::TSettingsFile::AddVectorParameters})
        if (!std::filesystem::exists(folder / solver::SettingsFileName(file), ec))
            solver::WriteSettingsFile(folder, file, HeatDefaultDrawSettings(file));
}

}  // namespace solver_heat
