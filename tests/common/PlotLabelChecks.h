#pragma once
// Pixel checks that a plot's labels read whole: the picture's outline is
// not crossed by any label box (a label cut at the edge would cover it), and
// the value labels end before the plot frame (a last digit would otherwise
// run under the frame and be lost).
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/Color.h"

namespace plotchecks {

inline ::testing::AssertionResult LabelsClearOfEdgesAndFrame(const QImage& b, int leftBond, int upBond, int downBond,
                                                            platform::TColor outline, platform::TColor fon) {
    const auto at = [&](int x, int y) {
        const QRgb c = b.pixel(x, y);
        return platform::RGBToColor(qRed(c), qGreen(c), qBlue(c));
    };
    const int W = b.width(), H = b.height();
    for (int y = 0; y < H; ++y)
        for (const int x : {0, W - 1})
            if (at(x, y) != outline)
                return ::testing::AssertionFailure() << "outline crossed at (" << x << ", " << y << ")";
    for (int x = 1; x < W - 1; ++x)
        for (const int y : {0, H - 1})
            if (at(x, y) != outline)
                return ::testing::AssertionFailure() << "outline crossed at (" << x << ", " << y << ")";
    int labelInk = 0;
    for (int y = 1; y < H - 1; ++y) {
        for (int x = 1; x < leftBond - 2; ++x) labelInk += at(x, y) != fon;
        if (y < upBond || y >= H - downBond) continue;
        for (int x = leftBond - 2; x < leftBond; ++x)
            if (at(x, y) != fon)
                return ::testing::AssertionFailure() << "a value label touches the frame at (" << x << ", " << y << ")";
    }
    if (labelInk == 0) return ::testing::AssertionFailure() << "no value labels";
    return ::testing::AssertionSuccess();
}

}  // namespace plotchecks
