// Body files of the many-body programs, read as each program reads them
// into a system that holds known bodies: the 3-D file (.pl3d), the plane
// file imported by the 3-D program and read by the plane program (.pld),
// and the electrostatic program's file. A refused file leaves the system as
// it was; a system that loads is finite, and must, saved, load again into
// the same system.
#include <cstddef>
#include <cstdint>

#include "fuzz/gravitation/model/KnownSystems.h"
#include "fuzz/support/FuzzSupport.h"
#include "gravitation/model/BodyFile.h"
#include "gravitation/model/ChargeFile.h"

using namespace gravitation;
using gravitationfuzz::KnownSystem;
namespace fs = std::filesystem;

namespace {
std::string Text(const TSystem3D& s) { return BodyFileText(s); }
std::string Text(const TPlaneSystem& s) { return PlaneBodyFileText(s); }
std::string Text(const TChargeSystem& s) { return ChargeFileText(s); }

// The known system and its text, built once: each input loads into a copy.
template <class System>
const System& Known() {
    static const System known = KnownSystem<System>();
    return known;
}
template <class System>
const std::string& KnownText() {
    static const std::string text = Text(Known<System>());
    return text;
}

// Loads the input by `load` into a known system; checks what a refusal
// leaves and what a save of a loaded system reads back as.
template <class System, class LoadFn>
void Check(const fs::path& input, LoadFn load, const std::string& what) {
    System s = Known<System>();
    const std::string& before = KnownText<System>();
    if (fuzzsupport::Refused([&] { load(s, input); })) {
        fuzzsupport::Require(Text(s) == before, "a refused " + what + " changed the system");
        return;
    }
    fuzzsupport::Require(gravitationfuzz::Finite(s), "a loaded " + what + " holds a number that is not finite");
    const fs::path saved = fuzzsupport::EnterWorkFolder() / "resaved";
    Save(s, saved);
    System again = Known<System>();
    if (fuzzsupport::Refused([&] { Load(again, saved); }))
        fuzzsupport::Fail("a loaded " + what + ", saved again, is refused");
    fuzzsupport::Require(Text(again) == Text(s), "a loaded " + what + " saved and loaded again differs");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    KnownText<TSystem3D>();
    KnownText<TPlaneSystem>();
    KnownText<TChargeSystem>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path input = fuzzsupport::WriteInput("input.pl3d", data, size);
    Check<TSystem3D>(
        input, [](TSystem3D& s, const fs::path& f) { Load(s, f); }, "3-D body file");
    Check<TSystem3D>(
        input, [](TSystem3D& s, const fs::path& f) { Load2D(s, f); }, "plane file imported in 3-D");
    Check<TPlaneSystem>(
        input, [](TPlaneSystem& s, const fs::path& f) { Load(s, f); }, "plane body file");
    Check<TChargeSystem>(
        input, [](TChargeSystem& s, const fs::path& f) { Load(s, f); }, "charge file");
    return 0;
}
