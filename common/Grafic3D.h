#pragma once
// The surface of a 3-D surface graph without any window: a grid of samples
// (1..NumX by 1..NumY), its value scale and mesh steps, the wireframe built
// from them into a view's figure, and the arithmetic of the scale-end and
// mesh-density drags. A program fills the samples its own way.
#include <vector>

#include "common/Dvig3D.h"
#include "platform/Extended.h"

namespace common {

struct TSurfaceSample {
    Extended Value = 0;
    bool ExistCell = false;
};

class TGrafic3dCore {
public:
    virtual ~TGrafic3dCore() = default;
    static constexpr Extended StartMax = -99999999999.0;
    static constexpr Extended StartMin = 1e17;

    std::vector<std::vector<TSurfaceSample>> ScalarPole;  // [1..NumX][1..NumY]
    int NumX = 0, NumY = 0;
    bool Repeated = false;
    Extended MaxValue = 0, MinValue = 0;
    int Freq_X = 1, Freq_Y = 1;
    // Figure units from one sample to the next along x and y.
    int SampleStep = 10;
    // The steps were taken over from another window: the next build keeps them.
    bool SetPhaseFreq = false;

    // Before the samples are written: unless Repeated, the grid is sized
    // and the scale reset (the samples then widen it through UpdateMinMax).
    void BeginSampling(int numX, int numY);
    TSurfaceSample& Sample(int i, int j) {
        return ScalarPole[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }
    void UpdateMinMax(Extended v) {
        if (v < MinValue || !(v == v)) MinValue = v;
        if (v > MaxValue) MaxValue = v;
    }
    // After the samples: a flat scale becomes 0..300, the surface is built
    // into the figure, and the grid counts as sampled.
    void FinishSampling(TDvigFigure& figure, int Ymax);
    // The scale fitted to every sample.
    void StretchBounds(TDvigFigure& figure, int Ymax);
    void KeepFlatApart();

    // The first mesh step of a side of n samples: a twentieth, at least 1.
    static int FirstMeshStep(int n);
    // Polylines of one direction: the indices 1, 1 + step, ... up to n,
    // then one more at n.
    static int MeshLines(int n, int step);
    // Height of a value: MaxValue at 0, MinValue at -Ymax.
    int Height(Extended v, int Ymax) const;
    // The wireframe from the samples; a program may lay it out its own way.
    virtual void BuildSurfaceGrid(TDvigFigure& figure, int Ymax);
    void CenterSurface(TDvigFigure& figure, int Ymax) const;

    // The drags of the two tools (button 1 left, 2 right).
    void BeginDrag(int button, int x, int y);
    void DragScaleEnds(int y);
    void DragMesh(int x, int y);

private:
    int Button_OnDown = 0, X_OnDown = 0, Y_OnDown = 0;
    Extended MaxValue_OnDown = 0, MinValue_OnDown = 0;
    int Freq_X_OnDown = 1, Freq_Y_OnDown = 1;
};

}  // namespace common
