/*
 * Builds sample grids by painting cell types and gas states over solid wall, and turns a grid into
 * the text of a calculation file. Later painting replaces earlier, so the order of calls in a Make
 * function matters where shapes overlap. All painting ends in Paint, and Index checks every access
 * to the two parallel arrays. FileText reads them back and writes sizes, types, cell values and
 * constants in sequence. ExampleRegions pairs file names with Make functions, so a grid is built
 * only when its function is called.
 */
#include "solver/examples/ExampleRegions.h"

#include <algorithm>
#include <cmath>

#include "platform/Check.h"
#include "platform/TextFile.h"

namespace solver {

// states_ takes its size from types_, so types_ must be declared first. The factors are widened
// before multiplying, which keeps a large grid from overflowing int.
TExampleRegion::TExampleRegion(int nx, int ny, int nz, Extended dx, Extended dt)
    : nx_(nx),
      ny_(ny),
      nz_(nz),
      dx_(dx),
      dt_(dt),
      types_(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz), kAdhesionWall),
      states_(types_.size()) {}

// k runs fastest, then j, then i. With ny = 50 and nz = 1, cell (2, 3, 1) is at (1 * 50 + 2) * 1 +
// 0 = 52.
std::size_t TExampleRegion::Index(int i, int j, int k) const {
    QV_CHECK(i >= 1 && i <= nx_ && j >= 1 && j <= ny_ && k >= 1 && k <= nz_);
    return (static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(ny_) + static_cast<std::size_t>(j - 1)) *
               static_cast<std::size_t>(nz_) +
           static_cast<std::size_t>(k - 1);
}

void TExampleRegion::Paint(int i, int j, int k, std::uint8_t type, const TGasState& s) {
    const std::size_t n = Index(i, j, k);
    types_[n] = type;
    states_[n] = s;
}

void TExampleRegion::Box3(int i1, int i2, int j1, int j2, int k1, int k2, std::uint8_t type, const TGasState& s) {
    // Sorting must come before clipping: on 90 columns, 100..3 becomes 3..90, while clipping first
    // would leave 100 and fail the check in Index. A box wholly outside, such as 95..100, becomes
    // 95..90 and paints nothing.
    const auto clip = [](int& a, int& b, int n) {
        if (a > b) std::swap(a, b);
        a = std::max(a, 1);
        b = std::min(b, n);
    };
    clip(i1, i2, nx_);
    clip(j1, j2, ny_);
    clip(k1, k2, nz_);
    for (int i = i1; i <= i2; ++i)
        for (int j = j1; j <= j2; ++j)
            for (int k = k1; k <= k2; ++k) Paint(i, j, k, type, s);
}

void TExampleRegion::Box(int i1, int i2, int j1, int j2, std::uint8_t type, const TGasState& s) {
    Box3(i1, i2, j1, j2, 1, nz_, type, s);
}

// The test is asked once per column of cells, and its answer holds for every k.
void TExampleRegion::Where(const std::function<bool(int, int)>& inside, std::uint8_t type, const TGasState& s) {
    for (int i = 1; i <= nx_; ++i)
        for (int j = 1; j <= ny_; ++j)
            if (inside(i, j))
                for (int k = 1; k <= nz_; ++k) Paint(i, j, k, type, s);
}

void TExampleRegion::Disc(Extended ci, Extended cj, Extended radius, std::uint8_t type, const TGasState& s) {
    // The edge counts as inside. With the centre at (60.5, 50.5) and radius 10, row 50 is painted
    // from i = 51 to 70: 9.5^2 + 0.5^2 = 90.5 fits in 100, 10.5^2 does not.
    Where([&](int i, int j) { return (i - ci) * (i - ci) + (j - cj) * (j - cj) <= radius * radius; }, type, s);
}

