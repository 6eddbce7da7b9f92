#pragma once
#include <filesystem>
#include <string>

namespace clipvue {

// One opened clip: a header file (".phf") and its numbered bitmap frames.
struct TFilm {
    // Folder of the frames: the header's own folder.
    std::filesystem::path Path;
    // File stem of the frames.
    std::string FileName;
    // Number of frames, numbered 1..NumberPictures.
    int NumberPictures = 0;

    // Frame k is the stem followed by k in decimal and ".bmp".
    std::filesystem::path FramePath(int k) const;
};

// A count above this is taken for a damaged header: the playback counter
// steps past the last frame and must not overflow.
constexpr int MaxFramesInClip = 1'000'000'000;

// Reads a clip header: line 1 the folder as the writer named it (not used,
// the frames are looked for beside the header), line 2 the stem (folders in
// it are dropped: frames are read only from the header's folder), line 3
// the frame count; each line is decoded on its own, as UTF-8 or else as
// Windows-1251. Raises IOError when the file cannot be read and InputError
// when it ends before line 3 or the count is not a number from 0 to
// MaxFramesInClip.
TFilm ReadClipHeader(const std::filesystem::path& header);

}  // namespace clipvue
