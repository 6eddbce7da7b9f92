// The heat renderer: what differs from the gas renderer's pictures.
#include "solver-heat/render/GraphicModul.h"

#include <algorithm>
#include <cmath>

#include "common/Functions.h"
#include "solver/render/CellPainter.h"

namespace solver_heat {

using platform::TColor;
using solver::CarriesT;
using solver::CarriesVelocity;

namespace {
// The search limits start inverted, so the first value met within them replaces both the maximum
// and the minimum. Callers keep a `found` flag, so these start values are never stored as a scale.
constexpr Extended kSearchMax = -99999999999.0;
constexpr Extended kSearchMin = 99999999999.0;

// Cell-type colours of the heat pictures by type byte 0..9, $BBGGRR.
constexpr TColor kHeatTypeColors[10] = {
    0xFFD9C8,  // 0 conduction (200, 217, 255)
    0xFF0000,  // 1 insulated wall (0, 0, 255)
    0x0000FF,  // 2 (255, 0, 0)
    0xA0A0A0,  // 3 no part in the calculation
    0x32C8FF,  // 4 heat flow (255, 200, 50)
    0x7872FF,  // 5 fixed temperature (255, 114, 120)
    0xFF00FF,  // 6 heat exchange (255, 0, 255)
    0x8B9302,  // 7 (2, 147, 139)
    0xFDF04F,  // 8 (79, 240, 253)
    0xC29E72,  // 9 (114, 158, 194)
};

// Picks the two flux components lying in the drawn plane: (v, w) for plane 8, (u, w) for plane 9
// and (u, v) for any other number.
common::TVector InPlane(int plane, Extended u, Extended v, Extended w) {
    switch (plane) {
        case 8:
            return {v, w};
        case 9:
            return {u, w};
        default:
            return {u, v};
    }
}

// Heat colour variable `code` from temperature t and flux (u, v, w).
bool VariableOf(int code, Extended t, Extended u, Extended v, Extended w, Extended& value) {
    // Code 1 is the modulus, 2 the temperature, 3 to 5 the projections on XY, XZ and YZ, 6 to 8
    // the signed components and 9 to 11 their absolute values. An unknown code returns false and
    // leaves `value` untouched.
    switch (code) {
        case 1:
            value = std::sqrt(u * u + v * v + w * w);
            return true;
        case 2:
            value = t;
            return true;
        case 3:
            value = std::sqrt(u * u + v * v);
            return true;
        case 4:
            value = std::sqrt(u * u + w * w);
            return true;
        case 5:
            value = std::sqrt(v * v + w * w);
            return true;
        case 6:
            value = u;
            return true;
        case 7:
            value = v;
            return true;
        case 8:
            value = w;
            return true;
        case 9:
            value = std::fabs(u);
            return true;
        case 10:
            value = std::fabs(v);
            return true;
        case 11:
            value = std::fabs(w);
            return true;
        default:
            return false;
    }
}

// Temperature cells of the region: conduction, fixed temperature, heat exchange.
bool HasTemperature(int type) { return type == kSolidBody || type == kTemperature || type == kTempAlfa; }
}  // namespace

// Codes outside the heat list fall back to 1, the flux modulus, so callers can pass 0 or a stale
// setting.
int HeatVariableCode(int n) { return n >= 1 && n <= kHeatVariableCount ? n : 1; }

// Maps a heat code to its place in the variable tables shared with the gas renderer. Codes 1 and 2
// keep their number and the rest move up by two, skipping slots 3 and 4: code 3 goes to slot 5,
// code 11 to slot 13.
int HeatVariableSlot(int n) {
    n = HeatVariableCode(n);
    return n <= 2 ? n : n + 2;
}

void SelectVariableMinMax(int VariableColor, Extended& MinValue, Extended& MaxValue,
                          const std::array<Extended, 2 * solver::kVectorVariableCount>& Pairs) {
    const int slot = HeatVariableSlot(VariableColor);
    // Pairs holds minimum and maximum alternately, while slots count from 1. Code 3 has slot 5 and
    // so reads elements 8 and 9.
    MinValue = Pairs[static_cast<std::size_t>(2 * (slot - 1))];
    MaxValue = Pairs[static_cast<std::size_t>(2 * (slot - 1) + 1)];
}

// The heat captions are the gas ones with the arrow colour variables renumbered.
int GetLegendCaptionLineCount(int DrawCode, int VariableColor) {
    if (DrawCode == 1) {
        return common::GetLegendCaptionLineCount(1, HeatVariableSlot(VariableColor));
    }
    return common::GetLegendCaptionLineCount(DrawCode, VariableColor);
}

std::string GetLegendCaptionLine(int DrawCode, int LineNumber, int VariableColor) {
    if (DrawCode == 1) {
        // Must renumber exactly as GetLegendCaptionLineCount does, or the number of lines and
        // their text would belong to different variables.
        return common::GetLegendCaptionLine(1, LineNumber, HeatVariableSlot(VariableColor));
    }
    return common::GetLegendCaptionLine(DrawCode, LineNumber, VariableColor);
}

// ---------------------------------------------------------------- captions

std::string TGraphSection::GetQuantityCaption() const {
    // The unit stays null for any other setting, and the temperature captions below then come out
    // empty instead of naming a wrong unit.
    const char* unit = TypeDrawTemperature == '1'   ? "C"
                       : TypeDrawTemperature == '2' ? "K"
                       : TypeDrawTemperature == '3' ? "F"
                                                    : nullptr;
    static const char* const kPlane[] = {"XY", "XZ", "YZ"};
    static const char* const kAxis[] = {"X", "Y", "Z"};
    const std::string q = ", Вт/м^2";
    switch (DrawType) {
        case 2:
            return unit ? std::string("Температура, ") + unit : std::string();
        case 3:
            if (TypeDrawPressure == '4') return "Давление, Па";
            if (TypeDrawPressure == '5') return "Давление, кгс/см2";
            if (TypeDrawPressure == '6') return "Давление, атм";
            return {};
        case 4:
            return "Плотность, кг/м3";
        case 6:
            return "Модуль теплового потока" + q;
        case 7:
            // The range test guards the table index: 29 gives XY, 30 gives XZ and 31 gives YZ.
            if (TypeProection() >= 29 && TypeProection() <= 31)
                return std::string("Проекция теплового потока на плоскость ") + kPlane[TypeProection() - 29] + q;
            return {};
        case 25:
            if (TypeComponent >= 26 && TypeComponent <= 28)
                return std::string("Проекция теплового потока на ось ") + kAxis[TypeComponent - 26] + q;
            return {};
        case 1: {
            // The code is already brought into range here, and its groups follow VariableOf: for
            // example code 4 gives kPlane[1], XZ, and code 10 gives kAxis[1], Y.
            const int n = HeatVariableCode(Vector.VariableColor);
            if (n == 1) return "Цвет векторов по модулю теплового потока" + q;
            if (n == 2) return unit ? std::string("Цвет векторов по температуре, ") + unit : std::string();
            if (n >= 3 && n <= 5)
                return std::string("Цвет векторов по проекции теплового потока на плоскость ") + kPlane[n - 3] + q;
            if (n >= 6 && n <= 8)
                return std::string("Цвет векторов по проекции теплового потока на ось ") + kAxis[n - 6] + q;
            if (n >= 9 && n <= 11)
                return std::string("Цвет векторов по проекции модуля теплового потока на ось ") + kAxis[n - 9] + q;
            return {};
        }
        default:
            return {};
    }
}

// ---------------------------------------------------------------- extraction

void TGraphSection::FillEntry(int i, int j, int x, int y, int z, int plane, int, bool forView) {
    // Cleared before any return, so a cell that leaves early carries no quantity. The scales and
    // the colour fill test these bits before they use the cell's values.
    Carried(i, j) = 0;
    if (!InRegion(x, y, z)) {
        TC(i, j) = kNoneCell;
        return;
    }
    const int type = RegionTypeCell(x, y, z);
    TC(i, j) = static_cast<std::uint8_t>(type);
    if (forView) {
        // A viewed field holds values of conduction cells only, those its file has.
        if (type != kSolidBody) return;
        const solver::TRegionCellValues c = ReadRegionCell(x, y, z);
        std::uint8_t carried = 0;
        // A viewed file may hold only some of the fields. The bits record which were loaded, so a
        // missing field does not enter a scale as if it had been measured.
        if (View().DrawPar_VelocityLoad()) {
            carried |= CarriesVelocity;
            V(i, j) = InPlane(plane, c.U, c.V, c.W);
            Vector_U(i, j) = c.U;
            Vector_V(i, j) = c.V;
            Vector_W(i, j) = c.W;
            A(i, j) = std::sqrt(c.U * c.U + c.V * c.V + c.W * c.W);
        }
        if (View().DrawPar_TemperatureLoad()) {
            carried |= CarriesT;
            T(i, j) = c.E;
        }
        Carried(i, j) = carried;
        return;
    }
    // These two types have no value to show: their type is already in TC, and Carried stays 0.
    if (type == kAdiabatic || type == kNoneCell) return;
    const solver::TRegionCellValues c = ReadRegionCell(x, y, z);
    // A heat-flow cell keeps its flux q in T, which is no temperature.
    T(i, j) = c.E;
    NoteFinite(c.E, HasTemperature(type) ? "температура" : "тепловой поток");
    // A heat-flow cell leaves here with Carried still 0, which keeps its q in T out of the
    // temperature scale and the temperature colours.
    if (!HasTemperature(type)) return;
    if (type == kSolidBody) {
        NoteFinite(c.U, "тепловой поток");
        NoteFinite(c.V, "тепловой поток");
        NoteFinite(c.W, "тепловой поток");
        V(i, j) = InPlane(plane, c.U, c.V, c.W);
        Vector_U(i, j) = c.U;
        Vector_V(i, j) = c.V;
        Vector_W(i, j) = c.W;
        A(i, j) = std::sqrt(c.U * c.U + c.V * c.V + c.W * c.W);
        Carried(i, j) = CarriesT | CarriesVelocity;
    } else {
        // A fixed-temperature or heat-exchange cell has no flux of its own. The flux arrays are
        // not written for it, so they must not be read without testing CarriesVelocity.
        Carried(i, j) = CarriesT;
    }
}

Extended TGraphSection::GetPoleT(int x, int y, int z) const { return ReadRegionCell(x, y, z).E; }

// ---------------------------------------------------------------- scales

bool TGraphSection::GetTCMinMaxValueDeterm(int i, int j) const {
    // Indices outside the section are refused before Carried is read. Draw types other than
    // temperature and flux have no measured range here.
    if (i < 1 || i > NumX || j < 1 || j > NumY || !TC.InRange(i, j)) return false;
    switch (DrawType) {
        case 2:
            return (Carried(i, j) & CarriesT) != 0;
        case 6:
        case 7:
        case 25:
            return (Carried(i, j) & CarriesVelocity) != 0;
        default:
            return false;
    }
}

// The whole-region counterpart of the section test above. It goes by cell type, because Carried
// exists only for the cells of the drawn section.
bool TGraphSection::GetTCMinMaxValueDetermAllVolume(int i, int j, int k) const {
    const int type = RegionTypeCell(i, j, k);
    if (!HasTemperature(type)) return false;
    // Fixed-temperature and heat-exchange cells have a temperature but no flux.
    const bool temperature = DrawType == 2 || (DrawType == 1 && ArrowScaleVariable() == 2);
    return temperature || type == kSolidBody;
}

// Names the variable whose range the arrow picture needs. Value mode 2 always asks for the
// modulus, mode 1 asks for the chosen variable only when arrows are coloured by value, and 0 means
// that no range is needed.
int TGraphSection::ArrowScaleVariable() const {
    if (Vector.Type_DrawVelosityValue == 2) return 1;
    if (Vector.Type_DrawVelosityValue == 1 && Vector.Type_SetColor == 2) return HeatVariableCode(Vector.VariableColor);
    return 0;
}

bool TGraphSection::HeatVariableValue(int code, int i, int j, Extended& value) const {
    if (!TC.InRange(i, j)) return false;
    code = HeatVariableCode(code);
    // The modulus was stored when the section was filled, so it is read from A. The other codes
    // are worked out from the cell's T and flux components.
    if (code == 1) {
        value = A(i, j);
        return true;
    }
    return VariableOf(code, T(i, j), Vector_U(i, j), Vector_V(i, j), Vector_W(i, j), value);
}

void TGraphSection::SetMinMaxValueRectangle(int x1, int x2, int y1, int y2) {
    // Only the arrow picture has renumbered variables; the other draw types use the gas renderer's
    // rectangle search.
    if (DrawType != 1) return solver::TGraphSection::SetMinMaxValueRectangle(x1, x2, y1, y2);
    const int code = ArrowScaleVariable();
    if (code == 0) return;
    // The cells of the whole-region search: temperatures of the cells that
    // have one, flux of the conduction cells.
    const std::uint8_t quantity = code == 2 ? CarriesT : CarriesVelocity;
    // The corners may come in either order. They are sorted here and clipped to 1..NumX and
    // 1..NumY in the loops, so a rectangle wholly outside finds nothing and leaves the range as it
    // was.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    Extended mx = kSearchMax, mn = kSearchMin;
    bool found = false;
    for (int i = std::max(x1, 1); i <= std::min(x2, NumX); ++i)
        for (int j = std::max(y1, 1); j <= std::min(y2, NumY); ++j) {
            Extended v;
            if (!(Carried(i, j) & quantity) || !HeatVariableValue(code, i, j, v)) continue;
            found = true;
            mx = std::max(mx, v);
            mn = std::min(mn, v);
        }
    if (found) SetArrowRange(mn, mx, static_cast<std::size_t>(HeatVariableSlot(code)));
}

void TGraphSection::SetMinMaxValueAllVolume() {
    // Stays 0 for the scalar pictures. HeatVariableSlot turns that into slot 1 when the range is
    // stored at the end.
    int variable = 0;
    if (DrawType == 1) {
        variable = ArrowScaleVariable();
        if (variable == 0) return;
    } else if (DrawType != 2 && DrawType != 6 && DrawType != 7 && DrawType != 25) {
        // No heat quantity to scan (cell types, pressure, density).
        return;
    }
    const std::array<int, 3> size = RegionSize();
    Extended mx = kSearchMax, mn = kSearchMin;
    bool found = false;
    for (int i = 1; i <= size[0]; ++i)
        for (int j = 1; j <= size[1]; ++j)
            for (int k = 1; k <= size[2]; ++k) {
                if (!GetTCMinMaxValueDetermAllVolume(i, j, k)) continue;
                const solver::TRegionCellValues c = ReadRegionCell(i, j, k);
                // Converted before the comparison, so the limits found are in the unit the user
                // has chosen and not in the region's own.
                const Extended t = ToDisplayTemperature(c.E);
                Extended v = 0;
                bool ok = true;
                switch (DrawType) {
                    case 1:
                        ok = VariableOf(variable, t, c.U, c.V, c.W, v);
                        break;
                    case 2:
                        v = t;
                        break;
                    case 6:
                        ok = VariableOf(1, t, c.U, c.V, c.W, v);
                        break;
                    case 7:
                        // Projections 29 to 31 become codes 3 to 5: 30 gives 4, the XZ modulus.
                        // The range test comes first, so any other projection makes `ok` false.
                        ok = TypeProection() >= 29 && TypeProection() <= 31 &&
                             VariableOf(TypeProection() - 26, t, c.U, c.V, c.W, v);
                        break;
                    default:
                        // Components 26 to 28 become the signed codes 6 to 8, or 9 to 11 when
                        // absolute values are drawn: 27 gives 7, which is v, or 10, which is |v|.
                        ok = TypeComponent >= 26 && TypeComponent <= 28 &&
                             VariableOf(TypeComponent - 20 + (DrawAbsoluteAxises ? 3 : 0), t, c.U, c.V, c.W, v);
                        break;
                }
                // The selection is the same for every cell, so one failure means that none can be
                // measured. Returning here leaves the stored scale unchanged.
                if (!ok) return;
                found = true;
                mx = std::max(mx, v);
                mn = std::min(mn, v);
            }
    // No cell to measure: the scale stays as it was.
    if (found) SetVolumeRange(mn, mx, static_cast<std::size_t>(HeatVariableSlot(variable)));
}

// ---------------------------------------------------------------- colour values

Extended TGraphSection::GetVectorColorValue(int i, int j) const {
    Extended v = 0;
    // An index outside the section gives 0. An unknown colour code does not, because it is first
    // replaced by code 1.
    return HeatVariableValue(Vector.VariableColor, i, j, v) ? v : 0;
}

Extended TGraphSection::GetAddVectorColorValue(int i, int j) const {
    Extended v = 0;
    return HeatVariableValue(AddVector.VariableColor, i, j, v) ? v : 0;
}

namespace {
Extended PlaceOnHeatVariable(const solver::TVectorSettings& set, Extended x) {
    // Variable is indexed by the slot itself, unlike the pair array in SelectVariableMinMax, where
    // slots are shifted down by one.
    const int slot = HeatVariableSlot(set.VariableColor);
    const solver::TMinMax& r = set.Variable[static_cast<std::size_t>(slot)];
    return solver::PlaceOnRange(x, r.Min, r.Max);
}
}  // namespace

Extended TGraphSection::NormalizeVectorColorValue(Extended x) const { return PlaceOnHeatVariable(Vector, x); }
Extended TGraphSection::NormalizeAddVectorColorValue(Extended x) const { return PlaceOnHeatVariable(AddVector, x); }

// ---------------------------------------------------------------- pictures

TColor TGraphSection::CellTypeColor(int type) const {
    // The range test keeps an unexpected type byte from reading past the ten colours.
    return type >= 0 && type <= 9 ? kHeatTypeColors[type] : platform::clBlack;
}

void TGraphSection::DrawColorFill() {
    const solver::TScaleLevels levels = FillScaleLevels();
    const int n = levels.n;
    const std::vector<TColor>& colours = levels.colours;
    const int nx = DrawnColumns(), ny = DrawnRows();
    // The cells coloured by value carry the quantity shown; the others of
    // the temperature cells (no flux in a fixed-temperature or heat-exchange
    // cell) take the wall colour.
    const std::uint8_t shown = DrawType == 2 ? CarriesT : CarriesVelocity;
    {
        // The inner block ends the painter's life before the outlines, grid and legend are drawn
        // on the same picture.
        solver::TCellPainter painter(Picture(), Zoom(), NumY, CellColumnShift() != 0);
        for (int i = 1; i <= nx; ++i) {
            // The pointer is taken at row 0 so that values[j] matches the section's j. Without a
            // scalar picture it is null, and the temperature cells take the wall colour.
            const Extended* values = DrawScalPicture ? &(*DrawScalPicture)(i, 0) : nullptr;
            for (int j = 1; j <= ny; ++j) {
                const int type = TC(i, j);
                // Palette layout: 0 is below the minimum, n + 1 above the maximum, n + 2 a cell
                // outside the calculation and n + 3 a wall. The colour list therefore needs at
                // least n + 4 entries.
                int idx = n + 3;
                if (type == kNoneCell) {
                    idx = n + 2;
                } else if (HasTemperature(type) && (Carried(i, j) & shown) && values) {
                    const Extended v = values[j];
                    idx = v < MinValue ? 0 : v > MaxValue ? n + 1 : levels.Index(v);
                }
                painter.Paint(i, j, colours[static_cast<std::size_t>(idx)]);
            }
        }
    }
    // Heat-flow cells are outlined, twice with the grid on.
    platform::TCanvas& cv = Picture();
    const int c = Zoom();
    cv.PenColor = kHeatFlowOutline;
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            if (TC(i, j) != kHeatFlow) continue;
            // With the grid on, the second pass is shifted one pixel right and down, where the
            // grid lines drawn later would otherwise hide part of a single outline.
            for (int shift = 0; shift <= (GridLines ? 1 : 0); ++shift) {
                const int x1 = (i - 1) * c + shift, x2 = i * c + shift;
                // Rows count upwards but picture y runs downwards. With NumY = 5 and a zoom of 10,
                // row 1 spans y 40 to 50 and row 5 spans 0 to 10.
                const int y1 = (NumY - j) * c + shift, y2 = (NumY - j + 1) * c + shift;
                cv.Polyline({{x1, y2}, {x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
            }
        }
    if (GridLines) DrawGridLines(kHeatGrid);
    if (NumberPointsVolumes() > 0) DrawPointsVolumes();
    if (DrawScale) DrawScalarLegend(levels);
}

// Chooses the arrow coefficient from the longest in-plane flux of the section. It refits only
// while Vector.Scale still equals the value it set last, so a changed coefficient is left alone.
void TGraphSection::FitArrows() {
    if (AutoFirstScale != 1 || Vector.Type_DrawVelosityValue != 1) return;
    const bool first = FirstVectorDrawing;
    if (first) fittedScale_ = fittedFlux_ = 0;
    // A coefficient the user has set is his.
    if (!first && !(fittedScale_ > 0 && Vector.Scale == fittedScale_)) return;
    Extended longest = 0;
    for (int i = 1; i <= DrawnColumns(); ++i)
        for (int j = 1; j <= DrawnRows(); ++j)
            if (TC(i, j) == kSolidBody) longest = std::max(longest, std::hypot(V(i, j).x, V(i, j).y));
    // A field without flux (a body at one temperature) waits for one.
    if (!(longest > 0) || !std::isfinite(longest)) return;
    const int c = Zoom();
    if (!first) {
        const Extended length = longest * Vector.Scale;
        // The scale is kept while the longest arrow stays between half a cell and six cells, so
        // the picture does not jump at every redraw. At zoom 10 a fit gives 20 pixels, and a refit
        // waits until the length falls below 5 or passes 60. A flux under a thousandth of the
        // largest fitted one is not blown up either.
        if ((length >= 0.5 * c && length <= 6 * c) || longest < 1e-3 * fittedFlux_) return;
    }
    // Cleared only once a usable flux has been found, so a section without flux is still treated
    // as a first drawing next time.
    FirstVectorDrawing = false;
    // Heat fluxes run to 1e6 W/m2: the longest arrow spans two cells.
    Vector.Scale = 2 * c / longest;
    fittedScale_ = Vector.Scale;
    // Keeps the largest flux of all fits since the first drawing, so a slowly fading field is
    // still measured against its peak.
    fittedFlux_ = std::max(fittedFlux_, longest);
    Know(Vector.Scale);
}

void TGraphSection::DrawVectors(TColor, bool Background) {
    // Must come before any arrow is drawn, since it may change Vector.Scale.
    FitArrows();
    platform::TCanvas& cv = Picture();
    cv.SetColors(kHeatBackground, kHeatBackground);
    const int c = Zoom();
    if (Background) {
        // The whole of b1 is filled with the background colour first, then the field's own
        // rectangle is laid over it in white.
        cv.Rectangle(cv.OriginX(), cv.OriginY(), cv.OriginX() + b1.width(), cv.OriginY() + b1.height());
        cv.SetColors(platform::clWhite, platform::clWhite);
        cv.Rectangle(0, 0, c * NumX, c * NumY);
        cv.PenColor = platform::clBlack;
    }
    for (const solver::TVectorRegion& r : VectorRegions) {
        // Arrow regions keep their own corners; the common shift is added at each drawing and is
        // not written back.
        const int x1 = r.x1 + Vector.RegionMove_X, x2 = r.x2 + Vector.RegionMove_X;
        const int y1 = r.y1 + Vector.RegionMove_Y, y2 = r.y2 + Vector.RegionMove_Y;
        if (r.RegionType == 1) DrawVectorsAlongLine(x1, x2, y1, y2);
        if (r.RegionType == 2) DrawVectorsInRectangle(x1, x2, y1, y2);
    }
    const int nx = DrawnColumns(), ny = DrawnRows();
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            // Set again for each cell, so that an arrow does not begin with colours left by the
            // cell drawn before it.
            cv.SetColors(platform::clBlack, platform::clBlack);
            const int type = TC(i, j);
            // Only conduction cells carry a flux: the boundary cells' arrows
            // would all be of zero length.
            if (Vector_Regime_AllVectors && type == kSolidBody && PassesGrid(Vector, i, j)) CellArrow(i, j);
            // Boundary cells over the arrows that reach into them.
            if (Background && (type == kAdiabatic || type == kHeatFlow || type == kTemperature || type == kTempAlfa))
                PaintCell(i, j, CellTypeColor(type));
        }
    if (GridLines) DrawGridLines(kHeatGrid);
    if (NumberPointsVolumes() > 0) DrawPointsVolumes();
    // The legend is drawn only when arrows are coloured by value. Its limits come from the slot of
    // the chosen heat variable, the same one that NormalizeVectorColorValue uses.
    if (Vector.Type_SetColor == 2 && DrawScale) {
        Extended mn = 0, mx = 0;
        SelectVariableMinMax(Vector.VariableColor, mn, mx, Vector.VariablePairs());
        DrawVectorScaleLegend(mn, mx);
    }
}

}  // namespace solver_heat