std::string TExampleRegion::FileText() const {
    platform::TextWriter f;
    f.Reserve(types_.size() * 130);
    f.WriteLine("Version");
    f.WriteInt(3);
    f.WriteInt(nx_);
    f.WriteInt(ny_);
    f.WriteInt(nz_);
    f.WriteBoolLine(false);  // one heat-exchange coefficient for all walls
    // Cell types: runs along k, column by column (i outer, j inner).
    for (int i = 1; i <= nx_; ++i)
        for (int j = 1; j <= ny_; ++j) {
            // Runs do not cross from one column to the next, so the lengths of each column add up
            // to nz; a flat grid gives a single run of 1 per column.
            int k = 1;
            while (k <= nz_) {
                const std::uint8_t type = Type(i, j, k);
                int length = 0;
                while (k <= nz_ && Type(i, j, k) == type) ++k, ++length;
                f.WriteInt(length);
                f.WriteInt(type);
            }
        }
    const auto value = [&f](Extended v) { f.WriteFixed(v, 15); };
    for (int i = 1; i <= nx_; ++i)
        for (int j = 1; j <= ny_; ++j)
            for (int k = 1; k <= nz_; ++k) {
                const TGasState& s = State(i, j, k);
                // The number of values depends on the type, which is why all types are written
                // first: six for gas and flow boundaries, two for an opening, one for a heat or
                // porous cell, none for the rest.
                switch (Type(i, j, k)) {
                    case kGasCell:
                    case kInlet:
                    case kOutlet:
                    case kInletOutlet:
                        // Energy and density are computed here, not stored: gas at rest at 288 K
                        // and 101325 Pa gives about 204222.73 J/kg and 1.22506 kg/m^3.
                        for (const Extended v : {s.U, s.V, s.W, s.Energy(), s.P, s.Density()}) value(v);
                        break;
                    case kHeatWall:
                        value(s.T);
                        break;
                    case kOpening:
                        value(s.T);
                        value(s.P);
                        break;
                    case kPorous:
                        value(s.T);
                        break;
                    default:
                        break;
                }
            }
    // No particular centre; the editors write -1 as well.
    for (int n = 0; n < 3; ++n) f.WriteInt(-1);
    // The one cell size is written for all three axes, then the time step and a start time of
    // zero.
    for (const Extended v : {dx_, dx_, dx_, dt_, Extended{0}, Alfa, D}) f.WriteReal(v);
    return f.Text();
}

// ---------------------------------------------------------------- the examples

namespace {
// Velocity and temperature keep their defaults: at rest, at room temperature.
TGasState Still(Extended P = kAtmosphere) {
    TGasState s;
    s.P = P;
    return s;
}
TGasState Moving(Extended U, Extended V = 0) {
    TGasState s;
    s.U = U;
    s.V = V;
    return s;
}
}  // namespace

TExampleRegion MakeVesselFlow() {
    using namespace vessel;
    TExampleRegion r(Nx, Ny, 1, 0.01, 5e-6);
    // Lies between c^2 dt, about 0.58 at 288 K, and dx^2 / (4 dt) = 5; changing either step moves
    // these limits.
    r.D = 1.2;
    r.Box(LeftI1, LeftI2, J1, J2, kGasCell, Still(HighPressure));
    r.Box(RightI1, RightI2, J1, J2, kGasCell, Still());
    // The channel: its left half belongs to the full vessel.
    r.Box(LeftI2 + 1, LeftI2 + 5, NeckJ1, NeckJ2, kGasCell, Still(HighPressure));
    // Columns 46 to 50, which puts the pressure jump between columns 45 and 46, inside the
    // channel.
    r.Box(LeftI2 + 6, RightI1 - 1, NeckJ1, NeckJ2, kGasCell, Still());
    return r;
}

TExampleRegion MakeShockTube() {
    using namespace shock;
    TExampleRegion r(Nx, Ny, 1, 0.01, 4e-6);
    r.D = 1;
    // Row 1, row Ny and both end columns are left unpainted and so remain the walls that close the
    // tube.
    r.Box(2, Diaphragm, 2, Ny - 1, kGasCell, Still(HighPressure));
    r.Box(Diaphragm + 1, Nx - 1, 2, Ny - 1, kGasCell, Still());
    // Painted after the gas, which would otherwise fill the block again.
    r.Box(BlockI1, BlockI2, 2, BlockJ2, kAdhesionWall);
    return r;
}

TExampleRegion MakeMufflerChamber() {
    using namespace muffler;
    TExampleRegion r(Nx, Ny, 1, 0.005, 2.5e-6);
    r.D = 0.6;
    // The pipe is laid through the whole length first; the chamber then widens columns 41 to 100.
    r.Box(2, Nx - 1, PipeJ1, PipeJ2, kGasCell, Still());
    r.Box(ChamberI1, ChamberI2, ChamberJ1, ChamberJ2, kGasCell, Still());
    r.Box(1, 1, PipeJ1, PipeJ2, kInlet, Moving(InletSpeed));
    // Zero velocity and a pressure: the outlet holds the atmosphere's pressure.
    r.Box(Nx, Nx, PipeJ1, PipeJ2, kOutlet, Still());
    return r;
}

