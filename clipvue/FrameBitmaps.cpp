#include "clipvue/FrameBitmaps.h"

#include <QPainter>
#include <climits>

#include "platform/Check.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/qt/QtPlatform.h"

namespace clipvue {

QImage ReadBitmap(const std::filesystem::path& file) {
    const std::string bytes = platform::ReadFileBytes(file);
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
        if (!frame.isNull()) painter.drawImage(places[j].X, places[j].Y, frame);
    }
}

}  // namespace clipvue
