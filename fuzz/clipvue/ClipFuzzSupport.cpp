/*
 * Builds the known clip on disk, opens it in a player, and turns the player and its frame slots
 * into snapshots that can be compared. ClipFolder writes the clip on its first call, so a
 * KnownPlayer can be constructed at any time. A target calls Take before and after a refused open
 * or step and passes both snapshots to RequireSame. Separately, the Note functions mark bytes of
 * one shared counter array, each kind of fact in its own range.
 */
#include "fuzz/clipvue/ClipFuzzSupport.h"

#include <QtGlobal>
#include <algorithm>
#include <sstream>

#include "fuzz/support/FuzzSupport.h"

namespace clipfuzz {

namespace fs = std::filesystem;

namespace {
// Counters libFuzzer reads besides the coverage of the instrumented code.
__attribute__((section("__libfuzzer_extra_counters"))) std::uint8_t kindCounters[256];

// Little-endian 16-bit read; the caller must ensure that d[at + 1] exists.
unsigned Word(const std::uint8_t* d, std::size_t at) { return d[at] | static_cast<unsigned>(d[at + 1]) << 8; }
}  // namespace

void QuietQt() {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

void NoteBitmapKind(const std::uint8_t* d, std::size_t n) {
    // The length check covers every read below, the furthest being d[30]. Anything else shares
    // slot 0.
    if (n < 34 || d[0] != 'B' || d[1] != 'M') {
        kindCounters[0] = 1;
        return;
    }
    const unsigned header = Word(d, 14);
    const unsigned headerKind = header == 12    ? 1
                                : header == 40  ? 2
                                : header == 56  ? 3
                                : header == 108 ? 4
                                : header == 124 ? 5
                                                : 6;
    // The 12-byte header has 16-bit width and height, so its bit count lies at 24 instead of 28,
    // and it has no compression field.
    const unsigned bits = header == 12 ? Word(d, 24) : Word(d, 28);
    const unsigned bitsKind = bits == 1    ? 1
                              : bits == 4  ? 2
                              : bits == 8  ? 3
                              : bits == 16 ? 4
                              : bits == 24 ? 5
                              : bits == 32 ? 6
                                           : 7;
    const unsigned compression = header == 12 ? 0 : std::min<unsigned>(d[30], 7);
    // Slots 1 to 64: a 40-byte header with 24 bits gives 2 * 8 + 5 = 21, so slot 22. The next line
    // uses slots 65 to 128.
    kindCounters[1 + (headerKind * 8 + bitsKind) % 64] = 1;
    kindCounters[65 + (bitsKind * 8 + compression) % 64] = 1;
}

void NoteDecoded(const QImage& image) {
    kindCounters[129 + static_cast<unsigned>(image.format()) % 64] = 1;
    const int side = std::max(image.width(), image.height());
    // Slots 193 to 197 by the longer side: a 5 x 3 image marks 194, and a null image, with side 0,
    // marks 193.
    kindCounters[193 + (side <= 1 ? 0 : side <= 8 ? 1 : side <= 64 ? 2 : side <= 512 ? 3 : 4)] = 1;
}

fs::path ClipFolder() {
    // The static runs this once per process, so a target that overwrites a known frame must write
    // it back itself.
    static const fs::path folder = [] {
        const fs::path f = fuzzsupport::EnterWorkFolder() / "clips";
        fs::create_directories(f);
        for (int k = 1; k <= 3; ++k)
            WriteFrame(f / ("Known" + std::to_string(k) + ".bmp"), 4 + k, 3, qRgb(40 * k, 7, 9));
        fuzzsupport::WriteText(f / "Known.phf", "Clips\r\nKnown\r\n3\r\n");
        return f;
    }();
    return folder;
}

void WriteFrame(const fs::path& file, int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(QString::fromStdString(file.string()), "BMP")) fuzzsupport::Fail("cannot write " + file.string());
}

KnownPlayer::KnownPlayer() {
    player.OpenOneFilm(ClipFolder() / "Known.phf");
    player.NextFrame();
}

PlayerSnapshot Take(const KnownPlayer& p, bool withCounter) {
    const clipvue::TPlayerState& s = p.player.State();
    std::ostringstream o;
    // Without the counter both snapshots hold 0 here, so a moved counter is no difference.
    o << (withCounter ? s.CurrentPicture : 0) << ' ' << s.MaxNumberPictures << ' ' << s.ReversePlay << ' '
      << s.RepeatPlay << ' ' << s.NumberSecondKadrs << ' ' << s.RazrKadrs << ' ' << s.RazrPeriodKadrs << ' '
      << s.NumberFilms << ' ' << s.TypeFilmsMap << ' ' << s.TimerEnabled;
    for (const clipvue::TFilm& f : s.Films)
        o << " [" << f.Path.string() << '|' << f.FileName << '|' << f.NumberPictures << ']';
    PlayerSnapshot snapshot;
    snapshot.state = o.str();
    for (int k = 1; k <= clipvue::MaxFilms; ++k)
        snapshot.frameSlots[static_cast<std::size_t>(k - 1)] = p.frames.Slot(k);
    return snapshot;
}

void RequireSame(const PlayerSnapshot& before, const PlayerSnapshot& after, const std::string& what) {
    if (before.state != after.state)
        fuzzsupport::Fail(what + " changed the player: " + before.state + " -> " + after.state);
    if (before.frameSlots != after.frameSlots) fuzzsupport::Fail(what + " changed a frame slot");
}

}  // namespace clipfuzz
