#pragma once
// The figure of a rotatable 3-D view and its arithmetic, without any window:
// integer points, edges and four-cornered faces, three additional sets
// (1 axes, 2 bounding box, 3 figure-bound extras such as vectors), the two
// rotation angles and their matrix, the projection onto bitmap pixels and
// the depth order of the faces. Everything is 1-based; entry 0 exists.
#include <array>
#include <string>
#include <vector>

#include "common/Constant.h"
#include "platform/Color.h"
#include "platform/Extended.h"

namespace common {

struct TLine {
    int First = 0;
    int Second = 0;
    unsigned char direct = 0;
};

struct TRectangle3D {
    int p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    int line1 = 0, line2 = 0, line3 = 0, line4 = 0;
    platform::TColor color = 0;
    bool rectfon = false;  // outline only
};

struct TPictureString {
    int NumberPoint = 0;
    std::string Slovo;
};

struct TPolygonCoordinate {
    int Coord = 0;
    int Number = 0;
};

struct TAllPolygonCoordinate {
    int Coord = 0;
    int Number = 0;
    int NumberMassive = 0;  // 0 the figure, 1..3 a set
};

using TMatrix3 = std::array<std::array<Extended, 3>, 3>;
using TMatrix2 = std::array<std::array<Extended, 2>, 2>;

// A projected point; `Visible` is false for a point at or behind the
// observer, which the pictures leave out with what touches it.
struct TScreenPoint {
    int X = 0;
    int Y = 0;
    bool Visible = true;
};

// The two barbs of an arrow head at (x2, y2).
struct TArrowHead {
    bool Drawn = false;
    int X1 = 0, Y1 = 0;  // end of the +20 degree barb
    int X2 = 0, Y2 = 0;  // end of the -20 degree barb
};

class TDvigFigure {
public:
    static constexpr int NumberSets = 3;
    // Zoom limits: the wheel's floor and a ceiling that keeps every
    // projected coordinate far inside int.
    static constexpr Extended MinZoom = 0.2;
    // Fitting a large figure to its window may go below the wheel's floor.
    static constexpr Extended FitMinZoom = 1e-3;
    static constexpr Extended MaxZoom = 100;
    // Projected coordinates are held inside this bound.
    static constexpr Extended ScreenBound = 1 << 24;

    TDvigFigure();
    virtual ~TDvigFigure() = default;

    // The main figure.
    std::vector<TPoint3D> Points, Points2;
    std::vector<TLine> Lines;
    std::vector<TRectangle3D> Rectangles;
    std::vector<TPolygonCoordinate> PolygonCoordinates;
    std::vector<TAllPolygonCoordinate> AllPolygonCoordinates;
    int NumAllRects = 0;
    int CenterCoordinate_X = 0, CenterCoordinate_Y = 0, CenterCoordinate_Z = 0;

    // The additional sets, indexed 1..3.
    template <class T>
    using PerSet = std::array<T, NumberSets + 1>;
    PerSet<std::vector<TPoint3D>> AdditionalPoints, AdditionalPoints2;
    PerSet<std::vector<TLine>> AdditionalLines;
    PerSet<std::vector<TRectangle3D>> AdditionalRectangles;
    PerSet<std::vector<TPictureString>> AdditionalStrings;
    PerSet<int> NumberAddPoints{}, NumberAddLines{}, NumberAddRectangles{}, NumberAddStrings{};
    PerSet<platform::TColor> ColorsAddPoints{}, ColorsAddLines{}, ColorsAddRectangles{};
    PerSet<bool> UseAddPoints{}, UseAddLines{}, UseAddRectangles{}, UseAddStrings{};

    // View state.
    TMatrix3 PovorotY{}, PovorotZ{}, PovorotMatrix{};
    TMatrix2 Povmatr{}, Povmatr2{};
    Extended Ugoly = 0, Ugolz = 0;
    Extended PovorotCoeffitient = 1.0 / 70;
    int ViewCoefficient = 3000;
    bool Perspective = true;
    Extended Zoom = 0.5;
    int ox = 200, oy = 200;
    bool ReversePovorotUgolz = false;

    // Counts, written only through these.
    int NumberFigurPoints() const { return NumberPoints; }
    int NumberFigurLines() const { return NumberLines; }
    int NumberFigurRectangles() const { return NumberRectangles; }
    void SetNumberFigurPoints(int n);
    void SetNumberFigurLines(int n);
    void SetNumberFigurRectangles(int n);
    // Cuts the figure to its first entries, keeping them (after a builder
    // sized the arrays to a bound and filled fewer).
    void TrimFigure(int points, int lines, int rectangles);

    // Sizes set k's arrays to the counts + 1, entries zeroed.
    void SizeSet(int k, int points, int lines, int rectangles, int strings);

    void Centeration();
    void CreateAxises();
    void CreateBoundLines();
    void CreateBoundRectangles();

    // The rotation matrix from the angles and the rotated points of the
    // figure and of the shown sets.
    void Povorotyz();
    TScreenPoint ProjectPoint(const TPoint3D& p) const;
    // The arrow head of a set-3 edge between two projected points.
    TArrowHead ArrowHead(int x1, int y1, int x2, int y2) const;
    // The faces in drawing order: depth sums ascending, equal sums by
    // index, the figure before sets 1 to 3. Fills `PolygonCoordinates`
    // (only the figure) or `AllPolygonCoordinates` (merged with the sets);
    // returns true when merged.
    bool SortFaces();
    // Some set shows faces.
    bool FacesMerged() const;

    // The observer distance kept beyond the figure: the farthest rotated
    // depth any point of the figure or of set 3 can reach, plus a margin.
    int FigureRadius() const;

private:
    int NumberPoints = 0, NumberLines = 0, NumberRectangles = 0;
    void RotateInto(const std::vector<TPoint3D>& from, int count, std::vector<TPoint3D>& to) const;
};

// A 3x3 rotation of the view's angles: PovorotY x PovorotZ.
TMatrix3 RotationMatrix(Extended ugoly, Extended ugolz);

}  // namespace common
