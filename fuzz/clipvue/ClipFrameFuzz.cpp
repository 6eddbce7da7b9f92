// Clip frames (.bmp): the input is the first frame of a clip opened beside
// a known clip, and the frame the known clip shows next. A frame that cannot
// be read leaves the player and every frame slot as they were.
#include <cstddef>
#include <cstdint>

#include "fuzz/clipvue/ClipFuzzSupport.h"
#include "fuzz/support/FuzzSupport.h"

using namespace clipfuzz;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    QuietQt();
    fuzzsupport::WriteText(ClipFolder() / "Input.phf", "Clips\r\nInput\r\n1\r\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    NoteBitmapKind(data, size);
    fuzzsupport::WriteText(ClipFolder() / "Input1.bmp", bytes);
    {
        KnownPlayer p;
        const PlayerSnapshot before = Take(p);
        if (fuzzsupport::Refused([&] { p.player.OpenAdditionalFilm(ClipFolder() / "Input.phf"); }))
            RequireSame(before, Take(p), "a refused frame of an additional clip");
        else
            NoteDecoded(p.frames.Slot(2));
    }
    {
        // The known clip's third frame replaced by the input, then played.
        KnownPlayer p;
        fuzzsupport::WriteText(ClipFolder() / "Known3.bmp", bytes);
        const PlayerSnapshot before = Take(p, false);
        if (fuzzsupport::Refused([&] { p.player.NextFrame(); })) RequireSame(before, Take(p, false), "a refused frame");
        WriteFrame(ClipFolder() / "Known3.bmp", 7, 3, qRgb(120, 7, 9));
    }
    return 0;
}
