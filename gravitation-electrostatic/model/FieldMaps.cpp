/*
 * Turns the charges into flat arrays and answers questions about their field. Gather fills the
 * arrays, View hands them to the kernel, and the point functions run the scalar kernel on a column
 * of one point. The rest serves the maps: the cell grid says where to sample and where to paint,
 * ScalePosition and ValueColor turn a sampled value into a colour, and the settings hold the arrow
 * rotations.
 */
#include "gravitation-electrostatic/model/FieldMaps.h"

#include <cmath>

#include "common/Functions.h"
#include "platform/Numbers.h"

namespace electrostatic {

void TChargeArrays::Gather(const TChargeSystem& s) {
    n_ = 0;
    for (int i = 1; i <= s.NumberStatPoints; ++i)
        Add(s.StatPoints[i].x, s.StatPoints[i].y, s.StatPointsR[i], s.StatPointsKulon[i], s.Grv);
    for (int i = 1; i <= s.NumberMovePoints; ++i)
        Add(s.MovePoints[i].x, s.MovePoints[i].y, s.MovePointsR[i], s.MovePointsKulon[i], s.Grv);
}

void TChargeArrays::Add(Extended x, Extended y, Extended r, Extended q, Extended Grv) {
    // The four arrays grow together, so the size of x_ speaks for all of them: 0, 16, 48, 112 and
    // so on. Growth moves the storage, so a View taken before an Add may point to freed memory.
    if (static_cast<std::size_t>(n_) == x_.size()) {
        const std::size_t size = x_.size() * 2 + 16;
        x_.resize(size);
        y_.resize(size);
        r_.resize(size);
        a_.resize(size);
    }
    x_[n_] = x;
    y_[n_] = y;
    r_[n_] = r;
    // The product is formed once per charge here rather than at every sample point.
    a_[n_] = Grv * q;
    ++n_;
}

Extended CalculateIntensityInPoint(const TChargeArrays& charges, Extended px, Extended py) {
    const auto [Ex, Ey] = IntensityVectorInPoint(charges, px, py);
    return std::sqrt(Ex * Ex + Ey * Ey);
}

Extended CalculatePotentialInPoint(const TChargeArrays& charges, Extended px, Extended py) {
    double phi = 0;
    // The potential is a single number in e1, so no second output is passed.
    kernel::ColumnScalar(charges.View(), kernel::Quantity::Potential, px, &py, 1, &phi, nullptr);
    return phi;
}

std::pair<Extended, Extended> IntensityVectorInPoint(const TChargeArrays& charges, Extended px, Extended py) {
    double Ex = 0, Ey = 0;
    kernel::ColumnScalar(charges.View(), kernel::Quantity::Field, px, &py, 1, &Ex, &Ey);
    return {Ex, Ey};
}

TCellGrid::TCellGrid(int W, int H, int zern) : Zern(zern < 1 ? 1 : zern) {
    // The extra cell covers what rounding drops at the edge: with W = 12 and Zern = 5, round(2.4)
    // = 2 cells end at pixel 10, and the third covers pixel 11.
    nx = static_cast<int>(platform::Round(static_cast<Extended>(W) / Zern)) + 1;
    ny = static_cast<int>(platform::Round(static_cast<Extended>(H) / Zern)) + 1;
}

Extended TCellGrid::SampleX(int i) const {
    // The middle of the cell, or the pixel itself at grain 1. With Zern = 4, cell 3 covers pixels
    // 9 to 12 and is sampled at 8 + 2 = 10.
    return Zern == 1 ? Extended(i) : (i - 1) * Zern + static_cast<Extended>(Zern) / 2;
}
Extended TCellGrid::SampleY(int j) const {
    return Zern == 1 ? Extended(j) : (j - 1) * Zern + static_cast<Extended>(Zern) / 2;
}
int TCellGrid::ArrowX(int i) const {
    return static_cast<int>(platform::Round((i - 1) * Zern + static_cast<Extended>(Zern) / 2));
}
int TCellGrid::ArrowY(int j) const {
    return static_cast<int>(platform::Round((j - 1) * Zern + static_cast<Extended>(Zern) / 2));
}

Extended ScalePosition(Extended v, Extended Min, Extended Max) {
    // Equal bounds leave no quotient: the low end of the palette.
    if (!(Max != Min)) return 1e-8;
    Extended g = (v - Min) / (Max - Min);
    if (g > 1) g = 0.99;
    if (g < 0) g = 1e-8;
    // NaN fails both comparisons above, so it needs its own test to reach the low end.
    if (std::isnan(g)) g = 1e-8;
    return g;
}

TColor ValueColor(Extended v, Extended Min, Extended Max, int P) {
    common::PaletteColor c;
    common::ValueToPaletteColor(P, c, ScalePosition(v, Min, Max));
    return platform::RGBToColor(c.r, c.g, c.b);
}

TFieldMapSettings::TFieldMapSettings() {
    // 20° in radians. Row and column 0 of both matrices stay zero.
    const Extended a = 0.3490658503988659;
    Povmatr[1][1] = std::cos(a);
    Povmatr[1][2] = std::sin(a);
    Povmatr[2][1] = -std::sin(a);
    Povmatr[2][2] = std::cos(a);
    // The same form with the angle negated, which makes this matrix the inverse of the first.
    Povmatr2[1][1] = std::cos(-a);
    Povmatr2[1][2] = std::sin(-a);
    Povmatr2[2][1] = -std::sin(-a);
    Povmatr2[2][2] = std::cos(-a);
}

TColor TFieldMapSettings::FixedVectorColor() const {
    switch (TypeVectorColor) {
        case 1:
            return platform::clBlack;
        case 2:
            return platform::RGBToColor(128, 128, 128);
        case 3:
            return platform::clWhite;
        default:
            return VectorColor;
    }
}

}  // namespace electrostatic
