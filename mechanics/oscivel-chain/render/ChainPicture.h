#pragma once
// The chain of masses drawn into bitmaps: the chain on its axis between the
// walls, and three diagrams (displacement, velocity, force) under it with
// one bar, point or marker per element at the element's rest position.
// Each bitmap keeps one canvas whose pen outlives a drawing, as the
// diagrams' line width carries from one frame to the next.
#include <QImage>
#include <array>
#include <string>

#include "mechanics/oscivel-chain/model/ChainModel.h"
#include "platform/Color.h"
#include "platform/qt/Canvas.h"

namespace chain {

enum TDiagramKind { SmeshGist = 0, VelGist = 1, ForceGist = 2 };

// Styles of a diagram.
inline constexpr int DiagramBars = 1, DiagramLine = 2, DiagramMarkers = 3;

struct TDiagramLook {
    const char* Title;
    platform::TColor Positive, Negative, Line2, Line3;
    bool ZeroLineWidth1;  // the zero line is set one pixel wide
};
const TDiagramLook& DiagramLook(TDiagramKind kind);

struct TDiagram {
    bool Draw = true;
    int TypeDraw = DiagramBars;
    Extended Max = 0.02;  // the value drawn at full half-height
    int MaxHeight = 0;    // half the bitmap's height, set while drawing
    QImage Bitmap;
    platform::TCanvas Canvas;
};

class TChainPicture {
public:
    TChainPicture();

    int UpHeight = 70;
    QImage Chain;
    platform::TCanvas ChainCanvas;
    std::array<TDiagram, 3> Diagrams;

    // The bitmaps take these sizes (kept when they already have them).
    void SetChainSize(int w, int h);
    void SetDiagramSize(TDiagramKind kind, int w, int h);

    void DrawChain(const TChainModel& m);
    void DrawDiagram(TDiagramKind kind, const TChainModel& m);
    // The scale becomes the largest magnitude of the diagram's values; all
    // zero keeps the scale (a zero scale would draw nothing sensible).
    void Fit(TDiagramKind kind, const TChainModel& m);
    void Taller(TDiagramKind kind) { Diagrams[kind].Max *= 0.9; }
    void Lower(TDiagramKind kind) { Diagrams[kind].Max *= 1.1; }

    // Where element i is drawn: its rest position plus its displacement.
    static int ElementX(const TChainModel& m, int i);
    // Colour of element i by its state.
    static platform::TColor ElementColor(const TChainModel& m, int i);

private:
    static const Extended& Value(const TChainModel& m, TDiagramKind kind, int i);
};

}  // namespace chain