TExampleRegion MakeNozzleJet() {
    using namespace nozzle;
    // D keeps its default 0.22, between about 0.06 and 2 for these steps.
    TExampleRegion r(Nx, Ny, 1, 0.002, 5e-7);
    // 50.5, midway between the two axis rows; integer division would give 50 and shift the nozzle
    // off centre.
    const Extended axis = (AxisJ1 + AxisJ2) / 2.0;
    constexpr int reservoirHalf = 31, throatHalf = 4, exitHalf = 7;
    // Half-height of the passage (in cells) at column i of the nozzle.
    const auto half = [&](int i) -> Extended {
        // Falls linearly from 31 at column 30 through 17.5 at column 35 to 4 at column 40, where
        // the other branch also starts from 4.
        if (i <= ThroatI)
            return reservoirHalf + (throatHalf - reservoirHalf) * Extended(i - ReservoirI2) / (ThroatI - ReservoirI2);
        return throatHalf + (exitHalf - throatHalf) * Extended(i - ThroatI) / (ExitI - ThroatI);
    };
    const TGasState feed = Still(FeedPressure);
    // Rows 20 to 81, the same rows that half() = 31 would give, so the reservoir meets the nozzle
    // without a step.
    r.Box(2, ReservoirI2, AxisJ1 - reservoirHalf + 1, AxisJ2 + reservoirHalf - 1, kGasCell, feed);
    // The back wall keeps the reservoir fed: zero velocity and the feed pressure.
    r.Box(1, 1, AxisJ1 - reservoirHalf + 1, AxisJ2 + reservoirHalf - 1, kInlet, feed);
    // The strict comparison gives 8 open rows at the throat, 47 to 54. This pass fills columns 31
    // to 52; the next one repaints 41 to 52, so their order matters.
    r.Where([&](int i, int j) { return i > ReservoirI2 && i <= ExitI && std::fabs(j - axis) < half(i); }, kGasCell,
            feed);
    // Past the nozzle the gas is at rest; downstream of the throat it starts
    // at the atmosphere's pressure.
    r.Where([&](int i, int j) { return i > ThroatI && i <= ExitI && std::fabs(j - axis) < half(i); }, kGasCell,
            Still());
    r.Box(ExitI + 1, Nx - 1, 2, Ny - 1, kGasCell, Still());
    // The open space around the jet: openings to the atmosphere.
    r.Box(ExitI + 1, Nx, 1, 1, kOpening, Still());
    r.Box(ExitI + 1, Nx, Ny, Ny, kOpening, Still());
    r.Box(Nx, Nx, 1, Ny, kOpening, Still());
    return r;
}

TExampleRegion MakeFlowAroundBody() {
    using namespace body;
    TExampleRegion r(Nx, Ny, 1, 0.01, 4e-6);
    r.D = 1;
    // The gas starts at the inlet speed already, so the channel does not have to be filled from
    // rest.
    r.Box(2, Nx - 1, 2, Ny - 1, kGasCell, Moving(InletSpeed));
    r.Box(1, 1, 2, Ny - 1, kInlet, Moving(InletSpeed));
    r.Box(Nx, Nx, 2, Ny - 1, kOutlet, Still());
    // Must come last, since the channel's fill covers the same cells.
    r.Disc(CentreI, CentreJ, Radius, kAdhesionWall);
    return r;
}

TExampleRegion MakeDoubleBend() {
    using namespace bend;
    TExampleRegion r(Nx, Ny, 1, 0.01, 5e-6);
    r.D = 1.2;
    // Both legs overlap the riser's columns 46 to 61, which leaves the two corners open; the
    // shared cells get the same state each time.
    r.Box(2, RiserI2, LowJ1, LowJ2, kGasCell, Still());
    r.Box(RiserI1, RiserI2, LowJ1, HighJ2, kGasCell, Still());
    r.Box(RiserI1, Nx - 1, HighJ1, HighJ2, kGasCell, Still());
    r.Box(1, 1, LowJ1, LowJ2, kInlet, Moving(InletSpeed));
    r.Box(Nx, Nx, HighJ1, HighJ2, kOutlet, Still());
    return r;
}

const std::vector<TExampleInfo>& ExampleRegions() {
    // Built on the first call and kept, so the returned reference stays valid. Names are matched
    // by position, so a change in kExampleFileNames needs the same change here.
    static const std::vector<TExampleInfo> list = {
        {kExampleFileNames[0], MakeVesselFlow},     {kExampleFileNames[1], MakeShockTube},
        {kExampleFileNames[2], MakeMufflerChamber}, {kExampleFileNames[3], MakeNozzleJet},
        {kExampleFileNames[4], MakeFlowAroundBody}, {kExampleFileNames[5], MakeDoubleBend},
    };
    return list;
}

}  // namespace solver
