#pragma once
// The picture of the field: the curve over the length with value and length
// labels, a frame, a dashed grid and the probe markers; and the history
// colour map, one 2 × 2 cell per node and saved moment.
#include <QImage>

#include "fields1d/model/FieldModel.h"
#include "platform/Color.h"

namespace fields1d {

struct TPictureGeometry {
    int LeftBond = 0;
    int UpBond = 5;
    int RightBond = 5;
    int DownBond = 20;
    int Xmax = 0;
    int Ymax = 0;
    int NumberLinesAxisX = 4;
    int NumberLinesAxisY = 4;
    int KolvoZnakovY = 0;
    int LineTol = 2;
    Extended MinValueX = 0;
    Extended MaxValueX = 1;
};

// Margins and plot size for a picture w × h of the model's scale.
void SetMargins(TPictureGeometry& g, const TFieldModel& m, int w, int h);

// Draws into `b` (its size is the picture's). Widens a collapsed scale of
// the model for good, as the picture needs a range.
void DrawFieldPicture(QImage& b, TFieldModel& m, TPictureGeometry& g, platform::TColor curve);

// The colour map of the history store on the model's scale.
void DrawColorHistory(QImage& b, const TFieldModel& m, int typePalitra = 63);
// Said in a history window while it holds no moment.
inline constexpr const char* kEmptyHistory = "История пока пуста: запустите расчет";

// Value label text: fixed form, at least two characters.
std::string FixedLabel(Extended v, int decimals);

// The blue string, the red rod.
inline constexpr platform::TColor StringCurveColor = 0xFF0000;
inline constexpr platform::TColor RodCurveColor = 0x0000FF;

}  // namespace fields1d
