/*
 * Reads clip frames from BMP files into numbered slots and paints those slots onto a canvas. Load
 * compares a file's length with what its own headers promise, lets Qt decode it, and changes the
 * slots only after the last file has been read. DrawFilms then passes the slot sizes to PlaceFilms
 * and paints a slot at each corner it gets back, so nothing shows until Load has run.
 */
#include "clipvue/FrameBitmaps.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

#include "platform/Check.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/qt/QtPlatform.h"

namespace clipvue {

namespace {
// The bytes a bitmap's headers announce (headers, palette, pixel rows), or 0
// for a kind they do not size (Qt judges those alone). The reader fills
// rows past the end of a cut file with whatever it finds.
std::uint64_t AnnouncedBitmapSize(std::string_view b) {
    const auto u16 = [b](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at]) |
                                          static_cast<unsigned char>(b[at + 1]) << 8);
    };
    const auto u32 = [&u16](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    // 18 bytes take in the info header's length field at 14. u16 and u32 check no bounds
    // themselves, so the size tests have to come before the reads.
    if (b.size() < 18 || b[0] != 'B' || b[1] != 'M') return 0;
    const std::uint64_t info = u32(14);
    if (info != 12 && info < 40) return 0;
    // A file cut inside its headers gets their full length, which is more than it holds, so
    // ReadBitmap refuses it as cut.
    if (b.size() < 14 + info) return 14 + info;
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0, imageSize = 0;
    if (info == 12) {
        width = u16(18);
        height = static_cast<std::int16_t>(u16(20));
        bits = u16(24);
    } else {
        width = static_cast<std::int32_t>(u32(18));
        height = static_cast<std::int32_t>(u32(22));
        bits = u16(28);
        compression = u32(30);
        imageSize = u32(34);
    }
    const std::uint64_t start = std::max<std::uint64_t>(u32(10), 14 + info);
    if (compression == 1 || compression == 2) return start + imageSize;  // run-length coded
    if (compression != 0 && compression != 3) return 0;
    if (width <= 0 || bits == 0 || bits > 32) return 0;
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
    // units, so 12 bytes.
    const std::uint64_t row = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
    // row is at least 4 here, so the division is defined. A total too big for 64 bits becomes the
    // maximum instead of wrapping to a small size that would pass.
    if (rows > (UINT64_MAX - start) / row) return UINT64_MAX;
    return start + row * rows;
}
}  // namespace

QImage ReadBitmap(const std::filesystem::path& file) {
    const std::string bytes = platform::ReadFileBytes(file);
    if (const std::uint64_t announced = AnnouncedBitmapSize(bytes); announced > bytes.size())
        throw platform::IOError("Кадр «" + file.string() + "» обрезан: в файле " + std::to_string(bytes.size()) +
                                " байт, а его заголовок обещает " + std::to_string(announced) + ". Запишите ролик заново.");
    QImage image;
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) ||
        !image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP"))
        throw platform::IOError("Файл «" + file.string() + "» не является рисунком BMP или повреждён");
    return image;
}

void TFrameBitmaps::Load(const std::vector<TFrameLoad>& frames) {
    // Everything is read before any slot changes.
    std::vector<QImage> read;
    read.reserve(frames.size());
    for (const TFrameLoad& f : frames) {
        QV_CHECK(f.Slot >= 1 && f.Slot <= MaxFilms);
        read.push_back(ReadBitmap(f.File));
    }
    // Swapping images cannot throw, so the slots change together; the old pictures end up in read
    // and are freed on return.
    for (std::size_t i = 0; i < frames.size(); ++i) slots_[static_cast<std::size_t>(frames[i].Slot - 1)].swap(read[i]);
}

std::array<TFrameSize, MaxFilms> TFrameBitmaps::Sizes() const {
    std::array<TFrameSize, MaxFilms> sizes{};
    for (std::size_t k = 0; k < sizes.size(); ++k) sizes[k] = {slots_[k].width(), slots_[k].height()};
    return sizes;
}

void PictureClean(QImage& canvas) { canvas.fill(platform::ToQColor(PanelColor)); }

void DrawFilms(QImage& canvas, const TFrameBitmaps& frames, int numberFilms, int typeFilmsMap) {
    if (canvas.isNull()) return;
    const std::vector<TPlace> places = PlaceFilms(typeFilmsMap, numberFilms, frames.Sizes());
    QPainter painter(&canvas);
    for (std::size_t j = 0; j < places.size(); ++j) {
        const QImage& frame = frames.Slot(static_cast<int>(j) + 1);
        // A slot that was never loaded holds a null image.
        if (!frame.isNull()) painter.drawImage(places[j].X, places[j].Y, frame);
    }
}

}  // namespace clipvue
