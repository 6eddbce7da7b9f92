// Clip headers (.phf), opened as the only clip and as an additional clip of
// a player that shows a known clip. A header that cannot be read, or whose
// first frame cannot, leaves the player and its frames as they were; a
// header that opens has its frames in its own folder and nowhere else.
#include <cstddef>
#include <cstdint>

#include "fuzz/clipvue/ClipFuzzSupport.h"
#include "fuzz/support/FuzzSupport.h"

using namespace clipfuzz;

namespace {
void RequireFramesBeside(const clipvue::TFilm& film) {
    for (const int k : {1, film.NumberPictures}) {
        const std::filesystem::path frame = film.FramePath(k).lexically_normal();
        fuzzsupport::Require(frame.parent_path() == ClipFolder().lexically_normal(),
                             "a clip header names a frame outside its folder: " + frame.string());
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    QuietQt();
    ClipFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path header = ClipFolder() / "input.phf";
    fuzzsupport::WriteText(header, std::string_view(reinterpret_cast<const char*>(data), size));
    {
        KnownPlayer p;
        const PlayerSnapshot before = Take(p);
        if (fuzzsupport::Refused([&] { p.player.OpenOneFilm(header); }))
            RequireSame(before, Take(p), "a refused clip opened alone");
        else
            RequireFramesBeside(p.player.State().Films[0]);
    }
    {
        KnownPlayer p;
        const PlayerSnapshot before = Take(p);
        bool added = false;
        if (fuzzsupport::Refused([&] { added = p.player.OpenAdditionalFilm(header); }))
            RequireSame(before, Take(p), "a refused additional clip");
        else
            fuzzsupport::Require(added && p.player.State().NumberFilms == 2, "an additional clip was not added");
    }
    return 0;
}
