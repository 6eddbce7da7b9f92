/*
 * Builds the plane program's captions and completed file names, and puts ready or generated bodies
 * into a system by handing the work to the shared gravitation code.
 */
#include "gravitation-plane/model/PlaneModel.h"

#include <algorithm>
#include <cctype>

namespace plane {

std::string MainCaption(bool english) {
    return english ? "Program for gravity simulation" : "Quorvane  Гравитационный симулятор";
}

std::string SystemCaption(const std::filesystem::path& fileName, bool english) {
    return MainCaption(english) + " - " + fileName.string();
}

std::filesystem::path WithExtension(const std::filesystem::path& chosen, std::string_view extension) {
    const std::string name = chosen.string();
    const auto lower = [](std::string_view s) {
        std::string out(s);
        // std::tolower needs a non-negative value, so the bytes of non-ASCII names go through
        // unsigned char.
        std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
        return out;
    };
    // The length test keeps the subtraction from wrapping: "a" with ".pld" skips substr and
    // becomes "a.pld", while "A.PLD" is returned as chosen.
    if (name.size() >= extension.size() &&
        lower(std::string_view(name).substr(name.size() - extension.size())) == lower(extension))
        return chosen;
    return std::filesystem::path(name + std::string(extension));
}

const std::vector<TPlanePreset>& PlanePresets() {
    // Built on the first call; later calls return the same table.
    static const std::vector<TPlanePreset> presets = gravitation::GravityPresets<gravitation::TGravityPlane>();
    return presets;
}

bool ApplyPlanePreset(TPlaneSystem& system, std::string_view name) {
    const TPlanePreset* p = gravitation::FindPreset(PlanePresets(), name);
    // An unknown name leaves the system untouched.
    if (!p) return false;
    gravitation::ApplyPreset(system, *p);
    return true;
}

gravitation::TGenerationResult GeneratePlanetMassive(TPlaneSystem& system, const gravitation::TGenerationParameters& p,
                                                     gravitation::TRandomSource& random) {
    // The plane variant always generates in XY.
    return gravitation::GeneratePlanetMassive(system, p, 1, random);
}

}  // namespace plane
