// Picture composition: the bitmap, the choice of picture, the overlay, the
// copies to the paint boxes and the orientation sketch; the colour fill and
// the cell-type map.
#include <algorithm>
#include <cmath>

#include "common/StepParallel.h"
#include "solver/render/CellPainter.h"
#include "solver/render/GraphicModul.h"
#include "solver/render/ParallelLines.h"

namespace solver {

using platform::TColor;

namespace {
constexpr TColor kGrid = 0x646464;

// Cell-type colours of the map, by type code.
constexpr TColor kTypeColors[10] = {0xFFFFFF, 0xFF0000, 0x0000FF, 0xA0A0A0, 0x008000,
                                    0xFF00FF, 0x00FF64, 0x8B9302, 0xFDF04F, 0xC29E72};
}  // namespace

// ---------------------------------------------------------------- helpers

platform::TCanvas& TGraphSection::Screen() {
    FitPaintBox(PaintBox, view_.PaintBoxWidth(), view_.PaintBoxHeight());
    return screen_;
}

int TGraphSection::DrawnColumns() const {
    return std::min({NumX, TC.N1(), A.N1(), V.N1(), DrawScalPicture ? DrawScalPicture->N1() : NumX});
}

int TGraphSection::DrawnRows() const {
    return std::min({NumY, TC.N2(), A.N2(), V.N2(), DrawScalPicture ? DrawScalPicture->N2() : NumY});
}

void TGraphSection::PaintCell(int i, int j, TColor color) { PaintCell(Picture(), i, j, color); }

void TGraphSection::PaintCell(platform::TCanvas& cv, int i, int j, TColor color) const {
    cv.SetColors(color, color);
    const int c = Zoom();
    if (CellColumnShift() != 0)
        cv.SetPixel(i, NumY - j, color);
    else
        cv.FillRect((i - 1) * c, (NumY - j) * c, i * c, (NumY - j + 1) * c, color);
}

void TGraphSection::DrawGridLines(TColor color) { DrawCellGrid(Picture(), Zoom(), NumX, NumY, color); }

TColor TGraphSection::OverlayColor() const {
    return IsScalarDrawType(DrawType) ? ScalarOverlayColor(TypeOtrisovki) : platform::clBlack;
}

// ---------------------------------------------------------------- composition

void TGraphSection::DrawPicture(bool NewPicture) {
    const int c = Zoom();
    const bool saving = PictureSaving;
    PictureSaving = false;
    // A saved picture is always drawn anew, from a section extracted first,
    // so that its size follows the section it shows.
    if (saving) UpdateSection();
    const int width = saving ? (NumX - DrawX) * c : view_.PaintBoxWidth() + DrawX * c;
    const int height = saving ? (NumY - DrawY) * c : view_.PaintBoxHeight() + DrawY * c;
    const bool redraw = NewPicture || saving || width > OldWidth || height > OldHeight;
    OldWidth = width;
    OldHeight = height;
    const int w = std::max(0, width), h = std::max(0, height);
    if (redraw) {
        if (!saving) UpdateSection();
        b1 = w > 0 && h > 0 ? QImage(w, h, QImage::Format_RGB32) : QImage();
        b1.fill(Qt::black);
        legendStripTop_ = -1;
        // The saved picture starts at the scroll position, the screen's
        // bitmap at the section's origin. It follows the cells' own shift,
        // so it holds the first shown column to the last.
        if (saving)
            canvas1_.SetOrigin(DrawX * c + CellColumnShift(), DrawY * c);
        else
            canvas1_.SetOrigin(0, 0);
        const platform::TCanvas::Batch batch(canvas1_);
        switch (DrawType) {
            case 1:
                DrawVectors(platform::clBlack, true);
                break;
            case 2:
            case 3:
            case 4:
            case 6:
                DrawScalPicture = FieldOfSharedCode(DrawType);
                break;
            case 7:
                DrawScalPicture = &Pr;
                break;
            case 25:
                switch (TypeComponent) {
                    case 26:
                        DrawScalPicture = &Vector_U;
                        break;
                    case 27:
                        DrawScalPicture = &Vector_V;
                        break;
                    case 28:
                        DrawScalPicture = &Vector_W;
                        break;
                }
                break;
            case 5:
                DrawCellTypes();
                break;
        }
        if (IsScalarDrawType(DrawType)) DrawScalarPole();
        if (AdditionalPole) DrawAdditionalPole();
    } else if (b1.width() != w || b1.height() != h) {
        // The cached picture is only cut or extended to the new size.
        b1 = w > 0 && h > 0 ? b1.copy(0, 0, w, h) : QImage();
    }
    platform::TCanvas& screen = Screen();
    screen.Draw(canvas1_.OriginX() - DrawX * c, canvas1_.OriginY() - DrawY * c, b1);
    DrawAxisTriad();
    if (SmallPaintBox.isNull()) {
        SmallPaintBox = QImage(142, 142, QImage::Format_RGB32);
        SmallPaintBox.fill(Qt::white);
    }
    platform::TCanvas(&SmallPaintBox).Draw(0, 0, b2);
    CreateAllSections = false;
}

void TGraphSection::DrawScalarPole() {
    Picture().SetColors(PictureBackground(), PictureBackground());
    Picture().Clear(PictureBackground());
    AutoScaleFirstDrawing();
    if (TypeOtrisovki == 12) {
        DrawColorFill();
    } else if (TypeOtrisovki == 13) {
        if (std::fabs(Scale_Step) < 1e-13) {
            Scale_Step = (MaxValue - MinValue) / 50;
            Know(Scale_Step);
        }
        DrawIsolines(platform::clBlack, true, false, Scale_Step, 0);
    }
}

void TGraphSection::DrawAdditionalPole() {
    const TColor colour = OverlayColor();
    if (AdditionalVector && DrawType != 1) DrawAdditionalVectors(colour, false);
    for (int number = AddTemperature; number <= AddAxisZ; ++number) {
        if (!*Switch(number)) continue;
        const int code = OverlayCode(number);
        DrawScalPicture = FieldOfSharedCode(code);
        if (!DrawScalPicture) {
            ComputeAdditionalProjection(NumX, NumY, code);
            DrawScalPicture = &AddPr;
        }
        DrawIsolines(colour, false, true, *Step(number), code);
    }
    if (DrawScale) DrawAdditionalLegends();
}

void TGraphSection::DrawOrientationSketch() {
    if (!view_.Loaded() || view_.TypeDimmensionTask() != 2) return;
    const std::array<int, 3> n = RegionSize();
    const auto place = [&](int size, Extended span) { return PixelOf(span * SectionNum / size); };
    int shift = 0;
    bool plane = false;
    if (Section == 8 && n[0] > 0) {
        plane = true;
        shift = place(n[0], 71) - 1;
    } else if (Section == 9 && n[1] > 0) {
        plane = true;
        shift = place(n[1], 36) - 1;
    } else if (Section == 10 && n[2] > 0) {
        plane = true;
        shift = PixelOf(71.0 * SectionNum / n[2] - 2);
    }
    solver::DrawOrientationSketch(b2, Section, 130, 125, plane, shift);
}

// ---------------------------------------------------------------- colour fill

int TGraphSection::FillLevelCount() {
    const Extended range = MaxValue - MinValue;
    const std::int64_t n = RoundLevelCount(range / Scale_Step);
    if (n > kMaxScaleLevels) {
        Scale_Step = range / kMaxScaleLevels;
        Know(Scale_Step);
        return kMaxScaleLevels;
    }
    // Fewer than two levels, a step of zero over a range of zero, or a range
    // or step that is not a number: two levels.
    if (n < 2) {
        Scale_Step = range / 2;
        Know(Scale_Step);
        return 2;
    }
    return static_cast<int>(n);
}

TScaleLevels TGraphSection::FillScaleLevels() {
    if (std::fabs(MaxValue - MinValue) < 1e-13) SetMinMaxValueSection();
    if (std::fabs(Scale_Step) < 1e-13) {
        Scale_Step = (MaxValue - MinValue) / 50;
        Know(Scale_Step);
    }
    const int n = FillLevelCount();
    TScaleLevels levels = MakeScaleLevels(n, MinValue, Scale_Step, ScalePalette());
    std::vector<TColor>& colours = levels.colours;
    const std::size_t none = static_cast<std::size_t>(n) + 2, wall = static_cast<std::size_t>(n) + 3;
    switch (ColorNoneCell) {
        case 1:
            colours[none] = platform::clWhite;
            break;
        case 2:
            colours[none] = PictureBackground();
            break;
        case 3:
            colours[none] = platform::clGray;
            break;
    }
    switch (TypeDrawSolidWall) {
        case 1:
            colours[wall] = platform::clBlack;
            break;
        case 2:
            colours[wall] = 0xB4B4B4;
            break;
        case 3:
            colours[wall] = ColorSolidWall;
            break;
    }
    return levels;
}

void TGraphSection::DrawColorFill() {
    const TScaleLevels levels = FillScaleLevels();
    const int n = levels.n;
    const std::vector<TColor>& colours = levels.colours;
    const bool wallsByValue = DrawType == 2 && TypeDrawTemperatureWall == 2;
    const int nx = DrawnColumns(), ny = DrawnRows();
    // The colour index of a cell of type `type` and value v, the porous ones -1.
    const auto indexOf = [&](int type, Extended v) {
        switch (type) {
            case 0:
            case 4:
            case 6:
            case 7:
            case 8:
                if (v < MinValue) return 0;
                if (v > MaxValue) return n + 1;
                return levels.Index(v);
            case 3:
                return n + 2;
            case 5:
                return wallsByValue ? levels.Index(v) : n + 3;
            case 9:
                return -1;
            default:
                return n + 3;
        }
    };
    // The rows of the section arrays, the second index fastest.
    const auto valuesOf = [&](int i) { return DrawScalPicture ? &(*DrawScalPicture)(i, 0) : nullptr; };
    platform::TCanvas& cv = Picture();
    if (nx < 1 || ny < 1) return FinishColorFill(levels);
    // Each cell has its own pixels: the cells of a large picture are
    // painted on several threads, each range on a copy of the canvas that
    // finds the pixels opened here.
    const platform::TCanvas::Batch batch(cv);
    cv.OpenPixels();
    const std::size_t rows = static_cast<std::size_t>(ny), count = static_cast<std::size_t>(nx) * rows;
    platform::TColor lastColour = 0;
    common::step::ForEachRange(count, [&](std::size_t begin, std::size_t end) {
        // A porous cell takes the colour of the cell drawn before it; one
        // that comes first takes the wall colour.
        int idx = n + 3;
        for (std::size_t m = begin; m-- > 0;) {
            const int i = static_cast<int>(m / rows) + 1, j = static_cast<int>(m % rows) + 1;
            const Extended* values = valuesOf(i);
            if (const int k = indexOf(TC(i, j), values ? values[j] : 0); k >= 0) {
                idx = k;
                break;
            }
        }
        platform::TCanvas local = cv;
        TCellPainter painter(local, Zoom(), NumY, CellColumnShift() != 0);
        ForColumnsIn(begin, end, rows, [&](int i, int first, int last) {
            const Extended* values = valuesOf(i);
            const std::uint8_t* types = &TC(i, 0);
            for (int j = first; j <= last; ++j) {
                if (const int k = indexOf(types[j], values ? values[j] : 0); k >= 0) idx = k;
                painter.Paint(i, j, colours[static_cast<std::size_t>(idx)]);
            }
        });
        if (end == count) lastColour = colours[static_cast<std::size_t>(idx)];
    });
    // Pen and brush in the last colour, as one painter leaves them.
    cv.SetColors(lastColour, lastColour);
    FinishColorFill(levels);
}

void TGraphSection::FinishColorFill(const TScaleLevels& levels) {
    if (GridLines) DrawGridLines(kGrid);
    if (NumberPointsVolumes() > 0) DrawPointsVolumes();
    if (DrawScale) DrawScalarLegend(levels);
}

// ---------------------------------------------------------------- cell-type map

TColor TGraphSection::CellTypeColor(int type) const {
    return type >= 0 && type <= 9 ? kTypeColors[type] : platform::clBlack;
}

void TGraphSection::DrawCellTypes() {
    Picture().SetColors(PictureBackground(), PictureBackground());
    Picture().Clear(PictureBackground());
    const int nx = DrawnColumns(), ny = DrawnRows();
    {
        TCellPainter painter(Picture(), Zoom(), NumY, CellColumnShift() != 0);
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j) painter.Paint(i, j, CellTypeColor(TC(i, j)));
    }
    // The flow of inlets and outlets, every one of them.
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            const int type = TC(i, j);
            if (type == 4 || type == 6 || type == 7) CellArrow(i, j);
        }
    if (GridLines) DrawGridLines(kGrid);
    if (NumberPointsVolumes() > 0) DrawPointsVolumes();
}

}  // namespace solver
