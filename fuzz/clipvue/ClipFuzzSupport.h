#pragma once
// The clip player the clip fuzz targets open clips in: a known clip of
// three frames open, at its second frame, in the folder "clips" of the
// working folder. A clip or frame that cannot be read must leave the
// player and its frame bitmaps as they were.
#include <QImage>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "clipvue/FrameBitmaps.h"
#include "clipvue/Player.h"

namespace clipfuzz {

std::filesystem::path ClipFolder();

struct KnownPlayer {
    clipvue::TFrameBitmaps frames;
    clipvue::TClipPlayer player{frames};
    KnownPlayer();
};

struct PlayerSnapshot {
    std::string state;
    std::array<QImage, clipvue::MaxFilms> frameSlots;
    bool operator==(const PlayerSnapshot&) const = default;
};
// `withCounter`: the frame counter too (a frame that cannot be shown while
// stepping leaves the counter on it, so that play goes on past it).
PlayerSnapshot Take(const KnownPlayer& p, bool withCounter = true);
void RequireSame(const PlayerSnapshot& before, const PlayerSnapshot& after, const std::string& what);

// Qt's messages (a damaged bitmap makes its decoder talk) stay quiet.
void QuietQt();

// Qt's decoder is not instrumented: this tells libFuzzer which kind of
// bitmap an input is (header size, bits per pixel, compression) and what
// it decoded to, so that it keeps one input of each kind to mutate.
void NoteBitmapKind(const std::uint8_t* data, std::size_t size);
void NoteDecoded(const QImage& image);

// Writes a small bitmap frame.
void WriteFrame(const std::filesystem::path& file, int w, int h, QRgb colour);

}  // namespace clipfuzz
