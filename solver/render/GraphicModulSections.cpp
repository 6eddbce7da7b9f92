// Section extraction: one section of the region, read through the region
// facade, copied into the section arrays in the display units.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/StepParallel.h"
#include "solver/region/RegionManager.h"
#include "solver/render/GraphicModul.h"
#include "solver/render/LineWalk.h"
#include "solver/render/ParallelLines.h"

namespace solver {

namespace {
constexpr int kRegion = 0;  // the facade ignores the region number
}

// ---------------------------------------------------------------- region access

TRegionCellValues TGraphSection::ReadRegionCell(int x, int y, int z) const {
    return RegionGetCellValues(kRegion, x, y, z);
}

int TGraphSection::RegionTypeCell(int x, int y, int z) const { return RegionGetTypeCell(kRegion, x, y, z); }
int TGraphSection::RegionTypeLoad() const { return RegionGetTypeLoad(kRegion); }

std::array<int, 3> TGraphSection::RegionSize() const {
    return {RegionGetNx(kRegion), RegionGetNy(kRegion), RegionGetNz(kRegion)};
}

bool TGraphSection::InRegion(int x, int y, int z) const {
    const std::array<int, 3>& n = extractSize_;
    return x >= 1 && x <= n[0] && y >= 1 && y <= n[1] && z >= 1 && z <= n[2];
}

// ---------------------------------------------------------------- what a cell carries

std::uint8_t TGraphSection::CarriedByType(int typeCell, int typeLoad, bool forView) const {
    if (forView) {
        // A field shown for viewing holds values of gas cells only, and only
        // the quantities its file has.
        if (typeCell != 0) return 0;
        std::uint8_t carried = 0;
        if (view_.DrawPar_VelocityLoad()) carried |= CarriesVelocity;
        if (view_.DrawPar_TemperatureLoad()) carried |= CarriesT;
        if (view_.DrawPar_PressureLoad()) carried |= CarriesP;
        if (view_.DrawPar_DensityLoad()) carried |= CarriesR;
        return carried;
    }
    // Boundary records hold values only in a region read from a calculation file.
    const bool loaded = typeLoad == 23;
    switch (typeCell) {
        case 0:
            return CarriesAll;
        case 4:
        case 6:
        case 7:
            return loaded ? CarriesAll : 0;
        // The outside temperature (in the energy slot) and pressure of an opening.
        case 8:
            return loaded ? CarriesT | CarriesP : 0;
        // The temperature of a heat-exchanging wall, in its energy slot.
        case 5:
            return loaded ? CarriesT : 0;
        // Porous cells hold their porosity only; walls hold nothing; a
        // thermal wall has no record.
        default:
            return 0;
    }
}

namespace {
Extended KelvinFrom(const TRegionCellValues& c, std::uint8_t carried, bool forView, Extended cv) {
    // Viewed fields, heat-exchanging walls and openings keep the temperature itself.
    if (forView || !(carried & CarriesVelocity)) return c.E;
    return (c.E - (c.U * c.U + c.V * c.V + c.W * c.W) * 0.5) / cv;
}
}  // namespace

Extended TGraphSection::KelvinOf(const TRegionCellValues& c, std::uint8_t carried, bool forView) const {
    return KelvinFrom(c, carried, forView, cv);
}

// ---------------------------------------------------------------- fillers

namespace {
// Resize, or with `zero` false only the entries of row and column 0 zeroed
// when the sizes stay: the caller clears the others.
template <class T>
void Prepare(common::Array2D<T>& a, int nx, int ny, bool zero) {
    if (zero || a.Empty() || a.N1() != nx || a.N2() != ny) {
        a.Resize(nx, ny);
        return;
    }
    for (int j = 0; j <= ny; ++j) a(0, j) = T{};
    for (int i = 1; i <= nx; ++i) a(i, 0) = T{};
}
}  // namespace

void TGraphSection::AllocateSectionArrays(bool zero) {
    const int nx = std::max(0, NumX);
    const int ny = std::max(0, NumY);
    // Every extraction starts from empty arrays: values of an earlier section
    // never pass for values of this one.
    Prepare(V, nx, ny, zero);
    Prepare(Vector_U, nx, ny, zero);
    Prepare(Vector_V, nx, ny, zero);
    Prepare(Vector_W, nx, ny, zero);
    Prepare(T, nx, ny, zero);
    Prepare(P, nx, ny, zero);
    Prepare(R, nx, ny, zero);
    Prepare(TC, nx, ny, zero);
    Prepare(A, nx, ny, zero);
    Prepare(Pr, nx, ny, zero);
    Prepare(AddPr, nx, ny, zero);
    Prepare(Carried, nx, ny, zero);
    notFinite_ = nullptr;
}

namespace {
// The velocity components an arrow of a section draws.
common::TVector InPlane(int plane, const TRegionCellValues& c) {
    switch (plane) {
        case 8:
            return {c.V, c.W};
        case 9:
            return {c.U, c.W};
        default:
            return {c.U, c.V};
    }
}
}  // namespace

// The entries of column i of the section arrays, the row index fastest.
struct TGraphSection::TEntryColumn {
    TEntryColumn(TGraphSection& g, int i)
        : V(&g.V(i, 0)),
          U(&g.Vector_U(i, 0)),
          Vv(&g.Vector_V(i, 0)),
          W(&g.Vector_W(i, 0)),
          T(&g.T(i, 0)),
          P(&g.P(i, 0)),
          R(&g.R(i, 0)),
          A(&g.A(i, 0)),
          Pr(&g.Pr(i, 0)),
          AddPr(&g.AddPr(i, 0)) {}
    common::TVector* V;
    Extended *U, *Vv, *W, *T, *P, *R, *A, *Pr, *AddPr;
};

void TGraphSection::FillEntry(int i, int j, int x, int y, int z, int plane, int typeLoad, bool forView) {
    if (!InRegion(x, y, z)) {
        // Outside the grid: shown as a cell without gas, carrying nothing.
        TC(i, j) = 3;
        Carried(i, j) = 0;
        return;
    }
    const int type = RegionTypeCell(x, y, z);
    TC(i, j) = static_cast<std::uint8_t>(type);
    const std::uint8_t carried = CarriedByType(type, typeLoad, forView);
    Carried(i, j) = carried;
    if (carried == 0) return;
    TEntryColumn column(*this, i);
    StoreEntry(column, j, ReadRegionCell(x, y, z), carried, plane, forView, false, notFinite_);
}

// In line in the extraction's loop over the cells: a call per cell cost
// more than the stores.
[[gnu::always_inline]] inline void TGraphSection::StoreEntry(TEntryColumn& e, int j, const TRegionCellValues& c,
                                                             std::uint8_t carried, int plane, bool forView, bool clear,
                                                             const char*& notFinite) const {
    const auto NoteFinite = [&notFinite](Extended value, const char* quantity) {
        if (!std::isfinite(value) && !notFinite) notFinite = quantity;
    };
    if (carried & CarriesVelocity) {
        NoteFinite(c.U, "скорость");
        NoteFinite(c.V, "скорость");
        NoteFinite(c.W, "скорость");
        e.V[j] = InPlane(plane, c);
        e.U[j] = c.U;
        e.Vv[j] = c.V;
        e.W[j] = c.W;
        e.A[j] = std::sqrt(c.U * c.U + c.V * c.V + c.W * c.W);
    } else if (clear) {
        e.V[j] = {};
        e.U[j] = e.Vv[j] = e.W[j] = e.A[j] = 0;
    }
    if (carried & CarriesT) {
        NoteFinite(c.E, "температура");
        e.T[j] = KelvinFrom(c, carried, forView, cv);
    } else if (clear) {
        e.T[j] = 0;
    }
    if (carried & CarriesP) {
        NoteFinite(c.P, "давление");
        e.P[j] = c.P;
    } else if (clear) {
        e.P[j] = 0;
    }
    if (carried & CarriesR) {
        NoteFinite(c.R, "плотность");
        e.R[j] = c.R;
    } else if (clear) {
        e.R[j] = 0;
    }
    if (clear) e.Pr[j] = e.AddPr[j] = 0;
}

void TGraphSection::FillPlane(int section, bool forView) {
    const std::array<int, 3> n = extractSize_ = RegionSize();
    const int axis = section - 8;  // the cut axis: 0 X, 1 Y, 2 Z
    switch (section) {
        case 8:
            NumX = n[1], NumY = n[2];
            break;
        case 9:
            NumX = n[0], NumY = n[2];
            break;
        default:
            NumX = n[0], NumY = n[1];
            break;
    }
    // A section number beyond the grid shows the nearest plane.
    const int plane = std::clamp(SectionNum, 1, std::max(1, n[static_cast<std::size_t>(axis)]));
    // The gas renderer itself reads its cells in line; a variant may fill
    // its entries otherwise.
    const bool inLine = typeid(*this) == typeid(TGraphSection);
    AllocateSectionArrays(!inLine);
    const int typeLoad = RegionTypeLoad();
    const auto cellOf = [&](int i, int j) {
        if (section == 8) return common::TPoint3D{plane, i, j};
        if (section == 9) return common::TPoint3D{i, plane, j};
        return common::TPoint3D{i, j, plane};
    };
    if (!inLine) {
        for (int i = 1; i <= NumX; ++i)
            for (int j = 1; j <= NumY; ++j) {
                const common::TPoint3D p = cellOf(i, j);
                FillEntry(i, j, p.x, p.y, p.z, section, typeLoad, forView);
            }
        FinishExtraction();
        return;
    }
    // FillEntry in line: the region asked for once, what each type carries
    // found once, the cells of a large section on several threads.
    const TRegionCell* region = RegionForReading(kRegion);
    // A variant's values may come from more than the cell's own record:
    // such a region is read on this thread alone.
    const common::step::OneThread alone(region && typeid(*region) != typeid(TRegionCell));
    std::array<std::uint8_t, 256> carriedBy{};
    for (int type = 0; type < 256; ++type)
        carriedBy[static_cast<std::size_t>(type)] = CarriedByType(type, typeLoad, forView);
    const std::size_t rows = static_cast<std::size_t>(std::max(NumY, 0));
    const std::size_t count = static_cast<std::size_t>(std::max(NumX, 0)) * rows;
    const auto typeOf = [&](int i, int j) {
        const common::TPoint3D p = cellOf(i, j);
        if (!InRegion(p.x, p.y, p.z)) {
            TC(i, j) = 3;
            Carried(i, j) = 0;
            return false;
        }
        const std::uint8_t type = region ? region->TypeAt(p.x, p.y, p.z) : 0;
        TC(i, j) = type;
        Carried(i, j) = carriedBy[type];
        return true;
    };
    // A read that brings the step's waiting values into the records changes
    // the region: when one is due, the types come first and that read is
    // made alone. (The values read are the same either way.)
    const bool waiting = region && !region->ReadsInPlace();
    if (waiting) {
        bool found = false;
        common::TPoint3D bringsIn;
        std::mutex bringsInLock;
        common::step::ForEachRange(count, [&](std::size_t begin, std::size_t end) {
            bool here = false;
            ForColumnsIn(begin, end, rows, [&](int i, int first, int last) {
                for (int j = first; j <= last; ++j) {
                    if (!typeOf(i, j) || Carried(i, j) == 0 || here) continue;
                    const common::TPoint3D p = cellOf(i, j);
                    if (region->ReadsInPlace(p.x, p.y, p.z)) continue;
                    here = true;
                    const std::lock_guard<std::mutex> lock(bringsInLock);
                    bringsIn = p;
                    found = true;
                }
            });
        });
        if (found) region->CellValuesAt(bringsIn.x, bringsIn.y, bringsIn.z);
    }
    // The first value that is not finite in the order of the cells: each
    // range's first, the range that comes first deciding.
    std::vector<std::pair<std::size_t, const char*>> notFinite;
    std::mutex notFiniteLock;
    common::step::ForEachRange(count, [&](std::size_t begin, std::size_t end) {
        const char* first = nullptr;
        ForColumnsIn(begin, end, rows, [&](int i, int from, int to) {
            TEntryColumn column(*this, i);
            const std::uint8_t* carried = &Carried(i, 0);
            for (int j = from; j <= to; ++j) {
                if (!waiting) typeOf(i, j);
                const common::TPoint3D p = cellOf(i, j);
                StoreEntry(column, j,
                           region && carried[j] != 0 ? region->CellValuesAt(p.x, p.y, p.z) : TRegionCellValues{},
                           carried[j], section, forView, true, first);
            }
        });
        if (!first) return;
        const std::lock_guard<std::mutex> lock(notFiniteLock);
        notFinite.emplace_back(begin, first);
    });
    if (!notFinite.empty()) notFinite_ = std::min_element(notFinite.begin(), notFinite.end())->second;
    FinishExtraction();
}

void TGraphSection::FinishExtraction() {
    switch (TypeDrawTemperature) {
        case '1':
            KelvinToCelsius();
            break;
        case '3':
            KelvinToFahrenheit();
            break;
    }
    switch (TypeDrawPressure) {
        case '5':
            PascalToKgfPerCm2();
            break;
        case '6':
            PascalToAtm();
            break;
    }
    ComputeProjection(NumX, NumY);
}

void TGraphSection::BuildSectionX() { FieldSection ? FillFieldSectionX() : FillSectionX(); }
void TGraphSection::BuildSectionY() { FieldSection ? FillFieldSectionY() : FillSectionY(); }
void TGraphSection::BuildSectionZ() { FieldSection ? FillFieldSectionZ() : FillSectionZ(); }
void TGraphSection::FillSectionX() { FillPlane(8, false); }
void TGraphSection::FillSectionY() { FillPlane(9, false); }
void TGraphSection::FillSectionZ() { FillPlane(10, false); }
void TGraphSection::FillFieldSectionX() { FillPlane(8, true); }
void TGraphSection::FillFieldSectionY() { FillPlane(9, true); }
void TGraphSection::FillFieldSectionZ() { FillPlane(10, true); }

bool TGraphSection::BuildPolylineCellTable() {
    if (LengthCoordDifSection < 1 ||
        CoordinatesDifferSection.size() < static_cast<std::size_t>(LengthCoordDifSection) + 1)
        return false;
    const std::array<int, 3> n = RegionSize();
    int numX;
    switch (OldSection) {
        case 8:
            numX = n[0];
            break;
        case 9:
            numX = n[1];
            break;
        case 10:
            numX = n[2];
            break;
        default:
            return false;
    }
    NumX = numX;
    NumY = LengthCoordDifSection;
    SectionPole.Resize(NumX, NumY);
    for (int i = 1; i <= NumX; ++i)
        for (int j = 1; j <= NumY; ++j) {
            const common::TPoint& c = CoordinatesDifferSection[static_cast<std::size_t>(j)];
            switch (OldSection) {
                case 8:
                    SectionPole(i, j) = {i, c.x, c.y};
                    break;
                case 9:
                    SectionPole(i, j) = {c.x, i, c.y};
                    break;
                default:
                    SectionPole(i, j) = {c.x, c.y, i};
                    break;
            }
        }
    return true;
}

void TGraphSection::FillPolylineSection() {
    if (!BuildPolylineCellTable()) return;
    extractSize_ = RegionSize();
    AllocateSectionArrays();
    const int typeLoad = RegionTypeLoad();
    for (int i = 1; i <= NumX; ++i)
        for (int j = 1; j <= NumY; ++j) {
            const common::TPoint3D& c = SectionPole(i, j);
            // A viewed field keeps temperatures, not energies, in its cells.
            FillEntry(i, j, c.x, c.y, c.z, 11, typeLoad, FieldSection);
        }
    FinishExtraction();
}

void TGraphSection::SetCoordinateLine(int x1, int x2, int y1, int y2) {
    if (Section < 8 || Section > 10) return;
    const TPolylineWalk walk = WalkPolyline(x1, x2, y1, y2, NumX, NumY);
    if (walk.Length() == 0) return;
    const std::vector<common::TPoint> cells = walk.OrderedCells();
    LengthCoordDifSection = static_cast<int>(cells.size());
    MinCordValue = walk.MinCord;
    MaxCordValue = walk.MaxCord;
    CoordinatesDifferSection.assign(1, common::TPoint{});
    CoordinatesDifferSection.insert(CoordinatesDifferSection.end(), cells.begin(), cells.end());
    OldSection = Section;
    NewSection = 11;
    Section = 11;
    FillPolylineSection();
}

// ---------------------------------------------------------------- derived values

namespace {
template <class F>
void ForCarried(common::TScalarPole& pole, const common::Array2D<std::uint8_t>& carried, int nx, int ny,
                std::uint8_t bit, F f) {
    nx = std::min(nx, carried.N1());
    ny = std::min(ny, carried.N2());
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            if (carried(i, j) & bit) pole(i, j) = f(i, j, pole(i, j));
}
}  // namespace

void TGraphSection::ComputeProjection(int NX, int NY) {
    if (TpPrc < 29 || TpPrc > 31) return;
    // Every cell with a velocity gets its in-plane speed, boundary cells too.
    ForCarried(Pr, Carried, NX, NY, CarriesVelocity, [this](int i, int j, Extended) {
        const Extended a = TpPrc == 31 ? Vector_V(i, j) : Vector_U(i, j);
        const Extended b = TpPrc == 29 ? Vector_V(i, j) : Vector_W(i, j);
        return std::sqrt(a * a + b * b);
    });
}

void TGraphSection::ComputeAdditionalProjection(int NX, int NY, int Code) {
    if (Code < 101 || Code > 109) return;
    ForCarried(AddPr, Carried, NX, NY, CarriesVelocity, [this, Code](int i, int j, Extended) {
        Extended v = 0;
        AdditionalValue(Code, i, j, v);
        return v;
    });
}

void TGraphSection::KelvinToCelsius() {
    ForCarried(T, Carried, NumX, NumY, CarriesT, [](int, int, Extended t) { return KelvinToCelsiusValue(t); });
}

void TGraphSection::KelvinToFahrenheit() {
    ForCarried(T, Carried, NumX, NumY, CarriesT, [](int, int, Extended t) { return KelvinToFahrenheitValue(t); });
}

void TGraphSection::PascalToKgfPerCm2() {
    ForCarried(P, Carried, NumX, NumY, CarriesP, [](int, int, Extended p) { return PascalToKgfPerCm2Value(p); });
}

void TGraphSection::PascalToAtm() {
    ForCarried(P, Carried, NumX, NumY, CarriesP, [](int, int, Extended p) { return PascalToAtmValue(p); });
}

Extended TGraphSection::GetPoleT(int x, int y, int z) const {
    // Outside the grid and at a thermal wall there is no record: 0.
    const TRegionCellValues c = ReadRegionCell(x, y, z);
    return (c.E - (c.U * c.U + c.V * c.V + c.W * c.W) / 2) / cv;
}

}  // namespace solver
