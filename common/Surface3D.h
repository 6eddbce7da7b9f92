#pragma once
// The core of the 3-D surface window: a value grid `ScalarPole` (rows
// 1 .. NumX of cells 1 .. NumY), its value scale, the line spacing and
// offsets the window's tools change, and the wireframe built from it
// (integer 3-D points and point-index pairs). The build step is virtual so
// that a program lays its surface out its own way.
#include <vector>

#include "common/Dvig3D.h"
#include "platform/Extended.h"

namespace common {

class TSurfaceCore {
public:
    virtual ~TSurfaceCore() = default;

    std::vector<std::vector<Extended>> ScalarPole;  // [1 .. NumX][1 .. NumY]
    int NumX = 0, NumY = 0;
    Extended MaxValue = 0, MinValue = 0;
    bool Repeated = false;
    bool SetPhaseFreq = false;
    int Freq_X = 1, Freq_Y = 1;
    int PhaseX = 0, PhaseY = 0;
    int Draw_X = 0, Draw_Y = 0;

    std::vector<TPoint3D> Points;  // 1-based
    std::vector<TLine> Lines;      // 1-based
    int NumberPoints = 0, NumberLines = 0;
    int Ymax = 200;  // figure units the value range spans
    Extended CenterCoordinate_X = 0, CenterCoordinate_Y = 0, CenterCoordinate_Z = 0;

    void SetNumberFigurPoints(int value);
    void SetNumberFigurLines(int value);
    void UpdateMinMax(Extended v) {
        if (v < MinValue) MinValue = v;
        if (v > MaxValue) MaxValue = v;
    }
    // The wireframe from `ScalarPole`.
    virtual void BuildSurfaceGrid() = 0;
    void CenterSurface();
};

}  // namespace common
