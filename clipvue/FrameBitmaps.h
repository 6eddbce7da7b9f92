#pragma once
#include <QImage>
#include <array>

#include "clipvue/Player.h"
#include "platform/Color.h"

namespace clipvue {

// Colour of the panel under the clips and of the gaps between them.
constexpr platform::TColor PanelColor = platform::clGray;

// The six frame bitmaps, read from disk on every load (frames are not cached).
class TFrameBitmaps final : public TFrameSlots {
public:
    void Load(const std::vector<TFrameLoad>& frames) override;

    const QImage& Slot(int k) const { return slots_[k - 1]; }
    std::array<TFrameSize, MaxFilms> Sizes() const;

private:
    std::array<QImage, MaxFilms> slots_;
};

// Reads a bitmap file. Raises IOError when it cannot be read or is not a
// bitmap (or one too damaged or too large to decode).
QImage ReadBitmap(const std::filesystem::path& file);

// Fills the picture with the panel's grey.
void PictureClean(QImage& canvas);
// Draws the frames of clips 1..numberFilms at their own size by the layout,
// in clip order; what falls outside the picture is cut off.
void DrawFilms(QImage& canvas, const TFrameBitmaps& frames, int numberFilms, int typeFilmsMap);

}  // namespace clipvue
